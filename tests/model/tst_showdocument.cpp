/*
 * Tests ShowDocument, which holds the open event, edits it and the library's songs, and records
 * the edits as undo steps. The Fixture gives each test a library in its own scratch folder; a test
 * edits through the document, then compares three views: the event in memory, the undo stack and
 * the JSON file on disk. Event edits are written on the library's worker or deferred, so a test
 * must let the writes land, with storedEvent() or flushDeferred(), before it trusts the file.
 * Snapshots carry the id of the event or song they belong to, and undo and redo go back through
 * them.
 */
#include "common/guiorder.h"
#include "common/samples.h"
#include "common/testsupport.h"
#include "model/documents.h"
#include "model/library.h"
#include "model/savewatch.h"
#include "model/showdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

// Gives a fresh id on each call, so two rundowns with the same name and elements still differ.
Scaletta rundown(const QString &name, QList<EventElement> elements = {})
{
    return Scaletta{newId(), name, elements};
}

// Two groups and one arrangement that names them by their short ids, S1 and R. The song's own id
// stays unset, as createSong() returns the one it gets.
SongData hymn()
{
    SongData song;
    song.titolo = QStringLiteral("Grande è il Signore");
    song.autori = QStringLiteral("Anonimo");
    song.gruppi
        = {SongGroupData{QStringLiteral("Strofa 1"),
                         QStringLiteral("S1"),
                         {SongSlide{QStringLiteral("v1"), QStringLiteral("Prima riga"), {}}}},
           SongGroupData{QStringLiteral("Ritornello"),
                         QStringLiteral("R"),
                         {SongSlide{QStringLiteral("r1"), QStringLiteral("Ritornello"), {}}}}};
    song.arrangiamenti = {qMakePair(QStringLiteral("Predefinito"),
                                    QStringList{QStringLiteral("S1"), QStringLiteral("R")})};
    return song;
}

// A library in a scratch folder that is never seeded (it holds a template) with its document.
struct Fixture
{
    // The order of the members matters: the document points to the library and the library works
    // in the folder, so they are built in this order and destroyed in reverse.
    ScratchDir dir;
    Library library;
    ShowDocument document{&library, nullptr};
    bool opened = false;

    Fixture()
    {
        // Written before open(), so the folder already holds a template when the library first
        // looks at it.
        writeAll(dir.filePath(QStringLiteral("template/base.json")),
                 R"({"formato": "quorvella.template/1", "nome": "Base"})");
        // Kept for the test to check: a failing QVERIFY in this constructor would leave the
        // constructor alone, and the test would run on.
        opened = library.open(dir.path());
    }

    // Stores an event and opens it.
    bool openEvent(EventData event)
    {
        // Opening is not tried when the event could not be stored, so true vouches for both steps.
        return library.saveEvent(event, false) && document.openEvent(event.id);
    }

    // An event whose one day holds one rundown with one free block of two text slides.
    bool openSimpleEvent()
    {
        EventData event{QStringLiteral("culto"), QStringLiteral("Culto"), {}, {}, {}};
        event.giorni = {EventDay{
            QStringLiteral("Domenica"),
            {rundown(QStringLiteral("Mattina"),
                     {freeBlock(QStringLiteral("blocco"),
                                {textSlide(QStringLiteral("a"), QStringLiteral("uno")),
                                 textSlide(QStringLiteral("b"), QStringLiteral("due"))})})}}};
        return openEvent(event);
    }

    // Reads from the event in memory, not from the file. No rundown, no such block and no such
    // slide all give an empty string, so a comparison with real text fails instead of crashing.
    QString freeText(const QString &slideId) const
    {
        const Scaletta *first = document.scaletta(0);
        const int at = first ? first->indexOf(QStringLiteral("blocco")) : -1;
        if (at < 0)
            return {};
        for (const FreeSlide &slide : first->elementi.at(at).slide) {
            if (slide.id == slideId)
                return slide.testo;
        }
        return {};
    }

