// Pictures and videos chosen in the media panel, linked where they lie after a watched walk of the
// chosen files and folders, with the presentations among them handed to the presentation import.

#include "media/diskscan.h"
#include "model/library.h"
#include "show/medialinks.h"
#include "show/presentationjobs.h"
#include "show/showcontroller.h"

#include "common/mediashow.h"
#include "common/holdorder.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace TestSupport;

namespace {

QVariantList urls(const QStringList &paths)
{
    QVariantList out;
    for (const QString &path : paths)
        out << QUrl::fromLocalFile(path);
    return out;
}

// Files for the walks; a ".pdf" gets one real page.
bool make(const QString &path)
{
    if (!path.endsWith(QStringLiteral(".pdf")))
        return writeAll(path, "x");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Culto"));
    return painter.end();
}

// Stops every walk at the entry after `after` files, as on a share that stopped answering there,
// until the test lets it go or 30 s pass.
struct Stall
{
    std::mutex mutex;
    std::condition_variable wake;
    int files = 0;
    bool open = false;
    // Each walk has reached the entry it stands still at.
    bool slowStands = false;
    bool deadStands = false;

    void let()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        wake.notify_all();
    }
};

// What one call shows the operator: its messages with their failure marks, and the signals.
struct Outcome
{
    explicit Outcome(ShowController &show)
        : notices(show), imported(&show, &ShowController::mediaImported),
          importing(&show, &ShowController::importingMediaChanged),
          changed(&show, &ShowController::mediaChanged)
    {
        QObject::connect(&show, &ShowController::mediaImported, &show,
                         [this](const QString &) { messagesBeforeImported << notices.texts; });
    }
    Notices notices;
    QSignalSpy imported;
    QSignalSpy importing;
    QSignalSpy changed;
    QList<QStringList> messagesBeforeImported;

    bool settled(int count = 1) { return runUntil([&] { return imported.size() >= count; }, 15000); }
};

} // namespace

class TestMediaLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        DiskScan::setTestHook({});
        QThreadPool::globalInstance()->waitForDone();
        PresentationJobs::waitForJobsForTests();
    }

    void chosenFilesAreLinkedInTheOrderChosen();
    void reports_data();
    void reports();
    void hungWalksAreReportedWithWhatTheyFound();
    void thousandsOfPicturesWriteTheListOnce();
};

void TestMediaLinks::chosenFilesAreLinkedInTheOrderChosen()
{
    MediaShow f;
    QVERIFY(f.write({}));
    const QStringList files{f.fuori() + QStringLiteral("/3.jpg"), f.fuori() + QStringLiteral("/1.jpg"),
                            f.fuori() + QStringLiteral("/2.jpg")};
    for (const QString &file : files)
        QVERIFY(make(file));
    ShowController &show = f.open();
    Outcome outcome(show);

    show.importMediaFiles(urls(files));
    QVERIFY(show.importingMedia());
    QVERIFY(outcome.settled());
    QVERIFY(!show.importingMedia());
    const QString linked = QStringLiteral("3 file collegati (restano dove sono)");
    QCOMPARE(outcome.imported.first().first().toString(), linked);
    // The message went out first, as a success.
    QCOMPARE(outcome.messagesBeforeImported.first(), QStringList{linked});
    QCOMPARE(outcome.notices.failures, QList<bool>{false});
    QCOMPARE(outcome.importing.size(), 2);
    QCOMPARE(outcome.changed.size(), 1);
    // One root each, so the roots keep the order chosen; each link goes first in the list.
    QCOMPARE(show.library().linked(), (QStringList{files[2], files[1], files[0]}));
    QCOMPARE(show.mediaFiles().first().toMap().value("nome").toString(), QStringLiteral("2"));

    // The same picture again: counted, listed once, and the list file holds it once.
    show.importMediaFiles(QUrl::fromLocalFile(files[1]).toString());
    QVERIFY(outcome.settled(2));
    QCOMPARE(outcome.imported.last().first().toString(),
             QStringLiteral("1 file collegati (restano dove sono)"));
    QCOMPARE(show.library().linked().size(), 3);
    // The list is written on the library's worker: landed first.
    show.library().flushDeferred();
    QCOMPARE(readJsonObject(f.file(QStringLiteral("media-collegati.json")))
                 .value(QStringLiteral("file"))
                 .toArray()
                 .size(),
             3);
}

