/*
 * Exercises template editing through the controller: making, copying, deleting and saving
 * templates, importing pictures for them and listing the fonts they can use. Each test or row
 * works on a fresh EditRig and compares the return value with the JSON file on disk, the
 * templatesChanged signal and the messages. Most tests need only the rig's own templates, such as
 * "base" and "palco"; writePictureTemplate() adds a second slide template and has to run before
 * the controller is requested. The two font tests depend on Qt's font database, which is shared by
 * the whole process, so their order matters.
 */
#include "content/fonts.h"
#include "show/showcontroller.h"
#include "show/templates.h"

#include "common/editrig.h"

#include <QFontDatabase>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace TestSupport;

namespace {

// A template's id is its file name without the suffix, so the path follows from the id alone.
QString templateFile(const EditRig &f, const QString &id)
{
    return f.dir.filePath(QStringLiteral("template/") + id + QStringLiteral(".json"));
}

// A slide template "foto" with a picture in the template assets.
void writePictureTemplate(const EditRig &f)
{
    // The space and the "#" in the picture's name are deliberate: a "#" has to be escaped in a
    // URL, so the stored path and the URL form differ visibly. Only the JSON is written; no
    // picture file is needed.
    writeAll(templateFile(f, QStringLiteral("foto")), R"({
        "formato": "quorvella.template/1", "nome": "Foto", "canvas": [1920, 1080],
        "elementi": [{"tipo": "immagine", "src": "media/logo #2.png", "x": 0, "y": 0}]})");
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newTemplateHasTheDefaultLayout_data();
    void newTemplateHasTheDefaultLayout();
    void newTemplateThatCannotBeWrittenIsNotMade();
    void duplicateTemplate_data();
    void duplicateTemplate();
    void deleteTemplateSaysWhy_data();
    void deleteTemplateSaysWhy();
    void saveTemplate();
    void importAsset();
    void fontFamiliesLeaveOutWeightNames();
    void fontFamiliesOfferBundledFontsOnce();
};

void TestTemplates::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

// The second column is the name expected in the file: a blank name gets the default, any other is
// trimmed.
void TestTemplates::newTemplateHasTheDefaultLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nome");

    QTest::newRow("blank name") << "   "
                                << "Nuovo template";
    QTest::newRow("given name") << " Festa "
                                << "Festa";
}

void TestTemplates::newTemplateHasTheDefaultLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, nome);

    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy changed(&show, &ShowController::templatesChanged);
    QSignalSpy messages(&show, &ShowController::message);

    const QString id = show.newTemplate(name);
    QVERIFY(!id.isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(messages.count(), 0);
    // Name and format are left out here because they are taken from the stored object before the
    // comparison. What remains must match exactly, so an extra key in the file would fail too.
    const QJsonObject expected = parseJson(R"({
        "canvas": [1920, 1080],
        "elementi": [{"tipo": "testo", "nome": "Testo", "contenuto": "{testo}",
                      "x": 160, "y": 200, "w": 1600, "h": 680,
                      "font": "Montserrat", "peso": 700, "max": 88, "min": 44,
                      "interlinea": 1.12, "colore": "#FFFFFF", "coloreSuChiaro": "#0C4A5E",
                      "allinea": "centro", "verticale": "centro"}]})");
    QJsonObject stored = readJsonObject(templateFile(f, id));
    QCOMPARE(stored.take(QStringLiteral("nome")).toString(), nome);
    QCOMPARE(stored.take(QStringLiteral("formato")).toString(),
             QStringLiteral("quorvella.template/1"));
    QCOMPARE(stored, expected);
    // Canvas units stay whole numbers in the file.
    QVERIFY(readAll(templateFile(f, id)).contains("\"x\": 160,"));
    // The list reports the use "slide" although the file has no such key, as the comparison above
    // shows: that is the use of a template that does not state one.
    QVERIFY(show.templates().contains(QVariantMap{{QStringLiteral("id"), id},
                                                  {QStringLiteral("nome"), nome},
                                                  {QStringLiteral("uso"), "slide"}}));
}

// Neither a new template nor a copy may appear in the library if its file could not be written.
// The caller learns of it from the empty id, not from a message.
void TestTemplates::newTemplateThatCannotBeWrittenIsNotMade()
{
    EditRig f;
    ShowController &show = f.controller();
    QSignalSpy messages(&show, &ShowController::message);
    const QString folder = f.dir.filePath(QStringLiteral("template"));
    // The folder gives way to a plain file of the same name. Writing below that path then fails
    // whatever the user's permissions are, which a read-only folder would not ensure.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(writeAll(folder, "x"));

    QCOMPARE(show.newTemplate(QStringLiteral("Festa")), QString());
    QCOMPARE(show.duplicateTemplate(QStringLiteral("base"), QStringLiteral("Copia")), QString());
    QCOMPARE(messages.count(), 0);
    QVERIFY(!f.context().library().templateIds().contains(QStringLiteral("festa")));
    QVERIFY(!f.context().library().templateIds().contains(QStringLiteral("copia")));
    // An id that was never made still gives a map with an empty element list, so a reader of
    // "elementi" gets a list in this case too.
    QCOMPARE(show.templateData(QStringLiteral("festa")).value(QStringLiteral("elementi")),
             QVariant(QVariantList()));
}

