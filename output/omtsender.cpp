/*
 * Feeds pictures to the libomt network video library, which is loaded at run time. The first call
 * that needs the library fills one shared record, and later calls read it. start() launches a
 * thread running loop(), which creates the library's sender, takes the newest picture left by
 * setFrame(), converts it with toBgra() and sends it over and over until stop() raises a flag and
 * waits for the thread. The sender handle never leaves that thread; state reaches the owner
 * through atomics and, for the address, through the mutex that also guards the picture.
 */
#include "output/omtsender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutexLocker>
#include <QThread>

#include <cstddef>
#include <cstring>
#include <limits>

namespace {

#ifdef Q_OS_WIN
const QString libraryFileName = QStringLiteral("libomt.dll");
#else
const QString libraryFileName = QStringLiteral("libomt.so");
#endif

using EntryPoint = QFunctionPointer;

// The library as loaded once for the process; never written after the load.
struct Api
{
    QLibrary library;
    EntryPoint sendCreate = nullptr;
    EntryPoint send = nullptr;
    EntryPoint sendDestroy = nullptr;
    EntryPoint sendConnections = nullptr;
    EntryPoint sendGetAddress = nullptr;
    EntryPoint receiveCreate = nullptr;
    EntryPoint receive = nullptr;
    EntryPoint receiveDestroy = nullptr;
    QString error;
    bool available = false;
};

// The media frame record the library reads: 112 bytes, every field at its natural alignment.
// The padding is spelled out so that zero-filling the record covers every byte.
struct MediaFrame
{
    std::int32_t type;
    std::int32_t padding4;
    std::int64_t timestamp;
    std::int32_t codec;
    std::int32_t width;
    std::int32_t height;
    std::int32_t stride;
    std::int32_t flags;
    std::int32_t frameRateNumerator;
    std::int32_t frameRateDenominator;
    float aspectRatio;
    std::int32_t colorSpace;
    std::int32_t reserved52;
    std::int32_t reserved56;
    std::int32_t reserved60;
    const void *data;
    std::int32_t dataLength;
    std::int32_t padding76;
    const void *reserved80;
    std::int32_t reserved88;
    std::int32_t padding92;
    const void *reserved96;
    std::int32_t reserved104;
    std::int32_t padding108;
};
// A layout that drifts from the library's stops the build here. For example, twelve 4-byte fields
// follow offset 16, so data lands on 64, and an 8-byte pointer puts dataLength on 72. A build with
// 4-byte pointers fails these checks.
static_assert(sizeof(MediaFrame) == 112);
static_assert(offsetof(MediaFrame, timestamp) == 8);
static_assert(offsetof(MediaFrame, codec) == 16);
static_assert(offsetof(MediaFrame, width) == 20);
static_assert(offsetof(MediaFrame, height) == 24);
static_assert(offsetof(MediaFrame, stride) == 28);
static_assert(offsetof(MediaFrame, flags) == 32);
static_assert(offsetof(MediaFrame, frameRateNumerator) == 36);
static_assert(offsetof(MediaFrame, frameRateDenominator) == 40);
static_assert(offsetof(MediaFrame, aspectRatio) == 44);
static_assert(offsetof(MediaFrame, colorSpace) == 48);
static_assert(offsetof(MediaFrame, data) == 64);
static_assert(offsetof(MediaFrame, dataLength) == 72);
static_assert(offsetof(MediaFrame, reserved80) == 80);
static_assert(offsetof(MediaFrame, reserved88) == 88);
static_assert(offsetof(MediaFrame, reserved96) == 96);
static_assert(offsetof(MediaFrame, reserved104) == 104);

constexpr std::int32_t videoFrame = 2;
constexpr std::int32_t codecBgra = 0x41524742; // "BGRA" in memory order
constexpr std::int32_t flagsAlphaPremultiplied = 2 | 4;
constexpr std::int32_t colorSpaceBt709 = 709;
constexpr std::int32_t quality = 100;
constexpr int addressBufferSize = 512;

using SendCreate = void *(*)(const char *name, std::int32_t quality);
using SendGetAddress = std::int32_t (*)(void *sender, char *address, std::int32_t length);
using Send = std::int32_t (*)(void *sender, const MediaFrame *frame);
using SendConnections = std::int32_t (*)(void *sender);
using SendDestroy = void (*)(void *sender);
using SetLoggingFileName = void (*)(const char *path);

// Nothing verifies the cast: the alias named as Function has to match the library's C signature,
// and the entry must be non-null before the result is called.
template<typename Function>
Function call(EntryPoint entry)
{
    return reinterpret_cast<Function>(entry);
}

void load(Api &api)
{
    // Only the application's own folder: a copy elsewhere on the system is never picked up.
    const QStringList candidates{QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + libraryFileName};
    // Tells a missing file from one that would not load: in the second case api.error already
    // holds the loader's own text and must not be overwritten.
    bool tried = false;
    for (const QString &candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        tried = true;
        api.library.setFileName(QDir::cleanPath(candidate));
        if (api.library.load())
            break;
        api.error = api.library.errorString();
    }
    if (!api.library.isLoaded()) {
        if (!tried)
            api.error = QStringLiteral("libomt non trovata");
        return;
    }

    // resolve() gives null for a name the library lacks; nothing is rejected until all names have
    // been looked up.
    api.sendCreate = api.library.resolve("omt_send_create");
    api.send = api.library.resolve("omt_send");
    api.sendDestroy = api.library.resolve("omt_send_destroy");
    api.sendConnections = api.library.resolve("omt_send_connections");
    api.sendGetAddress = api.library.resolve("omt_send_getaddress");
    api.receiveCreate = api.library.resolve("omt_receive_create");
    api.receive = api.library.resolve("omt_receive");
    api.receiveDestroy = api.library.resolve("omt_receive_destroy");

    // Handed over as the environment gives it: a path in the local encoding.
    const QByteArray logFile = qgetenv("QUORVELLA_OMT_LOG");
    // Runs inside the one-time load, so the log path is set before loop() can create a sender. An
    // unset variable or a library without this entry simply skips it.
    if (!logFile.isEmpty()) {
        if (EntryPoint setLogFile = api.library.resolve("omt_setloggingfilename"))
            call<SetLoggingFileName>(setLogFile)(logFile.constData());
    }

    // Only these four entries decide usability. The address lookup is optional, which is why
    // loop() tests it before the call.
    api.available = api.sendCreate && api.send && api.sendDestroy && api.sendConnections;
    api.error = api.available ? QString() : QStringLiteral("libomt senza le funzioni di invio");
}

// Loaded once, on first use from whichever thread comes first; later calls take no lock.
const Api &api()
{
    // The language runs this initialiser once even when two threads arrive together: the second
    // waits for load() to finish, so no caller sees a half-filled record.
    static Api *const record = [] {
        // Kept until the process ends: the library is never unloaded.
        auto *api = new Api;
        load(*api);
        return api;
    }();
    return *record;
}

} // namespace

