/*
 * Checks the table of translations and the cache that loads them on demand. Small fixtures copied
 * into a scratch folder under the table's file names stand in for the full texts, which lets the
 * tests remove a file or add it late and see whether the cache reads again. Returned references
 * are compared by address, since a second load could give equal contents in another object. The
 * last test reads the embedded texts themselves and adapts to those the build contains.
 */
#include "common/testsupport.h"
#include "content/biblecache.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class TestBibleCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the order of the rows, because position has a meaning: row 0 is the fallback for ids
    // the table does not know.
    void tableHasNineRowsInPickerOrder()
    {
        QStringList ids;
        QStringList langs;
        QSet<QString> files;
        for (const BibleInfo &info : kBibles) {
            ids.append(info.id.toString());
            langs.append(info.language.toString());
            files.insert(info.file.toString());
            QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]+$")).match(info.id).hasMatch());
            QVERIFY(!info.shortName.isEmpty() && !info.fullName.isEmpty());
        }
        QCOMPARE(langs, QStringList({"it", "it", "en", "en", "de", "de", "es", "fr", "pt"}));
        QCOMPARE(ids.at(0), QStringLiteral("riveduta"));
        QCOMPARE(ids.at(2), QStringLiteral("web"));
        QCOMPARE(ids.at(3), kKingJamesId.toString());
        QCOMPARE(ids.at(5), QStringLiteral("elberfelder"));
        QCOMPARE(ids.at(8), QStringLiteral("bpm"));
        // A set drops duplicates, so a size of 9 proves that no two rows share an id; the next
        // line does the same for the files.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 9);
        QCOMPARE(files.size(), 9);

        // The result points into the table itself, and ids are matched by exact case: "WEB" finds
        // nothing.
        QCOMPARE(bibleInfo(u"web"), &kBibles[2]);
        QCOMPARE(bibleInfo(u"WEB"), nullptr);
        QCOMPARE(bibleInfo(u""), nullptr);
    }

    // Unknown, empty and wrongly cased ids all end at row 0 and share its one loaded library.
    void unknownIdGivesTheFirstRowOnce()
    {
        TestSupport::ScratchDir dir;
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("bibbie/italiano.xml")),
                            dir.filePath(QStringLiteral("riveduta-1927.xml"))));
        const BibleCache cache(dir.path());
        QVERIFY(!cache.loaded(QStringLiteral("riveduta")));
        // Asking whether something is loaded must not load it: riveduta is still read from the
        // file by the call after this.
        QVERIFY(!cache.loaded(QStringLiteral("nessuna")));
        const BibleLibrary &first = cache.bible(QStringLiteral("riveduta"));
        QVERIFY(cache.loaded(QStringLiteral("riveduta")));
        // The empty id stands for row 0 here too, so it counts as loaded once riveduta is.
        QVERIFY(cache.loaded(QString()));
        QVERIFY(!cache.loaded(QStringLiteral("web")));
        QCOMPARE(first.name, QStringLiteral("Riveduta"));
        QCOMPARE(first.lookup(QStringLiteral("Gv 3,16")).title(), QStringLiteral("Giovanni 3,16"));

        // Later reads come from the cache, not the file.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("riveduta-1927.xml"))));
        // With the file gone, a second read could not succeed, so the same address means the kept
        // library was returned.
        QCOMPARE(&cache.bible(QString()), &first);
        QCOMPARE(&cache.bible(QStringLiteral("nessuna")), &first);
        QCOMPARE(&cache.bible(QStringLiteral("Riveduta")), &first);
        QCOMPARE(&cache.bible(QStringLiteral("riveduta")), &first);
    }

    void missingTranslationWarnsOnceAndAnswersWithErrors()
    {
        TestSupport::ScratchDir dir;
        const BibleCache cache(dir.path());
        // The expected message has to be announced before the call that logs it; if it never
        // comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "Bibbia kjv.xml non caricata");
        const BibleLibrary &kjv = cache.bible(QStringLiteral("kjv"));
        QCOMPARE(kjv.name, QString());
        QVERIFY(kjv.verses.isEmpty());

        // The file turning up later changes nothing: each translation is tried once.
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("bibbie/english.xml")),
                            dir.filePath(QStringLiteral("kjv.xml"))));
        // From here to the end of this function a repeated warning is a failure. The address alone
        // would not show a reload into the same object, so the verses are checked to be still
        // empty as well.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("non caricata")));
        QCOMPARE(&cache.bible(QStringLiteral("kjv")), &kjv);
        QVERIFY(kjv.verses.isEmpty());
        const Passage p = kjv.lookup(QStringLiteral("Gv 3,16"));
        QVERIFY(!p.ok);
        // The failed library has no language, so the answer comes in Italian, where "Gv" matched.
        // The book is known from the shared table; only its chapters are missing.
        QCOMPARE(p.error, QStringLiteral("Giovanni non ha il capitolo 3"));
        QCOMPARE(kjv.chapters(QStringLiteral("John")), 0);

        // Other rows still load.
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("bibbie/english.xml")),
                            dir.filePath(QStringLiteral("web.xml"))));
        // An Italian reference gets an English title, because the language comes from the loaded
        // translation and not from the query.
        QCOMPARE(cache.bible(QStringLiteral("web")).lookup(QStringLiteral("Gv 3,16")).title(),
                 QStringLiteral("John 3:16"));
    }

    void builtInTranslationsLoad()
    {
        const QString folder = QStringLiteral(":/quorvella/bibbie/");
        int embedded = 0;
        for (const BibleInfo &info : kBibles)
            embedded += QFile::exists(folder + info.file.toString()) ? 1 : 0;
        // A build without any of the texts skips the test; one with only some of them goes on and
        // expects a warning for each that is absent.
        if (embedded == 0)
            QSKIP("The Bible texts were not embedded in this build");

        const BibleCache cache;
        for (const BibleInfo &info : kBibles) {
            const QString file = info.file.toString();
            if (!QFile::exists(folder + file)) {
                // Left out of this build: reported once, then every lookup fails.
                QTest::ignoreMessage(
                    QtWarningMsg, qPrintable(QStringLiteral("Bibbia %1 non caricata").arg(file)));
                const BibleLibrary &lib = cache.bible(info.id.toString());
                QVERIFY(!lib.lookup(QStringLiteral("Gv 3,16")).ok);
                continue;
            }
            QElapsedTimer timer;
            timer.start();
            const BibleLibrary &lib = cache.bible(info.id.toString());
            // The load time is only logged. There is no limit on it, so a slow machine cannot fail
            // the test.
            qInfo("%s: %lld ms", qUtf8Printable(file), timer.elapsed());
            QCOMPARE(lib.name, info.shortName.toString());
            QCOMPARE(lib.language, info.language.toString());
            QVERIFY(!lib.rights.isEmpty());
            // A complete Bible has about 31,000 verses, so this catches a text cut short without
            // tying the test to one edition's exact count.
            QVERIFY(lib.verses.size() > 30000);
            QCOMPARE(lib.chapters(QStringLiteral("Rev")), 22);
            const Passage p = lib.lookup(QStringLiteral("John 3:16"));
            QVERIFY2(p.ok, qPrintable(file));
            QCOMPARE(p.verses.size(), 1);
        }
        // The empty id leads to row 0, so this check makes sense only if that row's file is
        // embedded.
        if (QFile::exists(folder + QStringLiteral("riveduta-1927.xml"))) {
            QCOMPARE(cache.bible(QString()).lookup(QStringLiteral("Gv 3,16-18")).title(),
                     QStringLiteral("Giovanni 3,16-18"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBibleCache)
#include "tst_biblecache.moc"
