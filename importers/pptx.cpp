/*
 * Draws the slides of a PowerPoint file as pictures of a given width and hands each one to a
 * PageWriter, which saves it while the next is drawn. For each slide, render follows the
 * relationships to its layout, master and theme, then paints the background, the master's shapes,
 * the layout's and the slide's own, each over the last. One Ctx serves the whole deck: theme and
 * colour map carry over between slides, while the text allowance and the object count start
 * afresh. A slide that cannot be read is noted as a fault and the loop goes on; a cancel ends it
 * but keeps the pages already drawn.
 */
#include "importers/pptx.h"

#include "importers/pagewriter.h"
#include "importers/pptxdraw.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Pptx {

namespace {

// fuzz/pptx.cpp holds its own copies of these five texts and compares them in full, so a change of
// wording has to be made in both places.
const QString tooLarge = QStringLiteral("il PowerPoint è troppo grande o rovinato");
const QString notZip = QStringLiteral("il file non è un PowerPoint leggibile");
const QString notPptx = QStringLiteral("il file non è un PowerPoint (.pptx) leggibile");
const QString cancelled = QStringLiteral("importazione interrotta");
const QString noSlides = QStringLiteral("nessuna slide nel file");

// At 914400 EMU to the inch this is a page of 13.33 by 7.5 inches, or 16:9: 1920 pixels wide gives
// 1080 high.
constexpr double defaultWidthEmu = 12192000;
constexpr double defaultHeightEmu = 6858000;
// The tallest page drawn; the office converter's PDF pages keep to the same bound.
constexpr double maxPageHeight = 32768;

const QString bg1 = QStringLiteral("bg1");

// Each vocabulary the renderer reads, with the one prefix it reads it under.
const QList<QPair<QString, QString>> vocabularies{
    {QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main"),
     QStringLiteral("p")},
    {QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"), QStringLiteral("a")},
    {QStringLiteral("http://purl.oclc.org/ooxml/presentationml/main"), QStringLiteral("p")},
    {QStringLiteral("http://purl.oclc.org/ooxml/drawingml/main"), QStringLiteral("a")},
};

// "p:sp" gives "p"; a name without a colon gives the empty string, which is also what a plain
// "xmlns" declaration is recorded under below.
QString prefixOf(const QString &qualifiedName)
{
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : qualifiedName.left(colon);
}

// Whether the slide names elements of those vocabularies under other prefixes (or none): the
// XML is read without namespaces, so such elements are never recognised.
bool usesOtherPrefixes(const QDomElement &root)
{
    if (root.tagName() != QLatin1String("p:sld"))
        return true;
    // "bound" collects prefixes declared for a known vocabulary but different from ours, "used"
    // those found on elements. Only a prefix in both does harm: with the "p" vocabulary declared
    // as "xmlns:x", an element "x:sp" puts "x" in both, while a declaration that no element uses
    // changes nothing.
    QSet<QString> bound, used;
    QDomElement e = root;
    while (!e.isNull()) {
        used.insert(prefixOf(e.tagName()));
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            const QString name = a.name();
            if (name != QLatin1String("xmlns") && !name.startsWith(QLatin1String("xmlns:")))
                continue;
            // "xmlns:" is six characters long, so "xmlns:x" leaves "x" and the shorter "xmlns"
            // leaves the empty prefix.
            const QString prefix = name.mid(6);
            for (const auto &[uri, ours] : vocabularies) {
                if (a.value() == uri && prefix != ours)
                    bound.insert(prefix);
            }
        }
        // The next element in document order.
        QDomElement next = e.firstChildElement();
        // With no child to go down to, climb until an ancestor has a next sibling. Stopping at the
        // root ends the walk, and having no recursion keeps deep nesting off the stack.
        QDomElement up = e;
        while (next.isNull() && up != root) {
            next = up.nextSiblingElement();
            if (next.isNull())
                up = up.parentNode().toElement();
        }
        e = next;
    }
    return bound.intersects(used);
}

// The slide size from "p:sldSz"; a size that is not usable for a page of that width counts as
// missing as a whole.
QSizeF slideSize(const QDomElement &presentation, int width)
{
    const QDomElement sldSz = el(presentation, QStringLiteral("p:sldSz"));
    const double cx = num(sldSz, QStringLiteral("cx"), defaultWidthEmu);
    const double cy = num(sldSz, QStringLiteral("cy"), defaultHeightEmu);
    // Worked out before the checks: a zero width gives infinity or NaN here rather than a crash,
    // and the conditions below are written so that both are turned down. At 1920 pixels, a size of
    // 100 by 2000 would give a height of 38400, over the bound, so the default size is used.
    const double height = std::round(cy * width / cx);
    if (!(cx > 0) || !(cy > 0) || !(height >= 1) || height > maxPageHeight)
        return {defaultWidthEmu, defaultHeightEmu};
    return {cx, cy};
}

// A missing attribute or a null element reads as an empty string and hides nothing, so this can be
// asked of a layout that is not there.
bool hidesMasterShapes(const QDomElement &root)
{
    return root.attribute(QStringLiteral("showMasterSp")) == QLatin1String("0");
}

// Only the keys present are overwritten, so later calls win key by key: if the master maps "bg1"
// to "lt1" and the slide overrides it with "dk1", the result is "dk1" and the other keys stay.
void copyColorMap(Ctx &ctx, const QDomElement &mapping)
{
    if (mapping.isNull())
        return;
    for (const char *key : {"bg1", "tx1", "bg2", "tx2"}) {
        const QString name = QString::fromLatin1(key);
        if (mapping.hasAttribute(name))
            ctx.clrMap.insert(name, mapping.attribute(name));
    }
}

// The slide's, else the layout's, else the master's background; else the theme's "bg1".
void paintBackground(QPainter &painter, Ctx &ctx, const QList<const Part *> &candidates,
                     const QRectF &page)
{
    // The list runs from the slide outwards, and the first level that yields something to paint
    // ends the search. A missing layout or master is a null entry.
    for (const Part *part : candidates) {
        if (!part)
            continue;
        const QDomElement bg = el(part->doc.documentElement(), QStringLiteral("p:cSld/p:bg"));
        if (bg.isNull())
            continue;
        const QDomElement bgPr = bg.firstChildElement(QStringLiteral("p:bgPr"));
        QBrush brush;
        QImage image;
        QString kind;
        // A background that says "no fill" lets the next level's show through.
        if (!bgPr.isNull() && fillOf(ctx, *part, bgPr, page, brush, &image, &kind)
            && kind != QLatin1String("noFill")) {
            // A fill can come as a brush, a picture or both; the brush goes first so that the
            // picture lies over it.
            if (brush.style() != Qt::NoBrush)
                painter.fillRect(page, brush);
            if (!image.isNull())
                drawImage(painter, image, page, el(bgPr, QStringLiteral("a:blipFill/a:srcRect")));
            return;
        }
        QColor color;
        // Only the reference's colour is used, as a plain fill. Without a colour, the search moves
        // on to the next level.
        const QDomElement bgRef = bg.firstChildElement(QStringLiteral("p:bgRef"));
        if (!bgRef.isNull() && colorIn(ctx, bgRef, color)) {
            painter.fillRect(page, color);
            return;
        }
    }
    // Two lookups: the colour map turns "bg1" into a theme colour name, "lt1" if it is not mapped,
    // and the theme turns that name into a colour, white if it has none.
    painter.fillRect(page, ctx.theme.colors.value(ctx.clrMap.value(bg1, QStringLiteral("lt1")),
                                                  QColor(Qt::white)));
}

} // namespace

