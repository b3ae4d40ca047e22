#pragma once

#include "audio/audioplayer.h"

#include <QAudioOutput>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace TestSupport {

// A player without sound: the test says whether it plays, where it is and what the medium does;
// it keeps every volume, source, output and position it was given and counts its stops. The
// outputs it is given are never played through.
class FakeAudioPlayer : public AudioPlayer
{
public:
    enum class State { Stopped, Playing, Paused };

    using AudioPlayer::AudioPlayer;

    bool playing() const override { return m_state == State::Playing; }
    bool paused() const override { return m_state == State::Paused; }
    void setVolume(float volume) override { volumes.append(volume); }
    void setOutput(QAudioOutput *output) override
    {
        if (output == m_output)
            return;
        delete m_output;
        m_output = output;
        if (output)
            output->setParent(this);
        sounds.append(output != nullptr);
    }
    void setSource(const QString &path) override
    {
        if (m_inSource)
            ++nestedSources;
        m_failed = false;
        sources.append(path);
        sourcesSounding.append(m_output != nullptr);
        // As a back end may tell of a file it cannot open: inside the call.
        if (unreadable.contains(path)) {
            m_inSource = true;
            reportStatus(Status::Invalid);
            m_inSource = false;
        }
    }
    // A medium that failed never plays, as with the real player.
    void play() override
    {
        ++plays;
        if (!m_failed)
            setState(State::Playing);
    }
    void pause() override { setState(State::Paused); }
    void stop() override
    {
        ++stops;
        setState(State::Stopped);
    }
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    void setPosition(qint64 ms) override
    {
        seeks.append(ms);
        m_position = ms;
        Q_EMIT positionChanged();
    }

    void setPlaying(bool playing) { setState(playing ? State::Playing : State::Stopped); }
    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        Q_EMIT playbackStateChanged();
    }
    // What the medium reports next: its length, its status.
    void reportDuration(qint64 ms)
    {
        m_duration = ms;
        Q_EMIT durationChanged(ms);
    }
    // An invalid medium stops, as the real player's does.
    void reportStatus(Status status)
    {
        if (status == Status::Invalid) {
            m_failed = true;
            setState(State::Stopped);
        }
        Q_EMIT statusChanged(status);
    }
    void movePosition(qint64 ms) { m_position = ms; }

    QList<float> volumes;
    QStringList sources;
    // Whether an output was there when each source was given.
    QList<bool> sourcesSounding;
    // Every change of output: true given, false taken away.
    QList<bool> sounds;
    QList<qint64> seeks;
    int stops = 0;
    int plays = 0;
    // Sources that report themselves invalid as soon as they are given.
    QStringList unreadable;
    // Sources given while the player was still inside the call that gave the one before.
    int nestedSources = 0;

private:
    QPointer<QAudioOutput> m_output;
    State m_state = State::Stopped;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    bool m_failed = false;
    bool m_inSource = false;
};

} // namespace TestSupport
