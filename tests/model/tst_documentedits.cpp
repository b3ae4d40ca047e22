/*
 * Checks the edits of ShowDocument on an event and on the library's songs from several sides: the
 * data in memory, the undo stack, the change signals and the files on disk. A Fixture opens a
 * library in a scratch folder with a document on top; openSample() then stores and opens the event
 * that most event tests start from. Writes may still be under way when an edit returns, so event
 * files are read through eventPath(), which waits for them. Rundowns are addressed by one index
 * that runs on across the days.
 */
#include "common/samples.h"
#include "common/testsupport.h"
#include "model/documents.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

using Edit = std::function<void(ShowDocument &)>;

// A slide with a path is of type "immagine", even for a video such as b.mp4. The text is "testo "
// plus the id, and the row that sets the same text again relies on that.
FreeSlide slide(const QString &id, const QString &media = {})
{
    return FreeSlide{id,
                     media.isEmpty() ? QStringLiteral("testo") : QStringLiteral("immagine"),
                     QStringLiteral("testo ") + id,
                     media,
                     {}};
}

EventElement titledBlock(const QString &uid, const QList<FreeSlide> &slides)
{
    return freeBlock(uid, slides, QStringLiteral("Blocco ") + uid);
}

// Points at the song id "amen", which is what createSong() gives threeGroupSong(). The sample
// event itself does not create that song.
EventElement amenBlock(const QString &uid)
{
    return songBlock(uid, QStringLiteral("amen"));
}

// Day "Giorno 1": "Mattina" (free block L1 of three slides, song block C1), "Pomeriggio" (free
// block L2 whose slide reuses a picture of L1) and "Sera" (empty); day "Giorno 2": "Domenica".
EventData sampleEvent()
{
    EventData event{QStringLiteral("convegno"), QStringLiteral("Convegno"), {}, {}, {}};
    // Counted across the days the rundowns are 0 Mattina, 1 Pomeriggio, 2 Sera and 3 Domenica, so
    // 4 is the first index out of range.
    event.giorni = {
        EventDay{
            QStringLiteral("Giorno 1"),
            {Scaletta{QStringLiteral("r0"),
                      QStringLiteral("Mattina"),
                      {titledBlock(QStringLiteral("L1"),
                                   {slide(QStringLiteral("s1"), QStringLiteral("media/a.png")),
                                    slide(QStringLiteral("s2"), QStringLiteral("/esterno/b.mp4")),
                                    slide(QStringLiteral("s3"))}),
                       amenBlock(QStringLiteral("C1"))}},
             Scaletta{QStringLiteral("r1"),
                      QStringLiteral("Pomeriggio"),
                      {titledBlock(QStringLiteral("L2"),
                                   {slide(QStringLiteral("t1"), QStringLiteral("media/a.png"))})}},
             Scaletta{QStringLiteral("r2"), QStringLiteral("Sera"), {}}}},
        EventDay{QStringLiteral("Giorno 2"),
                 {Scaletta{QStringLiteral("r3"), QStringLiteral("Domenica"), {}}}}};
    return event;
}

SongData threeGroupSong()
{
    // Three groups of two slides with ids from g1s1 to g3s2. The song's own id is left empty, for
    // createSong() to fill in.
    SongData song;
    song.titolo = QStringLiteral("Amen");
    for (int g = 1; g <= 3; ++g) {
        SongGroupData group{QStringLiteral("Strofa %1").arg(g), QStringLiteral("S%1").arg(g), {}};
        for (int s = 1; s <= 2; ++s) {
            group.slide.append(SongSlide{QStringLiteral("g%1s%2").arg(g).arg(s),
                                         QStringLiteral("Strofa %1, slide %2").arg(g).arg(s),
                                         {}});
        }
        song.gruppi.append(group);
    }
    return song;
}

// A library in a scratch folder that is never seeded (it holds a template) with its document.
struct Fixture
{
    // The order of these three matters: the document holds a pointer to the library and is
    // destroyed before it, and the folder goes last.
    ScratchDir dir;
    Library library;
    ShowDocument document{&library, nullptr};

    Fixture()
    {
        // Has to be on disk before open(), which would otherwise find a folder without a template.
        writeAll(dir.filePath(QStringLiteral("template/base.json")),
                 R"({"formato": "quorvella.template/1", "nome": "Base"})");
        library.open(dir.path());
    }

    bool openSample()
    {
        // If saving fails, opening is not tried and the result is false, so callers check one
        // value for both.
        const EventData event = sampleEvent();
        return library.saveEvent(event, false) && document.openEvent(event.id);
    }

    // Does not check the index, and gives a reference into the document's event: copy what has to
    // outlive a further edit.
    const Scaletta &rundown(int index) const { return *document.scaletta(index); }

    const EventElement &block(int index, const QString &uid) const
    {
        const Scaletta &r = rundown(index);
        // The uid must be in that rundown; for an unknown one there is no valid position to read.
        return r.elementi.at(r.indexOf(uid));
    }

    QStringList uids(int index) const
    {
        QStringList list;
        for (const EventElement &e : rundown(index).elementi)
            list << e.uid;
        return list;
    }

    QStringList slideIds(int index, const QString &uid) const
    {
        QStringList list;
        for (const FreeSlide &s : block(index, uid).slide)
            list << s.id;
        return list;
    }

    QStringList rundownNames() const
    {
        QStringList list;
        // One "day/name" text per rundown, so a single comparison shows the order of the rundowns
        // and the day each belongs to.
        for (int i = 0; i < document.scalettaCount(); ++i)
            list << document.dayName(i) + QLatin1Char('/') + document.scaletta(i)->nome;
        return list;
    }

    // The event's file, once the writes under way have landed in it.
    QString eventPath() const
    {
        // If the writes do not land in time the path is empty, so the comparison that follows
        // fails instead of judging an old file.
        if (!QTest::qWaitFor([this] { return !library.files().hasHandoffs(); }))
            return {};
        return library.eventFile(QStringLiteral("convegno"));
    }

    // Unlike eventPath() this does not wait for writes under way; tests whose songs may go to the
    // worker wait on their own.
    QString songFile(const QString &id) const
    {
        return library.root() + QStringLiteral("/canzoni/") + id + QStringLiteral(".json");
    }

    QStringList songSlideIds(const QString &id, int group) const
    {
        // The song must be in the library and the group must exist, since neither is checked.
        QStringList list;
        for (const SongSlide &s : library.song(id)->gruppi.at(group).slide)
            list << s.id;
        return list;
    }
};

