// Presentations brought in as blocks of page pictures: the blocks made at once, the pages drawn on
// the pool, the completion filling the block and telling the operator, and the page folders.

#include "media/presentations.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "model/shutdown.h"
#include "model/threadpriority.h"
#include "show/presentationjobs.h"
#include "show/showcontroller.h"
#include "common/zipwriter.h"

#include "common/editrig.h"
#include "common/pdfpages.h"
#include "common/pptxdeck.h"
#include "common/slowreads.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QRandomGenerator>
#include <QtTest>

using namespace TestSupport;

namespace {

// Turns a local path into the file: URL string that the import and drop calls are handed in these
// tests.
QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

using SlowReads::Notices;

// Finds an element by its uid, or gives null when the rundown or the uid is not there. The pointer
// goes straight into the document's own list, so take it again after anything that may change the
// rundown instead of keeping it across an import.
const EventElement *block(ShowDocument &document, int rundown, const QString &uid)
{
    const Scaletta *list = document.scaletta(rundown);
    const int row = list ? list->indexOf(uid) : -1;
    return row < 0 ? nullptr : &list->elementi.at(row);
}

// Puts each slide's kind and path into one string, such as "immagine:media/a-1f3c/pagina-001.png",
// so a single list comparison checks the kind, the path and the order of the slides together.
QStringList media(const EventElement &element)
{
    QStringList out;
    for (const FreeSlide &slide : element.slide)
        out << slide.tipo + QLatin1Char(':') + slide.media;
    return out;
}

// The media paths of a page folder's pages 1..n.
QStringList pages(const QString &folder, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("immagine:media/%1/pagina-%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    return out;
}

// Cuts the first slide's path at the slashes and takes the second piece:
// "media/a-1f3c/pagina-001.png" gives "a-1f3c". It is empty for a block with no slides. Comparing
// media() with pages(folderOf(...), n) therefore also proves that the later pages lie in the same
// folder as the first.
QString folderOf(const EventElement &element)
{
    return element.slide.isEmpty() ? QString() : element.slide.first().media.section('/', 1, 1);
}

} // namespace

// Each test builds an EditRig of its own, whose first rundown starts with the two elements L1 and
// C1. What the tests do share is process-wide: the job pool, the closing flag, the id count and
// the converter candidates, which is why cleanup() puts them back.
class TestPresentationJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, also after a failed check has left the
    // test early, so a setting changed by one test cannot reach the next.
    void cleanup()
    {
        // The wait comes before the flag is cleared: a job still running after the closing test
        // must go on seeing that the program is closing, or it would carry on as in an ordinary
        // import.
        PresentationJobs::waitForJobsForTests();
        Shutdown::closing = false;
        PresentationJobs::setIdCountForTests(0);
        Presentations::setConverterCandidates(std::nullopt);
    }

    void twoPdfsBecomeTwoBlocksInFileOrder();
    void folderNames_data();
    void folderNames();
    void damagedPdfLeavesItsBlockEmpty();
    void removedBlockStillReports();
    void converterMissingAndPowerPointDrawnAnyway();
    void closingDeletesTheFolderAndPostsNothing();
    void slideLeftOutForItsSizeIsNamed();
    void dropOnFreeBlockMixesKinds();
    void dropOnSongBlockMakesOneMediaBlock();
    void nearlyFullMediaFolder_data();
    void nearlyFullMediaFolder();
    void officeDocumentThroughTheConverter();
    void converterYieldsButIsNeverStarved();
    void reportsThatBringNothingInWarn_data();
    void reportsThatBringNothingInWarn();
};

