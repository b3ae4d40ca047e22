/*
 * Checks that taking slides, stepping through a rundown, switching the logo and choosing a
 * background through the controller end up in the live state. Before each test one event is
 * written to a scratch folder, and the rig makes a controller on that folder and holds the live
 * state. The tests call the controller and then read the live state or count signals, so a slide's
 * text is followed from the stored JSON through the built blocks to what is on air. Nothing is
 * kept from one test to the next.
 */
#include "audio/audioservice.h"
#include "media/backgroundservice.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"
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

// On-air control as the user interface drives it, through `Show`.
class TestShowControllerOnAir : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void takeShowsBlanksAndIgnoresUnknownKeys();
    void nextWalksIntoFollowingBlocksAndStopsAtTheEnd();
    void logoHidesTakenTextUntilItGoesOff();
    void logoFadesOutPlayingAudioOnce();
    void nextSlideFollowsTextAndBlocks();
    void backgroundToneReachesLiveAtOnce();

private:
    // Declared in the order they are made: members are destroyed in reverse, so the controller
    // still goes before the rig and the folder when cleanup has not reset them.
    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<ShowRig> m_rig;
    std::unique_ptr<ShowController> m_show;
    // Borrowed from the rig, which owns it. It dangles once cleanup has reset the rig, until init
    // sets it again for the next test.
    LiveState *m_live = nullptr;
};

void TestShowControllerOnAir::initTestCase()
{
    QVERIFY(freshSettingsStore());
}

// One rundown: a (two slides), b (one), c (two).
void TestShowControllerOnAir::init()
{
    m_dir = std::make_unique<ScratchDir>();
    // Slide ids are the block's uid plus a count from 1, so block a with two texts gets a1 and a2,
    // addressed on air as a/a1 and a/a2.
    const auto block = [](const QString &uid, const QStringList &texts) {
        QJsonArray slides;
        for (int i = 0; i < texts.size(); ++i)
            slides.append(slide(uid + QString::number(i + 1), QStringLiteral("testo"), texts.at(i)));
        return freeBlock(uid, uid.toUpper(), slides);
    };
    const QJsonObject event = Stored::event(
        "sera", {day("Domenica", {rundown("r1", "culto",
                                          {block("a", {"A uno", "A due"}), block("b", {"B uno"}),
                                           block("c", {"C uno", "C due"})})})});
    // The event must be on disk before the controller is made, because the controller is given
    // just the folder.
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("eventi/sera.json")), indented(event)));
    m_rig = std::make_unique<ShowRig>();
    m_live = m_rig->live.get();
    m_show = m_rig->make(m_dir->path());
}

void TestShowControllerOnAir::cleanup()
{
    // The controller goes first because it works on the rig's objects, and the folder last.
    // Clearing the settings keeps a choice made in one test from reaching the next.
    m_show.reset();
    m_rig.reset();
    m_dir.reset();
    QSettings().clear();
}

void TestShowControllerOnAir::takeShowsBlanksAndIgnoresUnknownKeys()
{
    QSignalSpy text(m_live, &LiveState::textChanged);
    // The slide of b goes on air while the current block stays a: take does not move the current
    // block.
    m_show->take(QStringLiteral("b/b1"));
    QVERIFY(m_live->textOn());
    const BuiltItem *item = m_show->builtItem(QStringLiteral("b"));
    QVERIFY(item);
    QCOMPARE(m_live->text(), m_show->snapshot(*item, item->slides.first()));
    QCOMPARE(m_live->text().value("testo"), QVariant("B uno"));
    QCOMPARE(m_show->currentUid(), QStringLiteral("a"));

    // Taking the key that is already on air works as a switch: the text goes off, which is the
    // second textChanged.
    m_show->take(QStringLiteral("b/b1"));
    QVERIFY(!m_live->textOn());
    QCOMPARE(text.count(), 2);

    // The first key names an unknown block, the second an unknown slide of a known block. Neither
    // emits, and the last key stays b/b1 although the text is off.
    m_show->take(QStringLiteral("z/z1"));
    m_show->take(QStringLiteral("b/z1"));
    QCOMPARE(text.count(), 2);
    QVERIFY(!m_live->textOn());
    QCOMPARE(m_live->lastTextKey(), QStringLiteral("b/b1"));
}

