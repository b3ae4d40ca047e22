#pragma once

#include "model/records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class BackgroundService;
class BlockEditing;
class ShowContext;
struct Song;

// Outside files and library media brought into the show from the director window: song files
// into the library and the rundown, pictures and videos into the backgrounds, library media as
// free blocks. Every entry point returns one report in the operator's words and posts it; the
// paths come already converted from whatever the user interface passed.
class MediaImport
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    MediaImport(ShowContext &context, BackgroundService &backgrounds, BlockEditing &blocks);

    // Song files into the library and, as blocks, into the current rundown at index (negative:
    // after the current block).
    QString importFilesAt(const QStringList &paths, int index);
    // Pictures and videos copied into the backgrounds; a category, when given, becomes theirs.
    QString importBackgrounds(const QStringList &paths, const QString &category);
    // Files dropped on the rundown: media become backgrounds, the rest songs at index.
    QString dropFiles(const QStringList &paths, int index);
    // Files for a block: pictures and videos become linked slides of that free block (else of a
    // new block "Media" after the current one), other files songs after the current block.
    // mediaAdded tells whether linked media were registered.
    QString dropOnBlock(const QString &uid, const QStringList &paths, bool *mediaAdded);

private:
    QString importOne(const QString &path, QString *error);
    QString importSong(Song song, const QString &source, QString *error);
    // Song blocks go into the rundown from position on, in the order of the paths.
    QString importSongFiles(const QStringList &paths, int scaletta, int position);
    // The row after the current block's; 0 when no block is current.
    int afterCurrent() const;

    ShowContext &m_context;
    BackgroundService &m_backgrounds;
    BlockEditing &m_blocks;
};
