#include "show/mediaimport.h"

#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "importers/propresenter.h"
#include "media/backgroundservice.h"
#include "media/linkedfiles.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/fold.h"
#include "model/songtext.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/blockediting.h"
#include "show/outsidefiles.h"
#include "show/presentationjobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

QString joined(const QStringList &parts)
{
    return parts.join(QStringLiteral(" · "));
}

// A path as the operator may name one file twice in a drop; the disk is not asked.
QString samePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

MediaImport::MediaImport(QObject *owner, ShowContext &context, BackgroundService &backgrounds,
                         BlockEditing &blocks, PresentationJobs &presentations,
                         LinkedFiles &linkedFiles, std::function<void()> copiesChanged)
    : m_context(context), m_backgrounds(backgrounds), m_blocks(blocks),
      m_presentations(presentations), m_linkedFiles(linkedFiles),
      m_copies(owner, BackgroundCopies::Hooks{std::move(copiesChanged)}), m_reads(owner)
{ }

QString MediaImport::importFiles(const QStringList &paths, int index, bool addToRundown)
{
    bool failed = false;
    const QString report = songFilesReport(paths, index, addToRundown, &failed);
    tell(report, failed);
    return report;
}

QString MediaImport::answered(const std::function<bool(const Answer &answer)> &start,
                              const QString &interim, bool *failed)
{
    // The report of work done before the call returns; a later one is posted on its own.
    struct Given
    {
        bool waiting = true;
        QString report;
        bool failed = false;
    };
    auto given = std::make_shared<Given>();
    const Answer answer = [this, given](const QString &report, bool reportFailed) {
        if (given->waiting) {
            given->report = report;
            given->failed = reportFailed;
        } else {
            tell(report, reportFailed);
        }
    };
    if (start(answer)) {
        *failed = given->failed;
        return given->report;
    }
    given->waiting = false;
    *failed = false;
    return interim;
}

QString MediaImport::readSongFiles(const QStringList &paths, const FilesReport &report,
                                   bool *failed)
{
    return answered(
        [&](const Answer &answer) {
            return m_reads.read(paths, MaxSongFileBytes,
                                [report, answer](const QList<SongFileReads::File> &files) {
                                    bool filesFailed = false;
                                    const QString text = report(files, &filesFailed);
                                    answer(text, filesFailed);
                                });
        },
        tr("Canzoni in lettura: %1").arg(paths.size()), failed);
}

QString MediaImport::songFilesReport(const QStringList &paths, int index, bool addToRundown,
                                     bool *failed)
{
    // Where the call puts them, even when they are read later: the rundown by its id, as others
    // may come or go meanwhile, and only in the call's event.
    const CallEvent event = callEvent();
    const QString rundown = rundownId(m_context.currentScaletta());
    const int position = index < 0 ? afterCurrent() : index;
    return readSongFiles(
        paths,
        [this, event, rundown, position, addToRundown](const QList<SongFileReads::File> &files,
                                                        bool *filesFailed) {
            if (!isOpen(event))
                return importSongFiles(files, -1, 0, addToRundown, filesFailed, &event);
            return importSongFiles(files, rundownIndex(rundown), position, addToRundown,
                                   filesFailed);
        },
        failed);
}

QString MediaImport::importBackgrounds(const QStringList &paths, const QString &category)
{
    bool failed = false;
    const QString report = backgroundsReport(paths, category, &failed);
    tell(report, failed);
    return report;
}

QString MediaImport::backgroundsReport(const QStringList &paths, const QString &category,
                                       bool *failed)
{
    QStringList refused;
    QList<OutsideFile::Status> statuses;
    const QStringList openable = OutsideFiles::openable(paths, &refused, &statuses);
    // A file named twice is copied once.
    QStringList media;
    QList<qint64> mediaSizes;
    QSet<QString> named;
    for (qsizetype i = 0; i < openable.size(); ++i) {
        if (MediaFiles::isMedia(openable.at(i)) && !named.contains(samePath(openable.at(i)))) {
            named.insert(samePath(openable.at(i)));
            media << openable.at(i);
            mediaSizes << statuses.at(i).size;
        }
    }

    return answered(
        [&](const Answer &answer) {
            const auto complete = [this, answer, openable, refused, media,
                                   category](const QList<BackgroundCopies::Outcome> &outcomes) {
                bool copyFailed = false;
                const QString report
                    = copiedReport(openable, refused, media, outcomes, category, &copyFailed);
                answer(report, copyFailed);
            };
            if (!media.isEmpty())
                return m_copies.copy(m_context.library().backgroundsDir(), media, mediaSizes,
                                     complete);
            complete({});
            return true;
        },
        tr("Sfondi in copia: %1").arg(media.size()), failed);
}

