#include "audio/filesjob.h"

#include "audio/audioservice.h"

#include <QMutexLocker>

std::shared_ptr<FilesJob> startFiles(QObject *service, int stallMs, const QStringList &paths,
                                     std::function<void(const QStringList &files, bool stalled)>
                                         completion)
{
    auto job = std::make_shared<FilesJob>();
    job->roots = paths;
    DiskScan::start(
        service, stallMs, job,
        [job] { DiskScan::expand(*job, job->roots, &AudioService::isAudioFile, &job->lists); },
        [job, completion = std::move(completion)](bool stalled) {
            QList<QStringList> lists;
            {
                QMutexLocker lock(&job->mutex);
                lists = job->lists;
            }
            completion(DiskScan::ordered(lists), stalled);
        });
    return job;
}