    // What the event's file holds once the writes under way have landed.
    QJsonObject storedEvent() const
    {
        // Runs the event loop until no write is under way. If the wait times out, the empty object
        // makes the caller's comparison fail, rather than letting it pass or fail on an outdated
        // file.
        if (!QTest::qWaitFor([this] { return !library.files().hasHandoffs(); }))
            return {};
        return readJsonObject(library.eventFile(document.event().id));
    }

    // Builds the path by hand, so the tests also pin down where songs are stored.
    QString songFile(const QString &id) const
    {
        return library.root() + QStringLiteral("/canzoni/") + id + QStringLiteral(".json");
    }

    QStringList trashed() const
    {
        return QDir(library.root() + QStringLiteral("/cestino")).entryList(QDir::Files);
    }
};

} // namespace

class TestShowDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flatIndexPassesOverEmptyDays_data();
    void flatIndexPassesOverEmptyDays();
    void noEventOpenResolvesNothing();
    void openMissingEventKeepsCurrentEvent();
    void openEventWithoutDaysShowsDefaultDay();
    void openEventClearsHistory();
    void newEventNamesWritesAndOpens();
    void newEventWriteFailureOpensNothingAndIsNeverRetried();
    void pushOfEqualSnapshotsIsNoStep();
    void typedEditsWithOneMergeKeyAreOneStep();
    void stepsMergeOnlyUnderEqualKeys_data();
    void stepsMergeOnlyUnderEqualKeys();
    void newEditAfterUndoDropsRedo();
    void historyKeepsTwoHundredSteps();
    void pushDoesNotApplyTheChangeAgain();
    void undoWritesAtOnceWhileDeferring();
    void editsAreSeenAtOnceAndNeverLost();
    void restoreIgnoresAnotherEvent();
    void undoOfSongCreationTrashesAndRedoRewrites();
    void undoOfSongDeletionBringsSongBack();
};

void TestShowDocument::flatIndexPassesOverEmptyDays_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rundown");
    QTest::addColumn<QString>("day");

    QTest::newRow("first of day 0") << 0 << "A"
                                    << "Sabato";
    QTest::newRow("second of day 0") << 1 << "B"
                                     << "Sabato";
    QTest::newRow("day 1 is empty, so day 2") << 2 << "C"
                                              << "Lunedì";
    QTest::newRow("past the last day") << 3 << ""
                                       << "";
    QTest::newRow("negative") << -1 << ""
                              << "";
}

void TestShowDocument::flatIndexPassesOverEmptyDays()
{
    QFETCH(int, index);
    // This local hides the helper function of the same name, hence the :: in the calls below.
    QFETCH(QString, rundown);
    QFETCH(QString, day);

    Fixture f;
    QVERIFY(f.opened);
    EventData event{QStringLiteral("tre-giorni"), QStringLiteral("Tre giorni"), {}, {}, {}};
    // Two, none and one rundown: indexes 0 and 1 fall on Sabato, Domenica takes none, 2 falls on
    // Lunedì, and 3 is past the end.
    event.giorni
        = {EventDay{QStringLiteral("Sabato"), {::rundown(QStringLiteral("A")), ::rundown("B")}},
           EventDay{QStringLiteral("Domenica"), {}},
           EventDay{QStringLiteral("Lunedì"), {::rundown(QStringLiteral("C"))}}};
    QVERIFY(f.openEvent(event));

    QCOMPARE(f.document.scalettaCount(), 3);
    QCOMPARE(f.document.dayName(index), day);
    const Scaletta *found = f.document.scaletta(index);
    // A null result is turned into the empty name that the rows use for "no such rundown".
    QCOMPARE(found ? found->nome : QString(), rundown);
    // An edit addressed by the same index reaches the same rundown.
    const QString id = found ? found->id : QString();
    // The id was copied first because found points into the event that this edit changes; from
    // here on the rundown is looked up again instead of being read through the old pointer.
    const QString added = f.document.insertElement(index, 0, freeBlock(QString(), {}));
    // Where the index resolves to nothing, the edit must be refused too, which shows as an empty
    // uid.
    if (rundown.isEmpty()) {
        QVERIFY(!found);
        QVERIFY(added.isEmpty());
        return;
    }
    QVERIFY(!added.isEmpty());
    QCOMPARE(f.document.scaletta(index)->id, id);
    QCOMPARE(f.document.scaletta(index)->elementi.first().uid, added);
}

