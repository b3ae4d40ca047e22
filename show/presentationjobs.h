#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class BlockEditing;
class ShowContext;
namespace Pptx {
struct Result;
}

// Presentations (PDF, PowerPoint, Keynote, OpenDocument) brought in as free blocks of their page
// pictures. The target block is made at once on the GUI thread; the pages are drawn by one job per
// file on the global thread pool into a folder of their own in the library's media folder, and the
// completion fills the block back on the GUI thread. The window never waits on a job.
class PresentationJobs
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    struct Hooks
    {
        std::function<void()> pendingChanged;
        std::function<void(const QString &file)> converterMissing;
        std::function<void()> mediaChanged;
    };

    // owner guards the completions: once it is gone they do nothing.
    PresentationJobs(QObject *owner, ShowContext &context, BlockEditing &blocks, Hooks hooks);

    // Queues a job per presentation among the paths (others are skipped), into the free block
    // intoUid, or with an empty uid into a new block per file after the current one. Returns the
    // report; posts nothing itself. *started (if given) gets the number of jobs queued. Pages
    // that end while another event is open go into no block: they stay in the media folder and
    // their message says so.
    QString importPresentations(const QStringList &paths, const QString &intoUid,
                                int *started = nullptr);

    // Cleans up after imports of the open event that a crash or a kill cut short: a page folder no
    // slide uses is deleted and a block made for the import that stayed empty is removed. Imports
    // of other events lose their folder now and their block when that event is opened.
    void recover();

    // Jobs queued whose completion has not run.
    int pending() const { return m_pending; }
    // "media/<folder>" of the jobs under way: no event names them yet.
    QSet<QString> foldersUnderWay() const { return m_underWay; }

    // A page folder's name for the presentation that no folder in mediaDir has and no job under
    // way holds.
    QString folderName(const QString &path) const;
    // Tests: page-folder ids drawn from the first count of the four-digit ids only (0 restores
    // all of them), so a nearly full media folder takes a few folders instead of 65,536.
    static void setIdCountForTests(int count);
    // Waits until every page job has run (its completion may still be queued).
    static void waitForJobsForTests();

    // What the operator is told beside the pages of a drawn PowerPoint: fonts substituted,
    // objects not drawn, and each slide left out or drawn short, joined by " · ".
    static QString pptxNote(const Pptx::Result &drawn);

private:
    struct Result
    {
        QString path;
        QString folderName;
        QString uid;
        QStringList pages;
        QString error;
        QString note;
        // The event the import was started in: its pages go into no other.
        QString eventId;
        QString eventName;
    };
    static Result run(const QString &path, const QString &folder, const QString &folderName,
                      const QString &uid);
    void complete(const Result &result);
    // The record of one import kept in the library from its start until its completion has
    // run: what recover() needs to clean up after it.
    QString journalFile(const QString &folderName) const;
    void writeJournal(const QString &folderName, const QString &uid, bool madeBlock);
    // Drops the records of completed imports once no write of the library is under way: until
    // their slides are on the disk, a kill must still find them.
    void dropSettled();

    QPointer<QObject> m_owner;
    ShowContext &m_context;
    BlockEditing &m_blocks;
    Hooks m_hooks;
    int m_pending = 0;
    QSet<QString> m_underWay;
    QStringList m_settling;
    QTimer m_settleTimer;
};
