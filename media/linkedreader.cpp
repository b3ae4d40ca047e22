#include "media/linkedreader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> s_timeoutMs{15000};

// The media back ends ask for the size and the first bytes, and seek, on the GUI thread: a wait
// there is held to what the director window can bear, counted from the moment the worker began
// its call on the file and only while the worker sleeps in it. A worker on a core, or waiting for
// one on a busy machine, is not a volume that stopped answering: failing the read under the
// demuxer would be reported as a "partial file" of an intact one.
constexpr int kGuiThreadWaitMs = 150;
// How often the GUI thread looks again at a worker that was still busy at the end of that wait.
constexpr int kBusyRecheckMs = 10;

std::atomic<quint64> s_shortWaitChecks{0};

std::function<void()> s_workerStartHook;
std::function<void()> s_workerCallHook;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Set on a thread whose call the program refused because it had released the device.
thread_local bool t_refusedAfterRelease = false;

// The readers that refused a call because the program had released them, by address. A reader
// leaves the set when it is destroyed, so its address is never taken for a later reader's.
struct RefusedDevices
{
    QMutex mutex;
    QSet<const void *> addresses;
};

RefusedDevices &refusedDevices()
{
    // Never destroyed: a player's thread may still ask while the program exits.
    static auto *devices = new RefusedDevices;
    return *devices;
}

// Caller holds the mutex and its wait failed. The GUI thread's mark lasts until its next event
// loop turn: the read that failed belongs to the call it was in.
qint64 refused(const LinkedReader::Shared &shared, const QIODevice *device)
{
    if (!shared.closed)
        return -1;
    // A device whose volume had stopped answering failed for that first: that report stands.
    if (!shared.timedOut) {
        RefusedDevices &devices = refusedDevices();
        QMutexLocker lock(&devices.mutex);
        devices.addresses.insert(device);
    }
    if (t_refusedAfterRelease)
        return -1;
    t_refusedAfterRelease = true;
    if (onGuiThread()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { t_refusedAfterRelease = false; },
            Qt::QueuedConnection);
    }
    return -1;
}

qint64 currentThreadId()
{
#ifdef Q_OS_LINUX
    return qint64(::gettid());
#else
    return 0;
#endif
}

// Whether the thread is running or waiting for a core, as opposed to sleeping (in a file call
// on a volume that does not answer, say). Unknown counts as sleeping.
bool threadRunnable(qint64 thread)
{
#ifdef Q_OS_LINUX
    if (thread <= 0)
        return false;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%lld/stat", static_cast<long long>(thread));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char stat[512];
    const ssize_t got = ::read(fd, stat, sizeof stat - 1);
    ::close(fd);
    if (got <= 0)
        return false;
    stat[got] = '\0';
    // "pid (name) S ...": the name may hold anything, the state follows its last parenthesis.
    const char *name = std::strrchr(stat, ')');
    return name && name[1] == ' ' && name[2] == 'R';
#else
    Q_UNUSED(thread);
    return false;
#endif
}

} // namespace

int LinkedReader::waitLimitMs()
{
    const int limit = s_timeoutMs.load();
    return onGuiThread() ? qMin(limit, kGuiThreadWaitMs) : limit;
}

bool LinkedReader::Shared::waitUntil(const std::function<bool()> &condition)
{
    const int limit = s_timeoutMs.load();
    const bool capped = kGuiThreadWaitMs < limit && onGuiThread();
    QDeadlineTimer deadline(limit, Qt::CoarseTimer);
    const auto giveUp = [&] {
        if (!capped) {
            timedOut = true;
            return;
        }
        guiGaveUp = true;
        guiGaveUpAt = progress;
    };
    for (;;) {
        if (condition() || closed || timedOut || (capped && guiStuck()))
            break;
        if (deadline.hasExpired()) {
            giveUp();
            break;
        }
        // On the GUI thread the short wait runs only while the worker is inside a call.
        qint64 stepMs = deadline.remainingTime();
        if (capped && inCall) {
            const qint64 left = kGuiThreadWaitMs - callClock.elapsed();
            if (left > 0) {
                stepMs = qMin(stepMs, left);
            } else {
                const bool busy = callReturned.load() || threadRunnable(workerThread);
                if (!busy)
                    giveUp();
                // Counted once the choice is made: a test holding the worker until then sees
                // the choice the program made, whatever it does with the worker next.
                ++s_shortWaitChecks;
                if (!busy)
                    break;
                stepMs = qMin<qint64>(stepMs, kBusyRecheckMs);
            }
        } else if (capped) {
            stepMs = qMin<qint64>(stepMs, kGuiThreadWaitMs);
        }
        wake.wait(&mutex, QDeadlineTimer(qMax<qint64>(0, stepMs), Qt::CoarseTimer));
    }
    return condition() && !closed && !timedOut && !(capped && guiStuck());
}

void LinkedReader::Shared::close()
{
    QMutexLocker lock(&mutex);
    closed = true;
    wake.wakeAll();
}

