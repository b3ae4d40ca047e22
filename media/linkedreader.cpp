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
// held to what the director window can bear, and fails the device like any other time-out.
constexpr int kGuiThreadWaitMs = 150;

} // namespace

int LinkedReader::waitLimitMs()
{
    const int limit = s_timeoutMs.load();
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return qMin(limit, kGuiThreadWaitMs);
    return limit;
}

bool LinkedReader::Shared::waitUntil(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(waitLimitMs(), Qt::CoarseTimer);
    for (;;) {
        if (condition() || closed || timedOut)
            break;
        if (!wake.wait(&mutex, deadline) && deadline.hasExpired()) {
            timedOut = !condition();
            break;
        }
    }
    return condition() && !closed && !timedOut;
}

void LinkedReader::Shared::close()
{
    QMutexLocker lock(&mutex);
    closed = true;
    wake.wakeAll();
}

void LinkedReader::Shared::work(std::shared_ptr<Shared> shared)
{
    // Only this thread touches the file: a call that hangs on a dead volume holds up nobody.
    QFile file(shared->path);
    const bool ok = file.open(QIODevice::ReadOnly);
    QMutexLocker lock(&shared->mutex);
    shared->opened = true;
    shared->failed = !ok;
    shared->size = ok ? file.size() : -1;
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
        const qint64 pos = shared->requestPos;
        const qint64 length = shared->requestLength;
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
        shared->result = result;
        shared->readError = error;
        shared->answered = true;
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
    return m_shared->timedOut;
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
    shared.requestPos = position;
    shared.requestLength = qMin(maxSize, MaxRequest);
    shared.requested = true;
    shared.answered = false;
    shared.wake.wakeAll();
    if (!shared.waitUntil([&] { return shared.answered; }))
        return -1;
    shared.answered = false;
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
