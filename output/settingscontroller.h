#pragma once

#include "output/outputmanager.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class CameraDevices;
class QJSEngine;
class QQmlEngine;
class QScreen;

// The choices that belong to this computer rather than to the library, kept in the per-user
// settings store. It keeps no copy of any value: every getter reads the store, with the key's
// default while the key is absent, and the setters write the store and announce the change
// through one signal per area.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
    Q_PROPERTY(QVariantList screens READ screens NOTIFY screensChanged)
    Q_PROPERTY(QString outputPublic READ outputPublic WRITE setOutputPublic NOTIFY outputsChanged)
    Q_PROPERTY(QString outputStage READ outputStage WRITE setOutputStage NOTIFY outputsChanged)
    Q_PROPERTY(QString stageTemplate READ stageTemplate WRITE setStageTemplate NOTIFY outputsChanged)
    Q_PROPERTY(QString outputRegia READ outputRegia WRITE setOutputRegia NOTIFY outputsChanged)
    Q_PROPERTY(QString regiaMode READ regiaMode WRITE setRegiaMode NOTIFY regiaChanged)
    Q_PROPERTY(QString regiaTemplate READ regiaTemplate WRITE setRegiaTemplate NOTIFY regiaChanged)
    Q_PROPERTY(bool omtOn READ omtOn WRITE setOmtOn NOTIFY networkChanged)
    Q_PROPERTY(QString omtName READ omtName WRITE setOmtName NOTIFY networkChanged)
    Q_PROPERTY(QString omtContent READ omtContent WRITE setOmtContent NOTIFY networkChanged)
    Q_PROPERTY(bool syphonOn READ syphonOn WRITE setSyphonOn NOTIFY networkChanged)
    Q_PROPERTY(QStringList recentMessages READ recentMessages WRITE setRecentMessages NOTIFY
                   recentMessagesChanged)
    Q_PROPERTY(bool remoteOn READ remoteOn WRITE setRemoteOn NOTIFY remoteChanged)
    Q_PROPERTY(int textFadeMs READ textFadeMs WRITE setTextFadeMs NOTIFY liveChanged)
    Q_PROPERTY(
        int backgroundFadeMs READ backgroundFadeMs WRITE setBackgroundFadeMs NOTIFY liveChanged)
    Q_PROPERTY(QString logoMode READ logoMode WRITE setLogoMode NOTIFY liveChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString uiTheme READ uiTheme WRITE setUiTheme NOTIFY uiThemeChanged)
    Q_PROPERTY(bool panelPinned READ panelPinned WRITE setPanelPinned NOTIFY uiThemeChanged)
    Q_PROPERTY(int backgroundsBarHeight READ backgroundsBarHeight WRITE setBackgroundsBarHeight
                   NOTIFY backgroundsBarHeightChanged)
    Q_PROPERTY(QVariantList videoInputs READ videoInputs NOTIFY inputsChanged)
    Q_PROPERTY(QStringList activeInputs READ activeInputs WRITE setActiveInputs NOTIFY inputsChanged)
    Q_PROPERTY(QString libraryDir READ libraryDir CONSTANT)
    Q_PROPERTY(QString librarySync READ librarySync CONSTANT)
    Q_PROPERTY(bool librarySyncNoticed READ librarySyncNoticed WRITE setLibrarySyncNoticed NOTIFY
                   librarySyncNoticedChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool appStore READ appStore CONSTANT)

