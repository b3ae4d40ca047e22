#pragma once

#include "remote/updatecheck.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QNetworkAccessManager;
class QNetworkReply;
class QQmlEngine;
class SettingsController;

// Tells the operator when a newer version is published. It fetches the publisher's version
// feed at most once in 20 hours and on demand, keeps the last valid copy in "aggiornamenti.ini"
// and offers the newer version's number, date and notes. Nothing is installed: downloading
// opens the download address in the browser.
class UpdateService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Aggiornamenti)
    QML_SINGLETON
    Q_PROPERTY(bool controlla READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool disponibile READ available NOTIFY changed)
    Q_PROPERTY(bool segnala READ flagged NOTIFY changed)
    Q_PROPERTY(QString versione READ version NOTIFY changed)
    Q_PROPERTY(QString novita READ notes NOTIFY changed)
    Q_PROPERTY(QString data READ date NOTIFY changed)
    Q_PROPERTY(bool occupato READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString esito READ outcome NOTIFY busyChanged)

public:
    // Between two automatic attempts, and the least time after a success before the next.
    static constexpr int RepeatMs = 21600000;
    static constexpr qint64 QuietSeconds = 72000;
    static constexpr qint64 MaxFeedBytes = 65536;
    static constexpr int TransferTimeoutMs = 20000;

    // No default arguments: a default-constructible singleton makes the UI engine build a
    // second, empty instance instead of calling create(). The settings may be null.
    UpdateService(const QString &stateFolder, const QUrl &feed, const QString &currentVersion,
                  SettingsController *settings, QObject *parent);
    ~UpdateService() override;

    static UpdateService *s_instance;
    static UpdateService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // QUORVELLA_URL_VERSIONE when set and not empty, else the publisher's feed.
    static QUrl defaultUrl();

    // Arms the 6-hour schedule and, unless a check succeeded in the last 20 hours, fetches the
    // feed after the delay.
    void start(int delayMs);

    bool enabled() const;
    void setEnabled(bool on);
    bool available() const;
    bool flagged() const;
    QString version() const;
    QString notes() const;
    QString date() const;
    bool busy() const { return !m_reply.isNull(); }
    QString outcome() const { return m_outcome; }

    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void download();
    Q_INVOKABLE void openPage();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();
    void busyChanged();
    void found(const QString &version);

private:
    void reparse();
    void fetch(bool manual);
    void finished(QNetworkReply *reply, bool manual);
    QString language() const;

    const QString m_iniPath;
    const QString m_currentVersion;
    const QUrl m_feed;
    SettingsController *const m_settings;
    UpdateCheck::Release m_release;
    bool m_valid = false;
    QString m_outcome;
    QTimer m_repeat;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
