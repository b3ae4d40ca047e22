#include "media/outsidefile.h"

#include "media/linkedreader.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QWaitCondition>

#include <memory>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Checks
{
    QMutex mutex;
    QWaitCondition answered;
    QStringList paths;
    QList<OutsideFile::Status> results;
    bool started = false;
};

} // namespace

OutsideFile::Status OutsideFile::statusNow(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode))
        return {Kind::NotAFile, -1};
    if (::access(name.constData(), R_OK) != 0)
        return {Kind::Unreadable, qint64(info.st_size)};
    return {Kind::Regular, qint64(info.st_size)};
}

QList<OutsideFile::Status> OutsideFile::check(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    auto checks = std::make_shared<Checks>();
    checks->paths = paths;
    try {
        std::thread([checks] {
            LinkedReader::workerStarting();
            {
                QMutexLocker lock(&checks->mutex);
                checks->started = true;
                checks->answered.wakeAll();
            }
            for (const QString &path : std::as_const(checks->paths)) {
                const Status status = statusNow(path);
                QMutexLocker lock(&checks->mutex);
                checks->results.append(status);
                checks->answered.wakeAll();
            }
        }).detach();
    } catch (const std::system_error &) {
        return QList<Status>(paths.size(), Status{Kind::Stalled, -1});
    }
    QMutexLocker lock(&checks->mutex);
    // A thread still waiting for a core on a busy machine is not a volume that stopped answering:
    // the short wait counts from its first question, and only the reader's own time-out applies
    // before it.
    QDeadlineTimer start(LinkedReader::timeoutMs(), Qt::CoarseTimer);
    while (!checks->started) {
        if (!checks->answered.wait(&checks->mutex, start))
            break;
    }
    // The wait measures progress, not the whole batch: many files on a quick disk all come
    // in, while a volume that stops answering is given up after one limit.
    const int limit = LinkedReader::waitLimitMs();
    QDeadlineTimer deadline(limit, Qt::CoarseTimer);
    qsizetype answered = 0;
    while (checks->started && checks->results.size() < paths.size()) {
        if (checks->results.size() > answered) {
            answered = checks->results.size();
            deadline.setRemainingTime(limit, Qt::CoarseTimer);
        }
        if (!checks->answered.wait(&checks->mutex, deadline) && deadline.hasExpired()
            && checks->results.size() == answered)
            break;
    }
    QList<Status> results = checks->results;
    while (results.size() < paths.size())
        results.append(Status{Kind::Stalled, -1});
    return results;
}

OutsideFile::Status OutsideFile::check(const QString &path)
{
    return check(QStringList{path}).constFirst();
}

OutsideFile::Status OutsideFile::read(const QString &path, qint64 maxBytes, QByteArray *bytes,
                                      const std::function<bool()> &alive)
{
    bytes->clear();
    Status status = check(path);
    if (status.kind != Kind::Regular)
        return status;
    if (status.size > maxBytes)
        return {Kind::TooLarge, status.size};

    LinkedReader reader(path, nullptr);
    QByteArray read;
    for (;;) {
        if (alive && !alive())
            return {Kind::Unreadable, status.size};
        // One byte over the limit tells a file that grew since it was looked at.
        const qint64 want = qMin(PieceBytes, maxBytes + 1 - read.size());
        const qsizetype at = read.size();
        read.resize(at + want);
        const qint64 got = reader.read(read.data() + at, want);
        if (got < 0) {
            reader.abort();
            return {reader.timedOut() ? Kind::Stalled : Kind::Unreadable, status.size};
        }
        read.resize(at + got);
        if (read.size() > maxBytes) {
            reader.abort();
            return {Kind::TooLarge, read.size()};
        }
        if (got == 0)
            break;
    }
    *bytes = read;
    return {Kind::Regular, read.size()};
}
