/*
 * Exercises AudioService through Qt Test: starting, stopping and fading playback, the repeat
 * rules, loading and saving playlist.json, imports, and the row model that mirrors a playlist.
 * Most cases get their service from make(), which attaches a FakeAudioPlayer; the test then plays
 * the part of the back end by reporting statuses, lengths and positions, and reads back the
 * sources, stops and volumes the fake recorded. withTracks() builds a playlist and hands it to
 * withPlaylists(), which writes the file before make() creates the service over the folder. Saving
 * runs in the background, so a test has to wait for it before it reads the file. init() and
 * cleanup() give each case its own folder and settings and null the static instances that some
 * cases set.
 */
#include "audio/audioservice.h"
#include "audio/audiotrackrows.h"
#include "audio/playlistjob.h"
#include "media/diskscan.h"
#include "media/linkedfiles.h"
#include "model/savewatch.h"
#include "output/audiooutputs.h"
#include "output/settingscontroller.h"

#include "common/fakeaudiodevices.h"
#include "common/fakeaudioplayer.h"
#include "common/settingsstore.h"
#include "common/testaudio.h"
#include "common/testsupport.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

using namespace TestSupport;

namespace {

// Two playlists as another version might have left them, beside one without an id.
const char *const kPlaylists = R"({"formato":"quorvella.playlist/9","playlist":[
{"id":"p1","nome":"Culto","ripeti":"tutto","brani":[
  {"id":"t1","file":"%1/uno.mp3","titolo":"Uno","durata":1234.9},
  {"id":"t2","file":"%1/due.mp3","titolo":"Due","durata":"1000"},
  {"id":"t3","file":"","titolo":"Vuoto"}]},
{"nome":"senza id","brani":[{"id":"x"}]},
{"id":"p2","nome":"Coda","brani":[]}]})";

// Directories are part of the filter because one unreadable case puts a folder at playlist.json,
// and that folder is expected under the new name as well.
QStringList setAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("playlist.json.illeggibile-*")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// The index must be within the list, as at() does not tolerate one outside it. A value that is not
// a map comes back as an empty map, so a wrong row shows up as missing fields.
QVariantMap row(const QVariantList &rows, int i)
{
    return rows.at(i).toMap();
}

// The playlists as "nome|ripeti|track ids", one after another.
QString describe(AudioService &audio)
{
    QStringList parts;
    for (const QVariant &playlist : audio.playlists()) {
        const QVariantMap map = playlist.toMap();
        QStringList ids;
        for (const QVariant &track : audio.tracks(map.value(QStringLiteral("id")).toString()))
            ids << track.toMap().value(QStringLiteral("id")).toString();
        // The ids tell both membership and order. A playlist of three tracks reads
        // "Lista|brano|t0,t1,t2", and one without tracks ends in the bare separator, as in
        // "Coro|no|".
        parts << map.value(QStringLiteral("nome")).toString() + QLatin1Char('|')
                     + map.value(QStringLiteral("ripeti")).toString() + QLatin1Char('|')
                     + ids.join(QLatin1Char(','));
    }
    return parts.join(QStringLiteral("; "));
}

// The service's list signals in the order they came.
QStringList *logSignals(AudioService *audio, QObject *owner)
{
    // The list lives on the heap and is deleted when the owner is destroyed, which also drops the
    // three connections below, since the owner is their context. The returned pointer must
    // therefore not be used after the owner has gone.
    auto *log = new QStringList;
    QObject::connect(owner, &QObject::destroyed, [log] { delete log; });
    QObject::connect(audio, &AudioService::playlistsChanged, owner,
                     [log] { log->append(QStringLiteral("playlists")); });
    QObject::connect(audio, &AudioService::trackChanged, owner,
                     [log] { log->append(QStringLiteral("track")); });
    // The playlist id is kept with the word, so an entry such as "tracks p" also proves which
    // playlist's rows were announced.
    QObject::connect(audio, &AudioService::tracksChanged, owner,
                     [log](const QString &id) { log->append(QStringLiteral("tracks ") + id); });
    return log;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data fills the table for the one it is named after, which then runs once per row. init() and
// cleanup() surround each of those runs, while initTestCase() runs once before them all, so a new
// test needs a declaration here and nothing else to be picked up.
class TestAudioService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void stopFadesPlayingAudioOut();
    void stopsAtOnce_data();
    void stopsAtOnce();
    void secondStopCutsTheFadeShort();
    void instanceIsTheLiveService();
    void defaultPlayerStopsWhenIdle();

    void playlistsLoadFromTheFile();
    void noFileNoPlaylistsNoWrite();
    void unreadableFileIsMovedAside_data();
    void unreadableFileIsMovedAside();
    void tracksListMissingFiles();
    void linkedFilesAnswerOnceSet();
    void nextFollowsTheRepeatMode_data();
    void nextFollowsTheRepeatMode();
    void prevRestartsAfterThreeSeconds_data();
    void prevRestartsAfterThreeSeconds();
    void endOfTheLastTrackStopsAndToggleRestarts();
    void endUnderAFadeStopsEverything();
    void missingTrackLeavesThePlayerAlone();
    void learntLengthIsSavedOnce();
    void failedTrackEndsByTheRepeatMode_data();
    void failedTrackEndsByTheRepeatMode();
    void unreadableTracksAreNotTriedForEver_data();
    void unreadableTracksAreNotTriedForEver();
    void programPlayerMovesOnFromATextFile();
    void textIsToldFromAudio_data();
    void textIsToldFromAudio();
    void importLeavesOutTextFiles_data();
    void importLeavesOutTextFiles();
    void importGivenUpStillLeavesOutText();
    void volumeIsClamped();
    void soundFollowsTheOutputList();

    void editsAreSavedAndSignalled_data();
    void editsAreSavedAndSignalled();
    void deletingThePlayingPlaylistStopsAtOnce();
    void removingThePlayingTrackStopsIt();
    void newTracksAreAbsoluteAndCleaned();
    void savesLandInOrderAndQuitWaitsForThem();
    void trackRowsChangeOnlyWhereThePlaylistDid();

private:
    // A service on the fake player, playing or not, with the settings' fade time.
    AudioService *make(bool playing, int fadeMs);
    // A service on the fake player over a playlist file written for the test.
    AudioService *withPlaylists(const QByteArray &json);
    // One playlist "p" of audio files that exist, with a repeat mode.
    AudioService *withTracks(int count, const QString &repeat);

    // Declared in the order they are built: the settings use the folder, and the service holds a
    // plain pointer to the settings. Members are destroyed in reverse, so the service goes before
    // what it points to; cleanup() keeps the same order by hand.
    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<AudioService> m_audio;
    // Assigned in make() alone and never deleted here. Tests that build their own service must use
    // their own player, and after m_audio is reset this pointer must be left alone.
    FakeAudioPlayer *m_player = nullptr;
};

