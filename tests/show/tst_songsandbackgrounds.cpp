/*
 * Runs song and background editing through a real controller and checks every outcome in several
 * places: the model, the JSON files on disk, the undo stack and the messages shown to the user.
 * Each test function or data row builds its own EditRig, a scratch library with an event of two
 * rundowns and the song "inno", so no row sees the edits of another. Tests usually snapshot the
 * files first, make one edit, compare, and then undo or try a refusal. Files that a test adds are
 * written before the controller is first requested. Message spies are attached after the setup
 * steps, so their counts cover only the edit being tested.
 */
#include "content/slidebuilder.h"
#include "media/backgroundservice.h"
#include "model/documents.h"
#include "show/livestate.h"
#include "show/showcontroller.h"
#include "show/songsandbackgrounds.h"

#include "common/editrig.h"
#include "common/modelrows.h"
#include "common/slowreads.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

// The event file and every song file, by file name: what undo and redo must put back.
QHash<QString, QJsonObject> storedState(const EditRig &f)
{
    // The event goes in under a key without a suffix. Song keys end in ".json", so no song file
    // can overwrite it in the hash.
    QHash<QString, QJsonObject> files{{QStringLiteral("evento"), readJsonObject(f.eventFile())}};
    const QDir songs(f.dir.filePath(QStringLiteral("canzoni")));
    for (const QString &name : songs.entryList({QStringLiteral("*.json")}, QDir::Files))
        files.insert(name, readJsonObject(songs.filePath(name)));
    return files;
}

// Names of the files in the library's trash folder. QDir gives an empty list when the folder does
// not exist, so this also works before the first deletion.
QStringList trashed(const EditRig &f)
{
    return QDir(f.dir.filePath(QStringLiteral("cestino"))).entryList(QDir::Files);
}

// The texts group by group in stored order. The arrangement is not applied, so a refrain sung
// three times appears once here.
QStringList slideTexts(const SongData &song)
{
    QStringList texts;
    for (const SongGroupData &group : song.gruppi) {
        for (const SongSlide &slide : group.slide)
            texts << slide.testo;
    }
    return texts;
}

// Both arguments are pasted in as raw XML. A caller must pass well-formed markup in UTF-8 and
// escape any special characters itself, or the import would get a broken file.
QByteArray openLyrics(const QByteArray &properties, const QByteArray &lyrics)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">\n"
           "<properties>"
           + properties + "</properties>\n<lyrics>" + lyrics + "</lyrics>\n</song>\n";
}

// A complete song text: title line, blank line, then two labelled groups. Its title differs from
// that of "inno", so saving it over that song is a real change.
const QString amenText
    = QStringLiteral("Titolo: Amen\n\n[Strofa 1]\nAmen, amen\n\n[Ritornello]\nLode");

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase() first. A slot ending
// in _data fills the table for the slot of the same name, which then runs once for each row.
class TestSongsAndBackgrounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void songEditIsOneWrittenUndoableStep_data();
    void songEditIsOneWrittenUndoableStep();
    void createSong_data();
    void createSong();
    void updateSongTextKeepsSlidesAndRefreshesWhilePreparing_data();
    void updateSongTextKeepsSlidesAndRefreshesWhilePreparing();
    void updateSongTextRefusals();
    void untitledSongSurvivesItsOwnText();
    void importedSongSurvivesItsOwnText_data();
    void importedSongSurvivesItsOwnText();
    void songUsesCountsEveryBlock();
    void deletingSongUsedInTwoRundownsIsOneStep();
    void failedSongDeletionIsReported_data();
    void failedSongDeletionIsReported();
    void deleteBackground();
    void renameBackground();

private:
    // Two pictures in the library's backgrounds folder, "alba" on air.
    static void addBackgrounds(EditRig &f);
};

// QSettings and the standard paths derive their locations from these two names, so they are set
// once, before any test makes a controller.
void TestSongsAndBackgrounds::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

