#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// Presentations the program cannot draw itself turned into page pictures: which files are
// presentations, which need the office converter, the conversion into a PDF by LibreOffice on
// the command line, and every page of a PDF drawn into a PNG. toPdf and renderPdf block for as
// long as their work takes and run on worker threads only.
class Presentations
{
    Q_DECLARE_TR_FUNCTIONS(Presentations)

public:
    // The suffixes that go through the converter.
    static const QStringList kConvert;

    static bool isPresentation(const QString &path);
    static bool needsConversion(const QString &path);
    // "LibreOffice" when the converter is installed, else empty.
    static QString converterName();

    // The PDF of the input in the output folder, or empty with the error set. One conversion
    // runs at a time in the process; the cancel flag is only read.
    static QString toPdf(const QString &input, const QString &outputFolder, QString *error,
                         const std::atomic<bool> *cancel);
    // "pagina-001.png" ... of every page, width pixels wide, in the output folder; the paths
    // written, in page order.
    static QStringList renderPdf(const QString &pdf, const QString &outputFolder, int width,
                                 QString *error, const std::atomic<bool> *cancel);

    // Replaces the places the converter is looked for (an empty list: none installed); nullopt
    // restores the installed ones. For tests.
    static void setConverterCandidates(std::optional<QStringList> candidates);

    // Pages taller than this at the asked width are skipped: a file cannot make a page picture
    // of any size it likes.
    static constexpr int MaxPageHeight = 32768;
};