// A failed check here makes Qt Test skip all the tests. The environment variable has to be in
// place before the first player is created, because Qt Multimedia chooses its back end when it is
// first used.
void TestAudioService::initTestCase()
{
    QVERIFY(freshSettingsStore());
    // The back end the program itself selects, unless the run names another.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

// Runs again for each row of a data-driven test, so no row sees files written by the one before.
void TestAudioService::init()
{
    m_dir = std::make_unique<ScratchDir>();
    m_settings = std::make_unique<SettingsController>(m_dir->path());
}

// The service is released first, while the settings and the folder it was given still exist. The
// two static pointers are nulled because some tests aim them at their own local objects, and
// clearing QSettings keeps a stored value such as a fade time from reaching the next case.
void TestAudioService::cleanup()
{
    m_audio.reset();
    AudioOutputs::s_instance = nullptr;
    m_settings.reset();
    m_dir.reset();
    SaveWatch::s_instance = nullptr;
    QSettings().clear();
}

// The playing state is set on the fake before it is attached, so the service meets a player that
// already plays or is silent. Volumes recorded while attaching are dropped, which lets a test read
// the list as the result of its own calls. Any playlist.json must be written before this is
// called. The returned pointer belongs to m_audio.
AudioService *TestAudioService::make(bool playing, int fadeMs)
{
    m_settings->setBackgroundFadeMs(fadeMs);
    m_audio = std::make_unique<AudioService>(m_dir->path(), m_settings.get(), nullptr);
    m_player = new FakeAudioPlayer(nullptr);
    m_player->setPlaying(playing);
    m_audio->setPlayer(m_player);
    m_player->volumes.clear();
    return m_audio.get();
}

// Starts silent and with a fade time of 0. Tests that need a fade raise it later through
// m_settings, which works because the service goes by the value in force when it stops.
AudioService *TestAudioService::withPlaylists(const QByteArray &json)
{
    writeAll(m_dir->filePath(QStringLiteral("playlist.json")), json);
    return make(false, 0);
}

// Track i gets the id "t<i>", the file brani/<i>.mp3 and the title "Brano <i>", and other tests
// rely on these names. The files hold just the word "audio": with the fake player it is enough
// that they exist.
AudioService *TestAudioService::withTracks(int count, const QString &repeat)
{
    QJsonArray tracks;
    for (int i = 0; i < count; ++i) {
        const QString file = m_dir->filePath(QStringLiteral("brani/%1.mp3").arg(i));
        writeAll(file, "audio");
        tracks.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("t%1").arg(i)},
                                  {QStringLiteral("file"), file},
                                  {QStringLiteral("titolo"), QStringLiteral("Brano %1").arg(i)}});
    }
    const QJsonObject playlist{{QStringLiteral("id"), QStringLiteral("p")},
                               {QStringLiteral("nome"), QStringLiteral("Lista")},
                               {QStringLiteral("ripeti"), repeat},
                               {QStringLiteral("brani"), tracks}};
    // No "formato" key is written. Loading accepts the file without it, and
    // learntLengthIsSavedOnce() checks that the first save puts one in.
    return withPlaylists(indented(QJsonObject{{QStringLiteral("playlist"), QJsonArray{playlist}}}));
}

// Follows a 300 ms fade from start to end. stop() merely begins it, and the player itself is
// stopped once the volume has gone down.
void TestAudioService::stopFadesPlayingAudioOut()
{
    AudioService *audio = make(true, 300);
    QSignalSpy state(audio, &AudioService::stateChanged);

    // During the fade the service is both fading and playing, and the one state signal so far
    // announces the fade. A caller cannot take the return of stop() as silence.
    audio->stop();
    QVERIFY(audio->fading());
    QVERIFY(audio->playing());
    QCOMPARE(m_player->stops, 0);
    QCOMPARE(state.count(), 1);

    // The fade runs on the event loop, which this macro keeps turning while it waits. The 5000 ms
    // are an upper limit, far above the 300 ms needed.
    QTRY_VERIFY_WITH_TIMEOUT(!audio->fading(), 5000);
    QVERIFY(!audio->playing());
    QCOMPARE(m_player->stops, 1);
    QVERIFY(state.count() >= 2);

    // The volume went down without ever rising, and came back once the player had stopped.
    const QList<float> volumes = m_player->volumes;
    // The least that makes sense is two steps of the fade and the return to 1.0. The last entry is
    // that return, so it is cut off before the rest is checked for never rising; equal neighbours
    // are allowed.
    QVERIFY2(volumes.size() >= 3, qPrintable(QString::number(volumes.size())));
    QCOMPARE(volumes.last(), 1.0f);
    const QList<float> fade = volumes.mid(0, volumes.size() - 1);
    QVERIFY(fade.first() <= 1.0f);
    QVERIFY(fade.last() < 0.01f);
    for (qsizetype i = 1; i < fade.size(); ++i)
        QVERIFY2(fade.at(i) <= fade.at(i - 1), qPrintable(QString::number(i)));
}

// Three reasons for not fading: a fade time of 0, a player that is not playing although 900 ms are
// set, and no settings object to take a time from.
void TestAudioService::stopsAtOnce_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("fadeMs");
    QTest::addColumn<bool>("withSettings");

    QTest::newRow("no fade time") << true << 0 << true;
    QTest::newRow("paused or stopped") << false << 900 << true;
    QTest::newRow("no settings") << true << 900 << false;
}

// Builds the service itself because make() always passes the settings, and one row needs a null
// pointer in their place.
void TestAudioService::stopsAtOnce()
{
    QFETCH(bool, playing);
    QFETCH(int, fadeMs);
    QFETCH(bool, withSettings);

    m_settings->setBackgroundFadeMs(fadeMs);
    m_audio = std::make_unique<AudioService>(m_dir->path(),
                                             withSettings ? m_settings.get() : nullptr, nullptr);
    auto *player = new FakeAudioPlayer(nullptr);
    player->setPlaying(playing);
    m_audio->setPlayer(player);
    QSignalSpy state(m_audio.get(), &AudioService::stateChanged);

    m_audio->stop();
    QVERIFY(!m_audio->fading());
    QVERIFY(!m_audio->playing());
    QCOMPARE(player->stops, 1);
    QVERIFY(state.count() >= 1);
    // The volumes are not cleared here as they are in make(), so the last entry may date from
    // attaching the player or from stop(). Either way the player must be left at full volume for
    // the next track.
    QCOMPARE(player->volumes.last(), 1.0f);
}

// With 5000 ms the fade cannot be over by the second call, so that call is sure to meet it
// running. It then ends the fade at once: one stop on the player, and the volume back at 1.0.
void TestAudioService::secondStopCutsTheFadeShort()
{
    AudioService *audio = make(true, 5000);
    audio->stop();
    QVERIFY(audio->fading());

    audio->stop();
    QVERIFY(!audio->fading());
    QVERIFY(!audio->playing());
    QCOMPARE(m_player->stops, 1);
    QCOMPARE(m_player->volumes.last(), 1.0f);

    // The fade that was cut short never finishes on its own later.
    QTest::qWait(100);
    QCOMPARE(m_player->stops, 1);
}

// The newest service takes over the static pointer when it is built, and on destruction a service
// clears the pointer only if it still names itself.
void TestAudioService::instanceIsTheLiveService()
{
    QCOMPARE(AudioService::s_instance, nullptr);
    {
        AudioService first(m_dir->path(), m_settings.get(), nullptr);
        QCOMPARE(AudioService::s_instance, &first);
        QQmlEngine engine;
        // The QML factory hands out the existing service instead of making one. C++ ownership
        // matters because the engine would otherwise be free to delete an object that lives on
        // this stack.
        QCOMPARE(AudioService::create(&engine, &engine), &first);
        QCOMPARE(QJSEngine::objectOwnership(&first), QJSEngine::CppOwnership);
        {
            AudioService second(m_dir->path(), m_settings.get(), nullptr);
            QCOMPARE(AudioService::s_instance, &second);
            // Puts the pointer back to the first service while the second is alive, so the
            // second's destructor runs with a pointer that names another object.
            AudioService::s_instance = &first;
        }
        // The second one went without touching a pointer that was not its own.
        QCOMPARE(AudioService::s_instance, &first);
    }
    QCOMPARE(AudioService::s_instance, nullptr);
}

// Without setPlayer() the service uses a player of its own. Stopping it while idle must not start
// a fade, yet it still sends one state signal.
void TestAudioService::defaultPlayerStopsWhenIdle()
{
    AudioService audio(m_dir->path(), m_settings.get(), nullptr);
    QSignalSpy state(&audio, &AudioService::stateChanged);
    QVERIFY(!audio.playing());
    audio.stop();
    QVERIFY(!audio.fading());
    QCOMPARE(state.count(), 1);
}

