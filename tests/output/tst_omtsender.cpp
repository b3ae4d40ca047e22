// The network video sender against the stand-in library. The library loads once per process, so
// every situation runs the probe program in a folder of its own, beside the variant under test,
// and reads what the probe printed and what the stand-in logged.

#include "common/omtpictures.h"
#include "common/omtprobes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <cstring>
#include <initializer_list>
#include <utility>

using namespace OmtProbes;

namespace {

// Both texts are compared letter for letter, so a rewording in the loader has to be made here too.
// They also serve in reverse: the text-file case demands that the reported error is neither of
// them.
const QString notFound = QStringLiteral("libomt non trovata");
const QString noSendFunctions = QStringLiteral("libomt senza le funzioni di invio");

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// FNV-1a over 64 bits: each byte is mixed in with XOR before the multiplication, which wraps
// modulo 2^64. The cast to quint8 matters because char may be signed, and 0xff would otherwise
// flip all the upper bits too. Padding keeps 16 digits; empty input gives cbf29ce484222325.
QString fnv1a(const QByteArray &bytes)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 0x100000001b3ULL;
    }
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

// Fixes the probe program for the whole test, so a case gives only the library, the steps and any
// extra environment. An empty library stands for none beside the probe.
Run runProbe(const QString &library, const QStringList &steps,
             const QProcessEnvironment &extra = {}, bool withLog = true)
{
    return OmtProbes::runProbe(QStringLiteral(OMT_PROBE), library, steps, extra, withLog);
}

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data and runs it once for every
// row, so the two must be renamed together and agree on the column names.
class TestOmtSender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryIsLookedForBesideTheProgramOnly_data();
    void libraryIsLookedForBesideTheProgramOnly();
    void concurrentFirstCallersShareOneLoad();
    void senderIsCreatedWithNameQualityAndClampedRate_data();
    void senderIsCreatedWithNameQualityAndClampedRate();
    void frameRecordDescribesTheHdPicture();
    void picturesArriveAsTightPremultipliedBgra_data();
    void picturesArriveAsTightPremultipliedBgra();
    void heldPictureKeepsGoingOutAtTheFrameRate();
    void nothingIsSentWithoutAPicture();
    void connectionsAndAddressFollowTheLibrary();
    void secondStartReplacesTheSenderAndResendsThePicture();
    void refusedSenderEndsTheThreadSilently();
    void missingAddressFunctionLeavesTheAddressEmpty();
};

void TestOmtSender::libraryIsLookedForBesideTheProgramOnly_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("onSearchPath");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("error");

    // An empty expected error with no availability stands for the system loader's own text.
    QTest::newRow("none") << QString() << false << false << notFound;
    QTest::newRow("only on the search path")
        << QStringLiteral(OMT_STANDIN_FULL) << true << false << notFound;
    QTest::newRow("a text file") << QStringLiteral("text") << false << false << QString();
    // Lacking the connections function makes the library unusable, while lacking the address
    // function, in the next row, is tolerated. The library was still loaded in this row, so the
    // log must show that it was given its log file although it is then reported as unavailable.
    QTest::newRow("no connections function")
        << QStringLiteral(OMT_STANDIN_NO_CONNECTIONS) << false << false << noSendFunctions;
    QTest::newRow("no address function")
        << QStringLiteral(OMT_STANDIN_NO_ADDRESS) << false << true << QString();
    QTest::newRow("complete") << QStringLiteral(OMT_STANDIN_FULL) << false << true << QString();
}

void TestOmtSender::libraryIsLookedForBesideTheProgramOnly()
{
    QFETCH(QString, library);
    QFETCH(bool, onSearchPath);
    QFETCH(bool, available);
    QFETCH(QString, error);

    // The folder and its contents vanish when this object goes out of scope, so it has to live
    // until the probe has run.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QString beside = library;
    QProcessEnvironment extra;
    if (onSearchPath) {
        QVERIFY(QFile::copy(library, elsewhere.filePath(QStringLiteral("libomt.so"))));
        // The copy has the right file name and sits where the system loader looks by itself, so a
        // load by bare name would find it. The row passes only if the program keeps to its own
        // folder.
        extra.insert(QStringLiteral("LD_LIBRARY_PATH"), elsewhere.path());
        beside.clear();
    } else if (library == QLatin1String("text")) {
        beside = elsewhere.filePath(QStringLiteral("notes.txt"));
        // The end of the block closes the file and flushes the line to disk, so the probe finds it
        // complete when it starts below.
        QFile text(beside);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a library\n");
    }

    const Run run = runProbe(beside, {QStringLiteral("status")}, extra);
    QCOMPARE(run.printed.size(), 1);
    const QJsonObject status = run.printed.first();
    QCOMPARE(status.value(QStringLiteral("available")).toBool(), available);
    const QString reported = status.value(QStringLiteral("error")).toString();
    // An available library must report an empty error, and a named error must match exactly. That
    // leaves the text file, whose message comes from the system and is only required to mention
    // the file name.
    if (available || !error.isEmpty()) {
        QCOMPARE(reported, error);
    } else {
        QVERIFY2(reported.contains(QLatin1String("libomt.so")), qPrintable(reported));
        QVERIFY(reported != notFound && reported != noSendFunctions);
    }
    // The log file is named to a loaded library only.
    QCOMPARE(run.calls(QStringLiteral("setloggingfilename")).size(),
             library.isEmpty() || onSearchPath || library == QLatin1String("text") ? 0 : 1);
}

