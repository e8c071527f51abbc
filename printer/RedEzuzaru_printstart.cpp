// The print button: last checks against the printer's state, the file to
// send, the rating copies, and the transfer on a worker thread.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/MaskDialog.h"
#include "preview/GcodeAdvancedView.h"
#include "printer/ListenThread.h"
#include "printer/PrintThread.h"
#include "printer/UploadFailureText.h"
#include "records/ModelCodeTests.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace {

using modelcodes::containsAny;
using modelcodes::startsWithAny;

// Styles of the transfer slider: the part right of the handle, then the part left of it.
QString sliderStyle(const char *rightPage, const char *leftPage)
{
    return QStringLiteral(
               "QSlider::groove:horizontal{background: rgb(240, 240, 240);}"
               "QSlider::handle:horizontal{image: url(:/REDEzuzaru/Resource/process_indicator_2x.png);"
               "border-top-left-radius: 3px; border-bottom-left-radius: 3px;}"
               "QSlider::add-page:horizontal{background: %1; border-radius: 3px;}"
               "QSlider::sub-page:horizontal{background: %2; border-radius: 3px;}")
        .arg(QLatin1String(rightPage), QLatin1String(leftPage));
}

// How often the transfer's progress and end are looked at.
constexpr int kTransferLookMs = 5;

} // namespace

QString RedEzuzaru::printSliderStyle(int state)
{
    switch (state) {
    case 1:
        return sliderStyle("rgb(198, 198, 198)", "rgb(92, 188, 202)");
    case 2:
        return sliderStyle("rgb(240, 240, 240)", "rgb(92, 188, 202)");
    default:
        return sliderStyle("rgb(198, 198, 198)", "rgb(240, 240, 240)");
    }
}

// Whether the filament the printer model needs for this job is in place.
bool RedEzuzaru::filamentLoadedForJob() const
{
    const QString model = printerInfo->printerModelName;
    if (startsWithAny(model, {"ro1RE0R0", "do1VE0D0", "ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1MX0B0"}))
        return printerInfo->isFilamentInserted;
    if (startsWithAny(model, {"ts1JP0A0", "ts1J00A0", "ts1JW0A0", "ts1JA0A0", "ts1CP0A0", "ts1SW0A0", "ts1JPXA0",
                              "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"}))
        return printerInfo->isFilamentInsertedFm;
    if (model.startsWith(QLatin1String("zu1DA3V0"))) {
        const QString type = printerInfo->nozzles[0].nozzleType;
        if (type == QLatin1String("155") || type == QLatin1String("156"))
            return printerInfo->isFilament2Inserted;
        if (type == QLatin1String("140") || type == QLatin1String("142")) {
            if (nozzleFilamentMetres[0] > 0 && !printerInfo->isFilament1Inserted)
                return false;
            if (nozzleFilamentMetres[1] > 0 && !printerInfo->isFilament2Inserted)
                return false;
        }
    }
    return true;
}

// One status pass of the library, waited for with events flowing; the
// dashboard's own poll does not apply its result meanwhile. A close during
// the pass leaves the record as it was (callers look at programClosing).
void RedEzuzaru::refreshPrinterState()
{
    setDashboardRefresh(false);
    ListenThread pass;
    pass.start(QThread::InheritPriority);
    if (voz::waitForThread(&pass) == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(pass);
        return;
    }
    pass.wait();
    setDashboardRefresh(true);
    printerInfo->updatePrinterInfo();
}

bool RedEzuzaru::checkExtruderLife()
{
    const QString code = currentModelCode();
    const int thresholdHours = startsWithAny(code, {"ro1RE0R0", "do1VE0D0"}) ? 15 : 25;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    settings.beginGroup(printerInfo->nozzles[0].serialNumber);
    const int lifeTime = printerInfo->nozzles[0].lifeTime;
    settings.setValue(QStringLiteral("EXTRUDER_LIFE"), QString::number(lifeTime));
    const int old = settings.value(QStringLiteral("EXTRUDER_LIFE_OLD"), 0).toInt();
    if ((lifeTime - old) / 60 <= thresholdHours)
        return false;
    settings.setValue(QStringLiteral("EXTRUDER_LIFE_OLD"), lifeTime);
    int notice = -1;
    if (startsWithAny(code, {"ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1MX0B0"}))
        notice = 3;
    else if (startsWithAny(code, {"ro1RE0R0", "do1VE0D0"}))
        notice = 4;
    return runMaskNotice(maskDialog, notice, -10, 160) == 1;
}

