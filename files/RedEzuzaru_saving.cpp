// Saving: the plate's objects as one model file, and the shown print as a
// ".3w", ".3cp" or ".gcode" file.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/AppVersion.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramExit.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/ModelRecordConversion.h"
#include "modelio/FileSupport.h"
#include "modelio/FileWriteFailure.h"
#include "platform/WholeFileCommit.h"
#include "preview/GcodeDrawer.h"
#include "records/TexturedShapeData.h"
#include "slicing/core/EngineModelData.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/run/TexturedMeshArrays.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>

#include <memory>
#include <optional>

namespace {

QString startFolder()
{
    const QString last = voz::appSettings().value(QStringLiteral("lastpath")).toString();
    return last.isEmpty() ? QDir::currentPath() : last;
}

void rememberFolder(const QString &chosen)
{
    if (!chosen.isEmpty())
        voz::appSettings().setValue(QStringLiteral("lastpath"), QFileInfo(chosen).absolutePath());
}

const char *const kModelFilters[] = {"STL Files (*.stl)", "OBJ Files (*.obj)", "PLY Files (*.ply)",
                                     "AMF Files (*.amf)"};

// Formats a preset destination may name by its suffix; -1 for any other.
int presetFileType(const QString &suffix)
{
    if (suffix == QLatin1String("stp") || suffix == QLatin1String("step"))
        return FILE_STEP;
    if (suffix == QLatin1String("igs") || suffix == QLatin1String("iges"))
        return FILE_IGES;
    for (const char *filter : kModelFilters)
        if (QString::fromLatin1(filter).left(3).toLower() == suffix)
            return -2;
    return -1;
}

int modelFileType(const QString &format)
{
    if (format == QLatin1String("obj"))
        return FILE_OBJ;
    if (format == QLatin1String("amf"))
        return FILE_AMF;
    if (format == QLatin1String("ply"))
        return FILE_PLY;
    return FILE_STL;
}

bool isColourPackagePrinter(const QString &code)
{
    for (const char *model : {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "zu1DA3V0", "vo1VE7D0", "ts1SW0A0",
                              "de1ZE1Z0", "ts1FPEA0"})
        if (code.contains(QLatin1String(model)))
            return true;
    return false;
}

// One mesh of the plate as the window's per-object record: its corners
// where the plate shows them (a group's member in the group's frame), every
// triangle with its own three, and the position of the plate object it
// belongs to.
std::unique_ptr<RODIzezIzavozirIzivo> plateRecord(const EngineModelData::PlateMesh &mesh)
{
    std::unique_ptr<RODIzezIzavozirIzivo> record(EngineModelData::buildRecord(mesh.leaf, true, mesh.frame));
    record->offset = mesh.owner->position();
    return record;
}

// Copies a finished file over the destination through a temporary file
// beside it: the old file is replaced only by a complete new one. A failed
// copy says why, as far as the system names it.
FileWriteFailure replaceWithCopy(const QString &source, const QString &destination)
{
    auto sourceFailure = [](const QFile &in) {
        FileWriteFailure failure;
        failure.kind = FileWriteFailure::Other;
        failure.detail = in.errorString();
        return failure;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return sourceFailure(in);
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return FileWriteFailure::of(out);
    char buffer[256 * 1024];
    qint64 got = 0;
    while ((got = in.read(buffer, sizeof buffer)) > 0)
        if (out.write(buffer, got) != got)
            return FileWriteFailure::of(out);
    if (got < 0)
        return sourceFailure(in);
    if (!commitWholeFile(out)) {
        FileWriteFailure failure = FileWriteFailure::of(out);
        if (!failure.failed())
            failure.kind = FileWriteFailure::Other;
        return failure;
    }
    return FileWriteFailure();
}

} // namespace

void RedEzuzaru::on_btn_SaveFile_clicked()
{
    widget_OpenRecently->hide();
    widget_OpenRecently_GcodeV->hide();
    modelSaveCompleted = false;
    if (printFileShown) {
        on_btn_Save_clicked();
        toolbarChecker();
        return;
    }
    if (savesWithoutDialog()) {
        const QString suffix = QFileInfo(presetModelDestination).suffix().toLower();
        const int type = presetFileType(suffix);
        modelOpenFlow().modelFormat = suffix;
        if (type == -1) {
            askNotice(4, 1, suffix);
            toolbarChecker();
            return;
        }
        writePlateModels(presetModelDestination, suffix, type == -2 ? modelFileType(suffix) : type);
        return;
    }
    saveModels();
}

void RedEzuzaru::saveModels()
{
    ModelOpenFlow &flow = modelOpenFlow();
    const QString filters = QStringLiteral("STL Files (*.stl);;OBJ Files (*.obj);;PLY Files (*.ply);;AMF Files (*.amf)");
    QString selectedFilter = QLatin1String(kModelFilters[0]);
    const QString ending = flow.modelFileName.right(3).toLower();
    for (const char *filter : kModelFilters)
        if (QString::fromLatin1(filter).left(3).toLower() == ending)
            selectedFilter = QLatin1String(filter);

    QString destination;
    if (modelSaveDialogAnswer) {
        destination = modelSaveDialogAnswer(selectedFilter, flow.modelFileName);
        if (destination.isEmpty())
            return;
    } else {
        QFileDialog dialog(nullptr, tr("Save as"), startFolder(), filters);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(flow.modelFileName);
        dialog.selectNameFilter(selectedFilter);
        if (dialog.exec() != QDialog::Accepted)
            return;
        destination = dialog.selectedFiles().value(0);
        selectedFilter = dialog.selectedNameFilter();
    }
    const QString format = selectedFilter.left(3).toLower();
    flow.modelFormat = format;
    rememberFolder(destination);
    if (destination.isEmpty()) {
        toolbarChecker();
        return;
    }
    writePlateModels(destination, format, modelFileType(format));
}

void RedEzuzaru::writePlateModels(const QString &destination, const QString &format, int fileType)
{
    ModelOpenFlow &flow = modelOpenFlow();
    FileSupport worker;
    worker.filePath = destination;
    worker.fileType = fileType;
    objectPreview->setSelectionEnabled(false);
    for (QWidget *button : {btn_Export, btn_ImportFile, btn_AddFile, btn_DeleteFile, btn_SaveFile, btn_CloneFile})
        button->setEnabled(false);
    ObjectContainer &container = objectPreview->container();
    container.deselectAll();
    objectPreview->refreshView();

    auto formatNotice = [this, format] { askNotice(4, 1, format); };
    auto abandon = [this, &flow, &formatNotice](bool notice) {
        objectPreview->setSelectionEnabled(true);
        flow.busy = false;
        toolbarChecker();
        objectPreview->refreshView();
        if (notice) {
            formatNotice();
            setProgressStatus(0);
        }
    };

    const std::vector<Shape *> items = container.expandedObjects();
    for (Shape *item : items)
        for (Shape *object : item->leafShapes())
            if (object->modelDataRef().cornerCount() == 0) {
                abandon(true);
                return;
            }
    // The meshes the engines get, in their order: a moved group's members
    // are written where the plate shows them, not where they lay in the
    // group when it was made.
    const std::vector<EngineModelData::PlateMesh> meshes = EngineModelData::plateMeshes(items);
    ModelDataList records;
    records.reserve(int(meshes.size()));
    bool textureLossAccepted = false;
    const bool flatFormat = format == QLatin1String("ply") || format == QLatin1String("stl");
    for (const EngineModelData::PlateMesh &mesh : meshes) {
        const std::unique_ptr<RODIzezIzavozirIzivo> shape = plateRecord(mesh);
        ModelDataRecord record;
        buildTexturedMeshArrays(*shape, record, records.size());
        if (flatFormat && hasTexture(*shape)) {
            const int answer = textureLossAccepted ? 0 : askNotice(2, 2, QStringLiteral("ply"));
            if (answer == 1) {
                abandon(false);
                return;
            }
            if (answer == 0) {
                textureLossAccepted = true;
                fillFaceColorsFromMaterials(record);
                for (GcodeViewParse *view : viewParsers)
                    view->reset();
                gcodeParser.reset();
                for (GcodeDrawer *drawer : gcodeDrawers)
                    drawer->requestUpdate();
            }
        }
        records.append(std::move(record));
    }

    worker.outputModels = &records;
    worker.mode = 1;
    // A close meanwhile waits for the save and its record rather than lose
    // them; a failed save drops it (see keepOpenAfterFailedSave).
    std::optional<voz::UncuttableWorkScope> saving(std::in_place, voz::UncuttableWork::FileSave);
    if (voz::runOnPlainThread(worker, worker.progress,
                              [this](int progress) {
                                  setProgressStatus(2);
                                  Slider_progressbar->setValue(progress);
                                  lbl_ProgressValue->setText(QString::number(progress) + QLatin1Char('%'));
                                  Slider_progressbar->setStyleSheet(busyProgressSliderStyle());
                              })
        == voz::WaitEnd::Closing)
        return;

    if (worker.success) {
        // An open's record still waiting comes first. The save's own record
        // is made directly: its picture shows the whole plate, not only the
        // object an open brought.
        flow.flushPendingRecord();
        if (voz::programClosing())
            return;
        const QFileInfo saved(destination);
        CheckRecordPath(saved.absoluteFilePath(), saved.baseName(), -1);
        if (voz::programClosing())
            return;
        setProgressStatus(0);
        modelSaveCompleted = true;
    } else {
        setProgressStatus(0);
        if (keepOpenAfterFailedSave() == voz::WaitEnd::Closing)
            return;
        saving.reset();
        if (worker.writeFailure.failed())
            // The disk said why: the user is told that, not that the format is to blame.
            showSaveFailure(modelWriteFailureText(worker.writeFailure, worker.filePath));
        else
            formatNotice();
    }
    objectPreview->setSelectionEnabled(true);
    btn_Export->setEnabled(true);
    btn_hide->setEnabled(true);
    toolbarChecker();
}

// A save that failed while a close waited for it: the close does not follow,
// the window says it stays open, and the user, told of the failure, decides
// again. A × pressed while the window's thread was busy saving is taken
// first, so that it is held back (and dropped here) like any other.
voz::WaitEnd RedEzuzaru::keepOpenAfterFailedSave()
{
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return voz::WaitEnd::Closing;
    if (voz::dropCloseWaitingForUncuttableWork())
        showCloseNotice(tr("The file was not saved. The program stays open."));
    return voz::WaitEnd::Done;
}

QString RedEzuzaru::modelWriteFailureText(const FileWriteFailure &failure, const QString &path)
{
    const QString where = QDir::toNativeSeparators(path);
    switch (failure.kind) {
    case FileWriteFailure::DiskFull: return tr("The model could not be saved to %1: the disk is full.").arg(where);
    case FileWriteFailure::FolderNotWritable:
        return tr("The model could not be saved to %1: the folder cannot be written to.").arg(where);
    default: return tr("The model could not be saved to %1: %2").arg(where, failure.detail);
    }
}

QString RedEzuzaru::printFileWriteFailureText(const FileWriteFailure &failure, const QString &path)
{
    const QString where = QDir::toNativeSeparators(path);
    switch (failure.kind) {
    case FileWriteFailure::DiskFull:
        return tr("The print file could not be saved to %1: the disk is full.").arg(where);
    case FileWriteFailure::FolderNotWritable:
        return tr("The print file could not be saved to %1: the folder cannot be written to.").arg(where);
    default:
        // A system that names no cause leaves the plain statement.
        return failure.detail.isEmpty() ? tr("The print file could not be saved to %1.").arg(where)
                                        : tr("The print file could not be saved to %1: %2").arg(where, failure.detail);
    }
}

void RedEzuzaru::showSaveFailure(const QString &text)
{
    if (saveFailureShown)
        saveFailureShown(text);
    else
        QMessageBox::warning(this, tr("Save As"), text, QMessageBox::Ok);
}

void RedEzuzaru::on_btn_Save_clicked()
{
    QString temporary = dataFolder + QStringLiteral("/0.3w");
    QString extension = QStringLiteral("3w");
    QStringList filters;
    const QString code = currentModelCode();
    if (lbl_FileFormatValue->text().endsWith(QLatin1String(".3cp"), Qt::CaseInsensitive)
        || isColourPackagePrinter(code)) {
        extension = QStringLiteral("3cp");
        filters << QStringLiteral(" 3cp files (*.3cp)");
    } else if (code.contains(QLatin1String("BW-300"))) {
        extension = QStringLiteral("gcode");
    } else {
        filters << QStringLiteral(" 3w files (*.3w)");
    }
    if (currentPrinter.GCodeSave && !colorPrintFileShown)
        filters << QStringLiteral(" G-code format (*.gcode)");

    const QString proposed = QFileInfo(dataFolder + QLatin1Char('/') + lbl_FileNameValue->text()).baseName()
                             + QLatin1Char('.') + extension;
    QString chosen;
    if (printSaveDialogAnswer) {
        chosen = printSaveDialogAnswer(filters, proposed);
        if (chosen.isEmpty())
            return;
    } else {
        QFileDialog dialog(nullptr, tr("Save As (*") + extension + QLatin1Char(')'), startFolder(),
                           filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(proposed);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.selectedFiles().value(0);
    }
    rememberFolder(chosen);

    // A close meanwhile waits for the save rather than lose it; a failed
    // save drops it (see keepOpenAfterFailedSave).
    std::optional<voz::UncuttableWorkScope> saving(std::in_place, voz::UncuttableWork::FileSave);
    const std::initializer_list<QWidget *> buttons = {btn_AddFile_2, btn_SaveFile_2, btn_ImportFile_2};
    for (QWidget *button : buttons)
        button->setEnabled(false);
    ProgressBar_BeforePrint->setMaximum(0);
    lbl_busyProgress_print->setText(tr("File is currently saving..."));
    ProgressBar_BeforePrint->show();
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
    Slider_progressbar_Print->hide();
    lbl_PrintProgressValue->hide();
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;

    // The failure stays on screen with the window under it.
    auto fail = [this, buttons, &saving](int message, int code) {
        if (keepOpenAfterFailedSave() == voz::WaitEnd::Closing)
            return;
        saving.reset();
        showPrintFileError(message, code);
        ProgressBar_BeforePrint->setMaximum(100);
        lbl_busyProgress_print->setText(tr("Preparing..."));
        for (QWidget *button : buttons)
            button->setEnabled(true);
    };

    // What the file holds always matches its name, in any letter case: the
    // printer's own format, or G-code for a name ending in "gcode". Any other
    // name, a ".3cp" one on a printer whose print is no colour package
    // included, gets ".gcode" and the G-code.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    QString destination = chosen;
    if (suffix != extension) {
        extension = QStringLiteral("gcode");
        if (suffix != QLatin1String("gcode"))
            destination = chosen + QStringLiteral(".gcode");
    }
    if (extension == QLatin1String("3cp"))
        temporary = dataFolder + QStringLiteral("/Color3cp/0.3cp");
    else if (extension == QLatin1String("gcode"))
        temporary = dataFolder + QStringLiteral("/0.gcode");

    const int built = extension == QLatin1String("gcode") ? writePrintFileHeaders(true) : VURFileCreateK();
    if (voz::programClosing())
        return;
    if (built != 0) {
        fail(6, built);
        return;
    }
    if (extension == QLatin1String("3cp") && !QFile::exists(temporary)) {
        const unsigned packed = startColorFileThread();
        if (voz::programClosing())
            return;
        if (packed != 0) {
            fail(7, int(packed));
            return;
        }
    }

    const FileWriteFailure copyFailure = replaceWithCopy(temporary, destination);
    if (copyFailure.failed()) {
        if (keepOpenAfterFailedSave() == voz::WaitEnd::Closing)
            return;
        saving.reset();
        for (QWidget *button : buttons)
            button->setEnabled(true);
        ProgressBar_BeforePrint->setMaximum(100);
        lbl_busyProgress_print->setText(QString());
        showSaveFailure(printFileWriteFailureText(copyFailure, destination));
        return;
    }
    mOutputFile3W = destination;
    for (QWidget *button : buttons)
        button->setEnabled(true);
    const QFileInfo saved(destination);
    lbl_FileFormatValue->setText(QLatin1Char('.') + saved.suffix());
    lbl_FileFormatValue_Pro->setText(QLatin1Char('.') + saved.suffix());
    lbl_FileNameValue->setText(saved.fileName());
    lbl_FileNameValue_Pro->setText(saved.fileName());
    ProgressBar_BeforePrint->setMaximum(100);
    lbl_busyProgress_print->setText(QString());
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}
