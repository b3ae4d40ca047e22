/*
 * Decomposes first, so an accent becomes a character of its own and can be removed: "È" gives "e".
 */
#include "model/fold.h"

#include <QRegularExpression>

QString fold(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("[\\x{0300}-\\x{036F}]"));
    QString folded = text.normalized(QString::NormalizationForm_D).toLower();
    folded.remove(marks);
    return folded;
}
