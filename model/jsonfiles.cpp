#include "model/jsonfiles.h"

#include "model/formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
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

} // namespace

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
    m_deferredWrites.remove(path);

    const auto known = m_readTimes.constFind(path);
    if (known != m_readTimes.constEnd() && known->isNull()) {
        if (m_onWriteRefused)
            m_onWriteRefused(path);
        return false;
    }

    const QFileInfo info(path);
    if (known != m_readTimes.constEnd() && info.isFile()
        && info.lastModified() > known->addSecs(1)) {
        // Changed from outside: its version survives in a copy beside it. Without that copy
        // the write must not replace it.
        const QString copy = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                             + QStringLiteral(".conflitto-") + stamp() + QStringLiteral(".json");
        const bool copied
            = QFile::copy(path, copy) || (QFileInfo(copy).isFile() && sameContent(path, copy));
        if (!copied)
            return fail(path, object,
                        tr("Copia di conflitto di «%1» non riuscita").arg(info.fileName()));
    }

    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Unbuffered, so a short write shows in the count here instead of being lost in the flush
    // of the commit, which would then replace the file with a truncated one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(path, object, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0)
            break;
        written += chunk;
    }
    if (written != bytes.size()) {
        // Taken before cancelling, which replaces it with a text of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return fail(path, object, error);
    }
    if (!file.commit())
        return fail(path, object, file.errorString());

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
    if (!m_failedWrites.contains(path))
        return true;
    // A deferred write of the same path is always newer than the failed one.
    if (m_deferredWrites.contains(path))
        return write(path, m_deferredWrites.take(path), false);
    return write(path, m_failedWrites.value(path), false);
}

int JsonFiles::flush()
{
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
    m_deferredWrites.remove(path);
    clearFailed(path);
}

void JsonFiles::forget(const QString &path)
{
    drop(path);
    m_readTimes.remove(path);
}
