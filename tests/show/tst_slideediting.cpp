/*
 * Checks the edits that can be made to slides: moving, removing, copying, pasting, typing and
 * styling. An edit starts from a block's uid and slide keys, finds the slide among the built
 * blocks, and changes either the event or, for a song block, the song itself, after which the
 * blocks are built again. The tests then compare the model, the undo stack, the files, the
 * messages and the refreshes of the live output. Most drive SlideEditing directly with the context
 * of an open show; some go through the controller to cover its properties and the delayed saves.
 */
#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/showcontroller.h"
#include "show/slideediting.h"

#include "common/editinglibrary.h"
#include "common/modelrows.h"
#include "common/testsupport.h"
#include "common/translations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

using Edit = std::function<void(SlideEditing &)>;

// Neither key belongs to the parts a slide keeps for itself, so the whole map lands on whatever
// slide it is applied to.
const QVariantMap kBig{{QStringLiteral("max"), 90},
                       {QStringLiteral("colore"), QStringLiteral("#00ff00")}};

// Row: the edit, and the song it changes (empty: it changes the event).
QHash<QString, std::pair<Edit, QString>> slideEdits()
{
    // The song id decides which file must change. A slide key is the block's uid and the slide's
    // id, and in a song also the number of the repeat: C/r1/1 is the second time r1 comes up in
    // block C.
    const QString inno = QStringLiteral("inno");
    return {
        {QStringLiteral("moveSlide"), {[](SlideEditing &e) { e.moveSlide("L", "L/l4", 0); }, {}}},
        {QStringLiteral("removeSlides"),
         {[](SlideEditing &e) {
              e.removeSlides("L", {"L/l2", "L/l3"});
          },
          {}}},
        {QStringLiteral("pasteSlides into a free block"),
         {[](SlideEditing &e) {
              // The clipboard belongs to the SlideEditing object, so the copy has to happen inside
              // the edit. It adds no undo step, which leaves the paste as the only one.
              e.copySlides("L", {"L/l1", "L/l2"});
              QVERIFY(e.pasteSlides("L", "L/l1"));
          },
          {}}},
        {QStringLiteral("pasteSlides into a song"),
         {[](SlideEditing &e) {
              e.copySlides("L", {"L/l1"});
              QVERIFY(e.pasteSlides("C", "C/s1a/0"));
          },
          inno}},
        {QStringLiteral("editSlide of a free slide"),
         {[](SlideEditing &e) { e.editSlide("L", "L/l1", "Due", kBig, {}); }, {}}},
        {QStringLiteral("editSlide of a song slide"),
         {[](SlideEditing &e) { e.editSlide("C", "C/r1/1", "Coro nuovo", {}, {}); }, inno}},
        {QStringLiteral("editSlide of a passage slide"),
         {[](SlideEditing &e) { e.editSlide("P", "P/b0", "Dio ama", {}, {}); }, {}}},
        {QStringLiteral("applyStyle to a whole song"),
         {[](SlideEditing &e) { e.applyStyle("C", "C/s1a/0", kBig, "blocco"); }, inno}},
        {QStringLiteral("applyStyle to a group"),
         {[](SlideEditing &e) { e.applyStyle("C", "C/r2/0", kBig, "gruppo"); }, inno}},
    };
}

// Keys of a built block's slides, in board order.
QStringList slideKeys(ShowController &show, const QString &uid)
{
    // A block that is not built gives an empty list, so a wrong uid shows up as a failed
    // comparison and not as a crash.
    QStringList keys;
    if (const BuiltItem *item = show.builtItem(uid)) {
        for (const BuiltSlide &slide : item->slides)
            keys << slide.key;
    }
    return keys;
}

QStringList messagesOf(const QSignalSpy &spy)
{
    // The text is the first argument of the signal. The order is kept, so a test can check a whole
    // sequence of messages at once.
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.first().toString();
    return texts;
}

} // namespace

// Tests open a show of their own. Its blocks are L, a free block with slides l1 to l4, C, which
// shows the song inno, P, a Bible passage, and X, a block in another rundown. L, C and P store
// their slides in different ways, so many edits are tried on more than one of them.
class TestSlideEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void slideEditIsOneWrittenUndoableStep_data();
    void slideEditIsOneWrittenUndoableStep();
    void silentWithoutBlockSlideOrClipboard_data();
    void silentWithoutBlockSlideOrClipboard();
    void copyInReverseOrderPastesInBoardOrder();
    void copyOfNoSlideEmptiesClipboard();
    void pasteIntoSong_data();
    void pasteIntoSong();
    void pasteAfterRepeatedChorusReachesEveryRepeat();
    void pasteIntoPassageIsRefused();
    void typedEditsAreOneStepWrittenLater_data();
    void typedEditsAreOneStepWrittenLater();
    void passageTextEditIsOverride();
    void formattingFollowsTheCleanedText_data();
    void formattingFollowsTheCleanedText();
    void groupStyleKeepsOwnParts();
    void styleOverManySlidesIsOneStepEach_data();
    void styleOverManySlidesIsOneStepEach();
    void ownParts_data();
    void ownParts();
    void refreshesLiveOnlyWhilePreparing_data();
    void refreshesLiveOnlyWhilePreparing();
    void messagesFollowTheInterfaceLanguage_data();
    void messagesFollowTheInterfaceLanguage();
    void throughShow();
};

// The names come before the clear, because they decide which settings store is emptied.
void TestSlideEditing::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
    QSettings().clear();
}