QString MediaImport::copiedReport(const QStringList &openable, QStringList refused,
                                  const QStringList &media,
                                  const QList<BackgroundCopies::Outcome> &outcomes,
                                  const QString &category, bool *failed)
{
    Library &library = m_context.library();
    QHash<QString, BackgroundCopies::Outcome> copied;
    for (qsizetype i = 0; i < media.size(); ++i)
        copied.insert(samePath(media.at(i)), outcomes.value(i));
    // Each file once, and each background once: two identical files make one background.
    QSet<QString> told;
    QSet<QString> keys;
    for (const QString &path : openable) {
        if (told.contains(samePath(path)))
            continue;
        told.insert(samePath(path));
        const BackgroundCopies::Outcome outcome = copied.value(samePath(path));
        if (outcome.key.isEmpty()) {
            const QString name = QFileInfo(path).fileName();
            const QString why = outcome.cancelled    ? tr("copia annullata")
                                : outcome.copyFailed ? tr("copia non riuscita")
                                                     : QString();
            refused << (why.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, why));
            continue;
        }
        if (!category.isEmpty() && !keys.contains(outcome.key)) {
            QVariantMap meta = library.backgroundMeta().value(outcome.key).toMap();
            meta.insert(QStringLiteral("categorie"), QStringList{category});
            library.setBackgroundMeta(outcome.key, meta);
        }
        keys.insert(outcome.key);
    }
    const int added = int(keys.size());
    if (added > 0)
        m_backgrounds.scan(m_backgrounds.folder(), m_backgrounds.preferH264());
    QString report
        = added == 1 ? tr("Aggiunto 1 sfondo") : tr("Aggiunti %n sfondi", nullptr, added);
    if (!refused.isEmpty())
        report += tr(" · non aggiunti: %1").arg(refused.join(QStringLiteral(", ")));
    *failed = added == 0 || !refused.isEmpty();
    return report;
}

void MediaImport::tell(const QString &report, bool failed)
{
    if (failed)
        m_context.postFailure(report);
    else
        m_context.post(report);
}

QString MediaImport::dropFiles(const QStringList &paths, int index)
{
    QStringList media;
    QStringList others;
    for (const QString &path : paths)
        (MediaFiles::isMedia(path) ? media : others) << path;
    QStringList parts;
    bool failed = false;
    // Each part is told on its own as well, as the single imports tell theirs.
    const auto part = [&](const auto &makeReport) {
        bool partFailed = false;
        const QString report = makeReport(&partFailed);
        tell(report, partFailed);
        parts << report;
        failed = failed || partFailed;
    };
    if (!others.isEmpty())
        part([&](bool *f) { return songFilesReport(others, index, true, f); });
    if (!media.isEmpty())
        part([&](bool *f) { return backgroundsReport(media, QString(), f); });
    const QString report = joined(parts);
    tell(report, failed);
    return report;
}

