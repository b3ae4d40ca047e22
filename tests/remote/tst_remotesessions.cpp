/*
 * Signs simulated phones in to a RemoteServer over loopback connections and checks its replies,
 * its guard against PIN guessing, the stored sessions and the device list. Each test gets a new
 * server, while the show, the rig and the settings controller are shared by the whole run.
 * Requests go through send(), which picks the phone's source address, and session() turns a
 * successful sign-in into the cookie line for later requests. Pauses, expiry and device updates
 * are tested by moving m_now, which the server reads as its clock, so no test waits out a real
 * pause. The clock has to be moved before the request that should notice it.
 */
#include "remote/remoteserver.h"

#include "common/remotepeer.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "output/settingscontroller.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace RemotePeer;

namespace {

// Six digits matter: newPinSignsEveryoneOut cuts exactly six characters off the link to swap in
// the new PIN. The wrong PINs used below, "000000" and "135791", must stay different from it.
const QString PIN = QStringLiteral("135790");
// The three refusals are written out in full because replies are compared byte for byte, and their
// sizes also give the expected content length.
const QByteArray WrongPin = R"({"ok":false,"codice":"pin","errore":"PIN sbagliato"})";
const QByteArray Paused
    = R"({"ok":false,"codice":"tentativi","errore":"troppi tentativi: riprova tra poco"})";
const QByteArray Locked
    = R"({"ok":false,"codice":"bloccato","errore":"telecomando bloccato: riattivalo da Brevano"})";

QByteArray pinBody(const QString &pin)
{
    // The PIN is pasted in without JSON escaping, so callers must pass text free of quotes and
    // backslashes; digits are fine.
    return "{\"pin\":\"" + pin.toUtf8() + "\"}";
}

// Phone "a" signs in from 127.0.0.2, "b" from 127.0.0.3, and so on.
QHostAddress phoneAddress(QChar phone)
{
    return QHostAddress(quint32((127u << 24) | quint32(2 + phone.unicode() - 'a')));
}

} // namespace

// The sign-in, its guard against guessing, the stored sessions and the devices.
class TestRemoteSessions : public QObject
{
    Q_OBJECT

    TestSupport::ScratchDir m_dir;
    // The server is given plain pointers to the show, the rig's live object and the settings, so
    // it must be destroyed before them. The declaration order gives the same result when the
    // members are destroyed in reverse.
    ShowRig m_rig;
    std::unique_ptr<ShowController> m_show;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<RemoteServer> m_server;
    // Fake time in milliseconds, which moves only when a test adds to it.
    qint64 m_now = 0;

