/*
 * Checks how an OSIS file becomes a library of verses and how a typed reference becomes a passage.
 * Two small fixtures, loaded once before the other tests, serve the lookups; odd input is written
 * to scratch files or put straight into a library's verses and counts. A lookup finds the book by
 * name in the tables of six languages, checks chapter and verse against the counts, then gathers
 * the verses that exist. Most cases are data rows, each run by the function that shares the name
 * without _data.
 */
#include "common/testsupport.h"
#include "common/tickwatch.h"
#include "content/biblelibrary.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <limits>
#include <QtTest>

class TestBibleLibrary : public QObject
{
    Q_OBJECT

private:
    // Filled by initTestCase and only read afterwards, so the tests do not depend on each other's
    // order. A test that needs another state makes its own library.
    BibleLibrary m_it;
    BibleLibrary m_en;

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them if it fails, so they may rely on
    // both libraries being loaded.
    void initTestCase()
    {
        QVERIFY(m_it.loadOsis(TestSupport::fixture(QStringLiteral("bibbie/italiano.xml")),
                              QStringLiteral("Prova")));
        QVERIFY(m_en.loadOsis(TestSupport::fixture(QStringLiteral("bibbie/english.xml")),
                              QStringLiteral("Test")));
    }

    void bookTableHasSixLanguagesOfSixtySixBooks()
    {
        const QStringList langs = {"it", "en", "de", "es", "fr", "pt"};
        const QRegularExpression alias(QStringLiteral("^[a-z0-9]+$"));
        for (const QString &lang : langs) {
            const QList<BibleBook> &books = BibleLibrary::books(lang);
            QCOMPARE(books.size(), 66);
            for (int i = 0; i < 66; ++i) {
                const BibleBook &b = books.at(i);
                QCOMPARE(b.lang, lang);
                // Position i must mean the same book in each language. The OSIS code is that
                // common identity, and it lets a name found in one language be answered in
                // another.
                QCOMPARE(b.osis, BibleLibrary::books(QStringLiteral("it")).at(i).osis);
                QVERIFY2(!b.name.isEmpty() && !b.aliases.isEmpty(), qPrintable(b.osis));
                // Aliases hold only small letters and digits. Typed names are compared with
                // accents and punctuation ignored, so an alias with a blank or an accent could
                // never match.
                for (const QString &a : b.aliases)
                    QVERIFY2(alias.match(a).hasMatch(), qPrintable(b.name + QLatin1Char('|') + a));
            }
        }
        QCOMPARE(BibleLibrary::books(QStringLiteral("de")).at(0).name, QStringLiteral("1. Mose"));
        // Position 42 is John. Its Portuguese alias is "joao", without the tilde of the printed
        // name.
        QCOMPARE(BibleLibrary::books(QStringLiteral("pt")).at(42).aliases,
                 QStringList({"jo", "joao"}));
        QCOMPARE(BibleLibrary::books(QStringLiteral("en")).at(65).osis, QStringLiteral("Rev"));
        // Unknown and empty codes fall back to Italian; codes are case-sensitive.
        for (const QString &code : {QString(), QStringLiteral("xx"), QStringLiteral("EN")})
            QCOMPARE(BibleLibrary::books(code).at(42).name, QStringLiteral("Giovanni"));
    }

    void loadsHeaderAndCounts()
    {
        QCOMPARE(m_it.name, QStringLiteral("Prova"));
        QCOMPARE(m_it.language, QStringLiteral("it"));
        QCOMPARE(m_it.rights, QStringLiteral("Pubblico dominio."));
        // The count is the highest verse number, not the number of verses present: the fixture's
        // John 3 holds only verses 16, 17, 18 and 36.
        QCOMPARE(m_it.counts.value(QStringLiteral("John.3")), 36);
        QCOMPARE(m_it.chapters(QStringLiteral("John")), 3);
        // A book without verses has 0 chapters, and so has a code in the wrong case: "john" is not
        // "John".
        QCOMPARE(m_it.chapters(QStringLiteral("Rev")), 0);
        QCOMPARE(m_it.chapters(QStringLiteral("john")), 0);
        QCOMPARE(m_en.language, QStringLiteral("en"));
    }

