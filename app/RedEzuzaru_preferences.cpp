// The preferences: the settings dialog run from the tool bar, its values
// stored, and the chosen language applied to the running window while every
// choice the user made in the window survives.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/ModalWithoutLoop.h"
#include "app/StatusLineText.h"

#include "account/loginprofile.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/SettingDialog.h"
#include "preview/GcodeAdvancedView.h"
#include "printer/UploadFailureText.h"
#include "scene/ObjectContainer.h"
#include "slicing/SettingToolTipCatalogue.h"
#include "slicing/core/ModelCodeRules.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSettings>

// Builds a fresh dialog from the window's current state and records labels and combo choices
// before showing it, because a language change rewrites both. Either way of running the dialog
// ends in applyPreferenceChoices.
void RedEzuzaru::on_btn_Setting_clicked()
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();

    // The dialog is kept after it closes, since applying the choices still reads its fields; the
    // previous one is freed here, on the next click.
    delete settingDialog;
    settingDialog = new SettingDialog(this);
    settingDialog->fillSlicingOptions(cbb_materialGeneral->currentText(), currentModelCode());
    settingDialog->setSlicingOption(basicMode);
    // Read back from the dialog after it was set, so that applySlicingModePreference can tell
    // whether the user changed it.
    const int oldSlicingOption = settingDialog->slicingOptionIndex();
    settingDialog->setAutoCenter(autoPosition, objectPreview->container().expandedObjects().empty());
    settingDialog->setAutoLandChecked(autoLand);

    // Has to run while the old language is loaded: it recognises labels by comparing them with the
    // current translations.
    rememberPrinterLabelKeys();
    const WindowChoices choices = rememberWindowChoices();

    settingDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    settingDialog->setAttribute(Qt::WA_TranslucentBackground);
    settingDialog->setModal(true);
    // Centres the dialog on this window: with the window at x 100 and 1200 wide, a dialog 600 wide
    // goes to x 400.
    settingDialog->move(x() + (width() - settingDialog->width()) / 2, y() + (height() - settingDialog->height()) / 2);
    settingDialog->loadGeneralSettings();
    // A runner, when set, supplies the result directly, and the choices are applied before this
    // method returns.
    if (settingDialogRunner) {
        applyPreferenceChoices(settingDialogRunner(*settingDialog), oldSlicingOption, choices);
        return;
    }
    // Without a loop of its own: an open or an upload whose wait let the
    // click in goes on while the dialog is shown.
    voz::showModalWithoutLoop(*settingDialog, [this, oldSlicingOption, choices](int result) {
        applyPreferenceChoices(result, oldSlicingOption, choices);
    });
}

// Stores the choices first, then applies language, unit and slicing mode in that order. The mode
// comes last, so basicMode still holds the old value while the language is being applied.
void RedEzuzaru::applyPreferenceChoices(int result, int oldSlicingOption, const WindowChoices &choices)
{
    // A dismissed dialog gets the stored general settings back, and the window is left as it was.
    if (result != QDialog::Accepted) {
        settingDialog->loadGeneralSettings();
        return;
    }

    const int language = settingDialog->languageIndex();
    const bool feedBack = settingDialog->isFeedBackChecked();
    autoPosition = settingDialog->isAutoCenterChecked();
    autoLand = settingDialog->isAutoLandChecked();
    // Saved before the language step, which may find the program closing and end this method
    // early.
    storePreferences(feedBack);
    objectPreview->autoPosition = autoPosition;

    applyingPreferences = true;
    // The language step processes pending events, so the program can begin to close inside it.
    // Nothing more is applied then, and applyingPreferences stays set.
    if (applyLanguagePreference(language, choices) == voz::WaitEnd::Closing)
        return;
    applyingPreferences = false;

    loadUnitSetting();
    applySlicingModePreference(oldSlicingOption);
}

