#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

// The widget tree of the record detail dialog: the record summary on the
// left, the slice settings in two tab pages (basic and detailed) on the
// right. The settings rows are built from tables; every label is reached
// by its object name through label().
namespace Ui {

class HistoryParameter
{
public:
    QLabel *lbl_Background_2, *lbl_Background, *lbl_Background_3, *lbl_Background_4, *lbl_Background_5;
    QLabel *lbl_TitleHistory, *lbl_TitleSetting;
    QStackedWidget *stackedWidget_2, *stackedWidget;
    QPushButton *btn_switchExturder1, *btn_switchExturder2, *btn_copy, *btn_ok;
    QWidget *page_General, *page_Professional, *page;
    QTabWidget *tabWidget, *tabWidget_2;
    QWidget *page_2, *page_3;
    QLabel *lbl_PreivewImageTitle, *lbl_PreivewImage;
    QWidget *widget_4;
    QWidget *widget_Rating, *widget_16;
    QLabel *lbl_RatingTitle;
    QPushButton *btn_RatingStar1, *btn_RatingStar2, *btn_RatingStar3, *btn_RatingStar4, *btn_RatingStar5;
    QWidget *widget_RatingNote;
    QLabel *lbl_NoteTitle;
    QPushButton *btn_RatingNote;
    QWidget *widget_NoteEdit;
    QTextEdit *textEdit_Note;
    QPushButton *btn_NoteEdit;

    // The label of that object name; a missing name is a programming error.
    QLabel *label(const char *name) const;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

private:
    QHash<QString, QLabel *> labels;
    // Object name and text key of every label retranslateUi sets from the tables.
    QList<QPair<const char *, const char *>> translated;
};

} // namespace Ui
