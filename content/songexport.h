#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Library songs written out for other programs and for print: OpenLyrics 0.9, plain text and an
// A4 songbook; and the free file name each exported song gets.
namespace SongExport {

// The OpenLyrics verse name of a group, unique among *given, to which it is appended.
QString openLyricsName(const SongGroupData &group, QStringList *given);

// The whole OpenLyrics 0.9 document of a song, as UTF-8.
QByteArray toOpenLyrics(const SongData &song);

// The song in the plain-text format the song reader takes back.
QString toText(const SongData &song);

// The title as a file's base name: trimmed, with "-" for every character a file name cannot hold
// on some system; empty when the title is.
QString fileBase(const QString &title);

// folder joined with a file name made from the title that no file in the folder has yet.
QString fileName(const QString &title, const QString &suffix, const QString &folder);

// Prints the songs as an A4 PDF songbook, one song per page; header goes above each song when
// not empty. False with the reason in *error when nothing or no file was written.
bool toPdf(const QList<SongData> &songs, const QString &path, const QString &header,
           QString *error = nullptr);

} // namespace SongExport
