/*
 * Builds and drives a frameless notice dialog whose eleven pages share one stacked widget. setupUi
 * places the widgets at fixed positions and wires each button to accept or reject. showNotice then
 * sizes the fonts, fills in the texts and icons that vary and selects the page for a notice
 * number; confirmNotice, given the same number, does the follow-up work for notices 5 and 8.
 * showGcodeTemperatureNotice only writes the text of the temperature page, so showNotice(6) is
 * still needed to bring that page up. A language change sets the default texts and a few fonts
 * again.
 */
#include "dialogs/MaskDialog.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ServiceSettings.h"
#include "dialogs/DialogLook.h"
#include "dialogs/MaskDialogForm.h"
#include "preview/gcode/TemperatureLimits.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QPixmap>
#include <QSettings>
#include <QUrl>

namespace {

using voz::dialoglook::addPage;
using voz::dialoglook::makeButton;

const char *const kMessageLabelStyle =
    "color: rgb(255, 255, 255);\n"
    "background-color: rgb(246, 111, 82);\n"
    "image: url(:/DashBoard/Resource/ic_cali-notice.png);\n"
    "image-position: left center;";
// The same orange as the message style but without the icon, so a title laid over a message bar
// blends into it.
const char *const kTitleLabelStyle =
    "color: rgb(255, 255, 255);\n"
    "background-color: rgb(246, 111, 82);";
const char *const kNoteLabelStyle =
    "color: rgb(239, 239, 239);\n"
    "background-color: rgb(0, 85, 255,160);\n"
    "image: url(:/DashBoard/Resource/ic_cali-notice.png);\n"
    "image-position: left center;";

// A negative indent leaves the label's own default in place; the callers that pass 58 to 65 do so
// to move the text clear of the icon that the style sheet draws at the left edge. AutoText means
// that a message which looks like HTML is rendered as rich text.
QLabel *noticeLabel(QWidget *parent, const char *name, const QRect &geometry, const char *style, int indent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    QFont font = calibri(12);
    font.setWeight(QFont::Normal);
    label->setFont(font);
    label->setFrameShape(QFrame::NoFrame);
    label->setTextFormat(Qt::AutoText);
    label->setScaledContents(true);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QString::fromLatin1(style));
    if (indent >= 0)
        label->setIndent(indent);
    return label;
}

// The minimum size wins over a smaller geometry, so a box comes out at least 360 by 71 whatever
// rectangle is passed.
QWidget *makeBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setMinimumSize(360, 71);
    return box;
}

// A free function has no tr of its own, so the MaskDialog context is named by hand. A key without
// a translation comes back unchanged, which means that keys such as L_NOZZLE depend on an
// installed translation for readable wording.
QString maskDialogText(const char *key)
{
    return QCoreApplication::translate("MaskDialog", key);
}

} // namespace