// The new blocks go after the selected element, so with L1 selected the rundown must read L1, a,
// b, C1. Their place is settled during the call, before a page is drawn, and does not depend on
// which job ends first.
void TestPresentationJobs::twoPdfsBecomeTwoBlocksInFileOrder()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    const QString a = f.dir.filePath(QStringLiteral("fuori/a.pdf"));
    const QString b = f.dir.filePath(QStringLiteral("fuori/b.pdf"));
    QVERIFY(writePdf(a, 3) && writePdf(b, 2));
    QList<int> counts;
    // Connected before the import because the count already rises during the call, once for each
    // file: 1, then 2.
    connect(&show, &ShowController::pendingImportsChanged, &show,
            [&] { counts << show.pendingImports(); });
    Notices notices(show);

    QCOMPARE(show.importPresentations(QStringList{url(a), url(b)}, QString()),
             QStringLiteral("Presentazioni in preparazione: 2"));
    // importPresentations only returns its text; it posts no notice of it, unlike the drop calls
    // checked in reportsThatBringNothingInWarn. The reports belong to the completions, which
    // cannot run until the event loop does.
    QVERIFY(notices.texts.isEmpty());
    const QStringList uids = f.uids(0);
    QCOMPARE(uids.size(), 4);
    QCOMPARE(uids.first(), QStringLiteral("L1"));
    QCOMPARE(uids.last(), QStringLiteral("C1"));
    QCOMPARE(block(f.document(), 0, uids[1])->titolo, QStringLiteral("a"));
    QCOMPARE(block(f.document(), 0, uids[2])->titolo, QStringLiteral("b"));

    // The waiting macro keeps the event loop turning, and the queued completions need that to fill
    // the blocks and bring the count down. A plain blocking wait would never see 0.
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    QCOMPARE(counts.mid(0, 2), QList<int>({1, 2}));
    QCOMPARE(counts.last(), 0);
    // The two jobs run side by side on the pool and may end in either order, so the reports are
    // sorted before they are compared.
    notices.texts.sort();
    QCOMPARE(notices.texts,
             QStringList({"a.pdf: 3 slide pronte", "b.pdf: 2 slide pronte"}));
    QVERIFY(!notices.failed.contains(true));

    // Looked up by uid only now, after the completions have changed the document.
    const EventElement *first = block(f.document(), 0, uids[1]);
    const EventElement *second = block(f.document(), 0, uids[2]);
    QVERIFY(QRegularExpression(QStringLiteral("^a-[0-9a-f]{4}$")).match(folderOf(*first)).hasMatch());
    QCOMPARE(media(*first), pages(folderOf(*first), 3));
    QCOMPARE(media(*second), pages(folderOf(*second), 2));
    // The path kept in a slide is relative to the library's root, which here is the rig's folder.
    // Opening the picture through it shows that the page really was written there.
    const QImage page(f.dir.filePath(first->slide.first().media));
    QCOMPARE(page.width(), 1920);
}

// The folder is the file name without its last extension, a dash and four hex digits. Some
// characters are replaced by a dash first, and the rows fix which ones.
void TestPresentationJobs::folderNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << "Culto.pdf" << "^Culto-[0-9a-f]{4}$";
    // "Culto: 2 🙂" becomes "Culto- 2 -", and the dash before the id makes the two at the end. The
    // emoji takes two UTF-16 units in a QString, so a replacement made unit by unit would give one
    // dash too many.
    QTest::newRow("colon and emoji, one dash each")
        << QStringLiteral("Culto: 2 🙂.pdf") << "^Culto- 2 --[0-9a-f]{4}$";
    // Only the last extension goes: "Però è.v2.pdf" keeps ".v2".
    QTest::newRow("accents kept, dots kept") << QStringLiteral("Però è.v2.pdf")
                                             << QStringLiteral("^Però è\\.v2-[0-9a-f]{4}$");
    // A leading dot would make the page folder a hidden one on Unix, so it is replaced like the
    // colon.
    QTest::newRow("hidden name shown") << ".x.pdf" << "^-x-[0-9a-f]{4}$";
}

