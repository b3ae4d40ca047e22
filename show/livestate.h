#pragma once

#include "model/clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// File name shown in the operator's warning for a failing medium: the last path component of
// the URL (of its local path for a file URL).
QString mediaName(const QString &url);

// The one on-air state: the slide text, the background on air and the one cued next, the logo,
// the messages, the public output switch and the fade times. Every output renders it; only the
// show controller, the start-up code and the UI's failure reports change it.
class LiveState : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Live)
    QML_SINGLETON
    Q_PROPERTY(bool textOn READ textOn NOTIFY textChanged)
    Q_PROPERTY(QVariantMap text READ text NOTIFY textChanged)
    Q_PROPERTY(QString textKey READ textKey NOTIFY textChanged)
    Q_PROPERTY(QString elementUid READ elementUid NOTIFY textChanged)
    Q_PROPERTY(QString backgroundKey READ backgroundKey NOTIFY backgroundChanged)
    Q_PROPERTY(QString backgroundUrl READ backgroundUrl NOTIFY backgroundChanged)
    Q_PROPERTY(QString backgroundThumb READ backgroundThumb NOTIFY backgroundChanged)
    Q_PROPERTY(bool backgroundLight READ backgroundLight NOTIFY backgroundChanged)
    Q_PROPERTY(QString preparedBackground READ preparedBackground NOTIFY preparedChanged)
    Q_PROPERTY(bool logoOn READ logoOn NOTIFY logoChanged)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)
    Q_PROPERTY(int textFadeMs READ textFadeMs WRITE setTextFadeMs NOTIFY optionsChanged)
    Q_PROPERTY(
        int backgroundFadeMs READ backgroundFadeMs WRITE setBackgroundFadeMs NOTIFY optionsChanged)
    Q_PROPERTY(bool logoBlack READ logoBlack WRITE setLogoBlack NOTIFY optionsChanged)
    Q_PROPERTY(bool outputOn READ outputOn NOTIFY outputOnChanged)
    Q_PROPERTY(QString stageMessage READ stageMessage NOTIFY messagesChanged)
    Q_PROPERTY(QString audienceMessage READ audienceMessage NOTIFY messagesChanged)

public:
    // No default argument: a default-constructible singleton makes the QML engine build a
    // second, empty instance instead of calling create().
    explicit LiveState(QObject *parent);

    static LiveState *s_instance;
    static LiveState *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool textOn() const { return m_textOn; }
    QVariantMap text() const { return m_text; }
    QString textKey() const;
    QString elementUid() const;
    QString backgroundKey() const;
    QString backgroundUrl() const;
    QString backgroundThumb() const;
    bool backgroundLight() const;
    QString preparedBackground() const { return m_preparedBackground; }
    bool logoOn() const { return m_logoOn; }
    QString logoUrl() const { return m_logoUrl; }
    int textFadeMs() const { return m_textFadeMs; }
    int backgroundFadeMs() const { return m_backgroundFadeMs; }
    bool logoBlack() const { return m_logoBlack; }
    bool outputOn() const { return m_outputOn; }
    QString stageMessage() const { return m_stageMessage; }
    QString audienceMessage() const { return m_audienceMessage; }

    void setTextFadeMs(int ms);
    void setBackgroundFadeMs(int ms);
    void setLogoBlack(bool black);

    // Failure reports of the output documents.
    Q_INVOKABLE void backgroundFailed(const QString &url, const QString &error,
                                      bool whilePlaying = false);
    Q_INVOKABLE void slideMediaFailed(const QString &url, const QString &error);

    // Operations of the core.
    void showText(const QVariantMap &text);
    void clearText();
    QString lastTextKey() const;
    void setBackground(const QVariantMap &background);
    void refreshBackground(const QVariantMap &background);
    void prepareBackground(const QString &url);
    void setLogoUrl(const QString &url);
    void toggleLogo();
    void setMessages(const QString &stage, const QString &audience);
    void setOptions(int textFadeMs, int backgroundFadeMs, bool logoBlack);
    // The show controller is the only writer of the output switch.
    void setOutputOn(bool on);

    void setClock(Clock clock);

Q_SIGNALS:
    void mediaFailed(const QString &name, const QString &error, bool background);
    void textChanged();
    void backgroundChanged();
    void preparedChanged();
    void logoChanged();
    void optionsChanged();
    void messagesChanged();
    void outputOnChanged();

private:
    bool m_textOn = false;
    QVariantMap m_text;
    QVariantMap m_onAirBackground;
    QVariantMap m_previousBackground;
    QString m_lastFailedMedia;
    QDateTime m_lastFailedMediaAt; // clock time of that report
    QString m_preparedBackground;
    bool m_logoOn = false;
    QString m_stageMessage;
    QString m_audienceMessage;
    bool m_outputOn = true;
    QString m_logoUrl;
    bool m_takenUnderLogo = false;
    std::optional<QVariantMap> m_pendingBackground;
    int m_textFadeMs = 300;
    int m_backgroundFadeMs = 900;
    bool m_logoBlack = false;
    Clock m_clock;
};