// The file holds three playlists and two load, since one without an id could not be addressed
// later. Odd lengths are tolerated: 1234.9 is cut to 1234, the string "1000" counts as 0, and a
// missing one is 0 too, so the playlist's total is 1234.
void TestAudioService::playlistsLoadFromTheFile()
{
    // The marker %1 stands in the text twice, and one arg() call replaces both.
    const QByteArray json = QString::fromUtf8(kPlaylists).arg(m_dir->path()).toUtf8();
    AudioService *audio = withPlaylists(json);

    const QVariantList playlists = audio->playlists();
    QCOMPARE(playlists.size(), 2);
    // In this map "brani" is the number of tracks, not the tracks themselves; those come from
    // tracks(). The repeat word is handed on as it was read.
    QCOMPARE(row(playlists, 0), QVariantMap({{QStringLiteral("id"), QStringLiteral("p1")},
                                             {QStringLiteral("nome"), QStringLiteral("Culto")},
                                             {QStringLiteral("brani"), 3},
                                             {QStringLiteral("ripeti"), QStringLiteral("tutto")},
                                             {QStringLiteral("durata"), qint64(1234)}}));
    // A playlist without a repeat word reads as "no".
    QCOMPARE(row(playlists, 1).value(QStringLiteral("ripeti")).toString(), QStringLiteral("no"));
    QCOMPARE(row(playlists, 1).value(QStringLiteral("brani")).toInt(), 0);

    const QVariantList tracks = audio->tracks(QStringLiteral("p1"));
    QCOMPARE(tracks.size(), 3);
    QCOMPARE(row(tracks, 0).value(QStringLiteral("durata")).toLongLong(), 1234);
    QCOMPARE(row(tracks, 1).value(QStringLiteral("durata")).toLongLong(), 0);
    QCOMPARE(row(tracks, 0).value(QStringLiteral("titolo")).toString(), QStringLiteral("Uno"));
    QCOMPARE(row(tracks, 0).value(QStringLiteral("cartella")).toString(), m_dir->path());
    // "senza id" is the dropped playlist's name, and lookup goes by id. An empty id must not find
    // that playlist either.
    QVERIFY(audio->tracks(QStringLiteral("senza id")).isEmpty());
    QVERIFY(audio->tracks(QString()).isEmpty());
    // Reading writes nothing.
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("playlist.json"))), json);
    QVERIFY(setAside(m_dir->path()).isEmpty());
}

// An empty folder must stay empty, so neither building the service nor asking for its playlists
// may create a file.
void TestAudioService::noFileNoPlaylistsNoWrite()
{
    AudioService *audio = make(false, 0);
    QVERIFY(audio->playlists().isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

// The rows fail at different depths: broken syntax, valid JSON with an array at the top, an object
// whose "playlist" is not an array, and a path that cannot be opened as a file at all.
void TestAudioService::unreadableFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");

    QTest::newRow("not JSON") << QByteArray("{\"playlist\": [") << false;
    QTest::newRow("not an object") << QByteArray("[{\"id\":\"p\"}]") << false;
    QTest::newRow("no playlist list") << QByteArray(R"({"playlist":{"id":"p"}})") << false;
    QTest::newRow("cannot be opened") << QByteArray() << true;
}

// The service starts empty but must not lose the user's data: the original path is freed for the
// next save, and exactly one renamed copy holds the same bytes.
void TestAudioService::unreadableFileIsMovedAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);

    const QString path = m_dir->filePath(QStringLiteral("playlist.json"));
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("playlist.json/dentro")));
    else
        QVERIFY(writeAll(path, bytes));
    AudioService *audio = make(false, 0);

    QVERIFY(audio->playlists().isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    const QStringList aside = setAside(m_dir->path());
    QCOMPARE(aside.size(), 1);
    if (!folder)
        QCOMPARE(readAll(m_dir->filePath(aside.first())), bytes);
}

// Without linked files set, the answer comes from the disk, where uno.mp3 has just been written
// and due.mp3 has not. A missing track stays in the list and is merely marked.
void TestAudioService::tracksListMissingFiles()
{
    writeAll(m_dir->filePath(QStringLiteral("uno.mp3")), "audio");
    AudioService *audio = withPlaylists(QString::fromUtf8(kPlaylists).arg(m_dir->path()).toUtf8());
    const QVariantList tracks = audio->tracks(QStringLiteral("p1"));
    QVERIFY(!row(tracks, 0).value(QStringLiteral("mancante")).toBool());
    QVERIFY(row(tracks, 1).value(QStringLiteral("mancante")).toBool());
    // An empty path is never there.
    QVERIFY(row(tracks, 2).value(QStringLiteral("mancante")).toBool());
    QVERIFY(!audio->fileThere(QString()));
}

void TestAudioService::linkedFilesAnswerOnceSet()
{
    // On disk "uno.mp3" is there and "due.mp3" is not; the linked files say the opposite.
    writeAll(m_dir->filePath(QStringLiteral("uno.mp3")), "audio");
    const QString due = m_dir->filePath(QStringLiteral("due.mp3"));
    AudioService *audio = withPlaylists(QString::fromUtf8(kPlaylists).arg(m_dir->path()).toUtf8());
    LinkedFiles linked(nullptr);
    // The size is filled in for any path, so the returned flag alone decides whether a file counts
    // as present.
    linked.setProbe([due](const QString &path, qint64 *size) {
        *size = 5;
        return path == due;
    });

    // Nothing reaches the player, because the disk is still what counts and due.mp3 is not on it.
    audio->play(QStringLiteral("p1"), QStringLiteral("t2"));
    QVERIFY(m_player->sources.isEmpty());

    audio->setLinkedFiles(&linked);
    QSignalSpy rows(audio, &AudioService::tracksChanged);
    const QVariantList tracks = audio->tracks(QStringLiteral("p1"));
    QVERIFY(row(tracks, 0).value(QStringLiteral("mancante")).toBool());
    QVERIFY(!row(tracks, 1).value(QStringLiteral("mancante")).toBool());

    // Created after the refused play above and the first accepted one is yet to come, so the
    // single message counted below belongs to t1, which is on the disk but unknown to the probe.
    QSignalSpy message(audio, &AudioService::message);
    audio->play(QStringLiteral("p1"), QStringLiteral("t2"));
    QCOMPARE(m_player->sources, QStringList{due});
    audio->play(QStringLiteral("p1"), QStringLiteral("t1"));
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first().first().toString(), QStringLiteral("Brano non trovato: Uno"));

    // When the linked files learn something new, every playlist's rows are asked for again.
    rows.clear();
    Q_EMIT linked.changed();
    // One signal per playlist, in file order, and the empty p2 is included: the service does not
    // work out which rows were affected.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.at(0).first().toString(), QStringLiteral("p1"));
    QCOMPARE(rows.at(1).first().toString(), QStringLiteral("p2"));
}

// An empty "afterLast" means that next() on the last track does nothing. Repeating one track does
// not hold next() back from moving between tracks; it just gives no way round from the last to the
// first.
void TestAudioService::nextFollowsTheRepeatMode_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("afterLast");

    QTest::newRow("once") << QStringLiteral("no") << QString();
    QTest::newRow("track") << QStringLiteral("brano") << QString();
    QTest::newRow("playlist") << QStringLiteral("playlist") << QStringLiteral("t0");
}

// The fake records one source per start, so the count tells a real start from a call without
// effect: two after t0 and t1, three if the playlist went round, still two if it ended.
void TestAudioService::nextFollowsTheRepeatMode()
{
    QFETCH(QString, repeat);
    QFETCH(QString, afterLast);

    AudioService *audio = withTracks(2, repeat);
    // An empty track id starts the playlist at its first track.
    audio->play(QStringLiteral("p"), QString());
    QCOMPARE(audio->trackId(), QStringLiteral("t0"));
    QCOMPARE(audio->playlistName(), QStringLiteral("Lista"));
    audio->next();
    QCOMPARE(audio->title(), QStringLiteral("Brano 1"));
    QCOMPARE(m_player->sources.size(), 2);

    audio->next();
    QCOMPARE(audio->trackId(), afterLast.isEmpty() ? QStringLiteral("t1") : afterLast);
    QCOMPARE(m_player->sources.size(), afterLast.isEmpty() ? 2 : 3);
}

// The limit itself still goes back: at 3000 ms t1 leads to t0, and at 3001 ms t1 restarts. From
// the first track there is nothing to go back to, and even a repeating playlist does not wrap to
// its last.
void TestAudioService::prevRestartsAfterThreeSeconds_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("to");

    QTest::newRow("at 3000 ms") << QStringLiteral("t1") << qint64(3000) << QStringLiteral("t0");
    QTest::newRow("at 3001 ms") << QStringLiteral("t1") << qint64(3001) << QStringLiteral("t1");
    QTest::newRow("first track") << QStringLiteral("t0") << qint64(0) << QStringLiteral("t0");
}

