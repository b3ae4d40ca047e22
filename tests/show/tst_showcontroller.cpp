/*
 * Runs ShowController against real library folders in scratch directories, covering start-up,
 * saving, undo, media sources and its use from QML. A typical test writes event, song or settings
 * data first, then builds the controller through the shared rig, because much of what is checked
 * is decided at start-up. It then compares properties, list models, signal counts and the files
 * left on disk. Settings are cleared and the rig is renewed around each test, while static
 * instance pointers and the run language are put back by the tests that set them.
 */
#include "media/backgroundservice.h"
#include "media/linkedimageprovider.h"
#include "model/savewatch.h"
#include "show/livestate.h"
#include "common/uiengine.h"
#include "show/showcontroller.h"

#include "common/modelrows.h"
#include "common/samples.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "media/linkedreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

// An event with one rundown of free text blocks, one block per title.
QJsonObject textEvent(const QString &id, const QString &name, const QStringList &titles)
{
    // Block uids join the event id and the title, so event "uno" with title "A" gives "uno-A". The
    // tests look blocks up by these uids.
    QJsonArray blocks;
    for (const QString &title : titles)
        blocks.append(Stored::freeBlock(id + QLatin1Char('-') + title, title));
    QJsonObject event
        = Stored::event(id, {Stored::day(QStringLiteral("Domenica"),
                                         {Stored::rundown(QStringLiteral("s-") + id,
                                                          QStringLiteral("Mattina"), blocks)})});
    // Stored::event is given no name, so the name is put into the finished object.
    event.insert(QStringLiteral("nome"), name);
    return event;
}

// The id becomes the file name under "eventi". The bytes are written as given, so a test can also
// store a file that is not valid JSON.
bool writeEvent(const QString &root, const QString &id, const QByteArray &bytes)
{
    return TestSupport::writeAll(root + QStringLiteral("/eventi/") + id + QStringLiteral(".json"),
                                 bytes);
}

// Gives a file a modification time in the past, so the order of events is not left to chance.
bool age(const QString &path, int seconds)
{
    return setModified(path, QDateTime::currentDateTime().addSecs(-seconds));
}

// A missing key at any level turns into an empty object, so a library without a marker reads as an
// empty result rather than an error.
QJsonObject demoMarker(const QString &root)
{
    return TestSupport::readJsonObject(root + QStringLiteral("/sfondi.json"))
        .value(QStringLiteral("sfondi"))
        .toObject()
        .value(QStringLiteral("__demo__"))
        .toObject();
}

} // namespace

class TestShowController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void seedsEmptyLibraryAndOpensDemo();
    void demoBackgroundsCopiedOncePerLibrary_data();
    void demoBackgroundsCopiedOncePerLibrary();
    void backgroundsFolderArgument_data();
    void backgroundsFolderArgument();
    void choosesBible_data();
    void choosesBible();
    void bibleSettingAtStart_data();
    void bibleSettingAtStart();
    void opensNewestEvent();
    void createsEventWhenNoneExists();
    void damagedNewestEventIsQuarantined();
    void refusedWriteNamesTheFile();
    void failedWriteGoesToSaveWatchAndRecovers();
    void deferredWritesWaitForQuiet();
    void flushSavesWritesAtOnce();
    void setMode_data();
    void setMode();
    void undoStackMovesAnnounceUndoChanged();
    void contextReachesSelectionListsAndOperator();
    void singletonComesFromInstance();
    void imageSourceOfLinkedFiles_data();
    void imageSourceOfLinkedFiles();
    void videoSourceOfLinkedFiles_data();
    void videoSourceOfLinkedFiles();

private:
    // An empty backgrounds argument means the library's own "sfondi" folder, and an empty demo
    // argument means there are no demo loops to copy.
    std::unique_ptr<ShowController> make(const QString &root,
                                         const QString &backgrounds = QString(),
                                         const QString &demo = QString());

    // Made anew for each test. The controllers are locals of the test functions, so they are gone
    // before cleanup resets the rig.
    std::unique_ptr<ShowRig> m_rig;
};

void TestShowController::initTestCase()
{
    // A default QSettings finds its store through these two names, so they have to be set before
    // init clears that store for the first time.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestShowController::init()
{
    // Clearing comes before the rig is made, so neither it nor a controller starts with a language
    // or Bible stored earlier.
    QSettings().clear();
    m_rig = std::make_unique<ShowRig>();
}

void TestShowController::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so settings written by a test that stopped
    // halfway do not reach the next one.
    QSettings().clear();
    m_rig.reset();
}

