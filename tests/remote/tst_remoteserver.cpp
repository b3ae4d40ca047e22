/*
 * Exercises RemoteServer through real loopback connections and through its request parser: ports,
 * routes, page language, size and time limits, and event streams. The tests share one show, one
 * live output and one settings controller, while each test that needs a server builds its own and
 * destroys it on return. A server starts and stops either by following the remote setting, which
 * uses the stored port, or by start(0), which takes any free port. Server and peers run on the
 * same thread, so the server moves on only while a test runs the event loop, as the QTRY macros
 * and exchange do.
 */
#include "remote/remoteserver.h"

#include "common/remotepeer.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "output/settingscontroller.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <type_traits>

// For a singleton type QML prefers a default constructor to the static create function, and would
// then build a second server of its own.
static_assert(!std::is_default_constructible_v<RemoteServer>);

using namespace RemotePeer;

namespace {

// A run of ten ports on which nothing listens, each held by a listener of the test until
// released: the server cannot take a held port.
struct PortBlock
{
    // First port of the run, valid after reserve has returned true; the tests store it as the
    // server's port.
    quint16 base = 0;
    // Element i holds port base + i, so cutting the vector short frees the ports at the upper end
    // of the run.
    std::vector<std::unique_ptr<QTcpServer>> holders;

