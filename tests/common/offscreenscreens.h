#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace TestSupport {

// Gives the offscreen platform the screens of a test: `screens` is the JSON list of
// {"name", "x", "y", "width", "height", "dpr", ...}; the first one is the primary screen.
// Call before the application object exists; does nothing under another platform.
inline bool useOffscreenScreens(const QByteArray &screens)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return true;
    const QString config = QDir::temp().filePath(QStringLiteral("schermi.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\"screens\": " + screens + "}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

} // namespace TestSupport
