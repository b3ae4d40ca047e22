#include "app/medialog.h"

#include "media/linkedreader.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDecoder, "brevano.decoder")

namespace {

// FFmpeg is reached at run time, where the media back end loaded it: the program has no
// build-time use for it beyond this.
using LogCallback = void (*)(void *, int, const char *, va_list);
using SetCallback = void (*)(LogCallback);
using GetLevel = int (*)();
using FormatLine = int (*)(void *, int, const char *, va_list, char *, int, int *);

constexpr int kLogWarning = 24; // AV_LOG_WARNING: this and below are errors and warnings

GetLevel s_getLevel = nullptr;
FormatLine s_formatLine = nullptr;
QtMessageHandler s_previous = nullptr;

// The class of the object that logs: the first member of every FFmpeg context is its class,
// whose first member is its name.
const char *className(void *object)
{
    if (!object)
        return nullptr;
    const auto *const *cls = static_cast<const char *const *const *>(object);
    return *cls ? **cls : nullptr;
}

// The first members of FFmpeg's I/O and format contexts, in the order every version since 1.0
// has kept: enough to find the device a demuxer reads through, its I/O context's "opaque".
struct IoContextHead
{
    const void *avClass;
    unsigned char *buffer;
    int bufferSize;
    unsigned char *bufferPointer;
    unsigned char *bufferEnd;
    void *opaque;
};

struct FormatContextHead
{
    const void *avClass;
    const void *inputFormat;
    const void *outputFormat;
    void *privateData;
    IoContextHead *io;
};

// The device behind a line of a demuxer or of its I/O context: where the media back end gave a
// device of its own, the device itself. Only compared, never used.
const void *deviceOf(void *object, const char *name)
{
    if (!object || !name)
        return nullptr;
    const IoContextHead *io = nullptr;
    if (qstrcmp(name, "AVFormatContext") == 0)
        io = static_cast<const FormatContextHead *>(object)->io;
    else if (qstrcmp(name, "AVIOContext") == 0)
        io = static_cast<const IoContextHead *>(object);
    return io ? io->opaque : nullptr;
}

void decoderLog(void *object, int level, const char *format, va_list args)
{
    if (s_getLevel && level > s_getLevel())
        return;
    // FFmpeg may build one line from several calls.
    thread_local int printPrefix = 1;
    thread_local QByteArray pending;
    char part[1024];
    s_formatLine(object, level, format, args, part, int(sizeof part), &printPrefix);
    pending += part;
    if (!pending.endsWith('\n'))
        return;
    const QString line = QString::fromUtf8(pending).trimmed();
    pending.clear();
    const char *name = className(object);
    const bool device = name && qstrncmp(name, "AVHW", 4) == 0;
    if (line.isEmpty() || device || isHardwareProbing(line))
        return;
    // A player stopped or let go while its demuxer reads: the read failed on purpose. Whichever
    // of the player's threads reports it, the reader it read through tells.
    if (LinkedReader::refusedAfterRelease()
        || LinkedReader::refusedAfterRelease(deviceOf(object, name)))
        return;
    if (level <= kLogWarning)
        qCWarning(lcDecoder).noquote() << line;
    else
        qCInfo(lcDecoder).noquote() << line;
}

void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool plain = !context.category || qstrcmp(context.category, "default") == 0;
    if (type == QtDebugMsg && plain && isHardwareProbing(text))
        return;
    if (s_previous) {
        s_previous(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// libvdpau's line when the machine has no driver for it, which it writes straight to standard
// error each time a video decoder looks for hardware on an X display.
constexpr char kVdpauMissing[] = "Failed to open VDPAU backend";

// Another program on the same terminal may have made it non-blocking: a full terminal is waited
// for, never dropped. False only where no one reads any more.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written > 0) {
            data += written;
            size -= size_t(written);
        } else if (written < 0 && errno == EAGAIN) {
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Passes everything from `in` (non-blocking) on to `out` but lines that begin with libvdpau's
// phrase, until no one writes to `in` any more. Once `quit` turns readable (the program quits, or
// has ended), `quit` is closed as soon as all that was written before is passed on; the relay goes
// on for the programs the program started, which nobody waits for. System calls only, no
// allocation: it runs in a forked process. The start of a line is held back only while it still
// reads like the phrase.
void relayStandardError(int in, int out, int quit)
{
    constexpr size_t phrase = sizeof kVdpauMissing - 1;
    static char input[8192];
    static char output[sizeof input + phrase];
    size_t matched = 0;
    bool lineStart = true;
    bool dropping = false;
    bool deaf = false;
    bool asked = false;
    for (;;) {
        const ssize_t got = ::read(in, input, sizeof input);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                break;
            if (asked && quit >= 0) {
                ::close(quit);
                quit = -1;
            }
            pollfd ready[2] = {{in, POLLIN, 0}, {asked ? -1 : quit, POLLIN, 0}};
            if (::poll(ready, 2, -1) > 0 && ready[1].revents != 0)
                asked = true;
            continue;
        }
        size_t length = 0;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = input[i];
            if (dropping) {
                dropping = c != '\n';
                lineStart = !dropping;
                continue;
            }
            if ((lineStart || matched > 0) && c == kVdpauMissing[matched]) {
                lineStart = false;
                if (++matched == phrase) {
                    matched = 0;
                    dropping = true;
                }
                continue;
            }
            std::memcpy(output + length, kVdpauMissing, matched);
            length += matched;
            matched = 0;
            output[length++] = c;
            lineStart = c == '\n';
        }
        // Where no one reads any more the rest is dropped: the program never waits on a pipe
        // nobody empties.
        if (!deaf && length > 0)
            deaf = !writeAll(out, output, length);
    }
    if (!deaf && matched > 0)
        writeAll(out, kVdpauMissing, matched);
}

int s_terminal = -1;
// The program keeps a reading end of the pipe all along: a write to standard error never meets a
// pipe nobody reads, whose signal would end the program.
int s_input = -1;
// The program's end of a socket pair with the relay: shut for writing to ask it to finish, and
// closed at the other end once it has, or when it ended.
int s_control = -1;
pid_t s_relay = -1;
std::atomic<bool> s_quitting{false};

// Where the relay ends before the program does (killed, crashed), the program writes to the
// terminal itself, and what was already in the pipe still goes there.
void watchRelay()
{
    pollfd gone{s_control, 0, 0};
    while (::poll(&gone, 1, -1) < 0 && errno == EINTR) {
    }
    if (s_quitting)
        return;
    ::dup2(s_terminal, STDERR_FILENO);
    ::waitpid(s_relay, nullptr, 0);
    relayStandardError(s_input, s_terminal, -1);
}

// libvdpau writes to standard error itself, below any message handling of the program's:
// standard error goes through a relay process that leaves its line out. A process, not a
// thread, so that what a crashing program wrote last still reaches the terminal. Only where an X
// display is set, the only place libvdpau is reached from.
void keepVdpauOffStandardError()
{
    if (s_relay >= 0 || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int data[2];
    int control[2];
    // Only the reading end never blocks: the relay tells "nothing for now" from "nobody writes".
    if (::pipe2(data, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (::fcntl(data[1], F_SETFL, 0) != 0
        || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        return;
    }
    const int terminal = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    std::fflush(stderr);
    const pid_t relay = terminal < 0 ? -1 : ::fork();
    if (relay == 0) {
        ::close(data[1]);
        ::close(control[0]);
        // It ends when no one holds the pipe any more, never before, whatever the terminal
        // sends: the program's last lines still get through.
        for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
            std::signal(signal, SIG_IGN);
        ::prctl(PR_SET_NAME, "brevano-stderr");
        relayStandardError(data[0], terminal, control[1]);
        ::_exit(0);
    }
    ::close(control[1]);
    if (relay < 0) {
        ::close(data[0]);
        ::close(data[1]);
        ::close(control[0]);
        if (terminal >= 0)
            ::close(terminal);
        return;
    }
    ::dup2(data[1], STDERR_FILENO);
    ::close(data[1]);
    s_terminal = terminal;
    s_input = data[0];
    s_control = control[0];
    s_relay = relay;
    try {
        std::thread(watchRelay).detach();
    } catch (const std::system_error &) {
        // Without the watch, standard error still works for as long as the relay runs.
    }
    std::atexit([] { restoreStandardError(); });
}

void *ffmpegUtilities()
{
    for (const char *name : {"libavutil.so.57", "libavutil.so.58", "libavutil.so.59",
                             "libavutil.so.56", "libavutil.so"}) {
        if (void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

} // namespace

bool isHardwareProbing(QStringView line)
{
    static const char *const probing[] = {
        // The plug-in's search for a decoder with hardware acceleration.
        "listing codecs", "Checking HW acceleration", "Checking HW context",
        "Could not create hw context", "No HW accelerators found",
        // FFmpeg trying each kind of device and decoder set-up on the way.
        "Cannot load libcuda", "Could not dynamically load CUDA", "device creation",
        "Failed to initialise VAAPI", "setup for format",
        "hardware frames or device context is required",
        // libvdpau looking for a driver that this machine does not have.
        kVdpauMissing};
    const QStringView trimmed = line.trimmed();
    for (const char *phrase : probing) {
        if (trimmed.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool restoreStandardError()
{
    if (s_relay < 0 || s_quitting.exchange(true))
        return true;
    // The program's own lines go straight to the terminal from here on; what it wrote before
    // is in the pipe, and the relay says when it has passed all of that on.
    ::dup2(s_terminal, STDERR_FILENO);
    ::shutdown(s_control, SHUT_WR);
    pollfd done{s_control, POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&done, 1, 2000)) < 0 && errno == EINTR) {
    }
    ::waitpid(s_relay, nullptr, WNOHANG);
    return ready > 0;
}

void quietMediaProbing()
{
    keepVdpauOffStandardError();
    s_previous = qInstallMessageHandler(filterMessages);
    void *library = ffmpegUtilities();
    if (!library)
        return;
    auto setCallback = reinterpret_cast<SetCallback>(dlsym(library, "av_log_set_callback"));
    s_getLevel = reinterpret_cast<GetLevel>(dlsym(library, "av_log_get_level"));
    s_formatLine = reinterpret_cast<FormatLine>(dlsym(library, "av_log_format_line2"));
    if (setCallback && s_formatLine)
        setCallback(decoderLog);
}
