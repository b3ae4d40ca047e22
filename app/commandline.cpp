/*
 * Describes the program's own command-line options and prepares the text around them. The
 * toolkit's options can be stripped from the raw arguments, so that a parser built on the option
 * list meets only what the program must judge. The default library folder is worked out apart from
 * that list and handed to it as a default value. Unusable size text gives default dimensions
 * instead of an error, and no function changes state that another one reads.
 */
#include "app/commandline.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace CommandLine {

// Only looks at the disk: neither folder is created here, and a plain file bearing the earlier
// name does not count.
QString defaultLibraryDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString earlier = documents + QStringLiteral("/Quorvella Libreria");
    if (QFileInfo(earlier).isDir())
        return earlier;
    return documents + QStringLiteral("/Brevano Libreria");
}

// For example, {"app", "-platform", "xcb", "--prova", "testo"} becomes {"app", "--prova",
// "testo"}.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("title"), QStringLiteral("session"), QStringLiteral("display"),
        QStringLiteral("name")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("nograb"),
                                      QStringLiteral("dograb"), QStringLiteral("sync")};
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i == 0 || argument == QStringLiteral("--")) {
            // The program name is copied alone. From a later "--" on, everything is copied
            // unexamined, the "--" included, because a length of -1 runs to the end.
            left << arguments.mid(i, argument == QStringLiteral("--") ? -1 : 1);
            if (i > 0)
                break;
            continue;
        }
        // The toolkit reads "--platform" as "-platform".
        QString name = argument;
        if (name.startsWith(QStringLiteral("--")))
            name.remove(0, 1);
        if (!name.startsWith(QLatin1Char('-'))) {
            left << argument;
            continue;
        }
        name.remove(0, 1);
        if (withValue.contains(name)) {
            // Skips the option's value as well; when the option is the last argument, this simply
            // ends the loop.
            ++i;
            continue;
        }
        // The debugger option carries its value after the equals sign, so the next argument must
        // stay.
        if (flags.contains(name) || name.startsWith(QStringLiteral("qmljsdebugger=")))
            continue;
        left << argument;
    }
    return left;
}

QList<QCommandLineOption> options(const QString &defaultLibrary)
{
    // An option left without a value name is a plain switch: the parser expects no value after it.
    auto option = [](const QString &name, const QString &description,
                     const QString &valueName = QString(), const QString &defaultValue = QString()) {
        return QCommandLineOption(name, description, valueName, defaultValue);
    };
    return {
        option(kSelftest, QStringLiteral("Prove con l'app e misura delle prestazioni.")),
        option(kLibreria, QStringLiteral("Cartella della libreria."), QStringLiteral("dir"),
               defaultLibrary),
        option(kSfondi, QStringLiteral("Cartella degli sfondi (predefinita: quella della libreria)."),
               QStringLiteral("dir")),
        option(kFinestra, QStringLiteral("Uscita in finestra anche con più schermi.")),
        option(kSchermo, QStringLiteral("Indice dello schermo per l'uscita."), QStringLiteral("n")),
        option(kDurata, QStringLiteral("Secondi di misura nel selftest."), QStringLiteral("s"),
               QStringLiteral("12")),
        option(kStatistiche, QStringLiteral("Mostra fps sull'uscita.")),
        option(kProva, QStringLiteral("Selftest: fermo | testo | sfondi | tutto."),
               QStringLiteral("tipo"), QStringLiteral("tutto")),
        option(kDimensione, QStringLiteral("Uscita in finestra, es. 1920x1080."),
               QStringLiteral("LxA"), QStringLiteral("960x540")),
        option(kIstantanea,
               QStringLiteral("Salva le immagini di regia e uscita in questa cartella ed esce."),
               QStringLiteral("dir")),
        option(kSenzaHevc, QStringLiteral("Simula un Mac senza decodifica HEVC hardware.")),
        option(kLingua,
               QStringLiteral("Lingua dell'interfaccia per questa volta (it en es pt de fr), "
                              "senza salvarla."),
               QStringLiteral("xx")),
    };
}

QSize parseWindowSize(const QString &value)
{
    // Empty parts are kept so that the height stays at index 1: "x720" splits into "" and "720"
    // and gives 960x720.
    const QStringList parts = value.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    auto dimension = [&parts](qsizetype index, int fallback) {
        if (index >= parts.size())
            return fallback;
        bool ok = false;
        const int number = parts.at(index).toInt(&ok, 10);
        // Zero, negative, non-numeric and overflowing numbers all fall back: "1280x0" gives
        // 1280x540.
        return ok && number > 0 ? number : fallback;
    };
    return QSize(dimension(0, 960), dimension(1, 540));
}

} // namespace CommandLine