// The undo text tells the paths apart. A paste is named differently in a free block and in a song,
// and an edit of a passage slide is named as a style, because it is stored as an override beside
// the passage.
void TestSlideEditing::slideEditIsOneWrittenUndoableStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("moveSlide") << "moveSlide"
                               << "Sposta slide";
    QTest::newRow("removeSlides") << "removeSlides"
                                  << "Togli slide";
    QTest::newRow("paste, free") << "pasteSlides into a free block"
                                 << "Aggiungi slide";
    QTest::newRow("paste, song") << "pasteSlides into a song"
                                 << "Incolla slide";
    QTest::newRow("edit, free") << "editSlide of a free slide"
                                << "Modifica slide";
    QTest::newRow("edit, song") << "editSlide of a song slide"
                                << "Modifica slide";
    QTest::newRow("edit, passage") << "editSlide of a passage slide"
                                   << "Stile della slide";
    QTest::newRow("style, song") << "applyStyle to a whole song"
                                 << "Stile a tutta la canzone";
    QTest::newRow("style, group") << "applyStyle to a group"
                                  << "Stile al gruppo";
}

void TestSlideEditing::slideEditIsOneWrittenUndoableStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, undoText);

    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    // Both parts are copies taken out of a temporary table, so they stay valid after this
    // statement.
    const auto [run, songId] = slideEdits().value(edit);
    // The other document stays as it is.
    const QString other = songId.isEmpty() ? f.songPath(QStringLiteral("inno")) : f.eventPath();
    const QByteArray otherFile = readAll(other);

    // The init-capture copies the function, since C++17 does not let a lambda capture a structured
    // binding by its name.
    f.checkOneWrittenStep([&, run = run] { run(editing); }, undoText, songId);
    // Compared byte by byte: an edit of a song must not rewrite the event file, nor an edit of the
    // event the song file.
    QCOMPARE(readAll(other), otherFile);
}

// The number is an index into the list of edits in the test below, so the rows here and the
// entries there must stay in the same order.
void TestSlideEditing::silentWithoutBlockSlideOrClipboard_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("moveSlide in a song") << 0;
    QTest::newRow("removeSlides in a passage") << 1;
    QTest::newRow("removeSlides of unknown keys") << 2;
    QTest::newRow("pasteSlides with an empty clipboard") << 3;
    QTest::newRow("pasteSlides into a block of another rundown") << 4;
    QTest::newRow("copySlides of a block of another rundown") << 5;
    QTest::newRow("editSlide of an unknown key") << 6;
    QTest::newRow("editSlide of a block of another rundown") << 7;
    QTest::newRow("applyStyle of an unknown block") << 8;
    QTest::newRow("applyStyle of an unknown key") << 9;
    QTest::newRow("editSlide to the same text and style") << 10;
}

void TestSlideEditing::silentWithoutBlockSlideOrClipboard()
{
    QFETCH(int, row);
    // Asks for edits that do not apply: a move inside a song, a removal from a passage, keys or
    // blocks that do not exist, and a block outside the current rundown. They have to end without
    // a message, unlike a refused paste into a song or a passage, which tells the operator why.
    const QList<Edit> edits{
        [](SlideEditing &e) { e.moveSlide("C", "C/s1a/0", 3); },
        [](SlideEditing &e) { e.removeSlides("P", {"P/b0"}); },
        [](SlideEditing &e) {
            // The second key has no slide part at all, so a key of the wrong form must be passed
            // over like an unknown one.
            e.removeSlides("L", {"L/manca", "L"});
        },
        [](SlideEditing &e) { QVERIFY(!e.pasteSlides("L", {})); },
        [](SlideEditing &e) { QVERIFY(!e.pasteSlides("X", {})); },
        [](SlideEditing &e) { e.copySlides("X", {"X/x1"}); },
        [](SlideEditing &e) { e.editSlide("L", "L/manca", "x", {}, {}); },
        [](SlideEditing &e) { e.editSlide("X", "X/x1", "x", {}, "modifica:X/x1"); },
        [](SlideEditing &e) { e.applyStyle("manca", "manca/1", kBig, "blocco"); },
        [](SlideEditing &e) { e.applyStyle("L", "L/l1/0", kBig, "blocco"); },
        [](SlideEditing &e) {
            // The typed text equals the stored one once its outer spaces are trimmed, and the
            // style is the stored style of l1. The slide is found, but there is nothing to change.
            e.editSlide("L", "L/l1", " Uno ", {{"ricco", "<b>Uno</b>"}, {"colore", "#ffffff"}},
                        "modifica:L/l1");
        },
    };

    EditingShow f;
    QVERIFY(f.open());
    int clipboardChanges = 0;
    int refreshes = 0;
    // Replaces the context's own hook by a counter, so the test sees each request to refresh the
    // live output.
    f.context().refreshLive = [&refreshes] { ++refreshes; };
    SlideEditing editing(f.context(), [&clipboardChanges] { ++clipboardChanges; });
    // Rows 3 and 4 need an empty clipboard; the others start from a full one.
    if (row != 3)
        editing.copySlides(QStringLiteral("L"), {QStringLiteral("L/l1")});
    const QVariantList clipboard = editing.slideClipboard();
    // The copy above already counted as a change, so the counter starts again. The message spy is
    // created after that copy for the same reason.
    clipboardChanges = 0;
    const QJsonObject event = f.event();
    const QByteArray eventFile = readAll(f.eventPath());
    const QByteArray songFile = readAll(f.songPath(QStringLiteral("inno")));
    QSignalSpy messages(f.show.get(), &ShowController::message);

    edits.at(row)(editing);
    QCOMPARE(f.event(), event);
    QCOMPARE(f.document().undoStack().count(), 0);
    QVERIFY(!f.document().deferSave());
    QCOMPARE(readAll(f.eventPath()), eventFile);
    QCOMPARE(readAll(f.songPath(QStringLiteral("inno"))), songFile);
    QVERIFY(!f.library().files().hasDeferredWrites());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(clipboardChanges, 0);
    QCOMPARE(editing.slideClipboard(), clipboard);
    // An edit that found its slide refreshes the air even when nothing changed.
    QCOMPARE(refreshes, row == 10 ? 1 : 0);
}

