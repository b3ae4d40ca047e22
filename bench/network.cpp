// Network output: the program's own entry function on a seeded library with "rete/omt" on, the
// stand-in network video library beside this program (its log off), offscreen with the software
// renderer. First back-to-back takes over a picture background, then the same time still.
// bench_network --library DIR --sfondi DIR [--content programma|testo] [--seconds 10]
// Run it through bench/network.sh, which puts the stand-in beside a copy of it.
#include "app/shell.h"
#include "bench/benchsupport.h"
#include "model/keyedlistmodel.h"
#include "output/appidentity.h"
#include "output/networkoutputs.h"
#include "output/offscreenview.h"
#include "output/omtsender.h"
#include "show/showcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QLibrary>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

// Pause between preparing the show and the first phase, so that the work set off by the new
// background and selection is not measured.
constexpr int settleMs = 2000;

int phaseMs = 10000;
QString content;
QElapsedTimer benchClock;
qint64 lastTimerEventNs = 0;
qint64 (*standInSends)() = nullptr;

// User plus system time of the whole process, all threads together, so the percentage made from it
// can pass 100: 15 CPU seconds in a 10 second phase give 150.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Nearest rank, without interpolation. Of 100 values, 0.95 gives 94.55, hence index 94; of 4
// values, 0.5 gives index 2, the upper of the two middle ones. The list comes by value, so sorting
// leaves the caller's order alone.
double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[qsizetype(fraction * double(values.size() - 1) + 0.5)];
}

// The view renders from its own zero-interval timer, and emits its picture before that timer's
// event returns: the time since the latest timer event began is what one render took,
// read-back and copy included.
class TimerEvents : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            lastTimerEventNs = benchClock.nsecsElapsed();
        // False lets the event go on to its receiver; true would swallow it and stop the program's
        // timers.
        return false;
    }
};

// Figures of one phase. Sends and CPU time are running totals, so begin() keeps their values and
// end() reports the differences.
struct Phase
{
    QList<double> renderMs;
    qint64 startNs = 0;
    qint64 sendsAtStart = 0;
    double cpuAtStart = 0.0;
    int takes = 0;
    QJsonObject result;

    void begin()
    {
        startNs = benchClock.nsecsElapsed();
        sendsAtStart = standInSends();
        cpuAtStart = cpuSeconds();
    }
    void end()
    {
        // Taken once, so the rates share one span: 300 pictures in 10 seconds give 30 per second.
        const double seconds = double(benchClock.nsecsElapsed() - startNs) / 1e9;
        result = {{QStringLiteral("renderMedianMs"), Bench::rounded(percentile(renderMs, 0.5))},
                  {QStringLiteral("render95Ms"), Bench::rounded(percentile(renderMs, 0.95))},
                  {QStringLiteral("picturesPerSecond"),
                   Bench::rounded(double(renderMs.size()) / seconds)},
                  {QStringLiteral("sendsPerSecond"),
                   Bench::rounded(double(standInSends() - sendsAtStart) / seconds)},
                  {QStringLiteral("cpuPercent"),
                   Bench::rounded(100.0 * (cpuSeconds() - cpuAtStart) / seconds)},
                  {QStringLiteral("takes"), takes}};
    }
};

struct Run
{
    OffscreenView *view = nullptr;
    QStringList slideKeys;
    Phase takes;
    Phase still;
    Phase *current = nullptr;
    bool taking = false;
    int nextSlide = 0;
    QImage last;
} run;

// The exit only asks the event loop to stop, so callers must return straight after this.
void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

void take()
{
    // A take queued by the last picture can still fire after the taking phase has closed; without
    // this test it would disturb the still phase.
    if (!run.taking)
        return;
    ShowController::s_instance->take(run.slideKeys[run.nextSlide]);
    // Wraps at the end of the block: with three slides the order is 0, 1, 2, 0.
    run.nextSlide = (run.nextSlide + 1) % int(run.slideKeys.size());
    ++run.takes.takes;
}

void report()
{
    // The conversions are timed alone, after both phases have closed, so their cost is not in the
    // phase figures.
    QByteArray pixels;
    const double conversionMs = Bench::medianMs(9, [&] { OmtSender::toBgra(run.last, &pixels); });
    // The software renderer's read-back: its canvas converted into the picture handed out.
    const QImage canvas = run.last.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage copy;
    const double copyMs = Bench::medianMs(
        9, [&] { copy = canvas.convertToFormat(QImage::Format_RGBA8888_Premultiplied); });
    Bench::print({{QStringLiteral("bench"), QStringLiteral("network")},
                  {QStringLiteral("content"), content},
                  {QStringLiteral("size"),
                   QStringLiteral("%1x%2").arg(run.last.width()).arg(run.last.height())},
                  {QStringLiteral("seconds"), phaseMs / 1000},
                  {QStringLiteral("takes"), run.takes.result},
                  {QStringLiteral("still"), run.still.result},
                  {QStringLiteral("readBackCopyMs"), Bench::rounded(copyMs)},
                  {QStringLiteral("conversionMs"), Bench::rounded(conversionMs)}});
    finish(0);
}

