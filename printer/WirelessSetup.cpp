/*
 * Shows and changes the Wi-Fi state of a connected printer: its network and address, the networks
 * the PC sees, joining, disconnecting and access point mode. A poll runs a listening worker and
 * then refreshes printerInfo, from which openFromDashboard fills the pages. A picked or typed
 * network goes to connectToDeviceMode for models of the access-point family and to connect for
 * others. Waits for workers let events through, so a timer tick or a program close can arrive in
 * the middle of a method; that is why closing is checked after them.
 */
#include "printer/WirelessSetup.h"

#include "app/ScreenDensity.h"
#include "app/core/EventLoopWait.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ListenThread.h"
#include "printer/PrinterInfo.h"
#include "printer/WifiBoxValues.h"
#include "printer/WificonnThread.h"
#include "printer/WirelessSetupForm.h"
#include "platform/WirelessNetworks.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

// The connect handlers fill both names just before calling connectToDeviceMode, whose argument
// says only whether the network was picked or typed.
QString current_ApModeSSID;
QString current_ConnectSSID;

namespace {

const char kClearApModeToggleOff[] =
    "background-color:transparent;border-image:url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);";
const char kClearApModeToggleOn[] =
    "background-color:transparent;border-image:url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);";

// Names of device access points: the Wi-Fi box page lists them instead.
bool isDeviceAccessPoint(const QString &name)
{
    // Names are matched by their start and with case: "ZIDorizuza_12" is a device, "My
    // ZIDorizuza_12" is an ordinary network.
    return name.startsWith(QLatin1String("ZIDorizuza_")) || name.startsWith(QLatin1String("VUR-Vu.Zud.X+"))
        || name.startsWith(QLatin1String("VUR-Vu.Zud.Xe+"));
}

} // namespace

WirelessSetup::WirelessSetup(QWidget *parent)
    : QWidget(parent), ui(new Ui::WirelessSetup), printerInfo(std::make_unique<PrinterInfo>())
{
    ui->setupUi(this);
    // Created without a parent, so the destructor has to delete it.
    dispatcherTimer = new QTimer();
    QObject::connect(dispatcherTimer, &QTimer::timeout, this, &WirelessSetup::dispatcherTimerTick);
    // The second toggle button shares the first one's handler; a slot named on_object_signal
    // matches one object, so this one is connected by hand.
    QObject::connect(ui->btn_SwitchAPMode_2, &QPushButton::clicked, this, &WirelessSetup::on_btn_SwitchAPMode_clicked);
    ui->btn_Info->hide();
    ui->btn_cancel_2->hide();
    applyFonts();
}

// The timer goes first, so that no tick starts a poll during the teardown. The form goes last.
WirelessSetup::~WirelessSetup()
{
    dispatcherTimer->stop();
    delete dispatcherTimer;
    for (QThread *worker : {static_cast<QThread *>(wificonnThread), static_cast<QThread *>(switchAPThread)})
        if (worker) {
            // Destroying a QThread that is still running aborts the program, so the worker is
            // waited for first. A switch worker left behind by a close during its wait is freed
            // here.
            worker->wait();
            delete worker;
        }
    delete ui;
}

