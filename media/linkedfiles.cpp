/*
 * Answers whether files exist and how large they are from a cache, so that a slow or hung volume
 * holds a caller up for about 150 ms at most. Unknown or stale paths go through
 * Hub::enqueueLocked() into one queue per volume, each emptied by its own detached thread in
 * Hub::work(). An answer not there in time counts as missing for now; when it comes, deliver()
 * compares it with what callers were told and emits changed() if it differs. The threads share
 * ownership of the Hub, and its mutex guards the queues and answers.
 */
#include "media/linkedfiles.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutexLocker>

#include <system_error>
#include <thread>

namespace {

constexpr int kWaitMs = 150;
// Older answers are still given, but asked again in the background.
constexpr qint64 kStaleMs = 5000;

// Runs on a volume's thread, because either call may hang on a dead share. For a missing file the
// size keeps the -1 that work() put there.
bool statProbe(const QString &path, qint64 *size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    *size = info.size();
    return true;
}

} // namespace

// Steady time for measuring waits and running probes; epochMs() is the replaceable clock that only
// ages answers.
qint64 LinkedFiles::Hub::now() const
{
    return timer.elapsed();
}

qint64 LinkedFiles::Hub::epochMs() const
{
    return clock ? clock().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

// The caller holds the mutex. A path stays in pending from here until its answer is stored, so it
// is never queued twice, not even while its probe runs.
void LinkedFiles::Hub::enqueueLocked(const QString &path, const std::shared_ptr<Hub> &self)
{
    if (pending.contains(path))
        return;
    pending.insert(path);
    const QString volume = volumeOf(path);
    queues[volume].push_back(path);
    if (busy.contains(volume))
        return;
    // A volume has an entry in busy as long as it has a thread: 0 between probes, otherwise the
    // time the current probe began. Set before the thread starts, it makes later paths just join
    // the queue.
    busy.insert(volume, 0);
    try {
        std::thread([self, volume] { self->work(volume); }).detach();
    } catch (const std::system_error &) {
        // No thread to be had now: drop the volume's queue so a later call can try again.
        for (const QString &queued : queues.value(volume))
            pending.remove(queued);
        queues.remove(volume);
        busy.remove(volume);
    }
}

// Holds the mutex except during the probe. The queue is found empty and busy is cleared under the
// same lock, so a path queued afterwards starts a new thread and is not left behind.
void LinkedFiles::Hub::work(const QString &volume)
{
    QMutexLocker lock(&mutex);
    for (;;) {
        const auto queue = queues.find(volume);
        if (queue == queues.end() || queue->empty())
            break;
        const QString path = queue->front();
        queue->pop_front();
        const qint64 started = now();
        // 0 stands for "no probe running", so a probe begun at 0 ms is recorded as 1.
        busy.insert(volume, started < 2 ? 1 : started);
        // Copied under the lock, since setProbe() may replace both while the probe runs unlocked.
        const Probe probeNow = probe;
        const quint64 probeGeneration = generation;
        lock.unlock();

        qint64 size = -1;
        const bool found = probeNow(path, &size);

        lock.relock();
        busy.insert(volume, 0);
        // The path is still in pending, so enqueueLocked() would turn it away; it goes back into
        // the queue directly.
        if (probeGeneration != generation) {
            // The probe was replaced meanwhile: ask the new one instead of storing a stale answer.
            queues[volume].push_back(path);
            continue;
        }
        Entry entry;
        entry.known = true;
        entry.exists = found;
        entry.size = found ? size : -1;
        // Kept in UTC: ages are then read without a time-zone lookup per answer.
        entry.time = timeOf(clock).toUTC();
        answers.insert(path, entry);
        pending.remove(path);
        // Lets the path have a new wait if its answer is dropped or marked unknown later.
        waited.remove(path);
        answered.wakeAll();
        // One queued call serves all answers that arrive before it runs. The owner is read under
        // the mutex the destructor takes, so it still exists while the call is posted.
        if (owner && !deliveryPosted) {
            deliveryPosted = true;
            LinkedFiles *target = owner;
            QMetaObject::invokeMethod(
                target, [target] { target->deliver(); }, Qt::QueuedConnection);
        }
    }
    queues.remove(volume);
    busy.remove(volume);
}

LinkedFiles::LinkedFiles(QObject *parent) : QObject(parent), m_hub(std::make_shared<Hub>())
{
    m_hub->timer.start();
    m_hub->owner = this;
    m_hub->probe = statProbe;
}

// Does not wait for the threads: a hung probe cannot delay this, and work() posts nothing once the
// owner is null.
LinkedFiles::~LinkedFiles()
{
    QMutexLocker lock(&m_hub->mutex);
    m_hub->owner = nullptr;
}

bool LinkedFiles::exists(const QString &path)
{
    if (path.isEmpty())
        return false;
    Entry entry = lookup(path);
    if (!entry.known) {
        bool firstWait = false;
        {
            // The answer may have come since lookup(), so it is looked for again, and the path
            // queued, in one locked step.
            QMutexLocker lock(&m_hub->mutex);
            const auto it = m_hub->answers.constFind(path);
            if (it != m_hub->answers.constEnd() && it->known) {
                entry = *it;
            } else {
                m_hub->enqueueLocked(path, m_hub);
                // A path that already had its wait answers "not known yet" until the probe reports.
                firstWait = !m_hub->waited.contains(path);
                if (firstWait)
                    m_hub->waited.insert(path);
            }
        }
        // Outside the lock above, because waitFor() takes the same mutex.
        if (firstWait) {
            waitFor({path}, kWaitMs);
            entry = lookup(path);
        }
    }
    // Remembered so that deliver() can tell whether a later answer is news. This map is used
    // without the mutex, so callers stay on the owner's thread.
    m_told.insert(path, entry.exists);
    return entry.exists;
}

// Results match the paths index by index, with false for an empty path. The wait is shared: forty
// unknown paths cost one 150 ms wait, not forty.
QList<bool> LinkedFiles::existAll(const QStringList &paths)
{
    prefetch(paths);
    QList<bool> found(paths.size(), false);
    {
        QMutexLocker lock(&m_hub->mutex);
        const qint64 now = m_hub->epochMs();
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QString &path = paths.at(i);
            if (path.isEmpty())
                continue;
            const auto it = m_hub->answers.constFind(path);
            // Still unknown after the one wait: missing until the probe reports, as in exists().
            if (it == m_hub->answers.constEnd() || !it->known) {
                m_hub->enqueueLocked(path, m_hub);
                continue;
            }
            // An answer 5001 ms old is queued again, yet still used for this result.
            if (now - it->time.toMSecsSinceEpoch() > kStaleMs)
                m_hub->enqueueLocked(path, m_hub);
            found[i] = it->exists;
        }
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!paths.at(i).isEmpty())
            m_told.insert(paths.at(i), found.at(i));
    }
    return found;
}

