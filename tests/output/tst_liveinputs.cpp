/*
 * Tests how chosen input ids become a numbered list of live inputs, and how their frames reach the
 * views. Ids go into a SettingsController, LiveInputs reads them from there and reloads when the
 * ids or the devices change, and sinks attached to a number receive that input's frames. Fake
 * devices and generated test pictures stand in for hardware. The choice of format and the frame
 * rate cap are checked apart from this, as static functions on plain values. In the tests that
 * build inputs, the settings object comes first, because LiveInputs is given a pointer to it and
 * has to be destroyed before it.
 */
#include "common/fakecameradevices.h"
#include "common/settingsstore.h"
#include "output/liveinputs.h"
#include "output/settingscontroller.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QVideoSink>
#include <QtTest>

#include <memory>

using TestSupport::FakeCameraDevices;

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

// The index counts from 0 while input numbers count from 1, so input 2 is index 1. A missing key
// also reads as an empty string, so a test that expects an empty value cannot tell the two apart.
QString field(const QVariantList &inputs, int index, const char *key)
{
    return inputs.at(index).toMap().value(QLatin1String(key)).toString();
}

// Builds ids of generated inputs from their endings: {"1", "X"} gives "quorvella:prova1" and
// "quorvella:provaX".
QStringList testIds(std::initializer_list<const char *> rests)
{
    QStringList ids;
    for (const char *rest : rests)
        ids.append(QStringLiteral("quorvella:prova") + QLatin1String(rest));
    return ids;
}

// A view's sink that keeps every frame it is handed, with the time it came.
struct RecordingSink
{
    // The clock starts with the sink, so times can be compared within one RecordingSink but not
    // between two. The handler does not filter, so an invalid frame that blanks the view is
    // recorded as well.
    RecordingSink()
    {
        clock.start();
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [this](const QVideoFrame &frame) {
                             frames.append(frame);
                             at.append(clock.nsecsElapsed());
                         });
    }
    QVideoSink sink;
    QElapsedTimer clock;
    QList<QVideoFrame> frames;
    QList<qint64> at;
};

QColor pixel(const QVideoFrame &frame, int x, int y)
{
    return frame.toImage().pixelColor(x, y);
}

} // namespace

class TestLiveInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void chosenCamerasBecomeInputs();
    void atMostFourInputs();
    void settingsChangeReloads();
    void otherModes();
    void formatChoice_data();
    void formatChoice();
    void frameRateCap_data();
    void frameRateCap();
    void testPattern();
    void twoViewsOfATestInput();
    void attachAndDetach();
    void vanishedNumberBlanksItsViews();
};

void TestLiveInputs::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

// Qt Test calls this before each test function and each data row, so the ids one test chooses do
// not become the starting point of the next.
void TestLiveInputs::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
}

void TestLiveInputs::chosenCamerasBecomeInputs()
{
    SettingsController settings(libraryRoot);
    auto *devices = new FakeCameraDevices;
    settings.setCameraDevices(devices);
    devices->setDevices({{QByteArray("usb-1"), QStringLiteral("Cam Link 4K"), false},
                         {QByteArray("/dev/video0"), QStringLiteral("Integrata"), true}});
    // The order of the ids decides the numbers, not the order of the devices: /dev/video0 is the
    // second device but becomes input 1.
    settings.setActiveInputs({QStringLiteral("/dev/video0"), QStringLiteral("usb-scollegata")});

    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    const QVariantList list = inputs.inputs();
    QCOMPARE(list.size(), 2);
    const QVariantMap first = list.at(0).toMap();
    QCOMPARE(first.value(QStringLiteral("numero")), QVariant(1));
    QCOMPARE(first.value(QStringLiteral("id")), QVariant(QStringLiteral("/dev/video0")));
    QCOMPARE(first.value(QStringLiteral("nome")), QVariant(QStringLiteral("Integrata")));
    // The camera is opened but has sent no frame, hence "avvio" and no signal.
    QCOMPARE(first.value(QStringLiteral("stato")), QVariant(QStringLiteral("avvio")));
    QCOMPARE(first.value(QStringLiteral("segnale")), QVariant(false));
    // value() gives an invalid QVariant for a missing key, so the presence of these two is checked
    // with contains().
    QVERIFY(first.contains(QStringLiteral("formato")));
    QVERIFY(first.contains(QStringLiteral("errore")));
    // A chosen camera that is not connected keeps its number, without a name.
    const QVariantMap second = list.at(1).toMap();
    QCOMPARE(second.value(QStringLiteral("numero")), QVariant(2));
    QCOMPARE(second.value(QStringLiteral("stato")), QVariant(QStringLiteral("assente")));
    QCOMPARE(second.value(QStringLiteral("nome")), QVariant(QString()));
    QCOMPARE(inputs.permission(), QString());
    QCOMPARE(inputs.property("inputs").toList(), list);
}

