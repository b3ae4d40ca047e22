/*
 * Checks what opening a Library does with the four templates palco, messaggio, timer and regia:
 * when it writes them, when it leaves them out, how their names follow the seed language, and how
 * the old label DOPO in stored templates is upgraded. Apart from the last test, which calls static
 * LibrarySeed functions directly, each test makes its own scratch folder, prepares files in it
 * where the case needs them, calls open() and then compares what the library returns or what lies
 * on disk. Preparation has to come before open(), because open() is the step that reads the
 * folder, writes the templates and upgrades old ones.
 */
#include "common/testsupport.h"
#include "model/library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace TestSupport;

namespace {

// Written into hand-made templates by writeTemplate and compared with the files that open()
// produces, so both kinds carry the same format tag.
const QString templateTag = QStringLiteral("quorvella.template/1");

// The list is plain text with one template id per line and no line feed after the last. It sits in
// the same folder as the templates but is not a .json file, and it does not show up among the ids
// that templateIds() is expected to return.
QString listPath(const ScratchDir &dir)
{
    return dir.filePath(QStringLiteral("template/.sistema"));
}

// A library that is not seeded: it already holds an event.
void makeUsedLibrary(const ScratchDir &dir)
{
    // One stored event is enough to change what open() adds. An empty folder also gets bibbia and
    // vesk, as newLibraryRecordsTheFourInOrder expects, while a folder with this event gets just
    // the system templates. The tests that count templates or list their ids depend on that
    // difference.
    writeAll(
        dir.filePath(QStringLiteral("eventi/domenica.json")),
        QJsonDocument(QJsonObject{{QStringLiteral("formato"), QStringLiteral("quorvella.evento/1")},
                                  {QStringLiteral("nome"), QStringLiteral("Domenica")}})
            .toJson());
}

// The id goes into the file name and not into the JSON, which matches the files open() writes.
// Call this before open(), since the tests look at how an already stored template is treated.
void writeTemplate(const ScratchDir &dir, const QString &id, const QJsonObject &templ)
{
    QJsonObject object = templ;
    // insert() replaces an existing key, so a formato passed in by the caller is overwritten. It
    // works on a copy because the parameter is const.
    object.insert(QStringLiteral("formato"), templateTag);
    writeAll(dir.filePath(QStringLiteral("template/%1.json").arg(id)),
             QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Builds the smallest text layer the upgrade test needs. It sets no font, size or position, so it
// is no model of a complete layer.
QJsonObject textElement(const QString &name, const QString &content)
{
    return QJsonObject{{QStringLiteral("tipo"), QStringLiteral("testo")},
                       {QStringLiteral("nome"), name},
                       {QStringLiteral("contenuto"), content}};
}

// "tipo nome [contenuto]" of every element, for comparing a template's layer list at a glance.
QStringList layers(const QVariantMap &templ)
{
    // The order of the result is the order of the layers in the template, so comparing the lists
    // also checks the stacking order. Only the top level is walked; the children of a group are
    // not listed.
    QStringList out;
    const QVariantList elements = templ.value(QStringLiteral("elementi")).toList();
    for (const QVariant &value : elements) {
        const QVariantMap e = value.toMap();
        QString line = e.value(QStringLiteral("tipo")).toString() + QLatin1Char(' ')
                       + e.value(QStringLiteral("nome")).toString();
        // Tests for the key and not for an empty value: a rectangle without the key gives
        // "rettangolo Fondo", while a text with empty content would give its name followed by a
        // trailing space.
        if (e.contains(QStringLiteral("contenuto")))
            line += QLatin1Char(' ') + e.value(QStringLiteral("contenuto")).toString();
        out << line;
    }
    return out;
}

// Leaves out type and content, so one expected list of names can be written per language. Like
// layers(), it does not descend into groups.
QStringList layerNames(const QVariantMap &templ)
{
    QStringList out;
    const QVariantList elements = templ.value(QStringLiteral("elementi")).toList();
    for (const QVariant &value : elements)
        out << value.toMap().value(QStringLiteral("nome")).toString();
    return out;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order of declaration.
// They share no fields, and each test that touches the disk has its own folder, so one can be
// moved or run alone without affecting the others.
class TestSystemTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void newLibraryRecordsTheFourInOrder();
    // The _data suffix ties this slot to the test of the same name: Qt Test calls it first and
    // then runs the test once for each row. Renaming one without the other breaks the link.
    void systemTemplatesHoldTheirLayers_data();
    void systemTemplatesHoldTheirLayers();
    void stageTemplateLooksAsDesigned();
    void partialListGetsTheMissingOnes();
    void deletedSystemTemplateStaysDeleted();
    void existingTemplateIsKeptAndRecorded();
    void unreadableListStillWritesTemplates();
    void namesFollowTheSeedLanguage_data();
    void namesFollowTheSeedLanguage();
    void oldStageLabelIsUpgradedEverywhere();
    void localizeElementsReportsOnlyRealChanges();
};

void TestSystemTemplates::newLibraryRecordsTheFourInOrder()
{
    ScratchDir dir;
    Library library;
    QVERIFY(library.open(dir.path()));

    // The ids are expected in alphabetical order, whereas the list file keeps an order of its own
    // that starts with palco. bibbia and vesk are templates of this new library too, but they are
    // not recorded in the list.
    const QStringList expected{QStringLiteral("bibbia"), QStringLiteral("messaggio"),
                               QStringLiteral("palco"),  QStringLiteral("regia"),
                               QStringLiteral("timer"),  QStringLiteral("vesk")};
    QCOMPARE(library.templateIds(), expected);
    // Text mode on this platform: plain line feeds, no final one.
    QCOMPARE(readAll(listPath(dir)), QByteArray("palco\nmessaggio\ntimer\nregia"));

    // A second open changes nothing.
    Library again;
    // The first library is still alive here, so the second one has to find the finished state on
    // disk. A repeated open must neither add ids to the list twice nor reorder them.
    QVERIFY(again.open(dir.path()));
    QCOMPARE(again.templateIds(), expected);
    QCOMPARE(readAll(listPath(dir)), QByteArray("palco\nmessaggio\ntimer\nregia"));
}

void TestSystemTemplates::systemTemplatesHoldTheirLayers_data()
{
    // Values are streamed into a row in the order of these columns and must have exactly these
    // types. The QFETCH calls in the test refer to the same names and types, so a change here has
    // to be made there as well.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    // Each entry has the form that layers() produces: type, name and, where present, content. For
    // example, a text named Dopo with content {dopo} becomes "testo Dopo {dopo}".
    QTest::newRow("palco") << QStringLiteral("palco") << QStringLiteral("Palco")
                           << QStringList{QStringLiteral("rettangolo Fondo"),
                                          QStringLiteral("testo Timer {timer}"),
                                          QStringLiteral("testo Nome del timer {titoloTimer}"),
                                          QStringLiteral("testo Stato {stato}"),
                                          QStringLiteral("testo Ora {ora}"),
                                          QStringLiteral("testo Testo in onda {testo}"),
                                          QStringLiteral("rettangolo Linea"),
                                          QStringLiteral("testo Dopo {dopo}"),
                                          QStringLiteral("testo Blocco successivo {blocco}"),
                                          QStringLiteral("testo Testo successivo {successivo}"),
                                          QStringLiteral("rettangolo Fondo del messaggio"),
                                          QStringLiteral("testo Messaggio {messaggio}")};
    QTest::newRow("messaggio") << QStringLiteral("messaggio")
                               << QStringLiteral("Messaggio al pubblico")
                               << QStringList{QStringLiteral("rettangolo Fascia"),
                                              QStringLiteral("rettangolo Filo"),
                                              QStringLiteral("testo Messaggio {messaggio}")};
    QTest::newRow("timer") << QStringLiteral("timer") << QStringLiteral("Timer sul pubblico")
                           << QStringList{QStringLiteral("testo Nome del timer {titoloTimer}"),
                                          QStringLiteral("testo Timer {timer}")};
    QTest::newRow("regia") << QStringLiteral("regia") << QStringLiteral("Sottopancia (Regia)")
                           << QStringList{QStringLiteral("rettangolo Fascia"),
                                          QStringLiteral("rettangolo Filo"),
                                          QStringLiteral("testo Riferimento {riferimento}"),
                                          QStringLiteral("testo Testo {testo}")};
}

void TestSystemTemplates::systemTemplatesHoldTheirLayers()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    ScratchDir dir;
    makeUsedLibrary(dir);
    Library library;
    QVERIFY(library.open(dir.path()));

    // Reads the raw file as well as asking the library, because the format tag and the absence of
    // an id are properties of what is stored. The id comes from the file name, so a copy inside
    // the JSON could contradict it.
    const QJsonObject file
        = readJsonObject(dir.filePath(QStringLiteral("template/%1.json").arg(id)));
    QCOMPARE(file.value(QStringLiteral("formato")).toString(), templateTag);
    QVERIFY(!file.contains(QStringLiteral("id")));

    const QVariantMap templ = library.templ(id);
    // For these four, the uso value is the same as the id. For other templates it can differ: the
    // one named vecchio in the upgrade test has the uso palco.
    QCOMPARE(templ.value(QStringLiteral("uso")).toString(), id);
    QCOMPARE(templ.value(QStringLiteral("nome")).toString(), name);
    // The parentheses around the list are needed because the preprocessor would otherwise take the
    // comma between the braces as a separator of macro arguments.
    QCOMPARE(templ.value(QStringLiteral("canvas")).toList(), (QVariantList{1920, 1080}));
    QCOMPARE(layers(templ), expected);
    const QVariantList elements = templ.value(QStringLiteral("elementi")).toList();
    for (const QVariant &value : elements) {
        const QVariantMap e = value.toMap();
        // Rectangles have no font to check, so the loop tests text layers alone. A failing
        // QCOMPARE returns from the whole test, not just from this round of the loop.
        if (e.value(QStringLiteral("tipo")) == QStringLiteral("testo"))
            QCOMPARE(e.value(QStringLiteral("font")).toString(), QStringLiteral("Montserrat"));
    }
}

void TestSystemTemplates::stageTemplateLooksAsDesigned()
{
    ScratchDir dir;
    makeUsedLibrary(dir);
    Library library;
    QVERIFY(library.open(dir.path()));

    const QVariantList elements
        = library.templ(QStringLiteral("palco")).value(QStringLiteral("elementi")).toList();
    // Guards the fixed indexes below: on a different size QCOMPARE leaves the test before at() can
    // go out of range. The indexes follow the layer order of the palco row, so 1 is Timer, 5 is
    // Testo in onda and 9 is Testo successivo. Inserting a layer means changing them together.
    QCOMPARE(elements.size(), 12);
    const QVariantMap timer = elements.at(1).toMap();
    QCOMPARE(timer.value(QStringLiteral("x")).toInt(), 50);
    QCOMPARE(timer.value(QStringLiteral("w")).toInt(), 560);
    QCOMPARE(timer.value(QStringLiteral("max")).toInt(), 96);
    QCOMPARE(timer.value(QStringLiteral("colore")).toString(), QStringLiteral("#F2C14E"));
    QCOMPARE(timer.value(QStringLiteral("allinea")).toString(), QStringLiteral("sinistra"));
    const QVariantMap next = elements.at(9).toMap();
    QCOMPARE(next.value(QStringLiteral("verticale")).toString(), QStringLiteral("alto"));
    // QCOMPARE compares doubles with a small tolerance, so 1.12 need not survive the trip through
    // JSON bit for bit.
    QCOMPARE(elements.at(5).toMap().value(QStringLiteral("interlinea")).toDouble(), 1.12);
    // Only the message band and its text depend on a message being there.
    for (int i = 0; i < elements.size(); ++i) {
        // With 12 layers, index 9 still expects an empty condition, while 10 and 11, Fondo del
        // messaggio and Messaggio, expect "messaggio". A missing soloSe key reads as an empty
        // string, so the first ten layers may simply leave it out.
        const bool onlyWithMessage = i >= 10;
        QCOMPARE(elements.at(i).toMap().value(QStringLiteral("soloSe")).toString(),
                 onlyWithMessage ? QStringLiteral("messaggio") : QString());
    }

    const QVariantList audienceTimer
        = library.templ(QStringLiteral("timer")).value(QStringLiteral("elementi")).toList();
    // In the timer template the name of the timer comes first, so the clock itself is at index 1.
    const QVariantMap clock = audienceTimer.at(1).toMap();
    QCOMPARE(clock.value(QStringLiteral("peso")).toInt(), 800);
    QCOMPARE(clock.value(QStringLiteral("ombra")).toBool(), true);
    QCOMPARE(clock.value(QStringLiteral("coloreSuChiaro")).toString(), QStringLiteral("#1F1F1F"));
    // toBool() also gives false for a missing key. This check makes sure that the shadow on a
    // light background is turned off explicitly and not just left unset.
    QVERIFY(clock.contains(QStringLiteral("ombraSuChiaro")));
    QCOMPARE(clock.value(QStringLiteral("ombraSuChiaro")).toBool(), false);
}

void TestSystemTemplates::partialListGetsTheMissingOnes()
{
    ScratchDir dir;
    makeUsedLibrary(dir);
    // Records palco as already handled although no palco.json exists, the state left when someone
    // has deleted that template.
    writeAll(listPath(dir), "palco");

    Library library;
    QVERIFY(library.open(dir.path()));

    // The list decides, not the folder: palco is recorded and therefore not created, while the
    // other three are missing from the list and are written. The record then grows from "palco" to
    // all four ids, with the existing entry kept in front.
    QCOMPARE(library.templateIds(), (QStringList{QStringLiteral("messaggio"),
                                                 QStringLiteral("regia"), QStringLiteral("timer")}));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("template/palco.json"))));
    QCOMPARE(readAll(listPath(dir)), QByteArray("palco\nmessaggio\ntimer\nregia"));
}

