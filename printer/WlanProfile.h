#pragma once

#include <QString>

// The wireless profile the PC joins a device's access point with: the file
// "ZIDorizuza_.xml" in the data folder, edited from the template of the same
// name in the application folder, and the devices the PC has joined through
// it (settings group "recentlyDevice").
namespace WlanProfile {

// The SSID's Latin-1 bytes as upper-case hexadecimal, two digits a byte.
QString hexOf(const QString &ssid);
// Writes the profile for ssid into profilePath: the template is copied there
// first when the copy is missing or empty; then the profile name, the SSID's
// hex and name are set. False when no document could be read.
bool write(const QString &ssid, const QString &templatePath, const QString &profilePath);
// The settings key of an SSID: percent-encoded, so "/" cannot open a group.
QString rememberedKey(const QString &ssid);
bool isRemembered(const QString &ssid);
void remember(const QString &ssid);
// The template beside the program and the profile copy in the data folder.
QString templatePath();
QString profilePath();
// Writes the profile and adds the PC's profile for ssid through the
// platform's wireless layer.
void joinByProfile(const QString &ssid);

} // namespace WlanProfile
