#pragma once

#include "model/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

// The library's JSON documents on disk, read and written so that nothing is lost: a damaged file
// or one of another kind is moved aside, a file a newer version wrote is only read, a file changed
// from outside is copied aside before it is replaced, every write is atomic, a failed write is
// kept for its retry, and deferred writes wait for flush(). Paths are full file paths, compared
// exactly; what is kept in memory is lost when the program ends unless it was flushed.
class JsonFiles
{
    Q_DECLARE_TR_FUNCTIONS(JsonFiles)

public:
    JsonFiles() = default;
    // Rewrites and writes handed off and not settled run to their end first.
    ~JsonFiles();
    // A copy shares the handoffs under way, but not the worker thread: what this one handed off
    // lands here.
    JsonFiles(const JsonFiles &other);
    // Settles what this one handed off before taking the other's state.
    JsonFiles &operator=(const JsonFiles &other);

    using FailedCallback = std::function<void(const QString &path, const QString &error)>;
    using PathCallback = std::function<void(const QString &path)>;

    // Stamps the names of moved-aside files and conflict copies.
    void setClock(Clock clock);
    // The clock's time as "yyyyMMdd-HHmmss".
    QString stamp() const;

    // The object of a document whose "formato" is of the expected kind; false when the file is
    // missing, unreadable or moved aside. A newer version's file is read and stays read-only.
    bool read(const QString &path, const QString &expectedTag, QJsonObject *object);
    // Moves a damaged file aside under its name, ".illeggibile-" and the stamp, where no later
    // write replaces it; false when it could not be moved.
    bool setAside(const QString &path) const;
    // Written (or handed over for flush() when deferred); false when refused or failed.
    bool write(const QString &path, const QJsonObject &object, bool deferred);
    // A rewrite of one stored document made from its bytes on the disk (none when it cannot be
    // read), or a whole new document. It is handed off here, run on any thread (run), and
    // settled back here (settle); until then every read, write, retry or flush of the path runs
    // it here first, so nothing reads or writes around it.
    // Turns the file's bytes into the new document's, and may give the document they hold (kept
    // for the retry when the write fails; read from the bytes then when it gave none); false
    // leaves the file as it is.
    using Rewrite = std::function<bool(QByteArray *bytes, QJsonObject *object)>;
    struct Handoff
    {
        QString path;
        // Empty for a write (handOffWrite): then document is what it writes, serialised by the
        // thread that runs it.
        Rewrite rewrite;
        // Set only on the owner's thread, before the write starts.
        QJsonObject document;
        // The modification time of the last read or write, when there was one.
        bool known = false;
        QDateTime readTime;
        QString stamp;
        // The same path's earlier handoff, still being written when this one was made: it lands
        // first, and this one starts from the time it left on the file.
        std::shared_ptr<Handoff> before;

        QMutex mutex;
        // Guarded by the mutex.
        bool ran = false;
        bool changed = false;
        QJsonObject object;
        QString error;
        QDateTime modified;
    };
    // Null when the file is only read, or when the rewrite was done at once (a failed write
    // still waits for its retry, and the rewrite goes into it).
    std::shared_ptr<Handoff> handOff(const QString &path, Rewrite rewrite);
    // The rewrite and its atomic write; safe on any thread, and a second call does nothing.
    static void run(Handoff &handoff);
    // Back on the owner's thread: 1 written, 0 left as it was, -1 failed (shown and kept for
    // its retry like any failed write).
    int settle(const std::shared_ptr<Handoff> &handoff);
    bool hasHandoffs() const { return !m_handoffs.isEmpty(); }
    // Runs and settles the path's handed-off rewrite here, if there is one.
    void complete(const QString &path);

    // A write whose disk work (the document's serialising, the atomic write, its sync and
    // rename) runs on this files' own worker thread, so the caller never waits for it.
    // Writes land in the order they were handed off, and settle back on this thread by
    // themselves (a failure shown and kept for its retry like any failed write), or earlier
    // when a read, write, retry or flush of the path needs them. A newer write of a path whose
    // write has not started replaces it. False only when the file is read-only.
    bool handOffWrite(const QString &path, const QJsonObject &object);
    // Hands every deferred write to the worker thread; how many there were.
    int handOffDeferred();
    // The bytes of the path's handed-off write still under way: what the file is about to
    // hold. False when there is none.
    bool pendingBytes(const QString &path, QByteArray *bytes) const;
    // Whether the path has a handed-off write still under way.
    bool hasPendingWrite(const QString &path) const;

    // Writes the path's failed JSON again; true when nothing is pending any more.
    bool retry(const QString &path);
    // Writes every deferred JSON now; how many were written, successfully or not.
    int flush();
    // Forgets the deferred and failed write of a path whose document must not appear after all.
    void drop(const QString &path);
    // The file went away (to the trash): drops its writes and forgets when it was read.
    void forget(const QString &path);

    // The owner's callbacks: a write failed, a failed write is no longer pending, a write of a
    // read-only file was refused, a write was deferred. Unset ones are not called.
    void setWriteObserver(FailedCallback failed, PathCallback cleared);
    void setOnWriteRefused(PathCallback refused);
    void setOnDeferredWrite(std::function<void()> deferred);

    // What is known of a path: its modification time at the last read or write (null when it
    // is read-only), and the JSON kept for it.
    bool hasReadTime(const QString &path) const { return m_readTimes.contains(path); }
    QDateTime readTime(const QString &path) const { return m_readTimes.value(path); }
    bool hasDeferredWrite(const QString &path) const { return m_deferredWrites.contains(path); }
    bool hasDeferredWrites() const { return !m_deferredWrites.isEmpty(); }
    bool hasFailedWrite(const QString &path) const { return m_failedWrites.contains(path); }
    bool hasFailedWrites() const { return !m_failedWrites.isEmpty(); }
    QJsonObject failedWrite(const QString &path) const { return m_failedWrites.value(path); }

private:
    bool fail(const QString &path, const QJsonObject &object, const QString &error);
    int apply(Handoff &handoff);
    void clearFailed(const QString &path);
    // True, after telling so, when the path is read-only to us.
    bool refused(const QString &path) const;
    void landed(const std::shared_ptr<Handoff> &handoff);
    void completeAll();
    void copyState(const JsonFiles &other);

    Clock m_clock;
    // Per path, the modification time seen at the last read or write; null: read-only.
    QHash<QString, QDateTime> m_readTimes;
    // JSON of writes that failed, kept for the retry.
    QMap<QString, QJsonObject> m_failedWrites;
    FailedCallback m_onWriteFailed;
    PathCallback m_onWriteCleared;
    PathCallback m_onWriteRefused;
    // Newest JSON handed over per path, written by flush() in path order.
    QMap<QString, QJsonObject> m_deferredWrites;
    std::function<void()> m_onDeferredWrite;
    // Rewrites and writes handed off and not settled yet; the newest per path.
    QHash<QString, std::shared_ptr<Handoff>> m_handoffs;
    // The thread handed-off writes run on, made with the first one. One thread, so writes land
    // in the order they were handed off; the context lives on the owner's thread and takes
    // their outcomes back there, and posted outcomes die with it.
    struct Worker
    {
        QObject context;
        QThreadPool pool;
        Worker() { pool.setMaxThreadCount(1); }
    };
    std::unique_ptr<Worker> m_worker;
};
