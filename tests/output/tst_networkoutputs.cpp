// The network outputs: without the library in this process, and beside the stand-in library in
// probe processes of their own (the library loads once per process), with small documents in
// place of the program and video-mixer views. The stand-in logs every call it gets.

#include "common/omtprobes.h"
#include "common/settingsstore.h"
#include "output/networkoutputs.h"
#include "output/settingscontroller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace OmtProbes;

namespace {

// Only the tests that build the outputs in this process pass this path to SettingsController; the
// probes get their settings through steps instead.
const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");
const QString standInAddress = QStringLiteral("127.0.0.1:6400");
// The first four pixels the views' documents put in the corner, as the sender's BGRA bytes.
const QString textViewBlue = QStringLiteral("ff0000ff").repeated(4);
// In BGRA order the bytes 00 00 ff ff are no blue, no green, full red and full alpha, so each
// pixel is opaque red. Repeating it 4 times gives 32 hex digits, the form in which the log's
// "first" field is compared.
const QString textViewRed = QStringLiteral("0000ffff").repeated(4);
// The bytes 60 40 20 ff read as blue 0x60, green 0x40, red 0x20, opaque. The three channels
// differ, so a swap of red and blue would show here.
const QString programViewColour = QStringLiteral("604020ff").repeated(4);

Run runNetwork(const QString &steps, const QProcessEnvironment &extra = {})
{
    return runProbe(QStringLiteral(NETWORK_PROBE), QStringLiteral(OMT_STANDIN_FULL),
                    steps.split(QLatin1Char(' ')), extra);
}

// A missing key, or a value that is no string, reads as an empty string. A comparison with an
// empty string therefore also passes when the key is absent.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A missing key reads as 0, so an expected 0 doesn't prove that the key was there.
int number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

// The properties of the live view's root item as the probe reported them; the object is empty when
// the report has none.
QJsonObject root(const QJsonObject &report)
{
    return report.value(QStringLiteral("root")).toObject();
}

// JSON numbers are read as doubles, which hold whole milliseconds exactly up to 2^53. The list
// keeps the order of the statuses, so an index here can be matched with one in "statusReceivers".
QList<qint64> statusTimes(const QJsonObject &report)
{
    QList<qint64> times;
    for (const QJsonValue &time : report.value(QStringLiteral("status")).toArray())
        times.append(qint64(time.toDouble()));
    return times;
}

// The last picture sent before the log line at `index`.
QString hashBefore(const Run &run, qsizetype index)
{
    // The search goes backwards and leaves out the entry at `index` itself, so a mark's own index
    // can be passed. With no earlier send the result is an empty string.
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (text(run.log[i], "call") == QLatin1String("send"))
            return text(run.log[i], "hash");
    }
    return {};
}

} // namespace

class TestNetworkOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void missingLibraryShowsOnlyWhileOn();
    void instancePointerBelongsToTheLastOne();
    void senderStartsUnderTheNameWithTheTextView();
    void newNameRestartsTheSenderAndKeepsTheView();
    void newContentSwapsTheViewAndKeepsTheSender();
    void anyOtherContentGivesTheTextView_data();
    void anyOtherContentGivesTheTextView();
    void templateReachesTheLiveTextView();
    void turningOffStopsEverythingAndOnBuildsAnewView();
    void receiversShowWithinASecond();
    void settingWithNoEffectHereResendsAndReports();
    void refusedSenderStopsAtTheNextTickAndIsTriedAgain();
    void failedViewKeepsItsErrorAndIsBuiltAgain_data();
    void failedViewKeepsItsErrorAndIsBuiltAgain();
};

// A failure here ends the whole run before any test, so that the tests never work on a settings
// store that could not be made fresh.
void TestNetworkOutputs::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

// Runs before every test and every data row. Without it the name "Sala" or an output left on by
// one test would be the starting state of the next.
void TestNetworkOutputs::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
}

