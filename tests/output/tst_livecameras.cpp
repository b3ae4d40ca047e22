#include "common/fakecameradevices.h"
#include "common/fakecamerapermission.h"
#include "common/settingsstore.h"
#include "common/testvideo.h"
#include "output/liveinputs.h"
#include "output/settingscontroller.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QtTest>

#include <atomic>
#include <memory>

using TestSupport::FakeCamera;
using TestSupport::FakeCameraDevices;
using TestSupport::FakeCameraPermission;
using Status = CameraPermission::Status;

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

QVariantMap entry(const LiveInputs &inputs, int number)
{
    return inputs.inputs().at(number - 1).toMap();
}

QString state(const LiveInputs &inputs, int number)
{
    return entry(inputs, number).value(QStringLiteral("stato")).toString();
}

QImage picture(const QColor &colour)
{
    return TestSupport::filled(QSize(32, 18), colour);
}

QColor shown(const QVideoSink &sink)
{
    return sink.videoFrame().toImage().pixelColor(4, 4);
}

const QList<CameraFormat> camAFormats{{3840, 2160, 30, false},
                                      {1920, 1080, 30, true},
                                      {1920, 1080, 30, false},
                                      {1280, 720, 60, false}};

} // namespace

class TestLiveCameras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensCamerasAndTestInputs();
    void formatText_data();
    void formatText();
    void reorderOnlyRenumbers();
    void cameraErrorAndRecovery();
    void permissionAskedOnce();
    void permissionThatNeverComes();
    void clipThroughAFakeCamera();

private:
    // A settings store with a fake camera list, and live inputs built after it.
    LiveInputs &start(const QStringList &wanted, const QList<CameraDevice> &devices,
                      std::unique_ptr<CameraPermission> permission = nullptr);

    std::unique_ptr<SettingsController> m_settings;
    FakeCameraDevices *m_devices = nullptr;
    std::unique_ptr<LiveInputs> m_inputs;
};

void TestLiveCameras::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestLiveCameras::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
    m_settings = std::make_unique<SettingsController>(libraryRoot);
    m_devices = new FakeCameraDevices;
    m_settings->setCameraDevices(m_devices);
}

void TestLiveCameras::cleanup()
{
    m_inputs.reset();
    m_settings.reset();
}

LiveInputs &TestLiveCameras::start(const QStringList &wanted, const QList<CameraDevice> &devices,
                                   std::unique_ptr<CameraPermission> permission)
{
    m_devices->setDevices(devices);
    m_inputs = std::make_unique<LiveInputs>(m_settings.get(), LiveInputs::FromSettings, nullptr);
    m_inputs->setCameraPermission(std::move(permission));
    m_settings->setActiveInputs(wanted);
    return *m_inputs;
}

void TestLiveCameras::opensCamerasAndTestInputs()
{
    LiveInputs &inputs = start(
        {QStringLiteral("cam-a"), QStringLiteral("quorvella:prova2"), QStringLiteral("nessuna")},
        {{QByteArray("cam-a"), QStringLiteral("Cam A"), true, camAFormats}});
    QCOMPARE(entry(inputs, 1).value(QStringLiteral("formato")),
             QVariant(QStringLiteral("1920×1080 · 30 fps")));
    QCOMPARE(entry(inputs, 1).value(QStringLiteral("nome")), QVariant(QStringLiteral("Cam A")));
    QCOMPARE(state(inputs, 1), QStringLiteral("avvio"));
    FakeCamera *camera = m_devices->camera("cam-a");
    QVERIFY(camera);
    QCOMPARE(camera->format(), 2);
    QVERIFY(camera->active());
    QVERIFY(camera->sink());

    QCOMPARE(entry(inputs, 2).value(QStringLiteral("nome")),
             QVariant(QStringLiteral("Ingresso di prova 2")));
    QCOMPARE(state(inputs, 2), QStringLiteral("ok"));
    QCOMPARE(state(inputs, 3), QStringLiteral("assente"));
    QCOMPARE(entry(inputs, 3).value(QStringLiteral("nome")), QVariant(QString()));
    QCOMPARE(inputs.permission(), QString());

    // The first frame brings signal and "ok"; an invalid one counts for nothing.
    QSignalSpy signal(&inputs, &LiveInputs::signalChanged);
    QSignalSpy changed(&inputs, &LiveInputs::changed);
    camera->sink()->setVideoFrame(QVideoFrame());
    QCOMPARE(signal.size(), 0);
    camera->send(picture(Qt::red));
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));
    QVERIFY(inputs.hasSignal(1));
    QCOMPARE(signal.size(), 1);
    QCOMPARE(signal.at(0).at(0), QVariant(1));
    QCOMPARE(changed.size(), 1);
    camera->send(picture(Qt::red));
    QCOMPARE(changed.size(), 1);

    // A reload changes nothing that is open, and still says so once.
    m_settings->setActiveInputs(m_settings->activeInputs());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_devices->opened.size(), 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));

    // The device that was missing is plugged in and opens at the reload its notice brings.
    m_devices->setDevices({{QByteArray("cam-a"), QStringLiteral("Cam A"), true, camAFormats},
                           {QByteArray("nessuna"), QStringLiteral("Cam N"), false, {}}});
    QCOMPARE(state(inputs, 3), QStringLiteral("avvio"));
    QCOMPARE(entry(inputs, 3).value(QStringLiteral("nome")), QVariant(QStringLiteral("Cam N")));
    QCOMPARE(m_devices->camera("nessuna")->format(), -1);
}

