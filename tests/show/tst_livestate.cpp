/*
 * Drives a LiveState through its setters and checks what it announces and what it then reports.
 * Tests that check signals attach a LiveLog, let the state act, drain the log and compare the
 * names in order, so a missing, extra or misplaced signal fails. Where set-up calls would only add
 * noise, the log is attached after them. Slides and backgrounds travel as plain variant maps whose
 * keys decide whether something counts as new. The last test puts its local state behind the
 * static instance pointer, which has to be set before an engine resolves the QML singleton and
 * cleared before that state dies.
 */
#include "show/livestate.h"
#include "common/uiengine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

namespace {

QVariantMap background(const QString &key, const QString &url, const QString &tone = QString())
{
    QVariantMap row{{QStringLiteral("key"), key},
                    {QStringLiteral("url"), url},
                    {QStringLiteral("miniatura"), url + QStringLiteral(".jpg")}};
    // Without a tone the map has no such entry at all, rather than an empty one, so the tests also
    // cover a row that lacks it.
    if (!tone.isEmpty())
        row.insert(QStringLiteral("tono"), tone);
    return row;
}

// The text is the same for every slide; only the key and the block tell two slides apart.
QVariantMap slide(const QString &key, const QString &block)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("elemento"), block},
            {QStringLiteral("testo"), QStringLiteral("Santo, santo, santo")}};
}

// Every signal of the live state, in the order it came.
class LiveLog : public QObject
{
public:
    // The log is the context object of every connection, so they end with it. State and log live
    // in the same thread, so the slots run inside the emitting call and the entries are there as
    // soon as a setter returns.
    explicit LiveLog(LiveState *live)
    {
        // The one signal whose arguments are kept, flattened into a single string such as
        // "mediaFailed Onde blu.mp4|decoder|sfondo", so that a whole report compares as one list
        // entry.
        connect(live, &LiveState::mediaFailed, this,
                [this](const QString &name, const QString &error, bool isBackground) {
                    // All three values go into one arg() call, which fills the places in a single
                    // pass. With chained calls a name holding "%2" would itself be filled in.
                    entries << QStringLiteral("mediaFailed %1|%2|%3")
                                   .arg(name, error,
                                        isBackground ? QStringLiteral("sfondo")
                                                     : QStringLiteral("slide"));
                });
        // Builds a slot that records a fixed name and takes no arguments. The returned lambda
        // copies the bare pointer, which is enough because the callers pass string literals, and
        // those live as long as the program.
        const auto note = [this](const char *name) {
            return [this, name] { entries << QString::fromLatin1(name); };
        };
        connect(live, &LiveState::textChanged, this, note("text"));
        connect(live, &LiveState::backgroundChanged, this, note("background"));
        connect(live, &LiveState::preparedChanged, this, note("prepared"));
        connect(live, &LiveState::logoChanged, this, note("logo"));
        connect(live, &LiveState::optionsChanged, this, note("options"));
        connect(live, &LiveState::messagesChanged, this, note("messages"));
        connect(live, &LiveState::outputOnChanged, this, note("output"));
    }
    QStringList take()
    {
        // The swap leaves the log empty, so each call returns just what came since the previous
        // one. A check that expects silence depends on earlier signals having been taken.
        QStringList out;
        out.swap(entries);
        return out;
    }
    QStringList entries;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data fills the table for the slot of the same name, which then runs once
// per row.
class TestLiveState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textOnAndOff();
    void logoHidesTextAndBackground();
    void logoShowsWhatWasTakenUnderIt_data();
    void logoShowsWhatWasTakenUnderIt();
    void backgroundChangesOnlyOnAnotherKey();
    void refreshBackgroundTakesNewRowValues();
    void failingBackgroundFallsBack_data();
    void failingBackgroundFallsBack();
    void slideMediaFailuresAreThrottled();
    void mediaNameIsTheFileName_data();
    void mediaNameIsTheFileName();
    void optionsMessagesAndLogoPicture();
    void qmlGetsTheOneInstance();
};

