/*
 * Holds plain pointers to the widgets of one dialog; setupUi() sets them, so it has to run before
 * retranslateUi() or any other use.
 */
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class ElidedLabel;

// The widget tree of the About box.
namespace Ui {

// The class frees nothing: the widgets belong to the dialog passed to setupUi(), which deletes
// them.
class About
{
public:
    QWidget *widgetabout;
    QPushButton *btn_aboutvek;
    QPushButton *btn_support;
    QPushButton *btn_info;
    QLabel *label_10;
    QLabel *label_11;
    QLabel *testing_2;
    ElidedLabel *label_3;
    QLabel *label_4;
    QLabel *label_5;
    ElidedLabel *label_7;
    ElidedLabel *label;
    ElidedLabel *label_6;
    QLabel *lblBitInfo;
    QLabel *label_12;
    QLabel *lbl_border;
    QWidget *widget;
    QLabel *lbl_VUR;
    ElidedLabel *lblMaker;
    QLabel *label_2;
    QPushButton *Close;
    QLabel *lblVUR;
    QLabel *label_9;
    QLabel *label_8;
    QLabel *testing_4;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
