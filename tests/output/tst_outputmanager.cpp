/*
 * Places the three output windows of an OutputManager on an offscreen set of screens and reads
 * back their geometry, full-screen state and screenNotFound reports. The static screenId and
 * matchScreen are tried alone on made-up descriptions; the placement cases store choices in a
 * SettingsController, build a manager and call create, and some then change the settings or the
 * list of screens and look again. Settings, meter and QML engine are rebuilt around every test
 * function, with the first two installed as static instances before the engine exists and removed
 * after it is gone. The screens must be described before the application is created.
 */
#include "common/offscreenscreens.h"
#include "common/settingsstore.h"
#include "common/uiengine.h"
#include "output/liveinputs.h"
#include "output/networkoutputs.h"
#include "output/outputmanager.h"
#include "output/perfmeter.h"
#include "output/settingscontroller.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

// The stage and Regia windows are reached by title among the application's top-level windows. The
// first match wins, so a window left over from an earlier test would be taken for the new one,
// which is why cleanup deletes them all. The result is null if no title fits.
QQuickWindow *windowTitled(const QString &title)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->title() == title)
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// The place the manager gives a window of this size and offset on the primary screen.
QRect computedPlace(QSize size, QPoint offset)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The last column inside the area, so 1919 on a 1920 wide screen. With a 960 wide window and
    // no offset the left edge is 1919 - (960 + 0 + 20) = 939; when the sum exceeds the room, the
    // window is held at the area's left edge.
    const int right = area.left() + area.width() - 1;
    return {std::max(area.left(), right - (size.width() + offset.x() + 20)),
            area.top() + offset.y() + 40, size.width(), size.height()};
}

// Null when the name is unknown, so the names used in the tests must match the ones given in main.
QScreen *screenNamed(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

const QString publicTitle = QStringLiteral("Brevano · Pubblico");
const QString stageTitle = QStringLiteral("Brevano · Palco");
const QString regiaTitle = QStringLiteral("Brevano · Regia");

} // namespace

class TestOutputManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void screenIdJoinsTheParts_data();
    void screenIdJoinsTheParts();
    void matchScreenRules_data();
    void matchScreenRules();
    void autoFollowsTheScreenOrder_data();
    void autoFollowsTheScreenOrder();
    void unpluggedScreenIsReportedOncePerLoss();
    void lostScreensAreReportedInOutputOrder();
    void exactIdentifierOfThePrimaryGivesAWindow();
    void windowModeShowsOnlyTheAudience_data();
    void windowModeShowsOnlyTheAudience();
    void windowedOutputsGoNearTheTopRight_data();
    void windowedOutputsGoNearTheTopRight();
    void chosenScreensGetFullScreenOutputs_data();
    void chosenScreensGetFullScreenOutputs();
    void missingScreenIsReportedOnce();
    void movedWindowStaysWhereTheOperatorPutIt();
    void publicScreenIsTheAudienceWindowsScreen();
    void statsLineShowsTheMeter();
    void windowSystemCannotCloseAnOutput();
    void singletonsAreTheStartupObjects();

private:
    // The engine is declared last so that, as in cleanup, it is destroyed before the objects its
    // QML may refer to.
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<PerfMeter> m_perf;
    std::unique_ptr<UiEngine> m_engine;
};

void TestOutputManager::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestOutputManager::init()
{
    // Choices made by the test before must not reach this one, so the store is prepared anew
    // before the controller is built.
    QVERIFY(TestSupport::freshSettingsStore());
    m_settings = std::make_unique<SettingsController>(libraryRoot);
    m_perf = std::make_unique<PerfMeter>(nullptr);
    SettingsController::s_instance = m_settings.get();
    PerfMeter::s_instance = m_perf.get();
    m_engine = std::make_unique<UiEngine>();
}

void TestOutputManager::cleanup()
{
    // The manager leaves the windows alone; the test ends them.
    qDeleteAll(QGuiApplication::topLevelWindows());
    // The engine goes first, while the objects its QML can refer to still exist. The static
    // pointers are cleared next, so that they never point at deleted objects. The managers are
    // locals of the tests and are already gone.
    m_engine.reset();
    PerfMeter::s_instance = nullptr;
    SettingsController::s_instance = nullptr;
    m_perf.reset();
    m_settings.reset();
}

