#pragma once

#include "model/clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

// Existence and size of linked media (absolute paths outside the library) for the GUI thread.
// Every file status query runs on a worker thread of the path's volume; answers are cached and a
// caller waits at most 150 ms for one it does not have yet, and only once per path.
class LinkedFiles : public QObject
{
    Q_OBJECT

public:
    // Takes a path and a size to fill; returns whether the file exists (the size only then).
    using Probe = std::function<bool(const QString &path, qint64 *size)>;

    struct Entry
    {
        bool known = false;
        bool exists = false;
        qint64 size = -1;
        // When the answer came, by the injected clock: answers age by it.
        QDateTime time;
    };

    // State shared by the object and its detached workers; outlives the object while one runs.
    struct Hub
    {
        QMutex mutex;
        QWaitCondition answered;
        // Waits and stuck volumes are measured on this; the ages of answers on the clock.
        QElapsedTimer timer;
        Clock clock;
        QHash<QString, Entry> answers;
        QSet<QString> pending;
        QHash<QString, std::deque<QString>> queues;
        QHash<QString, qint64> busy;
        // Paths the GUI thread has already waited for without an answer: never waited for again.
        QSet<QString> waited;
        LinkedFiles *owner = nullptr;
        bool deliveryPosted = false;
        Probe probe;
        // Raised by setProbe, so an answer of the replaced probe is never stored.
        quint64 generation = 0;

        qint64 now() const;
        // The clock's time in milliseconds since the epoch.
        qint64 epochMs() const;
        void enqueueLocked(const QString &path, const std::shared_ptr<Hub> &self);
        void work(const QString &volume);
    };

    explicit LinkedFiles(QObject *parent);
    ~LinkedFiles() override;

    bool exists(const QString &path);
    // exists() for many paths: one bounded wait for those not known yet, then one lock.
    QList<bool> existAll(const QStringList &paths);
    qint64 size(const QString &path);
    void prefetch(const QStringList &paths);
    // Answers seen elsewhere just now (a walk that listed the files), kept as if probed: path →
    // size.
    void remember(const QHash<QString, qint64> &sizes);
    void recheck();
    void setProbe(Probe probe);

    static QString volumeOf(const QString &path);

    // The clock that dates the answers, so tests can age them without sleeping.
    void setClock(Clock clock);
    // How many times the caller's thread has waited for answers so far; for tests.
    int waits() const { return m_waits; }

Q_SIGNALS:
    void changed();

private:
    Entry lookup(const QString &path);
    void waitFor(const QStringList &paths, int ms);
    void deliver();

    std::shared_ptr<Hub> m_hub;
    QHash<QString, bool> m_told;
    int m_waits = 0;
};
