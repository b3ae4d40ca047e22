#include "output/qmltypes.h"

#include "output/settingscontroller.h"

#include <QQmlEngine>

void registerOutputTypes()
{
    // Qt 6.4 scans the registration macros only in the target that declares the QML module,
    // so the types of this library are registered by hand.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterSingletonType<SettingsController>("Quorvella", 1, 0, "Settings",
                                                 &SettingsController::create);
}