void TestPresentationJobs::folderNames()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    const QString path = f.dir.filePath(QStringLiteral("fuori/") + file);
    QVERIFY(writePdf(path, 1));
    // A single URL is accepted here as well as the list that the first test passes.
    QCOMPARE(show.importPresentations(url(path), QString()),
             QStringLiteral("Presentazioni in preparazione: 1"));
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    const EventElement *made = block(f.document(), 0, f.uids(0).at(1));
    const QString folder = folderOf(*made);
    // The folder's name is printed on a mismatch, since its random end cannot be known from the
    // pattern.
    QVERIFY2(QRegularExpression(pattern).match(folder).hasMatch(), qPrintable(folder));
    QVERIFY(QFileInfo::exists(show.library().mediaDir() + '/' + folder + "/pagina-001.png"));
}

// The file starts like a PDF but holds nothing more, so it is accepted by the call and fails only
// in the job. The block made at once then stays in the rundown without slides, the notice is
// marked as failed and the page folder is gone.
void TestPresentationJobs::damagedPdfLeavesItsBlockEmpty()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    const QString path = f.dir.filePath(QStringLiteral("fuori/rotto.pdf"));
    QVERIFY(writeAll(path, "%PDF-1.4 rotto"));
    Notices notices(show);
    QSignalSpy changed(&show, &ShowController::mediaChanged);
    show.importPresentations(url(path), QString());
    // The block already exists when the call returns, so its uid can be read before the job has
    // ended.
    const QString uid = f.uids(0).at(1);
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("rotto.pdf: PDF non leggibile")});
    QCOMPARE(notices.failed, QList<bool>{true});
    QVERIFY(block(f.document(), 0, uid)->slide.isEmpty());
    // The media are announced as changed even though no page came in.
    QVERIFY(changed.count() >= 1);
    const QStringList left = QDir(show.library().mediaDir())
                                 .entryList({QStringLiteral("rotto*")}, QDir::Dirs);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

// The block goes before the job ends: nothing is inserted, the pages stay, and while the job was
// under way its folder never counted as unused.
void TestPresentationJobs::removedBlockStillReports()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    const QString path = f.dir.filePath(QStringLiteral("fuori/Culto.pdf"));
    QVERIFY(writePdf(path, 2));
    Notices notices(show);
    show.importPresentations(url(path), QString());
    const QString uid = f.uids(0).at(1);
    // Removed before the event loop has turned, so the completion will look for a block that is no
    // longer there.
    show.removeItem(uid);
    // The job is done, its completion still queued: no event names the folder yet.
    PresentationJobs::waitForJobsForTests();
    const QStringList folders = QDir(show.library().mediaDir())
                                    .entryList({QStringLiteral("Culto-*")}, QDir::Dirs);
    QCOMPARE(folders.size(), 1);
    // At this moment the pages are on disk and no slide names them. Only the import that is still
    // pending keeps the folder off the list of unused media, from which it could otherwise be
    // offered for deletion.
    for (const QVariant &row : show.unusedMedia())
        QVERIFY(!row.toMap().value(QStringLiteral("path")).toString().contains(folders.first()));

    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    // The report counts the pages drawn, not the slides inserted: it says 2 although the block is
    // gone.
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Culto.pdf: 2 slide pronte")});
    QVERIFY(!f.uids(0).contains(uid));
    QVERIFY(QFileInfo::exists(show.library().mediaDir() + '/' + folders.first() + "/pagina-002.png"));
}

