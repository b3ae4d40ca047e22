/*
 * Turns the show's media into rows for a list and into slides of the open event, tells which media
 * no event uses, and removes media and events. A media path has one of two forms, a linked file's
 * own path or "media/…" for an entry of the library's media folder, and the two take separate
 * branches throughout. Whether linked files exist is asked through the linked files' object,
 * usually after one prefetch for a whole list. Use is decided by searching the bytes of the stored
 * events for the path as JSON writes it, without parsing them. Removals report through the hooks
 * and a posted message, and clearing out unused media works on rows computed at that moment.
 */
#include "show/medialibrary.h"

#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "media/linkedfiles.h"
#include "media/mediafiles.h"
#include "media/naturalorder.h"
#include "media/videoposters.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/blockediting.h"

#include <QByteArrayMatcher>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Keys of the rows handed out. The path, size and linked keys are also read back when unused media
// are removed, so writer and reader must go on sharing them.
const QString kPath = QStringLiteral("percorso");
const QString kLinked = QStringLiteral("collegato");
const QString kSize = QStringLiteral("dimensione");
// Listings build a library path as this prefix plus the entry's name, and a path that is not
// linked must begin with it to become slides.
const QString kMediaPrefix = QStringLiteral("media/");

// The page pictures of a presentation folder, page 2 before page 10.
QStringList pagePictures(const QString &folder)
{
    // The filters ignore case, as QDir does unless told otherwise, so "1.PNG" is a page too.
    // Subfolders are not searched.
    QStringList pages = QDir(folder).entryList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files);
    NaturalOrder::sort(pages);
    return pages;
}

// A presentation folder's name without the four characters of its id.
QString presentationName(QString folderName)
{
    // "Concerto-a1B2" becomes "Concerto"; a last part of three or five characters is left in
    // place. The pattern is built once and kept for later calls.
    static const QRegularExpression idSuffix(QStringLiteral("-[0-9a-zA-Z]{4}$"));
    return folderName.remove(idSuffix);
}

// Whatever is not a video counts as a picture, so the folder listing asks isMedia before it comes
// here.
QString mediaKind(const QString &path)
{
    return MediaFiles::isVideo(path) ? SlideKinds::video : SlideKinds::picture;
}

int occurrences(const QByteArray &text, const QByteArrayMatcher &matcher)
{
    int count = 0;
    // The search goes on one byte after each hit, and the -1 for no further hit ends the loop.
    for (qsizetype at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + 1))
        ++count;
    return count;
}

// A file gives its own size, a folder the sum of the files at every depth below it, and an empty
// folder 0.
qint64 entrySize(const QFileInfo &entry)
{
    if (!entry.isDir())
        return entry.size();
    qint64 total = 0;
    QDirIterator it(entry.filePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The files of the audio playlists ("playlist.json" beside the media folder), cleaned. Read as
// plain bytes: the audio service owns the file, and a listing must never move it aside.
QStringList playlistTracks(const QString &root)
{
    QFile file(root + QStringLiteral("/playlist.json"));
    // No playlist file means no tracks. Text that is not valid JSON ends the same way: each step
    // of the chain below then yields an empty object or array instead of an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList tracks;
    const QJsonArray playlists = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QStringLiteral("playlist"))
                                     .toArray();
    for (const QJsonValue &playlist : playlists) {
        const QJsonArray entries = playlist.toObject().value(QStringLiteral("brani")).toArray();
        for (const QJsonValue &entry : entries) {
            const QString path = entry.toObject().value(QStringLiteral("file")).toString();
            // Cleaned as holdsTrack cleans the entry's path, so that "a//b.mp3" and "a/b.mp3"
            // compare equal as text.
            if (!path.isEmpty())
                tracks.append(QDir::cleanPath(path));
        }
    }
    return tracks;
}

// True when the entry is itself a track or a folder with a track at any depth. The slash put after
// the folder's name keeps "/m/live" from claiming "/m/live2/a.mp3".
bool holdsTrack(const QString &entryPath, const QStringList &tracks)
{
    const QString path = QDir::cleanPath(entryPath);
    const QString inside = path + QLatin1Char('/');
    for (const QString &track : tracks) {
        if (track == path || track.startsWith(inside))
            return true;
    }
    return false;
}

} // namespace