void TestOutputManager::screenIdJoinsTheParts_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("no serial") << QStringLiteral("ACM") << QStringLiteral("Panel 24") << QString()
                               << QRect(1920, 0, 1920, 1200) << QStringLiteral("DISPLAY2")
                               << QStringLiteral("kz1|ACM|Panel 24||1920,0,1920,1200|DISPLAY2");
    // The parts are joined as they are. Filling a template one value at a time would replace the
    // %1 held by the serial with the next part, so this row fails for a chained substitution.
    QTest::newRow("percent and digit stay literal")
        << QStringLiteral("ACM") << QStringLiteral("Panel%4") << QStringLiteral("%1")
        << QRect(1920, 0, 1920, 1200) << QStringLiteral("%5")
        << QStringLiteral("kz1|ACM|Panel%4|%1|1920,0,1920,1200|%5");
    QTest::newRow("left of and above the primary")
        << QString() << QString() << QString() << QRect(-1920, -1080, 1920, 1080)
        << QStringLiteral("HDMI-1") << QStringLiteral("kz1||||-1920,-1080,1920,1080|HDMI-1");
}

void TestOutputManager::screenIdJoinsTheParts()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QRect, geometry);
    QFETCH(QString, name);
    QFETCH(QString, id);
    const OutputManager::ScreenDesc desc{name, manufacturer, model, serial, geometry};
    QCOMPARE(OutputManager::screenId(desc), id);
    // The identifier finds its own screen again.
    QCOMPARE(OutputManager::matchScreen(id, {desc}, {}), 0);
}

// The rows show the order of the rules for a full identifier: the exact text, the serial, the
// position, then maker and model with the name as a tie-breaker. The index is the place in the
// list built by matchScreenRules, and -1 means that no screen is certain enough.
void TestOutputManager::matchScreenRules_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("excluded");
    QTest::addColumn<int>("index");
    const QList<int> none;
    QTest::newRow("exact") << QStringLiteral("kz1|ACM|Panel 24||1920,0,1920,1200|DISPLAY2") << none
                           << 1;
    QTest::newRow("exact returns an excluded screen")
        << QStringLiteral("kz1|ACM|Panel 24||1920,0,1920,1200|DISPLAY2") << QList<int>{0, 1} << 1;
    QTest::newRow("exact with a percent in the model")
        << QStringLiteral("kz1|ACM|Panel%4||0,-1080,1920,1080|DP-9") << none << 6;
    // Position, size and name all differ, the old corner 0,0 now belongs to PRIMO and the screen
    // is excluded, yet maker, model and serial still find it.
    QTest::newRow("serial after a resolution change, excluded")
        << QStringLiteral("kz1|DEL|U2720|SN42|0,0,2560,1440|HDMI-7") << QList<int>{3} << 3;
    QTest::newRow("position with a negative left")
        << QStringLiteral("kz1|DEL|U2720||-1920,0,2560,1440|HDMI-7") << none << 3;
    QTest::newRow("position never returns an excluded screen")
        << QStringLiteral("kz1|DEL|U2720||-1920,0,2560,1440|HDMI-7") << QList<int>{3} << -1;
    // Both twins share maker and model. The corner 3840,0 picks screen 2 although the size differs
    // and the name is that of screen 1, so the position outranks the name.
    QTest::newRow("twins told apart by position")
        << QStringLiteral("kz1|ACM|Panel 24||3840,0,2560,1440|DISPLAY2") << none << 2;
    // No screen starts at 5000,0, which leaves two twins of the same maker and model; the name
    // DISPLAY3 settles it.
    QTest::newRow("twins moved: the name decides")
        << QStringLiteral("kz1|ACM|Panel 24||5000,0,1920,1200|DISPLAY3") << none << 2;
    QTest::newRow("twins moved, one excluded: the other alone")
        << QStringLiteral("kz1|ACM|Panel 24||5000,0,1920,1200|NESSUNO") << QList<int>{1} << 2;
    QTest::newRow("twins moved, neither named")
        << QStringLiteral("kz1|ACM|Panel 24||5000,0,1920,1200|NESSUNO") << none << -1;
    // A width of 0 makes the stored rectangle invalid, so the corner 1920,0, which would point at
    // screen 1, is ignored. The twins then stay undecided, as the name fits neither.
    QTest::newRow("unusable rectangle skips the position")
        << QStringLiteral("kz1|ACM|Panel 24||1920,0,0,1200|NESSUNO") << none << -1;
    QTest::newRow("usable rectangle")
        << QStringLiteral("kz1|ACM|Panel 24||1920,0,1,1|NESSUNO") << none << 1;
    // PRIMO has an empty maker and model too; comparing empty with empty would wrongly find it.
    QTest::newRow("empty maker and model skip that rule")
        << QStringLiteral("kz1||||9,9,10,10|") << none << -1;
    QTest::newRow("bare name") << QStringLiteral("DISPLAY2") << none << 1;
    QTest::newRow("bare name excluded") << QStringLiteral("DISPLAY2") << QList<int>{1} << -1;
    // Two screens answer to DP-1, so neither is chosen; the next row excludes one of them, and the
    // other becomes the sole answer.
    QTest::newRow("bare name of two screens") << QStringLiteral("DP-1") << none << -1;
    QTest::newRow("bare name, its twin excluded") << QStringLiteral("DP-1") << QList<int>{4} << 5;
    // The extra bar gives seven parts instead of six, so the value is not read as an identifier
    // but looked up whole as a name.
    QTest::newRow("a name holding a bar is a bare name")
        << QStringLiteral("kz1|ACM|Panel 24||1920,0,1920,1200|DIS|PLAY2") << none << -1;
    QTest::newRow("another tag is a bare name")
        << QStringLiteral("kz2|ACM|Panel 24||1920,0,1920,1200|DISPLAY2") << none << -1;
    QTest::newRow("spenta") << QStringLiteral("spenta") << none << -1;
    QTest::newRow("auto") << QStringLiteral("auto") << none << -1;
}

