#pragma once

#include <QString>

// Keys of the maps that several parts read and write by name: list rows, templates and the
// background meta and rows. The fields of the song and event documents are named by their
// codecs (model/documents.cpp).
namespace Keys {

// The identity of every row of a list model.
inline const QString key = QStringLiteral("key");

// A template and its elements.
inline const QString name = QStringLiteral("nome");
inline const QString use = QStringLiteral("uso");
inline const QString canvas = QStringLiteral("canvas");
inline const QString elements = QStringLiteral("elementi");
inline const QString kind = QStringLiteral("tipo");
inline const QString content = QStringLiteral("contenuto");
inline const QString source = QStringLiteral("src");

// "sfondi.json": the object of background names (and special keys) to their meta entries.
inline const QString backgrounds = QStringLiteral("sfondi");
// A background's meta entry and row.
inline const QString url = QStringLiteral("url");
inline const QString thumbnail = QStringLiteral("miniatura");
inline const QString tone = QStringLiteral("tono");

} // namespace Keys

// Values of those keys.
namespace TemplateUses {

// A template without "uso" is one too.
inline const QString slide = QStringLiteral("slide");

} // namespace TemplateUses

namespace Tones {

inline const QString light = QStringLiteral("chiaro");
inline const QString dark = QStringLiteral("scuro");

} // namespace Tones

// The templates the program falls back on: the song one and the Bible one.
namespace TemplateIds {

inline const QString songs = QStringLiteral("vesk");
inline const QString bible = QStringLiteral("bibbia");

} // namespace TemplateIds

// A template element showing text, and the placeholder of the slide's own text.
namespace TemplateElements {

inline const QString text = QStringLiteral("testo");
inline const QString textPlaceholder = QStringLiteral("{testo}");

} // namespace TemplateElements
