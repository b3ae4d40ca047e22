#pragma once

#include "media/videoframegrabber.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVideoFrame>

#include <functional>

// Makes the poster frames of videos, one video at a time, and keeps them as JPEG files in a
// cache folder; `ready` announces each new poster. A grab that gives no picture (the player
// failed, no frame came in time, the frame could not be read) is tried again by itself after a
// pause, so no video is left without its poster while nobody asks again.
class VideoPosters : public QObject
{
    Q_OBJECT

public:
    // Path to size in bytes, -1 when the file is missing.
    using SizeQuery = std::function<qint64(const QString &path)>;

    VideoPosters(const QString &folder, QObject *parent);

    void setSizeQuery(SizeQuery query);
    void setGrabberFactory(VideoFrameGrabber::Factory factory);

    qint64 sizeOf(const QString &videoPath) const;
    QString file(const QString &videoPath) const;
    QString poster(const QString &videoPath);

Q_SIGNALS:
    void ready(const QString &videoPath);

private:
    void next();
    void finish(const QImage &image);
    QString posterFile(const QString &videoPath, qint64 size) const;
    void frameArrived(quint64 serial, const QVideoFrame &frame);
    void giveUp();
    void tryAgainLater(const QString &videoPath);

    QString m_folder;
    QStringList m_queue;
    // Videos whose last grab gave no picture, until their pause is over; and every video's
    // grabs that gave none: each one makes the next pause, and the give-up, longer.
    QSet<QString> m_waiting;
    QHash<QString, int> m_failedTries;
    QString m_current;
    QPointer<VideoFrameGrabber> m_grabber;
    // Tells the current grabber's frames from late ones of a grabber already let go.
    quint64 m_serial = 0;
    int m_frames = 0;
    QTimer m_giveUp;
    SizeQuery m_sizeQuery;
    VideoFrameGrabber::Factory m_grabberFactory;
};
