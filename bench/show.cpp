// The show controller on a library: construction, the list rebuilds and the events list:
// bench_show --library DIR | [--songs N] [--events M] [--bible-first]
#include "benchsupport.h"

#include "model/keyedlistmodel.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QGuiApplication>

#include <memory>

namespace {

// How many notices a list model sends.
int countNotices(KeyedListModel *model, const std::function<void()> &work)
{
    int notices = 0;
    QObject counter;
    const auto count = [&notices] { ++notices; };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &counter, count);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &counter, count);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, &counter, count);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &counter, count);
    QObject::connect(model, &QAbstractItemModel::modelReset, &counter, count);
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

    // One song renamed, then the song list rebuilt: the library sorts anew.
    SongData edited
        = *show->library().song(show->songs()->get(0).value(QStringLiteral("key")).toString());
    const QString title = edited.titolo;
    QList<double> sortTimes;
    QList<double> editTimes;
    int editNotices = 0;
    for (int i = 1; i <= 5; ++i) {
        edited.titolo = title + QStringLiteral(" %1").arg(i);
        show->library().saveSong(edited, false);
        // The library's new order first, then the rows, so each part shows.
        const double sortMs = Bench::timeMs([&] { show->library().songs(); });
        editNotices = countNotices(show->songs(), [&] {
            editTimes << sortMs + Bench::timeMs([&] { show->rebuildSongs(); });
        });
        sortTimes << sortMs;
    }
    std::sort(sortTimes.begin(), sortTimes.end());
    std::sort(editTimes.begin(), editTimes.end());
    const double editMs = editTimes.at(editTimes.size() / 2);
    const double sortMs = sortTimes.at(sortTimes.size() / 2);

    QVariantList events;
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
                  {"rebuildSongsAfterEditMs", Bench::rounded(editMs)},
                  {"afterEditSortMs", Bench::rounded(sortMs)},
                  {"afterEditSongNotices", editNotices},
                  {"eventsMs", Bench::rounded(eventsMs)}});
    return 0;
}
