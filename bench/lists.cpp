// The keyed list model's update on lists of growing length: bench_lists [--rounds N]
// For 1000, 5000 and 20000 rows of song-like maps: every row changed, half the rows removed,
// the rows added back, and the same comparisons and copies without the model (the floor that
// memory alone sets), so a growth beyond the row count shows whether the algorithm or the cache
// is to blame.
#include "benchsupport.h"

#include "model/keyedlistmodel.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>

namespace {

QVariantList rowsOf(int count, int edition)
{
    QVariantList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.append(QVariantMap{
            {QStringLiteral("key"), QStringLiteral("canto-%1").arg(i, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("titolo"), QStringLiteral("Grazia infinita %1").arg(i)},
            {QStringLiteral("autore"), QStringLiteral("Autore %1").arg(i % 97)},
            {QStringLiteral("ccli"), QString::number(100000 + i)},
            {QStringLiteral("tono"), QStringLiteral("Re")},
            {QStringLiteral("prima"), QStringLiteral("Santo è il Signore, edizione %1").arg(edition)},
            {QStringLiteral("usato"), edition},
        });
    }
    return rows;
}

QVariantList everyOther(const QVariantList &rows)
{
    QVariantList kept;
    for (qsizetype i = 0; i < rows.size(); i += 2)
        kept.append(rows.at(i));
    return kept;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int rounds = options.number(QStringLiteral("--rounds"), 5);

    QJsonObject result{{QStringLiteral("bench"), QStringLiteral("lists")}};
    for (const int count : {1000, 5000, 20000}) {
        const QVariantList first = rowsOf(count, 1);
        const QVariantList second = rowsOf(count, 2);
        const QVariantList half = everyOther(first);
        const QString n = QString::number(count / 1000) + QLatin1Char('k');

        KeyedListModel model(nullptr);
        int edition = 0;
        const double changedMs = Bench::medianMs(rounds, [&] {
            model.setItems(++edition % 2 ? first : second);
        });
        // The floor: the same comparisons and copies of the same rows, with no model.
        QVariantList held = first;
        const double floorMs = Bench::medianMs(rounds, [&] {
            const QVariantList &next = ++edition % 2 ? first : second;
            for (qsizetype i = 0; i < next.size(); ++i) {
                if (held.at(i) != next.at(i))
                    held[i] = next.at(i);
            }
        });
        double removedMs = 0;
        double insertedMs = 0;
        QList<double> removed;
        QList<double> inserted;
        for (int r = 0; r < rounds; ++r) {
            model.setItems(first);
            removed.append(Bench::timeMs([&] { model.setItems(half); }));
            inserted.append(Bench::timeMs([&] { model.setItems(first); }));
        }
        std::sort(removed.begin(), removed.end());
        std::sort(inserted.begin(), inserted.end());
        removedMs = removed.at(removed.size() / 2);
        insertedMs = inserted.at(inserted.size() / 2);

        result.insert(QStringLiteral("changedMs_") + n, Bench::rounded(changedMs));
        result.insert(QStringLiteral("floorMs_") + n, Bench::rounded(floorMs));
        result.insert(QStringLiteral("halfRemovedMs_") + n, Bench::rounded(removedMs));
        result.insert(QStringLiteral("halfInsertedMs_") + n, Bench::rounded(insertedMs));
    }
    Bench::print(result);
    return 0;
}
