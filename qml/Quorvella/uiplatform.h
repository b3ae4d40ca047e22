#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What the documents ask of the system they run on: whether it is a Mac, and the light or dark
// colour scheme it reports. One object for the whole program, so a test can switch both; the
// documents only read them.
class UiPlatform : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UiPlatform)
    QML_SINGLETON
    Q_PROPERTY(bool mac READ mac NOTIFY changed)
    Q_PROPERTY(QString colorScheme READ colorScheme NOTIFY changed)
    Q_PROPERTY(bool shaders READ shaders CONSTANT)

public:
    // No default constructor: the UI engine must take the one instance from create().
    explicit UiPlatform(QObject *parent);
    ~UiPlatform() override;

    static UiPlatform *s_instance;
    // The program's instance, made on first use.
    static UiPlatform *instance();
    static UiPlatform *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // True on macOS; every other system takes the Windows words and key hints.
    bool mac() const { return m_mac; }
    void setMac(bool mac);

    // "light", "dark", or empty while the system reports no scheme. Qt 6.4 cannot ask the
    // system, so it stays empty there.
    QString colorScheme() const { return m_colorScheme; }
    void setColorScheme(const QString &scheme);

    // Whether the scene graph draws shader effects (not the software renderer). Known before
    // any window exists, unlike GraphicsInfo, so a document can choose its effect once.
    static bool shaders();

Q_SIGNALS:
    void changed();

private:
    bool m_mac;
    QString m_colorScheme;
};
