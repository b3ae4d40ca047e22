/*
 * Backs the camera list and its streams with Qt Multimedia. Listing copies what each system device
 * reports into plain values; opening looks the device up again by id and wraps it in a stream that
 * owns its camera and capture session. Formats cross between the two as positions in the device's
 * own list, which the stream reads back from its camera instead of keeping a copy.
 */
#include "output/cameradevices.h"

#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace {

class SystemCameraStream : public CameraStream
{
public:
    explicit SystemCameraStream(const QCameraDevice &device) : m_camera(device)
    {
        connect(&m_camera, &QCamera::errorOccurred, this, &CameraStream::errorOccurred);
    }

    void setFormat(int index) override
    {
        // An index outside the list, such as -1, leaves the camera's format as it was.
        const QList<QCameraFormat> formats = m_camera.cameraDevice().videoFormats();
        if (index >= 0 && index < formats.size())
            m_camera.setCameraFormat(formats.at(index));
    }
    void setVideoSink(QVideoSink *sink) override
    {
        // A null sink takes the camera out too, so the session never keeps a camera without a
        // sink.
        m_session.setCamera(sink ? &m_camera : nullptr);
        m_session.setVideoSink(sink);
    }
    void setActive(bool active) override { m_camera.setActive(active); }

private:
    // Declared first, so the session lets go of it before it goes.
    QCamera m_camera;
    QMediaCaptureSession m_session;
};

class SystemCameraDevices : public CameraDevices
{
public:
    explicit SystemCameraDevices(QObject *parent)
        : CameraDevices(parent), m_watcher(new QMediaDevices(this))
    {
        connect(m_watcher, &QMediaDevices::videoInputsChanged, this, &CameraDevices::changed);
    }

    QList<CameraDevice> devices() const override
    {
        QList<CameraDevice> out;
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        out.reserve(inputs.size());
        for (const QCameraDevice &input : inputs) {
            QList<CameraFormat> formats;
            const QList<QCameraFormat> offered = input.videoFormats();
            // No format is skipped or reordered: the position in this list is the index setFormat
            // expects.
            for (const QCameraFormat &f : offered) {
                formats.append({f.resolution().width(), f.resolution().height(), f.maxFrameRate(),
                                f.pixelFormat() == QVideoFrameFormat::Format_Jpeg});
            }
            out.append({input.id(), input.description(), input.isDefault(), formats});
        }
        return out;
    }

    std::unique_ptr<CameraStream> open(const QByteArray &id) override
    {
        // Read afresh, so a device unplugged since devices() was called gives null.
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        for (const QCameraDevice &input : inputs) {
            if (input.id() == id)
                return std::make_unique<SystemCameraStream>(input);
        }
        return nullptr;
    }

private:
    QMediaDevices *m_watcher;
};

} // namespace

CameraDevices *createSystemCameraDevices(QObject *parent)
{
    return new SystemCameraDevices(parent);
}
