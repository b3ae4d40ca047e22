#include "app/framepacer.h"

#include <QEvent>
#include <QQuickWindow>

void FramePacer::pace(QQuickWindow *window)
{
    if (!window->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        new FramePacer(window, window);
}

FramePacer::FramePacer(QQuickWindow *window, QObject *parent)
    : QObject(parent), m_window(window)
{
    setObjectName(QLatin1String(kName));
    // All on the render thread, in this order for a frame for the screen; a grab syncs and draws
    // without one begun, and a sync that ends undrawn emits nothing after it.
    connect(window, &QQuickWindow::beforeFrameBegin, this, [frame = m_frame] {
        frame->begun = true;
        // Whatever the frame before signalled, it is over.
        frame->drawing.store(false);
    }, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, [frame = m_frame] {
        frame->forScreen = frame->begun;
        frame->begun = false;
    }, Qt::DirectConnection);
    // The GUI thread goes on as the sync ends, before this: a request in between is not held,
    // which costs it one wait, never a frame.
    connect(window, &QQuickWindow::beforeRendering, this, [frame = m_frame] {
        if (frame->forScreen)
            frame->drawing.store(true);
    }, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterFrameEnd, this, [frame = m_frame] {
        frame->forScreen = false;
        frame->drawing.store(false);
    }, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterFrameEnd, this, [this] { askAgain(); },
            Qt::QueuedConnection);
    window->installEventFilter(this);
}

FramePacer::~FramePacer()
{
    // A request still held is made now, with nobody left to make it later.
    if (m_deferred && m_window)
        m_window->requestUpdate();
}

bool FramePacer::drawing() const
{
    return m_frame->drawing.load();
}

// Installed on its window alone.
bool FramePacer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest || !drawing())
        return false;
    m_deferred = true;
    return true;
}

void FramePacer::askAgain()
{
    if (!m_deferred || drawing())
        return;
    m_deferred = false;
    m_window->requestUpdate();
}

bool WindowPacing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            FramePacer::pace(window);
    }
    return false;
}
