/*
 * Checks reading OpenLyrics XML into a song, writing a stored song as OpenLyrics, and passing from
 * one to the other. Reading tests wrap small fragments in a complete document, parse it and
 * compare the groups, as one line of text each, and the order, as a list of group codes. Writing
 * tests look at the element tree and at chosen pieces of the XML. The last two tests close the
 * circle: one exports a song and reads it back, the other turns an imported file into a stored
 * song and compares that with what its own text gives.
 */
#include "common/songroundtrip.h"
#include "common/songsamples.h"
#include "common/testsupport.h"
#include "content/songexport.h"
#include "content/songimport.h"
#include "model/records.h"

#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace TestSupport;

namespace {

// Both arguments are put in as raw XML, so callers write entities and tags themselves. An empty
// string leaves its element in place without content.
QByteArray document(const char *lyrics, const char *properties = "")
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" "
                             "version=\"0.9\"><properties>")
           + properties + "</properties><lyrics>" + lyrics + "</lyrics></song>";
}

SongData sampleSong()
{
    // Holds the awkward cases on purpose: characters that XML must escape, an empty line inside a
    // slide, two authors in one field and a chorus sung twice. The export test spells out the
    // resulting elements, so a change here has to be followed there.
    SongData song;
    song.titolo = QStringLiteral("Pane & <sale>");
    song.autori = QStringLiteral("Anna Rossi; Luca Bianchi");
    song.copyright = QStringLiteral("2020 Brevano");
    song.ccli = QStringLiteral("321");
    song.gruppi << storedGroup(
        QStringLiteral("Strofa 1"), QStringLiteral("S1"),
        {QStringLiteral("Pane & vino\nper tutti"), QStringLiteral("se 2 < 3")})
                << storedGroup(QStringLiteral("Ritornello"), QStringLiteral("R"),
                               {QStringLiteral("uno\n\ndue")})
                << storedGroup(QStringLiteral("Strofa 2"), QStringLiteral("S2"),
                               {QStringLiteral("\"fine\"")});
    // The arrangement without a name is the one the export writes as the verse order, and the one
    // read back through arrangement(QString()).
    song.arrangiamenti << qMakePair(QString(),
                                    QStringList{QStringLiteral("S1"), QStringLiteral("R"),
                                                QStringLiteral("S2"), QStringLiteral("R")});
    return song;
}

// One verse per name, its single slide holding the name as written.
QByteArray verses(const char *names)
{
    QByteArray out;
    // Splits at each single blank, so two blanks in a row would add a verse with an empty name.
    // Since a slide's text is the verse name, a result shows which verse it came from.
    for (const QByteArray &name : QByteArray(names).split(' '))
        out += "<verse name=\"" + name + "\"><lines>" + name + "</lines></verse>";
    return out;
}

QStringList orderCodes(const char *text)
{
    // Skipping empty parts makes an empty text an empty list, not a list holding one empty code.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

SongGroup group(const char *code, const char *name, const QStringList &slides)
{
    // The record takes the name before the code, the reverse of this function's arguments.
    return {QString::fromUtf8(name), QString::fromLatin1(code), slides};
}

// Every element of the document as "depth:name", in document order.
QStringList elements(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList out;
    int depth = 0;
    // A parse error also makes atEnd true, so a malformed document ends the loop with a shorter
    // list instead of hanging.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The depth is written before it is raised, which puts the root at 0. An empty element
        // such as br still yields a start and an end, so the depth comes back to where it was.
        if (token == QXmlStreamReader::StartElement)
            out << QStringLiteral("%1:%2").arg(depth++).arg(reader.name());
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return out;
}

} // namespace

class TestOpenLyrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsVerses_data();
    void readsVerses();
    void readsProperties();
    void readsAFileAsWritten();
    void readsVerseOrder_data();
    void readsVerseOrder();
    void readsSplitVerseOrder_data();
    void readsSplitVerseOrder();
    void readsSplitVersesFromAFile();
    void exactOrderKeepsRecord_data();
    void exactOrderKeepsRecord();
    void brokenDocumentGivesErrorAndEmptySong_data();
    void brokenDocumentGivesErrorAndEmptySong();
    void namesVerses_data();
    void namesVerses();
    void writesWellFormedOpenLyrics09();
    void writesOnlyPropertiesItHas();
    void exportedSongReadsBack();
    void importedFileSurvivesItsOwnText();
};

void TestOpenLyrics::readsVerses_data()
{
    // Each expected string describes one group as code=name:slides, with "|" between slides.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("groups");

    // A br breaks the line within a slide, while each lines element makes a slide of its own.
    QTest::newRow("lines and br") << document(
        "<verse name=\"v1\"><lines>Line one<br/>Line two</lines><lines>Line three</lines></verse>")
                                  << QStringList{QStringLiteral(
                                         "S1=Strofa 1:Line one\nLine two|Line three")};
    // The br and the line break in the source after it both count, which leaves an empty line
    // between the words. Indentation and the breaks at either end of the text are dropped.
    QTest::newRow("source line breaks") << document("<verse name=\"c\"><lines>\n    uno<br/>\n    "
                                                    "due\n  </lines></verse>")
                                        << QStringList{QStringLiteral("R=Ritornello:uno\n\ndue")};
    QTest::newRow("comment left out, its br kept")
        << document("<verse name=\"v\"><lines>a<comment>nota<br/></comment>b</lines></verse>")
        << QStringList{QStringLiteral("S=Strofa:a\nb")};
    // A blank slide and an empty one leave the first verse with nothing to show, so the whole
    // group goes.
    QTest::newRow("empty verse dropped")
        << document("<verse name=\"v1\"><lines> </lines><lines/></verse>"
                    "<verse name=\"e\"><lines>fine</lines></verse>")
        << QStringList{QStringLiteral("F=Finale:fine")};
    // Known letters become Italian names with their number, and case is ignored. The letter in v1a
    // stays in the code but not in the name. Unknown names such as o1, and whole words such as
    // Chorus, are kept as the group's name. The verse chorus2 comes out as R3, R2 and R being in
    // use by verses before it.
    QTest::newRow("names") << document("<verse name=\"c2\"><lines>a</lines></verse>"
                                       "<verse name=\"p1\"><lines>b</lines></verse>"
                                       "<verse name=\"v1a\"><lines>c</lines></verse>"
                                       "<verse name=\"V2\"><lines>d</lines></verse>"
                                       "<verse name=\"o1\"><lines>e</lines></verse>"
                                       "<verse name=\"Chorus\"><lines>f</lines></verse>"
                                       "<verse name=\"chorus2\"><lines>g</lines></verse>"
                                       "<verse><lines>h</lines></verse>")
                           << QStringList{QStringLiteral("R2=Ritornello 2:a"),
                                          QStringLiteral("PR1=Pre-ritornello 1:b"),
                                          QStringLiteral("S1a=Strofa 1:c"),
                                          QStringLiteral("S2=Strofa 2:d"),
                                          QStringLiteral("O1=o1:e"),
                                          QStringLiteral("R=Chorus:f"),
                                          QStringLiteral("R3=chorus2:g"),
                                          QStringLiteral("T=Testo:h")};
    // The second group keeps the name and gets another code, because the order refers to groups by
    // code.
    QTest::newRow("same name twice keeps both, each with a code of its own")
        << document("<verse name=\"c\"><lines>a</lines></verse>"
                    "<verse name=\"c\"><lines>a</lines></verse>")
        << QStringList{QStringLiteral("R=Ritornello:a"), QStringLiteral("R2=Ritornello:a")};
    // The line break is written as a character reference because XML turns a literal one inside an
    // attribute into a blank before the program sees it.
    QTest::newRow("names on one line, a blank name reads as text")
        << document("<verse name=\"  Coda &#10;finale\"><lines>a</lines></verse>"
                    "<verse name=\" \"><lines>b</lines></verse>"
                    "<verse name=\"\"><lines>c</lines></verse>")
        << QStringList{QStringLiteral("F=Coda finale:a"), QStringLiteral("T=Testo:b"),
                       QStringLiteral("T2=Testo:c")};
    // Neither the root's name nor its namespace is required; the verse elements are enough.
    QTest::newRow("any root") << QByteArray("<x><verse name=\"i\"><lines>a</lines></verse></x>")
                              << QStringList{QStringLiteral("I=Intro:a")};
}

