/*
 * Checks how a show's media library lists pictures, videos and page folders, turns them into
 * slides, counts their uses and clears them away. A typical test lays out files and event files in
 * a scratch folder, opens a ShowController on them, calls one of its methods and then compares the
 * returned text, the signals and the state on disk. The order matters: files, links and ages are
 * set before the controller opens, and signal spies start after the setup so that they count the
 * tested call alone. Table-driven tests take their rows from the slot of the same name ending in
 * _data. Answers about linked files arrive from a worker, so those checks wait with QTRY_COMPARE
 * instead of comparing once.
 */
#include "media/linkedfiles.h"
#include "media/mediafiles.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/medialibrary.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/mediashow.h"
#include "common/modelrows.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace TestSupport;

namespace {

// Searches the first scaletta alone. An unknown uid gives an empty string, so a wrong uid shows up
// as a failed title comparison instead of a crash.
QString titleOf(EditRig &f, const QString &uid)
{
    for (const EventElement &block : f.document().scaletta(0)->elementi) {
        if (block.uid == uid)
            return block.titolo;
    }
    return {};
}

// Builds names and writes nothing; callers create the files. Numbers start at 1 and are padded to
// three digits: a count of 2 in "x" gives x/pagina-001.png and x/pagina-002.png.
QStringList pagesOf(int count, const QString &folder)
{
    QStringList pages;
    for (int i = 1; i <= count; ++i)
        pages << QStringLiteral("%1/pagina-%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    return pages;
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order declared here. Each test
// builds its own rig or show, so tests can be moved or run alone. The one member they could share
// is m_opened, which its test clears before use.
class TestMediaLibrary : public QObject
{
    Q_OBJECT

public:
    // The desktop's handler for local files while a test installs it.
    Q_INVOKABLE void openUrl(const QUrl &url) { m_opened << url; }

private:
    // Filled through openUrl while the handler for "file" addresses is installed, in the order of
    // the calls.
    QList<QUrl> m_opened;

private Q_SLOTS:
    void initTestCase();

    void emptyLibraryHasNoRows();
    void rowsOfLinkedFilesAndTheMediaFolder();
    void imageSource_data();
    void imageSource();

    void addMediaChoosesItsBlock_data();
    void addMediaChoosesItsBlock();
    void mediaMakesBlockAtRow();
    void mediaGoesIntoFreeBlock();
    void mediaGoesBeforeTheSlideAtItsPosition();
    void presentationPagesInNaturalOrder();
    void refusedMediaPathChangesNothing_data();
    void refusedMediaPathChangesNothing();

    void countUses_data();
    void countUses();
    void mediaUsesReadsEveryEventFile();
    void deleteMedia_data();
    void deleteMedia();
    void deleteEvent_data();
    void deleteEvent();
    void missingAndLinkedMediaOfTheEvent();
    void revealShowsTheHoldingFolder();

    void unusedMediaGoToTheTrash();
    void clearingManyLinksWritesTheListOnce();
};

// Qt Test runs this once before the other slots. QSettings and QStandardPaths derive their
// locations from these two names, so they have to be set before a controller is created.
void TestMediaLibrary::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestMediaLibrary::emptyLibraryHasNoRows()
{
    ScratchDir dir;
    ShowRig rig;
    // The controller is declared last and so destroyed first, while the rig and the folder it
    // works on still exist.
    const std::unique_ptr<ShowController> show = rig.make(dir.path());
    QCOMPARE(show->mediaFiles(), QVariantList());
}

// Expects the linked files first, in list order, and then the entries of the media folder from
// newest to oldest. Folder and file names are chosen so that a wrong filter, sort or name shows up
// in the comparison.
void TestMediaLibrary::rowsOfLinkedFilesAndTheMediaFolder()
{
    MediaShow f;
    QVERIFY(f.write({}));
    // The ending after the dash is no part of the shown name: the row below expects "Sermone",
    // with the full folder name kept in its path.
    const QString sermon = QStringLiteral("media/Sermone-a1B2");
    for (const QString &page : pagesOf(12, f.file(sermon)))
        QVERIFY(writeAll(page, "png"));
    // Written in neither text nor number order. The folder's thumbnail must still be 1.jpg.
    for (const char *page : {"10.jpg", "2.jpg", "1.jpg"})
        QVERIFY(writeAll(f.file(QStringLiteral("media/Foto/")) + QLatin1String(page), "jpg"));
    // No rows: a folder without pictures, other kinds of files, the hidden poster cache.
    QVERIFY(writeAll(f.file(QStringLiteral("media/Appunti/nota.txt")), "x"));
    QVERIFY(QDir().mkpath(f.file(QStringLiteral("media/Vuota"))));
    // A second video with the base name of clip.MOV. It has no expected row, while the upper-case
    // MOV does, so the kind is recognised whatever the case of the extension.
    QVERIFY(writeAll(f.file(QStringLiteral("media/clip.mkv")), "mkv"));
    QVERIFY(writeAll(f.file(QStringLiteral("media/nota.txt")), "x"));
    QVERIFY(writeAll(f.file(QStringLiteral("media/foto.png")), "picture"));
    const QString clip = f.file(QStringLiteral("media/clip.MOV"));
    QVERIFY(writeAll(clip, "mov"));
    // The poster already made: named by the video's path and size.
    const QByteArray identity = (clip + QStringLiteral("|3")).toUtf8();
    // The "|3" above is the size of the clip, whose whole content is the three bytes "mov".
    // Changing that content changes the hash, and the thumbnail expected below would no longer
    // match.
    const QString poster
        = f.file(QStringLiteral("media/.locandine/"))
          + QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Md5).toHex())
          + QStringLiteral(".jpg");
    QVERIFY(writeAll(poster, "jpg"));
    // Newest first: the picture, the video, the photos, the sermon.
    int age = 0;
    // Ages run from 1 for the picture to 6 for the sermon. They are set after the writes, because
    // adding a page to a folder renews the folder's modification time.
    for (const char *entry : {"media/foto.png", "media/clip.MOV", "media/Foto", "media/Vuota",
                              "media/Appunti", "media/Sermone-a1B2"})
        QVERIFY(setAge(f.file(QLatin1String(entry)), ++age));

    // One linked file exists and the other does not, nor does its folder "staccato". Both must get
    // a row, the second marked as missing and without a thumbnail.
    const QString present = f.fuori() + QStringLiteral("/l1.png");
    const QString gone = f.dir.path() + QStringLiteral("/staccato/l2.jpg");
    QVERIFY(writeAll(present, "picture"));
    QVERIFY(f.link({present, gone}));
    ShowController &show = f.open();

    const auto url = [](const QString &path) { return QUrl::fromLocalFile(path).toString(); };
    // Whole maps are compared, so a key too many fails as surely as a wrong value. Linked rows
    // carry "collegato", "mancante" and "cartella"; rows of the media folder leave them out, and
    // presentations add "pagine".
    const QVariantList expected{
        QVariantMap{{"tipo", "immagine"},
                    {"nome", "l1"},
                    {"percorso", present},
                    {"collegato", true},
                    {"mancante", false},
                    {"cartella", f.fuori()},
                    {"miniatura", show.imageSource(url(present))}},
        QVariantMap{{"tipo", "immagine"},
                    {"nome", "l2"},
                    {"percorso", gone},
                    {"collegato", true},
                    {"mancante", true},
                    {"cartella", f.dir.path() + QStringLiteral("/staccato")},
                    {"miniatura", QString()}},
        QVariantMap{{"tipo", "immagine"},
                    {"nome", "foto"},
                    {"percorso", "media/foto.png"},
                    {"miniatura", url(f.file(QStringLiteral("media/foto.png")))}},
        QVariantMap{{"tipo", "video"},
                    {"nome", "clip"},
                    {"percorso", "media/clip.MOV"},
                    {"miniatura", url(poster)}},
        QVariantMap{{"tipo", "presentazione"},
                    {"nome", "Foto"},
                    {"percorso", "media/Foto"},
                    {"pagine", 3},
                    {"miniatura", url(f.file(QStringLiteral("media/Foto/1.jpg")))}},
        QVariantMap{{"tipo", "presentazione"},
                    {"nome", "Sermone"},
                    {"percorso", sermon},
                    {"pagine", 12},
                    {"miniatura", url(f.file(sermon + QStringLiteral("/pagina-001.png")))}},
    };
    // The linked files' answers come from their volume's worker.
    QTRY_COMPARE(show.mediaFiles(), expected);
    // The expected row above took its thumbnail from imageSource itself, so this line pins down
    // what that answer looks like.
    QVERIFY(show.imageSource(url(present)).startsWith(QStringLiteral("image://collegati/")));

    // The photos as a block: page 2 before page 10.
    QCOMPARE(show.addMedia(QStringLiteral("media/Foto")),
             QStringLiteral("Nuovo blocco «Foto»: 3 slide"));
    // The new block has become the current one, which is how the test finds its uid.
    QCOMPARE(f.mediaOf(show.currentUid()),
             (QStringList{"media/Foto/1.jpg", "media/Foto/2.jpg", "media/Foto/10.jpg"}));
}

// The placeholder {root} stands for the scratch folder, whose path is known only at run time;
// MediaShow's path() fills it in on both columns.
void TestMediaLibrary::imageSource_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("source");
    // The path is chosen for its bytes. Plain base64 of its 14 UTF-8 bytes would hold a "/" and a
    // "+" and end in one "="; the expected text has "_" and "-" in their place and no padding, so
    // it can stand in an image address as one piece.
    QTest::newRow("linked picture, URL-safe and unpadded")
        << QUrl::fromLocalFile(QStringLiteral("/srv/ü~~>.png")).toString()
        << "image://collegati/L3Nydi_DvH5-Pi5wbmc";
    // Addresses inside the library, resources and the empty address come back unchanged; the image
    // provider is used for files outside the library.
    QTest::newRow("library picture") << "file://{root}/media/foto.png"
                                     << "file://{root}/media/foto.png";
    QTest::newRow("resource") << "qrc:/quorvella/logo.png"
                              << "qrc:/quorvella/logo.png";
    QTest::newRow("nothing") << ""
                             << "";
}

