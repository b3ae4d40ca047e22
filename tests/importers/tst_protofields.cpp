/*
 * Checks the lowest layer of the ProPresenter import, which splits a message into fields without
 * copying it. Well-formed input comes from the Proto writer, broken input from raw bytes added to
 * it. A helper walks the Reader to its end and writes each field as a line of text, closing with
 * "ok" or "stopped", so a table row can state the whole outcome. Other tests cover the lookups all
 * and first, which search a message for one field number and return views into the caller's bytes;
 * those bytes must therefore outlive the views.
 */
#include "common/protowriter.h"
#include "importers/propresenterwire.h"

#include <QTest>

using namespace ProPresenter;

namespace {

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Every field a reader yields, with all its value members, then whether it is still ok.
QStringList walk(const QByteArray &bytes)
{
    // One Field object serves the whole walk, so a value left over from the previous field would
    // show up in the next line.
    QStringList out;
    Reader reader{QByteArrayView(bytes)};
    Field field;
    while (reader.next(field)) {
        out << QStringLiteral("%1:%2 v=%3 b=%4 f=%5")
                   .arg(field.number)
                   .arg(field.wireType)
                   .arg(field.varint)
                   .arg(QString::fromLatin1(field.bytes.toByteArray().toHex()))
                   .arg(field.fixed64, 0, 16);
    }
    // next() returns false both at the end and on a failure; the flag is what tells the two apart.
    out << (reader.ok ? QStringLiteral("ok") : QStringLiteral("stopped"));
    return out;
}

QStringList hexList(const QList<QByteArrayView> &views)
{
    QStringList out;
    for (const QByteArrayView v : views)
        out << QString::fromLatin1(v.toByteArray().toHex());
    return out;
}

} // namespace

class TestProtoFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFields_data();
    void readsFields();
    void emptyMessageHasNoFields();
    void lookupsTakeOnlyLengthDelimitedFields();
    void lookupsKeepWhatCameBeforeAFailure();
    void emptyAndAbsentFieldsBothGiveEmptyViews();
    void viewsPointIntoTheDocument();
};

void TestProtoFields::readsFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");

    // 150 is stored as 96 01: the low seven bits give 22, the second byte adds 128.
    QTest::newRow("varint") << Proto::integer(1, 150)
                            << QStringList{"1:0 v=150 b= f=0", "ok"};
    // The lowest byte, 08, comes first in the data. The field behind it shows that exactly eight
    // bytes were consumed.
    QTest::newRow("fixed64 little-endian")
        << Proto::fixed64(2, quint64(0x0102030405060708)) + Proto::integer(3, 1)
        << QStringList{"2:1 v=0 b= f=102030405060708", "3:0 v=1 b= f=0", "ok"};
    // The 32-bit value is stepped over and not handed out. The 7 read just before must be gone
    // from the field as well.
    QTest::newRow("fixed32 leaves every value zero")
        << Proto::integer(1, 7) + Proto::fixed32(5, 0xdeadbeef) + Proto::text(2, "ab")
        << QStringList{"1:0 v=7 b= f=0", "5:5 v=0 b= f=0", "2:2 v=0 b=6162 f=0", "ok"};
    // This is 2^29-1, the largest field number. Shifted by three for the wire type, the key
    // exceeds a signed 32-bit integer.
    QTest::newRow("large field number")
        << Proto::integer(536870911, 1) << QStringList{"536870911:0 v=1 b= f=0", "ok"};

    QTest::newRow("ends inside a key") << hex("80") << QStringList{"stopped"};
    // 10 is the key of field 2 as a varint, and 96 announces a further byte that is missing. The
    // complete field before it is still delivered.
    QTest::newRow("ends inside a varint")
        << Proto::integer(1, 1) + hex("1096") << QStringList{"1:0 v=1 b= f=0", "stopped"};
    QTest::newRow("ends inside a fixed64")
        << Proto::key(1, 1) + hex("01020304050607") << QStringList{"stopped"};
    QTest::newRow("ends inside a fixed32")
        << Proto::key(1, 5) + hex("010203") << QStringList{"stopped"};
    QTest::newRow("ends inside a payload")
        << Proto::key(1, 2) + Proto::varint(4) + "abc" << QStringList{"stopped"};
    // The smallest overrun: three bytes are announced and two remain.
    QTest::newRow("length one more than remains")
        << Proto::text(1, "x") + Proto::key(2, 2) + Proto::varint(3) + "ab"
        << QStringList{"1:2 v=0 b=78 f=0", "stopped"};
    // As a signed 64-bit size this length would be negative, and the one in the next row would be
    // -1, so a plain "position + length" check on signed values would let both pass.
    QTest::newRow("length 2^63") << Proto::key(1, 2) + Proto::varint(quint64(1) << 63) + "abc"
                                 << QStringList{"stopped"};
    QTest::newRow("length 2^64-1") << Proto::key(1, 2) + Proto::varint(~quint64(0)) + "abc"
                                   << QStringList{"stopped"};

    // Nine bytes of 80 add nothing but 63 places of shift; the final 01 then lands on bit 63.
    QTest::newRow("ten-byte varint ending in 01 sets bit 63")
        << Proto::key(1, 0) + hex("80808080808080808001")
        << QStringList{"1:0 v=9223372036854775808 b= f=0", "ok"};
    // Nine bytes of ff fill bits 0 to 62. Of 7e just the lowest bit would fit, and it is 0, so the
    // result stays 2^63-1 and the surplus bits are dropped.
    QTest::newRow("tenth byte gives bit 63 only")
        << Proto::key(1, 0) + hex("ffffffffffffffffff7e")
        << QStringList{"1:0 v=9223372036854775807 b= f=0", "ok"};
    // A tenth byte that asks for an eleventh ends the reading, and the valid field behind it is
    // not reached.
    QTest::newRow("tenth byte with its top bit set fails")
        << Proto::key(1, 0) + hex("80808080808080808081") + Proto::integer(2, 1)
        << QStringList{"stopped"};

    // Groups have no length, so there is no way to find the field after them.
    QTest::newRow("group start stops for good")
        << Proto::integer(1, 1) + Proto::key(2, 3) + Proto::integer(3, 1)
        << QStringList{"1:0 v=1 b= f=0", "stopped"};
    QTest::newRow("group end") << Proto::key(2, 4) + Proto::integer(3, 1)
                               << QStringList{"stopped"};
    QTest::newRow("wire type 6") << Proto::key(2, 6) << QStringList{"stopped"};
    QTest::newRow("wire type 7") << Proto::key(2, 7) << QStringList{"stopped"};
}

