// The model open flow of the main window and the add-file and new-project
// commands: the flow itself lives in files/core; this file binds it to the
// window's widgets, dialogs and the build-plate view.
#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/StatusLineText.h"

#include "app/core/AppVersion.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/PreviewModeFunction.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/OpenFailureNotice.h"
#include "files/core/ModelRecordConversion.h"
#include "modelio/MeshLibraryImporter.h"
#include "modelio/STLfile.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/Shape.h"
#include "slicing/ResultViewsReady.h"
#include "slicing/SliceAheadStarter.h"
#include "slicing/run/RepairThread.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>

namespace {

const char *const progressStyleSheet =
    "QSlider::groove:horizontal {background-color: rgb(240, 240, 240);}QSlider::handle:horizontal {image: "
    "url(:/REDEzuzaru/Resource/process_indicator_2x.png);border-top-left-radius: 3px;border-bottom-left-radius: "
    "3px;}QSlider::add-page:qlineargradient {background-color:rgb(198, 198, 198);border-top-right-radius: "
    "3px;border-bottom-right-radius: 3px;border-top-left-radius:3px;border-bottom-left-radius: "
    "3px;}QSlider::sub-page:qlineargradient {background-color:rgb(92, 188, 202);border-top-right-radius: "
    "3px;border-bottom-right-radius: 3px;border-top-left-radius: 3px;border-bottom-left-radius: 3px;}";

// Deletes every object on the plate with the view's context current (the
// objects may own GL buffers).
void removeAllObjects(openGLWidget *view)
{
    view->makeCurrent();
    view->container().deleteAllObjects();
    view->doneCurrent();
    view->refreshView();
}

}  // namespace

ModelOpenFlow &RedEzuzaru::modelOpenFlow()
{
    if (!m_modelOpenFlow) {
        m_modelOpenFlow = std::make_shared<ModelOpenFlow>();
        bindModelOpenFlow(*m_modelOpenFlow);
    }
    return *m_modelOpenFlow;
}

int RedEzuzaru::askNotice(int type, int kind, const QString &text)
{
    // The page is prepared even when a test answers, so its text can be read.
    feedBackDialog->preparePage(type, kind, text);
    if (noticeAnswer)
        return noticeAnswer(type, kind);
    feedBackDialog->setModal(true);
    feedBackDialog->move(x() + (width() - feedBackDialog->width()) / 2, y() + (height() - feedBackDialog->height()) / 2);
    feedBackDialog->exec();
    return feedBackDialog->choice();
}

void RedEzuzaru::tellNotice(int type, int kind, const QString &text)
{
    if (noticeAnswer) {
        askNotice(type, kind, text);
        return;
    }
    auto *notice = new FeedBack();
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->preparePage(type, kind, text);
    notice->move(x() + (width() - notice->width()) / 2, y() + (height() - notice->height()) / 2);
    voz::showModalWithoutLoop(*notice);
}

void RedEzuzaru::askNoticeWithoutLoop(int type, int kind, const QString &text, std::function<void(int choice)> answered)
{
    if (noticeAnswer) {
        answered(askNotice(type, kind, text));
        return;
    }
    auto *question = new FeedBack();
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->preparePage(type, kind, text);
    question->move(x() + (width() - question->width()) / 2, y() + (height() - question->height()) / 2);
    voz::showModalWithoutLoop(*question,
                              [question, answered = std::move(answered)](int) { answered(question->choice()); });
}

QColor RedEzuzaru::extruderMaterialColour(int nozzle)
{
    static const char *const keys[2] = {"MaterialColor1", "MaterialColor2"};
    static const QColor unset[2] = {QColor(182, 182, 182), QColor(255, 255, 0)};
    const QSettings settings = voz::appSettings();
    const QString key = QLatin1String(keys[nozzle]);
    return settings.contains(key) ? materialColor(settings.value(key).toString()) : unset[nozzle];
}

QColor RedEzuzaru::extruderPreviewColour(int nozzle)
{
    const QSettings settings = voz::appSettings();
    const QString userKey = nozzle == 0 ? QStringLiteral("UserNozzle1Color") : QStringLiteral("UserNozzle2Color");
    return settings.contains(userKey) ? parseColorString(settings.value(userKey).toString())
                                      : extruderMaterialColour(nozzle);
}

