#include "app/language.h"
#include "output/settingscontroller.h"

#include "common/settingsstore.h"
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// A text of the program's catalogues and one of the toolkit's.
QString programText()
{
    return QCoreApplication::translate("PastePassage", "Negli appunti non c'è testo");
}

QString toolkitText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

bool toolkitHasCatalog(const QString &code)
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                         + QStringLiteral("/qtbase_%1.qm").arg(code));
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(applyLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { applyLanguage(QStringLiteral("it")); }

    void appliesCodeAsGiven_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text");

        const QString italian = QStringLiteral("Negli appunti non c'è testo");
        QTest::newRow("it") << "it" << true << italian;
        QTest::newRow("empty") << "" << true << italian;
        QTest::newRow("IT") << "IT" << false << italian;
        QTest::newRow("En") << "En" << false << italian;
        QTest::newRow("xx") << "xx" << false << italian;
        QTest::newRow("en") << "en" << true << "There's no text on the clipboard";
        QTest::newRow("de") << "de" << true << "In der Zwischenablage ist kein Text";
    }

    // Every row starts from English installed, so "it" shows the switch back to the source
    // texts and a failed code shows that the previous catalogue is gone.
    void appliesCodeAsGiven()
    {
        QFETCH(QString, code);
        QFETCH(bool, result);
        QFETCH(QString, text);

        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QCOMPARE(applyLanguage(code), result);
        QCOMPARE(programText(), text);
        // The locale follows the code also when no catalogue loads.
        QCOMPARE(QLocale(), QLocale(code));
        QVERIFY(QLocale().language() != QLocale::Japanese);
    }

    void warningNamesTheCodeAsGiven()
    {
        QCOMPARE(languageWarning(QStringLiteral("xx")),
                 QStringLiteral("Avviso: traduzione \"xx\" non trovata, resta l'italiano"));
        QCOMPARE(languageWarning(QStringLiteral("En")),
                 QStringLiteral("Avviso: traduzione \"En\" non trovata, resta l'italiano"));
    }

    void toolkitCatalogFollowsAnyCode()
    {
        if (!toolkitHasCatalog(QStringLiteral("ja")) || !toolkitHasCatalog(QStringLiteral("de")))
            QSKIP("the toolkit's translations are not installed");

        // Only the toolkit knows Japanese: its texts change, ours stay Italian.
        QVERIFY(!applyLanguage(QStringLiteral("ja")));
        QCOMPARE(programText(), QStringLiteral("Negli appunti non c'è testo"));
        QCOMPARE(toolkitText(), QStringLiteral("キャンセル"));

        QVERIFY(applyLanguage(QStringLiteral("de")));
        QCOMPARE(toolkitText(), QStringLiteral("Abbrechen"));

        // The toolkit's dialogs speak Italian too.
        QVERIFY(applyLanguage(QStringLiteral("it")));
        QCOMPARE(toolkitText(), toolkitHasCatalog(QStringLiteral("it")) ? QStringLiteral("Annulla")
                                                                       : QStringLiteral("Cancel"));
    }

    void italianCountsOne_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("it") << "it";
        QTest::newRow("empty") << "";
    }

    // The source texts are plurals; Italian, the default, has a catalogue for their singular.
    void italianCountsOne()
    {
        QFETCH(QString, code);
        QVERIFY(applyLanguage(code));
        const char *receivers = "in onda · %n ricevitori";
        QCOMPARE(QCoreApplication::translate("PanelRegia", receivers, nullptr, 1),
                 QStringLiteral("in onda · 1 ricevitore"));
        QCOMPARE(QCoreApplication::translate("PanelRegia", receivers, nullptr, 2),
                 QStringLiteral("in onda · 2 ricevitori"));
        QCOMPARE(programText(), QStringLiteral("Negli appunti non c'è testo"));
    }

    void settingChangeRetranslatesDocuments()
    {
        QVERIFY(freshSettingsStore());
        ScratchDir library;
        SettingsController settings(library.path());
        QQmlEngine engine;
        connect(&settings, &SettingsController::languageChanged, &engine,
                [&] { followLanguageSetting(settings, engine); });

        // A document's texts take its file name as context.
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nQtObject { property string text: qsTr(\"Chiudi Brevano\") }",
            QUrl::fromLocalFile(QDir(library.path()).filePath("Control.qml")));
        std::unique_ptr<QObject> document(component.create());
        QVERIFY2(document, qPrintable(component.errorString()));

        // As after a start with a language option that the setting does not hold.
        QVERIFY(applyLanguage(QStringLiteral("de")));
        engine.retranslate();
        QCOMPARE(document->property("text").toString(), QStringLiteral("Brevano beenden"));
        // Choosing the language the setting already holds is no change.
        settings.setLanguage(QStringLiteral("it"));
        QCOMPARE(document->property("text").toString(), QStringLiteral("Brevano beenden"));

        settings.setLanguage(QStringLiteral("en"));
        QCOMPARE(document->property("text").toString(), QStringLiteral("Close Brevano"));
        settings.setLanguage(QStringLiteral("fr"));
        QCOMPARE(document->property("text").toString(), QStringLiteral("Quitter Brevano"));
        settings.setLanguage(QStringLiteral("it"));
        QCOMPARE(document->property("text").toString(), QStringLiteral("Chiudi Brevano"));
        // A stored code without a catalogue leaves the source texts, silently.
        settings.setLanguage(QStringLiteral("en"));
        settings.setLanguage(QStringLiteral("xx"));
        QCOMPARE(document->property("text").toString(), QStringLiteral("Chiudi Brevano"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
