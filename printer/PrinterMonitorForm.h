#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The camera page's form: the picture, Snap Shot and Open Image, the
// snapshot folder with Change, and BACK.
namespace Ui {

class PrinterMonitor
{
public:
    QLabel *lbl_Back_3, *lbl_modelPreview_back, *lbl_modelPreview, *lbl_path, *lbl_change;
    QPushButton *btn_capture_back, *btn_openImage_back, *btn_capture, *btn_openImage, *btn_openFolder, *btn_modiPath,
        *btn_back;
    QFrame *line_2;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
