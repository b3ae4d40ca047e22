// Song files imported into the current rundown, as the import dialog does with "Aggiungi anche
// alla scaletta": on a library of 5,000 songs whose open rundown holds 500 blocks, 500 new files;
// then on a new library, 200 files. Each is timed from the call to its final report, with the
// longest gap of a 5 ms timer on the GUI thread meanwhile; then the steps it left in the
// history, and one undo timed the same way:
// bench_imports [--songs N] [--blocks B] [--files F] [--new-files G]
#include "benchsupport.h"
#include "songfiles.h"

#include "common/tickwatch.h"

#include "model/library.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The final report begins so; the interim one, while the files are still read, does not.
const QString kFinalReport = QStringLiteral("Aggiunte alla scaletta");
constexpr int kGiveUpMs = 600000;
// A write that failed waits for its retry: the figure is left at -1 rather than waited for.
constexpr int kSaveGiveUpMs = 60000;

bool writing(ShowController &show)
{
    return show.library().files().hasHandoffs();
}

int blocks(ShowController &show)
{
    return show.items()->count();
}

int songs(ShowController &show)
{
    return int(show.library().songs().size());
}

// The files imported after the current block of the open rundown, until the final report and
// until the library has no write under way; then one undo.
QJsonObject importIntoRundown(ShowController &show, const QVariantList &urls)
{
    // As the operator finds the show: the translation that construction reads on a worker is
    // there and its blocks are built, which a first rebuild would otherwise wait for.
    show.bibleById(show.bibleId());
    QElapsedTimer idle;
    idle.start();
    TestSupport::runUntil([&] { return idle.elapsed() >= 500; }, kGiveUpMs);
    const int blocksBefore = blocks(show);
    const int songsBefore = songs(show);
    int undoNotices = 0;
    const auto counted = QObject::connect(&show, &ShowController::undoChanged,
                                          [&] { ++undoNotices; });
    Bench::GapTicks ticks;
    QElapsedTimer clock;
    QString report;
    double totalMs = -1;
    double longestGapMs = 0;
    QEventLoop loop;
    const auto heard = QObject::connect(&show, &ShowController::message, [&](const QString &text) {
        if (totalMs >= 0 || !text.startsWith(kFinalReport))
            return;
        totalMs = clock.nsecsElapsed() / 1e6;
        longestGapMs = ticks.longestMs();
        report = text;
        loop.quit();
    });
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    ticks.start();
    clock.start();
    const QString returned = show.importFilesAt(urls, -1);
    const bool atOnce = totalMs >= 0;
    if (!atOnce)
        loop.exec();
    QObject::disconnect(heard);
    if (totalMs < 0) {
        return {{QStringLiteral("error"),
                 QStringLiteral("no final report; the call said: ") + returned}};
    }

    // Writes handed off to a worker, as far as the library lets them be seen.
    ticks.start();
    const bool saved = TestSupport::runUntil([&] { return !writing(show); }, kSaveGiveUpMs);
    const double savedMs = saved ? clock.nsecsElapsed() / 1e6 : -1;
    const double savedLongestGapMs = ticks.longestMs();
    QObject::disconnect(counted);
    const int blocksAfter = blocks(show);
    const int songsAfter = songs(show);
    const QString undoText = show.undoText();

    // One undo, followed for 100 ms after it returns and until its writes are done.
    ticks.start();
    QElapsedTimer undoClock;
    undoClock.start();
    show.undo();
    const double undoMs = undoClock.nsecsElapsed() / 1e6;
    TestSupport::runUntil([&] { return undoClock.elapsed() >= undoMs + 100 && !writing(show); },
                          kSaveGiveUpMs);
    const double undoLongestGapMs = ticks.longestMs();
    ticks.stop();

    return {{QStringLiteral("files"), int(urls.size())},
            {QStringLiteral("blocksBefore"), blocksBefore},
            {QStringLiteral("songsBefore"), songsBefore},
            {QStringLiteral("returned"), returned},
            {QStringLiteral("reportAtOnce"), atOnce},
            {QStringLiteral("report"), report},
            {QStringLiteral("totalMs"), Bench::rounded(totalMs)},
            {QStringLiteral("longestGapMs"), Bench::rounded(longestGapMs)},
            {QStringLiteral("savedMs"), Bench::rounded(savedMs)},
            {QStringLiteral("savedLongestGapMs"), Bench::rounded(savedLongestGapMs)},
            {QStringLiteral("blocksAfter"), blocksAfter},
            {QStringLiteral("songsAfter"), songsAfter},
            {QStringLiteral("undoSteps"), undoNotices},
            {QStringLiteral("undoText"), undoText},
            {QStringLiteral("undoMs"), Bench::rounded(undoMs)},
            {QStringLiteral("undoLongestGapMs"), Bench::rounded(undoLongestGapMs)},
            {QStringLiteral("blocksAfterUndo"), blocks(show)},
            {QStringLiteral("songsAfterUndo"), songs(show)},
            {QStringLiteral("canUndoAfterUndo"), show.canUndo()}};
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int librarySongs = options.number(QStringLiteral("songs"), 5000);
    const int rundownBlocks = options.number(QStringLiteral("blocks"), 500);
    const int largeFiles = options.number(QStringLiteral("files"), 500);
    const int newFiles = options.number(QStringLiteral("new-files"), 200);

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    QString error;
    const QString large = scratch.filePath(QStringLiteral("grande"));
    // Other seeds than the library's: other texts, and titles no library song has.
    const QVariantList largeUrls
        = Bench::writeSongFiles(scratch.filePath(QStringLiteral("file-grande")), largeFiles, 91,
                                &error);
    const QVariantList newUrls
        = Bench::writeSongFiles(scratch.filePath(QStringLiteral("file-nuova")), newFiles, 92,
                                &error);
    // Few events: the show opens the newest, whose first rundown is filled.
    if (largeUrls.isEmpty() || newUrls.isEmpty()
        || !Bench::generateLibrary(large, {librarySongs, 3}, &error)
        || Bench::fillFirstRundown(large, QStringLiteral("evento-0000"), rundownBlocks, &error)
               < 0) {
        Bench::fail(error);
        return 1;
    }

    QJsonObject result;
    {
        LiveState live(nullptr);
        ShowController show(large, QString(), QString(), false, &live, nullptr);
        QJsonObject figures = importIntoRundown(show, largeUrls);
        figures.insert(QStringLiteral("songs"), librarySongs);
        result.insert(QStringLiteral("large"), figures);
    }
    {
        // An empty folder: the controller seeds it, its first event and rundown included.
        LiveState live(nullptr);
        ShowController show(scratch.filePath(QStringLiteral("nuova")), QString(), QString(), false,
                            &live, nullptr);
        result.insert(QStringLiteral("new"), importIntoRundown(show, newUrls));
    }
    Bench::print(result);
    const bool finished = !result.value(QStringLiteral("large")).toObject().contains(
                              QStringLiteral("error"))
                          && !result.value(QStringLiteral("new")).toObject().contains(
                              QStringLiteral("error"));
    return finished ? 0 : 1;
}
