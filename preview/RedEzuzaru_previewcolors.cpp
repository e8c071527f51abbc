// The user's stored tube colours, handed to the preview's colour table and
// to the preview side panel.
#include "app/RedEzuzaru.h"

#include "preview/GcodeAdvancedView.h"
#include "preview/gcode/GcodeTypeColors.h"

#include <QSettings>

void RedEzuzaru::applyUserPreviewColors(int nozzle)
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    struct Entry {
        const char *key;
        std::initializer_list<GCodeType> types;
        int kind;
    };
    const Entry entries[] = {
        {"UserShellColor", {GCode_Shell}, 4},
        {"UserInfillColor", {GCode_Infill}, 3},
        {"UserSupportsColor", {GCode_Skirt, GCode_BuildColumn, GCode_Support}, 5},
    };
    for (const Entry &entry : entries) {
        const QString key = QLatin1String(entry.key);
        if (!settings.contains(key))
            continue;
        const QColor colour = parseColorString(settings.value(key).toString());
        for (GCodeType type : entry.types)
            setGcodeTypeColor(nozzle, type, colour, advancedGcodeView);
        widget_AdvancedGcodeView_GL->setUserColor(entry.kind, colour);
    }
}

void RedEzuzaru::takePreviewNozzleColour(int nozzle, const QColor &colour)
{
    setNozzlePreviewColor(nozzle, colour);
    // The panel colours the tubes again whenever a print is shown, from what
    // it was handed here: a panel never handed the stored colours draws its
    // defaults over them.
    widget_AdvancedGcodeView_GL->setUserColor(nozzle + 1, colour);
    applyUserPreviewColors(nozzle);
}

void RedEzuzaru::applyPrintFileTubeColours()
{
    // A print file opened by the user or named at start-up is drawn in the
    // same colours: its extruders' (or the user's nozzle colours), with the
    // user's structure colours over them.
    for (int nozzle = 0; nozzle < 2; ++nozzle)
        takePreviewNozzleColour(nozzle, extruderPreviewColour(nozzle));
}
