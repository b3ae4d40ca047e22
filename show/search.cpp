#include "show/search.h"

#include "content/biblelibrary.h"
#include "model/blockkinds.h"
#include "model/fold.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVariantMap>

namespace {

// Lyrics are searched only from this many folded characters, and list at most this many songs.
constexpr qsizetype lyricsFromLength = 4;
constexpr qsizetype lyricsRowsAtMost = 20;

QVariantMap row(const QString &kind, const QString &title, const QString &subtitle,
                const QString &value)
{
    return {{QStringLiteral("tipo"), kind},
            {QStringLiteral("titolo"), title},
            {QStringLiteral("sottotitolo"), subtitle},
            {QStringLiteral("valore"), value}};
}

QString firstLine(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    const qsizetype end = text.indexOf(lineBreak);
    return end < 0 ? text : text.left(end);
}

// The first line of the song's first slide whose folded text holds the folded query; empty when
// none does (or when that line is empty: the song is not listed then).
QString lyricsMatch(const SongData &song, const QString &foldedQuery)
{
    for (const SongGroupData &group : song.gruppi) {
        for (const SongSlide &slide : group.slide) {
            if (fold(slide.testo).contains(foldedQuery))
                return firstLine(slide.testo);
        }
    }
    return {};
}

} // namespace

QVariantList Search::find(const QString &query, const QList<const SongData *> &songs,
                          const BibleLibrary &bible)
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return {};

    QVariantList rows;
    const Passage passage = bible.lookup(trimmed);
    if (passage.ok) {
        const int verses = int(passage.verses.size());
        // Worded as the controller's own text: the catalogues hold it under its name.
        const QString subtitle
            = QCoreApplication::translate("ShowController", "%1 · %n versetti", nullptr, verses)
                  .arg(bible.name);
        rows.append(row(BlockKinds::bible, passage.title(), subtitle, trimmed));
    }

    const QString folded = fold(trimmed);
    const bool searchLyrics = folded.size() >= lyricsFromLength;
    QVariantList lyricsRows;
    for (const SongData *song : songs) {
        if (fold(song->titolo).contains(folded)) {
            rows.append(row(BlockKinds::song, song->titolo, song->autori, song->id));
            continue;
        }
        if (!searchLyrics || lyricsRows.size() >= lyricsRowsAtMost)
            continue;
        const QString line = lyricsMatch(*song, folded);
        if (!line.isEmpty())
            lyricsRows.append(row(BlockKinds::song, song->titolo, line, song->id));
    }
    return rows + lyricsRows;
}