public:
    // The library root is required, so the class has no default constructor: a
    // default-constructible singleton makes the UI engine build a second, empty instance
    // instead of calling create().
    explicit SettingsController(const QString &libraryDir, QObject *parent = nullptr);

    static SettingsController *s_instance;
    static SettingsController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The cloud-sync service whose synchronised folder holds the library folder, or empty.
    // Judges the path text alone and reads no file.
    static QString syncService(const QString &path, const QString &home,
                               bool desktopAndDocumentsSynced);

    // Replaces the system's camera list (tests, other platforms); takes ownership and announces
    // the new list through inputsChanged.
    void setCameraDevices(CameraDevices *devices);
    // The camera list the settings read; the live inputs open their cameras through it.
    CameraDevices *cameraDevices() const { return m_cameras; }

    // Outputs.
    QString outputPublic() const;
    void setOutputPublic(const QString &value);
    QString outputStage() const;
    void setOutputStage(const QString &value);
    QString stageTemplate() const;
    void setStageTemplate(const QString &value);
    QString outputRegia() const;
    void setOutputRegia(const QString &value);
    QString regiaMode() const;
    void setRegiaMode(const QString &value);
    QString regiaTemplate() const;
    void setRegiaTemplate(const QString &value);

    // Network video.
    bool omtOn() const;
    void setOmtOn(bool on);
    QString omtName() const;
    void setOmtName(const QString &name);
    QString omtContent() const;
    void setOmtContent(const QString &value);
    bool syphonOn() const;
    void setSyphonOn(bool on);

    // Messages.
    QStringList recentMessages() const;
    void setRecentMessages(const QStringList &messages);

    // Remote control. The PIN, tokens and devices are secrets: they are stored, never logged.
    bool remoteOn() const;
    void setRemoteOn(bool on);
    QString remotePin();
    void setRemotePin(const QString &pin);
    static QString newRemotePin();
    QStringList remoteTokens() const;
    void setRemoteTokens(const QStringList &tokens);
    QVariantMap remoteDevices() const;
    void setRemoteDevices(const QVariantMap &devices);
    int remotePort() const;

    // Live options.
    int textFadeMs() const;
    void setTextFadeMs(int ms);
    int backgroundFadeMs() const;
    void setBackgroundFadeMs(int ms);
    QString logoMode() const;
    void setLogoMode(const QString &value);

    // Interface.
    // Writes pending changes to the store now (the program may end without destructors).
    void sync();
    QString language() const;
    void setLanguage(const QString &value);
    QString uiTheme() const;
    void setUiTheme(const QString &value);
    bool panelPinned() const;
    void setPanelPinned(bool pinned);
    int backgroundsBarHeight() const;
    void setBackgroundsBarHeight(int height);

    // Live inputs.
    QVariantList videoInputs() const;
    QStringList activeInputs() const;
    void setActiveInputs(const QStringList &ids);

    // Library and program.
    QString libraryDir() const { return m_libraryDir; }
    QString librarySync() const { return m_librarySync; }
    bool librarySyncNoticed() const;
    void setLibrarySyncNoticed(bool noticed);
    QString version() const;
    bool appStore() const { return false; }

    Q_INVOKABLE void rememberMessage(const QString &text);
    Q_INVOKABLE void forgetMessage(const QString &text);
    Q_INVOKABLE void revealLibrary() const;
    // What the screen list shows of one attached screen.
    struct ScreenFacts
    {
        OutputManager::ScreenDesc desc;
        qreal scale = 1.0;
        qreal refreshRate = 0;
        bool primary = false;
    };
    // The entries of the screen list for these screens, in their order.
    static QVariantList screenEntries(const QList<ScreenFacts> &screens);
    // One entry per attached screen for the output choosers, built anew at every read.
    QVariantList screens() const;
    // The list's identifier of the screen a stored choice designates now, or the choice itself.
    Q_INVOKABLE QString screenChoice(const QString &saved) const;
    Q_INVOKABLE void refreshScreens();

Q_SIGNALS:
    void librarySyncNoticedChanged();
    void screensChanged();
    void outputsChanged();
    void regiaChanged();
    void networkChanged();
    void recentMessagesChanged();
    void remoteChanged();
    void liveChanged();
    void languageChanged();
    void uiThemeChanged();
    void backgroundsBarHeightChanged();
    void inputsChanged();

private:
    using Notify = void (SettingsController::*)();

    // Writes the value and emits the signal only when it differs from the current effective one.
    template<typename T>
    void changeTo(const QString &key, const T &current, const T &value, Notify notify);
    void setFadeMs(const QString &key, int current, int requested, int bound);
    void watchScreen(QScreen *screen);
    // Keeps the store file readable by its owner only, since it holds the remote-control secrets.
    void keepStorePrivate();

    const QString m_libraryDir;
    QString m_librarySync;
    QSettings m_store;
    CameraDevices *m_cameras = nullptr;
};
