#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <thread>

namespace TestSupport {

// How late a 10 ms timer on a thread of its own, with its own event loop, ran at worst while it
// lived: how much the machine alone delays a thread that wants to run. A busy machine delays the
// GUI thread about as much, so a test subtracts this from what it measures there.
class MachineWatch
{
public:
    MachineWatch()
    {
        m_control = std::thread([this] {
            QEventLoop loop;
            QTimer timer;
            QElapsedTimer clock;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setInterval(kIntervalMs);
            QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
                const qint64 late = clock.restart() - kIntervalMs;
                if (late > m_late.load())
                    m_late.store(late);
                if (m_stop.load())
                    loop.quit();
            });
            timer.start();
            clock.start();
            loop.exec();
        });
    }

    ~MachineWatch()
    {
        m_stop.store(true);
        m_control.join();
    }

    // The worst lateness in milliseconds since the watch began or was last reset.
    qint64 lateMs() const { return qMax<qint64>(0, m_late.load()); }
    void reset() { m_late.store(0); }

    static constexpr int kIntervalMs = 10;

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_late{0};
    std::thread m_control;
};

// How late a 10 ms timer on the GUI thread ran at worst while it lived: what the operator would
// feel as a frozen window, told apart from a busy machine by a MachineWatch beside it.
class TickWatch
{
public:
    TickWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(MachineWatch::kIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_worstGap = qMax(m_worstGap, m_clock.restart()); });
        m_timer.start();
        m_clock.start();
    }

    // The GUI timer's worst lateness in milliseconds.
    qint64 worstLateMs() const
    {
        return qMax<qint64>(0, m_worstGap - MachineWatch::kIntervalMs);
    }
    // The worst lateness the machine alone caused, as seen by the control thread.
    qint64 machineLateMs() const { return m_machine.lateMs(); }
    // How much later than the control thread the GUI timer may run with nothing holding it: on
    // a machine with every core busy the two threads get their turns apart (41 ms seen at load
    // 25). Far below any wait a test looks for.
    static constexpr int kApartMs = 100;

private:
    MachineWatch m_machine;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worstGap = 0;
};

// The processor time this process has used, in milliseconds: what a computation costs, whatever
// else the machine runs meanwhile. Tests that guard against runaway work measure this, not the
// wall clock.
inline qint64 processCpuMs()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// Runs the event loop until the condition holds or the time is up, and says whether it holds. Unlike
// QTRY_* (which sleeps between its polls) the GUI thread stays free to serve its timers on time.
template<typename Condition>
bool runUntil(Condition condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!condition()) {
        poll.start();
        loop.exec();
    }
    return condition();
}

} // namespace TestSupport
