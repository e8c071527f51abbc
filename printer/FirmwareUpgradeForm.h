#pragma once

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The firmware upgrade page's form: versions, progress, done, failed and
// "connect over USB", one page each.
namespace Ui {

class FirmwareUpgrade
{
public:
    QLabel *lbl_Back;
    QStackedWidget *stackedWidget;
    QWidget *page, *page_2, *page_3, *page_4, *page_5;
    // Page 0: versions.
    QLabel *lbl_NewVersion, *lbl_NewVersion_Value, *lbl_CurrentVersion, *lbl_CurrentVersion_Value;
    QScrollArea *ReleaseNoteScrollArea;
    QLabel *lbl_ReleaseNote_Title, *lbl_ReleaseNote, *lbl_FirmwareAutoUpgrade;
    // Shown in place of the release notes when the program lacks the image a printer needs.
    QLabel *lbl_ImageMissing;
    QPushButton *btn_FirmwareUpgrade_Cancel, *btn_FirmwareUpgrade_Upgrade;
    // Page 1: progress.
    QLabel *lbl_Message, *label;
    QProgressBar *progressBar;
    // Page 2: done.
    QLabel *lbl_NewVersion_2, *lbl_CurrentVersion_After, *lbl_CurrentVersion_Value_After;
    QPushButton *btn_FirmwareUpgrade_OK;
    // Page 3: failed.
    QLabel *label_2, *lbl_Message_2;
    QPushButton *btn_FirmwareUpgrade_Retry, *btn_FirmwareUpgrade_Cancel_2;
    // Page 4: USB needed.
    QLabel *lbl_Message_3, *label_3;
    QPushButton *btn_FirmwareUpgrade_CancelViaUSB;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
