// After a printer is chosen: the dashboard takes a neutral look until its
// poll takes over, and the slicing panel takes the printer's materials,
// colours, quality list, nozzle diameter and nozzle type.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/NozzleMaterialName.h"
#include "dialogs/PreviewModeFunction.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "printer/DashboardStyles.h"
#include "records/ModelCodeTests.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "printer/VidIdodUzeziRForm.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/SlicingLookups.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"
#include "printer/PacedWait.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSettings>

#include <utility>

namespace {

// The material-combo text of a spool's material code; nozzle 2 takes the
// engineering materials on nozzle 1 only. Empty for a code without a row.
QString selectedMaterialText(int code, bool secondNozzle)
{
    // Code 20 gives no text for either nozzle, while 88, 177, 182 and 183 are refused on the
    // second nozzle alone. The same spool can therefore name a material in the first combo and
    // leave the second at its first entry.
    if (code == 20 || (secondNozzle && (code == 88 || code == 177 || code == 182 || code == 183)))
        return QString();
    // The lookup's "--" is turned into an empty string, so callers need one isEmpty test for
    // refused and unknown codes alike.
    const QString name = SlicingLookups::materialNameById(code);
    return name == QLatin1String("--") ? QString() : name;
}

// The colour is written as #rrggbb, so an alpha value is dropped: QColor(182, 182, 182) becomes
// "background-color: #b6b6b6" followed by the fixed border.
QString swatchStyle(const QColor &colour)
{
    return QStringLiteral("background-color: ") + colour.name() + QStringLiteral(";border:1px solid rgb(135, 135, 135);");
}

} // namespace

// Gives types 0 to 4 of one nozzle the same colour. takeSpoolColour comes here while
// advancedGcodeView is null and uses takePreviewNozzleColour once that view exists.
void RedEzuzaru::setNozzlePreviewColor(int nozzle, QColor colour)
{
    for (int type = 0; type < 5; ++type)
        setGcodeTypeColor(nozzle, type, colour, advancedGcodeView);
}

// The dashboard's neutral look for the chosen printer, until its poll takes
// over.
void RedEzuzaru::applyDashboardNeutralLook(VidIdodUzeziR *dashboardWidget)
{
    Ui::VidIdodUzeziR *board = dashboardWidget->ui;
    for (QPushButton *button :
         {board->btn_Extruder_Image, board->btn_Filament_Image, board->btn_SetUp_Image, board->btn_Camera_Image,
          board->btn_PrintQueue, board->btn_PrintBed, board->btn_PrintBed_2, board->btn_Extruder1_Image,
          board->btn_Filament1_Image, board->btn_Extruder2_Image, board->btn_Filament2_Image,
          board->btn_SetUp_Image_Dual, board->btn_Chamber}) {
        // The buttons are disabled as well as greyed, so none of them can be pressed before the
        // poll brings a real state.
        button->setEnabled(false);
        button->setStyleSheet(QLatin1String(DashboardStyles::kMenuGrey));
    }
    board->stkW_SubMenu->hide();
    // The offline state is read from the subtitle label, not from printerInfo. The label must
    // already hold the word in the current language, since tr() is what it is compared with. Page
    // 1 of the stack goes with offline, page 0 with detecting.
    const bool offline = lbl_SelectedPrinterNameSub->text().contains(tr("Offline"));
    board->stackedWidget->setCurrentIndex(offline ? 1 : 0);
    board->lbl_PrinterStatus->setText(offline ? tr("Offline") : tr("Detecting..."));
    board->lbl_PrinterStatus->setStyleSheet(QLatin1String(DashboardStyles::kStatusWhiteText));
    board->lbl_StatusLight->setPixmap(
        QPixmap(QLatin1String(offline ? DashboardStyles::kLightOffline : DashboardStyles::kLightReady)));
    board->lbl_PrinterStatusBack->setStyleSheet(offline ? QLatin1String(DashboardStyles::kStatusOfflineBack)
                                                        : QStringLiteral("background-color: rgb(108, 168, 226);"));
    board->lbl_USBorWIFI->clear();
    board->btn_Pause->hide();
    board->btn_Complete->hide();
    board->btn_Cancel->setEnabled(false);
    board->btn_Resume->setEnabled(false);
    board->TopStackedWidget->hide();
    board->lbl_TimeStaus->clear();
    // A width of 0 makes this label cover nothing while it keeps its place and its height of 63,
    // so progress shown for the previous printer disappears.
    board->lbl_PrinterPersent->setGeometry(101, 37, 0, 63);
    // replace() changes a string in place, so it works on a copy and currentPrinter keeps the full
    // "Junior" spelling.
    board->lbl_PrinterName->setText(QString(currentPrinter.PrinterName).replace(QStringLiteral("Junior"), QStringLiteral("Jr.")));
    const QPixmap logo(QStringLiteral(":/DashBoard/Resource/") + currentPrinter.LogoImage);
    // A picture name without a resource gives a null pixmap; the logo already on the label then
    // stays instead of going blank.
    if (!logo.isNull())
        board->lbl_Logo->setPixmap(logo);
    // This model's logo depends on the printer's region and replaces the one just set. The eighth
    // and ninth characters of the serial must be "US" for the US picture; a shorter serial, or no
    // connection, gives the other one.
    if (currentPrinter.PrinterModels.contains(QLatin1String("ts1MW0C0"))) {
        const bool us = printerInfo->isConnected && printerInfo->printerSerial.mid(7, 2) == QLatin1String("US");
        board->lbl_Logo->setPixmap(QPixmap(us ? QStringLiteral(":/DashBoard/Resource/btn_miniw+US.png")
                                              : QStringLiteral(":/DashBoard/Resource/btn_MiniV+.png")));
    }
}