std::unique_ptr<ShowController> TestShowController::make(const QString &root,
                                                         const QString &backgrounds,
                                                         const QString &demo)
{
    return m_rig->make(root, backgrounds, demo);
}

// The library folder is not prepared here: starting on an empty place has to create the demo event
// and its songs and open the event on its first block.
void TestShowController::seedsEmptyLibraryAndOpensDemo()
{
    ScratchDir dir;
    const QString root = dir.filePath(QStringLiteral("libreria"));
    auto show = make(root);

    QCOMPARE(show->libraryDir(), QDir(root).absolutePath());
    QCOMPARE(show->eventId(), QStringLiteral("demo"));
    QCOMPARE(show->eventName(), QStringLiteral("Domenica di esempio"));
    QCOMPARE(show->mode(), QStringLiteral("prepara"));
    QCOMPARE(keysOf(show->scalette()), QStringList({"culto", "sera"}));
    QCOMPARE(show->currentScaletta(), 0);
    QCOMPARE(keysOf(show->items()), QStringList({"demo-1", "demo-2", "demo-3", "demo-4"}));
    QCOMPARE(show->currentUid(), QStringLiteral("demo-1"));
    QCOMPARE(show->currentIndex(), 0);
    // A slide key is the block's uid and the slide's id joined by a slash.
    QCOMPARE(keysOf(show->slides()), QStringList({"demo-1/demo-1-1"}));
    QCOMPARE(keysOf(show->songs()),
             QStringList({"luce-del-mattino", "pace-della-sera", "tutto-il-creato"}));
    // The seeded songs are what the demo's song blocks are built from.
    QVERIFY(show->items()->get(1).value(QStringLiteral("slide")).toInt() > 0);
    QVERIFY(show->items()->get(1).value(QStringLiteral("avvisi")).toStringList().isEmpty());

    // Without a demo folder nothing was copied, so nothing claims it was: the next start with
    // the folder copies the loops.
    QVERIFY(demoMarker(root).isEmpty());
    // Seeding and opening the demo are not edits, so the history starts out empty.
    QVERIFY(show->undoText().isEmpty());
    QVERIFY(!show->canUndo());
}

void TestShowController::demoBackgroundsCopiedOncePerLibrary_data()
{
    QTest::addColumn<QJsonValue>("marker");
    QTest::addColumn<bool>("copied");

    // A null value means that no sfondi.json is written at all.
    QTest::newRow("no marker") << QJsonValue() << true;
    QTest::newRow("versione 0") << QJsonValue(QJsonObject{{"versione", 0}}) << true;
    // The version decides, not the "copiati" flag: with version 1 the flag is already true and the
    // loops are still copied, while version 2 stops the copy.
    QTest::newRow("versione 1") << QJsonValue(QJsonObject{{"copiati", true}, {"versione", 1}})
                                << true;
    QTest::newRow("versione 2") << QJsonValue(QJsonObject{{"copiati", true}, {"versione", 2}})
                                << false;
}

