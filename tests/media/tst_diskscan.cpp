#include "common/testsupport.h"
#include "common/tickwatch.h"
#include "media/diskscan.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using TestSupport::ScratchDir;

namespace {

// A caller's job record: the shared state, the roots and one result list per root.
struct Job : DiskScan::State
{
    QStringList roots;
    QList<QStringList> lists;
};

struct Outcome
{
    bool called = false;
    int calls = 0;
    bool stalled = false;
    bool onGuiThread = false;
    QList<QStringList> lists;
    QElapsedTimer since;
    qint64 atMs = -1;
};

// Starts a walk of the roots and records the completion.
std::shared_ptr<Job> walk(QObject *context, const QStringList &roots, int stallMs, Outcome *outcome,
                          DiskScan::Filter filter = {})
{
    auto job = std::make_shared<Job>();
    job->roots = roots;
    if (!filter)
        filter = [](const QString &) { return true; };
    outcome->since.start();
    DiskScan::start(
        context, stallMs, job,
        [job, filter] { DiskScan::expand(*job, job->roots, filter, &job->lists); },
        [job, outcome](bool stalled) {
            ++outcome->calls;
            outcome->called = true;
            outcome->stalled = stalled;
            outcome->onGuiThread = QThread::currentThread() == qApp->thread();
            outcome->atMs = outcome->since.elapsed();
            QMutexLocker lock(&job->mutex);
            outcome->lists = job->lists;
        });
    return job;
}

// A folder of pictures named so that plain text order would put 10 before 2.
QString pictures(const ScratchDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("foto"));
    for (const char *name : {"10.jpg", "2.jpg", "1.jpg"})
        TestSupport::writeAll(folder + QLatin1Char('/') + QLatin1String(name), "x");
    return folder;
}

} // namespace

// Folder walks on a worker thread, watched from the GUI thread.
class TestDiskScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { DiskScan::setTestHook({}); }

    void walksEveryRootInOrder();
    void ordersNaturallyWithinEachList_data();
    void ordersNaturallyWithinEachList();
    void noRootsCompleteAtFirstTick();
    void stalledWalkIsGivenUpWithWhatItFound();
    void contextGoneMeansNoCompletion();
};

void TestDiskScan::walksEveryRootInOrder()
{
    ScratchDir dir;
    const QString folder = pictures(dir);
    const QString b = dir.filePath(QStringLiteral("B.jpg"));
    QVERIFY(TestSupport::writeAll(b, "x"));
    TestSupport::writeAll(folder + QStringLiteral("/nota.txt"), "x");
    const QString missing = dir.filePath(QStringLiteral("manca"));

    QObject context;
    Outcome outcome;
    walk(&context, {folder, missing, b}, 5000, &outcome,
         [](const QString &path) { return path.endsWith(QStringLiteral(".jpg")); });
    QTRY_VERIFY(outcome.called);
    QVERIFY(!outcome.stalled);
    QVERIFY(outcome.onGuiThread);
    QCOMPARE(outcome.lists.size(), 3);
    QCOMPARE(outcome.lists.at(0).size(), 3);
    QCOMPARE(outcome.lists.at(1), QStringList());
    QCOMPARE(outcome.lists.at(2), QStringList{b});
    QCOMPARE(DiskScan::ordered(outcome.lists),
             QStringList({folder + QStringLiteral("/1.jpg"), folder + QStringLiteral("/2.jpg"),
                          folder + QStringLiteral("/10.jpg"), b}));
    QTest::qWait(120);
    QCOMPARE(outcome.calls, 1);
}

void TestDiskScan::ordersNaturallyWithinEachList_data()
{
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("expected");
    // "@" stands for the scratch folder.
    QTest::newRow("a folder and a file inside it: the file twice")
        << QStringList{"@/foto", "@/foto/2.jpg"}
        << QStringList{"@/foto/1.jpg", "@/foto/2.jpg", "@/foto/10.jpg", "@/foto/2.jpg"};
    QTest::newRow("lists keep the order of the roots")
        << QStringList{"@/foto", "@/A.jpg"}
        << QStringList{"@/foto/1.jpg", "@/foto/2.jpg", "@/foto/10.jpg", "@/A.jpg"};
    QTest::newRow("sub-folders are walked")
        << QStringList{"@/foto", "@/altre"}
        << QStringList{"@/foto/1.jpg", "@/foto/2.jpg", "@/foto/10.jpg", "@/altre/a/3.jpg",
                       "@/altre/b/20.jpg"};
}

