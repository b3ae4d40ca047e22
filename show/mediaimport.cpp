/*
 * Sorts the paths it is given into songs, media and presentations, hands each group to the helper
 * that reads, copies or builds it, and folds the results into one report for the operator. Work
 * may end within the call or later: answered() returns the final report in the first case, and in
 * the second an interim text, posting the final one when it comes. The functions ending in Report
 * only build the text and its failure flag; their callers post it through tell(). Event, rundown
 * and position of a song import are fixed when the call is made, since the operator may move on
 * before the files are stored.
 */
#include "show/mediaimport.h"

#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "importers/propresenter.h"
#include "media/backgroundservice.h"
#include "media/linkedfiles.h"
#include "media/linkedreader.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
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
    // Made absolute first and then cleaned, so "a/../b.jpg" and "b.jpg" in one folder match. Links
    // and differences of letter case still count as different files.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Members are initialised in the order the header declares them: m_copies copies its callback out
// of hooks before m_hooks moves the rest away. Declaring m_hooks above m_copies would let it
// receive an already emptied function.
MediaImport::MediaImport(QObject *owner, ShowContext &context, BackgroundService &backgrounds,
                         BlockEditing &blocks, PresentationJobs &presentations,
                         LinkedFiles &linkedFiles, Hooks hooks)
    : m_context(context), m_backgrounds(backgrounds), m_blocks(blocks),
      m_presentations(presentations), m_linkedFiles(linkedFiles),
      m_copies(owner, BackgroundCopies::Hooks{hooks.copiesChanged}), m_reads(owner),
      m_songs(context), m_hooks(std::move(hooks))
{ }

QString MediaImport::importFiles(const QStringList &paths, int index, bool addToRundown)
{
    bool failed = false;
    const QString report = songFilesReport(paths, index, addToRundown, &failed);
    tell(report, failed);
    return report;
}

// start gets the function that delivers the report and returns true when it has already called it.
// The report is then handed back for the caller to post. Otherwise interim is returned with
// *failed false, and the later answer posts itself through tell() before late runs. failed must
// not be null; later may be.
QString MediaImport::answered(const std::function<bool(const Answer &answer)> &start,
                              const QString &interim, bool *failed, const Answer &late,
                              bool *later)
{
    // The report of work done before the call returns; a later one is posted on its own.
    struct Given
    {
        bool waiting = true;
        QString report;
        bool failed = false;
    };
    // Shared, because the answer may be called long after this function has returned and its
    // locals are gone.
    auto given = std::make_shared<Given>();
    const Answer answer = [this, given, late](const QString &report, bool reportFailed) {
        if (given->waiting) {
            given->report = report;
            given->failed = reportFailed;
            return;
        }
        tell(report, reportFailed);
        if (late)
            late(report, reportFailed);
    };
    const bool now = start(answer);
    if (later)
        *later = !now;
    if (now) {
        *failed = given->failed;
        return given->report;
    }
    // From here on an answer is posted instead of stored. A start that answered but returned false
    // would lose its report, as nobody reads the stored one any more.
    given->waiting = false;
    *failed = false;
    return interim;
}

QString MediaImport::importSongFiles(const QStringList &paths,
                                     const SongFileImport::Destination &where, bool *failed)
{
    // A few files are waited for briefly, so their report comes with the call; many are always
    // read, and stored, while the window goes on.
    const int waitMs = paths.size() <= SongFileImport::FilesAtOnce ? LinkedReader::waitLimitMs() : 0;
    // The number is only reserved here and is kept when the report comes late. After 2, an import
    // that ends within the call leaves the counter at 2, and the next one tries 3 again.
    const int reading = m_lastSongReading + 1;
    bool later = false;
    const QString report = answered(
        [&](const Answer &answer) {
            // The files may be read and stored within the call, or either may end later.
            auto ended = std::make_shared<bool>(false);
            // Wraps the answer to note that it was given. The flag is shared because this function
            // may run after the surrounding lambda has returned.
            const Answer end = [answer, ended](const QString &text, bool endFailed) {
                *ended = true;
                answer(text, endFailed);
            };
            // Reading comes first and storing follows in its completion, either of which may
            // outlast the call. The destination and the end function are therefore captured by
            // value, never by reference.
            m_reads.read(paths, MaxSongFileBytes, waitMs,
                         [this, where, end](const QList<SongFileReads::File> &files) {
                             m_songs.store(files, where, end);
                         });
            // True only if both reading and storing ended inside the call, which is what
            // answered() expects of start.
            return *ended;
        },
        tr("Canzoni in lettura: %1").arg(paths.size()), failed,
        [this, reading](const QString &text, bool lateFailed) {
            if (m_hooks.songFilesReported)
                m_hooks.songFilesReported(reading, text, lateFailed);
        },
        &later);
    if (later)
        m_lastSongReading = reading;
    return report;
}

