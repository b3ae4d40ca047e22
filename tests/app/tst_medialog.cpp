#include "app/mediabackend.h"
#include "app/medialog.h"
#include "media/backgroundservice.h"
#include "media/linkedreader.h"
#include "model/library.h"

#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QVideoSink>
#include <QtEndian>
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

// Set instead, naming a folder: the decoder logs lines about devices in every state, as a
// demuxer or its I/O context would, each from a thread that never read through that device.
const char *const kByDeviceVariable = "BREVANO_TEST_LOG_BY_DEVICE";

// Set instead, naming a folder of background videos: the background service analyses them
// through the real player over and over, until the decoder reports a "partial file" or the rounds
// are done.
const char *const kAnalyseVariable = "BREVANO_TEST_ANALYSE_BACKGROUNDS";
constexpr int kAnalyseRounds = 40;

// Logs an error line through FFmpeg as a demuxer would.
void logAsDecoder(const char *line, void *object = nullptr)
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
        log(object, 16, "%s\n", line); // AV_LOG_ERROR
    else
        std::printf("no libavutil\n");
}

// A demuxer's format context and its I/O context as FFmpeg lays out their first members, with a
// class each that FFmpeg can name: enough for FFmpeg to log as them.
struct FakeClass
{
    const char *className;
    const char *(*itemName)(void *);
    const void *option = nullptr;
    int version = 0;
    int logLevelOffsetOffset = 0;
    int parentLogContextOffset = 0;
    void *unread[8] = {};
};

const char *demuxerName(void *)
{
    return "mov,mp4,m4a,3gp,3g2,mj2";
}

const char *ioName(void *)
{
    return "AVIOContext";
}

const FakeClass kFormatClass{"AVFormatContext", demuxerName};
const FakeClass kIoClass{"AVIOContext", ioName};

struct FakeIo
{
    const FakeClass *avClass = &kIoClass;
    unsigned char *buffer = nullptr;
    int bufferSize = 0;
    unsigned char *bufferPointer = nullptr;
    unsigned char *bufferEnd = nullptr;
    void *opaque = nullptr;
};

struct FakeFormat
{
    const FakeClass *avClass = &kFormatClass;
    const void *inputFormat = nullptr;
    const void *outputFormat = nullptr;
    void *privateData = nullptr;
    FakeIo *io = nullptr;
};

// Logs the line on a thread of its own, as the demuxer named by the format context.
void logAsDemuxerOf(QIODevice *device, const char *line, bool ioContext = false)
{
    FakeIo io;
    io.opaque = device;
    FakeFormat format;
    format.io = &io;
    void *object = ioContext ? static_cast<void *>(&io) : static_cast<void *>(&format);
    std::thread([object, line] { logAsDecoder(line, object); }).join();
}

