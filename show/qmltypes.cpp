#include "show/qmltypes.h"

#include "model/savewatch.h"
#include "model/keyedlistmodel.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QQmlEngine>

void registerShowTypes()
{
    // Qt 6.4 scans the registration macros only in the target that declares the QML module,
    // so the types of this library are registered by hand.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterSingletonType<LiveState>("Quorvella", 1, 0, "Live", &LiveState::create);
    qmlRegisterSingletonType<ShowController>("Quorvella", 1, 0, "Show", &ShowController::create);
    qmlRegisterSingletonType<SaveWatch>("Quorvella", 1, 0, "Salvataggi", &SaveWatch::create);
    qmlRegisterUncreatableType<KeyedListModel>("Quorvella", 1, 0, "KeyedListModel",
                                               QStringLiteral("si ottiene da Show"));
}
