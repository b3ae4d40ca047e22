#include "audio/filesjob.h"

#include "audio/audioservice.h"

#include <QMutexLocker>

std::shared_ptr<FilesJob> startFiles(QObject *service, int stallMs, const QStringList &paths,
                                     std::function<void(const QList<AudioTrack> &tracks,
                                                        bool stalled)>
                                         completion)
{
    auto job = std::make_shared<FilesJob>();
    job->roots = paths;
    DiskScan::start(
        service, stallMs, job,
        [job] {
            DiskScan::expand(*job, job->roots, &AudioService::isAudioFile, &job->lists);
            if (job->cancel.load())
                return;
            // Only this worker writes the lists; ordering and making thousands of tracks would
            // hold the service's thread for tens of milliseconds.
            QList<QStringList> lists;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
            }
            const QList<AudioTrack> tracks = AudioTrack::of(DiskScan::ordered(lists));
            QMutexLocker lock(&job->mutex);
            job->tracks = tracks;
            job->madeTracks = true;
        },
        [job, completion = std::move(completion)](bool stalled) {
            QList<QStringList> lists;
            QList<AudioTrack> tracks;
            bool made = false;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
                tracks = job->tracks;
                made = job->madeTracks;
            }
            // A walk given up left what it found so far unordered.
            completion(made ? tracks : AudioTrack::of(DiskScan::ordered(lists)), stalled);
        });
    return job;
}
