#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The printer Wi-Fi set-up page's form: a first row of direct fields and
// buttons with a progress box, covered by an eleven-page stack whose page 8
// holds the connected and disconnected panels.
namespace Ui {

class WirelessSetup
{
public:
    // First row and progress box.
    QPushButton *btn_Update, *btn_Scan;
    QLineEdit *txt_PrinterName;
    QComboBox *cbo_WIFIName;
    QLineEdit *txt_Password, *txt_PrinterIP;
    QCheckBox *chk_ShowPW;
    QLabel *lbl_PrinterName, *lbl_WIFIName, *lbl_Password, *lbl_PrinterIP;
    QPushButton *btn_Cancel, *btn_StartWifi, *btn_StopWifi;
    QWidget *widgetProgress;
    QProgressBar *progressBar_win;
    QLabel *label_1, *lbl_msgTitle, *lbl_msg;
    QPushButton *btnCancelPrint;
    QLabel *lbl_Title;
    QStackedWidget *stackedWidget;
    // Page 0: set-up completed.
    QWidget *page_Main;
    QLabel *lb_Network, *lb_NetworkValue, *lb_WiFiBoxIP, *lb_PrinterIPValue;
    QPushButton *btn_cancel;
    QLabel *lb_WiFiBox_main_Back, *lb_WiFiBox_TitleImage, *lb_WiFiBox_main_tile, *lb_Network_3;
    // Page 1: looking for networks.
    QWidget *page_SearchNetwork;
    QPushButton *btn_search_back;
    QLabel *lb_LookingNetwork_Back, *lb_Connecting_Image, *lb_DONOT_poweroff, *lb_LookingNetwork;
    // Page 2: network list.
    QWidget *page_SelectNetwork;
    QLabel *lb_SelectNetwork;
    QListWidget *listWidget;
    QPushButton *btn_Cancel_2, *btn_Refrash_list, *btn_AddOthers;
    // Page 3: key of the chosen network.
    QWidget *page_KeyPassword;
    QPushButton *btn_Back;
    QLineEdit *txt_PasswordValue;
    QLabel *lbl_Choose_ssid_Back;
    QPushButton *btn_Connect;
    QLabel *lb_Signal_Image;
    QPushButton *btn_Password_Iamge;
    QLineEdit *txt_ssid;
    QLabel *lbl_Choose_ssid;
    // Page 4: network information.
    QWidget *page_Info;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents;
    QLabel *lbl_Network_Port_title, *lbl_WiFiBox_IP_title, *lbl_Gateway_title, *lbl_Network_Port, *lbl_Wireless_title,
        *lbl_Netmask_title, *lbl_Netmask, *lbl_Device_Status_title;
    QFrame *line;
    QLabel *lbl_WiFiBoxMode_title, *lbl_Network_Mode, *lbl_Network_Mode_title, *lbl_WiFiBoxName_tile, *lbl_Iptype_title,
        *lbl_WiFiBoxName, *lbl_Gateway, *lbl_DNS_title, *lbl_WiFiBox_Ip, *lbl_Network_Status, *lbl_DNS, *lbl_Wireless,
        *lbl_WiFiBoxMode, *lbl_Iptype, *lbl_SSID, *lbl_SSID_title;
    QFrame *line_7;
    QPushButton *pushButton_2;
    // Page 5: empty.
    QWidget *page;
    // Page 6: attempting connection.
    QWidget *page_2;
    QLabel *lb_LookingNetwork_Back_2, *lb_Connecting_Image_2, *lb_LookingNetwork_2;
    QPushButton *btn_cancel_2;
    // Page 7: the setting did not work.
    QWidget *page_3;
    QPushButton *btn_Connect_3;
    QLabel *label_13;
    QPushButton *btn_search_back_2;
    // Page 8: status, with the connected and disconnected panels.
    QWidget *page_4;
    QPushButton *btn_main_back_3, *btn_Info;
    QStackedWidget *stackedWidget_Connect;
    QWidget *page_7;
    QLabel *lb_WiFiBox_main_tile_3, *lb_WiFiBox_TitleImage_4, *lb_Network_4, *lb_NetworkValue_2, *lb_WiFiBoxIP_2,
        *lb_PrinterIPValue_2;
    QPushButton *btn_ConnectNewNetwork;
    QLabel *lbl_SwitchTitle_2;
    QPushButton *btn_SwitchAPMode_2, *btn_disconnect;
    QWidget *page_8;
    QPushButton *btn_TurnWifiBeckOn;
    QLabel *lb_WiFiBox_main_tile_2, *lb_WiFiBox_TitleImage_2, *lb_Network_2, *lbl_SwitchTitle;
    QPushButton *btn_SwitchAPMode;
    // Page 9: printer busy.
    QWidget *page_5;
    QPushButton *btn_tryAgain, *btn_search_back_3;
    QLabel *label_14;
    // Page 10: a network typed by hand.
    QWidget *page_6;
    QLabel *lbl_Choose_ssid_Back_2;
    QLineEdit *txt_PasswordValue_custom;
    QPushButton *btn_Connect_custom, *btn_Back_custom, *btn_Password_Iamge_custom;
    QLineEdit *txt_SSID_custom;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
