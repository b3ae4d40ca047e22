/*
 * Runs each batch of paths on a detached thread of its own and hands the parsed files back in the
 * order the batches were started. read() queues the batch, starts the thread and waits a short
 * while; a batch that is done and first in the queue is delivered there, otherwise drain()
 * delivers it when the finished work is handed over. The worker and the caller share a batch's
 * files, done and callerWaits under its mutex. Completions run with that mutex released.
 */
#include "show/songfilereads.h"

#include "content/songimport.h"
#include "model/shutdown.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <atomic>
#include <system_error>
#include <thread>

// Held by the queue and by the thread's own lambda, so a batch stays valid for its worker even
// after the queue is gone.
struct SongFileReads::Batch : WorkerHandover::Job
{
    QStringList paths;
    qint64 maxBytes = 0;
    Completion completion;
    SongFileReads *reads = nullptr;
    // Set by the destructor and polled by the worker without the mutex, hence atomic.
    std::atomic<bool> abandoned{false};
    // Under the mutex: the files once read.
    QList<File> files;

    void work(const std::shared_ptr<Batch> &self);
};

void SongFileReads::Batch::work(const std::shared_ptr<Batch> &self)
{
    // This thread touches no file itself: OutsideFile's threads do, and away from the GUI thread
    // each of their waits lasts the reader's whole time-out.
    const auto alive = [this] { return !abandoned.load() && !Shutdown::closing.load(); };
    // One call looks at all the paths, and the loop below pairs statuses with paths by index.
    const QList<OutsideFile::Status> statuses = OutsideFile::check(paths);
    QList<File> results;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        File file;
        file.path = path;
        file.status = statuses.at(i);
        file.songFormat = isSongFormat(path);
        const OutsideFile::Kind kind = file.status.kind;
        // Those refused for what they are or where they lie are not looked at again; missing and
        // unreadable ones are, and their reader names them.
        if (file.songFormat && kind != OutsideFile::Kind::NotAFile
            && kind != OutsideFile::Kind::Stalled && alive()) {
            QByteArray bytes;
            const OutsideFile::Status read = OutsideFile::read(path, maxBytes, &bytes, alive);
            if (read.kind == OutsideFile::Kind::Regular)
                file = parsed(path, bytes);
            // The reader's status replaces both the first look's and the one parsed() filled in;
            // after a failed read, path and songFormat stay and this says why.
            file.status = read;
        }
        results.append(file);
    }

    // Capturing self keeps the batch alive until the callback has run or is dropped.
    WorkerHandover::finish(*this, [&] { files = results; }, [self] { self->reads->drain(); });
}

SongFileReads::SongFileReads(QObject *owner) : m_handover(owner) { }

SongFileReads::~SongFileReads()
{
    // Nothing is joined here: a worker still running sees the flag through alive() and starts no
    // further reads.
    for (const auto &batch : std::as_const(m_batches))
        batch->abandoned.store(true);
}

bool SongFileReads::isSongFormat(const QString &path)
{
    // Only what follows the last dot counts, in any case: "Inno.v2.PRO" gives "pro".
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pro") || suffix == QLatin1String("xml")
           || suffix == QLatin1String("txt");
}

SongFileReads::File SongFileReads::parsed(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    File file;
    file.path = path;
    file.status = {OutsideFile::Kind::Regular, bytes.size()};
    file.songFormat = isSongFormat(path);
    if (suffix == QLatin1String("pro")) {
        file.song = ProPresenter::parse(bytes, &file.readerError);
        file.source = QStringLiteral("ProPresenter: ") + info.fileName();
        if (file.song.groups.isEmpty())
            file.cues = ProPresenter::presentationSlides(bytes);
    } else if (suffix == QLatin1String("xml")) {
        file.song = SongImport::parseOpenLyrics(bytes, &file.readerError);
        file.source = QStringLiteral("OpenLyrics: ") + info.fileName();
    } else {
        QString text;
        // Parsing goes on after a failed decode, so callers must look at notText before they use
        // the song.
        file.notText = !SongImport::decodeText(bytes, &text);
        file.song = SongImport::parse(text);
        file.source = QStringLiteral("testo: ") + info.fileName();
    }
    // Only the last suffix is dropped: "Inno.v2.txt" becomes "Inno.v2".
    if (file.song.title.isEmpty())
        file.song.title = info.completeBaseName();
    return file;
}

bool SongFileReads::read(const QStringList &paths, qint64 maxBytes, int waitMs,
                         Completion completion)
{
    if (paths.isEmpty()) {
        completion({});
        return true;
    }
    auto batch = std::make_shared<Batch>();
    batch->paths = paths;
    batch->maxBytes = maxBytes;
    batch->completion = std::move(completion);
    batch->reads = this;
    m_handover.attach(*batch);
    m_batches.append(batch);
    try {
        std::thread([batch] { batch->work(batch); }).detach();
    } catch (const std::system_error &) {
        // No thread to read on: as if no volume answered.
        m_batches.removeOne(batch);
        QList<File> files;
        for (const QString &path : paths) {
            File file;
            file.path = path;
            file.status = {OutsideFile::Kind::Stalled, -1};
            file.songFormat = isSongFormat(path);
            files.append(file);
        }
        batch->completion(files);
        return true;
    }

    QMutexLocker lock(&batch->mutex);
    WorkerHandover::wait(*batch, waitMs);
    // An earlier batch still being read keeps its turn.
    if (batch->done && m_batches.constFirst() == batch) {
        const QList<File> files = batch->files;
        lock.unlock();
        m_batches.removeFirst();
        batch->completion(files);
        return true;
    }
    // Set under the same lock that read done. drain() stops at a batch whose caller still waits,
    // so without this the batch and those behind it would stay queued. If B is done while A,
    // started earlier, is not, B is left here and goes out right after A.
    batch->callerWaits = false;
    return false;
}

void SongFileReads::drain()
{
    while (!m_batches.isEmpty()) {
        const std::shared_ptr<Batch> batch = m_batches.constFirst();
        QMutexLocker lock(&batch->mutex);
        // Stopping at the first unfinished batch keeps the order, even when later ones are done.
        if (!batch->done || batch->callerWaits)
            return;
        const QList<File> files = batch->files;
        lock.unlock();
        // Off the list first: a completion may start another batch.
        m_batches.removeFirst();
        batch->completion(files);
    }
}
