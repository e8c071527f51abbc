// The panel's display pass: the shown record, its printer entry and model
// code become the texts and rows of both layouts. General rows here; the
// process rows and model-dependent visibility in objectInfoPro_rows.cpp.
#include "preview/objectInfoPro.h"

#include "dialogs/NozzleMaterialName.h"
#include "preview/gcode/PrintSettingRules.h"

#include <QLabel>
#include <QPixmap>

using PrintSettingRules::DensityWord;
using PrintSettingRules::NozzleRoles;
using PrintSettingRules::SpeedInputs;
using PrintSettingRules::SpeedTable;
using PrintSettingRules::dropZeros;
using PrintSettingRules::fillDensityWord;
using PrintSettingRules::nozzleRoles;
using PrintSettingRules::pairText;
using PrintSettingRules::shellEntryKeys;
using PrintSettingRules::shellKey;
using PrintSettingRules::sixDigits;
using PrintSettingRules::speedLabel;
using PrintSettingRules::supportDensityKey;
using PrintSettingRules::toDouble;
using PrintSettingRules::toInt;

// Fills the labels of both layouts from printFileInfo and printFilePrinter in one fixed sequence.
// It first copies the printer entry's facts into members, then resets the value labels to N/A, and
// then lets each step overwrite the labels it has data for, so a setting missing from the record
// mostly just keeps its N/A. The nozzle positions are worked out midway, because the infill and
// shell steps pass them to pairText. Running the pass again is the way to show another record,
// since the reset clears the texts of the one before.
void objectInfoPro::showPrintSettings()
{
    recordCode = printFilePrinter.File3wModelName;
    doubleHead = printFilePrinter.IsDoubleHead;
    bothNozzles = printFileInfo.modeFlags.dualNozzleMode;

    showPreviewPicture();
    // Has to come before every setText below, since it overwrites value labels without looking at
    // what they hold.
    resetValueLabels();
    setText("lbl_FileNameValue_Pro", printFileInfo.fileName);
    setText("lbl_FileFormatValue_Pro", printFileInfo.fileFormat);
    setText("lbl_FileVersionValue_Pro", printFileInfo.callFromApp);
    showMaterial();

    const NozzleRoles roles = nozzleRoles(doubleHead, bothNozzles, printFileInfo.materialId);
    nozzle1Position = roles.first;
    nozzle2Position = roles.second;

    showInfillDensity();
    if (!printFileInfo.brimWidth.isEmpty())
        setTexts({"lbl_BrimWidthValue", "lbl_BrimWidthValue_Pro"}, printFileInfo.brimWidth + QStringLiteral(" mm"));
    // A null key means the density has no word, and the label then keeps its N/A.
    if (const char *key = supportDensityKey(printFileInfo.supportDensity))
        setTexts({"lbl_DensityOfSupportsValue", "lbl_DensityOfSupportsValue_Pro"}, tr(key));
    showShells();
    showSpeedWord();
    showBrimSupportRaftRows();
    if (!printFileInfo.firstLayerHeight.isEmpty())
        setTexts({"lbl_FirstLayerHeightValue", "lbl_FirstLayerHeightValue_Pro"},
                 printFileInfo.firstLayerHeight + QStringLiteral(" mm"));
    showProcessRows();
    showMachineRows();
    showModelDependentRows();
}

void objectInfoPro::showPreviewPicture()
{
    const QString &path = printFileInfo.previewImagePath;
    // Without a picture the titles and frames are hidden too, not only the picture labels. The old
    // pixmap stays in the hidden labels until the next record with a path replaces it.
    if (path.isEmpty()) {
        setShown({"lbl_ModelPreviewTitle", "lbl_modelPreview", "widget_preview", "lbl_ModelPreviewTitle_Pro",
                  "lbl_modelPreview_Pro", "widget_preview_Pro"},
                 false);
        return;
    }
    // A file that cannot be loaded gives a null pixmap, which leaves the picture labels blank but
    // still shown.
    const QPixmap picture(path);
    for (const char *name : {"lbl_modelPreview", "lbl_modelPreview_Pro"})
        if (QLabel *target = label(name))
            target->setPixmap(picture);
    // Needed on every record with a picture, because an earlier one without a path may have hidden
    // these widgets.
    setShown({"widget_preview", "lbl_modelPreview", "lbl_ModelPreviewTitle", "widget_preview_Pro",
              "lbl_modelPreview_Pro", "lbl_ModelPreviewTitle_Pro"},
             true);
}