QString MediaImport::songFilesReport(const QStringList &paths, int index, bool addToRundown,
                                     bool *failed)
{
    // Where the call puts them, even when they are stored later: the rundown by its id, as
    // others may come or go meanwhile, and only in the call's event.
    SongFileImport::Destination where;
    where.event = callEvent();
    where.rundown = rundownId(m_context.currentScaletta());
    where.position = index < 0 ? afterCurrent() : index;
    where.addToRundown = addToRundown;
    return importSongFiles(paths, where, failed);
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
    // statuses runs parallel to openable, so the index of a path also finds its size. Paths that
    // cannot be opened are already named in refused.
    const QStringList openable = OutsideFiles::openable(paths, &refused, &statuses);
    // A file named twice is copied once.
    QStringList media;
    QList<qint64> mediaSizes;
    QSet<QString> named;
    for (qsizetype i = 0; i < openable.size(); ++i) {
        // Files that are not media are not copied but stay in openable, where copiedReport() finds
        // no outcome for them and lists them as not added.
        if (MediaFiles::isMedia(openable.at(i)) && !named.contains(samePath(openable.at(i)))) {
            named.insert(samePath(openable.at(i)));
            media << openable.at(i);
            mediaSizes << statuses.at(i).size;
        }
    }

    return answered(
        [&](const Answer &answer) {
            // Captures its lists by value, because the copies may end after this function has
            // returned.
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
            // With nothing to copy the report is built at once, so the operator still hears which
            // files were not added.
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
    // Outcomes are matched to media by position. value() gives a default outcome when the list is
    // shorter, as it is for an empty one, instead of reading past its end.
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
            // Cancelling is checked before failure, so a stopped copy is not told as a broken one.
            // With neither, the bare name is listed, as for a file that is not media.
            const QString why = outcome.cancelled    ? tr("copia annullata")
                                : outcome.copyFailed ? tr("copia non riuscita")
                                                     : QString();
            refused << (why.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, why));
            continue;
        }
        if (!category.isEmpty() && !keys.contains(outcome.key)) {
            // The stored details are read, changed and written back whole, so the background's
            // other entries survive. The new category replaces any list it had.
            QVariantMap meta = library.backgroundMeta().value(outcome.key).toMap();
            meta.insert(QStringLiteral("categorie"), QStringList{category});
            library.setBackgroundMeta(outcome.key, meta);
        }
        keys.insert(outcome.key);
    }
    // Counts backgrounds, not files. Two identical pictures and a notes.txt make one key: the
    // report says 1 background added, names notes.txt as not added, and counts as a failure.
    const int added = int(keys.size());
    // The scan is repeated with the service's own folder and preference, so only the list is
    // brought up to date. It is skipped when nothing came in.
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
    // Splits by kind and keeps the dropped order within each list. Only the songs use index.
    for (const QString &path : paths)
        (MediaFiles::isMedia(path) ? media : others) << path;
    QStringList parts;
    bool failed = false;
    // Each part is told on its own as well, as the single imports tell theirs.
    const auto part = [&](const auto &makeReport) {
        // Each part gets a flag of its own because the report functions overwrite it, also with
        // false. With one shared flag, a good media part would erase the failure of the songs
        // before it.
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

// Sorts the dropped files, then handles songs, media and presentations in that order. Media must
// come before presentations because it may create the block the presentations then go into. Songs
// are posted on their own and also appear in the joined report.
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
        // Presentations are tested first, then media; every other file that can be opened goes to
        // the song import.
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
    // Only a free block can take slides. An empty or unknown uid, or a block of another kind,
    // leaves target empty.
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
        // The new block becomes the target for what follows: a picture and a presentation dropped
        // on a song block end up together in one new "Media" block.
        if (target.isEmpty())
            target = m_blocks.addFreeBlock(tr("Media"));
        const QList<FreeSlide> slides = m_blocks.mediaSlides(media, mediaStatuses);
        // The board asks whether each slide's file is there: it was just seen, so it answers
        // at once instead of waiting for a second look at thousands of files.
        QHash<QString, qint64> seen;
        for (qsizetype i = 0; i < media.size(); ++i) {
            // Only regular files are remembered, under their cleaned absolute path; anything else
            // is left for a real look at the disk.
            if (mediaStatuses.at(i).kind == OutsideFile::Kind::Regular)
                seen.insert(QDir::cleanPath(QFileInfo(media.at(i)).absoluteFilePath()),
                            mediaStatuses.at(i).size);
        }
        // Must come before the slides are inserted, since inserting them is what makes the board
        // ask about their files.
        m_linkedFiles.remember(seen);
        // The rundown is looked up from the target block, which need not be in the current one and
        // may have been created just above.
        m_context.document().insertFreeSlides(BlockEditing::scalettaOf(m_context, target), target,
                                              -1, slides);
        parts << tr("Aggiunte %n slide", nullptr, int(slides.size()));
        failed = failed || slides.isEmpty();
        *mediaAdded = true;
    }
    // Into the block the media went to; without one each presentation gets a block of its own.
    if (!presentations.isEmpty()) {
        int started = 0;
        // started receives how many presentations got under way; none at all makes the whole drop
        // a failure.
        parts << m_presentations.importPresentations(presentations, target, &started);
        failed = failed || started == 0;
    }
    if (!refused.isEmpty()) {
        parts << tr("non importati: %1").arg(refused.join(QStringLiteral(", ")));
        failed = true;
    }
    const QString report = joined(parts);
    // An empty drop produces no parts, and nothing is posted for it.
    if (!report.isEmpty())
        tell(report, failed);
    return report;
}

