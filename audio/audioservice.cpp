/*
 * Keeps the operator's playlists in memory and in playlist.json, and plays one track at a time
 * through a replaceable AudioPlayer. An edit changes m_playlists first, then hands a snapshot to
 * the save writer, then signals the change. The current track is held as a playlist id and a track
 * id, not as positions, so lists can be reordered or cut while it plays. Tracks begin in
 * startTrack; the player's answers come back through mediaStatus, which confirms the start, moves
 * on at the end or counts a failure. Imports scan in a job and finish in a callback that must look
 * its playlist up again.
 */
#include "audio/audioservice.h"

#include "audio/filesjob.h"
#include "audio/playlistjob.h"
#include "media/linkedfiles.h"
#include "media/localpaths.h"
#include "model/formats.h"
#include "model/records.h"
#include "output/audiooutputs.h"
#include "output/settingscontroller.h"

#include <QDir>
#include <QEasingCurve>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonArray>
#include <QMutexLocker>
#include <QSet>
#include <QVariantAnimation>
#include <QVariantMap>

#include <cmath>
#include <utility>

namespace {

// These spellings are part of the saved file. The two "playlist" strings are separate things: one
// is the key of the list, the other a value of "ripeti".
const QString kList = QStringLiteral("playlist");
const QString kTracks = QStringLiteral("brani");
const QString kOnce = QStringLiteral("no");
const QString kRepeatPlaylist = QStringLiteral("playlist");
const QString kRepeatTrack = QStringLiteral("brano");

// Before this far into a track, "previous" goes to the track before instead of its beginning.
constexpr qint64 kRestartMs = 3000;

// A missing key or a value that is not a string gives an empty string, so a half-written entry is
// still read without an error.
QString text(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

AudioService::Track trackFrom(const QJsonObject &object)
{
    AudioService::Track track;
    track.id = text(object, QStringLiteral("id"));
    track.file = text(object, QStringLiteral("file"));
    track.titolo = text(object, QStringLiteral("titolo"));
    // JSON numbers are doubles, so 215040.7 is read as 215040 ms. Anything but a number gives 0,
    // and durationKnown puts the real length in once the track has been loaded.
    const QJsonValue durata = object.value(QStringLiteral("durata"));
    track.durata = durata.isDouble() ? qint64(std::trunc(durata.toDouble())) : 0;
    return track;
}

// Works only on the list it is given, so the writer can turn its snapshot into JSON while the
// service goes on editing its own list.
QJsonObject document(const QList<AudioService::Playlist> &playlists)
{
    QJsonArray list;
    for (const AudioService::Playlist &playlist : playlists) {
        QJsonArray tracks;
        for (const AudioService::Track &track : playlist.tracks) {
            tracks.append(QJsonObject{{QStringLiteral("durata"), track.durata},
                                      {QStringLiteral("file"), track.file},
                                      {QStringLiteral("id"), track.id},
                                      {QStringLiteral("titolo"), track.titolo}});
        }
        list.append(QJsonObject{{kTracks, tracks},
                                {QStringLiteral("id"), playlist.id},
                                {QStringLiteral("nome"), playlist.nome},
                                {QStringLiteral("ripeti"), playlist.ripeti}});
    }
    return QJsonObject{{Formats::key, Formats::playlist}, {kList, list}};
}


QString joined(const QString &first, const QString &second)
{
    return first + QStringLiteral(" · ") + second;
}

} // namespace

AudioService *AudioService::s_instance = nullptr;

// The player is made before load and before the device handler is connected, since both the
// handler and applyVolume use m_player without a check. AudioOutputs is looked up here for that
// connection, so it has to exist before this object does, or lost devices go unnoticed.
AudioService::AudioService(const QString &dataFolder, SettingsController *settings, QObject *parent)
    : QObject(parent), m_file(dataFolder + QStringLiteral("/playlist.json")), m_settings(settings),
      m_saves(this, [this](bool written, const QString &error) { saved(written, error); })
{
    s_instance = this;
    setPlayer(createMediaAudioPlayer(this));
    if (AudioOutputs *outputs = AudioOutputs::s_instance) {
        // Gone devices: the track plays on muted, and the next one asks again.
        connect(outputs, &AudioOutputs::availableChanged, this, [this, outputs] {
            if (!outputs->available() && m_output)
                m_player->setOutput(nullptr);
        });
    }
    load();
}

AudioService::~AudioService()
{
    // The last state reaches the disk; outcomes not yet delivered go with this object (at quit
    // finishSaves has delivered them).
    m_saves.wait();
    // Another service may have taken the slot since; its pointer must stay.
    if (s_instance == this)
        s_instance = nullptr;
    // The children go after this body: nothing they emit on the way out may reach us.
    if (m_fade)
        m_fade->disconnect(this);
    if (m_player)
        m_player->disconnect(this);
}

// Gives the QML engine the service that already exists, or null when there is none. Ownership is
// pinned to C++ because otherwise the engine could delete an object that the entry function holds
// on its stack.
AudioService *AudioService::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

// Takes the player over and deletes the one before; null is ignored, so there is always one to
// call. The fade is stopped first because each of its steps sets the volume on m_player, which is
// about to be deleted.
void AudioService::setPlayer(AudioPlayer *player)
{
    if (!player)
        return;
    if (m_fade)
        m_fade->stop();
    delete m_player;
    m_player = player;
    m_player->setParent(this);
    // The output was handed to the old player. Forgetting it makes giveSound open a new one for
    // this player at the next start.
    m_output = nullptr;
    m_startPending = false;
    connect(m_player, &AudioPlayer::playbackStateChanged, this, &AudioService::stateChanged);
    connect(m_player, &AudioPlayer::positionChanged, this, &AudioService::positionChanged);
    connect(m_player, &AudioPlayer::durationChanged, this, &AudioService::durationKnown);
    connect(m_player, &AudioPlayer::statusChanged, this, &AudioService::mediaStatus);
    // A fade cut short leaves the factor somewhere below 1, and the new player would begin too
    // quiet.
    m_fadeFactor = 1.0;
    applyVolume();
}

// The files object is borrowed, not owned. The old one is disconnected first so that a replaced
// source no longer triggers refreshes; with null, fileThere and trackList ask the disk directly.
void AudioService::setLinkedFiles(LinkedFiles *files)
{
    if (m_linked)
        m_linked->disconnect(this);
    m_linked = files;
    if (!files)
        return;
    // The "mancante" flags follow the probes: every playlist's rows are asked for again.
    connect(files, &LinkedFiles::changed, this, [this] {
        // The loop runs over a copy because a handler of tracksChanged may edit the playlists,
        // which would invalidate iterators into m_playlists.
        const QList<Playlist> playlists = m_playlists;
        for (const Playlist &playlist : playlists)
            Q_EMIT tracksChanged(playlist.id);
    });
}

bool AudioService::isAudioFile(const QString &path)
{
    return PlaylistJob::hasAudioSuffix(path);
}

bool AudioService::fileThere(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (m_linked)
        return m_linked->exists(path);
    return QFileInfo::exists(path);
}

// Gives the position of the first playlist with this id, or -1. The position holds only until the
// next edit, so callbacks that run later must search again.
int AudioService::find(const QString &id) const
{
    for (qsizetype i = 0; i < m_playlists.size(); ++i) {
        if (m_playlists.at(i).id == id)
            return int(i);
    }
    return -1;
}

// Accepts the -1 that find returns for an unknown playlist, so callers can chain the two and check
// only the track's index.
int AudioService::trackIndex(int playlist, const QString &trackId) const
{
    if (playlist < 0 || playlist >= m_playlists.size())
        return -1;
    const QList<Track> &tracks = m_playlists.at(playlist).tracks;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        if (tracks.at(i).id == trackId)
            return int(i);
    }
    return -1;
}