void RedEzuzaru::applyLoadingExtruderColours()
{
    const QSettings settings = voz::appSettings();
    for (int nozzle = 0; nozzle < 2; ++nozzle) {
        const QColor colour = extruderMaterialColour(nozzle);
        if (nozzle == 0)
            objectPreview->setNozzle1Color(colour);
        else
            objectPreview->setNozzle2Color(colour);
        // The slice of this model is drawn in them, after a restart too.
        takePreviewNozzleColour(nozzle, extruderPreviewColour(nozzle));
        const QString userKey = nozzle == 0 ? QStringLiteral("UserNozzle1Color") : QStringLiteral("UserNozzle2Color");
        const QString materialKey = nozzle == 0 ? QStringLiteral("MaterialColor1") : QStringLiteral("MaterialColor2");
        widget_AdvancedGcodeView_GL->setMaterialColorKnown(!settings.contains(userKey) && settings.contains(materialKey));
    }
    widget_PreviewAllMode_STL->syncGeometryColors();
    widget_PreviewAllMode_GL->syncGeometryColors();
}

void RedEzuzaru::bindModelOpenFlow(ModelOpenFlow &flow)
{
    flow.dataFolder = dataFolder;
    ModelOpenHooks &h = flow.hooks;
    h.askNotice = [this](int type, int kind, const QString &text) { return askNotice(type, kind, text); };
    h.askMeshNotice = [this](int kind) {
        // The notice's own page (repair offer or damaged mesh), prepared even
        // when a test answers, so its text can be read.
        maskDialog2->showNotice(kind);
        if (meshNoticeAnswer)
            return meshNoticeAnswer(kind);
        maskDialog2->move(-10, 29);
        return maskDialog2->exec();
    };
    h.loadCancelled = [this] { tabSwitchWidget->setEnabled(true); };
    h.repairMesh = [this] {
        ModelToolBuffers &b = modelToolBuffers;
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Model repair.."));
        Slider_progressbar->setStyleSheet(QString::fromLatin1(progressStyleSheet));
        setProgressStatus(3);
        b.progress = 0;
        b.repairedBuffer = nullptr;
        b.repairedCount = 0;
        RepairThread repair;
        // The repair is one library call that nothing interrupts. A close
        // during it gives it a moment, then the program ends without
        // returning here: the mesh-tools buffers it works in are not
        // released under it, and its result is never taken.
        repair.start(QThread::InheritPriority);
        const voz::WaitEnd end = voz::waitUntil([&] {
            Slider_progressbar->setValue(b.progress.load());
            return repair.isFinished();
        });
        if (end == voz::WaitEnd::Closing) {
            voz::joinWorkerAfterClose(repair);
            return false;
        }
        repair.wait();
        return b.repairedBuffer != nullptr && b.repairedCount > 0;
    };
    h.showProgress = [this](int value) {
        Slider_progressbar->setValue(value);
        lbl_ProgressValue->setText(QString::number(value) + QLatin1Char('%'));
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Loading model..."));
        Slider_progressbar->setStyleSheet(QString::fromLatin1(progressStyleSheet));
    };
    h.showStage = [this](int value) {
        modelOpenFlow().hooks.showProgress(value);
        // The next step keeps the event loop from running: draw the bar now.
        for (QWidget *w : {static_cast<QWidget *>(Slider_progressbar), static_cast<QWidget *>(lbl_ProgressValue),
                           static_cast<QWidget *>(lbl_busyProgress)})
            if (w->isVisible())
                w->repaint();
    };
    h.beforeLoad = [this] {
        // The recent-file picture of the model stands on grey.
        objectPreview->SetScreenShotBackground(
            QImage(QStringLiteral(":/DashBoard/Resource/screenShot_preview_background_gray.png")));
        widget_OpenRecently->hide();
        widget_OpenRecently_GcodeV->hide();
        if (objectPreview->container().selectedObjects().size() == 1) {
            objectPreview->deselectAll();
            btn_DeleteFile->setEnabled(false);
        }
        // Back to the plate, unless the first-run printer choice is still open.
        if (!btn_PleaseSelectPrinter->isVisibleTo(this))
            on_tabSwitchWidget_tabBarClicked(0);
    };
    h.setProgressStatus = [this](int kind) { setProgressStatus(kind); };
    h.plateHoldsObjects = [this] { return !objectPreview->container().expandedObjects().empty(); };
    // While a model file is read, CANCEL stands in the place of PREPARE.
    h.readUnderWay = [this, exportShown = std::make_shared<bool>(false)](bool underWay) {
        if (underWay)
            *exportShown = !btn_Export->isHidden();
        btn_Export->setHidden(underWay || !*exportShown);
        btn_CancelSlice->setEnabled(true);
        btn_CancelSlice->setVisible(underWay);
    };
    h.commandsChanged = [this] { toolbarChecker(); };
    // The first PREPARE after a model's open finds the result's views made,
    // and a small plate's slice made.
    h.afterLoad = [this, warmUp = new voz::ResultViewsWarmUp(*this),
                   sliceAhead = new voz::SliceAheadStarter(*this)] {
        widget_Properties->hide();
        toolbarChecker();
        // A press held while the model was read runs now that PREPARE is lit.
        releaseHeldPrepare();
        const ModelOpenFlow &flow = modelOpenFlow();
        if (!flow.loadFailed && flow.hooks.plateHoldsObjects()) {
            warmUp->modelPlaced();
            sliceAhead->plateMayHaveChanged();
        }
    };
    // The mesh-tools importer runs on the worker thread: its warnings are
    // shown on this one.
    MeshLibraryImporter::warningHandler() = [](const QString &text) {
        QMetaObject::invokeMethod(
            qApp,
            [text] {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Yes);
                box.setDefaultButton(QMessageBox::Yes);
                box.exec();
            },
            Qt::QueuedConnection);
    };
    h.tellReadNotice = [this](const QString &text) { askNotice(8, 2, text); };
    h.loadPrintFile = [this](const QString &path) { LoadThreeWFile(path); };
    h.recordRecent = [this](const QString &path, const QString &baseName, int index) {
        // The record's picture shows the newly loaded object alone.
        previewLoadedObjectOnly = true;
        recordingRecentFile = true;
        loadedFileName = modelOpenFlow().loadedModelName;
        CheckRecordPath(path, baseName, index);
    };
    h.presentOnPlate = [this](STLfile &models, bool groupObjects) {
        ModelOpenFlow &f = modelOpenFlow();
        const QString upper = f.openedFileSuffix.toUpper();
        objectPreview->setBuildVolume(int(buildAreaSize[0]), int(buildAreaSize[1]), int(buildAreaSize[2]));
        objectPreview->setMainWindowGeometry(geometry());
        objectPreview->setMainWindowSize(size());
        objectPreview->setApplyNozzleColor(upper == QLatin1String("STL"));
        objectPreview->setAutoScaleSmallModels(f.colorModelRecords.empty() && upper != QLatin1String("3CP")
                                               && upper != QLatin1String("GCODE") && upper != QLatin1String("3W"));
        objectPreview->setFileExtension(upper);
        objectPreview->setGroupLoadedObjects(groupObjects);
        applyLoadingExtruderColours();
        objectPreview->renderFile(&models);
        // The objects are on the plate: a drawn bar would draw them too
        // (upload and all) in the middle of the open, so it is only set.
        f.hooks.showProgress(90);
        // The view builds plain meshes in its default object colour; they
        // take their extruder's colour as soon as they are on the plate.
        applyExtruderColorToModels(currentModelCode(), objectPreview->nozzle1Color(), 0);
        applyExtruderColorToModels(currentModelCode(), objectPreview->nozzle2Color(), 1);
        ObjectContainer &container = objectPreview->container();
        const std::vector<Shape *> objects = container.expandedObjects();
        if (autoLand && !objects.empty()) {
            container.deselectAll();
            objects.back()->setSelected(true);
            bool landed = false;
            container.landSelectedObject(&landed);
        }
        // A model lands where its file puts it; placed, it sits in the
        // middle of the plate, beside what is already there.
        if (autoPosition && f.colorModelRecords.empty())
            objectPreview->autoPlaceObjects();
        // Without placement a file may put a model wholly off the plate:
        // it is brought back before the bounds marks are worked out.
        checkNothingInWorkPlane();
        checkIfObjectIsOutofBounds();
        setEnabled(true);
        objectPreview->deselectAll();
        checkAllObjectsStl();
        UIGoBackToObjectInfo();
        objectPreview->refreshObjectBounds();
    };
}