// exists() does any waiting; the size then comes from the stored answer.
qint64 LinkedFiles::size(const QString &path)
{
    if (!exists(path))
        return -1;
    return lookup(path).size;
}

void LinkedFiles::prefetch(const QStringList &paths)
{
    QStringList toWait;
    {
        QMutexLocker lock(&m_hub->mutex);
        for (const QString &path : paths) {
            if (path.isEmpty())
                continue;
            const auto it = m_hub->answers.constFind(path);
            if (it != m_hub->answers.constEnd() && it->known)
                continue;
            m_hub->enqueueLocked(path, m_hub);
            // Paths that had their wait are queued again but hold nobody up; a path listed twice
            // is waited for once.
            if (!m_hub->waited.contains(path)) {
                m_hub->waited.insert(path);
                toWait.append(path);
            }
        }
    }
    if (!toWait.isEmpty())
        waitFor(toWait, kWaitMs);
}

// Takes sizes the caller already knows as fresh answers, without a probe. Empty paths and negative
// sizes are skipped.
void LinkedFiles::remember(const QHash<QString, qint64> &sizes)
{
    QMutexLocker lock(&m_hub->mutex);
    Entry entry;
    entry.known = true;
    entry.exists = true;
    entry.time = timeOf(m_hub->clock).toUTC();
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        if (it.key().isEmpty() || it.value() < 0)
            continue;
        entry.size = it.value();
        m_hub->answers.insert(it.key(), entry);
    }
}

