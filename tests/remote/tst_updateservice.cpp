/*
 * Runs UpdateService against a FeedServer whose status and document the tests set, and checks when
 * it sends a request, what it reports and what it writes to its settings file. Requests go through
 * the event loop, so a test starts a check, waits until busy() is false and only then reads the
 * outcome. Each test has a ScratchDir of its own; state passes from one service to another only
 * where a test builds two on the same folder. Where nothing should be sent, the test first lets
 * the posted events be delivered and then looks at the server's list of requests.
 */
#include "remote/updateservice.h"

#include "common/feedserver.h"
#include "common/guiorder.h"
#include "common/testsupport.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <type_traits>

// When Qt's QML engine makes a singleton type, it prefers a default constructor to a static
// create(). Here create() is what hands out s_instance, so a default constructor must not appear.
static_assert(!std::is_default_constructible_v<UpdateService>);

using TestSupport::FeedServer;
using TestSupport::feedOf;

class TestUpdateService : public QObject
{
    Q_OBJECT

    QString iniOf(const TestSupport::ScratchDir &dir) const
    {
        // The folder must be the one makeService() passes to the service, or the tests would read
        // and write a file the service does not use.
        return dir.filePath(QStringLiteral("stato/aggiornamenti.ini"));
    }
    void storeLastCheck(const TestSupport::ScratchDir &dir, const QVariant &value)
    {
        // The temporary QSettings writes its file when it is destroyed, at the end of this
        // statement, so the value is in place before the next step.
        QSettings(iniOf(dir), QSettings::IniFormat)
            .setValue(QStringLiteral("ultimo_controllo"), value);
    }
    // The running version is 1.0.7: a feed with 1.0.7 brings nothing new, while 1.0.9 or 1.0.10 is
    // an update.
    std::unique_ptr<UpdateService> makeService(const TestSupport::ScratchDir &dir,
                                               const FeedServer &feed)
    {
        return std::make_unique<UpdateService>(dir.filePath(QStringLiteral("stato")), feed.url(),
                                               QStringLiteral("1.0.7"), nullptr, nullptr);
    }

private Q_SLOTS:
    void defaultUrlTakesTheEnvironment()
    {
        // A value set outside the test would otherwise hide the built-in address.
        qunsetenv("QUORVELLA_URL_VERSIONE");
        const QUrl builtIn = UpdateService::defaultUrl();
        QCOMPARE(builtIn.scheme(), QStringLiteral("https"));
        QCOMPARE(builtIn.path(), QStringLiteral("/download/versione.json"));
        QVERIFY(UpdateCheck::ours(builtIn));
        // An empty variable counts as unset and does not lead to an empty address.
        qputenv("QUORVELLA_URL_VERSIONE", "");
        QCOMPARE(UpdateService::defaultUrl(), builtIn);
        qputenv("QUORVELLA_URL_VERSIONE", "http://127.0.0.1:9/v.json");
        QCOMPARE(UpdateService::defaultUrl(), QUrl(QStringLiteral("http://127.0.0.1:9/v.json")));
        // The environment belongs to the whole process, so the variable is taken away again before
        // the other tests run.
        qunsetenv("QUORVELLA_URL_VERSIONE");
    }

