/*
 * Runs the media jobs of a show controller: searching a folder for missing files, rewriting
 * changed paths in the stored files of other events, and collecting linked files into the library.
 * A test writes its events and media with MediaShow, opens the show, attaches JobSignals, starts a
 * job and waits for its finished signal; then it compares the summary, the open event, the
 * library's linked list and the files on disk. Disks that hang are played by gates, FIFOs and a
 * clock moved by hand. Hook and clock are set through static functions of DiskScan, so they
 * outlast a test unless `cleanup` resets them.
 */
#include "media/diskscan.h"
#include "model/library.h"
#include "model/savewatch.h"
#include "model/showdocument.h"
#include "show/mediajobs.h"
#include "show/showcontroller.h"

#include "common/filesizelimit.h"
#include "common/mediashow.h"
#include "common/stalledfile.h"
#include "common/guiorder.h"
#include "common/holdorder.h"
#include "common/tickwatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace TestSupport;

namespace {

QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// Bytes that differ from every other test file of the same size.
QByteArray pattern(qsizetype size, char seed)
{
    // The bytes start undefined, which is fine because the loop writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    // With seed 'a' the bytes run 'a', 'b', 'c' and so on, and start again at index 251. As 251 is
    // prime, the repeat does not line up with the usual power-of-two block sizes, so a block
    // copied to the wrong place shows up.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

// The media paths of the first block of a stored event, as its file holds them.
QStringList storedMedia(const QString &eventFile)
{
    QStringList media;
    // A key or index that is not there gives an undefined QJsonValue, whose toArray() is empty. An
    // event without this path therefore yields an empty list instead of a crash, and the
    // comparison in the test fails.
    const QJsonArray slides = readJsonObject(eventFile)
                                  .value("giorni")[0]["scalette"][0]["elementi"][0]["slide"]
                                  .toArray();
    for (const QJsonValue &slide : slides)
        media << slide["media"].toString();
    return media;
}

// A walk that stands still at one entry until it is let go, as on a share that stopped
// answering; it remembers what it saw before.
struct WalkGate
{
    // Guards `open` and `seen`: the walk changes `seen` on its own thread while the test reads it
    // and sets `open` from the window's thread.
    std::mutex mutex;
    std::condition_variable wake;
    bool open = false;
    QStringList seen;

    void let()
    {
        {
            // Set under the mutex, so that the change cannot fall between the walker's look at
            // `open` and its going to sleep, where the wake-up would be lost. The lock is given
            // back before notifying, so the woken thread can take it at once.
            std::lock_guard lock(mutex);
            open = true;
        }
        wake.notify_all();
    }
};

// What the operator sees of the jobs: their states and their ends.
struct JobSignals
{
    // Has to be built before the job is started: a spy records only what is emitted after it was
    // connected.
    explicit JobSignals(ShowController &show)
        : relinking(&show, &ShowController::relinkingChanged),
          relinked(&show, &ShowController::relinkFinished),
          collecting(&show, &ShowController::collectingChanged),
          collected(&show, &ShowController::collectFinished),
          notices(show)
    { }
    // A job that runs raises the state signal twice, on and off; one that finds nothing to do
    // raises it not at all.
    QSignalSpy relinking;
    QSignalSpy relinked;
    QSignalSpy collecting;
    QSignalSpy collected;
    Notices notices;
};

// Moves the still clock of a job that stands inside a call that does not return, from where the
// call began: 1 ms short of the stall limit, rounds of the watch go by and the job goes on; 1 ms
// past it, the first round gives it up while the call still stands. Empty when so; otherwise
// what went wrong.
QString givenUpAtTheStallLimit(ShowController &show,
                               void (ShowController::*finished)(const QString &),
                               const QSignalSpy &ended, StillClock &clock, HoldOrder &hold)
{
    // The program's limit on a call that does not return.
    constexpr qint64 kStallLimitMs = 5000;
    // Ends the connection below when this function returns, on whichever path; the lambda refers
    // to locals that are gone by then.
    QObject context;
    int readsAtEnd = -1;
    // Notes how often the window's thread had read the clock when the job ended. The count tells
    // which round of the watch gave the job up, which the spy alone cannot.
    QObject::connect(&show, finished, &context, [&] { readsAtEnd = clock.guiReads(); });
    const qint64 from = clock.ms();
    // With `from` at 0 the clock now stands at 4999. `before` is taken after the move, so the two
    // reads waited for have both seen the new time.
    clock.setMs(from + kStallLimitMs - 1);
    const int before = clock.guiReads();
    if (!runUntil([&] { return !ended.isEmpty() || clock.guiReads() >= before + 2; }, 60000))
        return QStringLiteral("the watch went no rounds");
    // The wait also stops when the job ends, so a job given up too early is reported here at once.
    if (!ended.isEmpty())
        return QStringLiteral("given up before the stall limit");
    clock.setMs(from + kStallLimitMs + 1);
    const int past = clock.guiReads();
    // The end must come while the call is still held: a job that ended because the call returned
    // would prove nothing.
    if (!hold.guiReachesWhileHeld([&] { return ended.size() == 1; }))
        return QStringLiteral("not given up while the call still stood");
    // The first read after the move must be the one that gives up. With `past` at 7 the end
    // belongs at 8; at 9 the text says "given up 2 rounds past the limit".
    if (readsAtEnd != past + 1)
        return QStringLiteral("given up %1 rounds past the limit").arg(readsAtEnd - past);
    return {};
}

} // namespace

class TestMediaJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void nothingMissing();
    void relinkFindsMissingFiles_data();
    void relinkFindsMissingFiles();
    void hungWalkIsGivenUpWithWhatItFound();
    void rewritesWholePathsOnly_data();
    void rewritesWholePathsOnly();
    void eventFilesThatCannotBeRewrittenStayAsTheyAre();
    void rewriteReadsFilesAsTheLibraryDoes_data();
    void rewriteReadsFilesAsTheLibraryDoes();
    void escapedStoredPathsAreRewritten_data();
    void escapedStoredPathsAreRewritten();
    void failedRewriteIsShownAndRetried();
    void rewritesUnderWayAreNeverLost_data();
    void rewritesUnderWayAreNeverLost();

