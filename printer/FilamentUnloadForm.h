/*
 * Holds plain pointers to the widgets of the unload wizard, which setupUi creates and
 * retranslateUi fills with text.
 */
#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QRoundProgressBar;
class QSlider;
class QStackedWidget;
class QWidget;

// The unload-filament wizard's form, built like the load wizard's.
namespace Ui {

class FilamentUnload
{
public:
    // None of these pointers has a value before setupUi has run. The widgets belong to the form
    // passed to it, so they must not be used once that form is destroyed.
    QLabel *lbl_Back;
    QStackedWidget *stackedWidget;
    QWidget *wig_FilamentUnload_First, *wig_FilamentUnload_Heating, *wig_FilamentUnload_Finish,
        *wig_FilamentUnload_Trouble;
    QLabel *lbl_FilamentUnload_First, *lbl_FilamentUnload_GuideImage;
    QFrame *line_1, *line_2, *line_3, *line_4;
    QSlider *Slider;
    QLabel *lbl_FilamentUnload_Progress;
    QRoundProgressBar *RoundBar;
    QLabel *lbl_FilamentUnload_Unit_2, *lbl_FilamentUnload_Alert, *lbl_FilamentUnload_Detail;
    QLabel *label, *lbl_FilamentUnload__FinishGuideImage;
    QStackedWidget *stackedWidget_Button;
    QWidget *wig_ButtonShow, *wig_ButtonHide;
    QLabel *lbl_FilamentUnload_Guide_2;
    QPushButton *btn_FilamentUnload_Cancel, *btn_FilamentUnload_Retry, *btn_FilamentUnload_Start;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
