/*
 * Drives BackgroundService from a scratch folder and checks what it shows and what it saves, for
 * the row list, the categories, the tones and the thumbnails. Every test builds a Rig, which
 * writes the stored metadata before the library opens; the test then puts files in the folder,
 * calls scan() and reads the result from the model, from sfondi.json or from the thumbnail folder.
 * Analysis runs on after scan() returns, through the event loop and the global thread pool, so
 * those tests wait on the analysisFinished signal or on the list of grabbers. Videos go to fake
 * grabbers whose frames the test sends by hand. The thread pool and the closing flag outlive a
 * test, so cleanup() drains the one and resets the other.
 */
#include "media/backgroundservice.h"
#include "media/videoposters.h"
#include "model/library.h"
#include "model/shutdown.h"

#include "common/guiorder.h"
#include "common/modelrows.h"
#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <memory>

namespace {

using TestSupport::FakeGrabber;
using TestSupport::filled;

// A library on a scratch folder with a background service whose videos come from fakes.
struct Rig
{
    // Declared first and so destroyed last: the library and the service that work on this folder
    // are gone before it is.
    TestSupport::ScratchDir dir;
    QString root;
    Library library;
    // Holds a raw pointer to the library, so it stands after it and is destroyed before it. It is
    // a unique_ptr so that a test can also drop the service early, while jobs are still running.
    std::unique_ptr<BackgroundService> service;
    // One entry for each player the service asked for, in order of request. A QPointer turns null
    // when its grabber is deleted but the entry stays, so size() counts all players made so far
    // and isNull() shows that one was let go.
    QList<QPointer<FakeGrabber>> grabbers;

    // The metadata has to be on disk before library.open(), which is where the library gets it
    // from. With an empty meta no sfondi.json is written at all, and moveOfUnknownKeyWritesNothing
    // relies on that to see that nothing was saved. Passing false for fakeVideos leaves the
    // service with its own video decoder.
    explicit Rig(const QJsonObject &meta = {}, bool fakeVideos = true)
    {
        root = dir.filePath(QStringLiteral("libreria"));
        // An event file makes the library count as used, so opening it seeds nothing.
        TestSupport::writeAll(root + QStringLiteral("/eventi/prova.json"), "{}");
        // picture() saves straight into this folder, and an image save does not create missing
        // folders.
        QDir().mkpath(folder());
        if (!meta.isEmpty())
            writeMeta(meta);
        library.open(root);
        service = std::make_unique<BackgroundService>(&library, nullptr);
        if (fakeVideos) {
            // The factory gets the address of the list, so players made later, during a scan, show
            // up in it too.
            service->setGrabberFactory(TestSupport::fakeGrabberFactory(&grabbers));
        }
    }

    QString folder() const { return root + QStringLiteral("/sfondi"); }
    // The name comes from the key alone, with .jpg whatever the suffix of the background. The
    // folder lies beside the scanned one, so thumbnails are not listed as backgrounds.
    QString thumbnail(const QString &key) const
    {
        return root + QStringLiteral("/sfondi-miniature/") + key + QStringLiteral(".jpg");
    }

    // Takes the inner object, which maps a background's key to its entry, and wraps it with the
    // format marker. Two keys stand for no background: "__ordine__" holds the saved order and
    // "__categorie__" the categories kept by name, each as a "lista".
    void writeMeta(const QJsonObject &sfondi)
    {
        const QJsonObject document{
            {QStringLiteral("formato"), QStringLiteral("quorvella.sfondi/1")},
            {QStringLiteral("sfondi"), sfondi}};
        // Compact, unlike the library's own writes: any rewrite changes the bytes.
        TestSupport::writeAll(root + QStringLiteral("/sfondi.json"),
                              QJsonDocument(document).toJson(QJsonDocument::Compact));
    }

    // The "sfondi" object as written to disk.
    QJsonObject storedMeta() const
    {
        // Reads the file afresh at each call, so a test sees what was really saved and not what
        // the library holds in memory. A missing object comes back empty.
        return TestSupport::readJsonObject(root + QStringLiteral("/sfondi.json"))
            .value(QStringLiteral("sfondi"))
            .toObject();
    }
    // As a variant map the whole entry can be compared with a literal, which also catches fields
    // that were added or lost. An unknown key gives an empty map, so its "v" reads as 0.
    QVariantMap storedEntry(const QString &key) const
    {
        return storedMeta().value(key).toObject().toVariantMap();
    }
    // A stored list such as the saved order: the "lista" of the entry under the key.
    QStringList storedList(const QString &key) const
    {
        // A missing entry, a missing "lista" and an empty one all come back as an empty list.
        return storedMeta()
            .value(key)
            .toObject()
            .value(QStringLiteral("lista"))
            .toVariant()
            .toStringList();
    }

    // Writes a real image, since pictures are decoded for their thumbnail. The suffix in the name
    // picks the file format, and the single colour makes the expected luminance easy to work out.
    // The default size is 16:9, the shape of the thumbnail target.
    QString picture(const QString &name, const QSize &size = QSize(64, 36),
                    const QColor &colour = Qt::darkBlue)
    {
        const QString path = folder() + QLatin1Char('/') + name;
        filled(size, colour).save(path);
        return path;
    }
    // Backgrounds are listed by suffix, and the fake grabbers deliver their own frames, so a
    // single byte is enough for a video. The relative path may lead into a subfolder.
    QString file(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = folder() + QLatin1Char('/') + relative;
        TestSupport::writeAll(path, bytes);
        return path;
    }

    // The keys in the order of the rows, which is the order the tests compare.
    QStringList keys() const { return TestSupport::keysOf(service->model()); }

    // Null both for an index not reached yet and for a grabber already deleted. Tests therefore
    // wait for the size of the list before they use the result.
    FakeGrabber *grabber(int index) const { return grabbers.value(index).data(); }

