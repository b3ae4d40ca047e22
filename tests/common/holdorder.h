#pragma once

#include "common/tickwatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace TestSupport {

// Proves by the order of events that the GUI thread never waits for something the test holds (a
// file that does not answer, a hung volume, a stuck job): while the hold stands, a call queued on
// the GUI thread must run, and only then does the test let go. A GUI thread waiting for the hold
// gets it back only from a thread of this class, after a long safety limit, so a faulty program
// fails the check instead of hanging the test. No time is compared, so load changes nothing.
class HoldOrder
{
public:
    // release lets the hold go; it runs on the safety thread too, so it must be safe on any
    // thread. After the limit it is called again every 100 ms until the test lets go, in case
    // the program waits on the hold more than once.
    explicit HoldOrder(std::function<void()> release, int safetyMs = 30000)
        : m_release(std::move(release))
    {
        m_safety = std::thread([this, safetyMs] {
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::milliseconds(safetyMs), [this] { return m_done; }))
                return;
            m_bySafety = true;
            do
                m_release();
            while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; }));
        });
    }

    ~HoldOrder() { letGo(); }

    HoldOrder(const HoldOrder &) = delete;
    HoldOrder &operator=(const HoldOrder &) = delete;

    // Queues a call on the GUI thread and runs the event loop until it ran; true when it ran
    // while the hold still stood. Everything the program queued before it runs first.
    bool guiRunsWhileHeld()
    {
        std::atomic<int> ran{0};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, &ran] { ran = held() ? 1 : 2; },
            Qt::QueuedConnection);
        runUntil([&] { return ran != 0; }, 120000);
        return ran == 1;
    }

    // Runs the event loop until the condition holds, then queues a call as above: true when the
    // condition came and the GUI thread still ran a queued call while the hold stood.
    template<typename Condition>
    bool guiReachesWhileHeld(Condition condition)
    {
        return runUntil(condition, 120000) && guiRunsWhileHeld();
    }

    // Whether the test still holds: the safety limit has not let go for it.
    bool held() const
    {
        std::lock_guard lock(m_mutex);
        return !m_bySafety && !m_done;
    }

    // The test lets go (once; later calls do nothing).
    void letGo()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_done)
                return;
            m_done = true;
        }
        m_wake.notify_all();
        m_safety.join();
        if (!m_bySafety)
            m_release();
    }

private:
    std::function<void()> m_release;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_bySafety = false;
    std::thread m_safety;
};

} // namespace TestSupport