void TestOpenLyrics::readsVerses()
{
    QFETCH(QByteArray, xml);
    // A marker that a successful read must leave alone: the error string is not even cleared.
    QString error = QStringLiteral("untouched");
    const Song song = SongImport::parseOpenLyrics(xml, &error);
    QCOMPARE(error, QStringLiteral("untouched"));
    QFETCH(QStringList, groups);
    QCOMPARE(describe(song), groups);
}

void TestOpenLyrics::readsProperties()
{
    const Song song = SongImport::parseOpenLyrics(document(
        "<verse name=\"v1\"><lines>a</lines></verse>",
        "<titles><title> </title><title> Primo </title><title>Secondo</title></titles>"
        "<authors><author> Anna </author><author>Luca</author></authors>"
        "<copyright>vecchio</copyright><copyright> 2020 </copyright><ccliNo> 42 </ccliNo>"));
    QCOMPARE(song.title, QStringLiteral("Primo"));
    QCOMPARE(song.authors, QStringLiteral("Anna, Luca"));
    QCOMPARE(song.copyright, QStringLiteral("2020"));
    QCOMPARE(song.ccli, QStringLiteral("42"));

    // Written as the song's text holds them: one line, straight quotes.
    const Song multiline = SongImport::parseOpenLyrics(document(
        "<verse name=\"v1\"><lines>a</lines></verse>",
        "<titles><title>Don\xE2\x80\x99t\n   stop</title></titles>"
        "<authors><author>Anna\nRossi</author><author> </author></authors>"
        "<copyright>2020\n\nBrevano</copyright>"));
    // The three escaped bytes are UTF-8 for the curly apostrophe, which comes out straight. A run
    // of blanks and line breaks becomes one blank.
    QCOMPARE(multiline.title, QStringLiteral("Don't stop"));
    QCOMPARE(multiline.authors, QStringLiteral("Anna Rossi,"));
    QCOMPARE(multiline.copyright, QStringLiteral("2020 Brevano"));
}

void TestOpenLyrics::readsAFileAsWritten()
{
    QString error;
    const Song song = SongImport::parseOpenLyrics(
        readAll(fixture(QStringLiteral("openlyrics/canto.xml"))), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(song.title, QStringLiteral("Luce & sale"));
    // The chorus is a single group below but stands twice in the order.
    QCOMPARE(song.order, QString::fromLatin1("S1 R S2 R").split(QLatin1Char(' ')));
    QCOMPARE(describe(song),
             (QStringList{QStringLiteral("S1=Strofa 1:Prima riga\nseconda < terza|Ancora\n\nuna"),
                          QStringLiteral("R=Ritornello:Ritornello"),
                          QStringLiteral("S2=Strofa 2:Fine")}));
}

void TestOpenLyrics::readsVerseOrder_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QStringList>("order");

    const auto codes
        = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    // The tokens are verse names and the result holds group codes, so "v1 c v2 c" becomes S1 R S2
    // R.
    QTest::newRow("order with repeats")
        << QByteArray("<verseOrder>v1 c v2 c</verseOrder>") << codes("S1 R S2 R");
    QTest::newRow("unknown skipped, case ignored")
        << QByteArray("<verseOrder> V1  x9 C </verseOrder>") << codes("S1 R");
    // Without an order the groups follow one another as they stand in the file. The next row gets
    // the same result from an order that names no known verse.
    QTest::newRow("no order") << QByteArray() << codes("S1 R S2");
    QTest::newRow("only unknown") << QByteArray("<verseOrder>b1</verseOrder>") << codes("S1 R S2");
}

