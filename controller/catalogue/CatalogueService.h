#pragma once

#include <QString>

namespace reruz {

// Where the material catalogue service lives. The addresses are settings
// with no built-in default (organisation "VOZazaro", application
// "dizazevozu"): "Services/CatalogueHost" for the production service and
// "Services/CatalogueTestHost" for the internal test service, each a scheme,
// host and port such as "http://catalogue.example:8080". The query key is
// "Services/CatalogueKey".
struct CatalogueService
{
    // The base address a new catalogue object uses: the test service while
    // the test marker lies in the application-data folder, otherwise the
    // production service. Empty while that setting is unset.
    static QString baseAddress();
    static QString queryKey();
    // Path of the marker file that selects the test service.
    static QString testMarkerPath();
};

} // namespace reruz
