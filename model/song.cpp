/*
 * Searches a song's groups in order for a code.
 */
#include "model/song.h"

SongGroup *Song::group(const QString &abbreviation)
{
    for (SongGroup &g : groups) {
        if (g.abbreviation.compare(abbreviation, Qt::CaseInsensitive) == 0)
            return &g;
    }
    return nullptr;
}

const SongGroup *Song::group(const QString &abbreviation) const
{
    // The other overload only reads, so the cast changes nothing.
    return const_cast<Song *>(this)->group(abbreviation);
}