    void verseTextFollowsLoaderRules()
    {
        // Notes and headings are dropped, quotations kept, white space collapsed.
        QCOMPARE(m_it.verses.value(QStringLiteral("Gen.1.1")),
                 QStringLiteral("Nel principio Iddio creò i cieli e la terra."));
        QCOMPARE(m_it.verses.value(QStringLiteral("Gen.1.2")),
                 QStringLiteral("E la terra era informe e vuota, e le tenebre coprivano la faccia "
                                "dell'abisso."));
        // Two ids in one element: stored under the first.
        QCOMPARE(m_it.verses.value(QStringLiteral("Gen.1.3")),
                 QStringLiteral("E Dio disse: Sia la luce! E la luce fu."));
        // The second id of the pair leaves no entry of its own, and it does not raise the
        // chapter's count either, which stays at 3.
        QVERIFY(!m_it.verses.contains(QStringLiteral("Gen.1.4")));
        QCOMPARE(m_it.counts.value(QStringLiteral("Gen.1")), 3);
        // A repeated id replaces the earlier text.
        QCOMPARE(m_it.verses.value(QStringLiteral("Ps.23.1")),
                 QStringLiteral("L'Eterno è il mio pastore, nulla mi mancherà."));
    }

    // Each row gives a file that must be refused and the number of verses the library holds
    // afterwards.
    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("versesKept");