QString MediaImport::importFolder(const QString &path)
{
    // Cleaning removes a trailing slash, which the folder's name below depends on:
    // "/songs/Avvento/" would otherwise give an empty name instead of "Avvento".
    const QString folder = QDir::cleanPath(path);
    QStringList paths;
    const QDir dir(folder);
    // An empty path has to be ruled out by itself, as QDir takes it for the working directory,
    // which exists. A folder that is missing leaves the list empty, and the song import reports on
    // that.
    if (!path.isEmpty() && dir.exists()) {
        // Name filters ignore case: "SONG.PRO" counts.
        const QStringList names
            = dir.entryList({QStringLiteral("*.pro"), QStringLiteral("*.xml"),
                             QStringLiteral("*.txt")},
                            QDir::Files, QDir::Name);
        for (const QString &name : names)
            paths << dir.absoluteFilePath(name);
    }
    SongFileImport::Destination where;
    where.event = callEvent();
    where.rundown = rundownId(m_context.currentScaletta());
    where.position = afterCurrent();
    where.folder = QFileInfo(folder).fileName();
    bool failed = false;
    const QString report = importSongFiles(paths, where, &failed);
    tell(report, failed);
    return report;
}

QVariantList MediaImport::proPresenterLibraries() const
{
    // The folders are listed anew on each call. Only documents directly inside a library are
    // counted, and their order does not matter for a count.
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
    // Read within the call, unlike the song imports above. With any status but Regular the result
    // is an empty element and *warning holds the reason, so warning must not be null.
    const OutsideFile::Status read = OutsideFile::read(path, MaxSongFileBytes, &bytes);
    if (read.kind != OutsideFile::Kind::Regular) {
        *warning = OutsideFiles::reason(read.kind);
        return {};
    }
    // presentationBlock() wants somewhere to put this number; it is not used here.
    int relocated = 0;
    return SongFileImport::presentationBlock(path, ProPresenter::presentationSlides(bytes), warning,
                                             &relocated);
}

SongFileImport::CallEvent MediaImport::callEvent() const
{
    // Taken when the call is made and carried along with the import, so that storing can tell
    // whether the same event is still open.
    const EventData &event = m_context.document().event();
    return {event.id, event.nome};
}

QString MediaImport::rundownId(int scaletta) const
{
    const Scaletta *rundown = m_context.document().scaletta(scaletta);
    // Empty when the document has no rundown at that index.
    return rundown ? rundown->id : QString();
}

int MediaImport::afterCurrent() const
{
    const Scaletta *rundown = m_context.document().scaletta(m_context.currentScaletta());
    // With the current block at row 2 this gives 3. A block that is not found has index -1 and
    // gives 0, the top, which is also the answer without a rundown.
    return rundown ? rundown->indexOf(m_context.currentUid()) + 1 : 0;
}
