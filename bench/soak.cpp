// The on-air scene left running, to find crashes that come once in hours: the program's own entry
// function on a real display (Xvfb) with Mesa's software OpenGL and the threaded render loop, the
// audience, stage and video-mixer outputs each in a window. A video background and a video slide
// with sound go on air, text slides are taken and blanked, the background goes off and on again,
// the side panels open and close with their glass over the video, and the audio panel plays a
// playlist whose first track cannot be read, for the time given.
//
// The program runs in a child process, so that a crash is seen from outside: its exit (normal, by
// code, by signal), a sanitizer's report in its log, and the last lines of that log are printed.
// One JSON line on standard output.
// bench_soak [--minutes 30] [--seed 1] [--render-loop threaded] [--log FILE] [--demo DIR]
//            [--library DIR]
#include "app/shell.h"
#include "audio/audioservice.h"
#include "bench/benchsupport.h"
#include "common/testaudio.h"
#include "common/testvideo.h"
#include "output/settingscontroller.h"
#include "show/showcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

extern char **environ;

namespace {

const QString kResultMark = QStringLiteral("soak-child ");

// ---- The child: the program itself, driven from inside its event loop. ----

bool childMode = false;
int minutes = 30;
quint32 seed = 1;
QString soundsDir;
QElapsedTimer soakClock;
QQuickWindow *director = nullptr;
QList<QQuickWindow *> outputs;

struct Frames
{
    std::atomic<int> swaps{0};
    // Frames swapped on a thread other than the GUI thread: the threaded render loop.
    std::atomic<int> offGuiThread{0};
};
Frames directorFrames;
Frames outputFrames;

struct Scene
{
    QString videoBlock;
    QString textBlock;
    QString background;
    QString playlist;
    QRandomGenerator random;
    int rounds = 0;
    int steps = 0;
    int errors = 0;
    // Rounds that ended with the video slide playing on the audience window and the video
    // background on air: the scene the soak is for.
    int videoSlideRounds = 0;
    int videoBackgroundRounds = 0;
} scene;
QQuickWindow *audience = nullptr;

QVariant evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(director), director, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError()) {
        ++scene.errors;
        std::fprintf(stderr, "soak: %s\n", qUtf8Printable(expression.error().toString()));
    }
    return value;
}

void countFrames(QQuickWindow *window, Frames *frames)
{
    QThread *gui = QThread::currentThread();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames, gui] {
        ++frames->swaps;
        if (QThread::currentThread() != gui)
            ++frames->offGuiThread;
    }, Qt::DirectConnection);
}

void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

void takeFirstSlideOf(const QString &block)
{
    evaluate(QStringLiteral("Show.selectItem('%1'); if (Show.slides.count > 0) "
                            "Show.take(Show.slides.get(0).key)")
                 .arg(block));
}

const QStringList kPanels = {QStringLiteral("audio"), QStringLiteral("media"),
                             QStringLiteral("libreria"), QStringLiteral("template"),
                             QStringLiteral("bibbia")};

void openPanel(const QString &id)
{
    evaluate(QStringLiteral("UiState.panel = '%1'").arg(id));
}

void playPlaylist()
{
    AudioService *audio = AudioService::s_instance;
    if (audio && !scene.playlist.isEmpty())
        audio->play(scene.playlist, QString());
}

// One round of the operator's work; each step after a pause of its own, so the steps meet the
// frames, the decoders and the panels' motions at ever different moments.
const QList<std::function<void()>> kRound = {
    [] { takeFirstSlideOf(scene.videoBlock); },
    [] { evaluate(QStringLiteral("Show.setBackground('%1')").arg(scene.background)); },
    [] { openPanel(QStringLiteral("audio")); },
    [] { takeFirstSlideOf(scene.textBlock); },
    [] { openPanel(kPanels.at(scene.random.bounded(int(kPanels.size())))); },
    [] { evaluate(QStringLiteral("Show.clearText()")); },
    [] { openPanel(QString()); },
    [] { evaluate(QStringLiteral("Show.clearBackground()")); },
    [] { takeFirstSlideOf(scene.videoBlock); },
    [] { openPanel(QStringLiteral("audio")); },
    [] { evaluate(QStringLiteral("Show.setBackground('%1')").arg(scene.background)); },
    [] {
        if (scene.rounds % 3 == 0)
            playPlaylist();
    },
    [] { openPanel(QString()); },
};

