// PowerPoint pages drawn by our renderer against LibreOffice's pictures of the same decks:
// similarity page by page, and the time of both ways to 1920-pixel pictures.
//   bench_pptx [--deck FILE.pptx] [--sheets FOLDER] [--runs N]
#include "benchsupport.h"

#include "importers/pptx.h"
#include "media/presentations.h"
#include "tests/common/officedecks.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

namespace {

struct Reference
{
    QStringList pages; // LibreOffice's pictures, from its PDF
    double convertMs = 0; // the conversion to PDF with a fresh profile, as the converter runs it
    double pagesMs = 0; // the PDF's pages drawn and saved
};

Reference referenceOf(const QString &pptx, const QString &folder)
{
    Reference ref;
    QString error, pdf;
    ref.convertMs = Bench::timeMs(
        [&] { pdf = Presentations::toPdf(pptx, folder, &error, nullptr); });
    if (pdf.isEmpty()) {
        Bench::fail(QStringLiteral("%1: %2").arg(pptx, error));
        return ref;
    }
    ref.pagesMs = Bench::timeMs([&] {
        ref.pages = Presentations::renderPdf(pdf, folder + QStringLiteral("/pagine"), 1920, &error,
                                             nullptr);
    });
    return ref;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double round3(double v)
{
    return std::round(v * 1000) / 1000;
}

// Ours on the left, LibreOffice's on the right, each 960 px wide.
void writeSheet(const QString &path, const QImage &ours, const QImage &theirs)
{
    const QImage a = ours.scaledToWidth(960, Qt::SmoothTransformation);
    const QImage b = theirs.scaledToWidth(960, Qt::SmoothTransformation);
    QImage sheet(1930, std::max(a.height(), b.height()), QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, a);
    painter.drawImage(970, 0, b);
    painter.end();
    sheet.save(path);
}

// Every page's similarity, and the sheets when asked.
QJsonObject compare(const QString &name, const QStringList &ours, const QStringList &theirs,
                    const QString &sheets)
{
    QJsonArray pages;
    QList<double> values;
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        const QImage a(ours.value(i)), b(theirs.value(i));
        const double s = a.isNull() || b.isNull() ? 0 : OfficeDecks::similarity(a, b);
        values.append(s);
        pages.append(round3(s));
        if (!sheets.isEmpty() && !a.isNull() && !b.isNull())
            writeSheet(QStringLiteral("%1/%2-%3.png")
                           .arg(sheets, name)
                           .arg(i + 1, 3, 10, QLatin1Char('0')),
                       a, b);
    }
    QJsonObject deck;
    deck[QStringLiteral("pages")] = pages;
    deck[QStringLiteral("lowest")]
        = round3(values.isEmpty() ? 0 : *std::min_element(values.cbegin(), values.cend()));
    deck[QStringLiteral("median")] = round3(median(values));
    deck[QStringLiteral("ourPages")] = int(ours.size());
    deck[QStringLiteral("officePages")] = int(theirs.size());
    return deck;
}

struct Speed
{
    double renderMs = 0, drawMs = 0, pngMs = 0;
    Pptx::Result result;
};

// Our render, median of `runs`, pages written as PNG. Apart: the drawing alone (the same
// render into a folder that cannot be made, so that every save fails at once) and the PNG
// writing alone (the same pictures saved again).
Speed speedOf(const QString &pptx, const QString &folder, int runs)
{
    Speed speed;
    QList<double> times, draws;
    const QString blocked = folder + QStringLiteral("-file");
    QFile block(blocked);
    block.open(QIODevice::WriteOnly);
    block.close();
    for (int i = 0; i < runs; ++i) {
        QDir(folder).removeRecursively();
        times.append(Bench::timeMs(
            [&] { speed.result = Pptx::render(pptx, folder, 1920, nullptr); }));
        draws.append(Bench::timeMs(
            [&] { Pptx::render(pptx, blocked + QStringLiteral("/pagine"), 1920, nullptr); }));
    }
    speed.renderMs = median(times);
    speed.drawMs = median(draws);
    QList<QImage> images;
    for (const QString &page : std::as_const(speed.result.pages))
        images.append(QImage(page));
    QList<double> writes;
    for (int i = 0; i < runs; ++i)
        writes.append(Bench::timeMs([&] {
            for (qsizetype p = 0; p < images.size(); ++p)
                images[p].save(speed.result.pages[p], "PNG");
        }));
    speed.pngMs = median(writes);
    return speed;
}

QJsonObject speedJson(const Speed &ours, const Reference &fresh, double warmConvertMs,
                      double warmPagesMs, int slides)
{
    QJsonObject o;
    const double freshWay = fresh.convertMs + fresh.pagesMs;
    const double warmWay = warmConvertMs + warmPagesMs;
    o[QStringLiteral("slides")] = slides;
    o[QStringLiteral("oursMs")] = Bench::rounded(ours.renderMs);
    o[QStringLiteral("oursDrawMs")] = Bench::rounded(ours.drawMs);
    o[QStringLiteral("oursPngMs")] = Bench::rounded(ours.pngMs);
    o[QStringLiteral("oursMsPerPage")] = Bench::rounded(ours.renderMs / std::max(1, slides));
    o[QStringLiteral("officeFreshConvertMs")] = Bench::rounded(fresh.convertMs);
    o[QStringLiteral("officePdfPagesMs")] = Bench::rounded(fresh.pagesMs);
    o[QStringLiteral("officeFreshMs")] = Bench::rounded(freshWay);
    o[QStringLiteral("officeWarmConvertMs")] = Bench::rounded(warmConvertMs);
    o[QStringLiteral("officeWarmMs")] = Bench::rounded(warmWay);
    o[QStringLiteral("ratioFresh")] = round3(ours.renderMs / freshWay);
    o[QStringLiteral("ratioWarm")] = round3(ours.renderMs / warmWay);
    o[QStringLiteral("ratioFreshConvertOnly")] = round3(ours.renderMs / fresh.convertMs);
    o[QStringLiteral("ratioWarmConvertOnly")] = round3(ours.renderMs / warmConvertMs);
    o[QStringLiteral("target")] = 0.2;
    return o;
}

// LibreOffice with a profile that has started before: the conversion and the PDF's pages.
void warmWay(const QString &pptx, const QString &folder, const QString &profile, int runs,
             double *convertMs, double *pagesMs)
{
    QString error;
    QList<double> converts, pages;
    for (int i = 0; i < runs; ++i) {
        converts.append(Bench::timeMs([&] {
            if (!OfficeDecks::convert({pptx}, QStringLiteral("pdf"), folder, profile, &error))
                Bench::fail(error);
        }));
        const QString pdf = folder + QLatin1Char('/') + QFileInfo(pptx).completeBaseName()
                            + QStringLiteral(".pdf");
        pages.append(Bench::timeMs([&] {
            Presentations::renderPdf(pdf, folder + QStringLiteral("/pagine"), 1920, &error,
                                     nullptr);
        }));
    }
    *convertMs = median(converts);
    *pagesMs = median(pages);
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int runs = std::max(1, options.number(QStringLiteral("runs"), 3));
    const QString sheets = options.text(QStringLiteral("sheets"));
    if (!sheets.isEmpty())
        QDir().mkpath(sheets);
    QTemporaryDir work;
    if (!work.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    const QString profile = work.filePath(QStringLiteral("profilo"));

    QJsonObject result;
    result[QStringLiteral("bench")] = QStringLiteral("pptx");
    const QString single = options.text(QStringLiteral("deck"));
    if (!single.isEmpty()) {
        const QString name = QFileInfo(single).completeBaseName();
        const Reference ref = referenceOf(single, work.filePath(QStringLiteral("office")));
        const Speed ours = speedOf(single, work.filePath(QStringLiteral("nostre")), runs);
        // Warmed by a first conversion.
        double warmConvert = 0, warmPages = 0;
        OfficeDecks::convert({single}, QStringLiteral("pdf"), work.filePath(QStringLiteral("w")),
                             profile, nullptr);
        warmWay(single, work.filePath(QStringLiteral("w")), profile, runs, &warmConvert,
                &warmPages);
        QJsonObject deck = compare(name, ours.result.pages, ref.pages, sheets);
        deck[QStringLiteral("error")] = ours.result.error;
        deck[QStringLiteral("notDrawn")] = ours.result.notDrawn;
        deck[QStringLiteral("fonts")] = QJsonArray::fromStringList(ours.result.fonts);
        result[QStringLiteral("decks")] = QJsonObject{{name, deck}};
        result[QStringLiteral("speed")]
            = speedJson(ours, ref, warmConvert, warmPages, int(ours.result.pages.size()));
        Bench::print(result);
        return 0;
    }

    QString error;
    const QList<OfficeDecks::DeckInfo> decks
        = OfficeDecks::writeDecks(work.filePath(QStringLiteral("fodp")), &error);
    QStringList inputs;
    for (const auto &deck : decks)
        inputs << deck.fodp;
    const QString pptxFolder = work.filePath(QStringLiteral("pptx"));
    if (decks.isEmpty()
        || !OfficeDecks::convert(inputs, OfficeDecks::pptxFilter(), pptxFolder, profile, &error)) {
        Bench::fail(error);
        return 1;
    }

    QJsonObject perDeck;
    Speed mixed;
    Reference mixedRef;
    QString mixedPptx;
    for (const OfficeDecks::DeckInfo &deck : decks) {
        const QString pptx = pptxFolder + QLatin1Char('/') + deck.name + QStringLiteral(".pptx");
        const Reference ref = referenceOf(pptx, work.filePath(QStringLiteral("office/") + deck.name));
        const bool timed = deck.slides.size() == 30;
        const Speed ours = speedOf(pptx, work.filePath(QStringLiteral("nostre/") + deck.name),
                                   timed ? runs : 1);
        QJsonObject d = compare(deck.name, ours.result.pages, ref.pages, sheets);
        QJsonArray kinds;
        for (const OfficeDecks::SlideInfo &slide : deck.slides)
            kinds.append(slide.chart  ? QStringLiteral("grafico")
                         : slide.text ? QStringLiteral("testo")
                                      : QStringLiteral("forme"));
        d[QStringLiteral("kinds")] = kinds;
        d[QStringLiteral("error")] = ours.result.error;
        d[QStringLiteral("notDrawn")] = ours.result.notDrawn;
        d[QStringLiteral("fonts")] = QJsonArray::fromStringList(ours.result.fonts);
        perDeck[deck.name] = d;
        if (timed) {
            mixed = ours;
            mixedRef = ref;
            mixedPptx = pptx;
        }
    }
    result[QStringLiteral("decks")] = perDeck;
    if (!mixedPptx.isEmpty()) {
        double warmConvert = 0, warmPages = 0;
        // The profile made by the conversion to .pptx is the warmed one.
        warmWay(mixedPptx, work.filePath(QStringLiteral("warm")), profile, runs, &warmConvert,
                &warmPages);
        result[QStringLiteral("speed")] = speedJson(mixed, mixedRef, warmConvert, warmPages,
                                                    int(mixed.result.pages.size()));
    }
    Bench::print(result);
    return 0;
}
