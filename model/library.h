#pragma once

#include "model/records.h"

#include <QJsonObject>
#include <QString>

// The content library on disk: songs, events, templates, backgrounds and media of one folder.
class Library
{
public:
    // Song and event documents (JSON codecs).
    static QJsonObject songToJson(const SongData &song);
    static SongData songFromJson(const QJsonObject &object);
    static QJsonObject eventToJson(const EventData &event);
    static EventData eventFromJson(const QJsonObject &object);
};
