/*
 * Fills a library from Qt resources and an optional demo folder on disk. The first-run path saves
 * slide templates, songs, background metadata and the demo event, then writes the sample playlist;
 * the event gains its notices in memory before it is saved. A second path saves system templates
 * whose ids are not yet in a list file, then rewrites old labels in the stored templates. Both
 * paths take translations from one names table, where a missing entry leaves the built-in text. A
 * step whose source is absent is skipped without a report.
 */
#include "model/libraryseed.h"

#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/documents.h"
#include "model/formats.h"
#include "model/library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

namespace {

// Ends with a slash because bare file and folder names are appended to it.
const QString kSeed = QStringLiteral(":/quorvella/seme/");

// The interface languages; the code ends up in resource and demo folder paths, so nothing
// else is taken.
const QStringList seedLanguages{QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("es"),
                                QStringLiteral("pt"), QStringLiteral("de"), QStringLiteral("fr")};

// ok tells only whether the file opened: an empty file gives true and no bytes.
QByteArray readResource(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// JSON that does not parse also gives an empty object, with ok still true, so callers must cope
// with missing keys even after a successful read.
QJsonObject readJsonResource(const QString &path, bool *ok)
{
    const QByteArray bytes = readResource(path, ok);
    return *ok ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
}

// A table without this section gives an empty map, just as the empty Italian table does, so nameOr
// then ends at its fallback.
QVariantMap noticeNames(const QVariantMap &names)
{
    return names.value(QStringLiteral("avvisi")).toMap();
}

// A key that is present wins even when its value is empty; the fallback serves only a missing key.
QString nameOr(const QVariantMap &map, const QString &key, const QString &fallback)
{
    return map.contains(key) ? map.value(key).toString() : fallback;
}

// The demo media folder under "media", made when missing; its library-relative path.
QString demoMediaFolder(const QString &root, const QVariantMap &names)
{
    const QString folder
        = nameOr(noticeNames(names), QStringLiteral("cartella"), QStringLiteral("Esempi"));
    // The result is not checked here: if the folder cannot be made, the copy in placeDemoFile
    // fails and its caller drops that item.
    QDir().mkpath(QStringLiteral("%1/media/%2").arg(root, folder));
    return folder;
}

// Copies a demo file unless the target is there already; true when the target exists after.
bool placeDemoFile(const QString &source, const QString &target)
{
    // QFile::copy refuses to overwrite, so without the exists test a file left from before would
    // count as a failure. An existing target keeps its content.
    if (!QFileInfo::exists(target) && !QFile::copy(source, target))
        return false;
    // Copies keep the source's mode, which may be read-only.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

// Written once each; the list file remembers them so a deleted one stays deleted.
const QStringList systemTemplateIds{QStringLiteral("palco"), QStringLiteral("messaggio"),
                                    QStringLiteral("timer"), QStringLiteral("regia")};

QString systemListPath(const QString &root)
{
    return root + QStringLiteral("/template/.sistema");
}

// A missing or unreadable list reads as empty, so each system template then counts as never
// seeded.
QStringList readSystemList(const QString &root)
{
    QFile file(systemListPath(root));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeSystemList(const QString &root, const QStringList &ids)
{
    QFile file(systemListPath(root));
    // Unreported on purpose: the next open records the ids again, the templates now exist.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    file.write(ids.join(QLatin1Char('\n')).toUtf8());
}

// There is no ok flag as in readJsonResource: a missing file, bad JSON and an empty object all
// give an empty map, which seedSystemTemplates takes as nothing to save.
QVariantMap seedResourceMap(const QString &name)
{
    QFile file(kSeed + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

} // namespace

// The match is exact and case-sensitive, so "EN" or "en_US" also falls back to "it".
LibrarySeed::LibrarySeed(const QString &language, const QString &demoFolder, SongParser parser)
    : m_language(seedLanguages.contains(language) ? language : QStringLiteral("it")),
      m_demoFolder(demoFolder),
      m_parser(std::move(parser))
{ }

void LibrarySeed::setSongParser(SongParser parser)
{
    m_parser = std::move(parser);
}

// The resource is read again on each call, so seed fetches the table once and hands it down to its
// helpers.
QVariantMap LibrarySeed::names() const
{
    if (m_language == QStringLiteral("it"))
        return {};
    // The flag is not looked at because a failed read gives an empty object, and the lookup below
    // then gives an empty map.
    bool ok = false;
    const QJsonObject all = readJsonResource(kSeed + QStringLiteral("nomi.json"), &ok);
    return all.value(m_language).toObject().toVariantMap();
}

// Templates, songs and the event are saved under fixed ids without a look at what the library
// holds, so this must run only on an empty one. Only the media copies and the playlist check for
// existing files.
void LibrarySeed::seed(Library &library) const
{
    const QVariantMap names = this->names();

    // The fallback covers the whole set: once the language folder exists, songs, backgrounds and
    // the event are all read from it, and a file missing there is not looked up in the Italian
    // set.
    QString base = kSeed;
    if (m_language != QStringLiteral("it")) {
        const QString localized = kSeed + QStringLiteral("lingue/") + m_language + QLatin1Char('/');
        if (QFileInfo(localized).isDir())
            base = localized;
    }

    // These come from kSeed, not base: one copy of each template serves all languages and is
    // translated through the names table.
    const QStringList slideTemplates{TemplateIds::songs, TemplateIds::bible};
    for (const QString &id : slideTemplates) {
        bool ok = false;
        const QJsonObject object
            = readJsonResource(kSeed + QStringLiteral("template-%1.json").arg(id), &ok);
        if (ok)
            library.saveTemplate(id, localizedTemplate(object.toVariantMap(), names));
    }

    const QString source
        = names.value(QStringLiteral("fonte"), QStringLiteral("canzone di esempio di Brevano"))
              .toString();
    // Calling an empty std::function throws, so without a parser the songs are passed over.
    if (m_parser) {
        const QFileInfoList files = QDir(base + QStringLiteral("canzoni"))
                                        .entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
        for (const QFileInfo &file : files) {
            bool ok = false;
            const QByteArray bytes = readResource(file.filePath(), &ok);
            if (!ok)
                continue;
            SongData song = SongData::fromImport(m_parser(QString::fromUtf8(bytes)), source);
            song.templ = TemplateIds::songs;
            // fromImport sets neither id nor template. Only the last suffix is cut, so "a.b.txt"
            // gives the id "a.b".
            song.id = file.completeBaseName();
            library.saveSong(song, false);
        }
    }

    bool ok = false;
    const QJsonObject meta = readJsonResource(base + QStringLiteral("sfondi.json"), &ok);
    if (ok) {
        const QVariantMap entries = meta.value(Keys::backgrounds).toObject().toVariantMap();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            library.setBackgroundMeta(it.key(), it.value().toMap());
    }

    const QJsonObject demo = readJsonResource(base + QStringLiteral("evento-demo.json"), &ok);
    if (ok) {
        EventData event = eventFromJson(demo);
        event.id = QStringLiteral("demo");
        // Must come before saveEvent, since the notices are added only to this event in memory.
        seedNotices(library, event, names);
        library.saveEvent(event, false);
    }

    seedPlaylist(library, names);
}

// Adds one block of picture and video slides to the first scaletta of the first giorno. The checks
// come before demoMediaFolder, so an event that cannot take the block leaves no empty media folder
// behind.
void LibrarySeed::seedNotices(Library &library, EventData &event, const QVariantMap &names) const
{
    if (m_demoFolder.isEmpty())
        return;
    // Chosen apart from the resource folder in seed: with "de" and no "de" demo folder, the
    // Italian pictures are used while the names stay German.
    const QString language = QFileInfo(m_demoFolder + QLatin1Char('/') + m_language).isDir()
                                 ? m_language
                                 : QStringLiteral("it");
    const QString pictures = m_demoFolder + QLatin1Char('/') + language + QLatin1Char('/');
    // Only the first picture is probed; another missing one just loses its own slide in addSlide.
    // The isEmpty tests must precede first(), which needs a non-empty list.
    if (!QFileInfo::exists(pictures + QStringLiteral("avviso-1.jpg")) || event.giorni.isEmpty()
        || event.giorni.first().scalette.isEmpty())
        return;

    const QString root = library.root();
    const QVariantMap notices = noticeNames(names);
    const QString folder = demoMediaFolder(root, names);

    EventElement block;
    block.uid = QStringLiteral("demo-avvisi");
    block.tipo = BlockKinds::free;
    block.titolo = nameOr(notices, QStringLiteral("blocco"), QStringLiteral("Avvisi"));

    // The slide stores a path relative to the library root, while the copy needs the full one. A
    // failed copy adds no slide, so no slide points to a file that was never placed.
    auto addSlide = [&](const QString &sourceFile, const QString &targetName, const QString &kind) {
        const QString mediaPath = QStringLiteral("media/%1/%2").arg(folder, targetName);
        if (!placeDemoFile(sourceFile, root + QLatin1Char('/') + mediaPath))
            return;
        block.slide.append(FreeSlide{newId(), kind, QString(), mediaPath, QVariantMap()});
    };

    // A list in the table replaces the defaults as a whole, even when it is shorter or empty. The
    // names must differ, because a repeated one finds its target already there and both slides
    // would show the first picture.
    const QStringList pictureNames
        = notices.contains(QStringLiteral("immagini"))
              ? notices.value(QStringLiteral("immagini")).toStringList()
              : QStringList{QStringLiteral("Benvenuti"), QStringLiteral("Cena comunitaria"),
                            QStringLiteral("Battesimi")};
    for (int n = 1; n <= 3; ++n) {
        // With two names in the list, n = 3 fails 3 <= 2, so avviso-3.jpg is copied as "3.jpg".
        const QString name = n <= pictureNames.size() ? pictureNames.at(n - 1) : QString::number(n);
        addSlide(pictures + QStringLiteral("avviso-%1.jpg").arg(n), name + QStringLiteral(".jpg"),
                 SlideKinds::picture);
    }
    // The video lies directly in the demo folder and is shared by the languages; only the name of
    // its copy is translated.
    addSlide(m_demoFolder + QStringLiteral("/countdown.mp4"),
             nameOr(notices, QStringLiteral("video"), QStringLiteral("Conto alla rovescia"))
                 + QStringLiteral(".mp4"),
             SlideKinds::video);

    // An empty block is never added, for instance when each copy failed.
    if (!block.slide.isEmpty())
        event.giorni.first().scalette.first().elementi.append(block);
}

// Copies the sample track into the library's media folder and writes a playlist document with that
// single entry. An existing playlist.json stops it before anything is copied.
void LibrarySeed::seedPlaylist(Library &library, const QVariantMap &names) const
{
    const QString root = library.root();
    const QString track = m_demoFolder + QStringLiteral("/countdown-to-c.m4a");
    const QString playlistPath = root + QStringLiteral("/playlist.json");
    // With an empty demo folder, track would be "/countdown-to-c.m4a", a path at the root of the
    // file system, so the folder is tested as well as the file.
    if (m_demoFolder.isEmpty() || !QFileInfo::exists(track) || QFileInfo::exists(playlistPath))
        return;

    const QString folder = demoMediaFolder(root, names);
    // Unlike the slides' media paths, the playlist entry holds an absolute path, which stays valid
    // whatever the working directory is.
    const QString target = QDir::cleanPath(
        QFileInfo(QStringLiteral("%1/media/%2/Countdown to C.m4a").arg(root, folder))
            .absoluteFilePath());
    if (!placeDemoFile(track, target))
        return;

    // durata is written as a constant; the file is not measured here.
    const QJsonObject entry{{QStringLiteral("id"), newId()},
                            {QStringLiteral("file"), target},
                            {QStringLiteral("titolo"), QStringLiteral("Countdown to C")},
                            {QStringLiteral("durata"), 92960}};
    const QJsonObject playlist{
        {QStringLiteral("id"), newId()},
        {QStringLiteral("nome"), nameOr(noticeNames(names), QStringLiteral("playlist"),
                                        QStringLiteral("Musica di esempio"))},
        {QStringLiteral("ripeti"), QStringLiteral("no")},
        {QStringLiteral("brani"), QJsonArray{entry}}};
    const QJsonObject document{{Formats::key, Formats::playlist},
                               {QStringLiteral("playlist"), QJsonArray{playlist}}};

    // A failed write is not retried: the audio service starts without the sample then.
    QSaveFile file(playlistPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so returning after
    // a short write leaves no partial playlist.json.
    if (file.write(bytes) != bytes.size())
        return;
    file.commit();
}

// Works on its own copy of the template. The current name is itself the lookup key, and a missing
// or empty translation leaves it unchanged. The element list is written back in any case, so a
// template without one gains an empty list.
QVariantMap LibrarySeed::localizedTemplate(QVariantMap templ, const QVariantMap &names)
{
    const QString name = templ.value(Keys::name).toString();
    const QString translated
        = names.value(QStringLiteral("template")).toMap().value(name).toString();
    if (!translated.isEmpty())
        templ.insert(Keys::name, translated);

    QVariantList elements = templ.value(Keys::elements).toList();
    localizeElements(elements, names.value(QStringLiteral("livelli")).toMap());
    templ.insert(Keys::elements, elements);
    return templ;
}

// Each QVariant yields a copy of its map, so a change must be put back at every level. For a group
// holding one "DOPO" text, the inner call returns true, the children are reinserted, the group
// replaces its value, and the outer call returns true as well.
bool LibrarySeed::localizeElements(QVariantList &elements, const QVariantMap &elementNames)
{
    const QString &nameKey = Keys::name;
    const QString &contentKey = Keys::content;
    const QString &groupKey = Keys::elements;

    bool changed = false;
    for (QVariant &value : elements) {
        QVariantMap element = value.toMap();
        bool elementChanged = false;

        const QString name = element.value(nameKey).toString();
        const QString translated = elementNames.value(name).toString();
        // A translation equal to the name is no change; counting it would make the result true for
        // nothing.
        if (!translated.isEmpty() && translated != name) {
            element.insert(nameKey, translated);
            elementChanged = true;
        }
        // Only the exact text matches. The replacement no longer does, so a second run over the
        // same elements finds nothing to upgrade.
        if (element.value(contentKey).toString() == QStringLiteral("DOPO")) {
            element.insert(contentKey, QStringLiteral("{dopo}"));
            elementChanged = true;
        }
        if (element.contains(groupKey)) {
            QVariantList children = element.value(groupKey).toList();
            if (localizeElements(children, elementNames)) {
                element.insert(groupKey, children);
                elementChanged = true;
            }
        }
        if (elementChanged) {
            value = element;
            changed = true;
        }
    }
    return changed;
}

// The first pass goes by the recorded ids and the second by the content of all stored templates,
// including those just added.
void LibrarySeed::seedSystemTemplates(Library &library) const
{
    const QString root = library.root();
    QStringList recorded = readSystemList(root);
    const QVariantMap names = this->names();

    bool appended = false;
    for (const QString &id : systemTemplateIds) {
        if (recorded.contains(id))
            continue;
        // A template already there (the operator's, or older than the list) is kept as it is.
        if (!library.templateIds().contains(id)) {
            const QVariantMap resource
                = seedResourceMap(QStringLiteral("template-%1.json").arg(id));
            if (!resource.isEmpty())
                library.saveTemplate(id, localizedTemplate(resource, names));
        }
        // Recorded whether the template was saved, was already there or had no usable resource. If
        // the list holds "palco" and "messaggio", only "timer" and "regia" get here.
        recorded.append(id);
        appended = true;
    }
    // Written after the templates: if the run stops in between, the next one finds the saved
    // templates by id and merely records them.
    if (appended)
        writeSystemList(root, recorded);

    // Older libraries stored the stage label as the literal word; the views now translate it.
    const QStringList ids = library.templateIds();
    for (const QString &id : ids) {
        QVariantMap templ = library.storedTemplate(id);
        QVariantList elements = templ.value(Keys::elements).toList();
        // The empty name map means no layer is renamed here and only the old label can change.
        // Templates without it are not saved again.
        if (!localizeElements(elements, {}))
            continue;
        templ.insert(Keys::elements, elements);
        library.saveTemplate(id, templ);
    }
}
