/*
 * Tests how a library path is traced to the sync service that keeps it. One data-driven test hands
 * plain strings to the static SettingsController::syncService, so Windows and macOS paths stand
 * side by side and need no folder on disk. The other builds real folders and links below the
 * test's home, then compares what a SettingsController built on them reports. It creates and
 * deletes folders there, so it depends on the home that run-isolated.sh provides.
 */
#include "common/settingsstore.h"
#include "output/settingscontroller.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

class TestLibrarySync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void syncServiceReadsThePath_data();
    void syncServiceReadsThePath();
    void settingsJudgeTheLibraryOnce_data();
    void settingsJudgeTheLibraryOnce();
};

void TestLibrarySync::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the test functions, so the removal of the
    // home's Library folder further down is not reached without a fresh store.
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestLibrarySync::syncServiceReadsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("home");
    QTest::addColumn<bool>("documentsSynced");
    QTest::addColumn<QString>("expected");

    const QString mac = QStringLiteral("/Users/utente");
    const QString win = QStringLiteral("C:/Users/utente");

    QTest::newRow("OneDrive, backslashes and mixed case")
        << QStringLiteral("C:\\Users\\utente\\OneDrive\\Documenti\\Libreria") << win << false
        << QStringLiteral("OneDrive");
    QTest::newRow("OneDrive business folder")
        << QStringLiteral("C:/Users/utente/OneDrive - Organizzazione/Libreria") << win << false
        << QStringLiteral("OneDrive");
    QTest::newRow("below a Dropbox folder")
        << QStringLiteral("D:/Dropbox/Libreria") << win << false << QStringLiteral("Dropbox");
    // Only something below the folder counts: D:/Dropbox/Libreria gives "Dropbox", D:/Dropbox
    // alone gives an empty string.
    QTest::newRow("the Dropbox folder itself")
        << QStringLiteral("D:/Dropbox") << win << false << QString();
    QTest::newRow("Dropbox under cloud storage")
        << QStringLiteral("/Users/utente/Library/CloudStorage/Dropbox-Personale/Libreria") << mac
        << false << QStringLiteral("Dropbox");
    // A provider without a name of its own in the result still counts as synced and reads "cloud".
    QTest::newRow("another provider under cloud storage")
        << QStringLiteral("/Users/utente/Library/CloudStorage/Box-Box/Libreria") << mac << false
        << QStringLiteral("cloud");
    QTest::newRow("Google Drive under cloud storage")
        << QStringLiteral("/Users/utente/Library/CloudStorage/GoogleDrive-a@b.it/Il mio Drive/L")
        << mac << false << QStringLiteral("Google Drive");
    QTest::newRow("below a Google Drive folder") << QStringLiteral("G:\\Google Drive\\Libreria")
                                                 << win << false << QStringLiteral("Google Drive");
    QTest::newRow("iCloud Drive") << QStringLiteral(
        "/Users/utente/Library/Mobile Documents/com~apple~CloudDocs/Libreria")
                                  << mac << false << QStringLiteral("iCloud Drive");
    // The flag alone decides here: the same path and home with false, two rows down, give an empty
    // string.
    QTest::newRow("Documents while synced") << QStringLiteral("/Users/utente/Documents/Brevano")
                                            << mac << true << QStringLiteral("iCloud Drive");
    // The trailing slash must not spoil the match; simply joining "/Desktop" to this home would
    // give "/Users/utente//Desktop".
    QTest::newRow("Desktop while synced, home with a slash")
        << QStringLiteral("/Users/utente/Desktop/Brevano") << QStringLiteral("/Users/utente/")
        << true << QStringLiteral("iCloud Drive");
    QTest::newRow("Documents while not synced")
        << QStringLiteral("/Users/utente/Documents/Brevano") << mac << false << QString();
    // The folder name below the home is compared with its case, so "documents" is not "Documents".
    QTest::newRow("documents in lower case while synced")
        << QStringLiteral("/Users/utente/documents/Brevano") << mac << true << QString();
    QTest::newRow("the earlier pattern wins")
        << QStringLiteral("C:/Users/utente/OneDrive/Dropbox/Libreria") << win << false
        << QStringLiteral("OneDrive");
    // The path is not below the home, so the flag being true changes nothing.
    QTest::newRow("drive letter of a sync service")
        << QStringLiteral("X:\\Libreria") << win << true << QString();
    QTest::newRow("an ordinary Linux folder")
        << QStringLiteral("/home/utente/.local/share/Brevano") << QStringLiteral("/home/utente")
        << false << QString();
}

