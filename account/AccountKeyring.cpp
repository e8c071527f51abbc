#include "account/AccountKeyring.h"

#include "app/core/AppVersion.h"

#include <QSettings>

namespace voz {

// The log-in stores the key under "loginPicKey" in the suite settings.
QByteArray accountClientKey()
{
    QSettings suite(accountSettingsOrganisation(), settingsApplication());
    return suite.value(QStringLiteral("loginPicKey")).toString().toUtf8();
}

} // namespace voz
