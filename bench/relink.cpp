// Missing files found again in a large tree, and linked files collected into the library:
// bench_relink [--files N] [--missing M] [--events E] [--collect-mb MB]
#include "benchsupport.h"

#include "common/tickwatch.h"

#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The parent folders come first, because opening a file for writing does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure, just like a file that does not open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One event of one day, one rundown and one block, with a slide for each path. The slide ids run
// s0, s1, s2, since the array's size is read before the slide is appended.
QJsonObject eventWith(const QString &id, const QStringList &media)
{
    QJsonArray slides;
    for (const QString &path : media) {
        slides.append(QJsonObject{{"id", QStringLiteral("s%1").arg(slides.size())},
                                  {"tipo", "immagine"},
                                  {"media", path}});
    }
    const QJsonObject block{
        {"uid", "b1"}, {"tipo", "libero"}, {"titolo", "Media"}, {"slide", slides}};
    const QJsonObject rundown{{"id", "r1"}, {"nome", "Culto"}, {"elementi", QJsonArray{block}}};
    return {{"formato", "quorvella.evento/1"},
            {"id", id},
            {"nome", id},
            {"giorni",
             QJsonArray{QJsonObject{{"nome", "Domenica"}, {"scalette", QJsonArray{rundown}}}}}};
}

// The file is named after the event's id, so a second event with the same id would replace the
// first.
bool writeEvent(const QString &root, const QJsonObject &event)
{
    return writeFile(root + QStringLiteral("/eventi/") + event.value("id").toString()
                         + QStringLiteral(".json"),
                     QJsonDocument(event).toJson(QJsonDocument::Indented));
}

// The GUI thread's timer, every millisecond: its worst gap until a moment, and its last tick.
struct Ticks
{
    // The timeout handler keeps a pointer to this struct, so it has to stay where it was built for
    // as long as the timer runs.
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worstGap = 0;

    Ticks()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            // A tick comes late when something holds the GUI thread: ticks at 40 and 57 ms make a
            // gap of 17, of which 1 is the timer's own interval. That is why the stall figures in
            // main take 1 off.
            worstGap = qMax(worstGap, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
};

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int files = options.number(QStringLiteral("files"), 100000);
    const int missing = options.number(QStringLiteral("missing"), 1000);
    const int events = options.number(QStringLiteral("events"), 50);
    const int collectMb = options.number(QStringLiteral("collect-mb"), 1024);

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    const QString base = scratch.path();

    // The tree: folders of 100 files, the missing ones among them in folders of their old names.
    const QString tree = base + QStringLiteral("/albero");
    QStringList lost;
    for (int i = 0; i < files; ++i) {
        const int folder = i / 100;
        QString name = QStringLiteral("file-%1.dat").arg(i);
        // With the defaults 100000 / 1000 = 100, so the first file of each folder's hundred gets a
        // lost name: i = 300 becomes foto-3.png in cartella-3, while the 99 after it go to d3. The
        // size check matters when the division leaves a remainder: 1000 files with 300 missing
        // give a step of 3 and 334 candidates, of which the first 300 are taken.
        if (i % (files / missing) == 0 && lost.size() < missing)
            name = QStringLiteral("foto-%1.png").arg(lost.size());
        const QString dir = name.startsWith(QStringLiteral("foto"))
                                ? QStringLiteral("cartella-%1").arg(folder)
                                : QStringLiteral("d%1").arg(folder);
        if (!writeFile(tree + QLatin1Char('/') + dir + QLatin1Char('/') + name, {})) {
            Bench::fail(QStringLiteral("tree not written"));
            return 1;
        }
        // The events will point below vecchio, which is never created, so these links are broken
        // from the start. The last folder and the file name are the same as in the tree, which
        // leaves something to match by.
        if (name.startsWith(QStringLiteral("foto")))
            lost << base + QStringLiteral("/vecchio/cartella-%1/").arg(folder) + name;
    }

    const QString root = base + QStringLiteral("/libreria");
    // Every event links the same lost files, so finding them concerns the other events' files as
    // well as the open one.
    bool written = writeEvent(root, eventWith(QStringLiteral("aperto"), lost));
    for (int e = 0; e < events && written; ++e)
        written = writeEvent(root, eventWith(QStringLiteral("altro-%1").arg(e), lost));
    // The open event is the newest one.
    QFile(root + QStringLiteral("/eventi/aperto.json"))
        .setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    if (!written) {
        Bench::fail(QStringLiteral("events not written"));
        return 1;
    }

    // A bare pass over the same tree, its folders already cached.
    const auto bareWalk = [&tree] {
        int count = 0;
        QDirIterator it(tree, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            count += it.fileName().size() > 0;
        }
        return count;
    };
    // This first pass is not timed; it fills the system's cache so that the three timed ones
    // measure the walk and not the disk.
    bareWalk();
    const double bareMs = Bench::medianMs(3, bareWalk);

