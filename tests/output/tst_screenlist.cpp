/*
 * Feeds made-up screen facts and a fixed set of offscreen screens to the settings controller and
 * checks the list it builds. Two tests call the static screenEntries with handmade facts, so
 * sizes, rounding and twin names need no real display. The others go through one shared controller
 * and compare its list, its translation of a saved choice and its change signal with the screens
 * that main sets up. The layout in main, the count in initTestCase and the expected texts have to
 * change together.
 */
#include "common/offscreenscreens.h"
#include "common/settingsstore.h"
#include "output/outputmanager.h"
#include "output/settingscontroller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

using Facts = SettingsController::ScreenFacts;

// Builds the facts for one screen; the empty fourth part of the description shows up in the id as
// nothing between two bars. The closing false is the flag that entriesDescribeEachScreen expects
// back as principale.
Facts screen(const QString &name, QRect geometry, qreal scale = 1.0, qreal hz = 60)
{
    return {
        {name, QStringLiteral("ACM"), QStringLiteral("Panel 24"), {}, geometry}, scale, hz, false};
}

} // namespace

class TestScreenList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void entriesDescribeEachScreen_data();
    void entriesDescribeEachScreen();
    void screensOfOneNameAreTwins();
    void listDescribesTheAttachedScreens();
    void choiceIsTranslatedToTheListsId_data();
    void choiceIsTranslatedToTheListsId();
    void refreshAnnouncesOnce();

private:
    // One controller serves the whole class. It is made in initTestCase rather than here, because
    // the store must be fresh first.
    std::unique_ptr<SettingsController> m_settings;
};

void TestScreenList::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
    // The expected texts and the screens.at(1) lookups below rest on exactly these three screens.
    // A failure here makes QtTest skip the remaining tests instead of letting them index a short
    // list.
    QCOMPARE(QGuiApplication::screens().size(), 3);
    m_settings = std::make_unique<SettingsController>(libraryRoot);
}

void TestScreenList::entriesDescribeEachScreen_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("roundedHz");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("wide");
    // Halving both sides gives 683:384, so the ratio text is the exact fraction. The 16:9 flag is
    // looser: 1366/768 is 1.779 against 1.778, and the next row still passes with 1.771.
    QTest::newRow("1366×768") << QRect(0, 0, 1366, 768) << 1.0 << 60.0 << 1366 << 768 << 60
                              << QStringLiteral("683:384") << true;
    QTest::newRow("1360×768") << QRect(0, 0, 1360, 768) << 1.0 << 59.94 << 1360 << 768 << 60
                              << QStringLiteral("85:48") << true;
    // 1920 and 1200 share 240, which leaves 8:5, and 1.6 is too far from 16:9. The rate 23.976
    // rounds up to 24.
    QTest::newRow("1920×1200") << QRect(0, 0, 1920, 1200) << 1.0 << 23.976 << 1920 << 1200 << 24
                               << QStringLiteral("8:5") << false;
    // At 2.37 this screen is wider than 16:9 and still gets false: the flag means close to 16:9,
    // not merely wide.
    QTest::newRow("2560×1080") << QRect(0, 0, 2560, 1080) << 1.0 << 60.0 << 2560 << 1080 << 60
                               << QStringLiteral("64:27") << false;
    QTest::newRow("1280×1024") << QRect(0, 0, 1280, 1024) << 1.0 << 75.0 << 1280 << 1024 << 75
                               << QStringLiteral("5:4") << false;
    QTest::newRow("1280×720 at 150 %") << QRect(0, 0, 1280, 720) << 1.5 << 60.0 << 1920 << 1080
                                       << 60 << QStringLiteral("16:9") << true;
    // 1097 × 1.75 is 1919.75 and 617 × 1.75 is 1079.75. Cutting off the fraction would give
    // 1919×1079, so the product has to be rounded.
    QTest::newRow("1097×617 at 175 %") << QRect(0, 0, 1097, 617) << 1.75 << 60.0 << 1920 << 1080
                                       << 60 << QStringLiteral("16:9") << true;
    // With both sides 0 there is no ratio to work out: the text stays empty and the flag false.
    QTest::newRow("no size") << QRect(0, 0, 0, 0) << 1.0 << 0.0 << 0 << 0 << 0 << QString()
                             << false;
}

void TestScreenList::entriesDescribeEachScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(double, scale);
    QFETCH(double, hz);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, roundedHz);
    QFETCH(QString, ratio);
    QFETCH(bool, wide);
    // The shift moves the screen left of the origin without changing its size, so each row also
    // covers a negative position.
    const Facts facts
        = screen(QStringLiteral("DISPLAY2"), geometry.translated(-1920, 0), scale, hz);
    const QVariantList list = SettingsController::screenEntries({facts});
    QCOMPARE(list.size(), 1);
    const QVariantMap entry = list.at(0).toMap();
    // Eleven keys are checked one by one below; the count catches a key that is added without a
    // check here.
    QCOMPARE(entry.size(), 11);
    QCOMPARE(entry.value(QStringLiteral("nome")).toString(), QStringLiteral("DISPLAY2"));
    QCOMPARE(entry.value(QStringLiteral("id")).toString(), OutputManager::screenId(facts.desc));
    QCOMPARE(entry.value(QStringLiteral("posizione")).toString(), QStringLiteral("-1920,0"));
    QCOMPARE(entry.value(QStringLiteral("doppio")).toBool(), false);
    QCOMPARE(entry.value(QStringLiteral("larghezza")).toInt(), width);
    QCOMPARE(entry.value(QStringLiteral("altezza")).toInt(), height);
    QCOMPARE(entry.value(QStringLiteral("hz")).toInt(), roundedHz);
    QCOMPARE(entry.value(QStringLiteral("scala")).toDouble(), scale);
    QCOMPARE(entry.value(QStringLiteral("principale")).toBool(), false);
    QCOMPARE(entry.value(QStringLiteral("proporzioni")).toString(), ratio);
    QCOMPARE(entry.value(QStringLiteral("sedicinoni")).toBool(), wide);
}