// One edit per name, each made so that it changes the sample event. The data rows refer to them by
// these names, because QString columns are easy to print when a row fails.
QHash<QString, Edit> eventEdits()
{
    // Captured by value below: the functions are called after these locals are gone.
    const QString L1 = QStringLiteral("L1");
    const QString C1 = QStringLiteral("C1");
    return {
        {QStringLiteral("renameEvent"),
         [](ShowDocument &d) { d.renameEvent(QStringLiteral("  Ritiro  ")); }},
        {QStringLiteral("setEventLogo"),
         [](ShowDocument &d) { d.setEventLogo(QStringLiteral(" media/logo.png")); }},
        {QStringLiteral("addScaletta"),
         [](ShowDocument &d) { d.addScaletta(QStringLiteral("Giorno 2"), QStringLiteral("Sera")); }},
        {QStringLiteral("renameScaletta"),
         [](ShowDocument &d) { d.renameScaletta(1, QString(), QStringLiteral("Prove")); }},
        {QStringLiteral("removeScaletta"), [](ShowDocument &d) { d.removeScaletta(2); }},
        {QStringLiteral("duplicateScaletta"), [](ShowDocument &d) { d.duplicateScaletta(1); }},
        {QStringLiteral("insertElement"),
         [](ShowDocument &d) { d.insertElement(2, 0, EventElement{}); }},
        {QStringLiteral("insertElements"),
         [](ShowDocument &d) {
             // One block brings its uid and the other leaves it empty for the document to fill in;
             // together they are still one step.
             d.insertElements(0, 1, {amenBlock(QStringLiteral("X")), amenBlock(QString())});
         }},
        {QStringLiteral("removeElement"), [C1](ShowDocument &d) { d.removeElement(0, C1); }},
        {QStringLiteral("moveElement"), [C1](ShowDocument &d) { d.moveElement(0, C1, 0); }},
        {QStringLiteral("transferElement move"),
         [L1](ShowDocument &d) { d.transferElement(0, L1, 3, true); }},
        {QStringLiteral("transferElement copy"),
         [L1](ShowDocument &d) { d.transferElement(0, L1, 3, false); }},
        {QStringLiteral("setElementTemplate"),
         [C1](ShowDocument &d) { d.setElementTemplate(0, C1, QStringLiteral("base")); }},
        {QStringLiteral("setElementOrder"),
         [C1](ShowDocument &d) {
             d.setElementOrder(0, C1, {QStringLiteral("R"), QStringLiteral("S1")});
         }},
        {QStringLiteral("setElementStyle"),
         [C1](ShowDocument &d) {
             // The number is the place of the slide in the song block, and the entry is stored for
             // that place alone.
             d.setElementStyle(0, C1, 2, {{QStringLiteral("maiuscolo"), true}});
         }},
        {QStringLiteral("insertFreeSlides"),
         [L1](ShowDocument &d) { d.insertFreeSlides(0, L1, -1, {slide(QString())}); }},
        {QStringLiteral("moveFreeSlide"),
         [L1](ShowDocument &d) { d.moveFreeSlide(0, L1, QStringLiteral("s3"), 0); }},
        {QStringLiteral("removeFreeSlides"),
         [L1](ShowDocument &d) { d.removeFreeSlides(0, L1, {QStringLiteral("s2")}); }},
        {QStringLiteral("setFreeSlide"),
         [L1](ShowDocument &d) {
             // The last argument, empty here, is the key by which repeated edits may be joined
             // into one step.
             d.setFreeSlide(0, L1, QStringLiteral("s3"), QStringLiteral("nuovo"), {}, {});
         }},
        {QStringLiteral("renameElement"),
         [L1](ShowDocument &d) { d.renameElement(0, L1, QStringLiteral(" Annunci ")); }},
        {QStringLiteral("replaceMediaRefs"),
         [](ShowDocument &d) {
             // The picture is used by a slide in L1 and by one in L2, so a single step has to
             // reach two rundowns. The caller supplies the undo text.
             d.replaceMediaRefs({{QStringLiteral("media/a.png"), QStringLiteral("/nuovo/a.png")}},
                                QStringLiteral("Ritrova i file mancanti"));
         }},
    };
}

} // namespace

class TestDocumentEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventEditIsOneWrittenUndoableStep_data();
    void eventEditIsOneWrittenUndoableStep();
    void editThatChangesNothingIsNoStep_data();
    void editThatChangesNothingIsNoStep();
    void noEventOpenRefusesEventEdits();
    void addScalettaFindsOrAppendsDay();
    void renameScalettaMovesAcrossDays();
    void removeScalettaKeepsLastRundown();
    void duplicateScalettaAppendsCopyToItsDay();
    void insertElementClampsPosition_data();
    void insertElementClampsPosition();
    void insertElementsKeepsTheirOrder_data();
    void insertElementsKeepsTheirOrder();
    void moveElementClampsPosition_data();
    void moveElementClampsPosition();
    void transferElementCopiesUnderNewUid();
    void freeSlideEditsOnlyTouchFreeBlocks();
    void elementStyleSetsAndClearsEntry();
    void mediaRefsListsEachPathOnce();
    void replaceMediaRefsCountsDistinctPaths();
    void refusedEventWriteStillRecordsEdit();
    void createSongAlwaysMakesNewId();
    void replaceSongRecordsOneStep();
    void setSongSlideMergesAndDefers();
    void insertSongSlidesPlacesAfterSlide();
    void insertSongSlidesIntoSongWithoutGroups();
    void refusedSongWriteRecordsNothing();
    void macroIsOneStep_data();
    void macroIsOneStep();
    void groupIsAnnouncedOnce_data();
    void groupIsAnnouncedOnce();
    void songsOfALargeStepAreAllWritten();
    void storedSongsGetTheirStepLater();
};

// The first column is a key of eventEdits(), the second the text the undo stack must show. Moving
// and copying a block go through the same function but have texts of their own.
void TestDocumentEdits::eventEditIsOneWrittenUndoableStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("renameEvent") << "renameEvent"
                                 << "Rinomina evento";
    QTest::newRow("setEventLogo") << "setEventLogo"
                                  << "Logo dell'evento";
    QTest::newRow("addScaletta") << "addScaletta"
                                 << "Nuova scaletta";
    QTest::newRow("renameScaletta") << "renameScaletta"
                                    << "Rinomina scaletta";
    QTest::newRow("removeScaletta") << "removeScaletta"
                                    << "Elimina scaletta";
    QTest::newRow("duplicateScaletta") << "duplicateScaletta"
                                       << "Duplica scaletta";
    QTest::newRow("insertElement") << "insertElement"
                                   << "Aggiungi alla scaletta";
    QTest::newRow("insertElements") << "insertElements"
                                    << "Aggiungi alla scaletta";
    QTest::newRow("removeElement") << "removeElement"
                                   << "Togli dalla scaletta";
    QTest::newRow("moveElement") << "moveElement"
                                 << "Sposta nella scaletta";
    QTest::newRow("transfer move") << "transferElement move"
                                   << "Sposta in un'altra scaletta";
    QTest::newRow("transfer copy") << "transferElement copy"
                                   << "Copia in un'altra scaletta";
    QTest::newRow("setElementTemplate") << "setElementTemplate"
                                        << "Cambia template";
    QTest::newRow("setElementOrder") << "setElementOrder"
                                     << "Cambia arrangiamento";
    QTest::newRow("setElementStyle") << "setElementStyle"
                                     << "Stile della slide";
    QTest::newRow("insertFreeSlides") << "insertFreeSlides"
                                      << "Aggiungi slide";
    QTest::newRow("moveFreeSlide") << "moveFreeSlide"
                                   << "Sposta slide";
    QTest::newRow("removeFreeSlides") << "removeFreeSlides"
                                      << "Togli slide";
    QTest::newRow("setFreeSlide") << "setFreeSlide"
                                  << "Modifica slide";
    QTest::newRow("renameElement") << "renameElement"
                                   << "Rinomina blocco";
    QTest::newRow("replaceMediaRefs") << "replaceMediaRefs"
                                      << "Ritrova i file mancanti";
}

