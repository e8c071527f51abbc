// The encrypted catalogue file of every printer model.

#include "controller/catalogue/CatalogueMerge.h"
#include "controller/crypto/VEKcrypt.h"
#include "platform/WholeFileCommit.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <vector>

namespace {

// A catalogue file name only from a plain name: no separator, no parent
// reference, nothing that could leave the output folder.
bool isPlainFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\0'))
        && !name.contains(QLatin1String(".."));
}

} // namespace

void VURJsonObject::CombineFinal_ToJson(QString folder)
{
    const QJsonArray printers = printerListJson.value(QStringLiteral("PrinterList")).toArray();
    bool folderReady = false;
    for (const QJsonValue value : printers) {
        const QJsonObject printer = value.toObject();
        const QString standard = printer.value(QStringLiteral("cNLStandard")).toString();
        const QString optional = printer.value(QStringLiteral("cNLOptional")).toString();
        const QString inkjets = printer.value(QStringLiteral("cILZCode")).toString();
        standardNozzleArray = standard.isEmpty() ? QJsonArray() : Searching4NozzleList(standard);
        optionalNozzleArray = optional.isEmpty() ? QJsonArray() : Searching4NozzleList(optional);
        inkjetArray = inkjets.isEmpty() ? QJsonArray() : Searching4InkjetList(inkjets);
        catalogue::mergePrinterRecord(*this, printer);

        const QString fileName = printer.value(QStringLiteral("ModelName")).toString() + QStringLiteral(".json");
        const QByteArray plain = QJsonDocument(finalPrinterJson).toJson(QJsonDocument::Compact);
        const int blocks = (plain.size() + 15) / 16 * 16;
        std::vector<char> hex(size_t(2 * blocks + 2), '\0');
        if (reruz::VEKcrypt::aesEncrypt(QString::fromUtf8(plain), hex.data()) != 0)
            continue;
        if (!isPlainFileName(fileName))
            continue;

        if (!folderReady) {
            if (!QDir(folder).exists() && !QDir().mkdir(folder))
                continue;
            folder = shortPathName(folder);
            folderReady = true;
        }
        // Written beside the old file and renamed over it, so a failed write
        // keeps the previous catalogue.
        QSaveFile file(folder + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.write(hex.data(), qint64(2 * blocks));
        commitWholeFile(file);
    }
}