void RedEzuzaru::storePreferences(bool feedBack)
{
    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    QSettings own(voz::settingsOrganisation(), voz::settingsApplication());
    suite.setValue(QStringLiteral("FeedBack"), feedBack);
    own.setValue(QStringLiteral("FeedBack"), feedBack);
    own.setValue(QStringLiteral("AutoPosition"), autoPosition);
    own.setValue(QStringLiteral("AutoLand"), autoLand);
    own.setValue(QStringLiteral("CostUnit"), settingDialog->unitText());
    const QVector<double> costs = settingDialog->costSettings();
    const QString code = currentModelCode();
    // The costs form one flat list, four per nozzle: price, weight, length, ink. Nozzle 2 starts
    // at index 4, so the list needs seven entries, or eight when that nozzle's ink price is
    // stored.
    for (int nozzle = 0; nozzle < 2; ++nozzle) {
        const QString group = QStringLiteral("Cost/Nozzle%1/").arg(nozzle + 1);
        own.setValue(group + QStringLiteral("FilamentPrice"), SettingDialog::costSettingText(costs.at(4 * nozzle)));
        own.setValue(group + QStringLiteral("FilamentWeight"), SettingDialog::costSettingText(costs.at(4 * nozzle + 1)));
        // QSettings finds a value by its exact key, so changing the spelling would leave earlier
        // saved values behind.
        own.setValue(group + QStringLiteral("FilamentLenght"), SettingDialog::costSettingText(costs.at(4 * nozzle + 2)));
        // Each nozzle's ink price depends on its own model code; for other models the stored value
        // is left untouched.
        if (code.contains(QLatin1String(nozzle == 0 ? "ts1JCXA0" : "vo1VE7D0")))
            own.setValue(group + QStringLiteral("InkPrice"), SettingDialog::costSettingText(costs.at(4 * nozzle + 3)));
    }
}

// The printer labels in untranslated form, so that a language change can
// show them again in the new language.
void RedEzuzaru::rememberPrinterLabelKeys()
{
    // Turns a translated label back into its source text. Anything else, such as a printer's name,
    // is returned as it stands and later shown unchanged.
    auto keyOf = [this](QLabel *label, const char *key) {
        return label->text() == tr(key) ? QString::fromLatin1(key) : label->text();
    };
    // A label an earlier language change set to the text without
    // parentheses is still the "no printer" label.
    auto noPrinterKeyOf = [&](QLabel *label) {
        return label->text() == tr("No printer connected") ? QStringLiteral("(No printer connected)")
                                                           : keyOf(label, "(No printer connected)");
    };
    // The slot numbers are shared with retranslatePrinterLabels, which reads them back in the same
    // order.
    savedPrinterLabelKeys[0] = keyOf(lbl_SelectedPrinterNameSub, "(Offline)");
    savedPrinterLabelKeys[1] = noPrinterKeyOf(lbl_SelectedPrinterNameSub_2);
    savedPrinterLabelKeys[2] = noPrinterKeyOf(lbl_SelectedPrinterName_2);
    // An empty second label marks the name label as "no printer", whatever text it holds.
    if (savedPrinterLabelKeys[1].isEmpty())
        savedPrinterLabelKeys[2] = QStringLiteral("(No printer connected)");
    savedPrinterLabelKeys[3] = keyOf(lbl_TargetPrinterValue, "All");
    savedPrinterName = lbl_SelectedPrinterName->text();
}

// Keeps indexes rather than texts, since the texts change with the language. A combo without a
// selection is kept as -1.
RedEzuzaru::WindowChoices RedEzuzaru::rememberWindowChoices()
{
    WindowChoices c;
    const QList<QComboBox *> combos = rebuiltCombos();
    for (QComboBox *combo : combos)
        c.comboIndexes << combo->currentIndex();
    return c;
}

// The order is a contract with rebuildTranslatedCombos, which fetches each choice by its position
// here: 0 is the support extruder, 3 the quality, 6 and 7 the infill patterns, 9 the colour
// quality. A combo inserted in the middle shifts all later ones.
QList<QComboBox *> RedEzuzaru::rebuiltCombos() const
{
    return {cbb_SupportExtruder, cbb_InfillDensity, cbb_InfillDensity_2, cbb_quality,
            cbb_PrintType1,      cbb_PrintType2,    cbb_InfillType,      cbb_InfillType2,
            cbb_Seam_Corner_Preference, cbb_ColorQuality};
}

