#pragma once

#include "remote/updatecheck.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace TestSupport {

// The publisher's version feed on this machine: answers every request with the document set
// last and keeps the request heads it received. While `hold` is set it keeps the requests
// unanswered, as a site that does not answer, until dropHeld() closes them without a word.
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
                    if (hold) {
                        m_held.append(socket);
                        return;
                    }
                    socket->write("HTTP/1.1 " + status
                                  + "\r\nContent-Type: application/json"
                                    "\r\nContent-Length: "
                                  + QByteArray::number(document.size())
                                  + "\r\nConnection: close\r\n\r\n" + document);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url(const QString &path = QStringLiteral("/download/versione.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // Ends the requests kept by `hold` with no answer at all.
    void dropHeld()
    {
        const QList<QPointer<QTcpSocket>> held = m_held;
        m_held.clear();
        for (const QPointer<QTcpSocket> &socket : held) {
            if (socket)
                socket->abort();
        }
    }

    QByteArray status = "200 OK";
    QByteArray document;
    bool hold = false;
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_held;
};

// A valid feed offering that version, with its notes in Italian.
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

} // namespace TestSupport
