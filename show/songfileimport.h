#pragma once

#include "importers/propresenter.h"
#include "model/records.h"
#include "show/songfilereads.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ShowContext;

// Song files already read, stored in the library and put into a rundown as one step of the
// history: one undo takes back all their songs and blocks. A few files are stored at once; more
// are stored a slice at a time between frames, so hundreds of files never hold the window, and
// the step is pushed with the last slice, so nothing the operator does meanwhile falls into it.
// Imports are stored one after the other, in the order they were asked for.
class SongFileImport
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    // The event an import was asked in, by its id: blocks go there only while it is open.
    struct CallEvent
    {
        QString id;
        QString name;
    };
    // Where the blocks go, looked up again when they go in, as rundowns may come or go
    // meanwhile: the rundown of that id from position on; for a folder, the last rundown named
    // after it (at its end), else a new one of that name when the files hold a picture
    // presentation (then made current), else the call's rundown.
    struct Destination
    {
        CallEvent event;
        QString rundown;
        int position = 0;
        bool addToRundown = false;
        QString folder;
    };
    using Done = std::function<void(const QString &report, bool failed)>;

    // The files of an import stored as the call asks for it; the others wait for later slices.
    static constexpr int FilesAtOnce = 32;

    explicit SongFileImport(ShowContext &context);
    ~SongFileImport();
    SongFileImport(const SongFileImport &) = delete;
    SongFileImport &operator=(const SongFileImport &) = delete;

    // Stores the files and puts their blocks where asked. True when the import ended, and done
    // ran, before returning; else done runs when its last slice ends.
    bool store(const QList<SongFileReads::File> &files, const Destination &where, Done done);
    // Imports not ended yet.
    bool storing() const { return !m_imports.isEmpty(); }

    // A ProPresenter document's slides as a free block, the media used where they are now: a
    // file not found is looked for again, and *relocated counts those found at another path. A
    // block without slides comes with the reason in *warning, one whose media are partly
    // missing with a note.
    static EventElement presentationBlock(const QString &path,
                                          const QList<ProPresenter::Slide> &cues,
                                          QString *warning, int *relocated);
    // Whether a ProPresenter document among the files is a presentation showing pictures or
    // videos.
    static bool holdsPicturePresentation(const QList<SongFileReads::File> &files);

private:
    struct Import;
    // Works on the first import; true when it ended.
    bool slice(bool first);
    void schedule();
    // Stores the next file of the import.
    void storeNext(Import &import);
    // Pushes the step and gives the report.
    void finish(Import &import);
    bool isOpen(const CallEvent &event) const;
    // Where the import's blocks go as the event stands now: a rundown and the place in it, or,
    // for a folder whose files hold a picture presentation and no rundown of its name, a new
    // rundown to make (fresh; index is then the call's rundown, whose day it joins).
    struct Target
    {
        int index = -1;
        int position = 0;
        bool fresh = false;
    };
    Target targetOf(const Import &import) const;
    int rundownIndex(const QString &id) const;
    // The rundown a folder's blocks go to by its name; -1 when there is none.
    int rundownNamed(const QString &name) const;

    ShowContext &m_context;
    QList<std::shared_ptr<Import>> m_imports;
    // The next slice.
    QTimer m_next;
};