// The status count traces the calls: apply() gives 1, turning on 2, the new name 3 and turning off
// 4. No event loop runs in between, so each status has to be sent within the call that causes it.
void TestNetworkOutputs::missingLibraryShowsOnlyWhileOn()
{
    SettingsController settings(libraryRoot);
    // The settings are declared before the outputs that hold a pointer to them, so they are
    // destroyed after them.
    NetworkOutputs network(nullptr, &settings, nullptr);
    QSignalSpy status(&network, &NetworkOutputs::statusChanged);
    QCOMPARE(network.error(), QString());
    // Applying while the output is off looks for no library, so no error appears, but the status
    // is still told once.
    network.apply();
    QCOMPARE(network.error(), QString());
    QCOMPARE(status.size(), 1);

    // No network video library beside this program.
    settings.setOmtOn(true);
    QCOMPARE(status.size(), 2);
    // The properties are read by name, as a QML document would. A renamed property would give an
    // invalid QVariant and fail the comparison.
    QCOMPARE(network.property("errore").toString(), QStringLiteral("libomt non trovata"));
    QCOMPARE(network.property("omtDisponibile"), QVariant(false));
    QCOMPARE(network.property("attiva"), QVariant(false));
    QCOMPARE(network.property("connessioni"), QVariant(0));
    QCOMPARE(network.property("syphonAttivo"), QVariant(false));
    // A change made while the library is missing goes through apply again and must leave the error
    // standing.
    settings.setOmtName(QStringLiteral("Sala"));
    QCOMPARE(network.error(), QStringLiteral("libomt non trovata"));

    settings.setOmtOn(false);
    QCOMPARE(network.error(), QString());
    QCOMPARE(status.size(), 4);
}

// The newest object takes over the static pointer. An older one destroyed later must leave the
// pointer alone, and the owner must clear it, or it would dangle.
void TestNetworkOutputs::instancePointerBelongsToTheLastOne()
{
    SettingsController settings(libraryRoot);
    auto first = std::make_unique<NetworkOutputs>(nullptr, &settings, nullptr);
    QCOMPARE(NetworkOutputs::s_instance, first.get());
    auto second = std::make_unique<NetworkOutputs>(nullptr, &settings, nullptr);
    QCOMPARE(NetworkOutputs::s_instance, second.get());
    // The objects go in the order of their making, the case in which an unconditional reset in the
    // destructor would wipe out the pointer to the second.
    first.reset();
    QCOMPARE(NetworkOutputs::s_instance, second.get());
    second.reset();
    QCOMPARE(NetworkOutputs::s_instance, nullptr);
}

// One probe turns the output on, waits for three statuses and reports. The report shows the state
// of the outputs, and the log shows what the library was really asked to do.
void TestNetworkOutputs::senderStartsUnderTheNameWithTheTextView()
{
    const Run run = runNetwork(QStringLiteral("set on true statuses 3 settle report"));
    // value(0) gives an empty object if the probe printed nothing, so the comparisons below fail
    // instead of reading past the end of the list.
    const QJsonObject report = run.printed.value(0);
    QCOMPARE(report.value(QStringLiteral("omtDisponibile")), QJsonValue(true));
    QCOMPARE(report.value(QStringLiteral("attiva")), QJsonValue(true));
    QCOMPARE(text(report, "errore"), QString());
    QCOMPARE(text(report, "indirizzo"), standInAddress);
    QCOMPARE(number(report, "view"), 1);
    QCOMPARE(report.value(QStringLiteral("ready")), QJsonValue(true));
    // The whole object is compared, so an extra or a missing initial property fails too, not just
    // a wrong value.
    QCOMPARE(root(report), (QJsonObject{{QStringLiteral("mode"), QStringLiteral("alfa")},
                                        {QStringLiteral("templateId"), QStringLiteral("regia")},
                                        {QStringLiteral("playMedia"), false},
                                        {QStringLiteral("running"), true}}));
    // Now, at the first tick, and once more 1500 ms after the start.
    const QList<qint64> times = statusTimes(report);
    QCOMPARE(times.size(), 3);
    // 1450 leaves 50 ms of slack below the 1500 ms. Times of 10, 700 and 1505 would pass with
    // 1495.
    QVERIFY2(times[2] - times[0] >= 1450, qPrintable(QString::number(times[2] - times[0])));

    const QList<QJsonObject> creates = run.calls(QStringLiteral("create"));
    QCOMPARE(creates.size(), 1);
    QCOMPARE(text(creates[0], "name"), QStringLiteral("Brevano"));
    QCOMPARE(number(creates[0], "quality"), 100);
    const QList<QJsonObject> sends = run.calls(QStringLiteral("send"));
    // The picture goes out again and again, not once.
    QVERIFY2(sends.size() >= 2, qPrintable(QString::number(sends.size())));
    // The size check above has already returned from the test if there was no send, so last() has
    // an entry to give.
    const QByteArray bytes = record(sends.last());
    QCOMPARE(field<qint32>(bytes, 20), 1920);
    QCOMPARE(field<qint32>(bytes, 24), 1080);
    QCOMPARE(field<qint32>(bytes, 36), 30);
    QCOMPARE(field<qint32>(bytes, 40), 1);
    // The picture's corner proves that the pixels arrive in the sender's byte order, which the
    // fields read above can't show.
    QCOMPARE(text(sends.last(), "first"), textViewBlue);
}

