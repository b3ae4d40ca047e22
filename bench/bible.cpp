// The first load of one built-in translation: bench_bible [--bible ID]
#include "benchsupport.h"

#include "content/biblecache.h"

#include <QCoreApplication>

// Times two lookups of the same translation in one fresh cache, prints both with the verse count
// as JSON, and exits with 1 when the translation has no verses.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);

    const QString id = options.text(QStringLiteral("bible"), QStringLiteral("web"));
    const BibleCache cache;
    const BibleLibrary *bible = nullptr;
    const double loadMs = Bench::timeMs([&] { bible = &cache.bible(id); });
    // Same id on the same cache, so this figure is the cost of a repeated lookup.
    const double cachedMs = Bench::timeMs([&] { cache.bible(id); });
    Bench::print({{"bench", "bible"},
                  {"bible", id},
                  {"verses", int(bible->verses.size())},
                  {"loadMs", Bench::rounded(loadMs)},
                  {"cachedMs", Bench::rounded(cachedMs)}});
    return bible->verses.isEmpty() ? 1 : 0;
}