// A video slide's player in the window's visual tree: a loader's item is its child there.
bool hasVideoSlide(QQuickItem *item)
{
    if (item->objectName() == QLatin1String("player")
        && item->inherits("QQuickVideoOutput"))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), hasVideoSlide);
}

void step()
{
    if (soakClock.elapsed() >= qint64(minutes) * 60000) {
        const QJsonObject result{
            {QStringLiteral("minutes"), Bench::rounded(double(soakClock.elapsed()) / 60000.0)},
            {QStringLiteral("rounds"), scene.rounds},
            {QStringLiteral("steps"), scene.steps},
            {QStringLiteral("scriptErrors"), scene.errors},
            {QStringLiteral("roundsWithVideoSlide"), scene.videoSlideRounds},
            {QStringLiteral("roundsWithVideoBackground"), scene.videoBackgroundRounds},
            {QStringLiteral("directorFrames"), directorFrames.swaps.load()},
            {QStringLiteral("outputFrames"), outputFrames.swaps.load()},
            {QStringLiteral("framesOffGuiThread"),
             directorFrames.offGuiThread.load() + outputFrames.offGuiThread.load()}};
        std::printf("%s%s\n", qPrintable(kResultMark),
                    QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        finish(0);
        return;
    }
    const int at = scene.steps % int(kRound.size());
    kRound.at(at)();
    ++scene.steps;
    if (at + 1 == kRound.size()) {
        ++scene.rounds;
        if (audience && hasVideoSlide(audience->contentItem()))
            ++scene.videoSlideRounds;
        if (evaluate(QStringLiteral("String(Live.backgroundUrl).indexOf('Onde') >= 0")).toBool())
            ++scene.videoBackgroundRounds;
        // Without a window manager the director window, raised by a click, may cover them.
        for (QQuickWindow *window : std::as_const(outputs))
            window->raise();
        if (scene.rounds % 20 == 0)
            std::fprintf(stderr,
                         "soak: %d rounds in %.1f min, frames %d director, %d outputs; video "
                         "slide in %d, video background in %d\n",
                         scene.rounds, double(soakClock.elapsed()) / 60000.0,
                         directorFrames.swaps.load(), outputFrames.swaps.load(),
                         scene.videoSlideRounds, scene.videoBackgroundRounds);
    }
    QTimer::singleShot(scene.random.bounded(40, 1500), step);
}

bool prepareScene()
{
    AudioService *audio = AudioService::s_instance;
    SettingsController *settings = SettingsController::s_instance;
    if (!audio || !settings) {
        Bench::fail(QStringLiteral("no audio service or settings"));
        return false;
    }
    // The stage and the video-mixer outputs in windows of their own beside the audience's.
    settings->setOutputStage(QStringLiteral("finestra"));
    settings->setOutputRegia(QStringLiteral("finestra"));

    evaluate(QStringLiteral("Show.selectScaletta(0)"));
    scene.textBlock = evaluate(QStringLiteral("Show.items.count > 0 ? Show.items.get(0).key : ''"))
                          .toString();
    evaluate(QStringLiteral("Show.addMediaTo('media/suono.mp4', '', -1, 0)"));
    scene.videoBlock = evaluate(QStringLiteral("Show.currentUid")).toString();
    scene.background = evaluate(QStringLiteral(
                                    "(function () {"
                                    "  for (var i = 0; i < Show.backgrounds.count; ++i) {"
                                    "    var key = Show.backgrounds.get(i).key;"
                                    "    if (String(key).indexOf('Onde') >= 0) return key;"
                                    "  }"
                                    "  return '';"
                                    "})()"))
                           .toString();
    if (scene.textBlock.isEmpty() || scene.videoBlock.isEmpty() || scene.videoBlock == scene.textBlock
        || scene.background.isEmpty()) {
        Bench::fail(QStringLiteral("scene not ready: text block '%1', video block '%2', "
                                   "background '%3'")
                        .arg(scene.textBlock, scene.videoBlock, scene.background));
        return false;
    }

    scene.playlist = audio->addPlaylist(
        QStringLiteral("Soak"),
        {soundsDir + QStringLiteral("/illeggibile.mp3"), soundsDir + QStringLiteral("/tono.wav")});
    audio->setRepeat(scene.playlist, QStringLiteral("playlist"));
    playPlaylist();
    return true;
}

void waitForTheWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !window->isExposed())
            continue;
        if (!director && window->title() == QLatin1String("Brevano")) {
            director = quick;
            countFrames(director, &directorFrames);
            evaluate(QStringLiteral("if (!Live.outputOn) Show.toggleOutput()"));
        } else if (window->title().startsWith(QStringLiteral("Brevano ·"))
                   && !outputs.contains(quick)) {
            outputs << quick;
            countFrames(quick, &outputFrames);
            if (window->title() == QStringLiteral("Brevano · Pubblico"))
                audience = quick;
            quick->raise();
        }
    }
    // The audience, stage and video-mixer windows.
    if (director && outputs.size() >= 3 && ShowController::s_instance) {
        if (!prepareScene()) {
            finish(1);
            return;
        }
        soakClock.start();
        std::fprintf(stderr, "soak: on air for %d minutes, seed %u, render loop %s\n", minutes,
                     seed, qgetenv("QSG_RENDER_LOOP").constData());
        QTimer::singleShot(0, step);
        return;
    }
    if (director && !outputs.isEmpty() && SettingsController::s_instance) {
        SettingsController::s_instance->setOutputStage(QStringLiteral("finestra"));
        SettingsController::s_instance->setOutputRegia(QStringLiteral("finestra"));
    }
    static QElapsedTimer waited;
    if (!waited.isValid())
        waited.start();
    static qint64 toldAt = 0;
    if (waited.elapsed() - toldAt > 15000) {
        toldAt = waited.elapsed();
        for (QWindow *window : QGuiApplication::topLevelWindows())
            std::fprintf(stderr, "soak: waiting, window '%s' %s %s\n",
                         qUtf8Printable(window->title()), window->isVisible() ? "shown" : "hidden",
                         window->isExposed() ? "exposed" : "unexposed");
    }
    if (waited.elapsed() > 300000) {
        Bench::fail(QStringLiteral("the director and output windows did not appear (%1 outputs)")
                        .arg(outputs.size()));
        finish(1);
        return;
    }
    QTimer::singleShot(20, waitForTheWindows);
}