void TestSystemTemplates::deletedSystemTemplateStaysDeleted()
{
    ScratchDir dir;
    {
        // The inner scope destroys the first library before the folder is opened again, so the
        // deletion can be known to the second one only through what is on disk.
        Library library;
        QVERIFY(library.open(dir.path()));
        QVERIFY(library.removeTemplate(QStringLiteral("timer")));
    }
    // Taken after the removal, so the comparison at the end covers the reopening alone: it must
    // not change the list, whatever the removal left in it.
    const QByteArray list = readAll(listPath(dir));

    Library reopened;
    QVERIFY(reopened.open(dir.path()));
    QVERIFY(!reopened.templateIds().contains(QStringLiteral("timer")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("template/timer.json"))));
    QCOMPARE(readAll(listPath(dir)), list);
}

void TestSystemTemplates::existingTemplateIsKeptAndRecorded()
{
    ScratchDir dir;
    makeUsedLibrary(dir);
    // Uses the id of a system template with different content and no entry in the list. Its only
    // text is {ora}; a text of DOPO would be rewritten by the label upgrade and the byte
    // comparison below would fail.
    writeTemplate(
        dir, QStringLiteral("palco"),
        QJsonObject{{QStringLiteral("nome"), QStringLiteral("Il mio palco")},
                    {QStringLiteral("uso"), QStringLiteral("palco")},
                    {QStringLiteral("elementi"),
                     QJsonArray{textElement(QStringLiteral("Ora"), QStringLiteral("{ora}"))}}});
    const QByteArray before = readAll(dir.filePath(QStringLiteral("template/palco.json")));

    Library library;
    QVERIFY(library.open(dir.path()));

    // Comparing bytes is stricter than comparing values: even rewriting the same JSON with other
    // spacing would fail. The id is still added to the list, so a later deletion of this template
    // is respected too.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/palco.json"))), before);
    QCOMPARE(library.templ(QStringLiteral("palco")).value(QStringLiteral("nome")).toString(),
             QStringLiteral("Il mio palco"));
    QCOMPARE(readAll(listPath(dir)), QByteArray("palco\nmessaggio\ntimer\nregia"));
}

