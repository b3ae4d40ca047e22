// Audio files brought into playlists while the operator may be on air: a folder of 5,000 audio
// files added to a playlist, then a 10,000-line ".m3u8" imported, each timed to its completion
// and to its playlist file written, with the longest gap of a 5 ms timer on the GUI thread
// meanwhile:
// bench_audio [--files N] [--lines M]
#include "benchsupport.h"

#include "audio/audioservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

struct Timed
{
    double ms = 0;
    // Until the playlist file, written in the background, is on the disk.
    double savedMs = 0;
    double longestGapMs = 0;
};

// Starts the work and turns the event loop until the service has no background work left and
// its playlist file is written, watching how late a 5 ms timer runs meanwhile.
Timed untilSettled(AudioService &audio, const std::function<void()> &work)
{
    Timed timed;
    QElapsedTimer clock;
    QElapsedTimer gap;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(5);
    QEventLoop loop;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        timed.longestGapMs = qMax(timed.longestGapMs, gap.nsecsElapsed() / 1e6);
        gap.restart();
        if (!audio.importing() && !audio.saving())
            loop.quit();
    });
    QObject::connect(&audio, &AudioService::importingChanged, &loop, [&] {
        if (!audio.importing())
            timed.ms = clock.nsecsElapsed() / 1e6;
    });
    ticks.start();
    gap.start();
    clock.start();
    work();
    if (audio.importing() || audio.saving())
        loop.exec();
    timed.savedMs = clock.nsecsElapsed() / 1e6;
    // The gap that ends with the completion counts too.
    timed.longestGapMs = qMax(timed.longestGapMs, gap.nsecsElapsed() / 1e6);
    return timed;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int files = options.number(QStringLiteral("files"), 5000);
    const int lines = options.number(QStringLiteral("lines"), 10000);

    QTemporaryDir scratch;
    const QString library = scratch.filePath(QStringLiteral("libreria"));
    const QString music = scratch.filePath(QStringLiteral("Musica"));
    QDir().mkpath(library);
    // Albums of 50 tracks; one file in ten is a cover or a note the walk leaves out.
    QStringList written;
    for (int i = 0; i < files; ++i) {
        const QString folder = music + QStringLiteral("/Album %1").arg(i / 50);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/%1 Brano.mp3").arg(i % 50 + 1);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3) {
            Bench::fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
        written << path;
        if (i % 10 == 0) {
            QFile note(folder + QStringLiteral("/note %1.txt").arg(i));
            note.open(QIODevice::WriteOnly);
        }
    }
    // Extended lines, absolute and relative paths, file URLs and some that are gone.
    QByteArray m3u = "#EXTM3U\n";
    for (int i = 0; i < lines; ++i) {
        const QString path = written.at(i % written.size());
        m3u += "#EXTINF:180,Brano " + QByteArray::number(i) + "\n";
        if (i % 100 == 99)
            m3u += "/nessun/posto/" + QByteArray::number(i) + ".mp3\n";
        else if (i % 3 == 0)
            m3u += QUrl::fromLocalFile(path).toEncoded() + "\n";
        else if (i % 3 == 1)
            m3u += QDir(scratch.path()).relativeFilePath(path).toUtf8() + "\n";
        else
            m3u += path.toUtf8() + "\n";
    }
    const QString list = scratch.filePath(QStringLiteral("Serata.m3u8"));
    QFile m3uFile(list);
    if (!m3uFile.open(QIODevice::WriteOnly) || m3uFile.write(m3u) != m3u.size()) {
        Bench::fail(QStringLiteral("cannot write %1").arg(list));
        return 1;
    }
    m3uFile.close();

    AudioService audio(library, nullptr, nullptr);
    const QString id = audio.newPlaylist(QStringLiteral("Prova"));
    const Timed folder =
        untilSettled(audio, [&] { audio.addFiles(id, QUrl::fromLocalFile(music)); });
    const int added = int(audio.tracks(id).size());
    const Timed imported =
        untilSettled(audio, [&] { audio.importPlaylistFile(QUrl::fromLocalFile(list)); });
    const QVariantList rows = audio.playlists();
    const int importedTracks = rows.constLast().toMap().value(QStringLiteral("brani")).toInt();

    Bench::print(QJsonObject{{QStringLiteral("files"), files},
                             {QStringLiteral("added"), added},
                             {QStringLiteral("addFolderMs"), Bench::rounded(folder.ms)},
                             {QStringLiteral("addFolderSavedMs"), Bench::rounded(folder.savedMs)},
                             {QStringLiteral("addFolderLongestGapMs"),
                              Bench::rounded(folder.longestGapMs)},
                             {QStringLiteral("lines"), lines},
                             {QStringLiteral("importedTracks"), importedTracks},
                             {QStringLiteral("importM3uMs"), Bench::rounded(imported.ms)},
                             {QStringLiteral("importM3uSavedMs"), Bench::rounded(imported.savedMs)},
                             {QStringLiteral("importM3uLongestGapMs"),
                              Bench::rounded(imported.longestGapMs)},
                             {QStringLiteral("targetGapMs"), 50}});
    return 0;
}
