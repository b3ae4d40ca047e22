// The media panel's listing and the count of a media file's uses:
// bench_media [--files N] [--links L] [--events M]
// A generated library of M events (200) gets N pictures and videos (5,000) and 20 presentation
// folders in its media folder, and L linked files (500) outside it; the listing is timed once
// cold (the linked files are asked for the first time) and then with their answers cached, at N
// files and again at twice as many.
#include "benchsupport.h"

#include "media/linkedfiles.h"
#include "model/library.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A video's poster as the poster maker names it, so the listing meets posters already made.
QString posterOf(const QString &folder, const QString &video, qint64 size)
{
    const QByteArray identity = (video + QLatin1Char('|') + QString::number(size)).toUtf8();
    return folder + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Md5).toHex())
           + QStringLiteral(".jpg");
}

// Pictures and videos, one video in ten, numbered from first; every video gets its poster.
bool writeMedia(const QString &folder, const QString &posters, int first, int count)
{
    const QByteArray bytes(64, 'm');
    for (int i = first; i < first + count; ++i) {
        const bool video = i % 10 == 0;
        const QString path
            = QStringLiteral("%1/%2-%3.%4")
                  .arg(folder, video ? QStringLiteral("clip") : QStringLiteral("foto"))
                  .arg(i, 5, 10, QLatin1Char('0'))
                  .arg(video ? QStringLiteral("mp4") : QStringLiteral("jpg"));
        if (!writeFile(path, bytes))
            return false;
        if (video && !writeFile(posterOf(posters, path, bytes.size()), "jpg"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Bench::preparePlatform();
    QGuiApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);
    const int files = options.number(QStringLiteral("files"), 5000);
    const int links = options.number(QStringLiteral("links"), 500);

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Bench::fail(QStringLiteral("no temporary folder"));
        return 1;
    }
    const QString root = scratch.filePath(QStringLiteral("libreria"));
    Bench::LibrarySpec spec;
    spec.songs = 200;
    spec.events = options.number(QStringLiteral("events"), 200);
    QString error;
    if (!Bench::generateLibrary(root, spec, &error)) {
        Bench::fail(error);
        return 1;
    }

    const QString media = root + QStringLiteral("/media");
    const QString posters = media + QStringLiteral("/.locandine");
    const QString outside = scratch.filePath(QStringLiteral("fuori"));
    bool written
        = QDir().mkpath(posters) && QDir().mkpath(outside) && writeMedia(media, posters, 0, files);
    for (int folder = 0; written && folder < 20; ++folder) {
        const QString pages = QStringLiteral("%1/Predica %2-ab%3")
                                  .arg(media)
                                  .arg(folder)
                                  .arg(folder % 10, 2, 10, QLatin1Char('0'));
        written = QDir().mkpath(pages);
        for (int page = 1; written && page <= 12; ++page)
            written = writeFile(
                QStringLiteral("%1/pagina-%2.png").arg(pages).arg(page, 3, 10, QLatin1Char('0')),
                "png");
    }
    written = written && writeMedia(outside, posters, 0, links);
    if (!written) {
        Bench::fail(QStringLiteral("media not written"));
        return 1;
    }

    LiveState live(nullptr);
    ShowController show(root, QString(), QString(), false, &live, nullptr);
    QStringList linked = QDir(outside).entryList(QDir::Files, QDir::Name);
    {
        const Library::LinkedBatch batch(show.library());
        for (const QString &name : std::as_const(linked))
            show.library().addLinked(outside + QLatin1Char('/') + name);
    }

    int rows = 0;
    const double firstMs = Bench::timeMs([&] { rows = int(show.mediaFiles().size()); });
    // The first call asked the linked files' volume; its answers are cached once they are in.
    const auto anyMissing = [&show] {
        const QVariantList list = show.mediaFiles();
        return std::any_of(list.cbegin(), list.cend(), [](const QVariant &row) {
            return row.toMap().value(QStringLiteral("mancante")).toBool();
        });
    };
    for (int tries = 0; tries < 100 && anyMissing(); ++tries)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double cachedMs = Bench::medianMs(5, [&] { show.mediaFiles(); });

    if (!writeMedia(media, posters, files, files)) {
        Bench::fail(QStringLiteral("media not written"));
        return 1;
    }
    int doubledRows = 0;
    const double doubledMs
        = Bench::medianMs(5, [&] { doubledRows = int(show.mediaFiles().size()); });

    const QString used = QStringLiteral("media/foto-00001.jpg");
    int uses = 0;
    const double usesMs = Bench::medianMs(5, [&] { uses = show.mediaUses(used); });

    Bench::print({{"bench", "media"},
                  {"files", files},
                  {"links", links},
                  {"rows", rows},
                  {"firstMs", Bench::rounded(firstMs)},
                  {"mediaFilesMs", Bench::rounded(cachedMs)},
                  {"doubledRows", doubledRows},
                  {"doubledMs", Bench::rounded(doubledMs)},
                  {"doubledRatio", Bench::rounded(doubledMs / qMax(cachedMs, 0.001))},
                  {"events", spec.events},
                  {"mediaUsesMs", Bench::rounded(usesMs)},
                  {"uses", uses}});
    return 0;
}
