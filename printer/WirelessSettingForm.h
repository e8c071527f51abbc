/*
 * Holds the widget pointers of a Wi-Fi box set-up page and declares the code that fills them. A
 * caller passes a host widget to setupUi, then reaches the individual controls through the public
 * members. The private builders take no arguments and return nothing, so those same members are
 * the state they share with setupUi and with one another. One outer stack carries the pages, and
 * three of these hold or sit beside smaller stacks with an index of their own.
 */
#pragma once

// Forward declarations are enough because the class stores only pointers. A source file that calls
// a widget's methods has to include that widget's Qt header itself. They stay outside the
// namespace, since inside it they would declare new, unrelated types such as Ui::QLabel.
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// The Wi-Fi box set-up page's form: one fourteen-page stack (home, search,
// network list, name and key, mode help, wrong key, failure, result,
// information sheet, three firmware pages and two AP-mode questions).
namespace Ui {

// There is no constructor or initialiser, so after a plain "new Ui::WirelessSetting" the pointers
// are indeterminate until assigned, and a null test on them proves nothing. There is no destructor
// either: deleting this object deletes no widget, and a copy points at the same widgets.
class WirelessSetting
{
public:
    // The parameter has the same name as the member "page" of the search stack and hides it if the
    // definition keeps that name; the member is then reached as this->page.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // QStackedWidget indexes follow insertion order from 0, so the page numbers below hold only
    // while pages are added in that order. A page inserted before index 5 would move the wrong-key
    // page to 6 and the last one from 13 to 14.
    QStackedWidget *stackedWidget;

    // Page 0: the box's home.
    QWidget *page_Main;
    QLabel *lb_Network, *lb_NetworkValue, *lb_WiFiBoxIP, *lb_WiFiBoxIPValue;
    QPushButton *btn_ManageTask_2;
    QLabel *lb_APMode;
    QPushButton *btn_main_back, *btn_WifiBox_Switch_Mode;
    QLabel *lbl_WFIBOX_Mode_Off;
    QPushButton *btn_Info;
    QLabel *lb_notice;
    QFrame *f_line_3, *f_line_2, *f_line;
    QPushButton *btn_ManageTask;
    QLabel *lb_WiFiBox_queueImage, *lb_NextTask, *lb_TaskFileName, *lb_WiFiBox_main_tile, *lb_WiFiBox_main_Back,
        *lb_WiFiBox_TitleImage;
    QPushButton *pushButton;

    // Page 1: searching and finding.
    QWidget *page_SearchNetwork;
    QPushButton *btn_search_back;
    // Keeps its own current index: changing the outer page does not reset it, so the wanted inner
    // page has to be chosen as well.
    QStackedWidget *stackedWidget_Connecting;
    QWidget *page, *widget_2;
    QVBoxLayout *verticalLayout_2;
    QLabel *lbl_ConnectingImage, *lbl_ConnectingText;
    QWidget *page_2, *widget_3;
    QVBoxLayout *verticalLayout_3;
    QLabel *lbl_ConnectingAPmodeSSIDTitle, *lbl_ConnectingAPmodeSSIDText;
    QWidget *page_3, *widget_4;
    QVBoxLayout *verticalLayout_4;
    QLabel *lbl_ConnectingImage_3, *lbl_ConnectingText_3;
    QPushButton *btn_NextFound1Device;

    // Page 2: the list.
    QWidget *page_SelectNetwork;
    QLabel *lb_SelectNetwork;
    QListWidget *listWidget;
    QPushButton *btn_AddOthers, *btn_CancelDeviceMode, *btn_Refrash_list, *btn_Next, *btn_DirectToApMode;

