/*
 * Tests the Presentations functions on files made on the spot: PDFs drawn here, a hand-packed
 * OpenDocument and shell scripts that play the converter. Work goes in two stages, presentation to
 * PDF with toPdf() and PDF to numbered PNG files with renderPdf(); the last test runs one into the
 * other. The converter list is state shared by the whole process, so a test that replaces it
 * relies on cleanup() to put it back. Where toPdf() could block, it runs on a thread of its own
 * that is joined before the locals it writes go away.
 */
#include "common/holdorder.h"
#include "common/stalledfile.h"
#include "common/testsupport.h"
#include "common/tickwatch.h"
#include "media/presentations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <optional>
#include <thread>

#include <signal.h>
#include <unistd.h>

using TestSupport::ScratchDir;

namespace {

// A PDF of pages of the given sizes in points, each with a little text and a shape; a page
// given as empty (0 × 0) is left blank at 720 × 540.
bool writePdf(const QString &path, const QList<QSizeF> &pages)
{
    QPdfWriter writer(path);
    // At 72 dots an inch one painter unit is one point, and with zero margins the origin is the
    // corner of the page, so the box at 20, 20 lies 20 points in from both edges.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    for (int i = 0; i < pages.size(); ++i) {
        const QSizeF size = pages.at(i).isEmpty() ? QSizeF(720, 540) : pages.at(i);
        // The size counts for the page that starts next, so it has to be set before begin() or
        // newPage().
        writer.setPageSize(QPageSize(size, QPageSize::Point));
        // The painter's begin() opens the first page itself; calling newPage() there as well would
        // put an extra page in front.
        if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
            return false;
        // The page has already been started at this point, so skipping the drawing leaves a real
        // page without marks on it.
        if (pages.at(i).isEmpty())
            continue;
        painter.fillRect(QRectF(20, 20, 100, 50), Qt::darkBlue);
        painter.drawText(QPointF(20, 100), QStringLiteral("Pagina %1").arg(i + 1));
    }
    // With an empty list begin() is not reached, so end() on an inactive painter gives false.
    return painter.end();
}

// Takes the page numbers themselves and not a count, so that a skipped page shows as a gap: {1, 3}
// gives pagina-001.png and pagina-003.png.
QStringList pageNames(const QString &folder, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << folder + QStringLiteral("/pagina-%1.png").arg(n, 3, 10, QLatin1Char('0'));
    return names;
}

// A converter stand-in: a shell script, executable.
QString writeScript(const ScratchDir &dir, const QString &body)
{
    // The messages the tests expect name LibreOffice for a converter with this file name, so
    // renaming the script would change them.
    const QString path = dir.filePath(QStringLiteral("soffice"));
    if (!TestSupport::writeAll(path, "#!/bin/sh\n" + body.toUtf8()))
        return {};
    // Adds the owner's execute bits to the permissions the file has; without them the system would
    // refuse to start the script.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return path;
}

// Gone, or a zombie nobody has reaped yet.
bool processGone(qint64 pid)
{
    // Signal 0 delivers nothing and just asks whether the process can be signalled. A zombie still
    // answers, hence the look at /proc afterwards.
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    const QByteArray stat = TestSupport::readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name stands in brackets and may contain spaces or brackets of its own, so the
    // state letter is sought after the last one. In "123 (sh) Z 1" the bracket is at 7 and the
    // letter at 9. No bracket, as in an empty read, counts as gone.
    const int close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

// The CRC-32 that ZIP uses, worked out bit by bit without a table: it starts from all ones and is
// inverted at the end, so empty input gives 0.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        // Where char is signed, a byte of 0x80 or more would be sign-extended and disturb the
        // upper 24 bits; the cast prevents that.
        crc ^= quint8(c);
        // 0 minus the low bit is all ones when the bit is set and zero otherwise, so the
        // polynomial is applied just for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first, as ZIP wants its numbers. Bits above the sixteenth are dropped, so lengths and
// counts passed here must stay below 65536.
void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

// Low half first as well: 0x04034b50 comes out as the bytes 50 4b 03 04, which begin with "PK".
void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// A ZIP package with every entry stored, in the order given (an OpenDocument wants its
// "mimetype" first and uncompressed).
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    // Both buffers grow in one pass: a local header with its data goes to one, the matching
    // central directory record to the other. The directory is appended after the last entry.
    QByteArray out;
    QByteArray directory;
    for (const auto &[name, data] : entries) {
        // Taken before the header is written, because the directory record points at the entry's
        // header and not at its data.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32Of(data);
        put32(out, 0x04034b50);
        put16(out, 10);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, crc);
        // Stored data is as long packed as unpacked, so the same length fills both size fields.
        put32(out, quint32(data.size()));
        put32(out, quint32(data.size()));
        put16(out, quint32(name.size()));
        put16(out, 0);
        out += name;
        out += data;

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, quint32(data.size()));
        put32(directory, quint32(data.size()));
        put16(directory, quint32(name.size()));
        // One 32-bit zero fills two neighbouring 16-bit fields, the lengths of the extra field and
        // of the comment.
        put32(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // Measured before the directory is appended: the closing record must say where the directory
    // begins.
    const quint32 start = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put32(out, 0);
    // The count is written twice, for this disk and for the whole archive; in a package of one
    // piece they are equal.
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, start);
    put16(out, 0);
    return out;
}