void TestSystemTemplates::unreadableListStillWritesTemplates()
{
    ScratchDir dir;
    makeUsedLibrary(dir);
    // A folder where the list file belongs: it can be neither read nor written.
    QVERIFY(QDir().mkpath(listPath(dir)));

    Library library;
    QVERIFY(library.open(dir.path()));
    // Failing to read or write the list must not make open() fail, and an unreadable list counts
    // as one with no ids, so all four are created. There are four and not six because the library
    // already holds an event.
    QCOMPARE(library.templateIds().size(), 4);

    // The list could not be written; the templates now exist, so nothing is written twice.
    QVERIFY(library.removeTemplate(QStringLiteral("regia")));
    // Read between the removal and the second open, so it shows the effect of that open alone.
    // Without a usable list, the existing file is what keeps palco from being written again.
    const QByteArray stage = readAll(dir.filePath(QStringLiteral("template/palco.json")));
    Library reopened;
    QVERIFY(reopened.open(dir.path()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/palco.json"))), stage);
}

void TestSystemTemplates::namesFollowTheSeedLanguage_data()
{
    // The stage gets a full list of layer names, while the messaggio template is checked by its
    // own name only. The row names are the language codes that the test hands to LibrarySeed.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stageName");
    QTest::addColumn<QStringList>("stageLayers");
    QTest::addColumn<QString>("messageName");

    // These are the same names that systemTemplatesHoldTheirLayers expects without setting any
    // seed, so in this row translation must leave the names as they are.
    QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("Palco")
                        << QStringList{QStringLiteral("Fondo"),
                                       QStringLiteral("Timer"),
                                       QStringLiteral("Nome del timer"),
                                       QStringLiteral("Stato"),
                                       QStringLiteral("Ora"),
                                       QStringLiteral("Testo in onda"),
                                       QStringLiteral("Linea"),
                                       QStringLiteral("Dopo"),
                                       QStringLiteral("Blocco successivo"),
                                       QStringLiteral("Testo successivo"),
                                       QStringLiteral("Fondo del messaggio"),
                                       QStringLiteral("Messaggio")}
                        << QStringLiteral("Messaggio al pubblico");
    // Timer stays the same in all three languages, so a translation equal to its source is a
    // normal case and not a missing entry.
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Bühne")
                        << QStringList{QStringLiteral("Hintergrund"),
                                       QStringLiteral("Timer"),
                                       QStringLiteral("Timername"),
                                       QStringLiteral("Status"),
                                       QStringLiteral("Uhrzeit"),
                                       QStringLiteral("Text auf Sendung"),
                                       QStringLiteral("Linie"),
                                       QStringLiteral("Danach"),
                                       QStringLiteral("Nächster Block"),
                                       QStringLiteral("Nächster Text"),
                                       QStringLiteral("Nachrichtenhintergrund"),
                                       QStringLiteral("Nachricht")}
                        << QStringLiteral("Nachricht an das Publikum");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Stage")
                        << QStringList{QStringLiteral("Background"),
                                       QStringLiteral("Timer"),
                                       QStringLiteral("Timer name"),
                                       QStringLiteral("Status"),
                                       QStringLiteral("Time"),
                                       QStringLiteral("Text on air"),
                                       QStringLiteral("Line"),
                                       QStringLiteral("Next"),
                                       QStringLiteral("Next block"),
                                       QStringLiteral("Next text"),
                                       QStringLiteral("Message background"),
                                       QStringLiteral("Message")}
                        << QStringLiteral("Audience message");
}

void TestSystemTemplates::namesFollowTheSeedLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, stageName);
    QFETCH(QStringList, stageLayers);
    QFETCH(QString, messageName);

    ScratchDir dir;
    makeUsedLibrary(dir);
    Library library;
    // The seed has to be set before open(), since open() writes the templates with their names
    // already translated. Setting it afterwards would come too late for the files checked here.
    library.setSeed(LibrarySeed(language));
    QVERIFY(library.open(dir.path()));

    const QVariantMap stage = library.templ(QStringLiteral("palco"));
    QCOMPARE(stage.value(QStringLiteral("nome")).toString(), stageName);
    // The order of layers does not depend on the language, so each translated name has to appear
    // at the position of its Italian counterpart. Index 7, read below, is therefore the {dopo}
    // layer in all rows.
    QCOMPARE(layerNames(stage), stageLayers);
    // Translation touches names only: the placeholders stay.
    QCOMPARE(stage.value(QStringLiteral("elementi"))
                 .toList()
                 .at(7)
                 .toMap()
                 .value(QStringLiteral("contenuto")),
             QVariant(QStringLiteral("{dopo}")));
    QCOMPARE(library.templ(QStringLiteral("messaggio")).value(QStringLiteral("nome")).toString(),
             messageName);
}

