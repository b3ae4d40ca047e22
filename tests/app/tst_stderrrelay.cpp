#include "app/medialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The test program started again with this variable set plays one part of a run of the program,
// with standard error through the relay.
const char *const kPartVariable = "BREVANO_TEST_STDERR_PART";

constexpr int kLines = 400;

// The relay's line for line `i` of the run on a full terminal: every 40th is libvdpau's, which
// the relay leaves out.
QByteArray relayedLine(int i)
{
    if (i % 40 == 7)
        return QByteArray("Failed to open VDPAU backend libvdpau_nvidia.so: cannot open shared "
                          "object file: No such file or directory\n");
    return QByteArray("line ") + QByteArray::number(i) + " of the run\n";
}

// Quits while a program it started holds its standard error, as one opened through the desktop
// does, and tells that program to end only once the quit has returned.
int quitBesideChild(int argc, char **argv)
{
    quietMediaProbing();
    QCoreApplication app(argc, argv);
    std::fprintf(stderr, "program line\n");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("cat; echo child line >&2")});
    if (!child.waitForStarted())
        return 2;
    const bool restored = restoreStandardError();
    child.closeWriteChannel();
    const bool ended = child.waitForFinished(-1);
    std::printf("restored %d\nchild ended %d %d\n", int(restored),
                int(ended && child.exitStatus() == QProcess::NormalExit), child.exitCode());
    return 0;
}

// The process of this one that is named as the relay, or -1.
pid_t relayProcess()
{
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ..."
        const QByteArray line = stat.readAll();
        if (!line.contains("(brevano-stderr) "))
            continue;
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(1) == self)
            return pid_t(entry.toInt());
    }
    return -1;
}

bool sameFile(int fd, const struct stat &file)
{
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_dev == file.st_dev && now.st_ino == file.st_ino;
}

// The relay is killed: lines written at once, and once the program has taken its terminal back.
int relayKilled()
{
    struct stat terminal {};
    if (::fstat(STDERR_FILENO, &terminal) != 0)
        return 2;
    quietMediaProbing();
    if (sameFile(STDERR_FILENO, terminal)) {
        std::printf("no relay started\n");
        return 3;
    }
    // It is named just after it starts.
    const QDeadlineTimer deadline(60000);
    pid_t relay = -1;
    while ((relay = relayProcess()) < 0 && !deadline.hasExpired())
        ::usleep(10000);
    if (relay < 0) {
        std::printf("no relay found\n");
        return 4;
    }
    ::kill(relay, SIGKILL);
    // The program may reap it first; either way it has ended.
    ::waitpid(relay, nullptr, 0);
    for (int i = 1; i <= 3; ++i)
        std::fprintf(stderr, "right after %d\n", i);
    while (!sameFile(STDERR_FILENO, terminal) && !deadline.hasExpired())
        ::usleep(10000);
    if (!sameFile(STDERR_FILENO, terminal)) {
        std::printf("standard error not taken back\n");
        return 5;
    }
    for (int i = 1; i <= 3; ++i)
        std::fprintf(stderr, "later %d\n", i);
    std::printf("done\n");
    return 0;
}

// Writes its lines, all of which fit in the relay's pipe, and ends.
int linesOnFullTerminal()
{
    quietMediaProbing();
    for (int i = 0; i < kLines; ++i) {
        const QByteArray line = relayedLine(i);
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
    std::printf("written\n");
    return 0;
}

struct Run
{
    QByteArray out;
    QByteArray terminal;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
};

// A file descriptor closed when it goes.
struct Descriptor
{
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd = -1;
};

} // namespace

