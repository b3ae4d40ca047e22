#include "app/shell.h"

#include "app/commandline.h"
#include "app/framepacer.h"
#include "app/language.h"
#include "app/mediabackend.h"
#include "app/medialog.h"
#include "app/quitguard.h"
#include "app/settingswiring.h"
#include "audio/audioservice.h"
#include "audio/timerservice.h"
#include "content/fonts.h"
#include "media/backgroundservice.h"
#include "media/linkedimageprovider.h"
#include "model/library.h"
#include "model/savewatch.h"
#include "model/shutdown.h"
#include "output/audiooutputs.h"
#include "output/liveinputs.h"
#include "output/networkoutputs.h"
#include "output/outputmanager.h"
#include "output/perfmeter.h"
#include "output/settingscontroller.h"
#include "output/videocaps.h"
#include "remote/qrimageprovider.h"
#include "remote/remoteserver.h"
#include "remote/updateservice.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The shell's console: one line per message, flushed at once.
QTextStream out(stdout);

void say(const QString &line)
{
    out << line << Qt::endl;
}

constexpr int kPoolWaitMs = 15000;
constexpr int kFirstUpdateCheckMs = 90000;
constexpr double kFallbackRefreshHz = 60.0;
// The director window's content is whole by then even where it draws no frames.
constexpr int kContentStepsWithinMs = 3000;
// The height the director window first shows at: its first frame also makes the window's
// drawing context and the first picture of its size, which a software renderer makes slowly.
constexpr int kFirstFrameHeight = 48;

// Demo media ship beside the executable: "../Resources/demo" in a bundle, else "demo".
QString demoDir()
{
    const QString base = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {base + QStringLiteral("/../Resources/demo"), base + QStringLiteral("/demo")}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return QString();
}

QString storedLanguage()
{
    QSettings store;
    return store.value(QStringLiteral("interfaccia/lingua"), QStringLiteral("it")).toString();
}

// Pool jobs that started are waited for, within a deadline; queued ones never run.
bool drainPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->clear();
    // Qt 6.4 has no deadline-timer overload.
    return pool->waitForDone(kPoolWaitMs);
}

// Saves still failing at quit get one more try; what still fails is named on the console, so
// no edit is lost without a word.
void lastSaveTry(SaveWatch &saves)
{
    if (!saves.failing())
        return;
    saves.retry();
    const QStringList left = saves.failedPaths();
    if (!left.isEmpty())
        say(QStringLiteral("Avviso: modifiche non salvate in ") + left.join(QStringLiteral(", ")));
}

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVANO_VERSION));
}

void addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addOptions(CommandLine::options(CommandLine::defaultLibraryDir()));
}

// The help and the refused options are answered before the GUI application exists, so they
// work without a display. The status to end with, or -1 to go on.
int answerWithoutDisplay(int argc, char **argv)
{
    QCoreApplication core(argc, argv);
    setIdentity();
    QCommandLineParser parser;
    addOptions(parser);
    // The toolkit's own options (-platform ...) are the GUI application's, not errors.
    const bool parsed =
        parser.parse(CommandLine::withoutToolkitOptions(QCoreApplication::arguments()));
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(CommandLine::kSelftest) || parser.isSet(CommandLine::kIstantanea)) {
        say(CommandLine::kRefusal);
        return 2;
    }
    if (!parsed) {
        // The same words and status as the parser's own refusal once a display exists.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(parser.errorText()));
        return 1;
    }
    return -1;
}