// The linked picture's path is neither created nor put in the linked list here, so the answer has
// to come from the address alone.
void TestMediaLibrary::imageSource()
{
    QFETCH(QString, url);
    QFETCH(QString, source);
    MediaShow f;
    QVERIFY(f.write({}));
    ShowController &show = f.open();
    QCOMPARE(show.imageSource(f.path(url)), f.path(source));
}

// Three cases: a picture joins the current block if that block is free, gets a block of its own
// after a song, and a page folder gets its own block even when a free one is current.
void TestMediaLibrary::addMediaChoosesItsBlock_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("report");
    // The blocks afterwards, "N" the new one; the current block is marked with "*".
    QTest::addColumn<QStringList>("blocks");
    // The slides of the new block if one was made, otherwise those of block A.
    QTest::addColumn<QStringList>("media");
    // Undo steps on the stack afterwards: 2 when a block is made, 1 when slides join an existing
    // block.
    QTest::addColumn<int>("steps");

    QTest::newRow("picture with a song current")
        << "C"
        << "media/a.jpg"
        << "Nuovo blocco «Media»: 1 slide" << QStringList{"A", "C", "*N"}
        << QStringList{"media/a.jpg"} << 2;
    // The new picture goes after b.jpg, which block A holds from the start, and A stays current.
    QTest::newRow("picture with a free block current")
        << "A"
        << "media/a.jpg"
        << "Aggiunte 1 slide al blocco «Avvisi»" << QStringList{"*A", "C"}
        << QStringList{"media/b.jpg", "media/a.jpg"} << 1;
    // The new block stands directly after the current A, not at the end, and its title drops the
    // "-x9Y8" of the folder name.
    QTest::newRow("page folder with a free block current")
        << "A"
        << "media/Canti-x9Y8"
        << "Nuovo blocco «Canti»: 2 slide" << QStringList{"A", "*N", "C"}
        << QStringList{"media/Canti-x9Y8/pagina-001.png", "media/Canti-x9Y8/pagina-002.png"} << 2;
}

