// Song files chosen in the import dialog: text, OpenLyrics and ProPresenter documents into the
// library and the rundown, ProPresenter presentations as free blocks, and the report that names
// every refused file.

#include "model/library.h"
#include "model/showdocument.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/encodedsongs.h"
#include "common/prodocuments.h"
#include "common/slowreads.h"

#include <QDir>
#include <QJSEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The title line makes the song "Amen" whatever its file is called, and the two headed sections
// carry its words. Tests that write this text under other names, such as note.doc, therefore test
// the name and not the content.
const QByteArray kSongText = "Titolo: Amen\n\n[Strofa 1]\nAmen, amen\n\n[Ritornello]\nLode\n";

using SlowReads::Notices;
using SlowReads::settled;

// Gives the URL as text, the form a string from the interface has. toString() leaves spaces
// readable, so "Salmo 23.txt" reaches the import with a plain space and not as %20.
QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// A ProPresenter presentation: one cue per media file URL, in one cue group.
QByteArray presentation(const QStringList &mediaUrls)
{
    using namespace ProDocument;
    QList<QByteArray> fields;
    // The group refers to its cues by id, so the ids are collected in the order of mediaUrls:
    // three URLs give c0, c1 and c2, and the slides are expected in that same order.
    QStringList ids;
    for (qsizetype i = 0; i < mediaUrls.size(); ++i) {
        const QString id = QStringLiteral("c%1").arg(i);
        ids << id;
        fields << cue(id, QString(), {mediaAction(mediaUrls.at(i).toUtf8())});
    }
    fields << cueGroup(QStringLiteral("g"), QStringLiteral("Immagini"), ids);
    return join(fields);
}

// A ProPresenter song: one cue group of two text cues.
QByteArray proSong(const QString &title)
{
    using namespace ProDocument;
    // The parameter hides the function of the same name, so the call has to be qualified in spite
    // of the using directive.
    return join({ProDocument::title(title), textCue(QStringLiteral("a"), {}, QStringLiteral("Santo, santo")),
                 textCue(QStringLiteral("b"), {}, QStringLiteral("Osanna")),
                 cueGroup(QStringLiteral("g"), QStringLiteral("Strofa 1"),
                          {QStringLiteral("a"), QStringLiteral("b")})});
}

// The library's song imported from a source, or null.
const SongData *songFrom(ShowController &show, const QString &source)
{
    // The whole source text must match, prefix included, as in "testo: a.txt"; comparing only the
    // end would also accept "testo: data.txt". The pointer comes straight from the library's list,
    // so the tests finish with it before they import again or undo.
    for (const SongData *song : show.library().songs()) {
        if (song->fonte == source)
            return song;
    }
    return nullptr;
}

// Writes a file of one byte. It is no real picture or video, so where a test expects "immagine" or
// "video" for it, the kind can only come from the file's name. The callers make no folders first
// and rely on writeAll for missing parents.
bool touch(const QString &path)
{
    return writeAll(path, "x");
}

// Each slide of a block as "kind:media" or "testo:text".
QStringList describe(const EventElement &block)
{
    // A slide that has media shows only its media, even if it has text too; the text appears just
    // for slides without media. A list such as "testo:Prima", "testo:Seconda" checks kind, content
    // and order in one comparison.
    QStringList out;
    for (const FreeSlide &slide : block.slide)
        out << slide.tipo + QLatin1Char(':') + (slide.media.isEmpty() ? slide.testo : slide.media);
    return out;
}

} // namespace

// Drives the controller's import calls on files written to temporary folders and checks what they
// leave behind. Most tests build their own EditRig, write documents under "fuori/", attach a
// Notices recorder, start an import and pass its answer to settled(), whose text is compared with
// the expected report; library, rundown and undo steps are then read back. Qt Test runs init()
// before each test and each data row, so the home folder is never shared. The expectations lean on
// the rig's content: blocks L1 and C1 in the first rundown, C2 in the second, and a song titled
// "Inno".
class TestSongFileImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void localPathsOfInterfaceArguments_data();
    void localPathsOfInterfaceArguments();
    void textSongIntoTheLibraryOnce();
    void songBlockPlacedAndAddedAgain_data();
    void songBlockPlacedAndAddedAgain();
    void addedAgainFindsThisFilesSong();
    void emptyListReportsNothing();
    void refusedFilesAreNamedAndOthersGoOn();
    void songFilesInTheirEncodings_data();
    void songFilesInTheirEncodings();
    void proPresenterSongAndDamagedDocument();
    void presentationsBecomeBlocks_data();
    void presentationsBecomeBlocks();
    void presentationBlockOfTexts();
    void presentationOnAStalledVolumeSaysSo();
    void proPresenterLibrariesCountTheirDocuments();
    void folderImport_data();
    void folderImport();

