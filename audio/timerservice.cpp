/*
 * Keeps a list of timers, one of them active, and saves it through ServiceFile. A timer counts
 * towards a time of day, up as a stopwatch, or down from a duration. Its value is not stored:
 * valueMs() works it out from the clock, the start time and the accumulated milliseconds. Changes
 * to the list or the active timer are saved, while starting, pausing and resetting stay in memory.
 * While a timer needs it, a 200 ms timer calls checkDisplay(), which emits tick() when the shown
 * text changes.
 */
#include "audio/timerservice.h"

#include "model/formats.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QPointer>
#include <QTime>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kOra = QStringLiteral("ora");
const QString kStopwatch = QStringLiteral("cronometro");
const QString kCountdown = QStringLiteral("durata");
const QString kTimerList = QStringLiteral("timer");

constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 3'600'000;
constexpr qint64 kDay = 86'400'000;

QString textOf(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

// A whole number of seconds; anything else reads as 0.
int wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is checked before the cast, which is undefined for a double that int cannot hold:
    // 3e9 gives 0.
    if (d != std::trunc(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return 0;
    return int(d);
}

} // namespace

TimerService *TimerService::s_instance = nullptr;

TimerService::TimerService(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_file(dataFolder + QStringLiteral("/timer.json"))
{
    m_tickTimer.setInterval(200);
    connect(&m_tickTimer, &QTimer::timeout, this, &TimerService::checkDisplay);
    load();
    // Needed after load(), since a time-of-day timer ticks without being started.
    updateTicking();
}

TimerService::~TimerService()
{
    // Callers test the pointer before use; it must never outlive the service.
    if (s_instance == this)
        s_instance = nullptr;
}

TimerService *TimerService::create(QQmlEngine *, QJSEngine *)
{
    // Without C++ ownership the QML engine could take the instance for its own and delete it.
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void TimerService::setClock(Clock clock)
{
    m_clock = clock;
    m_file.setClock(std::move(clock));
}

void TimerService::load()
{
    QJsonObject root;
    switch (m_file.read(kTimerList, &root)) {
    case ServiceFile::Read::Missing:
        // Each add() saves, so the file exists after this. The first timer becomes active because
        // m_activeId is still empty.
        add(tr("Inizio"), kOra, 0, QStringLiteral("10:30"));
        add(tr("Predicazione"), kCountdown, 1800, QString());
        add(tr("Cronometro"), kStopwatch, 0, QString());
        return;
    case ServiceFile::Read::Unreadable:
        // Moved aside, not replaced by defaults: the operator's timers may still be in it.
        return;
    case ServiceFile::Read::Loaded:
        break;
    }
    const QJsonArray entries = root.value(kTimerList).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        T timer;
        timer.id = textOf(object, QStringLiteral("id"));
        // No method could address a timer without an id; the next save drops the entry from the
        // file.
        if (timer.id.isEmpty())
            continue;
        timer.nome = textOf(object, QStringLiteral("nome"));
        timer.tipo = textOf(object, QStringLiteral("tipo"));
        timer.durata = wholeNumber(object.value(QStringLiteral("durata")));
        timer.ora = textOf(object, QStringLiteral("ora"));
        m_timers.append(timer);
    }
    m_activeId = textOf(root, QStringLiteral("attivo"));
    if (find(m_activeId) < 0)
        m_activeId = m_timers.isEmpty() ? QString() : m_timers.first().id;
}

bool TimerService::save()
{
    QJsonArray list;
    // running, startTime and accumulated are left out, so a run does not survive a restart.
    for (const T &timer : std::as_const(m_timers)) {
        list.append(QJsonObject{{QStringLiteral("id"), timer.id},
                                {QStringLiteral("nome"), timer.nome},
                                {QStringLiteral("tipo"), timer.tipo},
                                {QStringLiteral("durata"), timer.durata},
                                {QStringLiteral("ora"), timer.ora}});
    }
    const QJsonObject root{
        {Formats::key, Formats::timer}, {QStringLiteral("attivo"), m_activeId}, {kTimerList, list}};
    // The save watch may outlive the service: a retry after that has nothing to write.
    QPointer<TimerService> self(this);
    // The retry calls save() again and so writes the timers as they are then, not this root.
    return m_file.write(root, [self] { return !self || self->save(); });
}

int TimerService::find(const QString &id) const
{
    for (qsizetype i = 0; i < m_timers.size(); ++i) {
        if (m_timers.at(i).id == id)
            return int(i);
    }
    // No timer has an empty id, so an empty m_activeId also ends here.
    return -1;
}

QVariantList TimerService::list() const
{
    QVariantList rows;
    for (const T &timer : m_timers) {
        rows.append(QVariantMap{{QStringLiteral("id"), timer.id},
                                {QStringLiteral("nome"), timer.nome},
                                {QStringLiteral("tipo"), timer.tipo},
                                {QStringLiteral("durata"), timer.durata},
                                {QStringLiteral("ora"), timer.ora},
                                {QStringLiteral("attivo"), timer.id == m_activeId},
                                {QStringLiteral("inCorso"), timer.running || timer.tipo == kOra}});
    }
    return rows;
}

void TimerService::setActive(const QString &id)
{
    if (id == m_activeId || find(id) < 0)
        return;
    m_activeId = id;
    save();
    Q_EMIT changed();
    Q_EMIT tick();
}

QString TimerService::activeName() const
{
    const int i = find(m_activeId);
    return i < 0 ? QString() : m_timers.at(i).nome;
}

bool TimerService::over() const
{
    const int i = find(m_activeId);
    // A stopwatch has no end to pass, and a value of exactly 0 is not over yet.
    return i >= 0 && m_timers.at(i).tipo != kStopwatch && valueMs(m_activeId) < 0;
}

bool TimerService::running() const
{
    const int i = find(m_activeId);
    return i >= 0 && (m_timers.at(i).running || m_timers.at(i).tipo == kOra);
}

void TimerService::setOnAudience(bool on)
{
    if (on == m_onAudience)
        return;
    m_onAudience = on;
    Q_EMIT changed();
}

QString TimerService::add(const QString &name, const QString &kind, int seconds,
                          const QString &clock)
{
    T timer;
    timer.id = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    timer.nome = name.trimmed();
    if (timer.nome.isEmpty())
        timer.nome = tr("Timer");
    // Any unknown kind becomes a countdown.
    timer.tipo = (kind == kOra || kind == kStopwatch) ? kind : kCountdown;
    timer.durata = seconds < 1 ? 0 : seconds;
    timer.ora = clock;
    m_timers.append(timer);
    // The first timer becomes the active one, and the shown value with it.
    const bool madeActive = m_activeId.isEmpty();
    if (madeActive)
        m_activeId = timer.id;
    save();
    updateTicking();
    Q_EMIT changed();
    if (madeActive)
        Q_EMIT tick();
    return timer.id;
}

void TimerService::update(const QString &id, const QVariantMap &fields)
{
    const int i = find(id);
    if (i < 0)
        return;
    T &timer = m_timers[i];
    if (fields.contains(QStringLiteral("nome")))
        timer.nome = fields.value(QStringLiteral("nome")).toString().trimmed();
    if (fields.contains(QStringLiteral("tipo"))) {
        // Elapsed time means something else for each kind, so a tipo among the fields, even the
        // same one, stops the run and clears it.
        timer.tipo = fields.value(QStringLiteral("tipo")).toString();
        timer.running = false;
        timer.accumulated = 0;
    }
    if (fields.contains(QStringLiteral("durata")))
        timer.durata = qMax(0, fields.value(QStringLiteral("durata")).toInt());
    if (fields.contains(QStringLiteral("ora")))
        timer.ora = fields.value(QStringLiteral("ora")).toString().trimmed();
    save();
    updateTicking();
    Q_EMIT changed();
    Q_EMIT tick();
}

void TimerService::remove(const QString &id)
{
    const int i = find(id);
    if (i < 0)
        return;
    m_timers.removeAt(i);
    if (id == m_activeId)
        m_activeId = m_timers.isEmpty() ? QString() : m_timers.first().id;
    save();
    updateTicking();
    Q_EMIT changed();
    Q_EMIT tick();
}

void TimerService::start(const QString &id)
{
    const int i = find(id);
    // A second start would move startTime and lose the time run so far, which only pause() brings
    // into accumulated.
    if (i < 0 || m_timers.at(i).running)
        return;
    m_timers[i].running = true;
    m_timers[i].startTime = now();
    updateTicking();
    Q_EMIT changed();
}

void TimerService::pause(const QString &id)
{
    const int i = find(id);
    if (i < 0 || !m_timers.at(i).running)
        return;
    // Must come before running is cleared: elapsed() adds the stretch since startTime only while
    // it is set.
    m_timers[i].accumulated = elapsed(m_timers.at(i));
    m_timers[i].running = false;
    updateTicking();
    Q_EMIT changed();
    Q_EMIT tick();
}

void TimerService::toggle(const QString &id)
{
    const int i = find(id);
    if (i >= 0 && m_timers.at(i).running)
        pause(id);
    else
        start(id);
}

void TimerService::reset(const QString &id)
{
    const int i = find(id);
    if (i < 0)
        return;
    // running is left as it is: a running timer begins again from now, a stopped one stays
    // stopped.
    m_timers[i].accumulated = 0;
    m_timers[i].startTime = now();
    updateTicking();
    Q_EMIT changed();
    Q_EMIT tick();
}

// The shift lives in accumulated, so it is not saved, and reset() undoes it.
void TimerService::addMinutes(const QString &id, int minutes)
{
    const int i = find(id);
    if (i < 0)
        return;
    T &timer = m_timers[i];
    if (timer.tipo == kStopwatch) {
        timer.accumulated += minutes * kMinute;
        // A stopwatch never goes below zero.
        const qint64 run = elapsed(timer);
        // A stopwatch at 90 s less 2 minutes gives run = -30,000; taking that away brings it back
        // to 0.
        if (run < 0)
            timer.accumulated -= run;
    } else {
        // Less time used is more time left: 5 added minutes take 300,000 off accumulated, which
        // may go negative.
        timer.accumulated -= minutes * kMinute;
    }
    Q_EMIT changed();
    Q_EMIT tick();
}

qint64 TimerService::elapsed(const T &timer) const
{
    qint64 run = timer.accumulated;
    // Measured from the clock rather than by counting ticks, so a late tick loses no time.
    if (timer.running && timer.startTime.isValid())
        run += timer.startTime.msecsTo(now());
    return run;
}

qint64 TimerService::valueMs(const QString &id) const
{
    const int i = find(id);
    if (i < 0)
        return 0;
    const T &timer = m_timers.at(i);
    if (timer.tipo == kOra) {
        const QTime time = QTime::fromString(timer.ora, QStringLiteral("H:mm"));
        if (!time.isValid())
            return 0;
        // Read once, so the date and the time left belong to the same moment even around midnight.
        const QDateTime current = now();
        // At 23:00 an ora of 0:30 gives -22.5 hours, and a day more makes it 1.5. At 11:00 an ora
        // of 10:30 stays at -30 minutes, an overrun.
        qint64 left = current.msecsTo(QDateTime(current.date(), time));
        // More than two hours past: the time meant is tomorrow's.
        if (left < -2 * kHour)
            left += kDay;
        // The clock already moves left, so elapsed() would count a run twice. The added minutes
        // come in after the day is chosen and cannot change that choice.
        return left - timer.accumulated;
    }
    if (timer.tipo == kStopwatch)
        return elapsed(timer);
    // Also reached by a kind that load() or update() took over unchecked. 1800 s with 60,000 ms
    // elapsed leaves 1,740,000.
    return timer.durata * 1000LL - elapsed(timer);
}

QString TimerService::displayOf(const QString &id) const
{
    if (find(id) < 0)
        return QString();
    return displayText(valueMs(id));
}

QString TimerService::displayText(qint64 valueMs)
{
    // A started second shows until it has fully passed; an overrun counts whole seconds.
    const qint64 m = valueMs >= 0 ? valueMs + 999 : -valueMs;
    // 59,001 ms becomes 60,000 and shows 1:00, 59,000 becomes 59,999 and shows 0:59, and -1,500
    // shows -0:01.
    const qint64 s = m / 1000;
    const QString seconds = QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
    QString shown;
    // Tested on the rounded value: 3,599,001 ms becomes 3,600,000 and shows 1:00:00, where the
    // short form would give 0:00.
    if (m < kHour) {
        shown = QStringLiteral("%1:%2").arg((s % 3600) / 60).arg(seconds);
    } else {
        shown = QStringLiteral("%1:%2:%3")
                    .arg(m / kHour)
                    .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                    .arg(seconds);
    }
    return valueMs < 0 ? QLatin1Char('-') + shown : shown;
}

void TimerService::updateTicking()
{
    // Looks at every timer, not just the active one, so setActive() need not call this.
    const bool needed = std::any_of(m_timers.cbegin(), m_timers.cend(), [](const T &timer) {
        return timer.running || timer.tipo == kOra;
    });
    // Starting an active QTimer again would restart its interval and delay the next tick.
    if (needed && !m_tickTimer.isActive())
        m_tickTimer.start();
    else if (!needed)
        m_tickTimer.stop();
}

void TimerService::checkDisplay()
{
    const QString shown = display();
    if (shown == m_lastDisplay)
        return;
    // Only this method stores the text. After a tick() emitted elsewhere, one more may follow from
    // here for the same text.
    m_lastDisplay = shown;
    Q_EMIT tick();
}
