/*
 * Imports presentations as picture slides: the pages are drawn on a thread pool, while the event
 * is changed on the application's thread. For each file importPresentations() picks a page folder
 * name, writes a journal record, adds a block if none was given and starts run(). The result comes
 * back through the event loop to complete(), which inserts the slides into the event. The record
 * stays until the library has no write outstanding; recover() uses the records left behind to undo
 * imports that did not finish.
 */
#include "show/presentationjobs.h"

#include "content/showcontext.h"
#include "importers/pptx.h"
#include "media/presentations.h"
#include "model/blockkinds.h"
#include "model/library.h"
#include "model/records.h"
#include "model/showdocument.h"
#include "model/threadpriority.h"
#include "model/shutdown.h"
#include "show/blockediting.h"
#include "show/outsidefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>

namespace {

// Put before a folder name, this makes both the entries of m_underWay and the media paths of the
// slides; m_settling and the journal use the bare folder name.
const QString kLibraryMediaPrefix = QStringLiteral("media/");
// Four hexadecimal digits give 65536 ids, 0000 to ffff.
constexpr int kIdCount = 0x10000;
int s_idCount = kIdCount;

QString fourDigitId(int n)
{
    // Padded with zeros to four digits: 255 gives 00ff.
    return QStringLiteral("%1").arg(n, 4, 16, QLatin1Char('0'));
}

// Pages are drawn on threads of low priority (ThreadPriority): a long import yields the cores to
// the window and to the operator's other programs, and still ends on a machine kept busy.
// The pool goes with the application, which waits for its threads as it does for the global one.
QThreadPool &pagePool()
{
    static QPointer<QThreadPool> pool;
    // The application owns the pool and deletes it; the QPointer then turns null, so a later
    // application object in the same process gets a new pool.
    if (!pool)
        pool = new QThreadPool(QCoreApplication::instance());
    return *pool;
}

} // namespace

PresentationJobs::PresentationJobs(QObject *owner, ShowContext &context, BlockEditing &blocks,
                                   Hooks hooks)
    : m_owner(owner), m_context(context), m_blocks(blocks), m_hooks(std::move(hooks))
{
    m_settleTimer.setInterval(100);
    QObject::connect(&m_settleTimer, &QTimer::timeout, [this] { dropSettled(); });
}

void PresentationJobs::dropSettled()
{
    // These questions cover the library's writes as a whole, so the records go together once
    // nothing is handed off, deferred or failed. If a record went earlier, a kill before the event
    // reached the disk would leave a page folder that no slide names and recover() could not find.
    // After a failed write the records stay and the timer keeps asking.
    const JsonFiles &files = m_context.library().files();
    if (files.hasHandoffs() || files.hasDeferredWrites() || files.hasFailedWrites())
        return;
    for (const QString &name : std::as_const(m_settling))
        QFile::remove(journalFile(name));
    m_settling.clear();
    m_settleTimer.stop();
}

QString PresentationJobs::folderName(const QString &path) const
{
    // Each character outside this set becomes a hyphen: "Canti #3" gives "Canti -3". This also
    // keeps *, ? and [ out of the wildcard filter built from the name below.
    static const QRegularExpression outside(QStringLiteral("[^A-Za-z0-9À-ÿ ._-]"));
    QString base = QFileInfo(path).completeBaseName();
    base.replace(outside, QStringLiteral("-"));
    // A dot-name is hidden on Linux and the media panel would never list it.
    if (base.startsWith(QLatin1Char('.')))
        base[0] = QLatin1Char('-');
    // Another import of the same name must neither overwrite these pages nor delete them.
    const QString prefix = base + QLatin1Char('-');
    QSet<QString> taken;
    const QStringList existing = QDir(m_context.library().mediaDir())
                                     .entryList({prefix + QLatin1Char('*')},
                                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                QDir::Unsorted);
    for (const QString &name : existing)
        taken.insert(name);
    const auto free = [&](const QString &name) {
        // A job under way may not have made its folder yet, so the listing of the media folder
        // alone would not show that its name is in use.
        return !taken.contains(name) && !m_underWay.contains(kLibraryMediaPrefix + name);
    };
    // Random tries come first: even with half of the ids taken, all 64 fail only once in 2^64
    // cases.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString name = prefix + fourDigitId(QRandomGenerator::global()->bounded(s_idCount));
        if (free(name))
            return name;
    }
    // Nearly every name is taken: the free ones in order.
    for (int i = 0; i < s_idCount; ++i) {
        const QString name = prefix + fourDigitId(i);
        if (free(name))
            return name;
    }
    // Reached only when each numbered name is in use.
    return prefix + newId();
}

