#pragma once

#include "model/blockkinds.h"
#include "model/records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Sample blocks and slides for tests, as records and as the JSON a test writes into a library
// folder by hand.
namespace TestSupport {

inline FreeSlide textSlide(const QString &id, const QString &text)
{
    return FreeSlide{id, SlideKinds::text, text, {}, {}};
}

inline EventElement freeBlock(const QString &uid, const QList<FreeSlide> &slides,
                              const QString &title = QString())
{
    EventElement block;
    block.uid = uid;
    block.tipo = BlockKinds::free;
    block.titolo = title;
    block.slide = slides;
    return block;
}

inline EventElement songBlock(const QString &uid, const QString &songId)
{
    EventElement block;
    block.uid = uid;
    block.tipo = BlockKinds::song;
    block.canzone = songId;
    return block;
}

inline EventElement bibleBlock(const QString &uid, const QString &reference, const QString &bibleId)
{
    EventElement block;
    block.uid = uid;
    block.tipo = BlockKinds::bible;
    block.riferimento = reference;
    block.versione = bibleId;
    return block;
}

namespace Stored {

// A free slide showing the text, or the media of the given kind.
inline QJsonObject slide(const QString &id, const QString &kind, const QString &textOrMedia)
{
    QJsonObject s{{QStringLiteral("id"), id}, {QStringLiteral("tipo"), kind}};
    s.insert(kind == SlideKinds::text ? QStringLiteral("testo") : QStringLiteral("media"),
             textOrMedia);
    return s;
}

// A free block; without slides it gets one text slide "<uid>-1" showing its title.
inline QJsonObject freeBlock(const QString &uid, const QString &title, const QJsonArray &slides = {})
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("tipo"), BlockKinds::free},
            {QStringLiteral("titolo"), title},
            {QStringLiteral("slide"), slides.isEmpty() ? QJsonArray{slide(
                                          uid + QStringLiteral("-1"), SlideKinds::text, title)}
                                                       : slides}};
}

inline QJsonObject rundown(const QString &id, const QString &name, const QJsonArray &blocks)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("nome"), name},
            {QStringLiteral("elementi"), blocks}};
}

inline QJsonObject day(const QString &name, const QJsonArray &rundowns)
{
    return {{QStringLiteral("nome"), name}, {QStringLiteral("scalette"), rundowns}};
}

// An event document without a name.
inline QJsonObject event(const QString &id, const QJsonArray &days)
{
    return {{QStringLiteral("formato"), QStringLiteral("quorvella.evento/1")},
            {QStringLiteral("id"), id},
            {QStringLiteral("giorni"), days}};
}

} // namespace Stored

} // namespace TestSupport