private:
    // Replaced by init() before each test or data row; dropping the old QTemporaryDir deletes its
    // folder. It is null until init() has run, so home() must not be used in initTestCase().
    std::unique_ptr<QTemporaryDir> m_home;
    QString home(const QString &relative) const { return m_home->filePath(relative); }
};

void TestSongFileImport::initTestCase()
{
    // Set once, before any controller exists, because QSettings and QStandardPaths build their
    // locations from these two names.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

// Moved media are looked for under the home and libraries are listed from it: every test gets an
// empty one.
void TestSongFileImport::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // The folder has to be valid before its path is used as home. If either check fails, Qt Test
    // skips the test function, so no import runs against another home.
    QVERIFY(m_home->isValid() && useHome(m_home->path()));
}

// The rows cover the shapes a file list can arrive in: URL lists, plain text, a single URL, a
// script array and nested lists. They are expected to come out as one flat list of paths, in the
// order given.
void TestSongFileImport::localPathsOfInterfaceArguments_data()
{
    QTest::addColumn<QVariant>("files");
    // A script to evaluate instead, for the arrays the UI engine passes.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("two local-file URLs")
        << QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile("/a/uno.txt"),
                                           QUrl::fromLocalFile("/a/due.pro")})
        << QString() << QStringList{"/a/uno.txt", "/a/due.pro"};
    QTest::newRow("one empty string") << QVariant(QStringList{QString()}) << QString()
                                      << QStringList{};
    QTest::newRow("script array of three URL texts")
        << QVariant() << "['file:///c/tre.txt', 'file:///a/uno.txt', 'file:///b/due%20bis.xml']"
        << QStringList{"/c/tre.txt", "/a/uno.txt", "/b/due bis.xml"};
    QTest::newRow("one URL as text") << QVariant(QStringLiteral("file:///a/uno.txt")) << QString()
                                     << QStringList{"/a/uno.txt"};
    QTest::newRow("one URL") << QVariant(QUrl::fromLocalFile("/a/uno.txt")) << QString()
                             << QStringList{"/a/uno.txt"};
    // A web address has no local path, so it stays in the list as its full text instead of
    // vanishing; only the entry without content is dropped.
    QTest::newRow("nested lists, empty entries dropped")
        << QVariant(QVariantList{QStringList{"file:///a/uno.txt", ""},
                                 QVariant::fromValue(QUrl(QStringLiteral("https://x.org/b.txt")))})
        << QString() << QStringList{"/a/uno.txt", "https://x.org/b.txt"};
}

void TestSongFileImport::localPathsOfInterfaceArguments()
{
    QFETCH(QVariant, files);
    QFETCH(QString, script);
    QFETCH(QStringList, paths);

    // Declared outside the branch because the array made below belongs to the engine, which must
    // still be alive when localPaths() reads the array from the variant.
    QJSEngine engine;
    // A row with a script leaves its files column unset; the evaluated array takes its place,
    // still wrapped as a QJSValue and not converted to a list first.
    if (!script.isEmpty()) {
        const QJSValue array = engine.evaluate(script);
        QVERIFY(array.isArray());
        files = QVariant::fromValue(array);
    }
    QCOMPARE(ShowController::localPaths(files), paths);
}

// Without a title line the file's name titles the song; a second import of the same file
// changes nothing and is reported as a failure.
void TestSongFileImport::textSongIntoTheLibraryOnce()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/Salmo 23.txt"));
    QVERIFY(writeAll(path, "Il Signore è il mio pastore\n\nNon manco di nulla\n"));
    const QStringList blocks = f.uids(0);
    const qsizetype songs = show.library().songs().size();
    // Attached before the import starts, so that a notice sent during the call itself is recorded
    // too.
    Notices notices(show);
    // Starts as the opposite of what is expected, so the check further down passes only if
    // settled() has really written the outcome.
    bool failed = true;

    QCOMPARE(settled(notices, show.importFiles(url(path)), &failed),
             QStringLiteral("Importate 1 canzoni"));
    QVERIFY(!failed);
    QCOMPARE(notices.texts.last(), QStringLiteral("Importate 1 canzoni"));
    QCOMPARE(show.library().songs().size(), songs + 1);
    const SongData *song = songFrom(show, QStringLiteral("testo: Salmo 23.txt"));
    QVERIFY(song);
    QCOMPARE(song->titolo, QStringLiteral("Salmo 23"));
    QCOMPARE(song->templ, QStringLiteral("vesk"));
    // importFiles() fills the library only: the rundown's blocks must be the same after the first
    // import and after the refused second one.
    QCOMPARE(f.uids(0), blocks);

    const QString again
        = QStringLiteral("Importate 0 canzoni · non importate: Salmo 23.txt (già in libreria)");
    // The same file now comes as a QUrl inside a list, where the first call had a string. It must
    // still be recognised as the same song. Nothing is imported this time, so the outcome turns
    // from success to failure.
    QCOMPARE(settled(notices, show.importFiles(QVariantList{QUrl::fromLocalFile(path)}), &failed),
             again);
    QVERIFY(failed);
    QCOMPARE(notices.texts.last(), again);
    QCOMPARE(show.library().songs().size(), songs + 1);
    QCOMPARE(f.uids(0), blocks);
}