void objectInfoPro::resetValueLabels()
{
    const QString na = QStringLiteral("N/A");
    // Labels are found by the text "Value" in their object name, at any depth, so a new label
    // named that way joins the reset by itself. The three exact names are spared in this container
    // only; their _Pro counterparts are not.
    for (QLabel *value : ui->scrollAreaWidgetContents_b->findChildren<QLabel *>()) {
        const QString name = value->objectName();
        if (name.contains(QLatin1String("Value")) && name != QLatin1String("lbl_FileNameValue")
            && name != QLatin1String("lbl_FileFormatValue") && name != QLatin1String("lbl_FileVersionValue"))
            value->setText(na);
    }
    for (QLabel *value : ui->scrollAreaWidgetContents->findChildren<QLabel *>())
        if (value->objectName().contains(QLatin1String("Value")))
            value->setText(na);
    // This name lacks "Value", so the loops above pass it by and it is reset by hand.
    setText("lbl_NozzleFirstLayerTemp", na);
}

void objectInfoPro::showMaterial()
{
    const PrintFileInfo &info = printFileInfo;
    if (info.allPrinters) {
        setText("lbl_MaterialValue", QStringLiteral("--"));
        return;
    }
    QString text;
    // With no first filament, material 41 is shown and a second id is ignored.
    if (info.filamentId1.isEmpty()) {
        text = materialNameById(41);
    } else {
        text = materialNameById(toInt(info.filamentId1));
        // The ids are compared as numbers, so two spellings of one number give a single name. Ids
        // 41 and 50 on a double head give both names, joined by a comma without a space.
        if (doubleHead && !info.filamentId2.isEmpty() && toInt(info.filamentId1) != toInt(info.filamentId2))
            text += QLatin1Char(',') + materialNameById(toInt(info.filamentId2));
    }
    setTexts({"lbl_MaterialValue", "lbl_MaterialValue_Pro"}, text);
}

void objectInfoPro::showInfillDensity()
{
    const QString &value = printFileInfo.fillDensity;
    if (value.isEmpty())
        return;
    // Turns one density entry into its translated word plus an untranslated suffix. An entry
    // without a word gives an empty text, which the single-head branch takes as a reason to leave
    // the label alone.
    auto densityText = [this](const QString &part) {
        const DensityWord word = fillDensityWord(part);
        return word.key ? tr(word.key) + word.suffix : QString();
    };
    if (!doubleHead) {
        const QString text = densityText(value);
        if (!text.isEmpty())
            setTexts({"lbl_InfillDensityValue", "lbl_InfillDensityValue_Pro"}, text);
        return;
    }
    setTexts({"lbl_InfillDensityValue", "lbl_InfillDensityValue_Pro"},
             pairText(value, {nozzle1Position, nozzle2Position}, bothNozzles, densityText));
}

void objectInfoPro::showShells()
{
    const QString &value = printFileInfo.shells;
    if (value.isEmpty())
        return;
    // Looked up for the whole text, before any split by nozzle; null leaves the basic text empty,
    // which the double-head branch below tests for.
    const char *key = shellKey(value);
    QString basic = key ? tr(key) : QString();
    const QString layers = QLatin1Char(' ') + tr("Layers");
    if (!doubleHead) {
        setText("lbl_ShellsValue", basic);
        setText("lbl_ShellsValue_Pro", value + layers);
        return;
    }
    const QString pair = pairText(value, {nozzle1Position, nozzle2Position}, bothNozzles);
    setText("lbl_ShellsValue_Pro", pair + layers);
    // The whole text had no word of its own, so each entry of the pair text is translated
    // separately and the words are joined by commas.
    if (basic.isEmpty()) {
        QStringList words;
        // The temporary from toLatin1 lives until the end of the statement, so the pointer handed
        // to tr stays valid during the call.
        for (const QString &wordKey : shellEntryKeys(pair))
            words << tr(wordKey.toLatin1().constData());
        basic = words.join(QLatin1Char(','));
    }
    setText("lbl_ShellsValue", basic);
}

