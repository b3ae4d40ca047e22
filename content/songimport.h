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

// The text of a song text file's bytes. A byte-order mark names the encoding (UTF-8, UTF-16 in
// either order); without one, bytes that are valid UTF-8 are UTF-8, and any others Windows-1252,
// as files saved by older Windows programs are (Latin-1 files read the same). False, with *text
// empty, when the bytes are no text: control characters other than tab, line feed, carriage
// return and form feed (NUL among them), or not what their byte-order mark says.
bool decodeText(const QByteArray &bytes, QString *text);

// Reads an OpenLyrics document. A document that is not well-formed gives an empty song and the
// XML reader's error text in *error when given.
Song parseOpenLyrics(const QByteArray &xml, QString *error = nullptr);

} // namespace SongImport
