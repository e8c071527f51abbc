// The interface language: the stored choice installed at start-up.

#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/SettingDialog.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace {

QTranslator *&installedTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

} // namespace

// Installs the built-in translation of the language and makes it the process
// language; an unknown name installs English.
bool RedEzuzaru::installLanguage(const QString &language)
{
    int index = SettingDialog::languageNames().indexOf(language);
    if (index < 0)
        index = 0;
    auto *translator = new QTranslator(qApp);
    if (!translator->load(SettingDialog::translationResource(index))) {
        delete translator;
        return false;
    }
    if (QTranslator *previous = installedTranslator()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    installedTranslator() = translator;
    QCoreApplication::installTranslator(translator);
    uiLanguage = index;
    return true;
}

// The language stored with the account settings first, then the suite's own.
// The stores hold a locale code; anything else gives English. The form was
// translated before any translator existed, so its texts are set again.
void RedEzuzaru::loadLanguageSetting()
{
    const QString key = QStringLiteral("language");
    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    QSettings own(voz::settingsOrganisation(), voz::settingsApplication());
    int index = 0;
    if (suite.contains(key) || own.contains(key)) {
        languageCode = (suite.contains(key) ? suite : own).value(key).toString();
        index = settingDialog ? settingDialog->languageIndexForLocale(languageCode)
                              : SettingDialog::indexOfLocale(languageCode);
    } else {
        languageCode.clear();
    }
    installLanguage(SettingDialog::languageNames().at(index));
    retranslateKeepingSelections();
}
