/*
 * Steps of the undo history that hand their stored state back to the document, which applies it.
 * QUndoStack calls redo() during a push, when the change is already in place, so that first call
 * only clears firstRedo. Later calls restore one side of the step.
 */
#include "model/snapshotcommand.h"

SnapshotCommand::SnapshotCommand(const QString &text, ShowDocument *document,
                                 ShowDocument::Kind kind, const QString &key,
                                 const QJsonObject &before, const QJsonObject &after,
                                 const QString &mergeKey)
    : QUndoCommand(text),
      document(document),
      kind(kind),
      key(key),
      before(before),
      after(after),
      mergeKey(mergeKey)
{ }

SnapshotCommand::~SnapshotCommand() = default;

void SnapshotCommand::undo()
{
    document->restore(kind, key, before);
}

void SnapshotCommand::redo()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    document->restore(kind, key, after);
}

int SnapshotCommand::id() const
{
    // The stack tries mergeWith() only for equal ids other than -1, so two steps with empty merge
    // keys stay apart.
    return mergeKey.isEmpty() ? -1 : 1;
}

bool SnapshotCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const SnapshotCommand *>(other);
    if (!newer || newer->mergeKey != mergeKey || newer->key != key || newer->kind != kind)
        return false;
    // Keeping the older before makes A to B and B to C one step, A to C.
    after = newer->after;
    return true;
}

MediaPathsCommand::MediaPathsCommand(const QString &text, ShowDocument *document,
                                     const QString &key, QList<MediaPathChange> changes)
    : QUndoCommand(text), document(document), key(key), changes(std::move(changes))
{ }

MediaPathsCommand::~MediaPathsCommand() = default;

void MediaPathsCommand::undo()
{
    document->restoreMediaPaths(key, changes, false);
}

void MediaPathsCommand::redo()
{
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    document->restoreMediaPaths(key, changes, true);
}