void TestShowController::demoBackgroundsCopiedOncePerLibrary()
{
    QFETCH(QJsonValue, marker);
    QFETCH(bool, copied);

    ScratchDir dir;
    const QString root = dir.filePath(QStringLiteral("libreria"));
    const QString demo = dir.filePath(QStringLiteral("demo/sfondi"));
    QVERIFY(QDir().mkpath(demo));
    QImage picture(16, 9, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(demo + QStringLiteral("/Alba.png")));
    // The library already has an event, so the copying is shown not to depend on the library being
    // seeded.
    QVERIFY(writeEvent(root, QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    if (!marker.isNull()) {
        const QJsonObject meta{
            {QStringLiteral("formato"), QStringLiteral("quorvella.sfondi/1")},
            {QStringLiteral("sfondi"), QJsonObject{{QStringLiteral("__demo__"), marker}}}};
        QVERIFY(TestSupport::writeAll(root + QStringLiteral("/sfondi.json"), indented(meta)));
    }

    const QString copy = root + QStringLiteral("/sfondi/Alba.png");
    {
        // The inner block destroys this controller before the second one opens the same library.
        auto show = make(root, QString(), demo);
        QCOMPARE(QFileInfo::exists(copy), copied);
        // Every row must end with the marker at version 2, whether the loops were copied on this
        // start or the marker was there before.
        QCOMPARE(demoMarker(root).value(QStringLiteral("versione")), QJsonValue(2));
        QCOMPARE(demoMarker(root).value(QStringLiteral("copiati")), QJsonValue(true));
    }

    // A second start copies nothing, even into an emptied backgrounds folder.
    QFile::remove(copy);
    auto again = make(root, QString(), demo);
    QVERIFY(!QFileInfo::exists(copy));
}

void TestShowController::backgroundsFolderArgument_data()
{
    QTest::addColumn<bool>("given");
    QTest::newRow("library folder") << false;
    QTest::newRow("given folder") << true;
}

void TestShowController::backgroundsFolderArgument()
{
    QFETCH(bool, given);

    ScratchDir dir;
    const QString root = dir.filePath(QStringLiteral("libreria"));
    const QString other = dir.filePath(QStringLiteral("altri-sfondi"));
    QVERIFY(QDir().mkpath(other));
    QImage picture(16, 9, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The picture is put only in the other folder, so finding "Neve" in the list proves which
    // folder was read.
    QVERIFY(picture.save(other + QStringLiteral("/Neve.png")));
    QVERIFY(writeEvent(root, QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));

    auto show = make(root, given ? other : QString());

    QCOMPARE(show->backgroundService()->folder(),
             given ? other : QDir(root).absolutePath() + QStringLiteral("/sfondi"));
    // Backgrounds are keyed by file name without the extension, so Neve.png is looked up as
    // "Neve".
    QCOMPARE(show->backgrounds()->indexOfKey(QStringLiteral("Neve")) >= 0, given);
    QVERIFY(!show->backgroundInfo().isEmpty());
}

void TestShowController::choosesBible_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("unitedKingdom");
    QTest::addColumn<QString>("chosen");

    // The rows follow one order of choice: a known id in the setting wins, then the language
    // decides, and a language without its own Bible falls back to "riveduta".
    QTest::newRow("setting wins over language") << "web"
                                                << "it" << false << "web";
    // Ids are compared exactly, so "Web" counts as unknown and the language "it" decides.
    QTest::newRow("setting is case-sensitive") << "Web"
                                               << "it" << false << "riveduta";
    QTest::newRow("unknown id, pt") << "zzz"
                                    << "pt" << false << "bpm";
    QTest::newRow("unknown id, nl") << "zzz"
                                    << "nl" << false << "riveduta";
    QTest::newRow("empty, it") << ""
                               << "it" << false << "riveduta";
    QTest::newRow("empty, en") << ""
                               << "en" << false << "web";
    QTest::newRow("empty, de") << ""
                               << "de" << false << "luther1912";
    QTest::newRow("empty, es") << ""
                               << "es" << false << "rv1909";
    QTest::newRow("empty, fr") << ""
                               << "fr" << false << "segond";
    // This id is accepted outside the United Kingdom. Inside it, the setting is passed over and
    // the language chooses, giving "web" for "en" and "riveduta" for "it".
    QTest::newRow("1769 outside the UK") << "kjv"
                                         << "it" << false << "kjv";
    QTest::newRow("1769 in the UK, en") << "kjv"
                                        << "en" << true << "web";
    QTest::newRow("1769 in the UK, it") << "kjv"
                                        << "it" << true << "riveduta";
    // The country does not affect this setting: "elberfelder" is kept.
    QTest::newRow("other setting in the UK") << "elberfelder"
                                             << "it" << true << "elberfelder";
}

void TestShowController::choosesBible()
{
    QFETCH(QString, setting);
    QFETCH(QString, language);
    QFETCH(bool, unitedKingdom);
    QFETCH(QString, chosen);

    // The choice is a static function of its three arguments, so no controller or library is
    // needed.
    QCOMPARE(ShowController::chooseBible(setting, language, unitedKingdom), chosen);
}

void TestShowController::bibleSettingAtStart_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("chosen");

    // An invalid variant means that the key is not stored, which differs from storing an empty
    // text. An empty option means that no language was given for this run.
    QTest::newRow("no settings") << QVariant() << QVariant() << QString() << "riveduta";
    QTest::newRow("setting") << QVariant("elberfelder") << QVariant("pt") << QString()
                             << "elberfelder";
    QTest::newRow("unknown id falls back by language")
        << QVariant("zzz") << QVariant("pt") << QString() << "bpm";
    QTest::newRow("language without Bible")
        << QVariant() << QVariant("nl") << QString() << "riveduta";
    // A language given for this run only is the interface language the Bible follows.
    QTest::newRow("run language over stored")
        << QVariant() << QVariant("it") << QStringLiteral("en") << "web";
    // The run language is enough by itself: "de" picks "luther1912" with nothing stored.
    QTest::newRow("run language without stored") << QVariant() << QVariant() << "de" << "luther1912";
    QTest::newRow("stored Bible over run language")
        << QVariant("riveduta") << QVariant() << "en" << "riveduta";
}

void TestShowController::bibleSettingAtStart()
{
    QFETCH(QVariant, setting);
    QFETCH(QVariant, language);
    QFETCH(QString, option);
    QFETCH(QString, chosen);

    // Set before the controller is built, since the Bible is chosen at start.
    ShowController::setInterfaceLanguage(option);
    // The run language is static and clearing QSettings does not touch it. The guard resets it
    // even when a failed check leaves the function early.
    const auto reset = qScopeGuard([] { ShowController::setInterfaceLanguage(QString()); });
    {
        QSettings settings;
        if (setting.isValid())
            settings.setValue(QStringLiteral("bibbia/versione"), setting);
        if (language.isValid())
            settings.setValue(QStringLiteral("interfaccia/lingua"), language);
    }
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());

    QCOMPARE(show->bibleId(), chosen);
    // The choice is not written back.
    QCOMPARE(QSettings().value(QStringLiteral("bibbia/versione")), setting);
}