void LinkedReader::Shared::work(std::shared_ptr<Shared> shared)
{
    workerStarting();
    // Only this thread touches the file: a call that hangs on a dead volume holds up nobody.
    QMutexLocker lock(&shared->mutex);
    shared->workerThread = currentThreadId();
    const auto beginCall = [&] {
        shared->inCall = true;
        shared->callReturned = false;
        shared->callClock.start();
        lock.unlock();
        if (s_workerCallHook)
            s_workerCallHook();
    };
    const auto endCall = [&] {
        shared->callReturned = true;
        lock.relock();
        shared->inCall = false;
        ++shared->progress;
    };
    beginCall();
    QFile file(shared->path);
    const bool ok = file.open(QIODevice::ReadOnly);
    const qint64 size = ok ? file.size() : -1;
    endCall();
    shared->opened = true;
    shared->failed = !ok;
    shared->size = size;
    shared->wake.wakeAll();
    if (!ok)
        return;
    for (;;) {
        if (shared->closed)
            break;
        if (!shared->requested) {
            shared->wake.wait(&shared->mutex);
            continue;
        }
        shared->requested = false;
        const quint64 request = shared->asked;
        const qint64 pos = shared->requestPos;
        const qint64 length = shared->requestLength;
        beginCall();

        QByteArray result;
        bool error = false;
        if (!file.seek(pos)) {
            error = true;
        } else {
            result = file.read(length);
            error = result.isEmpty() && file.error() != QFileDevice::NoError;
        }

        endCall();
        shared->result = result;
        shared->readError = error;
        shared->answeredRequest = request;
        shared->wake.wakeAll();
    }
}

LinkedReader::LinkedReader(const QString &path, QObject *parent)
    : QIODevice(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->path = path;
    std::thread([shared = m_shared] { Shared::work(shared); }).detach();
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

LinkedReader::~LinkedReader()
{
    m_shared->close();
    RefusedDevices &devices = refusedDevices();
    QMutexLocker lock(&devices.mutex);
    devices.addresses.remove(static_cast<const QIODevice *>(this));
}

void LinkedReader::setTimeoutMs(int ms)
{
    s_timeoutMs.store(ms);
}

void LinkedReader::setWorkerStartHook(std::function<void()> hook)
{
    s_workerStartHook = std::move(hook);
}

void LinkedReader::workerStarting()
{
    if (s_workerStartHook)
        s_workerStartHook();
}

void LinkedReader::setWorkerCallHook(std::function<void()> hook)
{
    s_workerCallHook = std::move(hook);
}

quint64 LinkedReader::shortWaitChecks()
{
    return s_shortWaitChecks.load();
}

int LinkedReader::timeoutMs()
{
    return s_timeoutMs.load();
}

qint64 LinkedReader::size() const
{
    Shared &shared = *m_shared;
    QMutexLocker lock(&shared.mutex);
    if (!shared.waitUntil([&] { return shared.opened; }))
        return refused(shared, this);
    return shared.size;
}

void LinkedReader::abort()
{
    m_shared->close();
}

bool LinkedReader::refusedAfterRelease()
{
    return t_refusedAfterRelease;
}

bool LinkedReader::refusedAfterRelease(const void *device)
{
    RefusedDevices &devices = refusedDevices();
    QMutexLocker lock(&devices.mutex);
    return device && devices.addresses.contains(device);
}

bool LinkedReader::timedOut() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->timedOut || m_shared->guiGaveUp;
}

qint64 LinkedReader::readData(char *data, qint64 maxSize)
{
    Shared &shared = *m_shared;
    QMutexLocker lock(&shared.mutex);
    if (!shared.waitUntil([&] { return shared.opened; }))
        return refused(shared, this);
    if (shared.failed)
        return -1;
    const qint64 position = pos();
    if (position >= shared.size) {
        t_refusedAfterRelease = false;
        return 0;
    }
    // The worker may still be on a request an earlier caller gave up on.
    if (!shared.waitUntil([&] { return shared.answeredRequest == shared.asked; }))
        return refused(shared, this);
    shared.requestPos = position;
    shared.requestLength = qMin(maxSize, MaxRequest);
    shared.requested = true;
    const quint64 request = ++shared.asked;
    shared.wake.wakeAll();
    if (!shared.waitUntil([&] { return shared.answeredRequest == request; }))
        return refused(shared, this);
    if (shared.readError)
        return -1;
    const qint64 count = qMin(qint64(shared.result.size()), maxSize);
    memcpy(data, shared.result.constData(), size_t(count));
    t_refusedAfterRelease = false;
    return count;
}

namespace LinkedMedia {

void release(QMediaPlayer *player)
{
    if (!player)
        return;
    // The devices stay children of the player and go with it; only their reads are abandoned.
    const auto readers = player->findChildren<LinkedReader *>(Qt::FindDirectChildrenOnly);
    for (LinkedReader *reader : readers)
        reader->abort();
}

void setSource(QMediaPlayer *player, const QString &path)
{
    if (!player)
        return;
    release(player);
    if (path.isEmpty()) {
        player->setSource(QUrl());
        return;
    }
    player->setSourceDevice(new LinkedReader(path, player), QUrl::fromLocalFile(path));
}

} // namespace LinkedMedia