// An index of -1 names no row, and the block goes after the current one. With L1 current, L1 C1
// becomes L1 S C1 and then L1 S S C1. Index 0 puts each block at the top, giving S S L1 C1.
void TestSongFileImport::songBlockPlacedAndAddedAgain_data()
{
    QTest::addColumn<int>("scaletta");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("blocks");

    // "S" for the song's block; the first import's block, then the second one's.
    QTest::newRow("after the current block")
        << 0 << -1 << QStringList{"L1", "S", "S", "C1"};
    QTest::newRow("at a row") << 0 << 0 << QStringList{"S", "S", "L1", "C1"};
    QTest::newRow("after the last block") << 1 << -1 << QStringList{"C2", "S", "S"};
}

// Adding to the rundown finds a song imported before and adds its block again.
void TestSongFileImport::songBlockPlacedAndAddedAgain()
{
    QFETCH(int, scaletta);
    QFETCH(int, index);
    QFETCH(QStringList, blocks);

    EditRig f;
    ShowController &show = f.controller();
    show.selectScaletta(scaletta);
    // The second rundown's row expects the blocks after C2, so C2 is made the current block
    // explicitly.
    if (scaletta == 1)
        show.selectItem(QStringLiteral("C2"));
    const QString path = f.dir.filePath(QStringLiteral("fuori/amen.txt"));
    QVERIFY(writeAll(path, kSongText));
    const qsizetype songs = show.library().songs().size();
    Notices notices(show);

    // Both rounds expect the same report and success. importFiles() refuses a song already in the
    // library, while importFilesAt() reuses it, so the second round adds a block but no song.
    for (int time = 0; time < 2; ++time) {
        bool failed = true;
        QCOMPARE(settled(notices, show.importFilesAt(url(path), index), &failed),
                 QStringLiteral("Aggiunte alla scaletta 1 canzoni"));
        QVERIFY(!failed);
    }
    QCOMPARE(show.library().songs().size(), songs + 1);
    QStringList shape;
    QString songId;
    for (const EventElement &block : f.document().scaletta(scaletta)->elementi) {
        // The rig's own blocks have uids of two characters, such as L1. Any other length is taken
        // for a newly made block, so a rig block with a longer uid would be counted as the song's
        // here.
        if (block.uid.size() == 2) {
            shape << block.uid;
            continue;
        }
        shape << QStringLiteral("S");
        QCOMPARE(block.tipo, QStringLiteral("canzone"));
        // The first song block sets the id and the second must carry the same one: two blocks, one
        // library song.
        QVERIFY(songId.isEmpty() || songId == block.canzone);
        songId = block.canzone;
    }
    QCOMPARE(shape, blocks);
    QCOMPARE(show.library().song(songId)->titolo, QStringLiteral("Amen"));
}

// "testo: data.txt" ends with "a.txt" too: adding a.txt again must add a.txt's song, and import
// no other.
void TestSongFileImport::addedAgainFindsThisFilesSong()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString data = f.dir.filePath(QStringLiteral("fuori/data.txt"));
    const QString a = f.dir.filePath(QStringLiteral("fuori/a.txt"));
    QVERIFY(writeAll(data, "Dati\n"));
    QVERIFY(writeAll(a, "Prima lettera\n"));
    Notices notices(show);
    // Both songs must be in the library before a.txt is added again; with only one of them stored,
    // a lookup by the end of the source could not pick the wrong song.
    QCOMPARE(settled(notices, show.importFiles(QStringList{url(a), url(data)})),
             QStringLiteral("Importate 2 canzoni"));
    const qsizetype songs = show.library().songs().size();

    QCOMPARE(settled(notices, show.importFilesAt(url(a), 0)),
             QStringLiteral("Aggiunte alla scaletta 1 canzoni"));
    QCOMPARE(show.library().songs().size(), songs);
    // Index 0 puts the new block at the top, so the first element is the one just added. Its song
    // id leads back to the library, where the source tells which file it came from.
    const EventElement added = f.document().scaletta(0)->elementi.first();
    QCOMPARE(show.library().song(added.canzone)->fonte, QStringLiteral("testo: a.txt"));
}

void TestSongFileImport::emptyListReportsNothing()
{
    EditRig f;
    ShowController &show = f.controller();
    const QStringList blocks = f.uids(0);
    Notices notices(show);

    // With nothing to read, the answer is already the final report, so it is compared directly,
    // without settled().
    QCOMPARE(show.importFiles(QVariantList{}), QStringLiteral("Importate 0 canzoni"));
    QCOMPARE(show.importFilesAt(QStringList{}, -1),
             QStringLiteral("Aggiunte alla scaletta 0 canzoni"));
    // One notice for each of the two calls, and both count as failed: an import that brings
    // nothing in is not a success.
    QCOMPARE(notices.failed, (QList<bool>{true, true}));
    QCOMPARE(f.uids(0), blocks);
}

