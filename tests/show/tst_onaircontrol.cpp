/*
 * Drives the on-air control against a real show controller and checks what reaches the screens:
 * slide text, messages, logo, output switch and backgrounds. One event of two rundowns is written
 * to a scratch folder and loaded once, and the tests share that controller along with its
 * selection and document. The live state and the control on top of it are made anew for each test
 * function and data row, so what was taken before is forgotten while an edit to the document would
 * last. A test therefore arranges a slide and a selected block, calls one action, then reads the
 * live state and the controller's current block. Tests that edit the document have to undo their
 * edits.
 */
#include "audio/audioservice.h"
#include "audio/timerservice.h"
#include "media/backgroundservice.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"
#include "show/onaircontrol.h"
#include "show/showcontroller.h"

#include "common/fakeaudioplayer.h"
#include "common/samples.h"
#include "common/settingsstore.h"
#include "common/showrig.h"
#include "common/testsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;
using namespace TestSupport::Stored;

class TestOnAirControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void take_data();
    void take();
    void stepping_data();
    void stepping();
    void nextSlide_data();
    void nextSlide();
    void textMapHoldsTheTenEntries();
    void compositionBringsItsOwnCanvas();
    void refreshLiveShowsTheEditedSlide();
    void showMessage_data();
    void showMessage();
    void toggleOutputFlipsTheSwitch();
    void switchingLogoOnQuietsTheAudience_data();
    void switchingLogoOnQuietsTheAudience();
    void takeWinsOverTheTimerOnTheAudience_data();
    void takeWinsOverTheTimerOnTheAudience();
    void backgroundsOnAirAndPrepared();

private:
    // Takes a slide (none when empty), blanks it if asked, then selects a block.
    void arrange(const QString &taken, bool blank, const QString &current);

    // Declared in the order they are built, so that destruction in reverse also takes the
    // controller down before the rig that made it, and the folder goes last.
    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<ShowRig> m_rig;
    std::unique_ptr<ShowController> m_show;
    // Each test gets an on-air state of its own; the controller only gives the built blocks.
    std::unique_ptr<LiveState> m_live;
    // Built on references to the live state and to the controller's items and backgrounds, so it
    // must be the first to go.
    std::unique_ptr<OnAirControl> m_onAir;
};

