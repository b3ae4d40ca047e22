// Files from outside handed to the program as a hostile user would: a pipe, a link to /dev/zero
// and a sparse 600 MB file dropped on the rundown under song and picture names, a 1 GB video
// dropped on the rundown and copied into the backgrounds, 2,000 small pictures dropped on the
// board, and a music-library XML of 100,000 tracks imported as playlists. For each, the longest
// gap of a 1 ms timer on the GUI thread and the peak of the process's resident memory above what
// it held before:
// bench_outside [--pictures N] [--tracks M] [--video-mb V]
#include "benchsupport.h"

#include "audio/audioservice.h"
#include "show/livestate.h"
#include "show/showcontroller.h"
#include "tests/common/musiclibrary.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A figure of the process's memory in MB from /proc/self/status: "VmHWM" the resident peak,
// "VmRSS" what is resident now.
double statusMb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// The high-water mark starts again from what is resident now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Measured
{
    double longestGapMs = 0;
    double peakAboveMb = 0;
    double totalMs = 0;
    // The longest gap that ended while the work was still under way.
    double runningGapMs = 0;
    QString report;
};

// Runs the work with a 1 ms timer on the GUI thread, then turns the event loop until done()
// holds, and measures the timer's longest gap and the memory peak meanwhile.
Measured measure(const std::function<QString()> &work, const std::function<bool()> &done)
{
    Measured measured;
    resetPeak();
    const double before = statusMb("VmRSS");
    QElapsedTimer gap;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QEventLoop loop;
    QElapsedTimer total;
    bool ran = false;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double ms = gap.nsecsElapsed() / 1e6;
        gap.restart();
        measured.longestGapMs = qMax(measured.longestGapMs, ms);
        const bool finished = ran && done();
        if (ran && !finished)
            measured.runningGapMs = qMax(measured.runningGapMs, ms);
        if (finished)
            loop.quit();
    });
    ticks.start();
    gap.start();
    total.start();
    // Two turns of the loop first, so the timer's own start is not counted.
    QTimer::singleShot(5, &loop, [&] {
        measured.report = work();
        ran = true;
        if (done())
            loop.quit();
    });
    loop.exec();
    measured.longestGapMs = qMax(measured.longestGapMs, gap.nsecsElapsed() / 1e6);
    measured.peakAboveMb = statusMb("VmHWM") - before;
    measured.totalMs = total.nsecsElapsed() / 1e6;
    return measured;
}

