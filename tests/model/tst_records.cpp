/*
 * Checks how song records are identified, ordered, written as text, built from an import and
 * updated by a later import. The tests build small songs in memory, call one operation and compare
 * the result with literal values, so the literals define the accepted text format and the fallback
 * names. Table-driven tests take their rows from the slot of the same name ending in _data, and Qt
 * Test runs the test once for each row. The test class has no fields, so nothing passes from one
 * test to the next.
 */
#include "model/records.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Builds a slide by aggregate initialisation, so the arguments must follow the field order of
// SongSlide: id, text, style. Leaving out the style gives an empty map, which is what a plain
// slide is compared with.
SongSlide slide(const QString &id, const QString &text, const QVariantMap &style = {})
{
    return SongSlide{id, text, style};
}

// The first and third groups have codes that differ only in case, S1 and s1. That makes the
// fixture able to show both a case-insensitive match and which of two equal matches wins. The
// groups hold no slides because the tests using it look only at codes and their order.
SongData threeGroupSong()
{
    SongData song;
    song.gruppi << SongGroupData{QStringLiteral("Strofa 1"), QStringLiteral("S1"), {}}
                << SongGroupData{QStringLiteral("Ritornello"), QStringLiteral("R"), {}}
                << SongGroupData{QStringLiteral("Altro"), QStringLiteral("s1"), {}};
    return song;
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new test must be declared here to
// run. A slot ending in _data fills the table for its namesake and is not counted as a test
// itself; renaming one of the pair without the other breaks the link.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newIdIsTenHexDigits();
    void groupIndexIgnoresCase_data();
    void groupIndexIgnoresCase();
    void arrangementChoosesOrder_data();
    void arrangementChoosesOrder();
    void asTextOfEmptySong();
    void asTextWritesHeadersAndGroups();
    void asTextKeepsWhatTheReaderWouldChange_data();
    void asTextKeepsWhatTheReaderWouldChange();
    void fromImportMakesDefaultArrangement();
    void replaceTextKeepsMatchingSlides();
    void replaceTextKeepsFieldsWhenImportIsEmpty();
    void replaceTextAddsArrangementWhenNone();
    void indexOfIsCaseSensitive();
};

void TestRecords::newIdIsTenHexDigits()
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{10}$"));
    // A set drops duplicates, so the final size equals the number of draws only if no id came up
    // twice. Ten hex digits give 16^10 values, about 1.1 million million, so a chance repeat among
    // 200 evenly spread ids is negligible.
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = newId();
        QVERIFY2(hex.match(id).hasMatch(), qPrintable(id));
        seen.insert(id);
    }
    QCOMPARE(seen.size(), 200);
}

void TestRecords::groupIndexIgnoresCase_data()
{
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<int>("index");

    // Both S1 at index 0 and s1 at index 2 match when case is ignored. Expecting 0 means the
    // search stops at the first match and does not prefer the exact spelling further on.
    QTest::newRow("lower finds upper, first of equal wins") << QStringLiteral("s1") << 0;
    QTest::newRow("exact") << QStringLiteral("R") << 1;
    QTest::newRow("missing") << QStringLiteral("B") << -1;
    // An empty code is treated as not found, like an unknown one.
    QTest::newRow("empty") << QString() << -1;
}

void TestRecords::groupIndexIgnoresCase()
{
    // QFETCH looks a column up by the variable's name, so the names and types here must agree with
    // those given to addColumn.
    QFETCH(QString, abbreviation);
    QFETCH(int, index);
    QCOMPARE(threeGroupSong().groupIndex(abbreviation), index);
}

void TestRecords::arrangementChoosesOrder_data()
{
    QTest::addColumn<bool>("withArrangements");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("order");

    // The fallback order: the code of every group in song order, with the spelling kept, so S1 and
    // s1 both stay in the list.
    const QStringList all{QStringLiteral("S1"), QStringLiteral("R"), QStringLiteral("s1")};
    QTest::newRow("empty name gives first")
        << true << QString() << QStringList{QStringLiteral("R"), QStringLiteral("S1")};
    QTest::newRow("by name") << true << QStringLiteral("Corta") << QStringList{QStringLiteral("R")};
    // Unlike group codes, arrangement names must match exactly. "corta" does not find "Corta", so
    // the result is the fallback and not the single R.
    QTest::newRow("name is case-sensitive") << true << QStringLiteral("corta") << all;
    QTest::newRow("unknown name gives all groups") << true << QStringLiteral("Nessuna") << all;
    QTest::newRow("no arrangements, empty name") << false << QString() << all;
    QTest::newRow("no arrangements, any name") << false << QStringLiteral("Corta") << all;
}