// A folder with a song file's name, a format that is no song and a text of header lines only are
// each named with their reason; the song among them is imported all the same.
void TestSongFileImport::refusedFilesAreNamedAndOthersGoOn()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString folder = f.dir.filePath(QStringLiteral("fuori/x.txt"));
    // The name ends in .txt, so the suffix alone would let it through; it can only be refused
    // because it is a folder.
    QVERIFY(QDir().mkpath(folder));
    const QString doc = f.dir.filePath(QStringLiteral("fuori/note.doc"));
    const QString headers = f.dir.filePath(QStringLiteral("fuori/vuoto.txt"));
    const QString song = f.dir.filePath(QStringLiteral("fuori/amen.txt"));
    QVERIFY(touch(doc));
    QVERIFY(writeAll(headers, "Titolo: Vuoto\nAutori: Nessuno\nCCLI: 12345\n"));
    QVERIFY(writeAll(song, kSongText));
    Notices notices(show);

    // The refusals follow the order of the list: folder, document, headers. The song stands
    // between them in the list, which shows that a refusal before it does not stop the import and
    // one after it does not undo it.
    QCOMPARE(settled(notices,
                     show.importFiles(QStringList{url(folder), url(doc), url(song), url(headers)})),
             QStringLiteral("Importate 1 canzoni · non importate: «x.txt» non è un file, note.doc "
                            "(formato non riconosciuto), vuoto.txt (senza testo)"));
    QStringList titles;
    for (const SongData *stored : show.library().songs())
        titles << stored->titolo;
    // "Inno" comes with the rig. The new song is expected before it, so this list is not in order
    // of import.
    QCOMPARE(titles, (QStringList{"Amen", "Inno"}));
}

void TestSongFileImport::songFilesInTheirEncodings_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("report");

    // For the two calls that take a list, the refused files are named in the order of
    // encodedSongs(), the picture first. The folder row further down names the same two files the
    // other way round.
    const QString refused = QStringLiteral(" · non importate: immagine.txt (non è un file di testo), "
                                           "dati.txt (non è un file di testo)");
    const QString added = QStringLiteral("Aggiunte alla scaletta 6 canzoni");
    QTest::newRow("importFilesAt") << "importFilesAt" << added + refused;
    QTest::newRow("dropFiles") << "dropFiles" << added + refused;
    // A folder's files come in the order of their names.
    QTest::newRow("importFolder")
        << "importFolder"
        << QStringLiteral("Importate 6 canzoni · non importate: dati.txt (non è un file di "
                          "testo), immagine.txt (non è un file di testo)");
}

// Song text files saved in UTF-8, UTF-16 or Windows-1252 each give their song with every letter
// whole; a picture and a block of data named .txt are refused by name, and the rest of the
// import is still one step.
void TestSongFileImport::songFilesInTheirEncodings()
{
    QFETCH(QString, entry);
    QFETCH(QString, report);

    EditRig f;
    ShowController &show = f.controller();
    const QString folder = f.dir.filePath(QStringLiteral("fuori/canti"));
    const QList<EncodedSong> files = encodedSongs();
    QVariantList urls;
    for (const EncodedSong &file : files) {
        const QString path = folder + QLatin1Char('/') + file.fileName;
        QVERIFY(writeAll(path, file.bytes));
        urls << QUrl::fromLocalFile(path);
    }
    const qsizetype songs = show.library().songs().size();
    // The depth of the undo stack before the import. Six songs may add just one step to it,
    // whichever call brought them in.
    const int steps = f.document().undoStack().count();
    Notices notices(show);

    // The three entry points get the same files: two as a list of URLs, the third as the folder
    // that holds them.
    const QString answer = entry == QLatin1String("importFilesAt") ? show.importFilesAt(urls, -1)
                           : entry == QLatin1String("dropFiles")   ? show.dropFiles(urls, 1)
                                                                   : show.importFolder(folder);
    bool failed = false;
    QCOMPARE(settled(notices, answer, &failed), report);
    // Six songs went in, yet the outcome still counts as failed because two files were refused.
    // The flag reports any refusal here, not only an import that brought nothing.
    QVERIFY(failed);
    QCOMPARE(f.document().undoStack().count(), steps + 1);
    QCOMPARE(show.undoText(), QStringLiteral("Importa file"));
    QCOMPARE(show.library().songs().size(), songs + 6);

    for (const EncodedSong &file : files) {
        const SongData *song = songFrom(show, QStringLiteral("testo: ") + file.fileName);
        // A null text marks the files that must be refused. For them the check is that no song has
        // their source, and the comparisons of title and words are skipped.
        if (file.text.isNull()) {
            QVERIFY2(!song, qPrintable(file.fileName));
            continue;
        }
        QVERIFY2(song, qPrintable(file.fileName));
        QCOMPARE(song->titolo, file.title);
        // The text of every slide in turn, across the groups, so a lost, split or reordered slide
        // shows up as well as a wrong letter.
        QStringList words;
        for (const SongGroupData &group : song->gruppi) {
            for (const SongSlide &slide : group.slide)
                words << slide.testo;
        }
        QCOMPARE(words, file.words);
        // Written whole too.
        const QJsonObject stored = readJsonObject(
            f.dir.filePath(QStringLiteral("canzoni/%1.json").arg(song->id)));
        QCOMPARE(stored.value(QStringLiteral("titolo")).toString(), file.title);
    }
    // Nothing garbled anywhere in the library: no replacement or control character.
    for (const SongData *song : show.library().songs()) {
        // The replacement character is what a decoder leaves for bytes it cannot read, and stray
        // control characters are typical of text decoded with the wrong width. The line feed is a
        // control character too and is allowed by name; a tab would fail.
        const QString text = song->asText();
        for (const QChar c : text) {
            QVERIFY2(c != QChar::ReplacementCharacter
                         && (c.category() != QChar::Other_Control || c == u'\n'),
                     qPrintable(song->fonte));
        }
    }

    // A single undo must take out all six songs, which brings the library back to the count from
    // before the import.
    show.undo();
    QCOMPARE(show.library().songs().size(), songs);
    QVERIFY(!songFrom(show, QStringLiteral("testo: utf8.txt")));
}

