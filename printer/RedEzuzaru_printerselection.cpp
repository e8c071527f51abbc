// Choosing a printer in the two printer combos: the connection, the
// catalogue entry, the panels, one status read and what is remembered.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/MaskDialog.h"
#include "printer/CatalogueLookup.h"
#include "printer/PrinterEntry.h"
#include "printer/PrinterInfo.h"
#include "printer/RememberedPrinter.h"
#include "preview/openGLGCodeWidget.h"
#include "files/core/ModelOpenFlow.h"
#include "scene/ObjectContainer.h"
#include "slicing/SetUpRaftGaps.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

const char *const kRedNameStyle =
    "QLabel{color:red;background-color:transparent;font-family: Calibri;font-style: normal;font-weight: bold;}";
const char *const kBlackNameStyle =
    "QLabel{color:black;background-color:transparent;font-family: Calibri;font-style: normal;font-weight: bold;}";

// Large and small name fonts of the desktop's density band.
QFont nameFont(bool small)
{
    const int dpi = QApplication::desktop()->logicalDpiX();
    const int large = dpi <= 96 ? 14 : dpi <= 132 ? 11 : 9;
    const int smallSize = dpi <= 96 ? 10 : dpi <= 132 ? 9 : 7;
    return QFont(QStringLiteral("Calibri"), small ? smallSize : large);
}

// Japanese, Spanish, Thai and, on the print tab, Portuguese take the small font.
bool smallFontLanguage(bool withPortuguese)
{
    return uiLanguage == 3 || uiLanguage == 5 || uiLanguage == 9 || (withPortuguese && uiLanguage == 11);
}

// The name labels for a chosen row: an offline model in red as not
// connected, a found printer with its port or address.
void showChosenPrinter(RedEzuzaru &w, const QStringList &fields, const QString &offlineNote, bool portugueseSmall)
{
    closeScheduledListener();
    for (QLabel *label : {w.lbl_SelectedPrinterName, w.lbl_SelectedPrinterNameSub, w.lbl_SelectedPrinterName_2,
                          w.lbl_SelectedPrinterNameSub_2}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    if (fields.at(0) == QLatin1String("3")) {
        w.lbl_SelectedPrinterName->setText(fields.at(2));
        w.lbl_SelectedPrinterNameSub->setText(offlineNote);
        w.lbl_SelectedPrinterName_2->setText(RedEzuzaru::tr("No printer connected"));
        w.lbl_SelectedPrinterName_2->setStyleSheet(QLatin1String(kRedNameStyle));
        w.lbl_SelectedPrinterName_2->setFont(nameFont(smallFontLanguage(portugueseSmall)));
        w.lbl_SelectedPrinterNameSub_2->setText(QString());
        w.PrinterSelected(fields.at(2));
        return;
    }
    w.lbl_SelectedPrinterName_2->setStyleSheet(QLatin1String(kBlackNameStyle));
    w.lbl_SelectedPrinterName->setText(fields.at(2));
    w.lbl_SelectedPrinterNameSub->setText(fields.at(1));
    w.lbl_SelectedPrinterName_2->setText(fields.at(2));
    w.lbl_SelectedPrinterNameSub_2->setText(fields.at(1));
}

// How the two printer combos differ in the part of a choice they share.
struct PrinterRowStyle
{
    QString offlineNote;            // under an offline row's name
    bool portugueseSmall;           // Portuguese takes the small name font too
    QLabel *nameLabel;              // names the printer for the offline fallback
    bool setNameFonts;              // the name labels' fonts follow a connection
    bool stopWhenNetworkUnreachable;
};

enum class PrinterRowOutcome {
    NoEntry,             // the row has no descriptor
    Malformed,           // fewer than two fields: nothing was done
    Chosen,              // an offline row, or a printer that was opened
    HandedToOfflineRow,  // the offline row of the same name took over
    NetworkUnreachable,  // a network printer did not answer
    Closing,             // the window closed meanwhile: nothing more is done
};

// The shared part of a choice in either printer combo: the descriptor's name
// labels, opening a USB or network printer, the offline fallback and the
// current printer. Sets address to a network printer's address.
// fallBack chooses the offline row of a printer that did not answer, when
// there is one.
PrinterRowOutcome choosePrinterRow(RedEzuzaru &w, const QString &entry, const PrinterRowStyle &style,
                                   QString *address, const std::function<bool(const QString &name)> &fallBack)
{
    if (entry.isEmpty())
        return PrinterRowOutcome::NoEntry;
    const QStringList fields = printerEntryFields(entry);
    if (fields.size() < 2)
        return PrinterRowOutcome::Malformed;
    const QString kind = fields.at(0);
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        showChosenPrinter(w, fields, style.offlineNote, style.portugueseSmall);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return PrinterRowOutcome::Closing;
    if (kind != QLatin1String("0") && kind != QLatin1String("1"))
        return PrinterRowOutcome::Chosen;
    const QByteArray target = fields.value(1).toLatin1();
    int opened;
    if (kind == QLatin1String("0")) {
        opened = openWithSerialPort(target.constData());
    } else {
        if (address)
            *address = fields.value(1);
        opened = openWithIP4(target.constData(), "9100");
    }
    const QString name = style.nameLabel->text().section(QLatin1Char('\n'), 0, 0);
    if (voz::programClosing())
        return PrinterRowOutcome::Closing;
    if (opened == -1 && fallBack(name))
        return PrinterRowOutcome::HandedToOfflineRow;
    if (opened == -1 && kind == QLatin1String("1") && style.stopWhenNetworkUnreachable)
        return PrinterRowOutcome::NetworkUnreachable;
    if (style.setNameFonts) {
        w.lbl_SelectedPrinterName_2->setFont(nameFont(smallFontLanguage(style.portugueseSmall)));
        w.lbl_SelectedPrinterName->setFont(nameFont(false));
    }
    w.PrinterSelected(fields.value(2));
    if (voz::programClosing())
        return PrinterRowOutcome::Closing;
    currentPrinter.connectionKind = kind == QLatin1String("0") ? 0 : 1;
    return PrinterRowOutcome::Chosen;
}

} // namespace

