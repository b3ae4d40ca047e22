#pragma once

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

} // namespace TestSupport
