#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The program's command-line options, in the order the help text lists them.
namespace CommandLine {

inline const QString kSelftest = QStringLiteral("selftest");
inline const QString kLibreria = QStringLiteral("libreria");
inline const QString kSfondi = QStringLiteral("sfondi");
inline const QString kFinestra = QStringLiteral("finestra");
inline const QString kSchermo = QStringLiteral("schermo");
inline const QString kDurata = QStringLiteral("durata");
inline const QString kStatistiche = QStringLiteral("statistiche");
inline const QString kProva = QStringLiteral("prova");
inline const QString kDimensione = QStringLiteral("dimensione");
inline const QString kIstantanea = QStringLiteral("istantanea");
inline const QString kSenzaHevc = QStringLiteral("senza-hevc");
inline const QString kLingua = QStringLiteral("lingua");

// The line printed, with exit status 2, for the two options this version refuses.
inline const QString kRefusal =
    QStringLiteral("--selftest e --istantanea non sono disponibili in questa versione di Brevano");

// Documents/"Quorvella Libreria" when that folder exists (libraries of earlier versions keep
// working), else Documents/"Brevano Libreria".
QString defaultLibraryDir();

// The twelve options; the library default is worked out by the caller, once, at start.
QList<QCommandLineOption> options(const QString &defaultLibrary);

// The arguments without the toolkit's own options (-platform xcb, -reverse, ...), which the GUI
// application takes for itself: what is left is the program's to check.
QStringList withoutToolkitOptions(const QStringList &arguments);

// "LxA" with a lower-case x; each missing or unusable part falls back on its own (960, 540).
QSize parseWindowSize(const QString &value);

} // namespace CommandLine
