#pragma once
// As on a computer where the program ran before: the consent given and the
// offline printer "Vorevoz mini w+" chosen, so that a start neither asks nor waits
// for a first choice.

#include "app/core/AppVersion.h"

#include <QSettings>

inline void answerStartQuestionsBefore()
{
    QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
    QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
}