// Rundown 0 holds a (three slides, template "mio"), b (no slides), c (two slides) and d (one
// composition slide); rundown 1 holds x.
void TestOnAirControl::initTestCase()
{
    // Starts from empty settings, so that nothing stored by an earlier run can change what the
    // controller does.
    QVERIFY(freshSettingsStore());
    m_dir = std::make_unique<ScratchDir>();
    const QString root = m_dir->path();
    QJsonObject a = freeBlock(
        "a", "A",
        {slide("a1", "testo", "Uno"), slide("a2", "testo", "Due"), slide("a3", "testo", "Tre")});
    a.insert(QStringLiteral("template"), QStringLiteral("mio"));
    // An empty block placed between a and c, so that stepping forward from a and back from c both
    // run into a block with nothing to show.
    const QJsonObject b
        = parseJson(R"({"uid": "b", "tipo": "libero", "titolo": "B", "slide": []})");
    const QJsonObject c
        = freeBlock("c", "C", {slide("c1", "testo", "C uno"), slide("c2", "testo", "C due")});
    // The elements sit in the slide's own style, here one input of 960 by 540, and not in a
    // template.
    const QJsonObject d = parseJson(R"({"uid": "d", "tipo": "libero", "titolo": "D", "slide": [
        {"id": "d1", "tipo": "composizione", "testo": "Insieme",
         "stile": {"elementi": [{"tipo": "ingresso", "x": 0, "y": 0, "w": 960, "h": 540}]}}]})");
    // x lives in the second rundown, which lets the tests ask for a block that exists in the event
    // but not in the rundown in use.
    const QJsonObject event
        = Stored::event("festa", {day("Sabato", {rundown("r1", "prove", {a, b, c, d}),
                                                 rundown("r2", "altro", {freeBlock("x", "X")})})});
    // Both files must be on disk before the rig makes the controller on this folder.
    QVERIFY(writeAll(root + QStringLiteral("/eventi/festa.json"), indented(event)));
    QVERIFY(writeAll(root + QStringLiteral("/template/mio.json"),
                     indented(parseJson(R"({"formato": "quorvella.template/1", "nome": "Mio",
                                            "elementi": [{"tipo": "testo", "contenuto": "{testo}"}]})"))));

    m_rig = std::make_unique<ShowRig>();
    m_show = m_rig->make(root);
}

void TestOnAirControl::init()
{
    // The controller outlives each test, so the selection left by the previous one is put back to
    // a.
    m_show->selectItem(QStringLiteral("a"));
    QCOMPARE(m_show->currentUid(), QStringLiteral("a"));
    // A new live state has no last taken key either; the rows that start with nothing taken depend
    // on that, since blanking alone would leave the key behind.
    m_live = std::make_unique<LiveState>(nullptr);
    m_onAir = std::make_unique<OnAirControl>(ShowRig::context(*m_show), *m_show->items(), *m_live,
                                             *m_show->backgroundService());
}

void TestOnAirControl::cleanup()
{
    // The control refers to the live state, so it is dropped first.
    m_onAir.reset();
    m_live.reset();
}

void TestOnAirControl::cleanupTestCase()
{
    // Same reverse order as the building: controller, rig, then the folder they worked on.
    m_show.reset();
    m_rig.reset();
    m_dir.reset();
    QSettings().clear();
}

void TestOnAirControl::arrange(const QString &taken, bool blank, const QString &current)
{
    // On the fresh live state this puts the slide on air. A second take of the same key would
    // blank it instead.
    if (!taken.isEmpty())
        m_onAir->take(taken);
    // Clearing empties the text key but keeps the last taken key, which is where a later step
    // counts from.
    if (blank)
        m_onAir->clearText();
    // Selecting comes last and leaves the text on air alone, so a row can have a/a2 showing while
    // c is selected.
    m_show->selectItem(current);
    QCOMPARE(m_show->currentUid(), current);
}

// Keys are written block/slide. The last key outlives the text: it names the slide most recently
// shown, even once that slide has been blanked.
void TestOnAirControl::take_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("onAir");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("changes");

    QTest::newRow("shows the slide") << QStringList{"a/a2"} << "a/a2"
                                     << "a/a2" << 1;
    // Taking the slide on air toggles it off: the text key becomes empty, the last key stays a/a2,
    // and the two takes give two change signals.
    QTest::newRow("again takes it off") << QStringList{"a/a2", "a/a2"} << ""
                                        << "a/a2" << 2;
    QTest::newRow("a third time shows it again") << QStringList{"a/a2", "a/a2", "a/a2"} << "a/a2"
                                                 << "a/a2" << 3;
    // The new slide goes on directly, without a blank in between, so two takes give two signals
    // and not three.
    QTest::newRow("another slide replaces it") << QStringList{"a/a2", "c/c1"} << "c/c1"
                                               << "c/c1" << 2;
    // From here on the keys match no slide of the rundown in use. They must be ignored completely:
    // no signal, no text and no last key.
    QTest::newRow("unknown block") << QStringList{"z/z1"} << ""
                                   << "" << 0;
    QTest::newRow("unknown slide") << QStringList{"a/zz"} << ""
                                   << "" << 0;
    QTest::newRow("block uid alone") << QStringList{"a"} << ""
                                     << "" << 0;
    // x is a real block of the event, but lookups cover just the rundown in use.
    QTest::newRow("block of another rundown") << QStringList{"x/x-1"} << ""
                                              << "" << 0;
    QTest::newRow("empty key") << QStringList{""} << ""
                               << "" << 0;
}

void TestOnAirControl::take()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, onAir);
    QFETCH(QString, last);
    QFETCH(int, changes);

    // A block other than a is selected, so the keys in a also show that a slide can be taken from
    // a block that is not selected.
    m_show->selectItem(QStringLiteral("c"));
    QSignalSpy text(m_live.get(), &LiveState::textChanged);
    for (const QString &key : keys)
        m_onAir->take(key);
    QCOMPARE(m_live->textKey(), onAir);
    QCOMPARE(m_live->textOn(), !onAir.isEmpty());
    QCOMPARE(m_live->lastTextKey(), last);
    QCOMPARE(text.count(), changes);
    // Taking never moves the selection.
    QCOMPARE(m_show->currentUid(), QStringLiteral("c"));
}