    void constructionSendsNothing()
    {
        TestSupport::ScratchDir dir;
        FeedServer feed;
        // The pointer is static and shared by the tests. Clearing it first shows, a few lines
        // below, that the constructor does not set it.
        UpdateService::s_instance = nullptr;
        auto service = makeService(dir, feed);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("stato"))).isDir());
        QCOMPARE(UpdateService::s_instance, nullptr);
        QVERIFY(service->enabled());
        QVERIFY(!service->available());
        // A check started would have asked by now, and be under way.
        QVERIFY(TestSupport::postedEventsDelivered());
        QVERIFY(!service->busy());
        QVERIFY(feed.requests.isEmpty());
        // create() returns the instance it finds here and makes no second one; the unique_ptr
        // still owns the service.
        UpdateService::s_instance = service.get();
        QCOMPARE(UpdateService::create(nullptr, nullptr), service.get());
    }

    void startFollowsTheLastSuccess_data()
    {
        QTest::addColumn<QVariant>("lastCheck");
        QTest::addColumn<bool>("fetches");
        // All the rows count from one moment, taken when the table is built, a little before the
        // tests run.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QTest::newRow("never") << QVariant() << true;
        // Text that is no date is treated as if no check had ever succeeded.
        QTest::newRow("unreadable") << QVariant(QStringLiteral("ieri")) << true;
        // A time still to come does not hold the check back. Otherwise a clock once set ahead
        // would silence the automatic checks until that time came round.
        QTest::newRow("in the future") << QVariant(now.addSecs(3600)) << true;
        // 72000 seconds are exactly 20 hours, the limit itself. Some more time has passed when the
        // service reads it, so the check is due.
        QTest::newRow("20 hours ago") << QVariant(now.addSecs(-72000)) << true;
        QTest::newRow("an hour ago") << QVariant(now.addSecs(-3600)) << false;
    }
    void startFollowsTheLastSuccess()
    {
        QFETCH(QVariant, lastCheck);
        QFETCH(bool, fetches);
        TestSupport::ScratchDir dir;
        FeedServer feed;
        feed.document = feedOf(QStringLiteral("1.0.7"));
        // For the "never" row nothing is written at all, so the service starts without a settings
        // file from the test.
        if (lastCheck.isValid())
            storeLastCheck(dir, lastCheck);
        auto service = makeService(dir, feed);
        service->start(0);
        if (fetches) {
            QTRY_COMPARE(feed.requests.size(), 1);
            QTRY_VERIFY(!service->busy());
        } else {
            QVERIFY(TestSupport::postedEventsDelivered());
            QVERIFY(!service->busy());
            QVERIFY(feed.requests.isEmpty());
        }
    }

    void startWaitsForItsDelayAndTheSwitch()
    {
        TestSupport::ScratchDir dir;
        FeedServer feed;
        feed.document = feedOf(QStringLiteral("1.0.7"));
        auto service = makeService(dir, feed);
        service->setEnabled(false);
        // The switch is read back through a separate QSettings, which shows that it is stored as
        // soon as it is set.
        QCOMPARE(QSettings(iniOf(dir), QSettings::IniFormat).value(QStringLiteral("controlla")),
                 QVariant(false));
        service->start(0);
        QVERIFY(TestSupport::postedEventsDelivered());
        QVERIFY(!service->busy());
        QVERIFY(feed.requests.isEmpty());

        // Switching on checks at once.
        QSignalSpy changed(service.get(), &UpdateService::changed);
        service->setEnabled(true);
        QVERIFY(changed.count() >= 1);
        QTRY_COMPARE(feed.requests.size(), 1);
        QTRY_VERIFY(!service->busy());

        // A success within 20 hours: the next automatic check sends nothing, a manual one does.
        service->start(0);
        QVERIFY(TestSupport::postedEventsDelivered());
        QVERIFY(!service->busy());
        QCOMPARE(feed.requests.size(), 1);
        service->checkNow();
        // The answer is not awaited. The service is declared after the server and so goes first,
        // ending a request that may still be under way.
        QTRY_COMPARE(feed.requests.size(), 2);
    }

    void fetchesAndAnnouncesOnce()
    {
        TestSupport::ScratchDir dir;
        FeedServer feed;
        feed.document = feedOf(QStringLiteral("1.0.10"));
        auto service = makeService(dir, feed);
        QSignalSpy found(service.get(), &UpdateService::found);
        QSignalSpy busy(service.get(), &UpdateService::busyChanged);

        service->checkNow();
        // busy() is true as soon as checkNow() returns, before the event loop has run. Waiting for
        // it to turn false is therefore enough to see the check end.
        QVERIFY(service->busy());
        QVERIFY(service->property("occupato").toBool());
        QTRY_VERIFY(!service->busy());
        // One signal for the start and one for the end.
        QCOMPARE(busy.count(), 2);
        // value(0) gives an empty array if no request came, so the checks below fail instead of
        // reading past the end.
        const QByteArray head = feed.requests.value(0);
        QVERIFY(head.startsWith("GET /download/versione.json HTTP/1.1\r\n"));
        QVERIFY(head.contains("User-Agent: Brevano/1.0.7\r\n"));
        QCOMPARE(service->outcome(), QStringLiteral("aggiornata"));
        QVERIFY(service->available());
        QVERIFY(service->flagged());
        QCOMPARE(service->version(), QStringLiteral("1.0.10"));
        QCOMPARE(service->notes(), QStringLiteral("Note"));
        QCOMPARE(service->date(), QStringLiteral("2025-03-14"));
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.first().first().toString(), QStringLiteral("1.0.10"));

        QSettings state(iniOf(dir), QSettings::IniFormat);
        // The feed is stored byte for byte. A later service can read the version out of it before
        // it sends any request.
        QCOMPARE(state.value(QStringLiteral("file")).toByteArray(), feed.document);
        QVERIFY(qAbs(state.value(QStringLiteral("ultimo_controllo"))
                         .toDateTime()
                         .secsTo(QDateTime::currentDateTimeUtc()))
                < 60);

        // The same version again is no news, also for a service made afresh on the same state.
        service->checkNow();
        QTRY_COMPARE(feed.requests.size(), 2);
        QTRY_VERIFY(!service->busy());
        // The first service is gone before the second is made, so what the second knows comes from
        // the stored state. The spy keeps its count after its sender is destroyed.
        service.reset();
        auto again = makeService(dir, feed);
        // The update is known here before any check by this service.
        QVERIFY(again->available());
        QSignalSpy foundAgain(again.get(), &UpdateService::found);
        again->checkNow();
        QTRY_VERIFY(!again->busy());
        QCOMPARE(found.count(), 1);
        QCOMPARE(foundAgain.count(), 0);

        // Dismissed: no longer flagged, still available; a later version is announced.
        again->dismiss();
        QVERIFY(again->available());
        QVERIFY(!again->flagged());
        // 1.1 is later than 1.0.10, because the second part, 1 against 0, decides before the third
        // is looked at.
        feed.document = feedOf(QStringLiteral("1.1"));
        again->checkNow();
        QTRY_VERIFY(!again->busy());
        QCOMPARE(foundAgain.count(), 1);
        QVERIFY(again->flagged());
    }

    // Two of the rows offer 2.0, later than the 1.0.9 already stored, so a service that took the
    // answer in spite of its fault would show the wrong version.
    void aFailedCheckKeepsTheLastFeed_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("HTTP error")
            << QByteArray("500 Internal Server Error") << feedOf(QStringLiteral("2.0"));
        QTest::newRow("not a feed") << QByteArray("200 OK") << QByteArray("<html></html>");
        // Swapping the host in the text gives a well-formed feed that parse() refuses for its
        // links alone.
        QTest::newRow("link elsewhere")
            << QByteArray("200 OK")
            << feedOf(QStringLiteral("2.0"))
                   .replace(UpdateCheck::publisherHost().toUtf8(), "example.org");
    }
    void aFailedCheckKeepsTheLastFeed()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, document);
        TestSupport::ScratchDir dir;
        FeedServer feed;
        feed.document = feedOf(QStringLiteral("1.0.9"));
        auto service = makeService(dir, feed);
        service->checkNow();
        QTRY_VERIFY(!service->busy());
        // The raw bytes also cover the time of the last check: a failure must not move it, or the
        // next automatic check would be put off as if this one had succeeded.
        const QByteArray stored = TestSupport::readAll(iniOf(dir));

        feed.status = status;
        feed.document = document;
        service->checkNow();
        QTRY_VERIFY(!service->busy());
        QCOMPARE(service->outcome(), QStringLiteral("nessuna_rete"));
        QCOMPARE(service->version(), QStringLiteral("1.0.9"));
        QCOMPARE(TestSupport::readAll(iniOf(dir)), stored);

        // An automatic check reports nothing. Its answer waits until the test has seen it under
        // way: a quick answer could come and go between two looks.
        storeLastCheck(dir, QVariant());
        feed.hold = true;
        service->start(0);
        QTRY_VERIFY(service->busy());
        // Starting the automatic check has cleared the "nessuna_rete" left by the manual one.
        QVERIFY(service->outcome().isEmpty());
        // The answer let go is still the bad one of this row, and the failure of an automatic
        // check leaves the outcome empty.
        feed.hold = false;
        feed.release();
        QTRY_VERIFY(!service->busy());
        QVERIFY(service->outcome().isEmpty());
    }

    void noFeedAtAll()
    {
        TestSupport::ScratchDir dir;
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/v.json").arg(closed.serverPort()));
        // The server was opened only to be given a free port. Once it is closed, nothing should be
        // listening there and the connection fails.
        closed.close();
        UpdateService service(dir.path(), url, QStringLiteral("1.0.7"), nullptr, nullptr);
        service.checkNow();
        QTRY_VERIFY(!service.busy());
        QCOMPARE(service.outcome(), QStringLiteral("nessuna_rete"));
        QVERIFY(!service.available());
    }

    void destroyingAbortsTheRequest()
    {
        TestSupport::ScratchDir dir;
        // A peer that accepts and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/v.json").arg(silent.serverPort()));
        // The socket belongs to the server, which lives outside the block, so it can still be
        // examined after the service is gone.
        QTcpSocket *peer = nullptr;
        // How the request itself ended. Deleting the network manager with the service would
        // close the connection too, but silently: only an abort ends the request as cancelled.
        QList<QNetworkReply::NetworkError> ends;
        // The watcher is the context of the connection below and outlives the service, so the
        // lambda still runs while the service is being destroyed. It is declared after the list it
        // fills, and so is destroyed before it.
        QObject watcher;
        {
            UpdateService service(dir.path(), url, QStringLiteral("1.0.7"), nullptr, nullptr);
            service.checkNow();
            QVERIFY(service.busy());
            // findChild() also searches the children of children, so it finds the reply even if a
            // network manager stands between it and the service.
            QNetworkReply *reply = service.findChild<QNetworkReply *>();
            QVERIFY(reply);
            QObject::connect(reply, &QNetworkReply::finished, &watcher,
                             [&ends, reply] { ends.append(reply->error()); });
            // The connection must really exist before the block ends, as the peer is needed to see
            // it close.
            QTRY_VERIFY(silent.hasPendingConnections());
            peer = silent.nextPendingConnection();
        }
        // The list is read straight after the block, with no event loop in between: the request
        // must have ended once, inside the destructor, and as cancelled.
        QCOMPARE(ends, QList<QNetworkReply::NetworkError>{QNetworkReply::OperationCanceledError});
        // The request is closed on the wire, and whatever its end posted has been delivered.
        QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(TestSupport::postedEventsDelivered());
        // The service may have written its settings file or not; what must be absent is a stored
        // feed, kept under the key "file".
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("aggiornamenti.ini")))
                || !TestSupport::readAll(dir.filePath(QStringLiteral("aggiornamenti.ini")))
                        .contains("file"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_updateservice.moc"
