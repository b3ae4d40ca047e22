/*
 * Opens libraries in scratch folders and checks what gets written into them: templates, songs, a
 * demo event, background metadata and, when a demo folder is given, notices and a playlist. The
 * usual path is openLibrary(), which sets a LibrarySeed and then opens, after which the results
 * are read through the Library's getters and from the files on disk. DemoFolder plays the part of
 * the installed media, with contents that tell the sources apart. The seed language and demo
 * folder are also static defaults of Library, shared by the whole process, so the test that
 * changes them puts them back. Background loops go another way: they are copied by a call to
 * seedBackgrounds() after the library is open.
 */
#include "common/testsupport.h"
#include "model/library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using namespace TestSupport;

namespace {

// The real parser lives above the model; this one keeps what the seed must pass on: the title
// header and the lyrics after it.
Song stubParse(const QString &text)
{
    Song song;
    // takeFirst() removes the header from the list, so the join further down yields the lyrics
    // alone.
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString first = lines.isEmpty() ? QString() : lines.takeFirst();
    // section() from field 1 keeps what follows the first colon, later colons included: "Titolo:
    // A: B" gives "A: B". A first line without a colon gives an empty title.
    song.title = first.section(QLatin1Char(':'), 1).trimmed();
    // The lyrics become one text entry in one group, whatever blank lines they hold. The order
    // below repeats the short name "T", so the two have to change together.
    song.groups << SongGroup{
        QStringLiteral("Testo"), QStringLiteral("T"), {lines.join(QLatin1Char('\n')).trimmed()}};
    song.order << QStringLiteral("T");
    return song;
}

// Opens a library seeded in the language, with the demo folder and the stand-in parser.
bool openLibrary(Library &library, const QString &path,
                 const QString &language = QStringLiteral("it"), const QString &demo = QString())
{
    // The seed goes in before open(), because the tests expect the seeded files as soon as open()
    // returns. It replaces the seed the library took from the static defaults when it was
    // constructed. Without a demo argument the demo folder is a null string, and no media or
    // playlist is expected.
    library.setSeed(LibrarySeed(language, demo, stubParse));
    return library.open(path);
}

// Hidden files and subfolders are left out, since neither is asked for in the filter. A folder
// that doesn't exist gives an empty list, just like an empty one. The order is by character code,
// so "Countdown to C.m4a" comes before "Countdown.mp4": a blank sorts before a dot.
QStringList sortedFiles(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    return names;
}

// Flattens the days into one list in stored order, so comparing the result checks the order of the
// rundowns as well as their ids.
QStringList rundownIds(const EventData &event)
{
    QStringList ids;
    for (const EventDay &day : event.giorni) {
        for (const Scaletta &rundown : day.scalette)
            ids << rundown.id;
    }
    return ids;
}

// A demo folder with tiny stand-ins for the real media, made read-only like an installed one.
struct DemoFolder
{
    ScratchDir dir;

    QString path() const { return dir.path(); }

    // QVERIFY records a failure and returns from the function it stands in, so this helper has to
    // stay void. After a failed write the calling test still goes on to its next statement.
    void add(const QString &relative, const QByteArray &bytes)
    {
        const QString file = dir.filePath(relative);
        QVERIFY(writeAll(file, bytes));
        // The owner gets no write permission here. A copy that merely took over the mode of its
        // source would therefore fail the permission check in demoFolderAddsNoticesAndPlaylist().
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    }

    // Language and number go into the bytes as well as the path, for example "picture it 3". A
    // test can then read a copy, whose name is translated, and tell which source it came from.
    void addNotices(const QString &language)
    {
        // The numbers fix which notice a picture belongs to: in a German library 1 becomes
        // "Willkommen", 2 "Gemeinsames Abendessen" and 3 "Taufen".
        for (int n = 1; n <= 3; ++n)
            add(QStringLiteral("%1/avviso-%2.jpg").arg(language).arg(n),
                QStringLiteral("picture %1 %2").arg(language).arg(n).toUtf8());
    }

