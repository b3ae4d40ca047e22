#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <type_traits>

class QJSEngine;
class QQmlEngine;

// The one tracker of saves that failed: one entry per file, retried until it is saved.
class SaveWatch : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Salvataggi)
    QML_SINGLETON
    Q_PROPERTY(bool failing READ failing NOTIFY changed)
    Q_PROPERTY(QString file READ file NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    struct Item
    {
        QString error;
        std::function<bool()> retryAction;
    };

    // No default: the UI engine must take the start-up instance through create().
    explicit SaveWatch(QObject *parent);
    ~SaveWatch() override;

    static SaveWatch *s_instance;
    static SaveWatch *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    void failed(const QString &path, const QString &error, std::function<bool()> retryAction);
    void succeeded(const QString &path);

    bool failing() const;
    QString file() const;
    QString error() const;
    int count() const;
    // Full paths of the files still waiting to be saved, in path order.
    QStringList failedPaths() const;

    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();
    void saveFailed(const QString &file, const QString &error);

private:
    void forget(const QString &path);

    QMap<QString, Item> items;
    QTimer timer;
    bool retrying = false;
};

static_assert(!std::is_default_constructible_v<SaveWatch>);