void TestMediaLibrary::addMediaChoosesItsBlock()
{
    QFETCH(QString, current);
    QFETCH(QString, path);
    QFETCH(QString, report);
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, media);
    QFETCH(int, steps);

    MediaShow f;
    // Gives block A its one slide, b.jpg, before the controller reads the event.
    QVERIFY(f.write({QStringLiteral("media/b.jpg")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "picture"));
    QVERIFY(writeAll(f.file(QStringLiteral("media/b.jpg")), "picture"));
    for (const QString &page : pagesOf(2, f.file(QStringLiteral("media/Canti-x9Y8"))))
        QVERIFY(writeAll(page, "png"));
    ShowController &show = f.open();
    show.selectItem(current);
    QCOMPARE(show.currentUid(), current);
    // Created after the selection, so that the one message expected below can only come from
    // addMedia.
    QSignalSpy messages(&show, &ShowController::message);

    QCOMPARE(show.addMedia(path), report);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), report);
    QStringList shape;
    QString added;
    // The uid of a new block is not known to the table, so anything other than A and C is written
    // as "N". With A, C and a new current block at the end, shape becomes A, C, *N.
    for (const QString &uid : f.uids()) {
        const QString name
            = uid == QLatin1String("A") || uid == QLatin1String("C") ? uid : QStringLiteral("N");
        if (name == QLatin1String("N"))
            added = uid;
        shape << (uid == show.currentUid() ? QLatin1Char('*') + name : name);
    }
    QCOMPARE(shape, blocks);
    // An empty "added" means that no block was made, and the slides must then be in A.
    QCOMPARE(f.mediaOf(added.isEmpty() ? QStringLiteral("A") : added), media);
    QCOMPARE(f.document().undoStack().count(), steps);
    // The event file holds the change at once.
    QVERIFY(readAll(f.eventFile(QStringLiteral("primo"))).contains(media.last().toUtf8()));
}

