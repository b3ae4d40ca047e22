#include "audio/timerservice.h"

#include "common/testsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestTimerService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void audienceFlagAnnouncesOnlyChanges()
    {
        TestSupport::ScratchDir dir;
        TimerService timers(dir.path(), nullptr);
        QSignalSpy changed(&timers, &TimerService::changed);
        QVERIFY(!timers.onAudience());

        timers.setOnAudience(false);
        QCOMPARE(changed.count(), 0);
        QVERIFY(timers.setProperty("onAudience", true));
        QVERIFY(timers.onAudience());
        QCOMPARE(changed.count(), 1);
        timers.setOnAudience(true);
        QCOMPARE(changed.count(), 1);
        timers.setOnAudience(false);
        QCOMPARE(changed.count(), 2);
        // Nothing of the flag is stored.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void instanceNeverOutlivesTheService()
    {
        TestSupport::ScratchDir dir;
        {
            TimerService timers(dir.path(), nullptr);
            QCOMPARE(TimerService::s_instance, nullptr);
            TimerService::s_instance = &timers;
        }
        QCOMPARE(TimerService::s_instance, nullptr);
    }
};

QTEST_MAIN(TestTimerService)
#include "tst_timerservice.moc"