void PresentationJobs::setIdCountForTests(int count)
{
    // Keeps the count between 1 and 65536: 3 stays 3, 70000 becomes 65536, and zero or less
    // restores the full range. A small count lets a test use up the names quickly.
    s_idCount = count > 0 ? qMin(count, kIdCount) : kIdCount;
}

void PresentationJobs::waitForJobsForTests()
{
    // Waits for the workers only. The completions they queued still need the event loop to run.
    pagePool().waitForDone();
}

// Gathers what was lost or replaced while drawing, one note per fault in the order the renderer
// lists them. With nothing to tell the text is empty, and complete() then adds no note.
QString PresentationJobs::pptxNote(const Pptx::Result &drawn)
{
    QStringList notes;
    if (!drawn.fonts.isEmpty())
        notes << tr("font non installati, sostituiti: %1")
                     .arg(drawn.fonts.join(QStringLiteral(", ")));
    if (drawn.notDrawn > 0)
        notes << tr("%1 tabelle, grafici o SmartArt non disegnati").arg(drawn.notDrawn);
    for (const Pptx::SlideFault &fault : drawn.faults) {
        switch (fault.fault) {
        case Pptx::Fault::TooLarge:
            notes << tr("slide %1 troppo grande: non importata").arg(fault.slide);
            break;
        case Pptx::Fault::Unreadable:
            notes << tr("slide %1 non leggibile: saltata").arg(fault.slide);
            break;
        case Pptx::Fault::Unrecognised:
            notes << tr("slide %1 vuota: elementi non riconosciuti").arg(fault.slide);
            break;
        case Pptx::Fault::TextCut:
            notes << tr("slide %1 testo troppo lungo: tagliato").arg(fault.slide);
            break;
        }
    }
    return notes.join(QStringLiteral(" · "));
}

QString PresentationJobs::importPresentations(const QStringList &paths, const QString &intoUid,
                                             int *started)
{
    int count = 0;
    QStringList candidates;
    // Other files are dropped without a word before OutsideFiles looks at them, so a mixed list
    // may be passed and refused names presentations only.
    for (const QString &path : paths) {
        if (Presentations::isPresentation(path))
            candidates << path;
    }
    QStringList refused;
    const QStringList openable = OutsideFiles::openable(candidates, &refused);
    for (const QString &path : openable) {
        // Only a format that depends on the converter stops here: a .pptx is drawn by Pptx itself.
        // The file is reported through the hook, is not counted, and the loop goes on with the
        // next one.
        if (Presentations::needsConversion(path) && !Pptx::isPptx(path)
            && Presentations::converterName().isEmpty()) {
            m_hooks.converterMissing(QFileInfo(path).fileName());
            continue;
        }
        const QString name = folderName(path);
        const QString folder = m_context.library().mediaDir() + QLatin1Char('/') + name;
        // On disk before the block it names: a kill at any moment leaves nothing unrecorded.
        const QString uid = intoUid.isEmpty() ? newId() : intoUid;
        // The uid is chosen before the block exists so that the record can name it. The last
        // argument tells whether the import makes the block itself; recover() removes only such a
        // block, not one that was there before.
        writeJournal(name, uid, intoUid.isEmpty());
        // Each new block becomes the current one, so the blocks of several files keep their order.
        if (intoUid.isEmpty())
            m_blocks.addFreeBlock(QFileInfo(path).completeBaseName(), uid);
        // Entered before the job starts, so the next file of the same name gets another folder and
        // recover() leaves this record alone.
        m_underWay.insert(kLibraryMediaPrefix + name);
        ++m_pending;
        m_hooks.pendingChanged();

        QPointer<QObject> owner = m_owner;
        PresentationJobs *self = this;
        const EventData &event = m_context.document().event();
        // The event's id and name are copied now, because another event may be open when the job
        // ends. self is a bare pointer: it is used only in the queued call, after the owner was
        // found alive on that same thread.
        pagePool().start([owner, self, path, folder, name, uid, eventId = event.id,
                          eventName = event.nome] {
            ThreadPriority::lowerCurrent();
            // run() is static and works on copies, so the owner may go away while pages are being
            // drawn.
            Result result = run(path, folder, name, uid);
            result.eventId = eventId;
            result.eventName = eventName;
            // When the program is closing the result is dropped; the journal record stays on disk
            // for recover().
            if (Shutdown::closing.load())
                return;
            // Queued to the application's thread, because complete() changes the document and the
            // members without a lock.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [owner, self, result] {
                    // The jobs area lives as long as its owner.
                    if (owner)
                        self->complete(result);
                },
                Qt::QueuedConnection);
        });
        ++count;
    }
    if (started)
        *started = count;
    // Tells only how many jobs started. How each one ended is posted later by complete().
    QString report = count > 0 ? tr("Presentazioni in preparazione: %1").arg(count)
                               : tr("Nessuna presentazione (PDF, PowerPoint, Keynote)");
    if (!refused.isEmpty())
        report += QStringLiteral(" · ") + refused.join(QStringLiteral(", "));
    return report;
}

