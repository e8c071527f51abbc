// Saving: the plate's objects as one model file, and the shown print as a
// ".3w", ".3cp" or ".gcode" file.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"

#include "app/ModalWithoutLoop.h"
#include "app/ProgressSliderStyles.h"
#include "app/core/AppVersion.h"
#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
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
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSettings>

#include <atomic>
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

// The print file's extension: a colour package for a ".3cp" print shown or
// a colour-package printer, G-code for the "BW-300", else ".3w".
QString printFileExtension(const QString &shownFormat, const QString &code)
{
    if (shownFormat.endsWith(QLatin1String(".3cp"), Qt::CaseInsensitive) || isColourPackagePrinter(code))
        return QStringLiteral("3cp");
    if (code.contains(QLatin1String("BW-300")))
        return QStringLiteral("gcode");
    return QStringLiteral("3w");
}

bool meshHasTexture(const EngineModelData::PlateMesh &mesh)
{
    for (const TextureMaterial &material : mesh.leaf->modelDataRef().materials())
        if (material.hasTexture)
            return true;
    return false;
}

} // namespace

// One model save from its destination on: the plate's meshes, which of
// them lose their texture mapping (the user agreed), and the save's end.
struct RedEzuzaru::PlateSave
{
    QString destination;
    QString format;
    int fileType = FILE_STL;
    std::function<void(bool saved)> end;
    std::vector<EngineModelData::PlateMesh> meshes;
    std::vector<bool> flatten;
    std::size_t next = 0;  // the next mesh the texture question looks at
    bool lossAccepted = false;
    // A close meanwhile waits for the save and its record rather than lose
    // them; a failed save drops it (see keepOpenAfterFailedSave).
    std::unique_ptr<voz::UncuttableWorkScope> saving;
};

bool RedEzuzaru::fileOpenUnderWay()
{
    const ModelOpenFlow &flow = modelOpenFlow();
    // The busy flag a save raises is no open. An open ends with its
    // recent-file record, whose picture a large plate takes a while to draw.
    return (flow.busy && !saveUnderWay) || flow.starting || flow.recording || printFileLoading;
}

// A save while a file is being opened could write over the very file being
// read, and one while a print is under way would make the print file anew
// under its transfer: both are refused, as the other file commands are,
// and say why.
bool RedEzuzaru::saveRefused()
{
    // A second save while one runs (its buttons are off meanwhile).
    return saveUnderWay || workRefusesSave();
}

bool RedEzuzaru::workRefusesSave()
{
    if (printTransferKeepsThePage())
        return true;
    if (!fileOpenUnderWay())
        return false;
    showWorkRefusal(tr("A file is being opened. Wait until it has been opened."), [this] { return fileOpenUnderWay(); });
    return true;
}

void RedEzuzaru::on_btn_SaveFile_clicked()
{
    saveModelsThen({});
}

void RedEzuzaru::saveModelsThen(std::function<void(bool saved)> then)
{
    widget_OpenRecently->hide();
    widget_OpenRecently_GcodeV->hide();
    modelSaveCompleted = false;
    auto finish = [then](bool saved) {
        if (then)
            then(saved);
    };
    if (saveRefused()) {
        finish(false);
        return;
    }
    // Decided before the last open's recent-file record, still to be made,
    // is made: that record comes first, the save's own after it.
    const bool toPreset = !printFileShown && savesWithoutDialog();
    {
        const QScopedValueRollback<bool> saving(saveUnderWay, true);
        modelOpenFlow().flushPendingRecord();
        if (voz::programClosing())
            return;
    }
    if (printFileShown) {
        savePrintFileThen([this, finish] {
            toolbarChecker();
            finish(false);
        });
        return;
    }
    // Until the save has ended the plate stays as it is: an open, New or a
    // drop is refused meanwhile, as during an open, and the file commands
    // stay off.
    saveUnderWay = true;
    modelOpenFlow().busy = true;
    // Off before the dialog: the tool bar lies over the plate, and each
    // change of it draws a large model anew. Changed now, it is drawn while
    // the dialog is up, not after its Return.
    toolbarChecker();
    auto end = [this, finish](bool saved) {
        saveUnderWay = false;
        modelOpenFlow().busy = false;
        toolbarChecker();
        finish(saved);
    };
    if (toPreset) {
        const QString suffix = QFileInfo(presetModelDestination).suffix().toLower();
        const int type = presetFileType(suffix);
        modelOpenFlow().modelFormat = suffix;
        if (type == -1) {
            tellNotice(4, 1, suffix);
            end(false);
            return;
        }
        writePlateModels(presetModelDestination, suffix, type == -2 ? modelFileType(suffix) : type, end);
        return;
    }
    saveModels(end);
}

