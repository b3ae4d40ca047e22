#include "app/medialog.h"

#include "media/linkedreader.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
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
    // A player stopped or let go while its demuxer reads: the read failed on purpose.
    if (LinkedReader::refusedAfterRelease())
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

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Passes everything from `in` on to `out` but lines that begin with libvdpau's phrase, until no
// one writes to `in` any more. Runs in a forked process: system calls only, no allocation. The
// start of a line is held back only while it still reads like the phrase.
void relayStandardError(int in, int out)
{
    constexpr size_t phrase = sizeof kVdpauMissing - 1;
    static char input[8192];
    static char output[sizeof input + phrase];
    size_t matched = 0;
    bool lineStart = true;
    bool dropping = false;
    bool deaf = false;
    for (;;) {
        const ssize_t got = ::read(in, input, sizeof input);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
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
int s_relayEnded = -1;
pid_t s_relay = -1;

void restoreStandardError()
{
    // The program's last hold on the pipe goes: once the relay has passed on all it was given,
    // it ends, and the program ends after it, so nothing it wrote comes after it ended.
    ::dup2(s_terminal, STDERR_FILENO);
    pollfd ended{s_relayEnded, POLLIN, 0};
    // A process the program started may keep the pipe, and the relay with it, for longer.
    while (::poll(&ended, 1, 2000) < 0 && errno == EINTR) {
    }
    ::waitpid(s_relay, nullptr, WNOHANG);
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
    int ended[2];
    if (::pipe2(data, O_CLOEXEC) != 0)
        return;
    if (::pipe2(ended, O_CLOEXEC) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        return;
    }
    const int terminal = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    std::fflush(stderr);
    const pid_t relay = terminal < 0 ? -1 : ::fork();
    if (relay == 0) {
        ::close(data[1]);
        ::close(ended[0]);
        // It ends when the program's side of the pipe closes, never before, whatever the
        // terminal sends: the program's last lines still get through.
        for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
            std::signal(signal, SIG_IGN);
        ::prctl(PR_SET_NAME, "brevano-stderr");
        relayStandardError(data[0], terminal);
        ::_exit(0);
    }
    ::close(data[0]);
    ::close(ended[1]);
    if (relay < 0) {
        ::close(data[1]);
        ::close(ended[0]);
        if (terminal >= 0)
            ::close(terminal);
        return;
    }
    ::dup2(data[1], STDERR_FILENO);
    ::close(data[1]);
    s_terminal = terminal;
    s_relayEnded = ended[0];
    s_relay = relay;
    std::atexit(restoreStandardError);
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
