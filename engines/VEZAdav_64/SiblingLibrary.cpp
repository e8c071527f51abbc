#include "engines/VEZAdav_64/SiblingLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace vezadav {

std::string siblingPath(const char *fileName)
{
    Dl_info self {};
    std::string folder;
    if (dladdr(reinterpret_cast<void *>(&siblingPath), &self) && self.dli_fname) {
        folder = self.dli_fname;
        folder.erase(folder.find_last_of('/') + 1);
    }
    return folder + fileName;
}

void *siblingEntryPoint(const char *fileName, const char *symbol, const char *purpose)
{
    const std::string path = siblingPath(fileName);
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void *entry = library ? dlsym(library, symbol) : nullptr;
    if (!entry)
        std::fprintf(stderr, "VEZAdav_64: no %s: %s\n", purpose, library ? "entry point missing" : dlerror());
    return entry;
}

} // namespace vezadav