void TestShowController::opensNewestEvent()
{
    ScratchDir dir;
    QVERIFY(
        writeEvent(dir.path(), QStringLiteral("alfa"), indented(textEvent("alfa", "Alfa", {"A"}))));
    QVERIFY(
        writeEvent(dir.path(), QStringLiteral("beta"), indented(textEvent("beta", "Beta", {"B"}))));
    // "beta" is written last, so it is set back an hour to make "alfa" the newer file.
    QVERIFY(age(dir.filePath(QStringLiteral("eventi/beta.json")), 3600));

    auto show = make(dir.path());
    QCOMPARE(show->eventId(), QStringLiteral("alfa"));
    // Opening an event selects the first block of its first rundown.
    QCOMPARE(show->currentUid(), QStringLiteral("alfa-A"));
}

void TestShowController::createsEventWhenNoneExists()
{
    ScratchDir dir;
    // A song keeps the library from being seeded with the demo event.
    const QJsonObject song{{QStringLiteral("formato"), QStringLiteral("quorvella.canzone/1")},
                           {QStringLiteral("titolo"), QStringLiteral("Sola")}};
    QVERIFY(
        TestSupport::writeAll(dir.filePath(QStringLiteral("canzoni/sola.json")), indented(song)));

    auto show = make(dir.path());
    QCOMPARE(show->eventName(), QStringLiteral("Nuovo evento"));
    QVERIFY(!show->eventId().isEmpty());
    // The new event is already on disk, not waiting for a first edit.
    QVERIFY(QFileInfo::exists(show->library().eventFile(show->eventId())));
    QCOMPARE(show->scalette()->count(), 1);
    QCOMPARE(keysOf(show->songs()), QStringList({"sola"}));
    // The new rundown has no blocks, which reads as an empty uid and index -1.
    QCOMPARE(show->currentUid(), QString());
    QCOMPARE(show->currentIndex(), -1);
}