// Without a target block the media gets a new one, placed at the row in the last argument and made
// current.
void TestMediaLibrary::mediaMakesBlockAtRow()
{
    EditRig f;
    ShowController &show = f.controller();
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("media/foto.png")), "picture"));
    QSignalSpy messages(&show, &ShowController::message);

    // The arguments after the path are the target block, the slide position in it and the row for
    // a new block. Here no block is named, the position does not matter and row 0 asks for the
    // top.
    const QString report = show.addMediaTo(QStringLiteral("media/foto.png"), {}, -1, 0);
    QCOMPARE(report, QStringLiteral("Nuovo blocco «Media»: 1 slide"));
    QCOMPARE(messages.size(), 1);
    const EventElement block = f.document().scaletta(0)->elementi.first();
    QCOMPARE(block.tipo, QStringLiteral("libero"));
    QCOMPARE(block.titolo, QStringLiteral("Media"));
    QCOMPARE(block.slide.size(), 1);
    QCOMPARE(block.slide.first().media, QStringLiteral("media/foto.png"));
    QCOMPARE(show.currentUid(), block.uid);
}

// A named target wins over the current block: C1 is selected, yet the slide goes to L1 and the
// selection stays where it was.
void TestMediaLibrary::mediaGoesIntoFreeBlock()
{
    EditRig f;
    ShowController &show = f.controller();
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("media/foto.png")), "picture"));
    show.selectItem(QStringLiteral("C1"));

    // Row 5 lies beyond the two blocks and has no effect, since a row matters only when a block is
    // made.
    QCOMPARE(show.addMediaTo(QStringLiteral("media/foto.png"), QStringLiteral("L1"), 0, 5),
             QStringLiteral("Aggiunte 1 slide al blocco «Benvenuti»"));
    QCOMPARE(f.uids(0), (QStringList{"L1", "C1"}));
    QCOMPARE(show.currentUid(), QStringLiteral("C1"));
    // A song is no free block: the media gets a block of its own, after the current one.
    QCOMPARE(show.addMediaTo(QStringLiteral("media/foto.png"), QStringLiteral("C1"), 0, -1),
             QStringLiteral("Nuovo blocco «Media»: 1 slide"));
    // L1, C1 and the new block, which is therefore at index 2.
    QCOMPARE(f.uids(0).size(), 3);
    QCOMPARE(titleOf(f, f.uids(0).at(2)), QStringLiteral("Media"));
}

