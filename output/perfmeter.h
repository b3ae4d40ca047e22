#pragma once

#include "model/clock.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <atomic>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

// Measures how regularly the audience window presents its frames: frames per second over each
// second, and the frames that came late (more than one and a half refresh periods after the one
// before). Counts on the window's render thread; the figures reach the GUI thread once a second.
class PerfMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double fps READ fps NOTIFY updated)
    Q_PROPERTY(int dropped READ dropped NOTIFY updated)
    Q_PROPERTY(double refresh READ refresh NOTIFY updated)

public:
    // The counting state of one attached window. Times are nanoseconds on the meter's clock.
    struct Tally
    {
        qint64 lastSwap = -1;
        qint64 windowStart = 0;
        int frames = 0;
        int dropped = 0;
        double fps = 0.0;
        // The last swap closed a one-second window and fps is new.
        bool published = false;
    };

    explicit PerfMeter(QObject *parent);
    ~PerfMeter() override;

    static PerfMeter *s_instance;
    static PerfMeter *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The tally after one frame swap at `now` on a screen of `refresh` Hz.
    static Tally countSwap(Tally tally, qint64 now, double refresh);

    // The clock every swap is timed on; empty: the meter's own, started at construction.
    void setClock(TickClock clock);

    // Measures this window from now on, and no earlier one; a rate of 1 Hz or less counts as 60.
    void attach(QQuickWindow *window, double hz);
    // One frame swap of the attached window; runs on the thread that swapped.
    void frame();

    double fps() const { return m_fps.load(); }
    int dropped() const { return m_dropped.load(); }
    double refresh() const { return m_refresh.load(); }

Q_SIGNALS:
    void updated();

private:
    qint64 now() const;

    QElapsedTimer m_clock;
    TickClock m_ticks;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_swaps;
    // Touched only by frame() once attached.
    Tally m_tally;
    std::atomic<double> m_refresh{60.0};
    std::atomic<double> m_fps{0.0};
    std::atomic<int> m_dropped{0};
};