void TestOpenLyrics::readsVerseOrder()
{
    QFETCH(QByteArray, properties);
    // The row without an order holds a null byte array, whose constData still points to an empty
    // string, so the properties are simply empty.
    const Song song = SongImport::parseOpenLyrics(document(
        "<verse name=\"v1\"><lines>a</lines></verse><verse name=\"c\"><lines>b</lines></verse>"
        "<verse name=\"v2\"><lines>c</lines></verse>",
        properties.constData()));
    QFETCH(QStringList, order);
    QCOMPARE(song.order, order);
}

void TestOpenLyrics::readsSplitVerseOrder_data()
{
    QTest::addColumn<QByteArray>("lyrics");
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QStringList>("order");

    // No verse is called i1, so the token stands for i1a and i1b, and c1 and v2 work alike. Tokens
    // that name a part exactly, such as v1a, bring in that part alone.
    QTest::newRow("short names stand for their parts")
        << verses("i1a i1b v1a v1b c1a c1b v2a v2b")
        << QByteArray("<verseOrder>i1 v1a v1b c1 v2 c1</verseOrder>")
        << orderCodes("I1a I1b S1a S1b R1a R1b S2a S2b R1a R1b");
    QTest::newRow("chorus repeated though no token names a verse")
        << verses("v1a v1b c1a v2a") << QByteArray("<verseOrder>v1 c1 v2 c1</verseOrder>")
        << orderCodes("S1a S1b R1a S2a R1a");
    // The parts keep their order in the file, not that of their letters: c1b comes first and so
    // does R1b.
    QTest::newRow("parts in file order")
        << verses("c1b c1a v1a") << QByteArray("<verseOrder>v1 c1</verseOrder>")
        << orderCodes("S1a R1b R1a");
    // As v1 is itself a verse, the token means just that one. S1a is left out because no token
    // reaches it.
    QTest::newRow("exact name wins")
        << verses("v1 v1a v1b") << QByteArray("<verseOrder>v1 v1b</verseOrder>")
        << orderCodes("S1 S1b");
    QTest::newRow("case ignored") << verses("V1A V1B c1a")
                                  << QByteArray("<verseOrder>v1 C1 V1</verseOrder>")
                                  << orderCodes("S1a S1b R1a S1a S1b");
    // A digit or two letters after the name do not make a part, so v1 reaches v1a but neither v10
    // nor v1ab. The bare v reaches nothing, since "1a" is more than one letter.
    QTest::newRow("only one letter after the name")
        << verses("v1a v10 v1ab") << QByteArray("<verseOrder>v v1 x</verseOrder>")
        << orderCodes("S1a");
    // The rule does not depend on the short form of a name. The two parts get the codes R and R2,
    // and each use of chorus brings in both.
    QTest::newRow("other words") << verses("chorusa chorusb")
                                 << QByteArray("<verseOrder>chorus chorus</verseOrder>")
                                 << orderCodes("R R2 R R2");
    // The second verse called v1 has a code of its own, but the order never points to it, so S1
    // appears twice.
    QTest::newRow("a name used twice stands for its first verse")
        << verses("v1 c v1") << QByteArray("<verseOrder>v1 c v1</verseOrder>")
        << orderCodes("S1 R S1");
}

void TestOpenLyrics::readsSplitVerseOrder()
{
    QFETCH(QByteArray, lyrics);
    QFETCH(QByteArray, properties);
    const Song song
        = SongImport::parseOpenLyrics(document(lyrics.constData(), properties.constData()));
    QFETCH(QStringList, order);
    QCOMPARE(song.order, order);
}

