/*
 * Serves the phone remote over HTTP: a page, a PIN sign-in, commands, and a live event stream.
 * onConnection() admits sockets, onReadable() gathers bytes until readRequest() finds a whole
 * request, and handle() routes it. Sign-in exchanges the PIN for a cookie whose digest is kept in
 * the settings and checked on later requests. Changes in the show, settings or timers start a
 * short timer that pushes fresh state to the open streams. Socket clean-up can run in the middle
 * of an abort, so loops that close sockets work on copies.
 */
#include "remote/remoteserver.h"

#include "audio/timerservice.h"
#include "model/keyedlistmodel.h"
#include "output/settingscontroller.h"
#include "remote/remotecommands.h"
#include "remote/remotestate.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

RemoteServer *RemoteServer::s_instance = nullptr;

namespace {

// Changes that follow the first within this time share one push.
constexpr int BroadcastDelayMs = 40;
constexpr int KeepAliveMs = 15000;
// A connection that has not delivered a complete request by then is aborted.
constexpr int RequestDeadlineMs = 10000;
// Set on a socket once its request is complete; it stops both further reading and the deadline's
// abort.
const char *const AnsweredProperty = "risposto";

// The guard against guessing the PIN.
constexpr int FailsBeforePause = 5;
// The fifth wrong PIN from one address shuts that address out for 30 seconds.
constexpr qint64 PauseMs = 30000;
constexpr int FailsBeforeLock = 20;
// Twenty wrong PINs within an hour, from all addresses together, lock sign-in until unlock() or
// newPin().
constexpr qint64 LockWindowMs = 3600000;
// An address is forgotten once its pause is over and its last wrong PIN is more than ten minutes
// old.
constexpr qint64 ForgetFailsAfterMs = 600000;
// A device's last-seen time is written at most this often.
constexpr qint64 TouchEveryMs = 60000;
// Written in hex this makes 48 characters, the length by which keysFromPlainTokens() recognises an
// unconverted token. It must stay a multiple of four, because signIn() fills it as 32-bit words.
constexpr int TokenBytes = 24;
// Characters of the session key that identify a device to the user interface; disconnectDevice()
// refuses anything shorter.
constexpr int DeviceIdLength = 12;

const QByteArray NeedsPinBody
    = QByteArrayLiteral(R"({"ok":false,"codice":"serve-pin","errore":"serve il PIN"})");
const QByteArray LockedBody = QByteArrayLiteral(
    R"({"ok":false,"codice":"bloccato","errore":"telecomando bloccato: riattivalo da Brevano"})");
const QByteArray PausedBody = QByteArrayLiteral(
    R"({"ok":false,"codice":"tentativi","errore":"troppi tentativi: riprova tra poco"})");
const QByteArray WrongPinBody
    = QByteArrayLiteral(R"({"ok":false,"codice":"pin","errore":"PIN sbagliato"})");
const QByteArray SignedInBody = QByteArrayLiteral(R"({"ok":true})");
const QByteArray NotFoundBody = QByteArrayLiteral(R"({"ok":false})");
const QByteArray JsonType = QByteArrayLiteral("application/json");

QByteArray reasonPhrase(int status)
{
    // A status missing from this table is sent with the phrase "OK", so a new error status needs
    // its own entry.
    static const QHash<int, QByteArray> phrases{{200, "OK"},
                                                {400, "Bad Request"},
                                                {401, "Unauthorized"},
                                                {404, "Not Found"},
                                                {429, "Too Many Requests"}};
    return phrases.value(status, QByteArrayLiteral("OK"));
}

// Replaces each token stored in plain by its key, moving its device record along; true when
// there was one.
bool keysFromPlainTokens(QStringList &keys, QVariantMap &devices)
{
    bool plain = false;
    for (QString &entry : keys) {
        // A plain token has 48 characters and a SHA-256 key in hex has 64, so converted entries
        // are skipped and a second pass changes nothing.
        if (entry.size() != 2 * TokenBytes)
            continue;
        plain = true;
        const QString key = RemoteServer::sessionKey(entry.toLatin1());
        if (devices.contains(entry))
            devices.insert(key, devices.take(entry));
        entry = key;
    }
    return plain;
}

QByteArray streamEvent(const QByteArray &json)
{
    // The blank line ends the event. The JSON must stay on one line, as the compact form does,
    // because a line break would split the data field.
    return "data: " + json + "\n\n";
}

} // namespace

