// The exported classes and the load and unload notices of the library.

#include "controller/interface/RERuzeririzur.h"

#include <cstdio>

RERuzeririzur::RERuzeririzur() = default;

RERuzeririzur &RERuzeririzur::operator=(const RERuzeririzur &)
{
    return *this;
}

RERuzeririzur &RERuzeririzur::operator=(RERuzeririzur &&other)
{
    return *this = static_cast<const RERuzeririzur &>(other);
}

namespace {

RERuzeririzur g_controller;

// Engine libraries are loaded by absolute path from the application folder
// only, so no search path is added for them here.
__attribute__((constructor)) void announceLoad()
{
    std::fputs("DllMain().DLL_PROCESS_ATTACH\ninit()\n", stdout);
}

__attribute__((destructor)) void announceUnload()
{
    std::fputs("DllMain().DLL_PROCESS_DETACH\n", stdout);
}

} // namespace
