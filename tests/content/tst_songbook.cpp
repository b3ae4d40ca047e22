/*
 * Tests what SongExport writes to disk: the file name picked for an exported song, its text form,
 * and a PDF book in which each song starts a page of its own. Records come from song(), and tests
 * that touch the disk work in their own ScratchDir, so no slot depends on another having run. The
 * successful book is checked first on its raw bytes and then on its printed text, which needs an
 * external tool and is skipped without it. The refusals are checked through the returned flag, the
 * Italian error text and what remains in the folder.
 */
#include "common/filesizelimit.h"
#include "common/pdftext.h"
#include "common/songsamples.h"
#include "common/testsupport.h"
#include "content/songexport.h"
#include "model/records.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace TestSupport;

namespace {

// The title is repeated in the first lyric line, and that slide also holds a line break, an
// ampersand and angle brackets to show whether lyrics are printed literally. No arrangement is
// stored, so the order line the book prints has to follow the groups, S1 then R.
SongData song(const QString &title, const QString &ccli = QString())
{
    SongData s;
    s.titolo = title;
    s.ccli = ccli;
    s.gruppi << storedGroup(QStringLiteral("Strofa 1"), QStringLiteral("S1"),
                            {title + QStringLiteral(" prima\nriga & <due>")})
             << storedGroup(QStringLiteral("Ritornello"), QStringLiteral("R"),
                            {QStringLiteral("Alleluia")});
    return s;
}

// Counts page objects in the raw bytes. The lookahead refuses a letter after "/Page", so "/Type
// /Pages", the node of the page tree, is not counted. Latin-1 maps each byte to one character, so
// binary streams do no harm.
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestSongbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameIsFree_data();
    void fileNameIsFree();
    void textIsTheStoredText();
    void emptyListWritesNothing();
    void threeSongsGiveThreePages();
    void headerWithPercentPrintsAsWritten();
    void failedWriteIsNoSuccessOverAnOldBook();
    void unwritablePathFails();
};

void TestSongbook::fileNameIsFree_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    // Outer spaces go and each forbidden character becomes one hyphen, so " A/B: C? " turns into
    // "A-B- C-".
    QTest::newRow("unsafe characters") << QStringLiteral(" A/B: C? ") << QStringLiteral("xml")
                                       << QStringList() << QStringLiteral("A-B- C-.xml");
    QTest::newRow("all nine") << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j") << QStringLiteral("txt")
                              << QStringList() << QStringLiteral("a-b-c-d-e-f-g-h-i-j.txt");
    QTest::newRow("empty title") << QString() << QStringLiteral("txt") << QStringList()
                                 << QStringLiteral("Canzone.txt");
    // Numbering starts at 2 and climbs until a name is free; with the plain name and 2 both taken,
    // the result is 3.
    QTest::newRow("taken twice") << QStringLiteral("Canzone") << QStringLiteral("txt")
                                 << QStringList{QStringLiteral("Canzone.txt"),
                                                QStringLiteral("Canzone 2.txt")}
                                 << QStringLiteral("Canzone 3.txt");
    // The clash forces a number to be appended. Chained QString::arg() calls would put that number
    // into the title's own %1.
    QTest::newRow("percent in the title is text")
        << QStringLiteral("Canto %1") << QStringLiteral("txt")
        << QStringList{QStringLiteral("Canto %1.txt")} << QStringLiteral("Canto %1 2.txt");
    // A clash is judged on the whole name with its suffix, so Gloria.txt does not push Gloria.xml
    // to a number.
    QTest::newRow("other suffix is free")
        << QStringLiteral("Gloria") << QStringLiteral("xml")
        << QStringList{QStringLiteral("Gloria.txt")} << QStringLiteral("Gloria.xml");
}

void TestSongbook::fileNameIsFree()
{
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    // The taken names are real files, because fileName() gets only the folder and must look there
    // itself.
    ScratchDir dir;
    for (const QString &name : existing)
        QVERIFY(writeAll(dir.filePath(name), "x"));
    QCOMPARE(SongExport::fileName(title, suffix, dir.path()), dir.filePath(expected));
}

void TestSongbook::textIsTheStoredText()
{
    const SongData s = song(QStringLiteral("Gloria"), QStringLiteral("321"));
    QCOMPARE(SongExport::toText(s), s.asText());
}

// An empty list must fail with a message before a file appears at the path.
void TestSongbook::emptyListWritesNothing()
{
    ScratchDir dir;
    QString error;
    QVERIFY(!SongExport::toPdf({}, dir.filePath(QStringLiteral("a.pdf")), QString(), &error));
    QCOMPARE(error, QStringLiteral("nessuna canzone"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("a.pdf"))));
}

