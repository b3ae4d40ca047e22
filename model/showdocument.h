#pragma once

#include "model/jsonfiles.h"
#include "model/records.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class Library;
class QUndoCommand;

// A slide whose media path a step changed, by its place in the open event.
struct MediaPathChange
{
    int day = 0;
    int rundown = 0;
    int element = 0;
    int slide = 0;
    QString before;
    QString after;
};

// The one event open for editing, and the undo history of every change made to it and to the
// library's songs. Each edit is one step holding whole snapshots from before and after it (a
// change of media paths holds only the slides it changed); the event and the history are
// read-only outside, so no change skips the history or the write.
class ShowDocument : public QObject
{
    Q_OBJECT

public:
    enum Kind { EventSnapshot = 0, SongSnapshot = 1 };

    ShowDocument(Library *library, QObject *parent = nullptr);
    ~ShowDocument() override;

    // While true, edits hand their writes to the library's deferred write (typing in a slide).
    bool deferSave() const { return m_deferSave; }
    void setDeferSave(bool defer) { m_deferSave = defer; }
    // The open event; an empty id means that no event is open.
    const EventData &event() const { return m_event; }
    // The history; undo() and redo() move it and write at once.
    const QUndoStack &undoStack() const { return m_undoStack; }
    // Forgets every step: for repairs made as an event opens, which are no steps of the user's.
    void clearUndo() { m_undoStack.clear(); }
    void undo();
    void redo();
    // The steps pushed until the matching endMacro() become one step with the text; a group
    // begun inside another is part of it. A group that got no step leaves nothing behind: no
    // empty step, and the redo history stays.
    void beginMacro(const QString &text);
    void endMacro();
    // How many songs one step writes at once, as any song edit does. The writes of the others
    // go to the library's worker thread, so a step of hundreds of songs never waits for the disk.
    static constexpr int SongsWrittenAtOnce = 16;

    bool openEvent(const QString &id);
    QString newEvent(const QString &name);

    // Rundowns are numbered from 0 across all days, day by day.
    int scalettaCount() const;
    const Scaletta *scaletta(int index) const;
    QString dayName(int index) const;

    void push(Kind kind, const QString &key, const QJsonObject &before, const QJsonObject &after,
              const QString &text, const QString &mergeKey);
    void restore(Kind kind, const QString &key, const QJsonObject &snapshot);
    // Undo (forward false) or redo of a media paths step: only its slides change, then the
    // event is written.
    void restoreMediaPaths(const QString &key, const QList<MediaPathChange> &changes, bool forward);

    // Edits of the open event.
    void renameEvent(const QString &name);
    void setEventLogo(const QString &path);
    int addScaletta(const QString &dayName, const QString &name);
    void renameScaletta(int index, const QString &dayName, const QString &name);
    void removeScaletta(int index);
    int duplicateScaletta(int index);
    QString insertElement(int index, int position, EventElement element);
    // The blocks in their order from position on, as one step with insertElement's text; their
    // uids, or none without that rundown.
    QStringList insertElements(int index, int position, QList<EventElement> elements);
    void removeElement(int index, const QString &uid);
    void moveElement(int index, const QString &uid, int position);
    QString transferElement(int from, const QString &uid, int to, bool move);
    void setElementTemplate(int index, const QString &uid, const QString &templateId);
    void setElementOrder(int index, const QString &uid, const QStringList &order);
    void setElementStyle(int index, const QString &uid, int slideIndex, const QVariantMap &style);
    void insertFreeSlides(int index, const QString &uid, int position,
                          const QList<FreeSlide> &slides);
    void moveFreeSlide(int index, const QString &uid, const QString &slideId, int position);
    void removeFreeSlides(int index, const QString &uid, const QStringList &slideIds);
    void setFreeSlide(int index, const QString &uid, const QString &slideId, const QString &text,
                      const QVariantMap &style, const QString &mergeKey);
    void renameElement(int index, const QString &uid, const QString &title);
    // New paths in place of old ones in the free slides, one step with the text that keeps
    // only the slides it changed; returns how many of the paths the event uses. With handOff
    // given, the event's write is handed to it before the change is announced, to run on
    // another thread and be settled through the library; it is not called when the write was
    // made here.
    using HandOff = std::function<void(const std::shared_ptr<JsonFiles::Handoff> &write)>;
    int replaceMediaRefs(const QHash<QString, QString> &paths, const QString &text,
                         const HandOff &handOff = {});
    QStringList mediaRefs() const;

    // Edits of library songs.
    void replaceSong(const SongData &song, const QString &text);
    QString createSong(SongData song);
    // A new song kept in the library and written (on the library's worker with handOff), with no
    // step yet and nothing announced: for a change cut into slices between frames, whose one step
    // gets these songs from recordSongs() in its last slice, so that nothing the operator does
    // meanwhile falls into that step.
    QString storeSong(SongData song, bool handOff);
    // The "Nuova canzone" steps of songs storeSong() kept, as the library holds them now; a song
    // no longer there gets none.
    void recordSongs(const QStringList &ids);
    void deleteSong(const QString &id);
    void setSongSlide(const QString &songId, const QString &slideId, const QString &text,
                      const QVariantMap &style, const QString &mergeKey);
    void insertSongSlides(const QString &songId, const QString &afterSlideId,
                          const QList<SongSlide> &slides);

Q_SIGNALS:
    // A group, an undo and a redo announce their changes once, when they end: eventChanged when
    // the event changed (whoever follows the event reads the songs again with it), otherwise
    // songChanged of the one song changed or songsChanged of several.
    void eventOpened();
    void eventChanged();
    void songChanged(const QString &id);
    void songsChanged(const QStringList &ids);

private:
    Scaletta *scalettaMut(int index);
    bool locate(int index, int *day, int *position) const;
    EventElement *element(int index, const QString &uid);
    EventElement *freeBlock(int index, const QString &uid);
    int lastIndexOfDay(int day) const;
    EventDay defaultDay() const;
    QJsonObject eventSnapshot() const;
    void recordEvent(const QJsonObject &before, const QString &text,
                     const QString &mergeKey = QString());
    void pushCommand(QUndoCommand *command);
    // Announcements wait from hold() until the matching release().
    void hold();
    void release();
    void announceEvent();
    void announceSong(const QString &id);
    // A song of the step under way written: at once, or handed off past SongsWrittenAtOnce.
    QString writeSong(const SongData &song);

    bool m_deferSave = false;
    // The text of the group begun by beginMacro(), opened on the stack with its first step.
    std::optional<QString> m_macroText;
    int m_macroDepth = 0;
    bool m_macroOpen = false;
    // What the group, undo or redo under way changed, told when it ends; the songs it wrote.
    struct Held
    {
        int depth = 0;
        bool event = false;
        QStringList songs;
        int songWrites = 0;
    };
    Held m_held;
    // What storeSong() kept and wrote, for the steps recordSongs() gives them.
    QHash<QString, std::pair<SongData, QJsonObject>> m_storedSongs;
    Library *m_library;
    EventData m_event;
    QUndoStack m_undoStack;
};