void TestOutputManager::matchScreenRules()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, excluded);
    QFETCH(int, index);
    using Desc = OutputManager::ScreenDesc;
    // The expected indexes count from 0 in this list, so new screens belong at its end. Screens 1
    // and 2 are twins but for name and position, 4 and 5 share a name, and only 3 has a serial.
    const QList<Desc> screens{
        Desc{QStringLiteral("PRIMO"), {}, {}, {}, QRect(0, 0, 1920, 1080)},
        Desc{QStringLiteral("DISPLAY2"),
             QStringLiteral("ACM"),
             QStringLiteral("Panel 24"),
             {},
             QRect(1920, 0, 1920, 1200)},
        Desc{QStringLiteral("DISPLAY3"),
             QStringLiteral("ACM"),
             QStringLiteral("Panel 24"),
             {},
             QRect(3840, 0, 1920, 1200)},
        Desc{QStringLiteral("HDMI-1"), QStringLiteral("DEL"), QStringLiteral("U2720"),
             QStringLiteral("SN42"), QRect(-1920, 0, 1920, 1080)},
        Desc{QStringLiteral("DP-1"),
             QStringLiteral("XYZ"),
             QStringLiteral("A"),
             {},
             QRect(0, 1080, 1280, 720)},
        Desc{QStringLiteral("DP-1"),
             QStringLiteral("XYZ"),
             QStringLiteral("B"),
             {},
             QRect(1280, 1080, 1280, 720)},
        Desc{QStringLiteral("DP-9"),
             QStringLiteral("ACM"),
             QStringLiteral("Panel%4"),
             {},
             QRect(0, -1080, 1920, 1080)},
    };
    const QSet<int> excludedSet(excluded.cbegin(), excluded.cend());
    QCOMPARE(OutputManager::matchScreen(value, screens, excludedSet), index);
    QCOMPARE(OutputManager::matchScreen(value, {}, {}), -1);
}

void TestOutputManager::autoFollowsTheScreenOrder_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("audienceScreen"); // empty: in a window
    // Auto takes the last screen in the list that is not the primary: SECONDO of two, TERZO of
    // three, and SECONDO again when it stands before the primary. Where only the primary is left,
    // the audience gets a window.
    QTest::newRow("primary, second")
        << QStringList{QStringLiteral("PRIMO"), QStringLiteral("SECONDO")}
        << QStringLiteral("SECONDO");
    QTest::newRow("primary, A, B")
        << QStringList{QStringLiteral("PRIMO"), QStringLiteral("SECONDO"), QStringLiteral("TERZO")}
        << QStringLiteral("TERZO");
    QTest::newRow("A, primary") << QStringList{QStringLiteral("SECONDO"), QStringLiteral("PRIMO")}
                                << QStringLiteral("SECONDO");
    QTest::newRow("only the primary") << QStringList{QStringLiteral("PRIMO")} << QString();
}

