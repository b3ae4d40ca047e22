/*
 * Checks the edits that work on a whole event or a whole rundown: renaming, logo, adding,
 * duplicating and removing rundowns, undo and redo, and opening events. An EditRig supplies a
 * controller and a document with three rundowns over a library on disk. Tests act either on an
 * EventsAndRundowns over that same context or through ShowController, then compare the event in
 * memory, its file, the selection and the signals. The last test is about order: an event opened
 * again must not lose text that has not reached its file yet.
 */
#include "model/documents.h"
#include "show/eventsandrundowns.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/filesizelimit.h"
#include "common/modelrows.h"

#include <QImage>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <optional>

using namespace TestSupport;

namespace {

using Step = std::function<void(EventsAndRundowns &, const QString &pictureUrl)>;

// A picture outside the library, as the operator picks it.
QString writePicture(const ScratchDir &dir)
{
    // The file lies in a subfolder and has a blank in its name, which must survive the way through
    // a URL into the library.
    const QString path = dir.filePath(QStringLiteral("scelti/logo chiesa.png"));
    // QImage::save() does not create folders, so the folder has to be there first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(32, 18, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // A failed save gives an empty string. setEventLogo() takes that as a request for no logo, so
    // the row with a picture would then fail on the stored name.
    return picture.save(path) ? QUrl::fromLocalFile(path).toString() : QString();
}

// Every message and every change of the event, in the order the controller emits them.
struct SignalLog : QObject
{
    // Both signals write into one list, because their relative order is what gets checked. Two
    // separate spies would give counts but not which came first.
    QStringList lines;

    // Passing this as the context ends both connections when the log is destroyed, so the lambdas
    // cannot write into a list that is gone.
    explicit SignalLog(ShowController &show)
    {
        connect(&show, &ShowController::message, this,
                [this](const QString &text) { lines << QStringLiteral("message: ") + text; });
        connect(&show, &ShowController::eventChanged, this,
                [this] { lines << QStringLiteral("eventChanged"); });
    }
};

} // namespace

class TestEventsAndRundowns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void editIsOneWrittenUndoableStep_data();
    void editIsOneWrittenUndoableStep();
    void currentAfterwards_data();
    void currentAfterwards();
    void removingTheOnlyRundownIsRefused();
    void eventLogo_data();
    void eventLogo();
    void undoAndRedoWithNothingSayNothing();
    void eventListFollowsNewAndRenamedEvents();
    void openingAgainKeepsEditsNotYetOnDisk_data();
    void openingAgainKeepsEditsNotYetOnDisk();
};