    bool reserve()
    {
        // A port near the one the system offered may be in use, so a run that cannot be completed
        // is given up and another base is tried, up to twenty times.
        for (int attempt = 0; attempt < 20; ++attempt) {
            QTcpServer probe;
            // The bound keeps the whole run inside 16 bits: from 65500 the last port is 65509,
            // well below 65535.
            if (!probe.listen(QHostAddress::Any, 0) || probe.serverPort() > 65500)
                continue;
            base = probe.serverPort();
            // The probe only finds a base. It lets go of the port here because the first holder
            // takes the same one.
            probe.close();
            // Lets go of the ports that an earlier, incomplete attempt still holds.
            holders.clear();
            for (int i = 0; i < RemoteServer::PortsToTry; ++i) {
                auto holder = std::make_unique<QTcpServer>();
                if (!holder->listen(QHostAddress::Any, quint16(base + i)))
                    break;
                holders.push_back(std::move(holder));
            }
            if (int(holders.size()) == RemoteServer::PortsToTry)
                return true;
        }
        return false;
    }
    // Frees the ports from base + from on.
    void releaseFrom(int from) { holders.resize(from); }
};

// The phone page as the program holds it.
QByteArray linkedPage()
{
    QFile file(QStringLiteral(":/quorvella/telecomando/index.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the peer wrote has left it for the server.
bool sent(Peer &peer)
{
    // flush hands over what the system accepts without blocking. Nothing left to write means that
    // the bytes are with the system, not yet that the server has read them.
    peer.socket.flush();
    return peer.socket.bytesToWrite() == 0;
}

// The server has read what the peer wrote: it was there to read when another connection came,
// and the server's loop handles every socket ready in a turn before it answers one accepted in a
// later turn.
bool readByServer(Peer &peer, quint16 port)
{
    // The second connection serves only to mark the time: /stato without a cookie is answered with
    // 401, and by then the earlier bytes of the peer have been read.
    return sent(peer) && exchange(port, get("/stato")).startsWith("HTTP/1.1 401");
}

} // namespace

class TestRemoteServer : public QObject
{
    Q_OBJECT

    TestSupport::ScratchDir m_dir;
    ShowRig m_rig;
    std::unique_ptr<ShowController> m_show;
    std::unique_ptr<SettingsController> m_settings;

    // The server gets plain pointers to the shared objects, so it must be gone before
    // cleanupTestCase; the tests keep it in a local variable. It also follows the settings from
    // its construction on, without a call to apply.
    std::unique_ptr<RemoteServer> makeServer()
    {
        return std::make_unique<RemoteServer>(m_show.get(), m_rig.live.get(), m_settings.get(),
                                              nullptr);
    }
    static void storePort(int port)
    {
        // Written past the controller, so a running server is not told; the value counts at the
        // next start by the setting.
        QSettings().setValue(QStringLiteral("telecomando/porta"), port);
    }
    // A session as the sign-in stores it: only the digest of the phone's token.
    QByteArray storeSession()
    {
        // The phone keeps the token itself and the settings keep its SHA-256 in hex, so the two
        // sides here are not the same string.
        const QByteArray token = QByteArray(48, 'a');
        m_settings->setRemoteTokens({QString::fromLatin1(
            QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex())});
        // The session cookie stands between two others, so the server has to pick it out by name.
        // The line ends in CRLF and can be inserted into a head as it is.
        return "Cookie: other=1; quorvella=" + token + "; more=2\r\n";
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(TestSupport::freshSettingsStore());
        m_show = m_rig.make(m_dir.filePath(QStringLiteral("libreria")));
        m_settings = std::make_unique<SettingsController>(m_show->libraryDir(), nullptr);
    }

    // Removing the group removes the keys below it, among them the stored port. Some tests return
    // with the remote switched on, so this has to run before each one.
    void init() { QSettings().remove(QStringLiteral("telecomando")); }

    void offUntilTheSettingIsOn()
    {
        auto server = makeServer();
        QSignalSpy status(server.get(), &RemoteServer::statusChanged);
        // With the setting off nothing starts, yet the status is still announced once.
        server->apply();
        QVERIFY(!server->active());
        QCOMPARE(server->port(), quint16(0));
        QVERIFY(server->addresses().isEmpty());
        QCOMPARE(status.count(), 1);
    }

    void listensOnTheDefaultPort()
    {
        QTcpServer probe;
        // Learns whether the default port is free on this machine. The probe must close again
        // before the server starts, or it would itself be what pushes the server on to 8766.
        const bool defaultFree = probe.listen(QHostAddress::Any, 8765);
        probe.close();
        auto server = makeServer();
        m_settings->setRemoteOn(true);
        QVERIFY(server->active());
        QVERIFY(server->property("attivo").toBool());
        // When another program holds 8765 the exact port is unknown; what remains sure is the
        // range of ten, 8765 to 8774.
        if (defaultFree)
            QCOMPARE(server->port(), quint16(8765));
        QVERIFY(server->port() >= 8765 && server->port() <= 8774);
        QVERIFY(server->errorText().isEmpty());
        const QStringList addresses = server->addresses();
        // The first address offered is the host name form, ending in .local, with the port
        // actually taken.
        QVERIFY(addresses.first().endsWith(QStringLiteral(".local:%1").arg(server->port())));
        QVERIFY(exchange(server->port(), get("/")).startsWith("HTTP/1.1 200 OK\r\n"));
    }

    void triesTheNextNinePorts_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("stored port free") << 0;
        QTest::newRow("stored port taken") << 1;
        QTest::newRow("nine taken") << 9;
    }
    void triesTheNextNinePorts()
    {
        QFETCH(int, held);
        PortBlock block;
        QVERIFY(block.reserve());
        // Ports base to base + held - 1 stay taken. With 9 held only base + 9 is free, and the
        // server reaches it on its tenth and last try.
        block.releaseFrom(held);
        storePort(block.base);
        auto server = makeServer();
        m_settings->setRemoteOn(true);
        QVERIFY(server->active());
        QCOMPARE(server->port(), quint16(block.base + held));
    }

    void offWithTheErrorWhenAllTenAreTaken()
    {
        PortBlock block;
        QVERIFY(block.reserve());
        storePort(block.base);
        auto server = makeServer();
        QSignalSpy status(server.get(), &RemoteServer::statusChanged);
        m_settings->setRemoteOn(true);
        QVERIFY(!server->active());
        QVERIFY(!server->errorText().isEmpty());
        QCOMPARE(server->property("errore").toString(), server->errorText());
        QVERIFY(status.count() >= 1);

        // The setting stays on; the next change of the remote settings tries again.
        block.releaseFrom(4);
        // The setting is still on, so it is switched off first: only then is switching it on a
        // change. Ports from base + 4 up are free by now, so that is where the server lands.
        m_settings->setRemoteOn(false);
        m_settings->setRemoteOn(true);
        QVERIFY(server->active());
        QCOMPARE(server->port(), quint16(block.base + 4));
        QVERIFY(server->errorText().isEmpty());
    }

    void followsTheSettingAndKeepsItsPort()
    {
        PortBlock block;
        QVERIFY(block.reserve());
        // Here the block serves only to find ten free ports; all are released, so the stored port
        // itself can be taken.
        block.releaseFrom(0);
        storePort(block.base);
        auto server = makeServer();
        m_settings->setRemoteOn(true);
        QCOMPARE(server->port(), quint16(block.base));

        // A new stored port waits for the next start.
        storePort(block.base + 5);
        QSignalSpy status(server.get(), &RemoteServer::statusChanged);
        // apply on a running server announces the status but neither restarts it nor moves it to
        // the newly stored port.
        server->apply();
        QCOMPARE(status.count(), 1);
        QCOMPARE(server->port(), quint16(block.base));

        m_settings->setRemoteOn(false);
        QVERIFY(!server->active());
        QCOMPARE(server->port(), quint16(0));
        // The port is closed now, so the exchange comes back empty; the 500 bounds the wait for an
        // answer that is not coming.
        QVERIFY(exchange(block.base, get("/"), 500).isEmpty());

        m_settings->setRemoteOn(true);
        QCOMPARE(server->port(), quint16(block.base + 5));
    }

    void instancePointerFollowsTheLatestServer()
    {
        auto first = makeServer();
        QCOMPARE(RemoteServer::s_instance, first.get());
        // create hands out the existing server and makes none; the engines it is given here are
        // null.
        QCOMPARE(RemoteServer::create(nullptr, nullptr), first.get());
        auto second = makeServer();
        QCOMPARE(RemoteServer::s_instance, second.get());
        // The pointer already belongs to the second server, so the destructor of the first must
        // leave it alone. Clearing it regardless would lose the running instance.
        first.reset();
        QCOMPARE(RemoteServer::s_instance, second.get());
        second.reset();
        QCOMPARE(RemoteServer::s_instance, nullptr);
    }

    void readsWholeRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no blank line yet")
            << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") << false << QByteArray();
        QTest::newRow("no body") << get("/stato") << true << QByteArray();
        QTest::newRow("body incomplete")
            << QByteArray("POST /comando HTTP/1.1\r\nContent-Length: 5\r\n\r\nabc") << false
            << QByteArray();
        // The header name is in lower case here and still counts. Of the six bytes after the head
        // the first three are the body.
        QTest::newRow("bytes beyond the body ignored")
            << QByteArray("POST /comando HTTP/1.1\r\ncontent-length: 3\r\n\r\nabcdef") << true
            << QByteArray("abc");
        QTest::newRow("later length wins, any case")
            << QByteArray("POST / HTTP/1.1\r\nCONTENT-LENGTH: 9\r\nContent-Length: 2\r\n\r\nabcd")
            << true << QByteArray("ab");
        // Chunked bodies are not decoded. Without a Content-Length the body counts as empty, so
        // the request is whole as soon as its head is.
        QTest::newRow("chunked without length")
            << QByteArray("POST /comando HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab")
            << true << QByteArray();
        // A length that is no number is treated like a missing one.
        QTest::newRow("unreadable length")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: lots\r\n\r\nxy") << true
            << QByteArray();
        // This is the largest signed 64-bit value, to which the head size cannot be added without
        // overflow. The request has to count as incomplete all the same.
        QTest::newRow("length past any buffer waits")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 9223372036854775807\r\n\r\nxy")
            << false << QByteArray();
        QTest::newRow("negative length takes the rest")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\nxyz") << true
            << QByteArray("xyz");
    }
    void readsWholeRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(QByteArray, body);
        RemoteServer::Request request;
        QCOMPARE(RemoteServer::readRequest(bytes, request), whole);
        // The body means something only when the request was read whole, so it is left out of the
        // comparison otherwise.
        if (whole)
            QCOMPARE(request.body, body);
    }

