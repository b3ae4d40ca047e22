/*
 * Runs BlockEditing against an opened EditingShow and checks what reaches the document, the undo
 * stack, the event file and the controller's current block, lists and messages. Tests find their
 * blocks by uid: L, C and P stand in rundown 0, X in rundown 1, and rundown 2 starts empty. Two
 * table-driven tests hold the shared contract: an edit of the first table is one written, undoable
 * step, an edit of the second changes nothing. The other tests look at details of single edits,
 * and the last one goes through ShowController.
 */
#include "content/biblelibrary.h"
#include "content/showcontext.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/blockediting.h"
#include "show/showcontroller.h"

#include "common/editinglibrary.h"
#include "common/modelrows.h"
#include "common/testsupport.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

using Edit = std::function<void(BlockEditing &)>;

// The first line is the reference, the second the text with its verse numbers inline. The numbers
// 16 and 17 split it into two verses, and pastedPassageIsAnnounced expects the colon form "Gv
// 3:16-17" to come out as "Giovanni 3,16-17".
const QString kPasted
    = QStringLiteral("Gv 3:16-17\n16 Poiché Dio ha tanto amato il mondo 17 Infatti "
                     "Dio non ha mandato");

// Maps the row names of blockEditIsOneWrittenUndoableStep_data to the edits they run. A row whose
// name is missing here would fetch an empty std::function, and calling that throws, so both lists
// have to change together.
QHash<QString, Edit> blockEdits()
{
    // QVERIFY expands to a plain return on failure, so it fits in these lambdas because they
    // return void. It leaves the lambda alone: the test is marked as failed, but the code that
    // called the edit goes on.
    return {
        {QStringLiteral("addSong"), [](BlockEditing &e) { QVERIFY(e.addSong("inno")); }},
        {QStringLiteral("addSongAt"), [](BlockEditing &e) { QVERIFY(e.addSongAt("inno", 1)); }},
        {QStringLiteral("addEmptyBlock"), [](BlockEditing &e) { e.addEmptyBlock(); }},
        {QStringLiteral("addFreeBlock"), [](BlockEditing &e) { e.addFreeBlock("Avvisi"); }},
        {QStringLiteral("addPassage"), [](BlockEditing &e) { QVERIFY(e.addPassage("Gv 3,16")); }},
        {QStringLiteral("pastePassage"), [](BlockEditing &e) { QVERIFY(e.pastePassage(kPasted)); }},
        {QStringLiteral("addFreeTextSlide"), [](BlockEditing &e) { e.addFreeTextSlide("L"); }},
        {QStringLiteral("addComposition"), [](BlockEditing &e) { e.addComposition("L", "mista"); }},
        {QStringLiteral("addInputComposition"),
         [](BlockEditing &e) { e.addInputComposition("L", "due"); }},
        {QStringLiteral("removeItem"), [](BlockEditing &e) { e.removeItem("C"); }},
        {QStringLiteral("moveItem"), [](BlockEditing &e) { e.moveItem("L", 1); }},
        {QStringLiteral("moveItemTo"), [](BlockEditing &e) { e.moveItemTo("P", 0); }},
        {QStringLiteral("renameItem"), [](BlockEditing &e) { e.renameItem("L", " Notizie "); }},
        {QStringLiteral("setItemTemplate"),
         [](BlockEditing &e) { e.setItemTemplate("C", "mista"); }},
        {QStringLiteral("setItemOrder"),
         [](BlockEditing &e) { QVERIFY(e.setItemOrder("C", "R S1")); }},
        {QStringLiteral("transferItem move"),
         [](BlockEditing &e) { QVERIFY(e.transferItem("L", 1, true)); }},
        {QStringLiteral("transferItem copy"),
         [](BlockEditing &e) { QVERIFY(e.transferItem("C", 2, false)); }},
    };
}

// True when the selected Bible answers a plain reference; the Bible texts are embedded only
// when they were found at build time.
bool bibleLoaded(ShowContext &context)
{
    // Asks the Bible the context has selected, not a fixed one, so the answer follows the setting
    // a test wrote before opening its show.
    return context.bibleById(context.bibleId()).lookup(QStringLiteral("Gv 3,16")).ok;
}

// Gives the uids of one rundown in display order. The rundown pointer is dereferenced unchecked,
// so index must name an existing rundown; an empty one gives an empty list.
QStringList uidsOf(const ShowDocument &document, int index)
{
    QStringList uids;
    for (const EventElement &e : document.scaletta(index)->elementi)
        uids << e.uid;
    return uids;
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each row.
// The tests open their own EditingShow as a local, so an edit made in one row is not there in the
// next.
class TestBlockEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void blockEditIsOneWrittenUndoableStep_data();
    void blockEditIsOneWrittenUndoableStep();
    void refusedEditChangesNothing_data();
    void refusedEditChangesNothing();
    void songGoesAfterCurrentAndBecomesCurrent();
    void songIntoEmptyRundownIsFirstAndCurrent();
    void addSongAtClampsAndSelects();
    void freeBlockTitles_data();
    void freeBlockTitles();
    void newTextIsSongAndBlock();
    void compositionFromTemplate();
    void emptyCompositionAndNonFreeBlock();
    void inputCompositionLayouts_data();
    void inputCompositionLayouts();
    void passageStoresBibleUnlessDefault_data();
    void passageStoresBibleUnlessDefault();
    void pastedPassageIsAnnounced();
    void itemOrder_data();
    void itemOrder();
    void renameAndSlidesReachOtherRundowns();
    void mediaSlidesOfExistingFiles();
    void transferItemNamesTargetAndTakesSourceOfBlock();
    void throughShow();
};

