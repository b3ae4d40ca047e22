#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

// Raw HTTP against the remote-control server over loopback, with the event loop kept running
// so a server in the same thread can answer.
namespace RemotePeer {

// A client on this machine that collects everything the server sends it.
struct Peer
{
    QTcpSocket socket;
    QByteArray received;

    // From a loopback address of its own (127.0.0.x) when one is given, so the server sees
    // different phones.
    bool connectTo(quint16 port, const QHostAddress &from = {})
    {
        QObject::connect(&socket, &QTcpSocket::readyRead,
                         [this] { received.append(socket.readAll()); });
        if (!from.isNull() && !socket.bind(from))
            return false;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(60000);
    }
};

// Sends bytes to the server and collects its answer until the connection closes. Empty when
// the server closed without a word.
inline QByteArray exchange(quint16 port, const QByteArray &bytes, int waitMs = 60000,
                           const QHostAddress &from = {})
{
    Peer peer;
    if (!peer.connectTo(port, from))
        return {};
    peer.socket.write(bytes);
    QDeadlineTimer deadline(waitMs);
    while (peer.socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return peer.received + peer.socket.readAll();
}

inline QByteArray get(const QByteArray &target, const QByteArray &extraHeaders = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: x\r\n" + extraHeaders + "\r\n";
}

inline QByteArray post(const QByteArray &target, const QByteArray &body,
                       const QByteArray &extraHeaders = {})
{
    return "POST " + target + " HTTP/1.1\r\nHost: x\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

inline QByteArray headOf(const QByteArray &response)
{
    return response.left(response.indexOf("\r\n\r\n") + 4);
}

inline QByteArray bodyOf(const QByteArray &response)
{
    return response.mid(response.indexOf("\r\n\r\n") + 4);
}

inline QByteArray statusLineOf(const QByteArray &response)
{
    return response.left(response.indexOf("\r\n"));
}

// The reply head every answer but the event stream carries.
inline QByteArray replyHead(const QByteArray &statusLine, const QByteArray &type, qsizetype length,
                            const QByteArray &extraHeaders = {})
{
    return statusLine + "\r\nContent-Type: " + type
           + "\r\nContent-Length: " + QByteArray::number(length)
           + "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff"
             "\r\nConnection: close\r\n"
           + extraHeaders + "\r\n";
}

// The cookie header line that carries the token a sign-in answer set; empty without one.
inline QByteArray cookieFrom(const QByteArray &response)
{
    const QByteArray marker = "Set-Cookie: quorvella=";
    const qsizetype at = response.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    return "Cookie: quorvella=" + response.mid(start, response.indexOf(';', start) - start)
           + "\r\n";
}

} // namespace RemotePeer