void TestLiveCameras::formatText_data()
{
    QTest::addColumn<QList<CameraFormat>>("formats");
    QTest::addColumn<QString>("text");
    QTest::newRow("29.97 reads 30")
        << QList<CameraFormat>{{1280, 720, 29.97f, false}} << QStringLiteral("1280×720 · 30 fps");
    QTest::newRow("a half rounds up")
        << QList<CameraFormat>{{640, 480, 12.5f, false}} << QStringLiteral("640×480 · 13 fps");
    QTest::newRow("120 reads 60") << QList<CameraFormat>{{1920, 1080, 120, false}}
                                  << QStringLiteral("1920×1080 · 60 fps");
    QTest::newRow("none fits: the smallest")
        << QList<CameraFormat>{{3840, 2160, 30, false}, {2560, 1440, 30, false}}
        << QStringLiteral("2560×1440 · 30 fps");
    QTest::newRow("no formats: no text") << QList<CameraFormat>{} << QString();
}

void TestLiveCameras::formatText()
{
    QFETCH(QList<CameraFormat>, formats);
    QFETCH(QString, text);
    LiveInputs &inputs = start({QStringLiteral("cam")},
                               {{QByteArray("cam"), QStringLiteral("Cam"), true, formats}});
    QCOMPARE(entry(inputs, 1).value(QStringLiteral("formato")).toString(), text);
    QCOMPARE(state(inputs, 1), QStringLiteral("avvio"));
}

void TestLiveCameras::reorderOnlyRenumbers()
{
    LiveInputs &inputs
        = start({QStringLiteral("cam-a"), QStringLiteral("cam-b"), QStringLiteral("cam-c")},
                {{QByteArray("cam-a"), QStringLiteral("A"), true, camAFormats},
                 {QByteArray("cam-b"), QStringLiteral("B"), false, camAFormats},
                 {QByteArray("cam-c"), QStringLiteral("C"), false, camAFormats}});
    QPointer<FakeCamera> a = m_devices->camera("cam-a");
    QPointer<FakeCamera> b = m_devices->camera("cam-b");
    QPointer<FakeCamera> c = m_devices->camera("cam-c");
    a->send(picture(Qt::red));
    b->send(picture(Qt::green));
    c->send(picture(Qt::blue));
    QVideoSink first;
    QVideoSink third;
    inputs.attach(1, &first, 0);
    inputs.attach(3, &third, 0);
    QCOMPARE(shown(first), QColor(Qt::red));

    m_settings->setActiveInputs(
        {QStringLiteral("cam-b"), QStringLiteral("cam-a"), QStringLiteral("cam-c")});
    QCOMPARE(m_devices->opened.size(), 3);
    QVERIFY(a && b && a->active() && b->active());
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));
    QCOMPARE(entry(inputs, 1).value(QStringLiteral("nome")), QVariant(QStringLiteral("B")));
    // The view of input 1 shows the other camera from its next frame.
    a->send(picture(Qt::yellow));
    QCOMPARE(shown(first), QColor(Qt::red));
    b->send(picture(Qt::green));
    QCOMPARE(shown(first), QColor(Qt::green));

    // The third camera is closed and its views turn blank.
    m_settings->setActiveInputs({QStringLiteral("cam-b"), QStringLiteral("cam-a")});
    QVERIFY(c.isNull());
    QVERIFY(!third.videoFrame().isValid());
}

