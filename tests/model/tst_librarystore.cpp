/*
 * Exercises how a Library keeps songs, events and templates as JSON files in one folder: opening
 * and tidying it, making ids from titles, sorting, saving, reading back and moving to the trash.
 * One test object holds the Library, and init() gives each run a new one with a new root path and
 * a fixed clock, against which file ages and the stamps in file names are measured. Tests commonly
 * start from unseededFolder(), a minimal library that is left as it is, or from openFixture(), a
 * copy of a prepared one. Results are read both from the Library and from disk, because a deferred
 * save is known to the Library before its file exists.
 */
#include "common/testsupport.h"
#include "model/documents.h"
#include "model/library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

using namespace TestSupport;

namespace {

// Copies a fixture folder (hidden files included) into a scratch folder.
bool copyTree(const QString &from, const QString &to)
{
    // Without QDir::Hidden the iterator would pass over dot files such as template/.sistema. Only
    // files are visited, so empty folders are not copied, and a source folder that doesn't exist
    // copies nothing and still returns true.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The remainder starts with the slash: from "/f/piccola" the file
        // "/f/piccola/canzoni/a.json" leaves "/canzoni/a.json". For that reason the source path
        // must not end in a slash.
        const QString target = to + source.mid(from.size());
        // mkpath() succeeds when the folder is already there, but QFile::copy() never overwrites,
        // so the target has to be a fresh folder.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// Reads through pointers into the library, so it is called on a listing just obtained, before
// another save or removal.
QStringList titles(const QList<const SongData *> &songs)
{
    QStringList list;
    for (const SongData *song : songs)
        list << song->titolo;
    return list;
}

// A system-template list that names every system template, so none is written.
const QByteArray allSystemTemplates("palco\nmessaggio\ntimer\nregia");

} // namespace

// Qt Test runs all functions on one object of this class, so its members outlive a single test;
// init() is what keeps the tests apart.
class TestLibraryStore : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run. Library folders get numbered names inside it, while the pictures to
    // import are written next to them, outside the library.
    ScratchDir scratch;
    Library library;
    // Only a path after init(): the folder doesn't exist until a test writes into it or opens it.
    QString root;
    // Never reset. A data row is a run of its own and calls init() too, so the folders are lib-1,
    // lib-2 and so on without repeats.
    int run = 0;

    // A library folder that holds one event, so opening it never seeds.
    QString unseededFolder()
    {
        // Writes the files but does not open the library, so a test can add more files first.
        const QString folder = root;
        // This event shows up in listings as "base", and tests that compare the event ids have to
        // allow for it.
        writeAll(folder + QStringLiteral("/eventi/base.json"),
                 R"({"formato": "quorvella.evento/1", "nome": "Base"})");
        // The event alone would not be enough: a library already in use still gets the system
        // templates that this list doesn't name.
        writeAll(folder + QStringLiteral("/template/.sistema"), allSystemTemplates);
        return folder;
    }