void TestDocumentEdits::eventEditIsOneWrittenUndoableStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, undoText);

    Fixture f;
    QVERIFY(f.openSample());
    // The state is compared as JSON, the form it is saved in, so the same value serves for memory
    // and for the file.
    const QJsonObject before = eventToJson(f.document.event());
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);

    // A name missing from the table would give an empty function, and calling it throws, so a new
    // row needs its entry in eventEdits() too.
    eventEdits().value(edit)(f.document);
    const QJsonObject after = eventToJson(f.document.event());
    QVERIFY(after != before);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(f.document.undoStack().undoText(), undoText);
    // The file must match at once, without a separate save: an edit writes the event itself.
    QCOMPARE(readJsonObject(f.eventPath()), after);

    f.document.undo();
    QCOMPARE(eventToJson(f.document.event()), before);
    // Undo and redo write as well; without that the file would keep the state that was taken back.
    QCOMPARE(readJsonObject(f.eventPath()), before);
    f.document.redo();
    QCOMPARE(eventToJson(f.document.event()), after);
    QCOMPARE(readJsonObject(f.eventPath()), after);
    // One signal each for the edit, the undo and the redo.
    QCOMPARE(changed.count(), 3);
}

void TestDocumentEdits::editThatChangesNothingIsNoStep_data()
{
    QTest::addColumn<int>("row");
    // The names go with the list of edits in the test by position, so both lists must keep the
    // same order and length.
    const QStringList rows{"renameEvent to blanks",
                           "renameEvent to the same name",
                           "renameScaletta to the same name in the same day",
                           "renameScaletta out of range",
                           "removeScaletta out of range",
                           "removeElement of an unknown uid",
                           "moveElement to its own place",
                           "transferElement with equal indexes",
                           "transferElement to a missing rundown",
                           "transferElement of an unknown uid",
                           "setElementStyle clearing an absent entry",
                           "insertFreeSlides into a song block",
                           "insertFreeSlides of an empty list",
                           "moveFreeSlide of an unknown slide",
                           "removeFreeSlides of unknown ids",
                           "setFreeSlide with the same text",
                           "renameElement to blanks",
                           "replaceMediaRefs of unused paths"};
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows.at(i))) << i;
}

void TestDocumentEdits::editThatChangesNothingIsNoStep()
{
    QFETCH(int, row);
    const QString L1 = QStringLiteral("L1");
    const QString C1 = QStringLiteral("C1");
    // Indexed by the row number. Some entries fail for subtle reasons: L2 exists, but in rundown 1
    // and not in rundown 0, and C1 is already at position 1.
    const QList<Edit> edits{
        [](ShowDocument &d) { d.renameEvent(QStringLiteral("   ")); },
        [](ShowDocument &d) { d.renameEvent(QStringLiteral(" Convegno ")); },
        [](ShowDocument &d) {
            d.renameScaletta(1, QStringLiteral("Giorno 1"), QStringLiteral("Pomeriggio"));
        },
        [](ShowDocument &d) { d.renameScaletta(4, QString(), QStringLiteral("X")); },
        [](ShowDocument &d) { d.removeScaletta(-1); },
        [](ShowDocument &d) { d.removeElement(0, QStringLiteral("manca")); },
        [C1](ShowDocument &d) { d.moveElement(0, C1, 1); },
        [L1](ShowDocument &d) { d.transferElement(0, L1, 0, true); },
        [L1](ShowDocument &d) { d.transferElement(0, L1, 4, false); },
        [](ShowDocument &d) { d.transferElement(0, QStringLiteral("L2"), 1, true); },
        [C1](ShowDocument &d) { d.setElementStyle(0, C1, 3, {}); },
        [C1](ShowDocument &d) { d.insertFreeSlides(0, C1, -1, {slide(QStringLiteral("n"))}); },
        [L1](ShowDocument &d) { d.insertFreeSlides(0, L1, 0, {}); },
        [L1](ShowDocument &d) { d.moveFreeSlide(0, L1, QStringLiteral("manca"), 0); },
        [L1](ShowDocument &d) {
            d.removeFreeSlides(0, L1, {QStringLiteral("x"), QStringLiteral("y")});
        },
        [L1](ShowDocument &d) {
            // The text is exactly what slide() gave s3, and the style is empty as before, so even
            // a merge key must not produce a step.
            d.setFreeSlide(0, L1, QStringLiteral("s3"), QStringLiteral("testo s3"), {},
                           QStringLiteral("k"));
        },
        [L1](ShowDocument &d) { d.renameElement(0, L1, QStringLiteral(" ")); },
        [](ShowDocument &d) {
            // A failing QCOMPARE in here leaves just this function; the test goes on and is still
            // reported as failed.
            QCOMPARE(d.replaceMediaRefs({{QStringLiteral("media/z.png"), QStringLiteral("/z.png")}},
                                        QStringLiteral("Ritrova i file mancanti")),
                     0);
        },
    };

    Fixture f;
    QVERIFY(f.openSample());
    // Raw bytes and not JSON, so a change in the file's layout would be noticed too.
    const QByteArray stored = readAll(f.eventPath());
    const QJsonObject before = eventToJson(f.document.event());
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);

    edits.at(row)(f.document);
    QCOMPARE(eventToJson(f.document.event()), before);
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(readAll(f.eventPath()), stored);
    // A write put off until later would not show in the bytes yet, so it is looked for separately.
    QVERIFY(!f.library.files().hasDeferredWrites());
}

void TestDocumentEdits::noEventOpenRefusesEventEdits()
{
    Fixture f;
    // The library is open but no event is. Edits that return a position must give -1, those that
    // return a uid an empty text, and the replacement count must be 0.
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);
    QCOMPARE(f.document.addScaletta(QString(), QString()), -1);
    QCOMPARE(f.document.duplicateScaletta(0), -1);
    QVERIFY(f.document.insertElement(0, 0, EventElement{}).isEmpty());
    f.document.renameEvent(QStringLiteral("Nome"));
    f.document.setEventLogo(QStringLiteral("logo.png"));
    QCOMPARE(f.document.replaceMediaRefs({{QStringLiteral("a"), QStringLiteral("b")}},
                                         QStringLiteral("Testo")),
             0);
    QVERIFY(f.document.mediaRefs().isEmpty());
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(changed.count(), 0);
    // A refused edit must not create an event in the library either.
    QVERIFY(f.library.eventIds().isEmpty());
}

void TestDocumentEdits::addScalettaFindsOrAppendsDay()
{
    Fixture f;
    // The new event comes with one day, "Giorno 1", that holds one rundown named "Scaletta".
    QVERIFY(!f.document.newEvent(QStringLiteral("Campo")).isEmpty());

    // A blank day leads to the existing day and a blank name to "Scaletta". The existing rundown
    // has index 0, so the new one gets 1.
    QCOMPARE(f.document.addScaletta(QStringLiteral("  "), QString()), 1);
    QCOMPARE(f.rundownNames(), (QStringList{QStringLiteral("Giorno 1/Scaletta"),
                                            QStringLiteral("Giorno 1/Scaletta")}));

    // Both texts are trimmed. No day is called "Domenica" yet, so one is appended with this
    // rundown as its first.
    QCOMPARE(f.document.addScaletta(QStringLiteral(" Domenica "), QStringLiteral(" Culto ")), 2);
    QCOMPARE(f.document.event().giorni.size(), 2);
    QCOMPARE(f.document.event().giorni.last().scalette.size(), 1);
    QCOMPARE(f.document.dayName(2), QStringLiteral("Domenica"));
    QCOMPARE(f.document.scaletta(2)->nome, QStringLiteral("Culto"));
    QVERIFY(f.document.scaletta(2)->elementi.isEmpty());

    // A rundown added to the first day comes before those of later days.
    QCOMPARE(f.document.addScaletta(QStringLiteral("Giorno 1"), QStringLiteral("Sera")), 2);
    // "Culto" went from 2 to 3 because a rundown came in before it: an index kept across such an
    // edit points at another rundown.
    QCOMPARE(f.document.scaletta(3)->nome, QStringLiteral("Culto"));
    // One step for each of the three additions; creating the event is not a step.
    QCOMPARE(f.document.undoStack().count(), 3);
}

