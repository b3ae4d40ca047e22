#include "common/testsupport.h"
#include "importers/pagewriter.h"

#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// A page of noise, which PNG cannot shrink much, so writing it takes a while; its first pixel
// tells the pages apart.
QImage noisyPage(int index, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random{quint32(index)};
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000u | random.generate();
    }
    image.setPixel(0, 0, qRgb(index, 0, 0));
    return image;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TstPageWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagePaths_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("path");
        QTest::newRow("first") << 1 << QStringLiteral("a%1/pagina-001.png");
        QTest::newRow("twelfth") << 12 << QStringLiteral("a%1/pagina-012.png");
        QTest::newRow("four digits") << 1000 << QStringLiteral("a%1/pagina-1000.png");
    }

    void pagePaths()
    {
        QFETCH(int, number);
        QFETCH(QString, path);
        QCOMPARE(PageWriter::pagePath(QStringLiteral("a%1"), number), path);
    }

    // Every page lands under its own name, in the order given, with its own pixels, and a page
    // file that can be seen at all can be read whole.
    void writesEveryPageWhole()
    {
        TestSupport::ScratchDir dir;
        const QString folder = dir.path();
        const QRegularExpression pageName(QStringLiteral("^pagina-\\d{3}\\.png$"));
        constexpr int count = 12;
        std::atomic<bool> stop = false;
        std::atomic<int> broken = 0;
        // Reads every page file it finds until told to stop and a whole pass has found them all.
        std::thread watcher([&] {
            for (int found = 0; !stop.load() || found < count;) {
                found = 0;
                for (const QString &name : filesIn(folder)) {
                    if (!pageName.match(name).hasMatch())
                        continue;
                    ++found;
                    if (QImageReader(folder + QLatin1Char('/') + name).read().isNull())
                        ++broken;
                }
            }
        });

        QList<QImage> pages;
        QStringList paths;
        {
            PageWriter writer;
            for (int i = 1; i <= count; ++i) {
                // Large pages first, so that later small ones are done before them.
                const QSize size = i <= 3 ? QSize(1920, 1080) : QSize(64 + i, 48);
                pages << noisyPage(i, size);
                paths << PageWriter::pagePath(folder, i);
                writer.write(pages.last(), paths.last());
            }
            QCOMPARE(writer.finish(), paths);
        }
        stop = true;
        watcher.join();

        QCOMPARE(broken.load(), 0);
        for (qsizetype i = 0; i < pages.size(); ++i)
            QCOMPARE(QImage(paths[i]).convertToFormat(QImage::Format_RGB32), pages[i]);
        // Nothing written aside is left behind.
        QCOMPARE(filesIn(folder).size(), pages.size());
    }

    // A page that cannot be written is left out of the list and leaves nothing behind; the
    // pages around it are written all the same, even when the writer is dropped unfinished.
    void leavesOutPagesItCannotWrite()
    {
        TestSupport::ScratchDir dir;
        const QString folder = dir.path();
        // A file where a folder should be: no page can be written under it.
        QVERIFY(TestSupport::writeAll(dir.filePath(QStringLiteral("file")), "x"));
        const QStringList paths{PageWriter::pagePath(folder, 1),
                                PageWriter::pagePath(dir.filePath(QStringLiteral("file")), 2),
                                PageWriter::pagePath(folder, 3)};
        {
            PageWriter writer;
            for (int i = 0; i < paths.size(); ++i)
                writer.write(noisyPage(i + 1, QSize(32, 32)), paths[i]);
            QCOMPARE(writer.finish(), QStringList({paths[0], paths[2]}));
        }
        {
            PageWriter writer;
            writer.write(noisyPage(4, QSize(800, 600)), PageWriter::pagePath(folder, 4));
        }
        QCOMPARE(filesIn(folder),
                 QStringList({QStringLiteral("file"), QStringLiteral("pagina-001.png"),
                              QStringLiteral("pagina-003.png"), QStringLiteral("pagina-004.png")}));
        QCOMPARE(QImage(PageWriter::pagePath(folder, 4)).size(), QSize(800, 600));
    }
};

QTEST_GUILESS_MAIN(TstPageWriter)
#include "tst_pagewriter.moc"