    // The countdown video and the sample music track.
    void addCountdown()
    {
        // These two lie at the top of the demo folder, outside the language folders, so the same
        // pair serves the German and the English test.
        add(QStringLiteral("countdown.mp4"), "video");
        add(QStringLiteral("countdown-to-c.m4a"), "track");
    }
};

// The mode expected of copied files: the owner reads and writes, group and others read, which is
// 0x6044 in Qt's flags. For a file owned by the caller Qt reports 0x6644, and the mask 0x7077
// below takes out the 0x0600.
const QFileDevice::Permissions libraryFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// The "user" bits repeat the owner's for the caller; compare only what is stored.
const QFileDevice::Permissions ownerGroupOther(0x7077);

} // namespace

// A slot whose name ends in _data supplies the rows for the slot named without that ending. Qt
// Test runs the functions in the order declared here, in one process, so static state left changed
// by one reaches the next.
class TestLibrarySeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shellChoiceSeedsLaterLibraries();
    void italianLibraryIsSeeded();
    void seedFollowsTheLanguage_data();
    void seedFollowsTheLanguage();
    void unknownLanguageSeedsItalian_data();
    void unknownLanguageSeedsItalian();
    void usedLibraryGetsOnlySystemTemplates();
    void noSongsWithoutParser();
    void demoFolderAddsNoticesAndPlaylist();
    void existingNoticeIsReusedAndPlaylistKept();
    void demoFolderWithoutPicturesGivesPlaylistOnly();
    void backgroundLoopsAreCopiedIntoEmptyFolder();
    void backgroundLoopsSkipUsedFolder();
};

// Changes the static defaults, constructs a library that never calls setSeed(), and then resets
// the defaults. The library has to keep what was in force when it was constructed.
void TestLibrarySeed::shellChoiceSeedsLaterLibraries()
{
    Library::setSeedLanguage(QStringLiteral("fr"));
    Library::setSeedDemoDir(QStringLiteral("/demo"));
    const Library chosen;
    // Back to what the program starts with, for the functions after this one.
    Library::setSeedLanguage(QStringLiteral("it"));
    Library::setSeedDemoDir(QString());

    // The checks wait until the defaults are restored, since a failing QCOMPARE returns at once
    // and would otherwise leave French and "/demo" behind for the later tests.
    QCOMPARE(chosen.seed().language(), QStringLiteral("fr"));
    QCOMPARE(chosen.seed().demoFolder(), QStringLiteral("/demo"));
    // A library constructed after the reset sees the restored values, while the earlier one keeps
    // its own.
    QCOMPARE(Library().seed().language(), QStringLiteral("it"));
    QCOMPARE(Library().seed().demoFolder(), QString());
}