// Shows the director window so that no frame keeps the GUI thread waiting long, since it waits
// for each frame a window draws on being shown or grown: the first frame, which also makes the
// window's drawing context, is a strip of the window's ground; the next one grows the window to
// its size; the content then comes in steps, one a frame.
void showInSteps(QQuickWindow *window)
{
    const QSize full = window->size();
    QRect frame(QPoint(0, 0), full);
    if (QScreen *screen = window->screen()) {
        // Where the window would have gone whole: centred on the screen where it fits well.
        const QRect available = screen->availableGeometry();
        if (full.width() < available.width() * 8 / 9 && full.height() < available.height() * 8 / 9)
            frame.moveCenter(available.center());
        else
            frame.moveTopLeft(available.topLeft());
    }
    window->setGeometry(
        QRect(frame.topLeft(), QSize(full.width(), std::min(full.height(), kFirstFrameHeight))));

    auto *steps = new QObject(window);
    // The height of the last frame made ready to draw, noted on the render thread while the GUI
    // thread waits for it.
    auto synced = std::make_shared<std::atomic<int>>(0);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, steps, [window, synced] {
        synced->store(qRound(window->contentItem()->height()));
    }, Qt::DirectConnection);
    // Asked to grow once. Until a frame of the grown window is made ready the steps wait: that
    // frame is waited for, and it must not carry the first step as well.
    struct Growth
    {
        bool asked = false;
        int fromHeight = -1;
    };
    auto growth = std::make_shared<Growth>();
    auto grow = [window, full, growth] {
        if (growth->asked)
            return;
        growth->asked = true;
        if (window->height() < full.height()) {
            growth->fromHeight = window->height();
            window->resize(full);
        }
    };
    // Emitted on the render thread once a frame is on screen; the next step is taken on the GUI
    // thread, and a frame asked for even where the step changes nothing.
    QObject::connect(window, &QQuickWindow::frameSwapped, steps, [window, steps, grow, growth, synced] {
        grow();
        if (growth->fromHeight >= 0) {
            if (synced->load() <= growth->fromHeight)
                return;
            growth->fromHeight = -1;
        }
        const int step = window->property("drawStep").toInt();
        if (step >= window->property("drawSteps").toInt()) {
            steps->deleteLater();
            return;
        }
        window->setProperty("drawStep", step + 1);
        window->update();
    }, Qt::QueuedConnection);
    // A window that draws no frames (hidden at once, or drawn only for grabs) still gets its size
    // and its whole content.
    QTimer::singleShot(kContentStepsWithinMs, steps, [window, grow, growth] {
        grow();
        growth->fromHeight = -1;
        window->setProperty("drawStep", window->property("drawSteps"));
    });
    window->setVisible(true);
}

// The audience window draws the next take's slide unseen once the director window stands whole,
// or once its steps' time is up: that long frame then meets none of the start's exposes, in which
// the GUI thread would wait for it.
void warmUpAfterStart(QQuickWindow *director, QQuickWindow *audience)
{
    auto *watch = new QObject(director);
    const auto start = [watch, audience = QPointer<QQuickWindow>(audience)] {
        if (audience)
            audience->setProperty("warmUp", true);
        watch->deleteLater();
    };
    QObject::connect(director, &QQuickWindow::frameSwapped, watch, [director, start] {
        if (director->property("drawStep").toInt() >= director->property("drawSteps").toInt())
            start();
    }, Qt::QueuedConnection);
    QTimer::singleShot(kContentStepsWithinMs, watch, start);
}

} // namespace