void TestOpenLyrics::readsSplitVersesFromAFile()
{
    QString error;
    const Song song = SongImport::parseOpenLyrics(
        readAll(fixture(QStringLiteral("openlyrics/parti.xml"))), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(song.title, QStringLiteral("Strade di sera"));
    // The file's parts are reached through the same rule as above, here with each chorus part sung
    // twice.
    QCOMPARE(song.order, orderCodes("I1a I1b S1a S1b R1a R1b S2a S2b R1a R1b"));
    QCOMPARE(
        describe(song),
        (QStringList{QStringLiteral("I1a=Intro 1:Si accende la piazza"),
                     QStringLiteral("I1b=Intro 1:e il vento si ferma"),
                     QStringLiteral("S1a=Strofa 1:Cammino per strade\nche il giorno ha lasciato"),
                     QStringLiteral("S1b=Strofa 1:e trovo una luce\nche non ho cercato"),
                     QStringLiteral("R1a=Ritornello 1:Resta con noi"),
                     QStringLiteral("R1b=Ritornello 1:la sera scende"),
                     QStringLiteral("S2a=Strofa 2:Il pane spezzato"),
                     QStringLiteral("S2b=Strofa 2:ci apre gli occhi")}));
}

// Orders whose tokens all name a verse exactly, or name nothing at all, read into the same
// record as before short names stood for split verses.
void TestOpenLyrics::exactOrderKeepsRecord_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Song>("expected");

    Song stored;
    stored.title = QStringLiteral("Luce & sale");
    stored.authors = QStringLiteral("Brevano");
    stored.ccli = QStringLiteral("123");
    stored.order = orderCodes("S1 R S2 R");
    stored.groups
        = {group("S1", "Strofa 1",
                 {QStringLiteral("Prima riga\nseconda < terza"), QStringLiteral("Ancora\n\nuna")}),
           group("R", "Ritornello", {QStringLiteral("Ritornello")}),
           group("S2", "Strofa 2", {QStringLiteral("Fine")})};
    QTest::newRow("stored file") << readAll(fixture(QStringLiteral("openlyrics/canto.xml")))
                                 << stored;

    // Must match the verse names in the next statement, in number, order and slide text, because
    // verses() uses each name as its slide.
    const QList<SongGroup> split{group("S1a", "Strofa 1", {QStringLiteral("v1a")}),
                                 group("S1b", "Strofa 1", {QStringLiteral("v1b")}),
                                 group("R1", "Ritornello 1", {QStringLiteral("c1")}),
                                 group("R1a", "Ritornello 1", {QStringLiteral("c1a")})};
    const QByteArray splitVerses = verses("v1a v1b c1 c1a");
    // Wraps an order in a document that always has the same title and verses, so the rows differ
    // only in how the order is read. The lambda below builds the matching record.
    const auto withOrder = [&](const char *order) {
        const QByteArray properties
            = QByteArray("<titles><title>T</title></titles><verseOrder>") + order + "</verseOrder>";
        return document(splitVerses.constData(), properties.constData());
    };
    const auto record = [&](const char *order) {
        Song song;
        song.title = QStringLiteral("T");
        song.order = orderCodes(order);
        song.groups = split;
        return song;
    };
    // C1A reaches c1a whatever its case, and a part may be repeated by itself without bringing in
    // its sibling.
    QTest::newRow("parts named one by one")
        << withOrder("v1a v1b c1 v1a C1A") << record("S1a S1b R1 S1a R1a");
    // Since c1 is a verse of its own, c1a stays out of the order even though it looks like a part
    // of it.
    QTest::newRow("short name that is a verse too")
        << withOrder("c1 v1a c1") << record("R1 S1a R1");
    // One known token is enough to keep the order as given, even when it leaves most verses out.
    // The fallback to file order needs all tokens to be unknown, as in the next row.
    QTest::newRow("unknown tokens skipped") << withOrder("x v1a v3 c2") << record("S1a");
    QTest::newRow("no known token") << withOrder("v3 x") << record("S1a S1b R1 R1a");
    QTest::newRow("no order") << document(splitVerses.constData(),
                                          "<titles><title>T</title></titles>")
                              << record("S1a S1b R1 R1a");
}

