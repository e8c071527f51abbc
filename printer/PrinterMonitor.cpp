/*
 * Runs the camera page around one file, monitor.jpg in the data folder. The timer's tick hands
 * that path to the worker thread, waits for it and loads the file into the preview, and a snapshot
 * is a copy of the same file under a new name. openFromDashboard must run first, because it sets
 * the snapshot folder and starts the timer. The fetching flag tells the BACK button that a tick is
 * still waiting for the worker.
 */
#include "printer/PrinterMonitor.h"

#include "app/ModalWithoutLoop.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "app/core/WaitBound.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/DataFolder.h"
#include "platform/FileManager.h"
#include "printer/MonitorThread.h"
#include "printer/PacedWait.h"
#include "printer/PrinterMonitorForm.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString kFolderKey = QStringLiteral("SaveMonitorImagePath");

// Each caller gets a short-lived object; a changed value is written out at the latest when that
// object is destroyed.
QSettings programSettings()
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication());
}

} // namespace

// The timer belongs to this widget, but the thread has no parent and is deleted in the destructor.
// The button slots need no connect here, since setupUi wires them by name.
PrinterMonitor::PrinterMonitor(QWidget *parent)
    : QWidget(parent), ui(new Ui::PrinterMonitor), frameTimer(new QTimer(this)), monitorThread(new MonitorThread)
{
    ui->setupUi(this);
    connect(frameTimer, &QTimer::timeout, this, &PrinterMonitor::MonitorTimerTick);
    dataFolder = voz::platform::dataFolderPath();
}

PrinterMonitor::~PrinterMonitor()
{
    // The timer stops first so that no tick can start the worker again, and the wait comes before
    // the delete because destroying a running QThread aborts the program.
    frameTimer->stop();
    monitorThread->wait();
    delete monitorThread;
    delete ui;
}

void PrinterMonitor::openFromDashboard()
{
    // With no saved folder, the last of the system's picture locations is used. If there are none,
    // value(-1) yields an empty string instead of failing.
    QString folder = programSettings().value(kFolderKey).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(
            QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).size() - 1);
    ui->lbl_path->setText(folder);
    // Until a snapshot is taken this holds the folder itself, so Open Image opens the folder.
    lastImagePath = folder;
    frameTimer->start(voz::scaledMs(5000));
}

void PrinterMonitor::MonitorTimerTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    const QString picture = dataFolder + QStringLiteral("/monitor.jpg");
    // A worker still busy from an earlier tick is not restarted and its path is left alone; this
    // tick just waits for it too.
    if (!monitorThread->isRunning()) {
        monitorThread->path = picture;
        monitorThread->start();
    }
    fetching = true;
    const voz::WaitEnd end = voz::waitForThread(monitorThread);
    fetching = false;
    // When the program closes during the wait, the page is left as it is: no further ticks and no
    // new picture.
    if (end == voz::WaitEnd::Closing) {
        frameTimer->stop();
        voz::joinWorkerAfterClose(*monitorThread);
        return;
    }
    monitorThread->wait();
    ui->lbl_modelPreview->setPixmap(QPixmap(picture));
}

void PrinterMonitor::on_btn_capture_clicked()
{
    ui->btn_capture->setEnabled(false);
    const QDateTime now = QDateTime::currentDateTime();
    // The name is exact to the second, so two clicks within one second produce the same name and
    // the second copy is refused.
    const QString name = now.toString(QStringLiteral("yyyy_MM_dd")) + QLatin1Char('_') + now.toString(QStringLiteral("hh_mm_ss"));
    const QString folder = ui->lbl_path->text();
    // A slash is added only where the folder lacks one: "D:/" stays as it is, "D:/pics" becomes
    // "D:/pics/". The path is remembered even if no picture was there to copy, and
    // on_btn_openImage_clicked then falls back to the folder.
    lastImagePath = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name + QStringLiteral(".jpg");
    const QString picture = dataFolder + QStringLiteral("/monitor.jpg");
    if (QFile::exists(picture))
        QFile::copy(picture, lastImagePath);   // never over an existing file
    ui->btn_capture->setEnabled(true);
}

void PrinterMonitor::on_btn_openImage_clicked()
{
    if (QFileInfo::exists(lastImagePath))
        voz::platform::openInFileManager(lastImagePath);
    else
        on_btn_openFolder_clicked();
}

void PrinterMonitor::on_btn_openFolder_clicked()
{
    const QString folder = ui->lbl_path->text();
    if (QFileInfo(folder).isDir())
        voz::platform::openInFileManager(folder);
}

void PrinterMonitor::on_btn_modiPath_clicked()
{
    auto *dialog = new QFileDialog(this, tr("Select Folder"), lastImagePath);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Without a loop of its own (see ModalWithoutLoop.h).
    voz::showModalWithoutLoop(*dialog, [this, dialog](int result) {
        // Cancelling gives an empty string, which leaves label, tool tip and setting untouched. A
        // new folder does not change lastImagePath, so Open Image still shows the previous
        // snapshot.
        const QString chosen = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        if (chosen.isEmpty())
            return;
        ui->lbl_path->setText(chosen);
        ui->btn_openFolder->setToolTip(chosen);
        programSettings().setValue(kFolderKey, chosen);
    });
}

void PrinterMonitor::on_btn_back_clicked()
{
    ui->btn_back->setEnabled(false);
    const voz::WaitBound bound(5000);
    // A fetch under way is given a bounded time to finish before the camera is switched. If the
    // program closes meanwhile, the page stops here with the button still disabled.
    if (voz::waitUntil([this] { return !fetching; }, &bound) == voz::WaitEnd::Closing)
        return;
    frameTimer->stop();
    // The page hides only if the call returns 0, but the signal goes out in either case.
    if (setWebCamOnOff(1) == 0)
        hide();
    emit leavePrinterMonitor();
    ui->btn_back->setEnabled(true);
}

void PrinterMonitor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The sizes below apply up to 96 dpi only; on denser screens the fonts stay as they are.
    if (voz::screenLogicalDpiX() > 96)
        return;
    // Font a is for Snap Shot and b for Open Image, whose tiles stay 100 pixels wide in every
    // language. Russian, for example, gives 11 and 7 points, Japanese 9 and 9.
    QFont a(QStringLiteral("Calibri"), 11);
    QFont b(QStringLiteral("Calibri"), 11);
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese")) {
        a.setPointSize(9);
        b.setPointSize(9);
    } else if (language == QLatin1String("French")) {
        b.setPointSize(8);
    } else if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian")) {
        b.setPointSize(7);
    } else if (language == QLatin1String("Italian")) {
        b.setPointSize(9);
    }
    ui->btn_capture->setFont(a);
    ui->btn_openImage->setFont(b);
    QFont change(QStringLiteral("Calibri"), language == QLatin1String("Thai") ? 10 : 11);
    // The new font replaces the form's underlined one, so the underline has to be set again.
    change.setUnderline(true);
    ui->lbl_change->setFont(change);
}