void TestShowController::damagedNewestEventIsQuarantined()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("buono"),
                       indented(textEvent("buono", "Buono", {"A", "B"}))));
    // The good event is made an hour older, so the damaged file is the one tried at start.
    QVERIFY(age(dir.filePath(QStringLiteral("eventi/buono.json")), 3600));
    QVERIFY(writeEvent(dir.path(), QStringLiteral("rotto"), QByteArray("{ \"formato\": ")));
    const QJsonObject song{{QStringLiteral("formato"), QStringLiteral("quorvella.canzone/1")},
                           {QStringLiteral("titolo"), QStringLiteral("Sola")}};
    QVERIFY(
        TestSupport::writeAll(dir.filePath(QStringLiteral("canzoni/sola.json")), indented(song)));

    auto show = make(dir.path());
    // The controller does not go on to the older good event by itself. It starts with no event
    // open and with its lists empty, the songs included, although a song file exists.
    QCOMPARE(show->eventId(), QString());
    QCOMPARE(show->scalette()->count(), 0);
    QCOMPARE(show->items()->count(), 0);
    QCOMPARE(show->slides()->count(), 0);
    QCOMPARE(show->songs()->count(), 0);
    QCOMPARE(show->currentUid(), QString());
    QVERIFY(show->currentInfo().isEmpty());

    // The damaged file is kept under a new name with a varying ending, hence the wildcard. Under
    // that name it no longer counts as an event.
    const QStringList aside = QDir(dir.filePath(QStringLiteral("eventi")))
                                  .entryList({QStringLiteral("rotto.json.illeggibile-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(show->library().eventIds(), QStringList({"buono"}));

    // The spy is made after start-up, so it counts only the signal from opening the good event.
    QSignalSpy opened(show.get(), &ShowController::eventChanged);
    QVERIFY(ShowRig::document(*show).openEvent(QStringLiteral("buono")));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(keysOf(show->items()), QStringList({"buono-A", "buono-B"}));
    // The song list is filled now that an event is open.
    QCOMPARE(keysOf(show->songs()), QStringList({"sola"}));
}

void TestShowController::refusedWriteNamesTheFile()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    const QString path = dir.filePath(QStringLiteral("canzoni/prova.json"));
    // The format ends in 2, where the songs written by the other tests end in 1, so the file
    // counts as written by a newer version.
    const QByteArray newer
        = indented(QJsonObject{{QStringLiteral("formato"), QStringLiteral("quorvella.canzone/2")},
                               {QStringLiteral("titolo"), QStringLiteral("Prova")}});
    QVERIFY(TestSupport::writeAll(path, newer));

    auto show = make(dir.path());
    QSignalSpy messages(show.get(), &ShowController::message);
    // The song can still be read even though it may not be written. A copy is edited, so the
    // library's own record stays as loaded.
    SongData song = *show->library().song(QStringLiteral("prova"));
    song.autori = QStringLiteral("Qualcuno");
    // Passing false asks for the write at once, so the refusal has been announced by the time the
    // call returns.
    show->library().saveSong(song, false);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Non salvato: «prova.json» è stato scritto da una versione più nuova "
                            "di Brevano. Aggiorna Brevano per modificarlo."));
    // The comparison is by bytes: a refused write must not even reformat the newer file.
    QCOMPARE(TestSupport::readAll(path), newer);
}

void TestShowController::failedWriteGoesToSaveWatchAndRecovers()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    // Declared before the controller, so the watch outlives it.
    SaveWatch watch(nullptr);
    SaveWatch::s_instance = &watch;
    auto show = make(dir.path());

    // A folder where the file should be makes the write fail.
    const QString blocked = show->library().eventFile(QStringLiteral("bloccato"));
    QVERIFY(QDir().mkpath(blocked));
    EventData event = ShowRig::document(*show).event();
    // The copy gets the blocked id, so the write goes to the folder standing in its way and not to
    // uno.json.
    event.id = QStringLiteral("bloccato");
    QVERIFY(!show->library().saveEvent(event, false));
    QVERIFY(watch.failing());
    // The watch gives the file name without its folder.
    QCOMPARE(watch.file(), QStringLiteral("bloccato.json"));

    QVERIFY(QDir(blocked).removeRecursively());
    // Nothing is saved again here, so the retry has to write the content of the failed attempt.
    // The check for a regular file proves that it did more than clear the failure.
    watch.retry();
    QVERIFY(!watch.failing());
    QVERIFY(QFileInfo(blocked).isFile());

    // The controller goes first, while the watch is still in place, and the static pointer is
    // cleared before the watch leaves scope.
    show.reset();
    SaveWatch::s_instance = nullptr;
}