// Follows three copies through two kinds of paste: after a given slide, and at the end of the
// block.
void TestSlideEditing::copyInReverseOrderPastesInBoardOrder()
{
    EditingShow f;
    QVERIFY(f.open());
    int clipboardChanges = 0;
    SlideEditing editing(f.context(), [&clipboardChanges] { ++clipboardChanges; });
    QSignalSpy messages(f.show.get(), &ShowController::message);
    QGuiApplication::clipboard()->setText(QStringLiteral("Gv 3,16 copiato altrove"));

    // The keys are given backwards, yet the clipboard holds the slides in the order of the block:
    // text, video, composition.
    editing.copySlides(QStringLiteral("L"), {"L/l4", "L/l3", "L/l1"});
    QCOMPARE(clipboardChanges, 1);
    QVERIFY(editing.canPaste());
    QCOMPARE(messagesOf(messages), QStringList{QStringLiteral("Copiate 3 slide")});
    const QVariantList clipboard = editing.slideClipboard();
    QCOMPARE(clipboard.size(), 3);
    // A clipboard entry carries kind, text, style and media, but no id. That is why one clipboard
    // can be pasted several times without two slides sharing an id.
    QCOMPARE(clipboard.at(0).toMap(),
             (QVariantMap{{"tipo", "testo"},
                          {"testo", "Uno"},
                          {"stile", QVariantMap{{"ricco", "<b>Uno</b>"}, {"colore", "#ffffff"}}},
                          {"media", ""}}));
    QCOMPARE(clipboard.at(1).toMap(),
             (QVariantMap{{"tipo", "video"},
                          {"testo", ""},
                          {"stile", QVariantMap{{"loop", true}, {"inizio", 2}}},
                          {"media", "media/clip.mp4"}}));
    QCOMPARE(clipboard.at(2).toMap().value("tipo").toString(), QStringLiteral("composizione"));
    // The board duplicates through here: what the operator copied elsewhere stays.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gv 3,16 copiato altrove"));

    // After the second slide: the copies come third to fifth, each under a new id.
    QVERIFY(editing.pasteSlides(QStringLiteral("L"), QStringLiteral("L/l2")));
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Incollate 3 slide"));
    QList<FreeSlide> slides = f.block(QStringLiteral("L")).slide;
    QCOMPARE(slides.size(), 7);
    // Pasted slides get new ids of ten characters, and none may repeat one of the old ids l1 to
    // l4.
    for (int i = 2; i < 5; ++i) {
        QCOMPARE(slides.at(i).id.size(), 10);
        for (int j = 0; j < 4; ++j)
            QVERIFY(slides.at(i).id != QStringLiteral("l%1").arg(j + 1));
    }
    // Compares all the parts that a copy takes over. The id is left out because it has to differ.
    const auto same = [](const FreeSlide &a, const FreeSlide &b) {
        return a.tipo == b.tipo && a.testo == b.testo && a.media == b.media && a.stile == b.stile;
    };
    // The order is now l1, l2, three copies, l3, l4. So index 2 matches l1 at 0, index 3 matches
    // l3 at 5, and index 4 matches l4 at 6.
    QVERIFY(same(slides.at(2), slides.at(0)));
    QVERIFY(same(slides.at(3), slides.at(5)));
    QVERIFY(same(slides.at(4), slides.at(6)));
    QCOMPARE(slides.at(5).id, QStringLiteral("l3"));

    // An empty after-key appends; the clipboard stays for another paste.
    QVERIFY(editing.pasteSlides(QStringLiteral("L"), QString()));
    // An unknown after-key appends like an empty one. Two pastes of three bring 7 slides to 13,
    // with the copies at 7 to 9 and at 10 to 12.
    QVERIFY(editing.pasteSlides(QStringLiteral("L"), QStringLiteral("L/manca")));
    slides = f.block(QStringLiteral("L")).slide;
    QCOMPARE(slides.size(), 13);
    QVERIFY(same(slides.at(7), slides.at(0)) && same(slides.at(10), slides.at(0)));
    QVERIFY(same(slides.at(12), slides.at(6)));
    QCOMPARE(editing.slideClipboard(), clipboard);
    // Three pastes make three steps; the copy is not one.
    QCOMPARE(f.document().undoStack().count(), 3);
}

void TestSlideEditing::copyOfNoSlideEmptiesClipboard()
{
    EditingShow f;
    QVERIFY(f.open());
    int clipboardChanges = 0;
    SlideEditing editing(f.context(), [&clipboardChanges] { ++clipboardChanges; });
    editing.copySlides(QStringLiteral("L"), {"L/l1"});
    const int serial = editing.clipboardSerial();
    QSignalSpy messages(f.show.get(), &ShowController::message);

    // Neither key fits: the first belongs to L and not to the block asked for, the second names a
    // slide that the song lacks. The block itself exists, so this still counts as a copy, of
    // nothing, and replaces what was on the clipboard.
    editing.copySlides(QStringLiteral("C"), {"L/l1", "C/manca/0"});
    QCOMPARE(clipboardChanges, 2);
    // Every copy is a change of the clipboard, also one that empties it.
    QCOMPARE(editing.clipboardSerial(), serial + 1);
    QVERIFY(!editing.canPaste());
    QVERIFY(editing.slideClipboard().isEmpty());
    QCOMPARE(messagesOf(messages), QStringList{QStringLiteral("Copiate 0 slide")});
}