void TestRecords::arrangementChoosesOrder()
{
    QFETCH(bool, withArrangements);
    QFETCH(QString, name);
    QFETCH(QStringList, order);

    SongData song = threeGroupSong();
    if (withArrangements) {
        // Lunga has to come first, because the empty-name row expects the first arrangement's
        // order, R then S1. That order also differs from the group order, which keeps the result
        // distinct from the fallback.
        song.arrangiamenti << qMakePair(QStringLiteral("Lunga"),
                                        QStringList{QStringLiteral("R"), QStringLiteral("S1")})
                           << qMakePair(QStringLiteral("Corta"), QStringList{QStringLiteral("R")});
    }
    QCOMPARE(song.arrangement(name), order);
}

void TestRecords::asTextOfEmptySong()
{
    // The title line is written even when the title is empty, with the space after the colon kept.
    // Other empty headers are left out, and without groups no blank line follows.
    QCOMPARE(SongData().asText(), QStringLiteral("Titolo: \n"));
}

void TestRecords::asTextWritesHeadersAndGroups()
{
    SongData song;
    song.titolo = QStringLiteral("Canto");
    song.autori = QStringLiteral("X");
    song.gruppi << SongGroupData{QStringLiteral("Strofa 1"),
                                 QStringLiteral("S1"),
                                 {slide(QStringLiteral("1"), QStringLiteral("a")),
                                  slide(QStringLiteral("2"), QStringLiteral("b"))}};
    // Only the first arrangement reaches the text: S1 S1 is written with its repeat, while neither
    // the name Predefinito nor the second arrangement appears.
    song.arrangiamenti << qMakePair(QStringLiteral("Predefinito"),
                                    QStringList{QStringLiteral("S1"), QStringLiteral("S1")})
                       << qMakePair(QStringLiteral("Altro"), QStringList{QStringLiteral("X")});
    QCOMPARE(
        song.asText(),
        QStringLiteral("Titolo: Canto\nArrangiamento: S1 S1\nAutori: X\n\n[Strofa 1]\na\n\nb\n"));

    // The same song is reused with other fields set, to show that cleared headers and a missing
    // arrangement leave no line behind. The second group shows the spacing: a blank line before
    // each label and between slides, but none between the lines of one slide, as in r1 and r2.
    song.autori.clear();
    song.copyright = QStringLiteral("C");
    song.ccli = QStringLiteral("9");
    song.arrangiamenti.clear();
    song.gruppi << SongGroupData{QStringLiteral("Ritornello"),
                                 QStringLiteral("R"),
                                 {slide(QStringLiteral("3"), QStringLiteral("r1\nr2"))}};
    QCOMPARE(song.asText(),
             QStringLiteral("Titolo: Canto\nCopyright: C\nCCLI: 9\n\n[Strofa 1]\na\n\nb"
                            "\n\n[Ritornello]\nr1\nr2\n"));
}

