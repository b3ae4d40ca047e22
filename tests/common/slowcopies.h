#pragma once

// An import call waits only briefly for its background copies. On a busy machine the copy can
// outlast that wait: the call then answers "Sfondi in copia: N" where the copies' own report would
// stand, and that report comes later as a notice of its own once the copies end.

#include "show/showcontroller.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace SlowCopies {

// The answer before its "Sfondi in copia: N"; nothing when the copies were done in time.
inline std::optional<QString> before(const QString &answer)
{
    static const QRegularExpression copying(QStringLiteral("Sfondi in copia: \\d+$"));
    const QRegularExpressionMatch match = copying.match(answer);
    if (!match.hasMatch())
        return std::nullopt;
    return answer.left(match.capturedStart());
}

inline bool ended(const ShowController &show)
{
    return QTest::qWaitFor([&show] { return !show.copyingBackgrounds(); }, 60000);
}

} // namespace SlowCopies
