/*
 * Exercises the remote control at two levels: the JSON document a RemoteState turns into, and the
 * commands that change what that document reports. Table-driven slots fill a RemoteState by hand
 * or call RemoteServer::command() directly and compare the members a row names, while the network
 * slots sign in with the PIN and then post or read with the returned cookie. Before each test
 * init() writes an event and a timer file to a scratch folder and builds show, settings, timers
 * and server on it; cleanup() takes them down in reverse. The static TimerService::s_instance is
 * shared state too, and some rows clear it.
 */
#include "remote/remotecommands.h"
#include "remote/remoteserver.h"
#include "remote/remotestate.h"

#include "audio/timerservice.h"
#include "common/remotepeer.h"
#include "common/samples.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "common/translations.h"
#include "output/settingscontroller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// Lets the test tables store a RemoteState in a column and fetch it again by type. The macro has
// to stand at global scope, ahead of the first addColumn<RemoteState>().
Q_DECLARE_METATYPE(RemoteState)

using namespace RemotePeer;
using namespace TestSupport;
using namespace TestSupport::Stored;

namespace {

// Stands in for one row of a slide, block or timer list. A key given twice keeps its last value,
// since insert() replaces.
QVariantMap row(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &[key, value] : entries)
        map.insert(key, value);
    return map;
}

// Broken JSON and a top-level array both come out as an empty object, so a bad answer shows up
// later as missing members and not as a parse error here.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// A typing mistake in the literal gives an empty map, which command() answers as an unknown
// action, just as in the "no action" row.
QVariantMap commandOf(const char *json)
{
    return parse(json).toVariantMap();
}

// Every member of expected, compared by value; the document may hold more.
bool holds(const QJsonObject &document, const QJsonObject &expected, QString *mismatch)
{
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        // A missing key reads as Undefined, which differs from an expected "" or false, so absence
        // counts as a mismatch. Nested values are compared whole: an extra member inside "timer"
        // fails, while an extra one at the top level passes.
        if (document.value(it.key()) != it.value()) {
            *mismatch = it.key() + QStringLiteral(": ")
                        + QString::fromUtf8(
                            QJsonDocument(QJsonObject{{it.key(), document.value(it.key())}})
                                .toJson(QJsonDocument::Compact));
            // The first difference ends the search, so the message names a single key. A member
            // that is absent prints as {}, because an Undefined value isn't stored in the object.
            return false;
        }
    }
    return true;
}

// The sign-in bodies posted to /accesso spell out the same digits as literals, so they have to
// change together with this constant.
const QString PIN = QStringLiteral("246810");

} // namespace

// The document a phone reads and the commands it sends.
class TestRemoteState : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDir> m_dir;
    // Makes the show and holds the live object handed to the server, so it is built before both
    // and released after them.
    std::unique_ptr<ShowRig> m_rig;
    std::unique_ptr<ShowController> m_show;
    std::unique_ptr<SettingsController> m_settings;
    // Owned here, while TimerService::s_instance merely points at it. The server's constructor
    // isn't given this object.
    std::unique_ptr<TimerService> m_timers;
    std::unique_ptr<RemoteServer> m_server;

    // Reads the document in process, with no listening port and no sign-in, so command rows need
    // no network.
    QJsonObject state() const { return parse(m_server->stateJson()); }