void TestDiskScan::ordersNaturallyWithinEachList()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, expected);
    ScratchDir dir;
    pictures(dir);
    for (const char *name : {"A.jpg", "altre/b/20.jpg", "altre/a/3.jpg"})
        QVERIFY(TestSupport::writeAll(dir.filePath(QLatin1String(name)), "x"));
    roots.replaceInStrings(QStringLiteral("@"), dir.path());
    expected.replaceInStrings(QStringLiteral("@"), dir.path());

    QObject context;
    Outcome outcome;
    walk(&context, roots, 5000, &outcome);
    QTRY_VERIFY(outcome.called);
    QCOMPARE(outcome.lists.size(), roots.size());
    QCOMPARE(DiskScan::ordered(outcome.lists), expected);
}

void TestDiskScan::noRootsCompleteAtFirstTick()
{
    QObject context;
    Outcome outcome;
    TestSupport::MachineWatch machine;
    walk(&context, {}, 5000, &outcome);
    // Never before the caller is back in the event loop.
    QVERIFY(!outcome.called);
    QTRY_VERIFY(outcome.called);
    QVERIFY(!outcome.stalled);
    QVERIFY(outcome.lists.isEmpty());
    // At a tick, long before the stall limit, however busy the machine.
    QVERIFY2(outcome.atMs - machine.lateMs() < 1000,
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late")
                            .arg(outcome.atMs)
                            .arg(machine.lateMs())));
}

void TestDiskScan::stalledWalkIsGivenUpWithWhatItFound()
{
    ScratchDir dir;
    const QString folder = dir.filePath(QStringLiteral("lento"));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(TestSupport::writeAll(folder + QStringLiteral("/%1.jpg").arg(i), "x"));

    // The third entry blocks for 6 s (or until the test lets it go), like a hung share.
    struct Gate
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool open = false;
        QStringList seen;
        QElapsedTimer blockedAt;
    };
    auto gate = std::make_shared<Gate>();
    DiskScan::setTestHook([gate](const QString &path) {
        std::unique_lock lock(gate->mutex);
        if (!path.endsWith(QStringLiteral(".jpg")))
            return;
        gate->seen << path;
        if (gate->seen.size() != 3)
            return;
        gate->blockedAt.start();
        gate->wake.wait_for(lock, std::chrono::seconds(6), [&] { return gate->open; });
    });

    TestSupport::TickWatch ticks;
    QObject context;
    Outcome outcome;
    auto job = walk(&context, {folder}, 5000, &outcome);
    QVERIFY(TestSupport::runUntil([&] { return outcome.called; }, 10000));
    qint64 afterBlock = 0;
    QStringList before;
    {
        std::lock_guard lock(gate->mutex);
        afterBlock = gate->blockedAt.elapsed();
        before = gate->seen.mid(0, 2);
        gate->open = true;
    }
    gate->wake.notify_all();

    QVERIFY(outcome.stalled);
    QVERIFY(outcome.onGuiThread);
    QVERIFY2(afterBlock >= 5000 && afterBlock - ticks.machineLateMs() <= 5100,
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late")
                            .arg(afterBlock)
                            .arg(ticks.machineLateMs())));
    QCOMPARE(outcome.lists.size(), 1);
    std::sort(before.begin(), before.end());
    QStringList found = outcome.lists.first();
    std::sort(found.begin(), found.end());
    QCOMPARE(found, before);
    // Beyond what the machine's own load explains.
    QVERIFY2(ticks.worstLateMs() <= TestSupport::TickWatch::kApartMs + ticks.machineLateMs(),
             qPrintable(QStringLiteral("%1 ms late, the machine %2 ms")
                            .arg(ticks.worstLateMs())
                            .arg(ticks.machineLateMs())));

    // Let go, the walk sees the cancel and ends without taking more.
    QTRY_VERIFY(job->done.load());
    QCOMPARE(outcome.calls, 1);
}

void TestDiskScan::contextGoneMeansNoCompletion()
{
    ScratchDir dir;
    const QString folder = pictures(dir);
    auto release = std::make_shared<std::atomic<bool>>(false);
    DiskScan::setTestHook([release](const QString &) {
        while (!release->load())
            QThread::msleep(5);
    });
    Outcome outcome;
    std::shared_ptr<Job> job;
    {
        QObject context;
        job = walk(&context, {folder}, 5000, &outcome);
    }
    release->store(true);
    QTRY_VERIFY(job->done.load());
    QTest::qWait(120);
    QVERIFY(!outcome.called);
    QCOMPARE(job->lists.size(), 1);
}

QTEST_MAIN(TestDiskScan)
#include "tst_diskscan.moc"
