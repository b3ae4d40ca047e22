#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;

// What the audio service plays through: one medium at a time, with an output volume. The default
// one drives a QMediaPlayer, with the QAudioOutput the service hands it; tests put a fake in its
// place (there is no sound device on a build machine).
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    // How far the current medium has come, as the media player reports it.
    enum class Status { NoMedia, Loading, Loaded, Stalled, Buffering, Buffered, End, Invalid };
    Q_ENUM(Status)

    using QObject::QObject;

    // The playback state is "playing"; false while paused or stopped.
    virtual bool playing() const = 0;
    virtual bool paused() const = 0;
    // The output volume, from 0 to 1; kept for the next output too.
    virtual void setVolume(float volume) = 0;
    // Where the sound goes from now on, taken over (the one before is deleted); null plays the
    // medium muted.
    virtual void setOutput(QAudioOutput *output) = 0;
    // The medium to play next: a local file.
    virtual void setSource(const QString &path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops playback at once.
    virtual void stop() = 0;
    // Position and length of the current medium in ms (0 when not known).
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void setPosition(qint64 ms) = 0;

Q_SIGNALS:
    void playbackStateChanged();
    void positionChanged();
    void durationChanged(qint64 ms);
    void statusChanged(AudioPlayer::Status status);
};

// The default player, a child of the parent.
AudioPlayer *createMediaAudioPlayer(QObject *parent);
