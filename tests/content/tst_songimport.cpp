/*
 * Tests how SongImport turns file bytes or pasted text into a Song, and whether a song written out
 * as text reads back unchanged. The slots follow the path of the data: decodeText() finds the
 * encoding, plainText() tidies characters and blanks, isLabelLine() finds where groups begin,
 * abbreviation() gives them codes, and parse() shows the combined result. The last two pairs go
 * round the full circle, one starting from a parsed text and the other from a stored record. Most
 * cases are table rows, so a new rule usually needs a new row and no new code.
 */
#include "common/encodedsongs.h"
#include "common/songroundtrip.h"
#include "common/songsamples.h"
#include "common/testsupport.h"
#include "content/songimport.h"
#include "model/documents.h"
#include "model/records.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QTest>

using namespace TestSupport;

namespace {

// Joins the parts with line feeds and adds none at the end, so an empty part stands for a blank
// line. Decoding as UTF-8 keeps accents and symbols in the narrow literals whole.
QString lines(std::initializer_list<const char *> parts)
{
    QStringList out;
    for (const char *p : parts)
        out << QString::fromUtf8(p);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the private slots and pairs a slot with the one of the same name ending in _data.
// The pairing goes by name, so the order of the declarations does not matter to it.
class TestSongImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainTextNormalises_data();
    void plainTextNormalises();
    void recognisesLabelLines_data();
    void recognisesLabelLines();
    void labelOutParameterIsOptional();
    void derivesAbbreviations_data();
    void derivesAbbreviations();
    void parsesSong_data();
    void parsesSong();
    void readsHeadersInAnyCaseAndLanguage_data();
    void readsHeadersInAnyCaseAndLanguage();
    void laterHeaderReplacesEarlier();
    void textWithoutLyricsHasNoGroups();
    void readsPastedWindowsFile();
    void songFileBytesAreReadInTheirEncoding_data();
    void songFileBytesAreReadInTheirEncoding();
    void groupLookupIgnoresCase();
    void parsedSongKeepsInvariants_data();
    void parsedSongKeepsInvariants();
    void storedTextParsesBackToSameSong_data();
    void storedSongSurvivesItsText_data();
    void storedSongSurvivesItsText();
    void storedTextParsesBackToSameSong();
};

void TestSongImport::plainTextNormalises_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // A carriage return with its line feed is one break. Replacing them separately would leave a
    // blank line between a and b, which parse() takes as the end of a slide.
    QTest::newRow("crlf and cr") << QStringLiteral("a\r\nb\rc") << QStringLiteral("a\nb\nc");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\nb");
    QTest::newRow("tabs and no-break spaces")
        << QStringLiteral("a\tb\u00A0c") << QStringLiteral("a b c");
    QTest::newRow("three spaces become one") << QStringLiteral("a   b") << QStringLiteral("a b");
    // The tab has to become a space before runs are collapsed. In the other order the single
    // spaces around it would be left alone and three would remain.
    QTest::newRow("tab beside spaces collapses")
        << QStringLiteral("a \t b") << QStringLiteral("a b");
    // Zero-width characters are removed, not turned into spaces, so the letters around them join
    // up.
    QTest::newRow("zero-width and bom removed")
        << QStringLiteral("\uFEFFa\u200Bb") << QStringLiteral("ab");
    QTest::newRow("curly quotes") << QStringLiteral("\u2018a\u2019 \u201Cb\u201D")
                                  << QStringLiteral("'a' \"b\"");
    QTest::newRow("lines trimmed, whole trimmed")
        << QStringLiteral("\n\n  a  \n b\n\n") << QStringLiteral("a\nb");
    // The number of blank lines is kept here. Treating several as a single slide break is left to
    // parse().
    QTest::newRow("blank lines inside survive")
        << QStringLiteral("a\n\n\nb") << QStringLiteral("a\n\n\nb");
    // A line of spaces must end up truly empty, or it would not separate slides.
    QTest::newRow("blank line of spaces becomes empty")
        << QStringLiteral("a\n   \nb") << QStringLiteral("a\n\nb");
    QTest::newRow("only U+0020 runs collapse, ideographic space kept")
        << QStringLiteral("a\u3000\u3000b") << QStringLiteral("a\u3000\u3000b");
    QTest::newRow("empty") << QString() << QString();
}

void TestSongImport::plainTextNormalises()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(SongImport::plainText(input), expected);
}

