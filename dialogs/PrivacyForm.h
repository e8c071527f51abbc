#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The widget tree of the privacy overlay.
namespace Ui {

class Privacy
{
public:
    QWidget *widget_2;
    QWidget *widget;
    QPushButton *btn_disable;
    QPushButton *btn_allow;
    QLabel *lbl_content;
    QLabel *lbl_content2;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