void TestProtoFields::readsFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(walk(bytes), fields);
}

void TestProtoFields::emptyMessageHasNoFields()
{
    Reader reader{QByteArrayView()};
    Field field;
    QVERIFY(!reader.next(field));
    QVERIFY(reader.ok);
    QVERIFY(all(QByteArrayView(), 1).isEmpty());
    QVERIFY(first(QByteArrayView(), 1).isEmpty());

    // After a complete walk the reader is still ok and stays at the end.
    const QByteArray one = Proto::text(1, "a");
    // Asking again after the end must neither move the reader nor turn the clean end into a
    // failure.
    Reader done{QByteArrayView(one)};
    QVERIFY(done.next(field));
    QVERIFY(!done.next(field));
    QVERIFY(!done.next(field));
    QVERIFY(done.ok);
}

void TestProtoFields::lookupsTakeOnlyLengthDelimitedFields()
{
    // Field 4 occurs five times in four wire types. The lookups must pass over the varint and the
    // two fixed ones and keep going to "second".
    const QByteArray message = Proto::integer(4, 9) + Proto::fixed64(4, quint64(1))
        + Proto::text(1, "x") + Proto::text(4, "first") + Proto::fixed32(4, 3)
        + Proto::text(4, "second");
    QCOMPARE(hexList(all(message, 4)), (QStringList{"6669727374", "7365636f6e64"}));
    QCOMPARE(first(message, 4).toByteArray(), QByteArray("first"));
    QVERIFY(all(message, 9).isEmpty());
}

void TestProtoFields::lookupsKeepWhatCameBeforeAFailure()
{
    const QByteArray message = Proto::text(3, "a") + Proto::text(3, "b") + Proto::key(3, 3)
        + Proto::text(3, "c");
    // The group marker after "b" stops the reading, so "c" is missing, but what was found before
    // is returned rather than discarded.
    QCOMPARE(hexList(all(message, 3)), (QStringList{"61", "62"}));
    QCOMPARE(first(message, 3).toByteArray(), QByteArray("a"));
    // The wanted field stands after the failure only.
    QVERIFY(first(Proto::key(3, 7) + Proto::text(5, "d"), 5).isEmpty());

    // A failure inside a nested message leaves the outer reader going.
    const QByteArray outer =
        Proto::bytes(1, Proto::text(2, "in") + Proto::key(2, 4)) + Proto::text(3, "after");
    // To the outer reader the nested message is a payload of known length, so the bad key inside
    // it stops just a reader opened on that payload.
    QCOMPARE(hexList(all(first(outer, 1), 2)), QStringList{"696e"});
    QCOMPARE(first(outer, 3).toByteArray(), QByteArray("after"));
}

void TestProtoFields::emptyAndAbsentFieldsBothGiveEmptyViews()
{
    const QByteArray message = Proto::bytes(1, QByteArray()) + Proto::text(2, "x");
    QVERIFY(first(message, 1).isEmpty());
    QVERIFY(first(message, 3).isEmpty());
    // The list tells a field with no content from an absent one; first() gives an empty view for
    // both.
    QCOMPARE(all(message, 1).size(), 1);
    QCOMPARE(text(first(message, 2)), QStringLiteral("x"));
}

void TestProtoFields::viewsPointIntoTheDocument()
{
    const QByteArray message = Proto::integer(1, 5) + Proto::text(2, "payload");
    const QByteArrayView view = first(message, 2);
    QVERIFY(view.data() >= message.constData());
    QVERIFY(view.data() + view.size() <= message.constData() + message.size());
    // "payload" has seven bytes and ends the message, so a view without a copy must begin exactly
    // seven before the end.
    QCOMPARE(view.data(), message.constData() + message.size() - 7);
}

QTEST_GUILESS_MAIN(TestProtoFields)
#include "tst_protofields.moc"
