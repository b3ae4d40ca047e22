#include "model/formats.h"
#include "model/library.h"

#include "model/datakeys.h"
#include "model/filecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {

// Names tried for one background before the copy is given up.
constexpr int kMaxNameTries = 9999;

// Names of the tiles and entries the meta keeps for itself ("__logo__", "__ordine__" ...).
bool isSpecialKey(const QString &name)
{
    return name.startsWith(QStringLiteral("__"));
}

// A name must stay one visible file in the backgrounds folder on every platform: the
// characters no file name may hold become "-", and names that would hide the file or
// collide with the special keys are refused (empty result).
QString cleanBackgroundName(const QString &name)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x{0000}-\\x{001F}]"));
    QString cleaned = name;
    cleaned.replace(unsafe, QStringLiteral("-"));
    cleaned = cleaned.trimmed();
    if (cleaned.startsWith(QLatin1Char('.')) || isSpecialKey(cleaned))
        return {};
    return cleaned;
}

// The file name for a background name and a suffix; no trailing dot when there is no suffix.
QString withSuffix(const QString &name, const QString &suffix)
{
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

// Copies the demo loops of one folder (not its subfolders) into the target folder; true when
// every one of them is there afterwards (a missing source folder has none to copy).
bool copyLoops(const QString &sourceDir, const QString &targetDir)
{
    if (!QFileInfo(sourceDir).isDir())
        return true;
    QDir().mkpath(targetDir);
    const QStringList filters{QStringLiteral("*.mp4"), QStringLiteral("*.mov"),
                              QStringLiteral("*.m4v"), QStringLiteral("*.png"),
                              QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")};
    const QStringList files = QDir(sourceDir).entryList(filters, QDir::Files);
    bool all = true;
    for (const QString &name : files) {
        const QString target = targetDir + QLatin1Char('/') + name;
        if (!QFile::copy(sourceDir + QLatin1Char('/') + name, target) && !QFileInfo::exists(target))
            all = false;
    }
    return all;
}

} // namespace

QString findBackgroundFile(const QString &folder, const QString &name)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (file.completeBaseName() == name)
            return file.filePath();
    }
    return {};
}

QString Library::importBackground(const QString &sourceFile)
{
    return storeBackground(backgroundsDir(), sourceFile);
}

QString Library::storeBackground(const QString &folder, const QString &sourceFile,
                                 const std::function<bool(qint64)> &step, bool *copyFailed)
{
    if (copyFailed)
        *copyFailed = false;
    const QFileInfo source(sourceFile);
    if (!source.exists())
        return {};

    const QString print = fingerprint(sourceFile);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (file.size() == source.size() && !print.isEmpty()
            && fingerprint(file.filePath()) == print)
            return file.completeBaseName();
    }

    // Leading "__" would give the background the key of the logo, an input or a meta entry of
    // the backgrounds file: the copy goes without them. A name left empty or hidden is refused.
    QString base = source.completeBaseName();
    if (isSpecialKey(base))
        base.remove(QRegularExpression(QStringLiteral("^_+")));
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        return {};

    // Hidden and without a media suffix, the partial copy is never listed as a background.
    QDir().mkpath(folder);
    const QString temporary = QStringLiteral("%1/.copia-%2.part")
                                  .arg(folder, QUuid::createUuid().toString(QUuid::Id128));
    if (!FileCopy::copy(sourceFile, temporary, step)) {
        QFile::remove(temporary);
        if (copyFailed)
            *copyFailed = true;
        return {};
    }
    // A rename never replaces a file: a name taken meanwhile makes the next one be tried.
    QString name = withSuffix(base, source.suffix());
    for (int n = 2; n <= kMaxNameTries; ++n) {
        const QString target = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(target) && QFile::rename(temporary, target))
            return QFileInfo(name).completeBaseName();
        name = withSuffix(base + QLatin1Char(' ') + QString::number(n), source.suffix());
    }
    QFile::remove(temporary);
    if (copyFailed)
        *copyFailed = true;
    return {};
}

void Library::removeBackgroundLeftovers(const QString &folder)
{
    // Hidden files are listed too.
    const QStringList leftovers = QDir(folder).entryList({QStringLiteral(".copia-*.part")},
                                                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers)
        QFile::remove(folder + QLatin1Char('/') + name);
}

bool Library::removeBackground(const QString &name)
{
    const QString file = findBackgroundFile(backgroundsDir(), name);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    const QString suffix = info.suffix();

    QDir().mkpath(m_root + QStringLiteral("/cestino"));
    const QString trashBase = QStringLiteral("%1/cestino/sfondo-%2-%3").arg(m_root, name, stamp());
    if (!moveToTrash(file, withSuffix(trashBase, suffix)))
        return false;

    const QString converted = backgroundsDir() + QStringLiteral("/H.264/") + info.fileName();
    if (QFileInfo::exists(converted))
        moveToTrash(converted, withSuffix(trashBase + QStringLiteral("-h264"), suffix));

    QFile::remove(QStringLiteral("%1/sfondi-miniature/%2.jpg").arg(m_root, name));

    // A hand-placed file named like a special key must not take that entry with it.
    if (!isSpecialKey(name) && m_backgroundMeta.remove(name) > 0)
        writeBackgroundMeta();
    return true;
}

QString Library::renameBackground(const QString &oldName, const QString &newName)
{
    const QString folder = backgroundsDir();
    const QString file = findBackgroundFile(folder, oldName);
    const QString name = cleanBackgroundName(newName);
    if (file.isEmpty() || name.isEmpty() || !findBackgroundFile(folder, name).isEmpty())
        return {};

    const QFileInfo info(file);
    const QString target = withSuffix(name, info.suffix());
    if (!QFile::rename(file, folder + QLatin1Char('/') + target))
        return {};

    const QString converted = folder + QStringLiteral("/H.264/") + info.fileName();
    if (QFileInfo::exists(converted))
        QFile::rename(converted, folder + QStringLiteral("/H.264/") + target);

    const QString thumbs = m_root + QStringLiteral("/sfondi-miniature/");
    const QString oldThumb = thumbs + oldName + QStringLiteral(".jpg");
    if (QFileInfo::exists(oldThumb)) {
        // A stale thumbnail left under the new name would show the wrong picture.
        const QString newThumb = thumbs + name + QStringLiteral(".jpg");
        QFile::remove(newThumb);
        QFile::rename(oldThumb, newThumb);
    }

    const QVariantMap entry
        = isSpecialKey(oldName) ? QVariantMap() : m_backgroundMeta.take(oldName).toMap();
    m_backgroundMeta.insert(name, entry);
    writeBackgroundMeta();
    return name;
}

void Library::setBackgroundMeta(const QString &key, const QVariantMap &map)
{
    m_backgroundMeta.insert(key, map);
    writeBackgroundMeta();
}

void Library::writeBackgroundMeta()
{
    if (m_root.isEmpty())
        return;
    QJsonObject object;
    object.insert(Formats::key, Formats::backgrounds);
    object.insert(Keys::backgrounds, QJsonObject::fromVariantMap(m_backgroundMeta));
    writeJson(m_root + QStringLiteral("/sfondi.json"), object, false);
}

bool Library::seedBackgrounds(const QString &demoBackgroundsDir)
{
    if (demoBackgroundsDir.isEmpty() || !QFileInfo(demoBackgroundsDir).isDir())
        return false;
    const QString target = backgroundsDir();
    if (!QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return false;
    const bool loops = copyLoops(demoBackgroundsDir, target);
    return copyLoops(demoBackgroundsDir + QStringLiteral("/H.264"),
                     target + QStringLiteral("/H.264"))
           && loops;
}
