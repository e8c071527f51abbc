#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

class QListWidget;
class QWidget;

// The Wi-Fi box set-up values one page and its workers share: inputs the
// page writes before a worker starts, results a worker leaves for it.
extern QString new_SSID;
extern QString PasswordValue;
extern bool useDHCP;
extern QString staticIP, staticNetmask, staticGateway;
extern bool staticIPSelected;
extern bool customSSIDEntered;
// 0 success, -1 failure of the last mode switch.
extern std::atomic<int> wifiBoxConnectResult;
// The device join: 2 while it runs, then 0 accepted or -1.
extern std::atomic<int> ConnectResult;

namespace WifiBox {

// The key the box is given for an open network (setting "WifiBox/EmptyKeyText").
QString emptyKeyText();
// Shows a message box over parent without a loop of its own (see
// ModalWithoutLoop.h): the page's refusals and warnings, OK only.
void tell(QWidget *parent, const QString &text, bool warning = true);
// True when every character fits one Latin-1 byte, as the devices take texts.
bool fitsLatin1(const QString &text);
// True, after showing message, when a text does not fit Latin-1.
bool refuseOutsideLatin1(QWidget *parent, const QString &message, const QStringList &texts);
// True when a character lies outside 7-bit ASCII.
bool isUnicode(const QString &text);
// Renames the current printer; a name outside plain ASCII is refused with a message.
void sendPrinterName(QWidget *parent, const QString &name);
// The device access points: the box's and those of printers serving one.
bool isBoxAccessPoint(const QString &ssid);
bool isDeviceAccessPoint(const QString &ssid);
// Over an empty network list, says in words that the PC's wireless client is
// not installed (message: the page's translated text); hidden when it is.
void noteMissingClient(QListWidget *list, const QString &message);
// How long a printer may take to join a network.
constexpr int kJoinWaitMs = 120000;
inline const char kBoxAddress[] = "192.168.1.1";
inline const char kPrinterApAddress[] = "192.168.1.10";
inline const char kBoxPort[] = "9100";

} // namespace WifiBox
