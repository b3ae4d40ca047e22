#include "model/library.h"

#include "model/datakeys.h"
#include "model/documents.h"
#include "model/fold.h"
#include "model/formats.h"
#include "model/stalesaves.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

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
    const QString use = templ.value(Keys::use).toString();
    return !templ.contains(Keys::use) || use == TemplateUses::slide;
}

// Orders songs by title exactly as comparing the titles with QString::localeAwareCompare does,
// with each title's collation key made once instead of in every comparison.
void sortByTitle(QList<const SongData *> &songs)
{
    const QCollator collator;
    // The C locale compares UTF-16 code units, which its keys would not reproduce.
    if (collator.locale().language() == QLocale::C) {
        std::sort(songs.begin(), songs.end(), [](const SongData *a, const SongData *b) {
            return QString::compare(a->titolo, b->titolo, Qt::CaseSensitive) < 0;
        });
        return;
    }
    struct Entry
    {
        QCollatorSortKey key;
        const SongData *song;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(songs.size()));
    for (const SongData *song : std::as_const(songs))
        entries.push_back({collator.sortKey(song->titolo), song});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // An empty title sorts first, as localeAwareCompare has it, whatever its key.
        if (a.song->titolo.isEmpty() || b.song->titolo.isEmpty())
            return a.song->titolo.isEmpty() && !b.song->titolo.isEmpty();
        return a.key.compare(b.key) < 0;
    });
    for (qsizetype i = 0; i < songs.size(); ++i)
        songs[i] = entries[size_t(i)].song;
}

// Serials of song orders, unique in the run.
quint64 nextSongSerial()
{
    static std::atomic<quint64> serials = 0;
    return ++serials;
}

// What the shell chose for this run; read when a library is made.
QString s_seedLanguage = QStringLiteral("it");
QString s_seedDemoDir;

} // namespace

QFileInfoList newestFirst(const QFileInfoList &entries)
{
    // Milliseconds, as the toolkit's times count them, so equal times stay equal.
    std::vector<std::pair<qint64, QFileInfo>> dated;
    dated.reserve(entries.size());
    for (const QFileInfo &entry : entries) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(
            std::filesystem::path(entry.filePath().toStdU16String()), error);
        const qint64 ms
            = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
        dated.emplace_back(error ? std::numeric_limits<qint64>::min() : ms, entry);
    }
    std::sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second.fileName() < b.second.fileName();
    });
    QFileInfoList sorted;
    sorted.reserve(entries.size());
    for (const auto &[time, entry] : dated)
        sorted.append(entry);
    return sorted;
}

void Library::setSeedLanguage(const QString &language)
{
    s_seedLanguage = language;
}

void Library::setSeedDemoDir(const QString &folder)
{
    s_seedDemoDir = folder;
}

Library::Library() : m_seed(s_seedLanguage, s_seedDemoDir) { }

Library::Library(const QString &root) : Library()
{
    m_root = root.isEmpty() ? QString() : QDir(root).absolutePath();
}

void Library::setClock(Clock clock)
{
    m_clock = clock;
    m_files.setClock(std::move(clock));
}

QDateTime Library::now() const
{
    return timeOf(m_clock);
}

void Library::setLinkedExists(std::function<bool(const QString &path)> exists)
{
    m_linkedExists = std::move(exists);
}

void Library::setSeed(LibrarySeed seed)
{
    m_seed = std::move(seed);
}

void Library::setSongParser(LibrarySeed::SongParser parser)
{
    m_seed.setSongParser(std::move(parser));
}

bool Library::open(const QString &path)
{
    m_root = QDir(path).absolutePath();
    m_songs.clear();
    m_songOrder = {};
    m_templates.clear();

    const QStringList folders{songsFolder, QStringLiteral("template/media"), eventsFolder,
                              QStringLiteral("sfondi"), QStringLiteral("media")};
    for (const QString &folder : folders) {
        if (!QDir().mkpath(m_root + QLatin1Char('/') + folder))
            return false;
    }
    removeStaleSaves(m_root, now());
    // No copy into the backgrounds runs before the library is open.
    removeBackgroundLeftovers(backgroundsDir());

    for (const QFileInfo &file : jsonFiles(m_root + QLatin1Char('/') + songsFolder)) {
        QJsonObject object;
        if (!readJson(file.filePath(), Formats::song, &object))
            continue;
        SongData record = songFromJson(object);
        // The file name is the id, whatever the document says.
        record.id = file.completeBaseName();
        m_songs.insert(record.id, record);
    }

    for (const QFileInfo &file : jsonFiles(m_root + QLatin1Char('/') + templatesFolder)) {
        QJsonObject object;
        if (readJson(file.filePath(), Formats::templ, &object))
            m_templates.insert(file.completeBaseName(), object.toVariantMap());
    }

    const QString metaPath = m_root + QStringLiteral("/sfondi.json");
    QJsonObject meta;
    if (QFileInfo::exists(metaPath) && readJson(metaPath, Formats::backgrounds, &meta))
        m_backgroundMeta = meta.value(Keys::backgrounds).toObject().toVariantMap();

    loadLinked();

    if (m_songs.isEmpty() && m_templates.isEmpty() && eventIds().isEmpty())
        m_seed.seed(*this);
    m_seed.seedSystemTemplates(*this);
    return true;
}

