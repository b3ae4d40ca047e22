/*
 * Tests InputFeed, which ties a video sink to a numbered live input. While it is enabled and has a
 * sink and a number, it holds a registration with the LiveInputs found in LiveInputs::s_instance;
 * the tests follow it through viewers(), the frames reaching the sink and the feed's own notices.
 * init() builds the settings, then the inputs, then publishes them, and cleanup() undoes this in
 * reverse.
 */
#include "common/settingsstore.h"
#include "common/uiengine.h"
#include "output/inputfeed.h"
#include "output/liveinputs.h"
#include "output/settingscontroller.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QVideoSink>
#include <QtTest>

#include <memory>

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

// Every notice a feed gives, counted by name.
struct FeedSignals
{
    // The spies hear only what comes after construction, so the place where a test makes this
    // decides which changes are counted.
    explicit FeedSignals(InputFeed *feed)
        : input(feed, &InputFeed::inputChanged),
          sink(feed, &InputFeed::videoSinkChanged),
          maxFps(feed, &InputFeed::maxFpsChanged),
          enabled(feed, &InputFeed::enabledChanged),
          signal(feed, &InputFeed::signalChanged)
    { }
    int total() const
    {
        return int(input.size() + sink.size() + maxFps.size() + enabled.size() + signal.size());
    }
    QSignalSpy input, sink, maxFps, enabled, signal;
};

} // namespace

class TestInputFeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void feedOfAMissingInput();
    void sameValueChangesNothing_data();
    void sameValueChangesNothing();
    void registrationFollowsTheProperties();
    void newCapSendsTheLastFrame();
    void notASink();
    void twoFeedsOnOneSink();
    void signalGainedIsRelayed();
    void withoutLiveInputs();
    void documentsCreateIt();

private:
    // Declared first so that it is destroyed last: m_inputs was given a plain pointer to it.
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<LiveInputs> m_inputs;
};

void TestInputFeed::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestInputFeed::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
    m_settings = std::make_unique<SettingsController>(libraryRoot);
    m_inputs = std::make_unique<LiveInputs>(m_settings.get(), LiveInputs::TestInputs, nullptr);
    LiveInputs::s_instance = m_inputs.get();
}

void TestInputFeed::cleanup()
{
    LiveInputs::s_instance = nullptr;
    m_inputs.reset();
    m_settings.reset();
}

void TestInputFeed::feedOfAMissingInput()
{
    QVideoSink sink;
    InputFeed feed;
    feed.setVideoSink(&sink);
    feed.setInput(3);
    // Registered all the same, showing nothing yet.
    QCOMPARE(m_inputs->viewers(3), 1);
    QVERIFY(!feed.hasSignal());
    QCOMPARE(feed.name(), QString());
    QVERIFY(!sink.videoFrame().isValid());

    feed.setEnabled(false);
    QCOMPARE(m_inputs->viewers(3), 0);
    feed.setInput(0);
    QVERIFY(!feed.hasSignal());
    QCOMPARE(feed.name(), QString());
}

void TestInputFeed::sameValueChangesNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("input") << QByteArray("input") << QVariant(1);
    QTest::newRow("maxFps") << QByteArray("maxFps") << QVariant(15);
    QTest::newRow("enabled") << QByteArray("enabled") << QVariant(true);
    // The sink lives only inside the test function, so an invalid value marks its place.
    QTest::newRow("videoSink") << QByteArray("videoSink") << QVariant();
}

