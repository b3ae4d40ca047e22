#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class QQuickWindow;
class QWindow;

// Keeps the GUI thread from asking a window for a frame while the window's render thread is still
// drawing one for the screen: the threaded render loop would hold the GUI thread in the new frame's
// sync until that drawing ends, however long it takes. A request made meanwhile is made again as
// soon as that frame ends. Paced by the render loop's own signals: a frame for the screen begins
// (beforeFrameBegin), is drawn (beforeRendering) and ends (afterFrameEnd), and requests are held
// only between the last two. A sync the loop draws nothing for (nothing changed, a window not
// ready) never starts drawing, and a grab draws no frame for the screen, so neither holds anything.
// It watches the window for as long as it lives.
class FramePacer : public QObject
{
public:
    static constexpr const char *kName = "framePacer";

    // Gives the window a pacer of its own unless it has one.
    static void pace(QQuickWindow *window);

    FramePacer(QQuickWindow *window, QObject *parent);
    ~FramePacer() override;

    // A frame for the screen is being drawn.
    bool drawing() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Kept on the render thread; shared with it so that it outlives the pacer there.
    struct Frame
    {
        std::atomic<bool> drawing{false};
        // Render thread only: a frame for the screen has begun, and the sync under way is its own.
        bool begun = false;
        bool forScreen = false;
    };

    void askAgain();

    // Null once the window is gone, as it is when the pacer is the window's own; no more than a
    // window, since it may also be asked while the window is being taken apart.
    QPointer<QWindow> m_window;
    std::shared_ptr<Frame> m_frame = std::make_shared<Frame>();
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