// Showing and clearing follow different rules: two identical shows give two signals, two clears
// give one.
void TestLiveState::textOnAndOff()
{
    LiveState live(nullptr);
    LiveLog log(&live);

    live.showText(slide(QStringLiteral("b1/s1/0"), QStringLiteral("b1")));
    QVERIFY(live.textOn());
    QCOMPARE(live.textKey(), QStringLiteral("b1/s1/0"));
    // Taking the same slide again is announced too: the controller refreshes after edits.
    live.showText(slide(QStringLiteral("b1/s1/0"), QStringLiteral("b1")));
    QCOMPARE(log.take(), QStringList({"text", "text"}));

    live.clearText();
    live.clearText();
    QCOMPARE(log.take(), QStringList({"text"}));
    QVERIFY(!live.textOn());
    QCOMPARE(live.textKey(), QString());
    // Clearing empties the key of the slide on air only. The last key, the block and the text map
    // keep the values of the slide that was cleared.
    QCOMPARE(live.lastTextKey(), QStringLiteral("b1/s1/0"));
    QCOMPARE(live.elementUid(), QStringLiteral("b1"));
    QCOMPARE(live.text().value(QStringLiteral("testo")).toString(),
             QStringLiteral("Santo, santo, santo"));
}

void TestLiveState::logoHidesTextAndBackground()
{
    LiveState live(nullptr);
    live.showText(slide(QStringLiteral("b1/b0"), QStringLiteral("b1")));
    // Two backgrounds in a row leave "neve" on air with "mare" as its fallback, so the steps below
    // can show that the logo discards both.
    live.setBackground(background(QStringLiteral("mare"), QStringLiteral("file:///s/mare.mp4")));
    live.setBackground(background(QStringLiteral("neve"), QStringLiteral("file:///s/neve.mp4")));
    LiveLog log(&live);

    live.toggleLogo();
    QCOMPARE(log.take(), QStringList({"text", "background", "logo"}));
    QVERIFY(live.logoOn());
    QVERIFY(!live.textOn());
    QCOMPARE(live.backgroundKey(), QString());

    // Under the logo a failure report has nothing on air to act on.
    live.backgroundFailed(QStringLiteral("file:///s/neve.mp4"), QStringLiteral("rotto"));
    QVERIFY(log.take().isEmpty());

    // Nothing taken under the logo: neither the old text nor the old background comes back,
    // and the background before the logo is no fallback any more.
    live.toggleLogo();
    // The second toggle announces all three again, although text and background are empty both
    // before and after it.
    QCOMPARE(log.take(), QStringList({"text", "background", "logo"}));
    QVERIFY(!live.logoOn());
    QVERIFY(!live.textOn());
    QCOMPARE(live.backgroundKey(), QString());
    QCOMPARE(live.lastTextKey(), QStringLiteral("b1/b0"));
    // If "neve" had survived the logo, it would become the fallback of "mare" and the failure
    // would bring it back. An empty key proves that it did not.
    live.setBackground(background(QStringLiteral("mare"), QStringLiteral("file:///s/mare.mp4")));
    live.backgroundFailed(QStringLiteral("file:///s/mare.mp4"), QStringLiteral("rotto"));
    QCOMPARE(live.backgroundKey(), QString());
}

void TestLiveState::logoShowsWhatWasTakenUnderIt_data()
{
    QTest::addColumn<bool>("take");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("textAfter");

    QTest::newRow("slide taken") << true << false << false << true;
    // Blanking under the logo does not cancel the slide taken there: it still appears when the
    // logo goes.
    QTest::newRow("slide taken, then blanked") << true << true << false << true;
    QTest::newRow("background chosen") << false << false << true << false;
    QTest::newRow("both") << true << false << true << true;
}

