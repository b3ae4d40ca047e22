#include "media/linkedreader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> s_timeoutMs{15000};

// The media back ends ask for the size and the first bytes on the GUI thread: a wait there is
// held to what the director window can bear, counted from the moment the worker began its call on
// the file, and fails the device for the GUI thread like any other time-out. The player's own threads read on: a slow file is not a dead one, and a device
// failed under the demuxer is what the decoder reports as a "partial file" or a corrupt packet.
constexpr int kGuiThreadWaitMs = 150;

std::function<void()> s_workerStartHook;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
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
    bool &expired = capped ? guiTimedOut : timedOut;
    QDeadlineTimer deadline(limit, Qt::CoarseTimer);
    for (;;) {
        if (condition() || closed || timedOut || expired)
            break;
        // On the GUI thread the short wait runs only while the worker is inside a call.
        QDeadlineTimer step = deadline;
        bool callTooLong = false;
        if (capped && inCall) {
            const qint64 left = kGuiThreadWaitMs - callClock.elapsed();
            callTooLong = left <= 0;
            step = QDeadlineTimer(qMax<qint64>(0, left), Qt::CoarseTimer);
        } else if (capped) {
            step = QDeadlineTimer(qMin<qint64>(kGuiThreadWaitMs, deadline.remainingTime()),
                                  Qt::CoarseTimer);
        }
        if (callTooLong || deadline.hasExpired()) {
            expired = !condition();
            break;
        }
        wake.wait(&mutex, step);
    }
    return condition() && !closed && !timedOut && !expired;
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
    shared->inCall = true;
    shared->callClock.start();
    lock.unlock();
    QFile file(shared->path);
    const bool ok = file.open(QIODevice::ReadOnly);
    const qint64 size = ok ? file.size() : -1;
    lock.relock();
    shared->inCall = false;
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
        shared->inCall = true;
        shared->callClock.start();
        lock.unlock();

        QByteArray result;
        bool error = false;
        if (!file.seek(pos)) {
            error = true;
        } else {
            result = file.read(length);
            error = result.isEmpty() && file.error() != QFileDevice::NoError;
        }

        lock.relock();
        shared->inCall = false;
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

int LinkedReader::timeoutMs()
{
    return s_timeoutMs.load();
}

qint64 LinkedReader::size() const
{
    Shared &shared = *m_shared;
    QMutexLocker lock(&shared.mutex);
    if (!shared.waitUntil([&] { return shared.opened; }))
        return -1;
    return shared.size;
}

void LinkedReader::abort()
{
    m_shared->close();
}

bool LinkedReader::timedOut() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->timedOut || m_shared->guiTimedOut;
}

qint64 LinkedReader::readData(char *data, qint64 maxSize)
{
    Shared &shared = *m_shared;
    QMutexLocker lock(&shared.mutex);
    if (!shared.waitUntil([&] { return shared.opened; }) || shared.failed)
        return -1;
    const qint64 position = pos();
    if (position >= shared.size)
        return 0;
    // The worker may still be on a request an earlier caller gave up on.
    if (!shared.waitUntil([&] { return shared.answeredRequest == shared.asked; }))
        return -1;
    shared.requestPos = position;
    shared.requestLength = qMin(maxSize, MaxRequest);
    shared.requested = true;
    const quint64 request = ++shared.asked;
    shared.wake.wakeAll();
    if (!shared.waitUntil([&] { return shared.answeredRequest == request; }))
        return -1;
    if (shared.readError)
        return -1;
    const qint64 count = qMin(qint64(shared.result.size()), maxSize);
    memcpy(data, shared.result.constData(), size_t(count));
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
