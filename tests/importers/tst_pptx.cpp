/*
 * Checks the PowerPoint importer by building small decks in memory, rendering them to PNG pages,
 * and comparing pixels, file names, reported text and error messages with what the deck should
 * give. The helpers at the top write fragments of slide XML, a deck packs them into an archive,
 * and Renderer saves that archive, runs the importer and loads the pages. Pages are 384 pixels
 * wide unless a test says otherwise, so a shape written at N * px shows at pixel N. Text is
 * followed through a trace callback, which also lets one test stop an import halfway.
 */
#include "common/pptxdeck.h"
#include "common/pptxslide.h"
#include "common/testsupport.h"
#include "common/tickwatch.h"
#include "importers/pptx.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace TestDeck;

namespace {

// Pages 384 px wide: one page pixel is 31750 EMU of the default slide.
constexpr int width = 384;
// 384 pixels of 31750 EMU make 12192000, the width of the default slide. Tests that render at
// another width, or with another slide size, cannot read pixel positions straight from these
// units.
constexpr qint64 px = 31750;

const QByteArray red = "FF0000";

struct Rendered
{
    // Kept whole because tests also look at the error, the count of things not drawn and the
    // fonts, beside the pictures.
    Pptx::Result result;
    // In the order of the page paths in the result. A file that does not load leaves a null image
    // here, so the indexes still agree.
    QList<QImage> pages;
    // Stored apart from the page paths, since an import that fails or is stopped may list no page
    // while its folder still has to be checked.
    QString folder;
};

class Renderer
{
public:
    // Each call takes the next number for its deck file and its page folder, so one test can
    // render several times without meeting files of an earlier render.
    Rendered operator()(const QByteArray &archive, int pageWidth = width,
                        const std::atomic<bool> *cancel = nullptr,
                        const Pptx::TextTrace *trace = nullptr)
    {
        const QString deck = dir.filePath(QStringLiteral("deck%1.pptx").arg(++count));
        // Stops the program instead of failing the test: the QVERIFY macros return without a
        // value, which a function that returns a result cannot do.
        if (!TestSupport::writeAll(deck, archive))
            qFatal("cannot write the deck");
        Rendered r;
        // Two levels deep and not created here, so each render also shows that the importer makes
        // the missing folders itself.
        r.folder = dir.filePath(QStringLiteral("pagine%1/sotto").arg(count));
        r.result = Pptx::render(deck, r.folder, pageWidth, cancel, trace);
        for (const QString &page : std::as_const(r.result.pages))
            r.pages.append(QImage(page));
        return r;
    }
    Rendered operator()(const Deck &deck) { return (*this)(deck.archive()); }

    // Public, like the counter, because some tests place their own files beside the decks or list
    // everything that was written.
    TestSupport::ScratchDir dir;
    int count = 0;
};

// Fractions are cut off, so the pixel that contains the point is read.
QColor at(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x), int(y));
}

// Compares the three channels one by one and leaves transparency out. The margin of 6 absorbs
// small differences from smoothing and rounding while still telling the test colours apart.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Gives both colours as hex names, because a failed comparison would otherwise say nothing about
// what was found.
QString colorMismatch(const QColor &actual, const QColor &expected)
{
    return QStringLiteral("%1 instead of %2").arg(actual.name(), expected.name());
}

// Variadic: the expected colour may be written with commas.
#define COMPARE_COLOR(actual, ...)                                                                 \
    QVERIFY2(near(actual, QColor(__VA_ARGS__)),                                                    \
             qPrintable(colorMismatch(actual, QColor(__VA_ARGS__))))

// Hidden and system files are listed too, so a leftover temporary file would be noticed. The paths
// are relative and sorted, because the iterator promises no order and the tests compare whole
// lists.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A text box; the trace names its page.
QByteArray textBox(const QByteArray &text)
{
    // The text goes into the XML as it is, so it must already be escaped. The size is in
    // hundredths of a point: 1800 is 18 pt. Some tests replace the exact run properties written
    // here, so their spelling matters.
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"t\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
           "</p:nvSpPr><p:spPr>"
           + xfrm(0, 0, 100 * px, 40 * px)
           + "</p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz=\"1800\"/><a:t>" + text
           + "</a:t></a:r></a:p></p:txBody></p:sp>";
}

// A text box whose one paragraph holds these runs, 500 px wide on a 1920-pixel page.
QByteArray runsBox(const QByteArray &runs)
{
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"t\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
           "</p:nvSpPr><p:spPr>"
           + xfrm(0, 0, 100 * px, 40 * px) + "</p:spPr><p:txBody><a:bodyPr/><a:p>" + runs
           + "</a:p></p:txBody></p:sp>";
}

// The run properties come before the text, as the format requires. An empty text still makes a
// run.
QByteArray textRun(const QByteArray &text, const QByteArray &rPr = "<a:rPr sz=\"1800\"/>")
{
    return "<a:r>" + rPr + "<a:t>" + text + "</a:t></a:r>";
}

QByteArray group(const QByteArray &off, const QByteArray &ext, const QByteArray &chOff,
                 const QByteArray &chExt, const QByteArray &children, const QByteArray &attrs = {})
{
    // The position arguments are ready attribute strings, and `attrs` needs a leading space
    // because it follows the tag name directly. A child at c is placed at off + (c - chOff) * ext
    // / chExt, which is what the expected rectangles below are worked out from.
    return "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"7\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/>"
           "</p:nvGrpSpPr><p:grpSpPr><a:xfrm"
           + attrs + "><a:off " + off + "/><a:ext " + ext + "/><a:chOff " + chOff + "/><a:chExt "
           + chExt + "/></a:xfrm></p:grpSpPr>" + children + "</p:grpSp>";
}

QByteArray graphicFrame(const QByteArray &uri, const QByteArray &data,
                        qint64 x = 10 * px, qint64 y = 10 * px)
{
    // The frame is 3175000 EMU, or 100 px, on each side whatever it holds; callers choose only the
    // corner. Its position element is the "p:" one, unlike the "a:" one of shapes.
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"8\" name=\"f\"/>"
           "<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\""
           + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y)
           + "\"/><a:ext cx=\"3175000\" cy=\"3175000\"/></p:xfrm><a:graphic><a:graphicData uri=\""
           + uri + "\">" + data + "</a:graphicData></a:graphic></p:graphicFrame>";
}

const QByteArray diagramUri = "http://schemas.openxmlformats.org/drawingml/2006/diagram";

QByteArray diagramFrame(qint64 x, qint64 y, const char *dm = "rIdDm")
{
    // Only the data relationship varies. The other three are written for form, and no slide here
    // declares them.
    return graphicFrame(diagramUri,
                        QByteArray("<dgm:relIds r:dm=\"") + dm
                            + "\" r:lo=\"rIdLo\" r:qs=\"rIdQs\" r:cs=\"rIdCs\"/>",
                        x, y);
}

// A diagram drawing: its shapes under "dsp:".
QByteArray drawing(const QByteArray &shapes)
{
    // The two empty property elements stand where a real shape tree has them, ahead of the shapes.
    return "<dsp:drawing><dsp:spTree><dsp:nvGrpSpPr/><dsp:grpSpPr/>" + shapes
           + "</dsp:spTree></dsp:drawing>";
}

QByteArray dspRect(qint64 x, qint64 y, qint64 cx, qint64 cy, const QByteArray &fill)
{
    // The coordinates count from the corner of the frame that shows the diagram, not from the
    // corner of the slide.
    return "<dsp:sp><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvSpPr/></dsp:nvSpPr>"
           "<dsp:spPr>"
           + xfrm(x, y, cx, cy) + "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" + fill
           + "</dsp:spPr></dsp:sp>";
}

QByteArray solid(const char *hex)
{
    return QByteArray("<a:solidFill><a:srgbClr val=\"") + hex + "\"/></a:solidFill>";
}

QByteArray dataModel(const QByteArray &relId)
{
    // The extension names the relationship that leads to the stored drawing. It is looked up among
    // the relationships of the slide, not of this part, so the id must match one in the slide's
    // list.
    return "<dgm:dataModel><dgm:ptLst/><dgm:extLst><a:ext uri=\"x\"><dsp:dataModelExt relId=\""
           + relId + "\" minVer=\"x\"/></a:ext></dgm:extLst></dgm:dataModel>";
}

} // namespace