// Two forms count as labels. Brackets around the whole line accept nearly any text, while a bare
// line must be a known word, optionally with a number and one closing mark. The third column is
// the name handed back, and it is empty for rows that are no label.
void TestSongImport::recognisesLabelLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isLabel");
    QTest::addColumn<QString>("label");

    QTest::newRow("bracket any text") << QStringLiteral("[Interludio strumentale]") << true
                                      << QStringLiteral("Interludio strumentale");
    // Inside brackets the case is the user's own, whereas a bare "verse 2" gets a capital first
    // letter.
    QTest::newRow("bracket trimmed, case kept")
        << QStringLiteral("[  verse 1 ]") << true << QStringLiteral("verse 1");
    QTest::newRow("blank bracket is no label") << QStringLiteral("[ ]") << false << QString();
    // An ideographic space and a vertical tab are white space too, so these brackets count as
    // blank.
    QTest::newRow("bracket of other white space")
        << QStringLiteral("[\u3000\v]") << false << QString();
    QTest::newRow("empty brackets") << QStringLiteral("[]") << false << QString();
    QTest::newRow("bracket not whole line") << QStringLiteral("[Coro] la la") << false << QString();
    QTest::newRow("bare lower") << QStringLiteral("verse 2") << true << QStringLiteral("Verse 2");
    // Only the first letter is ever raised and the rest is left alone, so CORO stays in capitals;
    // the colon is dropped.
    QTest::newRow("bare upper with colon")
        << QStringLiteral("CORO:") << true << QStringLiteral("CORO");
    // The short form is written out in full only when it stands alone. With a number, as in the
    // rows below, it stays "Rit 2" or "Rit. 2".
    QTest::newRow("rit dot") << QStringLiteral("Rit.") << true << QStringLiteral("Ritornello");
    QTest::newRow("rit bare") << QStringLiteral("RIT") << true << QStringLiteral("Ritornello");
    QTest::newRow("rit with number") << QStringLiteral("Rit 2") << true << QStringLiteral("Rit 2");
    // The first dot belongs to the short word and stays, while the colon closes the line and goes.
    QTest::newRow("rit dot number")
        << QStringLiteral("rit. 2:") << true << QStringLiteral("Rit. 2");
    QTest::newRow("number glued") << QStringLiteral("strofa1") << true << QStringLiteral("Strofa1");
    QTest::newRow("closing dot after number")
        << QStringLiteral("Strofa 2.") << true << QStringLiteral("Strofa 2");
    // A dot is dropped after a number but kept after a word, so this label differs from "Strofa
    // 2." above.
    QTest::newRow("dot after word stays")
        << QStringLiteral("Bridge.") << true << QStringLiteral("Bridge.");
    QTest::newRow("space before colon")
        << QStringLiteral("Strofa 3 :") << true << QStringLiteral("Strofa 3");
    QTest::newRow("upper with number")
        << QStringLiteral("RITORNELLO 2:") << true << QStringLiteral("RITORNELLO 2");
    QTest::newRow("pre-chorus hyphen")
        << QStringLiteral("pre-chorus") << true << QStringLiteral("Pre-chorus");
    QTest::newRow("prechorus joined")
        << QStringLiteral("Prechorus") << true << QStringLiteral("Prechorus");
    QTest::newRow("spanish") << QStringLiteral("Estribillo") << true
                             << QStringLiteral("Estribillo");
    QTest::newRow("portuguese accent")
        << QStringLiteral("refrão 2") << true << QStringLiteral("Refrão 2");
    // Matching without regard to case has to cover accented letters as well as ASCII.
    QTest::newRow("portuguese accent upper")
        << QStringLiteral("PRÉ-REFRÃO") << true << QStringLiteral("PRÉ-REFRÃO");
    QTest::newRow("german") << QStringLiteral("Vorrefrain") << true << QStringLiteral("Vorrefrain");
    QTest::newRow("french") << QStringLiteral("couplet 1") << true << QStringLiteral("Couplet 1");
    QTest::newRow("french fin") << QStringLiteral("fin") << true << QStringLiteral("Fin");
    // Text after the colon makes the line a lyric, as does a word in place of the number in the
    // next row.
    QTest::newRow("label with text") << QStringLiteral("Intro: piano") << false << QString();
    QTest::newRow("word number") << QStringLiteral("Strofa uno") << false << QString();
    QTest::newRow("lyric starting with a label word")
        << QStringLiteral("Coro di angeli") << false << QString();
    QTest::newRow("two closing marks") << QStringLiteral("Coro::") << false << QString();
    // A word outside the known list is a label only in brackets, as the first row shows.
    QTest::newRow("unknown word") << QStringLiteral("Interludio") << false << QString();
    QTest::newRow("empty") << QString() << false << QString();
}

void TestSongImport::recognisesLabelLines()
{
    QFETCH(QString, line);
    QFETCH(bool, isLabel);
    QFETCH(QString, label);

    // The marker shows that the out parameter is left untouched when the line is no label, so
    // callers must not read it then.
    QString found = QStringLiteral("untouched");
    QCOMPARE(SongImport::isLabelLine(line, &found), isLabel);
    QCOMPARE(found, isLabel ? label : QStringLiteral("untouched"));
}

// Covers the call without the second argument and the call with an explicit null, which must
// behave alike.
void TestSongImport::labelOutParameterIsOptional()
{
    QVERIFY(SongImport::isLabelLine(QStringLiteral("Rit.")));
    QVERIFY(SongImport::isLabelLine(QStringLiteral("[x]"), nullptr));
    QVERIFY(!SongImport::isLabelLine(QStringLiteral("hello")));
}

