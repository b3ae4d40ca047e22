#include "importers/pagewriter.h"

#include "model/imagefiles.h"
#include "model/threadpriority.h"

#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

namespace {

// A page takes several times longer to write than to draw: every core but the drawing thread's
// writes. The writers run at a lower priority, so the window and the other work keep their turn.
int writerCount()
{
    return std::clamp(QThread::idealThreadCount() - 1, 2, 8);
}

QThreadPool &writers()
{
    static QThreadPool pool;
    static const bool ready = [] {
        pool.setMaxThreadCount(writerCount());
        return true;
    }();
    Q_UNUSED(ready);
    return pool;
}

} // namespace

struct PageWriter::State
{
    QMutex lock;
    QWaitCondition changed;
    int waiting = 0; // queued or being written
    QStringList paths;
    QList<bool> written;
};

PageWriter::PageWriter()
    : m_state(std::make_shared<State>())
{ }

PageWriter::~PageWriter()
{
    finish();
}

void PageWriter::write(const QImage &page, const QString &path)
{
    qsizetype index = 0;
    {
        QMutexLocker locker(&m_state->lock);
        while (m_state->waiting >= writers().maxThreadCount())
            m_state->changed.wait(&m_state->lock);
        ++m_state->waiting;
        index = m_state->paths.size();
        m_state->paths.append(path);
        m_state->written.append(false);
    }
    writers().start([state = m_state, page, path, index] {
        ThreadPriority::lowerCurrent();
        const bool saved = saveImageAtomically(page, path, "PNG", PngQuality);
        QMutexLocker locker(&state->lock);
        state->written[index] = saved;
        --state->waiting;
        state->changed.wakeAll();
    });
}

QString PageWriter::pagePath(const QString &folder, int number)
{
    // One pass, so that a "%" in the folder's name stays as it is.
    return QStringLiteral("%1/pagina-%2.png")
        .arg(folder, QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')));
}

QStringList PageWriter::finish()
{
    QMutexLocker locker(&m_state->lock);
    while (m_state->waiting > 0)
        m_state->changed.wait(&m_state->lock);
    QStringList done;
    for (qsizetype i = 0; i < m_state->paths.size(); ++i) {
        if (m_state->written[i])
            done << m_state->paths[i];
    }
    return done;
}
