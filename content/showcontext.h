#pragma once

#include <QString>

#include <functional>

class BibleLibrary;
class Library;
class ShowDocument;
struct BuiltItem;

// What one area of the show controller reaches of it: the library, the open event with its
// history, the selection with the built blocks of the current rundown, a way to tell the
// operator and a way to rebuild the lists. The areas that `Show` forwards to (on-air control,
// block and slide editing with the clipboard, search and Bible access, events and templates,
// song export; in media/ the import and the relink and collect jobs) each get one of these,
// never the controller itself, so each can be built and tested on its own. It sits here, below
// media/ and show/, because areas in both get it.
class ShowContext
{
public:
    virtual ~ShowContext() = default;

    virtual Library &library() = 0;
    // Every change of the event or of a song goes through its operations: one undo step each.
    virtual ShowDocument &document() = 0;

    // The flat index of the current rundown and the uid of the current block (empty when the
    // rundown has no blocks).
    virtual int currentScaletta() const = 0;
    virtual QString currentUid() const = 0;
    // The built block of a uid of the current rundown; null when it is not built.
    virtual const BuiltItem *builtItem(const QString &uid) const = 0;
    virtual void selectScaletta(int index) = 0;
    virtual void selectItem(const QString &uid) = 0;
    // "prepara" or "diretta".
    virtual QString mode() const = 0;

    // The selected Bible's id, and the cached translation of an id (the first one for an empty
    // or unknown id).
    virtual QString bibleId() const = 0;
    virtual const BibleLibrary &bibleById(const QString &id) const = 0;

    // One outcome for the operator, in the program's own words.
    virtual void post(const QString &text) = 0;
    // An outcome that tells of a failure: marked as such, so the operator sees it as a warning
    // whatever the interface language.
    virtual void postFailure(const QString &text) = 0;
    // The rundown, block and song lists again, after a change the document does not announce.
    virtual void rebuildLists() = 0;
    // The song list alone again, after songs were stored whose step comes later.
    virtual void rebuildSongList() = 0;

    // Shows the slide on air again after an edit of its text or style. The controller fills it;
    // while it is unset an edit refreshes nothing.
    std::function<void()> refreshLive;
};
