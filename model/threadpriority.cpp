#include "model/threadpriority.h"

#include <QThread>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

void ThreadPriority::lowerCurrent()
{
#ifdef Q_OS_LINUX
    // On Linux the nice value is the thread's own, and what it starts inherits it.
    const auto thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < Niceness)
        ::setpriority(PRIO_PROCESS, thread, Niceness);
#else
    QThread::currentThread()->setPriority(QThread::LowestPriority);
#endif
}
