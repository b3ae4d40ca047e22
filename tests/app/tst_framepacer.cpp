#include "app/framepacer.h"
#include "common/tickwatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Long enough to stand out from a software renderer's own frame time, and from a busy machine's
// scheduling.
constexpr int kSlowFrameMs = 600;

// A square of one colour; the colour of the last frame made ready is noted on the render thread.
class Square : public QQuickItem
{
public:
    Square() { setFlag(ItemHasContents); }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

    std::shared_ptr<std::atomic<QRgb>> synced = std::make_shared<std::atomic<QRgb>>(0);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGSimpleRectNode *>(old);
        if (!node)
            node = new QSGSimpleRectNode(boundingRect(), m_color);
        if (node->color() != m_color)
            node->setColor(m_color);
        synced->store(m_color.rgb());
        return node;
    }

private:
    QColor m_color = Qt::darkBlue;
};

// A window whose render thread takes its time over each frame while asked to. It notes what the
// screen shows: the colour of each frame swapped, when, and the longest frame for the screen.
struct SlowWindow
{
    struct Frames
    {
        std::atomic<int> slowMs{0};
        std::atomic<bool> renderThread{false};
        std::atomic<QRgb> shown{0};
        std::atomic<qint64> shownAtMs{0};
        std::atomic<qint64> begunAtMs{0};
        std::atomic<qint64> longestMs{0};
        QElapsedTimer clock;
    };

    QQuickWindow window;
    Square *square = new Square;
    std::shared_ptr<Frames> frames = std::make_shared<Frames>();
    int swapped = 0;

    SlowWindow()
    {
        frames->clock.start();
        window.resize(160, 120);
        square->setParentItem(window.contentItem());
        square->setSize(QSizeF(80, 60));
        QObject::connect(&window, &QQuickWindow::beforeFrameBegin, &window, [frames = frames] {
            frames->begunAtMs.store(frames->clock.elapsed());
        }, Qt::DirectConnection);
        // The frame is drawn between these two, for the screen or for a grab.
        QObject::connect(&window, &QQuickWindow::beforeRendering, &window, [frames = frames] {
            frames->renderThread.store(QThread::currentThread() != qApp->thread());
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::afterRendering, &window, [frames = frames] {
            if (const int ms = frames->slowMs.load())
                QThread::msleep(ms);
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                         [frames = frames, synced = square->synced] {
            const qint64 now = frames->clock.elapsed();
            frames->shown.store(synced->load());
            frames->shownAtMs.store(now);
            frames->longestMs.store(std::max(frames->longestMs.load(),
                                             now - frames->begunAtMs.load()));
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++swapped; },
                         Qt::QueuedConnection);
    }

    // Waits for the first frame; false where there is no render thread to pace.
    bool shown()
    {
        window.show();
        return QTest::qWaitFor([this] { return swapped > 0; }, 60000)
               && frames->renderThread.load();
    }

    bool showing(const QColor &color) const { return frames->shown.load() == color.rgb(); }
};

// The longest the event loop goes without running a short timer, watched for the given time.
int longestSilenceMs(int forMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    while (clock.elapsed() < forMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return int(std::max(longest, clock.elapsed() - last));
}

} // namespace

class TestFramePacer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guiThreadAnswersWhileAFrameIsDrawn();
    void lastChangeReachesTheScreen_data();
    void lastChangeReachesTheScreen();
    void windowGoesWithItsOnePacer();
};

void TestFramePacer::guiThreadAnswersWhileAFrameIsDrawn()
{
    SlowWindow slow;
    if (!slow.shown())
        QSKIP("the window has no render thread here");
    FramePacer pacer(&slow.window, nullptr);

    slow.frames->slowMs = kSlowFrameMs;
    const int swappedBefore = slow.swapped;
    slow.square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return pacer.drawing(); }, 60000));
    // Asked for while the render thread draws the one before: without the pacer the GUI thread
    // waits in this frame's sync until that drawing ends. What the machine alone held it for is
    // not the pacer's.
    TestSupport::MachineWatch machine;
    slow.square->setColor(Qt::darkGreen);
    const int silenceMs = longestSilenceMs(kSlowFrameMs);
    QVERIFY2(silenceMs - machine.lateMs() < kSlowFrameMs / 2,
             qPrintable(QStringLiteral("silent for %1 ms, the machine was %2 ms late")
                            .arg(silenceMs)
                            .arg(machine.lateMs())));

    // The request made meanwhile is drawn once the frame before is on screen.
    QVERIFY(QTest::qWaitFor([&] { return slow.swapped >= swappedBefore + 2; }, 60000));
    slow.frames->slowMs = 0;
    QVERIFY(QTest::qWaitFor([&] { return !pacer.drawing(); }, 60000));
}