namespace {

// Tables: 100 px columns and 30 px rows, from the frame's corner at (20, 20).
const QByteArray tableUri = "http://schemas.openxmlformats.org/drawingml/2006/table";
// With the corner at 20 the columns span 20 to 120, 120 to 220 and 220 to 320, and the rows 20 to
// 50, 50 to 80 and 80 to 110. The probe points in the table tests are taken from these.
constexpr qint64 column = 100 * px;
constexpr qint64 row = 30 * px;

QByteArray cell(const QByteArray &attributes, const QByteArray &tcPr, const QByteArray &text = {})
{
    // Without text the paragraph has no run at all, so the fill can be probed without letters in
    // the way. The cell properties come after the text, and tableText() relies on finding their
    // opening tag without attributes.
    return "<a:tc " + attributes + "><a:txBody><a:bodyPr/><a:p>"
           + (text.isEmpty() ? QByteArray()
                             : "<a:r><a:rPr sz=\"2400\"/><a:t>" + text + "</a:t></a:r>")
           + "</a:p></a:txBody><a:tcPr>" + tcPr + "</a:tcPr></a:tc>";
}

QByteArray table(const QByteArray &tblPr, int columns, const QList<QByteArray> &rows,
                 const QByteArray &frameXfrm = {})
{
    QByteArray grid;
    // The grid sets how many columns exist whatever the rows contain, which lets tableGrid() write
    // spans that do not fit.
    for (int i = 0; i < columns; ++i)
        grid += "<a:gridCol w=\"" + QByteArray::number(column) + "\"/>";
    QByteArray body;
    for (const QByteArray &r : rows)
        body += "<a:tr h=\"" + QByteArray::number(row) + "\">" + r + "</a:tr>";
    const QByteArray tbl
        = "<a:tbl>" + tblPr + "<a:tblGrid>" + grid + "</a:tblGrid>" + body + "</a:tbl>";
    QByteArray frame = graphicFrame(tableUri, tbl, 20 * px, 20 * px);
    // A null argument, not merely an empty one, keeps the normal frame position. Otherwise the
    // whole element is cut out, closing tag included, whose 9 characters are the number added
    // here, and the given one is put in its place.
    if (!frameXfrm.isNull())
        frame.replace(frame.mid(frame.indexOf("<p:xfrm>"),
                                frame.indexOf("</p:xfrm>") + 9 - frame.indexOf("<p:xfrm>")),
                      frameXfrm);
    return frame;
}

const QByteArray styleId = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

// Whole table green, band yellow, header row blue; the whole table's rule red, 3 px; text of
// the header row in accent1 after a font reference, bold.
QByteArray styleFile()
{
    // A style with another id comes first, so taking the first entry instead of searching by id
    // would show no colours. No second band is defined: rows outside the yellow band show the
    // green of the whole table. The 95250 EMU of the rules are 3 px.
    return "<a:tblStyleLst def=\"" + styleId
           + "\"><a:tblStyle styleId=\"{0000}\"/>"
             "<a:tblStyle styleId=\""
           + styleId
           + "\">"
             "<a:wholeTbl><a:tcStyle><a:tcBdr><a:insideH><a:ln w=\"95250\"><a:noFill/></a:ln>"
             "</a:insideH><a:bottom><a:ln w=\"95250\">"
           + solid("FF0000")
           + "</a:ln></a:bottom>"
             "</a:tcBdr><a:fill>"
           + solid("00FF00")
           + "</a:fill></a:tcStyle></a:wholeTbl>"
             "<a:band1H><a:tcStyle><a:fill>"
           + solid("FFFF00")
           + "</a:fill></a:tcStyle></a:band1H>"
             "<a:firstRow><a:tcTxStyle b=\"on\"><a:fontRef idx=\"minor\"><a:prstClr val=\"white\"/>"
             "</a:fontRef><a:schemeClr val=\"accent1\"/></a:tcTxStyle><a:tcStyle><a:fill>"
           + solid("0000FF")
           + "</a:fill></a:tcStyle></a:firstRow>"
             "</a:tblStyle></a:tblStyleLst>";
}

} // namespace

// The one Renderer serves the tests in turn, and its numbers run on from test to test. File names
// are therefore taken from the returned folder or from the counter, not written out.
class TstPptx : public QObject
{
    Q_OBJECT