void whenTheApplicationExists()
{
    // On every application object: the program may make an earlier one for its command line.
    if (!childMode)
        return;
    scene.random.seed(seed);
    QTimer::singleShot(0, waitForTheWindows);
}

int runChild(const Bench::Options &options)
{
    childMode = true;
    minutes = std::max(1, options.number(QStringLiteral("minutes"), minutes));
    seed = quint32(options.number(QStringLiteral("seed"), int(seed)));
    soundsDir = options.text(QStringLiteral("sounds"));
    const QByteArray root = options.text(QStringLiteral("library")).toLocal8Bit();
    return qMain({"brevano", "--libreria", root});
}

// ---- The parent: the scene's files, the child, and what became of it. ----

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The library, the background video from the demo media, the video with sound in the library's
// media, and beside it the playlist's tracks: one of them not audio at all.
bool prepareFiles(const QString &scratch, const QString &library, const QString &demo,
                  QString *error)
{
    if (!QFileInfo::exists(library + QStringLiteral("/eventi"))) {
        Bench::LibrarySpec spec;
        spec.songs = 60;
        spec.events = 3;
        if (!Bench::generateLibrary(library, spec, error))
            return false;
    }
    const QString waves = demo + QStringLiteral("/sfondi/Onde.mov");
    const QString background = library + QStringLiteral("/sfondi/Onde.mov");
    if (!QFileInfo::exists(background) && !QFile::copy(waves, background)) {
        *error = QStringLiteral("no background video at %1 (build with BREVANO_DEMO=ON)").arg(waves);
        return false;
    }
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    if (!writeFile(library + QStringLiteral("/media/suono.mp4"),
                   TestSupport::motionJpegAvi(QSize(640, 360), 250, QColor(), true))
        || !writeFile(scratch + QStringLiteral("/suoni/illeggibile.mp3"), noise)
        || !writeFile(scratch + QStringLiteral("/suoni/tono.wav"), TestSupport::toneWav())) {
        *error = QStringLiteral("media not written in %1").arg(scratch);
        return false;
    }
    return true;
}

QString tail(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> all = file.readAll().split('\n');
    return QString::fromUtf8(all.mid(std::max<qsizetype>(0, all.size() - lines)).join('\n'));
}

