/*
 * Builds the widgets of the Wi-Fi set-up page at fixed coordinates and fills in their texts. A
 * group of controls sits directly on the form; the screens of the set-up sequence are pages 0 to
 * 10 of one stacked widget, and page 8 holds a second stack for the connected and disconnected
 * views. setupUi creates the tree, fixes stacking and tab order, calls retranslateUi for the
 * texts, picks the starting pages and finally binds slots by object name. retranslateUi
 * dereferences the widget pointers set by setupUi, so it can run only after them, and running it
 * again rewrites the texts in place.
 */
#include "printer/WirelessSetupForm.h"

#include "app/CalibriFont.h"
#include "printer/WirelessFormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace Ui {

// The kit is named inside setupUi: a directive at namespace scope would reach
// the forms batched after this file.

void WirelessSetup::setupUi(QWidget *form)
{
    using namespace WirelessFormKit;
    // A name the caller has already given the form is kept; the default is used only when there is
    // none.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("WirelessSetup"));
    // No layout is installed, so nothing moves when the form is resized. Moving or enlarging a
    // widget means checking its neighbours' coordinates by hand.
    form->resize(370, 820);
    form->setWindowTitle(QString());
    form->setStyleSheet(QString());
    form->setAutoFillBackground(false);

    // The fonts are locals whose addresses go to the helper calls below. They die when setupUi
    // returns, so a helper must not keep the pointer beyond its call.
    const QFont c = calibri(0, false), c9 = calibri(9, false), c11 = calibri(11, false), c12 = calibri(12, false), c12b = calibri(12, true),
                c13 = calibri(13, false), c14 = calibri(14, false), c14b = calibri(14, true), c15 = calibri(15, false),
                c15b = calibri(15, true), c16 = calibri(16, false), c17 = calibri(17, false), c17b = calibri(17, true),
                c10b = calibri(10, true), a13 = arial(13), a14 = arial(14);

    // These controls are children of the form itself, not of a page. They lie in the area the
    // stacked widget takes up, for example this button at y 40 while the stack begins at y 30, so
    // whether they can be seen depends on the raise order near the end and on the stack being
    // visible.
    btn_Update = button(form, "btn_Update", 270, 40, 80, 20, &c, QLatin1String(kPlainField));
    btn_Scan = button(form, "btn_Scan", 270, 80, 80, 20, &c, QLatin1String(kPlainField));
    txt_PrinterName = field(form, "txt_PrinterName", 120, 40, 141, 20, &c, kPlainField);
    cbo_WIFIName = make<QComboBox>(form, "cbo_WIFIName", 120, 80, 141, 22);
    cbo_WIFIName->setFont(c);
    cbo_WIFIName->setStyleSheet(QLatin1String(kPlainField));
    cbo_WIFIName->setEditable(false);
    txt_Password = field(form, "txt_Password", 120, 120, 141, 20, nullptr, kPlainField);
    txt_Password->setEchoMode(QLineEdit::Password);
    txt_PrinterIP = field(form, "txt_PrinterIP", 120, 190, 141, 20, nullptr, kPlainField);
    chk_ShowPW = make<QCheckBox>(form, "chk_ShowPW", 120, 144, 180, 18);
    lbl_PrinterName = label(form, "lbl_PrinterName", 22, 40, 90, 25, &c12, nullptr, kRight);
    lbl_WIFIName = label(form, "lbl_WIFIName", 22, 80, 90, 25, &c12, nullptr, kRight);
    lbl_Password = label(form, "lbl_Password", 22, 120, 90, 25, &c12, nullptr, kRight);
    lbl_PrinterIP = label(form, "lbl_PrinterIP", 22, 190, 90, 25, &c12, nullptr, kRight);
    for (QLabel *l : {lbl_PrinterName, lbl_WIFIName, lbl_Password, lbl_PrinterIP})
        l->setWordWrap(true);
    btn_Cancel = button(form, "btn_Cancel", 30, 290, 300, 40, &c12b, QLatin1String(kRedButton));
    btn_StartWifi = button(form, "btn_StartWifi", 40, 360, 300, 40, &c12b, QLatin1String(kGreenButton));
    btn_StopWifi = button(form, "btn_StopWifi", 30, 240, 300, 40, &c12b, QLatin1String(kGreenButton));

    widgetProgress = make<QWidget>(form, "widgetProgress", 30, 110, 301, 101);
    // The selector names the object, so the border and background apply to this frame and do not
    // cascade to the labels and the bar inside it. It stops matching if the object name changes.
    widgetProgress->setStyleSheet(
        QStringLiteral("#widgetProgress{border: 2px solid #FDBB40; background-color: rgb(255, 255, 255);}"));
    progressBar_win = make<QProgressBar>(widgetProgress, "progressBar_win", 10, 60, 281, 31);
    // With the minimum at its default of 0, a maximum of 0 puts the bar in its busy state: it
    // animates without showing a share of work done, so no code has to feed it values.
    progressBar_win->setMaximum(0);
    progressBar_win->setValue(0);
    progressBar_win->setTextVisible(false);
    label_1 = label(widgetProgress, "label_1", 0, 0, 301, 27, nullptr, "background-color: #FDBB40;");
    lbl_msgTitle = label(widgetProgress, "lbl_msgTitle", 10, 4, 251, 21, &c10b, "background-color: #FDBB40;");
    lbl_msg = label(widgetProgress, "lbl_msg", 14, 35, 251, 20, &c, nullptr);
    btnCancelPrint = make<QPushButton>(widgetProgress, "btnCancelPrint", 278, 3, 21, 21);
    btnCancelPrint->setStyleSheet(QLatin1String(kCloseCross));
    // The last widget raised ends on top. label_1 is the 301 by 27 title strip and goes first,
    // because the close button and the title text lie within its area and would be covered by it
    // otherwise.
    label_1->raise();
    btnCancelPrint->raise();
    lbl_msgTitle->raise();
    lbl_msg->raise();
    progressBar_win->raise();

    lbl_Title = label(form, "lbl_Title", 0, 0, 370, 31, &c14b, kGreyBar, kLeft);
    lbl_Title->setFont(calibri(14, true));
    lbl_Title->setIndent(12);
    // Page numbers used with this stack follow from the order of the addWidget calls below, not
    // from the page names: page_2 is page 6 and page_6 is page 10. Inserting or removing a page
    // shifts the later numbers, and code that selects pages by number has to follow.
    stackedWidget = make<QStackedWidget>(form, "stackedWidget", 0, 30, 370, 820);
    stackedWidget->setFont(c9);
    stackedWidget->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));

    // Page 0
    page_Main = new QWidget();
    // The page starts without a parent. addWidget at the end of the block hands it to
    // stackedWidget, which then deletes it; a page that was never added would leak and would be
    // missed by the slot binding.
    page_Main->setObjectName(QStringLiteral("page_Main"));
    lb_Network = label(page_Main, "lb_Network", 20, 80, 330, 21, &c11, kMidText, kLeft);
    lb_NetworkValue = label(page_Main, "lb_NetworkValue", 20, 110, 330, 25, &c17, kDarkText, kLeft);
    // This text is set here and not in retranslateUi, so running retranslateUi again leaves the
    // network name on display alone. The same holds for the address label below and for the
    // matching pair on page 8.
    lb_NetworkValue->setText(QStringLiteral("VUR Guest Access Point 5G"));
    lb_WiFiBoxIP = label(page_Main, "lb_WiFiBoxIP", 20, 150, 261, 21, &c11, kMidText, kLeft);
    lb_PrinterIPValue = label(page_Main, "lb_PrinterIPValue", 20, 180, 271, 25, &c17, kDarkText, kLeft);
    lb_PrinterIPValue->setText(QStringLiteral("12.34.56.78"));
    // btn_cancel here, btn_Cancel on the form, btn_Cancel_2 on page 2 and btn_cancel_2 on page 6
    // are four different buttons. Slot binding by name is case-sensitive, so on_btn_cancel_clicked
    // and on_btn_Cancel_clicked serve different ones.
    btn_cancel = button(page_Main, "btn_cancel", 250, 435, 100, 34, &c11, outline(GreyHash), true);
    // Siblings created later lie above earlier ones. The wide bar is therefore made first, and the
    // picture and heading that share its area after it; other pages build their headers in the
    // same order.
    lb_WiFiBox_main_Back = label(page_Main, "lb_WiFiBox_main_Back", 20, 20, 330, 50, &a14, kGreyBar, kLeft);
    lb_WiFiBox_TitleImage = picture(page_Main, "lb_WiFiBox_TitleImage", 34, 30, 31, 31, kGreyBar,
                                    ":/DashBoard/Resource/icon_completed.png");
    lb_WiFiBox_main_tile = label(page_Main, "lb_WiFiBox_main_tile", 70, 20, 271, 50, &c15, kGreyBar, kLeft);
    lb_WiFiBox_main_tile->setIndent(10);
    lb_Network_3 = label(page_Main, "lb_Network_3", 20, 230, 331, 71, &c11, kMidText, kLeft);
    stackedWidget->addWidget(page_Main);

    // Page 1
    page_SearchNetwork = new QWidget();
    page_SearchNetwork->setObjectName(QStringLiteral("page_SearchNetwork"));
    btn_search_back = button(page_SearchNetwork, "btn_search_back", 250, 435, 100, 34, &c11, outline(None), true);
    lb_LookingNetwork_Back = label(page_SearchNetwork, "lb_LookingNetwork_Back", 20, 20, 330, 50, &a14, kGreyBlock, kLeft);
    lb_Connecting_Image = picture(page_SearchNetwork, "lb_Connecting_Image", 34, 30, 31, 31, kGreyBlock,
                                  ":/DashBoard/Resource/icon_network_search.png");
    lb_DONOT_poweroff = label(page_SearchNetwork, "lb_DONOT_poweroff", 20, 90, 311, 21, &c11, kMidText);
    lb_LookingNetwork = label(page_SearchNetwork, "lb_LookingNetwork", 70, 20, 281, 50, &c15, kGreyBar, kLeft);
    lb_LookingNetwork->setWordWrap(true);
    stackedWidget->addWidget(page_SearchNetwork);

    // Page 2
    page_SelectNetwork = new QWidget();
    page_SelectNetwork->setObjectName(QStringLiteral("page_SelectNetwork"));
    const QFont c14bold = calibri(14, true);
    lb_SelectNetwork = label(page_SelectNetwork, "lb_SelectNetwork", 20, 20, 311, 21, &c14bold, kMidText, kLeft);
    listWidget = make<QListWidget>(page_SelectNetwork, "listWidget", 20, 50, 331, 381);
    listWidget->setFont(c12);
    // Without focus the list ignores the keyboard, so arrow keys do not move the selection and
    // rows are picked with the mouse. The list is also left out of the tab chain below.
    listWidget->setFocusPolicy(Qt::NoFocus);
    listWidget->setFrameShape(QFrame::NoFrame);
    listWidget->setIconSize(QSize(30, 30));
    listWidget->setFlow(QListView::TopToBottom);
    listWidget->setMovement(QListView::Static);
    listWidget->setViewMode(QListView::ListMode);
    listWidget->setSpacing(0);
    listWidget->setBatchSize(100);
    listWidget->setWordWrap(false);
    listWidget->setSelectionRectVisible(false);
    // Rows stay in the order in which they are added, so a row number remains valid until rows are
    // inserted or removed.
    listWidget->setSortingEnabled(false);
    // The row height of 40 leaves room for the 30 pixel icons set above. The list is 381 high,
    // less 1 pixel of border at top and bottom, which gives 379 / 40, or nine full rows before
    // scrolling is needed.
    listWidget->setStyleSheet(QStringLiteral(
        "QListWidget{border: 1px solid darkgray; background-attachment: scroll;}"
        "QListWidget::item{height: 40px; color: #000000; background-color: rgb(255, 255, 255);}"
        "QListWidget::item:hover{background-color: rgb(105, 203, 227); color: white;}"
        "QListWidget::item:selected{background-color: rgb(92, 188, 202); color: white;}"
        "QScrollBar{border: none; border-radius: 1px;}"
        "QScrollBar:vertical{width: 7px; background: rgb(198, 198, 198); border-radius: 2px;}"
        "QScrollBar::handle:vertical{background: rgb(92, 188, 202); min-height: 20px; border-radius: 2px;}"));
    btn_Cancel_2 = button(page_SelectNetwork, "btn_Cancel_2", 250, 520, 100, 34, &c11, outline(None), true);
    const QFont c12bold = calibri(12, true);
    // The button starts at x 320 while the heading label reaches to x 331. Being created after the
    // label it lies on top, so its left edge still takes clicks.
    btn_Refrash_list = button(page_SelectNetwork, "btn_Refrash_list", 320, 20, 24, 24, &c12bold, QLatin1String(kRefreshButton));
    btn_AddOthers = button(page_SelectNetwork, "btn_AddOthers", 20, 450, 330, 35, &c11, filled(2, GreyHash));
    stackedWidget->addWidget(page_SelectNetwork);

    // Page 3
    page_KeyPassword = new QWidget();
    page_KeyPassword->setObjectName(QStringLiteral("page_KeyPassword"));
    btn_Back = button(page_KeyPassword, "btn_Back", 250, 450, 100, 34, &c11, outline(GreyHash), true);
    txt_PasswordValue = field(page_KeyPassword, "txt_PasswordValue", 20, 84, 330, 30, &c11, kWhiteField);
    txt_PasswordValue->setEchoMode(QLineEdit::Password);
    txt_PasswordValue->setAlignment(kLeft);
    lbl_Choose_ssid_Back = label(page_KeyPassword, "lbl_Choose_ssid_Back", 20, 20, 330, 50, &a14, kGreyBlock, kLeft);
    btn_Connect = button(page_KeyPassword, "btn_Connect", 20, 128, 331, 35, &c11, filled(1, GreyHash));
    lb_Signal_Image = label(page_KeyPassword, "lb_Signal_Image", 34, 30, 30, 30, nullptr, kGreyBlock);
    btn_Password_Iamge = button(page_KeyPassword, "btn_Password_Iamge", 310, 86, 28, 26, nullptr, QLatin1String(kEyeButton), true);
    // The name field shares its area with lbl_Choose_ssid_Back and lbl_Choose_ssid. The page can
    // thus offer either a fixed name or a field to type one, and the labels must be hidden for the
    // field to be usable with the mouse.
    txt_ssid = field(page_KeyPassword, "txt_ssid", 20, 20, 331, 51, &c16, "");
    txt_ssid->setAlignment(kLeft);
    lbl_Choose_ssid = label(page_KeyPassword, "lbl_Choose_ssid", 80, 20, 271, 50, &c16, kGreyBar, kLeft);
    lbl_Choose_ssid->setWordWrap(true);
    stackedWidget->addWidget(page_KeyPassword);
    // This sequence sets the final stacking of the page, lowest first. The name field goes under
    // the header labels, and btn_Password_Iamge has to come after the password field: it spans x
    // 310 to 338 inside a field that spans 20 to 350, and would get no clicks from below it.
    txt_ssid->raise();
    txt_PasswordValue->raise();
    lbl_Choose_ssid_Back->raise();
    btn_Back->raise();
    btn_Connect->raise();
    lb_Signal_Image->raise();
    btn_Password_Iamge->raise();
    lbl_Choose_ssid->raise();

    // Page 4
    page_Info = new QWidget();
    page_Info->setObjectName(QStringLiteral("page_Info"));
    scrollArea_2 = make<QScrollArea>(page_Info, "scrollArea_2", 0, 20, 361, 401);
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // The contents keep the size given below instead of following the viewport. At 1010 high in a
    // viewport of 401 they scroll by up to 609 pixels; a row placed below y 1010 would be cut off
    // unless that height grows too. The width of 341 plus the 7 pixel bar fits into 361, so no
    // sideways scrolling is needed.
    scrollArea_2->setWidgetResizable(false);
    scrollArea_2->setStyleSheet(QStringLiteral(
        "QScrollBar{border: none; border-radius: 2px;}"
        "QScrollBar:vertical{width: 7px; background: rgb(198, 198, 198); border-radius: 2px;}"
        "QScrollBar::handle:vertical{background: rgb(92, 188, 202); min-height: 20px; border-radius: 2px;}"));
    // Created without a parent because setWidget below passes it to the scroll area, which then
    // owns it together with the labels placed on it.
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents", 0, 0, 341, 1010);
    QWidget *s = scrollAreaWidgetContents;
    // Caption and value form a pair with the value 20 pixels lower, for example the port caption
    // at y 370 and its value at y 390. The statements are not in screen order, so the y coordinate
    // is what tells where a row appears.
    auto title = [&](const char *name, int x, int y, int w) { return label(s, name, x, y, w, 16, &c11, kLightText); };
    auto value = [&](const char *name, int x, int y, int w) { return label(s, name, x, y, w, 25, &c16, nullptr); };
    lbl_Network_Port_title = title("lbl_Network_Port_title", 10, 370, 321);
    lbl_WiFiBox_IP_title = title("lbl_WiFiBox_IP_title", 10, 320, 321);
    lbl_Gateway_title = title("lbl_Gateway_title", 9, 620, 321);
    lbl_Network_Port = value("lbl_Network_Port", 10, 390, 301);
    lbl_Wireless_title = title("lbl_Wireless_title", 9, 770, 311);
    lbl_Netmask_title = title("lbl_Netmask_title", 9, 720, 311);
    lbl_Netmask = value("lbl_Netmask", 9, 740, 321);
    lbl_Device_Status_title = label(s, "lbl_Device_Status_title", 9, 0, 311, 22, &c14, kMidText);
    line = rule(s, "line", 9, 20);
    // Despite its name this row shows the printer model, as the caption set in retranslateUi says.
    // The network mode has its own row at y 480.
    lbl_WiFiBoxMode_title = title("lbl_WiFiBoxMode_title", 9, 30, 321);
    lbl_Network_Mode = value("lbl_Network_Mode", 10, 500, 311);
    lbl_Network_Mode_title = title("lbl_Network_Mode_title", 10, 480, 321);
    lbl_WiFiBoxName_tile = title("lbl_WiFiBoxName_tile", 9, 80, 321);
    lbl_Iptype_title = title("lbl_Iptype_title", 10, 270, 311);
    lbl_WiFiBoxName = value("lbl_WiFiBoxName", 9, 100, 321);
    lbl_Gateway = value("lbl_Gateway", 9, 640, 321);
    // The names of the DNS pair are the reverse of the others: lbl_DNS_title is the value label at
    // y 690 and lbl_DNS is the caption at y 670. Code that shows the DNS entry has to write to
    // lbl_DNS_title.
    lbl_DNS_title = value("lbl_DNS_title", 9, 690, 311);
    lbl_WiFiBox_Ip = value("lbl_WiFiBox_Ip", 10, 340, 321);
    lbl_Network_Status = label(s, "lbl_Network_Status", 10, 180, 311, 22, &a13, kMidText);
    lbl_DNS = title("lbl_DNS", 9, 670, 321);
    lbl_Wireless = value("lbl_Wireless", 9, 790, 321);
    lbl_WiFiBoxMode = value("lbl_WiFiBoxMode", 9, 50, 331);
    lbl_Iptype = value("lbl_Iptype", 10, 290, 311);
    lbl_SSID = value("lbl_SSID", 10, 240, 321);
    lbl_SSID_title = title("lbl_SSID_title", 10, 220, 321);
    line_7 = rule(s, "line_7", 10, 200);
    scrollArea_2->setWidget(scrollAreaWidgetContents);
    pushButton_2 = button(page_Info, "pushButton_2", 250, 460, 100, 34, &c11, outline(GreyHash), true);
    stackedWidget->addWidget(page_Info);

    // Page 5
    page = new QWidget();
    // The page has no content but occupies number 5. Dropping it would turn pages 6 to 10 into 5
    // to 9.
    page->setObjectName(QStringLiteral("page"));
    stackedWidget->addWidget(page);

    // Page 6
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    lb_LookingNetwork_Back_2 = label(page_2, "lb_LookingNetwork_Back_2", 20, 20, 330, 50, &a14, kGreyBar, kLeft);
    lb_Connecting_Image_2 = picture(page_2, "lb_Connecting_Image_2", 38, 30, 31, 31, kGreyBar,
                                    ":/DashBoard/Resource/icon_connect_network.png");
    lb_LookingNetwork_2 = label(page_2, "lb_LookingNetwork_2", 70, 20, 281, 50, &c15, kGreyBar, kLeft);
    lb_LookingNetwork_2->setWordWrap(true);
    lb_LookingNetwork_2->setIndent(6);
    btn_cancel_2 = button(page_2, "btn_cancel_2", 260, 470, 100, 34, &c11, outline(GreyHash), true);
    stackedWidget->addWidget(page_2);

    // Page 7
    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    btn_Connect_3 = button(page_3, "btn_Connect_3", 30, 80, 161, 30, &c11, filled(2, None));
    label_13 = label(page_3, "label_13", 30, 20, 301, 41, &c14bold, nullptr);
    btn_search_back_2 = button(page_3, "btn_search_back_2", 250, 435, 100, 34, &c11, outline(GreyHash), true);
    stackedWidget->addWidget(page_3);

    // Page 8
    page_4 = new QWidget();
    page_4->setObjectName(QStringLiteral("page_4"));
    btn_main_back_3 = button(page_4, "btn_main_back_3", 250, 510, 100, 34, &c11, filled(1, GreyRgb), true);
    btn_Info = button(page_4, "btn_Info", 20, 510, 100, 34, &c11, outline(GreyHash), true);
    // The inner stack ends at y 441, and the CLOSE and INFO buttons sit at y 510 on the outer
    // page, so they stay in place whichever inner view is showing.
    stackedWidget_Connect = make<QStackedWidget>(page_4, "stackedWidget_Connect", 20, 0, 341, 441);
    page_7 = new QWidget();
    // Inner page 0 is the connected view, with the network name, the address and the buttons to
    // change network or disconnect.
    page_7->setObjectName(QStringLiteral("page_7"));
    lb_WiFiBox_main_tile_3 = label(page_7, "lb_WiFiBox_main_tile_3", 40, 10, 278, 50, &c15b, kClear, kLeft);
    lb_WiFiBox_main_tile_3->setIndent(10);
    lb_WiFiBox_TitleImage_4 = picture(page_7, "lb_WiFiBox_TitleImage_4", 0, 20, 31, 31,
                                      "background-color: transparent; color: rgb(255, 255, 255);",
                                      ":/DashBoard/Resource/icon_completed.png");
    lb_Network_4 = label(page_7, "lb_Network_4", 0, 70, 330, 21, &c12, kMidText, kLeft);
    lb_NetworkValue_2 = label(page_7, "lb_NetworkValue_2", 0, 100, 330, 25, &c17b, kMidText, kLeft);
    lb_NetworkValue_2->setText(QStringLiteral("VUR Guest Access Point 5G"));
    lb_WiFiBoxIP_2 = label(page_7, "lb_WiFiBoxIP_2", 0, 150, 261, 21, &c12, kMidText, kLeft);
    lb_PrinterIPValue_2 = label(page_7, "lb_PrinterIPValue_2", 0, 180, 271, 25, &c17b, kMidText, kLeft);
    lb_PrinterIPValue_2->setText(QStringLiteral("12.34.56.78"));
    btn_ConnectNewNetwork = button(page_7, "btn_ConnectNewNetwork", 0, 250, 332, 35, &c11, outline(GreyRgb));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // this one. Switching it off means that changing the network takes a deliberate click;
    // btn_disconnect and btn_TurnWifiBeckOn are treated alike.
    btn_ConnectNewNetwork->setAutoDefault(false);
    lbl_SwitchTitle_2 = label(page_7, "lbl_SwitchTitle_2", 0, 350, 231, 41, &c13, kClear);
    // Each inner page has its own access point toggle. They are separate widgets, so changing the
    // look or state of this one does not change btn_SwitchAPMode on the other page.
    btn_SwitchAPMode_2 = modeToggle(page_7, "btn_SwitchAPMode_2", 280, 360);
    btn_disconnect = button(page_7, "btn_disconnect", 0, 300, 332, 35, &c11, outline(GreyRgb));
    btn_disconnect->setAutoDefault(false);
    stackedWidget_Connect->addWidget(page_7);
    page_8 = new QWidget();
    // Inner page 1 is the view for Wi-Fi being off.
    page_8->setObjectName(QStringLiteral("page_8"));
    btn_TurnWifiBeckOn = button(page_8, "btn_TurnWifiBeckOn", 0, 150, 330, 35, &c11, outline(GreyHash));
    btn_TurnWifiBeckOn->setAutoDefault(false);
    lb_WiFiBox_main_tile_2 = label(page_8, "lb_WiFiBox_main_tile_2", 40, 10, 276, 41, &c15b, kClear, kLeft);
    lb_WiFiBox_main_tile_2->setIndent(10);
    lb_WiFiBox_TitleImage_2 = picture(page_8, "lb_WiFiBox_TitleImage_2", 0, 20, 31, 31, kClear,
                                      ":/DashBoard/Resource/icon_nowifi.png");
    lb_Network_2 = label(page_8, "lb_Network_2", 0, 70, 330, 21, &c11, kMidText, kLeft);
    lbl_SwitchTitle = label(page_8, "lbl_SwitchTitle", 0, 200, 251, 41, &c13, kClear);
    btn_SwitchAPMode = modeToggle(page_8, "btn_SwitchAPMode", 280, 210);
    stackedWidget_Connect->addWidget(page_8);
    stackedWidget->addWidget(page_4);

    // Page 9
    page_5 = new QWidget();
    page_5->setObjectName(QStringLiteral("page_5"));
    btn_tryAgain = button(page_5, "btn_tryAgain", 30, 90, 161, 30, &c11, filled(2, None));
    btn_search_back_3 = button(page_5, "btn_search_back_3", 260, 450, 100, 34, &c11, outline(GreyHash), true);
    label_14 = label(page_5, "label_14", 30, 15, 301, 61, &c14bold, nullptr);
    // The message comes from the translation catalogue and its length varies, so it may wrap
    // within the 301 by 61 area above the TRY AGAIN button.
    label_14->setWordWrap(true);
    stackedWidget->addWidget(page_5);

    // Page 10
    page_6 = new QWidget();
    page_6->setObjectName(QStringLiteral("page_6"));
    lbl_Choose_ssid_Back_2 = label(page_6, "lbl_Choose_ssid_Back_2", 20, 15, 330, 50, &a14, kGreyBlock, kLeft);
    txt_PasswordValue_custom = field(page_6, "txt_PasswordValue_custom", 20, 79, 330, 30, &c11, kWhiteField);
    txt_PasswordValue_custom->setEchoMode(QLineEdit::Password);
    txt_PasswordValue_custom->setAlignment(kLeft);
    btn_Connect_custom = button(page_6, "btn_Connect_custom", 20, 123, 330, 35, &c11, filled(1, GreyHash));
    btn_Back_custom = button(page_6, "btn_Back_custom", 250, 430, 100, 34, &c11, outline(None), true);
    // The button lies inside the password field, x 310 to 338 of 20 to 350. It is created after
    // the field and so lies above it without a raise call; creating the field later would cover
    // it.
    btn_Password_Iamge_custom = button(page_6, "btn_Password_Iamge_custom", 310, 81, 28, 26, nullptr,
                                       QLatin1String(kEyeButton), true);
    txt_SSID_custom = field(page_6, "txt_SSID_custom", 30, 26, 301, 30, &c11, kWhiteField);
    txt_SSID_custom->setAlignment(kLeft);
    stackedWidget->addWidget(page_6);

    btnCancelPrint->setCursor(Qt::ArrowCursor);
    for (QPushButton *b : {btn_Cancel, btn_StartWifi, btn_StopWifi, btn_cancel, btn_search_back, btn_Cancel_2,
                           btn_AddOthers, btn_Back, btn_Connect, btn_cancel_2, btn_Connect_3, btn_search_back_2,
                           btn_main_back_3, btn_tryAgain, btn_search_back_3, btn_Connect_custom, btn_Back_custom})
        b->setStatusTip(QStringLiteral("0"));

    // The list runs from lowest to highest. stackedWidget comes last and covers the form from y 30
    // down, including the other controls and widgetProgress, so those show only when the stack is
    // hidden or they are raised again later. It also overlaps the title bar by one pixel row,
    // since the bar is 31 high.
    for (QWidget *w : QList<QWidget *> {txt_Password, btn_Update, btn_Scan, txt_PrinterName, cbo_WIFIName,
                                        txt_PrinterIP, chk_ShowPW, lbl_PrinterName, lbl_WIFIName, lbl_Password,
                                        lbl_PrinterIP, btn_Cancel, btn_StopWifi, btn_StartWifi, widgetProgress,
                                        lbl_Title, stackedWidget})
        w->raise();

    // The tab order is one chain across the pages; hidden widgets are skipped when Tab is pressed,
    // so what counts is the relative order within a page. On page 10 that is name, password,
    // btn_Password_Iamge_custom, CONNECT, BACK. A widget must appear only once, because a second
    // entry would move it out of its first place.
    QWidget *chain[] = {btnCancelPrint, btn_StopWifi, txt_PrinterIP, btn_search_back, txt_PrinterName,
                        txt_SSID_custom, cbo_WIFIName, btn_Update, btn_Scan, txt_PasswordValue_custom, txt_Password,
                        btn_Password_Iamge_custom, btn_Connect_custom, chk_ShowPW, btn_Cancel_2, btn_Refrash_list,
                        btn_Back, txt_PasswordValue, btn_Connect, btn_Password_Iamge, txt_ssid, scrollArea_2,
                        pushButton_2, btn_cancel_2, btn_Connect_3, btn_search_back_2, btn_main_back_3, btn_disconnect,
                        btn_Info, btn_ConnectNewNetwork, btn_tryAgain, btn_search_back_3, btn_AddOthers,
                        btn_StartWifi, btn_Back_custom, btn_cancel, btn_Cancel};
    // The 37 entries make 36 neighbouring pairs, linked front to back. Both widgets of a pair must
    // belong to the same window, which is why this runs after the pages have been added to their
    // stacks.
    for (size_t i = 1; i < sizeof(chain) / sizeof(chain[0]); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    // Comes after the last widget is created, since it uses their pointers, and before the slots
    // are bound, so signals caused by setting the first texts and pages do not reach the slots
    // bound by name.
    retranslateUi(form);
    // The form starts on page 10, the one for typing in a network name, until other code selects a
    // page.
    stackedWidget->setCurrentIndex(10);
    listWidget->setCurrentRow(-1);
    // The inner stack starts on the Wi-Fi off view, so no connection is claimed before one has
    // been established.
    stackedWidget_Connect->setCurrentIndex(1);
    // Connects slots named on_, object name, underscore, signal to the matching descendants of the
    // form. The object names given above are therefore part of the interface: spellings such as
    // btn_Refrash_list and btn_Password_Iamge must agree with the slot names, and a mismatch shows
    // up only at run time, as a button that does nothing.
    QMetaObject::connectSlotsByName(form);
}

