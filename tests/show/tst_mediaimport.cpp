/*
 * Drops files on a show controller and checks where they end up: songs in the rundown and the
 * library, pictures among the backgrounds, media on a block as linked slides. The tests that drop
 * files build a new EditRig, write their sources under "fuori" in its folder, and start listening
 * before the call, so that no notice is missed. The call may answer while reads or copies are
 * still under way, so the interim answer is first taken through `settled` or `SlowCopies`, and the
 * final wording is compared after that. Only then are rundown, library and backgrounds examined.
 */
#include "media/backgroundservice.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/mediaimport.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/modelrows.h"
#include "common/slowcopies.h"
#include "common/slowreads.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;
using SlowReads::Notices;
using SlowReads::settled;

namespace {

// The title line says "Amen" while the tests store this text as "amen.txt", so the capital letter
// shows that the title came from the text and not from the file name.
const QByteArray kSongText = "Titolo: Amen\n\n[Strofa 1]\nAmen, amen\n\n[Ritornello]\nLode\n";
// As with the text song, the title "Gloria" differs from the file name "gloria.xml" by its
// capital, which tells the two sources apart.
const QByteArray kOpenLyrics
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.8\">\n"
      "<properties><titles><title>Gloria</title></titles></properties>\n"
      "<lyrics><verse name=\"v1\"><lines>Gloria a Dio</lines></verse></lyrics>\n"
      "</song>\n";

// Creates the parent folder first, because QImage::save does not, and lets the suffix of the path
// choose the image format. False when either step fails.
bool writePicture(const QString &path)
{
    // A new QImage of a given size holds undefined pixels until it is filled.
    QImage image(16, 9, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path);
}

} // namespace

// QtTest runs the private slots in the order declared here, and a slot with a _data twin once for
// each row of it.
class TestMediaImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mediaFilesBySuffix_data();
    void mediaFilesBySuffix();
    void dropSplitsSongsAndBackgrounds();
    void songFileReports_data();
    void songFileReports();
    void songDroppedAgainIsAddedAgain_data();
    void songDroppedAgainIsAddedAgain();
    void backgroundsTakeTheCategory();
    void filesForABlock_data();
    void filesForABlock();
};

void TestMediaImport::initTestCase()
{
    // Qt builds its default places for settings and application data from these two names, so they
    // are set before the first test makes a controller.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestMediaImport::mediaFilesBySuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("media");
    // The suffix is matched whatever its case: ".JPG" counts like ".jpg".
    QTest::newRow("capital picture") << "/x/FOTO.JPG" << true;
    QTest::newRow("video") << "/x/clip.m4v" << true;
    QTest::newRow("heic") << "a.heic" << true;
    QTest::newRow("gif") << "/x/a.gif" << false;
    QTest::newRow("avi") << "/x/a.avi" << false;
    // The last part of the path is "png" itself, a name without a suffix, so comparing the end of
    // the string alone would give the wrong answer.
    QTest::newRow("no dot") << "/x/png" << false;
    QTest::newRow("no dot at all") << "senzapunto" << false;
}

void TestMediaImport::mediaFilesBySuffix()
{
    QFETCH(QString, path);
    QFETCH(bool, media);
    // The test creates none of these files: the answer has to come from the path alone.
    QCOMPARE(ShowController::isMediaFile(path), media);
}

