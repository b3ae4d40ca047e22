#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Whether the system lets the program use cameras. The live inputs ask it before any camera
// opens; tests put a fake in its place.
class CameraPermission
{
public:
    enum class Status { Undetermined, Granted, Denied };

    virtual ~CameraPermission() = default;

    // The answer the system holds now, asking nobody.
    virtual Status status() const = 0;
    // Asks the operator once. The answer comes later on the GUI thread, and not at all once
    // `context` is gone.
    virtual void request(QObject *context, std::function<void(Status)> answer) = 0;
};

// This Qt has no camera permission to ask for: the system's answer is always a grant.
std::unique_ptr<CameraPermission> createSystemCameraPermission();
