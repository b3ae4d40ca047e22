#pragma once

#include "common/testvideo.h"
#include "output/cameradevices.h"

#include <QImage>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoSink>

#include <memory>

namespace TestSupport {

// A camera the test drives by hand: it hands the frames the test gives to the sink the session
// joined it to, or plays a clip into that sink as a back end would, from its own thread.
class FakeCamera : public CameraStream
{
public:
    explicit FakeCamera(const QByteArray &id) : m_id(id) { }

    QByteArray id() const { return m_id; }
    int format() const { return m_format; }
    QVideoSink *sink() const { return m_sink; }
    bool active() const { return m_active; }

    void setFormat(int index) override { m_format = index; }
    void setVideoSink(QVideoSink *sink) override
    {
        m_sink = sink;
        if (m_player)
            m_player->setVideoSink(sink);
    }
    void setActive(bool active) override { m_active = active; }

    void send(const QImage &image)
    {
        if (m_sink)
            m_sink->setVideoFrame(frameOf(image));
    }
    void fail(const QString &text) { Q_EMIT errorOccurred(QCamera::CameraError, text); }
    // Plays a video file into the sink; the player is this camera's child.
    QMediaPlayer *play(const QString &path)
    {
        if (!m_player)
            m_player = new QMediaPlayer(this);
        m_player->setVideoSink(m_sink);
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play();
        return m_player;
    }

private:
    QByteArray m_id;
    int m_format = -1;
    QPointer<QVideoSink> m_sink;
    bool m_active = false;
    QPointer<QMediaPlayer> m_player;
};

// A camera list the test sets by hand; every change is announced like a system notice. Each
// camera it opens is kept in `opened`, so the test can drive it.
class FakeCameraDevices : public CameraDevices
{
public:
    using CameraDevices::CameraDevices;

    QList<CameraDevice> devices() const override { return m_devices; }
    void setDevices(const QList<CameraDevice> &devices)
    {
        m_devices = devices;
        Q_EMIT changed();
    }

    std::unique_ptr<CameraStream> open(const QByteArray &id) override
    {
        for (const CameraDevice &device : std::as_const(m_devices)) {
            if (device.id == id) {
                auto camera = std::make_unique<FakeCamera>(id);
                opened.append(camera.get());
                return camera;
            }
        }
        return nullptr;
    }

    // Every camera opened so far; a closed one reads as null.
    QList<QPointer<FakeCamera>> opened;

    // The camera of this device that is open now.
    FakeCamera *camera(const QByteArray &id) const
    {
        for (const auto &camera : opened) {
            if (camera && camera->id() == id)
                return camera;
        }
        return nullptr;
    }

private:
    QList<CameraDevice> m_devices;
};

} // namespace TestSupport
