// PowerPoint decks: the input is cut at separator lines into the XML of a slide, its layout,
// master and theme, a diagram drawing, a chart part ("rId5" of the slide) and the table styles,
// put into a fixed package with a small picture, and drawn 320 px wide. A result has pages or one
// of the renderer's five texts; every page listed is a PNG 320 px wide, and nothing else is
// written.
#include "common/pptxdeck.h"
#include "fuzzcheck.h"
#include "importers/pptx.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <memory>

namespace {

// The line breaks on both sides belong to the separator and are dropped with it, so four dashes on
// the very first or last line of the input, without a break before or after them, do not cut.
const QByteArray separator = "\n----\n";

struct Setup
{
    // The platform plugin has to be named before the application is built, because QGuiApplication
    // reads the variable in its constructor. It also keeps a reference to argc and uses argv for
    // as long as it lives, hence the static variables.
    Setup()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_pptx";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        if (!dir.isValid())
            FuzzCheck::broken("no temporary folder");
    }
    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir dir;
};

// Built on the first input and kept for the whole process, since a process can have only one
// QGuiApplication at a time and starting it for every input would be slow.
Setup &setup()
{
    static Setup s;
    return s;
}

// The texts between separator lines, in order.
QList<QByteArray> parts(const QByteArray &input)
{
    QList<QByteArray> list;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = input.indexOf(separator, from);
        // A length of -1 takes the rest of the input, so the last part is always added and an
        // empty input gives one empty part. For "A\n----\nB" the separator is found at 1: the
        // first part is "A", the search goes on from 1 + 6 = 7 and the rest is "B".
        list.append(input.mid(from, at < 0 ? -1 : at - from));
        if (at < 0)
            return list;
        from = at + separator.size();
    }
}

// The order of the parts is fixed: slide, layout, master, theme, drawing, chart, table styles. A
// part the input does not reach is stored empty, as value() gives an empty array past the end, and
// parts after the seventh are ignored. The relationships are fixed too, so the XML has to use
// these ids to reach the picture or the chart.
QByteArray package(const QList<QByteArray> &xml)
{
    using namespace TestDeck;
    Deck deck;
    deck.set(QStringLiteral("ppt/presentation.xml"), presentation(1));
    deck.set(QStringLiteral("ppt/_rels/presentation.xml.rels"),
             rels({{"rId1", "slideMaster", "slideMasters/slideMaster1.xml"},
                   {"rId2", "slide", "slides/slide1.xml"}}));
    deck.set(QStringLiteral("ppt/slides/slide1.xml"), xml.value(0));
    deck.set(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
             rels({{"rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"},
                   {"rId2", "image", "../media/image1.png"},
                   {"rId3", "diagramData", "../diagrams/data1.xml"},
                   {"rId4", "diagramDrawing", "../diagrams/drawing1.xml"},
                   {"rId5", "chart", "../charts/chart1.xml"}}));
    deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), xml.value(1));
    deck.set(QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
             rels({{"rId1", "slideMaster", "../slideMasters/slideMaster1.xml"},
                   {"rId2", "image", "../media/image1.png"}}));
    deck.set(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), xml.value(2));
    deck.set(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
             rels({{"rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"},
                   {"rId2", "theme", "../theme/theme1.xml"},
                   {"rId3", "image", "../media/image1.png"}}));
    deck.set(QStringLiteral("ppt/theme/theme1.xml"), xml.value(3));
    // The relId here must stay the id under which the slide's relationships list drawing1.xml, as
    // this is what ties the diagram data to the drawing taken from the input.
    deck.set(QStringLiteral("ppt/diagrams/data1.xml"),
             "<dgm:dataModel><dgm:extLst><a:ext uri=\"x\"><dsp:dataModelExt relId=\"rId4\"/>"
             "</a:ext></dgm:extLst></dgm:dataModel>");
    deck.set(QStringLiteral("ppt/diagrams/drawing1.xml"), xml.value(4));
    deck.set(QStringLiteral("ppt/diagrams/_rels/drawing1.xml.rels"),
             rels({{"rId2", "image", "../media/image1.png"}}));
    deck.set(QStringLiteral("ppt/charts/chart1.xml"), xml.value(5));
    deck.set(QStringLiteral("ppt/tableStyles.xml"), xml.value(6));
    deck.set(QStringLiteral("ppt/media/image1.png"), png(QColor(0x33, 0x99, 0xCC), 4, 3));
    return deck.archive();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Setup &s = setup();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString deck = s.dir.filePath(QStringLiteral("deck.pptx"));
    const QString out = s.dir.filePath(QStringLiteral("pagine"));
    // Pages left by the input before would be found by the walk below and reported as files not
    // listed.
    QDir(out).removeRecursively();
    {
        // The block closes the file, and so flushes it, before the renderer opens the same path.
        QFile file(deck);
        const QByteArray bytes = package(parts(input));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            FuzzCheck::broken("cannot write the deck");
    }

    const Pptx::Result result = Pptx::render(deck, out, 320, nullptr);
    static const QStringList texts{QStringLiteral("il PowerPoint è troppo grande o rovinato"),
                                   QStringLiteral("il file non è un PowerPoint leggibile"),
                                   QStringLiteral("il file non è un PowerPoint (.pptx) leggibile"),
                                   QStringLiteral("importazione interrotta"),
                                   QStringLiteral("nessuna slide nel file")};
    // Without an error there must be pages; with one, the text must match one of the five in full,
    // whether or not pages came with it.
    if (result.error.isEmpty() ? result.pages.isEmpty() : !texts.contains(result.error))
        FuzzCheck::broken("neither pages nor a known error", result.error);
    if (result.notDrawn < 0)
        FuzzCheck::broken("a negative count of objects not drawn");

    // Hidden files and subfolders are included so that a leftover temporary file shows up as well.
    // The walk has no fixed order, so both lists are sorted before they are compared.
    QStringList written;
    QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        written << it.next();
    written.sort();
    QStringList listed = result.pages;
    listed.sort();
    if (written != listed)
        FuzzCheck::broken("files written that are not the listed pages",
                          written.join(QLatin1Char('\n')));
    for (const QString &page : result.pages) {
        // The format is forced, so a file of another kind has no valid size, its width reads as -1
        // and the check fails.
        QImageReader reader(page, "png");
        if (reader.size().width() != 320)
            FuzzCheck::broken("a page that is not a PNG 320 px wide", page);
    }
    return 0;
}
