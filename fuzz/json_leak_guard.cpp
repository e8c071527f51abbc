// Qt 5.15's JSON parser loses its half-built containers when the text is
// malformed (QJsonDocument::fromJson). That leak is Qt's own, so allocations
// made inside fromJson are kept out of the leak check here; everything the
// project allocates around the call is still checked.
//
// A suppression on the fromJson frame would need full stack unwinding on
// every allocation (Qt is built without frame pointers), which slows the
// targets more than tenfold; this wrapper keeps the fast unwinder.
#include <QJsonDocument>

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

QJsonDocument QJsonDocument::fromJson(const QByteArray &json, QJsonParseError *error)
{
    using FromJson = QJsonDocument (*)(const QByteArray &, QJsonParseError *);
    static const auto real = reinterpret_cast<FromJson>(
        dlsym(RTLD_NEXT, "_ZN13QJsonDocument8fromJsonERK10QByteArrayP15QJsonParseError"));
    __lsan::ScopedDisabler qtInternals;
    return real(json, error);
}
