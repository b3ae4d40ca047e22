/*
 * Runs the audio service on a scratch folder and checks what it tells the operator, which signals
 * it sends, which tracks it keeps and what ends up in playlist.json. Each test puts files in
 * place, calls the service, lets the event loop turn until no import is left, and then reads the
 * notices gathered in m_told. To play a disk that hangs, a gate stops the scan at one path while a
 * clock moved by hand decides when the stall limit is reached. The gates, the clock and the save
 * watch are shared with background work or set globally, so cleanup undoes them in a fixed order.
 * A few tests call the playlist parsers directly, with no service or disk involved.
 */
#include "audio/audioservice.h"
#include "audio/playlistjob.h"
#include "media/diskscan.h"
#include "model/savewatch.h"

#include "common/guiorder.h"
#include "common/holdorder.h"
#include "common/musiclibrary.h"
#include "common/stalledfile.h"
#include "common/testaudio.h"
#include "common/testsupport.h"
#include "common/tickwatch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// What the operator was told, with the failure mark of each notice and how many rounds of the
// walks' watch had read the clock by then.
struct Told
{
    // The three lists grow together, one entry per notice, so the same index in each speaks of the
    // same message.
    QStringList texts;
    QList<bool> failed;
    QList<int> rounds;
};

// The service's limit for a walk or read that shows no progress.
constexpr qint64 kStallMs = 5000;

// The fixtures carry the marker %DIR% where a folder belongs. Replacing it lets a stored playlist
// point at files made in this test's own scratch folder, whose path differs from run to run.
QString playlistFixture(const QString &name, const QString &dir)
{
    return QString::fromUtf8(readAll(fixture(QStringLiteral("playlists/") + name)))
        .replace(QStringLiteral("%DIR%"), dir);
}

// Read back through the service's own track list, in playlist order, so comparing the result
// checks the order as well as the content.
QStringList titles(AudioService &audio, const QString &id)
{
    QStringList out;
    for (const QVariant &track : audio.tracks(id))
        out << track.toMap().value(QStringLiteral("titolo")).toString();
    return out;
}

// Needs at least one playlist: constLast on an empty list is undefined. Callers check the notice
// of a successful import first.
QString lastId(AudioService &audio)
{
    return audio.playlists().constLast().toMap().value(QStringLiteral("id")).toString();
}

} // namespace

// One instance serves the whole run, so state that must not leak from one test to the next is
// rebuilt in init or dropped in cleanup. The service itself is made only when a test first asks
// for it.
class TestAudioImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once, and init and cleanup around each data row as well as each
    // plain test, so two rows of one test never see each other's files or playlists.
    void initTestCase();
    void init();
    void cleanup();

    void folderAddsItsAudioInNaturalOrder();
    void insertionIndex_data();
    void insertionIndex();
    void addingRefusals();
    void playlistGoneDuringTheWalk();
    void serviceGoneDropsTheCompletion();
    void folderBecomesAPlaylist();
    void heldWalkAddsWhatItFound_data();
    void heldWalkAddsWhatItFound();
    void heldFolderAsPlaylist();

    void playlistFileSuffixes_data();
    void playlistFileSuffixes();
    void m3uLineKinds_data();
    void m3uLineKinds();
    void m3uImportCountsTheMissing();
    void m3uWithNothingThereMakesAnEmptyPlaylist();
    void musicLibraryImport();
    void musicLibraryOfBuiltInListsOnly();
    void musicLibraryListsAreSavedOnce();
    void malformedLibraryGivesWhatCameBefore();
    void unreadablePlaylistFile();
    void refusedPlaylistFiles_data();
    void refusedPlaylistFiles();
    void stuckPlaylistFile();
    void existenceChecksCutShort();
    void tracksAreRegularFilesOnly();
    void largeMusicLibraryImportsWhole();

    void oddAudioFilesAreAdded();
    void brokenAudioIsReportedOnceAndSkipped();
    void unwritableLibraryKeepsTracksAndRetries();

private:
    AudioService &service();
    // A playlist holding the given files, made directly; its id.
    QString playlistOf(const QStringList &files);
    // One second of tone under the name, copied from the ones made at the start.
    QString tone(const QString &relative);
    // Runs the event loop until the service has no background work left.
    bool settled();
    // Stops every walk and read at the path until the gate is let go; the walks' clock stands
    // still from now on.
    std::shared_ptr<Gate> holdAt(const QString &path);
    // With a walk or read held at the gate: the window stays free, nothing is given up short of
    // the stall limit, and the first round of the watch past it gives up.
    void givenUpAtTheLimit(HoldOrder &order, const Gate &gate);

    // Filled once and then only copied from, which spares each test the encoding of new tones.
    std::unique_ptr<ScratchDir> m_tones;
    std::unique_ptr<ScratchDir> m_dir;
    // Has to be in place before the service is made and to stay until the service is gone.
    std::unique_ptr<SaveWatch> m_watch;
    std::unique_ptr<AudioService> m_audio;
    Told m_told;
    // Moves only when a test sets it. It counts how often the GUI side has read it, which tells
    // the tests how many rounds of the watch have gone by.
    StillClock m_clock;
    // Kept here besides the test's own pointer, so that a test which fails early still gets its
    // gates opened by cleanup.
    QList<std::shared_ptr<Gate>> m_holds;
    // Named pipes made by a test. A reader blocked on one would stay blocked, so cleanup frees
    // them by path.
    QStringList m_fifos;
};

void TestAudioImport::initTestCase()
{
    m_tones = std::make_unique<ScratchDir>();
    for (const QString &name : {QStringLiteral("tono.mp3"), QStringLiteral("tono.ogg"),
                                QStringLiteral("tono.wav")})
        QVERIFY(writeTone(m_tones->filePath(name)));
}