// Gives -1 also when the current playlist is known but its track is not, as after removeTrack.
// next takes that as "begin with the first track".
int AudioService::currentTrack() const
{
    return trackIndex(currentPlaylist(), m_trackId);
}

void AudioService::load()
{
    QJsonObject root;
    // A missing file gives no playlists; a damaged one is moved aside, so no save replaces it.
    if (m_file.read(kList, &root) != ServiceFile::Read::Loaded)
        return;
    const QJsonArray entries = root.value(kList).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        Playlist playlist;
        playlist.id = text(object, QStringLiteral("id"));
        // Edits and playback reach a playlist by its id, so an entry without one is left out.
        if (playlist.id.isEmpty())
            continue;
        playlist.nome = text(object, QStringLiteral("nome"));
        const QJsonValue ripeti = object.value(QStringLiteral("ripeti"));
        // A missing mode means no repeat. A string is kept as it stands, and an unknown one plays
        // like "no", because only the two repeat modes are ever compared against.
        playlist.ripeti = ripeti.isString() ? ripeti.toString() : kOnce;
        const QJsonArray tracks = object.value(kTracks).toArray();
        for (const QJsonValue &track : tracks)
            playlist.tracks.append(trackFrom(track.toObject()));
        m_playlists.append(playlist);
    }
}