int logByDevice(int argc, char **argv)
{
    chooseMediaBackend();
    quietMediaProbing();
    QGuiApplication app(argc, argv);
    const QDir folder(qEnvironmentVariable(kByDeviceVariable));
    const QString file = folder.filePath(QStringLiteral("clip.mov"));
    char byte = 0;

    // Let go of, then read once more on this thread: the read is refused.
    LinkedReader released(file, nullptr);
    std::printf("released: first read %lld\n", static_cast<long long>(released.read(&byte, 1)));
    released.abort();
    std::printf("released: refused read %lld\n", static_cast<long long>(released.read(&byte, 1)));
    logAsDemuxerOf(&released, "refused after release, as the demuxer");
    logAsDemuxerOf(&released, "refused after release, as its I/O context", true);

    // Let go of but never read again: nothing was refused.
    LinkedReader idle(file, nullptr);
    std::printf("idle: first read %lld\n", static_cast<long long>(idle.read(&byte, 1)));
    idle.abort();
    logAsDemuxerOf(&idle, "released, nothing refused");

    // Intact and still read.
    LinkedReader intact(file, nullptr);
    std::printf("intact: first read %lld\n", static_cast<long long>(intact.read(&byte, 1)));
    logAsDemuxerOf(&intact, "another device, intact");

    // A file that is not there: the open failed.
    LinkedReader missing(folder.filePath(QStringLiteral("gone.mov")), nullptr);
    std::printf("missing: read %lld\n", static_cast<long long>(missing.read(&byte, 1)));
    logAsDemuxerOf(&missing, "failed open");

    // A volume that stops answering: a player's thread waits until its time-out, and the
    // reader is let go of only then.
    static std::atomic<bool> stalled{false};
    LinkedReader slow(file, nullptr);
    std::printf("slow: first read %lld\n", static_cast<long long>(slow.read(&byte, 1)));
    LinkedReader::setTimeoutMs(200);
    LinkedReader::setWorkerCallHook([] {
        while (stalled)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    stalled = true;
    std::thread([&slow, &byte] {
        std::printf("slow: read %lld\n", static_cast<long long>(slow.read(&byte, 1)));
    }).join();
    slow.abort();
    std::thread([&slow, &byte] {
        std::printf("slow: read after release %lld\n",
                    static_cast<long long>(slow.read(&byte, 1)));
    }).join();
    logAsDemuxerOf(&slow, "timed out, then released");
    stalled = false;
    return 0;
}

// A QuickTime movie of Motion-JPEG pictures of about 15 KB each, the data before the index, as
// the demo's background video has it.
QByteArray motionJpegMovie(QSize size, int frames, int fps)
{
    const auto be32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto be16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto atom = [&be32](const char *type, const QByteArray &body) {
        return be32(quint32(body.size() + 8)) + QByteArray(type, 4) + body;
    };
    const auto fullAtom = [&be32, &atom](const char *type, quint32 flags, const QByteArray &body) {
        return atom(type, be32(flags) + body);
    };
    const QByteArray matrix = be32(0x00010000) + be32(0) + be32(0) + be32(0) + be32(0x00010000)
                              + be32(0) + be32(0) + be32(0) + be32(0x40000000);

    QList<QByteArray> pictures;
    for (int i = 0; i < frames; ++i) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient ground(0, 0, size.width(), size.height());
        ground.setColorAt(0, QColor::fromHsv((i * 5) % 360, 180, 90));
        ground.setColorAt(1, QColor::fromHsv((i * 5 + 120) % 360, 180, 200));
        painter.fillRect(image.rect(), ground);
        painter.setPen(QPen(Qt::white, 3));
        for (int band = 0; band < 6; ++band)
            painter.drawEllipse(QPoint(size.width() * (band + 1) / 7, size.height() / 2),
                                20 + (i * 3 + band * 11) % 80, 20 + (i * 3 + band * 11) % 80);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 85);
        pictures.append(bytes);
    }

    const quint32 frameTime = 100;
    const quint32 timescale = quint32(fps) * frameTime;
    const quint32 duration = quint32(frames) * frameTime;
    const QByteArray ftyp = atom("ftyp", QByteArray("qt  ") + be32(0x200) + QByteArray("qt  "));
    const QByteArray mdat = atom("mdat", pictures.join());
    const QByteArray mvhd = fullAtom(
        "mvhd", 0,
        be32(0) + be32(0) + be32(timescale) + be32(duration) + be32(0x00010000) + be16(0x0100)
            + QByteArray(10, '\0') + matrix + QByteArray(24, '\0') + be32(2));
    const QByteArray tkhd = fullAtom(
        "tkhd", 0x3,
        be32(0) + be32(0) + be32(1) + be32(0) + be32(duration) + QByteArray(8, '\0') + be16(0)
            + be16(0) + be16(0) + be16(0) + matrix + be32(quint32(size.width()) << 16)
            + be32(quint32(size.height()) << 16));
    const QByteArray mdhd = fullAtom(
        "mdhd", 0, be32(0) + be32(0) + be32(timescale) + be32(duration) + be16(0x55C4) + be16(0));
    const QByteArray hdlr = fullAtom("hdlr", 0,
                                     QByteArray("mhlr") + QByteArray("vide") + be32(0) + be32(0)
                                         + be32(0) + QByteArray(1, '\0'));
    const QByteArray vmhd = fullAtom("vmhd", 1, be16(0) + be16(0) + be16(0) + be16(0));
    const QByteArray dinf =
        atom("dinf", fullAtom("dref", 0, be32(1) + fullAtom("alis", 1, QByteArray())));
    QByteArray compressor(32, '\0');
    compressor[0] = 4;
    compressor.replace(1, 4, "JPEG");
    const QByteArray sampleEntry =
        atom("jpeg", QByteArray(6, '\0') + be16(1) + be16(0) + be16(0) + be32(0) + be32(0)
                         + be32(512) + be16(quint16(size.width())) + be16(quint16(size.height()))
                         + be32(72 << 16) + be32(72 << 16) + be32(0) + be16(1) + compressor
                         + be16(24) + be16(0xFFFF));
    QByteArray sizes;
    for (const QByteArray &picture : std::as_const(pictures))
        sizes += be32(quint32(picture.size()));
    const QByteArray stbl = atom(
        "stbl", fullAtom("stsd", 0, be32(1) + sampleEntry)
                    + fullAtom("stts", 0, be32(1) + be32(quint32(frames)) + be32(frameTime))
                    + fullAtom("stsc", 0, be32(1) + be32(1) + be32(quint32(frames)) + be32(1))
                    + fullAtom("stsz", 0, be32(0) + be32(quint32(frames)) + sizes)
                    + fullAtom("stco", 0, be32(1) + be32(quint32(ftyp.size() + 8))));
    const QByteArray trak =
        atom("trak", tkhd + atom("mdia", mdhd + hdlr + atom("minf", vmhd + dinf + stbl)));
    return ftyp + mdat + atom("moov", mvhd + trak);
}