// A step can change the selected block, the text on air, both or neither, so each row states all
// of them, along with the last key that the next step will count from.
void TestOnAirControl::stepping_data()
{
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("onAir");
    QTest::addColumn<QString>("last");

    // With no last key to count from, next starts at the first slide of the selected block.
    QTest::newRow("next, nothing taken yet") << "" << false << "a" << 1 << "a"
                                             << "a/a1"
                                             << "a/a1";
    QTest::newRow("next slide") << "a/a1" << false << "a" << 1 << "a"
                                << "a/a2"
                                << "a/a2";
    // Next counts from the last key and not from the text on air, so blanking at a1 does not lose
    // the place: a2 is shown.
    QTest::newRow("next slide while blanked") << "a/a1" << true << "a" << 1 << "a"
                                              << "a/a2"
                                              << "a/a2";
    // The last key a/a2 belongs to a block that is no longer selected, so it is not counted from.
    // The step starts at c1, not a3.
    QTest::newRow("next after selecting another block") << "a/a2" << false << "c" << 1 << "c"
                                                        << "c/c1"
                                                        << "c/c1";
    // Past the last slide, one step both selects the following block and shows its first slide.
    QTest::newRow("next into the next block") << "c/c2" << false << "c" << 1 << "d"
                                              << "d/d1"
                                              << "d/d1";
    // The selection moves on to b, but b has nothing to show, so a3 stays on air instead of the
    // screen going blank.
    QTest::newRow("next into a block without slides") << "a/a3" << false << "a" << 1 << "b"
                                                      << "a/a3"
                                                      << "a/a3";
    // An empty block does not pass the step on: c follows b, yet the selection stays on b and the
    // operator has to select c.
    QTest::newRow("next from a block without slides") << "a/a3" << false << "b" << 1 << "b"
                                                      << "a/a3"
                                                      << "a/a3";
    // While blanked, next does not cross into another block. Compare the row for a/a3 on air,
    // where the same step selects b.
    QTest::newRow("next at a block's end while blanked") << "a/a3" << true << "a" << 1 << "a"
                                                         << ""
                                                         << "a/a3";
    // The rundown ends at d; the step does not go on to x in the other rundown.
    QTest::newRow("next at the last block's end") << "d/d1" << false << "d" << 1 << "d"
                                                  << "d/d1"
                                                  << "d/d1";

    QTest::newRow("prev slide") << "a/a2" << false << "a" << -1 << "a"
                                << "a/a1"
                                << "a/a1";
    // Unlike next, prev does nothing while the text is blanked: a1 is not shown and the last key
    // stays a/a2.
    QTest::newRow("prev while blanked") << "a/a2" << true << "a" << -1 << "a"
                                        << ""
                                        << "a/a2";
    QTest::newRow("prev, nothing taken yet") << "" << false << "a" << -1 << "a"
                                             << ""
                                             << "";
    QTest::newRow("prev at the first block's start") << "a/a1" << false << "a" << -1 << "a"
                                                     << "a/a1"
                                                     << "a/a1";
    // Going back enters a block at its end, so from d1 the step shows c2 and not c1.
    QTest::newRow("prev into the previous block's end") << "d/d1" << false << "d" << -1 << "c"
                                                        << "c/c2"
                                                        << "c/c2";
    // Mirrors next: the empty block is selected and c1 stays on air.
    QTest::newRow("prev into a block without slides") << "c/c1" << false << "c" << -1 << "b"
                                                      << "c/c1"
                                                      << "c/c1";
    // Prev needs the text on air to belong to the selected block. With a/a2 showing and c
    // selected, neither the slide nor the selection moves.
    QTest::newRow("prev with another block's text on air") << "a/a2" << false << "c" << -1 << "c"
                                                           << "a/a2"
                                                           << "a/a2";
}

