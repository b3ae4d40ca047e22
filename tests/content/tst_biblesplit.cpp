#include "content/biblesplit.h"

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
    QFont font(box.font);
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(box.peso));
    QTextLayout layout(text, font);
    QTextOption option;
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
    box.h = 100;
    return box;
}

const QString kSegue = QStringLiteral(" (segue)");

} // namespace

class TestBibleSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void superscriptDigits()
    {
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
        QTest::newRow("one verse") << 16 << 16 << "Riveduta"
                                   << "Giovanni 3:16 · Riveduta";
        QTest::newRow("no label") << 16 << 18 << ""
                                  << "Giovanni 3:16-18";
    }

    void reference()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        const BibleSlide slide{QStringLiteral("x"), first, last, false};
        QCOMPARE(BibleSplit::reference(QStringLiteral("Giovanni"), 3, slide, label), expected);
    }

    void fitsAllowsHalfAPixel()
    {
        TextBox box;
        const QString word = QStringLiteral("Brevano");
        const double w = widthAt(word, box, box.min);
        box.w = w - 0.5;
        QVERIFY(BibleSplit::fits(word, box, box.min));
        box.w = w - 1;
        QVERIFY(!BibleSplit::fits(word, box, box.min));
        // Sizes are rounded to whole pixels.
        box.w = w;
        QVERIFY(BibleSplit::fits(word, box, box.min + 0.4));
    }

    void fitsCountsEveryLineWithSpacing()
    {
        TextBox box;
        box.h = 10000;
        QVERIFY(BibleSplit::fits(QStringLiteral("a\nb"), box, box.max));
        // Find the smallest height that takes two lines, then check the empty paragraph counts.
        double twoLines = 0;
        for (double h = 1; h < 1000; h += 1) {
            box.h = h;
            if (BibleSplit::fits(QStringLiteral("a\nb"), box, box.max)) {
                twoLines = h;
                break;
            }
        }
        QVERIFY(twoLines > 0);
        QVERIFY(!BibleSplit::fits(QStringLiteral("a\n\nb"), box, box.max));
        box.h = twoLines * 1.5 + 1;
        QVERIFY(BibleSplit::fits(QStringLiteral("a\n\nb"), box, box.max));
        // Line spacing applies to every line.
        box.h = twoLines;
        box.interlinea *= 1.2;
        QVERIFY(!BibleSplit::fits(QStringLiteral("a\nb"), box, box.max));
    }

    void emptyListGivesNoSlide() { QVERIFY(BibleSplit::split({}, TextBox(), true).isEmpty()); }

    void shortVersesShareOneSlide()
    {
        const QList<Verse> verses
            = {verse(16, QStringLiteral("Perché Iddio ha tanto amato il mondo.")),
               verse(17, QStringLiteral("Non per giudicare il mondo.")),
               verse(18, QStringLiteral("Chi crede non è giudicato."))};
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
        const TextBox probe;
        const QString a = QStringLiteral("Alfa beta gamma");
        const QString b = QStringLiteral("Delta epsilon");
        const double w = qMax(widthAt(QStringLiteral("¹ ") + a, probe, probe.max),
                              widthAt(QStringLiteral("² ") + b, probe, probe.max))
                         + 2;
        const TextBox box = oneLineBox(w);
        QVERIFY(BibleSplit::fits(QStringLiteral("¹ ") + a, box, box.max));
        QVERIFY(
            !BibleSplit::fits(QStringLiteral("¹ ") + a + QStringLiteral(" ² ") + b, box, box.max));

        const QList<BibleSlide> slides = BibleSplit::split({verse(1, a), verse(2, b)}, box, true);
        QCOMPARE(slides, (QList<BibleSlide>{{QStringLiteral("¹ ") + a, 1, 1, false},
                                            {QStringLiteral("² ") + b, 2, 2, false}}));
    }

    void verseFittingOnlyAtMinStandsAlone()
    {
        const TextBox probe;
        const QString longer = QStringLiteral("Lorem ipsum dolor sit amet consectetur");
        const double atMin = widthAt(QStringLiteral("² ") + longer, probe, probe.min);
        const double atMax = widthAt(QStringLiteral("² ") + longer, probe, probe.max);
        const TextBox box = oneLineBox((atMin + atMax) / 2);
        QVERIFY(BibleSplit::fits(QStringLiteral("² ") + longer, box, box.min));
        QVERIFY(!BibleSplit::fits(QStringLiteral("² ") + longer, box, box.max));
        QVERIFY(BibleSplit::fits(QStringLiteral("¹ Sì. ³ No."), box, box.max));

        const QList<BibleSlide> slides = BibleSplit::split(
            {verse(1, QStringLiteral("Sì.")), verse(2, longer), verse(3, QStringLiteral("No."))},
            box, true);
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
        double w = 0;
        for (const QString &c : clauses)
            w = qMax(w, widthAt(QStringLiteral("⁵ ") + c + kSegue, probe, probe.min));
        const TextBox box = oneLineBox(w + 2);
        const QString text = clauses.join(QStringLiteral("  "));
        QVERIFY(!BibleSplit::fits(QStringLiteral("⁵ ") + text, box, box.min));
        QVERIFY(!BibleSplit::fits(clauses.at(0) + QLatin1Char(' ') + clauses.at(1) + kSegue, box,
                                  box.min));

        const QList<BibleSlide> slides = BibleSplit::split({verse(5, text)}, box, true);
        QCOMPARE(slides,
                 (QList<BibleSlide>{{QStringLiteral("⁵ Alfa beta gamma. (segue)"), 5, 5, true},
                                    {QStringLiteral("Delta epsilon, zeta! (segue)"), 5, 5, true},
                                    {QStringLiteral("Eta theta iota."), 5, 5, false}}));
    }

    void wordWiderThanTheBoxStandsAloneAndTheRestJoinsTheNextVerse()
    {
        const QString giant = QStringLiteral("Precipitevolissimevolmente").repeated(3);
        const TextBox probe;
        const double w = widthAt(QStringLiteral("Amen. ² Sì."), probe, probe.max) + 2;
        const TextBox box = oneLineBox(w);
        QVERIFY(widthAt(giant, box, box.min) > w);

        const QList<BibleSlide> slides = BibleSplit::split(
            {verse(1, giant + QStringLiteral(" Amen.")), verse(2, QStringLiteral("Sì."))}, box,
            true);
        QCOMPARE(slides, (QList<BibleSlide>{{QStringLiteral("¹ ") + giant + kSegue, 1, 1, true},
                                            {QStringLiteral("Amen. ² Sì."), 1, 2, false}}));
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
        const QString text = QStringLiteral(
            "Ora la fede è certezza di cose che si sperano e dimostrazione di cose che non si "
            "vedono perché per essa gli antichi ebbero buona testimonianza e per fede "
            "intendiamo che i mondi sono stati formati dalla parola di Dio");
        TextBox box;
        box.w = 700;
        box.h = 200;
        QVERIFY(!BibleSplit::fits(text, box, box.min));

        const QList<BibleSlide> slides = BibleSplit::split({verse(11, text)}, box, numbers);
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
            QString body = final ? s.text : s.text.chopped(kSegue.size());
            if (i == 0 && numbers) {
                QVERIFY(body.startsWith(QStringLiteral("¹¹ ")));
                body = body.mid(3);
            }
            QVERIFY(!body.contains(QRegularExpression(QStringLiteral("[⁰¹²³⁴-⁹]"))));
            words += body.split(QLatin1Char(' '));
        }
        QCOMPARE(words.join(QLatin1Char(' ')), text);
    }
};

QTEST_MAIN(TestBibleSplit)
#include "tst_biblesplit.moc"
