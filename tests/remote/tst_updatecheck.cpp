/*
 * Checks the UpdateCheck functions on their own: compare() orders two versions, ours() decides
 * whether an address belongs to the publisher, and parse() turns the bytes of a feed into a
 * Release. Each function ending in _data fills a table, and the slot it is named after runs once
 * for each row. The parse() tests get their input from feed(), which spoils or drops a single key
 * of a feed that parse() accepts, so a refusal points at that key. Addresses are built on
 * UpdateCheck::publisherHost(), so the tests follow the host if it changes.
 */
#include "remote/updatecheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// A valid feed, with one key changed, added (a value) or removed (an undefined value).
QByteArray feed(const QString &key = {}, const QJsonValue &value = QJsonValue::Undefined)
{
    // The links must be on the publisher's own host, because parse() refuses a feed that points
    // elsewhere.
    const QString site = QStringLiteral("https://%1").arg(UpdateCheck::publisherHost());
    // The blanks around the Italian note let parsesAValidFeed() see the trimming: " Novità " must
    // come out as "Novità".
    QJsonObject object{
        {QStringLiteral("formato"), QStringLiteral("quorvella-versione/1")},
        {QStringLiteral("versione"), QStringLiteral("1.0.10")},
        {QStringLiteral("data"), QStringLiteral("2025-03-14T10:00:00Z")},
        {QStringLiteral("pagina"), site + QStringLiteral("/novita")},
        {QStringLiteral("download"), site + QStringLiteral("/mac.dmg")},
        {QStringLiteral("download_windows"), site + QStringLiteral("/win.exe")},
        {QStringLiteral("novita"), QJsonObject{{QStringLiteral("it"), QStringLiteral(" Novità ")},
                                               {QStringLiteral("en"), QStringLiteral("News")}}}};
    // With no arguments the key is empty and the feed stays whole. feed("pagina") drops the page,
    // while feed("versione", 2) puts a JSON number where the text was.
    if (!key.isEmpty()) {
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
    }
    return QJsonDocument(object).toJson();
}