voz::WaitEnd RedEzuzaru::applyLanguagePreference(int language, const WindowChoices &choices)
{
    // An index outside the list, such as -1 for no selection, falls back to the first language.
    if (language < 0 || language >= SettingDialog::languageNames().size())
        language = 0;
    // A language change only renames items: the panel's default handlers
    // must not apply presets while the combos are refilled.
    ++modelSetupDepth;
    // Runs on leaving the method, after the pending events at its end, so those events still find
    // the handlers held back. The depth is lowered before any held prepare is released.
    const auto handlersBack = qScopeGuard([this] {
        --modelSetupDepth;
        releaseHeldPrepare();
    });
    // Names and locale codes are parallel lists, so one index has to mean the same language in
    // both.
    const QString locale = SettingDialog::localeCodes().at(language);
    if (widget_AdvancedGcodeView_GL)
        widget_AdvancedGcodeView_GL->setLanguageFonts(language);
    // Must precede the tr() calls below, which would otherwise still return the old language.
    switchLanguageKeepingRanges(SettingDialog::languageNames().at(language));
    languageCode = locale;
    QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue(QStringLiteral("language"), locale);
    QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue(QStringLiteral("language"), locale);
    treeWidget->clear();
    treeWidget_Setup->clear();

    retranslatePrinterLabels();
    QFont singleLayer(QStringLiteral("Calibri"));
    // The translations carry their own language's name under "current_language"; Japanese gets the
    // smaller size.
    singleLayer.setPointSize(tr("current_language") == QLatin1String("Japanese") ? 8 : 11);
    chk_SingleLayer->setFont(singleLayer);
    chk_SingleLayer_2->setFont(singleLayer);
    rebuildTranslatedCombos(choices);

    if (!currentSettingPageTitle.isEmpty()) {
        // The page title is kept untranslated, so it can be matched here in any language. A title
        // not in this table leaves the button's text alone.
        static const char *const categories[] = {"MaterialProfile (1)", "MaterialProfile (2)", "General", "Speed",
                                                 "Supports", "Extrusion Ratio", "Retraction", "Surface Ironing",
                                                 "Others"};
        for (const char *category : categories)
            if (currentSettingPageTitle == QLatin1String(category))
                btn_headMaterialSetting1->setText(tr(category));
    }
    if (currentModelCode().contains(QLatin1String("zu1DA3V0")) && cbb_nozzleType->currentText() == QLatin1String("Copper")) {
        lbl_profile->setText(tr("Nozzle 01 (Left)"));
        lbl_profile_2->setText(tr("Nozzle 02 (Right)"));
    } else {
        lbl_profile->setText(tr("Profile"));
    }
    // The status on show, whichever way it was set, in the new language.
    retranslateStatusLine(lbl_busyProgress);
    treeWidget->collapseAll();
    DetectErrorCode();
    updatePrintInformation(true);
    showPreCheckMessageInLanguage();
    // Without an account on show the nickname is the word for a guest and has to be translated
    // too; a signed-in name is left alone.
    if (!accountShown && loginProfile)
        loginProfile->setNickname(tr("Guest"));
    if (tabSwitchWidget->currentIndex() == 0 && printFileReady())
        showColorInkAlert();
    return voz::processPendingEvents();
}