// With no converter a Keynote file is refused at the call, while a PowerPoint file is still drawn
// by the program itself. The deck is built to bring out both remarks the report can add here: a
// font that is not installed and objects that are not drawn.
void TestPresentationJobs::converterMissingAndPowerPointDrawnAnyway()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    // An empty list means that there is nothing to try, so no converter is found even on a machine
    // that has LibreOffice. It is not the same as the nullopt that cleanup() passes.
    Presentations::setConverterCandidates(QStringList{});
    QCOMPARE(show.presentationConverter(), QString());
    const QString key = f.dir.filePath(QStringLiteral("fuori/Culto.key"));
    QVERIFY(writeAll(key, "x"));
    using namespace TestDeck;
    Deck deck = Deck::standard(1);
    // A graphic frame holding an embedded object, which the drawing leaves out but counts. It goes
    // into the slide twice, hence the "2 tabelle, grafici o SmartArt" in the report.
    const QByteArray table = "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"8\" name=\"f\"/>"
                             "<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>"
                             "<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></p:xfrm>"
                             "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/"
                             "presentationml/2006/ole\"/></a:graphic></p:graphicFrame>";
    // The typeface is an invented name, so that it is missing on whatever machine runs the test
    // and must appear in the report as substituted.
    deck.slide(1, "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"t\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                  "<p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"4000000\" cy=\"1000000\"/>"
                  "</a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz=\"1800\">"
                  "<a:latin typeface=\"Alfa Inesistente\"/></a:rPr><a:t>Ciao</a:t></a:r></a:p>"
                  "</p:txBody></p:sp>"
                      + table + table);
    const QString pptx = f.dir.filePath(QStringLiteral("fuori/Annunci.pptx"));
    QVERIFY(writeAll(pptx, deck.archive()));
    QSignalSpy missing(&show, &ShowController::converterMissing);
    Notices notices(show);

    const QStringList before = f.uids(0);
    // The refusal comes back as the returned text and through converterMissing, which carries the
    // file's name. No job is started and no empty block is left: the uids are the same as before.
    QCOMPARE(show.importPresentations(url(key), QString()),
             QStringLiteral("Nessuna presentazione (PDF, PowerPoint, Keynote)"));
    QCOMPARE(missing.count(), 1);
    QCOMPARE(missing.first().first().toString(), QStringLiteral("Culto.key"));
    QCOMPARE(f.uids(0), before);

    QCOMPARE(show.importPresentations(url(pptx), QString()),
             QStringLiteral("Presentazioni in preparazione: 1"));
    // Still 1 from the Keynote file: the PowerPoint import did not ask for a converter.
    QCOMPARE(missing.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    QCOMPARE(notices.texts,
             QStringList{QStringLiteral("Annunci.pptx: 1 slide pronte · font non installati, "
                                        "sostituiti: Alfa Inesistente · 2 tabelle, grafici o "
                                        "SmartArt non disegnati")});
}

// With the program closing, a job must delete what it has drawn and send no completion, since the
// controller that would receive it may be on its way out.
void TestPresentationJobs::closingDeletesTheFolderAndPostsNothing()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/Lungo.pdf"));
    // Forty pages make the job long enough to be still at work when the flag is raised just after
    // the call.
    QVERIFY(writePdf(path, 40));
    Notices notices(show);
    // A uid in the second argument sends the pages to that existing block; an empty one, as in the
    // tests above, asks for a new block.
    show.importPresentations(url(path), QStringLiteral("L1"));
    Shutdown::closing = true;
    PresentationJobs::waitForJobsForTests();
    // A completion posted by mistake would wait in the event queue. Turning the loop here, and
    // once more for 50 ms, gives it the chance to arrive and be caught by the checks below.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(notices.texts.isEmpty());
    // The completion is what lowers the count, and none was sent, so it stays at 1. Waiting for 0
    // here would run into the timeout.
    QCOMPARE(show.pendingImports(), 1);
    QVERIFY(QDir(show.library().mediaDir()).entryList({QStringLiteral("Lungo-*")}, QDir::Dirs).isEmpty());
}

