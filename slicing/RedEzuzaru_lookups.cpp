// Small questions the slice writers and panels ask by printer model, nozzle
// and material.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "dialogs/NozzleMaterialName.h"
#include "printer/PrinterInfo.h"
#include "scene/Shape.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/core/SlicingLookups.h"

#include <QCoreApplication>

void RedEzuzaru::getSceneBounds(const std::vector<Shape *> &objects, QVector3D &minimum, QVector3D &maximum)
{
    minimum = QVector3D(999999, 999999, 999999);
    maximum = QVector3D(-999999, -999999, -999999);
    for (Shape *shape : objects) {
        if (!shape)
            continue;
        shape->updateBoundingBox();
        const ShapeBounds bounds = shape->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            minimum[axis] = std::min(minimum[axis], bounds.minCorner()[axis]);
            maximum[axis] = std::max(maximum[axis], bounds.maxCorner()[axis]);
        }
    }
}

QString RedEzuzaru::getICCProfile()
{
    return QCoreApplication::applicationDirPath()
           + SlicingLookups::iccProfileFile(currentModelCode(), slicePassIndex);
}

QString RedEzuzaru::getInkType()
{
    return SlicingLookups::inkType(printerInfo->isConnected, printerInfo->inkCartridges.serialNumberC);
}

QString RedEzuzaru::getMaterialstringByid(int filamentid)
{
    return SlicingLookups::materialNameById(filamentid);
}

QString RedEzuzaru::getPrinterByModelName(QString ModelName)
{
    return SlicingLookups::printerDisplayName(ModelName, printerModels, plainGcodeLoaded, tr("All"));
}

QString RedEzuzaru::nozzleTypeForModel()
{
    return SlicingLookups::nozzleTypeCode(currentModelCode(), cbb_nozzleType->currentText(),
                                          cbb_nozzelDiameter->currentText());
}

QString RedEzuzaru::sliceNozzleType()
{
    // A connected printer's own code wins while the panel shows its nozzle.
    const QString reported = printerInfo && printerInfo->isConnected ? printerInfo->nozzles[0].nozzleType : QString();
    if (!reported.isEmpty() && nozzleMaterialName(reported) == cbb_nozzleType->currentText())
        return reported;
    return nozzleTypeForModel();
}

QString RedEzuzaru::nozzleTypeToCode()
{
    return SlicingLookups::professionalNozzleTypeCode(currentModelCode(), cbb_nozzleType->currentText(),
                                                      cbb_nozzelDiameter->currentText());
}