void TestBlockEditing::initTestCase()
{
    // QSettings() without arguments finds its storage through these two names, so they have to be
    // set before init() clears the settings for the first time.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestBlockEditing::init()
{
    // Qt Test calls init() before each test row. Clearing here keeps the Bible chosen by
    // passageStoresBibleUnlessDefault from leaking into later rows, which expect the default one.
    QSettings().clear();
}

void TestBlockEditing::blockEditIsOneWrittenUndoableStep_data()
{
    // The first column is a key into blockEdits(), the second the text the undo stack must show
    // after that edit.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoText");

    // Edits that put a block into the rundown share one undo text, and edits that put a slide into
    // a free block share another. The remaining edits have texts of their own, and transferItem
    // has two, chosen by its last argument: true moves, false copies.
    const QString insert = QStringLiteral("Aggiungi alla scaletta");
    const QString slide = QStringLiteral("Aggiungi slide");
    QTest::newRow("addSong") << "addSong" << insert;
    QTest::newRow("addSongAt") << "addSongAt" << insert;
    QTest::newRow("addEmptyBlock") << "addEmptyBlock" << insert;
    QTest::newRow("addFreeBlock") << "addFreeBlock" << insert;
    QTest::newRow("addPassage") << "addPassage" << insert;
    QTest::newRow("pastePassage") << "pastePassage" << insert;
    QTest::newRow("addFreeTextSlide") << "addFreeTextSlide" << slide;
    QTest::newRow("addComposition") << "addComposition" << slide;
    QTest::newRow("addInputComposition") << "addInputComposition" << slide;
    QTest::newRow("removeItem") << "removeItem"
                                << "Togli dalla scaletta";
    QTest::newRow("moveItem") << "moveItem"
                              << "Sposta nella scaletta";
    QTest::newRow("moveItemTo") << "moveItemTo"
                                << "Sposta nella scaletta";
    QTest::newRow("renameItem") << "renameItem"
                                << "Rinomina blocco";
    QTest::newRow("setItemTemplate") << "setItemTemplate"
                                     << "Cambia template";
    QTest::newRow("setItemOrder") << "setItemOrder"
                                  << "Cambia arrangiamento";
    QTest::newRow("transferItem move") << "transferItem move"
                                       << "Sposta in un'altra scaletta";
    QTest::newRow("transferItem copy") << "transferItem copy"
                                       << "Copia in un'altra scaletta";
}

void TestBlockEditing::blockEditIsOneWrittenUndoableStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, undoText);

    EditingShow f;
    QVERIFY(f.open());
    // Only addPassage needs the embedded texts. The pastePassage row brings its verses along in
    // kPasted, so it runs in builds without a Bible too.
    if (edit == QStringLiteral("addPassage") && !bibleLoaded(f.context()))
        QSKIP("The Bible texts were not embedded in this build");
    BlockEditing editing(f.context());
    // The spy is attached after open(), so signals from loading the event are not counted.
    QSignalSpy changed(&f.document(), &ShowDocument::eventChanged);
    // The edit is handed over as a callable because the helper has to look at the show both before
    // and after it runs. value() copies the function out of the temporary hash, so the copy stays
    // valid during the call.
    f.checkOneWrittenStep([&] { blockEdits().value(edit)(editing); }, undoText);
    // The count covers all that checkOneWrittenStep does with the edit, not the edit alone. An
    // edit that told of its change twice would push it above 3.
    QCOMPARE(changed.count(), 3);
}