// Each row carries the edit itself as a callable, so one test body can hold three different edits
// to the same rule. A QVERIFY inside a lambda returns from the lambda only: the failure is
// recorded, but the test body goes on.
void TestSongsAndBackgrounds::songEditIsOneWrittenUndoableStep_data()
{
    using Edit = std::function<void(SongsAndBackgrounds &)>;
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("createSong") << Edit([](SongsAndBackgrounds &a) {
        QVERIFY(!a.createSong(QString(), amenText).isEmpty());
    }) << "Nuova canzone";
    QTest::newRow("updateSongText") << Edit([](SongsAndBackgrounds &a) {
        QVERIFY(a.updateSongText(QStringLiteral("inno"), amenText));
    }) << "Modifica canzone";
    QTest::newRow("deleteSong") << Edit([](SongsAndBackgrounds &a) {
        a.deleteSong(QStringLiteral("inno"));
    }) << "Elimina «Inno»";
}

// Takes the stored files before and after the edit, then expects undo to give back the first state
// and redo the second.
void TestSongsAndBackgrounds::songEditIsOneWrittenUndoableStep()
{
    using Edit = std::function<void(SongsAndBackgrounds &)>;
    QFETCH(Edit, edit);
    QFETCH(QString, undoText);

    EditRig f;
    ShowController &show = f.controller();
    // Built directly on the controller's own context, live state and background service. The edit
    // therefore lands on the same undo stack that the controller's undo() and undoText() work on.
    SongsAndBackgrounds area(f.context(), *f.rig.live, *show.backgroundService());
    const QHash<QString, QJsonObject> before = storedState(f);

    edit(area);
    const QHash<QString, QJsonObject> after = storedState(f);
    // Without this check an edit that wrote nothing would pass the undo comparison below, because
    // all the snapshots would be equal.
    QVERIFY(after != before);
    // One step even for deleteSong, which changes two rundowns as well as the song's file.
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(show.undoText(), undoText);

    // Attached after the edit, because deleting a song sends a message of its own. The count of 2
    // below is then one message for undo and one for redo.
    QSignalSpy messages(&show, &ShowController::message);
    show.undo();
    // Compares files, not the model, so an undo that forgot to write would fail. After createSong
    // the new song's file must also be gone, since storedState() lists the folder afresh.
    QCOMPARE(storedState(f), before);
    show.redo();
    QCOMPARE(storedState(f), after);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).first().toString(), QStringLiteral("Annullato: ") + undoText);
    QCOMPARE(messages.at(1).first().toString(), QStringLiteral("Ripetuto: ") + undoText);
}

// An empty "titolo" column marks a text that must be refused. Otherwise it is the title the new
// song must end up with.
void TestSongsAndBackgrounds::createSong_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("titolo");

    QTest::newRow("blank title keeps the one in the text") << "  " << amenText << "Amen";
    // No title line and no group label: the two plain lines are still enough for a song, which
    // gets the fallback title.
    QTest::newRow("blank title and none in the text") << ""
                                                      << "Uno\nDue"
                                                      << "Senza titolo";
    QTest::newRow("given title replaces the text's") << " Gloria " << amenText << "Gloria";
    // A title alone is not a song. After the title line this text has only blank lines, so even
    // with a title given nothing may be created.
    QTest::newRow("text without lyrics") << "Vuota"
                                         << "Titolo: Vuota\n\n  \n"
                                         << "";
}

// Follows one of two paths. A refusal must leave a single message, no undo step and an unchanged
// song list; a success must be silent and fill in the record's default fields.
void TestSongsAndBackgrounds::createSong()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, titolo);

    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);

    const QString id = show.createSong(title, text);
    // The refusal path returns early, because there is no id to look up for the checks further
    // down.
    if (titolo.isEmpty()) {
        QVERIFY(id.isEmpty());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("La canzone non ha testo"));
        QVERIFY(!show.canUndo());
        QCOMPARE(keysOf(show.songs()), QStringList{QStringLiteral("inno")});
        return;
    }
    const SongData *song = show.library().song(id);
    QVERIFY(song);
    QCOMPARE(song->titolo, titolo);
    QCOMPARE(song->templ, QStringLiteral("vesk"));
    QCOMPARE(song->fonte, QStringLiteral("testo incollato"));
    QVERIFY(!song->gruppi.isEmpty());
    QCOMPARE(messages.count(), 0);
    QVERIFY(keysOf(show.songs()).contains(id));
    // The song dialog adds it to the rundown itself when asked.
    QCOMPARE(show.songUses(id), 0);
}

