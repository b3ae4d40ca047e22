/*
 * Checks the warning text shown for a library inside a synced folder, one data row per service and
 * platform. Each row creates a folder with a telling path in a scratch directory, lets
 * SettingsController name the service, then has a small QML object ask UiState for the text. The
 * controller and the platform flag reach the QML side through shared instances, so they must be
 * set before the object is created and put back before the row ends.
 */
#include "common/settingsstore.h"
#include "common/testsupport.h"
#include "common/uiengine.h"
#include "output/settingscontroller.h"
#include "qml/Quorvella/uiplatform.h"

#include <QDir>
#include <QQmlComponent>
#include <QtTest>

using namespace TestSupport;

// The synced-library warning, with the library in each kind of synced folder.
class TestLibrarySyncText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(freshSettingsStore()); }
    void adviceFollowsTheService_data();
    void adviceFollowsTheService();
};

void TestLibrarySyncText::adviceFollowsTheService_data()
{
    // The service name replaces %1, and the trailing space joins the warning to the advice added
    // after it.
    const QString warning = QStringLiteral(
        "La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer "
        "per fare spazio, un video può mancare durante il servizio. ");
    const QString finder = QStringLiteral(
        "Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».");
    // On this system: no advice that names another system's tools.
    const QString keepHere = QStringLiteral(
        "Imposta la cartella della libreria come sempre disponibile su questo computer.");
    // Two rows share this path and differ only in the mac flag, so the change of advice between
    // them comes from the platform alone.
    const QString icloud
        = QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs/Brevano");

    // The values streamed into each row must follow this order and these types, which the test
    // fetches by name.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("mac");
    QTest::addColumn<QString>("text");
    QTest::newRow("OneDrive") << QStringLiteral("OneDrive/Brevano") << QStringLiteral("OneDrive")
                              << false << warning.arg(QStringLiteral("OneDrive")) + keepHere;
    QTest::newRow("iCloud Drive") << icloud << QStringLiteral("iCloud Drive") << false
                                  << warning.arg(QStringLiteral("iCloud Drive")) + keepHere;
    QTest::newRow("iCloud Drive on a Mac") << icloud << QStringLiteral("iCloud Drive") << true
                                           << warning.arg(QStringLiteral("iCloud Drive")) + finder;
    QTest::newRow("Dropbox") << QStringLiteral("Dropbox/Brevano") << QStringLiteral("Dropbox")
                             << false << warning.arg(QStringLiteral("Dropbox")) + keepHere;
}

void TestLibrarySyncText::adviceFollowsTheService()
{
    QFETCH(QString, folder);
    QFETCH(QString, service);
    QFETCH(bool, mac);
    QFETCH(QString, text);

    ScratchDir dir;
    const QString library = dir.filePath(folder);
    QVERIFY(QDir().mkpath(library));
    SettingsController settings(library, nullptr);
    // The new folder has only its path to tell the service by. Checking the name first separates a
    // wrong detection from a wrong text.
    QCOMPARE(settings.librarySync(), service);
    // The shared pointer refers to a local object, so it has to be cleared before this function
    // returns.
    SettingsController::s_instance = &settings;

    UiEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Quorvella\nQtObject { property string text: "
                      "UiState.librarySyncText() }\n",
                      QUrl(QStringLiteral("file:///synctext.qml")));
    // The text is computed while the object is created, so the flag must be set by then.
    UiPlatform::instance()->setMac(mac);
    QScopedPointer<QObject> object(component.create());
    const QString shown = object ? object->property("text").toString() : QString();
    UiPlatform::instance()->setMac(false);
    SettingsController::s_instance = nullptr;
    // A failed check returns at once, so both checks wait until the text is copied and the shared
    // state is reset; otherwise the next row would inherit it.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(shown, text);
}

QTEST_MAIN(TestLibrarySyncText)
#include "tst_librarysynctext.moc"
