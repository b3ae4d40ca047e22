#pragma once

#include "output/omtsender.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class OffscreenView;
class QJSEngine;
class QQmlEngine;
class SettingsController;

// The network video output: while "rete/omt" is on and the library is usable, one sender runs
// under the configured name at 30 frames a second and one off-screen view of 1920×1080 renders
// either the whole program or only the on-air text over transparency; every picture of the view
// goes to the sender. Follows the settings of the "rete/" group and tells the UI its state.
class NetworkOutputs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool omtDisponibile READ omtAvailable CONSTANT)
    Q_PROPERTY(bool attiva READ active NOTIFY statusChanged)
    Q_PROPERTY(int connessioni READ connections NOTIFY statusChanged)
    Q_PROPERTY(QString indirizzo READ address NOTIFY statusChanged)
    Q_PROPERTY(QString errore READ error NOTIFY statusChanged)
    // Texture sharing exists on other systems only.
    Q_PROPERTY(bool syphonDisponibile READ syphonAvailable CONSTANT)
    Q_PROPERTY(bool syphonAttivo READ syphonActive NOTIFY statusChanged)
    Q_PROPERTY(bool syphonClient READ syphonClients NOTIFY statusChanged)

public:
    // `documents` is where the views' documents are found: the module's own by default.
    NetworkOutputs(QQmlEngine *engine, SettingsController *settings, QObject *parent,
                   const QUrl &documents = {});
    ~NetworkOutputs() override;

    static NetworkOutputs *s_instance;
    static NetworkOutputs *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Brings the output in line with the settings. Failures show only in errore.
    void apply();

    bool omtAvailable() const;
    // True from a start until the output stops, or until a status tick finds that the library
    // refused the sender.
    bool active() const { return m_sender.isRunning(); }
    int connections() const { return m_sender.connections(); }
    QString address() const { return m_sender.address(); }
    QString error() const { return m_error; }
    bool syphonAvailable() const { return false; }
    bool syphonActive() const { return false; }
    bool syphonClients() const { return false; }

Q_SIGNALS:
    void statusChanged();

private:
    void stopOutput();
    void handOver(const QImage &picture);
    void followTemplate();
    void statusTick();

    QQmlEngine *m_engine;
    SettingsController *m_settings;
    OmtSender m_sender{nullptr};
    QPointer<OffscreenView> m_view;
    QString m_contentMode;
    QString m_sourceName;
    QString m_error;
    QTimer m_statusTimer;
    int m_lastReceivers = -1;
    QUrl m_documents;
};