void AudioService::save()
{
    // Implicitly shared: the copy costs nothing here, and later edits detach from it.
    const QList<Playlist> playlists = m_playlists;
    // The job also uses m_file through this object, which is why the destructor waits for the
    // writer before anything is torn down. The outcome arrives in saved.
    m_saves.hand([this, playlists](QString *error) {
        return m_file.commit(document(playlists), error);
    });
}

void AudioService::waitForSaves()
{
    m_saves.finish();
}

// To be called once the event loop has ended and before the last retry: from here on retrySave
// writes by itself instead of queueing, since nothing would deliver a background outcome any more.
void AudioService::finishSaves()
{
    m_closing = true;
    waitForSaves();
}

// Returns true only when the playlists are on disk at that moment. While the program runs the save
// is merely queued, so the answer is false even if it succeeds a little later.
bool AudioService::retrySave()
{
    if (!m_closing) {
        save();
        // The writer's outcome clears the watch's entry.
        return false;
    }
    // Lets a background commit end first, so that two commits never work on m_file at once and the
    // older state cannot land last.
    waitForSaves();
    QString error;
    const bool written = m_file.commit(document(m_playlists), &error);
    saved(written, error);
    return written;
}

// Outcomes of the background writer and of a direct retry both pass through here, so a failure is
// reported, and later cleared, in one way.
void AudioService::saved(bool written, const QString &error)
{
    // The save watch may outlive the service: a retry after that has nothing to write.
    QPointer<AudioService> self(this);
    m_file.report(written, error, [self] { return !self || self->retrySave(); });
}

QVariantList AudioService::playlists() const
{
    QVariantList rows;
    // A track whose length is not known yet counts as 0, so the total can be too low: 200000, 0
    // and 180000 ms give 380000.
    for (const Playlist &playlist : m_playlists) {
        qint64 total = 0;
        for (const Track &track : playlist.tracks)
            total += track.durata;
        rows.append(QVariantMap{{QStringLiteral("id"), playlist.id},
                                {QStringLiteral("nome"), playlist.nome},
                                {QStringLiteral("brani"), int(playlist.tracks.size())},
                                {QStringLiteral("ripeti"), playlist.ripeti},
                                {QStringLiteral("durata"), total}});
    }
    return rows;
}

// Fills "there" with one flag per returned track, in the same order; tracks pairs the two by
// index. The pointer must not be null. An unknown playlist empties both lists, so flags from an
// earlier call cannot be left over.
QList<AudioService::Track> AudioService::trackList(const QString &playlistId, QList<bool> *there)
{
    const int p = find(playlistId);
    if (p < 0) {
        there->clear();
        return {};
    }
    const QList<Track> tracks = m_playlists.at(p).tracks;
    // One bounded wait and one lock for the whole playlist instead of one per track.
    if (m_linked) {
        QStringList paths;
        paths.reserve(tracks.size());
        for (const Track &track : tracks)
            paths.append(track.file);
        *there = m_linked->existAll(paths);
    } else {
        there->clear();
        there->reserve(tracks.size());
        for (const Track &track : tracks)
            there->append(fileThere(track.file));
    }
    return tracks;
}

// The folder is worked out from the path's text, so a row still shows where a missing file used to
// be.
QVariantMap AudioService::trackRow(const Track &track, bool there)
{
    return QVariantMap{{QStringLiteral("id"), track.id},
                       {QStringLiteral("titolo"), track.titolo},
                       {QStringLiteral("file"), track.file},
                       {QStringLiteral("durata"), track.durata},
                       {QStringLiteral("mancante"), !there},
                       {QStringLiteral("cartella"), QFileInfo(track.file).absolutePath()}};
}

QVariantList AudioService::tracks(const QString &playlistId)
{
    QList<bool> there;
    const QList<Track> tracks = trackList(playlistId, &there);
    QVariantList rows;
    rows.reserve(tracks.size());
    for (qsizetype i = 0; i < tracks.size(); ++i)
        rows.append(trackRow(tracks.at(i), there.at(i)));
    return rows;
}

// Takes the name as given; trimming and the fallback for a blank one are done in newPlaylist.
QString AudioService::addPlaylist(const QString &name, const QStringList &files)
{
    const QString id = appendPlaylist(name, AudioTrack::of(files));
    save();
    Q_EMIT playlistsChanged();
    return id;
}