// A known word gives a fixed code plus its number. A verse without a number counts as 1, so
// "Verse" is S1, while a plain "Chorus" is just R. Other labels give their first three characters
// in capitals with white space left out, so "Ad lib" becomes ADL and "Solo 2" becomes SOL without
// its number.
void TestSongImport::derivesAbbreviations_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("code");

    // Some rows mark the edges of the matching. "Preghiera" gives PR because it begins like the
    // pre-chorus words, yet "Interludio" is not taken for an intro. "x Strofa" is unknown since
    // the known word is not at the start, and "Verse 12b3" uses only the first run of digits. The
    // emoji takes two UTF-16 units, so cutting after three units would split it; the cut counts
    // whole characters.
    const QList<QPair<const char *, const char *>> rows = {
        {"Strofa 2", "S2"},
        {"Verse", "S1"},
        {"Ritornello", "R"},
        {"Coro 2", "R2"},
        {"Refrão", "R"},
        {"Pre-Chorus", "PR"},
        {"Pré-refrain 3", "PR3"},
        {"Vorrefrain", "PR"},
        {"Ponte", "B"},
        {"Puente", "B"},
        {"Bridge 2", "B2"},
        {"Final", "F"},
        {"Schluss", "F"},
        {"Coda", "F"},
        {"Outro", "F"},
        {"Intro", "I"},
        {"Tag 2", "TG2"},
        {"Testo", "T"},
        {"Text", "T"},
        {"Texte", "T"},
        {"Interludio", "INT"},
        {"Ending", "END"},
        {"Preghiera", "PR"},
        {"Estribillo", "R"},
        {"Estrofa", "S1"},
        {"Couplet 4", "S4"},
        {"Strophe", "S1"},
        {"Chorus", "R"},
        {"RITORNELLO 2", "R2"},
        {"Strofa1", "S1"},
        {"Verse 12b3", "S12"},
        {"Rit. 2", "R2"},
        {"ab", "AB"},
        {"", ""},
        {"Solo 2", "SOL"},
        {"x Strofa", "XST"},
        {"Ad lib", "ADL"},
        {"A\td lib", "ADL"},
        {"a\vb c", "ABC"},
        {"Va\U0001F600 0", "VA\U0001F600"},
    };
    // The label doubles as the row name, which makes a failing case easy to find.
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromUtf8(row.first) << QString::fromUtf8(row.second);
}

void TestSongImport::derivesAbbreviations()
{
    QFETCH(QString, label);
    QFETCH(QString, code);
    QCOMPARE(SongImport::abbreviation(label), code);
}

