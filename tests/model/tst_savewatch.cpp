/*
 * Exercises SaveWatch, which holds a retry action for each path whose write failed, signals the
 * failure and runs the action again until it succeeds. Most tests call failed(), succeeded() and
 * retry() directly, with made-up paths and lambdas in place of real writes. The last two wire a
 * real Library to the watch, block the target file with a folder of the same name and take that
 * folder away once the failure is signalled. Rounds and TellState count the periodic timer's
 * rounds, so quick retries are told from the 5 s rhythm by order of events rather than by clock
 * time.
 */
#include "common/testsupport.h"
#include "common/tickwatch.h"
#include "model/library.h"
#include "model/savewatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Reaches the timer through the QObject tree, by type alone. This holds as long as the periodic
// timer is the QTimer that findChild meets first; a second child timer in the watch could make the
// tests look at the wrong one.
QTimer *retryTimer(SaveWatch &watch)
{
    return watch.findChild<QTimer *>();
}

// The library's failed writes go to the watch, which retries them, as the program wires it.
void watchWrites(SaveWatch &watch, Library &library)
{
    // Both callbacks keep references, so watch and library must live as long as writes can be
    // reported. The tests below declare the watch before the library, so the library and the
    // callbacks it holds go first.
    library.setWriteObserver(
        [&watch, &library](const QString &path, const QString &error) {
            // The path is copied into the action because the action runs later, when the reference
            // passed to the callback may no longer be valid. Its result tells the watch whether to
            // forget the path (true) or keep it for another round (false).
            watch.failed(path, error, [&library, path] { return library.retryPendingWrite(path); });
        },
        [&watch](const QString &path) { watch.succeeded(path); });
}

// Counts the rounds of the watch's 5 s retry timer as each begins, before the retries it runs.
struct Rounds : QObject
{
    // An event filter sees the timer event before QTimer turns it into timeout, so the count is
    // already raised when the retries run, whatever order the slots were connected in.
    explicit Rounds(SaveWatch &watch) { retryTimer(watch)->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        // False passes the event on to the timer; true would swallow it and the rounds being
        // counted would do nothing.
        return false;
    }
};

// What the watch showed when it told a failure, and how many rounds of its 5 s retry timer had
// begun when it stopped failing.
struct TellState
{
    explicit TellState(SaveWatch &watch) : rounds(watch) { }
    Rounds rounds;
    // -1 means "not cleared yet" and so stays apart from 0, the value expected when a quick retry
    // succeeds before the first round.
    int roundsAtClear = -1;
    bool failing = false;
    QString file;
    QString error;
    QJsonObject pending;
};
using Told = std::shared_ptr<TellState>;

// Takes the folder that blocks the write away the moment the failure is told, so only the quick
// retries can be late for it, never the test.
Told clearWhenTold(SaveWatch &watch, const QString &path, Library *library = nullptr)
{
    auto told = std::make_shared<TellState>(watch);
    // The watch is also the context object, so the connection ends with it. The lambda holds its
    // own share of told, which keeps the state alive even if the test drops its pointer.
    QObject::connect(&watch, &SaveWatch::saveFailed, &watch, [&watch, path, library, told] {
        told->failing = watch.failing();
        told->file = watch.file();
        told->error = watch.error();
        if (library)
            told->pending = library->files().failedWrite(path);
        // The path names the folder made in the file's place, so removing it frees the name for
        // the next retry.
        QDir(path).removeRecursively();
    });
    QObject::connect(&watch, &SaveWatch::changed, &watch, [&watch, told] {
        // The check for a negative value keeps the first clearing; a later changed() cannot
        // overwrite it.
        if (!watch.failing() && told->roundsAtClear < 0)
            told->roundsAtClear = told->rounds.count;
    });
    return told;
}

} // namespace

