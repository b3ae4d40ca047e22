#include "model/library.h"
#include "model/formats.h"
#include "model/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

const QString songsFolder = QStringLiteral("canzoni");
const QString eventsFolder = QStringLiteral("eventi");
const QString templatesFolder = QStringLiteral("template");

QFileInfoList jsonFiles(const QString &folder, QDir::SortFlags sort = QDir::Unsorted)
{
    return QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, sort);
}

bool isSlideTemplate(const QVariantMap &templ)
{
    const QString use = templ.value(QStringLiteral("uso")).toString();
    return !templ.contains(QStringLiteral("uso")) || use == QStringLiteral("slide");
}

} // namespace

bool Library::open(const QString &path)
{
    root = QDir(path).absolutePath();
    songCache.clear();
    templateCache.clear();

    const QStringList folders{songsFolder, QStringLiteral("template/media"), eventsFolder,
                              QStringLiteral("sfondi"), QStringLiteral("media")};
    for (const QString &folder : folders) {
        if (!QDir().mkpath(root + QLatin1Char('/') + folder))
            return false;
    }
    removeStaleSaves(root, now());

    for (const QFileInfo &file : jsonFiles(root + QLatin1Char('/') + songsFolder)) {
        QJsonObject object;
        if (!readJson(file.filePath(), Formats::song, &object))
            continue;
        SongData record = songFromJson(object);
        // The file name is the id, whatever the document says.
        record.id = file.completeBaseName();
        songCache.insert(record.id, record);
    }

    for (const QFileInfo &file : jsonFiles(root + QLatin1Char('/') + templatesFolder)) {
        QJsonObject object;
        if (readJson(file.filePath(), Formats::templ, &object))
            templateCache.insert(file.completeBaseName(), object.toVariantMap());
    }

    const QString metaPath = root + QStringLiteral("/sfondi.json");
    QJsonObject meta;
    if (QFileInfo::exists(metaPath) && readJson(metaPath, Formats::backgrounds, &meta))
        backgroundMeta = meta.value(QStringLiteral("sfondi")).toObject().toVariantMap();

    loadLinked();

    if (songCache.isEmpty() && templateCache.isEmpty() && eventIds().isEmpty())
        seed();
    seedSystemTemplates();
    return true;
}

QStringList Library::eventIds() const
{
    QFileInfoList files = jsonFiles(root + QLatin1Char('/') + eventsFolder);
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime timeA = a.lastModified();
        const QDateTime timeB = b.lastModified();
        if (timeA != timeB)
            return timeA > timeB;
        return a.fileName() < b.fileName();
    });
    QStringList ids;
    ids.reserve(files.size());
    for (const QFileInfo &file : files)
        ids.append(file.completeBaseName());
    return ids;
}

QList<const SongData *> Library::songs() const
{
    QList<const SongData *> list;
    list.reserve(songCache.size());
    for (auto it = songCache.cbegin(); it != songCache.cend(); ++it)
        list.append(&it.value());
    std::sort(list.begin(), list.end(), [](const SongData *a, const SongData *b) {
        return QString::localeAwareCompare(a->titolo, b->titolo) < 0;
    });
    return list;
}

const SongData *Library::song(const QString &id) const
{
    const auto it = songCache.constFind(id);
    return it == songCache.cend() ? nullptr : &it.value();
}