void TestOnAirControl::stepping()
{
    QFETCH(QString, taken);
    QFETCH(bool, blank);
    QFETCH(QString, current);
    QFETCH(int, step);
    QFETCH(QString, selected);
    QFETCH(QString, onAir);
    QFETCH(QString, last);

    arrange(taken, blank, current);
    // The step column gives just a direction; each row makes a single move.
    if (step > 0)
        m_onAir->next();
    else
        m_onAir->prev();
    QCOMPARE(m_show->currentUid(), selected);
    QCOMPARE(m_live->textKey(), onAir);
    QCOMPARE(m_live->lastTextKey(), last);
}

void TestOnAirControl::nextSlide_data()
{
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QVariantMap>("expected");

    // The label is the slide's number within its block, so the preview from a1 reads "2".
    const auto preview = [](const char *text, const char *reference, const char *label) {
        return QVariantMap{{"testo", text}, {"riferimento", reference}, {"etichetta", label}};
    };
    // The block title is added when the next slide lies in another block; previews inside a block
    // must not carry that entry.
    QVariantMap entering = preview("Insieme", "D", "1");
    entering.insert(QStringLiteral("blocco"), QStringLiteral("D"));

    QTest::newRow("nothing taken yet") << "" << false << QVariantMap();
    QTest::newRow("inside a block") << "a/a1" << false << preview("Due", "A", "2");
    QTest::newRow("counted from a blanked slide") << "c/c1" << true << preview("C due", "C", "2");
    QTest::newRow("at a block's end") << "c/c2" << false << entering;
    // The preview does not look past the empty block b to c, just as next would stop there.
    QTest::newRow("next block without slides") << "a/a3" << false << QVariantMap();
    QTest::newRow("at the last block's end") << "d/d1" << false << QVariantMap();
}

void TestOnAirControl::nextSlide()
{
    QFETCH(QString, taken);
    QFETCH(bool, blank);
    QFETCH(QVariantMap, expected);

    // Counted from the slide taken, whichever block is selected.
    arrange(taken, blank, QStringLiteral("b"));
    QCOMPARE(m_onAir->nextSlide(), expected);
}

void TestOnAirControl::textMapHoldsTheTenEntries()
{
    m_onAir->take(QStringLiteral("a/a1"));
    // The whole map is compared, so an entry added or dropped in the snapshot fails here. Entries
    // with nothing to say, such as the style and the media, are still present with empty values.
    const QVariantMap expected{{"key", "a/a1"},
                               {"elemento", "a"},
                               {"testo", "Uno"},
                               {"riferimento", "A"},
                               {"stile", QVariantMap()},
                               {"template", m_show->library().templ(QStringLiteral("mio"))},
                               {"media", ""},
                               {"tipoMedia", ""},
                               {"mediaMancante", false},
                               {"composizione", false}};
    QCOMPARE(m_live->text(), expected);
    // If the library gave an empty map for "mio", both sides of the comparison above could match;
    // the name proves that the template was really loaded.
    QCOMPARE(m_live->text().value("template").toMap().value("nome"), QVariant("Mio"));
}

void TestOnAirControl::compositionBringsItsOwnCanvas()
{
    const BuiltItem *item = m_show->builtItem(QStringLiteral("d"));
    QVERIFY(item);
    // The block does have a template of its own, so the empty canvas below comes from the slide
    // being a composition and not from a missing template.
    QVERIFY(!item->templ.isEmpty());
    const QVariantMap map = m_onAir->snapshot(*item, item->slides.first());
    QCOMPARE(map.value("template").toMap(),
             QVariantMap({{"canvas", QVariantList{1920, 1080}}, {"elementi", QVariantList()}}));
    QCOMPARE(map.value("composizione"), QVariant(true));
    // The slide's own element stays under the style, while the template's element list is empty,
    // so nothing from the block's template is drawn with it.
    QCOMPARE(map.value("stile").toMap().value("elementi").toList().size(), 1);
    // The core's own copy gives the same map.
    QCOMPARE(m_show->snapshot(*item, item->slides.first()), map);
}