void TestEventsAndRundowns::initTestCase()
{
    // Names the storage that a plain QSettings() uses, before a rig is built.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestEventsAndRundowns::editIsOneWrittenUndoableStep_data()
{
    // The rows carry the step itself as a std::function. The lambdas are wrapped in Step(...)
    // because the type of the value must match the column's type, and a bare lambda has a type of
    // its own.
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("renameEvent") << Step([](EventsAndRundowns &a, const QString &) {
        a.renameEvent(QStringLiteral("  Ritiro "));
    }) << "Rinomina evento";
    QTest::newRow("setEventLogo") << Step([](EventsAndRundowns &a, const QString &picture) {
        a.setEventLogo(picture);
    }) << "Logo dell'evento";
    QTest::newRow("addScaletta") << Step([](EventsAndRundowns &a, const QString &) {
        a.addScaletta(QStringLiteral("Giorno 2"), QStringLiteral("Sera"));
    }) << "Nuova scaletta";
    QTest::newRow("renameScaletta") << Step([](EventsAndRundowns &a, const QString &) {
        a.renameScaletta(1, QString(), QStringLiteral("Prove"));
    }) << "Rinomina scaletta";
    QTest::newRow("removeScaletta")
        << Step([](EventsAndRundowns &a, const QString &) { a.removeScaletta(1); })
        << "Elimina scaletta";
    QTest::newRow("duplicateScaletta")
        << Step([](EventsAndRundowns &a, const QString &) { a.duplicateScaletta(0); })
        << "Duplica scaletta";
}

void TestEventsAndRundowns::editIsOneWrittenUndoableStep()
{
    QFETCH(Step, step);
    QFETCH(QString, undoText);

    EditRig f;
    ScratchDir outside;
    const QString picture = writePicture(outside);
    ShowController &show = f.controller();
    // This object and the controller share one context. A step made here therefore shows up in the
    // controller's undo text and in the document.
    EventsAndRundowns area(f.context());
    const QJsonObject before = eventToJson(f.document().event());

    step(area, picture);
    const QJsonObject after = eventToJson(f.document().event());
    // Without this check a step that did nothing would pass the comparisons after undo and redo,
    // since before and after would be equal.
    QVERIFY(after != before);
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(show.undoText(), undoText);
    // The file must hold the new state as soon as the step returns.
    QCOMPARE(readJsonObject(f.eventFile()), after);

    // Undo and redo are announced before the event changes back.
    SignalLog log(show);
    area.undo();
    QCOMPARE(log.lines, (QStringList{QStringLiteral("message: Annullato: ") + undoText,
                                     QStringLiteral("eventChanged")}));
    QCOMPARE(eventToJson(f.document().event()), before);
    // Undo writes the file as well, so disk and memory agree after each direction.
    QCOMPARE(readJsonObject(f.eventFile()), before);

    log.lines.clear();
    area.redo();
    QCOMPARE(log.lines, (QStringList{QStringLiteral("message: Ripetuto: ") + undoText,
                                     QStringLiteral("eventChanged")}));
    QCOMPARE(eventToJson(f.document().event()), after);
    QCOMPARE(readJsonObject(f.eventFile()), after);
}

void TestEventsAndRundowns::currentAfterwards_data()
{
    using Op = std::function<void(ShowController &)>;
    // A row gives the operation, the rundown and block selected before it, and the rundown, block
    // and number of currentScalettaChanged signals expected after it.
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QString>("startUid");
    QTest::addColumn<int>("index");
    // "first" stands for the first block of the rundown now current.
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("indexSignals");

    QTest::newRow("addScaletta selects the new empty rundown")
        << Op([](ShowController &s) { s.addScaletta(QStringLiteral("Giorno 2"), "Sera"); }) << 0
        << "L1" << 3 << "" << 1;
    // The new rundown goes to the end of its day. Giorno 1 holds rundowns 0 and 1, so it gets
    // index 2 and pushes the current one to 3. The index stays 2 and no signal is sent, yet the
    // current block is now empty: listeners cannot rely on that signal alone.
    QTest::newRow("addScaletta at the current index keeps the index")
        << Op([](ShowController &s) { s.addScaletta(QStringLiteral("Giorno 1"), "Sera"); }) << 2
        << "D2" << 2 << "" << 0;
    // The copy of rundown 0 lands at index 2, after the other rundown of its day. It starts from
    // its first block although C1, not the first one, was current in the source.
    QTest::newRow("duplicateScaletta selects the copy from its first block")
        << Op([](ShowController &s) { s.duplicateScaletta(0); }) << 0 << "C1" << 2 << "first" << 1;
    // Index 2 is gone after the removal, so the selection falls back to 1, the new last rundown,
    // and to its first block.
    QTest::newRow("removing the current last rundown selects the new last")
        << Op([](ShowController &s) { s.removeScaletta(2); }) << 2 << "D2" << 1 << "C2" << 1;
    // Index 1 stays, but the rundown that was at 2 has moved into it. The current block changes
    // from C2 to D1 without an index signal.
    QTest::newRow("removing the first while the second is current keeps index 1")
        << Op([](ShowController &s) { s.removeScaletta(0); }) << 1 << "C2" << 1 << "D1" << 0;
    // Index 2 drops to 1, which is still the same rundown. The selection nevertheless goes back to
    // its first block: D2 becomes D1.
    QTest::newRow("removing an earlier rundown while the last is current")
        << Op([](ShowController &s) { s.removeScaletta(0); }) << 2 << "D2" << 1 << "D1" << 1;
    QTest::newRow("removing a later rundown changes nothing")
        << Op([](ShowController &s) { s.removeScaletta(2); }) << 0 << "C1" << 0 << "C1" << 0;
    QTest::newRow("removing out of range changes nothing")
        << Op([](ShowController &s) { s.removeScaletta(3); }) << 2 << "D2" << 2 << "D2" << 0;
    // The rundown moves to the other day and so behind the one that followed it. Index 0 now shows
    // the former rundown 1, which starts with C2.
    QTest::newRow("renameScaletta to another day keeps the index")
        << Op([](ShowController &s) { s.renameScaletta(0, QStringLiteral("Giorno 2"), {}); }) << 0
        << "L1" << 0 << "C2" << 0;
}

void TestEventsAndRundowns::currentAfterwards()
{
    using Op = std::function<void(ShowController &)>;
    QFETCH(Op, op);
    QFETCH(int, startIndex);
    QFETCH(QString, startUid);
    QFETCH(int, index);
    QFETCH(QString, uid);
    QFETCH(int, indexSignals);

    EditRig f;
    ShowController &show = f.controller();
    show.selectScaletta(startIndex);
    // The rundown has to be selected first, since the block is one of its blocks. The check that
    // follows stops the row if the start was not reached.
    show.selectItem(startUid);
    QCOMPARE(show.currentUid(), startUid);
    // Attached after the start selection, so its signals are not part of the count.
    QSignalSpy changed(&show, &ShowController::currentScalettaChanged);

    op(show);
    QCOMPARE(show.currentScaletta(), index);
    if (uid == QStringLiteral("first")) {
        // Copied blocks get new uids that no row can name in advance, so the expected one is read
        // after the operation. It must differ from the source block, or the copy would share its
        // uid.
        uid = f.uids(index).value(0);
        QVERIFY(!uid.isEmpty() && uid != startUid);
    }
    QCOMPARE(show.currentUid(), uid);
    QCOMPARE(changed.count(), indexSignals);
    QCOMPARE(keysOf(show.items()), f.uids(index));
}

void TestEventsAndRundowns::removingTheOnlyRundownIsRefused()
{
    EditRig f;
    ShowController &show = f.controller();
    // A new event starts with a single rundown, which is the case needed here.
    show.newEvent(QStringLiteral("Solo"));
    QCOMPARE(f.document().scalettaCount(), 1);
    // The path is asked for by the current event id, because the new event has a file of its own.
    const QByteArray stored = readAll(show.library().eventFile(show.eventId()));
    QSignalSpy messages(&show, &ShowController::message);

    show.removeScaletta(0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Un evento ha sempre almeno una scaletta"));
    QCOMPARE(f.document().scalettaCount(), 1);
    // Neither creating the event nor the refused removal may leave an undo step.
    QVERIFY(!show.canUndo());
    QCOMPARE(readAll(show.library().eventFile(show.eventId())), stored);
}

void TestEventsAndRundowns::eventLogo_data()
{
    // The words "picture" and "missing" are replaced by real URLs in the test, since the folder
    // does not exist yet when the rows are made. An empty value is passed on as it is and removes
    // the logo.
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("hadLogo");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("message");

    QTest::newRow("picture") << "picture" << false << "media/logo chiesa.png"
                             << "Logo dell'evento impostato: si vede con il tasto Logo (F12)";
    QTest::newRow("empty brings the built-in logo back") << "" << true << ""
                                                         << "";
    QTest::newRow("file that cannot be copied") << "missing" << false << ""
                                                << "Logo non copiato";
}

void TestEventsAndRundowns::eventLogo()
{
    QFETCH(QString, given);
    QFETCH(bool, hadLogo);
    QFETCH(QString, logo);
    QFETCH(QString, message);

    EditRig f;
    ScratchDir outside;
    if (given == QStringLiteral("picture"))
        given = writePicture(outside);
    else if (given == QStringLiteral("missing"))
        given = QUrl::fromLocalFile(outside.filePath(QStringLiteral("manca.png"))).toString();
    ShowController &show = f.controller();
    if (hadLogo) {
        // Set directly on the document, which brings an undo step of its own. That is why steps is
        // counted only afterwards.
        f.document().setEventLogo(QStringLiteral("media/vecchio.png"));
        QVERIFY(!show.logoUrl().isEmpty());
    }
    const int steps = f.document().undoStack().count();
    QSignalSpy messages(&show, &ShowController::message);

    show.setEventLogo(given);
    QCOMPARE(f.document().event().logo, logo);
    // The row that cannot copy the file is the one that must leave no step. Removing the logo is
    // recorded too, although it gives no message.
    const bool recorded = message != QStringLiteral("Logo non copiato");
    QCOMPARE(f.document().undoStack().count(), steps + (recorded ? 1 : 0));
    if (recorded)
        QCOMPARE(show.undoText(), QStringLiteral("Logo dell'evento"));
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.first().first().toString(), message);

    // The event stores the logo relative to the library's template folder. "media/logo chiesa.png"
    // is therefore looked for in "template/media" below the library, not where the operator picked
    // it.
    const QString url
        = logo.isEmpty()
              ? QString()
              : QUrl::fromLocalFile(show.libraryDir() + QStringLiteral("/template/") + logo)
                    .toString();
    QCOMPARE(show.logoUrl(), url);
    // Without a logo of its own the outputs show the built-in one.
    if (url.isEmpty())
        QVERIFY(f.rig.live->logoUrl().startsWith(QStringLiteral("qrc:")));
    else
        QCOMPARE(f.rig.live->logoUrl(), url);
    if (!logo.isEmpty())
        QVERIFY(QFileInfo::exists(show.libraryDir() + QStringLiteral("/template/") + logo));
}

void TestEventsAndRundowns::undoAndRedoWithNothingSayNothing()
{
    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);
    QSignalSpy events(&show, &ShowController::eventChanged);
    // With an empty stack neither call may announce anything or report a change.
    show.undo();
    show.redo();
    QCOMPARE(messages.count(), 0);
    QCOMPARE(events.count(), 0);
}