// The service is not made here: tests can lay out files first, and some never need one. The
// notices and the clock start afresh, since both belong to the object that outlives the test.
void TestAudioImport::init()
{
    m_dir = std::make_unique<ScratchDir>();
    m_watch = std::make_unique<SaveWatch>(nullptr);
    SaveWatch::s_instance = m_watch.get();
    m_told = {};
    m_clock = StillClock();
}

void TestAudioImport::cleanup()
{
    // Whatever still waits on a hung path goes on, sees its job given up and ends.
    for (const auto &hold : std::as_const(m_holds))
        hold->let();
    // The hook holds its own shared pointer to the gate, so a worker still inside wait does not
    // lose it when this list is emptied.
    m_holds.clear();
    for (const QString &fifo : std::as_const(m_fifos))
        unstall(fifo);
    m_fifos.clear();
    // Hook and clock are set for the whole of DiskScan, not for one service. Left in place, they
    // would stop or freeze the walks of the next test.
    DiskScan::setTestHook({});
    DiskScan::setTestClock({});
    // Taken down in the reverse of the order they were built: first the service, then the watch it
    // reports to, last the folder its files live in.
    m_audio.reset();
    SaveWatch::s_instance = nullptr;
    m_watch.reset();
    m_dir.reset();
}

// Made on first use and returned as it is afterwards. After m_audio is reset in a test, another
// call would build a new service on the same folder.
AudioService &TestAudioImport::service()
{
    if (!m_audio) {
        m_audio = std::make_unique<AudioService>(m_dir->path(), nullptr, nullptr);
        connect(m_audio.get(), &AudioService::message, this, [this](const QString &text) {
            m_told.texts << text;
            // Asked inside the handler, while the notice is the current one. Read later, the mark
            // could already belong to a following message.
            m_told.failed << m_audio->messageFailed();
            m_told.rounds << m_clock.guiReads();
        });
    }
    return *m_audio;
}

QString TestAudioImport::playlistOf(const QStringList &files)
{
    return service().addPlaylist(QStringLiteral("Lista"), files);
}

// The suffix picks the source: "x.MP3" copies tono.mp3, and a suffix with no tone of its own gets
// the wav tone under the asked name. QFile::copy does not overwrite, so asking twice for one name
// in a test ends the run.
QString TestAudioImport::tone(const QString &relative)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString source =
        m_tones->filePath(QStringLiteral("tono.") + QFileInfo(path).suffix().toLower());
    if (!QFile::copy(QFileInfo::exists(source) ? source : m_tones->filePath("tono.wav"), path))
        qFatal("cannot copy a tone to %s", qPrintable(path));
    return path;
}

// Gives false when 15 s pass with work still going on, so callers wrap it in QVERIFY. It must be
// called after the import was started, or it returns true at once.
bool TestAudioImport::settled()
{
    return runUntil([this] { return !service().importing(); }, 15000);
}

// Call it before starting the import, so that the hook is there when the scan gets to the path.
// The path is compared as a whole string and has to match what the scan reports; other paths pass
// without a stop.
std::shared_ptr<Gate> TestAudioImport::holdAt(const QString &path)
{
    auto gate = std::make_shared<Gate>();
    m_holds << gate;
    DiskScan::setTestClock(m_clock.ticks());
    DiskScan::setTestHook([gate, path](const QString &seen) {
        if (seen == path)
            gate->wait();
    });
    return gate;
}

// Needs an import already started on a path given to holdAt, and no notice so far. The checks here
// return only from this helper when they fail, so callers ask currentTestFailed before going on.
void TestAudioImport::givenUpAtTheLimit(HoldOrder &order, const Gate &gate)
{
    QVERIFY(order.guiReachesWhileHeld([&] { return gate.reached(); }));
    // The clock has stood still since the walk's last sign of progress.
    const qint64 heldAt = m_clock.ms();
    // One millisecond short of the limit: with the clock held at 0 this is 4999, and the later
    // step sets 5001.
    m_clock.setMs(heldAt + kStallMs - 1);
    const int before = m_clock.guiReads();
    // Two further readings mean that a full round has seen the new time and ended before the next
    // began. A single reading could still be in the middle of the round that gives up.
    QVERIFY(runUntil([&] { return !m_told.texts.isEmpty() || m_clock.guiReads() >= before + 2; },
                     60000));
    QVERIFY2(m_told.texts.isEmpty(),
             qPrintable(QStringLiteral("before the limit: ") + m_told.texts.join(u" | ")));
    m_clock.setMs(heldAt + kStallMs + 1);
    const int past = m_clock.guiReads();
    QVERIFY(runUntil([&] { return !m_told.texts.isEmpty(); }, 60000));
    // Each notice carries the count of clock readings at the moment it came. If 12 readings had
    // been made when the time was moved past the limit, the notice must carry 13: the very next
    // round gives up, not a later one.
    QCOMPARE(m_told.rounds.first(), past + 1);
    // The gate is still shut here, which proves that the notice came from the limit and not from a
    // walk that got through.
    QVERIFY2(order.held() && !gate.passed(), "the walk went on before it was given up");
}