void TestLiveState::logoShowsWhatWasTakenUnderIt()
{
    QFETCH(bool, take);
    QFETCH(bool, blank);
    QFETCH(bool, choose);
    QFETCH(bool, textAfter);

    // Slide "b1/b0" is on air before the logo and a different one, "b2/b3", is taken under it, so
    // the key at the end tells a newly taken slide from the old one wrongly restored.
    LiveState live(nullptr);
    live.showText(slide(QStringLiteral("b1/b0"), QStringLiteral("b1")));
    live.toggleLogo();
    LiveLog log(&live);

    if (take) {
        live.showText(slide(QStringLiteral("b2/b3"), QStringLiteral("b2")));
        QVERIFY(!live.textOn());
        // The last key moves on at once, even though the slide itself is still hidden.
        QCOMPARE(live.lastTextKey(), QStringLiteral("b2/b3"));
    }
    if (blank)
        live.clearText();
    if (choose)
        live.setBackground(background(QStringLiteral("mare"), QStringLiteral("file:///mare.mp4")));
    // Only a background signal is ruled out here; text may be announced under the logo, so the
    // whole list is not compared.
    QVERIFY(!log.take().contains(QStringLiteral("background")));
    QCOMPARE(live.backgroundKey(), QString());

    live.toggleLogo();
    // The list is the same for every row: a row that chose only a background still announces the
    // text.
    QCOMPARE(log.take(), QStringList({"text", "background", "logo"}));
    QCOMPARE(live.textOn(), textAfter);
    QCOMPARE(live.textKey(), textAfter ? QStringLiteral("b2/b3") : QString());
    QCOMPARE(live.backgroundKey(), choose ? QStringLiteral("mare") : QString());
}

void TestLiveState::backgroundChangesOnlyOnAnotherKey()
{
    LiveState live(nullptr);
    LiveLog log(&live);

    // An empty row means "no background", and with none on air that is no change.
    live.setBackground({});
    QVERIFY(log.take().isEmpty());

    live.setBackground(background(QStringLiteral("alba"), QStringLiteral("file:///alba.jpg"),
                                  QStringLiteral("chiaro")));
    QCOMPARE(log.take(), QStringList({"background"}));
    QCOMPARE(live.backgroundKey(), QStringLiteral("alba"));
    QCOMPARE(live.backgroundUrl(), QStringLiteral("file:///alba.jpg"));
    QCOMPARE(live.backgroundThumb(), QStringLiteral("file:///alba.jpg.jpg"));
    QVERIFY(live.backgroundLight());

    // Same key, even with other values: nothing (turning it off is the controller's rule).
    live.setBackground(background(QStringLiteral("alba"), QStringLiteral("file:///altro.jpg")));
    QVERIFY(log.take().isEmpty());
    QCOMPARE(live.backgroundUrl(), QStringLiteral("file:///alba.jpg"));

    // Turning the background off also drops its light tone, which would otherwise describe a
    // picture no longer shown.
    live.setBackground({});
    QCOMPARE(log.take(), QStringList({"background"}));
    QCOMPARE(live.backgroundKey(), QString());
    QVERIFY(!live.backgroundLight());

    // Preparing is compared by url, so the repeat is silent, and it does not announce a change of
    // the background on air.
    live.prepareBackground(QStringLiteral("file:///notte.mp4"));
    live.prepareBackground(QStringLiteral("file:///notte.mp4"));
    QCOMPARE(log.take(), QStringList({"prepared"}));
    QCOMPARE(live.preparedBackground(), QStringLiteral("file:///notte.mp4"));
}

void TestLiveState::refreshBackgroundTakesNewRowValues()
{
    LiveState live(nullptr);
    live.setBackground(background(QStringLiteral("alba"), QStringLiteral("file:///alba.jpg")));
    LiveLog log(&live);

    // Three refreshes that must do nothing: equal values, a key that is not on air, and a row
    // without a key. The light tone carried by the "mare" row must not leak into "alba".
    live.refreshBackground(background(QStringLiteral("alba"), QStringLiteral("file:///alba.jpg")));
    live.refreshBackground(background(QStringLiteral("mare"), QStringLiteral("file:///mare.jpg"),
                                      QStringLiteral("chiaro")));
    live.refreshBackground(QVariantMap{{QStringLiteral("url"), QStringLiteral("file:///x.jpg")}});
    QVERIFY(log.take().isEmpty());
    QVERIFY(!live.backgroundLight());

    // Same key and url with only the tone added: that alone is enough for a signal.
    live.refreshBackground(background(QStringLiteral("alba"), QStringLiteral("file:///alba.jpg"),
                                      QStringLiteral("chiaro")));
    QCOMPARE(log.take(), QStringList({"background"}));
    QVERIFY(live.backgroundLight());

    // A refresh under the logo reaches the background chosen there.
    live.toggleLogo();
    live.setBackground(background(QStringLiteral("mare"), QStringLiteral("file:///mare.jpg")));
    live.refreshBackground(background(QStringLiteral("mare"), QStringLiteral("file:///mare.jpg"),
                                      QStringLiteral("chiaro")));
    // Throws away whatever came under the logo without judging it; what matters is the state after
    // the next toggle.
    log.take();
    live.toggleLogo();
    QCOMPARE(live.backgroundKey(), QStringLiteral("mare"));
    QVERIFY(live.backgroundLight());
}

