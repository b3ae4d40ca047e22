#include "model/formats.h"
#include "model/library.h"
#include "model/sha1.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

constexpr qint64 mebibyte = 1048576;

QString linkedListFile(const QString &root)
{
    return root + QStringLiteral("/media-collegati.json");
}

QString trashDir(const QString &root)
{
    return root + QStringLiteral("/cestino");
}

bool isAbsolutePath(const QString &path)
{
    return !path.isEmpty() && !QFileInfo(path).isRelative();
}

bool existsOrLinks(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

// The rename never overwrites: a second deletion of the same name in the same second gets
// "-2", "-3" ... before its suffix. The deletion stamp stays the last stamp of the name.
QString freeTrashName(const QString &trashPath)
{
    if (!existsOrLinks(QFileInfo(trashPath)))
        return trashPath;
    const QFileInfo info(trashPath);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('-') + QString::number(n) + suffix;
        if (!existsOrLinks(QFileInfo(candidate)))
            return candidate;
    }
}

// The date a trash entry was deleted, read from the stamp its kind puts in the name: right
// after "media-" for media, else the last stamp (an id or background name comes before it,
// so it can never move the date). Entries without a stamp are dated by their modification.
QDate trashEntryDate(const QFileInfo &entry)
{
    static const QRegularExpression mediaStamp(QStringLiteral("^media-(\\d{8})-\\d{6}-"));
    static const QRegularExpression anyStamp(QStringLiteral("(?<!\\d)(\\d{8})-\\d{6}(?!\\d)"));
    const QString name = entry.fileName();
    QString digits;
    const QRegularExpressionMatch media = mediaStamp.match(name);
    if (media.hasMatch()) {
        digits = media.captured(1);
    } else {
        QRegularExpressionMatchIterator it = anyStamp.globalMatch(name);
        while (it.hasNext())
            digits = it.next().captured(1);
    }
    if (digits.isEmpty())
        return entry.lastModified().date();
    return QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
}

bool removeEntry(const QFileInfo &entry)
{
    // A link goes alone: never follow it into what it points at.
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.filePath());
    return QDir(entry.filePath()).removeRecursively();
}

} // namespace

QString Library::mediaFile(const QString &mediaPath) const
{
    if (mediaPath.isEmpty())
        return {};
    if (isLinked(mediaPath))
        return mediaPath;
    return m_root + QLatin1Char('/') + mediaPath;
}

QString Library::mediaUrl(const QString &mediaPath) const
{
    if (mediaPath.isEmpty())
        return {};
    return QUrl::fromLocalFile(mediaFile(mediaPath)).toString();
}

bool Library::isLinked(const QString &mediaPath)
{
    return isAbsolutePath(mediaPath);
}

bool Library::mediaExists(const QString &mediaPath) const
{
    if (mediaPath.isEmpty())
        return false;
    if (isLinked(mediaPath) && m_linkedExists)
        return m_linkedExists(mediaPath);
    return QFileInfo::exists(mediaFile(mediaPath));
}