// Runs the steps that follow a printer choice, from the dashboard look to the rating offer. Events
// are processed between steps, so the window can close halfway; each such point is followed by a
// test that ends the run before more widgets are touched.
void RedEzuzaru::animateTimeout()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // A PREPARE pressed meanwhile waits for the end of this step.
    const bool outerRun = std::exchange(printerFollowUpRunning, true);
    // Runs at each return below. The flag goes back to its former value rather than to false, so a
    // run nested inside another leaves it true until the outer one ends. It is restored before
    // releaseHeldPrepare, which can then see whether a step is still going on.
    const auto ended = qScopeGuard([this, outerRun] {
        printerFollowUpRunning = outerRun;
        releaseHeldPrepare();
    });
    // A dashboard not made yet takes the look when it is made.
    dashboardLookDue = true;
    if (dashboard)
        applyDashboardNeutralLook(dashboard.get());
    // Processing events here lets the neutral look appear before the slower steps below.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    // The model and the connection are read after the events have run, so both are as those events
    // left them. The connection is kept in a local, and the rating decision at the end follows the
    // same branch as the panel.
    const QString modelCode = currentModelCode();
    const bool connected = printerInfo->isConnected;
    if (connected)
        takeConnectedPrinterState();
    else
        takeRememberedNozzle(settingsGroupForModel(modelCode));

    // Neither a first run's choices nor a printer standing in for the
    // remembered one count as used.
    if (!awaitingFirstPrinter && !printerStandsIn)
        updateRecentPrinters(modelCode);
    if (loginDialogsCreated) {
        checkInternetAccess();
        if (voz::programClosing())
            return;
    }

    // Read after takeConnectedPrinterState, which may just have stored new colour codes through
    // takeSpoolColour; reading earlier would put the former colours back on the swatches. A key
    // that was never stored gives grey for the first nozzle and yellow for the second.
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    const QString colour1 = settings.value(QStringLiteral("MaterialColor1")).toString();
    const QString colour2 = settings.value(QStringLiteral("MaterialColor2")).toString();
    const QString first = swatchStyle(settings.contains(QStringLiteral("MaterialColor1")) ? materialColor(colour1)
                                                                                          : QColor(182, 182, 182));
    lbl_materialGeneralColor->setStyleSheet(first);
    lbl_NozzleSettingColor1->setStyleSheet(first);
    lbl_NozzleSettingColor2->setStyleSheet(
        swatchStyle(settings.contains(QStringLiteral("MaterialColor2")) ? materialColor(colour2) : QColor(255, 255, 0)));
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    // The rating offer comes last, over a panel that already shows the printer.
    if (connected)
        CheckRating();
}

