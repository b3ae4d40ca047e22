#include "app/mediabackend.h"
#include "app/medialog.h"
#include "media/linkedreader.h"

#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QGuiApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QVideoSink>
#include <QtTest>

#include <cstdio>

using namespace TestSupport;

namespace {

// The test program started again with this variable naming a video plays it as the program
// does, through its own reader of linked files, and prints how many frames came.
const char *const kPlayVariable = "BREVANO_TEST_PLAY_VIDEO";

int playVideo(int argc, char **argv)
{
    chooseMediaBackend();
    quietMediaProbing();
    QGuiApplication app(argc, argv);
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    int frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &app, [&frames] { ++frames; });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &app,
                     [&app](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             app.quit();
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &app, [&app] { app.quit(); });
    LinkedMedia::setSource(&player, qEnvironmentVariable(kPlayVariable));
    player.play();
    app.exec();
    LinkedMedia::release(&player);
    std::printf("frames %d\n", frames);
    return 0;
}

// A video whose pictures have bytes overwritten in the middle of their data.
QByteArray damaged(QByteArray video)
{
    for (qsizetype at = video.size() / 4; at < video.size() * 3 / 4; at += 997) {
        for (int i = 0; i < 64 && at + i < video.size(); ++i)
            video[at + i] = char(i * 37);
    }
    return video;
}

} // namespace

// What the operator's terminal shows of the media back end while a video plays.
class TestMediaLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hardwareProbingIsRecognised_data();
    void hardwareProbingIsRecognised();
    void playingVideoLeavesOnlyDecodingErrors_data();
    void playingVideoLeavesOnlyDecodingErrors();
};

void TestMediaLog::hardwareProbingIsRecognised_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("probing");
    const auto row = [](const char *tag, const char *line, bool probing) {
        QTest::newRow(tag) << QString::fromUtf8(line) << probing;
    };
    row("plug-in's search", "Checking HW acceleration for decoder h264", true);
    row("one kind tried", "    Checking HW context: vaapi", true);
    row("kind refused", "    Could not create hw context: -1 Operation not permitted", true);
    row("none found", "    No HW accelerators found, using SW decoding.", true);
    row("codec list", ">>>> listing codecs", true);
    row("CUDA library", "[AVHWDeviceContext @ 0x55d0] Cannot load libcuda.so.1", true);
    row("VDPAU", "[AVHWDeviceContext @ 0x55d0] VDPAU device creation on X11 display :0 failed.",
        true);
    row("VDPAU driver", "Failed to open VDPAU backend libvdpau_nvidia.so: cannot open shared "
                        "object file: No such file or directory", true);
    row("decoder set-up", "[h264 @ 0x55d0] Failed setup for format vaapi: hwaccel "
                          "initialisation returned error.", true);
    row("real error", "[h264 @ 0x55d0] Invalid NAL unit size (1120 > 414).", false);
    row("partial file", "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d0] stream 1, offset 0x2c: partial file",
        false);
    row("program's own", "Avviso: font Montserrat o Inter non caricato", false);
}

void TestMediaLog::hardwareProbingIsRecognised()
{
    QFETCH(QString, line);
    QFETCH(bool, probing);
    QCOMPARE(isHardwareProbing(line), probing);
}

void TestMediaLog::playingVideoLeavesOnlyDecodingErrors_data()
{
    QTest::addColumn<bool>("intact");
    QTest::newRow("intact video with sound") << true;
    QTest::newRow("damaged video") << false;
}

void TestMediaLog::playingVideoLeavesOnlyDecodingErrors()
{
    QFETCH(bool, intact);
    ScratchDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    const QByteArray video = motionJpegAvi(QSize(320, 180), 50, QColor(), true);
    QVERIFY(writeAll(path, intact ? video : damaged(video)));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlayVariable), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const int frames = out.section(QStringLiteral("frames "), 1).trimmed().toInt();
    QVERIFY2(frames > 10, qPrintable(out + errors));
    for (const QString &line : lines)
        QVERIFY2(!isHardwareProbing(line), qPrintable(line));
    if (intact) {
        for (const char *corrupt :
             {"partial file", "Packet corrupt", "Invalid NAL unit size", "missing picture"})
            QVERIFY2(!errors.contains(QLatin1String(corrupt)), qPrintable(errors));
    } else {
        // The decoder's own complaints still reach the log.
        QVERIFY2(errors.contains(QLatin1String("[mjpeg @")), qPrintable(errors));
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kPlayVariable))
        return playVideo(argc, argv);
    QGuiApplication app(argc, argv);
    TestMediaLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_medialog.moc"