void RedEzuzaru::OpenRODIzezIzavozirIzivoTFile(QString path, int forColorPreview, int recentIndex)
{
    if (printTransferKeepsThePage())
        return;
    ModelOpenFlow &flow = modelOpenFlow();
    flow.autoLand = autoLand;
    flow.open(path, forColorPreview, recentIndex);
    // A save refused meanwhile said to wait for this open.
    endWorkRefusalIfOver();
    widget_PreviewAllMode_STL->move(frame_list_object->x() - widget_PreviewAllMode_STL->width(),
                                    widget_PreviewAllMode_STL->y());
}

void RedEzuzaru::finishedLoadingFile(const QString &path)
{
    modelOpenFlow().finishedLoadingFile(path);
}

void RedEzuzaru::freeTexturedModel()
{
    ModelOpenFlow &flow = modelOpenFlow();
    flow.modelRecords.clear();
    flow.colorModelRecords.clear();
    for (QVector<TexturedShapeData *> *list : {&texturedModels, &shapeDataListNozzle1, &shapeDataListNozzle2}) {
        qDeleteAll(*list);
        list->clear();
    }
}

QString RedEzuzaru::chooseModelFile()
{
    QStringList patterns = {"*.stl", "*.3w", "*.obj", "*.ply", "*.amf", "*.3mf",
                            "*.stp", "*.step", "*.igs", "*.iges", "*.fav", "*.wrl", "*.gcode"};
    if (currentPrinter.SlicingOutput == QLatin1String(".3cp"))
        patterns.replace(1, QStringLiteral("*.3cp"));
    if (!currentPrinter.GCodeSave)
        patterns.removeAll(QStringLiteral("*.gcode"));
    const QString filter = tr("All") + QLatin1Char('(') + patterns.join(QLatin1Char(';')) + QStringLiteral(";)");
    QSettings settings = voz::appSettings();
    QString folder = settings.value(QStringLiteral("lastpath")).toString();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    QString chosen;
    if (addFileDialogAnswer) {
        chosen = addFileDialogAnswer(filter, folder);
    } else {
        QFileDialog dialog(nullptr, tr("Add file"), folder, filter);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        chosen = dialog.selectedFiles().value(0);
    }
    if (!chosen.isEmpty())
        settings.setValue(QStringLiteral("lastpath"), QFileInfo(chosen).absolutePath());
    return chosen;
}

