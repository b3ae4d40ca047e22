#include "show/songfileimport.h"

#include "content/showcontext.h"
#include "media/mediafiles.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/fold.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "model/songtext.h"
#include "show/outsidefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace {

// How long a later slice stores files before the event loop gets its turn again.
constexpr qint64 kSliceMs = 8;

QString joined(const QStringList &parts)
{
    return parts.join(QStringLiteral(" · "));
}

// Songs are known by their source and folded title, compared as they are stored.
QString knownKey(const QString &source, const QString &title)
{
    return source + QChar(u'\n') + fold(title);
}

} // namespace

// What one file of an import became.
struct Entry
{
    enum Kind { Failure, Song, Again, Presentation };
    Kind kind = Failure;
    // Failure: "name (reason)"; Presentation: its note, if any.
    QString text;
    QString fileName;
    QString songId;
    EventElement block;
    int relocated = 0;
};

struct SongFileImport::Import
{
    QList<SongFileReads::File> files;
    Destination where;
    Done done;
    bool started = false;
    qsizetype next = 0;
    // The library's songs, looked at once: each song stored by the import is added.
    QHash<QString, QString> known;
    // The titles of the blocks already in the rundown the blocks go to, as they were.
    QStringList titles;
    // Files refused for what they are or where they lie, named first as they were found.
    QStringList refused;
    // The songs stored, whose steps come with the last slice, and whether the song list shows
    // them already.
    QStringList stored;
    bool listed = false;
    QList<Entry> entries;
};

SongFileImport::SongFileImport(ShowContext &context) : m_context(context)
{
    // A timer, not a queued call: the window's events and timers get their turn between two
    // slices, where queued calls would follow each other in one go.
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    QObject::connect(&m_next, &QTimer::timeout, &m_next, [this] {
        if (!m_imports.isEmpty())
            slice(false);
    });
}

SongFileImport::~SongFileImport() = default;

bool SongFileImport::store(const QList<SongFileReads::File> &files, const Destination &where,
                           Done done)
{
    auto import = std::make_shared<Import>();
    import->files = files;
    import->where = where;
    import->done = std::move(done);
    m_imports.append(import);
    // Behind an earlier import: it starts once that one has ended.
    if (m_imports.size() > 1)
        return false;
    return slice(true);
}

bool SongFileImport::slice(bool first)
{
    const std::shared_ptr<Import> import = m_imports.constFirst();
    ShowDocument &document = m_context.document();
    if (!import->started) {
        import->started = true;
        const QList<const SongData *> songs = m_context.library().songs();
        import->known.reserve(songs.size());
        // The first song in the library's order answers, as a search through the list would:
        // walked backwards, since the last insert of a key stays.
        for (auto it = songs.crbegin(); it != songs.crend(); ++it)
            import->known.insert(knownKey((*it)->fonte, (*it)->titolo), (*it)->id);
        // The rundown the blocks will go to, as it is now; a folder's new one holds none.
        const Target target = targetOf(*import);
        if (const Scaletta *rundown = target.fresh ? nullptr : document.scaletta(target.index)) {
            for (const EventElement &block : rundown->elementi)
                import->titles << block.titolo;
        }
        QList<SongFileReads::File> openable;
        for (const SongFileReads::File &file : std::as_const(import->files)) {
            const OutsideFile::Kind kind = file.status.kind;
            if (kind == OutsideFile::Kind::NotAFile || kind == OutsideFile::Kind::Stalled)
                import->refused << OutsideFiles::refusal(file.path, kind);
            else
                openable << file;
        }
        import->files = openable;
    }

    QElapsedTimer clock;
    clock.start();
    int stored = 0;
    while (import->next < import->files.size()) {
        if (first ? stored >= FilesAtOnce : stored > 0 && clock.elapsed() >= kSliceMs)
            break;
        storeNext(*import);
        ++stored;
    }
    // But for a few files stored as the call asks, the song list and then the step with the
    // blocks get a slice each: either rebuilds a list as long as the library or the rundown.
    if (import->next < import->files.size() || (!first && stored > 0)) {
        schedule();
        return false;
    }
    if (!first && !import->listed && !import->stored.isEmpty()) {
        import->listed = true;
        m_context.rebuildSongList();
        schedule();
        return false;
    }
    m_imports.removeFirst();
    finish(*import);
    if (!m_imports.isEmpty())
        schedule();
    return true;
}

void SongFileImport::schedule()
{
    m_next.start();
}

