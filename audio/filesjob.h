#pragma once

#include "media/diskscan.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

// One walk for audio files, to add to a playlist or to make one: the roots as given, and the
// audio files found under each, filled by the walk under the mutex.
struct FilesJob : DiskScan::State
{
    QStringList roots;
    QList<QStringList> lists;
};

// Walks the paths for audio files on a worker watched from the service's thread; the completion
// gets each root's files in natural order, the roots in the given order, and whether the walk
// stalled. Nothing is called once the service is gone.
std::shared_ptr<FilesJob> startFiles(QObject *service, int stallMs, const QStringList &paths,
                                     std::function<void(const QStringList &files, bool stalled)>
                                         completion);
