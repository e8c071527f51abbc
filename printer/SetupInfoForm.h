/*
 * Declares the set of widget pointers that the information page works through, and the two
 * functions that create the widgets and set their texts.
 */
#pragma once

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The printer information page's form: caption and value lines in a scroll
// area, the calibration block of nine cells, and OK.
namespace Ui {

// Not a widget itself: it holds plain pointers, unset until setupUi has run. The widgets belong to
// the form's Qt object tree, so deleting this object leaves them alone.
class SetupInfo
{
public:
    QLabel *lbl_Back;
    QFrame *line_3, *line, *line_2;
    QWidget *widget, *scrollAreaWidgetContents_4;
    QScrollArea *scrollArea;
    QGridLayout *gridLayout;
    QLabel *lbl_SetupInfo_PrinterName, *lbl_SetupInfo_PrinterName_Value;
    QLabel *lbl_SetupInfo_PrinterType, *lbl_SetupInfo_PrinterType_Value;
    QLabel *lbl_SetupInfo_SerialNo, *lbl_SetupInfo_SerialNo_Value;
    QLabel *lbl_SetupInfo_FWVersion, *lbl_SetupInfo_FWVersion_Value;
    QLabel *lbl_SetupInfo_TotalPTime, *lbl_SetupInfo_TotalPTime_Value;
    QLabel *lbl_SetupInfo_LastTime, *lbl_SetupInfo_LastTime_Value;
    QLabel *lbl_SetupInfo_ConnectionType, *lbl_SetupInfo_ConnectionType_Value;
    QLabel *lbl_SetupInfo_PrinterIP, *lbl_SetupInfo_PrinterIP_Value;
    QLabel *lbl_SetupInfo_WIFIMACAddress, *lbl_SetupInfo_WIFIMACAddress_Value;
    QLabel *lbl_SetupInfo_SSID, *lbl_SetupInfo_SSID_Value;
    QLabel *lbl_SetupInfo_WIFISignalStrength, *lbl_SetupInfo_WIFISignalStrength_Value;
    QLabel *lbl_SetupInfo_EthernetIP, *lbl_SetupInfo_EthernetIP_Value;
    QLabel *lbl_SetupInfo_EthernetMacAddress, *lbl_SetupInfo_EthernetMacAddress_Value;
    QLabel *lbl_SetupInfo_WIFIVersion, *lbl_SetupInfo_WIFIVersion_Value;
    QLabel *lbl_SetupInfo_Calibrate;
    // Index 0 holds the cell numbered 1, so cell n is at n - 1.
    QLabel *calibrateCells[9];   // lbl_SetupInfo_Calibrate_Value_1 to _9
    QPushButton *btn_SetupInfo_OK;

    // Meant to run once per form, before any member is read.
    void setupUi(QWidget *form);
    // Can be called repeatedly after setupUi; it also resets the values to "--".
    void retranslateUi(QWidget *form);
};

} // namespace Ui