void TestSongsAndBackgrounds::updateSongTextKeepsSlidesAndRefreshesWhilePreparing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("prepara") << "prepara" << 1;
    QTest::newRow("diretta") << "diretta" << 0;
}

// Saves a new text over "inno" and checks three things together: the record keeps its title and
// slide ids, the file matches the record, and the live refresh happens only in "prepara".
void TestSongsAndBackgrounds::updateSongTextKeepsSlidesAndRefreshesWhilePreparing()
{
    QFETCH(QString, mode);
    QFETCH(int, refreshes);

    EditRig f;
    ShowController &show = f.controller();
    show.setMode(mode);
    int refreshed = 0;
    // Replaces the real refresh with a counter. The mode is set before this line, so a refresh
    // caused by the mode change itself cannot be counted.
    f.context().refreshLive = [&] { ++refreshed; };

    // Has no title line on purpose: the stored title "Inno" must survive. Blank lines separate
    // slides, so the two groups hold two slides each, four in all.
    const QString text
        = QStringLiteral("[Strofa 1]\nPrima nuova\n\nSeconda\n\n[Ritornello]\nAlleluia\n\nAncora");
    QVERIFY(show.updateSongText(QStringLiteral("inno"), text));
    const SongData *song = show.library().song(QStringLiteral("inno"));
    QCOMPARE(song->titolo, QStringLiteral("Inno"));
    QCOMPARE(slideTexts(*song), (QStringList{"Prima nuova", "Seconda", "Alleluia", "Ancora"}));
    // The first slide of each group must keep its id although the text was read anew. Anything
    // that refers to a slide by id would otherwise lose it after a small correction.
    QCOMPARE(song->gruppi.at(0).slide.at(0).id, QStringLiteral("s1a"));
    QCOMPARE(song->gruppi.at(1).slide.at(0).id, QStringLiteral("ra"));
    // Reads the file back through the JSON parser, so the record in memory and the one on disk
    // cannot drift apart unnoticed.
    QCOMPARE(songFromJson(readJsonObject(f.songFile(QStringLiteral("inno")))), *song);
    QCOMPARE(show.undoText(), QStringLiteral("Modifica canzone"));
    QCOMPARE(refreshed, refreshes);
}