// The groups column uses the form that describe() prints: code, equals sign, name, colon, then the
// slides divided by a bar. Line breaks inside a slide stay as they are. The order column lists the
// codes as the song is sung, so a code may appear there more often than in the groups.
void TestSongImport::parsesSong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("order");

    // The blank line after "riga due" ends a slide but not the group, so S1 holds two slides.
    QTest::newRow("headers, labels and slides")
        << lines({"Titolo: Canto di prova", "", "[Strofa 1]", "riga uno", "riga due", "",
                  "riga tre", "", "[Ritornello]", "rit uno"})
        << QStringLiteral("Canto di prova")
        << QStringList{QStringLiteral("S1=Strofa 1:riga uno\nriga due|riga tre"),
                       QStringLiteral("R=Ritornello:rit uno")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("R")};

    // Lyrics met before a label go into a group named Testo with the code T.
    QTest::newRow("lyrics before any label form Testo")
        << lines({"uno", "due", "", "tre", "Coro", "la la"}) << QString()
        << QStringList{QStringLiteral("T=Testo:uno\ndue|tre"), QStringLiteral("R=Coro:la la")}
        << QStringList{QStringLiteral("T"), QStringLiteral("R")};

    // A bare header key with a lyric right after it is read as a lyric itself. Two rows further
    // down show when it still counts as a header.
    QTest::newRow("empty header value is a lyric")
        << lines({"Titolo:", "riga"}) << QString()
        << QStringList{QStringLiteral("T=Testo:Titolo:\nriga")} << QStringList{QStringLiteral("T")};

    QTest::newRow("header after first lyric is a lyric")
        << lines({"riga", "Titolo: Dopo"}) << QString()
        << QStringList{QStringLiteral("T=Testo:riga\nTitolo: Dopo")}
        << QStringList{QStringLiteral("T")};

    // A label closes the header part, so a line that looks like a header after it is sung text.
    QTest::newRow("header after a label is a lyric")
        << lines({"[Strofa]", "Autori: Qualcuno"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa:Autori: Qualcuno")}
        << QStringList{QStringLiteral("S1")};

    // The unknown key starts the lyrics, so the later "Titolo: B" no longer counts and the title
    // stays A.
    QTest::newRow("unknown header key is a lyric")
        << lines({"Titolo: A", "Gloria: alleluia", "", "Titolo: B"}) << QStringLiteral("A")
        << QStringList{QStringLiteral("T=Testo:Gloria: alleluia|Titolo: B")}
        << QStringList{QStringLiteral("T")};

    QTest::newRow("blank lines before body ignored, many blanks one break")
        << lines({"", "", "Titolo: X", "", "", "[Verse]", "a", "", "", "", "b"})
        << QStringLiteral("X") << QStringList{QStringLiteral("S1=Verse:a|b")}
        << QStringList{QStringLiteral("S1")};

    // The second chorus has the same code and the same slides as the first, so no new group is
    // made. Only the order records it again, giving S1 R S2 R.
    QTest::newRow("identical chorus repeated")
        << lines({"[Strofa 1]", "a", "[Ritornello]", "r", "[Strofa 2]", "b", "[Ritornello]", "r"})
        << QString()
        << QStringList{QStringLiteral("S1=Strofa 1:a"), QStringLiteral("R=Ritornello:r"),
                       QStringLiteral("S2=Strofa 2:b")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("R"), QStringLiteral("S2"),
                       QStringLiteral("R")};

    // "Coro" also abbreviates to R and its lyrics match, so it counts as a repeat and the first
    // name is kept.
    QTest::newRow("repeat matches code, not name")
        << lines({"[Ritornello]", "r", "[Coro]", "r"}) << QString()
        << QStringList{QStringLiteral("R=Ritornello:r")}
        << QStringList{QStringLiteral("R"), QStringLiteral("R")};

    // The same code with other lyrics is a new group. It takes the next free number in its code,
    // while its name stays as typed.
    QTest::newRow("different chorus renumbered")
        << lines({"[Ritornello]", "r", "[Ritornello]", "altro"}) << QString()
        << QStringList{QStringLiteral("R=Ritornello:r"), QStringLiteral("R2=Ritornello:altro")}
        << QStringList{QStringLiteral("R"), QStringLiteral("R2")};

    // The second "Strofa 1" takes S2, so the real "Strofa 2" finds its own code in use and moves
    // on to S3.
    QTest::newRow("verse renumbering cascades")
        << lines({"[Strofa 1]", "a", "[Strofa 1]", "b", "[Strofa 2]", "c"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa 1:a"), QStringLiteral("S2=Strofa 1:b"),
                       QStringLiteral("S3=Strofa 2:c")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};

    QTest::newRow("renumber ignores case")
        << lines({"[Int]", "a", "[INT]", "b"}) << QString()
        << QStringList{QStringLiteral("INT=Int:a"), QStringLiteral("INT2=INT:b")}
        << QStringList{QStringLiteral("INT"), QStringLiteral("INT2")};

    // The last block wants S1 and matches the group already stored there, so the order returns to
    // S1 instead of adding S3.
    QTest::newRow("repeat of a renumbered group")
        << lines({"[Strofa 1]", "a", "[Strofa 1]", "b", "[Strofa 1]", "a"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa 1:a"), QStringLiteral("S2=Strofa 1:b")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S1")};

    // The header is taken as written. S2 stays in the order although no group has that code, so
    // readers of the order must cope with a code that finds nothing.
    QTest::newRow("arrangement header wins")
        << lines({"Arrangiamento: S1 R S2 R", "[Strofa 1]", "a", "[Ritornello]", "r"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa 1:a"), QStringLiteral("R=Ritornello:r")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("R"), QStringLiteral("S2"),
                       QStringLiteral("R")};

    // A label without lyrics leaves neither a group nor an entry in the order.
    QTest::newRow("label after label leaves no group")
        << lines({"[Strofa 1]", "[Ritornello]", "r"}) << QString()
        << QStringList{QStringLiteral("R=Ritornello:r")} << QStringList{QStringLiteral("R")};

    // Since "[ ]" is no label, it stays in the slide as a line and does not even split it.
    QTest::newRow("blank bracket is a lyric line")
        << lines({"[Strofa]", "a", "[ ]", "b"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa:a\n[ ]\nb")} << QStringList{QStringLiteral("S1")};

    // Here no lyric comes between the bare keys and the first label, so they are headers with an
    // empty value. The later one wins, which wipes the title A.
    QTest::newRow("bare header without lyrics after it is empty")
        << lines({"Titolo: A", "Titolo:", "Arrangiamento:", "", "[Strofa]", "a"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa:a")} << QStringList{QStringLiteral("S1")};

    QTest::newRow("bare header alone is empty")
        << lines({"Titolo:"}) << QString() << QStringList{} << QStringList{};

    // A last part after a middle dot is the code when it has no white space. "Coro · piano · X"
    // therefore gives the name "Coro · piano" and the code X, while "due parole" stays in the name
    // and the code R is derived. The order holds only what the header lists.
    QTest::newRow("a label can name its code")
        << lines({"Arrangiamento: S1a S1b", "[Strofa 1 · S1a]", "a", "[Strofa 1 · S1b]", "b",
                  "[Coro · piano · X]", "c", "[Coro · due parole]", "d"})
        << QString()
        << QStringList{QStringLiteral("S1a=Strofa 1:a"), QStringLiteral("S1b=Strofa 1:b"),
                       QStringLiteral("X=Coro · piano:c"),
                       QStringLiteral("R=Coro · due parole:d")}
        << QStringList{QStringLiteral("S1a"), QStringLiteral("S1b")};

    // Codes clash without regard to case, so s1 collides with S1. Only the number changes and the
    // small letter stays, giving s2.
    QTest::newRow("a named code that clashes is renumbered")
        << lines({"[Strofa 1]", "a", "[Strofa 2 · s1]", "b"}) << QString()
        << QStringList{QStringLiteral("S1=Strofa 1:a"), QStringLiteral("s2=Strofa 2:b")}
        << QStringList{QStringLiteral("S1"), QStringLiteral("s2")};

    // A backslash before a label makes it a lyric and is removed, and one alone on a line is an
    // empty line inside the slide. "\\Intro:" loses one backslash of its two, while "\x" keeps its
    // own because x is no label. The last group holds a single empty slide, so nothing follows its
    // colon.
    QTest::newRow("escaped lines are lyrics")
        << lines({"[Ritornello]", "\\Coro", "", "a", "\\", "\\", "b", "\\[Strofa 1]",
                  "\\\\Intro:", "\\", "", "\\x", "\\", "", "[Strofa 1]", "\\"})
        << QString()
        << QStringList{QStringLiteral("R=Ritornello:Coro|a\n\n\nb\n[Strofa 1]\n\\Intro:\n|"
                                      "\\x\n"),
                       QStringLiteral("S1=Strofa 1:")}
        << QStringList{QStringLiteral("R"), QStringLiteral("S1")};

    // Shows that parse() tidies the text itself, so callers may hand it a raw paste.
    QTest::newRow("pasted quotes and spaces")
        << QStringLiteral("Rit.\r\n\u201CGloria\u201D\tal   Signore\u00A0") << QString()
        << QStringList{QStringLiteral("R=Ritornello:\"Gloria\" al Signore")}
        << QStringList{QStringLiteral("R")};
}

// Title, groups and order are compared here; the remaining headers have their own table below.
void TestSongImport::parsesSong()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, order);

    const Song song = SongImport::parse(text);
    QCOMPARE(song.title, title);
    QCOMPARE(describe(song), groups);
    QCOMPARE(song.order, order);
}

void TestSongImport::readsHeadersInAnyCaseAndLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("authors");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QStringList>("order");

    // The double space between R and S1 must not produce an empty code. S1 is kept though no such
    // group follows.
    QTest::newRow("italian") << lines({"Titolo: T", "Autori: A", "Copyright: C", "CCLI: 123",
                                       "Arrangiamento: R  S1", "", "[Ritornello]", "r"})
                             << "T"
                             << "A"
                             << "C"
                             << "123" << QStringList{QStringLiteral("R"), QStringLiteral("S1")};
    // Headers that are absent leave empty fields. The order is the R from the header, not the T
    // that the lyric x would give.
    QTest::newRow("english upper")
        << lines({"TITLE: T", "AUTHORS: A", "ARRANGEMENT: R", "x"}) << "T"
        << "A"
        << ""
        << "" << QStringList{QStringLiteral("R")};
    // Blanks around the key, the colon and the value are ignored. Without an arrangement the order
    // comes from the lyrics, so it is T.
    QTest::newRow("author singular and spaces")
        << lines({"title :  T  ", "Author:A", "ccli:  9", "x"}) << "T"
        << "A"
        << ""
        << "9" << QStringList{QStringLiteral("T")};
    QTest::newRow("autore") << lines({"aUtOrE: A", "x"}) << ""
                            << "A"
                            << ""
                            << "" << QStringList{QStringLiteral("T")};
}

void TestSongImport::readsHeadersInAnyCaseAndLanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, authors);
    QFETCH(QString, copyright);
    QFETCH(QString, ccli);
    QFETCH(QStringList, order);

    const Song song = SongImport::parse(text);
    QCOMPARE(song.title, title);
    QCOMPARE(song.authors, authors);
    QCOMPARE(song.copyright, copyright);
    QCOMPARE(song.ccli, ccli);
    QCOMPARE(song.order, order);
}

// Italian and English keys fill the same field, and the last one read wins. Text made only of
// headers is still a valid song, with no groups and no order.
void TestSongImport::laterHeaderReplacesEarlier()
{
    const Song song
        = SongImport::parse(lines({"Titolo: A", "Title: B", "Autori: X", "Authors: Y"}));
    QCOMPARE(song.title, QStringLiteral("B"));
    QCOMPARE(song.authors, QStringLiteral("Y"));
    QVERIFY(song.groups.isEmpty());
    QVERIFY(song.order.isEmpty());
}

void TestSongImport::textWithoutLyricsHasNoGroups()
{
    QVERIFY(SongImport::parse(QString()).groups.isEmpty());
    QVERIFY(SongImport::parse(QStringLiteral("\n\n  \n")).groups.isEmpty());
    // Labels alone, with or without a blank line after them, produce nothing, yet the title is
    // still read.
    const Song labelsOnly = SongImport::parse(lines({"Titolo: Solo", "[Strofa 1]", "", "[Coro]"}));
    QCOMPARE(labelsOnly.title, QStringLiteral("Solo"));
    QVERIFY(labelsOnly.groups.isEmpty());
    QVERIFY(labelsOnly.order.isEmpty());
}

void TestSongImport::readsPastedWindowsFile()
{
    const QByteArray bytes
        = TestSupport::readAll(TestSupport::fixture(QStringLiteral("songs/crlf-english.txt")));
    // Stops here with a clear failure if the fixture cannot be read, instead of a puzzling title
    // mismatch below.
    QVERIFY(!bytes.isEmpty());
    const Song song = SongImport::parse(QString::fromUtf8(bytes));
    QCOMPARE(song.title, QStringLiteral("Amazing Grace"));
    QCOMPARE(song.authors, QStringLiteral("John Newton"));
    // The lyrics come back with straight quotes, and the verse has two slides of two lines each.
    QCOMPARE(describe(song),
             (QStringList{QStringLiteral("S1=Verse 1:Amazing grace, how \"sweet\" the sound\nThat "
                                         "saved a wretch like me|I once was lost' but now I'm "
                                         "found\nWas blind but now I see"),
                          QStringLiteral("R=Chorus:My chains are gone")}));
    QCOMPARE(song.order, (QStringList{QStringLiteral("S1"), QStringLiteral("R")}));
}

void TestSongImport::songFileBytesAreReadInTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // What the bytes read as; null when they are no text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");

    // The shared samples bring their own bytes, expected text, title and slides; the rows after
    // them cover the edges.
    for (const EncodedSong &song : encodedSongs()) {
        QTest::newRow(qPrintable(song.fileName))
            << song.bytes << song.text << song.title << song.words;
    }
    // This string is null and not merely empty. The test asks isNull() to learn whether
    // decodeText() must refuse the bytes, so the difference decides the expected result.
    const QString none;
    const QStringList nothing;
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("") << none << nothing;
    // Tab and form feed are control characters that text may hold, unlike the escape code below.
    // Decoding keeps both, and only parse() turns the tab into a space and drops the trailing
    // blanks.
    QTest::newRow("tab and form feed")
        << QByteArray("Amen\tamen\f\n") << QStringLiteral("Amen\tamen\f\n") << none
        << QStringList{QStringLiteral("Amen amen")};
    // A replacement character the file itself holds stays, as UTF-8 files always read.
    QTest::newRow("UTF-8 holding a replacement character")
        << QByteArray("Amen \xEF\xBF\xBD") << QStringLiteral("Amen \uFFFD") << none
        << QStringList{QStringLiteral("Amen \uFFFD")};
    QTest::newRow("escape code") << QByteArray("Amen\x1B[0m\n") << none << none << nothing;
    // The length is passed because the constructor would otherwise stop at the NUL and see only
    // "Amen".
    QTest::newRow("NUL byte in UTF-8") << QByteArray("Amen\0amen", 9) << none << none << nothing;
    // The mark promises UTF-8, so a lone 0xE9 after it makes the file unreadable. It is not tried
    // as Windows-1252, where that byte is a letter.
    QTest::newRow("UTF-8 mark before other bytes")
        << QByteArray("\xEF\xBB\xBFPerch\xE9") << none << none << nothing;
    // 0xE0 followed by a space is not valid UTF-8 and 0x81 has no character in Windows-1252, so
    // neither reading fits.
    QTest::newRow("byte Windows-1252 leaves unassigned")
        << QByteArray("Citt\xE0 \x81") << none << none << nothing;
    // Two bytes of mark, two for A and one left over, which is half a unit. The literal is split
    // because A is a hex digit and would otherwise be taken into the escape before it.
    QTest::newRow("UTF-16 of an odd length")
        << QByteArray("\xFF\xFE" "A\x00" "m", 5) << none << none << nothing;
    // The unit 0xD800 opens a surrogate pair, but the letter n follows instead of the second half.
    QTest::newRow("UTF-16 with half a surrogate pair")
        << QByteArray("\xFF\xFE" "A\x00\x00\xD8" "n\x00", 8) << none << none << nothing;
    // This mark begins with the same two bytes as the little-endian UTF-16 mark, so testing only
    // those would take the file for UTF-16 with NUL characters in it.
    QTest::newRow("UTF-32 with its mark")
        << QByteArray("\xFF\xFE\x00\x00" "A\x00\x00\x00", 8) << none << none << nothing;
}

// The bytes of a song file are read in the encoding they were saved in, every letter whole; bytes
// that are no text give no text at all.
void TestSongImport::songFileBytesAreReadInTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, words);

    // The starting value shows that a refusal clears the output, unlike isLabelLine(), which
    // leaves its own alone.
    QString read = QStringLiteral("left over");
    QCOMPARE(SongImport::decodeText(bytes, &read), !text.isNull());
    QCOMPARE(read, text.isNull() ? QString() : text);
    // UTF-8 reads exactly as it always did.
    if (!text.isNull() && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")
        && QString::fromUtf8(bytes).toUtf8() == bytes.mid(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0))
        QCOMPARE(read, QString::fromUtf8(bytes));

    // After a refusal the text is empty, so parsing it must give no title and no slides, as those
    // rows expect.
    const Song song = SongImport::parse(read);
    QCOMPARE(song.title, title);
    // Slides of successive groups are put in one list, so the words column says nothing about
    // where a group ends.
    QStringList slides;
    for (const SongGroup &group : song.groups)
        slides << group.slides;
    QCOMPARE(slides, words);
}

