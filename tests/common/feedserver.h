#pragma once

#include "remote/updatecheck.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace TestSupport {

// The publisher's version feed on this machine: answers every request with the document set
// last and keeps the request heads it received. While `hold` is set it keeps each request
// unanswered until release().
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

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/download/versione.json").arg(m_server.serverPort()));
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

    // A valid feed offering that version, with its addresses on the publisher's site.
    static QByteArray feedOf(const QString &version)
    {
        const QString site = QStringLiteral("https://%1").arg(UpdateCheck::publisherHost());
        return QStringLiteral(
                   R"({"formato":"quorvella-versione/1","versione":"%1","data":"2025-03-14",)"
                   R"("download":"%2/mac.dmg","download_windows":"%2/win.exe",)"
                   R"("novita":{"it":"Note"}})")
            .arg(version, site)
            .toUtf8();
    }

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
