#include "media/linkedfiles.h"
#include "media/linkedreader.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/mediaimport.h"
#include "show/presentationjobs.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/filesizelimit.h"
#include "common/slowreads.h"
#include "common/stalledfile.h"
#include "common/tickwatch.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

#include <sys/inotify.h>
#include <unistd.h>

using namespace TestSupport;

class TestOutsideFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void songFileOverTheLimitIsRefused();
    void songFilesAreReadOffTheWindow_data();
    void songFilesAreReadOffTheWindow();
    void manyPicturesOnTheBoardAreLinkedInOneWrite();
    void largeVideoIsCopiedOffTheWindow();
    void cancelledCopyLeavesNothing();
    void failedCopyIsNamed_data();
    void failedCopyIsNamed();
};

namespace {

// Every file of the backgrounds folder, partial copies (hidden) included.
QStringList backgroundFiles(ShowController &show)
{
    return QDir(show.library().backgroundsDir())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A sparse file of that size in the rig's folder "fuori"; empty when it could not be made.
QString sparseOutside(EditRig &f, const QString &name, qint64 size)
{
    const QString path = f.dir.filePath(QStringLiteral("fuori/") + name);
    if (!QDir().mkpath(f.dir.filePath(QStringLiteral("fuori"))) || !makeSparseFile(path, size))
        return {};
    return path;
}

using SlowReads::Notices;

} // namespace

void TestOutsideFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestOutsideFiles::hostileFilesAreRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    const QString notAFile = QStringLiteral("«%1» non è un file");
    // A pipe of every kind the entry points sort by suffix.
    const QStringList names{"foto.jpg", "film.mp4", "deck.pptx", "doc.pdf", "canto.txt",
                            "canto.pro", "canto.xml"};
    for (const QString &name : names)
        QTest::addRow("rundown, pipe %s", qPrintable(name))
            << "dropFiles" << "pipe" << name << notAFile.arg(name);
    QTest::newRow("rundown, /dev/zero as a song") << "dropFiles" << "zero" << "canto.txt"
                                                  << notAFile.arg("canto.txt");
    QTest::newRow("rundown, /dev/zero as a picture")
        << "dropFiles" << "zero" << "foto.png" << notAFile.arg("foto.png");
    QTest::newRow("rundown, folder as a song") << "dropFiles" << "folder" << "cartella.txt"
                                               << notAFile.arg("cartella.txt");
    // Never read: its suffix is no song format.
    QTest::newRow("rundown, 600 MB presentation name") << "dropFiles" << "sparse" << "grande.pdf"
                                                       << "grande.pdf (formato non riconosciuto)";
    QTest::newRow("rundown, 600 MB song") << "dropFiles" << "sparse" << "grande.txt"
                                          << "grande.txt (troppo grande)";
    QTest::newRow("board, pipe picture") << "dropOnBlock" << "pipe" << "foto.jpg"
                                         << notAFile.arg("foto.jpg");
    QTest::newRow("board, pipe presentation") << "dropOnBlock" << "pipe" << "deck.pptx"
                                              << notAFile.arg("deck.pptx");
    QTest::newRow("board, /dev/zero as a video") << "dropOnBlock" << "zero" << "film.mov"
                                                 << notAFile.arg("film.mov");
    QTest::newRow("board, pipe song") << "dropOnBlock" << "pipe" << "canto.txt"
                                      << notAFile.arg("canto.txt");
    QTest::newRow("presentations, pipe") << "importPresentations" << "pipe" << "doc.pdf"
                                         << notAFile.arg("doc.pdf");
    QTest::newRow("presentations, folder") << "importPresentations" << "folder" << "doc.pptx"
                                           << notAFile.arg("doc.pptx");
    QTest::newRow("songs, /dev/zero") << "importFiles" << "zero" << "canto.xml"
                                      << notAFile.arg("canto.xml");
    QTest::newRow("songs, 600 MB ProPresenter") << "importFiles" << "sparse" << "grande.pro"
                                                << "grande.pro (troppo grande)";
    // The template editor's picture: no copy, which the editor tells as "Immagine non copiata".
    QTest::newRow("template picture, pipe") << "importAsset" << "pipe" << "logo.png" << "";
    QTest::newRow("template picture, /dev/zero") << "importAsset" << "zero" << "logo.png" << "";
    QTest::newRow("template picture, folder") << "importAsset" << "folder" << "logo.png" << "";
}