// The name belongs to the sender and the picture to the view, so a rename must destroy and create
// the one without touching the other. The marks cut the log into the part before the change and
// the part after it.
void TestNetworkOutputs::newNameRestartsTheSenderAndKeepsTheView()
{
    const Run run = runNetwork(
        QStringLiteral("set on true settle report mark rename set name Sala settle report"));
    const QJsonObject before = run.printed.value(0);
    const QJsonObject after = run.printed.value(1);
    QCOMPARE(number(after, "view"), number(before, "view"));
    // The view rendered nothing new: the restarted sender got its last picture.
    QCOMPARE(number(after, "frames"), number(before, "frames"));
    QCOMPARE(after.value(QStringLiteral("attiva")), QJsonValue(true));

    const qsizetype mark = run.indexOf(QStringLiteral("rename"));
    const qsizetype destroyed = run.indexOf(QStringLiteral("destroy"), mark);
    const qsizetype created = run.indexOf(QStringLiteral("create"), mark);
    // indexOf gives -1 for an entry that isn't there, so these comparisons also prove that each
    // entry exists before the log is indexed with it. The old sender has to be gone before the new
    // one is made.
    QVERIFY(mark > 0 && destroyed > mark && created > destroyed);
    QCOMPARE(text(run.log[created], "name"), QStringLiteral("Sala"));
    const qsizetype resent = run.indexOf(QStringLiteral("send"), created);
    QVERIFY(resent > created);
    // Equal hashes mean the same picture. Together with the unchanged frame count this shows that
    // receivers of the new sender need not wait for the next render.
    QCOMPARE(text(run.log[resent], "hash"), hashBefore(run, mark));
}

// Here the view changes and the sender stays, the reverse of a rename. The view's number rises to
// 2 while "views" stays at 1, so the old view is gone and not just hidden.
void TestNetworkOutputs::newContentSwapsTheViewAndKeepsTheSender()
{
    const Run run = runNetwork(QStringLiteral(
        "set on true settle report mark swap set content programma settle report mark done"));
    const QJsonObject after = run.printed.value(1);
    QCOMPARE(number(after, "view"), 2);
    QCOMPARE(number(after, "views"), 1);
    QCOMPARE(root(after), (QJsonObject{{QStringLiteral("followOutputOn"), false},
                                       {QStringLiteral("playMedia"), true},
                                       {QStringLiteral("playAudio"), false},
                                       {QStringLiteral("showInputs"), false}}));

    const qsizetype mark = run.indexOf(QStringLiteral("swap"));
    const qsizetype done = run.indexOf(QStringLiteral("done"));
    QVERIFY(mark > 0 && done > mark);
    // The one destroy after the swap belongs to the end of the probe, after the last mark. One
    // between the marks would mean that receivers lost their connection.
    QVERIFY(run.indexOf(QStringLiteral("destroy"), mark) > done);
    QCOMPARE(run.indexOf(QStringLiteral("create"), mark), -1);
    // The entry just before the last mark must be a send with the new view's colour, so the old
    // view's picture is no longer repeated by then.
    QCOMPARE(text(run.log[done - 1], "first"), programViewColour);
}