QString MediaImport::dropOnBlock(const QString &uid, const QStringList &paths, bool *mediaAdded)
{
    *mediaAdded = false;
    QStringList presentations;
    QStringList media;
    QStringList others;
    QStringList refused;
    QList<OutsideFile::Status> statuses;
    QList<OutsideFile::Status> mediaStatuses;
    const QStringList openable = OutsideFiles::openable(paths, &refused, &statuses);
    for (qsizetype i = 0; i < openable.size(); ++i) {
        const QString &path = openable.at(i);
        if (Presentations::isPresentation(path)) {
            presentations << path;
        } else if (MediaFiles::isMedia(path)) {
            media << path;
            mediaStatuses << statuses.at(i);
        } else {
            others << path;
        }
    }

    const BuiltItem *item = uid.isEmpty() ? nullptr : m_context.builtItem(uid);
    QString target = item && item->tipo == BlockKinds::free ? uid : QString();
    QStringList parts;
    bool failed = false;
    if (!others.isEmpty()) {
        bool songsFailed = false;
        parts << songFilesReport(others, -1, true, &songsFailed);
        tell(parts.last(), songsFailed);
        failed = songsFailed;
    }
    if (!media.isEmpty()) {
        if (target.isEmpty())
            target = m_blocks.addFreeBlock(tr("Media"));
        const QList<FreeSlide> slides = m_blocks.mediaSlides(media, mediaStatuses);
        // The board asks whether each slide's file is there: it was just seen, so it answers
        // at once instead of waiting for a second look at thousands of files.
        QHash<QString, qint64> seen;
        for (qsizetype i = 0; i < media.size(); ++i) {
            if (mediaStatuses.at(i).kind == OutsideFile::Kind::Regular)
                seen.insert(QDir::cleanPath(QFileInfo(media.at(i)).absoluteFilePath()),
                            mediaStatuses.at(i).size);
        }
        m_linkedFiles.remember(seen);
        m_context.document().insertFreeSlides(BlockEditing::scalettaOf(m_context, target), target,
                                              -1, slides);
        parts << tr("Aggiunte %n slide", nullptr, int(slides.size()));
        failed = failed || slides.isEmpty();
        *mediaAdded = true;
    }
    // Into the block the media went to; without one each presentation gets a block of its own.
    if (!presentations.isEmpty()) {
        int started = 0;
        parts << m_presentations.importPresentations(presentations, target, &started);
        failed = failed || started == 0;
    }
    if (!refused.isEmpty()) {
        parts << tr("non importati: %1").arg(refused.join(QStringLiteral(", ")));
        failed = true;
    }
    const QString report = joined(parts);
    if (!report.isEmpty())
        tell(report, failed);
    return report;
}

QString MediaImport::importFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    QStringList paths;
    const QDir dir(folder);
    if (!path.isEmpty() && dir.exists()) {
        // Name filters ignore case: "SONG.PRO" counts.
        const QStringList names
            = dir.entryList({QStringLiteral("*.pro"), QStringLiteral("*.xml"),
                             QStringLiteral("*.txt")},
                            QDir::Files, QDir::Name);
        for (const QString &name : names)
            paths << dir.absoluteFilePath(name);
    }
    const QString name = QFileInfo(folder).fileName();
    const CallEvent event = callEvent();
    const QString current = rundownId(m_context.currentScaletta());
    const int position = afterCurrent();
    bool failed = false;
    const QString report = readSongFiles(
        paths,
        [this, name, event, current, position](const QList<SongFileReads::File> &files,
                                               bool *filesFailed) {
            return folderReport(files, name, event, current, position, filesFailed);
        },
        &failed);
    tell(report, failed);
    return report;
}

QString MediaImport::folderReport(const QList<SongFileReads::File> &files, const QString &name,
                                  const CallEvent &event, const QString &currentId, int position,
                                  bool *failed)
{
    // No rundown is looked for, made or chosen in an event the operator opened meanwhile.
    if (!isOpen(event))
        return importSongFiles(files, -1, 0, false, failed, &event);
    ShowDocument &document = m_context.document();
    const int current = rundownIndex(currentId);
    int target = -1;
    for (int i = document.scalettaCount() - 1; i >= 0 && !name.isEmpty(); --i) {
        if (document.scaletta(i)->nome == name) {
            target = i;
            break;
        }
    }
    int added = -1;
    if (target >= 0) {
        position = int(document.scaletta(target)->elementi.size());
    } else {
        if (!name.isEmpty() && holdsPicturePresentation(files))
            added = document.addScaletta(document.dayName(current), name);
        target = added >= 0 ? added : current;
        if (added >= 0)
            position = 0;
    }

    QString report = importSongFiles(files, target, position, false, failed);
    if (added >= 0) {
        m_context.selectScaletta(added);
        report += tr(" · nuova scaletta «%1»").arg(name);
    }
    return report;
}