OmtSender::OmtSender(QObject *parent) : QObject(parent) { }

OmtSender::~OmtSender()
{
    // The thread must end before the members are destroyed, because loop() uses the mutex, the
    // picture and the flags of this object.
    stop();
}

bool OmtSender::available()
{
    return api().available;
}

QString OmtSender::libraryError()
{
    return api().error;
}

bool OmtSender::start(const QString &name, int frameRate)
{
    stop();
    if (!available())
        return false;
    // Name and rate are written while no sender thread exists, so loop() reads them without a
    // lock. Changing either takes a restart.
    m_name = name;
    // A rate of 0 becomes 1 and 120 becomes 60.
    m_frameRate = qBound(1, frameRate, 60);
    // Cleared before the thread starts: a flag left from the previous stop() would end the new
    // loop at its first test.
    m_stop.store(false);
    m_refused.store(false);
    m_thread.reset(QThread::create([this] { loop(); }));
    m_thread->setObjectName(QStringLiteral("omt"));
    m_thread->start();
    return true;
}

void OmtSender::stop()
{
    if (!m_thread)
        return;
    // loop() looks at the flag between sends, so the wait lasts at least as long as a send already
    // under way.
    m_stop.store(true);
    m_thread->wait();
    m_thread.reset();
    // Reset only after the join, or the thread could store an old count again. The last picture is
    // kept, so a later start() sends it without a new setFrame().
    m_connections.store(0);
    m_refused.store(false);
}

