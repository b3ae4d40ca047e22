#include "media/linkedimageprovider.h"

#include "common/testsupport.h"
#include "media/linkedfiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

QString idOf(const QString &path, QByteArray::Base64Options padding = QByteArray::OmitTrailingEquals)
{
    return QString::fromLatin1(path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | padding));
}

QByteArray pngBytes(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What a finished response delivered, read the way the UI engine reads it.
QImage imageOf(QQuickImageResponse &response)
{
    const std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
    return factory ? factory->image() : QImage();
}

// Counts finished signals, which come from worker threads, and keeps the order of their tags.
struct Finishes
{
    QMutex mutex;
    QStringList order;
    std::atomic<int> count{0};

    void watch(QQuickImageResponse *response, const QString &tag)
    {
        auto seen = std::make_shared<std::atomic<bool>>(false);
        const auto finish = [this, tag, seen] {
            if (seen->exchange(true))
                return;
            QMutexLocker lock(&mutex);
            order.append(tag);
            ++count;
        };
        QObject::connect(response, &QQuickImageResponse::finished, response, finish,
                         Qt::DirectConnection);
        // A quick read may finish before the connection is made (the engine allows for that
        // too): its outcome is there already. An empty outcome cannot be told apart this way;
        // tests of one queue the request behind a held volume first.
        if (!response->errorString().isEmpty() || !imageOf(*response).isNull())
            finish();
    }

    QStringList taken()
    {
        QMutexLocker lock(&mutex);
        return order;
    }
};

// Three pictures that are named pipes nobody writes to yet: a worker reading one hangs, like a
// read on a dead volume, until the test writes a picture into it and closes it. Together they take
// every worker of the volume.
class StuckVolume
{
public:
    StuckVolume(LinkedImageProvider &provider, Finishes &finishes)
    {
        for (int i = 0; m_dir.isValid() && i < 3; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("bloccata-%1.png").arg(i));
            if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                return;
            m_paths.append(path);
            m_pipes.push_back(-1);
            QQuickImageResponse *response = provider.requestImageResponse(idOf(path), QSize());
            finishes.watch(response, QStringLiteral("bloccata-%1").arg(i));
            m_responses.emplace_back(response);
        }
    }

    ~StuckVolume()
    {
        for (int i = 0; i < int(m_pipes.size()); ++i)
            release(i);
    }

    // Waits until a worker is opening each pipe. A job taken off the queue is not enough: the
    // bytes written into a pipe that no reader has open yet are dropped, and its worker would
    // then wait for a writer for ever.
    bool held()
    {
        if (m_paths.size() != 3)
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!QTest::qWaitFor([this, i] { return openWriter(i); }, 60000))
                return false;
        }
        return true;
    }

    void release(int index)
    {
        // A pipe no worker has reached yet goes with the folder: opening it then finds nothing.
        if (!openWriter(index))
            return;
        int &fd = m_pipes.at(index);
        if (::write(fd, m_picture.constData(), m_picture.size()) != m_picture.size())
            qWarning("short write into a pipe");
        ::close(fd);
        fd = -1;
    }

private:
    // Opening a pipe's writing end without waiting succeeds only while a reader has it open.
    bool openWriter(int index)
    {
        int &fd = m_pipes.at(index);
        if (fd < 0)
            fd = ::open(QFile::encodeName(m_paths.at(index)).constData(), O_WRONLY | O_NONBLOCK);
        return fd >= 0;
    }

    QTemporaryDir m_dir;
    const QByteArray m_picture = pngBytes(QSize(8, 8));
    QStringList m_paths;
    std::vector<int> m_pipes;
    std::vector<std::unique_ptr<QQuickImageResponse>> m_responses;
};

} // namespace

class TestLinkedImageProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void idDecodesToPath_data();
    void idDecodesToPath();
    void decodeSizeOnlyShrinks_data();
    void decodeSizeOnlyShrinks();
    void decodesAtRequestedSize_data();
    void decodesAtRequestedSize();
    void missingFileFinishesEmptyWithoutError();
    void corruptFileGivesReaderError();
    void volumeHasAtMostThreeWorkersServingInOrder();
    void stuckReadLeavesOtherPicturesAlone();
    void destroyedWhileQueuedEmitsNothing();
    void cancelledWhileQueuedFinishesEmpty();

private:
    QTemporaryDir m_dir;
    QString m_volume;
    QString m_large;
    QString m_small;
};

void TestLinkedImageProvider::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_volume = LinkedFiles::volumeOf(m_dir.path());
    m_large = m_dir.filePath(QStringLiteral("grande.png"));
    m_small = m_dir.filePath(QStringLiteral("piccola.png"));
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::darkBlue);
    QVERIFY(large.save(m_large));
    QVERIFY(TestSupport::writeAll(m_small, pngBytes(QSize(16, 12))));
}

