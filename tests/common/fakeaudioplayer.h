#pragma once

#include "audio/audioplayer.h"

#include <QList>

namespace TestSupport {

// A player without sound: the test says whether it plays; it keeps every volume it was given
// and counts its stops.
class FakeAudioPlayer : public AudioPlayer
{
public:
    using AudioPlayer::AudioPlayer;

    bool playing() const override { return m_playing; }
    void setVolume(float volume) override { volumes.append(volume); }
    void stop() override
    {
        ++stops;
        setPlaying(false);
    }

    void setPlaying(bool playing)
    {
        if (playing == m_playing)
            return;
        m_playing = playing;
        Q_EMIT playbackStateChanged();
    }

    QList<float> volumes;
    int stops = 0;

private:
    bool m_playing = false;
};

} // namespace TestSupport