    void collectWithNothingLinked();
    void collectCopiesReusesAndNamesFreely();
    void deadVolumeLeavesItsFilesLinked();
    void collectGivesUpOnlyACallThatDoesNotReturn_data();
    void collectGivesUpOnlyACallThatDoesNotReturn();
    void collectIntoEventNoLongerOpen();

private:
    // The FIFOs made by the running test. They are kept here because a failed check leaves the
    // test at once, and `cleanup` still has to release the worker blocked on them.
    QStringList m_fifos;
};

void TestMediaJobs::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestMediaJobs::cleanup()
{
    // QtTest calls this after each test, failed ones included, so a hook or a still clock cannot
    // reach into the next test.
    DiskScan::setTestHook({});
    DiskScan::setTestClock({});
    // A worker still blocked opening a FIFO goes on and ends.
    for (const QString &fifo : std::as_const(m_fifos))
        unstall(fifo);
    m_fifos.clear();
}

void TestMediaJobs::nothingMissing()
{
    MediaShow f;
    QVERIFY(f.write({QStringLiteral("media/a.jpg")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "a"));
    ShowController &show = f.open();
    JobSignals spies(show);

    // The call returns an empty text, and the message comes through the notice and the finished
    // signal. Collecting differs: with nothing to do it returns the message as well.
    QCOMPARE(show.relinkMissing(url(f.fuori())), QString());
    QCOMPARE(spies.notices.texts, QStringList{"Nessun file mancante"});
    QCOMPARE(spies.relinked.size(), 1);
    QCOMPARE(spies.relinked.first().first().toString(), QStringLiteral("Nessun file mancante"));
    // No job was started, so the state must not flicker on and off.
    QCOMPARE(spies.relinking.size(), 0);
    QVERIFY(!show.relinking());
}

void TestMediaJobs::relinkFindsMissingFiles_data()
{
    // The namesake in the other folder may come first or last in the walk.
    QTest::addColumn<QString>("decoy");
    // In plain byte order "Old" sorts before "Video", while "aaa" and "zzz" sort after it; without
    // regard to case "aaa" comes first. The right file must win in each of these orders.
    QTest::newRow("Old") << "Old";
    QTest::newRow("aaa") << "aaa";
    QTest::newRow("zzz") << "zzz";
}

void TestMediaJobs::relinkFindsMissingFiles()
{
    QFETCH(QString, decoy);
    MediaShow f;
    // Neither this file nor b.png is created: the event names them, and they are missing from the
    // start.
    const QString a = f.fuori() + QStringLiteral("/Video/a.mp4");
    const QString b = f.fuori() + QStringLiteral("/foto/b.png");
    // Begins with the whole of `a`, so a rewrite that replaced text inside longer values would
    // damage it.
    const QString longer = a + QStringLiteral(".bak.mp4");
    // The first list goes into the open event "primo", the second into the stored event "secondo".
    QVERIFY(f.write({a, b, QStringLiteral("media/c.png")}, {a, longer}));
    QVERIFY(f.link({a, b}));
    const QString search = f.dir.filePath(QStringLiteral("cerca"));
    // Has the right name but lies in another folder. The copy in "Video" is expected instead,
    // since its folder also matches the old path.
    QVERIFY(writeAll(search + QLatin1Char('/') + decoy + QStringLiteral("/a.mp4"), "old"));
    QVERIFY(writeAll(search + QStringLiteral("/Video/a.mp4"), "new"));
    QVERIFY(writeAll(search + QStringLiteral("/x/c.png"), "c"));
    // The one b.png to be found lies in a hidden folder, which the search must not enter. That is
    // why the summary says 2 of 3.
    QVERIFY(writeAll(search + QStringLiteral("/.nascosta/b.png"), "hidden"));
    ShowController &show = f.open();
    JobSignals spies(show);

    QCOMPARE(show.relinkMissing(url(search)),
             QStringLiteral("Ricerca di 3 file mancanti in corso…"));
    QVERIFY(show.relinking());
    // A second request while the first runs is turned away and starts no job: the spies below
    // still count one end and two state changes.
    QCOMPARE(show.relinkMissing(url(search)),
             QStringLiteral("Ricerca dei file mancanti già in corso"));
    QTRY_COMPARE(spies.relinked.size(), 1);

    const QString summary = QStringLiteral("Ritrovati 2 file su 3 (1 ancora mancanti)");
    QCOMPARE(spies.relinked.first().first().toString(), summary);
    QCOMPARE(spies.notices.texts.last(), summary);
    // The notice counts as a failure as long as a single file is still missing.
    QVERIFY(spies.notices.failures.last());
    QCOMPARE(spies.relinking.size(), 2);
    QVERIFY(!show.relinking());

    const QString foundA = search + QStringLiteral("/Video/a.mp4");
    const QString foundC = search + QStringLiteral("/x/c.png");
    // What was found gets its new path; b keeps the old one, so a later search can still look for
    // it.
    QCOMPARE(f.mediaOf(QStringLiteral("A")), (QStringList{foundA, b, foundC}));
    QCOMPARE(f.document().event().id, QStringLiteral("primo"));
    // c.png was a library file and is now used from outside, so it joins the linked list; a's
    // entry carries the new path.
    QCOMPARE(show.library().linked(), (QStringList{foundC, foundA, b}));
    // The list is written on the library's worker: landed first.
    show.library().flushDeferred();
    QCOMPARE(readJsonObject(f.file(QStringLiteral("media-collegati.json"))).value("file").toArray(),
             QJsonArray::fromStringList({foundC, foundA, b}));
    // The other event: the old path replaced where it is the whole value, not inside another.
    QCOMPARE(storedMedia(f.eventFile(QStringLiteral("secondo"))), (QStringList{foundA, longer}));

    QCOMPARE(show.undoText(), QStringLiteral("Ritrova i file mancanti"));
    // One undo brings back the three old paths and leaves nothing more to undo: the whole relink
    // is a single step.
    show.undo();
    QCOMPARE(f.mediaOf(QStringLiteral("A")), (QStringList{a, b, QStringLiteral("media/c.png")}));
    QVERIFY(!show.canUndo());
}

void TestMediaJobs::hungWalkIsGivenUpWithWhatItFound()
{
    MediaShow f;
    const QString a = f.fuori() + QStringLiteral("/a.mp4");
    const QString b = f.fuori() + QStringLiteral("/b.png");
    QVERIFY(f.write({a, b}));
    const QString search = f.dir.filePath(QStringLiteral("cerca"));
    QVERIFY(writeAll(search + QStringLiteral("/uno/a.mp4"), "a"));
    QVERIFY(writeAll(search + QStringLiteral("/due/b.png"), "b"));
    // Other files among the entries of the walk. The hook lets them pass without counting them.
    for (int i = 0; i < 20; ++i)
        QVERIFY(writeAll(search + QStringLiteral("/altro/%1.txt").arg(i), "x"));

    // The walk stands still at the second of the two files, whichever comes second, on a clock
    // that moves only when the test moves it.
    StillClock clock;
    DiskScan::setTestClock(clock.ticks());
    // Shared with the hook, because the walk may still be inside the hook when this function is
    // left.
    auto gate = std::make_shared<WalkGate>();
    DiskScan::setTestHook([gate](const QString &path) {
        std::unique_lock lock(gate->mutex);
        if (!path.endsWith(QStringLiteral(".mp4")) && !path.endsWith(QStringLiteral(".png")))
            return;
        gate->seen << path;
        // The first media file passes, the second stands still, and a later one would pass again
        // since the count is then 3.
        if (gate->seen.size() != 2)
            return;
        // Waiting gives the mutex back, so `held` and `let` can take it while the walk stands
        // here.
        gate->wake.wait(lock, [&] { return gate->open; });
    });
    const auto held = [gate] {
        std::lock_guard lock(gate->mutex);
        return gate->seen.size() == 2;
    };

    ShowController &show = f.open();
    JobSignals spies(show);

    // The walk is given up while it still stands, and the window never waits for it.
    HoldOrder hold([gate] { gate->let(); });
    QCOMPARE(show.relinkMissing(url(search)),
             QStringLiteral("Ricerca di 2 file mancanti in corso…"));
    // The walk must be standing in the call before the time moves, as the helper counts the limit
    // from the clock at its start.
    QVERIFY(hold.guiReachesWhileHeld(held));
    const QString late = givenUpAtTheStallLimit(show, &ShowController::relinkFinished,
                                                spies.relinked, clock, hold);
    QVERIFY2(late.isEmpty(), qPrintable(late));
    QString first;
    {
        std::lock_guard lock(gate->mutex);
        // The file that passed before the hold is the one that counts as found. The lock is needed
        // because the walk's thread is still alive.
        first = gate->seen.value(0);
    }
    hold.letGo();
    // The still clock is a local of this test, so the static test clock is reset while it still
    // exists.
    DiskScan::setTestClock({});

    QCOMPARE(spies.relinked.first().first().toString(),
             QStringLiteral("Ritrovati 1 file su 2 (1 ancora mancanti) · la cartella non "
                            "risponde: ricerca interrotta"));
    QVERIFY(spies.notices.failures.last());
    // What was found before the walk stood still is applied.
    const QStringList expected
        = first.endsWith(QStringLiteral(".mp4")) ? QStringList{first, b} : QStringList{a, first};
    // If "due/b.png" came first, a keeps its missing path and b gets the found one; in the other
    // order it is the reverse. The file at which the walk stood still does not count as found.
    QCOMPARE(f.mediaOf(QStringLiteral("A")), expected);
    QVERIFY(!show.relinking());
}

void TestMediaJobs::rewritesWholePathsOnly_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("oldPath");
    QTest::addColumn<QString>("newPath");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("whole value") << QStringList{"/d/a.png", "media/x.png"} << "/d/a.png"
                                 << "/n/a.png" << QStringList{"/n/a.png", "media/x.png"};
    // The old path stands in turn at the start of a name, as a folder, and at the end of a longer
    // path; none of them is the whole value.
    QTest::newRow("longer paths stay")
        << QStringList{"/d/a.png.bak.png", "/d/a.png/x.png", "/x/d/a.png"} << "/d/a.png"
        << "/n/a.png" << QStringList{"/d/a.png.bak.png", "/d/a.png/x.png", "/x/d/a.png"};
    // JSON stores the quotes and the backslash with escapes, so the path in the file is not
    // spelled as in memory. The second path lacks the quotes and has to stay.
    QTest::newRow("quote and backslash")
        << QStringList{"/d/\"uno\"\\a.png", "/d/uno\\a.png"} << "/d/\"uno\"\\a.png"
        << "/n/a.png" << QStringList{"/n/a.png", "/d/uno\\a.png"};
    QTest::newRow("accents") << QStringList{"/d/città/è.png"} << "/d/città/è.png"
                             << "/n/perché.png" << QStringList{"/n/perché.png"};
    // A path used by two slides is replaced in both.
    QTest::newRow("library path") << QStringList{"media/c.png", "media/c.png"} << "media/c.png"
                                  << "/n/c.png" << QStringList{"/n/c.png", "/n/c.png"};
    // A tab and the character 1 may not stand bare in a JSON string, so the old path is escaped in
    // the file, and the newline of the new one has to be escaped on writing.
    QTest::newRow("control characters") << QStringList{"/d/a\tb\x01.png"} << "/d/a\tb\x01.png"
                                        << "/n/a\nb.png" << QStringList{"/n/a\nb.png"};
}

