/*
 * Checks how preset shapes are read from slide XML and painted, from the frame in "a:xfrm" down to
 * single pixels. The helpers wrap small pieces of XML: one returns an outline for point tests,
 * another paints a shape on a blank page so that colours and ink bounds can be read back. The
 * slots go from the parts to the whole: frame reading, painter turning and outlines are tried
 * alone, then drawShape is run with fills, lines, inherited placeholder frames and a picture fill.
 * Slots ending in "_data" supply the rows for the slot of the same name. Expected pixels rest on
 * the default scale, 6350 EMU to the pixel.
 */
#include "common/pptxpackage.h"
#include "common/pptxslide.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

using namespace TestSlide;

namespace {

// At this scale a point (12700 EMU) is 2 px. The EMU values in the tests are mostly chosen to land
// on whole pixels, such as 1219200 EMU on pixel 192, so edges can be compared without a blurred
// fringe.
constexpr double s = defaultScale;

// The preset name travels as its own argument, so the XML matters here for its adjust values
// alone. An empty geometry becomes a bare "a:prstGeom" without "a:avLst", which makes shapePath
// fall back to the preset's default adjustment.
QPainterPath pathOf(const char *prst, const QByteArray &prstGeom, const QRectF &rect)
{
    const Xml xml(prstGeom.isEmpty() ? QByteArray("<a:prstGeom/>") : prstGeom);
    return Pptx::shapePath(QString::fromLatin1(prst), rect, xml.root());
}

// The formula is passed whole, with its "val " prefix, so that rows can also try malformed ones.
// Adjust values count in 100000ths: "val 50000" is one half.
QByteArray adj(const char *formula)
{
    return QByteArray("<a:prstGeom><a:avLst><a:gd name=\"adj\" fmla=\"") + formula
           + "\"/></a:avLst></a:prstGeom>";
}

// The shape drawn on a blank page at the default scale.
QImage drawn(const QByteArray &sp, const Pptx::Layers &layers = {},
             const Pptx::Part &part = Pptx::Part(), Pptx::Ctx ctx = context())
{
    // ctx came in by value, so whatever drawShape records in it stays out of the caller's context.
    // A test that needs those records must call drawShape itself.
    QImage image = page();
    QPainter painter(&image);
    const Xml xml(sp);
    const QTransform before = painter.transform();
    Pptx::drawShape(painter, ctx, part, xml.root(), Pptx::Map(), layers);
    // An unbalanced save or a leftover rotation would spoil the next shape on a real slide. The Qt
    // Test macros return without a value, which this function cannot do, so the finding goes to
    // the log.
    if (painter.transform() != before)
        qWarning("drawShape left the painter turned");
    return image;
}

const QByteArray frame = xfrm(1219200, 609600, 2438400, 1219200); // (192, 96) 384 x 192
const QByteArray red = "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>";
// 38100 EMU is 3 pt, or 6 px, centred on the edge: along the frame's top at y = 96 it covers about
// rows 93 to 98.
const QByteArray blueLine = "<a:ln w=\"38100\"><a:solidFill><a:srgbClr val=\"0000FF\"/>"
                            "</a:solidFill></a:ln>";

// Rows of a column through the frame's top edge that the outline darkens.
int strokeRows(const QImage &image, int x)
{
    // The window of rows 80 to 111 holds the top edge at 96 with 16 rows to spare on both sides
    // and stays clear of the bottom edge at 288. Asking for high blue and low red leaves out white
    // paper, a red fill and a green fill, so just the blue line counts.
    int rows = 0;
    for (int y = 80; y < 112; ++y)
        rows += image.pixelColor(x, y).blue() > 128 && image.pixelColor(x, y).red() < 128 ? 1 : 0;
    return rows;
}

} // namespace

// Needed for Pptx::Map to serve as a column type in addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Pptx::Map)

class TstPptxShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Pptx::Map>("map");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("rot");
        QTest::addColumn<bool>("flipH");
        QTest::addColumn<bool>("flipV");

        QTest::newRow("top level")
            << frame << Pptx::Map() << true << QRectF(192, 96, 384, 192) << 0.0 << false << false;
        // The map holds an offset and a scale for each axis, applied before the change to pixels:
        // x is 100 + 0.5 x 1000 = 600, y is 200 + 2 x 1000 = 2200, and the size is scaled without
        // the offset to 500 by 2000.
        QTest::newRow("group") << xfrm(1000, 1000, 1000, 1000) << Pptx::Map{100, 200, 0.5, 2}
                               << true << QRectF(600 * s, 2200 * s, 500 * s, 2000 * s) << 0.0
                               << false << false;
        // Angles count in 60000ths of a degree, so 5400000 is 90. The flips accept "1" but not
        // "true", hence flipV stays false. A zero size still makes a valid frame.
        QTest::newRow("rot and flips")
            << xfrm(0, 0, 0, 0, " rot=\"5400000\" flipH=\"1\" flipV=\"true\"") << Pptx::Map()
            << true << QRectF() << 90.0 << true << false;
        // Both "a:off" and "a:ext" are required. With either one absent the result is not ok, and
        // its other members keep their defaults, because frames() compares them for these rows
        // too.
        QTest::newRow("no ext") << QByteArray("<a:xfrm><a:off x=\"5\" y=\"5\"/></a:xfrm>")
                                << Pptx::Map() << false << QRectF() << 0.0 << false << false;
        QTest::newRow("no off") << QByteArray("<a:xfrm><a:ext cx=\"5\" cy=\"5\"/></a:xfrm>")
                                << Pptx::Map() << false << QRectF() << 0.0 << false << false;
        // Numbers that do not parse, or overflow a double as "1e400" does, count as 0 and do not
        // invalidate the frame. The one good value, 12700, still comes through as 2 px of height.
        QTest::newRow("bad numbers")
            << QByteArray("<a:xfrm rot=\"x\"><a:off x=\"a\" y=\"1e400\"/><a:ext cx=\"-\" "
                          "cy=\"12700\"/></a:xfrm>")
            << Pptx::Map() << true << QRectF(0, 0, 0, 12700 * s) << 0.0 << false << false;
    }

    void frames()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Pptx::Map, map);
        QFETCH(bool, ok);
        QFETCH(QRectF, rect);
        QFETCH(double, rot);
        QFETCH(bool, flipH);
        QFETCH(bool, flipV);

        const Xml x(xml);
        const Pptx::Geo geo = Pptx::geoOf(context(), x.root(), map);
        QCOMPARE(geo.ok, ok);
        // An absolute tolerance suits this comparison because many rows expect exactly 0, where a
        // relative one would have nothing to scale by.
        QVERIFY2(std::abs(geo.rect.x() - rect.x()) < 1e-9
                     && std::abs(geo.rect.y() - rect.y()) < 1e-9
                     && std::abs(geo.rect.width() - rect.width()) < 1e-9
                     && std::abs(geo.rect.height() - rect.height()) < 1e-9,
                 qPrintable(QStringLiteral("got %1,%2 %3x%4")
                                .arg(geo.rect.x())
                                .arg(geo.rect.y())
                                .arg(geo.rect.width())
                                .arg(geo.rect.height())));
        QCOMPARE(geo.rot, rot);
        QCOMPARE(geo.flipH, flipH);
        QCOMPARE(geo.flipV, flipV);
        // A null element, which is what a lookup of an absent "a:xfrm" yields, must report a frame
        // that is not ok.
        QVERIFY(!Pptx::geoOf(context(), QDomElement(), Pptx::Map()).ok);
    }

    void turning()
    {
        // The image just gives the painter a device. Nothing is painted and only transforms and
        // opacity are read, so its pixels need no initial fill.
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        Pptx::Geo geo;
        geo.rect = QRectF(100, 100, 20, 100); // tall, centre (110, 150)
        geo.ok = true;

        geo.rot = 90;
        Pptx::enterGeo(painter, geo);
        // Clockwise: the tall frame becomes a wide one about the same centre.
        QCOMPARE(painter.transform().mapRect(geo.rect), QRectF(60, 140, 100, 20));
        // The top centre is 50 above the centre (110, 150). A clockwise quarter turn puts it 50 to
        // the right, at (160, 150); a counter-clockwise one would give (60, 150), which mapRect
        // above could not tell apart.
        QCOMPARE(painter.transform().map(QPointF(110, 100)), QPointF(160, 150));
        // enterGeo saves the painter and leaves the restore to its caller, so each call in this
        // test is paired with one.
        painter.restore();
        QVERIFY(painter.transform().isIdentity());

        // The flip applies in the frame, the rotation after it.
        geo.flipH = true;
        Pptx::enterGeo(painter, geo);
        // Relative to the centre the corner is (-10, -50). The flip makes it (10, -50) and the
        // turn then (50, 10), hence (160, 160). In the opposite order it would end at (60, 140).
        QCOMPARE(painter.transform().map(QPointF(100, 100)), QPointF(160, 160));
        painter.restore();

        geo.rot = 0;
        Pptx::enterGeo(painter, geo);
        QCOMPARE(painter.transform().map(QPointF(100, 100)), QPointF(120, 100));
        painter.restore();

        // A frame without turn still saves: the caller's restore must balance.
        geo.flipH = false;
        // The opacity acts as a marker for the save. If enterGeo skipped it for an unturned frame,
        // the restore below would not bring 0.5 back.
        painter.setOpacity(0.5);
        Pptx::enterGeo(painter, geo);
        QVERIFY(painter.transform().isIdentity());
        painter.setOpacity(1);
        painter.restore();
        QCOMPARE(painter.opacity(), 0.5);
    }

    void outlines_data()
    {
        QTest::addColumn<QByteArray>("prst");
        QTest::addColumn<QByteArray>("geom");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QList<QPointF>>("inside");
        QTest::addColumn<QList<QPointF>>("outside");

        const QRectF wide(0, 0, 200, 100);
        const QRectF chevronFrame(0, 0, 300, 100);
        // For a corner of radius r, (2, 2) is outside when r exceeds about 6.8 and (10, 10) is
        // inside when r is below about 34. The two points thus bracket the default radius without
        // fixing its exact value.
        QTest::newRow("roundRect default") << QByteArray("roundRect") << QByteArray() << wide
                                           << QList<QPointF>{{10, 10}} << QList<QPointF>{{2, 2}};
        // Half of the shorter side, 100, gives a radius of 50. The point (10, 10) is then 56.6
        // from the corner circle's centre (50, 50) and falls outside.
        QTest::newRow("roundRect 50000") << QByteArray("roundRect") << adj("val 50000") << wide
                                         << QList<QPointF>{{50, 5}} << QList<QPointF>{{10, 10}};
        // A "val" that is not a number counts as 0, which leaves square corners. Falling back to
        // the default instead would round (1, 1) away.
        QTest::newRow("roundRect val letters") << QByteArray("roundRect") << adj("val abc") << wide
                                               << QList<QPointF>{{1, 1}} << QList<QPointF>{};
        // Formulas other than "val" are passed over, and the prefix is case-sensitive. Were "Val
        // 1" accepted, the radius would be almost 0 and (2, 2) would lie inside.
        QTest::newRow("roundRect other formula")
            << QByteArray("roundRect")
            << QByteArray("<a:prstGeom><a:avLst><a:gd name=\"adj\" fmla=\"pin 0 90000 100000\"/>"
                          "<a:gd name=\"adj\" fmla=\"Val 1\"/></a:avLst></a:prstGeom>")
            << wide << QList<QPointF>{{10, 10}} << QList<QPointF>{{2, 2}};
        // The default depth is half of the shorter side, here 50. The notch runs from (0, 0) to
        // its tip at (50, 50), so (40, 50) is cut out while (5, 2) stays in. The point on the
        // right starts at x = 250.
        QTest::newRow("chevron") << QByteArray("chevron") << QByteArray() << chevronFrame
                                 << QList<QPointF>{{60, 50}, {240, 50}, {5, 2}}
                                 << QList<QPointF>{{40, 50}, {290, 10}};
        QTest::newRow("homePlate")
            << QByteArray("homePlate") << QByteArray() << chevronFrame
            << QList<QPointF>{{5, 50}, {240, 50}} << QList<QPointF>{{290, 10}};
        QTest::newRow("triangle") << QByteArray("triangle") << QByteArray() << chevronFrame
                                  << QList<QPointF>{{150, 10}, {5, 98}} << QList<QPointF>{{10, 10}};
        // The adjustment places the apex along the width: at 0 it sits over the left corner, so
        // (5, 10) is covered, which the default apex at x = 150 would leave out.
        QTest::newRow("triangle adj 0") << QByteArray("triangle") << adj("val 0") << chevronFrame
                                        << QList<QPointF>{{5, 10}} << QList<QPointF>{{290, 10}};
        QTest::newRow("rtTriangle") << QByteArray("rtTriangle") << QByteArray() << chevronFrame
                                    << QList<QPointF>{{10, 90}} << QList<QPointF>{{290, 10}};
        QTest::newRow("diamond") << QByteArray("diamond") << QByteArray() << chevronFrame
                                 << QList<QPointF>{{150, 50}} << QList<QPointF>{{5, 5}, {295, 95}};
        QTest::newRow("ellipse") << QByteArray("ellipse") << QByteArray() << chevronFrame
                                 << QList<QPointF>{{150, 50}, {5, 50}} << QList<QPointF>{{5, 5}};
        // A preset without an outline of its own gets the plain rectangle, so the extreme corners
        // are inside. The same happens to "Ellipse" below, since names must match in case.
        QTest::newRow("cloud") << QByteArray("cloud") << QByteArray() << chevronFrame
                               << QList<QPointF>{{1, 1}, {299, 99}} << QList<QPointF>{};
        QTest::newRow("case matters") << QByteArray("Ellipse") << QByteArray() << chevronFrame
                                      << QList<QPointF>{{1, 1}} << QList<QPointF>{};
    }

    void outlines()
    {
        QFETCH(QByteArray, prst);
        QFETCH(QByteArray, geom);
        QFETCH(QRectF, rect);
        QFETCH(QList<QPointF>, inside);
        QFETCH(QList<QPointF>, outside);

        const QPainterPath path = pathOf(prst.constData(), geom, rect);
        for (const QPointF &p : inside)
            QVERIFY2(path.contains(p),
                     qPrintable(QStringLiteral("(%1, %2) should be inside").arg(p.x()).arg(p.y())));
        for (const QPointF &p : outside)
            QVERIFY2(!path.contains(p),
                     qPrintable(QStringLiteral("(%1, %2) should be outside").arg(p.x()).arg(p.y())));
    }

    void corners()
    {
        const QRectF rect(0, 0, 300, 100);
        const QPolygonF chevron = pathOf("chevron", {}, rect).toFillPolygon();
        // toFillPolygon repeats the first point to close the outline, so each size here is the
        // number of corners plus one.
        QCOMPARE(chevron.size(), 7); // six corners, closed
        QVERIFY(chevron.contains(QPointF(50, 50)));
        QCOMPARE(pathOf("homePlate", {}, rect).toFillPolygon().size(), 6);
        QCOMPARE(pathOf("diamond", {}, rect).toFillPolygon().size(), 5);

        // Adjust values are not clamped: a notch deeper than the frame stays so.
        const QPolygonF deep = pathOf("chevron", adj("val 400000"), rect).toFillPolygon();
        // The depth is 4 x the shorter side, 100, so the notch tip lies at x = 400, beyond the
        // frame's right edge at 300.
        QVERIFY(deep.contains(QPointF(400, 50)));

        // Open presets are a bare move and line along the frame's diagonal, with no closing
        // element that could give them an area.
        for (const char *open : {"line", "straightConnector1"}) {
            const QPainterPath line = pathOf(open, {}, rect);
            QCOMPARE(line.elementCount(), 2);
            QCOMPARE(QPointF(line.elementAt(0)), QPointF(0, 0));
            QCOMPARE(QPointF(line.elementAt(1)), QPointF(300, 100));
        }
    }

    void fillsAndLines()
    {
        // A red rect fills its frame; no outline without "a:ln" or a line reference.
        QImage image = drawn(shape(frame + "<a:prstGeom prst=\"rect\"/>" + red));
        QVERIFY(near(image.pixelColor(200, 100), Qt::red));
        QVERIFY(near(image.pixelColor(570, 282), Qt::red));
        QVERIFY(isWhite(image, 190, 100));
        QVERIFY(isWhite(image, 580, 100));
        // Exact equality holds because the frame falls on whole pixels; an outline or a smoothed
        // edge would widen the box.
        QCOMPARE(inkBox(image), QRect(192, 96, 384, 192));

        // A connector is never filled, whatever its preset.
        image = drawn(
            shape(frame + "<a:prstGeom prst=\"rect\"/>" + red + blueLine, {}, {}, "p:cxnSp"));
        QVERIFY(isWhite(image, 384, 192));
        QVERIFY(near(image.pixelColor(384, 96), Qt::blue));
        image = drawn(shape(frame + "<a:prstGeom prst=\"bentConnector3\"/>" + red + blueLine));
        // Here the element is an ordinary shape and the preset alone marks it as a connector. The
        // three edge points show that a bent connector is drawn as the outline of its whole frame.
        QVERIFY(isWhite(image, 384, 192));
        QVERIFY(near(image.pixelColor(384, 96), Qt::blue));
        QVERIFY(near(image.pixelColor(192, 192), Qt::blue));
        QVERIFY(near(image.pixelColor(576, 192), Qt::blue));

        // The line width: 3 pt is 3 x 12700 x scale pixels; 0 is still one pixel.
        QCOMPARE(38100 * s, 6.0);
        QVERIFY(qAbs(strokeRows(image, 384) - 6) <= 1);
        image = drawn(shape(frame
                            + "<a:ln w=\"0\"><a:solidFill><a:srgbClr val=\"0000FF\"/>"
                              "</a:solidFill></a:ln>"));
        // A line one pixel wide and centred on a pixel boundary can touch the row on either side,
        // so two rows are accepted.
        QVERIFY(strokeRows(image, 384) >= 1 && strokeRows(image, 384) <= 2);

        // Style references give only their colours.
        const QByteArray lnRef = "<p:style><a:lnRef idx=\"2\"><a:srgbClr val=\"0000FF\"/></a:lnRef>"
                                 "<a:fillRef idx=\"1\"><a:srgbClr val=\"00FF00\"/></a:fillRef>"
                                 "</p:style>";
        // An explicit "a:noFill" in the line beats the style's line reference, while the fill
        // reference still applies because the shape has no fill of its own.
        image = drawn(shape(frame + "<a:ln><a:noFill/></a:ln>", lnRef));
        QCOMPARE(strokeRows(image, 384), 0);
        QVERIFY(near(image.pixelColor(384, 192), Qt::green));
        image = drawn(shape(frame, lnRef));
        QVERIFY(qAbs(strokeRows(image, 384) - 2) <= 1); // the default 1 pt
        QVERIFY(near(image.pixelColor(384, 192), Qt::green));
        // Index 0 in a line reference means no line even though a colour is given, and the shape's
        // own "a:noFill" beats the fill reference.
        image = drawn(shape(frame + "<a:noFill/>",
                            "<p:style><a:lnRef idx=\"0\"><a:srgbClr val=\"0000FF\"/></a:lnRef>"
                            "<a:fillRef idx=\"1\"><a:srgbClr val=\"00FF00\"/></a:fillRef>"
                            "</p:style>"));
        QVERIFY(inkBox(image).isEmpty());

        // Turned: a tall red frame lies wide about its centre.
        image = drawn(shape(xfrm(1219200, 609600, 1219200, 2438400, " rot=\"5400000\"") + red));
        const QRect box = inkBox(image);
        // Before the turn the frame is 192 x 384 at (192, 96), so its centre is (288, 288). The
        // turn swaps the sides and keeps that centre; one pixel of slack allows for smoothing.
        QVERIFY2(qAbs(box.width() - 384) <= 1 && qAbs(box.height() - 192) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        QVERIFY(qAbs(box.center().x() - 288) <= 1 && qAbs(box.center().y() - 288) <= 1);

        // No frame, no placeholder to take one from: nothing is drawn.
        image = drawn(shape("<a:xfrm><a:off x=\"0\" y=\"0\"/></a:xfrm>" + red));
        QVERIFY(inkBox(image).isEmpty());
    }

    void placeholderFrames()
    {
        const QByteArray title = "<p:ph type=\"title\"/>";
        // Three sources with distinct answers: the master's title is 200 px square at the origin,
        // the layout's has the usual frame, and the bare one matches but has no frame. Layers
        // holds their addresses, so they must outlive the drawing calls.
        const Pptx::Part master
            = layer(shape(xfrm(0, 0, 1270000, 1270000) + red, {}, title), {}, "p:sldMaster");
        const Pptx::Part layout = layer(shape(frame, {}, "<p:ph type=\"ctrTitle\"/>"));
        const Pptx::Part bare = layer(shape({}, {}, title));
        const QByteArray slide = shape(red, {}, title);

        // Layers are searched nearest first. A "title" matches the layout's "ctrTitle", a match
        // without a frame passes the search on to the master, a null layer is skipped, and a shape
        // without a placeholder inherits nothing.
        QCOMPARE(inkBox(drawn(slide, {&layout, &master})), QRect(192, 96, 384, 192));
        QCOMPARE(inkBox(drawn(slide, {&bare, &master})), QRect(0, 0, 200, 200));
        QVERIFY(inkBox(drawn(slide, {&bare, nullptr})).isEmpty());
        QVERIFY(inkBox(drawn(shape(red), {&layout, &master})).isEmpty());

        // The inherited frame is in page coordinates, whatever the group.
        QImage image = page();
        QPainter painter(&image);
        Pptx::Ctx ctx = context();
        const Xml xml(slide);
        // Applied to the inherited frame, this map would push the shape far off the page, so ink
        // at the usual place shows that it was left out.
        Pptx::drawShape(painter, ctx, Pptx::Part(), xml.root(), Pptx::Map{1e6, 1e6, 2, 2},
                        {&layout, &master});
        painter.end();
        QCOMPARE(inkBox(image), QRect(192, 96, 384, 192));
    }

    void pictureFill()
    {
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The temporary painter ends with this statement, so the picture is no longer being
        // painted on when it is saved below.
        QPainter(&picture).fillRect(200, 0, 200, 200, Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The relationship target is relative to the slide's folder, so "../media/p.png" leads to
        // "ppt/media/p.png". The slide's own XML is not in the archive; the shape goes straight to
        // drawn, and the part serves to resolve "rId1".
        TestZip::PackageFile p(
            TestZip::archive({TestZip::stored(QStringLiteral("ppt/media/p.png"), bytes),
                              TestZip::deflated(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
                                                "<Relationships><Relationship Id=\"rId1\" "
                                                "Target=\"../media/p.png\"/></Relationships>")}));
        // Without the default scale in this package's context, the frame would not land on the
        // pixels checked below.
        p.ctx.scale = s;
        const Pptx::Part &slide = p.pkg.part(QStringLiteral("ppt/slides/slide1.xml"));

        // Only the blue right half is left by the crop, and the corners by the ellipse.
        const QImage image
            = drawn(shape(frame
                          + "<a:prstGeom prst=\"ellipse\"/><a:blipFill><a:blip r:embed=\"rId1\"/>"
                            "<a:srcRect l=\"50000\"/></a:blipFill>"),
                    {}, slide, p.ctx);
        QVERIFY(near(image.pixelColor(384, 192), Qt::blue));
        // The crop drops the left 50% of the picture and stretches the rest over the frame.
        // Uncropped, x = 200 would show the red half.
        QVERIFY(near(image.pixelColor(200, 192), Qt::blue));
        QVERIFY(isWhite(image, 196, 100));
        QVERIFY(isWhite(image, 572, 284));
    }
};

// Supplies main() with the application object that painting needs. The .moc include has to follow,
// because a Q_OBJECT class defined in a .cpp gets its meta-object code that way.
QTEST_MAIN(TstPptxShapes)
#include "tst_pptxshapes.moc"
