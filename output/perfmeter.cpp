/*
 * Times the frame swaps of one window and derives a frame rate and a count of late frames.
 * attach() resets the tally and connects the window. Each swap then runs frame() on the swapping
 * thread, which passes the tally through countSwap(), copies the results into atomics and, once a
 * window closes, queues updated() for the GUI thread.
 */
#include "output/perfmeter.h"

#include <QJSEngine>
#include <QQuickWindow>

#include <type_traits>

static_assert(!std::is_default_constructible_v<PerfMeter>,
              "the UI engine must reach PerfMeter only through create()");

PerfMeter *PerfMeter::s_instance = nullptr;

PerfMeter::PerfMeter(QObject *parent) : QObject(parent)
{
    m_clock.start();
}

PerfMeter::~PerfMeter()
{
    // Cut here, because the base class would do it only after the members that frame() uses are
    // gone.
    disconnect(m_swaps);
}

PerfMeter *PerfMeter::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void PerfMeter::setClock(TickClock clock)
{
    m_ticks = std::move(clock);
}

qint64 PerfMeter::now() const
{
    return m_ticks ? m_ticks() : m_clock.nsecsElapsed();
}

PerfMeter::Tally PerfMeter::countSwap(Tally tally, qint64 now, double refresh)
{
    tally.published = false;
    if (tally.lastSwap >= 0) {
        const double intervalMs = double(now - tally.lastSwap) / 1'000'000.0;
        // At 60 Hz the limit is 1500 / 60 = 25 ms: an interval of 16.7 ms passes, one of 33.3 ms
        // counts as late.
        if (intervalMs > 1500.0 / refresh)
            ++tally.dropped;
    }
    tally.lastSwap = now;
    ++tally.frames;
    const qint64 span = now - tally.windowStart;
    if (span < 1'000'000'000)
        return tally;
    // Divided by the real span: 60 frames over 1.2 s give 50.
    tally.fps = double(tally.frames) * 1'000'000'000.0 / double(span);
    tally.windowStart = now;
    tally.frames = 0;
    tally.published = true;
    return tally;
}

void PerfMeter::attach(QQuickWindow *window, double hz)
{
    disconnect(m_swaps);
    // Not a number fails the comparison too.
    m_refresh = hz > 1.0 ? hz : 60.0;
    m_tally = Tally{};
    m_tally.windowStart = now();
    m_dropped = 0;
    m_window = window;
    if (window)
        m_swaps = connect(window, &QQuickWindow::frameSwapped, this, &PerfMeter::frame,
                          Qt::DirectConnection);
}

void PerfMeter::frame()
{
    m_tally = countSwap(m_tally, now(), m_refresh.load());
    m_dropped = m_tally.dropped;
    if (!m_tally.published)
        return;
    m_fps = m_tally.fps;
    // Never emitted from the render thread: the UI reads the figures on the GUI thread.
    QMetaObject::invokeMethod(this, &PerfMeter::updated, Qt::QueuedConnection);
}
