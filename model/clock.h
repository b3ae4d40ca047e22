#pragma once

#include <QDateTime>

#include <functional>

// The current local date and time, for everything that stamps, ages, throttles or schedules:
// injected so tests can set the time instead of waiting for it. An empty clock is the system's.
using Clock = std::function<QDateTime()>;

// What the clock says, or the system's local time when it is empty.
inline QDateTime timeOf(const Clock &clock)
{
    return clock ? clock() : QDateTime::currentDateTime();
}

// Nanoseconds on a steady clock, for what measures short intervals (frame times): injected like
// the clock above. An empty one is the owner's own elapsed-time clock.
using TickClock = std::function<qint64()>;
