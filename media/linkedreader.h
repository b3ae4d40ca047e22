#pragma once

#include <QElapsedTimer>
#include <QIODevice>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QMediaPlayer;

// A read-only, random-access device over a linked file (outside the library) whose file calls run
// on a detached thread of its own. Every wait of the caller is bounded by one process-wide limit
// (at most 150 ms on the GUI thread), so a player reading a file on a stalled or vanished volume
// never hangs the thread it reads on, and releasing the device wakes a read that is waiting.
class LinkedReader : public QIODevice
{
    Q_OBJECT

public:
    // The largest read handed to the worker at once.
    static constexpr qint64 MaxRequest = 4194304;

    struct Shared
    {
        QMutex mutex;
        QWaitCondition wake;
        QString path;
        bool opened = false;
        bool failed = false;
        qint64 size = -1;
        bool requested = false;
        // Requests are numbered: a request whose waiter gave up may still be answered later,
        // and that answer must never be taken for the next request's.
        quint64 asked = 0;
        quint64 answeredRequest = 0;
        bool readError = false;
        qint64 requestPos = 0;
        qint64 requestLength = 0;
        QByteArray result;
        bool closed = false;
        // Once a wait has run out, every later call of this device fails at once.
        bool timedOut = false;
        // Whether the GUI thread, whose waits are shorter, ever gave up on the worker; and the
        // worker's progress when it last did: until the worker finishes a call after that, the
        // GUI thread fails at once rather than wait again for a volume that does not answer. The
        // player's own threads read on meanwhile: the file may be only slow.
        bool guiGaveUp = false;
        quint64 guiGaveUpAt = 0;
        // File calls the worker has finished.
        quint64 progress = 0;
        // Whether the worker is inside a call on the file, and since when: the GUI thread's short
        // wait counts from there, so a worker still waiting for a core on a busy machine is not
        // taken for a dead volume.
        bool inCall = false;
        QElapsedTimer callClock;
        // Set by the worker as soon as its file call returns, before it takes the mutex back.
        std::atomic<bool> callReturned{false};
        // The worker's thread, whose state tells whether it sleeps in its call.
        qint64 workerThread = 0;

        // Caller holds the mutex. True only when the condition holds and the device was neither
        // closed nor timed out.
        bool waitUntil(const std::function<bool()> &condition);
        // Caller holds the mutex: the GUI thread gave up on the worker and has not seen it answer
        // since.
        bool guiStuck() const { return guiGaveUp && progress == guiGaveUpAt; }
        void close();
        static void work(std::shared_ptr<Shared> shared);
    };

    LinkedReader(const QString &path, QObject *parent);
    ~LinkedReader() override;

    static void setTimeoutMs(int ms);
    // Runs on each worker thread before it touches its file; for tests.
    static void setWorkerStartHook(std::function<void()> hook);
    // Runs that hook; every worker that touches a linked or outside file calls it first.
    static void workerStarting();
    // Runs on the worker inside each of its calls on the file, as part of the call; for tests.
    static void setWorkerCallHook(std::function<void()> hook);
    // How many times a GUI-thread wait, at the end of its short wait, has looked at the worker
    // and chosen whether to wait on: for tests, which hold a worker until the GUI thread is past
    // that point.
    static quint64 shortWaitChecks();
    static int timeoutMs();
    // How long the calling thread may wait for one answer from a file's volume: the time-out, held
    // to what the director window can bear on the GUI thread.
    static int waitLimitMs();

    bool isSequential() const override { return false; }
    qint64 size() const override;
    void abort();
    // Whether a wait ran out, the GUI thread's short one included: the volume stopped answering.
    bool timedOut() const;
    // Whether the calling thread's last call on a linked file was refused because the program
    // had released its device: what the decoder then logs about the failed read is no fault of
    // the file.
    static bool refusedAfterRelease();
    // Whether the device at this address, a reader that still exists, refused a call because the
    // program had released it. The refusal leaves the decoder's reading state at its end, and any
    // of the player's threads may be the one that reports it: the device, not the thread, tells.
    // Any address may be asked; only readers' are ever known.
    static bool refusedAfterRelease(const void *device);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::shared_ptr<Shared> m_shared;
};

// Hands a media player its linked file through a LinkedReader, and abandons the player's readers
// before it is given another source or destroyed.
namespace LinkedMedia {
void setSource(QMediaPlayer *player, const QString &path);
void release(QMediaPlayer *player);
} // namespace LinkedMedia
