/*
 * Puts the fonts embedded as Qt resources into QFontDatabase and tells which family names merely
 * repeat Montserrat at another weight. The one-time registration is the general one run over a
 * fixed list of resource paths.
 */
#include "content/fonts.h"

#include <QFontDatabase>

namespace {

QStringList bundledFiles()
{
    QStringList files;
    for (const char *weight : {"Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold",
                               "Bold", "ExtraBold", "Black"})
        files << QStringLiteral(":/quorvella/font/Montserrat-%1.ttf").arg(QLatin1String(weight));
    files << QStringLiteral(":/quorvella/font/InterVariable.ttf");
    return files;
}

} // namespace

bool Fonts::registerBundled()
{
    // The local static runs the registration once and keeps its result, a failure included, for
    // the whole run. QFontDatabase needs the QGuiApplication to exist by then.
    static const bool registered = registerFiles(bundledFiles());
    return registered;
}

bool Fonts::registerFiles(const QStringList &files)
{
    bool success = true;
    for (const QString &file : files) {
        // A negative id means failure; the loop goes on so the remaining files are still added.
        if (QFontDatabase::addApplicationFont(file) < 0)
            success = false;
    }
    return success;
}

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
