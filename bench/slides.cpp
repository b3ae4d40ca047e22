// The slides of a rundown of 20 songs and 5 Bible passages, and Psalm 119 split on its own:
// bench_slides [--bible ID]
#include "benchsupport.h"

#include "content/biblecache.h"
#include "content/slidebuilder.h"
#include "model/blockkinds.h"
#include "model/library.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    // Below, only the Bible's id is read from these; the library gets options of its own, so the
    // rundown stays at 25 blocks whatever size is asked for.
    const Bench::Options options = Bench::prepare(app);

    // A library of 20 songs, one for each song block.
    const QString root
        = Bench::libraryFor(Bench::Options({QStringLiteral("--songs"), QStringLiteral("20"),
                                            QStringLiteral("--events"), QStringLiteral("0")}));
    Library library;
    if (root.isEmpty() || !library.open(root))
        return 1;

    const QString id = options.text(QStringLiteral("bible"), QStringLiteral("riveduta"));
    const BibleCache cache;
    const BibleLibrary &bible = cache.bible(id);
    // Without the embedded texts the passages are pasted ones of generated text.
    const bool real = !bible.verses.isEmpty();

    QList<EventElement> rundown;
    for (const SongData *song : library.songs()) {
        EventElement block;
        block.uid = newId();
        block.tipo = BlockKinds::song;
        block.canzone = song->id;
        rundown << block;
    }
    const QStringList references
        = {QStringLiteral("Gv 3,1-21"), QStringLiteral("Salmi 23"), QStringLiteral("Rm 8,28-39"),
           QStringLiteral("1 Cor 13"), QStringLiteral("Mt 5,1-16")};
    // The same five places are filled with or without the Bible's text, so the number of blocks
    // does not depend on it.
    for (int i = 0; i < references.size(); ++i) {
        EventElement block;
        block.uid = newId();
        if (real) {
            block.tipo = BlockKinds::bible;
            block.riferimento = references.at(i);
            block.versione = id;
        } else {
            block.tipo = BlockKinds::passage;
            block.titolo = references.at(i);
            block.versetti = Bench::passageVerses(1, 12, quint32(i));
        }
        // The positions are 2, 6, 10, 14 and 18 in the growing list: the first passage follows two
        // songs, each later one three more. Going upwards, an insertion does not shift the
        // passages already placed.
        rundown.insert(i * 4 + 2, block);
    }

    int slides = 0;
    const double buildMs = Bench::medianMs(5, [&] {
        // Cleared in each run, so the total is that of one pass and not of all five.
        slides = 0;
        for (const EventElement &block : std::as_const(rundown))
            slides += int(SlideBuilder::build(block, library, bible).slides.size());
    });

    // This block has a kind and no reference; it serves only to find the template, and with it the
    // text box, that the psalm is split for.
    EventElement psalmBlock;
    psalmBlock.tipo = BlockKinds::bible;
    const TextBox box = SlideBuilder::textBoxOf(
        library.storedTemplate(SlideBuilder::templateFor(psalmBlock, library)));
    const QList<Verse> psalm = real ? bible.lookup(QStringLiteral("Salmi 119")).verses
                                    : Bench::passageVerses(1, 176, 119);
    int psalmSlides = 0;
    const double splitMs = Bench::medianMs(
        3, [&] { psalmSlides = int(BibleSplit::split(psalm, box, true).size()); });

    // The time per verse is in microseconds: 8.8 ms over 176 verses is 50. The lower bound of 1
    // avoids dividing by zero when the lookup finds no verses.
    Bench::print(
        {{"bench", "slides"},
         {"bible", real ? id : QStringLiteral("generata")},
         {"blocks", int(rundown.size())},
         {"slides", slides},
         {"buildMs", Bench::rounded(buildMs)},
         {"psalm119Verses", int(psalm.size())},
         {"psalm119Slides", psalmSlides},
         {"psalm119Ms", Bench::rounded(splitMs)},
         {"usPerVerse", Bench::rounded(splitMs * 1000 / qMax<qsizetype>(1, psalm.size()))}});
    return 0;
}
