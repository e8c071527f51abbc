/*
 * Fills a read-only page with what PrinterInfo holds about the printer. openFromDashboard
 * refreshes printerInfo, stores the connection kind and calls showPrinterInfo, which writes the
 * labels and hides the sections that the model does not have. The model picks those sections
 * through kModels, where firstRow matches the model code against a row's prefix and one chosen
 * flag. A language change runs the same refresh, because retranslating the form wipes the values.
 * showPrinterInfo reads printerInfo as it stands, so updatePrinterInfo has to run before it.
 */
#include "printer/SetupInfo.h"

#include "app/core/PrinterCatalogue.h"
#include "printer/PrinterInfo.h"
#include "printer/SetupInfoForm.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Model code prefixes and the lines each shows. The Printer Type text of a
// row is the catalogue's display name of its model; the one row whose model
// the catalogue lacks names it itself, and the last row has no such text.
struct ModelRow
{
    // Compared with the start of the model code. The prefixes are all eight characters long and
    // differ from one another, so a model matches at most one row and the order of rows does not
    // matter.
    const char *prefix;
    bool calibrate, wlanVersion, ethernet;
    bool typed = true;
    const char *ownName = nullptr;
};

const ModelRow kModels[] = {
    {"tsF100B0", false, false, false}, {"tsF100A0", false, false, false}, {"tsF200B0", false, false, false},
    {"tsF200A0", false, false, false}, {"tsF10SA0", false, false, false}, {"tsF110B0", false, false, false},
    {"ts1J00A0", false, false, false}, {"ts1JW0A0", false, true, false},  {"ts1JS0A0", false, true, false},
    {"ts1MX0B0", true, false, false},  {"ts1MX0A0", true, false, false},  {"ts1MW0A0", true, true, false},
    {"ro1RE0R0", true, false, false},  {"ts2JW0A0", false, false, false}, {"tsF1W0A0", false, true, false},
    {"tsF1WSA0", false, true, false},  {"ts1SW0A0", false, true, false},
    {"ts1SW0B0", false, false, false, true, "Vorevoz Super B"},
    {"ts1JP0A0", false, false, false}, {"ts1JA0A0", false, false, false}, {"ts1JSOA0", false, true, false},
    {"ts1CP0A0", false, true, false},  {"ts1WB0A0", false, true, false},  {"ts1CPSA0", false, true, false},
    {"ts1MW0C0", true, true, false},   {"do1VE0D0", true, true, false},   {"zu1DA3V0", false, true, true},
    {"ts1JPWA0", false, true, false},  {"ts1MWCA0", false, true, false},  {"ts1JPXA0", false, true, false},
    {"ts1JPXB0", false, true, false},  {"ts1JPXC0", false, false, false}, {"ts1JPXD0", false, false, false},
    {"ts1JCXA0", false, true, false},  {"vo1VE7D0", false, true, true},   {"de1ZE1Z0", false, true, true},
    {"ts1FPEA0", false, true, false},  {"ts1NW0B0", false, true, false, false},
};

// Finds the row whose prefix starts the model and whose flag, chosen by group, is set. The member
// pointer lets one lookup serve several questions: "ts1MW0A0" yields its row for calibrate and
// wlanVersion but nullptr for ethernet. An empty or unlisted model also yields nullptr, which the
// visibility checks read as false.
const ModelRow *firstRow(const QString &model, bool ModelRow::*group = &ModelRow::typed)
{
    for (const ModelRow &row : kModels)
        if (model.startsWith(QLatin1String(row.prefix)) && row.*group)
            return &row;
    return nullptr;
}

// Asks the catalogue with the row's prefix, not the full model text, so characters after the
// prefix do not affect the name.
QString printerTypeText(const ModelRow &row)
{
    return row.ownName ? QString::fromLatin1(row.ownName) : voz::catalogueNameOfCode(QLatin1String(row.prefix));
}

// Empty or "OK" in any case reads as no value.
QString screened(const QString &text, const QString &none = QStringLiteral("--"))
{
    // The whole text is compared: "ok" becomes none, while "OK2" is kept as it is.
    return text.isEmpty() || text.toUpper() == QLatin1String("OK") ? none : text;
}

} // namespace

