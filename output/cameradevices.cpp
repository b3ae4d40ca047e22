#include "output/cameradevices.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace {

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
        for (const QCameraDevice &input : inputs)
            out.append({input.id(), input.description(), input.isDefault()});
        return out;
    }

private:
    QMediaDevices *m_watcher;
};

} // namespace

CameraDevices *createSystemCameraDevices(QObject *parent)
{
    return new SystemCameraDevices(parent);
}