    // Scans and waits until the analysis queue has run empty.
    void scanAndAnalyse(bool preferH264 = false)
    {
        // The spy is connected before the scan so that no signal can be missed.
        QSignalSpy finished(service.get(), &BackgroundService::analysisFinished);
        service->scan(folder(), preferH264);
        // The wait runs the event loop, which the analysis needs to move on. The signal also comes
        // when no background lacks anything, so a rescan with nothing to do gets past this line. A
        // failure here returns from this helper only, not from the test that called it.
        QTRY_VERIFY(!finished.isEmpty());
    }
};

// The string form in which rows carry their "url"; for a thumbnail the test appends the "?v=" part
// itself.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// Builds the stored form of a list. The saved order and the kept categories share this form, so
// tests use it for both.
QJsonObject orderOf(const QStringList &keys)
{
    return {{QStringLiteral("lista"), QJsonArray::fromStringList(keys)}};
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the test of the same name, which then runs once for each row with a Rig of its
// own.
class TestBackgroundService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    // The list.
    void emptyFolderGivesLogoOnly();
    void rowsOfEveryKind();
    void listsOneLevelInNameOrder();
    void savedOrderComesFirst_data();
    void savedOrderComesFirst();
    void h264CopiesStandIn_data();
    void h264CopiesStandIn();
    void moveSavesShownOrder_data();
    void moveSavesShownOrder();
    void moveOfUnknownKeyWritesNothing();
    void laterBackgroundsComeLast();
    void renameInOrder();
    void setInputsRebuildsOnlyOnChange();
    void filesSharingAKey();

    // Categories and the tone set by hand.
    void categoriesFollowListedBackgrounds();
    void addCategory_data();
    void addCategory();
    void renameCategory();
    void deleteCategoryKeepsBackgrounds();
    void handSetTone();

    // Thumbnails and tone.
    void thumbnailCoversTarget_data();
    void thumbnailCoversTarget();
    void toneFromMeasuredLuminance_data();
    void toneFromMeasuredLuminance();
    void storedAnalysis_data();
    void storedAnalysis();
    void versionRisesWithEveryAnalysis();
    void handSetToneSurvivesAnalysis();
    void completeBackgroundsAreNotAnalysed();
    void undecodablePictureIsSkipped();
    void unwritableThumbnailStoresNothing();
    void videoUsesTenthFrameSignal();
    void failedVideoGoesOnToNext();
    void videoWithoutFrameIsTriedAgain();
    void rescanDuringVideoKeepsOnePlayer();
    void videoWithoutFrameIsGivenUpAfterTwentySeconds();
    void nothingStoredWhileClosing();
    void serviceGoneBeforeJobsEnd();
    void realVideoGetsThumbnail();
};

// Runs after each test and each data row, also after a failed check has made the test return
// early. That is why the closing flag is reset here and not at the end of the test that sets it.
void TestBackgroundService::cleanup()
{
    // The pool is shared by the whole process, so a job left over from one test could otherwise
    // still be running in the next.
    QThreadPool::globalInstance()->waitForDone(60000);
    // Finished jobs post their results to this thread. Delivering them now, after the wait, keeps
    // them out of the next test.
    QCoreApplication::processEvents();
    Shutdown::closing = false;
}

void TestBackgroundService::emptyFolderGivesLogoOnly()
{
    Rig rig;
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->scan(rig.folder(), false);
    QCOMPARE(changed.count(), 1); // before scan returns

    // The logo is a row of its own and not a file, so an empty folder still gives one row.
    QCOMPARE(rig.service->model()->count(), 1);
    const QVariantMap logo = rig.service->model()->get(0);
    QCOMPARE(logo.value(QStringLiteral("key")).toString(), QStringLiteral("__logo__"));
    QCOMPARE(logo.value(QStringLiteral("nome")).toString(), QStringLiteral("Logo"));
    QCOMPARE(logo.value(QStringLiteral("url")).toString(), QStringLiteral("quorvella:logo"));
    QCOMPARE(logo.value(QStringLiteral("tipo")).toString(), QStringLiteral("logo"));
    QCOMPARE(logo.value(QStringLiteral("tono")).toString(), QStringLiteral("scuro"));
    QCOMPARE(logo.value(QStringLiteral("miniatura")).toString(), QString());
    // Only rows of inputs carry "numero"; the picture row in rowsOfEveryKind is checked for the
    // same.
    QVERIFY(!logo.contains(QStringLiteral("numero")));
    // The scan makes the thumbnail folder even though there is nothing to analyse.
    QVERIFY(QFileInfo(rig.root + QStringLiteral("/sfondi-miniature")).isDir());
    QCOMPARE(rig.service->info(), QStringLiteral("HEVC con hardware: sfondi originali"));
    QCOMPARE(rig.service->folder(), rig.folder());

    // A folder that does not exist lists nothing; the logo stays.
    rig.service->scan(rig.dir.filePath(QStringLiteral("manca")), true);
    QCOMPARE(rig.keys(), QStringList{QStringLiteral("__logo__")});
    QVERIFY(rig.service->preferH264());
    // The total counts files only: the logo is listed, yet the text says 0 of 0.
    QCOMPARE(rig.service->info(), QStringLiteral("HEVC senza hardware: 0 sfondi su 0 in H.264"));
    // An unknown key gives an empty map, so callers can test for it without looking through the
    // rows first.
    QVERIFY(rig.service->byKey(QStringLiteral("nessuno")).isEmpty());
}

void TestBackgroundService::rowsOfEveryKind()
{
    // The stored entries cover one case each: a tone for the logo that has to be ignored, a tone
    // for an input, categories without a tone, and a tone with a version number.
    const QJsonObject categorie{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("Lenti")}}};
    Rig rig({{QStringLiteral("__logo__"),
              QJsonObject{{QStringLiteral("tono"), QStringLiteral("chiaro")},
                          {QStringLiteral("tonoAMano"), true}}},
             {QStringLiteral("__ingresso3__"),
              QJsonObject{{QStringLiteral("tono"), QStringLiteral("chiaro")}}},
             {QStringLiteral("IMG"), categorie},
             {QStringLiteral("Onde.lente"),
              QJsonObject{{QStringLiteral("tono"), QStringLiteral("chiaro")},
                          {QStringLiteral("v"), 4}}}});
    // The suffix is matched whatever its case, and it is left out of the key: IMG.JPG becomes
    // "IMG".
    const QString picture = rig.picture(QStringLiteral("IMG.JPG"));
    // Only the last suffix is cut off, so the key is "Onde.lente" and not "Onde".
    const QString video = rig.file(QStringLiteral("Onde.lente.mp4"));
    // A row names its thumbnail only if the file exists. Its content is not looked at here, so any
    // bytes will do.
    QVERIFY(TestSupport::writeAll(rig.thumbnail(QStringLiteral("Onde.lente")), "jpeg"));
    // Input 3 is given before input 1 to show that the rows keep the order of this list and are
    // not sorted by number. Input 3 has no name, so its row falls back to "Ingresso 3".
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 3}},
                            QVariantMap{{QStringLiteral("numero"), 1},
                                        {QStringLiteral("nome"), QStringLiteral("Pulpito")},
                                        {QStringLiteral("altro"), true}}});
    rig.service->scan(rig.folder(), false);

    QCOMPARE(rig.keys(), (QStringList{QStringLiteral("__logo__"), QStringLiteral("__ingresso3__"),
                                      QStringLiteral("__ingresso1__"), QStringLiteral("IMG"),
                                      QStringLiteral("Onde.lente")}));
    const KeyedListModel *model = rig.service->model();

    // The logo stays dark whatever was stored for it.
    QCOMPARE(model->get(0).value(QStringLiteral("tono")).toString(), QStringLiteral("scuro"));

    const QVariantMap third = model->get(1);
    QCOMPARE(third.value(QStringLiteral("nome")).toString(), QStringLiteral("Ingresso 3"));
    QCOMPARE(third.value(QStringLiteral("url")).toString(), QStringLiteral("quorvella:ingresso:3"));
    QCOMPARE(third.value(QStringLiteral("tipo")).toString(), QStringLiteral("ingresso"));
    QCOMPARE(third.value(QStringLiteral("numero")).toInt(), 3);
    QCOMPARE(third.value(QStringLiteral("tono")).toString(), QStringLiteral("chiaro"));
    QCOMPARE(third.value(QStringLiteral("miniatura")).toString(), QString());

    const QVariantMap first = model->get(2);
    QCOMPARE(first.value(QStringLiteral("nome")).toString(), QStringLiteral("Pulpito"));
    QCOMPARE(first.value(QStringLiteral("numero")).toInt(), 1);
    // An input with no stored tone counts as dark. A file in the same state, like IMG below, shows
    // an empty tone until it has been analysed.
    QCOMPARE(first.value(QStringLiteral("tono")).toString(), QStringLiteral("scuro"));

    const QVariantMap img = model->get(3);
    QCOMPARE(img.value(QStringLiteral("nome")).toString(), QStringLiteral("IMG"));
    QCOMPARE(img.value(QStringLiteral("url")).toString(), fileUrl(picture));
    QCOMPARE(img.value(QStringLiteral("tipo")).toString(), QStringLiteral("immagine"));
    QCOMPARE(img.value(QStringLiteral("tono")).toString(), QString()); // not analysed yet
    QCOMPARE(img.value(QStringLiteral("miniatura")).toString(), QString());
    QCOMPARE(img.value(QStringLiteral("categorie")).toStringList(),
             QStringList{QStringLiteral("Lenti")});
    QVERIFY(!img.contains(QStringLiteral("numero")));

    const QVariantMap onde = model->get(4);
    QCOMPARE(onde.value(QStringLiteral("tipo")).toString(), QStringLiteral("video"));
    QCOMPARE(onde.value(QStringLiteral("url")).toString(), fileUrl(video));
    QCOMPARE(onde.value(QStringLiteral("tono")).toString(), QStringLiteral("chiaro"));
    // The stored version is part of the URL. The file name stays the same from one analysis to the
    // next, so the number is what makes a new thumbnail a new URL.
    QCOMPARE(onde.value(QStringLiteral("miniatura")).toString(),
             fileUrl(rig.thumbnail(QStringLiteral("Onde.lente"))) + QStringLiteral("?v=4"));

    // A lookup by key returns the very row of the model, field by field.
    QCOMPARE(rig.service->byKey(QStringLiteral("IMG")), img);
    QCOMPARE(rig.service->byKey(QStringLiteral("__ingresso3__")), third);
}