// A presentation of two pages, each with one text frame.
QByteArray twoPageOdp()
{
    QByteArray pages;
    for (const char *text : {"Prima", "Seconda"})
        pages += QByteArray("<draw:page draw:name=\"") + text
                 + "\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"12cm\" "
                   "svg:height=\"3cm\"><draw:text-box><text:p>"
                 + text + "</text:p></draw:text-box></draw:frame></draw:page>";
    const QByteArray content
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
          "<office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
          "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
          "office:version=\"1.2\"><office:body><office:presentation>"
          + pages + "</office:presentation></office:body></office:document-content>";
    const QByteArray manifest
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
          "<manifest:manifest "
          "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
          "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
          "manifest:media-type=\"application/vnd.oasis.opendocument.presentation\"/>"
          "<manifest:file-entry manifest:full-path=\"content.xml\" "
          "manifest:media-type=\"text/xml\"/></manifest:manifest>";
    // The mimetype entry and the manifest's record for "/" give the same media type; change them
    // together.
    return storedZip({{"mimetype", "application/vnd.oasis.opendocument.presentation"},
                      {"content.xml", content},
                      {"META-INF/manifest.xml", manifest}});
}

} // namespace

// Presentations to PDF through the office converter, and PDF pages to pictures.
class TestPresentations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, failed or not. Without it a script from
    // one test would still be the converter in the last one, which looks for the installed
    // program.
    void cleanup() { Presentations::setConverterCandidates(std::nullopt); }

    void kinds_data();
    void kinds();

    void rendersEveryPageOnWhite();
    void unreadablePdf_data();
    void unreadablePdf();
    void cancelBeforeFirstPageDrawsNothing();
    void pageTooTallIsSkipped();

    void converterCandidates_data();
    void converterCandidates();
    void converterGetsExactlyEightArguments();
    void stalePdfIsNoResult();
    void cancelEndsConverterAndItsChildren();
    void libreOfficeConvertsAPresentation();
};

// The paths are bare names that no test creates, so the answers have to come from the suffix. The
// row "pdf" has no dot, and so no suffix, although its whole name reads like one.
void TestPresentations::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<bool>("conversion");
    QTest::newRow("suffix in capitals") << "x.PPTX" << true << true;
    QTest::newRow("pdf") << "/a/x.pdf" << true << false;
    QTest::newRow("potx is the renderer's alone") << "x.potx" << false << false;
    QTest::newRow("two dots") << "a.b.odp" << true << true;
    QTest::newRow("keynote") << "x.key" << true << true;
    QTest::newRow("no suffix") << "pdf" << false << false;
}

void TestPresentations::kinds()
{
    QFETCH(QString, path);
    QFETCH(bool, presentation);
    QFETCH(bool, conversion);
    QCOMPARE(Presentations::isPresentation(path), presentation);
    QCOMPARE(Presentations::needsConversion(path), conversion);
}

