// The VRML reader program: reads the scene named by its one argument and
// writes its triangles to standard output. Exit code 0 once written, 1 when
// the scene cannot be read, 2 for a wrong call, 3 when the output fails.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    // The scene goes out on a descriptor of its own: whatever Coin prints
    // lands on standard error, never in the middle of the triangles.
    const int out = dup(STDOUT_FILENO);
    if (out < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 3;
    vezadav::VrmlTriangles scene;
    try {
        if (vezadav::readVrmlScene(argv[1], scene) != 0)
            return 1;
        return writeAll(out, vezadav::encodeTriangles(scene)) ? 0 : 3;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "VEZAdav_64: VRML: %s\n", e.what());
        return 1;
    }
}