// Decimal megabytes with one digit after the point, whatever the locale: 1234567 bytes give "1.2".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1000000.0, 'f', 1);
}

// Counts how often the events name the path as a whole JSON string or as the folder at the start
// of one. A presentation with 12 of its pages in use gives 12. The match is on bytes, so the texts
// must carry the escapes QJsonDocument writes.
int countUses(const QList<QByteArray> &eventTexts, const QString &mediaPath)
{
    // The path as the event files write it: a JSON string with its quotes and escapes.
    const QByteArray array = QJsonDocument(QJsonArray{mediaPath}).toJson(QJsonDocument::Compact);
    // The path is wrapped in an array because a JSON document holds an array or an object, not a
    // bare string. Dropping the first and last byte of ["media/a.jpg"] leaves the string with its
    // quotes.
    const QByteArray key = array.mid(1, array.size() - 2);
    // Every path inside the folder of that name: the key open after its name.
    const QByteArray folderKey = key.left(key.size() - 1) + '/';
    // The closing quote keeps "media/ab" from matching "media/abc", while the folder key, which
    // ends in a slash instead, matches "media/ab/1.png". Each matcher prepares its search once and
    // serves all the texts.
    const QByteArrayMatcher keyMatcher(key);
    const QByteArrayMatcher folderMatcher(folderKey);
    int uses = 0;
    // No place is counted twice: after the same name one key needs a quote and the other a slash.
    for (const QByteArray &text : eventTexts)
        uses += occurrences(text, keyMatcher) + occurrences(text, folderMatcher);
    return uses;
}

MediaLibrary::MediaLibrary(ShowContext &context, BlockEditing &blocks, LinkedFiles &linkedFiles,
                           VideoPosters &posters, Hooks hooks)
    : m_context(context),
      m_blocks(blocks),
      m_linkedFiles(linkedFiles),
      m_posters(posters),
      m_hooks(std::move(hooks))
{ }

// Linked files come first, in the library's order, then the entries of the media folder as
// newestFirst arranges them.
QVariantList MediaLibrary::mediaFiles()
{
    const Library &library = m_context.library();
    // Every linked file asked for at once: the listing waits once, not once a file.
    const QStringList linked = library.linked();
    m_linkedFiles.prefetch(linked);

    QVariantList rows;
    for (const QString &path : linked) {
        const QFileInfo info(path);
        const QString kind = mediaKind(path);
        const bool missing = !m_linkedFiles.exists(path);
        QString thumbnail;
        // A missing linked file keeps its row, marked as missing and with an empty thumbnail; no
        // poster or picture is asked for it.
        if (!missing) {
            thumbnail = kind == SlideKinds::video
                            ? m_posters.poster(path)
                            : m_hooks.imageSource(QUrl::fromLocalFile(path).toString());
        }
        rows.append(QVariantMap{{Keys::kind, kind},
                                {Keys::name, info.completeBaseName()},
                                {kPath, path},
                                {kLinked, true},
                                {QStringLiteral("mancante"), missing},
                                {QStringLiteral("cartella"), info.absolutePath()},
                                {Keys::thumbnail, thumbnail}});
    }

    // Read unsorted because newestFirst settles the order afterwards.
    const QFileInfoList entries = newestFirst(
        QDir(library.mediaDir())
            .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted));
    for (const QFileInfo &entry : entries) {
        const QString path = kMediaPrefix + entry.fileName();
        if (entry.isDir()) {
            const QStringList pages = pagePictures(entry.filePath());
            // A folder without page pictures gets no row here, though unusedMedia can still list
            // it.
            if (pages.isEmpty())
                continue;
            const QString first = entry.filePath() + QLatin1Char('/') + pages.first();
            rows.append(QVariantMap{{Keys::kind, QStringLiteral("presentazione")},
                                    {Keys::name, presentationName(entry.fileName())},
                                    {kPath, path},
                                    {QStringLiteral("pagine"), int(pages.size())},
                                    {Keys::thumbnail, QUrl::fromLocalFile(first).toString()}});
        } else if (MediaFiles::isMedia(entry.fileName())) {
            // Entries that are neither folders nor media are passed over without a row.
            const QString kind = mediaKind(entry.fileName());
            const QString thumbnail = kind == SlideKinds::video
                                          ? m_posters.poster(entry.filePath())
                                          : QUrl::fromLocalFile(entry.filePath()).toString();
            rows.append(QVariantMap{{Keys::kind, kind},
                                    {Keys::name, entry.completeBaseName()},
                                    {kPath, path},
                                    {Keys::thumbnail, thumbnail}});
        }
    }
    return rows;
}