void TestOnAirControl::refreshLiveShowsTheEditedSlide()
{
    // The edits go straight to the document, without the controller's help, so nothing but the
    // explicit calls refreshes the text on air.
    ShowDocument &document = ShowRig::document(*m_show);
    QSignalSpy text(m_live.get(), &LiveState::textChanged);

    // Nothing on air: nothing to refresh.
    m_onAir->refreshLive();
    QCOMPARE(text.count(), 0);

    m_onAir->take(QStringLiteral("a/a1"));
    document.setFreeSlide(0, QStringLiteral("a"), QStringLiteral("a1"), QStringLiteral("Nuovo"), {},
                          QString());
    // The live state holds the map made when the slide was taken; the edit does not show until the
    // refresh builds a new one.
    QCOMPARE(m_live->text().value("testo"), QVariant("Uno"));
    m_onAir->refreshLive();
    QCOMPARE(m_live->text().value("testo"), QVariant("Nuovo"));
    QCOMPARE(m_live->textKey(), QStringLiteral("a/a1"));

    // A slide that is gone leaves the text on air as it was.
    document.removeFreeSlides(0, QStringLiteral("a"), {QStringLiteral("a1")});
    // The earlier signals are discarded, so the count covers this refresh alone.
    text.clear();
    m_onAir->refreshLive();
    QCOMPARE(text.count(), 0);
    QCOMPARE(m_live->text().value("testo"), QVariant("Nuovo"));

    // Blanked text is not shown again.
    m_onAir->take(QStringLiteral("c/c1"));
    // The last key is still c/c1 here. A refresh that went by it, and not by the text on air,
    // would bring the blanked slide back.
    m_onAir->clearText();
    text.clear();
    m_onAir->refreshLive();
    QCOMPARE(text.count(), 0);
    QVERIFY(!m_live->textOn());

    // One undo for the removed slide and one for the edited text. Takes and blanking add no steps,
    // and the check on "Uno" confirms that the shared document is back as it was.
    document.undo();
    document.undo();
    QCOMPARE(m_show->builtItem(QStringLiteral("a"))->slides.first().testo, QStringLiteral("Uno"));
}

void TestOnAirControl::showMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stage");
    QTest::addColumn<bool>("audience");
    QTest::addColumn<QString>("stageMessage");
    QTest::addColumn<QString>("audienceMessage");

    // Spaces and line ends around the text are cut: "  Ciao \n" is shown as "Ciao".
    QTest::newRow("stage only, trimmed") << "  Ciao \n"
                                         << true << false << "Ciao"
                                         << "";
    QTest::newRow("audience only") << "Ciao" << false << true << ""
                                   << "Ciao";
    QTest::newRow("both") << " Ciao" << true << true << "Ciao"
                          << "Ciao";
    // With no target chosen, the call acts as a clear, because the message already on both screens
    // is replaced by nothing.
    QTest::newRow("neither") << "Ciao" << false << false << ""
                             << "";
}

void TestOnAirControl::showMessage()
{
    QFETCH(QString, text);
    QFETCH(bool, stage);
    QFETCH(bool, audience);
    QFETCH(QString, stageMessage);
    QFETCH(QString, audienceMessage);

    // One call replaces both messages.
    m_live->setMessages(QStringLiteral("Prima"), QStringLiteral("Prima"));
    m_onAir->showMessage(text, stage, audience);
    QCOMPARE(m_live->stageMessage(), stageMessage);
    QCOMPARE(m_live->audienceMessage(), audienceMessage);

    m_onAir->clearMessages();
    QCOMPARE(m_live->stageMessage(), QString());
    QCOMPARE(m_live->audienceMessage(), QString());
}

void TestOnAirControl::toggleOutputFlipsTheSwitch()
{
    QSignalSpy output(m_live.get(), &LiveState::outputOnChanged);
    QVERIFY(m_live->outputOn());
    m_onAir->toggleOutput();
    QVERIFY(!m_live->outputOn());
    m_onAir->toggleOutput();
    QVERIFY(m_live->outputOn());
    QCOMPARE(output.count(), 2);
}

void TestOnAirControl::switchingLogoOnQuietsTheAudience_data()
{
    // The audio column names the state of the player before the logo goes on, with "none" for no
    // service at all; the missing services show that the logo works without them.
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("timers");
    QTest::addColumn<bool>("fadingAfter");

    QTest::newRow("playing music fades out") << "playing" << true << true;
    QTest::newRow("a running fade is left alone") << "fading" << true << true;
    // Paused music makes no sound to fade, so no fade may start.
    QTest::newRow("paused music is not touched") << "paused" << true << false;
    QTest::newRow("without audio service") << "none" << true << false;
    QTest::newRow("without timer service") << "playing" << false << true;
}

