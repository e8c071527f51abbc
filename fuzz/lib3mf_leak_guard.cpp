// lib3mf opens the package's zip entries with libzip and never closes some
// of them, so every package read leaves a few libzip allocations behind.
// That leak is the library's own: allocations made while lib3mf reads a file
// are kept out of the leak check here. The project's own zip reading (the
// model part read out of a package lib3mf refuses) stays checked.
//
// A suppression on lib3mf's frames would need full stack unwinding on every
// allocation (the libraries have no frame pointers), which slows the target
// more than tenfold; this wrapper keeps the fast unwinder.
#include <Model/COM/NMR_DLLInterfaces.h>

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

namespace NMR {

LIB3MFRESULT lib3mf_reader_readfromfileutf8(PLib3MFModelReader *pReader, LPCSTR pszFilename)
{
    using ReadFromFile = LIB3MFRESULT (*)(PLib3MFModelReader *, LPCSTR);
    static const auto real =
        reinterpret_cast<ReadFromFile>(dlsym(RTLD_NEXT, "lib3mf_reader_readfromfileutf8"));
    __lsan::ScopedDisabler libraryInternals;
    return real(pReader, pszFilename);
}

}  // namespace NMR
