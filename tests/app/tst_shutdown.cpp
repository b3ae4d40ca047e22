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
// Far past the program's bounded wait of 15 s, and past any slow end of a busy machine.
constexpr int kStuckJobS = 150;
bool stuck = false;
// Where the stuck run notes when its job began, on the monotonic clock every process shares.
QString jobStartPath;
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
        QThreadPool::globalInstance()->start([] { QThread::sleep(kStuckJobS); });
        QElapsedTimer begun;
        begun.start();
        QFile note(jobStartPath);
        if (note.open(QIODevice::WriteOnly))
            note.write(QByteArray::number(begun.msecsSinceReference()));
        note.close();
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
    if (argc > 2 && QByteArray(argv[1]) == "stuck") {
        stuck = true;
        jobStartPath = QString::fromLocal8Bit(argv[2]);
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

    // Counted from the job's start, so that a slow start-up is not blamed.
    QTemporaryDir notes;
    const QString jobStart = notes.filePath(QStringLiteral("job-start"));
    const std::string child = std::string(argv[0]) + " stuck '" + jobStart.toStdString() + "'";
    const int raw = std::system(child.c_str());
    const int childStatus = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    QElapsedTimer ended;
    ended.start();
    QFile note(jobStart);
    bool noted = false;
    const qint64 begunAt = note.open(QIODevice::ReadOnly) ? note.readAll().toLongLong(&noted) : 0;
    const qint64 afterMs = noted ? ended.msecsSinceReference() - begunAt : -1;
    // The wait is bounded at 15 s; a run that waited for the job would take all of its time.
    if (childStatus != kStuckStatus || !noted || afterMs > kStuckJobS * 1000 - 60000) {
        std::fprintf(stderr, "FAIL: a stuck job ended the run with %d %lld ms after it began\n",
                     childStatus, afterMs);
        ++failures;
    }
    std::printf("%d passed, %d failed\n", 2 - failures, failures);
    return failures == 0 ? 0 : 1;
}
