#pragma once

#include "audio/audioplayer.h"
#include "audio/audiotrack.h"
#include "audio/latestsave.h"
#include "audio/servicefile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <type_traits>

class LinkedFiles;
class QAudioOutput;
class QJSEngine;
class QQmlEngine;
class QVariantAnimation;
class SettingsController;

// The operator's audio playlists, kept in "playlist.json" of the library folder, and the player
// that plays one playlist at a time and stops with a fade-out as long as the settings' background
// fade. Tracks are files that stay where they are; whether one is there is asked of the linked
// files once they are known, since a track may lie on a slow or vanished volume.
class AudioService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList playlists READ playlists NOTIFY playlistsChanged)
    Q_PROPERTY(QString playlistId READ playlistId NOTIFY trackChanged)
    Q_PROPERTY(QString trackId READ trackId NOTIFY trackChanged)
    Q_PROPERTY(QString title READ title NOTIFY trackChanged)
    Q_PROPERTY(QString playlistName READ playlistName NOTIFY trackChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool fading READ fading NOTIFY stateChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY positionChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY stateChanged)
    // Background adds and imports are running.
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)
    // The message being delivered tells of a failure; read it while handling that message.
    Q_PROPERTY(bool messageFailed READ messageFailed NOTIFY message)

public:
    using Track = AudioTrack;

    struct Playlist
    {
        QString id;
        QString nome;
        // "no", "playlist" or "brano"; another word read from the file is kept as it is.
        QString ripeti;
        QList<Track> tracks;
    };

    // The playlists live in "playlist.json" of the data folder (the library folder); the settings
    // give the fade-out time and may be null (then every stop is at once).
    AudioService(const QString &dataFolder, SettingsController *settings, QObject *parent);
    ~AudioService() override;

    bool messageFailed() const { return m_messageFailed; }

    // The one instance: the last one made, until it goes.
    static AudioService *s_instance;
    // The UI singleton's factory: the program keeps ownership of the instance.
    static AudioService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Replaces the player (tests, other platforms); takes ownership.
    void setPlayer(AudioPlayer *player);
    // From now on track files are looked up through these linked files, within their time limits.
    void setLinkedFiles(LinkedFiles *files);

    // The path ends in one of the audio suffixes the playlists take.
    static bool isAudioFile(const QString &path);
    // The track's file is there (an empty path never is).
    bool fileThere(const QString &path);
    int find(const QString &id) const;
    int trackIndex(int playlist, const QString &trackId) const;
    // Hands the playlists as they are now to the file's writer; the window never waits on the
    // disk. A failure reaches the save watch once the writer reports it.
    void save();
    // The writer has a state still to write.
    bool saving() { return m_saves.busy(); }
    // Waits until the writer has written everything handed over and its outcomes are reported.
    void waitForSaves();
    // At quit: waits for the writer, and from then on a retry of the save watch writes at once,
    // so the last try before the program ends knows its outcome.
    void finishSaves();
    // Appends a playlist named exactly so, repeat "no", one track per file (made absolute and
    // cleaned, titled by its name without the last suffix); saved. Gives the new id.
    QString addPlaylist(const QString &name, const QStringList &files);
    // Count background work; importing follows the count.
    void beginImport();
    void endImport();
    bool importing() const { return m_importCount > 0; }

    QVariantList playlists() const;
    // One row per track of the playlist: "id", "titolo", "file", "durata", "mancante",
    // "cartella"; empty for an unknown id.
    Q_INVOKABLE QVariantList tracks(const QString &playlistId);
    // The playlist's tracks (none for an unknown id) and, for each, whether its file is there.
    QList<Track> trackList(const QString &playlistId, QList<bool> *there);
    // One row of tracks(): keyed by the track's id.
    static QVariantMap trackRow(const Track &track, bool there);

    // A blank name gives "Playlist"; the new id.
    Q_INVOKABLE QString newPlaylist(const QString &name);
    // A blank name changes nothing.
    Q_INVOKABLE void renamePlaylist(const QString &id, const QString &name);
    // The playing playlist stops at once.
    Q_INVOKABLE void deletePlaylist(const QString &id);
    // "playlist" or "brano"; any other word stores "no".
    Q_INVOKABLE void setRepeat(const QString &id, const QString &mode);
    // The playing track stops at once; its playlist stays the current one.
    Q_INVOKABLE void removeTrack(const QString &id, const QString &trackId);
    // The index is clamped into the playlist.
    Q_INVOKABLE void moveTrack(const QString &id, const QString &trackId, int newIndex);

    // The audio files among the URLs, and under the folders among them, inserted at the index
    // (out of range: at the end), walked in the background.
    Q_INVOKABLE void addFiles(const QString &id, const QVariant &urls, int at);
    Q_INVOKABLE void addFiles(const QString &id, const QVariant &urls);
    // A new playlist named after the folder, of the audio files under it.
    Q_INVOKABLE void addFolderAsPlaylist(const QVariant &folderUrl);
    // Playlists from an ".m3u", ".m3u8" or the music application's XML library.
    Q_INVOKABLE void importPlaylistFile(const QVariant &fileUrl);

    QString playlistId() const { return m_playlistId; }
    QString trackId() const { return m_trackId; }
    QString title() const;
    QString playlistName() const;
    bool playing() const;
    // A fade-out started by stop() is running.
    bool fading() const;
    qint64 position() const;
    qint64 duration() const;
    double volume() const { return m_volume; }
    void setVolume(double volume);

    // Starts a track of a playlist; an empty track id is its first track.
    Q_INVOKABLE void play(const QString &playlistId, const QString &trackId);
    // Pauses, resumes, or starts the current track again after a stop.
    Q_INVOKABLE void toggle();
    // With a fade time in the settings, fades a playing medium out and then stops it; otherwise,
    // and during a fade-out, stops at once.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void next();
    Q_INVOKABLE void prev();
    Q_INVOKABLE void seek(qint64 ms);

