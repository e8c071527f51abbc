// The main window's print-information pages: the loaded print file's header
// shown in words on the basic and the professional page.
#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"

#include "app/Units.h"
#include "app/core/ProcessState.h"
#include "dialogs/NozzleMaterialName.h"
#include "preview/gcode/PrintSettingRules.h"
#include "printer/PrinterInfo.h"

#include <QDebug>
#include <QPixmap>

using PrintSettingRules::DensityWord;
using PrintSettingRules::SpeedInputs;
using PrintSettingRules::SpeedTable;
using PrintSettingRules::cutFour;
using PrintSettingRules::dropZeros;
using PrintSettingRules::fillDensityWord;
using PrintSettingRules::kNoPosition;
using PrintSettingRules::nozzleRoles;
using PrintSettingRules::pairText;
using PrintSettingRules::percentText;
using PrintSettingRules::shellEntryKeys;
using PrintSettingRules::shellKey;
using PrintSettingRules::sixDigits;
using PrintSettingRules::speedLabel;
using PrintSettingRules::supportDensityKey;
using PrintSettingRules::supportPatternKey;
using PrintSettingRules::toDouble;
using PrintSettingRules::toInt;
using PrintSettingRules::usedNozzleIndex;

// Gathers what the row fillers need to know about the nozzles, so that they all work from one
// answer. The result depends on printFilePrinter, so it is only right once the file's printer has
// been chosen.
PrintInformationRoles RedEzuzaru::printInformationRoles() const
{
    PrintInformationRoles roles;
    roles.doubleHead = printFilePrinter.IsDoubleHead;
    roles.bothNozzles = dualNozzleMode;
    roles.nozzles = nozzleRoles(roles.doubleHead, roles.bothNozzles, printFileInfo.materialId);
    roles.usedIndex = usedNozzleIndex(printFileInfo.materialId);
    return roles;
}

// A doubled speed goes through a number, so 30 is turned into 60 before it is formatted; a plain
// one stays text and only loses its surplus zeros.
QString RedEzuzaru::printSpeedText(const QString &value, bool doubled) const
{
    return doubled ? sixDigits(toDouble(value) * 2) + kMmPerSecondUnit : dropZeros(value) + kMmPerSecondUnit;
}

// A single head shows the value whole, a double head goes through pairText() with the nozzle
// roles. An empty word function is allowed and means the raw text is shown.
QString RedEzuzaru::perNozzleText(const QString &value, const PrintInformationRoles &roles,
                                  const std::function<QString(const QString &)> &word) const
{
    if (!roles.doubleHead)
        return word ? word(value) : value;
    return pairText(value, roles.nozzles, roles.bothNozzles, word);
}

// Picks the one entry of a comma pair that belongs to the nozzle in use. With "20,30" and no
// position for the first nozzle, 30 is passed to shown; with none for the second, 20 is. Fewer
// than two entries, or both nozzles in use, give an empty string. Unlike the word function of
// perNozzleText(), shown is called without a check and must not be empty.
QString RedEzuzaru::eitherNozzleText(const QString &value, const PrintInformationRoles &roles,
                                     const std::function<QString(const QString &)> &shown) const
{
    const QStringList list = value.split(QLatin1Char(','));
    if (list.size() < 2)
        return QString();
    if (roles.nozzles.first == kNoPosition)
        return shown(list.at(1));
    if (roles.nozzles.second == kNoPosition)
        return shown(list.at(0));
    return QString();
}

// Takes the first record whose code matches. Without a match printFilePrinter keeps the record it
// already had.
void RedEzuzaru::Printer3wSelected(QString modelCode)
{
    for (const PrinterModelRecord &model : printerModels) {
        if (model.File3wModelName == modelCode) {
            printFilePrinter = model;
            return;
        }
    }
}