    void parsesTheHead()
    {
        RemoteServer::Request request;
        QVERIFY(RemoteServer::readRequest(
            "GET  /x HTTP/1.1\r\n X-Name : value one \r\n:nameless\r\nbroken\r\n"
            "User-Agent: a:b\r\n\r\n",
            request));
        QCOMPARE(request.method, QByteArray("GET"));
        // Two spaces in a row leave the target empty.
        QCOMPARE(request.target, QByteArray());
        // Names are stored in lower case, and spaces around name and value are dropped. The value
        // starts after the first colon, so "a:b" keeps its own.
        QCOMPARE(request.headers.value("x-name"), QByteArray("value one"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("a:b"));
        // The line without a name and the line without a colon are skipped and do not spoil the
        // rest of the head.
        QCOMPARE(request.headers.size(), 2);
    }

    void routesAndReplies_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QByteArray>("type");
        // A null body is not compared (the state document is built elsewhere).
        QTest::addColumn<QByteArray>("body");
        const QByteArray json("application/json");
        const QByteArray html("text/html; charset=utf-8");
        const QByteArray needsPin(R"({"ok":false,"codice":"serve-pin","errore":"serve il PIN"})");
        const QByteArray notFound(R"({"ok":false})");
        const QByteArray unauthorized("HTTP/1.1 401 Unauthorized");
        // The sign-in is checked before the route: without a session anything but the page gets
        // 401, and an unknown path gets 404 only once signed in.
        QTest::newRow("state without cookie")
            << get("/stato") << false << unauthorized << json << needsPin;
        QTest::newRow("state with a stale cookie") << get("/stato", "Cookie: quorvella=unknown\r\n")
                                                   << false << unauthorized << json << needsPin;
        QTest::newRow("state signed in, query ignored")
            << get("/stato?x=1") << true << QByteArray("HTTP/1.1 200 OK")
            << QByteArray("application/json; charset=utf-8") << QByteArray();
        QTest::newRow("unknown route signed in")
            << get("/nulla?x=1") << true << QByteArray("HTTP/1.1 404 Not Found") << json
            << notFound;
        QTest::newRow("page") << get("/") << false << QByteArray("HTTP/1.1 200 OK") << html
                              << linkedPage();
        QTest::newRow("page with a query") << get("/index.html?lang=en") << false
                                           << QByteArray("HTTP/1.1 200 OK") << html << linkedPage();
        // Paths are compared exactly. This one is therefore not the public page, and without a
        // session the answer is 401.
        QTest::newRow("path case matters")
            << get("/Index.html") << false << unauthorized << json << needsPin;
        QTest::newRow("state path case matters")
            << get("/Stato") << true << QByteArray("HTTP/1.1 404 Not Found") << json << notFound;
        QTest::newRow("method case matters")
            << QByteArray("get / HTTP/1.1\r\n\r\n") << true << QByteArray("HTTP/1.1 404 Not Found")
            << json << notFound;
        QTest::newRow("HEAD is no route")
            << QByteArray("HEAD / HTTP/1.1\r\n\r\n") << false << unauthorized << json << needsPin;
    }
    void routesAndReplies()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, statusLine);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        const QByteArray cookie = signedIn ? storeSession() : QByteArray();
        // The cookie line goes right behind the request line, which ends at the first CRLF; the 2
        // steps over it.
        if (signedIn)
            request.insert(request.indexOf("\r\n") + 2, cookie);
        auto server = makeServer();
        QVERIFY(server->start(0));

        const QByteArray answer = exchange(server->port(), request);
        const QByteArray head = answer.left(answer.indexOf("\r\n\r\n") + 4);
        const QByteArray received = bodyOf(answer);
        // The whole head is compared, with the number of body bytes really received as its length,
        // so a wrong Content-Length or an extra header fails too.
        QCOMPARE(head, replyHead(statusLine, type, received.size()));
        // isNull and not isEmpty: a null body stands for no comparison, while an empty one would
        // be compared.
        if (!body.isNull())
            QCOMPARE(received, body);
    }

    void servesThePageInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("it") << QStringLiteral("it") << QByteArray("it");
        QTest::newRow("en") << QStringLiteral("en") << QByteArray("en");
        QTest::newRow("de") << QStringLiteral("de") << QByteArray("de");
        // A value that is not exactly one of the known codes falls back to Italian: a region
        // suffix, capitals, an empty string and other letters all end there.
        QTest::newRow("region") << QStringLiteral("pt-BR") << QByteArray("it");
        QTest::newRow("capitals") << QStringLiteral("EN") << QByteArray("it");
        QTest::newRow("empty") << QString() << QByteArray("it");
        QTest::newRow("not latin") << QStringLiteral("\u00e9\u00e8") << QByteArray("it");
    }
    void servesThePageInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, code);
        const QByteArray page = linkedPage();
        // The comparisons below count and replace this very tag. Without it in the page they would
        // hold for zero occurrences.
        QVERIFY(page.contains(R"(<html lang="it">)"));
        // Stored directly and not through setLanguage, so that the odd values of the rows reach
        // the server just as they are.
        QSettings().setValue(QStringLiteral("interfaccia/lingua"), language);
        auto server = makeServer();
        QVERIFY(server->start(0));

        const QByteArray answer = exchange(server->port(), get("/"));
        const QByteArray body = bodyOf(answer);
        // Each code has two letters like the "it" it replaces, so the length announced is that of
        // the untouched page.
        QVERIFY(answer.startsWith(
            replyHead("HTTP/1.1 200 OK", "text/html; charset=utf-8", page.size())));
        QCOMPARE(body.size(), page.size());
        // Every tag carries the code; nothing else of the page changes.
        QCOMPARE(body.count(R"(<html lang=")" + code + R"(">)"), page.count(R"(<html lang="it">)"));
        // Putting the Italian tag back must give the original page byte for byte, which shows that
        // nothing else was replaced.
        QCOMPARE(QByteArray(body).replace(R"(<html lang=")" + code + R"(">)", R"(<html lang="it">)"),
                 page);
        // init clears only the telecomando group, so this key would carry over into the tests that
        // follow.
        QSettings().remove(QStringLiteral("interfaccia/lingua"));
    }

    void ignoresBytesAfterTheRequest()
    {
        const QByteArray cookie = storeSession();
        auto server = makeServer();
        QVERIFY(server->start(0));

        // A second request in the same write as the first.
        const QByteArray both = exchange(server->port(), get("/stato") + get("/"));
        // Both requests came in one write. Only the first is answered, and as it has no cookie the
        // answer is 401 and not the page.
        QCOMPARE(both.count("HTTP/1.1 "), 1);
        QVERIFY(both.startsWith("HTTP/1.1 401"));

        // A second request once the first was answered.
        Peer late;
        QVERIFY(late.connectTo(server->port()));
        late.socket.write(get("/stato"));
        // Waits for the body of the first answer, so that the second request is written only after
        // the server has replied.
        QTRY_VERIFY(late.received.contains("serve-pin"));
        late.socket.write(get("/"));
        QTRY_COMPARE(late.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(late.received.count("HTTP/1.1 "), 1);

        // An event stream stays a stream whatever the phone sends on it.
        Peer phone;
        QVERIFY(phone.connectTo(server->port()));
        phone.socket.write(get("/eventi", cookie));
        QTRY_COMPARE(server->streamCount(), 1);
        QTRY_VERIFY(phone.received.endsWith("\n\n"));
        phone.socket.write(get("/") + get("/stato", cookie));
        QVERIFY(sent(phone));
        // The server sends the second push after the turn that read those requests: an answer
        // to them would come before it on the stream.
        for (const char *message : {"dopo", "ancora"}) {
            m_rig.live->setMessages(QString::fromLatin1(message), QString());
            const QByteArray field = QByteArray("\"messaggio\":\"") + message + "\"";
            // A push may come in pieces. The blank line marks its end, and only the part from the
            // last "data: " on is searched, since earlier pushes remain in the buffer.
            QTRY_VERIFY(phone.received.endsWith("\n\n")
                        && phone.received.mid(phone.received.lastIndexOf("data: ")).contains(field));
        }
        // The live output is shared with the other tests, so the message is taken down again.
        m_rig.live->setMessages(QString(), QString());
        QCOMPARE(phone.received.count("HTTP/1.1 "), 1);
        QCOMPARE(phone.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(server->streamCount(), 1);
    }

    // Runs for ten seconds: the deadline is counted from acceptance.
    void abortsAnIncompleteRequestAfterTenSeconds()
    {
        const QByteArray cookie = storeSession();
        auto server = makeServer();
        QVERIFY(server->start(0));
        // Three ways to be incomplete: no byte at all, a head without its blank line, and 3 body
        // bytes out of 10. The phone sends a whole request and is the one to survive.
        Peer silent, halfHead, halfBody, phone;
        QVERIFY(silent.connectTo(server->port()));
        QVERIFY(halfHead.connectTo(server->port()));
        QVERIFY(halfBody.connectTo(server->port()));
        QVERIFY(phone.connectTo(server->port()));
        // The server accepts them when the event loop next runs, so after this.
        QElapsedTimer clock;
        clock.start();
        const QList<Peer *> waiting{&silent, &halfHead, &halfBody};
        // -1 stands for not dropped yet; the handler writes only over a negative entry, so the
        // first drop is the one that counts.
        QList<qint64> droppedAt(waiting.size(), -1);
        for (qsizetype i = 0; i < waiting.size(); ++i) {
            // i is captured by value, because it changes with each turn of the loop, while the
            // list and the clock are shared by all three handlers.
            connect(&waiting.at(i)->socket, &QAbstractSocket::stateChanged, this,
                    [&droppedAt, &clock, i](QAbstractSocket::SocketState state) {
                        if (state == QAbstractSocket::UnconnectedState && droppedAt.at(i) < 0)
                            droppedAt[i] = clock.elapsed();
                    });
        }
        halfHead.socket.write("GET /stato HTTP/1.1\r\nHost: x\r\n");
        halfBody.socket.write("POST /comando HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
        phone.socket.write(get("/eventi", cookie));
        QTRY_COMPARE(server->streamCount(), 1);

        // The phone connected last, so all four are accepted by now. A precise timer of ours due
        // 11 s from here runs after the server's deadlines (coarse timers, up to 5 % late) at any
        // load: by then only the phone's connection is open on the server's side.
        int openAtEleven = -1;
        QTimer::singleShot(11000, Qt::PreciseTimer, this, [&] {
            // Accepted sockets are children of the server, so its side of the connections can be
            // counted without an accessor. The state is checked because a closed socket may still
            // await deletion.
            const QList<QTcpSocket *> sockets = server->findChildren<QTcpSocket *>();
            openAtEleven = int(std::count_if(sockets.cbegin(), sockets.cend(), [](QTcpSocket *s) {
                return s->state() == QAbstractSocket::ConnectedState;
            }));
        });
        QTRY_VERIFY(!droppedAt.contains(-1));
        for (qsizetype i = 0; i < waiting.size(); ++i) {
            // A coarse timer may fire up to 5 % early.
            QVERIFY2(droppedAt.at(i) >= 9500, QByteArray::number(droppedAt.at(i)).constData());
            // The connection is dropped without an answer, not even an error reply.
            QVERIFY(waiting.at(i)->received.isEmpty());
        }
        QTRY_VERIFY(openAtEleven >= 0);
        QCOMPARE(openAtEleven, 1);
        // An answered connection is past its deadline.
        QCOMPARE(phone.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(server->streamCount(), 1);
    }

    void movesOnWhenTheDefaultPortIsTaken()
    {
        QTcpServer holder, probe;
        if (!holder.listen(QHostAddress::Any, 8765) || !probe.listen(QHostAddress::Any, 8766))
            QSKIP("8765 or 8766 is in use on this machine");
        // Only the second port is given back; holder keeps 8765 until the test returns, so the
        // server has to move on by exactly one.
        probe.close();
        auto server = makeServer();
        m_settings->setRemoteOn(true);
        QCOMPARE(server->port(), quint16(8766));
        QVERIFY(exchange(8766, get("/stato")).startsWith("HTTP/1.1 401"));
    }

    void answersARequestSentInPieces()
    {
        auto server = makeServer();
        QVERIFY(server->start(0));
        Peer client;
        QVERIFY(client.connectTo(server->port()));
        // The first cut falls inside a header name and the second inside the body, so neither a
        // line nor the body may be judged by a single read.
        client.socket.write("POST /comando HTTP/1.1\r\nContent-Le");
        // Makes sure that this piece has been read before the next is written; otherwise the
        // pieces could reach the server together as one.
        QVERIFY(readByServer(client, server->port()));
        client.socket.write("ngth: 4\r\n\r\nab");
        QVERIFY(readByServer(client, server->port()));
        // Two of the four body bytes are there, and even the refusal for the missing cookie waits
        // for the rest.
        QVERIFY(client.received.isEmpty());
        client.socket.write("cd");
        QTRY_VERIFY(client.received.startsWith("HTTP/1.1 401"));
    }

    void limitsTheRequestSize_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("answered");
        QTest::newRow("65536 bytes") << 65536 << true;
        QTest::newRow("65537 bytes") << 65537 << false;
    }
    void limitsTheRequestSize()
    {
        QFETCH(int, total);
        QFETCH(bool, answered);
        const QByteArray head = "POST /comando HTTP/1.1\r\nContent-Length: ";
        // The length field has five digits either way.
        const int body = total - int(head.size()) - 5 - 4;
        // The head text has 40 bytes, the length 5 digits and the blank line part 4, so a total of
        // 65536 leaves 65487 for the body.
        const QByteArray request
            = head + QByteArray::number(body) + "\r\n\r\n" + QByteArray(body, 'x');
        QCOMPARE(request.size(), total);
        auto server = makeServer();
        QVERIFY(server->start(0));
        const QByteArray answer = exchange(server->port(), request);
        QCOMPARE(answer.startsWith("HTTP/1.1 401"), answered);
        // Past the limit the server closes without a word, so "not answered" means no bytes at all
        // and not some other status.
        QCOMPARE(answer.isEmpty(), !answered);
    }

    void refusesTheTwentyFirstConnection()
    {
        auto server = makeServer();
        QVERIFY(server->start(0));
        // An event stream counts among the twenty.
        Peer phone;
        QVERIFY(phone.connectTo(server->port()));
        phone.socket.write(get("/eventi", storeSession()));
        QTRY_COMPARE(server->streamCount(), 1);
        std::vector<std::unique_ptr<QTcpSocket>> open;
        // Starts at 1 because the phone already takes one of the places.
        for (int i = 1; i < RemoteServer::MaxConnections; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            open.back()->connectToHost(QHostAddress::LocalHost, server->port());
            // The system completes the connection before the server accepts it, so this alone does
            // not show that a place is taken; the count of child sockets below does.
            QVERIFY(open.back()->waitForConnected(3000));
        }
        // The server has accepted all twenty.
        QTRY_COMPARE(server->findChildren<QTcpSocket *>().size(), RemoteServer::MaxConnections);
        QTcpSocket extra;
        extra.connectToHost(QHostAddress::LocalHost, server->port());
        QVERIFY(extra.waitForConnected(3000));
        // The extra connection succeeds at first for the same reason. The refusal shows as a close
        // without any data.
        QTRY_COMPARE(extra.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(extra.readAll().isEmpty());

        // A connection that ends gives its place back, so the next request is served again.
        phone.socket.disconnectFromHost();
        QTRY_COMPARE(server->streamCount(), 0);
        QVERIFY(exchange(server->port(), get("/")).startsWith("HTTP/1.1 200 OK"));
    }

    void streamsCoalescedPushes()
    {
        const QByteArray cookie = storeSession();
        auto server = makeServer();
        QVERIFY(server->start(0));
        Peer phone;
        QVERIFY(phone.connectTo(server->port()));
        phone.socket.write(get("/eventi", cookie));
        // A reference and not a copy, so the waits below see the bytes that arrive later.
        const QByteArray &received = phone.received;
        QTRY_COMPARE(server->streamCount(), 1);
        QTRY_VERIFY(received.endsWith("\n\n"));
        QVERIFY(received.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                                    "Cache-Control: no-store\r\nConnection: keep-alive\r\n\r\n"
                                    "data: "));
        // A new stream begins with the current state, before anything has changed. The counts
        // below include this first push.
        QCOMPARE(received.count("data: "), 1);

        // Three changes within the merge window give one push.
        m_rig.live->setMessages(QStringLiteral("a"), QString());
        // Set to the opposite of its present value, so that it is a real change whatever state an
        // earlier test left.
        m_rig.live->setOutputOn(!m_rig.live->property("outputOn").toBool());
        m_rig.live->setMessages(QStringLiteral("b"), QString());
        QTRY_COMPARE(received.count("data: "), 2);
        // The push carries the state as it was when it left.
        const QByteArray last = received.mid(received.lastIndexOf("data: "));
        QVERIFY(last.contains(R"("messaggio":"b")"));
        QVERIFY(last.endsWith("}\n\n"));
        // A later change's push comes after any other push of the three: it is the third.
        m_rig.live->setMessages(QStringLiteral("c"), QString());
        QTRY_VERIFY(received.endsWith("}\n\n")
                    && received.mid(received.lastIndexOf("data: ")).contains(R"("messaggio":"c")"));
        QCOMPARE(received.count("data: "), 3);
        m_rig.live->setMessages(QString(), QString());
        QTRY_COMPARE(received.count("data: "), 4);

        server->stop();
        // The streams are gone as soon as stop returns; the phone learns of it only when the event
        // loop runs, hence the wait on its socket.
        QCOMPARE(server->streamCount(), 0);
        QTRY_COMPARE(phone.socket.state(), QAbstractSocket::UnconnectedState);
    }

    void pingsEveryStream()
    {
        const QByteArray cookie = storeSession();
        auto server = makeServer();
        QVERIFY(server->start(0));
        // Shortens the interval to 30 ms so that the test need not sit through the usual one.
        server->setKeepAliveInterval(30);
        Peer phone;
        QVERIFY(phone.connectTo(server->port()));
        phone.socket.write(get("/eventi", cookie));
        // Two pings show that the timer repeats. A line starting with a colon is a comment in an
        // event stream, so the page gets no event from it.
        QTRY_VERIFY(phone.received.count(": ping\n\n") >= 2);
        // Pings come whether or not the state changed.
        QCOMPARE(phone.received.count("data: "), 1);
        QCOMPARE(phone.socket.state(), QAbstractSocket::ConnectedState);
    }

    void cleanupTestCase()
    {
        // The rows above have destroyed their servers by now, so nothing points to the settings or
        // the show any more.
        m_settings.reset();
        m_show.reset();
    }
};

QTEST_MAIN(TestRemoteServer)
#include "tst_remoteserver.moc"