void TestEventsAndRundowns::eventListFollowsNewAndRenamedEvents()
{
    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy listed(&show, &ShowController::eventsChanged);
    QSignalSpy messages(&show, &ShowController::message);

    // A name of blanks does not stop the event from being created; it falls back to "Nuovo
    // evento". Renaming to blanks, further down, keeps the old name instead.
    show.newEvent(QStringLiteral("   "));
    QCOMPARE(listed.count(), 1);
    QCOMPARE(show.eventName(), QStringLiteral("Nuovo evento"));
    QCOMPARE(show.events().size(), 2);
    QCOMPARE(show.currentScaletta(), 0);
    QVERIFY(!show.canUndo());

    // A blank name is refused, and the list is told all the same.
    show.renameEvent(QStringLiteral("  "));
    QCOMPARE(listed.count(), 2);
    QCOMPARE(show.eventName(), QStringLiteral("Nuovo evento"));
    QVERIFY(!show.canUndo());
    show.renameEvent(QStringLiteral(" Festa "));
    QCOMPARE(listed.count(), 3);
    // The entry must have exactly these two keys, because the maps are compared whole. The name is
    // stored trimmed.
    QVERIFY(show.events().contains(
        QVariantMap{{QStringLiteral("id"), show.eventId()}, {QStringLiteral("nome"), "Festa"}}));

    // An event that cannot be opened changes nothing and says nothing.
    const QString open = show.eventId();
    show.openEvent(QStringLiteral("manca"));
    QCOMPARE(show.eventId(), open);
    show.openEvent(QStringLiteral("convegno"));
    QCOMPARE(show.eventName(), QStringLiteral("Convegno"));
    QCOMPARE(messages.count(), 0);
}