// Runs this test program once more playing `part`, with a pipe of the test's own as its terminal,
// and reads the terminal after the program has ended until nobody holds it any more. A full
// terminal is non-blocking, filled with lines of '#' before the program starts.
static void runPart(const char *part, bool fullTerminal, Run *run)
{
    int ends[2];
    QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
    Descriptor reading{ends[0]};
    Descriptor writing{ends[1]};
    if (fullTerminal) {
        QVERIFY(::fcntl(writing.fd, F_SETFL, O_NONBLOCK) == 0);
        const QByteArray page = QByteArray(4095, '#') + '\n';
        while (::write(writing.fd, page.constData(), size_t(page.size())) == page.size()) {
        }
        QCOMPARE(errno, EAGAIN);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPartVariable), QString::fromLatin1(part));
    // The relay runs only where an X display is set; no part reaches one.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const int terminal = writing.fd;
    child.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    ::close(writing.fd);
    writing.fd = -1;
    QVERIFY(child.waitForFinished(120000));
    run->out = child.readAllStandardOutput();
    run->status = child.exitStatus();
    run->code = child.exitCode();
    // A little at a time: where the terminal was full, the relay meets it full again and again.
    pollfd readable{reading.fd, POLLIN, 0};
    for (;;) {
        QVERIFY2(::poll(&readable, 1, 60000) > 0, "the terminal stayed held");
        char bytes[512];
        const ssize_t got = ::read(reading.fd, bytes, sizeof bytes);
        if (got <= 0)
            break;
        run->terminal.append(bytes, got);
    }
}

// The program's standard error on a terminal where an X display is set: it passes through a relay
// process that costs the program nothing, whatever happens to the relay or the terminal.
class TestStderrRelay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quittingWaitsForNoStartedProgram();
    void relayEndedLinesStillReachTheTerminal();
    void fullNonBlockingTerminalLosesNoLine();
};

// A program opened from this one holds its standard error: quitting still returns as soon as the
// program's own lines are out, while that program runs on, and what it writes later still reaches
// the terminal.
void TestStderrRelay::quittingWaitsForNoStartedProgram()
{
    Run run;
    runPart("child", false, &run);
    if (QTest::currentTestFailed())
        return;
    const QByteArray all = run.out + run.terminal;
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.code == 0, all.constData());
    // The started program ends only after the restore returned: it held the pipe all through.
    QVERIFY2(run.out.contains("restored 1\n"), all.constData());
    QVERIFY2(run.out.contains("child ended 1 0\n"), all.constData());
    QVERIFY2(run.terminal.contains("program line\n"), all.constData());
    QVERIFY2(run.terminal.contains("child line\n"), all.constData());
}

// The relay is killed: the program keeps running, and what it writes then, at once or later,
// reaches the terminal.
void TestStderrRelay::relayEndedLinesStillReachTheTerminal()
{
    Run run;
    runPart("killed", false, &run);
    if (QTest::currentTestFailed())
        return;
    const QByteArray all = run.out + run.terminal;
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.code == 0, all.constData());
    QVERIFY2(run.out.contains("done\n"), all.constData());
    for (const char *line : {"right after 1\n", "right after 2\n", "right after 3\n", "later 1\n",
                             "later 2\n", "later 3\n"})
        QVERIFY2(run.terminal.contains(line), all.constData());
}

// Another program made the terminal non-blocking and it is full: the relay waits until it takes
// more, and every line arrives in order, but libvdpau's.
void TestStderrRelay::fullNonBlockingTerminalLosesNoLine()
{
    Run run;
    runPart("full", true, &run);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QVERIFY(run.out.contains("written\n"));
    QByteArray expected;
    for (int i = 0; i < kLines; ++i) {
        if (!relayedLine(i).contains("VDPAU"))
            expected += relayedLine(i);
    }
    QByteArray relayed = run.terminal;
    const QByteArray filler = QByteArray(4095, '#') + '\n';
    while (relayed.startsWith(filler))
        relayed.remove(0, filler.size());
    QCOMPARE(relayed, expected);
}

int main(int argc, char **argv)
{
    const QByteArray part = qgetenv(kPartVariable);
    if (part == "child")
        return quitBesideChild(argc, argv);
    if (part == "killed")
        return relayKilled();
    if (part == "full")
        return linesOnFullTerminal();
    QCoreApplication app(argc, argv);
    TestStderrRelay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stderrrelay.moc"
