// The end of a run, through the program's own entry function:
// - an edit written "later" just before quitting is on disk when the program has ended;
// - a background job still running after the bounded wait ends the process at once, with the
//   event loop's status (checked in a child process, since the end skips every destructor).

#include "model/library.h"
#include "show/showcontroller.h"

#include "common/entryrun.h"
#include "common/uiengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

constexpr int kStuckStatus = 7;
bool stuck = false;
QString editPath;

void whenRunning()
{
    QWindow *control = TestSupport::topLevelTitled(QStringLiteral("Brevano"));
    if (!control) {
        QTimer::singleShot(20, whenRunning);
        return;
    }
    if (stuck) {
        // A job that outlives the wait: the program must not wait for it.
        QThreadPool::globalInstance()->start([] { QThread::sleep(40); });
        QCoreApplication::exit(kStuckStatus);
        return;
    }
    Library &library = ShowController::s_instance->library();
    editPath = library.root() + QStringLiteral("/prova-differita.json");
    library.writeJson(editPath, QJsonObject{{QStringLiteral("testo"), QStringLiteral("ultima")}},
                      true);
    control->setProperty("quitConfirmed", true);
    QCoreApplication::quit();
}

void whenTheApplicationExists()
{
    QTimer::singleShot(0, whenRunning);
}

int runProgram(const QByteArray &library)
{
    return TestSupport::runEntryFunction({"brevano", "--finestra", "--libreria", library});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    QTemporaryDir library;
    if (argc > 1 && QByteArray(argv[1]) == "stuck") {
        stuck = true;
        runProgram(library.path().toUtf8());
        return 1; // only reached when the program waited for the job and ended normally
    }

    int failures = 0;
    const int status = runProgram(library.path().toUtf8());
    QFile file(editPath);
    const bool written = file.open(QIODevice::ReadOnly)
                         && QJsonDocument::fromJson(file.readAll()).object().value(
                                QStringLiteral("testo"))
                                == QStringLiteral("ultima");
    if (status != 0 || !written) {
        std::fprintf(stderr, "FAIL: the deferred edit is not on disk (status %d)\n", status);
        ++failures;
    }

    QElapsedTimer clock;
    clock.start();
    const std::string child = std::string(argv[0]) + " stuck";
    const int raw = std::system(child.c_str());
    const int childStatus = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The wait is bounded at 15 s; the stuck job would take 40.
    if (childStatus != kStuckStatus || clock.elapsed() > 35000) {
        std::fprintf(stderr, "FAIL: a stuck job ended the run with %d after %lld ms\n", childStatus,
                     qint64(clock.elapsed()));
        ++failures;
    }
    std::printf("%d passed, %d failed\n", 2 - failures, failures);
    return failures == 0 ? 0 : 1;
}