// The order of the addPage calls fixes the page indexes, 0 for page_Repair up to 10 for page_6,
// and showNotice selects pages by these numbers. A page inserted in the middle shifts all later
// ones, so the indexes in showNotice have to change with it.
void Ui::MaskDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MaskDialog"));
    dialog->resize(380, 3000);
    dialog->setMinimumSize(380, 0);
    dialog->setStyleSheet(QStringLiteral("background-color: rgba(158, 158, 158,100);"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // With no margins the stack fills the dialog, so the fixed coordinates used on the pages count
    // from the dialog's own corner.
    gridLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    page_Repair = addPage(stackedWidget, "page_Repair");
    widget = new QWidget(page_Repair);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 380, 3000);
    widget->setStyleSheet(QString());
    NoticeWidget = makeBox(widget, "NoticeWidget", QRect(10, 270, 360, 71));
    lbl_RepairMsg = noticeLabel(NoticeWidget, "lbl_RepairMsg", QRect(10, 0, 339, 71), kMessageLabelStyle, 65);
    btn_YES = makeButton(widget, "btn_YES", QRect(300, 360, 56, 30), true);
    btn_NO = makeButton(widget, "btn_NO", QRect(230, 360, 56, 30), false);

    page_SliceFail = addPage(stackedWidget, "page_SliceFail");
    widget_2 = new QWidget(page_SliceFail);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setGeometry(0, 0, 380, 3000);
    lbl_SlicefailMsg = makeBox(widget_2, "lbl_SlicefailMsg", QRect(10, 270, 360, 71));
    lbl_Warning_2 = noticeLabel(lbl_SlicefailMsg, "lbl_Warning_2", QRect(10, 0, 339, 71), kMessageLabelStyle, 65);
    btn_OK = makeButton(widget_2, "btn_OK", QRect(300, 360, 56, 30), true);

    // Nothing is placed on this page here, but it holds index 2, which showNotice selects for
    // notice 2. Removing it would move every later page down by one.
    page = addPage(stackedWidget, "page");

    page_2 = addPage(stackedWidget, "page_2");
    btn_YES_cleanNozzle = makeButton(page_2, "btn_YES_cleanNozzle", QRect(300, 270, 56, 30), true);
    btn_NO_cleanNozzle = makeButton(page_2, "btn_NO_cleanNozzle", QRect(230, 270, 56, 30), false);
    NoticeWidget_2 = makeBox(page_2, "NoticeWidget_2", QRect(10, 40, 360, 221));
    lbl_CleanNozzleMsg =
        noticeLabel(NoticeWidget_2, "lbl_CleanNozzleMsg", QRect(10, 0, 339, 211), kMessageLabelStyle, 58);

    page_ColorInk = addPage(stackedWidget, "page_ColorInk");
    lbl_ColorInkMsg_bk = noticeLabel(page_ColorInk, "lbl_ColorInkMsg_bk", QRect(20, 60, 340, 421), kTitleLabelStyle, -1);
    chk_DontShow = new QCheckBox(page_ColorInk);
    chk_DontShow->setObjectName(QStringLiteral("chk_DontShow"));
    chk_DontShow->setGeometry(55, 440, 211, 20);
    chk_DontShow->setFont(calibri(12));
    chk_DontShow->setStyleSheet(QStringLiteral(
        "QCheckBox{color: rgb(255, 255, 255);\nbackground-color: transparent;}"
        "QCheckBox::indicator{width: 14px; height: 14px; border: 1px solid rgb(255, 255, 255);}"
        "QCheckBox::indicator:checked{background-color: rgb(255, 255, 255);}"));
    lbl_ColorInkMsg = noticeLabel(page_ColorInk, "lbl_ColorInkMsg", QRect(20, 250, 331, 231), kMessageLabelStyle, 63);
    btn_OK_ColorInk = makeButton(page_ColorInk, "btn_OK_ColorInk", QRect(265, 440, 71, 30), true);
    lbl_ColorInkPic = noticeLabel(page_ColorInk, "lbl_ColorInkPic", QRect(70, 80, 260, 180), kTitleLabelStyle, -1);
    // Siblings created later lie on top. The message label covers y 250 to 480 and is created
    // after the check box at y 440, so without the raise below it would hide the box and keep
    // clicks from reaching it. The backdrop goes to the bottom for the same reason.
    lbl_ColorInkMsg_bk->lower();
    chk_DontShow->raise();

    page_3 = addPage(stackedWidget, "page_3");
    lbl_Note = noticeLabel(page_3, "lbl_Note", QRect(20, 70, 341, 261), kNoteLabelStyle, 63);
    btn_ApplyModiSet = makeButton(page_3, "btn_ApplyModiSet", QRect(170, 290, 181, 30), true);
    btn_Cancel = makeButton(page_3, "btn_Cancel", QRect(30, 290, 56, 30), false);

    page_ColorInkEmpty = addPage(stackedWidget, "page_ColorInkEmpty");
    lbl_ColorInkEmpty_bk =
        noticeLabel(page_ColorInkEmpty, "lbl_ColorInkEmpty_bk", QRect(24, 56, 332, 64), kMessageLabelStyle, -1);
    btn_ColorInk_Purchase = makeButton(page_ColorInkEmpty, "btn_ColorInk_Purchase", QRect(88, 128, 130, 54), true, 9);
    btn_ColorInk_Cancel = makeButton(page_ColorInkEmpty, "btn_ColorInk_Cancel", QRect(226, 128, 130, 54), false, 9);
    // Created after the backdrop so that it lies on top of it, and it starts 60 pixels further
    // right, at x 84 against 24, which leaves the backdrop's icon visible. The ink and filament
    // page repeats this arrangement twice, with x 90 against 30.
    lbl_ColorInkEmpty_Title =
        noticeLabel(page_ColorInkEmpty, "lbl_ColorInkEmpty_Title", QRect(84, 56, 271, 64), kTitleLabelStyle, -1);

    page_4 = addPage(stackedWidget, "page_4");
    btn_OK_color = makeButton(page_4, "btn_OK_color", QRect(295, 380, 61, 30), true);
    lbl_RepairMsg_color = noticeLabel(page_4, "lbl_RepairMsg_color", QRect(20, 270, 339, 91), kMessageLabelStyle, 65);

    page_Ink_Filament = addPage(stackedWidget, "page_Ink_Filament");
    btn_ColorInk_Cancel_2 =
        makeButton(page_Ink_Filament, "btn_ColorInk_Cancel_2", QRect(232, 215, 130, 54), false, 9);
    lbl_ColorInkEmpty_bk_2 =
        noticeLabel(page_Ink_Filament, "lbl_ColorInkEmpty_bk_2", QRect(30, 66, 332, 64), kMessageLabelStyle, -1);
    btn_ColorInk_Purchase_2 =
        makeButton(page_Ink_Filament, "btn_ColorInk_Purchase_2", QRect(94, 215, 130, 54), true, 9);
    lbl_ColorInkEmpty_Title_2 =
        noticeLabel(page_Ink_Filament, "lbl_ColorInkEmpty_Title_2", QRect(90, 66, 271, 64), kTitleLabelStyle, -1);
    lbl_FilamentLow_bk =
        noticeLabel(page_Ink_Filament, "lbl_FilamentLow_bk", QRect(30, 140, 332, 64), kMessageLabelStyle, -1);
    lbl_FilamentLow_Title =
        noticeLabel(page_Ink_Filament, "lbl_FilamentLow_Title", QRect(90, 140, 271, 64), kTitleLabelStyle, -1);
    // This size lasts until showNotice(8) or showNotice(10) gives the two buttons of its page
    // their icons and sets 32 by 32 instead.
    for (QPushButton *button : {btn_ColorInk_Purchase, btn_ColorInk_Cancel, btn_ColorInk_Purchase_2,
                                btn_ColorInk_Cancel_2})
        button->setIconSize(QSize(60, 50));

    page_5 = addPage(stackedWidget, "page_5");
    btn_NO__2nozzle = makeButton(page_5, "btn_NO__2nozzle", QRect(230, 320, 56, 30), false);
    NoticeWidget_3 = makeBox(page_5, "NoticeWidget_3", QRect(10, 190, 360, 101));
    lbl_materialNotice =
        noticeLabel(NoticeWidget_3, "lbl_materialNotice", QRect(10, 0, 339, 111), kMessageLabelStyle, 65);
    btn_YES_2nozzle = makeButton(page_5, "btn_YES_2nozzle", QRect(300, 320, 56, 30), true);

    page_6 = addPage(stackedWidget, "page_6");
    btn_LHMsg_NO = makeButton(page_6, "btn_LHMsg_NO", QRect(230, 350, 56, 30), false);
    lbl_LayerHeightMsg = noticeLabel(page_6, "lbl_LayerHeightMsg", QRect(20, 220, 339, 121), kMessageLabelStyle, 65);
    btn_LHMsg_YES = makeButton(page_6, "btn_LHMsg_YES", QRect(300, 350, 56, 30), true);

    gridLayout->addWidget(stackedWidget, 0, 0, 1, 1);
    // Every widget has to exist by now, because retranslateUi writes to all the pages without
    // checking a pointer.
    retranslateUi(dialog);

    // Affirmative and acknowledging buttons end the dialog with Accepted, the refusing ones in the
    // next loop with Rejected. A new button has to join one of the two lists or a click on it will
    // not close the dialog. Both loops come before connectSlotsByName, so accept or reject runs
    // ahead of a slot that is connected there by name.
    for (QPushButton *button : {btn_YES, btn_OK, btn_YES_cleanNozzle, btn_OK_ColorInk, btn_ApplyModiSet,
                                btn_ColorInk_Purchase, btn_OK_color, btn_ColorInk_Purchase_2, btn_YES_2nozzle,
                                btn_LHMsg_YES})
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    for (QPushButton *button : {btn_NO, btn_NO_cleanNozzle, btn_Cancel, btn_ColorInk_Cancel, btn_ColorInk_Cancel_2,
                                btn_NO__2nozzle, btn_LHMsg_NO})
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    // Index 10 is the layer height page, the last one added; it stays current until showNotice
    // picks another.
    stackedWidget->setCurrentIndex(10);
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the default texts. Messages written by showNotice, showShoppingNotice, showTwoTextNotice or
// showGcodeTemperatureNotice are overwritten here, so those calls have to come after this one.
void Ui::MaskDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(maskDialogText("Dialog"));
    lbl_RepairMsg->setText(maskDialogText("Problem found with the model.\nDo you want VOZuveza to auto repair the object?"));
    btn_YES->setText(maskDialogText("YES"));
    btn_NO->setText(maskDialogText("NO"));
    lbl_Warning_2->setText(maskDialogText("Slicing failed.\nCheck your model file type and try again."));
    btn_OK->setText(maskDialogText("OK"));
    btn_YES_cleanNozzle->setText(maskDialogText("YES"));
    btn_NO_cleanNozzle->setText(maskDialogText("NO"));
    lbl_CleanNozzleMsg->setText(maskDialogText(
        "Please clean the printer head(s).\nIt is advised to clean the printer nozzle(s) after every 25-hour of "
        "printing. Do you want to do it now?\n\nNote: Regular maintenance on nozzle(s) is essential to maximum the "
        "service life of the printheads and to ensure printing quality."));
    lbl_ColorInkMsg_bk->setText(QString());
    chk_DontShow->setText(maskDialogText("Don't show me today"));
    lbl_ColorInkMsg->setText(maskDialogText(
        "If you don't plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from "
        "the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.\n\n"
        "When you print again, don't forget to calibrate the machine after reinserting the ink cartridge.\n"));
    btn_OK_ColorInk->setText(maskDialogText("OK"));
    lbl_ColorInkPic->setText(QString());
    // Stays only until showGcodeTemperatureNotice writes the temperatures and limits that it
    // worked out.
    lbl_Note->setText(maskDialogText(
        "G-code contains an unsupported temperature setting\n(Nozzle: 299\u00b0C, Printbed:  139\u00b0C)\n\n\n"
        "You can print with our modified setting\n(Nozzle: 299\u00b0C will be changed to 240\u00b0C, Printbed: "
        "139\u00b0C will be changed to 90\u00b0C)"));
    btn_ApplyModiSet->setText(maskDialogText("Apply modified setting"));
    btn_Cancel->setText(maskDialogText("Cancel"));
    lbl_ColorInkEmpty_bk->setText(QString());
    btn_ColorInk_Purchase->setText(maskDialogText("Buy Now"));
    btn_ColorInk_Cancel->setText(maskDialogText("CANCEL"));
    lbl_ColorInkEmpty_Title->setText(maskDialogText("Insufficient ink, please replace (\u00a7) ink cartridges."));
    btn_OK_color->setText(maskDialogText("OK"));
    lbl_RepairMsg_color->setText(maskDialogText(
        "Problem found with the model.\nWe detected a hole in your model's mesh. This may affect your print "
        "quality."));
    btn_ColorInk_Cancel_2->setText(maskDialogText("CANCEL"));
    lbl_ColorInkEmpty_bk_2->setText(QString());
    lbl_FilamentLow_Title->setText(maskDialogText("Insufficient ink, please replace (\u00a7) ink cartridges."));
    btn_ColorInk_Purchase_2->setText(maskDialogText("Buy Now"));
    lbl_ColorInkEmpty_Title_2->setText(maskDialogText("Insufficient ink, please replace (\u00a7) ink cartridges."));
    lbl_FilamentLow_bk->setText(QString());
    btn_NO__2nozzle->setText(maskDialogText("NO"));
    lbl_materialNotice->setText(maskDialogText(
        "The materials loaded in both extruders don't combine well together. Are you sure you want to use these "
        "material settings?\n"));
    btn_YES_2nozzle->setText(maskDialogText("YES"));
    btn_LHMsg_NO->setText(maskDialogText("NO"));
    lbl_LayerHeightMsg->setText(
        maskDialogText("Layer height is too small, and thus some problems may occur when slicing. Continue?"));
    btn_LHMsg_YES->setText(maskDialogText("YES"));
}

