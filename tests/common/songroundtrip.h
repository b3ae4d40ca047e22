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

// What the song text dialog, confirmed without a change, does to a stored song with groups
// (the controller's updateSongText on its own songText): empty when it gives back the same
// record, else the text shown and the record it became, as text.
inline QString songDialogChange(const SongData &stored)
{
    const QString text = stored.asText();
    const Song parsed = SongImport::parse(text);
    SongData changed = stored;
    if (!parsed.groups.isEmpty())
        changed.replaceText(parsed);
    if (!parsed.groups.isEmpty() && changed == stored)
        return {};
    return text + QStringLiteral("--- became ---\n")
           + (parsed.groups.isEmpty() ? QStringLiteral("(refused: no text)\n") : changed.asText());
}

} // namespace TestSupport
