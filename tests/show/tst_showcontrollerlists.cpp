/*
 * Drives a ShowController over a small event folder and checks the lists it offers: rundowns,
 * blocks, slides, songs, events and templates. Before each test, init() writes the same song,
 * events, media and templates into a scratch folder, and make() then starts a controller on it
 * through the rig. From there a test selects something on the controller or edits the document
 * behind it, and compares rows, selection and signal counts with fixed expectations. The later
 * tests cover work that finishes on other threads, so they check the interim state first and only
 * then let the event loop run. Expected keys and numbers throughout come from the fixture in
 * init(), so a change there must be carried into the tests.
 */
#include "content/biblecache.h"
#include "media/linkedfiles.h"
#include "media/videoposters.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include "common/modelrows.h"
#include "common/samples.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "common/testvideo.h"
#include "common/holdorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace TestSupport;
using namespace TestSupport::Stored;

namespace {

// Holds every probe until it is opened; opens itself when it goes, so no worker stays stuck.
class Gate
{
public:
    // The predicate is tested before sleeping and after each wake-up, so a spurious wake-up does
    // not let a probe through, and a call made after open() returns at once.
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [this] { return m_open; });
    }
    void open()
    {
        {
            // The flag changes under the mutex so that a waiter cannot test it, find it false and
            // then miss the notification before it falls asleep. The lock is released before
            // notifying, so a woken thread does not run straight into it.
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Ties the opening to a scope: a failed QVERIFY returns early from the test, and this destructor
// still frees the workers held in wait(). The pointer must be set, as the destructor uses it
// unchecked.
struct GateOpener
{
    // Shared with the probe, which keeps its own reference; the gate therefore outlives this
    // struct for as long as a probe may still be using it.
    std::shared_ptr<Gate> gate;
    ~GateOpener() { gate->open(); }
};

// A translation left out of this build warns once when it is first read.
void expectReading(const QString &bibleId)
{
    // The id must be one that bibleInfo() knows, as the result is used unchecked. Call this before
    // the step that reads the translation: Qt Test swallows only messages announced beforehand. It
    // also fails a test whose announced message never comes, hence the check that the file is
    // really absent.
    const QString file = bibleInfo(bibleId)->file.toString();
    if (!QFile::exists(QStringLiteral(":/quorvella/bibbie/") + file))
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Bibbia %1 non caricata").arg(file)));
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so no selection
// or edit carries over from one to the next.
class TestShowControllerLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void rowsOfTheFourLists();
    void eventsAndTemplatesLists();
    void removingSelectedBlock_data();
    void removingSelectedBlock();
    void movingSelectedBlockKeepsIt();
    void currentShownOnlyWhenItChanges_data();
    void currentShownOnlyWhenItChanges();
    void selectRelative_data();
    void selectRelative();
    void selectItemRules();
    void selectScalettaRules();
    void emptyRundownHasNoSelection();
    void droppedRundownPullsIndexBack();
    void openingEventResetsSelection();
    void songEditRebuildsBlocks();
    void rebuildWithNothingChangedSendsNothing();
    void songRowsFollowTheLibrary();
    void bibleWaitsForFirstUse();
    void lookupWaitsForTheBackgroundRead();
    void videoPosterReachesSlideRow();
    void hangingLinkedFileCostsOneWait();

private:
    // Starts a controller on the scratch folder as it is at that moment; files a test wants seen
    // at start must be written before the call.
    std::unique_ptr<ShowController> make();

    // Declared before the rig, so that even without cleanup() the rig would be destroyed first and
    // the folder last.
    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<ShowRig> m_rig;
};

void TestShowControllerLists::initTestCase()
{
    // Qt derives the default places for settings and application data from these names, so they
    // are set once, before any controller exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

// Rundowns by flat index: 0 "prove" (b1..b4), 1 "unico" (d1), 2 "vuota" (none), 3 "sera"
// (c1..c3); a song "inno" and a second, older event without a name.
void TestShowControllerLists::init()
{
    m_dir = std::make_unique<ScratchDir>();
    m_rig = std::make_unique<ShowRig>();
    const QString root = m_dir->path();

    // Two groups with three stored slides: S1 has two and R has one. The song list counts these
    // three, while a block counts slides as played.
    const QJsonObject song{
        {QStringLiteral("formato"), QStringLiteral("quorvella.canzone/1")},
        {QStringLiteral("titolo"), QStringLiteral("Inno")},
        {QStringLiteral("autori"), QStringLiteral("Anonimo")},
        {QStringLiteral("fonte"), QStringLiteral("a mano")},
        {QStringLiteral("gruppi"),
         QJsonArray{QJsonObject{{QStringLiteral("nome"), QStringLiteral("Strofa 1")},
                                {QStringLiteral("sigla"), QStringLiteral("S1")},
                                {QStringLiteral("slide"),
                                 QJsonArray{QJsonObject{{"id", "s1a"}, {"testo", "Prima"}},
                                            QJsonObject{{"id", "s1b"}, {"testo", "Seconda"}}}}},
                    QJsonObject{{QStringLiteral("nome"), QStringLiteral("Ritornello")},
                                {QStringLiteral("sigla"), QStringLiteral("R")},
                                {QStringLiteral("slide"),
                                 QJsonArray{QJsonObject{{"id", "r1"}, {"testo", "Coro"}}}}}}}};
    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/canzoni/inno.json"), indented(song)));

    // Playing S1 twice gives 2 + 1 + 2 = 5 slides and makes the second S1 a repeat, which the
    // slide keys and the "ripetuta" column depend on.
    const QJsonObject songBlock{{QStringLiteral("uid"), QStringLiteral("b2")},
                                {QStringLiteral("tipo"), QStringLiteral("canzone")},
                                {QStringLiteral("canzone"), QStringLiteral("inno")},
                                {QStringLiteral("ordine"), QJsonArray{"S1", "R", "S1"}}};
    const QJsonArray mediaSlides{slide("m1", "immagine", "media/foto.png"),
                                 slide("m2", "video", "media/clip.mp4")};
    // Rundowns are numbered straight through the days: Sabato holds index 0 and Domenica goes on
    // with 1, 2 and 3.
    QJsonObject festa = Stored::event(
        "festa",
        {day("Sabato", {rundown("r1", "prove",
                                {freeBlock("b1", "Uno"), songBlock, freeBlock("b3", "Tre"),
                                 freeBlock("b4", "Media", mediaSlides)})}),
         day("Domenica",
             {rundown("r2", "unico", {freeBlock("d1", "Solo")}), rundown("r3", "vuota", {}),
              rundown("r4", "sera",
                      {freeBlock("c1", "C1"), freeBlock("c2", "C2"), freeBlock("c3", "C3")})})});
    festa.insert(QStringLiteral("nome"), QStringLiteral("Festa"));
    festa.insert(QStringLiteral("logo"), QStringLiteral("media/logo.png"));
    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/eventi/festa.json"), indented(festa)));

    // Has no "nome", so the event list has to fall back on the id.
    const QJsonObject other
        = Stored::event("senzanome", {day("Lunedì", {rundown("z", "z", {freeBlock("z1", "Z")})})});
    const QString otherPath = root + QStringLiteral("/eventi/senzanome.json");
    QVERIFY(TestSupport::writeAll(otherPath, indented(other)));
    // The most recently modified event is the one opened at start. Setting this one an hour back
    // makes "festa" the one opened, even though it was written first.
    QVERIFY(setModified(otherPath, QDateTime::currentDateTime().addSecs(-3600)));

    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/media/foto.png"), "png"));
    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/media/clip.mp4"), "mp4"));
    // Lays the extra keys over a minimal template; a key given in both places takes the extra
    // value.
    const auto templ = [](const QJsonObject &extra) {
        QJsonObject t{{QStringLiteral("formato"), QStringLiteral("quorvella.template/1")},
                      {QStringLiteral("nome"), QStringLiteral("Mio")},
                      {QStringLiteral("elementi"), QJsonArray()}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            t.insert(it.key(), it.value());
        return indented(t);
    };
    // One template leaves "uso" out and the other stores it blank, so the test can tell a default
    // for a missing key from a value that was given.
    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/template/mio.json"), templ({})));
    QVERIFY(TestSupport::writeAll(root + QStringLiteral("/template/vuoto.json"),
                                  templ({{QStringLiteral("uso"), QString()}})));
}

void TestShowControllerLists::cleanup()
{
    // The rig goes while its folder still exists. The controller is a local of the test function,
    // so it is already gone by now.
    m_rig.reset();
    m_dir.reset();
}

std::unique_ptr<ShowController> TestShowControllerLists::make()
{
    // May be called more than once in a test: a second call on the same folder acts as a restart
    // of the program.
    return m_rig->make(m_dir->path());
}

void TestShowControllerLists::rowsOfTheFourLists()
{
    auto show = make();
    // The controller's file URLs are absolute, so the expected ones are built from an absolute
    // root as well.
    const QString root = QDir(m_dir->path()).absolutePath();

    QCOMPARE(show->eventId(), QStringLiteral("festa"));
    QCOMPARE(keysOf(show->scalette()), QStringList({"r1", "r2", "r3", "r4"}));
    // Whole rows are compared, not single values, so adding, dropping or renaming a column makes
    // these checks fail. "elementi" is the number of blocks in the rundown.
    QCOMPARE(show->scalette()->get(0),
             QVariantMap({{"key", "r1"}, {"nome", "prove"}, {"giorno", "Sabato"}, {"elementi", 4}}));
    QCOMPARE(
        show->scalette()->get(2),
        QVariantMap({{"key", "r3"}, {"nome", "vuota"}, {"giorno", "Domenica"}, {"elementi", 0}}));
    // The event's logo is resolved below the template folder, whereas the media of a block,
    // checked at the end of this test, is resolved from the root.
    QCOMPARE(m_rig->live->logoUrl(),
             QUrl::fromLocalFile(root + QStringLiteral("/template/media/logo.png")).toString());

    QCOMPARE(keysOf(show->items()), QStringList({"b1", "b2", "b3", "b4"}));
    QCOMPARE(show->currentUid(), QStringLiteral("b1"));
    // Built items exist only for the blocks of the selected rundown: "b2" is found, while "c1"
    // belongs to rundown 3 and gives null. The pointer is kept because the template id is chosen
    // by the controller and is not fixed in the fixture.
    const BuiltItem *song = show->builtItem(QStringLiteral("b2"));
    QVERIFY(song);
    QVERIFY(!show->builtItem(QStringLiteral("c1")));
    QCOMPARE(show->items()->get(1), QVariantMap({{"key", "b2"},
                                                 {"tipo", "canzone"},
                                                 {"titolo", "Inno"},
                                                 {"sottotitolo", "S1 R S1"},
                                                 {"slide", 5},
                                                 {"template", song->templ},
                                                 {"avvisi", QStringList()}}));

    show->selectItem(QStringLiteral("b2"));
    // A song slide's key is block uid, slide id and a count of earlier plays of its group. The
    // count keeps keys unique when a group returns: s1a is "b2/s1a/0" the first time and
    // "b2/s1a/1" the second.
    QCOMPARE(keysOf(show->slides()),
             QStringList({"b2/s1a/0", "b2/s1b/0", "b2/r1/0", "b2/s1a/1", "b2/s1b/1"}));
    QCOMPARE(columnOf(show->slides(), "ripetuta"), QVariantList({false, false, false, true, true}));
    QCOMPARE(columnOf(show->slides(), "indice"), QVariantList({0, 1, 2, 3, 4}));
    QCOMPARE(show->slides()->get(2), QVariantMap({{"key", "b2/r1/0"},
                                                  {"testo", "Coro"},
                                                  {"riferimento", "Inno"},
                                                  {"etichetta", "R"},
                                                  {"gruppo", "Ritornello"},
                                                  {"stile", QVariantMap()},
                                                  {"ripetuta", false},
                                                  {"slideId", "r1"},
                                                  {"indice", 2},
                                                  {"media", ""},
                                                  {"tipoMedia", ""},
                                                  {"mediaMancante", false},
                                                  {"composizione", false},
                                                  {"locandina", ""}}));

    // "inizi" gives the slide row at which each entry of "ordine" starts: S1 at 0, R at 0 + 2 = 2,
    // the second S1 at 2 + 1 = 3. "sigle" names each group once, however often it is played.
    const QVariantMap info = show->currentInfo();
    QCOMPARE(info.value("uid").toString(), QStringLiteral("b2"));
    QCOMPARE(info.value("tipo").toString(), QStringLiteral("canzone"));
    QCOMPARE(info.value("ordine").toStringList(), QStringList({"S1", "R", "S1"}));
    QCOMPARE(info.value("inizi").toList(), QVariantList({0, 2, 3}));
    QCOMPARE(info.value("sigle").toStringList(), QStringList({"S1", "R"}));
    QCOMPARE(info.value("songId").toString(), QStringLiteral("inno"));
    QCOMPARE(info.value("template").toString(), song->templ);
    QCOMPARE(show->currentTemplate().value("id").toString(), song->templ);
    QVERIFY(show->currentTemplate().contains("elementi"));

    QCOMPARE(keysOf(show->songs()), QStringList({"inno"}));
    // "slide" counts stored slides, so it is 3 here against the 5 of the block that plays S1
    // twice.
    QCOMPARE(show->songs()->get(0), QVariantMap({{"key", "inno"},
                                                 {"titolo", "Inno"},
                                                 {"autori", "Anonimo"},
                                                 {"gruppi", 2},
                                                 {"slide", 3},
                                                 {"fonte", "a mano"}}));

    // A free block has no song groups, so its slides carry the block's title as "gruppo".
    show->selectItem(QStringLiteral("b4"));
    const QVariantMap picture = show->slides()->get(0);
    QCOMPARE(picture.value("tipoMedia").toString(), QStringLiteral("immagine"));
    QCOMPARE(picture.value("mediaMancante").toBool(), false);
    QCOMPARE(picture.value("media").toString(),
             QUrl::fromLocalFile(root + QStringLiteral("/media/foto.png")).toString());
    QCOMPARE(picture.value("gruppo").toString(), QStringLiteral("Media"));
}

void TestShowControllerLists::eventsAndTemplatesLists()
{
    auto show = make();
    // The second event has no name of its own and shows its id instead.
    QCOMPARE(show->events(),
             QVariantList({QVariantMap{{"id", "festa"}, {"nome", "Festa"}},
                           QVariantMap{{"id", "senzanome"}, {"nome", "senzanome"}}}));

    // Rows are looked up by id, so neither the order of the templates nor others in the list
    // affect the checks.
    QVariantMap byId;
    for (const QVariant &row : show->templates())
        byId.insert(row.toMap().value("id").toString(), row);
    // The file has no "uso", so the row gets the default "slide". The blank value checked next
    // must stay blank and not turn into that default.
    QCOMPARE(byId.value("mio").toMap(),
             QVariantMap({{"id", "mio"}, {"nome", "Mio"}, {"uso", "slide"}}));
    QCOMPARE(byId.value("vuoto").toMap().value("uso"), QVariant(QString()));
    QVERIFY(byId.value("vuoto").toMap().value("uso").toString().isEmpty());
}

// After a removal the selection stays on the same row, held to the last one left. Taking b2 from
// row 1 selects b3, which moved up into row 1; taking b4 from row 3 gives min(3, 2) = 2, again b3.
void TestShowControllerLists::removingSelectedBlock_data()
{
    QTest::addColumn<int>("rundown");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("selected");

    QTest::newRow("middle block") << 0 << "b2"
                                  << "b3";
    QTest::newRow("last block") << 0 << "b4"
                                << "b3";
    QTest::newRow("first block") << 3 << "c1"
                                 << "c2";
    QTest::newRow("only block") << 1 << "d1"
                                << "";
}

void TestShowControllerLists::removingSelectedBlock()
{
    QFETCH(int, rundown);
    QFETCH(QString, removed);
    QFETCH(QString, selected);

    auto show = make();
    show->selectScaletta(rundown);
    show->selectItem(removed);
    QCOMPARE(show->currentUid(), removed);
    // Read before the removal, since the expected new row is worked out from the old one.
    const int row = show->currentIndex();

    QSignalSpy current(show.get(), &ShowController::currentChanged);
    // The edit goes to the document and not through the controller, which has to notice it and
    // repair its own selection before the call returns.
    ShowRig::document(*show).removeElement(rundown, removed);
    QCOMPARE(show->currentUid(), selected);
    QVERIFY(current.count() >= 1);
    QCOMPARE(show->builtItem(removed), nullptr);
    // With no block left the index is -1 and the slide list is empty, so nothing of the removed
    // block may linger.
    if (selected.isEmpty()) {
        QCOMPARE(show->currentIndex(), -1);
        QCOMPARE(show->slides()->count(), 0);
    } else {
        QCOMPARE(show->currentIndex(), qMin(row, show->items()->count() - 1));
        // Slide keys begin with the uid of their block, which shows that the slide list followed
        // the selection and is not left from the old block.
        QVERIFY(keysOf(show->slides()).first().startsWith(selected + QLatin1Char('/')));
    }
}

void TestShowControllerLists::movingSelectedBlockKeepsIt()
{
    auto show = make();
    show->selectItem(QStringLiteral("b2"));
    // The selection follows the uid and not the row. The new row is looked up instead of written
    // down, and the last check makes sure that the block really left row 1.
    ShowRig::document(*show).moveElement(0, QStringLiteral("b2"), 3);
    QCOMPARE(show->currentUid(), QStringLiteral("b2"));
    QCOMPARE(show->currentIndex(), show->items()->indexOfKey(QStringLiteral("b2")));
    QVERIFY(show->currentIndex() != 1);
}

// currentChanged comes with each of these changes, while currentShownChanged comes only when the
// current block is another one, has another title or sits on another row. The "change" number
// picks the case in the test's switch, with b3 current each time.
void TestShowControllerLists::currentShownOnlyWhenItChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("shown");

    // A key typed into a slide rebuilds every list, yet the current block is the same.
    QTest::newRow("slide text typed") << 0 << false;
    QTest::newRow("another block edited") << 1 << false;
    QTest::newRow("current block renamed") << 2 << true;
    QTest::newRow("current block moved") << 3 << true;
    QTest::newRow("another block chosen") << 4 << true;
}

void TestShowControllerLists::currentShownOnlyWhenItChanges()
{
    QFETCH(int, change);
    QFETCH(bool, shown);

    auto show = make();
    show->selectItem(QStringLiteral("b3"));
    QSignalSpy current(show.get(), &ShowController::currentChanged);
    QSignalSpy currentShown(show.get(), &ShowController::currentShownChanged);
    switch (change) {
    case 0:
        show->editSlide(QStringLiteral("b3"), QStringLiteral("b3/b3-1"), QStringLiteral("Nuovo"), {});
        break;
    case 1:
        show->editSlide(QStringLiteral("b1"), QStringLiteral("b1/b1-1"), QStringLiteral("Nuovo"), {});
        break;
    case 2:
        show->renameItem(QStringLiteral("b3"), QStringLiteral("Trenta"));
        break;
    case 3:
        // b3 goes from row 2 to row 0. It is still the same block, but its position has changed,
        // and that counts as a visible change.
        ShowRig::document(*show).moveElement(0, QStringLiteral("b3"), 0);
        break;
    default:
        show->selectItem(QStringLiteral("b1"));
    }
    // Proves that the edit did reach the controller; without this, a missing currentShownChanged
    // would also pass if nothing had happened at all.
    QVERIFY(current.count() >= 1);
    QCOMPARE(currentShown.count() > 0, shown);
    // No currentShownChanged is expected for typed text, so this checks that the slide row has the
    // new text all the same.
    if (change == 0)
        QCOMPARE(show->slides()->get(0).value(QStringLiteral("testo")).toString(),
                 QStringLiteral("Nuovo"));
}

// A step that would leave the list is ignored, not shortened. From b1 at row 0, a delta of 4 asks
// for row 4 while the rows are 0 to 3, so b1 stays; holding it to the end would have given b4.
void TestShowControllerLists::selectRelative_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("selected");

    QTest::newRow("next") << "b2" << 1 << "b3";
    QTest::newRow("two back") << "b3" << -2 << "b1";
    QTest::newRow("after the last") << "b4" << 1 << "b4";
    QTest::newRow("before the first") << "b1" << -1 << "b1";
    QTest::newRow("far beyond") << "b1" << 4 << "b1";
    QTest::newRow("zero") << "b3" << 0 << "b3";
}

void TestShowControllerLists::selectRelative()
{
    QFETCH(QString, start);
    QFETCH(int, delta);
    QFETCH(QString, selected);

    auto show = make();
    show->selectItem(start);
    QSignalSpy current(show.get(), &ShowController::currentChanged);
    show->selectRelative(delta);
    QCOMPARE(show->currentUid(), selected);
    // A step that moves signals exactly once, and one that goes nowhere is silent.
    QCOMPARE(current.count(), selected == start ? 0 : 1);
}

void TestShowControllerLists::selectItemRules()
{
    auto show = make();
    QSignalSpy current(show.get(), &ShowController::currentChanged);

    // Four calls that must change nothing: the block already selected, a block of another rundown,
    // an unknown uid and no uid. None may signal or clear the selection.
    show->selectItem(QStringLiteral("b1"));
    show->selectItem(QStringLiteral("c1"));
    show->selectItem(QStringLiteral("sconosciuto"));
    show->selectItem(QString());
    QCOMPARE(current.count(), 0);
    QCOMPARE(show->currentUid(), QStringLiteral("b1"));

    show->selectItem(QStringLiteral("b3"));
    QCOMPARE(current.count(), 1);
    // A free block's slide keys have no play count, unlike those of a song.
    QCOMPARE(keysOf(show->slides()), QStringList({"b3/b3-1"}));
    QCOMPARE(show->currentIndex(), 2);
}

void TestShowControllerLists::selectScalettaRules()
{
    auto show = make();
    QSignalSpy current(show.get(), &ShowController::currentChanged);
    QSignalSpy rundown(show.get(), &ShowController::currentScalettaChanged);

    // Rundown 0 is already selected, and -1 and 4 lie just outside the valid range 0 to 3.
    show->selectScaletta(0);
    show->selectScaletta(-1);
    show->selectScaletta(4);
    QCOMPARE(current.count(), 0);
    QCOMPARE(rundown.count(), 0);

    show->selectScaletta(3);
    QCOMPARE(show->currentScaletta(), 3);
    QCOMPARE(rundown.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(keysOf(show->items()), QStringList({"c1", "c2", "c3"}));
    QCOMPARE(show->currentUid(), QStringLiteral("c1"));
    // Only the selected rundown is built.
    QCOMPARE(show->builtItem(QStringLiteral("b1")), nullptr);

    // Coming back starts again at the first block.
    show->selectItem(QStringLiteral("c3"));
    show->selectScaletta(0);
    show->selectScaletta(3);
    QCOMPARE(show->currentUid(), QStringLiteral("c1"));
}

// Rundown 2 has no blocks. Uid, index, info and template must all agree that nothing is selected.
void TestShowControllerLists::emptyRundownHasNoSelection()
{
    auto show = make();
    show->selectScaletta(2);
    QCOMPARE(show->items()->count(), 0);
    QCOMPARE(show->slides()->count(), 0);
    QCOMPARE(show->currentUid(), QString());
    QCOMPARE(show->currentIndex(), -1);
    QVERIFY(show->currentInfo().isEmpty());
    QVERIFY(show->currentTemplate().isEmpty());

    QSignalSpy current(show.get(), &ShowController::currentChanged);
    // From index -1 a step of 1 leads to row 0, which looks valid but does not exist in an empty
    // list.
    show->selectRelative(1);
    show->selectRelative(-1);
    QCOMPARE(current.count(), 0);
}

void TestShowControllerLists::droppedRundownPullsIndexBack()
{
    auto show = make();
    // Domenica is the last day, so its new rundown comes after the four existing ones, at flat
    // index 4.
    const int added
        = ShowRig::document(*show).addScaletta(QStringLiteral("Domenica"), QStringLiteral("extra"));
    QCOMPARE(added, 4);
    for (const char *uid : {"e1", "e2", "e3"}) {
        EventElement block;
        block.uid = QString::fromLatin1(uid);
        block.tipo = QStringLiteral("libero");
        block.titolo = block.uid;
        // A position past the end appends, so 99 puts e1, e2 and e3 in that order and e3 ends up
        // on row 2.
        ShowRig::document(*show).insertElement(added, 99, block);
    }
    show->selectScaletta(added);
    show->selectItem(QStringLiteral("e3"));

    QSignalSpy rundown(show.get(), &ShowController::currentScalettaChanged);
    // Removing the selected last rundown leaves indexes 0 to 3, so the selection drops from 4 to 3
    // and this is signalled once.
    ShowRig::document(*show).removeScaletta(added);
    QCOMPARE(show->currentScaletta(), 3);
    QCOMPARE(rundown.count(), 1);
    // The old block's row, held to the last row of the rundown now selected.
    QCOMPARE(show->currentUid(), QStringLiteral("c3"));

    // An undo brings the rundown back without moving the selection.
    ShowRig::document(*show).undo();
    QCOMPARE(show->scalette()->count(), 5);
    QCOMPARE(show->currentScaletta(), 3);
    QCOMPARE(show->currentUid(), QStringLiteral("c3"));
}

void TestShowControllerLists::openingEventResetsSelection()
{
    auto show = make();
    // Starts away from the first rundown and first block, so that going back to 0 and to the first
    // block of the new event can be seen.
    show->selectScaletta(3);
    show->selectItem(QStringLiteral("c2"));

    QSignalSpy event(show.get(), &ShowController::eventChanged);
    QSignalSpy rundown(show.get(), &ShowController::currentScalettaChanged);
    QVERIFY(ShowRig::document(*show).openEvent(QStringLiteral("senzanome")));
    QCOMPARE(event.count(), 1);
    QCOMPARE(rundown.count(), 1);
    QCOMPARE(show->currentScaletta(), 0);
    QCOMPARE(keysOf(show->scalette()), QStringList({"z"}));
    QCOMPARE(show->currentUid(), QStringLiteral("z1"));
    // No logo of its own: the built-in one.
    QCOMPARE(m_rig->live->logoUrl(), LiveState(nullptr).logoUrl());
}

void TestShowControllerLists::songEditRebuildsBlocks()
{
    auto show = make();
    // Works on a copy, so the library and the lists stay as they are until replaceSong() puts the
    // edited song in.
    SongData song = *show->library().song(QStringLiteral("inno"));
    song.titolo = QStringLiteral("Inno nuovo");
    // gruppi[1] is the refrain, played once in b2. The block grows from 5 to 2 + 2 + 2 = 6 slides
    // and the stored song from 3 to 4.
    song.gruppi[1].slide.append(SongSlide{QStringLiteral("r2"), QStringLiteral("Coro 2"), {}});

    QSignalSpy current(show.get(), &ShowController::currentChanged);
    ShowRig::document(*show).replaceSong(song, QStringLiteral("Modifica canzone"));
    // One song edit signals once, although the current block b1 does not use the song; b1 also has
    // to stay selected.
    QCOMPARE(current.count(), 1);
    QCOMPARE(show->items()->get(1).value("titolo").toString(), QStringLiteral("Inno nuovo"));
    QCOMPARE(show->items()->get(1).value("slide").toInt(), 6);
    QCOMPARE(show->songs()->get(0).value("slide").toInt(), 4);
    QCOMPARE(show->currentUid(), QStringLiteral("b1"));
}

void TestShowControllerLists::rebuildWithNothingChangedSendsNothing()
{
    auto show = make();
    show->selectItem(QStringLiteral("b2"));
    // The logs are attached after the selection, so they hold only what the three rebuilds send. A
    // rebuild has to compare rows by key and leave equal ones alone, or views on these models
    // would be reset for nothing.
    ModelLog rundowns(show->scalette());
    ModelLog blocks(show->items());
    ModelLog slides(show->slides());
    ModelLog songs(show->songs());
    QSignalSpy songsRevision(show->songs(), &KeyedListModel::revisionChanged);

    show->rebuildLists();
    show->rebuildSlides();
    show->rebuildSongs();

    for (const ModelLog *log : {&rundowns, &blocks, &slides, &songs})
        QVERIFY2(log->entries.isEmpty(), qPrintable(log->entries.join(QLatin1String("; "))));
    QCOMPARE(songsRevision.count(), 0);
    QCOMPARE(show->currentUid(), QStringLiteral("b2"));
}

void TestShowControllerLists::songRowsFollowTheLibrary()
{
    auto show = make();
    ShowDocument &document = ShowRig::document(*show);
    SongData song;
    song.titolo = QStringLiteral("Zeta");
    // The library chooses the ids, so later checks use the returned ones. Songs are sorted by
    // title, which puts Alfa and Zeta on either side of the fixture's Inno.
    const QString zeta = document.createSong(song);
    song.titolo = QStringLiteral("Alfa");
    const QString alfa = document.createSong(song);
    QCOMPARE(keysOf(show->songs()), QStringList({alfa, "inno", zeta}));

    // An event edit rebuilds the song list too; its rows stay as they are.
    ModelLog log(show->songs());
    document.renameEvent(QStringLiteral("Festa grande"));
    QVERIFY2(log.entries.isEmpty(), qPrintable(log.entries.join(QLatin1String("; "))));

    // A title that sorts first moves its row there and changes it; the others only shift.
    SongData renamed = *show->library().song(zeta);
    renamed.titolo = QStringLiteral("Aaa");
    document.replaceSong(renamed, QStringLiteral("Modifica canzone"));
    // Order matters: the row moves from 2 to 0 first, and the change is then reported at its new
    // place. The key is the song id, so a new title is a move and not a removal with an insertion;
    // with the row count unchanged there is no "count" entry.
    QCOMPARE(log.entries, QStringList({"move 2-2>0", "change 0-0 [257]", "revision"}));
    QCOMPARE(columnOf(show->songs(), "titolo"), QVariantList({"Aaa", "Alfa", "Inno"}));

    log.entries.clear();
    document.deleteSong(alfa);
    // After the renaming the rows are Aaa, Alfa, Inno, so the deleted song is on row 1.
    QCOMPARE(log.entries, QStringList({"remove 1-1", "count", "revision"}));

    // A song saved into the library by other means shows at the next rebuild.
    song.titolo = QStringLiteral("Brezza");
    // Saving directly in the library bypasses the document, so the rebuild has to be asked for.
    // Brezza sorts between Aaa and Inno.
    const QString brezza = show->library().saveSong(song, false);
    show->rebuildSongs();
    QCOMPARE(keysOf(show->songs()), QStringList({zeta, brezza, "inno"}));
}

void TestShowControllerLists::bibleWaitsForFirstUse()
{
    // The first rundown holds no Bible reference: opening the library reads no translation.
    auto show = make();
    // Belongs to this controller and dies with it; after the restart below the cache has to be
    // fetched again.
    const BibleCache &bibles = ShowRig::bibles(*show);
    for (const BibleInfo &info : kBibles)
        QVERIFY2(!bibles.loaded(info.id.toString()), qPrintable(info.id.toString()));
    show->selectScaletta(3);
    QVERIFY(!bibles.loaded(show->bibleId()));

    // A reference in the rundown on screen is read when the rundown is built.
    expectReading(QStringLiteral("web"));
    ShowRig::document(*show).insertElement(
        3, 0, bibleBlock(QStringLiteral("v1"), QStringLiteral("John 3:16"), QStringLiteral("web")));
    // Loaded as soon as the insertion returns, without running the event loop: a reference added
    // to the rundown on screen is read on the spot. Translations that no block names stay unread.
    QVERIFY(bibles.loaded(QStringLiteral("web")));
    QVERIFY(show->builtItem(QStringLiteral("v1")));
    QVERIFY(!bibles.loaded(QStringLiteral("riveduta")));

    // Asking for a translation reads it then.
    expectReading(show->bibleId());
    show->bibleById(show->bibleId());
    QVERIFY(bibles.loaded(show->bibleId()));

    // An event whose first rundown shows a reference needs its translation at start.
    const QJsonObject withReference = Stored::event(
        "lettura",
        {day("Oggi",
             {rundown("l", "l",
                      {QJsonObject{{QStringLiteral("uid"), QStringLiteral("g1")},
                                   {QStringLiteral("tipo"), BlockKinds::bible},
                                   {QStringLiteral("riferimento"), QStringLiteral("Gv 1,1")},
                                   {QStringLiteral("versione"), QStringLiteral("diodati")}}})})});
    const QString path = m_dir->filePath(QStringLiteral("eventi/lettura.json"));
    QVERIFY(TestSupport::writeAll(path, indented(withReference)));
    // A time one minute ahead makes this event newer than "festa", so the next start opens it.
    QVERIFY(setModified(path, QDateTime::currentDateTime().addSecs(60)));
    // The old controller goes before the new one starts on the same folder, and the reference to
    // its cache must not be used after this.
    show.reset();
    expectReading(QStringLiteral("diodati"));
    show = make();
    QCOMPARE(show->eventId(), QStringLiteral("lettura"));
    // It is read on a worker thread, so the windows do not wait for it: meanwhile the block shows
    // its reference without a warning, and its verses once the translation is in.
    const BibleCache &atStart = ShowRig::bibles(*show);
    // The interim state has to be checked before QTRY_VERIFY, which runs the event loop while it
    // waits and so lets the finished reading in.
    QVERIFY(atStart.loading(QStringLiteral("diodati")));
    QVERIFY(show->builtItem(QStringLiteral("g1")));
    QCOMPARE(show->builtItem(QStringLiteral("g1"))->titolo, QStringLiteral("Gv 1,1"));
    QVERIFY(show->builtItem(QStringLiteral("g1"))->avvisi.isEmpty());
    QTRY_VERIFY(atStart.loaded(QStringLiteral("diodati")));
    // Asked for again instead of keeping an earlier pointer, because the blocks are rebuilt once
    // the translation is in.
    const BuiltItem *read = show->builtItem(QStringLiteral("g1"));
    QVERIFY(read);
    // Both kinds of build are valid: with the translation the block has slides and no warning, and
    // without it no slides but a warning.
    const bool hasText = QFile::exists(QStringLiteral(":/quorvella/bibbie/")
                                       + bibleInfo(QStringLiteral("diodati"))->file.toString());
    QCOMPARE(read->slides.isEmpty(), !hasText);
    QCOMPARE(read->avvisi.isEmpty(), hasText);
}

void TestShowControllerLists::lookupWaitsForTheBackgroundRead()
{
    // A lookup while the translation is still being read takes the worker's result: the file is
    // parsed once, and the block is built in full at once.
    const QString path = m_dir->filePath(QStringLiteral("eventi/lettura.json"));
    QVERIFY(TestSupport::writeAll(
        path, indented(Stored::event(
                  "lettura",
                  {day("Oggi",
                       {rundown("l", "l",
                                {QJsonObject{{QStringLiteral("uid"), QStringLiteral("g1")},
                                             {QStringLiteral("tipo"), BlockKinds::bible},
                                             {QStringLiteral("riferimento"), QStringLiteral("Gv 1,1")},
                                             {QStringLiteral("versione"), QStringLiteral("web")}}})})}))));
    QVERIFY(setModified(path, QDateTime::currentDateTime().addSecs(60)));
    expectReading(QStringLiteral("web"));
    auto show = make();
    QVERIFY(ShowRig::bibles(*show).loading(QStringLiteral("web")));
    // Called for its effect only: it returns once the translation is in, so the state can be
    // checked right after it without waiting.
    show->bibleById(QStringLiteral("web"));
    QVERIFY(ShowRig::bibles(*show).loaded(QStringLiteral("web")));
    QVERIFY(!ShowRig::bibles(*show).loading(QStringLiteral("web")));
    // The worker's notice still comes, and rebuilds the lists with the verses.
    QSignalSpy current(show.get(), &ShowController::currentChanged);
    QTRY_VERIFY(current.count() > 0);
}

void TestShowControllerLists::videoPosterReachesSlideRow()
{
    auto show = make();
    // The controller owns this object as a QObject child, and the test reaches it that way.
    auto *posters = show->findChild<VideoPosters *>();
    QVERIFY(posters);
    // Fakes that never deliver, so no real decoder runs in the test.
    QList<QPointer<FakeGrabber>> grabbers;
    // Set before b4 is selected, so that showing its video slide cannot start a real grabber.
    posters->setGrabberFactory(fakeGrabberFactory(&grabbers));

    show->selectItem(QStringLiteral("b4"));
    QCOMPARE(columnOf(show->slides(), "locandina"), QVariantList({"", ""}));

    const QString video = show->library().mediaFile(QStringLiteral("media/clip.mp4"));
    // Stands in for a finished grab: a file is put where the poster is expected, and ready() is
    // then sent by hand with the path of the video, not of the poster.
    const QString poster = posters->file(video);
    QVERIFY(TestSupport::writeAll(poster, "jpg"));
    QSignalSpy media(show.get(), &ShowController::mediaChanged);
    Q_EMIT posters->ready(video);
    QCOMPARE(media.count(), 1);
    // Only the video on row 1 gets a poster; the picture on row 0 stays without.
    QCOMPARE(columnOf(show->slides(), "locandina"),
             QVariantList({"", QUrl::fromLocalFile(poster).toString()}));
}

void TestShowControllerLists::hangingLinkedFileCostsOneWait()
{
    // An absolute path outside the scratch folder. The file does not exist, so the first build
    // marks it as missing.
    const QString linked = QStringLiteral("/Volumes/Lento/foto.png");
    const QJsonObject linkedEvent = Stored::event(
        "collegato",
        {day("Oggi", {rundown("l", "l",
                              {freeBlock("L1", "Foto", {slide("f1", "immagine", linked)}),
                               freeBlock("L2", "Testo")})})});
    // Written after the events from init(), which makes it the newest and the one opened at start.
    QVERIFY(TestSupport::writeAll(m_dir->filePath(QStringLiteral("eventi/collegato.json")),
                                  indented(linkedEvent)));
    auto show = make();
    QCOMPARE(show->eventId(), QStringLiteral("collegato"));
    QCOMPARE(show->slides()->get(0).value("mediaMancante").toBool(), true);

    // From now on the volume hangs until the gate opens.
    GateOpener opener{std::make_shared<Gate>()};
    // Replaces the look at the file system: once released, it reports that the file exists. The
    // captured pointer keeps the gate alive for as long as the probe is set.
    show->linkedFiles()->setProbe([gate = opener.gate](const QString &, qint64 *size) {
        gate->wait();
        *size = 42;
        return true;
    });

    // One short wait in all, not one per rebuild, and the window is never held by the volume.
    TestSupport::HoldOrder hold([gate = opener.gate] { gate->open(); });
    // Starting the controller may already have counted waits, so only the difference over the
    // three rebuilds is compared.
    const int waitsBefore = show->linkedFiles()->waits();
    show->rebuildItems();
    show->rebuildItems();
    show->rebuildItems();
    QVERIFY(hold.guiRunsWhileHeld());
    QCOMPARE(show->linkedFiles()->waits() - waitsBefore, 1);
    // While no answer has come, the slide keeps its last known state, which is missing.
    QCOMPARE(show->slides()->get(0).value("mediaMancante").toBool(), true);

    // Attached before the hold is released, so that the signal sent with the answer cannot be
    // missed.
    QSignalSpy media(show.get(), &ShowController::mediaChanged);
    hold.letGo();
    // The answer comes from a worker through the event loop, so the row is polled. It must change
    // without another rebuild being asked for here.
    QTRY_COMPARE(show->slides()->get(0).value("mediaMancante").toBool(), false);
    QCOMPARE(show->slides()->get(0).value("media").toString(),
             QUrl::fromLocalFile(linked).toString());
    QVERIFY(media.count() >= 1);
    QCOMPARE(keysOf(show->items()), QStringList({"L1", "L2"}));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included here at the end.
QTEST_MAIN(TestShowControllerLists)
#include "tst_showcontrollerlists.moc"
