// Playlist files: ".m3u" and ".m3u8" lines and the music application's XML library. Every file
// gives its lists without an empty path; an ".m3u" gives one list of absolute paths named after
// the file, never more paths than it has lines, and nothing counted missing.
#include "audio/playlistjob.h"
#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

void checkM3u(const QByteArray &bytes, bool utf8)
{
    const PlaylistJob::Parsed parsed =
        PlaylistJob::readM3u(bytes, utf8, QStringLiteral("/musica/Lista.m3u8"));
    if (parsed.lists.size() != 1 || parsed.lists.first().name != QStringLiteral("Lista"))
        FuzzCheck::broken("an .m3u gives other than one list named after the file");
    if (parsed.missing != 0)
        FuzzCheck::broken("an .m3u counts missing entries while reading");
    const QStringList &paths = parsed.lists.first().paths;
    if (paths.size() > bytes.count('\n') + bytes.count('\r') + 1)
        FuzzCheck::broken("more paths than lines");
    for (const QString &path : paths) {
        if (path.isEmpty() || QDir::isRelativePath(path))
            FuzzCheck::broken("an .m3u path that is empty or relative", path);
    }
}

// The input as a playlist file the import reads within a limit one byte under, at or over its
// size: refused unread over it, read otherwise.
void checkLimit(const QByteArray &bytes)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("brevano-fuzz-%1-Lista.m3u8").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        FuzzCheck::broken("the input file cannot be written", path);
    file.close();
    PlaylistJob job;
    job.clock.start();
    job.file = path;
    job.suffix = QStringLiteral("m3u8");
    job.maxBytes = qMax<qint64>(0, bytes.size() - 1 + (bytes.isEmpty() ? 1 : uchar(bytes.at(0)) % 3));
    job.run();
    QFile::remove(path);
    if (bytes.size() > job.maxBytes && (job.read || job.refused != OutsideFile::Kind::TooLarge))
        FuzzCheck::broken("a playlist over the limit is read");
    if (bytes.size() <= job.maxBytes && !job.read)
        FuzzCheck::broken("a playlist within the limit is not read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // One input in four also goes through the file import, which is slow beside the parsers.
    if (!bytes.isEmpty() && uchar(bytes.back()) % 4 == 0)
        checkLimit(bytes);
    checkM3u(bytes, true);
    checkM3u(bytes, false);
    const PlaylistJob::Parsed library = PlaylistJob::readMusicLibrary(bytes);
    if (library.missing < 0)
        FuzzCheck::broken("a negative missing count");
    for (const PlaylistJob::List &list : library.lists) {
        if (list.paths.contains(QString()))
            FuzzCheck::broken("an empty path in a library list", list.name);
        if (!list.statuses.isEmpty())
            FuzzCheck::broken("a status before any check", list.name);
    }
    return 0;
}