        // Leaves osis, header and work open, so each row can add to the header before closing it.
        const QByteArray head = "<?xml version=\"1.0\"?><osis><header><work>";
        // The text breaks off inside the second verse. The first was already complete and stays in
        // the library although the load reports failure.
        QTest::newRow("malformed after a verse")
            << head + "</work></header><verse osisID=\"Gen.1.1\">Uno</verse><verse osisID=\"Gen.1.2\">Due"
            << 1;
        // Here the load fails in the header, before it gets to the verse, so nothing is kept.
        QTest::newRow("element inside rights")
            << head
                   + "<rights>Libero <b>davvero</b></rights></work></header>"
                     "<verse osisID=\"Gen.1.1\">Uno</verse></osis>"
            << 0;
        QTest::newRow("element inside language")
            << head
                   + "<language><x/>it</language></work></header>"
                     "<verse osisID=\"Gen.1.1\">Uno</verse></osis>"
            << 0;
        // A verse without an id cannot be stored, and a file that yields no verse counts as a
        // failed load even though its XML is well formed.
        QTest::newRow("no verse") << head + "</work></header><verse>Senza id</verse></osis>" << 0;
    }

    void loadFailures()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, versesKept);
        TestSupport::ScratchDir dir;
        const QString path = dir.filePath(QStringLiteral("bibbia.xml"));
        QVERIFY(TestSupport::writeAll(path, xml));
        BibleLibrary lib;
        QVERIFY(!lib.loadOsis(path, QStringLiteral("X")));
        // A false result does not mean an empty library: a caller has to look at the result and
        // not at the verses.
        QCOMPARE(lib.verses.size(), versesKept);
    }

    // Ids whose chapter or verse number no real Bible has. Two of the numbers, such as
    // 99999999999, exceed the largest int, 2147483647; the others fit but would swell the counts
    // that lookups walk along.
    void outOfRangeVerseNumbersAreIgnored_data()
    {
        QTest::addColumn<QString>("oddId");

        QTest::newRow("huge") << "John.3.999999999";
        QTest::newRow("largest int") << "John.3.2147483647";
        QTest::newRow("beyond an int") << "John.3.99999999999";
        QTest::newRow("negative") << "John.3.-5";
        QTest::newRow("just past any chapter") << "John.3.1000";
        QTest::newRow("huge chapter") << "John.999999999.1";
        QTest::newRow("chapter beyond an int") << "John.99999999999.1";
    }

    void outOfRangeVerseNumbersAreIgnored()
    {
        QFETCH(QString, oddId);
        TestSupport::ScratchDir dir;
        const QString path = dir.filePath(QStringLiteral("bibbia.xml"));
        // One good verse goes before the odd one, so the load succeeds and the test can see that
        // only the odd one was left out.
        QVERIFY(TestSupport::writeAll(
            path, "<?xml version=\"1.0\"?><osis><header><work><language>it</language></work>"
                  "</header><verse osisID=\"John.3.16\">Dio ha tanto amato</verse><verse osisID=\""
                      + oddId.toUtf8() + "\">Strano</verse></osis>"));
        BibleLibrary lib;
        QVERIFY(lib.loadOsis(path, QStringLiteral("X")));
        // The good verse alone sets the count. Had John.3.999999999 been accepted, this would be
        // 999999999 and not 16.
        QCOMPARE(lib.counts.value(QStringLiteral("John.3")), 16);
        QVERIFY(!lib.verses.contains(oddId));
        QCOMPARE(lib.chapters(QStringLiteral("John")), 3);

        // Processor time: the work the lookup does, not how busy the machine is.
        const qint64 before = TestSupport::processCpuMs();
        // A whole chapter is walked from verse 1 to its count. With the count at 16 that is quick;
        // with one near a thousand million it would exceed the second allowed below.
        const Passage p = lib.lookup(QStringLiteral("Gv 3"));
        QVERIFY(TestSupport::processCpuMs() - before < 1000);
        QVERIFY(p.ok);
        QCOMPARE(p.verses, (QList<Verse>{Verse{16, QStringLiteral("Dio ha tanto amato")}}));
    }

    void lookupWalksNoFurtherThanTheCount()
    {
        // A library filled by hand may carry any count: the walk must not overflow.
        BibleLibrary lib;
        // The loader refuses this verse number, so the library has to be filled directly. A lookup
        // needs no more than the language, the verses and the counts.
        lib.language = QStringLiteral("it");
        lib.verses.insert(QStringLiteral("John.3.2147483647"), QStringLiteral("Ultimo"));
        lib.counts.insert(QStringLiteral("John.3"), std::numeric_limits<int>::max());
        // First and last verse are both the largest int. A loop that added one and then compared
        // would pass the end of the range, which is undefined behaviour for a signed int.
        const Passage p = lib.lookup(QStringLiteral("Gv 3,2147483647"));
        QVERIFY(p.ok);
        QCOMPARE(p.verses,
                 (QList<Verse>{Verse{std::numeric_limits<int>::max(), QStringLiteral("Ultimo")}}));
    }

    void missingFileLeavesLibraryUnchanged()
    {
        BibleLibrary lib;
        QVERIFY(!lib.loadOsis(QStringLiteral("/nonexistent/bibbia.xml"), QStringLiteral("X")));
        // The name passed in is not taken over either when the file cannot be opened.
        QVERIFY(lib.name.isEmpty());
        QVERIFY(lib.verses.isEmpty());
    }

    // Each row has the typed reference, the title to show, the verse bounds after clamping, and
    // the verses found. Bounds of 0 and 0 mean that no verse was typed, so the whole chapter is
    // given.
    void lookupItalian_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("numbers");

        QTest::newRow("range") << "Gv 3,16-18"
                               << "Giovanni 3,16-18" << 16 << 18 << QList<int>{16, 17, 18};
        QTest::newRow("blank separator") << "gv 3 16"
                                         << "Giovanni 3,16" << 16 << 16 << QList<int>{16};
        QTest::newRow("dotted") << "Giov. 3.16"
                                << "Giovanni 3,16" << 16 << 16 << QList<int>{16};
        QTest::newRow("english name") << "John 3:16"
                                      << "Giovanni 3,16" << 16 << 16 << QList<int>{16};
        QTest::newRow("spanish name, whole chapter") << "Génesis 1"
                                                     << "Genesi 1" << 0 << 0 << QList<int>{1, 2, 3};
        // The walk covers verses 1 to 36, but numbers without text are passed over and do not make
        // the lookup fail.
        QTest::newRow("whole chapter with gaps")
            << "Gv 3"
            << "Giovanni 3" << 0 << 0 << QList<int>{16, 17, 18, 36};
        // A last verse beyond the chapter is cut back to the count, and the title shows the cut
        // range: 99 becomes 36.
        QTest::newRow("clamped to the chapter")
            << "Gv 3,16-99"
            << "Giovanni 3,16-36" << 16 << 36 << QList<int>{16, 17, 18, 36};
        // A last verse that does not fit an int is treated like any other that is too high. As a
        // first verse the same number is an error, as lookupErrors shows.
        QTest::newRow("last verse too big for an int")
            << "Gv 3,16-99999999999"
            << "Giovanni 3,16-36" << 16 << 36 << QList<int>{16, 17, 18, 36};
        QTest::newRow("en dash") << "1 Cor 13,4–7"
                                 << "1 Corinzi 13,4-7" << 4 << 7 << QList<int>{4, 5, 6, 7};
        QTest::newRow("hyphen, no blank") << "1Cor 13,4-7"
                                          << "1 Corinzi 13,4-7" << 4 << 7 << QList<int>{4, 5, 6, 7};
        // "Deuter" is a beginning of the book's name and not a full one; the requested language
        // accepts it.
        QTest::newRow("prefix") << "Deuter 5"
                                << "Deuteronomio 5" << 0 << 0 << QList<int>{1};
        QTest::newRow("padded") << "  Sal 23 , 1 – 1  "
                                << "Salmi 23,1" << 1 << 1 << QList<int>{1};
    }

    void lookupItalian()
    {
        QFETCH(QString, query);
        QFETCH(QString, title);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, numbers);

        const Passage p = m_it.lookup(query);
        QVERIFY2(p.ok, qPrintable(p.error));
        QVERIFY(p.error.isEmpty());
        QCOMPARE(p.title(), title);
        QCOMPARE(p.from, from);
        QCOMPARE(p.to, to);
        // Collects the numbers in the order given, so the comparison also catches verses out of
        // order, repeated or left out.
        QList<int> got;
        for (const Verse &v : p.verses) {
            got.append(v.n);
            QVERIFY(!v.t.isEmpty());
        }
        QCOMPARE(got, numbers);
    }

    // The two queries differ in the dash and in the blank after the ordinal, and neither may
    // change the result.
    void enDashAndHyphenGiveTheSamePassage()
    {
        const Passage a = m_it.lookup(QStringLiteral("1 Cor 13,4–7"));
        const Passage b = m_it.lookup(QStringLiteral("1Cor 13,4-7"));
        // Compares pointers: both passages refer to the same entry of the shared table.
        QCOMPARE(a.book, b.book);
        QCOMPARE(a.verses, b.verses);
        QCOMPARE(a.verses.constFirst().t, QStringLiteral("La carità è paziente, è benigna."));
    }

    void lookupErrors_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("error");

        // The answer to anything that cannot be read as book and chapter, as opposed to a readable
        // reference to something that does not exist.
        const QString pattern = QStringLiteral("Scrivi libro e capitolo, es. Gv 3,16-18");
        QTest::newRow("book only") << "Gv" << pattern;
        QTest::newRow("number only") << "3" << pattern;
        QTest::newRow("trailing dash") << "Gv 3,16-" << pattern;
        QTest::newRow("empty") << "" << pattern;
        QTest::newRow("unknown book") << "Xyz 1"
                                      << "Non conosco il libro \"Xyz\"";
        // Two letters have to be a full alias. Three are enough for a prefix, as "Gio" shows in
        // findBook_data.
        QTest::newRow("two letters never prefix") << "De 5"
                                                  << "Non conosco il libro \"De\"";
        QTest::newRow("missing chapter") << "Gv 30"
                                         << "Giovanni non ha il capitolo 30";
        // A chapter that does not fit an int becomes 0, and that 0 appears in the message in place
        // of the typed number.
        QTest::newRow("chapter too big") << "Gv 99999999999"
                                         << "Giovanni non ha il capitolo 0";
        QTest::newRow("verse beyond chapter") << "Gv 3,40"
                                              << "Giovanni 3 ha 36 versetti";
        QTest::newRow("verse too big for an int") << "Gv 3,99999999999"
                                                  << "Giovanni 3 ha 36 versetti";
        // Verse 18 exists, but a range that ends before it starts gets the same message as a verse
        // beyond the chapter.
        QTest::newRow("reversed range") << "Gv 3,18-16"
                                        << "Giovanni 3 ha 36 versetti";
    }

    void lookupErrors()
    {
        QFETCH(QString, query);
        QFETCH(QString, error);
        const Passage p = m_it.lookup(query);
        QVERIFY(!p.ok);
        QCOMPARE(p.error, error);
        QVERIFY(p.verses.isEmpty());
    }

    // The book, chapter and verses read before the failure stay in the passage, so a caller can
    // still tell what was asked for.
    void failedLookupKeepsWhatItFound()
    {
        const Passage p = m_it.lookup(QStringLiteral("Gv 3,40"));
        QVERIFY(p.book);
        QCOMPARE(p.book->osis, QStringLiteral("John"));
        QCOMPARE(p.chapter, 3);
        QCOMPARE(p.from, 40);
        QCOMPARE(p.to, 40);

        // Every verse of the range missing or empty: not ok, and no error text.
        const Passage gap = m_it.lookup(QStringLiteral("Gv 3,20-30"));
        QVERIFY(!gap.ok);
        QVERIFY(gap.error.isEmpty());
        QCOMPARE(gap.title(), QStringLiteral("Giovanni 3,20-30"));
        const Passage empty = m_it.lookup(QStringLiteral("Sal 23,2"));
        QVERIFY(!empty.ok);
        QVERIFY(empty.error.isEmpty());
    }

    // The book may be typed in another language than the translation's. Title and punctuation
    // follow the translation: a colon in English, a comma in German.
    void answersInTheTranslationsLanguage()
    {
        QCOMPARE(m_en.lookup(QStringLiteral("John 3:16")).title(), QStringLiteral("John 3:16"));
        QCOMPARE(m_en.lookup(QStringLiteral("Gv 3,16-17")).title(), QStringLiteral("John 3:16-17"));
        QCOMPARE(m_en.lookup(QStringLiteral("Génesis 1")).title(), QStringLiteral("Genesis 1"));

        BibleLibrary de;
        de.language = QStringLiteral("de");
        de.verses.insert(QStringLiteral("Gen.1.1"), QStringLiteral("Am Anfang schuf Gott."));
        de.counts.insert(QStringLiteral("Gen.1"), 1);
        // The ordinal of the German name must not be taken for the chapter: the 1 before "Mose"
        // belongs to the book, the last 1 is the chapter.
        QCOMPARE(de.lookup(QStringLiteral("1. Mose 1")).title(), QStringLiteral("1. Mose 1"));
        QCOMPARE(de.lookup(QStringLiteral("Gen 1,1")).title(), QStringLiteral("1. Mose 1,1"));

        // No language: the entry of the language in which the name matched.
        BibleLibrary none = de;
        none.language.clear();
        QCOMPARE(none.lookup(QStringLiteral("Genesis 1:1")).title(), QStringLiteral("Genesis 1:1"));
        // "Gen" is found in Italian first, while "Genesis" above leads to the English entry. With
        // German set, the same "Gen 1,1" gave "1. Mose 1,1".
        QCOMPARE(none.lookup(QStringLiteral("Gen 1,1")).title(), QStringLiteral("Genesi 1,1"));
    }

    void findBook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected"); // entry name, empty for none

        QTest::newRow("italian alias") << "gv"
                                       << "it"
                                       << "Giovanni";
        // The German name identifies the book, then the entry at the requested language is
        // returned.
        QTest::newRow("other language, answered in requested") << "Johannes"
                                                               << "it"
                                                               << "Giovanni";
        QTest::newRow("accents ignored") << "Genese"
                                         << "it"
                                         << "Genesi";
        // The same alias can belong to different books: "gn" is Jonah in Italian and Genesis in
        // Spanish, as the next row shows. The requested language therefore has to be searched
        // before the others.
        QTest::newRow("requested language first") << "gn"
                                                  << "it"
                                                  << "Giona";
        QTest::newRow("same alias in spanish") << "gn"
                                               << "es"
                                               << "Génesis";
        // Several Italian names begin with "Gio". The first in Bible order wins, so this gives
        // Giosuè and not Giovanni.
        QTest::newRow("prefix in requested language") << "Gio"
                                                      << "it"
                                                      << "Giosuè";
        // Other languages match by full name or alias only, so the beginning of an English name
        // finds nothing when Italian is requested.
        QTest::newRow("no prefix in other languages") << "Revel"
                                                      << "it"
                                                      << "";
        QTest::newRow("prefix of english") << "Revel"
                                           << "en"
                                           << "Revelation";
        QTest::newRow("german ordinal") << "1. Mose"
                                        << "de"
                                        << "1. Mose";
        QTest::newRow("numbered with blank") << "2 Re"
                                             << "it"
                                             << "2 Re";
        // With no language requested, the entry of the language that matched is returned.
        QTest::newRow("empty language") << "Juan"
                                        << ""
                                        << "Juan";
        // Nothing is left once blanks and punctuation are ignored. An empty text begins every
        // name, so it must not reach the prefix search as a match.
        QTest::newRow("punctuation only") << " . "
                                          << "it"
                                          << "";
    }

    void findBook()
    {
        QFETCH(QString, name);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const BibleBook *book = BibleLibrary::findBook(name, lang);
        // A null result is turned into an empty name, so rows that expect no book can use the same
        // comparison.
        QCOMPARE(book ? book->name : QString(), expected);
        // Pointers always address the shared table.
        if (book)
            QCOMPARE(book, BibleLibrary::findBook(name, lang));
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestBibleLibrary)
#include "tst_biblelibrary.moc"
