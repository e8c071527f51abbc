// Construction of the catalogue object with the service's request addresses;
// copy, move and destruction are member-wise.

#include "controller/catalogue/VURJsonObject.h"

#include "controller/catalogue/CatalogueService.h"
#include "platform/ShortPath.h"

namespace {

QString requestAddress(const QString &base, const char *path, const QString &key)
{
    return base + QLatin1String(path) + QStringLiteral("?key=") + key;
}

} // namespace

VURJsonObject::VURJsonObject()
{
    // Without a configured service every address stays empty, so a host
    // can tell that it has nothing to ask.
    const QString base = reruz::CatalogueService::baseAddress();
    if (base.isEmpty())
        return;
    const QString key = QString::fromLatin1(QUrl::toPercentEncoding(reruz::CatalogueService::queryKey()));
    printerUrl = QUrl(requestAddress(base, "/material/getPrinter", key));
    nozzleUrl = QUrl(requestAddress(base, "/material/getNozzle", key));
    inkjetUrl = QUrl(requestAddress(base, "/material/getInkJet", key));
    filamentUrl = QUrl(requestAddress(base, "/material/getFilament", key));
    profileVersionUrl = QUrl(requestAddress(base, "/material/checkVersionProfile", key));
    printerIndexUrlPrefix = requestAddress(base, "/material/getByPrinterIndex", key) + QStringLiteral("&index=");
}

VURJsonObject::VURJsonObject(const VURJsonObject &other) = default;
VURJsonObject::VURJsonObject(VURJsonObject &&other) noexcept = default;
VURJsonObject::~VURJsonObject() = default;
VURJsonObject &VURJsonObject::operator=(const VURJsonObject &other) = default;
VURJsonObject &VURJsonObject::operator=(VURJsonObject &&other) noexcept = default;

QString VURJsonObject::shortPathName(const QString &path)
{
    return voz::platform::shortPath(path);
}
