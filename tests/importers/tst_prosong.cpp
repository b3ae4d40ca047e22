/*
 * Assembles ProPresenter documents byte by byte, passes them to ProPresenter::parse and compares
 * the resulting Song with expected values. The tests run over tables: a function ending in _data
 * fills rows, and the function of the same name without the suffix runs once per row, fetching the
 * columns by name. One table covers the header fields and the error text, the other the groups,
 * their codes and the playing order. The error string usually starts as "x", so a parse that
 * succeeds must leave it untouched. The last test feeds a very large document of clashing group
 * names, where a slow lookup would show as a very long run.
 */
#include "common/prodocuments.h"
#include "common/songsamples.h"
#include "content/songimport.h"
#include "importers/propresenter.h"

#include <QTest>

using namespace ProDocument;

namespace {

// Both messages are compared letter for letter, so a change of wording in the importer has to be
// made here too. They stand for different results: with this one the Song equals a default one,
// with the next the header survives and just groups and order are empty.
const QString unreadable = QStringLiteral("non è un file ProPresenter 7 leggibile");
const QString noText = QStringLiteral("nessuna slide con testo");

// A cue group of one cue each: "<group>" with cue "<group>-c" holding the text.
QByteArray oneCueGroup(const QString &id, const QString &name, const QString &text)
{
    // Deriving the cue identifier from the group's keeps cues apart when several such groups are
    // joined: "gc" points to "gc-c" and "gv" to "gv-c". The cue has no label, so its section takes
    // its name from the group.
    return textCue(id + QStringLiteral("-c"), QString(), text)
        + cueGroup(id, name, {id + QStringLiteral("-c")});
}

} // namespace

class TestProSong : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsHeader_data();
    void readsHeader();
    void buildsGroupsAndOrder_data();
    void buildsGroupsAndOrder();
    void unnamedGroupIsTranslatedText();
    void manyClashingGroupsStayLinear();
};

void TestProSong::readsHeader_data()
{
    // The values streamed into each row must follow the order and the exact types of these
    // columns, and readsHeader fetches them by these names.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("header"); // title, authors, copyright, ccli
    QTest::addColumn<QString>("error");      // starts as "x"

    // One slide with text, added to the rows about the header so that they do not end in the
    // noText error.
    const QByteArray lyric = oneCueGroup(QStringLiteral("g"), QStringLiteral("Verse"),
                                         QStringLiteral("Amazing grace"));
    const QStringList none{QString(), QString(), QString(), QString()};

    QTest::newRow("empty") << QByteArray() << none << unreadable;
    // Dropping three bytes leaves the last field announcing more than remains. The title had been
    // read completely by then, yet the result must not contain it.
    QTest::newRow("cut inside a field") << (title(QStringLiteral("Grace")) + lyric).chopped(3)
                                        << none << unreadable;
    // Wire type 3 opens a group, which carries no length and cannot be stepped over. It stands
    // after a complete title and lyric, and the whole document is still refused.
    QTest::newRow("group marker at the top level")
        << title(QStringLiteral("Grace")) + lyric + Proto::key(30, 3) << none << unreadable;
    // The bytes form a valid message, so the failure is the missing text and not an unreadable
    // file.
    QTest::newRow("only a varint field is readable")
        << Proto::integer(1, 1) << none << noText;
    // Unknown fields of wire types 1, 5 and 0 come before the title. The last holds the longest
    // varint, ten bytes for 2^64-1. Reading "Grace" afterwards shows that each was skipped by its
    // exact length.
    QTest::newRow("fixed and long varint fields read past")
        << Proto::fixed64(20, quint64(7)) + Proto::fixed32(21, 9)
               + Proto::key(22, 0) + QByteArray::fromHex("ffffffffffffffffff01")
               + title(QStringLiteral("Grace")) + lyric
        << QStringList{"Grace", "", "", ""} << QStringLiteral("x");
    // Two rules in one row: the spaces around the title stay, and the first of two title fields is
    // kept.
    QTest::newRow("title kept as stored")
        << title(QStringLiteral(" Amazing Grace ")) + title(QStringLiteral("second")) + lyric
        << QStringList{" Amazing Grace ", "", "", ""} << QStringLiteral("x");
    QTest::newRow("ccli block as stored")
        << lyric + ccli(QStringLiteral(" John Newton "), QStringLiteral("Public Domain"), {22025})
        << QStringList{"", " John Newton ", "Public Domain", "22025"} << QStringLiteral("x");
    // 22 replaces 11, but the final 0 does not replace 22.
    QTest::newRow("last non-zero number wins")
        << lyric + ccli(QStringLiteral("A"), QString(), {11, 22, 0})
        << QStringList{"", "A", "", "22"} << QStringLiteral("x");
    QTest::newRow("a lone zero leaves the number empty")
        << lyric + ccli(QString(), QString(), {0}) << none << QStringLiteral("x");
    // All 64 bits are set; a signed conversion would write -1 here.
    QTest::newRow("number written unsigned")
        << lyric + ccli(QString(), QString(), {~quint64(0)})
        << QStringList{"", "", "", "18446744073709551615"} << QStringLiteral("x");
    // The number's field arrives as text instead of a varint, so "33" is not taken over although
    // it looks like a number.
    QTest::newRow("number of another wire type counts as absent")
        << lyric + Proto::message(14, {Proto::text(6, QStringLiteral("33"))}) << none
        << QStringLiteral("x");
    // The second cue does have a text element, but it holds just spaces and a paragraph break,
    // which convert to nothing. With no slide left the parse reports noText, while title and CCLI
    // data are still returned.
    QTest::newRow("picture cues give no slide but keep the header")
        << title(QStringLiteral("Only pictures"))
               + ccli(QStringLiteral("Someone"), QStringLiteral("2020"), {123})
               + cue(QStringLiteral("p1"), QString(), {mediaAction("file:///Users/me/a.jpg")})
               + cue(QStringLiteral("p2"), QString(),
                     {mediaAction("file:///Users/me/b.mov"),
                      slideAction({element(rtf("  \\par "))})})
               + cueGroup(QStringLiteral("g"), QStringLiteral("Verse"), {"p1", "p2"})
        << QStringList{"Only pictures", "Someone", "2020", "123"} << noText;
}

