#include "media/videoframegrabber.h"

#include "media/linkedreader.h"

#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

namespace {

// A silent player (no audio output) whose sink hands its frames on.
class PlayerGrabber : public VideoFrameGrabber
{
public:
    explicit PlayerGrabber(QObject *parent)
        : VideoFrameGrabber(parent), m_player(new QMediaPlayer(this))
    {
        auto *sink = new QVideoSink(m_player);
        m_player->setVideoSink(sink);
        connect(sink, &QVideoSink::videoFrameChanged, this, &VideoFrameGrabber::frame);
        // Queued: a back end may report the failure from inside setSource, and whoever hears
        // it may let go of the player there and then.
        connect(
            m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error) {
                if (error != QMediaPlayer::NoError)
                    Q_EMIT failed();
            },
            Qt::QueuedConnection);
    }

    // Every video, in the library or linked, is read through a time-limited device. The file
    // is given in the next turn of the event loop, so the GUI thread's bounded wait for a linked
    // file never adds to the back end's own set-up of the player.
    void start(const QString &videoPath) override
    {
        QTimer::singleShot(0, this, [this, videoPath] {
            if (m_stopped)
                return;
            LinkedMedia::setSource(m_player, videoPath);
            m_player->play();
        });
    }

    // A read waiting on a stalled volume gives up at once, so stopping does not wait for it. A
    // player that failed has nothing left to stop; asking it would wait for a state its
    // pipeline never reaches (a second, with GStreamer), and deleting it is quick.
    void stop() override
    {
        m_stopped = true;
        LinkedMedia::release(m_player);
        if (m_player->error() != QMediaPlayer::NoError)
            return;
        m_player->stop();
        m_player->setSource(QUrl());
    }

private:
    QMediaPlayer *m_player;
    bool m_stopped = false;
};

} // namespace

VideoFrameGrabber *VideoFrameGrabber::create(const Factory &factory, QObject *parent)
{
    return factory ? factory(parent) : new PlayerGrabber(parent);
}
