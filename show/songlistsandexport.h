#pragma once

#include <QString>
#include <QStringList>

class KeyedListModel;
class ShowContext;

// The song lists of the export dialog (the current rundown's songs, the whole library, the
// rundown's label) and the export itself: a PDF songbook, or one OpenLyrics or text file per song
// in a folder. Every outcome goes to the operator as one message.
class SongListsAndExport
{
public:
    // The rundowns and songs models give the rundown label and the library's title order.
    SongListsAndExport(ShowContext &context, const KeyedListModel &scalette,
                       const KeyedListModel &songs);

    QStringList scalettaSongIds() const;
    QStringList allSongIds() const;
    QString scalettaLabel() const;
    // target is a local path: the PDF file, or the folder of the other formats. Returns the
    // message it posts, or an empty text when there was nothing to export.
    QString exportSongs(const QStringList &songIds, const QString &format, const QString &target,
                        const QString &header);

private:
    ShowContext &m_context;
    const KeyedListModel &m_scalette;
    const KeyedListModel &m_songs;
};