    QByteArray send(const QByteArray &request, QChar phone = QLatin1Char('a'))
    {
        // The source address tells the phones apart for the guard: wrong PINs sent as 'a' don't
        // pause 'b'.
        return exchange(m_server->port(), request, 60000, phoneAddress(phone));
    }
    QByteArray signIn(const QString &pin, QChar phone = QLatin1Char('a'),
                      const QByteArray &headers = {})
    {
        return send(post("/accesso", pinBody(pin), headers), phone);
    }
    // Signs in with the right PIN; the cookie line for later requests.
    QByteArray session(const QByteArray &userAgent = {}, QChar phone = QLatin1Char('a'))
    {
        // Without a user agent the header is left out altogether instead of being sent empty.
        return cookieFrom(signIn(
            PIN, phone, userAgent.isEmpty() ? QByteArray() : "User-Agent: " + userAgent + "\r\n"));
    }
    // Shortens a reply to its status and its "codice", so a wrong PIN reads "401 pin"; a body
    // without that field gives the status alone, such as "200".
    QByteArray codeOf(const QByteArray &answer)
    {
        // "HTTP/1.1 " takes nine characters, so the three digits start at index 9.
        const QByteArray status = statusLineOf(answer).mid(9, 3);
        const QByteArray body = bodyOf(answer);
        const qsizetype at = body.indexOf("\"codice\":\"");
        // The searched text is ten characters long, so the value starts at at + 10 and runs to the
        // next quote. In WrongPin the field is found at 12, the value starts at 22 and the quote
        // is at 25, which leaves three characters: pin.
        return at < 0 ? status
                      : status + ' ' + body.mid(at + 10, body.indexOf('"', at + 10) - at - 10);
    }
    QByteArray storeFile() const
    {
        // Pending settings are written out first, otherwise the file could still show the state
        // before the last change. A file that can't be opened gives an empty array.
        m_settings->sync();
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens an event stream with the cookie and waits for its first event.
    bool openStream(Peer &phone, const QByteArray &cookie)
    {
        if (!phone.connectTo(m_server->port()))
            return false;
        // The server's own count shows when the stream is registered, so the test must not open or
        // close another stream during the wait.
        const int before = m_server->streamCount();
        phone.socket.write(get("/eventi", cookie));
        // Events are processed by hand while waiting, because the server was created on this
        // thread and needs its event loop to answer. The deadline turns a stream that is never
        // accepted into a false result instead of a hang.
        QDeadlineTimer deadline(60000);
        while (m_server->streamCount() == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_server->streamCount() == before + 1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The fresh store comes first so that the settings controller created below already works
        // on it.
        QVERIFY(TestSupport::freshSettingsStore());
        m_show = m_rig.make(m_dir.filePath(QStringLiteral("libreria")));
        m_settings = std::make_unique<SettingsController>(m_show->libraryDir(), nullptr);
    }

    void init()
    {
        // The settings controller outlives each test, so a PIN replaced by newPin() has to be put
        // back. The sign-in rows compare the whole token list, so they also count on no session
        // being left from an earlier row.
        m_settings->setRemotePin(PIN);
        m_now = 0;
        m_server = std::make_unique<RemoteServer>(m_show.get(), m_rig.live.get(), m_settings.get(),
                                                  nullptr);
        // The lambda reads the member at each call, so adding to m_now takes effect without
        // telling the server.
        m_server->setClock([this] { return m_now; });
        // Port 0 leaves the choice of a free port to the system, which is why requests ask the
        // server for port().
        QVERIFY(m_server->start(0));
    }

    void cleanup()
    {
        // The server goes first, so none is running when the switch set by newPinSignsEveryoneOut
        // is removed; left in place, it would carry over into the next test.
        m_server.reset();
        QSettings().remove(QStringLiteral("telecomando/acceso"));
    }

    // Malformed bodies are expected to get the same 401 as a wrong PIN. The number row has the
    // right digits but not as a JSON string, and the longer PIN begins with the right one, so
    // comparing just the start would wrongly accept it.
    void answersTheSignIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("right");
        QTest::newRow("right PIN") << pinBody(PIN) << true;
        QTest::newRow("blanks around the PIN") << QByteArray(R"({"pin":" 135790 "})") << true;
        QTest::newRow("wrong PIN") << pinBody(QStringLiteral("135791")) << false;
        QTest::newRow("PIN as a number") << QByteArray(R"({"pin":135790})") << false;
        QTest::newRow("not JSON") << QByteArray("135790") << false;
        QTest::newRow("no body") << QByteArray() << false;
        QTest::newRow("PIN with more digits") << pinBody(PIN + QLatin1Char('0')) << false;
    }
    void answersTheSignIn()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, right);
        const QByteArray answer = send(post("/accesso", body));
        if (!right) {
            QCOMPARE(answer,
                     replyHead("HTTP/1.1 401 Unauthorized", "application/json", WrongPin.size())
                         + WrongPin);
            QVERIFY(m_settings->remoteTokens().isEmpty());
            return;
        }
        // The cookie line follows "Connection: close"; the token is 24 random bytes in hex.
        static const QRegularExpression cookieLine(QStringLiteral(
            "^Set-Cookie: quorvella=([0-9a-f]{48}); Path=/; Max-Age=31536000; HttpOnly; "
            "SameSite=Strict\r\n$"));
        // The expected head ends with an empty line. Dropping its last two bytes lets the real
        // head be compared up to "Connection: close", and what follows, less its own empty line,
        // must be exactly the cookie line. The 11 is the length of {"ok":true}.
        const QByteArray head = headOf(answer);
        const QByteArray plainHead = replyHead("HTTP/1.1 200 OK", "application/json", 11);
        QVERIFY(head.startsWith(plainHead.chopped(2)));
        const QRegularExpressionMatch cookie
            = cookieLine.match(QString::fromLatin1(head.mid(plainHead.size() - 2).chopped(2)));
        QVERIFY2(cookie.hasMatch(), head.constData());
        QCOMPARE(bodyOf(answer), QByteArray(R"({"ok":true})"));