// A slide whose text is over what the reader takes is left out, and the report says which.
void TestPresentationJobs::slideLeftOutForItsSizeIsNamed()
{
    EditRig f;
    ShowController &show = f.controller();
    using namespace TestDeck;
    Deck deck = Deck::standard(3);
    // 17 MiB of comment inside the shape tree: valid XML, over the limit, and digits that do
    // not compress, so the archive reader takes it for no bomb.
    QByteArray noise(17 * 1048576 / 2, Qt::Uninitialized);
    // A fixed seed gives the same bytes, and so the same archive content, on each run.
    QRandomGenerator generator(17);
    for (char &c : noise)
        c = char(generator.bounded(256));
    // Hex writes two characters for each byte: 8,912,896 bytes become 17,825,792 characters, which
    // is the 17 MiB. Random hex digits shrink only to about half when deflated, and they never
    // hold the "--" that would end the XML comment early.
    deck.slide(2, "<!--" + noise.toHex() + "-->");
    const QString pptx = f.dir.filePath(QStringLiteral("fuori/Grande.pptx"));
    QVERIFY(writeAll(pptx, deck.archive()));
    Notices notices(show);
    // L1 has slides of its own in the rig, so the check at the end is on the growth: three slides
    // in the deck, one left out, two added.
    const qsizetype before = f.document().scaletta(0)->elementi.first().slide.size();

    QCOMPARE(show.importPresentations(url(pptx), QStringLiteral("L1")),
             QStringLiteral("Presentazioni in preparazione: 1"));
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 60000);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Grande.pptx: 2 slide pronte · slide 2 "
                                                       "troppo grande: non importata")});
    QCOMPARE(f.document().scaletta(0)->elementi.first().slide.size(), before + 2);
}

// One drop of three kinds is split up: the song becomes an element of the rundown, the picture a
// slide of the block at once, and the PDF a job whose pages follow later.
void TestPresentationJobs::dropOnFreeBlockMixesKinds()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    const QString pdf = f.dir.filePath(QStringLiteral("fuori/a.pdf"));
    const QString png = f.dir.filePath(QStringLiteral("fuori/foto.png"));
    const QString song = f.dir.filePath(QStringLiteral("fuori/Salmo.txt"));
    QVERIFY(writePdf(pdf, 2));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(png));
    QVERIFY(writeAll(song, "Il Signore è il mio pastore\n\nNon manco di nulla\n"));
    const qsizetype slidesBefore = block(f.document(), 0, QStringLiteral("L1"))->slide.size();
    Notices notices(show);

    // The call's own answer need not be the whole report, because part of the reading can end
    // after it has returned. settled() is given that answer together with the notices, and its
    // result is what is compared.
    QCOMPARE(SlowReads::settled(notices, show.dropOnBlock(QStringLiteral("L1"),
                                                          QStringList{url(pdf), url(png), url(song)})),
             QStringLiteral("Aggiunte alla scaletta 1 canzoni · Aggiunte 1 slide · "
                            "Presentazioni in preparazione: 1"));
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    // Skips the slides L1 had before the drop. The picture comes first although the PDF was first
    // in the list, because the pages are inserted only when their job completes.
    const QStringList slides = media(*block(f.document(), 0, QStringLiteral("L1"))).mid(slidesBefore);
    QCOMPARE(slides.size(), 3);
    // A dropped picture is named by its own path outside the library, while presentation pages lie
    // in a folder under media.
    QCOMPARE(slides.first(), QStringLiteral("immagine:") + QDir::cleanPath(png));
    QVERIFY(slides.at(1).endsWith(QStringLiteral("/pagina-001.png")));
    QVERIFY(slides.at(2).endsWith(QStringLiteral("/pagina-002.png")));
}

// A song block takes no picture slides, so the drop makes a new block titled "Media" after C1. The
// picture and the PDF must share it: two elements plus one give 3, where a block for each file
// would give 4.
void TestPresentationJobs::dropOnSongBlockMakesOneMediaBlock()
{
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("C1"));
    const QString pdf = f.dir.filePath(QStringLiteral("fuori/a.pdf"));
    const QString png = f.dir.filePath(QStringLiteral("fuori/foto.png"));
    QVERIFY(writePdf(pdf, 1));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(png));

    QCOMPARE(show.dropOnBlock(QStringLiteral("C1"), QStringList{url(png), url(pdf)}),
             QStringLiteral("Aggiunte 1 slide · Presentazioni in preparazione: 1"));
    const QStringList uids = f.uids(0);
    QCOMPARE(uids.size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    const EventElement *made = block(f.document(), 0, uids.last());
    QCOMPARE(made->titolo, QStringLiteral("Media"));
    // One slide is the picture and one the PDF's only page.
    QCOMPARE(made->slide.size(), 2);
}

