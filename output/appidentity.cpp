/*
 * Copies the compile-time names and version into Qt's application-wide properties.
 */
#include "output/appidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace AppIdentity {

void apply()
{
    QCoreApplication::setOrganizationName(QLatin1String(organisationName));
    QCoreApplication::setApplicationName(QLatin1String(applicationName));
    QCoreApplication::setApplicationVersion(QLatin1String(version));
    // The name Qt shows to users, for instance in window titles.
    QGuiApplication::setApplicationDisplayName(QLatin1String(applicationName));
}

} // namespace AppIdentity
