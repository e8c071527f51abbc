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
    // The header page, made only for the header row (setupTitlePage).
    QWidget *page_Title = nullptr;
    QLabel *lbl_PreivewTitle = nullptr;
    QLabel *lbl_NameTitle = nullptr, *lbl_PrinterTitle = nullptr, *lbl_MaterialTitle = nullptr,
           *lbl_FinishedatTitle = nullptr, *lbl_PrintTimeTitle = nullptr, *lbl_RatingTitle = nullptr;
    QPushButton *btn_UpName = nullptr, *btn_DownName = nullptr, *btn_UpPrinter = nullptr, *btn_DownPrinter = nullptr,
                *btn_UpMaterial = nullptr, *btn_DownMaterial = nullptr, *btn_UpFinishedat = nullptr,
                *btn_DownFinishedat = nullptr, *btn_UpPrintTime = nullptr, *btn_DownPrintTime = nullptr,
                *btn_UpRating = nullptr, *btn_DownRating = nullptr;
    QPushButton *pushButton = nullptr, *btn_Filter = nullptr;

    // The record page; a page of records never shows the header page, so
    // that one is made on first use.
    void setupUi(QWidget *row);
    void setupTitlePage(QWidget *row);
    void retranslateUi(QWidget *row);
    // The look of record rows and the header, set once on the widget that
    // holds the lists rather than on each row and button.
    static QString sharedStyleSheet();
};

} // namespace Ui