// Neither saves nor signals: the caller must do both afterwards. That lets an import add many
// playlists and write the file once. New playlists start without repeat.
QString AudioService::appendPlaylist(const QString &name, const QList<Track> &tracks)
{
    const Playlist playlist{newId(), name, kOnce, tracks};
    m_playlists.append(playlist);
    return playlist.id;
}

QString AudioService::newPlaylist(const QString &name)
{
    const QString trimmed = name.trimmed();
    return addPlaylist(trimmed.isEmpty() ? tr("Playlist") : trimmed, {});
}

void AudioService::renamePlaylist(const QString &id, const QString &name)
{
    const int p = find(id);
    const QString trimmed = name.trimmed();
    // A blank name is refused and the old one stays.
    if (p < 0 || trimmed.isEmpty())
        return;
    m_playlists[p].nome = trimmed;
    save();
    Q_EMIT playlistsChanged();
    // The name of the current playlist is shown along with the track, so those who display it have
    // to read it again.
    Q_EMIT trackChanged();
}

// The current playlist is let go before it is removed from the list, so nothing looks up a track
// in a playlist that is half gone.
void AudioService::deletePlaylist(const QString &id)
{
    const int p = find(id);
    if (p < 0)
        return;
    if (id == m_playlistId) {
        // The sound goes with its playlist; a fade-out already running ends on its own.
        m_startPending = false;
        m_player->stop();
        // With no current playlist, finished and next return at once, so a late report from the
        // player cannot start another track.
        m_playlistId.clear();
        m_trackId.clear();
        Q_EMIT trackChanged();
    }
    m_playlists.removeAt(p);
    save();
    Q_EMIT playlistsChanged();
}

void AudioService::setRepeat(const QString &id, const QString &mode)
{
    const int p = find(id);
    if (p < 0 || m_playlists.at(p).ripeti == mode)
        return;
    // Any word other than the two repeat modes is stored as "no", so an edit never puts an unknown
    // mode into the file.
    m_playlists[p].ripeti = mode == kRepeatPlaylist || mode == kRepeatTrack ? mode : kOnce;
    save();
    Q_EMIT playlistsChanged();
}

// Removing the track that plays stops it but keeps its playlist current, so a following next
// begins at the first track that is left.
void AudioService::removeTrack(const QString &id, const QString &trackId)
{
    const int p = find(id);
    const int t = trackIndex(p, trackId);
    if (t < 0)
        return;
    if (id == m_playlistId && trackId == m_trackId) {
        m_startPending = false;
        m_player->stop();
        m_trackId.clear();
        Q_EMIT trackChanged();
    }
    m_playlists[p].tracks.removeAt(t);
    save();
    // The playlist rows carry the number of tracks and the total length, so they change along with
    // the track rows.
    Q_EMIT playlistsChanged();
    Q_EMIT tracksChanged(id);
}

void AudioService::moveTrack(const QString &id, const QString &trackId, int newIndex)
{
    const int p = find(id);
    const int t = trackIndex(p, trackId);
    if (t < 0)
        return;
    QList<Track> &tracks = m_playlists[p].tracks;
    // The index is the track's place after the move, held within the list: with 5 tracks, 9
    // becomes 4 and -2 becomes 0. The list is not empty here, since the track was found in it, so
    // the upper bound is at least 0.
    tracks.move(t, qBound(0, newIndex, int(tracks.size()) - 1));
    save();
    Q_EMIT tracksChanged(id);
}

// Counts imports because several can run at once. The signal goes out only on the steps from 0 to
// 1 and from 1 to 0, so each call needs exactly one endImport, on failed imports too.
void AudioService::beginImport()
{
    if (++m_importCount == 1)
        Q_EMIT importingChanged();
}

void AudioService::endImport()
{
    if (--m_importCount == 0)
        Q_EMIT importingChanged();
}

void AudioService::addFiles(const QString &id, const QVariant &urls)
{
    addFiles(id, urls, -1);
}