void TestPresentationJobs::nearlyFullMediaFolder_data()
{
    QTest::addColumn<QString>("free");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("the one free name") << "Culto-000b" << "^Culto-000b$";
    // An empty string equals none of the sixteen names, so all of them get planted and the
    // four-digit ids run out. The ten-digit id is the way out of that.
    QTest::newRow("none free: a longer id") << "" << "^Culto-[0-9a-f]{10}$";
}

// With the ids cut down to sixteen, every other "Culto-xxxx" already there: the one free name
// is found; with none free the folder still gets a name of its own.
void TestPresentationJobs::nearlyFullMediaFolder()
{
    QFETCH(QString, free);
    QFETCH(QString, pattern);
    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    // Sixteen ids are few enough to plant a folder for each. With the full range of four hex
    // digits that would take 65536.
    PresentationJobs::setIdCountForTests(16);
    const QDir mediaDir(show.library().mediaDir());
    // Four hex digits padded with zeros: 0 gives "Culto-0000", 11 gives "Culto-000b", 15 gives
    // "Culto-000f".
    for (int i = 0; i < 16; ++i) {
        const QString name = QStringLiteral("Culto-%1").arg(i, 4, 16, QLatin1Char('0'));
        // mkpath makes a directory of the whole path, so the planted "pagina-001.png" is itself a
        // folder and not a picture.
        if (name != free)
            QVERIFY(mediaDir.mkpath(name + QStringLiteral("/pagina-001.png")));
    }
    const QString path = f.dir.filePath(QStringLiteral("fuori/Culto.pdf"));
    QVERIFY(writePdf(path, 1));

    show.importPresentations(url(path), QString());
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    const QString folder = folderOf(*block(f.document(), 0, f.uids(0).at(1)));
    QVERIFY2(QRegularExpression(pattern).match(folder).hasMatch(), qPrintable(folder));
    // isFile() rather than exists(): a planted folder holds a directory of this name, so only a
    // page written by the job passes.
    QVERIFY(QFileInfo(mediaDir.filePath(folder + QStringLiteral("/pagina-001.png"))).isFile());
}

