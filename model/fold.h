#pragma once

#include <QString>

// The form in which texts are compared without regard to case or accents: canonical
// decomposition, lower case, the combining diacritical marks (U+0300 to U+036F) removed. A letter
// that does not decompose (a letter with a stroke, a ligature) only changes case.
QString fold(const QString &text);