void TestBlockEditing::refusedEditChangesNothing_data()
{
    // The row number is the position of the edit in the list inside refusedEditChangesNothing().
    // An empty message means the refusal must be silent.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");

    QTest::newRow("addSong of an unknown song") << 0 << "";
    QTest::newRow("addSongAt of an unknown song") << 1 << "";
    QTest::newRow("addFreeTextSlide into a song") << 2 << "";
    QTest::newRow("addComposition into a passage") << 3 << "";
    QTest::newRow("addInputComposition into an unknown block") << 4 << "";
    QTest::newRow("removeItem of an unknown block") << 5 << "";
    // X exists, but in rundown 1 while rundown 0 is current. removeItem and moveItemTo work on the
    // current rundown, so they refuse it, whereas renameItem and addFreeTextSlide do reach it, as
    // renameAndSlidesReachOtherRundowns shows.
    QTest::newRow("removeItem of another rundown's block") << 6 << "";
    QTest::newRow("moveItem up from the top") << 7 << "";
    QTest::newRow("moveItemTo of another rundown's block") << 8 << "";
    QTest::newRow("renameItem to blanks") << 9 << "";
    QTest::newRow("setItemTemplate of an unknown block") << 10 << "";
    QTest::newRow("setItemOrder of a free block") << 11 << "";
    // The text tried is "S1, X2 R". One unknown group refuses the whole order, although S1 and R
    // exist in the song, and the message names the group that was not found.
    QTest::newRow("setItemOrder naming a missing group")
        << 12 << "Nella canzone non c'è il gruppo X2";
    QTest::newRow("addPassage without a chapter")
        << 13 << "Scrivi libro e capitolo, es. Gv 3,16-18";
    QTest::newRow("pastePassage of blanks") << 14 << "Negli appunti non c'è testo";
    QTest::newRow("pastePassage without verses") << 15 << "Non trovo versetti nel testo incollato";
    QTest::newRow("transferItem to its own rundown") << 16 << "";
    QTest::newRow("transferItem past the last rundown") << 17 << "";
    QTest::newRow("transferItem of an unknown block") << 18 << "";
}

void TestBlockEditing::refusedEditChangesNothing()
{
    QFETCH(int, row);
    QFETCH(QString, message);
    // The order here must match the row numbers 0 to 18 of the data function. An edit put in the
    // middle shifts those after it, and their rows would then check the wrong call or the wrong
    // message.
    const QList<Edit> edits{
        [](BlockEditing &e) { QVERIFY(!e.addSong("manca")); },
        [](BlockEditing &e) { QVERIFY(!e.addSongAt("manca", 0)); },
        [](BlockEditing &e) { e.addFreeTextSlide("C"); },
        [](BlockEditing &e) { QVERIFY(e.addComposition("P", {}).startsWith("P/")); },
        [](BlockEditing &e) { e.addInputComposition("manca", "due"); },
        [](BlockEditing &e) { e.removeItem("manca"); },
        [](BlockEditing &e) { e.removeItem("X"); },
        [](BlockEditing &e) { e.moveItem("L", -1); },
        [](BlockEditing &e) { e.moveItemTo("X", 0); },
        [](BlockEditing &e) { e.renameItem("L", "  "); },
        [](BlockEditing &e) { e.setItemTemplate("manca", "vesk"); },
        [](BlockEditing &e) { QVERIFY(!e.setItemOrder("L", "S1")); },
        [](BlockEditing &e) { QVERIFY(!e.setItemOrder("C", "S1, X2 R")); },
        [](BlockEditing &e) { QVERIFY(!e.addPassage("Giovanni")); },
        [](BlockEditing &e) { QVERIFY(!e.pastePassage(" \n ")); },
        [](BlockEditing &e) { QVERIFY(!e.pastePassage("Gv 3:16")); },
        [](BlockEditing &e) { QVERIFY(!e.transferItem("X", 1, true)); },
        [](BlockEditing &e) { QVERIFY(!e.transferItem("L", 3, false)); },
        [](BlockEditing &e) { QVERIFY(!e.transferItem("manca", 1, true)); },
    };

    EditingShow f;
    QVERIFY(f.open());
    // Row 13 is addPassage("Giovanni"), the one row that hands a reference to the Bible lookup.
    // The number is tied to the list above and has to move with it.
    if (row == 13 && !bibleLoaded(f.context()))
        QSKIP("The Bible texts were not embedded in this build");
    BlockEditing editing(f.context());
    // State is recorded after open() and before the edit: the event in memory, the raw bytes of
    // its file and the current block. The three are compared again below, since an edit could
    // leave the event alone and still move the selection.
    const QJsonObject before = f.event();
    const QByteArray stored = readAll(f.eventPath());
    const QString current = f.show->currentUid();
    // Attached right before the edit, so the count below belongs to the refusal and not to opening
    // the show.
    QSignalSpy messages(f.show.get(), &ShowController::message);

    edits.at(row)(editing);
    QCOMPARE(f.event(), before);
    // The stack starts empty after open(), so 0 shows that the refused edit did not leave an empty
    // step that undo would have to pass through.
    QCOMPARE(f.document().undoStack().count(), 0);
    QCOMPARE(readAll(f.eventPath()), stored);
    QCOMPARE(f.show->currentUid(), current);
    // The count is checked even for silent refusals: a message in a row with an empty text is a
    // failure, and so is a message given twice.
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.first().first().toString(), message);
}