void TestDocumentEdits::renameScalettaMovesAcrossDays()
{
    Fixture f;
    QVERIFY(f.openSample());

    // The last rundown of a day moves to the end of the target day; its emptied day goes.
    f.document.renameScaletta(3, QStringLiteral(" Giorno 1 "), QStringLiteral(" Festa "));
    QCOMPARE(f.rundownNames(), (QStringList{"Giorno 1/Mattina", "Giorno 1/Pomeriggio",
                                            "Giorno 1/Sera", "Giorno 1/Festa"}));
    QCOMPARE(f.document.event().giorni.size(), 1);
    // The id is the old one, so the rundown was moved and not made again.
    QCOMPARE(f.document.scaletta(3)->id, QStringLiteral("r3"));

    // A day that no day has is appended; the rundown keeps its name when none is given.
    f.document.renameScaletta(0, QStringLiteral("Lunedì"), QString());
    QCOMPARE(f.rundownNames(), (QStringList{"Giorno 1/Pomeriggio", "Giorno 1/Sera",
                                            "Giorno 1/Festa", "Lunedì/Mattina"}));
    QCOMPARE(f.document.undoStack().count(), 2);
}

void TestDocumentEdits::removeScalettaKeepsLastRundown()
{
    Fixture f;
    // The first day has no rundown and takes up no index, so 0 means "Unica" in the second day.
    EventData event{QStringLiteral("solo"), QStringLiteral("Solo"), {}, {}, {}};
    event.giorni
        = {EventDay{QStringLiteral("Vuoto"), {}},
           EventDay{QStringLiteral("Pieno"), {Scaletta{newId(), QStringLiteral("Unica"), {}}}}};
    QVERIFY(f.library.saveEvent(event, false));
    QVERIFY(f.document.openEvent(QStringLiteral("solo")));
    // Refused, because it is the event's one rundown; without that rule the event could be left
    // with none.
    f.document.removeScaletta(0);
    QCOMPARE(f.document.scalettaCount(), 1);
    QCOMPARE(f.document.undoStack().count(), 0);

    Fixture g;
    QVERIFY(g.openSample());
    // "Domenica" was the one rundown of its day, so the day goes with it.
    g.document.removeScaletta(3);
    QCOMPARE(g.document.event().giorni.size(), 1);
    g.document.removeScaletta(0);
    QCOMPARE(g.rundownNames(), (QStringList{"Giorno 1/Pomeriggio", "Giorno 1/Sera"}));
}

void TestDocumentEdits::duplicateScalettaAppendsCopyToItsDay()
{
    Fixture f;
    QVERIFY(f.openSample());
    // The copy goes to the end of its own day, behind "Sera" at 2, so its index is 3 and
    // "Domenica" moves on to 4.
    QCOMPARE(f.document.duplicateScaletta(0), 3);
    QCOMPARE(f.rundownNames(),
             (QStringList{"Giorno 1/Mattina", "Giorno 1/Pomeriggio", "Giorno 1/Sera",
                          "Giorno 1/Mattina (copia)", "Giorno 2/Domenica"}));

    // Both references are taken after the edit, since duplicating may move the list they point
    // into.
    const Scaletta &source = f.rundown(0);
    const Scaletta &copy = f.rundown(3);
    QVERIFY(copy.id != source.id);
    QCOMPARE(copy.elementi.size(), source.elementi.size());
    for (int i = 0; i < copy.elementi.size(); ++i) {
        QVERIFY(!source.elementi.at(i).uid.isEmpty());
        // The blocks of the copy need uids of their own, because edits find a block by its uid;
        // their slides are the same as in the source.
        QVERIFY(!f.uids(0).contains(copy.elementi.at(i).uid));
        QCOMPARE(copy.elementi.at(i).slide, source.elementi.at(i).slide);
        QCOMPARE(copy.elementi.at(i).tipo, source.elementi.at(i).tipo);
    }
    // There are five rundowns by now, so 5 is the first index past the end.
    QCOMPARE(f.document.duplicateScaletta(5), -1);
    QCOMPARE(f.document.duplicateScaletta(-1), -1);
    QCOMPARE(f.document.undoStack().count(), 1);
}

void TestDocumentEdits::insertElementClampsPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("negative inserts first") << -5 << "X" << QStringList{"X", "L1", "C1"};
    QTest::newRow("past the end appends") << 1000 << "X" << QStringList{"L1", "C1", "X"};
    QTest::newRow("in between") << 1 << "X" << QStringList{"L1", "X", "C1"};
    // The document chooses the uid, so "?" marks its place until the test knows it.
    QTest::newRow("without uid gets one") << 0 << "" << QStringList{"?", "L1", "C1"};
}

void TestDocumentEdits::insertElementClampsPosition()
{
    QFETCH(int, position);
    QFETCH(QString, uid);
    QFETCH(QStringList, order);

    Fixture f;
    QVERIFY(f.openSample());
    EventElement element = amenBlock(uid);
    const QString given = f.document.insertElement(0, position, element);
    if (uid.isEmpty()) {
        // A uid made by the document has ten characters; other tests use the same length to
        // recognise one.
        QCOMPARE(given.size(), 10);
        order.replace(order.indexOf(QStringLiteral("?")), given);
    } else {
        QCOMPARE(given, uid);
    }
    QCOMPARE(f.uids(0), order);
    // Index 4 is past the last rundown: unlike the position within a rundown, it is refused and
    // not clamped.
    QVERIFY(f.document.insertElement(4, 0, element).isEmpty());
}

void TestDocumentEdits::insertElementsKeepsTheirOrder_data()
{
    QTest::addColumn<int>("position");
    // Rows for both ends and the middle: inserting the blocks one by one at the same place would
    // turn them round, to Y and then X.
    QTest::addColumn<QStringList>("order");

    QTest::newRow("negative inserts first") << -5 << QStringList{"X", "Y", "L1", "C1"};
    QTest::newRow("past the end appends") << 1000 << QStringList{"L1", "C1", "X", "Y"};
    QTest::newRow("in between") << 1 << QStringList{"L1", "X", "Y", "C1"};
}

void TestDocumentEdits::insertElementsKeepsTheirOrder()
{
    QFETCH(int, position);
    QFETCH(QStringList, order);

    Fixture f;
    QVERIFY(f.openSample());
    QCOMPARE(f.document.insertElements(0, position,
                                       {amenBlock(QStringLiteral("X")), amenBlock(QStringLiteral("Y"))}),
             (QStringList{"X", "Y"}));
    QCOMPARE(f.uids(0), order);
    QCOMPARE(f.document.undoStack().count(), 1);
    // A missing rundown and an empty list both give no uids and leave the stack at one step.
    QVERIFY(f.document.insertElements(4, 0, {amenBlock(QStringLiteral("Z"))}).isEmpty());
    QVERIFY(f.document.insertElements(0, 0, {}).isEmpty());
    QCOMPARE(f.document.undoStack().count(), 1);
}

void TestDocumentEdits::moveElementClampsPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("order");

    // With two blocks both rows end in the same order: C1 goes from 1 to the front, L1 from 0 to
    // the end.
    QTest::newRow("negative moves to the front") << -1 << QStringList{"C1", "L1"};
    QTest::newRow("past the end moves to the end") << 99 << QStringList{"C1", "L1"};
}

