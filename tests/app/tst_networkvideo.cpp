// The built program as a new user meets it, copied beside the stand-in network video library:
// a fresh home and settings with only the network output on, in either content, and the remote
// control on so the test can put the logo on air as a phone would. What went out is read from
// the stand-in's log.

#include "common/omtprobes.h"
#include "common/remotepeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace OmtProbes;

namespace {

const QByteArray pin = "482913";
// The logo cover "#0B0C0E", as the sender's BGRA bytes, and nothing at all.
const QString logoCover = QStringLiteral("0e0c0bff").repeated(4);
const QString transparent = QStringLiteral("00000000").repeated(4);

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QList<QJsonObject> logLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? jsonLines(file.readAll()) : QList<QJsonObject>();
}

QList<QJsonObject> sends(const QList<QJsonObject> &log)
{
    QList<QJsonObject> found;
    for (const QJsonObject &line : log) {
        if (line.value(QStringLiteral("call")).toString() == QLatin1String("send"))
            found.append(line);
    }
    return found;
}

// Waits with the event loop running until the log holds more sends than `after`.
QList<QJsonObject> sendsAfter(const QString &path, qsizetype after, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    QList<QJsonObject> found;
    do {
        QTest::qWait(100);
        found = sends(logLines(path));
    } while (found.size() <= after && !deadline.hasExpired());
    return found;
}

// Waits with the event loop running until the log holds `wanted` sends after `after` that repeat
// the picture of the send before them, and says how many it holds.
int repeatsAfter(const QString &path, qsizetype after, int wanted, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    int count = 0;
    do {
        QTest::qWait(100);
        const QList<QJsonObject> found = sends(logLines(path));
        count = 0;
        for (qsizetype i = std::max<qsizetype>(after, 1); i < found.size(); ++i) {
            if (found[i].value(QStringLiteral("hash")) == found[i - 1].value(QStringLiteral("hash")))
                ++count;
        }
    } while (count < wanted && !deadline.hasExpired());
    return count;
}

} // namespace

class TestNetworkVideo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureGoesOutAsANewUserStartsIt_data();
    void pictureGoesOutAsANewUserStartsIt();
};

void TestNetworkVideo::pictureGoesOutAsANewUserStartsIt_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("underTheLogo");
    QTest::newRow("the program") << QStringLiteral("programma") << logoCover;
    // The text over transparency hides the text under the logo and draws no cover.
    QTest::newRow("the text") << QStringLiteral("testo") << transparent;
}

void TestNetworkVideo::pictureGoesOutAsANewUserStartsIt()
{
    QFETCH(QString, content);
    QFETCH(QString, underTheLogo);

    QTemporaryDir folder;
    QTemporaryDir home;
    QVERIFY(folder.isValid() && home.isValid());
    const QString program = folder.filePath(QStringLiteral("brevano"));
    QVERIFY(QFile::copy(QStringLiteral(BREVANO_EXECUTABLE), program));
    QVERIFY(QFile::copy(QStringLiteral(OMT_STANDIN_FULL),
                        folder.filePath(QStringLiteral("libomt.so"))));

    const quint16 port = freePort();
    const QString config = home.filePath(QStringLiteral("config"));
    {
        QSettings settings(config + QStringLiteral("/Brevano/Brevano.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("rete/omt"), true);
        settings.setValue(QStringLiteral("rete/omtContenuto"), content);
        settings.setValue(QStringLiteral("telecomando/acceso"), true);
        settings.setValue(QStringLiteral("telecomando/pin"), QString::fromLatin1(pin));
        settings.setValue(QStringLiteral("telecomando/porta"), port);
    }
    const QString log = home.filePath(QStringLiteral("omt.jsonl"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QUORVELLA_OMT_LOG"), log);
    QProcess brevano;
    brevano.setProcessEnvironment(environment);
    brevano.setProcessChannelMode(QProcess::ForwardedChannels);
    brevano.start(program, {});
    QVERIFY(brevano.waitForStarted());
    const auto stop = qScopeGuard([&brevano] {
        brevano.terminate();
        if (!brevano.waitForFinished(10000))
            brevano.kill();
        brevano.waitForFinished();
    });

    // The first picture goes out once the start-up is done.
    QList<QJsonObject> sent = sendsAfter(log, 0, 60000);
    QVERIFY2(!sent.isEmpty(), "nothing was sent");
    const QList<QJsonObject> lines = logLines(log);
    QCOMPARE(lines.value(1).value(QStringLiteral("call")).toString(), QStringLiteral("create"));
    QCOMPARE(lines.value(1).value(QStringLiteral("name")).toString(), QStringLiteral("Brevano"));
    QCOMPARE(lines.value(1).value(QStringLiteral("quality")).toInt(), 100);
    const QByteArray bytes = record(sent.first());
    QCOMPARE(field<qint32>(bytes, 20), 1920);
    QCOMPARE(field<qint32>(bytes, 24), 1080);
    QCOMPARE(field<qint32>(bytes, 36), 30);
    QCOMPARE(field<qint32>(bytes, 40), 1);

    // The pace is the frame rate's: never faster, though a loaded test machine loses a good part
    // of it.
    QTest::qWait(1000);
    const qsizetype before = sends(logLines(log)).size();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(3000);
    const double perSecond
        = double(sends(logLines(log)).size() - before) * 1000.0 / double(clock.elapsed());
    qInfo() << "sends a second:" << perSecond;
    QVERIFY2(perSecond < 33.0, qPrintable(QString::number(perSecond)));
    // And steady rather than only at a change: the same picture goes out again and again with
    // nothing done to it, however slowly.
    const int repeats = repeatsAfter(log, before, 3, 60000);
    QVERIFY2(repeats >= 3,
             qPrintable(QStringLiteral("the picture went out again %1 times").arg(repeats)));

    // The logo, from a phone: the network picture turns to the logo cover.
    const QByteArray signedIn
        = RemotePeer::exchange(port, RemotePeer::post("/accesso", "{\"pin\":\"" + pin + "\"}"));
    const QByteArray cookie = RemotePeer::cookieFrom(signedIn);
    QVERIFY2(!cookie.isEmpty(), signedIn.constData());
    const auto toggleLogo = [&] {
        return RemotePeer::statusLineOf(RemotePeer::exchange(
            port, RemotePeer::post("/comando", "{\"azione\":\"logo\"}", cookie)));
    };
    const auto latestFirstPixels = [&] {
        const QList<QJsonObject> now = sends(logLines(log));
        return now.isEmpty() ? QString() : now.last().value(QStringLiteral("first")).toString();
    };
    QVERIFY(latestFirstPixels() != logoCover);
    QCOMPARE(toggleLogo(), QByteArray("HTTP/1.1 200 OK"));
    QTRY_COMPARE_WITH_TIMEOUT(latestFirstPixels(), underTheLogo, 60000);
    QTest::qWait(600);
    QCOMPARE(latestFirstPixels(), underTheLogo);
    QCOMPARE(toggleLogo(), QByteArray("HTTP/1.1 200 OK"));
    QTRY_VERIFY_WITH_TIMEOUT(latestFirstPixels() != logoCover, 60000);
}

QTEST_GUILESS_MAIN(TestNetworkVideo)
#include "tst_networkvideo.moc"
