#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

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
    Q_PROPERTY(QString link READ link NOTIFY statusChanged)
    Q_PROPERTY(QString pin READ pin NOTIFY statusChanged)
    Q_PROPERTY(int connessi READ streamCount NOTIFY statusChanged)
    Q_PROPERTY(QString errore READ errorText NOTIFY statusChanged)
    Q_PROPERTY(bool bloccato READ locked NOTIFY statusChanged)
    Q_PROPERTY(QVariantList telefoni READ devices NOTIFY statusChanged)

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
    // Stored sessions kept; a newer sign-in drops the oldest beyond them.
    static constexpr int MaxSessions = 20;

    // Wrong PINs from one peer address: the run that pauses it, and where its pause ends.
    struct Fail
    {
        qint32 count = 0;
        qint64 pauseEnd = 0;
        qint64 last = 0;
    };

    // Milliseconds on a monotonic clock; every guard of the server is measured on it.
    using ElapsedClock = std::function<qint64()>;
    // The machine's own addresses, from which the phones' addresses are made.
    using AddressSource = std::function<QList<QHostAddress>()>;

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

    // Drops the stamps older than the window, counts now, and tells whether the limit is
    // reached.
    static bool countFail(QList<qint64> &stamps, qint64 now, int limit, qint64 window);
    // The name a device is listed under, after its browser's user agent.
    static QString deviceName(const QByteArray &userAgent);
    // The key a session is stored under: the SHA-256 digest of its token, in hexadecimal.
    static QString sessionKey(const QByteArray &token);

    // Replaces the server's clock (tests); the guards read it from then on.
    void setClock(ElapsedClock clock);
    // Replaces where the machine's addresses come from (tests); announced with the status.
    void setAddressSource(AddressSource source);
    // Changes how often the streams get a ping and the failure records are pruned (tests).
    void setKeepAliveInterval(int ms);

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
    QString link() const;
    QString pin() const;
    bool locked() const { return m_locked; }
    QVariantList devices() const;

    // The state document a phone reads, compact JSON.
    QByteArray stateJson() const;
    // Carries out a phone's command; empty when accepted, else the error text.
    QString command(const QVariantMap &command);

    Q_INVOKABLE void newPin();
    Q_INVOKABLE void unlock();
    Q_INVOKABLE void disconnectDevice(const QString &id);
    Q_INVOKABLE void disconnectAll();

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
    void signIn(QTcpSocket *socket, const Request &request);
    // The session key of the request's cookie when that session is stored; empty otherwise.
    QString tokenOf(const Request &request);
    // The stored session keys, newest first; tokens stored in plain by older versions are
    // turned into keys on the way.
    QStringList sessions();
    void touchDevice(const QString &key, const QByteArray &userAgent, bool fresh);
    // Closes at once the event streams of these sessions.
    void abortStreamsOf(const QStringList &keys);
    void clearFailures();
    void pruneFailures();
    qint64 now() const;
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
    ElapsedClock m_now;
    AddressSource m_addressSource;
    QHash<QString, Fail> m_fails;
    QList<qint64> m_failStamps;
    bool m_locked = false;
    QHash<QString, qint64> m_lastTouch;
    QTimer m_broadcastTimer;
    QTimer m_keepAliveTimer;
    QString m_error;
};