void TestOnAirControl::switchingLogoOnQuietsTheAudience()
{
    QFETCH(QString, audio);
    QFETCH(bool, timers);
    QFETCH(bool, fadingAfter);

    SettingsController settings(m_dir->path());
    // Five seconds is far longer than the checks take, so a fade that has started is still running
    // when they look.
    settings.setBackgroundFadeMs(5000);
    std::unique_ptr<AudioService> service;
    FakeAudioPlayer *player = nullptr;
    if (audio != QStringLiteral("none")) {
        service = std::make_unique<AudioService>(m_dir->path(), &settings, nullptr);
        player = new FakeAudioPlayer(nullptr);
        player->setPlaying(audio != QStringLiteral("paused"));
        service->setPlayer(player);
        // Stopping music that plays starts a fade and does not reach the player's own stop, which
        // is why the count of stops is still expected to be 0 afterwards.
        if (audio == QStringLiteral("fading"))
            service->stop();
    }
    std::unique_ptr<TimerService> timerService;
    if (timers) {
        timerService = std::make_unique<TimerService>(m_dir->path(), nullptr);
        timerService->setOnAudience(true);
        // The timer service is published through this static pointer and not handed to the
        // control, which was built before it.
        TimerService::s_instance = timerService.get();
    }

    // Both screens get a message, so the test can tell that the logo clears the audience's and
    // leaves the stage's.
    m_live->setMessages(QStringLiteral("Palco"), QStringLiteral("Sala"));
    m_onAir->toggleLogo();
    QVERIFY(m_live->logoOn());
    QCOMPARE(m_live->stageMessage(), QStringLiteral("Palco"));
    QCOMPARE(m_live->audienceMessage(), QString());
    if (timerService)
        QVERIFY(!timerService->onAudience());
    if (service) {
        QCOMPARE(service->fading(), fadingAfter);
        // The music is faded, never cut.
        QCOMPARE(player->stops, 0);
    }

    // Switching the logo off touches neither messages, timers nor music.
    m_live->setMessages(QStringLiteral("Palco"), QStringLiteral("Sala"));
    // The timer is put back on the audience, since otherwise switching the logo off could hide it
    // unnoticed.
    if (timerService)
        timerService->setOnAudience(true);
    m_onAir->toggleLogo();
    QVERIFY(!m_live->logoOn());
    QCOMPARE(m_live->audienceMessage(), QStringLiteral("Sala"));
    if (timerService)
        QVERIFY(timerService->onAudience());
    if (service) {
        // A fade begun by switching the logo on keeps running; it is not called back when the logo
        // goes off.
        QCOMPARE(service->fading(), fadingAfter);
        QCOMPARE(player->stops, 0);
    }
}

// The timer gives way when a slide newly reaches the audience. Actions that blank, refresh or
// leave the text as it was must not take the timer off the screen.
void TestOnAirControl::takeWinsOverTheTimerOnTheAudience_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("onAir");
    QTest::addColumn<bool>("timerStays");

    QTest::newRow("a slide taken") << "" << "take c/c2" << "c/c2" << false;
    QTest::newRow("next from nothing") << "" << "next" << "a/a1" << false;
    QTest::newRow("next") << "a/a1" << "next" << "a/a2" << false;
    QTest::newRow("next into the following block") << "c/c2" << "next" << "d/d1" << false;
    // Block b has no slides: nothing new reaches the audience.
    QTest::newRow("next into a block without slides") << "a/a3" << "next" << "a/a3" << true;
    QTest::newRow("prev") << "a/a2" << "prev" << "a/a1" << false;
    // Although the key is the same as before, the text was off, so this take shows it again and
    // counts as a new slide.
    QTest::newRow("a blanked slide taken again") << "a/a2 blank" << "take a/a2" << "a/a2" << false;
    // Not a new slide on the audience: the timer keeps the screen.
    QTest::newRow("the slide on air taken again blanks it") << "a/a2" << "take a/a2" << "" << true;
    QTest::newRow("blank") << "a/a2" << "blank" << "" << true;
    QTest::newRow("an edit refreshes the slide on air") << "a/a2" << "refresh" << "a/a2" << true;
    QTest::newRow("prev at nothing") << "" << "prev" << "" << true;
}