// A song takes text slides only. With a mixed clipboard the others are skipped and counted in the
// message; when no text slide is left, the paste is refused and its message points to an empty
// block.
void TestSlideEditing::pasteIntoSong_data()
{
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("message");

    QTest::newRow("text and video")
        << QStringList{"L/l3", "L/l1"} << true << QStringList{"Uno"}
        << "Incollate 1 slide nella canzone (1 immagini o video saltati)";
    QTest::newRow("text only") << QStringList{"L/l1"} << true << QStringList{"Uno"}
                               << "Incollate 1 slide nella canzone";
    QTest::newRow("song slides") << QStringList{"C/s1a/0", "C/r2/1"} << true
                                 << QStringList{"Prima", "Coro due"}
                                 << "Incollate 2 slide nella canzone";
    QTest::newRow("composition alone")
        << QStringList{"L/l4"} << false << QStringList{}
        << "In una canzone si incollano solo slide di testo: per immagini e video usa un blocco "
           "vuoto";
}

void TestSlideEditing::pasteIntoSong()
{
    QFETCH(QStringList, copied);
    QFETCH(bool, pasted);
    QFETCH(QStringList, added);
    QFETCH(QString, message);

    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    // The block's uid is the part of the key before the first slash, so L/l3 is copied from L and
    // C/s1a/0 from C.
    editing.copySlides(copied.first().section('/', 0, 0), copied);
    QSignalSpy messages(f.show.get(), &ShowController::message);

    // No after-key: the end of the song's last group.
    QCOMPARE(editing.pasteSlides(QStringLiteral("C"), QString()), pasted);
    QCOMPARE(messagesOf(messages), QStringList{message});
    // The last of the song's three groups holds one slide to begin with, so the pasted ones start
    // at index 1. When the paste is refused, the size must still be 1.
    const QList<SongSlide> last = f.library().song(QStringLiteral("inno"))->gruppi.at(2).slide;
    QCOMPARE(last.size(), 1 + added.size());
    for (int i = 0; i < added.size(); ++i) {
        QCOMPARE(last.at(1 + i).testo, added.at(i));
        QCOMPARE(last.at(1 + i).id.size(), 10);
    }
    // A refused paste leaves no empty step behind on the undo stack.
    QCOMPARE(f.document().undoStack().count(), pasted ? 1 : 0);
}

void TestSlideEditing::pasteAfterRepeatedChorusReachesEveryRepeat()
{
    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    editing.copySlides(QStringLiteral("L"), {"L/l1"});

    // The key names the second repeat of the chorus, but a song stores the group once. The slide
    // is therefore added to the one stored group, right after r1.
    QVERIFY(editing.pasteSlides(QStringLiteral("C"), QStringLiteral("C/r1/1")));
    const QList<SongSlide> chorus = f.library().song(QStringLiteral("inno"))->gruppi.at(1).slide;
    QCOMPARE(chorus.size(), 3);
    QCOMPARE(chorus.at(0).id, QStringLiteral("r1"));
    QCOMPARE(chorus.at(1).testo, QStringLiteral("Uno"));
    // The style travels with the text, formatting included.
    QCOMPARE(chorus.at(1).stile, (QVariantMap{{"ricco", "<b>Uno</b>"}, {"colore", "#ffffff"}}));
    const QString id = chorus.at(1).id;
    // The chorus comes after each verse, so the one new slide shows up twice, with 0 and 1 as the
    // last part of its key. Seven built slides become nine.
    QCOMPARE(slideKeys(*f.show, QStringLiteral("C")),
             (QStringList{"C/s1a/0", "C/s1b/0", "C/r1/0", "C/" + id + "/0", "C/r2/0", "C/s2a/0",
                          "C/r1/1", "C/" + id + "/1", "C/r2/1"}));
}

// The clipboard holds a text slide that other blocks would accept, so it is the kind of the target
// block that causes the refusal. The paste returns false with a message, and the event and the
// undo stack stay as they were.
void TestSlideEditing::pasteIntoPassageIsRefused()
{
    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    editing.copySlides(QStringLiteral("L"), {"L/l1"});
    QSignalSpy messages(f.show.get(), &ShowController::message);
    const QJsonObject event = f.event();

    QVERIFY(!editing.pasteSlides(QStringLiteral("P"), QStringLiteral("P/b0")));
    QCOMPARE(messagesOf(messages),
             QStringList{QStringLiteral("Nei passi biblici non si incolla: usa un blocco vuoto")});
    QCOMPARE(f.event(), event);
    QCOMPARE(f.document().undoStack().count(), 0);
}

// A free slide is saved with the event and a song slide with the song. Both are tried with the
// save left to its timer and with a flush.
void TestSlideEditing::typedEditsAreOneStepWrittenLater_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("flush");

    QTest::newRow("free slide, timer") << "L"
                                       << "L/l1" << false;
    QTest::newRow("free slide, flush") << "L"
                                       << "L/l1" << true;
    QTest::newRow("song slide, timer") << "C"
                                       << "C/r2/1" << false;
    QTest::newRow("song slide, flush") << "C"
                                       << "C/r2/1" << true;
}