RemoteServer::RemoteServer(ShowController *show, LiveState *live, SettingsController *settings,
                           QObject *parent)
    : QObject(parent), m_show(show), m_live(live), m_settings(settings)
{
    s_instance = this;
    m_clock.start();
    // Elapsed time rather than the time of day, so setting the system clock neither shortens nor
    // stretches a pause. setClock() can replace it.
    m_now = [this] { return m_clock.elapsed(); };
    m_addressSource = [] { return QNetworkInterface::allAddresses(); };

    m_broadcastTimer.setSingleShot(true);
    m_broadcastTimer.setInterval(BroadcastDelayMs);
    connect(&m_broadcastTimer, &QTimer::timeout, this, &RemoteServer::broadcast);
    m_keepAliveTimer.setInterval(KeepAliveMs);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &RemoteServer::keepAlive);

    // Everything a phone shows: a change of any of it reaches the open streams in one push.
    connect(m_show, &ShowController::currentChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_show, &ShowController::eventChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_show, &ShowController::currentScalettaChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_show->items(), &KeyedListModel::revisionChanged, this,
            &RemoteServer::scheduleBroadcast);
    connect(m_show->slides(), &KeyedListModel::revisionChanged, this,
            &RemoteServer::scheduleBroadcast);
    connect(m_live, &LiveState::textChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_live, &LiveState::logoChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_live, &LiveState::outputOnChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_live, &LiveState::backgroundChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_live, &LiveState::messagesChanged, this, &RemoteServer::scheduleBroadcast);
    connect(m_settings, &SettingsController::languageChanged, this,
            &RemoteServer::scheduleBroadcast);
    connect(m_settings, &SettingsController::recentMessagesChanged, this,
            &RemoteServer::scheduleBroadcast);
    // The timers are followed only when their service already exists, so the start-up builds
    // it first.
    if (TimerService *timers = TimerService::s_instance) {
        connect(timers, &TimerService::tick, this, &RemoteServer::scheduleBroadcast);
        connect(timers, &TimerService::changed, this, &RemoteServer::scheduleBroadcast);
    }

    // Construction does not open a port; listening begins when apply() finds the remote switched
    // on.
    connect(m_settings, &SettingsController::remoteChanged, this, &RemoteServer::apply);
}

RemoteServer::~RemoteServer()
{
    stop();
    if (s_instance == this)
        s_instance = nullptr;
}

RemoteServer *RemoteServer::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void RemoteServer::apply()
{
    // Acts only when the switch and the server disagree, so other settings changes leave open
    // connections alone.
    if (m_settings->remoteOn() && !active()) {
        // A stored value outside the port range reads as 0: a port chosen by the system.
        const int stored = m_settings->remotePort();
        start(stored > 0 && stored <= 65535 ? quint16(stored) : 0);
    } else if (!m_settings->remoteOn() && active()) {
        stop();
    }
    Q_EMIT statusChanged();
}

bool RemoteServer::start(quint16 port)
{
    // A restart begins clean: the old server and its streams go before a new port is tried.
    stop();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &RemoteServer::onConnection);

    bool listening = false;
    if (port == 0) {
        listening = m_server->listen(QHostAddress::Any, 0);
    } else {
        // The ports after the stored one, never past the last port there is.
        const int last = qMin(int(port) + PortsToTry - 1, 65535);
        // The counter is an int, so stepping past 65535 ends the loop instead of wrapping to 0.
        // With 65535 stored there is exactly one try.
        for (int candidate = port; candidate <= last && !listening; ++candidate)
            listening = m_server->listen(QHostAddress::Any, quint16(candidate));
    }

    if (listening) {
        m_error.clear();
        m_keepAliveTimer.start();
        Q_EMIT statusChanged();
        return true;
    }
    // Copied before the server that holds the text is deleted.
    m_error = m_server->errorString();
    delete m_server;
    m_server = nullptr;
    Q_EMIT statusChanged();
    return false;
}

