// PowerPoint pages drawn by our renderer against LibreOffice's pictures of the same decks:
// similarity page by page, and the time of both ways to 1920-pixel pictures. With --hostile,
// decks made to run away instead (a paragraph of 200,000 runs, runs of 5 MB), ours alone.
//   bench_pptx [--deck FILE.pptx] [--sheets FOLDER] [--runs N] [--photos N]
//   bench_pptx --hostile [--limit SECONDS] [--case NAME]
#include "benchsupport.h"

#include "common/pptxdeck.h"
#include "common/pptxhostile.h"
#include "importers/pagewriter.h"
#include "importers/pptx.h"
#include "media/presentations.h"
#include "tests/common/officedecks.h"
#include "tests/common/tickwatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

// One deck as LibreOffice draws it. When the conversion fails the list stays empty and pagesMs
// stays 0, while convertMs still holds the time of the failed try.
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
    // The lambdas write their results into locals captured by reference, because the timing helper
    // hands back the milliseconds. The two stages are timed apart so that speedJson can also set
    // our render against the conversion alone.
    ref.convertMs = Bench::timeMs(
        [&] { pdf = Presentations::toPdf(pptx, folder, &error, nullptr); });
    // An empty path means that no PDF was made. The reference then goes back without pages, and
    // compare scores each of our pages 0 against it.
    if (pdf.isEmpty()) {
        Bench::fail(QStringLiteral("%1: %2").arg(pptx, error));
        return ref;
    }
    // The width is the same 1920 that speedOf gives to our renderer, so the pictures of both sides
    // are compared at one scale.
    ref.pagesMs = Bench::timeMs([&] {
        ref.pages = Presentations::renderPdf(pdf, folder + QStringLiteral("/pagine"), 1920, &error,
                                             nullptr);
    });
    return ref;
}

// Takes the list by value: the sort works on a copy, and the caller's list keeps its order.
double median(QList<double> values)
{
    // Without this, an empty list would go on to index -1 in the even case below.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // For an odd count the middle value, for an even one the mean of the middle two: 3, 1, 2 gives
    // 2, and 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double round3(double v)
{
    // Three decimals for the report: 0.98765 becomes 987.65, then 988, then 0.988.
    return std::round(v * 1000) / 1000;
}

// Ours on the left, LibreOffice's on the right, each 960 px wide.
void writeSheet(const QString &path, const QImage &ours, const QImage &theirs)
{
    const QImage a = ours.scaledToWidth(960, Qt::SmoothTransformation);
    const QImage b = theirs.scaledToWidth(960, Qt::SmoothTransformation);
    // The width is 960 + 10 + 960: the second picture starts at x = 970, so a grey strip of 10
    // pixels parts the two. The height is that of the taller one, and grey fills what the shorter
    // leaves free.
    QImage sheet(1930, std::max(a.height(), b.height()), QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, a);
    painter.drawImage(970, 0, b);
    // Painting has to end before the save, so that the image is no longer held by an active
    // painter when it is read.
    painter.end();
    sheet.save(path);
}

// Every page's similarity, and the sheets when asked.
QJsonObject compare(const QString &name, const QStringList &ours, const QStringList &theirs,
                    const QString &sheets)
{
    QJsonArray pages;
    QList<double> values;
    // Runs to the end of the longer list. Past the end of the shorter one value(i) gives an empty
    // name, which loads as a null image and scores 0. With 5 pages of ours against 4 of theirs,
    // the fifth counts as 0 rather than being left out.
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        const QImage a(ours.value(i)), b(theirs.value(i));
        const double s = a.isNull() || b.isNull() ? 0 : OfficeDecks::similarity(a, b);
        values.append(s);
        pages.append(round3(s));
        // A sheet needs both pictures. Its number starts at 1 and is padded to three digits, so
        // that files sort in page order: i = 0 of the deck "foto" is written as foto-001.png.
        if (!sheets.isEmpty() && !a.isNull() && !b.isNull())
            writeSheet(QStringLiteral("%1/%2-%3.png")
                           .arg(sheets, name)
                           .arg(i + 1, 3, 10, QLatin1Char('0')),
                       a, b);
    }
    QJsonObject deck;
    deck[QStringLiteral("pages")] = pages;
    // On an empty list min_element returns the end iterator, which must not be read, hence the
    // check first.
    deck[QStringLiteral("lowest")]
        = round3(values.isEmpty() ? 0 : *std::min_element(values.cbegin(), values.cend()));
    deck[QStringLiteral("median")] = round3(median(values));
    // Both counts are reported so that a 0 from a missing page can be told from a page that was
    // drawn differently.
    deck[QStringLiteral("ourPages")] = int(ours.size());
    deck[QStringLiteral("officePages")] = int(theirs.size());
    return deck;
}