void TestOpenLyrics::exactOrderKeepsRecord()
{
    QFETCH(QByteArray, xml);
    QFETCH(Song, expected);
    const Song song = SongImport::parseOpenLyrics(xml);
    // The two comparisons of strings come first so that a difference is shown in readable form.
    // The comparison of whole songs then covers the other fields, such as title and authors.
    QCOMPARE(song.order, expected.order);
    QCOMPARE(describe(song), describe(expected));
    QCOMPARE(song, expected);
}

void TestOpenLyrics::brokenDocumentGivesErrorAndEmptySong_data()
{
    QTest::addColumn<QByteArray>("xml");

    const QByteArray whole = document("<verse name=\"v1\"><lines>a</lines></verse>",
                                      "<titles><title>T</title></titles>");
    // The closing lyrics and song tags take 16 characters, so cutting 20 also removes the last
    // four of the verse's closing tag. The title and the verse text have gone by before the error,
    // yet the result must still be an empty song.
    QTest::newRow("truncated") << whole.left(whole.size() - 20);
    // This is well-formed XML, but an element inside a title is treated as an error like the
    // others.
    QTest::newRow("element inside title")
        << document("", "<titles><title>T<b>x</b></title></titles>");
    QTest::newRow("not xml") << QByteArray("Strofa 1\nciao");
}

void TestOpenLyrics::brokenDocumentGivesErrorAndEmptySong()
{
    QFETCH(QByteArray, xml);
    QString error;
    QCOMPARE(SongImport::parseOpenLyrics(xml, &error), Song());
    QVERIFY(!error.isEmpty());
    // The error argument can be left out, and the result is the same empty song.
    QCOMPARE(SongImport::parseOpenLyrics(xml), Song());
}

void TestOpenLyrics::namesVerses_data()
{
    QTest::addColumn<QStringList>("groupNames");
    QTest::addColumn<QStringList>("verseNames");

    const auto words
        = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char(',')); };
    // "Verse" has no number and so asks for v1. "Strofa 1" already holds that name, so a letter is
    // added and it becomes v1a. Coda counts as an ending like Finale and becomes ea in the same
    // way.
    QTest::newRow("kinds") << words("Strofa 1,Verse,Ritornello,Coro 2,Bridge,Pre-ritornello,"
                                    "Finale,Coda,Intro,Ponte 3")
                           << words("v1,v1a,c,c2,b,p,e,ea,i,b3");
    // Names that match no known kind share the letter o and are told apart by the letter after it.
    // "Strofa 1a" is among them, because a number followed by a letter is not taken as a verse
    // number.
    QTest::newRow("other words") << words("Refrain,Estribillo,Strophe,Outro,Tag,Testo,Strofa 1a")
                                 << words("o,oa,ob,oc,od,oe,of");
    // Blanks around a name are ignored, so the second "Strofa" counts as a repeat. The first use
    // of a name gets no letter, the second gets a, the third b.
    QTest::newRow("repeats") << words("Strofa, Strofa ,Ritornello,Ritornello,Ritornello")
                             << words("v1,v1a,c,ca,cb");
}