void TestMediaJobs::rewritesWholePathsOnly()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, oldPath);
    QFETCH(QString, newPath);
    QFETCH(QStringList, expected);
    MediaShow f;
    QVERIFY(f.write({}, stored));
    ShowController &show = f.open();

    // Handles one event file directly, without a search. The file is read right after the call, so
    // the rewrite has to be complete when it returns.
    ShowRig::mediaJobs(show).replaceInEventFile(QStringLiteral("secondo"), {{oldPath, newPath}});
    QCOMPARE(storedMedia(f.eventFile(QStringLiteral("secondo"))), expected);
}

void TestMediaJobs::eventFilesThatCannotBeRewrittenStayAsTheyAre()
{
    MediaShow f;
    QVERIFY(f.write({}, {QStringLiteral("/d/a.png")}));
    // A newer version's event, and a damaged one that names the path.
    QJsonObject newer = readJsonObject(f.eventFile(QStringLiteral("secondo")));
    newer.insert(QStringLiteral("formato"), QStringLiteral("quorvella.evento/2"));
    QVERIFY(writeAll(f.eventFile(QStringLiteral("nuovo")), indented(newer)));
    // Stops after a comma, without the closing brace. The path is in it, so a mere search of the
    // text would find something to replace.
    const QByteArray damaged = R"({"formato": "quorvella.evento/1", "media": "/d/a.png", )";
    QVERIFY(writeAll(f.eventFile(QStringLiteral("rotto")), damaged));
    // The bytes are kept as they were written, since equal JSON content would not show that the
    // file was left alone.
    const QByteArray newerBytes = readAll(f.eventFile(QStringLiteral("nuovo")));
    // Older than "primo", which opens: an opened damaged file would be moved aside.
    QVERIFY(setAge(f.eventFile(QStringLiteral("nuovo")), 5));
    QVERIFY(setAge(f.eventFile(QStringLiteral("rotto")), 6));
    ShowController &show = f.open();
    QCOMPARE(f.document().event().id, QStringLiteral("primo"));

    MediaJobs &jobs = ShowRig::mediaJobs(show);
    const auto rewrites
        = jobs.replaceInOtherEvents({{QStringLiteral("/d/a.png"), QStringLiteral("/n/a.png")}});
    // The result is 0 although two of the files stay as they are: leaving a newer or damaged event
    // untouched does not count against the rewrite.
    QCOMPARE(jobs.settle(*rewrites), 0);
    QCOMPARE(storedMedia(f.eventFile(QStringLiteral("secondo"))), QStringList{"/n/a.png"});
    QCOMPARE(readAll(f.eventFile(QStringLiteral("nuovo"))), newerBytes);
    QCOMPARE(readAll(f.eventFile(QStringLiteral("rotto"))), damaged);
}

