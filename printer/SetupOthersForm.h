#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The switches page's form: the buzzer and auto-level switches with their
// Off and On labels, and CANCEL, DEFAULT and OK.
namespace Ui {

class SetupOthers
{
public:
    QLabel *lbl_Back_2, *lbl_Back;
    QFrame *line_1, *line_2, *line_3;
    QLabel *lbl_SetupOthers_Buzzer, *lbl_SetupOthers_Buzzer_Off, *lbl_SetupOthers_Buzzer_image, *lbl_SetupOthers_Buzzer_On;
    QPushButton *btn_SetupOthers_Buzzer;
    QWidget *AutoLevelWidget;
    QLabel *lbl_SetupOthers_AutoLevel, *lbl_SetuptOthers_AutoLevel_Off, *lbl_SetupOthers_AutoLevel_image,
        *lbl_SetuptOthers_AutoLevel_On;
    QPushButton *btn_SetupOthers_AutoLevel;
    QPushButton *btn_SetupOthers_Cancel, *btn_SetupOthers_Restore, *btn_SetupOthers_OK;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
