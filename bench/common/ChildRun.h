#pragma once
// Programs run as child processes, as a user starts them, for benchmarks
// that time what the user waits for: runChild runs one to its end and
// reports its wall time and peak resident memory as "/usr/bin/time -v" does;
// WatchedChild keeps one running while the benchmark waits for what it
// shows, reads its peak memory meanwhile and ends it afterwards.
// The children inherit the benchmark's CPU affinity (build.sh runs each
// benchmark on two cores).
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>

#include "ProcessMemory.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

struct ChildRun
{
    bool finished = false;  // exited with status 0
    double seconds = 0;
    long peakKiB = 0;
};

namespace detail {

// argv for posix_spawn, with the storage it points into.
struct Words
{
    Words(const QString &program, const QStringList &arguments)
    {
        storage.push_back(QFile::encodeName(program));
        for (const QString &argument : arguments)
            storage.push_back(QFile::encodeName(argument));
        for (QByteArray &word : storage)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    std::vector<QByteArray> storage;
    std::vector<char *> pointers;
};

// Starts program with stdin from /dev/null, stdout into outFd (or
// /dev/null when -1) and stderr thrown away. -1 when it did not start.
inline pid_t spawn(const QString &program, const QStringList &arguments, int outFd)
{
    Words argv(program, arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv.pointers[0], &actions, nullptr, argv.pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

} // namespace detail

inline ChildRun runChild(const QString &program, const QStringList &arguments)
{
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = detail::spawn(program, arguments, -1);
    if (child < 0)
        return run;
    int status = 0;
    rusage usage {};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;  // KiB on Linux
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// A program started and left running: the benchmark waits for a line it
// prints or for anything else it can see, with the time since the start.
// Ended (and reaped) when this goes.
class WatchedChild
{
public:
    WatchedChild(const QString &program, const QStringList &arguments)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        clock_.start();
        pid_ = detail::spawn(program, arguments, fds[1]);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~WatchedChild()
    {
        end();
        if (out_ >= 0)
            ::close(out_);
    }
    WatchedChild(const WatchedChild &) = delete;
    WatchedChild &operator=(const WatchedChild &) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    double seconds() const { return clock_.nsecsElapsed() / 1e9; }
    // Whole-process peak resident memory so far, and resident now.
    long peakKiB() const { return statusKiB("VmHWM:", pid_); }
    long residentKiB() const { return statusKiB("VmRSS:", pid_); }

    // Waits until the child prints `line` (when not empty) on a line of its
    // own, calling tick
    // (when given) every `tickMs` meanwhile; tick returns true to stop the
    // wait. The seconds from the start to the line (or to the stopping
    // tick); -1 on the timeout or when the child ends first.
    double waitFor(const QByteArray &line, double timeoutSeconds, const std::function<bool()> &tick = {},
                   int tickMs = 50)
    {
        return waitForLine(line, false, nullptr, timeoutSeconds, tick, tickMs);
    }

    // The same for the first line that starts with `prefix`, handed back
    // whole in `got`.
    double waitForStart(const QByteArray &prefix, QByteArray &got, double timeoutSeconds)
    {
        return waitForLine(prefix, true, &got, timeoutSeconds, {}, 10);
    }

    double waitForLine(const QByteArray &line, bool prefix, QByteArray *whole, double timeoutSeconds,
                       const std::function<bool()> &tick, int tickMs)
    {
        while (pid_ > 0 && !reaped_ && seconds() < timeoutSeconds) {
            for (int end; (end = pending_.indexOf('\n')) >= 0;) {
                const QByteArray got = pending_.left(end);
                pending_.remove(0, end + 1);
                if (!line.isEmpty() && (prefix ? got.startsWith(line) : got == line)) {
                    if (whole)
                        *whole = got;
                    return seconds();
                }
            }
            if (tick && tick())
                return seconds();
            pollfd fd {out_, POLLIN, 0};
            const int ready = poll(&fd, 1, tickMs);
            if (ready > 0) {
                char buffer[4096];
                const ssize_t got = ::read(out_, buffer, sizeof buffer);
                if (got > 0)
                    pending_.append(buffer, int(got));
                else if (got == 0 && !alive())
                    return -1;
                else if (got == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(tickMs));
            } else if (!alive()) {
                return -1;
            }
        }
        return -1;
    }

    // Waits for `line` as waitFor does, then for as long as it keeps coming:
    // the seconds to its last coming before `quietSeconds` without it; -1
    // when it never came.
    double waitForLast(const QByteArray &line, double quietSeconds, double timeoutSeconds,
                       const std::function<bool()> &tick = {})
    {
        double last = waitFor(line, timeoutSeconds, tick);
        while (last >= 0) {
            const double again = waitFor(line, std::min(timeoutSeconds, last + quietSeconds), tick);
            if (again < 0)
                break;
            last = again;
        }
        return last;
    }

    // Ends the child: asked first, killed when it does not go in time.
    void end()
    {
        if (pid_ <= 0 || reaped_)
            return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && alive(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (alive())
            ::kill(pid_, SIGKILL);
        while (!reaped_ && waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }

private:
    bool alive()
    {
        if (reaped_)
            return false;
        int status = 0;
        reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
        return !reaped_;
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int out_ = -1;
    QByteArray pending_;
    QElapsedTimer clock_;
};

}  // namespace bench