void TestOutputManager::autoFollowsTheScreenOrder()
{
    QFETCH(QStringList, order);
    QFETCH(QString, audienceScreen);
    QList<QScreen *> attached;
    for (const QString &name : std::as_const(order))
        attached.append(screenNamed(name));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    // The manager asks this function for the attached screens, so the test can choose their order
    // freely. It has to be replaced before create, which does the first placement.
    manager.attachedScreens = [attached] { return attached; };
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();

    QWindow *audience = manager.publicWindow;
    QVERIFY(audience->isVisible());
    if (audienceScreen.isEmpty()) {
        QVERIFY(!(audience->windowStates() & Qt::WindowFullScreen));
        QCOMPARE(audience->geometry(), computedPlace({960, 540}, {0, 0}));
    } else {
        QVERIFY(audience->windowStates() & Qt::WindowFullScreen);
        QCOMPARE(audience->screen(), screenNamed(audienceScreen));
        QCOMPARE(audience->geometry(), screenNamed(audienceScreen)->geometry());
    }
    QVERIFY(!windowTitled(stageTitle)->isVisible());
    QVERIFY(!windowTitled(regiaTitle)->isVisible());
    QCOMPARE(reports.size(), 0);
}

void TestOutputManager::unpluggedScreenIsReportedOncePerLoss()
{
    // Unplugging is played by hiding a screen from the manager's list of attached screens.
    QScreen *projector = screenNamed(QStringLiteral("SECONDO"));
    QList<QScreen *> attached = QGuiApplication::screens();
    m_settings->setOutputPublic(OutputManager::screenId(OutputManager::describe(projector)));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    // Captured by reference: the edits of the list below are what the manager sees at its next
    // placement.
    manager.attachedScreens = [&attached] { return attached; };
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();
    QWindow *audience = manager.publicWindow;
    const auto onProjector = [&] {
        return audience->isVisible() && (audience->windowStates() & Qt::WindowFullScreen)
               && audience->screen() == projector && audience->geometry() == projector->geometry();
    };
    QVERIFY(onProjector());

    attached.removeAll(projector);
    Q_EMIT m_settings->screensChanged();
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.at(0).at(0).toString().startsWith(QStringLiteral("Uscita Pubblico: ")));
    QVERIFY(!(audience->windowStates() & Qt::WindowFullScreen));
    QCOMPARE(audience->screen(), QGuiApplication::primaryScreen());
    QCOMPARE(audience->geometry(), computedPlace({960, 540}, {0, 0}));
    // Still missing, so a further refresh adds no report. The memory of the loss is cleared once
    // the window is back on the projector below, after which the second unplugging counts as new
    // and brings the total to 2.
    m_settings->refreshScreens();
    QCOMPARE(reports.size(), 1);

    attached = QGuiApplication::screens();
    m_settings->refreshScreens();
    QVERIFY(onProjector());
    QCOMPARE(reports.size(), 1);

    attached.removeAll(projector);
    m_settings->refreshScreens();
    QCOMPARE(reports.size(), 2);
}

void TestOutputManager::lostScreensAreReportedInOutputOrder()
{
    const QString lost = QStringLiteral("kz1|ACM|Panel 24||5000,0,1920,1200|SPARITO");
    // Set in the reverse of the expected order, so the reports can only come out as Pubblico,
    // Palco, Regia if the manager goes through the outputs in an order of its own.
    m_settings->setOutputRegia(lost);
    m_settings->setOutputStage(lost);
    m_settings->setOutputPublic(lost);
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();

    QCOMPARE(reports.size(), 3);
    QVERIFY(reports.at(0).at(0).toString().startsWith(QStringLiteral("Uscita Pubblico: ")));
    QCOMPARE(reports.at(1).at(0).toString(),
             QStringLiteral("Uscita Palco: lo schermo scelto non è stato trovato (o non è "
                            "riconoscibile con certezza), ora è in una finestra. Sceglilo in "
                            "Impostazioni → Uscite e schermi."));
    QVERIFY(reports.at(2).at(0).toString().startsWith(QStringLiteral("Uscita Regia: ")));
    QCOMPARE(windowTitled(stageTitle)->geometry(), computedPlace({720, 405}, {0, 580}));
    QCOMPARE(windowTitled(regiaTitle)->geometry(), computedPlace({720, 405}, {740, 580}));
}

