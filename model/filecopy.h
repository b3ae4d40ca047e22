#pragma once

#include <QString>

#include <functional>

// One file copied in pieces, so that the thread doing it can tell how far it is and stop between
// two pieces. The kernel copies each piece where it can, without taking it through this process.
namespace FileCopy {

// Called before every piece with the bytes copied so far; false stops the copy.
using Step = std::function<bool(qint64 copied)>;

// Copies source to target (created or truncated); false when a read, a write or the step failed,
// and then the target holds whatever was written: the caller removes it.
bool copy(const QString &source, const QString &target, const Step &step = {});

constexpr qint64 PieceBytes = 1048576;

} // namespace FileCopy