void TestShowDocument::noEventOpenResolvesNothing()
{
    // Nothing is opened here, so lookups and edits must return null or empty values rather than
    // touch a day that does not exist.
    Fixture f;
    QVERIFY(f.document.event().id.isEmpty());
    QCOMPARE(f.document.scalettaCount(), 0);
    QVERIFY(!f.document.scaletta(0));
    QVERIFY(f.document.insertElement(0, 0, freeBlock(QString(), {})).isEmpty());
    QVERIFY(f.document.dayName(0).isEmpty());
    QCOMPARE(f.document.undoStack().undoLimit(), 200);
    QVERIFY(!f.document.deferSave());
}

void TestShowDocument::openMissingEventKeepsCurrentEvent()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    // Leaves a changed name and one undo step, so a failed opening that reset either of them would
    // be noticed.
    f.document.renameEvent(QStringLiteral("Culto serale"));
    QCOMPARE(f.document.undoStack().count(), 1);

    // The spies start after the rename; its own signals would otherwise be counted against the
    // failed openings.
    QSignalSpy opened(&f.document, &ShowDocument::eventOpened);
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);
    // An id without a file and an empty id are both refused, with event, history and signals left
    // as they were.
    QVERIFY(!f.document.openEvent(QStringLiteral("manca")));
    QVERIFY(!f.document.openEvent(QString()));

    QCOMPARE(f.document.event().id, QStringLiteral("culto"));
    QCOMPARE(f.document.event().nome, QStringLiteral("Culto serale"));
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestShowDocument::openEventWithoutDaysShowsDefaultDay()
{
    Fixture f;
    const QString path = f.library.eventFile(QStringLiteral("vuoto"));
    // Written straight to disk, past the library, to get an event whose list of days is empty.
    QVERIFY(writeAll(path, R"({"formato": "quorvella.evento/1", "nome": "Vuoto", "giorni": []})"));

    QVERIFY(f.document.openEvent(QStringLiteral("vuoto")));
    QCOMPARE(f.document.scalettaCount(), 1);
    QCOMPARE(f.document.dayName(0), QStringLiteral("Giorno 1"));
    QCOMPARE(f.document.scaletta(0)->nome, QStringLiteral("Scaletta"));
    QVERIFY(!f.document.scaletta(0)->id.isEmpty());
    // Opening writes nothing: the default day exists in memory while the file keeps its empty
    // list.
    QVERIFY(readJsonObject(path).value(QStringLiteral("giorni")).toArray().isEmpty());

    // The default day reaches the file with the next edit.
    f.document.setEventLogo(QStringLiteral("media/logo.png"));
    QCOMPARE(f.storedEvent().value(QStringLiteral("giorni")).toArray().size(), 1);
}

void TestShowDocument::openEventClearsHistory()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    f.document.renameEvent(QStringLiteral("Altro nome"));
    QVERIFY(f.document.undoStack().canUndo());

    QSignalSpy opened(&f.document, &ShowDocument::eventOpened);
    // Opening the event that is already open is a full opening: it signals and empties the
    // history. The renamed title is still there, although its write may not have landed when the
    // event is read again.
    QVERIFY(f.document.openEvent(QStringLiteral("culto")));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(f.document.event().nome, QStringLiteral("Altro nome"));
}

