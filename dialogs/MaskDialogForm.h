/*
 * Holds the pointers through which the notice dialog reaches its widgets: a stacked widget, its
 * pages, and the labels, buttons and check box that belong to them. No pointer has an initial
 * value here, so setupUi must run on the dialog before any of them is read. The struct has no
 * destructor of its own, so deleting it does not delete the widgets it points to.
 */
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

// The widget tree of the notice dialog.
namespace Ui {

class MaskDialog
{
public:
    QGridLayout *gridLayout;
    QStackedWidget *stackedWidget;
    QWidget *page_Repair;
    QWidget *widget;
    QWidget *NoticeWidget;
    QLabel *lbl_RepairMsg;
    QPushButton *btn_YES;
    QPushButton *btn_NO;
    QWidget *page_SliceFail;
    QWidget *widget_2;
    QWidget *lbl_SlicefailMsg;
    QLabel *lbl_Warning_2;
    QPushButton *btn_OK;
    QWidget *page;
    QWidget *page_2;
    QPushButton *btn_YES_cleanNozzle;
    QPushButton *btn_NO_cleanNozzle;
    QWidget *NoticeWidget_2;
    QLabel *lbl_CleanNozzleMsg;
    QWidget *page_ColorInk;
    QLabel *lbl_ColorInkMsg_bk;
    QCheckBox *chk_DontShow;
    QLabel *lbl_ColorInkMsg;
    QPushButton *btn_OK_ColorInk;
    QLabel *lbl_ColorInkPic;
    QWidget *page_3;
    QLabel *lbl_Note;
    QPushButton *btn_ApplyModiSet;
    QPushButton *btn_Cancel;
    QWidget *page_ColorInkEmpty;
    QLabel *lbl_ColorInkEmpty_bk;
    QPushButton *btn_ColorInk_Purchase;
    QPushButton *btn_ColorInk_Cancel;
    QLabel *lbl_ColorInkEmpty_Title;
    QWidget *page_4;
    QPushButton *btn_OK_color;
    QLabel *lbl_RepairMsg_color;
    QWidget *page_Ink_Filament;
    QPushButton *btn_ColorInk_Cancel_2;
    QLabel *lbl_ColorInkEmpty_bk_2;
    QLabel *lbl_FilamentLow_Title;
    QPushButton *btn_ColorInk_Purchase_2;
    QLabel *lbl_ColorInkEmpty_Title_2;
    QLabel *lbl_FilamentLow_bk;
    QWidget *page_5;
    QPushButton *btn_NO__2nozzle;
    QWidget *NoticeWidget_3;
    QLabel *lbl_materialNotice;
    QPushButton *btn_YES_2nozzle;
    QWidget *page_6;
    QPushButton *btn_LHMsg_NO;
    QLabel *lbl_LayerHeightMsg;
    QPushButton *btn_LHMsg_YES;

    // As usual for a Qt form, this is called once, from the dialog's constructor, with the dialog
    // as the parent of the tree.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