void TestMediaJobs::rewriteReadsFilesAsTheLibraryDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rewritten");
    const QByteArray head = R"({"formato": "quorvella.evento/1", "id": "terzo", )";
    const QByteArray media = R"("media": "/d/a.png")";

    QTest::newRow("plain") << head + media + "}" << true;
    // Numbers with exponents are valid JSON. As the test compares bytes, they also have to keep
    // their spelling: 1e3 may not come back as 1000.
    QTest::newRow("exponent") << head + R"("n": [1e3, -0.5E-2], )" + media + "}" << true;
    // The escapes, a surrogate pair among them, must stay escapes in the rewritten file.
    QTest::newRow("escaped letters")
        << head + R"("t": "caff\u00e8 \ud83d\ude00", )" + media + "}" << true;
    // Once decoded, "\/" is a plain slash, so this tag means version 2. It must be compared
    // decoded, or the newer file would be changed.
    QTest::newRow("escaped tag of a newer version")
        << QByteArray(R"({"formato": "quorvella.evento\/2", )") + media + "}" << false;
    // The byte 0xff cannot occur in valid UTF-8, so the file has to be refused as a whole, though
    // its media value is readable.
    QTest::newRow("broken UTF-8") << head + "\"t\": \"\xff\", " + media + "}" << false;
    // From here on the bytes are not a JSON object: a comma before the brace, text after the end,
    // no end, and an array at the top.
    QTest::newRow("trailing comma") << head + media + ",}" << false;
    QTest::newRow("text after the object") << head + media + "} x" << false;
    QTest::newRow("unclosed") << head + media << false;
    QTest::newRow("an array") << QByteArray(R"(["/d/a.png"])") << false;
}

void TestMediaJobs::rewriteReadsFilesAsTheLibraryDoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rewritten);
    MediaShow f;
    QVERIFY(f.write({}, {QStringLiteral("/d/a.png")}));
    const QString file = f.eventFile(QStringLiteral("terzo"));
    QVERIFY(writeAll(file, bytes));
    // Older than "primo", which opens.
    QVERIFY(setAge(file, 5));
    ShowController &show = f.open();
    QCOMPARE(f.document().event().id, QStringLiteral("primo"));

    ShowRig::mediaJobs(show).replaceInEventFile(
        QStringLiteral("terzo"), {{QStringLiteral("/d/a.png"), QStringLiteral("/n/a.png")}});
    QByteArray expected = bytes;
    // The quoted path is the one thing that may change. Comparing bytes also catches new
    // indentation, reordered keys or altered escapes.
    if (rewritten)
        expected.replace("\"/d/a.png\"", "\"/n/a.png\"");
    QCOMPARE(readAll(file), expected);
}

