#pragma once

#include "content/songimport.h"
#include "model/records.h"

namespace TestSupport {

// A parsed song stored, printed with asText and read again. The stored song keeps the parsed
// title, also an empty one, as after an operator cleared it.
inline Song rereadSong(const Song &song)
{
    SongData stored = SongData::fromImport(song, QString());
    stored.titolo = song.title;
    return SongImport::parse(stored.asText());
}

} // namespace TestSupport