void TestSongImport::groupLookupIgnoresCase()
{
    Song song = SongImport::parse(lines({"[Ritornello]", "a", "[Coro 2]", "b"}));
    // The lookup returns a pointer, which is null when no group has the code.
    QVERIFY(song.group(QStringLiteral("r")));
    QCOMPARE(song.group(QStringLiteral("r"))->name, QStringLiteral("Ritornello"));
    QCOMPARE(song.group(QStringLiteral("r2"))->name, QStringLiteral("Coro 2"));
    QVERIFY(!song.group(QStringLiteral("S1")));
    // The pointer leads into the song's own list, so this edit changes the song. Like other
    // pointers into a QList, it should not be kept once the list grows or shrinks.
    song.group(QStringLiteral("R"))->name = QStringLiteral("Nuovo");
    QCOMPARE(song.groups.first().name, QStringLiteral("Nuovo"));
    const Song &constSong = song;
    // Compares addresses and not contents, so the const overload must return the element itself
    // and no copy.
    QCOMPARE(constSong.group(QStringLiteral("R2")), &song.groups[1]);
}

// These texts mix awkward labels and repeats. No exact result is listed for them; only the rules
// below must hold.
void TestSongImport::parsedSongKeepsInvariants_data()
{
    QTest::addColumn<QString>("text");

    // "[S1]" and "[R2]" are labels that spell a code, so they compete with the codes derived from
    // verses and choruses. The closing "[Bridge]" has no lyrics and must not leave an empty group.
    QTest::newRow("repeats and clashes")
        << lines({"intro text", "[Strofa 1]", "a",      "",          "",  "[strofa 1]",   "b",
                  "[S1]",       "c",          "[Rit]",  "",          "",  "[Ritornello]", "r",
                  "",           "r2",         "[Coro]", "r",         "",  "r2",           "[Coro]",
                  "x",          "[R2]",       "y",      "[Verse 2]", "z", "[Bridge]"});
    // "Rit. 2" and "Rit 2." both lead to R2 with different lyrics, so one of them has to be
    // renumbered. Labels made only of digits test how a number is added to a code that already is
    // one.
    QTest::newRow("odd labels") << lines(
        {"[ ]", "a", "[ ]", "b", "[2]", "c", "[22]", "d", "Rit. 2", "e", "Rit 2.", "f"});
    // Two labels have nothing but blank lines after them, so only the last "Verse" becomes a
    // group.
    QTest::newRow("only blanks between labels")
        << lines({"Titolo: x", "", "Verse", "", "", "Chorus", "", "Verse", "", "v"});
}

