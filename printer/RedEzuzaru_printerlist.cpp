// The printer combos' lists: printers found now, the remembered models and
// the Manage row, rebuilt whole each time a list may open.

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProcessState.h"
#include "printer/CatalogueLookup.h"
#include "printer/ManagePrinters.h"
#include "printer/PrinterComboPress.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterList.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QListWidget>
#include <QNetworkConfigurationManager>
#include <QScrollBar>
#include <QSettings>

namespace {

const char *const kUsbIcon = ":REDEzuzaru/Resource/ic_USB.png";
const char *const kWifiIcon = ":REDEzuzaru/Resource/ic_Wi-Fi.png";
const char *const kOfflineIcon = ":REDEzuzaru/Resource/ic_Offline.png";
// Splits into four fields with "3" in front, exactly like an offline model's entry. Code looking
// for a real model must therefore exclude this string. The Add Device and Manage rows share it and
// are told apart by their status tips.
const char *const kManageRowEntry = "3,,Add Device,";

// The parent owns the list, yet showPrinterList deletes it explicitly at the next rebuild. The
// height of 300 holds only until fitHeight runs.
QListWidget *newPrinterListView(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    list->setMinimumHeight(300);
    return list;
}

// The order matters: setView hands the combo's model to the view, and a QListWidget works only
// with its own model. That model therefore has to be in the combo first.
void attachToCombo(QComboBox *combo, QListWidget *list)
{
    combo->setEditable(false);
    combo->setModel(list->model());
    combo->setView(list);
}

void fitHeight(QListWidget *list)
{
    // 50 is the row height set in addPrinterRow. Five rows ask for 250, six or more for 300 and
    // scroll beyond that; an empty list asks for 0.
    list->setMinimumHeight(list->count() < 6 ? list->count() * 50 : 300);
}

} // namespace

// Adds the visible row only. For the main list the caller must append one string to printerEntries
// for each row, because a row number is used as an index into it. The row type (0 USB, 1 network,
// 2 header, 3 offline model or action) is also the first field of that string.
void RedEzuzaru::addPrinterRow(QListWidget *list, const QString &icon, const QString &name, int rowType,
                               const QString &detail, const QString &address, const QString &suffix)
{
    // Constructing the item with the list already appends it.
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(50, 50));
    auto *row = new PrinterList(list);
    row->setRow(icon.isEmpty() ? QPixmap() : QPixmap(icon), name, rowType, detail, address, suffix);
    list->setItemWidget(item, row);
    if (rowType == 2) {
        // A header without the enabled flag cannot be chosen. All headers except "My Printers" get
        // the coloured background.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (name != QLatin1String("My Printers"))
            item->setBackground(QBrush(QColor(105, 203, 227)));
    }
}

// The printers found now, USB first, each group under its header; a network
// address is listed once.
void RedEzuzaru::addFoundPrinterRows(const QList<QListWidget *> &lists)
{
    // Keeps the row changes from being taken as selections; the signals return when the function
    // ends.
    const QSignalBlocker block1(cbb_SelectPrinter), block2(cbb_SelectPrinter_BeforPrint);
    const auto add = [&](const QString &icon, const QString &name, int rowType, const QString &detail = {},
                         const QString &address = {}, const QString &suffix = {}) {
        // Every list gets a row widget of its own, while printerEntries gets a single string. The
        // indices hold for both lists, since these rows come first in each.
        for (QListWidget *list : lists)
            addPrinterRow(list, icon, name, rowType, detail, address, suffix);
    };
    // false comes first, which puts the USB group on top.
    for (const bool network : {false, true}) {
        bool headerShown = false;
        // Not const, because the connection type is written back into printerInfo's own list.
        for (PrinterListEntry &printer : printerInfo->printerList) {
            // The USB pass skips entries with an address, the network pass those without one.
            if (printer.ipv4.isEmpty() == network)
                continue;
            // The header waits for the first printer of its group, so an empty group leaves no
            // header behind.
            if (!headerShown) {
                add(QLatin1String(network ? kWifiIcon : kUsbIcon), QLatin1String(network ? "WI-FI :" : "USB :"), 2);
                printerEntries << QStringLiteral("2");
                headerShown = true;
            }
            printer.connectionType = network ? 1 : 0;
            if (!network) {
                add(QString(), printer.PrinterName, 0, printer.portName);
                // Three fields: type, port, name. Offline entries have four, and the searches rely
                // on that difference.
                printerEntries << QStringLiteral("0,") + printer.portName + QLatin1Char(',') + printer.PrinterName;
                continue;
            }
            // Looks through the entries already written, so the first printer with an address
            // wins. The size test comes before the field access because a header entry is just "2"
            // and has one field.
            bool listed = false;
            for (const QString &entry : printerEntries) {
                const QStringList fields = entry.split(QLatin1Char(','));
                listed = listed || (fields.size() > 2 && !fields.at(2).isEmpty() && fields.at(1) == printer.ipv4);
            }
            if (listed)
                continue;
            add(QString(), printer.PrinterName, 1, QString(), printer.ipv4, printer.CusName);
            // selectPrinterbyIP finds a printer through this form: three fields, "1" first, the
            // address second. The custom name appears in the row only.
            printerEntries << QStringLiteral("1,") + printer.ipv4 + QLatin1Char(',') + printer.PrinterName;
        }
    }
}