void RedEzuzaru::on_cbb_SelectPrinter_currentIndexChanged(int index)
{
    btn_Export->setEnabled(false);
    cbb_SelectPrinter->setEnabled(false);
    if (index <= 0 || printerSelectionBusy) {
        updatePrinterButtons();
        return;
    }
    choosePrintTabEntry(printerEntries.value(index));
}

// The print tab's choice of the printer a row descriptor names: its
// connection, its model, the panels, one status read and what is remembered.
void RedEzuzaru::choosePrintTabEntry(const QString &entry)
{
    printerSelectionBusy = true;
    // A choice, the user's or the start-up's reselection, ends the stand-in.
    // The Manage row sets up no printer: it is no choice, and a printer
    // standing in goes on standing in.
    const QStringList fields = printerEntryFields(entry);
    const bool choosesPrinter = fields.value(0) != QLatin1String("3") || offlineRowModel(fields.value(2));
    if (!choosingStandInPrinter && choosesPrinter) {
        standInPrinterShown = false;
        printerStandsIn = false;
    }
    QString address;
    try {
        const PrinterRowStyle style{tr("(Offline)"), true, lbl_SelectedPrinterName, true, false};
        const auto fallBack = [this](const QString &name) { return offlineFallback(name, cbb_SelectPrinter); };
        switch (choosePrinterRow(*this, entry, style, &address, fallBack)) {
        case PrinterRowOutcome::Malformed:
            printerSelectionBusy = false;
            updatePrinterButtons();
            releaseHeldPrepare();
            return;
        case PrinterRowOutcome::HandedToOfflineRow:
        case PrinterRowOutcome::NetworkUnreachable:
        case PrinterRowOutcome::Closing:
            return;
        case PrinterRowOutcome::Chosen:
            updateFirstRunState();
            break;
        case PrinterRowOutcome::NoEntry:
            break;
        }

        widgetPrinterDetails->move(0, widgetPrinterDetails->y());
        widget_ToolBar->move(0, widget_ToolBar->y());
        const voz::SetUpRaftGaps gapsFromThePanelBefore(*this);
        initialDefault();
        if (voz::programClosing())
            return;
        setStandard();
        gapsFromThePanelBefore.takeThePrintersOwn(*this);
        // The plate's right-click menu acts only once its actions are built;
        // later choices find them built.
        objectPreview->initContextMenuActions();
        if (voz::processPendingEvents() == voz::WaitEnd::Closing)
            return;

        runModelSetupStatusPass();   // refreshes printerInfo
        if (voz::programClosing())
            return;
        if (voz::processPendingEvents() == voz::WaitEnd::Closing)
            return;

        if (currentModelCode().contains(QLatin1String("zu1DA3V0")) && !address.isEmpty()
            && address == printerInfo->ethernetIp)
            currentPrinter.connectionKind = 2;

        schedulePrinterFollowUp();
        checkIfObjectIsOutofBounds();
        glwVisualizer->updateView();
    } catch (...) {
        // The selection ends as usual; what was set so far stays.
    }
    printerSelectionBusy = false;
    objectPreview->deselectAll();
    widget_Properties->hide();
    rememberAfterSelection();
    updatePrinterButtons();
    releaseHeldPrepare();
}