// Rebuilds both pages from printFileInfo. The order matters: the printer comes first because the
// nozzle roles depend on it, then the labels are reset to N/A, and only then do the fillers run,
// many of which write a row only if the header gave a value. With fromSettings true the printer
// chosen earlier is kept.
void RedEzuzaru::updatePrintInformation(bool fromSettings)
{
    // A reference, so what is written here is what the fillers read from printFileInfo afterwards.
    PrintFileInfo &info = printFileInfo;
    if (!fromSettings)
        choosePrintFilePrinter();

    btn_SwitchUnit->hide();
    info.modeFlags.basicMode = basicMode;
    info.previewImagePath = previewImagePath;
    // Written before the reset, and still there after it because the version labels are on the
    // reset's kept lists.
    setTexts({lbl_FileVersionValue, lbl_FileVersionValue_Pro},
             info.callFromApp.isEmpty() ? tr("N/A") : info.callFromApp);
    showPrintInformationPreview();
    resetPrintInformationLabels();
    info.allPrinters = plainGcodeLoaded;
    info.filamentId1 = filamentIds[0];
    info.filamentId2 = filamentIds[1];

    // Material.
    if (plainGcodeLoaded)
        lbl_MaterialValue->setText(QStringLiteral("--"));
    // A file without a first filament id is shown with the name of material 41.
    if (info.filamentId1.isEmpty()) {
        setTexts({lbl_MaterialValue, lbl_MaterialValue_Pro}, getMaterialstringByid(41));
    } else {
        QString name = getMaterialstringByid(toInt(info.filamentId1));
        // The second name is added only if the ids differ as numbers: 41 and 41 give one name, 41
        // and 42 give two joined by a comma.
        if (printFilePrinter.IsDoubleHead && !info.filamentId2.isEmpty()
            && toInt(info.filamentId1) != toInt(info.filamentId2))
            name += QLatin1Char(',') + getMaterialstringByid(toInt(info.filamentId2));
        setTexts({lbl_MaterialValue, lbl_MaterialValue_Pro}, name);
    }

    // With a pair of ids the mode is 2 if both 0 and 1 occur and 1 otherwise, so "0,1" gives 2 and
    // "1,1" gives 1. Without a pair the nozzle type decides between 1 and 0. A single-head file
    // leaves fileNozzleMode as it was.
    if (printFilePrinter.IsDoubleHead) {
        const QStringList ids = info.materialId.split(QLatin1Char(','));
        if (ids.size() >= 2)
            fileNozzleMode = 1 + int(ids.contains(QStringLiteral("0")) && ids.contains(QStringLiteral("1")));
        else
            fileNozzleMode = info.nozzleType == QLatin1String("140") || info.nozzleType == QLatin1String("142") ? 1 : 0;
        info.modeFlags.dualNozzleMode = dualNozzleMode;
    }
    const PrintInformationRoles roles = printInformationRoles();

    fillDensityAndShellRows(roles);
    fillSpeedWord();
    fillBrimSupportRaftRows();
    fillProcessRows(roles);
    fillNozzleAndMachineRows(roles);
    fillInkEstimate();
    widget_Cost->hide();

    qDebug().noquote() << QStringLiteral("####DynamicResolution == ") + info.variableLayerHeightDynamic;
    setTexts({lbl_DynamicResolutionValue, lbl_DynamicResolutionValue_Pro},
             tr(info.variableLayerHeightDynamic == QLatin1String("1") ? "B_YES" : "B_NO"));
    if (!info.layerHeight.isEmpty())
        setTexts({lbl_LayerHeightValue, lbl_LayerHeightValue_Pro}, info.layerHeight + kMmUnit);
    setTexts({lbl_PrinterTypeValue, lbl_PrinterTypeValue_Pro}, getPrinterByModelName(printFileModelCode));

    fillSimpleSettingRows();
    fillSupportDetailRows();
    fillPrintJobRecord(roles);
    // Read back from the labels, which the reset spares, so the record carries the name and format
    // the page shows.
    info.fileName = lbl_FileNameValue_Pro->text();
    info.fileFormat = lbl_FileFormatValue_Pro->text();
}

// Settles two things in turn: the printer record the file is described by, then the entry selected
// in the printer list. The early returns skip only the second, so the record has been dealt with
// in every case.
void RedEzuzaru::choosePrintFilePrinter()
{
    if (printFileModelCode.startsWith(QLatin1String("FXX")) || printFileModelCode == currentModelCode())
        printFilePrinter = currentPrinter;
    else
        Printer3wSelected(printFileModelCode);
    // A connected printer keeps its place in the list, and a file for the current model needs no
    // change.
    if ((printerInfo && printerInfo->isConnected) || printFileModelCode == currentModelCode())
        return;
    // In a list this short the models are not compared: the second entry is taken if there is one.
    if (printerEntries.size() < 4) {
        if (cbb_SelectPrinter->count() > 1)
            cbb_SelectPrinter->setCurrentIndex(1);
        return;
    }
    if (!recentPrinterModels().contains(printFileModelCode))
        return;
    // One index serves both the stored entries and the combo box, so the two must be in the same
    // order; the double bound covers a difference in length. The third field of an entry is the
    // printer's name, and the first entry whose name leads to the file's code wins.
    for (int i = 0; i < printerEntries.size() && i < cbb_SelectPrinter->count(); ++i) {
        const QStringList fields = printerEntries.at(i).split(QLatin1Char(','));
        if (fields.size() >= 3 && findPrinterValueByName(fields.at(2)) == printFileModelCode) {
            // A changed index makes the combo box emit its signal, so directly connected
            // printer-selection code runs before this call returns.
            cbb_SelectPrinter->setCurrentIndex(i);
            return;
        }
    }
}