void RemoteServer::stop()
{
    m_keepAliveTimer.stop();
    // The lists are emptied before any socket is closed, because closing can run onDisconnected()
    // at once. It then finds no stream to remove and sends no status change of its own.
    const QList<QPointer<QTcpSocket>> streams = m_streams;
    m_streams.clear();
    m_streamSessions.clear();
    m_open.clear();
    for (const QPointer<QTcpSocket> &socket : streams) {
        if (socket)
            socket->disconnectFromHost();
    }
    if (m_server) {
        m_server->close();
        // Its sockets are its children and go with it.
        m_server->deleteLater();
        // Deletion waits for the event loop, so the pointer is cleared now for active() and port()
        // to report a stopped server.
        m_server = nullptr;
    }
    Q_EMIT statusChanged();
}

bool RemoteServer::active() const
{
    return m_server && m_server->isListening();
}

quint16 RemoteServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QStringList RemoteServer::addresses() const
{
    if (!active())
        return {};
    const QString port = QString::number(this->port());
    // Only the first label is kept: a host called "studio.lan" is offered as "studio.local".
    const QString host = QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0);
    // The name always comes first and numeric addresses follow; link() relies on this order.
    QStringList result{QStringLiteral("http://%1.local:%2").arg(host, port)};
    static const auto linkLocal = QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16"));
    const QList<QHostAddress> all = m_addressSource();
    for (const QHostAddress &address : all) {
        // Leaves out IPv6, loopback and self-assigned 169.254 addresses.
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()
            || address.isInSubnet(linkLocal))
            continue;
        result.append(QStringLiteral("http://%1:%2").arg(address.toString(), port));
    }
    return result;
}

void RemoteServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // A connection over the limit is dropped before it is counted or given handlers, so
        // onDisconnected() never sees it.
        if (m_open.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_open.insert(socket);
        // Bound to the socket, so it never fires for a connection that is gone.
        QTimer::singleShot(RequestDeadlineMs, socket, [socket] {
            if (!socket->property(AnsweredProperty).toBool())
                socket->abort();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void RemoteServer::onDisconnected(QTcpSocket *socket)
{
    // The raw pointer must leave these containers before the socket is deleted, or later lookups
    // could meet a stale address.
    m_open.remove(socket);
    m_streamSessions.remove(socket);
    m_buffers.remove(socket);
    const qsizetype before = m_streams.size();
    // Also clears entries whose socket is already gone. The status signal follows only if the list
    // became shorter, so ordinary requests do not cause one.
    m_streams.removeIf(
        [socket](const QPointer<QTcpSocket> &entry) { return !entry || entry == socket; });
    if (m_streams.size() != before)
        Q_EMIT statusChanged();
    socket->deleteLater();
}

void RemoteServer::onReadable(QTcpSocket *socket)
{
    // One request per connection: whatever follows it is not read.
    if (socket->property(AnsweredProperty).toBool()) {
        // Read and thrown away so the bytes do not pile up in the socket.
        socket->readAll();
        return;
    }
    // A request may arrive in several pieces; they collect here until readRequest() accepts them.
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // The limit covers head and body together. The buffer reference is dead after the removal, so
    // nothing may use it beyond this branch.
    if (buffer.size() > MaxRequestBytes) {
        m_buffers.remove(socket);
        socket->abort();
        return;
    }
    Request request;
    if (!readRequest(buffer, request))
        return;
    m_buffers.remove(socket);
    // Marked before handling, because a stream must outlive the ten-second deadline and later
    // bytes must not count as a second request.
    socket->setProperty(AnsweredProperty, true);
    handle(socket, request);
}

bool RemoteServer::readRequest(const QByteArray &buffer, Request &request)
{
    // False means that more bytes are needed; the caller keeps the buffer and tries again at the
    // next read.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    // Splitting at line feeds leaves a carriage return at the end of each line, which the trimming
    // below removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');

    Request parsed;
    const QList<QByteArray> fields = lines.first().trimmed().split(' ');
    // value() gives empty text for a missing field, so a malformed first line matches no route
    // instead of reading out of range.
    parsed.method = fields.value(0);
    parsed.target = fields.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon <= 0)
            continue;
        // Names are stored in lower case, so every lookup must be too: "User-Agent" is found as
        // "user-agent".
        parsed.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }

    bool readable = false;
    const qlonglong length = parsed.headers.value("content-length").toLongLong(&readable);
    // Skips the four bytes of the blank line: with headEnd at 100 the body starts at 104, and a
    // length of 10 needs a buffer of 114 bytes.
    const qsizetype bodyStart = headEnd + 4;
    // A missing or unreadable length counts as no body.
    const qlonglong bodyLength = readable ? length : 0;
    // Compared against what is left, so a huge length cannot overflow the sum.
    if (bodyLength > buffer.size() - bodyStart)
        return false;
    parsed.body = bodyLength < 0 ? buffer.mid(bodyStart) : buffer.mid(bodyStart, bodyLength);
    // Filled in only on success, so the caller never sees a half-read request.
    request = parsed;
    return true;
}

void RemoteServer::handle(QTcpSocket *socket, const Request &request)
{
    const qsizetype query = request.target.indexOf('?');
    const QByteArray path = query < 0 ? request.target : request.target.left(query);
    // Sign-in and the page come before the session check, because a phone needs both while it has
    // no cookie yet.
    if (request.method == "POST" && path == "/accesso") {
        signIn(socket, request);
        return;
    }
    if (request.method == "GET" && (path == "/" || path == "/index.html")) {
        reply(socket, 200, QByteArrayLiteral("text/html; charset=utf-8"), page());
        return;
    }

    // Every route below this point needs a known session, and an unknown path without one gets
    // 401, not 404.
    const QString session = tokenOf(request);
    if (session.isEmpty()) {
        reply(socket, 401, JsonType, NeedsPinBody);
        return;
    }
    touchDevice(session, request.headers.value("user-agent"), false);
    if (request.method == "POST" && path == "/comando") {
        const QJsonDocument body = QJsonDocument::fromJson(request.body);
        // A body that is not a JSON object becomes an empty command, which is answered as unknown
        // with status 400.
        const QString error
            = command(body.isObject() ? body.object().toVariantMap() : QVariantMap());
        // Compact with its keys sorted: "errore" comes before "ok".
        const QJsonObject answer{{QStringLiteral("errore"), error},
                                 {QStringLiteral("ok"), error.isEmpty()}};
        reply(socket, error.isEmpty() ? 200 : 400, JsonType,
              QJsonDocument(answer).toJson(QJsonDocument::Compact));
        return;
    }
    if (request.method == "GET" && path == "/stato") {
        reply(socket, 200, QByteArrayLiteral("application/json; charset=utf-8"), stateJson());
        return;
    }
    if (request.method == "GET" && path == "/eventi") {
        // Unlike the other routes this leaves the socket open, and the session key is kept so that
        // the device's streams can be ended later.
        openStream(socket, session);
        return;
    }
    reply(socket, 404, JsonType, NotFoundBody);
}

void RemoteServer::reply(QTcpSocket *socket, int status, const QByteArray &contentType,
                         const QByteArray &body, const QByteArray &extraHeaders)
{
    // Each line in extraHeaders must end with its own CRLF, since the CRLF after them closes the
    // head.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                     + "\r\nContent-Type: " + contentType
                     + "\r\nContent-Length: " + QByteArray::number(body.size())
                     + "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff"
                       "\r\nConnection: close\r\n"
                     + extraHeaders + "\r\n" + body;
    socket->write(out);
    // Qt sends the bytes still waiting before it closes the connection.
    socket->disconnectFromHost();
}

QByteArray RemoteServer::page() const
{
    QFile file(QStringLiteral(":/quorvella/telecomando/index.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray html = file.readAll();
    QByteArray code = m_settings->language().toLatin1();
    // The code is written into the page's markup, so only two lower-case letters are accepted:
    // "en" passes, while "EN" or "pt-BR" falls back to "it".
    const bool plainCode = code.size() == 2 && std::all_of(code.cbegin(), code.cend(), [](char c) {
                               return c >= 'a' && c <= 'z';
                           });
    if (!plainCode)
        code = "it";
    // The page's opening tag must keep exactly the text searched for, or the language stays as the
    // resource has it.
    return html.replace(R"(<html lang="it">)", R"(<html lang=")" + code + R"(">)");
}

void RemoteServer::openStream(QTcpSocket *socket, const QString &session)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                  "Cache-Control: no-store\r\nConnection: keep-alive\r\n\r\n");
    // The first event carries the whole state, so a new phone need not wait for the next change.
    socket->write(streamEvent(stateJson()));
    m_streams.append(socket);
    m_streamSessions.insert(socket, session);
    Q_EMIT statusChanged();
}

QString RemoteServer::tokenOf(const Request &request)
{
    static const QByteArray prefix = QByteArrayLiteral("quorvella=");
    const QList<QByteArray> pieces = request.headers.value("cookie").split(';');
    for (const QByteArray &raw : pieces) {
        const QByteArray piece = raw.trimmed();
        if (!piece.startsWith(prefix))
            continue;
        // The cookie holds the token while the settings hold digests, so it is hashed before the
        // comparison. The first cookie with this name decides, and callers receive the key, not
        // the token.
        const QString key = sessionKey(QString::fromLatin1(piece.mid(prefix.size())).toUtf8());
        return sessions().contains(key) ? key : QString();
    }
    return {};
}

QString RemoteServer::sessionKey(const QByteArray &token)
{
    // Only the digest of a token is stored; the token itself stays on the phone.
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QStringList RemoteServer::sessions()
{
    QStringList keys = m_settings->remoteTokens();
    QVariantMap devices = m_settings->remoteDevices();
    // Plain tokens are replaced in the settings the first time they are read here; afterwards
    // nothing is written.
    if (keysFromPlainTokens(keys, devices)) {
        m_settings->setRemoteTokens(keys);
        m_settings->setRemoteDevices(devices);
    }
    return keys;
}

void RemoteServer::signIn(QTcpSocket *socket, const Request &request)
{
    // Checked before the PIN is read, so even the right PIN is refused while locked.
    if (m_locked) {
        reply(socket, 429, JsonType, LockedBody);
        return;
    }
    const QString address = socket->peerAddress().toString();
    // Creates the record at an address's first attempt; a successful sign-in removes it again.
    Fail &fail = m_fails[address];
    const qint64 at = now();
    // Attempts during a pause are turned away uncounted, so they neither lengthen it nor move the
    // server towards the lock.
    if (at < fail.pauseEnd) {
        reply(socket, 429, JsonType, PausedBody);
        return;
    }

    const QJsonValue sent
        = QJsonDocument::fromJson(request.body).object().value(QLatin1String("pin"));
    // The PIN must arrive as a JSON string; a bare number is treated as empty text.
    const QString pin = sent.isString() ? sent.toString().trimmed() : QString();
    if (pin != m_settings->remotePin()) {
        fail.last = at;
        // The count is compared before it grows: the fifth failure sees 4 >= 4, starts the pause
        // and resets the count, so the address has five new tries afterwards.
        if (fail.count++ >= FailsBeforePause - 1) {
            fail.count = 0;
            fail.pauseEnd = at + PauseMs;
        }
        // This count is shared by all addresses and is not reset by a pause, so changing address
        // does not avoid the lock.
        if (countFail(m_failStamps, at, FailsBeforeLock, LockWindowMs) && !m_locked) {
            m_locked = true;
            Q_EMIT statusChanged();
        }
        reply(socket, 401, JsonType, WrongPinBody);
        return;
    }

    // The reference taken above ends with this removal; nothing below may use it.
    m_fails.remove(address);
    // Six 32-bit words give 24 random bytes, which become the 48 hex characters of the token.
    quint32 words[TokenBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray token
        = QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex();
    QStringList keys = sessions();
    // Newest first, so the cut at MaxSessions drops the sessions that signed in longest ago.
    keys.prepend(sessionKey(token));
    const QStringList dropped = keys.mid(MaxSessions);
    m_settings->setRemoteTokens(keys.mid(0, MaxSessions));
    // Must follow the saving of the keys, because touchDevice() deletes records whose key is not
    // in the stored list.
    touchDevice(keys.first(), request.headers.value("user-agent"), true);
    // A phone pushed out of the list must not go on receiving the show unseen.
    abortStreamsOf(dropped);
    // Max-Age is 365 days in seconds. HttpOnly keeps the cookie from page scripts, and
    // SameSite=Strict keeps it off requests that start on other sites.
    reply(socket, 200, JsonType, SignedInBody,
          "Set-Cookie: quorvella=" + token
              + "; Path=/; Max-Age=31536000; HttpOnly; SameSite=Strict\r\n");
}

bool RemoteServer::countFail(QList<qint64> &stamps, qint64 now, int limit, qint64 window)
{
    // Only stamps older than the window go. With a limit of 20, nineteen remaining stamps plus the
    // new one give true.
    stamps.removeIf([now, window](qint64 stamp) { return now - stamp > window; });
    stamps.append(now);
    return stamps.size() >= limit;
}

QString RemoteServer::deviceName(const QByteArray &userAgent)
{
    // The first match wins, so the order matters: Android browsers usually name Linux as well and
    // must be tested before it.
    static const std::pair<const char *, const char *> names[]
        = {{"iPhone", "iPhone"}, {"iPad", "iPad"},       {"Android", "Android"},
           {"Macintosh", "Mac"}, {"Windows", "Windows"}, {"Linux", "Linux"}};
    for (const auto &[marker, name] : names) {
        if (userAgent.contains(marker))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("Browser");
}

void RemoteServer::touchDevice(const QString &key, const QByteArray &userAgent, bool fresh)
{
    const qint64 at = now();
    const auto last = m_lastTouch.constFind(key);
    // A device touched at 100000 ms is skipped at 150000 and written again at 160000. A new
    // sign-in is always written.
    if (!fresh && last != m_lastTouch.cend() && at - *last < TouchEveryMs)
        return;
    m_lastTouch.insert(key, at);

    QVariantMap devices = m_settings->remoteDevices();
    QVariantMap record = devices.value(key).toMap();
    // A request without a user agent keeps the name already known; only a record without a name
    // falls back to "Browser".
    if (!userAgent.isEmpty() || !record.contains(QStringLiteral("nome")))
        record.insert(QStringLiteral("nome"), deviceName(userAgent));
    record.insert(QStringLiteral("ultimo"), QDateTime::currentDateTime());
    devices.insert(key, record);
    const QStringList keys = sessions();
    // Records follow the session list, so devices whose session was dropped disappear here.
    devices.removeIf([&keys](const QVariantMap::iterator &it) { return !keys.contains(it.key()); });
    m_settings->setRemoteDevices(devices);
    Q_EMIT statusChanged();
}

QVariantList RemoteServer::devices() const
{
    QVariantMap records = m_settings->remoteDevices();
    QStringList keys = m_settings->remoteTokens();
    // Converted for the list only: a getter writes nothing.
    keysFromPlainTokens(keys, records);
    // Holds one entry per open stream; a device counts as connected while at least one of them
    // carries its key.
    const QList<QString> streaming = m_streamSessions.values();
    QVariantList result;
    for (const QString &key : keys) {
        const QVariantMap record = records.value(key).toMap();
        const QVariant name = record.value(QStringLiteral("nome"));
        result.append(QVariantMap{
            {QStringLiteral("id"), key.left(DeviceIdLength)},
            {QStringLiteral("nome"), name.isValid() ? name.toString() : tr("Telefono")},
            {QStringLiteral("ultimo"), record.value(QStringLiteral("ultimo")).toDateTime()},
            {QStringLiteral("collegato"), streaming.contains(key)}});
    }
    return result;
}

void RemoteServer::abortStreamsOf(const QStringList &keys)
{
    // Aborting runs the clean-up at once, which edits the map: collect first.
    QList<QPointer<QTcpSocket>> doomed;
    for (auto it = m_streamSessions.cbegin(); it != m_streamSessions.cend(); ++it) {
        if (keys.contains(it.value()))
            doomed.append(it.key());
    }
    for (const QPointer<QTcpSocket> &socket : doomed) {
        if (socket)
            socket->abort();
    }
}

void RemoteServer::disconnectDevice(const QString &id)
{
    // The id is matched as a prefix, so an empty one would match every device.
    if (id.size() < DeviceIdLength)
        return;
    QStringList keys = sessions();
    QVariantMap devices = m_settings->remoteDevices();
    QStringList dropped;
    for (const QString &key : std::as_const(keys)) {
        if (key.startsWith(id)) {
            dropped.append(key);
            devices.remove(key);
        }
    }
    keys.removeIf([&dropped](const QString &key) { return dropped.contains(key); });
    // Saved before the streams are cut, so a phone that reconnects at once already finds its
    // session gone.
    m_settings->setRemoteTokens(keys);
    m_settings->setRemoteDevices(devices);
    abortStreamsOf(dropped);
    Q_EMIT statusChanged();
}

void RemoteServer::disconnectAll()
{
    m_settings->setRemoteTokens({});
    m_settings->setRemoteDevices({});
    // values() returns a copy, so the map may change while the streams are being aborted.
    abortStreamsOf(m_streamSessions.values());
    Q_EMIT statusChanged();
}

void RemoteServer::newPin()
{
    m_settings->setRemotePin(SettingsController::newRemotePin());
    // A cookie does not depend on the PIN, so the old sessions must be removed for the new PIN to
    // be needed.
    disconnectAll();
    clearFailures();
    Q_EMIT statusChanged();
}

void RemoteServer::unlock()
{
    clearFailures();
    Q_EMIT statusChanged();
}

void RemoteServer::clearFailures()
{
    m_locked = false;
    m_failStamps.clear();
    m_fails.clear();
}

void RemoteServer::pruneFailures()
{
    const qint64 at = now();
    m_fails.removeIf([at](const QHash<QString, Fail>::iterator &it) {
        // Both conditions must hold, so a running pause is never cut short.
        return it->pauseEnd < at && at - it->last > ForgetFailsAfterMs;
    });
}

qint64 RemoteServer::now() const
{
    return m_now();
}

void RemoteServer::setClock(ElapsedClock clock)
{
    m_now = std::move(clock);
}

void RemoteServer::setAddressSource(AddressSource source)
{
    m_addressSource = std::move(source);
    // The address list and the link depend on the source, so their readers must ask again.
    Q_EMIT statusChanged();
}

void RemoteServer::setKeepAliveInterval(int ms)
{
    m_keepAliveTimer.setInterval(ms);
}

QString RemoteServer::pin() const
{
    return m_settings->remotePin();
}

QString RemoteServer::link() const
{
    // The PIN follows "#", a part of the address that browsers do not send in the request; the
    // page has to read it itself.
    const QStringList all = addresses();
    if (all.isEmpty())
        return {};
    // The first numeric address works on phones that do not resolve ".local" names.
    return all.value(all.size() >= 2 ? 1 : 0) + QStringLiteral("/#pin=") + pin();
}

QByteArray RemoteServer::stateJson() const
{
    return QJsonDocument(
               RemoteState::of(*m_show, *m_live, *m_settings, TimerService::s_instance).toJson())
        .toJson(QJsonDocument::Compact);
}

QString RemoteServer::command(const QVariantMap &command)
{
    return RemoteCommands::run(command, *m_show, *m_settings, TimerService::s_instance);
}

void RemoteServer::scheduleBroadcast()
{
    // A running timer is not restarted: changes at 0, 10 and 30 ms give one push at 40 ms, and a
    // steady flow such as timer ticks cannot keep postponing it.
    if (!m_streams.isEmpty() && !m_broadcastTimer.isActive())
        m_broadcastTimer.start();
}

void RemoteServer::broadcast()
{
    // The state is read when the timer fires, so the push holds the latest of the merged changes.
    pushToStreams(streamEvent(stateJson()));
}

void RemoteServer::keepAlive()
{
    // A line that starts with a colon is a comment in an event stream: it keeps the connection
    // busy without reaching the page as an event.
    pushToStreams(QByteArrayLiteral(": ping\n\n"));
    pruneFailures();
}

void RemoteServer::pushToStreams(const QByteArray &event)
{
    // Aborting a stream runs its clean-up at once, which edits the list.
    const QList<QPointer<QTcpSocket>> streams = m_streams;
    for (const QPointer<QTcpSocket> &socket : streams) {
        if (!socket)
            continue;
        socket->write(event);
        // Tested again because the write itself may have ended the connection.
        if (socket)
            dropSocket(socket);
    }
}

void RemoteServer::dropSocket(QTcpSocket *socket)
{
    // A phone that reads too slowly makes unsent events pile up in memory. abort() discards them
    // at once, whereas a normal close would wait for them to be sent.
    if (socket->bytesToWrite() > MaxStreamBacklog)
        socket->abort();
}
