// The nozzle-2 profile list of the models whose nozzles have lists of their own.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/core/ProfileStore.h"

void RedEzuzaru::loadModelProfiles()
{
    const QString model = currentModelCode();
    if (!ProfileStore::hasNozzle2Profiles(model))
        return;
    profileListRefreshing = true;
    cbb_profiles2->clear();
    cbb_profiles2->addItems(ProfileStore::nozzle2DefaultEntries(model));
    btn_materialProfile2Minus->setEnabled(false);
    btn_materialProfile2Save->setEnabled(false);

    const QString folder = ProfileStore::modelFolder(dataFolder, model);
    for (const QString &file : ProfileStore::profileFiles(folder)) {
        QJsonObject record;
        if (ProfileStore::readRecord(folder + QLatin1Char('/') + file, record)
            && ProfileStore::offeredOnNozzle2(record, basicMode))
            cbb_profiles2->addItem(ProfileStore::profileName(file));
    }
    cbb_profiles2->setCurrentIndex(0);
    profileListRefreshing = false;
}

void RedEzuzaru::refreshProfileWidgets(bool selectFromPrinter)
{
    Q_UNUSED(selectFromPrinter)
    const QString model = currentModelCode();
    if (model.isEmpty())
        return;
    cbb_profiles->clear();
    ProfileStore::migrateFlatProfiles(dataFolder);

    const QString nozzleType = cbb_nozzleType->currentText();
    const bool hardened = nozzleType == QLatin1String("Hardened Steel");
    const QStringList entries = ProfileStore::nozzle1DefaultEntries(model, nozzleType);
    const bool twoNozzleList = ProfileStore::hasNozzle2Profiles(model);
    const bool quietFill = twoNozzleList || (model.contains(QLatin1String("ts1FPEA0"))
                                             && nozzleType != QLatin1String("Hardened Steel High Temp."));
    if (twoNozzleList)
        profileListRefreshing = true;
    {
        const QSignalBlocker blocker(quietFill ? cbb_profiles : nullptr);
        cbb_profiles->addItems(entries);
    }

    if (model.contains(QLatin1String("ts1CP0A0")) || model.contains(QLatin1String("ts1CPSA0"))
        || model.contains(QLatin1String("ts1MWCA0")) || model.contains(QLatin1String("ts1JCXA0"))) {
        cbb_profiles->setCurrentIndex(!hardened || fullColorEnabled ? 1 : 0);
    } else if (model.contains(QLatin1String("ts1SW0A0"))) {
        cbb_nozzelDiameter->clear();
        cbb_nozzelDiameter->addItem(QStringLiteral("0.4"));
    } else if (twoNozzleList) {
        if (!model.contains(QLatin1String("zu1DA3V0")) && printingMode == 5)
            cbb_profiles->setCurrentIndex(fullColorEnabled || !hardened ? 1 : 0);
        loadModelProfiles();
        profileListRefreshing = false;
    } else if (hardened && model.contains(QLatin1String("ts1JP0A0"))) {
        cbb_nozzelDiameter->setCurrentIndex(1);
        cbb_nozzelDiameter->setEnabled(false);
    } else if (model.contains(QLatin1String("ts1FPEA0")) && nozzleType != QLatin1String("Hardened Steel High Temp.")) {
        selectProfileEntry(cbb_profiles, QStringLiteral("VUR Carbon Fiber (Default)"));
    }
    cbb_profiles->addItems(ProfileStore::sortedProfileNames(ProfileStore::modelFolder(dataFolder, model)));

    // Without the printer-based choice the entries remembered before a save-as come back.
    {
        const QSignalBlocker blocker(cbb_profiles);
        selectProfileEntry(cbb_profiles, rememberedProfile1Name);
    }
    const QSignalBlocker blocker(cbb_profiles2);
    selectProfileEntry(cbb_profiles2, rememberedProfile2Name);
}

void RedEzuzaru::selectProfileEntry(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}
