#include "output/audiooutputs.h"
#include "output/playersound.h"

#include "common/fakeaudiodevices.h"
#include "common/testsupport.h"
#include "common/testvideo.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

// Which players may sound, as the system's list of outputs changes.
class TestAudioOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void silenceIsToldOnce_data();
    void silenceIsToldOnce();
    void playerSoundFollowsTheList();
    void mutedPlayersNeverAsk();

private:
    std::unique_ptr<ScratchDir> m_dir;
    std::unique_ptr<AudioOutputs> m_outputs;
    FakeAudioDevices *m_devices = nullptr;
};

void TestAudioOutputs::init()
{
    m_dir = std::make_unique<ScratchDir>();
    m_outputs = std::make_unique<AudioOutputs>();
    m_devices = new FakeAudioDevices;
    m_outputs->setDevices(m_devices);
    AudioOutputs::s_instance = m_outputs.get();
}

void TestAudioOutputs::cleanup()
{
    AudioOutputs::s_instance = nullptr;
    m_outputs.reset();
    m_dir.reset();
}

void TestAudioOutputs::silenceIsToldOnce_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("sinkOpens");
    QTest::newRow("no device") << false << true;
    // Listed, but its sound server is gone: the back end would write to a sink never opened.
    QTest::newRow("sink that does not open") << true << false;
}

void TestAudioOutputs::silenceIsToldOnce()
{
    QFETCH(bool, listed);
    QFETCH(bool, sinkOpens);
    m_devices->setSinkOpens(sinkOpens);
    m_devices->setPresent(listed);
    QCOMPARE(m_outputs->available(), listed);
    QSignalSpy notices(m_outputs.get(), &AudioOutputs::notice);

    QObject owner;
    for (int i = 0; i < 3; ++i)
        QVERIFY(!m_outputs->open(&owner));
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
             QStringLiteral("Nessuna uscita audio: la musica e l'audio dei video non si sentono"));
}

void TestAudioOutputs::playerSoundFollowsTheList()
{
    const QString first = m_dir->filePath(QStringLiteral("uno.avi"));
    const QString second = m_dir->filePath(QStringLiteral("due.avi"));
    QVERIFY(writeAll(first, motionJpegAvi(QSize(32, 18), 5, Qt::red, true)));
    QVERIFY(writeAll(second, motionJpegAvi(QSize(32, 18), 5, Qt::blue, true)));
    QSignalSpy notices(m_outputs.get(), &AudioOutputs::notice);
    // Never played: an output it holds is never opened as a sink.
    QMediaPlayer player;
    PlayerSound sound;
    sound.setPlayer(&player);
    QVERIFY(!sound.sounding());

    // No device: the video plays muted and the operator is told.
    player.setSource(QUrl::fromLocalFile(first));
    QVERIFY(!sound.sounding());
    QVERIFY(!player.audioOutput());
    QCOMPARE(notices.count(), 1);

    // A device appears: the video that plays stays as it is, the next one sounds.
    m_devices->setPresent(true);
    QVERIFY(!player.audioOutput());
    player.setSource(QUrl::fromLocalFile(second));
    QVERIFY(sound.sounding());
    QVERIFY(player.audioOutput());

    // It goes while the video plays: the output is taken away at once, and told again.
    m_devices->setPresent(false);
    QVERIFY(!sound.sounding());
    QVERIFY(!player.audioOutput());
    QCOMPARE(notices.count(), 2);

    // No medium, no output, whatever the list says.
    m_devices->setPresent(true);
    player.setSource(QUrl());
    QVERIFY(!player.audioOutput());
}

void TestAudioOutputs::mutedPlayersNeverAsk()
{
    const QString clip = m_dir->filePath(QStringLiteral("uno.avi"));
    QVERIFY(writeAll(clip, motionJpegAvi(QSize(32, 18), 5, Qt::red, true)));
    QSignalSpy notices(m_outputs.get(), &AudioOutputs::notice);
    QMediaPlayer player;
    PlayerSound sound;
    sound.setWanted(false);
    sound.setPlayer(&player);
    player.setSource(QUrl::fromLocalFile(clip));
    m_devices->setPresent(true);
    QVERIFY(!player.audioOutput());
    QCOMPARE(m_devices->opens, 0);
    QCOMPARE(notices.count(), 0);

    // Asked to sound: the medium it has gets its output now.
    sound.setWanted(true);
    QVERIFY(player.audioOutput());
}

QTEST_MAIN(TestAudioOutputs)
#include "tst_audiooutputs.moc"
