// The program itself, driven as an operator would drive it, on a system that may have no sound
// output: the audio panel open in the director window plays a playlist of three tracks through to
// its end, and a free block's video slide with a sound track goes on air and stays there for a
// minute (--seconds; --grab FILE keeps a picture of the director window with the notice). One
// line per step on standard output; the exit status is 0 when the playlist ended on its last
// track and the video on air kept playing, 1 otherwise. A crash ends the process, whatever this
// program says. tests/README.md has the command that runs it under Xvfb.

#include "app/shell.h"
#include "audio/audioservice.h"
#include "model/keyedlistmodel.h"
#include "output/audiooutputs.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include "common/testaudio.h"
#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

QTemporaryDir *s_media = nullptr;
int s_seconds = 60;
QString s_grab;
QElapsedTimer s_clock;

void say(const QString &line)
{
    std::printf("%6.1f s  %s\n", double(s_clock.elapsed()) / 1000.0, qPrintable(line));
    std::fflush(stdout);
}

QQuickWindow *director()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->title() == QLatin1String("Brevano") && window->isExposed())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// The media players that play in the program's windows: the audience window's slide view, and
// the director window's view of what is on air.
QList<QMediaPlayer *> onAirPlayers()
{
    QList<QMediaPlayer *> players;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            continue;
        for (QMediaPlayer *player : quick->findChildren<QMediaPlayer *>()) {
            if (player->playbackState() == QMediaPlayer::PlayingState)
                players << player;
        }
    }
    return players;
}

// As the navigation rail's "audio" entry does.
void openAudioPanel(QQuickWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    if (!engine) {
        say(QStringLiteral("no audio panel: the director window has no engine"));
        return;
    }
    QQmlComponent opener(engine);
    opener.setData("import Quorvella\nimport QtQml\n"
                   "QtObject { Component.onCompleted: UiState.panel = \"audio\" }",
                   QUrl());
    std::unique_ptr<QObject> done(opener.create());
    say(done ? QStringLiteral("audio panel open")
             : QStringLiteral("no audio panel: ") + opener.errorString());
}

void finish(bool playlistEnded, qint64 videoMs)
{
    const bool ok = playlistEnded && videoMs > 0;
    say(QStringLiteral("end: playlist %1, video on air %2 ms of its own time, notice counted "
                       "above; %3")
            .arg(playlistEnded ? QStringLiteral("ended on its last track")
                               : QStringLiteral("did NOT end"))
            .arg(videoMs)
            .arg(ok ? QStringLiteral("ok") : QStringLiteral("FAILED")));
    QCoreApplication::exit(ok ? 0 : 1);
}