void TestRecords::asTextKeepsWhatTheReaderWouldChange_data()
{
    QTest::addColumn<QList<SongGroupData>>("groups");
    QTest::addColumn<QString>("body");

    // Makes a group with one slide per text. The ids stay empty because they have no place in the
    // expected text.
    const auto group = [](const char *name, const char *code, const QStringList &texts) {
        SongGroupData g{QString::fromUtf8(name), QString::fromUtf8(code), {}};
        for (const QString &text : texts)
            g.slide << slide(QString(), text);
        return g;
    };
    // A label carries the name alone when the code can be told from it. Here that covers a
    // repeated Strofa 1 whose code is S2, and Coda with F.
    QTest::newRow("codes the name gives are not written")
        << QList<SongGroupData>{group("Strofa 1", "S1", {"a"}), group("Strofa 1", "S2", {"b"}),
                                group("Coda", "F", {"c"})}
        << QStringLiteral("[Strofa 1]\na\n\n[Strofa 1]\nb\n\n[Coda]\nc\n");
    // Otherwise the code follows the name after a middle dot. The same code can fall on either
    // side: F is left out after Coda but written after Ending, and Ritornello stands alone with R
    // but not with R2.
    QTest::newRow("other codes are named")
        << QList<SongGroupData>{group("Strofa 1", "S1a", {"a"}), group("Ending", "F", {"b"}),
                                group("Ritornello", "R", {"r"}), group("Ritornello", "R2", {"r"})}
        << QStringLiteral("[Strofa 1 \u00B7 S1a]\na\n\n[Ending \u00B7 F]\nb\n\n[Ritornello]\nr"
                          "\n\n[Ritornello \u00B7 R2]\nr\n");
    // Line breaks and outer spaces in a name collapse, so " Coro\n finale " becomes "Coro finale"
    // and the label stays on one line. An empty name is written as Testo, here with its code X.
    QTest::newRow("names on one line")
        << QList<SongGroupData>{group(" Coro\n finale ", "R", {"a"}), group("", "X", {"b"})}
        << QStringLiteral("[Coro finale]\na\n\n[Testo \u00B7 X]\nb\n");
    // A leading backslash marks a lyric line that would otherwise read as structure: Coro as a
    // label, [x] as a bracketed label, an empty line as a slide break. \Rit. gains a second
    // backslash because removing one would leave a label, while \y is written unchanged. The empty
    // second slide becomes a lone backslash, so it is not lost.
    QTest::newRow("lyrics that read as labels or breaks are escaped")
        << QList<SongGroupData>{group("Ritornello", "R", {"Coro\n\n[x]\n\\Rit.\n\\y", ""})}
        << QStringLiteral("[Ritornello]\n\\Coro\n\\\n\\[x]\n\\\\Rit.\n\\y\n\n\\\n");
}

void TestRecords::asTextKeepsWhatTheReaderWouldChange()
{
    QFETCH(QList<SongGroupData>, groups);
    QFETCH(QString, body);
    SongData song;
    // The title is cleaned too: the curly apostrophe becomes a straight one and the line break a
    // space.
    song.titolo = QStringLiteral("Don\u2019t\nstop");
    song.gruppi = groups;
    QCOMPARE(song.asText(), QStringLiteral("Titolo: Don't stop\n\n") + body);
}

