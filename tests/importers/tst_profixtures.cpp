// The ProPresenter documents under tests/fixtures/propresenter (also the fuzz seeds) are made by
// the test writer: each file must equal what the writer makes now, and read as expected.
// BREVANO_WRITE_FIXTURES=1 writes them anew.
#include "common/prodocuments.h"
#include "common/songsamples.h"
#include "common/testsupport.h"
#include "importers/propresenter.h"

#include <QTest>

using namespace ProDocument;

namespace {

// Builds the song that songFixtureReads checks. In the selected arrangement a2 the group gv covers
// c1 and c2 (one section) and c3 (another), so it adds nothing to the order. The groups gc and gc2
// both hold c4 and give the same section R, and gt, which has no name, reuses c2 as T. That leaves
// R, T, R, R. Arrangement a1 is there to show that the selected one is read and not the first.
QByteArray song()
{
    return join({
        Proto::integer(1, 7) + Proto::fixed64(2, quint64(0x4142434445464748)),
        title(QStringLiteral("Amazing Grace")),
        ccli(QStringLiteral("John Newton"), QStringLiteral("Public Domain"), {22025}),
        textCue(QStringLiteral("c1"), QStringLiteral("Verse 1"),
                QStringLiteral("Amazing grace, how sweet the sound\nThat saved a wretch like me")),
        textCue(QStringLiteral("c2"), QString(),
                QStringLiteral("I once was lost, but now am found\nWas blind but now I see")),
        textCue(QStringLiteral("c3"), QStringLiteral("Verse 2"),
                QStringLiteral("’Twas grace that taught my heart to fear")),
        cue(QStringLiteral("c4"), QString(),
            {slideAction({element(rtf("\\'93Chorus\\'94 caf\\'e9"), 200.0),
                          element(rtf("My chains are gone\\par I\\u8217?ve been set free"), 100.0)},
                         QStringLiteral("Chorus"))}),
        cue(QStringLiteral("c5"), QString(),
            {mediaAction("file:///Users/me/Pictures/cross%20light.JPG")}),
        cueGroup(QStringLiteral("gv"), QStringLiteral("Verse"), {"c1", "c2", "c3"}),
        cueGroup(QStringLiteral("gc"), QStringLiteral("Chorus"), {"c4", "c5"}),
        cueGroup(QStringLiteral("gc2"), QStringLiteral("Chorus"), {"c4"}),
        cueGroup(QStringLiteral("gt"), QString(), {"c2"}),
        selectedArrangement(QStringLiteral("a2")),
        arrangement(QStringLiteral("a1"), {"gc"}),
        arrangement(QStringLiteral("a2"), {"gv", "gc", "gt", "gc2", "gc"}),
    });
}

// The group lists p3 before p2 and leaves out p1 and p4, so the expected slides are p3, p2, then
// p1 and p4 in document order.
QByteArray presentation()
{
    return join({
        title(QStringLiteral("Annunci")),
        cue(QStringLiteral("p1"), QStringLiteral("Sfondo"),
            {mediaAction("file:///Users/me/Movies/loop.mov")}),
        cue(QStringLiteral("p2"), QString(),
            {slideAction({element(rtf("Benvenuti"), 50.0),
                          element(rtf("{\\*\\generator x;}Domenica\\tab ore 10"), 10.0)},
                         QStringLiteral("Apertura"))}),
        cue(QStringLiteral("p3"), QString(),
            {mediaAction("file:///Users/me/Documents/avviso.pdf"),
             mediaAction("file:///Users/me/Pictures/avviso.png")}),
        textCue(QStringLiteral("p4"), QString(), QStringLiteral("Grazie")),
        cueGroup(QStringLiteral("g"), QStringLiteral("Annunci"), {"p3", "p2"}),
    });
}

// Cut from song(), so a change to the first 200 bytes of the song changes this fixture too, and
// both files must then be written anew.
QByteArray truncated()
{
    return song().left(200);
}

QString fixturePath(const QString &name)
{
    return TestSupport::fixture(QStringLiteral("propresenter/") + name);
}

} // namespace