// Each entry point of the director window answers without hanging on the file, names the file in
// its report (the call's, or the one that follows it) and brings nothing in: no song, no
// background, no slide, no block, no job.
void TestOutsideFiles::hostileFilesAreRefused()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, refusal);

    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/") + name);
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("fuori"))));
    QVERIFY(makeHostileFile(kind, path));
    const qsizetype songs = show.library().songs().size();
    const QStringList blocks = f.uids(0);
    const QStringList linked = show.library().linked();
    const int backgrounds = show.backgrounds()->rowCount();
    const qsizetype slides = f.document().scaletta(0)->elementi.first().slide.size();
    const auto templateMedia = [&show] {
        return QDir(show.library().root() + QStringLiteral("/template/media"))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList assets = templateMedia();

    const QVariantList urls{QUrl::fromLocalFile(path)};
    Notices notices(show);
    QString report;
    if (entry == QLatin1String("dropFiles"))
        report = show.dropFiles(urls, 1);
    else if (entry == QLatin1String("dropOnBlock"))
        report = show.dropOnBlock(QStringLiteral("L1"), urls);
    else if (entry == QLatin1String("importPresentations"))
        report = show.importPresentations(urls, QStringLiteral("L1"));
    else if (entry == QLatin1String("importAsset"))
        report = show.importAsset(QUrl::fromLocalFile(path).toString());
    else
        report = show.importFiles(urls);
    // Lets a reader that opened the pipe by mistake go, so a fault fails instead of hanging.
    unstall(path);
    report = SlowReads::settled(notices, report);

    QVERIFY2(report.contains(refusal), qPrintable(report));
    if (refusal.isEmpty())
        QCOMPARE(report, QString());
    QCOMPARE(templateMedia(), assets);
    QCOMPARE(show.library().songs().size(), songs);
    QCOMPARE(f.uids(0), blocks);
    QCOMPARE(show.library().linked(), linked);
    QCOMPARE(show.backgrounds()->rowCount(), backgrounds);
    QCOMPARE(show.pendingImports(), 0);
    QCOMPARE(f.document().scaletta(0)->elementi.first().slide.size(), slides);
}

// The limit is a refusal by size, never a read of the whole: one byte over it is refused, the
// limit itself is read.
void TestOutsideFiles::songFileOverTheLimitIsRefused()
{
    EditRig f;
    ShowController &show = f.controller();
    const QByteArray song = "Titolo: Lungo\n\n[Strofa 1]\nAmen\n\n";
    const QString atLimit = f.dir.filePath(QStringLiteral("limite.txt"));
    const QString over = f.dir.filePath(QStringLiteral("oltre.txt"));
    QByteArray bytes = song;
    bytes.append(QByteArray(MediaImport::MaxSongFileBytes - song.size(), '\n'));
    QVERIFY(writeAll(atLimit, bytes));
    QVERIFY(writeAll(over, bytes + '\n'));
    Notices notices(show);

    const QString answer = show.importFiles(QVariantList{QUrl::fromLocalFile(atLimit),
                                                         QUrl::fromLocalFile(over)});
    QCOMPARE(SlowReads::settled(notices, answer),
             QStringLiteral("Importate 1 canzoni · non importate: oltre.txt (troppo grande)"));
}