    bool openFixture()
    {
        // Works on a copy because opening changes the folder, for instance by renaming a song it
        // can't read. If copying fails, the library is not opened at all.
        return copyTree(fixture(QStringLiteral("library/piccola")), root) && library.open(root);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row.
    void init()
    {
        QVERIFY(scratch.isValid());
        root = scratch.path() + QStringLiteral("/lib-") + QString::number(++run);
        // A new Library drops the songs and pending writes of the previous test. The clock is set
        // afterwards, on the new object.
        library = Library();
        library.setClock([] { return fixedNow; });
    }

    void openCreatesTheLayout()
    {
        // The path has a detour and a slash at the end, and its folder doesn't exist yet. open()
        // has to create it together with its parent, and root() has to return the clean form,
        // ending in "/nuova".
        QVERIFY(library.open(root + QStringLiteral("/sub/../nuova/")));

        QCOMPARE(library.root(), QDir(root).absolutePath() + QStringLiteral("/nuova"));
        for (const char *folder :
             {"canzoni", "eventi", "template", "template/media", "sfondi", "media"})
            QVERIFY2(QFileInfo(library.root() + QLatin1Char('/') + QLatin1String(folder)).isDir(),
                     folder);
        QCOMPARE(library.backgroundsDir(), library.root() + QStringLiteral("/sfondi"));
        QCOMPARE(library.mediaDir(), library.root() + QStringLiteral("/media"));
        // eventFile() only builds a path; there is no event "x".
        QCOMPARE(library.eventFile(QStringLiteral("x")),
                 library.root() + QStringLiteral("/eventi/x.json"));
        // The demo loops are copied only into an empty backgrounds folder.
        QVERIFY(QDir(library.backgroundsDir()).isEmpty());
    }

    // A plain file named "eventi" stands where a folder is needed. open() must report that and
    // stop, even though another part of the library could be read.
    void openFailsWhereAFolderCannotBeMade()
    {
        QVERIFY(writeAll(root + QStringLiteral("/canzoni/grazia.json"),
                         R"({"formato": "quorvella.canzone/1", "titolo": "Grazia"})"));
        QVERIFY(writeAll(root + QStringLiteral("/eventi"), "not a folder"));

        QVERIFY(!library.open(root));

        // root() already names the new folder after a failed open(), so it can't be used to tell
        // whether opening worked. The song on disk is not loaded and the backgrounds folder is not
        // made.
        QCOMPARE(library.root(), QDir(root).absolutePath());
        QVERIFY(library.songs().isEmpty());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/sfondi")));
    }

    // A file is removed when three things hold together: its name is a ".json" name followed by a
    // dot and six letters or digits, it lies in the root, canzoni, eventi or template folder
    // itself, and it is old enough. The rows marked as kept break one of these conditions each.
    void openRemovesStaleSaveFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("kept");

        // QSaveFile writes to a temporary name of this form, the target name plus a random ending,
        // and renames it on success. A save that was cut off can leave such a file behind.
        QTest::newRow("stale song save") << "canzoni/song-5.json.vIMXiG" << 600 << false;
        QTest::newRow("stale, with digits") << "canzoni/x.json.AbC123" << 600 << false;
        QTest::newRow("stale event save") << "eventi/culto.json.AbC123" << 600 << false;
        QTest::newRow("stale template save") << "template/vesk.json.AbC123" << 600 << false;
        QTest::newRow("stale library document save") << "sfondi.json.AbC123" << 600 << false;
        // At 60 seconds another program may still be writing the file. The rows show 60 kept and
        // 600 removed; they don't fix the exact limit in between.
        QTest::newRow("save in progress") << "canzoni/x.json.AbC123" << 60 << true;
        // A negative age puts the date one hour after the clock, and such a file counts as not
        // stale.
        QTest::newRow("dated later than the clock") << "canzoni/x.json.AbC123" << -3600 << true;
        QTest::newRow("five characters") << "canzoni/x.json.AbC12" << 600 << true;
        // The ending given to unreadable documents is longer than six characters. These files hold
        // the user's data and must survive the tidying.
        QTest::newRow("moved aside") << "canzoni/x.json.illeggibile-20240101-101010" << 600 << true;
        QTest::newRow("not a document") << "canzoni/x.txt.AbC123" << 600 << true;
        // In the media, backgrounds and template picture folders the names are the user's own, so
        // nothing is removed there even if the name fits.
        QTest::newRow("media folder") << "media/x.json.AbC123" << 600 << true;
        QTest::newRow("backgrounds folder") << "sfondi/x.json.AbC123" << 600 << true;
        QTest::newRow("template pictures") << "template/media/x.json.AbC123" << 600 << true;
    }