QString Library::uniqueId(const QString &title, const QString &folder) const
{
    static const QRegularExpression marks(QStringLiteral("[\\x{0300}-\\x{036F}]"));
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));

    QString base = title.normalized(QString::NormalizationForm_D).toLower();
    base.remove(marks);
    base.replace(others, QStringLiteral("-"));
    base.truncate(60);
    while (base.startsWith(QLatin1Char('-')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('-')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("senza-titolo");

    // A song whose write is still deferred or failed reserves its id through the cache.
    auto taken = [&](const QString &candidate) {
        return QFileInfo::exists(QStringLiteral("%1/%2/%3.json").arg(root, folder, candidate))
               || (folder == songsFolder && songCache.contains(candidate));
    };
    QString candidate = base;
    for (int n = 2; taken(candidate); ++n)
        candidate = QStringLiteral("%1-%2").arg(base, QString::number(n));
    return candidate;
}

QString Library::saveSong(SongData song, bool deferred)
{
    if (song.id.isEmpty())
        song.id = uniqueId(song.titolo, songsFolder);
    for (SongGroupData &group : song.gruppi) {
        for (SongSlide &slide : group.slide) {
            if (slide.id.isEmpty())
                slide.id = newId();
        }
    }
    const QString path = QStringLiteral("%1/canzoni/%2.json").arg(root, song.id);
    if (!writeJson(path, songToJson(song), deferred) && !failedWrites.contains(path))
        return {};
    songCache.insert(song.id, song);
    return song.id;
}

bool Library::saveEvent(const EventData &event, bool deferred)
{
    EventData copy = event;
    if (copy.id.isEmpty())
        copy.id = uniqueId(copy.nome, eventsFolder);
    return writeJson(eventFile(copy.id), eventToJson(copy), deferred);
}

EventData Library::loadEvent(const QString &id)
{
    QJsonObject object;
    if (id.isEmpty() || !readJson(eventFile(id), Formats::event, &object))
        return {};
    EventData event = eventFromJson(object);
    event.id = id;
    return event;
}

bool Library::removeSong(const QString &id)
{
    QDir().mkpath(root + QStringLiteral("/cestino"));
    const bool moved = moveToTrash(QStringLiteral("%1/canzoni/%2.json").arg(root, id),
                                   QStringLiteral("%1/cestino/%2-%3.json").arg(root, id, stamp()));
    if (moved)
        songCache.remove(id);
    return moved;
}

bool Library::removeEvent(const QString &id)
{
    QDir().mkpath(root + QStringLiteral("/cestino"));
    return moveToTrash(eventFile(id),
                       QStringLiteral("%1/cestino/evento-%2-%3.json").arg(root, id, stamp()));
}

QStringList Library::templateIds() const
{
    QStringList ids = templateCache.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QVariantMap Library::templ(const QString &id) const
{
    QVariantMap map = templateCache.value(id);
    QVariantList elements;
    const QVariantList stored = map.value(QStringLiteral("elementi")).toList();
    for (const QVariant &value : stored) {
        QVariantMap element = value.toMap();
        const QVariant source = element.value(QStringLiteral("src"));
        const QString src = source.toString();
        // A "src" with ":" is a URL or a drive path already.
        if (source.typeId() == QMetaType::QString && !src.isEmpty()
            && !src.contains(QLatin1Char(':'))) {
            element.insert(
                QStringLiteral("src"),
                QUrl::fromLocalFile(root + QStringLiteral("/template/") + src).toString());
        }
        elements.append(element);
    }
    map.insert(QStringLiteral("elementi"), elements);
    map.insert(QStringLiteral("id"), id);
    return map;
}

QString Library::saveTemplate(QString id, QVariantMap templateMap)
{
    if (id.isEmpty())
        id = uniqueId(templateMap.value(QStringLiteral("nome")).toString(), templatesFolder);
    templateMap.insert(QStringLiteral("formato"), Formats::templ);
    templateMap.remove(QStringLiteral("id"));

    const QString folder = root + QStringLiteral("/template/");
    const QString prefix = QUrl::fromLocalFile(folder).toString();
    QVariantList elements;
    const QVariantList given = templateMap.value(QStringLiteral("elementi")).toList();
    for (const QVariant &value : given) {
        QVariantMap element = value.toMap();
        const QString src = element.value(QStringLiteral("src")).toString();
        if (src.startsWith(prefix)) {
            // The URL text encodes "#", "%" and "?" of a file name; the file keeps the plain name.
            const QString file = QUrl(src).toLocalFile();
            element.insert(QStringLiteral("src"), file.startsWith(folder) ? file.mid(folder.size())
                                                                          : src.mid(prefix.size()));
        }
        elements.append(element);
    }
    templateMap.insert(QStringLiteral("elementi"), elements);

    const QJsonObject object = QJsonObject::fromVariantMap(templateMap);
    const QString path = QStringLiteral("%1/template/%2.json").arg(root, id);
    if (!writeJson(path, object, false) && !failedWrites.contains(path))
        return {};
    // The cache holds what the file holds, so a reopen reads the same map.
    templateCache.insert(id, object.toVariantMap());
    return id;
}

QString Library::importTemplateAsset(const QString &filePath)
{
    const QFileInfo source(filePath);
    const QString folder = root + QStringLiteral("/template/media/");
    QString name = source.fileName();
    for (int n = 2; QFileInfo::exists(folder + name); ++n)
        name = QStringLiteral("%1-%2.%3")
                   .arg(source.completeBaseName(), QString::number(n), source.suffix());
    if (!QFile::copy(filePath, folder + name))
        return {};
    return QStringLiteral("media/") + name;
}

bool Library::removeTemplate(const QString &id)
{
    const auto it = templateCache.constFind(id);
    if (it == templateCache.cend())
        return false;
    if (isSlideTemplate(it.value())) {
        const qsizetype slideTemplates
            = std::count_if(templateCache.cbegin(), templateCache.cend(), isSlideTemplate);
        if (slideTemplates < 2)
            return false;
    }
    QDir().mkpath(root + QStringLiteral("/cestino"));
    if (!moveToTrash(QStringLiteral("%1/template/%2.json").arg(root, id),
                     QStringLiteral("%1/cestino/template-%2-%3.json").arg(root, id, stamp())))
        return false;
    templateCache.remove(id);
    return true;
}

QString Library::backgroundsDir() const
{
    return root + QStringLiteral("/sfondi");
}

QString Library::mediaDir() const
{
    return root + QStringLiteral("/media");
}

QString Library::eventFile(const QString &id) const
{
    return root + QStringLiteral("/eventi/") + id + QStringLiteral(".json");
}