void TestOutputManager::exactIdentifierOfThePrimaryGivesAWindow()
{
    const QString primary
        = OutputManager::screenId(OutputManager::describe(QGuiApplication::primaryScreen()));
    const QString projector
        = OutputManager::screenId(OutputManager::describe(screenNamed(QStringLiteral("TERZO"))));
    // The identifier of the primary is a known screen, so the audience goes into a window without
    // a report. A bare PRIMO, by contrast, is reported as not found in
    // chosenScreensGetFullScreenOutputs.
    m_settings->setOutputPublic(primary);
    m_settings->setOutputStage(projector);
    m_settings->setOutputRegia(projector);
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();

    QCOMPARE(reports.size(), 0);
    QVERIFY(manager.publicWindow->isVisible());
    QVERIFY(!(manager.publicWindow->windowStates() & Qt::WindowFullScreen));
    QCOMPARE(manager.publicWindow->geometry(), computedPlace({960, 540}, {0, 0}));
    // The exact rule ignores the taken screens: both outputs share the projector.
    for (const QString &title : {stageTitle, regiaTitle}) {
        QQuickWindow *window = windowTitled(title);
        QVERIFY(window->windowStates() & Qt::WindowFullScreen);
        QCOMPARE(window->screen(), screenNamed(QStringLiteral("TERZO")));
    }
}

void TestOutputManager::windowModeShowsOnlyTheAudience_data()
{
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QStringLiteral("auto") << QStringLiteral("spenta")
                                  << QSize(960, 540);
    // Window mode overrides the choices: screens that exist, and screens that do not, give the
    // same single window and no report.
    QTest::newRow("stage chosen, small")
        << QStringLiteral("SECONDO") << QStringLiteral("finestra") << QSize(320, 180);
    QTest::newRow("both on lost screens")
        << QStringLiteral("SCHERMO-9") << QStringLiteral("SCHERMO-9") << QSize(1280, 720);
}

void TestOutputManager::windowModeShowsOnlyTheAudience()
{
    QFETCH(QString, audience);
    QFETCH(QString, stage);
    QFETCH(QSize, size);
    m_settings->setOutputStage(stage);
    m_settings->setOutputRegia(QStringLiteral("finestra"));
    m_settings->setOutputPublic(audience);

    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    // An invalid size stands for no forced size. Setting one switches window mode on, and it is
    // done before create so that it shapes the first placement.
    QCOMPARE(manager.forcedWindowSize, QSize(-1, -1));
    manager.setWindowSize(size);
    QCOMPARE(manager.forcedWindowSize, size);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    // The windows are made in create and not in the constructor, so this pointer may not be used
    // earlier.
    QVERIFY(!manager.publicWindow);
    manager.create();

    QVERIFY(manager.publicWindow);
    QCOMPARE(manager.publicWindow->title(), publicTitle);
    QCOMPARE(manager.publicWindow->color(), QColor(Qt::black));
    QCOMPARE(manager.publicWindow->property("showStats"), QVariant(false));
    QCOMPARE(manager.publicWindow->property("continuous"), QVariant(false));
    QVERIFY(manager.publicWindow->isVisible());
    QCOMPARE(manager.publicWindow->geometry(), computedPlace(size, {0, 0}));
    QCOMPARE(manager.publicWindow->screen(), QGuiApplication::primaryScreen());

    QQuickWindow *stageWindow = windowTitled(stageTitle);
    QQuickWindow *regiaWindow = windowTitled(regiaTitle);
    QVERIFY(stageWindow && regiaWindow);
    QVERIFY(!stageWindow->isVisible());
    QVERIFY(!regiaWindow->isVisible());
    QCOMPARE(reports.size(), 0);

    // Later placements keep window mode.
    m_settings->setOutputStage(QStringLiteral("SCHERMO-8"));
    QVERIFY(!stageWindow->isVisible());
    QCOMPARE(reports.size(), 0);

    m_settings->setOutputPublic(QStringLiteral("spenta"));
    QVERIFY(!manager.publicWindow->isVisible());
}

void TestOutputManager::windowedOutputsGoNearTheTopRight_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("topLeft"); // on the 1920×1080 primary screen
    // On the 1920 wide screen 1919 - (960 + 0 + 20) = 939 and 0 + 40 = 40. The stage gives 1919 -
    // (720 + 0 + 20) = 1179 and 580 + 40 = 620; Regia's offset of 740 moves it left to 439, which
    // leaves 20 pixels between the two.
    QTest::newRow("audience") << publicTitle << QSize(960, 540) << QPoint(0, 0) << QPoint(939, 40);
    QTest::newRow("stage") << stageTitle << QSize(720, 405) << QPoint(0, 580) << QPoint(1179, 620);
    QTest::newRow("video mixer") << regiaTitle << QSize(720, 405) << QPoint(740, 580)
                                 << QPoint(439, 620);
}