void TestFramePacer::lastChangeReachesTheScreen_data()
{
    QTest::addColumn<bool>("grab");
    // The render loop may draw nothing for it, or draw it as any other frame.
    QTest::newRow("a sync that changes nothing") << false;
    // Made ready and read back, never put on screen.
    QTest::newRow("a frame drawn for a grab") << true;
}

// Between two changes, a sync that puts no new picture on screen: the last change is on screen
// within two frames, never held until something else asks for a frame.
void TestFramePacer::lastChangeReachesTheScreen()
{
    QFETCH(bool, grab);
    SlowWindow slow;
    if (!slow.shown())
        QSKIP("the window has no render thread here");
    FramePacer pacer(&slow.window, nullptr);
    TestSupport::TickWatch ticks;
    constexpr int kFrameMs = 200;
    slow.frames->slowMs = kFrameMs;

    slow.square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return slow.showing(Qt::darkRed) && !pacer.drawing(); }, 60000));
    const int swappedBefore = slow.swapped;
    if (grab) {
        slow.window.grabWindow();
    } else {
        slow.window.requestUpdate();
        QVERIFY(QTest::qWaitFor([&] { return pacer.drawing() || slow.swapped > swappedBefore; },
                                60000));
    }
    const qint64 changedAtMs = slow.frames->clock.elapsed();
    slow.square->setColor(Qt::darkGreen);
    QVERIFY(QTest::qWaitFor([&] { return slow.showing(Qt::darkGreen); }, 60000));
    const qint64 latencyMs = slow.frames->shownAtMs.load() - changedAtMs;
    // Two frames at most: the one under way and the one with the change, however long a frame
    // and the machine's own delays took here.
    const qint64 withinMs = 2 * slow.frames->longestMs.load() + ticks.machineLateMs() + 100;
    QVERIFY2(latencyMs <= withinMs, qPrintable(QStringLiteral("on screen %1 ms after the change, "
                                                              "two frames are %2 ms")
                                                   .arg(latencyMs)
                                                   .arg(withinMs)));
    QVERIFY(QTest::qWaitFor([&] { return !pacer.drawing(); }, 60000));
    QCOMPARE(slow.frames->shown.load(), QColor(Qt::darkGreen).rgb());
}

void TestFramePacer::windowGoesWithItsOnePacer()
{
    auto slow = std::make_unique<SlowWindow>();
    if (!slow->shown())
        QSKIP("the window has no render thread here");
    FramePacer::pace(&slow->window);
    FramePacer::pace(&slow->window);
    const QList<QObject *> pacers = slow->window.findChildren<QObject *>(
        QLatin1String(FramePacer::kName), Qt::FindDirectChildrenOnly);
    QCOMPARE(pacers.size(), 1);
    auto *pacer = static_cast<FramePacer *>(pacers.first());

    slow->frames->slowMs = kSlowFrameMs;
    slow->square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return pacer->drawing(); }, 60000));
    slow->square->setColor(Qt::darkGreen);
    QTest::qWait(kSlowFrameMs / 4);
    // The window goes while its pacer holds a request for it: nothing is asked of it any more.
    slow.reset();
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
