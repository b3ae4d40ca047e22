#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// One video input device as the system reports it.
struct CameraDevice
{
    QByteArray id;
    QString description;
    bool isDefault = false;
};

// Where the settings get the system's list of cameras from. The default one asks Qt Multimedia;
// tests put a fake in its place.
class CameraDevices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The devices of this moment, in the system's order.
    virtual QList<CameraDevice> devices() const = 0;

Q_SIGNALS:
    // The system's list of video inputs changed.
    void changed();
};

// The default device list: a QMediaDevices watcher, created as a child of the list.
CameraDevices *createSystemCameraDevices(QObject *parent);
