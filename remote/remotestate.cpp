/*
 * Takes a snapshot of the show and turns it into the JSON document a phone reads. The services are
 * read once into plain members, and the writing step then uses those members alone, so the
 * document describes the moment of the reading. Rows travel as variant maps whose fields are
 * looked up by name, and a field a row lacks becomes an empty string. The timer part is the one
 * optional piece: it is both gathered and written only when a timer service was passed in.
 */
#include "remote/remotestate.h"

#include "audio/timerservice.h"
#include "model/keyedlistmodel.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// Copies the rows in model order into a list of its own, so later changes to the model don't reach
// the snapshot.
QVariantList rowsOf(const KeyedListModel &model)
{
    QVariantList rows;
    rows.reserve(model.count());
    for (int i = 0; i < model.count(); ++i)
        rows.append(model.get(i));
    return rows;
}

// A key the row lacks yields an invalid variant and so an empty string; callers need no check of
// their own.
QString text(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString();
}

} // namespace

RemoteState RemoteState::of(ShowController &show, const LiveState &live,
                            SettingsController &settings, const TimerService *timers)
{
    RemoteState state;
    state.event = show.eventName();
    state.rundownLabel = show.scalettaLabel();
    state.blocks = rowsOf(*show.items());
    state.currentBlock = show.currentUid();
    state.slides = rowsOf(*show.slides());
    state.onAirKey = live.textKey();
    // The key above is taken whether or not the text is on, but the text itself only while it is
    // on. A phone can therefore get a key together with an empty on-air text.
    if (live.textOn())
        state.onAirText = text(live.text(), "testo");
    state.nextText = text(show.nextSlide(), "testo");
    state.output = live.outputOn();
    state.logo = live.logoOn();
    state.background = live.backgroundKey();
    state.language = settings.language();
    state.stageMessage = live.stageMessage();
    state.audienceMessage = live.audienceMessage();
    state.recentMessages = settings.recentMessages();
    // Without the service hasTimers stays false, which is what makes toJson() leave the timer keys
    // out.
    if (timers) {
        state.hasTimers = true;
        state.timers = timers->list();
        state.activeTimer = timers->activeId();
        state.activeTimerName = timers->activeName();
        // Uses the id read two lines above, so activeTimer has to be filled first.
        state.activeTimerValue = timers->displayOf(state.activeTimer);
        state.timerOver = timers->over();
        state.timerRunning = timers->running();
    }
    return state;
}

// The checks run from the most specific to the least: a row with its own text shows it even if it
// also has media, and a composition is named as such whatever its media type is.
QString RemoteState::slideText(const QVariantMap &row)
{
    QString result = text(row, "testo");
    if (!result.isEmpty())
        return result;
    const QString media = text(row, "tipoMedia");
    // The translation context is "RemoteServer", not this struct's name; Qt finds translations by
    // context and source text, so changing either loses them.
    if (row.value(QStringLiteral("composizione")).toBool())
        return QCoreApplication::translate("RemoteServer", "[composizione]");
    if (media == QLatin1String("video"))
        return QCoreApplication::translate("RemoteServer", "[video]");
    // Any media type other than "video" counts as an image.
    if (!media.isEmpty())
        return QCoreApplication::translate("RemoteServer", "[immagine]");
    // Empty at this point: the row has neither text, composition nor media.
    return result;
}

// The keys are the contract with the page that reads the document, so renaming a member is
// harmless but renaming a key is not.
QJsonObject RemoteState::toJson() const
{
    QJsonArray blockArray;
    for (const QVariant &value : blocks) {
        const QVariantMap row = value.toMap();
        blockArray.append(QJsonObject{{QStringLiteral("chiave"), text(row, "key")},
                                      {QStringLiteral("titolo"), text(row, "titolo")},
                                      {QStringLiteral("tipo"), text(row, "tipo")}});
    }
    QJsonArray slideArray;
    for (const QVariant &value : slides) {
        const QVariantMap row = value.toMap();
        slideArray.append(QJsonObject{{QStringLiteral("chiave"), text(row, "key")},
                                      {QStringLiteral("etichetta"), text(row, "etichetta")},
                                      {QStringLiteral("testo"), slideText(row)}});
    }

    // "messaggio" carries a single text, and the stage message wins over the audience one. The two
    // flags after it are set independently: with both messages present, both are true while only
    // the stage text is sent.
    QJsonObject state{
        {QStringLiteral("evento"), event},
        {QStringLiteral("scaletta"), rundownLabel},
        {QStringLiteral("blocchi"), blockArray},
        {QStringLiteral("bloccoAttivo"), currentBlock},
        {QStringLiteral("slide"), slideArray},
        {QStringLiteral("inOnda"), onAirKey},
        {QStringLiteral("testoInOnda"), onAirText},
        {QStringLiteral("successivo"), nextText},
        {QStringLiteral("diretta"), output},
        {QStringLiteral("logo"), logo},
        {QStringLiteral("sfondo"), background},
        {QStringLiteral("lingua"), language},
        {QStringLiteral("messaggio"), stageMessage.isEmpty() ? audienceMessage : stageMessage},
        {QStringLiteral("messaggioPalco"), !stageMessage.isEmpty()},
        {QStringLiteral("messaggioPubblico"), !audienceMessage.isEmpty()},
        {QStringLiteral("messaggiRecenti"), QJsonArray::fromStringList(recentMessages)}};
    // Both "timer" and "timers" are then absent from the document, rather than present and empty.
    if (!hasTimers)
        return state;

    QJsonArray timerArray;
    // The kind has no member of its own; it is picked from the row marked active while the list is
    // written, and stays empty if no row is.
    QString activeKind;
    for (const QVariant &value : timers) {
        const QVariantMap row = value.toMap();
        timerArray.append(QJsonObject{{QStringLiteral("chiave"), text(row, "id")},
                                      {QStringLiteral("nome"), text(row, "nome")}});
        if (row.value(QStringLiteral("attivo")).toBool())
            activeKind = text(row, "tipo");
    }
    state.insert(QStringLiteral("timer"), QJsonObject{{QStringLiteral("nome"), activeTimerName},
                                                      {QStringLiteral("chiave"), activeTimer},
                                                      {QStringLiteral("tipo"), activeKind},
                                                      {QStringLiteral("valore"), activeTimerValue},
                                                      {QStringLiteral("scaduto"), timerOver},
                                                      {QStringLiteral("va"), timerRunning}});
    state.insert(QStringLiteral("timers"), timerArray);
    return state;
}
