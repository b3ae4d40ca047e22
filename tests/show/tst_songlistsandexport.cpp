/*
 * Tests how the show controller lists the songs of a rundown and of the library, and how it
 * exports them as a PDF book, OpenLyrics files or text files. Tests that need a controller build
 * their own EditRig, so no songs or files carry over between them. Where a test needs different
 * event data, it rewrites the stored JSON before first asking the rig for its controller. Export
 * tests then compare the returned text, often the message signal as well, and what is on disk. The
 * last test covers the conversion of interface values into plain local paths, which needs no rig.
 */
#include "content/songimport.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/translations.h"

#include <QDir>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace TestSupport;

namespace {

// Adds blocks to the first rundown of the stored event, before the controller reads it.
void appendSongBlocks(EditRig &f, const QStringList &songIds)
{
    // Qt's JSON classes hand out values, not references, so each level read here is a separate
    // copy. Changing the blocks alone would leave the event as it was: every level has to be put
    // back into its parent, from the innermost outwards, before the file is written.
    QJsonObject event = readJsonObject(f.eventFile());
    QJsonArray days = event.value(QStringLiteral("giorni")).toArray();
    QJsonObject day = days.at(0).toObject();
    QJsonArray rundowns = day.value(QStringLiteral("scalette")).toArray();
    QJsonObject rundown = rundowns.at(0).toObject();
    QJsonArray blocks = rundown.value(QStringLiteral("elementi")).toArray();
    int n = 0;
    // The counter goes up before use, so the added blocks get the uids X1, X2, X3 in the order of
    // the ids. An id is stored as given, even when it is empty or matches no song.
    for (const QString &id : songIds)
        blocks.append(QJsonObject{{QStringLiteral("uid"), QStringLiteral("X%1").arg(++n)},
                                  {QStringLiteral("tipo"), QStringLiteral("canzone")},
                                  {QStringLiteral("canzone"), id}});
    rundown.insert(QStringLiteral("elementi"), blocks);
    rundowns.replace(0, rundown);
    day.insert(QStringLiteral("scalette"), rundowns);
    days.replace(0, day);
    event.insert(QStringLiteral("giorni"), days);
    QVERIFY(writeAll(f.eventFile(), indented(event)));
}

QStringList filesIn(const QString &folder)
{
    // Gives bare file names sorted by name, without subfolders, so that tests can compare the
    // whole list and notice an extra file too.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase once before the
// others. A slot ending in _data fills the table for the test of the same name, which then runs
// once per row.
class TestSongListsAndExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rundownSongsAreListedOnceAndOnlyWhenInTheLibrary();
    void allSongIdsFollowTheSongsList();
    void rundownLabel();
    void nothingToExport_data();
    void nothingToExport();
    void pdfBook_data();
    void pdfBook();
    void pdfFailureIsReported();
    void filesGoToAFolderWithFreeNames_data();
    void filesGoToAFolderWithFreeNames();
    void percentInTitleStaysInFileNames();
    void messagesAreTranslated();
    void localPathsFlattensWhatTheInterfacePasses();
};

void TestSongListsAndExport::initTestCase()
{
    // Qt derives default settings and standard data locations from these two names, so they are
    // set before any test builds a rig.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestSongListsAndExport::rundownSongsAreListedOnceAndOnlyWhenInTheLibrary()
{
    EditRig f;
    // Of the three added ids, "perso" has no song in the library and the last one is empty, so
    // both must drop out and leave "inno" once. The blocks have to be in the file before
    // controller() is called.
    appendSongBlocks(f, {QStringLiteral("perso"), QStringLiteral("inno"), QString()});
    ShowController &show = f.controller();
    QCOMPARE(show.scalettaSongIds(), QStringList{QStringLiteral("inno")});
    // Index 2 lands on the second day's rundown, where the expected list is empty.
    show.selectScaletta(2);
    QCOMPARE(show.scalettaSongIds(), QStringList());
}

void TestSongListsAndExport::allSongIdsFollowTheSongsList()
{
    EditRig f;
    ShowController &show = f.controller();
    // The title argument is empty, so the title can only come from the "Titolo:" line of the text.
    // The new song is created after "inno" yet expected before it, which shows that the list
    // doesn't follow the order of creation.
    const QString amen
        = show.createSong(QString(), QStringLiteral("Titolo: Amen\n\n[Strofa 1]\nAmen"));
    QVERIFY(!amen.isEmpty());
    QCOMPARE(show.allSongIds(), (QStringList{amen, QStringLiteral("inno")}));
}

void TestSongListsAndExport::rundownLabel()
{
    EditRig f;
    ShowController &show = f.controller();
    QCOMPARE(show.scalettaLabel(), QStringLiteral("Convegno · Giorno 1 Mattina"));
    show.selectScaletta(2);
    QCOMPARE(show.scalettaLabel(), QStringLiteral("Convegno · Giorno 2 Domenica"));

    // A day without a name gives the rundown's name alone.
    EditRig unnamed;
    QJsonObject event = readJsonObject(unnamed.eventFile());
    QJsonArray days = event.value(QStringLiteral("giorni")).toArray();
    QJsonObject day = days.at(0).toObject();
    day.insert(QStringLiteral("nome"), QString());
    days.replace(0, day);
    event.insert(QStringLiteral("giorni"), days);
    QVERIFY(writeAll(unnamed.eventFile(), indented(event)));
    // The space that separates day and rundown must vanish with the day's name, or the label would
    // read "Convegno ·  Mattina".
    QCOMPARE(unnamed.controller().scalettaLabel(), QStringLiteral("Convegno · Mattina"));
}

void TestSongListsAndExport::nothingToExport_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<QString>("format");

    // Each row lacks one thing an export needs: ids, ids that still have a song, or a target. The
    // formats differ too, so the refusal is checked for all three.
    QTest::newRow("no ids") << QStringList() << true << QStringLiteral("pdf");
    QTest::newRow("deleted songs")
        << QStringList{QStringLiteral("perso")} << true << QStringLiteral("txt");
    QTest::newRow("no target") << QStringList{QStringLiteral("inno")} << false
                               << QStringLiteral("openlyrics");
}

void TestSongListsAndExport::nothingToExport()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, withTarget);
    QFETCH(QString, format);
    EditRig f;
    ShowController &show = f.controller();
    // A spy records only what is emitted after it is created, so it has to come before the export.
    QSignalSpy messages(&show, &ShowController::message);
    const QString target = withTarget ? f.dir.filePath(QStringLiteral("uscita")) : QString();
    // With nothing to export the returned text is empty, and the reason reaches the user through
    // the signal alone.
    QCOMPARE(show.exportSongs(ids, format, target), QString());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Nessuna canzone da esportare"));
    // A text or OpenLyrics export would leave a folder with the target's name, a PDF export a file
    // with the suffix added, so both names are checked.
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("uscita"))));
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("uscita.pdf"))));
}

