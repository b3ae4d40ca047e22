#include "common/guiorder.h"
#include "common/holdorder.h"
#include "common/testsupport.h"
#include "media/diskscan.h"

#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

using TestSupport::Gate;
using TestSupport::ScratchDir;
using TestSupport::StillClock;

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
    // When set, how often the GUI thread had read it when the completion came.
    const StillClock *clock = nullptr;
    int readsAt = -1;
};

// Starts a walk of the roots and records the completion.
std::shared_ptr<Job> walk(QObject *context, const QStringList &roots, int stallMs, Outcome *outcome,
                          DiskScan::Filter filter = {})
{
    auto job = std::make_shared<Job>();
    job->roots = roots;
    if (!filter)
        filter = [](const QString &) { return true; };
    DiskScan::start(
        context, stallMs, job,
        [job, filter] { DiskScan::expand(*job, job->roots, filter, &job->lists); },
        [job, outcome](bool stalled) {
            ++outcome->calls;
            outcome->called = true;
            outcome->stalled = stalled;
            outcome->onGuiThread = QThread::currentThread() == qApp->thread();
            if (outcome->clock)
                outcome->readsAt = outcome->clock->guiReads();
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
    void cleanup()
    {
        DiskScan::setTestHook({});
        DiskScan::setTestClock({});
    }

    void walksEveryRootInOrder();
    void ordersNaturallyWithinEachList_data();
    void ordersNaturallyWithinEachList();
    void noRootsCompleteAtFirstTick();
    void stalledWalkIsGivenUpWithWhatItFound();
    void workerOutsideACallIsNeverStalled_data();
    void workerOutsideACallIsNeverStalled();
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
    QVERIFY(TestSupport::roundsPassed(DiskScan::TickMs));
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
    // The clock stands still: only the work's end can complete the walk, never the stall limit.
    StillClock clock;
    DiskScan::setTestClock(clock.ticks());
    QObject context;
    Outcome outcome;
    walk(&context, {}, 5000, &outcome);
    // Never before the caller is back in the event loop.
    QVERIFY(!outcome.called);
    QTRY_VERIFY(outcome.called);
    QVERIFY(!outcome.stalled);
    QVERIFY(outcome.lists.isEmpty());
}

void TestDiskScan::stalledWalkIsGivenUpWithWhatItFound()
{
    ScratchDir dir;
    const QString folder = dir.filePath(QStringLiteral("lento"));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(TestSupport::writeAll(folder + QStringLiteral("/%1.jpg").arg(i), "x"));

    // The third entry holds like a hung share, on a clock that moves only when the test moves it.
    StillClock clock;
    DiskScan::setTestClock(clock.ticks());
    auto gate = std::make_shared<Gate>();
    struct Seen
    {
        std::mutex mutex;
        QStringList paths;
    };
    auto seen = std::make_shared<Seen>();
    DiskScan::setTestHook([gate, seen](const QString &path) {
        if (!path.endsWith(QStringLiteral(".jpg")))
            return;
        {
            std::lock_guard lock(seen->mutex);
            seen->paths << path;
            if (seen->paths.size() != 3)
                return;
        }
        gate->wait();
    });

    TestSupport::HoldOrder order([gate] { gate->let(); });
    QObject context;
    Outcome outcome;
    outcome.clock = &clock;
    auto job = walk(&context, {folder}, 5000, &outcome);
    // The window is free while the walk hangs.
    QVERIFY(order.guiReachesWhileHeld([&] { return gate->reached(); }));

    // Just short of the limit since the walk's last entry, rounds of the watch go by in vain.
    const qint64 heldAt = clock.ms();
    clock.setMs(heldAt + 4999);
    const int before = clock.guiReads();
    QVERIFY(TestSupport::runUntil(
        [&] { return outcome.called || clock.guiReads() >= before + 2; }, 60000));
    QVERIFY2(!outcome.called, "given up before the stall limit");
    // Past it, the first round that sees it gives up.
    clock.setMs(heldAt + 5001);
    const int past = clock.guiReads();
    QVERIFY(TestSupport::runUntil([&] { return outcome.called; }, 60000));
    QVERIFY(outcome.stalled);
    QVERIFY(outcome.onGuiThread);
    QCOMPARE(outcome.readsAt, past + 1);
    QVERIFY2(order.held() && !gate->passed(), "the walk went on before it was given up");

    QStringList found = outcome.lists.value(0);
    QCOMPARE(outcome.lists.size(), 1);
    QStringList expected;
    {
        std::lock_guard lock(seen->mutex);
        expected = seen->paths.mid(0, 2);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);

    // Let go, the walk sees the cancel and ends without taking more.
    order.letGo();
    QTRY_VERIFY(job->done.load());
    QVERIFY(TestSupport::roundsPassed(DiskScan::TickMs));
    QCOMPARE(outcome.calls, 1);
}

void TestDiskScan::workerOutsideACallIsNeverStalled_data()
{
    QTest::addColumn<QString>("where");
    // Each stands for a worker a busy machine keeps waiting for a core between file-system calls.
    QTest::newRow("before its first call") << QStringLiteral("start");
    QTest::newRow("between two entries") << QStringLiteral("entry");
    QTest::newRow("after the walk, sorting") << QStringLiteral("end");
}

void TestDiskScan::workerOutsideACallIsNeverStalled()
{
    QFETCH(QString, where);
    ScratchDir dir;
    const QString folder = pictures(dir);

    StillClock clock;
    DiskScan::setTestClock(clock.ticks());
    // Every entry also goes through the hook, which answers at once: the walk makes progress.
    auto hooked = std::make_shared<std::atomic<int>>(0);
    DiskScan::setTestHook([hooked](const QString &) { ++*hooked; });
    auto gate = std::make_shared<Gate>();
    auto job = std::make_shared<Job>();
    job->roots = {folder};
    Outcome outcome;
    outcome.clock = &clock;
    QObject context;
    DiskScan::start(
        &context, 5000, job,
        [job, gate, where] {
            if (where == u"start")
                gate->wait();
            DiskScan::expand(*job, job->roots,
                             [gate, where](const QString &path) {
                                 if (where == u"entry" && path.endsWith(QStringLiteral("/2.jpg")))
                                     gate->wait();
                                 return true;
                             },
                             &job->lists);
            if (where == u"end")
                gate->wait();
        },
        [job, &outcome](bool stalled) {
            ++outcome.calls;
            outcome.called = true;
            outcome.stalled = stalled;
            QMutexLocker lock(&job->mutex);
            outcome.lists = job->lists;
        });

    TestSupport::HoldOrder order([gate] { gate->let(); });
    QVERIFY(order.guiReachesWhileHeld([&] { return gate->reached(); }));
    // Far past the limit while the worker is held outside any call: rounds of the watch pass.
    clock.setMs(clock.ms() + 60000);
    const int before = clock.guiReads();
    QVERIFY(TestSupport::runUntil(
        [&] { return outcome.called || clock.guiReads() >= before + 2; }, 60000));
    QVERIFY2(!outcome.called, "a worker waiting outside a call was given up");

    order.letGo();
    QTRY_VERIFY(outcome.called);
    QVERIFY(!outcome.stalled);
    QCOMPARE(outcome.lists.size(), 1);
    QCOMPARE(outcome.lists.at(0).size(), 3);
    QCOMPARE(hooked->load(), 4);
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
    QVERIFY(TestSupport::roundsPassed(DiskScan::TickMs));
    QVERIFY(!outcome.called);
    QCOMPARE(job->lists.size(), 1);
}

QTEST_MAIN(TestDiskScan)
#include "tst_diskscan.moc"
