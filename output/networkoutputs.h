#pragma once

#include "output/omtsender.h"

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;
class SettingsController;

// The network video output: follows the settings of the "rete/" group and tells the UI whether
// the network video library is usable and why not.
class NetworkOutputs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool omtDisponibile READ omtAvailable CONSTANT)
    Q_PROPERTY(bool attiva READ active NOTIFY statusChanged)
    Q_PROPERTY(int connessioni READ connections NOTIFY statusChanged)
    Q_PROPERTY(QString errore READ error NOTIFY statusChanged)
    // Texture sharing exists on other systems only.
    Q_PROPERTY(bool syphonAttivo READ syphonActive NOTIFY statusChanged)

public:
    NetworkOutputs(QQmlEngine *engine, SettingsController *settings, QObject *parent);
    ~NetworkOutputs() override;

    static NetworkOutputs *s_instance;
    static NetworkOutputs *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Brings the output in line with the settings. Failures show only in errore.
    void apply();

    bool omtAvailable() const;
    // Also true when the library refused the sender, until the output stops.
    bool active() const { return m_sender.isRunning(); }
    int connections() const { return m_sender.connections(); }
    bool syphonActive() const { return false; }
    QString error() const { return m_error; }

Q_SIGNALS:
    void statusChanged();

private:
    QQmlEngine *m_engine;
    SettingsController *m_settings;
    OmtSender m_sender{nullptr};
    QString m_error;
};
