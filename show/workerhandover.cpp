/*
 * Passes a worker's result to its waiting caller, or queues a call on the owner's thread once the
 * caller has given up. Jobs and queued calls share the Link, which therefore outlives the handover
 * and tells them whether it still exists.
 */
#include "show/workerhandover.h"

#include "model/shutdown.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>

// How a worker reaches the owner, cleared when the handover goes.
struct WorkerHandover::Link
{
    QMutex mutex;
    bool alive = true;
    QObject *owner = nullptr;
};

WorkerHandover::WorkerHandover(QObject *owner) : m_link(std::make_shared<Link>())
{
    m_link->owner = owner;
}

WorkerHandover::~WorkerHandover()
{
    QMutexLocker lock(&m_link->mutex);
    m_link->alive = false;
}

bool WorkerHandover::wait(Job &job, int ms)
{
    QDeadlineTimer deadline(ms);
    // A wake-up without a result waits again, within the same deadline.
    while (!job.done && job.ended.wait(&job.mutex, deadline)) { }
    return job.done;
}

void WorkerHandover::finish(Job &job, const std::function<void()> &store,
                            std::function<void()> late)
{
    QMutexLocker lock(&job.mutex);
    store();
    job.done = true;
    job.ended.wakeAll();
    if (job.callerWaits)
        return;
    lock.unlock();

    const std::shared_ptr<Link> link = job.link;
    // Held until the call is queued, so the destructor cannot finish in between.
    QMutexLocker linked(&link->mutex);
    if (!link->alive || Shutdown::closing.load())
        return;
    QMetaObject::invokeMethod(
        link->owner,
        [link, late = std::move(late)] {
            // The handover goes on this thread too: alive here, it stays so for the call.
            QMutexLocker guard(&link->mutex);
            const bool alive = link->alive;
            // Released first because late may destroy the handover, whose destructor locks this
            // non-recursive mutex.
            guard.unlock();
            if (alive)
                late();
        },
        Qt::QueuedConnection);
}
