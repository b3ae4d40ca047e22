#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>

class QObject;

// How a job run on a thread of its own hands its result to the GUI thread: to the caller while it
// still waits for it, else through the owner's event loop. Results that end after the handover is
// gone, or while the program closes, are dropped.
class WorkerHandover
{
public:
    struct Link;

    // What a job's worker shares with its caller.
    struct Job
    {
        QMutex mutex;
        QWaitCondition ended;
        // Under the mutex: whether the worker has stored its result, and whether the caller still
        // waits for it.
        bool done = false;
        bool callerWaits = true;
        std::shared_ptr<Link> link;
    };

    explicit WorkerHandover(QObject *owner);
    ~WorkerHandover();
    WorkerHandover(const WorkerHandover &) = delete;
    WorkerHandover &operator=(const WorkerHandover &) = delete;

    void attach(Job &job) const { job.link = m_link; }
    // On the caller, with the job's mutex held: waits until the worker is done or ms have passed.
    static bool wait(Job &job, int ms);
    // On the worker: stores its result under the job's mutex and wakes the caller; once the caller
    // waits no more, late runs on the owner's thread instead, while the handover lives.
    static void finish(Job &job, const std::function<void()> &store, std::function<void()> late);

private:
    std::shared_ptr<Link> m_link;
};
