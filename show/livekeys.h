#pragma once

#include <QString>

// The keys of the on-air text map (`Live.text`). The output views and the remote-control page
// read the map by these names, so they are written down once, here.
namespace LiveKeys {

inline const QString key = QStringLiteral("key"); // the slide key
inline const QString element = QStringLiteral("elemento"); // the block's uid
inline const QString text = QStringLiteral("testo");
inline const QString reference = QStringLiteral("riferimento");
inline const QString style = QStringLiteral("stile");
inline const QString templ = QStringLiteral("template");
inline const QString media = QStringLiteral("media");
inline const QString mediaKind = QStringLiteral("tipoMedia");
inline const QString mediaMissing = QStringLiteral("mediaMancante");
inline const QString composition = QStringLiteral("composizione");

} // namespace LiveKeys