void TestAudioImport::folderAddsItsAudioInNaturalOrder()
{
    const QString folder = m_dir->filePath(QStringLiteral("cartella"));
    // Natural order compares the digits as numbers, so b2 comes before b10, where plain text order
    // would put b10 first. The text file and the hidden one beside them must not turn up.
    tone(QStringLiteral("cartella/b10.mp3"));
    tone(QStringLiteral("cartella/b2.mp3"));
    tone(QStringLiteral("cartella/sub/c.ogg"));
    QVERIFY(writeAll(folder + QStringLiteral("/notes.txt"), "appunti"));
    QVERIFY(writeAll(folder + QStringLiteral("/.nascosto.mp3"), "x"));
    AudioService &audio = service();
    // Made before the signals are connected, so the log below holds only what the import itself
    // sends.
    const QString id = audio.newPlaylist(QStringLiteral("Domenica"));

    QStringList log;
    connect(&audio, &AudioService::importingChanged, this,
            [&] { log << (audio.importing() ? QStringLiteral("importing") : QStringLiteral("idle")); });
    connect(&audio, &AudioService::playlistsChanged, this, [&] { log << QStringLiteral("playlists"); });
    connect(&audio, &AudioService::tracksChanged, this,
            [&](const QString &changed) { log << QStringLiteral("tracks ") + changed; });
    // A root with "." and ".." parts: the tracks keep clean paths all the same.
    audio.addFiles(id, QUrl::fromLocalFile(folder + QStringLiteral("/sub/..")));
    QVERIFY(audio.importing());
    QVERIFY(settled());

    QCOMPARE(titles(audio, id), QStringList({"b2", "b10", "c"}));
    QCOMPARE(m_told.texts, QStringList());
    // The order is part of the check: the service already says it is idle when the lists are
    // announced, so a listener reacting to the new tracks does not find an import still running.
    QCOMPARE(log, QStringList({"importing", "idle", "playlists", "tracks " + id}));
    // The file is written in the background.
    audio.waitForSaves();
    const QJsonArray stored = readJsonObject(m_dir->filePath(QStringLiteral("playlist.json")))
                                  .value(QStringLiteral("playlist"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("brani"))
                                  .toArray();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).toObject().value(QStringLiteral("file")).toString(),
             folder + QStringLiteral("/b2.mp3"));
    QCOMPARE(stored.at(2).toObject().value(QStringLiteral("file")).toString(),
             folder + QStringLiteral("/sub/c.ogg"));
    // Written with sorted keys, as every library document.
    const QByteArray text = readAll(m_dir->filePath(QStringLiteral("playlist.json")));
    QVERIFY(text.indexOf("\"durata\"") < text.indexOf("\"file\""));
    QVERIFY(text.indexOf("\"brani\"") < text.indexOf("\"nome\""));
}

void TestAudioImport::insertionIndex_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("0: before the first") << 0 << QStringList{"n1", "n2", "x", "y"};
    QTest::newRow("1: between") << 1 << QStringList{"x", "n1", "n2", "y"};
    QTest::newRow("the count: at the end") << 2 << QStringList{"x", "y", "n1", "n2"};
    // This row leaves the index out of the call altogether, so it checks the default argument
    // rather than a value passed in.
    QTest::newRow("-1: at the end") << -1 << QStringList{"x", "y", "n1", "n2"};
    QTest::newRow("99: at the end") << 99 << QStringList{"x", "y", "n1", "n2"};
}

void TestAudioImport::insertionIndex()
{
    QFETCH(int, at);
    QFETCH(QStringList, expected);

    const QString id = playlistOf({tone(QStringLiteral("x.wav")), tone(QStringLiteral("y.wav"))});
    // The new files lie in their own folder but are given one by one, so they must keep the order
    // of the list. The playlist holds x and y before the call, which makes 2 the index just past
    // the end.
    const QVariantList urls{QUrl::fromLocalFile(tone(QStringLiteral("nuovi/n1.mp3"))),
                            QUrl::fromLocalFile(tone(QStringLiteral("nuovi/n2.ogg")))};
    // As the UI calls them, through the meta-object.
    if (at == -1)
        QVERIFY(QMetaObject::invokeMethod(&service(), "addFiles", Q_ARG(QString, id),
                                          Q_ARG(QVariant, urls)));
    else
        QVERIFY(QMetaObject::invokeMethod(&service(), "addFiles", Q_ARG(QString, id),
                                          Q_ARG(QVariant, urls), Q_ARG(int, at)));
    QVERIFY(settled());
    QCOMPARE(titles(service(), id), expected);
}

void TestAudioImport::addingRefusals()
{
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("note.txt")), "testo"));
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("clip.mp4")), "video"));
    const QString id = playlistOf({tone(QStringLiteral("x.wav"))});
    AudioService &audio = service();
    QSignalSpy importing(&audio, &AudioService::importingChanged);
    QSignalSpy lists(&audio, &AudioService::playlistsChanged);
    // Lets the save caused by making the playlist land first. Otherwise it could change the file
    // after the copy taken for comparison.
    audio.waitForSaves();
    const QByteArray before = readAll(m_dir->filePath(QStringLiteral("playlist.json")));

    // An unknown playlist: nothing at all, not even a walk.
    audio.addFiles(QStringLiteral("nessuna"), QUrl::fromLocalFile(m_dir->path()));
    QCOMPARE(importing.count(), 0);
    // A walk started by mistake would show within this time. Checking the signal count only right
    // after the call would miss one that starts late.
    QVERIFY(roundsPassed(DiskScan::TickMs));
    QCOMPARE(importing.count(), 0);
    QCOMPARE(m_told.texts, QStringList());

    // Three reasons for refusal in one call: a suffix that is not media, a video, and an audio
    // name with no file behind it. Together they give a single notice, not one each.
    audio.addFiles(id, QStringList{m_dir->filePath(QStringLiteral("note.txt")),
                                   m_dir->filePath(QStringLiteral("clip.mp4")),
                                   m_dir->filePath(QStringLiteral("manca.mp3"))});
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Nessun file audio (mp3, m4a, wav, aiff, flac…)"});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QCOMPARE(titles(audio, id), QStringList{"x"});
    QCOMPARE(lists.count(), 0);
    audio.waitForSaves();
    // Compared byte for byte: a refused addition leaves the stored playlists just as they were.
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("playlist.json"))), before);
}