// The baseline: an empty folder, the Italian seed and no demo media. It follows the seed through
// templates, songs, event and background metadata, then checks that the parts that depend on demo
// media are absent.
void TestLibrarySeed::italianLibraryIsSeeded()
{
    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path()));

    // Four system templates plus "bibbia" and "vesk". The ids come back in alphabetical order.
    QCOMPARE(
        library.templateIds(),
        (QStringList{QStringLiteral("bibbia"), QStringLiteral("messaggio"), QStringLiteral("palco"),
                     QStringLiteral("regia"), QStringLiteral("timer"), QStringLiteral("vesk")}));
    // One name per line, in a fixed order that is not alphabetical and with no line break at the
    // end. The comparison is on exact bytes, so reordering the list fails here.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/.sistema"))),
             QByteArray("palco\nmessaggio\ntimer\nregia"));
    const QVariantMap songTemplate = library.templ(QStringLiteral("vesk"));
    QCOMPARE(songTemplate.value(QStringLiteral("nome")).toString(), QStringLiteral("Canzoni VESK"));
    // The key has to be missing altogether; an empty value would fail.
    QVERIFY(!songTemplate.contains(QStringLiteral("uso")));
    QCOMPARE(library.templ(QStringLiteral("bibbia")).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Bibbia base"));
    // The builder takes its text box and reference line from these placeholders.
    for (const QString &id : {QStringLiteral("vesk"), QStringLiteral("bibbia")}) {
        // The text of the elements is joined first, because the two placeholders may sit in
        // different elements. It is enough that both occur somewhere in the template.
        QString contents;
        const QVariantList elements = library.templ(id).value(QStringLiteral("elementi")).toList();
        for (const QVariant &e : elements)
            contents += e.toMap().value(QStringLiteral("contenuto")).toString();
        QVERIFY2(contents.contains(QStringLiteral("{testo}"))
                     && contents.contains(QStringLiteral("{riferimento}")),
                 qPrintable(id));
    }

    // File names follow from the titles the parser returns: "Luce del mattino" is stored as
    // luce-del-mattino.json. A title lost on the way through the parser would show up here.
    const QStringList songFiles = sortedFiles(dir.filePath(QStringLiteral("canzoni")));
    QCOMPARE(songFiles, (QStringList{QStringLiteral("luce-del-mattino.json"),
                                     QStringLiteral("pace-della-sera.json"),
                                     QStringLiteral("tutto-il-creato.json")}));
    // song() returns null for an unknown id, and the QVERIFY leaves the function before the
    // pointer is used. The song belongs to the library.
    const SongData *song = library.song(QStringLiteral("luce-del-mattino"));
    QVERIFY(song);
    QCOMPARE(song->titolo, QStringLiteral("Luce del mattino"));
    // stubParse() sets neither a source nor a template, so both values must have been added by the
    // seeding itself.
    QCOMPARE(song->fonte, QStringLiteral("canzone di esempio di Brevano"));
    QCOMPARE(song->templ, QStringLiteral("vesk"));
    // The lyrics have passed through the parser's Song and into the library's SongData; a phrase
    // from the text shows that they arrived.
    QVERIFY(song->asText().contains(QStringLiteral("Si apre il giorno")));

    QCOMPARE(library.eventIds(), QStringList{QStringLiteral("demo")});
    const EventData event = library.loadEvent(QStringLiteral("demo"));
    QCOMPARE(event.giorni.size(), 1);
    QCOMPARE(rundownIds(event), (QStringList{QStringLiteral("culto"), QStringLiteral("sera")}));
    // Collected over both rundowns, so the check for "demo-avvisi" below covers the whole day.
    QStringList uids;
    for (const Scaletta &rundown : event.giorni.first().scalette) {
        for (const EventElement &block : rundown.elementi) {
            uids << block.uid;
            // A song block refers to its song by id. If the seeded event and the seeded songs
            // drift apart, this fails and prints the id that has no song.
            if (block.tipo == QStringLiteral("canzone"))
                QVERIFY2(library.song(block.canzone), qPrintable(block.canzone));
        }
    }
    QCOMPARE(uids.first(), QStringLiteral("demo-1"));
    // The notices block needs pictures from a demo folder, and none was given.
    QVERIFY(!uids.contains(QStringLiteral("demo-avvisi")));

    // The metadata is checked twice, in the file and through backgroundMeta(), so a file that is
    // written but not loaded is noticed too.
    const QJsonObject meta = readJsonObject(dir.filePath(QStringLiteral("sfondi.json")));
    QCOMPARE(meta.value(QStringLiteral("formato")).toString(),
             QStringLiteral("quorvella.sfondi/1"));
    QVERIFY(!meta.value(QStringLiteral("sfondi")).toObject().isEmpty());
    QVERIFY(library.backgroundMeta()
                .value(QStringLiteral("Aurora"))
                .toMap()
                .value(QStringLiteral("categorie"))
                .toStringList()
                .contains(QStringLiteral("Calmi")));

    // With no demo folder there is neither a music track nor a notice picture to copy, so no
    // playlist file is made and the media folder stays empty.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("playlist.json"))));
    QVERIFY(sortedFiles(dir.filePath(QStringLiteral("media"))).isEmpty());
}