    void openRemovesStaleSaveFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, ageSeconds);
        QFETCH(bool, kept);

        const QString folder = unseededFolder();
        const QString file = folder + QLatin1Char('/') + path;
        // The closing brace is missing, as in a save that was cut off. The content has no effect
        // on the outcome: removed and kept rows use the same bytes.
        QVERIFY(writeAll(file, "{\"formato\": \"quorvella.canzone/1\""));
        // The age is set relative to the library's fixed clock, not the computer's. For -3600 the
        // file is dated 3600 seconds after fixedNow.
        QVERIFY(setModified(file, fixedNow.addSecs(-ageSeconds)));

        QVERIFY(library.open(folder));

        QCOMPARE(QFileInfo::exists(file), kept);
    }

    // The link has a name that fits the pattern, and its target is a day old. Judged by its name
    // and the age seen through it, it would be removed, so links need an exception of their own.
    void staleSaveLinksAreLeftAlone()
    {
        const QString folder = unseededFolder();
        const QString target = folder + QStringLiteral("/media/vero.json");
        const QString link = folder + QStringLiteral("/canzoni/l.json.AbC123");
        QVERIFY(writeAll(target, "{}"));
        QVERIFY(setModified(target, fixedNow.addDays(-1)));
        // The library has not been opened yet, so the canzoni folder has to be made before a link
        // can be put in it.
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QVERIFY(QFile::link(target, link));

        QVERIFY(library.open(folder));

        // The link itself is checked as well as the target, since removing just the link would
        // leave the target in place.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(target));
    }

    // The id of a document is the base name of its file: grace.json is found as "grace", and
    // nothing answers to "un-altro-id". Events and templates follow the same rule.
    void listsFilesByBaseName()
    {
        QVERIFY(openFixture());

        const SongData *grace = library.song(QStringLiteral("grace"));
        QVERIFY(grace);
        QCOMPARE(grace->id, QStringLiteral("grace"));
        QCOMPARE(grace->titolo, QStringLiteral("Grace"));
        QVERIFY(!library.song(QStringLiteral("un-altro-id")));
        // Exactly the templates of the fixture, so opening it added no system templates.
        QCOMPARE(library.templateIds(),
                 QStringList({QStringLiteral("palco"), QStringLiteral("vesk")}));
        QCOMPARE(library.eventIds(), QStringList{QStringLiteral("culto")});

        const EventData event = library.loadEvent(QStringLiteral("culto"));
        QCOMPARE(event.id, QStringLiteral("culto"));
        QCOMPARE(event.nome, QStringLiteral("Culto della domenica"));
        QCOMPARE(library.templ(QStringLiteral("vesk")).value(QStringLiteral("id")).toString(),
                 QStringLiteral("vesk"));

        QCOMPARE(library.backgroundMeta()
                     .value(QStringLiteral("Plexus"))
                     .toMap()
                     .value(QStringLiteral("tono"))
                     .toString(),
                 QStringLiteral("scuro"));
        // The "__ordine__" entry is handed on with the rest of the map and not filtered out.
        QVERIFY(library.backgroundMeta().contains(QStringLiteral("__ordine__")));
    }

    // Two files that can't be used normally are treated differently. The broken one is renamed and
    // not listed; the newer one is loaded for reading, but saving it is refused.
    void skipsUnreadableAndKeepsNewerReadOnly()
    {
        QVERIFY(openFixture());

        QVERIFY(!library.song(QStringLiteral("rotta")));
        // The broken file is moved aside, not deleted: it gets ".illeggibile-" and the clock's
        // time stamp added to its full name, so its content can still be recovered.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/canzoni/rotta.json")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/canzoni/rotta.json.illeggibile-")
                                  + fixedStamp));

        const SongData *future = library.song(QStringLiteral("futura"));
        QVERIFY(future);
        // song() gives a pointer to const, so the change is made on a copy, which keeps the id and
        // would therefore replace the same file.
        SongData changed = *future;
        changed.titolo = QStringLiteral("Mia");
        // An empty id is how saveSong() reports a refusal. The title in memory has to stay as it
        // was too, or the library would show a change that is not on disk.
        QCOMPARE(library.saveSong(changed, false), QString());
        QCOMPARE(library.song(QStringLiteral("futura"))->titolo, QStringLiteral("Futura"));
    }

    void eventOnlyLibraryIsNotSeeded()
    {
        // A library with an event but no songs and no templates is opened as it is.
        QVERIFY(library.open(unseededFolder()));
        QVERIFY(library.songs().isEmpty());
        QVERIFY(library.templateIds().isEmpty());
        QCOMPARE(library.eventIds(), QStringList{QStringLiteral("base")});
        // An event that is not found comes back with an empty id, which is the sign to check for;
        // there is no separate error value. An empty id as the argument is treated in the same
        // way.
        QVERIFY(library.loadEvent(QStringLiteral("nessuno")).id.isEmpty());
        QVERIFY(library.loadEvent(QString()).id.isEmpty());
    }

    // The titles are saved in an order that is not alphabetical, so a listing in order of
    // insertion would fail.
    void songsAreSortedByTitle()
    {
        QVERIFY(library.open(unseededFolder()));
        for (const char *title : {"Canto", "Alba", "Bosco"}) {
            SongData song;
            song.titolo = QString::fromUtf8(title);
            // The song has no id, so saveSong() makes one and returns it; an empty result would
            // mean that nothing was saved.
            QVERIFY(!library.saveSong(song, false).isEmpty());
        }
        QCOMPARE(titles(library.songs()),
                 QStringList(
                     {QStringLiteral("Alba"), QStringLiteral("Bosco"), QStringLiteral("Canto")}));
    }

    // The order is the one QString::localeAwareCompare gives in each collation, though every
    // title's collation key is made only once.
    void songsSortLikeLocaleAwareCompare_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Italian") << "it_IT";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Swedish") << "sv_SE";
        QTest::newRow("C") << "C";
    }

    void songsSortLikeLocaleAwareCompare()
    {
        QFETCH(QString, locale);
        // A default-constructed QLocale is the current default, so it has to be taken before
        // setDefault().
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The default locale belongs to the whole process. The guard restores it even when a
        // failing QVERIFY leaves the function early.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

        QVERIFY(library.open(unseededFolder()));
        // Accents, case, expansions, digits, ligatures, characters outside the basic plane, an
        // ignorable character and an empty title.
        const QStringList given
            = QStringLiteral("Zeta|Åsa|ähnlich|Ärger|éclair|Eclair|eclair|Ecco|10 anni|9 vite|"
                             "straße|strasse|a\u0301mbito|ámbito|ﬁne|fine|😀 gioia|\uE000 privato|"
                             "zz|-||\u00AD")
                  .split(QLatin1Char('|'));
        // The split keeps empty parts, which is where the empty title comes from. A fresh SongData
        // for each title has no id, so titles that fold to the same text, such as "éclair",
        // "Eclair" and "eclair", become separate songs.
        for (const QString &title : given) {
            SongData song;
            song.titolo = title;
            QVERIFY(!library.saveSong(song, false).isEmpty());
        }

        const QStringList sorted = titles(library.songs());
        // 22 titles go in and 22 have to come out; fewer would mean that one song had replaced
        // another.
        QCOMPARE(sorted.size(), given.size());
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            // Compares each title with all later ones, 231 pairs for 22 titles, and not only with
            // its neighbour. A result of 0 is accepted, because titles the collation holds equal
            // have no required order.
            for (qsizetype j = i + 1; j < sorted.size(); ++j) {
                QVERIFY2(QString::localeAwareCompare(sorted.at(i), sorted.at(j)) <= 0,
                         qPrintable(sorted.at(i) + QStringLiteral(" / ") + sorted.at(j)));
            }
        }
    }

    // Follows one library through a locale change, saves, a copy and a removal. After each step
    // songsSerial() has to differ from its earlier value, so a caller can tell an outdated listing
    // by that number alone.
    void songOrderFollowsSavesAndTheLocale()
    {
        const QLocale before;
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
        QVERIFY(library.open(unseededFolder()));
        SongData song;
        song.titolo = QStringLiteral("Zeta");
        const QString zeta = library.saveSong(song, false);
        // saveSong() doesn't put the new id into the local object, so this second save creates
        // another song and doesn't rename "Zeta".
        song.titolo = QStringLiteral("Åsa");
        library.saveSong(song, false);

        QCOMPARE(titles(library.songs()), QStringList({"Åsa", "Zeta"}));
        const quint64 serial = library.songsSerial();
        QVERIFY(serial != 0);
        // Asking twice without a change gives the same number, and the number is not 0.
        QCOMPARE(library.songsSerial(), serial);

        // Swedish sorts Å after Z.
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        QCOMPARE(titles(library.songs()), QStringList({"Zeta", "Åsa"}));
        // Nothing has been saved here. The change of locale alone gives a new order and has to
        // give a new serial too.
        const quint64 swedish = library.songsSerial();
        QVERIFY(swedish != serial);

        // Taken from the library, the copy carries its id, so the save below replaces "Zeta" with
        // "Öl". The id stays "zeta" whatever the title becomes.
        song = *library.song(zeta);
        song.titolo = QStringLiteral("Öl");
        library.saveSong(song, false);
        QCOMPARE(titles(library.songs()), QStringList({"Åsa", "Öl"}));
        QVERIFY(library.songsSerial() != swedish);

        // Saved under the same title: same order, a new serial, the new text.
        song = *library.song(zeta);
        song.gruppi = {SongGroupData{QStringLiteral("Strofa"),
                                     QStringLiteral("S"),
                                     {SongSlide{QString(), QStringLiteral("Nuovo"), {}}}}};
        // Taken just before the save, so the check below covers a change that touches the text and
        // not the order.
        const quint64 renamed = library.songsSerial();
        library.saveSong(song, false);
        QCOMPARE(titles(library.songs()), QStringList({"Åsa", "Öl"}));
        QVERIFY(library.songsSerial() != renamed);
        // "Öl" is second in the list. value(0) gives an empty default where a group or slide is
        // missing, so lost text fails the comparison and doesn't crash.
        QCOMPARE(library.songs().at(1)->gruppi.value(0).slide.value(0).testo,
                 QStringLiteral("Nuovo"));

        // A copy of the library shares its songs until one side saves: the listing still
        // points at the songs of the library that is asked.
        const Library copy = library;
        // Saves after the copy was made, which is the moment when the two libraries stop sharing
        // songs. The pointers themselves are compared, since equal content would not show whose
        // song is listed.
        library.saveSong(song, false);
        for (const SongData *listed : library.songs())
            QCOMPARE(listed, library.song(listed->id));
        for (const SongData *listed : copy.songs())
            QCOMPARE(listed, copy.song(listed->id));

        // The serial is read again here, because the save above has changed it.
        const quint64 saved = library.songsSerial();
        // Removed by its first id, although the song is now titled "Öl".
        QVERIFY(library.removeSong(zeta));
        QCOMPARE(titles(library.songs()), QStringList({"Åsa"}));
        QVERIFY(library.songsSerial() != saved);
    }

    // Titles become lower case, accents are dropped, and whatever is not a plain letter or digit
    // turns into a hyphen, with runs joined and none left at either end. If nothing remains, the
    // id is "senza-titolo".
    void uniqueIdFoldsTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("id");
        QTest::newRow("accents and punctuation")
            << QStringLiteral("Àmen, fratelli!") << QStringLiteral("amen-fratelli");
        // "à" splits into a letter and an accent, but "ß" has no such decomposition, so it becomes
        // a hyphen like punctuation.
        QTest::newRow("letter without decomposition")
            << QStringLiteral("Straße") << QStringLiteral("stra-e");
        QTest::newRow("only punctuation")
            << QStringLiteral("!!!") << QStringLiteral("senza-titolo");
        QTest::newRow("non-Latin script")
            << QStringLiteral("Слава") << QStringLiteral("senza-titolo");
        QTest::newRow("empty") << QString() << QStringLiteral("senza-titolo");
        QTest::newRow("blanks around")
            << QStringLiteral("  Ciao   Mondo 2 ") << QStringLiteral("ciao-mondo-2");
        // 59 letters, a blank and 10 more letters: the cut at 60 characters would leave the hyphen
        // last, so it goes too and 59 remain.
        QTest::newRow("cut never ends in a hyphen")
            << QString(QStringLiteral("a").repeated(59) + QStringLiteral(" ")
                       + QStringLiteral("b").repeated(10))
            << QStringLiteral("a").repeated(59);
        QTest::newRow("cut at 60")
            << QStringLiteral("x").repeated(70) << QStringLiteral("x").repeated(60);
    }

    // The second argument is the folder in which the id has to be free. The canzoni folder is
    // empty here, so no number is added.
    void uniqueIdFoldsTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, id);
        QVERIFY(library.open(unseededFolder()));
        QCOMPARE(library.uniqueId(title, QStringLiteral("canzoni")), id);
    }

    void uniqueIdNumbersTakenIds()
    {
        QVERIFY(library.open(unseededFolder()));
        // Written behind the library's back after opening, so only a look at the disk can show
        // that the id is taken.
        QVERIFY(writeAll(root + QStringLiteral("/canzoni/amen.json"), "{}"));

        // Numbering starts at 2 and goes on to the first free number: with amen.json and
        // amen-2.json present the next id is "amen-3".
        QCOMPARE(library.uniqueId(QStringLiteral("Amen"), QStringLiteral("canzoni")),
                 QStringLiteral("amen-2"));
        QVERIFY(writeAll(root + QStringLiteral("/canzoni/amen-2.json"), "{}"));
        QCOMPARE(library.uniqueId(QStringLiteral("Amen!"), QStringLiteral("canzoni")),
                 QStringLiteral("amen-3"));
        // Each folder has its own ids, so an event may be called "amen" alongside the song.
        QCOMPARE(library.uniqueId(QStringLiteral("Amen"), QStringLiteral("eventi")),
                 QStringLiteral("amen"));

        // A song whose write is still deferred reserves its id, in "canzoni" only.
        SongData song;
        // With true as the second argument the song is taken in and its id returned, but the file
        // is written later. Going by the disk alone, a second "Gloria" would get the same id and
        // overwrite the first.
        song.titolo = QStringLiteral("Gloria");
        QCOMPARE(library.saveSong(song, true), QStringLiteral("gloria"));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/canzoni/gloria.json")));
        QCOMPARE(library.uniqueId(QStringLiteral("Gloria"), QStringLiteral("canzoni")),
                 QStringLiteral("gloria-2"));
        QCOMPARE(library.uniqueId(QStringLiteral("Gloria"), QStringLiteral("template")),
                 QStringLiteral("gloria"));
    }

    // Saving fills in what the caller left empty, the song id and the ids of slides, and the same
    // data has to end up in memory and in the file.
    void saveSongGivesIdsAndCaches()
    {
        QVERIFY(library.open(unseededFolder()));
        SongData song;
        song.titolo = QStringLiteral("Luce del mondo");
        // One slide without an id and one with "fisso", to show that missing ids are made and
        // existing ones kept.
        song.gruppi << SongGroupData{
            QStringLiteral("Strofa"),
            QStringLiteral("S"),
            {SongSlide{QString(), QStringLiteral("Uno"), {}},
             SongSlide{QStringLiteral("fisso"), QStringLiteral("Due"), {}}}};

        const QString id = library.saveSong(song, false);

        QCOMPARE(id, QStringLiteral("luce-del-mondo"));
        const SongData *cached = library.song(id);
        QVERIFY(cached);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$"))
                    .match(cached->gruppi[0].slide[0].id)
                    .hasMatch());
        QCOMPARE(cached->gruppi[0].slide[1].id, QStringLiteral("fisso"));
        // Read straight from the file, past the library, so the comparison really is between disk
        // and memory.
        SongData stored
            = songFromJson(readJsonObject(root + QStringLiteral("/canzoni/luce-del-mondo.json")));
        QCOMPARE(stored, *cached);
    }

    // saveEvent() returns success and not the id. The file name comes from the title, and the
    // caller's object is left as it was.
    void saveEventNamesTheFileOnly()
    {
        QVERIFY(library.open(unseededFolder()));
        EventData event;
        event.nome = QStringLiteral("Culto di Pasqua");

        QVERIFY(library.saveEvent(event, false));

        // The id stays empty after the save, so the event is looked up below by the id its title
        // folds to.
        QVERIFY(event.id.isEmpty());
        QVERIFY(QFileInfo::exists(library.eventFile(QStringLiteral("culto-di-pasqua"))));
        QCOMPARE(library.loadEvent(QStringLiteral("culto-di-pasqua")).nome, event.nome);
    }

    // Events are listed by file time, newest first, and by id where the times are equal. "a" and
    // "b" share a time, and "b" was saved first, so the order a, b can't come from saving.
    void eventIdsPutTheNewestFirst()
    {
        QVERIFY(library.open(unseededFolder()));
        const QDateTime base(QDate(2024, 1, 1), QTime(12, 0));
        // "base" is saved as well: it replaces the event from unseededFolder(), which would be
        // listed in any case.
        for (const char *id : {"b", "a", "c", "base"}) {
            EventData event;
            event.id = QString::fromUtf8(id);
            QVERIFY(library.saveEvent(event, false));
        }
        // The times are set after the saves, because writing a file gives it the current time.
        QVERIFY(setModified(library.eventFile(QStringLiteral("base")), base));
        QVERIFY(setModified(library.eventFile(QStringLiteral("a")), base.addSecs(60)));
        QVERIFY(setModified(library.eventFile(QStringLiteral("b")), base.addSecs(60)));
        QVERIFY(setModified(library.eventFile(QStringLiteral("c")), base.addSecs(120)));

        QCOMPARE(library.eventIds(), QStringList({QStringLiteral("c"), QStringLiteral("a"),
                                                  QStringLiteral("b"), QStringLiteral("base")}));
    }

    // On disk a picture below the template folder is stored relative to that folder, so a library
    // that is moved keeps its pictures. In memory templ() turns it back into a file URL. Sources
    // elsewhere stay as given.
    void templateSourcesAreRelativeOnDisk()
    {
        QVERIFY(library.open(unseededFolder()));
        const QString inside
            = QUrl::fromLocalFile(root + QStringLiteral("/template/media/logo.png")).toString();
        const QString outside
            = QUrl::fromLocalFile(root + QStringLiteral("/media/foto.png")).toString();
        // The "id" in the map is there to be ignored: the file name decides, and the key is not
        // written.
        QVariantMap templ
            = parseJson(R"({"nome": "Con logo", "id": "ignorato", "uso": "slide"})").toVariantMap();
        // Four cases: a file below the template folder, one elsewhere in the library, a web
        // address, and an element with no source.
        templ.insert(QStringLiteral("elementi"),
                     QVariantList{QVariantMap{{QStringLiteral("src"), inside}},
                                  QVariantMap{{QStringLiteral("src"), outside}},
                                  QVariantMap{{QStringLiteral("src"),
                                               QStringLiteral("https://x.org/a.png")}},
                                  QVariantMap{{QStringLiteral("tipo"), QStringLiteral("testo")}}});

        // An empty first argument asks for a new id, made from the name: "Con logo" becomes
        // "con-logo".
        const QString id = library.saveTemplate(QString(), templ);

        QCOMPARE(id, QStringLiteral("con-logo"));
        const QJsonObject stored = readJsonObject(root + QStringLiteral("/template/con-logo.json"));
        QCOMPARE(stored.value(QStringLiteral("formato")).toString(),
                 QStringLiteral("quorvella.template/1"));
        QVERIFY(!stored.contains(QStringLiteral("id")));
        const QJsonArray elements = stored.value(QStringLiteral("elementi")).toArray();
        QCOMPARE(elements[0].toObject().value(QStringLiteral("src")).toString(),
                 QStringLiteral("media/logo.png"));
        QCOMPARE(elements[1].toObject().value(QStringLiteral("src")).toString(), outside);
        QCOMPARE(elements[2].toObject().value(QStringLiteral("src")).toString(),
                 QStringLiteral("https://x.org/a.png"));

        const QVariantMap read = library.templ(id);
        QCOMPARE(read.value(QStringLiteral("id")).toString(), id);
        const QVariantList readElements = read.value(QStringLiteral("elementi")).toList();
        QCOMPARE(readElements.size(), 4);
        QCOMPARE(readElements[0].toMap().value(QStringLiteral("src")).toString(), inside);
        QCOMPARE(readElements[1].toMap().value(QStringLiteral("src")).toString(), outside);
        // An element that had no source must not gain an empty one when it is read.
        QVERIFY(!readElements[3].toMap().contains(QStringLiteral("src")));

        // Reopening reads the same template back.
        Library again;
        // A second Library has nothing in memory, so this compares what was read from disk with
        // what the first one returned after saving.
        QVERIFY(again.open(root));
        QCOMPARE(again.templ(id), read);
    }

    // Names with characters that mean something in a URL: "#" starts a fragment, "?" a query and
    // "%" an escape. Put into a URL without encoding, they would cut the name short or change it.
    void templatePictureNamesSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << QStringLiteral("logo.png");
        QTest::newRow("blank and accent") << QStringLiteral("logo città.png");
        QTest::newRow("hash") << QStringLiteral("logo #2.png");
        QTest::newRow("percent and question mark") << QStringLiteral("100% grazia?.png");
    }

    // Follows a picture full circle: imported as a relative path, saved, read as a URL, then saved
    // again from that URL. The file must hold the same relative path at the end as at the start.
    void templatePictureNamesSurviveTheRoundTrip()
    {
        QFETCH(QString, fileName);
        QVERIFY(library.open(unseededFolder()));
        // Lies outside the library folder, so the import has to make a copy. The copy keeps the
        // name unchanged, blanks and accents included.
        const QString picture = scratch.filePath(fileName);
        QVERIFY(writeAll(picture, "png"));
        const QString stored = library.importTemplateAsset(picture);
        QCOMPARE(stored, QStringLiteral("media/") + fileName);
        QVariantMap templ = parseJson(R"({"nome": "Logo", "uso": "palco"})").toVariantMap();
        templ.insert(QStringLiteral("elementi"),
                     QVariantList{QVariantMap{{QStringLiteral("src"), stored}}});
        QCOMPARE(library.saveTemplate(QStringLiteral("logo"), templ), QStringLiteral("logo"));

        // The editor hands back the URL it was given.
        const QVariantMap read = library.templ(QStringLiteral("logo"));
        const QString url = read.value(QStringLiteral("elementi"))
                                .toList()
                                .value(0)
                                .toMap()
                                .value(QStringLiteral("src"))
                                .toString();
        // toLocalFile() undoes the encoding, so this compares the real path with the stored name.
        QCOMPARE(QUrl(url).toLocalFile(), root + QStringLiteral("/template/") + stored);
        // Saves just what templ() returned, which is where a name encoded twice or cut at "#"
        // would spoil the stored path.
        QCOMPARE(library.saveTemplate(QStringLiteral("logo"), read), QStringLiteral("logo"));

        const QJsonObject onDisk = readJsonObject(root + QStringLiteral("/template/logo.json"));
        QCOMPARE(onDisk.value(QStringLiteral("elementi"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("src"))
                     .toString(),
                 stored);
    }

    void unknownTemplateReadsAsIdOnly()
    {
        QVERIFY(library.open(unseededFolder()));
        // Not an empty map: it has an empty element list and the id that was asked for. Code that
        // reads a template can rely on both keys, but it can't recognise an unknown template by
        // isEmpty().
        QCOMPARE(library.templ(QStringLiteral("nessuno")),
                 QVariantMap({{QStringLiteral("elementi"), QVariantList()},
                              {QStringLiteral("id"), QStringLiteral("nessuno")}}));
    }

    // Importing the same picture twice makes two files: the second gets "-2" before its extension,
    // and the first is not overwritten. A source that doesn't exist gives an empty path.
    void importTemplateAssetNumbersCopies()
    {
        QVERIFY(library.open(unseededFolder()));
        const QString picture = scratch.filePath(QStringLiteral("logo.png"));
        QVERIFY(writeAll(picture, "png"));
        const QString bare = scratch.filePath(QStringLiteral("marchio"));
        QVERIFY(writeAll(bare, "x"));

        QCOMPARE(library.importTemplateAsset(picture), QStringLiteral("media/logo.png"));
        QCOMPARE(library.importTemplateAsset(picture), QStringLiteral("media/logo-2.png"));
        QCOMPARE(library.importTemplateAsset(bare), QStringLiteral("media/marchio"));
        QCOMPARE(library.importTemplateAsset(bare), QStringLiteral("media/marchio-2."));
        QCOMPARE(readAll(root + QStringLiteral("/template/media/logo-2.png")), QByteArray("png"));
        QCOMPARE(library.importTemplateAsset(scratch.filePath(QStringLiteral("manca.png"))),
                 QString());
    }

    void removalsMoveToTheTrash()
    {
        QVERIFY(openFixture());
        // The copied map still carries the id "vesk", but the id passed to saveTemplate() decides,
        // so this makes a second template. With "uso" set to "slide" there are two slide
        // templates, and one of them may be removed.
        QVariantMap second = library.templ(QStringLiteral("vesk"));
        second.insert(QStringLiteral("uso"), QStringLiteral("slide"));
        QCOMPARE(library.saveTemplate(QStringLiteral("bibbia"), second), QStringLiteral("bibbia"));

        QVERIFY(library.removeSong(QStringLiteral("grace")));
        QVERIFY(library.removeEvent(QStringLiteral("culto")));
        QVERIFY(library.removeTemplate(QStringLiteral("bibbia")));

        // Songs, events and templates share one trash folder. Events and templates get a prefix,
        // songs get none, and the fixed clock's stamp follows the id.
        const QString trash = root + QStringLiteral("/cestino/");
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("grace-") + fixedStamp
                                  + QStringLiteral(".json")));
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("evento-culto-") + fixedStamp
                                  + QStringLiteral(".json")));
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("template-bibbia-") + fixedStamp
                                  + QStringLiteral(".json")));
        QVERIFY(!library.song(QStringLiteral("grace")));
        QVERIFY(library.eventIds().isEmpty());
        QCOMPARE(library.templateIds(),
                 QStringList({QStringLiteral("palco"), QStringLiteral("vesk")}));
        // The file has to be gone from its old place, or the template would be back the next time
        // the library is opened.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/template/bibbia.json")));
    }

    // Slides need a template to be shown with, so removing the last one for slides is refused, and
    // both the file and the listing stay. "palco" has no such protection.
    void lastSlideTemplateStays()
    {
        QVERIFY(openFixture());

        // "palco" is not a slide template: "vesk" is the only one left.
        QVERIFY(!library.removeTemplate(QStringLiteral("vesk")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/template/vesk.json")));
        QVERIFY(library.templateIds().contains(QStringLiteral("vesk")));
        // An unknown id is refused as well, so false doesn't say which of the two reasons applied.
        QVERIFY(!library.removeTemplate(QStringLiteral("nessuno")));
        QVERIFY(library.removeTemplate(QStringLiteral("palco")));
    }

    void failedMoveKeepsTheSong()
    {
        QVERIFY(library.open(unseededFolder()));
        SongData song;
        song.titolo = QStringLiteral("Persa");
        const QString id = library.saveSong(song, false);
        // With the file gone there is nothing to move to the trash. removeSong() must then report
        // failure and keep the song in memory.
        QVERIFY(QFile::remove(root + QStringLiteral("/canzoni/persa.json")));

        QVERIFY(!library.removeSong(id));
        QVERIFY(library.song(id));
        QVERIFY(!library.removeEvent(QStringLiteral("nessuno")));

        // A pending write counts as the file: the removal drops it.
        QCOMPARE(library.saveSong(song, true), QStringLiteral("persa-2"));
        // The id was "persa-2" because the library still holds the first song, even though its
        // file is gone.
        QVERIFY(library.removeSong(QStringLiteral("persa-2")));
        // A write left pending would create the file later and bring the removed song back.
        QVERIFY(!library.files().hasDeferredWrites());
        QVERIFY(!library.song(QStringLiteral("persa-2")));
    }
};

// The tests need files but no display, so a QCoreApplication is enough. The .moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLibraryStore)

#include "tst_librarystore.moc"
