#include "content/fonts.h"

#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isBundledAliasTakesWholeWeightNamesOnly_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("alias");

        for (const char *weight :
             {"Thin", "ExtraLight", "Light", "Medium", "SemiBold", "ExtraBold", "Black"})
            QTest::newRow(weight) << QStringLiteral("Montserrat ") + QLatin1String(weight) << true;
        // The Regular and Bold files declare the family itself.
        QTest::newRow("the family") << "Montserrat" << false;
        QTest::newRow("Regular") << "Montserrat Regular" << false;
        QTest::newRow("Bold") << "Montserrat Bold" << false;
        QTest::newRow("Inter") << "Inter Variable" << false;
        QTest::newRow("lower case") << "montserrat semibold" << false;
        QTest::newRow("trailing blank") << "Montserrat SemiBold " << false;
        QTest::newRow("empty") << "" << false;
    }

    void isBundledAliasTakesWholeWeightNamesOnly()
    {
        QFETCH(QString, family);
        QFETCH(bool, alias);
        QCOMPARE(Fonts::isBundledAlias(family), alias);
    }
};

QTEST_GUILESS_MAIN(TestFonts)
#include "tst_fonts.moc"
