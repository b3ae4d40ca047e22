/*
 * Feeds pasted Bible text to PastePassage::parse and checks the EventElement it fills in. Accepted
 * text must give a title, a version and numbered verses, and must replace everything the element
 * held before; refused text must give an Italian message and leave the element alone. Each slot
 * ending in _data builds the table of rows that Qt Test runs through the slot of the same name.
 */
#include "content/pastepassage.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using Verses = QList<Verse>;

// There are no line breaks here, so only the numbers can split the text into verses.
const QString kVerses = QStringLiteral("16 Perché Dio ha tanto amato il mondo 17 Infatti Dio non "
                                       "ha mandato 18 Chi crede");

} // namespace

class TestPastePassage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The test passes "Riveduta" as the version, so a row expecting it means that the text itself
    // named none.
    void parsesPassage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("versione");
        QTest::addColumn<Verses>("verses");

        const Verses three{{16, "Perché Dio ha tanto amato il mondo"},
                           {17, "Infatti Dio non ha mandato"},
                           {18, "Chi crede"}};
        // The version on the reference line beats the one passed in, and "Gv 3:16" is rewritten as
        // "Giovanni 3,16".
        QTest::newRow("reference line") << "Gv 3:16-18 NR\n" + kVerses << "Giovanni 3,16-18"
                                        << "NR" << three;
        QTest::newRow("no reference line") << kVerses << "Passo incollato"
                                           << "Riveduta" << three;
        // The title takes its range from the verses found: the line says 16, the text holds 16 and
        // 17, so the title ends in 16-17. Line breaks inside a verse become one space.
        QTest::newRow("reference without version, verses on lines")
            << "Giovanni 3,16\n\n16 Perché Dio\nha tanto amato\r\n17 Infatti"
            << "Giovanni 3,16-17"
            << "Riveduta" << Verses{{16, "Perché Dio ha tanto amato"}, {17, "Infatti"}};
        QTest::newRow("unknown book shown as typed")
            << "Xyz 2:1\n1 Uno 2 Due"
            << "Xyz 2,1-2"
            << "Riveduta" << Verses{{1, "Uno"}, {2, "Due"}};
        // With no numbers in the text, the verse takes its number from the reference; without a
        // reference it is 1.
        QTest::newRow("no numbers: one verse, first of the reference")
            << "Gv 3,16\nPerché Dio ha\ntanto amato."
            << "Giovanni 3,16"
            << "Riveduta" << Verses{{16, "Perché Dio ha tanto amato."}};
        QTest::newRow("no numbers, no reference")
            << "Perché Dio   ha\ntanto amato."
            << "Passo incollato"
            << "Riveduta" << Verses{{1, "Perché Dio ha tanto amato."}};
        QTest::newRow("text before the first number")
            << "Perché Dio ha tanto amato 17 Infatti"
            << "Passo incollato"
            << "Riveduta" << Verses{{1, "Perché Dio ha tanto amato"}, {17, "Infatti"}};
        // Text ahead of the first number is kept as a verse of its own, numbered 16 from the
        // reference.
        QTest::newRow("text before the first number, with reference")
            << "Gv 3:16\nPerché Dio 17 Infatti"
            << "Giovanni 3,16-17"
            << "Riveduta" << Verses{{16, "Perché Dio"}, {17, "Infatti"}};
        QTest::newRow("dotted chapter, numbered book")
            << "2 Cor 5.17 NR2006\n17 Se uno è in Cristo"
            << "2 Corinzi 5,17"
            << "NR2006" << Verses{{17, "Se uno è in Cristo"}};
        QTest::newRow("accented book of another language")
            << "Genèse 1:1\n1 Au commencement"
            << "Genèse 1,1"
            << "Riveduta" << Verses{{1, "Au commencement"}};
        // A first line that does not parse as a reference is not dropped: it becomes the text of
        // verse 1, and the digits in "3,16" start no verse.
        QTest::newRow("bracketed version is no reference line")
            << "Gv 3,16 (NR)\n16 Perché"
            << "Passo incollato"
            << "Riveduta" << Verses{{1, "Gv 3,16 (NR)"}, {16, "Perché"}};
        // Only 4 and 5 start verses: 1000 has too many digits, and the 16 is followed by a dot.
        QTest::newRow("four digits and dotted numbers stay in the text")
            << "4 Mille anni 1000 anni 16.Dio 5 Fine"
            << "Passo incollato"
            << "Riveduta" << Verses{{4, "Mille anni 1000 anni 16.Dio"}, {5, "Fine"}};
        QTest::newRow("superscripts are text, numbers need not rise")
            << "9 Uno¹ due 3 Tre"
            << "Passo incollato"
            << "Riveduta" << Verses{{9, "Uno¹ due"}, {3, "Tre"}};
        // The closing 18 stays in verse 16, so the title does not grow into a range.
        QTest::newRow("number without text after it is text")
            << "Gv 3:16\n16 Infatti 18"
            << "Giovanni 3,16"
            << "Riveduta" << Verses{{16, "Infatti 18"}};
    }

    void parsesPassage()
    {
        QFETCH(QString, text);
        QFETCH(QString, titolo);
        QFETCH(QString, versione);
        QFETCH(Verses, verses);

        EventElement element;
        // Stale values go in first, so that the checks at the end prove they were cleared.
        element.canzone = QStringLiteral("vecchio");
        element.stili.insert(0, {{QStringLiteral("testo"), QStringLiteral("x")}});
        QString error = QStringLiteral("untouched");
        QVERIFY(PastePassage::parse(text, QStringLiteral("Riveduta"), &element, &error));
        QCOMPARE(element.titolo, titolo);
        QCOMPARE(element.versione, versione);
        QCOMPARE(element.versetti, verses);
        QCOMPARE(element.tipo, QStringLiteral("passo"));
        QCOMPARE(element.templ, QStringLiteral("bibbia"));
        // The uid is ten lowercase hexadecimal digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$")).match(element.uid).hasMatch());
        // Every other field is fresh.
        QVERIFY(element.canzone.isEmpty() && element.riferimento.isEmpty());
        QVERIFY(element.stili.isEmpty() && element.slide.isEmpty() && element.ordine.isEmpty());
    }

    // Parsing the same text twice must still give two ids, so the uid cannot be derived from the
    // text.
    void newIdEachTime()
    {
        EventElement a;
        EventElement b;
        QVERIFY(PastePassage::parse(kVerses, {}, &a));
        QVERIFY(PastePassage::parse(kVerses, {}, &b));
        QVERIFY(a.uid != b.uid);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("nothing") << ""
                                 << "Negli appunti non c'è testo";
        QTest::newRow("only blanks")
            << QStringLiteral(" \n\t\u00a0\r\n ") << "Negli appunti non c'è testo";
        QTest::newRow("only a reference line") << "Gv 3:16-18 NR"
                                               << "Non trovo versetti nel testo incollato";
        QTest::newRow("reference line and blank lines") << "Gv 3:16-18\n\n  \n"
                                                        << "Non trovo versetti nel testo incollato";
    }

    void refuses()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        EventElement element;
        element.uid = QStringLiteral("keep");
        element.titolo = QStringLiteral("Prima");
        // The copy lets one comparison cover the whole element after the refusal.
        const EventElement before = element;
        QString got;
        QVERIFY(!PastePassage::parse(text, QStringLiteral("NR"), &element, &got));
        QCOMPARE(got, error);
        QCOMPARE(element, before);
        // The error text is optional.
        QVERIFY(!PastePassage::parse(text, QStringLiteral("NR"), &element, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestPastePassage)
#include "tst_pastepassage.moc"