void RedEzuzaru::on_btn_OpenRecently_clicked()
{
    // The load waits in a loop that keeps events flowing: a second click
    // meanwhile must not start a load inside the running one.
    if (modelOpenFlow().busy)
        return;
    // A print under way is told before the file is chosen, once.
    if (printTransferKeepsThePage())
        return;
    QString path;
    if (!droppedFilePending && droppedFilePath.isEmpty()) {
        path = chooseModelFile();
        if (path.isEmpty())
            return;  // a cancelled dialog changes nothing
    }
    if (!droppedFilePath.isEmpty() && droppedFilePending && !modelOpenFlow().busy)
        path = droppedFilePath;
    const QString suffix = QFileInfo(path).suffix().toLower();
    modelOpenFlow().openedFileSuffix = suffix;
    previewFromPrintFile = false;
    if (isPrintFileSuffix(suffix))
        openPrintFileOverPlate(path);
    else if (addModelToPlate(path))
        afterAddedFile();
}

void RedEzuzaru::afterAddedFile()
{
    // The check gives the toolpath view the selected printer's plate: a shown
    // print stays on the plate it was sliced for (and its picture is not
    // drawn anew).
    const float printPlate[3] = {glwVisualizer->plateWidthHalf(), glwVisualizer->plateDepthHalf(),
                                 glwVisualizer->plateBuildHeight()};
    checkIfObjectIsOutofBounds();
    if (printFileShown)
        glwVisualizer->setBuildVolume(printPlate[0], printPlate[1], printPlate[2]);
    toolbarChecker();
}

bool RedEzuzaru::addModelToPlate(const QString &path)
{
    if (!printFileShown) {
        // The new objects join those on the plate.
        OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
        return true;
    }
    // A shown print is left as BACK leaves it, and the plate under it goes.
    const int answer = askNotice(2, 2);
    if (answer == 2)
        return false;
    if (answer == 0 || answer == 1) {
        btn_Export->setEnabled(false);
        // BACK puts back the plate's own records: there are none left.
        freeTexturedModel();
        removeAllObjects(objectPreview);
        on_btn_Cancel_clicked();
        btn_Export->show();
        OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
    }
    return true;
}

