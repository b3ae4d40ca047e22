/*
 * Checks how stored settings become what the running program uses: a theme word becomes a colour
 * scheme, a logo mode word becomes a black-or-not flag, and the fades and logo mode reach the live
 * state together. The two word mappings run from data tables, one row per word. The palette test
 * changes application-wide state, so its steps build on each other and it ends by returning to the
 * platform's scheme.
 */
#include "app/settingswiring.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using SettingsWiring::ColorScheme;

// Lets the scheme be stored in a QVariant, which is how a data table column carries it to QFETCH.
Q_DECLARE_METATYPE(SettingsWiring::ColorScheme)

class TestSettingsWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void themeToScheme_data();
    void themeToScheme();
    void logoMode_data();
    void logoMode();
    void systemSchemeGivesThePlatformPaletteBack();
    void liveOptionsGoOverWhole();
};

void TestSettingsWiring::initTestCase()
{
    // A QSettings built without arguments finds its store by these two names, so they are set
    // before the first test runs.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestSettingsWiring::themeToScheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("chiaro") << "chiaro" << ColorScheme::Light;
    QTest::newRow("sistema") << "sistema" << ColorScheme::Unknown;
    QTest::newRow("scuro") << "scuro" << ColorScheme::Dark;
    // Matching is exact: "Chiaro" is not "chiaro", and whatever is not recognised falls to dark,
    // not to the system's scheme.
    QTest::newRow("case counts") << "Chiaro" << ColorScheme::Dark;
    QTest::newRow("unknown") << "dark" << ColorScheme::Dark;
    QTest::newRow("empty") << "" << ColorScheme::Dark;
}

void TestSettingsWiring::themeToScheme()
{
    QFETCH(QString, theme);
    QFETCH(ColorScheme, scheme);
    QCOMPARE(SettingsWiring::colorSchemeFor(theme), scheme);
}

void TestSettingsWiring::logoMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("black");
    QTest::newRow("nero") << "nero" << true;
    QTest::newRow("logo") << "logo" << false;
    QTest::newRow("case counts") << "Nero" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsWiring::logoMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, black);
    QCOMPARE(SettingsWiring::logoBlackFor(mode), black);
}

void TestSettingsWiring::systemSchemeGivesThePlatformPaletteBack()
{
    // Read before the first override, because the last comparison needs the untouched colour.
    const QColor platform = QGuiApplication::palette().color(QPalette::Window);
    SettingsWiring::applyColorScheme(ColorScheme::Dark);
    const QColor dark = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255; the gap between 60 and 200 means a palette that never changed
    // cannot pass both checks.
    QVERIFY(dark.lightness() < 60);
    SettingsWiring::applyColorScheme(ColorScheme::Light);
    QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() > 200);
    // "sistema" after an override follows the system again.
    SettingsWiring::applyColorScheme(ColorScheme::Unknown);
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window), platform);
}

void TestSettingsWiring::liveOptionsGoOverWhole()
{
    QTemporaryDir library;
    SettingsController settings(library.path(), nullptr);
    LiveState live(nullptr);
    settings.setTextFadeMs(500);
    settings.setLogoMode(QStringLiteral("nero"));

    // Every change hands all three values over, even when only one of them changed.
    QSignalSpy options(&live, &LiveState::optionsChanged);
    SettingsWiring::applyLiveOptions(live, settings);
    QCOMPARE(options.count(), 1);
    QCOMPARE(live.textFadeMs(), 500);
    // Not set here, so it is compared with the controller's own value.
    QCOMPARE(live.backgroundFadeMs(), settings.backgroundFadeMs());
    QVERIFY(live.logoBlack());

    settings.setLogoMode(QStringLiteral("Nero"));
    SettingsWiring::applyLiveOptions(live, settings);
    // The spy keeps counting across calls: 1 before, 2 now.
    QCOMPARE(options.count(), 2);
    QVERIFY(!live.logoBlack());
    QCOMPARE(live.textFadeMs(), 500);
}

// The palette needs a QGuiApplication, which the guiless main would not create.
QTEST_MAIN(TestSettingsWiring)
#include "tst_settingswiring.moc"
