/*
 * Checks how frame swaps become a frame rate and a count of late frames. The arithmetic is tested
 * alone by feeding a tally through PerfMeter::countSwap one swap at a time. The meter around it is
 * then driven by a hand-moved clock, with swaps coming from direct frame() calls on another thread
 * or from emitted frameSwapped signals. A last test lets a real window render in real time.
 */
#include "output/perfmeter.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace {

// A clock the test moves by hand, read from any thread.
struct HandClock
{
    std::atomic<qint64> ns{0};
    // Rounds, since a product such as 16.7 * 1e6 may land just below the whole nanosecond and a
    // plain cast would cut it down.
    void setMs(double ms) { ns = qint64(std::llround(ms * 1e6)); }
    TickClock clock()
    {
        // The lambda keeps a pointer to this object, so tests declare the HandClock before the
        // meter and it is destroyed after it.
        return [this] { return ns.load(); };
    }
};

} // namespace

class TestPerfMeter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithNoMeasurement();
    void countsFramesAndLateOnes_data();
    void countsFramesAndLateOnes();
    void attachTakesTheRefreshRate_data();
    void attachTakesTheRefreshRate();
    void swapsFromTheRenderThread();
    void attachAgainCountsEachSwapOnce();
    void measuresAShownWindow();
};

void TestPerfMeter::startsWithNoMeasurement()
{
    PerfMeter meter(nullptr);
    QCOMPARE(meter.fps(), 0.0);
    QCOMPARE(meter.dropped(), 0);
    QCOMPARE(meter.refresh(), 60.0);
}

void TestPerfMeter::countsFramesAndLateOnes_data()
{
    QTest::addColumn<double>("refresh");
    QTest::addColumn<QList<double>>("swapsMs"); // since the window began
    QTest::addColumn<int>("dropped");
    QTest::addColumn<double>("fps"); // of the last closed window; 0 when none closed
    QTest::addColumn<bool>("published"); // the last swap closed a window

    QList<double> steady;
    for (int k = 1; k <= 60; ++k)
        steady.append(k * 1000.0 / 60.0);
    // The 60th swap falls on exactly 1000 ms, which is already enough to close the window: 60
    // swaps in 1 s.
    QTest::newRow("steady 60 Hz") << 60.0 << steady << 0 << 60.0 << true;
    QTest::newRow("not a second yet")
        << 60.0 << QList<double>{16.7, 33.4, 990.0} << 1 << 0.0 << false;
    QTest::newRow("30 ms at 60 Hz is late") << 60.0 << QList<double>{10, 40} << 1 << 0.0 << false;
    // 25 ms is one and a half periods of 16.67 ms, and a gap of just that length still counts as
    // on time.
    QTest::newRow("25 ms at 60 Hz is not") << 60.0 << QList<double>{10, 35} << 0 << 0.0 << false;
    QTest::newRow("30 ms at 50 Hz is not") << 50.0 << QList<double>{10, 40} << 0 << 0.0 << false;
    // One and a half periods are 1000 ms here: the 999 ms gap passes and the 1002 ms gap is late.
    // The swap at 1009 closes a window, so the last one holds a single swap over 1.002 s.
    QTest::newRow("1.5 Hz allows a second")
        << 1.5 << QList<double>{10, 1009, 2011} << 1 << 1 / 1.002 << true;
    QTest::newRow("first swap is never late") << 60.0 << QList<double>{5000} << 0 << 0.2 << true;
    QTest::newRow("a pause counts once and stretches the window")
        << 60.0 << QList<double>{100, 116, 10200} << 1 << 3 / 10.2 << true;
    // The swap at 1000 belongs to the window it closes. The next runs from 1000 to 2020 and holds
    // three swaps in 1.02 s, the last of them late after a 1000 ms gap.
    QTest::newRow("the window starts again after closing")
        << 60.0 << QList<double>{1000, 1010, 1020, 2020} << 1 << 3 / 1.02 << true;
}

void TestPerfMeter::countsFramesAndLateOnes()
{
    QFETCH(double, refresh);
    QFETCH(QList<double>, swapsMs);
    QFETCH(int, dropped);
    QFETCH(double, fps);
    QFETCH(bool, published);

    PerfMeter::Tally tally;
    // Each result is the input of the next call, so the checks below see the state after the last
    // swap only.
    for (double ms : std::as_const(swapsMs))
        tally = PerfMeter::countSwap(tally, qint64(std::llround(ms * 1e6)), refresh);
    QCOMPARE(tally.dropped, dropped);
    QVERIFY2(std::abs(tally.fps - fps) < 1e-6, qPrintable(QString::number(tally.fps)));
    QCOMPARE(tally.published, published);
}