        // The store holds the token's digest only.
        const QByteArray token = cookie.captured(1).toLatin1();
        const QString key = RemoteServer::sessionKey(token);
        // The 64 characters also tell the key apart from the 48-character token.
        QCOMPARE(key.size(), 64);
        QCOMPARE(m_settings->remoteTokens(), QStringList{key});
        const QByteArray stored = storeFile();
        // Finding the key proves that the file was read and is up to date, which gives the next
        // check its meaning: an empty array would hold no token either.
        QVERIFY(stored.contains(key.toLatin1()));
        QVERIFY(!stored.contains(token));
        QCOMPARE(codeOf(send(get("/stato", cookieFrom(answer)))), QByteArray("200"));
    }

    // Each step: "<phone>:<w|r>:<expected>" signs in with a wrong or the right PIN, "+<ms>"
    // moves the clock, "tick" runs the keep-alive, "unlock" lifts the lock.
    void guardsAgainstGuessing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("locked");
        // Repeats one step n times, so that a row's totals can be read from its counts.
        const auto times = [](int n, const QString &step) {
            QStringList steps;
            for (int i = 0; i < n; ++i)
                steps << step;
            return steps;
        };
        const QStringList fourWrong = times(4, "a:w:401 pin");
        const QStringList fiveWrong = times(5, "a:w:401 pin");
        // Nineteen wrong PINs from four phones, none of them paused at the end.
        const QStringList nineteen = times(5, "b:w:401 pin") + times(5, "c:w:401 pin")
                                     + times(5, "d:w:401 pin") + times(4, "e:w:401 pin");

        // The pause belongs to the address: 'a' is refused even with the right PIN while 'b' gets
        // in. It lasts 30000 ms, still holding at 29999 and over one millisecond later.
        QTest::newRow("fifth wrong PIN pauses the address")
            << fiveWrong + QStringList{"a:r:429 tentativi",
                                       "a:w:429 tentativi",
                                       "b:r:200",
                                       "+29999",
                                       "a:r:429 tentativi",
                                       "+1",
                                       "a:r:200"}
            << false;
        // Had the first five still counted, the first wrong PIN after the pause would have started
        // another one and the rest would answer 429.
        QTest::newRow("after the pause the count starts again")
            << fiveWrong + QStringList{"+30000"} + fourWrong + QStringList{"a:r:200"} << false;
        QTest::newRow("five more after a pause pause again")
            << fiveWrong + QStringList{"+30000"} + fiveWrong + QStringList{"a:r:429 tentativi"}
            << false;
        // Without the reset, the first wrong PIN after the sign-in would be the fifth in a row and
        // cause a pause.
        QTest::newRow("the right PIN forgets the run")
            << fourWrong + QStringList{"a:r:200"} + fourWrong + QStringList{"a:r:200"} << false;
        // The limit is exclusive: at 600001 ms the four old tries are pruned and the next wrong
        // PIN is the first of a new run. In the row below, at exactly 600000 ms, they remain, and
        // the next one is the fifth.
        QTest::newRow("ten quiet minutes forget the run")
            << fourWrong + QStringList{"+600001", "tick", "a:w:401 pin", "a:r:200"} << false;
        QTest::newRow("a run not yet ten minutes old stays")
            << fourWrong + QStringList{"+600000", "tick", "a:w:401 pin", "a:r:429 tentativi"}
            << false;
        // The twentieth try is itself still answered as a wrong PIN; the lock shows from the next
        // request. It then holds for 'f', which never tried a PIN, and is still there an hour
        // later.
        QTest::newRow("twentieth wrong PIN in an hour locks")
            << nineteen
                   + QStringList{"a:w:401 pin", "a:r:429 bloccato", "+3600000", "f:r:429 bloccato"}
            << true;
        // One millisecond past the hour the nineteen no longer count, so this wrong PIN is the
        // first in the window instead of the twentieth.
        QTest::newRow("wrong PINs older than an hour drop out")
            << nineteen + QStringList{"+3600001", "a:w:401 pin", "a:r:200"} << false;
        // Phone 'b' has five wrong PINs of its own, so its sign-in works only if unlocking clears
        // its pause along with the lock.
        QTest::newRow("unlock lifts the lock and the pauses")
            << nineteen + QStringList{"a:w:401 pin", "unlock", "b:r:200", "a:r:200"} << false;
        // If the three refused tries counted, they would make up a run of five with the first two
        // wrong PINs after the pause, and the later ones would answer 429.
        QTest::newRow("refusals during a pause count nothing")
            << fiveWrong + times(3, "a:w:429 tentativi") + QStringList{"+30000"} + fourWrong
                   + QStringList{"a:r:200"}
            << false;
    }
    void guardsAgainstGuessing()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, locked);
        // A short interval, so that a "tick" step doesn't have to wait long for the keep-alive.
        m_server->setKeepAliveInterval(10);
        QSignalSpy status(m_server.get(), &RemoteServer::statusChanged);
        for (const QString &step : std::as_const(steps)) {
            if (step.startsWith(QLatin1Char('+'))) {
                m_now += step.mid(1).toLongLong();
            } else if (step == QLatin1String("tick")) {
                // The keep-alive prunes in the same call that pings, so a ping on a stream
                // opened after the clock moved means the prune saw the new time.
                Peer stream;
                // Phone 'z' appears in no row and uses the right PIN, so opening this stream adds
                // no wrong PIN to the counts being tested.
                QVERIFY(openStream(stream, session({}, QLatin1Char('z'))));
                QTRY_VERIFY(stream.received.contains(": ping\n\n"));
            } else if (step == QLatin1String("unlock")) {
                m_server->unlock();
                QVERIFY(!m_server->locked());
            } else {
                // "a:w:401 pin" splits into the phone "a", the kind "w" and the expected "401
                // pin".
                const QStringList parts = step.split(QLatin1Char(':'));
                const QString pin
                    = parts.at(1) == QLatin1String("r") ? PIN : QStringLiteral("000000");
                QCOMPARE(codeOf(signIn(pin, parts.at(0).at(0))), parts.at(2).toLatin1());
            }
        }
        QCOMPARE(m_server->locked(), locked);
        QCOMPARE(m_server->property("bloccato").toBool(), locked);
        if (locked)
            QVERIFY(status.count() >= 1);
    }

    void exactGuardBodies()
    {
        // Five wrong PINs pause 'a' while the total is still far from twenty, so the first
        // comparison sees the pause reply and not the lock.
        for (int i = 0; i < 5; ++i)
            signIn(QStringLiteral("000000"));
        QCOMPARE(signIn(PIN),
                 replyHead("HTTP/1.1 429 Too Many Requests", "application/json", Paused.size())
                     + Paused);
        // Three phones with five tries each bring the total to 5 + 15 = 20. Phone 'e' has no wrong
        // PIN of its own, so its refusal can come only from the lock.
        for (const QChar phone : QStringLiteral("bcd"))
            for (int i = 0; i < 5; ++i)
                signIn(QStringLiteral("000000"), phone);
        QVERIFY(m_server->locked());
        QCOMPARE(signIn(PIN, QLatin1Char('e')),
                 replyHead("HTTP/1.1 429 Too Many Requests", "application/json", Locked.size())
                     + Locked);
    }

    void signedInPhonesKeepWorkingWhileLocked()
    {
        // The session has to exist before the wrong PINs, since the lock refuses new sign-ins even
        // with the right PIN.
        const QByteArray cookie = session();
        Peer phone;
        QVERIFY(openStream(phone, cookie));
        // Four phones with five tries each reach twenty; a single address would be paused after
        // five and its further tries would not count.
        for (const QChar other : QStringLiteral("bcde"))
            for (int i = 0; i < 5; ++i)
                signIn(QStringLiteral("000000"), other);
        QVERIFY(m_server->locked());
        QCOMPARE(codeOf(signIn(PIN)), QByteArray("429 bloccato"));

        QCOMPARE(codeOf(send(get("/stato", cookie))), QByteArray("200"));
        QCOMPARE(codeOf(send(post("/comando", R"({"azione":"logo"})", cookie))), QByteArray("200"));
        // The command's change reaches the open stream.
        // Other pushes may come first on a busy machine; wait for the one that carries the logo.
        QTRY_VERIFY(phone.received.contains(R"("logo":true)"));
        // The rig is shared with the later tests, so the logo is switched back.
        m_rig.live->toggleLogo();
    }

    void twentyFirstSignInDropsTheOldest()
    {
        const QByteArray oldest = session("iPhone");
        Peer dropped;
        QVERIFY(openStream(dropped, oldest));
        QByteArrayList tokens{oldest};
        // The first session plus MaxSessions - 1 more fill the list exactly, and the stream
        // staying connected shows that nothing is dropped until one more arrives.
        for (int i = 1; i < RemoteServer::MaxSessions; ++i)
            tokens << session("Android");
        QCOMPARE(m_settings->remoteTokens().size(), RemoteServer::MaxSessions);
        QCOMPARE(dropped.socket.state(), QAbstractSocket::ConnectedState);

        tokens << session("Windows");
        QCOMPARE(m_settings->remoteTokens().size(), RemoteServer::MaxSessions);
        // Its stream closes at once, before the phone asks anything.
        QTRY_COMPARE(dropped.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_server->streamCount(), 0);
        QCOMPARE(codeOf(send(get("/stato", oldest))), QByteArray("401 serve-pin"));
        // The second oldest still works, so one new sign-in costs exactly one old session.
        QCOMPARE(codeOf(send(get("/stato", tokens.at(1)))), QByteArray("200"));

        const QVariantList phones = m_server->devices();
        QCOMPARE(phones.size(), RemoteServer::MaxSessions);
        // The newest sign-in is listed first. Only the oldest session used "iPhone", so the name
        // missing from the list shows that its record went too.
        QCOMPARE(phones.first().toMap().value("nome").toString(), QStringLiteral("Windows"));
        QCOMPARE(m_settings->remoteDevices().size(), RemoteServer::MaxSessions);
        for (const QVariant &entry : phones)
            QVERIFY(entry.toMap().value("nome").toString() != QStringLiteral("iPhone"));
        // No token reaches the store.
        const QByteArray stored = storeFile();
        // The cookie line begins with "Cookie: quorvella=", 18 characters, and the 48 after it are
        // the token.
        for (const QByteArray &cookie : std::as_const(tokens))
            QVERIFY(!stored.contains(cookie.mid(18, 48)));
    }

    void cookieForms_data()
    {
        QTest::addColumn<QByteArray>("cookieLine");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("among other cookies")
            << QByteArray("Cookie: a=1; quorvella=%1; b=2\r\n") << QByteArray("200");
        // The first cookie with the right name decides; the valid one behind it isn't tried.
        QTest::newRow("an unknown first one wins")
            << QByteArray("Cookie: quorvella=ffff; quorvella=%1\r\n")
            << QByteArray("401 serve-pin");
        // The name must match as a whole: "quorvellax" merely begins with it.
        QTest::newRow("no session cookie")
            << QByteArray("Cookie: quorvellax=%1\r\n") << QByteArray("401 serve-pin");
    }
    void cookieForms()
    {
        QFETCH(QByteArray, cookieLine);
        QFETCH(QByteArray, code);
        const QByteArray token = session().mid(18, 48);
        QCOMPARE(codeOf(send(get("/stato", cookieLine.replace("%1", token)))), code);
    }

    // Several agents contain more than one known word, so the order of the checks matters: the
    // Android one also says Linux, and the iPhone and iPad ones also say Mac OS X. Text without a
    // match becomes "Browser".
    void deviceNames_data()
    {
        QTest::addColumn<QByteArray>("userAgent");
        QTest::addColumn<QString>("name");
        QTest::newRow("iPhone") << QByteArray(
            "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)")
                                << "iPhone";
        QTest::newRow("iPad") << QByteArray("Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)")
                              << "iPad";
        QTest::newRow("Android before Linux")
            << QByteArray("Mozilla/5.0 (Linux; Android 14; Pixel 8)") << "Android";
        QTest::newRow("Mac") << QByteArray("Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)") << "Mac";
        QTest::newRow("Windows") << QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64)")
                                 << "Windows";
        QTest::newRow("Linux") << QByteArray("Mozilla/5.0 (X11; Linux x86_64)") << "Linux";
        QTest::newRow("case matters") << QByteArray("mozilla (iphone)") << "Browser";
        QTest::newRow("none") << QByteArray("curl/8.0") << "Browser";
    }
    void deviceNames()
    {
        QFETCH(QByteArray, userAgent);
        QFETCH(QString, name);
        QCOMPARE(RemoteServer::deviceName(userAgent), name);
    }

    void devicesFollowTheirRequests()
    {
        QSignalSpy status(m_server.get(), &RemoteServer::statusChanged);
        const QByteArray cookie = session("Mozilla (iPhone)");
        // Reads the list afresh at each call, so every check sees the current record; an empty
        // list gives an empty map.
        const auto phone = [this] { return m_server->devices().value(0).toMap(); };
        QCOMPARE(phone().value("nome").toString(), QStringLiteral("iPhone"));
        // A device's id is the first 12 characters of its session key, the form disconnectDevice()
        // takes.
        QCOMPARE(phone().value("id").toString(), m_settings->remoteTokens().first().left(12));
        QCOMPARE(phone().value("collegato").toBool(), false);
        const QDateTime signedIn = phone().value("ultimo").toDateTime();
        QVERIFY(signedIn.isValid());
        QVERIFY(status.count() >= 1);

        // Requests within a minute of the last write change nothing.
        m_now += 59999;
        send(get("/stato", cookie + "User-Agent: Mozilla (Windows)\r\n"));
        QCOMPARE(phone().value("nome").toString(), QStringLiteral("iPhone"));
        // After a minute the record follows the latest user agent ...
        m_now += 1;
        send(get("/nulla", cookie + "User-Agent: Mozilla (Windows)\r\n"));
        QCOMPARE(phone().value("nome").toString(), QStringLiteral("Windows"));
        // ... but a request without one keeps the name.
        m_now += 60000;
        send(get("/stato", cookie));
        QCOMPARE(phone().value("nome").toString(), QStringLiteral("Windows"));
        QVERIFY(phone().value("ultimo").toDateTime() >= signedIn);

        Peer stream;
        QVERIFY(openStream(stream, cookie));
        // Being connected means having an open stream; the plain requests above left the phone
        // marked as not connected after its sign-in.
        QCOMPARE(phone().value("collegato").toBool(), true);
        QCOMPARE(m_server->property("telefoni").toList().size(), 1);

        // A record without a name shows the translated word for a phone.
        m_settings->setRemoteDevices({});
        // The token is still stored, so the phone stays in the list with a fallback name and no
        // valid time. The list therefore follows the tokens, and the records only add details.
        QCOMPARE(phone().value("nome").toString(), QStringLiteral("Telefono"));
        QVERIFY(!phone().value("ultimo").toDateTime().isValid());
    }

    void disconnectsDevices()
    {
        const QByteArray first = session("iPhone");
        const QByteArray second = session("Android", QLatin1Char('b'));
        Peer firstStream, secondStream;
        QVERIFY(openStream(firstStream, first));
        QVERIFY(openStream(secondStream, second));
        // Tokens are stored newest first, so the last one belongs to the phone that signed in
        // first.
        const QString firstKey = m_settings->remoteTokens().last();

        // Eleven characters are one short of an id, so nothing may match and both sessions stay.
        m_server->disconnectDevice(firstKey.left(11));
        QCOMPARE(m_settings->remoteTokens().size(), 2);
        QCOMPARE(m_server->streamCount(), 2);

        // Created after the sign-ins, so that their notices don't count.
        QSignalSpy status(m_server.get(), &RemoteServer::statusChanged);
        m_server->disconnectDevice(firstKey.left(12));
        QVERIFY(status.count() >= 1);
        // The count drops within the call, while the phone's socket sees the close only once
        // events run, hence the waiting check after it.
        QCOMPARE(m_server->streamCount(), 1);
        QTRY_COMPARE(firstStream.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_settings->remoteTokens().size(), 1);
        QVERIFY(!m_settings->remoteDevices().contains(firstKey));
        QCOMPARE(codeOf(send(get("/stato", first))), QByteArray("401 serve-pin"));
        QCOMPARE(codeOf(send(get("/stato", second))), QByteArray("200"));

        m_server->disconnectAll();
        QCOMPARE(m_server->streamCount(), 0);
        QTRY_COMPARE(secondStream.socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(m_server->devices().isEmpty());
        QVERIFY(m_settings->remoteDevices().isEmpty());
        QCOMPARE(codeOf(send(get("/stato", second))), QByteArray("401 serve-pin"));
    }

    void newPinSignsEveryoneOut()
    {
        const QByteArray cookie = session("iPhone");
        Peer stream;
        QVERIFY(openStream(stream, cookie));
        // Pauses 'b' with the old PIN. The clock doesn't move afterwards, so the sign-in at the
        // end works only if the new PIN clears the pause.
        for (int i = 0; i < 5; ++i)
            signIn(QStringLiteral("000000"), QLatin1Char('b'));
        // Switched on, so the settings' change notice leaves the listening server alone.
        QSettings().setValue(QStringLiteral("telecomando/acceso"), true);
        // Taken before the change, to show that the server keeps its port and that the link
        // differs only in the PIN.
        const quint16 port = m_server->port();
        const QString link = m_server->link();
        QVERIFY(link.endsWith(QStringLiteral("/#pin=") + PIN));

        m_server->newPin();
        const QString pin = m_server->pin();
        QVERIFY(pin != PIN);
        QCOMPARE(pin, m_settings->remotePin());
        QCOMPARE(m_server->port(), port);
        QVERIFY(m_server->active());
        QCOMPARE(m_server->link(), link.chopped(6) + pin);
        QVERIFY(m_server->devices().isEmpty());
        QCOMPARE(m_server->streamCount(), 0);
        QTRY_COMPARE(stream.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(codeOf(send(get("/stato", cookie))), QByteArray("401 serve-pin"));
        // The paused address may sign in with the new PIN at once.
        QCOMPARE(codeOf(signIn(pin, QLatin1Char('b'))), QByteArray("200"));
    }

    void linkUsesTheFirstNumericAddress()
    {
        // The .local name comes first and any numeric addresses follow. A machine with no numeric
        // address has one entry, and the link then falls back to the name.
        const QStringList addresses = m_server->addresses();
        QVERIFY(addresses.first().contains(QStringLiteral(".local:")));
        const QString expected = addresses.size() >= 2 ? addresses.at(1) : addresses.first();
        QCOMPARE(m_server->link(), expected + QStringLiteral("/#pin=") + PIN);
        QCOMPARE(m_server->property("link").toString(), m_server->link());

        m_server->stop();
        QVERIFY(m_server->addresses().isEmpty());
        QVERIFY(m_server->link().isEmpty());
    }

    void plainStoredTokensBecomeKeys()
    {
        // Puts a raw token in the store, both in the token list and as the key of its device
        // record. The server is already running, so the conversion can't depend on what it found
        // at start.
        const QByteArray token(48, 'b');
        const QString key = RemoteServer::sessionKey(token);
        m_settings->setRemoteTokens({QString::fromLatin1(token)});
        m_settings->setRemoteDevices(
            {{QString::fromLatin1(token), QVariantMap{{"nome", QStringLiteral("iPad")}}}});
        QCOMPARE(m_server->devices().value(0).toMap().value("id").toString(), key.left(12));

        // The phone's old cookie must go on working. Afterwards the token list and the device
        // record are both under the key, the name has survived the move, and the raw token is gone
        // from the file.
        QCOMPARE(codeOf(send(get("/stato", "Cookie: quorvella=" + token + "\r\n"))),
                 QByteArray("200"));
        QCOMPARE(m_settings->remoteTokens(), QStringList{key});
        QCOMPARE(m_settings->remoteDevices().keys(), QStringList{key});
        QCOMPARE(m_settings->remoteDevices().value(key).toMap().value("nome").toString(),
                 QStringLiteral("iPad"));
        QVERIFY(!storeFile().contains(token));
    }

    void cleanupTestCase()
    {
        // Released in reverse order of use: the server points to the settings and the show, and
        // cleanup() has normally destroyed it already, in which case the reset does nothing.
        m_server.reset();
        m_settings.reset();
        m_show.reset();
    }
};

// Supplies main() with the application object whose event loop the sockets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRemoteSessions)
#include "tst_remotesessions.moc"
