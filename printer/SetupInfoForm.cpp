/*
 * Builds the widgets of the printer information page and sets their texts. setupUi lays out a
 * fixed-size form whose scroll area holds one grid, adding captions and values from top to bottom
 * with a running row counter. It then calls retranslateUi for the texts and connects the page's
 * slots by object name. retranslateUi can run again on a language change, but it also puts "--" in
 * the values, so its caller has to fill them in afterwards.
 */
#include "printer/SetupInfoForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace Ui {

namespace {

// Makes one label of the grid. A value differs from a caption by the flag handed to calibri and by
// an indent of 10 pixels, which sets it in from the caption above it.
QLabel *infoCell(QWidget *parent, const char *name, bool value)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(calibri(12, value));
    if (value)
        l->setIndent(10);
    return l;
}

// Makes a horizontal separator for the grid. The caller adds it to the layout, which sets its
// position and width.
QFrame *raisedLine(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Raised);
    f->setLineWidth(3);
    f->setStyleSheet(QStringLiteral("color:rgb(198, 198, 198);"));
    return f;
}

} // namespace

// Assigns the member pointers, so it has to run before any of them is used. The object names set
// here are also what the slots are matched by, so renaming a widget means renaming its slot too.
void SetupInfo::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SetupInfo"));
    form->resize(370, 820);
    // Created first and as large as the form, so siblings made later are stacked above this
    // background.
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    btn_SetupInfo_OK = SetupPageLook::commandButton(form, "btn_SetupInfo_OK", 280, 530, 71, 31, true);
    line_3 = FilamentWizardLook::line(form, "line_3");
    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 365, 520);
    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(10, 20, 345, 480);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the content follow the width of the viewport instead of keeping its own size.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{background-color:transparent;}"
        "QScrollBar:vertical{width:4px;background:rgb(198, 198, 198);margin:0px;}"
        "QScrollBar::handle:vertical{background:rgb(92, 188, 202);min-height:20px;border-radius:2px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"));
    // Has no parent yet; setWidget below hands it to the scroll area, which then owns it and the
    // labels inside.
    scrollAreaWidgetContents_4 = new QWidget();
    scrollAreaWidgetContents_4->setObjectName(QStringLiteral("scrollAreaWidgetContents_4"));
    scrollAreaWidgetContents_4->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    gridLayout = new QGridLayout(scrollAreaWidgetContents_4);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    QWidget *c = scrollAreaWidgetContents_4;
    int row = 0;
    // Creates a caption and its value on two successive rows across all four columns. The pointers
    // are taken by reference so that the members themselves are set, and row moves on by two. The
    // first call uses rows 0 and 1, the second rows 2 and 3.
    const auto pair = [&](QLabel *&caption, QLabel *&value, const char *captionName, const char *valueName) {
        caption = infoCell(c, captionName, false);
        value = infoCell(c, valueName, true);
        gridLayout->addWidget(caption, row++, 0, 1, 4);
        gridLayout->addWidget(value, row++, 0, 1, 4);
    };
    pair(lbl_SetupInfo_PrinterName, lbl_SetupInfo_PrinterName_Value, "lbl_SetupInfo_PrinterName", "lbl_SetupInfo_PrinterName_Value");
    pair(lbl_SetupInfo_PrinterType, lbl_SetupInfo_PrinterType_Value, "lbl_SetupInfo_PrinterType", "lbl_SetupInfo_PrinterType_Value");
    // A long type name wraps within the column instead of widening the grid.
    lbl_SetupInfo_PrinterType_Value->setWordWrap(true);
    pair(lbl_SetupInfo_SerialNo, lbl_SetupInfo_SerialNo_Value, "lbl_SetupInfo_SerialNo", "lbl_SetupInfo_SerialNo_Value");
    pair(lbl_SetupInfo_FWVersion, lbl_SetupInfo_FWVersion_Value, "lbl_SetupInfo_FWVersion", "lbl_SetupInfo_FWVersion_Value");
    pair(lbl_SetupInfo_TotalPTime, lbl_SetupInfo_TotalPTime_Value, "lbl_SetupInfo_TotalPTime", "lbl_SetupInfo_TotalPTime_Value");
    pair(lbl_SetupInfo_LastTime, lbl_SetupInfo_LastTime_Value, "lbl_SetupInfo_LastTime", "lbl_SetupInfo_LastTime_Value");
    // The six pairs above took rows 0 to 11, so this line lands on row 12.
    line = raisedLine(c, "line");
    gridLayout->addWidget(line, row++, 0, 1, 4);
    pair(lbl_SetupInfo_ConnectionType, lbl_SetupInfo_ConnectionType_Value, "lbl_SetupInfo_ConnectionType",
         "lbl_SetupInfo_ConnectionType_Value");
    pair(lbl_SetupInfo_PrinterIP, lbl_SetupInfo_PrinterIP_Value, "lbl_SetupInfo_PrinterIP", "lbl_SetupInfo_PrinterIP_Value");
    pair(lbl_SetupInfo_WIFIMACAddress, lbl_SetupInfo_WIFIMACAddress_Value, "lbl_SetupInfo_WIFIMACAddress",
         "lbl_SetupInfo_WIFIMACAddress_Value");
    pair(lbl_SetupInfo_SSID, lbl_SetupInfo_SSID_Value, "lbl_SetupInfo_SSID", "lbl_SetupInfo_SSID_Value");
    pair(lbl_SetupInfo_WIFISignalStrength, lbl_SetupInfo_WIFISignalStrength_Value, "lbl_SetupInfo_WIFISignalStrength",
         "lbl_SetupInfo_WIFISignalStrength_Value");
    pair(lbl_SetupInfo_EthernetIP, lbl_SetupInfo_EthernetIP_Value, "lbl_SetupInfo_EthernetIP", "lbl_SetupInfo_EthernetIP_Value");
    pair(lbl_SetupInfo_EthernetMacAddress, lbl_SetupInfo_EthernetMacAddress_Value, "lbl_SetupInfo_EthernetMacAddress",
         "lbl_SetupInfo_EthernetMacAddress_Value");
    pair(lbl_SetupInfo_WIFIVersion, lbl_SetupInfo_WIFIVersion_Value, "lbl_SetupInfo_WIFIVersion", "lbl_SetupInfo_WIFIVersion_Value");
    // Eight more pairs filled rows 13 to 28, which puts this separator on row 29. The page hides
    // it together with the calibration block.
    line_2 = raisedLine(c, "line_2");
    gridLayout->addWidget(line_2, row++, 0, 1, 4);
    lbl_SetupInfo_Calibrate = infoCell(c, "lbl_SetupInfo_Calibrate", false);
    // row is not advanced here because the caption shares row 30 with the first three cells,
    // taking column 0 while they take columns 1 to 3.
    gridLayout->addWidget(lbl_SetupInfo_Calibrate, row, 0);
    // Cells read right to left in each of the three rows: 3 2 1, 6 5 4, 9 8 7.
    for (int n = 1; n <= 9; ++n) {
        // The local byte array keeps the name alive while infoCell copies it into the object name.
        const QByteArray name = "lbl_SetupInfo_Calibrate_Value_" + QByteArray::number(n);
        calibrateCells[n - 1] = infoCell(c, name.constData(), true);
        // For n = 5 the row offset is 4 / 3 = 1 and the column 3 - 4 % 3 = 2, the middle of the
        // block. For n = 9 they are 2 and 1, the bottom left cell.
        gridLayout->addWidget(calibrateCells[n - 1], row + (n - 1) / 3, 3 - (n - 1) % 3);
    }
    // The empty row below the cells takes the spare height, so the lines stay packed at the top
    // even when the page hides some of them.
    gridLayout->setRowStretch(row + 3, 1);
    scrollArea->setWidget(scrollAreaWidgetContents_4);
    // The last widget raised ends on top, so the OK button lies above the line and the scroll
    // area's container.
    widget->raise();
    line_3->raise();
    btn_SetupInfo_OK->raise();
    // Needs every label to exist already, as it writes to them through the members.
    retranslateUi(form);
    // Looks for the children of form by name, so it comes after they are created and the grid's
    // content has joined the scroll area. It links btn_SetupInfo_OK to
    // on_btn_SetupInfo_OK_clicked.
    QMetaObject::connectSlotsByName(form);
}