// A text song goes into the rundown at the row, a picture into the backgrounds; the two reports
// are joined, and each part also reports on its own.
void TestMediaImport::dropSplitsSongsAndBackgrounds()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString song = f.dir.filePath(QStringLiteral("fuori/amen.txt"));
    const QString picture = f.dir.filePath(QStringLiteral("fuori/alba.png"));
    QVERIFY(writeAll(song, kSongText));
    QVERIFY(writePicture(picture));
    Notices notices(show);

    // The picture comes first here, yet the report expected below names the song first: its parts
    // are ordered by kind, not by the order of the drop.
    const QVariantList urls{QUrl::fromLocalFile(picture), QUrl::fromLocalFile(song)};
    const QString report = show.dropFiles(urls, 1);

    // One notice for the songs, one for the backgrounds and the joined one, which comes last and
    // equals the returned text.
    QCOMPARE(notices.texts.size(), 3);
    QCOMPARE(notices.texts.last(), report);
    // A part still under way when the call answered comes as one notice more.
    const QStringList parts = report.split(QStringLiteral(" · "));
    // Counted on the first answer, before `settled` waits. With the picture still being copied and
    // the song done, `later` is 1 and four notices are expected in the end.
    const auto later = std::count_if(parts.begin(), parts.end(), SlowReads::pending);
    QCOMPARE(settled(notices, report),
             QStringLiteral("Aggiunte alla scaletta 1 canzoni · Aggiunto 1 sfondo"));
    QCOMPARE(notices.texts.size(), 3 + later);
    const QStringList uids = f.uids(0);
    // The rig starts with L1 and C1; row 1 puts the song between them.
    QCOMPARE(uids.size(), 3);
    QCOMPARE(uids.first(), QStringLiteral("L1"));
    QCOMPARE(uids.last(), QStringLiteral("C1"));
    const EventElement added = f.document().scaletta(0)->elementi.at(1);
    // The block holds the song's id in `canzone`; the title is looked up in the library, which
    // proves that the song was stored there too.
    QCOMPARE(f.controller().library().song(added.canzone)->titolo, QStringLiteral("Amen"));
    // A background's key here is the file name without its suffix: "alba.png" is found as "alba".
    QVERIFY(show.backgrounds()->indexOfKey(QStringLiteral("alba")) >= 0);
}

void TestMediaImport::songFileReports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("report");
    // An empty title marks a row whose file must be refused.
    QTest::addColumn<QString>("title");

    QTest::newRow("text") << "amen.txt" << kSongText << "Aggiunte alla scaletta 1 canzoni"
                          << "Amen";
    // The text has no title line, so the title is the file name without ".txt".
    QTest::newRow("title from the file name")
        << "Salmo 23.txt" << QByteArray("Il Signore è il mio pastore\n")
        << "Aggiunte alla scaletta 1 canzoni"
        << "Salmo 23";
    QTest::newRow("OpenLyrics") << "gloria.xml" << kOpenLyrics << "Aggiunte alla scaletta 1 canzoni"
                                << "Gloria";
    // This file exists but holds nothing, unlike "manca.txt" below, which is not there; the two
    // get different reasons in the report.
    QTest::newRow("empty text")
        << "vuoto.txt" << QByteArray()
        << "Aggiunte alla scaletta 0 canzoni · non importate: vuoto.txt (senza testo)"
        << "";
    QTest::newRow("unknown format")
        << "note.doc" << QByteArray("x")
        << "Aggiunte alla scaletta 0 canzoni · non importate: note.doc (formato non riconosciuto)"
        << "";
    QTest::newRow("unreadable")
        << "manca.txt" << QByteArray()
        << "Aggiunte alla scaletta 0 canzoni · non importate: manca.txt (non leggibile)"
        << "";
}

void TestMediaImport::songFileReports()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, report);
    QFETCH(QString, title);

    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/") + name);
    // The name itself tells the test not to create the file. Whoever renames it in the data row
    // has to rename it here, or an empty file is written and the reason changes to "senza testo".
    if (name != QStringLiteral("manca.txt"))
        QVERIFY(writeAll(path, content));
    const QStringList before = f.uids(0);
    Notices notices(show);

    // Row -1 names no place, so the current block decides. The URL goes in as a string here, while
    // the other tests hand over QUrl values.
    QCOMPARE(settled(notices, show.dropFiles(QStringList{QUrl::fromLocalFile(path).toString()}, -1)),
             report);
    const QStringList after = f.uids(0);
    // A refused file must leave the rundown with the same blocks in the same order.
    if (title.isEmpty()) {
        QCOMPARE(after, before);
        return;
    }
    // With L1 current, the song lands right after it.
    QCOMPARE(after.size(), 3);
    const EventElement added = f.document().scaletta(0)->elementi.at(1);
    QCOMPARE(show.library().song(added.canzone)->titolo, title);
}

