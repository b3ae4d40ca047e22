/*
 * Tests the command line from two sides: the window size parser is called directly, and the built
 * program is started as a separate process and judged by its exit status, its output and the files
 * it leaves. ProgramHome gives a test its own temporary directories and the environment that
 * points the program at them. Runs that should end by themselves go through run, while normal
 * starts, which stay open, go through seeds and are killed once the library has songs.
 */
#include "app/commandline.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    // Stays -1 when the program did not start, had to be killed or crashed, so it cannot be
    // mistaken for the statuses 0, 1 and 2 that the tests expect.
    int status = -1;
    QString output;
};

// The program in a home of its own, so no run sees another's settings or library.
class ProgramHome
{
public:
    ProgramHome()
    {
        // These exist before the program starts, so a test can check that a refused run left them
        // empty. The working directory must exist too, or the process would not start.
        QDir(m_dir.path()).mkpath(QStringLiteral("home/Documents"));
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        QDir(m_dir.path()).mkpath(QStringLiteral("work"));
    }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // An address on the machine itself, so a run does not depend on a server elsewhere.
        env.insert(QStringLiteral("QUORVELLA_URL_VERSIONE"), QStringLiteral("http://127.0.0.1:9/v.json"));
        return env;
    }

    // Runs to the end; the program must end by itself. Without a display it has neither a
    // screen of its own nor an X server to reach.
    Run run(const QStringList &arguments, bool display = true) const
    {
        QProcess process;
        QProcessEnvironment env = environment();
        if (!display) {
            // The environment begins as a copy of the tester's own, so a desktop session's display
            // variables have to be taken out as well as the offscreen platform set above.
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        }
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path(QStringLiteral("work")));
        // Standard error joins standard output, so the tests find messages whichever of the two
        // they were printed on.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(BREVANO_EXECUTABLE), arguments);
        Run result;
        // After a minute the program is killed, and the second wait reaps it before the QProcess
        // is destroyed. The result returned then still has status -1 and no output.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // exitCode means something only after a normal exit, so a crash is reported as -1.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = QString::fromUtf8(process.readAll());
        return result;
    }

    // Starts the program and stops it once the library it seeds has its songs; what it printed
    // until then is in the output.
    bool seeds(const QStringList &arguments, const QString &libraryPath, QString *output = nullptr) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(path(QStringLiteral("work")));
        process.start(QStringLiteral(BREVANO_EXECUTABLE), arguments);
        const bool started = process.waitForStarted(30000);
        bool seeded = false;
        QDeadlineTimer deadline(60000);
        // Ends at the first song file, after a minute, or as soon as the program quits by itself.
        // A program that never started skips the loop and counts as not seeded.
        while (started && !seeded && !deadline.hasExpired()
               && process.state() == QProcess::Running) {
            seeded = !QDir(libraryPath + QStringLiteral("/canzoni")).entryList(QDir::Files).isEmpty();
            // qWait runs the event loop between looks, which is how QProcess learns that the
            // program has ended and its state changes.
            if (!seeded)
                QTest::qWait(100);
        }
        process.kill();
        process.waitForFinished();
        // Read only after the process is gone, so the text holds everything it printed before the
        // kill.
        if (output)
            *output = QString::fromUtf8(process.readAll());
        return seeded;
    }

private:
    // Removed with its contents when the ProgramHome goes, so tests and data rows that each make
    // one start from nothing.
    QTemporaryDir m_dir;
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowSize_data();
    void windowSize();
    void helpListsTheOptionsInOrder();
    void unknownOptionEndsWithOne();
    void refusedOptions_data();
    void refusedOptions();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void firstStartSeedsTheDefaultLibrary();
    void relativeLibraryIsSeededWhereItPoints();
    void languageWarning_data();
    void languageWarning();
};

void TestCommandLine::windowSize_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QSize>("size");
    // Width and height fall back separately, to 960 and 540: "1280x" keeps its width and gets 540,
    // while "largax720" gets 960 and keeps its height. Zero, negative and overflowing numbers are
    // replaced in the same way. With a capital X there is no separator, so both values fall back.
    QTest::newRow("both") << "1280x720" << QSize(1280, 720);
    QTest::newRow("upper-case X does not split") << "1920X1080" << QSize(960, 540);
    QTest::newRow("no height") << "1280x" << QSize(1280, 540);
    QTest::newRow("no width") << "x720" << QSize(960, 720);
    QTest::newRow("zero") << "0x0" << QSize(960, 540);
    QTest::newRow("negative") << "-5x-5" << QSize(960, 540);
    QTest::newRow("extra parts ignored") << "1280x720x2" << QSize(1280, 720);
    QTest::newRow("too large for 32 bits") << "99999999999x720" << QSize(960, 720);
    QTest::newRow("default") << "960x540" << QSize(960, 540);
    QTest::newRow("not a number") << "largax720" << QSize(960, 720);
    QTest::newRow("empty") << "" << QSize(960, 540);
}

void TestCommandLine::windowSize()
{
    QFETCH(QString, value);
    QFETCH(QSize, size);
    QCOMPARE(CommandLine::parseWindowSize(value), size);
}