void TestLiveInputs::atMostFourInputs()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    // Six ids for four places: a to d become inputs 1 to 4, e and f are left out.
    settings.setActiveInputs({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")});
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    const QVariantList list = inputs.inputs();
    QCOMPARE(list.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(list.at(i).toMap().value(QStringLiteral("numero")), QVariant(i + 1));
        QCOMPARE(field(list, i, "id"), QString(QChar(u'a' + i)));
    }
}

void TestLiveInputs::settingsChangeReloads()
{
    SettingsController settings(libraryRoot);
    // The pointer is kept so the test can change the device list later, as if a camera were
    // plugged in.
    auto *devices = new FakeCameraDevices;
    settings.setCameraDevices(devices);
    settings.setActiveInputs({QStringLiteral("cam-a"), QStringLiteral("cam-b")});

    // The constructor has loaded the list before it returns.
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    // The spy starts after the constructor's own load, so the counts 1, 2 and 3 below stand for
    // one signal per later change. They are read without running the event loop, so the reload has
    // to happen inside the call that causes it.
    QSignalSpy changed(&inputs, &LiveInputs::changed);
    QCOMPARE(field(inputs.inputs(), 0, "stato"), QStringLiteral("assente"));

    // The camera is plugged in: the system's notice reloads and opens it.
    devices->setDevices({{QByteArray("cam-a"), QStringLiteral("Camera A"), false}});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(field(inputs.inputs(), 0, "nome"), QStringLiteral("Camera A"));
    QCOMPARE(field(inputs.inputs(), 0, "stato"), QStringLiteral("avvio"));

    // A new order only renumbers; the open camera keeps its state and name.
    settings.setActiveInputs({QStringLiteral("cam-b"), QStringLiteral("cam-a")});
    QCOMPARE(changed.size(), 2);
    const QVariantList list = inputs.inputs();
    QCOMPARE(field(list, 0, "id"), QStringLiteral("cam-b"));
    QCOMPARE(field(list, 1, "id"), QStringLiteral("cam-a"));
    QCOMPARE(list.at(1).toMap().value(QStringLiteral("numero")), QVariant(2));
    QCOMPARE(field(list, 1, "nome"), QStringLiteral("Camera A"));

    settings.setActiveInputs({});
    QCOMPARE(changed.size(), 3);
    QCOMPARE(inputs.inputs(), QVariantList());
}

void TestLiveInputs::otherModes()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    settings.setActiveInputs({QStringLiteral("cam-a")});

    // The settings hold cam-a, yet this mode lists nothing and the next one lists its two
    // generated inputs.
    LiveInputs none(&settings, LiveInputs::NoInputs, nullptr);
    QCOMPARE(none.inputs(), QVariantList());
    LiveInputs test(&settings, LiveInputs::TestInputs, nullptr);
    const QVariantList list = test.inputs();
    QCOMPARE(list.size(), 2);
    QCOMPARE(field(list, 1, "id"), QStringLiteral("quorvella:prova2"));
    QCOMPARE(field(list, 1, "nome"), QStringLiteral("Ingresso di prova 2"));
    QCOMPARE(field(list, 1, "formato"), QStringLiteral("640×360 · 15 fps"));
    QCOMPARE(field(list, 1, "stato"), QStringLiteral("ok"));

    // Neither follows the settings.
    QSignalSpy changed(&test, &LiveInputs::changed);
    settings.setActiveInputs({QStringLiteral("cam-b")});
    QCOMPARE(changed.size(), 0);
}