// One row for each seeded language other than Italian, which has its own test above. Song ids are
// plain ASCII even where the language has accents, as in "lumiere-du-matin" and "luz-da-manha".
void TestLibrarySeed::seedFollowsTheLanguage_data()
{
    // QFETCH looks a column up by this name and type, so a change here has to be made in
    // seedFollowsTheLanguage() too.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("songTemplateName");
    QTest::addColumn<QString>("bibleTemplateName");
    QTest::addColumn<QString>("stageName");
    QTest::addColumn<QString>("songId");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("bibleVersion");
    QTest::addColumn<QString>("category");

    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("VESK songs")
                        << QStringLiteral("Basic Bible") << QStringLiteral("Stage")
                        << QStringLiteral("morning-light") << QStringLiteral("Brevano sample song")
                        << QStringLiteral("web") << QStringLiteral("Calm");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("VESK-Lieder")
                        << QStringLiteral("Bibel einfach") << QStringLiteral("Bühne")
                        << QStringLiteral("morgenlicht")
                        << QStringLiteral("Beispiellied von Brevano")
                        << QStringLiteral("luther1912") << QStringLiteral("Ruhig");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Canciones VESK")
                        << QStringLiteral("Biblia básica") << QStringLiteral("Escenario")
                        << QStringLiteral("luz-de-la-manana")
                        << QStringLiteral("canción de ejemplo de Brevano")
                        << QStringLiteral("rv1909") << QStringLiteral("Tranquilos");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Chants VESK")
                        << QStringLiteral("Bible simple") << QStringLiteral("Scène")
                        << QStringLiteral("lumiere-du-matin")
                        << QStringLiteral("chant d'exemple de Brevano") << QStringLiteral("segond")
                        << QStringLiteral("Calmes");
    QTest::newRow("pt") << QStringLiteral("pt") << QStringLiteral("Canções VESK")
                        << QStringLiteral("Bíblia básica") << QStringLiteral("Palco")
                        << QStringLiteral("luz-da-manha")
                        << QStringLiteral("canção de exemplo do Brevano") << QStringLiteral("bpm")
                        << QStringLiteral("Calmos");
}

// Runs once for each row. Template ids, the event id and the rundown ids stay the same across
// languages; template names, songs, Bible version and background categories change.
void TestLibrarySeed::seedFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, songTemplateName);
    QFETCH(QString, bibleTemplateName);
    QFETCH(QString, stageName);
    QFETCH(QString, songId);
    QFETCH(QString, source);
    QFETCH(QString, bibleVersion);
    QFETCH(QString, category);
    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path(), language));

    QCOMPARE(library.templateIds().size(), 6);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/.sistema"))),
             QByteArray("palco\nmessaggio\ntimer\nregia"));
    QCOMPARE(library.templ(QStringLiteral("vesk")).value(QStringLiteral("nome")).toString(),
             songTemplateName);
    QCOMPARE(library.templ(QStringLiteral("bibbia")).value(QStringLiteral("nome")).toString(),
             bibleTemplateName);
    QCOMPARE(library.templ(QStringLiteral("palco")).value(QStringLiteral("nome")).toString(),
             stageName);

    // Three songs in total and none under the Italian id: the translated songs take the place of
    // the Italian ones and are not added to them.
    QCOMPARE(library.songs().size(), 3);
    QVERIFY(!library.song(QStringLiteral("luce-del-mattino")));
    const SongData *song = library.song(songId);
    QVERIFY(song);
    QCOMPARE(song->fonte, source);
    QCOMPARE(song->templ, QStringLiteral("vesk"));

    const EventData event = library.loadEvent(QStringLiteral("demo"));
    QCOMPARE(rundownIds(event), (QStringList{QStringLiteral("culto"), QStringLiteral("sera")}));
    // The event's own version only has to be filled in. The exact value is checked on the Bible
    // blocks, which carry a version themselves.
    QVERIFY(!event.versioneBibbia.isEmpty());
    // Counted so that the version check can't pass merely because the event holds no Bible block.
    int bibleBlocks = 0;
    for (const Scaletta &rundown : event.giorni.first().scalette) {
        for (const EventElement &block : rundown.elementi) {
            if (block.tipo == QStringLiteral("bibbia")) {
                ++bibleBlocks;
                QCOMPARE(block.versione, bibleVersion);
            } else if (block.tipo == QStringLiteral("canzone")) {
                QVERIFY2(library.song(block.canzone), qPrintable(block.canzone));
            }
        }
    }
    QVERIFY(bibleBlocks > 0);

    bool categoryFound = false;
    // The rows don't say which background has the category, so it is looked for in all entries. An
    // entry that is not a map yields an empty list and is passed over. std::as_const takes no
    // temporary, so backgroundMeta() has to go on returning a reference.
    for (const QVariant &entry : std::as_const(library.backgroundMeta()))
        categoryFound
            = categoryFound
              || entry.toMap().value(QStringLiteral("categorie")).toStringList().contains(category);
    QVERIFY(categoryFound);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("playlist.json"))));
}

