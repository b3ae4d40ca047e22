/*
 * Writes zip archives to scratch files, many of them deliberately odd, and checks what ZipReader
 * makes of them. Opening a reader parses the directory and sets ok, error and entries; fileData
 * then extracts one entry by name, and extracted adds up the bytes handed out. The tests follow
 * that split: first whole archives that are accepted or refused, then single entries that fail
 * while the archive stays usable, then the limits on total size and compression ratio. The small
 * sample archives meant for a fuzz target are read at the end.
 */
#include "common/testsupport.h"
#include "common/zipwriter.h"
#include "importers/zipreader.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace TestSupport;
using TestZip::Entry;

namespace {

// The products used below fit 32 bits: 1024 * MiB is 2^30. From 4096 * MiB on they would wrap to
// 0.
constexpr quint32 MiB = 1024 * 1024;

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    // Unsigned bytes are needed, since a char of 0x80 or more could be sign-extended and spoil the
    // higher bits. Joining them one by one reads little-endian order on any machine and at any
    // alignment.
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

QByteArray withDirectoryOffset(QByteArray zip, quint32 offset)
{
    // The directory's offset stands 16 bytes into the end record. The archive was passed by value,
    // so the caller's copy stays intact.
    TestZip::set32(zip, TestZip::endRecordAt(zip) + 16, offset);
    return zip;
}

QByteArray incompressible(qsizetype size)
{
    // The size should be a multiple of four: whole 32-bit words are filled and a remainder would
    // stay uninitialised. The fixed seed gives the same bytes on each run.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(59);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// The archives the fuzz target starts from: small, valid, each showing another feature.
QList<QPair<QString, QByteArray>> seedArchives()
{
    const QByteArray slide = "<p:sld><p:cSld><p:spTree/></p:cSld></p:sld>";
    QList<QPair<QString, QByteArray>> seeds;
    seeds << qMakePair(
        QStringLiteral("package.pptx"),
        TestZip::package({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                          {QStringLiteral("ppt/presentation.xml"),
                           "<p:presentation><p:sldIdLst><p:sldId r:id=\"rId1\"/></p:sldIdLst>"
                           "</p:presentation>"},
                          {QStringLiteral("ppt/_rels/presentation.xml.rels"),
                           "<Relationships><Relationship Id=\"rId1\" Type=\"x/slide\" "
                           "Target=\"slides/slide1.xml\"/></Relationships>"},
                          {QStringLiteral("ppt/slides/slide1.xml"), slide}}));
    QList<Entry> mixed{TestZip::stored(QStringLiteral("a.txt"), "stored text"),
                       TestZip::deflated(QStringLiteral("b.xml"), slide + slide + slide)};
    seeds << qMakePair(QStringLiteral("mixed.zip"), TestZip::archive(mixed, "a comment"));
    Entry described = TestZip::deflated(QStringLiteral("ppt/media/città.xml"), slide);
    described.descriptor = true;
    // The length has to be given because the data contains zero bytes; taken as a C string it
    // would end after three.
    described.localExtra = QByteArray("\x55\x54\x05\x00\x01\x00\x00\x00\x00", 9);
    seeds << qMakePair(QStringLiteral("descriptor.zip"), TestZip::archive({described}));
    // Covers a repeated name, stored first and deflated second, along with an entry of no length.
    seeds << qMakePair(QStringLiteral("duplicate.zip"),
                       TestZip::archive({TestZip::stored(QStringLiteral("dup.txt"), "first"),
                                         TestZip::deflated(QStringLiteral("dup.txt"), "second"),
                                         TestZip::stored(QStringLiteral("empty"), "")}));
    return seeds;
}

} // namespace

class TestZipReader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZipReader> open(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("archive-%1.zip").arg(++m_files));
        // QVERIFY returns without a value and so cannot be used in a function that returns
        // something; a failed write ends the program instead.
        if (!writeAll(path, bytes))
            qFatal("cannot write a test archive");
        return std::make_unique<ZipReader>(path);
    }

    ScratchDir m_dir;
    // Counts on through all tests, so each archive gets a file name of its own.
    int m_files = 0;

