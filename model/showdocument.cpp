/*
 * Edits the open event and the library's songs, and turns each real change into a step on the undo
 * stack. An event edit takes a snapshot, changes m_event in place and ends in recordEvent(), which
 * compares, stores, pushes the step and announces it; undo and redo put content back through
 * restore() or restoreMediaPaths(). Rundowns are addressed by one running index across all days,
 * which locate() resolves. Between hold() and release() the change signals are gathered, so a
 * group of steps ends in at most one.
 */
#include "model/showdocument.h"

#include "model/blockkinds.h"
#include "model/documents.h"
#include "model/library.h"
#include "model/snapshotcommand.h"

#include <QSet>

#include <algorithm>

namespace {

// The day of the given name, appended after the last day when no day has it.
int dayNamed(EventData &event, const QString &name)
{
    for (int d = 0; d < event.giorni.size(); ++d) {
        if (event.giorni.at(d).nome == name)
            return d;
    }
    event.giorni.append(EventDay{name, {}});
    return int(event.giorni.size()) - 1;
}

} // namespace

ShowDocument::ShowDocument(Library *library, QObject *parent) : QObject(parent), m_library(library)
{
    // QUndoStack accepts a limit only while it is empty, so it is set before any step exists.
    m_undoStack.setUndoLimit(200);
}

ShowDocument::~ShowDocument() = default;

void ShowDocument::undo()
{
    // Undoing a macro restores several snapshots in a row; holding turns their announcements into
    // one signal.
    hold();
    m_undoStack.undo();
    release();
}

void ShowDocument::redo()
{
    hold();
    m_undoStack.redo();
    release();
}

// Macros may nest, but only the outermost text is kept and only one group reaches the stack. The
// group is not opened here: pushCommand() does that with the first step, so a macro that changes
// nothing leaves the history as it was.
void ShowDocument::beginMacro(const QString &text)
{
    if (m_macroDepth++ == 0)
        m_macroText = text;
    hold();
}

void ShowDocument::endMacro()
{
    Q_ASSERT(m_macroDepth > 0);
    if (--m_macroDepth == 0) {
        // Without a pushed step no group was opened on the stack, and there is none to close.
        if (m_macroOpen)
            m_undoStack.endMacro();
        m_macroText.reset();
        m_macroOpen = false;
    }
    release();
}

void ShowDocument::hold()
{
    ++m_held.depth;
}

// Each hold() needs one release(); only the outermost one emits.
void ShowDocument::release()
{
    Q_ASSERT(m_held.depth > 0);
    if (--m_held.depth > 0)
        return;
    // The gathered state is taken out and reset before emitting, so a slot that edits again starts
    // from a clean count instead of adding to this one.
    Held held = std::exchange(m_held, Held{});
    QSet<QString> seen;
    // Keeps the first occurrence of each id in order: a, b, a becomes a, b.
    held.songs.removeIf([&](const QString &id) {
        const bool again = seen.contains(id);
        seen.insert(id);
        return again;
    });
    // An event change outranks the songs: their ids then get no signal of their own.
    if (held.event)
        Q_EMIT eventChanged();
    else if (held.songs.size() == 1)
        Q_EMIT songChanged(held.songs.first());
    else if (!held.songs.isEmpty())
        Q_EMIT songsChanged(held.songs);
}

void ShowDocument::announceEvent()
{
    if (m_held.depth > 0)
        m_held.event = true;
    else
        Q_EMIT eventChanged();
}

void ShowDocument::announceSong(const QString &id)
{
    if (m_held.depth == 0)
        Q_EMIT songChanged(id);
    else
        m_held.songs.append(id);
}

// While changes are held, the first SongsWrittenAtOnce songs go through saveSong() and the rest
// are handed off. The count starts again after the outermost release(); outside a hold every song
// takes saveSong().
QString ShowDocument::writeSong(const SongData &song)
{
    if (m_held.depth > 0 && ++m_held.songWrites > SongsWrittenAtOnce)
        return m_library->handOffSong(song);
    return m_library->saveSong(song, false);
}

// On failure the open event and its history stay untouched. On success the history is cleared,
// because its steps belong to the event that was open before.
bool ShowDocument::openEvent(const QString &id)
{
    EventData loaded = m_library->loadEvent(id);
    if (loaded.id.isEmpty())
        return false;
    // Shown at once; stored only with the next edit.
    if (loaded.giorni.isEmpty())
        loaded.giorni.append(defaultDay());
    m_event = loaded;
    m_undoStack.clear();
    Q_EMIT eventOpened();
    return true;
}

