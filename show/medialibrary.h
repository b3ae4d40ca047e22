#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>

class BlockEditing;
class LinkedFiles;
class ShowContext;
class VideoPosters;

// How often the event texts mention a media path: the path as the event files write it (a JSON
// string, quotes and escapes included), plus every path inside it when it names a folder.
int countUses(const QList<QByteArray> &eventTexts, const QString &mediaPath);

// Megabytes as the operator reads them: decimal, one decimal digit, a dot in every language.
QString megabytes(qint64 bytes);

// The media the library holds or links, as the media panel sees them: its rows, the slides a row
// gives, how much the events use each, and taking media, events and unused files out of the
// library into its trash. Paths are "media/…" for library media and absolute for linked files.
class MediaLibrary
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    // What the controller does for the area: picture URLs of linked files, its two signals, and
    // the library files a running collect has filled but no event names yet.
    struct Hooks
    {
        std::function<QString(const QString &url)> imageSource;
        std::function<void()> mediaChanged;
        std::function<void()> eventsChanged;
        std::function<QSet<QString>()> collectedSoFar;
    };

    MediaLibrary(ShowContext &context, BlockEditing &blocks, LinkedFiles &linkedFiles,
                 VideoPosters &posters, Hooks hooks);

    // The panel's rows: linked files in list order, then the media folder newest first.
    QVariantList mediaFiles();
    // The free slides of a media path (a file, or a presentation's page folder) and the title a
    // new block of them gets; empty for a refused or missing path, the title then untouched.
    QList<FreeSlide> librarySlides(const QString &mediaPath, QString *title) const;
    // A folder always gets a block of its own; a picture or video goes into the current free
    // block when there is one.
    QString addMedia(const QString &mediaPath);
    // The media's slides into a free block of the current rundown, else into a new free block
    // at blockIndex (negative: after the current block), which becomes current.
    QString addMediaTo(const QString &mediaPath, const QString &uid, int slideIndex, int blockIndex);

    // The text of every event file of the library; files that cannot be read are left out.
    QList<QByteArray> allEventsJson() const;
    int mediaUses(const QString &mediaPath) const;
    // A linked file leaves the list and stays where it is; a library file goes to the trash.
    bool deleteMedia(const QString &mediaPath);
    // Never the last event; the open one only once another could be opened instead.
    bool deleteEvent(const QString &id);
    // Over the open event's media: the missing ones, and the linked ones that are there.
    int missingMedia();
    int linkedInEvent();
    // Opens the folder that holds the media with the desktop's file browser.
    void revealMedia(const QString &mediaPath) const;

    // Entries of the media folder and links that no event uses; audio tracks and the files of a
    // running collect count as used.
    QVariantList unusedMedia() const;
    QString removeUnusedMedia();
    qint64 trashBytes() const;
    void emptyTrash();

private:
    // The open event's linked media asked for at once, so their answers come in one wait.
    void prefetchLinked(const QStringList &paths);

    ShowContext &m_context;
    BlockEditing &m_blocks;
    LinkedFiles &m_linkedFiles;
    VideoPosters &m_posters;
    Hooks m_hooks;
};
