/*
 * Carries out a command map from a phone by looking its name up in two tables. run() searches the
 * show rows first; names beginning with "timer" then go to the timer rows, provided the timer
 * service exists. The text a row returns is passed back unchanged, and empty text means the
 * command was accepted.
 */
#include "remote/remotecommands.h"

#include "audio/timerservice.h"
#include "output/settingscontroller.h"
#include "show/showcontroller.h"

const QString RemoteCommands::EmptyMessage = QStringLiteral("messaggio vuoto");
const QString RemoteCommands::NoTimers = QStringLiteral("niente timer");
const QString RemoteCommands::Unknown = QStringLiteral("comando sconosciuto");

namespace {

// Lives only for one run() call, because it holds references to the caller's objects and to
// run()'s local key.
struct Context
{
    const QVariantMap &command;
    const QString &key;
    ShowController &show;
    SettingsController &settings;
    TimerService *timers;

    // Uses timers without a null test, so only timer rows may call it: run() returns NoTimers
    // before it reaches them.
    QString active() const { return timers->activeId(); }
};

struct Row
{
    const char *name;
    // A row that needs a key does not match a command without one.
    bool needsKey;
    // Returns empty text on success or the error for the phone. It is a plain function pointer, so
    // a row's lambda cannot capture and must take what it needs from the context.
    QString (*act)(const Context &);
};

QString showMessage(const Context &c)
{
    // Trimmed before the cut, so blanks around the text do not count against the length.
    const QString text = c.command.value(QStringLiteral("testo"))
                             .toString()
                             .trimmed()
                             .left(RemoteCommands::MaxMessageLength);
    // A missing flag reads as false, so the command must name at least one destination.
    const bool stage = c.command.value(QStringLiteral("palco")).toBool();
    const bool audience = c.command.value(QStringLiteral("pubblico")).toBool();
    if (text.isEmpty() || (!stage && !audience))
        return RemoteCommands::EmptyMessage;
    c.show.showMessage(text, stage, audience);
    // Reached only by an accepted message, so refused texts do not enter the remembered ones.
    c.settings.rememberMessage(text);
    return {};
}

// Tested in this order; the first row whose name matches is carried out.
// clang-format off
const Row showRows[] = {
    {"avanti",       false, [](const Context &c) { c.show.next(); return QString(); }},
    {"indietro",     false, [](const Context &c) { c.show.prev(); return QString(); }},
    {"slide",        true,  [](const Context &c) { c.show.take(c.key); return QString(); }},
    {"blocco",       true,  [](const Context &c) { c.show.selectItem(c.key); return QString(); }},
    {"bloccoPrec",   false, [](const Context &c) { c.show.selectRelative(-1); return QString(); }},
    {"bloccoSucc",   false, [](const Context &c) { c.show.selectRelative(1); return QString(); }},
    {"logo",         false, [](const Context &c) { c.show.toggleLogo(); return QString(); }},
    {"testoVia",     false, [](const Context &c) { c.show.clearText(); return QString(); }},
    {"sfondoVia",    false, [](const Context &c) { c.show.clearBackground(); return QString(); }},
    {"messaggioVia", false, [](const Context &c) { c.show.clearMessages(); return QString(); }},
    {"messaggio",    false, showMessage},
};

// Each acts on the active timer; the service ignores an empty id.
const Row timerRows[] = {
    {"timer",       false, [](const Context &c) { c.timers->toggle(c.active()); return QString(); }},
    {"timerScegli", true,  [](const Context &c) { c.timers->setActive(c.key); return QString(); }},
    {"timerPiu",    false, [](const Context &c) { c.timers->addMinutes(c.active(), 1); return QString(); }},
    {"timerMeno",   false, [](const Context &c) { c.timers->addMinutes(c.active(), -1); return QString(); }},
    {"timerDaCapo", false, [](const Context &c) { c.timers->reset(c.active()); return QString(); }},
};
// clang-format on

template<size_t N>
const Row *match(const Row (&rows)[N], const QString &action, const QString &key)
{
    // A row that lacks its key is passed over, not reported: "slide" without "chiave" matches
    // nothing and run() answers Unknown.
    for (const Row &row : rows) {
        if (action == QLatin1String(row.name) && (!row.needsKey || !key.isEmpty()))
            return &row;
    }
    return nullptr;
}

} // namespace

QString RemoteCommands::run(const QVariantMap &command, ShowController &show,
                            SettingsController &settings, TimerService *timers)
{
    const QString action = command.value(QStringLiteral("azione")).toString();
    const QString key = command.value(QStringLiteral("chiave")).toString();
    const Context context{command, key, show, settings, timers};
    if (const Row *row = match(showRows, action, key))
        return row->act(context);
    if (!action.startsWith(QLatin1String("timer")))
        return Unknown;
    // Tested before the timer table, so without a service even an unlisted name such as "timerX"
    // gets NoTimers, not Unknown.
    if (!timers)
        return NoTimers;
    if (const Row *row = match(timerRows, action, key))
        return row->act(context);
    return Unknown;
}