    // Page 3: name, key and address.
    QWidget *page_KeyPassword;
    // Number suffixes only keep names unique within this one class. This button, btn_AddOthers_4
    // and btn_AddOthers_5 sit on three different pages.
    QPushButton *btn_AddOthers_3;
    QLineEdit *txt_PasswordValue;
    QLabel *lb_ShowSettings, *lbl_Choose_ssidTitle;
    QPushButton *btn_Show_advanced_settings, *btn_Connect;
    QLabel *lb_ShowSettings_2;
    QComboBox *cbb_advanced_settings;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents_4;
    QGridLayout *gridLayout;
    // Each of the five addresses (IP, netmask, gateway, DNS1, DNS2) is spread over four line
    // edits, twenty in all. They are declared out of numeric order, the gateway's as 3, 2, 4 and
    // later 1, so go by the suffix.
    QLineEdit *txt_Gateway_advanced_settings_3, *txt_Gateway_advanced_settings_2, *txt_Gateway_advanced_settings_4;
    QLabel *lb_ShowSettings_5;
    QLineEdit *txt_Netmask_advanced_settings_1, *txt_Netmask_advanced_settings_2;
    QLabel *lb_ShowSettings_3;
    QLineEdit *txt_IP_advanced_settings_1, *txt_IP_advanced_settings_2, *txt_IP_advanced_settings_3,
        *txt_IP_advanced_settings_4, *txt_Gateway_advanced_settings_1;
    QLabel *lb_ShowSettings_4;
    QLineEdit *txt_Netmask_advanced_settings_3, *txt_Netmask_advanced_settings_4, *txt_DNS1_advanced_settings_2;
    QLabel *lb_ShowSettings_7;
    QLineEdit *txt_DNS1_advanced_settings_3;
    QLabel *lb_ShowSettings_8;
    QLineEdit *txt_DNS2_advanced_settings_3, *txt_DNS2_advanced_settings_4, *txt_DNS1_advanced_settings_4,
        *txt_DNS2_advanced_settings_1, *txt_DNS1_advanced_settings_1, *txt_DNS2_advanced_settings_2;
    QPushButton *btn_Password_Iamge;
    QLineEdit *txt_CustomerSSID;
    QLabel *lbl_Choose_ssid;

    // Page 4: what the two modes mean.
    QWidget *page_Switch_which_Mode;
    QLabel *lbl_Switch_to_mode_title1_1, *lbl_Switch_to_mode_content_1, *lbl_Switch_to_mode_title1_2,
        *lbl_Switch_to_mode_content_3;
    QFrame *f_line_13;
    QPushButton *btn_AddOthers_4, *btn_Connect_2, *btn_Switch_to_AP_mode;
    QLabel *lbl_Switch_to_mode_content_2, *lbl_Switch_to_mode_content_4, *lbl_Ap_to_mode_content_1,
        *lbl_Ap_to_mode_content_2, *lbl_Ap_to_mode_content_3;

    // Page 5: wrong key.
    QWidget *page_wrong;
    QLabel *label_13;
    QPushButton *btn_Connect_3;
    QFrame *f_line_15;
    QPushButton *btn_AddOthers_5;

    // Page 6: failure.
    QWidget *page_FailSwitch;
    // A QPushButton despite its lb_ prefix, so it has a clicked signal.
    QPushButton *lb_backtomain;
    QStackedWidget *stackedWidget_error;
    QWidget *page_networkfail;
    QLabel *label_3, *lb_failswitch_title, *lb_setupfailed, *lb_failswitch_content3;
    QWidget *page_connection;
    QLabel *lb_failswitch_content3_2, *lb_failswitch_title_2, *label_4;

    // Page 7: the result.
    QWidget *page_SetupComplete;
    QLabel *lb_ssid, *lb_wifissid, *lb_wifiboxIP_2, *lb_wifibox_ip, *label, *lbl_Choose_ssid_2,
        *lb_setupPrinterNameTitle, *lb_customerName;
    QStackedWidget *stackedWidget_setupok;
    QWidget *page_4, *widget_6;
    QLabel *lbl_devicemodeOKText;
    QPushButton *btn_setupToDeviceOK, *btn_enterPrinterName;
    QWidget *page_5, *widget_5;
    // A QTextEdit accepts several lines, so its plain text can contain line breaks, unlike that of
    // the QLineEdit fields.
    QTextEdit *txt_changePrinterName;
    QPushButton *btn_changePrinterName, *btn_cancelPrinterName;
    QWidget *page_6, *widget_7;
    QLabel *lbl_devicemodeOKText_2;
    QPushButton *btn_setupToAPOK, *btn_enterPrinterName_2;

