#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <ctime>

namespace TestSupport {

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