void TestOutputManager::windowedOutputsGoNearTheTopRight()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, topLeft);
    m_settings->setOutputPublic(QStringLiteral("finestra"));
    m_settings->setOutputStage(QStringLiteral("finestra"));
    m_settings->setOutputRegia(QStringLiteral("finestra"));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();

    QQuickWindow *window = windowTitled(title);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), computedPlace(size, offset));
    // Checked against plain numbers as well as the formula, so an error shared by the formula and
    // the manager still shows.
    QCOMPARE(window->geometry(), QRect(topLeft, size));
    QCOMPARE(reports.size(), 0);
}

void TestOutputManager::chosenScreensGetFullScreenOutputs_data()
{
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("regia");
    QTest::addColumn<QString>("audienceScreen"); // empty: in a window
    QTest::addColumn<QString>("stageScreen");
    QTest::addColumn<QStringList>("reports");
    const QString off = QStringLiteral("spenta");
    const QString second = QStringLiteral("SECONDO");
    const QString third = QStringLiteral("TERZO");
    QTest::newRow("auto takes the last screen that is not the primary")
        << QStringLiteral("auto") << off << off << third << QString() << QStringList{};
    QTest::newRow("stage by name")
        << QStringLiteral("finestra") << second << off << QString() << second << QStringList{};
    // The audience took TERZO first, and a bare name skips taken screens, so the stage falls back
    // to a window and is reported. A full identifier would share the screen instead.
    QTest::newRow("a name taken by the audience is not found")
        << QStringLiteral("auto") << third << off << third << QString()
        << QStringList{QStringLiteral("Palco")};
    QTest::newRow("never full screen on the primary screen")
        << QStringLiteral("PRIMO") << off << QStringLiteral("PRIMO") << QString() << QString()
        << QStringList{QStringLiteral("Pubblico"), QStringLiteral("Regia")};
    // Auto picks a screen for the audience but not for the stage, where it means a window; as
    // nothing was lost there is no report.
    QTest::newRow("auto means a window for the stage, silently")
        << QStringLiteral("finestra") << QStringLiteral("auto") << off << QString() << QString()
        << QStringList{};
}

void TestOutputManager::chosenScreensGetFullScreenOutputs()
{
    QFETCH(QString, audience);
    QFETCH(QString, stage);
    QFETCH(QString, regia);
    QFETCH(QString, audienceScreen);
    QFETCH(QString, stageScreen);
    QFETCH(QStringList, reports);
    QVERIFY2(screenNamed(QStringLiteral("SECONDO")), "the test's two screens are missing");
    m_settings->setOutputPublic(audience);
    m_settings->setOutputStage(stage);
    m_settings->setOutputRegia(regia);
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QSignalSpy spy(&manager, &OutputManager::screenNotFound);
    manager.create();

    QStringList reported;
    // Takes the output's name out of the message: the part before the colon is, for example,
    // Uscita Palco, and dropping its first 7 characters, the word and the space, leaves Palco.
    for (const QList<QVariant> &args : std::as_const(spy))
        reported.append(args.at(0).toString().section(QLatin1Char(':'), 0, 0).mid(7));
    QCOMPARE(reported, reports);

    // A failed QVERIFY inside the lambda returns from the lambda only. The failure is recorded,
    // but the test function goes on to the next call.
    const auto check = [](QQuickWindow *window, const QString &screen) {
        QVERIFY(window->isVisible());
        const bool full = window->windowStates() & Qt::WindowFullScreen;
        QCOMPARE(full, !screen.isEmpty());
        if (full) {
            QCOMPARE(window->screen(), screenNamed(screen));
            QCOMPARE(window->geometry(), screenNamed(screen)->geometry());
        } else {
            QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
        }
    };
    check(manager.publicWindow, audienceScreen);
    if (stage != QLatin1String("spenta"))
        check(windowTitled(stageTitle), stageScreen);
    QCOMPARE(manager.publicScreen(), manager.publicWindow->screen());
}