void TestAudioService::prevRestartsAfterThreeSeconds()
{
    QFETCH(QString, from);
    QFETCH(qint64, position);
    QFETCH(QString, to);

    AudioService *audio = withTracks(2, QStringLiteral("playlist"));
    audio->play(QStringLiteral("p"), from);
    m_player->movePosition(position);
    // Counted before the call, so the check below sees just what prev() did: a restart adds no
    // source and moves the position to 0, while going back adds one.
    const qsizetype started = m_player->sources.size();
    audio->prev();
    QCOMPARE(audio->trackId(), to);
    // Restarting seeks; going back starts the other track.
    QCOMPARE(m_player->sources.size(), started + (to == from ? 0 : 1));
    if (to == from)
        QCOMPARE(m_player->position(), 0);
}

// After the last track the service stops but keeps the track and its title, so toggle() has
// something to start again. That start opens the source anew, while the pause and resume after it
// work on the one already open.
void TestAudioService::endOfTheLastTrackStopsAndToggleRestarts()
{
    AudioService *audio = withTracks(2, QStringLiteral("no"));
    audio->play(QStringLiteral("p"), QStringLiteral("t1"));
    m_player->reportStatus(AudioPlayer::Status::Loaded);
    QVERIFY(audio->playing());
    QSignalSpy state(audio, &AudioService::stateChanged);

    // The fake is silenced before the end is reported, so the service meets a player that has
    // already stopped when it handles the status.
    m_player->setPlaying(false);
    m_player->reportStatus(AudioPlayer::Status::End);
    QCOMPARE(m_player->sources.size(), 1);
    QCOMPARE(audio->trackId(), QStringLiteral("t1"));
    QCOMPARE(audio->title(), QStringLiteral("Brano 1"));
    QVERIFY(state.count() >= 2);

    audio->toggle();
    QCOMPARE(m_player->sources.size(), 2);
    QVERIFY(audio->playing());
    audio->toggle();
    QVERIFY(m_player->paused());
    audio->toggle();
    QVERIFY(audio->playing());
    QCOMPARE(m_player->sources.size(), 2);
}

// With this repeat mode the end of t0 would normally start t1. A fade under way means a stop was
// asked for, so the end completes the stop instead: no second source, and the volume back at 1.0.
void TestAudioService::endUnderAFadeStopsEverything()
{
    AudioService *audio = withTracks(2, QStringLiteral("playlist"));
    m_settings->setBackgroundFadeMs(5000);
    audio->play(QStringLiteral("p"), QString());
    audio->stop();
    QVERIFY(audio->fading());

    m_player->reportStatus(AudioPlayer::Status::End);
    QVERIFY(!audio->fading());
    QVERIFY(!audio->playing());
    QCOMPARE(m_player->sources.size(), 1);
    QCOMPARE(m_player->volumes.last(), 1.0f);
}

// The service moves to the missing track, reports it and shows its title, but the player is not
// touched and t0 goes on sounding. Because t1 has become the current track, the following next()
// counts from there and reaches t2.
void TestAudioService::missingTrackLeavesThePlayerAlone()
{
    AudioService *audio = withTracks(3, QStringLiteral("no"));
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("brani/1.mp3"))));
    audio->play(QStringLiteral("p"), QString());
    QSignalSpy message(audio, &AudioService::message);

    audio->next();
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first().first().toString(), QStringLiteral("Brano non trovato: Brano 1"));
    QCOMPARE(audio->title(), QStringLiteral("Brano 1"));
    QVERIFY(audio->playing());
    QCOMPARE(m_player->stops, 0);
    // "Next" goes on after the missing track.
    audio->next();
    QCOMPARE(m_player->sources.last(), m_dir->filePath(QStringLiteral("brani/2.mp3")));
}