void RedEzuzaru::saveModels(std::function<void(bool saved)> end)
{
    ModelOpenFlow &flow = modelOpenFlow();
    const QString filters = QStringLiteral("STL Files (*.stl);;OBJ Files (*.obj);;PLY Files (*.ply);;AMF Files (*.amf)");
    QString selectedFilter = QLatin1String(kModelFilters[0]);
    const QString ending = flow.modelFileName.right(3).toLower();
    for (const char *filter : kModelFilters)
        if (QString::fromLatin1(filter).left(3).toLower() == ending)
            selectedFilter = QLatin1String(filter);

    auto chosen = [this, end](const QString &destination, const QString &filter) {
        const QString format = filter.left(3).toLower();
        modelOpenFlow().modelFormat = format;
        rememberFolder(destination);
        if (destination.isEmpty()) {
            end(false);
            return;
        }
        writePlateModels(destination, format, modelFileType(format), end);
    };
    if (modelSaveDialogAnswer) {
        const QString destination = modelSaveDialogAnswer(selectedFilter, flow.modelFileName);
        if (destination.isEmpty())
            end(false);
        else
            chosen(destination, selectedFilter);
        return;
    }
    auto *dialog = new QFileDialog(nullptr, tr("Save as"), startFolder(), filters);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(flow.modelFileName);
    dialog->selectNameFilter(selectedFilter);
    voz::showModalWithoutLoop(*dialog, [this, dialog, end, chosen](int result) {
        if (result != QDialog::Accepted) {
            end(false);
            return;
        }
        // Goes on at once: what the save changes on the window is drawn
        // with the place the dialog leaves, in one frame.
        chosen(dialog->selectedFiles().value(0), dialog->selectedNameFilter());
    });
}

void RedEzuzaru::writePlateModels(const QString &destination, const QString &format, int fileType,
                                  std::function<void(bool saved)> end)
{
    auto save = std::make_shared<PlateSave>();
    save->destination = destination;
    save->format = format;
    save->fileType = fileType;
    save->end = std::move(end);
    // A file opened or a print started while the dialog was up: nothing is
    // written.
    if (workRefusesSave()) {
        save->end(false);
        return;
    }
    save->saving = std::make_unique<voz::UncuttableWorkScope>(voz::UncuttableWork::FileSave);
    objectPreview->setSelectionEnabled(false);
    for (QWidget *button : {btn_Export, btn_ImportFile, btn_AddFile, btn_DeleteFile, btn_SaveFile, btn_CloneFile})
        button->setEnabled(false);
    // "Saving model...": the status and the bar's style stand until the save's end.
    setProgressStatus(2);
    Slider_progressbar->setValue(0);
    lbl_ProgressValue->setText(QStringLiteral("0%"));
    ObjectContainer &container = objectPreview->container();
    // Drawn again only where a selection goes.
    if (container.hasSelection()) {
        container.deselectAll();
        objectPreview->refreshView();
    }

    const std::vector<Shape *> items = container.expandedObjects();
    for (Shape *item : items)
        for (Shape *object : item->leafShapes())
            if (object->modelDataRef().cornerCount() == 0) {
                abandonPlateSave(save, true);
                return;
            }
    // The meshes the engines get, in their order: a moved group's members
    // are written where the plate shows them, not where they lay in the
    // group when it was made.
    save->meshes = EngineModelData::plateMeshes(items);
    save->flatten.assign(save->meshes.size(), false);
    askTextureLoss(save);
}

