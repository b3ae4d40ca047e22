// Opening a library of N songs and M events and listing its events:
// bench_library --library DIR | [--songs N] [--events M]
#include "benchsupport.h"

#include "model/library.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);

    const QString root = Bench::libraryFor(options);
    if (root.isEmpty())
        return 1;

    Library library;
    const double openMs = Bench::timeMs([&] { library.open(root); });
    // The first listing after opening sorts every song by title.
    const double sortMs = Bench::timeMs([&] { library.songs(); });
    QStringList ids;
    const double idsMs = Bench::medianMs(5, [&] { ids = library.eventIds(); });
    QList<std::pair<QString, QString>> names;
    const double namesMs = Bench::medianMs(5, [&] { names = library.eventNames(); });

    const qsizetype songs = library.songs().size();
    Bench::print({{"bench", "library"},
                  {"songs", int(songs)},
                  {"events", int(ids.size())},
                  {"openMs", Bench::rounded(openMs)},
                  {"openUsPerSong", Bench::rounded(openMs * 1000 / qMax<qsizetype>(1, songs))},
                  {"eventIdsMs", Bench::rounded(idsMs)},
                  {"eventNamesMs", Bench::rounded(namesMs)},
                  {"songsSortMs", Bench::rounded(sortMs)}});
    return 0;
}