// A length is not known until the player reports it. The service then stores it with the track,
// announces the changed rows but not the playlists, and saves.
void TestAudioService::learntLengthIsSavedOnce()
{
    AudioService *audio = withTracks(1, QStringLiteral("no"));
    const QString path = m_dir->filePath(QStringLiteral("playlist.json"));
    SaveWatch watch(nullptr);
    SaveWatch::s_instance = &watch;
    audio->play(QStringLiteral("p"), QString());
    QSignalSpy rows(audio, &AudioService::tracksChanged);
    QSignalSpy lists(audio, &AudioService::playlistsChanged);

    m_player->reportDuration(183'000);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(lists.count(), 0);
    // The file is written in the background.
    audio->waitForSaves();
    const QJsonObject file = readJsonObject(path);
    QCOMPARE(file.value(QStringLiteral("formato")).toString(),
             QStringLiteral("quorvella.playlist/1"));
    const QJsonObject track = file.value(QStringLiteral("playlist"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("brani"))
                                  .toArray()
                                  .first()
                                  .toObject();
    QCOMPARE(track.value(QStringLiteral("durata")).toInteger(), 183'000);
    // Checked in the raw bytes because the parsed value would not show how the number was written:
    // it must be a plain integer, not a fraction or an exponent.
    QVERIFY(readAll(path).contains("\"durata\": 183000,"));

    const QByteArray saved = readAll(path);
    // The same length reported again changes nothing, so there is no second signal and the file
    // stays the same byte for byte. Without this, each time a track is played would cost a save.
    m_player->reportDuration(183'000);
    QCOMPARE(rows.count(), 1);
    audio->waitForSaves();
    QCOMPARE(readAll(path), saved);
    QCOMPARE(row(audio->playlists(), 0).value(QStringLiteral("durata")).toLongLong(), 183'000);
    QVERIFY(!watch.failing());
}

// "failing" is the track that cannot be read, and "after" is the current one once the service has
// reacted. When the two are equal nothing followed: the list was over, the mode repeats a single
// track, which would only fail again, or a stop was already fading.
void TestAudioService::failedTrackEndsByTheRepeatMode_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("playing");

    QTest::newRow("once: the next track") << "no" << 3 << "t0" << false << "t1" << true;
    QTest::newRow("once: the last ends") << "no" << 2 << "t1" << false << "t1" << false;
    QTest::newRow("playlist: the last, then the first")
        << "playlist" << 2 << "t1" << false << "t0" << true;
    QTest::newRow("track: not tried again") << "brano" << 2 << "t0" << false << "t0" << false;
    QTest::newRow("under a fade: silence") << "playlist" << 2 << "t0" << true << "t0" << false;
}

// A track the player cannot read ends as a failed one: the operator is told, and the playlist
// goes on as after an end, but never plays the failed track again by itself.
void TestAudioService::failedTrackEndsByTheRepeatMode()
{
    QFETCH(QString, repeat);
    QFETCH(int, count);
    QFETCH(QString, failing);
    QFETCH(bool, fade);
    QFETCH(QString, after);
    QFETCH(bool, playing);

    AudioService *audio = withTracks(count, repeat);
    m_settings->setBackgroundFadeMs(fade ? 5000 : 0);
    audio->play(QStringLiteral("p"), failing);
    if (fade) {
        audio->stop();
        QVERIFY(audio->fading());
    }
    QSignalSpy message(audio, &AudioService::message);

    m_player->reportStatus(AudioPlayer::Status::Invalid);
    // Dropping the first letter turns "t1" into "1", which gives the title "Brano 1" made by
    // withTracks().
    const QString title = QStringLiteral("Brano ") + failing.mid(1);
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first().first().toString(), QStringLiteral("Brano non leggibile: ") + title);
    QCOMPARE(audio->trackId(), after);
    // The failed track accounts for one source. A second one appears only where the playlist moved
    // on to another track.
    QCOMPARE(m_player->sources.size(), after == failing ? 1 : 2);
    QCOMPARE(audio->playing(), playing);
    QVERIFY(!audio->fading());
}

// The first row needs a limit: tracks 0, 1 and 2 fail in turn, and repeating would lead back to 0
// without end, so the service stops on t2. In the second row two failures are passed over and t2
// plays.
void TestAudioService::unreadableTracksAreNotTriedForEver_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QList<int>>("unreadable");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("after");

    QTest::newRow("every one, repeating the playlist")
        << "playlist" << QList<int>{0, 1, 2}
        << QStringList{"Brano non leggibile: Brano 0", "Brano non leggibile: Brano 1",
                       "Brano non leggibile: Brano 2"}
        << "t2";
    QTest::newRow("two in a row, then one that plays")
        << "no" << QList<int>{0, 1} << QStringList{"Brano non leggibile: Brano 0",
                                                   "Brano non leggibile: Brano 1"}
        << "t2";
}

// Media that fail inside the player's own call, as a back end may tell of them: each is moved on
// from once that call has returned, and a playlist of nothing readable ends after one round.
void TestAudioService::unreadableTracksAreNotTriedForEver()
{
    QFETCH(QString, repeat);
    QFETCH(QList<int>, unreadable);
    QFETCH(QStringList, told);
    QFETCH(QString, after);

    AudioService *audio = withTracks(3, repeat);
    // Sources on this list fail while the fake is still inside the call that opens them, unlike
    // the tests above, which report the failure afterwards.
    for (const int i : unreadable)
        m_player->unreadable << m_dir->filePath(QStringLiteral("brani/%1.mp3").arg(i));
    QStringList messages;
    connect(audio, &AudioService::message, audio,
            [&messages](const QString &text) { messages << text; });

    // The checks follow with no event loop turn between, so the whole chain of failures has to be
    // over by the time play() returns.
    audio->play(QStringLiteral("p"), QString());
    QCOMPARE(messages, told);
    QCOMPARE(audio->trackId(), after);
    QCOMPARE(m_player->sources.size(), 3);
    // Zero means that no source was opened from within the opening of another, so a long run of
    // bad tracks does not pile up calls.
    QCOMPARE(m_player->nestedSources, 0);
    QCOMPARE(audio->playing(), unreadable.size() < 3);

    // Asked again, the operator gets one more round, not an endless one.
    if (unreadable.size() == 3) {
        messages.clear();
        // The stopped state allows a fresh round, which opens three more sources: 3 + 3 = 6.
        audio->toggle();
        QCOMPARE(messages.size(), 3);
        QCOMPARE(m_player->sources.size(), 6);
        QVERIFY(!audio->playing());
    }
}

// The program's own player without a sound device: a text file among the tracks fails, the
// position never counts on it, the next track plays to its end, and no position read on the way
// is past the length.
void TestAudioService::programPlayerMovesOnFromATextFile()
{
    const QString text = m_dir->filePath(QStringLiteral("passwd"));
    QVERIFY(writeAll(text, "root:x:0:0:root:/root:/bin/bash\n"
                           "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"));
    const QString tone = m_dir->filePath(QStringLiteral("tono.wav"));
    QVERIFY(writeAll(tone, toneWav()));
    // Built without make(), so no fake is attached and the service's own player does the work.
    m_audio = std::make_unique<AudioService>(m_dir->path(), m_settings.get(), nullptr);
    AudioService *audio = m_audio.get();
    const QString id = audio->addPlaylist(QStringLiteral("Lista"), {text, tone});
    // Ids are made up when the playlist is added, so the tone's has to be looked up before the
    // signals can be told apart by track.
    const QString toneId = audio->tracks(id).at(1).toMap().value(QStringLiteral("id")).toString();

    QStringList told;
    connect(audio, &AudioService::message, audio, [&told](const QString &t) { told << t; });
    QStringList past;
    qint64 furthest = 0;
    bool tonePlayed = false;
    // Violations are collected rather than checked on the spot, because a failing Qt Test macro
    // inside a lambda returns from the lambda alone and the test would run on.
    connect(audio, &AudioService::positionChanged, audio, [&] {
        const qint64 at = audio->position();
        if (audio->trackId() != toneId && at != 0)
            past << QStringLiteral("%1 ms into the text file").arg(at);
        if (audio->trackId() == toneId) {
            furthest = qMax(furthest, at);
            if (audio->duration() > 0 && at > audio->duration())
                past << QStringLiteral("%1 of %2 ms").arg(at).arg(audio->duration());
        }
    });
    // Remembers that the tone was heard at some time. "Not playing" alone would also be true
    // before the start or between the two tracks, and the wait below would end too early.
    connect(audio, &AudioService::stateChanged, audio, [&] {
        tonePlayed = tonePlayed || (audio->trackId() == toneId && audio->playing());
    });

    audio->play(id, QString());
    QTRY_VERIFY2(tonePlayed && !audio->playing(),
                 qPrintable(told.join(QLatin1Char('|')) + QStringLiteral(" at ")
                            + QString::number(audio->position())));
    QCOMPARE(told, QStringList{QStringLiteral("Brano non leggibile: passwd")});
    QCOMPARE(audio->trackId(), toneId);
    QVERIFY2(past.isEmpty(), qPrintable(past.join(QStringLiteral(", "))));
    // Played to its end, which the muted clock reached: one second of tone.
    QVERIFY2(furthest >= 900 && furthest <= 1100, qPrintable(QString::number(furthest)));
    // The length stored with the track agrees with the furthest position seen, so the tone was
    // played to its end.
    QCOMPARE(audio->tracks(id).at(1).toMap().value(QStringLiteral("durata")).toLongLong(), furthest);
}

// "head" stands for the first bytes of a file. Text is claimed on positive evidence alone: bytes
// that are not valid UTF-8, control characters and an empty head are all answered with false.
void TestAudioService::textIsToldFromAudio_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("text");

    QTest::newRow("a list of accounts") << QByteArray("root:x:0:0:root:/root:/bin/bash\n") << true;
    QTest::newRow("an m3u list") << QByteArray("#EXTM3U\r\n/musica/uno.mp3\r\n") << true;
    QTest::newRow("accented UTF-8") << QByteArray("Già, perché più\tcosì\n") << true;
    // 0xC3 begins a two-byte character whose second byte is missing, as happens when the head is
    // cut at a fixed length. That must not turn text into something unknown.
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("Canto: perch\xc3") << true;
    QTest::newRow("Latin-1 is not known") << QByteArray("perch\xe9 cos\xec") << false;
    // The length is given because a plain literal would end at the zero byte and leave just
    // "testo": 5 + 1 + 5 makes 11.
    QTest::newRow("a zero byte") << QByteArray("testo\0testo", 11) << false;
    QTest::newRow("a control character") << QByteArray("testo\x01testo") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    // Audio whose first bytes happen to be text.
    QTest::newRow("ID3 tag") << QByteArray("ID3 testo") << false;
    // The marker is in two parts, "RIFF" at the start and "WAVE" from the ninth byte, with four
    // bytes of size between. All of it is printable here, so only the marker can tell it from
    // text.
    QTest::newRow("WAV") << QByteArray("RIFF$abcWAVEfmt ") << false;
    QTest::newRow("AIFF") << QByteArray("FORMabcdAIFF") << false;
    QTest::newRow("FLAC") << QByteArray("fLaC testo") << false;
    QTest::newRow("Ogg") << QByteArray("OggS testo") << false;
    QTest::newRow("CAF") << QByteArray("caff testo") << false;
    // Here the marker "ftyp" starts at the fifth byte, after a four-byte size.
    QTest::newRow("M4A") << QByteArray("abcdftypM4A testo") << false;
    // Begins with "#" just like the m3u list above, but has to come out the other way.
    QTest::newRow("AMR") << QByteArray("#!AMR\n") << false;
}

void TestAudioService::textIsToldFromAudio()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, text);
    QCOMPARE(PlaylistJob::readsAsText(head), text);
}

