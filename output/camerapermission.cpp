/*
 * Answers every camera permission query with a grant.
 */
#include "output/camerapermission.h"

#include <QMetaObject>

namespace {

class SystemCameraPermission : public CameraPermission
{
public:
    Status status() const override { return Status::Granted; }
    void request(QObject *context, std::function<void(Status)> answer) override
    {
        // Queuing keeps the answer from running inside request(); Qt drops it if the context is
        // destroyed first.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(Status::Granted); },
            Qt::QueuedConnection);
    }
};

} // namespace

std::unique_ptr<CameraPermission> createSystemCameraPermission()
{
    return std::make_unique<SystemCameraPermission>();
}
