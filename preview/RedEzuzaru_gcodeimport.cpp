// The main window's import of a G-code file opened as a print file: it
// becomes dataFolder/1.gcode, the G-code the print flow sends.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "dialogs/MaskDialog.h"
#include "preview/gcode/GcodeImport.h"

bool RedEzuzaru::loadOpenGcode(QString gcodePath)
{
    QString text;
    if (!GcodeImport::readText(gcodePath, text))
        return false;

    GcodeImportSettings settings;
    settings.layerCount = lastLayerCount;
    settings.nozzleDiameter = cbb_nozzelDiameter->currentText().toDouble();
    settings.nozzleTypeCode = sliceNozzleType();  // what a slice would write for this printer
    settings.limits = lookUpTemperatureLimits(currentModelCode(), currentPrinter.PrinterModels);
    const GcodeImport import(text, settings);

    if (import.needsNotice()) {
        const TemperatureNoticeFlag nozzle = import.nozzleNotice();
        const TemperatureNoticeFlag bed = import.bedNotice();
        maskDialog->showGcodeTemperatureNotice({nozzle.flag, nozzle.value}, {bed.flag, bed.value},
                                               currentModelCode());
        maskDialog->showNotice(6);
        maskDialog->move(-10, 160);
        const int answer = temperatureNoticeAnswer ? temperatureNoticeAnswer() : maskDialog->exec();
        if (answer != QDialog::Accepted)
            return false;
    }

    const QString output = import.output(true);
    if (!GcodeImport::writePrintFile(dataFolder + QStringLiteral("/1.gcode"), output))
        return false;
    GcodeTemporary = GcodeImport::splitLines(output);
    return true;
}