void startPhases()
{
    QObject::connect(run.view, &OffscreenView::frame, run.view, [](const QImage &picture) {
        run.last = picture;
        // No phase is current once the still one has ended, and later pictures are then not
        // counted.
        if (run.current)
            run.current->renderMs.append(double(benchClock.nsecsElapsed() - lastTimerEventNs) / 1e6);
        // Back to back: the next take as soon as the picture of this one is out.
        if (run.taking)
            QTimer::singleShot(0, take);
    });
    // The phase is made current and begun before the first take, so the picture of that take
    // counts.
    run.current = &run.takes;
    run.takes.begin();
    run.taking = true;
    take();
    QTimer::singleShot(phaseMs, [] {
        run.taking = false;
        run.takes.end();
        run.current = &run.still;
        run.still.begin();
        QTimer::singleShot(phaseMs, [] {
            run.still.end();
            run.current = nullptr;
            report();
        });
    });
}

// The checks come before any change to the show, so a false return leaves nothing half done and
// the caller can try again.
bool prepare()
{
    ShowController *show = ShowController::s_instance;
    NetworkOutputs *network = NetworkOutputs::s_instance;
    if (!show || !network)
        return false;
    run.view = network->findChild<OffscreenView *>();
    // A first picture must already be out, which shows that the view is really rendering.
    if (!run.view || !run.view->isReady() || run.view->lastFrame().isNull())
        return false;

    KeyedListModel *backgrounds = show->backgrounds();
    for (int row = 0; row < backgrounds->rowCount(); ++row) {
        const QVariantMap entry = backgrounds->get(row);
        if (entry.value(QStringLiteral("tipo")).toString() == QLatin1String("immagine")) {
            show->setBackground(entry.value(QStringLiteral("key")).toString());
            break;
        }
    }
    // The first block with at least two slides: the takes go back and forth between its slides.
    KeyedListModel *items = show->items();
    for (int row = 0; row < items->rowCount() && run.slideKeys.size() < 2; ++row) {
        show->selectItem(items->get(row).value(QStringLiteral("key")).toString());
        // Cleared for each block, so keys of different blocks never mix. If no block has two
        // slides, the last block's short list remains and the caller reports it.
        run.slideKeys.clear();
        KeyedListModel *slides = show->slides();
        for (int slide = 0; slide < slides->rowCount(); ++slide)
            run.slideKeys.append(slides->get(slide).value(QStringLiteral("key")).toString());
    }
    return true;
}

void waitUntilReady()
{
    // Counted from the start of main, so the two minutes include the program's own start-up.
    if (benchClock.elapsed() > 120000) {
        Bench::fail(QStringLiteral("the network view did not start"));
        finish(1);
        return;
    }
    if (!prepare()) {
        QTimer::singleShot(50, waitUntilReady);
        return;
    }
    if (run.slideKeys.size() < 2) {
        Bench::fail(QStringLiteral("no block with two slides in the library"));
        finish(1);
        return;
    }
    QTimer::singleShot(settleMs, startPhases);
}

void whenTheApplicationExists()
{
    // A filter on the application object sees events before their receivers do, so the time is
    // noted before the render begins.
    qApp->installEventFilter(new TimerEvents);
    // The hook runs while the application object is being constructed; the zero timer puts the
    // first look off until the event loop turns.
    QTimer::singleShot(0, waitUntilReady);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    const Bench::Options options(argc, argv);
    const QString library = options.text(QStringLiteral("library"));
    const QString backgrounds = options.text(QStringLiteral("sfondi"));
    content = options.text(QStringLiteral("content"), QStringLiteral("programma"));
    phaseMs = options.number(QStringLiteral("seconds"), 10) * 1000;
    if (library.isEmpty() || backgrounds.isEmpty()) {
        std::fprintf(stderr, "bench_network: --library DIR and --sfondi DIR are required\n");
        return 2;
    }

    QLibrary standIn(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
                     + QStringLiteral("/libomt.so"));
    // Resolving loads the library if needed, and gives null when either the file or the symbol is
    // missing.
    standInSends = reinterpret_cast<qint64 (*)()>(standIn.resolve("omtstandin_sends"));
    if (!standInSends) {
        std::fprintf(stderr, "bench_network: the stand-in library is not beside the program\n");
        return 2;
    }

    // A picture background the takes go over.
    const QString picture = backgrounds + QStringLiteral("/Tramonto.png");
    // An existing picture is kept, so repeated runs draw over the same background.
    if (!QFileInfo::exists(picture)) {
        QImage ground(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < ground.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(ground.scanLine(y));
            // Red runs from 40 to 199 across, green from 30 to 129 down, and blue repeats every 64
            // steps along the diagonal from 90 to 153.
            for (int x = 0; x < ground.width(); ++x)
                row[x] = qRgb(40 + x * 160 / 1920, 30 + y * 100 / 1080, 90 + (x + y) % 64);
        }
        if (!QDir().mkpath(backgrounds) || !ground.save(picture)) {
            std::fprintf(stderr, "bench_network: cannot write %s\n", qPrintable(picture));
            return 2;
        }
    }

    // The program reads its settings at start: the network output on, with the chosen content.
    AppIdentity::apply();
    {
        // A default QSettings depends on the application's identity, so that is applied first. The
        // closing brace destroys the object, which writes the values out before the program reads
        // them.
        QSettings settings;
        settings.setValue(QStringLiteral("rete/omt"), true);
        settings.setValue(QStringLiteral("rete/omtContenuto"), content);
    }

    QByteArrayList programArguments{"brevano",    "--finestra",
                                    "--libreria", library.toLocal8Bit(),
                                    "--sfondi",   backgrounds.toLocal8Bit()};
    return qMain(programArguments);
}
