#pragma once

#include <QString>
#include <QUrlQuery>

// Firmware versions and images, without widgets: the dotted-version integer,
// the Wi-Fi box tests, the choice among the images built into the program,
// the name a downloaded image is stored under and the update-check query.

// The version integer of a dotted text: parts in base 100, a single letter
// counting 10 to 35; wraps like an unsigned 32-bit number on overflow.
int compareVersion(const QString &version, int unused = 3);

namespace voz::firmware {

// The folder of the images built into the program.
inline const char *const kBundledFolder = ":/FirmwareUpgrade/Resource/Firmware/";

// Images the program may not carry are stood in for by placeholders of ours,
// which begin with this line; they are never sent to a device.
inline const char *const kPlaceholderMark = "VOZazaro placeholder firmware image ";

// The size of the maker's built-in image `name`; -1 for a name the program does not know.
qint64 bundledImageSize(const QString &name);

// True when path holds the maker's own built-in image `name`: a file of the
// image's size that is not one of our placeholders.
bool isRealBundledImage(const QString &path, const QString &name);

// True when path may be written into a device: a built-in image only when it
// is the maker's own; a downloaded or user-chosen file as it is.
bool isSendableImage(const QString &path);

// The serial of a Wi-Fi box ends in ",8RWB1" (or carries it at its first comma).
bool isWifiBoxSerial(const QString &serial);

struct BundledChoice
{
    enum Kind { None, Mandatory, MandatoryWithoutImage, Download };
    Kind kind = None;
    QString image;        // file name under kBundledFolder (Mandatory)
    QString version;      // the version shown (Mandatory)
};

struct DeviceFacts
{
    QString modelName;            // as stored by the printer record
    bool revisionB = false;       // reported as a ts1MW0B0 model
    QString firmwareVersion;
    QString wifiBoxFirmwareVersion;
    QString serial;
    QString wifiBoxSn;
    QString modeName;
};

// The first rule that applies; Download only when latestVersion is newer.
BundledChoice chooseFirmware(const DeviceFacts &device, const QString &latestVersion);

// "firmware_256.bin" for the models that take large upload blocks, else "firmware.bin".
QString downloadTargetName(const QString &modelName);

// The device's entry key in the update-check reply.
QString replyDeviceKey(const DeviceFacts &device);

// The query of an update check, keys in the service's order; "sn" only for
// a serial. region comes from a locale name such as "en_US" ("TW" without "_").
QUrlQuery checkQuery(const QString &app, const QString &os, const QString &modelName, const QString &localeName,
                     const QString &serial);

} // namespace voz::firmware
