#include "audio/playlistjob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>
#include <QVariantMap>
#include <QXmlStreamReader>

namespace {

// Deeper than any real library; a file nested further is taken as malformed rather than let it
// run the stack out.
constexpr int kMaxDepth = 64;

QVariant readValue(QXmlStreamReader &reader, int depth)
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
            if (reader.name() == u"key")
                key = reader.readElementText();
            else
                map.insert(key, readValue(reader, depth + 1));
        }
        return map;
    }
    if (name == u"array") {
        QVariantList list;
        while (reader.readNextStartElement())
            list.append(readValue(reader, depth + 1));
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

} // namespace

QVariant readPlistValue(QXmlStreamReader &reader)
{
    return readValue(reader, 0);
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

PlaylistJob::Parsed PlaylistJob::readM3u(const QByteArray &bytes, bool utf8, const QString &file)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const QString text = utf8 ? QString::fromUtf8(bytes) : QString::fromLocal8Bit(bytes);
    const QFileInfo info(file);
    const QDir folder(info.absolutePath());
    List list;
    list.name = info.completeBaseName();
    const QStringList lines = text.split(lineBreaks, Qt::SkipEmptyParts);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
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

PlaylistJob::Parsed PlaylistJob::readMusicLibrary(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    QVariantMap root;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"plist") {
            if (reader.readNextStartElement())
                root = readPlistValue(reader).toMap();
            break;
        }
    }
    const QVariantMap tracks = root.value(QStringLiteral("Tracks")).toMap();
    const QVariantList playlists = root.value(QStringLiteral("Playlists")).toList();
    Parsed parsed;
    for (const QVariant &entry : playlists) {
        const QVariantMap playlist = entry.toMap();
        const QVariant master = playlist.value(QStringLiteral("Master"));
        if ((master.metaType() == QMetaType::fromType<bool>() && master.toBool())
            || playlist.contains(QStringLiteral("Distinguished Kind")))
            continue;
        List list;
        list.name = playlist.value(QStringLiteral("Name")).toString();
        const QVariantList items = playlist.value(QStringLiteral("Playlist Items")).toList();
        for (const QVariant &item : items) {
            const qint64 id = item.toMap().value(QStringLiteral("Track ID")).toLongLong();
            const QVariantMap track = tracks.value(QString::number(id)).toMap();
            const QString path = localFile(track.value(QStringLiteral("Location")).toString());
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
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return;
    beat();
    const QByteArray bytes = input.readAll();
    input.close();
    if (cancel.load())
        return;
    Parsed parsed = suffix == u"xml" ? readMusicLibrary(bytes)
                                     : readM3u(bytes, suffix == u"m3u8", file);
    for (List &list : parsed.lists) {
        list.statuses = QList<Seen>(list.paths.size(), Seen::NotChecked);
        list.tracks.reserve(list.paths.size());
        for (const QString &path : std::as_const(list.paths))
            list.tracks.append(AudioTrack::of(path));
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
            const Seen seen = QFileInfo::exists(paths.at(p)) ? Seen::Found : Seen::Missing;
            QMutexLocker lock(&mutex);
            lists[l].statuses[p] = seen;
        }
    }
}