// The expected value is an index into the row's list, or -1 for an empty list. The rows fix the
// order of the criteria: size within the limit first, then the rounded rate capped at 60, then an
// encoding other than motion JPEG, then the earlier place.
void TestLiveInputs::formatChoice_data()
{
    using F = CameraFormat;
    QTest::addColumn<QList<CameraFormat>>("formats");
    QTest::addColumn<int>("chosen");
    QTest::newRow("none") << QList<F>{} << -1;
    // 3840×2160 is too large. Of the two 1920×1080 entries index 2 wins, as it is not motion JPEG,
    // and 1280×720 loses despite its 60 fps because size counts before rate.
    QTest::newRow("largest that fits, not motion JPEG") << QList<F>{{3840, 2160, 30, false},
                                                                    {1920, 1080, 30, true},
                                                                    {1920, 1080, 30, false},
                                                                    {1280, 720, 60, false}}
                                                        << 2;
    QTest::newRow("none fits: the smallest")
        << QList<F>{{2560, 1440, 30, false}, {3840, 2160, 30, false}} << 0;
    QTest::newRow("59.94 and 120 both count as 60: the earlier stays")
        << QList<F>{{1920, 1080, 59.94f, false}, {1920, 1080, 120, false}} << 0;
    QTest::newRow("higher rate wins")
        << QList<F>{{1280, 720, 25, false}, {1280, 720, 50, false}} << 1;
    // 29.97 rounds to 30, so the rates tie and the encoding decides. Compared unrounded, index 0
    // would win.
    QTest::newRow("motion JPEG, then another encoding at the same rounded rate")
        << QList<F>{{1920, 1080, 30, true}, {1920, 1080, 29.97f, false}} << 1;
    QTest::newRow("a tie keeps the earlier")
        << QList<F>{{640, 480, 30, true}, {640, 480, 30, true}} << 0;
}

void TestLiveInputs::formatChoice()
{
    QFETCH(QList<CameraFormat>, formats);
    QFETCH(int, chosen);
    QCOMPARE(LiveInputs::chooseFormat(formats), chosen);
}

// Times are in milliseconds. The capped rows fit a smallest gap of 1000 / maxFps in whole
// milliseconds, less 4: 100 - 4 = 96 for 10 fps, 66 - 4 = 62 for 15, 33 - 4 = 29 for 30 and 16 - 4
// = 12 for 60. The slack lets a frame that comes slightly early through.
void TestLiveInputs::frameRateCap_data()
{
    QTest::addColumn<qint64>("lastSentAt");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("maxFps");
    QTest::addColumn<bool>("takes");
    QTest::newRow("uncapped, 1 ms later") << qint64(100) << qint64(101) << 0 << true;
    QTest::newRow("negative cap is no cap") << qint64(100) << qint64(100) << -5 << true;
    // -1 marks that nothing was sent. Taken as a time it would leave a gap of 1 ms, far below the
    // 96 that a cap of 10 asks for.
    QTest::newRow("nothing sent yet") << qint64(-1) << qint64(0) << 10 << true;
    QTest::newRow("10: 95 ms is too soon") << qint64(0) << qint64(95) << 10 << false;
    QTest::newRow("10: 96 ms passes") << qint64(0) << qint64(96) << 10 << true;
    QTest::newRow("15: 61 ms is too soon") << qint64(0) << qint64(61) << 15 << false;
    QTest::newRow("15: 62 ms passes") << qint64(0) << qint64(62) << 15 << true;
    QTest::newRow("30: 29 ms passes, not 33") << qint64(0) << qint64(29) << 30 << true;
    QTest::newRow("30: 28 ms is too soon") << qint64(0) << qint64(28) << 30 << false;
    QTest::newRow("60: 11 ms is too soon") << qint64(0) << qint64(11) << 60 << false;
    // 1000 / 201 is 4 in whole milliseconds, and less 4 that leaves no gap at all.
    QTest::newRow("201: the same instant passes") << qint64(50) << qint64(50) << 201 << true;
}

void TestLiveInputs::frameRateCap()
{
    QFETCH(qint64, lastSentAt);
    QFETCH(qint64, now);
    QFETCH(int, maxFps);
    QFETCH(bool, takes);
    QCOMPARE(LiveInputs::takesFrame(lastSentAt, now, maxFps), takes);
}

