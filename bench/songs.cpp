// Plain-text songs parsed and saved into a new library, which is then opened again:
// bench_songs [--songs N]
#include "benchsupport.h"

#include "content/songimport.h"
#include "model/library.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

// Times four stages in turn: creating the library, parsing the texts, saving the songs, and
// opening the same folder again. The texts are generated before the first timer starts, so their
// cost is in no figure.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);

    const int count = options.number(QStringLiteral("songs"), 1000);
    const QStringList texts = Bench::songTexts(count, 46);
    // Declared before both libraries, so the folder is removed only after they are destroyed.
    QTemporaryDir scratch;
    const QString root = scratch.filePath(QStringLiteral("libreria"));

    // The library as a new user gets it, seed included; the import then adds the songs.
    Library library;
    library.setSongParser(&SongImport::parse);
    const double createMs = Bench::timeMs([&] { library.open(root); });

    QList<SongData> parsed;
    // Keeps regrowth of the list out of parseMs.
    parsed.reserve(count);
    const double parseMs = Bench::timeMs([&] {
        for (const QString &text : texts)
            parsed << SongData::fromImport(SongImport::parse(text), QStringLiteral("testo"));
    });
    int saved = 0;
    // An empty result from saveSong counts as a song not saved.
    const double saveMs = Bench::timeMs([&] {
        for (const SongData &song : std::as_const(parsed))
            saved += library.saveSong(song, false).isEmpty() ? 0 : 1;
    });

    // A second object, so openMs covers reading the folder without the first one's state.
    Library again;
    again.setSongParser(&SongImport::parse);
    const double openMs = Bench::timeMs([&] { again.open(root); });

    // Milliseconds times 1000 over the songs asked for: 250 ms for 1000 songs gives 250 µs each.
    // The qMax avoids dividing by zero when count is 0.
    Bench::print({{"bench", "songs"},
                  {"songs", count},
                  {"saved", saved},
                  {"inLibrary", int(again.songs().size())},
                  {"createMs", Bench::rounded(createMs)},
                  {"parseMs", Bench::rounded(parseMs)},
                  {"saveMs", Bench::rounded(saveMs)},
                  {"openMs", Bench::rounded(openMs)},
                  {"openUsPerSong", Bench::rounded(openMs * 1000 / qMax(1, count))}});
    // Only the saves decide the exit code; inLibrary is just reported.
    return saved == count ? 0 : 1;
}
