#pragma once

#include "media/outsidefile.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ShowContext;

// Adding blocks to the current rundown and changing them: songs, Bible passages, free blocks,
// new texts, text slides and compositions; moving, renaming, re-templating, re-ordering and
// removing. Each operation makes exactly one edit of the document (one undo step) and keeps no
// state of its own; the controller's lists are rebuilt by the time an edit returns.
class BlockEditing
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    explicit BlockEditing(ShowContext &context);

    // Songs and passages go right after the current block and become current.
    bool addSong(const QString &songId);
    bool addPassage(const QString &query);
    bool pastePassage(const QString &text);
    bool addSongAt(const QString &songId, int index);
    void addEmptyBlock();
    void addNewText();
    // The new block's uid, also when no event is open to take it.
    // A new uid is made unless one is given.
    QString addFreeBlock(const QString &title, const QString &uid = QString());
    // Slides appended to a free block; the compositions return the new slide's key.
    void addFreeTextSlide(const QString &uid);
    QString addComposition(const QString &uid, const QString &fromTemplate);
    QString addInputComposition(const QString &uid, const QString &layout);
    void renameItem(const QString &uid, const QString &title);
    void removeItem(const QString &uid);
    void moveItem(const QString &uid, int delta);
    void moveItemTo(const QString &uid, int index);
    void setItemTemplate(const QString &uid, const QString &templateId);
    bool setItemOrder(const QString &uid, const QString &orderText);
    // Appends a copy of the block, under a new uid, to another rundown of the event; with move
    // it also leaves its own. Refused for its own rundown or one that does not exist.
    bool transferItem(const QString &uid, int toScaletta, bool move);

    void insertAfterCurrent(const EventElement &element);
    // Linked picture and video slides of the files that exist, not inserted anywhere. statuses,
    // when given, are what each path was found to be a moment ago: they are not asked again.
    QList<FreeSlide> mediaSlides(const QStringList &paths,
                                 const QList<OutsideFile::Status> &statuses = {});

    // The flat index of the rundown holding the block; the current rundown when none does.
    static int scalettaOf(ShowContext &context, const QString &uid);

private:
    QString appendComposition(const QString &uid, const QVariantMap &style);
    // The block's row in the current rundown, -1 when it is not there.
    int rowOf(const QString &uid);

    ShowContext &m_context;
};
