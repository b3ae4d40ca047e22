#include "audio/audioservice.h"
#include "output/settingscontroller.h"

#include "common/fakeaudioplayer.h"
#include "common/settingsstore.h"
#include "common/testsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;

class TestAudioService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void stopFadesPlayingAudioOut();
    void stopsAtOnce_data();
    void stopsAtOnce();
    void secondStopCutsTheFadeShort();
    void instanceIsTheLiveService();
    void defaultPlayerStopsWhenIdle();

private:
    // A service on the fake player, playing or not, with the settings' fade time.
    AudioService *make(bool playing, int fadeMs);

    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<AudioService> m_audio;
    FakeAudioPlayer *m_player = nullptr;
};

void TestAudioService::initTestCase()
{
    QVERIFY(freshSettingsStore());
}

void TestAudioService::init()
{
    m_dir = std::make_unique<ScratchDir>();
    m_settings = std::make_unique<SettingsController>(m_dir->path());
}

void TestAudioService::cleanup()
{
    m_audio.reset();
    m_settings.reset();
    m_dir.reset();
    QSettings().clear();
}

AudioService *TestAudioService::make(bool playing, int fadeMs)
{
    m_settings->setBackgroundFadeMs(fadeMs);
    m_audio = std::make_unique<AudioService>(m_dir->path(), m_settings.get(), nullptr);
    m_player = new FakeAudioPlayer(nullptr);
    m_player->setPlaying(playing);
    m_audio->setPlayer(m_player);
    m_player->volumes.clear();
    return m_audio.get();
}

void TestAudioService::stopFadesPlayingAudioOut()
{
    AudioService *audio = make(true, 300);
    QSignalSpy state(audio, &AudioService::stateChanged);

    audio->stop();
    QVERIFY(audio->fading());
    QVERIFY(audio->playing());
    QCOMPARE(m_player->stops, 0);
    QCOMPARE(state.count(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(!audio->fading(), 5000);
    QVERIFY(!audio->playing());
    QCOMPARE(m_player->stops, 1);
    QVERIFY(state.count() >= 2);

    // The volume went down without ever rising, and came back once the player had stopped.
    const QList<float> volumes = m_player->volumes;
    QVERIFY2(volumes.size() >= 3, qPrintable(QString::number(volumes.size())));
    QCOMPARE(volumes.last(), 1.0f);
    const QList<float> fade = volumes.mid(0, volumes.size() - 1);
    QVERIFY(fade.first() <= 1.0f);
    QVERIFY(fade.last() < 0.01f);
    for (qsizetype i = 1; i < fade.size(); ++i)
        QVERIFY2(fade.at(i) <= fade.at(i - 1), qPrintable(QString::number(i)));
}

void TestAudioService::stopsAtOnce_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("fadeMs");
    QTest::addColumn<bool>("withSettings");

    QTest::newRow("no fade time") << true << 0 << true;
    QTest::newRow("paused or stopped") << false << 900 << true;
    QTest::newRow("no settings") << true << 900 << false;
}

void TestAudioService::stopsAtOnce()
{
    QFETCH(bool, playing);
    QFETCH(int, fadeMs);
    QFETCH(bool, withSettings);

    m_settings->setBackgroundFadeMs(fadeMs);
    m_audio = std::make_unique<AudioService>(m_dir->path(),
                                             withSettings ? m_settings.get() : nullptr, nullptr);
    auto *player = new FakeAudioPlayer(nullptr);
    player->setPlaying(playing);
    m_audio->setPlayer(player);
    QSignalSpy state(m_audio.get(), &AudioService::stateChanged);

    m_audio->stop();
    QVERIFY(!m_audio->fading());
    QVERIFY(!m_audio->playing());
    QCOMPARE(player->stops, 1);
    QVERIFY(state.count() >= 1);
    QCOMPARE(player->volumes.last(), 1.0f);
}

void TestAudioService::secondStopCutsTheFadeShort()
{
    AudioService *audio = make(true, 5000);
    audio->stop();
    QVERIFY(audio->fading());

    audio->stop();
    QVERIFY(!audio->fading());
    QVERIFY(!audio->playing());
    QCOMPARE(m_player->stops, 1);
    QCOMPARE(m_player->volumes.last(), 1.0f);

    // The fade that was cut short never finishes on its own later.
    QTest::qWait(100);
    QCOMPARE(m_player->stops, 1);
}

void TestAudioService::instanceIsTheLiveService()
{
    QCOMPARE(AudioService::s_instance, nullptr);
    {
        AudioService first(m_dir->path(), m_settings.get(), nullptr);
        QCOMPARE(AudioService::s_instance, &first);
        {
            AudioService second(m_dir->path(), m_settings.get(), nullptr);
            QCOMPARE(AudioService::s_instance, &second);
        }
        QCOMPARE(AudioService::s_instance, nullptr);
    }
    QCOMPARE(AudioService::s_instance, nullptr);
}

void TestAudioService::defaultPlayerStopsWhenIdle()
{
    AudioService audio(m_dir->path(), m_settings.get(), nullptr);
    QSignalSpy state(&audio, &AudioService::stateChanged);
    QVERIFY(!audio.playing());
    audio.stop();
    QVERIFY(!audio.fading());
    QCOMPARE(state.count(), 1);
}

QTEST_MAIN(TestAudioService)
#include "tst_audioservice.moc"
