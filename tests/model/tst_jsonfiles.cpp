/*
 * Runs JsonFiles against real files in a fresh folder for each test. init sets up the folder, a
 * new JsonFiles with a fixed clock and an Observer on its callbacks; a test then compares what
 * lies on disk, what JsonFiles holds as deferred, handed off or failed, and which callbacks came.
 * A write takes one of three ways: at once, deferred until a flush, or handed to a worker thread
 * whose result lands later through the event loop. Tests of the third way therefore wait with the
 * QTRY macros or make a call that settles the write, and the order of their steps matters.
 */
#include "common/filesizelimit.h"
#include "common/testsupport.h"
#include "model/jsonfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSemaphore>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace TestSupport;

namespace {

// Passed to read as the expected tag: its kind must match the file's, and a file with a version
// above its 1 can be read but not overwritten.
const QString songTag = QStringLiteral("quorvella.canzone/1");

// Builds about the smallest object that read accepts. Tests pass another tag to imitate files with
// older, odd or newer versions.
QJsonObject song(const QString &title, const QString &tag = QStringLiteral("quorvella.canzone/1"))
{
    return QJsonObject{{QStringLiteral("formato"), tag}, {QStringLiteral("titolo"), title}};
}

// Records every callback the files make.
struct Observer
{
    // failed and errors grow together, so the same index in both belongs to the same failed write.
    QStringList failed;
    QStringList errors;
    QStringList cleared;
    // A refused write is kept apart from a failed one: the file has a newer version, and trying
    // again would not help.
    QStringList refused;
    // Counts calls, not files: two deferred writes to one path add 2.
    int deferred = 0;

    // The callbacks capture this, so the Observer must stay at its address while the files may
    // still call it. Assigning a fresh Observer in init empties the lists without moving it.
    void attach(JsonFiles &files)
    {
        files.setWriteObserver(
            [this](const QString &path, const QString &error) {
                failed << path;
                errors << error;
            },
            [this](const QString &path) { cleared << path; });
        files.setOnWriteRefused([this](const QString &path) { refused << path; });
        files.setOnDeferredWrite([this] { ++deferred; });
    }
};

} // namespace

class TestJsonFiles : public QObject
{
    Q_OBJECT

private:
    ScratchDir scratch;
    QString root;
    JsonFiles files;
    Observer observer;
    QString songPath;
    // Numbers the folders, lib-1, lib-2 and so on. The scratch folder lives as long as the test
    // object, so without the number one test would find the files of another.
    int run = 0;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // see each other's files either.
    void init()
    {
        QVERIFY(scratch.isValid());
        root = scratch.path() + QStringLiteral("/lib-") + QString::number(++run);
        QVERIFY(QDir().mkpath(root + QStringLiteral("/canzoni")));
        // A new object forgets the read times, failures and deferred writes of the test before.
        // The clock and the observer belong to the object, so they have to be set after this line.
        files = JsonFiles();
        // With the time standing still, the stamp in the names of set-aside files equals
        // fixedStamp, and the tests can name such a file in advance.
        files.setClock([] { return fixedNow; });
        observer = Observer();
        observer.attach(files);
        songPath = root + QStringLiteral("/canzoni/grazia.json");
    }