void TestInputFeed::sameValueChangesNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QVideoSink sink;
    InputFeed feed;
    feed.setVideoSink(&sink);
    feed.setInput(1);
    feed.setMaxFps(15);
    if (!value.isValid())
        value = QVariant::fromValue<QObject *>(&sink);

    // A registration made again would send the last frame again.
    int frames = 0;
    // Connected after the setup, so a frame sent on the first registration is not counted. No
    // event loop runs before the check, so the input's later frames cannot be counted either.
    connect(&sink, &QVideoSink::videoFrameChanged, this, [&frames] { ++frames; });
    FeedSignals notices(&feed);
    // False if the property does not exist or cannot take the value, so a misspelt row fails
    // instead of passing with no notice.
    QVERIFY(feed.setProperty(property.constData(), value));
    QCOMPARE(notices.total(), 0);
    QCOMPARE(frames, 0);
    QCOMPARE(m_inputs->viewers(1), 1);
}

void TestInputFeed::registrationFollowsTheProperties()
{
    // The order in which a document sets the properties does not matter.
    auto sink = std::make_unique<QVideoSink>();
    InputFeed feed;
    feed.setEnabled(false);
    feed.setVideoSink(sink.get());
    feed.setInput(2);
    QCOMPARE(m_inputs->viewers(2), 0);
    feed.setEnabled(true);
    QCOMPARE(m_inputs->viewers(2), 1);
    QVERIFY(feed.hasSignal());
    QCOMPARE(feed.name(), QStringLiteral("Ingresso di prova 2"));

    // Moving to another number moves the registration.
    feed.setInput(1);
    QCOMPARE(m_inputs->viewers(2), 0);
    QCOMPARE(m_inputs->viewers(1), 1);

    // Disabled: nothing more arrives, the sink keeps its last frame.
    feed.setEnabled(false);
    QCOMPARE(m_inputs->viewers(1), 0);
    const QVideoFrame last = sink->videoFrame();
    QVERIFY(last.isValid());
    // The input goes on: another view of it sees new frames, the disabled one none.
    QVideoSink witness;
    int witnessed = 0;
    connect(&witness, &QVideoSink::videoFrameChanged, this, [&witnessed] { ++witnessed; });
    m_inputs->attach(1, &witness, 0);
    // The wait runs the event loop and proves the input kept producing; without it the sink would
    // look unchanged simply because no time had passed.
    QTRY_VERIFY(witnessed >= 3);
    m_inputs->detach(&witness);
    // Frames compare equal only when they share the same data, so even a new frame with the same
    // picture would fail here.
    QCOMPARE(sink->videoFrame(), last);

    // A destroyed sink reads as none; the feed's end leaves no viewer behind.
    feed.setEnabled(true);
    // Enabled again just before, so there is a live registration for the sink's end to remove.
    sink.reset();
    QCOMPARE(feed.videoSink(), nullptr);
    QCOMPARE(m_inputs->viewers(1), 0);
    {
        // Locals go in reverse order: shortLived ends while its sink still exists, so the drop to
        // 0 comes from the feed and not from the sink.
        QVideoSink other;
        InputFeed shortLived;
        shortLived.setVideoSink(&other);
        shortLived.setInput(1);
        QCOMPARE(m_inputs->viewers(1), 1);
    }
    QCOMPARE(m_inputs->viewers(1), 0);
}

void TestInputFeed::newCapSendsTheLastFrame()
{
    QVideoSink sink;
    InputFeed feed;
    feed.setVideoSink(&sink);
    feed.setInput(1);
    // Emptied by hand: with no event loop running, a valid frame below can only come from the new
    // cap registering the sink again.
    sink.setVideoFrame(QVideoFrame());
    feed.setMaxFps(10);
    QVERIFY(sink.videoFrame().isValid());
    QCOMPARE(m_inputs->viewers(1), 1);
}

void TestInputFeed::notASink()
{
    QObject notASink;
    InputFeed feed;
    feed.setInput(1);
    QSignalSpy sinkChanged(&feed, &InputFeed::videoSinkChanged);
    feed.setVideoSink(&notASink);
    // An object that is no sink reads as none, and there was none before, so nothing changed.
    QCOMPARE(sinkChanged.size(), 0);

    QVideoSink sink;
    feed.setVideoSink(&sink);
    QCOMPARE(sinkChanged.size(), 1);
    QCOMPARE(m_inputs->viewers(1), 1);
    feed.setVideoSink(&notASink);
    QCOMPARE(sinkChanged.size(), 2);
    QCOMPARE(feed.videoSink(), nullptr);
    QCOMPARE(m_inputs->viewers(1), 0);
}