// The block is found in whichever rundown holds it; the report names the target rundown.
void TestBlockEditing::transferItemNamesTargetAndTakesSourceOfBlock()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    QSignalSpy messages(f.show.get(), &ShowController::message);

    // X is moved from rundown 1 to rundown 2 while rundown 0 is the current one, so the source
    // cannot have been taken from the selection.
    QVERIFY(editing.transferItem(QStringLiteral("X"), 2, true));
    // takeFirst() removes the entry it reads, so the next takeFirst() further down sees the
    // message of the copy and not this one again.
    QCOMPARE(messages.takeFirst().first().toString(), QStringLiteral("Spostato in «Vuota»"));
    QCOMPARE(uidsOf(f.document(), 1), QStringList());
    // Rundown 2 was empty, so the moved block is its single entry. It arrives with a new uid: code
    // that remembers a uid across a transfer no longer finds the block.
    const QStringList moved = uidsOf(f.document(), 2);
    QCOMPARE(moved.size(), 1);
    QVERIFY(moved.first() != QStringLiteral("X"));

    // With false the source keeps C. The move above emptied rundown 1, so the copy is its first
    // block, and its song is what identifies it, because its uid is not known in advance.
    QVERIFY(editing.transferItem(QStringLiteral("C"), 1, false));
    QCOMPARE(messages.takeFirst().first().toString(), QStringLiteral("Copiato in «Sera»"));
    QVERIFY(uidsOf(f.document(), 0).contains(QStringLiteral("C")));
    QCOMPARE(f.block(uidsOf(f.document(), 1).first()).canzone, QStringLiteral("inno"));

    // Two transfers were two steps, so it takes two undos: the first removes the copy, the second
    // brings X back into rundown 1 under its old uid.
    f.show->undo();
    f.show->undo();
    QCOMPARE(uidsOf(f.document(), 1), QStringList{QStringLiteral("X")});
    QCOMPARE(uidsOf(f.document(), 2), QStringList());
}

void TestBlockEditing::songGoesAfterCurrentAndBecomesCurrent()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    // Selects the middle block. With L current, as it is after opening, the new song would land at
    // index 1 instead.
    f.show->selectItem(QStringLiteral("C"));

    QVERIFY(editing.addSong(QStringLiteral("inno")));
    const QStringList uids = uidsOf(f.document(), 0);
    // The order is now L, C, the new song, P, so the new uid is read at index 2 and must also be
    // the current one.
    QCOMPARE(uids.size(), 4);
    QCOMPARE(uids.at(1), QStringLiteral("C"));
    QCOMPARE(f.show->currentUid(), uids.at(2));
    QCOMPARE(f.block(uids.at(2)).canzone, QStringLiteral("inno"));
    // The lists already show the new block when the edit returns.
    QCOMPARE(keysOf(f.show->items()).at(2), uids.at(2));
    // The slide list has already switched to the new block, which shows that the selection moved
    // along with the insertion and was not merely stored.
    QCOMPARE(f.show->slides()->count(), 5);
}

void TestBlockEditing::songIntoEmptyRundownIsFirstAndCurrent()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    // Rundown 2 has no blocks, so there is no current uid for the song to go after. It must then
    // land at index 0.
    f.show->selectScaletta(2);
    QVERIFY(f.show->currentUid().isEmpty());

    QVERIFY(editing.addSong(QStringLiteral("inno")));
    const QStringList uids = uidsOf(f.document(), 2);
    QCOMPARE(uids.size(), 1);
    QCOMPARE(f.show->currentUid(), uids.first());
    QCOMPARE(f.show->currentIndex(), 0);
    QCOMPARE(f.show->currentInfo().value(QStringLiteral("songId")).toString(),
             QStringLiteral("inno"));
}

void TestBlockEditing::addSongAtClampsAndSelects()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());

    // The rundown holds three blocks, so index 99 is brought down to 3, the place after the last
    // one, and the call succeeds instead of being refused.
    QVERIFY(editing.addSongAt(QStringLiteral("inno"), 99));
    QStringList uids = uidsOf(f.document(), 0);
    QCOMPARE(uids.size(), 4);
    QCOMPARE(f.show->currentUid(), uids.last());

    // A negative index is brought up to 0, so this second song stands before L. The uid list has
    // to be read again, since the copy taken above is from before the insertion.
    QVERIFY(editing.addSongAt(QStringLiteral("inno"), -3));
    uids = uidsOf(f.document(), 0);
    QCOMPARE(f.show->currentUid(), uids.first());
    QCOMPARE(f.block(uids.first()).tipo, QStringLiteral("canzone"));
}

void TestBlockEditing::freeBlockTitles_data()
{
    // The flag chooses the method: true calls addEmptyBlock(), which takes no title, so the title
    // column means nothing in that row.
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored");

    QTest::newRow("trimmed") << false << "  Avvisi  "
                             << "Avvisi";
    // A title of spaces and tabs is empty once trimmed, and the block then gets a fallback title.
    // renameItem treats the same input differently: it refuses it.
    QTest::newRow("blanks") << false << " \t "
                            << "Blocco";
    QTest::newRow("empty block") << true << ""
                                 << "Blocco vuoto";
}

