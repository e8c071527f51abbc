// The VRML reader program: reads the scene named by its first argument and
// writes its triangles to standard output as they are made. The second
// argument, when given, is the process that started it: the reader dies
// with it. The exit code is the VrmlStatus of the read.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"
#include "platform/ChildProcess.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

using vezadav::VrmlStatus;

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += std::size_t(written);
    }
    return true;
}

int exitCode(VrmlStatus status)
{
    return int(status);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return exitCode(VrmlStatus::WrongCall);
    if (argc == 3 && !voz::platform::dieWithParent(pid_t(std::strtol(argv[2], nullptr, 10))))
        return exitCode(VrmlStatus::Cancelled);
    voz::platform::limitAddressSpace(vezadav::VrmlReaderAddressSpace);
    // The scene goes out on a descriptor of its own: whatever Coin prints
    // lands on standard error, never in the middle of the triangles.
    const int out = dup(STDOUT_FILENO);
    if (out < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return exitCode(VrmlStatus::OutputFailed);
    try {
        std::vector<std::string> textureNames;
        std::string notAFile;
        const VrmlStatus status = vezadav::readVrmlScene(
            argv[1], vezadav::VrmlLimits(),
            [out](const vezadav::VrmlTriangles &part) { return writeAll(out, vezadav::encodeTrianglePart(part)); },
            textureNames, &notAFile);
        // The user is told which file is none: the scene, or which file it
        // inlines.
        if (status == VrmlStatus::NotAFile)
            writeAll(out, vezadav::encodeNotAFile(notAFile));
        if (status != VrmlStatus::Read)
            return exitCode(status);
        return exitCode(writeAll(out, vezadav::encodeSceneEnd(textureNames)) ? VrmlStatus::Read
                                                                             : VrmlStatus::OutputFailed);
    } catch (const std::bad_alloc &) {
        // The address-space ceiling: the scene needs more than any model.
        std::fprintf(stderr, "VEZAdav_64: VRML: the scene needs more memory than the reader may take\n");
        return exitCode(VrmlStatus::TooLarge);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "VEZAdav_64: VRML: %s\n", e.what());
        return exitCode(VrmlStatus::Unreadable);
    }
}