// An empty third column means that no copy is expected.
void TestTemplates::duplicateTemplate_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nome");

    QTest::newRow("no name") << "foto"
                             << ""
                             << "Foto (copia)";
    QTest::newRow("given name") << "foto"
                                << "  Festa "
                                << "Festa";
    // Nothing to copy: no empty template is made.
    QTest::newRow("unknown id") << "manca"
                                << "Copia"
                                << "";
}

void TestTemplates::duplicateTemplate()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, nome);

    EditRig f;
    writePictureTemplate(f);
    ShowController &show = f.controller();
    // Counted after "foto" was added, so a successful copy makes it exactly one more.
    const int count = show.templates().size();
    QSignalSpy changed(&show, &ShowController::templatesChanged);
    QSignalSpy messages(&show, &ShowController::message);

    const QString copy = show.duplicateTemplate(id, name);
    // Checked before the two cases part, so it holds for both: the signal is sent once even when
    // the id is unknown and nothing was copied.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(messages.count(), 0);
    if (nome.isEmpty()) {
        QVERIFY(copy.isEmpty());
        QCOMPARE(show.templates().size(), count);
        return;
    }
    QVERIFY(!copy.isEmpty() && copy != id);
    QCOMPARE(show.templates().size(), count + 1);
    QJsonObject stored = readJsonObject(templateFile(f, copy));
    QCOMPARE(stored.value(QStringLiteral("nome")).toString(), nome);
    // The picture source is copied as stored, not as the URL shown to the editor.
    QCOMPARE(stored.value(QStringLiteral("elementi")).toArray().first()["src"].toString(),
             QStringLiteral("media/logo #2.png"));
    // The editor gets a full file URL built from the stored relative path. In it the "#" of the
    // name is written as %23, since a bare one would start a fragment and cut the path short.
    QCOMPARE(show.templateData(copy)
                 .value(QStringLiteral("elementi"))
                 .toList()
                 .first()
                 .toMap()
                 .value(QStringLiteral("src")),
             QUrl::fromLocalFile(show.libraryDir() + QStringLiteral("/template/media/logo #2.png"))
                 .toString());
}

// Each row sets up one reason for or against deletion and gives the exact message that must
// explain it.
void TestTemplates::deleteTemplateSaysWhy_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("secondSlideTemplate");
    QTest::addColumn<bool>("trashBlocked");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message");

    QTest::newRow("the only slide template")
        << "base" << false << false << false
        << "Il template non si può eliminare (ne resta sempre almeno uno)";
    // The rule of keeping at least one applies to slide templates only, so the single "palco"
    // template may go.
    QTest::newRow("the only template of another use")
        << "palco" << false << false << true << "Template spostato nel cestino della libreria";
    QTest::newRow("a slide template of two")
        << "base" << true << false << true << "Template spostato nel cestino della libreria";
    QTest::newRow("unknown id") << "manca" << true << false << false << "Template non trovato";
    QTest::newRow("trash cannot take it")
        << "base" << true << true << false << "Spostamento del template nel cestino non riuscito";
}

// Checks that the return value, the file, the signal and the message all tell the same story.
void TestTemplates::deleteTemplateSaysWhy()
{
    QFETCH(QString, id);
    QFETCH(bool, secondSlideTemplate);
    QFETCH(bool, trashBlocked);
    QFETCH(bool, deleted);
    QFETCH(QString, message);

    EditRig f;
    if (secondSlideTemplate)
        writePictureTemplate(f);
    ShowController &show = f.controller();
    if (trashBlocked)
        QVERIFY(f.blockTrash());
    QSignalSpy changed(&show, &ShowController::templatesChanged);
    QSignalSpy messages(&show, &ShowController::message);

    QCOMPARE(show.deleteTemplate(id), deleted);
    // The file must remain exactly when the deletion was refused. The unknown id is left out
    // because it never had a file.
    QCOMPARE(QFileInfo::exists(templateFile(f, id)), !deleted && id != QStringLiteral("manca"));
    // A refusal changes nothing, so it must not make listeners reload the list.
    QCOMPARE(changed.count(), deleted ? 1 : 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), message);
    // The reasons this program adds read as warnings.
    if (id == QStringLiteral("manca") || trashBlocked)
        QVERIFY(isWarning(message));
}

