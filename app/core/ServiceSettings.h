#pragma once

#include <QString>

namespace voz {

// Addresses and credentials of the maker's web services. Addresses are
// settings with no built-in default: while one is unset, the feature that
// needs it says so instead of reaching out. The service key keeps its
// original value as the default but is read from one place only and is never
// logged or shown.
struct ServiceSettings
{
    static QString accountHost();   // member log-in and data
    static QString supportHost();   // client registration
    static QString webHost();       // software and firmware update checks
    static QString galleryHost();   // banner reports
    static QString galleryStagingHost(); // banner reports from the maker's test machines
    static QString shopPage();      // the online shop page (full address)
    static QString internetProbePage(); // the page the internet probe fetches (full address)
    static QByteArray serviceKey(); // the "key" request header
};

} // namespace voz
