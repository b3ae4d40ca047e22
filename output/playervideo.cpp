/*
 * Carries video frames from a media player to a video output by way of a private sink and a
 * one-frame mailbox. The sink's handler stores the newest frame under the mutex and queues one
 * deliver() call; deliver() then takes the frame on the relay's own thread and sets it on the
 * output's sink. The handler holds its own reference to the mailbox, so the mailbox can outlive
 * the relay.
 */
#include "output/playervideo.h"

#include <QMediaPlayer>
#include <QMetaObject>
#include <QMutex>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

// Shared with the decoder's thread, which may still be handing a frame over while the relay
// goes: it then finds the relay closed and drops the frame.
struct PlayerVideo::Mailbox
{
    QMutex mutex;
    PlayerVideo *owner = nullptr;
    QVideoFrame frame;
    // A deliver() call is queued and has not taken its frame yet.
    bool posted = false;
};

PlayerVideo::PlayerVideo(QObject *parent)
    : QObject(parent), m_mailbox(std::make_shared<Mailbox>()), m_sink(new QVideoSink(this))
{
    m_mailbox->owner = this;
    // Direct: this runs on whichever thread the back end draws on.
    connect(
        m_sink, &QVideoSink::videoFrameChanged, m_sink,
        [mailbox = m_mailbox](const QVideoFrame &frame) {
            QMutexLocker lock(&mailbox->mutex);
            if (!mailbox->owner)
                return;
            mailbox->frame = frame;
            // If three frames arrive before deliver() runs, the first queues the call, the others
            // replace the frame, and only the third is shown.
            if (mailbox->posted)
                return;
            mailbox->posted = true;
            // Queued under the lock, so the destructor cannot clear the owner between the check
            // and this call.
            QMetaObject::invokeMethod(mailbox->owner, &PlayerVideo::deliver,
                                      Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

PlayerVideo::~PlayerVideo()
{
    {
        QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->owner = nullptr;
        m_mailbox->frame = QVideoFrame();
    }
    if (m_player && m_player->videoSink() == m_sink)
        m_player->setVideoSink(nullptr);
}

QObject *PlayerVideo::player() const
{
    return m_player;
}

void PlayerVideo::setPlayer(QObject *player)
{
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    if (mediaPlayer == m_player)
        return;
    if (m_player && m_player->videoSink() == m_sink)
        m_player->setVideoSink(nullptr);
    m_player = mediaPlayer;
    if (m_player)
        m_player->setVideoSink(m_sink);
    Q_EMIT playerChanged();
}

void PlayerVideo::setOutput(QObject *output)
{
    if (output == m_output)
        return;
    m_output = output;
    Q_EMIT outputChanged();
}

QVideoSink *PlayerVideo::outputSink() const
{
    if (!m_output)
        return nullptr;
    if (auto *sink = qobject_cast<QVideoSink *>(m_output.data()))
        return sink;
    // VideoOutput's sink: a property, or an invokable in some versions.
    auto *sink = m_output->property("videoSink").value<QVideoSink *>();
    if (!sink)
        QMetaObject::invokeMethod(m_output.data(), "videoSink", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVideoSink *, sink));
    return sink;
}

void PlayerVideo::deliver()
{
    QVideoFrame frame;
    {
        QMutexLocker lock(&m_mailbox->mutex);
        frame = std::exchange(m_mailbox->frame, QVideoFrame());
        // Cleared in the same locked section that takes the frame, so the next frame queues a new
        // call.
        m_mailbox->posted = false;
    }
    if (QVideoSink *sink = outputSink())
        sink->setVideoFrame(frame);
}
