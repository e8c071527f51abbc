#pragma once

#include <string>
#include <thread>
#include <vector>

namespace voz::platform {

// Loads shared libraries on a worker thread, so that whoever needs them later
// finds them loaded. The program starts one for the OpenGL stack once its
// splash is painted: the main window's creation would otherwise load Mesa's
// GLX library, its DRI driver and LLVM on the GUI thread while the rest of
// start-up, which needs no OpenGL, waits behind it.
//
// The libraries stay loaded for the life of the process, as the window would
// keep them. A library that cannot be found is skipped without a word: the
// window then loads what it needs itself, as it always could.
class GlLibraryPreloader
{
public:
    // The OpenGL stack an X11 window with Mesa's GLX loads: the dispatch and
    // vendor libraries, then the DRI driver from the folder Mesa would use.
    GlLibraryPreloader();
    // The given libraries, by soname or path, in that order.
    explicit GlLibraryPreloader(std::vector<std::string> libraries);
    ~GlLibraryPreloader();

    GlLibraryPreloader(const GlLibraryPreloader &) = delete;
    GlLibraryPreloader &operator=(const GlLibraryPreloader &) = delete;

    // Waits for the worker; the libraries it loaded, as they were named.
    const std::vector<std::string> &loaded();

private:
    void loadAll(const std::vector<std::string> &libraries, bool thenDriver);
    void *load(const std::string &library);

    std::vector<std::string> m_loaded;
    std::thread m_worker;
};

// Starts the OpenGL stack's load (the default preloader) once per process;
// later calls do nothing. The worker is joined when the process ends.
void startGlLibraryPreload();

} // namespace voz::platform
