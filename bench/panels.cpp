// Side panels: the program's own entry function (--finestra) on the library given, offscreen with
// the software renderer. The song library panel opened and a six-letter filter typed one key a
// frame; then the Bible panel with Psalm 119 opened; then the audio panel on a playlist of 2,000
// tracks with a player that makes no sound, its rows read again and its position advancing; then
// the template panel on 50 slide templates, opened and remade after the templates changed; then
// the media panel on 2,000 library pictures and 500 linked ones, opened, re-read and scrolled.
// bench_panels --library DIR [--filter grazia]
#include "app/shell.h"
#include "audio/audioservice.h"
#include "bench/benchsupport.h"
#include "model/library.h"
#include "show/showcontroller.h"
#include "tests/common/fakeaudioplayer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

QElapsedTimer benchClock;
QString filterWord;
QQuickWindow *director = nullptr;

// The frame's own work, from its start to the picture: the render loop's wait for the next
// frame tick is not the panel's time.
struct FrameClock
{
    qint64 beginNs = 0;
    qint64 swappedNs = 0;
    int swaps = 0;
} frames;

QVariant evaluate(QObject *scope, const QString &script)
{
    QQmlExpression expression(qmlContext(scope), scope, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        Bench::fail(expression.error().toString());
    return value;
}

// Spins until the next picture is out; false after a second without one.
bool nextFrame()
{
    const int before = frames.swaps;
    QElapsedTimer waited;
    waited.start();
    director->update();
    while (frames.swaps == before && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return frames.swaps != before;
}

void settle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QQuickItem *panelDocument()
{
    auto *body = director->findChild<QQuickItem *>(QStringLiteral("panelBody"));
    return body ? body->property("item").value<QQuickItem *>() : nullptr;
}

// The time of a change made by `change` until its frame is out: the change itself plus the
// work of the frame that shows it.
double changeToFrameMs(const std::function<void()> &change)
{
    QElapsedTimer clock;
    clock.start();
    change();
    const double changeMs = double(clock.nsecsElapsed()) / 1e6;
    if (!nextFrame())
        return -1.0;
    return changeMs + double(frames.swappedNs - frames.beginNs) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values[values.size() / 2];
}

void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

// CPU time of the calling thread: the GUI thread's own work, without the waits for workers.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A small real picture, different for every n, as a camera or a slide export leaves it.
bool writePicture(const QString &path, int n)
{
    QImage image(480, 270, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 120, 90 + (n * 13) % 120));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((n * 71 + 180) % 360, 160, 220));
    painter.drawEllipse(QPoint(60 + (n * 29) % 360, 135), 70, 70);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRect(0, 200, 480, 70);
    painter.end();
    return image.save(path, nullptr, 85);
}