// Returns the new id, or an empty string when the event could not be saved or opened; the event
// open before then stays open.
QString ShowDocument::newEvent(const QString &name)
{
    EventData created;
    created.nome = name.trimmed();
    if (created.nome.isEmpty())
        created.nome = tr("Nuovo evento");
    created.id = m_library->uniqueId(created.nome, QStringLiteral("eventi"));
    created.giorni.append(defaultDay());
    if (!m_library->saveEvent(created, false)) {
        // The operator is told the event was not created: a later retry must not create it.
        m_library->dropPendingWrite(m_library->eventFile(created.id));
        return {};
    }
    return openEvent(created.id) ? created.id : QString();
}

int ShowDocument::scalettaCount() const
{
    int count = 0;
    for (const EventDay &day : m_event.giorni)
        count += int(day.scalette.size());
    return count;
}

// Returns null for an index outside the event. The pointer leads into m_event's own lists, so it
// must not be kept across a change to them.
const Scaletta *ShowDocument::scaletta(int index) const
{
    int d = 0;
    int p = 0;
    if (!locate(index, &d, &p))
        return nullptr;
    return &m_event.giorni.at(d).scalette.at(p);
}

Scaletta *ShowDocument::scalettaMut(int index)
{
    int d = 0;
    int p = 0;
    if (!locate(index, &d, &p))
        return nullptr;
    return &m_event.giorni[d].scalette[p];
}

QString ShowDocument::dayName(int index) const
{
    int d = 0;
    int p = 0;
    if (!locate(index, &d, &p))
        return {};
    return m_event.giorni.at(d).nome;
}

// Equal snapshots make no step, so callers may pass whatever they have without checking for a real
// change.
void ShowDocument::push(Kind kind, const QString &key, const QJsonObject &before,
                        const QJsonObject &after, const QString &text, const QString &mergeKey)
{
    if (before == after)
        return;
    pushCommand(new SnapshotCommand(text, this, kind, key, before, after, mergeKey));
}

void ShowDocument::pushCommand(QUndoCommand *command)
{
    // Opening the group on the stack drops the redo history, so it waits for a real step.
    if (m_macroText && !m_macroOpen) {
        m_undoStack.beginMacro(*m_macroText);
        m_macroOpen = true;
    }
    // The stack takes ownership and calls the command's redo() during the push, at a time when the
    // callers here have already made the change.
    m_undoStack.push(command);
}

void ShowDocument::restore(Kind kind, const QString &key, const QJsonObject &snapshot)
{
    if (kind == SongSnapshot) {
        // An empty snapshot stands for a song that does not exist: undoing a creation or redoing a
        // deletion removes it.
        if (snapshot.isEmpty()) {
            m_library->removeSong(key);
        } else {
            SongData song = songFromJson(snapshot);
            // The key decides the id, so the song returns under the one the later steps in the
            // history refer to.
            song.id = key;
            writeSong(song);
        }
        announceSong(key);
        return;
    }
    // A snapshot of an event other than the open one is ignored, since it would replace the wrong
    // content.
    if (m_event.id.isEmpty() || key != m_event.id)
        return;
    m_event = eventFromJson(snapshot);
    m_event.id = key;
    m_library->handOffJson(m_library->eventFile(key), eventToJson(m_event));
    announceEvent();
}

// Replays a media replacement from its list of changed slides instead of a whole snapshot: forward
// writes the new paths, backward the old ones. Positions are checked at each level, and one that
// does not exist is skipped.
void ShowDocument::restoreMediaPaths(const QString &key, const QList<MediaPathChange> &changes,
                                     bool forward)
{
    if (m_event.id.isEmpty() || key != m_event.id)
        return;
    for (const MediaPathChange &change : changes) {
        if (change.day < 0 || change.day >= m_event.giorni.size())
            continue;
        EventDay &day = m_event.giorni[change.day];
        if (change.rundown < 0 || change.rundown >= day.scalette.size())
            continue;
        Scaletta &rundown = day.scalette[change.rundown];
        if (change.element < 0 || change.element >= rundown.elementi.size())
            continue;
        EventElement &block = rundown.elementi[change.element];
        if (change.slide < 0 || change.slide >= block.slide.size())
            continue;
        FreeSlide &slide = block.slide[change.slide];
        // The history puts the event back as the step left it; a slide that differs is not
        // the step's.
        if (slide.media == (forward ? change.before : change.after))
            slide.media = forward ? change.after : change.before;
    }
    m_library->handOffJson(m_library->eventFile(m_event.id), eventToJson(m_event));
    announceEvent();
}