// Codes that must not be taken for a known language. "EN" and "en_GB" show that the match is
// exact: case is not folded and a region is not cut off.
void TestLibrarySeed::unknownLanguageSeedsItalian_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("unknown code") << QStringLiteral("xx");
    QTest::newRow("upper case") << QStringLiteral("EN");
    QTest::newRow("empty") << QString();
    QTest::newRow("path climbing out") << QStringLiteral("../../..");
    // Joined to the demo folder's path, this would resolve to lingue/en, where the test puts a
    // picture with different bytes.
    QTest::newRow("path into another language") << QStringLiteral("it/../lingue/en");
    QTest::newRow("region") << QStringLiteral("en_GB");
}

// The fallback has to hold in each place where the code is used: templates, songs, and the folder
// the notice pictures are taken from.
void TestLibrarySeed::unknownLanguageSeedsItalian()
{
    QFETCH(QString, language);
    // The code would also pick the notices' picture folder: give it one to find.
    DemoFolder demo;
    demo.addNotices(QStringLiteral("it"));
    // A decoy for the row whose path leads here. If it were picked up, Benvenuti.jpg would hold
    // "elsewhere".
    demo.add(QStringLiteral("lingue/en/avviso-1.jpg"), "elsewhere");

    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path(), language, demo.path()));

    QCOMPARE(library.templ(QStringLiteral("vesk")).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Canzoni VESK"));
    QCOMPARE(library.templ(QStringLiteral("palco")).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Palco"));
    QVERIFY(library.song(QStringLiteral("luce-del-mattino")));
    QCOMPARE(library.song(QStringLiteral("luce-del-mattino"))->fonte,
             QStringLiteral("canzone di esempio di Brevano"));
    // The folder name, the file name and the bytes are all Italian, so the media follow the same
    // fallback as the texts.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("media/Esempi/Benvenuti.jpg"))),
             QByteArray("picture it 1"));
}

// A folder that already holds an event counts as used, even without songs or templates. It still
// receives the four system templates, but no "vesk", "bibbia", songs, demo event, background
// metadata or playlist.
void TestLibrarySeed::usedLibraryGetsOnlySystemTemplates()
{
    ScratchDir dir;
    writeAll(dir.filePath(QStringLiteral("eventi/vuoto.json")),
             "{\"formato\": \"quorvella.evento/1\"}");
    // The demo folder offers a track and pictures, so the missing playlist below results from the
    // library being in use and not from a lack of media.
    DemoFolder demo;
    demo.addNotices(QStringLiteral("it"));
    demo.add(QStringLiteral("countdown-to-c.m4a"), "track");

    Library library;
    QVERIFY(openLibrary(library, dir.path(), QStringLiteral("it"), demo.path()));

    QCOMPARE(library.templateIds(),
             (QStringList{QStringLiteral("messaggio"), QStringLiteral("palco"),
                          QStringLiteral("regia"), QStringLiteral("timer")}));
    QVERIFY(library.songs().isEmpty());
    QCOMPARE(library.eventIds(), QStringList{QStringLiteral("vuoto")});
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sfondi.json"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("playlist.json"))));
}

// Opens without openLibrary(), so the seed has the default language and demo folder but no parser.
// The song texts can't be turned into songs then, and they are left out without making open()
// fail.
void TestLibrarySeed::noSongsWithoutParser()
{
    ScratchDir dir;
    Library library;
    QVERIFY(library.open(dir.path()));
    QVERIFY(library.songs().isEmpty());
    // Everything else is still there.
    QCOMPARE(library.templateIds().size(), 6);
    QCOMPARE(library.eventIds(), QStringList{QStringLiteral("demo")});
}