void TestShowDocument::newEventNamesWritesAndOpens()
{
    Fixture f;
    QSignalSpy opened(&f.document, &ShowDocument::eventOpened);

    // A name of spaces alone falls back to "Nuovo evento", and the id is formed from that.
    const QString first = f.document.newEvent(QStringLiteral("   "));
    QCOMPARE(first, QStringLiteral("nuovo-evento"));
    QCOMPARE(f.document.event().id, first);
    QCOMPARE(f.document.event().nome, QStringLiteral("Nuovo evento"));
    QCOMPARE(opened.count(), 1);

    // Read without waiting for the worker: the file of a new event must be on disk by the time
    // newEvent() returns.
    const QJsonObject stored = readJsonObject(f.library.eventFile(first));
    const QJsonArray days = stored.value(QStringLiteral("giorni")).toArray();
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.at(0)[QStringLiteral("nome")].toString(), QStringLiteral("Giorno 1"));
    const QJsonArray rundowns = days.at(0)[QStringLiteral("scalette")].toArray();
    QCOMPARE(rundowns.size(), 1);
    QCOMPARE(rundowns.at(0)[QStringLiteral("nome")].toString(), QStringLiteral("Scaletta"));

    // Gives the history a step, so that the count of 0 after the next newEvent() means something.
    f.document.renameEvent(QStringLiteral("Conferenza"));
    QVERIFY(f.document.undoStack().canUndo());
    // The spaces around the name do not count, so it leads to the same id as the first event. That
    // id is taken, so the second gets the suffix -2 and the first file is left alone.
    const QString second = f.document.newEvent(QStringLiteral(" Nuovo evento "));
    QCOMPARE(second, QStringLiteral("nuovo-evento-2"));
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(opened.count(), 2);
    QVERIFY(QFileInfo::exists(f.library.eventFile(first)));
    QVERIFY(QFileInfo::exists(f.library.eventFile(second)));
}

void TestShowDocument::newEventWriteFailureOpensNothingAndIsNeverRetried()
{
    Fixture f;
    SaveWatch watch(nullptr);
    Library &library = f.library;
    // With the watch wired in, a failed write left pending would be retried behind the test's
    // back, which is the very thing ruled out below.
    library.setWriteObserver(
        [&](const QString &path, const QString &error) {
            watch.failed(path, error, [&library, path] { return library.retryPendingWrite(path); });
        },
        [&](const QString &path) { watch.succeeded(path); });
    QVERIFY(f.openSimpleEvent());
    f.document.renameEvent(QStringLiteral("Culto serale"));

    // A file where the events folder should be makes the write fail. The rename's write, made
    // on the library's worker, lands first: it would put its file back into the folder.
    library.flushDeferred();
    const QString events = library.root() + QStringLiteral("/eventi");
    QVERIFY(QDir(events).removeRecursively());
    QVERIFY(writeAll(events, "non una cartella"));
    QSignalSpy opened(&f.document, &ShowDocument::eventOpened);
    QSignalSpy failed(&watch, &SaveWatch::saveFailed);

    QVERIFY(f.document.newEvent(QStringLiteral("Concerto")).isEmpty());
    // The failure is told once, yet afterwards neither library nor watch holds it. If the write
    // stayed pending, a later retry would create an event that newEvent() had reported as not
    // made.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(f.document.event().id, QStringLiteral("culto"));
    // The one step is the rename from before: the open event and its history survive the failure.
    QCOMPARE(f.document.undoStack().count(), 1);
    QVERIFY(!library.files().hasFailedWrites());
    QCOMPARE(watch.count(), 0);

    // Once the folder is back, neither the watch's retries nor a flush write the event.
    QVERIFY(QFile::remove(events));
    QVERIFY(QDir().mkpath(events));
    // The watch's quick retries (100 and 400 ms after a failure), started before, have fired.
    QVERIFY(TestSupport::roundsPassed(400));
    // Does by hand what a round of the periodic timer would do, without waiting 5 s for it.
    watch.retry();
    library.flushDeferred();
    // Checked on disk and in the library's own list, since the event could linger in either.
    QVERIFY(!QFileInfo::exists(library.eventFile(QStringLiteral("concerto"))));
    QVERIFY(!library.eventIds().contains(QStringLiteral("concerto")));
}

