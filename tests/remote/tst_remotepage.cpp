/*
 * Drives the phone page in a headless browser against a RemoteServer in the test process, and
 * checks what the page shows together with what the show, the live output and the timers then
 * hold. One rig, server and browser are built in initTestCase and shared by the tests; init puts
 * back the language, the selection and the live output before each one. Input goes in through
 * taps, typed keys and scripts on the page, or through the C++ objects to see a change pushed to
 * the phone. The page follows asynchronously, so a test first waits for a condition on the page
 * and then reads the other values once.
 */
#include "audio/timerservice.h"
#include "output/settingscontroller.h"
#include "remote/remoteserver.h"

#include "common/headlessbrowser.h"
#include "common/samples.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"

#include <QtTest>

#include <memory>

using namespace TestSupport;
using namespace TestSupport::Stored;

namespace {

// Valid until newPinLeadsBackToTheSignIn makes the server draw another PIN. signsIn uses the
// constant and is declared before that test; a test placed after it has to take the PIN from
// m_settings, as signIn does.
const QString Pin = QStringLiteral("246810");

// Script expressions on the page.
QString visible(const char *id)
{
    // Returns script text, not a result: it is passed to js or waitFor, alone or as part of a
    // longer condition. The id goes between single quotes unescaped, so it must not contain one.
    return QStringLiteral("!document.getElementById('%1').hidden").arg(QLatin1String(id));
}
QString textOf(const char *selector)
{
    // The selector is quoted the same way, which is why attribute selectors here are written
    // without quotes, as in [data-t=inOnda].
    return QStringLiteral("document.querySelector('%1').textContent").arg(QLatin1String(selector));
}
} // namespace

// The phone page served by the real server, in Debian's headless Chromium on loopback.
class TestRemotePage : public QObject
{
    Q_OBJECT

    ScratchDir m_dir;
    ShowRig m_rig;
    // From here down the objects build on the ones above them: the server gets plain pointers to
    // the show, the live output and the settings, which must outlive it.
    std::unique_ptr<ShowController> m_show;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<TimerService> m_timers;
    std::unique_ptr<RemoteServer> m_server;
    std::unique_ptr<HeadlessBrowser> m_browser;
    QString m_base;

    // Gives the value of the last expression in the script. Scripts run only for their side
    // effects end in "; true", so that they too have a plain value.
    QVariant js(const QString &expression) { return m_browser->evaluate(expression); }

    // Opens the page with no session left from an earlier test.
    bool openSignedOut(const QString &path)
    {
        // The cookies go before the page is loaded, since a session cookie still present would
        // open the control view without a PIN.
        return m_browser->clearCookies() && m_browser->open(m_base + path);
    }

    bool signIn()
    {
        // The app view can be visible before it is filled, so the last wait is for the event name:
        // after it the first state has reached the page.
        return openSignedOut(QStringLiteral("/#pin=") + m_settings->remotePin())
               && m_browser->waitFor(visible("app"))
               && m_browser->waitFor(textOf("#ev") + QStringLiteral(" !== ''"));
    }

    // The on-air slide key as a signed-in phone reads it from /stato.
    QString stateOnAir()
    {
        // The request is made from the page, so it carries the session cookie of the signed-in
        // browser. The key has the form block/slide, such as a/a1.
        return js(QStringLiteral("fetch('/stato').then(r => r.json()).then(s => s.inOnda)"))
            .toString();
    }

