// Runs the VRML reader program for one import and takes its triangles as
// they come. The run ends at the reader's end, at its time limit, at the
// caller's cancel, or as soon as its output goes past the triangle budget;
// in every case but the first the reader's process group is killed, and the
// reader is always waited for. The cancel is the caller's flag, looked at
// before the reader starts, while its output is awaited and once it has
// ended: it is found whenever it was set.
#include "engines/VEZAdav_64/SiblingLibrary.h"
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"
#include "platform/ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vezadav {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for the reader's output looks at the cancel.
constexpr int CancelLookMs = 50;

// The reader's output, read within the deadline and while not cancelled.
class ReaderOutput
{
public:
    ReaderOutput(int fd, const ImportCancel &cancel, Clock::time_point deadline)
        : m_fd(fd), m_cancel(cancel), m_deadline(deadline)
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
        return readSome(&extra, 1) == 0 && !m_timedOut && !m_cancel.requested();
    }

    bool timedOut() const { return m_timedOut; }

private:
    ssize_t readSome(char *to, std::size_t bytes)
    {
        for (;;) {
            if (m_cancel.requested())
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
    const ImportCancel &m_cancel;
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
// Tests hold a run here, its reader started and nothing looked at yet,
// until the run sees its cancel (for 20 s at most), to cancel at this very
// moment. The file that VEZADAV_VRML_HOLD_AFTER_START names says "held"
// meanwhile, then "cancelled" or "went on".
void holdAfterReaderStart(const ImportCancel &cancel)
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
    while (!cancel.requested() && Clock::now() < until)
        usleep(10'000);
    say(cancel.requested() ? "cancelled" : "went on");
}
#endif

} // namespace

VrmlStatus runVrmlReader(const char *path, VrmlTriangles &scene, const ImportCancel &cancel, std::string &notAFile,
                         const VrmlLimits &limits, int timeLimitMs)
{
    scene = VrmlTriangles();
    notAFile.clear();
    if (!path)
        return VrmlStatus::Unreadable;
    // A cancel that came before the read: no reader starts.
    if (cancel.requested())
        return VrmlStatus::Cancelled;
    const std::string program = siblingPath(VrmlReaderFileName);
    const voz::platform::SpawnedChild child =
        voz::platform::spawnChildWithOutput({program, path, std::to_string(getpid())});
    if (child.pid < 0) {
        std::fprintf(stderr, "VEZAdav_64: no VRML reader %s\n", program.c_str());
        return VrmlStatus::Unreadable;
    }
#ifdef RERUZ_TEST_HOOKS
    holdAfterReaderStart(cancel);
#endif
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
    ReaderOutput output(child.output, cancel, deadline);
    std::string named;
    const VrmlStatus streamed = decodeTriangleStream(
        [&output](void *to, std::size_t bytes) { return output.readExact(to, bytes); }, limits, scene, &named);
    // The reader told all it had to tell: the scene, or the file that is none.
    const bool told = (streamed == VrmlStatus::Read || streamed == VrmlStatus::NotAFile) && output.atEnd();
    bool timedOut = output.timedOut();
    // A reader whose output is not taken to its end is not waited for:
    // it, and whatever it started, go now.
    if (!told)
        voz::platform::stopChildGroup(child.pid);
    // A reader that has written all may still take a moment to end.
    while (told && !voz::platform::childHasEnded(child.pid)) {
        if (cancel.requested() || Clock::now() >= deadline) {
            timedOut = !cancel.requested();
            voz::platform::stopChildGroup(child.pid);
            break;
        }
        usleep(10'000);
    }
    close(child.output);
    // Only now is the reader reaped: until then its pid, and so its group,
    // cannot pass to another process, and every stop above is safe.
    const int waitStatus = voz::platform::reapChild(child.pid);
    const bool exitedWell = waitStatus != -1 && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
    VrmlStatus status = VrmlStatus::Read;
    // A cancel wins, also one that came as the reader ended.
    if (cancel.requested())
        status = VrmlStatus::Cancelled;
    else if (timedOut)
        status = VrmlStatus::TooSlow;
    else if (streamed == VrmlStatus::TooLarge)
        status = VrmlStatus::TooLarge;
    else if (!told || streamed != VrmlStatus::Read || !exitedWell)
        status = waitStatus == -1 ? VrmlStatus::Unreadable : statusOfExit(waitStatus, path);
    if (status != VrmlStatus::Read)
        scene = VrmlTriangles();
    if (status == VrmlStatus::NotAFile && streamed == VrmlStatus::NotAFile)
        notAFile = named;
    return status;
}

} // namespace vezadav
