#pragma once
// What a figure was measured beside: the cores this process may run on and
// the machine's load average, printed with each figure, since a shared
// machine's figures move with both.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sched.h>
#include <thread>

namespace bench {

// "cores 6,7 of 8, load 3.10 2.95 2.80".
inline QByteArray machineLoad()
{
    QStringList cores;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                cores << QString::number(cpu);
    QFile file(QStringLiteral("/proc/loadavg"));
    const QList<QByteArray> load =
        file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
    return "cores " + cores.join(QLatin1Char(',')).toLatin1() + " of "
        + QByteArray::number(std::thread::hardware_concurrency()) + ", load "
        + (load.size() >= 3 ? load[0] + ' ' + load[1] + ' ' + load[2] : QByteArray("unknown"));
}

}  // namespace bench
