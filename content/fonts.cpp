#include "content/fonts.h"

#include <QStringList>

bool Fonts::isBundledAlias(const QString &family)
{
    // The Regular and Bold files declare "Montserrat" itself and add no name.
    static const QStringList aliases{
        QStringLiteral("Montserrat Thin"),     QStringLiteral("Montserrat ExtraLight"),
        QStringLiteral("Montserrat Light"),    QStringLiteral("Montserrat Medium"),
        QStringLiteral("Montserrat SemiBold"), QStringLiteral("Montserrat ExtraBold"),
        QStringLiteral("Montserrat Black")};
    return aliases.contains(family, Qt::CaseSensitive);
}
