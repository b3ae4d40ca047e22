/*
 * Checks the search, the choice of a Bible translation and the Bible panel, first through the C++
 * controller and then through a QML document that uses the same members. Before each test three
 * songs and one event are written to a scratch folder and the controller is pointed at small test
 * Bibles, which are copied once for the whole run. The chosen translation is the state that ties
 * the tests together: it decides the books, the verses and the Bible rows of a search, and it can
 * be stored in the settings.
 */
#include "show/livestate.h"
#include "common/uiengine.h"
#include "show/showcontroller.h"

#include "common/samples.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"

#include <QJsonArray>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;
using namespace TestSupport::Stored;

namespace {

// Makes a song of one group with one slide. Title, authors and lyrics are separate arguments
// because the search shows and ranks a match differently for each place it was found in.
QByteArray songDocument(const QString &title, const QString &authors, const QString &lyrics)
{
    const QJsonObject slide{{QStringLiteral("id"), QStringLiteral("s1")},
                            {QStringLiteral("testo"), lyrics}};
    const QJsonObject group{{QStringLiteral("nome"), QStringLiteral("Strofa")},
                            {QStringLiteral("sigla"), QStringLiteral("S")},
                            {QStringLiteral("slide"), QJsonArray{slide}}};
    return indented({{QStringLiteral("formato"), QStringLiteral("quorvella.canzone/1")},
                     {QStringLiteral("titolo"), title},
                     {QStringLiteral("autori"), authors},
                     {QStringLiteral("gruppi"), QJsonArray{group}}});
}

// Reduces rows of maps to the values of one key, in row order. A row without the key still gives
// an empty string, so the list is as long as the rows and a missing field shows up in the
// comparison.
QStringList column(const QVariantList &rows, const char *key)
{
    QStringList values;
    for (const QVariant &row : rows)
        values << row.toMap().value(QLatin1String(key)).toString();
    return values;
}

} // namespace

// Search and the Bible panel as the user interface reaches them, through `Show`.
class TestShowControllerSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void searchFindsReferenceThenTitlesThenLyrics();
    void choosingTranslationPersistsAndNameFollows();
    void biblePanelReadsTheCurrentTranslation();
    void userInterfaceReachesTheNewMembers();

private:
    std::unique_ptr<ScratchDir> m_dir;
    // Made once in initTestCase and left alone by cleanup, while the other three members are made
    // anew for each test.
    std::unique_ptr<ScratchDir> m_bibleDir;
    std::unique_ptr<ShowRig> m_rig;
    std::unique_ptr<ShowController> m_show;
};

void TestShowControllerSearch::initTestCase()
{
    QVERIFY(freshSettingsStore());
    // The test texts stand in for "riveduta" and "web".
    m_bibleDir = std::make_unique<ScratchDir>();
    QVERIFY(copyTestBibles(m_bibleDir->path()));
}

void TestShowControllerSearch::init()
{
    // Cleared before the controller exists, so that a translation stored earlier cannot decide the
    // id checked at the end of init.
    QSettings().clear();
    m_dir = std::make_unique<ScratchDir>();
    const QString root = m_dir->path();
    // The base name of the file comes back as the value of a search row: salmo.json is found as
    // salmo. Of the three songs one matches "Salmi 23" in its title, one just in its lyrics, and
    // one not at all.
    QVERIFY(writeAll(root + QStringLiteral("/canzoni/salmo.json"),
                     songDocument(QStringLiteral("Salmi 23 cantati"), QStringLiteral("Coro"),
                                  QStringLiteral("Il Signore è il mio pastore"))));
    QVERIFY(writeAll(root + QStringLiteral("/canzoni/inno.json"),
                     songDocument(QStringLiteral("Inno"), QStringLiteral("Anonimo"),
                                  QStringLiteral("Leggiamo i SALMI 23 insieme\nogni giorno"))));
    QVERIFY(writeAll(root + QStringLiteral("/canzoni/altro.json"),
                     songDocument(QStringLiteral("Altro"), QString(), QStringLiteral("Niente"))));
    const QJsonObject event = Stored::event(
        "sera",
        {day("Domenica",
             {rundown("r1", "culto",
                      {freeBlock("a", "A",
                                 {slide("a1", "testo", "Uno"), slide("a2", "testo", "Due")})})})});
    QVERIFY(writeAll(root + QStringLiteral("/eventi/sera.json"), indented(event)));
    m_rig = std::make_unique<ShowRig>();
    m_show = m_rig->make(root);
    ShowRig::useBibles(*m_show, m_bibleDir->path());
    QCOMPARE(m_show->bibleId(), QStringLiteral("riveduta"));
}

void TestShowControllerSearch::cleanup()
{
    m_show.reset();
    m_rig.reset();
    m_dir.reset();
    QSettings().clear();
}

void TestShowControllerSearch::searchFindsReferenceThenTitlesThenLyrics()
{
    // The spaces around the query do not count. The reference comes first, then the title match,
    // then the lyrics match, which is found although the song writes SALMI in capitals.
    const QVariantList rows = m_show->search(QStringLiteral(" Salmi 23 "));
    QCOMPARE(column(rows, "tipo"), QStringList({"bibbia", "canzone", "canzone"}));
    QCOMPARE(column(rows, "titolo"), QStringList({"Salmi 23", "Salmi 23 cantati", "Inno"}));
    // The subtitle depends on the kind of match: translation and verse count for a reference, the
    // authors for a title, and the matching line alone for lyrics, without the second line "ogni
    // giorno".
    QCOMPARE(column(rows, "sottotitolo"),
             QStringList({"Riveduta · 1 versetti", "Coro", "Leggiamo i SALMI 23 insieme"}));
    QCOMPARE(column(rows, "valore"), QStringList({"Salmi 23", "salmo", "inno"}));

    // Three characters look at titles only.
    QCOMPARE(column(m_show->search(QStringLiteral("ogn")), "valore"), QStringList());
    // The fourth character brings the lyrics in: "ogni" stands in the second line of inno and in
    // no title.
    QCOMPARE(column(m_show->search(QStringLiteral("ogni")), "valore"), QStringList({"inno"}));
}

