// The nozzle-2 profile list of the models whose nozzles have lists of their own.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "dialogs/NozzleMaterialName.h"
#include "printer/PrinterInfo.h"
#include "slicing/core/ProfileStore.h"

// Fills the profile lists of both nozzles and decides which entry is current afterwards. Default
// entries go in first and the user's profiles from the model's folder after them; then the current
// entry comes from the printer's loaded materials, from the remembered names or from a newly saved
// profile. Since selecting an entry signals the change, the refills raise profileListRefreshing or
// block signals where a change is not to count as a choice. This method serves nozzle 2 and is
// called from the wider refreshes, which must not count on the flag still being up when it
// returns.
void RedEzuzaru::loadModelProfiles()
{
    const QString model = currentModelCode();
    if (!ProfileStore::hasNozzle2Profiles(model))
        return;
    profileListRefreshing = true;
    cbb_profiles2->clear();
    cbb_profiles2->addItems(ProfileStore::nozzle2DefaultEntries(model));
    // Row 0 is a default entry and becomes current below, so there is nothing to remove or save
    // over.
    btn_materialProfile2Minus->setEnabled(false);
    btn_materialProfile2Save->setEnabled(false);

    const QString folder = ProfileStore::modelFolder(dataFolder, model);
    for (const QString &file : ProfileStore::profileFiles(folder)) {
        QJsonObject record;
        // A file that cannot be read, or whose record is not offered in the present mode, is left
        // out of the list.
        if (ProfileStore::readRecord(folder + QLatin1Char('/') + file, record)
            && ProfileStore::offeredOnNozzle2(record, basicMode))
            cbb_profiles2->addItem(ProfileStore::profileName(file));
    }
    cbb_profiles2->setCurrentIndex(0);
    profileListRefreshing = false;
}

// Rebuilds the lists for the current model and nozzle type, then restores a selection. Without a
// model code it returns before touching anything.
void RedEzuzaru::refreshProfileWidgets(bool selectFromPrinter)
{
    const QString model = currentModelCode();
    if (model.isEmpty())
        return;
    cbb_profiles->clear();
    // Has to run before the model's folder is listed below, so that moved profiles are found
    // there.
    ProfileStore::migrateFlatProfiles(dataFolder);

    const QString nozzleType = cbb_nozzleType->currentText();
    const bool hardened = nozzleType == QLatin1String("Hardened Steel");
    const QStringList entries = ProfileStore::nozzle1DefaultEntries(model, nozzleType);
    const bool twoNozzleList = ProfileStore::hasNozzle2Profiles(model);
    // The first item added to an empty list becomes current and signals it. For these models that
    // signal is held back, while for the others it goes out. A blocker on a null pointer does
    // nothing.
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
        // Row 0 is chosen only for hardened steel without full colour; each other combination
        // gives row 1.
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
    // The user's profiles are added after the rows were chosen above, so rows 0 and 1 there are
    // counted among the default entries.
    cbb_profiles->addItems(ProfileStore::sortedProfileNames(ProfileStore::modelFolder(dataFolder, model)));

    if (selectFromPrinter && printerInfo && printerInfo->isConnected) {
        selectProfilesFromPrinter();
        return;
    }
    // Without the printer-based choice the entries remembered before a save-as come back.
    {
        const QSignalBlocker blocker(cbb_profiles);
        selectProfileEntry(cbb_profiles, rememberedProfile1Name);
    }
    // Signals stay blocked to the end of the method, so the remembered entry is shown again
    // without being applied. A name no longer in the list changes nothing.
    const QSignalBlocker blocker(cbb_profiles2);
    selectProfileEntry(cbb_profiles2, rememberedProfile2Name);
}

// The nozzle-type handler refills the profile lists for a new nozzle list,
// but it stands aside while a printer model is set up. The set-up calls this
// at its end instead. It has written the material's values itself, so its
// material's entry is made current without being applied once more.
void RedEzuzaru::refillProfileListsAfterModelSetup()
{
    // The blockers inside the refresh put back the blocked state they found, so this list stays
    // quiet until the method ends. The nozzle-2 list is not covered.
    const QSignalBlocker quiet(cbb_profiles);
    refreshProfileWidgets(false);
    selectProfileEntry(cbb_profiles, materialDisplayName(cbb_materialProfile1->currentText()));
}