void TestLiveInputs::testPattern()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    // The ending need not be a digit. It goes into the name, while the number comes from the place
    // in the list, so X is input 2.
    settings.setActiveInputs(testIds({"1", "X"}));
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    QCOMPARE(field(inputs.inputs(), 1, "nome"), QStringLiteral("Ingresso di prova X"));
    QVERIFY(inputs.hasSignal(1));
    QCOMPARE(inputs.name(2), QStringLiteral("Ingresso di prova X"));

    RecordingSink one;
    RecordingSink two;
    inputs.attach(1, &one.sink, 0);
    inputs.attach(2, &two.sink, 0);
    // Attaching hands over the current frame at once. The event loop has not run since the inputs
    // were built, so this is still frame 0, which the pixel checks below rely on.
    QCOMPARE(one.frames.size(), 1);
    QTRY_VERIFY(one.frames.size() >= 2);

    const QVideoFrame first = one.frames.at(0);
    QCOMPARE(first.size(), QSize(640, 360));
    QCOMPARE(first.pixelFormat(), QVideoFrameFormat::Format_RGBX8888);
    // Frame 0: bar 1 covers columns 0..91, bar 7 starts at 552; input 1 starts at hue 100.
    const auto hue = [](const QColor &c) { return c.toHsv().hsvHue(); };
    // Allows for rounding between HSV and RGB. It knows nothing of the wrap from 359 to 0, so
    // expected hues must stay clear of that edge.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    // Bars are 92 columns wide and their hues 45 apart. From 100, bar 1 has 145 and bar 2 has 190;
    // bar 6 comes to 370, which is 10, and bar 7 to 415, which is 55.
    QVERIFY(near(hue(pixel(first, 0, 5)), 145));
    QVERIFY(near(hue(pixel(first, 91, 355)), 145));
    QVERIFY(near(hue(pixel(first, 92, 5)), 190));
    QVERIFY(near(hue(pixel(first, 639, 5)), 55));
    QVERIFY(near(hue(pixel(first, 551, 5)), 10));
    QVERIFY(near(pixel(first, 0, 5).toHsv().hsvSaturation(), 150));
    QVERIFY(near(pixel(first, 0, 5).toHsv().value(), 210));
    // The next frame moves every bar 46 columns right: bar 0 reappears at the left.
    const QVideoFrame second = one.frames.at(1);
    QVERIFY(near(hue(pixel(second, 45, 5)), 100));
    QVERIFY(near(hue(pixel(second, 46, 5)), 145));
    // The number sits white in the middle of the picture; the corners stay bars.
    const QImage picture = first.toImage();
    // Where the strokes of the digit fall depends on the font, so the middle row is searched
    // across the 80 columns around the centre, 320, instead of testing one pixel.
    bool white = false;
    for (int x = 280; x < 360 && !white; ++x)
        white = picture.pixelColor(x, 180) == QColor(Qt::white);
    QVERIFY(white);
    // Input 2's bars take their own hues: bar 1 at 245 in its first frame.
    QVERIFY(near(hue(pixel(two.frames.at(0), 0, 5)), 245));
}

void TestLiveInputs::twoViewsOfATestInput()
{
    SettingsController settings(libraryRoot);
    LiveInputs inputs(&settings, LiveInputs::TestInputs, nullptr);
    RecordingSink all;
    RecordingSink capped;
    inputs.attach(1, &all.sink, 0);
    inputs.attach(1, &capped.sink, 15);
    QCOMPARE(inputs.viewers(1), 2);
    QCOMPARE(inputs.viewers(2), 0);
    // Both show the last frame at once, the same frame object.
    QCOMPARE(all.frames.size(), 1);
    QCOMPARE(capped.frames.size(), 1);
    QCOMPARE(all.frames.at(0), capped.frames.at(0));

    // Sixteen frames make one loop: an uncapped view that misses none sees sixteen different
    // frames, then the first again.
    QTRY_VERIFY(all.frames.size() >= 18);
    // Eight bars of 92 columns make 736, and at 46 columns a frame the picture repeats after 16.
    // Comparing QVideoFrame objects tells whether they are the same frame, not whether the pixels
    // match, so the two checks after the loop also show that the frames are reused rather than
    // drawn again.
    for (int i = 0; i < 16; ++i) {
        for (int j = i + 1; j < 16; ++j)
            QVERIFY2(all.frames.at(i) != all.frames.at(j), qPrintable(QString::number(j)));
    }
    QCOMPARE(all.frames.at(16), all.frames.at(0));
    QCOMPARE(all.frames.at(17), all.frames.at(1));

    // The capped view never gets two frames within 62 ms (the clock counts whole ms, so a
    // difference can read up to 1 ms short). The first frame came at attach time.
    QVERIFY(capped.frames.size() >= 8);
    // Starts at 2 to leave out the gap after the frame handed over by attach, which does not
    // follow the pace of the stream. Times are in nanoseconds, hence the division by 1e6.
    for (int i = 2; i < capped.at.size(); ++i) {
        const double gap = double(capped.at.at(i) - capped.at.at(i - 1)) / 1e6;
        QVERIFY2(gap >= 61.0, qPrintable(QString::number(gap)));
    }
}