// A refused job: the message stays, PRINT is offered again.
void RedEzuzaru::refusePrint(const QString &message)
{
    setBeforePrintMessage(message);
    BeforePrintErrorWidget->show();
    line_warning->hide();
    btn_Print->setEnabled(true);
    if (!hostPrintFileRequest)
        btn_Cancel->setEnabled(true);
}

void RedEzuzaru::setBeforePrintMessage(const QString &text, Qt::TextFormat format)
{
    lbl_BeforePrintError1->setTextFormat(format);
    lbl_BeforePrintError1->setText(text);
}

void RedEzuzaru::on_btn_Print_clicked()
{
    // Until the press has ended, BACK, a reset, an open and a save are
    // refused and say why (printTransferKeepsThePage): BACK stays offered
    // for that. A refusal still shown at the end goes, and leaves the end
    // (sent, or why not) in view.
    const QScopedValueRollback<bool> underWay(printUnderWay, true);
    const auto refusalEnds = qScopeGuard([this] {
        printUnderWay = false;
        endWorkRefusalIfOver();
    });
    preCheckMessageKey.clear();
    cbb_SelectPrinter_BeforPrint->setToolTip(QString());
    lbl_ConnectedPrinterWarning->hide();
    btn_Print->setEnabled(false);
    BeforePrintErrorWidget->hide();
    line_warning->hide();
    if (widget_AdvancedGcodeView_GL)
        widget_AdvancedGcodeView_GL->setPrintingState(true);

    refreshPrinterState();
    if (voz::programClosing())
        return;
    const QString code = currentModelCode();
    printToServer = false;
    QString colorPart;

    if (printerInfo->isConnected) {
        if (containsAny(code, {"ts1MW0A0", "ts1MX0A0", "ts1MX0B0", "ro1RE0R0", "ts1MW0C0", "do1VE0D0"})
            && checkExtruderLife()) {
            if (voz::programClosing())
                return;
            btn_Print->setEnabled(true);
            btn_Cancel->setEnabled(true);
            return;
        }
        if (!printerInfo->isSDCardExisting) {
            preCheckMessageKey = QStringLiteral("_isSDCardExisting");
            refusePrint(tr("SD card not found; the printing task has been canceled.Please insert the SD card "
                           "bundles with the printer and try again."));
            return;
        }
        if (printerInfo->nozzles[0].isLaserHead) {
            preCheckMessageKey = QStringLiteral("(L_PRINTER_NOZZLE_NOT_FOUND_MSG)");
            setBeforePrintMessage(tr("L_PRINTER_NOZZLE_NOT_FOUND_MSG"));
            BeforePrintErrorWidget->show();
            line_warning->show();
            if (!hostPrintFileRequest)
                btn_Cancel->setEnabled(true);
            return;
        }
        if (!filamentLoadedForJob()) {
            const char *key = "Unable to detect loaded filament, please load filament before printing.";
            setBeforePrintMessage(tr(key));
            preCheckMessageKey = QStringLiteral("(%1)").arg(QLatin1String(key));
            BeforePrintErrorWidget->show();
            line_warning->hide();
            btn_Print->setEnabled(false);
            if (!hostPrintFileRequest)
                btn_Cancel->setEnabled(true);
            return;
        }
        if (printerInfo->printReceivable == 0) {
            const int status = printerInfo->printerStatus.toInt();
            if (status != 9511 && status != 10) {
                preCheckMessageKey = QStringLiteral("(M_MACHINE_BUSY)");
                refusePrint(tr("M_MACHINE_BUSY"));
                return;
            }
        } else if (printerInfo->printReceivable == 1 && printerInfo->printServerCount > 0) {
            printToServer = true;
            qDebug() << "printServerCount 1" << printerInfo->printerStatus;
        }
        if (printerInfo->printerStatus == QLatin1String("busy")) {
            preCheckMessageKey = QStringLiteral("(M_MACHINE_BUSY)");
            refusePrint(tr("M_MACHINE_BUSY"));
            return;
        }
        if (colorPackageLoaded && containsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"})) {
            const QString serial = printerInfo->inkCartridges.serialNumberC;
            const QChar kind = serial.size() > 8 ? serial.at(8).toUpper() : QChar();
            if (kind == QLatin1Char('Z'))
                colorPart = QStringLiteral("Z01.3cp");
            else if (kind == QLatin1Char('K'))
                colorPart = QStringLiteral("K01.3cp");
            else if (code.contains(QLatin1String("ts1CP0A0")))
                colorPart = QStringLiteral("K01.3cp");
            else if (code.contains(QLatin1String("ts1CPSA0")))
                colorPart = QStringLiteral("Z01.3cp");
        }
    }
    sendPrintJob(colorPart);
}

