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
    // Set on the render thread: a sync happens while the GUI thread waits for it, so the GUI
    // thread never sees a frame made ready that is not noted yet. Syncs and swaps take turns
    // there, so a swap puts the last frame made ready on screen.
    connect(window, &QQuickWindow::afterSynchronizing, this,
            [drawing = m_drawing] { drawing->store(true); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this,
            [drawing = m_drawing] { drawing->store(false); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this] { askAgain(); },
            Qt::QueuedConnection);
    m_undrawn.setSingleShot(true);
    m_undrawn.setInterval(kUndrawnFrameMs);
    connect(&m_undrawn, &QTimer::timeout, this, [this] {
        m_drawing->store(false);
        askAgain();
    });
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
    return m_drawing->load();
}

// Installed on its window alone.
bool FramePacer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest || !drawing())
        return false;
    m_deferred = true;
    if (!m_undrawn.isActive())
        m_undrawn.start();
    return true;
}

void FramePacer::askAgain()
{
    if (!m_deferred || drawing())
        return;
    m_undrawn.stop();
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
