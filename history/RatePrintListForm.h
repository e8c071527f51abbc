#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

// The widget tree of one print-history row: the record page and the header
// page with the column titles, sort buttons and the filter button.
namespace Ui {

class RatePrintList
{
public:
    QStackedWidget *stackedWidget;
    QWidget *page_Text;
    QWidget *widget_2;
    QLabel *lbl_Preview;
    QLabel *lbl_Name, *lbl_Printer, *lbl_Material, *lbl_Finishedat, *lbl_PrintTime;
    QWidget *widget;
    QLabel *lbl_Star, *lbl_Star_2, *lbl_notStar, *lbl_Star_3, *lbl_Star_4, *lbl_Star_5;
    QPushButton *btn_Copy, *btn_Detail;
    QWidget *page_Title;
    QLabel *lbl_PreivewTitle;
    QLabel *lbl_NameTitle, *lbl_PrinterTitle, *lbl_MaterialTitle, *lbl_FinishedatTitle, *lbl_PrintTimeTitle,
        *lbl_RatingTitle;
    QPushButton *btn_UpName, *btn_DownName, *btn_UpPrinter, *btn_DownPrinter, *btn_UpMaterial, *btn_DownMaterial,
        *btn_UpFinishedat, *btn_DownFinishedat, *btn_UpPrintTime, *btn_DownPrintTime, *btn_UpRating,
        *btn_DownRating;
    QPushButton *pushButton, *btn_Filter;

    void setupUi(QWidget *row);
    void retranslateUi(QWidget *row);
};

} // namespace Ui