// Makes new slides, each with its own id, from one media: a slide per page for a presentation
// folder, a single slide otherwise. An empty list means the path was refused, its file is not
// there or its folder has no pages. The title pointer must not be null.
QList<FreeSlide> MediaLibrary::librarySlides(const QString &mediaPath, QString *title) const
{
    Library &library = m_context.library();
    const bool linked = Library::isLinked(mediaPath);
    // A linked path must be in the library's own list. Any other must start with "media/" and hold
    // no "..", since "media/../x" would lead out of the media folder.
    const bool accepted
        = linked ? library.linked().contains(mediaPath)
                 : mediaPath.startsWith(kMediaPrefix) && !mediaPath.contains(QStringLiteral(".."));
    // A linked file is asked of its volume's worker, never of the disk from here: a vanished
    // volume must not hold the window. It is always a file.
    if (!accepted || !library.mediaExists(mediaPath))
        return {};
    const QFileInfo info(library.mediaFile(mediaPath));

    QList<FreeSlide> slides;
    // The linked test comes first so that isDir, which asks the disk, is not reached for a linked
    // file.
    if (!linked && info.isDir()) {
        const QStringList pages = pagePictures(info.filePath());
        for (const QString &page : pages)
            slides.append(FreeSlide{
                newId(), SlideKinds::picture, {}, mediaPath + QLatin1Char('/') + page, {}});
        *title = presentationName(info.fileName());
        return slides;
    }
    slides.append(FreeSlide{newId(), mediaKind(mediaPath), {}, mediaPath, {}});
    *title = tr("Media");
    return slides;
}

// Adds a media where the operator is: to the current block if that is a free one, otherwise as a
// new block after it. A presentation folder always gets a block of its own, even when a free block
// is current.
QString MediaLibrary::addMedia(const QString &mediaPath)
{
    const QString current = m_context.currentUid();
    const BuiltItem *item = m_context.builtItem(current);
    // Here too a linked path settles the question before any disk is asked.
    const bool folder = !Library::isLinked(mediaPath)
                        && QFileInfo(m_context.library().mediaFile(mediaPath)).isDir();
    const bool intoCurrent = !folder && item && item->tipo == BlockKinds::free;
    return addMediaTo(mediaPath, intoCurrent ? current : QString(), -1, -1);
}

// Returns the message it posted, or an empty string when nothing was added. A uid that is empty,
// unknown or not a free block leads to a new block; a negative block index puts that block after
// the current one.
QString MediaLibrary::addMediaTo(const QString &mediaPath, const QString &uid, int slideIndex,
                                 int blockIndex)
{
    QString title;
    const QList<FreeSlide> slides = librarySlides(mediaPath, &title);
    if (slides.isEmpty())
        return {};

    ShowDocument &document = m_context.document();
    const BuiltItem *item = uid.isEmpty() ? nullptr : m_context.builtItem(uid);
    QString target;
    QString text;
    if (item && item->tipo == BlockKinds::free) {
        target = uid;
        text
            = tr("Aggiunte %n slide al blocco «%1»", nullptr, int(slides.size())).arg(item->titolo);
    } else {
        EventElement element;
        element.uid = newId();
        element.tipo = BlockKinds::free;
        element.titolo = title;
        const int rundown = m_context.currentScaletta();
        if (blockIndex < 0) {
            m_blocks.insertAfterCurrent(element);
            // The insertion's outcome is checked by looking for the new uid in the current
            // rundown. If it is not there the target stays empty and no slides are added.
            const Scaletta *holder = document.scaletta(rundown);
            if (holder && holder->indexOf(element.uid) >= 0)
                target = element.uid;
        } else {
            // An empty uid back means the block was not inserted, so there is nothing to select.
            target = document.insertElement(rundown, blockIndex, element);
            if (!target.isEmpty())
                m_context.selectItem(target);
        }
        if (target.isEmpty())
            return {};
        text = tr("Nuovo blocco «%1»: %n slide", nullptr, int(slides.size())).arg(title);
    }
    // The slides go in last, once the block that takes them exists. The rundown is looked up from
    // the target, because a uid given by the caller need not lie in the current one.
    document.insertFreeSlides(BlockEditing::scalettaOf(m_context, target), target, slideIndex,
                              slides);
    m_context.post(text);
    return text;
}