// What reaches standard error is counted on its way there.
QtMessageHandler s_toStandardError = nullptr;
std::atomic<int> s_partialFiles{0};

void countPartialFiles(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("partial file")))
        ++s_partialFiles;
    s_toStandardError(type, context, text);
}

int analyseBackgrounds(int argc, char **argv)
{
    chooseMediaBackend();
    s_toStandardError = qInstallMessageHandler(countPartialFiles);
    quietMediaProbing();
    QGuiApplication app(argc, argv);
    const QDir folder(qEnvironmentVariable(kAnalyseVariable));
    const QString root = folder.filePath(QStringLiteral("libreria"));
    // An event file makes the library count as used, so opening it seeds nothing.
    if (!writeAll(root + QStringLiteral("/eventi/prova.json"), "{}"))
        return 1;
    Library library;
    if (!library.open(root))
        return 1;
    const QString thumbnail = root + QStringLiteral("/sfondi-miniature/onde.jpg");
    int rounds = 0;
    int thumbnails = 0;
    // Each round a service of its own, as each start of the program has, on a background
    // without its thumbnail: the real player decodes it and is stopped at its tenth frame.
    while (rounds < kAnalyseRounds && s_partialFiles == 0) {
        ++rounds;
        QFile::remove(thumbnail);
        BackgroundService service(&library, nullptr);
        QSignalSpy finished(&service, &BackgroundService::analysisFinished);
        service.scan(folder.filePath(QStringLiteral("sfondi")), false);
        if (!finished.wait(60000))
            break;
        // A grab given up on a machine too busy for the player is tried again by the service.
        for (int retry = 0; retry < 3 && !QFileInfo::exists(thumbnail); ++retry) {
            if (!finished.wait(120000))
                break;
        }
        if (QFileInfo::exists(thumbnail))
            ++thumbnails;
    }
    // The players let go of are deleted in the next turns of the event loop; their threads
    // have logged what they had to by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("rounds %d\nthumbnails %d\npartial files %d\n", rounds, thumbnails,
                s_partialFiles.load());
    return 0;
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
    void lineOfARefusedDeviceIsHiddenOnAnyThread_data();
    void lineOfARefusedDeviceIsHiddenOnAnyThread();
    void stoppedBackgroundAnalysisLeavesNoPartialFile();