// Qt Test runs the slots in the order declared. The comparison with the writer comes first, so in
// write mode the files are already new when the reading tests open them.
class TestProFixtures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixturesAreTheWritersDocuments_data();
    void fixturesAreTheWritersDocuments();
    void songFixtureReads();
    void presentationFixtureReads();
    void truncatedFixtureIsRefused();
};

void TestProFixtures::fixturesAreTheWritersDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("song") << "amazing-grace.pro" << song();
    QTest::newRow("presentation") << "annunci.pro" << presentation();
    QTest::newRow("truncated") << "troncato.pro" << truncated();
}

void TestProFixtures::fixturesAreTheWritersDocuments()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Unset or not a number reads as 0, so an ordinary run leaves the files alone. In write mode
    // the comparison below still runs and checks what reached the disk.
    if (qEnvironmentVariableIntValue("BREVANO_WRITE_FIXTURES") == 1)
        QVERIFY(TestSupport::writeAll(fixturePath(name), bytes));
    QCOMPARE(TestSupport::readAll(fixturePath(name)), bytes);
}

void TestProFixtures::songFixtureReads()
{
    QString error;
    const Song s = ProPresenter::parse(TestSupport::readAll(fixturePath("amazing-grace.pro")),
                                       &error);
    QVERIFY(error.isEmpty());
    // The CCLI number is written as the integer 22025 and read back as text.
    QCOMPARE((QStringList{s.title, s.authors, s.copyright, s.ccli}),
             (QStringList{"Amazing Grace", "John Newton", "Public Domain", "22025"}));
    // The unnamed cue c2 continues Verse 1 as a second slide instead of opening a section. In the
    // chorus the element at 100.0 comes before the one at 200.0, although it is written second,
    // and the picture cue c5 adds no text.
    QCOMPARE(TestSupport::describe(s),
             (QStringList{"S1=Verse 1:Amazing grace, how sweet the sound\nThat saved a wretch "
                          "like me|I once was lost, but now am found\nWas blind but now I see",
                          "S2=Verse 2:’Twas grace that taught my heart to fear",
                          "R=Chorus:My chains are gone\nI’ve been set free\n“Chorus” café",
                          "T=Testo:I once was lost, but now am found\nWas blind but now I see"}));
    // The two-section verse group is left out of the arrangement; the duplicate chorus stays.
    QCOMPARE(s.order, (QStringList{"R", "T", "R", "R"}));
}

void TestProFixtures::presentationFixtureReads()
{
    const QList<ProPresenter::Slide> slides =
        ProPresenter::presentationSlides(TestSupport::readAll(fixturePath("annunci.pro")));
    // In p3 the PDF is passed over and the PNG taken. In p2 position 10 goes before 50, the
    // generator group gives no text and the tab becomes a space.
    QCOMPARE(slides, (QList<ProPresenter::Slide>{
                         {QString(), "/Users/me/Pictures/avviso.png"},
                         {"Domenica ore 10\nBenvenuti", QString()},
                         {QString(), "/Users/me/Movies/loop.mov"},
                         {"Grazie", QString()},
                     }));
}

void TestProFixtures::truncatedFixtureIsRefused()
{
    QString error;
    const Song s = ProPresenter::parse(TestSupport::readAll(fixturePath("troncato.pro")), &error);
    // The message is compared word for word, so rewording it in the importer means changing it
    // here. The song must also equal a default one: a refused document gives no partly filled
    // result.
    QCOMPARE(error, QStringLiteral("non è un file ProPresenter 7 leggibile"));
    QCOMPARE(s, Song());
}

QTEST_GUILESS_MAIN(TestProFixtures)
#include "tst_profixtures.moc"