// Materials, colours, qualities, nozzle and remembered settings of a
// connected printer.
void RedEzuzaru::takeConnectedPrinterState()
{
    // The order below matters: the material combo is set first because the profile, the
    // colour-inkjet decision and the default diameter all read its text back.
    const PrinterInfo &info = *printerInfo;
    const PrinterInfo::NozzleInfo &nozzle = info.nozzles[0];
    // A material code that is not a number becomes 0 here.
    const int spool1 = info.filament1MaterialCode.toInt();
    const int spool2 = info.filament2MaterialCode.toInt();
    const bool dual = currentPrinter.IsDoubleHead;
    // Feed "3" means the second spool; other values, an empty one included, mean the first.
    auto spoolOf = [&](const QString &feed) { return feed == QLatin1String("3") ? spool2 : spool1; };
    int code1 = spool1;
    int code2 = 0;
    if (dual) {
        // With a known nozzle type other than copper, both nozzles get the material of one spool.
        // With nozzle1Filament "3" and nozzle2Filament "1", both codes are spool2; with
        // nozzle2Filament "2", both are spool1.
        if (!nozzle.nozzleType.isEmpty() && !nozzleMaterialName(nozzle.nozzleType).contains(QLatin1String("Copper"))) {
            code1 = code2 = info.nozzle2Filament == QLatin1String("2") ? spool1 : spoolOf(info.nozzle1Filament);
        } else {
            // With copper or an unreported type, each nozzle follows its own feed. With
            // nozzle1Filament "3" and nozzle2Filament "2", the spools are crossed: code1 is spool2
            // and code2 is spool1.
            code1 = spoolOf(info.nozzle1Filament);
            code2 = info.nozzle2Filament == QLatin1String("2") ? spool1 : spool2;
        }
    }
    const QString text1 = selectedMaterialText(code1, false);
    if (!text1.isEmpty())
        cbb_materialProfile1->setCurrentText(text1);
    else if (currentModelCode().contains(QLatin1String("ts1FPEA0")))
        cbb_profiles->setCurrentText(QStringLiteral("VUR Carbon Fiber (Default)"));
    else
        cbb_materialProfile1->setCurrentIndex(0);
    // A single-head printer leaves the second combo as it was.
    if (dual) {
        const QString text2 = selectedMaterialText(code2, true);
        if (text2.isEmpty())
            cbb_materialProfile2->setCurrentIndex(0);
        else
            cbb_materialProfile2->setCurrentText(text2);
    }

    takeSpoolColour(info.filament1Serial, 0);
    takeSpoolColour(info.filament2Serial, 1);
    // The previews and the object list are refreshed once, after both spool colours are in place.
    widget_PreviewAllMode_STL->syncGeometryColors();
    widget_PreviewAllMode_GL->syncGeometryColors();
    if (objectList)
        objectList->rebuildList(dualNozzleMode || isSyncPrinting);
    cbb_profiles->setCurrentText(materialDisplayName(cbb_materialProfile1->currentText()));

    // Qualities; a colour printer first switches colour-inkjet printing to
    // what its material and inks allow.
    const QString modelCode = currentModelCode();
    QStringList qualities {tr("Draft"), tr("Normal")};
    if (modelcodes::containsAny(modelCode, {"ts1CPSA0", "ts1CP0A0", "ts1MWCA0", "ts1JCXA0"})) {
        // The ts1MWCA0 models report one flag for their whole ink set. The others report four, and
        // a single colour that is not available rules out colour printing.
        const bool inks = modelCode.contains(QLatin1String("ts1MWCA0"))
                              ? info.inkAvailable == 1
                              : info.inkAvailableC == 1 && info.inkAvailableM == 1 && info.inkAvailableY == 1
                                    && info.inkAvailableK == 1;
        const bool wanted = cbb_materialProfile1->currentText() == QLatin1String("Color Inkjet PLA") && inks;
        // The flag is set to the opposite of what is wanted because the click handler is relied on
        // to flip it. With Color Inkjet PLA and all inks, it goes in as false and comes out as
        // true, and "Hollow mode" is then left out of the list.
        fullColorEnabled = !wanted;
        on_btn_FullColor_clicked();
        qualities << tr("High-detailed");
        if (!fullColorEnabled)
            qualities << tr("Hollow mode");
    } else {
        // A copper nozzle on zu1DA3V0 is the one case here that goes without "High-detailed".
        if (!(modelCode.contains(QLatin1String("zu1DA3V0")) && nozzleMaterialName(nozzle.nozzleType) == QLatin1String("Copper")))
            qualities << tr("High-detailed");
        qualities << tr("Hollow mode");
    }
    cbb_quality->clear();
    cbb_quality->addItems(qualities);
    // Index 1 is "Normal": "Draft" and "Normal" lead the list in each branch, so the index exists
    // whatever was added after them.
    cbb_quality->setCurrentIndex(1);

    // Nozzle type, then the diameter (choosing a type refills the diameters).
    QString diameter = QStringLiteral("0.3");
    // The comparison is exact. A reported 0.6 gives the text "0.6"; a value outside the three,
    // such as 0, leaves "0.3", or "0.4" for PETG on models other than ro1RE0R0.
    if (nozzle.diameter == 0.4 || nozzle.diameter == 0.6 || nozzle.diameter == 0.8)
        diameter = QString::number(nozzle.diameter, 'f', 1);
    else if (cbb_materialProfile1->currentText() == QLatin1String("PETG") && !modelCode.contains(QLatin1String("ro1RE0R0")))
        diameter = QStringLiteral("0.4");
    // Without a reported type, zu1DA3V0 returns to the first entry and other models keep their
    // present selection.
    if (nozzle.nozzleType.isEmpty()) {
        if (modelCode.contains(QLatin1String("zu1DA3V0")))
            cbb_nozzleType->setCurrentIndex(0);
    } else {
        cbb_nozzleType->setCurrentText(nozzleMaterialName(nozzle.nozzleType));
        updateNozzleTypeLabels();
    }
    cbb_nozzelDiameter->setCurrentText(diameter);

    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    settings.beginGroup(info.printerModelName);
    // Each value is stored under a condition, so one the printer did not report leaves the
    // remembered one alone. The diameter stored is the printer's own, not the 0.3 or 0.4 chosen
    // above as a fallback.
    if (nozzle.diameter > 0)
        settings.setValue(QStringLiteral("NozzleDiameter"), nozzle.diameter);
    // The combo's text is stored, not the printer's type code, because takeRememberedNozzle hands
    // it straight back to the combo.
    if (!nozzle.nozzleType.isEmpty())
        settings.setValue(QStringLiteral("NozzleType"), cbb_nozzleType->currentText());
    if (info.connectionType == 0 || info.connectionType == 1)
        settings.setValue(QStringLiteral("ConnectionType"), info.connectionType);
    if (!lbl_SelectedPrinterName->text().isEmpty())
        settings.setValue(QStringLiteral("PrinterName"), lbl_SelectedPrinterName->text());
    if (!info.portName.isEmpty())
        settings.setValue(QStringLiteral("DefaultPort"), info.portName);
    if (!info.printerIp.isEmpty())
        settings.setValue(QStringLiteral("DefaultIP"), info.printerIp);
    settings.endGroup();
}