void ShowDocument::renameEvent(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (m_event.id.isEmpty() || trimmed.isEmpty())
        return;
    const QJsonObject before = eventSnapshot();
    m_event.nome = trimmed;
    recordEvent(before, tr("Rinomina evento"));
}

void ShowDocument::setEventLogo(const QString &path)
{
    if (m_event.id.isEmpty())
        return;
    const QJsonObject before = eventSnapshot();
    m_event.logo = path;
    recordEvent(before, tr("Logo dell'evento"));
}

// Adds the rundown at the end of the named day, creating the day if needed, and returns its
// running index, or -1 when no event is open. Blank names fall back to the default ones.
int ShowDocument::addScaletta(const QString &dayName, const QString &name)
{
    if (m_event.id.isEmpty())
        return -1;
    QString day = dayName.trimmed();
    if (day.isEmpty())
        day = tr("Giorno 1");
    QString rundown = name.trimmed();
    if (rundown.isEmpty())
        rundown = tr("Scaletta");

    const QJsonObject before = eventSnapshot();
    const int d = dayNamed(m_event, day);
    m_event.giorni[d].scalette.append(Scaletta{newId(), rundown, {}});
    recordEvent(before, tr("Nuova scaletta"));
    return lastIndexOfDay(d);
}

void ShowDocument::renameScaletta(int index, const QString &dayName, const QString &name)
{
    int d = 0;
    int p = 0;
    if (!locate(index, &d, &p))
        return;
    const QJsonObject before = eventSnapshot();
    const QString rundownName = name.trimmed();
    if (!rundownName.isEmpty())
        m_event.giorni[d].scalette[p].nome = rundownName;

    const QString day = dayName.trimmed();
    // Another day name moves this rundown to that day and leaves the old day's name alone, as
    // other rundowns may share it.
    if (!day.isEmpty() && day != m_event.giorni.at(d).nome) {
        const Scaletta moved = m_event.giorni[d].scalette.takeAt(p);
        const int target = dayNamed(m_event, day);
        m_event.giorni[target].scalette.append(moved);
        // The emptied day goes last, because removing it shifts the indexes after it. With one
        // rundown in each of days 0 and 1, moving the first uses target 1, and only then may day 0
        // disappear.
        if (m_event.giorni.at(d).scalette.isEmpty())
            m_event.giorni.removeAt(d);
    }
    recordEvent(before, tr("Rinomina scaletta"));
}

void ShowDocument::removeScaletta(int index)
{
    int d = 0;
    int p = 0;
    // The last rundown of the event cannot be removed.
    if (scalettaCount() <= 1 || !locate(index, &d, &p))
        return;
    const QJsonObject before = eventSnapshot();
    m_event.giorni[d].scalette.removeAt(p);
    if (m_event.giorni.at(d).scalette.isEmpty())
        m_event.giorni.removeAt(d);
    recordEvent(before, tr("Elimina scaletta"));
}

// Appends the copy to the end of the same day and returns its running index. The rundown and its
// blocks get new ids, while slides inside the blocks keep theirs: slides are looked up within one
// block, so the repeats do not clash.
int ShowDocument::duplicateScaletta(int index)
{
    int d = 0;
    int p = 0;
    if (!locate(index, &d, &p))
        return -1;
    const QJsonObject before = eventSnapshot();
    Scaletta copy = m_event.giorni.at(d).scalette.at(p);
    copy.id = newId();
    copy.nome = tr("%1 (copia)").arg(copy.nome);
    for (EventElement &element : copy.elementi)
        element.uid = newId();
    m_event.giorni[d].scalette.append(copy);
    recordEvent(before, tr("Duplica scaletta"));
    return lastIndexOfDay(d);
}

QString ShowDocument::insertElement(int index, int position, EventElement element)
{
    // An index without a rundown gives an empty list, and value(0) turns that into an empty
    // string.
    return insertElements(index, position, {std::move(element)}).value(0);
}