// "told" is the whole message and "titles" the tracks kept, in list order. In the message the
// number of "brani" counts the kept tracks, so a refused file lowers it and is counted in the
// second part.
void TestAudioService::importLeavesOutTextFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("titles");

    const QByteArray text("root:x:0:0:root:/root:/bin/bash\n");
    QByteArray noise(4096, Qt::Uninitialized);
    // A fixed seed yields the same bytes on each run, so the noise cannot by chance pass as text
    // one day and fail the next.
    QRandomGenerator generator(3);
    for (char &c : noise)
        c = char(generator.bounded(256));

    QTest::newRow("text without a suffix")
        << QStringList{"passwd"} << text
        << "Importate 1 playlist, 1 brani · 1 file non audio lasciati fuori: passwd"
        << QStringList{"tono"};
    QTest::newRow("a list inside the list")
        << QStringList{"altra.m3u"} << QByteArray("#EXTM3U\n/musica/uno.mp3\n")
        << "Importate 1 playlist, 1 brani · 1 file non audio lasciati fuori: altra.m3u"
        << QStringList{"tono"};
    // The count covers all four files, while the names stop after three and an ellipsis stands for
    // the rest.
    QTest::newRow("four notes, three named")
        << QStringList{"a.txt", "b.txt", "c.txt", "d.txt"} << text
        << "Importate 1 playlist, 1 brani · 4 file non audio lasciati fuori: a.txt, b.txt, "
           "c.txt, …"
        << QStringList{"tono"};
    // What the content does not tell stays.
    QTest::newRow("text named as audio")
        << QStringList{"finto.mp3"} << text << "Importate 1 playlist, 2 brani"
        << QStringList{"finto", "tono"};
    QTest::newRow("noise without a suffix")
        << QStringList{"rumore"} << noise << "Importate 1 playlist, 2 brani"
        << QStringList{"rumore", "tono"};
    QTest::newRow("audio without a suffix")
        << QStringList{"registrazione"} << toneWav() << "Importate 1 playlist, 2 brani"
        << QStringList{"registrazione", "tono"};
}

// A playlist file naming text files beside a track: the text is refused on the import's worker
// and named to the operator; the track is kept.
void TestAudioService::importLeavesOutTextFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QFETCH(QStringList, titles);

    QStringList lines;
    for (const QString &name : names) {
        QVERIFY(writeAll(m_dir->filePath(QStringLiteral("brani/") + name), bytes));
        // The entries are relative, so they are found only if the import resolves them against the
        // folder of the playlist file.
        lines << QStringLiteral("brani/") + name;
    }
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("brani/tono.wav")), toneWav()));
    lines << QStringLiteral("brani/tono.wav");
    const QString file = m_dir->filePath(QStringLiteral("Sera.m3u8"));
    QVERIFY(writeAll(file, lines.join(QLatin1Char('\n')).toUtf8()));
    // Made without a playlist.json, so the imported playlist is the only one and can be read below
    // as row 0.
    AudioService *audio = make(false, 0);
    QStringList messages;
    QList<bool> failed;
    connect(audio, &AudioService::message, audio, [&](const QString &text) {
        messages << text;
        // The flag belongs to the message being delivered, so it is read inside the slot, while
        // that message is current.
        failed << audio->messageFailed();
    });

    audio->importPlaylistFile(QUrl::fromLocalFile(file));
    // The call returns with the work still running on its thread. The result arrives through the
    // event loop, which the next line keeps turning.
    QVERIFY(audio->importing());
    QTRY_VERIFY(!audio->importing());
    QCOMPARE(messages.join(QLatin1Char('|')), told);
    // One entry proves that there was one message. It is marked as failed when files were left
    // out, even though the import itself went through.
    QCOMPARE(failed, QList<bool>{told.contains(QStringLiteral("non audio"))});
    const QString id = row(audio->playlists(), 0).value(QStringLiteral("id")).toString();
    QStringList kept;
    for (const QVariant &track : audio->tracks(id))
        kept << track.toMap().value(QStringLiteral("titolo")).toString();
    QCOMPARE(kept, titles);
}

// The import is given up on a track that hangs after the text file was looked into: the text
// stays out of what was found so far, and is named.
void TestAudioService::importGivenUpStillLeavesOutText()
{
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("brani/passwd")), "root:x:0:0::/root:\n"));
    const QString hung = m_dir->filePath(QStringLiteral("brani/tono.wav"));
    QVERIFY(writeAll(hung, toneWav()));
    const QString file = m_dir->filePath(QStringLiteral("Sera.m3u8"));
    QVERIFY(writeAll(file, "brani/passwd\nbrani/tono.wav\n"));
    // Shared between the test and the hook that blocks the scan. "open" is the condition waited
    // for and is read and written under the mutex.
    struct Hold
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool open = false;
    };
    // Held by shared pointer, and copied into both the hook and the guard, because the blocked
    // worker may still be using it after this function has returned.
    auto hold = std::make_shared<Hold>();
    DiskScan::setTestHook([hold, hung](const QString &path) {
        if (path != hung)
            return;
        std::unique_lock lock(hold->mutex);
        // The condition is tested again after each wake-up, so a spurious one does not let the
        // scan go on. The 60 seconds are a limit that keeps a lost notification from blocking the
        // worker for good.
        hold->wake.wait_for(lock, std::chrono::seconds(60), [&] { return hold->open; });
    });
    // Runs on any way out, including a failed check. The hook is removed first so that later scans
    // pass freely, then the flag is set under the mutex so the waiting thread cannot miss it, and
    // the thread is woken after the lock is released.
    const auto release = qScopeGuard([hold] {
        DiskScan::setTestHook({});
        {
            std::lock_guard lock(hold->mutex);
            hold->open = true;
        }
        hold->wake.notify_all();
    });
    AudioService *audio = make(false, 0);
    QStringList messages;
    connect(audio, &AudioService::message, audio,
            [&messages](const QString &text) { messages << text; });

    audio->importPlaylistFile(QUrl::fromLocalFile(file));
    // The guard has not run yet, so the worker is still held when the import ends: it was given
    // up, not finished.
    QTRY_VERIFY(!audio->importing());
    // Of the two entries, passwd was looked into and refused, while the tone could not be checked.
    // An unchecked track is kept, which is why it appears both as the 1 imported and as the 1 not
    // checked.
    QCOMPARE(messages.join(QLatin1Char('|')),
             QStringLiteral("Importate 1 playlist, 1 brani · 1 non controllati: il disco non "
                            "risponde · 1 file non audio lasciati fuori: passwd"));
    const QVariantList tracks =
        audio->tracks(row(audio->playlists(), 0).value(QStringLiteral("id")).toString());
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(row(tracks, 0).value(QStringLiteral("titolo")).toString(), QStringLiteral("tono"));
}

void TestAudioService::volumeIsClamped()
{
    AudioService *audio = make(false, 0);
    QSignalSpy state(audio, &AudioService::stateChanged);
    // Goes through the property system, as QML does. 2.0 is brought down to 1.0, which the volume
    // already was, so no signal follows; -1 becomes 0.0 and sends one, and setting 0.0 again sends
    // none.
    QVERIFY(audio->setProperty("volume", 2.0));
    QCOMPARE(audio->volume(), 1.0);
    QCOMPARE(state.count(), 0);
    audio->setVolume(-1);
    QCOMPARE(audio->volume(), 0.0);
    QCOMPARE(m_player->volumes.last(), 0.0f);
    QCOMPARE(state.count(), 1);
    audio->setVolume(0.0);
    QCOMPARE(state.count(), 1);
}

// An edit is written as a word and its arguments parted by colons, such as "move:t0:99".
// "signalsSeen" lists the signals in order, and "after" is the text describe() gives once the edit
// is done.
void TestAudioService::editsAreSavedAndSignalled_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<QString>("after");

    const QString unchanged = QStringLiteral("Lista|brano|t0,t1,t2");
    const QStringList none;
    const QStringList lists{QStringLiteral("playlists")};
    const QStringList tracks{QStringLiteral("tracks p")};
    QTest::newRow("new, blank name") << "new:   " << lists << unchanged + "; Playlist|no|";
    // The name is trimmed. A name of blanks alone falls back to "Playlist" when creating but is
    // ignored when renaming, so an existing name is never wiped.
    QTest::newRow("new, trimmed") << "new:  Coro " << lists << unchanged + "; Coro|no|";
    QTest::newRow("rename") << "rename: Sera " << QStringList{"playlists", "track"}
                            << "Sera|brano|t0,t1,t2";
    QTest::newRow("rename, blanks") << "rename:   " << none << unchanged;
    QTest::newRow("rename, a path is only a name")
        << "rename:../../x" << QStringList{"playlists", "track"} << "../../x|brano|t0,t1,t2";
    QTest::newRow("delete") << "delete" << lists << "";
    QTest::newRow("repeat playlist") << "repeat:playlist" << lists << "Lista|playlist|t0,t1,t2";
    // A word that is not known falls back to "no" rather than leaving "brano" in place, and so it
    // counts as a change.
    QTest::newRow("repeat, unknown word") << "repeat:x" << lists << "Lista|no|t0,t1,t2";
    QTest::newRow("repeat, same word") << "repeat:brano" << none << unchanged;
    // The position is that in the finished list and is brought into range: with t0 taken out, t1
    // and t2 remain, and 99 means after both. Likewise -5 means the front.
    QTest::newRow("move to 99") << "move:t0:99" << tracks << "Lista|brano|t1,t2,t0";
    QTest::newRow("move to -5") << "move:t2:-5" << tracks << "Lista|brano|t2,t0,t1";
    // Moving a track to where it already stands still announces the rows.
    QTest::newRow("move in place") << "move:t1:1" << tracks << unchanged;
    // Removing also changes the number of tracks shown with the playlist, so the playlists are
    // announced too, before the rows.
    QTest::newRow("remove") << "remove:t1" << QStringList{"playlists", "tracks p"}
                            << "Lista|brano|t0,t2";
    QTest::newRow("unknown playlist") << "unknown playlist" << none << unchanged;
    QTest::newRow("unknown track") << "unknown track" << none << unchanged;
}

