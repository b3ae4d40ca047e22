/*
 * Serves the built-in translations to the interface as lists of string-keyed maps and switches the
 * current one. Queries go through current(), which resolves the id held by reference on every
 * call, so a switch made by select() shows in the next query with nothing to refresh here. The
 * picker rows and select() share one filter, offered(). books() and chapter() both read the book
 * table of the translation's own language and match on the osis code, so a code taken from a
 * books() row can be handed back to chapter().
 */
#include "show/bibleaccess.h"

#include "content/biblecache.h"

#include <QSettings>
#include <QVariantMap>

#include <algorithm>

namespace {

// The first book of the New Testament, Matthew, in canonical order from 0.
constexpr qsizetype firstNewTestamentBook = 39;

} // namespace

BibleAccess::BibleAccess(const BibleCache &bibles, QString &currentId, bool unitedKingdom)
    : m_bibles(bibles), m_currentId(currentId), m_unitedKingdom(unitedKingdom)
{ }

bool BibleAccess::select(const QString &id, bool persist)
{
    // The filter is asked again here, so an id that bibles() leaves out cannot be chosen by
    // passing it directly.
    if (!bibleInfo(id) || !offered(id) || id == m_currentId)
        return false;
    m_currentId = id;
    if (persist)
        QSettings().setValue(QStringLiteral("bibbia/versione"), id);
    return true;
}

QVariantList BibleAccess::bibles() const
{
    QVariantList rows;
    for (const BibleInfo &info : kBibles) {
        if (!offered(info.id))
            continue;
        rows.append(QVariantMap{{QStringLiteral("id"), info.id.toString()},
                                {QStringLiteral("sigla"), info.shortName.toString()},
                                {QStringLiteral("nome"), info.fullName.toString()},
                                {QStringLiteral("lingua"), info.language.toString()}});
    }
    return rows;
}

QVariantList BibleAccess::books() const
{
    const BibleLibrary &bible = current();
    const QList<BibleBook> &books = BibleLibrary::books(bible.language);
    QVariantList rows;
    for (qsizetype i = 0; i < books.size(); ++i) {
        const BibleBook &book = books.at(i);
        const int chapters = bible.chapters(book.osis);
        // Books the translation lacks are skipped, but i stays the position in the full table: the
        // row at 39 is marked "nt" even when earlier books were left out.
        if (chapters <= 0)
            continue;
        rows.append(QVariantMap{{QStringLiteral("osis"), book.osis},
                                {QStringLiteral("nome"), book.name},
                                {QStringLiteral("sigla"), book.aliases.value(0)},
                                {QStringLiteral("capitoli"), chapters},
                                {QStringLiteral("nt"), i >= firstNewTestamentBook}});
    }
    return rows;
}

QVariantList BibleAccess::chapter(const QString &osis, int chapter) const
{
    const BibleLibrary &bible = current();
    const QList<BibleBook> &books = BibleLibrary::books(bible.language);
    const auto book = std::find_if(books.cbegin(), books.cend(),
                                   [&](const BibleBook &entry) { return entry.osis == osis; });
    if (book == books.cend())
        return {};
    // The book's own name reads back as that book in the translation's language.
    const Passage passage
        = bible.lookup(QStringLiteral("%1 %2").arg(book->name, QString::number(chapter)));
    if (!passage.ok)
        return {};
    QVariantList rows;
    rows.reserve(passage.verses.size());
    for (const Verse &verse : passage.verses)
        rows.append(QVariantMap{{QStringLiteral("n"), verse.n}, {QStringLiteral("testo"), verse.t}});
    return rows;
}

QString BibleAccess::name() const
{
    return current().name;
}

QString BibleAccess::rights() const
{
    return current().rights;
}

const BibleLibrary &BibleAccess::current() const
{
    return m_bibles.bible(m_currentId);
}

bool BibleAccess::offered(QStringView id) const
{
    // Outside the United Kingdom this passes any id, even an unknown one, which is why select()
    // asks bibleInfo() first.
    return !(m_unitedKingdom && id == kKingJamesId);
}
