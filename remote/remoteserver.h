#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class LiveState;
class QJSEngine;
class QQmlEngine;
class QTcpServer;
class QTcpSocket;
class SettingsController;
class ShowController;

// The small HTTP/1.1 server through which phones and tablets on the local network follow and
// drive the show. It follows the setting "telecomando/acceso", answers one request per
// connection and keeps an event stream open to every signed-in page, pushing the state to them
// at most every 40 ms. Everything runs on the GUI thread, driven by socket and timer signals.
class RemoteServer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Telecomando)
    QML_SINGLETON
    Q_PROPERTY(bool attivo READ active NOTIFY statusChanged)
    Q_PROPERTY(QStringList indirizzi READ addresses NOTIFY statusChanged)
    Q_PROPERTY(int connessi READ streamCount NOTIFY statusChanged)
    Q_PROPERTY(QString errore READ errorText NOTIFY statusChanged)

public:
    // One parsed request: method and target as sent, headers by lower-case name, body.
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    // The most a request (head, blank line and body) may be, and the most open connections.
    static constexpr qsizetype MaxRequestBytes = 65536;
    static constexpr int MaxConnections = 20;
    // Waiting output past which an event stream is dropped.
    static constexpr qint64 MaxStreamBacklog = 1048576;
    static constexpr int PortsToTry = 10;

    // No default arguments: a default-constructible singleton makes the UI engine build a
    // second, empty instance instead of calling create().
    RemoteServer(ShowController *show, LiveState *live, SettingsController *settings,
                 QObject *parent);
    ~RemoteServer() override;

    static RemoteServer *s_instance;
    static RemoteServer *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Reads one whole request from the bytes a connection has sent so far; false while the
    // head or the body is still incomplete.
    static bool readRequest(const QByteArray &buffer, Request &request);

    // Starts or stops listening after the settings; a listening server keeps its port.
    void apply();
    // Listens on every local address at the port or one of the nine after it (a system-chosen
    // port for 0); false, with the error text set, when every try failed.
    bool start(quint16 port);
    // Closes the event streams and the listening socket.
    void stop();

    bool active() const;
    quint16 port() const;
    QStringList addresses() const;
    int streamCount() const { return int(m_streams.size()); }
    QString errorText() const { return m_error; }

Q_SIGNALS:
    void statusChanged();

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void onDisconnected(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const Request &request);
    static void reply(QTcpSocket *socket, int status, const QByteArray &contentType,
                      const QByteArray &body, const QByteArray &extraHeaders = {});
    QByteArray page() const;
    void openStream(QTcpSocket *socket, const QString &session);
    // The session key of the request's cookie when that session is stored; empty otherwise.
    QString tokenOf(const Request &request) const;
    QByteArray stateJson() const;
    void scheduleBroadcast();
    void broadcast();
    void keepAlive();
    // Writes an event to every open stream, dropping those that stopped reading.
    void pushToStreams(const QByteArray &event);
    static void dropSocket(QTcpSocket *socket);

    ShowController *m_show;
    LiveState *m_live;
    SettingsController *m_settings;
    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_streams;
    QHash<QTcpSocket *, QString> m_streamSessions;
    QSet<QTcpSocket *> m_open;
    QElapsedTimer m_clock;
    QTimer m_broadcastTimer;
    QTimer m_keepAliveTimer;
    QString m_error;
};
