#include "app/medialog.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cstdarg>
#include <cstdio>

#include <dlfcn.h>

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
        "Failed to open VDPAU backend"};
    const QStringView trimmed = line.trimmed();
    for (const char *phrase : probing) {
        if (trimmed.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void quietMediaProbing()
{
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