void TestLiveCameras::cameraErrorAndRecovery()
{
    LiveInputs &inputs = start({QStringLiteral("cam-a")},
                               {{QByteArray("cam-a"), QStringLiteral("A"), true, camAFormats}});
    FakeCamera *camera = m_devices->camera("cam-a");
    camera->send(picture(Qt::red));
    QSignalSpy changed(&inputs, &LiveInputs::changed);
    camera->fail(QStringLiteral("Dispositivo scollegato"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("errore"));
    QCOMPARE(entry(inputs, 1).value(QStringLiteral("errore")),
             QVariant(QStringLiteral("Dispositivo scollegato")));
    // The signal flag is the signal check's business, not the error's.
    QVERIFY(inputs.hasSignal(1));
    camera->send(picture(Qt::red));
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));
    QCOMPARE(changed.size(), 2);
}

void TestLiveCameras::permissionAskedOnce()
{
    auto owned = std::make_unique<FakeCameraPermission>(Status::Undetermined);
    FakeCameraPermission *permission = owned.get();
    LiveInputs &inputs
        = start({QStringLiteral("cam-a"), QStringLiteral("quorvella:prova1")},
                {{QByteArray("cam-a"), QStringLiteral("A"), true, camAFormats}}, std::move(owned));
    QCOMPARE(inputs.permission(), QStringLiteral("attesa"));
    QCOMPARE(permission->requests, 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("permesso"));
    QCOMPARE(state(inputs, 2), QStringLiteral("ok"));
    QVERIFY(m_devices->opened.isEmpty());

    // A second reload while the request is pending asks nothing.
    m_settings->setActiveInputs(m_settings->activeInputs());
    QCOMPARE(permission->requests, 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("permesso"));

    // The operator grants: the answer's reload opens the camera.
    QSignalSpy changed(&inputs, &LiveInputs::changed);
    permission->answer(Status::Granted);
    QCOMPARE(inputs.permission(), QString());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("avvio"));
    QCOMPARE(m_devices->opened.size(), 1);

    // Refused later: every camera input reads "permesso", also the open one, which goes on.
    permission->setStatus(Status::Denied);
    m_settings->setActiveInputs(
        {QStringLiteral("cam-a"), QStringLiteral("cam-b"), QStringLiteral("quorvella:prova1")});
    QCOMPARE(inputs.permission(), QStringLiteral("negato"));
    QCOMPARE(state(inputs, 1), QStringLiteral("permesso"));
    QCOMPARE(state(inputs, 2), QStringLiteral("permesso"));
    QCOMPARE(state(inputs, 3), QStringLiteral("ok"));
    QCOMPARE(permission->requests, 1);
    // Its next frame brings it back to "ok".
    m_devices->camera("cam-a")->send(picture(Qt::red));
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));
}

void TestLiveCameras::permissionThatNeverComes()
{
    auto owned = std::make_unique<FakeCameraPermission>(Status::Undetermined);
    FakeCameraPermission *permission = owned.get();
    LiveInputs &inputs
        = start({QStringLiteral("cam-a")},
                {{QByteArray("cam-a"), QStringLiteral("A"), true, camAFormats}}, std::move(owned));
    QCOMPARE(permission->requests, 1);

    // An answer that is no grant, from a platform that still reports "not determined": the
    // reload it runs does not ask again.
    permission->answer(Status::Undetermined);
    QCOMPARE(inputs.permission(), QStringLiteral("negato"));
    QCOMPARE(permission->requests, 1);
    QCOMPARE(state(inputs, 1), QStringLiteral("permesso"));

    // A reload for another cause asks again; a refusal stays a refusal.
    m_settings->setActiveInputs(m_settings->activeInputs());
    QCOMPARE(permission->requests, 2);
    QCOMPARE(inputs.permission(), QStringLiteral("attesa"));
    permission->answer(Status::Denied);
    QCOMPARE(inputs.permission(), QStringLiteral("negato"));
    QCOMPARE(permission->requests, 2);
    QVERIFY(m_devices->opened.isEmpty());
}

