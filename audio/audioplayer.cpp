#include "audio/audioplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {

AudioPlayer::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
        return AudioPlayer::Status::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return AudioPlayer::Status::Loading;
    case QMediaPlayer::LoadedMedia:
        return AudioPlayer::Status::Loaded;
    case QMediaPlayer::StalledMedia:
        return AudioPlayer::Status::Stalled;
    case QMediaPlayer::BufferingMedia:
        return AudioPlayer::Status::Buffering;
    case QMediaPlayer::BufferedMedia:
        return AudioPlayer::Status::Buffered;
    case QMediaPlayer::EndOfMedia:
        return AudioPlayer::Status::End;
    case QMediaPlayer::InvalidMedia:
        return AudioPlayer::Status::Invalid;
    }
    return AudioPlayer::Status::NoMedia;
}

class MediaAudioPlayer : public AudioPlayer
{
public:
    explicit MediaAudioPlayer(QObject *parent)
        : AudioPlayer(parent), m_player(new QMediaPlayer(this))
    {
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                &AudioPlayer::playbackStateChanged);
        connect(m_player, &QMediaPlayer::positionChanged, this, &AudioPlayer::positionChanged);
        connect(m_player, &QMediaPlayer::durationChanged, this, &AudioPlayer::durationChanged);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::InvalidMedia) {
                        failed();
                        return;
                    }
                    // A medium that failed is not ready, whatever the back end says after.
                    if (!m_failed)
                        Q_EMIT statusChanged(statusOf(status));
                });
        // The FFmpeg back end of Qt 6.4 tells a file it cannot open only through an error and
        // then reports the medium loaded.
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error) {
                    if (error != QMediaPlayer::NoError)
                        failed();
                });
    }

    bool playing() const override
    {
        return m_player->playbackState() == QMediaPlayer::PlayingState;
    }
    bool paused() const override { return m_player->playbackState() == QMediaPlayer::PausedState; }
    void setVolume(float volume) override
    {
        m_volume = volume;
        if (m_output)
            m_output->setVolume(volume);
    }
    void setOutput(QAudioOutput *output) override
    {
        if (output == m_output)
            return;
        m_player->setAudioOutput(output);
        delete m_output;
        m_output = output;
        if (m_output) {
            m_output->setParent(this);
            m_output->setVolume(m_volume);
        }
    }
    void setSource(const QString &path) override
    {
        m_failed = false;
        m_player->setSource(QUrl::fromLocalFile(path));
    }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    void stop() override { m_player->stop(); }
    qint64 position() const override { return m_player->position(); }
    qint64 duration() const override { return m_player->duration(); }
    void setPosition(qint64 ms) override { m_player->setPosition(ms); }

private:
    // Once per medium, whether the status or an error tells it first.
    void failed()
    {
        if (m_failed)
            return;
        m_failed = true;
        Q_EMIT statusChanged(Status::Invalid);
    }

    QMediaPlayer *m_player;
    QPointer<QAudioOutput> m_output;
    float m_volume = 1.0f;
    bool m_failed = false;
};

} // namespace

AudioPlayer *createMediaAudioPlayer(QObject *parent)
{
    return new MediaAudioPlayer(parent);
}