// Returns before the files are known; the tracks go in when the scan ends or is given up on. A
// negative "at" appends them.
void AudioService::addFiles(const QString &id, const QVariant &urls, int at)
{
    if (find(id) < 0)
        return;
    beginImport();
    startFiles(this, m_stallMs, LocalPaths::of(urls),
               [this, id, at](const QList<Track> &files, bool stalled) {
                   endImport();
                   // The scan took time in which playlists may have been deleted or moved, so an
                   // index from before it would be stale.
                   const int p = find(id);
                   if (p < 0) {
                       if (!files.isEmpty())
                           tell(tr("La playlist non c'è più: brani non aggiunti"), true);
                       return;
                   }
                   if (files.isEmpty()) {
                       tell(stalled ? tr("La cartella non risponde: nessun brano aggiunto")
                                    : tr("Nessun file audio (mp3, m4a, wav, aiff, flac…)"),
                            true);
                       return;
                   }
                   QList<Track> &tracks = m_playlists[p].tracks;
                   // With 4 tracks, 2 puts the files between the second and the third, while -1 or
                   // 9 puts them at the end. The range is checked now because the playlist may
                   // have shrunk during the scan.
                   const qsizetype index = at >= 0 && at <= tracks.size() ? at : tracks.size();
                   tracks = tracks.first(index) + files + tracks.sliced(index);
                   save();
                   Q_EMIT playlistsChanged();
                   Q_EMIT tracksChanged(id);
                   // A complete import says nothing, as the new rows show it. Only a partial one
                   // needs words.
                   if (stalled)
                       tell(joined(tr("Aggiunti %n brani", nullptr, int(files.size())),
                                   tr("la cartella non risponde: solo i brani trovati fin lì")),
                            true);
               });
}

void AudioService::addFolderAsPlaylist(const QVariant &folderUrl)
{
    // Only the first folder counts when several are given.
    const QString folder = LocalPaths::of(folderUrl).value(0);
    if (folder.isEmpty())
        return;
    beginImport();
    startFiles(this, m_stallMs, {folder}, [this, folder](const QList<Track> &files, bool stalled) {
        endImport();
        // The path is cleaned first because a trailing slash would leave the name empty:
        // "/musica/live/" gives "live".
        const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
        if (files.isEmpty()) {
            tell(stalled ? tr("La cartella non risponde: nessun brano trovato")
                         : tr("Nella cartella non ci sono brani audio"),
                 true);
            return;
        }
        const QString id = appendPlaylist(name, files);
        save();
        Q_EMIT playlistsChanged();
        QString text = tr("Playlist «%1»: %n brani", nullptr, int(files.size())).arg(name);
        if (stalled)
            text = joined(text, tr("la cartella non risponde: solo i brani trovati fin lì"));
        tell(text, stalled);
        Q_EMIT playlistImported(id);
    });
}

