#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

// A FIFO nobody writes to: opening it for reading blocks like a file on a dead volume. Empty
// when it cannot be made.
inline QString makeStalledFile(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// Lets a thread blocked opening the FIFO go: a writer that opens and closes at once.
inline void unstall(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// A file of the given size whose blocks were never written: large to read, free to make.
inline bool makeSparseFile(const QString &path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

// An endless file: a link to /dev/zero under the given name.
inline bool makeEndlessFile(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// What a hostile user hands over under a harmless name: "pipe" (a FIFO nobody writes to),
// "zero" (a link to /dev/zero), "folder" or "sparse" (600 MB never written).
inline bool makeHostileFile(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("pipe"))
        return !makeStalledFile(path).isEmpty();
    if (kind == QLatin1String("zero"))
        return makeEndlessFile(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("sparse"))
        return makeSparseFile(path, 600LL * 1048576);
    return false;
}

} // namespace TestSupport
