/*
 * Checks the search box logic, Search::find together with the free function fold, against a small
 * song list and a Bible read from a fixture. initTestCase fills both once, and the later tests
 * read them without changing them. Result rows are flattened to one text line apiece, so a single
 * comparison covers their content, their order and their number. The limit on lyrics matches needs
 * more songs than the shared list holds, so that test builds its own.
 */
#include "content/biblelibrary.h"
#include "model/fold.h"
#include "model/records.h"
#include "show/search.h"

#include "common/testsupport.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Slide 0 goes into the first group and the rest into the second, which stays empty for a song
// with one slide. Slide ids are just the index as text.
SongData song(const QString &id, const QString &title, const QStringList &slides,
              const QString &authors = QString())
{
    SongData song;
    song.id = id;
    song.titolo = title;
    song.autori = authors;
    // Two groups, so a match in the second one is found too.
    SongGroupData first{QStringLiteral("Strofa"), QStringLiteral("S"), {}};
    SongGroupData second{QStringLiteral("Ritornello"), QStringLiteral("R"), {}};
    for (qsizetype i = 0; i < slides.size(); ++i)
        (i == 0 ? first : second).slide.append(SongSlide{QString::number(i), slides.at(i), {}});
    song.gruppi = {first, second};
    return song;
}

// The result points into the caller's list, so that list must stay alive and unchanged while the
// pointers are in use. Iterating by const reference gives the addresses of the stored songs, not
// of copies.
QList<const SongData *> pointers(const QList<SongData> &songs)
{
    QList<const SongData *> list;
    for (const SongData &s : songs)
        list.append(&s);
    return list;
}

// A row as "tipo | titolo | sottotitolo | valore".
QStringList flat(const QVariantList &rows)
{
    QStringList lines;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        // A row with more or fewer than four keys replaces the whole result with one line naming
        // those keys, so the failed comparison shows what was wrong. A misnamed key among four
        // shows up as an empty field.
        if (map.size() != 4)
            return {QStringLiteral("unexpected row: %1").arg(map.keys().join(u','))};
        lines << QStringList{map.value("tipo").toString(), map.value("titolo").toString(),
                             map.value("sottotitolo").toString(), map.value("valore").toString()}
                     .join(QStringLiteral(" | "));
    }
    return lines;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void fold_data();
    void fold();
    void find_data();
    void find();
    void lyricsStopAtTwentyTitlesDoNot();
    void verseCountIsTranslated();

private:
    BibleLibrary m_bible;
    // Tests hand out addresses of these elements through pointers(), so the list is filled before
    // the first search and then left alone.
    QList<SongData> m_songs;
};

// If the Bible fails to load here, Qt Test runs none of the test functions, so they need not check
// for it.
void TestSearch::initTestCase()
{
    // The name given here comes back in the subtitle of reference rows, as in "Prova · 2
    // versetti".
    QVERIFY(m_bible.loadOsis(TestSupport::fixture(QStringLiteral("bibbie/italiano.xml")),
                             QStringLiteral("Prova")));
    // In library order.
    m_songs = {song("alleluia", "Àlleluia", {"Lode al Signore\nper sempre"}, "Coro"),
               song("amore", "Amore grande", {"Perché DIO ha tanto amato"}, "Rossi"),
               song("canto", "Canto", {"\nriga del mondo", "mondo intero"}),
               song("giovanni", "Giovanni 3,16-17 in musica", {"Così amò"}, "Verdi"),
               song("pace", "Pace", {"La pace sia con te", "Pace e gioia"}, "Bianchi"),
               song("tre", "Tre", {"abc def"}),
               song("lode", "Lode", {"Nuovo canto"}, "Neri"),
               song("ultima", "Ultima", {"Ancora", "Ora e sempre\r\nper tutti"})};
}

void TestSearch::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("accented capitals") << "ÈCCO PERCHÉ"
                                       << "ecco perche";
    QTest::newRow("combining marks typed apart") << "Pe\u0301rche\u0300"
                                                 << "perche";
    // The stroke of Ł and the joined Æ are not combining marks, so they are lowercased and kept,
    // while ó and ź lose their accents.
    QTest::newRow("letters without decomposition") << "Łódź Æsir"
                                                   << "łodz æsir";
    // Compatibility forms must survive: the wide F becomes a wide f, and the ligature is not split
    // into two letters.
    QTest::newRow("ligature keeps its shape") << "Ｆiﬁ"
                                              << "ｆiﬁ";
}

