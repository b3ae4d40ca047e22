#include "audio/playlistjob.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QVariantMap>
#include <QXmlStreamReader>

namespace {

// Deeper than any real library; a file nested further is taken as malformed rather than let it
// run the stack out.
constexpr int kMaxDepth = 64;
// Entries read between two signs of life: the heartbeat is cheap, but not free.
constexpr int kStepsPerBeat = 256;

// step, when given, is asked at every entry of a dict or an array: false stops the reading.
QVariant readValue(QXmlStreamReader &reader, int depth, const std::function<bool()> *step)
{
    if (depth > kMaxDepth) {
        reader.raiseError(QStringLiteral("nested too deeply"));
        return {};
    }
    const QStringView name = reader.name();
    if (name == u"dict") {
        QVariantMap map;
        QString key;
        while (reader.readNextStartElement()) {
            if (step && !(*step)())
                break;
            if (reader.name() == u"key")
                key = reader.readElementText();
            else
                map.insert(key, readValue(reader, depth + 1, step));
        }
        return map;
    }
    if (name == u"array") {
        QVariantList list;
        while (reader.readNextStartElement()) {
            if (step && !(*step)())
                break;
            list.append(readValue(reader, depth + 1, step));
        }
        return list;
    }
    if (name == u"true" || name == u"false") {
        const bool value = name == u"true";
        reader.skipCurrentElement();
        return value;
    }
    if (name == u"integer") {
        bool ok = false;
        const qint64 value = reader.readElementText().trimmed().toLongLong(&ok);
        return ok ? value : qint64(0);
    }
    return reader.readElementText();
}

// How the audio formats the players read begin.
bool audioSignature(const QByteArray &head)
{
    static const QByteArray starts[] = {
        QByteArrayLiteral("ID3"),  QByteArrayLiteral("RIFF"),  QByteArrayLiteral("RF64"),
        QByteArrayLiteral("FORM"), QByteArrayLiteral("fLaC"),  QByteArrayLiteral("OggS"),
        QByteArrayLiteral("caff"), QByteArrayLiteral("MThd"),  QByteArrayLiteral(".snd"),
        QByteArrayLiteral("wvpk"), QByteArrayLiteral("MAC "),  QByteArrayLiteral("TTA1"),
        QByteArrayLiteral("#!AMR"), QByteArray("\x30\x26\xb2\x75", 4),
        QByteArray("\x1a\x45\xdf\xa3", 4)};
    for (const QByteArray &start : starts) {
        if (head.startsWith(start))
            return true;
    }
    // An MPEG audio or AAC stream without a tag begins with a frame sync.
    if (head.size() >= 2 && uchar(head.at(0)) == 0xff && (uchar(head.at(1)) & 0xe0) == 0xe0)
        return true;
    // MP4 and M4A: the first box, after its size, names the brand.
    return head.mid(4, 4) == "ftyp";
}

QByteArray headOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(PlaylistJob::HeadBytes) : QByteArray();
}

} // namespace

bool PlaylistJob::readsAsText(const QByteArray &head)
{
    if (head.isEmpty() || audioSignature(head))
        return false;
    for (const char c : head) {
        const uchar byte = uchar(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f'
             && byte != '\v')
            || byte == 0x7f)
            return false;
    }
    // Without a final flush a character cut off at the end is no error.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(head);
    return !utf8.hasError();
}

QVariant readPlistValue(QXmlStreamReader &reader)
{
    return readValue(reader, 0, nullptr);
}

QString PlaylistJob::localFile(const QString &url)
{
    QUrl parsed(url);
    // "file://localhost/x" would become "//localhost/x", a path that never exists.
    if (parsed.scheme() == u"file"
        && parsed.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        parsed.setHost(QString());
    return parsed.isLocalFile() ? parsed.toLocalFile() : QString();
}

PlaylistJob::Parsed PlaylistJob::readM3u(const QByteArray &bytes, bool utf8, const QString &file,
                                         const Alive &alive)
{
    const QString text = utf8 ? QString::fromUtf8(bytes) : QString::fromLocal8Bit(bytes);
    const QFileInfo info(file);
    const QDir folder(info.absolutePath());
    List list;
    list.name = info.completeBaseName();
    qsizetype start = 0;
    int seen = 0;
    while (start < text.size()) {
        if (alive && ++seen % kStepsPerBeat == 0 && !alive())
            break;
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        const QString line = QStringView(text).mid(start, end - start).trimmed().toString();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString path = line.startsWith(QStringLiteral("file:")) ? localFile(line) : line;
        if (path.isEmpty())
            continue;
        if (QDir::isRelativePath(path))
            path = folder.filePath(path);
        list.paths.append(path);
    }
    Parsed parsed;
    parsed.lists.append(list);
    return parsed;
}

namespace {

// The keys of the library's track entries → each track's location; every other value of a
// track is skipped unread.
QHash<QString, QString> readTracks(QXmlStreamReader &reader, const std::function<bool()> &step)
{
    QHash<QString, QString> locations;
    if (reader.name() != u"dict") {
        reader.skipCurrentElement();
        return locations;
    }
    QString key;
    while (reader.readNextStartElement()) {
        if (!step())
            return locations;
        if (reader.name() == u"key") {
            key = reader.readElementText();
            continue;
        }
        QString location;
        if (reader.name() == u"dict") {
            QString field;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"key")
                    field = reader.readElementText();
                else if (field == u"Location")
                    location = reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
        } else {
            reader.skipCurrentElement();
        }
        locations.insert(key, location);
    }
    return locations;
}

} // namespace

