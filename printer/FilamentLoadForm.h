#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QRoundProgressBar;
class QSlider;
class QStackedWidget;
class QWidget;

// The load-filament wizard's form: four content pages over a grey back and a
// button row that hides in one step.
namespace Ui {

class FilamentLoad
{
public:
    QLabel *lbl_Back;
    QStackedWidget *stackedWidget;
    QWidget *wig_FilamentLoad_First, *wig_FilamentLoad_Heating, *wig_FilamentLoad_Finish, *wig_FilamentLoad_Trouble;
    QFrame *line_3, *line, *line_2, *line_4;
    QLabel *lbl_FilamentLoad_First, *lbl_FilamentLoad_GuideImage;
    QLabel *lbl_FilamentLoad_Progress, *lbl_FilamentLoad_Unit, *lbl_FilamentLoad_Alert, *lbl_FilamentLoad_Guide_2;
    QRoundProgressBar *RoundBar;
    QSlider *Slider;
    QLabel *label, *lbl_FilamentLoad__FinishGuideImage, *lbl_FilamentLoad_Guide_1;
    QLabel *label_2;
    QStackedWidget *stackedWidget_Button;
    QWidget *wig_ButtonShow, *wig_ButtonHide;
    QLabel *lbl_FilamentLoad_Guide;
    QPushButton *btn_FilamentLoad_Cancel, *btn_FilamentLoad_Retry, *btn_FilamentLoad_Start;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