// Running this again also resets content, not only captions: the printer name, both password
// fields and the typed network name are overwritten, lbl_Choose_ssid loses the chosen network and
// the values on page 4 are emptied. The caller has to restore whatever should survive.
void WirelessSetup::retranslateUi(QWidget *)
{
    // The context name and the source text together form the lookup key. Changing either one, even
    // by a space, loses the existing translation, and the source text is shown instead.
    auto tr = [](const char *text) { return QCoreApplication::translate("WirelessSetup", text); };
    btn_Update->setText(tr("Update"));
    btn_Scan->setText(tr("Scan"));
    txt_PrinterName->setText(tr("Name your printer here"));
    // The box is not editable, so this selects an entry whose text matches and otherwise leaves
    // the current selection unchanged.
    cbo_WIFIName->setCurrentText(QString());
    txt_Password->setText(QString());
    chk_ShowPW->setText(tr("Show Password"));
    lbl_PrinterName->setText(tr("Printer Name"));
    lbl_WIFIName->setText(tr("Wi-Fi"));
    lbl_Password->setText(tr("Password"));
    lbl_PrinterIP->setText(tr("Printer IP"));
    btn_Cancel->setText(tr("Cancel"));
    btn_StartWifi->setText(tr("Start Wi-Fi"));
    btn_StopWifi->setText(tr("Stop Wireless Connection / Change Setting"));
    label_1->setText(QString());
    // The label recognises the markup and renders it as rich text. The tags belong to the lookup
    // key, so a translation is found only if its source contains them too.
    lbl_msgTitle->setText(tr("<html><head/><body><p>Attempting connection...</p></body></html>"));
    lbl_msg->setText(tr(" Waiting. . . "));
    btnCancelPrint->setText(QString());
    lbl_Title->setText(tr("WiFi Settings"));
    lb_Network->setText(tr("Connected Network (SSID)"));
    lb_WiFiBoxIP->setText(tr("Printer IP"));
    btn_cancel->setText(tr("CLOSE"));
    lb_WiFiBox_main_Back->setText(QString());
    lb_WiFiBox_TitleImage->setText(QString());
    lb_WiFiBox_main_tile->setText(tr("Setup completed"));
    // The source text is read as UTF-8 and the octal bytes are part of the lookup key. The line
    // break separates two statements within a single label.
    lb_Network_3->setText(tr("\342\200\242  You printer has been setup to use WiFi from now on\n"
                             "\342\200\242 USB cable can be safely remove now"));
    btn_search_back->setText(tr("CANCEL"));
    // The same message is set on two overlapping labels, here with leading spaces to clear the
    // picture and again on lb_LookingNetwork. A change of wording has to be made in both.
    lb_LookingNetwork_Back->setText(tr("           Looking for Network..."));
    lb_Connecting_Image->setText(QString());
    lb_DONOT_poweroff->setText(tr("\342\200\242 DO NOT power off WiFi Box now!"));
    lb_LookingNetwork->setText(tr("Looking for Network..."));
    lb_SelectNetwork->setText(tr("Select a Network"));
    btn_Cancel_2->setText(tr("CANCEL"));
    btn_AddOthers->setText(tr("ADD OTHERS"));
    btn_Back->setText(tr("BACK"));
    txt_PasswordValue->setInputMask(QString());
    txt_PasswordValue->setText(QString());
    txt_PasswordValue->setPlaceholderText(tr("Enter password here..."));
    lbl_Choose_ssid_Back->setText(QString());
    btn_Connect->setText(tr("CONNECT"));
    lb_Signal_Image->setText(QString());
    btn_Password_Iamge->setText(QString());
    txt_ssid->setPlaceholderText(tr("Enter network name(SSID) here..."));
    lbl_Choose_ssid->setText(tr("XXX WiFi BOX"));
    lbl_Network_Port_title->setText(tr("NetWork Port"));
    lbl_WiFiBox_IP_title->setText(tr("Printer IP"));
    lbl_Gateway_title->setText(tr("Gateway"));
    lbl_Wireless_title->setText(tr("Wireless 2.5GHz MAC address"));
    lbl_Netmask_title->setText(tr("Netmask"));
    lbl_Device_Status_title->setText(tr("Device Status"));
    lbl_WiFiBoxMode_title->setText(tr("Printer Model"));
    lbl_Network_Mode_title->setText(tr("Network Mode"));
    lbl_WiFiBoxName_tile->setText(tr("Printer Name"));
    lbl_Iptype_title->setText(tr("IP Type"));
    lbl_Network_Status->setText(tr("NetWork Status"));
    lbl_DNS->setText(tr("DNS"));
    lbl_SSID_title->setText(tr("SSID"));
    // These are the value labels of page 4, with lbl_DNS_title among them because it holds the
    // value of the DNS row. They are blanked here and stay empty until printer data is written to
    // them.
    for (QLabel *v : {lbl_WiFiBoxMode, lbl_WiFiBoxName, lbl_SSID, lbl_Iptype, lbl_WiFiBox_Ip, lbl_Network_Port,
                      lbl_Network_Mode, lbl_Gateway, lbl_DNS_title, lbl_Netmask, lbl_Wireless})
        v->setText(QString());
    pushButton_2->setText(tr("BACK"));
    lb_Connecting_Image_2->setText(QString());
    lb_LookingNetwork_2->setText(tr("Attempting connection..."));
    btn_cancel_2->setText(tr("CANCEL"));
    btn_Connect_3->setText(tr("TRY AGAIN"));
    label_13->setText(tr("This setting did not work."));
    btn_search_back_2->setText(tr("CANCEL"));
    btn_main_back_3->setText(tr("CLOSE"));
    btn_Info->setText(tr("INFO"));
    lb_WiFiBox_main_tile_3->setText(tr("Connected"));
    lb_WiFiBox_TitleImage_4->setText(QString());
    lb_Network_4->setText(tr("Connected Network (SSID)"));
    lb_WiFiBoxIP_2->setText(tr("Printer IP"));
    btn_ConnectNewNetwork->setText(tr("CONNECT TO NEW NETWORK"));
    lbl_SwitchTitle_2->setText(tr("Ap Mode"));
    btn_disconnect->setText(tr("DISCONNECT"));
    // The caption equals that of btn_ConnectNewNetwork on the connected view, but the two buttons
    // have separate slots.
    btn_TurnWifiBeckOn->setText(tr("CONNECT TO NEW NETWORK"));
    lb_WiFiBox_main_tile_2->setText(tr("Disconnected"));
    lb_WiFiBox_TitleImage_2->setText(QString());
    lb_Network_2->setText(tr("WiFi is Off Now"));
    lbl_SwitchTitle->setText(tr("Ap Mode"));
    btn_tryAgain->setText(tr("TRY AGAIN"));
    btn_search_back_3->setText(tr("CANCEL"));
    // The text is a message key rather than a sentence. When the catalogue has no entry for it,
    // translate returns the key itself and that is what the user sees.
    label_14->setText(tr("M_MACHINE_BUSY"));
    lbl_Choose_ssid_Back_2->setText(QString());
    txt_PasswordValue_custom->setInputMask(QString());
    txt_PasswordValue_custom->setText(QString());
    txt_PasswordValue_custom->setPlaceholderText(tr("Enter password here..."));
    btn_Connect_custom->setText(tr("CONNECT"));
    btn_Back_custom->setText(tr("BACK"));
    btn_Password_Iamge_custom->setText(QString());
    txt_SSID_custom->setInputMask(QString());
    txt_SSID_custom->setText(QString());
    txt_SSID_custom->setPlaceholderText(tr("Enter network name (SSID) here"));
}

} // namespace Ui