MaskDialog::MaskDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MaskDialog)
{
    // Flags first: changing them once the form exists repolishes all of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Lets what lies behind the window show through the form's background, whose alpha is 100 out
    // of 255. Qt wants this set before the dialog is first shown, and on Windows it works only
    // together with the frameless flag.
    setAttribute(Qt::WA_TranslucentBackground);
}

MaskDialog::~MaskDialog()
{
    // Frees the form object itself. The widgets are children of the dialog, so the base class
    // destructor deletes them after this body has run.
    delete ui;
}

// Sets the fonts on all the pages, not just the current one, since findChildren searches the whole
// tree under the stack. Buttons start from 12 points, or 10 in Japanese, and labels from 12,
// before the density step is applied. It runs on each showNotice, so a font set elsewhere lasts
// only until the next notice.
void MaskDialog::applyNoticeFonts()
{
    // The translation supplies the language name under this key. Without one the key itself comes
    // back, matches neither Japanese nor Thai, and the default sizes apply.
    const QString language = tr("current_language");
    const int step = voz::densityStep(1, 4);
    const QFont small = voz::reducedFont(calibri(9), step);
    const QFont buttonFont = voz::reducedFont(calibri(language == QLatin1String("Japanese") ? 10 : 12), step);
    const QFont labelFont = voz::reducedFont(calibri(12), step);
    const bool thai = language == QLatin1String("Thai");

    for (QPushButton *button : ui->stackedWidget->findChildren<QPushButton *>()) {
        button->setFont(buttonFont);
        // A QCheckBox is not a QPushButton, so the search does not return it and it has to be
        // given the button font by hand.
        ui->chk_DontShow->setFont(buttonFont);
        if (thai)
            ui->lbl_materialNotice->setFont(small);
    }
    for (QLabel *label : ui->stackedWidget->findChildren<QLabel *>()) {
        label->setFont(labelFont);
        // The loop also reaches lbl_materialNotice and gives it the 12-point label font, so the
        // smaller Thai font, based on 9 points, has to be put back afterwards. Setting it once
        // before the loop would have no lasting effect.
        if (thai)
            ui->lbl_materialNotice->setFont(small);
    }
}

