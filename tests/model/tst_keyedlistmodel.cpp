/*
 * Checks how a list model that is handed a whole new list works out small row notices (remove,
 * move, insert, change), with rows identified by key. Short strings are expanded by rows() into
 * maps and applied with setItems(); the outcome is read back through the public model functions
 * and from the notices gathered by ModelLog. The order of the notices matters as much as the final
 * rows, because a view reads the model between them. Logs and connections are attached after the
 * first list is set, so they record the update under test and not the filling.
 */
#include "model/keyedlistmodel.h"
#include "model/keyedrows.h"

#include "common/modelrows.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// "a b:2 c" -> rows keyed a, b, c; the text after ":" becomes the row's "testo".
QVariantList rows(const QString &spec)
{
    QVariantList list;
    // An empty spec gives no tokens and so an empty list, which is how the data rows below write
    // an empty model.
    const QStringList tokens = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        // The text ends at a second colon: "a:1:2" keeps "1" and drops the rest.
        const QStringList parts = token.split(QLatin1Char(':'));
        QVariantMap row{{QStringLiteral("key"), parts.at(0)}};
        // A token without a colon leaves "testo" out altogether, so "a" and "a:" are different
        // rows: the second one stores an empty text.
        if (parts.size() > 1)
            row.insert(QStringLiteral("testo"), parts.at(1));
        list.append(row);
    }
    return list;
}

// Goes through data() as a view would, so it returns the keys after the model has made them
// unique, not the ones handed in.
QStringList keysOf(const KeyedListModel &model)
{
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys.append(model.data(model.index(i), KeyedListModel::KeyRole).toString());
    return keys;
}

} // namespace

using TestSupport::ModelLog;

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row, so the two must be renamed together.
class TestKeyedListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updatesRowByRowInOrder_data();
    void updatesRowByRowInOrder();
    void passesModelTesterAcrossUpdates();
    void viewReadsEachStepBetweenNotices_data();
    void viewReadsEachStepBetweenNotices();
    void duplicateAndMissingKeysAreMadeUnique_data();
    void duplicateAndMissingKeysAreMadeUnique();
    void readsRowsByIndexAndKey();
    void rowsAreStoredWithoutCopies();
    void rowsOfADocumentAreKeyedByTheirId();
};

void TestKeyedListModel::updatesRowByRowInOrder_data()
{
    // In the notices, "move 2-2>0" gives the first and last row moved and the target row, and the
    // brackets of "change" hold the changed roles. "count" and "revision" follow the row notices.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("notices");

    // Pulling c up from row 2 to row 0 leaves a and b already in order, so one move is enough.
    QTest::newRow("rotation right is one move") << "a b c"
                                                << "c a b" << QStringList{"move 2-2>0", "revision"};
    // Rows are settled from the top and pulled up from below. Row 0 needs b, giving "b a c"; row 1
    // needs c, giving "b c a". Moving a down once would be shorter, but that is not the sequence
    // expected here.
    QTest::newRow("rotation left is two moves")
        << "a b c"
        << "b c a" << QStringList{"move 1-1>0", "move 2-2>1", "revision"};
    QTest::newRow("equal list changes nothing") << "a b:x c"
                                                << "a b:x c" << QStringList{};
    QTest::newRow("empty on empty changes nothing") << ""
                                                    << "" << QStringList{};
    QTest::newRow("first row removed") << "a b"
                                       << "b" << QStringList{"remove 0-0", "count", "revision"};
    QTest::newRow("content change keeps the row")
        << "a:1 b"
        << "a:2 b" << QStringList{"change 0-0 [257]", "revision"};
    QTest::newRow("filled from empty")
        << ""
        << "a b" << QStringList{"insert 0-0", "insert 1-1", "count", "revision"};
    // Removals run from the last row upwards, so the numbers of the rows still to be removed do
    // not shift.
    QTest::newRow("emptied from the bottom")
        << "a b c"
        << "" << QStringList{"remove 2-2", "remove 1-1", "remove 0-0", "count", "revision"};
    // Removing c and a leaves "b:1 d"; d moves up to row 0, x goes in at row 1, and b, now at row
    // 2, gets its new text last. The change is reported at the final row number, not at the old
    // one.
    QTest::newRow("remove, move, insert and change together")
        << "a b:1 c d"
        << "d x b:2" << QStringList{"remove 2-2",       "remove 0-0", "move 1-1>0", "insert 1-1",
                                    "change 2-2 [257]", "count",      "revision"};
    QTest::newRow("moved row that also changed")
        << "a b:1"
        << "b:2 a" << QStringList{"move 1-1>0", "change 0-0 [257]", "revision"};
    // No key survives, so both rows are replaced; the size is 2 before and after, which is why
    // "count" is missing while "revision" is still expected.
    QTest::newRow("same count, other keys")
        << "a b"
        << "c d" << QStringList{"remove 1-1", "remove 0-0", "insert 0-0", "insert 1-1", "revision"};
}