void SongFileImport::storeNext(Import &import)
{
    const SongFileReads::File &file = import.files.at(import.next++);
    const QFileInfo info(file.path);
    Entry entry;
    entry.fileName = info.fileName();
    const auto fail = [&](const QString &reason) {
        entry.kind = Entry::Failure;
        entry.text = QStringLiteral("%1 (%2)").arg(entry.fileName, reason);
        import.entries.append(entry);
    };

    // A file of no song format was never read.
    QString error;
    if (!file.songFormat)
        error = tr("formato non riconosciuto");
    else if (file.status.kind != OutsideFile::Kind::Regular)
        error = OutsideFiles::reason(file.status.kind);
    else if (file.notText)
        error = tr("non è un file di testo");
    else if (file.song.groups.isEmpty())
        error = tr("senza testo");
    if (!error.isEmpty()) {
        if (error == tr("senza testo") && info.suffix().toLower() == QStringLiteral("pro")) {
            // A ProPresenter document without lyrics: a presentation of pictures and videos.
            if (import.titles.contains(info.completeBaseName())) {
                fail(tr("già in scaletta"));
                return;
            }
            QString warning;
            entry.block = presentationBlock(file.path, file.cues, &warning, &entry.relocated);
            if (!entry.block.slide.isEmpty()) {
                entry.kind = Entry::Presentation;
                entry.text = warning;
                import.entries.append(entry);
                return;
            }
            error = warning;
        }
        fail(error);
        return;
    }

    // Compared as it is stored: on one line, quotes straightened.
    const auto found
        = import.known.constFind(knownKey(file.source, SongText::oneLine(file.song.title)));
    if (found != import.known.cend()) {
        // Brought in again for the rundown: the very song stored from this file goes in once
        // more.
        if (!import.where.addToRundown) {
            fail(tr("già in libreria"));
            return;
        }
        entry.kind = Entry::Again;
        entry.songId = found.value();
        import.entries.append(entry);
        return;
    }
    SongData data = SongData::fromImport(file.song, file.source);
    data.templ = TemplateIds::songs;
    // The first songs are written as any song is; the disk work of the others goes to the
    // library's worker, so the window never waits for hundreds of files.
    const bool handOff = import.stored.size() >= ShowDocument::SongsWrittenAtOnce;
    const QString id = m_context.document().storeSong(data, handOff);
    const SongData *saved = id.isEmpty() ? nullptr : m_context.library().song(id);
    if (!saved) {
        fail(file.readerError);
        return;
    }
    import.known.insert(knownKey(saved->fonte, saved->titolo), id);
    import.stored << id;
    entry.kind = Entry::Song;
    entry.songId = id;
    import.entries.append(entry);
}

void SongFileImport::finish(Import &import)
{
    ShowDocument &document = m_context.document();
    const Library &library = m_context.library();
    const Destination &where = import.where;
    // Blocks go only into the event the import was asked in; songs go to the library anyway.
    const bool open = isOpen(where.event);

    document.beginMacro(QCoreApplication::translate("ShowDocument", "Importa file"));
    document.recordSongs(import.stored);
    int target = -1;
    int position = where.position;
    int added = -1;
    if (open) {
        const Target to = targetOf(import);
        target = to.index;
        position = to.position;
        if (to.fresh) {
            added = document.addScaletta(document.dayName(to.index), where.folder);
            if (added >= 0) {
                target = added;
                position = 0;
            }
        }
    }

    int songs = 0;
    int presentations = 0;
    int leftOut = 0;
    int relocated = 0;
    QStringList failures = import.refused;
    QStringList notes;
    QList<EventElement> blocks;
    for (const Entry &entry : std::as_const(import.entries)) {
        switch (entry.kind) {
        case Entry::Failure:
            failures << entry.text;
            break;
        case Entry::Song:
        case Entry::Again:
            if (!open) {
                songs += entry.kind == Entry::Song ? 1 : 0;
                leftOut += where.addToRundown ? 1 : 0;
                break;
            }
            ++songs;
            // A song taken away meanwhile leaves no block behind.
            if (where.addToRundown && target >= 0 && library.song(entry.songId)) {
                EventElement block;
                block.tipo = BlockKinds::song;
                block.canzone = entry.songId;
                blocks << block;
            }
            break;
        case Entry::Presentation:
            if (!open) {
                ++leftOut;
                break;
            }
            // Without an open event the block has nowhere to go: not brought in.
            if (target < 0) {
                failures << QStringLiteral("%1 (%2)").arg(entry.fileName, tr("nessuna scaletta"));
                break;
            }
            blocks << entry.block;
            ++presentations;
            relocated += entry.relocated;
            if (!entry.text.isEmpty())
                notes << entry.text;
            break;
        }
    }
    // One change of the rundown, however many blocks: the window is told and rebuilt once.
    if (!blocks.isEmpty())
        document.insertElements(target, position, blocks);
    document.endMacro();
    if (added >= 0)
        m_context.selectScaletta(added);

    QStringList parts;
    if (songs > 0 || presentations == 0) {
        parts << (where.addToRundown && open
                      ? tr("Aggiunte alla scaletta %n canzoni", nullptr, songs)
                      : tr("Importate %n canzoni", nullptr, songs));
    }
    // The songs are in the library all the same; their blocks would have gone into an event
    // that is no longer the open one.
    if (leftOut > 0) {
        parts << tr("%n blocchi non aggiunti: l'evento «%1» non è più aperto", nullptr, leftOut)
                     .arg(where.event.name);
    }
    if (presentations == 1)
        parts << tr("1 presentazione con immagini aggiunta come blocco");
    else if (presentations > 1)
        parts << tr("%n presentazioni con immagini aggiunte come blocchi", nullptr, presentations);
    QString report = joined(parts);
    if (relocated > 0)
        report += tr(" · %1 immagini o video ritrovati in un'altra cartella").arg(relocated);
    if (!notes.isEmpty())
        report += QStringLiteral(" · ") + notes.join(QStringLiteral(", "));
    if (!failures.isEmpty())
        report += tr(" · non importate: %1").arg(failures.join(QStringLiteral(", ")));
    if (added >= 0)
        report += tr(" · nuova scaletta «%1»").arg(where.folder);
    const bool failed = !failures.isEmpty() || leftOut > 0 || songs + presentations == 0;
    import.done(report, failed);
}

