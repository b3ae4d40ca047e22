#pragma once

#include <QObject>

// What the audio service plays through: one medium at a time, with an output volume. The default
// one drives a QMediaPlayer with a QAudioOutput; tests put a fake in its place (there is no sound
// device on a build machine).
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The playback state is "playing"; false while paused or stopped.
    virtual bool playing() const = 0;
    // The output volume, from 0 to 1.
    virtual void setVolume(float volume) = 0;
    // Stops playback at once.
    virtual void stop() = 0;

Q_SIGNALS:
    void playbackStateChanged();
};

// The default player, a child of the parent.
AudioPlayer *createMediaAudioPlayer(QObject *parent);
