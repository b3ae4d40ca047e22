#pragma once

#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <functional>

class QObject;

// Writes a file on a worker of its own so the window never waits on the disk: the owner's thread
// hands over a write of its newest state and goes on. Writes run one at a time in the order
// handed over, so an older state never lands after a newer one; a write still waiting is
// replaced by a newer one, since that holds every edit it held. Each outcome comes back on the
// owner's thread, in order.
class LatestSave
{
public:
    // Runs on the worker; whether the state reached the disk, and if not, why.
    using Write = std::function<bool(QString *error)>;
    using Outcome = std::function<void(bool written, const QString &error)>;

    LatestSave(QObject *owner, Outcome outcome);
    // Waits for what was handed over: the last state is written even when the owner goes.
    ~LatestSave();

    void hand(Write write);
    // A write is waiting or running.
    bool busy();
    // Blocks until everything handed over is written.
    void wait();
    // wait(), then delivers the outcomes now.
    void finish();

private:
    void drain();

    QObject *m_owner;
    Outcome m_outcome;
    QMutex m_mutex;
    Write m_waiting;
    bool m_running = false;
    QThreadPool m_pool;
};