void TestAudioImport::playlistGoneDuringTheWalk()
{
    const QString folder = QFileInfo(tone(QStringLiteral("cartella/a.mp3"))).absolutePath();
    const QString id = playlistOf({});
    const auto hold = holdAt(folder);
    service().addFiles(id, QUrl::fromLocalFile(folder));
    // The playlist must be deleted only once the walk is inside the folder. Deleted earlier, the
    // test could pass without the case it is meant for.
    QVERIFY(runUntil([&] { return hold->reached(); }, 60000));
    service().deletePlaylist(id);
    hold->let();
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"La playlist non c'è più: brani non aggiunti"});
    QVERIFY(service().playlists().isEmpty());
}

void TestAudioImport::serviceGoneDropsTheCompletion()
{
    const QString track = tone(QStringLiteral("cartella/a.mp3"));
    const QString folder = QFileInfo(track).absolutePath();
    const auto hold = holdAt(folder);
    // Marks the walk's last file.
    const auto last = std::make_shared<Gate>();
    // Opened in advance, so it stops nobody. It serves only to show, through passed, that the walk
    // has got as far as the track.
    last->let();
    // Takes the place of the hook set by holdAt, since one hook has to look after both paths. The
    // still clock and the entry in m_holds from that call stay in use.
    DiskScan::setTestHook([hold, last, folder, track](const QString &seen) {
        if (seen == folder)
            hold->wait();
        else if (seen == track)
            last->wait();
    });
    service().addFiles(playlistOf({}), QUrl::fromLocalFile(folder));
    QVERIFY(runUntil([&] { return hold->reached(); }, 60000));
    // The service goes while its walk is held, so the completion can only arrive after its
    // receiver is gone. Opening the gate first would let the import finish in the ordinary way.
    m_audio.reset();
    hold->let();
    // The walk ends with nobody to hear it: past its last file, rounds of a watch would go by.
    QVERIFY(runUntil([&] { return last->passed(); }, 60000));
    QVERIFY(roundsPassed(DiskScan::TickMs));
    QCOMPARE(m_told.texts, QStringList());
}

void TestAudioImport::folderBecomesAPlaylist()
{
    const QString folder = m_dir->filePath(QStringLiteral("Musica"));
    tone(QStringLiteral("Musica/1 Inizio.mp3"));
    tone(QStringLiteral("Musica/2 Mezzo.ogg"));
    tone(QStringLiteral("Musica/dischi/3 Fine.wav"));
    // The folder is not bare: it has a subfolder with a text file, so the refusal rests on finding
    // no audio in the whole tree.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("Vuota/sotto"))));
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("Vuota/sotto/leggimi.txt")), "x"));
    AudioService &audio = service();
    QSignalSpy imported(&audio, &AudioService::playlistImported);

    audio.addFolderAsPlaylist(QUrl::fromLocalFile(folder));
    QVERIFY(audio.importing());
    QVERIFY(settled());
    QCOMPARE(audio.playlists().size(), 1);
    const QVariantMap made = audio.playlists().first().toMap();
    QCOMPARE(made.value(QStringLiteral("nome")).toString(), QStringLiteral("Musica"));
    QCOMPARE(titles(audio, made.value(QStringLiteral("id")).toString()),
             QStringList({"1 Inizio", "2 Mezzo", "3 Fine"}));
    QCOMPARE(m_told.texts, QStringList{"Playlist «Musica»: 3 brani"});
    QCOMPARE(m_told.failed, QList<bool>{false});
    QCOMPARE(imported.count(), 1);
    // The signal carries the id of the new playlist, the same one the list shows, so a listener
    // can open it directly.
    QCOMPARE(imported.first().first().toString(), made.value(QStringLiteral("id")).toString());

    // A folder without audio makes no playlist; an empty URL does nothing at all.
    m_told = {};
    audio.addFolderAsPlaylist(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("Vuota"))));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Nella cartella non ci sono brani audio"});
    audio.addFolderAsPlaylist(QUrl());
    QVERIFY(!audio.importing());
    QCOMPARE(audio.playlists().size(), 1);
    QCOMPARE(imported.count(), 1);
}

void TestAudioImport::heldWalkAddsWhatItFound_data()
{
    QTest::addColumn<bool>("filesFirst");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("told");

    // The folder "prima" is walked through before "ferma" hangs, so its two tracks are kept and
    // the notice counts them. It is still marked as failed, because the list is not complete.
    QTest::newRow("after two files")
        << true << QStringList{"a1", "a2"}
        << "Aggiunti 2 brani · la cartella non risponde: solo i brani trovati fin lì";
    QTest::newRow("before any file")
        << false << QStringList() << "La cartella non risponde: nessun brano aggiunto";
}

// Giving up is not the same as undoing. What the walk had found by then goes into the playlist,
// and the import counts as ended even though the worker is still blocked at the gate.
void TestAudioImport::heldWalkAddsWhatItFound()
{
    QFETCH(bool, filesFirst);
    QFETCH(QStringList, added);
    QFETCH(QString, told);

    const QString first = QFileInfo(tone(QStringLiteral("prima/a1.mp3"))).absolutePath();
    tone(QStringLiteral("prima/a2.mp3"));
    const QString hung = QFileInfo(tone(QStringLiteral("ferma/z.mp3"))).absolutePath();
    const QString id = playlistOf({});
    const auto hold = holdAt(hung);
    QVariantList urls;
    if (filesFirst)
        urls << QUrl::fromLocalFile(first);
    urls << QUrl::fromLocalFile(hung);

    HoldOrder order([hold] { hold->let(); });
    service().addFiles(id, urls);
    givenUpAtTheLimit(order, *hold);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_told.texts, QStringList{told});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QVERIFY(!service().importing());
    QCOMPARE(titles(service(), id), added);
}