// The race step must report that its callers agree, and the log must hold a single entry. A second
// load would name the log file again and add a line, so the size check proves that the work was
// done once.
void TestOmtSender::concurrentFirstCallersShareOneLoad()
{
    const Run run = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                             {QStringLiteral("race"), QStringLiteral("status")});
    QCOMPARE(run.printed.size(), 2);
    QVERIFY(run.printed[0].value(QStringLiteral("agree")).toBool());
    QVERIFY(run.printed[0].value(QStringLiteral("available")).toBool());
    QCOMPARE(run.log.size(), 1);
    QCOMPARE(run.log.first(),
             (QJsonObject{{QStringLiteral("call"), QStringLiteral("setloggingfilename")},
                          {QStringLiteral("file"), run.logPath}}));
}

void TestOmtSender::senderIsCreatedWithNameQualityAndClampedRate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sentRate");

    // Rates are held between 1 and 60: 0 and -5 both become 1, 120 becomes 60, and 30 and 59 pass
    // unchanged.
    QTest::newRow("zero") << QStringLiteral("Prova") << 0 << 1;
    QTest::newRow("above sixty") << QStringLiteral("Prova") << 120 << 60;
    QTest::newRow("thirty") << QStringLiteral("Prova") << 30 << 30;
    QTest::newRow("empty name, negative rate") << QString() << -5 << 1;
    QTest::newRow("accented name") << QStringLiteral("Sala è grande") << 59 << 59;
}

void TestOmtSender::senderIsCreatedWithNameQualityAndClampedRate()
{
    QFETCH(QString, name);
    QFETCH(int, rate);
    QFETCH(int, sentRate);

    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), name, QString::number(rate), QStringLiteral("frame"),
                    QStringLiteral("small"), QStringLiteral("sends"), QStringLiteral("1"),
                    QStringLiteral("stop")});
    QCOMPARE(run.printed.first().value(QStringLiteral("start")).toBool(), true);
    // Guards the fixed indexes below. At least four entries are expected: the log file name,
    // create, getaddress and one send, with destroy coming after them.
    QVERIFY(run.log.size() >= 4);
    QCOMPARE(run.log[0].value(QStringLiteral("call")).toString(),
             QStringLiteral("setloggingfilename"));
    QCOMPARE(run.log[0].value(QStringLiteral("file")).toString(), run.logPath);
    QCOMPARE(run.log[1], (QJsonObject{{QStringLiteral("call"), QStringLiteral("create")},
                                      {QStringLiteral("name"), name},
                                      {QStringLiteral("quality"), 100}}));
    QCOMPARE(run.log[2], (QJsonObject{{QStringLiteral("call"), QStringLiteral("getaddress")},
                                      {QStringLiteral("length"), 512}}));
    const QList<QJsonObject> sends = run.calls(QStringLiteral("send"));
    QVERIFY(!sends.isEmpty());
    // The rate is a fraction in the record: the clamped value at offset 36 over 1 at offset 40, so
    // a requested 120 arrives as 60 and 1.
    QCOMPARE(field<qint32>(record(sends.first()), 36), sentRate);
    QCOMPARE(field<qint32>(record(sends.first()), 40), 1);
    // Destroy as the very last entry shows that stopping ends the sending first: a late send on
    // the destroyed sender would be logged after it.
    QCOMPARE(run.log.last().value(QStringLiteral("call")).toString(), QStringLiteral("destroy"));
}