// A printer that did not answer is chosen again as its offline row, when
// "My Printers" has one of the same name.
bool RedEzuzaru::offlineFallback(const QString &name, QComboBox *combo)
{
    int row = -1;
    for (int i = 0; i < printerEntries.size() && row < 0; ++i) {
        const QStringList fields = printerEntryFields(printerEntries.at(i));
        if (!printerEntries.at(i).isEmpty() && fields.size() > 1 && fields.at(0) == QLatin1String("3")
            && !fields.value(2).isEmpty() && fields.value(2) == name)
            row = i;
    }
    if (row <= 0 || row == combo->currentIndex())
        return false;
    // The offline row is selected in full, so that labels, the current
    // printer and the remembered printer all follow it.
    printerSelectionBusy = false;
    combo->setEnabled(true);
    combo->setCurrentIndex(row);
    combo->setEnabled(true);
    return true;
}

// With nothing remembered the first-run mask stays armed; otherwise it goes.
void RedEzuzaru::updateFirstRunState()
{
    if (!printerRemembered()) {
        awaitingFirstPrinter = true;
        return;
    }
    awaitingFirstPrinter = false;
    printerChoiceMaskState = 0;
    showPrinterChoiceMask(false, width(), height());
    btn_PleaseSelectPrinter->hide();
}

