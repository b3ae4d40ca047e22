/*
 * Drives TimerService through its public calls and compares what it keeps in memory, what it
 * writes to timer.json, the text it displays and the signals it emits. Tests build the service on
 * a scratch folder: the constructor reads the file or writes three default timers, later edits go
 * back to disk, and a second service on the same folder shows what was really stored. Tests about
 * elapsed time swap in a clock read from a local variable, so hours pass by assignment. The two
 * static instance pointers are the state shared between tests; a SaveWatch has to be registered
 * before the service is built, because the first save happens in the constructor.
 */
#include "audio/timerservice.h"
#include "model/savewatch.h"

#include "common/guiorder.h"
#include "common/testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

// How often the service looks whether the shown text moved.
constexpr int kTickMs = 200;

// The entry with the empty id is there to be dropped on load, so three entries give two timers.
// The active id names the last entry, so a service that merely picked the first timer would fail
// the test.
const QByteArray kOwnTimers = R"({"formato":"quorvella.timer/1","attivo":"bbbbbbbb","timer":[
{"id":"aaaaaaaa","nome":"Lode","tipo":"durata","durata":600,"ora":""},
{"id":"","nome":"senza id","tipo":"durata","durata":5,"ora":""},
{"id":"bbbbbbbb","nome":"Fine","tipo":"ora","durata":0,"ora":"12:00"}]})";

