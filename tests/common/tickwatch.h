#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace TestSupport {

// How late a 10 ms timer on the GUI thread ran at worst while it lived: what the operator would
// feel as a frozen window. A thread of its own measures how late the machine alone makes a 10 ms
// sleep meanwhile, so a busy machine is not taken for a blocked GUI thread.
class TickWatch
{
public:
    TickWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_worstGap = qMax(m_worstGap, m_clock.restart()); });
        m_timer.start();
        m_clock.start();
        // The same kind of timer on a thread of its own with its own event loop.
        m_control = std::thread([this] {
            QEventLoop loop;
            QTimer timer;
            QElapsedTimer clock;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setInterval(kIntervalMs);
            QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
                const qint64 late = clock.restart() - kIntervalMs;
                if (late > m_machineLate.load())
                    m_machineLate.store(late);
                if (m_stop.load())
                    loop.quit();
            });
            timer.start();
            clock.start();
            loop.exec();
        });
    }

    ~TickWatch()
    {
        m_stop.store(true);
        m_control.join();
    }

    // The GUI timer's worst lateness in milliseconds.
    qint64 worstLateMs() const { return qMax<qint64>(0, m_worstGap - kIntervalMs); }
    // The worst lateness the machine alone caused, as seen by the control thread.
    qint64 machineLateMs() const { return m_machineLate.load(); }

private:
    static constexpr int kIntervalMs = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worstGap = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_machineLate{0};
    std::thread m_control;
};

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