void objectInfoPro::showSpeedWord()
{
    // Writes the trimmed speed back into the record, so later readers of printFileInfo.speed see
    // it without the dropped zeros.
    printFileInfo.speed = dropZeros(printFileInfo.speed);
    SpeedInputs in;
    in.recordCode = recordCode;
    in.advancedSpeeds = printFilePrinter.PrintSpeedAdvanced;
    in.basicMode = printFileInfo.modeFlags.basicMode;
    in.speedText = printFileInfo.speed;
    in.material1 = materialNameById(toInt(printFileInfo.filamentId1));
    in.material2 = materialNameById(toInt(printFileInfo.filamentId2));
    in.layerHeight = toDouble(printFileInfo.layerHeight);
    in.nozzleDiameter = printFileInfo.nozzleDiameter;
    in.perimeterSpeed = printFileInfo.perimeterSpeed;
    const QString text = speedLabel(in, SpeedTable::Panel, [](const char *key) { return tr(key); });
    // The test is for null, not empty: a null result leaves the label as it was, while an empty
    // one would be written.
    if (!text.isNull())
        setText("lbl_SpeedValue", text);
    // Comes last so that a record without a speed shows N/A even if speedLabel returned a word.
    if (printFileInfo.speed.isEmpty())
        setText("lbl_SpeedValue", QStringLiteral("N/A"));
}

void objectInfoPro::showMachineRows()
{
    const PrintFileInfo &info = printFileInfo;
    // Nozzle diameter.
    QString diameter;
    // Splitting an empty text still yields one entry, so at(0) is valid in every branch below.
    const QStringList diameters = info.nozzleDiameter.split(QLatin1Char(','));
    if (info.nozzleDiameter.isEmpty())
        diameter = QStringLiteral("0.4");
    else if (doubleHead && info.nozzleDiameter.contains(QLatin1Char(',')))
        diameter = diameters.size() >= 2 && diameters.at(0) != diameters.at(1)
                       ? QStringLiteral("%1:%2,%3:%4")
                             .arg(tr("Extruder") + QStringLiteral(" 1"), diameters.at(0),
                                  tr("Extruder") + QStringLiteral(" 2"), diameters.at(1))
                       : diameters.at(0);
    else
        diameter = diameters.at(0);
    setTexts({"lbl_NozzleDiameterValue", "lbl_NozzleDiameterValue_Pro"}, diameter);

    if (!info.nozzleType.isEmpty())
        setTexts({"lbl_NozzleTypeValue", "lbl_NozzleTypeValue_Pro"}, nozzleMaterialName(info.nozzleType));

    // One row of the table below. The value is a reference into the record, so an Axis must not
    // outlive this call.
    struct Axis
    {
        const char *letter;
        const QString &value;
        const char *basic;
        const char *pro;
    };
    const Axis axes[] = {{"X", info.dimensionX, "lbl_DimensionValueX", "lbl_DimensionValueX_Pro"},
                         {"Y", info.dimensionY, "lbl_DimensionValueY", "lbl_DimensionValueY_Pro"},
                         {"Z", info.dimensionZ, "lbl_DimensionValueZ", "lbl_DimensionValueZ_Pro"}};
    for (const Axis &axis : axes) {
        const QString letter = QLatin1String(axis.letter);
        // A missing size shows as "X --mm" in the basic layout only, whatever the unit setting.
        if (axis.value.isEmpty()) {
            setText(axis.basic, letter + QStringLiteral(" --mm"));
            continue;
        }
        // Sizes are held in millimetres and converted just for display: 50.8 gives "X 2.00 inch",
        // or "X 50.8 mm" when inches are off.
        const QString text = info.dimensionsInInches
                                 ? QStringLiteral("%1 %2 inch").arg(letter, QString::number(toDouble(axis.value) / 25.4, 'f', 2))
                                 : QStringLiteral("%1 %2 mm").arg(letter, sixDigits(toDouble(axis.value)));
        setTexts({axis.basic, axis.pro}, text);
    }

    // QString::remove edits in place, so it works on a copy and the record keeps its spaces. An
    // empty value shows as a bare 0 without the unit.
    setText("lbl_TemperatureAdjustValue",
            info.fineTuneTemperature.isEmpty()
                ? QStringLiteral("0")
                : QString(info.fineTuneTemperature).remove(QLatin1Char(' ')) + QStringLiteral(" (±°C)"));
    // A plain flag has no missing state, so this row shows yes or no and never N/A.
    setTexts({"lbl_ChamberValue", "lbl_ChamberValue_Pro"}, tr(info.modeFlags.chamberHeating ? "B_YES" : "B_NO"));
    if (!info.layerHeight.isEmpty())
        setTexts({"lbl_LayerHeightValue", "lbl_LayerHeightValue_Pro"}, info.layerHeight + QStringLiteral(" mm"));
    // The name comes from printFileModelCode, whereas the speed word goes by recordCode.
    setTexts({"lbl_PrinterTypeValue", "lbl_PrinterTypeValue_Pro"}, printerDisplayName(printFileModelCode));
}