// Two refusals in a row, an unknown song and a text without lyrics. Neither may touch the stored
// file or leave something to undo.
void TestSongsAndBackgrounds::updateSongTextRefusals()
{
    EditRig f;
    ShowController &show = f.controller();
    const QByteArray stored = readAll(f.songFile(QStringLiteral("inno")));
    QSignalSpy messages(&show, &ShowController::message);

    // A song gone from the library is said as a failure: the text was not kept anywhere.
    bool failed = false;
    // The spy keeps only the signal's arguments, so the failure flag is sampled while the signal
    // is being sent. Each message overwrites it, which is why it is checked before the second
    // refusal.
    connect(&show, &ShowController::message, &show, [&] { failed = show.messageFailed(); });
    QVERIFY(!show.updateSongText(QStringLiteral("manca"), amenText));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Canzone non trovata: il testo non è stato salvato"));
    QVERIFY(failed);
    QVERIFY(!show.updateSongText(QStringLiteral("inno"), QStringLiteral("Titolo: Inno\n")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().first().toString(), QStringLiteral("La canzone non ha testo"));
    // Compared byte by byte: a refused text must not even cause the file to be rewritten with the
    // same content.
    QCOMPARE(readAll(f.songFile(QStringLiteral("inno"))), stored);
    QVERIFY(!show.canUndo());
    QVERIFY(show.songText(QStringLiteral("manca")).isEmpty());
}

// A song with an empty title goes out as text and comes back. The empty title line must be read as
// a title again and not become the first line of the lyrics.
void TestSongsAndBackgrounds::untitledSongSurvivesItsOwnText()
{
    EditRig f;
    QVERIFY(writeAll(f.songFile(QStringLiteral("senza")), indented(parseJson(R"({
        "formato": "quorvella.canzone/1", "titolo": "",
        "gruppi": [{"nome": "Strofa 1", "sigla": "S1", "slide": [
                       {"id": "a", "testo": "Sei la luce"}, {"id": "b", "testo": "del mattino"}]},
                   {"nome": "Ritornello", "sigla": "R", "slide": [{"id": "c", "testo": "Lode"}]}],
        "arrangiamenti": [{"nome": "Predefinito", "ordine": ["S1", "R", "S1"]}]})"))));
    ShowController &show = f.controller();
    // A copy, not a pointer or reference, because updateSongText() changes the library's record
    // and the old one is needed for comparison.
    const SongData before = *show.library().song(QStringLiteral("senza"));

    const QString text = show.songText(QStringLiteral("senza"));
    // The title line is written even when the title is empty. This pins down the form that the
    // reading side must recognise.
    QVERIFY(text.startsWith(QStringLiteral("Titolo: \n")));
    QVERIFY(show.updateSongText(QStringLiteral("senza"), text));

    const SongData &after = *show.library().song(QStringLiteral("senza"));
    QCOMPARE(after, before);
    QVERIFY(!slideTexts(after).join(QLatin1Char('\n')).contains(QStringLiteral("Titolo")));
    QCOMPARE(songFromJson(readJsonObject(f.songFile(QStringLiteral("senza")))).gruppi,
             before.gruppi);
}

// Each row is an OpenLyrics file whose content is awkward to express as editable text. The second
// column is the title expected after the import.
void TestSongsAndBackgrounds::importedSongSurvivesItsOwnText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");

    const QByteArray titled = "<titles><title>Canto</title></titles>";
    // The order asks for "v1" while the file has only the parts "v1a" and "v1b", and later for
    // "v1b" alone. Both must resolve without a warning on the built slides.
    QTest::newRow("split verses") << openLyrics(titled + "<verseOrder>v1 c v1b</verseOrder>",
                                                "<verse name=\"v1a\"><lines>Prima</lines></verse>"
                                                "<verse name=\"v1b\"><lines>Seconda</lines></verse>"
                                                "<verse name=\"c\"><lines>Lode</lines></verse>")
                                  << "Canto";
    // These lyrics look like group labels, one with brackets and one with a colon. Written out as
    // plain text they must not start new groups when read back.
    QTest::newRow("lyrics that are label words")
        << openLyrics(titled + "<verseOrder>v1 c</verseOrder>",
                      "<verse name=\"v1\"><lines>Amen<br/>Intro<br/>[Finale]</lines></verse>"
                      "<verse name=\"c\"><lines>Coro</lines><lines>Ritornello 2:</lines></verse>")
        << "Canto";
    // The three breaks after "tre" leave blank lines within one slide, although a blank line
    // normally separates slides in the text. The last line also begins with a real backslash,
    // which must come back as it was.
    QTest::newRow("blank line inside a slide")
        << openLyrics(titled,
                      "<verse name=\"v1\"><lines>\n  uno<br/>\n  due\n</lines>"
                      "<lines>tre<br/><br/><br/>\\quattro</lines></verse>")
        << "Canto";
    // The line break and the indentation after it are XML layout, so they shrink to one space in
    // the title.
    QTest::newRow("title with a line break")
        << openLyrics("<titles><title>Canto\n  della sera</title></titles>",
                      "<verse name=\"v1\"><lines>Amen</lines></verse>")
        << "Canto della sera";
    // The escaped bytes are the UTF-8 form of U+2019, the curly apostrophe. The title is expected
    // with a straight one; the author has the same character, so that field goes through the round
    // trip too.
    QTest::newRow("curly apostrophe in the title")
        << openLyrics("<titles><title>Don\xE2\x80\x99t stop</title></titles>"
                      "<authors><author>O\xE2\x80\x99Neil</author></authors>",
                      "<verse name=\"v1\"><lines>Amen</lines></verse>")
        << "Don't stop";
    // A missing name and an empty name are different in XML, so both are tried. Each verse must
    // still get a label that reads back to the same group.
    QTest::newRow("verse without a name")
        << openLyrics(titled, "<verse name=\"v1\"><lines>Amen</lines></verse>"
                              "<verse><lines>Senza nome</lines></verse>"
                              "<verse name=\"\"><lines>Anche</lines></verse>")
        << "Canto";
    // Two identical verses share the name "c", and the order uses that name twice. Neither the
    // groups nor the order may change on the way through the text.
    QTest::newRow("one name for two verses")
        << openLyrics(titled + "<verseOrder>c v1 c</verseOrder>",
                      "<verse name=\"c\"><lines>Lode</lines></verse>"
                      "<verse name=\"v1\"><lines>Amen</lines></verse>"
                      "<verse name=\"c\"><lines>Lode</lines></verse>")
        << "Canto";
}

// The song text dialog confirmed unchanged gives back the record the import made.
void TestSongsAndBackgrounds::importedSongSurvivesItsOwnText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, title);

    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/canto.xml"));
    QVERIFY(writeAll(path, file));
    // The uids before the drop. The import adds one block, which is found below as the uid missing
    // from this list.
    const QStringList blocks = f.uids(0);
    SlowReads::Notices notices(show);
    QCOMPARE(SlowReads::settled(
                 notices, show.dropFiles(QStringList{QUrl::fromLocalFile(path).toString()}, -1)),
             QStringLiteral("Aggiunte alla scaletta 1 canzoni"));
    QString uid;
    for (const QString &added : f.uids(0)) {
        if (!blocks.contains(added))
            uid = added;
    }
    QVERIFY(!uid.isEmpty());
    // Copied out of the rundown, so the block's song id stays usable after the edit below.
    const EventElement block
        = f.document().scaletta(0)->elementi.at(f.document().scaletta(0)->indexOf(uid));
    const SongData before = *show.library().song(block.canzone);
    QCOMPARE(before.titolo, title);
    const BuiltItem *built = f.context().builtItem(uid);
    QVERIFY(built);
    // The number is kept, not the pointer: the item is looked up again after the edit, since
    // saving the text may rebuild it.
    const qsizetype slides = built->slides.size();
    QVERIFY(slides > 0);
    // An empty warning list shows that the order in the imported song found all its groups. On
    // failure the warnings themselves are printed.
    QVERIFY2(built->avvisi.isEmpty(), qPrintable(built->avvisi.join(QLatin1Char('\n'))));

    const QString text = show.songText(block.canzone);
    QVERIFY(show.updateSongText(block.canzone, text));
    const SongData &after = *show.library().song(block.canzone);
    // On a mismatch prints the text handed in and the text of the resulting record, so the line
    // that was misread can be seen at once.
    QVERIFY2(after == before, qPrintable(text + QStringLiteral("--- read back as ---\n")
                                         + after.asText()));
    built = f.context().builtItem(uid);
    QVERIFY(built);
    QCOMPARE(built->slides.size(), slides);
    QVERIFY2(built->avvisi.isEmpty(), qPrintable(built->avvisi.join(QLatin1Char('\n'))));
}