// An OpenDocument presentation through the installed LibreOffice: its pages, and nothing else
// left in the page folder.
void TestPresentationJobs::officeDocumentThroughTheConverter()
{
    EditRig f;
    ShowController &show = f.controller();
    // Asked before anything is written: without an installed converter there is nothing to test,
    // and the test is skipped, not failed.
    if (show.presentationConverter().isEmpty())
        QSKIP("LibreOffice is not installed");
    show.selectItem(QStringLiteral("L1"));
    // The least an OpenDocument presentation needs here: two pages with a text box each, so that
    // exactly two pictures are expected.
    const QByteArray content
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
          "<office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
          "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
          "office:version=\"1.2\"><office:body><office:presentation>"
          "<draw:page draw:name=\"uno\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" "
          "svg:width=\"10cm\" svg:height=\"3cm\"><draw:text-box><text:p>Benvenuti</text:p>"
          "</draw:text-box></draw:frame></draw:page>"
          "<draw:page draw:name=\"due\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" "
          "svg:width=\"10cm\" svg:height=\"3cm\"><draw:text-box><text:p>Avvisi</text:p>"
          "</draw:text-box></draw:frame></draw:page>"
          "</office:presentation></office:body></office:document-content>";
    const QByteArray manifest
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
          "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
          "manifest:version=\"1.2\">"
          "<manifest:file-entry manifest:full-path=\"/\" "
          "manifest:media-type=\"application/vnd.oasis.opendocument.presentation\"/>"
          "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
          "</manifest:manifest>";
    const QString path = f.dir.filePath(QStringLiteral("fuori/Avvisi.odp"));
    // The OpenDocument packaging rules want the "mimetype" entry first in the archive and not
    // compressed, so that the type can be read from the file's opening bytes. The other entries
    // may be deflated.
    QVERIFY(writeAll(path, TestZip::archive(
                               {TestZip::stored(QStringLiteral("mimetype"),
                                                "application/vnd.oasis.opendocument.presentation"),
                                TestZip::deflated(QStringLiteral("content.xml"), content),
                                TestZip::deflated(QStringLiteral("META-INF/manifest.xml"),
                                                  manifest)})));
    Notices notices(show);

    QCOMPARE(show.importPresentations(url(path), QString()),
             QStringLiteral("Presentazioni in preparazione: 1"));
    // Longer than the other waits, because an outside program has to start and convert the file
    // before the pages can be drawn.
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 200000);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Avvisi.odp: 2 slide pronte")});
    const EventElement *made = block(f.document(), 0, f.uids(0).at(1));
    QCOMPARE(media(*made), pages(folderOf(*made), 2));
    const QDir folder(show.library().mediaDir() + QLatin1Char('/') + folderOf(*made));
    // Hidden entries are listed too, so an intermediate PDF or a lock file left by the converter
    // would show up beside the two pages.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"pagina-001.png", "pagina-002.png"}));
    // The operator's own file must outlive the conversion.
    QVERIFY(QFileInfo::exists(path));
}

// The converter started for a presentation runs at a low priority, yet not at "idle only": such
// a program waits for good while other programs keep every core busy.
void TestPresentationJobs::converterYieldsButIsNeverStarved()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString stat = f.dir.filePath(QStringLiteral("converter-stat"));
    const QString script = f.dir.filePath(QStringLiteral("bin/soffice"));
    QVERIFY(writeAll(script, "#!/bin/sh\ncat /proc/$$/stat > '" + stat.toUtf8() + "'\n"));
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The script is the only candidate, so an installed LibreOffice cannot be picked in its place.
    Presentations::setConverterCandidates(QStringList{script});
    show.selectItem(QStringLiteral("L1"));
    const QString path = f.dir.filePath(QStringLiteral("fuori/Avvisi.odp"));
    QVERIFY(writeAll(path, "not really a presentation"));
    Notices notices(show);

    show.importPresentations(url(path), QString());
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 60000);
    // The script writes no PDF, so the import has to end as a failed conversion. That is expected
    // here: what the test is after is the record left in the file.
    QCOMPARE(notices.texts, QStringList{QStringLiteral(
                                "Avvisi.odp: conversione in PDF non riuscita con LibreOffice")});
    QFile file(stat);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll();
    // After the program's name in brackets come the fields from the 3rd on: the nice value is the
    // 19th, the scheduling policy the 41st (0 the ordinary one, 5 idle only).
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The first field after the bracket is the 3rd, so field n is at index n - 3. The highest one
    // read is the 41st, at index 38, hence more than 38 fields. The cut is made at the last
    // bracket because the program's name may itself contain brackets or spaces.
    QVERIFY2(fields.size() > 38, line.constData());
    QCOMPARE(fields.at(19 - 3).toInt(), ThreadPriority::Niceness);
    QCOMPARE(fields.at(41 - 3).toInt(), 0);
}