void TestBackgroundService::listsOneLevelInNameOrder()
{
    Rig rig;
    rig.file(QStringLiteral("b.mp4"));
    // "A" and "a" are two different keys, as keys are compared with their case. The suffixes
    // differ so that both files can exist on a file system that ignores case.
    rig.picture(QStringLiteral("A.png"));
    rig.picture(QStringLiteral("a.jpg"));
    // Left out because of its suffix. The two files after it are left out because they lie in
    // subfolders, which the scan does not enter.
    rig.file(QStringLiteral("nota.txt"));
    rig.file(QStringLiteral("H.264/c.mp4"));
    rig.file(QStringLiteral("cartella/d.png"));
    // A folder whose name ends like a video: the suffix alone does not make a background, it has
    // to be a file.
    QVERIFY(QDir().mkpath(rig.folder() + QStringLiteral("/e.mov")));
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 2}}});
    rig.service->scan(rig.folder(), false);
    // Without a saved order the logo comes first, then the inputs, then the files by name.
    QCOMPARE(rig.keys(),
             (QStringList{QStringLiteral("__logo__"), QStringLiteral("__ingresso2__"),
                          QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
}

// The saved keys that still have a row come first, in saved order; the other rows follow in the
// default order of logo, inputs and files by name.
void TestBackgroundService::savedOrderComesFirst_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << QStringList()
                          << QStringList{QStringLiteral("__logo__"), QStringLiteral("a"),
                                         QStringLiteral("b"), QStringLiteral("c")};
    // The saved part gives b and the logo, and the rest, a and c, follows. The logo has no fixed
    // place: it moves like any other row.
    QTest::newRow("partial") << QStringList{QStringLiteral("b"), QStringLiteral("__logo__")}
                             << QStringList{QStringLiteral("b"), QStringLiteral("__logo__"),
                                            QStringLiteral("a"), QStringLiteral("c")};
    // "via" has no row and is passed over. That leaves c and a, followed by the logo and b.
    QTest::newRow("gone keys are skipped")
        << QStringList{QStringLiteral("via"), QStringLiteral("c"), QStringLiteral("a")}
        << QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("__logo__"),
                       QStringLiteral("b")};
}

void TestBackgroundService::savedOrderComesFirst()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, shown);
    // With no saved order the rig gets no metadata at all, so the first row also covers a library
    // without sfondi.json.
    Rig rig(saved.isEmpty() ? QJsonObject()
                            : QJsonObject{{QStringLiteral("__ordine__"), orderOf(saved)}});
    for (const QString &name :
         {QStringLiteral("a.mp4"), QStringLiteral("b.mp4"), QStringLiteral("c.mp4")})
        rig.file(name);
    rig.service->scan(rig.folder(), false);
    QCOMPARE(rig.keys(), shown);
}

void TestBackgroundService::h264CopiesStandIn_data()
{
    QTest::addColumn<bool>("preferH264");
    QTest::addColumn<QString>("info");
    // The five are the files in the folder itself: Onde, Luci, Fumo, Cielo and Mare. Only Onde and
    // Luci have a copy of exactly the same name under H.264, which gives 2 of 5. The picture Cielo
    // counts in the total but not among the copies.
    QTest::newRow("without hardware")
        << true << QStringLiteral("HEVC senza hardware: 2 sfondi su 5 in H.264");
    QTest::newRow("with hardware")
        << false << QStringLiteral("HEVC con hardware: sfondi originali");
}

void TestBackgroundService::h264CopiesStandIn()
{
    QFETCH(bool, preferH264);
    QFETCH(QString, info);
    Rig rig;
    const QString onde = rig.file(QStringLiteral("Onde.mp4"));
    // A copy is found by its place, the subfolder H.264, and by the same file name, suffix
    // included. Its content plays no part here.
    const QString ondeCopy = rig.file(QStringLiteral("H.264/Onde.mp4"));
    const QString luci = rig.file(QStringLiteral("Luci.mov"));
    const QString luciCopy = rig.file(QStringLiteral("H.264/Luci.mov"));
    const QString fumo = rig.file(QStringLiteral("Fumo.m4v")); // no copy
    const QString cielo = rig.picture(QStringLiteral("Cielo.png"));
    // The subfolder exists by now because of the copies written above; saving a picture would not
    // create it.
    rig.picture(QStringLiteral("H.264/Cielo.png")); // pictures never look for one
    rig.file(QStringLiteral("Mare.mp4"));
    rig.file(QStringLiteral("H.264/Mare.mov")); // another suffix is another file
    // There is one thumbnail for the key, whichever of the two files is being played.
    QVERIFY(TestSupport::writeAll(rig.thumbnail(QStringLiteral("Onde")), "jpeg"));

    rig.service->scan(rig.folder(), preferH264);
    QCOMPARE(rig.service->info(), info);
    const QVariantMap ondeRow = rig.service->byKey(QStringLiteral("Onde"));
    QCOMPARE(ondeRow.value(QStringLiteral("url")).toString(), fileUrl(preferH264 ? ondeCopy : onde));
    // Only the URL changes with the copy. The key stays that of the file in the main folder, so
    // the order, categories, tone and thumbnail stored under it hold in both modes.
    QCOMPARE(ondeRow.value(QStringLiteral("key")).toString(), QStringLiteral("Onde"));
    QVERIFY(ondeRow.value(QStringLiteral("miniatura"))
                .toString()
                .startsWith(fileUrl(rig.thumbnail(QStringLiteral("Onde")))));
    QCOMPARE(rig.service->byKey(QStringLiteral("Luci")).value(QStringLiteral("url")).toString(),
             fileUrl(preferH264 ? luciCopy : luci));
    QCOMPARE(rig.service->byKey(QStringLiteral("Fumo")).value(QStringLiteral("url")).toString(),
             fileUrl(fumo));
    QCOMPARE(rig.service->byKey(QStringLiteral("Cielo")).value(QStringLiteral("url")).toString(),
             fileUrl(cielo));
    // Five files and the logo: the copies get no rows of their own.
    QCOMPARE(rig.keys().size(), 6);
}

// The index is the place the key has after the move, counted once it has been taken out of the
// list. Moving c to 1 takes it out, leaving logo, input 1, a, b, and puts it in after the logo.
void TestBackgroundService::moveSavesShownOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");
    // Shown before the move: logo, input 1, a, b, c.
    QTest::newRow("file forward") << QStringLiteral("c") << 1
                                  << QStringList{QStringLiteral("__logo__"), QStringLiteral("c"),
                                                 QStringLiteral("__ingresso1__"),
                                                 QStringLiteral("a"), QStringLiteral("b")};
    // An index past the end is brought back to the last place, so 99 puts the logo fifth of five.
    QTest::newRow("past the end") << QStringLiteral("__logo__") << 99
                                  << QStringList{QStringLiteral("__ingresso1__"),
                                                 QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c"), QStringLiteral("__logo__")};
    // A negative index counts as 0.
    QTest::newRow("below zero") << QStringLiteral("b") << -3
                                << QStringList{QStringLiteral("b"), QStringLiteral("__logo__"),
                                               QStringLiteral("__ingresso1__"), QStringLiteral("a"),
                                               QStringLiteral("c")};
}

void TestBackgroundService::moveSavesShownOrder()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QStringList, order);
    // A key of a background gone since an earlier move is dropped now.
    Rig rig({{QStringLiteral("__ordine__"), orderOf({QStringLiteral("via")})}});
    for (const QString &name :
         {QStringLiteral("a.mp4"), QStringLiteral("b.mp4"), QStringLiteral("c.mp4")})
        rig.file(name);
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1}}});
    rig.service->scan(rig.folder(), false);

    // Set up after the scan, so that only the signal of the move is counted.
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->moveTo(key, index);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.keys(), order);
    // The whole list is saved as shown, logo and input included, not just the key that moved.
    // Since it is built from the rows, the stale "via" is no longer in it.
    QCOMPARE(rig.storedList(QStringLiteral("__ordine__")), order);
}

void TestBackgroundService::moveOfUnknownKeyWritesNothing()
{
    // Built without metadata, so there is no sfondi.json yet and the checks at the end can tell a
    // write from no write.
    Rig rig;
    rig.file(QStringLiteral("a.mp4"));
    rig.service->scan(rig.folder(), false);
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->moveTo(QStringLiteral("nessuno"), 0);
    QCOMPARE(changed.count(), 0);
    // Looks at the library's memory first and at the disk next; neither may have been touched.
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("__ordine__")));
    QVERIFY(!QFileInfo::exists(rig.root + QStringLiteral("/sfondi.json")));
}