// The demo media followed from source to event and playlist. The German seed names the files and
// titles, while the pictures come from the "it" folder because there is no "de" one.
void TestLibrarySeed::demoFolderAddsNoticesAndPlaylist()
{
    // Only Italian pictures: a German library takes them but names them in German.
    DemoFolder demo;
    demo.addNotices(QStringLiteral("it"));
    demo.addCountdown();

    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path(), QStringLiteral("de"), demo.path()));

    // The subfolder is named in the library's language too: "Beispiele" here, "Esempi" in an
    // Italian library and "Samples" in an English one.
    const QString media = dir.filePath(QStringLiteral("media/Beispiele"));
    QCOMPARE(sortedFiles(media),
             (QStringList{QStringLiteral("Countdown to C.m4a"), QStringLiteral("Countdown.mp4"),
                          QStringLiteral("Gemeinsames Abendessen.jpg"),
                          QStringLiteral("Taufen.jpg"), QStringLiteral("Willkommen.jpg")}));
    QCOMPARE(readAll(media + QStringLiteral("/Willkommen.jpg")), QByteArray("picture it 1"));
    QCOMPARE(readAll(media + QStringLiteral("/Taufen.jpg")), QByteArray("picture it 3"));
    // The sources are read-only, but the copies belong to the user and have to be writable.
    for (const QString &name : sortedFiles(media))
        QCOMPARE(QFile::permissions(media + QLatin1Char('/') + name) & ownerGroupOther,
                 libraryFileMode);

    // The event is kept in a variable because the references below point into it and would dangle
    // if it were a temporary.
    const EventData event = library.loadEvent(QStringLiteral("demo"));
    const QList<EventElement> &culto = event.giorni.first().scalette.first().elementi;
    // The notices are appended at the end of the first rundown, so the last block is the one to
    // look at.
    const EventElement &notices = culto.last();
    QCOMPARE(notices.uid, QStringLiteral("demo-avvisi"));
    QCOMPARE(notices.tipo, QStringLiteral("libero"));
    QCOMPARE(notices.titolo, QStringLiteral("Ankündigungen"));
    QVERIFY(notices.canzone.isEmpty() && notices.riferimento.isEmpty() && notices.stili.isEmpty());
    QStringList kinds;
    QStringList paths;
    // A set drops duplicates, so a size of 4 below means that the four slides have four different
    // ids.
    QSet<QString> ids;
    for (const FreeSlide &slide : notices.slide) {
        kinds << slide.tipo;
        paths << slide.media;
        ids << slide.id;
        QVERIFY(slide.testo.isEmpty() && slide.stile.isEmpty());
        // Generated ids are ten lower-case hexadecimal digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$")).match(slide.id).hasMatch());
        // mediaExists() takes the path as the slide stores it, relative to the library folder.
        QVERIFY(library.mediaExists(slide.media));
    }
    QCOMPARE(ids.size(), 4);
    // Three pictures in notice order, then the countdown video. The music track is not a slide; it
    // appears only in the playlist.
    QCOMPARE(kinds, (QStringList{QStringLiteral("immagine"), QStringLiteral("immagine"),
                                 QStringLiteral("immagine"), QStringLiteral("video")}));
    QCOMPARE(paths, (QStringList{QStringLiteral("media/Beispiele/Willkommen.jpg"),
                                 QStringLiteral("media/Beispiele/Gemeinsames Abendessen.jpg"),
                                 QStringLiteral("media/Beispiele/Taufen.jpg"),
                                 QStringLiteral("media/Beispiele/Countdown.mp4")}));
    // The evening rundown is left as it was.
    for (const EventElement &block : event.giorni.first().scalette.at(1).elementi)
        QVERIFY(block.uid != QStringLiteral("demo-avvisi"));

    // QJsonObject::keys() returns sorted names, so these comparisons fix the exact set of keys: an
    // additional key fails as much as a missing one.
    const QJsonObject playlists = readJsonObject(dir.filePath(QStringLiteral("playlist.json")));
    QCOMPARE(playlists.keys(),
             (QStringList{QStringLiteral("formato"), QStringLiteral("playlist")}));
    QCOMPARE(playlists.value(QStringLiteral("formato")).toString(),
             QStringLiteral("quorvella.playlist/1"));
    const QJsonArray list = playlists.value(QStringLiteral("playlist")).toArray();
    QCOMPARE(list.size(), 1);
    const QJsonObject playlist = list.at(0).toObject();
    QCOMPARE(playlist.keys(), (QStringList{QStringLiteral("brani"), QStringLiteral("id"),
                                           QStringLiteral("nome"), QStringLiteral("ripeti")}));
    QCOMPARE(playlist.value(QStringLiteral("nome")).toString(), QStringLiteral("Beispielmusik"));
    // Compared as a QJsonValue so that the type counts: the string "no" is expected, and a boolean
    // false would fail.
    QCOMPARE(playlist.value(QStringLiteral("ripeti")), QJsonValue(QStringLiteral("no")));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$"))
                .match(playlist.value(QStringLiteral("id")).toString())
                .hasMatch());
    const QJsonArray tracks = playlist.value(QStringLiteral("brani")).toArray();
    QCOMPARE(tracks.size(), 1);
    const QJsonObject track = tracks.at(0).toObject();
    QCOMPARE(track.keys(), (QStringList{QStringLiteral("durata"), QStringLiteral("file"),
                                        QStringLiteral("id"), QStringLiteral("titolo")}));
    const QString trackFile = track.value(QStringLiteral("file")).toString();
    // Unlike the slides, which store paths relative to the library, the playlist stores an
    // absolute and cleaned path.
    QCOMPARE(trackFile, QDir::cleanPath(QDir(dir.path())
                                            .absoluteFilePath(QStringLiteral(
                                                "media/Beispiele/Countdown to C.m4a"))));
    QVERIFY(QFileInfo(trackFile).isAbsolute());
    QCOMPARE(readAll(trackFile), QByteArray("track"));
    QCOMPARE(track.value(QStringLiteral("titolo")).toString(), QStringLiteral("Countdown to C"));
    QCOMPARE(track.value(QStringLiteral("durata")), QJsonValue(92960));
    // The playlist and its track each get an id of their own.
    QVERIFY(track.value(QStringLiteral("id")).toString()
            != playlist.value(QStringLiteral("id")).toString());
    // Indented, as the audio service writes it.
    QVERIFY(readAll(dir.filePath(QStringLiteral("playlist.json"))).contains("\n    \""));
}

