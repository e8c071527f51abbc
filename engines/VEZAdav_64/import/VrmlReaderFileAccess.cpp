// Files the reader program's Coin opens by itself. Coin looks for the image
// of an ImageTexture with fopen while it parses, and Inventor's File node
// (Coin reads it in VRML scenes too) reads whatever it names: a FIFO there
// blocks the open for ever, a device never ends. Every fopen of this
// program comes here (the program's own definition stands before the C
// library's), and only a regular file within the size limit opens, for
// reading only. The scene's own files never pass here (VrmlSceneFiles).
#include "engines/VEZAdav_64/import/RegularFile.h"
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

FILE *openRegularFileForReading(const char *path, const char *mode)
{
    if (!path || !mode || std::strpbrk(mode, "wa+")) {
        errno = EACCES;
        return nullptr;
    }
    struct stat info;
    const int fd = vezadav::openRegularFile(path, &info);
    if (fd < 0)
        return nullptr;
    if (std::uint64_t(info.st_size) > vezadav::VrmlLimits().fileBytes) {
        close(fd);
        errno = EACCES;
        return nullptr;
    }
    FILE *file = fdopen(fd, "r");
    if (!file)
        close(fd);
    return file;
}

} // namespace

extern "C" FILE *fopen(const char *path, const char *mode)
{
    return openRegularFileForReading(path, mode);
}

extern "C" FILE *fopen64(const char *path, const char *mode)
{
    return openRegularFileForReading(path, mode);
}