void run()
{
    QQuickWindow *window = director();
    if (!window) {
        QTimer::singleShot(200, run);
        return;
    }
    say(QStringLiteral("director window shown"));
    AudioOutputs *outputs = AudioOutputs::s_instance;
    say(QStringLiteral("audio outputs: %1")
            .arg(outputs && outputs->available() ? QStringLiteral("present")
                                                 : QStringLiteral("none")));
    auto *notices = new int(0);
    if (outputs) {
        QObject::connect(outputs, &AudioOutputs::notice, qApp, [notices](const QString &text) {
            ++*notices;
            say(QStringLiteral("notice %1: %2").arg(*notices).arg(text));
            // --grab FILE: the director window with the notice, once it has faded in.
            if (!s_grab.isEmpty()) {
                QTimer::singleShot(600, qApp, [] {
                    if (QQuickWindow *shown = director())
                        shown->grabWindow().save(s_grab);
                });
            }
        });
    }
    openAudioPanel(window);

    // The playlist: three tracks of a second, encoded as MP3 where the encoder is there.
    AudioService *audio = AudioService::s_instance;
    QVariantList urls;
    for (const char *name : {"uno.mp3", "due.mp3", "tre.mp3"}) {
        const QString path = s_media->filePath(QString::fromLatin1(name));
        TestSupport::writeTone(path);
        urls << QUrl::fromLocalFile(path).toString();
    }
    const QString playlist = audio->newPlaylist(QStringLiteral("Senza uscita audio"));
    audio->addFiles(playlist, urls, -1);
    QObject::connect(audio, &AudioService::trackChanged, qApp,
                     [audio] { say(QStringLiteral("track: %1").arg(audio->title())); });

    // The video slide: ten seconds of pictures with a tone, looping, in a free block of its own
    // (an AVI under a name the program takes for a video; the decoder goes by the content).
    ShowController *show = ShowController::s_instance;
    const QString video = QStringLiteral("media/con-audio.mp4");
    QDir(show->libraryDir()).mkpath(QStringLiteral("media"));
    TestSupport::writeAll(show->libraryDir() + QLatin1Char('/') + video,
                          TestSupport::motionJpegAvi(QSize(640, 360), 250, QColor(), true));
    const QString block = show->addFreeBlock(QStringLiteral("Video con audio"));
    show->selectItem(block);
    say(show->addMediaTo(video, block, -1, -1));

    auto *playlistEnded = new bool(false);
    auto *videoMs = new qint64(0);
    auto *step = new QTimer(qApp);
    auto *phase = new int(0);
    auto *since = new QElapsedTimer;
    QObject::connect(step, &QTimer::timeout, qApp, [=] {
        switch (*phase) {
        case 0: // the tracks are in: play the playlist from its first track
            if (audio->tracks(playlist).size() < 3)
                return;
            audio->play(playlist, QString());
            say(QStringLiteral("playlist started"));
            *phase = 1;
            return;
        case 1: { // the last track has ended
            const QVariantList tracks = audio->tracks(playlist);
            const QString last = tracks.last().toMap().value(QStringLiteral("id")).toString();
            if (audio->playing() || audio->trackId() != last)
                return;
            *playlistEnded = true;
            say(QStringLiteral("playlist ended on its last track"));
            show->selectItem(block);
            *phase = 2;
            return;
        }
        case 2: { // the block's slide is listed: loop it and take it on air
            if (show->slides()->count() < 1)
                return;
            const QString key = show->slides()->get(0).value(QStringLiteral("key")).toString();
            show->editSlide(block, key, QString(), {{QStringLiteral("loop"), true}});
            show->take(key);
            const LiveState *live = LiveState::s_instance;
            say(QStringLiteral("video slide taken on air: %1 (text on %2, medium %3, logo %4, "
                               "outputs on %5)")
                    .arg(key)
                    .arg(live->textOn())
                    .arg(live->text().value(QStringLiteral("tipoMedia")).toString())
                    .arg(live->logoOn())
                    .arg(live->outputOn()));
            since->start();
            *phase = 3;
            return;
        }
        case 3: { // a minute on air
            const QList<QMediaPlayer *> players = onAirPlayers();
            if (!players.isEmpty())
                *videoMs = qMax(*videoMs, players.first()->position());
            if (since->elapsed() % 10000 < 250) {
                QStringList windows;
                for (QWindow *window : QGuiApplication::topLevelWindows()) {
                    if (auto *quick = qobject_cast<QQuickWindow *>(window))
                        windows << QStringLiteral("«%1» %2 player(s)")
                                       .arg(window->title())
                                       .arg(quick
                                                ->findChildren<QMediaPlayer *>()
                                                .size());
                }
                say(QStringLiteral("on air: %1 playing player(s), at %2 ms; %3")
                        .arg(players.size())
                        .arg(players.isEmpty() ? -1 : players.first()->position())
                        .arg(windows.join(QStringLiteral(", "))));
            }
            if (since->elapsed() < s_seconds * 1000)
                return;
            step->stop();
            say(QStringLiteral("notices: %1").arg(*notices));
            finish(*playlistEnded, *videoMs);
            return;
        }
        }
    });
    step->start(250);
}

void whenTheApplicationExists()
{
    static bool started = false;
    if (started || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    started = true;
    QTimer::singleShot(0, run);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    s_clock.start();
    QByteArray library;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--library") == 0)
            library = argv[i + 1];
        if (qstrcmp(argv[i], "--seconds") == 0)
            s_seconds = QByteArray(argv[i + 1]).toInt();
        if (qstrcmp(argv[i], "--grab") == 0)
            s_grab = QFile::decodeName(argv[i + 1]);
    }
    QTemporaryDir media;
    s_media = &media;
    QTemporaryDir scratchLibrary;
    if (library.isEmpty())
        library = QFile::encodeName(scratchLibrary.path());
    return qMain(QByteArrayList{"brevano", "--finestra", "--libreria", library});
}