// Reads the logged record at fixed offsets, as the library receives it, so a change in field
// order, width or padding shows up here. The 64-bit value after the leading 32-bit one sits at 8,
// which leaves bytes 4 to 7 as padding.
void TestOmtSender::frameRecordDescribesTheHdPicture()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("hd"), QStringLiteral("sends"),
                    QStringLiteral("1"), QStringLiteral("stop")});
    const QList<QJsonObject> sends = run.calls(QStringLiteral("send"));
    QVERIFY(!sends.isEmpty());
    // Field and gap checks together cover the 112 bytes from end to end. The gaps are 4 to 7, 52
    // to 63, 76 to 79 and 80 to 111; a new field placed in one of them must leave the zero check
    // below.
    const QByteArray bytes = record(sends.first());
    QCOMPARE(bytes.size(), 112);

    QCOMPARE(field<qint32>(bytes, 0), 2);
    QCOMPARE(field<qint64>(bytes, 8), qint64(-1));
    // The same four bytes are read twice. As a little-endian number 0x41524742 lies in memory as
    // 42 47 52 41, which are the letters B, G, R, A.
    QCOMPARE(field<quint32>(bytes, 16), 0x41524742u);
    QCOMPARE(bytes.mid(16, 4), QByteArray("BGRA"));
    QCOMPARE(field<qint32>(bytes, 20), 1920);
    QCOMPARE(field<qint32>(bytes, 24), 1080);
    // A row is 1920 pixels of 4 bytes, 7680 bytes with no padding; 1080 such rows make the 8294400
    // bytes at offset 72.
    QCOMPARE(field<qint32>(bytes, 28), 7680);
    QCOMPARE(field<qint32>(bytes, 32), 6);
    QCOMPARE(field<qint32>(bytes, 36), 30);
    QCOMPARE(field<qint32>(bytes, 40), 1);
    QCOMPARE(field<float>(bytes, 44), 1920.0f / 1080.0f);
    QCOMPARE(field<float>(bytes, 44), 1.7777778f);
    QCOMPARE(field<qint32>(bytes, 48), 709);
    QVERIFY(field<quint64>(bytes, 64) != 0);
    QCOMPARE(field<qint32>(bytes, 72), 8294400);
    // Every byte without a field of its own is zero.
    for (const auto &[offset, width] :
         std::initializer_list<std::pair<int, int>>{{4, 4}, {52, 12}, {76, 4}, {80, 32}})
        QCOMPARE(bytes.mid(offset, width), QByteArray(width, '\0'));

    // Rebuilds the whole expected picture: blue 0x1e, green 0x14, red 0x0a and full alpha in every
    // pixel. The log is then compared by its first four pixels and by a hash over all of them.
    QByteArray pixels;
    for (int i = 0; i < 1920 * 1080; ++i)
        pixels.append("\x1e\x14\x0a\xff", 4);
    QCOMPARE(sends.first().value(QStringLiteral("first")).toString(), hex(pixels.left(16)));
    QCOMPARE(sends.first().value(QStringLiteral("hash")).toString(), fnv1a(pixels));
}

void TestOmtSender::picturesArriveAsTightPremultipliedBgra_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("expected");

    QByteArray opaque;
    for (int i = 0; i < 4 * 2; ++i)
        opaque.append("\xcc\xbb\xaa\xff", 4);
    QTest::newRow("RGB32 goes out opaque") << QStringLiteral("rgb32") << 4 << 2 << opaque;

    // Built row by row straight from the pixel formula, with nothing between rows. If the sender
    // copied the picture's memory in one piece, its row padding would shift the second row and the
    // hash would differ.
    QByteArray tight;
    for (int y = 0; y < OmtPictures::paddedHeight; ++y) {
        for (int x = 0; x < OmtPictures::paddedWidth; ++x) {
            const auto [r, g, b, a] = OmtPictures::paddedPixel(x, y);
            tight.append(char(b)).append(char(g)).append(char(r)).append(char(a));
        }
    }
    QTest::newRow("padded rows arrive tight")
        << QStringLiteral("padded") << OmtPictures::paddedWidth << OmtPictures::paddedHeight
        << tight;
}

void TestOmtSender::picturesArriveAsTightPremultipliedBgra()
{
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, expected);

    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), kind, QStringLiteral("sends"), QStringLiteral("1"),
                    QStringLiteral("stop")});
    const QList<QJsonObject> sends = run.calls(QStringLiteral("send"));
    QVERIFY(!sends.isEmpty());
    const QByteArray bytes = record(sends.first());
    // The stride is the width times four even when the source rows are padded; for the 4 by 2
    // picture that is 16, with 32 bytes in all.
    QCOMPARE(field<qint32>(bytes, 28), width * 4);
    QCOMPARE(field<qint32>(bytes, 72), width * height * 4);
    QCOMPARE(field<float>(bytes, 44), float(width) / float(height));
    QCOMPARE(sends.first().value(QStringLiteral("first")).toString(), hex(expected.left(16)));
    QCOMPARE(sends.first().value(QStringLiteral("hash")).toString(), fnv1a(expected));
}

