#include "app/language.h"

#include "output/settingscontroller.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

bool applyLanguage(const QString &code)
{
    // Both live for the whole process; every call starts with neither installed.
    static QTranslator program;
    static QTranslator toolkit;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);

    // Also for the source language and for a code without a catalogue, so dates and numbers
    // follow the choice.
    QLocale::setDefault(QLocale(code));
    // The source texts are Italian, but a "%n" text is written in its plural: the Italian
    // catalogue gives the singular for one.
    const bool italian = code.isEmpty() || code == QLatin1String("it");
    const QString catalogue = italian ? QStringLiteral("it") : code;

    const bool loaded = program.load(QStringLiteral(":/i18n/quorvella_") + catalogue);
    if (loaded)
        QCoreApplication::installTranslator(&program);
    // The toolkit's own texts (standard buttons, dialogs) whether or not ours loaded.
    if (toolkit.load(QStringLiteral("qtbase_") + catalogue,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    return italian || loaded;
}

QString languageWarning(const QString &code)
{
    return QStringLiteral("Avviso: traduzione \"%1\" non trovata, resta l'italiano").arg(code);
}

void followLanguageSetting(const SettingsController &settings, QQmlEngine &engine)
{
    applyLanguage(settings.language());
    engine.retranslate();
}
