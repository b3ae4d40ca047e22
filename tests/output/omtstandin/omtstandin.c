/* A stand-in for the network video library, for tests and benchmarks only: it sends nothing
 * anywhere, paces each video send like a real sender would and, once told a log file, writes one
 * JSON object a line for every call so a test can see exactly what the program handed over. */

#define _POSIX_C_SOURCE 200809L

#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define EXPORT __attribute__((visibility("default")))

enum { recordSize = 112 };

struct sender
{
    struct timespec lastSend;
    int hasSent;
};

static pthread_mutex_t logLock = PTHREAD_MUTEX_INITIALIZER;
static int64_t sendCount;
static FILE *logFile;

/* Starts one log line: the log stays locked, and NULL comes back while there is no log. */
static FILE *beginLine(void)
{
    pthread_mutex_lock(&logLock);
    if (!logFile)
        pthread_mutex_unlock(&logLock);
    return logFile;
}

/* Ends the line begun by beginLine(), flushed so a reader sees it at once. */
static void endLine(FILE *out)
{
    fputs("}\n", out);
    fflush(out);
    pthread_mutex_unlock(&logLock);
}

/* Writes text as a JSON string, quotes included. */
static void writeString(FILE *out, const char *text)
{
    fputc('"', out);
    for (const unsigned char *c = (const unsigned char *)text; *c; ++c) {
        if (*c == '"' || *c == '\\')
            fprintf(out, "\\%c", *c);
        else if (*c < 0x20)
            fprintf(out, "\\u%04x", *c);
        else
            fputc(*c, out);
    }
    fputc('"', out);
}

static void writeHex(FILE *out, const unsigned char *bytes, size_t count)
{
    fputc('"', out);
    for (size_t i = 0; i < count; ++i)
        fprintf(out, "%02x", bytes[i]);
    fputc('"', out);
}

static uint64_t fnv1a64(const unsigned char *bytes, size_t count)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

static int32_t readInt32(const unsigned char *record, size_t offset)
{
    int32_t value;
    memcpy(&value, record + offset, sizeof value);
    return value;
}

/* Sleeps until one frame interval after the previous send began. */
static void pace(struct sender *sender, int32_t numerator, int32_t denominator)
{
    if (sender->hasSent && numerator > 0 && denominator > 0) {
        const int64_t interval = (int64_t)1000000000 * denominator / numerator;
        struct timespec due = sender->lastSend;
        due.tv_nsec += interval % 1000000000;
        due.tv_sec += interval / 1000000000 + due.tv_nsec / 1000000000;
        due.tv_nsec %= 1000000000;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, NULL) != 0) { }
    }
    clock_gettime(CLOCK_MONOTONIC, &sender->lastSend);
    sender->hasSent = 1;
}

EXPORT void omt_setloggingfilename(const char *path)
{
    pthread_mutex_lock(&logLock);
    if (!logFile && path && *path)
        logFile = fopen(path, "a");
    pthread_mutex_unlock(&logLock);
    FILE *out = beginLine();
    if (out) {
        fputs("{\"call\":\"setloggingfilename\",\"file\":", out);
        writeString(out, path);
        endLine(out);
    }
}

EXPORT void *omt_send_create(const char *name, int32_t quality)
{
    FILE *out = beginLine();
    if (out) {
        fputs("{\"call\":\"create\",\"name\":", out);
        if (name)
            writeString(out, name);
        else
            fputs("null", out);
        fprintf(out, ",\"quality\":%d", (int)quality);
        endLine(out);
    }

    if (getenv("OMTSTANDIN_NO_SENDER"))
        return NULL;
    return calloc(1, sizeof(struct sender));
}

#ifndef OMTSTANDIN_WITHOUT_GETADDRESS
EXPORT int32_t omt_send_getaddress(void *sender, char *address, int32_t length)
{
    (void)sender;
    FILE *out = beginLine();
    if (out) {
        fprintf(out, "{\"call\":\"getaddress\",\"length\":%d", (int)length);
        endLine(out);
    }

    const char *own = "127.0.0.1:6400";
    if (!address || length <= 0)
        return 0;
    const size_t written = strlen(own) < (size_t)length - 1 ? strlen(own) : (size_t)length - 1;
    memcpy(address, own, written);
    address[written] = '\0';
    return (int32_t)written;
}
#endif

/* Microseconds on the monotonic clock. */
static long long nowUs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

EXPORT int32_t omt_send(void *handle, const void *frame)
{
    const long long entered = nowUs();
    struct sender *sender = handle;
    const unsigned char *record = frame;
    pace(sender, readInt32(record, 36), readInt32(record, 40));

    __atomic_add_fetch(&sendCount, 1, __ATOMIC_RELAXED);

    const unsigned char *pixels;
    memcpy(&pixels, record + 64, sizeof pixels);
    const int32_t length = readInt32(record, 72);
    const size_t count = pixels && length > 0 ? (size_t)length : 0;

    FILE *out = beginLine();
    if (out) {
        fputs("{\"call\":\"send\",\"record\":", out);
        writeHex(out, record, recordSize);
        fputs(",\"first\":", out);
        writeHex(out, pixels, count < 16 ? count : 16);
        fprintf(out, ",\"hash\":\"%016llx\"", (unsigned long long)fnv1a64(pixels, count));
        /* When the caller came and when it got its answer back: its own time between sends. */
        fprintf(out, ",\"entered\":%lld,\"left\":%lld", entered, nowUs());
        endLine(out);
    }
    return length;
}

/* Set by a probe in the same process to change the receivers while the sender runs; until then
 * (-1) the environment's count holds. */
static int32_t receiversSet = -1;

EXPORT void omtstandin_set_receivers(int32_t count)
{
    __atomic_store_n(&receiversSet, count, __ATOMIC_RELAXED);
}

#ifndef OMTSTANDIN_WITHOUT_CONNECTIONS
EXPORT int32_t omt_send_connections(void *sender)
{
    (void)sender;
    const int32_t set = __atomic_load_n(&receiversSet, __ATOMIC_RELAXED);
    if (set >= 0)
        return set;
    const char *receivers = getenv("OMTSTANDIN_RECEIVERS");
    return receivers ? (int32_t)atoi(receivers) : 0;
}
#endif

EXPORT void omt_send_destroy(void *sender)
{
    FILE *out = beginLine();
    if (out) {
        fputs("{\"call\":\"destroy\"", out);
        endLine(out);
    }
    free(sender);
}

/* Not part of the real library: how many video frames went out, for benchmarks that run with the
 * log off. */
EXPORT int64_t omtstandin_sends(void)
{
    return __atomic_load_n(&sendCount, __ATOMIC_RELAXED);
}