// One spool's colour: remembered, on the plate's plain objects, on the
// swatches, in the 3D view and in the toolpath previews.
void RedEzuzaru::takeSpoolColour(const QString &serial, int nozzle)
{
    // The colour code is the fifth character of the serial, so a shorter serial has none and the
    // present colours stay.
    if (serial.size() < 5)
        return;
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    const QString code = serial.mid(4, 1);
    settings.setValue(nozzle == 0 ? QStringLiteral("MaterialColor1") : QStringLiteral("MaterialColor2"), code);
    const QColor colour = materialColor(code);
    // In full-colour printing the objects keep their own colours; the swatches and previews below
    // still change.
    if (!fullColorPrint)
        applyExtruderColorToModels(printerInfo->printerModelName, colour, nozzle);
    const QString swatch = swatchStyle(colour);
    if (nozzle == 0) {
        lbl_materialGeneralColor->setStyleSheet(swatch);
        lbl_NozzleSettingColor1->setStyleSheet(swatch);
        objectPreview->setNozzle1Color(colour);
    } else {
        lbl_NozzleSettingColor2->setStyleSheet(swatch);
        objectPreview->setNozzle2Color(colour);
    }
    // A colour the user picked for this nozzle outranks the spool's, but just in the toolpath
    // previews; the swatches and the object view have already taken the spool's.
    const QString userKey = nozzle == 0 ? QStringLiteral("UserNozzle1Color") : QStringLiteral("UserNozzle2Color");
    const QColor preview = settings.contains(userKey) ? parseColorString(settings.value(userKey).toString()) : colour;
    if (advancedGcodeView)
        takePreviewNozzleColour(nozzle, preview);
    else
        setNozzlePreviewColor(nozzle, preview);
}

// No printer connected: the nozzle remembered for the model.
void RedEzuzaru::takeRememberedNozzle(const QString &group)
{
    // With nothing stored for the model, both texts are empty and the combos keep their present
    // choice.
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    settings.beginGroup(group);
    const QString diameter = settings.value(QStringLiteral("NozzleDiameter")).toString();
    const QString type = settings.value(QStringLiteral("NozzleType")).toString();
    settings.endGroup();
    if (!diameter.isEmpty()) {
        const bool petg = cbb_materialProfile1->currentText() == QLatin1String("PETG");
        // PETG overrides the remembered diameter except on the two listed models: a stored 0.6
        // becomes 0.4 elsewhere, while ts1SW0A0 and zu1DA3V0 keep 0.6.
        const bool keep = !petg || modelcodes::containsAny(currentModelCode(), {"ts1SW0A0", "zu1DA3V0"});
        cbb_nozzelDiameter->setCurrentText(keep ? diameter : QStringLiteral("0.4"));
    }
    if (!type.isEmpty())
        cbb_nozzleType->setCurrentText(type);
}