    Renderer render;

private Q_SLOTS:
    void suffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // The suffix is compared without regard to case.
        QTest::newRow("upper case") << "Deck.PPTX" << true;
        QTest::newRow("show") << "show.ppsx" << true;
        QTest::newRow("template") << "template.potx" << true;
        // Dots in a folder name must not confuse the search for the suffix. The "dotted folder"
        // row shows the other side: a suffix on the folder does not count for the file.
        QTest::newRow("macros") << "/a/b.c/deck.pptm" << true;
        QTest::newRow("macro show") << "x.ppsm" << true;
        QTest::newRow("old format") << "deck.ppt" << false;
        QTest::newRow("backup") << "deck.pptx.bak" << false;
        // The bare word without a dot is a file name, not a suffix.
        QTest::newRow("no suffix") << "pptx" << false;
        QTest::newRow("dotted folder") << "/tmp/x.pptx/deck" << false;
    }

    void suffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(Pptx::isPptx(name), accepted);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");

        QTest::newRow("not a zip") << QByteArray("PK no archive at all") << "il file non è un "
                                                                            "PowerPoint leggibile";
        // A deck that would otherwise render, so the error can come only from the extra entry
        // added to it.
        Deck big = Deck::standard(1);
        big.slide(1, rect(0, 0, 100 * px, 100 * px, "00FF00"));
        QList<TestZip::Entry> entries;
        for (auto it = big.parts.cbegin(); it != big.parts.cend(); ++it)
            entries << TestZip::deflated(it.key(), it.value());
        // One byte more than 200 MiB, which is 209715200. The size is merely declared in the
        // archive, so the test needs no such amount of data.
        entries << TestZip::declared(QStringLiteral("ppt/media/huge.bin"), 209715201);
        QTest::newRow("entry over 200 MiB")
            << TestZip::archive(entries) << "il PowerPoint è troppo grande o rovinato";
        QTest::newRow("no presentation part")
            << TestZip::package({{QStringLiteral("ppt/slides/slide1.xml"), "<p:sld/>"}})
            << "il file non è un PowerPoint (.pptx) leggibile";
        // The part exists but its root element is not closed. The user sees the same message as
        // when the part is missing.
        QTest::newRow("broken presentation part")
            << TestZip::package({{QStringLiteral("ppt/presentation.xml"), "<p:presentation>"}})
            << "il file non è un PowerPoint (.pptx) leggibile";
        Deck empty = Deck::standard(0);
        QTest::newRow("empty slide list") << empty.archive() << "nessuna slide nel file";
        // Hidden slides are left out before pages are counted, so a deck made of nothing else ends
        // with the message of an empty one.
        Deck hidden = Deck::standard(2);
        hidden.slide(1, rect(0, 0, px, px, red), {}, " show=\"0\"");
        hidden.slide(2, {}, {}, " show=\"0\"");
        QTest::newRow("only hidden slides") << hidden.archive() << "nessuna slide nel file";
    }

    void errors()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        const Rendered r = render(archive);
        QCOMPARE(r.result.error, error);
        // An error found before the first page gives no pages and counts nothing as left out.
        QVERIFY(r.result.pages.isEmpty());
        QCOMPARE(r.result.notDrawn, 0);
    }

    void cancelled()
    {
        Deck deck = Deck::standard(5);
        for (int i = 1; i <= 5; ++i)
            deck.slide(i, textBox("pagina " + QByteArray::number(i)));

        // Set before the call, so the import must stop ahead of the first page and leave no file
        // behind.
        std::atomic<bool> flag{true};
        Rendered r = render(deck.archive(), width, &flag);
        QCOMPARE(r.result.error, QStringLiteral("importazione interrotta"));
        QVERIFY(r.result.pages.isEmpty());
        QVERIFY(filesUnder(r.folder).isEmpty());

        // Set while page 3 is drawn: that page is finished, the next is not begun.
        flag = false;
        // The trace runs inside the import, while the text of a page is being drawn. That gives
        // the test a fixed moment for setting the flag, without a second thread or a timer.
        QList<int> traced;
        const Pptx::TextTrace trace = [&](int page, const QString &, const QRectF &) {
            traced << page;
            if (page == 3)
                flag = true;
        };
        r = render(deck.archive(), width, &flag, &trace);
        QCOMPARE(r.result.error, QStringLiteral("importazione interrotta"));
        // Pages finished before the stop are still returned next to the error, and their files
        // stay on disk. The flag was set during page 3, so 3 is complete and the trace sees
        // nothing of page 4.
        QCOMPARE(r.result.pages.size(), 3);
        QCOMPARE(traced, QList<int>({1, 2, 3}));
        QCOMPARE(filesUnder(r.folder), QStringList({"pagina-001.png", "pagina-002.png",
                                                    "pagina-003.png"}));
    }

    void pageSizes_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QSize>("page");
        // The width is fixed and the height follows from the ratio: 1920 * 6858000 / 12192000 is
        // 1080, and for 4:3 it is 1440.
        QTest::newRow("16:9") << sldSz("12192000", "6858000") << QSize(1920, 1080);
        QTest::newRow("4:3") << sldSz("9144000", "6858000") << QSize(1920, 1440);
        QTest::newRow("half pixel rounds up") << sldSz("1920", "1081") << QSize(1920, 1081);
        QTest::newRow("missing") << QByteArray() << QSize(1920, 1080);
        // A size with a zero, a negative or a non-numeric side falls back to the 16:9 page instead
        // of failing the import, as a missing size does.
        QTest::newRow("cx 0") << sldSz("0", "6858000") << QSize(1920, 1080);
        QTest::newRow("negative cy") << sldSz("9144000", "-5") << QSize(1920, 1080);
        // The ratio would ask for a page 192000 pixels high, so the default shape is used instead.
        QTest::newRow("cy a hundred times cx") << sldSz("100000", "10000000") << QSize(1920, 1080);
        QTest::newRow("not numbers") << sldSz("wide", "tall") << QSize(1920, 1080);
        // The height comes to far less than half a pixel and would round to 0, an image that
        // cannot exist.
        QTest::newRow("flat to nothing") << sldSz("12192000000", "1") << QSize(1920, 1080);
        // 1920 * 17066 / 1000 is 32766.72, which rounds to 32767 and is still accepted as it
        // stands.
        QTest::newRow("tall, within bound") << sldSz("1000", "17066") << QSize(1920, 32767);
    }

    void pageSizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(QSize, page);
        Deck deck = Deck::standard(1, size);
        const Rendered r = render(deck.archive(), 1920);
        QCOMPARE(r.result.error, QString());
        QCOMPARE(r.result.pages.size(), 1);
        // Reads the size from the file header, so even the tallest page need not be decoded.
        QCOMPARE(QImageReader(r.result.pages.first()).size(), page);
    }

    void slidesAndNumbers()
    {
        // The second slide is hidden: the third becomes page 2.
        Deck deck = Deck::standard(3);
        deck.slide(1, {}, solidBg("FF0000"));
        deck.slide(2, {}, solidBg("00FF00"), " show=\"0\"");
        deck.slide(3, {}, solidBg("0000FF"));
        Rendered r = render(deck);
        QCOMPARE(r.result.error, QString());
        QCOMPARE(filesUnder(r.folder), QStringList({"pagina-001.png", "pagina-002.png"}));
        // The result lists full paths in page order, which has to agree with the files found in
        // the folder.
        QCOMPARE(r.result.pages,
                 QStringList({r.folder + "/pagina-001.png", r.folder + "/pagina-002.png"}));
        COMPARE_COLOR(at(r.pages[0], 10, 10), QColor(Qt::red));
        COMPARE_COLOR(at(r.pages[1], 10, 10), QColor(Qt::blue));

        // An entry without a relationship and one whose part is missing use no number.
        deck = Deck::standard(4);
        deck.slide(1, {}, solidBg("FF0000"));
        deck.slide(4, {}, solidBg("0000FF"));
        // The relationship to the third slide remains while its part is gone, so the list entry
        // leads nowhere.
        deck.parts.remove(Deck::slidePath(3));
        // Of these five entries the second has an unknown id, the third has none and the fourth
        // points to the removed slide. Only the first and the last can be drawn, and the blue
        // slide must be named page 2, with no gap in the numbers.
        deck.set(QStringLiteral("ppt/presentation.xml"),
                 "<p:presentation><p:sldIdLst><p:sldId r:id=\"rId2\"/><p:sldId r:id=\"rId99\"/>"
                 "<p:sldId/><p:sldId r:id=\"rId4\"/><p:sldId r:id=\"rId5\"/></p:sldIdLst>"
                 "</p:presentation>");
        r = render(deck);
        QCOMPARE(filesUnder(r.folder), QStringList({"pagina-001.png", "pagina-002.png"}));
        COMPARE_COLOR(at(r.pages[1], 10, 10), QColor(Qt::blue));
    }

    void firstThemeServesEveryPage()
    {
        Deck deck = Deck::standard(2);
        deck.set(QStringLiteral("ppt/theme/theme1.xml"), theme("FFEE00"));
        deck.set(QStringLiteral("ppt/theme/theme2.xml"), theme("00EEFF"));
        deck.set(QStringLiteral("ppt/slideMasters/slideMaster2.xml"),
                 treePart("p:sldMaster", {}, {}, {}, defaultClrMap));
        // Builds a second chain beside the standard one: slide 2 leads to layout 2, that to master
        // 2, and that to theme 2.
        deck.set(QStringLiteral("ppt/slideMasters/_rels/slideMaster2.xml.rels"),
                 rels({{"rId2", "theme", "../theme/theme2.xml"}}));
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout2.xml"), treePart("p:sldLayout", {}));
        deck.set(QStringLiteral("ppt/slideLayouts/_rels/slideLayout2.xml.rels"),
                 rels({{"rId1", "slideMaster", "../slideMasters/slideMaster2.xml"}}));
        deck.set(Deck::slideRels(2), rels({{"rIdL", "slideLayout",
                                            "../slideLayouts/slideLayout2.xml"}}));
        // The second master alone still shows its own theme.
        Deck alone = deck;
        // Here slide 1 takes the relationships of slide 2, so the first page reaches the second
        // theme.
        alone.set(Deck::slideRels(1), deck.parts.value(Deck::slideRels(2)));

        Rendered r = render(deck);
        QCOMPARE(r.pages.size(), 2);
        COMPARE_COLOR(at(r.pages[0], 5, 5), QColor(0xFF, 0xEE, 0x00));
        // The second page has a theme of its own and still shows the yellow of the first. Colours
        // of a theme are settled once for a deck, by the first page.
        COMPARE_COLOR(at(r.pages[1], 5, 5), QColor(0xFF, 0xEE, 0x00));
        r = render(alone);
        COMPARE_COLOR(at(r.pages[0], 5, 5), QColor(0x00, 0xEE, 0xFF));
    }

    void backgrounds_data()
    {
        QTest::addColumn<QByteArray>("slideBg");
        QTest::addColumn<QByteArray>("layoutBg");
        QTest::addColumn<QByteArray>("masterBg");
        QTest::addColumn<bool>("withTheme");
        QTest::addColumn<QByteArray>("slideExtra");
        QTest::addColumn<QColor>("color");

        const QByteArray s = solidBg("FF0000"), l = solidBg("00FF00"), m = solidBg("0000FF");
        // Has an explicit "no fill", which is different from having no background element, yet
        // must lead to the same result: the search goes on to the layout.
        const QByteArray noFill = "<p:bg><p:bgPr><a:noFill/><a:effectLst/></p:bgPr></p:bg>";
        QTest::newRow("slide's own") << s << l << m << true << QByteArray() << QColor(Qt::red);
        QTest::newRow("layout's") << QByteArray() << l << m << true << QByteArray()
                                  << QColor(Qt::green);
        QTest::newRow("master's") << QByteArray() << QByteArray() << m << true << QByteArray()
                                  << QColor(Qt::blue);
        // With no background on the slide, layout or master, the page takes the light colour of
        // the theme, set below to a shade that cannot be mistaken for plain white.
        QTest::newRow("theme's bg1") << QByteArray() << QByteArray() << QByteArray() << true
                                     << QByteArray() << QColor(0xFA, 0xF0, 0xE6);
        // The override on the slide swaps light and dark, so the background name now leads to the
        // dark colour 201040 of the same theme.
        QTest::newRow("bg1 mapped by the slide")
            << QByteArray() << QByteArray() << QByteArray() << true
            << QByteArray("<p:clrMapOvr><a:overrideClrMapping bg1=\"dk1\" tx1=\"lt1\" bg2=\"dk2\" "
                          "tx2=\"lt2\"/></p:clrMapOvr>")
            << QColor(0x20, 0x10, 0x40);
        QTest::newRow("white without a theme") << QByteArray() << QByteArray() << QByteArray()
                                               << false << QByteArray() << QColor(Qt::white);
        QTest::newRow("slide's no fill shows the layout's")
            << noFill << l << m << true << QByteArray() << QColor(Qt::green);
        // The colour inside the reference is what gets painted. The next row does the same with a
        // scheme colour, which must first be looked up in the theme.
        QTest::newRow("style reference")
            << QByteArray("<p:bg><p:bgRef idx=\"1001\"><a:srgbClr val=\"123456\"/></p:bgRef></p:bg>")
            << l << m << true << QByteArray() << QColor(0x12, 0x34, 0x56);
        QTest::newRow("reference to a scheme colour")
            << QByteArray("<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"accent1\"/></p:bgRef>"
                          "</p:bg>")
            << l << m << true << QByteArray() << QColor(0x44, 0x72, 0xC4);
        // Both stops have the same colour, so the row shows that a gradient fills the page without
        // depending on its direction or its steps.
        QTest::newRow("gradient")
            << QByteArray("<p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos=\"0\"><a:srgbClr "
                          "val=\"00FFFF\"/></a:gs><a:gs pos=\"100000\"><a:srgbClr val=\"00FFFF\"/>"
                          "</a:gs></a:gsLst><a:lin ang=\"0\"/></a:gradFill></p:bgPr></p:bg>")
            << l << m << true << QByteArray() << QColor(Qt::cyan);
    }

    void backgrounds()
    {
        QFETCH(QByteArray, slideBg);
        QFETCH(QByteArray, layoutBg);
        QFETCH(QByteArray, masterBg);
        QFETCH(bool, withTheme);
        QFETCH(QByteArray, slideExtra);
        QFETCH(QColor, color);

        Deck deck = Deck::standard(1);
        deck.set(QStringLiteral("ppt/theme/theme1.xml"), theme("FAF0E6", "201040"));
        // Taken out after the deck is built, so relationships still point to it. The page must
        // then be white instead of failing.
        if (!withTheme)
            deck.parts.remove(QStringLiteral("ppt/theme/theme1.xml"));
        deck.set(Deck::slidePath(1), treePart("p:sld", {}, slideBg, {}, slideExtra));
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                 treePart("p:sldLayout", {}, layoutBg));
        deck.set(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                 treePart("p:sldMaster", {}, masterBg, {}, defaultClrMap));
        const Rendered r = render(deck);
        QCOMPARE(r.pages.size(), 1);
        COMPARE_COLOR(at(r.pages[0], 3, 3), color);
        // The page is 384 by 216, so the two points lie near opposite corners and show that the
        // background reaches across the whole page.
        COMPARE_COLOR(at(r.pages[0], 380, 212), color);
    }

    void backgroundPictureIsStretched()
    {
        // Two pixels side by side, stretched over the page, make a left half and a right half of
        // 192 px each. The probes stay far from the middle, where scaling may blend the colours.
        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixel(0, 0, qRgb(255, 0, 0));
        halves.setPixel(1, 0, qRgb(0, 0, 255));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        halves.save(&buffer, "PNG");

        Deck deck = Deck::standard(1);
        deck.slide(1, {},
                   "<p:bg><p:bgPr><a:blipFill><a:blip r:embed=\"rIdP\"/><a:stretch><a:fillRect/>"
                   "</a:stretch></a:blipFill></p:bgPr></p:bg>",
                   {}, {{"rIdP", "image", "../media/halves.png"}});
        deck.set(QStringLiteral("ppt/media/halves.png"), bytes);
        const Rendered r = render(deck);
        COMPARE_COLOR(at(r.pages[0], 20, 5), QColor(Qt::red));
        COMPARE_COLOR(at(r.pages[0], 20, 210), QColor(Qt::red));
        COMPARE_COLOR(at(r.pages[0], 370, 108), QColor(Qt::blue));
        QCOMPARE(r.result.notDrawn, 0);
    }

    void masterAndLayoutShapes_data()
    {
        QTest::addColumn<QByteArray>("slideAttrs");
        QTest::addColumn<QByteArray>("layoutAttrs");
        QTest::addColumn<bool>("masterShown");
        QTest::addColumn<bool>("layoutShown");
        QTest::newRow("both") << QByteArray() << QByteArray() << true << true;
        // The attribute on a slide takes away the shapes of layout and master together; on a
        // layout it takes away those of the master alone.
        QTest::newRow("slide hides both")
            << QByteArray(" showMasterSp=\"0\"") << QByteArray() << false << false;
        QTest::newRow("layout hides the master's")
            << QByteArray() << QByteArray(" showMasterSp=\"0\"") << false << true;
        // The word "false" does not count as off here: the shapes stay visible.
        QTest::newRow("only \"0\" hides")
            << QByteArray(" showMasterSp=\"false\"") << QByteArray() << true << true;
    }

    void masterAndLayoutShapes()
    {
        QFETCH(QByteArray, slideAttrs);
        QFETCH(QByteArray, layoutAttrs);
        QFETCH(bool, masterShown);
        QFETCH(bool, layoutShown);

        Deck deck = Deck::standard(1);
        // The master's logo picture and a rectangle; its placeholders never show.
        const QByteArray placeholders
            = rect(0, 100 * px, 380 * px, 20 * px, "FF00FF", "rect", "<p:ph type=\"title\"/>")
              + rect(0, 130 * px, 380 * px, 20 * px, "FF00FF", "rect",
                     "<p:ph type=\"body\" idx=\"1\"/>")
              + rect(0, 160 * px, 380 * px, 20 * px, "FF00FF", "rect",
                     "<p:ph type=\"dt\" sz=\"half\" idx=\"10\"/>")
              + rect(0, 190 * px, 120 * px, 20 * px, "FF00FF", "rect",
                     "<p:ph type=\"ftr\" idx=\"11\"/>")
              + rect(200 * px, 190 * px, 100 * px, 20 * px, "FF00FF", "rect",
                     "<p:ph type=\"sldNum\" idx=\"12\"/>");
        deck.set(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                 treePart("p:sldMaster",
                          rect(0, 0, 40 * px, 40 * px, "0000FF") + placeholders
                              + picture("rIdLogo", xfrm(300 * px, 0, 40 * px, 40 * px)),
                          {}, {}, defaultClrMap));
        // Setting the part replaces the standard relationships, so the theme must be named again.
        // The logo is found through the master's own list, as the slide has no such id.
        deck.set(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                 rels({{"rId2", "theme", "../theme/theme1.xml"},
                       {"rIdLogo", "image", "../media/logo.png"}}));
        deck.set(QStringLiteral("ppt/media/logo.png"), png(QColor(0, 128, 0)));
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                 treePart("p:sldLayout",
                          rect(100 * px, 0, 40 * px, 40 * px, "FF0000")
                              + rect(0, 100 * px, 380 * px, 100 * px, "FF00FF", "rect",
                                     "<p:ph type=\"title\"/>"),
                          {}, layoutAttrs));
        // The slide is empty, so whatever shows on the page comes from the layout or the master.
        deck.set(Deck::slidePath(1), treePart("p:sld", {}, {}, slideAttrs));
        const Rendered r = render(deck);
        QCOMPARE(r.pages.size(), 1);
        const QImage &p = r.pages[0];
        COMPARE_COLOR(at(p, 20, 20), masterShown ? QColor(Qt::blue) : QColor(Qt::white));
        COMPARE_COLOR(at(p, 320, 20), masterShown ? QColor(0, 128, 0) : QColor(Qt::white));
        COMPARE_COLOR(at(p, 120, 20), layoutShown ? QColor(Qt::red) : QColor(Qt::white));
        // This column passes through the title, body, date and slide number boxes of the master
        // and the title box of the layout. None of their magenta may appear, whatever the row
        // hides or shows.
        for (int y = 100; y < 215; y += 5)
            COMPARE_COLOR(at(p, 250, y), QColor(Qt::white));
    }

    void pictures_data()
    {
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<QByteArray>("layoutShapes");
        QTest::addColumn<QByteArray>("masterShapes");
        QTest::addColumn<QRect>("green"); // where the picture shows
        QTest::addColumn<QList<QPoint>>("white"); // points it must not reach
        QTest::addColumn<int>("notDrawn");

        // Pixels 100 to 200 across and 50 to 110 down. The two outside points lie 3 px beyond
        // opposite corners, to catch a picture that is shifted or too large.
        const QByteArray frame = xfrm(100 * px, 50 * px, 100 * px, 60 * px);
        const QByteArray ph = "<p:ph type=\"pic\" idx=\"13\"/>";
        const QList<QPoint> outside{{97, 47}, {203, 113}};
        QTest::newRow("accented name") << picture("rIdAcc", frame) << QByteArray() << QByteArray()
                                       << QRect(100, 50, 100, 60) << outside << 0;
        // The choice is skipped because it needs a newer feature, and of two fallbacks only the
        // first is used. The skipped parts are red and would show at the white points.
        QTest::newRow("fallback of newer content")
            << QByteArray("<mc:AlternateContent><mc:Choice Requires=\"p14\">"
                          + rect(0, 0, 380 * px, 200 * px, "FF0000")
                          + "</mc:Choice><mc:Fallback>" + picture("rIdAcc", frame)
                          + "</mc:Fallback><mc:Fallback>"
                          + rect(0, 0, 30 * px, 30 * px, "FF0000")
                          + "</mc:Fallback></mc:AlternateContent>")
            << QByteArray() << QByteArray() << QRect(100, 50, 100, 60)
            << QList<QPoint>{{10, 10}, {250, 150}} << 0;
        // The picture in the skipped choice has an unknown relationship but does not raise the
        // count: content that is not read is not reported as missing.
        QTest::newRow("newer content without fallback")
            << QByteArray("<mc:AlternateContent><mc:Choice Requires=\"p14\">"
                          + picture("rIdMissing", frame) + "</mc:Choice></mc:AlternateContent>")
            << QByteArray() << QByteArray() << QRect() << QList<QPoint>{{150, 80}} << 0;
        // A picture without a frame borrows that of the placeholder with the same idx. The one
        // with idx 2 comes first, so matching by type or by order alone would put the picture in
        // the wrong corner.
        QTest::newRow("layout placeholder's frame, by idx")
            << picture("rIdAcc", {}, {}, ph)
            << QByteArray(rect(0, 0, 10 * px, 10 * px, "FFFFFF", "rect",
                               "<p:ph type=\"pic\" idx=\"2\"/>")
                          + rect(100 * px, 50 * px, 100 * px, 60 * px, "FFFFFF", "rect",
                                 "<p:ph type=\"pic\" idx=\"13\"/>"))
            << QByteArray() << QRect(100, 50, 100, 60) << QList<QPoint>{{5, 5}} << 0;
        // The master's placeholder has another idx and is found by its type, the looser match that
        // serves when the layout offers nothing.
        QTest::newRow("master placeholder's frame")
            << picture("rIdAcc", {}, {}, ph) << QByteArray()
            << rect(100 * px, 50 * px, 100 * px, 60 * px, "FFFFFF", "rect",
                    "<p:ph type=\"pic\" idx=\"99\"/>")
            << QRect(100, 50, 100, 60) << QList<QPoint>() << 0;
        // The group would halve positions and sizes and put the picture at (50, 25). A frame
        // borrowed from the layout is already in slide units, so the group must not touch it.
        QTest::newRow("borrowed frame ignores the group")
            << group("x=\"0\" y=\"0\"", "cx=\"100\" cy=\"100\"", "x=\"0\" y=\"0\"",
                     "cx=\"200\" cy=\"200\"", picture("rIdAcc", {}, {}, ph))
            << rect(100 * px, 50 * px, 100 * px, 60 * px, "FFFFFF", "rect", ph) << QByteArray()
            << QRect(100, 50, 100, 60) << QList<QPoint>() << 0;
        // A placeholder that finds no frame is left out and not counted, unlike a picture whose
        // bytes are missing or unreadable.
        QTest::newRow("placeholder without any frame")
            << picture("rIdAcc", {}, {}, ph) << QByteArray() << QByteArray() << QRect()
            << QList<QPoint>{{150, 80}} << 0;
        QTest::newRow("bytes that do not decode")
            << picture("rIdBroken", frame) << QByteArray() << QByteArray() << QRect()
            << QList<QPoint>{{150, 80}} << 1;
        // The first id has a relationship but no file and the second has no relationship. Each
        // adds one to the count.
        QTest::newRow("missing entry and missing relationship")
            << picture("rIdGone", frame) + picture("rIdNone", frame) << QByteArray()
            << QByteArray() << QRect() << QList<QPoint>{{150, 80}} << 2;
        // The expected green area is a small rectangle well inside the ellipse, while the white
        // points sit just within the corners of the frame, where the outline cuts the picture
        // away.
        QTest::newRow("ellipse outline")
            << picture("rIdAcc", frame, "<a:prstGeom prst=\"ellipse\"><a:avLst/></a:prstGeom>")
            << QByteArray() << QByteArray() << QRect(135, 70, 30, 20)
            << QList<QPoint>{{102, 52}, {197, 107}} << 0;
        // The crop takes 50000 thousandths of a percent, half the width, off the right side. Only
        // the green half of the test picture is left to fill the frame, so red at its right end
        // would mean the crop was ignored.
        QTest::newRow("crop")
            << QByteArray("<p:pic><p:nvPicPr><p:cNvPr id=\"5\" name=\"p\"/><p:cNvPicPr/><p:nvPr/>"
                          "</p:nvPicPr><p:blipFill><a:blip r:embed=\"rIdHalves\"/>"
                          "<a:srcRect r=\"50000\"/></p:blipFill><p:spPr>"
                          + frame + "</p:spPr></p:pic>")
            << QByteArray() << QByteArray() << QRect(100, 50, 100, 60) << QList<QPoint>() << 0;
        // Embedded objects and charts are counted as not drawn. A table is a kind the importer
        // handles, so even an empty one is not counted.
        QTest::newRow("embedded object and chart, not the table")
            << graphicFrame("http://schemas.openxmlformats.org/presentationml/2006/ole",
                            "<p:oleObj r:id=\"rIdX\"/>")
                   + graphicFrame("http://schemas.openxmlformats.org/drawingml/2006/table",
                                  "<a:tbl/>")
                   + graphicFrame("http://schemas.openxmlformats.org/drawingml/2006/chart",
                                  "<c:chart r:id=\"rIdC\"/>")
            << QByteArray() << QByteArray() << QRect() << QList<QPoint>() << 2;
        QTest::newRow("other elements pass")
            << QByteArray("<p:contentPart r:id=\"rIdX\"/><p:extLst/>") << QByteArray()
            << QByteArray() << QRect() << QList<QPoint>() << 0;
    }

    void pictures()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(QByteArray, layoutShapes);
        QFETCH(QByteArray, masterShapes);
        QFETCH(QRect, green);
        QFETCH(QList<QPoint>, white);
        QFETCH(int, notDrawn);

        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixel(0, 0, qRgb(0, 128, 0));
        halves.setPixel(1, 0, qRgb(255, 0, 0));
        QByteArray halvesPng;
        QBuffer buffer(&halvesPng);
        buffer.open(QIODevice::WriteOnly);
        halves.save(&buffer, "PNG");

        Deck deck = Deck::standard(1);
        // The file for "assente.png" is left out on purpose, and the id "rIdNone" used in one row
        // is absent from the list.
        deck.slide(1, shapes, {}, {},
                   {{"rIdAcc", "image", "../media/citt%C3%A0.png"},
                    {"rIdBroken", "image", "../media/rotto.png"},
                    {"rIdGone", "image", "../media/assente.png"},
                    {"rIdHalves", "image", "../media/halves.png"}});
        // Relationship targets are written as IRIs in some files, as plain UTF-8 in most.
        deck.set(Deck::slideRels(1),
                 QByteArray(deck.parts.value(Deck::slideRels(1)))
                     .replace("citt%C3%A0.png", "città.png"));
        deck.set(QStringLiteral("ppt/media/città.png"), png(QColor(0, 128, 0)));
        deck.set(QStringLiteral("ppt/media/rotto.png"), "\x89PNG not really");
        deck.set(QStringLiteral("ppt/media/halves.png"), halvesPng);
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                 treePart("p:sldLayout", layoutShapes));
        deck.set(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                 treePart("p:sldMaster", masterShapes, {}, {}, defaultClrMap));

        const Rendered r = render(deck);
        QCOMPARE(r.result.error, QString());
        QCOMPARE(r.result.notDrawn, notDrawn);
        const QImage &p = r.pages[0];
        // Rows that expect no picture have an empty rectangle and go straight to the white points.
        if (!green.isEmpty()) {
            // Corners are taken 2 px inside, away from blended edges. A shift or a wrong scale of
            // a few pixels moves at least one of them off the picture.
            for (const QPoint &c : {green.topLeft() + QPoint(2, 2),
                                    green.bottomRight() - QPoint(2, 2), green.center()})
                COMPARE_COLOR(p.pixelColor(c), QColor(0, 128, 0));
        }
        for (const QPoint &w : white)
            COMPARE_COLOR(p.pixelColor(w), QColor(Qt::white));
    }

    void groups_data()
    {
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<QRect>("drawn"); // the one red rectangle, in page pixels

        // The same square in most rows, so a different expected place comes from the group around
        // it.
        const QByteArray child = rect(20 * px, 20 * px, 40 * px, 40 * px, red);
        QTest::newRow("same extent")
            << group("x=\"0\" y=\"0\"", "cx=\"3175000\" cy=\"3175000\"", "x=\"0\" y=\"0\"",
                     "cx=\"3175000\" cy=\"3175000\"", child)
            << QRect(20, 20, 40, 40);
        // Placed at 100,100 px; children measured from 20,20 at half size.
        QTest::newRow("half size from chOff")
            << group("x=\"3175000\" y=\"3175000\"", "cx=\"1270000\" cy=\"1270000\"",
                     "x=\"635000\" y=\"635000\"", "cx=\"2540000\" cy=\"2540000\"", child)
            << QRect(100, 100, 20, 20);
        // The inner group turns the child's 20 into 20 + 20 * 0.5 = 30 and its side into 20. The
        // outer one makes that 100 + 30 * 0.5 = 115 across, 15 down and a side of 10.
        QTest::newRow("nested")
            << group("x=\"3175000\" y=\"0\"", "cx=\"1270000\" cy=\"1270000\"", "x=\"0\" y=\"0\"",
                     "cx=\"2540000\" cy=\"2540000\"",
                     group("x=\"635000\" y=\"635000\"", "cx=\"1270000\" cy=\"1270000\"",
                           "x=\"0\" y=\"0\"", "cx=\"2540000\" cy=\"2540000\"", child))
            << QRect(115, 15, 10, 10);
        // The turn is 90 degrees, in units of 1/60000 degree, and would make the wide rectangle
        // tall. Turning and mirroring of a group are not applied, so its children stay as drawn.
        QTest::newRow("turned and mirrored group draws upright")
            << group("x=\"0\" y=\"0\"", "cx=\"3175000\" cy=\"1587500\"", "x=\"0\" y=\"0\"",
                     "cx=\"3175000\" cy=\"1587500\"",
                     rect(20 * px, 20 * px, 60 * px, 20 * px, red),
                     " rot=\"5400000\" flipH=\"1\"")
            << QRect(20, 20, 60, 20);
        // A child area of zero size would mean dividing by zero. The scale stays 1 and only the
        // shift counts: 20 + 20 gives 40, and the side remains 40.
        QTest::newRow("zero chExt keeps the scale")
            << group("x=\"635000\" y=\"635000\"", "cx=\"100\" cy=\"100\"", "x=\"0\" y=\"0\"",
                     "cx=\"0\" cy=\"0\"", child)
            << QRect(40, 40, 40, 40);
    }

    void groups()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(QRect, drawn);
        Deck deck = Deck::standard(1);
        deck.slide(1, shapes);
        const Rendered r = render(deck);
        const QImage &p = r.pages[0];
        for (const QPoint &c :
             {drawn.topLeft() + QPoint(1, 1), drawn.bottomRight() - QPoint(1, 1), drawn.center()})
            COMPARE_COLOR(p.pixelColor(c), QColor(Qt::red));
        // Points just outside the four corners catch a rectangle drawn too large or moved, which
        // the three points inside might miss.
        for (const QPoint &c : {drawn.topLeft() - QPoint(2, 2), drawn.bottomRight() + QPoint(2, 2),
                                drawn.topRight() + QPoint(2, 0), drawn.bottomLeft() + QPoint(0, 2)})
            COMPARE_COLOR(p.pixelColor(c), QColor(Qt::white));
    }

    void diagrams_data()
    {
        QTest::addColumn<QByteArray>("slideShapes");
        QTest::addColumn<QList<Rel>>("slideRels");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QList<QRect>>("blue"); // where the drawing's shapes show
        QTest::addColumn<QList<QPoint>>("white");
        QTest::addColumn<int>("notDrawn");

        // The drawing that the data model names comes after another one. Rows that follow the
        // model show drawing1, while rows that fall back to the first drawing in the list show the
        // larger drawing2.
        const QList<Rel> full{{"rIdDm", "diagramData", "../diagrams/data1.xml"},
                              {"rIdOther", "diagramDrawing", "../diagrams/drawing2.xml"},
                              {"rIdDr", "diagramDrawing", "../diagrams/drawing1.xml"}};
        // drawing1 holds a 20 x 10 px rectangle at (10, 5) from the frame's corner.
        QTest::newRow("stored drawing at the frame, unscaled")
            << diagramFrame(100 * px, 50 * px) << full << dataModel("rIdDr")
            << QList<QRect>{{110, 55, 20, 10}} << QList<QPoint>{{150, 80}} << 0;
        // At half scale the frame lands at (100, 50) and the rectangle spans 105 to 115 across and
        // 52.5 to 57.5 down. The expected area holds only the rows covered in full, 53 to 56.
        QTest::newRow("inside a group")
            << group("x=\"0\" y=\"0\"", "cx=\"1000\" cy=\"1000\"", "x=\"0\" y=\"0\"",
                     "cx=\"2000\" cy=\"2000\"", diagramFrame(200 * px, 100 * px))
            << full << dataModel("rIdDr") << QList<QRect>{{105, 53, 10, 4}}
            << QList<QPoint>{{115, 58}} << 0;
        // A data model without the extension names no drawing, so the first one of the slide is
        // taken: 40 by 20 px at the corner of the frame.
        QTest::newRow("no extension: the slide's first drawing")
            << diagramFrame(100 * px, 50 * px) << full
            << QByteArray("<dgm:dataModel><dgm:ptLst/></dgm:dataModel>")
            << QList<QRect>{{100, 50, 40, 20}} << QList<QPoint>() << 0;
        // The frame names a relationship that does not exist, so there is no model to ask. The
        // result is the same fallback as in the row above.
        QTest::newRow("no data model")
            << diagramFrame(100 * px, 50 * px, "rIdNothing") << full << QByteArray()
            << QList<QRect>{{100, 50, 40, 20}} << QList<QPoint>() << 0;
        // The model names a drawing but the slide has no relationship to one, so nothing can be
        // shown and the diagram is counted.
        QTest::newRow("no stored drawing")
            << diagramFrame(100 * px, 50 * px)
            << QList<Rel>{{"rIdDm", "diagramData", "../diagrams/data1.xml"}} << dataModel("rIdDr")
            << QList<QRect>() << QList<QPoint>{{120, 60}} << 1;
        // The rectangle is filled with a picture that can be found only through the relationships
        // of the drawing part, so they must be used in place of the slide's while it is drawn.
        QTest::newRow("drawing with a picture of its own")
            << diagramFrame(0, 0)
            << full + QList<Rel>{{"rIdPic", "diagramDrawing", "../diagrams/drawing3.xml"}}
            << dataModel("rIdPic")
            << QList<QRect>{{50, 50, 50, 50}} << QList<QPoint>() << 0;
        // Each level draws its rectangle 60 px further right; the fifth is cut and counted.
        QTest::newRow("drawing leading back to itself")
            << diagramFrame(0, 0)
            << full + QList<Rel>{{"rIdSelf", "diagramDrawing", "../diagrams/drawing4.xml"}}
            << dataModel("rIdSelf")
            << QList<QRect>{{10, 5, 20, 10}, {70, 5, 20, 10}, {130, 5, 20, 10}, {190, 5, 20, 10}}
            << QList<QPoint>{{260, 10}} << 1;
    }

    void diagrams()
    {
        QFETCH(QByteArray, slideShapes);
        QFETCH(QList<Rel>, slideRels);
        QFETCH(QByteArray, model);
        QFETCH(QList<QRect>, blue);
        QFETCH(QList<QPoint>, white);
        QFETCH(int, notDrawn);

        Deck deck = Deck::standard(1);
        deck.slide(1, slideShapes, {}, {}, slideRels);
        if (!model.isEmpty())
            deck.set(QStringLiteral("ppt/diagrams/data1.xml"), model);
        deck.set(QStringLiteral("ppt/diagrams/drawing1.xml"),
                 drawing(dspRect(10 * px, 5 * px, 20 * px, 10 * px, solid("0000FF"))));
        deck.set(QStringLiteral("ppt/diagrams/drawing2.xml"),
                 drawing(dspRect(0, 0, 40 * px, 20 * px, solid("0000FF"))));
        // The picture's relationship is the drawing's own; the slide's rIdImg names nothing.
        deck.set(QStringLiteral("ppt/diagrams/drawing3.xml"),
                 drawing(dspRect(50 * px, 50 * px, 50 * px, 50 * px,
                                 "<a:blipFill><a:blip r:embed=\"rIdImg\"/><a:stretch>"
                                 "<a:fillRect/></a:stretch></a:blipFill>")));
        deck.set(QStringLiteral("ppt/diagrams/_rels/drawing3.xml.rels"),
                 rels({{"rIdImg", "image", "../media/blue.png"}}));
        deck.set(QStringLiteral("ppt/media/blue.png"), png(Qt::blue));
        // The frame inside this drawing names no valid model, so the fallback takes the first
        // drawing among the part's own relationships, which is this same part. Every level starts
        // 60 px further right, which makes the depth visible as a row of rectangles.
        QByteArray self = drawing(
            dspRect(10 * px, 5 * px, 20 * px, 10 * px, solid("0000FF"))
            + "<dsp:graphicFrame><dsp:nvGraphicFramePr/><dsp:xfrm><a:off x=\""
            + QByteArray::number(60 * px)
            + "\" y=\"0\"/><a:ext cx=\"1\" cy=\"1\"/></dsp:xfrm><a:graphic><a:graphicData uri=\""
            + diagramUri
            + "\"><dgm:relIds r:dm=\"rIdNone\"/></a:graphicData></a:graphic></dsp:graphicFrame>");
        deck.set(QStringLiteral("ppt/diagrams/drawing4.xml"), self);
        deck.set(QStringLiteral("ppt/diagrams/_rels/drawing4.xml.rels"),
                 rels({{"rIdBack", "diagramDrawing", "drawing4.xml"}}));

        const qint64 before = TestSupport::processCpuMs();
        const Rendered r = render(deck);
        // Processor time is limited so that a drawing which contains itself must be cut off early
        // rather than merely end at some point.
        QVERIFY(TestSupport::processCpuMs() - before < 10000);
        QCOMPARE(r.result.error, QString());
        QCOMPARE(r.result.notDrawn, notDrawn);
        const QImage &p = r.pages[0];
        for (const QRect &b : blue) {
            for (const QPoint &c :
                 {b.topLeft() + QPoint(1, 1), b.bottomRight() - QPoint(1, 1), b.center()})
                COMPARE_COLOR(p.pixelColor(c), QColor(Qt::blue));
            // A point 3 px past the far corner must be white; it would be blue if a drawing were
            // stretched to its frame of 100 px.
            COMPARE_COLOR(p.pixelColor(b.bottomRight() + QPoint(3, 3)), QColor(Qt::white));
        }
        for (const QPoint &w : white)
            COMPARE_COLOR(p.pixelColor(w), QColor(Qt::white));
    }

    void textTrace()
    {
        Deck deck = Deck::standard(2);
        // The group halves the text box of 100 by 40 px and places it at (100, 50). The first
        // slide stays empty, so the single trace entry also shows that the page number is passed
        // correctly.
        deck.slide(2, group("x=\"3175000\" y=\"1587500\"", "cx=\"1587500\" cy=\"635000\"",
                            "x=\"0\" y=\"0\"", "cx=\"3175000\" cy=\"1270000\"",
                            textBox("nel gruppo")));
        struct Seen
        {
            int page;
            QString text;
            QRectF rect;
        };
        QList<Seen> seen;
        const Pptx::TextTrace trace = [&](int page, const QString &text, const QRectF &rect) {
            seen.append({page, text, rect});
        };
        // No cancel flag is given: a null pointer means that the import cannot be stopped.
        const Rendered r = render(deck.archive(), width, nullptr, &trace);
        QCOMPARE(r.pages.size(), 2);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].page, 2);
        QCOMPARE(seen[0].text, QStringLiteral("nel gruppo"));
        // The box's frame is 50 x 20 px at (100, 50); the text starts after the left inset.
        QVERIFY2(QRectF(100, 50, 50, 20).contains(seen[0].rect.topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(seen[0].rect.x()).arg(seen[0].rect.y())));
        // Insets are page lengths, not scaled by the group.
        QCOMPARE(seen[0].rect.x(), 100 + 91440.0 / px);
    }

    // A run that holds only white space keeps it, wherever text is read; the white space that
    // merely indents the XML is no text.
    void spacesBetweenWords_data()
    {
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<QString>("text");
        // A run of its own with a single space, the form in which a space between differently
        // formatted words often arrives.
        const QByteArray space = textRun(" ");
        const QByteArray bold = "<a:rPr sz=\"1800\" b=\"1\"/>";
        QTest::newRow("runs") << runsBox(textRun("and") + space + textRun("some text"))
                              << QStringLiteral("and some text");
        QTest::newRow("between bold words")
            << runsBox(textRun("blah", bold) + space + textRun("blah", bold))
            << QStringLiteral("blah blah");
        // The space sits in a field element instead of a run, so reading fields must keep it too.
        QTest::newRow("field") << runsBox(textRun("pagina") + "<a:fld type=\"slidenum\"><a:t> "
                                                              "</a:t></a:fld>"
                                          + textRun("7"))
                               << QStringLiteral("pagina 7");
        QTest::newRow("japanese")
            << runsBox(textRun("日本語") + space + textRun("テキスト"))
            << QStringLiteral("日本語 テキスト");
        // Two spaces in a row are text and are not reduced to one, either within a run or between
        // runs.
        QTest::newRow("kept inside a run")
            << runsBox(textRun("a  b") + textRun("  ") + textRun("c")) << QStringLiteral("a  b  c");
        // Line feeds and spaces between the tags must vanish while the space inside the text
        // element stays. The last run has no properties at all and is still read.
        QTest::newRow("indented XML")
            << runsBox("\n      <a:r>\n        <a:rPr sz=\"1800\"/>\n        <a:t>and</a:t>\n"
                       "      </a:r>\n      <a:r><a:rPr sz=\"1800\"/><a:t> </a:t></a:r>\n"
                       "      <a:r>\n        <a:t>some</a:t>\n      </a:r>\n    ")
            << QStringLiteral("and some");
        // Cells hold their text in an element of another namespace prefix, so they are checked
        // apart from text boxes.
        QTest::newRow("table cell")
            << table({}, 1,
                     {"<a:tc><a:txBody><a:bodyPr/><a:p>" + textRun("uno") + space + textRun("due")
                      + "</a:p></a:txBody><a:tcPr/></a:tc>"})
            << QStringLiteral("uno due");
    }

    void spacesBetweenWords()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(QString, text);
        QStringList seen;
        const Pptx::TextTrace trace = [&](int, const QString &t, const QRectF &) { seen << t; };
        Deck deck = Deck::standard(1);
        deck.slide(1, shapes);
        const Rendered spaced = render(deck.archive(), 1920, nullptr, &trace);
        // The trace reports the runs of the paragraph joined, in one call. A list of separate
        // words would fail here even with the right letters.
        QCOMPARE(seen, QStringList{text});

        // The same without the runs of white space: the words drawn apart are wider.
        QByteArray glued = shapes;
        // Empties the white-space runs but keeps the elements, so the two decks differ in nothing
        // but the spaces.
        glued.replace("<a:t> </a:t>", "<a:t></a:t>").replace("<a:t>  </a:t>", "<a:t></a:t>");
        deck.slide(1, glued);
        const Rendered together = render(deck.archive(), 1920);
        const int apart = TestSlide::inkBox(spaced.pages.value(0)).width();
        const int joined = TestSlide::inkBox(together.pages.value(0)).width();
        // The trace alone would not show that the space takes room on the page, so the width of
        // the drawn letters is measured too. The margin of 4 px at 1920 px wide keeps small
        // drawing differences from passing as a space.
        QVERIFY2(apart > joined + 4,
                 qPrintable(QStringLiteral("%1 px, glued %2 px").arg(apart).arg(joined)));
    }

    void hostilePackages()
    {
        // A Renderer of its own hides the shared one, so its folder starts empty and the list of
        // files at the end can be complete.
        Renderer render;
        Deck deck = Deck::standard(1);
        // The target climbs four levels from a slide that lies two levels deep. Climbing stops at
        // the top of the package, where the green picture is stored.
        deck.slide(1, picture("rIdOut", xfrm(0, 0, 100 * px, 100 * px)), {}, {},
                   {{"rIdOut", "image", "../../../../x.png"}});
        deck.set(QStringLiteral("x.png"), png(Qt::green));
        // These three names climb out of a folder, start at the root or carry a drive letter. They
        // are entries that no relationship mentions, and the import must not unpack them anywhere.
        deck.set(QStringLiteral("../../evil.txt"), "evil");
        deck.set(QStringLiteral("/etc/evil.txt"), "evil");
        deck.set(QStringLiteral("C:\\evil.txt"), "evil");
        const Rendered r = render(deck);
        QCOMPARE(r.result.error, QString());
        // The target resolves inside the package, to its top.
        COMPARE_COLOR(at(r.pages[0], 50, 50), QColor(Qt::green));
        // The deck and its single page are the whole content of the folder, so nothing from the
        // archive was written beside them.
        QCOMPARE(filesUnder(render.dir.path()),
                 QStringList({QStringLiteral("deck%1.pptx").arg(render.count),
                              QStringLiteral("pagine%1/sotto/pagina-001.png").arg(render.count)}));
        QVERIFY(!QFile::exists(QStringLiteral("/etc/evil.txt")));
    }

    void bombs_data()
    {
        QTest::addColumn<QByteArray>("slide");
        QByteArray inflating = "<p:sld><p:cSld><p:spTree>";
        // Spaces pack extremely well: the slide is well-formed and large in memory while the
        // archive stays under the 200 KiB that bombs() checks.
        inflating += QByteArray(50 * 1024 * 1024, ' ');
        inflating += "</p:spTree></p:cSld></p:sld>";
        QTest::newRow("50 MiB slide") << inflating;
        QByteArray deep;
        for (int i = 0; i < 300; ++i)
            deep += group("x=\"0\" y=\"0\"", "cx=\"1\" cy=\"1\"", "x=\"0\" y=\"0\"",
                          "cx=\"1\" cy=\"1\"", "%1").split('%').first();
        QTest::newRow("300 groups deep")
            << treePart("p:sld", deep + QByteArray("</p:grpSp>").repeated(300));
    }

    void tableStyles_data()
    {
        QTest::addColumn<QByteArray>("tblPr");
        // One letter per row from top to bottom, so "bygyg" is a blue header followed by yellow
        // and green in turn.
        QTest::addColumn<QString>("fills"); // the fill of rows 0 to 4: w(hite), g, y, b

        const auto pr = [](const char *attributes, const QByteArray &id = styleId) {
            return "<a:tblPr " + QByteArray(attributes) + "><a:tableStyleId>" + id
                   + "</a:tableStyleId></a:tblPr>";
        };
        // Bands are counted from the first row after the header, so row 1 is yellow. Without a
        // header the count starts at row 0, as in the next row.
        QTest::newRow("header and bands") << pr("firstRow=\"1\" bandRow=\"1\"") << "bygyg";
        QTest::newRow("bands alone") << pr("bandRow=\"1\"") << "ygygy";
        // The flag counts only when written as "1"; the word "true" gives the same table as no
        // header at all.
        QTest::newRow("header written true") << pr("firstRow=\"true\" bandRow=\"1\"") << "ygygy";
        QTest::newRow("whole table only") << pr("") << "ggggg";
        // White space around the id is trimmed before the style is searched, while an id that
        // matches no style leaves the cells without fill or rules.
        QTest::newRow("id padded") << pr("firstRow=\"1\"", "  " + styleId + "\n") << "bgggg";
        QTest::newRow("id not in the file") << pr("firstRow=\"1\"", "{5c22544a}") << "wwwww";
        QTest::newRow("no id") << QByteArray("<a:tblPr firstRow=\"1\" bandRow=\"1\"/>") << "wwwww";
    }

    void tableStyles()
    {
        QFETCH(QByteArray, tblPr);
        QFETCH(QString, fills);

        QList<QByteArray> rows;
        for (int i = 0; i < 5; ++i)
            rows << cell({}, {});
        Deck deck = Deck::standard(1);
        deck.slide(1, table(tblPr, 1, rows));
        deck.set(QStringLiteral("ppt/tableStyles.xml"), styleFile());
        const Rendered r = render(deck);
        QCOMPARE(r.result.notDrawn, 0);
        const QImage &p = r.pages[0];
        const QHash<QChar, QColor> colors{{'w', Qt::white},
                                          {'g', QColor(0, 255, 0)},
                                          {'y', QColor(255, 255, 0)},
                                          {'b', QColor(0, 0, 255)}};
        for (int i = 0; i < 5; ++i) {
            // Row i starts at 20 + 30 * i. The probe at 12 px below that is clear of the rules,
            // and the one at 29 falls in the last pixel line, where the 3 px rule lies across the
            // border.
            COMPARE_COLOR(at(p, 70, 20 + 30 * i + 12), colors.value(fills.at(i)));
            // The style's rule runs along every row's bottom.
            COMPARE_COLOR(at(p, 70, 20 + 30 * i + 29),
                          fills.at(i) == 'w' ? QColor(Qt::white) : QColor(Qt::red));
        }
        // Just right of the table, which ends at 120, on the height of a rule: neither fill nor
        // rule may run past the last column.
        COMPARE_COLOR(at(p, 125, 50), Qt::white);
    }

    void tableGrid()
    {
        Deck deck = Deck::standard(1);
        // Within this test the name stands for a complete fill element and hides the file-wide hex
        // string of the same name.
        const QByteArray red = solid("FF0000"), green = solid("00FF00"), blue = solid("0000FF");
        // The first row joins two columns, and its covered cell is blue so that it would be
        // noticed if drawn. The second starts with a cell continued from above. The third asks for
        // a span larger than a 32-bit number can hold.
        deck.slide(
            1, table({}, 3,
                     {cell("gridSpan=\"2\"", red) + cell("hMerge=\"1\"", blue) + cell({}, green),
                      cell("vMerge=\"1\"", blue) + cell({}, green) + cell({}, red),
                      cell("gridSpan=\"2147483648000\"", blue) + cell({}, red)})
                   // Without a corner the table is not drawn, nor counted.
                   + table({}, 1, {cell({}, red)},
                           "<p:xfrm><a:ext cx=\"3175000\" cy=\"952500\"/></p:xfrm>"));
        const Rendered r = render(deck);
        QCOMPARE(r.result.notDrawn, 0);
        const QImage &p = r.pages[0];
        // The points at 115 and 215 fall in different columns but must both show the joined red
        // cell.
        for (int x : {25, 115, 215})
            COMPARE_COLOR(at(p, x, 35), Qt::red);
        COMPARE_COLOR(at(p, 270, 35), 0, 255, 0);
        // The continuation draws nothing, yet keeps its column.
        COMPARE_COLOR(at(p, 70, 65), Qt::white);
        COMPARE_COLOR(at(p, 170, 65), 0, 255, 0);
        COMPARE_COLOR(at(p, 270, 65), Qt::red);
        // A span past the grid takes the rest of the row; later cells have no room.
        for (int x : {25, 170, 315})
            COMPARE_COLOR(at(p, x, 95), 0, 0, 255);
        // The oversized span stops at the grid's right edge, 320, and does not spill onto the
        // page.
        COMPARE_COLOR(at(p, 325, 95), Qt::white);
        COMPARE_COLOR(at(p, 70, 125), Qt::white);
        // The second table has a frame without a position. Drawn at the slide's corner it would
        // turn this point red.
        COMPARE_COLOR(at(p, 5, 5), Qt::white);
    }

    void tableBorders()
    {
        const QByteArray tblPr
            = "<a:tblPr><a:tableStyleId>" + styleId + "</a:tableStyleId></a:tblPr>";
        // A null width leaves the attribute out, which differs from a width of "0".
        const auto ln = [](const char *side, const char *w, const QByteArray &fill) {
            return "<a:" + QByteArray(side) + (w ? " w=\"" + QByteArray(w) + "\"" : QByteArray())
                   + ">" + fill + "</a:" + side + ">";
        };
        Deck deck = Deck::standard(1);
        // The three cells try a bottom border without fill, a left border of 3 px and a top border
        // of width 0. The second cell has no bottom border of its own, yet its one visible border
        // is enough to keep the style's red rule off that cell.
        deck.slide(1, table(tblPr, 3,
                            {cell({}, ln("lnB", "38100", "<a:noFill/>"))
                             + cell({}, ln("lnL", "95250", solid("0000FF")))
                             + cell({}, ln("lnT", "0", solid("0000FF")), "MMM")}));
        deck.set(QStringLiteral("ppt/tableStyles.xml"), styleFile());
        const Rendered r = render(deck);
        const QImage &p = r.pages[0];
        // A border with no fill does not keep the style's rule away.
        COMPARE_COLOR(at(p, 70, 49), Qt::red);
        // An own border does.
        COMPARE_COLOR(at(p, 170, 49), 0, 255, 0);
        // The border is centred on the line between the columns, x 120, so its middle pixel is
        // pure blue.
        COMPARE_COLOR(at(p, 120, 35), 0, 0, 255);
        // A border of no width is one pixel wide.
        QVERIFY(at(p, 270, 20).blue() > 120 && at(p, 270, 20).red() < 130);
        // Two pixels below the edge the fill is back, which limits the zero-width border to a
        // hairline.
        COMPARE_COLOR(at(p, 270, 22), 0, 255, 0);
    }

    void tableText()
    {
        const QByteArray tblPr
            = "<a:tblPr firstRow=\"1\"><a:tableStyleId>" + styleId + "</a:tableStyleId></a:tblPr>";
        Deck deck = Deck::standard(1);
        // The white fill of the first cell replaces the blue of the header, so the scheme-coloured
        // letters stand on white. The second cell removes the fill, sets the left margin to zero
        // and aligns its text to the bottom.
        deck.slide(1, table(tblPr, 1,
                            {cell({}, solid("FFFFFF"), "MMM"),
                             cell("", "<a:noFill/>", "MMM")
                                 .replace("<a:tcPr>", "<a:tcPr marL=\"0\" anchor=\"b\">")}));
        deck.set(QStringLiteral("ppt/tableStyles.xml"), styleFile());
        QList<QPair<QString, QRectF>> seen;
        const Pptx::TextTrace trace = [&](int, const QString &text, const QRectF &rect) {
            seen.append({text, rect});
        };
        const Rendered r = render(deck.archive(), width, nullptr, &trace);
        const QImage &p = r.pages[0];
        QCOMPARE(seen.size(), 2);
        // Default margins, top anchoring.
        QCOMPARE(seen[0].second.left(), 20 + 91440.0 / px);
        QCOMPARE(seen[0].second.top(), 20 + 45720.0 / px);
        QCOMPARE(seen[1].second.left(), 20.0);
        // The second row ends at 80, so bottom alignment puts the end of the text one default
        // margin above that.
        QCOMPARE(seen[1].second.bottom(), 80 - 45720.0 / px);
        // The header row's scheme colour, after the font reference.
        bool accent = false, black = false;
        // Letter edges are blended, so the search is for at least one pixel inside a stroke with
        // nearly the full colour. White letters, taken from the font reference, would leave no
        // such pixel.
        for (int y = 20; y < 50; ++y)
            for (int x = 20; x < 120; ++x)
                accent = accent || near(p.pixelColor(x, y), QColor(0x44, 0x72, 0xC4), 10);
        for (int y = 50; y < 80; ++y)
            for (int x = 20; x < 120; ++x)
                black = black || near(p.pixelColor(x, y), Qt::black, 10);
        QVERIFY(accent);
        QVERIFY(black);
    }

    void bombs()
    {
        QFETCH(QByteArray, slide);
        Deck deck = Deck::standard(1);
        deck.set(Deck::slidePath(1), slide);
        const QByteArray archive = deck.archive();
        // Guards the test itself: the archive has to stay small, or the time spent would say
        // little about unpacking and parsing.
        QVERIFY2(archive.size() < 200 * 1024, qPrintable(QString::number(archive.size())));
        // Processor time: what the bomb costs, not how busy the machine is.
        const qint64 before = TestSupport::processCpuMs();
        const Rendered r = render(archive);
        const qint64 spent = TestSupport::processCpuMs() - before;
        QVERIFY2(spent < 5000, qPrintable(QString::number(spent)));
        // A slide that is too large or too deep is dropped like one whose part is missing. It was
        // the only one, so the deck ends as one without pages.
        QCOMPARE(r.result.error, QStringLiteral("nessuna slide nel file"));
    }

    void folderAndFonts()
    {
        Deck deck = Deck::standard(1);
        // The first box names no font and the other two name fonts that should not exist on the
        // machine, the later letter of the alphabet first.
        deck.slide(1, textBox("uno") + QByteArray(textBox("due")).replace(
                                           "<a:rPr sz=\"1800\"/>",
                                           "<a:rPr sz=\"1800\"><a:latin typeface=\"Zeta "
                                           "Inesistente\"/></a:rPr>")
                          + QByteArray(textBox("tre")).replace(
                              "<a:rPr sz=\"1800\"/>",
                              "<a:rPr sz=\"1800\"><a:latin typeface=\"Alfa Inesistente\"/></a:rPr>"));
        const Rendered r = render(deck);
        // The missing fonts come back sorted by name, not in the order of the slide, and the
        // default font of the first box is not listed.
        QCOMPARE(r.result.fonts, QStringList({"Alfa Inesistente", "Zeta Inesistente"}));
        // A folder that cannot be made ends as a deck without pages.
        TestSupport::writeAll(render.dir.filePath(QStringLiteral("occupato")), "file");
        const QString deckPath = render.dir.filePath(QStringLiteral("ancora.pptx"));
        TestSupport::writeAll(deckPath, deck.archive());
        // Called directly, because the Renderer chooses its own folder. A file stands where the
        // parent folder would have to be, so no page can be saved, and the deck that rendered
        // above now gives an error.
        const Pptx::Result blocked = Pptx::render(
            deckPath, render.dir.filePath(QStringLiteral("occupato/pagine")), width, nullptr);
        QCOMPARE(blocked.error, QStringLiteral("nessuna slide nel file"));
        QVERIFY(blocked.pages.isEmpty());
    }
};

// Drawing text needs fonts, so the tests run with a GUI application object.
QTEST_MAIN(TstPptx)
#include "tst_pptx.moc"