void TestSongFileImport::proPresenterSongAndDamagedDocument()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString song = f.dir.filePath(QStringLiteral("fuori/santo.pro"));
    const QString damaged = f.dir.filePath(QStringLiteral("fuori/rotto.pro"));
    QVERIFY(writeAll(song, proSong(QStringLiteral("Santo"))));
    // The file exists and can be opened, so the expected reason is that it holds no usable slide,
    // unlike a file that cannot be read, which is called "non leggibile".
    QVERIFY(writeAll(damaged, QByteArray("\x0a\xff\xff\xff\x0f", 5)));
    const QStringList blocks = f.uids(0);
    Notices notices(show);

    QCOMPARE(settled(notices, show.importFiles(QStringList{url(song), url(damaged)})),
             QStringLiteral("Importate 1 canzoni · non importate: rotto.pro (nessuna slide con "
                            "testo o media)"));
    QCOMPARE(f.uids(0), blocks);
    const SongData *stored = songFrom(show, QStringLiteral("ProPresenter: santo.pro"));
    QVERIFY(stored);
    QCOMPARE(stored->titolo, QStringLiteral("Santo"));
    QCOMPARE(stored->templ, QStringLiteral("vesk"));
    // The one cue group becomes one group of the song, and its two text cues become that group's
    // two slides.
    QCOMPARE(stored->gruppi.size(), 1);
    QCOMPARE(stored->gruppi.first().slide.size(), 2);
}

