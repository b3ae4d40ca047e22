/*
 * Grabs one frame of each requested video and stores it as a scaled JPEG. poster() returns a
 * stored picture or queues the video, next() starts a grabber for the first in the queue, and a
 * frame, a failure or the timer ends the grab in finish(). From there the picture is saved on the
 * thread pool, or a retry is scheduled, and next() is called again. A set m_grabber means a grab
 * is running, which keeps it to one at a time.
 */
#include "media/videoposters.h"

#include "model/imagefiles.h"
#include "model/shutdown.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>

namespace {

constexpr int kGiveUpMs = 8000;
// The pause before a video whose grab gave no picture is tried again doubles after each such
// grab, up to about two minutes; its give-up doubles too, up to 32 s, so a machine too busy for
// the player to start in time gives it that time, and a file no decoder reads holds the other
// videos up for no longer.
constexpr int kFirstPauseMs = 2000;
constexpr int kPauseDoublings = 6;
constexpr int kGiveUpDoublings = 2;
constexpr int kSkippedFrames = 4;
constexpr int kPosterWidth = 640;
constexpr int kPosterHeight = 360;
constexpr int kJpegQuality = 85;

} // namespace

VideoPosters::VideoPosters(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(QFileInfo(folder).absoluteFilePath())
{
    QDir().mkpath(m_folder);
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(kGiveUpMs);
    connect(&m_giveUp, &QTimer::timeout, this, &VideoPosters::giveUp);
}

void VideoPosters::setSizeQuery(SizeQuery query)
{
    m_sizeQuery = std::move(query);
}

void VideoPosters::setGrabberFactory(VideoFrameGrabber::Factory factory)
{
    m_grabberFactory = std::move(factory);
}

qint64 VideoPosters::sizeOf(const QString &videoPath) const
{
    if (m_sizeQuery)
        return m_sizeQuery(videoPath);
    const QFileInfo info(videoPath);
    return info.exists() ? info.size() : -1;
}

QString VideoPosters::file(const QString &videoPath) const
{
    return posterFile(videoPath, sizeOf(videoPath));
}

QString VideoPosters::posterFile(const QString &videoPath, qint64 size) const
{
    // The size is part of the identity, so a video replaced by one of another size gets a new
    // poster. The digest only turns path and size into a file name of fixed length.
    const QString identity
        = QFileInfo(videoPath).absoluteFilePath() + QLatin1Char('|') + QString::number(size);
    const QByteArray digest
        = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Md5).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral(".jpg");
}

QString VideoPosters::poster(const QString &videoPath)
{
    const qint64 size = sizeOf(videoPath);
    const QString target = posterFile(videoPath, size);
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(target).toString();
    // A video already waiting, queued or being grabbed is not queued twice.
    if (m_waiting.contains(videoPath) || m_queue.contains(videoPath) || videoPath == m_current)
        return {};
    if (size >= 0) {
        m_queue.append(videoPath);
        // While a grabber runs, finish() takes care of calling next(). Several requests in one
        // turn may each schedule a call; the surplus ones return at its first check.
        if (!m_grabber)
            QTimer::singleShot(0, this, &VideoPosters::next);
    }
    return {};
}

void VideoPosters::next()
{
    if (m_grabber || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_frames = 0;

    VideoFrameGrabber *grabber = VideoFrameGrabber::create(m_grabberFactory, this);
    if (!grabber) {
        finish(QImage());
        return;
    }
    const quint64 serial = ++m_serial;
    m_grabber = grabber;
    connect(grabber, &VideoFrameGrabber::frame, this,
            [this, serial](const QVideoFrame &frame) { frameArrived(serial, frame); });
    connect(grabber, &VideoFrameGrabber::failed, this, [this, serial] {
        if (serial == m_serial && m_grabber)
            giveUp();
    });
    // The timer runs before the grabber starts, so a failure reported at once still stops it.
    m_giveUp.start(kGiveUpMs << qMin(m_failedTries.value(m_current), kGiveUpDoublings));
    // A failure reported from inside start() has already run finish() by the time this returns, so
    // nothing that relies on m_grabber may follow.
    grabber->start(m_current);
}

void VideoPosters::frameArrived(quint64 serial, const QVideoFrame &frame)
{
    if (serial != m_serial || !m_grabber || !frame.isValid())
        return;
    // The fifth valid frame becomes the poster; a video that delivers fewer ends by failure or by
    // the timer.
    if (++m_frames <= kSkippedFrames)
        return;
    finish(frame.toImage());
}

void VideoPosters::giveUp()
{
    if (m_current.isEmpty())
        return;
    finish(QImage());
}

void VideoPosters::tryAgainLater(const QString &videoPath)
{
    const int failed = ++m_failedTries[videoPath];
    m_waiting.insert(videoPath);
    // The first failure waits 2000 << 0 = 2 s, the third 8 s, the seventh and later 2000 << 6 =
    // 128 s.
    const int pauseMs = kFirstPauseMs << qMin(failed - 1, kPauseDoublings);
    QTimer::singleShot(pauseMs, Qt::CoarseTimer, this, [this, videoPath] {
        // Must come before poster(), which turns away videos still in m_waiting.
        m_waiting.remove(videoPath);
        // Queued again unless its poster was made meanwhile or the file has gone.
        if (!Shutdown::closing.load())
            poster(videoPath);
    });
}

void VideoPosters::finish(const QImage &image)
{
    m_giveUp.stop();
    if (m_grabber) {
        // Disconnected first, so a signal sent during stop() cannot enter finish() again. Deletion
        // is deferred because this may be running inside one of the grabber's own signals.
        m_grabber->disconnect(this);
        m_grabber->stop();
        m_grabber->deleteLater();
        m_grabber = nullptr;
    }
    const QString videoPath = m_current;
    const QString target = file(videoPath);
    m_current.clear();
    if (image.isNull() && !videoPath.isEmpty())
        tryAgainLater(videoPath);

    if (!image.isNull() && !videoPath.isEmpty()) {
        const QPointer<VideoPosters> self(this);
        // Scaling and encoding run off this object's thread, on copies, as the object may be
        // destroyed meanwhile.
        QThreadPool::globalInstance()->start([self, image, target, videoPath] {
            if (Shutdown::closing.load())
                return;
            // Fits inside 640 by 360 without distortion: a 1440 by 1080 frame becomes 480 by 360.
            const QImage poster = image.scaled(kPosterWidth, kPosterHeight, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
            if (!saveImageAtomically(poster, target, "JPG", kJpegQuality)
                || Shutdown::closing.load())
                return;
            // Posted to the application object, which does not depend on this one still existing;
            // the guarded pointer is tested on the application's thread, just before the signal.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, videoPath] {
                    if (self)
                        Q_EMIT self->ready(videoPath);
                },
                Qt::QueuedConnection);
        });
    }
    QTimer::singleShot(0, this, &VideoPosters::next);
}