// Throws away both lists and builds them anew, so pointers to rows or views and remembered row
// numbers do not survive a call. Both combos stay disabled until the end.
void RedEzuzaru::showPrinterList()
{
    // Created once and installed on both combos; later rebuilds keep it. Its callback calls back
    // into this function when a combo is pressed.
    if (!comboPressWatcher) {
        comboPressWatcher = new PrinterComboPress(
            [this] {
                // The user is choosing: the printer standing in at start-up
                // no longer needs keeping through a rebuild of the rows.
                standInPrinterShown = false;
                // Until the first discovery pass has ended its printers are
                // missing: the list waits for them.
                if (discoveryThread)
                    finishFirstDiscoveryPass();
                else if (!printerSelectionBusy)
                    showPrinterList();
            },
            this);
        cbb_SelectPrinter->installEventFilter(comboPressWatcher);
        cbb_SelectPrinter_BeforPrint->installEventFilter(comboPressWatcher);
    }
    for (QComboBox *combo : {cbb_SelectPrinter, cbb_SelectPrinter_BeforPrint}) {
        combo->setEnabled(false);
        combo->clear();
    }
    // Emptied together with the rows, as the two must stay in step.
    printerEntries.clear();
    if (printerListView) {
        disconnect(printerListView, SIGNAL(itemClicked(QListWidgetItem *)), this,
                   SLOT(clickedaction(QListWidgetItem *)));
        delete printerListView;
    }
    // The first call finds a null pointer here, which delete accepts.
    delete beforePrintListView;
    printerListView = newPrinterListView(this);
    beforePrintListView = newPrinterListView(this);
    connect(printerListView, SIGNAL(itemClicked(QListWidgetItem *)), this, SLOT(clickedaction(QListWidgetItem *)));
    {
        // Handing over the model moves the combos' rows; that is no selection.
        const QSignalBlocker block1(cbb_SelectPrinter), block2(cbb_SelectPrinter_BeforPrint);
        attachToCombo(cbb_SelectPrinter, printerListView);
        attachToCombo(cbb_SelectPrinter_BeforPrint, beforePrintListView);
    }

    printerInfo->updatePrinterList();
    // Only found printers go into the before-print list. Everything added from here on is for the
    // main list, which is why an empty before-print list below means that nothing was found.
    addFoundPrinterRows({printerListView, beforePrintListView});

    // Adding rows moves no selection; the no-printer state below does, and
    // its selection must run.
    QSignalBlocker block(cbb_SelectPrinter);
    addPrinterRow(printerListView, QLatin1String(kOfflineIcon), QStringLiteral("My Printers"), 2);
    printerEntries << QStringLiteral("2");

    myPrinters = recentPrinterModels();
    if (myPrinters.isEmpty()) {
        // Without recent printers the first non-empty of the three settings serves as the only
        // remembered one.
        const QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
        for (const char *key : {"TORVA", "LastPrinterModel", "OfflinePrinter"}) {
            const QString value = settings.value(QLatin1String(key)).toString();
            if (!value.isEmpty()) {
                myPrinters << value;
                break;
            }
        }
    }
    // The first Mini X revision stands for the second one as well.
    const bool hideMiniXB = myPrinters.contains(QStringLiteral("ts1MX0A000"));
    // At most ten remembered printers are considered. One that matches no visible consumer model
    // gets no row but still uses up one of the ten.
    for (int i = 0; i < myPrinters.size() && i < 10; ++i) {
        for (const PrinterModelRecord &model : printerModels) {
            if (hideMiniXB && model.File3wModelName.contains(QLatin1String("ts1MX0B0")))
                continue;
            // The recent list holds model codes; its stand-ins when it is
            // empty hold the code the printer reported ("LastPrinterModel",
            // which may be the family code) or the model's display name
            // ("OfflinePrinter").
            if (model.PrinterType != QLatin1String("Consumer") || !model.IsVisible
                || !voz::remembersModel(model, myPrinters.at(i)))
                continue;
            // The remembered code gives way to the display name, and the Manage Printers dialog
            // later receives the list in this form.
            myPrinters[i] = model.PrinterName;
            addPrinterRow(printerListView, QString(), model.PrinterName, 3);
            // The trailing comma is needed: "3,,Name," splits into four fields, the number the
            // offline row searches test for.
            printerEntries << QStringLiteral("3,,") + model.PrinterName + QLatin1Char(',');
        }
    }

    addPrinterRow(printerListView, QString(), QStringLiteral("Manage Printers"), 3);
    QListWidgetItem *manage = printerListView->item(printerListView->count() - 1);
    // Enabled but not selectable: the row reacts to a click without becoming the chosen printer.
    // clickedaction recognises it by the status tip.
    manage->setFlags(Qt::ItemIsEnabled);
    manage->setStatusTip(QStringLiteral("Others"));
    printerEntries << QLatin1String(kManageRowEntry);

    fitHeight(printerListView);
    fitHeight(beforePrintListView);
    // The new rows select the title row. During start-up the printer
    // standing in stays shown instead, quietly, until the reselection
    // takes it over: the first discovery pass rebuilds the rows before it.
    if (standInPrinterShown) {
        // A printer that has vanished from the list gives -1, and row 0 is always a header, so
        // only a row above 0 is worth selecting.
        const int row = printerEntries.indexOf(standInPrinterEntry);
        if (row > 0)
            cbb_SelectPrinter->setCurrentIndex(row);
    }
    block.unblock();

    // While the first printer is still to be chosen, the no-printer state is left out.
    if (!awaitingFirstPrinter && beforePrintListView->count() == 0)
        showNoPrinterState();
    cbb_SelectPrinter->setEnabled(true);
    cbb_SelectPrinter_BeforPrint->setEnabled(true);
}

