// What the operator sees live: the program's own entry function with the audience output in a
// window (--finestra), on the library given, on a real display (Xvfb) with the default OpenGL
// back end. From the moment the director window is exposed:
//   - the GUI thread's longest silence: a watcher thread asks it every 10 ms and times the answer;
//   - idle: CPU of the whole process (% of one core) and frames each window draws, with nothing
//     on air and then with a slide on air;
//   - takes: the Right key sent to the director window, then the audience window's frames: the
//     first one (the first changed picture), the last one of the take (the end of the cross-fade)
//     and how many were drawn;
//   - resident memory after start, after 100 and after 1,000 takes across blocks.
// bench_live --library DIR [--watch-seconds 30] [--idle-seconds 60] [--takes 50]
//            [--memory-takes 1000]
#include "app/shell.h"
#include "bench/benchsupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

QElapsedTimer benchClock;
int watchSeconds = 30;
int idleSeconds = 60;
int timedTakes = 50;
int memoryTakes = 1000;
QQuickWindow *director = nullptr;
QQuickWindow *audience = nullptr;

// Frames of one window, counted on the render thread as they are swapped.
struct FrameLog
{
    std::atomic<int> swaps{0};
    std::atomic<qint64> lastNs{0};
    std::atomic<qint64> firstAfterNs{0};
    std::atomic<qint64> after{0};
};
FrameLog directorFrames;
FrameLog audienceFrames;

void watchFrames(QQuickWindow *window, FrameLog *log)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [log] {
        const qint64 now = benchClock.nsecsElapsed();
        log->lastNs = now;
        if (log->firstAfterNs == 0 && now >= log->after)
            log->firstAfterNs = now;
        ++log->swaps;
    }, Qt::DirectConnection);
}

// The GUI thread's longest silence: a call queued every 10 ms is timed until it runs.
class Watcher
{
public:
    void start()
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                const qint64 sent = benchClock.nsecsElapsed();
                QMetaObject::invokeMethod(qApp, [this, sent] {
                    const qint64 waited = benchClock.nsecsElapsed() - sent;
                    m_longestNs = std::max<qint64>(m_longestNs, waited);
                }, Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    double stop()
    {
        m_stop = true;
        m_thread.join();
        return double(m_longestNs.load()) / 1e6;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_longestNs{0};
};

QVariant evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(director), director, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        Bench::fail(expression.error().toString());
    return value;
}

// Runs the event loop for `ms` without spinning: an idle program must be measured idle.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU of the whole process and the frames of each window over `seconds` of idle.
QJsonObject idle(int seconds)
{
    const int directorBefore = directorFrames.swaps;
    const int audienceBefore = audienceFrames.swaps;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    settle(seconds * 1000);
    const double cpu = (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    return {{QStringLiteral("cpuPercent"), Bench::rounded(cpu * 100.0)},
            {QStringLiteral("directorFrames"), directorFrames.swaps - directorBefore},
            {QStringLiteral("audienceFrames"), audienceFrames.swaps - audienceBefore}};
}

// The n-th value of the sorted list, n in [0, 1].
double quantile(QList<double> values, double n)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(n * double(values.size()))));
}

QJsonObject summary(const QList<double> &values)
{
    return {{QStringLiteral("p50"), Bench::rounded(quantile(values, 0.5))},
            {QStringLiteral("p95"), Bench::rounded(quantile(values, 0.95))},
            {QStringLiteral("max"), Bench::rounded(quantile(values, 1.0))}};
}

// One block forward every fifth take, back to the first after the last; a slide of the block on
// air each time.
void takeAcrossBlocks(int i)
{
    evaluate(QStringLiteral(
                 "(function (i) {"
                 "  if (i % 5 === 0 && Show.items.count > 0)"
                 "    Show.selectItem(Show.items.get((Show.currentIndex + 1) %% Show.items.count).key);"
                 "  if (Show.slides.count > 0)"
                 "    Show.take(Show.slides.get(i %% Show.slides.count).key);"
                 "})(%1)")
                 .arg(i)
                 .replace(QStringLiteral("%%"), QStringLiteral("%")));
}

void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

Watcher watcher;