void TestSongFileImport::presentationsBecomeBlocks_data()
{
    // Files under "fuori/" are written before the call; "HOME/…" ones under the test's home.
    QTest::addColumn<QStringList>("present");
    // Each document "name.pro" with its media URLs, or "name.txt" / "name.pro=song" for songs.
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QStringList>("mediaUrls");
    QTest::addColumn<bool>("addToRundown");
    QTest::addColumn<QString>("report");
    // The new blocks after L1 (the current one), each as its slides.
    QTest::addColumn<QList<QStringList>>("blocks");

    // The path does not exist as written. The picture is found by its place under the home,
    // Pictures/Sfondi/croce.jpg, which shares the folder name and file name at the end.
    const QString moved = QStringLiteral("file:///Users/me/Media/Sfondi/croce.jpg");
    // The five cues stay five slides, but the report counts files and not uses: one picture was
    // found in another folder, so it says 1.
    QTest::newRow("five cues on one moved picture")
        << QStringList{"HOME/Pictures/Sfondi/croce.jpg"} << QStringList{"Croce.pro"}
        << QStringList{moved, moved, moved, moved, moved} << false
        << "1 presentazione con immagini aggiunta come blocco · 1 immagini o video ritrovati in "
           "un'altra cartella"
        << QList<QStringList>{QStringList(5, "immagine:HOME/Pictures/Sfondi/croce.jpg")};
    // The missing video costs only its own slide. The two pictures still make a block, and the
    // import counts as successful although the report mentions the missing file.
    QTest::newRow("one missing video, two pictures")
        << QStringList{"fuori/a.png", "fuori/b.jpeg"} << QStringList{"Culto.pro"}
        << QStringList{"FUORI/a.png", "file:///non/ci/sono/clip.mp4", "FUORI/b.jpeg"} << true
        << "1 presentazione con immagini aggiunta come blocco · Culto: 1 file non trovati"
        << QList<QStringList>{{"immagine:fuori/a.png", "immagine:fuori/b.jpeg"}};
    QTest::newRow("all media missing")
        << QStringList{} << QStringList{"Vuota.pro"}
        << QStringList{"file:///non/ci/sono/a.png", "file:///non/ci/sono/b.mov"} << false
        << "Importate 0 canzoni · non importate: Vuota.pro (immagini e video non trovati sul "
           "disco (2))"
        << QList<QStringList>{};
    // The picture exists, so only the title stands in the way: the document's name matches a block
    // already in the rundown.
    QTest::newRow("already a block title")
        << QStringList{"fuori/a.png"} << QStringList{"Benvenuti.pro"} << QStringList{"FUORI/a.png"}
        << false << "Importate 0 canzoni · non importate: Benvenuti.pro (già in scaletta)"
        << QList<QStringList>{};
    QTest::newRow("video by the stored suffix")
        << QStringList{"fuori/CLIP.MOV"} << QStringList{"Video.pro"}
        << QStringList{"FUORI/CLIP.MOV"} << false
        << "1 presentazione con immagini aggiunta come blocco"
        << QList<QStringList>{{"video:fuori/CLIP.MOV"}};
    QTest::newRow("one song and one presentation")
        << QStringList{"fuori/a.png"} << QStringList{"amen.txt", "Foto.pro"}
        << QStringList{"FUORI/a.png"} << false
        << "Importate 1 canzoni · 1 presentazione con immagini aggiunta come blocco"
        << QList<QStringList>{{"immagine:fuori/a.png"}};
    // The song's block stands between the two presentations, just as amen.txt stands between them
    // in the list. Songs and presentations are therefore placed in one sequence and not in two
    // groups.
    QTest::newRow("songs added, presentations in path order")
        << QStringList{"fuori/a.png"} << QStringList{"Due.pro", "amen.txt", "Uno.pro"}
        << QStringList{"FUORI/a.png"} << true
        << "Aggiunte alla scaletta 1 canzoni · 2 presentazioni con immagini aggiunte come blocchi"
        << QList<QStringList>{{"immagine:fuori/a.png"}, {"song"}, {"immagine:fuori/a.png"}};
}

// ProPresenter documents without lyrics become free blocks at the insertion point, their media
// used where they are found now; those without any usable slide are refused.
void TestSongFileImport::presentationsBecomeBlocks()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, documents);
    QFETCH(QStringList, mediaUrls);
    QFETCH(bool, addToRundown);
    QFETCH(QString, report);
    QFETCH(QList<QStringList>, blocks);

    EditRig f;
    ShowController &show = f.controller();
    const QString out = f.dir.filePath(QStringLiteral("fuori"));
    // Takes its text by value, because replace() edits in place. The match is case-sensitive, so
    // "FUORI/" is left alone, and a prefix stays as it is: "immagine:fuori/a.png" becomes
    // "immagine:" plus the full path.
    const auto local = [&](QString text) {
        return text.replace(QStringLiteral("HOME/"), m_home->path() + QLatin1Char('/'))
            .replace(QStringLiteral("fuori/"), out + QLatin1Char('/'));
    };
    for (const QString &file : present)
        QVERIFY(touch(local(file)));
    QStringList urls;
    // A copy for each round, since replace() changes the string. URLs without the marker pass
    // unchanged, which keeps the missing and moved media pointing where the row says.
    for (QString media : mediaUrls)
        urls << media.replace(QStringLiteral("FUORI/"), QUrl::fromLocalFile(out).toString() + '/');
    QStringList paths;
    for (const QString &name : documents) {
        const QString path = out + QLatin1Char('/') + name;
        QVERIFY(writeAll(path, name.endsWith(QLatin1String(".txt")) ? kSongText
                                                                     : presentation(urls)));
        paths << url(path);
    }
    Notices notices(show);

    const QString result
        = addToRundown ? show.importFilesAt(paths, -1) : show.importFiles(QVariant(paths));
    bool failed = false;
    QCOMPARE(settled(notices, result, &failed), report);
    QCOMPARE(notices.texts.last(), report);
    // In these rows, the ones without a new block have no imported song either, so an empty block
    // list means that nothing came in at all.
    QCOMPARE(failed, blocks.isEmpty());

    const QList<EventElement> rundown = f.document().scaletta(0)->elementi;
    QCOMPARE(rundown.first().uid, QStringLiteral("L1"));
    QCOMPARE(rundown.last().uid, QStringLiteral("C1"));
    QList<QStringList> made;
    QStringList titles;
    // L1 and C1 were just checked at the two ends, so whatever lies between them was made by the
    // import. The bounds leave out both ends.
    for (qsizetype i = 1; i + 1 < rundown.size(); ++i) {
        const EventElement &block = rundown.at(i);
        made << (block.tipo == QLatin1String("canzone") ? QStringList{"song"} : describe(block));
        titles << block.titolo;
        for (const FreeSlide &slide : block.slide)
            QVERIFY(!slide.id.isEmpty());
    }
    QList<QStringList> expected;
    for (const QStringList &block : blocks) {
        QStringList slides;
        for (const QString &slide : block)
            slides << local(slide);
        expected << slides;
    }
    QCOMPARE(made, expected);
    // A presentation block is titled by its document.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (made.at(i) != QStringList{"song"})
            QVERIFY(documents.contains(titles.at(i) + QStringLiteral(".pro")));
    }
}