// What speedOf measured for one deck. The times are medians over the runs, while the result is
// that of the last full render, whose page files are still on disk when compare loads them.
struct Speed
{
    double renderMs = 0, drawMs = 0, pngMs = 0;
    Pptx::Result result;
};

// Our render, median of `runs`, pages written as PNG. Apart: the drawing alone (the same
// render into a folder that cannot be made, so that every save fails at once) and the PNG
// writing alone (the same pictures saved again, one after the other, at the pages' quality).
Speed speedOf(const QString &pptx, const QString &folder, int runs)
{
    Speed speed;
    QList<double> times, draws;
    // For a folder "nostre" this is the plain file "nostre-file" beside it. No folder can be made
    // below a file, so the render into "nostre-file/pagine" has nowhere to save its pages.
    const QString blocked = folder + QStringLiteral("-file");
    // The output folder may be nested, as "nostre/foto" is, and nothing has made "nostre" yet at
    // this point. Without the parent the blocking file could not be created.
    QDir().mkpath(QFileInfo(blocked).path());
    QFile block(blocked);
    block.open(QIODevice::WriteOnly);
    block.close();
    for (int i = 0; i < runs; ++i) {
        // Emptied outside the timed part, so that each run writes its files anew and no page of an
        // earlier run is left among them. After the last run the pages stay, since the drawing
        // alone goes to another path.
        QDir(folder).removeRecursively();
        times.append(Bench::timeMs(
            [&] { speed.result = Pptx::render(pptx, folder, 1920, nullptr); }));
        // The result is dropped, since just the time matters. Both kinds of render alternate
        // within one loop, so a machine that slows down along the way weighs on both medians
        // alike.
        draws.append(Bench::timeMs(
            [&] { Pptx::render(pptx, blocked + QStringLiteral("/pagine"), 1920, nullptr); }));
    }
    speed.renderMs = median(times);
    speed.drawMs = median(draws);
    // The pages are decoded before any clock starts, so that the times below hold the encoding and
    // the writing but not the reading.
    QList<QImage> images;
    for (const QString &page : std::as_const(speed.result.pages))
        images.append(QImage(page));
    QList<double> writes;
    for (int i = 0; i < runs; ++i)
        writes.append(Bench::timeMs([&] {
            // Images and page names were filled in the same order, so one index serves both, and
            // each picture overwrites its own file. PNG is lossless, so compare still finds the
            // same pixels in them afterwards.
            for (qsizetype p = 0; p < images.size(); ++p)
                images[p].save(speed.result.pages[p], "PNG", PageWriter::PngQuality);
        }));
    speed.pngMs = median(writes);
    return speed;
}

