#include "audio/audioservice.h"

#include "audio/audioplayer.h"
#include "output/settingscontroller.h"

#include <QEasingCurve>
#include <QVariantAnimation>

AudioService *AudioService::s_instance = nullptr;

AudioService::AudioService(const QString &dataFolder, SettingsController *settings, QObject *parent)
    : QObject(parent),
      m_playlistFile(dataFolder + QStringLiteral("/playlist.json")),
      m_settings(settings)
{
    setPlayer(createMediaAudioPlayer(this));
    s_instance = this;
}

AudioService::~AudioService()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void AudioService::setPlayer(AudioPlayer *player)
{
    if (!player)
        return;
    if (m_fade)
        m_fade->stop();
    delete m_player;
    m_player = player;
    m_player->setParent(this);
    connect(m_player, &AudioPlayer::playbackStateChanged, this, &AudioService::stateChanged);
    m_fadeFactor = 1.0;
    applyVolume();
}

bool AudioService::playing() const
{
    return m_player->playing();
}

bool AudioService::fading() const
{
    return m_fade && m_fade->state() == QAbstractAnimation::Running;
}

void AudioService::stop()
{
    const int fadeMs = m_settings ? m_settings->backgroundFadeMs() : 0;
    if (fadeMs <= 0 || !m_player->playing() || fading()) {
        // A second stop during a fade-out cuts it short.
        stopAtOnce();
        return;
    }
    auto *fade = new QVariantAnimation(this);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(fadeMs);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fadeFactor = value.toDouble();
        applyVolume();
    });
    // Only the natural end: an animation stopped from outside does not finish.
    connect(fade, &QAbstractAnimation::finished, this, [this] {
        m_player->stop();
        m_fadeFactor = 1.0;
        applyVolume();
        Q_EMIT stateChanged();
    });
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    Q_EMIT stateChanged();
}

void AudioService::stopAtOnce()
{
    if (m_fade)
        m_fade->stop();
    m_player->stop();
    m_fadeFactor = 1.0;
    applyVolume();
    Q_EMIT stateChanged();
}

void AudioService::applyVolume()
{
    m_player->setVolume(float(m_volume * m_fadeFactor));
}