// Picks font sizes by screen density in three bands: up to 96 dpi, 97 to 132, and above. The
// denser the screen, the smaller the point sizes, since the same point size takes up more pixels
// there.
void WirelessSetup::applyFonts()
{
    const int dpi = voz::screenLogicalDpiX();
    // The translation file supplies the language name. Without one tr() returns the text itself,
    // which matches none of the languages tested below.
    const QString language = tr("current_language");
    QFont a(QStringLiteral("Calibri"), 12), b(QStringLiteral("Calibri"), 10), c(QStringLiteral("Calibri"), 9);
    b.setBold(true);
    int reduce = 0;
    if (dpi <= 96) {
        if (language == QLatin1String("Japanese")) {
            QFont japanese(QStringLiteral("Calibri"), 10);
            japanese.setBold(true);
            ui->btn_disconnect->setFont(japanese);
            ui->btn_ConnectNewNetwork->setFont(japanese);
        }
    } else if (dpi <= 132) {
        a.setPointSize(10), b.setPointSize(9), c.setPointSize(8);
        reduce = 1;
    } else {
        a.setPointSize(8), b.setPointSize(8), c.setPointSize(7);
        reduce = 3;
    }
    // On denser screens labels and buttons set here are reduced once more at the end. At 120 dpi c
    // is 8, so a label ends at 7, while a text field, which is not in the shrink list, stays at 8.
    for (QWidget *w : QList<QWidget *> {ui->lbl_Password, ui->lbl_PrinterIP, ui->lbl_PrinterName, ui->lbl_WIFIName,
                                        ui->cbo_WIFIName, ui->chk_ShowPW, ui->txt_PrinterName, ui->txt_Password,
                                        ui->lbl_msg, ui->txt_PrinterIP, ui->btn_Update, ui->btn_Scan})
        w->setFont(c);
    ui->lbl_msgTitle->setFont(b);
    a.setBold(true);
    for (QWidget *w : QList<QWidget *> {ui->btn_StartWifi, ui->btn_StopWifi, ui->btn_Cancel})
        w->setFont(a);
    if (language == QLatin1String("Portuguese"))
        ui->btn_main_back_3->setFont(b);
    if (reduce == 0)
        return;
    QList<QWidget *> shrink;
    for (QLabel *l : findChildren<QLabel *>())
        shrink << l;
    for (QPushButton *p : findChildren<QPushButton *>())
        shrink << p;
    for (QWidget *w : shrink) {
        QFont f = w->font();
        // A QFont sized in pixels reports a point size of -1 and the other way round, so just one
        // of the two branches applies to a font.
        if (f.pointSize() > 0)
            f.setPointSize(f.pointSize() - reduce);
        if (f.pixelSize() > 0)
            f.setPixelSize(f.pixelSize() - reduce);
        w->setFont(f);
    }
}

bool WirelessSetup::onWifi() const
{
    const QString &ip = printerInfo->wlanPrinterIp;
    return !ip.isEmpty() && ip != QLatin1String("0.0.0.0");
}

bool WirelessSetup::accessPointFamily() const
{
    const QString &model = printerInfo->printerModelName;
    return model.contains(QLatin1String("ts1JPXB0")) || model.contains(QLatin1String("ts1JPXA0"));
}

// Runs one listening round on a worker and then copies the result into printerInfo. The wait lets
// events through, so dispatcherTimerTick can enter here a second time before the first call is
// done.
void WirelessSetup::poll()
{
    listenThread = new ListenThread(this);
    // The local pointer keeps this call on its own worker, even when a nested poll replaces the
    // member.
    ListenThread *worker = listenThread;
    worker->start();
    if (voz::waitForThread(worker) == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*worker);
        return;
    }
    worker->wait();
    printerInfo->updatePrinterInfo();
    // A poll started inside this one's wait has its own worker; each goes once done.
    worker->deleteLater();
    // Cleared only while it still points to this worker. If poll A is waiting and a tick starts
    // poll B, the member holds B's worker; A must not clear that pointer if B is still using it.
    if (listenThread == worker)
        listenThread = nullptr;
}

// Polls first, so the answer rests on a fresh status. It also returns true when the program is
// closing, which makes callers stop without sending anything more.
bool WirelessSetup::isPrinterBusy()
{
    poll();
    if (voz::programClosing())
        return true;
    // Text that is not a number becomes 0 and so counts as busy; 9511 and 10 are the two values
    // that let the caller go on.
    const int status = printerInfo->printerStatus.toInt();
    if (status == 9511 || status == 10)
        return false;
    ui->stackedWidget->setCurrentIndex(9);
    return true;
}

void WirelessSetup::dispatcherTimerTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // Ticks 5, 10, 15 and so on poll the printer; the ones between just count.
    if (++tickCount % 5 == 0)
        poll();
}