// Saves an edited template, then tries the same data on a file whose format number is higher than
// the one this program writes.
void TestTemplates::saveTemplate()
{
    EditRig f;
    writeAll(templateFile(f, QStringLiteral("nuovo")),
             R"({"formato": "quorvella.template/2", "nome": "Da una versione più nuova"})");
    ShowController &show = f.controller();
    QSignalSpy changed(&show, &ShowController::templatesChanged);
    QSignalSpy messages(&show, &ShowController::message);

    QVariantMap edited = show.templateData(QStringLiteral("base"));
    edited.insert(QStringLiteral("nome"), QStringLiteral("Base chiara"));
    // Only the display name changes. The id, and with it the file name, stays "base", so whatever
    // refers to the template still finds it.
    QCOMPARE(show.saveTemplate(QStringLiteral("base"), edited), QStringLiteral("base"));
    QCOMPARE(readJsonObject(templateFile(f, QStringLiteral("base")))["nome"].toString(),
             QStringLiteral("Base chiara"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(messages.count(), 0);

    // A file of a newer version is never overwritten.
    const QByteArray newer = readAll(templateFile(f, QStringLiteral("nuovo")));
    // The data is the same that was just accepted for "base", so the refusal can only come from
    // the target file.
    QVERIFY(show.saveTemplate(QStringLiteral("nuovo"), edited).isEmpty());
    QCOMPARE(readAll(templateFile(f, QStringLiteral("nuovo"))), newer);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(messages.last().first().toString(), QStringLiteral("Template non salvato"));
}

void TestTemplates::importAsset()
{
    EditRig f;
    ShowController &show = f.controller();
    // A separate folder, so the picture really has to be copied into the library.
    ScratchDir outside;
    const QString picture = outside.filePath(QStringLiteral("croce.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(picture));

    const QString folder = show.libraryDir() + QStringLiteral("/template/media/");
    QCOMPARE(show.importAsset(QUrl::fromLocalFile(picture).toString()),
             QUrl::fromLocalFile(folder + QStringLiteral("croce.png")).toString());
    // The same picture again gets a numbered name. Replacing the first copy could change a
    // template that already uses it.
    QCOMPARE(show.importAsset(QUrl::fromLocalFile(picture).toString()),
             QUrl::fromLocalFile(folder + QStringLiteral("croce-2.png")).toString());
    // A missing file and an empty address both give an empty result in place of a URL to nothing.
    QVERIFY(
        show.importAsset(QUrl::fromLocalFile(outside.filePath("manca.png")).toString()).isEmpty());
    QVERIFY(show.importAsset(QString()).isEmpty());
}

// A weight that the system lists as a family of its own must not be offered, while the real family
// and all others stay.
void TestTemplates::fontFamiliesLeaveOutWeightNames()
{
    // Stand-ins named as Montserrat's files name themselves in a font list.
    for (const QString &file :
         {QStringLiteral("fonts/alias-semibold.ttf"), QStringLiteral("fonts/family-regular.ttf")})
        QVERIFY2(QFontDatabase::addApplicationFont(fixture(file)) >= 0, qPrintable(file));
    const QStringList all = QFontDatabase::families();
    QVERIFY(all.contains(QStringLiteral("Montserrat SemiBold")));

    EditRig f;
    const QStringList offered = f.controller().fontFamilies();
    QVERIFY(!offered.contains(QStringLiteral("Montserrat SemiBold")));
    QVERIFY(offered.contains(QStringLiteral("Montserrat")));
    QStringList expected = all;
    expected.removeAll(QStringLiteral("Montserrat SemiBold"));
    // Comparing whole lists also fixes the order and shows that no other family was dropped.
    QCOMPARE(offered, expected);
}

// Runs after the test above, as the slots are called in the order declared, and must first clear
// the fonts which that one left registered.
void TestTemplates::fontFamiliesOfferBundledFontsOnce()
{
    // Without the stand-ins above: two foundries of one family are listed as "Montserrat [...]".
    QFontDatabase::removeAllApplicationFonts();
    QVERIFY(Fonts::registerBundled());
    EditRig f;
    const QStringList offered = f.controller().fontFamilies();
    QCOMPARE(offered.count(QStringLiteral("Montserrat")), 1);
    QVERIFY(offered.contains(QStringLiteral("Inter Variable")));
    // Each weight is tried as "Montserrat Thin", "Montserrat Light" and so on; a failure prints
    // the weight that slipped through.
    for (const char *weight :
         {"Thin", "ExtraLight", "Light", "Medium", "SemiBold", "ExtraBold", "Black"})
        QVERIFY2(!offered.contains(QStringLiteral("Montserrat ") + QLatin1String(weight)), weight);
}

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