void TestOutsideFiles::songFilesAreReadOffTheWindow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The reading thread that stops answering, counted in the order they start (the look at the
    // batch, the look at the file, its reader); 0 for none: each is only slow to get its turn.
    QTest::addColumn<int>("stalledFrom");
    QTest::addColumn<QString>("report");

    const QByteArray song = "Titolo: Lungo\n\n[Strofa 1]\nAmen\n\n";
    QByteArray atLimit = song;
    atLimit.append(QByteArray(MediaImport::MaxSongFileBytes - song.size(), '\n'));
    const QByteArray openLyrics
        = "<?xml version=\"1.0\"?><song xmlns=\"http://openlyrics.info/namespace/2009/song\">"
          "<properties><titles><title>Lungo</title></titles></properties><lyrics>"
          "<verse name=\"v1\"><lines>Amen</lines></verse></lyrics></song>";
    QTest::newRow("slow reader, 8 MiB at the limit")
        << "importFiles" << "limite.txt" << atLimit << 0 << "Importate 1 canzoni";
    QTest::newRow("slow reader, into the rundown")
        << "importFilesAt" << "canto.txt" << song << 0 << "Aggiunte alla scaletta 1 canzoni";
    QTest::newRow("slow reader, dropped on the rundown")
        << "dropFiles" << "canto.xml" << openLyrics << 0 << "Aggiunte alla scaletta 1 canzoni";
    QTest::newRow("slow reader, a folder") << "importFolder" << "canto.txt" << song << 0
                                           << "Importate 1 canzoni";
    const QString stalled = QStringLiteral("Importate 0 canzoni · non importate: %1 (il disco non "
                                           "risponde)");
    QTest::newRow("volume stops answering at the look")
        << "importFiles" << "canto.txt" << song << 2 << stalled.arg("canto.txt");
    QTest::newRow("volume stops answering at the read")
        << "importFiles" << "limite.txt" << atLimit << 3 << stalled.arg("limite.txt");
    QTest::newRow("volume of a folder stops answering")
        << "importFolder" << "canto.txt" << song << 3 << stalled.arg("canto.txt");
}

// A local song file is read whole on a thread of its own: one slow to get its turn on a busy
// machine is read all the same, and one on a volume that stops answering is given up there after
// the reader's time-out and named so. The window never waits for either: the threads are held
// until its event loop has turned, which it cannot do inside the call, so the call answers that
// the files are being read and the report comes later.
void TestOutsideFiles::songFilesAreReadOffTheWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, stalledFrom);
    QFETCH(QString, report);

    EditRig f;
    ShowController &show = f.controller();
    const QString folder = f.dir.filePath(QStringLiteral("fuori/canti"));
    const QString path = folder + QLatin1Char('/') + name;
    QVERIFY(writeAll(path, content));
    const qsizetype songs = show.library().songs().size();
    const QStringList blocks = f.uids(0);
    Notices notices(show);

    const auto restore = qScopeGuard([] { LinkedReader::setTimeoutMs(15000); });
    SlowReads::ReaderHold hold(stalledFrom);
    int turns = 0;
    QTimer loop;
    loop.setInterval(0);
    connect(&loop, &QTimer::timeout, &loop, [&] {
        if (++turns < 3)
            return;
        loop.stop();
        // Waits begun from here on give a stalled volume up soon.
        if (stalledFrom > 0)
            LinkedReader::setTimeoutMs(300);
        hold.turned();
    });
    loop.start();

    const QVariantList urls{QUrl::fromLocalFile(path)};
    const QString answer = entry == QLatin1String("importFiles")     ? show.importFiles(urls)
                           : entry == QLatin1String("importFilesAt") ? show.importFilesAt(urls, 1)
                           : entry == QLatin1String("dropFiles")     ? show.dropFiles(urls, 1)
                                                                     : show.importFolder(folder);
    QCOMPARE(answer, QStringLiteral("Canzoni in lettura: 1"));
    QCOMPARE(turns, 0);
    QVERIFY(!notices.failed.last());

    bool failed = false;
    QCOMPARE(SlowReads::settled(notices, answer, &failed), report);
    QCOMPARE(failed, stalledFrom > 0);
    QCOMPARE(hold.overdue(), 0);
    // Looked at twice and read once; a stalled thread is the last to start.
    if (stalledFrom == 0)
        QCOMPARE(hold.started(), 3);
    else
        QVERIFY(hold.started() <= stalledFrom);
    hold.letGo();
    const bool toRundown = entry == QLatin1String("importFilesAt")
                           || entry == QLatin1String("dropFiles");
    QCOMPARE(show.library().songs().size(), songs + (stalledFrom > 0 ? 0 : 1));
    QCOMPARE(f.uids(0).size(), blocks.size() + (stalledFrom == 0 && toRundown ? 1 : 0));
}