void TestMediaLibrary::mediaGoesBeforeTheSlideAtItsPosition()
{
    MediaShow f;
    QVERIFY(f.write({QStringLiteral("media/1.jpg"), QStringLiteral("media/2.jpg"),
                     QStringLiteral("media/3.jpg")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/nuova.jpg")), "picture"));
    ShowController &show = f.open();

    // Positions count from 0, so 2 means before the third slide: nuova.jpg lands between 2.jpg and
    // 3.jpg.
    QCOMPARE(show.addMediaTo(QStringLiteral("media/nuova.jpg"), QStringLiteral("A"), 2, -1),
             QStringLiteral("Aggiunte 1 slide al blocco «Avvisi»"));
    QCOMPARE(f.mediaOf(QStringLiteral("A")),
             (QStringList{"media/1.jpg", "media/2.jpg", "media/nuova.jpg", "media/3.jpg"}));
}

void TestMediaLibrary::presentationPagesInNaturalOrder()
{
    EditRig f;
    ShowController &show = f.controller();
    // Created as 10, 2, 1, while sorting by text would give 1, 10, 2. Neither matches the expected
    // 1, 2, 10, so the pages must have been sorted by number.
    for (const char *page : {"10.jpg", "2.jpg", "1.jpg"})
        QVERIFY(writeAll(f.dir.filePath(QStringLiteral("media/Sermone-a1B2/") + page), "picture"));

    QCOMPARE(show.addMediaTo(QStringLiteral("media/Sermone-a1B2"), {}, -1, -1),
             QStringLiteral("Nuovo blocco «Sermone»: 3 slide"));
    // With no block and no row given, the new block is expected at index 1, between the two the
    // rig starts with.
    const EventElement block = f.document().scaletta(0)->elementi.at(1);
    QStringList media;
    for (const FreeSlide &slide : block.slide)
        media << slide.media;
    QCOMPARE(media, (QStringList{"media/Sermone-a1B2/1.jpg", "media/Sermone-a1B2/2.jpg",
                                 "media/Sermone-a1B2/10.jpg"}));
}

// Paths that must be turned down without a trace: no report, no message, no undo step and the same
// blocks as before.
void TestMediaLibrary::refusedMediaPathChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    // Put in the linked list first.
    QTest::addColumn<bool>("linked");
    // The test creates fuori/foto.png, so this path leads to a real picture and is refused for
    // leaving the media folder, not for being absent.
    QTest::newRow("climbs out") << "media/../fuori/foto.png" << false;
    QTest::newRow("absolute, not linked") << "/tmp/foto.png" << false;
    QTest::newRow("missing") << "media/manca.png" << false;
    // Being in the linked list is not enough: the file is never created, so there is nothing to
    // show.
    QTest::newRow("linked file that has gone") << "{root}/fuori/andata.png" << true;
    QTest::newRow("folder without pictures") << "media/vuota" << false;
}

void TestMediaLibrary::refusedMediaPathChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(bool, linked);
    EditRig f;
    ShowController &show = f.controller();
    QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/foto.png")), "picture"));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("media/vuota"))));
    path.replace(QStringLiteral("{root}"), f.dir.path());
    // Linked before the spy exists, so a message caused by the linking itself would not be
    // counted.
    if (linked)
        show.library().addLinked(path);
    QSignalSpy messages(&show, &ShowController::message);

    // An empty report is how both calls signal a refusal. They run one after the other, and the
    // checks below cover them together.
    QCOMPARE(show.addMediaTo(path, {}, -1, 0), QString());
    QCOMPARE(show.addMedia(path), QString());
    QCOMPARE(f.uids(0), (QStringList{"L1", "C1"}));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(f.document().undoStack().count(), 0);
}

// Events are given as raw JSON text, as read from their files. A use is a string value equal to
// the path, or one that lies below it when the path is a folder.
void TestMediaLibrary::countUses_data()
{
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("uses");

    const QByteArray twice = R"({"slide": [{"media": "media/a.jpg"}, {"media": "media/a.jpg"}]})";
    const QByteArray once = R"({"slide": [{"tipo": "immagine", "media": "media/a.jpg"}]})";
    QByteArray sermon = R"({"slide": [)";
    for (int page = 1; page <= 12; ++page)
        sermon += QStringLiteral(R"({"media": "media/Sermone-a1B2/pagina-%1.png"},)")
                      .arg(page, 3, 10, QLatin1Char('0'))
                      .toUtf8();
    // Closes the array after the twelve pages with a page of another folder whose name merely
    // starts the same way. It must not count: the expected total is 12, not 13.
    sermon += R"({"media": "media/Sermone-a1B2-vecchio/pagina-001.png"}]})";

    QTest::newRow("two slides of one event, one of another")
        << QByteArrayList{twice, once} << "media/a.jpg" << 3;
    QTest::newRow("every page of a folder") << QByteArrayList{sermon} << "media/Sermone-a1B2" << 12;
    QTest::newRow("a shorter name is no use") << QByteArrayList{twice, once} << "media/a.jp" << 0;
    // "media/a" begins "media/a.jpg", but a dot follows and not a slash, so it names no folder of
    // that file.
    QTest::newRow("a file is no folder") << QByteArrayList{twice, once} << "media/a" << 0;
    // The event text escapes the quotes and the backslash, while the path asked for holds them
    // plain. Comparing the two without regard to the escapes would find 0 uses instead of 1.
    QTest::newRow("escaped as the event files write it")
        << QByteArrayList{R"({"media": "/srv/il \"coro\" \\ 2024/a.jpg"})"}
        << R"(/srv/il "coro" \ 2024/a.jpg)" << 1;
    // One use as the logo of the first event and one as a slide of the second make 2.
    QTest::newRow("any value, the event logo too")
        << QByteArrayList{R"({"logo": "media/a.jpg", "slide": []})", once} << "media/a.jpg" << 2;
    QTest::newRow("accented names as they are written")
        << QByteArrayList{QStringLiteral(R"({"media": "media/città.jpg"})").toUtf8()}
        << "media/città.jpg" << 1;
    QTest::newRow("no events") << QByteArrayList{} << "media/a.jpg" << 0;
}

void TestMediaLibrary::countUses()
{
    QFETCH(QByteArrayList, events);
    QFETCH(QString, path);
    QFETCH(int, uses);
    // The leading :: is needed: inside the class the plain name finds this test slot, which takes
    // no arguments and hides the function under test.
    QCOMPARE(::countUses(events, path), uses);
}

// Two uses in the open event and one in the other make 3. The picture does not exist yet at that
// point, so uses are counted by name and not by file.
void TestMediaLibrary::mediaUsesReadsEveryEventFile()
{
    MediaShow f;
    QVERIFY(f.write({QStringLiteral("media/a.jpg"), QStringLiteral("media/a.jpg")},
                    {QStringLiteral("media/a.jpg")}));
    ShowController &show = f.open();
    QCOMPARE(show.mediaUses(QStringLiteral("media/a.jpg")), 3);

    // The open event counts as its file holds it, right after an edit.
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "picture"));
    // A missing file would be refused, which is why the picture is written just before. The added
    // slide takes the count from 3 to 4.
    show.addMediaTo(QStringLiteral("media/a.jpg"), QStringLiteral("A"), -1, -1);
    QCOMPARE(show.mediaUses(QStringLiteral("media/a.jpg")), 4);
}

// The last column is the name expected in the trash, empty when nothing may arrive there. That
// holds for refused paths and also for a link, which is taken off the list while its file stays.
void TestMediaLibrary::deleteMedia_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("trashed");

    QTest::newRow("a link") << "{fuori}/l1.png" << true
                            << "«l1.png» tolto dalla libreria (il file resta dov'è)"
                            << "";
    QTest::newRow("a library file") << "media/a.jpg" << true << "«a.jpg» nel cestino della libreria"
                                    << "media-20240305-102030-a.jpg";
    // Without the check on "..", this would reach the a.jpg beside the media folder, which the
    // test creates for this purpose.
    QTest::newRow("a path that climbs out")
        << "media/../a.jpg" << false << "Non riesco a eliminare «a.jpg»"
        << "";
    QTest::newRow("a missing file")
        << "media/manca.jpg" << false << "Non riesco a eliminare «manca.jpg»"
        << "";
}

