/*
 * Runs LibreOffice without a window to turn a presentation into a PDF, and draws the pages of a
 * PDF into pictures. The two steps are independent: toPdf returns a path, and renderPdf takes the
 * path of any PDF. Both look at the cancel flag between short pieces of work, toPdf between waits
 * and renderPdf between pages. The places where the converter is looked for are shared by all
 * threads and guarded by a mutex.
 */
#include "media/presentations.h"

#include "importers/pagewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <cmath>

#include <signal.h>
#include <unistd.h>

namespace {

// 900 steps of 200 ms give a conversion up to 180 seconds before it is killed.
constexpr int kWaitSteps = 900;
constexpr int kWaitStepMs = 200;
constexpr int kKillGraceMs = 2000;

QMutex s_candidatesLock;
std::optional<QStringList> s_candidates;

QStringList installedCandidates()
{
    QStringList candidates;
#ifdef Q_OS_WIN
    // The registered folder goes first, so an installation in an unusual place is found before the
    // fixed paths are tried.
    const QSettings registry(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\LibreOffice\\UNO\\InstallPath"),
        QSettings::NativeFormat);
    const QString folder = registry.value(QStringLiteral("Default")).toString();
    if (!folder.isEmpty())
        candidates << QDir::fromNativeSeparators(folder) + QStringLiteral("/soffice.exe");
#endif
    candidates << QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS/soffice")
               << QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe")
               << QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe")
               << QStringLiteral("/usr/bin/soffice");
    return candidates;
}

// Looked up again at every call: LibreOffice may be installed while the program runs.
QString sofficePath()
{
    QStringList candidates;
    {
        // The lock covers making the copy; the disk is searched after it is released.
        QMutexLocker lock(&s_candidatesLock);
        candidates = s_candidates ? *s_candidates : installedCandidates();
    }
    for (const QString &candidate : std::as_const(candidates)) {
        // "C:/…" is no absolute path here and must not be found in the working folder.
        if (QDir::isAbsolutePath(candidate) && QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

bool cancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load();
}

// Ends the converter and everything it started: the wrapper script and the office program
// under it share the process group the converter leads.
void killGroup(QProcess &process)
{
    // A process that is not running has pid 0. Without the check, the negated pid would make
    // kill() address the program's own process group.
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(kKillGraceMs);
}

} // namespace

const QStringList Presentations::kConvert{QStringLiteral("pptx"), QStringLiteral("ppt"),
                                          QStringLiteral("key"),  QStringLiteral("odp"),
                                          QStringLiteral("pps"),  QStringLiteral("ppsx")};

bool Presentations::isPresentation(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("pdf") || kConvert.contains(suffix);
}

bool Presentations::needsConversion(const QString &path)
{
    return kConvert.contains(QFileInfo(path).suffix().toLower());
}

QString Presentations::converterName()
{
    return sofficePath().isEmpty() ? QString() : QStringLiteral("LibreOffice");
}

void Presentations::setConverterCandidates(std::optional<QStringList> candidates)
{
    QMutexLocker lock(&s_candidatesLock);
    s_candidates = std::move(candidates);
}

QString Presentations::toPdf(const QString &input, const QString &outputFolder, QString *error,
                             const std::atomic<bool> *cancel)
{
    QDir().mkpath(outputFolder);
    const QFileInfo source(input);
    // The converter is given only a folder, so this must match the name it picks: "talk.v2.pptx"
    // becomes "talk.v2.pdf". Inputs that differ only in suffix share one result path within a
    // folder.
    const QString pdf
        = outputFolder + QLatin1Char('/') + source.completeBaseName() + QStringLiteral(".pdf");
    // A PDF left from an earlier run must never pass for this conversion's result.
    QFile::remove(pdf);

    const QString program = sofficePath();
    if (!program.isEmpty()) {
        static QMutex oneAtATime;
        QMutexLocker lock(&oneAtATime);
        // A profile of its own: no running office and no profile of the user is touched.
        const QTemporaryDir profile;
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // Runs in the child before the converter is executed. The new session makes the child
        // leader of a group whose id is its own pid, which is what killGroup signals.
        process.setChildProcessModifier([] { ::setsid(); });
        process.start(program,
                      {QStringLiteral("-env:UserInstallation=")
                           + QUrl::fromLocalFile(profile.path()).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                       QStringLiteral("--outdir"), outputFolder, source.absoluteFilePath()});
        // The group exists once the child has started; killing it earlier would miss it.
        process.waitForStarted();
        // Short waits let a raised cancel flag be noticed within about 200 ms. A program that
        // failed to start is already NotRunning and ends the loop at once.
        for (int i = 0; i < kWaitSteps; ++i) {
            if (process.state() == QProcess::NotRunning || cancelled(cancel))
                break;
            process.waitForFinished(kWaitStepMs);
        }
        // Still running here means cancelled or out of time.
        if (process.state() != QProcess::NotRunning)
            killGroup(process);
        // The file decides, not the exit code: a converter that ends normally without writing a
        // PDF counts as failed.
        if (QFileInfo::exists(pdf))
            return pdf;
        if (error)
            *error = tr("conversione in PDF non riuscita con %1").arg(converterName());
        return {};
    }
    if (error)
        *error = tr("per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF "
                    "dal programma e importa il PDF");
    return {};
}

QStringList Presentations::renderPdf(const QString &pdf, const QString &outputFolder, int width,
                                     QString *error, const std::atomic<bool> *cancel)
{
    QPdfDocument document(nullptr);
    if (document.load(pdf) != QPdfDocument::Error::None) {
        if (error)
            *error = tr("PDF non leggibile");
        return {};
    }
    QDir().mkpath(outputFolder);

    PageWriter writer;
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // Cancelling stops the drawing, but pages already handed to the writer still go through
        // finish() and can be returned, so a short list is not reported as an error.
        if (cancelled(cancel))
            break;
        const QSizeF size = document.pagePointSize(i);
        // Written as negated comparisons so that NaN is refused along with zero and negative
        // sizes; the width is a divisor below.
        if (!(size.width() > 0) || !(size.height() > 0))
            continue;
        // A page of 960 by 540 points at width 1920 gets 540 * 1920 / 960 = 1080 pixels. The value
        // stays a double until the limits are checked, because casting one too large for int is
        // undefined.
        const double height = std::round(size.height() * width / size.width());
        // A page may declare any size; its picture must not take gigabytes.
        if (!(height >= 1) || height > MaxPageHeight)
            continue;
        const QImage rendered = document.render(i, QSize(width, int(height)));
        if (rendered.isNull())
            continue;
        // Painted over white in a format without alpha, so whatever the page leaves transparent
        // comes out white.
        QImage page(rendered.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The block ends the painter before the page is handed to the writer.
            QPainter painter(&page);
            painter.drawImage(0, 0, rendered);
        }
        // Numbered by position in the PDF, so a skipped page leaves a gap: without page 2 the
        // numbers run 1, 3.
        writer.write(page, PageWriter::pagePath(outputFolder, i + 1));
    }
    const QStringList written = writer.finish();
    if (written.isEmpty() && error)
        *error = tr("nessuna pagina disegnata");
    return written;
}