void TestShowDocument::pushOfEqualSnapshotsIsNoStep()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    const QJsonObject same = eventToJson(f.document.event());
    // The snapshots before and after are equal, so a step would undo nothing; the push must leave
    // the stack empty.
    f.document.push(ShowDocument::EventSnapshot, f.document.event().id, same, same,
                    QStringLiteral("Niente"), QString());
    QCOMPARE(f.document.undoStack().count(), 0);
    QVERIFY(f.document.undoStack().undoText().isEmpty());
}

void TestShowDocument::typedEditsWithOneMergeKeyAreOneStep()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    // The key names the block and the slide, so typing in another slide would start a step of its
    // own.
    const QString key = QStringLiteral("modifica:blocco/a");
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("a"), QStringLiteral("u"),
                            {}, key);
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("a"), QStringLiteral("un"),
                            {}, key);
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("a"),
                            QStringLiteral("undici"), {}, key);

    // Three edits make one step, which keeps the first state before and the last state after. Undo
    // therefore goes from "undici" straight to "uno", not to "un", and redo goes straight back.
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Modifica slide"));
    f.document.undo();
    QCOMPARE(f.freeText(QStringLiteral("a")), QStringLiteral("uno"));
    QVERIFY(!f.document.undoStack().canUndo());
    f.document.redo();
    QCOMPARE(f.freeText(QStringLiteral("a")), QStringLiteral("undici"));
    QCOMPARE(f.storedEvent(), eventToJson(f.document.event()));
}

void TestShowDocument::stepsMergeOnlyUnderEqualKeys_data()
{
    // Each step: kind ("E" event, "S" song), key and merge key, separated by ":".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("count");

    QTest::newRow("same merge key") << QStringList{"E:k:m", "E:k:m", "E:k:m"} << 1;
    // Splitting "E:k:" still yields a third part, the empty string. Two empty merge keys are equal
    // but must not merge: empty means "keep this step apart".
    QTest::newRow("empty merge key") << QStringList{"E:k:", "E:k:"} << 2;
    QTest::newRow("different merge key") << QStringList{"E:k:m", "E:k:n"} << 2;
    QTest::newRow("merge key differs only in case") << QStringList{"E:k:m", "E:k:M"} << 2;
    QTest::newRow("different key") << QStringList{"S:a:m", "S:b:m"} << 2;
    // A step can merge with the latest one alone, so the third does not reach back over the second
    // to the first, although their keys match.
    QTest::newRow("another slide in between") << QStringList{"E:k:m", "E:k:n", "E:k:m"} << 3;
    QTest::newRow("event then song") << QStringList{"E:k:m", "S:k:m"} << 2;
}

void TestShowDocument::stepsMergeOnlyUnderEqualKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(int, count);

    Fixture f;
    int n = 0;
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(':'));
        const auto kind = parts.at(0) == QStringLiteral("E") ? ShowDocument::EventSnapshot
                                                             : ShowDocument::SongSnapshot;
        // The snapshots form a chain: the first step goes from 0 to 1, the second from 1 to 2. As
        // before and after always differ, no step is dropped for changing nothing, and the count
        // depends on the keys alone.
        const QJsonObject before{{QStringLiteral("n"), n}};
        const QJsonObject after{{QStringLiteral("n"), ++n}};
        // Recording a step does not look up its target, so made-up keys work here with no event
        // open.
        f.document.push(kind, parts.at(1), before, after, QStringLiteral("Passo"), parts.at(2));
    }
    QCOMPARE(f.document.undoStack().count(), count);
}

void TestShowDocument::newEditAfterUndoDropsRedo()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    f.document.renameEvent(QStringLiteral("Primo"));
    f.document.renameEvent(QStringLiteral("Secondo"));
    f.document.undo();
    QVERIFY(f.document.undoStack().canRedo());

    // After two renames and one undo, one step is done and one can be redone. The new edit
    // discards the second and adds its own, so the count is 2 again.
    f.document.setEventLogo(QStringLiteral("media/logo.png"));
    QVERIFY(!f.document.undoStack().canRedo());
    QCOMPARE(f.document.undoStack().count(), 2);
    QCOMPARE(f.document.event().nome, QStringLiteral("Primo"));
}

