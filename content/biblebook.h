#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One book of the book-name table in one language.
struct BibleBook
{
    QString osis; // OSIS book id, e.g. "Gen", "1Sam"
    QString name; // display name in this language
    QStringList aliases; // lower-case abbreviations; the first is the one the browser shows
    QString lang; // two-letter language code of this entry

    bool operator==(const BibleBook &) const = default;
};

namespace BibleBookTable {

// Six lists (it, en, de, es, fr, pt) of the 66 books in canonical order.
// Built once; entries never move, so pointers into it stay valid for the whole run.
const QList<QList<BibleBook>> &allBooks();

// "it" 0, "en" 1, "de" 2, "es" 3, "fr" 4, "pt" 5; anything else 0.
int langIndex(const QString &code);

} // namespace BibleBookTable
