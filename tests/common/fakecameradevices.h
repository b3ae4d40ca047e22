#pragma once

#include "output/cameradevices.h"

namespace TestSupport {

// A camera list the test sets by hand; every change is announced like a system notice.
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

private:
    QList<CameraDevice> m_devices;
};

} // namespace TestSupport