void SetupInfo::retranslateUi(QWidget *form)
{
    // This class is not a QObject and has no tr of its own. The context "SetupInfo" must match the
    // translation file; a key without a translation comes back unchanged.
    const auto tr = [](const char *key) { return QCoreApplication::translate("SetupInfo", key); };
    form->setWindowTitle(QString());
    btn_SetupInfo_OK->setText(tr("OK"));
    lbl_Back->setText(QString());
    // One entry per caption and value pair, so a new line on the page needs an entry here as well
    // as a pair call in setupUi.
    const struct
    {
        QLabel *caption, *value;
        const char *key;
    } lines[] = {{lbl_SetupInfo_PrinterName, lbl_SetupInfo_PrinterName_Value, "Printer Name"},
                 {lbl_SetupInfo_PrinterType, lbl_SetupInfo_PrinterType_Value, "Printer Type"},
                 {lbl_SetupInfo_SerialNo, lbl_SetupInfo_SerialNo_Value, "Serial Number"},
                 {lbl_SetupInfo_FWVersion, lbl_SetupInfo_FWVersion_Value, "Firmware Version"},
                 {lbl_SetupInfo_TotalPTime, lbl_SetupInfo_TotalPTime_Value, "Total Print Time"},
                 {lbl_SetupInfo_LastTime, lbl_SetupInfo_LastTime_Value, "Last Time"},
                 {lbl_SetupInfo_ConnectionType, lbl_SetupInfo_ConnectionType_Value, "Connection Type"},
                 {lbl_SetupInfo_PrinterIP, lbl_SetupInfo_PrinterIP_Value, "Printer WIFI IP"},
                 {lbl_SetupInfo_WIFIMACAddress, lbl_SetupInfo_WIFIMACAddress_Value, "WIFI MAC Address"},
                 {lbl_SetupInfo_SSID, lbl_SetupInfo_SSID_Value, "SSID"},
                 {lbl_SetupInfo_WIFISignalStrength, lbl_SetupInfo_WIFISignalStrength_Value, "WIFI Signal Strength"},
                 {lbl_SetupInfo_EthernetIP, lbl_SetupInfo_EthernetIP_Value, "Printer Ethernet IP"},
                 {lbl_SetupInfo_EthernetMacAddress, lbl_SetupInfo_EthernetMacAddress_Value, "Ethernet MAC Address"},
                 {lbl_SetupInfo_WIFIVersion, lbl_SetupInfo_WIFIVersion_Value, "WLAN Version"}};
    for (const auto &l : lines) {
        l.caption->setText(tr(l.key));
        // A placeholder that overwrites any value on display. SetupInfo::changeEvent fills the
        // values in again after this call.
        l.value->setText(QStringLiteral("--"));
    }
    lbl_SetupInfo_Calibrate->setText(tr("Calibrate Value"));
    for (QLabel *cell : calibrateCells)
        cell->setText(QStringLiteral("--"));
}

} // namespace Ui