void TestBackgroundService::laterBackgroundsComeLast()
{
    Rig rig;
    rig.file(QStringLiteral("b.mp4"));
    rig.file(QStringLiteral("c.mp4"));
    rig.service->scan(rig.folder(), false);
    // This saves c, logo, b, the rows that exist at this moment.
    rig.service->moveTo(QStringLiteral("c"), 0);
    QCOMPARE(rig.keys(),
             (QStringList{QStringLiteral("c"), QStringLiteral("__logo__"), QStringLiteral("b")}));

    // "a" sorts first by name but was not shown at the time of the move.
    rig.file(QStringLiteral("a.mp4"));
    rig.service->scan(rig.folder(), false);
    // Neither the new file nor the input is in the saved order, so both go behind it. Between
    // themselves they keep the default order, inputs before files, so input 2 comes before a.
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 2}}});
    QCOMPARE(rig.keys(),
             (QStringList{QStringLiteral("c"), QStringLiteral("__logo__"), QStringLiteral("b"),
                          QStringLiteral("__ingresso2__"), QStringLiteral("a")}));
}

void TestBackgroundService::renameInOrder()
{
    // No file exists for these keys. The rename works on the stored list alone and needs no rows.
    Rig rig({{QStringLiteral("__ordine__"), orderOf({QStringLiteral("x"), QStringLiteral("vecchio"),
                                                     QStringLiteral("vecchio")})}});
    rig.service->scan(rig.folder(), false);
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);

    // Not in the order: nothing is written.
    const QByteArray before = TestSupport::readAll(rig.root + QStringLiteral("/sfondi.json"));
    rig.service->renameInOrder(QStringLiteral("altro"), QStringLiteral("nuovo"));
    QCOMPARE(TestSupport::readAll(rig.root + QStringLiteral("/sfondi.json")), before);

    rig.service->renameInOrder(QStringLiteral("vecchio"), QStringLiteral("nuovo"));
    QVERIFY(TestSupport::readAll(rig.root + QStringLiteral("/sfondi.json")) != before);
    // Only the first match is replaced: x, vecchio, vecchio becomes x, nuovo, vecchio.
    QCOMPARE(rig.storedMeta().value(QStringLiteral("__ordine__")).toObject(),
             orderOf({QStringLiteral("x"), QStringLiteral("nuovo"), QStringLiteral("vecchio")}));
    QCOMPARE(changed.count(), 0); // the caller rescans
}

void TestBackgroundService::setInputsRebuildsOnlyOnChange()
{
    Rig rig;
    rig.service->scan(rig.folder(), false);
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    const QVariantList inputs{QVariantMap{{QStringLiteral("numero"), 1},
                                          {QStringLiteral("nome"), QStringLiteral("Palco")}},
                              QVariantMap{{QStringLiteral("numero"), 2}}};
    // The first call adds two rows and gives the first signal; the counts below go on from there.
    rig.service->setInputs(inputs);
    QCOMPARE(changed.count(), 1);
    // Number and name are what a row shows of an input. A difference in another field, here
    // "dispositivo", causes no rebuild, so the count stays at 1.
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1},
                                        {QStringLiteral("nome"), QStringLiteral("Palco")},
                                        {QStringLiteral("dispositivo"), QStringLiteral("x")}},
                            QVariantMap{{QStringLiteral("numero"), 2}}});
    QCOMPARE(changed.count(), 1);
    // The same numbers with another name do count as a change, since the name is shown in the row.
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1},
                                        {QStringLiteral("nome"), QStringLiteral("Pulpito")}},
                            QVariantMap{{QStringLiteral("numero"), 2}}});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(
        rig.service->byKey(QStringLiteral("__ingresso1__")).value(QStringLiteral("nome")).toString(),
        QStringLiteral("Pulpito"));
    // An empty list is a change as well: the rows of the inputs go and the logo stays.
    rig.service->setInputs({});
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rig.keys(), QStringList{QStringLiteral("__logo__")});
}

void TestBackgroundService::filesSharingAKey()
{
    // Both files below give the key "Onde", and this single entry is all that is stored for them.
    Rig rig({{QStringLiteral("Onde"),
              QJsonObject{{QStringLiteral("tono"), QStringLiteral("chiaro")}}}});
    const QString video = rig.file(QStringLiteral("Onde.mp4"));
    rig.picture(QStringLiteral("Onde.png"));
    rig.service->scan(rig.folder(), false);
    QCOMPARE(rig.service->model()->count(), 3);
    // Rows need distinct keys. The first file by name, Onde.mp4, keeps the plain key, and the
    // second gets "#2" appended.
    QCOMPARE(rig.keys(), (QStringList{QStringLiteral("__logo__"), QStringLiteral("Onde"),
                                      QStringLiteral("Onde#2")}));
    const QVariantMap first = rig.service->byKey(QStringLiteral("Onde"));
    QCOMPARE(first.value(QStringLiteral("url")).toString(), fileUrl(video));
    QCOMPARE(first.value(QStringLiteral("tono")).toString(), QStringLiteral("chiaro"));
    // The second row still reads the entry stored under "Onde": nothing is stored for "Onde#2",
    // yet the row is light.
    QCOMPARE(rig.service->model()->get(2).value(QStringLiteral("tono")).toString(),
             QStringLiteral("chiaro"));
}

void TestBackgroundService::categoriesFollowListedBackgrounds()
{
    // The list of categories joins those of the rows shown with those kept by name under
    // "__categorie__". "Blu" is in both and "Vuota" only in the kept list, while "Orfana" belongs
    // to an entry that has no row.
    Rig rig({{QStringLiteral("__logo__"),
              QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("Zeta")}}}},
             {QStringLiteral("__ingresso1__"),
              QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("Camere")}}}},
             {QStringLiteral("a"),
              QJsonObject{{QStringLiteral("categorie"),
                           QJsonArray{QStringLiteral("Lente"), QStringLiteral("Blu")}}}},
             {QStringLiteral("cancellato"),
              QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("Orfana")}}}},
             {QStringLiteral("__categorie__"),
              orderOf({QStringLiteral("Vuota"), QStringLiteral("Blu")})}});
    rig.file(QStringLiteral("a.mp4"));
    rig.file(QStringLiteral("b.mp4"));
    rig.service->scan(rig.folder(), false);
    // Input 1 is not listed yet: its category is not in use.
    QCOMPARE(rig.service->categories(),
             (QStringList{QStringLiteral("Blu"), QStringLiteral("Lente"), QStringLiteral("Vuota"),
                          QStringLiteral("Zeta")}));
    // Now input 1 has a row, and the category already stored for it comes into use without a new
    // scan.
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1}}});
    QVERIFY(rig.service->categories().contains(QStringLiteral("Camere")));

    // A category only one background used leaves with it.
    rig.service->setCategories(QStringLiteral("a"), {QStringLiteral("Blu")});
    // The call replaced the list of a, which was the only row with "Lente", and the kept list does
    // not hold that name either.
    QVERIFY(!rig.service->categories().contains(QStringLiteral("Lente")));

    // Repeats are stored as given.
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->setCategories(QStringLiteral("b"),
                               {QStringLiteral("Nuova"), QStringLiteral("Nuova")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.storedEntry(QStringLiteral("b")).value(QStringLiteral("categorie")).toStringList(),
             (QStringList{QStringLiteral("Nuova"), QStringLiteral("Nuova")}));
    QCOMPARE(
        rig.service->byKey(QStringLiteral("b")).value(QStringLiteral("categorie")).toStringList(),
        (QStringList{QStringLiteral("Nuova"), QStringLiteral("Nuova")}));
    // The entry keeps the name twice, but the joined list shows it once.
    QCOMPARE(rig.service->categories().count(QStringLiteral("Nuova")), 1);

    // A key without a row still gets its entry.
    rig.service->setCategories(QStringLiteral("altrove"), {QStringLiteral("X")});
    QCOMPARE(
        rig.storedEntry(QStringLiteral("altrove")).value(QStringLiteral("categorie")).toStringList(),
        QStringList{QStringLiteral("X")});
    // Stored but not listed: with no row for "altrove" its category is not in use.
    QVERIFY(!rig.service->categories().contains(QStringLiteral("X")));
}