void TestSearch::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    // The leading :: is needed because inside the class the plain name means this test method.
    QCOMPARE(::fold(text), folded);
}

void TestSearch::find_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("blanks only") << " \t " << QStringList();
    QTest::newRow("title, whatever the case and accents")
        << "ALLE" << QStringList{"canzone | Àlleluia | Coro | alleluia"};
    // A lyrics match shows the line that was found as its subtitle, where a title match shows the
    // authors.
    QTest::newRow("lyrics, whatever the case and accents")
        << "perche dio"
        << QStringList{"canzone | Amore grande | Perché DIO ha tanto amato | amore"};
    // The text "abc" is in the lyrics of "Tre", but three characters are too few to search lyrics.
    // The next row adds one character, a space included, and finds the song.
    QTest::newRow("three characters only in lyrics") << "abc" << QStringList();
    QTest::newRow("four characters in lyrics")
        << "c de" << QStringList{"canzone | Tre | abc def | tre"};
    QTest::newRow("a title match is listed once, with its authors")
        << "pace" << QStringList{"canzone | Pace | Bianchi | pace"};
    // "Àlleluia" comes first in library order but matches through its lyrics, so it is listed
    // after the title match.
    QTest::newRow("titles before lyrics")
        << "lode"
        << QStringList{"canzone | Lode | Neri | lode",
                       "canzone | Àlleluia | Lode al Signore | alleluia"};
    QTest::newRow("found in a later group, up to the line break")
        << "ora e" << QStringList{"canzone | Ultima | Ora e sempre | ultima"};
    // "Canto" holds the word in both its slides, yet its first slide starts with a line break and
    // the song is not listed.
    QTest::newRow("a first line left empty ends the song") << "mondo" << QStringList();
    // The blanks around the query are gone from both the title and the value of the reference row.
    QTest::newRow("the reference first, then titles")
        << "  Giovanni 3,16-17 "
        << QStringList{"bibbia | Giovanni 3,16-17 | Prova · 2 versetti | Giovanni 3,16-17",
                       "canzone | Giovanni 3,16-17 in musica | Verdi | giovanni"};
    // The title spells out the book, while the value keeps the text as typed.
    QTest::newRow("a reference typed short")
        << "gv 3,16" << QStringList{"bibbia | Giovanni 3,16 | Prova · 1 versetti | gv 3,16"};
    QTest::newRow("a failed reference shows nothing") << "Gv 3,99" << QStringList();
}

void TestSearch::find()
{
    QFETCH(QString, query);
    QFETCH(QStringList, rows);
    QCOMPARE(flat(Search::find(query, pointers(m_songs), m_bible)), rows);
}

void TestSearch::lyricsStopAtTwentyTitlesDoNot()
{
    QList<SongData> songs;
    for (int i = 1; i <= 25; ++i) {
        // Padding to two digits gives "01" to "25".
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        songs << song(QStringLiteral("cielo-") + n, QStringLiteral("Cielo ") + n, {"Stelle"})
              << song(QStringLiteral("notte-") + n, QStringLiteral("Notte ") + n,
                      {"Sotto le stelle"});
    }
    QCOMPARE(Search::find(QStringLiteral("cielo"), pointers(songs), m_bible).size(), 25);

    // Fifty songs hold the word in their lyrics: the first twenty in library order are listed.
    const QVariantList rows = Search::find(QStringLiteral("stelle"), pointers(songs), m_bible);
    // The two kinds of song alternate, so twenty rows are the first ten pairs and the last row is
    // "notte-10".
    QCOMPARE(rows.size(), 20);
    QCOMPARE(rows.first().toMap().value("valore"), QVariant("cielo-01"));
    QCOMPARE(rows.last().toMap().value("valore"), QVariant("notte-10"));
}

void TestSearch::verseCountIsTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/quorvella_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // No songs are passed, so the reference row stands alone. Both results are taken before the
    // translator is removed, and compared after, since a failed comparison leaves the function at
    // once.
    const QStringList one = flat(Search::find(QStringLiteral("Gv 3,16"), {}, m_bible));
    const QStringList two = flat(Search::find(QStringLiteral("Gv 3,16-17"), {}, m_bible));
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(one, QStringList{"bibbia | Giovanni 3,16 | Prova · 1 verse | Gv 3,16"});
    QCOMPARE(two, QStringList{"bibbia | Giovanni 3,16-17 | Prova · 2 verses | Gv 3,16-17"});
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
