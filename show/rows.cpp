/*
 * Turns the records of the library and of the open event into maps that the list models and the
 * user interface read by field name. The rundown, block, slide and song rows carry the record's
 * own identifier under Keys::key, the name the controller uses to find them again; the current
 * block's details and the event and template entries use plain uid or id names instead. Nested
 * records are reduced to counts, so a row stays flat and cheap to compare.
 */
#include "show/rows.h"

#include "model/blockkinds.h"
#include "model/datakeys.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Each number is stored as an int in a variant of its own; an empty list of starts gives an empty
// list.
QVariantList intList(const QList<qint32> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const qint32 value : values)
        list.append(int(value));
    return list;
}

} // namespace

namespace Rows {

QVariantMap rundown(const Scaletta &rundown, const QString &day)
{
    return {{Keys::key, rundown.id},
            {QStringLiteral("nome"), rundown.nome},
            {QStringLiteral("giorno"), day},
            {QStringLiteral("elementi"), int(rundown.elementi.size())}};
}

// Here "slide" is a count; the slides themselves stay in the built item and get their rows from
// Rows::slide.
QVariantMap block(const BuiltItem &item)
{
    return {{Keys::key, item.key},
            {QStringLiteral("tipo"), item.tipo},
            {QStringLiteral("titolo"), item.titolo},
            {QStringLiteral("sottotitolo"), item.sottotitolo},
            {QStringLiteral("slide"), int(item.slides.size())},
            {QStringLiteral("template"), item.templ},
            {QStringLiteral("avvisi"), item.avvisi}};
}

QVariantMap slide(const BuiltSlide &slide, int index, const QString &poster)
{
    return {{Keys::key, slide.key},
            {QStringLiteral("testo"), slide.testo},
            {QStringLiteral("riferimento"), slide.riferimento},
            {QStringLiteral("etichetta"), slide.etichetta},
            {QStringLiteral("gruppo"), slide.gruppo},
            {QStringLiteral("stile"), slide.stile},
            {QStringLiteral("ripetuta"), slide.ripetuta},
            {QStringLiteral("slideId"), slide.slideId},
            {QStringLiteral("indice"), index},
            {QStringLiteral("media"), slide.media},
            {QStringLiteral("tipoMedia"), slide.tipoMedia},
            {QStringLiteral("mediaMancante"), slide.mediaMancante},
            {QStringLiteral("composizione"), slide.composizione},
            {QStringLiteral("locandina"), poster}};
}

QVariantMap song(const SongData &song, const QVariantMap &previous)
{
    // Each group counts once: groups of 2, 4 and 1 slides give 7.
    int slides = 0;
    for (const SongGroupData &group : song.gruppi)
        slides += int(group.slide.size());
    // These fields serve both the comparison and the new row. A field added here takes part in
    // both, and the array's size has to grow with it.
    const std::array<std::pair<QString, QVariant>, 6> fields{{
        {Keys::key, song.id},
        {QStringLiteral("titolo"), song.titolo},
        {QStringLiteral("autori"), song.autori},
        {QStringLiteral("gruppi"), int(song.gruppi.size())},
        {QStringLiteral("slide"), slides},
        {QStringLiteral("fonte"), song.fonte},
    }};
    // A large library rebuilds this list after every edit: a row equal to the one the list
    // already holds is handed back as it is, so nothing is allocated or compared deeply.
    const bool same = previous.size() == qsizetype(fields.size())
                      && std::all_of(fields.cbegin(), fields.cend(), [&](const auto &field) {
                             // The sizes were compared first, so finding each field with an equal
                             // value proves the whole row equal. A missing name counts as a
                             // difference.
                             const auto it = previous.constFind(field.first);
                             return it != previous.cend() && *it == field.second;
                         });
    if (same)
        return previous;
    QVariantMap row;
    for (const auto &[name, value] : fields)
        row.insert(name, value);
    return row;
}

QVariantMap currentInfo(const BuiltItem &item, const SongData *song)
{
    // Stays empty for a block of another kind or without its song; the "sigle" field is there
    // either way.
    QStringList sigle;
    if (item.tipo == BlockKinds::song && song) {
        for (const SongGroupData &group : song->gruppi)
            sigle.append(group.sigla);
    }
    return {
        {QStringLiteral("uid"), item.key},       {QStringLiteral("tipo"), item.tipo},
        {QStringLiteral("titolo"), item.titolo}, {QStringLiteral("sottotitolo"), item.sottotitolo},
        {QStringLiteral("ordine"), item.ordine}, {QStringLiteral("inizi"), intList(item.inizi)},
        {QStringLiteral("sigle"), sigle},        {QStringLiteral("template"), item.templ},
        {QStringLiteral("songId"), item.songId}, {QStringLiteral("avvisi"), item.avvisi}};
}

QVariantMap event(const QString &id, const QString &name)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("nome"), name}};
}

QVariantMap templateEntry(const QString &id, const QVariantMap &stored)
{
    // The test is for the key, not for its text: only a file without the key falls back to the
    // slide use.
    const QString use
        = stored.contains(Keys::use) ? stored.value(Keys::use).toString() : TemplateUses::slide;
    return {{QStringLiteral("id"), id},
            {Keys::name, stored.value(Keys::name).toString()},
            {Keys::use, use}};
}

} // namespace Rows