void TestSongListsAndExport::pdfBook_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");

    QTest::newRow("suffix added") << QStringLiteral("libretto") << QStringLiteral("libretto.pdf");
    // The suffix is recognised whatever its case: the name must not become "LIBRETTO.PDF.pdf".
    QTest::newRow("suffix in capitals kept")
        << QStringLiteral("LIBRETTO.PDF") << QStringLiteral("LIBRETTO.PDF");
}

void TestSongListsAndExport::pdfBook()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);
    const QString url = QUrl::fromLocalFile(f.dir.filePath(target)).toString();
    // The same id given twice counts as two songs. Unlike the rundown's song list, an export keeps
    // repeats.
    const QString text = show.exportSongs({QStringLiteral("inno"), QStringLiteral("inno")},
                                          QStringLiteral("pdf"), url, show.scalettaLabel());
    QCOMPARE(text, QStringLiteral("PDF pronto: %1 (2 canzoni)").arg(file));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), text);
    QVERIFY(readAll(f.dir.filePath(file)).startsWith("%PDF"));
}

void TestSongListsAndExport::pdfFailureIsReported()
{
    EditRig f;
    ShowController &show = f.controller();
    // A folder stands where the book would go.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("libretto.pdf")));
    // The target gains ".pdf" and so meets the folder of that name, which can't be opened as a
    // file. The failure comes back as text, whereas an export with no songs returns an empty
    // string.
    QCOMPARE(show.exportSongs({QStringLiteral("inno")}, QStringLiteral("pdf"),
                              f.dir.filePath(QStringLiteral("libretto"))),
             QStringLiteral("PDF non creato: PDF non scritto"));
}

