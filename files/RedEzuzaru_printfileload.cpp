// Opening a print file into the toolpath preview: encrypted ".3w" files,
// colour packages ".3cp" (one part, two ink-type parts, or the two files of a
// synchronous print) and plain ".gcode".

#include "app/RedEzuzaru.h"

#include "app/PartsWhileWaiting.h"
#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/PackagePartChoice.h"
#include "files/core/RunningArchive.h"
#include "files/core/ZipK01Thread.h"
#include "files/core/ZipThread.h"
#include "files/core/ZipZ01Thread.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "platform/FileCopy.h"
#include "platform/HeapTrim.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/PluginSliderWidget.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/PrinterInfo.h"
#include "slicing/ResultViewsReady.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/SliceAhead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

namespace {

QString inData(const char *relative)
{
    return dataFolder + QLatin1String(relative);
}

void makeEmptyFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

} // namespace

bool RedEzuzaru::runArchiveWorker(ZipWorker *worker)
{
    RunningArchive running(worker);
    return running.wait();
}

// The G-code of one print file: read directly from a ".gcode", decrypted into
// a private folder that goes away once the text is read for anything else.
bool RedEzuzaru::readPrintFileLines(const QString &file, GcodeLineStore &lines, bool &plain)
{
    plain = QFileInfo(file).suffix().toLower() == QLatin1String("gcode");
    if (plain)
        return GcodeLineStore::readFile(file, lines);
    QTemporaryDir folder(dataFolder + QStringLiteral("/decrypt-XXXXXX"));
    if (!folder.isValid())
        return false;
    const QString target = folder.filePath(QStringLiteral("0_decrypted.3w"));
    std::vector<char> workBuffer(6528, 0);
    if (cryptoDecryptFile(file.toLocal8Bit().constData(), target.toLocal8Bit().constData(), workBuffer.data()) != 0)
        return false;
    return GcodeLineStore::readFile(target, lines);
}

bool RedEzuzaru::DecryptReadGCode(QString mode)
{
    // Everything is read before the shown print is replaced: a file that
    // can't be read leaves the preview as it was.
    QList<GcodeLineStore> texts;
    bool plain = false;
    // The slice's own text is in memory already: taken at once, with no
    // round of the event loop (whose frames would come before the result's).
    if (mode.isEmpty()) {
        texts << GcodeTemporary;
        printFileTexts = texts;
        showGcodeInPreview(texts, plain);
        return true;
    }
    // Reading (and decrypting) a large print file takes a while: the window
    // goes on answering meanwhile.
    bool read = true;
    const voz::WaitEnd end = voz::runOnPlainThread([&] {
        if (mode == QLatin1String("sync")) {
            const char *parts[2] = {"/SyncTemp/print.3w", "/SyncTemp/print2.3w"};
            for (int n = 0; n < 2 && read; ++n) {
                const QString file = inData(parts[n]);
                if (!QFile::exists(file)) {
                    texts << (n == 0 ? GcodeTemporary : GcodeTemporary2);
                    continue;
                }
                GcodeLineStore lines;
                read = readPrintFileLines(file, lines, plain);
                texts << lines;
            }
        } else if (QFile::exists(mode)) {
            GcodeLineStore lines;
            read = readPrintFileLines(mode, lines, plain);
            texts << lines;
        }
    });
    // A close meanwhile leaves the shown print as it is; the caller looks
    // at the close before it says anything.
    if (end == voz::WaitEnd::Closing || !read)
        return false;
    printFileTexts = texts;
    // The preview records whether the file is plain G-code.
    showGcodeInPreview(texts, plain);
    return !closing;
}

void RedEzuzaru::DecompressMutli3CP(bool partsKept)
{
    isMulti3CP = true;
    if (!partsKept)
        for (const char *part : {"K01.3cp", "Z01.3cp"}) {
            const QString source = dataFolder + QStringLiteral("/ColorTemp/") + QLatin1String(part);
            if (QFile::exists(source))
                voz::platform::copyFileNoReplace(source, dataFolder + QStringLiteral("/Color3cp/") + QLatin1String(part));
        }

    printerInfo->updatePrinterInfo();
    InkCartridgeState ink;
    ink.printerConnected = printerInfo->isConnected;
    ink.printerModelName = printerInfo->printerModelName;
    ink.cyanSerial = printerInfo->inkCartridges.serialNumberC;
    ink.storedSerial = QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"))
                           .value(QStringLiteral("ColorInkSerialNumber"))
                           .toString();
    const QString part = choosePackagePart(ink);
    const QString chosen = dataFolder + QStringLiteral("/ColorTemp/") + part;
    const QString other = part == QLatin1String("Z01.3cp") ? QStringLiteral("K01.3cp") : QStringLiteral("Z01.3cp");
    QFile::remove(dataFolder + QStringLiteral("/ColorTemp/") + other);
    if (!QFile::exists(chosen))
        return;

    // The part brings its own pictures.
    QStringList pictures = {QStringLiteral("snapshot_small.jpg"), QStringLiteral("snapshot_small.bmp")};
    for (int i = 1; i <= 8; ++i)
        pictures << QStringLiteral("snapshot%1.bmp").arg(i);
    for (const QString &picture : pictures)
        QFile::remove(dataFolder + QStringLiteral("/ColorTemp/") + picture);

    const QString folder = dataFolder + QStringLiteral("/ColorTemp");
    if (part == QLatin1String("Z01.3cp"))
        runArchiveWorker(new ZipZ01Thread(chosen, folder, true));
    else
        runArchiveWorker(new ZipK01Thread(chosen, folder, true));
    QFile::remove(chosen);
}