QStringList Library::eventIds() const
{
    const QFileInfoList files = newestFirst(jsonFiles(m_root + QLatin1Char('/') + eventsFolder));
    QStringList ids;
    ids.reserve(files.size());
    QStringList writing;
    for (const QFileInfo &file : files) {
        // A write under way gives its file the newest time as soon as it lands.
        if (m_files.hasHandoffs() && m_files.hasPendingWrite(file.filePath()))
            writing.append(file.completeBaseName());
        else
            ids.append(file.completeBaseName());
    }
    return writing + ids;
}

QByteArray Library::eventBytes(const QString &id) const
{
    QByteArray bytes;
    if (m_files.pendingBytes(eventFile(id), &bytes))
        return bytes;
    QFile file(eventFile(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<std::pair<QString, QString>> Library::eventNames() const
{
    QList<std::pair<QString, QString>> names;
    const QStringList ids = eventIds();
    names.reserve(ids.size());
    for (const QString &id : ids) {
        // Read straight from the file: readJson would move a damaged one aside.
        QString name = id;
        const QJsonValue stored
            = QJsonDocument::fromJson(eventBytes(id)).object().value(Keys::name);
        if (stored.isString())
            name = stored.toString();
        names.append({id, name});
    }
    return names;
}

QList<const SongData *> Library::songs() const
{
    return songOrder().songs;
}

quint64 Library::songsSerial() const
{
    return songOrder().serial;
}

const Library::SongOrder &Library::songOrder() const
{
    // Sorted again only after the songs or the collation locale changed.
    const QLocale locale = QCollator().locale();
    if (m_songOrder.serial != 0 && m_songOrder.locale == locale)
        return m_songOrder;
    QList<const SongData *> list;
    list.reserve(m_songs.size());
    for (auto it = m_songs.cbegin(); it != m_songs.cend(); ++it)
        list.append(&it.value());
    sortByTitle(list);
    m_songOrder = {list, locale, nextSongSerial()};
    return m_songOrder;
}

const SongData *Library::song(const QString &id) const
{
    const auto it = m_songs.constFind(id);
    return it == m_songs.cend() ? nullptr : &it.value();
}

QString Library::uniqueId(const QString &title, const QString &folder) const
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));

    QString base = fold(title);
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
        return QFileInfo::exists(QStringLiteral("%1/%2/%3.json").arg(m_root, folder, candidate))
               || (folder == songsFolder && m_songs.contains(candidate));
    };
    QString candidate = base;
    for (int n = 2; taken(candidate); ++n)
        candidate = QStringLiteral("%1-%2").arg(base, QString::number(n));
    return candidate;
}

QString Library::saveSong(SongData song, bool deferred)
{
    return storeSong(std::move(song), [&](const QString &path, const QJsonObject &json) {
        return writeJson(path, json, deferred) || m_files.hasFailedWrite(path);
    });
}

QString Library::handOffSong(SongData song, QJsonObject *written)
{
    return storeSong(std::move(song), [&](const QString &path, const QJsonObject &json) {
        if (written)
            *written = json;
        return handOffJson(path, json);
    });
}

QString Library::storeSong(
    SongData song, const std::function<bool(const QString &path, const QJsonObject &json)> &write)
{
    if (song.id.isEmpty())
        song.id = uniqueId(song.titolo, songsFolder);
    for (SongGroupData &group : song.gruppi) {
        for (SongSlide &slide : group.slide) {
            if (slide.id.isEmpty())
                slide.id = newId();
        }
    }
    const QString path = QStringLiteral("%1/canzoni/%2.json").arg(m_root, song.id);
    if (!write(path, songToJson(song)))
        return {};
    const SongData *before = this->song(song.id);
    const bool sameTitle = before && before->titolo == song.titolo;
    m_songs.insert(song.id, song);
    // Typing in a song's slides saves it again and again under the same title: where the new
    // text took the old one's place, the order stands and only its serial is new.
    if (sameTitle && this->song(song.id) == before && m_songOrder.serial != 0)
        m_songOrder.serial = nextSongSerial();
    else
        m_songOrder = {};
    return song.id;
}

bool Library::saveEvent(const EventData &event, bool deferred)
{
    EventData copy = event;
    if (copy.id.isEmpty())
        copy.id = uniqueId(copy.nome, eventsFolder);
    return writeJson(eventFile(copy.id), eventToJson(copy), deferred);
}

std::shared_ptr<JsonFiles::Handoff> Library::handOffEventWrite(const EventData &event)
{
    // The event is copied: its lists are shared until the next edit changes them.
    return m_files.handOff(eventFile(event.id), [event](QByteArray *bytes, QJsonObject *object) {
        *object = eventToJson(event);
        *bytes = QJsonDocument(*object).toJson(QJsonDocument::Indented);
        return true;
    });
}

