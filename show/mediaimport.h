#pragma once

#include "model/records.h"
#include "show/backgroundcopies.h"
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
    // owner guards the completions of background copies; copiesChanged follows copying() and
    // copyProgress().
    MediaImport(QObject *owner, ShowContext &context, BackgroundService &backgrounds,
                BlockEditing &blocks, PresentationJobs &presentations, LinkedFiles &linkedFiles,
                std::function<void()> copiesChanged);

    // Song files into the library and, with addToRundown, as song blocks into the current
    // rundown at index (negative: after the current block). ProPresenter presentations without
    // lyrics become free blocks there either way. A report that refuses files or brought nothing
    // in is posted as a failure. The files are read off the window: when that takes longer than
    // a brief wait the report says so, and the final one is posted when the reading ends; the
    // rundown and the place are those of the call. Should another event be open by then, the
    // songs are stored and their blocks left out, as the report says.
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

    // The user's ProPresenter libraries: "nome", "percorso" and "file" (its documents).
    QVariantList proPresenterLibraries() const;
    // A ProPresenter document without lyrics as a free block of its pictures, videos and texts,
    // the media used where they are now. A block without slides comes with the reason in
    // *warning; one whose media are partly missing with a note.
    EventElement proPresentationBlock(const QString &path, QString *warning);

    // Song files being read for an import whose report is still to come.
    bool readingSongFiles() const { return m_reads.reading(); }

private:
    // Gives a report to the caller, or posts it when it comes after the call.
    using Answer = std::function<void(const QString &report, bool failed)>;
    // The report start gives its answer before returning true; else interim, and the report is
    // posted when it comes.
    QString answered(const std::function<bool(const Answer &answer)> &start, const QString &interim,
                     bool *failed);
    // The reports of importFiles and importBackgrounds, not yet posted; *failed tells whether a
    // file was refused or nothing came in.
    QString songFilesReport(const QStringList &paths, int index, bool addToRundown, bool *failed);
    QString backgroundsReport(const QStringList &paths, const QString &category, bool *failed);
    // Reads the song files and gives them to report, now or when they are read.
    using FilesReport
        = std::function<QString(const QList<SongFileReads::File> &files, bool *failed)>;
    QString readSongFiles(const QStringList &paths, const FilesReport &report, bool *failed);
    // The event a call was made in, by its id: blocks read later go there only while it is open.
    struct CallEvent
    {
        QString id;
        QString name;
    };
    CallEvent callEvent() const;
    bool isOpen(const CallEvent &event) const;
    // importFolder's report once its files are read, with the rundown and place of the call;
    // with the call's event no longer open, songs only.
    QString folderReport(const QList<SongFileReads::File> &files, const QString &name,
                         const CallEvent &event, const QString &current, int position,
                         bool *failed);
    // The final report of a background copy, once its files are in (categories set, list
    // rescanned).
    // media: the files copied, each once, in the order of outcomes.
    QString copiedReport(const QStringList &openable, QStringList refused,
                         const QStringList &media,
                         const QList<BackgroundCopies::Outcome> &outcomes,
                         const QString &category, bool *failed);
    void tell(const QString &report, bool failed);
    // Whether a ProPresenter document among the files is a presentation showing pictures or
    // videos.
    static bool holdsPicturePresentation(const QList<SongFileReads::File> &files);
    // The free block of a ProPresenter document's slides; see proPresentationBlock.
    EventElement presentationBlock(const QString &path, const QList<ProPresenter::Slide> &cues,
                                   QString *warning);

    // The id of the stored song, or empty with the reason in *error. When the song is already in
    // the library, *stored (if given) gets that song's id.
    QString importOne(const SongFileReads::File &file, QString *error, QString *stored = nullptr);
    QString importSong(Song song, const QString &source, QString *error, QString *stored = nullptr);
    // Song blocks (with addToRundown) and presentation blocks go into the rundown from position
    // on, in the order of the files. *failed tells whether a file was refused or nothing came in.
    // Given leftOut (the call's event, no longer open), the blocks are counted there instead and
    // only the songs are stored.
    QString importSongFiles(const QList<SongFileReads::File> &files, int scaletta, int position,
                            bool addToRundown, bool *failed, const CallEvent *leftOut = nullptr);
    // The row after the current block's; 0 when no block is current.
    int afterCurrent() const;
    // A rundown's id by its index, and back (-1 when it is gone).
    QString rundownId(int scaletta) const;
    int rundownIndex(const QString &id) const;

    ShowContext &m_context;
    BackgroundService &m_backgrounds;
    BlockEditing &m_blocks;
    PresentationJobs &m_presentations;
    LinkedFiles &m_linkedFiles;
    BackgroundCopies m_copies;
    SongFileReads m_reads;
    // Pictures and videos of presentations found at another path during one import.
    int m_relocatedMedia = 0;
};
