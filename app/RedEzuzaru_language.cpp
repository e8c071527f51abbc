// The interface language: the stored choice installed at start-up.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace {

const QStringList &languageNames()
{
    static const QStringList names = {"English", "Chinese_Traditional", "Chinese_Simplified", "Japanese",
                                      "Korean",  "Spanish",             "German",             "French",
                                      "Italian", "Thai",                "Russian",            "Portuguese",
                                      "Ukranian"};
    return names;
}

// The locale codes stored in the settings, in the order of languageNames().
const QStringList &languageLocales()
{
    static const QStringList locales = {"en_US", "zh_TW", "zh_CN", "ja_JP", "ko_KR", "es_ES", "de_DE",
                                        "fr_FR", "it_IT", "th_TH", "ru_RU", "pt_PT", "ua_UA"};
    return locales;
}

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
    int index = languageNames().indexOf(language);
    if (index < 0)
        index = 0;
    auto *translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral(":/lang/translation/") + languageNames().at(index) + QStringLiteral(".qm"))) {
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
    QString locale = QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"))
                         .value(QStringLiteral("language"))
                         .toString();
    if (locale.isEmpty())
        locale = QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"))
                     .value(QStringLiteral("language"))
                     .toString();
    languageCode = locale;
    const int index = qMax(0, languageLocales().indexOf(locale));
    installLanguage(languageNames().at(index));
    retranslateKeepingSelections();
}
