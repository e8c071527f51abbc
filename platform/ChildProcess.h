#pragma once
// Helper programs that read outside data for us (a scene reader, say) run
// as child processes that must never outlive their use: each leads a
// process group of its own, so that one stop ends it with whatever it
// started, and it dies with the process that started it. Header-only, so
// that the engine stand-ins, which link no code of the program, share it.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace voz::platform {

struct SpawnedChild
{
    pid_t pid = -1;   // also its process group
    int output = -1;  // read end of its standard output
};

// Starts argv[0] (a path) with the arguments in argv, standard input from
// /dev/null, standard output into a new pipe, standard error shared with
// this process, leading a new process group. pid -1 when it did not start.
inline SpawnedChild spawnChildWithOutput(const std::vector<std::string> &argv)
{
    SpawnedChild child;
    if (argv.empty())
        return child;
    // Close-on-exec: a child started meanwhile on another thread must not
    // hold this pipe open, or its end would never come.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return child;
    std::vector<char *> words;
    for (const std::string &word : argv)
        words.push_back(const_cast<char *>(word.c_str()));
    words.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    // The program ignores a broken pipe; the child gets the default back.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, words[0], &actions, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return child;
    }
    child.pid = pid;
    child.output = pipeFds[0];
    return child;
}

// Kills the child and everything in its process group at once.
inline void stopChildGroup(pid_t leader)
{
    if (leader > 0)
        killpg(leader, SIGKILL);
}

// Whether the child has ended, without waiting for it and without reaping
// it: until reaped its pid cannot pass to another process, so a stop of its
// group stays safe.
inline bool childHasEnded(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Waits for the child to end and returns its wait status; -1 when it
// cannot be waited for.
inline int reapChild(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

// In the child, first thing: it is killed when the thread that started it
// (and so the process of that thread) ends. `parent` is that process: when
// it has ended already, the child has been handed to another and ends too.
// False when the child should not go on.
inline bool dieWithParent(pid_t parent)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return false;
    return getppid() == parent;
}

#if defined(__SANITIZE_ADDRESS__)
#define VOZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOZ_ADDRESS_SANITIZER 1
#endif
#endif

// The bytes of address space this process has mapped, 0 when unknown.
inline std::uint64_t mappedAddressSpace()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : 0;
}

// In the child: a ceiling on its address space, so that a runaway
// allocation fails inside it rather than crowd the machine. A program built
// with AddressSanitizer has reserved terabytes for its shadow memory before
// main, and its allocator maps more as it goes: a ceiling counted from
// nothing would make its next mapping fail and abort it. There the ceiling
// is counted from what is mapped when it is set.
inline bool limitAddressSpace(std::uint64_t bytes)
{
#ifdef VOZ_ADDRESS_SANITIZER
    const std::uint64_t reserved = mappedAddressSpace();
    if (reserved == 0)
        return false;
    bytes += reserved;
#endif
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace voz::platform
