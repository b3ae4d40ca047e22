/*
 * Checks how BibleAccess chooses a translation and lists the translations, books and verses, using
 * a BibleCache over a few short test texts. The access object follows a QString owned by the
 * caller: select() changes it, and the other calls read it each time to know which translation to
 * use. initTestCase() prepares the settings store and the cache once, and all the tests share that
 * cache. Stored settings are wiped after each run, so no row sees the choice of another.
 */
#include "content/biblecache.h"
#include "show/bibleaccess.h"

#include "common/settingsstore.h"
#include "common/testsupport.h"

#include <QSettings>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Keeps the order of the rows, so comparing the result checks the order of the verses as well as
// their numbers.
QVariantList verseNumbers(const QVariantList &rows)
{
    QVariantList numbers;
    for (const QVariant &row : rows)
        numbers << row.toMap().value(QStringLiteral("n"));
    return numbers;
}

} // namespace

class TestBibleAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void select_data();
    void select();
    void pickerRows_data();
    void pickerRows();
    void booksOfTheCurrentTranslation_data();
    void booksOfTheCurrentTranslation();
    void chapterVerses_data();
    void chapterVerses();
    void untranslatedBibleListsNothing();

private:
    // The folder is declared before the cache, so it is destroyed after it and stays in place as
    // long as the cache exists.
    ScratchDir m_dir;
    std::unique_ptr<BibleCache> m_bibles;
};

// The test texts stand in for "riveduta", "web" and "luther1912"; the other translations are
// missing.
void TestBibleAccess::initTestCase()
{
    // The store has to be replaced before anything uses a plain QSettings(), which both select()
    // and these tests rely on.
    QVERIFY(freshSettingsStore());
    QVERIFY(copyTestBibles(m_dir.path()));
    m_bibles = std::make_unique<BibleCache>(m_dir.path());
}

// Runs after each row, not only after each function. The first row of select() stores "web"; left
// there, it would fail the second row, which expects nothing stored.
void TestBibleAccess::cleanup()
{
    QSettings().clear();
}

void TestBibleAccess::select_data()
{
    QTest::addColumn<bool>("unitedKingdom");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("persist");
    QTest::addColumn<bool>("changed");

    QTest::newRow("another translation") << false << "web" << true << true;
    QTest::newRow("not persisted") << false << "web" << false << true;
    // Choosing the translation already in use is no change, and nothing is stored even though
    // persist is true.
    QTest::newRow("the current one") << false << "riveduta" << true << false;
    QTest::newRow("not in the table") << false << "zzz" << true << false;
    QTest::newRow("ids are case-sensitive") << false << "WEB" << true << false;
    QTest::newRow("empty id") << false << "" << true << false;
    // This is accepted although the test folder has no text for it: a choice is checked against
    // the table of translations, not against the files.
    QTest::newRow("English 1769") << false << "kjv" << true << true;
    // The same id is refused when the United Kingdom flag is set, while the next row shows that
    // other translations can still be chosen.
    QTest::newRow("English 1769 in the United Kingdom") << true << "kjv" << true << false;
    QTest::newRow("others in the United Kingdom") << true << "web" << true << true;
}

void TestBibleAccess::select()
{
    QFETCH(bool, unitedKingdom);
    QFETCH(QString, id);
    QFETCH(bool, persist);
    QFETCH(bool, changed);

    QString current = QStringLiteral("riveduta");
    BibleAccess access(*m_bibles, current, unitedKingdom);
    QCOMPARE(access.select(id, persist), changed);
    // A refused id must leave the caller's string untouched.
    QCOMPARE(current, changed ? id : QStringLiteral("riveduta"));
    const QVariant stored = QSettings().value(QStringLiteral("bibbia/versione"));
    // A key that was never written reads as an invalid QVariant, so this also catches a value
    // stored when it should not be.
    QCOMPARE(stored, changed && persist ? QVariant(id) : QVariant());
}

void TestBibleAccess::pickerRows_data()
{
    QTest::addColumn<bool>("unitedKingdom");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("offersKingJames");

    QTest::newRow("elsewhere") << false << 9 << true;
    // One row fewer than elsewhere, and the missing one is "kjv".
    QTest::newRow("United Kingdom") << true << 8 << false;
}

