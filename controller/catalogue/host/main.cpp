// Fetches the material catalogue and writes one encrypted catalogue file per
// printer model into a folder.
//   VURcatalogue <output folder> [printer array name]

#include "controller/catalogue/VURJsonObject.h"
#include "controller/catalogue/host/CatalogueHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QTextStream>

// Exit codes: 2 for wrong arguments, 1 when loading fails or no catalogue file is found, 0
// otherwise. The application object must exist before loadCatalogue, whose requests run an event
// loop.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The program name is the first entry, so 2 entries mean a folder alone and 3 a folder and an
    // array name.
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: VURcatalogue <output folder> [printer array name, default getPrinter]\n";
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    const QString arrayName = args.size() == 3 ? args.at(2) : QStringLiteral("getPrinter");

    VURJsonObject catalogue;
    QString error;
    if (!CatalogueHost().loadCatalogue(catalogue, arrayName, &error)) {
        err << error << "\n";
        return 1;
    }
    catalogue.CombineFinal_ToJson(folder);
    const int printers = catalogue.printerListJson.value(QStringLiteral("PrinterList")).toArray().size();
    const int files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden).size();
    out << printers << " printers in the catalogue; " << files << " catalogue files in " << folder << "\n";
    // The outcome is judged by the files found: 12 printers with 0 files exits with 1, while an
    // empty printer list counts as success.
    if (printers > 0 && files == 0) {
        err << "No catalogue file was written (is the crypto library beside the program?)\n";
        return 1;
    }
    return 0;
}
