// Coin's parser loses some of the field instances it makes for a
// prototype's interface (SoSFColor, SoSFTime, ... from createInstance), so
// a scene with a PROTO leaves a few small allocations behind, and Coin's
// set-up keeps its global fields where the leak check does not see them.
// Those leaks are Coin's own: allocations made while Coin sets itself up
// (SoDB::init) or parses a scene (SoDB::readAll) are kept out of the leak
// check here. The reading around the parse (the
// file and text checks, the inlined files, the graph check, the triangles)
// stays checked.
//
// A suppression on Coin's frames would need full stack unwinding on every
// allocation (the library has no frame pointers), which slows the target
// more than tenfold; this wrapper keeps the fast unwinder.
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/nodes/SoSeparator.h>

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

void SoDB::init()
{
    using Init = void (*)();
    static const auto real = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "_ZN4SoDB4initEv"));
    __lsan::ScopedDisabler coinInternals;
    real();
}

SoSeparator *SoDB::readAll(SoInput *input)
{
    using ReadAll = SoSeparator *(*)(SoInput *);
    static const auto real = reinterpret_cast<ReadAll>(dlsym(RTLD_NEXT, "_ZN4SoDB7readAllEP7SoInput"));
    __lsan::ScopedDisabler coinInternals;
    return real(input);
}