PlaylistJob::Parsed PlaylistJob::readMusicLibrary(const QByteArray &bytes, const Alive &alive)
{
    // Through a device the reader decodes the text as it goes, not all of it before the first
    // element: a large library shows its progress from the start.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    int seen = 0;
    // False once the job was given up: the reader then stops where it is.
    const std::function<bool()> step = [&] {
        if (alive && ++seen % kStepsPerBeat == 0 && !alive()) {
            reader.raiseError(QStringLiteral("given up"));
            return false;
        }
        return true;
    };
    QHash<QString, QString> locations;
    QVariantList playlists;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"plist") {
            if (reader.readNextStartElement() && reader.name() == u"dict") {
                QString key;
                while (reader.readNextStartElement()) {
                    if (!step())
                        break;
                    if (reader.name() == u"key")
                        key = reader.readElementText();
                    else if (key == u"Tracks")
                        locations = readTracks(reader, step);
                    else if (key == u"Playlists")
                        playlists = readValue(reader, 0, &step).toList();
                    else
                        reader.skipCurrentElement();
                }
            }
            break;
        }
    }
    Parsed parsed;
    for (const QVariant &entry : std::as_const(playlists)) {
        const QVariantMap playlist = entry.toMap();
        const QVariant master = playlist.value(QStringLiteral("Master"));
        if ((master.metaType() == QMetaType::fromType<bool>() && master.toBool())
            || playlist.contains(QStringLiteral("Distinguished Kind")))
            continue;
        List list;
        list.name = playlist.value(QStringLiteral("Name")).toString();
        const QVariantList items = playlist.value(QStringLiteral("Playlist Items")).toList();
        for (const QVariant &item : items) {
            if (!step())
                return parsed;
            const qint64 id = item.toMap().value(QStringLiteral("Track ID")).toLongLong();
            const QString path = localFile(locations.value(QString::number(id)));
            if (path.isEmpty())
                ++parsed.missing;
            else
                list.paths.append(path);
        }
        parsed.lists.append(list);
    }
    return parsed;
}

void PlaylistJob::run()
{
    beat();
    if (hook)
        hook(file);
    const Alive alive = [this] {
        beat();
        return !cancel.load();
    };
    QByteArray bytes;
    const OutsideFile::Status status = OutsideFile::read(file, maxBytes, &bytes, alive);
    if (status.kind != OutsideFile::Kind::Regular) {
        if (status.kind == OutsideFile::Kind::NotAFile || status.kind == OutsideFile::Kind::TooLarge) {
            QMutexLocker lock(&mutex);
            refused = status.kind;
        }
        return;
    }
    if (cancel.load())
        return;
    Parsed parsed = suffix == u"xml" ? readMusicLibrary(bytes, alive)
                                     : readM3u(bytes, suffix == u"m3u8", file, alive);
    bytes.clear();
    if (cancel.load())
        return;
    for (List &list : parsed.lists) {
        list.statuses = QList<Seen>(list.paths.size(), Seen::NotChecked);
        list.tracks.reserve(list.paths.size());
        for (const QString &path : std::as_const(list.paths)) {
            list.tracks.append(AudioTrack::of(path));
            beat();
        }
    }
    {
        QMutexLocker lock(&mutex);
        read = true;
        missing = parsed.missing;
        lists = parsed.lists;
    }
    for (qsizetype l = 0; l < parsed.lists.size(); ++l) {
        const QStringList &paths = parsed.lists.at(l).paths;
        for (qsizetype p = 0; p < paths.size(); ++p) {
            if (cancel.load())
                return;
            beat();
            if (hook)
                hook(paths.at(p));
            // A track is a regular file with something in it: never a folder, a device, a pipe or
            // a file of the kernel's such as /proc/self/mem.
            const OutsideFile::Status track = OutsideFile::statusNow(paths.at(p));
            Seen seen = track.kind == OutsideFile::Kind::Regular && track.size > 0 ? Seen::Found
                                                                                  : Seen::Missing;
            // Without an audio suffix the content tells: a list or a note would only fail once
            // played. A file named as audio stays whatever it holds.
            if (seen == Seen::Found && !hasAudioSuffix(paths.at(p))
                && readsAsText(headOf(paths.at(p))))
                seen = Seen::NotAudio;
            QMutexLocker lock(&mutex);
            lists[l].statuses[p] = seen;
        }
    }
    // Only this thread changes the lists: reading them here needs no lock.
    QList<List> done = lists;
    for (List &list : done) {
        beat();
        list.kept.reserve(list.tracks.size());
        for (qsizetype p = 0; p < list.paths.size(); ++p) {
            if (list.statuses.at(p) == Seen::Found)
                list.kept.append(list.tracks.at(p));
            else if (list.statuses.at(p) == Seen::NotAudio)
                list.notAudio.append(list.paths.at(p));
            else
                ++list.left;
        }
        // What the service's thread needs no more is let go of here.
        list.paths.clear();
        list.statuses.clear();
        list.tracks.clear();
    }
    QMutexLocker lock(&mutex);
    if (cancel.load())
        return;
    lists = std::move(done);
    picked = true;
}

bool PlaylistJob::hasAudioSuffix(const QString &path)
{
    static const QSet<QString> suffixes{QStringLiteral("mp3"),  QStringLiteral("m4a"),
                                        QStringLiteral("aac"),  QStringLiteral("wav"),
                                        QStringLiteral("aif"),  QStringLiteral("aiff"),
                                        QStringLiteral("flac"), QStringLiteral("ogg"),
                                        QStringLiteral("opus"), QStringLiteral("caf")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}