void TestRecords::fromImportMakesDefaultArrangement()
{
    Song imported;
    imported.authors = QStringLiteral("A");
    imported.copyright = QStringLiteral("C");
    imported.ccli = QStringLiteral("1");
    imported.groups << SongGroup{QStringLiteral("Strofa 1"),
                                 QStringLiteral("S1"),
                                 {QStringLiteral("a"), QStringLiteral("b")}};

    // With no title and no order in the import, the result still has a title, Senza titolo, and
    // one arrangement, Predefinito, whose order is empty. Each imported text becomes a slide with
    // a fresh ten-character id and no style.
    const SongData song = SongData::fromImport(imported, QStringLiteral("file.txt"));
    QVERIFY(song.id.isEmpty());
    QVERIFY(song.templ.isEmpty());
    QCOMPARE(song.titolo, QStringLiteral("Senza titolo"));
    QCOMPARE(song.autori, QStringLiteral("A"));
    QCOMPARE(song.copyright, QStringLiteral("C"));
    QCOMPARE(song.ccli, QStringLiteral("1"));
    QCOMPARE(song.fonte, QStringLiteral("file.txt"));
    QCOMPARE(song.arrangiamenti.size(), 1);
    QCOMPARE(song.arrangiamenti.first().first, QStringLiteral("Predefinito"));
    QVERIFY(song.arrangiamenti.first().second.isEmpty());
    QCOMPARE(song.gruppi.size(), 1);
    QCOMPARE(song.gruppi.first().nome, QStringLiteral("Strofa 1"));
    QCOMPARE(song.gruppi.first().sigla, QStringLiteral("S1"));
    const QList<SongSlide> &slides = song.gruppi.first().slide;
    QCOMPARE(slides.size(), 2);
    QCOMPARE(slides.at(0).testo, QStringLiteral("a"));
    QCOMPARE(slides.at(1).testo, QStringLiteral("b"));
    QCOMPARE(slides.at(0).id.size(), 10);
    QVERIFY(slides.at(0).id != slides.at(1).id);
    QVERIFY(slides.at(0).stile.isEmpty());

    // From here the same import is changed step by step, so later checks depend on the values set
    // earlier.
    imported.title = QStringLiteral("Titolo");
    imported.order = QStringList{QStringLiteral("S1"), QStringLiteral("S1")};
    const SongData titled = SongData::fromImport(imported, QString());
    QCOMPARE(titled.titolo, QStringLiteral("Titolo"));
    QCOMPARE(titled.arrangiamenti.first().second, imported.order);

    // Header fields and names are kept on one line, as the song's text holds them.
    imported.title = QStringLiteral(" Don\u2019t\r\n  stop ");
    imported.authors = QStringLiteral("A\nB");
    imported.groups.first().name = QStringLiteral("Strofa\n1");
    const SongData oneLine = SongData::fromImport(imported, QString());
    QCOMPARE(oneLine.titolo, QStringLiteral("Don't stop"));
    QCOMPARE(oneLine.autori, QStringLiteral("A B"));
    QCOMPARE(oneLine.gruppi.first().nome, QStringLiteral("Strofa 1"));
    // A zero-width space, a line break and a space leave nothing once cleaned, so the fallback
    // title applies just as for an empty one.
    imported.title = QStringLiteral("\u200B\n ");
    QCOMPARE(SongData::fromImport(imported, QString()).titolo, QStringLiteral("Senza titolo"));
}

void TestRecords::replaceTextKeepsMatchingSlides()
{
    const QVariantMap bold{{QStringLiteral("peso"), 800}};
    const QVariantMap red{{QStringLiteral("colore"), QStringLiteral("#ff0000")}};
    SongData song;
    song.id = QStringLiteral("canto");
    song.templ = QStringLiteral("tpl");
    song.fonte = QStringLiteral("orig");
    song.titolo = QStringLiteral("Vecchio");
    // The stored code is s1 and the import brings S1, so the group can only be matched with case
    // ignored. The Bridge group has no counterpart in the import and must disappear.
    song.gruppi << SongGroupData{QStringLiteral("strofa"),
                                 QStringLiteral("s1"),
                                 {slide(QStringLiteral("id-a"), QStringLiteral("old a"), bold),
                                  slide(QStringLiteral("id-b"), QStringLiteral("old b"), red)}}
                << SongGroupData{QStringLiteral("Bridge"),
                                 QStringLiteral("B"),
                                 {slide(QStringLiteral("id-c"), QStringLiteral("old c"))}};
    song.arrangiamenti << qMakePair(QStringLiteral("Mia"), QStringList{QStringLiteral("B")})
                       << qMakePair(QStringLiteral("Seconda"), QStringList{QStringLiteral("s1")});

    Song imported;
    imported.title = QStringLiteral("Nuovo");
    imported.order = QStringList{QStringLiteral("S1"), QStringLiteral("R")};
    imported.groups << SongGroup{QStringLiteral("Strofa 1"),
                                 QStringLiteral("S1"),
                                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}
                    << SongGroup{QStringLiteral("Ritornello"),
                                 QStringLiteral("R"),
                                 {QStringLiteral("r")}};
    song.replaceText(imported);

    QCOMPARE(song.id, QStringLiteral("canto"));
    QCOMPARE(song.templ, QStringLiteral("tpl"));
    QCOMPARE(song.fonte, QStringLiteral("orig"));
    QCOMPARE(song.titolo, QStringLiteral("Nuovo"));
    QCOMPARE(song.gruppi.size(), 2);

    const SongGroupData &verse = song.gruppi.at(0);
    QCOMPARE(verse.nome, QStringLiteral("Strofa 1"));
    QCOMPARE(verse.sigla, QStringLiteral("S1"));
    QCOMPARE(verse.slide.size(), 3);
    // Slides are paired by position inside the matched group: the first two take the new text but
    // keep their id and style, although no text is the same. The third has no old partner, so it
    // gets a new id and an empty style.
    QCOMPARE(verse.slide.at(0), slide(QStringLiteral("id-a"), QStringLiteral("a"), bold));
    QCOMPARE(verse.slide.at(1), slide(QStringLiteral("id-b"), QStringLiteral("b"), red));
    QCOMPARE(verse.slide.at(2).testo, QStringLiteral("c"));
    QCOMPARE(verse.slide.at(2).id.size(), 10);
    QVERIFY(verse.slide.at(2).stile.isEmpty());

    const SongGroupData &chorus = song.gruppi.at(1);
    QCOMPARE(chorus.sigla, QStringLiteral("R"));
    QCOMPARE(chorus.slide.size(), 1);
    // The chorus stands where Bridge stood, at index 1. Not inheriting id-c shows that groups are
    // matched by code and not by position.
    QVERIFY(chorus.slide.at(0).id != QStringLiteral("id-c"));
    QCOMPARE(chorus.slide.at(0).id.size(), 10);

    QCOMPARE(song.arrangiamenti.size(), 2);
    QCOMPARE(song.arrangiamenti.at(0).first, QStringLiteral("Mia"));
    // The imported order goes into the first arrangement, which keeps its own name. Later
    // arrangements are left as they were, down to the lower-case s1.
    QCOMPARE(song.arrangiamenti.at(0).second, imported.order);
    QCOMPARE(song.arrangiamenti.at(1),
             qMakePair(QStringLiteral("Seconda"), QStringList{QStringLiteral("s1")}));
}

