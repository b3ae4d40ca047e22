#include "common/holdorder.h"
#include "common/stalledfile.h"
#include "common/testsupport.h"
#include "common/testvideo.h"
#include "common/tickwatch.h"
#include "media/linkedreader.h"
#include "media/outsidefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVideoSink>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

using TestSupport::ScratchDir;

namespace {

QString stalledPath(const ScratchDir &dir)
{
    return TestSupport::makeStalledFile(dir.filePath(QStringLiteral("appeso.mov")));
}

using TestSupport::unstall;

QString writeFile(const ScratchDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Whether the thread sleeps in a futex wait now, as one blocked on a wait condition does.
bool sleepsOnAFutex(pid_t thread)
{
    const QString task = QStringLiteral("/proc/self/task/%1/").arg(thread);
    QFile stat(task + QStringLiteral("stat"));
    QFile call(task + QStringLiteral("syscall"));
    if (!stat.open(QIODevice::ReadOnly) || !call.open(QIODevice::ReadOnly))
        return false;
    const QByteArray state = stat.readAll();
    const qsizetype name = state.lastIndexOf(')');
    return name > 0 && state.mid(name + 2, 1) == "S"
           && call.readAll().split(' ').value(0).toLong() == SYS_futex;
}

QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

} // namespace

// Linked media read on a thread of their own, with every wait bounded.
class TestLinkedReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { LinkedReader::setTimeoutMs(15000); }
    void cleanupTestCase() { LinkedReader::setTimeoutMs(15000); }

    void readsAnywhereInTheFile();
    void readsAtMostFourMebibytesAtOnce();
    void missingFileFailsEveryCall();
    void stalledVolumeTimesOutOnceThenFailsAtOnce_data();
    void stalledVolumeTimesOutOnceThenFailsAtOnce();
    void guiThreadTimeOutLeavesThePlayerReading();
    void guiThreadGivesUpOnlyOnASleepingWorker_data();
    void guiThreadGivesUpOnlyOnASleepingWorker();
    void workerWaitingForACoreIsNotADeadVolume();
    void abortWakesAWaitingRead();
    void mediaSourceAndRelease();
    void playerPlaysThroughTheReader();
};

void TestLinkedReader::readsAnywhereInTheFile()
{
    ScratchDir dir;
    const QByteArray bytes = pattern(100000);
    const QString path = writeFile(dir, QStringLiteral("clip.mov"), bytes);
    QVERIFY(!path.isEmpty());

    LinkedReader reader(path, nullptr);
    QVERIFY(reader.isOpen());
    QVERIFY(!reader.isSequential());
    QCOMPARE(reader.size(), qint64(bytes.size()));
    QCOMPARE(reader.read(1000), bytes.left(1000));
    QVERIFY(reader.seek(90000));
    QCOMPARE(reader.read(20000), bytes.mid(90000));
    // At the end: nothing, and no failure.
    QCOMPARE(reader.read(10), QByteArray());
    QVERIFY(reader.seek(12345));
    QCOMPARE(reader.read(5), bytes.mid(12345, 5));
    QCOMPARE(reader.write("x", 1), qint64(-1));
}

void TestLinkedReader::readsAtMostFourMebibytesAtOnce()
{
    ScratchDir dir;
    const QByteArray bytes = pattern(5 * 1024 * 1024);
    const QString path = writeFile(dir, QStringLiteral("grande.mov"), bytes);
    LinkedReader reader(path, nullptr);
    QByteArray buffer(10 * 1024 * 1024, Qt::Uninitialized);
    // A player's own thread: reading 4 MiB may take longer than a GUI-thread wait may last.
    qint64 got = 0;
    std::thread([&] { got = reader.read(buffer.data(), buffer.size()); }).join();
    QCOMPARE(got, LinkedReader::MaxRequest);
    QCOMPARE(buffer.left(int(got)), bytes.left(int(got)));
}

void TestLinkedReader::missingFileFailsEveryCall()
{
    ScratchDir dir;
    LinkedReader reader(dir.filePath(QStringLiteral("non-c-e.mov")), nullptr);
    QCOMPARE(reader.size(), qint64(-1));
    char buffer[16];
    QCOMPARE(reader.read(buffer, sizeof buffer), qint64(-1));
}

void TestLinkedReader::stalledVolumeTimesOutOnceThenFailsAtOnce_data()
{
    QTest::addColumn<bool>("guiThread");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<int>("atLeastMs");
    // The process-wide limit holds for a player's own threads.
    QTest::newRow("worker thread") << false << 300 << 250;
    // The media back ends read on the GUI thread too: there a wait lasts at most 150 ms, however
    // long the limit.
    QTest::newRow("GUI thread") << true << 600000 << 100;
}