// Shows the picture on the basic page first, lets waiting events run, and then does the same for
// the professional page. Without a path the picture areas of both pages are hidden.
void RedEzuzaru::showPrintInformationPreview()
{
    if (previewImagePath.isEmpty()) {
        setShown({lbl_ModelPreviewTitle, lbl_modelPreview, widget_preview, lbl_ModelPreviewTitle_Pro,
                  lbl_modelPreview_Pro, widget_preview_Pro},
                 false);
        return;
    }
    // A file that cannot be loaded gives a null pixmap and no error; the labels are then shown
    // without a picture.
    const QPixmap picture(previewImagePath);
    lbl_modelPreview->setPixmap(picture);
    setShown({lbl_ModelPreviewTitle, lbl_modelPreview}, true);
    // The window may be closed while these events run, and then the remaining widgets are left
    // alone.
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
    lbl_modelPreview_Pro->setPixmap(picture);
    setShown({lbl_ModelPreviewTitle_Pro, lbl_modelPreview_Pro, widget_preview_Pro, widget_preview}, true);
}

// Clears what an earlier file left behind, since the fillers skip rows the new header says nothing
// about. Labels are found by object name at any depth below the page, so a new value label needs
// "Value" in its name to be reset.
void RedEzuzaru::resetPrintInformationLabels()
{
    const QString na = tr("N/A");
    struct Page
    {
        QWidget *page;
        // Object names whose text must outlive the reset. They are matched as strings, so renaming
        // a label in the form means changing it here too.
        QStringList kept;
    };
    const Page pages[] = {
        {page_ObjectInfo,
         {QStringLiteral("lbl_FileNameValue"), QStringLiteral("lbl_FileFormatValue"),
          QStringLiteral("lbl_FileVersionValue"), QStringLiteral("lbl_SystemFanValue_Pro")}},
        {page_ObjectInfoPro,
         {QStringLiteral("lbl_FileNameValue_Pro"), QStringLiteral("lbl_FileFormatValue_Pro"),
          QStringLiteral("lbl_FileVersionValue_Pro"), QStringLiteral("lbl_SystemFanValue_Pro")}}};
    for (const Page &page : pages)
        for (QLabel *label : page.page->findChildren<QLabel *>())
            if (label->objectName().contains(QLatin1String("Value")) && !page.kept.contains(label->objectName()))
                label->setText(na);
    // Its object name lacks "Value", so the search above passes it by.
    lbl_NozzleFirstLayerTemp->setText(na);
}

void RedEzuzaru::fillDensityAndShellRows(const PrintInformationRoles &roles)
{
    PrintFileInfo &info = printFileInfo;
    if (!info.fillDensity.isEmpty()) {
        auto word = [this](const QString &part) {
            const DensityWord density = fillDensityWord(part);
            return density.key ? tr(density.key) + density.suffix : QString();
        };
        const QString text = perNozzleText(info.fillDensity, roles, word);
        // On a single head an empty word leaves N/A standing; on a double head the pair text is
        // written whatever it holds.
        if (roles.doubleHead || !text.isEmpty())
            setTexts({lbl_InfillDensityValue, lbl_InfillDensityValue_Pro}, text);
    }
    if (!info.infillExpand.isEmpty()) {
        lbl_InfillOverlapValue_Pro->setText(info.infillExpand + kMmUnit);
        lbl_InfillOverlapPerValue_Pro->setText(info.infillExpandPercent + QStringLiteral(" %"));
    }
    if (!info.brimWidth.isEmpty())
        setTexts({lbl_BrimWidthValue, lbl_BrimWidthValue_Pro}, info.brimWidth + kMmUnit);
    if (!info.supportMaterialSpeed.isEmpty())
        lbl_SupportSpeedValue->setText(dropZeros(info.supportMaterialSpeed) + kMmPerSecondUnit);
    // A null key means there is no word for this density, and the label keeps N/A.
    if (const char *key = supportDensityKey(info.supportDensity))
        lbl_DensityOfSupportsValue->setText(tr(key));
    // fillBrimSupportRaftRows() replaces this with "--" for a file without supports, so it has to
    // run after this method.
    if (!info.supportDensity.isEmpty())
        lbl_DensityOfSupportsValue_Pro->setText(percentText(info.supportDensity) + QStringLiteral(" %"));
    if (!info.shells.isEmpty()) {
        // The whole value is looked up first. Only if that finds no word on a double head is the
        // text split per nozzle and each part translated, giving a comma-separated list.
        const char *key = shellKey(info.shells);
        QString basic = key ? tr(key) : QString();
        if (roles.doubleHead && !key) {
            QStringList words;
            // The temporary byte array lives until the end of the statement, so tr() can still
            // read the pointer taken from it.
            for (const QString &wordKey : shellEntryKeys(perNozzleText(info.shells, roles)))
                words << tr(wordKey.toLatin1().constData());
            basic = words.join(QLatin1Char(','));
        }
        lbl_ShellsValue->setText(basic);
        lbl_ShellsValue_Pro->setText(perNozzleText(info.shells, roles) + QLatin1Char(' ') + tr("Layer(s)"));
    }
}