QStringList ShowDocument::insertElements(int index, int position, QList<EventElement> elements)
{
    Scaletta *rundown = scalettaMut(index);
    if (!rundown)
        return {};
    const QJsonObject before = eventSnapshot();
    QStringList uids;
    uids.reserve(elements.size());
    for (EventElement &element : elements) {
        if (element.uid.isEmpty())
            element.uid = newId();
        // Collected before the list is moved into the rundown below.
        uids << element.uid;
    }
    // One move of the blocks after the place, however many come in.
    const int at = std::clamp(position, 0, int(rundown->elementi.size()));
    QList<EventElement> blocks;
    blocks.reserve(rundown->elementi.size() + elements.size());
    blocks.append(rundown->elementi.mid(0, at));
    blocks.append(std::move(elements));
    blocks.append(rundown->elementi.mid(at));
    rundown->elementi = std::move(blocks);
    recordEvent(before, tr("Aggiungi alla scaletta"));
    return uids;
}

void ShowDocument::removeElement(int index, const QString &uid)
{
    Scaletta *rundown = scalettaMut(index);
    const int at = rundown ? rundown->indexOf(uid) : -1;
    if (at < 0)
        return;
    const QJsonObject before = eventSnapshot();
    rundown->elementi.removeAt(at);
    recordEvent(before, tr("Togli dalla scaletta"));
}

void ShowDocument::moveElement(int index, const QString &uid, int position)
{
    Scaletta *rundown = scalettaMut(index);
    const int at = rundown ? rundown->indexOf(uid) : -1;
    if (at < 0)
        return;
    const QJsonObject before = eventSnapshot();
    // The position is the block's final index, so the limit is size - 1: moving A in A, B, C to 99
    // gives B, C, A.
    rundown->elementi.move(at, std::clamp(position, 0, int(rundown->elementi.size()) - 1));
    recordEvent(before, tr("Sposta nella scaletta"));
}

// Puts a copy at the end of the target rundown and returns its new uid, or an empty string when
// nothing was done. The uid changes even on a move, so callers must go on with the returned one.
QString ShowDocument::transferElement(int from, const QString &uid, int to, bool move)
{
    // The target is checked before anything changes, so the later lookup cannot give null after
    // the source has lost its block.
    if (from == to || !scaletta(to))
        return {};
    Scaletta *source = scalettaMut(from);
    const int at = source ? source->indexOf(uid) : -1;
    if (at < 0)
        return {};
    const QJsonObject before = eventSnapshot();
    EventElement copy = source->elementi.at(at);
    copy.uid = newId();
    if (move)
        source->elementi.removeAt(at);
    // Resolved again: the source pointer and the target share the event's lists.
    scalettaMut(to)->elementi.append(copy);
    recordEvent(before, move ? tr("Sposta in un'altra scaletta") : tr("Copia in un'altra scaletta"));
    return copy.uid;
}

void ShowDocument::setElementTemplate(int index, const QString &uid, const QString &templateId)
{
    EventElement *block = element(index, uid);
    if (!block)
        return;
    const QJsonObject before = eventSnapshot();
    block->templ = templateId;
    recordEvent(before, tr("Cambia template"));
}

void ShowDocument::setElementOrder(int index, const QString &uid, const QStringList &order)
{
    EventElement *block = element(index, uid);
    if (!block)
        return;
    const QJsonObject before = eventSnapshot();
    block->ordine = order;
    recordEvent(before, tr("Cambia arrangiamento"));
}

void ShowDocument::setElementStyle(int index, const QString &uid, int slideIndex,
                                   const QVariantMap &style)
{
    EventElement *block = element(index, uid);
    if (!block)
        return;
    const QJsonObject before = eventSnapshot();
    // An empty style removes the override instead of storing an empty one.
    if (style.isEmpty())
        block->stili.remove(slideIndex);
    else
        block->stili.insert(slideIndex, style);
    recordEvent(before, tr("Stile della slide"));
}

void ShowDocument::insertFreeSlides(int index, const QString &uid, int position,
                                    const QList<FreeSlide> &slides)
{
    EventElement *block = freeBlock(index, uid);
    if (!block || slides.isEmpty())
        return;
    const QJsonObject before = eventSnapshot();
    // A negative position means the end. With three slides present, -1 gives 3, and two new slides
    // land at 3 and 4 in their given order.
    int at = position < 0 ? int(block->slide.size())
                          : std::clamp(position, 0, int(block->slide.size()));
    for (FreeSlide slide : slides) {
        if (slide.id.isEmpty())
            slide.id = newId();
        block->slide.insert(at++, slide);
    }
    recordEvent(before, tr("Aggiungi slide"));
}

