/*
 * Holds the widget pointers of two dialogs, one that narrows the print history and one that shows
 * a calendar, so that dialog code can reach each widget as a member. Both classes split the work
 * in the usual Qt way, with setupUi() for the tree and retranslateUi() for its texts. The members
 * have no initial values, so none may be read before it has been assigned.
 */
#pragma once

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Only a pointer to the slider is kept here, so this declaration is enough; code that creates the
// slider or calls it has to include its header.
class QxtSpanSlider;

// The widget trees of the history filter and of its date picker.
namespace Ui {

class HistoryFilter
{
public:
    QLabel *lbl_TextContainsTitle;
    QLineEdit *lne_TextContainsValue;
    QPushButton *btn_cancel, *btn_ok;
    QLabel *lbl_Title, *lbl_back;
    QStackedWidget *stackedWidget;
    QWidget *page;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_2;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout;
    QWidget *widget;
    QPushButton *btn_Rating;
    QWidget *widget_rating;
    QCheckBox *checkBox, *checkBox_2, *checkBox_3, *checkBox_4, *checkBox_5, *checkBox_6, *checkBox_7;
    QLabel *label_3;
    QCheckBox *r_checkBox_all;
    QWidget *widget_2;
    QPushButton *btn_Printer;
    QWidget *widget_printerAM;
    QGridLayout *gridLayout_3;
    QCheckBox *p_checkBox_all_2, *checkBox_18;
    QWidget *widget_printer;
    QGridLayout *gridLayout;
    QCheckBox *p_checkBox_all;
    QWidget *widget_3;
    QPushButton *btn_Material;
    QWidget *widget_material;
    QGridLayout *gridLayout_2;
    QCheckBox *m_checkBox_all;
    QWidget *widget_FinishTime;
    QPushButton *btn_Finish_First, *btn_Finish_Second;
    QxtSpanSlider *horizontalSlider_fiter;
    QLabel *lbl_RangeValue, *lbl_PrintTimeTitle, *lbl_FinishTitle, *label;
    QWidget *page_2;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

class Canlendar
{
public:
    QLabel *lbl_title;
    QCalendarWidget *calendarWidget;
    QPushButton *pushButton;
    QLabel *lbl_back;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
