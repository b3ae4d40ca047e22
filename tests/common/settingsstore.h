#pragma once

#include "output/appidentity.h"

#include <QDir>
#include <QSettings>
#include <QString>

namespace TestSupport {

// Gives the application the program's names and empties the per-user settings store they
// select. Refuses (false) unless the store lies in the throw-away configuration folder that
// run-isolated.sh sets up, so a test run by hand never clears the real settings.
inline bool freshSettingsStore()
{
    AppIdentity::apply();
    const QString scratchConfig = qEnvironmentVariable("TMPDIR") + QStringLiteral("/config");
    if (qEnvironmentVariable("XDG_CONFIG_HOME") != scratchConfig
        || !QSettings().fileName().startsWith(scratchConfig + QLatin1Char('/')))
        return false;
    QSettings().clear();
    return true;
}

} // namespace TestSupport