// STL and PLY keep no texture mapping: each textured mesh asks whether it
// may go (its materials' colours on its faces instead) until the user
// agrees for the rest of the save; No abandons the save.
void RedEzuzaru::askTextureLoss(const std::shared_ptr<PlateSave> &save)
{
    const bool flatFormat = save->format == QLatin1String("ply") || save->format == QLatin1String("stl");
    while (save->next < save->meshes.size()) {
        const std::size_t mesh = save->next++;
        if (!flatFormat || !meshHasTexture(save->meshes[mesh]))
            continue;
        if (save->lossAccepted) {
            save->flatten[mesh] = true;
            continue;
        }
        askNoticeWithoutLoop(2, 2, QStringLiteral("ply"), [this, save, mesh](int answer) {
            if (answer == 1) {
                abandonPlateSave(save, false);
                return;
            }
            if (answer == 0) {
                save->lossAccepted = true;
                save->flatten[mesh] = true;
                for (GcodeViewParse *view : viewParsers)
                    view->reset();
                gcodeParser.reset();
                for (GcodeDrawer *drawer : gcodeDrawers)
                    drawer->requestUpdate();
            }
            // Any other way of closing the question keeps this mesh's
            // textures and asks again for the next one.
            askTextureLoss(save);
        });
        return;
    }
    writePlateRecords(save);
}

void RedEzuzaru::abandonPlateSave(const std::shared_ptr<PlateSave> &save, bool notice)
{
    save->saving.reset();
    objectPreview->setSelectionEnabled(true);
    objectPreview->refreshView();
    if (notice)
        tellNotice(4, 1, save->format);
    setProgressStatus(0);
    save->end(false);
}

