#pragma once

#include "audio/servicefile.h"
#include "model/clock.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <type_traits>

class QJSEngine;
class QQmlEngine;

// The operator's timers: countdowns ("durata"), countdowns to a time of day ("ora") and
// stopwatches ("cronometro"), kept in "timer.json" of the library folder. One of them is the
// active one, whose text the stage display, the panels and the remote control show. Run states
// live only in memory: after a restart every timer is stopped.
class TimerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList list READ list NOTIFY changed)
    Q_PROPERTY(QString activeId READ activeId WRITE setActive NOTIFY changed)
    Q_PROPERTY(QString display READ display NOTIFY tick)
    Q_PROPERTY(QString activeName READ activeName NOTIFY changed)
    Q_PROPERTY(bool over READ over NOTIFY tick)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool onAudience READ onAudience WRITE setOnAudience NOTIFY changed)

public:
    struct T
    {
        QString id;
        QString nome;
        QString tipo;
        int durata = 0;
        QString ora;
        bool running = false;
        QDateTime startTime;
        qint64 accumulated = 0;
    };

    // The timers live in "timer.json" of the data folder (the library folder); a new library
    // gets three default timers, written at once.
    TimerService(const QString &dataFolder, QObject *parent);
    ~TimerService() override;

    // The one instance, set by the start-up code; null when there is none.
    static TimerService *s_instance;
    // The UI singleton's factory: the program keeps ownership of the instance.
    static TimerService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QVariantList list() const;
    QString activeId() const { return m_activeId; }
    void setActive(const QString &id);
    QString display() const { return displayOf(m_activeId); }
    QString activeName() const;
    bool over() const;
    bool running() const;
    bool onAudience() const { return m_onAudience; }
    void setOnAudience(bool on);

    Q_INVOKABLE QString add(const QString &name, const QString &kind, int seconds,
                            const QString &clock);
    Q_INVOKABLE void update(const QString &id, const QVariantMap &fields);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void start(const QString &id);
    Q_INVOKABLE void pause(const QString &id);
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void reset(const QString &id);
    Q_INVOKABLE void addMinutes(const QString &id, int minutes);
    Q_INVOKABLE QString displayOf(const QString &id) const;

    // The signed value in ms: time left for a countdown, run time for a stopwatch.
    qint64 valueMs(const QString &id) const;
    // The timer's text for a value in ms ("6:05", "1:02:05", "-0:02").
    static QString displayText(qint64 valueMs);
    // Writes the file; whether the write was committed.
    bool save();

    // Where the service reads the current time, and stamps a damaged file it moves aside; tests
    // set it. An empty clock is the system's.
    void setClock(Clock clock);

Q_SIGNALS:
    void changed();
    void tick();

private:
    void load();
    void updateTicking();
    void checkDisplay();
    int find(const QString &id) const;
    qint64 elapsed(const T &timer) const;
    QDateTime now() const { return timeOf(m_clock); }

    ServiceFile m_file;
    QList<T> m_timers;
    QString m_activeId;
    bool m_onAudience = false;
    QTimer m_tickTimer;
    QString m_lastDisplay;
    Clock m_clock;
};

static_assert(!std::is_default_constructible_v<TimerService>);
