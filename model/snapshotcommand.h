#pragma once

#include "model/showdocument.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUndoCommand>

// One step of the document's history: the whole event or song before and after the step.
class SnapshotCommand : public QUndoCommand
{
public:
    SnapshotCommand(const QString &text, ShowDocument *document, ShowDocument::Kind kind,
                    const QString &key, const QJsonObject &before, const QJsonObject &after,
                    const QString &mergeKey);
    ~SnapshotCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    ShowDocument *document;
    ShowDocument::Kind kind;
    QString key;
    QJsonObject before;
    QJsonObject after;
    // Empty: the step never merges.
    QString mergeKey;
    // The change was made and written before the push; the stack's first redo must not repeat it.
    bool firstRedo = true;
};

// One step that put other media paths into slides of the open event: only those slides, by place,
// with their paths before and after. Neither the whole event nor its JSON is kept or compared.
class MediaPathsCommand : public QUndoCommand
{
public:
    MediaPathsCommand(const QString &text, ShowDocument *document, const QString &key,
                      QList<MediaPathChange> changes);
    ~MediaPathsCommand() override;

    void undo() override;
    void redo() override;

    ShowDocument *document;
    QString key;
    QList<MediaPathChange> changes;
    // As in SnapshotCommand: the change was made and written before the push.
    bool firstRedo = true;
};
