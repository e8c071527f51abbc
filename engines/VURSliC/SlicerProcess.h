#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Runs the command-line slicer as a child process, without a shell, and
// waits for it while watching its progress lines ("NN => text") and a stop
// flag. A stop ends the child at once.
class SlicerProcess
{
public:
    enum class Result { Finished, Failed, Stopped, NotStarted };

    // The slicer program: the Debian package's /usr/bin/prusa-slicer; in
    // test builds, VURSLIC_SLICER_PROGRAM when it names an absolute path.
    static QString programPath();

    // progress gets each percentage the child reports.
    static Result run(const QString &program, const QStringList &arguments, const std::atomic<bool> &stop,
                      const std::function<void(int)> &progress, QString *output);
};