void TestDocumentEdits::moveElementClampsPosition()
{
    QFETCH(int, position);
    QFETCH(QStringList, order);

    Fixture f;
    QVERIFY(f.openSample());
    // Moving the block that is not in place yet, so each row changes the order.
    const QString uid = position < 0 ? QStringLiteral("C1") : QStringLiteral("L1");
    f.document.moveElement(0, uid, position);
    QCOMPARE(f.uids(0), order);
    QCOMPARE(f.document.undoStack().count(), 1);
}

void TestDocumentEdits::transferElementCopiesUnderNewUid()
{
    Fixture f;
    QVERIFY(f.openSample());
    // Source and target are the same rundown, so even a move is refused; moving within a rundown
    // is for moveElement().
    QVERIFY(f.document.transferElement(0, QStringLiteral("L1"), 0, true).isEmpty());

    // A moved block gets a new uid too, not just a copied one, so the old uid is of no use after
    // the call.
    const QString moved = f.document.transferElement(0, QStringLiteral("L1"), 1, true);
    QCOMPARE(moved.size(), 10);
    QVERIFY(moved != QStringLiteral("L1"));
    QCOMPARE(f.uids(0), QStringList{QStringLiteral("C1")});
    // The block is appended behind those already there.
    QCOMPARE(f.uids(1), (QStringList{QStringLiteral("L2"), moved}));
    QCOMPARE(f.block(1, moved).slide.size(), 3);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Sposta in un'altra scaletta"));

    // The last argument decides between moving and copying: with false, L2 stays in rundown 1.
    const QString copied = f.document.transferElement(1, QStringLiteral("L2"), 3, false);
    QCOMPARE(f.uids(1), (QStringList{QStringLiteral("L2"), moved}));
    QCOMPARE(f.uids(3), QStringList{copied});
    QCOMPARE(f.block(3, copied).slide, f.block(1, QStringLiteral("L2")).slide);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Copia in un'altra scaletta"));
}

void TestDocumentEdits::freeSlideEditsOnlyTouchFreeBlocks()
{
    Fixture f;
    QVERIFY(f.openSample());
    const QString L1 = QStringLiteral("L1");

    FreeSlide kept = slide(QStringLiteral("k"));
    // The slide without an id gets one of ten characters, while "k" is free in this block and is
    // kept. Both go in front of s2.
    f.document.insertFreeSlides(0, L1, 1, {slide(QString()), kept});
    QStringList ids = f.slideIds(0, L1);
    QCOMPARE(ids.size(), 5);
    QCOMPARE(ids.at(0), QStringLiteral("s1"));
    QCOMPARE(ids.at(1).size(), 10);
    QCOMPARE(ids.mid(2), (QStringList{"k", "s2", "s3"}));

    // Here -1 appends, just as 99 does. That differs from insertElement(), where a negative
    // position inserts at the front.
    f.document.insertFreeSlides(0, L1, -1, {slide(QStringLiteral("fine"))});
    f.document.insertFreeSlides(0, L1, 99, {slide(QStringLiteral("oltre"))});
    QCOMPARE(f.slideIds(0, L1).mid(5), (QStringList{"fine", "oltre"}));

    // For a move a negative position does mean the front, and one past the end means the last
    // place.
    f.document.moveFreeSlide(0, L1, QStringLiteral("oltre"), -3);
    QCOMPARE(f.slideIds(0, L1).first(), QStringLiteral("oltre"));
    f.document.moveFreeSlide(0, L1, QStringLiteral("oltre"), 50);
    QCOMPARE(f.slideIds(0, L1).last(), QStringLiteral("oltre"));

    // The unknown id "manca" is passed over, and the three others are removed in one step.
    f.document.removeFreeSlides(
        0, L1, {QStringLiteral("k"), QStringLiteral("fine"), QStringLiteral("manca"), ids.at(1)});
    QCOMPARE(f.slideIds(0, L1), (QStringList{"s1", "s2", "s3", "oltre"}));

    const QVariantMap style{{QStringLiteral("colore"), QStringLiteral("#ff0000")}};
    // Sets text and style alone: the slide keeps its picture and its type, as the checks below
    // show.
    f.document.setFreeSlide(0, L1, QStringLiteral("s1"), QStringLiteral("Benvenuti"), style, {});
    const FreeSlide &edited = f.block(0, L1).slide.first();
    QCOMPARE(edited.testo, QStringLiteral("Benvenuti"));
    QCOMPARE(edited.stile, style);
    QCOMPARE(edited.media, QStringLiteral("media/a.png"));
    QCOMPARE(edited.tipo, QStringLiteral("immagine"));
    // Three insertions, two moves, one removal and one change of text make seven.
    QCOMPARE(f.document.undoStack().count(), 7);

    // A song block takes none of the free-slide edits.
    const QString C1 = QStringLiteral("C1");
    // A copy and not a reference, or the comparison after the edits would compare the block with
    // itself.
    EventElement songWithSlides = f.block(0, C1);
    f.document.removeFreeSlides(0, C1, {QStringLiteral("s1")});
    f.document.setFreeSlide(0, C1, QStringLiteral("s1"), QStringLiteral("x"), {}, {});
    QCOMPARE(f.block(0, C1), songWithSlides);
    QCOMPARE(f.document.undoStack().count(), 7);
}

void TestDocumentEdits::elementStyleSetsAndClearsEntry()
{
    Fixture f;
    QVERIFY(f.openSample());
    const QString C1 = QStringLiteral("C1");
    const QVariantMap bold{{QStringLiteral("peso"), 800}};
    // The second call replaces the whole entry: "max" is gone afterwards and "peso" alone remains,
    // under the same slide number.
    f.document.setElementStyle(0, C1, 1, {{QStringLiteral("max"), 60}});
    f.document.setElementStyle(0, C1, 1, bold);
    QCOMPARE(f.block(0, C1).stili.value(1), bold);
    QCOMPARE(f.block(0, C1).stili.size(), 1);
    // An empty style removes the entry and does not store an empty one.
    f.document.setElementStyle(0, C1, 1, {});
    QVERIFY(f.block(0, C1).stili.isEmpty());
    // Three steps, although the same slide was changed each time: these edits are not joined.
    QCOMPARE(f.document.undoStack().count(), 3);
}

void TestDocumentEdits::mediaRefsListsEachPathOnce()
{
    Fixture f;
    QVERIFY(f.openSample());
    // a.png is used in L1 and again in L2 but is listed once, at the place of its first use.
    QCOMPARE(f.document.mediaRefs(),
             (QStringList{QStringLiteral("media/a.png"), QStringLiteral("/esterno/b.mp4")}));

    // Paths are compared exactly.
    const QString uid = f.document.insertElement(
        3, 0, titledBlock(QString(), {slide(QStringLiteral("m"), QStringLiteral("media/A.png"))}));
    QVERIFY(!uid.isEmpty());
    QCOMPARE(f.document.mediaRefs().last(), QStringLiteral("media/A.png"));
    QCOMPARE(f.document.mediaRefs().size(), 3);
}

void TestDocumentEdits::replaceMediaRefsCountsDistinctPaths()
{
    Fixture f;
    QVERIFY(f.openSample());
    const QHash<QString, QString> paths{
        {QStringLiteral("media/a.png"), QStringLiteral("/x/a.png")},
        {QStringLiteral("media/nessuno.png"), QStringLiteral("/y")}};
    // Counts paths found, not slides changed: a.png is replaced in two slides and nessuno.png in
    // none, which gives 1.
    QCOMPARE(f.document.replaceMediaRefs(paths, QStringLiteral("Raccogli i file dell'evento")), 1);
    QCOMPARE(f.block(0, QStringLiteral("L1")).slide.at(0).media, QStringLiteral("/x/a.png"));
    QCOMPARE(f.block(1, QStringLiteral("L2")).slide.at(0).media, QStringLiteral("/x/a.png"));
    QCOMPARE(f.block(0, QStringLiteral("L1")).slide.at(1).media, QStringLiteral("/esterno/b.mp4"));
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Raccogli i file dell'evento"));

    // A single undo gives both slides their old path back.
    f.document.undo();
    QCOMPARE(f.document.mediaRefs(),
             (QStringList{QStringLiteral("media/a.png"), QStringLiteral("/esterno/b.mp4")}));
}

