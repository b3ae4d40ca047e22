#include "app/mediabackend.h"
#include "app/medialog.h"
#include "media/linkedreader.h"

#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QGuiApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QVideoSink>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// The test program started again with this variable naming a video plays it as the program
// does, through its own reader of linked files, and prints how many frames came.
const char *const kPlayVariable = "BREVANO_TEST_PLAY_VIDEO";
// Set as well: while the player loads the video, the reader's worker stays busy in each of its
// calls until the GUI thread has come to the end of its short wait and chosen.
const char *const kSlowVariable = "BREVANO_TEST_SLOW_READER";

// Set instead, naming a file: the decoder logs after reads of that file through the program's
// reader, one of them refused because the program let go of the reader.
const char *const kRefusedVariable = "BREVANO_TEST_LOG_AFTER_REFUSED_READ";

// Whether the player is loading its video; a worker of a closed reader may still look after the
// call that set it has returned.
std::atomic<bool> s_loading{false};

int playVideo(int argc, char **argv)
{
    chooseMediaBackend();
    quietMediaProbing();
    QGuiApplication app(argc, argv);
    const quint64 checksBefore = LinkedReader::shortWaitChecks();
    if (qEnvironmentVariableIsSet(kSlowVariable)) {
        // On a core all along, as a worker on a busy machine is: slow, but not asleep on a volume
        // that does not answer. A read of the back end's own thread, which the GUI thread does
        // not wait for, is let go after a while: the back end's lock may hold the GUI thread
        // behind it.
        LinkedReader::setWorkerCallHook([] {
            const quint64 from = LinkedReader::shortWaitChecks();
            QElapsedTimer held;
            held.start();
            while (s_loading && LinkedReader::shortWaitChecks() == from && held.elapsed() < 5000)
                std::this_thread::yield();
        });
    }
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
    // The back end opens the file and reads its first packets on the GUI thread, in this call.
    s_loading = true;
    LinkedMedia::setSource(&player, qEnvironmentVariable(kPlayVariable));
    s_loading = false;
    player.play();
    app.exec();
    LinkedMedia::release(&player);
    std::printf("frames %d\nshort waits %llu\n", frames,
                static_cast<unsigned long long>(LinkedReader::shortWaitChecks() - checksBefore));
    return 0;
}

// Logs an error line through FFmpeg as a demuxer would.
void logAsDecoder(const char *line)
{
    using Log = void (*)(void *, int, const char *, ...);
    static Log log = [] {
        for (const char *name : {"libavutil.so.57", "libavutil.so.58", "libavutil.so.59",
                                 "libavutil.so.56", "libavutil.so"}) {
            if (void *library = dlopen(name, RTLD_NOW | RTLD_NOLOAD))
                return reinterpret_cast<Log>(dlsym(library, "av_log"));
        }
        return Log(nullptr);
    }();
    if (log)
        log(nullptr, 16, "%s\n", line); // AV_LOG_ERROR
    else
        std::printf("no libavutil\n");
}

int logAfterRefusedRead(int argc, char **argv)
{
    chooseMediaBackend();
    quietMediaProbing();
    QGuiApplication app(argc, argv);
    LinkedReader reader(qEnvironmentVariable(kRefusedVariable), nullptr);
    char byte = 0;
    std::printf("first read %lld\n", static_cast<long long>(reader.read(&byte, 1)));
    logAsDecoder("line 1: after a read that came");
    // As a player's stop does: the reader is let go of, then the demuxer reads once more.
    reader.abort();
    std::printf("refused read %lld\n", static_cast<long long>(reader.read(&byte, 1)));
    logAsDecoder("line 2: after the refused read");
    std::thread([] { logAsDecoder("line 3: on another thread"); }).join();
    QTimer::singleShot(0, &app, [&app] {
        logAsDecoder("line 4: in the next turn of the event loop");
        app.quit();
    });
    app.exec();
    return 0;
}

