#include "engines/VEZAdav_64/SiblingLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace vezadav {

void *siblingEntryPoint(const char *fileName, const char *symbol, const char *purpose)
{
    Dl_info self {};
    std::string folder;
    if (dladdr(reinterpret_cast<void *>(&siblingEntryPoint), &self) && self.dli_fname) {
        folder = self.dli_fname;
        folder.erase(folder.find_last_of('/') + 1);
    }
    const std::string path = folder + fileName;
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void *entry = library ? dlsym(library, symbol) : nullptr;
    if (!entry)
        std::fprintf(stderr, "VEZAdav_64: no %s: %s\n", purpose, library ? "entry point missing" : dlerror());
    return entry;
}

} // namespace vezadav