// Copies the opened package beside the data, unpacks it (and its ink part)
// into "ColorTemp" and reads what it carries. False when the archive is
// damaged or refused, or holds no print file.
bool RedEzuzaru::unpackOpenedPackage(const QString &path)
{
    const QString package = inData("/Color3cp/0.3cp");
    voz::platform::copyFileNoReplace(path, package);
    const QString temp = inData("/ColorTemp");
    if (!runArchiveWorker(new ZipThread(package, temp, true)))
        return false;
    if (QFile::exists(temp + QStringLiteral("/K01.3cp")) && QFile::exists(temp + QStringLiteral("/Z01.3cp")))
        DecompressMutli3CP(false);
    if (!QFile::exists(temp + QStringLiteral("/print.3w")))
        return false;

    if (QFile::exists(temp + QStringLiteral("/print2.3w"))) {
        const QString sync = inData("/SyncTemp");
        makeEmptyFolder(sync);
        isSyncPrinting = true;
        for (const QFileInfo &file : QDir(temp).entryInfoList(QDir::Files))
            voz::platform::copyFileNoReplace(file.absoluteFilePath(), sync + QLatin1Char('/') + file.fileName());
    } else {
        isSyncPrinting = false;
    }
    const bool colourModel = QFile::exists(temp + QStringLiteral("/0.ply"))
                             || QFile::exists(temp + QStringLiteral("/tempOBJpath.VOZuveza.obj"));
    colorFileLoaded = colorInkjetPrint = colorPrintFileShown = fullColorPrint = colourModel;
    return true;
}

void RedEzuzaru::endPrintFileBusyDisplay()
{
    ProgressBar_BeforePrint->setMaximum(100);
    lbl_busyProgress_print->setText(QString());
    ProgressBar_BeforePrint->hide();
    Slider_progressbar_Print->show();
    lbl_PrintProgressValue->show();
}