// Typing sends an edit for each keystroke. Edits with the same merge key become one undo step, and
// the file is written once the typing has paused or a flush asks for it.
void TestSlideEditing::typedEditsAreOneStepWrittenLater()
{
    QFETCH(QString, uid);
    QFETCH(QString, key);
    QFETCH(bool, flush);

    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;
    const QString songId = uid == QStringLiteral("C") ? QStringLiteral("inno") : QString();
    const QString path = f.pathOf(songId);
    const QByteArray stored = readAll(path);
    const QString merge = QStringLiteral("modifica:") + key;

    QElapsedTimer typing;
    typing.start();
    // The last text has a Windows line break and a space at the end. It is stored as "Pace\nqui",
    // with a plain line break and no outer space.
    for (const char *text : {"P", "Pa", "Pace\r\nqui "})
        show.editSlide(uid, key, text, {}, merge);
    QVERIFY(!f.document().deferSave());
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(show.undoText(), QStringLiteral("Modifica slide"));
    // Looks the block up again on each call, because an edit builds the blocks anew and a pointer
    // kept from before would dangle.
    const auto shown = [&] {
        const BuiltItem *item = show.builtItem(uid);
        for (const BuiltSlide &slide : item->slides) {
            if (slide.key == key)
                return slide.testo;
        }
        return QString();
    };
    QCOMPARE(shown(), QStringLiteral("Pace\nqui"));
    // On a slow machine the save may have run already, so the untouched file is checked only while
    // less than 400 ms have passed.
    if (typing.elapsed() < 400)
        QCOMPARE(readAll(path), stored);

    if (flush) {
        show.flushSaves();
        QVERIFY(readAll(path) != stored);
    } else {
        // Runs the event loop until the file changes, since the timer cannot fire without it.
        QTRY_VERIFY(readAll(path) != stored);
        // The save timer is a coarse one: it may run out up to 5 % early.
        QVERIFY2(typing.elapsed() >= 475, QByteArray::number(typing.elapsed()));
    }
    QVERIFY(!f.library().files().hasDeferredWrites());
    // What was written must equal what is held in memory, so the late save has not left out the
    // last keystroke.
    QCOMPARE(readJsonObject(path), f.held(songId));

    // Undo takes the three keystrokes back at once and writes straight away.
    f.document().undo();
    // One undo goes back to the text from before the first keystroke, not to "Pa".
    QCOMPARE(shown(), songId.isEmpty() ? QStringLiteral("Uno") : QStringLiteral("Coro due"));
    QCOMPARE(readJsonObject(f.pathOf(songId)), f.held(songId));
}

// The words of a passage slide come from the Bible. An edit does not change them but stores an
// override, kept in the block under the number of the slide: P/b1 has its entry under 1.
void TestSlideEditing::passageTextEditIsOverride()
{
    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    const BuiltItem *item = f.show->builtItem(QStringLiteral("P"));
    QVERIFY(item && item->slides.size() >= 2);
    // Copied before the first edit. That edit builds the blocks again, so the item must not be
    // used after it.
    const QString second = item->slides.at(1).passageText;
    const QString merge = QStringLiteral("modifica:P/b1");
    const QVariantMap bold{{QStringLiteral("peso"), 800}};

    editing.editSlide(QStringLiteral("P"), QStringLiteral("P/b1"), QStringLiteral("Detto meglio"),
                      bold, merge);
    // The changed text is stored within the style map, under the key testo, next to the style
    // itself.
    QVariantMap expected = bold;
    expected.insert(QStringLiteral("testo"), QStringLiteral("Detto meglio"));
    QCOMPARE(f.block(QStringLiteral("P")).stili.value(1), expected);
    QCOMPARE(f.show->builtItem(QStringLiteral("P"))->slides.at(1).testo,
             QStringLiteral("Detto meglio"));

    // The text as split brings the Bible's text back; the style stays.
    editing.editSlide(QStringLiteral("P"), QStringLiteral("P/b1"), second, bold, merge);
    // Typing the original words again removes testo from the entry instead of storing a copy of
    // the passage.
    QCOMPARE(f.block(QStringLiteral("P")).stili.value(1), bold);
    QCOMPARE(f.show->builtItem(QStringLiteral("P"))->slides.at(1).testo, second);
    // Blank text with no style removes the override.
    editing.editSlide(QStringLiteral("P"), QStringLiteral("P/b1"), QStringLiteral("  "), {}, merge);
    QVERIFY(!f.block(QStringLiteral("P")).stili.contains(1));

    // Each is its own step, even under one merge key, and the last one is written later.
    QCOMPARE(f.document().undoStack().count(), 3);
    // The merge key that joins keystrokes in other blocks does not join the steps here, but it
    // still puts the write off.
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Stile della slide"));
    QVERIFY(f.library().files().hasDeferredWrites());
    QVERIFY(!f.document().deferSave());
}

