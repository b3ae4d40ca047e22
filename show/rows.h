#pragma once

#include "content/slidebuilder.h"
#include "model/records.h"

#include <QString>
#include <QVariantMap>

// The rows of the controller's lists, made from the records they show. Pure functions: the
// controller gathers the records and hands the rows to its list models.
namespace Rows {

// A rundown of the open event: "key", "nome", "giorno" (its day's name) and "elementi" (how
// many blocks it holds).
QVariantMap rundown(const Scaletta &rundown, const QString &day);
// A built block of the current rundown.
QVariantMap block(const BuiltItem &item);
// A slide of the current block at its index, with the poster of a video slide (empty when
// there is none yet).
QVariantMap slide(const BuiltSlide &slide, int index, const QString &poster);
// A song of the library; previous, the row the list holds at that place, is handed back when it
// already shows the song as it is.
QVariantMap song(const SongData &song, const QVariantMap &previous = {});
// What the user interface shows of the current block; the song gives the group abbreviations
// of a song block and may be null.
QVariantMap currentInfo(const BuiltItem &item, const SongData *song);
// An event of the library by id and stored name.
QVariantMap event(const QString &id, const QString &name);
// A template of the library as its file holds it; "uso" is "slide" when the file has none.
QVariantMap templateEntry(const QString &id, const QVariantMap &stored);

} // namespace Rows
