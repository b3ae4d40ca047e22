#include "model/jsonfiles.h"

#include "model/formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

QDateTime modificationTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A retry in the same second finds the copy it made before under the same name.
bool sameContent(const QString &a, const QString &b)
{
    return QFileInfo(a).size() == QFileInfo(b).size() && contentOf(a) == contentOf(b);
}

// The atomic write of a document's bytes, on any thread. A file changed from outside since
// readTime is copied beside it first; without that copy it is not replaced.
bool store(const QString &path, const QByteArray &bytes, const QDateTime *readTime,
           const QString &stamp, QString *error)
{
    const QFileInfo info(path);
    if (readTime && info.isFile() && info.lastModified() > readTime->addSecs(1)) {
        // Changed from outside: its version survives in a copy beside it.
        const QString copy = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                             + QStringLiteral(".conflitto-") + stamp + QStringLiteral(".json");
        const bool copied
            = QFile::copy(path, copy) || (QFileInfo(copy).isFile() && sameContent(path, copy));
        if (!copied) {
            *error = JsonFiles::tr("Copia di conflitto di «%1» non riuscita").arg(info.fileName());
            return false;
        }
    }

    // Unbuffered, so a short write shows in the count here instead of being lost in the flush
    // of the commit, which would then replace the file with a truncated one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0)
            break;
        written += chunk;
    }
    if (written != bytes.size()) {
        // Taken before cancelling, which replaces it with a text of its own.
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// The document a rewrite gave, or the one its bytes hold when it gave none.
QJsonObject documentOf(const QByteArray &bytes, const QJsonObject &given)
{
    return given.isEmpty() ? QJsonDocument::fromJson(bytes).object() : given;
}

} // namespace

JsonFiles::~JsonFiles()
{
    for (const std::shared_ptr<Handoff> &handoff : std::as_const(m_handoffs))
        run(*handoff);
}

JsonFiles::JsonFiles(const JsonFiles &other)
{
    copyState(other);
}

JsonFiles &JsonFiles::operator=(const JsonFiles &other)
{
    if (this != &other) {
        // What this one handed off is written and reported before its state is replaced.
        completeAll();
        copyState(other);
    }
    return *this;
}

void JsonFiles::copyState(const JsonFiles &other)
{
    m_clock = other.m_clock;
    m_readTimes = other.m_readTimes;
    m_failedWrites = other.m_failedWrites;
    m_onWriteFailed = other.m_onWriteFailed;
    m_onWriteCleared = other.m_onWriteCleared;
    m_onWriteRefused = other.m_onWriteRefused;
    m_deferredWrites = other.m_deferredWrites;
    m_onDeferredWrite = other.m_onDeferredWrite;
    m_handoffs = other.m_handoffs;
}

void JsonFiles::completeAll()
{
    while (!m_handoffs.isEmpty())
        complete(m_handoffs.cbegin().key());
}

