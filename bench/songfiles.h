#pragma once

#include <QString>
#include <QVariantList>

// What the import benchmarks share: song files from outside the library, and a rundown made
// long before the program opens it.
namespace Bench {

// Writes count plain-text song files into folder, each with a title no generated library holds;
// the same seed always gives the same files. Their URLs, as the import dialog passes them; empty
// on a failed write, which goes to error.
QVariantList writeSongFiles(const QString &folder, int count, quint32 seed, QString *error);

// Fills the first rundown of the library's event with song blocks of its songs until it holds
// blocks blocks. The number it holds, -1 on failure, which goes to error.
int fillFirstRundown(const QString &root, const QString &eventId, int blocks, QString *error);

} // namespace Bench
