#include "model/library.h"

void Library::dropPendingWrite(const QString &path)
{
    deferredWrites.remove(path);
    // The save watch must stop retrying a write nobody wants any more.
    if (failedWrites.remove(path) > 0 && onWriteCleared)
        onWriteCleared(path);
}