SetupInfo::SetupInfo(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupInfo), printerInfo(new PrinterInfo)
{
    ui->setupUi(this);
    ui->scrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

SetupInfo::~SetupInfo()
{
    // Both were created without a Qt parent, so they are freed by hand. Deleting ui frees just the
    // set of pointers; the widgets are descendants of this page and go with it.
    delete printerInfo;
    delete ui;
}

void SetupInfo::openFromDashboard(int connection)
{
    printerInfo->updatePrinterInfo();
    // Must be stored before the labels are filled, and kept afterwards, since a language change
    // redraws the page without being given the connection again.
    connectionType = connection;
    showPrinterInfo();
}

void SetupInfo::on_btn_SetupInfo_OK_clicked()
{
    hide();
}

void SetupInfo::showPrinterInfo()
{
    const PrinterInfo &p = *printerInfo;
    ui->lbl_SetupInfo_PrinterName_Value->setText(screened(p.printerCustomerName.trimmed()));
    const QString model = p.printerModelName.trimmed();
    if (const ModelRow *row = firstRow(model))
        ui->lbl_SetupInfo_PrinterType_Value->setText(printerTypeText(*row));

    const bool calibrate = firstRow(model, &ModelRow::calibrate);
    // The casts give the list a single element type, which a QFrame pointer and a QLabel pointer
    // would not deduce to.
    for (QWidget *w : {static_cast<QWidget *>(ui->line_2), static_cast<QWidget *>(ui->lbl_SetupInfo_Calibrate)})
        w->setVisible(calibrate);
    for (QLabel *cell : ui->calibrateCells)
        cell->setVisible(calibrate);

    const bool wlan = firstRow(model, &ModelRow::wlanVersion);
    if (wlan)
        ui->lbl_SetupInfo_WIFIVersion_Value->setText(p.wifiBoxFirmwareVersion);
    ui->lbl_SetupInfo_WIFIVersion->setVisible(wlan);
    ui->lbl_SetupInfo_WIFIVersion_Value->setVisible(wlan);

    // A copy is needed because remove edits the string in place and p is const.
    QString serial = p.printerSerial;
    ui->lbl_SetupInfo_SerialNo_Value->setText(serial.remove(QLatin1Char('?')));
    ui->lbl_SetupInfo_FWVersion_Value->setText(p.firmwareVersion);
    qDebug() << "gPrinterConnection->mch_exdur_life:" << p.extruderLifeTime;
    // Minutes become hours, so 120 reads "2 h".
    ui->lbl_SetupInfo_TotalPTime_Value->setText(QString::number(p.extruderLifeTime / 60) + QStringLiteral(" h"));
    qDebug() << "gPrinterConnection->mch_last_time:" << p.lastPrintingTime;
    ui->lbl_SetupInfo_LastTime_Value->setText(QString::number(p.lastPrintingTime)
                                              + (p.lastPrintingTime > 1 ? QStringLiteral(" mins") : QStringLiteral(" min")));
    // Values other than 1 and 2 fall through to USB, which includes the initial 0.
    ui->lbl_SetupInfo_ConnectionType_Value->setText(connectionType == 1   ? QStringLiteral("WiFi")
                                                    : connectionType == 2 ? QStringLiteral("Ethernet")
                                                                          : QStringLiteral("USB"));
    ui->lbl_SetupInfo_PrinterIP_Value->setText(p.printerIp.trimmed().isEmpty() ? QStringLiteral("--") : screened(p.printerIp));
    ui->lbl_SetupInfo_WIFIMACAddress_Value->setText(screened(p.macAddress));
    const bool ethernet = firstRow(p.printerModelName, &ModelRow::ethernet);
    for (QLabel *l : {ui->lbl_SetupInfo_EthernetIP, ui->lbl_SetupInfo_EthernetIP_Value, ui->lbl_SetupInfo_EthernetMacAddress,
                      ui->lbl_SetupInfo_EthernetMacAddress_Value})
        l->setVisible(ethernet);
    if (ethernet) {
        ui->lbl_SetupInfo_EthernetIP_Value->setText(screened(p.ethernetIp));
        ui->lbl_SetupInfo_EthernetMacAddress_Value->setText(screened(p.ethernetMacAddress));
    }
    ui->lbl_SetupInfo_WIFIMACAddress->show();
    ui->lbl_SetupInfo_WIFIMACAddress_Value->show();
    ui->lbl_SetupInfo_SSID_Value->setText(screened(p.wirelessApSsid));
    // Text that is not a decimal number counts as 0 and reads Poor. The upper bounds are
    // inclusive: 30 is Poor, 31 to 40 Moderate, 41 Good.
    bool ok = false;
    int rssi = p.rssiValue.toInt(&ok, 10);
    if (!ok)
        rssi = 0;
    ui->lbl_SetupInfo_WIFISignalStrength_Value->setText(rssi <= 30 ? tr("Poor") : rssi <= 40 ? tr("Moderate") : tr("Good"));
    const QStringList &values = p.kValues;
    // A list of fewer than two entries counts as no data and gives N/A in all nine cells.
    // Otherwise missing entries give N/A: with five values, cells 1 to 5 are filled and 6 to 9
    // read N/A.
    for (int n = 0; n < 9; ++n)
        ui->calibrateCells[n]->setText(values.size() < 2 || n >= values.size() ? QStringLiteral("N/A")
                                                                                : screened(values.at(n), QStringLiteral("N/A")));
}

void SetupInfo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This resets the value labels to "--", so the refill below has to come after it.
    ui->retranslateUi(this);
    printerInfo->updatePrinterInfo();
    showPrinterInfo();
}
