#include "platform/ThreadPriority.h"

#include "platform/WorkerThreads.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <mutex>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace voz::platform {
namespace {

#if defined(__linux__)
// On Linux a thread's nice value is its own, set through its thread id.
bool lowerThread(pid_t tid)
{
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, id_t(tid));
    if (errno != 0)
        return false;
    return setpriority(PRIO_PROCESS, id_t(tid), std::min(19, now + kBackgroundNiceSteps)) == 0;
}
#endif

} // namespace

void lowerCurrentThreadPriority()
{
#if defined(__linux__)
    thread_local bool lowered = false;
    if (!lowered)
        lowered = lowerThread(pid_t(syscall(SYS_gettid)));
#endif
}

int softwareRasteriserThreads()
{
    return int(std::max<std::size_t>(1, usableCores()));
}

void limitSoftwareRasteriserThreads()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS"))
            qputenv("LP_NUM_THREADS", QByteArray::number(softwareRasteriserThreads()));
    });
}

} // namespace voz::platform
