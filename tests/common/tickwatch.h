#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace TestSupport {

// How late a 10 ms timer on the GUI thread ran at worst while it lived: what the operator would
// feel as a frozen window.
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
    }

    qint64 worstLateMs() const { return qMax<qint64>(0, m_worstGap - kIntervalMs); }

private:
    static constexpr int kIntervalMs = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worstGap = 0;
};

} // namespace TestSupport