QJsonObject speedJson(const Speed &ours, const Reference &fresh, double warmConvertMs,
                      double warmPagesMs, int slides)
{
    QJsonObject o;
    // Each way of LibreOffice is the conversion plus the drawing of the PDF's pages, as our render
    // also ends in pictures. With 900 ms for ours against 6000 + 3000 ms, ratioFresh is 0.1, the
    // value reported as the target.
    const double freshWay = fresh.convertMs + fresh.pagesMs;
    const double warmWay = warmConvertMs + warmPagesMs;
    o[QStringLiteral("slides")] = slides;
    o[QStringLiteral("oursMs")] = Bench::rounded(ours.renderMs);
    o[QStringLiteral("oursDrawMs")] = Bench::rounded(ours.drawMs);
    o[QStringLiteral("oursPngMs")] = Bench::rounded(ours.pngMs);
    // What writing the pages adds to the drawing, against the drawing itself (target 1.5).
    o[QStringLiteral("oursWriteMs")] = Bench::rounded(ours.renderMs - ours.drawMs);
    // If the full render takes 1000 ms and the drawing alone 400 ms, writing adds 600 ms and the
    // ratio is 1.5.
    o[QStringLiteral("writeToDraw")] = round3((ours.renderMs - ours.drawMs) / ours.drawMs);
    // The lower bound of 1 keeps a render that gave no pages from dividing by zero.
    o[QStringLiteral("oursMsPerPage")] = Bench::rounded(ours.renderMs / std::max(1, slides));
    o[QStringLiteral("officeFreshConvertMs")] = Bench::rounded(fresh.convertMs);
    o[QStringLiteral("officePdfPagesMs")] = Bench::rounded(fresh.pagesMs);
    o[QStringLiteral("officeFreshMs")] = Bench::rounded(freshWay);
    o[QStringLiteral("officeWarmConvertMs")] = Bench::rounded(warmConvertMs);
    o[QStringLiteral("officeWarmMs")] = Bench::rounded(warmWay);
    o[QStringLiteral("ratioFresh")] = round3(ours.renderMs / freshWay);
    o[QStringLiteral("ratioWarm")] = round3(ours.renderMs / warmWay);
    // The harder comparison: our time, pictures included, against the conversion to PDF without
    // its pages. The divisor is smaller than the whole way's, so these ratios come out no lower
    // than the two above.
    o[QStringLiteral("ratioFreshConvertOnly")] = round3(ours.renderMs / fresh.convertMs);
    o[QStringLiteral("ratioWarmConvertOnly")] = round3(ours.renderMs / warmConvertMs);
    o[QStringLiteral("target")] = 0.1;
    return o;
}

