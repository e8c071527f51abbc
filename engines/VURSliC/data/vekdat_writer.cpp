// Writes the slicing engine's data folder: modelRule.txt (plain JSON, model
// code -> profile file) and one machine profile per catalogue printer, stored
// as hex text of the crypto library's AES cipher text of the profile JSON.
//   vekdat_writer <Printers.xml> <VEKdat folder> <folder of the crypto library>

#include "MachineProfile.h"

#include "controller/crypto/VEKcrypt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QXmlStreamReader>

#include <cstdio>
#include <vector>

namespace {

// One catalogue printer as read. A size the catalogue omits, or gives as anything but a positive
// number, keeps the PrinterGeometry default.
struct CataloguePrinter
{
    QString id;
    QStringList codes;
    PrinterGeometry geometry;
};

// Returns an empty list when the file can't be opened, which main reports as a failure.
QVector<CataloguePrinter> readCatalogue(const QString &path)
{
    QVector<CataloguePrinter> printers;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return printers;
    QXmlStreamReader xml(&file);
    CataloguePrinter current;
    bool inPrinter = false;
    // atEnd() also turns true on an XML error, so the printers completed before it are still
    // returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Printer")) {
            // Starting from a fresh record keeps one printer's values from carrying over to the
            // next when an element is absent.
            current = CataloguePrinter();
            inPrinter = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Printer")) {
            // main names the profile file after codes.first(), so a printer without codes must not
            // get into the list.
            if (!current.codes.isEmpty())
                printers << current;
            inPrinter = false;
        } else if (inPrinter && xml.isStartElement()) {
            const QString name = xml.name().toString();
            // This reads on through the element's end tag, so only direct children of Printer are
            // matched by name; anything nested deeper is skipped.
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            bool ok = false;
            const double value = text.toDouble(&ok);
            // Empty codes are dropped: "A;;B" gives A and B.
            if (name == QLatin1String("PrinterId"))
                current.id = text;
            else if (name == QLatin1String("PrinterModels"))
                current.codes = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            else if (name == QLatin1String("PrintAreaWidth") && ok && value > 0)
                current.geometry.width = value;
            else if (name == QLatin1String("PrintAreaDepth") && ok && value > 0)
                current.geometry.depth = value;
            else if (name == QLatin1String("PrintAreaHeight") && ok && value > 0)
                current.geometry.height = value;
            else if (name == QLatin1String("FWAcceleration") && ok && value > 0)
                current.geometry.acceleration = text;
        }
    }
    return printers;
}

bool writeProfile(const QString &path, const QJsonObject &profile)
{
    const QString json = QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact));
    // Rounds up to the next 16-byte block, adding a whole block when the size already fits: 100
    // bytes give 112, and so do 96.
    const int padded = (json.toUtf8().size() / 16 + 1) * 16;
    // Two hex digits per byte plus spare zeros, so 112 bytes need 226 chars. aesEncrypt is not
    // told the size, so it has to be right here.
    std::vector<char> hex(size_t(padded) * 2 + 2, 0);
    if (reruz::VEKcrypt::aesEncrypt(json, hex.data()) != 0)
        return false;
    QFile file(path);
    // write() stops at the first zero byte, so the unused tail of the buffer stays out of the
    // file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(hex.data()) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vekdat_writer <Printers.xml> <VEKdat folder> <crypto library folder>\n");
        return 2;
    }
    const QVector<CataloguePrinter> printers = readCatalogue(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    reruz::VEKcrypt::setLibraryFolder(QString::fromLocal8Bit(argv[3]));
    if (printers.isEmpty() || !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "vekdat_writer: no printers read or no output folder\n");
        return 1;
    }
    // The generic printer first, under "Default", then one profile per printer for all its codes.
    QVector<CataloguePrinter> profiles = printers;
    profiles.prepend({QString(), {QStringLiteral("Default")}, PrinterGeometry()});
    QJsonObject rules;
    for (const CataloguePrinter &printer : profiles) {
        // Codes "A;B" give one file, machine_A.dat, and two rules pointing to it.
        const QString fileName = QStringLiteral("machine_%1.dat").arg(printer.codes.first());
        if (!writeProfile(folder.filePath(fileName), MachineProfile::build(printer.geometry)))
            return 1;
        const QJsonObject rule {{QStringLiteral("FilePath"), fileName}, {QStringLiteral("Type"), QStringLiteral("FDM")}};
        // insert() replaces an existing key, so a code listed under two printers ends up with the
        // later one's profile.
        for (const QString &code : printer.codes)
            rules.insert(code, rule);
    }
    // Written last: if a profile fails, main returns before an existing modelRule.txt is touched.
    QFile rulesFile(folder.filePath(QStringLiteral("modelRule.txt")));
    if (!rulesFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || rulesFile.write(QJsonDocument(rules).toJson()) <= 0)
        return 1;
    return 0;
}
