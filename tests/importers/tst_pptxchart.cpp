/*
 * Builds small chart parts as XML strings, runs them through the Pptx chart functions and checks
 * the result. Parsing and axis tests compare returned values directly. Drawing tests go through
 * draw(), which wraps the XML in a one-chart package, paints it onto a white page and returns the
 * page with the font's line height. The tests then recompute the expected layout from that height
 * and the frame, and probe single pixels. A change to margins, label widths or band heights in the
 * drawing code therefore has to be repeated in the formulas here.
 */
#include "common/pptxpackage.h"
#include "common/tickwatch.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// 96 dpi: one page pixel is 9525 EMU.
constexpr double px = 9525;

// In the order of Pptx::accents, since addTheme() pairs the two by index. Any two of these colours
// differ by 170 in at least one channel, and each has a channel at 0, so a probe with a tolerance
// of 8 cannot confuse them with each other or with white.
const QList<QColor> accentColors{QColor(0xAA, 0x00, 0x00), QColor(0x00, 0xAA, 0x00),
                                 QColor(0x00, 0x00, 0xAA), QColor(0xAA, 0xAA, 0x00),
                                 QColor(0x00, 0xAA, 0xAA), QColor(0xAA, 0x00, 0xAA)};

void addTheme(Pptx::Ctx &ctx)
{
    for (int i = 0; i < 6; ++i)
        ctx.theme.colors.insert(Pptx::accents[i], accentColors[i]);
    ctx.theme.colors.insert(QStringLiteral("dk1"), QColor(0x10, 0x10, 0x10));
    ctx.theme.minorFont = QStringLiteral("DejaVu Sans");
    // Page pixels per EMU: a length of 2857500 EMU becomes 300 px.
    ctx.scale = 1 / px;
}

// Writes a cache whose ptCount equals the number of texts and whose indexes run from 0 without
// gaps. Texts go in unescaped, so they must not contain markup characters; irregular caches are
// written by hand in cachePoints_data().
QByteArray points(const QList<QByteArray> &texts, const char *cache = "c:numCache")
{
    QByteArray xml = QByteArray("<") + cache + "><c:ptCount val=\""
                     + QByteArray::number(texts.size()) + "\"/>";
    for (int i = 0; i < texts.size(); ++i)
        xml += "<c:pt idx=\"" + QByteArray::number(i) + "\"><c:v>" + texts[i] + "</c:v></c:pt>";
    return xml + "</" + cache + ">";
}

// The name, category and value elements are written even when their lists are empty, giving a
// cache with a count of 0. spPr must be a complete element. pies() relies on the closing c:tx tag
// occurring once per series to insert a data point behind it.
QByteArray ser(const QByteArray &name, const QList<QByteArray> &values,
               const QList<QByteArray> &categories = {}, const QByteArray &spPr = {})
{
    return "<c:ser><c:tx><c:strRef><c:f>A1</c:f>" + points({name}, "c:strCache")
           + "</c:strRef></c:tx>" + spPr + "<c:cat><c:strRef>" + points(categories, "c:strCache")
           + "</c:strRef></c:cat><c:val><c:numRef>" + points(values)
           + "</c:numRef></c:val></c:ser>";
}

// chartChildren land beside the plot area, not inside it: that is where a title, autoTitleDeleted
// or a legend belongs. Chart kinds go into plotArea.
QByteArray chartPart(const QByteArray &plotArea, const QByteArray &chartChildren = {})
{
    return "<c:chartSpace><c:chart>" + chartChildren + "<c:plotArea><c:layout/>" + plotArea
           + "</c:plotArea></c:chart></c:chartSpace>";
}

QByteArray kind(const char *name, const QByteArray &children)
{
    return QByteArray("<c:") + name + ">" + children + "</c:" + name + ">";
}