// "kept" is the stored list after the call. The rig starts with "Vuota" kept and "Blu" used by a,
// so a name is added only if, once trimmed, it matches neither.
void TestBackgroundService::addCategory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("new, trimmed") << QStringLiteral("  Feste ")
                                  << QStringList{QStringLiteral("Vuota"), QStringLiteral("Feste")};
    QTest::newRow("already used") << QStringLiteral(" Blu") << QStringList{QStringLiteral("Vuota")};
    QTest::newRow("already kept") << QStringLiteral("Vuota")
                                  << QStringList{QStringLiteral("Vuota")};
    // Names are compared with their case, so "blu" is a new category beside "Blu".
    QTest::newRow("other case") << QStringLiteral("blu")
                                << QStringList{QStringLiteral("Vuota"), QStringLiteral("blu")};
    QTest::newRow("blanks") << QStringLiteral("   ") << QStringList{QStringLiteral("Vuota")};
}

void TestBackgroundService::addCategory()
{
    QFETCH(QString, name);
    QFETCH(QStringList, kept);
    Rig rig({{QStringLiteral("a"),
              QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("Blu")}}}},
             {QStringLiteral("__categorie__"), orderOf({QStringLiteral("Vuota")})}});
    rig.file(QStringLiteral("a.mp4"));
    rig.service->scan(rig.folder(), false);
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->addCategory(name);

    // The kept list starts with one name, so a second one means that something was added.
    const bool added = kept.size() > 1;
    // When nothing is added nobody is told, so views are not refreshed for nothing.
    QCOMPARE(changed.count(), added ? 1 : 0);
    QCOMPARE(rig.storedList(QStringLiteral("__categorie__")), kept);
    if (added)
        QVERIFY(rig.service->categories().contains(kept.last()));

    // The kept list is read again at every scan.
    rig.service->scan(rig.folder(), false);
    // "Blu" from the background and "Vuota" from the kept list make 2; the added name makes 3.
    QCOMPARE(rig.service->categories().size(), added ? 3 : 2);
}

void TestBackgroundService::renameCategory()
{
    // A is to be renamed to B, which is already in use. The entries cover the cases that can go
    // wrong: A and B on the same background, B alone, A on the logo and on an input, A on an entry
    // without a row, and A in the kept list.
    Rig rig(
        {{QStringLiteral("__logo__"),
          QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("A")}}}},
         {QStringLiteral("__ingresso1__"),
          QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("A")}},
                      {QStringLiteral("tono"), QStringLiteral("chiaro")}}},
         {QStringLiteral("ab"),
          QJsonObject{{QStringLiteral("categorie"),
                       QJsonArray{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}}}},
         {QStringLiteral("b"),
          QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("B")}}}},
         {QStringLiteral("via"),
          QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("A")}}}},
         {QStringLiteral("__categorie__"), orderOf({QStringLiteral("Solo"), QStringLiteral("A")})}});
    rig.file(QStringLiteral("ab.mp4"));
    rig.file(QStringLiteral("b.mp4"));
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1}}});
    rig.service->scan(rig.folder(), false);
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);

    // Blank or unchanged new names do nothing.
    rig.service->renameCategory(QStringLiteral("A"), QStringLiteral("  "));
    // The new name is trimmed before it is compared, so " A " is no change.
    rig.service->renameCategory(QStringLiteral("A"), QStringLiteral(" A "));
    QCOMPARE(changed.count(), 0);

    rig.service->renameCategory(QStringLiteral("A"), QStringLiteral(" B "));
    // The rename touches several entries and the kept list but gives a single signal.
    QCOMPARE(changed.count(), 1);
    auto categoriesOf = [&rig](const QString &key) {
        return rig.storedEntry(key).value(QStringLiteral("categorie")).toStringList();
    };
    // C, A, B would turn into C, B, B; the merge leaves only one B, and C keeps its place.
    QCOMPARE(categoriesOf(QStringLiteral("ab")),
             (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
    QCOMPARE(categoriesOf(QStringLiteral("b")), QStringList{QStringLiteral("B")});
    QCOMPARE(categoriesOf(QStringLiteral("__logo__")), QStringList{QStringLiteral("B")});
    QCOMPARE(categoriesOf(QStringLiteral("__ingresso1__")), QStringList{QStringLiteral("B")});
    // Fields other than the categories come through the rename untouched.
    QCOMPARE(
        rig.storedEntry(QStringLiteral("__ingresso1__")).value(QStringLiteral("tono")).toString(),
        QStringLiteral("chiaro"));
    // "via" has no file, yet its entry is renamed too. Otherwise the old name would come back
    // together with the file.
    QCOMPARE(categoriesOf(QStringLiteral("via")), QStringList{QStringLiteral("B")});
    // Used by backgrounds, the new name is kept by name too.
    QCOMPARE(rig.storedList(QStringLiteral("__categorie__")),
             (QStringList{QStringLiteral("Solo"), QStringLiteral("B")}));
    QCOMPARE(rig.service->categories(),
             (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Solo")}));

    // A category only the kept list holds moves to its new name.
    rig.service->renameCategory(QStringLiteral("Solo"), QStringLiteral("Unica"));
    QCOMPARE(rig.service->categories(),
             (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Unica")}));
    // The list was Solo, B. The old name is taken out and the new one goes to the end, so the
    // order is B, Unica and not Unica, B.
    QCOMPARE(rig.storedList(QStringLiteral("__categorie__")),
             (QStringList{QStringLiteral("B"), QStringLiteral("Unica")}));
}

void TestBackgroundService::deleteCategoryKeepsBackgrounds()
{
    // X is on the logo, on an input, twice on a file and in the kept list, so a place that was
    // passed over would leave it visible.
    Rig rig({{QStringLiteral("__logo__"),
              QJsonObject{{QStringLiteral("categorie"), QJsonArray{QStringLiteral("X")}}}},
             {QStringLiteral("__ingresso2__"),
              QJsonObject{{QStringLiteral("categorie"),
                           QJsonArray{QStringLiteral("X"), QStringLiteral("Y")}}}},
             {QStringLiteral("a"), QJsonObject{{QStringLiteral("categorie"),
                                                QJsonArray{QStringLiteral("X"), QStringLiteral("Y"),
                                                           QStringLiteral("X")}},
                                               {QStringLiteral("tono"), QStringLiteral("scuro")}}},
             {QStringLiteral("__categorie__"), orderOf({QStringLiteral("X")})}});
    rig.file(QStringLiteral("a.mp4"));
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 2}}});
    rig.service->scan(rig.folder(), false);
    QCOMPARE(rig.service->categories(), (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));

    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->deleteCategory(QStringLiteral("X"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.service->categories(), QStringList{QStringLiteral("Y")});
    // The logo, the input and the file are all still listed; only the label is gone.
    QCOMPARE(rig.keys().size(), 3);
    // Each occurrence of X is removed, so X, Y, X becomes Y. Comparing the whole entry also shows
    // that the tone is left alone.
    QCOMPARE(rig.storedEntry(QStringLiteral("a")),
             (QVariantMap{{QStringLiteral("categorie"), QVariantList{QStringLiteral("Y")}},
                          {QStringLiteral("tono"), QStringLiteral("scuro")}}));
    QCOMPARE(
        rig.storedEntry(QStringLiteral("__logo__")).value(QStringLiteral("categorie")).toStringList(),
        QStringList());
    QCOMPARE(rig.storedEntry(QStringLiteral("__ingresso2__"))
                 .value(QStringLiteral("categorie"))
                 .toStringList(),
             QStringList{QStringLiteral("Y")});
    // X was the only kept name. It has to leave this list too, or it would still be offered with
    // no background using it.
    QCOMPARE(rig.storedMeta()
                 .value(QStringLiteral("__categorie__"))
                 .toObject()
                 .value(QStringLiteral("lista"))
                 .toArray(),
             QJsonArray());
}

void TestBackgroundService::handSetTone()
{
    // An entry as an analysis leaves it, with a measured luminance that says dark; the tone set by
    // hand below contradicts it.
    Rig rig(
        {{QStringLiteral("a"), QJsonObject{{QStringLiteral("luminanza"), 0.2},
                                           {QStringLiteral("tono"), QStringLiteral("scuro")}}}});
    rig.file(QStringLiteral("a.mp4"));
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1}}});
    rig.service->scan(rig.folder(), false);

    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.service->setTone(QStringLiteral("a"), QStringLiteral("chiaro"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.service->byKey(QStringLiteral("a")).value(QStringLiteral("tono")).toString(),
             QStringLiteral("chiaro"));
    // The measured luminance stays as it was. "tonoAMano" marks the tone as chosen by hand, which
    // is what makes a later analysis leave it alone.
    QCOMPARE(rig.storedEntry(QStringLiteral("a")),
             (QVariantMap{{QStringLiteral("luminanza"), 0.2},
                          {QStringLiteral("tono"), QStringLiteral("chiaro")},
                          {QStringLiteral("tonoAMano"), true}}));

    // The input has no stored entry yet; setting its tone creates one.
    rig.service->setTone(QStringLiteral("__ingresso1__"), QStringLiteral("chiaro"));
    QCOMPARE(
        rig.service->byKey(QStringLiteral("__ingresso1__")).value(QStringLiteral("tono")).toString(),
        QStringLiteral("chiaro"));

    // The choice is stored for the logo as for any other key, but its row goes on showing the dark
    // tone.
    rig.service->setTone(QStringLiteral("__logo__"), QStringLiteral("chiaro"));
    QCOMPARE(rig.storedEntry(QStringLiteral("__logo__")).value(QStringLiteral("tono")).toString(),
             QStringLiteral("chiaro"));
    QCOMPARE(rig.service->byKey(QStringLiteral("__logo__")).value(QStringLiteral("tono")).toString(),
             QStringLiteral("scuro"));
}

