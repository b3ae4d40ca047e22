#include "common/settingsstore.h"
#include "common/testsupport.h"
#include "common/uiengine.h"
#include "output/settingscontroller.h"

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
    const QString warning = QStringLiteral(
        "La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer "
        "per fare spazio, un video può mancare durante il servizio. ");
    const QString finder = QStringLiteral(
        "Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».");
    const QString keepHere = QStringLiteral(
        "Imposta la cartella della libreria come sempre disponibile su questo computer "
        "(OneDrive: «Mantieni sempre su questo dispositivo»).");

    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("text");
    QTest::newRow("OneDrive") << QStringLiteral("OneDrive/Brevano") << QStringLiteral("OneDrive")
                              << warning.arg(QStringLiteral("OneDrive")) + keepHere;
    QTest::newRow("iCloud Drive")
        << QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs/Brevano")
        << QStringLiteral("iCloud Drive") << warning.arg(QStringLiteral("iCloud Drive")) + finder;
    QTest::newRow("Dropbox") << QStringLiteral("Dropbox/Brevano") << QStringLiteral("Dropbox")
                             << warning.arg(QStringLiteral("Dropbox")) + keepHere;
}

void TestLibrarySyncText::adviceFollowsTheService()
{
    QFETCH(QString, folder);
    QFETCH(QString, service);
    QFETCH(QString, text);

    ScratchDir dir;
    const QString library = dir.filePath(folder);
    QVERIFY(QDir().mkpath(library));
    SettingsController settings(library, nullptr);
    QCOMPARE(settings.librarySync(), service);
    SettingsController::s_instance = &settings;

    UiEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Quorvella\nQtObject { property string text: "
                      "UiState.librarySyncText() }\n",
                      QUrl(QStringLiteral("file:///synctext.qml")));
    QScopedPointer<QObject> object(component.create());
    SettingsController::s_instance = nullptr;
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("text").toString(), text);
}

QTEST_MAIN(TestLibrarySyncText)
#include "tst_librarysynctext.moc"