// A chart drawn onto a white page of 400 x 300 px, its frame at (20, 20) 300 x 200.
struct Drawn
{
    QImage page;
    // The context's counter after drawing: 0 when the chart was painted, 1 for each of the failing
    // charts in notDrawn_data().
    int notDrawn = 0;
    // Line height of the chart's base font in page pixels, the unit in which the tests express
    // margins, label rows and legend.
    double h = 0;
    // Must match the offset and extent that draw() writes into the graphic frame, because the
    // expected positions are computed from this rectangle.
    QRectF frame{20, 20, 300, 200};
};

// The package holds a single chart, reachable from the slide as rIdC. Passing another rId
// exercises a relationship that cannot be resolved.
Drawn draw(const QByteArray &chart, const char *rId = "rIdC")
{
    TestZip::PackageFile file(TestZip::package({{QStringLiteral("ppt/charts/chart1.xml"), chart}}));
    addTheme(file.ctx);
    Pptx::Part slide;
    slide.name = QStringLiteral("ppt/slides/slide1.xml");
    slide.rels.insert(QStringLiteral("rIdC"), QStringLiteral("ppt/charts/chart1.xml"));
    QDomDocument doc = Pptx::parseXml(
        "<p:graphicFrame><p:xfrm><a:off x=\"" + QByteArray::number(20 * px) + "\" y=\""
        + QByteArray::number(20 * px) + "\"/><a:ext cx=\"" + QByteArray::number(300 * px)
        + "\" cy=\"" + QByteArray::number(200 * px) + "\"/></p:xfrm></p:graphicFrame>");
    Drawn d;
    d.page = QImage(400, 300, QImage::Format_RGB32);
    d.page.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is handed back, so painting is
        // finished when the tests read pixels.
        QPainter painter(&d.page);
        Pptx::drawChart(painter, file.ctx, slide, doc.documentElement(), QString::fromLatin1(rId),
                        {});
    }
    d.notDrawn = file.ctx.notDrawn;
    d.h = QFontMetricsF(Pptx::chartFont(file.ctx)).height();
    return d;
}

// Compares channel by channel with the limit included, leaving room for rounding and antialiasing;
// alpha is ignored.
bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A macro rather than a function, so that a failing QVERIFY2 leaves the test itself and reports
// the line of the probe. The arguments are expanded more than once, so they should have no side
// effects.
#define COMPARE_COLOR(actual, expected) \
    QVERIFY2(near(actual, expected), \
             qPrintable(QStringLiteral("%1 instead of %2") \
                            .arg(QColor(actual).name(), QColor(expected).name())))