// Here the folder hangs before any track is found, and so no playlist is made, where adding to an
// existing one would simply leave it unchanged.
void TestAudioImport::heldFolderAsPlaylist()
{
    const QString folder = QFileInfo(tone(QStringLiteral("Ferma/a.mp3"))).absolutePath();
    const auto hold = holdAt(folder);
    HoldOrder order([hold] { hold->let(); });
    service().addFolderAsPlaylist(QUrl::fromLocalFile(folder));
    givenUpAtTheLimit(order, *hold);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_told.texts, QStringList{"La cartella non risponde: nessun brano trovato"});
    QVERIFY(service().playlists().isEmpty());
}

void TestAudioImport::playlistFileSuffixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("upper-case M3U8") << "lista.M3U8" << true;
    QTest::newRow("m3u") << "lista.m3u" << true;
    QTest::newRow("xml") << "Libreria.xml" << true;
    QTest::newRow("txt") << "lista.txt" << false;
    QTest::newRow("no suffix") << "lista" << false;
}

// The suffix alone decides, whatever its case. The content is the same for each row, so the xml
// row checks only that reading begins, not that it gives a playlist.
void TestAudioImport::playlistFileSuffixes()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    QVERIFY(writeAll(m_dir->filePath(name), "#EXTM3U\n"));
    QSignalSpy importing(&service(), &AudioService::importingChanged);
    service().importPlaylistFile(QUrl::fromLocalFile(m_dir->filePath(name)));
    // Asked before the event loop turns: an accepted file sets the flag within the call itself,
    // and a refused one never does.
    QCOMPARE(service().importing(), accepted);
    QVERIFY(settled());
    if (accepted) {
        // Once when the import begins and once when it ends.
        QCOMPARE(importing.count(), 2);
        QVERIFY(!m_told.texts.first().startsWith(u"Formato"));
    } else {
        QCOMPARE(importing.count(), 0);
        QCOMPARE(m_told.texts, QStringList{"Formato non riconosciuto: usa .m3u, .m3u8 o la "
                                           "playlist XML dell'app Musica"});
        QVERIFY(service().playlists().isEmpty());
    }
}

// An empty path means that the line gives no track. The others show how a line becomes a path:
// blanks around it are cut, a relative one is joined to the folder of the list, and a file URL is
// decoded, with localhost as host in either case.
void TestAudioImport::m3uLineKinds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("path");

    const QString dir = QStringLiteral("/musica/liste");
    QTest::newRow("extended info") << "#EXTINF:123,Titolo" << QString();
    QTest::newRow("header") << "#EXTM3U" << QString();
    QTest::newRow("blanks") << "   \t " << QString();
    QTest::newRow("relative") << "sub/c.ogg" << dir + "/sub/c.ogg";
    QTest::newRow("relative, padded") << "  canto.mp3  " << dir + "/canto.mp3";
    QTest::newRow("absolute") << "/altrove/b.mp3" << "/altrove/b.mp3";
    QTest::newRow("file URL") << "file:///altrove/b2.mp3" << "/altrove/b2.mp3";
    QTest::newRow("file URL on localhost")
        << "file://localhost/altrove/b10.mp3" << "/altrove/b10.mp3";
    QTest::newRow("file URL on LOCALHOST")
        << "file://LOCALHOST/altrove/b%2010.mp3" << "/altrove/b 10.mp3";
    // Taken as a path that will not be found.
    QTest::newRow("web address") << "http://radio.example/stream"
                                 << dir + "/http://radio.example/stream";
}

void TestAudioImport::m3uLineKinds()
{
    QFETCH(QString, line);
    QFETCH(QString, path);

    // Lines end in CR and LF, as lists written on Windows do, so a carriage return left on the end
    // of a path would show here.
    const QByteArray bytes = "#EXTM3U\r\n" + line.toUtf8() + "\r\n\r\n";
    const PlaylistJob::Parsed parsed =
        PlaylistJob::readM3u(bytes, true, QStringLiteral("/musica/liste/Sera.m3u8"));
    QCOMPARE(parsed.lists.size(), 1);
    QCOMPARE(parsed.lists.first().name, QStringLiteral("Sera"));
    // None of these files exists, and still nothing counts as missing: the parser works on the
    // bytes alone, and looking on the disk comes later in the import.
    QCOMPARE(parsed.missing, 0);
    QCOMPARE(parsed.lists.first().paths, path.isEmpty() ? QStringList() : QStringList{path});
}

void TestAudioImport::m3uImportCountsTheMissing()
{
    tone(QStringLiteral("b10.mp3"));
    tone(QStringLiteral("b2.mp3"));
    tone(QStringLiteral("sub/c.ogg"));
    // Two dots in the name: only the last suffix is dropped, so the playlist is called "Sera.live"
    // and not "Sera".
    const QString file = m_dir->filePath(QStringLiteral("Sera.live.m3u8"));
    QVERIFY(writeAll(file, playlistFixture(QStringLiteral("lista.m3u8"), m_dir->path()).toUtf8()));
    QSignalSpy imported(&service(), &AudioService::playlistImported);

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts,
             QStringList{"Importate 1 playlist, 3 brani · 2 non trovati o in streaming"});
    // A playlist was made, yet the notice is marked as failed, because lines were left out and the
    // operator should see it.
    QCOMPARE(m_told.failed, QList<bool>{true});
    QCOMPARE(service().playlists().size(), 1);
    const QString id = lastId(service());
    QCOMPARE(service().playlists().first().toMap().value("nome").toString(), QStringLiteral("Sera.live"));
    // The tracks are not sorted as a folder walk would sort them, where c would come last.
    QCOMPARE(titles(service(), id), QStringList({"c", "b2", "b10"}));
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.first().first().toString(), id);
}