int runParent(const QCoreApplication &app, const Bench::Options &options)
{
    QTemporaryDir scratchDir;
    if (!scratchDir.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    const QString scratch = scratchDir.path();
    QString library = options.text(QStringLiteral("library"));
    if (library.isEmpty())
        library = scratch + QStringLiteral("/libreria");
    const QString demo = options.text(QStringLiteral("demo"),
                                      app.applicationDirPath() + QStringLiteral("/../app/demo"));
    QString error;
    if (!prepareFiles(scratch, library, demo, &error)) {
        Bench::fail(error);
        return 1;
    }
    const QString log = options.text(QStringLiteral("log"), scratch + QStringLiteral("/soak.log"));
    const int soakMinutes = std::max(1, options.number(QStringLiteral("minutes"), minutes));
    const QByteArray loop = options.text(QStringLiteral("render-loop"), QStringLiteral("threaded"))
                                .toLocal8Bit();

    // Settings of its own, so the soak never changes the operator's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch + QStringLiteral("/config")));
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("QSG_RENDER_LOOP", loop);
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        Bench::fail(QStringLiteral("no display: run it under xvfb-run"));
        return 2;
    }

    const QByteArray self = QFile::encodeName(app.applicationFilePath());
    const QByteArray libraryArg = QFile::encodeName(library);
    const QByteArray minutesArg = QByteArray::number(soakMinutes);
    const QByteArray seedArg = options.text(QStringLiteral("seed"), QStringLiteral("1")).toLatin1();
    const QByteArray soundsArg = QFile::encodeName(scratch + QStringLiteral("/suoni"));
    QList<QByteArray> arguments{self,      "--child",   "--library", libraryArg, "--minutes",
                                minutesArg, "--seed",   seedArg,     "--sounds", soundsArg};
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const QByteArray logPath = QFile::encodeName(log);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    QElapsedTimer wall;
    wall.start();
    const int spawned = posix_spawn(&child, self.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        Bench::fail(QStringLiteral("the program did not start: %1").arg(strerror(spawned)));
        return 1;
    }

    // Start-up under the sanitizers takes minutes; past this the program is taken as hung.
    const qint64 limitMs = qint64(soakMinutes) * 60000 + 600000;
    int status = 0;
    bool hung = false;
    while (true) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (wall.elapsed() > limitMs && !hung) {
            hung = true;
            kill(child, SIGABRT);
        }
        QThread::msleep(500);
    }

    const QString text = tail(log, 1000000);
    QJsonObject childResult;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(kResultMark))
            childResult = QJsonDocument::fromJson(line.mid(kResultMark.size()).toUtf8()).object();
    }
    const bool signalled = WIFSIGNALED(status);
    const bool sanitizer = text.contains(QStringLiteral("ERROR: AddressSanitizer"))
                           || text.contains(QStringLiteral("runtime error:"))
                           || text.contains(QStringLiteral("ERROR: LeakSanitizer"));
    QJsonObject result{
        {QStringLiteral("bench"), QStringLiteral("soak")},
        {QStringLiteral("minutesAsked"), soakMinutes},
        {QStringLiteral("wallMinutes"), Bench::rounded(double(wall.elapsed()) / 60000.0)},
        {QStringLiteral("renderLoop"), QString::fromLatin1(loop)},
        {QStringLiteral("exitCode"), WIFEXITED(status) ? WEXITSTATUS(status) : -1},
        {QStringLiteral("signal"), signalled ? WTERMSIG(status) : 0},
        {QStringLiteral("hung"), hung},
        {QStringLiteral("sanitizerReport"), sanitizer},
        {QStringLiteral("log"), log},
        {QStringLiteral("scene"), childResult}};
    const bool crashed = signalled || sanitizer || hung
                         || (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                         || childResult.isEmpty();
    result.insert(QStringLiteral("crashed"), crashed);
    Bench::print(result);
    if (crashed) {
        std::fprintf(stderr, "---- the last lines of %s ----\n%s\n", qUtf8Printable(log),
                     qUtf8Printable(tail(log, 80)));
        // The log outlives the scratch folder when it lies inside it.
        if (log.startsWith(scratch)) {
            const QString kept = QDir::tempPath()
                                 + QStringLiteral("/brevano-soak-%1.log").arg(child);
            QFile::copy(log, kept);
            std::fprintf(stderr, "log kept as %s\n", qUtf8Printable(kept));
        }
    }
    return crashed ? 1 : 0;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    const Bench::Options options(argc, argv);
    if (options.flag(QStringLiteral("child")))
        return runChild(options);
    QCoreApplication app(argc, argv);
    return runParent(app, options);
}
