// Catalogue service replies into the catalogue's parsers, then the look-ups
// and the in-memory merge over whatever they stored. The first byte picks
// the parser and the array name; a NUL splits off the codes to look up.

#include "controller/catalogue/VURJsonObject.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The parsers' debug line on every bad reply would slow the run to a crawl.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const VURJsonObject blank;
    if (size == 0)
        return 0;
    const uint8_t road = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = rest.indexOf('\0');
    const QString reply = QString::fromUtf8(split < 0 ? rest : rest.left(split));
    const QString codes = split < 0 ? QStringLiteral("NA,NB,,F1") : QString::fromUtf8(rest.mid(split + 1));

    VURJsonObject catalogue = blank;
    switch (road % 5) {
    case 0:
        catalogue.Analyze_printer(reply, road & 0x80 ? QStringLiteral("getPrinter") : QStringLiteral("p"));
        break;
    case 1:
        catalogue.Analyze_nozzle(reply);
        break;
    case 2:
        catalogue.Analyze_inkjet(reply);
        break;
    case 3:
        catalogue.Analyze_filament(reply);
        break;
    default:
        catalogue.Analyze_profileUpdate(reply);
    }
    // Every list from the same reply, so the look-ups see linked entries.
    if (road & 0x40) {
        catalogue.Analyze_printer(reply, QStringLiteral("getPrinter"));
        catalogue.Analyze_nozzle(reply);
        catalogue.Analyze_inkjet(reply);
        catalogue.Analyze_filament(reply);
    }
    catalogue.Searching4NozzleList(codes);
    catalogue.Searching4InkjetList(codes);
    catalogue.Searching4FilamentList(codes, QJsonValue());
    catalogue.CombineFinal_Json();
    return 0;
}
