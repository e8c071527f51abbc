/*
 * Holds the dashboard's widgets as plain public pointers, which the window's code reaches through
 * ui and changes directly; the form itself keeps no printer state. The handlers switch views by
 * setting the index of a stacked widget and by showing, moving or raising single widgets. Page
 * order and fixed coordinates are therefore shared between this form and those handlers, and a
 * change on one side needs the matching change on the other. Many menu entries are a label and a
 * button at the same spot, so both have to be moved, shown and hidden together.
 */
#pragma once

#include <QtWidgets>

// The dashboard's form: a fixed-width column of a title area, a notice stack
// and the page stack with the menus, the offline, complete, error and
// first-time pages. Widgets are placed at fixed positions and owned by their
// Qt parents.
namespace Ui {

// There is no constructor and no default initialiser, so a pointer holds nothing usable until it
// has been assigned. Code must not go through any of them before setupUi has run.
class VidIdodUzeziR
{
public:
    QVBoxLayout *verticalLayout;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_2;
    QFrame *line;
    // The title area. Its minimum height grows while btn_Complete is shown, and the complete panel
    // is placed at its lower edge, so a change of its height also decides where that panel
    // belongs.
    QWidget *widget;
    // Title area.
    QPushButton *btn_ErrorDetailBack;
    QLabel *lbl_PrinterStatusBack_2, *lbl_PrinterStatusBack, *lbl_PrinterPersent, *lbl_PrinterName;
    QLabel *lbl_TimeStaus, *lbl_USBorWIFI, *lbl_StatusLight;
    // The bottom edge of this button, in its parent's coordinates, is used as a height for the
    // title area, so it has to be placed inside that area. With a bottom() of 199 the area needs
    // 199 + 1 + 5 = 205.
    QPushButton *btn_Complete;
    QLabel *lbl_Logo;
    QWidget *page_PrintControl;
    QPushButton *btn_Cancel, *btn_Pause, *btn_Resume;
    QLabel *lbl_PrinterStatus, *lbl_TimeLeft, *lbl_TimeCaculate, *lbl_EstimatedTimeLeft;
    // The right pair leads to the error page and the left pair back to the main page. The handlers
    // show one pair and hide the other, and the back button reads the left button's state to
    // choose its direction.
    QPushButton *btn_ErrorDetail_Right, *btn_ErrorDetail_Left;
    QLabel *lbl_ErrorDetail_Right, *lbl_ErrorDetail_Left;
    // Notice stack.
    QStackedWidget *TopStackedWidget;
    QWidget *NoticeStackedWidgetPage1, *page_4;
    QLabel *lbl_Warning;
    QLabel *lbl_current_ink_K, *lbl_current_ink_C, *lbl_current_ink_M, *lbl_current_ink_Y;
    QLabel *lbl_CurrentColorInkTitle_K, *lbl_CurrentColorInkTitle_C, *lbl_CurrentColorInkTitle_M,
        *lbl_CurrentColorInkTitle_Y;
    QLabel *lbl_CurrentColorInkValue_K, *lbl_CurrentColorInkValue_C, *lbl_CurrentColorInkValue_M,
        *lbl_CurrentColorInkValue_Y;
    // Page stack and its main page.
    QStackedWidget *stackedWidget;
    // The handlers address these pages by number: 0 for the main page and 3 for the error page.
    // Inserting a page ahead of either shifts what those numbers open.
    QWidget *mainWidget, *offlineWidget, *completeWidget, *errorWidget, *FirstTimeWidget;
    QStackedWidget *stkW_SubMenu;
    // Sub-menu pages, also chosen by number: 0 extruder, 1 filament, 2 set-up, 3 the further
    // set-up page, 5 the short set-up page with wireless and info.
    QWidget *page_0, *page_1, *page_2, *page_2_1, *page, *page_3;
    QStackedWidget *stackedWidget_SingleDual;
    QWidget *page_single, *page_dual, *wMainMenu, *wMainMenu_2;
    // Single-nozzle menu.
    QLabel *lbl_Extruder_Image, *lbl_Extruder_Value, *lbl_Extruder_Unit;
    QPushButton *btn_Extruder_Image;
    QLabel *lbl_Filament_Image, *lbl_Filament_RemainLength, *lbl_Filament_TotalLength, *lbl_Filament_Type,
        *lbl_Filament_Color, *lbl_3rdparty;
    QPushButton *btn_Filament_Image;
    QLabel *lbl_SetUp_Image, *lbl_Notice;
    QPushButton *btn_SetUp_Image;
    QLabel *lbl_PrintBed_2, *lbl_PrintBed_Value_2, *lbl_PrintBed_Unit_2;
    QPushButton *btn_PrintBed_2;
    QLabel *lbl_WifiBox_Image;
    QPushButton *btn_WifiBox_Image;
    QLabel *lbl_WifiBox_no_printer;
    QPushButton *btn_TroubleshootOffline_2;
    // Dual-nozzle menu.
    QLabel *lbl_Extruder1_Image, *lbl_Extruder1_Value, *lbl_Extruder1_Unit;
    QPushButton *btn_Extruder1_Image;
    QLabel *lbl_Extruder2_Image, *lbl_Extruder2_Value, *lbl_Extruder2_Unit;
    QPushButton *btn_Extruder2_Image;
    QLabel *lbl_PrintBed, *lbl_PrintBed_Value, *lbl_PrintBed_Unit;
    QPushButton *btn_PrintBed;
    QLabel *lbl_Filament1_Image, *lbl_Filament1_RemainLength, *lbl_Filament1_TotalLength, *lbl_Filament1_Type;
    QPushButton *btn_Filament1_Image;
    QLabel *lbl_Filament2_Image, *lbl_Filament2_RemainLength, *lbl_Filament2_TotalLength, *lbl_Filament2_Type;
    QPushButton *btn_Filament2_Image;
    QLabel *lbl_Chamber, *lbl_chamber_Value, *lbl_Chamber_Unit;
    QPushButton *btn_Chamber;
    QLabel *lbl_Camera_Image;
    QPushButton *btn_Camera_Image;
    QLabel *lbl_SetUp_Image_Dual, *lbl_Notice_Dual;
    QPushButton *btn_SetUp_Image_Dual;
    QLabel *lbl_PrintQueue, *lbl_tasks, *lbl_tasksUnit;
    QPushButton *btn_PrintQueue;
    // Sub-menus.
    QLabel *lbl_Extruder_SubMenu_Image, *lbl_Extruder_SubMenu_Image_2, *lbl_SubMenuClose_0;
    QPushButton *btn_SubMenu_Close_0;
    QLabel *lbl_Extruder_CleanNozzle_Image, *lbl_Extruder_Info_Image;
    QPushButton *btn_Extruder_CleanNozzle_Image, *btn_Extruder_Info_Image;
    QLabel *lbl_Filament_SubMenu_Image, *lbl_Filament_SubMenu_Image_2, *lbl_SubMenuClose_1;
    QPushButton *btn_SubMenu_Close_1;
    QLabel *lbl_Filament_Load_Image, *lbl_Filament_UnLoad_Image, *lbl_Filament_Info_Image;
    QPushButton *btn_Filament_Load_Image, *btn_Filament_UnLoad_Image, *btn_Filament_Info_Image;
    QLabel *lbl_SetUp_SubMenu_Image, *lbl_SetUp_SubMenu_Image_2, *lbl_SubMenuClose_2;
    QPushButton *btn_SubMenu_Close_2;
    QLabel *lbl_SetUp_Jog_Image, *lbl_SetUp_Cal_Image, *lbl_SetUp_Zoff_Image, *lbl_SetUp_Others_Image_2,
        *lbl_FwUpgrade_Image, *lbl_WirelessSetup_Image, *lbl_SetUp_Info_Image;
    QPushButton *btn_SetUp_Jog_Image, *btn_SetUp_Cal_Image, *btn_SetUp_Zoff_Image, *btn_SetUp_Others_Image,
        *btn_FwUpgrade_Image, *btn_WirelessSetup_Info_Image, *btn_SetUp_Info_Image;
    QLabel *lbl_SetUp_UpNext, *lbl_Notice_2;
    QPushButton *btn_SetUp_UpNext, *btn_SetUp_DownNext;
    QLabel *lbl_SetUp_SubMenu_Image_3, *lbl_SetUp_SubMenu_Image_4, *lbl_SubMenuClose_5;
    QPushButton *btn_SubMenu_Close_5;
    QLabel *lbl_FwUpgrade_Image_2, *lbl_WirelessSetup_Image_2, *lbl_SetUp_Info_Image_2, *lbl_Notice_3;
    // Twins of the set-up entries for the short page. The handlers place them at run time, so
    // their first position matters little.
    QPushButton *btn_FwUpgrade_Image_2, *btn_WirelessSetup_Info_Image_2, *btn_SetUp_Info_Image_2;
    // Offline, complete, error and first-time pages.
    QLabel *lbl_OfflineMsg1, *lbl_OfflineMsg2, *lbl_OfflineMsg3;
    QPushButton *btn_TroubleshootOffline;
    QLabel *lblComleteMsg1, *lblComleteMsg2, *lblComleteMsg3, *label_5;
    QPushButton *btn_FindMoreTips, *btn_OnlineGallery;
    QLabel *lblErrorMsg, *lblErroCodeMsg2, *lblErroCodeMsg3, *lblErroCode_CS, *lbl_Telephone, *lbl_ErrorCodeTitle,
        *lbl_ErrorCode;
    QPushButton *btn_NeedHelp, *btn_ContactUs, *btn_Close;
    QLabel *label, *lbl_NoPrinterConnected_Image, *lbl_NoPrinterConnected, *lbl_Printer, *btn_Connecting_WB_Image;
    QPushButton *btn_Connecting_WB;
    QFrame *line_3;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);

private:
    // These steps take no argument, so the parents they build on must already be stored in the
    // members when they run.
    void setupTitleArea();
    void setupNoticeStack();
    void setupSingleMenu();
    void setupDualMenu();
    void setupSubMenus();
    void setupOtherPages();
};

} // namespace Ui