    // The first three rows do not parse to a JSON object. The others do, but their tag is missing,
    // is no string, lacks a version or names another kind.
    void quarantinesUnreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("syntax error") << QByteArray("{\"formato\": \"quorvella.canzone/1\",");
        QTest::newRow("no tag") << QByteArray("{\"titolo\": \"A\"}");
        QTest::newRow("tag not a string") << QByteArray("{\"formato\": 1}");
        QTest::newRow("kind without version") << QByteArray("{\"formato\": \"quorvella.canzone\"}");
        QTest::newRow("another kind") << QByteArray("{\"formato\": \"quorvella.evento/1\"}");
    }

    // A file that can be opened but not used is renamed, never deleted: its bytes must turn up
    // unchanged under the path with the .illeggibile- stamp added.
    void quarantinesUnreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeAll(songPath, bytes));
        // Filled beforehand so that a failed read which cleared or replaced the caller's object
        // would be noticed.
        QJsonObject object{{QStringLiteral("prima"), true}};

        QVERIFY(!files.read(songPath, songTag, &object));

        QCOMPARE(object, QJsonObject({{QStringLiteral("prima"), true}}));
        QVERIFY(!QFileInfo::exists(songPath));
        QCOMPARE(readAll(songPath + QStringLiteral(".illeggibile-") + fixedStamp), bytes);
        // Nothing of the rejected file is remembered, so the path counts as never read.
        QVERIFY(!files.hasReadTime(songPath));
    }

    // Neither a missing file nor a folder under a .json name yields any content, so there is
    // nothing to judge as damaged and nothing may be renamed.
    void missingOrUnopenableFileIsLeftAlone()
    {
        QJsonObject object;
        QVERIFY(!files.read(songPath, songTag, &object));
        const QString folder = root + QStringLiteral("/canzoni/cartella.json");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!files.read(folder, songTag, &object));

        QVERIFY(QFileInfo(folder).isDir());
        // Listing folders as well as files shows both that the folder kept its name and that no
        // .illeggibile- entry appeared.
        QCOMPARE(QDir(root + QStringLiteral("/canzoni"))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("cartella.json")});
        QVERIFY(object.isEmpty());
    }

    // For these tags the kind before the first slash matches and nothing counts as a version above
    // 1, so the files must be readable and stay writable. Something has to follow the slash: a tag
    // without one is quarantined in the test above.
    void acceptsTagsOfItsKind_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("current") << QStringLiteral("quorvella.canzone/1");
        QTest::newRow("letter version reads as 0") << QStringLiteral("quorvella.canzone/x");
        QTest::newRow("decimal version reads as 0") << QStringLiteral("quorvella.canzone/1.5");
        QTest::newRow("older version") << QStringLiteral("quorvella.canzone/0");
        QTest::newRow("second slash") << QStringLiteral("quorvella.canzone/1/beta");
    }

    void acceptsTagsOfItsKind()
    {
        QFETCH(QString, tag);
        QVERIFY(writeAll(songPath, indented(song(QStringLiteral("Grazia"), tag))));
        QJsonObject object;

        QVERIFY(files.read(songPath, songTag, &object));
        // The tag comes back as it stood in the file; reading does not bring it up to date.
        QCOMPARE(object, song(QStringLiteral("Grazia"), tag));
        // The write shows that reading an odd or old tag did not make the path read-only.
        QVERIFY(files.write(songPath, song(QStringLiteral("Nuova")), false));
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Nuova")));
        QVERIFY(observer.refused.isEmpty());
    }

    // Version 2 is above the 1 in songTag, so the content is returned but the file must keep its
    // bytes, whether the write comes directly or through a flush.
    void newerVersionIsReadOnly()
    {
        const QByteArray newer
            = indented(song(QStringLiteral("Futura"), QStringLiteral("quorvella.canzone/2")));
        QVERIFY(writeAll(songPath, newer));
        QJsonObject object;

        QVERIFY(files.read(songPath, songTag, &object));
        QCOMPARE(object.value(QStringLiteral("titolo")).toString(), QStringLiteral("Futura"));

        QVERIFY(!files.write(songPath, song(QStringLiteral("Mia")), false));
        QCOMPARE(observer.refused, QStringList{songPath});
        QCOMPARE(readAll(songPath), newer);

        // A deferred write is taken at once; the refusal comes when it is written.
        QVERIFY(files.write(songPath, song(QStringLiteral("Mia")), true));
        QCOMPARE(observer.refused.size(), 1);
        // flush counts the deferred writes it takes up, not those that succeed, so a refused one
        // still gives 1.
        QCOMPARE(files.flush(), 1);
        QCOMPARE(observer.refused.size(), 2);
        QVERIFY(!files.hasDeferredWrites());
        // A refusal leaves nothing behind for a retry, unlike a failure, and the failure callback
        // stays silent.
        QVERIFY(!files.hasFailedWrites());
        QVERIFY(observer.failed.isEmpty());
        QCOMPARE(readAll(songPath), newer);
    }

    void writesIndentedJsonAtomically()
    {
        const QJsonObject object = song(QStringLiteral("Àmen"));
        QVERIFY(files.write(songPath, object, false));

        QCOMPARE(readAll(songPath), indented(object));
        // Checks the four-space indent by itself, since the comparison above uses the test helper
        // for its expected bytes.
        QVERIFY(readAll(songPath).contains("\n    \"formato\""));
        // Hidden files are listed too, so a temporary file left beside the target would show.
        QCOMPARE(QDir(QFileInfo(songPath).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("grazia.json")});
        // The remembered time is the file's own modification time, not the fixed clock. The next
        // write compares against it, so a different value would make our own write look like a
        // change from outside.
        QCOMPARE(files.readTime(songPath), QFileInfo(songPath).lastModified());
    }

    void shortWriteIsNeverCommitted_data()
    {
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("limit");
        // Below the device's write buffer the bytes only reach the disk when the file is closed.
        QTest::newRow("smaller than the write buffer") << 5000 << 1024;
        QTest::newRow("larger than the write buffer") << 40000 << 4096;
    }

    // A write that runs out of room must leave the earlier file whole. The limits are far below
    // the text sizes, 1024 against 5000 and 4096 against 40000, so neither row can complete.
    void shortWriteIsNeverCommitted()
    {
        QFETCH(int, textSize);
        QFETCH(int, limit);
        // Puts a good version in place first; without it the test could not show that the old
        // content survives.
        QVERIFY(files.write(songPath, song(QStringLiteral("Breve")), false));
        const QByteArray before = readAll(songPath);
        QJsonObject longer = song(QStringLiteral("Lunga"));
        longer.insert(QStringLiteral("testo"), QString(textSize, QLatin1Char('x')));

        // Starts as true so that the check after the block can only pass when write really
        // returned false.
        bool written = true;
        {
            // A file size limit of this kind holds for the whole process. The block ends it before
            // anything else is written, above all before the retry, which has to succeed.
            FileSizeLimit capped{rlim_t(limit)};
            QVERIFY(capped.active);
            written = files.write(songPath, longer, false);
        }

        QVERIFY(!written);
        QCOMPARE(readAll(songPath), before);
        QCOMPARE(QDir(QFileInfo(songPath).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("grazia.json")});
        // The full object is kept, not the part that fitted, which is why the retry needs no JSON
        // from the caller.
        QCOMPARE(files.failedWrite(songPath), longer);
        // The operator sees why, not a text about the cancelled save file.
        QCOMPARE(observer.errors, QStringList{QString::fromLocal8Bit(std::strerror(EFBIG))});

        QVERIFY(files.retry(songPath));
        QCOMPARE(readJsonObject(songPath), longer);
    }

    // Half a second of difference is tolerated and two seconds are not. Without an earlier read or
    // write by the same object there is no time to compare with, so no copy is made.
    void copiesFileChangedFromOutside_data()
    {
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<int>("laterMs");
        QTest::addColumn<bool>("copied");
        QTest::newRow("touched 0.5 s later") << true << 500 << false;
        QTest::newRow("touched 2 s later") << true << 2000 << true;
        QTest::newRow("never read") << false << 2000 << false;
    }

    void copiesFileChangedFromOutside()
    {
        QFETCH(bool, seenBefore);
        QFETCH(int, laterMs);
        QFETCH(bool, copied);
        // Never read: another instance wrote the file, this one has not seen it.
        JsonFiles other;
        // Decides who writes first. When other does, files has no remembered time for the path, as
        // in the row "never read".
        JsonFiles &writer = seenBefore ? files : other;
        QVERIFY(writer.write(songPath, song(QStringLiteral("Nostra")), false));
        const QDateTime written = writer.readTime(songPath);
        const QByteArray outside = indented(song(QStringLiteral("Di fuori")));
        QVERIFY(writeAll(songPath, outside));
        // Sets the time explicitly instead of waiting, which also makes the difference exact:
        // written plus 500 or 2000 ms.
        QVERIFY(setModified(songPath, written.addMSecs(laterMs)));

        QVERIFY(files.write(songPath, song(QStringLiteral("Ancora nostra")), false));

        const QString copy = root + QStringLiteral("/canzoni/grazia.conflitto-") + fixedStamp
                             + QStringLiteral(".json");
        // The stamp goes before the extension, giving grazia.conflitto-<stamp>.json, whereas
        // quarantine adds its stamp after the whole name.
        QCOMPARE(QFileInfo::exists(copy), copied);
        if (copied)
            QCOMPARE(readAll(copy), outside);
        // The new JSON takes the path in all three rows; the copy only decides whether the outside
        // text is kept next to it.
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Ancora nostra")));
    }

    // The copy comes before the replacement, and if it cannot be made the write stops there.
    // Otherwise the outside text would be overwritten with no copy left.
    void failedConflictCopyFailsTheWrite()
    {
        QVERIFY(files.write(songPath, song(QStringLiteral("Nostra")), false));
        const QByteArray outside = indented(song(QStringLiteral("Di fuori")));
        QVERIFY(writeAll(songPath, outside));
        QVERIFY(setModified(songPath, files.readTime(songPath).addSecs(5)));
        // Another file already holds the copy's name, so the copy cannot be made.
        const QString copy = root + QStringLiteral("/canzoni/grazia.conflitto-") + fixedStamp
                             + QStringLiteral(".json");
        QVERIFY(writeAll(copy, "altro"));
        const QJsonObject mine = song(QStringLiteral("Ancora nostra"));

        QVERIFY(!files.write(songPath, mine, false));

        QCOMPARE(readAll(songPath), outside);
        QCOMPARE(readAll(copy), QByteArray("altro"));
        // A write stopped by the copy counts as an ordinary failure: the JSON is kept and the
        // observer is told, so retry can take it up again.
        QCOMPARE(files.failedWrite(songPath), mine);
        QCOMPARE(observer.failed, QStringList{songPath});
        // Only the stem of the message is compared, so its ending and the rest of the wording may
        // differ.
        QVERIFY(observer.errors.constFirst().contains(QStringLiteral("non riuscit")));

        // A second later the copy gets a name of its own and the retry goes through.
        files.setClock([] { return fixedNow.addSecs(1); });
        QVERIFY(files.retry(songPath));
        // The stamp is written out here as fixedNow plus one second, so a change of the fixed time
        // in the test support needs a change here as well.
        QCOMPARE(readAll(root + QStringLiteral("/canzoni/grazia.conflitto-20240305-102031.json")),
                 outside);
        QCOMPARE(readJsonObject(songPath), mine);
        // Comes once, on the success that ends the failure; the failed attempt before it must not
        // report the path as cleared.
        QCOMPARE(observer.cleared, QStringList{songPath});
    }

    void retryFindsItsOwnConflictCopy()
    {
        // The copy was made, then the write failed: a retry in the same second reuses it.
        QVERIFY(files.write(songPath, song(QStringLiteral("Nostra")), false));
        const QByteArray outside = indented(song(QStringLiteral("Di fuori")));
        QVERIFY(writeAll(songPath, outside));
        QVERIFY(setModified(songPath, files.readTime(songPath).addSecs(5)));
        const QString copy = root + QStringLiteral("/canzoni/grazia.conflitto-") + fixedStamp
                             + QStringLiteral(".json");
        // Imitates the half-finished attempt by making the copy by hand. An existing copy is
        // accepted because its bytes equal the outside file; in failedConflictCopyFailsTheWrite
        // the same name holds "altro" and blocks the write.
        QVERIFY(QFile::copy(songPath, copy));

        QVERIFY(files.write(songPath, song(QStringLiteral("Ancora nostra")), false));
        QCOMPARE(readAll(copy), outside);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Ancora nostra")));
    }

    // The second deferred write replaces the first for the same path, so flush has one file to
    // write. The callback still comes for both.
    void deferredWritesKeepTheNewest()
    {
        QVERIFY(files.write(songPath, song(QStringLiteral("Uno")), true));
        QVERIFY(files.write(songPath, song(QStringLiteral("Due")), true));
        QCOMPARE(observer.deferred, 2);
        QVERIFY(!QFileInfo::exists(songPath));

        QCOMPARE(files.flush(), 1);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Due")));
        // The first flush emptied the queue, so a second one finds nothing.
        QCOMPARE(files.flush(), 0);
    }

    // Without writing the deferred JSON first, read would return "Uno" from the disk, although the
    // caller has already stored "Tre".
    void readWritesTheDeferredJsonFirst()
    {
        QVERIFY(files.write(songPath, song(QStringLiteral("Uno")), false));
        QVERIFY(files.write(songPath, song(QStringLiteral("Tre")), true));
        QJsonObject object;

        QVERIFY(files.read(songPath, songTag, &object));
        QCOMPARE(object, song(QStringLiteral("Tre")));
        QVERIFY(!files.hasDeferredWrites());
    }

    // A direct write drops the deferred JSON of its own path and leaves other paths alone. If
    // "Vecchia" stayed queued, the next flush would put it over the newer "Nuova"; the 1 that
    // flush returns is for altra.json.
    void directWriteSupersedesDeferred()
    {
        const QString other = root + QStringLiteral("/canzoni/altra.json");
        QVERIFY(files.write(songPath, song(QStringLiteral("Vecchia")), true));
        QVERIFY(files.write(other, song(QStringLiteral("Altra")), true));
        QVERIFY(files.write(songPath, song(QStringLiteral("Nuova")), false));

        QCOMPARE(files.flush(), 1);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Nuova")));
        QCOMPARE(readJsonObject(other), song(QStringLiteral("Altra")));
    }

    void failedWriteIsKeptAndRetried()
    {
        // A folder where the file should be makes the save file fail, even for root.
        QVERIFY(QDir().mkpath(songPath));
        const QJsonObject mine = song(QStringLiteral("Mia"));

        QVERIFY(!files.write(songPath, mine, false));
        QCOMPARE(files.failedWrite(songPath), mine);
        QCOMPARE(observer.failed, QStringList{songPath});
        QVERIFY(!observer.errors.constFirst().isEmpty());
        // A failed write sets no time for the path, since no file of ours was stored there.
        QVERIFY(!files.hasReadTime(songPath));

        // A retry that fails again is reported again and keeps the JSON, so it can be repeated as
        // often as needed.
        QVERIFY(!files.retry(songPath));
        QCOMPARE(observer.failed.size(), 2);
        QCOMPARE(files.failedWrite(songPath), mine);

        QVERIFY(QDir(songPath).removeRecursively());
        QVERIFY(files.retry(songPath));
        QCOMPARE(readJsonObject(songPath), mine);
        QCOMPARE(observer.cleared, QStringList{songPath});
        QVERIFY(!files.hasFailedWrites());

        // Nothing pending: the retry reports success without writing.
        QVERIFY(writeAll(songPath, "esterno"));
        QVERIFY(files.retry(songPath));
        QCOMPARE(readAll(songPath), QByteArray("esterno"));
    }

    // Once a newer write succeeds, the older failed JSON is out of date and must be forgotten.
    void laterWriteClearsFailedWrite()
    {
        QVERIFY(QDir().mkpath(songPath));
        QVERIFY(!files.write(songPath, song(QStringLiteral("Vecchia")), false));
        QVERIFY(QDir(songPath).removeRecursively());

        QVERIFY(files.write(songPath, song(QStringLiteral("Nuova")), false));
        QCOMPARE(observer.cleared, QStringList{songPath});
        // Nothing is left to retry, so this returns true and writes nothing. Had "Vecchia" been
        // kept, it would now replace "Nuova".
        QVERIFY(files.retry(songPath));
        QCOMPARE(observer.cleared.size(), 1);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Nuova")));
    }

    // For one path a failed JSON and a deferred one can wait at the same time. The deferred one is
    // newer, and the retry must choose it.
    void retryWritesNewerDeferredJson()
    {
        QVERIFY(QDir().mkpath(songPath));
        QVERIFY(!files.write(songPath, song(QStringLiteral("Vecchia")), false));
        QVERIFY(files.write(songPath, song(QStringLiteral("Nuova")), true));

        // Still failing: the newer JSON is the one kept for the next retry.
        QVERIFY(!files.retry(songPath));
        QCOMPARE(files.failedWrite(songPath), song(QStringLiteral("Nuova")));
        // The retry takes the JSON out of the deferred queue even when it fails, so from then on
        // it is held in one place, as the failed write.
        QVERIFY(!files.hasDeferredWrites());

        QVERIFY(QDir(songPath).removeRecursively());
        QVERIFY(files.write(songPath, song(QStringLiteral("Nuovissima")), true));
        QVERIFY(files.retry(songPath));
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Nuovissima")));
        QVERIFY(!files.hasDeferredWrites());
        // The retry already wrote the deferred JSON, so flush has nothing left to do for this
        // path.
        QCOMPARE(files.flush(), 0);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Nuovissima")));
    }

    void flushContinuesPastFailures()
    {
        const QString first = root + QStringLiteral("/canzoni/a.json");
        const QString second = root + QStringLiteral("/canzoni/b.json");
        QVERIFY(QDir().mkpath(first));
        QVERIFY(files.write(second, song(QStringLiteral("B")), true));
        QVERIFY(files.write(first, song(QStringLiteral("A")), true));

        // The 2 includes the write that fails because a.json is a folder. One bad path must not
        // keep the others from the disk, which matters when this is the last flush before
        // quitting.
        QCOMPARE(files.flush(), 2);
        QCOMPARE(observer.failed, QStringList{first});
        QCOMPARE(files.failedWrite(first), song(QStringLiteral("A")));
        QCOMPARE(readJsonObject(second), song(QStringLiteral("B")));
    }

    // The rows name what happens straight after the hand-off, while the worker may or may not have
    // started. The result must be the same in either case, so none of them depends on timing.
    void handedOffWriteIsNeverLost_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("landing by itself") << QStringLiteral("wait");
        QTest::newRow("read at once") << QStringLiteral("read");
        QTest::newRow("flushed at quit") << QStringLiteral("flush");
        QTest::newRow("files destroyed") << QStringLiteral("destroy");
        QTest::newRow("written again at once") << QStringLiteral("write");
        QTest::newRow("deferred then flushed") << QStringLiteral("defer");
    }

    void handedOffWriteIsNeverLost()
    {
        QFETCH(QString, then);
        const QJsonObject mine = song(QStringLiteral("Mia"));
        const QJsonObject newer = song(QStringLiteral("Più nuova"));
        QJsonObject expected = mine;
        {
            // Declared inside the block so that in the "destroy" row its destructor runs at the
            // closing brace, before the disk is checked. The destructor has to see the write
            // through.
            JsonFiles own;
            JsonFiles &writer = then == QStringLiteral("destroy") ? own : files;
            QVERIFY(writer.handOffWrite(songPath, mine));
            if (then == QStringLiteral("wait")) {
                // The only row that lets the event loop deliver the landing. The others call into
                // JsonFiles, which has to settle the hand-off itself before it returns.
                QTRY_VERIFY(!files.hasHandoffs());
            } else if (then == QStringLiteral("read")) {
                QJsonObject object;
                QVERIFY(files.read(songPath, songTag, &object));
                QCOMPARE(object, mine);
            } else if (then == QStringLiteral("flush")) {
                // Zero, because nothing was deferred; flush still waits for the handed-off write,
                // as the check after the branches shows.
                QCOMPARE(files.flush(), 0);
            } else if (then == QStringLiteral("write")) {
                // The handed-off JSON is the older one. If it reached the disk after this direct
                // write, it would replace the newer content.
                QVERIFY(files.write(songPath, newer, false));
                expected = newer;
            } else if (then == QStringLiteral("defer")) {
                QVERIFY(files.write(songPath, newer, true));
                QCOMPARE(files.flush(), 1);
                expected = newer;
            }
            QVERIFY(!files.hasHandoffs());
        }

        QCOMPARE(readJsonObject(songPath), expected);
        QVERIFY(observer.failed.isEmpty());
        // In the "destroy" row another object wrote the file, so files has no time for it to
        // compare.
        if (then != QStringLiteral("destroy"))
            QCOMPARE(files.readTime(songPath), QFileInfo(songPath).lastModified());
        // A landing posted before the write was settled here changes nothing afterwards. The
        // worker's one thread hands off a later write after it, and its landing comes after.
        const QString later = root + QStringLiteral("/canzoni/dopo.json");
        QVERIFY(files.handOffWrite(later, song(QStringLiteral("Dopo"))));
        QTRY_VERIFY(!files.hasHandoffs());
        QCOMPARE(readJsonObject(later), song(QStringLiteral("Dopo")));
        QCOMPARE(readJsonObject(songPath), expected);
    }

    // Holds the worker in a known place to check three things: writes to one path keep their
    // order, a waiting write gives way to a newer one, and our own writes are not mistaken for
    // changes from outside.
    void handedOffWritesLandInTheirOrder()
    {
        // Stored ten seconds ago: each of our writes sets a time far past the one last read, which
        // must not pass for a change from outside.
        QVERIFY(writeAll(songPath, indented(song(QStringLiteral("Prima")))));
        QVERIFY(setModified(songPath, QDateTime::currentDateTime().addSecs(-10)));
        // The content is not needed, so no object is passed; the read is there to make files
        // remember the old time.
        QVERIFY(files.read(songPath, songTag, nullptr));
        // A rewrite of the file holds the worker until the test lets it go.
        QSemaphore entered;
        QSemaphore gate;
        // handOff runs a function on the worker that supplies the new content itself. It fills
        // both the bytes for the disk and the object they stand for, and returns true for success.
        const auto rewrite = files.handOff(songPath, [&](QByteArray *bytes, QJsonObject *object) {
            entered.release();
            gate.acquire();
            *object = song(QStringLiteral("Riscritta"));
            *bytes = indented(*object);
            return true;
        });
        QVERIFY(rewrite);

        QVERIFY(files.handOffWrite(songPath, song(QStringLiteral("Uno"))));
        // The worker is in the rewrite, so the next write follows the first...
        entered.acquire();
        QVERIFY(files.handOffWrite(songPath, song(QStringLiteral("Due"))));
        QCOMPARE(files.hasHandoffs(), true);
        QByteArray pending;
        // Returns the newest content still on its way, "Due" here, and not what the worker is busy
        // with or what the disk holds.
        QVERIFY(files.pendingBytes(songPath, &pending));
        QCOMPARE(pending, indented(song(QStringLiteral("Due"))));
        // ...and the one after that, not started yet, gives way to the newest.
        QVERIFY(files.handOffWrite(songPath, song(QStringLiteral("Tre"))));
        QVERIFY(files.pendingBytes(songPath, &pending));
        QCOMPARE(pending, indented(song(QStringLiteral("Tre"))));
        // The gate is still closed, so none of the four contents handed over so far may have
        // reached the file.
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Prima")));
        gate.release();

        QTRY_VERIFY(!files.hasHandoffs());
        QVERIFY(!files.pendingBytes(songPath, &pending));
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Tre")));
        // A conflict copy would show up here. The file time jumps by about ten seconds at our
        // first write, well past the tolerance, so the remembered time has to follow the writes
        // made by the worker.
        QCOMPARE(QDir(QFileInfo(songPath).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("grazia.json")});
        QCOMPARE(files.readTime(songPath), QFileInfo(songPath).lastModified());
        // The rewrite landed long before, yet its result can still be asked for through the
        // handle, and is 1 for the function that returned true.
        QCOMPARE(files.settle(rewrite), 1);
        QVERIFY(observer.failed.isEmpty());
        // Nothing had failed before, so a write that lands must not report a path as cleared.
        QVERIFY(observer.cleared.isEmpty());
    }

    // The check for outside changes also applies to the worker's writes: five seconds past the
    // remembered time is enough for a copy, with the same name as for a direct write.
    void handedOffFileChangedFromOutsideIsCopied()
    {
        QVERIFY(files.write(songPath, song(QStringLiteral("Nostra")), false));
        const QByteArray outside = indented(song(QStringLiteral("Di fuori")));
        QVERIFY(writeAll(songPath, outside));
        QVERIFY(setModified(songPath, files.readTime(songPath).addSecs(5)));

        QVERIFY(files.handOffWrite(songPath, song(QStringLiteral("Ancora nostra"))));

        QTRY_VERIFY(!files.hasHandoffs());
        QCOMPARE(readAll(root + QStringLiteral("/canzoni/grazia.conflitto-") + fixedStamp
                         + QStringLiteral(".json")),
                 outside);
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Ancora nostra")));
    }

    void handedOffFailureIsKeptAndRetried()
    {
        QVERIFY(QDir().mkpath(songPath));
        const QJsonObject mine = song(QStringLiteral("Mia"));

        // Handed off, so taken; the failure arrives when it lands.
        QVERIFY(files.handOffWrite(songPath, mine));
        // The observer hears of the failure only when the event loop delivers the landing, so the
        // test has to wait for it here.
        QTRY_COMPARE(observer.failed, QStringList{songPath});
        QVERIFY(!observer.errors.constFirst().isEmpty());
        QCOMPARE(files.failedWrite(songPath), mine);
        QVERIFY(!files.hasHandoffs());

        // Unlike the hand-off, retry works in the calling thread: the second failure is there as
        // soon as it returns.
        QVERIFY(!files.retry(songPath));
        QCOMPARE(observer.failed.size(), 2);
        QVERIFY(QDir(songPath).removeRecursively());
        QVERIFY(files.retry(songPath));
        QCOMPARE(readJsonObject(songPath), mine);
        QCOMPARE(observer.cleared, QStringList{songPath});

        // A later handed-off write that lands clears a failure still waiting.
        QVERIFY(QDir().mkpath(songPath + QStringLiteral(".x")));
        const QString other = songPath + QStringLiteral(".x");
        QVERIFY(files.handOffWrite(other, mine));
        // The third entry is for the new path; the first two came from songPath, once on landing
        // and once on the failed retry.
        QTRY_COMPARE(observer.failed.size(), 3);
        QVERIFY(QDir(other).removeRecursively());
        // The failure of the second path is ended by a newer write and not by retry, so its older
        // JSON must be dropped.
        QVERIFY(files.handOffWrite(other, song(QStringLiteral("Dopo"))));
        QTRY_COMPARE(observer.cleared, QStringList({songPath, other}));
        QVERIFY(!files.hasFailedWrites());
        QCOMPARE(readJsonObject(other), song(QStringLiteral("Dopo")));
    }

    // A hand-off is refused at once, before the worker sees it. A deferred write, by contrast, is
    // first accepted and refused only when it comes to be written.
    void handedOffWriteOfNewerVersionIsRefused()
    {
        const QByteArray newer
            = indented(song(QStringLiteral("Futura"), QStringLiteral("quorvella.canzone/2")));
        QVERIFY(writeAll(songPath, newer));
        QVERIFY(files.read(songPath, songTag, nullptr));
        QVERIFY(files.write(songPath, song(QStringLiteral("Mia")), true));

        QVERIFY(!files.handOffWrite(songPath, song(QStringLiteral("Mia"))));
        QCOMPARE(observer.refused, QStringList{songPath});
        QVERIFY(!files.hasHandoffs());
        // The JSON deferred earlier for this path goes with the refusal; left in the queue, it
        // would be refused again at the next flush.
        QVERIFY(!files.hasDeferredWrites());
        QCOMPARE(readAll(songPath), newer);
    }

    void deferredWritesAreHandedOff()
    {
        const QString other = root + QStringLiteral("/canzoni/altra.json");
        QVERIFY(files.write(songPath, song(QStringLiteral("Uno")), true));
        QVERIFY(files.write(other, song(QStringLiteral("Altra")), true));

        // Returns the number of files handed over. The queue is empty straight away, but the files
        // appear only once the worker is done, hence the wait before they are read.
        QCOMPARE(files.handOffDeferred(), 2);
        QVERIFY(!files.hasDeferredWrites());
        QTRY_VERIFY(!files.hasHandoffs());
        QCOMPARE(readJsonObject(songPath), song(QStringLiteral("Uno")));
        QCOMPARE(readJsonObject(other), song(QStringLiteral("Altra")));
    }
};

// The waiting macros need an event loop for the landings to arrive, which the application object
// from the guiless main provides without a display.
QTEST_GUILESS_MAIN(TestJsonFiles)
#include "tst_jsonfiles.moc"