// Truncates to the pixel containing the point. The coordinates must lie inside the image.
QColor at(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x), int(y));
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Tests without such a slot run once.
class TstPptxChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void axis_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("max");

        // Without any extent in the data the axis still needs a height, otherwise values could not
        // be scaled; 1.2 is expected here.
        QTest::newRow("all zero") << 0.0 << 0.0 << true << 1.2;
        QTest::newRow("to 100") << 0.0 << 100.0 << true << 120.0;
        QTest::newRow("negative") << -20.0 << 100.0 << true << 120.0;
        QTest::newRow("only negative") << -5.0 << 0.0 << true << 0.0;
        QTest::newRow("small") << 0.0 << 0.003 << true << 0.0032;
        // A maximum may stay where it is: 8 remains 8, while 100 above is raised to 120.
        QTest::newRow("exact steps") << 0.0 << 8.0 << true << 8.0;
        QTest::newRow("overflowing sum") << 0.0 << double(INFINITY) << false << 0.0;
        // Both ends are finite, but their distance of 2e308 exceeds the largest double (about
        // 1.8e308), so the axis must be refused.
        QTest::newRow("range overflows") << -1e308 << 1e308 << false << 0.0;
        QTest::newRow("undefined") << 0.0 << double(NAN) << false << 0.0;
    }

    void axis()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(bool, ok);
        QFETCH(double, max);
        const Pptx::Axis axis = Pptx::axisOf(lo, hi);
        QCOMPARE(axis.ok, ok);
        // For a refused axis only the flag is checked; the max column of those rows is a filler.
        if (!ok)
            return;
        QCOMPARE(axis.lo, lo);
        // The tolerance is relative above 1 and absolute below. QCOMPARE's fuzzy comparison would
        // demand an exact match for the row expecting 0.
        QVERIFY2(std::abs(axis.max - max) < 1e-9 * std::max(1.0, max),
                 qPrintable(QString::number(axis.max, 'g', 17)));
        QCOMPARE(axis.range, axis.max - lo);
    }

    void cachePoints_data()
    {
        QTest::addColumn<QByteArray>("container");
        QTest::addColumn<QStringList>("expected");

        // Index 2 is left out on purpose: the result must hold an empty string there so that later
        // points keep their position.
        const QByteArray gap = "<c:pt idx=\"0\"><c:v>a</c:v></c:pt><c:pt idx=\"1\"><c:v>b</c:v>"
                               "</c:pt><c:pt idx=\"3\"><c:v>d</c:v></c:pt>";
        QTest::newRow("count past the points")
            << "<c:numRef><c:numCache><c:ptCount val=\"5\"/>" + gap + "</c:numCache></c:numRef>"
            << QStringList{"a", "b", "", "d", ""};
        // Without ptCount the highest index decides: 3 gives four entries.
        QTest::newRow("no count") << "<c:strLit>" + gap + "</c:strLit>"
                                  << QStringList{"a", "b", "", "d"};
        // The larger of count and highest index + 1 wins, here 5 over 2, and the negative index is
        // dropped.
        QTest::newRow("index past the count")
            << QByteArray("<c:numLit><c:ptCount val=\"2\"/><c:pt idx=\"4\"><c:v>e</c:v></c:pt>"
                          "<c:pt idx=\"-1\"><c:v>x</c:v></c:pt></c:numLit>")
            << QStringList{"", "", "", "", "e"};
        QTest::newRow("later point replaces")
            << QByteArray("<c:strRef><c:strCache><c:pt idx=\"0\"><c:v>a</c:v></c:pt>"
                          "<c:pt idx=\"0\"><c:v>z</c:v></c:pt></c:strCache></c:strRef>")
            << QStringList{"z"};
        // The number cache comes first in the document, so this row shows that the kind of cache
        // decides, not the order.
        QTest::newRow("string cache before number cache")
            << QByteArray("<c:numRef><c:numCache><c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache>"
                          "</c:numRef><c:strRef><c:strCache><c:pt idx=\"0\"><c:v>s</c:v></c:pt>"
                          "</c:strCache></c:strRef>")
            << QStringList{"s"};
        QTest::newRow("multi-level, first level")
            << QByteArray("<c:multiLvlStrRef><c:multiLvlStrCache><c:ptCount val=\"1\"/><c:lvl>"
                          "<c:pt idx=\"0\"><c:v>inner</c:v></c:pt></c:lvl><c:lvl><c:pt idx=\"0\">"
                          "<c:v>outer</c:v></c:pt></c:lvl></c:multiLvlStrCache></c:multiLvlStrRef>")
            << QStringList{"inner"};
        QTest::newRow("formula only")
            << QByteArray("<c:numRef><c:f>Foglio1!B2:B4</c:f></c:numRef>") << QStringList();
        // The point is skipped without growing the list; the length of 2 comes from index 1 alone.
        QTest::newRow("huge index dropped")
            << QByteArray("<c:numLit><c:pt idx=\"2147483647\"><c:v>1</c:v></c:pt><c:pt idx=\"1\">"
                          "<c:v>2</c:v></c:pt></c:numLit>")
            << QStringList{"", "2"};
    }

    void cachePoints()
    {
        QFETCH(QByteArray, container);
        QFETCH(QStringList, expected);
        const QDomDocument doc = Pptx::parseXml("<c:val>" + container + "</c:val>");
        QCOMPARE(Pptx::cachePoints(doc.documentElement()), QList<QString>(expected));
    }

    // A count taken from the file must not decide how much is allocated: the list stops at
    // maxCachePoints. Process CPU time is measured instead of elapsed time, so a busy machine does
    // not fail the test.
    void hugeCount()
    {
        const QDomDocument doc
            = Pptx::parseXml("<c:val><c:numLit><c:ptCount val=\"2147483647\"/></c:numLit></c:val>");
        const qint64 before = TestSupport::processCpuMs();
        QCOMPARE(Pptx::cachePoints(doc.documentElement()).size(), Pptx::maxCachePoints);
        QVERIFY(TestSupport::processCpuMs() - before < 2000);
    }

    void series()
    {
        Pptx::Ctx ctx;
        addTheme(ctx);
        QByteArray sers;
        // Seven series for six accents: the last one wraps round to the first accent.
        for (int i = 0; i < 7; ++i)
            sers += ser("s" + QByteArray::number(i), {"1"});
        // The shape has no fill, so the colour must come from its outline. Infinite, undefined,
        // non-numeric and empty values turn into 0 and keep their place, so the values still line
        // up with the categories.
        sers += ser("line", {"1.5", "inf", "nan", "x", "", "-2e3"}, {"45292", "7"},
                    "<c:spPr><a:noFill/><a:ln><a:solidFill><a:srgbClr val=\"123456\"/>"
                    "</a:solidFill></a:ln></c:spPr>");
        sers += "<c:ser><c:val><c:numRef><c:f>Foglio1!B2</c:f></c:numRef></c:val></c:ser>";
        // Scatter values live in other elements.
        sers += "<c:ser><c:xVal>" + points({"1"}) + "</c:xVal><c:yVal>" + points({"2"})
                + "</c:yVal></c:ser>";
        const QDomDocument doc = Pptx::parseXml("<c:barChart>" + sers + "</c:barChart>");
        const QList<Pptx::Series> list = Pptx::seriesOf(ctx, doc.documentElement());
        // Seven plain series, the line, the formula-only one and the scatter one. Series without
        // values stay in the list, which keeps the indexes used below valid.
        QCOMPARE(list.size(), 10);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(list[i].name, QStringLiteral("s%1").arg(i));
            QCOMPARE(list[i].color, accentColors[i % 6]);
        }
        QCOMPARE(list[7].color, QColor(0x12, 0x34, 0x56));
        QCOMPARE(list[7].values, (QList<double>{1.5, 0, 0, 0, 0, -2000}));
        // A date stays the day count it is stored as.
        QCOMPARE(list[7].categories, (QList<QString>{"45292", "7"}));
        QVERIFY(list[8].values.isEmpty());
        QVERIFY(list[8].name.isEmpty());
        QVERIFY(list[9].values.isEmpty());
        // Without a theme colour the last fallback.
        Pptx::Ctx bare;
        QCOMPARE(Pptx::seriesOf(bare, doc.documentElement()).first().color,
                 QColor(0x44, 0x72, 0xC4));
    }

    void notDrawn_data()
    {
        QTest::addColumn<QByteArray>("chart");
        QTest::addColumn<QByteArray>("rId");
        QTest::addColumn<int>("notDrawn");

        const QByteArray bars = chartPart(kind("barChart", ser("a", {"1"})));
        QTest::newRow("drawn") << bars << QByteArray("rIdC") << 0;
        QTest::newRow("unknown relationship") << bars << QByteArray("rIdX") << 1;
        QTest::newRow("no chart kind") << chartPart("<c:catAx/>") << QByteArray("rIdC") << 1;
        QTest::newRow("broken part") << QByteArray("<c:chartSpace>") << QByteArray("rIdC") << 1;
        QTest::newRow("no series") << chartPart(kind("lineChart", "<c:grouping val=\"standard\"/>"))
                                   << QByteArray("rIdC") << 1;
        // Each value is finite and would fit an axis alone; only the stacked sum of 2e308
        // overflows and makes the chart undrawable.
        QTest::newRow("stacked sum overflows")
            << chartPart(kind("barChart", "<c:grouping val=\"stacked\"/>" + ser("a", {"1e308"})
                                              + ser("b", {"1e308"})))
            << QByteArray("rIdC") << 1;
        // All three values become 0, which leaves the all-zero axis from 0 to 1.2, so the chart
        // counts as drawn.
        QTest::newRow("infinite values count as 0")
            << chartPart(kind("lineChart", ser("a", {"inf", "nan", "-inf"}))) << QByteArray("rIdC")
            << 0;
    }

    void notDrawn()
    {
        QFETCH(QByteArray, chart);
        QFETCH(QByteArray, rId);
        QFETCH(int, notDrawn);
        const Drawn d = draw(chart, rId.constData());
        QCOMPARE(d.notDrawn, notDrawn);
        // A chart reported as not drawn must leave nothing half painted. Sampling every seventh
        // pixel in both directions keeps the check quick.
        if (notDrawn) {
            for (int y = 0; y < 300; y += 7)
                for (int x = 0; x < 400; x += 7)
                    QCOMPARE(d.page.pixel(x, y), qRgb(255, 255, 255));
        }
    }

    void bars_data()
    {
        QTest::addColumn<QByteArray>("chart");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("slots");
        QTest::addColumn<int>("perSlot"); // bars side by side in a slot
        // Probes: slot, bar in the slot, value, the accent seen there (-1: white).
        QTest::addColumn<QList<QList<double>>>("probes");

        // Probes sit 4 units either side of a bar's end: at 96 the bar of 100 is seen, at 104 the
        // page. The last probe checks that a value of 0 shows no bar at 4.
        QTest::newRow("side by side")
            << chartPart(kind("barChart", "<c:barDir val=\"col\"/>" + ser("a", {"100", "55"})
                                              + ser("b", {"0", "30"})))
            << 0.0 << 120.0 << 2 << 2
            << QList<QList<double>>{{0, 0, 96, 0}, {0, 0, 104, -1}, {1, 0, 51, 0}, {1, 0, 59, -1},
                                    {1, 1, 26, 1}, {1, 1, 34, -1},  {0, 1, 4, -1}};
        // The barDir of bar is ignored for the 3-D kind: the probes assume upright bars. The bar
        // for -20 hangs from the zero line, so it is seen at -16 but not at 4.
        QTest::newRow("negative, 3-D bars stand")
            << chartPart(kind("bar3DChart", "<c:barDir val=\"bar\"/>" + ser("a", {"-20", "100"})))
            << -20.0 << 120.0 << 2 << 1
            << QList<QList<double>>{
                   {0, 0, -16, 0}, {0, 0, 4, -1}, {1, 0, 96, 0}, {1, 0, 104, -1}, {1, 0, -4, -1}};
        // The running sum goes 0, 50, 30, 70. The third bar covers 30 to 70, painting over the
        // second and the top of the first, so 26 shows the first accent and 34 already the third.
        // The axis ends at 80.
        QTest::newRow("stacked, negative mid-stack")
            << chartPart(kind("barChart", "<c:grouping val=\"stacked\"/>" + ser("a", {"50"})
                                              + ser("b", {"-20"}) + ser("c", {"40"})))
            << 0.0 << 80.0 << 1 << 1
            << QList<QList<double>>{{0, 0, 26, 0}, {0, 0, 34, 2}, {0, 0, 66, 2}, {0, 0, 74, -1}};
    }

    // Rebuilds the plot rectangle: a margin of h / 2 all round, the widest value label plus h / 2
    // on the left, and 1.4 lines for the categories below. Each probe is then turned from slot,
    // bar and value into a pixel.
    void bars()
    {
        QFETCH(QByteArray, chart);
        QFETCH(double, lo);
        QFETCH(double, max);
        QFETCH(int, slots);
        QFETCH(int, perSlot);
        QFETCH(QList<QList<double>>, probes);
        const Drawn d = draw(chart);
        QCOMPARE(d.notDrawn, 0);
        const double h = d.h;
        QFont font(QStringLiteral("DejaVu Sans"));
        // Has to equal the base font size at this scale, 152400 EMU / 9525 = 16 px, or the label
        // width and with it every x position shifts.
        font.setPixelSize(16);
        const double labelW
            = QFontMetricsF(font).horizontalAdvance(QLocale().toString(max, 'g', 6)) + h / 2;
        const double x0 = d.frame.left() + h / 2, T = d.frame.top() + h / 2;
        const double W = d.frame.width() - h, H = d.frame.height() - h - 1.4 * h;
        const double PL = x0 + labelW, PW = W - labelW, PB = T + H;
        // Bars share 70 % of a slot, with 15 % free on each side. With two bars each takes 0.35 of
        // the slot, so the second one's centre lies at 0.15 + 0.35 + 0.175 = 0.675.
        const double slot = PW / slots, b = 0.7 * slot / perSlot;
        for (const QList<double> &probe : probes) {
            const double x = PL + probe[0] * slot + 0.15 * slot + probe[1] * b + b / 2;
            // Measured up from the plot's bottom, which stands for lo, not for 0: on an axis from
            // -20 to 120 the value -16 lies 4/140 of the height above it.
            const double y = PB - (probe[2] - lo) / (max - lo) * H;
            const QColor expected = probe[3] < 0 ? QColor(Qt::white) : accentColors[int(probe[3])];
            COMPARE_COLOR(at(d.page, x, y), expected);
        }
    }

    void horizontalBars()
    {
        const Drawn d = draw(chartPart(
            kind("barChart", "<c:barDir val=\"bar\"/>" + ser("a", {"100", "20"}, {"uno", "due"}))));
        const double h = d.h;
        const double T = d.frame.top() + h / 2, H = d.frame.height() - h - 1.4 * h;
        // The first category at the top: its bar reaches far to the right.
        const double middle = d.frame.center().x();
        COMPARE_COLOR(at(d.page, middle, T + H / 4), accentColors[0]);
        COMPARE_COLOR(at(d.page, middle, T + 3 * H / 4), QColor(Qt::white));
        // The value labels under the plot: "0" sits below the plot's bottom.
        bool ink = false;
        // Starts 2 px under the plot so that bars, whose accents are darker than the limit of 128
        // as well, are not taken for text.
        for (int y = int(T + H + 2); y < int(T + H + 2 + h); ++y)
            for (int x = int(d.frame.left()); x < int(d.frame.right()); ++x)
                ink = ink || qGray(d.page.pixel(x, y)) < 128;
        QVERIFY(ink);
    }

    void linesAndAreas()
    {
        // Stacked lines: the axis reaches 30 + 30 = 60 (max 60), each line at its own values.
        const Drawn d = draw(
            chartPart(kind("lineChart", "<c:grouping val=\"stacked\"/>" + ser("a", {"30", "30"})
                                            + ser("b", {"30", "30"}))));
        const double h = d.h;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        const double labelW = QFontMetricsF(font).horizontalAdvance(QStringLiteral("60")) + h / 2;
        const double T = d.frame.top() + h / 2, H = d.frame.height() - h - 1.4 * h;
        const double PL = d.frame.left() + h / 2 + labelW;
        const double PW = d.frame.width() - h - labelW;
        const double y = T + H - 30.0 / 60 * H;
        // The second series is drawn over the first at the same height.
        COMPARE_COLOR(at(d.page, PL + PW / 2, y), accentColors[1]);

        // Same frame, same font and neither title nor legend, so T and H from the line chart apply
        // to this one too.
        const Drawn a = draw(chartPart(kind("areaChart", ser("a", {"10", "10"}))));
        QColor fill = accentColors[0];
        fill.setAlpha(170);
        // The expected result of painting the fill at alpha 170 over white: red 170 * 170 / 255 +
        // 85 = 198, green and blue 85. The probe lies 5 px above the plot's bottom, well inside
        // the area.
        const QColor blended = QColor::fromRgbF(fill.redF() * 170 / 255 + (255 - 170) / 255.0,
                                                fill.greenF() * 170 / 255 + 85 / 255.0,
                                                fill.blueF() * 170 / 255 + 85 / 255.0);
        COMPARE_COLOR(at(a.page, a.frame.center().x(), T + H - 5), blended);
    }

    // Slices run clockwise from the top. Of 1, 1, 2, -1, 0 the last two take no room, so the total
    // is 4 and the slices are the upper right quarter, the lower right quarter and the left half.
    void pies()
    {
        const QByteArray dPt = "<c:dPt><c:idx val=\"1\"/><c:spPr><a:solidFill><a:srgbClr "
                               "val=\"123456\"/></a:solidFill></c:spPr></c:dPt>";
        const QByteArray pie = ser("a", {"1", "1", "2", "-1", "0"}, {"p", "q", "r", "s", "t"});
        const Drawn d = draw(chartPart(kind("pieChart", pie)));
        const double h = d.h;
        const double x0 = d.frame.left() + h / 2, T = d.frame.top() + h / 2;
        // Pies have no axis, so the 1.4 lines for category labels are not subtracted here.
        const double W = d.frame.width() - h, H = d.frame.height() - h;
        const QPointF c(x0 + W / 2, T + H / 2);
        const double r = std::min(W, H) / 2;
        COMPARE_COLOR(at(d.page, c.x() + r / 2, c.y() - r / 2), accentColors[0]);
        COMPARE_COLOR(at(d.page, c.x() + r / 2, c.y() + r / 2), accentColors[1]);
        COMPARE_COLOR(at(d.page, c.x() - r / 2, c.y()), accentColors[2]);
        // At 315 degrees this probe also guards the negative value: counted by its size, the total
        // would be 5 and a fourth slice would begin at 288 degrees.
        COMPARE_COLOR(at(d.page, c.x() - r / 2, c.y() - r / 2), accentColors[2]);

        // A data point's colour on the slice, the legend swatch keeps the accent; a doughnut's
        // hole is white.
        const QByteArray withPoint = QByteArray(pie).replace("</c:tx>", "</c:tx>" + dPt);
        const Drawn o = draw(chartPart(kind("doughnutChart", withPoint), "<c:legend/>"));
        // The legend takes 1.5 lines from the bottom, which makes the ring smaller and moves its
        // centre up.
        const double oH = o.frame.height() - h - 1.5 * h;
        const QPointF oc(x0 + W / 2, T + oH / 2);
        const double oR = std::min(W, oH) / 2;
        COMPARE_COLOR(at(o.page, oc.x(), oc.y()), QColor(Qt::white));
        // About 0.76 of the radius from the centre, outside the hole, and in the lower right
        // quarter that belongs to data point 1.
        COMPARE_COLOR(at(o.page, oc.x() + oR * 0.7, oc.y() + oR * 0.3), QColor(0x12, 0x34, 0x56));
        bool swatch = false;
        const double ly = T + oH + 0.5 * h;
        // Scans a single row through the legend line. The tolerance of 2 accepts only a nearly
        // exact accent; if the swatch followed the data point's colour, none would be found.
        for (int x = int(o.frame.left()); x < int(o.frame.right()); ++x)
            swatch = swatch || near(at(o.page, x, ly + 0.5 * h), accentColors[1], 2);
        QVERIFY(swatch);
    }

    void titles_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<int>("series");
        QTest::addColumn<bool>("title");

        // A title element without text: with one series its name is shown instead, with two there
        // is no single name to use.
        const QByteArray empty = "<c:title><c:overlay val=\"0\"/></c:title>";
        QTest::newRow("series name") << empty << 1 << true;
        QTest::newRow("two series") << empty << 2 << false;
        QTest::newRow("deleted") << empty + "<c:autoTitleDeleted val=\"1\"/>" << 1 << false;
        QTest::newRow("no title") << QByteArray() << 1 << false;
        // The text is split over two runs, and it is drawn despite the two series because it does
        // not depend on their names.
        QTest::newRow("rich text")
            << QByteArray("<c:title><c:tx><c:rich><a:p><a:r><a:t>Of</a:t></a:r><a:r><a:t>ferte"
                          "</a:t></a:r></a:p></c:rich></c:tx></c:title>")
            << 2 << true;
    }

    void titles()
    {
        QFETCH(QByteArray, children);
        QFETCH(int, series);
        QFETCH(bool, title);
        // A value of 0 keeps bars out of the band searched for ink, and the wide letters put dark
        // pixels near the centre.
        QByteArray sers = ser("MMMM", {"0"});
        if (series == 2)
            sers += ser("b", {"0"});
        const Drawn d = draw(chartPart(kind("barChart", sers), children));
        const double h = d.h;
        // The title band: 1.4 lines of the title font above the plot.
        QFont titleFont(QStringLiteral("DejaVu Sans"));
        titleFont.setPixelSize(21);
        const double band = 1.4 * QFontMetricsF(titleFont).height();
        const double T = d.frame.top() + h / 2;
        bool ink = false;
        // Leaves out 100 px on each side, so value labels at the left edge cannot pass for a
        // title.
        for (int y = int(T); y < int(T + band); ++y)
            for (int x = int(d.frame.left() + 100); x < int(d.frame.right() - 100); ++x)
                ink = ink || qGray(d.page.pixel(x, y)) < 128;
        QCOMPARE(ink, title);
    }

    void legendRoom()
    {
        // A legend without entries (a pie without categories) still takes 1.5 lines.
        const Drawn d = draw(chartPart(kind("pieChart", ser("a", {"1"})), "<c:legend/>"));
        const double h = d.h;
        const double x0 = d.frame.left() + h / 2, T = d.frame.top() + h / 2;
        const double W = d.frame.width() - h, H = d.frame.height() - h - 1.5 * h;
        const double r = std::min(W, H) / 2;
        // One value fills the whole circle. Without the reserved room the pie's lower edge would
        // sit 1.5 lines further down and the second probe, 3 px outside the expected edge, would
        // hit the slice.
        COMPARE_COLOR(at(d.page, x0 + W / 2, T + H / 2 + r - 3), accentColors[0]);
        COMPARE_COLOR(at(d.page, x0 + W / 2, T + H / 2 + r + 3), QColor(Qt::white));
    }

    void baseFont()
    {
        Pptx::Ctx ctx;
        // A slide 12192000 EMU wide on 1920 px: the base size of 152400 EMU (12 pt) comes to 24
        // px. No theme font is set, so the family falls back to Helvetica.
        ctx.scale = 1920.0 / 12192000;
        QCOMPARE(Pptx::chartFont(ctx).pixelSize(), 24);
        QCOMPARE(Pptx::chartFont(ctx).family(), QStringLiteral("Helvetica"));
        // The computed size would be far below one pixel, which is no usable font size; 8 px is
        // the lower limit.
        ctx.scale = 1e-9;
        QCOMPARE(Pptx::chartFont(ctx).pixelSize(), 8);
    }
};

// Fonts need a running GUI application, which this macro creates. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstPptxChart)
#include "tst_pptxchart.moc"
