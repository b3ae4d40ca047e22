#pragma once

#include "media/outsidefile.h"

#include <QByteArray>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace FuzzCheck {

// The fuzzer's bytes as text, the way a file or the clipboard hands them over.
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property that does not hold: say which and stop, so the fuzzer keeps the input.
[[noreturn]] inline void broken(const char *property, const QString &detail = QString())
{
    std::fprintf(stderr, "\nProperty broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}

// The fuzzer's bytes as a file of that name the reader must read within a limit: one byte
// under, at or over the file's size, by the input's first byte. The bytes come back exactly when
// the file fits; over the limit the reader refuses it unread. Returns whether it fitted.
inline bool readWithinLimit(const uint8_t *data, size_t size, const QString &name,
                            QByteArray *bytes, qint64 *limit)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = QDir::temp().filePath(QStringLiteral("brevano-fuzz-%1-%2")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        broken("the input file cannot be written", path);
    file.close();
    *limit = qMax<qint64>(0, input.size() - 1 + (size > 0 ? data[0] % 3 : 1));
    const OutsideFile::Status status = OutsideFile::read(path, *limit, bytes);
    const bool fits = input.size() <= *limit;
    if (fits && (status.kind != OutsideFile::Kind::Regular || *bytes != input))
        broken("a file within the limit is not read whole");
    if (!fits && (status.kind != OutsideFile::Kind::TooLarge || !bytes->isEmpty()))
        broken("a file over the limit is not refused unread");
    QFile::remove(path);
    return fits;
}

} // namespace FuzzCheck
