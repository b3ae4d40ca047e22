#include "output/playervideo.h"
#include "output/videoframes.h"

#include <QImage>
#include <QMediaPlayer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QVideoFrame numbered(int n)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(n % 256, n / 256, 0));
    return videoFrameOf(picture);
}

int numberOf(const QVideoFrame &frame)
{
    const QColor colour = frame.toImage().pixelColor(0, 0);
    return colour.red() + 256 * colour.green();
}

// What the shown sink was handed, and on which thread.
struct Shown : QObject
{
    explicit Shown(QVideoSink &sink)
    {
        connect(&sink, &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame &frame) {
                    offGuiThread = offGuiThread || QThread::currentThread() != thread();
                    frames << frame;
                },
                Qt::DirectConnection);
    }
    QList<QVideoFrame> frames;
    bool offGuiThread = false;
};

} // namespace

class TestPlayerVideo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesFromTheDecoderThreadReachTheOutputOnTheGuiThread();
    void goingWhileFramesArriveIsSafe();
    void anotherPlayerTakesTheSink();
};

// The back end hands frames over on a thread of its own, faster than the window takes them: the
// output hears of them only on the GUI thread, newest last, never more than were sent.
void TestPlayerVideo::framesFromTheDecoderThreadReachTheOutputOnTheGuiThread()
{
    QMediaPlayer player;
    QVideoSink output;
    PlayerVideo video;
    video.setPlayer(&player);
    video.setOutput(&output);
    QVERIFY(player.videoSink());
    QVERIFY(player.videoSink() != &output);
    Shown shown(output);

    constexpr int sent = 200;
    std::thread decoder([sink = player.videoSink()] {
        for (int n = 1; n <= sent; ++n)
            sink->setVideoFrame(numbered(n));
    });
    decoder.join();
    QVERIFY(shown.frames.isEmpty());
    QTRY_VERIFY(!shown.frames.isEmpty() && numberOf(shown.frames.last()) == sent);
    QVERIFY(!shown.offGuiThread);
    QVERIFY(shown.frames.size() <= sent);

    // A stop clears the picture the same way.
    player.videoSink()->setVideoFrame(QVideoFrame());
    QTRY_VERIFY(!shown.frames.last().isValid());
}

// A view taken away while its video plays: the frames still coming are dropped, not delivered
// to a relay that is gone.
void TestPlayerVideo::goingWhileFramesArriveIsSafe()
{
    QMediaPlayer player;
    QVideoSink output;
    auto video = std::make_unique<PlayerVideo>();
    video->setPlayer(&player);
    video->setOutput(&output);
    QVideoSink *sink = player.videoSink();
    Shown shown(output);

    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread decoder([sink, &stop, &sent] {
        while (!stop.load())
            sink->setVideoFrame(numbered(++sent % 1000));
    });
    QTRY_VERIFY(sent.load() > 50 && !shown.frames.isEmpty());
    // The sink stays with the relay's parent here, so frames keep arriving while it goes.
    sink->setParent(nullptr);
    video.reset();
    QVERIFY(player.videoSink() == nullptr);
    const qsizetype before = shown.frames.size();
    const int sentBefore = sent.load();
    QTRY_VERIFY(sent.load() > sentBefore + 50);
    QCoreApplication::processEvents();
    stop = true;
    decoder.join();
    QCOMPARE(shown.frames.size(), before);
    delete sink;
}

void TestPlayerVideo::anotherPlayerTakesTheSink()
{
    QMediaPlayer first;
    QMediaPlayer second;
    PlayerVideo video;
    video.setPlayer(&first);
    QVideoSink *sink = first.videoSink();
    QVERIFY(sink);
    video.setPlayer(&second);
    QVERIFY(first.videoSink() == nullptr);
    QCOMPARE(second.videoSink(), sink);
    video.setPlayer(nullptr);
    QVERIFY(second.videoSink() == nullptr);
}

QTEST_MAIN(TestPlayerVideo)
#include "tst_playervideo.moc"
