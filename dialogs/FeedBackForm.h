/*
 * Gathers the widget pointers of the message dialog, spread over three pages of one stacked
 * widget, so that the dialog class can reach each widget directly, and declares the calls that
 * build the tree and set its texts.
 */
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

// The widget tree of the message dialog.
namespace Ui {

class FeedBack
{
public:
    // These pointers have no initialisers, so none may be read before setupUi has assigned it.
    QStackedWidget *stackedWidget;
    QWidget *page;
    QLabel *lbl_title;
    QLabel *lbl_content;
    QPushButton *btn_Yes;
    QPushButton *btn_No;
    QLabel *lbl_right;
    QLabel *lbl_left;
    QCheckBox *chk_FeedBack;
    QPushButton *btn_Cancel;
    QLabel *lbl_bottom;
    QWidget *page_2;
    QLabel *lbl_title_2;
    QPushButton *btn_AutoScale;
    QPushButton *btn_No_2;
    QPushButton *btn_Inch;
    QLabel *lbl_right_2;
    QLabel *lbl_bottom_2;
    QLabel *lbl_left_2;
    QLabel *lbl_content_2;
    QLabel *lbl_OriginalSize;
    QLabel *lbl_AfterScale;
    QLabel *lbl_AfterScaleInch;
    QWidget *page_3;
    QLabel *lbl_bottom_5;
    QLabel *lbl_left_5;
    QLabel *lbl_contentOBJ;
    QLabel *lbl_title_5;
    QLabel *lbl_right_5;
    QPushButton *btn_OK;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
    // The error page's text for an OBJ whose texture image is missing.
    static QString missingImageText();
};

} // namespace Ui