void TestOpenLyrics::namesVerses()
{
    QFETCH(QStringList, groupNames);
    // Passed to every call in the loop: the names already in it decide whether a letter is needed,
    // and the call adds its own result. It must therefore be one list for the whole song.
    QStringList given;
    QStringList names;
    for (const QString &name : groupNames)
        names << SongExport::openLyricsName(storedGroup(name, QString(), {}), &given);
    QFETCH(QStringList, verseNames);
    QCOMPARE(names, verseNames);
    // Equal lists show that each call added exactly the name it returned, in order.
    QCOMPARE(given, names);

    // Once base and a to z are taken, the name stays at z.
    QStringList full{QStringLiteral("i")};
    for (char c = 'a'; c <= 'z'; ++c)
        full << QStringLiteral("i") + QLatin1Char(c);
    // The list holds 27 names by now, i and ia to iz, so the result is one already in use. Names
    // are distinct only up to that number.
    QCOMPARE(SongExport::openLyricsName(storedGroup(QStringLiteral("Intro"), {}, {}), &full),
             QStringLiteral("iz"));
}

void TestOpenLyrics::writesWellFormedOpenLyrics09()
{
    const QByteArray xml = SongExport::toOpenLyrics(sampleSong());

    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QXmlStreamReader reader(xml);
    // Reads on to the root element. The atEnd test comes first so that a document without one ends
    // the loop instead of reading for ever.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) { }
    QCOMPARE(reader.name(), u"song");
    QCOMPARE(reader.namespaceUri(), u"http://openlyrics.info/namespace/2009/song");
    const QXmlStreamAttributes attributes = reader.attributes();
    QStringList names;
    for (const QXmlStreamAttribute &a : attributes)
        names << a.name().toString();
    // Compared as a list, so the order of the attributes is fixed as well as their names.
    QCOMPARE(names, QString::fromLatin1("version createdIn modifiedIn modifiedDate").split(' '));
    QCOMPARE(attributes.value(QLatin1String("version")), u"0.9");
    QCOMPARE(attributes.value(QLatin1String("createdIn")), u"Brevano");
    const QString date = attributes.value(QLatin1String("modifiedDate")).toString();
    // Only the form is checked: date and time to the second, closed by the Z that marks UTC.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                 .match(date)
                 .hasMatch(),
             qPrintable(date));

    // Lists the whole tree, so an extra, missing or displaced element fails. The first verse has
    // two slides, the first of them broken once, and the two br elements in a row come from the
    // chorus's empty line.
    QCOMPARE(elements(xml),
             QString::fromLatin1("0:song 1:properties 2:titles 3:title 2:authors 3:author 3:author "
                                 "2:copyright 2:ccliNo 2:verseOrder 1:lyrics "
                                 "2:verse 3:lines 4:br 3:lines "
                                 "2:verse 3:lines 4:br 4:br "
                                 "2:verse 3:lines")
                 .split(' '));
    // The stored order S1 R S2 R is written with the verse names, not with the codes.
    QVERIFY(xml.contains("<verseOrder>v1 c v2 c</verseOrder>"));
    QVERIFY(xml.contains("<verse name=\"v1\">"));
    QVERIFY(xml.contains("<verse name=\"c\">"));
    QVERIFY(xml.contains("<verse name=\"v2\">"));
    QVERIFY(xml.contains("<lines>uno<br/><br/>due</lines>"));
    QVERIFY(xml.contains("Pane &amp; vino<br/>per tutti"));
    QVERIFY(xml.contains("se 2 &lt; 3"));
    QVERIFY(xml.contains("<author>Anna Rossi</author>"));
}

