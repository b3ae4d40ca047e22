#include "output/omtsender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

#ifdef Q_OS_WIN
const QString libraryFileName = QStringLiteral("libomt.dll");
#else
const QString libraryFileName = QStringLiteral("libomt.so");
#endif

using EntryPoint = QFunctionPointer;

// The library as loaded once for the process; never written after the load.
struct Api
{
    QLibrary library;
    EntryPoint sendCreate = nullptr;
    EntryPoint send = nullptr;
    EntryPoint sendDestroy = nullptr;
    EntryPoint sendConnections = nullptr;
    EntryPoint sendGetAddress = nullptr;
    EntryPoint receiveCreate = nullptr;
    EntryPoint receive = nullptr;
    EntryPoint receiveDestroy = nullptr;
    QString error;
    bool available = false;
};

void load(Api &api)
{
    // Only the application's own folder: a copy elsewhere on the system is never picked up.
    const QStringList candidates{QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + libraryFileName};
    bool tried = false;
    for (const QString &candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        tried = true;
        api.library.setFileName(QDir::cleanPath(candidate));
        if (api.library.load())
            break;
        api.error = api.library.errorString();
    }
    if (!api.library.isLoaded()) {
        if (!tried)
            api.error = QStringLiteral("libomt non trovata");
        return;
    }

    api.sendCreate = api.library.resolve("omt_send_create");
    api.send = api.library.resolve("omt_send");
    api.sendDestroy = api.library.resolve("omt_send_destroy");
    api.sendConnections = api.library.resolve("omt_send_connections");
    api.sendGetAddress = api.library.resolve("omt_send_getaddress");
    api.receiveCreate = api.library.resolve("omt_receive_create");
    api.receive = api.library.resolve("omt_receive");
    api.receiveDestroy = api.library.resolve("omt_receive_destroy");

    const QByteArray logFile = qgetenv("QUORVELLA_OMT_LOG");
    if (!logFile.isEmpty()) {
        using SetLogFile = void (*)(const char *);
        if (auto setLogFile
            = reinterpret_cast<SetLogFile>(api.library.resolve("omt_setloggingfilename")))
            setLogFile(logFile.constData());
    }

    api.available = api.sendCreate && api.send && api.sendDestroy && api.sendConnections;
    api.error = api.available ? QString() : QStringLiteral("libomt senza le funzioni di invio");
}

// Loaded once, on first use from whichever thread comes first; later calls take no lock.
const Api &api()
{
    static Api *const record = [] {
        // Kept until the process ends: the library is never unloaded.
        auto *api = new Api;
        load(*api);
        return api;
    }();
    return *record;
}

} // namespace

bool OmtSender::available()
{
    return api().available;
}

QString OmtSender::libraryError()
{
    return api().error;
}
