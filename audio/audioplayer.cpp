#include "audio/audioplayer.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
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

// Plays through a QMediaPlayer while it has an output. Without one the medium is only loaded
// (for its length and to learn whether it can be read) and a clock of its own plays it muted:
// Qt 6.4's FFmpeg back end moves an audio-only medium on only through its sink, so without one
// the track would never end and the playlist would stand still.
class MediaAudioPlayer : public AudioPlayer
{
public:
    explicit MediaAudioPlayer(QObject *parent)
        : AudioPlayer(parent), m_player(new QMediaPlayer(this))
    {
        m_tick.setInterval(100);
        connect(&m_tick, &QTimer::timeout, this, &MediaAudioPlayer::tick);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
            if (m_output)
                Q_EMIT playbackStateChanged();
        });
        connect(m_player, &QMediaPlayer::positionChanged, this, [this] {
            if (m_output)
                Q_EMIT positionChanged();
        });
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
        return m_output ? m_player->playbackState() == QMediaPlayer::PlayingState
                        : m_clock == Clock::Running;
    }
    bool paused() const override
    {
        return m_output ? m_player->playbackState() == QMediaPlayer::PausedState
                        : m_clock == Clock::Paused;
    }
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
        const bool wasPlaying = playing();
        const bool wasPaused = paused();
        const qint64 at = position();
        m_player->setAudioOutput(output);
        delete m_output;
        m_output = output;
        if (m_output) {
            // The service gives an output only before a new medium, which starts afresh.
            m_output->setParent(this);
            m_output->setVolume(m_volume);
            setClock(Clock::Stopped, 0);
        } else {
            // The medium goes on muted from where it was.
            m_player->pause();
            setClock(wasPlaying ? Clock::Running
                                : wasPaused ? Clock::Paused : Clock::Stopped, at);
        }
        Q_EMIT playbackStateChanged();
    }
    void setSource(const QString &path) override
    {
        m_failed = false;
        setClock(Clock::Stopped, 0);
        m_player->setSource(QUrl::fromLocalFile(path));
    }
    void play() override
    {
        // A medium that cannot be read never plays: the muted clock would count on for ever.
        if (m_failed)
            return;
        if (m_output)
            m_player->play();
        else
            setClock(Clock::Running, clockPosition());
    }
    void pause() override
    {
        if (m_output)
            m_player->pause();
        else
            setClock(Clock::Paused, clockPosition());
    }
    void stop() override
    {
        m_player->stop();
        if (!m_output)
            setClock(Clock::Stopped, 0);
    }
    qint64 position() const override
    {
        if (m_failed)
            return 0;
        const qint64 at = m_output ? m_player->position() : clockPosition();
        // The muted clock runs on until its next tick sees the end.
        const qint64 length = m_player->duration();
        return length > 0 ? qMin(at, length) : at;
    }
    qint64 duration() const override { return m_player->duration(); }
    void setPosition(qint64 ms) override
    {
        if (m_output) {
            m_player->setPosition(ms);
            return;
        }
        setClock(m_clock, qMax<qint64>(0, ms));
        Q_EMIT positionChanged();
    }

private:
    enum class Clock { Stopped, Running, Paused };

    qint64 clockPosition() const
    {
        return m_clock == Clock::Running ? m_clockFrom + m_clockRun.elapsed() : m_clockFrom;
    }
    void setClock(Clock clock, qint64 from)
    {
        const bool changed = clock != m_clock;
        m_clock = clock;
        m_clockFrom = from;
        m_clockRun.start();
        if (clock == Clock::Running)
            m_tick.start();
        else
            m_tick.stop();
        if (changed && !m_output)
            Q_EMIT playbackStateChanged();
    }
    // The muted clock reaching the end of the medium, as the back end reports it.
    void tick()
    {
        Q_EMIT positionChanged();
        const qint64 length = m_player->duration();
        if (m_failed || length <= 0 || clockPosition() < length)
            return;
        setClock(Clock::Stopped, 0);
        Q_EMIT statusChanged(Status::End);
    }

    // Once per medium, whether the status or an error tells it first.
    void failed()
    {
        if (m_failed)
            return;
        m_failed = true;
        setClock(Clock::Stopped, 0);
        Q_EMIT statusChanged(Status::Invalid);
    }

    QMediaPlayer *m_player;
    QPointer<QAudioOutput> m_output;
    float m_volume = 1.0f;
    bool m_failed = false;
    Clock m_clock = Clock::Stopped;
    qint64 m_clockFrom = 0;
    QElapsedTimer m_clockRun;
    QTimer m_tick;
};

} // namespace

AudioPlayer *createMediaAudioPlayer(QObject *parent)
{
    return new MediaAudioPlayer(parent);
}
