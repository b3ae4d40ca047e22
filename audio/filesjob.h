#pragma once

#include "audio/audiotrack.h"
#include "media/diskscan.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

// One walk for audio files, to add to a playlist or to make one: the roots as given, and the
// audio files found under each, filled by the walk under the mutex; once the walk is over, the
// worker also orders them and makes their tracks, so the service's thread only takes them.
struct FilesJob : DiskScan::State
{
    QStringList roots;
    QList<QStringList> lists;
    // Set together under the mutex when the worker has made the tracks.
    QList<AudioTrack> tracks;
    bool madeTracks = false;
};

// Walks the paths for audio files on a worker watched from the service's thread; the completion
// gets one new track per file, each root's files in natural order, the roots in the given order,
// and whether the walk stalled. Nothing is called once the service is gone.
std::shared_ptr<FilesJob> startFiles(QObject *service, int stallMs, const QStringList &paths,
                                     std::function<void(const QList<AudioTrack> &tracks,
                                                        bool stalled)>
                                         completion);