// Counts across rundowns: "inno" starts with C1 in the first and C2 in the second, which gives 2.
// Inserting C3 makes it 3.
void TestSongsAndBackgrounds::songUsesCountsEveryBlock()
{
    EditRig f;
    ShowController &show = f.controller();
    QCOMPARE(show.songUses(QStringLiteral("inno")), 2);
    QVERIFY(!f.document()
                 .insertElement(0, 0, songBlock(QStringLiteral("C3"), QStringLiteral("inno")))
                 .isEmpty());
    QCOMPARE(show.songUses(QStringLiteral("inno")), 3);
    // Exact ids only.
    QCOMPARE(show.songUses(QStringLiteral("Inno")), 0);
    // An empty id matches no block, not even one without a song.
    QCOMPARE(show.songUses(QString()), 0);
}

// Deleting a song also removes its blocks from both rundowns. One undo must bring back the blocks,
// the event file, the song file and the list entry together.
void TestSongsAndBackgrounds::deletingSongUsedInTwoRundownsIsOneStep()
{
    EditRig f;
    ShowController &show = f.controller();
    // Selects a block that is about to disappear, so the test also covers where the selection
    // goes.
    show.selectItem(QStringLiteral("C1"));
    // The event is compared as parsed JSON, where layout does not matter. The song is kept as
    // bytes, because undo must give back exactly the same file.
    const QJsonObject event = readJsonObject(f.eventFile());
    const QByteArray song = readAll(f.songFile(QStringLiteral("inno")));
    QSignalSpy messages(&show, &ShowController::message);

    show.deleteSong(QStringLiteral("inno"));
    QCOMPARE(f.uids(0), QStringList{QStringLiteral("L1")});
    QVERIFY(f.uids(1).isEmpty());
    QVERIFY(!show.library().song(QStringLiteral("inno")));
    QVERIFY(!QFileInfo::exists(f.songFile(QStringLiteral("inno"))));
    QCOMPARE(trashed(f).size(), 1);
    QCOMPARE(keysOf(show.songs()), QStringList());
    // The removed block's row goes to the block before it, the new last.
    QCOMPARE(show.currentUid(), QStringLiteral("L1"));
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(show.undoText(), QStringLiteral("Elimina «Inno»"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("«Inno» spostata nel cestino della libreria (Ctrl+Z per riaverla)"));

    show.undo();
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().first().toString(), QStringLiteral("Annullato: Elimina «Inno»"));
    QCOMPARE(f.uids(0), (QStringList{QStringLiteral("L1"), QStringLiteral("C1")}));
    QCOMPARE(f.uids(1), QStringList{QStringLiteral("C2")});
    QCOMPARE(readJsonObject(f.eventFile()), event);
    QCOMPARE(readAll(f.songFile(QStringLiteral("inno"))), song);
    QCOMPARE(keysOf(show.songs()), QStringList{QStringLiteral("inno")});
    // Row 1 is C1 again. No warnings there means that the block was built after its song was back
    // in the library.
    QVERIFY(show.items()->get(1).value(QStringLiteral("avvisi")).toStringList().isEmpty());
}