// Bits of an H.264 unit, written out with the start code and the bytes that keep the payload
// from reading as one.
class H264Unit
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    void ue(quint32 value)
    {
        const quint32 coded = value + 1;
        int width = 0;
        while ((coded >> width) > 1)
            ++width;
        bits(0, width);
        bits(coded, width + 1);
    }
    void align()
    {
        while (m_filled)
            bit(0);
    }
    void byte(quint8 value) { m_bytes.append(char(value)); }
    QByteArray unit(int type)
    {
        bit(1);
        align();
        QByteArray out("\0\0\0\1", 4);
        out.append(char(0x60 | type));
        int zeros = 0;
        for (const char c : std::as_const(m_bytes)) {
            if (zeros >= 2 && quint8(c) <= 3) {
                out.append('\3');
                zeros = 0;
            }
            out.append(c);
            zeros = c == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    void bit(int value)
    {
        m_byte = quint8((m_byte << 1) | value);
        if (++m_filled == 8) {
            m_bytes.append(char(m_byte));
            m_byte = 0;
            m_filled = 0;
        }
    }

    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_filled = 0;
};

// A raw H.264 stream of pictures whose macroblocks hold their samples as they are (I_PCM), 25
// a second: a decoder with hardware set-ups of every kind reads it, and this test writes it
// without an encoder.
QByteArray pcmH264(QSize macroblocks, int frames)
{
    H264Unit sequence;
    sequence.bits(66, 8); // Baseline
    sequence.bits(0xc0, 8);
    sequence.bits(30, 8); // level 3
    sequence.ue(0);
    sequence.ue(0); // frame numbers of 4 bits
    sequence.ue(2); // picture order from the frame number
    sequence.ue(0); // no reference pictures
    sequence.bits(0, 1);
    sequence.ue(quint32(macroblocks.width() - 1));
    sequence.ue(quint32(macroblocks.height() - 1));
    sequence.bits(0b1100, 4); // frames only, direct 8x8, no cropping, no usability data
    H264Unit picture;
    picture.ue(0);
    picture.ue(0);
    picture.bits(0b00, 2); // CAVLC, no field order
    picture.ue(0);
    picture.ue(0);
    picture.ue(0);
    picture.bits(0b000, 3); // no weighted prediction
    picture.ue(0); // quantiser offsets 0 (se 0 is ue 0)
    picture.ue(0);
    picture.ue(0);
    picture.bits(0b100, 3); // deblocking control present
    const QByteArray parameters = sequence.unit(7) + picture.unit(8);

    QByteArray stream;
    for (int frame = 0; frame < frames; ++frame) {
        H264Unit slice;
        slice.ue(0);
        slice.ue(7); // I slices only
        slice.ue(0);
        slice.bits(0, 4); // every picture is an IDR picture, frame number 0
        slice.ue(quint32(frame % 2));
        slice.bits(0b00, 2); // reference marking
        slice.ue(0); // no quantiser change
        slice.ue(1); // no deblocking
        for (int block = 0; block < macroblocks.width() * macroblocks.height(); ++block) {
            slice.ue(25); // I_PCM
            slice.align();
            for (int i = 0; i < 256; ++i)
                slice.byte(quint8(32 + (frame * 4 + block * 7 + i / 16) % 192));
            for (int i = 0; i < 128; ++i)
                slice.byte(quint8(96 + (frame + block) % 64));
        }
        stream += parameters + slice.unit(5);
    }
    return stream;
}

// An X display of the test's own (libvdpau is reached only through one), on a number the server
// picks itself.
class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    // ":N", or empty when the server did not start.
    QString start()
    {
        int number[2];
        if (::pipe2(number, O_CLOEXEC) != 0)
            return {};
        const int writeEnd = number[1];
        m_server.setChildProcessModifier([writeEnd] { ::fcntl(writeEnd, F_SETFD, 0); });
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QString::number(writeEnd),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("640x480x24")});
        ::close(writeEnd);
        QByteArray answer;
        pollfd readable{number[0], POLLIN, 0};
        while (!answer.endsWith('\n') && ::poll(&readable, 1, 60000) > 0) {
            char part[16];
            const ssize_t got = ::read(number[0], part, sizeof part);
            if (got <= 0)
                break;
            answer.append(part, got);
        }
        ::close(number[0]);
        return answer.endsWith('\n') ? QStringLiteral(":") + QString::fromLatin1(answer.trimmed())
                                     : QString();
    }

private:
    QProcess m_server;
};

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

// Runs this test program once more with the given environment, where it plays its child part, and
// gives back what it wrote; the child must end of itself with status 0.
static void runThisProgram(const QProcessEnvironment &environment, QString *out, QString *errors)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(120000));
    *out = QString::fromUtf8(child.readAllStandardOutput());
    *errors = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(*out + *errors));
}