bool SongFileImport::holdsPicturePresentation(const QList<SongFileReads::File> &files)
{
    for (const SongFileReads::File &file : files) {
        if (!file.path.endsWith(QLatin1String(".pro")))
            continue;
        for (const ProPresenter::Slide &slide : file.cues) {
            if (!slide.mediaPath.isEmpty())
                return true;
        }
    }
    return false;
}

EventElement SongFileImport::presentationBlock(const QString &path,
                                               const QList<ProPresenter::Slide> &cues,
                                               QString *warning, int *relocated)
{
    EventElement block;
    block.tipo = BlockKinds::free;
    block.titolo = QFileInfo(path).completeBaseName();

    // A file several cues show is used where it was found; one not found is looked for again.
    QHash<QString, QString> found;
    int missing = 0;
    *relocated = 0;
    for (const ProPresenter::Slide &cue : cues) {
        FreeSlide slide;
        if (cue.mediaPath.isEmpty()) {
            slide.id = newId();
            slide.tipo = SlideKinds::text;
            slide.testo = cue.text;
            block.slide.append(slide);
            continue;
        }
        QString where = found.value(cue.mediaPath);
        if (where.isEmpty()) {
            const QString answer = ProPresenter::locateMedia(cue.mediaPath, {});
            if (!answer.isEmpty()) {
                if (answer != cue.mediaPath)
                    ++*relocated;
                where = QDir::cleanPath(answer);
            }
        }
        if (where.isEmpty()) {
            ++missing;
            continue;
        }
        found.insert(cue.mediaPath, where);
        slide.id = newId();
        // The kind goes by the name the document gave the file.
        slide.tipo = MediaFiles::isVideo(cue.mediaPath) ? SlideKinds::video : SlideKinds::picture;
        slide.media = where;
        block.slide.append(slide);
    }

    if (!block.slide.isEmpty() && missing > 0)
        *warning = tr("%1: %2 file non trovati").arg(block.titolo, QString::number(missing));
    else if (block.slide.isEmpty())
        *warning = missing > 0 ? tr("immagini e video non trovati sul disco (%1)").arg(missing)
                               : tr("nessuna slide con testo o media");
    return block;
}

bool SongFileImport::isOpen(const CallEvent &event) const
{
    return m_context.document().event().id == event.id;
}

SongFileImport::Target SongFileImport::targetOf(const Import &import) const
{
    const Destination &where = import.where;
    Target target{rundownIndex(where.rundown), where.position, false};
    if (!where.folder.isEmpty()) {
        const int named = rundownNamed(where.folder);
        if (named >= 0)
            target = {named, int(m_context.document().scaletta(named)->elementi.size()), false};
        else if (holdsPicturePresentation(import.files))
            target.fresh = true;
    }
    return target;
}

int SongFileImport::rundownIndex(const QString &id) const
{
    const ShowDocument &document = m_context.document();
    for (int i = 0; i < document.scalettaCount() && !id.isEmpty(); ++i) {
        if (document.scaletta(i)->id == id)
            return i;
    }
    return -1;
}

int SongFileImport::rundownNamed(const QString &name) const
{
    const ShowDocument &document = m_context.document();
    for (int i = document.scalettaCount() - 1; i >= 0 && !name.isEmpty(); --i) {
        if (document.scaletta(i)->nome == name)
            return i;
    }
    return -1;
}
