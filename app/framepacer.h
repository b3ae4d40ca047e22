#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

class QQuickWindow;
class QWindow;

// Keeps the GUI thread from asking a window for a frame while the window's render thread is still
// drawing the one before: the threaded render loop would hold the GUI thread in the new frame's
// sync until that drawing ends, however long it takes. A request made meanwhile is made again
// once that frame is on screen. It watches the window for as long as it lives.
class FramePacer : public QObject
{
public:
    static constexpr const char *kName = "framePacer";

    // Gives the window a pacer of its own unless it has one.
    static void pace(QQuickWindow *window);

    // How long a frame made ready may take to reach the screen before it counts as left undrawn
    // (a sync for a grab, or for a window not ready to draw, ends without one). Far beyond the
    // slowest frame, which must not count as undrawn.
    static constexpr int kUndrawnFrameMs = 1000;

    FramePacer(QQuickWindow *window, QObject *parent);
    ~FramePacer() override;

    // A frame has been made ready and is not on screen yet.
    bool drawing() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askAgain();

    // Null once the window is gone, as it is when the pacer is the window's own; no more than a
    // window, since it may also be asked while the window is being taken apart.
    QPointer<QWindow> m_window;
    // Set and cleared on the render thread, and shared with it so that it outlives the pacer there.
    std::shared_ptr<std::atomic<bool>> m_drawing = std::make_shared<std::atomic<bool>>(false);
    QTimer m_undrawn;
    bool m_deferred = false;
};

// Gives every Qt Quick window the application shows a pacer as it is first shown, before its first
// frame. Installed as the application's event filter.
class WindowPacing : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
