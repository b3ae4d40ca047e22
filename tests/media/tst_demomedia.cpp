// The demo folder that the run command's build draws: a first start seeds the backgrounds the
// seed names, the notices and a countdown from it, and its videos play with the real decoder.

#include "media/videoframegrabber.h"
#include "model/library.h"
#include "model/libraryseed.h"

#include "common/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

// Runs the demo maker program once into a scratch folder, then checks that output from two sides.
// The library tests point a fresh library, opened in its own scratch folder, at the demo folder as
// its seed and compare what it copies or loads. The video test skips the library and plays files
// straight from the demo folder. The slots share only that folder and treat it as input, so they
// need the maker's run but not each other.
class TestDemoMedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the other tests; a failed check here keeps them from running
    // against a half-filled folder.
    void initTestCase()
    {
        QProcess maker;
        maker.setProcessChannelMode(QProcess::ForwardedChannels);
        maker.start(QStringLiteral(BREVANO_DEMOMAKER),
                    {m_demo.path(), QStringLiteral(BREVANO_SEED_NAMES)});
        // Blocks for at most two minutes, and is also false if the program never started. The exit
        // code below means something only after a normal exit.
        QVERIFY(maker.waitForFinished(120000));
        QCOMPARE(maker.exitStatus(), QProcess::NormalExit);
        QCOMPARE(maker.exitCode(), 0);
    }

    // Every background the seed's categories name is there, and only those.
    void firstStartSeedsTheNamedBackgrounds()
    {
        QFile seed(QStringLiteral(":/quorvella/seme/sfondi.json"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        QStringList named = QJsonDocument::fromJson(seed.readAll())
                                .object()
                                .value(QStringLiteral("sfondi"))
                                .toObject()
                                .keys();
        named.sort();

        ScratchDir dir;
        Library library;
        library.setSeed(LibrarySeed(QStringLiteral("it"), m_demo.path(), {}));
        QVERIFY(library.open(dir.path()));
        QVERIFY(library.seedBackgrounds(m_demo.filePath(QStringLiteral("sfondi"))));
        QStringList copied;
        const QFileInfoList files = QDir(library.backgroundsDir()).entryInfoList(QDir::Files);
        // The extension is dropped, so Onde.mov counts as Onde. Two files sharing a base name
        // would give two entries and fail the comparison.
        for (const QFileInfo &file : files)
            copied << file.completeBaseName();
        copied.sort();
        QCOMPARE(copied, named);
    }

    void noticesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"it", "en", "de", "es", "fr", "pt"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // The seed finds its notice pictures and countdown: the demo event gets its notices block.
    void noticesInEveryLanguage()
    {
        QFETCH(QString, language);
        for (int n = 1; n <= 3; ++n) {
            // A missing or unreadable picture loads as a null image of size 0x0, so the size check
            // catches that too.
            const QImage picture(m_demo.filePath(QStringLiteral("%1/avviso-%2.jpg").arg(language).arg(n)));
            QCOMPARE(picture.size(), QSize(1920, 1080));
        }
        ScratchDir dir;
        Library library;
        library.setSeed(LibrarySeed(language, m_demo.path(), {}));
        QVERIFY(library.open(dir.path()));
        const EventData event = library.loadEvent(QStringLiteral("demo"));
        // Guards the first() calls below, which must not run on an empty list.
        QVERIFY(!event.giorni.isEmpty() && !event.giorni.first().scalette.isEmpty());
        const QList<EventElement> blocks = event.giorni.first().scalette.first().elementi;
        QVERIFY(!blocks.isEmpty());
        QCOMPARE(blocks.last().uid, QStringLiteral("demo-avvisi"));
        QStringList kinds;
        for (const FreeSlide &slide : blocks.last().slide)
            kinds << slide.tipo;
        QCOMPARE(kinds, (QStringList{"immagine", "immagine", "immagine", "video"}));
    }

    void videosPlay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background loop") << "sfondi/Onde.mov" << QSize(960, 540);
        QTest::newRow("countdown") << "countdown.mp4" << QSize(640, 360);
    }

    void videosPlay()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        VideoFrameGrabber *grabber = VideoFrameGrabber::create({}, this);
        // Both spies are attached before start(), so no early signal is missed.
        QSignalSpy frames(grabber, &VideoFrameGrabber::frame);
        QSignalSpy failed(grabber, &VideoFrameGrabber::failed);
        grabber->start(m_demo.filePath(file));
        // A failure also ends the wait, so it is reported at once instead of after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(failed.size() > 0 || frames.size() >= 3, 30000);
        QCOMPARE(failed.size(), 0);
        // With no failure recorded, the wait can only have ended on three frames, so last() has an
        // entry.
        const QVideoFrame frame = frames.last().at(0).value<QVideoFrame>();
        QCOMPARE(frame.size(), size);
        grabber->stop();
        delete grabber;
    }

private:
    ScratchDir m_demo;
};

QTEST_MAIN(TestDemoMedia)
#include "tst_demomedia.moc"
