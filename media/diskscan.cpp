/*
 * Runs a caller's file-system walk on a detached thread, while a timer on the context's thread
 * decides whether it has finished or is stuck. The two sides meet in the shared State: atomics
 * carry heartbeat, done and cancel, and the mutex covers the result lists. expand() brackets its
 * file-system calls with beat() and rest(), which is what lets the timer tell a hung call from
 * slow work.
 */
#include "media/diskscan.h"

#include "media/naturalorder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include <system_error>
#include <thread>

namespace {

DiskScan::PathHook s_hook;
TickClock s_clock;

} // namespace

void DiskScan::State::beat()
{
    // Zero means "in no call", so a call entered at 0 ms is stored as 1; otherwise its hang would
    // never be noticed.
    heartbeat.store(qMax<qint64>(nowMs(), 1));
}

void DiskScan::State::rest()
{
    heartbeat.store(0);
}

qint64 DiskScan::State::nowMs() const
{
    // The replacement clock counts in nanoseconds: a reading of 50000000 becomes 50 ms.
    return ticks ? ticks() / 1000000 : clock.elapsed();
}

void DiskScan::start(QObject *context, int stallMs, std::shared_ptr<State> state,
                     std::function<void()> work, std::function<void(bool stalled)> completion)
{
    state->clock.start();
    // Copied before the thread exists, so a clock set later leaves this walk alone.
    state->ticks = s_clock;
    // A thread still waiting for its first turn is in no call yet.
    state->rest();
    state->hook = testHook();

    bool running = true;
    try {
        // The thread shares ownership of the state, so a call that returns long after the walk was
        // given up still finds it alive.
        std::thread([state, work = std::move(work)] {
            work();
            state->done.store(true);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the walk counts as stalled before it found anything.
        running = false;
    }

    auto *timer = new QTimer(context);
    timer->setInterval(TickMs);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, context,
                     [timer, state, stallMs, running, completion = std::move(completion)] {
                         bool stalled = !running;
                         if (running && !state->done.load()) {
                             // The time is read before the heartbeat: a beat() in between makes
                             // the difference negative, not a false stall. With stallMs 3000 and a
                             // heartbeat of 1200, 4200 still passes and 4201 is stalled.
                             const qint64 now = state->nowMs();
                             const qint64 since = state->heartbeat.load();
                             stalled = since > 0 && now - since > qint64(stallMs);
                             // The work may have returned meanwhile: its lists are whole then.
                             if (state->done.load())
                                 stalled = false;
                             else if (!stalled)
                                 return;
                         }
                         // Stopped before the completion runs, so an event loop inside it cannot
                         // fire a second one.
                         timer->stop();
                         timer->deleteLater();
                         state->cancel.store(true);
                         completion(stalled);
                     });
    timer->start();
}

void DiskScan::expand(State &state, const QStringList &roots, const Filter &filter,
                      QList<QStringList> *output)
{
    for (const QString &root : roots) {
        if (state.cancel.load())
            return;
        state.beat();
        if (state.hook)
            state.hook(root);
        const bool folder = QFileInfo(root).isDir();
        state.rest();
        if (folder) {
            {
                // Added before the walk, so files found before a stall are already in the caller's
                // lists.
                QMutexLocker lock(&state.mutex);
                output->append(QStringList());
            }
            state.beat();
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            // Counts the files seen, accepted or not.
            int taken = 0;
            while (!state.cancel.load() && taken < MaxEntries && it.hasNext()) {
                const QString path = it.next();
                ++taken;
                if (state.hook)
                    state.hook(path);
                state.rest();
                if (filter(path)) {
                    QMutexLocker lock(&state.mutex);
                    output->last().append(path);
                }
                state.beat();
            }
            state.rest();
            continue;
        }
        state.beat();
        const bool accepted = filter(root) && QFileInfo::exists(root);
        state.rest();
        QMutexLocker lock(&state.mutex);
        // A rejected root still gets an empty list, which keeps list and root at the same index.
        output->append(accepted ? QStringList{root} : QStringList());
    }
}

QStringList DiskScan::ordered(QList<QStringList> lists)
{
    QStringList files;
    for (QStringList &list : lists) {
        NaturalOrder::sort(list);
        files += list;
    }
    return files;
}

void DiskScan::setTestHook(PathHook hook)
{
    s_hook = std::move(hook);
}

DiskScan::PathHook DiskScan::testHook()
{
    return s_hook;
}

void DiskScan::setTestClock(TickClock clock)
{
    s_clock = std::move(clock);
}
