// Plain-text songs: every song the reader makes must read back unchanged from its stored text,
// and the song it becomes, imported from a file or made in the new-song dialog, must come back
// unchanged from the song text dialog confirmed as it is.
#include "common/songroundtrip.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One input in four is first read as the song import reads a file: within its size limit
    // or not at all, then decoded as the import decodes it. The others go straight to the
    // parser, which file work would slow down.
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qint64 limit = 0;
    QString input;
    if (size > 0 && data[size - 1] % 4 == 0) {
        if (!FuzzCheck::readWithinLimit(data, size, QStringLiteral("canto.txt"), &bytes, &limit))
            return 0;
        const bool text = SongImport::decodeText(bytes, &input);
        if (!text && !input.isEmpty())
            FuzzCheck::broken("bytes refused as no text still give a text", input);
        for (const QChar c : std::as_const(input)) {
            if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r'
                && c != u'\f')
                FuzzCheck::broken("a song file's text holds a control character", input);
        }
        if (!QStringView(input).isValidUtf16())
            FuzzCheck::broken("a song file's text holds half a surrogate pair", input);
        if (!text)
            return 0;
    } else {
        input = QString::fromUtf8(bytes);
    }
    const Song song = SongImport::parse(input);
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
    if (song.groups.isEmpty())
        return 0;
    const QString imported = TestSupport::songDialogChange(SongData::fromImport(song, QString()));
    if (!imported.isEmpty())
        FuzzCheck::broken("the song text dialog changes an imported song", imported);
    // The new-song dialog's title field, given the input's first line as typed.
    Song titled = song;
    titled.title = input.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString made = TestSupport::songDialogChange(SongData::fromImport(titled, QString()));
    if (!made.isEmpty())
        FuzzCheck::broken("the song text dialog changes a new song", made);
    return 0;
}
