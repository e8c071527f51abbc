#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The Z-offset page's form: the Before and After values in their boxes, the
// Down and Up steps, and CANCEL, DEFAULT and ACCEPT.
namespace Ui {

class SetupZOffset
{
public:
    QLabel *lbl_Back, *lbl_SetupZOffset, *lbl_SetupZOffset_BeforeValue_Image, *lbl_SetupZOffset_AfterValue_Image;
    QFrame *line_3;
    QPushButton *btn_SetupZOffset_Before, *btn_SetupZOffset_After;
    QLineEdit *lne_SetupZOffset_BeforeValue, *lne_SetupZOffset_AfterValue;
    QLabel *lbl_SetupZOffset_BeforeUnit, *lbl_SetupZOffset_AfterUnit, *lbl_SetupZOffset_Down, *lbl_SetupZOffset_Up;
    QPushButton *btn_SetupZOffset_Down, *btn_SetupZOffset_Up;
    QPushButton *btn_SetupZOffset_Cancel, *btn_SetupZOffset_Default, *btn_SetupZOffset_Accept;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