// Stored text is cleaned: double spaces become one, spaces at the end of a line or of the text go,
// and a typographic apostrophe becomes a plain one. The style carries riccoTesto, the plain text
// its markup was made from. When that equals the typed text it must be cleaned in the same way, or
// the two would no longer match.
void TestSlideEditing::formattingFollowsTheCleanedText_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("richText");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedRichText");

    // The first three rows try the same text on a free slide, a song slide and a passage slide,
    // since these are stored in different places.
    QTest::newRow("two spaces, free slide") << "L" << "L/l1" << "Ciao  mondo" << "Ciao  mondo"
                                            << "Ciao mondo" << "Ciao mondo";
    QTest::newRow("two spaces, song slide") << "C" << "C/r2/1" << "Ciao  mondo" << "Ciao  mondo"
                                            << "Ciao mondo" << "Ciao mondo";
    QTest::newRow("two spaces, passage slide") << "P" << "P/b1" << "Ciao  mondo" << "Ciao  mondo"
                                               << "Ciao mondo" << "Ciao mondo";
    QTest::newRow("space at a line's end") << "L" << "L/l1" << "Ciao \nmondo" << "Ciao \nmondo"
                                           << "Ciao\nmondo" << "Ciao\nmondo";
    QTest::newRow("typographic apostrophe") << "L" << "L/l1" << "L\u2019amore" << "L\u2019amore"
                                            << "L'amore" << "L'amore";
    QTest::newRow("a space typed at the end") << "L" << "L/l1" << "Ciao " << "Ciao "
                                              << "Ciao" << "Ciao";
    // Formatting made from another text is none of this text's: it stays as it came.
    QTest::newRow("made from another text") << "L" << "L/l1" << "Ciao  mondo" << "Altro"
                                            << "Ciao mondo" << "Altro";
    // The control case: text that needs no cleaning passes through as it is.
    QTest::newRow("clean text") << "L" << "L/l1" << "Ciao mondo" << "Ciao mondo"
                                << "Ciao mondo" << "Ciao mondo";
}

void TestSlideEditing::formattingFollowsTheCleanedText()
{
    QFETCH(QString, uid);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, richText);
    QFETCH(QString, stored);
    QFETCH(QString, storedRichText);

    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;
    // The markup itself is the same in each row and must come back unchanged. Only its companion
    // text is cleaned.
    const QString markup = QStringLiteral("<span style=\"font-weight:700\">Ciao</span>");
    const QVariantMap style{{QStringLiteral("ricco"), markup},
                            {QStringLiteral("riccoTesto"), richText},
                            {QStringLiteral("max"), 80}};
    show.editSlide(uid, key, typed, style, QStringLiteral("modifica:") + key);
    // The edit has a merge key and its write is put off, so the file has to be flushed before it
    // can be read below.
    show.flushSaves();

    const BuiltItem *item = show.builtItem(uid);
    QVERIFY(item);
    const auto slide = std::find_if(item->slides.cbegin(), item->slides.cend(),
                                    [&](const BuiltSlide &s) { return s.key == key; });
    QVERIFY(slide != item->slides.cend());
    QCOMPARE(slide->testo, stored);
    QCOMPARE(slide->stile.value(QStringLiteral("ricco")).toString(), markup);
    QCOMPARE(slide->stile.value(QStringLiteral("riccoTesto")).toString(), storedRichText);
    QCOMPARE(slide->stile.value(QStringLiteral("max")).toInt(), 80);
    // What the next start reads is the same.
    const QString path = uid == QStringLiteral("C") ? f.pathOf(QStringLiteral("inno"))
                                                    : f.eventPath();
    // Searches the raw file for the stored value. A line break is written as a backslash and an n
    // in JSON, so the expected text is escaped the same way first.
    QVERIFY(QString::fromUtf8(readAll(path)).contains(
        QStringLiteral("\"riccoTesto\": \"") + QString(storedRichText).replace('\n', "\\n")
        + QLatin1Char('"')));
}

// Styling a group replaces the style of its slides but not the parts that belong to a single
// slide, such as its formatted text.
void TestSlideEditing::groupStyleKeepsOwnParts()
{
    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    const QVariantMap applied{{"font", "Serif"}, {"ricco", "<u>x</u>"}, {"colore", "#0000ff"}};

    // Any slide of the group will do as the key, here the second repeat of r2. The applied map
    // holds a ricco on purpose, to see that it does not spread.
    editing.applyStyle(QStringLiteral("C"), QStringLiteral("C/r2/1"), applied,
                       QStringLiteral("gruppo"));
    const SongData *song = f.library().song(QStringLiteral("inno"));
    // r1 had formatting of its own and keeps it; the applied "<u>x</u>" is dropped. r2 had none
    // and gets just the font and the colour.
    QCOMPARE(song->gruppi.at(1).slide.at(0).stile, (QVariantMap{{"font", "Serif"},
                                                                {"colore", "#0000ff"},
                                                                {"ricco", "<b>Coro</b>"},
                                                                {"riccoTesto", "Coro"}}));
    QCOMPARE(song->gruppi.at(1).slide.at(1).stile,
             (QVariantMap{{"font", "Serif"}, {"colore", "#0000ff"}}));
    // The groups before and after the chorus are untouched, including the formatting of the second
    // slide.
    QVERIFY(song->gruppi.at(0).slide.at(0).stile.isEmpty());
    QCOMPARE(song->gruppi.at(0).slide.at(1).stile, (QVariantMap{{"ricco", "<i>Seconda</i>"}}));
    QVERIFY(song->gruppi.at(2).slide.at(0).stile.isEmpty());
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Stile al gruppo"));
}

// A free block has no groups, so the scope "gruppo" reaches all of its slides, just as "blocco"
// does.
void TestSlideEditing::styleOverManySlidesIsOneStepEach_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("scope");

    QTest::newRow("free block, group") << "L"
                                       << "gruppo";
    QTest::newRow("free block, block") << "L"
                                       << "blocco";
    QTest::newRow("passage, block") << "P"
                                    << "blocco";
}

