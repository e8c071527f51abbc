/*
 * Declares the widgets of both calibration pages and the two methods that create them and set
 * their texts. The wizard reaches straight into these members to show, hide and relabel them, so
 * renaming one affects its code too.
 */
#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The calibration wizard's form: page 0 the classic calibration with its
// animation, page 1 the level check with the bed picture and knob steps.
namespace Ui {

// Only holds pointers: they have no value until setupUi has run, and the widgets belong to their
// Qt parents, not to this class.
class SetupCalibrate
{
public:
    QStackedWidget *stackedWidget;
    // Page 0.
    QWidget *Calibration;
    QLabel *lbl_Back, *lbl_SetupCalibrate_GIF, *lbl_Back_1, *lbl_SetupCalibrate_Context, *lbl_SetupCalibrate_Note,
        *lbl_SetupCalibrate_SubTitle;
    QWidget *wig_SetupCalibrate_First;
    QPushButton *btn_SetupCalibrate_Cancel, *btn_SetupCalibrate_Trouble, *btn_SetupCalibrate_Finish,
        *btn_SetupCalibrate_Next, *btn_SetupCalibrate_Start;
    QFrame *line_4;
    // Page 1.
    QWidget *Calibration_new;
    QLabel *lbl_Back_5, *Img_CalibrateAdjust, *lbl_BackKnob, *lbl_RightKnob, *lbl_LeftKnob, *lbl_StepUp, *lbl_StepRight,
        *lbl_StepLeft;
    QLabel *Img_Upper_Left, *Img_Upper_Right, *img_Lower_Left_L, *img_Lower_Right_L, *img_Lower_Left_R, *img_Lower_Right_R;
    QLabel *lbl_SetupCalibrate_AlertImg_new, *lbl_SetupCalibrate_Alert_new, *lbl_SetupCalibrate_SubTitle_new,
        *lbl_SetupCalibrate_Context_new;
    QPushButton *btn_SetupCalibrate_Continue, *btn_SetupCalibrate_Cancel_new, *btn_SetupCalibrate_AdjustNow,
        *btn_SetupCalibrate_Finish_new, *btn_SetupCalibrate_Start_new, *btn_SetupCalibrate_Trouble_new;
    QFrame *line_3;

    void setupUi(QWidget *form);
    // Needs setupUi first; may be repeated.
    void retranslateUi(QWidget *form);
};

} // namespace Ui