// The media panel: 2,000 pictures in the library's media folder and 500 linked ones in four
// folders outside it (all removed again at the end). Ready and re-read on mediaChanged, timed
// on the GUI thread's clock; then the grid scrolled from top to bottom one row of tiles a frame.
bool measureMedia(QJsonObject *figures)
{
    Library &library = ShowController::s_instance->library();
    const QString mediaDir = library.mediaDir();
    QDir().mkpath(mediaDir);
    QStringList made;
    for (int i = 0; i < 2000; ++i) {
        const QString path
            = mediaDir + QStringLiteral("/banco-%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!writePicture(path, i)) {
            Bench::fail(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
        made << path;
    }
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    QStringList linked;
    for (int f = 0; f < 4; ++f) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        for (int i = 0; i < 125; ++i) {
            const QString path = folders.back()->filePath(
                QStringLiteral("collegata-%1.png").arg(f * 125 + i, 3, 10, QLatin1Char('0')));
            if (!writePicture(path, 5000 + f * 125 + i)) {
                Bench::fail(QStringLiteral("cannot write %1").arg(path));
                return false;
            }
            linked << path;
        }
    }
    library.addLinked(linked);
    const auto cleanUp = [&] {
        evaluate(director, QStringLiteral("UiState.panel = ''"));
        settle(300);
        {
            Library::LinkedBatch batch(library);
            for (const QString &path : std::as_const(linked))
                library.removeLinked(path);
        }
        for (const QString &path : std::as_const(made))
            QFile::remove(path);
    };

    evaluate(director, QStringLiteral("UiState.panel = ''"));
    settle(800);
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = threadCpuMs();
    evaluate(director, QStringLiteral("UiState.panel = 'media'"));
    QQuickItem *panel = panelDocument();
    const bool shown = panel && nextFrame();
    const double readyCpuMs = threadCpuMs() - cpuStart;
    const double readyMs = double(clock.nsecsElapsed()) / 1e6;
    auto *grid = panel ? panel->findChild<QQuickItem *>(QStringLiteral("grid")) : nullptr;
    const int tiles = grid ? grid->property("count").toInt() : 0;
    if (!shown || tiles < 2500) {
        Bench::fail(QStringLiteral("the media panel did not show the files (%1 tiles)").arg(tiles));
        cleanUp();
        return false;
    }
    settle(800);

    QList<double> refreshMs;
    QList<double> refreshCpuMs;
    for (int i = 0; i < 10; ++i) {
        const double cpu = threadCpuMs();
        refreshMs << changeToFrameMs(
            [&] { evaluate(director, QStringLiteral("Show.mediaChanged()")); });
        refreshCpuMs << threadCpuMs() - cpu;
    }
    settle(800);

    // One row of tiles a frame, as a quick wheel or a dragged scroll bar moves it.
    QList<double> scrollMs;
    const qreal step = grid->property("cellHeight").toReal();
    const qreal end = grid->property("contentHeight").toReal() - grid->height();
    for (qreal y = step; y < end + step; y += step) {
        const qreal to = std::min(y, end);
        scrollMs << changeToFrameMs([&] { grid->setProperty("contentY", to); });
    }
    const bool reachedEnd = grid->property("atYEnd").toBool();
    cleanUp();
    if (!reachedEnd) {
        Bench::fail(QStringLiteral("the media grid did not scroll to its end"));
        return false;
    }

    figures->insert(QStringLiteral("mediaTiles"), tiles);
    figures->insert(QStringLiteral("mediaReadyMs"), Bench::rounded(readyCpuMs));
    figures->insert(QStringLiteral("mediaReadyWallMs"), Bench::rounded(readyMs));
    figures->insert(QStringLiteral("mediaRefreshLongestMs"),
                    Bench::rounded(*std::max_element(refreshCpuMs.begin(), refreshCpuMs.end())));
    figures->insert(QStringLiteral("mediaRefreshLongestWallMs"),
                    Bench::rounded(*std::max_element(refreshMs.begin(), refreshMs.end())));
    figures->insert(QStringLiteral("mediaScrollFrames"), int(scrollMs.size()));
    figures->insert(QStringLiteral("mediaScrollFrameLongestMs"),
                    Bench::rounded(*std::max_element(scrollMs.begin(), scrollMs.end())));
    figures->insert(QStringLiteral("mediaScrollFrameMedianMs"), Bench::rounded(median(scrollMs)));
    return true;
}

void measure()
{
    QObject::connect(director, &QQuickWindow::beforeFrameBegin, director,
                     [] { frames.beginNs = benchClock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(director, &QQuickWindow::frameSwapped, director, [] {
        frames.swappedNs = benchClock.nsecsElapsed();
        ++frames.swaps;
    }, Qt::DirectConnection);
    settle(1000);

    // The library panel: from the request to its first picture, as the operator waits for it.
    const int songs = evaluate(director, QStringLiteral("Show.songs.count")).toInt();
    QElapsedTimer clock;
    clock.start();
    evaluate(director, QStringLiteral("UiState.panel = 'libreria'"));
    QQuickItem *library = panelDocument();
    const bool shown = library && nextFrame();
    const double readyMs = double(clock.nsecsElapsed()) / 1e6;
    if (!shown) {
        Bench::fail(QStringLiteral("the library panel did not open"));
        finish(1);
        return;
    }
    settle(800);

    auto *field = library->findChild<QQuickItem *>(QStringLiteral("filterField"));
    auto *list = library->findChild<QQuickItem *>(QStringLiteral("songList"));
    QList<double> keyMs;
    QJsonArray rows;
    for (int typed = 1; typed <= filterWord.size(); ++typed) {
        const QString text = filterWord.left(typed);
        keyMs << changeToFrameMs([&] { field->setProperty("text", text); });
        rows.append(list->property("count").toInt());
    }

    // The Bible panel: Psalm 119 opened from its chapter grid.
    evaluate(director, QStringLiteral("UiState.panel = 'bibbia'"));
    settle(800);
    QQuickItem *bible = panelDocument();
    if (!bible || evaluate(bible, QStringLiteral("books.length")).toInt() == 0) {
        Bench::fail(QStringLiteral("the Bible panel has no books (is a Bible embedded?)"));
        finish(1);
        return;
    }
    evaluate(bible, QStringLiteral("openBook(books.find(b => b.osis === 'Ps'))"));
    settle(300);
    const double psalmMs
        = changeToFrameMs([&] { evaluate(bible, QStringLiteral("openChapter(119)")); });
    const int verses = evaluate(bible, QStringLiteral("verses.length")).toInt();
    auto *verseList = bible->findChild<QQuickItem *>(QStringLiteral("verseList"));
    const bool drawn = verseList && verseList->isVisible()
                       && verseList->property("count").toInt() == verses;

    // The audio panel: 2,000 tracks (empty files: the rows only need them there), the second
    // one playing.
    AudioService *audio = AudioService::s_instance;
    QTemporaryDir trackDir;
    QStringList files;
    for (int i = 0; i < 2000; ++i) {
        const QString path
            = trackDir.filePath(QStringLiteral("brano %1.wav").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        files << path;
    }
    auto *player = new TestSupport::FakeAudioPlayer;
    audio->setPlayer(player);
    const QString playlist = audio->addPlaylist(QStringLiteral("Bench"), files);
    audio->play(playlist,
                audio->tracks(playlist).at(1).toMap().value(QStringLiteral("id")).toString());
    player->reportDuration(300000);
    evaluate(director, QStringLiteral("UiState.panel = ''"));
    settle(800);
    clock.restart();
    evaluate(director, QStringLiteral("UiState.panel = 'audio'"));
    QQuickItem *audioPanel = panelDocument();
    const bool audioShown = audioPanel && nextFrame();
    const double audioReadyMs = double(clock.nsecsElapsed()) / 1e6;
    if (!audioShown || evaluate(audioPanel, QStringLiteral("list.length")).toInt() != 2000) {
        Bench::fail(QStringLiteral("the audio panel did not show the playlist"));
        finish(1);
        return;
    }
    settle(800);
    QList<double> rereadMs;
    for (int i = 0; i < 10; ++i)
        rereadMs << changeToFrameMs([&] { Q_EMIT audio->tracksChanged(playlist); });
    // A quarter of a second a frame, sixty frames: the times, the seek bar and the lit row.
    QList<double> positionMs;
    for (int i = 1; i <= 60; ++i) {
        positionMs << changeToFrameMs([&] {
            player->movePosition(i * 250);
            Q_EMIT player->positionChanged();
        });
    }

    // The template panel: 50 audience-slide templates (made here when the library has fewer,
    // and moved to its trash again at the end), every card drawing its preview.
    evaluate(director, QStringLiteral("UiState.panel = ''"));
    settle(800);
    const QString slideTemplates
        = QStringLiteral("Show.templates.filter(t => !t.uso || t.uso === 'slide')");
    const QStringList madeTemplates
        = evaluate(director,
                   QStringLiteral("(function() { const made = [];"
                                  " for (let i = %1.length; i < 50; ++i)"
                                  " made.push(Show.newTemplate('Banco ' + (i + 1)));"
                                  " return made })()")
                       .arg(slideTemplates))
              .toStringList();
    const int templates = evaluate(director, slideTemplates + QStringLiteral(".length")).toInt();
    settle(300);
    clock.restart();
    evaluate(director, QStringLiteral("UiState.panel = 'template'"));
    QQuickItem *templatePanel = panelDocument();
    const bool templatesShown = templatePanel && nextFrame();
    const double templatesReadyMs = double(clock.nsecsElapsed()) / 1e6;
    auto *templateList = templatePanel
                             ? templatePanel->findChild<QQuickItem *>(QStringLiteral("templateList"))
                             : nullptr;
    if (!templatesShown || !templateList || templateList->property("count").toInt() != templates) {
        Bench::fail(QStringLiteral("the template panel did not show the templates"));
        finish(1);
        return;
    }
    settle(800);
    QList<double> remadeMs;
    for (int i = 0; i < 10; ++i) {
        remadeMs << changeToFrameMs(
            [&] { evaluate(director, QStringLiteral("Show.templatesChanged()")); });
    }
    evaluate(director, QStringLiteral("UiState.panel = ''"));
    for (const QString &id : madeTemplates)
        evaluate(director, QStringLiteral("Show.deleteTemplate('%1')").arg(id));

    QJsonObject figures(
        {{QStringLiteral("bench"), QStringLiteral("panels")},
         {QStringLiteral("songs"), songs},
         {QStringLiteral("libraryReadyMs"), Bench::rounded(readyMs)},
         {QStringLiteral("filter"), filterWord},
         {QStringLiteral("filterRows"), rows},
         {QStringLiteral("keyFrameLongestMs"),
          Bench::rounded(*std::max_element(keyMs.begin(), keyMs.end()))},
         {QStringLiteral("keyFrameMedianMs"), Bench::rounded(median(keyMs))},
         {QStringLiteral("psalm119Verses"), verses},
         {QStringLiteral("psalm119ShownInFirstFrame"), drawn},
         {QStringLiteral("psalm119FrameMs"), Bench::rounded(psalmMs)},
         {QStringLiteral("audioTracks"), int(files.size())},
         {QStringLiteral("audioReadyMs"), Bench::rounded(audioReadyMs)},
         {QStringLiteral("audioRereadLongestMs"),
          Bench::rounded(*std::max_element(rereadMs.begin(), rereadMs.end()))},
         {QStringLiteral("audioPositionFrameLongestMs"),
          Bench::rounded(*std::max_element(positionMs.begin(), positionMs.end()))},
         {QStringLiteral("audioPositionFrameMedianMs"), Bench::rounded(median(positionMs))},
         {QStringLiteral("slideTemplates"), templates},
         {QStringLiteral("templateReadyMs"), Bench::rounded(templatesReadyMs)},
         {QStringLiteral("templateRemadeLongestMs"),
          Bench::rounded(*std::max_element(remadeMs.begin(), remadeMs.end()))}});
    if (!measureMedia(&figures)) {
        finish(1);
        return;
    }
    Bench::print(figures);
    finish(0);
}

void waitForTheDirectorWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && window->title() == QLatin1String("Brevano") && window->isExposed()) {
            director = quick;
            QTimer::singleShot(0, measure);
            return;
        }
    }
    if (benchClock.elapsed() > 120000) {
        Bench::fail(QStringLiteral("the director window did not appear"));
        finish(1);
        return;
    }
    QTimer::singleShot(10, waitForTheDirectorWindow);
}

void whenTheApplicationExists()
{
    QTimer::singleShot(0, waitForTheDirectorWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    Bench::preparePlatform();
    const Bench::Options options(argc, argv);
    const QByteArray root = options.text(QStringLiteral("library")).toLocal8Bit();
    filterWord = options.text(QStringLiteral("filter"), QStringLiteral("grazia"));
    if (root.isEmpty()) {
        std::fprintf(stderr, "bench_panels: --library DIR is missing\n");
        return 2;
    }
    QByteArrayList programArguments{"brevano", "--finestra", "--libreria", root};
    return qMain(programArguments);
}