void RedEzuzaru::retranslatePrinterLabels()
{
    lbl_SelectedPrinterName->setText(savedPrinterName);
    lbl_SelectedPrinterNameSub->setText(savedPrinterLabelKeys[0] == QLatin1String("(Offline)") ? tr("(Offline)")
                                                                                                : savedPrinterLabelKeys[0]);
    // The key has parentheses but the text shown does not, which is why rememberPrinterLabelKeys
    // accepts both forms.
    const QString none = QStringLiteral("(No printer connected)");
    lbl_SelectedPrinterNameSub_2->setText(savedPrinterLabelKeys[1] == none ? tr("No printer connected")
                                                                           : savedPrinterLabelKeys[1]);
    if (savedPrinterLabelKeys[2] == none) {
        lbl_SelectedPrinterName_2->setText(tr("No printer connected"));
        // The font is set in this case alone; otherwise the label keeps the font it has.
        if (tr("current_language") == QLatin1String("Portuguese")) {
            QFont font(QStringLiteral("Calibri"));
            font.setPointSize(11);
            lbl_SelectedPrinterName_2->setFont(font);
        }
    } else {
        lbl_SelectedPrinterName_2->setText(savedPrinterLabelKeys[2]);
    }
    lbl_TargetPrinterValue->setText(savedPrinterLabelKeys[3] == QLatin1String("All") ? tr("All") : savedPrinterLabelKeys[3]);
}

// The combos whose items the window assembles itself, refilled in the new
// language with the user's choice selected again.
void RedEzuzaru::rebuildTranslatedCombos(const WindowChoices &choices)
{
    // A position missing from the list gives -1, which leaves the combo with nothing selected.
    auto remembered = [&choices](int position) { return choices.comboIndexes.value(position, -1); };

    // Filling comes before selecting, because an index can be chosen only once its item exists.
    fillStartupDensityAndExtruderCombos();
    cbb_SupportExtruder->setCurrentIndex(remembered(0));
    cbb_InfillDensity->setCurrentIndex(remembered(1));
    cbb_InfillDensity_2->setCurrentIndex(remembered(2));

    const QString code = currentModelCode();
    for (QComboBox *combo : {cbb_quality, cbb_PrintType1, cbb_PrintType2})
        combo->clear();
    // In dual nozzle mode High-detailed is dropped, which moves Hollow mode from index 3 to 2. The
    // remembered index fits because model and mode are the same as when it was taken.
    QStringList quality = {tr("Draft"), tr("Normal"), tr("High-detailed"), tr("Hollow mode")};
    if (code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode)
        quality = QStringList{tr("Draft"), tr("Normal"), tr("Hollow mode")};
    // Full colour offers no Hollow mode. For colour models, full colour or not, both print type
    // combos stay empty, so selecting an index in them below has no effect.
    if (isColourModel(code) && fullColorEnabled) {
        cbb_quality->addItems({tr("Draft"), tr("Normal"), tr("High-detailed")});
    } else {
        cbb_quality->addItems(quality);
        if (!isColourModel(code)) {
            cbb_PrintType1->addItems(quality);
            cbb_PrintType2->addItems(quality);
        }
    }
    cbb_quality->setCurrentIndex(remembered(3));
    cbb_PrintType1->setCurrentIndex(remembered(4));
    cbb_PrintType2->setCurrentIndex(remembered(5));

    cbb_ColorQuality->clear();
    cbb_ColorQuality->addItem(tr("Draft"), QVariant());
    cbb_ColorQuality->addItem(tr("Standard"), QVariant());
    cbb_ColorQuality->setCurrentIndex(remembered(9));

    const QString infillTip = infillTypeToolTip();
    lbl_InfillType->setToolTip(infillTip);
    // Keep this order: choices are restored by index, and smartInfillWanted takes index 3 for
    // Cellular.
    const QStringList patterns = {tr("Rectilinear"), tr("Honey Comb"), tr("Gyroid"), tr("Cellular"), tr("Concentric")};
    for (int i = 0; i < 2; ++i) {
        QComboBox *combo = i == 0 ? cbb_InfillType : cbb_InfillType2;
        combo->setToolTip(infillTip);
        combo->clear();
        combo->addItems(patterns);
        combo->setCurrentIndex(0);
        combo->setCurrentIndex(remembered(6 + i));
    }

    // The dialog is asked first because basicMode is updated only after the language step, in
    // applySlicingModePreference.
    const bool basic = settingDialog ? settingDialog->slicingOptionIndex() == 0 : basicMode;
    const QString densityTip =
        buildToolTipTable(tr(tooltipcatalogue::infillDensityKey())) + (basic ? QStringLiteral("\r\n 0~90 %")
                                                                            : QStringLiteral("\r\n 0~100 %"));
    lbl_InfillDensity->setToolTip(densityTip);
    if (basic) {
        cbb_InfillDensity->setToolTip(densityTip);
        cbb_InfillDensity_2->setToolTip(densityTip);
    } else {
        lne_InfillDensity->setToolTip(densityTip);
        lne_InfillDensity2->setToolTip(densityTip);
    }
    // This combo is not refilled in this method; just its selection is put back.
    cbb_Seam_Corner_Preference->setCurrentIndex(remembered(8));

    // The speed presets keep their list and the user's choice; only their
    // words change. Three entries are the three-level keys, four the
    // four-level ones.
    for (QComboBox *speed : {cbb_Speed, cbb_Speed_2}) {
        // A list of any length other than four is tried with the three-level words, and the count
        // check then skips it unless it has exactly three. Changing the item texts in place keeps
        // the selection.
        const QStringList words = speed->count() == 4 ? fourLevelSpeedLabels() : threeLevelSpeedLabels();
        if (speed->count() == words.size())
            for (int i = 0; i < words.size(); ++i)
                speed->setItemText(i, words.at(i));
    }
}

