// Imports whose work ends after the call returned: song files read on a worker, presentation
// pages drawn on the pool, folders walked for media. What they bring goes into the event the call
// was made in while that event is open; once the operator has opened another one, nothing lands
// there, no rundown is made or chosen in it, and the report says the blocks were left out.

#include "model/library.h"
#include "model/showdocument.h"
#include "show/presentationjobs.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/prodocuments.h"
#include "common/slowreads.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace TestSupport;
using SlowReads::Notices;

namespace {

const QByteArray kSongText = "Titolo: Amen\n\n[Strofa 1]\nAmen, amen\n\n[Ritornello]\nLode\n";
const QString kLeftOut = QStringLiteral("l'evento «Convegno» non è più aperto");

// The open event's rundowns, each as "name: blocks", a block by its uid when the fixture made it
// and else "F" (free) or "S" (song); the current rundown marked with "*".
QStringList shape(ShowController &show, const ShowDocument &document)
{
    QStringList out;
    for (int i = 0; i < document.scalettaCount(); ++i) {
        const Scaletta *rundown = document.scaletta(i);
        QStringList blocks;
        for (const EventElement &block : rundown->elementi) {
            blocks << (block.uid.size() == 2                   ? block.uid
                       : block.tipo == QLatin1String("libero") ? QStringLiteral("F")
                                                               : QStringLiteral("S"));
        }
        out << (i == show.currentScaletta() ? QStringLiteral("*") : QString()) + rundown->nome
                   + QStringLiteral(": ") + blocks.join(QLatin1Char(' '));
    }
    return out;
}

const QStringList kConvegno{"*Mattina: L1 C1", "Pomeriggio: C2", "Domenica: D1 D2"};
// A copy of the event's file made by hand keeps its ids: rundown "r0" and block "L1".
const QStringList kRitiro{"*Mattina: L1"};

// The edit rig with a second event, "ritiro" ("Ritiro"), and "convegno" open with L1 current.
struct TwoEvents
{
    EditRig f;

    bool make()
    {
        using namespace Stored;
        QJsonObject stored
            = Stored::event(QStringLiteral("ritiro"),
                            {day(QStringLiteral("Giorno 1"),
                                 {rundown(QStringLiteral("r0"), QStringLiteral("Mattina"),
                                          {Stored::freeBlock(QStringLiteral("L1"),
                                                             QStringLiteral("Benvenuti"))})})});
        stored.insert(QStringLiteral("nome"), QStringLiteral("Ritiro"));
        if (!writeAll(f.dir.filePath(QStringLiteral("eventi/ritiro.json")),
                      indented(eventToJson(eventFromJson(stored)))))
            return false;
        ShowController &show = f.controller();
        show.openEvent(QStringLiteral("convegno"));
        show.selectScaletta(0);
        show.selectItem(QStringLiteral("L1"));
        return f.document().event().id == QLatin1String("convegno")
               && shape(show, f.document()) == kConvegno;
    }
    ShowController &show() { return f.controller(); }
    QStringList now() { return shape(f.controller(), f.document()); }
    QString fuori(const QString &name) { return f.dir.filePath(QStringLiteral("fuori/") + name); }
};

// A ProPresenter presentation of one picture.
QByteArray presentation(const QString &pictureUrl)
{
    using namespace ProDocument;
    return join({cue(QStringLiteral("c"), QString(), {mediaAction(pictureUrl.toUtf8())}),
                 cueGroup(QStringLiteral("g"), QStringLiteral("Immagini"), {QStringLiteral("c")})});
}

// A PDF of one page.
bool makePdf(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Culto"));
    return painter.end();
}

} // namespace

class TestLateImports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void songFilesReadLate_data();
    void songFilesReadLate();
    void presentationPagesDrawnLate_data();
    void presentationPagesDrawnLate();
    void presentationsFoundByALateWalk_data();
    void presentationsFoundByALateWalk();
};

void TestLateImports::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestLateImports::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    PresentationJobs::waitForJobsForTests();
}