// The files moved aside from a folder, by the name the library gives them.
QStringList setAside(const QString &folder, const QString &name)
{
    // Folders are listed too, because one case puts a directory where timer.json should be and
    // expects it to be moved like a file.
    return QDir(folder).entryList({name + QStringLiteral(".illeggibile-*")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestTimerService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, also when a failed
    // check has made the test return early.
    void cleanup()
    {
        // Some tests point these at objects on their own stack, so a pointer left set would lead
        // the next test to a destroyed object.
        TimerService::s_instance = nullptr;
        SaveWatch::s_instance = nullptr;
    }

    void newLibraryGetsTheDefaultTimers()
    {
        ScratchDir dir;
        SaveWatch watch(nullptr);
        // Registered before the service exists, since the constructor already saves. Being
        // declared first, the watch is also destroyed after the service.
        SaveWatch::s_instance = &watch;
        TimerService timers(dir.path(), nullptr);

        // Read straight after construction, with no other call in between: the defaults must
        // already be on disk by then.
        const QJsonObject file = readJsonObject(dir.filePath(QStringLiteral("timer.json")));
        QCOMPARE(file.value(QStringLiteral("formato")).toString(),
                 QStringLiteral("quorvella.timer/1"));
        const QJsonArray list = file.value(QStringLiteral("timer")).toArray();
        QCOMPARE(list.size(), 3);
        // Reads from the parsed file, not from the service. It hands back a QVariant so that one
        // helper serves both the text and the number fields.
        const auto timer = [&](int i, const char *key) {
            return list.at(i).toObject().value(QLatin1String(key)).toVariant();
        };
        QCOMPARE(timer(0, "nome").toString(), QStringLiteral("Inizio"));
        QCOMPARE(timer(0, "tipo").toString(), QStringLiteral("ora"));
        QCOMPARE(timer(0, "ora").toString(), QStringLiteral("10:30"));
        QCOMPARE(timer(1, "nome").toString(), QStringLiteral("Predicazione"));
        QCOMPARE(timer(1, "tipo").toString(), QStringLiteral("durata"));
        QCOMPARE(timer(1, "durata").toInt(), 1800);
        QCOMPARE(timer(2, "nome").toString(), QStringLiteral("Cronometro"));
        QCOMPARE(timer(2, "tipo").toString(), QStringLiteral("cronometro"));
        // Ids are generated, so only their shape can be checked: eight lowercase hex digits.
        for (int i = 0; i < 3; ++i)
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$"))
                        .match(timer(i, "id").toString())
                        .hasMatch());
        // The time-of-day timer is the active one, in memory and on disk.
        QCOMPARE(file.value(QStringLiteral("attivo")).toString(), timer(0, "id").toString());
        QCOMPARE(timers.activeId(), timer(0, "id").toString());
        QCOMPARE(timers.activeName(), QStringLiteral("Inizio"));
        QVERIFY(timers.running());
        // A successful save must leave the watch without an error.
        QVERIFY(!watch.failing());
    }

    void existingFileIsReadAndLeftAlone()
    {
        ScratchDir dir;
        const QString path = dir.filePath(QStringLiteral("timer.json"));
        QVERIFY(writeAll(path, kOwnTimers));
        TimerService timers(dir.path(), nullptr);

        // Loading must not write back. The entry without an id is missing from memory but stays in
        // the file, so a rewrite here would show up as a byte difference.
        QCOMPARE(readAll(path), kOwnTimers);
        const QVariantList list = timers.list();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toMap().value(QStringLiteral("nome")).toString(),
                 QStringLiteral("Lode"));
        QCOMPARE(timers.activeName(), QStringLiteral("Fine"));
        // In the file "attivo" is an id at the top level; in the rows of list() it is a flag on
        // each timer.
        QVERIFY(list.at(1).toMap().value(QStringLiteral("attivo")).toBool());
        // A time-of-day timer counts as running without ever being started.
        QVERIFY(list.at(1).toMap().value(QStringLiteral("inCorso")).toBool());
        QVERIFY(!list.at(0).toMap().value(QStringLiteral("inCorso")).toBool());
        QVERIFY(setAside(dir.path(), QStringLiteral("timer.json")).isEmpty());
    }

    void unknownActiveFallsBackToTheFirst()
    {
        // Neither entry has a "tipo", and the active id matches neither of them, so the first
        // timer takes over.
        ScratchDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("timer.json")),
                         R"({"attivo":"zzz","timer":[{"id":"c1","nome":"A","durata":12.5},
                             {"id":"c2","nome":"B","durata":-30}]})"));
        TimerService timers(dir.path(), nullptr);
        QCOMPARE(timers.activeId(), QStringLiteral("c1"));
        const QVariantList list = timers.list();
        // QJsonValue::toInt() gives its default for a number that is not whole, so 12.5 is read as
        // 0 and not as 12.
        QCOMPARE(list.at(0).toMap().value(QStringLiteral("durata")).toInt(), 0);
        // Loading keeps a negative duration as it stands, whereas add() and update() raise it to
        // 0.
        QCOMPARE(list.at(1).toMap().value(QStringLiteral("durata")).toInt(), -30);
        // A kind that is not known counts down.
        QCOMPARE(timers.display(), QStringLiteral("0:00"));
    }

    void unreadableFileIsMovedAsideNotReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("folder");

        // The rows fail at different stages: the first two do not parse, the array parses but is
        // no object, and the fourth is an object whose key is "timers" instead of "timer".
        QTest::newRow("not JSON") << QByteArray("{\"timer\": [ {\"id\": \"x\"") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("JSON array") << QByteArray("[1,2,3]") << false;
        QTest::newRow("no timer list") << QByteArray(R"({"timers":[{"id":"x"}]})") << false;
        // The bytes are not used in this row. A folder takes the file's name, so opening it as a
        // file fails.
        QTest::newRow("cannot be opened") << QByteArray() << true;
    }

    void unreadableFileIsMovedAsideNotReplaced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, folder);

        ScratchDir dir;
        const QString path = dir.filePath(QStringLiteral("timer.json"));
        // The inner folder "dentro" serves as content, to show that the directory was moved whole
        // and not recreated empty.
        if (folder)
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("timer.json/dentro")));
        else
            QVERIFY(writeAll(path, bytes));

        SaveWatch watch(nullptr);
        SaveWatch::s_instance = &watch;
        // Held by pointer so that the end of the test can replace it and play a second start on
        // the same folder.
        auto timers = std::make_unique<TimerService>(dir.path(), nullptr);

        // No default timers took its place: the file is kept aside, byte for byte.
        QVERIFY(timers->list().isEmpty());
        QVERIFY(timers->activeId().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        const QStringList aside = setAside(dir.path(), QStringLiteral("timer.json"));
        QCOMPARE(aside.size(), 1);
        const QString kept = dir.filePath(aside.first());
        if (folder)
            QVERIFY(QFileInfo::exists(kept + QStringLiteral("/dentro")));
        else
            QCOMPARE(readAll(kept), bytes);

        // The operator's next timer starts a new file beside it.
        timers->add(QStringLiteral("Nuovo"), QStringLiteral("durata"), 60, QString());
        // One entry and not four: the defaults do not slip in with the first save after a file was
        // moved aside.
        QCOMPARE(readJsonObject(path).value(QStringLiteral("timer")).toArray().size(), 1);
        if (!folder)
            QCOMPARE(readAll(kept), bytes);
        // Moving an unreadable file aside does not count as a failed save.
        QVERIFY(!watch.failing());

        // Nothing moves aside again on the next start.
        timers = std::make_unique<TimerService>(dir.path(), nullptr);
        // The new service is built before the assignment destroys the old one, so it reads what
        // add() had already written, not something saved on destruction.
        QCOMPARE(timers->list().size(), 1);
        QCOMPARE(setAside(dir.path(), QStringLiteral("timer.json")).size(), 1);
    }

    void failedWriteGoesToTheSaveWatch()
    {
        ScratchDir dir;
        // A file where the data folder should be: no write can succeed.
        const QString notAFolder = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeAll(notAFolder, "x"));
        SaveWatch watch(nullptr);
        SaveWatch::s_instance = &watch;
        // Has to be connected before the service is built, because the failing save happens inside
        // the constructor.
        QSignalSpy failed(&watch, &SaveWatch::saveFailed);
        TimerService timers(notAFolder, nullptr);

        // The defaults are usable in memory even though they could not be stored.
        QCOMPARE(timers.list().size(), 3);
        QVERIFY(watch.failing());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), notAFolder + QStringLiteral("/timer.json"));
        QVERIFY(!watch.error().isEmpty());

        // Once the folder is there, the watch's retry writes every timer.
        QVERIFY(QFile::remove(notAFolder));
        QVERIFY(QDir().mkpath(notAFolder));
        // No method of the service is called between the failure and this point; the watch alone
        // brings the timers to disk.
        watch.retry();
        QVERIFY(!watch.failing());
        QCOMPARE(readJsonObject(notAFolder + QStringLiteral("/timer.json"))
                     .value(QStringLiteral("timer"))
                     .toArray()
                     .size(),
                 3);
    }

    void displayText_data()
    {
        // Milliseconds left, negative once the time has run out.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00");
        QTest::newRow("one ms") << qint64(1) << QStringLiteral("0:01");
        // Values above zero round up, so a countdown shows a second until it is used up: 5,800 ms
        // is 5.8 s and gives 0:06. By the same rule 3,599,001 ms becomes 3,600 s and gains the
        // hours field.
        QTest::newRow("started second") << qint64(5'800) << QStringLiteral("0:06");
        QTest::newRow("just under an hour") << qint64(3'599'000) << QStringLiteral("59:59");
        QTest::newRow("rounds up to an hour") << qint64(3'599'001) << QStringLiteral("1:00:00");
        QTest::newRow("hours") << qint64(3'725'000) << QStringLiteral("1:02:05");
        // Below zero the fraction is dropped, so -2,999 ms gives -0:02. The sign comes from the
        // value and not from the rounded seconds, which is why -1 ms still shows a minus before
        // 0:00.
        QTest::newRow("overrun under a second") << qint64(-1) << QStringLiteral("-0:00");
        QTest::newRow("overrun cut to seconds") << qint64(-2'999) << QStringLiteral("-0:02");
        QTest::newRow("overrun of hours") << qint64(-7'200'000) << QStringLiteral("-2:00:00");
    }

    void displayText()
    {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(TimerService::displayText(value), shown);
    }

    void countdownRunsPausesAndShifts()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
        // The lambda holds a reference to "now", so assigning to the variable moves the service's
        // time without any waiting.
        timers.setClock([&now] { return now; });
        const QString id = timers.add(QString(), QStringLiteral("durata"), 10, QString());
        // display() and over() speak of the active timer, which would otherwise still be the
        // default one. setProperty() returns true only for a declared property, so this also
        // checks that activeId can be set by name, as QML does.
        QVERIFY(timers.setProperty("activeId", id));

        timers.start(id);
        // 10 s less 4.2 s leaves 5.8 s, rounded up to 0:06.
        now = now.addMSecs(4'200);
        QCOMPARE(timers.display(), QStringLiteral("0:06"));
        QVERIFY(!timers.over());
        // Twelve seconds after the start of a ten-second countdown: it runs on below zero instead
        // of stopping there.
        now = QDateTime(now.date(), QTime(10, 0, 12));
        QCOMPARE(timers.display(), QStringLiteral("-0:02"));
        QVERIFY(timers.over());
        timers.pause(id);
        // Paused at -2 s, so the 48 seconds that pass here must not count.
        now = QDateTime(now.date(), QTime(10, 1));
        QCOMPARE(timers.display(), QStringLiteral("-0:02"));
        timers.reset(id);
        QCOMPARE(timers.display(), QStringLiteral("0:10"));
        // The shift works on a stopped timer too: 10 s + 120 s = 130 s, shown as 2:10. Taking one
        // minute back leaves 70 s.
        timers.addMinutes(id, 2);
        QCOMPARE(timers.display(), QStringLiteral("2:10"));
        timers.addMinutes(id, -1);
        QCOMPARE(timers.display(), QStringLiteral("1:10"));
    }

    void timeOfDayAndStopwatch()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        QDateTime now(QDate(2024, 3, 5), QTime(10, 1));
        timers.setClock([&now] { return now; });
        // Ids differ from run to run, so the defaults are picked by position: 0 is the 10:30 time
        // of day, 2 the stopwatch.
        const QString inizio = timers.list().at(0).toMap().value(QStringLiteral("id")).toString();
        const QString watch = timers.list().at(2).toMap().value(QStringLiteral("id")).toString();

        // From 10:01 to 10:30. The five added minutes move the target to 10:35, and reset() drops
        // the shift again.
        QCOMPARE(timers.displayOf(inizio), QStringLiteral("29:00"));
        timers.addMinutes(inizio, 5);
        QCOMPARE(timers.displayOf(inizio), QStringLiteral("34:00"));
        timers.reset(inizio);
        QCOMPARE(timers.displayOf(inizio), QStringLiteral("29:00"));
        // Exactly two hours past is still today's; a moment later it is tomorrow's.
        now = QDateTime(now.date(), QTime(12, 30));
        QCOMPARE(timers.displayOf(inizio), QStringLiteral("-2:00:00"));
        QVERIFY(timers.over());
        // At 12:30:00.001 the target jumps to 10:30 of the next day. That is 1 ms short of 22
        // hours away, which rounds up to 22:00:00.
        now = now.addMSecs(1);
        QCOMPARE(timers.displayOf(inizio), QStringLiteral("22:00:00"));

        now = QDateTime(now.date(), QTime(10, 1));
        timers.start(watch);
        // From 10:01:00 to 11:03:05 the stopwatch has counted 1:02:05.
        now = QDateTime(now.date(), QTime(11, 3, 5));
        QCOMPARE(timers.displayOf(watch), QStringLiteral("1:02:05"));
        timers.addMinutes(watch, 1);
        QCOMPARE(timers.displayOf(watch), QStringLiteral("1:03:05"));
        // Taking 90 minutes from 63:05 would go below zero; a stopwatch stops at 0:00 and shows no
        // overrun.
        timers.addMinutes(watch, -90);
        QCOMPARE(timers.displayOf(watch), QStringLiteral("0:00"));
        timers.setActive(watch);
        QVERIFY(!timers.over());
    }

    void addNormalisesItsArguments_data()
    {
        // The first three columns are the arguments of add(), the last three the values expected
        // under the file's own keys.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("durata");

        // A name that is empty after trimming becomes "Timer". The seconds are kept although the
        // kind is a time of day.
        QTest::newRow("blank name") << QStringLiteral("  ") << QStringLiteral("ora") << 5
                                    << QStringLiteral("Timer") << QStringLiteral("ora") << 5;
        QTest::newRow("trimmed name")
            << QStringLiteral(" Culto ") << QStringLiteral("cronometro") << 0
            << QStringLiteral("Culto") << QStringLiteral("cronometro") << 0;
        // Kinds are compared with case, so "Ora" is unknown and falls back to a countdown.
        QTest::newRow("unknown kind") << QStringLiteral("X") << QStringLiteral("Ora") << 90
                                      << QStringLiteral("X") << QStringLiteral("durata") << 90;
        QTest::newRow("negative seconds") << QStringLiteral("X") << QStringLiteral("durata") << -4
                                          << QStringLiteral("X") << QStringLiteral("durata") << 0;
    }

    void addNormalisesItsArguments()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, seconds);

        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        QSignalSpy changed(&timers, &TimerService::changed);
        QSignalSpy tick(&timers, &TimerService::tick);
        const QString id = timers.add(name, kind, seconds, QStringLiteral("9:15"));
        QCOMPARE(changed.count(), 1);
        // Another timer is active, so adding one does not move the shown text.
        QCOMPARE(tick.count(), 0);

        // What the list shows is what the file holds.
        TimerService reread(dir.path(), nullptr);
        // Index 3 comes right after the three defaults. The row is read through a second service,
        // so it has made the trip through the file.
        const QVariantMap row = reread.list().at(3).toMap();
        QCOMPARE(row.value(QStringLiteral("id")).toString(), id);
        QTEST(row.value(QStringLiteral("nome")).toString(), "nome");
        QTEST(row.value(QStringLiteral("tipo")).toString(), "tipo");
        QTEST(row.value(QStringLiteral("durata")).toInt(), "durata");
        QCOMPARE(row.value(QStringLiteral("ora")).toString(), QStringLiteral("9:15"));
    }

    // With no timer left, the one added becomes active and its value is shown at once.
    void firstTimerAddedTicks()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        for (const QVariant &row : timers.list())
            timers.remove(row.toMap().value(QStringLiteral("id")).toString());
        QCOMPARE(timers.activeId(), QString());
        QCOMPARE(timers.display(), QString());

        QSignalSpy tick(&timers, &TimerService::tick);
        const QString id = timers.add(QStringLiteral("Predica"), QStringLiteral("durata"), 300,
                                      QString());
        QCOMPARE(timers.activeId(), id);
        // Here the new timer becomes the active one, so tick joins changed; with an active timer
        // already present, add() emits no tick.
        QCOMPARE(tick.count(), 1);
        QCOMPARE(timers.display(), QStringLiteral("5:00"));
    }

    void updateChangesKindAndStops()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        const QString id = timers.list().at(1).toMap().value(QStringLiteral("id")).toString();
        timers.start(id);
        // Both spies are attached after start(), so its signals are not counted.
        QSignalSpy changed(&timers, &TimerService::changed);
        QSignalSpy tick(&timers, &TimerService::tick);

        // Keys left out of the map are not touched. Unlike add(), a blank name is trimmed to
        // nothing here and gets no "Timer" in its place.
        timers.update(id, {{QStringLiteral("nome"), QStringLiteral("  ")},
                           {QStringLiteral("tipo"), QStringLiteral("cronometro")},
                           {QStringLiteral("durata"), -3}});
        QCOMPARE(changed.count(), 1);
        // The edited timer is not the active one, yet update() ticks.
        QCOMPARE(tick.count(), 1);
        const QVariantMap row = timers.list().at(1).toMap();
        QCOMPARE(row.value(QStringLiteral("nome")).toString(), QString());
        QCOMPARE(row.value(QStringLiteral("durata")).toInt(), 0);
        // The timer was running before the edit; update() stops it.
        QVERIFY(!row.value(QStringLiteral("inCorso")).toBool());
        QCOMPARE(readJsonObject(dir.filePath(QStringLiteral("timer.json")))
                     .value(QStringLiteral("timer"))
                     .toArray()
                     .at(1)
                     .toObject()
                     .value(QStringLiteral("tipo"))
                     .toString(),
                 QStringLiteral("cronometro"));
    }

    void unknownIdsAndNoOpsEmitNothing()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        const QString id = timers.list().at(1).toMap().value(QStringLiteral("id")).toString();
        const QByteArray before = readAll(dir.filePath(QStringLiteral("timer.json")));
        QSignalSpy changed(&timers, &TimerService::changed);
        QSignalSpy tick(&timers, &TimerService::tick);

        // The empty id is tried as well, since it is what activeId() returns when no timer is
        // left.
        for (const QString &unknown : {QStringLiteral("nessuno"), QString()}) {
            timers.update(unknown, {{QStringLiteral("nome"), QStringLiteral("x")}});
            timers.remove(unknown);
            timers.start(unknown);
            timers.toggle(unknown);
            timers.reset(unknown);
            timers.addMinutes(unknown, 3);
            timers.setActive(unknown);
            QCOMPARE(timers.displayOf(unknown), QString());
            QCOMPARE(timers.valueMs(unknown), 0);
        }
        // Pausing a timer that was never started changes nothing. The count of 1 below therefore
        // belongs to the first start() alone, and starting a running timer again adds none.
        timers.pause(id);
        timers.start(id);
        QCOMPARE(changed.count(), 1);
        timers.start(id);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tick.count(), 0);
        // start() does emit changed but leaves the file as it was: whether a timer runs is not
        // stored.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("timer.json"))), before);
    }

    void removingTimersMovesTheActiveOne()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        const QVariantList list = timers.list();
        const QString first = list.at(0).toMap().value(QStringLiteral("id")).toString();
        const QString second = list.at(1).toMap().value(QStringLiteral("id")).toString();
        const QString third = list.at(2).toMap().value(QStringLiteral("id")).toString();

        // The first timer is the active one, so removing it hands that role to the second, now at
        // the head of the list. Removing the third, which is not active, must leave the choice
        // alone.
        timers.remove(first);
        QCOMPARE(timers.activeId(), second);
        timers.remove(third);
        QCOMPARE(timers.activeId(), second);
        timers.remove(second);
        QCOMPARE(timers.activeId(), QString());
        QCOMPARE(timers.display(), QString());
        QCOMPARE(timers.activeName(), QString());
        QVERIFY(!timers.running());
        const QJsonObject file = readJsonObject(dir.filePath(QStringLiteral("timer.json")));
        QCOMPARE(file.value(QStringLiteral("attivo")).toString(), QString());
        QVERIFY(file.value(QStringLiteral("timer")).toArray().isEmpty());
        // Nothing left that could tick.
        QSignalSpy tick(&timers, &TimerService::tick);
        QVERIFY(roundsPassed(kTickMs));
        QCOMPARE(tick.count(), 0);
    }

    void tickOnlyWhenTheTextMoves()
    {
        ScratchDir dir;
        // The file holds a single countdown, because the default time-of-day timer counts as
        // running and could tick by itself.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("timer.json")),
                         R"({"attivo":"c","timer":[{"id":"c","tipo":"durata","durata":60}]})"));
        TimerService timers(dir.path(), nullptr);
        QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
        timers.setClock([&now] { return now; });
        QSignalSpy tick(&timers, &TimerService::tick);

        // A stopped countdown alone does not tick at all.
        QVERIFY(roundsPassed(kTickMs));
        QCOMPARE(tick.count(), 0);
        timers.start(QStringLiteral("c"));
        // The clock stands still, so the text is still 1:00, but the first round after the start
        // announces it. wait() returns as soon as the signal comes; the minute is only an upper
        // limit for slow machines.
        QVERIFY(tick.wait(60000));
        QCOMPARE(timers.display(), QStringLiteral("1:00"));
        // Rounds of the service's timer go by, the text stands.
        QVERIFY(roundsPassed(kTickMs));
        QCOMPARE(tick.count(), 1);
        // Real time has no effect here: the text moves to 0:59 only because the substituted clock
        // does.
        now = now.addMSecs(1'000);
        QVERIFY(tick.wait(60000));
        QCOMPARE(tick.count(), 2);
        QCOMPARE(timers.display(), QStringLiteral("0:59"));
    }

    void audienceFlagAnnouncesOnlyChanges()
    {
        ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        const QByteArray stored = readAll(dir.filePath(QStringLiteral("timer.json")));
        QSignalSpy changed(&timers, &TimerService::changed);
        QVERIFY(!timers.onAudience());

        // The flag starts as false, so setting it to false again must stay silent.
        timers.setOnAudience(false);
        QCOMPARE(changed.count(), 0);
        // Set by name, to check that the flag is a writable property and that writing it goes
        // through the same announcement.
        QVERIFY(timers.setProperty("onAudience", true));
        QVERIFY(timers.onAudience());
        QCOMPARE(changed.count(), 1);
        timers.setOnAudience(true);
        QCOMPARE(changed.count(), 1);
        timers.setOnAudience(false);
        QCOMPARE(changed.count(), 2);
        // Nothing of the flag is stored.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("timer.json"))), stored);
    }

    void instanceIsTheStartUpsAndNeverOutlivesIt()
    {
        ScratchDir dir;
        {
            TimerService timers(dir.path(), nullptr);
            // The constructor does not register the service; whoever starts the program sets the
            // pointer, as the next line does.
            QCOMPARE(TimerService::s_instance, nullptr);
            TimerService::s_instance = &timers;
            QQmlEngine engine;
            QCOMPARE(TimerService::create(&engine, &engine), &timers);
            // Without C++ ownership the QML engine could delete the object, which lives on this
            // function's stack.
            QCOMPARE(QJSEngine::objectOwnership(&timers), QJSEngine::CppOwnership);
            {
                // Destroying a service that is not the registered one must leave the pointer
                // alone; only the registered one clears it when it goes.
                TimerService other(dir.path(), nullptr);
            }
            QCOMPARE(TimerService::s_instance, &timers);
        }
        QCOMPARE(TimerService::s_instance, nullptr);
    }
};

// Supplies main() and the application object, whose event loop the ticks need. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestTimerService)
#include "tst_timerservice.moc"
