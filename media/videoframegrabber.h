#pragma once

#include <QObject>
#include <QString>
#include <QVideoFrame>

#include <functional>

// Where the media services get video frames from: plays one video silently and hands out what
// it decodes. The default one drives a QMediaPlayer; tests put a fake in its place.
class VideoFrameGrabber : public QObject
{
    Q_OBJECT

public:
    // Makes the frame source for one video, as a child of the given parent.
    using Factory = std::function<VideoFrameGrabber *(QObject *parent)>;

    using QObject::QObject;

    // The factory's grabber, or the default one when no factory is set.
    static VideoFrameGrabber *create(const Factory &factory, QObject *parent);

    // Starts decoding the video; frames and failure follow as signals.
    virtual void start(const QString &videoPath) = 0;
    // Stops decoding and lets go of the file.
    virtual void stop() = 0;

Q_SIGNALS:
    void frame(const QVideoFrame &frame);
    void failed();
};