// A pre-print message on screen is shown again in the new language.
void RedEzuzaru::showPreCheckMessageInLanguage()
{
    if (!printFileReady() || preCheckMessageKey.isEmpty())
        return;
    // Maps the remembered key to the source text for tr(). The keys are that text in parentheses,
    // except _isSDCardExisting.
    static const struct
    {
        const char *key;
        const char *text;
    } messages[] = {
        {"(L_PRINTER_NOZZLE_NOT_FOUND_MSG)", "L_PRINTER_NOZZLE_NOT_FOUND_MSG"},
        {"_isSDCardExisting", "SD card not found; the printing task has been canceled.Please insert the SD card "
                              "bundles with the printer and try again."},
        {"(Unable to detect loaded filament, please load filament before printing.)",
         "Unable to detect loaded filament, please load filament before printing."},
        {"(M_MACHINE_BUSY)", "M_MACHINE_BUSY"},
    };
    for (const auto &m : messages)
        if (preCheckMessageKey == QLatin1String(m.key))
            lbl_BeforePrintError1->setText(tr(m.text));
    // Upload failures are remembered as their source words in parentheses, so the key is rebuilt
    // that way for the comparison.
    for (const char *words : UploadFailureText::sources())
        if (preCheckMessageKey == QLatin1Char('(') + QLatin1String(words) + QLatin1Char(')'))
            lbl_BeforePrintError1->setText(UploadFailureText::translated(words));
    // Reached even if no key matched; the label then keeps the text it had.
    BeforePrintErrorWidget->show();
    line_warning->hide();
    btn_Print->setEnabled(true);
    if (!hostPrintFileRequest)
        btn_Cancel->setEnabled(true);
}

void RedEzuzaru::applySlicingModePreference(int oldSlicingOption)
{
    const int option = settingDialog->slicingOptionIndex();
    // An unchanged option stops here, so the mode handlers do not run and the panel stays on its
    // page.
    if (option == oldSlicingOption)
        return;
    // Option 0 is basic. The flag is set and stored before the mode's handler is called.
    basicMode = option == 0;
    QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue(QStringLiteral("BasicMode"), basicMode);
    if (panel->currentIndex() == 4) {
        panel->setCurrentIndex(0);
        stackedWidget_print_dashboard->setCurrentIndex(0);
    }
    if (basicMode)
        on_BasicMode_clicked();
    else
        on_AdvancedMode_clicked();
}

// True for a plate sliced here as well as for a loaded print file; the ink alert and the pre-print
// message both depend on it.
bool RedEzuzaru::printFileReady() const
{
    return isSliced || printFileLoaded;
}