void TestOmtSender::heldPictureKeepsGoingOutAtTheFrameRate()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("small"), QStringLiteral("sends"),
                    QStringLiteral("1"), QStringLiteral("wait"), QStringLiteral("1000"),
                    QStringLiteral("mark"), QStringLiteral("null"), QStringLiteral("frame"),
                    QStringLiteral("null"), QStringLiteral("sends"), QStringLiteral("6"),
                    QStringLiteral("stop")});
    const qsizetype nullAt = run.indexOf(QStringLiteral("null"));
    QVERIFY(nullAt > 0);
    int before = 0;
    int after = 0;
    QSet<QString> hashes;
    // The sender's own time between one send's return and the next call, in microseconds.
    QList<qint64> between;
    // A negative value means that no send has returned yet, so the first send yields no gap.
    qint64 left = -1;
    for (qsizetype i = 0; i < run.log.size(); ++i) {
        if (run.log[i].value(QStringLiteral("call")).toString() != QLatin1String("send"))
            continue;
        ++(i < nullAt ? before : after);
        hashes.insert(run.log[i].value(QStringLiteral("hash")).toString());
        if (left >= 0 && i < nullAt)
            between.append(run.log[i].value(QStringLiteral("entered")).toInteger() - left);
        left = run.log[i].value(QStringLiteral("left")).toInteger();
    }
    // The library paces the sends, at most thirty a second; the loop adds no wait of its own,
    // which a busy machine's late wake-ups inside the library's pacing do not change.
    QVERIFY2(before <= 35, qPrintable(QString::number(before)));
    QVERIFY2(between.size() >= 10, qPrintable(QString::number(between.size())));
    std::sort(between.begin(), between.end());
    // The median is used so that a few late wake-ups cannot fail the test. At thirty a second a
    // frame lasts about 33333 us, so a loop with a frame's wait of its own would land well above
    // the 10000 allowed.
    QVERIFY2(between[between.size() / 2] < 10000,
             qPrintable(QStringLiteral("%1 us between sends").arg(between[between.size() / 2])));
    // The null picture does not replace the held one: sends go on after it, and the single hash
    // shows that they still carry the first picture.
    QVERIFY2(after >= 6, qPrintable(QString::number(after)));
    QCOMPARE(hashes.size(), 1);
}

void TestOmtSender::nothingIsSentWithoutAPicture()
{
    // The sender is also dropped while running: destroying it stops its thread first.
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("null"), QStringLiteral("wait"),
                    QStringLiteral("200"), QStringLiteral("report"), QStringLiteral("drop"),
                    QStringLiteral("mark"), QStringLiteral("dropped")});
    QCOMPARE(run.printed.last().value(QStringLiteral("connections")).toInt(), 0);
    QStringList calls;
    for (const QJsonObject &line : run.log)
        calls.append(line.contains(QStringLiteral("mark"))
                         ? line.value(QStringLiteral("mark")).toString()
                         : line.value(QStringLiteral("call")).toString());
    // Destroy stands before the dropped mark, so the library's sender is gone by the time the drop
    // step is over. The exact list also rules out any send.
    QCOMPARE(calls, (QStringList{QStringLiteral("setloggingfilename"), QStringLiteral("create"),
                                 QStringLiteral("getaddress"), QStringLiteral("destroy"),
                                 QStringLiteral("dropped")}));
}

void TestOmtSender::connectionsAndAddressFollowTheLibrary()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("stop"), QStringLiteral("report"), QStringLiteral("start"),
                    QStringLiteral("Prova"), QStringLiteral("30"), QStringLiteral("frame"),
                    QStringLiteral("small"), QStringLiteral("sends"), QStringLiteral("2"),
                    QStringLiteral("report"), QStringLiteral("stop"), QStringLiteral("report")},
                   environmentWith(QStringLiteral("OMTSTANDIN_RECEIVERS"), QStringLiteral("2")));
    const auto report = [](bool running, int connections, const QString &address) {
        return QJsonObject{{QStringLiteral("running"), running},
                           {QStringLiteral("connections"), connections},
                           {QStringLiteral("address"), address},
                           {QStringLiteral("refused"), false}};
    };
    const QString address = QStringLiteral("127.0.0.1:6400");
    QCOMPARE(run.printed.size(), 4);
    // Index 1 is skipped, as it holds the answer of the start step. After the stop the connections
    // fall back to 0 but the last address remains, so an address alone does not mean that the
    // sender is running.
    QCOMPARE(run.printed[0], report(false, 0, QString()));
    QCOMPARE(run.printed[2], report(true, 2, address));
    QCOMPARE(run.printed[3], report(false, 0, address));
}

