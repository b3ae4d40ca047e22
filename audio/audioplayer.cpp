#include "audio/audioplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace {

class MediaAudioPlayer : public AudioPlayer
{
public:
    explicit MediaAudioPlayer(QObject *parent)
        : AudioPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
    {
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                &AudioPlayer::playbackStateChanged);
    }

    bool playing() const override
    {
        return m_player->playbackState() == QMediaPlayer::PlayingState;
    }
    void setVolume(float volume) override { m_output->setVolume(volume); }
    void stop() override { m_player->stop(); }

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_output;
};

} // namespace

AudioPlayer *createMediaAudioPlayer(QObject *parent)
{
    return new MediaAudioPlayer(parent);
}
