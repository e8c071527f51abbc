// The colour engine's input for a plate without texture images: vertex
// colours soft-proofed for the printer, and the plate written as a PLY file.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"

#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/ModelRecordConversion.h"
#include "modelio/FileSupport.h"
#include "preview/GcodeDrawer.h"
#include "records/TexturedShapeData.h"
#include "slicing/run/ColourProof.h"
#include "slicing/run/TexturedMeshArrays.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QThread>

QVector<TexturedShapeData *> RedEzuzaru::convertColorsForPrint(QVector<TexturedShapeData *> records)
{
    QVector<TexturedShapeData *> copies;
    for (const TexturedShapeData *record : records)
        copies.append(new TexturedShapeData(*record));
    const ColourProof proof(QCoreApplication::applicationDirPath() + QStringLiteral("/VEKdat/VEKRGBBefore.dat"),
                            getICCProfile());
    if (!proof.valid())
        return copies;
    for (TexturedShapeData *copy : copies)
        proof.convert(*copy);
    return copies;
}

bool RedEzuzaru::exportColorModelPly(QString path, QVector<TexturedShapeData *> records)
{
    FileSupport worker;
    worker.filePath = path;
    worker.fileType = FILE_PLY;
    worker.mode = 1;
    ModelDataList models;
    const QString suffix = modelOpenFlow().openedFileSuffix.toLower();
    for (const TexturedShapeData *record : records) {
        // Built as a model save builds it.
        ModelDataRecord model;
        buildTexturedMeshArrays(*record, model, models.size());
        if ((suffix == QLatin1String("ply") || suffix == QLatin1String("stl")) && hasTexture(*record)) {
            const int answer = askNotice(2, 2, QStringLiteral("ply"));
            // No abandons the export and with it the slice; the plate stays
            // locked until the slicing run has ended.
            if (answer == 1) {
                objectPreview->refreshView();
                return false;
            }
            if (answer == 0) {
                // Yes: the colour engine gets the texture's material colours
                // on the faces, without the mapping it cannot use.
                fillFaceColorsFromMaterials(model);
                for (GcodeViewParse *view : viewParsers)
                    view->reset();
                gcodeParser.reset();
                for (GcodeDrawer *drawer : gcodeDrawers)
                    drawer->requestUpdate();
            }
        }
        models.append(model);
    }
    worker.outputModels = &models;

    // A close during the write leaves the slice: nothing more is done.
    if (voz::runOnPlainThread(worker) == voz::WaitEnd::Closing)
        return false;

    // A save into the preset file asks nothing; otherwise a failed write
    // says the format cannot be saved.
    const bool saved = worker.success || savesWithoutDialog();
    if (!saved)
        askNotice(4, 1, suffix);
    setProgressStatus(0);
    modelSaveCompleted = saved;
    return true;
}
