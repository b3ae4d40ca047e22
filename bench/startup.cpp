// Start-up: from the process start to the director window on screen, through the program's own
// entry function, on the library given (an empty or missing folder is seeded first, as on a
// first start). Run it under a display (Xvfb) for figures a person would see.
// bench_startup --library DIR
#include "app/shell.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

// Set while the program is loaded, before main: as close to the process start as we can see.
struct ProcessClock
{
    ProcessClock() { clock.start(); }
    QElapsedTimer clock;
} processClock;

qint64 exposedMs = -1;
QString library;

void waitForTheDirectorWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->title() == QLatin1String("Brevano") && window->isExposed()) {
            exposedMs = processClock.clock.elapsed();
            window->setProperty("quitConfirmed", true);
            QCoreApplication::quit();
            return;
        }
    }
    if (processClock.clock.elapsed() > 120000) {
        QCoreApplication::exit(1);
        return;
    }
    QTimer::singleShot(1, waitForTheDirectorWindow);
}

void whenTheApplicationExists()
{
    QTimer::singleShot(0, waitForTheDirectorWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    QByteArray root;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--library")
            root = argv[i + 1];
    }
    if (root.isEmpty()) {
        std::fprintf(stderr, "bench_startup: --library DIR is missing\n");
        return 2;
    }
    QByteArrayList arguments{"brevano", "--finestra", "--libreria", root};
    const int status = qMain(arguments);
    if (status != 0 || exposedMs < 0) {
        std::fprintf(stderr, "bench_startup: the director window did not appear (status %d)\n",
                     status);
        return 1;
    }
    const QJsonObject line{{QStringLiteral("bench"), QStringLiteral("startup")},
                           {QStringLiteral("library"), QString::fromLocal8Bit(root)},
                           {QStringLiteral("windowMs"), double(exposedMs)}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
