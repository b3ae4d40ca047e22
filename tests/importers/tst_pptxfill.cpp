/*
 * Feeds small DrawingML fragments and one in-memory package to the Pptx colour, fill and picture
 * functions and checks the results. Fragments are wrapped in a parent element by holder(), and the
 * function under test searches that parent's children for the choice it takes. Theme colours come
 * from themedContext(), which holds just three entries, so a row can also name a colour the theme
 * lacks. Output variables start with values the tests can recognise, which lets a check tell a
 * result that was written from one left alone. The last tests paint onto a QImage and read pixels
 * back once the painter has ended.
 */
#include "common/pptxpackage.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace TestSupport;

namespace {

// The element whose children hold the choice, from its inner XML.
QDomElement holder(QDomDocument &doc, const QByteArray &children)
{
    // The wrapper is a:solidFill even when the children are fills, because the functions are
    // handed the parent and look at what is inside it. The tree is stored in the caller's
    // document, so it lives as long as the caller works with the returned element.
    doc = Pptx::parseXml("<a:solidFill>" + children + "</a:solidFill>");
    return doc.documentElement();
}

// Only dk1, lt1 and accent1 exist here. Rows rely on the gaps: accent6 is absent on purpose, and
// bg1 has to reach lt1 through the context's default map.
Pptx::Ctx themedContext()
{
    Pptx::Ctx ctx;
    ctx.theme.colors.insert(QStringLiteral("dk1"), QColor(0x10, 0x20, 0x30));
    ctx.theme.colors.insert(QStringLiteral("lt1"), QColor(0xFA, 0xF0, 0xE0));
    ctx.theme.colors.insert(QStringLiteral("accent1"), QColor(0x4F, 0x81, 0xBD));
    return ctx;
}

// Allows one step of 255 per channel, because expected values built from floats may round the
// other way: 0.5 can land on 127 or 128. Validity is not compared, so colorChoice checks the
// returned flag first.
bool near(const QColor &a, const QColor &b)
{
    const QColor x = a.toRgb(), y = b.toRgb();
    return std::abs(x.red() - y.red()) <= 1 && std::abs(x.green() - y.green()) <= 1
           && std::abs(x.blue() - y.blue()) <= 1 && std::abs(x.alpha() - y.alpha()) <= 1;
}

QString describe(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("(none)");
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// 400 x 300: red outer quarters, green and blue middle quarters.
QImage quarters()
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 100, 300, Qt::red);
    p.fillRect(100, 0, 100, 300, Qt::green);
    p.fillRect(200, 0, 100, 300, Qt::blue);
    p.fillRect(300, 0, 100, 300, Qt::red);
    return image;
}

} // namespace

