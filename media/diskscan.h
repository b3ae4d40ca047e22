#pragma once

#include "model/clock.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// Files under folders the user chose, gathered on a detached thread while a timer on the
// caller's thread watches how long the walk has been inside a file-system call. A call that does
// not return (a hung share, a volume gone) gets the walk given up and the caller gets what was
// found so far; a worker that merely waits for a core is never taken for one. The caller's thread
// never waits on the file system.
class DiskScan
{
public:
    using PathHook = std::function<void(const QString &path)>;
    using Filter = std::function<bool(const QString &path)>;

    // Shared by the caller, the worker and the watch. A caller's job record derives from it and
    // adds its roots and result lists.
    struct State
    {
        // Guards the caller's result lists.
        QMutex mutex;
        QElapsedTimer clock;
        // The clock's reading when the worker went into the call it is in now, never below 1;
        // 0 while it is not inside one (not started yet, between entries, sorting).
        std::atomic<qint64> heartbeat{0};
        std::atomic<bool> done{false};
        std::atomic<bool> cancel{false};
        PathHook hook;
        // Stands in for the clock when set (see setTestClock).
        TickClock ticks;

        // Before a call that may hang; the time from here counts towards the stall limit until
        // the next beat() or rest().
        void beat();
        // The call returned: what the worker does now is its own work, however slowly it gets a
        // core for it.
        void rest();
        // Milliseconds on the walk's clock.
        qint64 nowMs() const;
    };

    // Runs the work on a new detached thread and calls the completion once, on the context's
    // thread: with false when the work returned, with true when it stayed inside one call (from a
    // beat() to the next beat() or rest()) for longer than stallMs. Nothing is called once the
    // context is gone.
    static void start(QObject *context, int stallMs, std::shared_ptr<State> state,
                      std::function<void()> work, std::function<void(bool stalled)> completion);
    // The walk, inside the work: one list per root of the accepted files, appended under the
    // mutex; a folder is walked with every sub-folder, at most MaxEntries entries.
    static void expand(State &state, const QStringList &roots, const Filter &filter,
                       QList<QStringList> *output);
    // The files of every list in natural order within it, the lists one after another.
    static QStringList ordered(QList<QStringList> lists);
    // Sees every path the walks started from now on take; for tests.
    static void setTestHook(PathHook hook);
    // The observer installed now, for the other walks of the program that tests hang the same way.
    static PathHook testHook();
    // The clock of the walks started from now on, so tests can stand a walk still for as long as
    // they like and then pass the stall limit at once; empty for each walk's own.
    static void setTestClock(TickClock clock);

    static constexpr int MaxEntries = 500000;
    static constexpr int TickMs = 50;
};
