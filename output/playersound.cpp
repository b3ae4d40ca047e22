/*
 * Gives a media player an audio output while it has a medium and sound is wanted, and takes it
 * back otherwise. A new player, a new source and a change of the wanted flag lead to update(),
 * which decides between opening and detaching; the loss of the devices calls detach() directly.
 */
#include "output/playersound.h"

#include "output/audiooutputs.h"

#include <QAudioOutput>
#include <QMediaPlayer>

PlayerSound::PlayerSound(QObject *parent) : QObject(parent)
{
    if (AudioOutputs *outputs = AudioOutputs::s_instance) {
        connect(outputs, &AudioOutputs::availableChanged, this, [this, outputs] {
            if (!outputs->available())
                detach();
        });
    }
}

PlayerSound::~PlayerSound()
{
    detach();
}

QObject *PlayerSound::player() const
{
    return m_player;
}

void PlayerSound::setPlayer(QObject *player)
{
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    if (mediaPlayer == m_player)
        return;
    detach();
    // Otherwise source changes of the old player would still run update().
    if (m_player)
        m_player->disconnect(this);
    m_player = mediaPlayer;
    if (m_player) {
        // The back end reads the output when the medium starts: it is settled before that.
        connect(m_player, &QMediaPlayer::sourceChanged, this, &PlayerSound::update);
        update();
    }
    Q_EMIT playerChanged();
}

void PlayerSound::setWanted(bool wanted)
{
    if (wanted == m_wanted)
        return;
    m_wanted = wanted;
    update();
    Q_EMIT wantedChanged();
}

void PlayerSound::update()
{
    const bool hasMedium = m_player
                           && (!m_player->source().isEmpty() || m_player->sourceDevice());
    if (!hasMedium || !m_wanted || !AudioOutputs::s_instance) {
        detach();
        return;
    }
    if (m_output)
        return;
    m_output = AudioOutputs::s_instance->open(this);
    if (!m_output)
        return;
    m_player->setAudioOutput(m_output);
    Q_EMIT soundingChanged();
}

void PlayerSound::detach()
{
    if (!m_output)
        return;
    // The player lets go before the output is deleted; an output set by someone else stays.
    if (m_player && m_player->audioOutput() == m_output)
        m_player->setAudioOutput(nullptr);
    // Deleting clears the QPointer, so sounding() is already false when the signal goes out.
    delete m_output;
    Q_EMIT soundingChanged();
}
