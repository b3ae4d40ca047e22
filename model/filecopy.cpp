/*
 * Copies with copy_file_range, or by read and write through a buffer when the first call shows
 * that the kernel cannot serve these two files. Both ways move the files' own offsets and end at a
 * piece of zero bytes.
 */
#include "model/filecopy.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <unistd.h>

bool FileCopy::copy(const QString &source, const QString &target, const Step &step)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    QByteArray buffer;
    // A source the kernel cannot copy from (a pipe, another kind of file system) goes through
    // the buffer.
    bool inKernel = true;
    qint64 copied = 0;
    for (;;) {
        if (step && !step(copied))
            return false;
        qint64 moved = -1;
        if (inKernel) {
            moved = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, PieceBytes, 0);
            // Once a piece has been copied, these errors fail the copy like the others.
            if (moved < 0 && copied == 0
                && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;
                buffer.resize(PieceBytes);
                // Passes the step again, which therefore sees 0 twice.
                continue;
            }
            if (moved < 0)
                return false;
        } else {
            moved = in.read(buffer.data(), PieceBytes);
            if (moved < 0)
                return false;
            if (moved > 0 && out.write(buffer.constData(), moved) != moved)
                return false;
        }
        if (moved == 0) {
            // Closed before the check, so that an error in closing counts too.
            out.close();
            return out.error() == QFileDevice::NoError;
        }
        copied += moved;
    }
}