// The values are matched exactly: a different first letter is enough to miss "programma".
void TestNetworkOutputs::anyOtherContentGivesTheTextView_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("misspelt") << QStringLiteral("xyz");
    QTest::newRow("another case") << QStringLiteral("Programma");
    QTest::newRow("empty") << QString();
}

void TestNetworkOutputs::anyOtherContentGivesTheTextView()
{
    QFETCH(QString, content);
    // The step list is passed directly because the empty content would be lost among the spaces of
    // a single string. The content is set before the output goes on, so the first view is already
    // made from it.
    const Run run = runProbe(QStringLiteral(NETWORK_PROBE), QStringLiteral(OMT_STANDIN_FULL),
                             {QStringLiteral("set"), QStringLiteral("content"), content,
                              QStringLiteral("set"), QStringLiteral("on"), QStringLiteral("true"),
                              QStringLiteral("report")});
    // The program view's root has no "mode", so this value alone tells the two views apart.
    QCOMPARE(text(root(run.printed.value(0)), "mode"), QStringLiteral("alfa"));
}

// Three reports are taken: before the change, after a new template, and after another template
// with the program view live. The same view number in the first two shows that the template is set
// on the running view and doesn't rebuild it.
void TestNetworkOutputs::templateReachesTheLiveTextView()
{
    const Run run = runNetwork(QStringLiteral(
        "set on true settle report mark template set template mio set mode verde settle "
        "report mark program set content programma wait 200 set template altro wait 200 report"));
    const QJsonObject before = run.printed.value(0);
    const QJsonObject after = run.printed.value(1);
    QCOMPARE(number(after, "view"), number(before, "view"));
    QCOMPARE(text(root(after), "templateId"), QStringLiteral("mio"));
    // The video-mixer window's own mode never reaches the network output.
    QCOMPARE(text(root(after), "mode"), QStringLiteral("alfa"));
    QVERIFY(number(after, "frames") > number(before, "frames"));
    const qsizetype program = run.indexOf(QStringLiteral("program"));
    QVERIFY(program > run.indexOf(QStringLiteral("template")));
    // The entry before the "program" mark is the last picture under the new template; its corner
    // has turned from blue to red.
    QCOMPARE(text(run.log[program - 1], "first"), textViewRed);

    // The program view has no template to follow.
    const QJsonObject programView = run.printed.value(2);
    QCOMPARE(number(programView, "view"), 2);
    QVERIFY(!root(programView).contains(QStringLiteral("templateId")));
}

// The four reports are: on, just after turning off, three statuses in, and on again. The second
// follows the switch at once, so the stop can't wait for a tick.
void TestNetworkOutputs::turningOffStopsEverythingAndOnBuildsAnewView()
{
    const Run run = runNetwork(QStringLiteral(
        "set on true wait 400 report set on false report statuses 3 report set on true wait 300 "
        "report"));
    const QJsonObject off = run.printed.value(1);
    QCOMPARE(off.value(QStringLiteral("attiva")), QJsonValue(false));
    QCOMPARE(number(off, "connessioni"), 0);
    QCOMPARE(number(off, "views"), 0);
    QCOMPARE(text(off, "errore"), QString());
    // The address stays filled in while the output is off.
    QCOMPARE(text(off, "indirizzo"), standInAddress);
    QVERIFY(run.indexOf(QStringLiteral("destroy")) > 0);

    // The status promised 1500 ms after the start still comes, though the output is off.
    const QList<qint64> times = statusTimes(run.printed.value(2));
    QCOMPARE(times.size(), 3);
    QVERIFY2(times[2] - times[0] >= 1450, qPrintable(QString::number(times[2] - times[0])));

    const QJsonObject on = run.printed.value(3);
    QCOMPARE(on.value(QStringLiteral("attiva")), QJsonValue(true));
    // The view count goes on over the switch, so 2 means a new view and not the first one kept
    // aside.
    QCOMPARE(number(on, "view"), 2);
    QCOMPARE(run.calls(QStringLiteral("create")).size(), 2);
}