void TestOmtSender::secondStartReplacesTheSenderAndResendsThePicture()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prima"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("padded"), QStringLiteral("sends"),
                    QStringLiteral("1"), QStringLiteral("mark"), QStringLiteral("again"),
                    QStringLiteral("start"), QStringLiteral("Seconda"), QStringLiteral("30"),
                    QStringLiteral("mark"), QStringLiteral("started"), QStringLiteral("sends"),
                    QStringLiteral("1"), QStringLiteral("stop")});
    // The searches for the second sender begin at this mark or after it, so they cannot pick up
    // the create call of the first one.
    const qsizetype again = run.indexOf(QStringLiteral("again"));
    const qsizetype firstSend = run.indexOf(QStringLiteral("send"));
    QVERIFY(firstSend > 0 && firstSend < again);
    const qsizetype destroyed = run.indexOf(QStringLiteral("destroy"), again);
    const qsizetype created = run.indexOf(QStringLiteral("create"), again);
    // The old sender is destroyed before the new one is created, so the two never exist side by
    // side in the library.
    QVERIFY(destroyed > again);
    QVERIFY(created > destroyed);
    QCOMPARE(run.log[created].value(QStringLiteral("name")).toString(), QStringLiteral("Seconda"));
    // No frame step follows the second start, so a send with the first picture's hash proves that
    // the picture outlives the sender it was given to.
    const qsizetype resent = run.indexOf(QStringLiteral("send"), created);
    QVERIFY(resent > created);
    QCOMPARE(run.log[resent].value(QStringLiteral("hash")),
             run.log[firstSend].value(QStringLiteral("hash")));
}

void TestOmtSender::refusedSenderEndsTheThreadSilently()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_FULL),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("small"), QStringLiteral("refused"),
                    QStringLiteral("report"), QStringLiteral("stop"), QStringLiteral("report")},
                   environmentWith(QStringLiteral("OMTSTANDIN_NO_SENDER"), QStringLiteral("1")));
    // Start answers true even though the library refuses the sender: the refusal comes later, on
    // the sender's thread, and is learned through the refused flag.
    QCOMPARE(run.printed[0].value(QStringLiteral("start")).toBool(), true);
    // The owner learns of the refusal; the sender still counts as running until stopped.
    QCOMPARE(run.printed[1], (QJsonObject{{QStringLiteral("running"), true},
                                          {QStringLiteral("connections"), 0},
                                          {QStringLiteral("address"), QString()},
                                          {QStringLiteral("refused"), true}}));
    QCOMPARE(run.printed[2].value(QStringLiteral("running")).toBool(), false);
    QCOMPARE(run.printed[2].value(QStringLiteral("refused")).toBool(), false);
    // The log file name and create are all that is logged: a refused sender is never asked for its
    // address, and there is nothing to destroy.
    QCOMPARE(run.log.size(), 2);
    QCOMPARE(run.log[1].value(QStringLiteral("call")).toString(), QStringLiteral("create"));
}

void TestOmtSender::missingAddressFunctionLeavesTheAddressEmpty()
{
    const Run run
        = runProbe(QStringLiteral(OMT_STANDIN_NO_ADDRESS),
                   {QStringLiteral("start"), QStringLiteral("Prova"), QStringLiteral("30"),
                    QStringLiteral("frame"), QStringLiteral("small"), QStringLiteral("sends"),
                    QStringLiteral("1"), QStringLiteral("report"), QStringLiteral("stop")});
    QCOMPARE(run.printed[0].value(QStringLiteral("start")).toBool(), true);
    QCOMPARE(run.printed[1].value(QStringLiteral("running")).toBool(), true);
    QCOMPARE(run.printed[1].value(QStringLiteral("address")).toString(), QString());
    // The missing function costs only the address: pictures still go out, and the library is never
    // asked for one.
    QVERIFY(!run.calls(QStringLiteral("send")).isEmpty());
    QVERIFY(run.calls(QStringLiteral("getaddress")).isEmpty());
}

// A QCoreApplication is enough, since the sender lives in the probe process and only its printed
// and logged output is examined here.
QTEST_GUILESS_MAIN(TestOmtSender)
#include "tst_omtsender.moc"
