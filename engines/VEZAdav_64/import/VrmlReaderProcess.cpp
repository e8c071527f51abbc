// Runs the VRML reader program for one import and takes its triangles as
// they come. The run ends at the reader's end, at its time limit, at a
// cancel, or as soon as its output goes past the triangle budget; in every
// case but the first the reader's process group is killed, and the reader
// is always waited for.
#include "engines/VEZAdav_64/SiblingLibrary.h"
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"
#include "platform/ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

namespace vezadav {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for the reader's output looks at the cancel flag.
constexpr int CancelLookMs = 50;

// A reader under way; cancelVrmlReaders stops it.
struct ReaderRun
{
    pid_t group = -1;
    std::atomic<bool> cancelled{false};
};

std::mutex runsLock;
std::vector<ReaderRun *> runs;

// Lists a run for as long as its reader may be stopped: it is taken off
// before the reader is waited for, so no stop can reach a reused pid.
class ListedRun
{
public:
    explicit ListedRun(ReaderRun &run) : m_run(run)
    {
        const std::lock_guard<std::mutex> lock(runsLock);
        runs.push_back(&m_run);
    }
    ~ListedRun()
    {
        const std::lock_guard<std::mutex> lock(runsLock);
        runs.erase(std::find(runs.begin(), runs.end(), &m_run));
    }
    ListedRun(const ListedRun &) = delete;
    ListedRun &operator=(const ListedRun &) = delete;

private:
    ReaderRun &m_run;
};

// The reader's output, read within the deadline and while not cancelled.
class ReaderOutput
{
public:
    ReaderOutput(int fd, const ReaderRun &run, Clock::time_point deadline)
        : m_fd(fd), m_run(run), m_deadline(deadline)
    {
    }

    bool readExact(void *to, std::size_t bytes)
    {
        char *at = static_cast<char *>(to);
        while (bytes > 0) {
            const ssize_t got = readSome(at, bytes);
            if (got <= 0)
                return false;
            at += got;
            bytes -= std::size_t(got);
        }
        return true;
    }

    // True when the output ends here.
    bool atEnd()
    {
        char extra;
        return readSome(&extra, 1) == 0 && !m_timedOut && !m_run.cancelled;
    }

    bool timedOut() const { return m_timedOut; }

private:
    ssize_t readSome(char *to, std::size_t bytes)
    {
        for (;;) {
            if (m_run.cancelled)
                return -1;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0) {
                m_timedOut = true;
                return -1;
            }
            pollfd watch{m_fd, POLLIN, 0};
            const int ready = poll(&watch, 1, int(std::min<long long>(left.count(), CancelLookMs)));
            if (ready < 0 && errno != EINTR)
                return -1;
            if (ready <= 0)
                continue;
            const ssize_t got = read(m_fd, to, bytes);
            if (got < 0 && errno == EINTR)
                continue;
            return got;
        }
    }

    const int m_fd;
    const ReaderRun &m_run;
    const Clock::time_point m_deadline;
    bool m_timedOut = false;
};

VrmlStatus statusOfExit(int waitStatus, const char *path)
{
    if (WIFEXITED(waitStatus)) {
        const int code = WEXITSTATUS(waitStatus);
        if (code == int(VrmlStatus::NotVrml97) || code == int(VrmlStatus::TooLarge)
            || code == int(VrmlStatus::NestedTooDeep) || code == int(VrmlStatus::NotAFile))
            return VrmlStatus(code);
        return VrmlStatus::Unreadable;
    }
    if (WIFSIGNALED(waitStatus))
        std::fprintf(stderr, "VEZAdav_64: the VRML reader ended on signal %d reading %s\n", WTERMSIG(waitStatus),
                     path);
    return VrmlStatus::Unreadable;
}

#ifdef RERUZ_TEST_HOOKS
// Tests hold a run here, its reader started, until the run sees its cancel
// (for 20 s at most), to cancel at this very moment. The file that
// VEZADAV_VRML_HOLD_AFTER_START names says "held" meanwhile, then
// "cancelled" or "went on".
void holdAfterReaderStart(const std::function<bool()> &cancelled)
{
    const char *file = std::getenv("VEZADAV_VRML_HOLD_AFTER_START");
    if (!file || !*file)
        return;
    const auto say = [file](const char *what) {
        if (std::FILE *out = std::fopen(file, "w")) {
            std::fputs(what, out);
            std::fclose(out);
        }
    };
    say("held");
    const Clock::time_point until = Clock::now() + std::chrono::seconds(20);
    while (!cancelled() && Clock::now() < until)
        usleep(10'000);
    say(cancelled() ? "cancelled" : "went on");
}
#endif

} // namespace

VrmlStatus runVrmlReader(const char *path, VrmlTriangles &scene, const VrmlLimits &limits, int timeLimitMs)
{
    scene = VrmlTriangles();
    if (!path)
        return VrmlStatus::Unreadable;
    const std::string program = siblingPath(VrmlReaderFileName);
    const voz::platform::SpawnedChild child =
        voz::platform::spawnChildWithOutput({program, path, std::to_string(getpid())});
    if (child.pid < 0) {
        std::fprintf(stderr, "VEZAdav_64: no VRML reader %s\n", program.c_str());
        return VrmlStatus::Unreadable;
    }
    ReaderRun run;
    run.group = child.pid;
#ifdef RERUZ_TEST_HOOKS
    holdAfterReaderStart([&run] { return bool(run.cancelled); });
#endif
    VrmlStatus streamed = VrmlStatus::Unreadable;
    bool whole = false, timedOut = false;
    {
        const ListedRun listed(run);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
        ReaderOutput output(child.output, run, deadline);
        streamed = decodeTriangleStream(
            [&output](void *to, std::size_t bytes) { return output.readExact(to, bytes); }, limits, scene);
        whole = streamed == VrmlStatus::Read && output.atEnd();
        timedOut = output.timedOut();
        // A reader whose output is not taken to its end is not waited for:
        // it, and whatever it started, go now.
        if (!whole)
            voz::platform::stopChildGroup(child.pid);
        // A reader that has written all may still take a moment to end.
        while (whole && !voz::platform::childHasEnded(child.pid)) {
            if (run.cancelled || Clock::now() >= deadline) {
                timedOut = !run.cancelled;
                voz::platform::stopChildGroup(child.pid);
                break;
            }
            usleep(10'000);
        }
    }
    close(child.output);
    const int waitStatus = voz::platform::reapChild(child.pid);
    VrmlStatus status = VrmlStatus::Read;
    if (run.cancelled)
        status = VrmlStatus::Cancelled;
    else if (timedOut)
        status = VrmlStatus::TooSlow;
    else if (streamed == VrmlStatus::TooLarge)
        status = VrmlStatus::TooLarge;
    else if (!whole || waitStatus == -1 || !WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0)
        status = waitStatus == -1 ? VrmlStatus::Unreadable : statusOfExit(waitStatus, path);
    if (status != VrmlStatus::Read)
        scene = VrmlTriangles();
    return status;
}

void cancelVrmlReaders()
{
    const std::lock_guard<std::mutex> lock(runsLock);
    for (ReaderRun *run : runs) {
        run->cancelled = true;
        voz::platform::stopChildGroup(run->group);
    }
}

} // namespace vezadav