void TestDocumentEdits::refusedEventWriteStillRecordsEdit()
{
    Fixture f;
    QStringList refused;
    f.library.setOnWriteRefused([&](const QString &path) { refused << path; });
    // A file of a later format: the library opens it but refuses to write over it, as it could
    // lose what it does not know.
    QJsonObject newer = eventToJson(sampleEvent());
    newer.insert(QStringLiteral("formato"), QStringLiteral("quorvella.evento/2"));
    // Written past the library, since the document's own save would give it the current format.
    QVERIFY(writeAll(f.eventPath(), QJsonDocument(newer).toJson()));
    QVERIFY(f.document.openEvent(QStringLiteral("convegno")));
    const QByteArray stored = readAll(f.eventPath());
    QSignalSpy changed(&f.document, &ShowDocument::eventChanged);

    f.document.renameEvent(QStringLiteral("Ritiro"));
    // The refusal concerns the file alone: the new name stays in memory, with its undo step and
    // its signal.
    QCOMPARE(f.document.event().nome, QStringLiteral("Ritiro"));
    QCOMPARE(f.document.undoStack().count(), 1);
    QCOMPARE(changed.count(), 1);
    // The list holds the path once, so one edit reports one refusal.
    QCOMPARE(refused, QStringList{f.eventPath()});
    QCOMPARE(readAll(f.eventPath()), stored);
}

void TestDocumentEdits::createSongAlwaysMakesNewId()
{
    Fixture f;
    SongData song = threeGroupSong();
    const QString first = f.document.createSong(song);
    // The id is made from the title, "Amen".
    QCOMPARE(first, QStringLiteral("amen"));
    const QByteArray stored = readAll(f.songFile(first));

    // Sent in with an id that is in use. A new song must not overwrite the old one, so the id is
    // ignored and "amen-2" is made.
    song.id = first;
    song.titolo = QStringLiteral("Amen");
    song.autori = QStringLiteral("Altro autore");
    const QString second = f.document.createSong(song);
    QCOMPARE(second, QStringLiteral("amen-2"));
    QCOMPARE(readAll(f.songFile(first)), stored);
    QCOMPARE(f.library.song(second)->autori, QStringLiteral("Altro autore"));
    QCOMPARE(f.document.undoStack().count(), 2);

    QSignalSpy songs(&f.document, &ShowDocument::songChanged);
    // Deleting a song that does not exist is silent: no signal and no step.
    f.document.deleteSong(QStringLiteral("manca"));
    QCOMPARE(songs.count(), 0);
    QCOMPARE(f.document.undoStack().count(), 2);
}

void TestDocumentEdits::replaceSongRecordsOneStep()
{
    Fixture f;
    const QString id = f.document.createSong(threeGroupSong());
    const QJsonObject before = readJsonObject(f.songFile(id));
    QSignalSpy songs(&f.document, &ShowDocument::songChanged);

    // Replacing is not creating: for an unknown id there is no signal and no new file.
    SongData unknown = threeGroupSong();
    unknown.id = QStringLiteral("manca");
    f.document.replaceSong(unknown, QStringLiteral("Modifica canzone"));
    QCOMPARE(songs.count(), 0);
    QVERIFY(!QFileInfo::exists(f.songFile(QStringLiteral("manca"))));

    // Changed in a copy; the library's own song has to stay as it was until replaceSong() has
    // recorded it.
    SongData changed = *f.library.song(id);
    changed.copyright = QStringLiteral("Pubblico dominio");
    f.document.replaceSong(changed, QStringLiteral("Modifica canzone"));
    QCOMPARE(songs.count(), 1);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Modifica canzone"));
    QCOMPARE(readJsonObject(f.songFile(id)).value(QStringLiteral("copyright")).toString(),
             QStringLiteral("Pubblico dominio"));

    f.document.undo();
    // The undo writes the old song back to its file, not just into the library.
    QCOMPARE(readJsonObject(f.songFile(id)), before);
    QVERIFY(f.library.song(id)->copyright.isEmpty());
}

void TestDocumentEdits::setSongSlideMergesAndDefers()
{
    Fixture f;
    const QString id = f.document.createSong(threeGroupSong());
    const QByteArray stored = readAll(f.songFile(id));
    QSignalSpy songs(&f.document, &ShowDocument::songChanged);

    // No slide has this id, so nothing is announced.
    f.document.setSongSlide(id, QStringLiteral("manca"), QStringLiteral("x"), {}, {});
    QCOMPARE(songs.count(), 0);

    // Two edits in a row with the same key become one undo step, as when a text is typed letter by
    // letter.
    const QString key = QStringLiteral("modifica:g2s1");
    // While this is on, edits change the song in memory and leave the file alone. Switching it off
    // does not write what is pending.
    f.document.setDeferSave(true);
    f.document.setSongSlide(id, QStringLiteral("g2s1"), QStringLiteral("Lo"), {}, key);
    f.document.setSongSlide(id, QStringLiteral("g2s1"), QStringLiteral("Lode"),
                            {{QStringLiteral("max"), 80}}, key);
    f.document.setDeferSave(false);

    // Both edits are announced, although they share a step.
    QCOMPARE(songs.count(), 2);
    // One step for creating the song and one for the two joined edits.
    QCOMPARE(f.document.undoStack().count(), 2);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Modifica slide"));
    QCOMPARE(readAll(f.songFile(id)), stored);
    QCOMPARE(f.library.song(id)->gruppi.at(1).slide.at(0).testo, QStringLiteral("Lode"));
    // One song was waiting, however many edits it had. Its file is written now.
    QCOMPARE(f.library.flushDeferred(), 1);
    QCOMPARE(songFromJson(readJsonObject(f.songFile(id))).gruppi.at(1).slide.at(0).stile,
             (QVariantMap{{QStringLiteral("max"), 80}}));

    // Goes back behind both edits at once: the text is the original one, not "Lo".
    f.document.undo();
    QCOMPARE(f.library.song(id)->gruppi.at(1).slide.at(0).testo,
             QStringLiteral("Strofa 2, slide 1"));
    QVERIFY(f.library.song(id)->gruppi.at(1).slide.at(0).stile.isEmpty());
    // The undo does not wait for a flush: deferring is off again, so the file is written right
    // away.
    QCOMPARE(readAll(f.songFile(id)), stored);
}