void TestBibleAccess::pickerRows()
{
    QFETCH(bool, unitedKingdom);
    QFETCH(int, count);
    QFETCH(bool, offersKingJames);

    // The translation in use is the very one left out in the United Kingdom: being current does
    // not bring it back into the list.
    QString current = QStringLiteral("kjv");
    const QVariantList rows = BibleAccess(*m_bibles, current, unitedKingdom).bibles();
    QCOMPARE(rows.size(), count);
    // The whole map is compared, so an extra or missing key fails here too.
    QCOMPARE(rows.first().toMap(), QVariantMap({{"id", "riveduta"},
                                                {"sigla", "Riveduta"},
                                                {"nome", "Riveduta 1927 (Luzzi)"},
                                                {"lingua", "it"}}));
    QStringList ids;
    for (const QVariant &row : rows)
        ids << row.toMap().value(QStringLiteral("id")).toString();
    QCOMPARE(ids.contains(QStringLiteral("kjv")), offersKingJames);
    QCOMPARE(ids.last(), QStringLiteral("bpm"));
}

void TestBibleAccess::booksOfTheCurrentTranslation_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariantList>("books");

    // The maps are compared whole, so the types matter as well: the texts become QString, the
    // chapter count is an int and the last value a bool.
    const auto book = [](const char *osis, const char *name, const char *sigla, int chapters,
                         bool nt) {
        return QVariantMap{
            {"osis", osis}, {"nome", name}, {"sigla", sigla}, {"capitoli", chapters}, {"nt", nt}};
    };
    QTest::newRow("Italian") << "riveduta"
                             << QVariantList{book("Gen", "Genesi", "gen", 1, false),
                                             book("Deut", "Deuteronomio", "dt", 5, false),
                                             book("Ps", "Salmi", "sal", 23, false),
                                             book("John", "Giovanni", "gv", 3, true),
                                             book("1Cor", "1 Corinzi", "1cor", 13, true)};
    // The flag turns true at Matthew, the first book of the New Testament, and Malachi just before
    // it is still false.
    QTest::newRow("German, New Testament from Matthew")
        << "luther1912"
        << QVariantList{book("Gen", "1. Mose", "1mo", 2, false),
                        book("Mal", "Maleachi", "mal", 3, false),
                        book("Matt", "Matthäus", "mt", 1, true)};
}

void TestBibleAccess::booksOfTheCurrentTranslation()
{
    QFETCH(QString, id);
    QFETCH(QVariantList, books);

    QString current = id;
    const BibleAccess access(*m_bibles, current, false);
    QCOMPARE(access.books(), books);
}

void TestBibleAccess::chapterVerses_data()
{
    QTest::addColumn<QString>("osis");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QVariantList>("numbers");

    // The test text has only some verses of the chapter. Rows carry the verse's own number, so the
    // list jumps from 18 to 36.
    QTest::newRow("a chapter") << "John" << 3 << QVariantList{16, 17, 18, 36};
    QTest::newRow("joined verses") << "Gen" << 1 << QVariantList{1, 2, 3};
    QTest::newRow("a chapter it lacks") << "John" << 4 << QVariantList();
    QTest::newRow("chapter 0") << "John" << 0 << QVariantList();
    QTest::newRow("a book it lacks") << "Rev" << 1 << QVariantList();
    // This is the name books() gives for John in this translation, but chapters are found only by
    // OSIS id.
    QTest::newRow("not an OSIS id") << "Giovanni" << 3 << QVariantList();
    QTest::newRow("OSIS ids are exact") << "john" << 3 << QVariantList();
}

void TestBibleAccess::chapterVerses()
{
    QFETCH(QString, osis);
    QFETCH(int, chapter);
    QFETCH(QVariantList, numbers);

    QString current = QStringLiteral("riveduta");
    const BibleAccess access(*m_bibles, current, false);
    const QVariantList rows = access.chapter(osis, chapter);
    QCOMPARE(verseNumbers(rows), numbers);
    // QVariantMap keeps its keys sorted, so this order is alphabetical and does not depend on how
    // the row was filled.
    if (!rows.isEmpty())
        QCOMPARE(rows.first().toMap().keys(), QStringList({"n", "testo"}));
}

void TestBibleAccess::untranslatedBibleListsNothing()
{
    QString current = QStringLiteral("elberfelder");
    const BibleAccess access(*m_bibles, current, false);
    // This has to come before the call that tries to load the text. It swallows one such warning,
    // and the test fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "Bibbia elberfelder-1905.xml non caricata");
    QCOMPARE(access.books(), QVariantList());
    QCOMPARE(access.chapter(QStringLiteral("John"), 3), QVariantList());
    QCOMPARE(access.name(), QString());
    QCOMPARE(access.rights(), QString());

    // The same access object follows the new value of the string: its name and rights now come
    // from the other translation, without being built again.
    current = QStringLiteral("riveduta");
    QCOMPARE(access.name(), QStringLiteral("Riveduta"));
    QCOMPARE(access.rights(), QStringLiteral("Pubblico dominio."));
}

QTEST_MAIN(TestBibleAccess)
#include "tst_bibleaccess.moc"
