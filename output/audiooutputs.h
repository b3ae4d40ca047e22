#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QAudioOutput>

class QJSEngine;
class QQmlEngine;

// The system's sound outputs as the players need them. The default one asks Qt Multimedia;
// tests put a fake in its place (a build machine has no sound device, and the list cannot be
// changed from outside).
class AudioDevices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The system lists at least one output device.
    virtual bool present() const = 0;
    // An output on the default device, child of parent; null when no sink opens on it.
    virtual QAudioOutput *open(QObject *parent) = 0;

Q_SIGNALS:
    // The system's list of outputs changed.
    void changed();
};

// The default list: a QMediaDevices watcher, created as a child of the list.
AudioDevices *createSystemAudioDevices(QObject *parent);

// Whether media may sound now (UI singleton `UsciteAudio`). Every player that would give its
// medium sound asks here first: Qt 6.4's FFmpeg back end writes to its audio sink without
// checking that it opened, so a player must never hold an output when there is no device.
// Without one the media play muted and the operator is told once, until a device comes back.
class AudioOutputs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    // The system's devices.
    explicit AudioOutputs(QObject *parent = nullptr);
    ~AudioOutputs() override;

    // Replaces the device list (tests); takes ownership.
    void setDevices(AudioDevices *devices);

    bool available() const { return m_available; }
    // An output for a medium about to play, child of parent; null: play it muted (the notice
    // is given when it is the first since sound went away).
    QAudioOutput *open(QObject *parent);

    static QString noticeText();

    // The one instance start-up built; the UI engine reaches it through create.
    static AudioOutputs *s_instance;
    static AudioOutputs *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    // True to false: every output handed out must be taken from its player now.
    void availableChanged();
    void notice(const QString &text);

private:
    void update();
    void silent();

    AudioDevices *m_devices = nullptr;
    // Outputs still held by a player.
    QList<QPointer<QAudioOutput>> m_handedOut;
    bool m_available = false;
    bool m_noticed = false;
};
