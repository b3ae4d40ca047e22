#include "app/framepacer.h"
#include "common/holdorder.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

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

// A window whose render thread takes its time over each frame, or stands still after drawing one
// while held. It notes what the screen shows: the colour of each frame swapped, and at which.
struct SlowWindow
{
    struct Frames
    {
        std::atomic<int> slowMs{0};
        std::atomic<bool> renderThread{false};
        std::atomic<QRgb> shown{0};
        // Frames swapped so far, and the count when the shown colour last changed.
        std::atomic<int> swaps{0};
        std::atomic<int> shownAtSwap{0};
        // While held, the render thread stands still after drawing a frame of the held colour
        // (not one already under way when the hold began).
        std::mutex mutex;
        std::condition_variable wake;
        bool held = false;
        QRgb heldColour = 0;

        void hold(bool on, const QColor &colour = QColor())
        {
            {
                std::lock_guard lock(mutex);
                held = on;
                heldColour = colour.rgb();
            }
            wake.notify_all();
        }
    };

    // Counts the frame requests that reach the window, before any filter installed earlier
    // (such as the pacer) sees them.
    struct Requests : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::UpdateRequest)
                ++count;
            return false;
        }
    };

    QQuickWindow window;
    Square *square = new Square;
    std::shared_ptr<Frames> frames = std::make_shared<Frames>();
    int swapped = 0;

    SlowWindow()
    {
        window.resize(160, 120);
        square->setParentItem(window.contentItem());
        square->setSize(QSizeF(80, 60));
        // The frame is drawn between these two, for the screen or for a grab.
        QObject::connect(&window, &QQuickWindow::beforeRendering, &window, [frames = frames] {
            frames->renderThread.store(QThread::currentThread() != qApp->thread());
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::afterRendering, &window,
                         [frames = frames, synced = square->synced] {
            if (const int ms = frames->slowMs.load())
                QThread::msleep(ms);
            std::unique_lock lock(frames->mutex);
            frames->wake.wait(lock, [&] {
                return !frames->held || synced->load() != frames->heldColour;
            });
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                         [frames = frames, synced = square->synced] {
            const QRgb colour = synced->load();
            const int swaps = ++frames->swaps;
            if (frames->shown.exchange(colour) != colour)
                frames->shownAtSwap.store(swaps);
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

    // The render thread stands still in a frame for the screen until the test lets it go.
    TestSupport::HoldOrder hold([frames = slow.frames] { frames->hold(false); });
    slow.frames->hold(true, Qt::darkRed);
    const int swappedBefore = slow.swapped;
    slow.square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return pacer.drawing(); }, 60000));
    // Asked for while the render thread draws the one before: without the pacer the GUI thread
    // waits in this frame's sync until that drawing ends. Once the request has reached the
    // window, the GUI thread still serves a queued call while the frame stands still.
    SlowWindow::Requests requests;
    slow.window.installEventFilter(&requests);
    slow.square->setColor(Qt::darkGreen);
    QVERIFY(hold.guiReachesWhileHeld([&] { return requests.count > 0; }));
    hold.letGo();

    // The request made meanwhile is drawn once the frame before is on screen.
    QVERIFY(QTest::qWaitFor([&] { return slow.swapped >= swappedBefore + 2; }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return slow.showing(Qt::darkGreen); }, 60000));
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
    const int swapsAtChange = slow.frames->swaps.load();
    slow.square->setColor(Qt::darkGreen);
    QVERIFY(QTest::qWaitFor([&] { return slow.showing(Qt::darkGreen); }, 60000));
    // Two frames at most: the one under way and the one with the change, counted, not timed.
    const int frames = slow.frames->shownAtSwap.load() - swapsAtChange;
    QVERIFY2(frames <= 2, qPrintable(QStringLiteral("on screen %1 frames after the change")
                                         .arg(frames)));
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
    SlowWindow::Requests requests;
    slow->window.installEventFilter(&requests);
    slow->square->setColor(Qt::darkGreen);
    QVERIFY(QTest::qWaitFor([&] { return requests.count > 0; }, 60000));
    // The window goes while its pacer holds a request for it: nothing is asked of it any more.
    slow.reset();
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
