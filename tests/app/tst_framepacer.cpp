#include "app/framepacer.h"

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

// A square of one colour.
class Square : public QQuickItem
{
public:
    Square() { setFlag(ItemHasContents); }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGSimpleRectNode *>(old);
        if (!node)
            node = new QSGSimpleRectNode(boundingRect(), m_color);
        if (node->color() != m_color)
            node->setColor(m_color);
        return node;
    }

private:
    QColor m_color = Qt::darkBlue;
};

// A window whose render thread takes its time over each frame while asked to.
struct SlowWindow
{
    QQuickWindow window;
    Square *square = new Square;
    std::shared_ptr<std::atomic<bool>> slow = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> renderThread = std::make_shared<std::atomic<bool>>(false);
    int swapped = 0;

    SlowWindow()
    {
        window.resize(160, 120);
        square->setParentItem(window.contentItem());
        square->setSize(QSizeF(80, 60));
        QObject::connect(&window, &QQuickWindow::beforeRendering, &window,
                         [slow = slow, renderThread = renderThread] {
            renderThread->store(QThread::currentThread() != qApp->thread());
            if (slow->load())
                QThread::msleep(kSlowFrameMs);
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++swapped; },
                         Qt::QueuedConnection);
    }

    // Waits for the first frame; false where there is no render thread to pace.
    bool shown()
    {
        window.show();
        return QTest::qWaitFor([this] { return swapped > 0; }, 10000) && renderThread->load();
    }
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
    void syncWithoutFrameHoldsNoRequestForGood();
    void windowGoesWithItsOnePacer();
};

void TestFramePacer::guiThreadAnswersWhileAFrameIsDrawn()
{
    SlowWindow slow;
    if (!slow.shown())
        QSKIP("the window has no render thread here");
    FramePacer pacer(&slow.window, nullptr);

    *slow.slow = true;
    const int swappedBefore = slow.swapped;
    slow.square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return pacer.drawing(); }, 5000));
    // Asked for while the render thread draws the one before: without the pacer the GUI thread
    // waits in this frame's sync until that drawing ends.
    slow.square->setColor(Qt::darkGreen);
    QCOMPARE_LT(longestSilenceMs(kSlowFrameMs), kSlowFrameMs / 2);

    // The request made meanwhile is drawn once the frame before is on screen.
    QVERIFY(QTest::qWaitFor([&] { return slow.swapped >= swappedBefore + 2; }, 5000));
    *slow.slow = false;
    QVERIFY(QTest::qWaitFor([&] { return !pacer.drawing(); }, 5000));
}

void TestFramePacer::syncWithoutFrameHoldsNoRequestForGood()
{
    SlowWindow slow;
    if (!slow.shown())
        QSKIP("the window has no render thread here");
    FramePacer pacer(&slow.window, nullptr);

    // A grab makes a frame ready and reads it back without putting it on screen.
    QTest::qWait(200);
    const int swappedBefore = slow.swapped;
    slow.window.grabWindow();
    QVERIFY(pacer.drawing());

    // A later change is drawn all the same, once that frame counts as left undrawn.
    slow.square->setColor(Qt::darkGreen);
    QVERIFY(QTest::qWaitFor([&] { return slow.swapped > swappedBefore; },
                            5 * FramePacer::kUndrawnFrameMs));
    QVERIFY(QTest::qWaitFor([&] { return !pacer.drawing(); }, 5000));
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

    *slow->slow = true;
    slow->square->setColor(Qt::darkRed);
    QVERIFY(QTest::qWaitFor([&] { return pacer->drawing(); }, 5000));
    slow->square->setColor(Qt::darkGreen);
    QTest::qWait(kSlowFrameMs / 4);
    // The window goes while its pacer holds a request for it: nothing is asked of it any more.
    slow.reset();
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