void TestSongImport::parsedSongKeepsInvariants()
{
    QFETCH(QString, text);
    const Song song = SongImport::parse(text);
    // Without this check a song with no groups would pass the loops below unnoticed.
    QVERIFY(!song.groups.isEmpty());
    for (qsizetype i = 0; i < song.groups.size(); ++i) {
        const SongGroup &g = song.groups.at(i);
        QVERIFY2(!g.slides.isEmpty(), qPrintable(g.name));
        // Holds for these rows because none has a lone backslash, which would be a deliberate
        // empty line and can form an empty slide.
        for (const QString &slide : g.slides)
            QVERIFY(!slide.isEmpty());
        // Compares each code with the earlier ones and ignores case, as group() does. If two codes
        // differed only in case, a lookup could never reach the second group.
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(song.groups.at(j).abbreviation.compare(g.abbreviation, Qt::CaseInsensitive)
                         != 0,
                     qPrintable(g.abbreviation));
        }
        // True only because these rows have no arrangement header; with one, the order may leave
        // groups out.
        QVERIFY2(song.order.contains(g.abbreviation), qPrintable(g.abbreviation));
    }
    // Every entry of the accumulated order names a group.
    for (const QString &code : song.order)
        QVERIFY2(song.group(code), qPrintable(code));
}

