// Typed references: any text gives a passage or an error, and a passage holds only verses of
// the translation, in order and within its range.
#include "content/biblelibrary.h"
#include "fuzzcheck.h"

namespace {

// The path joins a folder fixed at build time with the fixture's name.
BibleLibrary load(const char *fixture)
{
    BibleLibrary lib;
    if (!lib.loadOsis(QStringLiteral(BREVANO_FIXTURES_DIR "/bibbie/") + QLatin1String(fixture),
                      QStringLiteral("Fuzz")))
        FuzzCheck::broken("the Bible fixture does not load", QLatin1String(fixture));
    return lib;
}

void check(const BibleLibrary &lib, const QString &query)
{
    const Passage p = lib.lookup(query);
    if (!p.ok) {
        if (!p.verses.isEmpty())
            FuzzCheck::broken("a failed lookup holds verses", query);
        return;
    }
    if (!p.error.isEmpty() || !p.book || p.verses.isEmpty() || p.title().isEmpty())
        FuzzCheck::broken("a passage lacks its error, book, verses or title", query);
    // The translation keeps its verses under "book.chapter.verse": verse 16 of chapter 3 in a book
    // with the code "Gen" is looked up as "Gen.3.16".
    const QString chapterKey = p.book->osis + QLatin1Char('.') + QString::number(p.chapter);
    // Starting from 0 and asking for a larger number each time rejects verse 0 and repeated verses
    // too.
    int previous = 0;
    for (const Verse &v : p.verses) {
        // A start below 1 means no range was given, so any verse passes; with 3 to 5, verse 6
        // fails.
        const bool inRange = p.from < 1 || (v.n >= p.from && v.n <= p.to);
        if (v.n <= previous || !inRange
            || lib.verses.value(chapterKey + QLatin1Char('.') + QString::number(v.n)) != v.t)
            FuzzCheck::broken("a passage holds a verse out of order, range or text", query);
        previous = v.n;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Loaded once per process, as parsing for every input would be slow.
    static const BibleLibrary italian = load("italiano.xml");
    static const BibleLibrary english = load("english.xml");
    const QString query = FuzzCheck::text(data, size);
    check(italian, query);
    check(english, query);
    // The result is dropped: this call only has to return.
    BibleLibrary::findBook(query, QString());
    return 0;
}