// The status tip holds the toggle's state: on_btn_SwitchAPMode_clicked reads "0" or "1" back from
// it. Both buttons are set together, so it does not matter which one the user presses.
void WirelessSetup::setToggle(bool on)
{
    for (QPushButton *b : {ui->btn_SwitchAPMode, ui->btn_SwitchAPMode_2}) {
        b->setStatusTip(on ? QStringLiteral("1") : QStringLiteral("0"));
        b->setStyleSheet(QLatin1String(on ? kClearApModeToggleOn : kClearApModeToggleOff));
    }
}

// Fills the page from a fresh poll. Page 8 is shown in either state, with inner page 0 for a
// printer on Wi-Fi and 1 for one that is not. The general state is set first, and the access-point
// family then overrides parts of it.
void WirelessSetup::openFromDashboard(int kind)
{
    connectionKind = kind;
    poll();
    ui->btnCancelPrint->hide();
    ui->btn_StartWifi->show();
    ui->btn_StopWifi->hide();
    ui->txt_PrinterIP->setEnabled(false);
    ui->widgetProgress->hide();
    ui->btn_ConnectNewNetwork->setEnabled(true);
    ui->btn_disconnect->setEnabled(true);
    // With no network to choose there is nothing to start.
    if (ui->cbo_WIFIName->count() == 0)
        ui->btn_StartWifi->setEnabled(false);

    const PrinterInfo &info = *printerInfo;
    if (onWifi()) {
        for (QLabel *l : {ui->lb_PrinterIPValue, ui->lb_PrinterIPValue_2})
            l->setText(info.wlanPrinterIp);
        ui->txt_PrinterIP->setText(info.wlanPrinterIp);
        if (!info.wlanSsid.isEmpty()) {
            ui->lb_NetworkValue->setText(info.wlanSsid);
            ui->lb_NetworkValue_2->setText(info.wlanSsid);
            ui->cbo_WIFIName->addItem(info.wlanSsid);
            ui->cbo_WIFIName->setCurrentText(info.wlanSsid);
        }
        ui->stackedWidget->setCurrentIndex(8);
        ui->stackedWidget_Connect->setCurrentIndex(0);
        // Has to follow the addItem above: a changed combo box selection runs
        // on_cbo_WIFIName_currentIndexChanged, which shows Start, hides Stop and enables the
        // password field.
        ui->btn_StartWifi->hide();
        ui->btn_StopWifi->show();
        for (QWidget *w : QList<QWidget *> {ui->cbo_WIFIName, ui->txt_Password, ui->txt_PrinterName, ui->btn_StartWifi,
                                            ui->btn_Update, ui->btn_Scan, ui->chk_ShowPW})
            w->setEnabled(false);
        if (info.connectionType == 1) {
            ui->btn_ConnectNewNetwork->setEnabled(false);
            ui->btn_disconnect->setEnabled(false);
        }
    } else {
        ui->lb_PrinterIPValue->setText(QStringLiteral("0.0.0.0"));
        ui->lb_NetworkValue->setText(QStringLiteral("--"));
        ui->stackedWidget->setCurrentIndex(8);
        ui->stackedWidget_Connect->setCurrentIndex(1);
    }
    ui->txt_Password->clear();
    // A reported name of "XXX" is not shown; the field keeps its text.
    if (info.printerCustomerName != QLatin1String("XXX"))
        ui->txt_PrinterName->setText(info.printerCustomerName);

    const bool family = accessPointFamily();
    for (QWidget *w : QList<QWidget *> {ui->btn_SwitchAPMode, ui->btn_SwitchAPMode_2, ui->lbl_SwitchTitle,
                                        ui->lbl_SwitchTitle_2})
        w->setVisible(family);
    // Models outside the family have no mode to show, so the state set above is final for them.
    if (!family)
        return;
    // A mode of "0" means the toggle is off; other values, an empty one included, show it as on.
    if (info.modeName == QLatin1String("0")) {
        if (info.wlanSsid.isEmpty()) {
            ui->lb_NetworkValue->clear();
            ui->lb_NetworkValue_2->clear();
        }
        // Lifts the lock that connectionType 1 put on this button above, while the disconnect
        // button stays locked for that type.
        ui->btn_ConnectNewNetwork->setEnabled(true);
        if (info.connectionType != 1)
            ui->btn_disconnect->setEnabled(true);
        setToggle(false);
    } else {
        // In access point mode the printer's own access point name stands where the network name
        // would be, and there is no network to disconnect from.
        ui->lb_NetworkValue->setText(info.apModeName);
        ui->lb_NetworkValue_2->setText(info.apModeName);
        ui->btn_ConnectNewNetwork->setEnabled(true);
        ui->btn_disconnect->setEnabled(false);
        setToggle(true);
    }
}