void TestKeyedListModel::updatesRowByRowInOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, notices);

    KeyedListModel model;
    model.setItems(rows(before));
    // Taken after the first list is set, so the comparison below measures the second call alone.
    const int revision = model.revision();
    ModelLog log(&model);

    model.setItems(rows(after));

    QCOMPARE(log.entries, notices);
    // The revision goes up by one for a whole update, however many row notices it took, and stays
    // put when nothing changed.
    QCOMPARE(model.revision(), revision + (notices.contains(QStringLiteral("revision")) ? 1 : 0));
    const QVariantList expected = rows(after);
    QCOMPARE(model.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(model.data(model.index(i), KeyedListModel::ItemRole), expected.at(i));
}

void TestKeyedListModel::passesModelTesterAcrossUpdates()
{
    KeyedListModel model;
    // Attached while the model is still empty, so it follows the steps from the first insertion.
    // In Fatal mode a broken model rule aborts the run at that point.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Each step starts from the rows the previous one left. After "k:1 k:2 k:3 z" the keys are k,
    // k#2, k#3 and z, so "z q k#3:3 k" finds the third row again by its generated key, drops k#2
    // and takes the text away from k.
    const QStringList steps{
        "a b c",
        "a b c d e",
        "e d c b a",
        "c a b",
        "a:1 b:2 c:3",
        "c:3 b:9 a:1 x y",
        "a a a b",
        "b a a#2",
        "",
        "k:1 k:2 k:3 z",
        "z q k#3:3 k",
        "q",
        "",
        "m n o p q r",
        "r q p o n m",
        "n p r t",
    };
    for (const QString &step : steps) {
        model.setItems(rows(step));
        QCOMPARE(model.count(), rows(step).size());
    }
    QCOMPARE(keysOf(model), QStringList({"n", "p", "r", "t"}));
}

void TestKeyedListModel::viewReadsEachStepBetweenNotices_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The rows a view reads after each notice, one entry per notice.
    QTest::addColumn<QStringList>("steps");

    // The last two entries differ in the text of b alone: until its change notice is sent, the
    // moved row must still show the old text.
    QTest::newRow("remove, move, insert and change")
        << "a b:1 c d"
        << "d x b:2"
        << QStringList{"a b:1 d", "b:1 d", "d b:1", "d x b:1", "d x b:2"};
    // With removal from the bottom, e goes first, then c, then a.
    QTest::newRow("interleaved removals") << "a b c d e"
                                          << "b d" << QStringList{"a b c d", "a b d", "b d"};
    // Three moves reverse four rows, since the last one falls into place by itself.
    QTest::newRow("reversal") << "a b c d"
                              << "d c b a" << QStringList{"d a b c", "d c a b", "d c b a"};
    QTest::newRow("rows between old ones")
        << "a b c"
        << "x a y b z c" << QStringList{"x a b c", "x a y b c", "x a y b z c"};
}