void TestLiveState::failingBackgroundFallsBack_data()
{
    QTest::addColumn<QString>("previous"); // key of the background before, empty for none
    QTest::addColumn<QString>("previousUrl");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("whilePlaying");
    QTest::addColumn<QString>("keyAfter");
    QTest::addColumn<QStringList>("signalList");

    // The url is percent-encoded while the report carries the decoded file name: "Onde%20blu.mp4"
    // becomes "Onde blu.mp4". Where the background changes, that signal comes before the failure
    // report.
    const QString url = QStringLiteral("file:///sfondi/Onde%20blu.mp4");
    const QString failed = QStringLiteral("mediaFailed Onde blu.mp4|decoder|sfondo");
    QTest::newRow("back to the previous")
        << "alba"
        << "file:///alba.jpg" << url << false << "alba" << QStringList{"background", failed};
    QTest::newRow("back to the previous while playing")
        << "alba"
        << "file:///alba.jpg" << url << true << "alba" << QStringList{"background", failed};
    QTest::newRow("nothing before: off")
        << ""
        << "" << url << false << "" << QStringList{"background", failed};
    // With no fallback, a failure during playback is reported but "onde" stays on air, whereas the
    // same failure outside playback turns it off.
    QTest::newRow("nothing before, while playing: stays")
        << ""
        << "" << url << true << "onde" << QStringList{failed};
    // The previous background has another key but the very url that just failed, so going back to
    // it would be pointless and the background goes off.
    QTest::newRow("previous with the same url: off")
        << "copia" << url << url << false << "" << QStringList{"background", failed};
    // A report about some other url changes nothing and is not passed on either.
    QTest::newRow("not on air: ignored") << "alba"
                                         << "file:///alba.jpg"
                                         << "file:///altro.mp4" << false << "onde" << QStringList{};
    QTest::newRow("empty url: ignored") << "alba"
                                        << "file:///alba.jpg"
                                        << "" << false << "onde" << QStringList{};
}

void TestLiveState::failingBackgroundFallsBack()
{
    QFETCH(QString, previous);
    QFETCH(QString, previousUrl);
    QFETCH(QString, reported);
    QFETCH(bool, whilePlaying);
    QFETCH(QString, keyAfter);
    QFETCH(QStringList, signalList);

    LiveState live(nullptr);
    // An empty key stands for no earlier background, so "onde" is then the first one set and has
    // no fallback.
    if (!previous.isEmpty())
        live.setBackground(background(previous, previousUrl));
    live.setBackground(
        background(QStringLiteral("onde"), QStringLiteral("file:///sfondi/Onde%20blu.mp4")));
    LiveLog log(&live);

    live.backgroundFailed(reported, QStringLiteral("decoder"), whilePlaying);
    QCOMPARE(log.take(), signalList);
    QCOMPARE(live.backgroundKey(), keyAfter);

    // The fallback is used once: a second failure has nothing to go back to.
    if (keyAfter == previous && !previous.isEmpty()) {
        // Only the two rows that went back to "alba" get here; the test for an empty key keeps out
        // the row where both keys are empty. The last argument is false because a failure while
        // playing with no fallback would leave the background on.
        live.backgroundFailed(previousUrl, QStringLiteral("decoder"), false);
        QCOMPARE(live.backgroundKey(), QString());
    }
}