// A document of text cues only is a block of text slides; one that cannot be opened gives no
// block and says so.
void TestSongFileImport::presentationBlockOfTexts()
{
    using namespace ProDocument;
    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/Annunci.settimana.pro"));
    // The cues are stored as b, a but the group lists a, b. The slides must follow the group, so
    // "Prima" comes before "Seconda".
    QVERIFY(writeAll(path, join({textCue("b", {}, "Seconda"), textCue("a", {}, "Prima"),
                                 cueGroup("g", "Annunci", {"a", "b"})})));

    QString warning;
    const EventElement block = show.proPresentationBlock(path, &warning);
    QCOMPARE(warning, QString());
    QCOMPARE(block.tipo, QStringLiteral("libero"));
    // Only the last suffix is removed from the file name, so the dot inside "Annunci.settimana"
    // survives in the title.
    QCOMPARE(block.titolo, QStringLiteral("Annunci.settimana"));
    QCOMPARE(describe(block), (QStringList{"testo:Prima", "testo:Seconda"}));

    const EventElement none
        = show.proPresentationBlock(f.dir.filePath(QStringLiteral("fuori/manca.pro")), &warning);
    QCOMPARE(warning, QStringLiteral("non leggibile"));
    QVERIFY(none.tipo.isEmpty() && none.titolo.isEmpty() && none.slide.isEmpty());
}

// Read on the calling thread, a document whose reader stops answering is given up after the
// reader's time-out and named as a disk that does not answer, never as an unreadable file.
void TestSongFileImport::presentationOnAStalledVolumeSaysSo()
{
    using namespace ProDocument;
    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/Annunci.pro"));
    QVERIFY(writeAll(path, join({textCue("a", {}, "Prima"), cueGroup("g", "Annunci", {"a"})})));
    // The time-out is shared by all readers, so it must return to its usual value even when a
    // failed check leaves the test early. The guard is set before the value changes.
    const auto restore = qScopeGuard([] { LinkedReader::setTimeoutMs(15000); });
    LinkedReader::setTimeoutMs(300);
    // The look at the file answers; its reader does not.
    SlowReads::ReaderHold hold(2);
    hold.turned();

    QString warning;
    const EventElement block = show.proPresentationBlock(path, &warning);
    QCOMPARE(warning, QStringLiteral("il disco non risponde"));
    QVERIFY(block.slide.isEmpty());
    // Two readers were started, the look and the reading itself, so the document was not tried
    // again after the time-out.
    QCOMPARE(hold.started(), 2);
    QCOMPARE(hold.overdue(), 0);
}

void TestSongFileImport::proPresenterLibrariesCountTheirDocuments()
{
    EditRig f;
    ShowController &show = f.controller();
    // The home is empty at this point, so a missing ProPresenter folder has to give an empty list.
    QCOMPARE(show.proPresenterLibraries(), QVariantList());

    const QString folder = home(QStringLiteral("Documents/ProPresenter/Libraries/Domenica"));
    // Only the files directly in the library count: uno.pro, due.pro and SONG.PRO make 3. The
    // upper-case suffix is accepted, note.txt is not a document, and the two files in Vecchi are
    // neither counted nor listed as a library of their own.
    for (const char *name : {"uno.pro", "due.pro", "SONG.PRO", "note.txt", "Vecchi/tre.pro",
                                "Vecchi/quattro.pro"})
        QVERIFY(touch(folder + QLatin1Char('/') + QLatin1String(name)));

    const QVariantMap row{{"nome", "Domenica"}, {"percorso", folder}, {"file", 3}};
    QCOMPARE(show.proPresenterLibraries(), QVariantList{row});
}

