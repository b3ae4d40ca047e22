/*
 * Checks how a Library treats the media it refers to: resolving paths, keeping the list of linked
 * files outside its folder, fingerprinting content, and moving entries to the trash and purging
 * them by age. Before each test, init() swaps in a Library on an empty root with its clock fixed
 * at endOfMarch, so names and ages that depend on the date can be computed exactly. Link changes
 * show in memory at once but reach the disk through deferred writes, so tests call flushDeferred()
 * before they read or overwrite the list file. The trash tests build names with stampDaysAgo() and
 * compare what purging leaves behind.
 */
#include "common/testsupport.h"
#include "model/library.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace TestSupport;

namespace {

// The library's "now" in these tests. Ages are counted back from here, so 31 days ago is 29
// February 2024, and files really written during a run carry modification times later than this
// clock.
const QDateTime endOfMarch(QDate(2024, 3, 31), QTime(12, 0, 0));
constexpr qint64 mebibyte = 1048576;

// Same layout as the stamps in trash names: stampDaysAgo(31) gives 20240229-120000. A negative
// count gives a stamp in the future, which the emptyTrash test uses.
QString stampDaysAgo(int days)
{
    return endOfMarch.addDays(-days).toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// Builds repeatable content. i * 7 alone would repeat every 256 bytes; the i / 251 term shifts it,
// so byte 0 is 0 while byte 256 is (1792 + 1) & 0xff = 1. Blocks taken from the wrong offset are
// therefore likely to show up in a hash.
QByteArray pattern(qint64 size)
{
    // Leaving the buffer uninitialized is fine only because the loop below writes each byte before
    // the array is returned.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

QString sha1(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row, with init() called before each row.
class TestLibraryMedia : public QObject
{
    Q_OBJECT

private:
    // One scratch folder serves the whole run; tests are kept apart by the numbered library roots
    // inside it.
    ScratchDir scratch;
    Library library;
    // Paths reported by the second callback of the write observer, in the order they arrive.
    QStringList cleared;
    // Numbers the library roots lib-1, lib-2 and so on, so files left by one test or row are not
    // seen by the next.
    int run = 0;

    // Computed on each call because init() changes the root.
    QString trash() const { return library.root() + QStringLiteral("/cestino"); }

    // Hidden and system entries are included so that a leftover cannot go unnoticed, and sorting
    // by name lets tests compare whole lists. A trash folder that does not exist yet gives an
    // empty list.
    QStringList trashEntries() const
    {
        return QDir(trash()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(scratch.isValid());
        // The new Library has to be in place before the clock and the observer are set, since
        // those settings belong to the object being replaced.
        library = Library(scratch.path() + QStringLiteral("/lib-") + QString::number(++run));
        QVERIFY(QDir().mkpath(library.root() + QStringLiteral("/media")));
        library.setClock([] { return endOfMarch; });
        cleared.clear();
        library.setWriteObserver({}, [this](const QString &path) { cleared << path; });
    }

    void mediaPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("linked");
        // An empty path stays empty in each form: no file, no URL, not linked. It must not resolve
        // to the library root.
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("library media")
            << QStringLiteral("media/pres-ab12/pagina-001.png")
            << QStringLiteral("<root>/media/pres-ab12/pagina-001.png") << false;
        // An absolute path counts as linked and is returned unchanged, without the library root in
        // front.
        QTest::newRow("linked file") << QStringLiteral("/srv/video/loop.mp4")
                                     << QStringLiteral("/srv/video/loop.mp4") << true;
    }

    void mediaPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(bool, linked);
        // The table is filled before init() picks the root for a row, so the rows carry a
        // placeholder that is resolved only here.
        file.replace(QStringLiteral("<root>"), library.root());

        QCOMPARE(library.mediaFile(path), file);
        QCOMPARE(Library::isLinked(path), linked);
        QCOMPARE(library.mediaUrl(path),
                 file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString());
        // No row creates its file, so none may be reported as existing. For the linked row this
        // relies on the machine having no /srv/video/loop.mp4.
        QVERIFY(!library.mediaExists(path));
    }

    void mediaExistsAsksTheInjectedTestForLinkedFiles()
    {
        // An absolute path that points inside the library's own media folder. It is the case that
        // separates "absolute" from "outside the library" below.
        const QString inside = library.root() + QStringLiteral("/media/foto.png");
        QVERIFY(writeAll(inside, "png"));
        QVERIFY(library.mediaExists(QStringLiteral("media/foto.png")));
        QVERIFY(library.mediaExists(inside));
        QVERIFY(!library.mediaExists(QStringLiteral("/srv/assente.mp4")));

        QStringList asked;
        // The injected test replaces the disk check for absolute paths and answers the opposite of
        // the disk: yes for the missing file, no for the one that exists. The results below can
        // therefore only come from it.
        library.setLinkedExists([&](const QString &path) {
            asked << path;
            return path == QStringLiteral("/srv/assente.mp4");
        });
        QVERIFY(library.mediaExists(QStringLiteral("/srv/assente.mp4")));
        QVERIFY(!library.mediaExists(inside));
        QVERIFY(library.mediaExists(QStringLiteral("media/foto.png")));
        // The relative path is absent from the list: it was looked up on disk. The absolute path
        // inside the library was asked about like any other absolute path.
        QCOMPARE(asked, QStringList({QStringLiteral("/srv/assente.mp4"), inside}));
    }

    void linkedListKeepsCleanAbsolutePathsOnce()
    {
        const QString file = library.root() + QStringLiteral("/media-collegati.json");
        // This and the next call spell /srv/video/a.mp4 in two ways. Paths are cleaned before they
        // are compared, so the list gets one entry; the relative and the empty path add nothing.
        library.addLinked(QStringLiteral("/srv//video/./a.mp4"));
        library.addLinked(QStringLiteral("/srv/video/x/../a.mp4"));
        library.addLinked(QStringLiteral("relativo/b.mp4"));
        library.addLinked(QString());
        library.addLinked(QStringLiteral("/srv/b.mp4"));

        // Newest first: b.mp4 was added last and stands at the front.
        const QStringList expected{QStringLiteral("/srv/b.mp4"),
                                   QStringLiteral("/srv/video/a.mp4")};
        QCOMPARE(library.linked(), expected);
        // The list is written on the library's worker: landed first.
        library.flushDeferred();
        const QJsonObject stored = readJsonObject(file);
        QCOMPARE(stored.value(QStringLiteral("formato")).toString(),
                 QStringLiteral("quorvella.media-collegati/1"));
        QCOMPARE(stored.value(QStringLiteral("file")).toArray(),
                 QJsonArray::fromStringList(expected));
        // The file must match Qt's indented JSON byte for byte, so the layout is checked along
        // with the values.
        QCOMPARE(readAll(file), QJsonDocument(stored).toJson(QJsonDocument::Indented));

        // Reading the file back must give the same entries in the same order as the list in
        // memory.
        library.loadLinked();
        QCOMPARE(library.linked(), expected);

        library.removeLinked(QStringLiteral("/srv/b.mp4"));
        library.flushDeferred();
        QCOMPARE(readJsonObject(file).value(QStringLiteral("file")).toArray(),
                 QJsonArray{QStringLiteral("/srv/video/a.mp4")});
    }

    void replaceLinked_data()
    {
        QTest::addColumn<QString>("oldPath");
        QTest::addColumn<QString>("newPath");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("/srv/a.mp4");
        const QString b = QStringLiteral("/srv/b.mp4");
        const QString c = QStringLiteral("/srv/c.mp4");
        // The list starts as {a, b}. The replacement takes the place of the old entry, so c stands
        // second and not at the front as a newly added path would.
        QTest::newRow("found elsewhere") << b << c << QStringList{a, c};
        // Putting a in place of b would list it twice, so the b entry simply goes.
        QTest::newRow("new path already listed") << b << a << QStringList{a};
        // A new path that cannot be listed, relative here and empty in the next row, still removes
        // the old one: the call then acts as a removal.
        QTest::newRow("relative new path") << b << QStringLiteral("c.mp4") << QStringList{a};
        QTest::newRow("empty new path") << b << QString() << QStringList{a};
        // With nothing to replace, the new path is not added either.
        QTest::newRow("old path not listed")
            << c << QStringLiteral("/srv/d.mp4") << QStringList{a, b};
        QTest::newRow("relinked to itself") << b << b << QStringList{a, b};
    }

    void replaceLinked()
    {
        QFETCH(QString, oldPath);
        QFETCH(QString, newPath);
        QFETCH(QStringList, expected);
        // Added in reverse, because each new path goes to the front: the result is {a, b}.
        library.addLinked(QStringLiteral("/srv/b.mp4"));
        library.addLinked(QStringLiteral("/srv/a.mp4"));

        library.replaceLinked(oldPath, newPath);

        QCOMPARE(library.linked(), expected);
        library.flushDeferred();
        QCOMPARE(readJsonObject(library.root() + QStringLiteral("/media-collegati.json"))
                     .value(QStringLiteral("file"))
                     .toArray(),
                 QJsonArray::fromStringList(expected));
    }

    void linkedBatchWritesTheListOnceAtItsEnd()
    {
        const QString file = library.root() + QStringLiteral("/media-collegati.json");
        const QString a = QStringLiteral("/srv/a.mp4");
        const QString b = QStringLiteral("/srv/b.mp4");
        const QString c = QStringLiteral("/srv/c.mp4");
        const QString d = QStringLiteral("/srv/d.mp4");
        {
            // Batches nest: only the end of the outermost one writes the list. The braces matter,
            // since the write is triggered when the batch object is destroyed.
            const Library::LinkedBatch outer(library);
            {
                const Library::LinkedBatch inner(library);
                library.addLinked(a);
                library.addLinked(b);
                library.addLinked(QStringLiteral("/srv//b.mp4"));
            }
            // Step by step the list goes from {b, a} to {b, c}, then {c}, then {d, c}. Changes
            // apply in memory at once, and only the write waits.
            library.replaceLinked(a, c);
            library.removeLinked(b);
            library.addLinked(d);
            // Flushing inside the batch finds nothing to write, although the inner batch has
            // already ended. This proves that the inner end queued no write.
            library.flushDeferred();
            QVERIFY(!QFileInfo::exists(file));
        }
        // The same order and the same duplicate rule as one call at a time.
        QCOMPARE(library.linked(), (QStringList{d, c}));
        library.flushDeferred();
        QCOMPARE(readJsonObject(file).value(QStringLiteral("file")).toArray(),
                 (QJsonArray{d, c}));

        // A list of a newer version is never written: each write tried is refused and told.
        QVERIFY(writeAll(file, R"({"formato": "quorvella.media-collegati/2",
                                   "file": ["/srv/a.mp4", "/srv/b.mp4", "/srv/c.mp4"]})"));
        library.loadLinked();
        // The refusal callback serves as a counter of write attempts: with a file of a newer
        // version on disk, each attempt is reported instead of carried out.
        int writes = 0;
        library.setOnWriteRefused([&writes](const QString &) { ++writes; });
        {
            const Library::LinkedBatch batch(library);
            // d is not in the loaded list, so the batch changes nothing and its end attempts no
            // write.
            library.removeLinked(d);
        }
        QCOMPARE(writes, 0);
        {
            const Library::LinkedBatch batch(library);
            for (const QString &path : {a, b, c})
                library.removeLinked(path);
        }
        QCOMPARE(writes, 1);
        QVERIFY(library.linked().isEmpty());
        // Outside a batch each change attempts its own write, which takes the count from 1 to 3.
        library.addLinked(a);
        library.addLinked(b);
        QCOMPARE(writes, 3);
    }

    // Thousands of paths at once: each as if added in turn, duplicates and relative paths left
    // out, one write in all.
    void addingManyLinksAtOnce()
    {
        const QString file = library.root() + QStringLiteral("/media-collegati.json");
        library.addLinked(QStringLiteral("/srv/b.mp4"));
        // Of these six only a and c are new: one is relative, one empty, one repeats a, and
        // /srv//b.mp4 cleans to the b already listed.
        QStringList paths{QStringLiteral("/srv/a.mp4"), QStringLiteral("relativo.mp4"),
                          QStringLiteral("/srv//b.mp4"), QStringLiteral("/srv/c/../c.mp4"),
                          QStringLiteral("/srv/a.mp4"), QString()};
        for (int i = 0; i < 3000; ++i)
            paths << QStringLiteral("/srv/molti/%1.png").arg(i);
        int writes = 0;
        library.setOnWriteRefused([&writes](const QString &) { ++writes; });
        // A newer version's list, written once the program's own write has landed.
        library.flushDeferred();
        QVERIFY(writeAll(file, R"({"formato": "quorvella.media-collegati/2", "file": ["/srv/b.mp4"]})"));
        library.loadLinked();

        library.addLinked(paths);
        QCOMPARE(writes, 1);
        const QStringList linked = library.linked();
        // 3000 generated paths, plus a and c, plus the b that was there before.
        QCOMPARE(linked.size(), 3003);
        // Each path goes in front of the earlier ones, so the last of the batch comes first and
        // the oldest entry, b, ends up last.
        QCOMPARE(linked.first(), QStringLiteral("/srv/molti/2999.png"));
        QCOMPARE(linked.mid(3000), (QStringList{QStringLiteral("/srv/c.mp4"), QStringLiteral("/srv/a.mp4"),
                                                QStringLiteral("/srv/b.mp4")}));
        // One path is already listed and the other is relative, so the list stays as it was and no
        // write is attempted.
        library.addLinked(QStringList{QStringLiteral("/srv/a.mp4"), QStringLiteral("relativo")});
        QCOMPARE(writes, 1);
    }

    void loadLinkedDropsBadEntries()
    {
        // Loading must replace the list in memory, not merge into it: this entry may not survive
        // the load below.
        library.addLinked(QStringLiteral("/vecchio.mp4"));
        // Edited by hand once the program's own write has landed.
        library.flushDeferred();
        QVERIFY(writeAll(library.root() + QStringLiteral("/media-collegati.json"),
                         R"({"formato": "quorvella.media-collegati/1",
                             "file": ["/srv/a.mp4", "relativo.mp4", "", 7, "/srv/b.png", "/srv/a.mp4"]})"));

        library.loadLinked();

        // The relative path, the empty string, the number and the second a.mp4 are dropped. The
        // remaining entries keep the order of the file.
        QCOMPARE(library.linked(),
                 QStringList({QStringLiteral("/srv/a.mp4"), QStringLiteral("/srv/b.png")}));

        // A damaged list is moved aside and leaves the list empty.
        QVERIFY(writeAll(library.root() + QStringLiteral("/media-collegati.json"), "{rotto"));
        library.loadLinked();
        QVERIFY(library.linked().isEmpty());
        // The damaged file is kept under a name that ends in the stamp of the library's clock.
        QVERIFY(QFileInfo::exists(library.root()
                                  + QStringLiteral("/media-collegati.json.illeggibile-")
                                  + endOfMarch.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    }

    void fingerprint_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("whole");
        // Nothing but the size is hashed here: the input is the single character "0".
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("small") << qint64(1000) << true;
        // Below 2 MiB the first and last MiB would overlap, here by half a MiB. The content must
        // be hashed once from start to end, not as two overlapping pieces.
        QTest::newRow("one and a half MiB") << qint64(mebibyte * 3 / 2) << true;
        // At this size the whole content and the two ends are the same bytes. One byte more, in
        // the next row, leaves out the byte at offset 1048576.
        QTest::newRow("exactly 2 MiB") << 2 * mebibyte << true;
        QTest::newRow("2 MiB and one byte") << 2 * mebibyte + 1 << false;
        QTest::newRow("3 MiB") << 3 * mebibyte << false;
    }

    void fingerprint()
    {
        QFETCH(qint64, size);
        QFETCH(bool, whole);
        const QByteArray bytes = pattern(size);
        const QString path = library.root() + QStringLiteral("/media/file.bin");
        QVERIFY(writeAll(path, bytes));

        const QByteArray hashed = whole ? bytes : bytes.left(mebibyte) + bytes.right(mebibyte);
        // The size goes first, as decimal text, followed by the content: a 1000-byte file hashes
        // "1000" and then its bytes.
        QCOMPARE(Library::fingerprint(path), sha1(QByteArray::number(size) + hashed));
    }

    // Pins down the limit of the fingerprint: two large files of equal size that differ only in
    // the middle count as the same, so a match does not prove equal content.
    void fingerprintComparesEndsAndSize()
    {
        const QString a = library.root() + QStringLiteral("/media/a.bin");
        const QString b = library.root() + QStringLiteral("/media/b.bin");
        QByteArray bytes = pattern(3 * mebibyte);
        QVERIFY(writeAll(a, bytes));
        // In a 3 MiB file the middle is offset 1572864, inside the second MiB, which is not read.
        // XOR with a nonzero value guarantees that the byte really changes.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
        QVERIFY(writeAll(b, bytes));
        QCOMPARE(Library::fingerprint(a), Library::fingerprint(b));
        QCOMPARE(Library::fingerprint(a).size(), 40);

        QVERIFY(writeAll(a, QByteArray(10, '\0')));
        QVERIFY(writeAll(b, QByteArray(11, '\0')));
        QVERIFY(Library::fingerprint(a) != Library::fingerprint(b));

        // What cannot be read as a file, missing here and a folder below, gives an empty string
        // and not the hash of empty content.
        QCOMPARE(Library::fingerprint(library.root() + QStringLiteral("/media/assente.bin")),
                 QString());
        QCOMPARE(Library::fingerprint(library.root() + QStringLiteral("/media")), QString());
    }

    // Sets up a file still waiting to be written, a file whose write once failed, and a file that
    // was never there. Moving a path to the trash must also clear what the library remembers about
    // it, or a later flush could bring the file back.
    void moveToTrashClearsPendingWrites()
    {
        QVERIFY(QDir().mkpath(trash()));
        const QString pending = library.root() + QStringLiteral("/canzoni/nuova.json");
        const QString failed = library.root() + QStringLiteral("/canzoni/rotta.json");
        const QString missing = library.root() + QStringLiteral("/canzoni/nessuna.json");
        QVERIFY(library.writeJson(
            pending, QJsonObject{{QStringLiteral("formato"), QStringLiteral("x/1")}}, true));
        // A folder standing at the file's path makes the write fail. It is then removed and a real
        // file put there, so the path has a failed write on record and can still be read and
        // moved.
        QVERIFY(QDir().mkpath(failed));
        QVERIFY(!library.writeJson(failed, QJsonObject(), false));
        QVERIFY(QDir(failed).removeRecursively());
        const QByteArray readable(R"({"formato": "x/1"})");
        QVERIFY(writeAll(failed, readable));
        QVERIFY(library.readJson(failed, QStringLiteral("x/1"), nullptr));
        QVERIFY(library.files().hasReadTime(failed));

        // The file exists only as a deferred write, so the move succeeds by dropping that write.
        // Nothing appears in the trash, and the flush below has nothing left to do.
        QVERIFY(library.moveToTrash(pending, trash() + QStringLiteral("/nuova-x.json")));
        QVERIFY(!library.files().hasDeferredWrites());
        QVERIFY(!QFileInfo::exists(trash() + QStringLiteral("/nuova-x.json")));
        QCOMPARE(library.flushDeferred(), 0);
        QVERIFY(!QFileInfo::exists(pending));

        QVERIFY(library.moveToTrash(failed, trash() + QStringLiteral("/rotta-x.json")));
        QCOMPARE(readAll(trash() + QStringLiteral("/rotta-x.json")), readable);
        QVERIFY(!library.files().hasFailedWrites());
        QVERIFY(!library.files().hasReadTime(failed));
        // The observer hears of the path whose failed write was cleared, and not of the dropped
        // deferred one.
        QCOMPARE(cleared, QStringList{failed});

        // With neither a file nor a waiting write there is nothing to move, and the call reports
        // failure.
        QVERIFY(!library.moveToTrash(missing, trash() + QStringLiteral("/nessuna-x.json")));
    }

    void sameNameTwiceInOneSecondGetsASuffix()
    {
        QVERIFY(QDir().mkpath(trash()));
        const QString song = library.root() + QStringLiteral("/canzoni/grazia.json");
        // The clock stands still, so the three moves below ask for exactly the same name. The
        // first keeps it; later ones get -2 and -3 before the extension instead of overwriting it.
        const QString entry = QStringLiteral("%1/cestino/%2-%3.json")
                                  .arg(library.root(), QStringLiteral("grazia"), library.stamp());
        QVERIFY(writeAll(song, "uno"));
        QVERIFY(library.moveToTrash(song, entry));
        QVERIFY(writeAll(song, "due"));
        QVERIFY(library.moveToTrash(song, entry));
        QVERIFY(writeAll(song, "tre"));
        QVERIFY(library.moveToTrash(song, entry));

        const QString stamp = library.stamp();
        // The plain name sorts last because '-' comes before '.' in character order.
        QCOMPARE(trashEntries(), QStringList({QStringLiteral("grazia-%1-2.json").arg(stamp),
                                              QStringLiteral("grazia-%1-3.json").arg(stamp),
                                              QStringLiteral("grazia-%1.json").arg(stamp)}));
        QCOMPARE(readAll(entry), QByteArray("uno"));
        QCOMPARE(readAll(trash() + QStringLiteral("/grazia-%1-3.json").arg(stamp)),
                 QByteArray("tre"));

        // Media of the same name removed twice in one second.
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/foto.png"), "a"));
        QVERIFY(library.removeMedia(QStringLiteral("media/foto.png")));
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/foto.png"), "b"));
        QVERIFY(library.removeMedia(QStringLiteral("media/foto.png")));
        QCOMPARE(readAll(trash() + QStringLiteral("/media-%1-foto-2.png").arg(stamp)),
                 QByteArray("b"));

        // The suffixed entries keep the deletion date.
        QCOMPARE(library.purgeTrash(30), 0);
        library.setClock([] { return endOfMarch.addDays(31); });
        // Three songs and two media files, now 31 days old. The suffixed ones must still be dated
        // by their stamp, or they would be left behind.
        QCOMPARE(library.purgeTrash(30), 5);
    }

    // The one accepted form is media/ followed by the name of a direct, existing entry. Each row
    // breaks that form in a different way, apart from the last, where the entry itself does not
    // exist.
    void removeMediaRefusesAnythingButAnEntryOfTheMediaFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the media folder itself") << QStringLiteral("media/");
        QTest::newRow("the media folder as .") << QStringLiteral("media/.");
        QTest::newRow("inside a subfolder") << QStringLiteral("media/pres-ab12/pagina-001.png");
        QTest::newRow("parent step") << QStringLiteral("media/../canzoni");
        // On a file system that ignores case this would reach the real foto.png, so the spelling
        // of the prefix matters too.
        QTest::newRow("other case") << QStringLiteral("Media/foto.png");
        QTest::newRow("other folder") << QStringLiteral("canzoni/grazia.json");
        QTest::newRow("absolute") << QStringLiteral("<root>/media/foto.png");
        QTest::newRow("missing") << QStringLiteral("media/assente.png");
    }

    void removeMediaRefusesAnythingButAnEntryOfTheMediaFolder()
    {
        QFETCH(QString, path);
        path.replace(QStringLiteral("<root>"), library.root());
        // These files make most of the rejected paths point at something real, so a refusal cannot
        // be put down to a missing target.
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/foto.png"), "png"));
        QVERIFY(
            writeAll(library.root() + QStringLiteral("/media/pres-ab12/pagina-001.png"), "png"));
        QVERIFY(writeAll(library.root() + QStringLiteral("/canzoni/grazia.json"), "{}"));

        QVERIFY(!library.removeMedia(path));

        QVERIFY(trashEntries().isEmpty());
        QVERIFY(QFileInfo::exists(library.root() + QStringLiteral("/media/foto.png")));
        QVERIFY(
            QFileInfo::exists(library.root() + QStringLiteral("/media/pres-ab12/pagina-001.png")));
        QVERIFY(QFileInfo::exists(library.root() + QStringLiteral("/canzoni/grazia.json")));
    }

    void removeMediaMovesFilesAndFolders()
    {
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/foto.png"), "png"));
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/pres-ab12/pagina-001.png"), "p1"));
        QVERIFY(writeAll(library.root() + QStringLiteral("/media/pres-ab12/pagina-002.png"), "p2"));
        const QString stamp = endOfMarch.toString(QStringLiteral("yyyyMMdd-HHmmss"));

        QVERIFY(library.removeMedia(QStringLiteral("media/foto.png")));
        // A folder moves as a whole and becomes a single trash entry with its content inside.
        QVERIFY(library.removeMedia(QStringLiteral("media/pres-ab12")));

        QCOMPARE(trashEntries(), QStringList({QStringLiteral("media-%1-foto.png").arg(stamp),
                                              QStringLiteral("media-%1-pres-ab12").arg(stamp)}));
        QCOMPARE(readAll(trash() + QStringLiteral("/media-%1-pres-ab12/pagina-002.png").arg(stamp)),
                 QByteArray("p2"));
        QVERIFY(!QFileInfo::exists(library.root() + QStringLiteral("/media/pres-ab12")));
        QVERIFY(QFileInfo(library.root() + QStringLiteral("/media")).isDir());
    }

    void purgeDatesEntriesByTheirDeletionStamp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("modifiedDaysAgo");
        QTest::addColumn<bool>("purged");
        // Leaves the modification time as it was when the file was written, so the row depends on
        // the name.
        const int none = -1;
        // The limit of 30 days is inclusive: exactly 30 days old is kept, 31 is purged.
        QTest::newRow("event 30 days old")
            << QStringLiteral("evento-pasqua-%1.json").arg(stampDaysAgo(30)) << false << none
            << false;
        QTest::newRow("event 31 days old")
            << QStringLiteral("evento-pasqua-%1.json").arg(stampDaysAgo(31)) << false << none
            << true;
        // Song ids may contain a stamp of their own. The deletion stamp is the later one in the
        // name, 20240331-120000 here, so the 2023 date must not count.
        QTest::newRow("song id with an old stamp, deleted today")
            << QStringLiteral("screenshot-20230514-101530-%1.json").arg(stampDaysAgo(0)) << false
            << none << false;
        QTest::newRow("song id with an old stamp, deleted long ago")
            << QStringLiteral("screenshot-20230514-101530-%1.json").arg(stampDaysAgo(40)) << false
            << none << true;
        QTest::newRow("song id with a future stamp, deleted long ago")
            << QStringLiteral("nota-20990101-000000-%1.json").arg(stampDaysAgo(40)) << false << none
            << true;
        // The id's digits run into the stamp: a search from the left for eight digits, a hyphen
        // and six digits could take 12345678-202402 and miss the real 20240229-120000.
        QTest::newRow("song id ending in digits")
            << QStringLiteral("salmo-12345678-%1.json").arg(stampDaysAgo(31)) << false << none
            << true;
        QTest::newRow("template deleted today")
            << QStringLiteral("template-a-20200101-000000-%1.json").arg(stampDaysAgo(0)) << false
            << none << false;
        // Media entries carry the deletion stamp right after the media- prefix, before the
        // original name. Here the first stamp counts, the reverse of the song rows.
        QTest::newRow("media named with an old stamp, deleted today")
            << QStringLiteral("media-%1-screenshot-20230514-101530.png").arg(stampDaysAgo(0))
            << false << none << false;
        QTest::newRow("media named with a new stamp, deleted long ago")
            << QStringLiteral("media-%1-foto-%2.png").arg(stampDaysAgo(31), stampDaysAgo(0))
            << false << none << true;
        QTest::newRow("media folder deleted long ago")
            << QStringLiteral("media-%1-pres-ab12").arg(stampDaysAgo(31)) << true << none << true;
        QTest::newRow("background deleted today")
            << QStringLiteral("sfondo-alba-20200101-000000-%1.mp4").arg(stampDaysAgo(0)) << false
            << none << false;
        // Text may follow the stamp, as -h264 does here and the -2 of a repeated name does further
        // down.
        QTest::newRow("background copy deleted long ago")
            << QStringLiteral("sfondo-alba-%1-h264.mp4").arg(stampDaysAgo(31)) << false << none
            << true;
        QTest::newRow("second name of the same second")
            << QStringLiteral("grazia-%1-2.json").arg(stampDaysAgo(31)) << false << none << true;
        // Month 13 is no date. The file was also written just now, later than the library's clock,
        // so it is not old by its modification time either.
        QTest::newRow("invalid month")
            << QStringLiteral("evento-x-20241301-000000.json") << false << none << false;
        // Without a stamp the modification time decides, with the same limit: 31 days goes, 30
        // stays.
        QTest::newRow("no stamp, modified long ago")
            << QStringLiteral("vecchio.txt") << false << 31 << true;
        QTest::newRow("no stamp, modified lately")
            << QStringLiteral("recente.txt") << false << 30 << false;
        // Names that begin with a dot are left alone, even with a stamp years old.
        QTest::newRow("hidden entry")
            << QStringLiteral(".nascosto-20200101-000000") << false << none << false;
    }

    void purgeDatesEntriesByTheirDeletionStamp()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, modifiedDaysAgo);
        QFETCH(bool, purged);
        const QString path = trash() + QLatin1Char('/') + name;
        // Writing a file below the path turns the entry itself into a folder.
        if (folder)
            QVERIFY(writeAll(path + QStringLiteral("/pagina-001.png"), "png"));
        else
            QVERIFY(writeAll(path, "x"));
        if (modifiedDaysAgo >= 0)
            QVERIFY(setModified(path, endOfMarch.addDays(-modifiedDaysAgo)));

        // The count is of trash entries, so a folder with a file inside still counts as one.
        QCOMPARE(library.purgeTrash(30), purged ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), !purged);
    }

    void purgeNeverFollowsLinks()
    {
        const QString outside = library.root() + QStringLiteral("/fuori");
        QVERIFY(writeAll(outside + QStringLiteral("/prezioso.png"), "png"));
        QVERIFY(QDir().mkpath(trash()));
        // The link looks like a media folder deleted 31 days ago, so it is due for purging.
        // Deleting it recursively through the link would destroy the folder outside the trash.
        const QString link = trash() + QStringLiteral("/media-%1-fuori").arg(stampDaysAgo(31));
        QVERIFY(QFile::link(outside, link));

        QCOMPARE(library.purgeTrash(30), 1);

        // Asks about the link itself; exists() would follow it to its target and say nothing about
        // whether the link is gone.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readAll(outside + QStringLiteral("/prezioso.png")), QByteArray("png"));
    }

    void emptyTrashKeepsOnlyFutureEntries()
    {
        QVERIFY(writeAll(trash() + QStringLiteral("/grazia-%1.json").arg(stampDaysAgo(0)), "a"));
        QVERIFY(writeAll(trash() + QStringLiteral("/evento-x-%1.json").arg(stampDaysAgo(3)), "b"));
        QVERIFY(writeAll(
            trash() + QStringLiteral("/media-%1-pres/pagina-001.png").arg(stampDaysAgo(1)), "c"));
        QVERIFY(writeAll(trash() + QStringLiteral("/media-%1-pres/.nascosto").arg(stampDaysAgo(1)),
                         "d"));
        // Stamped one day after the library's clock. Emptying the trash has no minimum age, so
        // even today's entry goes, but an entry dated in the future stays.
        const QString future = QStringLiteral("grazia-%1.json").arg(stampDaysAgo(-1));
        QVERIFY(writeAll(trash() + QLatin1Char('/') + future, "e"));

        // Two files and one folder; the hidden file inside the folder goes with it and is not
        // counted separately.
        QCOMPARE(library.emptyTrash(), 3);
        QCOMPARE(trashEntries(), QStringList{future});
        QCOMPARE(library.emptyTrash(), 0);
    }

    void trashSizeCountsNestedAndHiddenFiles()
    {
        // No trash folder has been created yet, and that must count as size zero.
        QCOMPARE(library.trashSize(), qint64(0));
        QVERIFY(writeAll(trash() + QStringLiteral("/a.json"), QByteArray(10, 'a')));
        QVERIFY(writeAll(trash() + QStringLiteral("/.b"), QByteArray(20, 'b')));
        QVERIFY(writeAll(trash() + QStringLiteral("/media-x/c.png"), QByteArray(30, 'c')));
        QVERIFY(writeAll(trash() + QStringLiteral("/media-x/.d/e"), QByteArray(40, 'e')));

        // 10 + 20 + 30 + 40 bytes: hidden files and files inside hidden folders count, while the
        // folders add nothing of their own.
        QCOMPARE(library.trashSize(), qint64(100));
    }
};

// Runs the tests with a core application only, so no display is needed. The .moc include after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLibraryMedia)
#include "tst_librarymedia.moc"
