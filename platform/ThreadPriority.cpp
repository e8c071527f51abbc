#include "platform/ThreadPriority.h"

#include "platform/WorkerThreads.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <mutex>

#if defined(__linux__)
#include <climits>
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

int niceOf(pid_t tid)
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(tid));
    return errno == 0 ? nice : INT_MIN;
}

// The parent and nice value of a process from /proc/PID/stat, whose second
// field (the program's name) may hold spaces and parentheses.
bool readStat(const QString &pid, pid_t &parent, int &nice)
{
    QFile file(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return false;
    // After the name: state, ppid, ..., nice is the 17th field after it.
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    if (fields.size() < 17)
        return false;
    parent = pid_t(fields.at(1).toLong());
    nice = fields.at(16).toInt();
    return true;
}

// Every thread of a process to `nice`; false when one refuses.
bool setProcessThreads(pid_t pid, int nice)
{
    bool all = true;
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        const pid_t tid = pid_t(task.toLong());
        if (tid > 0 && niceOf(tid) > nice && setpriority(PRIO_PROCESS, id_t(tid), nice) != 0 && errno != ESRCH)
            all = false;
    }
    return all;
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

long currentThreadId()
{
#if defined(__linux__)
    return long(syscall(SYS_gettid));
#else
    return 0;
#endif
}

bool raiseThreadToCurrentPriority(long threadId)
{
#if defined(__linux__)
    if (threadId <= 0)
        return false;
    const int wanted = niceOf(pid_t(syscall(SYS_gettid)));
    const int lowered = niceOf(pid_t(threadId));
    if (wanted == INT_MIN || lowered == INT_MIN)
        return false;
    if (lowered <= wanted)
        return true;
    // The thread first, so that a program it starts meanwhile inherits the
    // new priority; then the programs it started before.
    if (setpriority(PRIO_PROCESS, id_t(threadId), wanted) != 0)
        return false;
    QHash<pid_t, QList<pid_t>> children;
    QHash<pid_t, int> nices;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : processes) {
        bool number = false;
        const pid_t pid = pid_t(name.toLong(&number));
        pid_t parent = 0;
        int nice = 0;
        if (number && readStat(name, parent, nice)) {
            children[parent].append(pid);
            nices.insert(pid, nice);
        }
    }
    // Only the lowered thread's programs sit at its priority among this
    // process's children; their own children are theirs whatever theirs.
    QList<pid_t> raise;
    for (pid_t child : children.value(getpid()))
        if (nices.value(child) == lowered)
            raise.append(child);
    bool all = true;
    for (int i = 0; i < raise.size(); ++i) {
        all = setProcessThreads(raise.at(i), wanted) && all;
        raise += children.value(raise.at(i));
    }
    return all;
#else
    Q_UNUSED(threadId);
    return false;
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