void TestBlockEditing::freeBlockTitles()
{
    QFETCH(bool, empty);
    QFETCH(QString, title);
    QFETCH(QString, stored);

    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    QString uid;
    if (empty) {
        // The uid is taken from the selection here, because the new block becomes the current one.
        // addFreeBlock() returns the uid itself, and the check below holds it against the same
        // selection.
        editing.addEmptyBlock();
        uid = f.show->currentUid();
    } else {
        uid = editing.addFreeBlock(title);
    }
    QCOMPARE(uid.size(), 10);
    QCOMPARE(f.show->currentUid(), uid);
    // L is current after opening, so the block inserted after it stands at index 1.
    QCOMPARE(uidsOf(f.document(), 0).at(1), uid);
    const EventElement block = f.block(uid);
    QCOMPARE(block.tipo, QStringLiteral("libero"));
    QCOMPARE(block.titolo, stored);
    QVERIFY(block.slide.isEmpty());
}

void TestBlockEditing::newTextIsSongAndBlock()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());

    // Makes a song in the library and then a block that refers to it, so this edit takes two undo
    // steps where the others take one. The undo text is that of the step done last, the insertion.
    editing.addNewText();
    QCOMPARE(f.document().undoStack().count(), 2);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Aggiungi alla scaletta"));
    const QString id = QStringLiteral("nuovo-blocco");
    // This pointer leads into the library and is read only before the undos. The second undo takes
    // the song away, so it must not be used after that; the library is asked again instead.
    const SongData *song = f.library().song(id);
    QVERIFY(song);
    QCOMPARE(song->titolo, QStringLiteral("Nuovo blocco"));
    QCOMPARE(song->templ, QStringLiteral("vesk"));
    QCOMPARE(song->fonte, QStringLiteral("scritto in Brevano"));
    QCOMPARE(song->gruppi.size(), 1);
    QCOMPARE(song->gruppi.first().nome, QStringLiteral("Testo"));
    QCOMPARE(song->gruppi.first().sigla, QStringLiteral("T"));
    QCOMPARE(song->gruppi.first().slide.size(), 1);
    QCOMPARE(song->gruppi.first().slide.first().testo, QStringLiteral("Scrivi qui il testo"));
    // The first slide gets a generated id of ten characters, the same length as the uid of a new
    // block.
    QCOMPARE(song->gruppi.first().slide.first().id.size(), 10);
    QCOMPARE(song->arrangiamenti.size(), 1);
    QCOMPARE(song->arrangiamenti.first().first, QStringLiteral("Predefinito"));
    // The arrangement lists groups by their short form "T", not by the name "Testo", so the two
    // have to agree for the song to show its text.
    QCOMPARE(song->arrangiamenti.first().second, QStringList{QStringLiteral("T")});
    // The song file must already hold the same content as the song in memory when the edit
    // returns.
    QCOMPARE(readJsonObject(f.songPath(id)), f.song(id));
    QCOMPARE(f.block(f.show->currentUid()).canzone, id);

    // Undoing both steps takes the block out and the song file away.
    f.document().undo();
    QCOMPARE(uidsOf(f.document(), 0), (QStringList{"L", "C", "P"}));
    // The steps come back in reverse order. The block goes first, so at no point does the rundown
    // refer to a song that has already been removed.
    f.document().undo();
    QVERIFY(!f.library().song(id));
    QVERIFY(!QFileInfo::exists(f.songPath(id)));
}

void TestBlockEditing::compositionFromTemplate()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());

    // The returned key is the block uid, a slash and the slide id. The slide list uses the same
    // form, so a caller can select the new slide with it directly.
    const QString key = editing.addComposition(QStringLiteral("L"), QStringLiteral("mista"));
    const FreeSlide slide = f.block(QStringLiteral("L")).slide.last();
    QCOMPARE(key, QStringLiteral("L/") + slide.id);
    QCOMPARE(slide.tipo, QStringLiteral("composizione"));
    QVERIFY(slide.testo.isEmpty());
    QVERIFY(slide.media.isEmpty());
    // Only the elements are taken over from the template. Any other key in the style would make
    // this comparison fail.
    QCOMPARE(slide.stile.keys(), QStringList{QStringLiteral("elementi")});

    const QVariantList elements = slide.stile.value(QStringLiteral("elementi")).toList();
    const QVariantList original
        = f.library().templ(QStringLiteral("mista")).value(QStringLiteral("elementi")).toList();
    // The template's elements are compared by position, so they must come over in the same number
    // and order.
    QCOMPARE(elements.size(), original.size());
    // Expected contents of the first four elements, in template order. The two after them have no
    // text to fill in and are compared whole below.
    const QStringList contents{"Testo", "Salmo Riferimento", "Testo", "Titolo !"};
    for (int i = 0; i < contents.size(); ++i) {
        QCOMPARE(elements.at(i).toMap().value(QStringLiteral("contenuto")).toString(),
                 contents.at(i));
    }
    QCOMPARE(elements.at(0).toMap().value(QStringLiteral("nome")).toString(),
             QStringLiteral("Principale"));
    // Shapes and pictures come over as the template has them.
    QCOMPARE(elements.at(4), original.at(4));
    QCOMPARE(elements.at(5), original.at(5));

    // The slide the key names is on the board.
    f.show->selectItem(QStringLiteral("L"));
    QCOMPARE(keysOf(f.show->slides()).last(), key);
}

