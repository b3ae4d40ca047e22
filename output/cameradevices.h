#pragma once

#include <QByteArray>
#include <QCamera>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QVideoSink;

// One video format a device offers, as the format choice compares it.
struct CameraFormat
{
    int width = 0;
    int height = 0;
    float maxFrameRate = 0;
    bool jpeg = false; // motion JPEG
};

// One video input device as the system reports it.
struct CameraDevice
{
    QByteArray id;
    QString description;
    bool isDefault = false;
    QList<CameraFormat> formats; // in the device's order
};

// One opened device: a camera that a capture session joins to a video sink.
class CameraStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // One of the device's formats, by its place in CameraDevice::formats.
    virtual void setFormat(int index) = 0;
    // Puts the camera and this sink into the session; null takes both out.
    virtual void setVideoSink(QVideoSink *sink) = 0;
    virtual void setActive(bool active) = 0;

Q_SIGNALS:
    void errorOccurred(QCamera::Error code, const QString &text);
};

// Where the settings and the live inputs get the system's cameras from. The default one asks
// Qt Multimedia; tests put a fake in its place.
class CameraDevices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The devices of this moment, in the system's order.
    virtual QList<CameraDevice> devices() const = 0;
    // The camera of the device with exactly this id; null when the system lists none.
    virtual std::unique_ptr<CameraStream> open(const QByteArray &id) = 0;

Q_SIGNALS:
    // The system's list of video inputs changed.
    void changed();
};

// The default device list: a QMediaDevices watcher, created as a child of the list.
CameraDevices *createSystemCameraDevices(QObject *parent);