void TestShowController::deferredWritesWaitForQuiet()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());
    const QString path = show->library().eventFile(QStringLiteral("uno"));

    EventData event = ShowRig::document(*show).event();
    event.nome = QStringLiteral("Primo");
    // Passing true puts the write off and starts the save timer.
    show->library().saveEvent(event, true);
    // 300 ms into the first deferral by the save timer itself.
    QTRY_VERIFY(!show->saveTimer().isActive() || show->saveTimer().remainingTime() <= 200);
    // On a slow machine the timer may have run out during the wait, and the first name would then
    // rightly be on disk.
    const bool firstPending = show->saveTimer().isActive();
    event.nome = QStringLiteral("Secondo");
    // Saving again within the wait must restart the full delay and replace the pending content.
    show->library().saveEvent(event, true);
    QElapsedTimer sinceLast;
    sinceLast.start();
    QVERIFY(show->saveTimer().isActive());
    // Nothing written yet, unless a busy machine let the first deferral's time run out.
    if (firstPending)
        QCOMPARE(TestSupport::readJsonObject(path).value(QStringLiteral("nome")).toString(),
                 QStringLiteral("Uno"));

    // One write, 500 ms after the last deferral rather than the first.
    QTRY_COMPARE(TestSupport::readJsonObject(path).value(QStringLiteral("nome")).toString(),
                 QStringLiteral("Secondo"));
    // Had the timer kept its first deadline, the write would come about 200 ms after the second
    // save. The limit of 450 leaves 50 ms of slack below the full 500.
    QVERIFY2(sinceLast.elapsed() >= 450, qPrintable(QString::number(sinceLast.elapsed())));
}

void TestShowController::flushSavesWritesAtOnce()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());
    const QString path = show->library().eventFile(QStringLiteral("uno"));

    EventData event = ShowRig::document(*show).event();
    event.nome = QStringLiteral("Subito");
    show->library().saveEvent(event, true);
    QVERIFY(show->saveTimer().isActive());
    // The file is compared without waiting or running the event loop, so the write must be
    // finished when this call returns.
    show->flushSaves();
    // The timer must stop as well, and no deferred write may remain for it.
    QVERIFY(!show->saveTimer().isActive());
    QCOMPARE(TestSupport::readJsonObject(path).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Subito"));
    QVERIFY(!show->library().files().hasDeferredWrites());
}

void TestShowController::setMode_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("emitted");

    // A new controller is in "prepara", and the last column counts real changes from there: going
    // to "diretta" and back is two, while setting the current mode again is none.
    QTest::newRow("diretta") << QStringList{"diretta"} << "diretta" << 1;
    QTest::newRow("diretta twice") << QStringList{"diretta", "diretta"} << "diretta" << 1;
    QTest::newRow("back to prepara") << QStringList{"diretta", "prepara"} << "prepara" << 2;
    QTest::newRow("same as before") << QStringList{"prepara"} << "prepara" << 0;
    // Mode names are matched exactly. An unknown or empty one leaves the mode as it was and sends
    // no signal.
    QTest::newRow("capital letter") << QStringList{"Diretta"} << "prepara" << 0;
    QTest::newRow("empty") << QStringList{""} << "prepara" << 0;
}

void TestShowController::imageSourceOfLinkedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("linked");

    // The @ stands for the library folder, which is known only once the test runs. The files
    // themselves are not created, so the answer rests on the path alone.
    QTest::newRow("inside the library") << QStringLiteral("@/media/foto.jpg") << false;
    // This path begins with the same characters as the library folder but lies next to it, so
    // comparing text prefixes without the separator would wrongly take it as inside.
    QTest::newRow("beside the library, same prefix")
        << QStringLiteral("@-vecchia/foto.jpg") << true;
    // The accent, the spaces and the question mark have to survive both the URL and the id made
    // from the path.
    QTest::newRow("elsewhere, accents and spaces")
        << QStringLiteral("/mnt/chiavetta/città e foto?.png") << true;
}

void TestShowController::imageSourceOfLinkedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, linked);

    ScratchDir dir;
    auto show = make(dir.path());
    const QString file = path.replace(QLatin1Char('@'), show->libraryDir());
    const QString url = QUrl::fromLocalFile(file).toString();
    const QString source = show->imageSource(url);
    if (!linked) {
        // A file inside the library keeps its plain URL and does not go through the image
        // provider.
        QCOMPARE(source, url);
        return;
    }
    const QString prefix = QStringLiteral("image://collegati/");
    QVERIFY2(source.startsWith(prefix), qPrintable(source));
    const QString id = source.mid(prefix.size());
    // A slash would split the id into path segments, so the encoding has to avoid it, along with
    // the plus and equals signs.
    QVERIFY(!id.contains(QLatin1Char('=')) && !id.contains(QLatin1Char('/'))
            && !id.contains(QLatin1Char('+')));
    // The id must lead back to the exact path, since the path is what the id stands for.
    QCOMPARE(LinkedImageProvider::pathOf(id), file);
    // Not a local file: as it came.
    QCOMPARE(show->imageSource(QStringLiteral("qrc:/logo.png")), QStringLiteral("qrc:/logo.png"));
    QCOMPARE(show->imageSource(QString()), QString());
}