void RedEzuzaru::rememberAfterSelection()
{
    // A printer standing in for the remembered one is no choice (chooseStandInPrinter).
    if (printerStandsIn)
        return;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    if (!printerRemembered()) {
        if (startupPromptDone)
            saveLastPrinter(printerInfo->isConnected);
    } else if (printerInfo->isConnected) {
        if (settings.value(QStringLiteral("LastPrinterModel")).toString() != printerInfo->printerModelName)
            saveLastPrinter(true);
    } else if (currentPrinter.PrinterName.contains(QLatin1String("Vorevoz Color mini"))) {
        if (settings.contains(QStringLiteral("OfflinePrinter")))
            saveLastPrinter(false);
    } else if (settings.value(QStringLiteral("OfflinePrinter")).toString() != currentPrinter.PrinterName) {
        saveLastPrinter(false);
    }
    QSettings suite(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    suite.setValue(QStringLiteral("LastPrinterSN"), printerInfo->printerSerial);
    suite.setValue(QStringLiteral("LastPrinterModel"), printerInfo->printerModelName);
}

void RedEzuzaru::updatePrinterButtons()
{
    ObjectContainer &plate = objectPreview->container();
    if (allObjectsInside && !exportBusy && !modelOpenFlow().busy)
        btn_Export->setEnabled(true);
    if (plate.expandedObjects().empty() || plate.visibleShapeCount() == 0)
        btn_Export->setEnabled(false);
    if (plate.selectedObjects().empty()) {
        btn_DeleteFile->setEnabled(false);
        btn_CloneFile->setEnabled(false);
    }
    cbb_SelectPrinter->setEnabled(true);
}

void RedEzuzaru::on_cbb_SelectPrinter_BeforPrint_currentIndexChanged(int index)
{
    cbb_SelectPrinter_BeforPrint->setEnabled(false);
    if (index <= 0 || printerSelectionBusy) {
        rememberBeforePrintSelection();
        return;
    }
    printerSelectionBusy = true;
    try {
        const PrinterRowStyle style{QStringLiteral("(Offline)"), false, lbl_SelectedPrinterName_2, false, true};
        const auto fallBack = [this](const QString &name) { return offlineFallback(name, cbb_SelectPrinter); };
        switch (choosePrinterRow(*this, printerEntries.value(index), style, nullptr, fallBack)) {
        case PrinterRowOutcome::Malformed:
            printerSelectionBusy = false;
            rememberBeforePrintSelection();
            releaseHeldPrepare();
            return;
        case PrinterRowOutcome::HandedToOfflineRow:
        case PrinterRowOutcome::Closing:
            return;
        case PrinterRowOutcome::NetworkUnreachable:
            cbb_SelectPrinter_BeforPrint->setEnabled(true);
            printerSelectionBusy = false;
            releaseHeldPrepare();
            return;
        case PrinterRowOutcome::Chosen:
            printerStandsIn = false;   // a found printer, the user's choice
            break;
        case PrinterRowOutcome::NoEntry:
            break;
        }
        runModelSetupStatusPass();   // refreshes printerInfo
        if (voz::programClosing())
            return;
        if (voz::processPendingEvents() == voz::WaitEnd::Closing)
            return;
        BeforePrintStatusCheck();
        const bool removalAdvised = showColorInkAlert();
        DetectBeforePrint();
        DetectErrorCode();
        // The alert may just have given the same advice: once is enough.
        if (!removalAdvised)
            adviseInkRemoval();
        objectPreview->refreshView();
        glwVisualizer->updateView();
        schedulePrinterFollowUp();
    } catch (...) {
        // The selection ends as usual; what was set so far stays.
    }
    printerSelectionBusy = false;
    rememberBeforePrintSelection();
    releaseHeldPrepare();
}

// A colour printer whose job needs no ink, with cartridges that report a
// problem: printing waits, and the user is advised to take the cartridges out.
void RedEzuzaru::adviseInkRemoval()
{
    const char *const colourPrinters[][2] = {{"ts1CP0A0", "Vorevoz Color"},
                                             {"ts1CPSA0", "ZaviDev200 xTCS (Color AiO)"},
                                             {"ts1MWCA0", "Vorevoz Color mini"},
                                             {"ts1JCXA0", "Vorevoz Color 5D"},
                                             {"vo1VE7D0", "KelVan700 xTC"}};
    const PrinterInfo &p = *printerInfo;
    for (const auto &printer : colourPrinters) {
        if (!currentModelCode().contains(QLatin1String(printer[0])) || !p.isConnected
            || lbl_TargetPrinterValue->text() != QLatin1String(printer[1]))
            continue;
        const bool cartridgeProblem = p.inkAvailableC != 0 || p.inkAvailableM != 0 || p.inkAvailableY != 0
                                      || p.inkAvailableK != 0;
        if (widget_ColorEstimatedInk->isVisibleTo(this) || !cartridgeProblem)
            continue;
        btn_Print->setEnabled(false);
        if (inkRemovalNoticeShown) {
            maskDialog->showNotice(7);
            maskDialog->move(0, 29);
            inkRemovalNoticeShown();
        } else {
            queueInkNotice(7, {});
        }
    }
}

void RedEzuzaru::rememberBeforePrintSelection()
{
    cbb_SelectPrinter_BeforPrint->setEnabled(true);
    if (!printerInfo->isConnected)
        return;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    settings.setValue(QStringLiteral("LastPrinterSN"), printerInfo->printerSerial);
    settings.setValue(QStringLiteral("printerType"), printerInfo->printerModelName);
    const QString model = printerInfo->printerModelName.trimmed();
    const auto inkSerialOk = [](const QString &serial) {
        return serial.size() >= 9 && (serial.at(8).toUpper() == QLatin1Char('Z') || serial.at(8).toUpper() == QLatin1Char('K'));
    };
    QString serial;
    for (const char *code : {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0"})
        if (model.startsWith(QLatin1String(code)))
            serial = printerInfo->inkCartridges.serialNumberC;
    if (serial.isNull() && model.startsWith(QLatin1String("ts1MWCA0")))
        serial = printerInfo->inkCartridges.serialNumber;
    if (inkSerialOk(serial))
        settings.setValue(QStringLiteral("ColorInkSerialNumber"), serial);
}

void RedEzuzaru::PrinterSelected(QString printer)
{
    const QString asGiven = printer;
    if (printer == QLatin1String("WiFi Box") || printer == QLatin1String("Vorevoz wispTrail")) {
        runModelSetupStatusPass();
        if (voz::programClosing())
            return;
        if (printer == QLatin1String("WiFi Box"))
            printer = printerBehindBox();
        else if (printerInfo->isConnected)
            printer = printerInfo->printerModelName;
    }
    if (const PrinterModelRecord *model = voz::catalogueEntryFor(printerModels, printer)) {
        const int kind = currentPrinter.connectionKind;
        currentPrinter = *model;
        currentPrinter.connectionKind = kind;
    }
    if (asGiven == QLatin1String("WiFi Box")) {
        for (const PrinterModelRecord &model : printerModels)
            if (model.PrinterName.contains(QLatin1String("WiFi Box"))) {
                currentPrinter.PrinterModels = model.PrinterModels;
                break;
            }
    }
}

// The model code of the printer behind the Wi-Fi box: the one the box
// reports while it is connected, else the one it reported last, which the
// settings keep with the last connection.
QString RedEzuzaru::printerBehindBox() const
{
    if (printerInfo->isConnected)
        return printerInfo->printerModelName;
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication())
        .value(QStringLiteral("LastPrinterModel"))
        .toString();
}