// The rows are texts to parse first. What must survive is the song read from them and not the text
// letter by letter, so headers in another language or extra blank lines are allowed.
void TestSongImport::storedTextParsesBackToSameSong_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("simple") << lines({"Titolo: Canto", "Autori: A", "Copyright: C", "CCLI: 7",
                                      "[Strofa 1]", "a", "b", "", "c", "[Ritornello]", "r",
                                      "[Strofa 2]", "d", "[Ritornello]", "r"});
    QTest::newRow("implicit group and english labels")
        << lines({"Title: Song", "one", "", "two", "Verse 1", "v", "Chorus", "c", "Verse 1", "w"});
    // Z names no group and R occurs twice; the written text has to carry both facts.
    QTest::newRow("arrangement header")
        << lines({"Titolo: X", "Arrangiamento: R S1 R Z", "[Strofa 1]", "a", "[Ritornello]", "r"});
    // The codes here no longer follow from the names, since "Strofa 2" ends up as S3. The text
    // must therefore state them.
    QTest::newRow("renumbered labels")
        << lines({"Titolo: Y", "[Strofa 1]", "a", "[Strofa 1]", "b", "[Strofa 2]", "c",
                  "[Interludio strumentale]", "i"});
    // The arrangement line separates codes by spaces, so a code with a space inside would come
    // back as two.
    QTest::newRow("group code without white space") << lines({"[Ad lib]", "la la"});
    // Half of a surrogate pair in a code could not be written as UTF-8 and read back.
    QTest::newRow("group code of whole characters") << lines({"[Va\U0001F600 0]", "la la"});
    // "[ ]" is a lyric here and "[V 5]" a label whose code equals the lyric "V5", so the two must
    // not be confused.
    QTest::newRow("blank bracket label")
        << lines({"Title: One", "V5", "[ ]", "Tw", "", "[V 5]", "Tw"});
    QTest::newRow("empty order") << lines({"Titolo: Solo titolo"});
    QTest::newRow("untitled") << lines({"Autori: A", "[Strofa 1]", "a"});
    QTest::newRow("untitled without headers") << lines({"[Strofa 1]", "a"});
    QTest::newRow("nothing") << QString();

    const QString songs = TestSupport::fixture(QStringLiteral("songs"));
    for (QDirIterator it(songs, {QStringLiteral("*.txt")}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        QTest::newRow(qPrintable(path.mid(songs.size())))
            << QString::fromUtf8(TestSupport::readAll(path));
    }
    // Stored records take part too, first turned into text by asText().
    const QString stored = TestSupport::fixture(QStringLiteral("library/piccola/canzoni"));
    for (QDirIterator it(stored, {QStringLiteral("*.json")}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        const QJsonObject json = QJsonDocument::fromJson(TestSupport::readAll(path)).object();
        QTest::newRow(qPrintable(path.mid(stored.size()))) << songFromJson(json).asText();
    }
    // The leading colon means Qt resources, so these songs are read from the program itself and
    // not from a folder.
    const QString seed = QStringLiteral(":/quorvella/seme");
    int seedSongs = 0;
    for (QDirIterator it(seed, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); ++seedSongs) {
        const QString path = it.next();
        QTest::newRow(qPrintable(path)) << QString::fromUtf8(TestSupport::readAll(path));
    }
    // A resource folder that is not linked in yields no rows and no error, so the count is what
    // reveals it. Adding or removing a seed song means changing this number.
    QCOMPARE(seedSongs, 18);
}

// Parses, writes out and parses again, then compares the two songs field by field. Comparing
// describe() covers codes, names and slides together.
void TestSongImport::storedTextParsesBackToSameSong()
{
    QFETCH(QString, text);
    const Song first = SongImport::parse(text);
    const Song again = TestSupport::rereadSong(first);
    QCOMPARE(again.title, first.title);
    QCOMPARE(again.authors, first.authors);
    QCOMPARE(again.copyright, first.copyright);
    QCOMPARE(again.ccli, first.ccli);
    QCOMPARE(describe(again), describe(first));
    QCOMPARE(again.order, first.order);
}

// These records are built by hand because parse() would not produce some of them, such as a verse
// with the plain code S.
void TestSongImport::storedSongSurvivesItsText_data()
{
    QTest::addColumn<SongData>("song");

    // Gives each slide an id and stores one arrangement from the space-separated codes, so "S1 R"
    // becomes two entries.
    const auto song = [](const QList<SongGroupData> &groups, const char *order) {
        SongData s;
        s.id = QStringLiteral("canto");
        s.titolo = QStringLiteral("Canto");
        s.gruppi = groups;
        for (SongGroupData &g : s.gruppi) {
            for (SongSlide &slide : g.slide)
                slide.id = newId();
        }
        s.arrangiamenti << qMakePair(QStringLiteral("Predefinito"),
                                     QString::fromLatin1(order).split(QLatin1Char(' ')));
        return s;
    };
    const auto group = [](const char *name, const char *code, const QStringList &slides) {
        return storedGroup(QString::fromUtf8(name), QString::fromUtf8(code), slides);
    };

    // Both groups are named "Strofa 1", from which parsing alone would give S1 and S2. The text
    // has to carry S1a and S1b.
    QTest::newRow("split verses") << song(
        {group("Strofa 1", "S1a", {"a"}), group("Strofa 1", "S1b", {"b"}),
         group("Ritornello", "R", {"r"})},
        "S1a S1b R");
    // From the names alone these would become END, S1 and F. The last name holds a middle dot
    // itself, so without its code written after it, "piano" would be read as the code.
    QTest::newRow("codes no name gives") << song(
        {group("Ending", "F", {"a"}), group("Strofa", "S", {"b"}), group("Coda", "F2", {"c"}),
         group("Coro \u00B7 piano", "R", {"d"})},
        "F S F2 R");
    // R and R2 have the same name and the same lyrics. Without their codes in the text the second
    // would be taken for a repeat and vanish.
    QTest::newRow("renumbered and repeated slides") << song(
        {group("Ritornello", "R", {"r"}), group("Ritornello", "R2", {"r"}),
         group("Strofa 1", "S1", {"a"}), group("Strofa 1", "S2", {"b"})},
        "R R2 S1 S2");
    // Lines that read as labels need a backslash in front, and lyrics that already begin with one
    // need another so that exactly one is removed on reading.
    QTest::newRow("lyrics that read as labels") << song(
        {group("Ritornello", "R", {"Coro", "Rit.", "[Strofa 1]\nFinale 2:"}),
         group("Strofa 1", "S1", {"a\nIntro\nb", "\\Coro", "\\", "\\\\Coro"})},
        "R S1");
    // A blank line within a slide has to be written as a lone backslash, since a plain one would
    // split the slide. An empty slide needs the same or it would be lost.
    QTest::newRow("blank lines and empty slides") << song(
        {group("Strofa 1", "S1", {"a\n\nb", "", "c\n\n\nd"}), group("Ritornello", "R", {""})},
        "S1 R");
    // These lines come after a label, where headers are no longer read, so they must return as
    // lyrics and leave the order alone.
    QTest::newRow("headers that look like lyrics") << song(
        {group("Strofa 1", "S1", {"Titolo: altro\nArrangiamento: X"})}, "S1");
}

// The song text dialog confirmed as it is gives back the same record.
void TestSongImport::storedSongSurvivesItsText()
{
    QFETCH(SongData, song);
    // An empty result means that nothing changed; otherwise the text becomes the failure message.
    const QString change = songDialogChange(song);
    QVERIFY2(change.isEmpty(), qPrintable(change));
}

// This main creates only a core application, so the tests run without a display and must not use
// fonts or images.
QTEST_GUILESS_MAIN(TestSongImport)
#include "tst_songimport.moc"