// Media and a playlist alone don't make a library used, so the seed still runs, but it must not
// overwrite what it finds. An existing picture under a notice's name is kept and the slide points
// to it.
void TestLibrarySeed::existingNoticeIsReusedAndPlaylistKept()
{
    DemoFolder demo;
    demo.addNotices(QStringLiteral("it"));
    // English pictures are offered as well, so the bytes "picture it 3" below show that the
    // library's own language is preferred.
    demo.addNotices(QStringLiteral("en"));
    demo.add(QStringLiteral("countdown-to-c.m4a"), "track");
    // No countdown video: that slide is left out.

    ScratchDir dir;
    // Has the name the seed would give the first notice, but other bytes, so an overwrite would be
    // noticed.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("media/Esempi/Benvenuti.jpg")), "ours"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("playlist.json")), "{}"));

    Library library;
    QVERIFY(openLibrary(library, dir.path(), QStringLiteral("it"), demo.path()));

    QCOMPARE(readAll(dir.filePath(QStringLiteral("media/Esempi/Benvenuti.jpg"))),
             QByteArray("ours"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("media/Esempi/Battesimi.jpg"))),
             QByteArray("picture it 3"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("playlist.json"))), QByteArray("{}"));
    // Since the existing playlist is kept, the track it would have listed is not copied either.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("media/Esempi/Countdown to C.m4a"))));

    const EventData event = library.loadEvent(QStringLiteral("demo"));
    const EventElement &notices = event.giorni.first().scalette.first().elementi.last();
    QCOMPARE(notices.uid, QStringLiteral("demo-avvisi"));
    QCOMPARE(notices.titolo, QStringLiteral("Avvisi"));
    // Three pictures and no fourth slide, because the demo folder has no countdown video.
    QCOMPARE(notices.slide.size(), 3);
    QCOMPARE(notices.slide.first().media, QStringLiteral("media/Esempi/Benvenuti.jpg"));
}