// Maps a notice number to a page and prepares that page; it neither shows nor runs the dialog.
// Notices 3 and 4 share page 3, and 5 and 7 share page 4, so the numbers drift apart from the
// indexes: notice 6 is page 5 and notice 12 is page 10. An unlisted number leaves the current page
// in place, though the fonts are still set.
void MaskDialog::showNotice(int notice)
{
    applyNoticeFonts();

    const QSize cartIcon(32, 32);
    switch (notice) {
    case 0:
    case 1:
    case 2:
        ui->stackedWidget->setCurrentIndex(notice);
        break;
    case 3:
    case 4:
        // Notices 3 and 4 differ only in the 25 or 15 hours they name, so the text is written anew
        // each time rather than left from the other one. Passing all three strings to a single arg
        // call fills the markers in one pass, so a percent sign inside a translation is not taken
        // for a marker.
        ui->lbl_CleanNozzleMsg->setText(
            QStringLiteral("%1\n%2\n\n%3")
                .arg(tr("Please clean the printer head(s)."),
                     notice == 3 ? tr("It is advised to clean the printer nozzle(s) after every 25-hour of printing. "
                                      "Do you want to do it now?")
                                 : tr("It is advised to clean the printer nozzle(s) after every 15-hour of printing. "
                                      "Do you want to do it now?"),
                     tr("Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the "
                        "printheads and to ensure printing quality.")));
        ui->stackedWidget->setCurrentIndex(3);
        break;
    case 5:
    case 7: {
        const QPixmap picture(QStringLiteral(":/REDEzuzaru/Resource/diagram-remove-ink3X.png"));
        ui->lbl_ColorInkPic->setPixmap(picture.scaled(ui->lbl_ColorInkPic->width(), ui->lbl_ColorInkPic->height(),
                                                      Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (notice == 5)
            ui->lbl_ColorInkMsg->setText(
                tr("If you don't plan on printing for 24 hours or more, we recommend that you remove the ink "
                   "cartridge from the printer and replace its cap. This will protect the ink from drying out and "
                   "prolong its lifespan."));
        else
            ui->lbl_ColorInkMsg->setText(
                tr("In order to prevent your ink cartridges from drying out when printing models without ink,  we "
                   "recommend removing the ink cartridges and attaching their storage caps. This will protect the "
                   "ink from drying out and prolong its lifespan when not in use."));
        // Notice 7 uses the same page without the check box, because confirmNotice stores the
        // choice for notice 5 only. The call has to cover both cases, as an earlier notice 7 may
        // have left the box hidden.
        ui->chk_DontShow->setVisible(notice == 5);
        ui->stackedWidget->setCurrentIndex(4);
        break;
    }
    case 6:
        ui->stackedWidget->setCurrentIndex(5);
        break;
    case 8:
    case 10: {
        // Each of the two pages has its own pair of buttons: notice 8 works on page 6, notice 10
        // on page 8.
        QPushButton *purchase = notice == 8 ? ui->btn_ColorInk_Purchase : ui->btn_ColorInk_Purchase_2;
        QPushButton *cancel = notice == 8 ? ui->btn_ColorInk_Cancel : ui->btn_ColorInk_Cancel_2;
        purchase->setIcon(QIcon(QStringLiteral(":/REDEzuzaru/Resource/icon-shopping-cart3x.png")));
        purchase->setIconSize(cartIcon);
        cancel->setIcon(QIcon(QStringLiteral(":/REDEzuzaru/Resource/icon-cancel3x.png")));
        cancel->setIconSize(cartIcon);
        ui->stackedWidget->setCurrentIndex(notice == 8 ? 6 : 8);
        break;
    }
    case 9:
        ui->stackedWidget->setCurrentIndex(7);
        break;
    case 11:
        ui->stackedWidget->setCurrentIndex(9);
        break;
    case 12:
        ui->stackedWidget->setCurrentIndex(10);
        break;
    default:
        break;
    }
}

// showNotice(8) brings up the page but does not touch its title, so the caller's message replaces
// the default sentence as a whole, § sign included.
void MaskDialog::showShoppingNotice(const QString &message)
{
    showNotice(8);
    ui->lbl_ColorInkEmpty_Title->setText(message);
}

// The ink message goes in the upper bar, at y 66, and the filament message in the lower one, at y
// 140. Both replace default texts that showNotice(10) leaves alone.
void MaskDialog::showTwoTextNotice(const QString &inkMessage, const QString &filamentMessage)
{
    showNotice(10);
    ui->lbl_ColorInkEmpty_Title_2->setText(inkMessage);
    ui->lbl_FilamentLow_Title->setText(filamentMessage);
}

// Reports the box as it stands now; the stored date is not consulted.
bool MaskDialog::dontShowTodayTicked() const
{
    return ui->chk_DontShow->isChecked();
}

// Changes only the tick. The date is written by confirmNotice, and only for notice 5.
void MaskDialog::setDontShowTodayTicked(bool ticked)
{
    ui->chk_DontShow->setChecked(ticked);
}

// The dialog does not remember which notice is up, so the caller has to pass the number it gave to
// showNotice. Numbers other than 5 and 8 do nothing here.
void MaskDialog::confirmNotice(int notice)
{
    if (notice == 5) {
        // An unticked box leaves a date stored earlier as it is; nothing is erased. currentDate is
        // the local calendar day without a time, which suits a choice that holds for today.
        if (ui->chk_DontShow->isChecked()) {
            QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
            settings.setValue(QStringLiteral("ColorInkCHKDate"), QDate::currentDate());
        }
    } else if (notice == 8) {
        // The shop page is a setting with no built-in address: unset, nothing opens.
        const QString shop = voz::ServiceSettings::shopPage();
        if (!shop.isEmpty())
            QDesktopServices::openUrl(QUrl(shop));
    }
}

// Each pair holds a status first and the temperature as text second. A status containing MAX or
// MIN marks that value as out of range, and the matching limit becomes its replacement. The result
// goes into lbl_Note, with a wording for the nozzle alone, the bed alone or both.
void MaskDialog::showGcodeTemperatureNotice(std::pair<QString, QString> nozzle, std::pair<QString, QString> bed,
                                            QString code)
{
    // pick writes these four only when a status names a limit, so they are emptied first;
    // otherwise the values of the previous call would show up again.
    nozzleShown.clear();
    bedShown.clear();
    nozzleTarget.clear();
    bedTarget.clear();
    nozzleStatus = nozzle.first;
    nozzleValue = nozzle.second;
    bedStatus = bed.first;
    bedValue = bed.second;
    modelCode = code;

    // The same limits the G-code import writes into the file.
    TemperatureLimits limits;
    // An empty code keeps the limits that TemperatureLimits starts with. When the code is that of
    // the current model, the second argument comes from the shared currentPrinter; otherwise the
    // code itself serves for both.
    if (!modelCode.isEmpty())
        limits = lookUpTemperatureLimits(
            modelCode, modelCode == currentModelCode() ? currentPrinter.PrinterModels : modelCode);
    nozzleMin = QString::number(limits.nozzleMin);
    nozzleMax = QString::number(limits.nozzleMax);
    bedMin = QString::number(limits.bedMin);
    bedMax = QString::number(limits.bedMax);

    // MAX is tested first, so a status containing both words counts as too high. With neither
    // word, shown and target stay empty, and an empty shown tells the text choice below that there
    // is nothing to report for that part. The match is case-sensitive. For example, a MAX status
    // with the value 299 and an upper limit of 240 gives shown 299 and target 240.
    auto pick = [](const QString &status, const QString &value, const QString &max, const QString &min,
                   QString &shown, QString &target) {
        if (status.contains(QLatin1String("MAX"))) {
            shown = value;
            target = max;
        } else if (status.contains(QLatin1String("MIN"))) {
            shown = value;
            target = min;
        }
    };
    pick(nozzleStatus, nozzleValue, nozzleMax, nozzleMin, nozzleShown, nozzleTarget);
    pick(bedStatus, bedValue, bedMax, bedMin, bedShown, bedTarget);
    qDebug() << Q_FUNC_INFO << __LINE__ << "gcodetemp__" << nozzleShown;
    qDebug() << Q_FUNC_INFO << __LINE__ << "bedtemp__" << bedShown;

    // Codes that begin with one of these prefixes get the nozzle-only text, even when the bed
    // status has filled bedShown.
    const bool noHeatedBed = modelCode.startsWith(QLatin1String("ts1JP0A0"))
                             || modelCode.startsWith(QLatin1String("ts1JSOA0"))
                             || modelCode.startsWith(QLatin1String("ts1JPWA0"));
    const QString degree = QStringLiteral("\u00b0C");
    const QString unsupported = maskDialogText("L_GCODE_UNSUPPORT_TEMPERATURE");
    const QString modified = maskDialogText("L_GCODE_PRINT_MODI_SET");
    const QString changedTo = maskDialogText("L_GCODE_CHANGED_TO");
    const QString nozzleWord = maskDialogText("L_NOZZLE");
    const QString bedWord = maskDialogText("L_PRINT_BED");

    QString text;
    if (noHeatedBed || bedShown.isEmpty()) {
        text = unsupported + QStringLiteral("\n(") + nozzleWord + QStringLiteral(": ") + nozzleShown + degree
               + QStringLiteral(")\r\n\r\n")
               + QStringLiteral("%1\r\n(%2: %3\u00b0C %4 %5\u00b0C)")
                     .arg(modified, nozzleWord, nozzleShown, changedTo, nozzleTarget);
    } else if (!nozzleShown.isEmpty()) {
        // Both parts are out of range. With a nozzle at 299 limited to 240 and a bed at 139
        // limited to 90, the first bracket lists 299 and 139 and the second pairs 299 with 240 and
        // 139 with 90. %4 appears twice because both halves share the same linking words, so eight
        // arguments fill nine places.
        text = unsupported + QStringLiteral("\r\n(") + nozzleWord + QStringLiteral(": ") + nozzleShown + degree
               + QStringLiteral(", ") + bedWord + QStringLiteral(": ") + bedShown + degree
               + QStringLiteral(")\r\n\r\n")
               + QStringLiteral("%1\r\n(%2: %3\u00b0C %4 %5 \u00b0C, %6: %7\u00b0C %4 %8\u00b0C)")
                     .arg(modified, nozzleWord, nozzleShown, changedTo, nozzleTarget, bedWord, bedShown, bedTarget);
    } else {
        text = unsupported + QStringLiteral("\r\n(") + bedWord + QStringLiteral(": ") + bedShown + degree
               + QStringLiteral(")\r\n\r\n")
               + QStringLiteral("%1\r\n(%2: %3\u00b0C %4 %5\u00b0C)")
                     .arg(modified, bedWord, bedShown, changedTo, bedTarget);
    }
    ui->lbl_Note->setText(text);
}

void MaskDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The base class has handled the event by now. The default texts go in first and the fonts
    // that depend on the language follow.
    ui->retranslateUi(this);
    QFont font = calibri(12);
    // Set before the Japanese size is applied to font, so the material notice keeps 12 points
    // there and only the two purchase buttons drop to 10. In Thai it is the other way round: the
    // notice drops to 9 and the buttons stay at 12. No density step is applied here; the next
    // showNotice sets these fonts again with it.
    ui->lbl_materialNotice->setFont(font);
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese"))
        font.setPointSize(10);
    else if (language == QLatin1String("Thai"))
        ui->lbl_materialNotice->setFont(calibri(9));
    ui->btn_ColorInk_Purchase->setFont(font);
    ui->btn_ColorInk_Purchase_2->setFont(font);
}
