#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>

class QQmlEngine;
class QQuickWindow;
class QScreen;
class SettingsController;

// Creates the audience, stage and video-mixer windows once and keeps each on the screen the
// operator chose: full screen there, hidden while its output is off, or in a plain window on the
// primary screen. Not visible to the UI; only the start-up holds it. It never deletes the
// windows: they end with the process.
class OutputManager : public QObject
{
    Q_OBJECT

public:
    OutputManager(QQmlEngine *engine, SettingsController *settings, QObject *parent);
    ~OutputManager() override;

    // Window mode: the audience output in a plain window of this size on the primary screen,
    // the stage and video-mixer outputs off. (-1, -1) means none.
    void setWindowSize(const QSize &size) { forcedWindowSize = size; }

    // Builds the three windows from their documents, reports the documents' errors in one
    // warning and places the windows once.
    void create();

    // The screen the audience window is on; without that window the primary screen, or null.
    QScreen *publicScreen() const;

    // The stored choice's screen, or null: "auto" (when allowed) is the last screen that is not
    // the primary one; any other value must name exactly one screen that is neither the primary
    // screen nor one of the taken screens.
    QScreen *screenFor(const QString &choice, bool allowAuto, const QList<QScreen *> &taken) const;

    QSize forcedWindowSize{-1, -1};
    QPointer<QQuickWindow> publicWindow;

public Q_SLOTS:
    void place();

Q_SIGNALS:
    void screenNotFound(const QString &message);

private:
    struct Placement
    {
        QString choice;
        bool allowAuto = false;
        QPoint offset;
        qreal scale = 1.0;
        const char *name = nullptr;
    };

    bool windowMode() const;
    void placeWindow(QQuickWindow *window, const Placement &placement, QList<QScreen *> &taken);
    void placeInWindow(QQuickWindow *window, const Placement &placement);

    QQmlEngine *m_engine;
    SettingsController *m_settings;
    QPointer<QQuickWindow> m_stageWindow;
    QPointer<QQuickWindow> m_regiaWindow;
    // Windows the manager itself last put into a window on the primary screen.
    QSet<QQuickWindow *> m_windowed;
    // Windows whose lost screen was already reported and not found again since.
    QSet<QQuickWindow *> m_reported;
};
