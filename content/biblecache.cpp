#include "content/biblecache.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtDebug>

// A translation being read on a worker thread; the GUI thread takes it over when it is done.
struct BibleCache::Reading
{
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    bool ok = false;
    QString file;
    BibleLibrary library;
};

const BibleInfo *bibleInfo(QStringView id)
{
    for (const BibleInfo &info : kBibles) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

BibleCache::BibleCache(const QString &folder) : m_folder(folder)
{
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

namespace {

// The row that answers for an id: an unknown or empty one gives the first.
const BibleInfo &rowFor(const QString &id)
{
    const BibleInfo *info = bibleInfo(id);
    return info ? *info : kBibles.front();
}

} // namespace

bool BibleCache::loaded(const QString &id) const
{
    return m_loaded.count(rowFor(id).id.toString()) > 0;
}

bool BibleCache::loading(const QString &id) const
{
    return m_reading.count(rowFor(id).id.toString()) > 0;
}

const BibleLibrary &BibleCache::take(const QString &key) const
{
    const std::shared_ptr<Reading> reading = m_reading.at(key);
    m_reading.erase(key);
    QMutexLocker lock(&reading->mutex);
    while (!reading->finished)
        reading->done.wait(&reading->mutex);
    if (!reading->ok)
        qWarning("Bibbia %s non caricata", qUtf8Printable(reading->file));
    return m_loaded.emplace(key, std::move(reading->library)).first->second;
}

bool BibleCache::loadInBackground(const QString &id, QObject *owner, std::function<void()> ready)
{
    const BibleInfo &info = rowFor(id);
    const QString key = info.id.toString();
    if (m_loaded.count(key) > 0)
        return true;
    if (m_reading.count(key) > 0)
        return false;

    auto reading = std::make_shared<Reading>();
    reading->file = info.file.toString();
    m_reading.emplace(key, reading);
    const QString path = m_folder + reading->file;
    const QString name = info.shortName.toString();
    QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start([this, reading, key, path, name, guard, ready] {
        BibleLibrary library;
        const bool ok = library.loadOsis(path, name);
        {
            QMutexLocker lock(&reading->mutex);
            reading->library = std::move(library);
            reading->ok = ok;
            reading->finished = true;
            reading->done.wakeAll();
        }
        // The application outlives every pool job: the shutdown waits for them.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [this, reading, key, guard, ready] {
                // The owner holds the cache: while it lives, so does this.
                if (!guard)
                    return;
                // A lookup may have taken it over meanwhile.
                const auto it = m_reading.find(key);
                if (it != m_reading.end() && it->second == reading)
                    take(key);
                if (ready)
                    ready();
            },
            Qt::QueuedConnection);
    });
    return false;
}

const BibleLibrary &BibleCache::bible(const QString &id) const
{
    const BibleInfo &info = rowFor(id);
    const QString key = info.id.toString();
    auto it = m_loaded.find(key);
    if (it != m_loaded.end())
        return it->second;
    if (m_reading.count(key) > 0)
        return take(key);

    // Parsed on the GUI thread the first time the translation is needed.
    it = m_loaded.emplace(key, BibleLibrary()).first;
    const QString file = info.file.toString();
    if (!it->second.loadOsis(m_folder + file, info.shortName.toString()))
        qWarning("Bibbia %s non caricata", qUtf8Printable(file));
    return it->second;
}