void TestPresentations::rendersEveryPageOnWhite()
{
    ScratchDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tre.pdf"));
    // The first page is blank: transparent in the PDF, white in the picture.
    QVERIFY(writePdf(pdf, {QSizeF(), QSizeF(720, 540), QSizeF(720, 540)}));
    // Neither of the two folder levels exists yet, so renderPdf() has to make the whole path.
    const QString out = dir.filePath(QStringLiteral("pagine/nuove"));
    QString error;
    const QStringList pages = Presentations::renderPdf(pdf, out, 1920, &error, nullptr);
    QCOMPARE(pages, pageNames(out, {1, 2, 3}));
    QVERIFY(error.isEmpty());
    for (const QString &page : pages) {
        const QImage image(page);
        // The width is the one asked for and the height follows the page: 540 × 1920 / 720 = 1440.
        QCOMPARE(image.size(), QSize(1920, 1440));
        QVERIFY(!image.hasAlphaChannel());
        // This pixel lies at about 712, 525 points, clear of the box and the text, so it shows the
        // background on the drawn pages too.
        QCOMPARE(image.pixel(1900, 1400), qRgb(255, 255, 255));
    }
    const QImage second(pages.at(1));
    // The box at 20, 20 points: 53, 53 pixels and onwards.
    QCOMPARE(second.pixel(100, 100), QColor(Qt::darkBlue).rgb());
}

void TestPresentations::unreadablePdf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("damaged") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >>\nrotto");
    QTest::newRow("not a PDF") << QByteArray("ciao");
    // Empty bytes are the sign for writing no file at all, see the test below.
    QTest::newRow("missing") << QByteArray();
}

void TestPresentations::unreadablePdf()
{
    QFETCH(QByteArray, bytes);
    ScratchDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rotto.pdf"));
    if (!bytes.isEmpty())
        QVERIFY(TestSupport::writeAll(pdf, bytes));
    const QString out = dir.filePath(QStringLiteral("pagine"));
    QString error;
    QVERIFY(Presentations::renderPdf(pdf, out, 1920, &error, nullptr).isEmpty());
    QCOMPARE(error, QStringLiteral("PDF non leggibile"));
    // The refusal comes before the output folder is made, so no empty folder is left behind.
    QVERIFY(!QFileInfo::exists(out));
}

void TestPresentations::cancelBeforeFirstPageDrawsNothing()
{
    ScratchDir dir;
    const QString pdf = dir.filePath(QStringLiteral("due.pdf"));
    QVERIFY(writePdf(pdf, {QSizeF(720, 540), QSizeF(720, 540)}));
    // Raised before the call, so the outcome does not depend on timing.
    const std::atomic<bool> cancel{true};
    QString error;
    const QString out = dir.filePath(QStringLiteral("pagine"));
    QVERIFY(Presentations::renderPdf(pdf, out, 1920, &error, &cancel).isEmpty());
    // A different message from that of an unreadable file: the PDF was opened, but no page came
    // out of it.
    QCOMPARE(error, QStringLiteral("nessuna pagina disegnata"));
    QVERIFY(QDir(out).isEmpty());
}

void TestPresentations::pageTooTallIsSkipped()
{
    ScratchDir dir;
    const QString pdf = dir.filePath(QStringLiteral("alta.pdf"));
    // 10 × 1000 points at 1920 pixels would be 192000 pixels high: nearly 1.5 GB of picture.
    QVERIFY(writePdf(pdf, {QSizeF(720, 540), QSizeF(10, 1000), QSizeF(720, 540)}));
    const QString out = dir.filePath(QStringLiteral("pagine"));
    QString error;
    // The pages after the skipped one are still drawn, and they keep their own numbers: the third
    // stays 003 and does not become 002.
    QCOMPARE(Presentations::renderPdf(pdf, out, 1920, &error, nullptr), pageNames(out, {1, 3}));
}

void TestPresentations::converterCandidates_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("name");
    // "@" stands for the scratch folder, which is also the working folder.
    QTest::newRow("none") << QStringList() << QString();
    // The first path is missing and the second is made by the test, so the search has to go on
    // past a candidate that does not exist.
    QTest::newRow("first that exists")
        << QStringList{"@/manca", "@/bin/soffice"} << QStringLiteral("LibreOffice");
    QTest::newRow("a Windows path is not looked up in the working folder")
        << QStringList{"C:/Program Files/LibreOffice/program/soffice.exe"} << QString();
}