void TestBackgroundService::thumbnailCoversTarget_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("16:9") << QSize(1920, 1080) << QSize(384, 216);
    QTest::newRow("4:3") << QSize(1024, 768) << QSize(384, 288);
    QTest::newRow("wide") << QSize(800, 200) << QSize(864, 216);
    QTest::newRow("small is enlarged") << QSize(192, 108) << QSize(384, 216);
}

void TestBackgroundService::thumbnailCoversTarget()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    Rig rig;
    rig.picture(QStringLiteral("foto.png"), picture);
    rig.scanAndAnalyse();

    const QString file = rig.thumbnail(QStringLiteral("foto"));
    QCOMPARE(TestSupport::readAll(file).left(3), QByteArray("\xFF\xD8\xFF")); // a JPEG
    QCOMPARE(QImage(file).size(), thumbnail);
    // There was no entry before, so the first analysis stores version 1.
    QCOMPARE(
        rig.service->byKey(QStringLiteral("foto")).value(QStringLiteral("miniatura")).toString(),
        fileUrl(file) + QStringLiteral("?v=1"));
}

void TestBackgroundService::toneFromMeasuredLuminance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<double>("luminance");
    // 140/255 is about 0.549 and 141/255 about 0.553. They lie on either side of the 0.55 limit,
    // yet both are stored as 0.55. The tone must therefore come from the exact value; worked out
    // from the rounded one, both greys would be the same.
    QTest::newRow("grey 140") << QColor(140, 140, 140) << QStringLiteral("scuro") << 0.55;
    QTest::newRow("grey 141") << QColor(141, 141, 141) << QStringLiteral("chiaro") << 0.55;
    QTest::newRow("white") << QColor(Qt::white) << QStringLiteral("chiaro") << 1.0;
    QTest::newRow("black") << QColor(Qt::black) << QStringLiteral("scuro") << 0.0;
    // Green and red show that the channels are weighted and not averaged, since a plain mean would
    // give 0.33 for both. The values fit the usual weights of 0.7152 for green and 0.2126 for red.
    QTest::newRow("pure green") << QColor(0, 255, 0) << QStringLiteral("chiaro") << 0.72;
    QTest::newRow("pure red") << QColor(255, 0, 0) << QStringLiteral("scuro") << 0.21;
}

void TestBackgroundService::toneFromMeasuredLuminance()
{
    QFETCH(QColor, colour);
    QFETCH(QString, tone);
    QFETCH(double, luminance);
    Rig rig;
    // PNG is lossless, which matters here: a colour shifted by a single step would move grey 140
    // across the limit. With one colour throughout, scaling does not change the mean either.
    rig.picture(QStringLiteral("tinta.png"), QSize(320, 180), colour);
    rig.scanAndAnalyse();

    const QVariantMap stored = rig.storedEntry(QStringLiteral("tinta"));
    QCOMPARE(stored.value(QStringLiteral("tono")).toString(), tone);
    QCOMPARE(stored.value(QStringLiteral("luminanza")).toDouble(), luminance);
    QCOMPARE(stored.value(QStringLiteral("v")).toInt(), 1);
    QCOMPARE(rig.service->byKey(QStringLiteral("tinta")).value(QStringLiteral("tono")).toString(),
             tone);
}

void TestBackgroundService::storedAnalysis_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<double>("rounded");
    QTest::newRow("just below") << 0.5490 << QStringLiteral("scuro") << 0.55;
    // The limit itself still counts as dark; light begins above it.
    QTest::newRow("exactly 0.55 is dark") << 0.55 << QStringLiteral("scuro") << 0.55;
    QTest::newRow("just above") << 0.5529 << QStringLiteral("chiaro") << 0.55;
    // 0.125 is exact in binary, so this is a true half: 12.5 hundredths are rounded up to 13.
    QTest::newRow("half rounds up") << 0.125 << QStringLiteral("scuro") << 0.13;
}

void TestBackgroundService::storedAnalysis()
{
    QFETCH(double, luminance);
    QFETCH(QString, tone);
    QFETCH(double, rounded);
    // An earlier version and a category are in place, to show that the version goes on from 6 to 7
    // and that the other fields survive.
    Rig rig({{QStringLiteral("a"),
              QJsonObject{{QStringLiteral("v"), 6},
                          {QStringLiteral("categorie"), QJsonArray{QStringLiteral("K")}}}}});
    // Feeds the result in directly, with no file, row or pool job, so that luminances can be tried
    // that no 8-bit colour would give exactly.
    rig.service->applyAnalysis(QStringLiteral("a"), true, luminance);
    QCOMPARE(rig.storedEntry(QStringLiteral("a")),
             (QVariantMap{{QStringLiteral("categorie"), QVariantList{QStringLiteral("K")}},
                          {QStringLiteral("luminanza"), rounded},
                          {QStringLiteral("tono"), tone},
                          {QStringLiteral("v"), 7}}));

    // A thumbnail that was not saved stores nothing, not even the tone.
    rig.service->applyAnalysis(QStringLiteral("b"), false, 0.9);
    QVERIFY(!rig.storedMeta().contains(QStringLiteral("b")));
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("b")));
}

void TestBackgroundService::versionRisesWithEveryAnalysis()
{
    Rig rig;
    rig.picture(QStringLiteral("foto.png"));
    QSignalSpy changed(rig.service.get(), &BackgroundService::changed);
    rig.scanAndAnalyse();
    QCOMPARE(changed.count(), 2); // the scan, then the stored analysis
    QCOMPARE(
        rig.service->byKey(QStringLiteral("foto")).value(QStringLiteral("miniatura")).toString(),
        fileUrl(rig.thumbnail(QStringLiteral("foto"))) + QStringLiteral("?v=1"));

    // Nothing is lacking: a rescan analyses nothing.
    rig.scanAndAnalyse();
    QCOMPARE(rig.storedEntry(QStringLiteral("foto")).value(QStringLiteral("v")).toInt(), 1);

    // A missing thumbnail alone is enough to queue the background again, although its tone is
    // still stored.
    QVERIFY(QFile::remove(rig.thumbnail(QStringLiteral("foto"))));
    rig.scanAndAnalyse();
    QCOMPARE(rig.storedEntry(QStringLiteral("foto")).value(QStringLiteral("v")).toInt(), 2);
    // The new version reaches the row as well, so the thumbnail's URL changes with the new file.
    QVERIFY(rig.service->byKey(QStringLiteral("foto"))
                .value(QStringLiteral("miniatura"))
                .toString()
                .endsWith(QStringLiteral("?v=2")));
}

