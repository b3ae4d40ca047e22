#pragma once

#include "model/records.h"

#include <QJsonObject>

// The song and event documents of the library: records to the JSON their files hold and back.
// Reading is lenient: a missing key or a value of the wrong type reads as the empty value, and
// missing rundown, block and slide ids are made anew. The id a file holds is not trusted; the
// library sets it from the file name.
QJsonObject songToJson(const SongData &song);
SongData songFromJson(const QJsonObject &object);
QJsonObject eventToJson(const EventData &event);
EventData eventFromJson(const QJsonObject &object);
