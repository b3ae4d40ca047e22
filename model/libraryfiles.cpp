#include "model/formats.h"
#include "model/library.h"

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

QDateTime Library::now() const
{
    return timeOf(clock);
}

QString Library::stamp() const
{
    return now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

void Library::setWriteObserver(std::function<void(const QString &, const QString &)> failed,
                               std::function<void(const QString &)> cleared)
{
    onWriteFailed = std::move(failed);
    onWriteCleared = std::move(cleared);
}

bool Library::readJson(const QString &path, const QString &expectedTag, QJsonObject *object)
{
    // The read must see the newest content.
    if (deferredWrites.contains(path))
        writeJson(path, deferredWrites.take(path), false);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QString tag = document.object().value(QStringLiteral("formato")).toString();
    const bool accepted = parseError.error == QJsonParseError::NoError && document.isObject()
                          && tag.startsWith(Formats::kind(expectedTag) + QLatin1Char('/'));

    if (!accepted) {
        // Moved aside under a name that no longer ends in ".json", never overwritten.
        QFile::rename(path, path + QStringLiteral(".illeggibile-") + stamp());
        return false;
    }

    if (Formats::version(tag) > Formats::version(expectedTag))
        readTimes.insert(path, QDateTime());
    else
        readTimes.insert(path, modificationTime(path));
    if (object)
        *object = document.object();
    return true;
}

bool Library::writeJson(const QString &path, const QJsonObject &object, bool deferred)
{
    if (deferred) {
        deferredWrites.insert(path, object);
        if (onDeferredWrite)
            onDeferredWrite();
        return true;
    }
    deferredWrites.remove(path);

    const auto known = readTimes.constFind(path);
    if (known != readTimes.constEnd() && known->isNull()) {
        if (onWriteRefused)
            onWriteRefused(path);
        return false;
    }

    auto fail = [&](const QString &error) {
        failedWrites.insert(path, object);
        if (onWriteFailed)
            onWriteFailed(path, error);
        return false;
    };

    const QFileInfo info(path);
    if (known != readTimes.constEnd() && info.isFile() && info.lastModified() > known->addSecs(1)) {
        // Changed from outside: its version survives in a copy beside it. Without that copy
        // the write must not replace it.
        const QString copy = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                             + QStringLiteral(".conflitto-") + stamp() + QStringLiteral(".json");
        const bool copied
            = QFile::copy(path, copy) || (QFileInfo(copy).isFile() && sameContent(path, copy));
        if (!copied)
            return fail(tr("Copia di conflitto di «%1» non riuscita").arg(info.fileName()));
    }

    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Unbuffered, so a short write shows in the count here instead of being lost in the flush
    // of the commit, which would then replace the file with a truncated one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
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
        return fail(error);
    }
    if (!file.commit())
        return fail(file.errorString());

    readTimes.insert(path, modificationTime(path));
    if (failedWrites.remove(path) > 0 && onWriteCleared)
        onWriteCleared(path);
    return true;
}

bool Library::retryPendingWrite(const QString &path)
{
    if (!failedWrites.contains(path))
        return true;
    // A deferred write of the same path is always newer than the failed one.
    if (deferredWrites.contains(path))
        return writeJson(path, deferredWrites.take(path), false);
    return writeJson(path, failedWrites.value(path), false);
}

int Library::flushDeferred()
{
    int written = 0;
    while (!deferredWrites.isEmpty()) {
        const auto first = deferredWrites.begin();
        const QString path = first.key();
        const QJsonObject object = first.value();
        deferredWrites.erase(first);
        writeJson(path, object, false);
        ++written;
    }
    return written;
}
