/*
 * Builds the widgets of the firmware upgrade page in code and gives them their texts. setupUi
 * creates a backdrop and a stack of five pages at fixed positions in a 370 by 820 area, fills in
 * the wording through retranslateUi and then connects the form's slots by object name. The page
 * logic reaches the widgets through the public pointers and switches the stack by page number, so
 * page order and object names both matter outside this code. The pointers are set only by setupUi,
 * which has to run before retranslateUi or any other use.
 */
#include "printer/FirmwareUpgradeForm.h"

#include "app/CalibriFont.h"
#include "dialogs/DialogLook.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace Ui {

using voz::dialoglook::addPage;

namespace {

// The Ui class is no QObject and has no tr of its own, so the translation context is named here
// and must match the one in the translation files. The lookup happens at each call, so a later
// call returns the text of the language installed by then.
QString tr(const char *key)
{
    return QCoreApplication::translate("FirmwareUpgrade", key);
}

// Coloured banner with a picture at its left edge. The indent counts from the left because the
// text is left-aligned, and it keeps wrapped lines clear of the picture: a banner 341 wide leaves
// at most 281 pixels for words.
QLabel *notice(QWidget *parent, const char *name, int x, int y, int w, int h, const char *style)
{
    QLabel *l = FilamentWizardLook::label(parent, name, x, y, w, h);
    l->setFont(calibri(12, true));
    l->setStyleSheet(QLatin1String(style));
    l->setWordWrap(true);
    l->setIndent(60);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The three sheets differ only in background colour and picture. Keep the picture at the left,
// since the indent set in notice() reserves room there and nowhere else.
const char *const kRedCross = "color: rgb(255, 255, 255); background-color: rgb(246, 111, 82); "
                              "image: url(:/DashBoard/Resource/ic_cross.png); border-width: 20px; image-position: left center;";
const char *const kRedNotice = "color: rgb(255, 255, 255); background-color: rgb(246, 111, 82); "
                               "image: url(:/DashBoard/Resource/ic_cali-notice.png); border-width: 20px; image-position: left center;";
const char *const kGreenNotice = "color: rgb(255, 255, 255); background-color: rgb(54, 185, 153); "
                                 "image: url(:/DashBoard/Resource/ic_cali-notice.png); border-width: 20px; image-position: left center;";

} // namespace

// Meant to run once per form: a second run would create another set of widgets and move the
// pointers to it.
void FirmwareUpgrade::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("FirmwareUpgrade"));
    form->resize(370, 820);
    // Siblings stack in creation order, so the backdrop has to be made before the stack to lie
    // beneath it.
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 370, 820);

    // Pages are added in the order of their numbers, 0 to 4. Callers select them by number, for
    // example downloadFile() shows the failed page with index 3, so a page inserted in between
    // would shift the later ones.
    page = addPage(stackedWidget, "page");
    FilamentWizardLook::line(page, "line");
    lbl_FirmwareAutoUpgrade = notice(page, "lbl_FirmwareAutoUpgrade", 10, 20, 341, 71, kGreenNotice);
    lbl_NewVersion = FilamentWizardLook::label(page, "lbl_NewVersion", 10, 100, 200, 30);
    lbl_NewVersion->setFont(calibri(12, true));
    lbl_NewVersion_Value = FilamentWizardLook::label(page, "lbl_NewVersion_Value", 210, 100, 141, 30);
    lbl_NewVersion_Value->setFont(calibri(12, true));
    lbl_NewVersion_Value->setStyleSheet(QStringLiteral("color:rgb(233, 87, 62);"));
    lbl_CurrentVersion = FilamentWizardLook::label(page, "lbl_CurrentVersion", 10, 140, 200, 30);
    lbl_CurrentVersion->setFont(calibri(12, true));
    lbl_CurrentVersion_Value = FilamentWizardLook::label(page, "lbl_CurrentVersion_Value", 210, 140, 141, 30);
    lbl_CurrentVersion_Value->setFont(calibri(12, true));
    ReleaseNoteScrollArea = new QScrollArea(page);
    ReleaseNoteScrollArea->setObjectName(QStringLiteral("ReleaseNoteScrollArea"));
    ReleaseNoteScrollArea->setGeometry(10, 210, 341, 131);
    ReleaseNoteScrollArea->setStyleSheet(QStringLiteral("background-color:white;"));
    ReleaseNoteScrollArea->setWidgetResizable(true);
    // Needs no parent here, because setWidget() below hands it to the scroll area, which then owns
    // it.
    auto *notes = new QWidget();
    notes->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    lbl_ReleaseNote_Title = FilamentWizardLook::label(notes, "lbl_ReleaseNote_Title", 8, 4, 320, 22);
    lbl_ReleaseNote_Title->setFont(calibri(12, true));
    lbl_ReleaseNote = FilamentWizardLook::label(notes, "lbl_ReleaseNote", 8, 28, 320, 200);
    lbl_ReleaseNote->setFont(calibri(11, false));
    lbl_ReleaseNote->setWordWrap(true);
    lbl_ReleaseNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels are placed by hand without a layout, so the resizable scroll area learns the
    // needed size only from this minimum. The notes end at 28 + 200 = 228, within 230, and the
    // view is 131 high, so the rest is reached by scrolling.
    notes->setMinimumSize(320, 230);
    ReleaseNoteScrollArea->setWidget(notes);
    lbl_ImageMissing = FilamentWizardLook::label(page, "lbl_ImageMissing", 10, 180, 341, 100);
    lbl_ImageMissing->setFont(calibri(11, true));
    lbl_ImageMissing->setStyleSheet(QStringLiteral("color:rgb(233, 87, 62);"));
    lbl_ImageMissing->setWordWrap(true);
    lbl_ImageMissing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Covers y 180 to 280 and so overlaps the release notes, which start at 210. It starts hidden,
    // and only one of the two is meant to be visible at a time.
    lbl_ImageMissing->hide();
    btn_FirmwareUpgrade_Cancel = SetupPageLook::commandButton(page, "btn_FirmwareUpgrade_Cancel", 10, 360, 71, 31, false);
    btn_FirmwareUpgrade_Upgrade = SetupPageLook::commandButton(page, "btn_FirmwareUpgrade_Upgrade", 209, 360, 142, 31, true);

    page_2 = addPage(stackedWidget, "page_2");
    FilamentWizardLook::line(page_2, "line_2");
    label = notice(page_2, "label", 10, 20, 341, 61, kRedNotice);
    label->setTextFormat(Qt::RichText);
    lbl_Message = FilamentWizardLook::label(page_2, "lbl_Message", 10, 100, 341, 40);
    lbl_Message->setFont(calibri(12, true));
    progressBar = new QProgressBar(page_2);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(10, 150, 341, 23);
    // Percent is just the starting scale. A download replaces the maximum with its byte count, and
    // a maximum of 0 later turns the bar into a busy indicator.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    page_3 = addPage(stackedWidget, "page_3");
    FilamentWizardLook::line(page_3, "line_3");
    lbl_NewVersion_2 = notice(page_3, "lbl_NewVersion_2", 10, 20, 341, 61, kGreenNotice);
    lbl_CurrentVersion_After = FilamentWizardLook::label(page_3, "lbl_CurrentVersion_After", 10, 100, 200, 30);
    lbl_CurrentVersion_After->setFont(calibri(12, true));
    lbl_CurrentVersion_Value_After = FilamentWizardLook::label(page_3, "lbl_CurrentVersion_Value_After", 210, 100, 141, 30);
    lbl_CurrentVersion_Value_After->setFont(calibri(12, true));
    btn_FirmwareUpgrade_OK = SetupPageLook::commandButton(page_3, "btn_FirmwareUpgrade_OK", 280, 150, 71, 31, true);

    page_4 = addPage(stackedWidget, "page_4");
    FilamentWizardLook::line(page_4, "line_4");
    label_2 = notice(page_4, "label_2", 10, 20, 341, 61, kRedCross);
    label_2->setTextFormat(Qt::RichText);
    lbl_Message_2 = FilamentWizardLook::label(page_4, "lbl_Message_2", 10, 100, 341, 40);
    lbl_Message_2->setFont(calibri(12, true));
    btn_FirmwareUpgrade_Cancel_2 = SetupPageLook::commandButton(page_4, "btn_FirmwareUpgrade_Cancel_2", 10, 150, 71, 31, false);
    btn_FirmwareUpgrade_Retry = SetupPageLook::commandButton(page_4, "btn_FirmwareUpgrade_Retry", 280, 150, 71, 31, true);

    page_5 = addPage(stackedWidget, "page_5");
    FilamentWizardLook::line(page_5, "line_5");
    lbl_Message_3 = FilamentWizardLook::label(page_5, "lbl_Message_3", 10, 20, 341, 40);
    lbl_Message_3->setFont(calibri(12, true));
    label_3 = notice(page_5, "label_3", 10, 70, 341, 61, kRedCross);
    label_3->setTextFormat(Qt::RichText);
    btn_FirmwareUpgrade_CancelViaUSB = SetupPageLook::commandButton(page_5, "btn_FirmwareUpgrade_CancelViaUSB", 280, 150, 71, 31, false);

    stackedWidget->setCurrentIndex(0);
    retranslateUi(form);
    // Has to come after the buttons exist and are named, since it searches the form's children by
    // object name: clicked of btn_FirmwareUpgrade_Retry goes to
    // on_btn_FirmwareUpgrade_Retry_clicked. Renaming either side still compiles, but the button
    // then does nothing.
    QMetaObject::connectSlotsByName(form);
}

