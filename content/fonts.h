#pragma once

#include <QString>
#include <QStringList>

// The fonts the program carries: Montserrat in its weights and Inter.
namespace Fonts {

// Adds the embedded fonts to the font database on the first call; true only when every file
// was added. Later calls return the first call's result and add nothing.
bool registerBundled();

// Adds each file to the font database; a file that cannot be read is skipped and makes the
// result false.
bool registerFiles(const QStringList &files);

// True exactly for the family names that Montserrat's weight files add beside "Montserrat"
// itself ("Montserrat SemiBold" ...), so font lists can offer Montserrat once. Whole name,
// case-sensitive.
bool isBundledAlias(const QString &family);

} // namespace Fonts