void RedEzuzaru::sendPrintJob(const QString &colorPart)
{
    const QString colorPartPath = colorPart.isEmpty() ? QString() : dataFolder + QStringLiteral("/Color3cp/") + colorPart;
    btn_Print->hide();
    btn_CancelPrint->show();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString stamp = english.toString(now, QStringLiteral("yyyy_MM_dd")) + QLatin1Char('_')
                          + english.toString(now, QStringLiteral("hh_mm_ss"));
    const QString date = english.toString(now, QStringLiteral("yyyyMMdd"));
    printRecordName = stamp;
    takePendingPrintPictures();  // the record keeps the slice's plate picture
    const QString rateFolder = dataFolder + QStringLiteral("/RatePrinting/");
    QDir().mkpath(rateFolder);
    QFile::copy(printPicturePath, rateFolder + stamp + QStringLiteral(".jpg"));
    QFile::copy(dataFolder + QStringLiteral("/LastSetting.txt"), rateFolder + stamp + QStringLiteral(".txt"));
    Slider_progressbar_Print->setValue(0);
    ProgressBar_BeforePrint->setMaximum(100);
    lbl_busyProgress_print->clear();
    ProgressBar_BeforePrint->show();
    Slider_progressbar_Print->hide();
    lbl_PrintProgressValue->hide();

    auto backToIdle = [this] {
        btn_Print->setEnabled(true);
        btn_Cancel->setEnabled(true);
        btn_Print->show();
        btn_CancelPrint->hide();
    };

    // The file to send.
    QString path = dataFolder + QStringLiteral("/0.3w");
    QString partName = QStringLiteral("0.3cp");
    const bool gcodeFile = lbl_FileFormatValue_Pro->text() == QLatin1String(".gcode")
                           || lbl_FileFormatValue->text() == QLatin1String(".gcode");
    if (currentPrinter.GCodeSave && gcodeFile) {
        const bool loaded = loadOpenGcode(dataFolder + QStringLiteral("/temp.gcode"));
        if (voz::programClosing())
            return;
        if (!loaded) {
            backToIdle();
            return;
        }
        path = dataFolder + QStringLiteral("/1.gcode");
    }

    // Make the print file when it is missing.
    const QString code = currentModelCode();
    const bool colourOutput = currentPrinter.SlicingOutput == QLatin1String(".3cp");
    bool build = false;
    if (colourOutput) {
        bool missing = !QFile::exists(dataFolder + QStringLiteral("/Color3cp/0.3cp"));
        if (code.contains(QLatin1String("ts1SW0A0")) && gcodeFile) {
            missing = true;
            writePrintFileHeaders(false);
        }
        if (code.contains(QLatin1String("ts1FPEA0")) && gcodeFile) {
            writePrintFileHeaders(true);
            missing = true;
        }
        build = missing;
    } else if (!(gcodeFile && currentPrinter.GCodeSave)) {
        build = !QFile::exists(dataFolder + QStringLiteral("/0.3w"));
    }
    if (build) {
        btn_CancelPrint->setEnabled(false);
        const int made = VURFileCreateK();
        if (voz::programClosing())
            return;
        if (made != 0) {
            // The print file could not be made: an older file left behind must not be sent.
            backToIdle();
            ProgressBar_BeforePrint->setMaximum(100);
            lbl_busyProgress_print->clear();
            return;
        }
        if (currentPrinter.SlicingOutput.contains(QLatin1String(".3cp"))) {
            const unsigned error = startColorFileThread();
            if (voz::programClosing())
                return;
            if (error != 0) {
                if (printErrorShown)
                    printErrorShown(int(error));
                else
                    QMessageBox::warning(this, tr("VOZazaro 1- 3w Encrypted Error"),
                                         QStringLiteral("Error: %1").arg(error), QMessageBox::Ok);
                ProgressBar_BeforePrint->setMaximum(100);
                lbl_busyProgress_print->setText(tr("Preparing..."));
                return;
            }
        }
    }

    // The transfer view.
    btn_CancelPrint->setEnabled(true);
    lbl_PrintProgressValue->setText(QStringLiteral("0%"));
    lbl_busyProgress_print->setText(tr("Object Transmitting..."));
    ProgressBar_BeforePrint->hide();
    Slider_progressbar_Print->show();
    Slider_progressbar_Print->setMaximum(100);
    Slider_progressbar_Print->setValue(0);
    Slider_progressbar_Print->setStyleSheet(printSliderStyle(0));
    lbl_PrintProgressValue->show();

    // The time-stamped copy that is sent.
    modelToolBuffers.progress = 0;
    QString copy = path;
    copy.replace(QLatin1String("0.3w"), stamp + QStringLiteral(".3w"));
    if (colourOutput) {
        const QString source = colorPackageLoaded && !colorPartPath.isEmpty()
                                   ? colorPartPath
                                   : dataFolder + QStringLiteral("/Color3cp/0.3cp");
        const QString name = colorPackageLoaded && !colorPart.isEmpty() ? colorPart : partName;
        copy = source;
        copy.replace(name, stamp + QStringLiteral(".3cp"));
        voz::platform::linkOrCopyFile(source, copy);
    } else {
        voz::platform::linkOrCopyFile(path, copy);
    }
    path = copy;
    printCopyPath = copy;

    modelToolBuffers.cancelRequested = false;
    modelToolBuffers.workerResult = 0;
    auto *worker = new PrintThread;
    worker->setPrintRequest(path, 0, date, printToServer);
    auto *thread = new QThread;
    printThread = thread;
    // A refusal shown while the print was prepared now says it can be cancelled.
    if (workRefusalNotice && workRefusalNotice->isVisible())
        printTransferKeepsThePage();
    worker->moveToThread(thread);
    const QMetaObject::Connection started = connect(thread, &QThread::started, worker, &PrintThread::run);
    thread->start(QThread::InheritPriority);

    QElapsedTimer clock;
    clock.start();
    bool seen[3] = {false, false, false};
    int firstSecondSteps = 0;
    // Restyling the slider repolishes it: only when the transfer has started.
    bool transferStyle = false;
    auto showProgress = [&] {
        const qint64 elapsed = clock.elapsed();
        const int band = elapsed <= 1000 ? 0 : elapsed <= 2000 ? 1 : elapsed <= 3000 ? 2 : -1;
        if (band >= 0 && !seen[band]) {
            seen[band] = true;
            ++firstSecondSteps;
        }
        const int progress = modelToolBuffers.progress;
        lbl_PrintProgressValue->setText(QString::number(progress * 97 / 100 + firstSecondSteps) + QLatin1Char('%'));
        if (!transferStyle) {
            Slider_progressbar_Print->setStyleSheet(printSliderStyle(1));
            transferStyle = true;
        }
        Slider_progressbar_Print->setValue(progress);
    };
    showProgress();
    QTimer progressLook;
    connect(&progressLook, &QTimer::timeout, this, showProgress);
    progressLook.start(kTransferLookMs);
    voz::WaitEnd end = voz::waitUntil([&] { return worker->done || modelToolBuffers.cancelRequested; }, nullptr,
                                      kTransferLookMs);
    progressLook.stop();
    const bool cancelled = end == voz::WaitEnd::Done && !worker->done;
    if (cancelled) {
        disconnect(started);
        thread->quit();
        end = voz::waitUntil([&] { return thread->isFinished() || worker->done; }, nullptr, kTransferLookMs);
    }
    // A transfer the close cut short is neither sent nor failed: nothing of
    // its end runs, only its thread is joined (the close ended the
    // connection, so the library call returns at once) and its copy removed.
    // The transfer's thread and worker go, and its copy of the print.
    auto dropTransfer = [&](bool afterClose) {
        disconnect(started);
        thread->quit();
        if (afterClose)
            voz::joinWorkerAfterClose(*thread);
        else
            thread->wait();
        printThread = nullptr;
        delete thread;
        delete worker;
        if (path != dataFolder + QStringLiteral("/0.3w"))
            QFile::remove(path);
        printCopyPath.clear();
    };
    if (end == voz::WaitEnd::Closing) {
        dropTransfer(true);
        return;
    }

    if (!cancelled) {
        if (modelToolBuffers.workerResult == -1) {
            lbl_ConnectedPrinterWarning->show();
            // Say what happened to the link; a refusal is the busy printer.
            if (const char *words = UploadFailureText::source(worker->failure)) {
                preCheckMessageKey = QLatin1Char('(') + QLatin1String(words) + QLatin1Char(')');
                setBeforePrintMessage(UploadFailureText::translated(words));
            } else {
                preCheckMessageKey = QStringLiteral("(M_MACHINE_BUSY)");
                setBeforePrintMessage(tr("M_MACHINE_BUSY"));
            }
            BeforePrintErrorWidget->show();
            line_warning->hide();
            lbl_PrintProgressValue->setText(QStringLiteral("0%"));
            Slider_progressbar_Print->setValue(0);
            Slider_progressbar_Print->setStyleSheet(printSliderStyle(1));
            btn_Print->setEnabled(true);
            if (!hostPrintFileRequest)
                btn_Cancel->setEnabled(true);
            BeforePrintStatusCheck();
        } else {
            Slider_progressbar_Print->setValue(100);
            Slider_progressbar_Print->setStyleSheet(printSliderStyle(2));
            // Only this print's rating copies stay.
            const QString sentBase = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
            const QDir folder(dataFolder + QStringLiteral("/RatePrinting"));
            for (const QFileInfo &entry : folder.entryInfoList(QDir::Files)) {
                const QString base = entry.fileName().section(QLatin1Char('.'), 0, 0);
                if (base != sentBase && base != stamp)
                    QFile::remove(entry.filePath());
            }
        }
    }

    if (!hostPrintFileRequest)
        btn_Cancel->setEnabled(true);
    btn_Print->show();
    btn_CancelPrint->hide();
    lbl_busyProgress_print->clear();
    lbl_PrintProgressValue->setText(QStringLiteral("0%"));
    lbl_PrintProgressValue->hide();
    Slider_progressbar_Print->setValue(0);
    Slider_progressbar_Print->setStyleSheet(printSliderStyle(0));
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
    btn_Print->setEnabled(true);
    dropTransfer(false);
}

// A print under way (PRINT pressed, up to its transfer's end) keeps the print
// page and the shown print in view, so that its end (sent, or why not) is
// seen over what was sent: BACK, a reset or another open is refused
// meanwhile, and says why. Callers ask first, before any question or file
// dialog, and change nothing when refused. True when one was refused.
bool RedEzuzaru::printTransferKeepsThePage()
{
    if (!printUnderWay)
        return false;
    // Until its transfer has begun (the printer's checks, the print file
    // being made) the print cannot be cancelled.
    showWorkRefusal(printThread ? tr("A print is being sent to the printer. Wait until it has been sent, or "
                                     "cancel it.")
                                : tr("A print is being prepared for the printer. Wait until it has been sent."),
                    [this] { return printUnderWay; });
    return true;
}

void RedEzuzaru::on_btn_CancelPrint_clicked()
{
    modelToolBuffers.cancelRequested = true;
    ClosePortAndWifi();
    const QString decrypted = dataFolder + QStringLiteral("/0_decrypted.3w");
    if (QFile::exists(decrypted))
        QFile::remove(decrypted);
}