void AudioService::importPlaylistFile(const QVariant &fileUrl)
{
    const QString file = LocalPaths::of(fileUrl).value(0);
    // The suffix decides how the file is read, so it is checked before any work starts. An empty
    // path has no suffix and is turned away here too.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != u"m3u" && suffix != u"m3u8" && suffix != u"xml") {
        tell(tr("Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica"),
             true);
        return;
    }
    // The job is shared by the scan and the callback, so it stays alive for whichever ends last,
    // also when the wait is given up while the scan still runs.
    auto job = std::make_shared<PlaylistJob>();
    job->file = file;
    job->suffix = suffix;
    beginImport();
    DiskScan::start(this, m_stallMs, job, [job] { job->run(); }, [this, job](bool stalled) {
        endImport();
        QList<PlaylistJob::List> lists;
        bool read = false;
        bool picked = false;
        int missing = 0;
        OutsideFile::Kind refused = OutsideFile::Kind::Regular;
        {
            // After a stall the scan may still be writing its results, so they are copied under
            // the lock and used without it. The file and suffix need no lock: they were set before
            // the scan started.
            QMutexLocker lock(&job->mutex);
            lists = job->lists;
            read = job->read;
            picked = job->picked;
            missing = job->missing;
            refused = job->refused;
        }
        const QString name = QFileInfo(job->file).fileName();
        // A refusal names the real cause, so it is told in preference to a stall.
        if (!read) {
            QString text = tr("Non riesco a leggere %1").arg(name);
            if (refused == OutsideFile::Kind::NotAFile)
                text = tr("«%1» non è un file").arg(name);
            else if (refused == OutsideFile::Kind::TooLarge)
                text = tr("Non riesco a leggere %1: troppo grande").arg(name);
            else if (stalled)
                text = tr("Non riesco a leggere %1: il disco non risponde").arg(name);
            tell(text, true);
            return;
        }
        const bool m3u = job->suffix != u"xml";
        int made = 0;
        int found = 0;
        int unchecked = 0;
        QStringList notAudio;
        QString firstId;
        for (const PlaylistJob::List &list : std::as_const(lists)) {
            QList<Track> tracks;
            // When "picked" is set, each list already holds its kept tracks and the counts of what
            // was left out. Otherwise the loop below sorts the paths one by one.
            if (picked) {
                tracks = list.kept;
                found += int(tracks.size());
                missing += list.left;
                notAudio += list.notAudio;
            }
            // Given up on before every path was looked at: what was found so far.
            for (qsizetype i = 0; !picked && i < list.paths.size(); ++i) {
                // The statuses can be fewer than the paths: with 10 paths and 6 statuses, the last
                // 4 count as not checked. Those are imported all the same, since nothing says they
                // are missing. The "continue" cases skip the append after the switch, the "break"
                // cases reach it.
                switch (list.statuses.value(i, PlaylistJob::Seen::NotChecked)) {
                case PlaylistJob::Seen::Missing:
                    ++missing;
                    continue;
                case PlaylistJob::Seen::NotAudio:
                    notAudio.append(list.paths.at(i));
                    continue;
                case PlaylistJob::Seen::Found:
                    ++found;
                    break;
                case PlaylistJob::Seen::NotChecked:
                    ++unchecked;
                    break;
                }
                tracks.append(list.tracks.at(i));
            }
            // A library export can hold lists with nothing playable, which are dropped. An m3u
            // file is one playlist the operator picked, so it is made even when it ends up empty.
            if (tracks.isEmpty() && !m3u)
                continue;
            const QString id = appendPlaylist(list.name, tracks);
            if (made++ == 0)
                firstId = id;
        }
        // One save for the whole library: each one writes every playlist.
        if (made > 0) {
            save();
            Q_EMIT playlistsChanged();
        }
        // The operator learns which files were left out, the first few by name.
        QString leftOut;
        if (!notAudio.isEmpty()) {
            QStringList names;
            // Three names at most: five files read as "a, b, c, …", while the count in the message
            // still says 5.
            for (const QString &path : notAudio.first(qMin<qsizetype>(notAudio.size(), 3)))
                names.append(QFileInfo(path).fileName());
            if (notAudio.size() > names.size())
                names.append(QStringLiteral("…"));
            leftOut = tr("%n file non audio lasciati fuori: %1", nullptr, int(notAudio.size()))
                          .arg(names.join(QStringLiteral(", ")));
        }
        if (made == 0) {
            const QString text = tr("Nessun brano trovato sul disco (i brani in streaming non si "
                                    "possono importare)");
            tell(leftOut.isEmpty() ? text : joined(text, leftOut), true);
            return;
        }
        // The number of tracks includes the unchecked ones because they were added: 6 found and 4
        // unchecked are told as 10, and the 4 are named again further on.
        QString text = tr("Importate %n playlist, %1 brani", nullptr, made).arg(found + unchecked);
        if (missing > 0)
            text = joined(text, tr("%n non trovati o in streaming", nullptr, missing));
        if (unchecked > 0)
            text = joined(text, tr("%n non controllati: il disco non risponde", nullptr, unchecked));
        if (!leftOut.isEmpty())
            text = joined(text, leftOut);
        // Entries left out or not checked are worth the operator's attention.
        tell(text, missing > 0 || unchecked > 0 || !leftOut.isEmpty());
        Q_EMIT playlistImported(firstId);
    });
}

// Empty when there is no current track or it has left its playlist.
QString AudioService::title() const
{
    const int p = currentPlaylist();
    const int t = trackIndex(p, m_trackId);
    return t < 0 ? QString() : m_playlists.at(p).tracks.at(t).titolo;
}

QString AudioService::playlistName() const
{
    const int p = currentPlaylist();
    return p < 0 ? QString() : m_playlists.at(p).nome;
}

bool AudioService::playing() const
{
    return m_player->playing();
}

bool AudioService::fading() const
{
    return m_fade && m_fade->state() == QAbstractAnimation::Running;
}

qint64 AudioService::position() const
{
    return m_player->position();
}

qint64 AudioService::duration() const
{
    return m_player->duration();
}

// Changes the operator's volume only. A running fade goes on from its own factor, so turning the
// volume during a fade-out does not undo it.
void AudioService::setVolume(double volume)
{
    volume = qBound(0.0, volume, 1.0);
    if (qFuzzyCompare(volume, m_volume))
        return;
    m_volume = volume;
    applyVolume();
    Q_EMIT stateChanged();
}