void TestShowDocument::historyKeepsTwoHundredSteps()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    // One rename more than the limit of 200. The oldest step, from "Culto" to "Nome 0", falls out,
    // so undoing everything ends at "Nome 0" and the first name is out of reach.
    for (int i = 0; i < 201; ++i)
        f.document.renameEvent(QStringLiteral("Nome %1").arg(i));
    QCOMPARE(f.document.undoStack().count(), 200);

    int undone = 0;
    while (f.document.undoStack().canUndo()) {
        f.document.undo();
        ++undone;
    }
    QCOMPARE(undone, 200);
    QCOMPARE(f.document.event().nome, QStringLiteral("Nome 0"));
    QCOMPARE(f.storedEvent().value(QStringLiteral("nome")).toString(), QStringLiteral("Nome 0"));
}

void TestShowDocument::pushDoesNotApplyTheChangeAgain()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    // Kept as raw bytes, so any rewrite that changed the file would show.
    const QByteArray stored = readAll(f.library.eventFile(QStringLiteral("culto")));
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);

    // A deferred edit stays deferred: a second write on push would have written it at once.
    f.document.setDeferSave(true);
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("b"),
                            QStringLiteral("dodici"), {}, QStringLiteral("modifica:b"));
    // Turning deferral off does not write by itself; the checks below still find the write
    // waiting.
    f.document.setDeferSave(false);

    // QUndoStack::push() calls redo() on the new command at once. The edit was already applied, so
    // that first redo must do nothing, or the signal would come twice.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(readAll(f.library.eventFile(QStringLiteral("culto"))), stored);
    QVERIFY(f.library.files().hasDeferredWrite(f.library.eventFile(QStringLiteral("culto"))));

    // Returns how many deferred writes it carried out: the one edit above.
    QCOMPARE(f.library.flushDeferred(), 1);
    QCOMPARE(f.storedEvent(), eventToJson(f.document.event()));
}

void TestShowDocument::undoWritesAtOnceWhileDeferring()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    const QString path = f.library.eventFile(QStringLiteral("culto"));
    const QJsonObject original = readJsonObject(path);

    f.document.setDeferSave(true);
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("a"), QStringLiteral("x"),
                            {}, QStringLiteral("modifica:a"));
    // Deferral is still on, yet the undo must go out at once and take the place of the waiting
    // write. Left waiting, that write would land later and put "x" back over the undone text.
    f.document.undo();

    QVERIFY(!f.library.files().hasDeferredWrite(path));
    QCOMPARE(f.storedEvent(), original);
    QCOMPARE(f.freeText(QStringLiteral("a")), QStringLiteral("uno"));
}

void TestShowDocument::editsAreSeenAtOnceAndNeverLost()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    const QString path = f.library.eventFile(QStringLiteral("culto"));

    // Each edit's write is handed off; whatever reads the event right after sees it.
    for (int i = 1; i <= 5; ++i)
        f.document.renameEvent(QStringLiteral("Nome %1").arg(i));
    // No event loop has run since the edits, so their writes may still be under way; the library
    // must answer with the newest content, not with the file's.
    QCOMPARE(f.library.loadEvent(QStringLiteral("culto")).nome, QStringLiteral("Nome 5"));
    f.document.renameEvent(QStringLiteral("Nome 6"));
    QCOMPARE(f.library.eventNames(), (QList<std::pair<QString, QString>>{
                                         {QStringLiteral("culto"), QStringLiteral("Nome 6")}}));
    // Takes the name back to "Nome 5", which is why the file is expected to hold that name after
    // the flush, together with the text edit that follows.
    f.document.undo();
    f.document.setFreeSlide(0, QStringLiteral("blocco"), QStringLiteral("a"),
                            QStringLiteral("ultima"), {}, {});

    // Quitting lands everything still under way.
    f.library.flushDeferred();
    QVERIFY(!f.library.files().hasHandoffs());
    QCOMPARE(readJsonObject(path), eventToJson(f.document.event()));
    QCOMPARE(readJsonObject(path).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Nome 5"));
    QVERIFY(!f.library.files().hasFailedWrites());
    // Our own writes, however quick, are never taken for a change from outside.
    QCOMPARE(QDir(f.library.root() + QStringLiteral("/eventi")).entryList(QDir::Files),
             QStringList{QStringLiteral("culto.json")});
}