// Matches the whole text and its case. Unknown text keeps the selection, and an entry that is
// already current sends no signal.
void RedEzuzaru::selectProfileEntry(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

// The default entries of the materials the connected printer has loaded.
void RedEzuzaru::selectProfilesFromPrinter()
{
    const QString model = currentModelCode();
    // A material code that is not a number reads as 0.
    const int spool1 = printerInfo->filament1MaterialCode.toInt();
    const int spool2 = printerInfo->filament2MaterialCode.toInt();
    int nozzle1Code = spool1;
    int nozzle2Code = 0;
    if (model.contains(QLatin1String("zu1DA3V0"))) {
        const QString typeCode = printerInfo->nozzles[0].nozzleType;
        // An unknown nozzle type is treated as copper.
        const bool copper = typeCode.isEmpty() || nozzleMaterialName(typeCode).contains(QLatin1String("Copper"));
        if (!copper) {
            // Both nozzles take the material nozzle 2 draws from, where "3" stands for the second
            // spool. With one material for both, the reference question is dropped.
            nozzle1Code = nozzle2Code = printerInfo->nozzle2Filament == QLatin1String("3") ? spool2 : spool1;
            referencePromptArmed = false;
        } else {
            // Each nozzle has its own spool here, "2" being the first and "3" the second. With "2"
            // for nozzle 1 and "3" for nozzle 2 the codes are those of spool 1 and spool 2, and
            // the question is dropped only if they are equal.
            nozzle1Code = printerInfo->nozzle1Filament == QLatin1String("3") ? spool2 : spool1;
            nozzle2Code = printerInfo->nozzle2Filament == QLatin1String("2") ? spool1 : spool2;
            if (nozzle1Code == nozzle2Code)
                referencePromptArmed = false;
        }
    }

    QString entry = ProfileStore::entryForPrinterMaterial(nozzle1Code);
    if (entry.isEmpty() && model.contains(QLatin1String("ts1FPEA0")))
        entry = QStringLiteral("VUR Carbon Fiber (Default)");
    selectProfileEntry(cbb_profiles, entry);
    if (currentPrinter.IsDoubleHead)
        selectProfileEntry(cbb_profiles2, ProfileStore::entryForPrinterMaterial(nozzle2Code));
}

// Rebuilds the nozzle-1 list after a save-as and makes the new profile current by its name.
void RedEzuzaru::refreshProfileWidgetsPlus(QString newProfileName)
{
    const QString model = currentModelCode();
    if (model.isEmpty())
        return;
    profileListRefreshing = true;
    cbb_profiles->clear();
    profileListRefreshing = false;

    const QString nozzleType = cbb_nozzleType->currentText();
    const QStringList entries = ProfileStore::nozzle1DefaultEntries(model, nozzleType, true);
    if (model.contains(QLatin1String("zu1DA3V0"))) {
        profileListRefreshing = true;
        const QSignalBlocker blocker(cbb_profiles);
        cbb_profiles->addItems(entries);
        profileListRefreshing = false;
    } else {
        cbb_profiles->addItems(entries);
        if (model.contains(QLatin1String("ts1SW0A0"))) {
            cbb_nozzelDiameter->clear();
            cbb_nozzelDiameter->addItem(QStringLiteral("0.4"));
        }
    }
    profileListRefreshing = true;
    cbb_profiles->addItems(ProfileStore::sortedProfileNames(ProfileStore::modelFolder(dataFolder, model)));
    profileListRefreshing = false;
    // Selected once the flag is down and signals are free, so the new profile counts as a real
    // choice.
    selectProfileEntry(cbb_profiles, newProfileName);
}

void RedEzuzaru::Profile2RefreshPLUS(QString newProfileName)
{
    if (currentModelCode().isEmpty())
        return;
    cbb_profiles2->clear();
    if (ProfileStore::hasNozzle2Profiles(currentModelCode()))
        loadModelProfiles();
    // Lowered before the selection, so that the change to the new entry is not taken as part of a
    // save-as still under way.
    profileSaveAsPending = false;
    selectProfileEntry(cbb_profiles2, newProfileName);
}