void RedEzuzaru::openPrintFileOverPlate(const QString &path)
{
    // A file that is no print leaves the plate and the preview alone.
    NoticePage refusal;
    if (printFileRefused(path, &refusal)) {
        askNotice(refusal.type, refusal.kind);
        return;
    }
    previewFromPrintFile = true;

    // The print is shown in the toolpath view's preview mode, on the prepare
    // tab; its switcher comes up once the print is there. Set up only once
    // the load goes on: a cancelled command leaves the plate's switcher and
    // the print shown as they were.
    auto setUpPrintPreview = [this] {
        widget_PreviewAllMode_STL->setModeButtonsVisible(false, false, false, false, true);
        widget_PreviewAllMode_GL->setModeButtonsVisible(false, false, false, false, true);
        widget_PreviewAllMode_GL->setPreviewReady(true);
        widget_PreviewAllMode_GL->applyMode(PreviewMode, false);
        widget_PreviewAllMode_GL->hide();
        // Switched to again, the prepare tab would draw the print about to
        // be replaced once more, seconds for a large one.
        if (tabSwitchWidget->currentIndex() != 0)
            on_tabSwitchWidget_tabBarClicked(0);
    };
    // The plate, or the print shown, is thrown away before the load.
    auto discardPlate = [this](bool disableDelete) {
        forgetPlatePicture();
        if (disableDelete)
            for (QWidget *button : {btn_DeleteFile, btn_DeleteFile_2})
                button->setEnabled(false);
        modelOpenFlow().modelRecords.clear();
        removeAllObjects(objectPreview);
    };
    auto loadOrSkip = [this, path, setUpPrintPreview](bool load) {
        if (load) {
            setUpPrintPreview();
            LoadThreeWFile(path);
        }
        positionPreviewModeSwitcher(false, false);
        widget_PreviewAllMode_GL->show();
        afterAddedFile();
    };
    if (printFileShown) {
        const int answer = askNotice(2, 2);
        if (answer == 2)
            return;
        const bool load = answer == 0 || answer == 1;
        if (load)
            discardPlate(answer == 1);
        loadOrSkip(load);
    } else if (objectPreview->container().expandedObjects().empty()) {
        discardPlate(true);
        loadOrSkip(true);
    } else {
        const int answer = askNotice(1, 3);
        if (answer == 2)
            return;
        // Yes saves the plate first, and the command goes on once the save
        // has ended; a save that does not complete keeps the plate.
        if (answer == 0) {
            saveModelsThen([discardPlate, loadOrSkip](bool saved) {
                if (!saved)
                    return;
                discardPlate(false);
                loadOrSkip(true);
            });
            return;
        }
        if (answer == 1)
            discardPlate(true);
        loadOrSkip(answer == 1);
    }
}

void RedEzuzaru::on_btn_AddFile_clicked()
{
    if (modelOpenFlow().busy)
        return;
    // Refused before the questions: a refusal leaves the plate and the shown
    // print as they were.
    if (printTransferKeepsThePage())
        return;
    widget_OpenRecently->hide();
    widget_OpenRecently_GcodeV->hide();
    // Emptying the plate empties the toolpath preview too: a sliced or
    // opened print would otherwise stay on show (and be printed).
    auto clearPlate = [this] {
        forgetPlatePicture();
        freeTexturedModel();
        removeAllObjects(objectPreview);
        for (GcodeViewParse *view : viewParsers)
            view->reset();
        gcodeParser.reset();
        for (GcodeDrawer *drawer : gcodeDrawers)
            drawer->requestUpdate();
    };
    if (printFileShown) {
        const int answer = askNotice(2, 2);
        if (answer != 0 && answer != 1)
            return;
        clearPlate();
        afterNewProject(true);
    } else if (!objectPreview->container().expandedObjects().empty()) {
        const int answer = askNotice(1, 3);
        if (answer == 2)
            return;
        // Yes saves the plate first, and the command goes on once the save
        // has ended; a save that does not complete keeps the plate.
        if (answer == 0) {
            saveModelsThen([this, clearPlate](bool saved) {
                if (!saved)
                    return;
                clearPlate();
                afterNewProject(true);
            });
            return;
        }
        if (answer == 1)
            clearPlate();
        // A dialog closed without an answer keeps the plate but still leaves
        // the preview, as an answer does.
        afterNewProject(true);
    } else {
        afterNewProject(false);
    }
}

void RedEzuzaru::afterNewProject(bool backToPlate)
{
    if (backToPlate) {
        on_btn_Cancel_clicked();
        btn_Export->show();
        on_tabSwitchWidget_tabBarClicked(0);
    }
    // The list and the bounds marks follow what is left.
    if (objectList)
        objectList->rebuildList(dualNozzleMode || isSyncPrinting);
    checkIfObjectIsOutofBounds();
    objectPreview->refreshView();
    for (PreviewModeFunction *switcher : {widget_PreviewAllMode_STL, widget_PreviewAllMode_GL}) {
        switcher->hide();
        switcher->setColorRefreshPending(true);
    }
}
