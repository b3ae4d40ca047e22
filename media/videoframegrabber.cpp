#include "media/videoframegrabber.h"

#include <QMediaPlayer>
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
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                Q_EMIT failed();
        });
    }

    void start(const QString &videoPath) override
    {
        m_player->setSource(QUrl::fromLocalFile(videoPath));
        m_player->play();
    }

    void stop() override
    {
        m_player->stop();
        m_player->setSource(QUrl());
    }

private:
    QMediaPlayer *m_player;
};

} // namespace

VideoFrameGrabber *VideoFrameGrabber::create(const Factory &factory, QObject *parent)
{
    return factory ? factory(parent) : new PlayerGrabber(parent);
}