void TestShowController::videoSourceOfLinkedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("linked");

    QTest::newRow("inside the library") << QStringLiteral("@/media/clip.mp4") << false;
    // The folder itself is not inside itself, so it counts as linked.
    QTest::newRow("the library root itself") << QStringLiteral("@") << true;
    QTest::newRow("beside the library, same prefix")
        << QStringLiteral("@-vecchia/clip.mp4") << true;
    QTest::newRow("elsewhere") << QStringLiteral("/mnt/chiavetta/clip.mp4") << true;
}

void TestShowController::videoSourceOfLinkedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, linked);

    ScratchDir dir;
    auto show = make(dir.path());
    const QString file = path.replace(QLatin1Char('@'), show->libraryDir());
    // Declared after the controller, so the player is destroyed first.
    QMediaPlayer player;
    show->setVideoSource(&player, QUrl::fromLocalFile(file).toString());
    // The player reports the file's URL in both cases. What differs is whether it reads the data
    // through a device.
    QCOMPARE(player.source(), QUrl::fromLocalFile(file));
    // The reader is a child of the player, so it is destroyed with it and can be found from it.
    LinkedReader *reader = player.findChild<LinkedReader *>();
    QCOMPARE(reader != nullptr, linked);
    // For a file inside the library both sides are null and the player opens the file itself.
    QCOMPARE(player.sourceDevice(), reader);

    // Another scheme is set as it is, and the earlier reader is abandoned.
    show->setVideoSource(&player, QStringLiteral("qrc:/nessuno/clip.mp4"));
    QCOMPARE(player.source(), QUrl(QStringLiteral("qrc:/nessuno/clip.mp4")));
    QVERIFY(!player.sourceDevice());
    if (reader) {
        char byte;
        // This reads through the old pointer, so the reader must still exist after being replaced.
        // It answers -1 from then on instead of giving more of the old file.
        QCOMPARE(reader->read(&byte, 1), qint64(-1));
    }

    // Not a media player: left alone.
    QObject other;
    show->setVideoSource(&other, QUrl::fromLocalFile(file).toString());
    show->releaseVideo(&other);
    show->releaseVideo(nullptr);
    // No reader was attached to the plain object, and releasing it or a null pointer did nothing.
    QVERIFY(other.children().isEmpty());
}

void TestShowController::setMode()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, mode);
    QFETCH(int, emitted);

    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());
    // Made after start-up, so signals sent while the controller is built are not counted.
    QSignalSpy changed(show.get(), &ShowController::modeChanged);
    // The mode is set by property name, the way a QML binding reaches it.
    for (const QString &call : calls)
        show->setProperty("mode", call);
    QCOMPARE(show->mode(), mode);
    QCOMPARE(changed.count(), emitted);
}

void TestShowController::undoStackMovesAnnounceUndoChanged()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());
    // Both spies start after the event is open, so the counts belong to the rename alone.
    QSignalSpy undo(show.get(), &ShowController::undoChanged);
    QSignalSpy event(show.get(), &ShowController::eventChanged);

    ShowRig::document(*show).renameEvent(QStringLiteral("Rinominato"));
    QCOMPARE(undo.count(), 1);
    QCOMPARE(event.count(), 1);
    QVERIFY(show->canUndo());
    QCOMPARE(show->undoText(), QStringLiteral("Rinomina evento"));
    QCOMPARE(show->eventName(), QStringLiteral("Rinominato"));

    // Undo moves the stack as well, which brings the second signal. The old name returns and the
    // step can be redone.
    ShowRig::document(*show).undo();
    QCOMPARE(undo.count(), 2);
    QVERIFY(show->canRedo());
    QCOMPARE(show->eventName(), QStringLiteral("Uno"));
}