// Every picture becomes a slide and a linked file, and the list of linked files is written once
// for the whole drop, not once a picture.
void TestOutsideFiles::manyPicturesOnTheBoardAreLinkedInOneWrite()
{
    constexpr int pictures = 2000;
    EditRig f;
    ShowController &show = f.controller();
    QImage image(16, 9, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    QVariantList urls;
    for (int i = 0; i < pictures; ++i) {
        const QString path = f.dir.filePath(QStringLiteral("fuori/foto-%1.png").arg(i));
        QVERIFY(writeAll(path, png));
        urls << QUrl::fromLocalFile(path);
    }
    const qsizetype slides = f.document().scaletta(0)->elementi.first().slide.size();
    // The files were looked at once for the drop: the board's question whether each is there
    // is answered from that look, not by a second one it would wait for. The clock stands
    // still so no answer ages meanwhile.
    std::atomic<int> probed{0};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    show.linkedFiles()->setClock([now] { return now; });
    show.linkedFiles()->setProbe([&probed](const QString &path, qint64 *size) {
        ++probed;
        const QFileInfo info(path);
        *size = info.size();
        return info.exists();
    });
    // Every write of the list lands in the library's folder by a rename or a link of a new file.
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(f.dir.path()).constData(),
                              IN_MOVED_TO | IN_CREATE)
            >= 0);

    QCOMPARE(show.dropOnBlock(QStringLiteral("L1"), urls),
             QStringLiteral("Aggiunte %1 slide").arg(pictures));
    QVERIFY(QTest::qWaitFor([&] { return !show.library().files().hasHandoffs(); }));

    int writes = 0;
    char events[65536];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            if (event->len > 0 && qstrcmp(event->name, "media-collegati.json") == 0)
                ++writes;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    QCOMPARE(writes, 1);
    QCOMPARE(f.document().scaletta(0)->elementi.first().slide.size(), slides + pictures);
    QCOMPARE(show.library().linked().size(), pictures);
    QCOMPARE(probed.load(), 0);
    QVERIFY(show.linkedFiles()->exists(urls.last().toUrl().toLocalFile()));
    QCOMPARE(show.linkedFiles()->size(urls.first().toUrl().toLocalFile()), qint64(png.size()));
}

// A video of 1 GB dropped on the rundown is copied while the window goes on: the window's timer
// sees the copy part done, which a GUI thread held for the copy never does, and the background
// appears when the copy ends.
void TestOutsideFiles::largeVideoIsCopiedOffTheWindow()
{
    constexpr qint64 size = 1024LL * 1048576;
    EditRig f;
    ShowController &show = f.controller();
    const QString path = sparseOutside(f, QStringLiteral("film.mp4"), size);
    QVERIFY(!path.isEmpty());
    const int backgrounds = show.backgrounds()->rowCount();
    const QStringList before = backgroundFiles(show);
    // A partial copy a kill left behind goes when the next copy starts.
    QVERIFY(QDir().mkpath(show.library().backgroundsDir()));
    QVERIFY(writeAll(show.library().backgroundsDir()
                         + QStringLiteral("/.copia-0123456789abcdef0123456789abcdef.part"),
                     "partial"));
    Notices notices(show);
    QSignalSpy copies(&show, &ShowController::backgroundCopiesChanged);

    QList<double> seen;
    QTimer window;
    window.setInterval(0);
    connect(&window, &QTimer::timeout, &window, [&] {
        const double progress = show.backgroundCopyProgress();
        if (progress > 0 && progress < 1 && show.copyingBackgrounds())
            seen << progress;
    });
    window.start();
    QCOMPARE(show.dropFiles(QVariantList{QUrl::fromLocalFile(path)}, 1),
             QStringLiteral("Sfondi in copia: 1"));
    QVERIFY(show.copyingBackgrounds());
    QVERIFY(runUntil([&] { return !show.copyingBackgrounds(); }, 600000));
    window.stop();
    QVERIFY2(!seen.isEmpty(), "the window never turned while the copy was under way");
    QVERIFY(copies.size() >= 2);
    QCOMPARE(show.backgroundCopyProgress(), 0.0);

    QCOMPARE(notices.texts.last(), QStringLiteral("Aggiunto 1 sfondo"));
    QVERIFY(!notices.failed.last());
    QVERIFY(runUntil([&] { return show.backgrounds()->rowCount() == backgrounds + 1; }, 30000));
    QVERIFY(show.backgrounds()->indexOfKey(QStringLiteral("film")) >= 0);
    QCOMPARE(backgroundFiles(show), QStringList(before) << QStringLiteral("film.mp4"));
    QCOMPARE(QFileInfo(show.library().backgroundsDir() + QStringLiteral("/film.mp4")).size(),
             size);
}