// What the operator's terminal shows of the media back end while a video plays.
class TestMediaLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hardwareProbingIsRecognised_data();
    void hardwareProbingIsRecognised();
    void playingVideoLeavesOnlyDecodingErrors_data();
    void playingVideoLeavesOnlyDecodingErrors();
    void readRefusedAfterReleaseIsNoDecoderFault();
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
    QTest::addColumn<bool>("h264");
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("slow");
    QTest::newRow("intact video with sound") << true << false << false << false;
    QTest::newRow("damaged video") << false << false << false << false;
    // An H.264 decoder tries every kind of hardware there is, VDPAU through the X display.
    QTest::newRow("intact H.264 on a display") << true << true << true << false;
    QTest::newRow("intact H.264 on a display, read slowly") << true << true << true << true;
}

void TestMediaLog::playingVideoLeavesOnlyDecodingErrors()
{
    QFETCH(bool, intact);
    QFETCH(bool, h264);
    QFETCH(bool, display);
    QFETCH(bool, slow);
    ScratchDir dir;
    const QString path = dir.filePath(h264 ? QStringLiteral("clip.h264") : QStringLiteral("clip.avi"));
    const QByteArray video =
        h264 ? pcmH264(QSize(10, 6), 50) : motionJpegAvi(QSize(320, 180), 50, QColor(), true);
    QVERIFY(writeAll(path, intact ? video : damaged(video)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlayVariable), path);
    environment.remove(QStringLiteral("DISPLAY"));
    VirtualDisplay server;
    if (display) {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(),
                 "Xvfb (package xvfb) is needed");
        const QString name = server.start();
        QVERIFY2(!name.isEmpty(), "the virtual X display did not start");
        environment.insert(QStringLiteral("DISPLAY"), name);
    }
    if (slow)
        environment.insert(QString::fromLatin1(kSlowVariable), QStringLiteral("1"));
    QString out;
    QString errors;
    runThisProgram(environment, &out, &errors);
    if (QTest::currentTestFailed())
        return;
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const int frames = out.section(QStringLiteral("frames "), 1).section(QLatin1Char('\n'), 0, 0).toInt();
    QVERIFY2(frames > 10, qPrintable(out + errors));
    for (const QString &line : lines) {
        QVERIFY2(!isHardwareProbing(line), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("VDPAU")), qPrintable(line));
    }
    if (slow) {
        // The worker was still busy when the GUI thread's short wait came to its end.
        const int waits = out.section(QStringLiteral("short waits "), 1).trimmed().toInt();
        QVERIFY2(waits > 0, qPrintable(out));
    }
    if (intact) {
        for (const char *corrupt :
             {"partial file", "Packet corrupt", "Invalid NAL unit size", "missing picture",
              "Could not find codec parameters"})
            QVERIFY2(!errors.contains(QLatin1String(corrupt)), qPrintable(errors));
    } else {
        // The decoder's own complaints still reach the log.
        QVERIFY2(errors.contains(QLatin1String("[mjpeg @")), qPrintable(errors));
    }
}

// A player stopped after its reader was let go of reads once more, and its demuxer reports the
// failed read as a damaged file ("partial file"): that line is the program's own doing and stays
// off the terminal, on that thread and only until its next event loop turn.
void TestMediaLog::readRefusedAfterReleaseIsNoDecoderFault()
{
    ScratchDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.mov"));
    QVERIFY(writeAll(path, QByteArray(4096, 'x')));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRefusedVariable), path);
    environment.remove(QStringLiteral("DISPLAY"));
    QString out;
    QString errors;
    runThisProgram(environment, &out, &errors);
    if (QTest::currentTestFailed())
        return;
    const QString both = out + errors;
    QVERIFY2(out.contains(QLatin1String("first read 1")), qPrintable(both));
    QVERIFY2(out.contains(QLatin1String("refused read -1")), qPrintable(both));
    QVERIFY2(errors.contains(QLatin1String("brevano.decoder: line 1")), qPrintable(both));
    QVERIFY2(!errors.contains(QLatin1String("line 2")), qPrintable(both));
    QVERIFY2(errors.contains(QLatin1String("brevano.decoder: line 3")), qPrintable(both));
    QVERIFY2(errors.contains(QLatin1String("brevano.decoder: line 4")), qPrintable(both));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kPlayVariable))
        return playVideo(argc, argv);
    if (qEnvironmentVariableIsSet(kRefusedVariable))
        return logAfterRefusedRead(argc, argv);
    QGuiApplication app(argc, argv);
    TestMediaLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_medialog.moc"