void TestBlockEditing::emptyCompositionAndNonFreeBlock()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());

    // No template and an unknown template end the same way: a composition is still added, with an
    // empty style. Both rounds add one undo step, which the count at the end relies on.
    for (const QString &templ : {QString(), QStringLiteral("manca")}) {
        const QString key = editing.addComposition(QStringLiteral("L"), templ);
        const FreeSlide slide = f.block(QStringLiteral("L")).slide.last();
        QCOMPARE(key, QStringLiteral("L/") + slide.id);
        QCOMPARE(slide.tipo, QStringLiteral("composizione"));
        QVERIFY(slide.stile.isEmpty());
    }

    const EventElement song = f.block(QStringLiteral("C"));
    // C is a song, so nothing can be added to it, yet a key comes back. A non-empty return value
    // is therefore no proof that a slide was stored.
    const QString key = editing.addComposition(QStringLiteral("C"), QString());
    QVERIFY(key.startsWith(QStringLiteral("C/")));
    // Two characters for "C/" and ten for the id make 12.
    QCOMPARE(key.size(), 12);
    QCOMPARE(f.block(QStringLiteral("C")), song);
    // The two steps are the compositions added to L in the loop. The call on C must not have added
    // a third.
    QCOMPARE(f.document().undoStack().count(), 2);
}

void TestBlockEditing::inputCompositionLayouts_data()
{
    QTest::addColumn<QString>("layout");
    // Per tile: input, x, y, w, h, radius (0: no "raggio").
    QTest::addColumn<QList<QList<int>>>("tiles");

    // The two tiles leave equal gaps of 40 on a width of 1920: 40 + 900 = 940, the second starts
    // at 980, and 980 + 900 = 1880. The height is 16:9 of the width, 900 * 9 / 16 = 506.25, stored
    // as 506.
    QTest::newRow("due") << "due"
                         << QList<QList<int>>{{1, 40, 280, 900, 506, 0}, {2, 980, 280, 900, 506, 0}};
    // The first input fills the whole area and the second is a small tile inside it, the one tile
    // here with rounded corners. Its height follows the same ratio: 520 * 9 / 16 = 292.5, stored
    // as 293.
    QTest::newRow("riquadro") << "riquadro"
                              << QList<QList<int>>{{1, 0, 0, 1920, 1080, 0},
                                                   {2, 1320, 700, 520, 293, 18}};
    // Two rows of two tiles. Downwards the sums are 20 + 506 = 526, then 554 + 506 = 1060, which
    // leaves 20 above and 20 below on a height of 1080.
    QTest::newRow("quattro") << "quattro"
                             << QList<QList<int>>{{1, 40, 20, 900, 506, 0},
                                                  {2, 980, 20, 900, 506, 0},
                                                  {3, 40, 554, 900, 506, 0},
                                                  {4, 980, 554, 900, 506, 0}};
    QTest::newRow("uno") << "uno" << QList<QList<int>>{{1, 0, 0, 1920, 1080, 0}};
    // Layout names are matched with their case, so "Due" is not "due". An unknown name is not
    // refused: it gives the single full-size tile of "uno".
    QTest::newRow("unknown") << "Due" << QList<QList<int>>{{1, 0, 0, 1920, 1080, 0}};
}

void TestBlockEditing::inputCompositionLayouts()
{
    QFETCH(QString, layout);
    QFETCH(QList<QList<int>>, tiles);

    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    const QString key = editing.addInputComposition(QStringLiteral("L"), layout);
    const FreeSlide slide = f.block(QStringLiteral("L")).slide.last();
    QCOMPARE(key, QStringLiteral("L/") + slide.id);
    QCOMPARE(slide.tipo, QStringLiteral("composizione"));

    // Read back from the event file: the tiles survive being stored.
    const EventData event = eventFromJson(readJsonObject(f.eventPath()));
    // The way down ends at L, the first block of the first rundown of the first day, and at its
    // last slide, which is the one just added.
    const QVariantList stored = event.giorni.first()
                                    .scalette.first()
                                    .elementi.first()
                                    .slide.last()
                                    .stile.value(QStringLiteral("elementi"))
                                    .toList();
    QCOMPARE(stored, slide.stile.value(QStringLiteral("elementi")).toList());
    QCOMPARE(stored.size(), tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        const QList<int> &t = tiles.at(i);
        // Numbers read from JSON need not come back as int. QVariant compares numeric values
        // across types, so plain int values are enough here.
        QVariantMap expected{
            {"tipo", "ingresso"},  {"nome", QStringLiteral("Ingresso %1").arg(t.at(0))},
            {"ingresso", t.at(0)}, {"x", t.at(1)},
            {"y", t.at(2)},        {"w", t.at(3)},
            {"h", t.at(4)}};
        // The key is left out for square corners. The maps are compared whole, so a stored
        // "raggio" of 0 would count as a difference.
        if (t.at(5) > 0)
            expected.insert(QStringLiteral("raggio"), t.at(5));
        QCOMPARE(stored.at(i).toMap(), expected);
    }
}