void TestMediaLibrary::deleteMedia()
{
    QFETCH(QString, path);
    QFETCH(bool, deleted);
    QFETCH(QString, report);
    QFETCH(QString, trashed);

    MediaShow f;
    path = f.path(path);
    const QString link = f.fuori() + QStringLiteral("/l1.png");
    // The open event shows a.jpg and c.jpg, in that order, which the comparisons of
    // "mediaMancante" rely on. The link is used by the other event.
    QVERIFY(f.write({QStringLiteral("media/a.jpg"), QStringLiteral("media/c.jpg")}, {link}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "picture"));
    QVERIFY(writeAll(f.file(QStringLiteral("media/c.jpg")), "picture"));
    QVERIFY(writeAll(f.file(QStringLiteral("a.jpg")), "picture"));
    QVERIFY(writeAll(link, "picture"));
    QVERIFY(f.link({link}));
    ShowController &show = f.open();
    // Neither slide is missing beforehand, so a change afterwards is due to the deletion.
    QCOMPARE(columnOf(show.slides(), QStringLiteral("mediaMancante")), QVariantList({false, false}));
    const Notices notices(show);
    QSignalSpy media(&show, &ShowController::mediaChanged);

    QCOMPARE(show.deleteMedia(path), deleted);
    QCOMPARE(notices.texts, QStringList{report});
    QCOMPARE(notices.failures, QList<bool>{!deleted});
    // mediaChanged comes once for a deletion and not at all for a refusal.
    QCOMPARE(media.size(), deleted ? 1 : 0);
    QCOMPARE(f.trash(), trashed.isEmpty() ? QStringList() : QStringList{trashed});
    // Nothing outside the library is ever touched; links leave the list only.
    QVERIFY(QFileInfo::exists(link));
    QVERIFY(QFileInfo::exists(f.file(QStringLiteral("a.jpg"))));
    // The link stays in the list unless it was the very path deleted.
    QCOMPARE(show.library().linked().contains(link), path != link);
    // The slide of a trashed file shows it as missing.
    QCOMPARE(columnOf(show.slides(), QStringLiteral("mediaMancante")),
             QVariantList({!trashed.isEmpty(), false}));
}

// Deleting the open event requires another one that can be opened in its place; both refusals
// below come from lacking one.
void TestMediaLibrary::deleteEvent_data()
{
    QTest::addColumn<QString>("id");
    // What happens to the event "secondo" first: "" nothing, "tolto" gone, "rotto" damaged.
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("report");
    // The event that is open afterwards, whether or not the deletion went through.
    QTest::addColumn<QString>("open");

    QTest::newRow("the open event") << "primo"
                                    << "" << true << "Evento «Primo» nel cestino della libreria"
                                    << "secondo";
    QTest::newRow("another event") << "secondo"
                                   << "" << true << "Evento «Secondo» nel cestino della libreria"
                                   << "primo";
    QTest::newRow("the only event") << "primo"
                                    << "tolto" << false << "Non si può eliminare l'unico evento"
                                    << "primo";
    // The damaged file still exists, so this is not the "only event" case. As it cannot take over,
    // primo must stay open and on disk.
    QTest::newRow("the other event cannot be opened")
        << "primo"
        << "rotto" << false << "Non riesco a eliminare l'evento «Primo»"
        << "primo";
}

void TestMediaLibrary::deleteEvent()
{
    QFETCH(QString, id);
    QFETCH(QString, other);
    QFETCH(bool, deleted);
    QFETCH(QString, report);
    QFETCH(QString, open);

    MediaShow f;
    QVERIFY(f.write({}));
    ShowController &show = f.open();
    QCOMPARE(show.eventId(), QStringLiteral("primo"));
    // The second event is removed or damaged after the controller has opened, so the deletion has
    // to notice the present state of the disk.
    const QString second = f.eventFile(QStringLiteral("secondo"));
    if (other == QLatin1String("tolto"))
        QVERIFY(QFile::remove(second));
    if (other == QLatin1String("rotto"))
        QVERIFY(writeAll(second, "{rotto"));
    const Notices notices(show);
    QSignalSpy events(&show, &ShowController::eventsChanged);

    QCOMPARE(show.deleteEvent(id), deleted);
    QCOMPARE(notices.texts, QStringList{report});
    QCOMPARE(notices.failures, QList<bool>{!deleted});
    QCOMPARE(show.eventId(), open);
    QCOMPARE(QFileInfo::exists(f.eventFile(id)), !deleted);
    const QString trashed = QStringLiteral("evento-%1-%2.json").arg(id, fixedStamp);
    QCOMPARE(f.trash(), deleted ? QStringList{trashed} : QStringList());
    // One signal for the deletion, and one of the two events left in the list.
    if (deleted) {
        QCOMPARE(events.size(), 1);
        QCOMPARE(show.events().size(), 1);
    }
}