void TestSystemTemplates::oldStageLabelIsUpgradedEverywhere()
{
    ScratchDir dir;
    makeUsedLibrary(dir);
    // Puts the old label one level down, so the upgrade has to go into the elementi of a group and
    // not stop at the top level.
    QJsonObject group{{QStringLiteral("tipo"), QStringLiteral("gruppo")},
                      {QStringLiteral("nome"), QStringLiteral("Gruppo")},
                      {QStringLiteral("elementi"),
                       QJsonArray{textElement(QStringLiteral("Dentro"), QStringLiteral("DOPO"))}}};
    // The id is vecchio and not palco, so the upgrade cannot depend on the file name. Of the three
    // texts at the top level only the first is exactly DOPO; the other two differ in case or have
    // more text after it and must survive.
    writeTemplate(
        dir, QStringLiteral("vecchio"),
        QJsonObject{
            {QStringLiteral("nome"), QStringLiteral("Vecchio palco")},
            {QStringLiteral("uso"), QStringLiteral("palco")},
            {QStringLiteral("elementi"),
             QJsonArray{textElement(QStringLiteral("Etichetta"), QStringLiteral("DOPO")),
                        textElement(QStringLiteral("Minuscolo"), QStringLiteral("Dopo")),
                        textElement(QStringLiteral("Misto"), QStringLiteral("DOPO di questo")),
                        group}}});
    writeTemplate(
        dir, QStringLiteral("intatto"),
        QJsonObject{{QStringLiteral("nome"), QStringLiteral("Intatto")},
                    {QStringLiteral("elementi"),
                     QJsonArray{textElement(QStringLiteral("Testo"), QStringLiteral("{testo}"))}}});
    // Kept as bytes, because parsed JSON would look equal even if the file had been written again
    // with another layout.
    const QByteArray untouched = readAll(dir.filePath(QStringLiteral("template/intatto.json")));

    {
        Library library;
        QVERIFY(library.open(dir.path()));
    }
    // Reads the file and not the library, which shows that open() stores the upgrade on disk and
    // does not merely apply it in memory.
    const QJsonArray elements
        = readJsonObject(dir.filePath(QStringLiteral("template/vecchio.json")))
              .value(QStringLiteral("elementi"))
              .toArray();
    QCOMPARE(elements.size(), 4);
    // The whole text has to match, with upper and lower case respected: DOPO becomes {dopo}, but
    // Dopo and "DOPO di questo" stay, since they may be wording chosen by the user.
    QCOMPARE(elements.at(0)[QStringLiteral("contenuto")].toString(), QStringLiteral("{dopo}"));
    QCOMPARE(elements.at(1)[QStringLiteral("contenuto")].toString(), QStringLiteral("Dopo"));
    QCOMPARE(elements.at(2)[QStringLiteral("contenuto")].toString(),
             QStringLiteral("DOPO di questo"));
    QCOMPARE(elements.at(3)[QStringLiteral("elementi")]
                 .toArray()
                 .at(0)[QStringLiteral("contenuto")]
                 .toString(),
             QStringLiteral("{dopo}"));
    // Names are never translated by the upgrade, and a template without the old label is not
    // rewritten.
    QCOMPARE(elements.at(0)[QStringLiteral("nome")].toString(), QStringLiteral("Etichetta"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/intatto.json"))), untouched);

    // Idempotent: the next open leaves the upgraded file alone.
    const QByteArray upgraded = readAll(dir.filePath(QStringLiteral("template/vecchio.json")));
    Library again;
    QVERIFY(again.open(dir.path()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("template/vecchio.json"))), upgraded);
}

void TestSystemTemplates::localizeElementsReportsOnlyRealChanges()
{
    // Covers three kinds of entry: Testo maps to itself, Fondo has an empty translation, and only
    // Ora has a new name. A name without any entry, such as Altro below, is the fourth case.
    const QVariantMap names{{QStringLiteral("Testo"), QStringLiteral("Testo")},
                            {QStringLiteral("Fondo"), QString()},
                            {QStringLiteral("Ora"), QStringLiteral("Time")}};
    QVariantList same{QVariantMap{{QStringLiteral("nome"), QStringLiteral("Testo")}},
                      QVariantMap{{QStringLiteral("nome"), QStringLiteral("Fondo")}},
                      QVariantMap{{QStringLiteral("nome"), QStringLiteral("Altro")}}};
    // localizeElements works in place on the list it is given. The copy shares its data only until
    // one side is changed, so it keeps the old state for the comparison.
    const QVariantList before = same;
    // The result says whether a name really changed, not whether an entry was found. Testo is
    // found but stays the same, the empty translation of Fondo is ignored so that the layer keeps
    // a name, and Altro is unknown, so the answer is false.
    QVERIFY(!LibrarySeed::localizeElements(same, names));
    QCOMPARE(same, before);

    QVariantList nested{
        QVariantMap{{QStringLiteral("nome"), QStringLiteral("Gruppo")},
                    {QStringLiteral("elementi"),
                     QVariantList{QVariantMap{{QStringLiteral("nome"), QStringLiteral("Ora")}}}}}};
    // Gruppo itself has no translation, so the true result comes from the child alone: a change
    // inside a group has to be reported up to the caller.
    QVERIFY(LibrarySeed::localizeElements(nested, names));
    QCOMPARE(nested.at(0)
                 .toMap()
                 .value(QStringLiteral("elementi"))
                 .toList()
                 .at(0)
                 .toMap()
                 .value(QStringLiteral("nome"))
                 .toString(),
             QStringLiteral("Time"));

    // The template name comes from the "template" table, layers from "livelli".
    const QVariantMap templ = LibrarySeed::localizedTemplate(
        QVariantMap{{QStringLiteral("nome"), QStringLiteral("Palco")}},
        QVariantMap{{QStringLiteral("template"),
                     QVariantMap{{QStringLiteral("Palco"), QStringLiteral("Stage")}}}});
    QCOMPARE(templ.value(QStringLiteral("nome")).toString(), QStringLiteral("Stage"));
    // The input has no elementi and the tables have no livelli, yet the result holds the key. Code
    // that compares whole maps has to expect this extra entry.
    QVERIFY(templ.contains(QStringLiteral("elementi")));
}

// Runs the tests with a QCoreApplication, so nothing here may need a window or a screen. The moc
// file is included after it because the class with Q_OBJECT is declared in a .cpp file and its
// generated code needs that declaration.
QTEST_GUILESS_MAIN(TestSystemTemplates)
#include "tst_systemtemplates.moc"