void AudioService::play(const QString &playlistId, const QString &trackId)
{
    const int p = find(playlistId);
    if (p < 0 || m_playlists.at(p).tracks.isEmpty())
        return;
    // An empty track id means the first track; an id that is not in the playlist starts nothing.
    const int t = trackId.isEmpty() ? 0 : trackIndex(p, trackId);
    if (t < 0)
        return;
    // Reset here and not in startTrack, which also runs when the list moves on after a failure:
    // the count has to survive those moves or finished could never see that every track failed.
    m_failedInRow = 0;
    startTrack(p, t);
}

// Both indexes must be valid, as they are not checked here. The playlist and the track become
// current even when the file is missing.
void AudioService::startTrack(int playlist, int track)
{
    // Not the fade's natural end, so it does not stop the player.
    if (m_fade)
        m_fade->stop();
    m_fadeFactor = 1.0;
    applyVolume();
    const Track &chosen = m_playlists.at(playlist).tracks.at(track);
    m_playlistId = m_playlists.at(playlist).id;
    m_trackId = chosen.id;
    // Copied because the player and the signals below can run handlers that change the playlists,
    // after which the reference to the track would dangle.
    const QString file = chosen.file;
    const QString titolo = chosen.titolo;
    if (fileThere(file)) {
        // Set before setSource, since the player may report the medium loaded from inside that
        // call. The output comes before it as well, because the player expects a new one only
        // ahead of a new medium.
        m_startPending = true;
        giveSound();
        m_starting = true;
        m_player->setSource(file);
        m_player->play();
        m_starting = false;
        Q_EMIT trackChanged();
        // A failure told during setSource or play was only noted, as m_starting was set; it is
        // dealt with now that the start is over.
        settleFailures();
        return;
    }
    // What was playing goes on; the current track moves on all the same, so "next" follows it.
    Q_EMIT trackChanged();
    tell(tr("Brano non trovato: %1").arg(titolo), true);
}

// Opens an output only when none is held, so it is kept from track to track. When none can be
// opened the track plays muted, and the next start tries again.
void AudioService::giveSound()
{
    AudioOutputs *outputs = AudioOutputs::s_instance;
    if (m_output || !outputs)
        return;
    m_output = outputs->open(m_player);
    if (m_output)
        m_player->setOutput(m_output);
}

void AudioService::toggle()
{
    // A start still waiting for its medium counts as playing, so pressing again while a track
    // loads cancels it. Clearing the flag keeps mediaStatus from starting the track after all.
    if (m_player->playing() || m_startPending) {
        m_startPending = false;
        m_player->pause();
    } else if (!m_trackId.isEmpty() && m_player->paused()) {
        m_player->play();
    } else if (!m_playlistId.isEmpty()) {
        // Nothing is paused, so the current track starts from its beginning, or the playlist's
        // first one when no track is current.
        play(m_playlistId, m_trackId);
    }
}

void AudioService::stop()
{
    m_startPending = false;
    // Without settings there is no fade and the sound stops at once.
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
        // The factor is applied on top of the set volume: halfway through, a volume of 0.8 is
        // heard as 0.4.
        m_fadeFactor = value.toDouble();
        applyVolume();
    });
    // Only the natural end: an animation stopped from outside does not finish.
    connect(fade, &QAbstractAnimation::finished, this, [this] {
        m_player->stop();
        // Put back only after the player has stopped, or the end of the track would be heard at
        // full volume for a moment.
        m_fadeFactor = 1.0;
        applyVolume();
        Q_EMIT stateChanged();
    });
    m_fade = fade;
    // The animation deletes itself whether it runs out or is stopped, so nobody has to free it.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    Q_EMIT stateChanged();
}

void AudioService::next()
{
    const int p = currentPlaylist();
    if (p < 0)
        return;
    const qsizetype count = m_playlists.at(p).tracks.size();
    const int t = currentTrack();
    // Without a current track this begins at 0. After the last one, say index 4 of 5, the
    // candidate is 5 and either wraps to 0 or ends here. Repeating one track does not hold this
    // back: the operator's "next" still moves on.
    int candidate = t < 0 ? 0 : t + 1;
    if (candidate >= count) {
        if (m_playlists.at(p).ripeti != kRepeatPlaylist || count == 0)
            return;
        candidate = 0;
    }
    startTrack(p, candidate);
}