void TestLiveState::slideMediaFailuresAreThrottled()
{
    LiveState live(nullptr);
    QDateTime now(QDate(2024, 3, 5), QTime(10, 20, 30));
    // The clock reads the local variable by reference, so moving that variable forward moves time
    // for the state, with no real waiting.
    live.setClock([&now] { return now; });
    LiveLog log(&live);
    const QString a = QStringLiteral("file:///media/Video%20uno.mp4");
    const QString b = QStringLiteral("file:///media/foto.png");

    // An empty url is dropped and does not start the waiting time: the real failure right after it
    // is still reported.
    live.slideMediaFailed(QString(), QStringLiteral("x"));
    live.slideMediaFailed(a, QStringLiteral("formato"));
    now = now.addMSecs(4999);
    live.slideMediaFailed(a, QStringLiteral("formato"));
    QCOMPARE(log.take(), QStringList({"mediaFailed Video uno.mp4|formato|slide"}));

    // Now exactly 5000 ms after the report that got through, so the next one passes. The one
    // swallowed at 4999 ms did not restart the wait, or only 1 ms would have gone by.
    now = now.addMSecs(1);
    live.slideMediaFailed(a, QStringLiteral("formato"));
    QCOMPARE(log.take().size(), 1);

    // One clock for all: alternating media always pass.
    for (int i = 0; i < 3; ++i) {
        // Time stands still in this loop. The last report was about the video, so the picture
        // differs from it, then the video differs from the picture, and all six pass.
        live.slideMediaFailed(b, QStringLiteral("e"));
        live.slideMediaFailed(a, QStringLiteral("e"));
    }
    QCOMPARE(log.take(),
             QStringList({"mediaFailed foto.png|e|slide", "mediaFailed Video uno.mp4|e|slide",
                          "mediaFailed foto.png|e|slide", "mediaFailed Video uno.mp4|e|slide",
                          "mediaFailed foto.png|e|slide", "mediaFailed Video uno.mp4|e|slide"}));
}

void TestLiveState::mediaNameIsTheFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    QTest::newRow("local file") << "file:///home/a/Canto%20d'ingresso.mp4"
                                << "Canto d'ingresso.mp4";
    // The query is cut off and the rest decoded, so the name ends at "clip 1.mov".
    QTest::newRow("web") << "http://esempio.it/v/clip%201.mov?x=1"
                         << "clip 1.mov";
    QTest::newRow("resource") << "qrc:/qt/qml/Quorvella/risorse/logo.png"
                              << "logo.png";
    // There is no slash to cut at here: only the scheme goes, and the later colon stays in the
    // name.
    QTest::newRow("live input") << "quorvella:ingresso:2"
                                << "ingresso:2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLiveState::mediaNameIsTheFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(mediaName(url), name);
}

