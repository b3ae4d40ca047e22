#include "common/showrig.h"
#include "common/stalledfile.h"
#include "common/testsupport.h"
#include "common/testvideo.h"
#include "common/holdorder.h"
#include "media/linkedreader.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTest>
#include <QUrl>
#include <QVideoSink>

#include <atomic>
#include <memory>

using TestSupport::ScratchDir;

namespace {

// Where the controller keeps the poster of a video: named by its path and size.
QString posterOf(const QString &libraryRoot, const QString &video)
{
    const QFileInfo info(video);
    const QByteArray digest
        = QCryptographicHash::hash(
              (info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())).toUtf8(),
              QCryptographicHash::Md5)
              .toHex();
    return libraryRoot + QStringLiteral("/media/.locandine/") + QString::fromLatin1(digest)
           + QStringLiteral(".jpg");
}

} // namespace

// Linked videos on a volume that stopped answering, as the director window meets them.
class TestLinkedVideo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The back end the program itself selects, unless the run names another.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }

    void deadVolumeNeverFreezesTheWindow();
};

void TestLinkedVideo::deadVolumeNeverFreezesTheWindow()
{
    ScratchDir dir;
    const QString root = dir.filePath(QStringLiteral("libreria"));
    const QString stalled
        = TestSupport::makeStalledFile(dir.filePath(QStringLiteral("appeso.mov")));
    QVERIFY(!stalled.isEmpty());
    const QString clip = dir.filePath(QStringLiteral("clip.mov"));
    QVERIFY(TestSupport::writeAll(clip, TestSupport::motionJpegAvi(QSize(320, 180), 20)));

    ShowRig rig;
    auto show = rig.make(root);
    // A slide's player plays the good clip through its device first; the media back end's own
    // start-up is no part of what is measured.
    // Frames arrive on the back end's render thread, up to the player's end: the flag outlives
    // the player (a signal spy would be gone while the thread still writes to it).
    std::atomic<bool> gotFrame{false};
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                     [&gotFrame](const QVideoFrame &) { gotFrame = true; }, Qt::DirectConnection);
    show->setVideoSource(&player, QUrl::fromLocalFile(clip).toString());
    QVERIFY(player.findChild<LinkedReader *>());
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(gotFrame || player.error() != QMediaPlayer::NoError, 15000);
    const bool clipPlays = gotFrame;

    // The window never waits for the dead file: while it stays dead, the GUI thread serves a
    // queued call after each step. Its own short wait is far below the limit on the hold, and
    // a wait as long as a reader's give-up is not.
    {
        TestSupport::HoldOrder hold([stalled] { TestSupport::unstall(stalled); }, 10000);
        // Another slide's player gets the dead file, and goes when its slide goes.
        auto deadPlayer = std::make_unique<QMediaPlayer>();
        show->setVideoSource(deadPlayer.get(), QUrl::fromLocalFile(stalled).toString());
        deadPlayer->play();
        QVERIFY(hold.guiRunsWhileHeld());
        show->releaseVideo(deadPlayer.get());
        deadPlayer.reset();
        QVERIFY(hold.guiRunsWhileHeld());
    }

    // The file is still dead for what comes next.
    TestSupport::HoldOrder hold([stalled] { TestSupport::unstall(stalled); }, 60000);

    // The dead file's poster is asked for first, then the good clip's: the poster maker gives
    // the dead one up and makes the clip's while the file is still dead.
    show->dropOnBlock(QString(),
                      QVariantList{QUrl::fromLocalFile(stalled), QUrl::fromLocalFile(clip)});
    const QString clipPoster = posterOf(root, clip);
    const bool posterWhileHeld
        = clipPlays && hold.guiReachesWhileHeld([&] { return QFileInfo::exists(clipPoster); });
    QVERIFY(hold.guiRunsWhileHeld());

    show->releaseVideo(&player);
    player.stop();
    hold.letGo();

    if (!clipPlays)
        QSKIP("No video decoder of the media back end could read the test video");
    QVERIFY(posterWhileHeld);
}

QTEST_MAIN(TestLinkedVideo)
#include "tst_linkedvideo.moc"