// The place of a status in the list is compared with the number of statuses counted when the timer
// fired, which doesn't depend on how fast the machine runs.
void TestNetworkOutputs::receiversShowWithinASecond()
{
    // Once the start's statuses are over, the receivers change twice, the second time just as a
    // status told of the first change: a tick each second tells of it at the next one.
    // A timer of ours due 1300 ms after the second change runs after the program's tick.
    const Run run = runNetwork(QStringLiteral("set on true statuses 3 receivers 2 told 2 "
                                              "receivers 3 deadline 1300 told 3 passed report"));
    const QJsonObject report = run.printed.value(0);
    QCOMPARE(number(report, "connessioni"), 3);
    const QList<qint64> times = statusTimes(report);
    const QJsonArray told = report.value(QStringLiteral("statusReceivers")).toArray();
    const QVariantList receivers = told.toVariantList();
    const qsizetype two = receivers.indexOf(QVariant(2));
    const qsizetype three = receivers.indexOf(QVariant(3));
    // At least three statuses, those of the start, must precede the first that tells of 2
    // receivers. A missing value gives -1 and fails here.
    QVERIFY2(two >= 3 && three > two && three < times.size(),
             qPrintable(QJsonDocument(told).toJson(QJsonDocument::Compact)));
    const qint64 statusesAtDeadline
        = report.value(QStringLiteral("deadlines")).toArray().at(0).toInteger();
    // An index below the count means that the status came before the timer: index 5 needs a count
    // of at least 6.
    QVERIFY2(three < statusesAtDeadline,
             qPrintable(QStringLiteral("told as status %1, %2 statuses before the timer of 1300 ms")
                            .arg(three)
                            .arg(statusesAtDeadline)));
}

// A change to the syphon setting still runs apply, which must leave view and sender as they are
// while it sends the picture again and tells the status.
void TestNetworkOutputs::settingWithNoEffectHereResendsAndReports()
{
    const Run run = runNetwork(QStringLiteral("set on true wait 300 report mark syphon clock set "
                                              "syphon true deadline 150 later 1450 passed report "
                                              "mark done"));
    const QJsonObject before = run.printed.value(0);
    const qint64 changed = run.printed.value(1).value(QStringLiteral("at")).toInteger();
    const QJsonObject after = run.printed.value(2);
    QCOMPARE(number(after, "view"), number(before, "view"));
    const qsizetype mark = run.indexOf(QStringLiteral("syphon"));
    const qsizetype done = run.indexOf(QStringLiteral("done"));
    QVERIFY(mark > 0 && run.indexOf(QStringLiteral("destroy"), mark) > done);
    QCOMPARE(run.indexOf(QStringLiteral("create"), mark), -1);
    QVERIFY(run.indexOf(QStringLiteral("send"), mark) < done);

    // One status now (before a timer of ours 150 ms after the change) and one 1500 ms later,
    // besides the first run's and the ticks'.
    const QList<qint64> times = statusTimes(after);
    // If no status came after the change, `now` is the size of the list, which can't be below the
    // count taken at the deadline, so the check fails. With two earlier statuses, `now` is 2 and
    // the count must be 3 or more.
    const qsizetype now = std::find_if(times.begin(), times.end(),
                                       [&](qint64 t) { return t >= changed; })
                          - times.begin();
    const qint64 statusesAtDeadline
        = after.value(QStringLiteral("deadlines")).toArray().at(0).toInteger();
    QVERIFY2(now < statusesAtDeadline,
             qPrintable(QStringLiteral("status %1 came after the change, %2 before the timer")
                            .arg(now)
                            .arg(statusesAtDeadline)));
    QVERIFY(std::any_of(times.begin(), times.end(), [&](qint64 t) { return t >= changed + 1450; }));
}