void TestOutputManager::missingScreenIsReportedOnce()
{
    m_settings->setOutputPublic(QStringLiteral("finestra"));
    m_settings->setOutputStage(QStringLiteral("DISPLAY-SPARITO"));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
    manager.create();

    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).toString(),
             QStringLiteral("Uscita Palco: lo schermo scelto non è stato trovato (o non è "
                            "riconoscibile con certezza), ora è in una finestra. Sceglilo in "
                            "Impostazioni → Uscite e schermi."));
    QQuickWindow *stageWindow = windowTitled(stageTitle);
    QVERIFY(stageWindow->isVisible());
    QCOMPARE(stageWindow->geometry(), computedPlace({720, 405}, {0, 580}));
    QVERIFY(manager.publicWindow->isVisible());
    QCOMPARE(manager.publicWindow->geometry(), computedPlace({960, 540}, {0, 0}));

    // The screens change and it is still missing: no second report; nor after turning it off
    // and back to the same lost choice.
    Q_EMIT m_settings->screensChanged();
    m_settings->setOutputStage(QStringLiteral("spenta"));
    QVERIFY(!stageWindow->isVisible());
    m_settings->setOutputStage(QStringLiteral("DISPLAY-SPARITO"));
    QCOMPARE(reports.size(), 1);

    // Placed otherwise, then lost again: reported again; each output reports under its name.
    m_settings->setOutputStage(QStringLiteral("finestra"));
    // A window chosen on purpose counts as a proper placement and clears the memory of the loss,
    // which turning the output off did not do. The stage then reports again and Regia for the
    // first time: 1 + 1 + 1 = 3.
    m_settings->setOutputStage(QStringLiteral("DISPLAY-SPARITO"));
    m_settings->setOutputRegia(QStringLiteral("DISPLAY-SPARITO"));
    QCOMPARE(reports.size(), 3);
    QVERIFY(reports.at(1).at(0).toString().startsWith(QStringLiteral("Uscita Palco: ")));
    QVERIFY(reports.at(2).at(0).toString().startsWith(QStringLiteral("Uscita Regia: ")));
}

void TestOutputManager::movedWindowStaysWhereTheOperatorPutIt()
{
    m_settings->setOutputPublic(QStringLiteral("finestra"));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    manager.create();
    const QRect moved(30, 70, 400, 300);
    manager.publicWindow->setGeometry(moved);

    // A change to another output must not bring the audience window back to its computed place.
    m_settings->setOutputStage(QStringLiteral("finestra"));
    QCOMPARE(manager.publicWindow->geometry(), moved);

    // Full screen is undone by the next placement.
    manager.publicWindow->showFullScreen();
    // Leaving full screen counts as a new placement: the window returns to the computed place, not
    // to the 400 by 300 geometry set above.
    manager.place();
    QVERIFY(!(manager.publicWindow->windowStates() & Qt::WindowFullScreen));
    QCOMPARE(manager.publicWindow->geometry(), computedPlace({960, 540}, {0, 0}));
}

void TestOutputManager::publicScreenIsTheAudienceWindowsScreen()
{
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    // There is no audience window before create, and the primary screen stands in for its screen.
    QCOMPARE(manager.publicScreen(), QGuiApplication::primaryScreen());
    manager.create();
    QCOMPARE(manager.publicScreen(), manager.publicWindow->screen());
    QVERIFY(manager.publicScreen());
}

void TestOutputManager::statsLineShowsTheMeter()
{
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    // The forced size keeps the picture small and its coordinates known: 400,200 lies inside 480
    // by 270 and away from the corner with the line.
    manager.setWindowSize({480, 270});
    manager.create();
    QQuickWindow *window = manager.publicWindow;
    window->setProperty("showStats", true);
    window->setProperty("continuous", true);
    // The grab needs a window that is shown and exposed, so the picture is taken only after this
    // wait.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QImage picture = window->grabWindow();
    const QString saved = QDir::temp().filePath(QStringLiteral("pubblico-statistiche.png"));
    picture.save(saved);
    qInfo("grab: %s", qPrintable(saved));
    QCOMPARE(picture.size(), QSize(480, 270) * window->devicePixelRatio());
    // The line is drawn in its green near the top-left corner; the rest stays black.
    int green = 0;
    // Only the 200 by 40 corner is searched. A pixel counts when its green channel exceeds 150,
    // and more than 20 are asked for, so small differences in font rendering do not matter.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x)
            green += picture.pixelColor(x, y).green() > 150 ? 1 : 0;
    }
    QVERIFY(green > 20);
    QCOMPARE(picture.pixelColor(400, 200), QColor(Qt::black));

    QQuickItem *line = nullptr;
    // childItems lists direct children only, so the line must stay a direct child of the window's
    // content item to be found.
    const QList<QQuickItem *> items = window->contentItem()->childItems();
    for (QQuickItem *item : items) {
        if (item->property("text").toString().contains(QStringLiteral("fps")))
            line = item;
    }
    QVERIFY(line);
    QCOMPARE(line->property("text").toString(), QStringLiteral("0.0 fps · saltati 0"));
    window->setProperty("showStats", false);
    QVERIFY(!line->isVisible());
}