void TestLibrarySync::syncServiceReadsThePath()
{
    QFETCH(QString, path);
    QFETCH(QString, home);
    QFETCH(bool, documentsSynced);
    QFETCH(QString, expected);

    QCOMPARE(SettingsController::syncService(path, home, documentsSynced), expected);
}

void TestLibrarySync::settingsJudgeTheLibraryOnce_data()
{
    QTest::addColumn<QString>("folder"); // under the test's home
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("link"); // when set, the library is a link of that name to it
    QTest::addColumn<bool>("documentsSynced");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ordinary folder")
        << QStringLiteral("Brevano") << true << QString() << false << QString();
    // The library is passed as ~/libreria, which names no service; "Dropbox" can only come from
    // following the link to its target.
    QTest::newRow("through a link into Dropbox")
        << QStringLiteral("Dropbox/Brevano") << true << QStringLiteral("libreria") << false
        << QStringLiteral("Dropbox");
    // The reverse case: the path given lies below Dropbox, but the files are elsewhere, so the
    // target wins.
    QTest::newRow("link in Dropbox to a plain folder")
        << QStringLiteral("altrove/Brevano") << true << QStringLiteral("Dropbox/libreria") << false
        << QString();
    QTest::newRow("missing folder judged as given")
        << QStringLiteral("Dropbox/mancante") << false << QString() << false
        << QStringLiteral("Dropbox");
    QTest::newRow("home Documents kept in the iCloud Drive")
        << QStringLiteral("Documents/Brevano") << true << QString() << true
        << QStringLiteral("iCloud Drive");
    QTest::newRow("home Documents kept here")
        << QStringLiteral("Documents/Brevano") << true << QString() << false << QString();
}

void TestLibrarySync::settingsJudgeTheLibraryOnce()
{
    QFETCH(QString, folder);
    QFETCH(bool, exists);
    QFETCH(QString, link);
    QFETCH(bool, documentsSynced);
    QFETCH(QString, expected);

    // run-isolated.sh gives the test a home of its own.
    QDir home(QDir::homePath());
    const QString synced = QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs/Documents");
    // Clears the synced folder an earlier row made. Without this the last row would still find it
    // and read "iCloud Drive" instead of an empty string.
    QDir(home.filePath(QStringLiteral("Library"))).removeRecursively();
    if (documentsSynced)
        QVERIFY(home.mkpath(synced));
    if (exists)
        QVERIFY(home.mkpath(folder));
    QString library = home.filePath(folder);
    if (!link.isEmpty()) {
        // QFile::link makes no folders, so the link's parent must exist first: for
        // "Dropbox/libreria" that is ~/Dropbox.
        QVERIFY(home.mkpath(QFileInfo(home.filePath(link)).path()));
        // QFile::link fails when the name is taken, as by a link left from an earlier run.
        QFile::remove(home.filePath(link));
        QVERIFY(QFile::link(library, home.filePath(link)));
        library = home.filePath(link);
    }

    // Built last, so that the folders and the link the row describes are already on disk.
    SettingsController settings(library);
    QCOMPARE(settings.librarySync(), expected);
    QCOMPARE(settings.property("librarySync").toString(), expected);
    // The link is followed for the verdict only: libraryDir() keeps the path as it was given.
    QCOMPARE(settings.libraryDir(), library);
}

QTEST_MAIN(TestLibrarySync)
#include "tst_librarysync.moc"