void TestPresentations::converterCandidates()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, name);
    ScratchDir dir;
    QVERIFY(TestSupport::writeAll(dir.filePath(QStringLiteral("bin/soffice")), "#!/bin/sh\n"));
    // Outside Windows "C:/..." is a relative path. This file makes it exist below the working
    // folder, so a plain existence check would wrongly find a converter.
    QVERIFY(TestSupport::writeAll(
        dir.filePath(QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe")), "x"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The rows are built before the scratch folder exists, so its path can be filled in just here.
    candidates.replaceInStrings(QStringLiteral("@"), dir.path());
    Presentations::setConverterCandidates(candidates);
    const QString found = Presentations::converterName();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the process in a folder about to be deleted.
    QDir::setCurrent(before);
    QCOMPARE(found, name);

    if (!name.isEmpty())
        return;
    // Without a converter the advice comes at once, not after a converter's time limit: the
    // call runs on a thread of its own, and the test waits a minute for it.
    QString error;
    // Starts as a value toPdf() is not expected to give, so an empty result can be told from one
    // that was not written.
    QString result = QStringLiteral("-");
    std::atomic<bool> returned{false};
    std::thread converting([&] {
        result = Presentations::toPdf(dir.filePath(QStringLiteral("x.pptx")),
                                      dir.filePath(QStringLiteral("out")), &error, nullptr);
        returned = true;
    });
    // Kept in a variable and checked after the join: a failing QVERIFY here would return with the
    // thread still joinable, and its destructor would end the program.
    const bool back = TestSupport::runUntil([&] { return returned.load(); }, 60000);
    converting.join();
    QVERIFY(back);
    QVERIFY(result.isEmpty());
    QCOMPARE(error, QStringLiteral("per i PowerPoint serve Keynote o LibreOffice: in alternativa "
                                   "esporta il PDF dal programma e importa il PDF"));
}

void TestPresentations::converterGetsExactlyEightArguments()
{
    ScratchDir dir;
    const QString log = dir.filePath(QStringLiteral("argomenti.txt"));
    // Writes its arguments, one a line, and a PDF named as LibreOffice names it.
    const QString script = writeScript(
        dir, QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                            "base=$(basename \"$8\"); printf '%%PDF' > \"$7/${base%.*}.pdf\"\n")
                 .arg(log));
    Presentations::setConverterCandidates(QStringList{script});
    // Two dots, because just the last suffix may go: the script's ${base%.*} turns a.b.odp into
    // a.b, and toPdf() must look for the same a.b.pdf.
    const QString input = dir.filePath(QStringLiteral("a.b.odp"));
    QVERIFY(TestSupport::writeAll(input, "x"));
    const QString out = dir.filePath(QStringLiteral("convertiti"));
    QString error;
    QCOMPARE(Presentations::toPdf(input, out, &error, nullptr), out + QStringLiteral("/a.b.pdf"));

    // The log ends with a line break, which would otherwise add an empty ninth part.
    const QStringList args
        = QString::fromUtf8(TestSupport::readAll(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(args.size(), 8);
    const QString profileArg = args.at(0);
    QVERIFY2(profileArg.startsWith(QStringLiteral("-env:UserInstallation=file:///")),
             qPrintable(profileArg));
    QCOMPARE(args.mid(1), QStringList({"--headless", "--norestore", "--convert-to", "pdf",
                                       "--outdir", out, QFileInfo(input).absoluteFilePath()}));
    // The fresh profile is gone again.
    const QString profile
        = QUrl(profileArg.mid(QStringLiteral("-env:UserInstallation=").size())).toLocalFile();
    // An empty path does not exist either, so without this check the next one would pass without
    // having looked at a profile.
    QVERIFY(!profile.isEmpty());
    QVERIFY(!QFileInfo::exists(profile));
}

void TestPresentations::stalePdfIsNoResult()
{
    ScratchDir dir;
    Presentations::setConverterCandidates(
        QStringList{writeScript(dir, QStringLiteral("exit 0\n"))});
    // The script reports success without writing anything, so the older file at the place of the
    // result is the one thing that could be mistaken for it.
    const QString out = dir.filePath(QStringLiteral("convertiti"));
    const QString stale = out + QStringLiteral("/x.pdf");
    QVERIFY(TestSupport::writeAll(stale, "%PDF vecchio"));
    QString error;
    QVERIFY(
        Presentations::toPdf(dir.filePath(QStringLiteral("x.ppt")), out, &error, nullptr).isEmpty());
    QCOMPARE(error, QStringLiteral("conversione in PDF non riuscita con LibreOffice"));
    QVERIFY(!QFileInfo::exists(stale));
}

void TestPresentations::cancelEndsConverterAndItsChildren()
{
    ScratchDir dir;
    // The script writes its own process number and its child's under a .part name and then renames
    // the file, so once pid.txt exists both numbers are in it.
    const QString pids = dir.filePath(QStringLiteral("pid.txt"));
    // Nobody writes to it: the child's read ends only when the test lets it go.
    const QString input = TestSupport::makeStalledFile(dir.filePath(QStringLiteral("attesa")));
    QVERIFY(!input.isEmpty());
    TestSupport::HoldOrder order([input] { TestSupport::unstall(input); });
    // A wrapper that starts the real work as a child and waits for it, as Debian's soffice does.
    const QString script = writeScript(
        dir, QStringLiteral("cat '%2' > /dev/null &\necho $$ $! > '%1.part'\nmv '%1.part' '%1'\n"
                            "wait\n")
                 .arg(pids, input));
    Presentations::setConverterCandidates(QStringList{script});
    std::atomic<bool> cancel{false};
    QString error;
    QString result = QStringLiteral("-");
    std::atomic<bool> returned{false};
    bool whileHeld = false;
    std::thread converting([&] {
        result = Presentations::toPdf(dir.filePath(QStringLiteral("x.odp")),
                                      dir.filePath(QStringLiteral("out")), &error, &cancel);
        // Read as soon as toPdf() returns, before the thread reports back. Writing it ahead of the
        // atomic flag lets the test read it without a lock once the flag is seen.
        whileHeld = order.held();
        returned = true;
    });
    // Runs on a failed check too. The join comes last: with the child still waiting for its input
    // and no cancel given, it could block for good.
    const auto end = qScopeGuard([&] {
        cancel.store(true);
        order.letGo();
        converting.join();
    });
    // The cancel has to come after the child has started, or the test would prove nothing about
    // children.
    QTRY_VERIFY(QFileInfo::exists(pids));
    const QList<QByteArray> ids = TestSupport::readAll(pids).trimmed().split(' ');
    QCOMPARE(ids.size(), 2);
    cancel.store(true);
    // Back while the child still waits for its input: the cancel ended it, not the child.
    QVERIFY(TestSupport::runUntil([&] { return returned.load(); }, 60000));
    QVERIFY2(whileHeld, "the converter came back only once its child had ended by itself");
    QVERIFY(result.isEmpty());
    QCOMPARE(error, QStringLiteral("conversione in PDF non riuscita con LibreOffice"));
    // Left alive, the child would wait for its input until the test lets it go.
    for (const QByteArray &id : ids)
        QTRY_VERIFY2(processGone(id.toLongLong()), id.constData());
}

void TestPresentations::libreOfficeConvertsAPresentation()
{
    if (Presentations::converterName().isEmpty())
        QSKIP("LibreOffice is not installed: scripts/install-deps.sh installs "
              "libreoffice-impress");
    ScratchDir dir;
    // The space in the name shows that the path reaches the converter as one argument and comes
    // back unchanged in the result.
    const QString input = dir.filePath(QStringLiteral("due pagine.odp"));
    QVERIFY(TestSupport::writeAll(input, twoPageOdp()));
    const QString out = dir.filePath(QStringLiteral("convertiti"));
    QString error;
    const QString pdf = Presentations::toPdf(input, out, &error, nullptr);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    QCOMPARE(pdf, out + QStringLiteral("/due pagine.pdf"));
    const QString pages = dir.filePath(QStringLiteral("pagine"));
    // Two draw:page elements went in, so two pictures must come out; their contents are not
    // compared.
    QCOMPARE(Presentations::renderPdf(pdf, pages, 1920, &error, nullptr).size(), 2);
}

// Drawing text needs fonts, and those need a GUI application object, so a guiless main would not
// do.
QTEST_MAIN(TestPresentations)
#include "tst_presentations.moc"