// The path must bring its own leading slash, as nothing is put between host and path.
QString site(const QString &path)
{
    // Passing both values to one arg() call fills the markers in a single pass, so a percent sign
    // followed by a digit in the path is not taken for a marker.
    return QStringLiteral("https://%1%2").arg(UpdateCheck::publisherHost(), path);
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected value must be exactly -1, 0 or 1, since the test compares it for equality and
    // not just by sign.
    void comparesVersionsAsNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // As text "1.0.10" would come before "1.0.7", because the character 1 sorts before 7; as
        // numbers 10 is greater than 7.
        QTest::newRow("numbers, not text") << "1.0.10"
                                           << "1.0.7" << 1;
        QTest::newRow("missing part is zero") << "1.1"
                                              << "1.1.0" << 0;
        QTest::newRow("older") << "1.0.7"
                               << "1.1" << -1;
        QTest::newRow("blanks around") << " 2.0 "
                                       << "2" << 0;
        QTest::newRow("empty part") << "1..2"
                                    << "1.0.2" << 0;
        // The part that is no number counts as zero and the comparison goes on: 1.0.3 against
        // 1.0.2 gives 1.
        QTest::newRow("non-numeric part") << "1.x.3"
                                          << "1.0.2" << 1;
        // The second part does not fit a signed 64-bit integer. It counts as zero, which makes the
        // version equal to 1.0.
        QTest::newRow("out of range part") << "1.99999999999999999999"
                                           << "1.0" << 0;
        QTest::newRow("first difference decides") << "2.0.0"
                                                  << "1.9.9" << 1;
    }
    void comparesVersionsAsNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(UpdateCheck::compare(a, b), expected);
        // Swapping the two versions must flip the sign, and equal versions must give 0 both ways.
        QCOMPARE(UpdateCheck::compare(b, a), -expected);
    }

    void checksAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ours");
        QTest::newRow("https on the host") << site(QStringLiteral("/a")) << true;
        // 443 is the default port of https, so writing it out still names the same place.
        QTest::newRow("port 443")
            << QStringLiteral("https://%1:443/a").arg(UpdateCheck::publisherHost()) << true;
        QTest::newRow("http") << QStringLiteral("http://%1/a").arg(UpdateCheck::publisherHost())
                              << false;
        QTest::newRow("other port")
            << QStringLiteral("https://%1:8443/a").arg(UpdateCheck::publisherHost()) << false;
        QTest::newRow("user information")
            << QStringLiteral("https://me@%1/a").arg(UpdateCheck::publisherHost()) << false;
        QTest::newRow("other host") << QStringLiteral("https://example.org/a") << false;
        // The host has to match as a whole; ending in the publisher's host is not enough.
        QTest::newRow("sub-domain")
            << QStringLiteral("https://x.%1/a").arg(UpdateCheck::publisherHost()) << false;
        // QUrl puts the scheme in lower case as it parses, so this reads as https.
        QTest::newRow("scheme case")
            << QStringLiteral("HTTPS://%1/a").arg(UpdateCheck::publisherHost()) << true;
        QTest::newRow("empty") << QString() << false;
    }
    void checksAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, ours);
        QCOMPARE(UpdateCheck::ours(QUrl(url)), ours);
    }

    void parsesAValidFeed()
    {
        UpdateCheck::Release release;
        // For UpdateCheck::Platform the link comes from "download_windows", and for "mac" below it
        // comes from "download".
        QVERIFY(UpdateCheck::parse(feed(), QStringLiteral("it"), release, UpdateCheck::Platform));
        QCOMPARE(release.version, QStringLiteral("1.0.10"));
        // Only the day of the feed's timestamp is kept.
        QCOMPARE(release.date, QStringLiteral("2025-03-14"));
        QCOMPARE(release.download, QUrl(site(QStringLiteral("/win.exe"))));
        QCOMPARE(release.page, QUrl(site(QStringLiteral("/novita"))));
        QCOMPARE(release.notes, QStringLiteral("Novità"));

        // The same release is filled again, so the Windows link from the first call must be
        // overwritten.
        QVERIFY(UpdateCheck::parse(feed(), QStringLiteral("mac"), release, QStringLiteral("mac")));
        QCOMPARE(release.download, QUrl(site(QStringLiteral("/mac.dmg"))));
    }

    void refusesInvalidFeeds_data()
    {
        QTest::addColumn<QByteArray>("document");
        const QString elsewhere = QStringLiteral("https://example.org/x");
        QTest::newRow("not JSON") << QByteArray("versione 2");
        QTest::newRow("other format")
            << feed(QStringLiteral("formato"), QStringLiteral("quorvella-versione/2"));
        QTest::newRow("five numbers")
            << feed(QStringLiteral("versione"), QStringLiteral("1.2.3.4.5"));
        QTest::newRow("letter first") << feed(QStringLiteral("versione"), QStringLiteral("v1.2"));
        // The version has to be JSON text; a bare number is not converted.
        QTest::newRow("version as number") << feed(QStringLiteral("versione"), 2);
        // "download" is required even here, where the Windows link is present and would be the one
        // used.
        QTest::newRow("no download") << feed(QStringLiteral("download"));
        QTest::newRow("download elsewhere") << feed(QStringLiteral("download"), elsewhere);
        QTest::newRow("download over http")
            << feed(QStringLiteral("download"),
                    QStringLiteral("http://%1/x").arg(UpdateCheck::publisherHost()));
        // A Windows link on another host spoils the whole feed. The fallback to the release page,
        // seen in fillsTheGaps(), is for a link that is absent.
        QTest::newRow("windows download elsewhere")
            << feed(QStringLiteral("download_windows"), elsewhere);
        QTest::newRow("page elsewhere") << feed(QStringLiteral("pagina"), elsewhere);
    }
    void refusesInvalidFeeds()
    {
        QFETCH(QByteArray, document);
        // The version is set beforehand to show that a refused feed leaves the caller's release as
        // it was.
        UpdateCheck::Release release{QStringLiteral("kept"), {}, {}, {}, {}};
        QVERIFY(!UpdateCheck::parse(document, QStringLiteral("it"), release, UpdateCheck::Platform));
        QCOMPARE(release.version, QStringLiteral("kept"));
    }

    void fillsTheGaps()
    {
        UpdateCheck::Release release;
        // No Windows download: the release page. No page: the publisher's home page.
        QVERIFY(UpdateCheck::parse(feed(QStringLiteral("download_windows")), QStringLiteral("it"),
                                   release, UpdateCheck::Platform));
        QCOMPARE(release.download, QUrl(site(QStringLiteral("/novita"))));
        QVERIFY(UpdateCheck::parse(feed(QStringLiteral("pagina")), QStringLiteral("it"), release,
                                   UpdateCheck::Platform));
        QCOMPARE(release.page, UpdateCheck::homePage());
        // Blanks around the version are trimmed before it is stored, so " 2.1 " passes the format
        // check.
        QVERIFY(UpdateCheck::parse(feed(QStringLiteral("versione"), QStringLiteral(" 2.1 ")),
                                   QStringLiteral("it"), release, UpdateCheck::Platform));
        QCOMPARE(release.version, QStringLiteral("2.1"));
    }

    void picksTheNotesLanguage_data()
    {
        QTest::addColumn<QJsonObject>("notes");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        const QJsonObject both{{QStringLiteral("it"), QStringLiteral("Ciao")},
                               {QStringLiteral("en"), QStringLiteral("Hello")}};
        QTest::newRow("own language") << both << "it"
                                      << "Ciao";
        QTest::newRow("German falls back to English") << both << "de"
                                                      << "Hello";
        // English is asked for and is also the usual fallback; with neither present, the Italian
        // text is better than none.
        QTest::newRow("only Italian")
            << QJsonObject{{QStringLiteral("it"), QStringLiteral("Ciao")}} << "en"
            << "Ciao";
        // An entry of blanks counts as missing, so the search moves on from French to English.
        QTest::newRow("blank entry skipped")
            << QJsonObject{{QStringLiteral("fr"), QStringLiteral("  ")},
                           {QStringLiteral("en"), QStringLiteral("Hello")}}
            << "fr"
            << "Hello";
        QTest::newRow("cut to 600")
            << QJsonObject{{QStringLiteral("it"), QString(700, QLatin1Char('a'))}} << "it"
            << QString(600, QLatin1Char('a'));
        // Notes are optional: an empty object still gives a valid release, with empty text.
        QTest::newRow("none") << QJsonObject() << "it"
                              << "";
    }
    void picksTheNotesLanguage()
    {
        QFETCH(QJsonObject, notes);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        UpdateCheck::Release release;
        // The row's object replaces both notes of the feed, so no text from feed() itself can
        // reach the result.
        QVERIFY(UpdateCheck::parse(feed(QStringLiteral("novita"), notes), language, release,
                                   UpdateCheck::Platform));
        QCOMPARE(release.notes, expected);
    }
};

// These tests need no window, so the application object is made without the GUI. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