void TestAudioService::editsAreSavedAndSignalled()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, signalsSeen);
    QFETCH(QString, after);

    AudioService *audio = withTracks(3, QStringLiteral("brano"));
    QObject owner;
    const QStringList *log = logSignals(audio, &owner);
    const QString p = QStringLiteral("p");
    const QStringList parts = edit.split(QLatin1Char(':'));
    // value() gives an empty string where there is no such part, so "delete" and the two unknown
    // cases pass through here without harm.
    const QString argument = parts.value(1);
    if (parts.first() == u"new")
        QVERIFY(!audio->newPlaylist(argument).isEmpty());
    else if (parts.first() == u"rename")
        audio->renamePlaylist(p, argument);
    else if (parts.first() == u"delete")
        audio->deletePlaylist(p);
    else if (parts.first() == u"repeat")
        audio->setRepeat(p, argument);
    else if (parts.first() == u"move")
        audio->moveTrack(p, argument, parts.value(2).toInt());
    else if (parts.first() == u"remove")
        audio->removeTrack(p, argument);
    else if (edit == u"unknown playlist") {
        const QString zz = QStringLiteral("zz");
        audio->renamePlaylist(zz, QStringLiteral("Altro"));
        audio->deletePlaylist(zz);
        audio->setRepeat(zz, QStringLiteral("playlist"));
        audio->removeTrack(zz, QStringLiteral("t0"));
        audio->moveTrack(zz, QStringLiteral("t0"), 2);
        // Ids are compared exactly.
        audio->deletePlaylist(QStringLiteral("P"));
    } else if (edit == u"unknown track") {
        audio->removeTrack(p, QStringLiteral("zz"));
        audio->moveTrack(p, QStringLiteral("T0"), 2);
    }

    QCOMPARE(*log, signalsSeen);
    QCOMPARE(describe(*audio), after);
    // Saved: a new service on the folder reads the same rows.
    m_audio.reset();
    // The first service has just been destroyed without an explicit wait, so its destruction must
    // have seen the last save onto the disk. The second reads the folder without settings, as
    // loading needs none.
    AudioService again(m_dir->path(), nullptr, nullptr);
    QCOMPARE(describe(again), after);
    // A name is never a path: nothing but the playlist file and the tracks' folder appears.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("brani"), QStringLiteral("playlist.json")}));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("../../x"))));
}

// A fade of 900 ms is set, yet deleting does not use it: the tracks are about to vanish, so the
// sound stops at once. The current track is cleared and announced before the playlists, so a
// listener to the second signal finds no current track from a deleted playlist.
void TestAudioService::deletingThePlayingPlaylistStopsAtOnce()
{
    AudioService *audio = withTracks(2, QStringLiteral("no"));
    m_settings->setBackgroundFadeMs(900);
    audio->play(QStringLiteral("p"), QStringLiteral("t1"));
    QVERIFY(audio->playing());
    QObject owner;
    const QStringList *log = logSignals(audio, &owner);

    audio->deletePlaylist(QStringLiteral("p"));
    QVERIFY(!audio->playing());
    QVERIFY(!audio->fading());
    QCOMPARE(m_player->stops, 1);
    QCOMPARE(audio->playlistId(), QString());
    QCOMPARE(audio->trackId(), QString());
    QCOMPARE(*log, QStringList({QStringLiteral("track"), QStringLiteral("playlists")}));
}

void TestAudioService::removingThePlayingTrackStopsIt()
{
    AudioService *audio = withTracks(3, QStringLiteral("no"));
    m_settings->setBackgroundFadeMs(900);
    audio->play(QStringLiteral("p"), QStringLiteral("t1"));
    QObject owner;
    QStringList *log = logSignals(audio, &owner);

    // Another track of the playing playlist: the sound goes on.
    audio->removeTrack(QStringLiteral("p"), QStringLiteral("t0"));
    QVERIFY(audio->playing());
    QCOMPARE(audio->trackId(), QStringLiteral("t1"));
    QCOMPARE(m_player->stops, 0);

    // Forgets the signals of the first removal, so that what follows is the order for the playing
    // track alone: current track, playlists, rows.
    log->clear();
    audio->removeTrack(QStringLiteral("p"), QStringLiteral("t1"));
    QVERIFY(!audio->playing());
    QVERIFY(!audio->fading());
    QCOMPARE(m_player->stops, 1);
    QCOMPARE(audio->trackId(), QString());
    // Only the track is cleared. The playlist still exists and stays the current one.
    QCOMPARE(audio->playlistId(), QStringLiteral("p"));
    QCOMPARE(*log, QStringList({QStringLiteral("track"), QStringLiteral("playlists"),
                                QStringLiteral("tracks p")}));
}

void TestAudioService::newTracksAreAbsoluteAndCleaned()
{
    AudioService *audio = make(false, 0);
    const QString before = QDir::currentPath();
    // A relative path is resolved against the working folder at the time of the call, so that is
    // moved into the test folder for the one call and put back before the first check, which could
    // otherwise leave it there.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QString id = audio->addPlaylist(
        QStringLiteral("  Nome intatto "),
        {QStringLiteral("cartella/./sotto/../Canto.live.mp3"), QStringLiteral("//a//b.ogg")});
    QDir::setCurrent(before);
    QCOMPARE(id.size(), 10);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$")).match(id).hasMatch());
    // addPlaylist() keeps the name as given, blanks included, whereas newPlaylist() trims it.
    QCOMPARE(row(audio->playlists(), 0).value(QStringLiteral("nome")).toString(),
             QStringLiteral("  Nome intatto "));
    QCOMPARE(row(audio->playlists(), 0).value(QStringLiteral("ripeti")).toString(),
             QStringLiteral("no"));
    const QVariantList tracks = audio->tracks(id);
    // The steps "." and ".." are worked out of the path although none of these files exists. The
    // canonical folder is used for comparing because the temporary folder may be reached through a
    // link, which the working folder has resolved.
    QCOMPARE(row(tracks, 0).value(QStringLiteral("file")).toString(),
             QDir(m_dir->path()).canonicalPath() + QStringLiteral("/cartella/Canto.live.mp3"));
    // Just the last suffix is cut from the title, so "Canto.live.mp3" keeps its inner dot.
    QCOMPARE(row(tracks, 0).value(QStringLiteral("titolo")).toString(),
             QStringLiteral("Canto.live"));
    QCOMPARE(row(tracks, 1).value(QStringLiteral("file")).toString(), QStringLiteral("/a/b.ogg"));
    QVERIFY(row(tracks, 0).value(QStringLiteral("id")).toString()
            != row(tracks, 1).value(QStringLiteral("id")).toString());
}