void TestDocumentEdits::insertSongSlidesPlacesAfterSlide()
{
    Fixture f;
    const QString id = f.document.createSong(threeGroupSong());
    // The first slide carries an id the song already uses and the second has none; both must be
    // given new ones.
    const QList<SongSlide> pasted{SongSlide{QStringLiteral("g1s1"), QStringLiteral("Uno"), {}},
                                  SongSlide{QString(), QStringLiteral("Due"), {}}};

    // g1s2 is the last slide of the first group, so the two come third and fourth there and the
    // other groups stay as they are.
    f.document.insertSongSlides(id, QStringLiteral("g1s2"), pasted);
    QStringList group1 = f.songSlideIds(id, 0);
    QCOMPARE(group1.size(), 4);
    QCOMPARE(group1.mid(0, 2), (QStringList{"g1s1", "g1s2"}));
    QVERIFY(!group1.at(2).isEmpty() && group1.at(2) != QStringLiteral("g1s1"));
    QCOMPARE(f.library.song(id)->gruppi.at(0).slide.at(3).testo, QStringLiteral("Due"));
    QCOMPARE(f.songSlideIds(id, 2), (QStringList{"g3s1", "g3s2"}));
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Incolla slide"));

    // For an unknown slide the paste goes to the end of the last group, which grows from two
    // slides to three.
    f.document.insertSongSlides(id, QStringLiteral("manca"), {pasted.at(1)});
    QCOMPARE(f.songSlideIds(id, 2).size(), 3);
    QCOMPARE(f.library.song(id)->gruppi.at(2).slide.last().testo, QStringLiteral("Due"));

    f.document.insertSongSlides(id, QStringLiteral("g1s1"), {});
    // Creating the song and two pastes make three; the empty paste left no step.
    QCOMPARE(f.document.undoStack().count(), 3);
    // Two undos take back both pastes and leave the song as it was created.
    f.document.undo();
    f.document.undo();
    QCOMPARE(f.songSlideIds(id, 0), (QStringList{"g1s1", "g1s2"}));
}

void TestDocumentEdits::insertSongSlidesIntoSongWithoutGroups()
{
    Fixture f;
    SongData empty;
    empty.titolo = QStringLiteral("Vuota");
    const QString id = f.document.createSong(empty);
    QSignalSpy songs(&f.document, &ShowDocument::songChanged);

    f.document.insertSongSlides(id, QString(), {SongSlide{QString(), QStringLiteral("x"), {}}});
    // The song is announced even though there was no group to take the slide. No step is recorded
    // and no group is made: the one step left is the song's creation.
    QCOMPARE(songs.count(), 1);
    QCOMPARE(f.document.undoStack().count(), 1);
    QVERIFY(f.library.song(id)->gruppi.isEmpty());
}

void TestDocumentEdits::refusedSongWriteRecordsNothing()
{
    Fixture f;
    QJsonObject newer = songToJson(threeGroupSong());
    newer.insert(QStringLiteral("formato"), QStringLiteral("quorvella.canzone/2"));
    QVERIFY(writeAll(f.songFile(QStringLiteral("futura")), QJsonDocument(newer).toJson()));
    // The fixture opened the library before this file existed, so it has to be opened again to
    // take the song in.
    QVERIFY(f.library.open(f.dir.path()));
    QVERIFY(f.library.song(QStringLiteral("futura")));
    const QByteArray stored = readAll(f.songFile(QStringLiteral("futura")));
    QSignalSpy songs(&f.document, &ShowDocument::songChanged);

    SongData changed = *f.library.song(QStringLiteral("futura"));
    changed.ccli = QStringLiteral("123");
    // The refused write ends the edit: unlike an event edit, a song edit that cannot be written
    // leaves no step and sends no signal.
    f.document.replaceSong(changed, QStringLiteral("Modifica canzone"));
    QCOMPARE(songs.count(), 0);

    f.document.setSongSlide(QStringLiteral("futura"), QStringLiteral("g1s1"), QStringLiteral("x"),
                            {}, {});
    // The refused slide edit is announced all the same, once. It leaves no step either, and the
    // file stays as it was.
    QCOMPARE(songs.count(), 1);
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(readAll(f.songFile(QStringLiteral("futura"))), stored);
}

void TestDocumentEdits::macroIsOneStep_data()
{
    QTest::addColumn<Edit>("edits");
    QTest::addColumn<bool>("recorded");

    // C1 shows the song "amen", so this group removes a block and the song it points at, across
    // the event's file and the song's.
    QTest::newRow("event and song steps") << Edit([](ShowDocument &d) {
        d.removeElement(0, QStringLiteral("C1"));
        d.deleteSong(QStringLiteral("amen"));
    }) << true;
    QTest::newRow("event steps") << Edit([](ShowDocument &d) {
        d.removeElement(0, QStringLiteral("C1"));
        d.removeElement(1, QStringLiteral("L2"));
    }) << true;
    // No step, and what could be redone still can.
    QTest::newRow("nothing changed") << Edit([](ShowDocument &d) {
        d.removeElement(0, QStringLiteral("manca"));
        d.deleteSong(QStringLiteral("manca"));
    }) << false;
}

void TestDocumentEdits::macroIsOneStep()
{
    QFETCH(Edit, edits);
    QFETCH(bool, recorded);

    Fixture f;
    QVERIFY(f.openSample());
    QCOMPARE(f.document.createSong(threeGroupSong()), QStringLiteral("amen"));
    // Leaves an undone step that could be redone. A group that adds a step drops it, and a group
    // without changes must not touch it.
    f.document.renameEvent(QStringLiteral("Prima"));
    f.document.undo();
    const QJsonObject event = readJsonObject(f.eventPath());
    const QByteArray song = readAll(f.songFile(QStringLiteral("amen")));

    f.document.beginMacro(QStringLiteral("Gruppo"));
    edits(f.document);
    f.document.endMacro();
    if (!recorded) {
        // The one step in force is the creation of the song, so no empty "Gruppo" was added.
        QCOMPARE(f.document.undoStack().index(), 1);
        QVERIFY(f.document.undoStack().canRedo());
        QCOMPARE(readJsonObject(f.eventPath()), event);
        return;
    }
    QCOMPARE(f.document.undoStack().index(), 2);
    // The creation of the song and the group; the undone renaming has been replaced.
    QCOMPARE(f.document.undoStack().count(), 2);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Gruppo"));
    const QJsonObject afterEvent = readJsonObject(f.eventPath());
    // False in the row that deletes the song and true in the other, so one set of checks serves
    // both.
    const bool songKept = QFileInfo::exists(f.songFile(QStringLiteral("amen")));

    f.document.undo();
    QCOMPARE(readJsonObject(f.eventPath()), event);
    QCOMPARE(eventToJson(f.document.event()), event);
    // Compared byte by byte: a deleted song comes back exactly as it was on disk.
    QCOMPARE(readAll(f.songFile(QStringLiteral("amen"))), song);
    QVERIFY(f.library.song(QStringLiteral("amen")));
    f.document.redo();
    QCOMPARE(readJsonObject(f.eventPath()), afterEvent);
    QCOMPARE(eventToJson(f.document.event()), afterEvent);
    QCOMPARE(QFileInfo::exists(f.songFile(QStringLiteral("amen"))), songKept);
    QCOMPARE(bool(f.library.song(QStringLiteral("amen"))), songKept);
}