// Nothing is connected: the before-print side says so, and a printer still
// named with its port or address moves to an offline row.
void RedEzuzaru::showNoPrinterState()
{
    const int dpi = QApplication::desktop()->logicalDpiX();
    const bool smallLanguage = uiLanguage == 3 || uiLanguage == 5 || uiLanguage == 9;
    // The font shrinks as the screen's DPI grows: 96 gives 14, 120 gives 11 and 144 gives 9, or
    // 10, 9 and 7 for the three languages with small text.
    const int large = dpi <= 96 ? 14 : dpi <= 132 ? 11 : 9;
    const int small = dpi <= 96 ? 10 : dpi <= 132 ? 9 : 7;
    lbl_SelectedPrinterName_2->setText(tr("No printer connected"));
    lbl_SelectedPrinterName_2->setStyleSheet(QStringLiteral(
        "QLabel{color:red;background-color:transparent;font-family: Calibri;font-style: normal;font-weight: bold;}"));
    lbl_SelectedPrinterName_2->setFont(QFont(QStringLiteral("Calibri"), smallLanguage ? small : large));
    lbl_SelectedPrinterNameSub_2->setText(QString());
    lbl_CurrentPrinterValue->setText(QStringLiteral("No printer connected"));
    // A sub-label that is filled but does not say "Offline" means a printer is still shown as
    // connected. An empty or offline one needs no move.
    const QString sub = lbl_SelectedPrinterNameSub->text();
    if (!sub.contains(tr("Offline")) && !sub.isEmpty() && printerListView->count() > 1) {
        // The offline row of the printer last selected, else the first offline row.
        const QString name = lbl_SelectedPrinterName->text().section(QLatin1Char('\n'), 0, 0);
        // Both searches stop as soon as a row is set, so the second one runs through only if the
        // named printer has no offline row.
        int row = -1;
        for (int i = 0; i < printerEntries.size() && row < 0; ++i) {
            const QStringList fields = printerEntries.at(i).split(QLatin1Char(','));
            if (fields.size() == 4 && fields.at(0) == QLatin1String("3") && fields.at(2) == name)
                row = i;
        }
        // The Manage entry has the shape of an offline row and is excluded by its full text;
        // without that it would be chosen when no model is remembered.
        for (int i = 0; i < printerEntries.size() && row < 0; ++i) {
            const QStringList fields = printerEntries.at(i).split(QLatin1Char(','));
            if (fields.size() == 4 && fields.at(0) == QLatin1String("3")
                && printerEntries.at(i) != QLatin1String(kManageRowEntry))
                row = i;
        }
        if (row > 0) {
            // showPrinterList still has the picker disabled at this point. The selection is meant
            // to run its handler, which is why the signals were unblocked before this call.
            cbb_SelectPrinter->setEnabled(true);
            cbb_SelectPrinter->setCurrentIndex(row);
        }
    }
    // Evaluated last, after a possible move to the offline row, so that both checks see the final
    // selection.
    BeforePrintStatusCheck();
    DetectBeforePrint();
}

