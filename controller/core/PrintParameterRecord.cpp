/*
 * Turns the settings of a print job into a JSON record and provides the steps around it: whether
 * to record, where the file goes, who is logged in, encryption to hex and the final write.
 * currentPrinterState takes a snapshot of the shared status under its lock, and build works from
 * that snapshot without locking. The steps do not call one another: build returns an object,
 * encryptToHex takes compact JSON text and writeWhole takes finished bytes, so the caller joins
 * them.
 */
#include "controller/core/PrintParameterRecord.h"

#include "controller/core/LibraryState.h"
#include "controller/crypto/VEKcrypt.h"
#include "platform/WholeFileCommit.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>

#include <vector>

namespace reruz {

namespace {

constexpr double kNotReported = -999;

// The text "null" stands for a missing filament, so the key is present in every record. With one
// filament loaded, index 0 gives its serial number behind the prefix and index 1 gives "null".
QString filamentSerial(const QVector<FilamentEntry> &filaments, int index)
{
    if (filaments.size() <= index)
        return QStringLiteral("null");
    return QStringLiteral("3DP01F") + filaments.at(index).SerialNumber;
}

double remainingMetres(const QVector<FilamentEntry> &filaments, int index)
{
    if (filaments.size() <= index)
        return kNotReported;
    return double(filaments.at(index).RemainingLength / 1000);
}

} // namespace

PrintParameterRecord::PrinterState PrintParameterRecord::currentPrinterState()
{
    // Held across all the assignments, so the fields belong to the same moment and no status reply
    // is applied between them.
    QMutexLocker locker(&g_printerStateLock);
    PrinterState state;
    state.isConnected = g_DEZAdiderarInfo.isConnected;
    state.modelName = g_DEZAdiderarInfo.printerModelName;
    state.serialNumber = g_DEZAdiderarInfo.printerSerialNumber;
    state.filaments = g_DEZAdiderarInfo.Filaments;
    state.inkCartridges = g_DEZAdiderarInfo.ColorInkSn;
    return state;
}

bool PrintParameterRecord::consentGiven()
{
    const QSettings settings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    const QVariant value = settings.value(QStringLiteral("FeedBack"));
    // A missing FeedBack value counts as consent. Only a stored value that converts to false, such
    // as "false" or "0", refuses.
    return !value.isValid() || value.toBool();
}

bool PrintParameterRecord::wantsRecord(const PrintJobParameters &job)
{
    // The format includes its dot, and case matters: ".3w" passes, while ".gcode" and an empty
    // format do not.
    return !job.fileFormat.isEmpty() && job.fileFormat != QLatin1String(".gcode");
}

QString PrintParameterRecord::recordPath(const QString &folder, const QString &printFilePath)
{
    QString name = QFileInfo(printFilePath).fileName();
    // Removes the text wherever it stands in the name, and only in lower case. "cube.3w" and
    // "cube.3cp" both become cube.json and so share one record path, while "cube.stl" becomes
    // cube.stl.json.
    name.remove(QStringLiteral(".3cp"));
    name.remove(QStringLiteral(".3w"));
    return folder + QStringLiteral("/RatePrinting/") + name + QStringLiteral(".json");
}

QString PrintParameterRecord::readUserInfo(const QString &dataFolder)
{
    QFile file(dataFolder + QStringLiteral("/login/userInfo.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return QString();
    const QJsonValue members = document.object().value(QStringLiteral("memberList"));
    // Exactly one member is accepted. None or several give an empty string, the same answer as a
    // missing or malformed file, so a caller cannot tell these cases apart.
    if (!members.isArray() || members.toArray().size() != 1)
        return QString();
    const QJsonValue member = members.toArray().at(0);
    if (!member.isObject() || !member.toObject().contains(QStringLiteral("email")))
        return QString();
    // An email that is not a JSON string also comes back empty.
    return member.toObject().value(QStringLiteral("email")).toString();
}

// Only the filaments and ink cartridges are taken from the printer state; the printer's name and
// serial number in the record come from the job.
QJsonObject PrintParameterRecord::build(const PrintJobParameters &j, const PrinterState &printer)
{
    // The last cartridge entry supplies all four colours. The pointer looks into printer's own
    // list, so it must not be kept beyond this call.
    const InkCartridgeEntry *ink = printer.inkCartridges.isEmpty() ? nullptr : &printer.inkCartridges.last();
    // Takes a pointer to member so that one lambda serves the C, M, Y and K serials. Without a
    // cartridge, each of them becomes the text "null".
    auto inkSerial = [ink](QString InkCartridgeEntry::*field) {
        return ink ? ink->*field : QStringLiteral("null");
    };

    // The short keys are the record's format, and one key can mean different things in different
    // groups: "n" is the nozzle diameter in p but a nozzle temperature in t. Merging groups would
    // therefore lose values. Within a group, a repeated key would silently keep only the last
    // value.
    const QJsonObject mf {
        {"on", j.fileName}, {"of", j.fileFormat}, {"w", j.fileVersion},
        {"osl", j.dimensionX}, {"osw", j.dimensionY}, {"osh", j.dimensionZ},
        {"d", j.testEnvironment}, {"ua", j.userEmail}, {"mm", j.printerName},
        {"ps", j.printerSerialNumber}, {"fa", j.fileAttribute},
        {"ssn", -999}, {"sc", QStringLiteral("null")},
        {"csn", inkSerial(&InkCartridgeEntry::SerialnumberC)},
        {"msn", inkSerial(&InkCartridgeEntry::SerialnumberM)},
        {"ysn", inkSerial(&InkCartridgeEntry::SerialnumberY)},
        {"ksn", inkSerial(&InkCartridgeEntry::SerialnumberK)},
        {"m", j.advancedMode}, {"dt", j.resolution}, {"ac", j.avoidCrossingPerimeters},
        {"v", j.programVersion}};
    // eu2 and f2 describe the second filament but sit here beside the first; the job's other
    // fields ending in Second go to n2.
    const QJsonObject p {
        {"c", j.materialFirst}, {"m", j.machine}, {"et", j.printTime},
        {"eu", j.remainingFilamentFirst}, {"eu2", j.remainingFilamentSecond},
        {"n", j.nozzleDiameter}, {"f1", filamentSerial(printer.filaments, 0)},
        {"f2", filamentSerial(printer.filaments, 1)}, {"i", j.inkType}};
    const QJsonObject t {
        {"h", j.bedTemperature}, {"hf", j.firstLayerBedTemperature},
        {"n", j.nozzleTemperatureFirst}, {"nf", j.firstLayerNozzleTemperatureFirst},
        {"a", j.temperatureNote}, {"f", j.fineTuneTemperature},
        {"ch", j.chamberHeating}, {"cl", j.bedTemperatureChangeLayer}};
    const QJsonObject g {
        {"l", j.layerHeight}, {"s", j.shellsFirst}, {"t", j.topSolidLayersFirst},
        {"b", j.bottomSolidLayersFirst}, {"id", j.fillDensityFirst}, {"it", j.infillPatternFirst},
        {"fl", j.firstLayerHeight}, {"i", j.ironing}, {"is", j.ironingSpeed},
        {"sl", j.ironingLineWidth}, {"nt", j.nozzleType}, {"brd", j.bridgeDetect},
        {"bex", j.bridgeFlowRatio}, {"sex", j.gapFillExtrusionPercentFirst},
        {"in", j.inset}, {"scp", j.seamCornerPreference}};
    // These keys do not carry over to n2 unchanged: the small perimeter speed is ra here and pr
    // there, the solid infill speed s here and ifs there.
    const QJsonObject sp {
        {"pn", j.perimeterSpeedFirst}, {"ps", j.externalPerimeterSpeedFirst},
        {"ra", j.smallPerimeterSpeedFirst}, {"ifn", j.printSpeedFirst},
        {"it", j.topSolidInfillSpeedFirst}, {"s", j.solidInfillSpeedFirst},
        {"br", j.bridgeSpeed}, {"m", j.travelSpeed}, {"bo", j.firstLayerSpeed},
        {"r", j.retractSpeedFirst}, {"ur", j.unretractSpeedFirst}, {"a", j.speedLimitOpen}};
    const QJsonObject su {
        {"r", j.raft}, {"bw", j.brimWidth}, {"s", j.support}, {"d", j.supportDensity},
        {"ot", j.supportMaterialThreshold}, {"sg", j.supportMaterialInterfaceLayers},
        {"ex", j.supportMaterialExpand}, {"st", j.supportMaterialPattern},
        {"rt", j.raftPattern}, {"rg", j.raftGap}, {"rd", j.raftDensity},
        {"san", j.supportMaterialAngle}, {"sb", j.supportBottomSolid},
        {"rem", j.raftExtrusionPercent}, {"sem", j.supportExtrusionPercent},
        {"set", j.supportMaterialExtruder}};
    const QJsonObject re {
        {"r", j.retractLengthFirst}, {"a", j.retractBeforeTravel}, {"n", j.retractLift},
        {"ad", j.retractRestartExtraFirst}, {"rb", j.retractLayerChange},
        {"d", j.onlyRetractWhenCrossingPerimeters}};
    const QJsonObject ex {
        {"s", j.extrusionMultiplierPerimeterFirst}, {"i", j.extrusionMultiplierInfillFirst},
        {"cnl", j.reinforcement}};
    // One flat group for the second extruder. Values that the first extruder spreads over several
    // groups need distinct keys here: the shell count is s in g but shn here, and the retraction
    // length is r in re but rl here.
    const QJsonObject n2 {
        {"c", j.materialSecond}, {"n", j.nozzleTemperatureSecond},
        {"nf", j.firstLayerNozzleTemperatureSecond}, {"shn", j.shellsSecond},
        {"sht", j.topSolidLayersSecond}, {"shb", j.bottomSolidLayersSecond},
        {"id", j.fillDensitySecond}, {"it", j.infillPatternSecond},
        {"pn", j.perimeterSpeedSecond}, {"ps", j.externalPerimeterSpeedSecond},
        {"pr", j.smallPerimeterSpeedSecond}, {"ifn", j.printSpeedSecond},
        {"ift", j.topSolidInfillSpeedSecond}, {"ifs", j.solidInfillSpeedSecond},
        {"rs", j.retractSpeedSecond}, {"rl", j.retractLengthSecond},
        {"ad", j.retractRestartExtraSecond}, {"exs", j.extrusionMultiplierPerimeterSecond},
        {"exi", j.extrusionMultiplierInfillSecond}, {"g", j.gapFillExtrusionPercentSecond},
        {"ur", j.unretractSpeedSecond}};

    // The groups end up in the single element of the array r, so a reader finds the temperatures
    // at r[0].t.
    const QJsonObject element {{"mf", mf}, {"p", p}, {"t", t}, {"g", g}, {"sp", sp},
                               {"su", su}, {"re", re}, {"ex", ex}, {"n2", n2}};
    return QJsonObject {{"r", QJsonArray {element}}};
}

bool PrintParameterRecord::encryptToHex(const QByteArray &compactJson, QByteArray *hex)
{
    const QString text = QString::fromUtf8(compactJson);
    // Rounds up to whole 16-byte blocks: 20 bytes give 32, and 32 stay 32 with no extra block. The
    // size comes from the re-encoded text, because that text is what aesEncrypt receives.
    const int padded = (text.toUtf8().size() + 15) / 16 * 16;
    // Two hex characters per byte and two spare zero bytes, so 32 padded bytes need 66. aesEncrypt
    // is not told the size, so the buffer must cover everything it writes.
    std::vector<char> buffer(size_t(padded) * 2 + 2, 0);
    // On failure hex keeps its earlier content.
    if (VEKcrypt::aesEncrypt(text, buffer.data()) != 0)
        return false;
    *hex = QByteArray(buffer.data(), padded * 2);
    return true;
}

bool PrintParameterRecord::writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an existing record as it was. It does not create the folder, which must already
    // exist.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write is remembered by QSaveFile and makes its commit fail, so the count returned
    // here is not tested.
    file.write(content);
    return commitWholeFile(file);
}

} // namespace reruz
