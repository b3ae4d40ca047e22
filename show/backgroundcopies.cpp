#include "show/backgroundcopies.h"

#include "media/linkedreader.h"
#include "model/library.h"
#include "model/shutdown.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QWaitCondition>

#include <atomic>
#include <system_error>
#include <thread>

namespace {

constexpr int kCopyPollMs = 100;
// How often a copy waiting its turn looks whether it was stopped meanwhile.
constexpr int kClaimCheckMs = 250;

} // namespace

// The sizes of the files the workers are bringing in. A file of a size already claimed waits
// until that copy ends and is then compared with what it left: the same video dropped twice is
// copied once. Only files of one size wait on each other.
struct BackgroundCopies::Claims
{
    QMutex mutex;
    QWaitCondition released;
    QList<qint64> sizes;
};

struct BackgroundCopies::Job : WorkerHandover::Job
{
    QString folder;
    QStringList paths;
    QList<qint64> sizes;
    qint64 total = 0;
    Completion completion;
    BackgroundCopies *copies = nullptr;
    std::shared_ptr<Claims> claims;
    // Bytes of the batch copied so far, written by the worker only.
    std::atomic<qint64> copied{0};
    std::atomic<bool> cancel{false};

    // Under the mutex: the worker's outcomes once done.
    QList<Outcome> outcomes;

    // self: this job, handed back to the copies object when it ends.
    void work(const std::shared_ptr<Job> &self);
};

void BackgroundCopies::Job::work(const std::shared_ptr<Job> &self)
{
    LinkedReader::workerStarting();
    QList<Outcome> results;
    const auto stopped = [this] { return cancel.load() || Shutdown::closing.load(); };
    const auto claim = [&](qint64 size) {
        QMutexLocker lock(&claims->mutex);
        while (claims->sizes.contains(size)) {
            if (stopped())
                return false;
            claims->released.wait(&claims->mutex, kClaimCheckMs);
        }
        claims->sizes.append(size);
        return true;
    };
    qint64 before = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const qint64 size = qMax<qint64>(0, sizes.value(i));
        Outcome outcome;
        if (stopped() || !claim(sizes.value(i))) {
            outcome.cancelled = true;
        } else {
            const auto release = qScopeGuard([&] {
                QMutexLocker lock(&claims->mutex);
                claims->sizes.removeOne(sizes.value(i));
                claims->released.wakeAll();
            });
            outcome.key = Library::storeBackground(
                folder, paths.at(i),
                [&](qint64 done) {
                    copied.store(before + qMin(done, size));
                    return !stopped();
                },
                &outcome.copyFailed);
            if (outcome.key.isEmpty() && outcome.copyFailed && stopped()) {
                outcome.copyFailed = false;
                outcome.cancelled = true;
            }
        }
        before += size;
        copied.store(before);
        results.append(outcome);
    }

    WorkerHandover::finish(
        *this, [&] { outcomes = results; }, [self] { self->copies->finish(self); });
}

BackgroundCopies::BackgroundCopies(QObject *owner, Hooks hooks)
    : m_handover(owner), m_hooks(std::move(hooks)), m_claims(std::make_shared<Claims>())
{
    m_poll.setInterval(kCopyPollMs);
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { poll(); });
}

BackgroundCopies::~BackgroundCopies()
{
    const QList<std::shared_ptr<Job>> jobs = m_jobs;
    // Told to stop, the workers end at their next piece and take their partial files away; the
    // process may end right after this, so they are given a moment to do it.
    cancel();
    QDeadlineTimer deadline(LinkedReader::waitLimitMs());
    for (const auto &job : std::as_const(jobs)) {
        QMutexLocker lock(&job->mutex);
        while (!job->done && job->ended.wait(&job->mutex, deadline)) { }
    }
}

bool BackgroundCopies::copy(const QString &folder, const QStringList &paths,
                            const QList<qint64> &sizes, Completion completion)
{
    auto job = std::make_shared<Job>();
    job->folder = folder;
    job->paths = paths;
    job->sizes = sizes;
    for (const qint64 size : sizes)
        job->total += qMax<qint64>(0, size);
    job->completion = std::move(completion);
    job->copies = this;
    job->claims = m_claims;
    m_handover.attach(*job);
    if (m_jobs.isEmpty())
        Library::removeBackgroundLeftovers(folder);
    m_jobs.append(job);
    try {
        std::thread([job] { job->work(job); }).detach();
    } catch (const std::system_error &) {
        m_jobs.removeOne(job);
        QList<Outcome> failed(paths.size());
        for (Outcome &outcome : failed)
            outcome.copyFailed = true;
        job->completion(failed);
        return true;
    }

    QMutexLocker lock(&job->mutex);
    if (job->total <= QuickBytes)
        WorkerHandover::wait(*job, LinkedReader::waitLimitMs());
    if (job->done) {
        const QList<Outcome> outcomes = job->outcomes;
        lock.unlock();
        m_jobs.removeOne(job);
        job->completion(outcomes);
        return true;
    }
    job->callerWaits = false;
    lock.unlock();
    m_poll.start();
    m_shown = progress();
    if (m_hooks.changed)
        m_hooks.changed();
    return false;
}

void BackgroundCopies::finish(const std::shared_ptr<Job> &job)
{
    if (!m_jobs.removeOne(job))
        return;
    QMutexLocker lock(&job->mutex);
    const QList<Outcome> outcomes = job->outcomes;
    lock.unlock();
    if (m_jobs.isEmpty())
        m_poll.stop();
    job->completion(outcomes);
    m_shown = progress();
    if (m_hooks.changed)
        m_hooks.changed();
}

double BackgroundCopies::progress() const
{
    qint64 total = 0;
    qint64 copied = 0;
    for (const auto &job : m_jobs) {
        total += job->total;
        copied += job->copied.load();
    }
    return total > 0 ? double(copied) / double(total) : 0.0;
}

void BackgroundCopies::cancel()
{
    for (const auto &job : std::as_const(m_jobs))
        job->cancel.store(true);
    // Copies waiting their turn stop at once.
    QMutexLocker lock(&m_claims->mutex);
    m_claims->released.wakeAll();
}

void BackgroundCopies::poll()
{
    const double now = progress();
    if (qAbs(now - m_shown) < 0.005)
        return;
    m_shown = now;
    if (m_hooks.changed)
        m_hooks.changed();
}