void TestBlockEditing::passageStoresBibleUnlessDefault_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("versione");

    // The default Bible is stored as an empty version, and another one by its id. Code that reads
    // a block has to take an empty version to mean the default.
    QTest::newRow("default Bible") << "riveduta"
                                   << "";
    QTest::newRow("another Bible") << "diodati"
                                   << "diodati";
}

void TestBlockEditing::passageStoresBibleUnlessDefault()
{
    QFETCH(QString, setting);
    QFETCH(QString, versione);

    // Written before the show is opened, so the context starts with this Bible. init() has already
    // cleared what the previous row left.
    QSettings().setValue(QStringLiteral("bibbia/versione"), setting);
    EditingShow f;
    QVERIFY(f.open());
    QCOMPARE(f.context().bibleId(), setting);
    if (!bibleLoaded(f.context()))
        QSKIP("The Bible texts were not embedded in this build");
    BlockEditing editing(f.context());
    QSignalSpy messages(f.show.get(), &ShowController::message);

    // The reference is typed in lower case and abbreviated; the block must hold the full form
    // "Giovanni 3,16-17".
    QVERIFY(editing.addPassage(QStringLiteral("gv 3,16-17")));
    const EventElement block = f.block(f.show->currentUid());
    QCOMPARE(block.tipo, QStringLiteral("bibbia"));
    QCOMPARE(block.riferimento, QStringLiteral("Giovanni 3,16-17"));
    QCOMPARE(block.versione, versione);
    QCOMPARE(uidsOf(f.document(), 0).at(1), block.uid);
    // Adding a passage by reference says nothing on success, unlike pastePassage, which announces
    // what it recognised.
    QCOMPARE(messages.count(), 0);
}

void TestBlockEditing::pastedPassageIsAnnounced()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    QSignalSpy messages(f.show.get(), &ShowController::message);

    QVERIFY(editing.pastePassage(kPasted));
    const EventElement block = f.block(f.show->currentUid());
    // A pasted passage has a type of its own and carries its verses in the block, where addPassage
    // stores a reference and a version.
    QCOMPARE(block.tipo, QStringLiteral("passo"));
    QCOMPARE(block.titolo, QStringLiteral("Giovanni 3,16-17"));
    QCOMPARE(block.versetti.size(), 2);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Passo incollato: Giovanni 3,16-17"));
}

void TestBlockEditing::itemOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stored");

    // Commas and runs of blanks both separate groups, and case does not matter, so this reads as
    // S1, R, S2. That is the song's own order, and the block then stores an empty list instead of
    // a copy of it.
    QTest::newRow("the song's own order, any case") << "s1, r  S2" << QStringList();
    QTest::newRow("another order") << "S2 R" << QStringList{"S2", "R"};
    // The empty part between the two commas is dropped, and "r" and "s1" are stored as "R" and
    // "S1", the way the song writes its groups.
    QTest::newRow("spelled as the song spells it") << "r,,s1" << QStringList{"R", "S1"};
    QTest::newRow("empty text") << "" << QStringList();
}

void TestBlockEditing::itemOrder()
{
    QFETCH(QString, text);
    QFETCH(QStringList, stored);

    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    // An empty result does not mean a refusal: the call returns true in the rows that store no
    // order as well. A refused order returns false and is covered by refusedEditChangesNothing.
    QVERIFY(editing.setItemOrder(QStringLiteral("C"), text));
    QCOMPARE(f.block(QStringLiteral("C")).ordine, stored);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Cambia arrangiamento"));
}

void TestBlockEditing::renameAndSlidesReachOtherRundowns()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    QCOMPARE(f.show->currentScaletta(), 0);

    // X stands in rundown 1 while rundown 0 is shown. Both edits look the block up in the whole
    // event, and renaming trims the title.
    editing.renameItem(QStringLiteral("X"), QStringLiteral(" Notte "));
    editing.addFreeTextSlide(QStringLiteral("X"));
    const EventElement block = f.block(QStringLiteral("X"));
    QCOMPARE(block.titolo, QStringLiteral("Notte"));
    QCOMPARE(block.slide.size(), 2);
    QCOMPARE(block.slide.last().tipo, QStringLiteral("testo"));
    QCOMPARE(block.slide.last().testo, QStringLiteral("Testo"));
    QVERIFY(block.slide.last().stile.isEmpty());
    // Editing a block elsewhere must not pull the operator away from what is shown, so rundown and
    // current block stay as they were. Adding a block, in contrast, does move the selection.
    QCOMPARE(f.show->currentScaletta(), 0);
    QCOMPARE(f.show->currentUid(), QStringLiteral("L"));
}