void ShowDocument::moveFreeSlide(int index, const QString &uid, const QString &slideId, int position)
{
    EventElement *block = freeBlock(index, uid);
    if (!block)
        return;
    const auto found = std::find_if(block->slide.cbegin(), block->slide.cend(),
                                    [&](const FreeSlide &slide) { return slide.id == slideId; });
    if (found == block->slide.cend())
        return;
    const int at = int(found - block->slide.cbegin());
    const QJsonObject before = eventSnapshot();
    block->slide.move(at, std::clamp(position, 0, int(block->slide.size()) - 1));
    recordEvent(before, tr("Sposta slide"));
}

void ShowDocument::removeFreeSlides(int index, const QString &uid, const QStringList &slideIds)
{
    EventElement *block = freeBlock(index, uid);
    if (!block)
        return;
    const QJsonObject before = eventSnapshot();
    // Ids not found in the block are ignored; if none match, the event stays equal and
    // recordEvent() makes no step.
    block->slide.removeIf([&](const FreeSlide &slide) { return slideIds.contains(slide.id); });
    recordEvent(before, tr("Togli slide"));
}

// An unknown slide id changes nothing and so records nothing. The merge key is handed on to the
// undo command.
void ShowDocument::setFreeSlide(int index, const QString &uid, const QString &slideId,
                                const QString &text, const QVariantMap &style,
                                const QString &mergeKey)
{
    EventElement *block = freeBlock(index, uid);
    if (!block)
        return;
    const QJsonObject before = eventSnapshot();
    for (FreeSlide &slide : block->slide) {
        if (slide.id == slideId) {
            slide.testo = text;
            slide.stile = style;
        }
    }
    recordEvent(before, tr("Modifica slide"), mergeKey);
}

void ShowDocument::renameElement(int index, const QString &uid, const QString &title)
{
    EventElement *block = element(index, uid);
    const QString trimmed = title.trimmed();
    if (!block || trimmed.isEmpty())
        return;
    const QJsonObject before = eventSnapshot();
    block->titolo = trimmed;
    recordEvent(before, tr("Rinomina blocco"));
}

// Returns how many distinct paths in use appear in the table, not how many slides changed. For
// slides a, a, c and the table a to b, c to c it returns 2 and records two changes, both for a.
int ShowDocument::replaceMediaRefs(const QHash<QString, QString> &paths, const QString &text,
                                   const HandOff &handOff)
{
    const QStringList used = mediaRefs();
    const int count = int(std::count_if(used.cbegin(), used.cend(),
                                        [&](const QString &path) { return paths.contains(path); }));
    if (count == 0 || m_event.id.isEmpty())
        return count;
    // Thousands of slides may change at once: the step keeps only them, so neither snapshots of
    // the whole event nor their comparison are made.
    QList<MediaPathChange> changes;
    for (int d = 0; d < m_event.giorni.size(); ++d) {
        EventDay &day = m_event.giorni[d];
        for (int r = 0; r < day.scalette.size(); ++r) {
            Scaletta &rundown = day.scalette[r];
            for (int e = 0; e < rundown.elementi.size(); ++e) {
                EventElement &block = rundown.elementi[e];
                for (int i = 0; i < block.slide.size(); ++i) {
                    const QString &media = block.slide.at(i).media;
                    const auto found = paths.constFind(media);
                    if (found == paths.cend() || found.value() == media)
                        continue;
                    // Recorded before the assignment, because media refers to the very string that
                    // is overwritten. Each slide is visited once, so a table that swaps two paths
                    // works.
                    changes.append({d, r, e, i, media, found.value()});
                    block.slide[i].media = found.value();
                }
            }
        }
    }
    if (changes.isEmpty())
        return count;
    const QString path = m_library->eventFile(m_event.id);
    const JsonFiles &files = m_library->files();
    // A read-only event is refused by the ordinary write, which tells so.
    const bool readOnly = files.hasReadTime(path) && files.readTime(path).isNull();
    std::shared_ptr<JsonFiles::Handoff> written;
    // The background write needs a callback to receive its handle; without one, or with saving
    // deferred, the event takes the ordinary save.
    if (handOff && !m_deferSave && !readOnly)
        written = m_library->handOffEventWrite(m_event);
    else
        m_library->saveEvent(m_event, m_deferSave);
    if (written)
        handOff(written);
    // Goes past push(), which would need two whole snapshots to compare; the list is already known
    // not to be empty.
    pushCommand(new MediaPathsCommand(text, this, m_event.id, std::move(changes)));
    announceEvent();
    return count;
}

