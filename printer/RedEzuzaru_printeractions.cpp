// Selecting a printer for others: by model code, by network address, as the
// offline row of a model, and the actions of the printer list's rows.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "printer/PrinterEntry.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "printer/PacedWait.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTimer>

namespace {

int offlineRowOf(const QStringList &entries, const QString &name)
{
    for (int row = 0; row < entries.size(); ++row) {
        const QStringList fields = printerEntryFields(entries.at(row));
        if (fields.size() == 4 && fields.at(0) == QLatin1String("3") && fields.at(2) == name)
            return row;
    }
    return -1;
}

} // namespace

// The model's "My Printers" row; a model not offered there yet joins the
// recent printers first.
void RedEzuzaru::selectPrinterByName(QString modelCode)
{
    if (modelCode.isEmpty())
        return;
    // The connection state and the rows come with the first discovery pass.
    finishFirstDiscoveryPass();
    if (printerInfo->isConnected)
        return;
    const PrinterModelRecord *model = nullptr;
    for (const PrinterModelRecord &candidate : printerModels)
        if (candidate.File3wModelName.contains(modelCode)) {
            model = &candidate;
            break;
        }
    if (!model)
        return;
    const QString name = model->PrinterName;
    int row = offlineRowOf(printerEntries, name);
    if (row < 0 && !printerSelectionBusy) {
        updateRecentPrinters(model->File3wModelName);
        showPrinterList();
        row = offlineRowOf(printerEntries, name);
    }
    if (row > 0)
        cbb_SelectPrinter->setCurrentIndex(row);
}

void RedEzuzaru::selectPrinterbyIP(QString ip)
{
    if (ip == QLatin1String("showPrinterList")) {
        if (awaitingFirstPrinter) {
            printerChoiceMaskState = 0;
            showPrinterChoiceMask(true, width(), height());
            btn_PleaseSelectPrinter->show();
        }
        widgetSelectPrinter->show();
        return;
    }
    awaitingFirstPrinter = false;
    printerChoiceMaskState = 0;
    showPrinterChoiceMask(false, width(), height());
    btn_PleaseSelectPrinter->hide();
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        if (!printerSelectionBusy)
            showPrinterList();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        for (int row = 0; row < printerEntries.size(); ++row) {
            const QString &entry = printerEntries.at(row);
            const QStringList fields = printerEntryFields(entry);
            if (!entry.isEmpty() && fields.size() == 3 && fields.at(0) == QLatin1String("1") && fields.at(1) == ip) {
                cbb_SelectPrinter->setCurrentIndex(row);
                return;
            }
        }
    }
}

void RedEzuzaru::ChangeToOffline(QString printer)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        if (!printerSelectionBusy)
            showPrinterList();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        for (int row = 0; row < printerEntries.size(); ++row) {
            const QStringList fields = printerEntryFields(printerEntries.at(row));
            if (fields.size() == 4 && fields.at(0) == QLatin1String("3")
                && findPrinterValueByName(fields.at(2)) == printer) {
                cbb_SelectPrinter->setCurrentIndex(row);
                return;
            }
        }
    }
}

void RedEzuzaru::reSelectPrinter()
{
    on_cbb_SelectPrinter_currentIndexChanged(cbb_SelectPrinter->currentIndex());
}

void RedEzuzaru::PrinterListHide()
{
    widgetSelectPrinter->hide();
}

void RedEzuzaru::PrinterListShow()
{
    widgetSelectPrinter->show();
}

void RedEzuzaru::clickedaction(QListWidgetItem *listitem)
{
    if (!listitem)
        return;
    const QString tip = listitem->statusTip();
    if (tip != QLatin1String("Others") && tip != QLatin1String("Add Device"))
        return;
    cbb_SelectPrinter->hidePopup();
    // The click is still being delivered to the list, and a printer added
    // through what these rows open rebuilds the list under it: they open
    // once the click has been handled.
    QTimer::singleShot(0, this, [this, tip] {
        if (tip == QLatin1String("Others")) {
            on_btn_ManagePrinters_clicked();
            return;
        }
        if (!dashboard->isWirelessSettingShown())
            dashboard->ScanVURDevice();
        if (awaitingFirstPrinter) {
            printerChoiceMaskState = 1;
            showPrinterChoiceMask(true, width(), height());
            btn_PleaseSelectPrinter->hide();
        }
        on_tabSwitchWidget_tabBarClicked(1);
    });
}

void RedEzuzaru::on_btn_PleaseSelectPrinter_clicked()
{
    if (printerSelectionBusy || !cbb_SelectPrinter->isEnabled())
        return;
    // As a press on the picker: until the first discovery pass has ended its
    // printers are missing, and the list waits for them (a list opened
    // without them would not take them in while it is open).
    if (discoveryThread) {
        finishFirstDiscoveryPass();
        if (voz::programClosing() || printerSelectionBusy || !cbb_SelectPrinter->isEnabled())
            return;
    } else {
        showPrinterList();
    }
    cbb_SelectPrinter->showPopup();
}