void TestMediaJobs::escapedStoredPathsAreRewritten_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QString>("expected");
    QTest::newRow("\\u escapes") << QByteArray(R"("/d/citt\u00e0/\u0061.png")") << "/n/a.png";
    QTest::newRow("escaped slashes") << QByteArray(R"("\/d\/città\/a.png")") << "/n/a.png";
    QTest::newRow("another path, escaped") << QByteArray(R"("/d/citt\u00e0/\u0062.png")")
                                           << "/d/città/b.png";
    // Decoded, the value is the old path plus a null character. It is longer and must not match,
    // as it would if the comparison stopped at the null.
    QTest::newRow("longer path, escaped") << QByteArray(R"("/d/citt\u00e0/a.png\u0000")")
                                          << QStringLiteral("/d/città/a.png") + QChar(0);
}

// A path a file spells with escapes of its own is the same path: it is rewritten like any other.
void TestMediaJobs::escapedStoredPathsAreRewritten()
{
    QFETCH(QByteArray, media);
    QFETCH(QString, expected);
    MediaShow f;
    QVERIFY(f.write({}, {QStringLiteral("/d/a.png")}));
    const QString file = f.eventFile(QStringLiteral("terzo"));
    QVERIFY(writeAll(file, R"({"formato": "quorvella.evento/1", "id": "terzo", "media": )" + media
                               + "}"));
    QVERIFY(setAge(file, 5));
    ShowController &show = f.open();

    ShowRig::mediaJobs(show).replaceInEventFile(
        QStringLiteral("terzo"), {{QStringLiteral("/d/città/a.png"), QStringLiteral("/n/a.png")}});
    // Compares the decoded value, not the bytes, so the spelling of the path is left open here.
    QCOMPARE(readJsonObject(file).value(QStringLiteral("media")).toString(), expected);
}

void TestMediaJobs::failedRewriteIsShownAndRetried()
{
    // The save watch the shell makes, which the controller reports to.
    SaveWatch watch(nullptr);
    SaveWatch::s_instance = &watch;
    // Runs on each way out of the test, failed checks included. Being declared before `f`, it runs
    // after the show is destroyed, so the controller has its watch until the end, and before
    // `watch` itself goes.
    const auto unwatch = qScopeGuard([] { SaveWatch::s_instance = nullptr; });
    MediaShow f;
    const QString a = f.fuori() + QStringLiteral("/a.mp4");
    QVERIFY(f.write({a}, {a}));
    const QString search = f.dir.filePath(QStringLiteral("cerca"));
    QVERIFY(writeAll(search + QStringLiteral("/a.mp4"), "a"));
    ShowController &show = f.open();
    JobSignals spies(show);
    const QString other = f.eventFile(QStringLiteral("secondo"));

    {
        // A full disk: every write of the rewritten files is cut short.
        FileSizeLimit capped{rlim_t(64)};
        // Without the limit the writes would succeed and the test would show nothing about
        // failures.
        QVERIFY(capped.active);
        show.relinkMissing(url(search));
        // The wait belongs inside the block: the limit is lifted at the brace, and the rewrite has
        // to meet it.
        QTRY_COMPARE(spies.relinked.size(), 1);
    }
    // The summary does not report the rewrite as done.
    const QString text
        = QStringLiteral("Ritrovati tutti i 1 file mancanti · eventi non ancora salvati: 1");
    QCOMPARE(spies.relinked.first().first().toString(), text);
    QVERIFY(spies.notices.texts.contains(text));
    // `texts` and `failures` run in parallel, so the index of the summary finds its own flag even
    // if other notices came after it.
    QVERIFY(spies.notices.failures.at(spies.notices.texts.indexOf(text)));
    QVERIFY2(watch.failedPaths().contains(other), qPrintable(watch.failedPaths().join(", ")));
    // The failed write must leave the old event whole, with its old path.
    QCOMPARE(storedMedia(other), QStringList{a});

    // The limit is gone now, so the same rewrite goes through without another search, and the path
    // leaves the failed list.
    watch.retry();
    QCOMPARE(watch.failedPaths(), QStringList());
    QCOMPARE(storedMedia(other), QStringList{search + QStringLiteral("/a.mp4")});
}

void TestMediaJobs::rewritesUnderWayAreNeverLost_data()
{
    QTest::addColumn<QString>("then");
    // What may come while the worker still writes the other events' files.
    QTest::newRow("quit: the saves are flushed") << "flush";
    QTest::newRow("the show closes") << "close";
    QTest::newRow("another event opened") << "load";
    QTest::newRow("the other event written by the library") << "write";
}

