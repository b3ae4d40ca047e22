/*
 * Checks how a list of verses is divided into slides that fit a text box. Most split tests measure
 * text with their own layout, build a box just wide enough for one text and too narrow for
 * another, confirm that premise with fits, and then compare the slides split returns. Whole
 * chapters go through the same call, and their breaks and a hash of their texts are held against
 * recorded values, but only when the texts are embedded and the expected font is in use. The last
 * test records no output: it checks rules that hold for each piece of a cut verse.
 */
#include "content/biblecache.h"
#include "content/biblesplit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

namespace {

Verse verse(int n, const QString &t)
{
    return Verse{n, t};
}

// Width of a text on one line, measured apart from the code under test.
double widthAt(const QString &text, const TextBox &box, double size)
{
    // The font follows the box's family and weight, and the size is rounded to whole pixels before
    // use. The width tests depend on this agreeing with what fits does: a different rounding here
    // would shift the measured edge by more than the half pixel they probe.
    QFont font(box.font);
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(box.peso));
    QTextLayout layout(text, font);
    QTextOption option;
    // Without wrapping, and with a line far wider than the texts used here, the single line
    // created holds the whole text. With wrapping on, the natural width would stop at the first
    // break.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    const double width = line.naturalTextWidth();
    layout.endLayout();
    return width;
}

// A box one line high at both sizes, so fitting is a matter of width alone.
TextBox oneLineBox(double width)
{
    TextBox box;
    box.w = width;
    // Low enough that a second line must not fit even at min. If it did, a text too wide for the
    // box could wrap and still fit, and the checks that expect it to fail would no longer hold.
    box.h = 100;
    return box;
}

// Ends each piece of a verse that goes on on the next slide. The leading blank belongs to the
// mark, so it counts towards the width and has to be removed with it to get the bare words back.
const QString kSegue = QStringLiteral(" (segue)");