void TestSongListsAndExport::filesGoToAFolderWithFreeNames_data()
{
    // The "expected" column holds only the file suffix; the test puts the song's name in front of
    // it.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    QTest::newRow("openlyrics") << QStringLiteral("openlyrics") << QStringLiteral("xml")
                                << QStringLiteral("Esportate 3 canzoni in OpenLyrics · Canti");
    QTest::newRow("txt") << QStringLiteral("txt") << QStringLiteral("txt")
                         << QStringLiteral("Esportate 3 canzoni in testo · Canti");
    QTest::newRow("empty format is text") << QString() << QStringLiteral("txt")
                                          << QStringLiteral("Esportate 3 canzoni in testo · Canti");
}

void TestSongListsAndExport::filesGoToAFolderWithFreeNames()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    EditRig f;
    ShowController &show = f.controller();
    const QString folder = f.dir.filePath(QStringLiteral("nuova/Canti"));
    // This file takes the first name the export would choose, so numbering has to start at 2.
    QVERIFY(writeAll(folder + QStringLiteral("/Inno.") + expected, "di prima"));
    QSignalSpy messages(&show, &ShowController::message);

    // Four ids go in and "perso" is dropped, which leaves the three songs the message counts. The
    // target ends in a slash, yet the message must still name the folder "Canti".
    const QString text
        = show.exportSongs({QStringLiteral("inno"), QStringLiteral("perso"), QStringLiteral("inno"),
                            QStringLiteral("inno")},
                           format, QUrl::fromLocalFile(folder + QLatin1Char('/')).toString());
    QCOMPARE(text, message);
    QCOMPARE(messages.size(), 1);
    // The numbered names come first because a space sorts before a dot. With "Inno" taken, the
    // three copies become "Inno 2", "Inno 3" and "Inno 4".
    QCOMPARE(
        filesIn(folder),
        (QStringList{QStringLiteral("Inno 2.") + expected, QStringLiteral("Inno 3.") + expected,
                     QStringLiteral("Inno 4.") + expected, QStringLiteral("Inno.") + expected}));
    QCOMPARE(readAll(folder + QStringLiteral("/Inno.") + expected), QByteArray("di prima"));

    // What was written reads back as the stored song.
    const QByteArray written = readAll(folder + QStringLiteral("/Inno 2.") + expected);
    const Song song = expected == QLatin1String("xml")
                          ? SongImport::parseOpenLyrics(written)
                          : SongImport::parse(QString::fromUtf8(written));
    QCOMPARE(song.title, QStringLiteral("Inno"));
    QCOMPARE(song.order, (QStringList{QStringLiteral("S1"), QStringLiteral("R")}));
    QCOMPARE(song.groups.size(), 2);
    QCOMPARE(song.groups.at(0).slides,
             (QStringList{QStringLiteral("Prima"), QStringLiteral("Seconda")}));
}