void TestCommandLine::helpListsTheOptionsInOrder()
{
    ProgramHome home;
    const Run run = home.run({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    const QStringList names{"selftest", "libreria", "sfondi", "finestra", "schermo", "durata",
                            "statistiche", "prova", "dimensione", "istantanea", "senza-hevc",
                            "lingua"};
    qsizetype at = 0;
    for (const QString &name : names) {
        // Each search starts just past the previous hit, so an option printed earlier than its
        // place in the list is not found. Other text may stand between the options.
        const qsizetype found = run.output.indexOf(QStringLiteral("--") + name, at);
        QVERIFY2(found >= 0, qPrintable(name + QStringLiteral(" missing or out of order:\n")
                                        + run.output));
        at = found + 1;
    }
}

void TestCommandLine::unknownOptionEndsWithOne()
{
    ProgramHome home;
    QCOMPARE(home.run({QStringLiteral("--volume")}).status, 1);
    // A known option without the value it needs ends with the same status as an unknown one.
    QCOMPARE(home.run({QStringLiteral("--libreria")}).status, 1);
}

void TestCommandLine::refusedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("selftest") << QStringList{"--selftest"};
    QTest::newRow("istantanea") << QStringList{"--istantanea", "/tmp/x"};
    // Two refused options among accepted ones: the refusal must still be printed once, not once
    // for each.
    QTest::newRow("both, with other options")
        << QStringList{"--finestra", "--selftest", "--istantanea", "foto", "--lingua", "en"};
}

void TestCommandLine::refusedOptions()
{
    QFETCH(QStringList, arguments);
    ProgramHome home;
    const Run run = home.run(arguments);
    // Status 2 tells a refused option from a parsing error, which ends with 1.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.output.count(CommandLine::kRefusal), 1);
    // Nothing was made: no library, no settings.
    QVERIFY(QDir(home.path(QStringLiteral("home/Documents"))).isEmpty());
    QVERIFY(QDir(home.path(QStringLiteral("config"))).isEmpty());
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--lingua <xx>";
    QTest::newRow("-h") << QStringList{"-h", "--finestra"} << 0 << "--senza-hevc";
    QTest::newRow("refused") << QStringList{"--selftest"} << 2 << CommandLine::kRefusal;
    QTest::newRow("unknown option")
        << QStringList{"--finestra", "--nonesiste"} << 1 << "Brevano: Unknown option 'nonesiste'.";
    QTest::newRow("missing value")
        << QStringList{"--libreria"} << 1 << "Missing value after '--libreria'.";
    // The toolkit's own options are no error, with a value or without.
    QTest::newRow("toolkit options and --help")
        << QStringList{"-platform", "offscreen", "--reverse", "--help"} << 0 << "--lingua <xx>";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    ProgramHome home;
    // False takes the display away, so these answers must come before the program needs a screen.
    const Run run = home.run(arguments, false);
    // Compared before the status, so that a failure shows what the program printed.
    QVERIFY2(run.output.contains(printed), qPrintable(run.output));
    QCOMPARE(run.status, status);
    QVERIFY(QDir(home.path(QStringLiteral("config"))).isEmpty());
}

void TestCommandLine::firstStartSeedsTheDefaultLibrary()
{
    ProgramHome home;
    // No library is named, so the songs must appear under Documents in the home that HOME points
    // to.
    QVERIFY(home.seeds({QStringLiteral("--finestra")},
                       home.path(QStringLiteral("home/Documents/Brevano Libreria"))));
}

void TestCommandLine::relativeLibraryIsSeededWhereItPoints()
{
    ProgramHome home;
    // "mia" is resolved against the process's working directory, which seeds sets to work, and not
    // against the home.
    QVERIFY(home.seeds({QStringLiteral("--finestra"), QStringLiteral("--libreria"),
                        QStringLiteral("mia")},
                       home.path(QStringLiteral("work/mia"))));
}

void TestCommandLine::languageWarning_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("warning");
    // An empty warning means that no warning line at all is expected.
    QTest::newRow("stored Italian") << QStringList{} << QString();
    QTest::newRow("English for this run") << QStringList{"--lingua", "en"} << QString();
    QTest::newRow("no such translation")
        << QStringList{"--lingua", "xx"}
        << QStringLiteral("Avviso: traduzione \"xx\" non trovata, resta l'italiano");
}

void TestCommandLine::languageWarning()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    ProgramHome home;
    QString output;
    QVERIFY(home.seeds(QStringList{QStringLiteral("--finestra")} + arguments,
                       home.path(QStringLiteral("home/Documents/Brevano Libreria")), &output));
    // A normal start warns about nothing, fonts included; a missing translation warns once.
    const QStringList warnings = output.split(QLatin1Char('\n')).filter(QStringLiteral("Avviso: "));
    // Whole lines are compared as a list, so a second warning, a repeated one or extra text on the
    // line fails the test.
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

// The test itself needs no display, because it creates no GUI application; only the programs it
// starts do.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