void TestMediaJobs::rewritesUnderWayAreNeverLost()
{
    QFETCH(QString, then);
    MediaShow f;
    QStringList many;
    // Many slides give the worker a longer file to work on. One path of the 200 is replaced, and
    // the others must come through unchanged and in order.
    for (int i = 0; i < 200; ++i)
        many << QStringLiteral("/d/%1.png").arg(i);
    QVERIFY(f.write({}, many));
    QStringList expected = many;
    expected.first() = QStringLiteral("/n/0.png");
    ShowController &show = f.open();
    Library &library = show.library();
    const QString other = f.eventFile(QStringLiteral("secondo"));

    // Nothing waits for the worker here: what follows is meant to arrive while the rewrite may
    // still be queued, half done or finished.
    const auto rewrites = ShowRig::mediaJobs(show).replaceInOtherEvents(
        {{QStringLiteral("/d/0.png"), QStringLiteral("/n/0.png")}});
    if (then == QStringLiteral("flush")) {
        library.flushDeferred();
    } else if (then == QStringLiteral("close")) {
        // From here on `show` refers to a destroyed object. The checks at the end use just the
        // file's path and `rewrites`, which is held by this test.
        f.show.reset();
    } else if (then == QStringLiteral("load")) {
        // Opening the event must already give the new path, whether or not the worker has come to
        // the file.
        const EventData loaded = library.loadEvent(QStringLiteral("secondo"));
        QCOMPARE(loaded.giorni.at(0).scalette.at(0).elementi.at(0).slide.at(0).media,
                 QStringLiteral("/n/0.png"));
    } else {
        // Written from what was read after the rewrite: nothing of it goes, and no conflict
        // copy is made of the library's own write.
        EventData loaded = library.loadEvent(QStringLiteral("secondo"));
        loaded.nome = QStringLiteral("Rinominato");
        QVERIFY(library.saveEvent(loaded, false));
        QCOMPARE(readJsonObject(other).value("nome").toString(), QStringLiteral("Rinominato"));
        // A conflict copy would mean that the library took the worker's rewrite for a change from
        // elsewhere.
        QCOMPARE(QFileInfo(other).dir().entryList({QStringLiteral("*conflitto*")}).size(), 0);
    }
    // Whatever the worker had reached, the file holds the new path now and is written once.
    QCOMPARE(storedMedia(other), expected);
    // Reads the file once more after the worker has ended, because a late write from its older
    // copy would undo what the first check saw.
    QTRY_VERIFY(rewrites->done.load());
    QCOMPARE(storedMedia(other), expected);
}

