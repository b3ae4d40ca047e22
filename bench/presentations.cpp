// PDF pages to 1920-pixel pictures: the program's own page loop against poppler's pdftoppm on the
// same 50-page file, in the same run; then the same file imported through the show controller
// until its "… slide pronte" notice, with the longest gap of a 5 ms timer on the GUI thread
// meanwhile: bench_presentations [--pages N]
#include "benchsupport.h"

#include "media/presentations.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// A presentation as exported to PDF: 16:9 pages with a title, text, shapes and a photo.
bool writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, so the coordinates below are those of the
    // 960 by 540 page.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pages; ++i) {
        // The writer already has its first page once painting begins, so a new one is asked for
        // just between pages: 50 pages take 49 calls.
        if (i > 0 && !writer.newPage())
            return false;
        painter.fillRect(QRectF(0, 0, 960, 540), QColor(250, 248, 240));
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 30, QFont::Bold));
        painter.drawText(QRectF(40, 30, 880, 50), QStringLiteral("Diapositiva %1").arg(i + 1));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        painter.drawText(QRectF(40, 100, 420, 380), Qt::TextWordWrap,
                         QStringLiteral("Benvenuti a tutti. Oggi leggiamo insieme il brano "
                                        "della settimana e cantiamo i canti scelti dal coro. "
                                        "Dopo il culto il caffè è servito nella sala grande; "
                                        "i ragazzi si trovano al piano di sopra."));
        // A hue of its own for each page: page index 12 gets 348, and index 13 gets 377 - 360 =
        // 17. As 29 and 360 share no factor, the hues repeat only after 360 pages.
        painter.setBrush(QColor::fromHsv((i * 29) % 360, 160, 200));
        painter.setPen(QPen(Qt::darkGray, 3));
        painter.drawRoundedRect(QRectF(40, 420, 200, 80), 12, 12);
        painter.drawEllipse(QRectF(280, 420, 120, 80));
        painter.drawImage(QRectF(500, 100, 420, 280), Bench::photo(i, QSize(1200, 800)));
    }
    // Ending the painter completes the PDF, so its result decides whether the file counts as
    // written.
    return painter.end();
}

struct Imported
{
    // Stays negative until the notice arrives, which is how main recognises an import that did not
    // finish. The notice then holds the library's error, or nothing after a timeout.
    double ms = -1;
    double longestGapMs = 0;
    QString notice;
};

// The file imported as a new block of a small generated library, timed from the call to the
// notice that its pages are ready, watching how late a 5 ms timer runs meanwhile.
Imported importThroughTheShow(const QString &pdf, const QString &root)
{
    Imported result;
    QString error;
    Bench::LibrarySpec spec;
    spec.songs = 20;
    spec.events = 1;
    if (!Bench::generateLibrary(root, spec, &error)) {
        result.notice = error;
        return result;
    }
    // Declared before the controller that receives its address, so that it is destroyed after it.
    LiveState live(nullptr);
    ShowController show(root, QString(), QString(), false, &live, nullptr);

    QElapsedTimer clock;
    QElapsedTimer gap;
    QTimer ticks;
    // A coarse timer may shift its ticks by itself, and that would show up as a gap of the GUI
    // thread.
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(5);
    QEventLoop loop;
    // Measures from tick to tick. A free thread gives about 5 ms; one held up for 40 ms delivers
    // the next tick late, and the gap reads about 40.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        result.longestGapMs = qMax(result.longestGapMs, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    // Messages that arrive while an import is pending are passed over. The first one with none
    // left ends the wait, even if it reports a failure, so main still checks its text.
    QObject::connect(&show, &ShowController::message, &loop, [&](const QString &text) {
        if (show.pendingImports() > 0)
            return;
        result.ms = clock.nsecsElapsed() / 1e6;
        // The gap that ends with the completion counts too.
        result.longestGapMs = qMax(result.longestGapMs, gap.nsecsElapsed() / 1e6);
        result.notice = text;
        loop.quit();
    });
    // Gives up after ten minutes, so that an import without a closing message cannot hold the
    // program; ms is then still -1.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    ticks.start();
    // Started right before the call, leaving the setup out. No tick can fire until the loop runs,
    // so whatever time the call itself holds the thread falls into the first gap.
    gap.start();
    clock.start();
    show.importPresentations(QUrl::fromLocalFile(pdf).toString(), QString());
    loop.exec();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int pages = options.number(QStringLiteral("pages"), 50);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("presentazione.pdf"));
    if (!dir.isValid() || !writePdf(pdf, pages)) {
        Bench::fail(QStringLiteral("the test PDF could not be written"));
        return 1;
    }

    QString error;
    QStringList written;
    const double renderMs = Bench::timeMs([&] {
        written = Presentations::renderPdf(pdf, dir.filePath(QStringLiteral("pagine")), 1920,
                                           &error, nullptr);
    });
    // With fewer pages than pdftoppm draws, the ratio would compare unequal work, so the run ends
    // here.
    if (written.size() != pages) {
        Bench::fail(QStringLiteral("renderPdf drew %1 of %2 pages: %3")
                        .arg(written.size())
                        .arg(pages)
                        .arg(error));
        return 1;
    }

    // pdftoppm takes a file name prefix and does not create the folder in it.
    QDir().mkpath(dir.filePath(QStringLiteral("poppler")));
    int popplerExit = -1;
    const double popplerMs = Bench::timeMs([&] {
        // A height of -1 keeps the proportions, so a 960 by 540 page becomes 1920 by 1080. The
        // time includes starting the process. Values other than 0 cover a program that is missing
        // or crashed as well as one that reports an error.
        popplerExit = QProcess::execute(QStringLiteral("pdftoppm"),
                                        {QStringLiteral("-png"), QStringLiteral("-scale-to-x"),
                                         QStringLiteral("1920"), QStringLiteral("-scale-to-y"),
                                         QStringLiteral("-1"), pdf,
                                         dir.filePath(QStringLiteral("poppler/pagina"))});
    });
    if (popplerExit != 0) {
        Bench::fail(QStringLiteral("pdftoppm did not run (package poppler-utils)"));
        return 1;
    }

    const Imported imported = importThroughTheShow(pdf, dir.filePath(QStringLiteral("libreria")));
    // The space before the number matters: for 50 pages the ending is " 50 slide pronte", which a
    // notice about 150 slides does not match.
    if (imported.ms < 0 || !imported.notice.endsWith(QStringLiteral(" %1 slide pronte").arg(pages))) {
        Bench::fail(QStringLiteral("the import did not finish: %1").arg(imported.notice));
        return 1;
    }

    // Both ratios divide by the same pdftoppm time, and lower is better: 800 ms against 1000 ms
    // gives 0.8, just the target for drawing the pages.
    Bench::print({{QStringLiteral("pages"), pages},
                  {QStringLiteral("renderPdfMs"), Bench::rounded(renderMs)},
                  {QStringLiteral("pdftoppmMs"), Bench::rounded(popplerMs)},
                  {QStringLiteral("ratio"), Bench::rounded(renderMs / popplerMs)},
                  {QStringLiteral("target"), 0.8},
                  {QStringLiteral("importMs"), Bench::rounded(imported.ms)},
                  {QStringLiteral("importRatio"), Bench::rounded(imported.ms / popplerMs)},
                  {QStringLiteral("importTarget"), 0.9},
                  {QStringLiteral("longestGuiGapMs"), Bench::rounded(imported.longestGapMs)},
                  {QStringLiteral("gapTarget"), 16}});
    return 0;
}