void JsonFiles::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QString JsonFiles::stamp() const
{
    return timeOf(m_clock).toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

void JsonFiles::setWriteObserver(FailedCallback failed, PathCallback cleared)
{
    m_onWriteFailed = std::move(failed);
    m_onWriteCleared = std::move(cleared);
}

void JsonFiles::setOnWriteRefused(PathCallback refused)
{
    m_onWriteRefused = std::move(refused);
}

void JsonFiles::setOnDeferredWrite(std::function<void()> deferred)
{
    m_onDeferredWrite = std::move(deferred);
}

bool JsonFiles::read(const QString &path, const QString &expectedTag, QJsonObject *object)
{
    // The read must see the newest content.
    complete(path);
    if (m_deferredWrites.contains(path))
        write(path, m_deferredWrites.take(path), false);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QString tag = document.object().value(Formats::key).toString();
    const bool accepted = parseError.error == QJsonParseError::NoError && document.isObject()
                          && tag.startsWith(Formats::kind(expectedTag) + QLatin1Char('/'));

    if (!accepted) {
        setAside(path);
        return false;
    }

    if (Formats::version(tag) > Formats::version(expectedTag))
        m_readTimes.insert(path, QDateTime());
    else
        m_readTimes.insert(path, modificationTime(path));
    if (object)
        *object = document.object();
    return true;
}

bool JsonFiles::setAside(const QString &path) const
{
    // A name that no longer ends in ".json" is never read or written again.
    return QFile::rename(path, path + QStringLiteral(".illeggibile-") + stamp());
}

bool JsonFiles::write(const QString &path, const QJsonObject &object, bool deferred)
{
    if (deferred) {
        m_deferredWrites.insert(path, object);
        if (m_onDeferredWrite)
            m_onDeferredWrite();
        return true;
    }
    // A rewrite handed off earlier lands first, so this newer document replaces it.
    complete(path);
    m_deferredWrites.remove(path);

    if (refused(path))
        return false;

    const auto known = m_readTimes.constFind(path);
    QString error;
    if (!store(path, QJsonDocument(object).toJson(QJsonDocument::Indented),
               known != m_readTimes.constEnd() ? &*known : nullptr, stamp(), &error))
        return fail(path, object, error);

    m_readTimes.insert(path, modificationTime(path));
    clearFailed(path);
    return true;
}

bool JsonFiles::fail(const QString &path, const QJsonObject &object, const QString &error)
{
    m_failedWrites.insert(path, object);
    if (m_onWriteFailed)
        m_onWriteFailed(path, error);
    return false;
}

void JsonFiles::clearFailed(const QString &path)
{
    // The save watch must stop retrying a write that is no longer pending.
    if (m_failedWrites.remove(path) > 0 && m_onWriteCleared)
        m_onWriteCleared(path);
}

bool JsonFiles::retry(const QString &path)
{
    complete(path);
    if (!m_failedWrites.contains(path))
        return true;
    // A deferred write of the same path is always newer than the failed one.
    if (m_deferredWrites.contains(path))
        return write(path, m_deferredWrites.take(path), false);
    return write(path, m_failedWrites.value(path), false);
}

int JsonFiles::flush()
{
    // Rewrites and writes still running elsewhere finish here: nothing handed off is lost at the
    // end.
    completeAll();
    int written = 0;
    while (!m_deferredWrites.isEmpty()) {
        const auto first = m_deferredWrites.begin();
        const QString path = first.key();
        const QJsonObject object = first.value();
        m_deferredWrites.erase(first);
        write(path, object, false);
        ++written;
    }
    return written;
}

void JsonFiles::drop(const QString &path)
{
    // A rewrite not started yet never starts; one being written is waited for and forgotten.
    for (std::shared_ptr<Handoff> handoff = m_handoffs.take(path); handoff;) {
        QMutexLocker lock(&handoff->mutex);
        handoff->ran = true;
        std::shared_ptr<Handoff> before = std::move(handoff->before);
        lock.unlock();
        handoff = std::move(before);
    }
    m_deferredWrites.remove(path);
    clearFailed(path);
}

void JsonFiles::forget(const QString &path)
{
    drop(path);
    m_readTimes.remove(path);
}

std::shared_ptr<JsonFiles::Handoff> JsonFiles::handOff(const QString &path, Rewrite rewrite)
{
    complete(path);
    // The rewrite must start from the newest content, which may not be on the disk yet.
    if (m_deferredWrites.contains(path))
        write(path, m_deferredWrites.take(path), false);
    const auto known = m_readTimes.constFind(path);
    if (known != m_readTimes.constEnd() && known->isNull())
        return {};
    if (m_failedWrites.contains(path)) {
        // The disk holds an older document than the one waiting for its retry: that one is
        // rewritten, here, and keeps waiting when its write fails again.
        QJsonObject object;
        QByteArray bytes
            = QJsonDocument(m_failedWrites.value(path)).toJson(QJsonDocument::Indented);
        if (rewrite(&bytes, &object))
            write(path, documentOf(bytes, object), false);
        return {};
    }
    auto handoff = std::make_shared<Handoff>();
    handoff->path = path;
    handoff->rewrite = std::move(rewrite);
    handoff->known = known != m_readTimes.constEnd();
    if (handoff->known)
        handoff->readTime = *known;
    handoff->stamp = stamp();
    m_handoffs.insert(path, handoff);
    return handoff;
}

void JsonFiles::run(Handoff &handoff)
{
    QMutexLocker lock(&handoff.mutex);
    if (handoff.ran)
        return;
    handoff.ran = true;
    if (handoff.before) {
        // The earlier write lands first; the time it leaves on the file is our own, not a
        // change from outside.
        run(*handoff.before);
        QMutexLocker earlier(&handoff.before->mutex);
        if (handoff.before->changed && handoff.before->error.isEmpty()) {
            handoff.known = true;
            handoff.readTime = handoff.before->modified;
        }
    }
    QByteArray bytes;
    QJsonObject object = handoff.object;
    if (!handoff.rewrite)
        bytes = QJsonDocument(handoff.document).toJson(QJsonDocument::Indented);
    if (handoff.rewrite) {
        {
            // A file that cannot be read gives no bytes: a rewrite of its content leaves it
            // alone, a whole new document is still written.
            QFile file(handoff.path);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        if (!handoff.rewrite(&bytes, &object))
            return;
    }
    handoff.changed = true;
    // The rewritten bytes are written as they are: the document was checked in them already.
    QString error;
    if (store(handoff.path, bytes, handoff.known ? &handoff.readTime : nullptr, handoff.stamp,
              &error)) {
        handoff.modified = modificationTime(handoff.path);
    } else {
        handoff.error = error.isEmpty() ? tr("Scrittura non riuscita") : error;
        handoff.object = documentOf(bytes, object);
    }
}

int JsonFiles::settle(const std::shared_ptr<Handoff> &handoff)
{
    if (!handoff)
        return 0;
    const auto it = m_handoffs.constFind(handoff->path);
    if (it != m_handoffs.cend() && it.value() == handoff) {
        m_handoffs.erase(it);
        return apply(*handoff);
    }
    // Settled already, when a read or write of the path needed it earlier.
    QMutexLocker lock(&handoff->mutex);
    if (!handoff->changed)
        return 0;
    return handoff->error.isEmpty() ? 1 : -1;
}

void JsonFiles::complete(const QString &path)
{
    const std::shared_ptr<Handoff> handoff = m_handoffs.take(path);
    if (handoff)
        apply(*handoff);
}

int JsonFiles::apply(Handoff &handoff)
{
    // Runs it here when no other thread has yet, or waits for the one file it is writing.
    run(handoff);
    // An earlier write of the path settles first, so the newer outcome is the one that stays.
    // Nothing else touches it once this one has run.
    if (const std::shared_ptr<Handoff> before = std::exchange(handoff.before, nullptr))
        apply(*before);
    QMutexLocker lock(&handoff.mutex);
    if (!handoff.changed)
        return 0;
    if (!handoff.error.isEmpty()) {
        const QJsonObject object = handoff.object;
        const QString error = handoff.error;
        lock.unlock();
        fail(handoff.path, object, error);
        return -1;
    }
    m_readTimes.insert(handoff.path, handoff.modified);
    lock.unlock();
    clearFailed(handoff.path);
    return 1;
}

bool JsonFiles::refused(const QString &path) const
{
    // A file read as read-only (a newer version wrote it) is never written.
    const auto known = m_readTimes.constFind(path);
    if (known == m_readTimes.constEnd() || !known->isNull())
        return false;
    if (m_onWriteRefused)
        m_onWriteRefused(path);
    return true;
}

bool JsonFiles::handOffWrite(const QString &path, const QJsonObject &object)
{
    // This newer document replaces a deferred one.
    m_deferredWrites.remove(path);
    if (refused(path))
        return false;

    std::shared_ptr<Handoff> before;
    const auto pending = m_handoffs.constFind(path);
    if (pending != m_handoffs.cend()) {
        const std::shared_ptr<Handoff> earlier = pending.value();
        // Never waits: a write being made is followed, never joined.
        if (earlier->mutex.tryLock()) {
            const bool started = earlier->ran;
            if (!started && !earlier->rewrite) {
                // Not started yet: it writes this newer document instead.
                earlier->document = object;
                earlier->object = object;
                earlier->mutex.unlock();
                return true;
            }
            earlier->mutex.unlock();
            if (started)
                complete(path); // written already: settling it does not touch the disk
            else
                before = earlier;
        } else {
            before = earlier;
        }
    }

    auto handoff = std::make_shared<Handoff>();
    handoff->path = path;
    handoff->document = object;
    handoff->object = object;
    const auto time = m_readTimes.constFind(path);
    handoff->known = time != m_readTimes.constEnd();
    if (handoff->known)
        handoff->readTime = *time;
    handoff->stamp = stamp();
    handoff->before = std::move(before);
    m_handoffs.insert(path, handoff);

    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    QObject *context = &m_worker->context;
    m_worker->pool.start([this, context, handoff] {
        run(*handoff);
        // Back on the owner's thread; dropped when these files are gone.
        QMetaObject::invokeMethod(
            context, [this, handoff] { landed(handoff); }, Qt::QueuedConnection);
    });
    return true;
}

void JsonFiles::landed(const std::shared_ptr<Handoff> &handoff)
{
    // Settled already, or an earlier write that settles with the newer one that follows it.
    const auto it = m_handoffs.constFind(handoff->path);
    if (it == m_handoffs.cend() || it.value() != handoff)
        return;
    m_handoffs.erase(it);
    apply(*handoff);
}

int JsonFiles::handOffDeferred()
{
    int count = 0;
    while (!m_deferredWrites.isEmpty()) {
        const auto first = m_deferredWrites.begin();
        const QString path = first.key();
        const QJsonObject object = first.value();
        m_deferredWrites.erase(first);
        handOffWrite(path, object);
        ++count;
    }
    return count;
}

bool JsonFiles::pendingBytes(const QString &path, QByteArray *bytes) const
{
    const auto it = m_handoffs.constFind(path);
    // Only this thread sets a write's document.
    if (it == m_handoffs.cend() || it.value()->rewrite)
        return false;
    *bytes = QJsonDocument(it.value()->document).toJson(QJsonDocument::Indented);
    return true;
}

bool JsonFiles::hasPendingWrite(const QString &path) const
{
    const auto it = m_handoffs.constFind(path);
    return it != m_handoffs.cend() && !it.value()->rewrite;
}