void AudioService::prev()
{
    const int p = currentPlaylist();
    if (p < 0)
        return;
    const int t = currentTrack();
    // At 3000 ms exactly it still goes to the track before; from 3001 on it restarts this one. The
    // first track, or no current track, has nothing before it and so always goes back to 0.
    if (t <= 0 || m_player->position() > kRestartMs) {
        m_player->setPosition(0);
        return;
    }
    startTrack(p, t - 1);
}

void AudioService::seek(qint64 ms)
{
    m_player->setPosition(ms < 1 ? 0 : ms);
}

// Decides what follows when a track has ended or could not be read. The current track may have
// been removed meanwhile, so its index can be -1 here.
void AudioService::finished(bool failed)
{
    const int p = currentPlaylist();
    if (p < 0)
        return;
    if (fading()) {
        // The track ran out under the fade: nothing more plays.
        stopAtOnce();
        return;
    }
    const Playlist &playlist = m_playlists.at(p);
    const int t = currentTrack();
    // An unreadable track is not tried again, nor a playlist none of whose tracks could be read.
    if (failed && (playlist.ripeti == kRepeatTrack || m_failedInRow >= playlist.tracks.size())) {
        Q_EMIT stateChanged();
    } else if (playlist.ripeti == kRepeatTrack && t >= 0) {
        // The medium is still loaded, so going back to its beginning is enough and the file is not
        // opened again.
        m_player->setPosition(0);
        // With no current track, any track in the playlist is reason enough to go on, and next
        // then begins at the first.
        m_player->play();
    } else if (t >= 0 ? t + 1 < playlist.tracks.size() : !playlist.tracks.isEmpty()) {
        next();
    } else if (playlist.ripeti == kRepeatPlaylist) {
        // Reached after the last track, where next wraps round to the first.
        next();
    } else {
        Q_EMIT stateChanged();
    }
}

void AudioService::mediaStatus(AudioPlayer::Status status)
{
    switch (status) {
    case AudioPlayer::Status::Loaded:
    case AudioPlayer::Status::Buffered:
        m_failedInRow = 0;
        // Loaded and Buffered can both come for one medium. The flag lets only the first of them
        // rewind and start it; a later one would throw the track back to its beginning.
        if (m_startPending) {
            m_startPending = false;
            m_player->setPosition(0);
            if (!m_player->playing())
                m_player->play();
        }
        break;
    case AudioPlayer::Status::End:
        m_failedInRow = 0;
        finished(false);
        break;
    case AudioPlayer::Status::Invalid:
        m_startPending = false;
        ++m_failedInRow;
        // Told before moving on, while title still names the track that failed.
        tell(tr("Brano non leggibile: %1").arg(title()), true);
        m_failurePending = true;
        settleFailures();
        break;
    default:
        break;
    }
}

void AudioService::settleFailures()
{
    // A player may tell of a failure inside setSource: starting the next track there would call
    // it again from within itself, and a list of unreadable tracks would recurse through them.
    if (m_starting || m_movingOn)
        return;
    m_movingOn = true;
    // The mark is cleared before finished runs, so a failure of the next track sets it again and
    // is taken by the following turn of the loop. Three unreadable tracks in a row are three
    // turns, not three nested calls.
    while (std::exchange(m_failurePending, false))
        finished(true);
    m_movingOn = false;
}

void AudioService::durationKnown(qint64 ms)
{
    const int p = currentPlaylist();
    const int t = currentTrack();
    // Saved only when the length is new or differs, so replaying a known track does not write the
    // file. A length of 0 means not known and never replaces a stored one.
    if (ms >= 1 && t >= 0 && m_playlists.at(p).tracks.at(t).durata != ms) {
        m_playlists[p].tracks[t].durata = ms;
        save();
        Q_EMIT tracksChanged(m_playlistId);
    }
    Q_EMIT positionChanged();
}

void AudioService::stopAtOnce()
{
    // The fade goes first: a step of it after the reset below would turn the volume down again.
    if (m_fade)
        m_fade->stop();
    m_player->stop();
    m_fadeFactor = 1.0;
    applyVolume();
    Q_EMIT stateChanged();
}

void AudioService::applyVolume()
{
    // Every change of the volume or of the fade factor has to end here, as the player knows only
    // their product.
    m_player->setVolume(float(m_volume * m_fadeFactor));
}

void AudioService::tell(const QString &text, bool failure)
{
    // Only the handlers of this message see the mark.
    m_messageFailed = failure;
    Q_EMIT message(text);
    m_messageFailed = false;
}