void TestMediaImport::songDroppedAgainIsAddedAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("titled") << "amen.txt" << kSongText;
    // The stored title is the name on one line with straight quotes; the second drop must
    // still find that song instead of importing it again.
    QTest::newRow("title from an untidy file name")
        << QStringLiteral("Don\u2019t  stop.txt") << QByteArray("Non fermarti mai\n");
}

void TestMediaImport::songDroppedAgainIsAddedAgain()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/") + name);
    QVERIFY(writeAll(path, content));
    // Counted first, so that the check below holds whatever songs the rig's library starts with.
    const int songs = show.library().songs().size();
    Notices notices(show);

    // Waits for the first import to end, even though its report is not compared: the second drop
    // can find the song only once it is in the library.
    settled(notices, show.dropFiles(QUrl::fromLocalFile(path), 0));
    QCOMPARE(settled(notices, show.dropFiles(QUrl::fromLocalFile(path), 0)),
             QStringLiteral("Aggiunte alla scaletta 1 canzoni"));
    // Two drops make one new song but two new blocks: 2 + 2 = 4 in the rundown. Both went to row
    // 0, so they lie at 0 and 1 and must share one song id.
    QCOMPARE(show.library().songs().size(), songs + 1);
    const QList<EventElement> blocks = f.document().scaletta(0)->elementi;
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks.at(0).canzone, blocks.at(1).canzone);
}

void TestMediaImport::backgroundsTakeTheCategory()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString picture = f.dir.filePath(QStringLiteral("fuori/alba.png"));
    const QString text = f.dir.filePath(QStringLiteral("fuori/nota.txt"));
    QVERIFY(writePicture(picture));
    QVERIFY(writeAll(text, "x"));

    // Listens before the import, since a slow copy delivers its final report through this signal
    // and not through the return value.
    QSignalSpy messages(&show, &ShowController::message);
    QString report = show.importBackgrounds(
        QStringList{QUrl::fromLocalFile(picture).toString(), QUrl::fromLocalFile(text).toString()},
        QStringLiteral("Natale"));
    // The answer was given before the copy ended: wait for the end, then take the last message as
    // the report.
    if (SlowCopies::before(report)) {
        QVERIFY(SlowCopies::ended(show));
        report = messages.last().first().toString();
    }
    // One background uses the singular "Aggiunto 1 sfondo"; the zero case below uses the plural
    // "Aggiunti 0 sfondi".
    QCOMPARE(report, QStringLiteral("Aggiunto 1 sfondo · non aggiunti: nota.txt"));
    const QVariantMap row = show.backgrounds()->get(show.backgrounds()->indexOfKey("alba"));
    QCOMPARE(row.value(QStringLiteral("categorie")).toStringList(), QStringList{"Natale"});
    QVERIFY(show.categories().contains(QStringLiteral("Natale")));

    // Nothing here needs copying, so the report is final at once. A single QUrl is accepted as
    // well as a list.
    QCOMPARE(show.importBackgrounds(QUrl::fromLocalFile(text)),
             QStringLiteral("Aggiunti 0 sfondi · non aggiunti: nota.txt"));
}

void TestMediaImport::filesForABlock_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("report");
    // The blocks afterwards, with "M" for a new block "Media"; the one that is current.
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("slidesOfL1");

    // L1 starts with one slide, as the rows that add nothing to it show: 1 + 2 = 3.
    QTest::newRow("pictures and videos into a free block")
        << "L1" << QStringList{"alba.png", "clip.MP4"} << "Aggiunte 2 slide"
        << QStringList{"L1", "C1"} << "L1" << 3;
    // C1 is where the file is dropped, but L1 is current. The new block therefore lands after L1,
    // before C1, and becomes current itself.
    QTest::newRow("a song block gets a new block after the current one")
        << "C1" << QStringList{"alba.png"} << "Aggiunte 1 slide" << QStringList{"L1", "M", "C1"}
        << "M" << 1;
    QTest::newRow("no block") << "" << QStringList{"alba.png"} << "Aggiunte 1 slide"
                              << QStringList{"L1", "M", "C1"} << "M" << 1;
    // The two kinds part ways: the song becomes a block after L1, the picture a second slide of
    // L1, 1 + 1 = 2.
    QTest::newRow("songs after the current block, then the media")
        << "L1" << QStringList{"alba.png", "amen.txt"}
        << "Aggiunte alla scaletta 1 canzoni · Aggiunte 1 slide" << QStringList{"L1", "S", "C1"}
        << "L1" << 2;
    // L1 keeps its one slide: the answer announces a preparation, and no slide is expected yet.
    QTest::newRow("presentation into the free block")
        << "L1" << QStringList{"prediche.PDF"} << "Presentazioni in preparazione: 1"
        << QStringList{"L1", "C1"} << "L1" << 1;
    QTest::newRow("nothing") << "L1" << QStringList{} << "" << QStringList{"L1", "C1"} << "L1"
                             << 1;
}

