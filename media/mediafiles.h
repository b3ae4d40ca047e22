#pragma once

#include <QStringList>

class QString;

// The picture and video files the program shows, told by their suffix in any case.
namespace MediaFiles {

bool isPicture(const QString &path);
bool isVideo(const QString &path);
inline bool isMedia(const QString &path) { return isPicture(path) || isVideo(path); }
// "*.<suffix>" for every picture and video suffix, for folder listings.
const QStringList &nameFilters();

} // namespace MediaFiles