void TestPerfMeter::attachTakesTheRefreshRate_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("refresh");
    QTest::newRow("0") << 0.0 << 60.0;
    QTest::newRow("1") << 1.0 << 60.0;
    QTest::newRow("negative") << -50.0 << 60.0;
    // NaN needs its own row because every ordered comparison with it is false, so a lone "too
    // small" test would let it through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 60.0;
    QTest::newRow("1.5") << 1.5 << 1.5;
    QTest::newRow("144") << 144.0 << 144.0;
}

void TestPerfMeter::attachTakesTheRefreshRate()
{
    QFETCH(double, hz);
    QFETCH(double, refresh);
    PerfMeter meter(nullptr);
    QQuickWindow window;
    QSignalSpy updates(&meter, &PerfMeter::updated);
    meter.attach(&window, hz);
    QCOMPARE(meter.refresh(), refresh);
    QCOMPARE(updates.size(), 0);
}

void TestPerfMeter::swapsFromTheRenderThread()
{
    HandClock hand;
    PerfMeter meter(nullptr);
    meter.setClock(hand.clock());
    QQuickWindow window;
    meter.attach(&window, 60.0);

    QThread *heardOn = nullptr;
    // With this as context the lambda runs on the test's thread, so a signal raised on the render
    // thread waits for the event loop. That is why heardOn must still be null right after the
    // join.
    connect(&meter, &PerfMeter::updated, this, [&heardOn] { heardOn = QThread::currentThread(); });
    // Three swaps, the last one after a pause: one late frame, and the window closes.
    std::thread render([&] {
        for (double ms : {100.0, 116.0, 10200.0}) {
            hand.setMs(ms);
            meter.frame();
        }
    });
    render.join();
    QCOMPARE(heardOn, nullptr);
    QTRY_COMPARE(heardOn, QThread::currentThread());
    QCOMPARE(meter.dropped(), 1);
    QVERIFY(std::abs(meter.fps() - 3 / 10.2) < 1e-9);
}

void TestPerfMeter::attachAgainCountsEachSwapOnce()
{
    HandClock hand;
    PerfMeter meter(nullptr);
    meter.setClock(hand.clock());
    QQuickWindow earlier;
    QQuickWindow later;
    meter.attach(&earlier, 60.0);
    meter.attach(&later, 60.0);
    meter.attach(&later, 60.0);

    // Five swaps of the measured window in one second: the earlier window's swaps are not
    // heard, and a second attach of the same window does not count a swap twice.
    for (double ms : {100.0, 300.0, 500.0, 700.0}) {
        hand.setMs(ms);
        Q_EMIT later.frameSwapped();
        hand.setMs(ms + 100);
        // These fall at 200, 400, 600 and 800 ms; if they were heard, the rate would come out as 9
        // instead of 5.
        Q_EMIT earlier.frameSwapped();
    }
    hand.setMs(1000.0);
    Q_EMIT later.frameSwapped();
    QTRY_COMPARE(meter.fps(), 5.0);
    // The gaps are 200, 200, 200 and 300 ms, all late at 60 Hz; the first swap has none before it
    // to be measured from.
    QCOMPARE(meter.dropped(), 4);
}

void TestPerfMeter::measuresAShownWindow()
{
    PerfMeter meter(nullptr);
    QSignalSpy updates(&meter, &PerfMeter::updated);
    {
        // Lives in an inner scope so that it is destroyed before the meter, which must keep its
        // last figures.
        QQuickWindow window;
        window.resize(160, 90);
        meter.attach(&window, 60.0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Nothing changes in an empty scene: ask for frames the way an animation would.
        QTimer redraw;
        connect(&redraw, &QTimer::timeout, &window, &QQuickWindow::update);
        redraw.start(16);
        QTRY_VERIFY_WITH_TIMEOUT(updates.size() >= 1, 5000);
        QVERIFY(meter.fps() > 0.0);
        QCOMPARE(meter.refresh(), 60.0);
    }
    // The window is gone and so is its frame connection.
    QVERIFY(meter.fps() > 0.0);
}

QTEST_MAIN(TestPerfMeter)
#include "tst_perfmeter.moc"
