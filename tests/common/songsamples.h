#pragma once

#include "model/records.h"
#include "model/song.h"

#include <QStringList>

namespace TestSupport {

// The groups of an imported song as "code=name:slide|slide", for comparisons as text.
inline QStringList describe(const Song &song)
{
    QStringList out;
    for (const SongGroup &g : song.groups)
        out << g.abbreviation + QLatin1Char('=') + g.name + QLatin1Char(':')
                   + g.slides.join(QLatin1Char('|'));
    return out;
}

// A stored song group with one slide per text.
inline SongGroupData storedGroup(const QString &name, const QString &code, const QStringList &slides)
{
    SongGroupData g;
    g.nome = name;
    g.sigla = code;
    for (const QString &text : slides) {
        SongSlide slide;
        slide.testo = text;
        g.slide << slide;
    }
    return g;
}

} // namespace TestSupport