// Can be run again after a language change, as it creates nothing. It also puts the default
// wording back into labels that change at run time, such as lbl_Message during a download, while
// the version value labels keep their contents.
void FirmwareUpgrade::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Form"));
    lbl_NewVersion->setText(tr("New Version Available"));
    lbl_CurrentVersion->setText(tr("Current Version"));
    lbl_CurrentVersion_After->setText(tr("Current Version"));
    btn_FirmwareUpgrade_Upgrade->setText(tr("UPGRADE NOW"));
    for (QPushButton *cancel : {btn_FirmwareUpgrade_Cancel, btn_FirmwareUpgrade_Cancel_2, btn_FirmwareUpgrade_CancelViaUSB})
        cancel->setText(tr("CANCEL"));
    btn_FirmwareUpgrade_OK->setText(tr("OK"));
    btn_FirmwareUpgrade_Retry->setText(tr("RETRY"));
    for (QPushButton *b : {btn_FirmwareUpgrade_Upgrade, btn_FirmwareUpgrade_Cancel, btn_FirmwareUpgrade_Cancel_2,
                           btn_FirmwareUpgrade_CancelViaUSB, btn_FirmwareUpgrade_OK, btn_FirmwareUpgrade_Retry})
        b->setStatusTip(tr("0"));
    lbl_ReleaseNote_Title->setText(tr("What's New with"));
    // The adjacent literals join into one translation key, so changing any part of the English
    // text loses its translation until the translation files follow.
    lbl_ReleaseNote->setText(tr("<html><head/><body><p>1. Fix the motor glitch when printing huge object</p>"
                                "<p>2. Adjust the temperature settings for small details</p>"
                                "<p>3. Fix incorrect display for printing estimated with object smaller than 5 cube mm</p>"
                                "<p>4. Improve overall stability</p></body></html>"));
    lbl_FirmwareAutoUpgrade->setText(tr("To ensure optimum printing performance, your printer will be updated now."));
    lbl_ImageMissing->setText(tr("This program does not include the firmware image for this printer. Press UPGRADE NOW "
                                 "to choose an image file from the printer's maker, or CANCEL to keep the current firmware."));
    lbl_Message->setText(tr("Updating printer firmware..."));
    label->setText(tr("<html><head/><body><p><span style=\" font-weight:600;\">DO NOT</span> power off your printer.</p></body></html>"));
    lbl_NewVersion_2->setText(tr("Firmware version is already updated."));
    label_2->setText(tr("<html><head/><body><p>Press <span style=\" font-weight:600;\">RETRY</span> to download the update file again. </p></body></html>"));
    lbl_Message_2->setText(tr("<html><head/><body><p>Firmware update failed...</p></body></html>"));
    lbl_Message_3->setText(tr("<html><head/><body><p>Firmware update</p></body></html>"));
    label_3->setText(tr("<html><head/><body><p>Please connect to the printer via <span style=\" font-weight:600;\">USB</span></p></body></html>"));
}

} // namespace Ui
