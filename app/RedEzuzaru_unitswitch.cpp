// The display-unit switch under the 3D view.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "view/openGLWidget.h"

#include <QSettings>

// The unit switch: the grids, the switch texts and the stored unit.
void RedEzuzaru::on_btn_SwitchUnit_clicked()
{
    inchMode = inchMode == 1 ? 0 : 1;
    const bool inch = inchMode == 1;
    objectPreview->gridLinesValue(inch ? 2 : 0);
    objectPreview->container().unitText = inch ? QStringLiteral("inch") : QStringLiteral("mm");
    if (inch)
        updateDisplayUnitInch();
    else
        updateDisplayUnitMM();
    objectPreview->refreshView();
    QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue(QStringLiteral("Unit"), inch ? 0 : 1);
}
