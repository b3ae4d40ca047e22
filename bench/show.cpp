// The show controller on a library: construction, the list rebuilds and the events list:
// bench_show --library DIR | [--songs N] [--events M] [--bible-first]
#include "benchsupport.h"

#include "model/keyedlistmodel.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QGuiApplication>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// How many notices a list model sends.
int countNotices(KeyedListModel *model, const std::function<void()> &work)
{
    int notices = 0;
    // The context object of all the connections: when it goes at the end of the call they are cut,
    // so a later count does not add to this one and no handler is left with a reference to the
    // dead counter.
    QObject counter;
    const auto count = [&notices] { ++notices; };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &counter, count);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &counter, count);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, &counter, count);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &counter, count);
    QObject::connect(model, &QAbstractItemModel::modelReset, &counter, count);
    // These two are counted beside the row signals, so a single change to the rows can add more
    // than one notice.
    QObject::connect(model, &KeyedListModel::countChanged, &counter, count);
    QObject::connect(model, &KeyedListModel::revisionChanged, &counter, count);
    work();
    return notices;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);

    const QString root = Bench::libraryFor(options);
    if (root.isEmpty())
        return 1;

    // Declared before the controller that points to it, so that it is destroyed last.
    LiveState live(nullptr);
    std::unique_ptr<ShowController> show;
    const double constructMs = Bench::timeMs([&] {
        show = std::make_unique<ShowController>(root, QString(), QString(), false, &live, nullptr);
    });
    // Near zero when construction already parsed the Bible.
    const double firstBibleMs = Bench::timeMs([&] { show->bibleById(show->bibleId()); });

    const double listsMs = Bench::medianMs(5, [&] { show->rebuildLists(); });
    const double songsMs = Bench::medianMs(5, [&] { show->rebuildSongs(); });
    const int unchangedNotices = countNotices(show->songs(), [&] { show->rebuildSongs(); });

    // A song saved five times, each time followed by the rebuild of the song list.
    const QString editedId = show->songs()->get(0).value(QStringLiteral("key")).toString();
    // Gives back the median rebuild time, the median sort time and the notices of the fifth save
    // alone, as the count is overwritten each round.
    const auto edits = [&](const std::function<void(SongData &, int)> &change) {
        QList<double> sortTimes;
        QList<double> rebuildTimes;
        int notices = 0;
        for (int i = 1; i <= 5; ++i) {
            // A copy: the change reaches the library only through saveSong.
            SongData song = *show->library().song(editedId);
            change(song, i);
            show->library().saveSong(song, false);
            // The library's order first, then the rows, so each part shows.
            const double sortMs = Bench::timeMs([&] { show->library().songs(); });
            notices = countNotices(show->songs(), [&] {
                // The sort was done just before, outside this timing, so its time is added back: 3
                // ms of sorting and 2 ms of rows are reported as 5.
                rebuildTimes << sortMs + Bench::timeMs([&] { show->rebuildSongs(); });
            });
            sortTimes << sortMs;
        }
        // Of five sorted times, index 2 is the median. The two lists are sorted apart, so the two
        // medians may come from different rounds.
        std::sort(sortTimes.begin(), sortTimes.end());
        std::sort(rebuildTimes.begin(), rebuildTimes.end());
        return std::make_tuple(rebuildTimes.at(2), sortTimes.at(2), notices);
    };
    // Renamed: the library sorts anew.
    const QString title = show->library().song(editedId)->titolo;
    // Each name is built from the title read before the first rename, so the rounds give "Title
    // 1", "Title 2" and so on, and the suffixes do not pile up.
    const auto [renameMs, renameSortMs, renameNotices]
        = edits([&](SongData &song, int i) { song.titolo = title + QStringLiteral(" %1").arg(i); });
    // A slide typed in: same title, same order.
    const auto [typedMs, typedSortMs, typedNotices] = edits([](SongData &song, int i) {
        // Appending makes each save differ from the one before it. The song needs at least one
        // group with a slide in it, because first() may not be called on an empty list.
        song.gruppi.first().slide.first().testo += QString::number(i);
    });

    QVariantList events;
    // The last run's list is kept, for the count printed below.
    const double eventsMs = Bench::medianMs(3, [&] { events = show->events(); });

    Bench::print({{"bench", "show"},
                  {"songs", show->songs()->count()},
                  {"events", int(events.size())},
                  {"blocks", show->items()->count()},
                  {"constructMs", Bench::rounded(constructMs)},
                  {"firstBibleMs", Bench::rounded(firstBibleMs)},
                  {"rebuildListsMs", Bench::rounded(listsMs)},
                  {"rebuildSongsMs", Bench::rounded(songsMs)},
                  {"unchangedSongNotices", unchangedNotices},
                  {"rebuildSongsAfterRenameMs", Bench::rounded(renameMs)},
                  {"afterRenameSortMs", Bench::rounded(renameSortMs)},
                  {"afterRenameSongNotices", renameNotices},
                  {"rebuildSongsAfterTypingMs", Bench::rounded(typedMs)},
                  {"afterTypingSortMs", Bench::rounded(typedSortMs)},
                  {"afterTypingSongNotices", typedNotices},
                  {"eventsMs", Bench::rounded(eventsMs)}});
    return 0;
}