// Every step rebuilds the built blocks the loop started from; run under AddressSanitizer.
void TestSlideEditing::styleOverManySlidesIsOneStepEach()
{
    QFETCH(QString, uid);
    QFETCH(QString, scope);

    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;
    // A copy, not a pointer: the edits below replace the built blocks, and the old keys, texts and
    // styles are needed for the comparison.
    const BuiltItem before = *show.builtItem(uid);
    QVERIFY(before.slides.size() >= 2);
    int refreshes = 0;
    f.context().refreshLive = [&refreshes] { ++refreshes; };

    // The key names the second slide, yet the whole block is styled.
    show.applyStyle(uid, before.slides.at(1).key, kBig, scope);
    const BuiltItem *after = show.builtItem(uid);
    QCOMPARE(after->slides.size(), before.slides.size());
    // One step for each slide, so a block of four needs four undos. In a song the whole style is a
    // single step.
    QCOMPARE(f.document().undoStack().count(), int(before.slides.size()));
    QCOMPARE(show.undoText(), uid == QStringLiteral("L") ? QStringLiteral("Modifica slide")
                                                         : QStringLiteral("Stile della slide"));
    for (qsizetype i = 0; i < before.slides.size(); ++i) {
        const BuiltSlide &slide = after->slides.at(i);
        QCOMPARE(slide.key, before.slides.at(i).key);
        QCOMPARE(slide.testo, before.slides.at(i).testo);
        // Each slide ends with the applied style plus the parts of its own that it had before.
        QCOMPARE(slide.stile, withOwnParts(kBig, before.slides.at(i).stile));
    }
    // The live output is refreshed once after the whole pass, not once for each slide.
    QCOMPARE(refreshes, 1);
    QCOMPARE(readJsonObject(f.eventPath()), f.event());
}

// The keys that stay with a slide are ricco, riccoTesto, inizio, fine, loop and testo. They are
// taken from the slide's own style and never from the applied one; the other keys come from the
// applied style alone.
void TestSlideEditing::ownParts_data()
{
    QTest::addColumn<QVariantMap>("applied");
    QTest::addColumn<QVariantMap>("own");
    QTest::addColumn<QVariantMap>("result");

    // The slide's loop = true wins over the applied false. Its colour is not such a part, and as
    // the applied style sets none, it disappears.
    QTest::newRow("own loop kept, own colour dropped")
        << QVariantMap{{"font", "Sans"}, {"loop", false}}
        << QVariantMap{{"loop", true}, {"colore", "#fff"}}
        << QVariantMap{{"font", "Sans"}, {"loop", true}};
    // The slide has no parts of its own and the applied ones are not taken over, so nothing is
    // left.
    QTest::newRow("applied own parts never land") << QVariantMap{{"ricco", "a"},
                                                                 {"riccoTesto", "b"},
                                                                 {"inizio", 1},
                                                                 {"fine", 2},
                                                                 {"testo", "t"}}
                                                  << QVariantMap{} << QVariantMap{};
    // elementi is the one key here that is not kept, although the slide had it.
    QTest::newRow("every own part kept")
        << QVariantMap{{"max", 70}} << QVariantMap{{"ricco", "a"},
                                                   {"riccoTesto", "b"},
                                                   {"inizio", 1},
                                                   {"fine", 2},
                                                   {"loop", true},
                                                   {"testo", "t"},
                                                   {"elementi", QVariantList{1}}}
        << QVariantMap{{"max", 70}, {"ricco", "a"}, {"riccoTesto", "b"}, {"inizio", 1},
                       {"fine", 2}, {"loop", true}, {"testo", "t"}};
    // Applying an empty style is how a slide's colour is cleared.
    QTest::newRow("empty applied style")
        << QVariantMap{} << QVariantMap{{"colore", "#000"}} << QVariantMap{};
}

void TestSlideEditing::ownParts()
{
    QFETCH(QVariantMap, applied);
    QFETCH(QVariantMap, own);
    QFETCH(QVariantMap, result);
    QCOMPARE(withOwnParts(applied, own), result);
}

// Both edits are made in each mode. While preparing, each asks for one refresh, 2 in all; in the
// mode "diretta" they ask for none, so an edit does not change by itself what is on air.
void TestSlideEditing::refreshesLiveOnlyWhilePreparing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("prepara") << "prepara" << 2;
    QTest::newRow("diretta") << "diretta" << 0;
}

void TestSlideEditing::refreshesLiveOnlyWhilePreparing()
{
    QFETCH(QString, mode);
    QFETCH(int, refreshes);

    EditingShow f;
    QVERIFY(f.open());
    f.show->setMode(mode);
    int calls = 0;
    // Put in after setMode, so a refresh caused by the change of mode is not counted.
    f.context().refreshLive = [&calls] { ++calls; };
    SlideEditing editing(f.context(), {});

    editing.editSlide(QStringLiteral("L"), QStringLiteral("L/l1"), QStringLiteral("Due"), {}, {});
    editing.applyStyle(QStringLiteral("C"), QStringLiteral("C/s1a/0"), kBig,
                       QStringLiteral("blocco"));
    QCOMPARE(calls, refreshes);
    // Only the refresh depends on the mode: the two edits are stored and the blocks rebuilt either
    // way.
    QCOMPARE(f.document().undoStack().count(), 2);
    QCOMPARE(f.show->builtItem(QStringLiteral("L"))->slides.first().testo, QStringLiteral("Due"));
}

