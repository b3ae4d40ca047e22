#pragma once

#include <QObject>
#include <QString>

// The operator's timers and what the active one shows. So far it holds the flag that puts the
// timer on the audience screen, which the logo key takes off; the timers and their file come
// with the timer dialog.
class TimerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool onAudience READ onAudience WRITE setOnAudience NOTIFY changed)

public:
    // The timers live in "timer.json" of the data folder (the library folder).
    TimerService(const QString &dataFolder, QObject *parent);
    ~TimerService() override;

    // The one instance, set by the start-up code; null when there is none.
    static TimerService *s_instance;

    bool onAudience() const { return m_onAudience; }
    void setOnAudience(bool on);

Q_SIGNALS:
    void changed();

private:
    QString m_file;
    bool m_onAudience = false;
};