// Hidden networks, which come with an empty name, are left out because a row without text could
// not be picked by name.
void WirelessSetup::refreshNetworkList()
{
    ui->listWidget->clear();
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
        if (!network.ssid.isEmpty() && !isDeviceAccessPoint(network.ssid))
            ui->listWidget->addItem(network.ssid);
    WifiBox::noteMissingClient(ui->listWidget, tr("The PC's Wi-Fi cannot be used: NetworkManager's command-line tool "
                                                  "nmcli (Debian package network-manager) is not installed."));
}

void WirelessSetup::listThenSelect()
{
    ui->btn_Refrash_list->setEnabled(false);
    refreshNetworkList();
    ui->btn_Refrash_list->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(2);
}

void WirelessSetup::on_btn_cancel_clicked() { hide(); }
void WirelessSetup::on_btn_Cancel_clicked() { hide(); }
void WirelessSetup::on_btn_Cancel_2_clicked() { hide(); }
void WirelessSetup::on_btn_search_back_2_clicked() { hide(); }
void WirelessSetup::on_btn_search_back_3_clicked() { hide(); }
void WirelessSetup::on_btn_main_back_3_clicked() { hide(); }
void WirelessSetup::on_btn_main_back_2_clicked() { hide(); }
void WirelessSetup::on_btn_ConnectNewNetwork_clicked() { listThenSelect(); }
void WirelessSetup::on_btn_TurnWifiBeckOn_clicked() { listThenSelect(); }
void WirelessSetup::on_btn_Back_clicked() { listThenSelect(); }
void WirelessSetup::on_btn_Connect_3_clicked() { listThenSelect(); }

void WirelessSetup::on_btn_Refrash_list_clicked()
{
    ui->btn_Refrash_list->setEnabled(false);
    refreshNetworkList();
    ui->btn_Refrash_list->setEnabled(true);
}

// The label carries the name to page 3, where on_btn_Connect_clicked reads it. The key is cleared
// so that one typed for another network is not reused.
void WirelessSetup::on_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    ui->lbl_Choose_ssid->setText(item->text());
    ui->stackedWidget->setCurrentIndex(3);
    ui->txt_PasswordValue->clear();
}

void WirelessSetup::on_btn_AddOthers_clicked()
{
    ui->txt_SSID_custom->clear();
    ui->txt_PasswordValue_custom->clear();
    ui->stackedWidget->setCurrentIndex(10);
}

void WirelessSetup::on_btn_Back_custom_clicked() { ui->stackedWidget->setCurrentIndex(2); }
void WirelessSetup::on_btn_tryAgain_clicked() { ui->stackedWidget->setCurrentIndex(3); }
void WirelessSetup::on_btn_OK_clicked() { ui->stackedWidget->setCurrentIndex(8); }

void WirelessSetup::on_btn_ManageTask_clicked()
{
    ui->stackedWidget->setCurrentIndex(8);
    ui->stackedWidget_Connect->setCurrentIndex(1);
}

// Family models go through connectToDeviceMode, which needs the printer's access point name to
// find it again, so both names are set first. The 0 passed on either route stands for the network
// picked from the list; the custom page passes 1.
void WirelessSetup::on_btn_Connect_clicked()
{
    if (accessPointFamily()) {
        current_ApModeSSID = printerInfo->apModeName;
        current_ConnectSSID = ui->lbl_Choose_ssid->text();
        connectToDeviceMode(0);
        if (voz::programClosing())
            return;
    } else {
        connect(0);
    }
}

void WirelessSetup::on_btn_Connect_custom_clicked()
{
    // A printer outside the access-point family reports its address itself;
    // discovery would never recognise it by an access-point name.
    if (accessPointFamily()) {
        current_ApModeSSID = printerInfo->apModeName;
        current_ConnectSSID = ui->txt_SSID_custom->text();
        connectToDeviceMode(1);
        if (voz::programClosing())
            return;
    } else {
        connect(1);
    }
}