bool MediaImport::holdsPicturePresentation(const QList<SongFileReads::File> &files)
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

QVariantList MediaImport::proPresenterLibraries() const
{
    QVariantList rows;
    const QList<QString> folders = ProPresenter::libraryFolders();
    for (const QString &folder : folders) {
        // QDir name filters ignore case: "SONG.PRO" counts.
        const qsizetype documents
            = QDir(folder).entryList({QStringLiteral("*.pro")}, QDir::Files, QDir::Unsorted).size();
        rows.append(QVariantMap{{QStringLiteral("nome"), QFileInfo(folder).fileName()},
                                {QStringLiteral("percorso"), folder},
                                {QStringLiteral("file"), int(documents)}});
    }
    return rows;
}

EventElement MediaImport::proPresentationBlock(const QString &path, QString *warning)
{
    QByteArray bytes;
    const OutsideFile::Status read = OutsideFile::read(path, MaxSongFileBytes, &bytes);
    if (read.kind != OutsideFile::Kind::Regular) {
        *warning = OutsideFiles::reason(read.kind);
        return {};
    }
    return presentationBlock(path, ProPresenter::presentationSlides(bytes), warning);
}

EventElement MediaImport::presentationBlock(const QString &path,
                                            const QList<ProPresenter::Slide> &cues,
                                            QString *warning)
{
    EventElement block;
    block.tipo = BlockKinds::free;
    block.titolo = QFileInfo(path).completeBaseName();

    // A file several cues show is used where it was found; one not found is looked for again.
    QHash<QString, QString> found;
    int missing = 0;
    int relocated = 0;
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
                    ++relocated;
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
    m_relocatedMedia += relocated;
    return block;
}

QString MediaImport::importOne(const SongFileReads::File &file, QString *error, QString *stored)
{
    // A file of no song format was never read.
    if (!file.songFormat) {
        *error = tr("formato non riconosciuto");
        return {};
    }
    if (file.status.kind != OutsideFile::Kind::Regular) {
        *error = OutsideFiles::reason(file.status.kind);
        return {};
    }
    const QString id = importSong(file.song, file.source, error, stored);
    if (id.isEmpty() && error->isEmpty())
        *error = file.readerError;
    return id;
}

QString MediaImport::importSong(Song song, const QString &source, QString *error, QString *stored)
{
    if (song.groups.isEmpty()) {
        *error = tr("senza testo");
        return {};
    }
    // Compared as it is stored: on one line, quotes straightened.
    const QString title = fold(SongText::oneLine(song.title));
    const QList<const SongData *> songs = m_context.library().songs();
    for (const SongData *known : songs) {
        if (known->fonte == source && fold(known->titolo) == title) {
            *error = tr("già in libreria");
            if (stored)
                *stored = known->id;
            return {};
        }
    }
    SongData data = SongData::fromImport(song, source);
    data.templ = TemplateIds::songs;
    return m_context.document().createSong(data);
}

