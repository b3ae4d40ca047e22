#pragma once

#include <QString>
#include <QVariantMap>

class SettingsController;
class ShowController;
class TimerService;

// The commands a phone sends, each carried out exactly as the director window's own control
// would. The names, and the error texts the phone receives, are fixed Italian words.
class RemoteCommands
{
public:
    static const QString EmptyMessage;
    static const QString NoTimers;
    static const QString Unknown;
    // The longest message a phone may show.
    static constexpr int MaxMessageLength = 200;

    // Carries out the command; empty when it was accepted, else the error text. timers may be
    // null.
    static QString run(const QVariantMap &command, ShowController &show,
                       SettingsController &settings, TimerService *timers);
};