void TestLinkedReader::stalledVolumeTimesOutOnceThenFailsAtOnce()
{
    QFETCH(bool, guiThread);
    QFETCH(int, limitMs);
    QFETCH(int, atLeastMs);
    ScratchDir dir;
    const QString path = stalledPath(dir);
    QVERIFY(!path.isEmpty());
    LinkedReader::setTimeoutMs(limitMs);
    // The file answers only when the test lets it go: a call back before then gave up on it.
    TestSupport::HoldOrder order([path] { unstall(path); });
    {
        LinkedReader reader(path, nullptr);
        qint64 first = -1;
        qint64 firstResult = 0;
        bool firstWhileHeld = false;
        qint64 sizeAfter = 0;
        qint64 readAfter = 0;
        bool againWhileHeld = false;
        auto probe = [&] {
            char buffer[16];
            QElapsedTimer clock;
            clock.start();
            firstResult = reader.read(buffer, sizeof buffer);
            first = clock.elapsed();
            firstWhileHeld = order.held();
            // From here a call that waited would wait ten minutes.
            LinkedReader::setTimeoutMs(600000);
            sizeAfter = reader.size();
            readAfter = reader.read(buffer, sizeof buffer);
            againWhileHeld = order.held();
        };
        if (guiThread)
            probe();
        else
            std::thread(probe).join();
        QCOMPARE(firstResult, qint64(-1));
        QVERIFY2(first >= atLeastMs, QByteArray::number(first) + " ms");
        QVERIFY2(firstWhileHeld, "the first call came back only once the file answered");
        // Timed out once: every later call fails at once.
        QCOMPARE(sizeAfter, qint64(-1));
        QCOMPARE(readAfter, qint64(-1));
        QVERIFY2(againWhileHeld, "a later call waited until the file answered");
    }
    // The worker left behind ends once its open returns.
    order.letGo();
}

// The GUI thread gives up on a slow file after 150 ms; the player's own thread, which may wait
// the full limit, still gets the file once it answers, and the GUI thread does not wait again.
void TestLinkedReader::guiThreadTimeOutLeavesThePlayerReading()
{
    ScratchDir dir;
    const QString path = stalledPath(dir);
    QVERIFY(!path.isEmpty());
    LinkedReader reader(path, nullptr);
    QCOMPARE(reader.size(), qint64(-1));

    std::atomic<bool> asking{false};
    qint64 playerSize = -1;
    std::thread player([&] {
        asking = true;
        playerSize = reader.size();
    });
    QTRY_VERIFY(asking.load());
    unstall(path);
    player.join();
    // A FIFO that opened: nothing in it, but no failure either.
    QCOMPARE(playerSize, qint64(0));
    // The file answered after all: the GUI thread gets it too, as it will every later read of a
    // slow file.
    QCOMPARE(reader.size(), qint64(0));
}

// At the end of its short wait the GUI thread looks at the worker: one on a core, or waiting
// for one, is waited for; one asleep in its call is given up on. The worker is held inside its
// read until the GUI thread has made that choice.
void TestLinkedReader::guiThreadGivesUpOnlyOnASleepingWorker_data()
{
    QTest::addColumn<bool>("asleep");
    QTest::newRow("worker busy") << false;
    QTest::newRow("worker asleep") << true;
}

void TestLinkedReader::guiThreadGivesUpOnlyOnASleepingWorker()
{
    QFETCH(bool, asleep);
    ScratchDir dir;
    const QByteArray bytes = pattern(100000);
    const QString path = writeFile(dir, QStringLiteral("lento.mov"), bytes);
    QVERIFY(!path.isEmpty());

    std::atomic<bool> armed{false};
    std::atomic<quint64> before{0};
    std::atomic<int> inside{0};
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    std::atomic<bool> freeBusy{false};
    LinkedReader::setWorkerCallHook([&] {
        if (!armed.exchange(false))
            return;
        ++inside;
        if (!asleep) {
            while (LinkedReader::shortWaitChecks() == before && !freeBusy)
                std::this_thread::yield();
        } else {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return free; });
        }
        --inside;
    });
    // The sleeping worker is woken once the GUI thread has chosen, or after a minute when it
    // never gets there.
    std::thread waker;
    const auto restore = qScopeGuard([&] {
        freeBusy = true;
        {
            std::lock_guard lock(mutex);
            free = true;
        }
        released.notify_all();
        if (waker.joinable())
            waker.join();
        while (inside > 0)
            std::this_thread::yield();
        LinkedReader::setWorkerCallHook({});
    });

    LinkedReader reader(path, nullptr);
    QCOMPARE(reader.size(), qint64(bytes.size()));
    QVERIFY(reader.seek(5000));
    before = LinkedReader::shortWaitChecks();
    armed = true;
    if (asleep) {
        waker = std::thread([&] {
            QDeadlineTimer limit(60000);
            while (LinkedReader::shortWaitChecks() == before && !limit.hasExpired())
                QThread::msleep(1);
            std::lock_guard lock(mutex);
            free = true;
            released.notify_all();
        });
    }
    const QByteArray got = reader.read(1000);
    QVERIFY2(LinkedReader::shortWaitChecks() > before, "the GUI thread never waited its short wait");
    if (!asleep) {
        QCOMPARE(got, bytes.mid(5000, 1000));
        QVERIFY(!reader.timedOut());
        return;
    }
    QCOMPARE(got, QByteArray());
    QVERIFY(reader.timedOut());
    // Once the worker has answered, the GUI thread reads again.
    waker.join();
    qint64 playerRead = -1;
    std::thread([&] {
        char buffer[16];
        playerRead = reader.read(buffer, sizeof buffer);
    }).join();
    QCOMPARE(playerRead, qint64(16));
    QCOMPARE(reader.read(10), bytes.mid(5016, 10));
}