void TestPresentationJobs::reportsThatBringNothingInWarn_data()
{
    // "drop" dropFiles at row 1, "block" dropOnBlock with no uid, "backgrounds" importBackgrounds.
    QTest::addColumn<QString>("call");
    // Files under "fuori/"; "gone/…" ones are never written.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("failed");
    // Slides of the new block "Media" (-1: no such block).
    QTest::addColumn<int>("mediaBlock");

    // Dropped on the rundown, a picture becomes a background and not an element, so the rundown
    // keeps its two.
    QTest::newRow("one picture dropped on the rundown")
        << "drop" << QStringList{"alba.png"} << "Aggiunto 1 sfondo" << false << -1;
    // The song file holds a title line and no text, so it is refused. The background that does
    // come in must not hide that: the report as a whole still warns.
    QTest::newRow("a song that is refused, then a background")
        << "drop" << QStringList{"vuota.txt", "alba.png"}
        << "Aggiunte alla scaletta 0 canzoni · non importate: vuota.txt (senza testo) · Aggiunto "
           "1 sfondo"
        << true << -1;
    QTest::newRow("a text among the backgrounds")
        << "backgrounds" << QStringList{"alba.png", "nota.txt"}
        << "Aggiunto 1 sfondo · non aggiunti: nota.txt" << true << -1;
    // The block "Media" is made all the same and stays with 0 slides, which is why this row says 0
    // and not -1.
    QTest::newRow("only pictures that have gone")
        << "block" << QStringList{"gone/a.png", "gone/b.jpg"} << "Aggiunte 0 slide" << true << 0;
    // With no converter the Keynote file is refused, while the picture beside it still goes in: a
    // partial success that must warn.
    QTest::newRow("a picture and a Keynote with no converter")
        << "block" << QStringList{"alba.png", "vecchia.key"}
        << "Aggiunte 1 slide · Nessuna presentazione (PDF, PowerPoint, Keynote)" << true << 1;
    QTest::newRow("one picture for the slides")
        << "block" << QStringList{"alba.png"} << "Aggiunte 1 slide" << false << 1;
}

// The last notice of an import is marked as a failure when its report names a file left out or
// nothing came in, so the operator sees a warning in any language.
void TestPresentationJobs::reportsThatBringNothingInWarn()
{
    QFETCH(QString, call);
    QFETCH(QStringList, files);
    QFETCH(QString, report);
    QFETCH(bool, failed);
    QFETCH(int, mediaBlock);

    EditRig f;
    ShowController &show = f.controller();
    show.selectItem(QStringLiteral("L1"));
    // No converter on any machine, so the Keynote row gives the same result everywhere.
    Presentations::setConverterCandidates(QStringList{});
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // QImage::save does not create missing folders, so the folder must be there before the picture
    // is written.
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("fuori"))));
    QVERIFY(picture.save(f.dir.filePath(QStringLiteral("fuori/alba.png"))));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/vuota.txt")), "Titolo: Vuota\n"));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/nota.txt")), "nota"));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/vecchia.key")), "x"));
    QStringList urls;
    for (const QString &name : files)
        urls << url(f.dir.filePath(QStringLiteral("fuori/") + name));
    Notices notices(show);

    const QString result = call == QLatin1String("drop")   ? show.dropFiles(urls, 1)
                           : call == QLatin1String("block") ? show.dropOnBlock(QString(), urls)
                                                            : show.importBackgrounds(urls);
    // These calls also post the answer they return as a notice, and it is the latest one at this
    // point.
    QCOMPARE(notices.texts.last(), result);
    // Each part is marked on the notice that brings it: the call's, or a later one.
    bool warned = !failed;
    // warned starts as the opposite of what the row expects, so the next check can pass only if
    // settled() has really set it.
    QCOMPARE(SlowReads::settled(notices, result, &warned), report);
    QCOMPARE(warned, failed);
    const QStringList uids = f.uids(0);
    // L1 and C1 alone, or with the new block between them: no uid was given to the drop, so the
    // block follows the selected L1 and is found at index 1.
    QCOMPARE(uids.size(), mediaBlock < 0 ? 2 : 3);
    if (mediaBlock >= 0) {
        const EventElement *made = block(f.document(), 0, uids.at(1));
        QCOMPARE(made->titolo, QStringLiteral("Media"));
        QCOMPARE(made->slide.size(), mediaBlock);
    }
}

QTEST_MAIN(TestPresentationJobs)
#include "tst_presentationjobs.moc"