// The notices depend on the first picture, while the playlist depends on the track alone, so one
// can be made without the other.
void TestLibrarySeed::demoFolderWithoutPicturesGivesPlaylistOnly()
{
    DemoFolder demo;
    // Pictures of another language only, and not the first one: no notices at all.
    demo.add(QStringLiteral("en/avviso-2.jpg"), "two");
    demo.addCountdown();

    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path(), QStringLiteral("en"), demo.path()));

    const EventData event = library.loadEvent(QStringLiteral("demo"));
    for (const EventElement &block : event.giorni.first().scalette.first().elementi)
        QVERIFY(block.uid != QStringLiteral("demo-avvisi"));
    // Countdown.mp4 is in the demo folder but not in this list: the video belongs to the notices
    // and is copied only along with them.
    QCOMPARE(sortedFiles(dir.filePath(QStringLiteral("media/Samples"))),
             QStringList{QStringLiteral("Countdown to C.m4a")});
    // A missing key or an empty array gives an undefined value in this chain and finally an empty
    // object, so a playlist that was not written fails the name check instead of crashing.
    const QJsonObject playlist = readJsonObject(dir.filePath(QStringLiteral("playlist.json")))
                                     .value(QStringLiteral("playlist"))
                                     .toArray()
                                     .at(0)
                                     .toObject();
    QCOMPARE(playlist.value(QStringLiteral("nome")).toString(), QStringLiteral("Sample music"));
}

// Puts wanted and unwanted entries side by side: videos and a picture are copied, a text file is
// not, and the H.264 subfolder is copied with its content under the same name.
void TestLibrarySeed::backgroundLoopsAreCopiedIntoEmptyFolder()
{
    DemoFolder demo;
    demo.add(QStringLiteral("sfondi/Aurora.mp4"), "aurora");
    // The extension is recognised in capitals too, and the copy keeps its spelling.
    demo.add(QStringLiteral("sfondi/Onde.MOV"), "onde");
    demo.add(QStringLiteral("sfondi/Nuvole.jpeg"), "nuvole");
    demo.add(QStringLiteral("sfondi/leggimi.txt"), "notes");
    demo.add(QStringLiteral("sfondi/H.264/Aurora.mp4"), "aurora h264");
    // A folder with the name of a video: going by the extension alone would take it for a loop.
    QVERIFY(QDir().mkpath(demo.dir.filePath(QStringLiteral("sfondi/sottocartella.mp4"))));

    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path()));
    // A hidden file does not make the folder used.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("sfondi/.DS_Store")), "x"));

    // Called after open(), which by itself copies no loops. True means that loops were copied.
    QVERIFY(library.seedBackgrounds(demo.dir.filePath(QStringLiteral("sfondi"))));

    QCOMPARE(sortedFiles(library.backgroundsDir()),
             (QStringList{QStringLiteral("Aurora.mp4"), QStringLiteral("Nuvole.jpeg"),
                          QStringLiteral("Onde.MOV")}));
    QCOMPARE(readAll(library.backgroundsDir() + QStringLiteral("/H.264/Aurora.mp4")),
             QByteArray("aurora h264"));
    QVERIFY(!QFileInfo::exists(library.backgroundsDir() + QStringLiteral("/sottocartella.mp4")));

    // A folder that is missing or not given copies nothing and makes nothing.
    ScratchDir other;
    Library second;
    QVERIFY(openLibrary(second, other.path()));
    QVERIFY(!second.seedBackgrounds(QString()));
    QVERIFY(!second.seedBackgrounds(demo.dir.filePath(QStringLiteral("mancante"))));
    // QDir::isEmpty() counts subfolders as well as files, so not even an empty H.264 folder may be
    // left behind.
    QVERIFY(QDir(second.backgroundsDir()).isEmpty());
}

// One visible file of the user's is enough to stop the copying, unlike the hidden one in the test
// above.
void TestLibrarySeed::backgroundLoopsSkipUsedFolder()
{
    DemoFolder demo;
    demo.add(QStringLiteral("sfondi/Aurora.mp4"), "aurora");
    demo.add(QStringLiteral("sfondi/H.264/Aurora.mp4"), "aurora h264");

    ScratchDir dir;
    Library library;
    QVERIFY(openLibrary(library, dir.path()));
    QVERIFY(writeAll(library.backgroundsDir() + QStringLiteral("/Mio.png"), "mine"));

    QVERIFY(!library.seedBackgrounds(demo.dir.filePath(QStringLiteral("sfondi"))));
    QCOMPARE(sortedFiles(library.backgroundsDir()), QStringList{QStringLiteral("Mio.png")});
    // The subfolder is checked separately, because sortedFiles() lists no folders.
    QVERIFY(!QFileInfo::exists(library.backgroundsDir() + QStringLiteral("/H.264")));
}

// Starts a QCoreApplication, so no display is needed. The .moc file has to be included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLibrarySeed)
#include "tst_libraryseed.moc"
