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
    // Counted on the render thread: a sync happens while the GUI thread waits for it, so the GUI
    // thread never sees a frame made ready that is not counted yet.
    connect(window, &QQuickWindow::afterSynchronizing, this,
            [frames = m_frames] { frames->synced.fetch_add(1); }, Qt::DirectConnection);
    // Syncs and swaps take turns on the render thread, so a swap shows the last frame made ready.
    connect(window, &QQuickWindow::frameSwapped, this,
            [frames = m_frames] { frames->swapped.store(frames->synced.load()); },
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this] { askAgain(); },
            Qt::QueuedConnection);
    m_undrawn.setSingleShot(true);
    m_undrawn.setInterval(kUndrawnFrameMs);
    connect(&m_undrawn, &QTimer::timeout, this, [this] {
        m_frames->swapped.store(m_frames->synced.load());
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
    return m_frames->swapped.load() < m_frames->synced.load();
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || !drawing())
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