QString Library::fingerprint(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    Sha1 hash;
    hash.addData(QByteArray::number(size));
    hash.addData(file.read(qMin(size, mebibyte)));
    if (size <= 2 * mebibyte) {
        if (size > mebibyte)
            hash.addData(file.read(size - mebibyte));
    } else if (file.seek(size - mebibyte)) {
        hash.addData(file.read(mebibyte));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void Library::loadLinked()
{
    m_linked.clear();
    const QString path = linkedListFile(m_root);
    QJsonObject object;
    if (!QFileInfo::exists(path) || !readJson(path, Formats::linked, &object))
        return;
    const QJsonArray files = object.value(QStringLiteral("file")).toArray();
    for (const QJsonValue &value : files) {
        const QString file = value.toString();
        if (value.isString() && isAbsolutePath(file) && !m_linked.contains(file))
            m_linked.append(file);
    }
}

void Library::saveLinked()
{
    if (m_linkedBatches > 0) {
        m_linkedUnsaved = true;
        return;
    }
    m_linkedUnsaved = false;
    QJsonObject object;
    object.insert(Formats::key, Formats::linked);
    object.insert(QStringLiteral("file"), QJsonArray::fromStringList(m_linked));
    // Thousands of pictures dropped at once make a long list: the disk's work is the worker's.
    handOffJson(linkedListFile(m_root), object);
}

void Library::addLinked(const QString &path)
{
    addLinked(QStringList{path});
}

void Library::addLinked(const QStringList &paths)
{
    // One pass with a set: thousands of paths against thousands listed, not each against each.
    QSet<QString> listed(m_linked.cbegin(), m_linked.cend());
    QStringList added;
    for (const QString &path : paths) {
        const QString cleaned = QDir::cleanPath(path);
        if (!isAbsolutePath(cleaned) || listed.contains(cleaned))
            continue;
        listed.insert(cleaned);
        added.prepend(cleaned);
    }
    if (added.isEmpty())
        return;
    m_linked = added + m_linked;
    saveLinked();
}

void Library::removeLinked(const QString &path)
{
    if (m_linked.removeAll(path) > 0)
        saveLinked();
}

void Library::replaceLinked(const QString &oldPath, const QString &newPath)
{
    const qsizetype index = m_linked.indexOf(oldPath);
    // Relinking a file to where it already is keeps it listed.
    if (index < 0 || oldPath == newPath)
        return;
    if (isAbsolutePath(newPath) && !m_linked.contains(newPath))
        m_linked[index] = newPath;
    else
        m_linked.removeAt(index);
    saveLinked();
}

Library::LinkedBatch::LinkedBatch(Library &library) : m_library(library)
{
    ++m_library.m_linkedBatches;
}

Library::LinkedBatch::~LinkedBatch()
{
    if (--m_library.m_linkedBatches == 0 && m_library.m_linkedUnsaved)
        m_library.saveLinked();
}

bool Library::moveToTrash(const QString &filePath, const QString &trashPath)
{
    // A rewrite running elsewhere lands before the file moves, never beside the trashed one.
    m_files.complete(filePath);
    if (existsOrLinks(QFileInfo(filePath))) {
        if (!QFile::rename(filePath, freeTrashName(trashPath)))
            return false;
    } else if (!m_files.hasDeferredWrite(filePath) && !m_files.hasFailedWrite(filePath)) {
        return false;
    }
    m_files.forget(filePath);
    return true;
}

bool Library::removeMedia(const QString &mediaPath)
{
    const QString prefix = QStringLiteral("media/");
    if (m_root.isEmpty() || !mediaPath.startsWith(prefix)
        || mediaPath.contains(QStringLiteral("..")) || mediaPath.count(QLatin1Char('/')) != 1)
        return false;
    // "media/" and "media/." name the media folder itself, not an entry in it.
    const QString name = mediaPath.mid(prefix.size());
    if (name.isEmpty() || name == QStringLiteral("."))
        return false;
    const QString source = m_root + QLatin1Char('/') + mediaPath;
    if (!existsOrLinks(QFileInfo(source)))
        return false;
    QDir().mkpath(trashDir(m_root));
    return moveToTrash(source, QStringLiteral("%1/cestino/media-%2-%3").arg(m_root, stamp(), name));
}

qint64 Library::trashSize() const
{
    if (m_root.isEmpty())
        return 0;
    qint64 total = 0;
    QDirIterator it(trashDir(m_root), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

int Library::purgeTrash(int days)
{
    if (m_root.isEmpty())
        return 0;
    const QDate cutOff = now().date().addDays(-days);
    const QFileInfoList entries
        = QDir(trashDir(m_root))
              .entryInfoList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Unsorted);
    int deleted = 0;
    for (const QFileInfo &entry : entries) {
        const QDate date = trashEntryDate(entry);
        if (date.isValid() && date < cutOff && removeEntry(entry))
            ++deleted;
    }
    return deleted;
}

int Library::emptyTrash()
{
    return purgeTrash(-1);
}