void TestAudioService::savesLandInOrderAndQuitWaitsForThem()
{
    const QString path = m_dir->filePath(QStringLiteral("playlist.json"));
    // Reads the name from the disk and not from the service, as what has been written is the point
    // here.
    const auto storedName = [&path] {
        return readJsonObject(path)
            .value(QStringLiteral("playlist"))
            .toArray()
            .first()
            .toObject()
            .value(QStringLiteral("nome"))
            .toString();
    };
    SaveWatch watch(nullptr);
    SaveWatch::s_instance = &watch;
    AudioService *audio = make(false, 0);
    const QString id = audio->newPlaylist(QStringLiteral("Prova"));

    // Edits in a quick row, none waiting for the disk: the file ends with the last one.
    for (int i = 1; i <= 200; ++i)
        audio->renamePlaylist(id, QStringLiteral("Nome %1").arg(i));
    audio->waitForSaves();
    QCOMPARE(storedName(), QStringLiteral("Nome 200"));
    QVERIFY(!watch.failing());

    // A file that cannot be written: the writer's failure reaches the save watch.
    QVERIFY(QFile::remove(path));
    // A folder with content now stands where the file belongs, so the save cannot replace it.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/dentro")));
    audio->renamePlaylist(id, QStringLiteral("Bloccato"));
    // The failure happens on the writer's side and reaches the watch later, so it has to be waited
    // for.
    QTRY_VERIFY(watch.failing());
    QCOMPARE(watch.failedPaths(), QStringList{path});

    // Quitting: the writer is waited for, and the last try knows its outcome when it returns.
    audio->finishSaves();
    // After finishSaves() a retry has its result on return, so it is checked without waiting. This
    // one fails, as the folder is still in the way; the next one, with the folder gone, writes the
    // newest name, so the failed edit was not lost.
    watch.retry();
    QVERIFY(watch.failing());
    QVERIFY(QDir(path).removeRecursively());
    watch.retry();
    QVERIFY(!watch.failing());
    QCOMPARE(storedName(), QStringLiteral("Bloccato"));
}

void TestAudioService::trackRowsChangeOnlyWhereThePlaylistDid()
{
    AudioService *audio = withTracks(4, QStringLiteral("no"));
    const QString p = QStringLiteral("p");
    AudioTrackRows rows(audio, nullptr);
    rows.setPlaylistId(p);
    // The ids in row order as the model holds them, to be compared with the order expected of the
    // service.
    const auto keys = [&rows] {
        QStringList out;
        for (int i = 0; i < rows.count(); ++i)
            out << rows.get(i).value(QStringLiteral("id")).toString();
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(keys(), QStringLiteral("t0,t1,t2,t3"));
    QCOMPARE(rows.get(2).value(QStringLiteral("titolo")).toString(), QStringLiteral("Brano 2"));

    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
    QSignalSpy listed(&rows, &AudioTrackRows::rowsChanged);
    // Reads the four counts and resets them, so each call covers what happened since the one
    // before. "listed" is not among them and keeps counting.
    const auto notices = [&] {
        const QString out = QStringLiteral("changed %1 inserted %2 removed %3 moved %4")
                                .arg(changed.count())
                                .arg(inserted.count())
                                .arg(removed.count())
                                .arg(moved.count());
        changed.clear();
        inserted.clear();
        removed.clear();
        moved.clear();
        return out;
    };

    // Read again unchanged: nothing at all.
    Q_EMIT audio->tracksChanged(p);
    QCOMPARE(notices(), QStringLiteral("changed 0 inserted 0 removed 0 moved 0"));
    QCOMPARE(listed.count(), 0);
    // Another playlist's change is not this list's.
    Q_EMIT audio->tracksChanged(QStringLiteral("altra"));
    QCOMPARE(notices(), QStringLiteral("changed 0 inserted 0 removed 0 moved 0"));

    // Must arrive as one move. A removal and an insertion, or a reset, would give the same order
    // but make a view drop and rebuild the row.
    audio->moveTrack(p, QStringLiteral("t2"), 0);
    QCOMPARE(keys(), QStringLiteral("t2,t0,t1,t3"));
    QCOMPARE(notices(), QStringLiteral("changed 0 inserted 0 removed 0 moved 1"));

    audio->removeTrack(p, QStringLiteral("t3"));
    QCOMPARE(keys(), QStringLiteral("t2,t0,t1"));
    QCOMPARE(notices(), QStringLiteral("changed 0 inserted 0 removed 1 moved 0"));

    const QString added = m_dir->filePath(QStringLiteral("brani/nuovo.mp3"));
    writeAll(added, "audio");
    // The files are looked at in the background, so the new row appears later, at the position
    // given, 1.
    audio->addFiles(p, QStringList{added}, 1);
    QTRY_COMPARE(rows.count(), 4);
    QCOMPARE(rows.get(1).value(QStringLiteral("titolo")).toString(), QStringLiteral("nuovo"));
    QCOMPARE(notices(), QStringLiteral("changed 0 inserted 1 removed 0 moved 0"));

    // A file gone: only its row changes, and it reads as missing.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("brani/0.mp3"))));
    Q_EMIT audio->tracksChanged(p);
    // The added track's id was made up by the service, so it is taken from the row itself.
    QCOMPARE(keys(), QStringLiteral("t2,") + rows.get(1).value(QStringLiteral("id")).toString()
                         + QStringLiteral(",t0,t1"));
    // The order is now t2, the new track, t0, t1. The removed file belongs to t0, hence row 2. The
    // spy is read before notices() empties it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
    QVERIFY(rows.get(2).value(QStringLiteral("mancante")).toBool());
    QVERIFY(!rows.get(3).value(QStringLiteral("mancante")).toBool());
    QCOMPARE(notices(), QStringLiteral("changed 1 inserted 0 removed 0 moved 0"));

    // The rows as a list are the service's tracks, each with its key.
    const QVariantList list = rows.items();
    const QVariantList tracks = audio->tracks(p);
    QCOMPARE(list.size(), tracks.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        QVariantMap map = list.at(i).toMap();
        // take() also removes the key, so the map can then be compared whole with the service's
        // own track.
        QCOMPARE(map.take(QStringLiteral("key")), map.value(QStringLiteral("id")));
        QCOMPARE(map, tracks.at(i).toMap());
    }

    // A deleted playlist leaves no rows.
    audio->deletePlaylist(p);
    QCOMPARE(rows.count(), 0);
}

// Tracks start muted while there is no output, and the playlist goes on by its rules all the
// same; a device that comes sounds from the next track, one that goes is let go of at once.
void TestAudioService::soundFollowsTheOutputList()
{
    // Set as the static instance before the service is built, and with no device present yet.
    AudioOutputs outputs;
    auto *devices = new FakeAudioDevices;
    outputs.setDevices(devices);
    AudioOutputs::s_instance = &outputs;
    QSignalSpy notices(&outputs, &AudioOutputs::notice);
    AudioService *audio = withTracks(4, QStringLiteral("no"));

    audio->play(QStringLiteral("p"), QString());
    m_player->reportStatus(AudioPlayer::Status::Loaded);
    QVERIFY(audio->playing());
    m_player->reportStatus(AudioPlayer::Status::End);
    QCOMPARE(audio->trackId(), QStringLiteral("t1"));
    // One entry per source, telling whether it started with sound. Both tracks started muted, and
    // the operator was told once, not once for each.
    QCOMPARE(m_player->sourcesSounding, QList<bool>({false, false}));
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), AudioOutputs::noticeText());

    devices->setPresent(true);
    // The device's arrival alone does not touch the track under way; the sound comes with the
    // source opened by next().
    QVERIFY(m_player->sounds.isEmpty());
    audio->next();
    QCOMPARE(m_player->sourcesSounding, QList<bool>({false, false, true}));

    devices->setPresent(false);
    // On with the third track, off as soon as the device went. That loss brings the second notice,
    // and the muted track after it brings none.
    QCOMPARE(m_player->sounds, QList<bool>({true, false}));
    QCOMPARE(notices.count(), 2);
    m_player->reportStatus(AudioPlayer::Status::End);
    QCOMPARE(audio->trackId(), QStringLiteral("t3"));
    QCOMPARE(m_player->sourcesSounding.last(), false);
    QCOMPARE(notices.count(), 2);
    // Destroyed before the list it follows.
    m_audio.reset();
}

// The generated moc code is included below because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(TestAudioService)
#include "tst_audioservice.moc"