void TestLiveState::optionsMessagesAndLogoPicture()
{
    LiveState live(nullptr);
    QCOMPARE(live.textFadeMs(), 300);
    QCOMPARE(live.backgroundFadeMs(), 900);
    QVERIFY(!live.logoBlack());
    QVERIFY(live.outputOn());
    const QString builtIn = QStringLiteral("qrc:/qt/qml/Quorvella/risorse/logo.png");
    QCOMPARE(live.logoUrl(), builtIn);
    LiveLog log(&live);

    // Written from the UI: only a different value is announced, and nothing is clamped.
    live.setTextFadeMs(300);
    // These values equal the defaults checked above, which is why nothing is announced.
    live.setBackgroundFadeMs(900);
    live.setLogoBlack(false);
    QVERIFY(log.take().isEmpty());
    live.setTextFadeMs(-5);
    live.setBackgroundFadeMs(100000);
    live.setLogoBlack(true);
    QCOMPARE(log.take(), QStringList({"options", "options", "options"}));
    QCOMPARE(live.textFadeMs(), -5);
    QCOMPARE(live.backgroundFadeMs(), 100000);

    // From the settings: always announced, also unchanged.
    live.setOptions(-5, 100000, true);
    // Three values change but the call announces them together, so two calls give two signals.
    live.setOptions(200, 700, false);
    QCOMPARE(log.take(), QStringList({"options", "options"}));
    QCOMPARE(live.textFadeMs(), 200);
    QCOMPARE(live.backgroundFadeMs(), 700);
    QVERIFY(!live.logoBlack());

    live.setMessages(QStringLiteral("Ultimi 5 minuti"), QString());
    live.setMessages(QStringLiteral("Ultimi 5 minuti"), QString());
    // The pair is compared as a whole: changing only the audience message is enough for a signal.
    live.setMessages(QStringLiteral("Ultimi 5 minuti"), QStringLiteral("Benvenuti"));
    QCOMPARE(log.take(), QStringList({"messages", "messages"}));
    QCOMPARE(live.stageMessage(), QStringLiteral("Ultimi 5 minuti"));
    QCOMPARE(live.audienceMessage(), QStringLiteral("Benvenuti"));

    // An empty url stands for the built-in logo, which is already in use, so this is silent. The
    // same call further down, with a custom logo set, is announced.
    live.setLogoUrl(QString());
    QVERIFY(log.take().isEmpty());
    live.setLogoUrl(QStringLiteral("file:///lib/template/logo-chiesa.png"));
    live.setLogoUrl(QStringLiteral("file:///lib/template/logo-chiesa.png"));
    QCOMPARE(log.take(), QStringList({"logo"}));
    live.setLogoUrl(QString());
    QCOMPARE(log.take(), QStringList({"logo"}));
    QCOMPARE(live.logoUrl(), builtIn);

    live.setOutputOn(true);
    live.setOutputOn(false);
    QCOMPARE(log.take(), QStringList({"output"}));
    QVERIFY(!live.outputOn());
}

void TestLiveState::qmlGetsTheOneInstance()
{
    LiveState live(nullptr);
    // 1234 differs from the default of 300, so an engine that made a state of its own would be
    // caught by the value it reads.
    live.setOptions(1234, 900, false);
    LiveState::s_instance = &live;
    {
        // The engine lives in an inner scope so that it is destroyed before the state, and the
        // state can be checked afterwards.
        UiEngine engine;
        QQmlComponent component(&engine);
        // The url only names the inline source; no such file is read. The document tests both
        // directions: a binding that reads the state and a handler that writes to it.
        component.setData("import Quorvella\nimport QtQml\n"
                          "QtObject { property int f: Live.textFadeMs\n"
                          "           Component.onCompleted: Live.logoBlack = true }\n",
                          QUrl(QStringLiteral("file:///live.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("f").toInt(), 1234);
        QVERIFY(live.logoBlack());
        // The change signal re-evaluates the binding within this call, so the new value can be
        // read right away without running an event loop.
        live.setTextFadeMs(450);
        QCOMPARE(object->property("f").toInt(), 450);

        // The lookup gives -1 for an unknown type, so it is checked before the id is used to ask
        // for the singleton.
        const int typeId = qmlTypeId("Quorvella", 1, 0, "Live");
        QVERIFY(typeId >= 0);
        QCOMPARE(engine.singletonInstance<LiveState *>(typeId), &live);
        // With C++ ownership the engine may not delete the object, which here is a local variable
        // of the test.
        QCOMPARE(QJSEngine::objectOwnership(&live), QJSEngine::CppOwnership);
    }
    // The engine is gone and the state still lives (ASan would catch a delete).
    QCOMPARE(live.textFadeMs(), 450);

    // Registered through the class's own macros, as the UI module will: still create().
    qmlRegisterTypesAndRevisions<LiveState>("QuorvellaMacro", 1);
    {
        // A new engine, because each engine resolves its singletons for itself. It should read
        // 450, the value left by the first part.
        UiEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QuorvellaMacro\nimport QtQml\n"
                          "QtObject { property int f: Live.textFadeMs }\n",
                          QUrl(QStringLiteral("file:///macro.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("f").toInt(), 450);
        QCOMPARE(engine.singletonInstance<LiveState *>(qmlTypeId("QuorvellaMacro", 1, 0, "Live")),
                 &live);
    }
    // The pointer is static while the state ends with this function, so it is cleared before it
    // can dangle.
    LiveState::s_instance = nullptr;
}

// No window system is needed: the QML used here has no visual items, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestLiveState)
#include "tst_livestate.moc"