void OmtSender::setFrame(const QImage &frame)
{
    const QMutexLocker lock(&m_mutex);
    m_frame = frame;
    // The counter marks a picture as new even when the same image is handed in twice.
    ++m_frameCounter;
}

void OmtSender::toBgra(const QImage &picture, QByteArray *pixels)
{
    // The shared picture is never written: rgbSwapped() makes the private copy.
    const QImage bgra = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied).rgbSwapped();
    // At 1920×1080 a row takes 7680 bytes and the buffer 8,294,400. Copying by scan line keeps the
    // result independent of the image's own stride.
    const qsizetype rowBytes = qsizetype(bgra.width()) * 4;
    pixels->resize(rowBytes * bgra.height());
    for (int row = 0; row < bgra.height(); ++row)
        std::memcpy(pixels->data() + row * rowBytes, bgra.constScanLine(row), rowBytes);
}

QString OmtSender::address() const
{
    const QMutexLocker lock(&m_mutex);
    return m_address;
}

void OmtSender::loop()
{
    const Api &library = api();
    const QByteArray name = m_name.toUtf8();
    void *const sender = call<SendCreate>(library.sendCreate)(name.constData(), quality);
    if (!sender) {
        m_refused.store(true);
        return;
    }

    if (library.sendGetAddress) {
        // The zero fill and the bounded length keep the conversion within 512 bytes, whatever the
        // call writes or leaves out.
        char buffer[addressBufferSize] = {};
        call<SendGetAddress>(library.sendGetAddress)(sender, buffer, addressBufferSize);
        const QString address = QString::fromUtf8(buffer, qstrnlen(buffer, addressBufferSize));
        const QMutexLocker lock(&m_mutex);
        m_address = address;
    }

    QByteArray pixels;
    // Differs from any count reached in practice, so a picture set before the thread started is
    // still picked up.
    quint64 taken = std::numeric_limits<quint64>::max();
    int width = 0;
    int height = 0;
    while (!m_stop.load()) {
        QImage picture;
        {
            // The lock covers only a reference-counted assignment, so setFrame() never waits for a
            // conversion. If the counter goes from 5 to 8 between two passes, only the last
            // picture is sent.
            const QMutexLocker lock(&m_mutex);
            if (m_frameCounter != taken && !m_frame.isNull()) {
                picture = m_frame;
                taken = m_frameCounter;
            }
        }

        if (!picture.isNull()) {
            toBgra(picture, &pixels);
            width = picture.width();
            height = picture.height();
        }

        // Until a first picture arrives there is nothing to send, and the thread looks again every
        // 20 ms. Afterwards the buffer stays filled, so an unchanged scene is sent again from the
        // same pixels.
        if (pixels.isEmpty()) {
            QThread::msleep(20);
            continue;
        }

        MediaFrame frame;
        std::memset(&frame, 0, sizeof frame);
        frame.type = videoFrame;
        frame.timestamp = -1;
        frame.codec = codecBgra;
        frame.width = width;
        frame.height = height;
        frame.stride = width * 4;
        frame.flags = flagsAlphaPremultiplied;
        frame.frameRateNumerator = m_frameRate;
        frame.frameRateDenominator = 1;
        frame.aspectRatio = float(width) / float(height);
        frame.colorSpace = colorSpaceBt709;
        // The record only borrows the pixels; this thread rewrites the buffer no earlier than the
        // next pass, after the send has returned.
        frame.data = pixels.constData();
        frame.dataLength = std::int32_t(pixels.size());
        call<Send>(library.send)(sender, &frame);
        m_connections.store(call<SendConnections>(library.sendConnections)(sender));
    }

    // Runs before stop() can return, so a restart under the same name never overlaps the old
    // sender.
    call<SendDestroy>(library.sendDestroy)(sender);
}