    // Declared before the controller that gets its address, so it is destroyed after it; the
    // second controller further down uses it again.
    LiveState live(nullptr);
    auto show = std::make_unique<ShowController>(root, QString(), QString(), false, &live, nullptr);
    bool relinked = false;
    QString relinkText;
    qint64 finishedAt = 0;
    // Below zero means that the finish has not been seen to start; 0 would be a valid clock
    // reading.
    qint64 finishStartedAt = -1;
    qint64 finishMs = 0;
    qint64 finishStallMs = 0;
    qint64 walkStallMs = 0;
    Ticks ticks;
    // The open event changes first thing in the finish, inside the GUI thread's slice that
    // began at the last tick: the gaps before it belong to the walk.
    QObject::connect(show.get(), &ShowController::eventChanged, [&] {
        // Only the first change of the event marks the start of the finish; later ones would move
        // the mark and clear the gaps already gathered.
        if (finishStartedAt >= 0 || relinked)
            return;
        finishStartedAt = ticks.last;
        walkStallMs = ticks.worstGap - 1;
        // From here on the worst gap is the finish's own, with nothing left over from the walk.
        ticks.worstGap = 0;
    });
    QObject::connect(show.get(), &ShowController::relinkFinished, [&](const QString &text) {
        finishedAt = ticks.clock.elapsed();
        // From the finish's start to the summary: the open event, the other events' files
        // (wherever they are written) and the linked list, all of it.
        const qint64 from = finishStartedAt >= 0 ? finishStartedAt : ticks.last;
        finishMs = finishedAt - from;
        // The tick timer cannot fire while this handler runs, so the stretch since the last tick
        // is not in worstGap yet and is compared separately. With a worst gap of 12 and a last
        // tick 30 ms ago, the stall is 29.
        finishStallMs = qMax(ticks.worstGap, finishedAt - ticks.last) - 1;
        // The event never changed, so nothing has split the gaps and the worst of them is put down
        // to the walk.
        if (finishStartedAt < 0)
            walkStallMs = ticks.worstGap - 1;
        relinkText = text;
        relinked = true;
    });
    const qint64 startedAt = ticks.clock.elapsed();
    show->relinkMissing(QUrl::fromLocalFile(tree).toString());
    // How long the call itself held the GUI thread before returning.
    const qint64 startMs = ticks.clock.elapsed() - startedAt;
    // The gap made by the call is already reported as startMs; starting afresh here keeps it out
    // of the walk's stall.
    ticks.worstGap = 0;
    ticks.last = ticks.clock.elapsed();
    if (!TestSupport::runUntil([&] { return relinked; }, 120000)) {
        Bench::fail(QStringLiteral("relink did not finish"));
        return 1;
    }
    // Counted from before the call, so startMs is part of it.
    const qint64 relinkMs = finishedAt - startedAt;
    show.reset();

    // The collect: linked files of about collectMb megabytes in files of 16 MiB.
    const QString outside = base + QStringLiteral("/fuori");
    QStringList linked;
    const qint64 chunk = 16 * 1048576;
    // The size is rounded up to whole files: 1024 MB makes 64 of them, 100 MB makes 7, or 112 MB.
    // The 64-bit product is needed because 2048 * 1048576 no longer fits an int.
    for (int i = 0; qint64(i) * chunk < qint64(collectMb) * 1048576; ++i) {
        QByteArray bytes(chunk, char('a' + i % 26));
        // The fill letter comes round again after 26 files, so clips 0 and 26 would be identical;
        // the number, padded to exactly 16 bytes, makes each content different without changing
        // the size.
        bytes.replace(0, 16, QByteArray::number(i).rightJustified(16, '0'));
        const QString path = outside + QStringLiteral("/clip-%1.mp4").arg(i);
        if (!writeFile(path, bytes)) {
            Bench::fail(QStringLiteral("linked files not written"));
            return 1;
        }
        linked << path;
    }
    const QString collectRoot = base + QStringLiteral("/raccolta");
    writeEvent(collectRoot, eventWith(QStringLiteral("raccolta"), linked));

    const QString cpTarget = base + QStringLiteral("/cp");
    // The folder has to exist, since cp accepts several sources only when the target is a
    // directory.
    QDir().mkpath(cpTarget);
    // Each copy starts with nothing of the one before still being written out: the disk's
    // write-back of the last gigabyte would otherwise slow whichever copy comes second.
    ::sync();
    // The yardstick for the collect: a single cp of the same files, waited for until it exits.
    const double cpMs = Bench::timeMs(
        [&] { QProcess::execute(QStringLiteral("cp"), QStringList(linked) << cpTarget); });
    QDir(cpTarget).removeRecursively();
    ::sync();

    show = std::make_unique<ShowController>(collectRoot, QString(), QString(), false, &live,
                                            nullptr);
    bool collected = false;
    QString collectText;
    QObject::connect(show.get(), &ShowController::collectFinished, [&](const QString &text) {
        collectText = text;
        collected = true;
    });
    QElapsedTimer collectClock;
    collectClock.start();
    show->collectEventMedia();
    if (!TestSupport::runUntil([&] { return collected; }, 600000)) {
        Bench::fail(QStringLiteral("collect did not finish"));
        return 1;
    }
    const double collectMs = double(collectClock.nsecsElapsed()) / 1e6;
    show.reset();

    // The targets are printed beside the figures and not enforced, so a slow run still exits with
    // 0. A bare walk of 200 ms sets the relink target at 2 * 200 + 100 = 500 ms. The throughput
    // ratio is cp's time over the collect's: 700 ms against 1000 ms gives 0.7, and above 1 the
    // collect was the faster.
    Bench::print({{"files", files},
                  {"missing", missing},
                  {"events", events},
                  {"bareWalkMs", Bench::rounded(bareMs)},
                  {"relinkStartMs", startMs},
                  {"relinkMs", relinkMs},
                  {"relinkTargetMs", Bench::rounded(2 * bareMs + 100)},
                  {"walkStallMs", walkStallMs},
                  {"walkStallTargetMs", 16},
                  {"finishRelinkMs", finishMs},
                  {"finishRelinkTargetMs", 250},
                  {"finishStallMs", finishStallMs},
                  {"relinkSummary", relinkText},
                  {"collectMb", collectMb},
                  {"cpMs", Bench::rounded(cpMs)},
                  {"collectMs", Bench::rounded(collectMs)},
                  {"throughputRatio", Bench::rounded(cpMs / collectMs)},
                  {"throughputTarget", 0.7},
                  {"collectSummary", collectText}});
    return 0;
}
