/*
 * Decides which firmware a device gets and builds the query of an update check. compareVersion
 * turns version texts into integers, and chooseFirmware tries the built-in rules in order before
 * it compares with the latest version passed in. Its answer names a built-in image, asks for a
 * download or says that nothing applies. isSendableImage is a separate test of the final path, to
 * be made before a write. Wi-Fi boxes skip the built-in rules.
 */
#include "printer/FirmwareChoice.h"

#include "records/ModelTables.h"

#include <QFile>
#include <QStringList>

// Each further part multiplies the sum by 100 and is added: "1.2.5" gives 1, then 102, then 10205.
// Compare only texts with the same number of parts, since "1.2" is 102 but "1.2.0" is 10200. A
// part of 100 or more spills into the one before it.
int compareVersion(const QString &version, int)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    quint32 total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        quint32 value = 0;
        // Only a part of exactly one character can count as a letter. The 0 sends empty and longer
        // parts to the number branch, where unreadable text counts as 0.
        const ushort c = part.size() == 1 ? part.at(0).unicode() : 0;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // 'a' is 97 and becomes 10, 'z' becomes 35; capitals are lowered first and give the
            // same values.
            value = quint32(QChar(c).toLower().unicode() - 87);
        } else {
            bool ok = false;
            const int number = part.toInt(&ok, 10);
            value = ok ? quint32(number) : 0;
        }
        total += value;
        if (i + 1 < parts.size())
            total *= 100u;
    }
    return int(total);
}