void TestMediaJobs::collectWithNothingLinked()
{
    MediaShow f;
    // The second file lies outside the library but does not exist. There is nothing to copy, so it
    // starts no job, and the text is the same as with everything collected.
    QVERIFY(f.write({QStringLiteral("media/a.jpg"), f.fuori() + QStringLiteral("/manca.png")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "a"));
    ShowController &show = f.open();
    JobSignals spies(show);

    const QString text = QStringLiteral("Tutti i file dell'evento sono già nella libreria");
    QCOMPARE(show.collectEventMedia(), text);
    QCOMPARE(spies.notices.texts, QStringList{text});
    QCOMPARE(spies.collected.size(), 1);
    QCOMPARE(spies.collected.first().first().toString(), text);
    QCOMPARE(spies.collecting.size(), 0);
    QVERIFY(!show.collecting());
    QVERIFY(!show.canUndo());
}

void TestMediaJobs::collectCopiesReusesAndNamesFreely()
{
    MediaShow f;
    const QString uno = f.fuori() + QStringLiteral("/uno.png");
    const QString due = f.fuori() + QStringLiteral("/altra/due.png");
    const QString clip = f.fuori() + QStringLiteral("/clip.mp4");
    const QString gemello = f.fuori() + QStringLiteral("/gemello.png");
    const QByteArray picture = pattern(100000, 'u');
    // The two sources that need copying add up to 100000 + 1134567 = 1234567 bytes, the "1.2 MB"
    // of the summary. The two reused files are counted among the 4 but add no bytes.
    const QByteArray video = pattern(1134567, 'v');
    const QByteArray twin = pattern(3000, 't');
    QVERIFY(writeAll(uno, picture));
    // Same bytes as uno.png under another name: one copy has to serve both.
    QVERIFY(writeAll(due, picture));
    QVERIFY(writeAll(clip, video));
    QVERIFY(writeAll(gemello, twin));
    // The library already holds the content of gemello.png under this name, so that file needs no
    // copy.
    QVERIFY(writeAll(f.file(QStringLiteral("media/foto.png")), twin));
    // Same name as the clip but other content: it must not be overwritten, so the clip becomes
    // "clip 2.mp4".
    QVERIFY(writeAll(f.file(QStringLiteral("media/clip.mp4")), pattern(500, 'c')));
    // Looks like the partial copy of a collect that was cut off. It has to be gone by the time the
    // call below returns.
    const QString leftover
        = f.file(QStringLiteral("media/.raccogli-0123456789abcdef0123456789abcdef.part"));
    QVERIFY(writeAll(leftover, "partial"));
    const QStringList event{uno, due, clip, gemello, QStringLiteral("media/foto.png")};
    QVERIFY(f.write(event));
    // Linked in the library but not used by the event, so the collect leaves it alone, and it is
    // the one link that remains.
    const QString other = f.fuori() + QStringLiteral("/altro.png");
    QVERIFY(f.link({uno, due, clip, gemello, other}));
    ShowController &show = f.open();
    JobSignals spies(show);

    // Five slides but four files: "media/foto.png" is in the library already.
    QCOMPARE(show.collectEventMedia(), QStringLiteral("Raccolta di 4 file in corso…"));
    QVERIFY(show.collecting());
    QVERIFY(!QFileInfo::exists(leftover));
    QTRY_COMPARE(spies.collected.size(), 1);

    const QString summary
        = QStringLiteral("Raccolti 4 file nella libreria (1.2 MB) · 2 già presenti, riusati");
    QCOMPARE(spies.collected.first().first().toString(), summary);
    QCOMPARE(spies.notices.texts.last(), summary);
    QVERIFY(!spies.notices.failures.last());
    QCOMPARE(spies.collecting.size(), 2);
    QVERIFY(!show.collecting());

    // uno and due now share one file, and gemello points at the foto.png that was there before.
    QCOMPARE(f.mediaOf(QStringLiteral("A")),
             (QStringList{"media/uno.png", "media/uno.png", "media/clip 2.mp4", "media/foto.png",
                          "media/foto.png"}));
    QCOMPARE(readAll(f.file(QStringLiteral("media/uno.png"))), picture);
    QCOMPARE(readAll(f.file(QStringLiteral("media/clip 2.mp4"))), video);
    QCOMPARE(readAll(f.file(QStringLiteral("media/clip.mp4"))), pattern(500, 'c'));
    QVERIFY(!QFileInfo::exists(f.file(QStringLiteral("media/due.png"))));
    QVERIFY(!QFileInfo::exists(f.file(QStringLiteral("media/gemello.png"))));
    // The partial names begin with a dot, so QDir lists them only with the Hidden filter; without
    // it this check would pass whatever was left.
    QCOMPARE(
        QDir(f.file(QStringLiteral("media"))).entryList({".raccogli-*"}, QDir::Hidden | QDir::Files),
        QStringList());
    // Copied, never moved: the sources stay where they were.
    QVERIFY(QFileInfo::exists(uno) && QFileInfo::exists(clip));
    QCOMPARE(show.library().linked(), QStringList{other});

    QCOMPARE(show.undoText(), QStringLiteral("Raccogli i file dell'evento"));
    show.undo();
    // A single undo gives back the outside paths for the whole event.
    QCOMPARE(f.mediaOf(QStringLiteral("A")), event);
    QVERIFY(!show.canUndo());
}

void TestMediaJobs::deadVolumeLeavesItsFilesLinked()
{
    MediaShow f;
    const QString diskA = f.dir.filePath(QStringLiteral("discoA"));
    const QString diskB = f.dir.filePath(QStringLiteral("discoB"));
    const QString a1 = diskA + QStringLiteral("/a1.png");
    const QString hung = diskA + QStringLiteral("/a2.png");
    const QString a3 = diskA + QStringLiteral("/a3.png");
    const QString b1 = diskB + QStringLiteral("/b1.png");
    const QString b2 = diskB + QStringLiteral("/b2.png");
    QVERIFY(writeAll(a1, pattern(2000, 'a')));
    QVERIFY(writeAll(a3, pattern(2500, 'd')));
    QVERIFY(writeAll(b1, pattern(3000, 'b')));
    QVERIFY(writeAll(b2, pattern(4000, 'c')));
    // Opening this file blocks until `unstall` is called, which makes it act like a file on a disk
    // that no longer answers.
    QCOMPARE(makeStalledFile(hung), hung);
    m_fifos << hung;
    QVERIFY(f.write({a1, hung, a3, b1, b2}));
    QVERIFY(f.link({a1, hung, a3, b1, b2}));
    ShowController &show = f.open();
    // Both folders are on the same real disk. This key makes the job see two volumes: everything
    // under discoA is "A", any other path "B".
    ShowRig::mediaJobs(show).setVolumeKey([diskA](const QString &path) {
        return path.startsWith(diskA) ? QStringLiteral("A") : QStringLiteral("B");
    });
    JobSignals spies(show);

    // Finished copies are not unused while the event does not point at them yet.
    const QStringList done{"media/a1.png", "media/b1.png", "media/b2.png"};
    // The window never waits for the dead disk, and the collect ends while it is still dead.
    HoldOrder hold([hung] { unstall(hung); });
    // This test runs on real time. The timer starts before the collect, so what it shows at the
    // end covers the whole wait for the dead disk.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(show.collectEventMedia(), QStringLiteral("Raccolta di 5 file in corso…"));
    QCOMPARE(show.collectEventMedia(), QStringLiteral("Raccolta dei file già in corso"));
    // a1 was copied before its disk hung, and b1 and b2 are on the other volume: a hung disk must
    // not hold up the files of another.
    QVERIFY(hold.guiReachesWhileHeld([&] {
        return std::all_of(done.cbegin(), done.cend(),
                           [&](const QString &path) { return QFileInfo::exists(f.file(path)); });
    }));
    QVERIFY(show.collecting());
    for (const QVariant &row : show.unusedMedia())
        QVERIFY(!done.contains(row.toMap().value("percorso").toString()));
    // Cleaning up in the middle of a collect must not take the finished copies, or the event would
    // later point at files that are gone.
    show.removeUnusedMedia();
    for (const QString &path : done)
        QVERIFY(QFileInfo::exists(f.file(path)));
    QVERIFY(hold.guiReachesWhileHeld([&] { return spies.collected.size() == 1; }));
    hold.letGo();
    // Never before the stall limit.
    QVERIFY2(clock.elapsed() >= 5000, qPrintable(QString::number(clock.elapsed())));

    const QString summary = QStringLiteral(
        "Raccolti 3 file nella libreria (0.0 MB) · 2 non raccolti: il disco non risponde");
    // Not collected are the hung file and a3, which lies behind it on the same disk. The three
    // copies make 2000 + 3000 + 4000 = 9000 bytes, shown as 0.0 MB.
    QCOMPARE(spies.collected.first().first().toString(), summary);
    QCOMPARE(spies.notices.texts.last(), summary);
    QVERIFY(spies.notices.failures.last());
    // The files of the dead disk keep their outside paths here and their links in the library, so
    // a later collect can take them up again.
    QCOMPARE(f.mediaOf(QStringLiteral("A")),
             (QStringList{"media/a1.png", hung, a3, "media/b1.png", "media/b2.png"}));
    QCOMPARE(show.library().linked(), (QStringList{hung, a3}));
    QVERIFY(!QFileInfo::exists(f.file(QStringLiteral("media/a3.png"))));
}

void TestMediaJobs::collectGivesUpOnlyACallThatDoesNotReturn_data()
{
    // Counts from 1: a value of 2 holds the worker at `files.at(1)`, "2.png".
    QTest::addColumn<int>("heldAt");
    QTest::addColumn<bool>("inCall");
    // A call on the source's disk that does not return, as on a volume that stopped answering.
    QTest::newRow("inside a call on the second file") << 2 << true;
    // A worker a busy machine keeps waiting for a core, however long.
    QTest::newRow("outside any call, before its first file") << 1 << false;
    QTest::newRow("outside any call, between two files") << 2 << false;
}

void TestMediaJobs::collectGivesUpOnlyACallThatDoesNotReturn()
{
    QFETCH(int, heldAt);
    QFETCH(bool, inCall);
    MediaShow f;
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
        files << f.fuori() + QStringLiteral("/%1.png").arg(i);
        // Sizes 1000, 2000 and 3000 with seeds 'b', 'c' and 'd'. The contents differ, so no file
        // can be served by the copy of another.
        QVERIFY(writeAll(files.last(), pattern(1000 * i, char('a' + i))));
    }
    QVERIFY(f.write(files));
    QVERIFY(f.link(files));
    ShowController &show = f.open();
    JobSignals spies(show);

    // The worker stands still at one file, on a clock that moves only when the test moves it.
    StillClock clock;
    DiskScan::setTestClock(clock.ticks());
    auto gate = std::make_shared<Gate>();
    // Copies the gate's pointer and the path, since the worker may run it after this scope has
    // moved on. Other paths pass at once.
    const auto holdAt = [gate, held = files.at(heldAt - 1)](const QString &path) {
        if (path == held)
            gate->wait();
    };
    // The same hold in two places: the hook of DiskScan stands for a call that does not return,
    // the pause for a worker waiting between calls. Only the first may run into the stall limit.
    if (inCall)
        DiskScan::setTestHook(holdAt);
    else
        ShowRig::mediaJobs(show).setCollectPause(holdAt);
    HoldOrder hold([gate] { gate->let(); });
    QCOMPARE(show.collectEventMedia(), QStringLiteral("Raccolta di 3 file in corso…"));
    // Time is moved only once the worker is known to stand at the chosen file.
    QVERIFY(hold.guiReachesWhileHeld([&] { return gate->reached(); }));

    if (inCall) {
        const QString late = givenUpAtTheStallLimit(show, &ShowController::collectFinished,
                                                    spies.collected, clock, hold);
        QVERIFY2(late.isEmpty(), qPrintable(late));
        hold.letGo();

        // What was copied before stays, and so does what it reports.
        const QString summary = QStringLiteral(
            "Raccolti 1 file nella libreria (0.0 MB) · 2 non raccolti: il disco non risponde");
        QCOMPARE(spies.collected.first().first().toString(), summary);
        QCOMPARE(spies.notices.texts.last(), summary);
        QVERIFY(spies.notices.failures.last());
        // The first file was finished before the hold and is used; the second hung, and the third
        // on the same disk is not tried any more.
        QCOMPARE(f.mediaOf(QStringLiteral("A")),
                 (QStringList{"media/1.png", files.at(1), files.at(2)}));
        QCOMPARE(show.library().linked(), files.mid(1));
    } else {
        // Far past the limit while the worker waits outside any call: rounds of the watch pass.
        clock.setMs(clock.ms() + 60000);
        // The clock has gone 60000 ms ahead, twelve times the limit of 5000. Two more reads show
        // that the watch has looked at the new time and still let the job go on.
        const int before = clock.guiReads();
        QVERIFY(runUntil(
            [&] { return !spies.collected.isEmpty() || clock.guiReads() >= before + 2; }, 60000));
        QVERIFY2(spies.collected.isEmpty(), "a worker waiting outside a call was given up");
        QVERIFY(show.collecting());

        // Let go, it collects everything.
        hold.letGo();
        QVERIFY(runUntil([&] { return spies.collected.size() == 1; }, 60000));
        const QString summary = QStringLiteral("Raccolti 3 file nella libreria (0.0 MB)");
        QCOMPARE(spies.collected.first().first().toString(), summary);
        QVERIFY(!spies.notices.failures.last());
        QCOMPARE(f.mediaOf(QStringLiteral("A")),
                 (QStringList{"media/1.png", "media/2.png", "media/3.png"}));
        // The third file was made with i = 3: 3000 bytes, seed 'a' + 3 = 'd'.
        QCOMPARE(readAll(f.file(QStringLiteral("media/3.png"))), pattern(3000, 'd'));
        QVERIFY(show.library().linked().isEmpty());
    }
    QVERIFY(!show.collecting());
}

