#pragma once

#include <QString>

class VURJsonObject;
class QUrl;

// A host of the catalogue class: fetches the service's five replies at the
// object's request addresses and hands each to its parser. Blocking; each
// request has its own time limit.
class CatalogueHost
{
public:
    explicit CatalogueHost(int timeoutMs = 20000);

    // Fetches and parses the printer, nozzle, inkjet, filament and
    // profile-version replies. false with a message in error when the
    // service is not set up, a request fails, or a list reply is not a JSON
    // object. The profile-version parser's own result (whether any profile
    // was updated) is not a failure.
    bool loadCatalogue(VURJsonObject &catalogue, const QString &printerArrayName, QString *error = nullptr);

    // The reply body of one GET request; false with a message on failure.
    bool fetch(const QUrl &url, QByteArray *body, QString *error);

private:
    int m_timeoutMs;
};