private Q_SLOTS:
    // A failed check here ends the whole run, whereas the same check in init() fails the test
    // about to start.
    void initTestCase() { QVERIFY(freshSettingsStore()); }

    // One rundown "culto" of the day "Domenica": blocks a (two slides), b (one); timers t1 (a
    // five-minute countdown, active) and t2 (a stopwatch).
    void init()
    {
        // Rows compare the recent messages as a complete array, such as ["Tempo"], so a message
        // remembered by an earlier row must not survive into the next one.
        QVERIFY(freshSettingsStore());
        m_dir = std::make_unique<ScratchDir>();
        const QJsonObject event = Stored::event(
            "sera",
            {day("Domenica", {rundown("r1", "culto",
                                      {freeBlock("a", "Apertura",
                                                 {slide("a1", SlideKinds::text, "A uno"),
                                                  slide("a2", SlideKinds::text, "A due")}),
                                       freeBlock("b", "Benedizione",
                                                 {slide("b1", SlideKinds::text, "B uno")})})})});
        // Both files go to disk ahead of the objects that are given this folder, because the tests
        // expect their content without a further load call.
        QVERIFY(writeAll(m_dir->filePath(QStringLiteral("eventi/sera.json")), indented(event)));
        // The duration is in seconds: 300 is read back as "5:00". "attivo" makes t1 the timer that
        // commands without a key act on.
        QVERIFY(writeAll(m_dir->filePath(QStringLiteral("timer.json")), R"({
            "formato": "quorvella.timer/1", "attivo": "t1", "timer": [
                {"id": "t1", "nome": "Predica", "tipo": "durata", "durata": 300, "ora": ""},
                {"id": "t2", "nome": "Crono", "tipo": "cronometro", "durata": 0, "ora": ""}]})"));
        m_rig = std::make_unique<ShowRig>();
        m_show = m_rig->make(m_dir->path());
        // Needs the finished show, whose library folder it is given.
        m_settings = std::make_unique<SettingsController>(m_show->libraryDir(), nullptr);
        // The network tests sign in with this PIN, so it is set before a request can arrive.
        m_settings->setRemotePin(PIN);
        m_timers = std::make_unique<TimerService>(m_dir->path(), nullptr);
        // Set anew for each row, because commands() clears the pointer for rows that run without
        // timers.
        TimerService::s_instance = m_timers.get();
        // Takes plain pointers to objects the fixture owns. It doesn't listen yet; the tests that
        // use the network call start() themselves.
        m_server = std::make_unique<RemoteServer>(m_show.get(), m_rig->live.get(), m_settings.get(),
                                                  nullptr);
    }

    void cleanup()
    {
        // The server goes first because it was given pointers to the show, the live object and the
        // settings. The scratch folder goes last, after the objects that were built on its path.
        m_server.reset();
        m_timers.reset();
        m_settings.reset();
        m_show.reset();
        m_rig.reset();
        m_dir.reset();
    }

    void buildsTheDocument_data()
    {
        QTest::addColumn<RemoteState>("state");
        QTest::addColumn<QJsonObject>("expected");
        // holds() ignores members it wasn't asked about, so keys that must not appear need a
        // column of their own.
        QTest::addColumn<QStringList>("absent");

        // Leaves the other fields at their defaults, so a row varies the slides alone.
        const auto slides = [](const QVariantList &rows) {
            RemoteState state;
            state.slides = rows;
            return state;
        };
        // Numbers the keys from 0 as the input rows do: the third text, "[video]", belongs to
        // "chiave" "2". The label is expected as an empty string because the rows carry none.
        const auto slideTexts = [](const QStringList &texts) {
            QJsonArray array;
            for (int i = 0; i < texts.size(); ++i)
                array.append(QJsonObject{{"chiave", QString::number(i)},
                                         {"etichetta", QString()},
                                         {"testo", texts.at(i)}});
            return QJsonObject{{"slide", array}};
        };
        // Pins the order of choice: text first, then the composition mark, then the kind of media.
        // Row 1 is both a composition and a video and gives "[composizione]". A single blank in
        // row 4 still counts as text and hides the image placeholder, and a row with nothing to
        // show gives "".
        QTest::newRow("slide texts and placeholders")
            << slides({row({{"key", "0"}, {"testo", "Testo"}, {"tipoMedia", "video"}}),
                       row({{"key", "1"}, {"composizione", true}, {"tipoMedia", "video"}}),
                       row({{"key", "2"}, {"tipoMedia", "video"}}),
                       row({{"key", "3"}, {"tipoMedia", "immagine"}}),
                       row({{"key", "4"}, {"testo", " "}, {"tipoMedia", "immagine"}}),
                       row({{"key", "5"}})})
            << slideTexts({"Testo", "[composizione]", "[video]", "[immagine]", " ", ""})
            << QStringList();

        RemoteState blocks;
        // The second block has a key and nothing else; its title and type must still appear, as
        // empty strings.
        blocks.blocks = {row({{"key", "u1"}, {"titolo", "Canto"}, {"tipo", "canzone"}}),
                         row({{"key", "u2"}})};
        // With no selection "bloccoAttivo" and "slide" stay in the document as "" and [], so a
        // reader needn't test for their presence.
        QTest::newRow("blocks, nothing selected")
            << blocks
            << QJsonObject{{"blocchi",
                            QJsonArray{
                                QJsonObject{
                                    {"chiave", "u1"}, {"titolo", "Canto"}, {"tipo", "canzone"}},
                                QJsonObject{{"chiave", "u2"}, {"titolo", ""}, {"tipo", ""}}}},
                           {"bloccoAttivo", ""},
                           {"slide", QJsonArray()}}
            << QStringList();

        // There is one text member for two messages: the stage text wins, while the two flags
        // report each message separately.
        RemoteState both;
        both.stageMessage = "Palco";
        both.audienceMessage = "Sala";
        QTest::newRow("stage and audience message") << both
                                                    << QJsonObject{{"messaggio", "Palco"},
                                                                   {"messaggioPalco", true},
                                                                   {"messaggioPubblico", true}}
                                                    << QStringList();
        // With no stage text the audience text fills "messaggio", and the flags tell where it is
        // shown.
        RemoteState audience;
        audience.audienceMessage = "Sala";
        QTest::newRow("audience message only") << audience
                                               << QJsonObject{{"messaggio", "Sala"},
                                                              {"messaggioPalco", false},
                                                              {"messaggioPubblico", true}}
                                               << QStringList();

        RemoteState timers;
        timers.hasTimers = true;
        // The state is given no type for the active timer, so "durata" has to come from the row of
        // "y". The "timers" list is compared whole and therefore must carry key and name alone,
        // without the type or the active mark.
        timers.timers = {row({{"id", "x"}, {"nome", "Uno"}, {"tipo", "ora"}}),
                         row({{"id", "y"}, {"nome", "Due"}, {"tipo", "durata"}, {"attivo", true}})};
        timers.activeTimer = "y";
        timers.activeTimerName = "Due";
        timers.activeTimerValue = "4:59";
        timers.timerRunning = true;
        QTest::newRow("active timer")
            << timers
            << QJsonObject{{"timer", QJsonObject{{"nome", "Due"},
                                                 {"chiave", "y"},
                                                 {"tipo", "durata"},
                                                 {"valore", "4:59"},
                                                 {"scaduto", false},
                                                 {"va", true}}},
                           {"timers", QJsonArray{QJsonObject{{"chiave", "x"}, {"nome", "Uno"}},
                                                 QJsonObject{{"chiave", "y"}, {"nome", "Due"}}}}}
            << QStringList();
        RemoteState noTimers;
        // A service without timers still yields the "timer" object, with blank texts and false
        // flags, and an empty list.
        noTimers.hasTimers = true;
        QTest::newRow("no timers at all") << noTimers
                                          << QJsonObject{{"timer", QJsonObject{{"nome", ""},
                                                                               {"chiave", ""},
                                                                               {"tipo", ""},
                                                                               {"valore", ""},
                                                                               {"scaduto", false},
                                                                               {"va", false}}},
                                                         {"timers", QJsonArray()}}
                                          << QStringList();
        // A default RemoteState drops both members altogether, which separates a missing service
        // from an empty one. The expected object is empty, so the row rests on the absent keys.
        QTest::newRow("no timer service")
            << RemoteState() << QJsonObject() << QStringList{"timer", "timers"};
    }
    void buildsTheDocument()
    {
        QFETCH(RemoteState, state);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        // Calls toJson() on the hand-made state; the server built by init() plays no part.
        const QJsonObject document = state.toJson();
        QString mismatch;
        QVERIFY2(holds(document, expected, &mismatch), qPrintable(mismatch));
        for (const QString &key : absent)
            QVERIFY2(!document.contains(key), qPrintable(key));
    }

    void placeholdersFollowTheInterfaceLanguage()
    {
        // slideText() gets no language argument, so the German catalogue must be loaded before the
        // calls and the translator kept alive through them.
        InstalledTranslator german;
        QVERIFY(german.load(catalogPath(QStringLiteral("de"))));
        QCOMPARE(RemoteState::slideText(row({{"tipoMedia", "immagine"}})),
                 QStringLiteral("[Bild]"));
        QCOMPARE(RemoteState::slideText(row({{"composizione", true}})),
                 QStringLiteral("[Komposition]"));
    }

    // What a phone reads over the network: every member, with the show's own values.
    void stateHoldsEveryMemberOfTheShow()
    {
        // Port 0 lets the system pick a free one, which port() then reports, so runs don't compete
        // for a fixed number.
        QVERIFY(m_server->start(0));
        const QByteArray signedIn
            = exchange(m_server->port(), post("/accesso", R"({"pin":"246810"})"));
        const QByteArray cookie = cookieFrom(signedIn);
        QVERIFY(!cookie.isEmpty());
        // Remembering a message doesn't show it: it is expected in "messaggiRecenti" below.
        m_settings->rememberMessage(QStringLiteral("Silenzio"));

        const QByteArray answer = exchange(m_server->port(), get("/stato", cookie));
        QCOMPARE(statusLineOf(answer), QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(headOf(answer).contains("Content-Type: application/json; charset=utf-8\r\n"));
        const QJsonObject document = parse(bodyOf(answer));
        // Both lists are sorted and compared for equality, so a member added to the document or
        // taken from it fails until this list follows.
        QStringList keys = document.keys();
        QStringList expected{
            "evento",          "scaletta",    "blocchi",    "bloccoAttivo",   "slide",
            "inOnda",          "testoInOnda", "successivo", "diretta",        "logo",
            "sfondo",          "lingua",      "messaggio",  "messaggioPalco", "messaggioPubblico",
            "messaggiRecenti", "timer",       "timers"};
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        // The same exact check one level down, where the outer key list can't see a change.
        QStringList timerKeys = document.value("timer").toObject().keys();
        timerKeys.sort();
        QCOMPARE(timerKeys, (QStringList{"chiave", "nome", "scaduto", "tipo", "va", "valore"}));

        QCOMPARE(document.value("scaletta").toString(), m_show->scalettaLabel());
        QCOMPARE(document.value("blocchi").toArray().size(), 2);
        QCOMPARE(document.value("blocchi").toArray().at(1).toObject().value("titolo"),
                 QJsonValue("Benedizione"));
        QCOMPARE(document.value("lingua"), QJsonValue("it"));
        QCOMPARE(document.value("messaggiRecenti"), QJsonValue(QJsonArray{"Silenzio"}));
        // The timer hasn't been started, so the 300 seconds from the file read as a full "5:00"
        // however long the requests take.
        QCOMPARE(document.value("timer").toObject().value("valore"), QJsonValue("5:00"));
        QCOMPARE(document.value("timer").toObject().value("tipo"), QJsonValue("durata"));
        QCOMPARE(document.value("timers").toArray().size(), 2);
    }

    void avantiMovesTheSlideOnAir()
    {
        QVERIFY(m_server->start(0));
        const QByteArray cookie
            = cookieFrom(exchange(m_server->port(), post("/accesso", R"({"pin":"246810"})")));
        // With nothing on air, the first "avanti" takes the first slide of the selected block, so
        // a block is selected beforehand.
        m_show->selectItem(QStringLiteral("a"));
        const auto step = [&] {
            return exchange(m_server->port(), post("/comando", R"({"azione":"avanti"})", cookie));
        };
        // Folds text, slide key and next text into one string, so that one comparison covers all
        // three. A slide key is the block's id and the slide's id joined by a slash, as in "a/a1".
        const auto onAir = [&] {
            const QJsonObject document
                = parse(bodyOf(exchange(m_server->port(), get("/stato", cookie))));
            return document.value("testoInOnda").toString() + QLatin1Char('|')
                   + document.value("inOnda").toString() + QLatin1Char('|')
                   + document.value("successivo").toString();
        };
        // QJsonObject writes its keys in sorted order, which puts "errore" before "ok". The reply
        // is compared byte for byte, head included, so the order matters.
        const QByteArray ok = R"({"errore":"","ok":true})";
        QCOMPARE(step(), replyHead("HTTP/1.1 200 OK", "application/json", ok.size()) + ok);
        QCOMPARE(onAir(), QStringLiteral("A uno|a/a1|A due"));
        step();
        // On the last slide of block a, the next text already looks ahead into block b, though the
        // selection hasn't moved yet.
        QCOMPARE(onAir(), QStringLiteral("A due|a/a2|B uno"));
        // Past the block's end the next block is selected and its first slide shown.
        step();
        // b1 is the last slide of the rundown, so the part after the second bar is empty.
        QCOMPARE(onAir(), QStringLiteral("B uno|b/b1|"));
        QCOMPARE(m_show->currentUid(), QStringLiteral("b"));
    }

    void commandErrorsAnswer400_data()
    {
        // The body is kept as raw bytes so that a row can send JSON that isn't an object.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("unknown action")
            << QByteArray(R"({"azione":"salta"})")
            << QByteArray(R"({"errore":"comando sconosciuto","ok":false})");
        // An array parses well but yields no action, so it gets the same answer as an unknown
        // name.
        QTest::newRow("no JSON object")
            << QByteArray("[1,2]") << QByteArray(R"({"errore":"comando sconosciuto","ok":false})");
        // The stage is chosen, so the blank text alone causes the refusal.
        QTest::newRow("empty message")
            << QByteArray(R"({"azione":"messaggio","testo":"  ","palco":true})")
            << QByteArray(R"({"errore":"messaggio vuoto","ok":false})");
    }
    void commandErrorsAnswer400()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, answer);
        QVERIFY(m_server->start(0));
        const QByteArray cookie
            = cookieFrom(exchange(m_server->port(), post("/accesso", R"({"pin":"246810"})")));
        QCOMPARE(exchange(m_server->port(), post("/comando", body, cookie)),
                 replyHead("HTTP/1.1 400 Bad Request", "application/json", answer.size()) + answer);
        // Nothing went on air and no message was shown.
        QCOMPARE(m_rig->live->textOn(), false);
        QCOMPARE(m_rig->live->stageMessage(), QString());
    }

    void commands_data()
    {
        // Commands that bring the show into its starting position; commands() requires each of
        // them to succeed.
        QTest::addColumn<QVariantList>("before");
        QTest::addColumn<QVariantMap>("command");
        QTest::addColumn<bool>("withTimers");
        // An empty string means the command was accepted, which isn't the same as having changed
        // something.
        QTest::addColumn<QString>("error");
        // Members of the state document after the command.
        QTest::addColumn<QJsonObject>("after");

        const auto cmds = [](std::initializer_list<const char *> list) {
            QVariantList out;
            for (const char *json : list)
                out.append(commandOf(json));
            return out;
        };
        // The rows compare with the shared constants; the wording of two of them is pinned as
        // literals in commandErrorsAnswer400_data().
        const QString unknown = RemoteCommands::Unknown;
        const QString empty = RemoteCommands::EmptyMessage;
        const QString noTimers = RemoteCommands::NoTimers;

        QTest::newRow("avanti from nothing on air")
            << cmds({R"({"azione":"blocco","chiave":"a"})"}) << commandOf(R"({"azione":"avanti"})")
            << true << QString() << QJsonObject{{"testoInOnda", "A uno"}, {"bloccoAttivo", "a"}};
        QTest::newRow("names are case-sensitive")
            << QVariantList() << commandOf(R"({"azione":"Avanti"})") << true << unknown
            << QJsonObject{{"inOnda", ""}};
        // An empty map has no action at all. The empty object at the end means that the row makes
        // no claim about the state.
        QTest::newRow("no action")
            << QVariantList() << QVariantMap() << true << unknown << QJsonObject();
        // Three steps forward reach a1, a2 and then b1. One step back lands on a2, the last slide
        // of block a and not its first, and the selection follows.
        QTest::newRow("indietro crosses into the previous block")
            << cmds({R"({"azione":"blocco","chiave":"a"})", R"({"azione":"avanti"})",
                     R"({"azione":"avanti"})", R"({"azione":"avanti"})"})
            << commandOf(R"({"azione":"indietro"})") << true << QString()
            << QJsonObject{{"testoInOnda", "A due"}, {"bloccoAttivo", "a"}};
        // Unlike "avanti", going back doesn't put a first slide on air, and the selection stays on
        // b.
        QTest::newRow("indietro with nothing on air")
            << cmds({R"({"azione":"blocco","chiave":"b"})"})
            << commandOf(R"({"azione":"indietro"})") << true << QString()
            << QJsonObject{{"inOnda", ""}, {"bloccoAttivo", "b"}};
        // a1 is on air while the selection has moved on to b. Showing a2 by its key must not pull
        // the selection back to a.
        QTest::newRow("slide keeps the selection")
            << cmds({R"({"azione":"blocco","chiave":"b"})", R"({"azione":"blocco","chiave":"a"})",
                     R"({"azione":"avanti"})", R"({"azione":"bloccoSucc"})"})
            << commandOf(R"({"azione":"slide","chiave":"a/a2"})") << true << QString()
            << QJsonObject{{"testoInOnda", "A due"}, {"bloccoAttivo", "b"}};
        // The key of the slide already on air acts as a toggle. The place in the rundown is kept,
        // so the next text is still "A due".
        QTest::newRow("slide on air again blanks it")
            << cmds({R"({"azione":"blocco","chiave":"a"})", R"({"azione":"avanti"})"})
            << commandOf(R"({"azione":"slide","chiave":"a/a1"})") << true << QString()
            << QJsonObject{{"inOnda", ""}, {"testoInOnda", ""}, {"successivo", "A due"}};
        QTest::newRow("slide without a key") << QVariantList() << commandOf(R"({"azione":"slide"})")
                                             << true << unknown << QJsonObject();
        // A key that matches no slide is accepted without an error and changes nothing, whereas a
        // missing key is refused.
        QTest::newRow("stale slide key")
            << QVariantList() << commandOf(R"({"azione":"slide","chiave":"z/z"})") << true
            << QString() << QJsonObject{{"inOnda", ""}};
        QTest::newRow("blocco selects, nothing on air")
            << QVariantList() << commandOf(R"({"azione":"blocco","chiave":"b"})") << true
            << QString() << QJsonObject{{"bloccoAttivo", "b"}, {"inOnda", ""}};
        // An empty key is refused in the same way as a missing one.
        QTest::newRow("blocco without a key")
            << QVariantList() << commandOf(R"({"azione":"blocco","chiave":""})") << true << unknown
            << QJsonObject();
        QTest::newRow("bloccoSucc") << cmds({R"({"azione":"blocco","chiave":"a"})"})
                                    << commandOf(R"({"azione":"bloccoSucc"})") << true << QString()
                                    << QJsonObject{{"bloccoAttivo", "b"}};
        // The selection stops at the last block and doesn't wrap round to a; reaching the end
        // isn't an error.
        QTest::newRow("bloccoSucc at the end stays")
            << cmds({R"({"azione":"blocco","chiave":"b"})"})
            << commandOf(R"({"azione":"bloccoSucc"})") << true << QString()
            << QJsonObject{{"bloccoAttivo", "b"}};
        QTest::newRow("bloccoPrec") << cmds({R"({"azione":"blocco","chiave":"b"})"})
                                    << commandOf(R"({"azione":"bloccoPrec"})") << true << QString()
                                    << QJsonObject{{"bloccoAttivo", "a"}};
        QTest::newRow("logo") << QVariantList() << commandOf(R"({"azione":"logo"})") << true
                              << QString() << QJsonObject{{"logo", true}};
        // Clears the text without losing the place: a1 goes off air and "A due" remains next.
        QTest::newRow("testoVia")
            << cmds({R"({"azione":"blocco","chiave":"a"})", R"({"azione":"avanti"})"})
            << commandOf(R"({"azione":"testoVia"})") << true << QString()
            << QJsonObject{{"inOnda", ""}, {"testoInOnda", ""}, {"successivo", "A due"}};
        // No background was set beforehand, so this row shows that the command is accepted and the
        // member stays empty.
        QTest::newRow("sfondoVia") << QVariantList() << commandOf(R"({"azione":"sfondoVia"})")
                                   << true << QString() << QJsonObject{{"sfondo", ""}};
        // The trimmed text is both shown and remembered. "pubblico" is left out and counts as
        // false.
        QTest::newRow("message on stage, trimmed")
            << QVariantList()
            << commandOf(R"({"azione":"messaggio","testo":"  Tempo  ","palco":true})") << true
            << QString()
            << QJsonObject{{"messaggio", "Tempo"},
                           {"messaggioPalco", true},
                           {"messaggioPubblico", false},
                           {"messaggiRecenti", QJsonArray{"Tempo"}}};
        QTest::newRow("message to both")
            << QVariantList()
            << commandOf(R"({"azione":"messaggio","testo":"Ciao","palco":true,"pubblico":true})")
            << true << QString()
            << QJsonObject{{"messaggioPalco", true}, {"messaggioPubblico", true}};
        // Two different letters reveal which end is cut off.
        const QString longText = QString(150, QLatin1Char('x')) + QString(100, QLatin1Char('y'));
        // The blanks in front are trimmed before the cut.
        QVariantMap longMessage{{"azione", "messaggio"},
                                {"testo", QStringLiteral("   ") + longText},
                                {"pubblico", true}};
        // 150 x and 50 y. Cutting before trimming would spend three of the 200 places on blanks
        // and leave only 47 y.
        const QString cut = longText.left(200);
        QTest::newRow("250 characters are cut to 200")
            << QVariantList() << longMessage << true << QString()
            << QJsonObject{{"messaggio", cut}, {"messaggiRecenti", QJsonArray{cut}}};
        // A refused message is neither shown nor added to the recent ones.
        QTest::newRow("blank message")
            << QVariantList() << commandOf(R"({"azione":"messaggio","testo":" \t ","palco":true})")
            << true << empty << QJsonObject{{"messaggio", ""}, {"messaggiRecenti", QJsonArray()}};
        // Text without a destination gives the same error as a blank text.
        QTest::newRow("message for nobody")
            << QVariantList() << commandOf(R"({"azione":"messaggio","testo":"Ciao"})") << true
            << empty << QJsonObject{{"messaggio", ""}};
        // Taking the message down clears the text and both flags but keeps it among the recent
        // ones.
        QTest::newRow("messaggioVia")
            << cmds({R"({"azione":"messaggio","testo":"Ciao","palco":true,"pubblico":true})"})
            << commandOf(R"({"azione":"messaggioVia"})") << true << QString()
            << QJsonObject{{"messaggio", ""},
                           {"messaggioPalco", false},
                           {"messaggioPubblico", false},
                           {"messaggiRecenti", QJsonArray{"Ciao"}}};

        // The "timer" member for timer t1 ("Predica") or t2 ("Crono"), not overrun.
        const auto timer = [](const char *id, const char *value, bool running) {
            // Name and type repeat what init() wrote to the timer file. The object is compared
            // whole, so a row also checks that the timer is neither overrun nor unexpectedly
            // running.
            const bool first = QByteArray(id) == "t1";
            return QJsonObject{{"timer", QJsonObject{{"nome", first ? "Predica" : "Crono"},
                                                     {"chiave", id},
                                                     {"tipo", first ? "durata" : "cronometro"},
                                                     {"valore", value},
                                                     {"scaduto", false},
                                                     {"va", running}}}};
        };
        // For rows that change the time of t1 without starting it.
        const auto activeValue = [&timer](const char *value) { return timer("t1", value, false); };
        // The state is read straight after the start, so the countdown still shows its full time.
        QTest::newRow("timer starts the active one")
            << QVariantList() << commandOf(R"({"azione":"timer"})") << true << QString()
            << timer("t1", "5:00", true);
        // Choosing a timer makes it active but doesn't start it.
        QTest::newRow("timerScegli")
            << QVariantList() << commandOf(R"({"azione":"timerScegli","chiave":"t2"})") << true
            << QString() << timer("t2", "0:00", false);
        // One step is a minute: 300 + 60 = 360 seconds, shown as "6:00".
        QTest::newRow("timerPiu") << QVariantList() << commandOf(R"({"azione":"timerPiu"})") << true
                                  << QString() << activeValue("6:00");
        // The same step downwards: 300 - 60 = 240 seconds, shown as "4:00".
        QTest::newRow("timerMeno") << QVariantList() << commandOf(R"({"azione":"timerMeno"})")
                                   << true << QString() << activeValue("4:00");
        // Two added minutes bring t1 to 7:00; starting over returns to the stored 5:00 and drops
        // them.
        QTest::newRow("timerDaCapo")
            << cmds({R"({"azione":"timerPiu"})", R"({"azione":"timerPiu"})"})
            << commandOf(R"({"azione":"timerDaCapo"})") << true << QString() << activeValue("5:00");
        QTest::newRow("timerScegli without a key")
            << QVariantList() << commandOf(R"({"azione":"timerScegli"})") << true << unknown
            << QJsonObject();
        // With the service present, a name that begins with "timer" but isn't known gets the
        // ordinary unknown-action error.
        QTest::newRow("unknown timer name")
            << QVariantList() << commandOf(R"({"azione":"timerVia"})") << true << unknown
            << QJsonObject();
        QTest::newRow("timer without the service")
            << QVariantList() << commandOf(R"({"azione":"timer"})") << false << noTimers
            << QJsonObject();
        // The same name now gives the missing-service error, so for timer names the service is
        // checked before the name.
        QTest::newRow("unknown timer name without the service")
            << QVariantList() << commandOf(R"({"azione":"timerVia"})") << false << noTimers
            << QJsonObject();
        // A name outside the timer group stays unknown, with or without the service.
        QTest::newRow("unknown name without the service")
            << QVariantList() << commandOf(R"({"azione":"salta"})") << false << unknown
            << QJsonObject();
    }
    void commands()
    {
        QFETCH(QVariantList, before);
        QFETCH(QVariantMap, command);
        QFETCH(bool, withTimers);
        QFETCH(QString, error);
        QFETCH(QJsonObject, after);
        // Has to precede the first command. The service object itself lives on in m_timers; only
        // the shared pointer is cleared, and init() sets it again for the next row.
        if (!withTimers)
            TimerService::s_instance = nullptr;
        // A failing step ends the row here, so the tested command never runs from a wrong starting
        // position.
        for (const QVariant &step : before)
            QCOMPARE(m_server->command(step.toMap()), QString());
        // Goes straight to the server object, past HTTP and sign-in, so the error text can be
        // compared by itself.
        QCOMPARE(m_server->command(command), error);
        QString mismatch;
        // Refused commands are checked too: where such a row names members, they must still hold
        // their starting values.
        QVERIFY2(holds(state(), after, &mismatch), qPrintable(mismatch));
    }
};

// Supplies main() with an application object. The class is declared in a source file, so the
// generated moc code has to be included after it.
QTEST_MAIN(TestRemoteState)
#include "tst_remotestate.moc"