void TestProSong::readsHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, header);
    QFETCH(QString, error);

    // A marker that is not empty tells "left alone" from "cleared": success must not write to the
    // string at all.
    QString got = QStringLiteral("x");
    const Song song = ProPresenter::parse(bytes, &got);
    QCOMPARE(got, error);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{song.title, song.authors, song.copyright, song.ccli}), header);
    if (error == unreadable)
        QCOMPARE(song, Song());
    if (error == noText) {
        QVERIFY(song.groups.isEmpty());
        QVERIFY(song.order.isEmpty());
    }
    // The error pointer is optional.
    QCOMPARE(ProPresenter::parse(bytes), song);
}

void TestProSong::buildsGroupsAndOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // TestSupport::describe gives this form, for example "S1=Verse 1:a\nb|c" for two slides, the
    // first of two lines.
    QTest::addColumn<QStringList>("groups"); // code=name:slide|slide
    QTest::addColumn<QStringList>("order");

    const QByteArray chorus =
        oneCueGroup(QStringLiteral("gc"), QStringLiteral("Chorus"), QStringLiteral("Sing"));
    const QByteArray verse =
        oneCueGroup(QStringLiteral("gv"), QStringLiteral("Verse 1"), QStringLiteral("Once"));
    // Groups are expected in document order. The arrangement rows share this list because an
    // arrangement changes the order list and not the groups.
    const QStringList both{"R=Chorus:Sing", "S1=Verse 1:Once"};

    // Same name and same text make one group, but the order keeps an entry for each occurrence,
    // hence "R" twice.
    QTest::newRow("identical groups merge")
        << chorus + oneCueGroup(QStringLiteral("g2"), QStringLiteral("Chorus"),
                                QStringLiteral("Sing"))
        << QStringList{"R=Chorus:Sing"} << QStringList{"R", "R"};
    // Equal names with different text stay apart; the second takes the code with 2 appended.
    QTest::newRow("different texts are numbered")
        << chorus + oneCueGroup(QStringLiteral("g2"), QStringLiteral("Chorus"),
                                QStringLiteral("Other"))
        << QStringList{"R=Chorus:Sing", "R2=Chorus:Other"} << QStringList{"R", "R2"};
    // The first two take R and R2. "Chorus 2" has R2 as its own code, which is taken, so 2 is
    // appended to the whole code and gives R22. "chorus" finds R and R2 taken and gets R3.
    QTest::newRow("numbers appended to a taken code")
        << chorus
               + oneCueGroup(QStringLiteral("g2"), QStringLiteral("Chorus"), QStringLiteral("b"))
               + oneCueGroup(QStringLiteral("g3"), QStringLiteral("Chorus 2"),
                             QStringLiteral("c"))
               + oneCueGroup(QStringLiteral("g4"), QStringLiteral("chorus"), QStringLiteral("d"))
        << QStringList{"R=Chorus:Sing", "R2=Chorus:b", "R22=Chorus 2:c", "R3=chorus:d"}
        << QStringList{"R", "R2", "R22", "R3"};
    // The Kelvin sign folds to "k": the two codes differ as written but clash ignoring case.
    QTest::newRow("codes clash ignoring case")
        << oneCueGroup(QStringLiteral("g1"), QStringLiteral("\u212Aab"), QStringLiteral("one"))
               + oneCueGroup(QStringLiteral("g2"), QStringLiteral("kab"), QStringLiteral("two"))
        << QStringList{"\u212AAB=\u212Aab:one", "KAB2=kab:two"}
        << QStringList{"\u212AAB", "KAB2"};
    // A label recognised as a section name opens a section and an unlabelled cue continues the
    // current one. "not a label" is not recognised, so v4 joins Verse 2 as if it had none.
    QTest::newRow("sections at labelled cues")
        << textCue("v1", QStringLiteral("Verse 1"), QStringLiteral("a\nb"))
               + textCue("v2", QString(), QStringLiteral("c"))
               + textCue("v3", QStringLiteral("Verse 2"), QStringLiteral("d"))
               + textCue("v4", QStringLiteral("not a label"), QStringLiteral("e"))
               + cueGroup(QStringLiteral("gv"), QStringLiteral("Verse"), {"v1", "v2", "v3", "v4"})
        << QStringList{"S1=Verse 1:a\nb|c", "S2=Verse 2:d|e"} << QStringList{"S1", "S2"};
    // The group name is trimmed before use and the brackets are taken off the label. The second
    // "[Bridge]" equals the label of the open section, so its slide is added there instead of
    // starting another group.
    QTest::newRow("unlabelled first cue takes the group name; same label continues")
        << textCue("c1", QString(), QStringLiteral("a"))
               + textCue("c2", QStringLiteral("[Bridge]"), QStringLiteral("b"))
               + textCue("c3", QStringLiteral("[Bridge]"), QStringLiteral("c"))
               + cueGroup(QStringLiteral("g"), QStringLiteral("  Intro  "), {"c1", "c2", "c3"})
        << QStringList{"I=Intro:a", "B=Bridge:b|c"} << QStringList{"I", "B"};
    QTest::newRow("cue named twice gives its slide twice")
        << textCue("c", QString(), QStringLiteral("x"))
               + cueGroup(QStringLiteral("g"), QStringLiteral("Chorus"), {"c", "c"})
        << QStringList{"R=Chorus:x|x"} << QStringList{"R"};
    // Group g0 is left without slides and produces neither a group nor an order entry. In the next
    // group the two unusable cues are passed over and the third still counts.
    QTest::newRow("cues without text or unknown are skipped")
        << textCue("c", QString(), QStringLiteral("x"))
               + cue(QStringLiteral("p"), QString(), {mediaAction("file:///a/b.png")})
               + cueGroup(QStringLiteral("g0"), QStringLiteral("Empty"), {"p", "missing"})
               + cueGroup(QStringLiteral("g"), QStringLiteral("Chorus"), {"missing", "p", "c"})
        << QStringList{"R=Chorus:x"} << QStringList{"R"};
    // The group stands between the two versions of its cue and shows the later one, so cues can be
    // looked up only after the whole document has been read.
    QTest::newRow("a later cue with the same identifier replaces the earlier")
        << textCue("c", QString(), QStringLiteral("old"))
               + cueGroup(QStringLiteral("g"), QStringLiteral("Chorus"), {"c"})
               + textCue("c", QString(), QStringLiteral("new"))
        << QStringList{"R=Chorus:new"} << QStringList{"R"};
    QTest::newRow("arrangement repeats")
        << chorus + verse
               + arrangement(QStringLiteral("a"), {"gc", "gv", "gc", "gc"})
        << both << QStringList{"R", "S1", "R", "R"};
    // The selection is stored ahead of the arrangements it names, so it has to be resolved after
    // all of them are known. Here a2 wins although a1 comes first.
    QTest::newRow("selected arrangement")
        << chorus + verse + selectedArrangement(QStringLiteral("a2"))
               + arrangement(QStringLiteral("a1"), {"gv"})
               + arrangement(QStringLiteral("a2"), {"gc", "gv"})
               + arrangement(QStringLiteral("a3"), {"gv", "gv"})
        << both << QStringList{"R", "S1"};
    QTest::newRow("unknown selection uses the first arrangement")
        << chorus + verse + selectedArrangement(QStringLiteral("zzz"))
               + arrangement(QStringLiteral("a1"), {"gv", "gc"})
               + arrangement(QStringLiteral("a2"), {"gc"})
        << both << QStringList{"S1", "R"};
    // An arrangement message with no content lists no groups, so it must not count as the first
    // one and leave the order to the cue groups.
    QTest::newRow("an empty first arrangement gives way to the next")
        << chorus + verse + Proto::bytes(11, QByteArray())
               + arrangement(QStringLiteral("a2"), {"gv"})
        << both << QStringList{"S1"};
    // None of the listed identifiers resolves, which would give an empty order; the document order
    // of the groups is used instead.
    QTest::newRow("arrangement of unknown groups falls back to the cue groups")
        << chorus + verse + arrangement(QStringLiteral("a"), {"nope", "nada"})
        << both << QStringList{"R", "S1"};
    // The group splits into S1 and S2, so its identifier no longer stands for a single code. Both
    // mentions of gv are left out of the order, giving R, R, while both sections remain among the
    // groups.
    QTest::newRow("two-section group is skipped by the arrangement")
        << chorus + textCue("v1", QStringLiteral("Verse 1"), QStringLiteral("a"))
               + textCue("v2", QStringLiteral("Verse 2"), QStringLiteral("b"))
               + cueGroup(QStringLiteral("gv"), QStringLiteral("Verse"), {"v1", "v2"})
               + arrangement(QStringLiteral("a"), {"gv", "gc", "gv", "gc"})
        << QStringList{"R=Chorus:Sing", "S1=Verse 1:a", "S2=Verse 2:b"}
        << QStringList{"R", "R"};
    // gc2 was merged into the first chorus, but its identifier must still lead to R, or the
    // arrangement would lose two of its four entries.
    QTest::newRow("arrangement keeps the repeat of a merged duplicate")
        << chorus + verse
               + oneCueGroup(QStringLiteral("gc2"), QStringLiteral("Chorus"),
                             QStringLiteral("Sing"))
               + arrangement(QStringLiteral("a"), {"gv", "gc2", "gv", "gc2"})
        << both << QStringList{"S1", "R", "S1", "R"};
}