QList<QByteArray> MediaLibrary::allEventsJson() const
{
    const Library &library = m_context.library();
    QList<QByteArray> texts;
    const QStringList ids = library.eventIds();
    for (const QString &id : ids) {
        // An event's write under way counts as written: its new media are in use.
        const QByteArray bytes = library.eventBytes(id);
        if (!bytes.isEmpty())
            texts.append(bytes);
    }
    return texts;
}

// Gathers the text of all events on every call. For many paths, gather once and call countUses for
// each, as unusedMedia does.
int MediaLibrary::mediaUses(const QString &mediaPath) const
{
    return countUses(allEventsJson(), mediaPath);
}

// Does not ask whether the media is still in use: a caller that cares must call mediaUses first.
// For a linked path only the library's entry goes.
bool MediaLibrary::deleteMedia(const QString &mediaPath)
{
    Library &library = m_context.library();
    const QString name = QFileInfo(mediaPath).fileName();
    if (Library::isLinked(mediaPath)) {
        library.removeLinked(mediaPath);
        m_hooks.mediaChanged();
        m_context.post(tr("«%1» tolto dalla libreria (il file resta dov'è)").arg(name));
        return true;
    }
    if (!library.removeMedia(mediaPath)) {
        m_context.postFailure(tr("Non riesco a eliminare «%1»").arg(name));
        return false;
    }
    m_hooks.mediaChanged();
    // The blocks are built again, not only the slides: whether a slide's file is there is
    // decided while its block is built.
    m_context.rebuildLists();
    m_context.post(tr("«%1» nel cestino della libreria").arg(name));
    return true;
}

bool MediaLibrary::deleteEvent(const QString &id)
{
    Library &library = m_context.library();
    const QList<std::pair<QString, QString>> events = library.eventNames();
    if (events.size() <= 1) {
        m_context.postFailure(tr("Non si può eliminare l'unico evento"));
        return false;
    }
    // One pass finds the event's name and the first event that is not it: with A, B and C,
    // deleting B picks A to be opened.
    QString name;
    QString other;
    for (const auto &[eventId, eventName] : events) {
        if (eventId == id && name.isEmpty())
            name = eventName;
        else if (eventId != id && other.isEmpty())
            other = eventId;
    }
    // An event with an empty name, or an id not in the list, is called by its id in the messages.
    if (name.isEmpty())
        name = id;
    const QString refused = tr("Non riesco a eliminare l'evento «%1»").arg(name);

    // The open event goes only once another is open: the window never shows a trashed event.
    ShowDocument &document = m_context.document();
    // The other event is opened only if the one to delete is open now; deleting a closed event
    // leaves the window as it is.
    if (document.event().id == id && !document.openEvent(other)) {
        // Opening a damaged file moves it aside, so the list may be shorter now.
        m_hooks.eventsChanged();
        m_context.postFailure(refused);
        return false;
    }
    // If this fails after the switch, the other event stays open.
    if (!library.removeEvent(id)) {
        m_context.postFailure(refused);
        return false;
    }
    m_hooks.eventsChanged();
    m_context.post(tr("Evento «%1» nel cestino della libreria").arg(name));
    return true;
}

// Passes on only the linked paths, in one request; "media/…" paths are left out.
void MediaLibrary::prefetchLinked(const QStringList &paths)
{
    QStringList linked;
    for (const QString &path : paths) {
        if (Library::isLinked(path))
            linked.append(path);
    }
    m_linkedFiles.prefetch(linked);
}

// Counts both forms of path in the open event. Prefetching first lets the linked ones be asked for
// together rather than one by one in the loop.
int MediaLibrary::missingMedia()
{
    const QStringList paths = m_context.document().mediaRefs();
    prefetchLinked(paths);
    const Library &library = m_context.library();
    int missing = 0;
    for (const QString &path : paths) {
        if (!library.mediaExists(path))
            ++missing;
    }
    return missing;
}