private Q_SLOTS:
    void directory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("entries");

        const QByteArray one = TestZip::archive({TestZip::stored(QStringLiteral("a.txt"), "a")});
        const QString notZip = QStringLiteral("non è uno zip");
        const QString unreadable = QStringLiteral("zip non leggibile (o ZIP64)");
        const QString broken = QStringLiteral("directory dello zip rovinata");

        // One byte less than the smallest possible zip, a bare end record of 22 bytes.
        QTest::newRow("21 bytes") << QByteArray(21, 'P') << notZip << 0;
        QTest::newRow("empty end record") << TestZip::archive({}) << QString() << 0;
        // The comment length is a 16-bit number, so 65535 bytes is the most a valid archive can
        // have.
        QTest::newRow("largest comment") << TestZip::archive(
            {TestZip::stored(QStringLiteral("a.txt"), "a")}, QByteArray(65535, 'c'))
                                         << QString() << 1;
        // The comment length is not looked at: trailing bytes push the record away.
        QTest::newRow("end record 65557 from the end")
            << one + QByteArray(65535, 'x') << QString() << 1;
        // The search goes back 22 + 65535 = 65557 bytes. Here the record starts one byte further
        // away and is not found.
        QTest::newRow("end record 65558 from the end")
            << one + QByteArray(65536, 'x') << notZip << 0;
        QByteArray stray;
        // Signature and 18 zero bytes make a complete 22-byte end record. Lying nearer to the end
        // than the real one, it is found first, so the archive opens as empty although it holds
        // a.txt.
        TestZip::put32(stray, 0x06054b50);
        stray += QByteArray(18, '\0'); // no entries, an empty directory at 0
        QTest::newRow("stray end record in the comment")
            << TestZip::archive({TestZip::stored(QStringLiteral("a.txt"), "a")}, "note " + stray)
            << QString() << 0;

        // The limit for one entry is inclusive. One byte more, in the next row, refuses the
        // archive and names the entry, which is not added to the list.
        QTest::newRow("entry of 200 MiB")
            << TestZip::archive({TestZip::declared(QStringLiteral("big.bin"), 200 * MiB)})
            << QString() << 1;
        QTest::newRow("entry of 200 MiB and a byte")
            << TestZip::archive({TestZip::declared(QStringLiteral("big.bin"), 200 * MiB + 1)})
            << QStringLiteral("file troppo grande dentro lo zip: big.bin") << 0;
        QList<Entry> gib;
        for (int i = 0; i < 5; ++i)
            gib << TestZip::declared(QStringLiteral("part%1.bin").arg(i), 200 * MiB);
        QList<Entry> over = gib;
        // Five parts make 1000 MiB, so the remaining 24 MiB reach exactly 1 GiB. The other list
        // goes one byte over.
        gib << TestZip::declared(QStringLiteral("rest.bin"), 1024 * MiB - 1000 * MiB);
        over << TestZip::declared(QStringLiteral("rest.bin"), 1024 * MiB - 1000 * MiB + 1);
        QTest::newRow("1 GiB in all") << TestZip::archive(gib) << QString() << 6;
        // The entry that breaks the total is already listed when the archive is refused, hence 6
        // and not 5.
        QTest::newRow("1 GiB and a byte in all")
            << TestZip::archive(over) << QStringLiteral("contenuto dello zip troppo grande") << 6;

        // A 32-bit field full of ones means that the real value is in a ZIP64 record. Each of the
        // three fields is tried alone. The expected message shows that this test comes before the
        // size limit, which such a size would also exceed.
        Entry size64 = TestZip::stored(QStringLiteral("a.xml"), "x");
        size64.uncompressed = 0xFFFFFFFF;
        Entry compressed64 = TestZip::stored(QStringLiteral("a.xml"), "x");
        compressed64.compressed = 0xFFFFFFFF;
        Entry offset64 = TestZip::stored(QStringLiteral("a.xml"), "x");
        offset64.offset = 0xFFFFFFFF;
        const QString zip64 = QStringLiteral("zip64 non supportato: a.xml");
        QTest::newRow("uncompressed size 0xFFFFFFFF") << TestZip::archive({size64}) << zip64 << 0;
        QTest::newRow("compressed size 0xFFFFFFFF")
            << TestZip::archive({compressed64}) << zip64 << 0;
        QTest::newRow("offset 0xFFFFFFFF") << TestZip::archive({offset64}) << zip64 << 0;

        QTest::newRow("directory offset 0xFFFFFFFF")
            << withDirectoryOffset(one, 0xFFFFFFFF) << unreadable << 0;
        // Without a comment the end record starts at size - 22. An offset one byte behind that
        // leaves no room for a directory in front of the record.
        QTest::newRow("directory beyond the end")
            << withDirectoryOffset(one, quint32(one.size() - 22 + 1)) << unreadable << 0;

        QByteArray unsigned_ = one;
        // The end record gives the place of the first directory record, and its first signature
        // byte is overwritten there.
        unsigned_[qsizetype(u32At(one, TestZip::endRecordAt(one) + 16))] = 'X';
        QTest::newRow("record without its signature") << unsigned_ << broken << 0;
        const QByteArray longName
            = TestZip::archive({TestZip::stored(QStringLiteral("a-long-name.xml"), "a")});
        QByteArray shortDirectory = longName;
        // The directory is declared as 46 fixed bytes plus 4, while the name needs 15. The name
        // must be checked against the declared end, not against the end of the file.
        TestZip::set32(shortDirectory, TestZip::endRecordAt(longName) + 12, 46 + 4);
        QTest::newRow("name past the directory") << shortDirectory << broken << 0;
        QByteArray twoCounted = one;
        // The entry count now says 2 for one record. The first is read and listed before the
        // second is found missing, so one entry is expected beside the error.
        twoCounted[TestZip::endRecordAt(one) + 10] = 2;
        QTest::newRow("directory runs out of records") << twoCounted << broken << 1;
    }

    void directory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(int, entries);

        auto zip = open(bytes);
        QCOMPARE(zip->error, error);
        QCOMPARE(zip->ok, error.isEmpty());
        // The list may hold entries even when the archive was refused, as the rows with an error
        // and a count above 0 show.
        QCOMPARE(zip->entries.size(), entries);
        // A refused archive hands out nothing, not even the entries read before the refusal.
        if (!zip->ok) {
            for (auto it = zip->entries.cbegin(); it != zip->entries.cend(); ++it)
                QVERIFY(zip->fileData(it.key()).isEmpty());
            QCOMPARE(zip->extracted, 0);
        }
    }

    void unreadableFile()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing.pptx"));
        QCOMPARE(ZipReader(missing).error, QStringLiteral("file non leggibile"));
        // A folder exists under that name but cannot be read as a file, and must give the same
        // message as a missing one.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pptx")));
        ZipReader folder(m_dir.filePath(QStringLiteral("folder.pptx")));
        QVERIFY(!folder.ok);
        QCOMPARE(folder.error, QStringLiteral("file non leggibile"));
        QVERIFY(folder.fileData(QStringLiteral("x")).isEmpty());
    }

    void extraction_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");

        // 20 bytes repeated 300 times make 6000, the figure from which the wrong sizes below are
        // derived.
        const QByteArray text = QByteArray("<p:sld>ciao</p:sld>\n").repeated(300);
        const QByteArray packed = TestZip::deflateRaw(text);

        QTest::newRow("stored") << TestZip::archive({TestZip::stored(QStringLiteral("a.txt"), text)})
                                << QStringLiteral("a.txt") << text;
        QTest::newRow("deflated") << TestZip::archive(
            {TestZip::deflated(QStringLiteral("b.xml"), text)})
                                  << QStringLiteral("b.xml") << text;

        Entry shrunk = TestZip::stored(QStringLiteral("c.bin"), text);
        // An unsupported method affects its own entry alone: the archive opens and the entry
        // behind it can still be read.
        shrunk.method = 12;
        shrunk.body = packed;
        const QByteArray otherMethod = TestZip::archive(
            {shrunk, TestZip::stored(QStringLiteral("after.txt"), "still here")});
        QTest::newRow("method 12") << otherMethod << QStringLiteral("c.bin") << QByteArray();
        QTest::newRow("beside method 12")
            << otherMethod << QStringLiteral("after.txt") << QByteArray("still here");

        Entry sizesDiffer = TestZip::stored(QStringLiteral("s.txt"), text);
        // Stored data is not compressed, so both sizes must agree. Here 5999 is declared for 6000
        // bytes, and the entry is refused rather than shortened.
        sizesDiffer.uncompressed = quint32(text.size() - 1);
        QTest::newRow("stored, sizes differ")
            << TestZip::archive({sizesDiffer}) << QStringLiteral("s.txt") << QByteArray();

        Entry cut = TestZip::deflated(QStringLiteral("cut.xml"), text);
        // Half a stream still unpacks to some text, but no partial result may be handed out.
        cut.body = packed.left(packed.size() / 2);
        QTest::newRow("deflate cut short")
            << TestZip::archive({cut}) << QStringLiteral("cut.xml") << QByteArray();
        Entry longer = TestZip::deflated(QStringLiteral("l.xml"), text);
        // 6001 bytes are declared and 6000 come out; the row after this declares 5999. Both are
        // refused, so the declared size has to match exactly.
        longer.uncompressed = quint32(text.size() + 1);
        QTest::newRow("deflate yields less than declared")
            << TestZip::archive({longer}) << QStringLiteral("l.xml") << QByteArray();
        Entry shorter = TestZip::deflated(QStringLiteral("s.xml"), text);
        shorter.uncompressed = quint32(text.size() - 1);
        QTest::newRow("deflate yields more than declared")
            << TestZip::archive({shorter}) << QStringLiteral("s.xml") << QByteArray();

        QTest::newRow("zero length") << TestZip::archive({TestZip::stored(QStringLiteral("z"), "")})
                                     << QStringLiteral("z") << QByteArray();
        QByteArray damaged = text;
        damaged[10] = '#';
        Entry damagedEntry = TestZip::stored(QStringLiteral("d.txt"), text);
        // The body differs from the original text in one byte. Sizes still match and no checksum
        // is compared, so the changed bytes are returned as they are.
        damagedEntry.body = damaged;
        QTest::newRow("damaged stored byte, no CRC")
            << TestZip::archive({damagedEntry}) << QStringLiteral("d.txt") << damaged;

        Entry described = TestZip::deflated(QStringLiteral("dd.xml"), text);
        // With a descriptor the sizes follow the data instead of standing in the local header, so
        // they have to be taken from the directory.
        described.descriptor = true;
        QTest::newRow("data descriptor")
            << TestZip::archive({described, TestZip::stored(QStringLiteral("n"), "n")})
            << QStringLiteral("dd.xml") << text;
        Entry extra = TestZip::deflated(QStringLiteral("e.xml"), text);
        // The two extra fields differ in length so that mixing them up shows. The data starts
        // after 30 header bytes, 5 of name and 28 of extra, at 63; with the directory's 4 it would
        // be sought at 39.
        extra.localExtra = QByteArray(28, 'L');
        extra.centralExtra = QByteArray(4, 'C');
        QTest::newRow("local extra field")
            << TestZip::archive({extra}) << QStringLiteral("e.xml") << text;
        QTest::newRow("UTF-8 name")
            << TestZip::archive({TestZip::stored(QStringLiteral("ppt/media/città.png"), "png")})
            << QStringLiteral("ppt/media/città.png") << QByteArray("png");
        QTest::newRow("later duplicate")
            << TestZip::archive({TestZip::stored(QStringLiteral("dup.txt"), "first"),
                                 TestZip::stored(QStringLiteral("dup.txt"), "second")})
            << QStringLiteral("dup.txt") << QByteArray("second");
        QTest::newRow("missing entry")
            << TestZip::archive({TestZip::stored(QStringLiteral("a"), "a")}) << QStringLiteral("b")
            << QByteArray();

        Entry pastEnd = TestZip::stored(QStringLiteral("p.bin"), "short");
        // 150 MiB stays below the limit for one entry, so the archive opens. The few bytes really
        // present are found out when the entry is read.
        pastEnd.compressed = 150 * MiB;
        pastEnd.uncompressed = 150 * MiB;
        QTest::newRow("data past the end of the file")
            << TestZip::archive({pastEnd}) << QStringLiteral("p.bin") << QByteArray();
        Entry noHeader = TestZip::stored(QStringLiteral("h.txt"), "abc");
        // One byte past the real header there is no signature, so reading must stop there instead
        // of taking lengths from shifted bytes.
        noHeader.offset = 1;
        QTest::newRow("no local header at the offset")
            << TestZip::archive({noHeader}) << QStringLiteral("h.txt") << QByteArray();
    }

    void extraction()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);

        auto zip = open(bytes);
        // Each row must open without an error; what fails here fails per entry, as an empty
        // result.
        QVERIFY2(zip->ok, qPrintable(zip->error));
        const QByteArray data = zip->fileData(name);
        QCOMPARE(data, expected);
        // A failed extraction must not count, so the sum is 0 wherever an empty result is
        // expected.
        QCOMPARE(zip->extracted, expected.size());
    }

    void extractedCountsEachEntryOnce()
    {
        const QByteArray big = incompressible(10 * MiB);
        auto zip = open(TestZip::archive({TestZip::deflated(QStringLiteral("photo.jpg"), big),
                                          TestZip::stored(QStringLiteral("a.xml"), "abc"),
                                          TestZip::stored(QStringLiteral("empty"), "")}));
        QVERIFY(zip->ok);
        // The second and third read return the data again but leave the sum at 10 MiB.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(zip->fileData(QStringLiteral("photo.jpg")).size(), big.size());
        QCOMPARE(zip->extracted, 10 * MiB);
        QVERIFY(zip->fileData(QStringLiteral("empty")).isEmpty());
        QCOMPARE(zip->extracted, 10 * MiB);
        QCOMPARE(zip->fileData(QStringLiteral("a.xml")), QByteArray("abc"));
        QCOMPARE(zip->extracted, 10 * MiB + 3);
    }

    void archiveTotalStopsNewEntriesOnly()
    {
        auto zip
            = open(TestZip::archive({TestZip::stored(QStringLiteral("seen"), "12345"),
                                     TestZip::stored(QStringLiteral("ten"), "0123456789"),
                                     TestZip::stored(QStringLiteral("eleven"), "0123456789A")}));
        // This entry has to be read before the counter is changed, so that it counts as seen at
        // the end.
        QCOMPARE(zip->fileData(QStringLiteral("seen")), QByteArray("12345"));
        // Sets the counter ten bytes short of the limit instead of extracting that much. Eleven
        // bytes are refused and add nothing; ten then fit exactly, so the limit itself is allowed.
        zip->extracted = ZipReader::archiveLimit - 10;
        QVERIFY(zip->fileData(QStringLiteral("eleven")).isEmpty());
        QCOMPARE(zip->fileData(QStringLiteral("ten")), QByteArray("0123456789"));
        QCOMPARE(zip->extracted, ZipReader::archiveLimit);
        // Already counted: reading it again costs nothing and still works at the limit.
        QCOMPARE(zip->fileData(QStringLiteral("seen")), QByteArray("12345"));
        QCOMPARE(zip->extracted, ZipReader::archiveLimit);
    }

    void compressionRatioBound_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("handedOut");

        // Zeros shrink by roughly a thousand to one and are refused at this size. The same content
        // at 512 KiB passes, so a high ratio alone is not enough, and random bytes show that 10
        // MiB alone is not either.
        QTest::newRow("10 MiB of zeros") << QByteArray(10 * MiB, '\0') << false;
        QTest::newRow("512 KiB of zeros") << QByteArray(512 * 1024, '\0') << true;
        QTest::newRow("10 MiB incompressible") << incompressible(10 * MiB) << true;
    }

    void compressionRatioBound()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, handedOut);

        auto zip = open(TestZip::archive({TestZip::deflated(QStringLiteral("x.bin"), content),
                                          TestZip::stored(QStringLiteral("next.xml"), "next")}));
        QVERIFY(zip->ok);
        const QByteArray data = zip->fileData(QStringLiteral("x.bin"));
        QCOMPARE(data.size(), handedOut ? content.size() : 0);
        if (handedOut)
            QVERIFY(data == content);
        QCOMPARE(zip->extracted, data.size());
        // Refusing one entry must not block the next.
        QCOMPARE(zip->fileData(QStringLiteral("next.xml")), QByteArray("next"));
    }

    // The fuzz target's seeds: BREVANO_WRITE_ZIP_SEEDS=1 writes them anew.
    void seedArchivesRead()
    {
        const QString folder = fixture(QStringLiteral("zip"));
        for (const auto &[name, bytes] : seedArchives()) {
            const QString path = folder + QLatin1Char('/') + name;
            // Being set is enough, whatever the value. Without the variable the files already in
            // the folder are read and the bytes built here go unused, so a change to seedArchives
            // takes effect only after writing them anew.
            if (qEnvironmentVariableIsSet("BREVANO_WRITE_ZIP_SEEDS"))
                QVERIFY(writeAll(path, bytes));
            ZipReader zip(path);
            QVERIFY2(zip.ok, qPrintable(name + QLatin1String(": ") + zip.error));
            for (auto it = zip.entries.cbegin(); it != zip.entries.cend(); ++it) {
                const QByteArray data = zip.fileData(it.key());
                // An entry that failed would come back empty and miss its declared size, so this
                // covers each listed entry, the empty one included.
                QCOMPARE(data.size(), qsizetype(it->uncompressed));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestZipReader)
#include "tst_zipreader.moc"