// Lists each path once, in order of first use, leaving out slides without media.
QStringList ShowDocument::mediaRefs() const
{
    QStringList paths;
    QSet<QString> seen;
    for (const EventDay &day : m_event.giorni) {
        for (const Scaletta &rundown : day.scalette) {
            for (const EventElement &block : rundown.elementi) {
                for (const FreeSlide &slide : block.slide) {
                    if (!slide.media.isEmpty() && !seen.contains(slide.media)) {
                        seen.insert(slide.media);
                        paths.append(slide.media);
                    }
                }
            }
        }
    }
    return paths;
}

void ShowDocument::replaceSong(const SongData &song, const QString &text)
{
    const SongData *current = m_library->song(song.id);
    if (!current)
        return;
    // Taken before the save, which replaces the library's song that current points to.
    const QJsonObject before = songToJson(*current);
    const QString id = m_library->saveSong(song, false);
    if (id.isEmpty())
        return;
    // Read back from the library, so the step holds what was kept and not what was asked for.
    const SongData *saved = m_library->song(id);
    push(SongSnapshot, id, before, saved ? songToJson(*saved) : QJsonObject(), text, {});
    announceSong(id);
}

QString ShowDocument::createSong(SongData song)
{
    // The library always names a new song after its title.
    song.id.clear();
    const QString id = writeSong(song);
    if (id.isEmpty())
        return {};
    const SongData *saved = m_library->song(id);
    // The empty object on the before side makes undo remove the song.
    push(SongSnapshot, id, QJsonObject(), saved ? songToJson(*saved) : QJsonObject(),
         tr("Nuova canzone"), {});
    announceSong(id);
    return id;
}

// Stores a new song without an undo step or a signal; recordSongs() adds both later for the
// returned ids. The song and its JSON are kept together until then, so an unchanged song need not
// be converted again.
QString ShowDocument::storeSong(SongData song, bool handOff)
{
    song.id.clear();
    QJsonObject written;
    const QString id
        = handOff ? m_library->handOffSong(song, &written) : m_library->saveSong(song, false);
    if (const SongData *saved = id.isEmpty() ? nullptr : m_library->song(id))
        m_storedSongs.insert(id, {*saved, written.isEmpty() ? songToJson(*saved) : written});
    return id;
}

void ShowDocument::recordSongs(const QStringList &ids)
{
    for (const QString &id : ids) {
        // Taking the entry also clears it for a song that has since gone. An id without an entry
        // gives an empty pair, which differs from the saved song and leads to a fresh conversion.
        const auto stored = m_storedSongs.take(id);
        const SongData *saved = m_library->song(id);
        if (!saved)
            continue;
        // As it was written, unless it changed since.
        const QJsonObject after = stored.first == *saved ? stored.second : songToJson(*saved);
        push(SongSnapshot, id, QJsonObject(), after, tr("Nuova canzone"), {});
        announceSong(id);
    }
}

void ShowDocument::deleteSong(const QString &id)
{
    const SongData *current = m_library->song(id);
    if (!current)
        return;
    // Undo rebuilds the song from this snapshot alone, so it must exist before the removal.
    const QJsonObject before = songToJson(*current);
    if (!m_library->removeSong(id))
        return;
    push(SongSnapshot, id, before, QJsonObject(), tr("Elimina canzone"), {});
    announceSong(id);
}

void ShowDocument::setSongSlide(const QString &songId, const QString &slideId, const QString &text,
                                const QVariantMap &style, const QString &mergeKey)
{
    const SongData *current = m_library->song(songId);
    if (!current)
        return;
    // The edit is made on a copy, so the library's song still shows the old content when the
    // before snapshot is taken.
    SongData changed = *current;
    bool matched = false;
    for (SongGroupData &group : changed.gruppi) {
        for (SongSlide &slide : group.slide) {
            if (slide.id == slideId) {
                slide.testo = text;
                slide.stile = style;
                matched = true;
            }
        }
    }
    if (!matched)
        return;
    const QJsonObject before = songToJson(*current);
    m_library->saveSong(changed, m_deferSave);
    // A refused write leaves the cached song as it was, and so records no step.
    const SongData *saved = m_library->song(songId);
    push(SongSnapshot, songId, before, saved ? songToJson(*saved) : QJsonObject(),
         tr("Modifica slide"), mergeKey);
    announceSong(songId);
}