void TestScreenList::screensOfOneNameAreTwins()
{
    const QVariantList list = SettingsController::screenEntries(
        {screen(QStringLiteral("DISPLAY1"), {0, 0, 1920, 1080}),
         screen(QStringLiteral("DISPLAY1"), {1920, 0, 1920, 1080}),
         screen(QStringLiteral("display1"), {3840, 0, 1920, 1080})});
    QStringList twins, ids;
    for (const QVariant &item : list) {
        // Reading the flag as text gives "true" or "false", so all three can be compared as one
        // list.
        twins.append(item.toMap().value(QStringLiteral("doppio")).toString());
        ids.append(item.toMap().value(QStringLiteral("id")).toString());
    }
    // The third name differs only in capitals and counts as another screen: names are compared
    // exactly.
    QCOMPARE(twins, (QStringList{QStringLiteral("true"), QStringLiteral("true"),
                                 QStringLiteral("false")}));
    // The geometry is part of the id, so twins of one name, make and model can still be told
    // apart.
    QCOMPARE(ids.at(0), QStringLiteral("kz1|ACM|Panel 24||0,0,1920,1080|DISPLAY1"));
    QCOMPARE(ids.at(1), QStringLiteral("kz1|ACM|Panel 24||1920,0,1920,1080|DISPLAY1"));
}

void TestScreenList::listDescribesTheAttachedScreens()
{
    const QVariantList list = m_settings->screens();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(list.size(), screens.size());
    QStringList seen;
    for (int i = 0; i < screens.size(); ++i) {
        const QVariantMap entry = list.at(i).toMap();
        QCOMPARE(entry.value(QStringLiteral("id")).toString(),
                 OutputManager::screenId(OutputManager::describe(screens.at(i))));
        QCOMPARE(entry.value(QStringLiteral("principale")).toBool(),
                 screens.at(i) == QGuiApplication::primaryScreen());
        seen.append(QStringLiteral("%1 %2 %3×%4 %5")
                        .arg(entry.value(QStringLiteral("nome")).toString(),
                             entry.value(QStringLiteral("posizione")).toString())
                        .arg(entry.value(QStringLiteral("larghezza")).toInt())
                        .arg(entry.value(QStringLiteral("altezza")).toInt())
                        .arg(entry.value(QStringLiteral("scala")).toDouble()));
    }
    // The size is in device pixels and the position is not: DP-2 has 1280×720 at 1.5 and shows
    // 1920×1080, while its corner stays at -1280,0.
    QCOMPARE(seen, (QStringList{QStringLiteral("DP-1 0,0 1366×768 1"),
                                QStringLiteral("DP-2 -1280,0 1920×1080 1.5"),
                                QStringLiteral("DP-3 1366,0 1920×1200 1")}));
}

void TestScreenList::choiceIsTranslatedToTheListsId_data()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QString primaryId = OutputManager::screenId(OutputManager::describe(screens.at(0)));
    const QString scaledId = OutputManager::screenId(OutputManager::describe(screens.at(1)));
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spenta") << QStringLiteral("spenta") << QStringLiteral("spenta");
    QTest::newRow("auto") << QStringLiteral("auto") << QStringLiteral("auto");
    QTest::newRow("the primary is not excluded") << primaryId << primaryId;
    // No attached screen has this name or this size; what the saved id shares with DP-2 is the
    // corner -1280,0.
    QTest::newRow("a screen that changed resolution")
        << QStringLiteral("kz1||||-1280,0,800,600|VECCHIO") << scaledId;
    QTest::newRow("bare name") << QStringLiteral("DP-2") << scaledId;
    // The corner 0,0 is also DP-1's, yet this id, with its make and model filled in, comes back
    // unchanged. A choice for an unplugged screen is therefore kept.
    QTest::newRow("a screen that is gone") << QStringLiteral("kz1|ACM|X||0,0,1,1|SPARITO")
                                           << QStringLiteral("kz1|ACM|X||0,0,1,1|SPARITO");
}

void TestScreenList::choiceIsTranslatedToTheListsId()
{
    QFETCH(QString, saved);
    QFETCH(QString, shown);
    QCOMPARE(m_settings->screenChoice(saved), shown);
}

void TestScreenList::refreshAnnouncesOnce()
{
    QSignalSpy changes(m_settings.get(), &SettingsController::screensChanged);
    m_settings->refreshScreens();
    // One signal covers the whole list, not one for each of the three screens.
    QCOMPARE(changes.size(), 1);
}

int main(int argc, char **argv)
{
    // A 1366×768 laptop, a scaled screen to its left and a monitor to its right. The offscreen
    // platform lists its screens by name, the first one primary.
    if (!TestSupport::useOffscreenScreens(R"([
            {"name": "DP-1", "x": 0, "y": 0, "width": 1366, "height": 768, "dpr": 1},
            {"name": "DP-2", "x": -1280, "y": 0, "width": 1280, "height": 720, "dpr": 1.5},
            {"name": "DP-3", "x": 1366, "y": 0, "width": 1920, "height": 1200, "dpr": 1}])"))
        return 1;
    // The application loads its platform plugin while it is constructed, so the screens must be
    // configured before this. The test object comes after it and is destroyed first, along with
    // its controller.
    QGuiApplication app(argc, argv);
    TestScreenList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenlist.moc"