// Of the five slides, manca.jpg and l2.png have no file, which makes 2 missing. l1.png is the one
// linked file counted: a linked file that has gone counts as missing and not as linked.
void TestMediaLibrary::missingAndLinkedMediaOfTheEvent()
{
    MediaShow f;
    const QString present = f.fuori() + QStringLiteral("/l1.png");
    const QString gone = f.fuori() + QStringLiteral("/l2.png");
    QVERIFY(f.write({QStringLiteral("media/a.jpg"), QStringLiteral("media/manca.jpg"), present,
                     gone, QStringLiteral("media/a.jpg")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "picture"));
    QVERIFY(writeAll(present, "picture"));
    ShowController &show = f.open();

    QTRY_COMPARE(show.missingMedia(), 2);
    QTRY_COMPARE(show.linkedInEvent(), 1);
}

// The folder to open comes from the path: none of the three entries is created here. For a page
// folder it is the media folder that holds it, not the page folder itself.
void TestMediaLibrary::revealShowsTheHoldingFolder()
{
    MediaShow f;
    QVERIFY(f.write({}));
    ShowController &show = f.open();
    m_opened.clear();
    // Sends "file" addresses to openUrl above, so that no file manager starts. The handler belongs
    // to the whole process and must be removed again; this is done before the comparison, because
    // a failing QCOMPARE returns from the function at once.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");

    show.revealMedia(f.fuori() + QStringLiteral("/l1.png"));
    show.revealMedia(QStringLiteral("media/a.jpg"));
    show.revealMedia(QStringLiteral("media/Sermone-a1B2"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    const QUrl media = QUrl::fromLocalFile(f.file(QStringLiteral("media")));
    QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(f.fuori()), media, media}));
}

