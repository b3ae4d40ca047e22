#pragma once

#include "show/workerhandover.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// Pictures and videos copied into the backgrounds folder on a thread of their own, piece by piece,
// so that the window never reads or writes a large file. A batch small enough to be done at once
// is waited for, briefly, and its result comes back to the caller; a larger one, or one that
// takes longer, goes on while its progress shows and the operator may stop it, and its result
// comes later through the completion. A copy stopped or failed leaves nothing in the folder. A
// file identical to one there, or to one another copy is bringing in, is not copied again.
class BackgroundCopies
{
public:
    // What became of each file of a batch, in its order.
    struct Outcome
    {
        // The background's key; empty when the file was not taken.
        QString key;
        bool copyFailed = false;
        bool cancelled = false;
    };
    using Completion = std::function<void(const QList<Outcome> &outcomes)>;

    struct Hooks
    {
        // copying() or progress() changed.
        std::function<void()> changed;
    };

    // owner guards the completions: once it is gone they do nothing.
    BackgroundCopies(QObject *owner, Hooks hooks);
    ~BackgroundCopies();
    BackgroundCopies(const BackgroundCopies &) = delete;
    BackgroundCopies &operator=(const BackgroundCopies &) = delete;

    // Starts copying the files (sizes: their sizes, as looked at before) into folder. When the
    // batch is done before the call returns, completion has run and the result is true; else it
    // runs on the owner's thread when the batch ends.
    bool copy(const QString &folder, const QStringList &paths, const QList<qint64> &sizes,
              Completion completion);

    bool copying() const { return !m_jobs.isEmpty(); }
    // The share of the bytes under way that is copied, 0 to 1.
    double progress() const;
    // Stops every copy under way; each reports the files it had not finished as cancelled.
    void cancel();

    // The largest batch the caller waits for.
    static constexpr qint64 QuickBytes = 64 * 1048576;

private:
    struct Job;
    struct Claims;
    void finish(const std::shared_ptr<Job> &job);
    void poll();

    WorkerHandover m_handover;
    Hooks m_hooks;
    std::shared_ptr<Claims> m_claims;
    QList<std::shared_ptr<Job>> m_jobs;
    QTimer m_poll;
    double m_shown = -1;
};
