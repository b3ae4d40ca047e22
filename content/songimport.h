#pragma once

#include "model/song.h"
#include "model/songtext.h"

#include <QByteArray>
#include <QString>

// The plain-text song format: normalising pasted text, section labels, group codes and parsing.
namespace SongImport {

// The line rules live beside the song record, which writes the same text form.
using SongText::abbreviation;
using SongText::isLabelLine;
using SongText::plainText;

// Parses a whole song text; never fails.
Song parse(const QString &text);

// Reads an OpenLyrics document. A document that is not well-formed gives an empty song and the
// XML reader's error text in *error when given.
Song parseOpenLyrics(const QByteArray &xml, QString *error = nullptr);

} // namespace SongImport