void TestBlockEditing::mediaSlidesOfExistingFiles()
{
    EditingShow f;
    QVERIFY(f.open());
    BlockEditing editing(f.context());
    ScratchDir outside;
    // The extension is in capitals on purpose: the file must still be recognised as a video.
    QVERIFY(writeAll(outside.filePath(QStringLiteral("Ripresa.MOV")), "mov"));
    QVERIFY(writeAll(outside.filePath(QStringLiteral("foto.png")), "png"));
    // The folder has to exist, because the path "sotto/../foto.png" used below is followed through
    // it on disk.
    QVERIFY(QDir(outside.path()).mkdir(QStringLiteral("sotto")));
    const QString root = QDir(outside.path()).absolutePath();

    // Three paths go in and two slides come out: the missing file is left out without stopping the
    // others. The ".." part is resolved, so the stored path is the plain absolute one.
    const QList<FreeSlide> slides
        = editing.mediaSlides({outside.filePath(QStringLiteral("manca.png")),
                               outside.filePath(QStringLiteral("Ripresa.MOV")),
                               outside.path() + QStringLiteral("/sotto/../foto.png")});
    QCOMPARE(slides.size(), 2);
    QCOMPARE(slides.at(0).tipo, QStringLiteral("video"));
    QCOMPARE(slides.at(0).media, root + QStringLiteral("/Ripresa.MOV"));
    QCOMPARE(slides.at(1).tipo, QStringLiteral("immagine"));
    QCOMPARE(slides.at(1).media, root + QStringLiteral("/foto.png"));
    QVERIFY(slides.at(0).id != slides.at(1).id);
    QVERIFY(slides.at(0).testo.isEmpty() && slides.at(0).stile.isEmpty());
    QStringList linked = f.library().linked();
    // Sorting makes the check independent of the order in which the library lists its links.
    // Capitals sort before small letters, so Ripresa.MOV comes first.
    linked.sort();
    QCOMPARE(linked, (QStringList{root + QStringLiteral("/Ripresa.MOV"),
                                  root + QStringLiteral("/foto.png")}));
    // The slides are only built and returned here, not put into a block, so there is nothing to
    // undo.
    QCOMPARE(f.document().undoStack().count(), 0);
}

void TestBlockEditing::throughShow()
{
    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;

    QString uid;
    // Calling by name goes through Qt's meta-object system. It works only while the method is
    // declared invokable and its argument and return types match exactly, which a direct C++ call
    // would not check.
    QVERIFY(QMetaObject::invokeMethod(&show, "addFreeBlock", Q_RETURN_ARG(QString, uid),
                                      Q_ARG(QString, QStringLiteral("Avvisi"))));
    QCOMPARE(show.currentUid(), uid);
    QCOMPARE(keysOf(show.items()), (QStringList{"L", uid, "C", "P"}));

    QString key;
    QVERIFY(QMetaObject::invokeMethod(&show, "addInputComposition", Q_RETURN_ARG(QString, key),
                                      Q_ARG(QString, uid),
                                      Q_ARG(QString, QStringLiteral("riquadro"))));
    // The new block had no slides, so the list holds the composition alone. The list shows it
    // because the block is still the current one.
    QCOMPARE(keysOf(show.slides()), QStringList{key});

    // The second argument is an offset, not an index. From index 1 an offset of 5 would give 6, so
    // the block stops at the last place and the order becomes L, C, P and the new block.
    show.moveItem(uid, 5);
    show.renameItem(uid, QStringLiteral("Fine"));
    show.setItemTemplate(QStringLiteral("C"), QStringLiteral("mista"));
    QVERIFY(show.setItemOrder(QStringLiteral("C"), QStringLiteral("R")));
    QCOMPARE(keysOf(show.items()), (QStringList{"L", "C", "P", uid}));
    QCOMPARE(show.items()->get(3).value(QStringLiteral("titolo")).toString(),
             QStringLiteral("Fine"));
    QCOMPARE(show.builtItem(QStringLiteral("C"))->templ, QStringLiteral("mista"));
    QCOMPARE(show.builtItem(QStringLiteral("C"))->ordine, QStringList{QStringLiteral("R")});

    show.moveItemTo(uid, 0);
    QVERIFY(show.addSong(QStringLiteral("inno")));
    QVERIFY(show.addSongAt(QStringLiteral("inno"), 1));
    show.addEmptyBlock();
    show.addNewText();
    show.addFreeTextSlide(uid);
    QVERIFY(show.addComposition(uid, QString()).startsWith(uid));
    QVERIFY(show.pastePassage(kPasted));
    show.removeItem(QStringLiteral("L"));
    // Four blocks stood there before this run. addSong, addSongAt, addEmptyBlock, addNewText and
    // pastePassage bring one each, which makes 9, and removing L leaves 8. The two slide edits and
    // the move change no block count.
    QCOMPARE(show.items()->count(), 8);
    QCOMPARE(show.undoText(), QStringLiteral("Togli dalla scaletta"));
    QCOMPARE(show.mediaSlides({f.dir.filePath(QStringLiteral("media/foto.png"))}).size(), 1);

    // The element is given no uid here. The inserted block is found through the selection, which
    // moves to it.
    EventElement element;
    element.tipo = QStringLiteral("libero");
    element.titolo = QStringLiteral("Inserito");
    show.insertAfterCurrent(element);
    QCOMPARE(f.block(show.currentUid()).titolo, QStringLiteral("Inserito"));
}

// The test class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after
// the class or the program does not link.
QTEST_MAIN(TestBlockEditing)
#include "tst_blockediting.moc"