void TestSongsAndBackgrounds::failedSongDeletionIsReported_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QStringList>("rundown0");
    // The expected position in the undo stack, not the number of steps in it.
    QTest::addColumn<int>("steps");

    // The blocks still go, in one step that gives them back.
    QTest::newRow("used by two blocks") << "inno" << QStringList{"L1"} << 1;
    // Nothing changed: no empty step, and what could be redone still can.
    QTest::newRow("used nowhere") << "altra" << QStringList{"L1", "C1"} << 0;
}

// With the trash blocked the song must stay in the library and on disk in both rows. Only its
// blocks may go, and only if it had some.
void TestSongsAndBackgrounds::failedSongDeletionIsReported()
{
    QFETCH(QString, song);
    QFETCH(QStringList, rundown0);
    QFETCH(int, steps);

    EditRig f;
    // A second song that no block uses, with just a format and a title.
    QVERIFY(writeAll(f.songFile(QStringLiteral("altra")),
                     R"({"formato": "quorvella.canzone/1", "titolo": "Altra"})"));
    ShowController &show = f.controller();
    // Leaves one undone step, so there is something to redo. Pushing any new step would discard
    // it, which makes an unwanted empty step visible.
    show.renameEvent(QStringLiteral("Prima"));
    show.undo();
    QVERIFY(f.blockTrash());
    QSignalSpy messages(&show, &ShowController::message);

    show.deleteSong(song);
    QVERIFY(show.library().song(song));
    QVERIFY(QFileInfo::exists(f.songFile(song)));
    QCOMPARE(f.uids(0), rundown0);
    // index() tells the rows apart where count() would not. For "inno" the new step replaces the
    // undone rename, giving index 1 of 1; for "altra" the rename is still waiting, giving index 0
    // of 1.
    QCOMPARE(f.document().undoStack().index(), steps);
    QCOMPARE(show.canRedo(), steps == 0);
    QCOMPARE(messages.count(), 1);
    const QString text = messages.first().first().toString();
    QCOMPARE(text, QStringLiteral("Spostamento di «%1» nel cestino non riuscito: la canzone resta "
                                  "nella libreria")
                       .arg(show.library().song(song)->titolo));
    QVERIFY(isWarning(text));
}

// The checks in here return from this helper only, so a failed setup is recorded but the calling
// test continues.
void TestSongsAndBackgrounds::addBackgrounds(EditRig &f)
{
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("sfondi"))));
    for (const QString &name : {QStringLiteral("alba"), QStringLiteral("notte")}) {
        QImage picture(32, 18, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(f.dir.filePath(QStringLiteral("sfondi/") + name + ".png")));
    }
    // The pictures are already on disk at this point. The file name without its suffix is the key
    // they are looked up by.
    BackgroundService &backgrounds = *f.controller().backgroundService();
    f.rig.live->setBackground(backgrounds.byKey(QStringLiteral("alba")));
    QCOMPARE(f.rig.live->backgroundKey(), QStringLiteral("alba"));
}