PresentationJobs::Result PresentationJobs::run(const QString &path, const QString &folder,
                                               const QString &folderName, const QString &uid)
{
    Result result{path, folderName, uid, {}, {}, {}, {}, {}};
    // What renderPdf() will read: the file itself for a PDF, the converter's output for other
    // formats, nothing for a .pptx. If the conversion gives no path, the rendering is skipped and
    // the result has no pages.
    QString pdf = path;
    if (Pptx::isPptx(path)) {
        const Pptx::Result drawn = Pptx::render(path, folder, 1920, &Shutdown::closing);
        result.pages = drawn.pages;
        result.error = drawn.error;
        result.note = pptxNote(drawn);
        pdf.clear();
    } else {
        if (Presentations::needsConversion(path))
            pdf = Presentations::toPdf(path, folder, &result.error, &Shutdown::closing);
        if (!pdf.isEmpty())
            result.pages = Presentations::renderPdf(pdf, folder, 1920, &result.error,
                                                    &Shutdown::closing);
    }
    // The converter's PDF sits in the page folder; the presentation itself is never deleted.
    if (!pdf.isEmpty() && pdf != path)
        QFile::remove(pdf);
    // An import without pages leaves no folder behind. When closing, even finished pages are
    // removed, and the caller checks the same flag before it sends the result on.
    if (result.pages.isEmpty() || Shutdown::closing.load())
        QDir(folder).removeRecursively();
    return result;
}

QString PresentationJobs::journalFile(const QString &folderName) const
{
    // One record per import, named after its page folder: Canti-00ff has
    // .importazioni/Canti-00ff.json.
    return m_context.library().mediaDir() + QStringLiteral("/.importazioni/") + folderName
           + QStringLiteral(".json");
}

void PresentationJobs::writeJournal(const QString &folderName, const QString &uid, bool madeBlock)
{
    const QString file = journalFile(folderName);
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QJsonObject record{{QStringLiteral("evento"), m_context.document().event().id},
                             {QStringLiteral("blocco"), uid},
                             {QStringLiteral("nuovo"), madeBlock}};
    // QSaveFile writes to a temporary file and puts it in place on commit, so a kill leaves a
    // whole record or none, not half of one.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    out.commit();
}

