#include "media/linkedfiles.h"

#include "common/guiorder.h"
#include "common/testsupport.h"
#include "common/tickwatch.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QWaitCondition>

#include <memory>

namespace {

// A stand-in for the file system: answers from a table, and holds the probes of chosen volumes
// or paths until the test lets them go (never longer than a minute, so no test can hang).
struct FakeDisk
{
    QMutex mutex;
    QWaitCondition wake;
    QHash<QString, qint64> files;
    QSet<QString> held;
    QStringList entered;
    // When each path was first entered, on a clock of the fake's own.
    QElapsedTimer clock;
    QHash<QString, qint64> enteredAt;
    int returned = 0;

    FakeDisk() { clock.start(); }

    static LinkedFiles::Probe probeOf(const std::shared_ptr<FakeDisk> &disk)
    {
        return [disk](const QString &path, qint64 *size) { return disk->probe(path, size); };
    }

    bool probe(const QString &path, qint64 *size)
    {
        QMutexLocker lock(&mutex);
        entered.append(path);
        if (!enteredAt.contains(path))
            enteredAt.insert(path, clock.elapsed());
        wake.wakeAll();
        const QDeadlineTimer limit(60000);
        while ((held.contains(path) || held.contains(LinkedFiles::volumeOf(path)))
               && !limit.hasExpired())
            wake.wait(&mutex, limit);
        ++returned;
        wake.wakeAll();
        const auto it = files.constFind(path);
        if (it == files.constEnd())
            return false;
        *size = *it;
        return true;
    }

    void hold(const QString &pathOrVolume)
    {
        QMutexLocker lock(&mutex);
        held.insert(pathOrVolume);
    }

    void release(const QString &pathOrVolume)
    {
        QMutexLocker lock(&mutex);
        held.remove(pathOrVolume);
        wake.wakeAll();
    }

    void releaseAll()
    {
        QMutexLocker lock(&mutex);
        held.clear();
        wake.wakeAll();
    }

    void setFile(const QString &path, qint64 size)
    {
        QMutexLocker lock(&mutex);
        files.insert(path, size);
    }

    void removeFile(const QString &path)
    {
        QMutexLocker lock(&mutex);
        files.remove(path);
    }

    int timesEntered(const QString &path)
    {
        QMutexLocker lock(&mutex);
        return int(entered.count(path));
    }

    // How long ago the probe of path was first entered; -1 before that.
    qint64 msSinceEntered(const QString &path)
    {
        QMutexLocker lock(&mutex);
        const auto it = enteredAt.constFind(path);
        return it == enteredAt.constEnd() ? -1 : clock.elapsed() - *it;
    }

    int timesReturned()
    {
        QMutexLocker lock(&mutex);
        return returned;
    }

    // Blocks the calling thread (no events run) until the probe of path has been entered n times.
    bool waitEntered(const QString &path, int n = 1)
    {
        QMutexLocker lock(&mutex);
        const QDeadlineTimer limit(60000);
        while (entered.count(path) < n && !limit.hasExpired())
            wake.wait(&mutex, limit);
        return entered.count(path) >= n;
    }

    bool waitReturned(int n)
    {
        QMutexLocker lock(&mutex);
        const QDeadlineTimer limit(60000);
        while (returned < n && !limit.hasExpired())
            wake.wait(&mutex, limit);
        return returned >= n;
    }
};

// What a call did: how long it took (a lower bound only: a busy machine makes anything later),
// how many times it waited for answers, and how many probes came back meanwhile. A call that
// came back with no probe back gave up on them rather than waiting them out.
struct Timing
{
    qint64 ms = 0;
    int waits = 0;
    int returned = 0;

    QByteArray text() const
    {
        return QByteArray::number(ms) + " ms, " + QByteArray::number(waits) + " waits, "
               + QByteArray::number(returned) + " probes back meanwhile";
    }
};

template<typename F>
Timing timed(LinkedFiles &files, FakeDisk &disk, F &&call)
{
    const int waits = files.waits();
    const int returned = disk.timesReturned();
    QElapsedTimer timer;
    timer.start();
    call();
    return {timer.elapsed(), files.waits() - waits, disk.timesReturned() - returned};
}

// The caller's short wait, and a bound that tells "waited about that long" from a call that gave
// up at once.
constexpr qint64 kWaitMs = 150;
constexpr qint64 kWaitAtLeastMs = 140;

const QString kSlowA = QStringLiteral("/Volumes/Slow/a.mov");
const QString kSlowB = QStringLiteral("/Volumes/Slow/b.mov");
const QString kSlowC = QStringLiteral("/Volumes/Slow/c.mov");
const QString kSlowD = QStringLiteral("/Volumes/Slow/d.mov");
const QString kSlowE = QStringLiteral("/Volumes/Slow/e.mov");
const QString kSlowVolume = QStringLiteral("/Volumes/Slow");

} // namespace

class TestLinkedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void volumeOf_data();
    void volumeOf();
    void emptyPathIsMissingWithoutProbe();
    void answersAreCached();
    void emptyProbeRestoresFileQuery();
    void stuckVolumeCostsOneWait();
    void pathWaitedForOnceNeverWaitsAgain_data();
    void pathWaitedForOnceNeverWaitsAgain();
    void burstOfLateAnswersEmitsOneChanged();
    void agreeingAnswerEmitsNothing();
    void staleAnswerIsRefreshedInBackground();
    void recheckKeepsAnswerOfSilentVolume();
    void hubOutlivesObject();

private:
    std::shared_ptr<FakeDisk> m_disk;
    std::unique_ptr<LinkedFiles> m_files;
};

void TestLinkedFiles::init()
{
    m_disk = std::make_shared<FakeDisk>();
    m_files = std::make_unique<LinkedFiles>(nullptr);
    m_files->setProbe(FakeDisk::probeOf(m_disk));
}

void TestLinkedFiles::cleanup()
{
    m_disk->releaseAll();
    m_files.reset();
    m_disk.reset();
}

void TestLinkedFiles::volumeOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("volume");

    QTest::newRow("mac volume") << "/Volumes/Disk 2/a.mov"
                                << "/Volumes/Disk 2";
    QTest::newRow("mac volume alone") << "/Volumes/Disk"
                                      << "/Volumes/Disk";
    QTest::newRow("mac volume is case-sensitive") << "/volumes/Disk/a.mov"
                                                  << "/";
    QTest::newRow("drive with backslashes") << "C:\\Media\\a.mp4"
                                            << "C:";
    QTest::newRow("lower-case drive") << "c:/x.png"
                                      << "C:";
    QTest::newRow("non-ASCII drive letter") << QStringLiteral("é:/x.png") << QStringLiteral("É:");
    QTest::newRow("digit is no drive") << "1:/x.png"
                                       << "/";
    QTest::newRow("UNC share") << "\\\\Server\\Share\\v.mp4"
                               << "//server/share";
    QTest::newRow("UNC share without file") << "//Server/Share"
                                            << "//server/share";
    QTest::newRow("server alone keeps case") << "//Server"
                                             << "//Server";
    QTest::newRow("double slash alone") << "//"
                                        << "//";
    QTest::newRow("unix absolute") << "/home/a.png"
                                   << "/";
    QTest::newRow("relative") << "media/a.png"
                              << "/";
    QTest::newRow("empty") << ""
                           << "/";
    // Linux mount points of removable disks and shares.
    QTest::newRow("usb stick") << "/media/anna/CHIAVETTA/Video/a.mp4"
                               << "/media/anna/CHIAVETTA";
    QTest::newRow("usb stick alone") << "/media/anna/CHIAVETTA"
                                     << "/media/anna/CHIAVETTA";
    QTest::newRow("another user's stick") << "/media/luca/CHIAVETTA/a.mp4"
                                          << "/media/luca/CHIAVETTA";
    QTest::newRow("run media") << "/run/media/anna/Disco 2/b.png"
                               << "/run/media/anna/Disco 2";
    QTest::newRow("mount") << "/mnt/rete/Culto/c.mov"
                           << "/mnt/rete";
    QTest::newRow("mount alone") << "/mnt/rete"
                                 << "/mnt/rete";
    QTest::newRow("mount point look-alike") << "/mediateca/a.png"
                                            << "/";
}

void TestLinkedFiles::volumeOf()
{
    QFETCH(QString, path);
    QFETCH(QString, volume);
    QCOMPARE(LinkedFiles::volumeOf(path), volume);
}

void TestLinkedFiles::emptyPathIsMissingWithoutProbe()
{
    QVERIFY(!m_files->exists(QString()));
    QCOMPARE(m_files->size(QString()), qint64(-1));
    m_files->prefetch({QString()});
    // A path asked after it on the same volume is probed after it.
    const QString after = QStringLiteral("/srv/dopo.mov");
    m_files->prefetch({after});
    QVERIFY(m_disk->waitEntered(after));
    QCOMPARE(m_disk->timesEntered(QString()), 0);
}