private:
    QString m_byDeviceOut;
    QString m_byDeviceErrors;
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

void TestMediaLog::lineOfARefusedDeviceIsHiddenOnAnyThread_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shown");
    QTest::newRow("refused, as the demuxer") << "refused after release, as the demuxer" << false;
    QTest::newRow("refused, as its I/O context")
        << "refused after release, as its I/O context" << false;
    QTest::newRow("released, nothing refused") << "released, nothing refused" << true;
    QTest::newRow("another device") << "another device, intact" << true;
    QTest::newRow("failed open") << "failed open" << true;
    QTest::newRow("timed out, then released") << "timed out, then released" << true;
}

// The read the program refused after letting go of a reader leaves the demuxer at the end of its
// data, and whichever of the player's threads reads next reports the file as cut short: that
// line stays off the terminal whatever thread logs it. A device that failed for any other
// reason, or was never refused, is still reported.
void TestMediaLog::lineOfARefusedDeviceIsHiddenOnAnyThread()
{
    QFETCH(QString, line);
    QFETCH(bool, shown);
    if (m_byDeviceOut.isEmpty()) {
        ScratchDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("clip.mov")), QByteArray(4096, 'x')));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kByDeviceVariable), dir.path());
        environment.remove(QStringLiteral("DISPLAY"));
        runThisProgram(environment, &m_byDeviceOut, &m_byDeviceErrors);
        if (QTest::currentTestFailed())
            return;
    }
    const QString both = m_byDeviceOut + m_byDeviceErrors;
    QVERIFY2(!both.contains(QLatin1String("no libavutil")), qPrintable(both));
    // Each device is in the state its line names.
    for (const char *read : {"released: first read 1", "released: refused read -1",
                             "idle: first read 1", "intact: first read 1", "missing: read -1",
                             "slow: first read 1", "slow: read -1", "slow: read after release -1"})
        QVERIFY2(m_byDeviceOut.contains(QLatin1String(read)), qPrintable(both));
    QVERIFY2(m_byDeviceErrors.contains(line) == shown, qPrintable(both));
}

// The real path: the background service analyses a video of the demo's kind through the real
// player and stops it at its tenth frame while its demuxer still reads. While only the thread
// that made the refused read was told, the first or second round already logged a "partial file"
// of the intact video; now none of the rounds does.
void TestMediaLog::stoppedBackgroundAnalysisLeavesNoPartialFile()
{
    ScratchDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("sfondi/onde.mov")),
                     motionJpegMovie(QSize(960, 540), 75, 25)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kAnalyseVariable), dir.path());
    environment.remove(QStringLiteral("DISPLAY"));
    QString out;
    QString errors;
    runThisProgram(environment, &out, &errors);
    if (QTest::currentTestFailed())
        return;
    const QString both = out + errors;
    const auto figure = [&out](const char *name) {
        return out.section(QLatin1String(name) + QLatin1Char(' '), 1).section(QLatin1Char('\n'), 0, 0).toInt();
    };
    QVERIFY2(!errors.contains(QLatin1String("partial file")), qPrintable(both));
    QVERIFY2(figure("partial files") == 0, qPrintable(out));
    QCOMPARE(figure("rounds"), kAnalyseRounds);
    // Every round decoded the video to its tenth frame, at its first try or a later one, and made
    // the thumbnail from it.
    QCOMPARE(figure("thumbnails"), kAnalyseRounds);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kPlayVariable))
        return playVideo(argc, argv);
    if (qEnvironmentVariableIsSet(kRefusedVariable))
        return logAfterRefusedRead(argc, argv);
    if (qEnvironmentVariableIsSet(kByDeviceVariable))
        return logByDevice(argc, argv);
    if (qEnvironmentVariableIsSet(kAnalyseVariable))
        return analyseBackgrounds(argc, argv);
    QGuiApplication app(argc, argv);
    TestMediaLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_medialog.moc"