// Switching on runs a worker and then takes one of two routes, depending on how the printer is
// connected. Switching off sends nothing here: it opens the network list, since the printer leaves
// its own access point by joining a network.
void WirelessSetup::on_btn_SwitchAPMode_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "status" << ui->btn_SwitchAPMode->statusTip();
    // Copied now, because printerInfo may be refreshed during the wait and the signal further down
    // needs the name.
    const QString modelName = printerInfo->printerModelName;
    // The wait below lets clicks through; with the buttons enabled a second click would start
    // another worker and overwrite the pointer to the first.
    ui->btn_SwitchAPMode->setEnabled(false);
    ui->btn_SwitchAPMode_2->setEnabled(false);
    // Reset before the worker starts, so a 0 found afterwards cannot come from an earlier switch.
    switchAPResult = -1;
    if (ui->btn_SwitchAPMode->statusTip() == QLatin1String("0")) {
        switchAPThread = new SwitchToAPMode();
        switchAPThread->start();
        if (voz::waitForThread(switchAPThread) == voz::WaitEnd::Closing) {
            // The pointer stays set on this path, and the destructor frees the worker.
            voz::joinWorkerAfterClose(*switchAPThread);
            return;
        }
        switchAPThread->wait();
        // For connectionType 1 the port is closed and the page hidden before switchToApMode1 hands
        // the model name on. Other connections stay open and are asked for their new state.
        if (printerInfo->connectionType == 1) {
            ClosePortAndWifi();
            hide();
            emit switchToApMode1(modelName);
        } else {
            startScheduledListener(0);
            printerInfo->updatePrinterInfo();
            // Either sign is enough: the printer reporting mode "1" or a result of 0. With
            // neither, the toggle keeps its old look and the user can try again.
            if (printerInfo->modeName == QLatin1String("1") || switchAPResult == 0) {
                ui->stackedWidget->setCurrentIndex(8);
                ui->stackedWidget_Connect->setCurrentIndex(1);
                setToggle(true);
                repaint();
            }
        }
        delete switchAPThread;
        switchAPThread = nullptr;
    } else {
        listThenSelect();
    }
    ui->btn_SwitchAPMode->setEnabled(true);
    ui->btn_SwitchAPMode_2->setEnabled(true);
}

// Puts the row back to its state without a network: fields open, Start visible but disabled until
// a network is chosen.
void WirelessSetup::resetFirstRow()
{
    ui->btn_StartWifi->show();
    ui->btn_StartWifi->setEnabled(false);
    ui->btn_StopWifi->hide();
    ui->txt_PrinterIP->clear();
    for (QWidget *w : QList<QWidget *> {ui->txt_Password, ui->txt_PrinterName, ui->btn_Update, ui->btn_Scan,
                                        ui->chk_ShowPW, ui->cbo_WIFIName})
        w->setEnabled(true);
    // Clearing a filled box runs on_cbo_WIFIName_currentIndexChanged with an empty text, which
    // that slot ignores, so Start stays disabled.
    ui->cbo_WIFIName->clear();
    ui->txt_Password->clear();
    ui->cbo_WIFIName->setCurrentText(tr("Scan & Select One"));
}

