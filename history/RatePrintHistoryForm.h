#pragma once

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QWidget>

// The widget tree of the print-history window: a title strip over three
// pages (the record list, "no matching records" and loading).
namespace Ui {

class RatePrintHistory
{
public:
    QLabel *lbl_Title;
    QStackedWidget *stackedWidget;
    QWidget *page_list;
    QLabel *lbl_back, *label;
    QPushButton *btn_Close, *btn_NextPage, *btn_PreviousPage;
    QListView *listView;
    QWidget *widget;
    QLabel *lbl_Preivew, *lbl_Name, *lbl_Printer, *lbl_Material, *lbl_Finishedat, *lbl_PrintTime, *lbl_Rating;
    QPushButton *btn_Filter;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QListWidget *listWidget_Preview;
    QListWidget *listWidget_Title;
    QWidget *page_notfound;
    QPushButton *btn_Back, *btn_TryAgain;
    QWidget *widget_notFound;
    QLabel *lbl_magnifier, *lbl_notFound;
    QWidget *page_loading;
    QSlider *Slider_progressbar;
    QLabel *lbl_ProgressText;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
