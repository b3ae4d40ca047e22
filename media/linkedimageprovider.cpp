#include "media/linkedimageprovider.h"

#include "media/linkedfiles.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QRecursiveMutex>

#include <algorithm>
#include <deque>
#include <memory>
#include <system_error>
#include <thread>

namespace {

constexpr int kWorkersPerVolume = 3;

class LinkedImageResponse : public QQuickImageResponse
{
public:
    struct State
    {
        // Recursive: a slot connected directly to finished may destroy the response while the
        // worker still holds the lock.
        QRecursiveMutex mutex;
        LinkedImageResponse *response = nullptr;
        QAtomicInt cancelled;
        QImage image;
        QString error;
    };

    struct Job
    {
        std::shared_ptr<State> state;
        QString path;
        QSize requested;
    };

    struct Queues
    {
        QMutex mutex;
        QHash<QString, std::deque<Job>> queues;
        QHash<QString, int> workers;
    };

    // Never destroyed: detached workers may still use it while the process exits.
    static Queues &queues()
    {
        static Queues *const instance = new Queues;
        return *instance;
    }

    explicit LinkedImageResponse(const std::shared_ptr<State> &state) : m_state(state)
    {
        m_state->response = this;
    }

    ~LinkedImageResponse() override
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->response = nullptr;
    }

    QQuickTextureFactory *textureFactory() const override
    {
        QMutexLocker lock(&m_state->mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_state->image);
    }

    QString errorString() const override
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->error;
    }

    void cancel() override { m_state->cancelled.storeRelease(1); }

    static void work(const QString &volume);

private:
    std::shared_ptr<State> m_state;
};

bool stillWanted(LinkedImageResponse::State &state)
{
    QMutexLocker lock(&state.mutex);
    return state.response != nullptr;
}

void read(const QString &path, const QSize &requested, QImage *image, QString *error)
{
    // The bytes are read here, before any decoding: Qt holds one process-wide lock while its
    // image plugins probe a file's contents, so a read stuck on a dead volume inside that probe
    // would stop every picture load of the program, the windows' included.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A vanished file shows nothing and says nothing; only a file that is there but
        // unreadable has an error to tell.
        if (QFileInfo::exists(path))
            *error = file.errorString();
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.width() > 0 && stored.height() > 0) {
        const QSize size = LinkedImageProvider::decodeSize(stored, requested);
        if (size != stored)
            reader.setScaledSize(size);
    }
    *image = reader.read();
    if (image->isNull())
        *error = reader.errorString();
}

void LinkedImageResponse::work(const QString &volume)
{
    Queues &all = queues();
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&all.mutex);
            auto queue = all.queues.find(volume);
            if (queue == all.queues.end() || queue->empty()) {
                all.queues.remove(volume);
                const int count = all.workers.value(volume);
                if (count <= 1)
                    all.workers.remove(volume);
                else
                    all.workers.insert(volume, count - 1);
                return;
            }
            job = std::move(queue->front());
            queue->pop_front();
        }

        QImage image;
        QString error;
        if (!job.state->cancelled.loadAcquire() && stillWanted(*job.state))
            read(job.path, job.requested, &image, &error);

        {
            QMutexLocker lock(&job.state->mutex);
            if (LinkedImageResponse *response = job.state->response) {
                job.state->image = image;
                job.state->error = error;
                Q_EMIT response->finished();
            }
        }
    }
}

} // namespace

QQuickImageResponse *LinkedImageProvider::requestImageResponse(const QString &id,
                                                               const QSize &requestedSize)
{
    auto state = std::make_shared<LinkedImageResponse::State>();
    auto *response = new LinkedImageResponse(state);
    LinkedImageResponse::Job job{state, pathOf(id), requestedSize};

    LinkedImageResponse::Queues &all = LinkedImageResponse::queues();
    QMutexLocker lock(&all.mutex);
    const QString volume = LinkedFiles::volumeOf(job.path);
    all.queues[volume].push_back(std::move(job));
    const int count = all.workers.value(volume);
    if (count < kWorkersPerVolume) {
        all.workers.insert(volume, count + 1);
        try {
            std::thread([volume] { LinkedImageResponse::work(volume); }).detach();
        } catch (const std::system_error &) {
            // No thread to be had now: the job waits for a running worker or the next request.
            if (count < 1)
                all.workers.remove(volume);
            else
                all.workers.insert(volume, count);
        }
    }
    return response;
}

QString LinkedImageProvider::pathOf(const QString &id)
{
    return QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), QByteArray::Base64UrlEncoding));
}

QSize LinkedImageProvider::decodeSize(const QSize &stored, const QSize &requested)
{
    const bool width = requested.width() > 0;
    const bool height = requested.height() > 0;
    if (stored.width() < 1 || stored.height() < 1)
        return stored;
    // 64-bit products: a stored or requested dimension can be large enough to overflow int.
    if (height && !width) {
        const qint64 scaled
            = std::max<qint64>(1, qint64(stored.width()) * requested.height() / stored.height());
        if (scaled < stored.width())
            return QSize(int(scaled), requested.height());
        return stored;
    }
    if (width && !height) {
        if (requested.width() >= stored.width())
            return stored;
        const qint64 scaled
            = std::max<qint64>(1, qint64(stored.height()) * requested.width() / stored.width());
        return QSize(requested.width(), int(scaled));
    }
    if (width && height) {
        QSize fit = stored.scaled(requested, Qt::KeepAspectRatio);
        if (fit.width() >= stored.width())
            return stored;
        // A very thin picture would fit to zero pixels across and decode to nothing.
        return fit.expandedTo(QSize(1, 1));
    }
    return stored;
}

int LinkedImageProvider::workerCount(const QString &volume)
{
    LinkedImageResponse::Queues &all = LinkedImageResponse::queues();
    QMutexLocker lock(&all.mutex);
    return all.workers.value(volume);
}

int LinkedImageProvider::queuedCount(const QString &volume)
{
    LinkedImageResponse::Queues &all = LinkedImageResponse::queues();
    QMutexLocker lock(&all.mutex);
    const auto queue = all.queues.constFind(volume);
    return queue == all.queues.constEnd() ? 0 : int(queue->size());
}
