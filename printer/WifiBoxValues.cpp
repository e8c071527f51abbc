/*
 * Holds the values that the Wi-Fi set-up page and its worker threads exchange, with the small
 * text, message and list helpers used around them. The plain variables have no lock, so they have
 * to be set before a worker starts; the two atomics carry results back from a running one. The
 * text checks belong before a narrowing to single bytes, because a character outside the range
 * would be lost there.
 */
#include "printer/WifiBoxValues.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/AppVersion.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/WirelessNetworks.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>

QString new_SSID;
QString PasswordValue;
bool useDHCP = true;
QString staticIP, staticNetmask, staticGateway;
bool staticIPSelected = false;
bool customSSIDEntered = false;
std::atomic<int> wifiBoxConnectResult {0};
std::atomic<int> ConnectResult {2};

namespace WifiBox {

QString emptyKeyText()
{
    // The fallback applies while the key is absent; a stored empty string comes back empty.
    const QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    return settings.value(QStringLiteral("WifiBox/EmptyKeyText"), QStringLiteral("VPGCZCAHW")).toString();
}

void tell(QWidget *parent, const QString &text, bool warning)
{
    auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QString(), text, QMessageBox::Ok,
                                parent);
    // Nothing here waits for the answer or keeps the pointer, so the box frees itself when it
    // closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*box);
}

bool fitsLatin1(const QString &text)
{
    // é (0xE9) passes, € (0x20AC) does not.
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

bool refuseOutsideLatin1(QWidget *parent, const QString &message, const QStringList &texts)
{
    // Stops at the first misfit, so several bad texts give one message.
    for (const QString &text : texts)
        if (!fitsLatin1(text)) {
            tell(parent, message);
            return true;
        }
    return false;
}

bool isUnicode(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 127)
            return true;
    return false;
}

void sendPrinterName(QWidget *parent, const QString &name)
{
    if (!name.isEmpty() && isUnicode(name)) {
        tell(parent, QStringLiteral("Please use english alphabets, number, and punctuation marks for printer name."),
             false);
        return;
    }
    // The temporary byte array lives until the call ends, which keeps the pointer valid for that
    // long.
    SendPrinterName(name.toLatin1().constData());
}

bool isBoxAccessPoint(const QString &ssid)
{
    return ssid.startsWith(QLatin1String("ZIDorizuza_"));
}

bool isDeviceAccessPoint(const QString &ssid)
{
    return isBoxAccessPoint(ssid) || ssid.startsWith(QLatin1String("VUR-Vu.Zud.X+"))
        || ssid.startsWith(QLatin1String("VUR-Vu.Zud.Xe+"));
}

void noteMissingClient(QListWidget *list, const QString &message)
{
    auto *note = list->findChild<QLabel *>(QStringLiteral("lbl_ClientMissing"));
    if (!voz::WirelessNetworks::clientMissing()) {
        if (note)
            note->hide();
        return;
    }
    // Made once and found again by its object name on later calls.
    if (!note) {
        note = new QLabel(list);
        note->setObjectName(QStringLiteral("lbl_ClientMissing"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note->setStyleSheet(QStringLiteral("color: rgb(233, 87, 62); background-color: transparent;"));
    }
    note->setGeometry(list->contentsRect().adjusted(12, 12, -12, -12));
    note->setText(message);
    note->show();
}

} // namespace WifiBox
