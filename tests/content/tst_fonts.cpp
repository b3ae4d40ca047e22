/*
 * Checks that font files are registered with Qt's font database and that the extra family names
 * they bring are recognised. The database is shared by the whole process, so the order of the
 * tests counts. The first needs it free of these fonts and clears it at the end, the second
 * registers the bundled set and leaves it in place, and the third repeats the registration on top
 * of that.
 */
#include "content/fonts.h"

#include "common/testsupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace TestSupport;

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while the database holds no font of the program's.
    void unreadableFileLeavesTheOthersRegistered()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Montserrat SemiBold")));
        // The missing file and the script make the result false, but the font listed after them is
        // still registered. Stopping at the first failure would lose it.
        QVERIFY(!Fonts::registerFiles({fixture(QStringLiteral("fonts/alias-semibold.ttf")),
                                       fixture(QStringLiteral("fonts/manca.ttf")),
                                       fixture(QStringLiteral("fonts/make-fonts.py")),
                                       fixture(QStringLiteral("fonts/family-regular.ttf"))}));
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Montserrat SemiBold")));
        QVERIFY(families.contains(QStringLiteral("Montserrat")));

        QVERIFY(Fonts::registerFiles({fixture(QStringLiteral("fonts/family-regular.ttf"))}));
        // An empty list has nothing that can fail, so it counts as success.
        QVERIFY(Fonts::registerFiles({}));
        // The next test starts by checking that the bundled families are absent.
        QFontDatabase::removeAllApplicationFonts();
    }

    void registersTheBundledFamilies()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Inter Variable")));
        QVERIFY2(Fonts::registerBundled(), "the build embedded no fonts: see the configure log");

        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Montserrat")));
        QVERIFY(families.contains(QStringLiteral("Inter Variable")));
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Montserrat"));
        for (const char *style : {"Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold",
                                  "Bold", "ExtraBold", "Black"})
            QVERIFY2(styles.contains(QLatin1String(style)), style);
        // The weight files add exactly the names that font lists leave out.
        const QStringList aliases
            = families.filter(QRegularExpression(QStringLiteral("^Montserrat ")));
        // Nine weights less Regular and Bold, which declare the plain family name, leave seven.
        // The blank in the pattern keeps "Montserrat" itself out.
        QCOMPARE(aliases.size(), 7);
        for (const QString &alias : aliases)
            QVERIFY2(Fonts::isBundledAlias(alias), qPrintable(alias));
        // Each weight is reachable by weight alone, as slide text asks for it.
        QFont black(QStringLiteral("Montserrat"));
        // QFontInfo reports the face that was matched, so a weight that cannot be reached would
        // show up as another number.
        black.setWeight(QFont::Black);
        QCOMPARE(QFontInfo(black).family(), QStringLiteral("Montserrat"));
        QCOMPARE(QFontInfo(black).weight(), int(QFont::Black));
    }

    void secondRegistrationAddsNothing()
    {
        // Relies on the fonts the previous test left registered. Repeating the call must succeed
        // and leave both lists as they were.
        const QStringList families = QFontDatabase::families();
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Montserrat"));
        QVERIFY(Fonts::registerBundled());
        QCOMPARE(QFontDatabase::families(), families);
        QCOMPARE(QFontDatabase::styles(QStringLiteral("Montserrat")), styles);
    }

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
        // The match is exact: case counts, and a blank at the end is not trimmed.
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

// The font database needs a GUI application object, which this macro sets up.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
