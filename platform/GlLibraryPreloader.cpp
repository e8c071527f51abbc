#include "platform/GlLibraryPreloader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

namespace voz::platform {

namespace {

// The dispatch library Qt links, then the vendor library it picks for an X
// server with Mesa's GLX.
const char *const DispatchLibrary = "libGL.so.1";
const char *const VendorLibrary = "libGLX_mesa.so.0";

// Mesa's drivers on Debian are hard links of one file, which the dynamic
// loader recognises by device and inode whatever name it is opened by, so the
// software driver an X server without direct rendering gets also covers the
// hardware ones. An override names the driver Mesa will open instead.
std::string driverName()
{
    const char *override = std::getenv("MESA_LOADER_DRIVER_OVERRIDE");
    return std::string(override && *override ? override : "swrast") + "_dri.so";
}

// The folders Mesa searches: the list in LIBGL_DRIVERS_PATH, else the dri
// folder beside the library the handle belongs to.
std::vector<std::string> driverFolders(void *libraryHandle)
{
    std::vector<std::string> folders;
    if (const char *path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        std::string list(path);
        for (std::size_t begin = 0; begin <= list.size();) {
            const std::size_t end = std::min(list.find(':', begin), list.size());
            if (end > begin)
                folders.push_back(list.substr(begin, end - begin));
            begin = end + 1;
        }
        return folders;
    }
    char origin[PATH_MAX] = {};
    if (libraryHandle && dlinfo(libraryHandle, RTLD_DI_ORIGIN, origin) == 0 && origin[0] == '/')
        folders.push_back(std::string(origin) + "/dri");
    return folders;
}

} // namespace

GlLibraryPreloader::GlLibraryPreloader()
    : m_worker(&GlLibraryPreloader::loadAll, this, std::vector<std::string> { DispatchLibrary, VendorLibrary },
               true)
{
}

GlLibraryPreloader::GlLibraryPreloader(std::vector<std::string> libraries)
    : m_worker(&GlLibraryPreloader::loadAll, this, std::move(libraries), false)
{
}

GlLibraryPreloader::~GlLibraryPreloader()
{
    if (m_worker.joinable())
        m_worker.join();
}

const std::vector<std::string> &GlLibraryPreloader::loaded()
{
    if (m_worker.joinable())
        m_worker.join();
    return m_loaded;
}

void GlLibraryPreloader::loadAll(const std::vector<std::string> &libraries, bool thenDriver)
{
    void *last = nullptr;
    for (const std::string &library : libraries) {
        if (void *handle = load(library))
            last = handle;
    }
    // The driver folder is found from the vendor library's own folder.
    if (!thenDriver || !last)
        return;
    const std::string driver = driverName();
    for (const std::string &folder : driverFolders(last)) {
        const std::string path = folder + '/' + driver;
        if (access(path.c_str(), R_OK) == 0 && load(path))
            return;
    }
}

// Loaded as Mesa's own loader loads its drivers, so that its later dlopen of
// the same file only takes another reference. The handle is never closed.
void *GlLibraryPreloader::load(const std::string &library)
{
    void *handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle)
        m_loaded.push_back(library);
    return handle;
}

void startGlLibraryPreload()
{
    static GlLibraryPreloader stack;
}

} // namespace voz::platform