// Stopped midway, a copy takes its partial file away and adds no background, nor its category;
// the operator is told which file did not come in.
void TestOutsideFiles::cancelledCopyLeavesNothing()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString path = sparseOutside(f, QStringLiteral("film.mp4"), 1024LL * 1048576);
    QVERIFY(!path.isEmpty());
    const int backgrounds = show.backgrounds()->rowCount();
    const QStringList before = backgroundFiles(show);
    const QVariantMap meta = show.library().backgroundMeta();
    Notices notices(show);

    QCOMPARE(show.importBackgrounds(QVariantList{QUrl::fromLocalFile(path)},
                                    QStringLiteral("Video")),
             QStringLiteral("Sfondi in copia: 1"));
    QVERIFY(runUntil([&] { return show.backgroundCopyProgress() > 0; }, 60000));
    QVERIFY(show.copyingBackgrounds());
    show.cancelBackgroundCopies();
    QVERIFY(runUntil([&] { return !show.copyingBackgrounds(); }, 60000));

    QCOMPARE(notices.texts.last(),
             QStringLiteral("Aggiunti 0 sfondi · non aggiunti: film.mp4 (copia annullata)"));
    QVERIFY(notices.failed.last());
    QCOMPARE(backgroundFiles(show), before);
    QCOMPARE(show.backgrounds()->rowCount(), backgrounds);
    QCOMPARE(show.library().backgroundMeta(), meta);
}

void TestOutsideFiles::failedCopyIsNamed_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("answer");

    const QString failed
        = QStringLiteral("Aggiunti 0 sfondi · non aggiunti: foto.png (copia non riuscita)");
    // Done while the call waits: the call gives the report itself.
    QTest::newRow("small picture") << 16LL * 1048576 << failed;
    // Too large to wait for: the report comes when the copy ends.
    QTest::newRow("large picture") << 96LL * 1048576 << QStringLiteral("Sfondi in copia: 1");
}

// A copy the disk cuts short (a full disk) leaves no partial file and names the file.
void TestOutsideFiles::failedCopyIsNamed()
{
    QFETCH(qint64, size);
    QFETCH(QString, answer);

    EditRig f;
    ShowController &show = f.controller();
    const QString path = sparseOutside(f, QStringLiteral("foto.png"), size);
    QVERIFY(!path.isEmpty());
    const int backgrounds = show.backgrounds()->rowCount();
    const QStringList before = backgroundFiles(show);
    Notices notices(show);

    {
        FileSizeLimit full(4 * 1048576);
        QVERIFY(full.active);
        QElapsedTimer call;
        call.start();
        const QString answered = show.importBackgrounds(QVariantList{QUrl::fromLocalFile(path)});
        // A busy machine (its processors or its disk) may keep the worker past the call's short
        // wait: the later report then, but only after the call did wait.
        if (answered != answer) {
            QCOMPARE(answered, QStringLiteral("Sfondi in copia: 1"));
            QVERIFY2(call.elapsed() >= LinkedReader::waitLimitMs(),
                     QByteArray::number(call.elapsed()));
        }
        QVERIFY(runUntil([&] { return !show.copyingBackgrounds(); }, 60000));
    }

    QCOMPARE(notices.texts.last(),
             QStringLiteral("Aggiunti 0 sfondi · non aggiunti: foto.png (copia non riuscita)"));
    QVERIFY(notices.failed.last());
    QCOMPARE(backgroundFiles(show), before);
    QCOMPARE(show.backgrounds()->rowCount(), backgrounds);
}

QTEST_MAIN(TestOutsideFiles)
#include "tst_outsidefiles.moc"