namespace voz::firmware {

namespace {

// The codes stop two characters short of full names such as ts1CP0A000, so one entry covers
// different endings.
const char *const kLargeBlockModels[] = {"ts1CP0A0", "ts1SW0A0", "ts1SW0B0", "ts1CPSA0", "ts1MWCA0",
                                         "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"};

struct Rule
{
    const char *model;
    int below;        // the version integer the firmware must be below
    int above;        // and above (-1: no lower bound)
    const char *image;
    const char *shown;
};

} // namespace

qint64 bundledImageSize(const QString &name)
{
    static const struct
    {
        const char *name;
        qint64 size;
    } sizes[] = {
        {"firmwarelastForPro.bin", 323264},        {"firmwarelastForPro3in1.bin", 333360},
        {"firmwarelastForJR10.bin", 360800},       {"firmwarelastForJR10W.bin", 389104},
        {"firmwarelastForMiniW.bin", 305104},      {"firmwarelastForJR10APro.bin", 306032},
        {"firmwareForDemoMiniw+.bin", 1296688},    {"firmwareForDemowispTrail.bin", 251888},
        {"8RC1X_FW_V3_4_8.bin", 17132597},         {"8RM3W_00_FW_V3_2_7.bin", 1376032},
        {"8RM3W_10_FW_V3_2_7.bin", 2030656},       {"8RNAW_FW_V3_1_7.bin", 283616},
        {"8RCM1_FW_V3_0_8.bin", 17673925},         {"8RC1S_FW_V3_1_5.bin", 17053948},
    };
    for (const auto &entry : sizes)
        if (name == QLatin1String(entry.name))
            return entry.size;
    return -1;
}

bool isRealBundledImage(const QString &path, const QString &name)
{
    QFile file(path);
    const qint64 expected = bundledImageSize(name);
    // An unknown name ends the test before the file is opened, and the content is read only when
    // the size is right.
    if (expected < 0 || !file.open(QIODevice::ReadOnly) || file.size() != expected)
        return false;
    const QByteArray mark(kPlaceholderMark);
    return file.read(mark.size()) != mark;
}

bool isSendableImage(const QString &path)
{
    const QString folder = QLatin1String(kBundledFolder);
    if (path.isEmpty())
        return false;
    // A path outside the built-in folder only has to exist. Inside it, the rest of the path is
    // taken as the image name, which must be in the size table.
    if (!path.startsWith(folder))
        return QFile::exists(path);
    return isRealBundledImage(path, path.mid(folder.size()));
}

bool isWifiBoxSerial(const QString &serial)
{
    static const QString tag = QStringLiteral(",8RWB1");
    if (serial.endsWith(tag))
        return true;
    // The tag includes its comma and is 6 characters long, so the cut starts at the comma:
    // "X1,8RWB1,Y" passes. Only the first comma is looked at, so "X1,Y,8RWB1,Z" does not.
    const int comma = serial.indexOf(QLatin1Char(','));
    return comma >= 0 && serial.mid(comma, 6) == tag;
}

BundledChoice chooseFirmware(const DeviceFacts &device, const QString &latestVersion)
{
    static const ModelNameTable names;
    // A printer that has a box serial number counts as a box here too: it skips the built-in
    // rules, and v is taken from the box's version.
    const bool box = isWifiBoxSerial(device.serial) || !device.wifiBoxSn.isEmpty();
    const QString model = device.revisionB ? QStringLiteral("ts1MW0B000") : device.modelName;
    const QString current = box ? device.wifiBoxFirmwareVersion : device.firmwareVersion;
    const int v = compareVersion(current);
    BundledChoice choice;
    if (!box) {
        if (v == compareVersion(QStringLiteral("1.2.5")) && model == names[0]) {
            choice.kind = BundledChoice::MandatoryWithoutImage;
            return choice;
        }
        const auto bundled = [&choice](const char *image, const char *shown) {
            choice.kind = BundledChoice::Mandatory;
            choice.image = QLatin1String(image);
            choice.version = QLatin1String(shown);
            return choice;
        };
        // The first two models come from the name table at run time, so they are null here and
        // earlyModels supplies the names by index. Both arrays must keep the same order.
        const Rule early[] = {
            {nullptr, 10302, -1, "firmwarelastForPro.bin", "1.3.2"},        // names[11]
            {nullptr, 10103, -1, "firmwarelastForPro3in1.bin", "1.1.3"},    // names[13]
            {"ts1J00A000", 20206, -1, "firmwarelastForJR10.bin", "2.2.6"},
            {"ts1JW0A000", 20209, -1, "firmwarelastForJR10W.bin", "2.2.9"},
        };
        const QString earlyModels[] = {names[11], names[13], QLatin1String(early[2].model), QLatin1String(early[3].model)};
        // The bound itself is excluded: with 10302, version 1.3.1 (10301) gets the image and 1.3.2
        // does not, so a device stops matching once it runs the version shown.
        for (int i = 0; i < 4; ++i)
            if (v < early[i].below && model == earlyModels[i])
                return bundled(early[i].image, early[i].shown);
        if (v < 10006 && model == QLatin1String("ts1MW0A000") && !device.revisionB)
            return bundled("firmwarelastForMiniW.bin", "1.0.6");
        if (v < 10100 && model == QLatin1String("ts1JA0A000") && !device.revisionB)
            return bundled("firmwarelastForJR10APro.bin", "1.1.0");
        // As an integer this text would be 131425 (13, 14 and 25 in base 100), above the bounds in
        // the table below, so it is matched as text. Other models with this version get neither an
        // image nor a download.
        if (current == QLatin1String("d.e.p")) {
            if (model == QLatin1String("ts1MW0C000"))
                return bundled("firmwareForDemoMiniw+.bin", "1.2.0");
            if (model == QLatin1String("ts1MX0A000"))
                return bundled("firmwareForDemowispTrail.bin", "1.2.0");
            return choice;
        }
        const Rule late[] = {
            {"ts1CP0A000", 30408, -1, "8RC1X_FW_V3_4_8.bin", "3.4.8"},
            {"ts1MW0C000", 30207, 10109, "8RM3W_00_FW_V3_2_7.bin", "3.2.7"},
            {"ts1MW0C010", 30207, -1, "8RM3W_10_FW_V3_2_7.bin", "3.2.7"},
            {"do1VE0D000", 30107, 10103, "8RNAW_FW_V3_1_7.bin", "3.1.7"},
            {"ts1MWCA000", 30008, -1, "8RCM1_FW_V3_0_8.bin", "3.0.8"},
            {"ts1CPSA000", 30105, -1, "8RC1S_FW_V3_1_5.bin", "3.1.5"},
        };
        // Both ends are excluded: for ts1MW0C000 the versions 1.1.10 (10110) to 3.2.6 (30206)
        // match, while 1.1.9 goes on to the download test below.
        for (const Rule &rule : late)
            if (v < rule.below && (rule.above < 0 || v > rule.above) && model == QLatin1String(rule.model))
                return bundled(rule.image, rule.shown);
    }
    if (latestVersion.isEmpty())
        return choice;
    const int latest = compareVersion(latestVersion);
    // Looks at the serial alone, not at box: a printer that merely has a box number is compared by
    // its own firmware version. A box itself is offered a download only in station mode.
    if (isWifiBoxSerial(device.serial)) {
        if (device.modeName != QLatin1String("station") || !(v < latest))
            return choice;
    } else if (!(compareVersion(device.firmwareVersion) < latest)) {
        return choice;
    }
    choice.kind = BundledChoice::Download;
    return choice;
}

QString downloadTargetName(const QString &modelName)
{
    for (const char *code : kLargeBlockModels)
        if (modelName.contains(QLatin1String(code)))
            return QStringLiteral("firmware_256.bin");
    return QStringLiteral("firmware.bin");
}

QString replyDeviceKey(const DeviceFacts &device)
{
    // Tested first, so revision B decides even when the serial carries the box tag.
    if (device.revisionB)
        return QStringLiteral("ts1MW0B000");
    if (isWifiBoxSerial(device.serial))
        return QStringLiteral("ts1WB0A000");
    return device.modelName;
}

QUrlQuery checkQuery(const QString &app, const QString &os, const QString &modelName, const QString &localeName,
                     const QString &serial)
{
    static const QString models = QStringLiteral(
        "vozoveza10_V2,vorevozf20_V2,vorevozf11_V2,tsF110B000_V2,tsF100A000_V2,tsF200A000_V2,tsF10SA000_V2,"
        "ts1J00A000_V2,ts1JW0A000_V2,ts1JS0A000_V2,tsF1W0A000_V2,tsF1WSA000_V2,ts1SW0A000_V2,ts1CP0A000_V2,"
        "ts2JW0A000_V2,ts1MW0A000_V2,ts1MX0A000_V2,ts1MX0B000_V2,ts1JP0A000_V2,ts1JA0A000_V2,ts1JS0A000_V2,"
        "ro1RE0R000_V2,ts1WB0A000_V2,ts1MW0C000_V2,ts1MW0B000_V2,ts1CPSA000_V2,do1VE0D000_V2,zu1DA3V000_V2,"
        "ts1JPWA000_V2,ts1MWCA000_V2,ts1JPXA000_V2,ts1JPXB000_V2,ts1JPXC000_V2,ts1JPXD000_V2,ts1JCXA000_V2,"
        "ts1PW7A000_V2,de1ZE1Z000_V2,ts1FPEA000_V2,ts1SW0B000_V2");
    const QStringList localeParts = localeName.split(QLatin1Char('_'));
    const QString region = localeParts.size() > 1 ? localeParts.at(1) : QStringLiteral("TW");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), app);
    query.addQueryItem(QStringLiteral("os"), os);
    // The device's own model is added at the end even when the list already holds it. Trimming
    // keeps stray spaces from coming between the name and its suffix.
    query.addQueryItem(QStringLiteral("model"), models + QLatin1Char(',') + modelName.trimmed() + QStringLiteral("_V2"));
    query.addQueryItem(QStringLiteral("region"), region);
    if (!serial.isEmpty())
        query.addQueryItem(QStringLiteral("sn"), serial);
    return query;
}

} // namespace voz::firmware
