#pragma once

#include "remote/updatecheck.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace TestSupport {

// A valid feed offering that version, with its notes in Italian and its addresses on the
// publisher's site.
inline QByteArray feedOf(const QString &version, const QString &notes = QStringLiteral("Note"))
{
    const QString site = QStringLiteral("https://%1").arg(UpdateCheck::publisherHost());
    QJsonObject feed{{QStringLiteral("formato"), QStringLiteral("quorvella-versione/1")},
                     {QStringLiteral("versione"), version},
                     {QStringLiteral("data"), QStringLiteral("2025-03-14")},
                     {QStringLiteral("download"), site + QStringLiteral("/mac.dmg")},
                     {QStringLiteral("download_windows"), site + QStringLiteral("/win.exe")},
                     {QStringLiteral("novita"), QJsonObject{{QStringLiteral("it"), notes}}}};
    return QJsonDocument(feed).toJson(QJsonDocument::Compact);
}

// The publisher's version feed on this machine: answers every request with the document set
// last and keeps the request heads it received. While `hold` is set it keeps the requests
// unanswered, until release() answers them or dropHeld() closes them without a word.
class FeedServer : public QObject
{
public:
    FeedServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    if (!m_pending[socket].contains("\r\n\r\n"))
                        return;
                    requests.append(m_pending.take(socket));
                    if (hold)
                        m_held.append(socket);
                    else
                        answer(socket);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url(const QString &path = QStringLiteral("/download/versione.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // Answers the requests held so far with the document set now.
    void release()
    {
        const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
        for (const QPointer<QTcpSocket> &socket : held) {
            if (socket)
                answer(socket);
        }
    }

    // Ends the requests held so far with no answer at all.
    void dropHeld()
    {
        const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
        for (const QPointer<QTcpSocket> &socket : held) {
            if (socket)
                socket->abort();
        }
    }

    static QByteArray feedOf(const QString &version) { return TestSupport::feedOf(version); }

    QByteArray status = "200 OK";
    QByteArray document;
    QList<QByteArray> requests;
    bool hold = false;

private:
    void answer(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 " + status
                      + "\r\nContent-Type: application/json"
                        "\r\nContent-Length: "
                      + QByteArray::number(document.size()) + "\r\nConnection: close\r\n\r\n"
                      + document);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_held;
};

} // namespace TestSupport