    // Keeps a picture of the page when BREVANO_PAGE_SHOTS names a folder.
    void shoot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("BREVANO_PAGE_SHOTS");
        if (!folder.isEmpty())
            writeAll(folder + QLatin1Char('/') + name + QStringLiteral(".png"),
                     m_browser->screenshot());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class.
        if (HeadlessBrowser::program().isEmpty())
            QSKIP("chromium is not installed (scripts/install-deps.sh installs it): the phone "
                  "page is not tried in a browser");
        // Comes before the controllers and the QSettings calls below, which work on this store.
        QVERIFY(freshSettingsStore());
        const QString root = m_dir.filePath(QStringLiteral("libreria"));
        // The tests count on this shape: block a has two slides, b has one with markup in both
        // title and text, and c has none. Taps by nth-child and keys such as a/a2 depend on the
        // order.
        QJsonObject festa = Stored::event(
            QStringLiteral("festa"),
            {day(QStringLiteral("Domenica"),
                 {rundown(QStringLiteral("r1"), QStringLiteral("Mattina"),
                          {freeBlock(QStringLiteral("a"), QStringLiteral("Benvenuto"),
                                     {slide(QStringLiteral("a1"), QStringLiteral("testo"),
                                            QStringLiteral("Buongiorno a tutti")),
                                      slide(QStringLiteral("a2"), QStringLiteral("testo"),
                                            QStringLiteral("Sedetevi\npure"))}),
                           freeBlock(QStringLiteral("b"), QStringLiteral("<i>Canto</i>"),
                                     {slide(QStringLiteral("b1"), QStringLiteral("testo"),
                                            QStringLiteral("<b>Grande</b> è il Signore"))}),
                           freeBlock(QStringLiteral("c"), QStringLiteral("Annunci"))})})});
        // insert replaces a value already stored under the key. This name is what #ev and the
        // start of #sc show.
        festa.insert(QStringLiteral("nome"), QStringLiteral("Culto di prova"));
        // The event has to be on disk before the rig makes the show from this folder.
        QVERIFY(writeAll(root + QStringLiteral("/eventi/festa.json"), indented(festa)));
        m_show = m_rig.make(root);
        m_settings = std::make_unique<SettingsController>(m_show->libraryDir(), nullptr);
        m_timers = std::make_unique<TimerService>(m_dir.filePath(QStringLiteral("timer")), nullptr);
        // The service is built here and not by the QML engine, so the shared pointer is set by
        // hand. cleanupTestCase clears it before the object is destroyed, or it would dangle.
        TimerService::s_instance = m_timers.get();
        m_server = std::make_unique<RemoteServer>(m_show.get(), m_rig.live.get(), m_settings.get(),
                                                  nullptr);
        m_settings->setRemotePin(Pin);
        // Switched on as the operator does, so that a new PIN leaves it listening; port 0
        // lets the system choose.
        QSettings().setValue(QStringLiteral("telecomando/porta"), 0);
        // The server follows this setting by itself; start is not called here.
        m_settings->setRemoteOn(true);
        QVERIFY(m_server->active());
        // The system picks the port when the server begins to listen, so the address can be put
        // together only now. It stays good for all tests because the server keeps listening.
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());

        m_browser = std::make_unique<HeadlessBrowser>();
        QVERIFY2(m_browser->start(), qPrintable(m_browser->error()));
    }

    void init()
    {
        // Two tests change the language, and the texts compared elsewhere are Italian.
        m_settings->setLanguage(QStringLiteral("it"));
        // One test sends a wrong PIN for each of three languages; unlocking keeps such attempts
        // from shutting a later sign-in out.
        m_server->unlock();
        m_show->selectItem(QStringLiteral("a"));
        m_show->clearText();
        m_show->clearMessages();
        // The show offers a toggle, so the state is asked first: toggling with the logo off would
        // switch it on.
        if (m_rig.live->logoOn())
            m_show->toggleLogo();
    }

    void signsIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("address");
        QTest::newRow("PIN in the link")
            << QStringLiteral("/#pin=") + Pin << QString() << true << QStringLiteral("/");
        QTest::newRow("link to the page's name")
            << QStringLiteral("/index.html?x=1#pin=") + Pin << QString() << true
            << QStringLiteral("/index.html?x=1");
        // Nothing taps the enter button in this row, so the sixth digit itself has to send the
        // PIN.
        QTest::newRow("sixth digit typed")
            << QStringLiteral("/") << Pin << true << QStringLiteral("/");
        // An incomplete PIN is not sent: the page stays on the sign-in view.
        QTest::newRow("five digits in the link")
            << QStringLiteral("/#pin=24681") << QString() << false << QStringLiteral("/");
    }
    void signsIn()
    {
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(bool, signedIn);
        QFETCH(QString, address);
        QVERIFY(openSignedOut(path));
        if (!typed.isEmpty()) {
            // Keys typed before the view is shown would be lost. No tap precedes the typing, so
            // this also needs the PIN field to have the focus.
            QVERIFY(m_browser->waitFor(visible("login")));
            QVERIFY(m_browser->type(typed));
        }
        QVERIFY2(m_browser->waitFor(visible(signedIn ? "app" : "login")),
                 qPrintable(m_browser->error()));
        // The PIN leaves the address bar at once.
        QCOMPARE(js(QStringLiteral("location.href")).toString(), m_base + address);
        if (signedIn) {
            // The name arrives with the state, possibly after the view has opened, hence a wait;
            // the reads that follow depend on the same state.
            QVERIFY(m_browser->waitFor(textOf("#ev") + QStringLiteral(" === 'Culto di prova'")));
            QVERIFY(!js(visible("login")).toBool());
            QCOMPARE(js(textOf("#sc")).toString(),
                     QStringLiteral("Culto di prova · Domenica Mattina"));
            shoot(QStringLiteral("controllo"));
        } else {
            // The five digits are dropped, not left in the field, unlike a whole PIN that the
            // server refuses.
            QCOMPARE(js(QStringLiteral("document.getElementById('pin').value")).toString(),
                     QString());
            QVERIFY(!js(visible("app")).toBool());
            shoot(QStringLiteral("accesso"));
        }
    }

    void wrongPinShowsTheErrorInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("button");
        QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("PIN sbagliato")
                            << QStringLiteral("Entra");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Wrong PIN")
                            << QStringLiteral("Enter");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Falsche PIN")
                            << QStringLiteral("Anmelden");
    }
    void wrongPinShowsTheErrorInTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        QFETCH(QString, button);
        m_settings->setLanguage(language);
        // Six digits other than Pin: the page sends them at once, and the error shown is the
        // server's refusal.
        QVERIFY(openSignedOut(QStringLiteral("/#pin=135791")));
        QVERIFY2(m_browser->waitFor(textOf("#err") + QStringLiteral(" !== ''")),
                 qPrintable(m_browser->error()));
        QCOMPARE(js(textOf("#err")).toString(), error);
        QCOMPARE(js(textOf("#enter")).toString(), button);
        QCOMPARE(js(QStringLiteral("document.documentElement.lang")).toString(), language);
        // The stale PIN stays in the field to be corrected.
        QCOMPARE(js(QStringLiteral("document.getElementById('pin').value")).toString(),
                 QStringLiteral("135791"));
        QVERIFY(!js(visible("app")).toBool());
        // The PIN leaves the address after a refusal too, so a reload does not find it there
        // again.
        QCOMPARE(js(QStringLiteral("location.hash")).toString(), QString());
    }

    void buttonsDriveTheShow()
    {
        QVERIFY(signIn());
        // init has taken the text off, and the dash stands for nothing on air.
        QCOMPARE(js(textOf("#now")).toString(), QStringLiteral("—"));

        // Block a is selected with nothing on air, so the first step forward shows its first
        // slide.
        QVERIFY(m_browser->tap(QStringLiteral("[data-a=avanti]")));
        QVERIFY(m_browser->waitFor(textOf("#now") + QStringLiteral(" === 'Buongiorno a tutti'")));
        QCOMPARE(stateOnAir(), QStringLiteral("a/a1"));

        // A slide button puts its slide on air and the grid marks it.
        QVERIFY(m_browser->tap(QStringLiteral("#slides button:nth-child(2)")));
        // The doubled backslash leaves \n for the script to read as a line break; a real one
        // inside the quotes would be a syntax error.
        QVERIFY(m_browser->waitFor(textOf("#now") + QStringLiteral(" === 'Sedetevi\\npure'")));
        QCOMPARE(stateOnAir(), QStringLiteral("a/a2"));
        QVERIFY(js(QStringLiteral("document.querySelector('#slides button:nth-child(2)')"
                                  ".classList.contains('onair')"))
                    .toBool());
        // a2 is the last slide of its block, so the next one is the first slide of block b.
        QCOMPARE(js(textOf("#next")).toString(), QStringLiteral("<b>Grande</b> è il Signore"));

        // A block button selects the block without putting anything on air.
        QVERIFY(m_browser->tap(QStringLiteral("#blocks button:nth-child(3)")));
        // The class white marks the selected block and onair the slide on air; this step changes
        // the first and leaves the second where it was.
        QVERIFY(m_browser->waitFor(
            QStringLiteral("document.querySelector('#blocks button:nth-child(3)')"
                           ".classList.contains('white')")));
        QCOMPARE(m_show->currentUid(), QStringLiteral("c"));
        // Block c has no slides, so its single button carries the title of the block.
        QCOMPARE(js(textOf("#slides .st")).toString(), QStringLiteral("Annunci"));
        QCOMPARE(stateOnAir(), QStringLiteral("a/a2"));

        QVERIFY(m_browser->tap(QStringLiteral("#logo")));
        QVERIFY(m_browser->waitFor(textOf("#now") + QStringLiteral(" === 'LOGO'")));
        QVERIFY(js(QStringLiteral("document.getElementById('logo').classList.contains('onair')"))
                    .toBool());
        QVERIFY(m_rig.live->logoOn());
        // Switching the logo on took the text off as well.
        QVERIFY(m_browser->tap(QStringLiteral("#logo")));
        QVERIFY(m_browser->waitFor(textOf("#now") + QStringLiteral(" === '—'")));
        QVERIFY(!m_rig.live->logoOn());
    }

    void everyCommandButtonIsUnderstood()
    {
        // The message is put up before the sign-in so that curMsg is visible: its button is among
        // those tapped below, and a hidden one could not be tapped.
        m_show->showMessage(QStringLiteral("Auto in doppia fila"), true, false);
        QVERIFY(signIn());
        QVERIFY(m_browser->waitFor(visible("curMsg")));
        QVERIFY(m_browser->waitFor(visible("timerCard")));
        // A countdown from the selector: a time-of-day timer has no start button.
        QString countdown;
        // The loop runs to the end, so with several countdowns the last in the list is taken.
        for (const QVariant &row : m_timers->list()) {
            if (row.toMap().value(QStringLiteral("tipo")) == QStringLiteral("durata"))
                countdown = row.toMap().value(QStringLiteral("id")).toString();
        }
        QVERIFY(!countdown.isEmpty());
        // Setting value from a script fires no change event, so the page would not notice the
        // choice without the dispatched one.
        js(QStringLiteral("const s = document.getElementById('timerSel'); s.value = '%1';"
                          " s.dispatchEvent(new Event('change')); true")
               .arg(countdown));
        // The start button appears once the choice has gone to the server and come back, so
        // activeId can be compared right after.
        QVERIFY(m_browser->waitFor(visible("timerGo")));
        QCOMPARE(m_timers->activeId(), countdown);
        // Each answer of /comando is noted with the command that asked for it.
        js(QStringLiteral(
            "window.answers = []; const plain = window.fetch;"
            "window.fetch = async (url, options) => { const r = await plain(url, options);"
            " if (url === '/comando') window.answers.push(JSON.parse(options.body).azione"
            " + ' ' + r.status); return r; }; true"));
        const QStringList commands = js(QStringLiteral("[...document.querySelectorAll('[data-a]')]"
                                                       ".map(e => e.dataset.a)"))
                                         .toStringList();
        // The full list in page order: a button added to the page fails here until it is listed.
        // messaggioVia comes last, so the message stays up while the others are tapped.
        QCOMPARE(commands,
                 QStringLiteral(
                     "indietro avanti bloccoPrec bloccoSucc logo testoVia sfondoVia timerMeno "
                     "timerPiu timer timerDaCapo messaggioVia")
                     .split(QLatin1Char(' ')));
        QStringList expected;
        for (const QString &command : commands) {
            QVERIFY2(m_browser->tap(QStringLiteral("[data-a=%1]").arg(command)),
                     qPrintable(m_browser->error()));
            expected.append(command + QStringLiteral(" 200"));
            // One answer is awaited for each tap before the next is made, so the answers stand in
            // the order of the commands.
            QVERIFY(m_browser->waitFor(
                QStringLiteral("window.answers.length === %1").arg(expected.size())));
        }
        QCOMPARE(js(QStringLiteral("window.answers")).toStringList(), expected);
        // The last tap cleared the message.
        QVERIFY(m_rig.live->stageMessage().isEmpty());
        // The taps may leave the countdown running, and init does not touch the timers.
        if (m_timers->running())
            m_timers->toggle(countdown);
    }

    void textsFromTheShowStayText()
    {
        QVERIFY(signIn());
        QVERIFY(m_browser->tap(QStringLiteral("#msgText")));
        QVERIFY(m_browser->type(QStringLiteral("<b>x</b>")));
        QVERIFY(m_browser->tap(QStringLiteral("#send")));
        QVERIFY2(m_browser->waitFor(visible("curMsg")), qPrintable(m_browser->error()));
        QCOMPARE(js(textOf("#msg")).toString(), QStringLiteral("<b>x</b>  ·  Al palco"));
        QCOMPARE(m_rig.live->stageMessage(), QStringLiteral("<b>x</b>"));
        // Sending empties the field, ready for the next message.
        QCOMPARE(js(QStringLiteral("document.getElementById('msgText').value")).toString(),
                 QString());
        QVERIFY(m_browser->waitFor(textOf("#recent button") + QStringLiteral(" === '<b>x</b>'")));
        // A title and a slide text with markup show their tags as typed.
        m_show->selectItem(QStringLiteral("b"));
        QVERIFY(m_browser->waitFor(textOf("#slides .st")
                                   + QStringLiteral(" === '<b>Grande</b> è il Signore'")));
        QCOMPARE(js(textOf("#blocks button.white")).toString(), QStringLiteral("<i>Canto</i>"));
        // Counts real elements: had any of the texts been inserted as HTML, a b or i element would
        // be found inside the app view.
        QCOMPARE(js(QStringLiteral("document.querySelectorAll('#app b, #app i').length")).toInt(),
                 0);
        shoot(QStringLiteral("messaggio"));
    }

    void pushesLeaveUnchangedListsInPlace()
    {
        QVERIFY(signIn());
        // Both slides of block a must be on the page before marking, or the grid could still be
        // rebuilt by the first state.
        QVERIFY(m_browser->waitFor(QStringLiteral("document.querySelectorAll('#slides button')"
                                                  ".length === 2")));
        // Marks on the buttons now shown; a rebuilt list loses them.
        js(QStringLiteral("document.querySelector('#blocks button').mark = 1;"
                          " document.querySelector('#slides button').mark = 1; true"));
        m_show->showMessage(QStringLiteral("Cinque minuti"), true, false);
        QVERIFY(m_browser->waitFor(visible("curMsg")));
        QCOMPARE(js(QStringLiteral("document.querySelector('#blocks button').mark")).toInt(), 1);
        QCOMPARE(js(QStringLiteral("document.querySelector('#slides button').mark")).toInt(), 1);
        // A slide going on air redraws the grid with its border.
        m_show->take(QStringLiteral("a/a1"));
        // The class is set on a button that the redraw has just made, so the missing mark below
        // proves that the old one was replaced.
        QVERIFY(m_browser->waitFor(QStringLiteral(
            "document.querySelector('#slides button').classList.contains('onair')")));
        // A property that was never set reads as undefined, which arrives here as a null QVariant.
        QVERIFY(js(QStringLiteral("document.querySelector('#slides button').mark")).isNull());
        QCOMPARE(js(QStringLiteral("document.querySelector('#blocks button').mark")).toInt(), 1);
    }

    void newPinLeadsBackToTheSignIn()
    {
        QVERIFY(signIn());
        QVERIFY(!js(visible("off")).toBool());
        // The order in which the bar and the sign-in view appear.
        js(QStringLiteral("window.shown = []; new MutationObserver(() => {"
                          " for (const id of ['off', 'login'])"
                          "  if (!document.getElementById(id).hidden && !window.shown.includes(id))"
                          "   window.shown.push(id); })"
                          ".observe(document.body, {attributes: true, subtree: true}); true"));
        // Ends the session of the phone while its page is open. The observer notes each view the
        // first time it is seen visible, so the list gives the order.
        m_server->newPin();
        QVERIFY2(m_browser->waitFor(visible("login")), qPrintable(m_browser->error()));
        QCOMPARE(js(QStringLiteral("window.shown")).toStringList(),
                 (QStringList{QStringLiteral("off"), QStringLiteral("login")}));
        QVERIFY(!js(visible("app")).toBool());
        shoot(QStringLiteral("nuovo-pin"));

        // The new PIN, typed, opens the control view again and the bar goes.
        QVERIFY(m_browser->type(m_settings->remotePin()));
        // Pin no longer holds here; the digits typed were read from the settings after the change.
        QVERIFY(m_browser->waitFor(visible("app")));
        // visible already starts with "!", so the condition reads "!!...hidden" and is true once
        // the bar is hidden.
        QVERIFY(m_browser->waitFor(QStringLiteral("!") + visible("off")));
    }

    void followsTheProgramsLanguage()
    {
        QVERIFY(signIn());
        QCOMPARE(js(textOf("[data-t=inOnda]")).toString(), QStringLiteral("In onda"));
        m_settings->setLanguage(QStringLiteral("fr"));
        // The page is not reloaded: the language comes with a push. Once lang has changed, the
        // label, the placeholder and the title are read without further waits.
        QVERIFY(m_browser->waitFor(QStringLiteral("document.documentElement.lang === 'fr'")));
        QCOMPARE(js(textOf("[data-t=inOnda]")).toString(), QStringLiteral("À l'antenne"));
        QCOMPARE(js(QStringLiteral("document.querySelector('[data-a=indietro]')"
                                   ".getAttribute('aria-label')"))
                     .toString(),
                 QStringLiteral("Précédent"));
        QCOMPARE(js(QStringLiteral("document.getElementById('msgText').placeholder")).toString(),
                 QStringLiteral("ex. 5 minutes · Voiture AB 123 CD : phares allumés"));
        QCOMPARE(js(QStringLiteral("document.title")).toString(),
                 QStringLiteral("Brevano · Télécommande"));
    }

    void cleanupTestCase()
    {
        // Reverse order of building: the browser drops its connections first, then the server goes
        // before the objects it points to. A reset on an empty pointer does nothing, so this also
        // works after a skip in initTestCase.
        m_browser.reset();
        m_server.reset();
        TimerService::s_instance = nullptr;
        m_timers.reset();
        m_settings.reset();
        m_show.reset();
    }
};

QTEST_MAIN(TestRemotePage)
#include "tst_remotepage.moc"