int qMain(int argc, char **argv)
{
    chooseMediaBackend();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.ffmpeg*.info=false\n"
                                                    "qt.multimedia.ffmpeg*.debug=false"));
    quietMediaProbing();

    if (const int status = answerWithoutDisplay(argc, argv); status >= 0)
        return status;

    // A widget application: the file and colour dialogs are the toolkit's widget dialogs.
    QApplication app(argc, argv);
    // No frame a window asks for waits for the one before: the GUI thread stays free meanwhile.
    WindowPacing pacing;
    app.installEventFilter(&pacing);
    setIdentity();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brevano"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Quorvella/risorse/icona.png")));
    QQuickStyle::setStyle(QStringLiteral("QuorvellaStyle"));

    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);

    const QString language =
        parser.isSet(CommandLine::kLingua) ? parser.value(CommandLine::kLingua) : storedLanguage();
    if (!applyLanguage(language))
        say(languageWarning(language));
    if (!Fonts::registerBundled())
        say(QStringLiteral("Avviso: font Montserrat o Inter non caricato"));

    const QString libraryRoot = parser.value(CommandLine::kLibreria);
    const bool noHevc =
        VideoCaps::hevcHardwareDecode() ? parser.isSet(CommandLine::kSenzaHevc) : true;

    LiveState live(nullptr);
    LiveState::s_instance = &live;

    const QString demo = demoDir();
    const QString demoBackgrounds = demo.isEmpty() ? QString() : demo + QStringLiteral("/sfondi");
    Library::setSeedLanguage(language);
    ShowController::setInterfaceLanguage(language.isNull() ? QStringLiteral("") : language);
    Library::setSeedDemoDir(demo);

    SaveWatch saves(nullptr);
    SaveWatch::s_instance = &saves;

    ShowController show(libraryRoot, parser.value(CommandLine::kSfondi), demoBackgrounds, noHevc,
                        &live, nullptr);
    ShowController::s_instance = &show;

    SettingsController settings(show.libraryDir(), nullptr);
    SettingsController::s_instance = &settings;

    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    LiveInputs::s_instance = &inputs;
    SettingsWiring::handInputs(show, inputs);
    QObject::connect(&inputs, &LiveInputs::changed, &show,
                     [&show, &inputs] { SettingsWiring::handInputs(show, inputs); });

    TimerService timers(show.libraryDir(), nullptr);
    TimerService::s_instance = &timers;

    // Before anything that plays: every player asks it whether it may sound.
    AudioOutputs audioOutputs(nullptr);
    AudioOutputs::s_instance = &audioOutputs;

    AudioService audio(show.libraryDir(), &settings, nullptr);
    audio.setLinkedFiles(show.linkedFiles());

    RemoteServer remote(&show, &live, &settings, nullptr);

    SettingsWiring::applyTheme(settings);
    QObject::connect(&settings, &SettingsController::uiThemeChanged, &app,
                     [&settings] { SettingsWiring::applyTheme(settings); });
    SettingsWiring::applyLiveOptions(live, settings);
    QObject::connect(&settings, &SettingsController::liveChanged, &live,
                     [&live, &settings] { SettingsWiring::applyLiveOptions(live, settings); });

    PerfMeter perf(nullptr);
    PerfMeter::s_instance = &perf;

    UpdateService updates(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                          UpdateService::defaultUrl(), QCoreApplication::applicationVersion(),
                          &settings, nullptr);
    UpdateService::s_instance = &updates;

    QQmlApplicationEngine engine;
    // Qt 6.4 does not look in the resources' module folder by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("collegati"), new LinkedImageProvider);
    engine.addImageProvider(QStringLiteral("qr"), new QrImageProvider);
    QObject::connect(&settings, &SettingsController::languageChanged, &engine,
                     [&settings, &engine] { followLanguageSetting(settings, engine); });

    NetworkOutputs network(&engine, &settings, nullptr);

    OutputManager outputs(&engine, &settings, nullptr);
    if (parser.isSet(CommandLine::kFinestra))
        outputs.setWindowSize(CommandLine::parseWindowSize(parser.value(CommandLine::kDimensione)));
    QObject::connect(&outputs, &OutputManager::screenNotFound, &show,
                     [&show](const QString &text) { show.tell(text, true); });
    outputs.create();
    if (!outputs.publicWindow) {
        say(QStringLiteral("Uscita non creata"));
        // Jobs the show controller queued at start (background scan) must not outlive it.
        Shutdown::closing.store(true);
        if (!drainPool()) {
            settings.sync();
            std::fflush(nullptr);
            std::_Exit(2);
        }
        return 2;
    }
    outputs.publicWindow->setProperty("showStats", parser.isSet(CommandLine::kStatistiche));
    outputs.publicWindow->setProperty("continuous", false);
    outputs.publicWindow->setProperty("warmUp", false);
    QScreen *screen = outputs.publicScreen();
    perf.attach(outputs.publicWindow, screen ? screen->refreshRate() : kFallbackRefreshHz);

    QuitGuard guard;
    // Made hidden and without its content: showInSteps shows it.
    engine.setInitialProperties({{QStringLiteral("drawStep"), 0}, {QStringLiteral("visible"), false}});
    // Qt 6.4 cannot load a document by module and type name: the module's resource path serves.
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvella/Control.qml")));
    engine.setInitialProperties({});
    QObject *control = engine.rootObjects().value(0);
    if (auto *window = qobject_cast<QQuickWindow *>(control)) {
        showInSteps(window);
        warmUpAfterStart(window, outputs.publicWindow);
    } else {
        outputs.publicWindow->setProperty("warmUp", true);
    }
    if (control) {
        guard.setControl(control);
        app.installEventFilter(&guard);
    }

    network.apply();
    remote.apply();
    updates.start(kFirstUpdateCheckMs);

    const int status = QGuiApplication::exec();

    show.saveTimer().stop();
    show.library().flushDeferred();
    // The playlists' writer works in the background: what it still holds lands before the last try.
    audio.finishSaves();
    lastSaveTry(saves);
    Shutdown::closing.store(true);
    if (!drainPool()) {
        // Background work is stuck: end now, but keep the settings the operator just changed.
        settings.sync();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