void LinkedFiles::recheck()
{
    QStringList all;
    {
        QMutexLocker lock(&m_hub->mutex);
        all = m_hub->answers.keys();
        // Only the flag is cleared: waitFor() passes over known answers, and the old values are
        // needed again below.
        for (auto it = m_hub->answers.begin(); it != m_hub->answers.end(); ++it)
            it->known = false;
        for (const QString &path : std::as_const(all))
            m_hub->enqueueLocked(path, m_hub);
    }
    waitFor(all, kWaitMs);
    QMutexLocker lock(&m_hub->mutex);
    for (const QString &path : std::as_const(all)) {
        // Still pending means the probe has not reported in time. The old answer is then restored,
        // so files on a hung share keep their last state instead of turning missing.
        if (!m_hub->pending.contains(path))
            continue;
        const auto it = m_hub->answers.find(path);
        if (it != m_hub->answers.end())
            it->known = true;
    }
}

// An empty probe brings back the file-system one. The new generation makes work() discard the
// result of a probe already running and ask again.
void LinkedFiles::setProbe(Probe probe)
{
    QMutexLocker lock(&m_hub->mutex);
    m_hub->probe = probe ? std::move(probe) : Probe(statProbe);
    ++m_hub->generation;
    m_hub->answers.clear();
    m_hub->waited.clear();
}

// Finds the queue for a path from its text alone, so this step cannot hang. "/Volumes/Disk/a.mov"
// gives "/Volumes/Disk".
QString LinkedFiles::volumeOf(const QString &path)
{
    const QString volumes = QStringLiteral("/Volumes/");
    if (path.startsWith(volumes)) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), volumes.size());
        return slash < 0 ? path : path.left(slash);
    }

    // The usual mount points of removable disks and shares on Linux: each a volume of its own,
    // so one that hangs never holds back the others.
    static const struct
    {
        QLatin1StringView prefix;
        int depth;
    } mounts[] = {{QLatin1StringView("/media/"), 2},
                  {QLatin1StringView("/run/media/"), 2},
                  {QLatin1StringView("/mnt/"), 1}};
    for (const auto &mount : mounts) {
        if (!path.startsWith(mount.prefix))
            continue;
        // Cuts at the slash that ends the given number of levels: "/media/user/USB/a.mp4" gives
        // "/media/user/USB", "/mnt/nas/a.mp4" gives "/mnt/nas". A shorter path is its own volume.
        qsizetype from = mount.prefix.size();
        for (int level = 1;; ++level) {
            const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
            if (slash < 0)
                return path;
            if (level == mount.depth)
                return path.left(slash);
            from = slash + 1;
        }
    }

    // Both slash styles and either letter case must lead to one queue: "c:\clips\a.mov" gives
    // "C:", and "\\NAS\Video\a.mov" gives "//nas/video".
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normal.size() >= 2 && normal.at(1) == QLatin1Char(':')) {
        const QChar first = normal.at(0);
        const bool letter = (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
                            || (first >= QLatin1Char('a') && first <= QLatin1Char('z'))
                            || (first.unicode() > 127 && first.isLetter());
        if (letter)
            return normal.left(2).toUpper();
    }

    if (normal.startsWith(QLatin1String("//"))) {
        const qsizetype server = normal.indexOf(QLatin1Char('/'), 2);
        if (server < 0)
            return normal;
        const qsizetype share = normal.indexOf(QLatin1Char('/'), server + 1);
        return (share < 0 ? normal : normal.left(share)).toLower();
    }

    // Everything else shares one queue.
    return QStringLiteral("/");
}