// On a busy machine a new worker may wait long for a core before it opens the file: the GUI
// thread's short wait counts only the time the file itself takes to answer.
void TestLinkedReader::workerWaitingForACoreIsNotADeadVolume()
{
    ScratchDir dir;
    const QByteArray bytes = pattern(100000);
    const QString path = writeFile(dir, QStringLiteral("lento.mov"), bytes);
    QVERIFY(!path.isEmpty());
    LinkedReader::setWorkerStartHook([] { QThread::msleep(600); });
    const auto restore = qScopeGuard([] { LinkedReader::setWorkerStartHook({}); });
    LinkedReader reader(path, nullptr);
    QCOMPARE(reader.size(), qint64(bytes.size()));
    QVERIFY(reader.seek(bytes.size() - 16));
    QCOMPARE(reader.read(16), bytes.right(16));
    QVERIFY(!reader.timedOut());

    // Looking at an outside file the same way: a local song is not on a disk that stopped
    // answering.
    const OutsideFile::Status status = OutsideFile::check(path);
    QCOMPARE(int(status.kind), int(OutsideFile::Kind::Regular));
    QCOMPARE(status.size, qint64(bytes.size()));
    QByteArray read;
    QCOMPARE(int(OutsideFile::read(path, bytes.size(), &read).kind),
             int(OutsideFile::Kind::Regular));
    QCOMPARE(read, bytes);
}

void TestLinkedReader::abortWakesAWaitingRead()
{
    ScratchDir dir;
    const QString path = stalledPath(dir);
    QVERIFY(!path.isEmpty());
    // A player's own thread, whose wait would last ten minutes: only the abort or the file
    // answering ends it, and the file answers only when the test lets it go.
    LinkedReader::setTimeoutMs(600000);
    TestSupport::HoldOrder order([path] { unstall(path); });
    LinkedReader reader(path, nullptr);
    qint64 result = 0;
    bool whileHeld = false;
    std::atomic<pid_t> reads{0};
    std::thread reading([&] {
        char buffer[16];
        reads = pid_t(::syscall(SYS_gettid));
        result = reader.read(buffer, sizeof buffer);
        whileHeld = order.held();
    });
    const auto end = qScopeGuard([&] {
        reader.abort();
        if (reading.joinable())
            reading.join();
        order.letGo();
    });
    // Aborted only once the thread waits in its read, however late a busy machine starts it.
    QTRY_VERIFY(reads.load() != 0 && sleepsOnAFutex(reads.load()));
    reader.abort();
    reading.join();
    QCOMPARE(result, qint64(-1));
    QVERIFY2(whileHeld, "the read came back only once the file answered");
}

void TestLinkedReader::mediaSourceAndRelease()
{
    ScratchDir dir;
    const QString clip = writeFile(dir, QStringLiteral("clip.mov"), pattern(4096));
    LinkedReader::setTimeoutMs(1000);
    QMediaPlayer player;
    LinkedMedia::setSource(nullptr, clip);

    LinkedMedia::setSource(&player, clip);
    QCOMPARE(player.source(), QUrl::fromLocalFile(clip));
    const auto readers = player.findChildren<LinkedReader *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(readers.size(), 1);
    LinkedReader *first = readers.first();
    QCOMPARE(player.sourceDevice(), first);
    QCOMPARE(first->parent(), &player);

    // Released: a read on it fails, though the file is there, and the device stays with the
    // player.
    LinkedMedia::release(&player);
    char buffer[4];
    QCOMPARE(first->read(buffer, sizeof buffer), qint64(-1));
    QCOMPARE(player.findChildren<LinkedReader *>(Qt::FindDirectChildrenOnly).size(), 1);

    // An empty path clears the source.
    LinkedMedia::setSource(&player, QString());
    QCOMPARE(player.source(), QUrl());
    QVERIFY(!player.sourceDevice());
}

void TestLinkedReader::playerPlaysThroughTheReader()
{
    ScratchDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    QVERIFY(TestSupport::writeAll(clip, TestSupport::motionJpegAvi(QSize(160, 90), 20, Qt::red)));
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
    LinkedMedia::setSource(&player, clip);
    QVERIFY(player.findChild<LinkedReader *>());
    player.play();
    TestSupport::runUntil(
        [&] { return !frames.isEmpty() || player.error() != QMediaPlayer::NoError; }, 60000);
    if (frames.isEmpty())
        QSKIP("No video decoder of the media back end could read the test video");
    // Destroying a playing player must not wait on its reader.
    LinkedMedia::release(&player);
    player.stop();
}

QTEST_MAIN(TestLinkedReader)
#include "tst_linkedreader.moc"
