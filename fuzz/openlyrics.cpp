// OpenLyrics files: a broken file gives an empty song, every song the reader makes is written
// as OpenLyrics that reads back with the same slides, and the library song it becomes comes back
// unchanged from the song text dialog confirmed as it is.
#include "common/songroundtrip.h"
#include "common/songsamples.h"
#include "content/songexport.h"
#include "content/songimport.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const Song song = SongImport::parseOpenLyrics(bytes, &error);
    if (!error.isEmpty()) {
        if (!(song == Song()))
            FuzzCheck::broken("a broken file gave a song", error);
        return 0;
    }
    const SongData stored = SongData::fromImport(song, QString());
    if (!song.groups.isEmpty()) {
        const QString change = TestSupport::songDialogChange(stored);
        if (!change.isEmpty())
            FuzzCheck::broken("the song text dialog changes an imported song", change);
    }
    const QByteArray written = SongExport::toOpenLyrics(stored);
    const Song again = SongImport::parseOpenLyrics(written, &error);
    if (!error.isEmpty())
        FuzzCheck::broken("an exported song is no well-formed file",
                          error + QLatin1Char('\n') + QString::fromUtf8(written));
    QStringList before;
    QStringList after;
    for (const SongGroup &g : song.groups)
        before << g.slides;
    for (const SongGroup &g : again.groups)
        after << g.slides;
    if (before != after)
        FuzzCheck::broken("an exported song reads back with other slides",
                          TestSupport::describe(song).join(QLatin1Char('\n'))
                              + QStringLiteral("\n--- read back as ---\n")
                              + TestSupport::describe(again).join(QLatin1Char('\n')));
    return 0;
}
