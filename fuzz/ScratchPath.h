#pragma once
// Where a fuzz target keeps the files it hands to a reader: one path per
// target and process in the run's temporary folder, so targets running side
// by side never share a file.
#include <QString>
#include <unistd.h>

inline QString fuzzScratchPath(const QString &name)
{
    static const QString dir = [] {
        const QByteArray tmp = qgetenv("TMPDIR");
        return tmp.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(tmp);
    }();
    return QStringLiteral("%1/voz_fuzz_%2_%3").arg(dir).arg(getpid()).arg(name);
}