void TestBackgroundService::handSetToneSurvivesAnalysis()
{
    Rig rig(
        {{QStringLiteral("bianco"), QJsonObject{{QStringLiteral("tono"), QStringLiteral("scuro")},
                                                {QStringLiteral("tonoAMano"), true}}}});
    rig.picture(QStringLiteral("bianco.png"), QSize(64, 36), Qt::white);
    rig.scanAndAnalyse(); // queued: no thumbnail yet
    // White measures 1.0, which would mean light. The mark "tonoAMano" keeps the stored dark tone,
    // while the luminance and the version are written as usual.
    QCOMPARE(rig.storedEntry(QStringLiteral("bianco")),
             (QVariantMap{{QStringLiteral("luminanza"), 1.0},
                          {QStringLiteral("tono"), QStringLiteral("scuro")},
                          {QStringLiteral("tonoAMano"), true},
                          {QStringLiteral("v"), 1}}));
    QCOMPARE(rig.service->byKey(QStringLiteral("bianco")).value(QStringLiteral("tono")).toString(),
             QStringLiteral("scuro"));
}

void TestBackgroundService::completeBackgroundsAreNotAnalysed()
{
    // Only a background with both a tone and a thumbnail is complete. "fatto" has both,
    // "senzatono" has an empty tone, which counts as none, and the clip has a thumbnail but no
    // entry.
    Rig rig(
        {{QStringLiteral("fatto"),
          QJsonObject{{QStringLiteral("tono"), QStringLiteral("scuro")}, {QStringLiteral("v"), 3}}},
         {QStringLiteral("senzatono"), QJsonObject{{QStringLiteral("tono"), QString()}}}});
    // White although its stored tone is dark, so an analysis by mistake would show.
    rig.picture(QStringLiteral("fatto.png"), QSize(64, 36), Qt::white);
    rig.picture(QStringLiteral("senzatono.png"));
    rig.file(QStringLiteral("clip.mp4"));
    QVERIFY(TestSupport::writeAll(rig.thumbnail(QStringLiteral("fatto")), "jpeg"));
    QVERIFY(TestSupport::writeAll(rig.thumbnail(QStringLiteral("senzatono")), "jpeg"));
    QVERIFY(TestSupport::writeAll(rig.thumbnail(QStringLiteral("clip")), "jpeg"));
    rig.service->setInputs({QVariantMap{{QStringLiteral("numero"), 1}}});
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    // The video without a tone is handed to a decoder; the logo and inputs never are.
    QTRY_COMPARE(rig.grabbers.size(), 1);
    QCOMPARE(rig.grabber(0)->videoPath(),
             QFileInfo(rig.folder() + QStringLiteral("/clip.mp4")).absoluteFilePath());
    // Without a result for the video the queue would stay on it; the failure lets the analysis
    // end.
    rig.grabber(0)->fail();
    QTRY_VERIFY(!finished.isEmpty());

    QCOMPARE(rig.storedEntry(QStringLiteral("fatto")).value(QStringLiteral("v")).toInt(), 3);
    // The made-up bytes are still there, so the thumbnail of the complete background was not
    // written again.
    QCOMPARE(TestSupport::readAll(rig.thumbnail(QStringLiteral("fatto"))), QByteArray("jpeg"));
    QCOMPARE(rig.storedEntry(QStringLiteral("senzatono")).value(QStringLiteral("v")).toInt(), 1);
    QCOMPARE(rig.grabbers.size(), 1);
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("__logo__"))));
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("__ingresso1__"))));
}

void TestBackgroundService::undecodablePictureIsSkipped()
{
    Rig rig;
    // The prefix puts it first in the queue, so the good picture is reached only if the failure
    // does not stop the chain.
    rig.file(QStringLiteral("a-rotta.png"), "not a picture");
    rig.picture(QStringLiteral("b-buona.png"));
    rig.scanAndAnalyse();
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("a-rotta"))));
    // No entry is stored for the failed picture, so it still lacks its tone and thumbnail.
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("a-rotta")));
    QCOMPARE(rig.storedEntry(QStringLiteral("b-buona")).value(QStringLiteral("v")).toInt(), 1);
}

void TestBackgroundService::unwritableThumbnailStoresNothing()
{
    Rig rig;
    // A file where the thumbnail folder should be: no thumbnail can be written.
    QVERIFY(TestSupport::writeAll(rig.root + QStringLiteral("/sfondi-miniature"), "file"));
    rig.picture(QStringLiteral("foto.png"));
    rig.scanAndAnalyse();
    // With the thumbnail not saved, the measured tone is dropped as well.
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("foto")));
    QCOMPARE(
        rig.service->byKey(QStringLiteral("foto")).value(QStringLiteral("miniatura")).toString(),
        QString());

    // Once the folder can be made, the next scan analyses it again.
    QVERIFY(QFile::remove(rig.root + QStringLiteral("/sfondi-miniature")));
    rig.scanAndAnalyse();
    // The version is 1 and not 2, because the failed attempt left nothing behind.
    QCOMPARE(rig.storedEntry(QStringLiteral("foto")).value(QStringLiteral("v")).toInt(), 1);
}

void TestBackgroundService::videoUsesTenthFrameSignal()
{
    Rig rig;
    const QString clip = rig.file(QStringLiteral("clip.mp4"));
    // Comes after the clip by name, so it shows whether the queue goes on once the video is done.
    rig.picture(QStringLiteral("dopo.png"));
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    QTRY_COMPARE(rig.grabbers.size(), 1);
    FakeGrabber *grabber = rig.grabber(0);
    QCOMPARE(grabber->videoPath(), QFileInfo(clip).absoluteFilePath());

    // Nine signals are skipped, invalid ones included; then an invalid frame is ignored.
    grabber->sendInvalid();
    for (int i = 0; i < 8; ++i)
        grabber->send(filled(QSize(160, 90), Qt::black));
    grabber->sendInvalid();
    QVERIFY(!grabber->stopped());
    // The first nine signals are one invalid and eight black frames, and the tenth is invalid.
    // This eleventh is the first usable one after the nine. Its white tells it apart: if a black
    // frame had been taken, the tone below would be dark.
    grabber->send(filled(QSize(160, 90), Qt::white));
    // Checked before the event loop runs again. The grabber is deleted during the wait that
    // follows, so the plain pointer must not be used after this line.
    QVERIFY(grabber->stopped());
    QTRY_VERIFY(rig.grabbers.at(0).isNull()); // the decoder is let go

    QTRY_VERIFY(!finished.isEmpty());
    const QVariantMap stored = rig.storedEntry(QStringLiteral("clip"));
    QCOMPARE(stored.value(QStringLiteral("tono")).toString(), QStringLiteral("chiaro"));
    QCOMPARE(stored.value(QStringLiteral("luminanza")).toDouble(), 1.0);
    // 160 x 90 is enlarged by 2.4, by the same rule as for pictures.
    QCOMPARE(QImage(rig.thumbnail(QStringLiteral("clip"))).size(), QSize(384, 216));
    QCOMPARE(rig.storedEntry(QStringLiteral("dopo")).value(QStringLiteral("v")).toInt(), 1);
    // The picture was analysed without a second player.
    QCOMPARE(rig.grabbers.size(), 1);
}

void TestBackgroundService::failedVideoGoesOnToNext()
{
    Rig rig;
    rig.file(QStringLiteral("a-rotto.mp4"));
    rig.file(QStringLiteral("b.mov"));
    rig.service->scan(rig.folder(), false);
    QTRY_COMPARE(rig.grabbers.size(), 1);
    rig.grabber(0)->fail();
    // The player is stopped at once when it fails, before the next one is made.
    QVERIFY(rig.grabber(0)->stopped());
    QTRY_COMPARE(rig.grabbers.size(), 2);
    QVERIFY(rig.grabber(1)->videoPath().endsWith(QStringLiteral("/b.mov")));
    QTRY_VERIFY(rig.grabbers.at(0).isNull());
    // A failure stores nothing, so the background still counts as not analysed.
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("a-rotto")));

    // Nine signals are skipped and the tenth is used.
    for (int i = 0; i < 10; ++i)
        rig.grabber(1)->send(filled(QSize(160, 90), Qt::black));
    QTRY_COMPARE(rig.storedEntry(QStringLiteral("b")).value(QStringLiteral("tono")).toString(),
                 QStringLiteral("scuro"));
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("a-rotto")));
}

