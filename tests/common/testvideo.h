#pragma once

#include "media/videoframegrabber.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <functional>

namespace TestSupport {

// A picture of one colour.
QImage filled(const QSize &size, const QColor &colour);

// Frames as a decoder would hand them out: mapped BGRA memory.
QVideoFrame frameOf(const QImage &image);

// A minimal Motion-JPEG AVI, so a real decoder has something to read: every frame in the given
// colour, or each frame in a hue of its own when no colour is given; with sound, a tone in PCM
// beside the pictures (25 frames a second).
QByteArray motionJpegAvi(const QSize &size, int frames, const QColor &colour = QColor(),
                         bool sound = false);

// A frame source the test drives by hand. Defined here in full so the common test library needs
// no media code of its own.
class FakeGrabber : public VideoFrameGrabber
{
public:
    using VideoFrameGrabber::VideoFrameGrabber;

    void start(const QString &videoPath) override { m_videoPath = videoPath; }
    void stop() override { m_stopped = true; }

    QString videoPath() const { return m_videoPath; }
    bool stopped() const { return m_stopped; }
    void send(const QImage &image) { Q_EMIT frame(frameOf(image)); }
    void sendInvalid() { Q_EMIT frame(QVideoFrame()); }
    // A frame that arrives but holds no picture a decoder can read.
    void sendUndecodable()
    {
        Q_EMIT frame(QVideoFrame(QVideoFrameFormat(QSize(16, 9), QVideoFrameFormat::Format_Jpeg)));
    }
    void fail() { Q_EMIT failed(); }

private:
    QString m_videoPath;
    bool m_stopped = false;
};

// A grabber factory that makes fakes and appends each to the list, so the test can drive them.
inline VideoFrameGrabber::Factory fakeGrabberFactory(QList<QPointer<FakeGrabber>> *made)
{
    return [made](QObject *parent) {
        auto *grabber = new FakeGrabber(parent);
        made->append(grabber);
        return grabber;
    };
}

} // namespace TestSupport
