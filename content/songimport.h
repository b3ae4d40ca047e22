#pragma once

#include "model/song.h"

#include <QByteArray>
#include <QString>

// The plain-text song format: normalising pasted text, section labels, group codes and parsing.
namespace SongImport {

// Normalises spaces, line ends and quotes, and trims every line and the whole text.
QString plainText(const QString &text);

// The short group code of a label ("Strofa 2" -> "S2", "Ritornello" -> "R").
QString abbreviation(const QString &label);

// True when the (trimmed) line is a section label; the label goes to *label when given.
bool isLabelLine(const QString &line, QString *label = nullptr);

// Parses a whole song text; never fails.
Song parse(const QString &text);

// Reads an OpenLyrics document. A document that is not well-formed gives an empty song and the
// XML reader's error text in *error when given.
Song parseOpenLyrics(const QByteArray &xml, QString *error = nullptr);

} // namespace SongImport