void TestAudioImport::m3uWithNothingThereMakesAnEmptyPlaylist()
{
    const QString file = m_dir->filePath(QStringLiteral("vuota.m3u"));
    QVERIFY(writeAll(file, "uno.mp3\n/nessun/posto/due.mp3\nfile:///nessun/posto/tre.ogg\n"));
    // Given as a plain path instead of a URL; both forms are accepted.
    service().importPlaylistFile(file);
    QVERIFY(settled());
    QCOMPARE(m_told.texts,
             QStringList{"Importate 1 playlist, 0 brani · 3 non trovati o in streaming"});
    // A list file with nothing to be found still makes its playlist, with no tracks. A music
    // library in the same state makes none, as the test of the built-in lists shows.
    QCOMPARE(service().playlists().size(), 1);
    QCOMPARE(service().playlists().first().toMap().value("brani").toInt(), 0);
    QCOMPARE(service().playlists().first().toMap().value("nome").toString(), QStringLiteral("vuota"));
}

void TestAudioImport::musicLibraryImport()
{
    tone(QStringLiteral("Brani/uno.mp3"));
    tone(QStringLiteral("Brani/due brani.wav"));
    const QString file = m_dir->filePath(QStringLiteral("Libreria.xml"));
    QVERIFY(writeAll(file, playlistFixture(QStringLiteral("libreria.xml"), m_dir->path()).toUtf8()));
    QSignalSpy imported(&service(), &AudioService::playlistImported);

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    // The missing track is counted in the notice but leaves no gap: the playlist holds only the
    // two that are on the disk.
    QCOMPARE(m_told.texts,
             QStringList{"Importate 1 playlist, 2 brani · 1 non trovati o in streaming"});
    QCOMPARE(service().playlists().size(), 1);
    const QVariantMap made = service().playlists().first().toMap();
    QCOMPARE(made.value("nome").toString(), QStringLiteral("Domenica"));
    const QVariantList tracks = service().tracks(made.value("id").toString());
    QCOMPARE(tracks.size(), 2);
    QCOMPARE(tracks.at(0).toMap().value("file").toString(), m_dir->filePath("Brani/uno.mp3"));
    // Written by the library as "file://localhost/…" with its blank escaped.
    QCOMPARE(tracks.at(1).toMap().value("file").toString(),
             m_dir->filePath("Brani/due brani.wav"));
    QCOMPARE(imported.count(), 1);
}

void TestAudioImport::musicLibraryOfBuiltInListsOnly()
{
    const QString file = m_dir->filePath(QStringLiteral("Libreria.xml"));
    QVERIFY(writeAll(file, playlistFixture(QStringLiteral("predefinite.xml"), m_dir->path())
                               .toUtf8()));
    QSignalSpy imported(&service(), &AudioService::playlistImported);
    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Nessun brano trovato sul disco (i brani in streaming non "
                                       "si possono importare)"});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QVERIFY(service().playlists().isEmpty());
    QCOMPARE(imported.count(), 0);
}

void TestAudioImport::musicLibraryListsAreSavedOnce()
{
    const QString track = tone(QStringLiteral("uno.mp3"));
    const QString location = QUrl::fromLocalFile(track).toString();
    const QString list = QStringLiteral("<dict><key>Name</key><string>Sera</string>"
                                        "<key>Playlist Items</key><array><dict><key>Track ID"
                                        "</key><integer>5</integer></dict></array></dict>");
    // The list goes in twice, through the doubled second marker. Both values are given in one call
    // to arg, which replaces them in a single pass, so a percent sign in the location is not taken
    // for a marker.
    const QString xml = QStringLiteral("<plist><dict><key>Tracks</key><dict><key>5</key><dict>"
                                       "<key>Location</key><string>%1</string></dict></dict>"
                                       "<key>Playlists</key><array>%2%2</array></dict></plist>")
                            .arg(location, list);
    const QString file = m_dir->filePath(QStringLiteral("Libreria.xml"));
    QVERIFY(writeAll(file, xml.toUtf8()));
    QSignalSpy lists(&service(), &AudioService::playlistsChanged);
    QSignalSpy imported(&service(), &AudioService::playlistImported);

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Importate 2 playlist, 2 brani"});
    QCOMPARE(m_told.failed, QList<bool>{false});
    // Two lists of one name stay two playlists, written and announced once.
    QCOMPARE(service().playlists().size(), 2);
    QCOMPARE(lists.count(), 1);
    QCOMPARE(imported.first().first().toString(),
             service().playlists().first().toMap().value("id").toString());
    service().waitForSaves();
    // A second service on the same folder reads what was stored, which shows that both playlists
    // reached the file and not only memory.
    AudioService again(m_dir->path(), nullptr, nullptr);
    QCOMPARE(again.playlists().size(), 2);
}

