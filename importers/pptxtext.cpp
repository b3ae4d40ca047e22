/*
 * Lays out and paints the text of a shape or table cell through a QTextDocument. layoutText
 * gathers the insets, anchor, scale and base colour, addParagraph adds one block per paragraph,
 * and drawText paints the finished document. Formatting is layered: each list level has a chain of
 * style elements, nearest first, which pAttr and pChild search and mergeRPr merges, with a run's
 * own properties last. Paragraphs and runs both draw on the text budget in Ctx and ask it whether
 * work was cancelled.
 */
#include "importers/pptxdraw.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Pptx {

namespace {

const QString helvetica = QStringLiteral("Helvetica");

// What every paragraph of one text body shares.
struct Body
{
    Body(const QDomElement &txBody, const Ph &ph, const Layers &layers)
        : txBody(txBody), ph(ph), layers(layers)
    { }

    QDomElement txBody;
    // These refer to the caller's objects, so a Body must not outlive them.
    const Ph &ph;
    const Layers &layers;
    QColor color;
    QString family;
    bool bold = false;
    // Both are fractions: a fontScale of 0.9 draws text at 90 percent, and a reduction of 0.1
    // takes a tenth off proportional line heights.
    double fontScale = 1, lnSpcReduction = 0;
    // Each list level's style chain, made once: a placeholder's chain is looked up on the
    // layout and the master, and a body may hold thousands of paragraphs.
    std::array<std::optional<QList<QDomElement>>, maxListLevel + 1> chains;
};

QDomElement textBodyOf(const QDomElement &e)
{
    const QDomElement own = el(e, QStringLiteral("p:txBody"));
    return own.isNull() ? el(e, QStringLiteral("a:txBody")) : own;
}

bool isTitle(const Ph &ph)
{
    return ph.present && phFamily(ph.type) == QLatin1String("title");
}

// The same-named placeholder's element on the layout and then on the master, for placeholders.
QList<QDomElement> inherited(const QDomElement &own, const Ph &ph, const Layers &layers,
                             const QString &path)
{
    // own stays in front even when it is null, and a failed lookup adds a null too, so readers
    // must cope with null elements. levelChain relies on own holding the first place when it cuts
    // that off.
    QList<QDomElement> list{own};
    if (!ph.present)
        return list;
    if (layers.layout)
        list.append(el(findPh(*layers.layout, ph, layers.layout == layers.master), path));
    if (layers.master)
        list.append(el(findPh(*layers.master, ph, true), path));
    return list;
}

// The first body property element that has the attribute gives it.
QString bodyAttr(const QList<QDomElement> &bodyPrs, const QString &name, const QString &fallback)
{
    for (const QDomElement &b : bodyPrs) {
        if (!b.isNull() && b.hasAttribute(name))
            return b.attribute(name);
    }
    return fallback;
}

double insetOf(const QList<QDomElement> &bodyPrs, const QString &name, const char *fallback)
{
    // The fallback applies when no element has the attribute. One that is there but is no finite
    // number gives 0.
    bool ok = false;
    const double value = bodyAttr(bodyPrs, name, QString::fromLatin1(fallback)).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// Nearest first, which pAttr and pChild depend on: the body's own list style, then for a
// placeholder the layout's, the master's and the master's text style for its family. Other shapes
// go from ctx.defaultTextStyle to the master's p:otherStyle.
QList<QDomElement> levelChain(const Ctx &ctx, const Body &body, int level)
{
    QList<QDomElement> chain{lvlOf(el(body.txBody, QStringLiteral("a:lstStyle")), level)};
    const QDomElement masterRoot
        = body.layers.master ? body.layers.master->doc.documentElement() : QDomElement();
    if (body.ph.present) {
        for (const QDomElement &lst :
             inherited(QDomElement(), body.ph, body.layers, QStringLiteral("p:txBody/a:lstStyle"))
                 .mid(1))
            chain.append(lvlOf(lst, level));
        if (body.layers.master) {
            const QString family = phFamily(body.ph.type);
            const QString style = family == QLatin1String("title") ? QStringLiteral("p:titleStyle")
                                  : family == QLatin1String("body")
                                      ? QStringLiteral("p:bodyStyle")
                                      : QStringLiteral("p:otherStyle");
            chain.append(lvlOf(el(masterRoot, QStringLiteral("p:txStyles/") + style), level));
        }
    } else {
        chain.append(lvlOf(ctx.defaultTextStyle, level));
        if (body.layers.master)
            chain.append(lvlOf(el(masterRoot, QStringLiteral("p:txStyles/p:otherStyle")), level));
    }
    chain.removeIf([](const QDomElement &e) { return e.isNull(); });
    return chain;
}

QTextBlockFormat blockFormat(const Ctx &ctx, const Body &body, const QDomElement &pPr,
                             const QList<QDomElement> &chain, bool first)
{
    QTextBlockFormat format;
    const QString algn = pAttr(pPr, chain, QStringLiteral("algn"));
    format.setAlignment(algn == QLatin1String("ctr")    ? Qt::AlignHCenter
                        : algn == QLatin1String("r")    ? Qt::AlignRight
                        : algn == QLatin1String("just") ? Qt::AlignJustify
                                                        : Qt::AlignLeft);
    const auto number = [](const QString &text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    };
    format.setLeftMargin(number(pAttr(pPr, chain, QStringLiteral("marL"))) * ctx.scale);
    format.setTextIndent(number(pAttr(pPr, chain, QStringLiteral("indent"))) * ctx.scale);

    // A point is 12700 units, so this is the painter size of one point. The font scale is included
    // so that spacing shrinks along with the text.
    const double pointPx = 12700 * ctx.scale * body.fontScale;
    const QDomElement lnSpc = pChild(pPr, chain, QStringLiteral("a:lnSpc"));
    const QDomElement lnPts = el(lnSpc, QStringLiteral("a:spcPts"));
    if (!lnPts.isNull()) {
        format.setLineHeight(num(lnPts, QStringLiteral("val"), 0) / 100 * pointPx,
                             QTextBlockFormat::FixedHeight);
    } else {
        // A spcPct of 90000 with a reduction of 0.1 gives 0.9 * 0.9 * 100, a line height of 81
        // percent.
        const double pct = lnSpc.isNull() ? 1
                                          : num(el(lnSpc, QStringLiteral("a:spcPct")),
                                                QStringLiteral("val"), 100000)
                                                / 100000;
        format.setLineHeight(pct * (1 - body.lnSpcReduction) * 100,
                             QTextBlockFormat::ProportionalHeight);
    }

    const QDomElement befPts
        = el(pChild(pPr, chain, QStringLiteral("a:spcBef")), QStringLiteral("a:spcPts"));
    // The first paragraph gets no space before it, so the text starts right at the top inset.
    if (!befPts.isNull() && !first)
        format.setTopMargin(num(befPts, QStringLiteral("val"), 0) / 100 * pointPx);
    return format;
}

bool hasText(const QDomElement &p)
{
    for (QDomElement c = p.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if ((c.tagName() == QLatin1String("a:r") || c.tagName() == QLatin1String("a:fld"))
            && !el(c, QStringLiteral("a:t")).text().isEmpty())
            return true;
    }
    return false;
}

QString bulletText(const QDomElement &buChar)
{
    QString c = buChar.attribute(QStringLiteral("char"));
    // Symbol-font characters and the usual Wingdings stand-ins become a plain bullet.
    if (c.isEmpty() || c.at(0).unicode() > 0xEFFF || c == QStringLiteral("\u00A7")
        || c == QStringLiteral("\u00D8"))
        c = QStringLiteral("\u2022");
    return c + QStringLiteral("  ");
}

void addParagraph(QTextCursor &cursor, Ctx &ctx, Body &body, const QDomElement &p, bool first)
{
    const QDomElement pPr = el(p, QStringLiteral("a:pPr"));
    // Clamped before it names an element: OOXML has nine levels.
    const int level = int(
        std::clamp(std::trunc(num(pPr, QStringLiteral("lvl"), 0)), 0.0, double(maxListLevel)));
    if (!body.chains[level])
        body.chains[level] = levelChain(ctx, body, level);
    const QList<QDomElement> &chain = *body.chains[level];

    RunStyle base;
    base.color = body.color;
    base.family = body.family;
    // The chain is nearest first, so it is walked backwards: mergeRPr overwrites, and the nearest
    // source must come last to win.
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
        mergeRPr(ctx, el(*it, QStringLiteral("a:defRPr")), base);
    // Set after the chain, so a style's b="0" cannot undo it; a run's own b still can.
    if (body.bold)
        base.bold = true;

    const QTextBlockFormat format = blockFormat(ctx, body, pPr, chain, first);
    // A new document already holds one empty block. Inserting another for the first paragraph
    // would leave a blank line on top.
    if (first)
        cursor.setBlockFormat(format);
    else
        cursor.insertBlock(format);

    if (hasText(p)) {
        const QDomElement buNone = pChild(pPr, chain, QStringLiteral("a:buNone"));
        const QDomElement buChar = pChild(pPr, chain, QStringLiteral("a:buChar"));
        // What the paragraph states beats what it inherits: its own buNone suppresses the bullet,
        // and an inherited buNone does so unless the paragraph has a buChar of its own.
        if (!buChar.isNull() && el(pPr, QStringLiteral("a:buNone")).isNull()
            && (buNone.isNull() || !el(pPr, QStringLiteral("a:buChar")).isNull())) {
            RunStyle bullet = base;
            QColor color;
            if (colorIn(ctx, pChild(pPr, chain, QStringLiteral("a:buClr")), color))
                bullet.color = color;
            cursor.insertText(bulletText(buChar), charFormat(ctx, bullet, body.fontScale));
        }
    }

    bool anyRun = false;
    for (QDomElement c = p.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        const bool run = tag == QLatin1String("a:r") || tag == QLatin1String("a:fld");
        if (!run && tag != QLatin1String("a:br"))
            continue;
        // A plain return is enough, as layoutText throws the whole layout away once ctx.stopped is
        // set.
        if (ctx.cancelled())
            return;
        QString text
            = run ? el(c, QStringLiteral("a:t")).text() : QString(QChar(QChar::LineSeparator));
        // A run costs at least one unit, so a paragraph of empty runs is bounded too.
        const qsizetype left = ctx.textLeft;
        // left is read before this call because a failed takeText sets textLeft to 0. With 3 units
        // left, "Hello" is cut to "Hel".
        const bool whole = ctx.takeText(std::max<qsizetype>(text.size(), 1));
        if (!whole) {
            text.truncate(left);
            // The cut may fall inside a surrogate pair, and half of one is not a character.
            if (!text.isEmpty() && text.back().isHighSurrogate())
                text.chop(1);
        }
        anyRun = anyRun || run;
        RunStyle style = base;
        mergeRPr(ctx, el(c, QStringLiteral("a:rPr")), style);
        const QTextCharFormat chars = charFormat(ctx, style, body.fontScale);
        if (!text.isEmpty())
            cursor.insertText(text, chars);
        if (!whole)
            break;
    }
    if (!anyRun) {
        // An empty line keeps the height of its end mark.
        RunStyle end = base;
        mergeRPr(ctx, el(p, QStringLiteral("a:endParaRPr")), end);
        const QTextCharFormat chars = charFormat(ctx, end, body.fontScale);
        cursor.setBlockCharFormat(chars);
        cursor.setCharFormat(chars);
    }
}

} // namespace

QDomElement lvlOf(const QDomElement &lstStyle, int level)
{
    if (lstStyle.isNull())
        return {};
    // Levels count from 0 but the element names from 1, so level 0 reads a:lvl1pPr.
    return lstStyle.firstChildElement(
        QStringLiteral("a:lvl%1pPr").arg(std::clamp(level, 0, maxListLevel) + 1));
}

// The paragraph's own attribute wins, then the nearest level that has it; one that is there but
// empty still ends the search. An empty string comes back when no source has it.
QString pAttr(const QDomElement &pPr, const QList<QDomElement> &chain, const QString &name)
{
    if (!pPr.isNull() && pPr.hasAttribute(name))
        return pPr.attribute(name);
    for (const QDomElement &level : chain) {
        if (level.hasAttribute(name))
            return level.attribute(name);
    }
    return {};
}

QDomElement pChild(const QDomElement &pPr, const QList<QDomElement> &chain, const QString &tag)
{
    const QDomElement own = pPr.firstChildElement(tag);
    if (!own.isNull())
        return own;
    for (const QDomElement &level : chain) {
        const QDomElement found = level.firstChildElement(tag);
        if (!found.isNull())
            return found;
    }
    return {};
}

// Overwrites only what props states and leaves the rest of style alone, so callers must go from
// the most general source to the most specific.
void mergeRPr(const Ctx &ctx, const QDomElement &props, RunStyle &style)
{
    if (props.isNull())
        return;
    const auto flag = [&](const QString &name, bool &field) {
        if (props.hasAttribute(name)) {
            const QString v = props.attribute(name);
            field = v == QLatin1String("1") || v == QLatin1String("true");
        }
    };
    // Sizes and letter spacing are stored in 1/100 point, so "1800" is 18 points.
    if (props.hasAttribute(QStringLiteral("sz")))
        style.size = num(props, QStringLiteral("sz"), 0) / 100;
    flag(QStringLiteral("b"), style.bold);
    flag(QStringLiteral("i"), style.italic);
    if (props.hasAttribute(QStringLiteral("u")))
        style.underline = props.attribute(QStringLiteral("u")) != QLatin1String("none");
    if (props.hasAttribute(QStringLiteral("spc")))
        style.spacing = num(props, QStringLiteral("spc"), 0) / 100;
    QColor color;
    if (colorIn(ctx, el(props, QStringLiteral("a:solidFill")), color))
        style.color = color;
    const QString face = el(props, QStringLiteral("a:latin")).attribute(QStringLiteral("typeface"));
    if (face.isEmpty())
        return;
    // These names point at the theme's two fonts. The East Asian and complex script forms get the
    // Latin typeface as well, since that is the one readTheme keeps.
    if (face == QLatin1String("+mj-lt") || face == QLatin1String("+mj-ea")
        || face == QLatin1String("+mj-cs"))
        style.family = ctx.theme.majorFont;
    else if (face == QLatin1String("+mn-lt") || face == QLatin1String("+mn-ea")
             || face == QLatin1String("+mn-cs"))
        style.family = ctx.theme.minorFont;
    else
        style.family = face;
}

QTextCharFormat charFormat(Ctx &ctx, const RunStyle &style, double fontScale)
{
    QFont font(style.family.isEmpty() ? helvetica : style.family);
    // Asked once per family: a paragraph may hold thousands of runs.
    if (!style.family.isEmpty() && !ctx.missingFonts.contains(style.family)
        && !ctx.installedFonts.contains(style.family)) {
        if (QFontDatabase::hasFamily(style.family))
            ctx.installedFonts.insert(style.family);
        else
            ctx.missingFonts.insert(style.family);
    }
    const double pointPx = 12700 * ctx.scale * fontScale;
    // Bounded before it becomes an integer: no font is larger than OOXML's largest size.
    double px = style.size * pointPx;
    const double largest = maxFontPoints * 12700 * ctx.scale;
    // Written as a negation so that NaN, which fails the comparison, takes the limit too.
    if (!(px <= largest))
        px = largest;
    // At a scale of 1/9525, 18 points give 18 * 12700 / 9525 = 24 pixels. The floor of 1 is needed
    // because Qt does not accept a pixel size of 0.
    font.setPixelSize(int(std::clamp(std::round(px), 1.0, 1e6))); // round: half away from zero
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    if (style.spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing * pointPx);
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(QBrush(style.color));
    return format;
}

// layout.doc is null when there is no text body, when the budget was already spent or when work is
// cancelled, and drawText then paints nothing. A body cut short by the budget still returns what
// fitted.
TextLayout layoutText(Ctx &ctx, const QDomElement &e, const Ph &ph, const Layers &layers,
                      const QRectF &rect, const TextOpts &opts)
{
    TextLayout layout;
    Body body(textBodyOf(e), ph, layers);
    if (body.txBody.isNull())
        return layout;
    const QString paragraph = QStringLiteral("a:p");
    if (ctx.textLeft <= 0) {
        // Text counts as cut only if this body had a paragraph to lose.
        if (!body.txBody.firstChildElement(paragraph).isNull())
            ctx.textCut = true;
        return layout;
    }
    const QList<QDomElement> bodyPrs = inherited(el(body.txBody, QStringLiteral("a:bodyPr")), ph,
                                                 layers, QStringLiteral("p:txBody/a:bodyPr"));
    const double s = ctx.scale;
    double left, right, top, bottom;
    if (opts.hasInsets) {
        left = opts.lIns * s, right = opts.rIns * s, top = opts.tIns * s, bottom = opts.bIns * s;
    } else {
        left = insetOf(bodyPrs, QStringLiteral("lIns"), "91440") * s;
        right = insetOf(bodyPrs, QStringLiteral("rIns"), "91440") * s;
        top = insetOf(bodyPrs, QStringLiteral("tIns"), "45720") * s;
        bottom = insetOf(bodyPrs, QStringLiteral("bIns"), "45720") * s;
    }
    // The caller's option comes first, then the body properties from nearest to farthest, then a
    // default that centres titles and puts other text at the top.
    const QString anchor = !opts.anchor.isEmpty() ? opts.anchor
                                                  : bodyAttr(bodyPrs, QStringLiteral("anchor"),
                                                             isTitle(ph) ? QStringLiteral("ctr")
                                                                         : QStringLiteral("t"));
    const bool wraps = bodyAttr(bodyPrs, QStringLiteral("wrap"), QStringLiteral("square"))
                       != QLatin1String("none");
    for (const QDomElement &b : bodyPrs) {
        const QDomElement fit = el(b, QStringLiteral("a:normAutofit"));
        if (fit.isNull())
            continue;
        body.fontScale = num(fit, QStringLiteral("fontScale"), 100000) / 100000;
        body.lnSpcReduction = num(fit, QStringLiteral("lnSpcReduction"), 0) / 100000;
        break;
    }

    // Three sources in rising priority: the theme's text colour, the style's font reference and
    // the caller's option. The result is only a starting colour, which list styles and runs can
    // still replace.
    body.color = ctx.theme.colors.value(
        ctx.clrMap.value(QStringLiteral("tx1"), QStringLiteral("dk1")), QColor(Qt::black));
    QColor fontRef;
    if (colorIn(ctx, el(e, QStringLiteral("p:style/a:fontRef")), fontRef))
        body.color = fontRef;
    if (opts.color.isValid())
        body.color = opts.color;
    body.family = isTitle(ph) ? ctx.theme.majorFont : ctx.theme.minorFont;
    body.bold = opts.bold;

    layout.doc = std::make_unique<QTextDocument>();
    QTextDocument &doc = *layout.doc;
    doc.setDocumentMargin(0);
    doc.setUndoRedoEnabled(false);
    // The floor of 1 matters for a frame narrower than its insets: the width would turn negative,
    // and QTextDocument uses -1 to mean no limit. With wrap "none" no width is set, so lines break
    // only where the text says.
    if (wraps)
        doc.setTextWidth(std::max(rect.width() - left - right, 1.0));
    QTextCursor cursor(&doc);
    // One edit: the document is laid out once at the end, not again after every run.
    cursor.beginEditBlock();
    bool first = true;
    for (QDomElement p = body.txBody.firstChildElement(paragraph); !p.isNull();
         p = p.nextSiblingElement(paragraph)) {
        // A paragraph costs one unit by itself, so a body of empty paragraphs uses up the budget
        // too.
        if (ctx.cancelled() || !ctx.takeText(1))
            break;
        addParagraph(cursor, ctx, body, p, first);
        first = false;
    }
    cursor.endEditBlock();
    if (ctx.stopped)
        return {};

    // Free space may be negative: overflowing text sticks out of the frame.
    const double free = rect.height() - top - bottom - doc.size().height();
    // With a height of 100, insets of 5 and text 50 high, free is 40: centred text starts 25 below
    // the top of the frame and bottom text 45 below it.
    double y = rect.top() + top;
    if (anchor == QLatin1String("ctr"))
        y += free / 2;
    else if (anchor == QLatin1String("b"))
        y += free;
    layout.pos = QPointF(rect.left() + left, y);
    layout.color = body.color;
    return layout;
}

void drawText(QPainter &painter, Ctx &ctx, const QDomElement &e, const Ph &ph, const Layers &layers,
              const QRectF &rect, const TextOpts &opts)
{
    const TextLayout layout = layoutText(ctx, e, ph, layers, rect, opts);
    if (!layout.doc)
        return;
    painter.save();
    painter.translate(layout.pos);
    // Called after the translate, so the rectangle includes the offset and any rotation, as the
    // bounding box of the turned text.
    if (ctx.textTrace)
        ctx.textTrace(layout.doc->toPlainText(),
                      painter.transform().mapRect(QRectF(QPointF(0, 0), layout.doc->size())));
    QAbstractTextDocumentLayout::PaintContext paint;
    // A position of -1 draws no text cursor. The palette colour serves text that has no foreground
    // of its own.
    paint.cursorPosition = -1;
    paint.palette.setColor(QPalette::Text, layout.color);
    layout.doc->documentLayout()->draw(&painter, paint);
    painter.restore();
}

} // namespace Pptx