QJsonObject row(const Measured &m)
{
    return {{QStringLiteral("longestGapMs"), Bench::rounded(m.longestGapMs)},
            {QStringLiteral("peakAboveMb"), Bench::rounded(m.peakAboveMb)},
            {QStringLiteral("report"), m.report}};
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int pictures = options.number(QStringLiteral("pictures"), 2000);
    const int tracks = options.number(QStringLiteral("tracks"), 100000);
    const int videoMb = options.number(QStringLiteral("video-mb"), 1024);

    QTemporaryDir scratch;
    const QString library = scratch.filePath(QStringLiteral("libreria"));
    const QString outside = scratch.filePath(QStringLiteral("fuori"));
    QDir().mkpath(library);
    QDir().mkpath(outside);

    LiveState live(nullptr);
    ShowController show(library, QString(), QString(), false, &live, nullptr);
    // Made at the start, as the program makes it: its media back end loads its plug-ins on
    // threads of its own meanwhile, which for a while holds every thread that starts.
    AudioService audio(library, nullptr, nullptr);
    QJsonObject result;

    // The hostile files of the rundown: each is refused, none is read.
    const QString pipe = outside + QStringLiteral("/canto.txt");
    const QString zero = outside + QStringLiteral("/zero.txt");
    const QString sparse = outside + QStringLiteral("/grande.txt");
    const QString picturePipe = outside + QStringLiteral("/foto.jpg");
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    ::mkfifo(QFile::encodeName(picturePipe).constData(), 0600);
    QFile::link(QStringLiteral("/dev/zero"), zero);
    {
        QFile file(sparse);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(600LL * 1048576)) {
            Bench::fail(QStringLiteral("cannot make %1").arg(sparse));
            return 1;
        }
    }
    const auto drop = [&](const QString &path) {
        return measure([&] { return show.dropFiles(QVariantList{QUrl::fromLocalFile(path)}, 0); },
                       [] { return true; });
    };
    result.insert(QStringLiteral("pipeSong"), row(drop(pipe)));
    result.insert(QStringLiteral("pipePicture"), row(drop(picturePipe)));
    result.insert(QStringLiteral("devZeroSong"), row(drop(zero)));
    result.insert(QStringLiteral("sparse600MbSong"), row(drop(sparse)));

    // Small pictures on the board.
    QImage image(48, 27, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QVariantList urls;
    for (int i = 0; i < pictures; ++i) {
        const QString path = outside + QStringLiteral("/foto-%1.png").arg(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
            Bench::fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
        urls << QUrl::fromLocalFile(path);
    }
    const QString block = show.addFreeBlock(QStringLiteral("Foto"));
    result.insert(QStringLiteral("boardPictures"), pictures);
    result.insert(QStringLiteral("boardDrop"),
                  row(measure([&] { return show.dropOnBlock(block, urls); }, [] { return true; })));

    // The music application's library.
    const QString track = outside + QStringLiteral("/brano.mp3");
    {
        QFile file(track);
        file.open(QIODevice::WriteOnly);
        file.write("ID3");
    }
    const QByteArray location = QUrl::fromLocalFile(track).toEncoded();
    QByteArray xml = TestSupport::musicLibraryXml(tracks, location);
    const QString libraryXml = outside + QStringLiteral("/Libreria.xml");
    {
        QFile file(libraryXml);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
            Bench::fail(QStringLiteral("cannot write %1").arg(libraryXml));
            return 1;
        }
    }
    result.insert(QStringLiteral("musicLibraryMb"), Bench::rounded(xml.size() / 1048576.0));
    xml.clear();
    xml.squeeze();
    QString told;
    QObject::connect(&audio, &AudioService::message, [&](const QString &text) { told = text; });
    Measured imported = measure(
        [&] {
            audio.importPlaylistFile(QUrl::fromLocalFile(libraryXml));
            return QString();
        },
        [&] { return !audio.importing() && !audio.saving(); });
    imported.report = told;
    result.insert(QStringLiteral("musicLibraryImport"), row(imported));
    // A large video becomes a background: copied on a worker, the window goes on meanwhile.
    // Last: the media back end then tries the video for its poster frame and loads its plug-ins
    // for that once, which holds any thread the process starts meanwhile (the import above
    // starts one) for about 100 ms.
    const QString video = outside + QStringLiteral("/film.mp4");
    {
        QFile file(video);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(videoMb) * 1048576)) {
            Bench::fail(QStringLiteral("cannot make %1").arg(video));
            return 1;
        }
    }
    QString copied;
    const auto heard = QObject::connect(&show, &ShowController::message,
                                        [&](const QString &text) { copied = text; });
    Measured videoDrop
        = measure([&] { return show.dropFiles(QVariantList{QUrl::fromLocalFile(video)}, 0); },
                  [&] { return !show.copyingBackgrounds(); });
    QObject::disconnect(heard);
    QJsonObject videoRow = row(videoDrop);
    videoRow.insert(QStringLiteral("videoMb"), videoMb);
    videoRow.insert(QStringLiteral("copyMs"), Bench::rounded(videoDrop.totalMs));
    videoRow.insert(QStringLiteral("copyingGapMs"), Bench::rounded(videoDrop.runningGapMs));
    videoRow.insert(QStringLiteral("finalReport"), copied);
    result.insert(QStringLiteral("videoDrop"), videoRow);
    QFile::remove(video);
    QFile::remove(show.library().backgroundsDir() + QStringLiteral("/film.mp4"));

    Bench::print(result);
    return 0;
}