void TestOpenLyrics::writesOnlyPropertiesItHas()
{
    SongData song;
    // Only blanks, which must count as no author and write no authors element.
    song.autori = QStringLiteral("   ");
    song.gruppi << storedGroup(QStringLiteral("Ritornello"), QStringLiteral("R"),
                               {QStringLiteral("a")})
                << storedGroup(QStringLiteral("Coro"), QStringLiteral("R"), {QStringLiteral("b")});
    // X belongs to no group, so the order comes out empty and its element is left out.
    song.arrangiamenti << qMakePair(QString(), QStringList{QStringLiteral("X")});
    const QByteArray xml = SongExport::toOpenLyrics(song);
    // The titles element is written even though the song has no title, whereas the blank or empty
    // properties leave no trace.
    QCOMPARE(elements(xml), QString::fromLatin1("0:song 1:properties 2:titles 3:title 1:lyrics "
                                                "2:verse 3:lines 2:verse 3:lines")
                                .split(' '));
    // Both groups with the code R carry the later one's name.
    QCOMPARE(xml.count("<verse name=\"ca\">"), 2);

    // Both the semicolon and the comma separate authors, and the blanks around them are dropped.
    song.autori = QStringLiteral("A; B ,C");
    song.arrangiamenti.clear();
    const QByteArray withAuthors = SongExport::toOpenLyrics(song);
    QVERIFY(withAuthors.contains("<author>A</author>"));
    QVERIFY(withAuthors.contains("<author>B</author>"));
    QVERIFY(withAuthors.contains("<author>C</author>"));
    // With no arrangement stored, the order is written from the groups as they stand. It names ca
    // twice because both groups share one code.
    QVERIFY(withAuthors.contains("<verseOrder>ca ca</verseOrder>"));
}

void TestOpenLyrics::exportedSongReadsBack()
{
    const SongData stored = sampleSong();
    QString error;
    const Song song = SongImport::parseOpenLyrics(SongExport::toOpenLyrics(stored), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(song.title, stored.titolo);
    // The one field here that does not come back as stored: the authors were separated by a
    // semicolon and are joined again with a comma.
    QCOMPARE(song.authors, QStringLiteral("Anna Rossi, Luca Bianchi"));
    QCOMPARE(song.copyright, stored.copyright);
    QCOMPARE(song.ccli, stored.ccli);
    QCOMPARE(song.order, stored.arrangement(QString()));
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(song.groups.size(), stored.gruppi.size());
    for (qsizetype i = 0; i < song.groups.size(); ++i) {
        const SongGroupData &g = stored.gruppi.at(i);
        QCOMPARE(song.groups.at(i).name, g.nome);
        QCOMPARE(song.groups.at(i).abbreviation, g.sigla);
        QStringList slides;
        for (const SongSlide &s : g.slide)
            slides << s.testo;
        QCOMPARE(song.groups.at(i).slides, slides);
    }
}

// A file holding everything the song's text once lost: the library song it becomes comes back
// unchanged from its own text.
void TestOpenLyrics::importedFileSurvivesItsOwnText()
{
    QString error;
    const Song song = SongImport::parseOpenLyrics(
        readAll(fixture(QStringLiteral("openlyrics/dialogo.xml"))), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(song.title, QStringLiteral("Don't lasciarci"));
    QCOMPARE(song.order, orderCodes("S1a S1b R S2 R"));
    // The slides include a line in square brackets, one that starts with a backslash and several
    // empty lines. They must all stay slide text and not be taken for a heading or a border
    // between slides.
    QCOMPARE(describe(song),
             (QStringList{QStringLiteral("S1a=Strofa 1:Cammino per strade\n\nche il giorno ha "
                                         "lasciato"),
                          QStringLiteral("S1b=Strofa 1:Intro\n[Finale]"),
                          QStringLiteral("R=Ritornello:Coro"),
                          QStringLiteral("S2=Strofa 2:Resta con noi\n\n\\Rit."),
                          QStringLiteral("T=Testo:Senza nome"),
                          QStringLiteral("R2=Ritornello:Coro")}));
    // Turns the imported song into a stored one and compares it with what comes back from its
    // text. An empty answer means nothing changed; otherwise the answer becomes the failure
    // message.
    const QString change = songDialogChange(SongData::fromImport(song, QString()));
    QVERIFY2(change.isEmpty(), qPrintable(change));
}

// Nothing here measures or draws text, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestOpenLyrics)
#include "tst_openlyrics.moc"
