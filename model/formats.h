#pragma once

#include <QString>

// The "formato" tags of the library's JSON documents: kind, "/", version.
namespace Formats {

// The key of a document's tag.
inline const QString key = QStringLiteral("formato");

inline const QString song = QStringLiteral("quorvella.canzone/1");
inline const QString event = QStringLiteral("quorvella.evento/1");
inline const QString templ = QStringLiteral("quorvella.template/1");
inline const QString backgrounds = QStringLiteral("quorvella.sfondi/1");
inline const QString linked = QStringLiteral("quorvella.media-collegati/1");
inline const QString playlist = QStringLiteral("quorvella.playlist/1");
inline const QString timer = QStringLiteral("quorvella.timer/1");

// Everything before the first "/" (the whole tag when there is none).
inline QString kind(const QString &tag)
{
    const qsizetype slash = tag.indexOf(QLatin1Char('/'));
    return slash < 0 ? tag : tag.left(slash);
}

// The decimal integer after the first "/" (up to a second one); -1 when missing or not a number.
inline int version(const QString &tag)
{
    if (!tag.contains(QLatin1Char('/')))
        return -1;
    bool ok = false;
    const int v = tag.section(QLatin1Char('/'), 1, 1).toInt(&ok, 10);
    return ok ? v : -1;
}

} // namespace Formats