void TestShowDocument::restoreIgnoresAnotherEvent()
{
    Fixture f;
    QVERIFY(f.openSimpleEvent());
    // A copy that differs in id and name, as a snapshot of some other event would.
    EventData other = f.document.event();
    other.id = QStringLiteral("altro");
    other.nome = QStringLiteral("Altro");
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);

    // Applying a snapshot of another event would overwrite the open one. The id is compared first,
    // so there is no signal, no change in memory and no file for the other id.
    f.document.restore(ShowDocument::EventSnapshot, other.id, eventToJson(other));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.document.event().nome, QStringLiteral("Culto"));
    QVERIFY(!QFileInfo::exists(f.library.eventFile(other.id)));
}

void TestShowDocument::undoOfSongCreationTrashesAndRedoRewrites()
{
    Fixture f;
    QSignalSpy songs(&f.document, &ShowDocument::songChanged);
    const QString id = f.document.createSong(hymn());
    // The id comes from the title: lower case, the accent dropped and hyphens for the spaces.
    QCOMPARE(id, QStringLiteral("grande-e-il-signore"));
    const QByteArray written = readAll(f.songFile(id));
    QVERIFY(!written.isEmpty());
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Nuova canzone"));

    // Songs are edited with no event open as well.
    f.document.undo();
    QVERIFY(!QFileInfo::exists(f.songFile(id)));
    QVERIFY(!f.library.song(id));
    const QStringList trash = f.trashed();
    QCOMPARE(trash.size(), 1);
    // The name in the trash is the song's id, a hyphen and a further part that may vary, so just
    // the start is compared.
    QVERIFY(trash.first().startsWith(id + QLatin1Char('-')));
    // One signal for the creation and one for its undo; the redo below brings the third.
    QCOMPARE(songs.count(), 2);
    QCOMPARE(songs.last().first().toString(), id);

    f.document.redo();
    // Compared as JSON objects rather than bytes, so what counts is the content and not the layout
    // of the text.
    QCOMPARE(readJsonObject(f.songFile(id)), QJsonDocument::fromJson(written).object());
    QVERIFY(f.library.song(id));
    QCOMPARE(f.library.song(id)->titolo, hymn().titolo);
    QCOMPARE(songs.count(), 3);
}

void TestShowDocument::undoOfSongDeletionBringsSongBack()
{
    Fixture f;
    const QString id = f.document.createSong(hymn());
    // Copied by value, because the library's pointer must not be used once the song is deleted.
    const SongData created = *f.library.song(id);

    f.document.deleteSong(id);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Elimina canzone"));
    QVERIFY(!QFileInfo::exists(f.songFile(id)));
    QVERIFY(!f.library.song(id));

    f.document.undo();
    QVERIFY(QFileInfo::exists(f.songFile(id)));
    QVERIFY(f.library.song(id));
    // Compares the whole song with the copy taken before the deletion, so a part lost on the way
    // through the snapshot would show.
    QCOMPARE(*f.library.song(id), created);
    QCOMPARE(f.library.song(id)->gruppi.size(), 2);
}

// The worker's writes are waited for with a running event loop, so a core application is created,
// without any GUI.
QTEST_GUILESS_MAIN(TestShowDocument)
#include "tst_showdocument.moc"
