// Song files imported into the rundown while the audience watches a countdown: the program's own
// entry function with the audience output in a window (--finestra), on a real display (Xvfb),
// on a generated library whose open rundown holds 200 blocks. The output on, a running
// countdown on the audience; once the audience shows it, 5 s watched as they are, then 200 new
// song files imported after the current block from the GUI thread, followed until the final
// report and 2 s more:
//   - the audience window's pictures are read back as each frame is drawn, before its swap (a
//     checksum of every eighth row); a standstill is the time between two frames whose pictures
//     differ, and the countdown changes the picture once a second;
//   - the GUI thread's longest silence: a watcher thread asks it every 10 ms and times the
//     answer;
//   - the countdown's text as the timer service changes it, on the GUI thread, as a second look.
// bench_importlive [--songs 1000] [--blocks 200] [--files 200] [--baseline-seconds 5]
//                  [--after-seconds 2]
#include "app/shell.h"
#include "audio/timerservice.h"
#include "bench/benchsupport.h"
#include "bench/readback.h"
#include "bench/songfiles.h"
#include "model/library.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

QElapsedTimer benchClock;
int baselineSeconds = 5;
int afterSeconds = 2;
QVariantList songFiles;
QQuickWindow *director = nullptr;
QQuickWindow *audience = nullptr;

const QString kFinalReport = QStringLiteral("Aggiunte alla scaletta");

// The audience window's frames as they are swapped: when, and a checksum of the picture.
struct Frame
{
    qint64 ns = 0;
    quint64 sum = 0;
};

struct FrameLog
{
    std::mutex lock;
    std::vector<Frame> frames;
    std::atomic<int> pixelWidth{0};
    std::atomic<int> pixelHeight{0};
    std::atomic<quint64> drawnSum{0};
} audienceFrames;

void watchFrames(QQuickWindow *window)
{
    // The GUI thread waits while a frame is made ready: the window's size is steady then.
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [window] {
        const QSize pixels = window->size() * window->effectiveDevicePixelRatio();
        audienceFrames.pixelWidth = pixels.width();
        audienceFrames.pixelHeight = pixels.height();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterRendering, window,
                     [window] {
                         audienceFrames.drawnSum = Bench::pictureSum(
                             window, audienceFrames.pixelWidth, audienceFrames.pixelHeight);
                     },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        const Frame frame{benchClock.nsecsElapsed(), audienceFrames.drawnSum};
        const std::lock_guard<std::mutex> held(audienceFrames.lock);
        audienceFrames.frames.push_back(frame);
    }, Qt::DirectConnection);
}

// How long the picture stood still over [fromNs, toNs]: the longest time between two successive
// changes of it, the one under way at the start and the one still open at the end included.
struct Standstill
{
    double longestMs = -1;
    int changes = 0;
    int frames = 0;
    bool readBack = false;
};

Standstill standstill(const std::vector<qint64> &changesNs, qint64 fromNs, qint64 toNs)
{
    Standstill result;
    qint64 last = fromNs;
    for (qint64 at : changesNs) {
        if (at <= fromNs) {
            last = at;
            continue;
        }
        if (at > toNs)
            break;
        result.longestMs = std::max(result.longestMs, double(at - last) / 1e6);
        last = at;
        ++result.changes;
    }
    result.longestMs = std::max(result.longestMs, double(toNs - last) / 1e6);
    return result;
}

Standstill pictureStandstill(qint64 fromNs, qint64 toNs)
{
    std::vector<qint64> changes;
    int frames = 0;
    bool readBack = false;
    {
        const std::lock_guard<std::mutex> held(audienceFrames.lock);
        quint64 shown = 0;
        for (const Frame &frame : audienceFrames.frames) {
            if (frame.sum != shown)
                changes.push_back(frame.ns);
            shown = frame.sum;
            readBack = readBack || frame.sum != 0;
            if (frame.ns > fromNs && frame.ns <= toNs)
                ++frames;
        }
    }
    Standstill result = standstill(changes, fromNs, toNs);
    result.frames = frames;
    result.readBack = readBack;
    return result;
}

// The countdown's text as the timer service changes it, on the GUI thread.
std::vector<qint64> timerTextChanges;

