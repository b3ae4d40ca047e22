#include "show/medialinks.h"

#include "content/showcontext.h"
#include "media/diskscan.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/presentationjobs.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <memory>

namespace {

// One walk: the roots chosen and, per root, the files found under it; once the walk is whole, the
// worker also sorts them into the pictures and videos to link and the presentations.
struct Job : DiskScan::State
{
    QStringList roots;
    QList<QStringList> lists;
    bool sorted = false;
    QStringList media;
    QStringList presentations;
    // Fixed before the walk starts.
    QString eventId;
    QString eventName;
};

bool wanted(const QString &path)
{
    return MediaFiles::isMedia(path) || Presentations::isPresentation(path);
}

// The files in natural order within each root, the roots as chosen; pictures and videos as clean
// absolute paths.
void sortOut(const QList<QStringList> &lists, QStringList *media, QStringList *presentations)
{
    const QStringList files = DiskScan::ordered(lists);
    for (const QString &file : files) {
        if (Presentations::isPresentation(file))
            *presentations << file;
        else
            *media << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    }
}

} // namespace

MediaLinks::MediaLinks(QObject *owner, ShowContext &context, PresentationJobs &presentations,
                       Hooks hooks)
    : m_owner(owner), m_context(context), m_presentations(presentations), m_hooks(std::move(hooks))
{ }

void MediaLinks::importMediaFiles(const QStringList &roots)
{
    auto job = std::make_shared<Job>();
    job->roots = roots;
    // The presentations get their blocks in this event only.
    const EventData &event = m_context.document().event();
    job->eventId = event.id;
    job->eventName = event.nome;
    if (m_walks++ == 0)
        m_hooks.importingChanged();
    DiskScan::start(
        m_owner, StallLimitMs, job,
        [job] {
            DiskScan::expand(*job, job->roots, &wanted, &job->lists);
            if (job->cancel.load())
                return;
            // Only this worker writes the lists now; sorting thousands of paths in natural order
            // would hold the window for a noticeable time.
            QList<QStringList> lists;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
            }
            QStringList media;
            QStringList presentations;
            sortOut(lists, &media, &presentations);
            QMutexLocker lock(&job->mutex);
            job->media = media;
            job->presentations = presentations;
            job->sorted = true;
        },
        [this, job](bool stalled) {
            if (--m_walks == 0)
                m_hooks.importingChanged();
            QList<QStringList> lists;
            QStringList media;
            QStringList presentations;
            bool sorted = false;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
                media = job->media;
                presentations = job->presentations;
                sorted = job->sorted;
            }
            // A walk given up left what it found so far unsorted.
            if (!sorted)
                sortOut(lists, &media, &presentations);
            complete(media, presentations, stalled, job->eventId, job->eventName);
        });
}

void MediaLinks::complete(const QStringList &media, const QStringList &presentations,
                          bool stalled, const QString &eventId, const QString &eventName)
{
    // Each goes first in turn, all in one write; a path already listed stays once and still
    // counts as linked by this call.
    m_context.library().addLinked(media);
    const int linked = int(media.size());

    QStringList parts;
    if (linked > 0)
        parts << tr("%n file collegati (restano dove sono)", nullptr, linked);
    // Each presentation gets a block of its own, never in an event opened during the walk.
    const bool leftOut = m_context.document().event().id != eventId;
    if (!presentations.isEmpty() && leftOut) {
        parts << tr("%n blocchi non aggiunti: l'evento «%1» non è più aperto", nullptr,
                    int(presentations.size()))
                     .arg(eventName);
    } else if (!presentations.isEmpty()) {
        parts << m_presentations.importPresentations(presentations, QString());
    }
    if (linked > 0)
        m_hooks.mediaChanged();

    QString text;
    if (!parts.isEmpty()) {
        text = parts.join(QStringLiteral(" · "));
        if (stalled)
            text += QStringLiteral(" · ") + tr("la cartella non risponde: solo i file trovati fin lì");
    } else {
        text = stalled ? tr("La cartella non risponde: nessun file trovato")
                       : tr("Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)");
    }
    if (parts.isEmpty() || stalled || (leftOut && !presentations.isEmpty()))
        m_context.postFailure(text);
    else
        m_context.post(text);
    m_hooks.imported(text);
}
