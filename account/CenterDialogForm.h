/*
 * Holds the pointers to the update dialog's widgets, which setupUi creates and retranslateUi
 * labels.
 */
#pragma once

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>

// The widget tree of the update dialog: offer, download and failure pages.
namespace Ui {

class CenterDialog
{
public:
    // The pointers have no value until setupUi has run. Qt's parent chain under the dialog owns
    // the widgets, so deleting this object frees none of them and must not try to.
    QStackedWidget *stackedWidget;
    QWidget *page_1SWUpdate;
    QLabel *lbl_1_TitleBG, *lbl_1_Title, *lbl_1_TitleIcon, *lbl_1_TitleContent, *lbl_1_TitleContent_alert;
    QFrame *line_1;
    QLabel *lbl_1_TitleReleaseNote;
    QScrollArea *scrollArea_1SWUpdate;
    QWidget *scrollAreaWidget_1SWUpdate;
    QGridLayout *gridLayout;
    QLabel *lbl_1_ReleaseNote;
    QLabel *lbl_1_TitleBG_2, *lbl_1_TitleBG_3, *lbl_1_TitleBG_4;
    QPushButton *btn_1_NO, *btn_1_YES;

    QWidget *page_2SWDownload;
    QLabel *lbl_2_TitleBG, *lbl_2_Title;
    QPushButton *btnCancelDownload;
    QLabel *lbl_2_SWName, *lbl_2_Progress;
    QProgressBar *pro_2;
    QLabel *lbl_2_TitleBG_2, *lbl_2_TitleBG_3, *lbl_2_TitleBG_4;

    QWidget *page_3SWDownloadFail;
    QLabel *lbl_3_TitleBG, *lbl_3_Title, *lbl_3_SWName, *lbl_3_Fail;
    QPushButton *btn_3_OK;
    QLabel *lbl_3_TitleBG_2, *lbl_3_TitleBG_3, *lbl_3_TitleBG_4;

    // Calls retranslateUi itself, so a caller needs that one only after a change of language.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