void TestShowControllerSearch::choosingTranslationPersistsAndNameFollows()
{
    QSignalSpy changed(m_show.get(), &ShowController::bibleChanged);
    QCOMPARE(m_show->bibleName(), QStringLiteral("Riveduta"));

    // Goes through the meta-object, as a write from QML does, so it also proves that the property
    // is writable under this name.
    QVERIFY(m_show->setProperty("bibleId", QStringLiteral("web")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_show->bibleId(), QStringLiteral("web"));
    QCOMPARE(QSettings().value(QStringLiteral("bibbia/versione")), QVariant("web"));
    QCOMPARE(m_show->property("bibleName").toString(), QStringLiteral("WEB"));
    QCOMPARE(m_show->bibleRights(), QStringLiteral("Public Domain."));

    // The same id, or one not in the table, emits and writes nothing.
    QSettings().remove(QStringLiteral("bibbia/versione"));
    m_show->setBibleId(QStringLiteral("web"));
    m_show->setBibleId(QStringLiteral("nessuna"));
    QCOMPARE(changed.count(), 1);
    // The key was removed just before, so finding it here would mean that one of the two calls had
    // written it.
    QVERIFY(!QSettings().contains(QStringLiteral("bibbia/versione")));

    // The search follows the translation.
    const QVariantList rows = m_show->search(QStringLiteral("John 3:16"));
    QCOMPARE(column(rows, "sottotitolo"), QStringList({"WEB · 1 versetti"}));

    // Chosen by the core without persisting, the setting stays as it was.
    m_show->selectBible(QStringLiteral("riveduta"), false);
    // An unstored choice still emits: the signal tells of the current translation, not of the
    // setting.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!QSettings().contains(QStringLiteral("bibbia/versione")));
}

void TestShowControllerSearch::biblePanelReadsTheCurrentTranslation()
{
    // The table is one translation shorter on a system set to the United Kingdom, so the expected
    // size depends on the machine that runs the test.
    const bool unitedKingdom = QLocale::system().territory() == QLocale::UnitedKingdom;
    QCOMPARE(m_show->bibles().size(), unitedKingdom ? 8 : 9);
    QCOMPARE(column(m_show->bibleBooks(), "osis"),
             QStringList({"Gen", "Deut", "Ps", "John", "1Cor"}));
    // Rows carry the verse number, not an index: the test text of John 3 starts at verse 16, so
    // the first of its four rows has n = 16.
    const QVariantList verses = m_show->bibleChapter(QStringLiteral("John"), 3);
    QCOMPARE(verses.size(), 4);
    QCOMPARE(verses.first().toMap().value("n"), QVariant(16));
    QVERIFY(verses.first().toMap().value("testo").toString().startsWith(u"Perché Iddio"));

    m_show->setBibleId(QStringLiteral("web"));
    QCOMPARE(column(m_show->bibleBooks(), "nome"), QStringList({"Genesis", "John"}));
    QCOMPARE(m_show->bibleChapter(QStringLiteral("John"), 3).size(), 3);
}

void TestShowControllerSearch::userInterfaceReachesTheNewMembers()
{
    // QML finds both singletons through these static pointers, so they must be set before the
    // engine first uses Show.
    ShowController::s_instance = m_show.get();
    LiveState::s_instance = m_rig->live.get();
    {
        // The inner scope destroys the engine and its bindings before the pointers are cleared
        // below.
        UiEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Quorvella\nimport QtQml\n"
                          "QtObject {\n"
                          "  property int risultati: Show.search('Salmi 23').length\n"
                          "  property int libri: Show.bibleBooks().length\n"
                          "  property int traduzioni: Show.bibles.length\n"
                          "  property string nome: Show.bibleName\n"
                          "  property string prossimo: Show.nextSlide.testo || ''\n"
                          "  Component.onCompleted: {\n"
                          "    Show.take('a/a1'); Show.bibleId = 'web';\n"
                          "    Show.showMessage(' Ciao ', true, false)\n"
                          "  }\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///cerca.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("risultati").toInt(), 3);
        // Still the five books of the first translation, although the document has since switched
        // to web with its two: calling a method gives a binding nothing to be notified by, unlike
        // reading the property Show.bibleName.
        QCOMPARE(object->property("libri").toInt(), 5);
        QVERIFY(object->property("traduzioni").toInt() >= 8);
        // The bindings followed the change signals.
        QCOMPARE(object->property("nome").toString(), QStringLiteral("WEB"));
        // onCompleted ran inside create() and took a/a1, so the next slide is now a2 with the text
        // "Due".
        QCOMPARE(object->property("prossimo").toString(), QStringLiteral("Due"));
        QCOMPARE(m_rig->live->textKey(), QStringLiteral("a/a1"));
        QCOMPARE(m_rig->live->stageMessage(), QStringLiteral("Ciao"));
    }
    ShowController::s_instance = nullptr;
    LiveState::s_instance = nullptr;
}

QTEST_MAIN(TestShowControllerSearch)
#include "tst_showcontrollersearch.moc"
