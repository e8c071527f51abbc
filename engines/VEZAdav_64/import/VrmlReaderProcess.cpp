// Runs the VRML reader program for one import and takes its triangles.
#include "engines/VEZAdav_64/SiblingLibrary.h"
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

extern char **environ;

namespace vezadav {

int runVrmlReader(const char *path, VrmlTriangles &scene)
{
    scene = VrmlTriangles();
    if (!path)
        return -1;
    const std::string program = siblingPath(VrmlReaderFileName);
    // Close-on-exec: a reader started meanwhile on another thread must not
    // hold this pipe open, or its end would never come.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(path), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "VEZAdav_64: no VRML reader %s\n", program.c_str());
        return -1;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A reader that Coin brought down, or one that read nothing, hands over
    // nothing.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "VEZAdav_64: the VRML reader ended on signal %d reading %s\n", WTERMSIG(status),
                         path);
        return -1;
    }
    return decodeTriangles(bytes, scene) ? 0 : -1;
}

} // namespace vezadav