// Where a split broke a passage: "5-6" for a slide of verses 5 to 6, "7+" for a piece of verse 7
// that goes on on the next slide.
QString breaksOf(const QList<BibleSlide> &slides)
{
    QStringList parts;
    for (const BibleSlide &s : slides) {
        // A verse cut in two gives two parts with the same number, so verse 5 reads "5+ 5". A
        // slide of verses 4 to 5 flagged as continued would read "4-5+".
        QString part = s.first == s.last ? QString::number(s.first)
                                         : QStringLiteral("%1-%2").arg(s.first).arg(s.last);
        if (s.continued)
            part += QLatin1Char('+');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

TextBox boxNamed(const QString &name)
{
    // Only width and height change with the name; font, sizes and spacing stay those of a default
    // box. An unknown name, "default" included, returns the default box, so a misspelt name in the
    // table raises no error here.
    TextBox box;
    if (name == QStringLiteral("narrow")) {
        box.w = 900;
        box.h = 420;
    } else if (name == QStringLiteral("tiny")) {
        box.w = 600;
        box.h = 300;
    }
    return box;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestBibleSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void superscriptDigits()
    {
        // Zero must still give a digit, not an empty string. The long number goes through all ten
        // digits, because the superscripts for 1, 2 and 3 lie apart from the others in Unicode and
        // cannot be reached by one offset from '0'.
        QCOMPARE(BibleSplit::superscript(16), QStringLiteral("¹⁶"));
        QCOMPARE(BibleSplit::superscript(0), QStringLiteral("⁰"));
        QCOMPARE(BibleSplit::superscript(1234567890), QStringLiteral("¹²³⁴⁵⁶⁷⁸⁹⁰"));
    }

    void reference_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");

        QTest::newRow("range with label") << 16 << 18 << "Riveduta"
                                          << "Giovanni 3:16-18 · Riveduta";
        // Equal first and last verses give a single number, not "16-16".
        QTest::newRow("one verse") << 16 << 16 << "Riveduta"
                                   << "Giovanni 3:16 · Riveduta";
        // An empty label takes its separator with it, so nothing trails after the verses.
        QTest::newRow("no label") << 16 << 18 << ""
                                  << "Giovanni 3:16-18";
    }

    void reference()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // The slide's own text plays no part in the result: "x" appears in none of the expected
        // strings.
        const BibleSlide slide{QStringLiteral("x"), first, last, false};
        QCOMPARE(BibleSplit::reference(QStringLiteral("Giovanni"), 3, slide, label), expected);
    }

    void fitsAllowsHalfAPixel()
    {
        TextBox box;
        const QString word = QStringLiteral("Brevano");
        // A single word offers no blank to wrap at, so the width alone decides. Half a pixel too
        // narrow is still accepted, a whole pixel is not.
        const double w = widthAt(word, box, box.min);
        box.w = w - 0.5;
        QVERIFY(BibleSplit::fits(word, box, box.min));
        box.w = w - 1;
        QVERIFY(!BibleSplit::fits(word, box, box.min));
        // Sizes are rounded to whole pixels.
        box.w = w;
        // With a whole min, adding 0.4 rounds back to the same pixel size: 40.4 would be laid out
        // as 40.
        QVERIFY(BibleSplit::fits(word, box, box.min + 0.4));
    }

    void fitsCountsEveryLineWithSpacing()
    {
        TextBox box;
        // A height far beyond the need shows that the width is no obstacle, so later failures come
        // from the height.
        box.h = 10000;
        QVERIFY(BibleSplit::fits(QStringLiteral("a\nb"), box, box.max));
        // Find the smallest height that takes two lines, then check the empty paragraph counts.
        double twoLines = 0;
        // Climbs one pixel at a time, so the height found is the smallest whole number that takes
        // two lines.
        for (double h = 1; h < 1000; h += 1) {
            box.h = h;
            if (BibleSplit::fits(QStringLiteral("a\nb"), box, box.max)) {
                twoLines = h;
                break;
            }
        }
        // If the loop ends without a hit, twoLines is still 0 and the checks below would test a
        // box of no height.
        QVERIFY(twoLines > 0);
        QVERIFY(!BibleSplit::fits(QStringLiteral("a\n\nb"), box, box.max));
        // Three lines need one and a half times the height of two, and the extra pixel absorbs
        // rounding: 100 for two lines gives 151 for three.
        box.h = twoLines * 1.5 + 1;
        QVERIFY(BibleSplit::fits(QStringLiteral("a\n\nb"), box, box.max));
        // Line spacing applies to every line.
        box.h = twoLines;
        // At the smallest height for two lines there is almost nothing to spare, so a fifth more
        // spacing has to overflow.
        box.interlinea *= 1.2;
        QVERIFY(!BibleSplit::fits(QStringLiteral("a\nb"), box, box.max));
    }

    // No verses give an empty list, not one blank slide, so a caller must check before taking the
    // first slide.
    void emptyListGivesNoSlide() { QVERIFY(BibleSplit::split({}, TextBox(), true).isEmpty()); }

    void shortVersesShareOneSlide()
    {
        const QList<Verse> verses
            = {verse(16, QStringLiteral("Perché Iddio ha tanto amato il mondo.")),
               verse(17, QStringLiteral("Non per giudicare il mondo.")),
               verse(18, QStringLiteral("Chi crede non è giudicato."))};
        // With numbers on, each verse is preceded by its superscript number and a blank, and one
        // blank joins it to the verse before.
        const QList<BibleSlide> slides = BibleSplit::split(verses, TextBox(), true);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides.at(0).text,
                 QStringLiteral("¹⁶ Perché Iddio ha tanto amato il mondo. ¹⁷ Non per giudicare il "
                                "mondo. ¹⁸ Chi crede non è giudicato."));
        QCOMPARE(slides.at(0).first, 16);
        QCOMPARE(slides.at(0).last, 18);
        QVERIFY(!slides.at(0).continued);

        const QList<BibleSlide> plain = BibleSplit::split(verses, TextBox(), false);
        QCOMPARE(plain.at(0).text,
                 QStringLiteral("Perché Iddio ha tanto amato il mondo. Non per giudicare il mondo. "
                                "Chi crede non è giudicato."));
    }

    void verseThatDoesNotFitStartsANewSlide()
    {
        // Lends its font and its min and max sizes for measuring. The box under test is built
        // afterwards from the measured width.
        const TextBox probe;
        const QString a = QStringLiteral("Alfa beta gamma");
        const QString b = QStringLiteral("Delta epsilon");
        // The wider of the two numbered verses sets the width, with two pixels to spare. Each
        // verse then fits alone at max, while both on one line do not.
        const double w = qMax(widthAt(QStringLiteral("¹ ") + a, probe, probe.max),
                              widthAt(QStringLiteral("² ") + b, probe, probe.max))
                         + 2;
        const TextBox box = oneLineBox(w);
        // Confirms the premise first, so that a change of font shows up here and not as a puzzling
        // difference in the slides.
        QVERIFY(BibleSplit::fits(QStringLiteral("¹ ") + a, box, box.max));
        QVERIFY(
            !BibleSplit::fits(QStringLiteral("¹ ") + a + QStringLiteral(" ² ") + b, box, box.max));

        const QList<BibleSlide> slides = BibleSplit::split({verse(1, a), verse(2, b)}, box, true);
        // A break between two verses is not a continuation: neither slide is flagged and no mark
        // is added.
        QCOMPARE(slides, (QList<BibleSlide>{{QStringLiteral("¹ ") + a, 1, 1, false},
                                            {QStringLiteral("² ") + b, 2, 2, false}}));
    }

    void verseFittingOnlyAtMinStandsAlone()
    {
        const TextBox probe;
        const QString longer = QStringLiteral("Lorem ipsum dolor sit amet consectetur");
        const double atMin = widthAt(QStringLiteral("² ") + longer, probe, probe.min);
        const double atMax = widthAt(QStringLiteral("² ") + longer, probe, probe.max);
        // Halfway between the two widths, so the verse fits at min and not at max. With 600 at min
        // and 1000 at max the box would be 800 wide.
        const TextBox box = oneLineBox((atMin + atMax) / 2);
        QVERIFY(BibleSplit::fits(QStringLiteral("² ") + longer, box, box.min));
        QVERIFY(!BibleSplit::fits(QStringLiteral("² ") + longer, box, box.max));
        // Verses 1 and 3 are short enough to share a slide at max. That they stay apart below is
        // due to verse 2 standing between them, not to lack of room.
        QVERIFY(BibleSplit::fits(QStringLiteral("¹ Sì. ³ No."), box, box.max));

        const QList<BibleSlide> slides = BibleSplit::split(
            {verse(1, QStringLiteral("Sì.")), verse(2, longer), verse(3, QStringLiteral("No."))},
            box, true);
        // A verse that fits at min is kept whole instead of being cut, and takes in neither the
        // verse before nor the one after.
        QCOMPARE(slides, (QList<BibleSlide>{{QStringLiteral("¹ Sì."), 1, 1, false},
                                            {QStringLiteral("² ") + longer, 2, 2, false},
                                            {QStringLiteral("³ No."), 3, 3, false}}));
    }

    void longVerseIsCutAtClauses()
    {
        const TextBox probe;
        const QStringList clauses
            = {QStringLiteral("Alfa beta gamma."), QStringLiteral("Delta epsilon, zeta!"),
               QStringLiteral("Eta theta iota.")};
        // Takes the widest clause with both number and mark at min, so any single clause fits
        // whichever piece it ends up in.
        double w = 0;
        for (const QString &c : clauses)
            w = qMax(w, widthAt(QStringLiteral("⁵ ") + c + kSegue, probe, probe.min));
        const TextBox box = oneLineBox(w + 2);
        // Two blanks between the clauses show that blanks at a cut are dropped: none of the
        // expected pieces starts or ends with one.
        const QString text = clauses.join(QStringLiteral("  "));
        QVERIFY(!BibleSplit::fits(QStringLiteral("⁵ ") + text, box, box.min));
        // Leaves out the verse number, so two clauses are too wide even in the narrower form they
        // could take.
        QVERIFY(!BibleSplit::fits(clauses.at(0) + QLatin1Char(' ') + clauses.at(1) + kSegue, box,
                                  box.min));

        const QList<BibleSlide> slides = BibleSplit::split({verse(5, text)}, box, true);
        // The number stands on the first piece only, the mark on all but the last, and the pieces
        // all carry verse 5. The comma in the second clause brings no cut, since the whole clause
        // fits.
        QCOMPARE(slides,
                 (QList<BibleSlide>{{QStringLiteral("⁵ Alfa beta gamma. (segue)"), 5, 5, true},
                                    {QStringLiteral("Delta epsilon, zeta! (segue)"), 5, 5, true},
                                    {QStringLiteral("Eta theta iota."), 5, 5, false}}));
    }

    void wordWiderThanTheBoxStandsAloneAndTheRestJoinsTheNextVerse()
    {
        const QString giant = QStringLiteral("Precipitevolissimevolmente").repeated(3);
        const TextBox probe;
        // Just wide enough at max for the end of verse 1 together with verse 2, which lets the two
        // share a slide.
        const double w = widthAt(QStringLiteral("Amen. ² Sì."), probe, probe.max) + 2;
        const TextBox box = oneLineBox(w);
        // The word is too wide at min even without number and mark, so no choice of size can make
        // it fit.
        QVERIFY(widthAt(giant, box, box.min) > w);

        const QList<BibleSlide> slides = BibleSplit::split(
            {verse(1, giant + QStringLiteral(" Amen.")), verse(2, QStringLiteral("Sì."))}, box,
            true);
        // The word is not broken inside; it gets a slide to itself although it overflows. "Amen."
        // carries no number, as that went with the first piece, and the slide it shares runs from
        // verse 1 to verse 2.
        QCOMPARE(slides, (QList<BibleSlide>{{QStringLiteral("¹ ") + giant + kSegue, 1, 1, true},
                                            {QStringLiteral("Amen. ² Sì."), 1, 2, false}}));
    }

    // Whole chapters of the Italian translation, with the slides the splitter gave when it still
    // built a font and a layout for every fitting test: keeping them for the whole split must
    // not move a single break or change a single text.
    void realChaptersSplitAsRecorded_data()
    {
        // The count and the breaks tell where a split changed. The hash covers the slide texts, so
        // if it alone differs, the breaks held and the wording, numbers or marks did not.
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("textsSha1");
        QTest::addColumn<QString>("breaks");

        QTest::newRow("Genesi 1 default")
            << "Genesi 1"
            << "default" << true << 22 << QByteArray("9498047eaf5772ce8e33fa825594e5e7e9e5bdaa")
            << "1-3 4-5 6-7 8-9 10 11 12 13-14 15 16-17 18-19 20 21 22-23 24 25 26 27 28 29 30 "
               "31";
        QTest::newRow("Giovanni 3 default")
            << "Giovanni 3"
            << "default" << true << 26 << QByteArray("fde28b9451086ba34bf28e16d3dc02e2c0138b1f")
            << "1 2 3 4 5-6 7-8 9-10 11 12-13 14-15 16 17 18 19 20 21 22 23-24 25 26 27-28 29 "
               "30-31 32-33 34-35 36";
        QTest::newRow("Salmi 119 default")
            << "Salmi 119"
            << "default" << true << 78 << QByteArray("960423b331bed4fd22c6bc51e4ef9ed2eb719db0")
            << "1-2 3-5 6-8 9-10 11-13 14-16 17-19 20-21 22-23 24-26 27-28 29-30 31-32 33-34 "
               "35-37 38-40 41-42 43-45 46-48 49-50 51-53 54-56 57-58 59-60 61-62 63-64 65-66 "
               "67-68 69-70 71-72 73-74 75-76 77-78 79-80 81-82 83-84 85-86 87-88 89-91 92-94 "
               "95-96 97-98 99-100 101-102 103-104 105-107 108-109 110-111 112-114 115-116 "
               "117-118 119-120 121-122 123-124 125-126 127-128 129-130 131-132 133-134 "
               "135-137 138-139 140-142 143-144 145-147 148-149 150-151 152-153 154-156 "
               "157-158 159-160 161-162 163-165 166-167 168-169 170-171 172-173 174-175 176";
        // Leaving out the numbers frees some width, so the psalm takes 73 slides instead of 78.
        // The breaks first part at verse 59, which here goes on to 61.
        QTest::newRow("Salmi 119 default no numbers")
            << "Salmi 119"
            << "default" << false << 73 << QByteArray("fcd5eab11459cf5301bfe886022eb8bca5c0da03")
            << "1-2 3-5 6-8 9-10 11-13 14-16 17-19 20-21 22-23 24-26 27-28 29-30 31-32 33-34 "
               "35-37 38-40 41-42 43-45 46-48 49-50 51-53 54-56 57-58 59-61 62-63 64-66 67-69 "
               "70-72 73-74 75-76 77-78 79-81 82-83 84-85 86-87 88-90 91-92 93-95 96-97 98-99 "
               "100-101 102-103 104-106 107-108 109-110 111-112 113-115 116-117 118-119 "
               "120-121 122-123 124-125 126-128 129-130 131-132 133-134 135-137 138-140 "
               "141-143 144-146 147-148 149-150 151-153 154-156 157-158 159-160 161-163 "
               "164-165 166-167 168-169 170-171 172-174 175-176";
        // Verses 5, 9, 11 and 17 are each cut in two and no verses share a slide, so 17 verses
        // make 21 slides.
        QTest::newRow("Ester 8 narrow")
            << "Ester 8"
            << "narrow" << true << 21 << QByteArray("0e5f5a0ea17b339058fb87fd3327cfac291bacea")
            << "1 2 3 4 5+ 5 6 7 8 9+ 9 10 11+ 11 12 13 14 15 16 17+ 17";
        QTest::newRow("Romani 8 narrow")
            << "Romani 8"
            << "narrow" << true << 39 << QByteArray("797db1dbf6b70f8c927b1f4ab37c8232af2676c9")
            << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 "
               "30 31 32 33 34 35 36 37 38 39";
        QTest::newRow("Ester 8 default")
            << "Ester 8"
            << "default" << true << 17 << QByteArray("ae0ea0d27482e5a72819e4bc408c9356e37ae8c8")
            << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17";
        // Verse 31 is cut into three pieces and reads "31+ 31+ 31". The 36 verses take 19 cuts in
        // all, which gives 55 slides.
        QTest::newRow("Giovanni 3 tiny")
            << "Giovanni 3"
            << "tiny" << true << 55 << QByteArray("90c6b970d0032dd8272ebb69a713110a0b18e70c")
            << "1 2+ 2 3+ 3 4+ 4 5+ 5 6 7 8+ 8 9 10 11+ 11 12 13 14 15 16+ 16 17+ 17 18+ 18 "
               "19+ 19 20+ 20 21+ 21 22+ 22 23+ 23 24 25 26+ 26 27 28 29+ 29 30 31+ 31+ 31 32 "
               "33 34 35 36+ 36";
        QTest::newRow("Giovanni 3 tiny no numbers")
            << "Giovanni 3"
            << "tiny" << false << 53 << QByteArray("bb2776aef614b09ae0acf9e2c1a3fefa8192fbe9")
            << "1 2+ 2 3+ 3 4+ 4 5+ 5 6 7 8+ 8 9 10 11+ 11 12 13 14 15 16+ 16 17+ 17 18+ 18 "
               "19+ 19 20 21 22+ 22 23+ 23 24 25 26+ 26 27 28 29+ 29 30 31+ 31+ 31 32 33 34 35 "
               "36+ 36";
    }

    void realChaptersSplitAsRecorded()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, box);
        QFETCH(bool, numbers);
        QFETCH(int, count);
        QFETCH(QByteArray, textsSha1);
        QFETCH(QString, breaks);

        if (!QFile::exists(QStringLiteral(":/quorvella/bibbie/riveduta-1927.xml")))
            QSKIP("The Bible texts were not embedded in this build");
        // The figures hold for the font this machine gives the default box.
        const QString family = QFontInfo(QFont(TextBox().font)).family();
        // QFontInfo names the font the system actually matched, while QFont would only repeat the
        // family asked for. Another font has other widths and would move the breaks.
        if (family != QStringLiteral("DejaVu Sans"))
            QSKIP(qPrintable(QStringLiteral("Recorded with DejaVu Sans, not %1").arg(family)));

        // Static, so the rows share one cache, and it is built only once a row gets past both
        // skips.
        static const BibleCache cache;
        const Passage passage = cache.bible(QStringLiteral("riveduta")).lookup(chapter);
        QVERIFY2(passage.ok, qPrintable(passage.error));
        const QList<BibleSlide> slides = BibleSplit::split(passage.verses, boxNamed(box), numbers);

        // A failed comparison ends the test function, so the short figure comes first, then the
        // breaks, and the hash, which says least, comes last.
        QCOMPARE(slides.size(), count);
        QCOMPARE(breaksOf(slides), breaks);
        QStringList texts;
        for (const BibleSlide &s : slides)
            texts << s.text;
        // The separator makes the slide borders part of the hash. Joined by a blank, "a b" and "c"
        // would hash the same as "a" and "b c".
        QCOMPARE(QCryptographicHash::hash(texts.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha1)
                     .toHex(),
                 textsSha1);
    }

    void cutPiecesKeepEveryWordAndFitAtMin_data()
    {
        QTest::addColumn<bool>("numbers");
        QTest::newRow("numbers") << true;
        QTest::newRow("no numbers") << false;
    }

    void cutPiecesKeepEveryWordAndFitAtMin()
    {
        QFETCH(bool, numbers);
        // Holds no punctuation, so there is no clause end to cut at and the cuts have to fall
        // between words.
        const QString text = QStringLiteral(
            "Ora la fede è certezza di cose che si sperano e dimostrazione di cose che non si "
            "vedono perché per essa gli antichi ebbero buona testimonianza e per fede "
            "intendiamo che i mondi sono stati formati dalla parola di Dio");
        TextBox box;
        box.w = 700;
        box.h = 200;
        // Too long at min even without its number, so it cannot stay whole in either row.
        QVERIFY(!BibleSplit::fits(text, box, box.min));

        const QList<BibleSlide> slides = BibleSplit::split({verse(11, text)}, box, numbers);
        // At least three pieces are needed to have a middle one, which carries the mark but no
        // number.
        QVERIFY(slides.size() > 2);
        QStringList words;
        for (int i = 0; i < slides.size(); ++i) {
            const BibleSlide &s = slides.at(i);
            const bool final = i == slides.size() - 1;
            QCOMPARE(s.first, 11);
            QCOMPARE(s.last, 11);
            QCOMPARE(s.continued, !final);
            QCOMPARE(s.text.endsWith(kSegue), !final);
            QVERIFY2(BibleSplit::fits(s.text, box, box.min), qPrintable(s.text));
            // The mark's own blank goes with it. Left behind, it would add an empty word to the
            // list below.
            QString body = final ? s.text : s.text.chopped(kSegue.size());
            if (i == 0 && numbers) {
                QVERIFY(body.startsWith(QStringLiteral("¹¹ ")));
                // Two superscript digits and a blank make three characters.
                body = body.mid(3);
            }
            // After the first piece is stripped, no number may remain: later pieces do not repeat
            // it, and with numbers off there is none at all. The digits 1 to 3 are listed singly
            // because they lie outside the range from 4 to 9.
            QVERIFY(!body.contains(QRegularExpression(QStringLiteral("[⁰¹²³⁴-⁹]"))));
            words += body.split(QLatin1Char(' '));
        }
        // Comparing the rejoined words shows that none was lost, doubled, split or moved between
        // pieces.
        QCOMPARE(words.join(QLatin1Char(' ')), text);
    }
};

// Measuring text needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestBibleSplit)
#include "tst_biblesplit.moc"