// Collects the printer, material, layer and speed values that speedLabel() turns into one word or
// text for the basic page.
void RedEzuzaru::fillSpeedWord()
{
    PrintFileInfo &info = printFileInfo;
    // Stored back into the record, so later readers get the shortened text as well.
    info.speed = dropZeros(info.speed);
    SpeedInputs in;
    in.recordCode = printFilePrinter.File3wModelName;
    in.advancedSpeeds = printFilePrinter.PrintSpeedAdvanced;
    in.basicMode = basicMode;
    in.speedText = info.speed;
    in.material1 = getMaterialstringByid(toInt(filamentIds[0]));
    in.material2 = getMaterialstringByid(toInt(filamentIds[1]));
    in.layerHeight = toDouble(info.layerHeight);
    in.nozzleDiameter = info.nozzleDiameter;
    in.perimeterSpeed = info.perimeterSpeed;
    // The rules return translation keys through this callback, which keeps the translation in the
    // window's own context.
    const QString text = speedLabel(in, SpeedTable::Window, [this](const char *key) { return tr(key); });
    lbl_SpeedValue->setText(text.isEmpty() ? tr("N/A") : text);
}

// Sets visibility as well as text for three groups in turn: brim, supports and raft. The widgets
// outlive the file shown, so a row hidden for one file stays hidden until a later call shows it
// again.
void RedEzuzaru::fillBrimSupportRaftRows()
{
    PrintFileInfo &info = printFileInfo;
    setShown({lbl_BrimTitle_Pro, lbl_BrimValue_Pro}, true);
    // The array behind a named initializer_list lives as long as the variable, so the list can be
    // used in either branch.
    const std::initializer_list<QWidget *> brimWidthRows = {lbl_BrimWidthTitle, static_cast<QWidget *>(lbl_BrimWidthValue),
                                static_cast<QWidget *>(lbl_BrimWidthTitle_Pro),
                                static_cast<QWidget *>(lbl_BrimWidthValue_Pro)};
    if (info.brimWidth.isEmpty()) {
        setShown(brimWidthRows, false);
        setShown({lbl_SupportsExtruderTitle_Pro, lbl_SupportsExtruderValue_Pro}, false);
    } else {
        // Compared as text: "0" means no brim and hides the width rows, while "5" shows them.
        const bool brim = info.brimWidth != QLatin1String("0");
        setTexts({lbl_BrimValue, lbl_BrimValue_Pro}, tr(brim ? "B_YES" : "B_NO"));
        setShown(brimWidthRows, brim);
        setShown({lbl_SupportsExtruderTitle_Pro, lbl_SupportsExtruderValue_Pro}, true);
    }

    setShown({lbl_RaftTitle_Pro, lbl_RaftValue_Pro, lbl_SupportsTitle_Pro, lbl_SupportsValue_Pro}, true);
    // The professional page's support-extruder pair is in this list too, so the branches below
    // override what the brim part set for it.
    const std::initializer_list<QWidget *> supportRows = {
        lbl_SupportsTypeTitle, lbl_SupportsTypeValue, lbl_DensityOfSupportsTitle,
        lbl_DensityOfSupportsValue, lbl_SupportsExtruderTitle, lbl_SupportsExtruderValue,
        lbl_SupportsOverhangThresholdTitle, lbl_SupportsOverhangThresholdValue, lbl_SupportsGapTitle,
        lbl_SupportsGapValue, lbl_ExtendSupportsTitle, lbl_ExtendSupportsValue, lbl_SupportsTypeTitle_Pro,
        lbl_SupportsTypeValue_Pro, lbl_DensityOfSupportsTitle_Pro, lbl_DensityOfSupportsValue_Pro,
        lbl_SupportsExtruderTitle_Pro, lbl_SupportsExtruderValue_Pro, lbl_SupportsOverhangThresholdTitle_Pro,
        lbl_SupportsOverhangThresholdValue_Pro, lbl_SupportsGapTitle_Pro, lbl_SupportsGapValue_Pro,
        lbl_ExtendSupportsTitle_Pro, lbl_ExtendSupportsValue_Pro, lbl_SupportsBaseTitle_Pro, lbl_SupportsBaseValue_Pro,
        lbl_SupportsExtrusionTitle_Pro, lbl_SupportsExtrusionValue_Pro, lbl_SupportsAngleTitle_Pro,
        lbl_SupportsAngleValue_Pro};
    // An empty value means the header did not say: the rows are hidden and the answer stays N/A.
    // "0" is a definite no, and anything else counts as yes.
    if (info.supportMaterial.isEmpty()) {
        setShown(supportRows, false);
        setShown({lbl_SupportSmallAreaTitle_Pro, lbl_SupportSmallAreaValue_Pro}, false);
    } else if (info.supportMaterial == QLatin1String("0")) {
        setTexts({lbl_SupportsValue, lbl_SupportsValue_Pro}, tr("B_NO"));
        lbl_DensityOfSupportsValue_Pro->setText(QStringLiteral("--"));
        setShown(supportRows, false);
        setShown({lbl_SupportSmallAreaTitle_Pro, lbl_SupportSmallAreaValue_Pro, lbl_SupportSpeedTitle,
                  lbl_SupportSpeedValue},
                 false);
        // Undoes part of the list just hidden: the extruder pair stays visible even without
        // supports.
        setShown({lbl_SupportsExtruderTitle_Pro, lbl_SupportsExtruderValue_Pro}, true);
    } else {
        setTexts({lbl_SupportsValue, lbl_SupportsValue_Pro}, tr("B_YES"));
        if (const char *key = supportPatternKey(info.supportMaterialPattern))
            setTexts({lbl_SupportsTypeValue, lbl_SupportsTypeValue_Pro}, tr(key));
        setShown(supportRows, true);
        // Brings back the speed row that an earlier file without supports may have hidden.
        setShown({lbl_SupportSpeedTitle, lbl_SupportSpeedValue}, true);
    }

    const std::initializer_list<QWidget *> raftRows = {lbl_RaftTypeTitle, lbl_RaftTypeValue, lbl_RaftType_Pro,
                           lbl_RaftTypeValue_Pro, lbl_RaftGapTitle, lbl_RaftGapValue, lbl_RaftGapTitle_Pro,
                           lbl_RaftGapValue_Pro, lbl_RaftDensityTitle_Pro, lbl_RaftDensityValue_Pro,
                           lbl_RaftExtrusionTitle_Pro, lbl_RaftExtrusionValue_Pro, lbl_RaftExtandTitle,
                           lbl_RaftExtandValue};
    setShown({lbl_RaftShapeTitle, lbl_RaftShapeValue}, false);
    // An empty count and "0" both hide the raft details, but only "0" writes a no; an empty one
    // leaves N/A.
    if (info.raftLayers.isEmpty() || info.raftLayers == QLatin1String("0")) {
        if (!info.raftLayers.isEmpty())
            setTexts({lbl_RaftValue, lbl_RaftValue_Pro}, tr("B_NO"));
        setShown(raftRows, false);
        return;
    }
    setTexts({lbl_RaftValue, lbl_RaftValue_Pro}, tr("B_YES"));
    setShown(raftRows, true);
    // Any pattern other than "rectilinear", an empty one included, is shown as Grid.
    setTexts({lbl_RaftTypeValue, lbl_RaftTypeValue_Pro},
             tr(info.raftPattern == QLatin1String("rectilinear") ? "Rectilinear" : "Grid"));
    setTexts({lbl_RaftGapValue, lbl_RaftGapValue_Pro}, info.raftGap.isEmpty() ? tr("null") : cutFour(info.raftGap) + kMmUnit);
    // From here on only missing values are written; a density, extrusion or expansion that is
    // present leaves its label untouched.
    if (info.raftDensity.isEmpty())
        lbl_RaftDensityValue_Pro->setText(tr("null"));
    if (info.extrusionMultiplierRaft.isEmpty())
        lbl_RaftExtrusionValue_Pro->setText(tr("null"));
    if (info.raftExpand.isEmpty())
        lbl_RaftExtandValue->setText(tr("null"));
}
