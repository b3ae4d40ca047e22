#pragma once

#include "model/records.h"
#include "show/backgroundcopies.h"
#include "show/songfileimport.h"
#include "show/songfilereads.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class BackgroundService;
class BlockEditing;
class LinkedFiles;
class PresentationJobs;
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
    struct Hooks
    {
        // copying() or copyProgress() changed.
        std::function<void()> copiesChanged;
        // The report of song files that came after the call that asked for them, with the number
        // lastSongReading() gave after that call.
        std::function<void(int reading, const QString &report, bool failed)> songFilesReported;
    };
    // owner guards the completions of background copies and song files.
    MediaImport(QObject *owner, ShowContext &context, BackgroundService &backgrounds,
                BlockEditing &blocks, PresentationJobs &presentations, LinkedFiles &linkedFiles,
                Hooks hooks);

    // Song files into the library and, with addToRundown, as song blocks into the current
    // rundown at index (negative: after the current block). ProPresenter presentations without
    // lyrics become free blocks there either way. A report that refuses files or brought nothing
    // in is posted as a failure. The files are read off the window, and many are stored a slice
    // at a time between frames: when the import does not end within the call the report says so
    // ("Canzoni in lettura"), and the final one is posted when it ends; the rundown and the
    // place are those of the call. Should another event be open by then, the songs are stored
    // and their blocks left out, as the report says. Songs and blocks are one step of the
    // history.
    QString importFiles(const QStringList &paths, int index, bool addToRundown);
    // Pictures and videos copied into the backgrounds; a category, when given, becomes theirs.
    // A copy not done at once goes on meanwhile: the report then says so, and the final one is
    // posted when it ends.
    QString importBackgrounds(const QStringList &paths, const QString &category);
    // Background copies under way, their progress (0 to 1), and stopping them.
    bool copying() const { return m_copies.copying(); }
    double copyProgress() const { return m_copies.progress(); }
    void cancelCopies() { m_copies.cancel(); }
    // Files dropped on the rundown: media become backgrounds, the rest songs at index.
    QString dropFiles(const QStringList &paths, int index);
    // The song files and ProPresenter documents of one folder (not its sub-folders) into the
    // library; picture presentations go to the rundown named after the folder, made when needed
    // and then made current. Read off the window as importFiles reads, and like it leaves the
    // blocks out when the call's event is no longer open.
    QString importFolder(const QString &path);
    // Files for a block: pictures and videos become linked slides of that free block (else of a
    // new block "Media" after the current one), presentations its pages (else blocks of their
    // own), other files songs after the current block.
    // mediaAdded tells whether linked media were registered.
    QString dropOnBlock(const QString &uid, const QStringList &paths, bool *mediaAdded);

    // The largest song file read: far above any real song, far below what would hurt.
    static constexpr qint64 MaxSongFileBytes = 8 * 1048576;
    // The number of the last song import whose report the call that asked for it did not give:
    // songFilesReported brings it with that number. 0 before the first.
    int lastSongReading() const { return m_lastSongReading; }

    // The user's ProPresenter libraries: "nome", "percorso" and "file" (its documents).
    QVariantList proPresenterLibraries() const;
    // A ProPresenter document without lyrics as a free block of its pictures, videos and texts
    // (see SongFileImport::presentationBlock).
    EventElement proPresentationBlock(const QString &path, QString *warning);

    // Song files being read or stored for an import whose report is still to come.
    bool readingSongFiles() const { return m_reads.reading() || m_songs.storing(); }

private:
    // Gives a report to the caller, or posts it when it comes after the call.
    using Answer = std::function<void(const QString &report, bool failed)>;
    // The report start gives its answer before returning true; else interim, and the report is
    // posted when it comes (and given to late, if set). *later tells which.
    QString answered(const std::function<bool(const Answer &answer)> &start, const QString &interim,
                     bool *failed, const Answer &late = {}, bool *later = nullptr);
    // The reports of importFiles and importBackgrounds, not yet posted; *failed tells whether a
    // file was refused or nothing came in.
    QString songFilesReport(const QStringList &paths, int index, bool addToRundown, bool *failed);
    QString backgroundsReport(const QStringList &paths, const QString &category, bool *failed);
    // Reads the song files and stores them where asked, giving the report now or when it comes.
    QString importSongFiles(const QStringList &paths, const SongFileImport::Destination &where,
                            bool *failed);
    SongFileImport::CallEvent callEvent() const;
    // The final report of a background copy, once its files are in (categories set, list
    // rescanned).
    // media: the files copied, each once, in the order of outcomes.
    QString copiedReport(const QStringList &openable, QStringList refused,
                         const QStringList &media,
                         const QList<BackgroundCopies::Outcome> &outcomes,
                         const QString &category, bool *failed);
    void tell(const QString &report, bool failed);

    // The row after the current block's; 0 when no block is current.
    int afterCurrent() const;
    // A rundown's id by its index.
    QString rundownId(int scaletta) const;

    ShowContext &m_context;
    BackgroundService &m_backgrounds;
    BlockEditing &m_blocks;
    PresentationJobs &m_presentations;
    LinkedFiles &m_linkedFiles;
    BackgroundCopies m_copies;
    SongFileReads m_reads;
    SongFileImport m_songs;
    Hooks m_hooks;
    int m_lastSongReading = 0;
};