void TestAudioImport::malformedLibraryGivesWhatCameBefore()
{
    const QByteArray whole =
        playlistFixture(QStringLiteral("libreria.xml"), QStringLiteral("/m")).toUtf8();
    const PlaylistJob::Parsed full = PlaylistJob::readMusicLibrary(whole);
    // The whole file is read first, as the measure for the cuts below: one list, two paths, one
    // track without a file.
    QCOMPARE(full.lists.size(), 1);
    QCOMPARE(full.lists.first().paths,
             QStringList({QStringLiteral("/m/Brani/uno.mp3"), QStringLiteral("/m/Brani/due brani.wav")}));
    QCOMPARE(full.missing, 1);

    // Cut after the first item of "Domenica": that list with its first track.
    const qsizetype cut = whole.indexOf("</dict>", whole.indexOf("<string>Domenica"));
    QVERIFY(cut > 0);
    const PlaylistJob::Parsed partial =
        PlaylistJob::readMusicLibrary(whole.left(cut + 7) + "<broken");
    QCOMPARE(partial.lists.size(), 1);
    QCOMPARE(partial.lists.first().paths, QStringList{QStringLiteral("/m/Brani/uno.mp3")});

    // Cut anywhere, nested without end, or no library at all: no crash, nothing invented.
    for (qsizetype at = 0; at < whole.size(); at += 37)
        QVERIFY(PlaylistJob::readMusicLibrary(whole.left(at)).lists.size() <= 1);
    // A hundred thousand open arrays and no end. A reader that called itself once per level could
    // run out of stack here.
    QByteArray deep = "<plist>";
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    QVERIFY(PlaylistJob::readMusicLibrary(deep).lists.isEmpty());
    QVERIFY(PlaylistJob::readMusicLibrary("<html><body>no</body></html>").lists.isEmpty());
}

void TestAudioImport::unreadablePlaylistFile()
{
    const QString file = m_dir->filePath(QStringLiteral("lista.m3u"));
    QVERIFY(writeAll(file, "/musica/uno.mp3\n"));
    // Taking all permissions away does not stop a privileged user such as root. The test then has
    // nothing to show and is skipped instead of failing.
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    if (QFile(file).open(QIODevice::ReadOnly))
        QSKIP("the file stays readable to this user");
    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Non riesco a leggere lista.m3u"});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QVERIFY(service().playlists().isEmpty());
}

// The names all have accepted suffixes, so the refusal cannot come from the name. What differs is
// the thing behind it, and the notice says whether it is no file at all or one that is too large.
void TestAudioImport::refusedPlaylistFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("folder") << "folder" << "lista.m3u" << "«lista.m3u» non è un file";
    QTest::newRow("pipe") << "pipe" << "lista.m3u8" << "«lista.m3u8» non è un file";
    QTest::newRow("/dev/zero") << "zero" << "lista.m3u8" << "«lista.m3u8» non è un file";
    QTest::newRow("600 MB library") << "sparse" << "Libreria.xml"
                                    << "Non riesco a leggere Libreria.xml: troppo grande";
}

// Refused for what the file is or for its size, at once and without reading it.
void TestAudioImport::refusedPlaylistFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString file = m_dir->filePath(name);
    // The pipe has no writer, and a plain blocking open for reading would wait on it for good. It
    // is therefore noted for cleanup before the import begins.
    QVERIFY(makeHostileFile(kind, file));
    if (kind == QLatin1String("pipe"))
        m_fifos << file;

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{text});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QVERIFY(service().playlists().isEmpty());
}

// Reading a playlist file stands under the same limit and the same hook as a folder walk, so the
// common helper serves for both.
void TestAudioImport::stuckPlaylistFile()
{
    const QString file = m_dir->filePath(QStringLiteral("ferma.m3u"));
    QVERIFY(writeAll(file, "/musica/uno.mp3\n"));
    const auto hold = holdAt(file);
    HoldOrder order([hold] { hold->let(); });
    service().importPlaylistFile(QUrl::fromLocalFile(file));
    givenUpAtTheLimit(order, *hold);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_told.texts, QStringList{"Non riesco a leggere ferma.m3u: il disco non risponde"});
    QVERIFY(!service().importing());
}

void TestAudioImport::existenceChecksCutShort()
{
    const QString one = tone(QStringLiteral("uno.mp3"));
    const QString two = tone(QStringLiteral("due.mp3"));
    const QString three = tone(QStringLiteral("tre.mp3"));
    const QString file = m_dir->filePath(QStringLiteral("lenta.m3u8"));
    QVERIFY(writeAll(file, (one + "\n/nessun/posto.mp3\n" + two + "\n" + three + "\n").toUtf8()));
    // The checks go down the list in order: uno is found, the next line is missing, and due hangs.
    // When the limit passes, due and tre are both unchecked.
    const auto hold = holdAt(two);

    HoldOrder order([hold] { hold->let(); });
    service().importPlaylistFile(QUrl::fromLocalFile(file));
    givenUpAtTheLimit(order, *hold);
    if (QTest::currentTestFailed())
        return;
    // The 3 tracks are the one found and the two unchecked. A path that could not be checked is
    // kept, since a slow disk does not prove that the file is gone; only the one known to be
    // missing is left out.
    QCOMPARE(m_told.texts, QStringList{"Importate 1 playlist, 3 brani · 1 non trovati o in "
                                       "streaming · 2 non controllati: il disco non risponde"});
    QCOMPARE(m_told.failed, QList<bool>{true});
    QCOMPARE(titles(service(), lastId(service())), QStringList({"uno", "due", "tre"}));
}

// Only a regular file with something in it becomes a track: the other lines count as missing.
void TestAudioImport::tracksAreRegularFilesOnly()
{
    const QString good = tone(QStringLiteral("uno.mp3"));
    const QString folder = m_dir->filePath(QStringLiteral("cartella.mp3"));
    // Folder, pipe and empty file all have an audio suffix, so a check of the name alone would let
    // them in.
    const QString pipe = m_dir->filePath(QStringLiteral("tubo.mp3"));
    const QString empty = m_dir->filePath(QStringLiteral("vuoto.mp3"));
    QVERIFY(makeHostileFile(QStringLiteral("folder"), folder));
    QVERIFY(makeHostileFile(QStringLiteral("pipe"), pipe));
    m_fifos << pipe;
    QVERIFY(writeAll(empty, QByteArray()));
    const QString file = m_dir->filePath(QStringLiteral("ostile.m3u8"));
    // Eight lines, of which only the first is a regular file with content, which gives the 7 in
    // the notice. The system paths are absolute and exist, so a mere test of existence would
    // accept them.
    QVERIFY(writeAll(file, QStringList{good, folder, pipe, empty, "/dev/zero", "/proc/self/mem",
                                       "/dev/null", "/proc/self"}
                               .join('\n')
                               .toUtf8()));

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    QVERIFY(settled());
    QCOMPARE(m_told.texts, QStringList{"Importate 1 playlist, 1 brani · 7 non trovati o in "
                                       "streaming"});
    QCOMPARE(titles(service(), lastId(service())), QStringList{"uno"});
}

