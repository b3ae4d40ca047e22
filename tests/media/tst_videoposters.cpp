/*
 * Tests VideoPosters, which keeps a JPEG picture for each video in a cache folder, mostly with
 * fake grabbers that the test feeds by hand. A call to poster() gives an empty string and queues
 * the video; after the fifth valid frame the picture is saved, ready() names the video, and
 * poster() then gives the file's URL. Saving goes through the global thread pool, so tests wait
 * for the pool as well as for posted events. Shutdown::closing is a global flag that cleanup()
 * lowers again.
 */
#include "media/videoposters.h"
#include "model/shutdown.h"

#include "common/guiorder.h"
#include "common/testsupport.h"
#include "common/testvideo.h"
#include "common/tickwatch.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <memory>

namespace {

using TestSupport::FakeGrabber;
using TestSupport::filled;

// A poster maker on a scratch folder whose frames come from fakes the test drives.
struct Rig
{
    TestSupport::ScratchDir dir;
    // Stands in for the file system: the tests register a size here without writing a video.
    QHash<QString, qint64> sizes;
    // The pointers turn null when a grabber is deleted, but the entries stay, so the length of the
    // list counts the grabbers ever made.
    QList<QPointer<FakeGrabber>> grabbers;
    // Declared last and therefore destroyed first, while the size map and the grabber list its
    // callbacks use are still there.
    std::unique_ptr<VideoPosters> posters;

    Rig()
    {
        posters = std::make_unique<VideoPosters>(dir.filePath(QStringLiteral("media/.locandine")),
                                                 nullptr);
        // A path that was not registered gives -1, the size that stands for a missing video. The
        // callback holds a pointer to this rig, which must therefore stay where it was built.
        posters->setSizeQuery([this](const QString &path) { return sizes.value(path, -1); });
        posters->setGrabberFactory(TestSupport::fakeGrabberFactory(&grabbers));
    }

    QString video(const QString &name, qint64 size = 1000)
    {
        const QString path = dir.filePath(name);
        sizes.insert(path, size);
        return path;
    }

    // Gives null both for an index past the end and for a grabber already deleted.
    FakeGrabber *grabber(int index) const { return grabbers.value(index).data(); }
};

void sendFrames(FakeGrabber *grabber, int count, const QSize &size = QSize(160, 90))
{
    for (int i = 0; i < count; ++i)
        grabber->send(filled(size, Qt::darkGray));
}

} // namespace

class TestVideoPosters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void posterFileFollowsPathAndSize();
    void createsCacheFolder();
    void askingTwiceQueuesOnce();
    void posterIsFifthValidFrame();
    void posterFitsInto640x360_data();
    void posterFitsInto640x360();
    void grabWithoutPictureIsMadeAgain_data();
    void grabWithoutPictureIsMadeAgain();
    void missingVideoIsNotQueued();
    void nothingWrittenAfterShutdown();
    void objectGoneBeforeSaveEnds();
    void realVideoGetsPoster();
};

void TestVideoPosters::cleanup()
{
    // The wait comes before the flag is lowered: a save left over from the shutdown test must
    // still find it raised.
    QThreadPool::globalInstance()->waitForDone(60000);
    Shutdown::closing = false;
}

void TestVideoPosters::posterFileFollowsPathAndSize()
{
    Rig rig;
    const QString clip = rig.video(QStringLiteral("clip.mp4"), 1234);
    // The name is the MD5 of the absolute path, a bar and the size, here ending in "|1234",
    // written as 32 hex digits.
    const QString expected
        = QFileInfo(rig.dir.filePath(QStringLiteral("media/.locandine"))).absoluteFilePath()
          + QLatin1Char('/')
          + QString::fromLatin1(
              QCryptographicHash::hash(
                  (QFileInfo(clip).absoluteFilePath() + QStringLiteral("|1234")).toUtf8(),
                  QCryptographicHash::Md5)
                  .toHex())
          + QStringLiteral(".jpg");
    QCOMPARE(rig.posters->file(clip), expected);
    QVERIFY(QFileInfo(expected).fileName().contains(
        QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.jpg$"))));

    // One byte more gives another name, so a video replaced under the same path does not get the
    // old picture.
    rig.sizes.insert(clip, 1235);
    QVERIFY(rig.posters->file(clip) != expected);
}

void TestVideoPosters::createsCacheFolder()
{
    TestSupport::ScratchDir dir;
    // Neither "lib" nor "media" exists yet; the constructor has to make the whole chain.
    const QString folder = dir.filePath(QStringLiteral("lib/media/.locandine"));
    VideoPosters posters(folder, nullptr);
    QVERIFY(QFileInfo(folder).isDir());

    // Without a size query the file system answers.
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QCOMPARE(posters.sizeOf(clip), qint64(-1));
    QVERIFY(TestSupport::writeAll(clip, QByteArray("abc")));
    QCOMPARE(posters.sizeOf(clip), qint64(3));
}

void TestVideoPosters::askingTwiceQueuesOnce()
{
    Rig rig;
    QSignalSpy ready(rig.posters.get(), &VideoPosters::ready);
    const QString a = rig.video(QStringLiteral("a.mp4"));
    const QString b = rig.video(QStringLiteral("b.mp4"));

    // An empty string means there is no picture yet; asking has put the video in the queue.
    QCOMPARE(rig.posters->poster(a), QString());
    QCOMPARE(rig.posters->poster(a), QString());
    QTRY_COMPARE(rig.grabbers.size(), 1);
    QCOMPARE(rig.grabber(0)->videoPath(), a);
    QCOMPARE(rig.posters->poster(a), QString()); // being made
    QCOMPARE(rig.posters->poster(b), QString());
    QCOMPARE(rig.posters->poster(b), QString());
    // A second grabber started by mistake would show up once the pending events have run, so they
    // are delivered before counting.
    QVERIFY(TestSupport::postedEventsDelivered());
    QCOMPARE(rig.grabbers.size(), 1); // one video at a time

    sendFrames(rig.grabber(0), 5);
    QVERIFY(rig.grabber(0)->stopped());
    // No further request is made here: b was queued while a was in progress and starts by itself.
    QTRY_COMPARE(rig.grabbers.size(), 2);
    QCOMPARE(rig.grabber(1)->videoPath(), b);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), a);
    QCOMPARE(rig.posters->poster(a), QUrl::fromLocalFile(rig.posters->file(a)).toString());

    sendFrames(rig.grabber(1), 5);
    QTRY_COMPARE(ready.count(), 2);
    QVERIFY(TestSupport::postedEventsDelivered());
    // Still two after the events have run, so neither repeated request left a second entry in the
    // queue.
    QCOMPARE(rig.grabbers.size(), 2);
}

