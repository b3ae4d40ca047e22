#pragma once

#include <QString>

// What a rundown block is: its "tipo" in the event documents.
namespace BlockKinds {

inline const QString song = QStringLiteral("canzone");
inline const QString bible = QStringLiteral("bibbia");
inline const QString passage = QStringLiteral("passo");
inline const QString free = QStringLiteral("libero");

} // namespace BlockKinds

// What a slide of a free block shows: its "tipo" in the event documents. The media kinds are
// also the "tipoMedia" of a built slide.
namespace SlideKinds {

inline const QString text = QStringLiteral("testo");
inline const QString picture = QStringLiteral("immagine");
inline const QString video = QStringLiteral("video");
inline const QString composition = QStringLiteral("composizione");

} // namespace SlideKinds