void TestSongbook::threeSongsGiveThreePages()
{
    ScratchDir dir;
    const QString path = dir.filePath(QStringLiteral("libretto.pdf"));
    const QString header = QStringLiteral("Evento · Domenica Culto");
    QString error;
    QVERIFY(SongExport::toPdf({song(QStringLiteral("Primo"), QStringLiteral("321")),
                               song(QStringLiteral("Secondo")), song(QStringLiteral("Terzo"))},
                              path, header, &error));
    QVERIFY(error.isEmpty());
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    // At least three rather than exactly three, since a long song may run on to further pages.
    QVERIFY(pageCount(pdf) >= 3);

    // Empty text is taken to mean that the tool is absent. The byte checks above have already run
    // by then.
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    // arg() binds to the literal alone, before the joining, so the header is never searched for
    // place markers.
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(text.contains(header + QStringLiteral(" · %1/3").arg(i)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("STROFA 1 · S1")));
    QVERIFY(text.contains(QStringLiteral("RITORNELLO · R")));
    QVERIFY(text.contains(QStringLiteral("CCLI 321")));
    // The spacing between the codes depends on the page layout, hence the loose white space.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Ordine:\\s+S1\\s+R"))));
    QVERIFY(text.contains(QStringLiteral("riga & <due>")));
    // Each song starts a page of its own.
    const QStringList pages = text.split(QLatin1Char('\f'));
    // Indexes 1 and 2 are the second and third song only because these short songs fill one page
    // each.
    QVERIFY(pages.size() >= 3);
    QVERIFY(pages.at(1).contains(QStringLiteral("Secondo")));
    QVERIFY(pages.at(2).contains(QStringLiteral("Terzo")));
}

// Both the header and a title hold place markers. If either went through a chained arg(), the page
// number or another value would land in it. The null error pointer also shows that a caller may
// leave the message out.
void TestSongbook::headerWithPercentPrintsAsWritten()
{
    ScratchDir dir;
    const QString path = dir.filePath(QStringLiteral("libretto.pdf"));
    QVERIFY(SongExport::toPdf({song(QStringLiteral("Primo %2")), song(QStringLiteral("Secondo")),
                               song(QStringLiteral("Terzo"))},
                              path, QStringLiteral("Evento %1"), nullptr));
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY2(pages.first().contains(QStringLiteral("Evento %1 · 1/3")), qPrintable(text));
    QVERIFY(pages.first().contains(QStringLiteral("Primo %2")));
    QVERIFY(pages.at(2).contains(QStringLiteral("Evento %1 · 3/3")));
}

void TestSongbook::failedWriteIsNoSuccessOverAnOldBook()
{
    ScratchDir dir;
    const QString path = dir.filePath(QStringLiteral("libretto.pdf"));
    const QByteArray old = "%PDF-1.4 old book";
    QVERIFY(writeAll(path, old));
    QList<SongData> songs;
    // Twenty songs make the book larger than the 4096 bytes allowed below, so the write is cut
    // short.
    for (int i = 0; i < 20; ++i)
        songs << song(QStringLiteral("Canto %1").arg(i));

    // Starts as true so that only a real refusal from toPdf() can satisfy the check below.
    bool written = true;
    QString error;
    {
        // The inner block confines the cap to the export. Checking that it is active matters,
        // because without a cap the write would succeed.
        FileSizeLimit capped{rlim_t(4096)};
        QVERIFY(capped.active);
        written = SongExport::toPdf(songs, path, QString(), &error);
    }
    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("PDF non scritto"));
    QCOMPARE(readAll(path), old);
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("libretto.pdf")});
}

void TestSongbook::unwritablePathFails()
{
    ScratchDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("file")), "x"));
    QString error;
    // The parent of this path is a plain file, so creation fails whatever rights the user has.
    QVERIFY(!SongExport::toPdf({song(QStringLiteral("Uno"))},
                               dir.filePath(QStringLiteral("file/sotto.pdf")), QString(), &error));
    QCOMPARE(error, QStringLiteral("PDF non scritto"));
    // A folder standing at the path is no book either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella.pdf")));
    QVERIFY(!SongExport::toPdf({song(QStringLiteral("Uno"))},
                               dir.filePath(QStringLiteral("cartella.pdf")), QString(), &error));
}

// This main creates a GUI application object when Qt Gui is linked, which fonts and text layout
// need.
QTEST_MAIN(TestSongbook)
#include "tst_songbook.moc"