// Takes each record left behind and looks in its event for the block it names. If the block holds
// a slide from the page folder, the import had finished and only the record goes. Otherwise the
// folder goes too, and with it the import's own block while that is still empty.
void PresentationJobs::recover()
{
    Library &library = m_context.library();
    ShowDocument &document = m_context.document();
    const QString openId = document.event().id;
    const QDir journal(library.mediaDir() + QStringLiteral("/.importazioni"));
    const QStringList records
        = journal.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    const QStringList events = library.eventIds();
    bool removed = false;
    for (const QString &record : records) {
        // Only the last suffix is cut, so a folder name with dots in it comes back whole.
        const QString name = QFileInfo(record).completeBaseName();
        // Imports still being drawn, or waiting for their slides to be written, are not leftovers:
        // their pages and records must stay.
        if (m_underWay.contains(kLibraryMediaPrefix + name) || m_settling.contains(name))
            continue;
        QFile file(journal.filePath(record));
        // A record that cannot be read gives an empty uid, which matches no block, so its import
        // counts as unfinished.
        const QJsonObject entry = file.open(QIODevice::ReadOnly)
                                      ? QJsonDocument::fromJson(file.readAll()).object()
                                      : QJsonObject();
        // Closed before the record is removed below, since Windows does not delete a file that is
        // open.
        file.close();
        const QString eventId = entry.value(QStringLiteral("evento")).toString();
        const QString uid = entry.value(QStringLiteral("blocco")).toString();
        const bool open = eventId == openId;
        // An event the library does not list becomes an empty one, in which no block is found.
        // block will point into this object, so it must live until the end of the round.
        const EventData stored
            = !open && events.contains(eventId) ? library.loadEvent(eventId) : EventData();
        const EventData &event = open ? document.event() : stored;
        int rundown = -1;
        const EventElement *block = nullptr;
        // Counts the rundowns through all the days, as removeElement() is given it: with two
        // rundowns on the first day, the first one of the second day is 2.
        int index = 0;
        for (const EventDay &day : event.giorni) {
            for (const Scaletta &scaletta : day.scalette) {
                for (const EventElement &element : scaletta.elementi) {
                    if (element.uid == uid && !uid.isEmpty()) {
                        block = &element;
                        rundown = index;
                    }
                }
                ++index;
            }
        }
        // The completion ran and its slides reached the event: nothing to undo.
        const QString pages = kLibraryMediaPrefix + name + QLatin1Char('/');
        // One slide from the folder is proof enough, because complete() inserts all the pages in
        // one call. The slash at the end of the path keeps a folder from matching another whose
        // name merely begins the same way.
        const bool finished = block && std::any_of(block->slide.cbegin(), block->slide.cend(),
                                                   [&](const FreeSlide &slide) {
                                                       return slide.media.startsWith(pages);
                                                   });
        if (!finished) {
            QDir(library.mediaDir() + QLatin1Char('/') + name).removeRecursively();
            // A block the operator has meanwhile given slides stays, and so does one that was
            // there before the import.
            if (block && block->slide.isEmpty() && entry.value(QStringLiteral("nuovo")).toBool()) {
                // Another event's block goes when that event is opened.
                if (!open)
                    continue;
                // block may point into the event changed here, so it is not read after this call.
                document.removeElement(rundown, uid);
                removed = true;
            }
        }
        // The record goes after the folder: a kill between the two leaves it to be handled again,
        // and removing a folder already gone does nothing.
        QFile::remove(journal.filePath(record));
    }
    // A clean-up is no step of the operator's.
    if (removed)
        document.clearUndo();
}

void PresentationJobs::complete(const Result &result)
{
    QList<FreeSlide> slides;
    for (const QString &page : result.pages) {
        // The path is built from the folder name and the page's file name, whatever folder the
        // renderer's path names, so it begins with the prefix recover() searches for.
        slides.append(FreeSlide{newId(), SlideKinds::picture, {},
                                kLibraryMediaPrefix + result.folderName + QLatin1Char('/')
                                    + QFileInfo(page).fileName(),
                                {}});
    }
    // Another event opened meanwhile may hold a block of that uid too (a copied event): the
    // pages stay in the media folder, out of any block.
    const bool leftOut = m_context.document().event().id != result.eventId;
    if (!slides.isEmpty() && !leftOut)
        m_context.document().insertFreeSlides(BlockEditing::scalettaOf(m_context, result.uid),
                                              result.uid, -1, slides);
    m_underWay.remove(kLibraryMediaPrefix + result.folderName);
    // A job that failed took its folder with it; the slides of one that did not are on their
    // way to the disk. Pages left out are written nowhere: nothing to wait for.
    if (slides.isEmpty() || leftOut) {
        QFile::remove(journalFile(result.folderName));
    } else {
        // The name leaves m_underWay and enters m_settling within the same call, so recover() does
        // not meet it unguarded in between.
        m_settling << result.folderName;
        // Starting a running timer begins its 100 ms again, so imports that end close together are
        // checked once after the last.
        m_settleTimer.start();
    }
    // Matches the increment made for each job started. It comes before the hook, so whoever asks
    // from there reads the new count.
    --m_pending;
    m_hooks.pendingChanged();
    m_hooks.mediaChanged();

    const QString file = QFileInfo(result.path).fileName();
    if (slides.isEmpty()) {
        // Both texts go into one arg() call, so a "%2" in a file name is not mistaken for the
        // place of the error.
        QString text = tr("%1: %2").arg(file, result.error);
        if (!result.note.isEmpty())
            text += QStringLiteral(" · ") + result.note;
        m_context.postFailure(text);
        return;
    }
    QString text = tr("%1: %n slide pronte", nullptr, int(slides.size())).arg(file);
    if (leftOut)
        text += QStringLiteral(" · ")
                + tr("non aggiunte: l'evento «%1» non è più aperto").arg(result.eventName);
    // Notes come with successful imports too, for example when fonts were replaced or a single
    // slide was skipped.
    if (!result.note.isEmpty())
        text += QStringLiteral(" · ") + result.note;
    // Posted as a failure although the pages were drawn, because the open event did not get them.
    if (leftOut)
        m_context.postFailure(text);
    else
        m_context.post(text);
}
