// The off-screen view with small documents of its own. CTest runs it twice: offscreen with the
// software renderer, and on a virtual X display with OpenGL, so both back ends are covered.

#include "common/guiorder.h"
#include "output/offscreenview.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <array>

namespace {

// The trailing slash marks a directory. In URL resolution a last part without it would be replaced
// by the document's name.
const QUrl fixtures = QUrl::fromLocalFile(QStringLiteral(BREVANO_FIXTURES_DIR "/offscreen/"));
// Small enough to render quickly; one data row below uses the full network size as well.
const QSize smallSize(160, 90);

using Bytes = std::array<int, 4>;

// Works only for formats of four bytes per pixel, and gives red, green, blue, alpha for the view's
// RGBA8888 pictures. The position isn't checked, so it must lie inside the picture.
Bytes pixel(const QImage &picture, int x, int y)
{
    const uchar *p = picture.constScanLine(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Comparing pixels as text makes a failed check print the four values.
QString text(const Bytes &bytes)
{
    return QStringLiteral("%1,%2,%3,%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// Renderers may round a translucent colour one step either way.
bool near(const Bytes &actual, const Bytes &expected)
{
    // Alpha is compared like the colours: an expected 128 accepts 127 to 129 in each place.
    for (int i = 0; i < 4; ++i) {
        if (qAbs(actual[i] - expected[i]) > 1)
            return false;
    }
    return true;
}

// A frame still on its way has come: the view's zero-time render timer, started before, and
// whatever it started again have fired, and so has any timer of the view or of the animation
// driver due within 320 ms; what was posted has been delivered.
bool framesHadTheirTurn()
{
    return TestSupport::postedEventsDelivered() && TestSupport::roundsPassed(16, 20);
}

} // namespace

// All views share one engine. As a member it outlives the views, which are local to each test.
class TestOffscreenView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void documentThatCannotBeMadeIsNeverReady_data();
    void documentThatCannotBeMadeIsNeverReady();
    void stillDocumentGivesOneFrame();
    void changesInOnePassGiveOneFrame();
    void renderNowRendersAtOnceAndThePendingRenderStillComes();
    void picturesComeTopRowFirstOverTransparency_data();
    void picturesComeTopRowFirstOverTransparency();

private:
    QQmlEngine m_engine;
};

// Checks the back end before any view exists, so that a run on the wrong one fails here and
// doesn't pass for the other's coverage.
void TestOffscreenView::initTestCase()
{
    // The scene graph settles its back end with the first window. Under the virtual display the
    // OpenGL back end must be the one tested.
    const QQuickWindow first;
    const bool virtualDisplay = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("rhi");
    QCOMPARE(QQuickWindow::sceneGraphBackend(),
             virtualDisplay ? QString() : QStringLiteral("software"));
    QCOMPARE(QQuickWindow::graphicsApi(), QSGRendererInterface::OpenGL);
}

// The expected parts also show which document was looked for: the first row's type name has become
// a file name under the module's base.
void TestOffscreenView::documentThatCannotBeMadeIsNeverReady_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("errorHolds");

    QTest::newRow("a type the module lacks")
        << OffscreenView::moduleBase() << QStringLiteral("Nope")
        << QStringList{QStringLiteral("qrc:/qt/qml/Quorvella/Nope.qml")};
    QTest::newRow("an error in the document")
        << fixtures << QStringLiteral("Broken")
        << QStringList{QStringLiteral("Broken.qml"), QStringLiteral("NoSuchType")};
    QTest::newRow("a root that is no visual item")
        << fixtures << QStringLiteral("NotVisual")
        << QStringList{QStringLiteral("il documento non è un elemento visivo")};
}

// The constructor reports the failure itself: the error is there before any event loop has run,
// and there is no root item to use.
void TestOffscreenView::documentThatCannotBeMadeIsNeverReady()
{
    QFETCH(QUrl, base);
    QFETCH(QString, type);
    QFETCH(QStringList, errorHolds);

    OffscreenView view(&m_engine, type, {}, smallSize, nullptr, base);
    QSignalSpy frames(&view, &OffscreenView::frame);
    QVERIFY(!view.isReady());
    QVERIFY(!view.rootItem());
    for (const QString &part : errorHolds)
        QVERIFY2(view.error().contains(part), qPrintable(view.error()));

    // Both ways to render must do nothing on a view that isn't ready, without a crash and without
    // an empty picture.
    view.scheduleRender();
    view.renderNow();
    QVERIFY(framesHadTheirTurn());
    QCOMPARE(frames.size(), 0);
    QVERIFY(view.lastFrame().isNull());
}

// A picture comes only when something has changed, so a document at rest must not go on rendering.
void TestOffscreenView::stillDocumentGivesOneFrame()
{
    OffscreenView view(&m_engine, QStringLiteral("Bands"), {}, smallSize, nullptr, fixtures);
    QVERIFY2(view.isReady(), qPrintable(view.error()));
    QCOMPARE(view.error(), QString());
    QVERIFY(view.rootItem());
    QCOMPARE(view.rootItem()->size(), QSizeF(smallSize));
    QSignalSpy frames(&view, &OffscreenView::frame);
    // The constructor renders nothing by itself. That is why a spy connected after it still
    // catches the first frame.
    QVERIFY(view.lastFrame().isNull());

    QTRY_COMPARE(frames.size(), 1);
    // Reaching a count of 1 doesn't rule out a second frame on its way, so the count is checked
    // again after the wait.
    QVERIFY(framesHadTheirTurn());
    QCOMPARE(frames.size(), 1);
    const QImage picture = frames.first().first().value<QImage>();
    QCOMPARE(picture.format(), QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(picture.size(), smallSize);
    QCOMPARE(view.lastFrame(), picture);
}

// The changes are made without a return to the event loop, so they must share one pending render.
// The count goes from 1 to 2, not to 4.
void TestOffscreenView::changesInOnePassGiveOneFrame()
{
    OffscreenView view(&m_engine, QStringLiteral("Bands"), {}, smallSize, nullptr, fixtures);
    QSignalSpy frames(&view, &OffscreenView::frame);
    QTRY_COMPARE(frames.size(), 1);

    QQuickItem *root = view.rootItem();
    root->setProperty("upper", QColor(Qt::green));
    root->setProperty("lower", QColor(Qt::yellow));
    root->setProperty("bandHeight", 20.0);
    QTRY_COMPARE(frames.size(), 2);
    QVERIFY(framesHadTheirTurn());
    QCOMPARE(frames.size(), 2);
    // Both halves of the result count: the single frame must also hold the changes, not a state
    // from before them.
    QCOMPARE(text(pixel(view.lastFrame(), 0, 0)), QStringLiteral("0,255,0,255"));
    // Between the bands, now 20 pixels high, the ground shows.
    QCOMPARE(text(pixel(view.lastFrame(), 0, 45)), QStringLiteral("0,0,0,0"));
}

// renderNow must not cancel a render already scheduled. The counts run 1 for the first picture, 2
// from renderNow and 3 from the pending render.
void TestOffscreenView::renderNowRendersAtOnceAndThePendingRenderStillComes()
{
    OffscreenView view(&m_engine, QStringLiteral("Bands"), {}, smallSize, nullptr, fixtures);
    QSignalSpy frames(&view, &OffscreenView::frame);
    QTRY_COMPARE(frames.size(), 1);

    view.rootItem()->setProperty("upper", QColor(Qt::white));
    view.scheduleRender();
    view.renderNow();
    // Checked without waiting, so the frame has to be sent inside renderNow itself.
    QCOMPARE(frames.size(), 2);
    QCOMPARE(text(pixel(view.lastFrame(), 0, 0)), QStringLiteral("255,255,255,255"));
    QTRY_COMPARE(frames.size(), 3);
    QVERIFY(framesHadTheirTurn());
    QCOMPARE(frames.size(), 3);
}

// For the translucent row, red 255 at alpha 128 becomes 255 * 128 / 255 = 128, and cyan at alpha
// 64 becomes 0, 64, 64.
void TestOffscreenView::picturesComeTopRowFirstOverTransparency_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<Bytes>("topBytes");
    QTest::addColumn<Bytes>("bottomBytes");

    QTest::newRow("red over blue") << smallSize << QColor(Qt::red) << QColor(Qt::blue)
                                   << Bytes{255, 0, 0, 255} << Bytes{0, 0, 255, 255};
    // Colours come premultiplied by their alpha.
    QTest::newRow("translucent") << smallSize << QColor(255, 0, 0, 128) << QColor(0, 255, 255, 64)
                                 << Bytes{128, 0, 0, 128} << Bytes{0, 64, 64, 64};
    QTest::newRow("the network size") << QSize(1920, 1080) << QColor(Qt::red) << QColor(Qt::blue)
                                      << Bytes{255, 0, 0, 255} << Bytes{0, 0, 255, 255};
}

// Top and bottom have different colours, so a picture delivered upside down, as OpenGL's bottom-up
// rows could make it, would fail.
void TestOffscreenView::picturesComeTopRowFirstOverTransparency()
{
    QFETCH(QSize, size);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(Bytes, topBytes);
    QFETCH(Bytes, bottomBytes);

    const QVariantMap properties{{QStringLiteral("upper"), top}, {QStringLiteral("lower"), bottom}};
    OffscreenView view(&m_engine, QStringLiteral("Bands"), properties, size, nullptr, fixtures);
    QSignalSpy frames(&view, &OffscreenView::frame);
    // The very first picture already has the initial properties.
    QTRY_COMPARE(frames.size(), 1);
    const QImage picture = view.lastFrame();
    QCOMPARE(picture.size(), size);

    // The last column and row are one less than the size: 159 and 89 for the small picture.
    const int right = size.width() - 1;
    const int last = size.height() - 1;
    QVERIFY2(near(pixel(picture, 0, 0), topBytes), qPrintable(text(pixel(picture, 0, 0))));
    QVERIFY2(near(pixel(picture, 0, last), bottomBytes), qPrintable(text(pixel(picture, 0, last))));
    // The bands don't reach the right edge. The ground there is compared exactly, because full
    // transparency leaves nothing to round.
    QCOMPARE(text(pixel(picture, right, 0)), QStringLiteral("0,0,0,0"));
    QCOMPARE(text(pixel(picture, right, last)), QStringLiteral("0,0,0,0"));
}

// Unlike the network test, this one creates Quick windows in its own process and so needs a GUI
// application.
QTEST_MAIN(TestOffscreenView)
#include "tst_offscreenview.moc"