// Refills the existing main list instead of creating a new one, so showPrinterList must have run
// before. Signals stay blocked to the end, and no selection handler runs for the changes made
// here.
void RedEzuzaru::showAllPrinterList()
{
    const QSignalBlocker block(cbb_SelectPrinter);
    printerListView->clear();
    printerEntries.clear();
    cbb_SelectPrinter->setEnabled(false);
    printerInfo->updatePrinterList();
    // The before-print list is not passed, so it keeps its rows.
    addFoundPrinterRows({printerListView});
    // Two headers in a row, with no printers between them; each still needs its own entry to keep
    // the numbering right.
    for (const char *header : {"Offline Slice :", "Consumer :"}) {
        addPrinterRow(printerListView, QLatin1String(kOfflineIcon), QLatin1String(header), 2);
        printerEntries << QStringLiteral("2");
    }
    for (const PrinterModelRecord &model : printerModels) {
        if (!model.IsVisible || model.File3wModelName.contains(QLatin1String("ts1MX0B0")))
            continue;
        addPrinterRow(printerListView, QString(), model.PrinterName, 3);
        printerEntries << QStringLiteral("3,,") + model.PrinterName + QLatin1Char(',');
    }
    QNetworkConfigurationManager manager;
    // Refreshes the known network configurations before they are searched for a printer's own
    // access point.
    manager.updateConfigurations();
    for (const QNetworkConfiguration &config : manager.allConfigurations()) {
        if (config.bearerType() != QNetworkConfiguration::BearerWLAN)
            continue;
        // One matching network is enough: the loop ends after the first, so several access points
        // still give a single Add Device row.
        if (config.name().startsWith(QLatin1String("ZIDorizuza_")) || config.name().startsWith(QLatin1String("VUR-Vu.Zud.X"))) {
            addPrinterRow(printerListView, QString(), tr("Add Device (AP mode)"), 3);
            QListWidgetItem *item = printerListView->item(printerListView->count() - 1);
            item->setFlags(Qt::ItemIsEnabled);
            // clickedaction tells this row from Manage Printers by this tip alone, as their
            // entries are identical.
            item->setStatusTip(QStringLiteral("Add Device"));
            printerEntries << QLatin1String(kManageRowEntry);
            break;
        }
    }
    addPrinterRow(printerListView, QString(), QStringLiteral("Manage Printers"), 3);
    QListWidgetItem *manage = printerListView->item(printerListView->count() - 1);
    manage->setFlags(Qt::ItemIsEnabled);
    manage->setStatusTip(QStringLiteral("Others"));
    printerEntries << QLatin1String(kManageRowEntry);
    fitHeight(printerListView);
    cbb_SelectPrinter->setEnabled(true);
}

void RedEzuzaru::on_btn_ManagePrinters_clicked()
{
    // A new dialog for every opening; the one of the last opening goes.
    delete managePrinters;
    managePrinters = new ManagePrinters(this);
    // Centres the dialog on the window: with x 100, a width of 1200 and a dialog 800 wide, it goes
    // to 100 + 200 = 300.
    const QPoint at(x() + (width() - managePrinters->width()) / 2, y() + (height() - managePrinters->height()) / 2);
    managePrinters->buildPrinterTree(printerModels, myPrinters, currentPrinter.PrinterName);
    managePrinters->setModal(true);
    managePrinters->move(at);
    // If a run function has been set it receives the finished dialog in place of the usual modal
    // display. Either way the dialog object stays until the next opening deletes it.
    if (managePrintersRun)
        managePrintersRun(managePrinters);
    else
        voz::showModalWithoutLoop(*managePrinters);
}