// Media become linked slides of the block where they lie; other files go their own ways.
void TestMediaImport::filesForABlock()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, files);
    QFETCH(QString, report);
    QFETCH(QStringList, blocks);
    QFETCH(QString, current);
    QFETCH(int, slidesOfL1);

    EditRig f;
    ShowController &show = f.controller();
    // The four sources are written for each row, and `files` picks among them. The clip holds just
    // the word "video", so the slide expected for it cannot depend on its content.
    QVERIFY(writePicture(f.dir.filePath(QStringLiteral("fuori/alba.png"))));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/clip.MP4")), "video"));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/amen.txt")), kSongText));
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/prediche.PDF")), "%PDF"));
    QStringList urls;
    for (const QString &name : files)
        urls << QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("fuori/") + name)).toString();
    Notices notices(show);
    QSignalSpy media(&show, &ShowController::mediaChanged);

    const QString answer = show.dropOnBlock(uid, urls);
    // Checked before `settled`, which may let further notices in: a drop with nothing to report
    // gives no notice at all.
    QCOMPARE(notices.texts.isEmpty(), report.isEmpty());
    if (!report.isEmpty())
        QCOMPARE(notices.texts.last(), answer);
    QCOMPARE(settled(notices, answer), report);
    // `mediaChanged` is tied to new slides; songs and presentations alone must not raise it.
    QCOMPARE(media.isEmpty(), !report.contains(QStringLiteral("slide")));

    const QList<EventElement> rundown = f.document().scaletta(0)->elementi;
    // The uid of a new block cannot be known beforehand, so the rundown is turned into the
    // notation of the data rows: M for a free block, S for another kind, and a star before the
    // current one.
    QStringList shape;
    for (const EventElement &block : rundown) {
        QString name = block.uid;
        if (name != QLatin1String("L1") && name != QLatin1String("C1"))
            name = block.tipo == QLatin1String("libero") ? QStringLiteral("M") : QStringLiteral("S");
        if (name == QLatin1String("M")) {
            QCOMPARE(block.titolo, QStringLiteral("Media"));
            QCOMPARE(block.slide.size(), 1);
        }
        if (name == QLatin1String("L1"))
            QCOMPARE(block.slide.size(), slidesOfL1);
        if (block.uid == show.currentUid())
            shape << QLatin1Char('*') + name;
        else
            shape << name;
    }
    QStringList expected = blocks;
    // Gives for example "L1", "*M", "C1". `current` must be one of `blocks`: indexOf returns -1
    // otherwise, which is no valid index.
    expected[blocks.indexOf(current)].prepend(QLatin1Char('*'));
    QCOMPARE(shape, expected);
    // Linked where they lie, not copied.
    for (const EventElement &block : rundown) {
        // Slides without media are passed over. A stored path relative to the library, such as
        // "media/alba.png", would fail here.
        for (const FreeSlide &slide : block.slide) {
            if (!slide.media.isEmpty())
                QVERIFY2(slide.media.startsWith(f.dir.path()), qPrintable(slide.media));
        }
    }
}

// Generates main() with a Qt application for the class. The moc file included after it is needed
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMediaImport)
#include "tst_mediaimport.moc"