void TestMediaJobs::collectIntoEventNoLongerOpen()
{
    MediaShow f;
    const QString uno = f.fuori() + QStringLiteral("/uno.png");
    QVERIFY(writeAll(uno, pattern(1000, 'u')));
    QVERIFY(f.write({uno}));
    QVERIFY(f.link({uno}));
    ShowController &show = f.open();
    JobSignals spies(show);

    show.collectEventMedia();
    // The results come at a poll, after the other event is open.
    show.openEvent(QStringLiteral("secondo"));
    QCOMPARE(f.document().event().id, QStringLiteral("secondo"));
    QTRY_COMPARE(spies.collected.size(), 1);

    QCOMPARE(spies.collected.first().first().toString(),
             QStringLiteral("Raccolti 1 file nella libreria (0.0 MB)"));
    // The collected path goes into the stored file of "primo", the event the collect began with,
    // and not into the one that is open now.
    QCOMPARE(storedMedia(f.eventFile(QStringLiteral("primo"))), QStringList{"media/uno.png"});
    // The open event was not changed by the collect, so it must not be offered an undo step for
    // it.
    QVERIFY(!show.canUndo());
    QVERIFY(show.library().linked().isEmpty());
}

// As the jobs deliver their results through signals and timed polls, the tests need the running Qt
// application that this macro sets up.
QTEST_MAIN(TestMediaJobs)
#include "tst_mediajobs.moc"