// Whatever an event or a playlist names must survive the clearing. The rest of the media folder
// goes to the trash, and unused links are just taken off the list.
void TestMediaLibrary::unusedMediaGoToTheTrash()
{
    MediaShow f;
    const QString usedLink = f.fuori() + QStringLiteral("/usato.png");
    const QString unused1 = f.fuori() + QStringLiteral("/l3.png");
    const QString unused2 = f.fuori() + QStringLiteral("/l4.mp4");
    // One page in use, pagina-002.png, is enough to keep the whole folder Usata-q1w2.
    QVERIFY(f.write({QStringLiteral("media/a.jpg"),
                     QStringLiteral("media/Usata-q1w2/pagina-002.png"), usedLink},
                    {QStringLiteral("media/a.jpg")}));
    QVERIFY(writeAll(f.file(QStringLiteral("media/a.jpg")), "a"));
    QVERIFY(writeAll(f.file(QStringLiteral("media/b.jpg")), QByteArray(1500000, 'b')));
    // Three pages of 1,500,000 bytes make 4,500,000. With b.jpg that is 6,000,000 bytes, reported
    // below as 6.0 MB, so a megabyte here is a million bytes.
    for (const QString &page : pagesOf(3, f.file(QStringLiteral("media/Vecchia-z9z9"))))
        QVERIFY(writeAll(page, QByteArray(1500000, 'p')));
    for (const QString &page : pagesOf(2, f.file(QStringLiteral("media/Usata-q1w2"))))
        QVERIFY(writeAll(page, "png"));
    // The playlists' music: a file and a folder holding one, which no event names.
    const QString song = f.file(QStringLiteral("media/Esempi/Countdown to C.m4a"));
    const QString track = f.file(QStringLiteral("media/brano.m4a"));
    QVERIFY(writeAll(song, "m4a"));
    QVERIFY(writeAll(track, "m4a"));
    // The playlist names its music by full path although the files lie in the library. They have
    // to be recognised all the same, including the folder Esempi through the file inside it.
    QVERIFY(writeAll(
        f.file(QStringLiteral("playlist.json")),
        indented({{"formato", "quorvella.playlist/1"},
                  {"playlist",
                   QJsonArray{QJsonObject{
                       {"id", "p1"},
                       {"nome", "Musica"},
                       {"brani", QJsonArray{QJsonObject{{"id", "t1"}, {"file", song}},
                                            QJsonObject{{"id", "t2"}, {"file", track}}}}}}}})));
    // The used link stands between the unused ones, so leaving it out must not disturb the order
    // of the others.
    QVERIFY(f.link({unused1, usedLink, unused2}));
    ShowController &show = f.open();

    QVariantList rows = show.unusedMedia();
    QCOMPARE(rows.size(), 4);
    // The media folder's own order first, then the links in list order.
    QVariantList files = rows.mid(0, 2);
    // The order within the media folder is left open, so the two rows are sorted here to compare
    // them. Upper-case letters come first, which puts Vecchia-z9z9 before b.jpg.
    std::sort(files.begin(), files.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value("percorso").toString() < b.toMap().value("percorso").toString();
    });
    // Unlike the library's rows, these keep the folder's full name with its ending. The size of a
    // folder is the sum of its pages.
    QCOMPARE(files, (QVariantList{QVariantMap{{"percorso", "media/Vecchia-z9z9"},
                                              {"nome", "Vecchia-z9z9"},
                                              {"dimensione", qint64(4500000)},
                                              {"collegato", false}},
                                  QVariantMap{{"percorso", "media/b.jpg"},
                                              {"nome", "b.jpg"},
                                              {"dimensione", qint64(1500000)},
                                              {"collegato", false}}}));
    QCOMPARE(rows.mid(2), (QVariantList{QVariantMap{{"percorso", unused1},
                                                    {"nome", "l3.png"},
                                                    {"dimensione", qint64(0)},
                                                    {"collegato", true}},
                                        QVariantMap{{"percorso", unused2},
                                                    {"nome", "l4.mp4"},
                                                    {"dimensione", qint64(0)},
                                                    {"collegato", true}}}));

    QSignalSpy messages(&show, &ShowController::message);
    QSignalSpy media(&show, &ShowController::mediaChanged);
    // A folder counts as one file in the report: Vecchia-z9z9 and b.jpg make 2, not 4.
    const QString cleared = QStringLiteral("Nel cestino 2 file (6.0 MB) · 2 collegamenti tolti "
                                           "dall'elenco");
    QCOMPARE(show.removeUnusedMedia(), cleared);
    QCOMPARE(messages.last().first().toString(), cleared);
    // Four entries have gone, yet listeners are told once for the whole batch.
    QCOMPARE(media.size(), 1);
    QCOMPARE(f.trash(),
             (QStringList{"media-20240305-102030-Vecchia-z9z9", "media-20240305-102030-b.jpg"}));
    // No event names page 1; it is still there because its folder is kept or trashed as a whole.
    QVERIFY(QFileInfo::exists(f.file(QStringLiteral("media/Usata-q1w2/pagina-001.png"))));
    QVERIFY(QFileInfo::exists(song));
    QVERIFY(QFileInfo::exists(track));
    // The list is written on the library's worker: landed first.
    show.library().flushDeferred();
    QCOMPARE(readJsonObject(f.file(QStringLiteral("media-collegati.json"))).value("file").toArray(),
             QJsonArray{usedLink});
    QCOMPARE(show.trashBytes(), qlonglong(6000000));

    // With nothing left to clear, the report says so, and mediaChanged is still sent a second
    // time.
    QCOMPARE(show.removeUnusedMedia(), QStringLiteral("Nessun file inutilizzato"));
    QCOMPARE(media.size(), 2);

    // Reports through the message signal. The two elements are the trashed folder and the trashed
    // picture, as in the count above.
    show.emptyTrash();
    QCOMPARE(messages.last().first().toString(),
             QStringLiteral("Cestino svuotato: 2 elementi, 6.0 MB liberati"));
    QCOMPARE(show.trashBytes(), qlonglong(0));
}

void TestMediaLibrary::clearingManyLinksWritesTheListOnce()
{
    MediaShow f;
    QVERIFY(f.write({}));
    QStringList links;
    for (int i = 0; i < 300; ++i)
        links << f.fuori() + QStringLiteral("/%1.png").arg(i);
    // A list written by a newer version is never overwritten: every write the library tries is
    // refused and told, so the notices count the writes.
    QVERIFY(writeAll(f.file(QStringLiteral("media-collegati.json")),
                     indented({{"formato", "quorvella.media-collegati/2"},
                               {"file", QJsonArray::fromStringList(links)}})));
    ShowController &show = f.open();
    // The newer list is read in full even though it may not be written.
    QCOMPARE(show.library().linked().size(), 300);
    const Notices notices(show);

    // The files part of the report stays, with zeros, when links are all there was to remove.
    QCOMPARE(show.removeUnusedMedia(),
             QStringLiteral("Nel cestino 0 file (0.0 MB) · 300 collegamenti tolti dall'elenco"));
    // One refused write for the 300 links together, and the closing report. Writing the list after
    // each link would give some 300 refusals instead.
    QCOMPARE(notices.texts.size(), 2);
    QVERIFY2(
        notices.texts.first().startsWith(QStringLiteral("Non salvato: «media-collegati.json»")),
        qPrintable(notices.texts.first()));
    // The refusal concerns the file alone: the list in memory is empty.
    QVERIFY(show.library().linked().isEmpty());
}

// Supplies main(), which creates the application object and runs the slots. The moc output has to
// be included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMediaLibrary)
#include "tst_medialibrary.moc"
