#include "show/medialinks.h"

#include "content/showcontext.h"
#include "media/diskscan.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "model/library.h"
#include "show/presentationjobs.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <memory>

namespace {

// One walk: the roots chosen and, per root, the files found under it.
struct Job : DiskScan::State
{
    QStringList roots;
    QList<QStringList> lists;
};

bool wanted(const QString &path)
{
    return MediaFiles::isMedia(path) || Presentations::isPresentation(path);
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
    if (m_walks++ == 0)
        m_hooks.importingChanged();
    DiskScan::start(
        m_owner, StallLimitMs, job,
        [job] { DiskScan::expand(*job, job->roots, &wanted, &job->lists); },
        [this, job](bool stalled) {
            if (--m_walks == 0)
                m_hooks.importingChanged();
            QList<QStringList> lists;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
            }
            complete(lists, stalled);
        });
}

void MediaLinks::complete(const QList<QStringList> &lists, bool stalled)
{
    const QStringList files = DiskScan::ordered(lists);
    QStringList presentations;
    int linked = 0;
    {
        // Thousands of pictures from one folder cost one write of the list, not one each.
        const Library::LinkedBatch batch(m_context.library());
        for (const QString &file : files) {
            if (Presentations::isPresentation(file)) {
                presentations << file;
                continue;
            }
            // A path already listed stays once, and still counts as linked by this call.
            m_context.library().addLinked(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
            ++linked;
        }
    }

    QStringList parts;
    if (linked > 0)
        parts << tr("%n file collegati (restano dove sono)", nullptr, linked);
    // Each presentation gets a block of its own.
    if (!presentations.isEmpty())
        parts << m_presentations.importPresentations(presentations, QString());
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
    if (parts.isEmpty() || stalled)
        m_context.postFailure(text);
    else
        m_context.post(text);
    m_hooks.imported(text);
}
