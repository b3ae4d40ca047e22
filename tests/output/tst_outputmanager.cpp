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
    const int right = area.left() + area.width() - 1;
    return {std::max(area.left(), right - (size.width() + offset.x() + 20)),
            area.top() + offset.y() + 40, size.width(), size.height()};
}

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
    void singletonsAreTheStartupObjects();

private:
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
    m_engine.reset();
    PerfMeter::s_instance = nullptr;
    SettingsController::s_instance = nullptr;
    m_perf.reset();
    m_settings.reset();
}

void TestOutputManager::windowModeShowsOnlyTheAudience_data()
{
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QStringLiteral("auto") << QStringLiteral("spenta")
                                  << QSize(960, 540);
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
    QCOMPARE(manager.forcedWindowSize, QSize(-1, -1));
    manager.setWindowSize(size);
    QCOMPARE(manager.forcedWindowSize, size);
    QSignalSpy reports(&manager, &OutputManager::screenNotFound);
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
    QTest::newRow("auto takes the second screen")
        << QStringLiteral("auto") << off << off << second << QString() << QStringList{};
    QTest::newRow("stage by name")
        << QStringLiteral("finestra") << second << off << QString() << second << QStringList{};
    QTest::newRow("a name taken by the audience is not found")
        << QStringLiteral("auto") << second << off << second << QString()
        << QStringList{QStringLiteral("Palco")};
    QTest::newRow("never full screen on the primary screen")
        << QStringLiteral("PRIMO") << off << QStringLiteral("PRIMO") << QString() << QString()
        << QStringList{QStringLiteral("Pubblico"), QStringLiteral("Regia")};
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
    for (const QList<QVariant> &args : std::as_const(spy))
        reported.append(args.at(0).toString().section(QLatin1Char(':'), 0, 0).mid(7));
    QCOMPARE(reported, reports);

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

    m_settings->setOutputStage(QStringLiteral("finestra"));
    QCOMPARE(manager.publicWindow->geometry(), moved);

    // Full screen is undone by the next placement.
    manager.publicWindow->showFullScreen();
    manager.place();
    QVERIFY(!(manager.publicWindow->windowStates() & Qt::WindowFullScreen));
    QCOMPARE(manager.publicWindow->geometry(), computedPlace({960, 540}, {0, 0}));
}

void TestOutputManager::publicScreenIsTheAudienceWindowsScreen()
{
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    QCOMPARE(manager.publicScreen(), QGuiApplication::primaryScreen());
    manager.create();
    QCOMPARE(manager.publicScreen(), manager.publicWindow->screen());
    QVERIFY(manager.publicScreen());
}

void TestOutputManager::statsLineShowsTheMeter()
{
    OutputManager manager(m_engine.get(), m_settings.get(), nullptr);
    manager.setWindowSize({480, 270});
    manager.create();
    QQuickWindow *window = manager.publicWindow;
    window->setProperty("showStats", true);
    window->setProperty("continuous", true);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QImage picture = window->grabWindow();
    const QString saved = QDir::temp().filePath(QStringLiteral("pubblico-statistiche.png"));
    picture.save(saved);
    qInfo("grab: %s", qPrintable(saved));
    QCOMPARE(picture.size(), QSize(480, 270) * window->devicePixelRatio());
    // The line is drawn in its green near the top-left corner; the rest stays black.
    int green = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x)
            green += picture.pixelColor(x, y).green() > 150 ? 1 : 0;
    }
    QVERIFY(green > 20);
    QCOMPARE(picture.pixelColor(400, 200), QColor(Qt::black));

    QQuickItem *line = nullptr;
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
        QCOMPARE(object->property("inputs").value<QObject *>(), &inputs);
        QCOMPARE(object->property("perf").value<QObject *>(), m_perf.get());
        QCOMPARE(object->property("rete").value<QObject *>(), &network);
        QCOMPARE(object->property("most").toInt(), 4);
        for (QObject *service :
             {static_cast<QObject *>(&inputs), static_cast<QObject *>(m_perf.get()),
              static_cast<QObject *>(&network)})
            QCOMPARE(QJSEngine::objectOwnership(service), QJSEngine::CppOwnership);
    }
    m_engine.reset();
    LiveInputs::s_instance = nullptr;
}

int main(int argc, char **argv)
{
    // Two screens side by side, as at a desk with one projector.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = QDir::temp().filePath(QStringLiteral("schermi.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [
            {"name": "PRIMO", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
             "logicalBaseDpi": 96, "dpr": 1},
            {"name": "SECONDO", "x": 1920, "y": 0, "width": 1280, "height": 720,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    TestOutputManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_outputmanager.moc"
