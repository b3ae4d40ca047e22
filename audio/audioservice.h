#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AudioPlayer;
class SettingsController;
class QVariantAnimation;

// The operator's audio: playlists played with a fade-out. So far it holds the player and its
// fade-out, which the logo key uses to take the music down; the playlists, their file and the
// player's controls come with the audio panel.
class AudioService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool fading READ fading NOTIFY stateChanged)

public:
    // The playlists live in "playlist.json" of the data folder (the library folder); the settings
    // give the fade-out time and may be null (then every stop is at once).
    AudioService(const QString &dataFolder, SettingsController *settings, QObject *parent);
    ~AudioService() override;

    // The one instance: the last one made, until it goes.
    static AudioService *s_instance;

    // Replaces the player (tests, other platforms); takes ownership.
    void setPlayer(AudioPlayer *player);

    bool playing() const;
    // A fade-out started by stop() is running.
    bool fading() const;

    // With a fade time in the settings, fades a playing medium out and then stops it; otherwise,
    // and during a fade-out, stops at once.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void stateChanged();

private:
    void stopAtOnce();
    void applyVolume();

    QString m_playlistFile;
    SettingsController *m_settings;
    AudioPlayer *m_player = nullptr;
    QPointer<QVariantAnimation> m_fade;
    double m_volume = 1.0;
    // Multiplies the volume while a fade-out runs.
    double m_fadeFactor = 1.0;
};