EventData Library::loadEvent(const QString &id)
{
    if (id.isEmpty())
        return {};
    const QString path = eventFile(id);
    // A rewrite handed to another thread lands first.
    m_files.complete(path);
    // A deferred write goes to disk first. If that write, or an earlier one, failed and waits
    // for its retry, the file is older than the event last saved: reading it would bring the
    // old event back, and the next edit would write the old text over the newer one.
    if (m_files.hasDeferredWrite(path))
        m_files.flush();
    QJsonObject object;
    if (m_files.hasFailedWrite(path))
        object = m_files.failedWrite(path);
    else if (!readJson(path, Formats::event, &object))
        return {};
    EventData event = eventFromJson(object);
    event.id = id;
    return event;
}

bool Library::removeSong(const QString &id)
{
    QDir().mkpath(m_root + QStringLiteral("/cestino"));
    const bool moved
        = moveToTrash(QStringLiteral("%1/canzoni/%2.json").arg(m_root, id),
                      QStringLiteral("%1/cestino/%2-%3.json").arg(m_root, id, stamp()));
    if (moved) {
        m_songs.remove(id);
        m_songOrder = {};
    }
    return moved;
}

bool Library::removeEvent(const QString &id)
{
    QDir().mkpath(m_root + QStringLiteral("/cestino"));
    return moveToTrash(eventFile(id),
                       QStringLiteral("%1/cestino/evento-%2-%3.json").arg(m_root, id, stamp()));
}

QStringList Library::templateIds() const
{
    QStringList ids = m_templates.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QVariantMap Library::templ(const QString &id) const
{
    QVariantMap map = m_templates.value(id);
    QVariantList elements;
    const QVariantList stored = map.value(Keys::elements).toList();
    for (const QVariant &value : stored) {
        QVariantMap element = value.toMap();
        const QVariant source = element.value(Keys::source);
        const QString src = source.toString();
        // A "src" with ":" is a URL or a drive path already.
        if (source.typeId() == QMetaType::QString && !src.isEmpty()
            && !src.contains(QLatin1Char(':'))) {
            element.insert(
                Keys::source,
                QUrl::fromLocalFile(m_root + QStringLiteral("/template/") + src).toString());
        }
        elements.append(element);
    }
    map.insert(Keys::elements, elements);
    map.insert(QStringLiteral("id"), id);
    return map;
}

QString Library::saveTemplate(QString id, QVariantMap templateMap)
{
    const bool created = id.isEmpty();
    if (created)
        id = uniqueId(templateMap.value(Keys::name).toString(), templatesFolder);
    templateMap.insert(Formats::key, Formats::templ);
    templateMap.remove(QStringLiteral("id"));

    const QString folder = m_root + QStringLiteral("/template/");
    const QString prefix = QUrl::fromLocalFile(folder).toString();
    QVariantList elements;
    const QVariantList given = templateMap.value(Keys::elements).toList();
    for (const QVariant &value : given) {
        QVariantMap element = value.toMap();
        const QString src = element.value(Keys::source).toString();
        if (src.startsWith(prefix)) {
            // The URL text encodes "#", "%" and "?" of a file name; the file keeps the plain name.
            const QString file = QUrl(src).toLocalFile();
            element.insert(Keys::source, file.startsWith(folder) ? file.mid(folder.size())
                                                                 : src.mid(prefix.size()));
        }
        elements.append(element);
    }
    templateMap.insert(Keys::elements, elements);

    const QJsonObject object = QJsonObject::fromVariantMap(templateMap);
    const QString path = QStringLiteral("%1/template/%2.json").arg(m_root, id);
    if (!writeJson(path, object, false)) {
        // A new template that never reached the disk is not made at all: keeping it for a retry
        // would report a template that a restart has lost.
        if (created) {
            m_files.forget(path);
            return {};
        }
        if (!m_files.hasFailedWrite(path))
            return {};
    }
    // The cache holds what the file holds, so a reopen reads the same map.
    m_templates.insert(id, object.toVariantMap());
    return id;
}

QString Library::importTemplateAsset(const QString &filePath)
{
    const QFileInfo source(filePath);
    const QString folder = m_root + QStringLiteral("/template/media/");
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
    if (!m_templates.contains(id) || isLastSlideTemplate(id))
        return false;
    QDir().mkpath(m_root + QStringLiteral("/cestino"));
    if (!moveToTrash(QStringLiteral("%1/template/%2.json").arg(m_root, id),
                     QStringLiteral("%1/cestino/template-%2-%3.json").arg(m_root, id, stamp())))
        return false;
    m_templates.remove(id);
    return true;
}

bool Library::isLastSlideTemplate(const QString &id) const
{
    const auto it = m_templates.constFind(id);
    return it != m_templates.cend() && isSlideTemplate(it.value())
           && std::count_if(m_templates.cbegin(), m_templates.cend(), isSlideTemplate) < 2;
}

QString Library::backgroundsDir() const
{
    return m_root + QStringLiteral("/sfondi");
}

QString Library::mediaDir() const
{
    return m_root + QStringLiteral("/media");
}

QString Library::eventFile(const QString &id) const
{
    return m_root + QStringLiteral("/eventi/") + id + QStringLiteral(".json");
}
