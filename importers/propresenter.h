#pragma once

#include "model/song.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The ProPresenter 7 reader: ".pro" documents as songs or as presentation slides, their media
// files found again, and the user's ProPresenter library folders. Read only.
namespace ProPresenter {

// One slide of a presentation: either a text or the path of a picture or video.
struct Slide
{
    QString text;
    QString mediaPath;

    bool operator==(const Slide &) const = default;
};

// A document as a song. An unreadable document gives an empty song and "non è un file
// ProPresenter 7 leggibile" in *error; one without slide text gives the song's title and CCLI
// values and "nessuna slide con testo". Otherwise *error is left as it is.
Song parse(const QByteArray &bytes, QString *error = nullptr);

// A document as a flat list of slides, cues in the order their groups first name them.
QList<Slide> presentationSlides(const QByteArray &bytes);

// Where a media file named by a document exists now: the stored path itself, else the stored
// path's tails (longest first) under each root. Without roots the usual folders of the home are
// searched. Empty when nothing is found.
QString locateMedia(const QString &storedPath, const QList<QString> &roots);

// The user's ProPresenter library folders that directly hold at least one document.
QList<QString> libraryFolders();

// The plain text of an RTF document: line breaks kept, every formatting dropped, lines trimmed.
QString rtfToText(const QByteArray &rtf);

} // namespace ProPresenter