void TestKeyedListModel::viewReadsEachStepBetweenNotices()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, steps);

    KeyedListModel model;
    model.setItems(rows(before));
    QStringList seen;
    // Takes a snapshot of the model from inside a notice. A failed QCOMPARE leaves just this
    // lambda, so the snapshot is then missing from the list as well.
    const auto read = [&] {
        QStringList shown;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QVariantMap row = model.data(model.index(i), KeyedListModel::ItemRole).toMap();
            QString text = model.get(i).value(QStringLiteral("key")).toString();
            QCOMPARE(row.value(QStringLiteral("key")).toString(), text);
            // The key lookup must agree with the row numbers in the middle of an update too, not
            // just once it has finished.
            QCOMPARE(model.indexOfKey(text), i);
            if (row.contains(QStringLiteral("testo")))
                text += QLatin1Char(':') + row.value(QStringLiteral("testo")).toString();
            shown.append(text);
        }
        seen.append(shown.join(QLatin1Char(' ')));
    };
    // These signals are sent after the rows have changed, so each snapshot shows the result of the
    // step just announced.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, read);
    connect(&model, &QAbstractItemModel::rowsInserted, this, read);
    connect(&model, &QAbstractItemModel::rowsMoved, this, read);
    connect(&model, &QAbstractItemModel::dataChanged, this, read);

    model.setItems(rows(after));

    QCOMPARE(seen, steps);
}

void TestKeyedListModel::duplicateAndMissingKeysAreMadeUnique_data()
{
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QStringList>("keys");

    const QVariantMap noKey{{QStringLiteral("testo"), QStringLiteral("x")}};
    QTest::newRow("three alike") << rows("a a a") << QStringList{"a", "a#2", "a#3"};
    // Keys are given out from the top: the second a takes "a#2", so the row that really is called
    // "a#2" finds it in use and gets a suffix of its own.
    QTest::newRow("suffix already taken") << rows("a a a#2") << QStringList{"a", "a#2", "a#2#2"};
    // A missing key counts as an empty one, and the usual numbering then gives "", "#2" and "#3".
    QTest::newRow("without key") << QVariantList{noKey, noKey, noKey}
                                 << QStringList{"", "#2", "#3"};
    QTest::newRow("number key") << QVariantList{QVariantMap{{QStringLiteral("key"), 5}}}
                                << QStringList{"5"};
    // Values that are not maps still take up a row, keyed as if the key were missing.
    QTest::newRow("not a map") << QVariantList{QStringLiteral("testo libero"), 7}
                               << QStringList{"", "#2"};
}

void TestKeyedListModel::duplicateAndMissingKeysAreMadeUnique()
{
    QFETCH(QVariantList, items);
    QFETCH(QStringList, keys);

    KeyedListModel model;
    model.setItems(items);

    QCOMPARE(keysOf(model), keys);
    for (int i = 0; i < keys.size(); ++i) {
        const QVariant stored = model.get(i).value(QStringLiteral("key"));
        // The key inside the stored row is a string even when a number was handed in, so get() and
        // the key role agree.
        QCOMPARE(stored.typeId(), QMetaType::QString);
        QCOMPARE(stored.toString(), keys.at(i));
        QCOMPARE(model.indexOfKey(keys.at(i)), i);
    }

    // Handing the same list in again is no change: the renamed keys match the stored ones.
    ModelLog log(&model);
    model.setItems(items);
    QVERIFY2(log.entries.isEmpty(), qPrintable(log.entries.join(QLatin1String("; "))));
}

void TestKeyedListModel::readsRowsByIndexAndKey()
{
    KeyedListModel model;
    model.setItems(rows("alfa:uno Beta:due"));

    // 257 is Qt::UserRole + 1. The numbers are written out here so that a shift in the role values
    // shows up.
    QCOMPARE(model.roleNames().value(257), QByteArray("item"));
    QCOMPARE(model.roleNames().value(258), QByteArray("key"));

    const QVariantMap first{{QStringLiteral("key"), QStringLiteral("alfa")},
                            {QStringLiteral("testo"), QStringLiteral("uno")}};
    QCOMPARE(model.get(0), first);
    QCOMPARE(model.data(model.index(0), 257).toMap(), first);
    QCOMPARE(model.data(model.index(1), 258).toString(), QStringLiteral("Beta"));
    // An unknown role and an invalid index both give an invalid QVariant.
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());

    // Row numbers just outside either end give an empty map.
    QVERIFY(model.get(-1).isEmpty());
    QVERIFY(model.get(model.count()).isEmpty());
    QCOMPARE(model.indexOfKey(QStringLiteral("Beta")), 1);
    // Key lookup is case-sensitive, and -1 stands for a key that is not there.
    QCOMPARE(model.indexOfKey(QStringLiteral("beta")), -1);
    QCOMPARE(model.indexOfKey(QStringLiteral("gamma")), -1);
    // A row has no children: the model is a flat list, so a valid parent must report zero rows.
    QCOMPARE(model.rowCount(model.index(0)), 0);

    QCOMPARE(KeyedListModel::keyOf(QVariantMap{{QStringLiteral("key"), 12}}), QStringLiteral("12"));
    QCOMPARE(KeyedListModel::keyOf(QVariant(3)), QString());
}