// The tests each build their own SaveWatch, so nothing held carries over. The static s_instance is
// shared, and the two tests that set it put it back to null at their end.
class TestSaveWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFailureSignalsAndRetriesQuickly()
    {
        SaveWatch watch(nullptr);
        QSignalSpy failedSpy(&watch, &SaveWatch::saveFailed);
        QSignalSpy changedSpy(&watch, &SaveWatch::changed);
        QElapsedTimer clock;
        QList<qint64> calls;
        // Rounds of the 5 s retry timer run before each retry.
        QList<int> roundsBefore;
        const Rounds rounds(watch);
        clock.start();

        watch.failed(QStringLiteral("/lib/canzoni/a.json"), QStringLiteral("disco pieno"), [&] {
            calls << clock.elapsed();
            roundsBefore << rounds.count;
            return false;
        });

        QCOMPARE(failedSpy.size(), 1);
        QCOMPARE(failedSpy.constFirst(), QVariantList({QStringLiteral("/lib/canzoni/a.json"),
                                                       QStringLiteral("disco pieno")}));
        QCOMPARE(changedSpy.size(), 1);
        QVERIFY(retryTimer(watch)->isActive());
        QCOMPARE(retryTimer(watch)->interval(), 5000);
        QVERIFY(!retryTimer(watch)->isSingleShot());

        QTRY_VERIFY(calls.size() >= 2);
        // The quick retries are due 100 and 400 ms after the failure. The bounds sit 5 ms lower
        // because a timer may fire slightly early, and there is no upper bound because a busy
        // machine may run them late.
        QVERIFY2(calls.at(0) >= 95, qPrintable(QString::number(calls.at(0))));
        QVERIFY2(calls.at(1) >= 395, qPrintable(QString::number(calls.at(1))));
        // Both before the 5 s rhythm's first round, whatever the machine's load.
        QCOMPARE(roundsBefore.mid(0, 2), (QList<int>{0, 0}));

        // The same failure again: no signal, no quick retries.
        watch.failed(QStringLiteral("/lib/canzoni/a.json"), QStringLiteral("disco pieno"), [&] {
            calls << clock.elapsed();
            return false;
        });
        QCOMPARE(failedSpy.size(), 1);
        QCOMPARE(changedSpy.size(), 1);
        // A quick retry the call had started would come before a timer of ours that is due later.
        bool after = false;
        // 500 ms lies past the later quick retry at 400 ms, so a newly started pair would have
        // raised the count above 2 by then.
        QTimer::singleShot(500, this, [&after] { after = true; });
        QVERIFY(runUntil([&after] { return after; }, 60000));
        QCOMPARE(calls.size(), 2);

        // The path is the same but the error text differs, which counts as news: both signals come
        // again and the new text is shown.
        watch.failed(QStringLiteral("/lib/canzoni/a.json"), QStringLiteral("accesso negato"),
                     [] { return false; });
        QCOMPARE(failedSpy.size(), 2);
        QCOMPARE(changedSpy.size(), 2);
        QCOMPARE(watch.error(), QStringLiteral("accesso negato"));
    }

    void propertiesShowTheFirstFileInPathOrder()
    {
        SaveWatch watch(nullptr);
        QCOMPARE(watch.failing(), false);
        QCOMPARE(watch.file(), QString());
        QCOMPARE(watch.error(), QString());
        QCOMPARE(watch.count(), 0);

        // b.json fails first on purpose: showing a.json afterwards can then come from path order
        // alone, not from order of arrival.
        watch.failed(QStringLiteral("/lib/eventi/b.json"), QStringLiteral("errore b"),
                     [] { return false; });
        watch.failed(QStringLiteral("/lib/eventi/a.json"), QStringLiteral("errore a"),
                     [] { return false; });

        QCOMPARE(watch.failing(), true);
        QCOMPARE(watch.file(), QStringLiteral("a.json"));
        QCOMPARE(watch.error(), QStringLiteral("errore a"));
        QCOMPARE(watch.count(), 2);
        QCOMPARE(watch.property("file").toString(), QStringLiteral("a.json"));

        watch.succeeded(QStringLiteral("/lib/eventi/a.json"));
        QCOMPARE(watch.file(), QStringLiteral("b.json"));
        QCOMPARE(watch.count(), 1);
    }

    void succeededForgetsOnlyHeldPaths()
    {
        SaveWatch watch(nullptr);
        watch.failed(QStringLiteral("/lib/a.json"), QStringLiteral("errore"), [] { return false; });
        // Created after failed(), so the signal of that call is not counted and the 1 expected
        // below belongs to succeeded().
        QSignalSpy changedSpy(&watch, &SaveWatch::changed);

        watch.succeeded(QStringLiteral("/lib/altro.json"));
        QCOMPARE(changedSpy.size(), 0);
        QVERIFY(retryTimer(watch)->isActive());

        watch.succeeded(QStringLiteral("/lib/a.json"));
        QCOMPARE(changedSpy.size(), 1);
        QVERIFY(!watch.failing());
        QVERIFY(!retryTimer(watch)->isActive());
    }

    void failingActionIsRetriedOnEveryTick()
    {
        SaveWatch watch(nullptr);
        // Shortens the rhythm from 5 s before failed() starts the timer, so several rounds fit
        // into the wait.
        retryTimer(watch)->setInterval(30);
        int calls = 0;
        watch.failed(QStringLiteral("/lib/a.json"), QStringLiteral("errore"), [&] {
            ++calls;
            return false;
        });
        QSignalSpy changedSpy(&watch, &SaveWatch::changed);

        // The two quick retries can account for two calls at most, so reaching 4 proves that the
        // periodic timer ran the action at least twice.
        QTRY_VERIFY(calls >= 4);
        QCOMPARE(watch.count(), 1);
        QCOMPARE(watch.error(), QStringLiteral("errore"));
        QCOMPARE(changedSpy.size(), 0);
    }

    void successfulRetryEmitsChangedOnce_data()
    {
        QTest::addColumn<bool>("reportsItself");
        QTest::newRow("action only returns true") << false;
        QTest::newRow("action also reports succeeded") << true;
    }

    void successfulRetryEmitsChangedOnce()
    {
        QFETCH(bool, reportsItself);
        SaveWatch watch(nullptr);
        const QString path = QStringLiteral("/lib/a.json");
        watch.failed(path, QStringLiteral("errore"), [&] {
            // In the second row the entry is already gone when the action returns true, and the
            // watch must not signal its removal a second time.
            if (reportsItself)
                watch.succeeded(path);
            return true;
        });
        QSignalSpy changedSpy(&watch, &SaveWatch::changed);

        // Called directly, with no event loop running, so no timer can retry the entry first.
        watch.retry();

        QCOMPARE(changedSpy.size(), 1);
        QVERIFY(!watch.failing());
        QVERIFY(!retryTimer(watch)->isActive());
    }

    void retryWithinAnActionReturnsAtOnce()
    {
        SaveWatch watch(nullptr);
        int outer = 0;
        int inner = 0;
        watch.failed(QStringLiteral("/lib/a.json"), QStringLiteral("errore"), [&] {
            ++outer;
            // Calls retry() from inside retry(). If the nested call ran the entries again, this
            // action would call itself without end; expecting one call of each action shows that
            // it does nothing and that the outer round still goes on to b.json.
            watch.retry();
            return false;
        });
        watch.failed(QStringLiteral("/lib/b.json"), QStringLiteral("errore"), [&] {
            ++inner;
            return false;
        });

        watch.retry();

        QCOMPARE(outer, 1);
        QCOMPARE(inner, 1);
    }

    void actionMayReplaceItsEntry()
    {
        SaveWatch watch(nullptr);
        const QString path = QStringLiteral("/lib/a.json");
        watch.failed(path, QStringLiteral("prima"), [&] {
            // Replaces the entry, and with it the action that is running at this moment. The false
            // returned afterwards belongs to the old entry and must not disturb the new one.
            watch.failed(path, QStringLiteral("dopo"), [] { return true; });
            return false;
        });
        QSignalSpy failedSpy(&watch, &SaveWatch::saveFailed);

        watch.retry();
        // The new action returns true, so had it run in the same round the entry would be gone. It
        // gets its turn in the second retry().
        QCOMPARE(watch.error(), QStringLiteral("dopo"));
        QCOMPARE(failedSpy.size(), 1);
        watch.retry();
        QVERIFY(!watch.failing());
    }

    void createHandsOutTheStartupInstance()
    {
        // Before startup has set an instance there is nothing to hand out, so null is expected.
        QCOMPARE(SaveWatch::create(nullptr, nullptr), nullptr);
        SaveWatch watch(nullptr);
        SaveWatch::s_instance = &watch;

        QCOMPARE(SaveWatch::create(nullptr, nullptr), &watch);
        QCOMPARE(SaveWatch::create(nullptr, nullptr), &watch);
        // A QML engine may delete objects it owns, and this one lives on the stack, so it has to
        // be marked as owned by C++.
        QCOMPARE(QJSEngine::objectOwnership(&watch), QJSEngine::CppOwnership);
        // The watch dies with this function; a pointer left behind would dangle for the next test.
        SaveWatch::s_instance = nullptr;
    }

    void uiSeesTheStartupInstanceAsSalvataggi()
    {
        SaveWatch watch(nullptr);
        SaveWatch::s_instance = &watch;
        // The registration lasts for the whole process. The engine calls create() when QML first
        // uses the singleton, so s_instance must be set before the component is created.
        qmlRegisterSingletonType<SaveWatch>("Quorvella", 1, 0, "Salvataggi", &SaveWatch::create);
        watch.failed(QStringLiteral("/lib/timer.json"), QStringLiteral("disco pieno"),
                     [] { return false; });
        {
            // The inner scope destroys object, component and engine while the watch is still
            // alive, so the check after it can show that the watch outlived them.
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml\nimport Quorvella\nQtObject {\n"
                              "  property bool failing: Salvataggi.failing\n"
                              "  property string file: Salvataggi.file\n"
                              "  property int count: Salvataggi.count\n"
                              "}\n",
                              QUrl(QStringLiteral("qrc:/prova.qml")));
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("failing").toBool(), true);
            QCOMPARE(object->property("file").toString(), QStringLiteral("timer.json"));

            // The bindings follow the change signal directly, so the new values can be read
            // without running the event loop.
            watch.succeeded(QStringLiteral("/lib/timer.json"));
            QCOMPARE(object->property("count").toInt(), 0);
            QCOMPARE(object->property("failing").toBool(), false);
        }
        // The engine never deletes the watch it was handed.
        QCOMPARE(watch.count(), 0);
        SaveWatch::s_instance = nullptr;
    }

    void libraryFailedWriteIsRetriedByTheWatch()
    {
        ScratchDir scratch;
        SaveWatch watch(nullptr);
        Library library(scratch.path());
        watchWrites(watch, library);
        const QString path = scratch.filePath(QStringLiteral("media-collegati.json"));
        // Makes a folder at the file's own path, so the write cannot put a file there.
        QVERIFY(QDir().mkpath(path));
        QSignalSpy failedSpy(&watch, &SaveWatch::saveFailed);
        const Told told = clearWhenTold(watch, path);

        library.addLinked(QStringLiteral("/srv/video/a.mp4"));

        // Written on the library's worker: the failure is told when the write lands.
        QTRY_COMPARE(failedSpy.size(), 1);
        QVERIFY(told->failing);
        QCOMPARE(told->file, QStringLiteral("media-collegati.json"));
        QVERIFY(!told->error.isEmpty());

        // The folder went away as the failure was told; the quick retry writes the kept list.
        QTRY_VERIFY(!watch.failing());
        // By a quick retry, before the 5 s rhythm's first round.
        QCOMPARE(told->roundsAtClear, 0);
        QCOMPARE(readJsonObject(path).value(QStringLiteral("file")).toArray().size(), 1);
        QVERIFY(!library.files().hasFailedWrites());
        QCOMPARE(failedSpy.size(), 1);
    }

    void handedOffWriteFailureIsRetriedByTheWatch()
    {
        ScratchDir scratch;
        SaveWatch watch(nullptr);
        Library library(scratch.path());
        watchWrites(watch, library);
        const QString path = scratch.filePath(QStringLiteral("eventi/culto.json"));
        QVERIFY(QDir().mkpath(path));
        QSignalSpy failedSpy(&watch, &SaveWatch::saveFailed);
        const Told told = clearWhenTold(watch, path, &library);
        const QJsonObject event{{QStringLiteral("formato"), QStringLiteral("quorvella.evento/1")},
                                {QStringLiteral("nome"), QStringLiteral("Culto")}};

        // True means the write was accepted, not that it succeeded; the failure arrives later
        // through the observer.
        QVERIFY(library.handOffJson(path, event));

        // Reported when it lands, with the watch's quick retries behind it.
        QTRY_COMPARE(failedSpy.size(), 1);
        QCOMPARE(told->file, QStringLiteral("culto.json"));
        // The content handed off is still held when the failure is told, which is what the retry
        // writes.
        QCOMPARE(told->pending, event);
        QTRY_VERIFY(!watch.failing());
        // By a quick retry, before the 5 s rhythm's first round.
        QCOMPARE(told->roundsAtClear, 0);
        QCOMPARE(readJsonObject(path), event);
        QVERIFY(!library.files().hasFailedWrites());
        QCOMPARE(failedSpy.size(), 1);
    }
};

// Timers and writes landing from the worker need an event loop, so a core application is created;
// no GUI is needed.
QTEST_GUILESS_MAIN(TestSaveWatch)
#include "tst_savewatch.moc"