void TestOutputManager::windowSystemCannotCloseAnOutput()
{
    m_settings->setOutputPublic(QStringLiteral("finestra"));
    m_settings->setOutputStage(QStringLiteral("finestra"));
    m_settings->setOutputRegia(QStringLiteral("finestra"));
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    manager.create();
    const QList<QQuickWindow *> outputs{windowTitled(publicTitle), windowTitled(stageTitle),
                                        windowTitled(regiaTitle)};
    for (QQuickWindow *window : outputs) {
        QVERIFY(window && window->isVisible());
        // What the title bar's button asks for: the output stays on.
        QVERIFY2(!window->close(), qPrintable(window->title()));
        QVERIFY2(window->isVisible(), qPrintable(window->title()));
    }
    // A window of another kind still closes.
    QQuickWindow other;
    // This window lives on the stack and is destroyed when the function returns, before cleanup
    // deletes the remaining top-level windows.
    other.show();
    QVERIFY(other.close());

    // The program's own quit closes them all.
    QEvent quit(QEvent::Quit);
    // Sent directly, so it is handled before the call returns and the windows can be checked at
    // once. sendEvent leaves ownership of the event here, which allows one on the stack.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    for (QQuickWindow *window : outputs)
        QVERIFY2(!window->isVisible(), qPrintable(window->title()));
}

void TestOutputManager::singletonsAreTheStartupObjects()
{
    LiveInputs inputs(m_settings.get(), LiveInputs::NoInputs, nullptr);
    LiveInputs::s_instance = &inputs;
    NetworkOutputs network(m_engine.get(), m_settings.get(), nullptr);
    {
        QQmlComponent component(m_engine.get());
        component.setData("import Quorvella\nimport QtQml\n"
                          "QtObject {\n"
                          "    property var inputs: Inputs\n"
                          "    property var perf: Perf\n"
                          "    property var rete: Rete\n"
                          "    property int most: Inputs.maxInputs\n"
                          "    property string errore: Rete.errore\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///singletons.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Pointers are compared, so a second instance made by the engine for itself would fail.
        QCOMPARE(object->property("inputs").value<QObject *>(), &inputs);
        QCOMPARE(object->property("perf").value<QObject *>(), m_perf.get());
        QCOMPARE(object->property("rete").value<QObject *>(), &network);
        QCOMPARE(object->property("most").toInt(), 4);
        // These objects belong to the test: two are locals and one is held by a unique_ptr. With
        // JavaScript ownership the engine could delete them itself, and they would be freed twice.
        for (QObject *service :
             {static_cast<QObject *>(&inputs), static_cast<QObject *>(m_perf.get()),
              static_cast<QObject *>(&network)})
            QCOMPARE(QJSEngine::objectOwnership(service), QJSEngine::CppOwnership);
    }
    // The engine ends here and not in cleanup, because the locals inputs and network are destroyed
    // when this function returns. Cleanup then finds an empty pointer, and resetting it again does
    // nothing.
    m_engine.reset();
    LiveInputs::s_instance = nullptr;
}

// Written out instead of using QTEST_MAIN because the screens have to be in place before the
// application object starts the platform. PRIMO ends at 1920 and SECONDO at 1920 + 1280 = 3200, so
// the three stand side by side without a gap.
int main(int argc, char **argv)
{
    // The primary screen and two projectors to its right.
    if (!TestSupport::useOffscreenScreens(R"([
            {"name": "PRIMO", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
             "logicalBaseDpi": 96, "dpr": 1},
            {"name": "SECONDO", "x": 1920, "y": 0, "width": 1280, "height": 720,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "TERZO", "x": 3200, "y": 0, "width": 1280, "height": 720,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])"))
        return 1;
    QGuiApplication app(argc, argv);
    TestOutputManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_outputmanager.moc"