void TestShowController::contextReachesSelectionListsAndOperator()
{
    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"),
                       indented(textEvent("uno", "Uno", {"A", "B"}))));
    auto show = make(dir.path());
    ShowContext &context = ShowRig::context(*show);
    // Addresses are compared: the context must share the controller's library, not hold a second
    // one that could drift apart from it.
    QCOMPARE(&context.library(), &show->library());

    QCOMPARE(context.currentScaletta(), 0);
    QCOMPARE(context.currentUid(), QStringLiteral("uno-A"));
    QVERIFY(context.builtItem(QStringLiteral("uno-B")));
    // A uid that is in no block gives a null result, so callers have to test it.
    QVERIFY(!context.builtItem(QStringLiteral("altro")));

    QSignalSpy current(show.get(), &ShowController::currentChanged);
    context.selectItem(QStringLiteral("uno-B"));
    QCOMPARE(show->currentUid(), QStringLiteral("uno-B"));
    QCOMPARE(current.count(), 1);
    // Choosing the rundown that is already current keeps the selected block and does not jump back
    // to "uno-A".
    context.selectScaletta(0);
    QCOMPARE(show->currentUid(), QStringLiteral("uno-B"));

    QSignalSpy messages(show.get(), &ShowController::message);
    context.post(QStringLiteral("Fatto"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Fatto"));

    QCOMPARE(context.mode(), QStringLiteral("prepara"));
    show->setMode(QStringLiteral("diretta"));
    // The context follows the controller's mode as it changes and keeps no value from its
    // creation.
    QCOMPARE(context.mode(), QStringLiteral("diretta"));

    // Edits go through the history; a change the document does not announce is listed on demand.
    context.document().renameEvent(QStringLiteral("Due"));
    QCOMPARE(show->eventName(), QStringLiteral("Due"));
    QCOMPARE(show->undoText(), QStringLiteral("Rinomina evento"));
    SongData song;
    song.titolo = QStringLiteral("Nuova");
    // The song has no id yet, so the one it was stored under is taken from the return value.
    const QString id = context.library().saveSong(song, false);
    // Saving through the library alone does not refresh the song list. Code that does so has to
    // call rebuildLists afterwards.
    QVERIFY(!keysOf(show->songs()).contains(id));
    context.rebuildLists();
    QVERIFY(keysOf(show->songs()).contains(id));
}

void TestShowController::singletonComesFromInstance()
{
    // No instance is set at this point, so create returns null and does not build a controller of
    // its own.
    QCOMPARE(ShowController::create(nullptr, nullptr), nullptr);

    ScratchDir dir;
    QVERIFY(writeEvent(dir.path(), QStringLiteral("uno"), indented(textEvent("uno", "Uno", {"A"}))));
    auto show = make(dir.path());
    // QML gets the singletons through these static pointers, so they are set before the engine and
    // the component exist.
    ShowController::s_instance = show.get();
    SaveWatch watch(nullptr);
    SaveWatch::s_instance = &watch;
    LiveState::s_instance = m_rig->live.get();
    {
        // The inner block destroys the engine while the controller is still alive, which the check
        // after it relies on.
        UiEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Quorvella\nimport QtQml\n"
                          "QtObject { property string evento: Show.eventName\n"
                          "           property int blocchi: Show.items.count\n"
                          "           property bool salvataggi: Salvataggi.failing\n"
                          "           Component.onCompleted: Show.mode = 'diretta' }\n",
                          QUrl(QStringLiteral("file:///show.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("evento").toString(), QStringLiteral("Uno"));
        QCOMPARE(object->property("blocchi").toInt(), 1);
        QCOMPARE(object->property("salvataggi").toBool(), false);
        // The document wrote the mode when it completed, so the QML singleton and this controller
        // are the same object.
        QCOMPARE(show->mode(), QStringLiteral("diretta"));
        // Without C++ ownership the engine would delete the singleton on its way out, and the
        // unique pointer would then delete it again.
        QCOMPARE(QJSEngine::objectOwnership(show.get()), QJSEngine::CppOwnership);
    }
    // The engine is gone; the controller lives on.
    QCOMPARE(show->eventName(), QStringLiteral("Uno"));
    // The pointers are cleared before the objects go: the watch and the controller end with this
    // function, and the live state ends with the rig in cleanup.
    ShowController::s_instance = nullptr;
    SaveWatch::s_instance = nullptr;
    LiveState::s_instance = nullptr;
}

QTEST_MAIN(TestShowController)
#include "tst_showcontroller.moc"