// Counts only linked files that are there: of five linked paths with two missing, the result is 3.
int MediaLibrary::linkedInEvent()
{
    const QStringList paths = m_context.document().mediaRefs();
    prefetchLinked(paths);
    int present = 0;
    for (const QString &path : paths) {
        if (Library::isLinked(path) && m_linkedFiles.exists(path))
            ++present;
    }
    return present;
}

void MediaLibrary::revealMedia(const QString &mediaPath) const
{
    const QString file = m_context.library().mediaFile(mediaPath);
    if (file.isEmpty())
        return;
    // A presentation's folder is shown in the media folder that holds it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

// One row for each entry of the media folder, whatever its type, and for each linked file that
// nothing uses. A presentation folder is a single row, and one page named by an event is enough to
// keep it whole.
QVariantList MediaLibrary::unusedMedia() const
{
    const Library &library = m_context.library();
    const QList<QByteArray> texts = allEventsJson();
    const QStringList tracks = playlistTracks(library.root());
    // Copies of a collect that the event points at only once the collect ends.
    const QSet<QString> collecting
        = m_hooks.collectedSoFar ? m_hooks.collectedSoFar() : QSet<QString>();

    QVariantList rows;
    const QFileInfoList entries
        = QDir(library.mediaDir())
              .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString path = kMediaPrefix + entry.fileName();
        // The audio playlists' music lives there too, and no event names it.
        if (collecting.contains(path) || countUses(texts, path) > 0
            || holdsTrack(entry.absoluteFilePath(), tracks))
            continue;
        rows.append(QVariantMap{{kPath, path},
                                {Keys::name, entry.fileName()},
                                {kSize, entrySize(entry)},
                                {kLinked, false}});
    }
    const QStringList linked = library.linked();
    for (const QString &path : linked) {
        if (countUses(texts, path) > 0)
            continue;
        // The size is 0 because taking a link out of the list frees no space in the library.
        rows.append(QVariantMap{{kPath, path},
                                {Keys::name, QFileInfo(path).fileName()},
                                {kSize, qint64(0)},
                                {kLinked, true}});
    }
    return rows;
}

QString MediaLibrary::removeUnusedMedia()
{
    Library &library = m_context.library();
    // Worked out afresh here rather than taken from the caller, so a media that came into use
    // since a list was shown is kept.
    const QVariantList rows = unusedMedia();
    int trashed = 0;
    qint64 trashedBytes = 0;
    int unlinked = 0;
    {
        // Spans all the removals of the loop; the inner braces end it before the hook reports the
        // change.
        const Library::LinkedBatch batch(library);
        for (const QVariant &value : rows) {
            const QVariantMap row = value.toMap();
            const QString path = row.value(kPath).toString();
            if (row.value(kLinked).toBool()) {
                library.removeLinked(path);
                ++unlinked;
            } else if (library.removeMedia(path)) {
                // Only entries really removed add to the count and the megabytes; one that could
                // not be removed is left out of both.
                ++trashed;
                trashedBytes += row.value(kSize).toLongLong();
            }
        }
    }
    m_hooks.mediaChanged();

    QString text;
    if (trashed > 0 || unlinked > 0) {
        text = tr("Nel cestino %n file (%1 MB)", nullptr, trashed).arg(megabytes(trashedBytes));
        if (unlinked > 0)
            text += QStringLiteral(" · ")
                    + tr("%n collegamenti tolti dall'elenco", nullptr, unlinked);
    } else {
        text = tr("Nessun file inutilizzato");
    }
    m_context.post(text);
    return text;
}

qint64 MediaLibrary::trashBytes() const
{
    return m_context.library().trashSize();
}

void MediaLibrary::emptyTrash()
{
    Library &library = m_context.library();
    // Read before emptying, since afterwards the trash could no longer tell how much it held.
    const qint64 bytes = library.trashSize();
    const int deleted = library.emptyTrash();
    m_context.post(
        tr("Cestino svuotato: %n elementi, %1 MB liberati", nullptr, deleted).arg(megabytes(bytes)));
}