// A grab that gave no frame does not leave the background without its thumbnail for the rest of
// the run: once the others are done, the video is tried again by itself.
void TestBackgroundService::videoWithoutFrameIsTriedAgain()
{
    Rig rig;
    rig.file(QStringLiteral("a.mp4"));
    rig.picture(QStringLiteral("b.png"));
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    QTRY_COMPARE(rig.grabbers.size(), 1);
    rig.grabber(0)->fail();
    // The end is announced although the video still has no thumbnail; the new attempt comes later
    // and is announced by a signal of its own.
    QTRY_VERIFY(!finished.isEmpty());
    QVERIFY(rig.library.backgroundMeta().contains(QStringLiteral("b")));
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("a"))));

    // No scan is made here: the second player comes from the service itself. The 30000 ms are the
    // limit of this wait, not the delay that is expected.
    QTRY_COMPARE_WITH_TIMEOUT(rig.grabbers.size(), 2, 30000);
    QVERIFY(rig.grabber(1)->videoPath().endsWith(QStringLiteral("/a.mp4")));
    for (int i = 0; i < 10; ++i)
        rig.grabber(1)->send(filled(QSize(160, 90), Qt::white));
    QTRY_COMPARE(finished.size(), 2);
    QVERIFY(QFileInfo::exists(rig.thumbnail(QStringLiteral("a"))));
    QCOMPARE(rig.storedEntry(QStringLiteral("a")).value(QStringLiteral("tono")).toString(),
             QStringLiteral("chiaro"));
    // The new attempt fills in the existing row; it adds none and moves none.
    QCOMPARE(rig.keys(), QStringList({QStringLiteral("__logo__"), QStringLiteral("a"),
                                      QStringLiteral("b")}));
    QVERIFY(!rig.service->byKey(QStringLiteral("a")).value(QStringLiteral("miniatura")).toString().isEmpty());
}

void TestBackgroundService::rescanDuringVideoKeepsOnePlayer()
{
    Rig rig;
    rig.file(QStringLiteral("a.mp4"));
    rig.service->scan(rig.folder(), false);
    QTRY_COMPARE(rig.grabbers.size(), 1);

    // Added while the player for a is at work, so the rescan finds two backgrounds to analyse.
    rig.picture(QStringLiteral("b.png"));
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    // If the rescan started a step of its own it would come through the event loop, so the events
    // are delivered before the checks.
    QVERIFY(TestSupport::postedEventsDelivered());
    QCOMPARE(rig.grabbers.size(), 1);
    QVERIFY(!rig.grabber(0)->stopped());
    // b has to wait its turn until the running video has ended.
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("b")));

    // The video's end continues with the refilled queue: a again, then b.
    for (int i = 0; i < 10; ++i)
        rig.grabber(0)->send(filled(QSize(160, 90), Qt::black));
    // a had nothing stored when the queue was refilled, so it is in it again. A second player is
    // made for it although the first one's result has been stored by now.
    QTRY_COMPARE(rig.grabbers.size(), 2);
    QCOMPARE(rig.library.backgroundMeta()
                 .value(QStringLiteral("a"))
                 .toMap()
                 .value(QStringLiteral("v"))
                 .toInt(),
             1);
    // The second attempt at a fails, and the queue goes on to b.
    rig.grabber(1)->fail();
    QTRY_VERIFY(!finished.isEmpty());
    QCOMPARE(rig.storedEntry(QStringLiteral("b")).value(QStringLiteral("v")).toInt(), 1);
}

void TestBackgroundService::videoWithoutFrameIsGivenUpAfterTwentySeconds()
{
    Rig rig;
    rig.file(QStringLiteral("a-corto.mp4"));
    rig.file(QStringLiteral("b.mp4"));
    QElapsedTimer clock;
    // Started before the scan, so the measured time cannot come out shorter than the real wait.
    clock.start();
    rig.service->scan(rig.folder(), false);
    QTRY_COMPARE(rig.grabbers.size(), 1);
    // A clip that ends before its tenth frame signal.
    for (int i = 0; i < 9; ++i)
        rig.grabber(0)->send(filled(QSize(160, 90), Qt::white));

    // A coarse timer may run out up to 5 % early.
    QTRY_COMPARE(rig.grabbers.size(), 2);
    // 20 seconds less 5 % are 19000 ms.
    QVERIFY2(clock.elapsed() >= 19000, QByteArray::number(clock.elapsed()));
    // The null check comes first, since grabber(0) returns null once the player has been deleted.
    QVERIFY(rig.grabbers.at(0).isNull() || rig.grabber(0)->stopped());
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("a-corto")));
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("a-corto"))));
}

void TestBackgroundService::nothingStoredWhileClosing()
{
    Rig rig;
    rig.picture(QStringLiteral("a-foto.png"));
    rig.file(QStringLiteral("clip.mp4"));
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    // The picture comes first and is stored before the video starts.
    QTRY_COMPARE(rig.grabbers.size(), 1);
    QVERIFY(rig.library.backgroundMeta().contains(QStringLiteral("a-foto")));

    // Set while the video is still running, so its result arrives during the shutdown.
    Shutdown::closing = true;
    // The tenth of these would be used for the thumbnail if the program were not closing.
    for (int i = 0; i < 10; ++i)
        rig.grabber(0)->send(filled(QSize(160, 90), Qt::white));
    // Wait for the jobs first and deliver their results afterwards. The other way round a result
    // posted late would be missed, and the checks below would prove nothing.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QVERIFY(TestSupport::postedEventsDelivered());
    QVERIFY(!rig.library.backgroundMeta().contains(QStringLiteral("clip")));
    // Not even the thumbnail file is written, so no thumbnail is left without an entry.
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("clip"))));
    QVERIFY(finished.isEmpty()); // the chain stops
}

void TestBackgroundService::serviceGoneBeforeJobsEnd()
{
    Rig rig;
    // Large pictures keep the job busy, which makes it likely that it is still running when the
    // service goes.
    for (int i = 0; i < 3; ++i)
        rig.picture(QStringLiteral("foto%1.png").arg(i), QSize(1920, 1080));
    rig.service->scan(rig.folder(), false);
    // The first step starts its pool job.
    QVERIFY(TestSupport::postedEventsDelivered(1));
    // From here on the job has no service to report to.
    rig.service.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    // Queued results find no service and do nothing.
    QVERIFY(TestSupport::postedEventsDelivered());
    // foto2 is last of the three and needs the service to start its job. foto0 is not checked,
    // because its job had already started and may have finished its file.
    QVERIFY(!QFileInfo::exists(rig.thumbnail(QStringLiteral("foto2"))));
}

void TestBackgroundService::realVideoGetsThumbnail()
{
    // Without the fake factory the clip goes through the decoder the service uses by itself.
    Rig rig(QJsonObject(), false);
    // Motion JPEG in an AVI container under the name .m4v: the suffix gets the file listed, while
    // the content is what the decoder has to read.
    QVERIFY(TestSupport::writeAll(rig.folder() + QStringLiteral("/clip.m4v"),
                                  TestSupport::motionJpegAvi(QSize(320, 240), 20, Qt::white)));
    QSignalSpy finished(rig.service.get(), &BackgroundService::analysisFinished);
    rig.service->scan(rig.folder(), false);
    QElapsedTimer clock;
    clock.start();
    // Waits in slices of 200 ms, up to a minute in all, because a real decoder takes its own time.
    // Each slice runs the event loop that the decoder and the service need.
    while (finished.isEmpty() && clock.elapsed() < 60000)
        finished.wait(200);
    QVERIFY(!finished.isEmpty());
    if (!rig.library.backgroundMeta().contains(QStringLiteral("clip")))
        QSKIP("No video decoder of the media back end could read the test video");

    // 320 x 240 needs a factor of 1.2 for the width and 0.9 for the height; 1.2 gives 384 x 288.
    QCOMPARE(QImage(rig.thumbnail(QStringLiteral("clip"))).size(), QSize(384, 288));
    const QVariantMap stored = rig.storedEntry(QStringLiteral("clip"));
    QCOMPARE(stored.value(QStringLiteral("tono")).toString(), QStringLiteral("chiaro"));
    // Not compared with exactly 1.0, since lossy coding and the colour conversion of a video can
    // shift white a little.
    QVERIFY(stored.value(QStringLiteral("luminanza")).toDouble() > 0.9);
}

// The test class is declared in a source file, so the generated meta-object code has to be
// included after it, at the end.
QTEST_MAIN(TestBackgroundService)
#include "tst_backgroundservice.moc"