void TestDocumentEdits::groupIsAnnouncedOnce_data()
{
    QTest::addColumn<Edit>("edits");
    // What the group, its undo and its redo each announce: "event", "song <id>", "songs <ids>".
    QTest::addColumn<QString>("announced");

    QTest::newRow("event steps") << Edit([](ShowDocument &d) {
        d.removeElement(0, QStringLiteral("C1"));
        d.renameElement(0, QStringLiteral("L1"), QStringLiteral("Avvisi"));
    }) << "event";
    QTest::newRow("event and songs") << Edit([](ShowDocument &d) {
        // Songs are touched as well, but once the event has changed the group is announced as
        // "event" and nothing more.
        const QString id = d.createSong(threeGroupSong());
        d.insertElement(0, 0, songBlock(QStringLiteral("X"), id));
        d.deleteSong(QStringLiteral("amen"));
    }) << "event";
    QTest::newRow("one song") << Edit([](ShowDocument &d) {
        d.deleteSong(QStringLiteral("amen"));
    }) << "song amen";
    QTest::newRow("several songs, one twice") << Edit([](ShowDocument &d) {
        SongData other = threeGroupSong();
        other.titolo = QStringLiteral("Osanna");
        d.createSong(other);
        // "osanna" is created and then changed within the group and must still be named once.
        d.setSongSlide(QStringLiteral("osanna"), QStringLiteral("g1s1"), QStringLiteral("x"), {}, {});
        d.deleteSong(QStringLiteral("amen"));
    }) << "songs amen,osanna";
    // A group inside another is part of it: still one step, told once.
    QTest::newRow("nested group") << Edit([](ShowDocument &d) {
        d.beginMacro(QStringLiteral("Interno"));
        d.removeElement(0, QStringLiteral("C1"));
        // Closing the inner group must not announce anything or end the step; the outer group is
        // still open.
        d.endMacro();
        d.removeElement(0, QStringLiteral("L1"));
    }) << "event";
}

void TestDocumentEdits::groupIsAnnouncedOnce()
{
    QFETCH(Edit, edits);
    QFETCH(QString, announced);

    Fixture f;
    QVERIFY(f.openSample());
    // Done before the connections are made, so this step is not heard; it does count on the stack.
    QCOMPARE(f.document.createSong(threeGroupSong()), QStringLiteral("amen"));
    QStringList heard;
    connect(&f.document, &ShowDocument::eventChanged, this, [&] { heard << "event"; });
    connect(&f.document, &ShowDocument::songChanged, this,
            [&](const QString &id) { heard << "song " + id; });
    // In any order: an undo gives the songs back in reverse.
    connect(&f.document, &ShowDocument::songsChanged, this, [&](QStringList ids) {
        ids.sort();
        heard << "songs " + ids.join(QLatin1Char(','));
    });

    f.document.beginMacro(QStringLiteral("Gruppo"));
    edits(f.document);
    // Nothing may be announced while the group is open: a listener would see the event half
    // changed.
    QCOMPARE(heard, QStringList());
    f.document.endMacro();
    QCOMPARE(f.document.undoStack().count(), 2);
    QCOMPARE(heard, QStringList{announced});
    f.document.undo();
    // The undo says the same as the group itself did, so a listener needs no special case for it.
    QCOMPARE(heard, (QStringList{announced, announced}));
    f.document.redo();
    QCOMPARE(heard, (QStringList{announced, announced, announced}));
}

// Past the first songs, a step's song writes go to the library's worker: every one of them still
// reaches the disk, when the step is made, undone and made again.
void TestDocumentEdits::songsOfALargeStepAreAllWritten()
{
    Fixture f;
    // Four more than the number written at once, so both ways of writing a song are used in one
    // step.
    const int count = ShowDocument::SongsWrittenAtOnce + 4;
    const auto files = [&] {
        // If the writes take too long, the list holds a sentence in place of file names, so the
        // comparison fails with a readable reason.
        if (!QTest::qWaitFor([&] { return !f.library.files().hasHandoffs(); }))
            return QStringList{QStringLiteral("writes still under way")};
        return QDir(f.dir.filePath(QStringLiteral("canzoni"))).entryList(QDir::Files, QDir::Name);
    };

    f.document.beginMacro(QStringLiteral("Molte"));
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        SongData song = threeGroupSong();
        // Two digits keep the order by name equal to the order of creation as long as there are no
        // more than a hundred songs; the list of files is compared in that order.
        song.titolo = QStringLiteral("Canto %1").arg(i, 2, 10, QLatin1Char('0'));
        ids << f.document.createSong(song);
    }
    f.document.endMacro();
    QCOMPARE(f.document.undoStack().count(), 1);
    QStringList written;
    for (const QString &id : std::as_const(ids))
        written << id + QStringLiteral(".json");
    QCOMPARE(files(), written);
    QHash<QString, QByteArray> stored;
    for (const QString &id : std::as_const(ids)) {
        stored.insert(id, readAll(f.songFile(id)));
        QCOMPARE(songFromJson(readJsonObject(f.songFile(id))), *f.library.song(id));
    }

    f.document.undo();
    // The files of the songs written by the worker have to go as well; the call waits until no
    // write is under way.
    QCOMPARE(files(), QStringList());
    QCOMPARE(f.library.songs().size(), 0);
    f.document.redo();
    QCOMPARE(files(), written);
    // The redo must restore the same bytes as the first writing, not just songs that read alike.
    for (const QString &id : std::as_const(ids))
        QCOMPARE(readAll(f.songFile(id)), stored.value(id));
}

// Songs stored by work cut into slices get no step and no announcement until the step is
// recorded; a song taken away before then gets none.
void TestDocumentEdits::storedSongsGetTheirStepLater()
{
    Fixture f;
    QVERIFY(f.openSample());
    QStringList heard;
    connect(&f.document, &ShowDocument::songsChanged, this,
            [&](const QStringList &ids) { heard << ids.join(QLatin1Char(',')); });
    connect(&f.document, &ShowDocument::songChanged, this, [&](const QString &id) { heard << id; });

    QStringList ids;
    for (const char *title : {"Uno", "Due", "Tre"}) {
        SongData song = threeGroupSong();
        song.titolo = QLatin1String(title);
        // The second argument is true for the second song alone, as one id has been collected by
        // then, so both values are used.
        ids << f.document.storeSong(song, ids.size() == 1);
    }
    QCOMPARE(ids, (QStringList{"uno", "due", "tre"}));
    QCOMPARE(f.library.songs().size(), 3);
    // The songs are already in the library, yet there is nothing to undo and nothing has been
    // announced.
    QCOMPARE(f.document.undoStack().count(), 0);
    QCOMPARE(heard, QStringList());
    // Taken away meanwhile, by an edit of its own.
    f.document.deleteSong(QStringLiteral("due"));
    QCOMPARE(f.document.undoStack().count(), 1);
    heard.clear();

    // The group gives the step its text; recordSongs() itself is passed just the ids.
    f.document.beginMacro(QStringLiteral("Importa"));
    // The list still holds "due", which has been deleted since: it must be left out, or the undo
    // would deal with a song that is not there.
    f.document.recordSongs(ids);
    f.document.endMacro();
    QCOMPARE(heard, QStringList{QStringLiteral("uno,tre")});
    // The deletion of "due" and the import; the songs stored earlier added none of their own.
    QCOMPARE(f.document.undoStack().count(), 2);
    QCOMPARE(f.document.undoStack().undoText(), QStringLiteral("Importa"));
    f.document.undo();
    // The undo takes away songs that were stored before their step was recorded, so the step must
    // know them in full.
    QVERIFY(!f.library.song(QStringLiteral("uno")) && !f.library.song(QStringLiteral("tre")));
    QVERIFY(!QFileInfo::exists(f.songFile(QStringLiteral("uno"))));
    f.document.redo();
    // The redo may hand its writes to the library's worker, and songFile() does not wait, so the
    // test does.
    QVERIFY(QTest::qWaitFor([&] { return !f.library.files().hasHandoffs(); }));
    QCOMPARE(songFromJson(readJsonObject(f.songFile(QStringLiteral("tre")))),
             *f.library.song(QStringLiteral("tre")));
}

// Nothing here draws, so an application without a GUI is enough; its event loop still serves the
// waiting.
QTEST_GUILESS_MAIN(TestDocumentEdits)
#include "tst_documentedits.moc"