// LibreOffice with a profile that has started before: the conversion and the PDF's pages.
void warmWay(const QString &pptx, const QString &folder, const QString &profile, int runs,
             double *convertMs, double *pagesMs)
{
    QString error;
    QList<double> converts, pages;
    // Nothing here warms the profile, so the caller must have run a conversion with it already;
    // otherwise the first pass would include making it.
    for (int i = 0; i < runs; ++i) {
        converts.append(Bench::timeMs([&] {
            if (!OfficeDecks::convert({pptx}, QStringLiteral("pdf"), folder, profile, &error))
                Bench::fail(error);
        }));
        // LibreOffice names its output after the input, changing the extension: foto.pptx becomes
        // foto.pdf in the given folder. The complete base name keeps inner dots, so a.b.pptx leads
        // to a.b.pdf.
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

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes straight into the array it points to, so the array is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Begins with a space because writePhotoDeck inserts it directly behind an element's name.
const QByteArray namespaces
    = " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
      " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

// A deck of full-page photographs as template decks hold them: a JPEG over each whole slide
// and a title on it whose words are runs of their own.
bool writePhotoDeck(const QString &path, int slides)
{
    TestDeck::Deck deck = TestDeck::Deck::standard(slides);
    for (int i = 1; i <= slides; ++i) {
        // The number goes into the file name and also picks the photo, so each slide has a picture
        // part of its own: slide 1 uses foto1.jpg.
        const QByteArray name = "foto" + QByteArray::number(i) + ".jpg";
        deck.set(QStringLiteral("ppt/media/") + QString::fromLatin1(name),
                 jpeg(Bench::photo(i, QSize(2400, 1350))));
        // Positions are in EMU, 914400 to the inch. The title's width is the slide's less one inch
        // on either side: 12192000 - 2 * 914400 = 10363200. The blank between the two words is a
        // run by itself, so the line is made of three runs.
        const QByteArray title
            = "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"t\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
              "</p:nvSpPr><p:spPr>"
              + TestDeck::xfrm(914400, 914400, 10363200, 1371600)
              + "</p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz=\"5400\" b=\"1\"><a:solidFill>"
                "<a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:rPr><a:t>Domenica</a:t></a:r>"
                "<a:r><a:rPr sz=\"5400\"/><a:t> </a:t></a:r><a:r><a:rPr sz=\"5400\" b=\"1\">"
                "<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:rPr><a:t>insieme</a:t>"
                "</a:r></a:p></p:txBody></p:sp>";
        // The picture comes before the title because later shapes are painted over earlier ones.
        // Its id "rIdP" has to match the relationship given here, whose target is relative to the
        // slide's own folder, hence the step up to reach ppt/media.
        deck.slide(i, TestDeck::picture("rIdP", TestDeck::xfrm(0, 0, 12192000, 6858000)) + title,
                   {}, {}, {{"rIdP", "image", "../media/" + name}});
    }
    // LibreOffice opens a package only when its content types name the parts.
    const QByteArray ml = "application/vnd.openxmlformats-officedocument.presentationml.";
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "content-types\"><Default Extension=\"rels\" ContentType=\""
                       "application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>";
    // Appends to the text begun above, so every call has to come before the closing tag is added.
    const auto override = [&](const QByteArray &part, const QByteArray &type) {
        types += "<Override PartName=\"/" + part + "\" ContentType=\"" + type + "\"/>";
    };
    override("ppt/presentation.xml", ml + "presentation.main+xml");
    override("ppt/slideMasters/slideMaster1.xml", ml + "slideMaster+xml");
    override("ppt/slideLayouts/slideLayout1.xml", ml + "slideLayout+xml");
    override("ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
    for (int i = 1; i <= slides; ++i)
        override("ppt/slides/slide" + QByteArray::number(i) + ".xml", ml + "slide+xml");
    deck.set(QStringLiteral("[Content_Types].xml"), types + "</Types>");
    // The renderer matches prefixes as written; LibreOffice needs them bound.
    for (auto it = deck.parts.begin(); it != deck.parts.end(); ++it) {
        // Just the XML parts under ppt/ use these prefixes. Relationship files have a default
        // namespace of their own, and the pictures are not XML at all.
        if (!it.key().startsWith(QLatin1String("ppt/")) || it.key().endsWith(QLatin1String(".rels"))
            || !it.key().endsWith(QLatin1String(".xml")))
            continue;
        QByteArray &xml = it.value();
        // Starts behind the opening bracket and stops at the end of the root element's name: in
        // "<p:sld>" that is index 6, and the declarations go in before the closing bracket. This
        // relies on the part beginning with its root element, without an XML declaration in front.
        qsizetype end = 1;
        while (end < xml.size() && xml[end] != ' ' && xml[end] != '>')
            ++end;
        xml.insert(end, namespaces);
    }
    // The package's entry point: a reader follows this relationship to find the presentation part.
    deck.set(QStringLiteral("_rels/.rels"),
             TestDeck::rels({{"rId1", "officeDocument", "ppt/presentation.xml"}}));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(deck.archive()) > 0;
}

// Size and time of one page written as PNG at several qualities (QImage::save's scale; -1 is
// the default), median of three writes each.
QJsonArray pngLevels(const QImage &page)
{
    QJsonArray levels;
    // For PNG the quality sets how hard the data is compressed, not how the page looks: 0 packs
    // tightest, and higher values trade size for speed.
    for (const int quality : {-1, 0, 30, 50, 60, 70, 80, 90}) {
        QByteArray bytes;
        const double ms = Bench::medianMs(3, [&] {
            // Emptied in each pass, so that the size reported below is that of one write and not
            // of several together.
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            page.save(&buffer, "PNG", quality);
        });
        levels.append(QJsonObject{{QStringLiteral("quality"), quality},
                                  {QStringLiteral("ms"), Bench::rounded(ms)},
                                  {QStringLiteral("kib"), int(bytes.size() / 1024)}});
    }
    return levels;
}

// One slide whose one text box holds the paragraph.
QByteArray hostileDeck(const QByteArray &paragraph)
{
    // The argument is the inside of the paragraph as ready markup; it goes in unescaped and gets
    // its enclosing element here.
    TestDeck::Deck deck = TestDeck::Deck::standard(1);
    deck.slide(1, TestHostile::textBox("<a:p>" + paragraph + "</a:p>"));
    return deck.archive();
}

// Each deck drawn once on a thread of its own; one still drawing after the limit is asked to
// stop and reported as such (the program then leaves without waiting for it).
bool hostile(const Bench::Options &options, const QString &folder)
{
    // The limit is in seconds and at least 1: "--limit 0" waits 1000 ms.
    const int limitMs = 1000 * std::max(1, options.number(QStringLiteral("limit"), 120));
    const QString only = options.text(QStringLiteral("case"));
    QList<QPair<QString, QByteArray>> decks{
        {QStringLiteral("runs200k"), hostileDeck(TestHostile::manyRuns(200000))},
        {QStringLiteral("run5MB"), hostileDeck(TestHostile::longRun(5000000, false))},
        {QStringLiteral("run5MBwords"), hostileDeck(TestHostile::longRun(5000000, true))},
        {QStringLiteral("runs30k"), hostileDeck(TestHostile::manyRuns(30000))},
    };
    // A name that matches no deck leaves the list empty; the loop is then skipped, and the report
    // holds nothing but the bench's name.
    if (!only.isEmpty())
        decks.removeIf([&](const auto &deck) { return deck.first != only; });
    QJsonObject result{{QStringLiteral("bench"), QStringLiteral("pptx-hostile")}};
    bool runaway = false;
    for (const auto &[name, archive] : decks) {
        const QString pptx = folder + QLatin1Char('/') + name + QStringLiteral(".pptx");
        QFile file(pptx);
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) {
            Bench::fail(pptx);
            return false;
        }
        // Closing flushes what is still buffered, so the renderer's thread finds the whole archive
        // on disk.
        file.close();
        // The thread may outlive this pass of the loop and even the function. It therefore shares
        // ownership of the flag and the promise and takes its strings by value, so that nothing it
        // uses disappears while it draws.
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        auto done = std::make_shared<std::promise<Pptx::Result>>();
        std::future<Pptx::Result> drawn = done->get_future();
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = TestSupport::processCpuMs();
        // Detached, because a drawing that does not stop could not be joined, and the future of
        // std::async would block in its destructor for the same reason. The result comes back
        // through the promise.
        std::thread([pptx, folder, name, cancel, done] {
            done->set_value(Pptx::render(pptx, folder + QLatin1Char('/') + name, 1920,
                                         cancel.get()));
        }).detach();
        QJsonObject o{{QStringLiteral("archiveKiB"), int(archive.size() / 1024)}};
        if (drawn.wait_for(std::chrono::milliseconds(limitMs)) == std::future_status::ready) {
            const Pptx::Result r = drawn.get();
            o[QStringLiteral("ms")] = Bench::rounded(double(clock.nsecsElapsed()) / 1e6);
            o[QStringLiteral("cpuMs")] = int(TestSupport::processCpuMs() - cpuBefore);
            o[QStringLiteral("pages")] = int(r.pages.size());
            o[QStringLiteral("error")] = r.error;
            // Slide 1 is the deck's one slide, so looking for this single fault tells whether the
            // renderer reported cutting its text.
            o[QStringLiteral("textCut")]
                = r.faults.contains(Pptx::SlideFault{1, Pptx::Fault::TextCut});
        } else {
            // Asked to stop; how long it takes to listen says how the cancel reaches the text.
            cancel->store(true);
            // A second wait on the same future. A drawing that ends within these 10 seconds is
            // over its limit but no runaway, and the next deck still gets its turn.
            const bool stopped
                = drawn.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            o[QStringLiteral("stillDrawingAfterMs")] = limitMs;
            o[QStringLiteral("stoppedWithin10sOfCancel")] = stopped;
            runaway = runaway || !stopped;
        }
        result[name] = o;
        // The remaining decks are left out, since the stuck thread would go on using the processor
        // and spoil their times. What has been gathered so far is still printed.
        if (runaway)
            break;
    }
    Bench::print(result);
    return !runaway;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor loads the platform plugin.
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    // At least one run, since without any the medians would be 0 and there would be no pages to
    // compare.
    const int runs = std::max(1, options.number(QStringLiteral("runs"), 3));
    const QString sheets = options.text(QStringLiteral("sheets"));
    if (!sheets.isEmpty())
        QDir().mkpath(sheets);
    // Removed with its contents when main returns. std::_Exit runs no destructors, so on that way
    // out the folder stays in place under the thread that may still be using it.
    QTemporaryDir work;
    if (!work.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    const QString profile = work.filePath(QStringLiteral("profilo"));
    if (options.flag(QStringLiteral("hostile"))) {
        // A drawing that never listened to the cancel cannot be waited for.
        if (!hostile(options, work.path()))
            std::_Exit(0);
        return 0;
    }

    QJsonObject result;
    result[QStringLiteral("bench")] = QStringLiteral("pptx");
    const QString single = options.text(QStringLiteral("deck"));
    if (!single.isEmpty()) {
        const QString name = QFileInfo(single).completeBaseName();
        const Reference ref = referenceOf(single, work.filePath(QStringLiteral("office")));
        const Speed ours = speedOf(single, work.filePath(QStringLiteral("nostre")), runs);
        // Warmed by a first conversion.
        double warmConvert = 0, warmPages = 0;
        // Neither timed nor checked: it is there to make the profile, so that each conversion
        // warmWay measures finds it already set up.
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
    // All decks go through one call, which shares a single start of LibreOffice among them. The
    // same error text serves both steps, whichever of them failed.
    if (decks.isEmpty()
        || !OfficeDecks::convert(inputs, OfficeDecks::pptxFilter(), pptxFolder, profile, &error)) {
        Bench::fail(error);
        return 1;
    }

    QJsonObject perDeck;
    // Full-page photographs: the pages that cost most to write.
    const int photos = options.number(QStringLiteral("photos"), 13);
    const QString photoPptx = work.filePath(QStringLiteral("foto.pptx"));
    if (photos > 0 && writePhotoDeck(photoPptx, photos)) {
        const Reference ref = referenceOf(photoPptx, work.filePath(QStringLiteral("office/foto")));
        const Speed ours = speedOf(photoPptx, work.filePath(QStringLiteral("nostre/foto")), runs);
        QJsonObject d = compare(QStringLiteral("foto"), ours.result.pages, ref.pages, sheets);
        d[QStringLiteral("error")] = ours.result.error;
        perDeck[QStringLiteral("foto")] = d;
        double warmConvert = 0, warmPages = 0;
        warmWay(photoPptx, work.filePath(QStringLiteral("warmfoto")), profile, runs, &warmConvert,
                &warmPages);
        result[QStringLiteral("photoSpeed")] = speedJson(ours, ref, warmConvert, warmPages,
                                                         int(ours.result.pages.size()));
        // If nothing was drawn, value(0) is an empty name and the image is null, so the levels
        // show a size of 0.
        result[QStringLiteral("pngLevelsPhoto")] = pngLevels(QImage(ours.result.pages.value(0)));
    }
    // Filled by the loop below from the deck that is timed, and read after it; a later deck of the
    // same length would replace an earlier one.
    Speed mixed;
    Reference mixedRef;
    QString mixedPptx;
    for (const OfficeDecks::DeckInfo &deck : decks) {
        const QString pptx = pptxFolder + QLatin1Char('/') + deck.name + QStringLiteral(".pptx");
        const Reference ref = referenceOf(pptx, work.filePath(QStringLiteral("office/") + deck.name));
        // The deck of 30 slides gives the speed figures and is rendered `runs` times. The others
        // are rendered once, which is enough for their pictures to be compared.
        const bool timed = deck.slides.size() == 30;
        const Speed ours = speedOf(pptx, work.filePath(QStringLiteral("nostre/") + deck.name),
                                   timed ? runs : 1);
        QJsonObject d = compare(deck.name, ours.result.pages, ref.pages, sheets);
        QJsonArray kinds;
        // The chart is asked first, so a slide with both a chart and text counts as "grafico"; one
        // with neither is "forme".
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
    // Index 2 is the third page. The check covers an empty list; with one or two pages the image
    // would be null.
    if (!mixed.result.pages.isEmpty())
        result[QStringLiteral("pngLevelsMixed")] = pngLevels(QImage(mixed.result.pages.value(2)));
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