void ShowDocument::insertSongSlides(const QString &songId, const QString &afterSlideId,
                                    const QList<SongSlide> &slides)
{
    const SongData *current = m_library->song(songId);
    if (!current || slides.isEmpty())
        return;
    SongData changed = *current;
    QList<SongSlide> fresh;
    for (SongSlide slide : slides) {
        // Pasted slides always get new ids, since the originals may still be in the same song.
        slide.id = newId();
        fresh.append(slide);
    }

    bool placed = false;
    for (SongGroupData &group : changed.gruppi) {
        for (int i = 0; i < group.slide.size(); ++i) {
            if (group.slide.at(i).id == afterSlideId) {
                // Adding k keeps their order: after the slide at 2, three new ones go to 3, 4 and
                // 5.
                for (int k = 0; k < fresh.size(); ++k)
                    group.slide.insert(i + 1 + k, fresh.at(k));
                placed = true;
                break;
            }
        }
        if (placed)
            break;
    }
    // An unknown slide id sends the slides to the end of the last group; a song without groups
    // takes none.
    if (!placed && !changed.gruppi.isEmpty())
        changed.gruppi.last().slide.append(fresh);
    replaceSong(changed, tr("Incolla slide"));
}

// Walks the days, subtracting their rundown counts from the index. With days of 2 and 3 rundowns,
// index 3 leaves 1 after the first day and gives day 1, position 1. On false the outputs are not
// written.
bool ShowDocument::locate(int index, int *day, int *position) const
{
    if (index < 0)
        return false;
    int remaining = index;
    for (int d = 0; d < m_event.giorni.size(); ++d) {
        const int count = int(m_event.giorni.at(d).scalette.size());
        if (remaining < count) {
            *day = d;
            *position = remaining;
            return true;
        }
        remaining -= count;
    }
    return false;
}

EventElement *ShowDocument::element(int index, const QString &uid)
{
    Scaletta *rundown = scalettaMut(index);
    const int at = rundown ? rundown->indexOf(uid) : -1;
    return at < 0 ? nullptr : &rundown->elementi[at];
}

// Gives null for blocks of another kind, which makes the free slide methods do nothing on them.
EventElement *ShowDocument::freeBlock(int index, const QString &uid)
{
    EventElement *block = element(index, uid);
    return block && block->tipo == BlockKinds::free ? block : nullptr;
}

// Running index of the last rundown in the day: with days of 2 and 3 rundowns, day 1 gives 4.
// Right after an append this is the new rundown.
int ShowDocument::lastIndexOfDay(int day) const
{
    int count = 0;
    for (int d = 0; d <= day && d < m_event.giorni.size(); ++d)
        count += int(m_event.giorni.at(d).scalette.size());
    return count - 1;
}

EventDay ShowDocument::defaultDay() const
{
    return EventDay{tr("Giorno 1"), {Scaletta{newId(), tr("Scaletta"), {}}}};
}

QJsonObject ShowDocument::eventSnapshot() const
{
    return eventToJson(m_event);
}

// Closes every snapshot-based event edit: the caller takes the before snapshot, changes m_event
// and then calls this. An edit that left the content equal is neither saved nor recorded nor
// announced.
void ShowDocument::recordEvent(const QJsonObject &before, const QString &text,
                               const QString &mergeKey)
{
    const QJsonObject after = eventSnapshot();
    if (after == before)
        return;
    // The snapshot is the stored form: made once for the undo step and the save. The GUI
    // thread never waits for the disk: the synced write runs on the library's worker.
    if (m_event.id.isEmpty())
        m_library->saveEvent(m_event, m_deferSave);
    else if (m_deferSave)
        m_library->writeJson(m_library->eventFile(m_event.id), after, true);
    else
        m_library->handOffJson(m_library->eventFile(m_event.id), after);
    push(EventSnapshot, m_event.id, before, after, text, mergeKey);
    // Comes last, so that listeners find the step already in the history.
    announceEvent();
}