void TestLiveCameras::clipThroughAFakeCamera()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("clip.avi"));
    QFile clip(path);
    QVERIFY(clip.open(QIODevice::WriteOnly));
    clip.write(TestSupport::motionJpegAvi(QSize(160, 90), 30));
    clip.close();

    LiveInputs &inputs = start({QStringLiteral("cam-a")},
                               {{QByteArray("cam-a"), QStringLiteral("A"), true, camAFormats}});
    struct View
    {
        QVideoSink sink;
        QList<qint64> at;
        bool offThread = false;
    };
    QElapsedTimer clock;
    clock.start();
    View all;
    View capped;
    for (View *view : {&all, &capped}) {
        // Direct, so the handler runs on the thread that hands the frame over.
        connect(
            &view->sink, &QVideoSink::videoFrameChanged, this,
            [view, &clock] {
                view->offThread |= QThread::currentThread() != qApp->thread();
                view->at.append(clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    }
    inputs.attach(1, &all.sink, 0);
    inputs.attach(1, &capped.sink, 15);

    qint64 lostAt = -1;
    // The rounds of the input's signal check that ran before the loss was told.
    QTimer *signalCheck = nullptr;
    for (QTimer *timer : inputs.findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        if (timer->interval() == 500)
            signalCheck = timer;
    }
    QVERIFY(signalCheck);
    QList<qint64> roundsBeforeLoss;
    connect(signalCheck, &QTimer::timeout, this, [&] {
        if (lostAt < 0)
            roundsBeforeLoss.append(clock.nsecsElapsed());
    });
    connect(&inputs, &LiveInputs::signalChanged, this, [&](int number) {
        if (number == 1 && !inputs.hasSignal(1))
            lostAt = clock.nsecsElapsed();
    });
    // A decoder running behind skips late frames: what the back end handed over is the
    // reference for what the views get, not the clip's own count.
    FakeCamera *camera = m_devices->camera("cam-a");
    std::atomic<int> handedOver{0};
    connect(
        camera->sink(), &QVideoSink::videoFrameChanged, this,
        [&handedOver](const QVideoFrame &frame) {
            if (frame.isValid())
                ++handedOver;
        },
        Qt::DirectConnection);
    QMediaPlayer *player = camera->play(path);
    QTRY_VERIFY_WITH_TIMEOUT(!all.at.isEmpty() || player->error() != QMediaPlayer::NoError, 10000);
    if (all.at.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no decoder reads the clip: ") + player->errorString()));

    QTRY_VERIFY(player->mediaStatus() == QMediaPlayer::EndOfMedia);
    QTRY_VERIFY(lostAt >= 0);
    const double lostAfter = double(lostAt - all.at.last()) / 1e6;
    // Checks that ran well past a second after the last frame and still saw a signal.
    const qsizetype missed = std::count_if(
        roundsBeforeLoss.cbegin(), roundsBeforeLoss.cend(),
        [&](qint64 at) { return at > all.at.last() && double(at - all.at.last()) / 1e6 >= 1100.0; });

    QVERIFY(!all.offThread && !capped.offThread);
    // Every frame handed over reaches the uncapped view. A few are enough to show the stream
    // flowed: the capped view takes more than the first, at the cap's pace, and leaves some out.
    QCOMPARE(all.at.size(), handedOver.load());
    QVERIFY2(all.at.size() >= 3, qPrintable(QString::number(all.at.size())));
    QVERIFY2(capped.at.size() >= 2, qPrintable(QString::number(capped.at.size())));
    QVERIFY(capped.at.size() < all.at.size());
    for (int i = 1; i < capped.at.size(); ++i) {
        const double gap = double(capped.at.at(i) - capped.at.at(i - 1)) / 1e6;
        QVERIFY2(gap >= 61.0, qPrintable(QString::number(gap)));
    }
    // Noticed a second after the last frame, at the first check past it however late the checks
    // run. The state stays, and the views keep their last picture.
    QVERIFY2(lostAfter >= 999.0 && missed == 0,
             qPrintable(QStringLiteral("lost %1 ms after the last frame, %2 checks past a second "
                                       "before")
                            .arg(lostAfter)
                            .arg(missed)));
    QVERIFY(!inputs.hasSignal(1));
    QCOMPARE(state(inputs, 1), QStringLiteral("ok"));
    QVERIFY(all.sink.videoFrame().isValid());
    QVERIFY(capped.sink.videoFrame().isValid());
}

QTEST_MAIN(TestLiveCameras)
#include "tst_livecameras.moc"