// QtTest pairs slots by name: a slot ending in _data fills the table, and the slot without the
// suffix runs once per row. Column names and types must match the QFETCH calls, or the test aborts
// at run time.
class TestPptxFill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorChoice_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QColor>("expected"); // invalid: no colour found

        const QColor accent1(0x4F, 0x81, 0xBD);
        // "zz12" is not hexadecimal, so the search has to go on to the next colour element instead
        // of stopping at the bad one.
        QTest::newRow("bad srgbClr, then schemeClr")
            << QByteArray("<a:srgbClr val=\"zz12\"/><a:schemeClr val=\"accent1\"/>") << accent1;
        // A missing scheme name still counts as a colour found. Black with tint 50000 keeps half
        // the colour and adds half white: 0 * 0.5 + 0.5 = 0.5 per channel.
        QTest::newRow("scheme name missing from theme is black, transformed")
            << QByteArray("<a:schemeClr val=\"accent6\"><a:tint val=\"50000\"/></a:schemeClr>")
            << QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        QTest::newRow("bg1 through the map")
            << QByteArray("<a:schemeClr val=\"bg1\"/>") << QColor(0xFA, 0xF0, 0xE0);
        QTest::newRow("phClr is dk1")
            << QByteArray("<a:schemeClr val=\"phClr\"/>") << QColor(0x10, 0x20, 0x30);
        QTest::newRow("sysClr lastClr")
            << QByteArray("<a:sysClr val=\"window\" lastClr=\"FFFFFF\"/>") << QColor(Qt::white);
        // The val name "window" is not looked up; without lastClr the result is black, not white.
        QTest::newRow("sysClr without lastClr")
            << QByteArray("<a:sysClr val=\"window\"/>") << QColor(Qt::black);
        QTest::newRow("lumMod 75000 on white")
            << QByteArray("<a:srgbClr val=\"FFFFFF\"><a:lumMod val=\"75000\"/></a:srgbClr>")
            << QColor::fromHslF(0, 0, 0.75f);
        // A missing val is read as 0, so the luminance is multiplied by zero.
        QTest::newRow("lumMod without val")
            << QByteArray("<a:srgbClr val=\"FFFFFF\"><a:lumMod/></a:srgbClr>") << QColor(Qt::black);
        const float grey = 128 / 255.0f;
        // This row and the next use the same two transforms in opposite order, so applying them in
        // a fixed order fails one of them. Here 0.502 * 0.5 + 0.5 = 0.751, about 191 of 255; in
        // the next, (0.502 + 0.5) * 0.5 = 0.501, about 128.
        QTest::newRow("lumMod then lumOff, in document order")
            << QByteArray("<a:srgbClr val=\"808080\"><a:lumMod val=\"50000\"/>"
                          "<a:lumOff val=\"50000\"/></a:srgbClr>")
            << QColor::fromHslF(0, 0, grey * 0.5f + 0.5f);
        QTest::newRow("lumOff then lumMod")
            << QByteArray("<a:srgbClr val=\"808080\"><a:lumOff val=\"50000\"/>"
                          "<a:lumMod val=\"50000\"/></a:srgbClr>")
            << QColor::fromHslF(0, 0, (grey + 0.5f) * 0.5f);
        // Pure red has HSL luminance 0.5. Halved to 0.25 at full saturation, the red channel
        // becomes 0.5, which is 0x80, and the others stay 0.
        QTest::newRow("lumMod keeps hue and saturation")
            << QByteArray("<a:srgbClr val=\"FF0000\"><a:lumMod val=\"50000\"/></a:srgbClr>")
            << QColor(0x80, 0, 0);
        QTest::newRow("tint 0 is white")
            << QByteArray("<a:schemeClr val=\"accent1\"><a:tint val=\"0\"/></a:schemeClr>")
            << QColor(Qt::white);
        QTest::newRow("tint 100000 leaves the colour")
            << QByteArray("<a:schemeClr val=\"accent1\"><a:tint val=\"100000\"/></a:schemeClr>")
            << accent1;
        QTest::newRow("shade 0 is black")
            << QByteArray("<a:schemeClr val=\"accent1\"><a:shade val=\"0\"/></a:schemeClr>")
            << QColor(Qt::black);
        // Shade scales the channels towards black: 255 becomes 127.5 and 128 becomes 64.
        QTest::newRow("shade 50000")
            << QByteArray("<a:srgbClr val=\"FF8000\"><a:shade val=\"50000\"/></a:srgbClr>")
            << QColor::fromRgbF(0.5f, 0.5f * 128 / 255, 0);
        // Alpha is clamped to the range 0 to 100000; this row goes past the upper end and the next
        // one below the lower end.
        QTest::newRow("alpha 150000 is opaque")
            << QByteArray("<a:srgbClr val=\"00FF00\"><a:alpha val=\"150000\"/></a:srgbClr>")
            << QColor(Qt::green);
        QTest::newRow("alpha -5 is transparent")
            << QByteArray("<a:srgbClr val=\"00FF00\"><a:alpha val=\"-5\"/></a:srgbClr>")
            << QColor(0, 255, 0, 0);
        QTest::newRow("prstClr black")
            << QByteArray("<a:prstClr val=\"black\"/>") << QColor(Qt::black);
        QTest::newRow("unknown prstClr passed over")
            << QByteArray("<a:prstClr val=\"dkGoldenrodish\"/><a:srgbClr val=\"0000FF\"/>")
            << QColor(Qt::blue);
        QTest::newRow("scrgbClr and hslClr are never taken")
            << QByteArray("<a:scrgbClr r=\"0\" g=\"0\" b=\"0\"/><a:hslClr hue=\"0\" sat=\"0\" "
                          "lum=\"0\"/>")
            << QColor();
        QTest::newRow("no colour kinds") << QByteArray("<a:ln/><a:effectLst/>") << QColor();
        // Elements are matched by local name, for the colour and its transforms alike. Shade 0
        // gives black, then alpha 50000 makes it half transparent.
        QTest::newRow("tags without prefix")
            << QByteArray("<schemeClr val=\"accent1\"><shade val=\"0\"/><alpha val=\"50000\"/>"
                          "</schemeClr>")
            << QColor::fromRgbF(0, 0, 0, 0.5f);
    }

    void colorChoice()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QColor, expected);

        QDomDocument doc;
        const QDomElement e = holder(doc, xml);
        // An unlikely colour as a marker: when no colour is found, colorIn must return false and
        // leave the output exactly as it was.
        const QColor untouched(1, 2, 3, 4);
        QColor out = untouched;
        const bool found = Pptx::colorIn(themedContext(), e, out);
        QCOMPARE(found, expected.isValid());
        const QColor want = found ? expected : untouched;
        QVERIFY2(near(out, want),
                 qPrintable(describe(out) + QLatin1String(" != ") + describe(want)));
    }

    void gradientGeometry_data()
    {
        QTest::addColumn<QByteArray>("lin");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");

        // Half the length of the 200 x 100 box projected on the 45 degree direction: (141.42 +
        // 70.71) / 2 = 106.07. Its x and y parts are 75 each, so the line runs from (25, -25) to
        // (175, 125). The ends lie outside the box so that the top left and bottom right corners
        // get exactly the first and last colour.
        const double half = (std::cos(M_PI / 4) * 200 + std::sin(M_PI / 4) * 100) / 2;
        const double step = half * std::cos(M_PI / 4);
        QTest::newRow("0 degrees")
            << QByteArray("<a:lin ang=\"0\"/>") << QPointF(0, 50) << QPointF(200, 50);
        // Angles are in 60000ths of a degree, clockwise with y pointing down: 45 * 60000 =
        // 2700000.
        QTest::newRow("45 degrees")
            << QByteArray("<a:lin ang=\"2700000\" scaled=\"0\"/>") << QPointF(100 - step, 50 - step)
            << QPointF(100 + step, 50 + step);
        QTest::newRow("180 degrees")
            << QByteArray("<a:lin ang=\"10800000\"/>") << QPointF(200, 50) << QPointF(0, 50);
        // A path gradient is painted as a linear one, in the default direction.
        QTest::newRow("no a:lin runs top to bottom")
            << QByteArray("<a:path path=\"circle\"/>") << QPointF(100, 0) << QPointF(100, 100);
    }

    void gradientGeometry()
    {
        QFETCH(QByteArray, lin);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);

        QDomDocument doc;
        const QDomElement e = holder(
            doc, "<a:gradFill><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"FF0000\"/></a:gs></a:gsLst>"
                     + lin + "</a:gradFill>");
        QBrush brush;
        QVERIFY(
            Pptx::fillOf(themedContext(), Pptx::Part(), e, QRectF(0, 0, 200, 100), brush, nullptr));
        QCOMPARE(brush.style(), Qt::LinearGradientPattern);
        // The cast is valid only because the style was checked just above. The gradient belongs to
        // the brush, so the pointer must not outlive it.
        const auto *g = static_cast<const QLinearGradient *>(brush.gradient());
        QCOMPARE(g->spread(), QGradient::PadSpread);
        // The end points come from sines and cosines, so they are compared by distance rather than
        // for equality.
        QVERIFY2(QLineF(g->start(), start).length() < 1e-6,
                 qPrintable(QStringLiteral("start %1,%2").arg(g->start().x()).arg(g->start().y())));
        QVERIFY2(QLineF(g->finalStop(), end).length() < 1e-6,
                 qPrintable(
                     QStringLiteral("end %1,%2").arg(g->finalStop().x()).arg(g->finalStop().y())));
    }

    void gradientStops()
    {
        QDomDocument doc;
        // The stops are out of order and partly faulty. Position 120000 is clamped to 1.0, a
        // missing position means 0, and the stop at 70000 is dropped because its colour kind is
        // not read. Three remain: 0.0, 0.5 and 1.0.
        const QDomElement e
            = holder(doc, "<a:gradFill><a:gsLst>"
                          "<a:gs pos=\"120000\"><a:srgbClr val=\"0000FF\"/></a:gs>"
                          "<a:gs pos=\"70000\"><a:scrgbClr r=\"0\" g=\"0\" b=\"0\"/></a:gs>"
                          "<a:gs><a:schemeClr val=\"accent1\"/></a:gs>"
                          "<a:gs pos=\"50000\"><a:srgbClr val=\"FF0000\"/></a:gs>"
                          "</a:gsLst></a:gradFill>");
        QBrush brush;
        QVERIFY(
            Pptx::fillOf(themedContext(), Pptx::Part(), e, QRectF(0, 0, 10, 10), brush, nullptr));
        const QGradientStops stops = brush.gradient()->stops();
        QCOMPARE(stops.size(), 3);
        const QList<qreal> positions{stops.at(0).first, stops.at(1).first, stops.at(2).first};
        QCOMPARE(positions, QList<qreal>({0.0, 0.5, 1.0}));
        const QList<QColor> colors{stops.at(0).second, stops.at(1).second, stops.at(2).second};
        QCOMPARE(colors,
                 QList<QColor>({QColor(0x4F, 0x81, 0xBD), QColor(Qt::red), QColor(Qt::blue)}));

        QDomDocument empty;
        // A gradient with no stop list is still taken as the fill.
        QVERIFY(Pptx::fillOf(themedContext(), Pptx::Part(), holder(empty, "<a:gradFill/>"),
                             QRectF(0, 0, 10, 10), brush, nullptr));
        QCOMPARE(brush.style(), Qt::LinearGradientPattern);
    }

    void fillChoice_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("color");

        // The first usable choice in document order wins, here and in the next row, where the two
        // kinds are swapped.
        QTest::newRow("noFill before solidFill")
            << QByteArray("<a:noFill/><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>")
            << true << int(Qt::NoBrush) << QColor();
        QTest::newRow("solidFill") << QByteArray("<a:xfrm/><a:solidFill><a:srgbClr val=\"00FF00\"/>"
                                                 "</a:solidFill><a:noFill/>")
                                   << true << int(Qt::SolidPattern) << QColor(Qt::green);
        QTest::newRow("solidFill without a colour is passed over")
            << QByteArray("<a:solidFill><a:scrgbClr r=\"0\" g=\"0\" b=\"0\"/></a:solidFill>"
                          "<a:solidFill><schemeClr val=\"accent1\"/></a:solidFill>")
            << true << int(Qt::SolidPattern) << QColor(0x4F, 0x81, 0xBD);
        QTest::newRow("pattern fill skipped")
            << QByteArray("<a:pattFill prst=\"pct5\"/><a:noFill/>") << true << int(Qt::NoBrush)
            << QColor();
        // The fill counts as taken even though the caller passes nullptr for the picture; the
        // shape then gets no brush.
        QTest::newRow("blipFill without an image slot")
            << QByteArray("<a:blipFill><a:blip r:embed=\"rId2\"/></a:blipFill>") << true
            << int(Qt::NoBrush) << QColor();
        // Dense3Pattern is the style fillChoice sets beforehand, so this row proves the brush is
        // left alone when nothing is taken.
        QTest::newRow("no fill choices")
            << QByteArray("<a:xfrm/><a:prstGeom prst=\"rect\"/><a:ln/>") << false
            << int(Qt::Dense3Pattern) << QColor();
    }

    void fillChoice()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, taken);
        QFETCH(int, style);
        QFETCH(QColor, color);

        QDomDocument doc;
        const QDomElement e = holder(doc, xml);
        QBrush brush(Qt::Dense3Pattern);
        QCOMPARE(
            Pptx::fillOf(themedContext(), Pptx::Part(), e, QRectF(0, 0, 10, 10), brush, nullptr),
            taken);
        QCOMPARE(int(brush.style()), style);
        // An invalid colour in the row means there is no colour to check. The comparison is exact,
        // unlike near().
        if (color.isValid())
            QCOMPARE(brush.color(), color);
    }

    void pictures()
    {
        QImage small(3, 2, QImage::Format_RGB32);
        small.fill(Qt::magenta);
        // The package covers one good picture with a non-ASCII name, one entry that is not an
        // image, and a relationship to an entry that does not exist. Targets are relative to the
        // slide's folder, so "../media" leads to ppt/media.
        TestZip::PackageFile p(TestZip::archive(
            {TestZip::stored(QStringLiteral("ppt/media/città.png"), png(small)),
             TestZip::stored(QStringLiteral("ppt/media/notes.png"), "not a picture"),
             TestZip::deflated(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
                               "<Relationships>"
                               "<Relationship Id=\"rId1\" Target=\"../media/città.png\"/>"
                               "<Relationship Id=\"rId2\" Target=\"../media/gone.png\"/>"
                               "<Relationship Id=\"rId3\" Target=\"../media/notes.png\"/>"
                               "</Relationships>")}));
        const Pptx::Ctx &ctx = p.ctx;
        const Pptx::Part &slide = p.pkg.part(QStringLiteral("ppt/slides/slide1.xml"));

        const QImage image = Pptx::imageOf(ctx, slide, QStringLiteral("rId1"));
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::magenta));
        // The ways to get a null image: an unknown relationship id, a missing target, bytes that
        // do not decode and, last, a context with no package behind it.
        QVERIFY(Pptx::imageOf(ctx, slide, QStringLiteral("rId9")).isNull());
        QVERIFY(Pptx::imageOf(ctx, slide, QStringLiteral("rId2")).isNull());
        QVERIFY(Pptx::imageOf(ctx, slide, QStringLiteral("rId3")).isNull());
        QVERIFY(Pptx::imageOf(Pptx::Ctx(), slide, QStringLiteral("rId1")).isNull());

        // A picture fill hands its picture to the caller and paints no brush.
        QDomDocument doc;
        const QDomElement e = holder(doc, "<a:blipFill><a:blip r:embed=\"rId1\"/>"
                                          "<a:srcRect l=\"10\"/><a:stretch/></a:blipFill>");
        // Starts red, so that NoBrush afterwards can only come from the call.
        QBrush brush(Qt::red);
        QImage picture;
        QVERIFY(Pptx::fillOf(ctx, slide, e, QRectF(0, 0, 10, 10), brush, &picture));
        QCOMPARE(brush.style(), Qt::NoBrush);
        QCOMPARE(picture.size(), QSize(3, 2));
        QDomDocument broken;
        // The picture variable still holds the 3 x 2 image from the call before. A picture that
        // cannot be decoded must reset it to null, while the fill itself still counts as taken.
        QVERIFY(Pptx::fillOf(ctx, slide,
                             holder(broken, "<a:blipFill><a:blip r:embed=\"rId3\"/>"
                                            "</a:blipFill>"),
                             QRectF(0, 0, 10, 10), brush, &picture));
        QVERIFY(picture.isNull());
    }

    void croppedDrawing_data()
    {
        QTest::addColumn<QByteArray>("srcRect");
        QTest::addColumn<QList<QColor>>("band"); // the target's colour at 1/8, 3/8, 5/8, 7/8

        const QColor r(Qt::red), g(Qt::green), b(Qt::blue);
        // Crop values are in 1/100000 of the picture's size. Cutting 25000 from both sides leaves
        // columns 100 to 300 of quarters(), green then blue, and stretching them to 400 pixels
        // gives two bands of each.
        QTest::newRow("middle half")
            << QByteArray("<a:srcRect l=\"25000\" r=\"25000\"/>") << QList<QColor>{g, g, b, b};
        QTest::newRow("no crop") << QByteArray() << QList<QColor>{r, g, b, r};
        QTest::newRow("empty crop") << QByteArray("<a:srcRect/>") << QList<QColor>{r, g, b, r};
        QTest::newRow("right half")
            << QByteArray("<a:srcRect l=\"50000\"/>") << QList<QColor>{b, b, r, r};
    }

    void croppedDrawing()
    {
        QFETCH(QByteArray, srcRect);
        QFETCH(QList<QColor>, band);

        QImage target(400, 300, QImage::Format_RGB32);
        target.fill(Qt::white);
        QDomDocument doc;
        // Without a crop the document stays empty, and its documentElement() is a null element,
        // which drawImage has to accept as "no crop".
        if (!srcRect.isEmpty())
            doc = Pptx::parseXml(srcRect);
        {
            // The inner scope ends the painter before the target's pixels are read.
            QPainter painter(&target);
            Pptx::drawImage(painter, quarters(), QRectF(0, 0, 400, 300), doc.documentElement());
            QVERIFY(painter.testRenderHint(QPainter::SmoothPixmapTransform));
        }
        for (int i = 0; i < 4; ++i) {
            // Samples sit at 50, 150, 250 and 350, the band centres, because smooth scaling blends
            // colours near the borders at multiples of 100.
            const int x = 50 + 100 * i;
            QCOMPARE(target.pixelColor(x, 150), band.at(i));
            QCOMPARE(target.pixelColor(x, 2), band.at(i));
        }
        // The edges of the target are covered: the picture is stretched over it.
        QVERIFY(target.pixelColor(1, 298) != QColor(Qt::white));
        QVERIFY(target.pixelColor(398, 1) != QColor(Qt::white));
    }

    void nullPictureDrawsNothing()
    {
        QImage target(20, 20, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        Pptx::drawImage(painter, QImage(), QRectF(0, 0, 20, 20), QDomElement());
        // Ending the painter first makes sure the pixel read below shows all the painting done.
        painter.end();
        QCOMPARE(target.pixelColor(10, 10), QColor(Qt::white));
    }
};

// Supplies main() with an application object, which the painting tests need. The moc file is
// included below because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_MAIN(TestPptxFill)
#include "tst_pptxfill.moc"