void TestVideoPosters::posterIsFifthValidFrame()
{
    Rig rig;
    QSignalSpy ready(rig.posters.get(), &VideoPosters::ready);
    const QString clip = rig.video(QStringLiteral("clip.mp4"));
    rig.posters->poster(clip);
    QTRY_COMPARE(rig.grabbers.size(), 1);

    // The fifth valid frame is magenta. If the two invalid frames counted, the fifth would be
    // blue; if the last frame were used, cyan.
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    FakeGrabber *grabber = rig.grabber(0);
    grabber->sendInvalid();
    grabber->send(filled(QSize(64, 36), colours.at(0)));
    grabber->sendInvalid();
    for (int i = 1; i < colours.size(); ++i)
        grabber->send(filled(QSize(64, 36), colours.at(i)));

    QTRY_COMPARE(ready.count(), 1);
    const QImage poster(rig.posters->file(clip));
    QVERIFY(!poster.isNull());
    const QColor seen = poster.pixelColor(poster.width() / 2, poster.height() / 2);
    const QColor wanted(Qt::magenta);
    // JPEG is lossy, so each channel may be off by up to 23.
    QVERIFY2(qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24
                 && qAbs(seen.blue() - wanted.blue()) < 24,
             qPrintable(seen.name()));
}

void TestVideoPosters::posterFitsInto640x360_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("poster");
    QTest::newRow("full HD") << QSize(1920, 1080) << QSize(640, 360);
    // The height limits here: 1080 × 360 / 1920 = 202.5, cut to 202.
    QTest::newRow("portrait") << QSize(1080, 1920) << QSize(202, 360);
    QTest::newRow("small is enlarged") << QSize(320, 180) << QSize(640, 360);
    QTest::newRow("square") << QSize(500, 500) << QSize(360, 360);
}

void TestVideoPosters::posterFitsInto640x360()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, poster);
    Rig rig;
    QSignalSpy ready(rig.posters.get(), &VideoPosters::ready);
    const QString clip = rig.video(QStringLiteral("clip.mp4"));
    rig.posters->poster(clip);
    QTRY_COMPARE(rig.grabbers.size(), 1);
    sendFrames(rig.grabber(0), 5, frame);
    QTRY_COMPARE(ready.count(), 1);

    const QString file = rig.posters->file(clip);
    QCOMPARE(QImage(file).size(), poster);
    QCOMPARE(TestSupport::readAll(file).left(3), QByteArray("\xFF\xD8\xFF")); // a JPEG
}

void TestVideoPosters::grabWithoutPictureIsMadeAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("player error") << QStringLiteral("error");
    // Valid frames whose picture cannot be read: the fifth ends the try without a poster.
    QTest::newRow("frames without a picture") << QStringLiteral("unreadable");
    // This row has no branch in the test: the grabber is simply sent nothing, and the time limit
    // has to end the try.
    QTest::newRow("no frame within eight seconds") << QStringLiteral("silent");
}

