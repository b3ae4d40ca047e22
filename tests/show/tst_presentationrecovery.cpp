#include "model/library.h"
#include "model/showdocument.h"
#include "show/presentationjobs.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/pdfpages.h"
#include "common/tickwatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>

using namespace TestSupport;

namespace {

const QString kChildFlag = QStringLiteral("--importa");
constexpr int kPages = 6;

// The program as the operator runs it: opens the library, imports the presentation into a new
// block, says so, and tells when its pages are in.
int importInChild(const QString &library, const QString &presentation)
{
    ShowRig rig;
    const auto show = rig.make(library);
    show->selectItem(QStringLiteral("L1"));
    show->importPresentations(QVariantList{QUrl::fromLocalFile(presentation)}, QString());
    QTextStream out(stdout);
    out << "avviata" << Qt::endl;
    if (!runUntil([&] { return show->pendingImports() == 0; }, 120000))
        return 1;
    // The event's write lands before the process says it is done.
    QTest::qWaitFor([&] { return !show->library().files().hasHandoffs(); }, 10000);
    out << "finita" << Qt::endl;
    return 0;
}

} // namespace

class TestPresentationRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedImportLeavesNoDebris();
    void importsOfAnotherEventAreCleanedWhenItOpens();

private:
    // Starts the import in a child on the rig's library; false when it did not start.
    bool startChild(QProcess &child, EditRig &f, const QString &presentation);
};

void TestPresentationRecovery::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

bool TestPresentationRecovery::startChild(QProcess &child, EditRig &f, const QString &presentation)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {kChildFlag, f.dir.path(), presentation});
    return child.waitForStarted()
           && QTest::qWaitFor([&] { return child.canReadLine() || child.state() != QProcess::Running; },
                              120000)
           && child.readLine().trimmed() == "avviata";
}

// Killed at any moment of the import, the next start shows either the whole presentation or
// nothing of it: no empty block named after the file, no page folder no slide uses, no record
// of the import left behind.
void TestPresentationRecovery::killedImportLeavesNoDebris()
{
    ScratchDir outside;
    const QString presentation = outside.filePath(QStringLiteral("Lungo.pdf"));
    QVERIFY(writePdf(presentation, kPages));

    // One import left to finish: how long the kills have to land in.
    qint64 whole = 0;
    {
        EditRig f;
        QProcess child;
        QVERIFY(startChild(child, f, presentation));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(child.waitForFinished(180000));
        whole = clock.elapsed();
        qInfo("an import left to finish took %lld ms", whole);
        QCOMPARE(child.exitCode(), 0);
    }

    // Six programs at a time, each killed at a moment of its own.
    constexpr int kTrials = 30;
    constexpr int kAtOnce = 6;
    int finished = 0;
    for (int first = 0; first < kTrials; first += kAtOnce) {
        std::vector<std::unique_ptr<EditRig>> rigs;
        std::vector<std::unique_ptr<QProcess>> children;
        QList<qint64> killAt;
        for (int i = 0; i < kAtOnce; ++i) {
            rigs.push_back(std::make_unique<EditRig>());
            children.push_back(std::make_unique<QProcess>());
        }
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kAtOnce; ++i) {
            QVERIFY(startChild(*children[i], *rigs[i], presentation));
            killAt << clock.elapsed() + QRandomGenerator::global()->bounded(int(whole) + 1);
        }
        for (int i = 0; i < kAtOnce; ++i) {
            QProcess &child = *children[i];
            const qint64 wait = killAt.at(i) - clock.elapsed();
            if (wait > 0)
                QTest::qWait(int(wait));
            // A child that is done has no id any more: a kill of 0 would hit this test's group.
            const qint64 pid = child.processId();
            if (pid > 0 && child.state() == QProcess::Running)
                ::kill(pid_t(pid), SIGKILL);
        }
        for (int i = 0; i < kAtOnce; ++i) {
            QProcess &child = *children[i];
            QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(30000));
        }

        for (int i = 0; i < kAtOnce; ++i) {
            const int trial = first + i;
            EditRig &f = *rigs[i];
            // The restart.
            ShowController &show = f.controller();
            const QString media = show.library().mediaDir();
            const QStringList folders = QDir(media).entryList({QStringLiteral("Lungo-*")},
                                                              QDir::Dirs | QDir::NoDotAndDotDot);
            QStringList used;
            int lungo = 0;
            for (const EventElement &block : f.document().scaletta(0)->elementi) {
                if (block.titolo != QLatin1String("Lungo"))
                    continue;
                ++lungo;
                QVERIFY2(block.slide.size() == kPages,
                         qPrintable(QStringLiteral("trial %1: a block of %2 slides")
                                        .arg(trial)
                                        .arg(block.slide.size())));
                for (const FreeSlide &slide : block.slide) {
                    QVERIFY(QFileInfo::exists(show.library().root() + QLatin1Char('/')
                                              + slide.media));
                    used << slide.media.section(QLatin1Char('/'), 1, 1);
                }
            }
            // The rig's first rundown holds two blocks of its own.
            QCOMPARE(int(f.uids(0).size()), 2 + lungo);
            used.removeDuplicates();
            QCOMPARE(folders, used);
            QVERIFY(QDir(media + QStringLiteral("/.importazioni")).isEmpty());
            QVERIFY(!show.canUndo());
            // The clean-up reached the stored event too.
            QVERIFY(QTest::qWaitFor([&] { return !show.library().files().hasHandoffs(); }));
            const EventData written = show.library().loadEvent(QStringLiteral("convegno"));
            for (const EventElement &block : written.giorni.first().scalette.first().elementi)
                QVERIFY(block.titolo != QLatin1String("Lungo") || block.slide.size() == kPages);
            finished += lungo;
        }
    }
    qInfo("%d of %d imports had finished when killed", finished, kTrials);
}

// A record of an import into an event that is not the one opened: its pages go at once, its
// empty block when that event is opened.
void TestPresentationRecovery::importsOfAnotherEventAreCleanedWhenItOpens()
{
    EditRig f;
    ShowController &show = f.controller();
    const QString media = show.library().mediaDir();
    show.selectItem(QStringLiteral("L1"));
    const QString uid = show.addFreeBlock(QStringLiteral("Altro"));
    const QStringList withBlock = f.uids(0);
    QVERIFY(QDir().mkpath(media + QStringLiteral("/Altro-ab12")));
    QVERIFY(writeAll(media + QStringLiteral("/Altro-ab12/pagina-001.png"), "x"));
    QVERIFY(writeAll(media + QStringLiteral("/.importazioni/Altro-ab12.json"),
                     QStringLiteral(R"({"evento": "convegno", "blocco": "%1", "nuovo": true})")
                         .arg(uid)
                         .toUtf8()));

    show.newEvent(QStringLiteral("Altro evento"));
    QVERIFY(show.eventId() != QLatin1String("convegno"));
    QVERIFY(!QFileInfo::exists(media + QStringLiteral("/Altro-ab12")));
    QVERIFY(QFileInfo::exists(media + QStringLiteral("/.importazioni/Altro-ab12.json")));

    show.openEvent(QStringLiteral("convegno"));
    QStringList without = withBlock;
    without.removeAll(uid);
    QCOMPARE(f.uids(0), without);
    QVERIFY(!show.canUndo());
    QVERIFY(!QFileInfo::exists(media + QStringLiteral("/.importazioni/Altro-ab12.json")));
}

int main(int argc, char **argv)
{
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == kChildFlag) {
        QGuiApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
        QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
        return importInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QGuiApplication app(argc, argv);
    TestPresentationRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presentationrecovery.moc"
