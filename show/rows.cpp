#include "show/rows.h"

#include <QStringList>
#include <QVariantList>

namespace {

const QString keyKey = QStringLiteral("key");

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
    return {{keyKey, rundown.id},
            {QStringLiteral("nome"), rundown.nome},
            {QStringLiteral("giorno"), day},
            {QStringLiteral("elementi"), int(rundown.elementi.size())}};
}

QVariantMap block(const BuiltItem &item)
{
    return {{keyKey, item.key},
            {QStringLiteral("tipo"), item.tipo},
            {QStringLiteral("titolo"), item.titolo},
            {QStringLiteral("sottotitolo"), item.sottotitolo},
            {QStringLiteral("slide"), int(item.slides.size())},
            {QStringLiteral("template"), item.templ},
            {QStringLiteral("avvisi"), item.avvisi}};
}

QVariantMap slide(const BuiltSlide &slide, int index, const QString &poster)
{
    return {{keyKey, slide.key},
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

QVariantMap song(const SongData &song)
{
    int slides = 0;
    for (const SongGroupData &group : song.gruppi)
        slides += int(group.slide.size());
    return {{keyKey, song.id},
            {QStringLiteral("titolo"), song.titolo},
            {QStringLiteral("autori"), song.autori},
            {QStringLiteral("gruppi"), int(song.gruppi.size())},
            {QStringLiteral("slide"), slides},
            {QStringLiteral("fonte"), song.fonte}};
}

QVariantMap currentInfo(const BuiltItem &item, const SongData *song)
{
    QStringList sigle;
    if (item.tipo == QStringLiteral("canzone") && song) {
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
    const QString use = stored.contains(QStringLiteral("uso"))
                            ? stored.value(QStringLiteral("uso")).toString()
                            : QStringLiteral("slide");
    return {{QStringLiteral("id"), id},
            {QStringLiteral("nome"), stored.value(QStringLiteral("nome")).toString()},
            {QStringLiteral("uso"), use}};
}

} // namespace Rows