void TestKeyedListModel::rowsAreStoredWithoutCopies()
{
    // Large lists are handed in again after every edit: a row that already carries its key as
    // a string is stored as it came, and an equal row handed in later leaves the stored one.
    KeyedListModel model;
    const QVariantList first = rows("a:1 b:2 c:3");
    model.setItems(first);
    for (int i = 0; i < first.size(); ++i)
        QVERIFY(model.get(i).isSharedWith(first.at(i).toMap()));

    ModelLog log(&model);
    model.setItems(rows("a:1 b:2 c:3"));
    QVERIFY2(log.entries.isEmpty(), qPrintable(log.entries.join(QLatin1String("; "))));
    // The list just handed in was built anew, so sharing with the first list shows that the stored
    // row was not swapped for its equal.
    QVERIFY(model.get(1).isSharedWith(first.at(1).toMap()));

    // A key that had to be written (a number, a duplicate) makes a row of the model's own.
    const QVariantList numbered{QVariantMap{{QStringLiteral("key"), 7}},
                                QVariantMap{{QStringLiteral("key"), QStringLiteral("7")}}};
    // The number 7 becomes "7", and the string "7" after it is then a duplicate and becomes "7#2".
    model.setItems(numbered);
    QCOMPARE(keysOf(model), QStringList({"7", "7#2"}));
    QVERIFY(!model.get(0).isSharedWith(numbered.at(0).toMap()));
    // Writing the key must detach the row first: the caller's list still holds the number.
    QCOMPARE(numbered.at(0).toMap().value(QStringLiteral("key")).typeId(), QMetaType::Int);
}

// Rows read again whole keep the rows that stay: the same rows say nothing, a changed one says
// only that it changed, and the key follows the entry the document names.
void TestKeyedListModel::rowsOfADocumentAreKeyedByTheirId()
{
    const auto track = [](const QString &id, const QString &title) {
        return QVariant(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("titolo"), title}});
    };
    KeyedRows model;
    model.setRows({track(QStringLiteral("t1"), QStringLiteral("uno")),
                   track(QStringLiteral("t2"), QStringLiteral("due"))});
    // No key name has been set yet, so the keys come from "id".
    QCOMPARE(keysOf(model), (QStringList{"t1", "t2"}));
    QCOMPARE(model.get(1).value(QStringLiteral("titolo")).toString(), QStringLiteral("due"));

    ModelLog log(&model);
    model.setRows({track(QStringLiteral("t1"), QStringLiteral("uno")),
                   track(QStringLiteral("t2"), QStringLiteral("due"))});
    QVERIFY(log.entries.isEmpty());

    model.setRows({track(QStringLiteral("t1"), QStringLiteral("uno")),
                   track(QStringLiteral("t2"), QStringLiteral("altro")),
                   track(QStringLiteral("t3"), QStringLiteral("tre"))});
    // The change at row 1 comes before the insertion at row 2 because both belong to one pass from
    // the top.
    QCOMPARE(log.entries, (QStringList{QStringLiteral("change 1-1 [%1]").arg(KeyedListModel::ItemRole),
                                       "insert 2-2", "count", "revision"}));

    log.entries.clear();
    // Changing the key name gives the rows already held new keys, without setRows() being called
    // again.
    model.setKeyName(QStringLiteral("titolo"));
    QCOMPARE(keysOf(model), (QStringList{"uno", "altro", "tre"}));
}

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKeyedListModel)
#include "tst_keyedlistmodel.moc"
