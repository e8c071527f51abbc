#pragma once

#include <QSettings>
#include <QString>

namespace voz {

inline QString appVersion() { return QStringLiteral("2.1.2"); }
inline QString appBuildId() { return QStringLiteral("2V15777"); }

// "VOZazaro V2.1.2(2V15777)"
inline QString mainWindowTitle()
{
    return QStringLiteral("VOZazaro V%1(%2)").arg(appVersion(), 0, QLatin1Char(' ')).arg(appBuildId(), 0, QLatin1Char(' '));
}

// Settings stores: the program's preferences, and the account and language values.
inline QString settingsOrganisation() { return QStringLiteral("VOZazaro"); }
inline QString accountSettingsOrganisation() { return QStringLiteral("VAZoreveDevor"); }
inline QString settingsApplication() { return QStringLiteral("dizazevozu"); }
inline QSettings appSettings() { return QSettings(settingsOrganisation(), settingsApplication()); }

// Key of the single-instance guard.
inline QString singleInstanceKey() { return QStringLiteral("VOZAZARO_COMSUMER_SEMA"); }

// Exit code of the close button and of an update installer.
constexpr int kExitCodeClose = 1000;
// Exit code of a second instance.
constexpr int kExitCodeAlreadyRunning = 1;

} // namespace voz
