#include "SlicerProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

QString SlicerProcess::programPath()
{
#ifdef RERUZ_TEST_HOOKS
    // Tests and benchmarks put a wrapper or a missing program in its place.
    const QString chosen = qEnvironmentVariable("VURSLIC_SLICER_PROGRAM");
    if (!chosen.isEmpty() && QFileInfo(chosen).isAbsolute())
        return chosen;
#endif
    return QStringLiteral("/usr/bin/prusa-slicer");
}

namespace {

void reportProgress(QString &pending, const std::function<void(int)> &progress)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d{1,3}) => "));
    int end;
    while ((end = pending.indexOf(QLatin1Char('\n'))) >= 0) {
        const QRegularExpressionMatch match = line.match(pending.left(end));
        if (match.hasMatch() && progress)
            progress(match.captured(1).toInt());
        pending.remove(0, end + 1);
    }
}

} // namespace

SlicerProcess::Result SlicerProcess::run(const QString &program, const QStringList &arguments,
                                         const std::atomic<bool> &stop, const std::function<void(int)> &progress,
                                         QString *output)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return Result::NotStarted;

    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &word : storage)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return Result::NotStarted;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    // A host that ignores broken pipes would hand that on: the slicer gets
    // the default back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return Result::NotStarted;
    }

    QString pending;
    bool stopped = false;
    pollfd watch {pipeFds[0], POLLIN, 0};
    for (;;) {
        if (stop.load()) {
            kill(child, SIGKILL);
            stopped = true;
            break;
        }
        const int ready = poll(&watch, 1, 50);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;   // the child closed its output: it is ending
        const QString text = QString::fromLocal8Bit(buffer, int(got));
        if (output)
            *output += text;
        pending += text;
        reportProgress(pending, progress);
    }
    close(pipeFds[0]);
    // The child may linger after closing its output; a stop still ends it.
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            break;
        if (!stopped && stop.load()) {
            kill(child, SIGKILL);
            stopped = true;
        }
        usleep(20000);
    }
    if (stopped)
        return Result::Stopped;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Result::Finished : Result::Failed;
}
