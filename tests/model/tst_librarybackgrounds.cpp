/*
 * Checks how a library imports, removes, renames and describes background files, and that the
 * files on disk agree with the metadata. Before each test, init() points the shared library member
 * at a new folder, so tests do not see one another's files. A background is known by its file name
 * without the extension; that name links the file, its H.264 copy, its thumbnail and its entry in
 * sfondi.json, which therefore have to move or vanish together. Results are checked in the folders
 * and the stored JSON as well as through the library's own functions.
 */
#include "common/testsupport.h"
#include "model/library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QtTest>

using namespace TestSupport;

namespace {

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a dot file left behind by a refused import would be noticed.
    // Sorting by name fixes the order the expected lists rely on. A folder that does not exist
    // gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestLibraryBackgrounds : public QObject
{
    Q_OBJECT

private:
    ScratchDir scratch;
    Library library;
    QString sources;
    // Counts up across the whole run, since Qt Test uses one object for all the tests; it gives
    // init() a folder name not used before.
    int run = 0;

    QString backgrounds() const { return library.backgroundsDir(); }
    // The thumbnail is found by the background's name and is a .jpg whatever the background's own
    // type, so luce.png has luce.jpg.
    QString thumbnail(const QString &name) const
    {
        return library.root() + QStringLiteral("/sfondi-miniature/") + name
               + QStringLiteral(".jpg");
    }
    // Reads the file again on each call, so it shows what was really saved, while backgroundMeta()
    // asks the library object.
    QJsonObject storedMeta() const
    {
        return readJsonObject(library.root() + QStringLiteral("/sfondi.json"));
    }
    // The name may contain a subfolder, which lets a test offer two files of the same name with
    // different contents.
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = sources + QLatin1Char('/') + name;
        writeAll(path, bytes);
        return path;
    }
    // A background with its H.264 copy, its thumbnail and a meta entry.
    void addFull(const QString &fileName)
    {
        // completeBaseName() cuts at the last dot, so a name such as "clip.v2" keeps its own dot.
        const QString name = QFileInfo(fileName).completeBaseName();
        // A QVERIFY that fails here returns from this helper alone; the test that called it goes
        // on, already marked as failed.
        QVERIFY(writeAll(backgrounds() + QLatin1Char('/') + fileName, "video"));
        QVERIFY(writeAll(backgrounds() + QStringLiteral("/H.264/") + fileName, "h264"));
        QVERIFY(writeAll(thumbnail(name), "jpg"));
        library.setBackgroundMeta(name, {{QStringLiteral("tono"), QStringLiteral("scuro")}});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each row of a data table, so every
    // row starts with an empty backgrounds folder.
    void init()
    {
        QVERIFY(scratch.isValid());
        const QString base = scratch.path() + QStringLiteral("/run-") + QString::number(++run);
        sources = base + QStringLiteral("/fonti");
        library = Library(base + QStringLiteral("/libreria"));
        // The assignment above replaced the whole library, so the clock has to be set again. A
        // fixed time makes the stamp in the trash file names predictable.
        library.setClock([] { return fixedNow; });
        QVERIFY(QDir().mkpath(library.backgroundsDir()));
    }

    void importCopiesAPictureOnce()
    {
        const QString picture = source(QStringLiteral("alba.jpg"), "alba");

        QCOMPARE(library.importBackground(picture), QStringLiteral("alba"));
        QCOMPARE(library.importBackground(picture), QStringLiteral("alba"));
        // The same picture under another name is still the background already there.
        QCOMPARE(library.importBackground(source(QStringLiteral("copia.jpg"), "alba")),
                 QStringLiteral("alba"));
        // Three imports of equal bytes left one file, under the name that came first.
        QCOMPARE(filesIn(backgrounds()), QStringList{QStringLiteral("alba.jpg")});

        // A taken name with other contents gets the next free number. "third" is as long as
        // "other", so telling those two apart takes the bytes and not just the size.
        QCOMPARE(library.importBackground(source(QStringLiteral("altra/alba.jpg"), "other")),
                 QStringLiteral("alba 2"));
        QCOMPARE(library.importBackground(source(QStringLiteral("terza/alba.jpg"), "third")),
                 QStringLiteral("alba 3"));
        QCOMPARE(readAll(backgrounds() + QStringLiteral("/alba 2.jpg")), QByteArray("other"));
        // An empty name reports failure, here for a source that does not exist.
        QCOMPARE(library.importBackground(sources + QStringLiteral("/manca.jpg")), QString());
    }

    // A video does not collide with a picture of the same name, so no number is added. The
    // returned name alone therefore does not tell the two files apart.
    void importKeepsAVideoBesideAPictureOfTheSameName()
    {
        QCOMPARE(library.importBackground(source(QStringLiteral("mare.jpg"), "picture")),
                 QStringLiteral("mare"));
        QCOMPARE(library.importBackground(source(QStringLiteral("mare.mp4"), "video")),
                 QStringLiteral("mare"));
        QCOMPARE(filesIn(backgrounds()),
                 QStringList({QStringLiteral("mare.jpg"), QStringLiteral("mare.mp4")}));
    }

    void importDropsTheUnderscoresOfSpecialKeys_data()
    {
        // Two or more leading underscores are all dropped, while a single one and any trailing
        // ones stay: "__logo__" becomes "logo__". Keys such as "__ordine__" sit in the same
        // metadata map as the names, so an imported file must not end up with one.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stored");
        QTest::newRow("logo key") << QStringLiteral("__logo__.png") << QStringLiteral("logo__");
        QTest::newRow("order key") << QStringLiteral("__ordine__.jpg")
                                   << QStringLiteral("ordine__");
        QTest::newRow("input key") << QStringLiteral("__ingresso1__.png")
                                   << QStringLiteral("ingresso1__");
        QTest::newRow("three underscores") << QStringLiteral("___mio.mp4") << QStringLiteral("mio");
        QTest::newRow("one underscore stays") << QStringLiteral("_mio.png")
                                              << QStringLiteral("_mio");
    }

    void importDropsTheUnderscoresOfSpecialKeys()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, stored);
        QCOMPARE(library.importBackground(source(fileName, "x")), stored);
        QCOMPARE(filesIn(backgrounds()),
                 QStringList{stored + QLatin1Char('.') + QFileInfo(fileName).suffix()});
        // A second file of the same cleaned name gets a number, not the special key.
        QCOMPARE(library.importBackground(source(QStringLiteral("altra/") + fileName, "y")),
                 stored + QStringLiteral(" 2"));
        // The import must not have created an entry under the special key either.
        QCOMPARE(library.backgroundMeta().value(QStringLiteral("__logo__")), QVariant());
    }

    void importRefusesNamesThatHideOrVanish_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("hidden") << QStringLiteral(".nascosto.png");
        // Dropping the underscores leaves nothing to use as a name.
        QTest::newRow("only underscores") << QStringLiteral("____.png");
        // This name becomes hidden only once "__" has been dropped, so the check for a leading dot
        // has to look at the cleaned name.
        QTest::newRow("hidden after the underscores") << QStringLiteral("__.nascosto.png");
    }

    void importRefusesNamesThatHideOrVanish()
    {
        QFETCH(QString, fileName);
        QCOMPARE(library.importBackground(source(fileName, "x")), QString());
        // The refusal has to come before anything is copied.
        QVERIFY(filesIn(backgrounds()).isEmpty());
    }

    void removeMovesEverythingItOwns()
    {
        addFull(QStringLiteral("onde.mp4"));
        // Puts the name into the saved order as well, to see below what removal does with it.
        library.setBackgroundMeta(QStringLiteral("__ordine__"),
                                  {{QStringLiteral("lista"), QStringList{QStringLiteral("__logo__"),
                                                                         QStringLiteral("onde")}}});

        QVERIFY(library.removeBackground(QStringLiteral("onde")));

        const QString trash = library.root() + QStringLiteral("/cestino/");
        // The video and its H.264 copy share the stamp, and "-h264" keeps the two from colliding
        // in the trash.
        QCOMPARE(
            readAll(trash + QStringLiteral("sfondo-onde-") + fixedStamp + QStringLiteral(".mp4")),
            QByteArray("video"));
        QCOMPARE(readAll(trash + QStringLiteral("sfondo-onde-") + fixedStamp
                         + QStringLiteral("-h264.mp4")),
                 QByteArray("h264"));
        QVERIFY(filesIn(backgrounds()).isEmpty());
        QVERIFY(filesIn(backgrounds() + QStringLiteral("/H.264")).isEmpty());
        QVERIFY(!QFileInfo::exists(thumbnail(QStringLiteral("onde"))));
        // The thumbnail is deleted, not kept in the trash under its own name.
        QVERIFY(!QFileInfo::exists(trash + QStringLiteral("onde.jpg")));

        const QJsonObject meta = storedMeta().value(QStringLiteral("sfondi")).toObject();
        // The entry must be gone from the saved file and, on the next line, from the map in
        // memory.
        QVERIFY(!meta.contains(QStringLiteral("onde")));
        QVERIFY(!library.backgroundMeta().contains(QStringLiteral("onde")));
        // The order keeps the name until the background service rewrites it.
        QCOMPARE(meta.value(QStringLiteral("__ordine__")).toObject().value(QStringLiteral("lista")),
                 QJsonArray({QStringLiteral("__logo__"), QStringLiteral("onde")}));

        // Removing the same name a second time finds no file and reports false, as an empty name
        // does.
        QVERIFY(!library.removeBackground(QStringLiteral("onde")));
        QVERIFY(!library.removeBackground(QString()));
    }

    void removeKeepsAllWhenTheFileCannotMove()
    {
        addFull(QStringLiteral("luce.png"));
        // A folder where the trash should be stops the move.
        QVERIFY(writeAll(library.root() + QStringLiteral("/cestino"), "not a folder"));

        QVERIFY(!library.removeBackground(QStringLiteral("luce")));

        // The thumbnail and the metadata may be dropped only after the main file has moved;
        // otherwise a failed removal would leave a background without them.
        QVERIFY(QFileInfo::exists(backgrounds() + QStringLiteral("/luce.png")));
        QVERIFY(QFileInfo::exists(thumbnail(QStringLiteral("luce"))));
        QVERIFY(library.backgroundMeta().contains(QStringLiteral("luce")));
    }

    void renameCleansTheName_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("stored");
        // Blanks at the ends are trimmed and the slash becomes a dash, while the blanks around it
        // stay, so "  Alba / sera " becomes "Alba - sera".
        QTest::newRow("slash and blanks")
            << QStringLiteral("  Alba / sera ") << QStringLiteral("Alba - sera");
        QTest::newRow("every unsafe character")
            << QStringLiteral("a\\b:c*d?e\"f<g>h|i") << QStringLiteral("a-b-c-d-e-f-g-h-i");
        // The literal is split because a hex escape takes in all the hex digits after it: "\x01c"
        // would be one character, 0x1C, and the c would be lost.
        QTest::newRow("control characters") << QStringLiteral("a\nb\x01"
                                                              "c")
                                            << QStringLiteral("a-b-c");
        // With the slashes replaced, the dots are ordinary characters and the name can no longer
        // lead out of the folder.
        QTest::newRow("parent folder stays inside")
            << QStringLiteral("x/../../fuori") << QStringLiteral("x-..-..-fuori");
        QTest::newRow("dots and accents kept")
            << QStringLiteral("Città v1.2") << QStringLiteral("Città v1.2");
    }

    void renameCleansTheName()
    {
        QFETCH(QString, newName);
        QFETCH(QString, stored);
        addFull(QStringLiteral("onde.mp4"));

        QCOMPARE(library.renameBackground(QStringLiteral("onde"), newName), stored);

        QCOMPARE(filesIn(backgrounds()), QStringList{stored + QStringLiteral(".mp4")});
        // The H.264 copy takes the new name too, or it would no longer match its background.
        QCOMPARE(filesIn(backgrounds() + QStringLiteral("/H.264")),
                 QStringList{stored + QStringLiteral(".mp4")});
        // The content shows that the old thumbnail was carried over.
        QCOMPARE(readAll(thumbnail(stored)), QByteArray("jpg"));
        QVERIFY(!QFileInfo::exists(thumbnail(QStringLiteral("onde"))));
        const QJsonObject meta = storedMeta().value(QStringLiteral("sfondi")).toObject();
        QVERIFY(!meta.contains(QStringLiteral("onde")));
        // The entry moves to the new key with its values intact.
        QCOMPARE(meta.value(stored).toObject().value(QStringLiteral("tono")).toString(),
                 QStringLiteral("scuro"));
        // For "Città v1.2" this also shows that ".2" is not mistaken for an extension.
        QCOMPARE(findBackgroundFile(backgrounds(), stored),
                 backgrounds() + QLatin1Char('/') + stored + QStringLiteral(".mp4"));
    }

    void renameRefusesInvalidOrTakenNames_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::newRow("blanks") << QStringLiteral("onde") << QStringLiteral("   ");
        // Trimming comes before the comparison, so " onde " is the present name and there is
        // nothing to rename.
        QTest::newRow("same name") << QStringLiteral("onde") << QStringLiteral(" onde ");
        // The taken name belongs to mare.jpg while onde is an .mp4: unlike an import, a rename
        // refuses a name in use by the other kind of file.
        QTest::newRow("another background") << QStringLiteral("onde") << QStringLiteral("mare");
        // An import drops the leading underscores, but a rename turns such a name down as it is.
        QTest::newRow("logo key") << QStringLiteral("onde") << QStringLiteral("__logo__");
        QTest::newRow("order key") << QStringLiteral("onde") << QStringLiteral("__ordine__");
        QTest::newRow("input key") << QStringLiteral("onde") << QStringLiteral("__ingresso1__");
        QTest::newRow("leading underscores") << QStringLiteral("onde") << QStringLiteral("__bozza");
        QTest::newRow("hidden file") << QStringLiteral("onde") << QStringLiteral(".nascosto");
        // Replacing the slash would give "..-fuori", which still starts with a dot, unlike
        // "x-..-..-fuori" above.
        QTest::newRow("parent folder") << QStringLiteral("onde") << QStringLiteral("../fuori");
        QTest::newRow("unknown background") << QStringLiteral("nessuno") << QStringLiteral("nuovo");
    }

    void renameRefusesInvalidOrTakenNames()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        addFull(QStringLiteral("onde.mp4"));
        QVERIFY(writeAll(backgrounds() + QStringLiteral("/mare.jpg"), "mare"));
        // Kept as raw bytes, so that any difference in the saved file after the refusal is caught,
        // not just a changed entry.
        const QByteArray metaBefore = readAll(library.root() + QStringLiteral("/sfondi.json"));

        QCOMPARE(library.renameBackground(oldName, newName), QString());

        QCOMPARE(filesIn(backgrounds()),
                 QStringList({QStringLiteral("mare.jpg"), QStringLiteral("onde.mp4")}));
        QVERIFY(QFileInfo::exists(thumbnail(QStringLiteral("onde"))));
        QCOMPARE(readAll(library.root() + QStringLiteral("/sfondi.json")), metaBefore);
    }

    void renameWithoutMetaCreatesAnEntry()
    {
        // There is no thumbnail, H.264 copy or metadata here, and their absence must not stop the
        // rename.
        QVERIFY(writeAll(backgrounds() + QStringLiteral("/mare.jpg"), "mare"));

        QCOMPARE(library.renameBackground(QStringLiteral("mare"), QStringLiteral("Oceano")),
                 QStringLiteral("Oceano"));

        // The new name gets an empty entry, both in memory and in the saved file.
        QCOMPARE(library.backgroundMeta(), QVariantMap({{QStringLiteral("Oceano"), QVariantMap()}}));
        QCOMPARE(storedMeta().value(QStringLiteral("sfondi")).toObject(),
                 QJsonObject({{QStringLiteral("Oceano"), QJsonObject()}}));
    }

    void metaDocumentHoldsSpecialEntries()
    {
        library.setBackgroundMeta(
            QStringLiteral("Plexus"),
            {{QStringLiteral("categorie"), QStringList{QStringLiteral("Lenti")}}});
        library.setBackgroundMeta(
            QStringLiteral("__ordine__"),
            {{QStringLiteral("lista"), QStringList{QStringLiteral("Plexus")}}});
        // A second call replaces the entry as a whole: "categorie" is gone afterwards and just "v"
        // is left, while the order entry is untouched.
        library.setBackgroundMeta(QStringLiteral("Plexus"), {{QStringLiteral("v"), 2}});

        const QJsonObject stored = storedMeta();
        QCOMPARE(stored.value(QStringLiteral("formato")).toString(),
                 QStringLiteral("quorvella.sfondi/1"));
        const QJsonObject meta = stored.value(QStringLiteral("sfondi")).toObject();
        QCOMPARE(meta.value(QStringLiteral("Plexus")).toObject(),
                 QJsonObject({{QStringLiteral("v"), 2}}));
        // The special key is stored beside the ordinary names, through the same function.
        QCOMPARE(meta.value(QStringLiteral("__ordine__")).toObject().value(QStringLiteral("lista")),
                 QJsonArray{QStringLiteral("Plexus")});

        // A reopened library reads the same map back.
        QVERIFY(writeAll(library.root() + QStringLiteral("/eventi/e.json"),
                         R"({"formato": "quorvella.evento/1"})"));
        // A separate object shares no members with the first one, so these values have to come
        // from the saved file.
        Library again;
        QVERIFY(again.open(library.root()));
        // Converting to a string list and an int keeps the check independent of which variant
        // types the values have after the trip through JSON.
        QCOMPARE(again.backgroundMeta()
                     .value(QStringLiteral("__ordine__"))
                     .toMap()
                     .value(QStringLiteral("lista"))
                     .toStringList(),
                 QStringList{QStringLiteral("Plexus")});
        QCOMPARE(again.backgroundMeta()
                     .value(QStringLiteral("Plexus"))
                     .toMap()
                     .value(QStringLiteral("v"))
                     .toInt(),
                 2);
    }

    void findBackgroundFileMatchesWholeNames()
    {
        QVERIFY(writeAll(backgrounds() + QStringLiteral("/clip.v2.mp4"), "x"));
        QVERIFY(writeAll(backgrounds() + QStringLiteral("/.nascosto.jpg"), "x"));
        // A folder with a picture's extension, to show that the extension alone does not make a
        // background.
        QVERIFY(QDir().mkpath(backgrounds() + QStringLiteral("/cartella.jpg")));

        QCOMPARE(findBackgroundFile(backgrounds(), QStringLiteral("clip.v2")),
                 backgrounds() + QStringLiteral("/clip.v2.mp4"));
        // The whole name has to match, in the same case: neither the part before the first dot nor
        // "Clip.v2" finds clip.v2.mp4. Hidden files and folders are passed over, and the result is
        // then an empty path.
        QCOMPARE(findBackgroundFile(backgrounds(), QStringLiteral("clip")), QString());
        QCOMPARE(findBackgroundFile(backgrounds(), QStringLiteral("Clip.v2")), QString());
        QCOMPARE(findBackgroundFile(backgrounds(), QStringLiteral(".nascosto")), QString());
        QCOMPARE(findBackgroundFile(backgrounds(), QStringLiteral("cartella")), QString());
    }
};

QTEST_GUILESS_MAIN(TestLibraryBackgrounds)

#include "tst_librarybackgrounds.moc"