void TestRecords::replaceTextKeepsFieldsWhenImportIsEmpty()
{
    SongData song;
    song.titolo = QStringLiteral("T");
    song.autori = QStringLiteral("A");
    song.copyright = QStringLiteral("C");
    song.ccli = QStringLiteral("1");
    song.gruppi << SongGroupData{QStringLiteral("Strofa"),
                                 QStringLiteral("S1"),
                                 {slide(QStringLiteral("x1"), QStringLiteral("a")),
                                  slide(QStringLiteral("x2"), QStringLiteral("b"))}};

    Song imported;
    imported.groups << SongGroup{
        QStringLiteral("Strofa"), QStringLiteral("S1"), {QStringLiteral("z")}};
    song.replaceText(imported);
    QCOMPARE(song.titolo, QStringLiteral("T"));
    QCOMPARE(song.autori, QStringLiteral("A"));
    QCOMPARE(song.copyright, QStringLiteral("C"));
    QCOMPARE(song.ccli, QStringLiteral("1"));
    // Slides beyond the imported count are dropped.
    QCOMPARE(song.gruppi.first().slide,
             (QList<SongSlide>{slide(QStringLiteral("x1"), QStringLiteral("z"))}));
}

void TestRecords::replaceTextAddsArrangementWhenNone()
{
    SongData song;
    Song imported;
    // The order names T although neither the song nor the import has a group; it is stored as
    // given, in a new arrangement called Predefinito.
    imported.order = QStringList{QStringLiteral("T")};
    song.replaceText(imported);
    QCOMPARE(song.arrangiamenti.size(), 1);
    QCOMPARE(song.arrangiamenti.first(), qMakePair(QStringLiteral("Predefinito"), imported.order));
    QVERIFY(song.gruppi.isEmpty());
}

void TestRecords::indexOfIsCaseSensitive()
{
    Scaletta rundown;
    EventElement a;
    a.uid = QStringLiteral("abc");
    EventElement b;
    b.uid = QStringLiteral("ABC");
    // The same uid is placed at 0 and 2, so expecting 0 shows that the first match wins.
    rundown.elementi << a << b << a;
    QCOMPARE(rundown.indexOf(QStringLiteral("abc")), 0);
    QCOMPARE(rundown.indexOf(QStringLiteral("ABC")), 1);
    QCOMPARE(rundown.indexOf(QStringLiteral("Abc")), -1);
    QCOMPARE(Scaletta().indexOf(QString()), -1);
}

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
