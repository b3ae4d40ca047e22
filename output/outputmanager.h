#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

#include <QGuiApplication>

#include <functional>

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
    // What identifies one attached screen; primacy is never part of it.
    struct ScreenDesc
    {
        QString name;
        QString manufacturer;
        QString model;
        QString serialNumber;
        QRect geometry;
    };

    OutputManager(QQmlEngine *engine, SettingsController *settings, QObject *parent);
    ~OutputManager() override;

    // Window mode: the audience output in a plain window of this size on the primary screen,
    // the stage and video-mixer outputs off. (-1, -1) means none.
    void setWindowSize(const QSize &size) { forcedWindowSize = size; }

    // Builds the three windows from their documents, reports the documents' errors in one
    // warning and places the windows once.
    void create();

    static ScreenDesc describe(const QScreen *screen);
    // The text an output choice stores for a screen: "kz1|maker|model|serial|x,y,w,h|name".
    static QString screenId(const ScreenDesc &desc);
    // The index of the screen a stored choice designates, or -1 when none does with certainty.
    // The excluded screens are skipped only by the rules that could pick the wrong monitor.
    static int matchScreen(const QString &value, const QList<ScreenDesc> &screens,
                           const QSet<int> &excluded);

    // The screen the audience window is on; without that window the primary screen, or null.
    QScreen *publicScreen() const;

    // The stored choice's screen, or null: "auto" (when allowed) is the last screen that is not
    // the primary one; anything else is matched with the primary and the taken screens excluded.
    QScreen *screenFor(const QString &choice, bool allowAuto, const QList<QScreen *> &taken) const;

    // The attached screens in the windowing system's order; tests swap it to plug and unplug.
    std::function<QList<QScreen *>()> attachedScreens = [] { return QGuiApplication::screens(); };

    QSize forcedWindowSize{-1, -1};
    QPointer<QQuickWindow> publicWindow;

public Q_SLOTS:
    void place();

Q_SIGNALS:
    void screenNotFound(const QString &message);

protected:
    // Refuses the window system's close of an output window, except while the application
    // quits: outputs go off through the program, so what the panels say stays true.
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    bool m_quitting = false;
};
