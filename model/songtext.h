#pragma once

#include "model/song.h"

#include <QString>

// The line rules of the plain-text song form, shared by the song's own text
// (SongData::asText) and the text reader (SongImport::parse), so that the two agree.
namespace SongText {

// Normalises spaces, line ends and quotes, and trims every line and the whole text.
QString plainText(const QString &text);

// plainText on a single line: the lines joined with one space. Header values and group names
// are written on one line of the text.
QString oneLine(const QString &text);

// The short group code of a label ("Strofa 2" -> "S2", "Ritornello" -> "R").
QString abbreviation(const QString &label);

// True when the (trimmed) line is a section label; the label goes to *label when given.
bool isLabelLine(const QString &line, QString *label = nullptr);

// The group a label names, without slides: "Strofa 1 · S1a" gives its code after the last
// " · ", any other label the code abbreviation() derives from it.
SongGroup labelGroup(const QString &label);

// A lyric line that would read as a label, or an empty line of a slide, is written with one
// more leading backslash; the reader takes that one away.
QString escaped(const QString &lyricLine);
// The lyric an escaped line stands for; false for any other line.
bool unescaped(const QString &line, QString *lyric);

// The code itself when no group of the song has it (ignoring case), else its base without
// trailing digits followed by the first free number from 2.
QString freeCode(const Song &song, const QString &code);

// Adds a finished group as the text reader does and returns the code the order cites: a group
// without slides is left out (empty code), an identical repeat of an earlier group (same code,
// same slides) gives that group's code, a clashing code is renumbered.
QString addGroup(Song &song, SongGroup group);

} // namespace SongText