void TestShowControllerOnAir::nextWalksIntoFollowingBlocksAndStopsAtTheEnd()
{
    QStringList steps;
    // Seven steps over five slides: the first one, with nothing on air, takes a/a1, and the last
    // two stay at c/c2 without wrapping or blanking.
    for (int i = 0; i < 7; ++i) {
        m_show->next();
        steps << m_show->currentUid() + QLatin1Char(' ') + m_live->textKey();
    }
    QCOMPARE(steps,
             QStringList({"a a/a1", "a a/a2", "b b/b1", "c c/c1", "c c/c2", "c c/c2", "c c/c2"}));

    // And back, block by block, to the first slide.
    steps.clear();
    // Going back enters a block at its last slide: from b/b1 the step lands on a/a2, not on a/a1.
    for (int i = 0; i < 6; ++i) {
        m_show->prev();
        steps << m_show->currentUid() + QLatin1Char(' ') + m_live->textKey();
    }
    QCOMPARE(steps, QStringList({"c c/c1", "b b/b1", "a a/a2", "a a/a1", "a a/a1", "a a/a1"}));
}

void TestShowControllerOnAir::logoHidesTakenTextUntilItGoesOff()
{
    m_show->toggleLogo();
    QVERIFY(m_live->logoOn());
    // A take under the logo is kept in lastTextKey while the text stays off. Switching the logo
    // off puts that key on air.
    m_show->take(QStringLiteral("a/a2"));
    QVERIFY(!m_live->textOn());
    QCOMPARE(m_live->lastTextKey(), QStringLiteral("a/a2"));
    // Under the logo a second take does not blank: the text is not on.
    m_show->take(QStringLiteral("a/a2"));
    QCOMPARE(m_live->lastTextKey(), QStringLiteral("a/a2"));

    m_show->toggleLogo();
    QVERIFY(!m_live->logoOn());
    QVERIFY(m_live->textOn());
    QCOMPARE(m_live->textKey(), QStringLiteral("a/a2"));
}

void TestShowControllerOnAir::logoFadesOutPlayingAudioOnce()
{
    SettingsController settings(m_dir->path());
    // Five seconds keep the fade running through the checks below, which do not wait.
    settings.setBackgroundFadeMs(5000);
    AudioService audio(m_dir->path(), &settings, nullptr);
    auto *player = new FakeAudioPlayer(nullptr);
    player->setPlaying(true);
    audio.setPlayer(player);

    m_show->toggleLogo();
    QVERIFY(audio.fading());
    m_show->toggleLogo();
    // The logo on again while the music still fades: the fade runs on, nothing is cut.
    m_show->toggleLogo();
    QVERIFY(audio.fading());
    QVERIFY(audio.playing());
    QCOMPARE(player->stops, 0);
}

void TestShowControllerOnAir::nextSlideFollowsTextAndBlocks()
{
    QSignalSpy changed(m_show.get(), &ShowController::nextSlideChanged);
    QCOMPARE(m_show->nextSlide(), QVariantMap());

    // a2 ends block a, so the next slide is the first of b, labelled 1.
    m_show->take(QStringLiteral("a/a2"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_show->property("nextSlide").toMap(),
             QVariantMap(
                 {{"testo", "B uno"}, {"riferimento", "B"}, {"etichetta", "1"}, {"blocco", "B"}}));

    // A change of the blocks announces it too, and the map follows the rebuilt blocks.
    changed.clear();
    ShowRig::document(*m_show).renameElement(0, QStringLiteral("b"), QStringLiteral("Bi"));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(m_show->nextSlide().value("blocco"), QVariant("Bi"));
}

void TestShowControllerOnAir::backgroundToneReachesLiveAtOnce()
{
    BackgroundService *backgrounds = m_show->backgroundService();
    // The input numbered 1 is addressed by the key __ingresso1__, so the two numbers must agree.
    backgrounds->setInputs({QVariantMap{{"numero", 1}, {"nome", "Camera"}}});
    const QString camera = QStringLiteral("__ingresso1__");
    m_show->setBackground(camera);
    QCOMPARE(m_live->backgroundKey(), camera);
    QVERIFY(!m_live->backgroundLight());

    // The background already on air takes the new tone without a second setBackground.
    m_show->setBackgroundTone(camera, QStringLiteral("chiaro"));
    QVERIFY(m_live->backgroundLight());

    QSignalSpy listed(m_show.get(), &ShowController::backgroundsChanged);
    m_show->addCategory(QStringLiteral("Natale"));
    QVERIFY(m_show->categories().contains(QStringLiteral("Natale")));
    // The category is added before it is assigned. The two calls together must announce the list
    // at least twice.
    m_show->setBackgroundCategories(camera, {QStringLiteral("Natale")});
    QCOMPARE(backgrounds->byKey(camera).value("categorie").toStringList(), QStringList{"Natale"});
    QVERIFY(listed.count() >= 2);

    m_show->clearBackground();
    QCOMPARE(m_live->backgroundKey(), QString());
}

QTEST_MAIN(TestShowControllerOnAir)
#include "tst_showcontrolleronair.moc"
