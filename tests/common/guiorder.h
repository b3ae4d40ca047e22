#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace TestSupport {

// A point a worker thread waits at until the test lets it go, as a call on a volume that stopped
// answering would: the hook of a walk or a reader calls wait(). The wait ends by itself only after
// two minutes, so nothing hangs for ever; a HoldOrder (common/holdorder.h) around it lets go
// long before that when the program is at fault.
class Gate
{
public:
    // On the worker. Only the first call waits; later ones pass.
    void wait()
    {
        std::unique_lock lock(m_mutex);
        if (m_reached)
            return;
        m_reached = true;
        m_wake.wait_for(lock, std::chrono::minutes(2), [this] { return m_open; });
        m_open = true;
    }
    // From any thread.
    void let()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    bool reached() const
    {
        std::lock_guard lock(m_mutex);
        return m_reached;
    }
    // The worker has gone on past the gate.
    bool passed() const
    {
        std::lock_guard lock(m_mutex);
        return m_reached && m_open;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_reached = false;
    bool m_open = false;
};

// A clock for a program's tick clock seam (nanoseconds) that stands still until the test moves
// it, and counts how often the GUI thread read it: a program that reads it once a round of its
// timer lets a test wait for rounds, not for time, and a give-up "after 5 s" come exactly when the
// test passes 5 s, at any load.
class StillClock
{
public:
    explicit StillClock(qint64 startMs = 1000) : m_state(std::make_shared<State>())
    {
        m_state->ms = startMs;
    }

    std::function<qint64()> ticks() const
    {
        return [state = m_state] {
            const QCoreApplication *app = QCoreApplication::instance();
            if (app && QThread::currentThread() == app->thread())
                ++state->guiReads;
            return state->ms.load() * 1000000;
        };
    }
    qint64 ms() const { return m_state->ms.load(); }
    void setMs(qint64 ms) { m_state->ms.store(ms); }
    int guiReads() const { return m_state->guiReads.load(); }

private:
    struct State
    {
        std::atomic<qint64> ms{0};
        std::atomic<int> guiReads{0};
    };
    std::shared_ptr<State> m_state;
};

// Runs the event loop until a timer of the given interval, started now, has fired the given
// number of times (at most a minute). A program's timer of that interval or a shorter one, started
// before, has by then had at least one more round, however late a busy machine runs them: timers
// fire in the order they fell due, and one started earlier fell due first. Two rounds leave room
// for a coarse timer, which may fall due 5 % late.
inline bool roundsPassed(int intervalMs, int rounds = 2)
{
    QEventLoop loop;
    QTimer witness;
    witness.setTimerType(Qt::PreciseTimer);
    witness.setInterval(intervalMs);
    int fired = 0;
    QObject::connect(&witness, &QTimer::timeout, &loop, [&] {
        if (++fired >= rounds)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    witness.start();
    loop.exec();
    return fired >= rounds;
}

// Runs the event loop until everything posted to the GUI thread before the call has been
// delivered, and what that posted in turn, the given number of turns deep (at most a minute):
// posted events are delivered in the order they were posted. A zero-time single-shot timer is a
// posted call too.
inline bool postedEventsDelivered(int turns = 3)
{
    for (int turn = 0; turn < turns; ++turn) {
        QEventLoop loop;
        bool reached = false;
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                reached = true;
                loop.quit();
            },
            Qt::QueuedConnection);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!reached)
            return false;
    }
    return true;
}

} // namespace TestSupport