void TestEventsAndRundowns::openingAgainKeepsEditsNotYetOnDisk_data()
{
    // deferred gives the edit a merge key, which holds its write back; diskFull makes the write
    // fail. With both, the failure comes only when opening the event flushes the held-back write.
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<bool>("diskFull");

    QTest::newRow("typing still deferred") << true << false;
    QTest::newRow("write failed, waiting for its retry") << false << true;
    QTest::newRow("deferred write that fails when flushed") << true << true;
}

// Opening the open event again reads it anew, but never from a file older than what the
// operator sees: the retry would write the newer text, and the next edit the older one over it.
void TestEventsAndRundowns::openingAgainKeepsEditsNotYetOnDisk()
{
    QFETCH(bool, deferred);
    QFETCH(bool, diskFull);

    EditRig f;
    ShowController &show = f.controller();
    const QString file = f.eventFile();
    const QString key = QStringLiteral("L1/L1-1");
    // Goes through the document on each call instead of keeping a reference, because opening the
    // event again replaces the data a reference would point into.
    const auto slideText = [&f] {
        return f.document().event().giorni.at(0).scalette.at(0).elementi.at(0).slide.at(0).testo;
    };
    {
        // Optional, so the limit applies in the disk-full rows alone. It ends with this block,
        // which has to happen before the retry below can succeed.
        std::optional<FileSizeLimit> capped;
        if (diskFull) {
            // At 64 bytes the event file no longer fits, so writing it fails as on a full disk.
            // The check on active stops the row if the limit could not be set.
            capped.emplace(rlim_t(64));
            QVERIFY(capped->active);
        }
        show.editSlide(QStringLiteral("L1"), key, QStringLiteral("Cambiata"), {},
                       deferred ? QStringLiteral("modifica:") + key : QString());
        QCOMPARE(slideText(), QStringLiteral("Cambiata"));
        // Moves away from the first rundown, so the checks below can tell that opening the event
        // has put the selection back to its start.
        show.selectScaletta(2);

        // This is the id of the event already open. Its file may still hold the old text at this
        // point, and the edited text has to win.
        show.openEvent(QStringLiteral("convegno"));
        QCOMPARE(slideText(), QStringLiteral("Cambiata"));
        // The text is kept, but the undo history is not: opening the event again starts an empty
        // one.
        QVERIFY(!show.canUndo());
        QCOMPARE(show.currentScaletta(), 0);
        QCOMPARE(show.currentUid(), QStringLiteral("L1"));
        // Opening flushes a deferred edit, so the text is on disk unless the disk is full. In that
        // case the write stays recorded as failed and waits for its retry.
        QCOMPARE(readAll(file).contains("Cambiata"), !diskFull);
        QCOMPARE(show.library().files().hasFailedWrite(file), diskFull);
    }
    if (diskFull) {
        QVERIFY(show.library().retryPendingWrite(file));
        QVERIFY(readAll(file).contains("Cambiata"));
    }
    // The next edit writes the whole event again. Both words in the file show that it started from
    // the newer text and did not put an older state over the retried write.
    show.renameEvent(QStringLiteral("Ritiro"));
    const QByteArray stored = readAll(f.eventFile());
    QVERIFY(stored.contains("Cambiata"));
    QVERIFY(stored.contains("Ritiro"));
}

QTEST_MAIN(TestEventsAndRundowns)
#include "tst_eventsandrundowns.moc"