// The GUI thread's longest silence over a stretch: a call queued every 10 ms is timed until it
// runs; only calls sent within the stretch count.
class Watcher
{
public:
    void start()
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                const qint64 sent = benchClock.nsecsElapsed();
                QMetaObject::invokeMethod(qApp, [this, sent] {
                    if (!m_counting || sent < m_fromNs)
                        return;
                    const qint64 waited = benchClock.nsecsElapsed() - sent;
                    m_longestNs = std::max<qint64>(m_longestNs, waited);
                }, Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    void begin()
    {
        m_longestNs = 0;
        m_fromNs = benchClock.nsecsElapsed();
        m_counting = true;
    }
    double end()
    {
        m_counting = false;
        return double(m_longestNs.load()) / 1e6;
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_counting{false};
    std::atomic<qint64> m_fromNs{0};
    std::atomic<qint64> m_longestNs{0};
};

Watcher watcher;

// Runs the event loop for `ms` without spinning; on a precise timer, as a coarse one may end up
// to 5 % early.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void finish(int status)
{
    watcher.stop();
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

void failWith(const QString &reason)
{
    Bench::fail(reason);
    finish(1);
}

QJsonObject stretchFigures(const Standstill &picture, double silenceMs, qint64 fromNs,
                           qint64 toNs)
{
    const Standstill text = standstill(timerTextChanges, fromNs, toNs);
    return {{QStringLiteral("seconds"), Bench::rounded(double(toNs - fromNs) / 1e9)},
            {QStringLiteral("standstillLongestMs"), Bench::rounded(picture.longestMs)},
            {QStringLiteral("pictureChanges"), picture.changes},
            {QStringLiteral("audienceFrames"), picture.frames},
            {QStringLiteral("timerTextLongestMs"), Bench::rounded(text.longestMs)},
            {QStringLiteral("timerTextChanges"), text.changes},
            {QStringLiteral("guiSilenceLongestMs"), Bench::rounded(silenceMs)}};
}

void measure()
{
    ShowController *show = ShowController::s_instance;
    TimerService *timers = TimerService::s_instance;
    LiveState *live = LiveState::s_instance;
    if (!show || !timers || !live) {
        failWith(QStringLiteral("the program made no show, timers or live state"));
        return;
    }
    // Without a window manager the director window may cover the audience window whole, and a
    // window wholly covered draws nothing; on a real stage it has its own screen.
    audience->raise();
    watcher.start();

    // A countdown of an hour, running, on the audience.
    const QString timer = timers->add(QStringLiteral("Inizio"), QStringLiteral("durata"), 3600,
                                      QString());
    timers->setActive(timer);
    QObject::connect(timers, &TimerService::tick, [] {
        static QString shown;
        const QString now = TimerService::s_instance->display();
        if (now != shown)
            timerTextChanges.push_back(benchClock.nsecsElapsed());
        shown = now;
    });
    timers->start(timer);
    timers->setOnAudience(true);

    // Shown once its fade is over and the picture has changed with the countdown since.
    auto *timerView = audience->findChild<QQuickItem *>(QStringLiteral("timerView"));
    QElapsedTimer waited;
    waited.start();
    while ((!timerView || timerView->opacity() < 1.0) && waited.elapsed() < 10000)
        settle(20);
    if (!timerView || timerView->opacity() < 1.0) {
        failWith(QStringLiteral("the audience never showed the countdown"));
        return;
    }
    settle(2500);
    const qint64 shownNs = benchClock.nsecsElapsed();
    const Standstill shown = pictureStandstill(shownNs - 2000000000LL, shownNs);
    if (shown.changes == 0) {
        failWith(shown.readBack
                     ? QStringLiteral("the audience's picture did not change with the countdown")
                     : QStringLiteral("the audience's frames could not be read back"));
        return;
    }

    // As they are, before the import.
    const qint64 baselineFromNs = benchClock.nsecsElapsed();
    watcher.begin();
    settle(baselineSeconds * 1000);
    const double baselineSilenceMs = watcher.end();
    const qint64 baselineToNs = benchClock.nsecsElapsed();

    const int blocksBefore = show->items()->count();
    const int songsBefore = int(show->library().songs().size());
    QString report;
    qint64 reportNs = 0;
    const auto heard = QObject::connect(show, &ShowController::message, [&](const QString &text) {
        if (reportNs == 0 && text.startsWith(kFinalReport)) {
            reportNs = benchClock.nsecsElapsed();
            report = text;
        }
    });
    watcher.begin();
    const qint64 callNs = benchClock.nsecsElapsed();
    const QString returned = show->importFilesAt(songFiles, -1);
    const double callMs = double(benchClock.nsecsElapsed() - callNs) / 1e6;
    waited.restart();
    while (reportNs == 0 && waited.elapsed() < 600000)
        settle(5);
    QObject::disconnect(heard);
    if (reportNs == 0) {
        failWith(QStringLiteral("no final report; the call said: ") + returned);
        return;
    }
    settle(afterSeconds * 1000);
    const double importSilenceMs = watcher.end();
    const qint64 endNs = benchClock.nsecsElapsed();

    QJsonObject importFigures = stretchFigures(pictureStandstill(callNs, endNs), importSilenceMs,
                                               callNs, endNs);
    importFigures.insert(QStringLiteral("files"), int(songFiles.size()));
    importFigures.insert(QStringLiteral("callMs"), Bench::rounded(callMs));
    const double totalMs = double(reportNs - callNs) / 1e6;
    importFigures.insert(QStringLiteral("totalMs"), Bench::rounded(totalMs));
    importFigures.insert(QStringLiteral("returned"), returned);
    importFigures.insert(QStringLiteral("report"), report);
    importFigures.insert(QStringLiteral("blocksBefore"), blocksBefore);
    importFigures.insert(QStringLiteral("blocksAfter"), show->items()->count());
    importFigures.insert(QStringLiteral("songsBefore"), songsBefore);
    importFigures.insert(QStringLiteral("songsAfter"), int(show->library().songs().size()));
    Bench::print({{QStringLiteral("bench"), QStringLiteral("importlive")},
                  {QStringLiteral("pictureReadBack"), shown.readBack},
                  {QStringLiteral("baseline"),
                   stretchFigures(pictureStandstill(baselineFromNs, baselineToNs),
                                  baselineSilenceMs, baselineFromNs, baselineToNs)},
                  {QStringLiteral("import"), importFigures}});
    timers->setOnAudience(false);
    timers->pause(timer);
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
            // The audience window shows while the output is on.
            if (LiveState::s_instance && !LiveState::s_instance->outputOn()
                && ShowController::s_instance)
                ShowController::s_instance->toggleOutput();
        } else if (!audience) {
            // The audience window holds the program as its first item.
            const QList<QQuickItem *> items = quick->contentItem()->childItems();
            const bool program = std::any_of(items.cbegin(), items.cend(), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("program");
            });
            if (program) {
                audience = quick;
                watchFrames(audience);
            }
        }
    }
    if (director && audience) {
        QTimer::singleShot(0, measure);
        return;
    }
    if (benchClock.elapsed() > 120000) {
        failWith(QStringLiteral("the director and audience windows did not appear"));
        return;
    }
    QTimer::singleShot(10, waitForTheWindows);
}

