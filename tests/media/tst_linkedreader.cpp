#include "common/testsupport.h"
#include "common/testvideo.h"
#include "media/linkedreader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

using TestSupport::ScratchDir;

namespace {

// A FIFO nobody writes to: opening it for reading blocks like a file on a dead volume.
QString stalledPath(const ScratchDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("appeso.mov"));
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return QString();
    return path;
}

// Lets the worker blocked on the FIFO go: a writer that opens and closes at once.
void unstall(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

QString writeFile(const ScratchDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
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
    void stalledVolumeTimesOutOnceThenFailsAtOnce();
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
    const qint64 got = reader.read(buffer.data(), buffer.size());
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

void TestLinkedReader::stalledVolumeTimesOutOnceThenFailsAtOnce()
{
    ScratchDir dir;
    const QString path = stalledPath(dir);
    QVERIFY(!path.isEmpty());
    LinkedReader::setTimeoutMs(300);
    {
        LinkedReader reader(path, nullptr);
        char buffer[16];
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(reader.read(buffer, sizeof buffer), qint64(-1));
        const qint64 first = clock.elapsed();
        QVERIFY2(first >= 250 && first < 5000, QByteArray::number(first));

        clock.restart();
        QCOMPARE(reader.size(), qint64(-1));
        QCOMPARE(reader.read(buffer, sizeof buffer), qint64(-1));
        QVERIFY2(clock.elapsed() < 200, QByteArray::number(clock.elapsed()));
    }
    // The worker left behind ends once its open returns.
    unstall(path);
}

void TestLinkedReader::abortWakesAWaitingRead()
{
    ScratchDir dir;
    const QString path = stalledPath(dir);
    QVERIFY(!path.isEmpty());
    LinkedReader reader(path, nullptr);
    std::thread aborter([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        reader.abort();
    });
    char buffer[16];
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(reader.read(buffer, sizeof buffer), qint64(-1));
    aborter.join();
    QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()));
    unstall(path);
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

    // Released: a read on it fails at once, and the device stays with the player.
    LinkedMedia::release(&player);
    QElapsedTimer clock;
    clock.start();
    char buffer[4];
    QCOMPARE(first->read(buffer, sizeof buffer), qint64(-1));
    QVERIFY(clock.elapsed() < 1000);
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
    QElapsedTimer clock;
    clock.start();
    while (frames.isEmpty() && player.error() == QMediaPlayer::NoError && clock.elapsed() < 10000)
        frames.wait(200);
    if (frames.isEmpty())
        QSKIP("No video decoder of the media back end could read the test video");
    // Destroying a playing player must not wait on its reader.
    LinkedMedia::release(&player);
    player.stop();
}

QTEST_MAIN(TestLinkedReader)
#include "tst_linkedreader.moc"
