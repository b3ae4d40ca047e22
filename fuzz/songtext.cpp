// Plain-text songs: every song the reader makes must read back unchanged from its stored text.
#include "common/songroundtrip.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Song song = SongImport::parse(FuzzCheck::text(data, size));
    const Song again = TestSupport::rereadSong(song);
    if (!(again == song)) {
        SongData first = SongData::fromImport(song, QString());
        first.titolo = song.title;
        SongData second = SongData::fromImport(again, QString());
        second.titolo = again.title;
        FuzzCheck::broken("a song's stored text reads back as another song",
                          first.asText() + QStringLiteral("--- read back as ---\n")
                              + second.asText());
    }
    return 0;
}