// Refused keys come first and must be silent. Then the picture on air is deleted, the case where
// the live state has to change as well.
void TestSongsAndBackgrounds::deleteBackground()
{
    EditRig f;
    addBackgrounds(f);
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);

    // This key belongs to a special entry and has no picture file behind it, so there is nothing
    // to move to the trash.
    QVERIFY(!show.deleteBackground(QStringLiteral("__ordine__")));
    QVERIFY(!show.deleteBackground(QStringLiteral("manca")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(f.rig.live->backgroundKey(), QStringLiteral("alba"));

    QVERIFY(show.deleteBackground(QStringLiteral("alba")));
    // The live state must let go of the picture, or it would still name a file that has left the
    // folder.
    QVERIFY(f.rig.live->backgroundKey().isEmpty());
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("sfondi/alba.png"))));
    QCOMPARE(trashed(f).size(), 1);
    QVERIFY(!keysOf(show.backgrounds()).contains(QStringLiteral("alba")));
    QVERIFY(keysOf(show.backgrounds()).contains(QStringLiteral("notte")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Sfondo spostato nel cestino della libreria"));
}

// A rename returns the new key, or an empty string when refused. The steps build on each other:
// "notte" becomes "Sera", "alba" becomes "Alba piena", and the message count runs through to the
// end.
void TestSongsAndBackgrounds::renameBackground()
{
    EditRig f;
    addBackgrounds(f);
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);

    // "notte" is already the name of the other picture, so accepting it would overwrite that file
    // or leave two entries with one key.
    QVERIFY(show.renameBackground(QStringLiteral("alba"), QStringLiteral("notte")).isEmpty());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Nome non valido o già usato"));
    QVERIFY(QFileInfo::exists(f.dir.filePath(QStringLiteral("sfondi/alba.png"))));
    QCOMPARE(f.rig.live->backgroundKey(), QStringLiteral("alba"));

    // Not on air: what is on air stays.
    QCOMPARE(show.renameBackground(QStringLiteral("notte"), QStringLiteral("Sera")),
             QStringLiteral("Sera"));
    QCOMPARE(f.rig.live->backgroundKey(), QStringLiteral("alba"));

    // Spaces around the name are cut, so the key, the file name and the returned value all read
    // "Alba piena".
    QCOMPARE(show.renameBackground(QStringLiteral("alba"), QStringLiteral(" Alba piena ")),
             QStringLiteral("Alba piena"));
    QCOMPARE(f.rig.live->backgroundKey(), QStringLiteral("Alba piena"));
    // The address has to follow along with the key, because the old one points to a file that no
    // longer exists.
    QCOMPARE(f.rig.live->backgroundUrl(),
             show.backgroundService()->byKey(QStringLiteral("Alba piena")).value("url").toString());
    QVERIFY(QFileInfo::exists(f.dir.filePath(QStringLiteral("sfondi/Alba piena.png"))));
    const QStringList keys = keysOf(show.backgrounds());
    QVERIFY(keys.contains(QStringLiteral("Alba piena")) && keys.contains(QStringLiteral("Sera")));
    QVERIFY(!keys.contains(QStringLiteral("alba")));
    // Still the one message from the refusal at the start: successful renames say nothing.
    QCOMPARE(messages.count(), 1);

    // A leading "__" would take the key of the logo or of an input.
    for (const QString &special : {QStringLiteral("__logo__"), QStringLiteral(" __ingresso1__")}) {
        // The second name starts with a space, so the "__" shows only after trimming. A check made
        // on the untrimmed name would let it through.
        QVERIFY(show.renameBackground(QStringLiteral("Sera"), special).isEmpty());
        QCOMPARE(messages.last().first().toString(),
                 QStringLiteral("Nome non valido o già usato"));
    }
    // One earlier refusal plus the two in the loop.
    QCOMPARE(messages.count(), 3);
    QCOMPARE(show.backgrounds()->get(0).value(QStringLiteral("key")).toString(),
             QStringLiteral("__logo__"));
    QVERIFY(keysOf(show.backgrounds()).contains(QStringLiteral("Sera")));
}

QTEST_MAIN(TestSongsAndBackgrounds)
#include "tst_songsandbackgrounds.moc"