void TestMediaLinks::reports_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QStringList>("linked");
    QTest::addColumn<QStringList>("blocks");

    QTest::newRow("a folder of a picture, a video and a presentation")
        << QStringList{"cartella/a.jpg", "cartella/sotto/clip.mp4", "cartella/talk.pdf",
                       "cartella/note.txt"}
        << QStringList{"cartella"}
        << "2 file collegati (restano dove sono) · Presentazioni in preparazione: 1" << false
        << QStringList{"cartella/sotto/clip.mp4", "cartella/a.jpg"} << QStringList{"talk"};
    QTest::newRow("text documents only")
        << QStringList{"testi/a.txt", "testi/b.docx"} << QStringList{"testi"}
        << "Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)" << true
        << QStringList{} << QStringList{};
    QTest::newRow("a path that is not there")
        << QStringList{} << QStringList{"via.png"}
        << "Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)" << true
        << QStringList{} << QStringList{};
    QTest::newRow("nothing chosen")
        << QStringList{} << QStringList{}
        << "Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)" << true
        << QStringList{} << QStringList{};
    // Each root's files in natural order, the roots as chosen: z.png after the folder's files.
    QTest::newRow("a folder then a file")
        << QStringList{"foto/10.png", "foto/2.PNG", "z.png", "foto/CLIP.MOV"}
        << QStringList{"foto", "z.png"} << "4 file collegati (restano dove sono)" << false
        << QStringList{"z.png", "foto/CLIP.MOV", "foto/10.png", "foto/2.PNG"} << QStringList{};
    QTest::newRow("a root with dot parts and a doubled slash")
        << QStringList{"foto/a.jpg"} << QStringList{"foto/../foto//"}
        << "1 file collegati (restano dove sono)" << false << QStringList{"foto/a.jpg"}
        << QStringList{};
}

void TestMediaLinks::reports()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, roots);
    QFETCH(QString, text);
    QFETCH(bool, failure);
    QFETCH(QStringList, linked);
    QFETCH(QStringList, blocks);

    MediaShow f;
    QVERIFY(f.write({}));
    for (const QString &file : files)
        QVERIFY(make(f.fuori() + QLatin1Char('/') + file));
    ShowController &show = f.open();
    const QStringList before = f.uids();
    Outcome outcome(show);

    QStringList paths;
    for (const QString &root : roots)
        paths << f.fuori() + QLatin1Char('/') + root;
    show.importMediaFiles(urls(paths));
    QVERIFY(outcome.settled());

    QCOMPARE(outcome.imported.first().first().toString(), text);
    QCOMPARE(outcome.notices.texts.first(), text);
    QCOMPARE(outcome.notices.failures.first(), failure);
    QStringList expected;
    for (const QString &file : linked)
        expected << f.fuori() + QLatin1Char('/') + file;
    QCOMPARE(show.library().linked(), expected);
    QCOMPARE(outcome.changed.isEmpty(), linked.isEmpty());

    // Each presentation has a block of its own, after the current one.
    QStringList titles;
    for (const QString &uid : f.uids()) {
        if (!before.contains(uid))
            titles << show.builtItem(uid)->titolo;
    }
    QCOMPARE(titles, blocks);
    QVERIFY(runUntil([&] { return show.pendingImports() == 0; }, 120000));
}