void whenTheApplicationExists()
{
    // Only on the program's windowed application, not on the one it makes for its command line.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QTimer::singleShot(0, waitForTheWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    const Bench::Options options(argc, argv);
    const int songs = options.number(QStringLiteral("songs"), 1000);
    const int blocks = options.number(QStringLiteral("blocks"), 200);
    const int files = options.number(QStringLiteral("files"), 200);
    baselineSeconds = std::max(1, options.number(QStringLiteral("baseline-seconds"), 5));
    afterSeconds = std::max(0, options.number(QStringLiteral("after-seconds"), 2));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_importlive: no display; run it under xvfb-run\n");
        return 2;
    }
    // The library and the files in a temporary folder, removed at the end; settings of its own.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "bench_importlive: no temporary folder\n");
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString root = scratch.filePath(QStringLiteral("libreria"));
    QString error;
    // Few events: the program opens the newest, whose first rundown was filled.
    if (!Bench::generateLibrary(root, {songs, 3}, &error)
        || Bench::fillFirstRundown(root, QStringLiteral("evento-0000"), blocks, &error) < 0) {
        std::fprintf(stderr, "bench_importlive: %s\n", qUtf8Printable(error));
        return 2;
    }
    // Titles no library song has.
    songFiles = Bench::writeSongFiles(scratch.filePath(QStringLiteral("file")), files, 93, &error);
    if (songFiles.isEmpty()) {
        std::fprintf(stderr, "bench_importlive: %s\n", qUtf8Printable(error));
        return 2;
    }
    QByteArrayList programArguments{"brevano", "--finestra", "--libreria", root.toLocal8Bit()};
    return qMain(programArguments);
}