// A grab that gave no picture is no reason to leave the video without a poster for the rest of
// the run: the queue moves on, and the video is tried again by itself, with nobody asking again.
void TestVideoPosters::grabWithoutPictureIsMadeAgain()
{
    QFETCH(QString, how);
    Rig rig;
    QSignalSpy ready(rig.posters.get(), &VideoPosters::ready);
    const QString a = rig.video(QStringLiteral("a.mp4"));
    const QString b = rig.video(QStringLiteral("b.mp4"));
    // Started before the video is asked for, so the measured time covers the whole wait.
    QElapsedTimer clock;
    clock.start();
    rig.posters->poster(a);
    rig.posters->poster(b);
    QTRY_COMPARE(rig.grabbers.size(), 1);

    if (how == QLatin1String("error")) {
        rig.grabber(0)->fail();
    } else if (how == QLatin1String("unreadable")) {
        for (int i = 0; i < 5; ++i)
            rig.grabber(0)->sendUndecodable();
    }
    // The give-up timer is a coarse one: it may run out up to 5 % early.
    QTRY_COMPARE_WITH_TIMEOUT(rig.grabbers.size(), 2, 30000);
    // Eight seconds less 5 % is 7600 ms; the bound sits a little below that.
    if (how == QLatin1String("silent"))
        QVERIFY2(clock.elapsed() >= 7500, QByteArray::number(clock.elapsed()));
    QCOMPARE(rig.grabber(1)->videoPath(), b);
    QTRY_VERIFY(rig.grabbers.at(0).isNull()); // the player that gave nothing is let go
    QVERIFY(!QFileInfo::exists(rig.posters->file(a)));
    // The failed video has gone behind the waiting one, so b gets its picture before a is tried
    // again.
    sendFrames(rig.grabber(1), 5);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), b);

    QTRY_COMPARE_WITH_TIMEOUT(rig.grabbers.size(), 3, 30000);
    QCOMPARE(rig.grabber(2)->videoPath(), a);
    sendFrames(rig.grabber(2), 5);
    QTRY_COMPARE(ready.count(), 2);
    QCOMPARE(ready.at(1).at(0).toString(), a);
    QCOMPARE(rig.posters->poster(a), QUrl::fromLocalFile(rig.posters->file(a)).toString());
    QVERIFY(TestSupport::postedEventsDelivered());
    // Once a has its picture the repeats stop; a further try would have added a fourth grabber.
    QCOMPARE(rig.grabbers.size(), 3);
}

void TestVideoPosters::missingVideoIsNotQueued()
{
    Rig rig;
    // Registered with -1, as a video whose file has gone.
    const QString gone = rig.video(QStringLiteral("gone.mp4"), -1);
    QCOMPARE(rig.posters->poster(gone), QString());
    QCOMPARE(rig.posters->poster(QString()), QString());
    QVERIFY(TestSupport::postedEventsDelivered());
    QVERIFY(rig.grabbers.isEmpty());
}

void TestVideoPosters::nothingWrittenAfterShutdown()
{
    Rig rig;
    QSignalSpy ready(rig.posters.get(), &VideoPosters::ready);
    const QString clip = rig.video(QStringLiteral("clip.mp4"));
    rig.posters->poster(clip);
    QTRY_COMPARE(rig.grabbers.size(), 1);

    // Raised between the start of the grab and its frames, the moment when a save would otherwise
    // still follow.
    Shutdown::closing = true;
    sendFrames(rig.grabber(0), 5);
    // Pool first, events second: a save running in the pool could post its report just before it
    // ends.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QVERIFY(TestSupport::postedEventsDelivered());
    QCOMPARE(ready.count(), 0);
    QVERIFY(!QFileInfo::exists(rig.posters->file(clip)));
}

void TestVideoPosters::objectGoneBeforeSaveEnds()
{
    Rig rig;
    const QString clip = rig.video(QStringLiteral("clip.mp4"));
    // Asked for now, because the object that knows the name is destroyed before the check.
    const QString file = rig.posters->file(clip);
    rig.posters->poster(clip);
    QTRY_COMPARE(rig.grabbers.size(), 1);

    sendFrames(rig.grabber(0), 5, QSize(1920, 1080));
    // Destroys the object straight after the fifth frame. The file must still appear, so the save
    // may not depend on the object being alive.
    rig.posters.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    // The queued report finds no object and does nothing.
    QVERIFY(TestSupport::postedEventsDelivered());
    QVERIFY(QFileInfo::exists(file));
}

void TestVideoPosters::realVideoGetsPoster()
{
    TestSupport::ScratchDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    QVERIFY(TestSupport::writeAll(clip, TestSupport::motionJpegAvi(QSize(320, 240), 20)));

    VideoPosters posters(dir.filePath(QStringLiteral("media/.locandine")), nullptr);
    QSignalSpy ready(&posters, &VideoPosters::ready);
    QCOMPARE(posters.poster(clip), QString());
    // The result is not checked: a machine without a suitable decoder is a reason to skip the
    // test, not to fail it.
    TestSupport::runUntil([&] { return !ready.isEmpty(); }, 60000);
    if (ready.isEmpty())
        QSKIP("No video decoder of the media back end could read the test video");

    QCOMPARE(ready.at(0).at(0).toString(), clip);
    const QImage poster(posters.file(clip));
    // A frame of 320 × 240 is enlarged to the full height of 360, which makes it 480 wide.
    QCOMPARE(poster.size(), QSize(480, 360));
    QCOMPARE(posters.poster(clip), QUrl::fromLocalFile(posters.file(clip)).toString());
}

QTEST_MAIN(TestVideoPosters)
#include "tst_videoposters.moc"
