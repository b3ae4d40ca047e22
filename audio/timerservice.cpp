#include "audio/timerservice.h"

TimerService *TimerService::s_instance = nullptr;

TimerService::TimerService(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_file(dataFolder + QStringLiteral("/timer.json"))
{ }

TimerService::~TimerService()
{
    // Callers test the pointer before use; it must never outlive the service.
    if (s_instance == this)
        s_instance = nullptr;
}

void TimerService::setOnAudience(bool on)
{
    if (on == m_onAudience)
        return;
    m_onAudience = on;
    Q_EMIT changed();
}