// A library of 100,000 tracks takes the reader longer than the stall limit on a busy machine;
// its heartbeat goes on meanwhile, so it is imported whole rather than given up.
void TestAudioImport::largeMusicLibraryImportsWhole()
{
    constexpr int tracks = 100000;
    const QString location = QUrl::fromLocalFile(tone(QStringLiteral("uno.mp3"))).toString();
    QByteArray xml = musicLibraryXml(tracks, location.toUtf8());
    const QString file = m_dir->filePath(QStringLiteral("Libreria.xml"));
    QVERIFY(writeAll(file, xml));
    // Makes sure that the library stays under the size limit. Otherwise the import would be
    // refused for its size and the test would say nothing about time.
    QVERIFY(xml.size() < PlaylistJob::MaxFileBytes);
    xml.clear();

    service().importPlaylistFile(QUrl::fromLocalFile(file));
    // Waits with its own bound of 300 s, as the 15 s of settled could be too short for this many
    // tracks.
    QVERIFY(runUntil([this] { return !service().importing(); }, 300000));
    QCOMPARE(m_told.texts, QStringList{QStringLiteral("Importate 1 playlist, %1 brani").arg(tracks)});
    QCOMPARE(service().tracks(lastId(service())).size(), tracks);
}

void TestAudioImport::oddAudioFilesAreAdded()
{
    QByteArray noise(4096, Qt::Uninitialized);
    // The seed is fixed, so the noise is the same in each run and a failure can be repeated.
    QRandomGenerator generator(7);
    for (char &c : noise)
        c = char(generator.bounded(256));
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("strani/rotto.mp3")), noise));
    // Three gigabytes that take no room and are never read.
    QFile sparse(m_dir->filePath(QStringLiteral("strani/lungo.wav")));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    // 3 shifted by 30 bits is 3221225472 bytes, more than a signed 32-bit size can hold. Growing
    // the file without writing leaves a hole on file systems that support it.
    QVERIFY(sparse.resize(qint64(3) << 30));
    sparse.close();

    const QString id = playlistOf({});
    service().addFiles(id, QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("strani"))));
    QVERIFY(settled());
    QCOMPARE(titles(service(), id), QStringList({"lungo", "rotto"}));
    // Neither file gives a length, so both stand at 0. An unknown length does not keep a track
    // out, and no notice is sent.
    for (const QVariant &track : service().tracks(id))
        QCOMPARE(track.toMap().value("durata").toLongLong(), 0);
    QCOMPARE(m_told.texts, QStringList());
}

void TestAudioImport::brokenAudioIsReportedOnceAndSkipped()
{
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (char &c : noise)
        c = char(generator.bounded(256));
    const QString broken = m_dir->filePath(QStringLiteral("rotto.mp3"));
    QVERIFY(writeAll(broken, noise));
    // The broken track comes first and a good one follows, so reaching the second title shows that
    // playback went on by itself.
    const QString id = playlistOf({broken, tone(QStringLiteral("dopo.wav"))});

    // The program's own player: it moves on to the next track, and whatever the broken one still
    // had queued to say lands before the check.
    service().play(id, QString());
    QTRY_COMPARE(service().title(), QStringLiteral("dopo"));
    QVERIFY(postedEventsDelivered());
    // The whole list is compared, so a second report about the same track would fail the test too.
    QCOMPARE(m_told.texts, QStringList{"Brano non leggibile: rotto"});
}

void TestAudioImport::unwritableLibraryKeepsTracksAndRetries()
{
    AudioService &audio = service();
    const QString id = playlistOf({});
    const QString path = m_dir->filePath(QStringLiteral("playlist.json"));
    // The first save has to land before the file is taken away. One still under way could put the
    // file back, and the folder could then not be made in its place.
    audio.waitForSaves();
    QVERIFY(QFile::remove(path));
    // A folder that is not empty now has the name of the file, so the writer can neither open it
    // for writing nor rename a new file over it.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/dentro")));

    audio.addFiles(id, QUrl::fromLocalFile(tone(QStringLiteral("brani/a.mp3"))));
    QVERIFY(settled());
    // The failed write does not undo the addition: the track stays in memory, ready for a later
    // save.
    QCOMPARE(titles(audio, id), QStringList{"a"});
    // The writer reports the failure once it has tried.
    QTRY_VERIFY(m_watch->failing());
    QCOMPARE(m_watch->failedPaths(), QStringList{path});

    // Still in the way at a retry, once its write has landed: the banner stays.
    m_watch->retry();
    audio.waitForSaves();
    QVERIFY(m_watch->failing());
    QVERIFY(QDir(path).removeRecursively());
    // No further retry is asked for here: once the way is free, the watch has to try again by
    // itself and clear the failure.
    QTRY_VERIFY(!m_watch->failing());
    const QJsonArray stored =
        readJsonObject(path).value(QStringLiteral("playlist")).toArray();
    // What finally lands is the present state, with the track added while writing was impossible.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toObject().value("brani").toArray().size(), 1);
}

QTEST_MAIN(TestAudioImport)
#include "tst_audioimport.moc"
