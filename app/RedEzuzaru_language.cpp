// The interface language: the stored choice installed at start-up.

#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/SettingDialog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

QTranslator *&installedTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

QTranslator *&installedQtTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

// Qt's own catalogue for each interface language, in the order of the
// language list: Qt's dialogs (the file dialogs above all) speak the
// language too. English needs none; Thai has none; Portuguese borrows the
// Brazilian one, the only Portuguese catalogue Qt ships.
QString qtCatalogueName(int language)
{
    static const char *const names[] = {"", "qtbase_zh_TW", "qtbase_zh_CN", "qtbase_ja", "qtbase_ko",
                                        "qtbase_es", "qtbase_de", "qtbase_fr", "qtbase_it", "",
                                        "qtbase_ru", "qtbase_pt_BR", "qtbase_uk"};
    const int count = int(sizeof names / sizeof *names);
    return language >= 0 && language < count ? QLatin1String(names[language]) : QString();
}

// Replaces Qt's catalogue by the one of the language; with none to be had,
// Qt's texts stay English rather than those of the language before.
void installQtCatalogue(int language)
{
    if (QTranslator *previous = installedQtTranslator()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
        installedQtTranslator() = nullptr;
    }
    const QString name = qtCatalogueName(language);
    if (name.isEmpty())
        return;
    auto *translator = new QTranslator(qApp);
    const QStringList folders = {QLibraryInfo::location(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString &folder : folders) {
        if (translator->load(name, folder)) {
            installedQtTranslator() = translator;
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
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
    // Qt's catalogue goes in first: the one installed last is asked first,
    // so the program's own texts win where both know a text.
    installQtCatalogue(index);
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
