#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class BibleLibrary;
struct SongData;

// The director window's one search box: a Bible reference, song titles and song lyrics. Rows
// have "tipo", "titolo", "sottotitolo" and "valore", the text or id that adds the result to the
// rundown. Matching ignores case and accents (fold).
class Search
{
public:
    Search() = delete;

    // The reference found in the Bible first, then every song whose title holds the query, then,
    // for queries of four characters or more, at most twenty of the other songs whose lyrics hold
    // it, each by the first line of its first matching slide. Songs keep the order given.
    static QVariantList find(const QString &query, const QList<const SongData *> &songs,
                             const BibleLibrary &bible);
};
