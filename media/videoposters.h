#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVideoFrame>

#include <functional>

// Where the poster maker gets its frames from: plays one video silently and hands out what it
// decodes. The default one drives a QMediaPlayer; tests put a fake in its place.
class VideoFrameGrabber : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts decoding the video; frames and failure follow as signals.
    virtual void start(const QString &videoPath) = 0;
    // Stops decoding and lets go of the file.
    virtual void stop() = 0;

Q_SIGNALS:
    void frame(const QVideoFrame &frame);
    void failed();
};

// The default frame source: a silent QMediaPlayer (no audio output) whose video sink hands its
// frames on.
VideoFrameGrabber *createPlayerGrabber(QObject *parent);

// Makes the poster frames of videos, one video at a time, and keeps them as JPEG files in a
// cache folder; `ready` announces each new poster.
class VideoPosters : public QObject
{
    Q_OBJECT

public:
    // Path to size in bytes, -1 when the file is missing.
    using SizeQuery = std::function<qint64(const QString &path)>;
    // Makes the frame source for one video, as a child of the given parent.
    using GrabberFactory = std::function<VideoFrameGrabber *(QObject *parent)>;

    VideoPosters(const QString &folder, QObject *parent);

    void setSizeQuery(SizeQuery query);
    void setGrabberFactory(GrabberFactory factory);

    qint64 sizeOf(const QString &videoPath) const;
    QString file(const QString &videoPath) const;
    QString poster(const QString &videoPath);
    void next();
    void finish(const QImage &image);

Q_SIGNALS:
    void ready(const QString &videoPath);

private:
    QString posterFile(const QString &videoPath, qint64 size) const;
    void frameArrived(quint64 serial, const QVideoFrame &frame);
    void giveUp();

    QString m_folder;
    QStringList m_queue;
    QSet<QString> m_failed;
    QString m_current;
    QPointer<VideoFrameGrabber> m_grabber;
    // Tells the current grabber's frames from late ones of a grabber already let go.
    quint64 m_serial = 0;
    int m_frames = 0;
    QTimer m_giveUp;
    SizeQuery m_sizeQuery;
    GrabberFactory m_grabberFactory;
};