void TestInputFeed::twoFeedsOnOneSink()
{
    QVideoSink sink;
    InputFeed first;
    InputFeed second;
    first.setVideoSink(&sink);
    first.setInput(1);
    second.setInput(2);
    second.setVideoSink(&sink);
    // A sink holds one registration: the second feed takes it over, and input 1 loses its viewer.
    QCOMPARE(m_inputs->viewers(1), 0);
    QCOMPARE(m_inputs->viewers(2), 1);
}

void TestInputFeed::signalGainedIsRelayed()
{
    // Inputs from the settings: a test input added by a reload gains signal as it opens.
    LiveInputs::s_instance = nullptr;
    m_inputs.reset();
    // Chosen before the inputs are built, so they start with input 1 alone and input 2 is still
    // missing.
    m_settings->setActiveInputs({QStringLiteral("quorvella:prova1")});
    m_inputs = std::make_unique<LiveInputs>(m_settings.get(), LiveInputs::FromSettings, nullptr);
    LiveInputs::s_instance = m_inputs.get();

    InputFeed showing;
    showing.setInput(2);
    InputFeed other;
    other.setInput(1);
    QSignalSpy showingSignal(&showing, &InputFeed::signalChanged);
    QSignalSpy otherSignal(&other, &InputFeed::signalChanged);
    QSignalSpy inputSignal(m_inputs.get(), &LiveInputs::signalChanged);
    m_settings->setActiveInputs(
        {QStringLiteral("quorvella:prova1"), QStringLiteral("quorvella:prova2")});
    QCOMPARE(inputSignal.size(), 1);
    QCOMPARE(inputSignal.at(0).at(0), QVariant(2));
    // Every list change reaches both; only the feed of input 2 hears its signal change too.
    QCOMPARE(showingSignal.size(), otherSignal.size() + 1);
    QVERIFY(showing.hasSignal());
    QCOMPARE(showing.name(), QStringLiteral("Ingresso di prova 2"));
}

void TestInputFeed::withoutLiveInputs()
{
    // m_inputs stays alive but unpublished, so it can still be asked below whether the feed
    // reached it.
    LiveInputs::s_instance = nullptr;
    QVideoSink sink;
    InputFeed feed;
    FeedSignals notices(&feed);
    feed.setVideoSink(&sink);
    feed.setInput(1);
    feed.setMaxFps(30);
    feed.setEnabled(false);
    // Four setters give one notice each, and one signalChanged comes on top: 4 + 1 = 5.
    QCOMPARE(notices.total(), 5);
    QCOMPARE(notices.signal.size(), 1);
    QVERIFY(!feed.hasSignal());
    QCOMPARE(feed.name(), QString());
    QCOMPARE(m_inputs->viewers(1), 0);
}

void TestInputFeed::documentsCreateIt()
{
    UiEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtMultimedia\nimport Quorvella\n"
                      "Item { property alias feed: feed\n"
                      "  VideoOutput { id: view }\n"
                      "  InputFeed { id: feed; input: 2; videoSink: view.videoSink; maxFps: 15 }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/prova/feed.qml")));
    // The caller owns what create() returns. Declared after the engine, root is destroyed before
    // it.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // Null if the document's InputFeed were another type, so the next check also proves the name
    // leads to this class.
    auto *feed = root->property("feed").value<InputFeed *>();
    QVERIFY(feed);
    QVERIFY(feed->videoSink());
    QCOMPARE(m_inputs->viewers(2), 1);
    QVERIFY(feed->hasSignal());
}

QTEST_MAIN(TestInputFeed)
#include "tst_inputfeed.moc"