void TestLinkedFiles::answersAreCached()
{
    const QString clip = QStringLiteral("/srv/clip.mov");
    const QString gone = QStringLiteral("/srv/gone.mov");
    m_disk->setFile(clip, 1234);

    // On a busy machine the first answers can miss the short wait; they are cached when they come.
    QTRY_VERIFY(m_files->exists(clip));
    QCOMPARE(m_files->size(clip), qint64(1234));
    QVERIFY(!m_files->exists(gone));
    QVERIFY(m_disk->waitReturned(2));
    QCOMPARE(m_files->size(gone), qint64(-1));
    QVERIFY(m_files->exists(clip));

    QCOMPARE(m_disk->timesEntered(clip), 1);
    QCOMPARE(m_disk->timesEntered(gone), 1);
}

void TestLinkedFiles::emptyProbeRestoresFileQuery()
{
    TestSupport::ScratchDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mov"));
    QVERIFY(TestSupport::writeAll(clip, QByteArray("12345")));

    QVERIFY(!m_files->exists(clip)); // the fake knows no such file
    m_files->setProbe({});
    QVERIFY(m_files->exists(clip));
    QCOMPARE(m_files->size(clip), qint64(5));
    QVERIFY(!m_files->exists(dir.filePath(QStringLiteral("other.mov"))));
}

void TestLinkedFiles::stuckVolumeCostsOneWait()
{
    const QString local = QStringLiteral("/home/x.png");
    m_disk->setFile(local, 7);
    m_disk->hold(kSlowVolume);

    const Timing first = timed(*m_files, *m_disk, [&] { QVERIFY(!m_files->exists(kSlowA)); });
    QVERIFY2(first.ms >= kWaitAtLeastMs && first.waits == 1 && first.returned == 0, first.text());

    // Stuck once its probe has been in for the short wait: from then on nobody waits for it.
    // One millisecond more: the program's clock and the fake disk's count whole milliseconds
    // from different starts, so the same moment can read a millisecond apart.
    QVERIFY(TestSupport::runUntil(
        [&] { return m_disk->msSinceEntered(kSlowA) >= kWaitMs + 1; }, 60000));
    const Timing second = timed(*m_files, *m_disk, [&] { QVERIFY(!m_files->exists(kSlowB)); });
    QVERIFY2(second.waits == 0, second.text());

    // Another volume is asked on its own worker: answered while the stuck one still holds its
    // probe, however late a busy machine lets the answer come.
    m_files->exists(local);
    QTRY_VERIFY(m_files->exists(local));
    QCOMPARE(m_disk->timesReturned(), 1);

    // Every later rebuild asks again and waits for none of them.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        const Timing again = timed(*m_files, *m_disk, [&] {
            QVERIFY(!m_files->exists(kSlowA));
            QVERIFY(!m_files->exists(kSlowB));
            m_files->prefetch({kSlowA, kSlowB});
        });
        QVERIFY2(again.waits == 0, again.text());
    }
}

void TestLinkedFiles::pathWaitedForOnceNeverWaitsAgain_data()
{
    QTest::addColumn<bool>("prefetched");
    QTest::newRow("prefetched together") << true;
    QTest::newRow("asked one by one") << false;
}

void TestLinkedFiles::pathWaitedForOnceNeverWaitsAgain()
{
    // A volume that answers, but slowly: each probe starts fresh, so the volume never counts as
    // stuck, and a path queued behind another would otherwise be waited for on every rebuild.
    QFETCH(bool, prefetched);
    m_disk->setFile(kSlowB, 99);
    m_disk->hold(kSlowA);
    m_disk->hold(kSlowB);

    const Timing first = timed(*m_files, *m_disk, [&] {
        if (prefetched) {
            m_files->prefetch({kSlowA, kSlowB});
        } else {
            QVERIFY(!m_files->exists(kSlowA));
            QVERIFY(!m_files->exists(kSlowB));
        }
    });
    QVERIFY2(first.ms >= kWaitAtLeastMs && first.waits >= 1 && first.returned == 0, first.text());

    m_disk->release(kSlowA);
    QVERIFY(m_disk->waitEntered(kSlowB)); // b's probe has just begun

    QSignalSpy changed(m_files.get(), &LinkedFiles::changed);
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        const Timing again = timed(*m_files, *m_disk, [&] { QVERIFY(!m_files->exists(kSlowB)); });
        QVERIFY2(again.waits == 0, again.text());
    }

    m_disk->release(kSlowB);
    QTRY_COMPARE(changed.count(), 1);
    const Timing answered = timed(*m_files, *m_disk, [&] { QVERIFY(m_files->exists(kSlowB)); });
    QVERIFY2(answered.waits == 0, answered.text());
    QCOMPARE(m_files->size(kSlowB), qint64(99));
}

