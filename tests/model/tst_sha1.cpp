/*
 * Checks Sha1 in two ways: hash() against known digests, and addData() with result() against
 * QCryptographicHash on generated messages. Each test function runs once for every row its _data
 * function adds.
 */
#include "model/sha1.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtTest>

class TestSha1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownDigests_data();
    void knownDigests();
    void agreesWithQtWhateverTheLengthAndPieces_data();
    void agreesWithQtWhateverTheLengthAndPieces();
};

void TestSha1::knownDigests_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("two blocks")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
        << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    QTest::newRow("a million a") << QByteArray(1000000, 'a')
                                 << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

void TestSha1::knownDigests()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);
    QCOMPARE(Sha1::hash(message).toHex(), digest);
}

void TestSha1::agreesWithQtWhateverTheLengthAndPieces_data()
{
    // SHA-1 works on 64-byte blocks and pads with one marker byte and an 8-byte length: 55 + 1 + 8
    // = 64 still fits one block, while 56 spills into a second.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("piece");
    // Lengths around the block and the padding's edges, fed whole and in pieces that straddle them.
    for (const int length : {1, 55, 56, 63, 64, 65, 119, 120, 128, 1000, 2 * 1048576 + 7}) {
        // A piece of 0 stands for the whole message in one call.
        for (const int piece : {0, 1, 7, 64, 100}) {
            // Byte by byte, the longest message would take 2,097,159 calls.
            if (piece == 1 && length > 1000)
                continue;
            QTest::addRow("%d bytes, pieces of %d", length, piece) << length << piece;
        }
    }
}

void TestSha1::agreesWithQtWhateverTheLengthAndPieces()
{
    QFETCH(int, length);
    QFETCH(int, piece);
    QByteArray message(length, Qt::Uninitialized);
    // Seeding with the length repeats the same bytes in every run, so a failure can be reproduced.
    QRandomGenerator random{quint32(length)};
    for (char &byte : message)
        byte = char(random.bounded(256));

    Sha1 sha;
    if (piece == 0) {
        sha.addData(message);
    } else {
        // The last piece is cut to what remains: 65 bytes in pieces of 64 give 64 and 1.
        for (int at = 0; at < length; at += piece)
            sha.addData(QByteArrayView(message.constData() + at, qMin(piece, length - at)));
    }
    QCOMPARE(sha.result().toHex(),
             QCryptographicHash::hash(message, QCryptographicHash::Sha1).toHex());
}

QTEST_APPLESS_MAIN(TestSha1)
#include "tst_sha1.moc"