void TestLateImports::songFilesReadLate_data()
{
    QTest::addColumn<QString>("entry");
    // The events opened, in order, while the files are read.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("report");
    // The open event's rundowns afterwards.
    QTest::addColumn<QStringList>("rundowns");

    const QString folderIn = QStringLiteral("Importate 1 canzoni · 1 presentazione con immagini "
                                            "aggiunta come blocco · nuova scaletta «Culto»");
    const QStringList folderRundowns{"Mattina: L1 C1", "Pomeriggio: C2", "*Culto: F",
                                     "Domenica: D1 D2"};
    QTest::newRow("folder, event still open")
        << "importFolder" << QStringList{} << folderIn << folderRundowns;
    QTest::newRow("folder, event opened again")
        << "importFolder" << QStringList{"ritiro", "convegno"} << folderIn << folderRundowns;
    QTest::newRow("folder, another event open")
        << "importFolder" << QStringList{"ritiro"}
        << "Importate 1 canzoni · 1 blocchi non aggiunti: " + kLeftOut << kRitiro;

    QTest::newRow("into the rundown, event still open")
        << "importFilesAt" << QStringList{}
        << "Aggiunte alla scaletta 1 canzoni · 1 presentazione con immagini aggiunta come blocco"
        << QStringList{"*Mattina: L1 F S C1", "Pomeriggio: C2", "Domenica: D1 D2"};
    QTest::newRow("into the rundown, another event open")
        << "importFilesAt" << QStringList{"ritiro"}
        << "Importate 1 canzoni · 2 blocchi non aggiunti: " + kLeftOut << kRitiro;

    QTest::newRow("songs, event still open")
        << "importFiles" << QStringList{}
        << "Importate 1 canzoni · 1 presentazione con immagini aggiunta come blocco"
        << QStringList{"*Mattina: L1 F C1", "Pomeriggio: C2", "Domenica: D1 D2"};
    QTest::newRow("songs, another event open")
        << "importFiles" << QStringList{"ritiro"}
        << "Importate 1 canzoni · 1 blocchi non aggiunti: " + kLeftOut << kRitiro;

    QTest::newRow("dropped on the rundown, another event open")
        << "dropFiles" << QStringList{"ritiro"}
        << "Importate 1 canzoni · 2 blocchi non aggiunti: " + kLeftOut << kRitiro;
}

// The readers are held until the call has answered and the events were opened; the song is in the
// library either way.
void TestLateImports::songFilesReadLate()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, opened);
    QFETCH(QString, report);
    QFETCH(QStringList, rundowns);

    TwoEvents events;
    QVERIFY(events.make());
    ShowController &show = events.show();
    const QString picture = events.fuori(QStringLiteral("a.png"));
    const QString folder = events.fuori(QStringLiteral("Culto"));
    QVERIFY(writeAll(picture, "x"));
    QVERIFY(writeAll(folder + QStringLiteral("/Foto.pro"),
                     presentation(QUrl::fromLocalFile(picture).toString())));
    QVERIFY(writeAll(folder + QStringLiteral("/amen.txt"), kSongText));
    const QVariantList urls{QUrl::fromLocalFile(folder + QStringLiteral("/Foto.pro")),
                            QUrl::fromLocalFile(folder + QStringLiteral("/amen.txt"))};
    Notices notices(show);

    SlowReads::ReaderHold hold;
    const QString answer = entry == QLatin1String("importFolder")    ? show.importFolder(folder)
                           : entry == QLatin1String("importFilesAt") ? show.importFilesAt(urls, 1)
                           : entry == QLatin1String("importFiles")   ? show.importFiles(urls)
                                                                     : show.dropFiles(urls, 1);
    QVERIFY2(SlowReads::reading(answer), qPrintable(answer));
    for (const QString &id : std::as_const(opened))
        show.openEvent(id);
    const QString open = opened.isEmpty() ? QStringLiteral("convegno") : opened.last();
    QCOMPARE(events.f.document().event().id, open);
    hold.turned();

    bool failed = false;
    const QString told = SlowReads::settled(notices, answer, &failed);
    QCOMPARE(hold.overdue(), 0);
    QCOMPARE(events.f.document().event().id, open);
    QCOMPARE(events.now(), rundowns);
    QCOMPARE(told, report);
    QCOMPARE(failed, report.contains(kLeftOut));
    if (open == QLatin1String("ritiro")) {
        // The event of the call as it was, on disk too.
        show.openEvent(QStringLiteral("convegno"));
        QCOMPARE(events.now(), kConvegno);
    }
    QStringList sources;
    for (const SongData *song : show.library().songs())
        sources << song->fonte;
    QVERIFY2(sources.contains(QStringLiteral("testo: amen.txt")), qPrintable(sources.join(',')));
}

void TestLateImports::presentationPagesDrawnLate_data()
{
    QTest::addColumn<bool>("otherOpen");
    QTest::newRow("event still open") << false;
    QTest::newRow("another event open") << true;
}