    // Page 8: the information sheet.
    QWidget *page_Info;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents;
    // Captions mostly end in _title, but two end in _tile, so a search for _title misses them.
    QLabel *lbl_Network_Port_title, *lbl_WiFiBox_IP_title, *lbl_Gateway_title, *lbl_Network_Port, *lbl_Wireless_title,
        *lbl_Netmask_title, *lbl_Netmask, *lbl_PrinterSN, *lbl_Connected_Printermodel;
    QLabel *lbl_Device_Status_title;
    QFrame *line;
    QLabel *lbl_WiFiBoxMode_title, *lbl_FW_version, *lbl_Network_Mode, *lbl_Network_Mode_title;
    QPushButton *btn_fw_update;
    QLabel *lbl_WiFiBoxName_tile, *lbl_SystemTime;
    QLabel *lbl_Iptype_title, *lbl_SSID, *lbl_SSID_title, *lbl_Serial_Number_title, *lbl_Uptime, *lbl_SystemTime_title,
        *lbl_WiFiBoxName, *lbl_FW_version_title, *lbl_Uptime_title;
    QLabel *lbl_PrinterSN_title, *lbl_Gateway;
    QFrame *line_3, *line_2;
    QLabel *lbl_DNS_title, *lbl_WiFiBox_Ip, *lbl_Network_Status, *lbl_DNS, *lbl_PrinterName;
    QLabel *lbl_Connected_Printermodel_title, *lbl_Wireless, *lbl_Serial_Number, *lbl_WiFiBoxMode,
        *lbl_PrinterName_tile, *lbl_USB_Connection, *lbl_Iptype;
    QPushButton *pushButton_2;

    // Page 9: firmware updated.
    QWidget *page_FWupdated;
    QLabel *lb_FWupdated_title, *lb_Fwupdated_content;
    QPushButton *btn_FWupdated_ok;
    QFrame *line_4;

    // Page 10: an update is offered.
    QWidget *page_Check_FWupdate;
    QLabel *lb_CheckFW_Title, *lb_CheckFW_Content;
    QPushButton *btn_CheckFW_Start, *btn_CheckFW_Cancel;

    // Page 11: before the box goes to AP mode.
    QWidget *page_Connecting;
    QLabel *lb_SureAPmode_Title, *lb_SureAPmode_Content, *lb_SureAPmode_Title1, *label_5lb_SureAPmode_Content1;
    // Both are push buttons, although the labels around them share the prefix.
    QPushButton *lb_SureAPmode_DE, *lb_SureAPmode_AP;
    QLabel *label_6lb_SureAPmode_Content2;

    // Page 12: before the PC joins a device in AP mode.
    QWidget *page_DoubleCheckToAPMode, *widget;
    QVBoxLayout *verticalLayout;
    QLabel *lb_SureAPmode_Title_2, *lb_SureAPmode_Content_2, *lb_SureAPmode_Content_3, *lb_SureAPmode_Content_4,
        *label_2;
    QPushButton *btn_SureAPmodeContinue, *btn_SureAPmodeCancel;

    // Page 13: firmware update running.
    QWidget *page_FWUpdating;
    QLabel *lbl_UpdatingText_2, *lbl_UpdatingImage, *lbl_UpdatingText;
    QPushButton *btn_CancelFWUpdateWifibox;

private:
    // Being private, the builders can be called only from within the class. With no parameter to
    // receive the host widget, whatever they attach to must already be in a member.
    void buildHome();
    void buildSearch();
    void buildList();
    void buildKey();
    void buildAddressGrid();
    void buildModeHelp();
    void buildWrongAndFailure();
    void buildResult();
    void buildInfo();
    // The firmware pages are 9, 10 and 13, with the two questions between them at 11 and 12.
    // Adding all three firmware pages first would put the running update at 11 and push the
    // questions to 12 and 13.
    void buildFirmwareAndQuestions();
};

} // namespace Ui