void TestSongFileImport::folderImport_data()
{
    QTest::addColumn<QString>("folder");
    // "name.pro" a presentation of one picture, "name.pro=song" a ProPresenter song, "name.txt" a
    // text song; "sub/…" inside a sub-folder.
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QString>("report");
    // The rundown that gets the presentation blocks at its end ("" none), and the current one
    // afterwards.
    QTest::addColumn<QString>("blocksIn");
    QTest::addColumn<QString>("current");

    // A rundown of this name exists, so it receives the block, and the current rundown stays
    // "Mattina". Only a newly made rundown becomes current, as the next row shows.
    QTest::newRow("named like a rundown")
        << "Pomeriggio" << QStringList{"Foto.pro", "amen.txt"}
        << "Importate 1 canzoni · 1 presentazione con immagini aggiunta come blocco"
        << "Pomeriggio" << "Mattina";
    QTest::newRow("a new rundown in the current day")
        << "Culto" << QStringList{"Foto.pro", "santo.pro=song"}
        << "Importate 1 canzoni · 1 presentazione con immagini aggiunta come blocco · nuova "
           "scaletta «Culto»"
        << "Culto" << "Culto";
    // A folder's unsuitable files are passed over in silence: note.doc does not appear in the
    // report, whereas the same kind of file chosen by hand is refused by name.
    QTest::newRow("songs only, sub-folders left alone")
        << "Canti" << QStringList{"amen.txt", "santo.pro=song", "sub/Foto.pro", "note.doc"}
        << "Importate 2 canzoni" << "" << "Mattina";
    // With no documents to write, the folder is never created, so the call gets a path that does
    // not exist.
    QTest::newRow("missing folder") << "Manca" << QStringList{} << "Importate 0 canzoni" << ""
                                    << "Mattina";
}

// A ProPresenter library folder: its songs into the library only, its picture presentations as
// blocks of the rundown named after it, made and made current when there is none.
void TestSongFileImport::folderImport()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, documents);
    QFETCH(QString, report);
    QFETCH(QString, blocksIn);
    QFETCH(QString, current);

    EditRig f;
    ShowController &show = f.controller();
    const QString dir = f.dir.filePath(QStringLiteral("fuori/") + folder);
    const QString picture = f.dir.filePath(QStringLiteral("fuori/a.png"));
    QVERIFY(touch(picture));
    for (const QString &document : documents) {
        // Cuts off the "=song" mark, so "santo.pro=song" is written as santo.pro. The mark only
        // chooses the bytes.
        const QString name = document.section(QLatin1Char('='), 0, 0);
        // Names that do not end in .pro get the song text, note.doc included. That file is thus a
        // readable song and can be left out only because of its suffix.
        const QByteArray bytes = document.endsWith(QLatin1String("=song"))
                                     ? proSong(QStringLiteral("Santo"))
                                 : name.endsWith(QLatin1String(".pro"))
                                     ? presentation({url(picture)})
                                     : kSongText;
        QVERIFY(writeAll(dir + QLatin1Char('/') + name, bytes));
    }
    const int rundowns = f.document().scalettaCount();
    // The block uids of each rundown before the import, by index, for the comparison at the end.
    QList<QStringList> before;
    for (int i = 0; i < rundowns; ++i)
        before << f.uids(i);
    Notices notices(show);

    bool failed = false;
    QCOMPARE(settled(notices, show.importFolder(dir), &failed), report);
    QCOMPARE(notices.texts.last(), report);
    QCOMPARE(failed, report.startsWith(QLatin1String("Importate 0")));

    const int added = blocksIn == QLatin1String("Culto") ? 1 : 0;
    QCOMPARE(f.document().scalettaCount(), rundowns + added);
    if (added) {
        // Appended to the current rundown's day, so before the next day's rundowns.
        QCOMPARE(f.document().scaletta(2)->nome, QStringLiteral("Culto"));
        QCOMPARE(f.document().dayName(2), QStringLiteral("Giorno 1"));
        // The new rundown takes index 2 and moves the later ones down by one. An empty entry at
        // the same place keeps the earlier lists in line with their rundowns.
        before.insert(2, QStringList());
    }
    QCOMPARE(f.document().scaletta(show.currentScaletta())->nome, current);
    // Every rundown as it was, but the one named after the folder with one block more at its end.
    for (int i = 0; i < f.document().scalettaCount(); ++i) {
        QStringList expected = before.at(i);
        const QStringList now = f.uids(i);
        if (f.document().scaletta(i)->nome == blocksIn) {
            QCOMPARE(now.size(), expected.size() + 1);
            const EventElement &block = f.document().scaletta(i)->elementi.last();
            QCOMPARE(block.titolo, QStringLiteral("Foto"));
            QCOMPARE(describe(block), QStringList{QStringLiteral("immagine:") + picture});
            // The new block's uid cannot be known beforehand, so it is taken from the result after
            // its count, title and slides have been checked. The comparison that follows then
            // proves that the older blocks kept their uids and order.
            expected << now.last();
        }
        QCOMPARE(now, expected);
    }
}

// Supplies main() and runs the private slots. The class with Q_OBJECT is defined in a source file,
// so its generated moc code has to be included after it.
QTEST_MAIN(TestSongFileImport)
#include "tst_songfileimport.moc"