// Checks messages whose wording depends on a number, in singular and plural, and the name of an
// undo step.
void TestSlideEditing::messagesFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("en") << "en"
                        << QStringList{"1 slide copied", "2 slides copied",
                                       "1 slide pasted into the song (1 image or video skipped)"}
                        << "Style for the group";
    QTest::newRow("de") << "de"
                        << QStringList{"1 Folie kopiert", "2 Folien kopiert",
                                       "1 Folie in das Lied eingefügt (1 Bild oder Video "
                                       "übersprungen)"}
                        << "Stil für die Gruppe";
}

void TestSlideEditing::messagesFollowTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, messages);
    QFETCH(QString, undoText);

    // Installed before the show is opened and declared before it, so it is in place for each text
    // made here and is removed last.
    InstalledTranslator translator;
    QVERIFY(translator.load(catalogPath(language)));
    EditingShow f;
    QVERIFY(f.open());
    SlideEditing editing(f.context(), {});
    QSignalSpy spy(f.show.get(), &ShowController::message);

    editing.copySlides(QStringLiteral("L"), {"L/l1"});
    editing.copySlides(QStringLiteral("L"), {"L/l1", "L/l2"});
    // The clipboard holds the text l1 and the image l2. The song takes the first and skips the
    // second, which gives the two counts in the message.
    QVERIFY(editing.pasteSlides(QStringLiteral("C"), QString()));
    QCOMPARE(messagesOf(spy), messages);
    editing.applyStyle(QStringLiteral("C"), QStringLiteral("C/r1/0"), kBig,
                       QStringLiteral("gruppo"));
    QCOMPARE(f.document().undoStack().undoText(), undoText);
}

// Repeats the main edits through the controller, reading its properties by name as the interface
// does. The steps build on each other, so the order of the calls matters for the slides and counts
// expected further down.
void TestSlideEditing::throughShow()
{
    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;
    QSignalSpy clipboard(&show, &ShowController::clipboardChanged);
    QVERIFY(!show.property("canPaste").toBool());

    const int serial = show.property("clipboardSerial").toInt();
    show.copySlides(QStringLiteral("L"), {"L/l2"});
    QCOMPARE(clipboard.count(), 1);
    QVERIFY(show.property("canPaste").toBool());
    QCOMPARE(show.property("clipboardSerial").toInt(), serial + 1);
    // A block that is not built changes nothing.
    show.copySlides(QStringLiteral("manca"), {"L/l2"});
    // Unlike a copy of unknown slides in a known block, which empties the clipboard and raises the
    // serial, a copy from an unknown block is ignored.
    QCOMPARE(show.property("clipboardSerial").toInt(), serial + 1);
    QVERIFY(show.pasteSlides(QStringLiteral("X"), QString()) == false);
    QVERIFY(show.pasteSlides(QStringLiteral("L"), QStringLiteral("L/l4")));
    QCOMPARE(f.block(QStringLiteral("L")).slide.last().media, QStringLiteral("media/foto.png"));

    // A target beyond the end means the last place. After the paste the block has five slides, so
    // l1 goes to the end and the order is l2, l3, l4, the pasted slide, l1.
    show.moveSlide(QStringLiteral("L"), QStringLiteral("L/l1"), 9);
    QCOMPARE(f.block(QStringLiteral("L")).slide.last().id, QStringLiteral("l1"));
    // With l1 moved away the pasted slide is at index 3. Its id is new on each run, so it has to
    // be read from the model.
    const QString pasted = f.block(QStringLiteral("L")).slide.at(3).id;
    show.removeSlides(QStringLiteral("L"), {"L/" + pasted, "L/l2"});
    QCOMPARE(keysOf(show.slides()), (QStringList{"L/l3", "L/l4", "L/l1"}));
    // Slides of a block in another rundown are moved and removed by uid alone.
    show.removeSlides(QStringLiteral("X"), {"X/x1"});
    QVERIFY(f.block(QStringLiteral("X")).slide.isEmpty());

    // The short form of editSlide has no merge key: each call is its own step.
    QVERIFY(QMetaObject::invokeMethod(&show, "editSlide", Q_ARG(QString, QStringLiteral("L")),
                                      Q_ARG(QString, QStringLiteral("L/l1")),
                                      Q_ARG(QString, QStringLiteral("Uno!")),
                                      Q_ARG(QVariantMap, QVariantMap())));
    // This is the same call with another text. With a merge key the two could become one step;
    // without one they stay apart.
    QVERIFY(QMetaObject::invokeMethod(&show, "editSlide", Q_ARG(QString, QStringLiteral("L")),
                                      Q_ARG(QString, QStringLiteral("L/l1")),
                                      Q_ARG(QString, QStringLiteral("Uno!!")),
                                      Q_ARG(QVariantMap, QVariantMap())));
    // Six steps so far: the paste, the move, the two removals and the two edits. Copies and
    // refused calls add none.
    QCOMPARE(f.document().undoStack().count(), 6);
    // Edits without a merge key are written at once, so nothing is waiting here.
    QVERIFY(!f.library().files().hasDeferredWrites());
    QCOMPARE(slideKeys(show, QStringLiteral("L")).last(), QStringLiteral("L/l1"));
    QCOMPARE(show.builtItem(QStringLiteral("L"))->slides.last().testo, QStringLiteral("Uno!!"));

    show.applyStyle(QStringLiteral("L"), QStringLiteral("L/l1"), kBig, QStringLiteral("blocco"));
    // Three slides are left in the block and each gets a step of its own: 6 + 3 = 9.
    QCOMPARE(f.document().undoStack().count(), 9);
}

QTEST_MAIN(TestSlideEditing)
#include "tst_slideediting.moc"