QString MediaImport::importSongFiles(const QList<SongFileReads::File> &files, int scaletta,
                                     int position, bool addToRundown, bool *failed,
                                     const CallEvent *leftOut)
{
    m_relocatedMedia = 0;
    // Taken once: blocks this call adds do not count as already there.
    QStringList titles;
    if (const Scaletta *rundown = m_context.document().scaletta(scaletta)) {
        for (const EventElement &block : rundown->elementi)
            titles << block.titolo;
    }

    int songs = 0;
    int presentations = 0;
    int blocksLeftOut = 0;
    QStringList failures;
    QStringList notes;
    const QString known = tr("già in libreria");
    // Those refused for what they are or where they lie are named first, as they were found.
    QList<SongFileReads::File> openable;
    for (const SongFileReads::File &file : files) {
        const OutsideFile::Kind kind = file.status.kind;
        if (kind == OutsideFile::Kind::NotAFile || kind == OutsideFile::Kind::Stalled)
            failures << OutsideFiles::refusal(file.path, kind);
        else
            openable << file;
    }
    for (const SongFileReads::File &file : std::as_const(openable)) {
        const QString &path = file.path;
        QString error;
        QString stored;
        QString id = importOne(file, &error, &stored);
        const QFileInfo info(path);
        const QString fileName = info.fileName();
        // Brought in again for the rundown: the very song stored from this file goes in once more.
        const bool again = id.isEmpty() && addToRundown && error == known;
        if (again)
            id = stored;
        if (id.isEmpty()) {
            if (info.suffix().toLower() == QStringLiteral("pro") && error == tr("senza testo")) {
                if (titles.contains(info.completeBaseName())) {
                    failures << QStringLiteral("%1 (%2)").arg(fileName, tr("già in scaletta"));
                    continue;
                }
                QString warning;
                const int relocated = m_relocatedMedia;
                const EventElement block = presentationBlock(path, file.cues, &warning);
                if (!block.slide.isEmpty() && leftOut) {
                    // Its media are told of only where the block goes.
                    m_relocatedMedia = relocated;
                    ++blocksLeftOut;
                    continue;
                }
                if (!block.slide.isEmpty()) {
                    // Without an open event the block has nowhere to go: not brought in.
                    if (m_context.document().insertElement(scaletta, position, block).isEmpty()) {
                        failures << QStringLiteral("%1 (%2)").arg(fileName, tr("nessuna scaletta"));
                        continue;
                    }
                    ++position;
                    ++presentations;
                    if (!warning.isEmpty())
                        notes << warning;
                    continue;
                }
                error = warning;
            }
            failures << QStringLiteral("%1 (%2)").arg(fileName, error);
            continue;
        }
        if (leftOut) {
            songs += again ? 0 : 1;
            blocksLeftOut += addToRundown ? 1 : 0;
            continue;
        }
        ++songs;
        if (!addToRundown)
            continue;
        EventElement element;
        element.tipo = BlockKinds::song;
        element.canzone = id;
        if (!m_context.document().insertElement(scaletta, position, element).isEmpty())
            ++position;
    }

    QStringList parts;
    if (songs > 0 || presentations == 0) {
        const bool added = addToRundown && !leftOut;
        parts << (added ? tr("Aggiunte alla scaletta %n canzoni", nullptr, songs)
                        : tr("Importate %n canzoni", nullptr, songs));
    }
    // The songs are in the library all the same; their blocks would have gone into an event
    // that is no longer the open one.
    if (blocksLeftOut > 0) {
        parts << tr("%n blocchi non aggiunti: l'evento «%1» non è più aperto", nullptr,
                    blocksLeftOut)
                     .arg(leftOut->name);
    }
    if (presentations == 1)
        parts << tr("1 presentazione con immagini aggiunta come blocco");
    else if (presentations > 1)
        parts << tr("%n presentazioni con immagini aggiunte come blocchi", nullptr, presentations);
    QString report = joined(parts);
    if (m_relocatedMedia > 0)
        report += tr(" · %1 immagini o video ritrovati in un'altra cartella").arg(m_relocatedMedia);
    if (!notes.isEmpty())
        report += QStringLiteral(" · ") + notes.join(QStringLiteral(", "));
    if (!failures.isEmpty())
        report += tr(" · non importate: %1").arg(failures.join(QStringLiteral(", ")));
    *failed = !failures.isEmpty() || blocksLeftOut > 0 || songs + presentations == 0;
    return report;
}

MediaImport::CallEvent MediaImport::callEvent() const
{
    const EventData &event = m_context.document().event();
    return {event.id, event.nome};
}

bool MediaImport::isOpen(const CallEvent &event) const
{
    return m_context.document().event().id == event.id;
}

QString MediaImport::rundownId(int scaletta) const
{
    const Scaletta *rundown = m_context.document().scaletta(scaletta);
    return rundown ? rundown->id : QString();
}

int MediaImport::rundownIndex(const QString &id) const
{
    const ShowDocument &document = m_context.document();
    for (int i = 0; i < document.scalettaCount() && !id.isEmpty(); ++i) {
        if (document.scaletta(i)->id == id)
            return i;
    }
    return -1;
}

int MediaImport::afterCurrent() const
{
    const Scaletta *rundown = m_context.document().scaletta(m_context.currentScaletta());
    return rundown ? rundown->indexOf(m_context.currentUid()) + 1 : 0;
}