void TestProSong::buildsGroupsAndOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, order);

    QString error = QStringLiteral("x");
    const Song song = ProPresenter::parse(bytes, &error);
    QCOMPARE(error, QStringLiteral("x"));
    QCOMPARE(TestSupport::describe(song), groups);
    QCOMPARE(song.order, order);
}

void TestProSong::unnamedGroupIsTranslatedText()
{
    // The fallback name is looked up in the importer's own translation context and the code is
    // computed from it, so the expectation follows whatever translation is active.
    const QString name = QCoreApplication::translate("SongImport", "Testo");
    const Song song = ProPresenter::parse(
        oneCueGroup(QStringLiteral("g"), QStringLiteral("   "), QStringLiteral("words")));
    QCOMPARE(TestSupport::describe(song),
             QStringList{SongImport::abbreviation(name) + QLatin1Char('=') + name
                         + QStringLiteral(":words")});
}

// Each section used to walk every group, and every numbered try again: a cubic cost that froze
// the import of a large document. The results must stay those of that walk.
void TestProSong::manyClashingGroupsStayLinear()
{
    constexpr int count = 20000;
    QByteArray document;
    QStringList expected;
    // Counting from 1 makes the index equal to the expected number: the first group is R, the
    // second R2, the last R20000. Each text differs, so no two groups merge.
    for (int i = 1; i <= count; ++i) {
        const QString id = QString::number(i);
        document += cue(QStringLiteral("c") + id, QString(),
                        {slideAction({element("{\\rtf1 line " + id.toLatin1() + "}")})});
        document += cueGroup(QStringLiteral("g") + id, QStringLiteral("Chorus"),
                             {QStringLiteral("c") + id});
        expected << (i == 1 ? QStringLiteral("R") : QStringLiteral("R%1").arg(i));
    }
    QString error;
    const Song song = ProPresenter::parse(document, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(song.groups.size(), count);
    QStringList codes;
    for (const SongGroup &g : song.groups)
        codes << g.abbreviation;
    QCOMPARE(codes, expected);
    // Without an arrangement the order is that of the groups, so the same list serves for both
    // checks.
    QCOMPARE(song.order, expected);
    QCOMPARE(song.groups.last().slides, QStringList{QStringLiteral("line 20000")});
}

QTEST_GUILESS_MAIN(TestProSong)
#include "tst_prosong.moc"