// Goes by the name alone and does not open the file. Only what follows the last dot counts, in any
// case: "deck.v2.PPTX" is accepted.
bool isPptx(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    static const QStringList suffixes{QStringLiteral("pptx"), QStringLiteral("ppsx"),
                                      QStringLiteral("potx"), QStringLiteral("pptm"),
                                      QStringLiteral("ppsm")};
    return suffixes.contains(name.mid(dot + 1).toLower());
}

// A null cancel, trace or probe is simply not used. An error does not mean there are no pages:
// after a cancel the result holds both, so callers have to look at each.
Result render(const QString &path, const QString &folder, int width,
              const std::atomic<bool> *cancel, const TextTrace *trace, const CancelProbe *probe)
{
    Result result;
    ZipReader zip(path);
    if (!zip.ok) {
        // The archive reader's refusals over size contain the word "grande"; if their wording
        // changes, such files will be reported as unreadable instead.
        result.error = zip.error.contains(QLatin1String("grande")) ? tooLarge : notZip;
        return result;
    }
    Pkg pkg;
    pkg.zip = &zip;
    Ctx ctx;
    ctx.pkg = &pkg;
    ctx.cancel = cancel;
    // This reference, like those to the slide, layout and master below, is held while further
    // parts are loaded, so Pkg must not move a part once it has handed it out.
    const Part &presentation = pkg.part(QStringLiteral("ppt/presentation.xml"));
    const QDomElement root = presentation.doc.documentElement();
    if (root.isNull()) {
        result.error = notPptx;
        return result;
    }

    const QSizeF size = slideSize(root, width);
    // Pixels per EMU. The height follows from the same ratio: a slide of 9144000 by 6858000 at 320
    // pixels wide is 240 high.
    ctx.scale = width / size.width();
    const int height = int(std::round(size.height() * width / size.width()));
    ctx.defaultTextStyle = el(root, QStringLiteral("p:defaultTextStyle"));
    // Made only once the presentation has been read, so a refused file leaves no folder behind.
    QDir().mkpath(folder);

    // Both callbacks below capture this by reference and read it when called. It is raised only
    // after a page is drawn, so plus one gives the page in progress.
    int pageNumber = 0;
    PageWriter writer;
    if (trace) {
        ctx.textTrace = [&](const QString &text, const QRectF &rect) {
            (*trace)(pageNumber + 1, text, rect);
        };
    }
    if (probe)
        ctx.cancelProbe = [&] { (*probe)(pageNumber + 1); };
    const QDomElement list = el(root, QStringLiteral("p:sldIdLst"));
    // Counts every entry of the slide list, including hidden and unreadable ones, and is the
    // number faults carry. Page numbers have no gaps: if the second of three slides is hidden, the
    // third is slide 3 but "pagina-002.png".
    int listed = 0;
    for (QDomElement entry = list.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        if (cancel && cancel->load()) {
            result.error = cancelled;
            break;
        }
        ++listed;
        const QString slidePath = presentation.rels.value(entry.attribute(QStringLiteral("r:id")));
        if (slidePath.isEmpty()) {
            result.faults.append({listed, Fault::Unreadable});
            continue;
        }
        const Part &slide = pkg.part(slidePath);
        // Reading a large slide takes a while.
        if (cancel && cancel->load()) {
            result.error = cancelled;
            break;
        }
        const QDomElement slideRoot = slide.doc.documentElement();
        if (slideRoot.isNull()) {
            result.faults.append({listed, slide.tooLarge ? Fault::TooLarge : Fault::Unreadable});
            continue;
        }
        // A hidden slide is left out on purpose, so it is neither a page nor a fault.
        if (slideRoot.attribute(QStringLiteral("show")) == QLatin1String("0"))
            continue;

        // Each link is found through the one before it, so a slide without a layout has no master
        // either. The pointers then stay null and the steps below skip those layers.
        Layers layers;
        const QString layoutPath = pkg.relOfType(slide, QStringLiteral("/slideLayout"));
        if (!layoutPath.isEmpty()) {
            layers.layout = &pkg.part(layoutPath);
            const QString masterPath = pkg.relOfType(*layers.layout, QStringLiteral("/slideMaster"));
            if (!masterPath.isEmpty()) {
                layers.master = &pkg.part(masterPath);
                const QString themePath = pkg.relOfType(*layers.master, QStringLiteral("/theme"));
                // The first theme that yields colours serves every page.
                if (!themePath.isEmpty() && ctx.theme.colors.isEmpty())
                    ctx.theme = readTheme(pkg.part(themePath));
            }
        }
        const QDomElement layoutRoot
            = layers.layout ? layers.layout->doc.documentElement() : QDomElement();
        const QDomElement masterRoot
            = layers.master ? layers.master->doc.documentElement() : QDomElement();

        // Carried over from the slide before for every key nothing here sets.
        if (layers.master) {
            // Master, then layout, then slide: the order matters, because the last one to set a
            // key wins.
            copyColorMap(ctx, masterRoot.firstChildElement(QStringLiteral("p:clrMap")));
            const QString override = QStringLiteral("p:clrMapOvr/a:overrideClrMapping");
            if (layers.layout)
                copyColorMap(ctx, el(layoutRoot, override));
            copyColorMap(ctx, el(slideRoot, override));
        }

        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and a partly transparent background needs something
        // definite beneath it.
        image.fill(Qt::white);
        {
            // The block ends the painter before the image is handed to the writer's thread.
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
            const QRectF page(0, 0, width, height);
            paintBackground(painter, ctx, {&slide, layers.layout, layers.master}, page);

            // One allowance for the whole page: the master's and layout's shapes are drawn under
            // it together with the slide's own.
            ctx.textLeft = maxPageText;
            ctx.textCut = false;
            const QString treePath = QStringLiteral("p:cSld/p:spTree");
            // A slide that hides master shapes drops the layout's as well; a layout that does so
            // drops only the master's.
            const bool slideHidesMaster = hidesMasterShapes(slideRoot);
            if (layers.master && !slideHidesMaster && !hidesMasterShapes(layoutRoot))
                drawTree(painter, ctx, *layers.master, el(masterRoot, treePath), Map(), layers,
                         true);
            if (layers.layout && !slideHidesMaster)
                drawTree(painter, ctx, *layers.layout, el(layoutRoot, treePath), Map(), layers,
                         true);
            // Reset after the master and layout, so that only the slide's own objects count in the
            // check for unrecognised prefixes.
            ctx.objects = 0;
            drawTree(painter, ctx, slide, el(slideRoot, treePath), Map(), layers, false);
        }
        // A page cut short is no page.
        if (ctx.stopped) {
            result.error = cancelled;
            break;
        }
        // A slide may rightly be empty, so finding no objects is a fault only when foreign
        // prefixes explain it. The page is written all the same.
        if (ctx.objects == 0 && usesOtherPrefixes(slideRoot))
            result.faults.append({listed, Fault::Unrecognised});
        if (ctx.textCut)
            result.faults.append({listed, Fault::TextCut});
        ++pageNumber;
        // May wait here until a worker has room.
        writer.write(image, PageWriter::pagePath(folder, pageNumber));
    }
    // Reached after a cancel too, so the pages handed over before it are still waited for and
    // listed. A page that could not be saved is missing from the list.
    result.pages = writer.finish();

    // Also covers a deck whose slides are all hidden or unreadable, but does not replace an
    // earlier error.
    if (result.pages.isEmpty() && result.error.isEmpty())
        result.error = noSlides;
    result.fonts = QStringList(ctx.missingFonts.cbegin(), ctx.missingFonts.cend());
    std::sort(result.fonts.begin(), result.fonts.end());
    result.notDrawn = ctx.notDrawn;
    return result;
}

} // namespace Pptx
