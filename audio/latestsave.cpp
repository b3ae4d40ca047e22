/*
 * Runs writes one after another on a single worker thread. hand() puts the newest write in a
 * one-place slot and starts drain() if none is running. drain() empties the slot until nothing
 * waits, posting each outcome to the owner.
 */
#include "audio/latestsave.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>

LatestSave::LatestSave(QObject *owner, Outcome outcome)
    : m_owner(owner), m_outcome(std::move(outcome))
{
    m_pool.setMaxThreadCount(1);
}

LatestSave::~LatestSave()
{
    wait();
}

void LatestSave::hand(Write write)
{
    QMutexLocker lock(&m_mutex);
    m_waiting = std::move(write);
    if (m_running)
        return;
    m_running = true;
    m_pool.start([this] { drain(); });
}

bool LatestSave::busy()
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

void LatestSave::drain()
{
    for (;;) {
        Write write;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_waiting) {
                // Cleared under the lock that found the slot empty, so a later hand() starts a new
                // drain().
                m_running = false;
                return;
            }
            write = std::move(m_waiting);
            m_waiting = nullptr;
        }
        QString error;
        // Runs unlocked, so hand() never waits for the disk.
        const bool written = write(&error);
        // Dropped with the owner's other posted events if it goes before they are delivered.
        QMetaObject::invokeMethod(
            m_owner, [outcome = m_outcome, written, error] { outcome(written, error); },
            Qt::QueuedConnection);
    }
}

void LatestSave::wait()
{
    m_pool.waitForDone();
}

void LatestSave::finish()
{
    wait();
    QCoreApplication::sendPostedEvents(m_owner, QEvent::MetaCall);
}
