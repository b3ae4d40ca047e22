#pragma once

#include "model/library.h"

#include <QString>

namespace TestSupport {

// The seed language and demo folder are process-wide: tests that seed libraries put them back
// before and after every test function, so one test's choice never reaches the next.
inline void resetSeedDefaults()
{
    Library::setSeedLanguage(QStringLiteral("it"));
    Library::setSeedDemoDir(QString());
}

} // namespace TestSupport