// The busy check comes first, so a working printer is not cut off; in that case isPrinterBusy has
// already shown page 9. The poll at the end brings printerInfo up to date with the dropped
// connection.
void WirelessSetup::on_btn_disconnect_clicked()
{
    if (isPrinterBusy())
        return;
    stopWirelessConnection();
    ui->stackedWidget->setCurrentIndex(8);
    ui->stackedWidget_Connect->setCurrentIndex(1);
    resetFirstRow();
    ui->txt_PasswordValue->clear();
    poll();
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void WirelessSetup::on_btn_StopWifi_clicked()
{
    if (isPrinterBusy())
        return;
    // Resets the row but stays on the current page and does not poll, unlike
    // on_btn_disconnect_clicked.
    stopWirelessConnection();
    resetFirstRow();
}

bool WirelessSetup::IsUnicode(const QString &text)
{
    return WifiBox::isUnicode(text);
}

void WirelessSetup::on_btn_Update_clicked()
{
    if (isPrinterBusy())
        return;
    WifiBox::sendPrinterName(this, ui->txt_PrinterName->text());
}

// Fills the combo box with the networks the printer reports, as JSON of the form
// {"WirelessAPs":[{"ssid":"Home"}]}. An answer that is missing or is not an object leaves the box
// empty.
void WirelessSetup::on_btn_Scan_clicked()
{
    ui->cbo_WIFIName->clear();
    char *text = nullptr;
    getWirelessAPList(&text);
    // QByteArray makes its own copy and the parsing is complete after this line, so the buffer can
    // be released next. A null pointer is read as empty text, and delete[] accepts null.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text ? text : ""));
    delete[] text;
    if (!document.isObject())
        return;
    const QJsonValue list = document.object().value(QLatin1String("WirelessAPs"));
    if (list.isNull() || list.isUndefined())
        return;
    // A value that is not an array converts to an empty one, so the loop then adds nothing. The
    // first item added to an empty box becomes the current one, which enables Start through the
    // slot below.
    for (const QJsonValue &entry : list.toArray())
        ui->cbo_WIFIName->addItem(entry.toObject().value(QLatin1String("ssid")).toString());
}

// Runs on changes made by code as well as by the user. Empty text comes from clearing the box and
// the prompt is not a network, so neither may enable Start.
void WirelessSetup::on_cbo_WIFIName_currentIndexChanged(int)
{
    const QString text = ui->cbo_WIFIName->currentText();
    if (text.isEmpty() || text == tr("Scan & Select One"))
        return;
    ui->btn_StartWifi->show();
    ui->btn_StartWifi->setEnabled(true);
    ui->btn_StopWifi->hide();
    ui->txt_Password->setEnabled(true);
}

void WirelessSetup::on_chk_ShowPW_clicked()
{
    ui->txt_Password->setEchoMode(ui->chk_ShowPW->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

namespace {

// Flips a key field between hidden and readable and gives the eye button the matching look. The
// field's echo mode is the only record of the state; modes other than these two are left alone.
void toggleEye(QLineEdit *field, QPushButton *eye, const char *shownLook, const char *hiddenLook)
{
    if (field->echoMode() == QLineEdit::Password) {
        eye->setStyleSheet(QLatin1String(shownLook));
        field->setEchoMode(QLineEdit::Normal);
    } else if (field->echoMode() == QLineEdit::Normal) {
        eye->setStyleSheet(QLatin1String(hiddenLook));
        field->setEchoMode(QLineEdit::Password);
    }
}

} // namespace

void WirelessSetup::on_btn_Password_Iamge_clicked()
{
    toggleEye(ui->txt_PasswordValue, ui->btn_Password_Iamge,
              "background-color:Transparent;border-image: url(:/DashBoard/Resource/icon_password_enable.png);",
              "background-color:Transparent; border-image: url(:/DashBoard/Resource/icon_password_unable.png);");
}

void WirelessSetup::on_btn_Password_Iamge_custom_clicked()
{
    toggleEye(ui->txt_PasswordValue_custom, ui->btn_Password_Iamge_custom,
              "QPushButton{border-image: url(:/DashBoard/Resource/icon_password_enable.png);}",
              "QPushButton{border-image: url(:/DashBoard/Resource/icon_password_unable.png);}");
}

// Stopping the timer also ends the regular polls, as they are driven by its ticks. The row's
// buttons are then given back.
void WirelessSetup::on_btnCancelPrint_clicked()
{
    dispatcherTimer->stop();
    ui->widgetProgress->hide();
    for (QWidget *w : QList<QWidget *> {ui->btn_StartWifi, ui->btn_Update, ui->btn_Scan, ui->btn_Cancel})
        w->setEnabled(true);
}

// Qt sends LanguageChange when a translator is installed or removed; the base class handles the
// event first, then the form's texts are set again in the new language.
void WirelessSetup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