// The records are made from the meshes and written on workers: for a plate
// of a million triangles and more each takes seconds, in which the window
// paints and takes a click (a close among them, which then waits for the
// save). The placements and colours are taken here; the meshes' geometry
// the worker reads holds still, as the save keeps the plate (see
// saveModelsThen).
void RedEzuzaru::writePlateRecords(const std::shared_ptr<PlateSave> &save)
{
    struct Job
    {
        EngineModelData::RecordSource source;
        bool flatten;
    };
    std::vector<Job> jobs;
    jobs.reserve(save->meshes.size());
    for (std::size_t i = 0; i < save->meshes.size(); ++i) {
        const EngineModelData::PlateMesh &mesh = save->meshes[i];
        EngineModelData::RecordSource source = EngineModelData::recordSource(mesh.leaf, true, mesh.frame, true);
        // The position of the plate object the mesh belongs to.
        source.offset = mesh.owner->position();
        jobs.push_back({std::move(source), save->flatten[i]});
    }
    ModelDataList records;
    records.reserve(int(jobs.size()));
    std::atomic<bool> stop {false};
    {
        const voz::JoinPlainWorkersOnClose stoppedOnClose([&stop] { stop = true; });
        const voz::WaitEnd built = voz::runOnPlainThread([&] {
            for (Job &job : jobs) {
                const std::unique_ptr<RODIzezIzavozirIzivo> shape(EngineModelData::buildRecord(std::move(job.source), &stop));
                if (!shape)
                    return;
                ModelDataRecord record;
                buildTexturedMeshArrays(*shape, record, records.size());
                if (job.flatten)
                    fillFaceColorsFromMaterials(record);
                records.append(std::move(record));
            }
        });
        if (built == voz::WaitEnd::Closing || stop)
            return;
    }

    FileSupport worker;
    worker.filePath = save->destination;
    worker.fileType = save->fileType;
    worker.outputModels = &records;
    worker.mode = 1;
    if (voz::runOnPlainThread(worker, worker.progress,
                              [this](int progress) {
                                  // The status and the bar's style stand from the save's start:
                                  // set again, each would draw the plate anew.
                                  Slider_progressbar->setValue(progress);
                                  lbl_ProgressValue->setText(QString::number(progress) + QLatin1Char('%'));
                              })
        == voz::WaitEnd::Closing)
        return;

    if (worker.success) {
        // The save's own record is made directly: its picture shows the whole
        // plate, not only the object an open brought.
        const QFileInfo saved(save->destination);
        CheckRecordPath(saved.absoluteFilePath(), saved.baseName(), -1);
        if (voz::programClosing())
            return;
        setProgressStatus(0);
        modelSaveCompleted = true;
    } else {
        setProgressStatus(0);
        if (keepOpenAfterFailedSave() == voz::WaitEnd::Closing)
            return;
        save->saving.reset();
        if (worker.writeFailure.failed())
            // The disk said why: the user is told that, not that the format is to blame.
            showSaveFailure(modelWriteFailureText(worker.writeFailure, worker.filePath));
        else
            tellNotice(4, 1, save->format);
    }
    save->saving.reset();
    objectPreview->setSelectionEnabled(true);
    btn_Export->setEnabled(true);
    btn_hide->setEnabled(true);
    save->end(modelSaveCompleted);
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
    if (saveFailureShown) {
        saveFailureShown(text);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Save As"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*box);
}

void RedEzuzaru::on_btn_Save_clicked()
{
    savePrintFileThen({});
}

void RedEzuzaru::savePrintFileThen(std::function<void()> then)
{
    if (saveRefused()) {
        if (then)
            then();
        return;
    }
    // Until the save has ended nothing opens over the print it copies (see
    // saveModelsThen).
    saveUnderWay = true;
    modelOpenFlow().busy = true;
    auto end = [this, then] {
        saveUnderWay = false;
        modelOpenFlow().busy = false;
        if (then)
            then();
    };
    const QString extension = printFileExtension(lbl_FileFormatValue->text(), currentModelCode());
    QStringList filters;
    if (extension == QLatin1String("3cp"))
        filters << QStringLiteral(" 3cp files (*.3cp)");
    else if (extension == QLatin1String("3w"))
        filters << QStringLiteral(" 3w files (*.3w)");
    if (currentPrinter.GCodeSave && !colorPrintFileShown)
        filters << QStringLiteral(" G-code format (*.gcode)");

    const QString proposed = QFileInfo(dataFolder + QLatin1Char('/') + lbl_FileNameValue->text()).baseName()
                             + QLatin1Char('.') + extension;
    if (printSaveDialogAnswer) {
        const QString chosen = printSaveDialogAnswer(filters, proposed);
        if (chosen.isEmpty())
            end();
        else
            writePrintFile(chosen, end);
        return;
    }
    auto *dialog = new QFileDialog(nullptr, tr("Save As (*") + extension + QLatin1Char(')'), startFolder(),
                                   filters.join(QStringLiteral(";;")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(proposed);
    voz::showModalWithoutLoop(*dialog, [this, dialog, end](int result) {
        if (result != QDialog::Accepted) {
            end();
            return;
        }
        writePrintFile(dialog->selectedFiles().value(0), end);
    });
}

// The print file is made in the data folder (on the window's thread, as the
// slicing run makes it) and copied to the chosen file on a worker: a print
// file of hundreds of megabytes takes a while, in which the window paints.
void RedEzuzaru::writePrintFile(const QString &chosen, const std::function<void()> &end)
{
    // Every way out but the close ends the save.
    const auto ended = qScopeGuard([&end] {
        if (!voz::programClosing())
            end();
    });
    if (workRefusesSave())
        return;
    rememberFolder(chosen);
    QString extension = printFileExtension(lbl_FileFormatValue->text(), currentModelCode());
    QString temporary = dataFolder + QStringLiteral("/0.3w");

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

    FileWriteFailure copyFailure;
    if (voz::runOnPlainThread([&] { copyFailure = replaceWithCopy(temporary, destination); }) == voz::WaitEnd::Closing)
        return;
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