void measure()
{
    // The keys' shortcuts work in the active window.
    director->requestActivate();
    // The first seconds after the window is on screen, with nothing done.
    settle(watchSeconds * 1000);
    const double silenceMs = watcher.stop();
    const double startMb = residentMb();

    evaluate(QStringLiteral("Show.clearText()"));
    settle(2000);
    const QJsonObject quiet = idle(idleSeconds);

    // Takes: the key, then the audience window's frames until it has been quiet for half a
    // second.
    evaluate(QStringLiteral("Show.selectScaletta(0)"));
    evaluate(QStringLiteral("if (Show.items.count > 0) Show.selectItem(Show.items.get(0).key)"));
    settle(2000);
    QList<double> firstMs;
    QList<double> lastMs;
    QList<double> framesPerTake;
    int missed = 0;
    for (int i = 0; i < timedTakes; ++i) {
        const int before = audienceFrames.swaps;
        const qint64 keyNs = benchClock.nsecsElapsed();
        audienceFrames.after = keyNs;
        audienceFrames.firstAfterNs = 0;
        QTest::keyClick(director, Qt::Key_Right);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            settle(5);
            const qint64 last = audienceFrames.lastNs;
            if (audienceFrames.swaps != before && benchClock.nsecsElapsed() - last > 500000000)
                break;
        }
        if (audienceFrames.swaps == before) {
            // The rundown's end: the key changes nothing there; on from its first block.
            ++missed;
            evaluate(QStringLiteral("Show.selectItem(Show.items.get(0).key)"));
            continue;
        }
        firstMs << double(audienceFrames.firstAfterNs - keyNs) / 1e6;
        lastMs << double(audienceFrames.lastNs - keyNs) / 1e6;
        framesPerTake << double(audienceFrames.swaps - before);
    }

    settle(2000);
    const QJsonObject onAir = idle(idleSeconds);

    // Memory over takes across blocks.
    for (int i = 0; i < 100; ++i) {
        takeAcrossBlocks(i);
        settle(20);
    }
    settle(1000);
    const double after100Mb = residentMb();
    for (int i = 100; i < memoryTakes; ++i) {
        takeAcrossBlocks(i);
        settle(20);
    }
    settle(1000);
    const double afterAllMb = residentMb();

    Bench::print({{QStringLiteral("bench"), QStringLiteral("live")},
                  {QStringLiteral("guiSilenceLongestMs"), Bench::rounded(silenceMs)},
                  {QStringLiteral("watchSeconds"), watchSeconds},
                  {QStringLiteral("idleSeconds"), idleSeconds},
                  {QStringLiteral("idle"), quiet},
                  {QStringLiteral("idleOnAir"), onAir},
                  {QStringLiteral("takes"), int(firstMs.size())},
                  {QStringLiteral("takesWithoutFrame"), missed},
                  {QStringLiteral("keyToFirstFrameMs"), summary(firstMs)},
                  {QStringLiteral("keyToLastFrameMs"), summary(lastMs)},
                  {QStringLiteral("framesPerTake"), summary(framesPerTake)},
                  {QStringLiteral("residentStartMb"), Bench::rounded(startMb)},
                  {QStringLiteral("resident100TakesMb"), Bench::rounded(after100Mb)},
                  {QStringLiteral("residentTakesMb"), Bench::rounded(afterAllMb)},
                  {QStringLiteral("memoryTakes"), memoryTakes}});
    finish(0);
}

void waitForTheWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !window->isExposed())
            continue;
        if (!director && window->title() == QLatin1String("Brevano")) {
            director = quick;
            watcher.start();
            watchFrames(director, &directorFrames);
            // The audience window shows while the output is on.
            evaluate(QStringLiteral("if (!Live.outputOn) Show.toggleOutput()"));
        } else if (!audience && window->title().startsWith(QStringLiteral("Brevano ·"))
                   && window->objectName() != QLatin1String("stage")) {
            audience = quick;
            watchFrames(audience, &audienceFrames);
        }
    }
    if (director && audience) {
        QTimer::singleShot(0, measure);
        return;
    }
    if (benchClock.elapsed() > 120000) {
        Bench::fail(QStringLiteral("the director and audience windows did not appear"));
        if (director)
            watcher.stop();
        finish(1);
        return;
    }
    QTimer::singleShot(5, waitForTheWindows);
}

void whenTheApplicationExists()
{
    QTimer::singleShot(0, waitForTheWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    const Bench::Options options(argc, argv);
    const QByteArray root = options.text(QStringLiteral("library")).toLocal8Bit();
    watchSeconds = options.number(QStringLiteral("watch-seconds"), watchSeconds);
    idleSeconds = options.number(QStringLiteral("idle-seconds"), idleSeconds);
    timedTakes = options.number(QStringLiteral("takes"), timedTakes);
    memoryTakes = std::max(100, options.number(QStringLiteral("memory-takes"), memoryTakes));
    if (root.isEmpty()) {
        std::fprintf(stderr, "bench_live: --library DIR is missing\n");
        return 2;
    }
    QByteArrayList programArguments{"brevano", "--finestra", "--libreria", root};
    return qMain(programArguments);
}