void TestLiveInputs::attachAndDetach()
{
    SettingsController settings(libraryRoot);
    LiveInputs inputs(&settings, LiveInputs::TestInputs, nullptr);
    RecordingSink view;
    inputs.attach(1, &view.sink, 0);
    // Attaching again moves the sink: it is a viewer once.
    inputs.attach(2, &view.sink, 10);
    // The second attach replaces the first, so a view can switch inputs without calling detach.
    QCOMPARE(inputs.viewers(1), 0);
    QCOMPARE(inputs.viewers(2), 1);
    // Number 0 only detaches, and so does a number without an input.
    inputs.attach(0, &view.sink, 0);
    QCOMPARE(inputs.viewers(2), 0);
    // The count is noted rather than assumed, since both attach calls above may have delivered a
    // frame.
    const int shown = view.frames.size();
    // Input 2 goes on: a view that stays sees new frames, the detached one none.
    RecordingSink staysOn2;
    inputs.attach(2, &staysOn2.sink, 0);
    // Waiting here runs the event loop while input 2 produces frames. Without it the unchanged
    // count of the detached view would prove nothing.
    QTRY_VERIFY(staysOn2.frames.size() >= 3);
    inputs.detach(&staysOn2.sink);
    QCOMPARE(view.frames.size(), shown);
    inputs.attach(5, &view.sink, 0);
    // No input has number 5, yet the sink is registered as its viewer. It gets no frame, and the
    // number has neither signal nor name.
    QCOMPARE(inputs.viewers(5), 1);
    QCOMPARE(view.frames.size(), shown);
    QVERIFY(!inputs.hasSignal(5));
    QCOMPARE(inputs.name(5), QString());
    QVERIFY(!inputs.hasSignal(0));

    // A sink destroyed without detaching is no viewer, and delivery passes it by: input 1
    // delivers again, to a view that stays, past the one gone.
    RecordingSink staysOn1;
    inputs.attach(1, &staysOn1.sink, 0);
    // Held by pointer so that it can be destroyed while the inputs are still delivering.
    auto gone = std::make_unique<QVideoSink>();
    inputs.attach(1, gone.get(), 0);
    QCOMPARE(inputs.viewers(1), 2);
    gone.reset();
    // The count drops as soon as the sink is destroyed, before the event loop runs.
    QCOMPARE(inputs.viewers(1), 1);
    // Attaching has already delivered a frame, so the wait asks for two more on top of the count
    // so far. Those must come from the running input.
    const int before = staysOn1.frames.size();
    QTRY_VERIFY(staysOn1.frames.size() >= before + 2);
    inputs.detach(&staysOn1.sink);
    // The view is still registered under number 5, and detach finds it there although that number
    // has no input.
    inputs.detach(&view.sink);
    QCOMPARE(inputs.viewers(5), 0);
}

void TestLiveInputs::vanishedNumberBlanksItsViews()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    settings.setActiveInputs(testIds({"1", "2", "3"}));
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    RecordingSink second;
    RecordingSink third;
    inputs.attach(2, &second.sink, 0);
    inputs.attach(3, &third.sink, 0);
    QVERIFY(third.sink.videoFrame().isValid());

    settings.setActiveInputs(testIds({"1", "2"}));
    // The blank frame arrives within the call that shortens the list, so no wait is needed. Input
    // 2 keeps its id and place, and so its picture.
    QVERIFY(!third.sink.videoFrame().isValid());
    QVERIFY(second.sink.videoFrame().isValid());
    // The view stays attached to its number and shows a third input once there is one again.
    QCOMPARE(inputs.viewers(3), 1);
    // A different id takes third place. The view is bound to the number and not to the id, so it
    // receives the new input's frames without attaching again.
    settings.setActiveInputs(testIds({"1", "2", "9"}));
    QTRY_VERIFY(third.sink.videoFrame().isValid());
    QCOMPARE(inputs.name(3), QStringLiteral("Ingresso di prova 9"));
}

QTEST_MAIN(TestLiveInputs)
#include "tst_liveinputs.moc"