// A PDF dropped on block L1: its pages are drawn on the pool while another event, a copy that has
// a block L1 too, is opened. Its completion cannot come before the event loop turns, which it
// does only after the other event is open.
void TestLateImports::presentationPagesDrawnLate()
{
    QFETCH(bool, otherOpen);

    TwoEvents events;
    QVERIFY(events.make());
    ShowController &show = events.show();
    const QString pdf = events.fuori(QStringLiteral("prediche.pdf"));
    QVERIFY(makePdf(pdf));
    const qsizetype slidesOfL1 = events.f.document().scaletta(0)->elementi.first().slide.size();
    Notices notices(show);

    QCOMPARE(show.importPresentations(QUrl::fromLocalFile(pdf), QStringLiteral("L1")),
             QStringLiteral("Presentazioni in preparazione: 1"));
    if (otherOpen)
        show.openEvent(QStringLiteral("ritiro"));
    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);

    const QList<FreeSlide> slides = events.f.document().scaletta(0)->elementi.first().slide;
    if (otherOpen) {
        QCOMPARE(events.now(), kRitiro);
        // Its own text slide only.
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides.first().tipo, QStringLiteral("testo"));
    } else {
        QCOMPARE(slides.size(), slidesOfL1 + 1);
        QVERIFY(slides.last().media.startsWith(QLatin1String("media/prediche-")));
    }
    const QString ready = QStringLiteral("prediche.pdf: 1 slide pronte");
    QCOMPARE(notices.texts.last(),
             otherOpen ? ready + QStringLiteral(" · non aggiunte: ") + kLeftOut : ready);
    QCOMPARE(notices.failed.last(), otherOpen);
    // The pages stay in the media folder, where the media panel lists them.
    const QStringList folders
        = QDir(show.library().mediaDir()).entryList({QStringLiteral("prediche-*")}, QDir::Dirs);
    QCOMPARE(folders.size(), 1);
    QVERIFY(QFileInfo::exists(show.library().mediaDir() + QLatin1Char('/') + folders.first()
                              + QStringLiteral("/pagina-001.png")));
    if (otherOpen) {
        show.openEvent(QStringLiteral("convegno"));
        QCOMPARE(events.now(), kConvegno);
        QCOMPARE(events.f.document().scaletta(0)->elementi.first().slide.size(), slidesOfL1);
    }
}

void TestLateImports::presentationsFoundByALateWalk_data()
{
    QTest::addColumn<bool>("otherOpen");
    QTest::newRow("event still open") << false;
    QTest::newRow("another event open") << true;
}

// A folder chosen in the media panel is walked on a thread and reported on a timer's turn: the
// other event is open by then. Its picture is linked either way; its presentation gets a block of
// the call's event only.
void TestLateImports::presentationsFoundByALateWalk()
{
    QFETCH(bool, otherOpen);

    TwoEvents events;
    QVERIFY(events.make());
    ShowController &show = events.show();
    const QString folder = events.fuori(QStringLiteral("Culto"));
    QVERIFY(makePdf(folder + QStringLiteral("/prediche.pdf")));
    QVERIFY(writeAll(folder + QStringLiteral("/alba.jpg"), "x"));
    Notices notices(show);
    QSignalSpy imported(&show, &ShowController::mediaImported);

    show.importMediaFiles(QUrl::fromLocalFile(folder));
    if (otherOpen)
        show.openEvent(QStringLiteral("ritiro"));
    QTRY_VERIFY_WITH_TIMEOUT(!imported.isEmpty(), 15000);

    QTRY_COMPARE_WITH_TIMEOUT(show.pendingImports(), 0, 120000);
    const QStringList placed{"*Mattina: L1 F C1", "Pomeriggio: C2", "Domenica: D1 D2"};
    QCOMPARE(events.now(), otherOpen ? kRitiro : placed);
    const QString linked = QStringLiteral("1 file collegati (restano dove sono)");
    QCOMPARE(imported.first().first().toString(),
             otherOpen ? linked + QStringLiteral(" · 1 blocchi non aggiunti: ") + kLeftOut
                       : linked + QStringLiteral(" · Presentazioni in preparazione: 1"));
    QCOMPARE(imported.size(), 1);
    // Told as a warning when blocks were left out.
    const qsizetype told = notices.texts.indexOf(imported.first().first().toString());
    QVERIFY(told >= 0);
    QCOMPARE(notices.failed.at(told), otherOpen);
    QCOMPARE(show.library().linked(), QStringList{folder + QStringLiteral("/alba.jpg")});
}

QTEST_MAIN(TestLateImports)
#include "tst_lateimports.moc"