void TestSongListsAndExport::percentInTitleStaysInFileNames()
{
    EditRig f;
    ShowController &show = f.controller();
    // The title holds a QString::arg marker. Filling "%1 %2.txt" with the title and then with 2,
    // in separate calls, would give "Canto 2 %2.txt", because the second call replaces the lowest
    // marker it finds, the one from the title.
    const QString id = show.createSong(QStringLiteral("Canto %1"), QStringLiteral("[Strofa 1]\na"));
    QVERIFY(!id.isEmpty());
    const QString folder = f.dir.filePath(QStringLiteral("Canti"));
    show.exportSongs({id, id}, QStringLiteral("txt"), folder);
    QCOMPARE(filesIn(folder),
             (QStringList{QStringLiteral("Canto %1 2.txt"), QStringLiteral("Canto %1.txt")}));
}

void TestSongListsAndExport::messagesAreTranslated()
{
    EditRig f;
    ShowController &show = f.controller();
    // The translator is installed after the controller exists, so the messages must be looked up
    // when they are produced, not stored at construction.
    InstalledTranslator english;
    QVERIFY(english.load(catalogPath(QStringLiteral("en"))));
    QCOMPARE(show.exportSongs({}, QStringLiteral("pdf"), f.dir.path()), QString());
    const QString folder = f.dir.filePath(QStringLiteral("Canti"));
    QCOMPARE(show.exportSongs({QStringLiteral("inno")}, QStringLiteral("txt"), folder),
             QStringLiteral("Exported 1 song to text · Canti"));
    // Two songs need the plural form, where the export above needed the singular; the catalogue
    // has to supply both.
    QCOMPARE(show.exportSongs({QStringLiteral("inno"), QStringLiteral("inno")},
                              QStringLiteral("openlyrics"), folder),
             QStringLiteral("Exported 2 songs to OpenLyrics · Canti"));
    QCOMPARE(show.exportSongs({QStringLiteral("inno")}, QStringLiteral("pdf"),
                              f.dir.filePath(QStringLiteral("libro"))),
             QStringLiteral("PDF ready: libro.pdf (1 song)"));
}

void TestSongListsAndExport::localPathsFlattensWhatTheInterfacePasses()
{
    // These names hold characters that URLs treat specially. As text, the second URL has "%23" in
    // place of "#", which would otherwise start a fragment, so localPaths has to decode it.
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/tmp/c#d.txt"));
    QCOMPARE(ShowController::localPaths(QVariant::fromValue(QList<QUrl>{a, b})),
             (QStringList{QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/c#d.txt")}));
    QCOMPARE(ShowController::localPaths(a.toString()), QStringList{QStringLiteral("/tmp/a b.txt")});
    QCOMPARE(ShowController::localPaths(QVariant(a)), QStringList{QStringLiteral("/tmp/a b.txt")});
    // Lists may be nested and mix plain strings with URLs: the result is one flat list in the same
    // order, without the empty entry.
    QCOMPARE(ShowController::localPaths(
                 QVariantList{QString(), a.toString(), QStringList{b.toString()}}),
             (QStringList{QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/c#d.txt")}));
    // An address that isn't a local file comes through unchanged.
    QCOMPARE(ShowController::localPaths(QStringLiteral("https://x.org/y")),
             QStringList{QStringLiteral("https://x.org/y")});
    QCOMPARE(ShowController::localPaths(QStringList{QString()}), QStringList());

    // A JavaScript array can arrive wrapped as a QJSValue instead of a QVariantList, so it needs
    // its own case. The engine is declared first because the value depends on it and must not
    // outlive it.
    QJSEngine engine;
    const QJSValue array = engine.evaluate(
        QStringLiteral("['file:///tmp/1.txt', 'file:///tmp/2.txt', 'file:///tmp/3.txt']"));
    QCOMPARE(ShowController::localPaths(QVariant::fromValue(array)),
             (QStringList{QStringLiteral("/tmp/1.txt"), QStringLiteral("/tmp/2.txt"),
                          QStringLiteral("/tmp/3.txt")}));
}

// QTEST_MAIN supplies main() with an application object. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestSongListsAndExport)
#include "tst_songlistsandexport.moc"
