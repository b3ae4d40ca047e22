#pragma once

// How the documents see the output services: each singleton is the one object the start-up
// built (its class's s_instance), never an instance the UI engine makes itself.

#include "output/audiooutputs.h"
#include "output/inputfeed.h"
#include "output/liveinputs.h"
#include "output/networkoutputs.h"
#include "output/perfmeter.h"
#include "output/playersound.h"
#include "output/playervideo.h"

#include <QQmlEngine>

struct LiveInputsForeign
{
    Q_GADGET
    QML_FOREIGN(LiveInputs)
    QML_NAMED_ELEMENT(Inputs)
    QML_SINGLETON
public:
    static LiveInputs *create(QQmlEngine *qml, QJSEngine *js)
    {
        return LiveInputs::create(qml, js);
    }
};

struct PerfMeterForeign
{
    Q_GADGET
    QML_FOREIGN(PerfMeter)
    QML_NAMED_ELEMENT(Perf)
    QML_SINGLETON
public:
    static PerfMeter *create(QQmlEngine *qml, QJSEngine *js) { return PerfMeter::create(qml, js); }
};

struct NetworkOutputsForeign
{
    Q_GADGET
    QML_FOREIGN(NetworkOutputs)
    QML_NAMED_ELEMENT(Rete)
    QML_SINGLETON
public:
    static NetworkOutputs *create(QQmlEngine *qml, QJSEngine *js)
    {
        return NetworkOutputs::create(qml, js);
    }
};

// A creatable type: every view of a live input holds one.
struct InputFeedForeign
{
    Q_GADGET
    QML_FOREIGN(InputFeed)
    QML_NAMED_ELEMENT(InputFeed)
};

struct AudioOutputsForeign
{
    Q_GADGET
    QML_FOREIGN(AudioOutputs)
    QML_NAMED_ELEMENT(UsciteAudio)
    QML_SINGLETON
public:
    static AudioOutputs *create(QQmlEngine *qml, QJSEngine *js)
    {
        return AudioOutputs::create(qml, js);
    }
};

// A creatable type: every player of the documents that may sound holds one.
struct PlayerSoundForeign
{
    Q_GADGET
    QML_FOREIGN(PlayerSound)
    QML_NAMED_ELEMENT(PlayerSound)
};

// A creatable type: every player of the documents that shows pictures holds one.
struct PlayerVideoForeign
{
    Q_GADGET
    QML_FOREIGN(PlayerVideo)
    QML_NAMED_ELEMENT(PlayerVideo)
};