void TestLinkedFiles::burstOfLateAnswersEmitsOneChanged()
{
    for (const QString &path : {kSlowA, kSlowB, kSlowC, kSlowD})
        m_disk->setFile(path, 1);
    m_disk->hold(kSlowVolume);
    m_disk->hold(kSlowD); // stays held: its probe starting proves a, b and c have been answered

    QVERIFY(!m_files->exists(kSlowA));
    QVERIFY(!m_files->exists(kSlowB));
    QVERIFY(!m_files->exists(kSlowC));
    m_files->prefetch({kSlowD});

    QSignalSpy changed(m_files.get(), &LinkedFiles::changed);
    m_disk->release(kSlowVolume);
    QVERIFY(m_disk->waitEntered(kSlowD));
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(m_files->exists(kSlowA));
    QVERIFY(m_files->exists(kSlowC));

    // d was only prefetched: its answer is nobody's news. A path asked after it is probed once
    // d's answer is stored and handed on.
    m_disk->release(kSlowD);
    m_files->prefetch({kSlowE});
    QVERIFY(m_disk->waitEntered(kSlowE));
    QVERIFY(TestSupport::postedEventsDelivered());
    QCOMPARE(changed.count(), 1);
}

void TestLinkedFiles::agreeingAnswerEmitsNothing()
{
    m_disk->hold(kSlowVolume);
    QVERIFY(!m_files->exists(kSlowA));

    QSignalSpy changed(m_files.get(), &LinkedFiles::changed);
    m_disk->release(kSlowVolume);
    // A path asked after it is probed once its answer is stored and handed on.
    m_files->prefetch({kSlowE});
    QVERIFY(m_disk->waitEntered(kSlowE));
    QVERIFY(TestSupport::postedEventsDelivered());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_files->exists(kSlowA));
    QCOMPARE(m_disk->timesEntered(kSlowA), 1);
}

void TestLinkedFiles::staleAnswerIsRefreshedInBackground()
{
    const QString clip = QStringLiteral("/srv/clip.mov");
    m_disk->setFile(clip, 10);
    // On a busy machine the first answer can miss the short wait; it is cached when it comes.
    QTRY_VERIFY(m_files->exists(clip));

    m_disk->hold(clip);
    m_files->setClock([] { return QDateTime::currentDateTime().addMSecs(5001); });
    for (int call = 0; call < 3; ++call) {
        const Timing cached = timed(*m_files, *m_disk, [&] { QVERIFY(m_files->exists(clip)); });
        QVERIFY2(cached.waits == 0, cached.text());
    }
    QVERIFY(m_disk->waitEntered(clip, 2));

    QSignalSpy changed(m_files.get(), &LinkedFiles::changed);
    m_disk->removeFile(clip);
    m_disk->release(clip);
    // Pending: never queued twice. A path asked now is probed after any second refresh.
    const QString after = QStringLiteral("/srv/dopo.mov");
    m_files->prefetch({after});
    QVERIFY(m_disk->waitEntered(after));
    QCOMPARE(m_disk->timesEntered(clip), 2);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!m_files->exists(clip));
    QCOMPARE(m_files->size(clip), qint64(-1));
}

void TestLinkedFiles::recheckKeepsAnswerOfSilentVolume()
{
    const QString clip = QStringLiteral("/Volumes/Ext/clip.mov");
    m_disk->setFile(clip, 10);
    // On a busy machine the first answer can miss the short wait; it is cached when it comes.
    QTRY_VERIFY(m_files->exists(clip));

    m_disk->hold(QStringLiteral("/Volumes/Ext"));
    const Timing recheck = timed(*m_files, *m_disk, [&] { m_files->recheck(); });
    QVERIFY2(recheck.ms >= kWaitAtLeastMs && recheck.waits == 1 && recheck.returned == 0,
             recheck.text());
    const Timing cached = timed(*m_files, *m_disk, [&] { QVERIFY(m_files->exists(clip)); });
    QVERIFY2(cached.waits == 0, cached.text());

    QSignalSpy changed(m_files.get(), &LinkedFiles::changed);
    m_disk->removeFile(clip);
    m_disk->releaseAll();
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!m_files->exists(clip));
}

void TestLinkedFiles::hubOutlivesObject()
{
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    auto files = std::make_unique<LinkedFiles>(nullptr);
    files->setProbe([disk = m_disk, token](const QString &path, qint64 *size) {
        return disk->probe(path, size);
    });
    token.reset();

    m_disk->setFile(kSlowA, 1);
    m_disk->hold(kSlowVolume);
    QVERIFY(!files->exists(kSlowA));
    files.reset();

    m_disk->release(kSlowVolume);
    QVERIFY(m_disk->waitReturned(1));
    // The worker stores its answer in the hub, posts nothing and frees the hub as it ends.
    QTRY_VERIFY(watch.expired());
    QVERIFY(TestSupport::postedEventsDelivered());
}

QTEST_GUILESS_MAIN(TestLinkedFiles)
#include "tst_linkedfiles.moc"
