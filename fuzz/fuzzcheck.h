#pragma once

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

} // namespace FuzzCheck