void LinkedFiles::setClock(Clock clock)
{
    QMutexLocker lock(&m_hub->mutex);
    m_hub->clock = std::move(clock);
}

// Never waits. A path without an answer yields a default entry, and the copy can be read after the
// mutex is released.
LinkedFiles::Entry LinkedFiles::lookup(const QString &path)
{
    QMutexLocker lock(&m_hub->mutex);
    const auto it = m_hub->answers.constFind(path);
    if (it == m_hub->answers.constEnd())
        return Entry{};
    const Entry entry = *it;
    // Stale answers are refreshed in the background, never waited for. Both times as counts
    // since the epoch: a local time would cost a time-zone lookup per path.
    if (entry.known && m_hub->epochMs() - entry.time.toMSecsSinceEpoch() > kStaleMs)
        m_hub->enqueueLocked(path, m_hub);
    return entry;
}

// Returns when every path is answered or sits on a stuck volume, or when the time is up. The
// caller must not hold the mutex.
void LinkedFiles::waitFor(const QStringList &paths, int ms)
{
    QMutexLocker lock(&m_hub->mutex);
    const qint64 deadline = m_hub->now() + ms;
    // While this thread waits, answers only come: the paths answered at the front are passed
    // once, and each check stops at the first path still worth waiting for. Thousands of paths
    // answered one by one then cost no pass over all of them per answer.
    qsizetype first = 0;
    bool waited = false;
    for (;;) {
        const qint64 now = m_hub->now();
        bool worthWaiting = false;
        // Wake up no later than the moment the volume counts as stuck, not only at the deadline.
        qint64 wakeAt = deadline;
        for (qsizetype i = first; i < paths.size(); ++i) {
            const QString &path = paths.at(i);
            const auto it = m_hub->answers.constFind(path);
            if (it != m_hub->answers.constEnd() && it->known) {
                if (i == first)
                    ++first;
                continue;
            }
            // A volume whose current probe has run for ms or longer is not waited for. With ms 150
            // and a probe begun at 1000, a wait started at 1100 wakes at 1150 instead of 1250.
            const qint64 since = m_hub->busy.value(volumeOf(path), 0);
            if (since != 0 && now - since >= ms)
                continue;
            worthWaiting = true;
            if (since != 0)
                wakeAt = qMin(wakeAt, since + ms);
            break;
        }
        if (!worthWaiting || now >= deadline)
            return;
        // Counts calls that really slept, once each, however often they wake.
        if (!waited) {
            waited = true;
            ++m_waits;
        }
        // Sleeping releases the mutex so that work() can store answers. Any answer wakes it, so
        // the loop checks its own paths again.
        m_hub->answered.wait(&m_hub->mutex,
                             QDeadlineTimer(qMax<qint64>(wakeAt - now, 1), Qt::CoarseTimer));
    }
}

void LinkedFiles::deliver()
{
    bool differs = false;
    {
        QMutexLocker lock(&m_hub->mutex);
        // Cleared under the lock before the answers are read, so one stored later posts a new
        // delivery and is not missed.
        m_hub->deliveryPosted = false;
        for (auto told = m_told.begin(); told != m_told.end(); ++told) {
            const auto it = m_hub->answers.constFind(told.key());
            if (it == m_hub->answers.constEnd() || !it->known || it->exists == told.value())
                continue;
            // Updated so the same change is not reported twice.
            told.value() = it->exists;
            differs = true;
        }
    }
    // Emitted once for all differences and after the mutex is released, so a slot can call
    // exists() without a deadlock.
    if (differs)
        Q_EMIT changed();
}