Q_SIGNALS:
    void playlistsChanged();
    void tracksChanged(const QString &playlistId);
    void trackChanged();
    void stateChanged();
    void positionChanged();
    void message(const QString &text);
    void playlistImported(const QString &playlistId);
    void importingChanged();

private:
    // addPlaylist without the save and the signal.
    QString appendPlaylist(const QString &name, const QList<Track> &tracks);
    // What the save watch's retry does: a write handed over, or at quit one at once.
    bool retrySave();
    void saved(bool written, const QString &error);
    // Emits message; failure marks the text as a failure notice.
    void tell(const QString &text, bool failure);
    void load();
    void startTrack(int playlist, int track);
    // The current track ended, played through or failed; the playlist goes on by its rules.
    void finished(bool failed);
    // Moves on from the failed tracks one after another, never from inside the player's call.
    void settleFailures();
    void mediaStatus(AudioPlayer::Status status);
    // Before a track starts: an output for the player when there is a device, else it plays
    // muted (and the operator hears about it once).
    void giveSound();
    void durationKnown(qint64 ms);
    void stopAtOnce();
    void applyVolume();
    // The current track's playlist and track index; -1 when there is none.
    int currentPlaylist() const { return find(m_playlistId); }
    int currentTrack() const;

    ServiceFile m_file;
    SettingsController *m_settings;
    QList<Playlist> m_playlists;
    AudioPlayer *m_player = nullptr;
    // The output the player holds, when it may sound.
    QPointer<QAudioOutput> m_output;
    QPointer<LinkedFiles> m_linked;
    QPointer<QVariantAnimation> m_fade;
    QString m_playlistId;
    QString m_trackId;
    double m_volume = 1.0;
    // Multiplies the volume while a fade-out runs.
    double m_fadeFactor = 1.0;
    // A track was handed to the player and its medium has not loaded yet.
    bool m_startPending = false;
    // Tracks that failed one after another since one last loaded or the operator chose one.
    int m_failedInRow = 0;
    // A failure not yet moved on from; the player is inside a start, or a move-on runs.
    bool m_failurePending = false;
    bool m_starting = false;
    bool m_movingOn = false;
    bool m_messageFailed = false;
    int m_importCount = 0;
    // How long a background walk or read may show no progress before it is given up.
    const int m_stallMs = 5000;
    bool m_closing = false;
    // After every member it uses: it goes first, waiting for the last write.
    LatestSave m_saves;
};

static_assert(!std::is_default_constructible_v<AudioService>);
