#pragma once

// The audio, timer, remote-control and update services as the documents see them: each is the
// one object the start-up built.

#include "audio/audioservice.h"
#include "audio/audiotrackrows.h"
#include "audio/timerservice.h"
#include "remote/remoteserver.h"
#include "remote/updateservice.h"

#include <QQmlEngine>

struct TimerServiceForeign
{
    Q_GADGET
    QML_FOREIGN(TimerService)
    QML_NAMED_ELEMENT(Timers)
    QML_SINGLETON
public:
    static TimerService *create(QQmlEngine *qml, QJSEngine *js)
    {
        return TimerService::create(qml, js);
    }
};

struct AudioServiceForeign
{
    Q_GADGET
    QML_FOREIGN(AudioService)
    QML_NAMED_ELEMENT(Audio)
    QML_SINGLETON
public:
    static AudioService *create(QQmlEngine *qml, QJSEngine *js)
    {
        return AudioService::create(qml, js);
    }
};

// One playlist's track rows, kept by themselves.
struct AudioTrackRowsForeign
{
    Q_GADGET
    QML_FOREIGN(AudioTrackRows)
    QML_NAMED_ELEMENT(AudioTrackRows)
};

struct RemoteServerForeign
{
    Q_GADGET
    QML_FOREIGN(RemoteServer)
    QML_NAMED_ELEMENT(Telecomando)
    QML_SINGLETON
public:
    static RemoteServer *create(QQmlEngine *qml, QJSEngine *js)
    {
        return RemoteServer::create(qml, js);
    }
};

struct UpdateServiceForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateService)
    QML_NAMED_ELEMENT(Aggiornamenti)
    QML_SINGLETON
public:
    static UpdateService *create(QQmlEngine *qml, QJSEngine *js)
    {
        return UpdateService::create(qml, js);
    }
};