void TestLinkedImageProvider::init()
{
    // Workers of an earlier test end on their own once their queue is empty.
    QTRY_COMPARE(LinkedImageProvider::workerCount(m_volume), 0);
}

void TestLinkedImageProvider::idDecodesToPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("padded");

    const QString accented = QStringLiteral("/Users/Łukasz/Chiesa · Pasqua/città é ß 日本 🎵.jpg");
    QTest::newRow("non-ASCII, unpadded") << accented << false;
    QTest::newRow("non-ASCII, padded") << accented << true;
    // Bytes that plain Base64 writes as "+" and "/" come out as "-" and "_".
    QTest::newRow("URL-safe alphabet") << QStringLiteral("/a/>>>???.png") << false;
    QTest::newRow("drive letter") << QStringLiteral("D:/Foto/perché.png") << false;
}

void TestLinkedImageProvider::idDecodesToPath()
{
    QFETCH(QString, path);
    QFETCH(bool, padded);
    const QString id
        = idOf(path, padded ? QByteArray::KeepTrailingEquals : QByteArray::OmitTrailingEquals);
    QVERIFY(!id.contains(QLatin1Char('+')) && !id.contains(QLatin1Char('/')));
    QCOMPARE(LinkedImageProvider::pathOf(id), path);
}

void TestLinkedImageProvider::decodeSizeOnlyShrinks_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("thumbnail width") << QSize(4000, 3000) << QSize(480, 0) << QSize(480, 360);
    QTest::newRow("output width") << QSize(4000, 3000) << QSize(1920, -1) << QSize(1920, 1440);
    QTest::newRow("width above stored") << QSize(4000, 3000) << QSize(6000, 0) << QSize(4000, 3000);
    QTest::newRow("width equal to stored")
        << QSize(4000, 3000) << QSize(4000, 0) << QSize(4000, 3000);
    QTest::newRow("height only, shrinks") << QSize(4000, 3000) << QSize(0, 300) << QSize(400, 300);
    // The computed width 2000 is not narrower than 1000, so the picture is left alone.
    QTest::newRow("height only, wide picture")
        << QSize(1000, 100) << QSize(0, 200) << QSize(1000, 100);
    QTest::newRow("both, fit by width") << QSize(4000, 3000) << QSize(480, 480) << QSize(480, 360);
    QTest::newRow("both, fit by height")
        << QSize(4000, 3000) << QSize(1000, 300) << QSize(400, 300);
    QTest::newRow("both, larger than stored")
        << QSize(4000, 3000) << QSize(8000, 8000) << QSize(4000, 3000);
    QTest::newRow("neither") << QSize(4000, 3000) << QSize(-1, -1) << QSize(4000, 3000);
    QTest::newRow("width rounds to zero") << QSize(10, 4000) << QSize(0, 100) << QSize(1, 100);
    QTest::newRow("height rounds to zero") << QSize(4000, 10) << QSize(100, 0) << QSize(100, 1);
    QTest::newRow("both, thin picture") << QSize(4000, 10) << QSize(100, 100) << QSize(100, 1);
    QTest::newRow("no overflow") << QSize(60000, 60000) << QSize(0, 50000) << QSize(50000, 50000);
}

void TestLinkedImageProvider::decodeSizeOnlyShrinks()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, requested);
    QFETCH(QSize, decoded);
    QCOMPARE(LinkedImageProvider::decodeSize(stored, requested), decoded);
}

void TestLinkedImageProvider::decodesAtRequestedSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("delivered");

    QTest::newRow("thumbnail") << QSize(480, 0) << QSize(480, 360);
    QTest::newRow("wider than stored") << QSize(6000, 0) << QSize(4000, 3000);
}

void TestLinkedImageProvider::decodesAtRequestedSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, delivered);

    LinkedImageProvider provider;
    Finishes finishes;
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(idOf(m_large), requested));
    finishes.watch(response.get(), QStringLiteral("grande"));
    QTRY_COMPARE(finishes.count.load(), 1);
    QCOMPARE(imageOf(*response).size(), delivered);
    QCOMPARE(response->errorString(), QString());
}

void TestLinkedImageProvider::missingFileFinishesEmptyWithoutError()
{
    LinkedImageProvider provider;
    // An empty outcome looks the same as none yet, so a finish sent before the test listens
    // could not be counted: the request waits behind a held volume until the test listens.
    Finishes stuckFinishes;
    StuckVolume stuck(provider, stuckFinishes);
    QVERIFY(stuck.held());

    Finishes finishes;
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(
        idOf(m_dir.filePath(QStringLiteral("sparita.jpg"))), QSize(480, 0)));
    finishes.watch(response.get(), QStringLiteral("sparita"));
    QCOMPARE(LinkedImageProvider::queuedCount(m_volume), 1);
    stuck.release(0);
    QTRY_COMPARE(finishes.count.load(), 1);
    QVERIFY(imageOf(*response).isNull());
    QCOMPARE(response->errorString(), QString());
}

