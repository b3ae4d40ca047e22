#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class LiveState;
class SettingsController;
class ShowController;
class TimerService;

// What a phone sees of the show, as plain values: gathered from the services in one step and
// written as the state document in another, so the document is a function of these values.
struct RemoteState
{
    QString event;
    QString rundownLabel;
    QVariantList blocks; // rows of the items model
    QString currentBlock;
    QVariantList slides; // rows of the slides model
    QString onAirKey;
    QString onAirText;
    QString nextText;
    bool output = false;
    bool logo = false;
    QString background;
    QString language;
    QString stageMessage;
    QString audienceMessage;
    QStringList recentMessages;

    // The timer members are written only while the timer service exists.
    bool hasTimers = false;
    QVariantList timers; // rows of TimerService::list
    QString activeTimer;
    QString activeTimerName;
    QString activeTimerValue;
    bool timerOver = false;
    bool timerRunning = false;

    // Reads the services as they are now; timers may be null.
    static RemoteState of(ShowController &show, const LiveState &live, SettingsController &settings,
                          const TimerService *timers);

    QJsonObject toJson() const;

    // The text a phone shows for a slide row: its own text, else a word for what it shows.
    static QString slideText(const QVariantMap &row);
};