void RedEzuzaru::LoadThreeWFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool printWasShown = printFileShown;
    // A save waits for the load's end (it would write the print file the load replaces).
    const QScopedValueRollback<bool> loading(printFileLoading, true);
    const auto refusalEnds = qScopeGuard([this] {
        printFileLoading = false;
        endWorkRefusalIfOver();
    });
    // The events processed on the way would draw the new tubes before the
    // panel colours them, and each drawing of a large print takes seconds:
    // they are drawn once, when the load is done.
    glwVisualizer->setToolpathsHeld(true);
    auto releaseToolpaths = qScopeGuard([this] { glwVisualizer->setToolpathsHeld(false); });
    // What showing the file and the dashboard side need the first time they
    // show, made while the file is copied, read and parsed: one part per
    // turn of those waits, none while the window answers the user.
    std::optional<voz::PartsWhileWaiting> viewsAhead;
    viewsAhead.emplace([this] { return !closing && (makeDashboardAhead() || voz::readyNextResultViewAlone(*this)); });

    ProgressBar_BeforePrint->setMaximum(0);
    lbl_busyProgress_print->setText(tr("Processing..."));
    ProgressBar_BeforePrint->show();
    Slider_progressbar_Print->hide();
    lbl_PrintProgressValue->hide();
    widget_OpenRecently->hide();
    widget_OpenRecently_GcodeV->hide();

    for (const char *folder : {"/ColorTemp", "/Color3cp"})
        QDir(inData(folder)).removeRecursively();
    QDir().mkpath(inData("/Color3cp"));
    QDir().mkpath(inData("/ColorTemp"));
    // A slice made ahead of a press would write its G-code beside the print
    // file's: it is left.
    SliceAhead::instance().stop();
    for (const char *leftover : {"/0.3w", "/1.3w", "/header.3w", "/headerDe.3w", "/0.gcode", "/1.gcode"})
        if (QFileInfo::exists(inData(leftover)))
            DeleteRealonlyFile(inData(leftover));

    for (QWidget *button : {btn_ImportFile, btn_ImportFile_2, btn_AddFile, btn_AddFile_2})
        button->setEnabled(false);
    btn_Save->hide();
    btn_Save_2->show();
    btn_Cancel->hide();
    btn_Export->hide();
    btn_Cancel->setEnabled(false);
    rd_GcodeMode->setChecked(true);
    rd_GcodeMode_2->setChecked(true);
    widget_Slider_2->setSingleLayerMode(false);
    widget_AdvancedGcodeView_GL->setSingleLayerMode(false);
    panel->setCurrentIndex(1);
    stackedWidget_print_dashboard->setCurrentIndex(1);
    btn_Print->show();
    btn_CancelPrint->hide();

    colorFileLoaded = false;
    colorInkjetPrint = false;
    colorPrintFileShown = false;
    fullColorPrint = false;
    ModelOpenFlow &flow = modelOpenFlow();
    flow.openedFileSuffix.clear();
    isMulti3CP = false;

    // A single print file shows itself even while synchronous printing is
    // on; only a synchronous package brings the two files of "SyncTemp".
    QString source;
    bool readable = true;
    auto showFormat = [this](const QString &format) {
        lbl_FileFormatValue->setText(format);
        lbl_FileFormatValue_Pro->setText(format);
    };
    if (suffix == QLatin1String("3cp")) {
        flow.openedFileSuffix = QStringLiteral("3cp");
        showFormat(QStringLiteral(".3cp"));
        readable = unpackOpenedPackage(path);
        source = isSyncPrinting ? QStringLiteral("sync") : inData("/ColorTemp/print.3w");
    } else if (suffix == QLatin1String("3w") || suffix == QLatin1String("gcode")) {
        showFormat(QLatin1Char('.') + suffix);
        if (suffix == QLatin1String("gcode"))
            DeleteRealonlyFile(inData("/temp.gcode"));
        source = inData(suffix == QLatin1String("3w") ? "/0.3w" : "/0.gcode");
        DeleteRealonlyFile(source);
        // Copies of a large file take a while: the window answers meanwhile.
        // A close stops them. A copy cut short (the close may end the
        // process during a part of the views made meanwhile) is a work
        // file the next open deletes first.
        std::atomic<bool> stopCopies {false};
        const voz::JoinPlainWorkersOnClose stoppedOnClose([&stopCopies] { stopCopies = true; });
        if (voz::runOnPlainThread([&] {
                if (suffix == QLatin1String("gcode"))
                    voz::platform::copyFileNoReplace(path, inData("/temp.gcode"), &stopCopies);
                voz::platform::copyFileNoReplace(path, source, &stopCopies);
            })
            == voz::WaitEnd::Closing)
            return;
        tabSwitchWidget_Print->setCurrentIndex(0);
    } else if (isSyncPrinting) {
        source = QStringLiteral("sync");
    }
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        lbl_FileNameValue->setText(QFileInfo(path).fileName());
        lbl_FileNameValue_Pro->setText(QFileInfo(path).fileName());
    }

    runModelSetupStatusPass();
    if (closing)
        return;
    hideBeforePrintWarnings();
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;

    applyPrintFileTubeColours();
    const bool shown = readable && DecryptReadGCode(source);
    viewsAhead.reset();
    if (closing)
        return;
    if (!shown) {
        askNotice(3, 1);
        if (!printWasShown)
            for (QStackedWidget *stack : {panel, stackedWidget_print_dashboard})
                stack->setCurrentIndex(0);
        for (QWidget *button : {btn_ImportFile, btn_ImportFile_2, btn_AddFile, btn_AddFile_2})
            button->setEnabled(true);
        endPrintFileBusyDisplay();
        toolbarChecker();
        return;
    }

    // The shown print is what a save writes and a print sends. The text it
    // replaces was the last of the previous print: give its heap back.
    GcodeTemporary = printFileTexts.value(0);
    GcodeTemporary2 = printFileTexts.value(1);
    printFileTexts.clear();
    voz::platform::returnFreedHeapToSystem();
    printFileShown = true;
    BeforePrintStatusCheck();
    if (closing)
        return;
    DetectErrorCode();
    showObject->setCurrentIndex(1);
    stackedWidget_toolbar->setCurrentIndex(1);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;

    if (suffix == QLatin1String("3cp")) {
        flow.openedFileSuffix = QStringLiteral("3cp");
        QString model = inData("/ColorTemp/tempOBJpath.VOZuveza.obj");
        if (!QFile::exists(model))
            model = inData("/ColorTemp/0.ply");
        if (QFile::exists(model)) {
            flow.loadingPackageModel = true;
            OpenRODIzezIzavozirIzivoTFile(model, 1, -1);
            flow.loadingPackageModel = false;
            if (closing)
                return;
        }
    }

    if (previewFromPrintFile)
        showAdvancedPreviewOfPrintFile();
    releaseToolpaths.dismiss();
    glwVisualizer->setToolpathsHeld(false);
    glwVisualizer->updateView();
    if (tabSwitchWidget->currentIndex() == 0)
        showColorInkAlert();

    btn_Cancel->hide();
    btn_Cancel->setEnabled(false);
    for (QWidget *button : {btn_ImportFile, btn_ImportFile_2, btn_AddFile, btn_AddFile_2})
        button->setEnabled(true);
    printFileLoaded = true;
    toolbarChecker();
    endPrintFileBusyDisplay();
}