void TestLinkedImageProvider::corruptFileGivesReaderError()
{
    const QString path = m_dir.filePath(QStringLiteral("rovinata.png"));
    QVERIFY(TestSupport::writeAll(path, pngBytes(QSize(64, 64)).left(40)));
    QImageReader reader(path);
    QVERIFY(reader.read().isNull());
    const QString expected = reader.errorString();
    QVERIFY(!expected.isEmpty());

    LinkedImageProvider provider;
    Finishes finishes;
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(idOf(path), QSize()));
    finishes.watch(response.get(), QStringLiteral("rovinata"));
    QTRY_COMPARE(finishes.count.load(), 1);
    QVERIFY(imageOf(*response).isNull());
    QCOMPARE(response->errorString(), expected);
}

void TestLinkedImageProvider::volumeHasAtMostThreeWorkersServingInOrder()
{
    LinkedImageProvider provider;
    Finishes finishes;
    StuckVolume stuck(provider, finishes);
    // Every worker has taken its pipe and hangs in it.
    QVERIFY(stuck.held());
    QCOMPARE(LinkedImageProvider::queuedCount(m_volume), 0);
    QCOMPARE(LinkedImageProvider::workerCount(m_volume), 3);

    std::vector<std::unique_ptr<QQuickImageResponse>> waiting;
    QStringList expected;
    for (int i = 0; i < 7; ++i) {
        const QString tag = QStringLiteral("attesa-%1").arg(i);
        waiting.emplace_back(provider.requestImageResponse(idOf(m_small), QSize(480, 0)));
        finishes.watch(waiting.back().get(), tag);
        expected.append(tag);
    }
    QCOMPARE(LinkedImageProvider::workerCount(m_volume), 3);
    QCOMPARE(LinkedImageProvider::queuedCount(m_volume), 7);
    QCOMPARE(finishes.count.load(), 0);

    // One worker freed serves the whole queue alone, so the order is the queue's.
    stuck.release(0);
    QTRY_COMPARE(finishes.count.load(), 8);
    expected.prepend(QStringLiteral("bloccata-0"));
    QCOMPARE(finishes.taken(), expected);
    for (const auto &response : waiting)
        QCOMPARE(imageOf(*response).size(), QSize(16, 12));

    stuck.release(1);
    stuck.release(2);
    QTRY_COMPARE(finishes.count.load(), 10);
    QTRY_COMPARE(LinkedImageProvider::workerCount(m_volume), 0);
}

void TestLinkedImageProvider::stuckReadLeavesOtherPicturesAlone()
{
    LinkedImageProvider provider;
    Finishes finishes;
    StuckVolume stuck(provider, finishes);
    QVERIFY(stuck.held());

    // A picture decoded elsewhere, as a window would, while three reads hang. On a thread of its
    // own, so a fault shows as a failure here and not as a hung test.
    auto decoded = std::make_shared<std::atomic<bool>>(false);
    std::thread([decoded, path = m_small] {
        if (!QImage(path).isNull())
            decoded->store(true);
    }).detach();
    QTRY_VERIFY_WITH_TIMEOUT(decoded->load(), 5000);
    QCOMPARE(finishes.count.load(), 0);
}

void TestLinkedImageProvider::destroyedWhileQueuedEmitsNothing()
{
    LinkedImageProvider provider;
    Finishes stuckFinishes;
    StuckVolume stuck(provider, stuckFinishes);
    QVERIFY(stuck.held());

    Finishes finishes;
    auto *response = provider.requestImageResponse(idOf(m_small), QSize());
    finishes.watch(response, QStringLiteral("piccola"));
    QCOMPARE(LinkedImageProvider::queuedCount(m_volume), 1);
    delete response;

    for (int i = 0; i < 3; ++i)
        stuck.release(i);
    QTRY_COMPARE(stuckFinishes.count.load(), 3);
    QTRY_COMPARE(LinkedImageProvider::workerCount(m_volume), 0);
    QCOMPARE(finishes.count.load(), 0);
}

void TestLinkedImageProvider::cancelledWhileQueuedFinishesEmpty()
{
    LinkedImageProvider provider;
    Finishes stuckFinishes;
    StuckVolume stuck(provider, stuckFinishes);
    QVERIFY(stuck.held());

    Finishes finishes;
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(idOf(m_small), QSize()));
    finishes.watch(response.get(), QStringLiteral("piccola"));
    response->cancel();
    stuck.release(0);
    QTRY_COMPARE(finishes.count.load(), 1);
    // A readable picture, yet nothing was read for it.
    QVERIFY(imageOf(*response).isNull());
    QCOMPARE(response->errorString(), QString());
}

QTEST_MAIN(TestLinkedImageProvider)
#include "tst_linkedimageprovider.moc"
