#pragma once

// How the documents see the services of the core: each singleton is the one object the start-up
// built (its class's s_instance), never an instance the UI engine makes itself.

#include "model/keyedlistmodel.h"
#include "model/keyedrows.h"
#include "model/savewatch.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QQmlEngine>

struct LiveStateForeign
{
    Q_GADGET
    QML_FOREIGN(LiveState)
    QML_NAMED_ELEMENT(Live)
    QML_SINGLETON
public:
    static LiveState *create(QQmlEngine *qml, QJSEngine *js) { return LiveState::create(qml, js); }
};

struct SaveWatchForeign
{
    Q_GADGET
    QML_FOREIGN(SaveWatch)
    QML_NAMED_ELEMENT(Salvataggi)
    QML_SINGLETON
public:
    static SaveWatch *create(QQmlEngine *qml, QJSEngine *js) { return SaveWatch::create(qml, js); }
};

struct ShowControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ShowController)
    QML_NAMED_ELEMENT(Show)
    QML_SINGLETON
public:
    static ShowController *create(QQmlEngine *qml, QJSEngine *js)
    {
        return ShowController::create(qml, js);
    }
};

struct SettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsController)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
public:
    static SettingsController *create(QQmlEngine *qml, QJSEngine *js)
    {
        return SettingsController::create(qml, js);
    }
};

struct KeyedListModelForeign
{
    Q_GADGET
    QML_FOREIGN(KeyedListModel)
    QML_NAMED_ELEMENT(KeyedListModel)
    QML_UNCREATABLE("si ottiene da Show")
};

// The keyed list a document fills with rows of its own.
struct KeyedRowsForeign
{
    Q_GADGET
    QML_FOREIGN(KeyedRows)
    QML_NAMED_ELEMENT(KeyedRows)
};
