// Fuzz target for the discovery reply reader on arbitrary datagrams, and the
// road its records take to the program: the printer-list document and the
// program's reading of its entries. The first byte picks the sender (bit 0:
// the address the reply states, so records are kept, else a fixed one), the
// receiving network (bit 1) and the model tag table (bit 2: built in, else
// from printer definitions).
#include "controller/json/PrinterListJson.h"
#include "controller/transport/DiscoveryReplyReader.h"
#include "controller/transport/DiscoveryTagTable.h"
#include "records/PrinterListEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

namespace {

PrinterModelList definedModels()
{
    PrinterModelList models;
    for (const char *project : {"8R1JW", "9RC70", "8RWB1"}) {
        PrinterModelRecord model;
        model.ProjectName = QLatin1String(project);
        model.PrinterName = QLatin1String(project);
        model.SupportWiFi = true;
        models.append(model);
    }
    return models;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const reruz::DiscoveryReplyReader::TagTable builtIn = reruz::DiscoveryTagTable::builtIn();
    static const reruz::DiscoveryReplyReader::TagTable defined = reruz::DiscoveryTagTable::build(definedModels());
    static const QDateTime seenAt = QDateTime::fromSecsSinceEpoch(1700000000);
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const QByteArray datagram(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const QHostAddress sender(options & 1 ? QString::fromUtf8(datagram).section(QLatin1Char('\n'), 1, 1)
                                          : QStringLiteral("10.1.1.5"));
    QNetworkAddressEntry network;
    if (options & 2) {
        network.setIp(QHostAddress(QStringLiteral("10.1.1.1")));
        network.setPrefixLength(24);
    }
    QVector<DiscoveredPrinter> found;
    reruz::DiscoveryReplyReader::read(datagram, sender, network, options & 4 ? builtIn : defined, seenAt, &found);

    const QByteArray list = QJsonDocument(PrinterListJson::printers(found)).toJson();
    const QJsonArray printers = QJsonDocument::fromJson(list).object().value(QLatin1String("Printers")).toArray();
    if (printers.size() != found.size())
        __builtin_trap();  // the list lost or invented a printer
    for (int i = 0; i < printers.size(); ++i)
        if (PrinterListEntry::fromJson(printers[i].toObject()).ipv4 != found[i].ipv4)
            __builtin_trap();  // an address changed on its way to the program
    return 0;
}