// The refusal is not known at once: the first report still says active, and only the tick finds no
// sender, stops the output and sets the error. Applying again starts afresh and clears the error,
// so the library is asked twice in all.
void TestNetworkOutputs::refusedSenderStopsAtTheNextTickAndIsTriedAgain()
{
    const Run run
        = runNetwork(QStringLiteral("set on true report off report apply report"),
                     environmentWith(QStringLiteral("OMTSTANDIN_NO_SENDER"), QStringLiteral("1")));
    QCOMPARE(run.printed.value(0).value(QStringLiteral("attiva")), QJsonValue(true));
    const QJsonObject refused = run.printed.value(1);
    QCOMPARE(refused.value(QStringLiteral("attiva")), QJsonValue(false));
    QCOMPARE(text(refused, "errore"), QStringLiteral("libomt non ha creato la sorgente di rete"));
    QCOMPARE(number(refused, "connessioni"), 0);
    QCOMPARE(number(refused, "views"), 0);

    const QJsonObject again = run.printed.value(2);
    QCOMPARE(again.value(QStringLiteral("attiva")), QJsonValue(true));
    QCOMPARE(text(again, "errore"), QString());
    QCOMPARE(run.calls(QStringLiteral("create")).size(), 2);
}

// The first document fails to load; the second loads but its root can't be shown. The error is
// searched for as a part, since the first message holds more than the type's name.
void TestNetworkOutputs::failedViewKeepsItsErrorAndIsBuiltAgain_data()
{
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("error");
    QTest::newRow("an error in the document")
        << QStringLiteral("netviews-broken") << QStringLiteral("NoSuchType");
    QTest::newRow("a root that is no visual item")
        << QStringLiteral("netviews-notvisual")
        << QStringLiteral("il documento non è un elemento visivo");
}

// "documents" comes first among the steps, because the view is made as soon as the output goes on.
// The last change, to the program content, shows that a failed view doesn't block a good one.
void TestNetworkOutputs::failedViewKeepsItsErrorAndIsBuiltAgain()
{
    QFETCH(QString, documents);
    QFETCH(QString, error);
    const Run run = runNetwork(QStringLiteral("documents ") + documents
                               + QStringLiteral(" set on true wait 300 report set syphon true "
                                                "report set content programma settle report"));
    const QJsonObject failed = run.printed.value(0);
    QVERIFY2(text(failed, "errore").contains(error), qPrintable(text(failed, "errore")));
    QCOMPARE(failed.value(QStringLiteral("ready")), QJsonValue(false));
    // The sender keeps running, with nothing to send.
    QCOMPARE(failed.value(QStringLiteral("attiva")), QJsonValue(true));
    const QString warning
        = QStringLiteral("Uscite in rete: vista fuori schermo: \"%1\"").arg(text(failed, "errore"));
    QVERIFY(failed.value(QStringLiteral("warnings")).toArray().contains(warning));

    // The same content again: the view is made anew and its error still shows.
    const QJsonObject again = run.printed.value(1);
    QCOMPARE(text(again, "errore"), text(failed, "errore"));
    QCOMPARE(number(again, "view"), number(failed, "view") + 1);
    QCOMPARE(again.value(QStringLiteral("ready")), QJsonValue(false));

    const QJsonObject program = run.printed.value(2);
    QCOMPARE(program.value(QStringLiteral("ready")), QJsonValue(true));
    QCOMPARE(text(program, "errore"), QString());
    // One create over all three views: a failed view never costs the sender its place on the
    // network.
    QCOMPARE(run.calls(QStringLiteral("create")).size(), 1);
    // The very first send of the whole run already has the program's colour, so nothing was sent
    // while the views were failing.
    QCOMPARE(text(run.calls(QStringLiteral("send")).value(0), "first"), programViewColour);
}

// No GUI application is needed in this process: the tests that render views do so in the probes.
QTEST_GUILESS_MAIN(TestNetworkOutputs)
#include "tst_networkoutputs.moc"
