#pragma once

#include "media/diskscan.h"
#include "model/jsonfiles.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class LinkedFiles;
class ShowContext;

// The two long media jobs of the open event: missing files searched for again under a folder the
// operator chose, and linked files copied into the library. Each runs on detached threads that
// share their state with the GUI side and are watched as every folder walk is: work that stays
// inside one call on a disk for 5 s is given up with what it did so far. The GUI thread never
// waits on them.
class MediaJobs
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    // What the controller does for the jobs: its signals and its slide list.
    struct Hooks
    {
        std::function<void()> relinkingChanged;
        std::function<void(const QString &text)> relinkFinished;
        std::function<void()> collectingChanged;
        std::function<void(const QString &text)> collectFinished;
        std::function<void()> mediaChanged;
        std::function<void()> rebuildSlides;
    };
    // The key of the volume a path lies on; one collect worker serves each key.
    using VolumeKey = std::function<QString(const QString &path)>;

    // Lets a detached worker have the GUI thread poll at once, instead of at the next tick, when
    // it is done; the jobs object clears itself here before it goes.
    struct Waker
    {
        QMutex mutex;
        MediaJobs *owner = nullptr;

        // Calls the poll on the GUI thread if the jobs object is still there.
        void wake(void (MediaJobs::*poll)());
    };

    // Stored event files rewritten on a worker through the library's safe JSON files.
    struct Rewrites
    {
        QList<std::shared_ptr<JsonFiles::Handoff>> files;
        std::atomic<bool> done{false};
    };

    // One search for missing files, shared by the GUI side and the search thread: a folder walk
    // whose stall counts only while the walk is inside a file-system call.
    struct RelinkJob : DiskScan::State
    {
        QString folder;
        QStringList missing;
        // The file names of the missing paths, fixed before the search starts: every entry is
        // looked up here without the mutex.
        QSet<QString> names;
        // The walk's one list: the paths found with a missing file's name, in the order found;
        // appended under the mutex.
        QList<QStringList> found;
        // The size of each path found, read as it was found; under the mutex too.
        QHash<QString, qint64> sizes;

        // What the search found, kept on the GUI side while the other events' files are
        // rewritten; the summary waits for them.
        int foundCount = 0;
        bool timedOut = false;
        std::shared_ptr<Rewrites> rewrites;
        // The open event's own write, made on a worker of its own.
        std::shared_ptr<JsonFiles::Handoff> ownWrite;
        std::atomic<bool> ownWritten{false};

        void work();
    };

    // One collect of the event's linked files, shared by the GUI side and one worker per volume;
    // the mutex guards everything but the atomics and what is fixed before the workers start.
    struct CollectJob
    {
        // One volume's worker, watched as a folder walk is: its stall counts only while it is
        // inside a call on a disk. The watch's cancel is the volume given up.
        struct Volume : DiskScan::State
        {
            QStringList files;
            // Set by the worker as it begins, and once its work has returned.
            std::atomic<bool> started{false};
            std::atomic<bool> finished{false};
            // On the GUI side: the watch has ended, and whether it gave the volume up.
            bool ended = false;
            bool stalled = false;
        };
        // A file in the library: what a source is compared with before it is copied.
        struct Known
        {
            QString path;
            qint64 size = 0;
            // Empty until computed.
            QString fingerprint;
        };

        QMutex mutex;
        QString eventId;
        QString mediaDir;
        QString root;
        std::map<QString, std::shared_ptr<Volume>> volumes;
        // Linked source path → its library path ("media/…").
        QHash<QString, QString> results;
        // Files this job has put into the library, for every volume.
        QList<Known> known;
        qint64 bytesCopied = 0;
        int reused = 0;
        int unreadable = 0;
        // Sees each file as a worker takes it up (see setCollectPause).
        DiskScan::PathHook pause;

        void work(Volume &volume);
        bool copy(Volume &volume, const QString &source, const QString &temporary);
    };

    MediaJobs(ShowContext &context, LinkedFiles &linkedFiles, Hooks hooks);
    ~MediaJobs();
    MediaJobs(const MediaJobs &) = delete;
    MediaJobs &operator=(const MediaJobs &) = delete;

    bool relinking() const { return bool(m_relinkJob); }
    bool collecting() const { return bool(m_collectJob); }

    // Searches the folder (a URL or a path) for the open event's and the library's missing
    // files; returns the message it showed, empty when nothing was missing.
    QString relinkMissing(const QString &folderUrl);
    // Copies the open event's linked files into the library; returns the message it showed.
    QString collectEventMedia();
    // Asks the linked files again and rebuilds the lists that show them.
    void refreshMediaState();

    // The library paths ("media/…") the running collect has already filled; the event points
    // at them only when the collect ends, so until then they must not count as unused.
    QSet<QString> collectedSoFar() const;

    // Rewrites the stored events other than the open one (started on a worker), and one stored
    // event (at once), putting each new path where the old one is the whole value of a JSON
    // string.
    std::shared_ptr<Rewrites> replaceInOtherEvents(const QHash<QString, QString> &paths);
    void replaceInEventFile(const QString &id, const QHash<QString, QString> &paths);
    // Settles the rewrites on the GUI thread, running here what the worker has not reached;
    // returns how many files could not be written (each shown and retried by the save watch).
    int settle(Rewrites &rewrites);

    // Replaces how volumes are told apart; an empty function restores the linked files' keys.
    void setVolumeKey(VolumeKey key);
    // Sees each file a collect worker takes up, before the worker asks any disk about it: a test
    // holds the worker there as a busy machine keeps it waiting for a core.
    void setCollectPause(DiskScan::PathHook pause);
    int stallLimitMs() const { return m_stallLimitMs; }

private:
    void pollRelink();
    void finishRelink(bool timedOut);
    void endRelink();
    void pollCollect();
    void finishCollect();
    void tell(const QString &text, bool failure);

    ShowContext &m_context;
    LinkedFiles &m_linkedFiles;
    Hooks m_hooks;
    VolumeKey m_volumeKey;
    DiskScan::PathHook m_collectPause;
    const int m_stallLimitMs = 5000;
    std::shared_ptr<Waker> m_waker;
    std::shared_ptr<RelinkJob> m_relinkJob;
    QTimer m_relinkPoll;
    std::shared_ptr<CollectJob> m_collectJob;
    // The volumes' watches go with it, and with this object.
    QObject m_collectWatch;
};