// Two folders chosen one after the other: one stands still after 40 of its pictures, the other at
// its root. Each is given up after the stall limit with what it found; importing is announced
// once when the first starts and once when the last ends.
void TestMediaLinks::hungWalksAreReportedWithWhatTheyFound()
{
    MediaShow f;
    QVERIFY(f.write({}));
    const QString slow = f.fuori() + QStringLiteral("/rete");
    for (int i = 0; i < 60; ++i)
        QVERIFY(make(slow + QStringLiteral("/%1.jpg").arg(i)));
    const QString dead = f.fuori() + QStringLiteral("/spenta");
    QVERIFY(make(dead + QStringLiteral("/a.jpg")));

    auto stall = std::make_shared<Stall>();
    DiskScan::setTestHook([stall, dead](const QString &path) {
        std::unique_lock lock(stall->mutex);
        if (path.endsWith(QStringLiteral(".jpg")) && !path.startsWith(dead))
            ++stall->files;
        if (path == dead)
            stall->deadStands = true;
        else if (stall->files == 41)
            stall->slowStands = true;
        else
            return;
        stall->wake.wait(lock, [&] { return stall->open; });
    });
    TestSupport::HoldOrder hold([stall] { stall->let(); }, 60000);

    ShowController &show = f.open();
    Outcome outcome(show);
    // Watched side by side: both walks stand still before the first is given up, so neither
    // waits for the other's limit.
    bool bothStoodAtFirstReport = false;
    connect(&show, &ShowController::mediaImported, this, [&] {
        if (outcome.imported.size() > 1)
            return;
        std::lock_guard lock(stall->mutex);
        bothStoodAtFirstReport = stall->slowStands && stall->deadStands;
    });
    QElapsedTimer clock;
    clock.start();
    show.importMediaFiles(QUrl::fromLocalFile(slow));
    show.importMediaFiles(QUrl::fromLocalFile(dead).toString());
    QVERIFY(show.importingMedia());
    // Both are given up while their folders still hang, and never before the limit.
    QVERIFY(hold.guiReachesWhileHeld([&] { return outcome.imported.size() >= 2; }));
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= MediaLinks::StallLimitMs, qPrintable(QString::number(took)));
    QVERIFY(bothStoodAtFirstReport);
    QVERIFY(!show.importingMedia());
    QCOMPARE(outcome.importing.size(), 2);

    QStringList texts;
    for (const QList<QVariant> &args : std::as_const(outcome.imported))
        texts << args.first().toString();
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("40 file collegati (restano dove sono) · la cartella "
                                                "non risponde: solo i file trovati fin lì"),
                                 QStringLiteral("La cartella non risponde: nessun file trovato")}));
    QCOMPARE(outcome.notices.failures, (QList<bool>{true, true}));
    QCOMPARE(show.library().linked().size(), 40);
    for (const QString &path : show.library().linked())
        QVERIFY2(path.startsWith(slow + QLatin1Char('/')), qPrintable(path));

    // What the abandoned walks find after their report is dropped.
    hold.letGo();
    QTest::qWait(200);
    QCOMPARE(show.library().linked().size(), 40);
    QCOMPARE(outcome.imported.size(), 2);
}

void TestMediaLinks::thousandsOfPicturesWriteTheListOnce()
{
    MediaShow f;
    QVERIFY(f.write({}));
    const QString folder = f.fuori() + QStringLiteral("/foto");
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 5000; ++i)
        QVERIFY(writeAll(folder + QStringLiteral("/%1.jpg").arg(i), "x"));
    // A list written by a newer version is never overwritten: every write the library tries is
    // refused and told, so the notices count the writes.
    QVERIFY(writeAll(f.file(QStringLiteral("media-collegati.json")),
                     R"({"formato": "quorvella.media-collegati/2", "file": []})"));
    ShowController &show = f.open();
    Outcome outcome(show);

    show.importMediaFiles(QUrl::fromLocalFile(folder));
    QVERIFY(outcome.settled());
    QCOMPARE(outcome.imported.first().first().toString(),
             QStringLiteral("5000 file collegati (restano dove sono)"));
    QCOMPARE(show.library().linked().size(), 5000);
    QCOMPARE(show.library().linked().first(), folder + QStringLiteral("/4999.jpg"));
    QCOMPARE(outcome.notices.texts.size(), 2);
    QVERIFY2(outcome.notices.texts.first().startsWith(
                 QStringLiteral("Non salvato: «media-collegati.json»")),
             qPrintable(outcome.notices.texts.first()));
}

QTEST_MAIN(TestMediaLinks)
#include "tst_medialinks.moc"
