#pragma once

#include <QString>

// The fonts the program carries: Montserrat in its weights and Inter.
namespace Fonts {

// True exactly for the family names that Montserrat's weight files add beside "Montserrat"
// itself ("Montserrat SemiBold" ...), so font lists can offer Montserrat once. Whole name,
// case-sensitive.
bool isBundledAlias(const QString &family);

} // namespace Fonts