void TestOnAirControl::takeWinsOverTheTimerOnTheAudience()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, onAir);
    QFETCH(bool, timerStays);

    // For "a/a2 blank" this gives the key a/a2, blanked, with block a selected. An empty text
    // gives no take and also selects a.
    const QString taken = before.section(QLatin1Char(' '), 0, 0);
    arrange(taken, before.endsWith(QStringLiteral(" blank")),
            taken.isEmpty() ? QStringLiteral("a") : taken.section(QLatin1Char('/'), 0, 0));
    // Made after the arranging, whose own take would otherwise have moved the timer off the
    // audience before the action under test.
    TimerService timers(m_dir->path(), nullptr);
    TimerService::s_instance = &timers;
    timers.setOnAudience(true);

    // "take c/c2" splits into the verb and the key; the other actions are a verb alone, and
    // "refresh" is the one left to the last branch.
    const QString verb = action.section(QLatin1Char(' '), 0, 0);
    if (verb == QStringLiteral("take"))
        m_onAir->take(action.section(QLatin1Char(' '), 1));
    else if (verb == QStringLiteral("next"))
        m_onAir->next();
    else if (verb == QStringLiteral("prev"))
        m_onAir->prev();
    else if (verb == QStringLiteral("blank"))
        m_onAir->clearText();
    else
        m_onAir->refreshLive();

    if (onAir.isEmpty())
        QVERIFY(!m_live->textOn());
    else
        QCOMPARE(m_live->textKey(), onAir);
    QCOMPARE(timers.onAudience(), timerStays);
}

void TestOnAirControl::backgroundsOnAirAndPrepared()
{
    // The input's number goes into both its key and its address: number 1 is found as
    // __ingresso1__ and shown as quorvella:ingresso:1.
    m_show->backgroundService()->setInputs({QVariantMap{{"numero", 1}, {"nome", "Camera"}}});
    const QString logo = QStringLiteral("__logo__");
    const QString camera = QStringLiteral("__ingresso1__");
    // Without this, an input the service did not accept would look like a failure to prepare or
    // show it further down.
    QVERIFY(!m_show->backgroundService()->byKey(camera).isEmpty());
    QSignalSpy background(m_live.get(), &LiveState::backgroundChanged);
    QSignalSpy prepared(m_live.get(), &LiveState::preparedChanged);

    m_onAir->setBackground(logo);
    QCOMPARE(m_live->backgroundKey(), logo);
    QCOMPARE(m_live->backgroundUrl(), QStringLiteral("quorvella:logo"));
    // The background on air is never prepared; another one is, by its address.
    m_onAir->prepareBackground(logo);
    QCOMPARE(prepared.count(), 0);
    // An unknown key has no address to prepare, so no signal may go out.
    m_onAir->prepareBackground(QStringLiteral("nessuno"));
    QCOMPARE(prepared.count(), 0);
    m_onAir->prepareBackground(camera);
    QCOMPARE(m_live->preparedBackground(), QStringLiteral("quorvella:ingresso:1"));

    // An unknown key changes nothing; the background on air chosen again goes off.
    m_onAir->setBackground(QStringLiteral("nessuno"));
    QCOMPARE(m_live->backgroundKey(), logo);
    m_onAir->setBackground(logo);
    QCOMPARE(m_live->backgroundKey(), QString());
    // One change for the logo going on and one for it going off; the unknown key in between added
    // none.
    QCOMPARE(background.count(), 2);

    m_onAir->setBackground(camera);
    QCOMPARE(m_live->backgroundKey(), camera);
    // Clearing takes off whatever is on air without naming its key, unlike choosing the same
    // background again.
    m_onAir->clearBackground();
    QCOMPARE(m_live->backgroundKey(), QString());
}

QTEST_MAIN(TestOnAirControl)
#include "tst_onaircontrol.moc"
