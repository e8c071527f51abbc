/*
 * Shows the program's questions and error notices in one frameless dialog with three stacked
 * pages: a general message, the small-object question and a larger error page. setupUi() builds
 * the pages once; preparePage() then chooses page, text and buttons from a type and option pair,
 * and has to run before the dialog is shown for a new message. The button slots store a number in
 * resultCode through closeWith() and close the dialog. That number, not the dialog's own result,
 * tells Yes, No and Cancel apart, since close() rejects the dialog for all three.
 */
#include "dialogs/FeedBack.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "dialogs/DialogLook.h"
#include "dialogs/FeedBackForm.h"
#include "preview/FormChild.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const char *const kTitleStyle = "color: rgb(255, 255, 255);\nbackground-color: rgb(100, 100, 100);";

using voz::dialoglook::addPage;
using voz::dialoglook::makeButton;

QFont titleFont()
{
    QFont font = calibri(19);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

QLabel *makeTitle(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *label = formChild<QLabel>(parent, name, geometry);
    label->setFont(titleFont());
    label->setStyleSheet(QString::fromLatin1(kTitleStyle));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// An empty label filled with the edge colour serves as a line; these lines stand in for the frame
// that the window flags take away.
QLabel *makeEdge(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *label = formChild<QLabel>(parent, name, geometry);
    label->setStyleSheet(QString::fromLatin1(voz::dialoglook::kEdgeStyle));
    return label;
}

// With topLeft off, the text stays at the label's default place, left and centred in height.
// Automatic text format lets the same label take plain text and HTML, such as the default text of
// lbl_content.
QLabel *makeText(QWidget *parent, const char *name, const QRect &geometry, int points, bool topLeft)
{
    QLabel *label = formChild<QLabel>(parent, name, geometry);
    label->setFont(calibri(points));
    label->setTextFormat(Qt::AutoText);
    label->setWordWrap(true);
    label->setScaledContents(true);
    if (topLeft)
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QString number(float value)
{
    // Six significant digits without trailing zeros: 12.5 stays "12.5", while 1234567 becomes
    // "1.23457e+06".
    return QString::number(double(value), 'g', 6);
}

} // namespace

// The pages are added in the order page, page_2, page_3, which gives them the indexes 0, 1 and 2
// that preparePage() selects by number.
void Ui::FeedBack::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("FeedBack"));
    dialog->resize(500, 280);
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 500, 280);

    // This page is drawn for 420 x 205: the right edge starts at 415 and is 5 wide, the bottom
    // edge starts at 200 and is 5 high. preparePage() shrinks the dialog to that size.
    page = addPage(stackedWidget, "page");
    lbl_title = makeTitle(page, "lbl_title", QRect(0, 0, 420, 41));
    lbl_content = makeText(page, "lbl_content", QRect(40, 60, 361, 81), 12, true);
    btn_Yes = makeButton(page, "btn_Yes", QRect(290, 150, 91, 31), true);
    btn_No = makeButton(page, "btn_No", QRect(190, 150, 91, 31), false);
    lbl_right = makeEdge(page, "lbl_right", QRect(415, 0, 5, 200));
    lbl_left = makeEdge(page, "lbl_left", QRect(0, 0, 5, 200));
    chk_FeedBack = new QCheckBox(page);
    chk_FeedBack->setObjectName(QStringLiteral("chk_FeedBack"));
    chk_FeedBack->setGeometry(10, 65, 16, 16);
    chk_FeedBack->setFont(calibri(9));
    chk_FeedBack->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    chk_FeedBack->setChecked(false);
    btn_Cancel = makeButton(page, "btn_Cancel", QRect(90, 150, 91, 31), false);
    lbl_bottom = makeEdge(page, "lbl_bottom", QRect(-40, 200, 460, 5));

    page_2 = addPage(stackedWidget, "page_2");
    lbl_title_2 = makeTitle(page_2, "lbl_title_2", QRect(0, 0, 501, 41));
    btn_AutoScale = makeButton(page_2, "btn_AutoScale", QRect(360, 230, 110, 31), true);
    btn_No_2 = makeButton(page_2, "btn_No_2", QRect(40, 230, 110, 31), false);
    btn_Inch = makeButton(page_2, "btn_Inch", QRect(170, 230, 171, 31), false);
    lbl_right_2 = makeEdge(page_2, "lbl_right_2", QRect(495, 30, 5, 250));
    lbl_bottom_2 = makeEdge(page_2, "lbl_bottom_2", QRect(0, 276, 500, 5));
    lbl_left_2 = makeEdge(page_2, "lbl_left_2", QRect(0, 30, 5, 250));
    lbl_content_2 = makeText(page_2, "lbl_content_2", QRect(10, 50, 471, 41), 13, true);
    lbl_OriginalSize = makeText(page_2, "lbl_OriginalSize", QRect(10, 90, 471, 41), 11, false);
    lbl_AfterScale = makeText(page_2, "lbl_AfterScale", QRect(10, 170, 481, 41), 11, false);
    lbl_AfterScaleInch = makeText(page_2, "lbl_AfterScaleInch", QRect(10, 130, 481, 41), 11, false);

    page_3 = addPage(stackedWidget, "page_3");
    lbl_bottom_5 = makeEdge(page_3, "lbl_bottom_5", QRect(0, 276, 500, 5));
    lbl_left_5 = makeEdge(page_3, "lbl_left_5", QRect(0, 30, 5, 260));
    lbl_contentOBJ = formChild<QLabel>(page_3, "lbl_contentOBJ", QRect(20, 50, 471, 181));
    QFont objFont = calibri(11);
    objFont.setWeight(50);
    lbl_contentOBJ->setFont(objFont);
    lbl_contentOBJ->setWordWrap(true);
    lbl_title_5 = makeTitle(page_3, "lbl_title_5", QRect(0, 0, 501, 41));
    lbl_right_5 = makeEdge(page_3, "lbl_right_5", QRect(496, 30, 5, 260));
    btn_OK = makeButton(page_3, "btn_OK", QRect(360, 240, 110, 31), false);

    retranslateUi(dialog);
    // These run before the slots that connectSlotsByName() adds below, because Qt calls the slots
    // of a signal in the order of connection. btn_No_2 and btn_AutoScale therefore end the dialog
    // first, and closeWith() stores the code afterwards, still before a blocking exec() returns.
    QObject::connect(btn_No_2, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(btn_OK, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(btn_AutoScale, &QPushButton::clicked, dialog, &QDialog::accept);
    stackedWidget->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(dialog);
}

// Used for both the default text and option 4 of preparePage(), so that the two stay alike.
QString Ui::FeedBack::missingImageText()
{
    return QCoreApplication::translate(
        "FeedBack", "Unable to find the image file when loading this model.\n\nPlease check that the image file is in "
                    "the same folder as the 3D model file(.obj) and material file(.png)\nPlease check that material "
                    "file (.mtl) has the correct image file name.");
}

// Writes the default texts, with bare %1 markers in the size lines. preparePage() replaces them,
// so it has to run after this.
void Ui::FeedBack::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *key) { return QCoreApplication::translate("FeedBack", key); };
    dialog->setWindowTitle(QString());
    lbl_title->setText(tr("Auto FeedBack"));
    lbl_content->setText(tr("<html><head/><body><p>I would like to participate in the user experience improvement "
                            "program, system parameters  will be sent to VUR printing automatically.</p></body></html>"));
    btn_Yes->setText(tr("Close"));
    btn_No->setText(tr("No"));
    chk_FeedBack->setText(QString());
    btn_Cancel->setText(tr("Cancel"));
    lbl_title_2->setText(tr("Object is too small"));
    btn_AutoScale->setText(tr("Auto Scale"));
    btn_No_2->setText(tr("No"));
    btn_Inch->setText(tr("Import in inches"));
    lbl_content_2->setText(tr("Selected object is small. Do you want to scale it up?"));
    lbl_OriginalSize->setText(tr("\uff0eOriginal size of the object is %1 X %2 X %3"));
    lbl_AfterScale->setText(tr("\uff0eAuto scale it to %1X %2 X %3"));
    lbl_AfterScaleInch->setText(tr("\uff0eImport in inches (scale it to) %1X %2 X %3"));
    lbl_contentOBJ->setText(missingImageText());
    lbl_title_5->setText(tr("VOZazaro - Error"));
    btn_OK->setText(tr("OK"));
}

FeedBack::FeedBack(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FeedBack)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui->btn_Cancel->hide();
    ui->btn_No->hide();
    ui->btn_Inch->hide();

    // The translation supplies the language's name under this key. Without one, tr() returns the
    // key itself, and none of the tests below match. The names are compared letter for letter,
    // "Ukranian" included.
    const QString language = tr("current_language");
    ui->lbl_content->setFont(calibri(language == QLatin1String("Japanese") ? 12 : 10));
    if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian"))
        ui->btn_AutoScale->setFont(calibri(9));
    if (language == QLatin1String("Japanese"))
        ui->btn_Cancel->setFont(calibri(7));
    if (language == QLatin1String("Portuguese"))
        ui->lbl_content_2->setFont(calibri(12));

    // Comes after the language choices above because it starts from the font each label has now.
    // It runs once per dialog: a second pass would apply the step to fonts that already had it.
    for (QLabel *label : findChildren<QLabel *>()) {
        const bool titleOfSmallPage = label == ui->lbl_content_2 || label == ui->lbl_title_2;
        label->setFont(voz::reducedFont(label->font(), voz::densityStep(1, titleOfSmallPage ? 4 : 3)));
    }
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setFont(voz::reducedFont(button->font(), voz::densityStep(1, 3)));
}

FeedBack::~FeedBack()
{
    delete ui;
}

// Resets the dialog to the general page with one Yes button, then lets the first matching branch
// change it. A pair that matches no branch keeps that page with whatever text lbl_content had
// before. For several types text is a value put into the message; for type 2 it only chooses the
// message, and for type 8 it is the message.
void FeedBack::preparePage(int type, int option, QString text)
{
    pageType_ = type;
    // Also moves the window to the origin, so a position has to be set after this call.
    setGeometry(0, 0, 420, 205);
    ui->stackedWidget->resize(420, 205);
    ui->stackedWidget->setCurrentIndex(0);
    // The slots below store 0 to 3, so 99 remains when the dialog is closed without one of them,
    // as by the Escape key.
    resultCode = 99;
    ui->lbl_title->setText(tr("Oops"));
    ui->chk_FeedBack->hide();
    ui->btn_Cancel->hide();
    ui->btn_No->hide();
    ui->btn_No->setText(tr("No"));
    ui->btn_Yes->setText(tr("Yes"));
    // Puts the button back, as the workspace message below moves it.
    ui->btn_Cancel->move(90, 150);
    // The :hover style follows this attribute. Clearing it keeps a button that was under the
    // pointer at the last close from showing cyan when the dialog is used again.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAttribute(Qt::WA_UnderMouse, false);

    const QString language = tr("current_language");
    // Has to run after the reset above, since it overrides the 420 x 205 size and page 0 chosen
    // there.
    auto showErrorPage = [this]() {
        setGeometry(0, 0, 500, 280);
        ui->stackedWidget->resize(500, 280);
        ui->stackedWidget->setCurrentIndex(2);
    };

    if (type == 0 && option == 1) {
        ui->btn_Yes->setText(tr("OK"));
        ui->lbl_content->setText(tr("Unable to open the file. Log in with your DEZadiderar account to open the file. "
                                    "If this doesn't work, try downloading the file again."));
    } else if (type == 1 && option == 3) {
        ui->lbl_content->setText(tr("Do you want to save file before creating new project? If you don't save, "
                                    "changes will be permanently lost."));
        ui->btn_Cancel->show();
        ui->btn_No->show();
    } else if (type == 2 && option == 2) {
        if (text == QLatin1String("ply")) {
            const bool smaller = language == QLatin1String("French") || language == QLatin1String("Russian")
                                 || language == QLatin1String("Ukranian");
            ui->lbl_content->setFont(voz::reducedFont(calibri(smaller ? 10 : 11), voz::densityStep(1, 3)));
            ui->lbl_content->setText(
                tr("When loading this file format, the texture mapping information was lost, continue?"));
            ui->btn_No->show();
        } else {
            ui->lbl_content->setText(tr("Workspace will be reset."));
            // Takes the place of the hidden btn_No, next to btn_Yes at x 290.
            ui->btn_Cancel->move(190, 150);
            ui->btn_Cancel->show();
        }
    } else if (type == 3 && option == 1) {
        ui->btn_Yes->setText(tr("OK"));
        ui->lbl_content->setText(
            tr("Cannot render the selected file/nThe file has missing or damaged file contents."));
    } else if (type == 4 && option == 1) {
        ui->btn_Yes->setText(tr("OK"));
        ui->lbl_content->setText(tr("Cannot save with this file format %1").arg(text));
    } else if (type == 5 && option == 2) {
        // The size lines come from members rather than from text. They are read here, so setting
        // them after this call does not change the labels.
        ui->btn_Inch->show();
        ui->lbl_OriginalSize->setText(tr("\uff0eOriginal size of the object is (%1) X (%2) X (%3)")
                                          .arg(number(originalSize_.x()), number(originalSize_.y()),
                                               number(originalSize_.z())));
        ui->lbl_AfterScale->setText(tr("\uff0eAuto scale it to %1X %2 X %3")
                                        .arg(number(autoScaledSize_.x()), number(autoScaledSize_.y()),
                                             number(autoScaledSize_.z())));
        ui->lbl_AfterScaleInch->setText(tr("\uff0eImport in inches (Scale it to) (%1 X %2 X %3")
                                            .arg(number(inchScaledSize_.x()), number(inchScaledSize_.y()),
                                                 number(inchScaledSize_.z())));
        // Replaces the constructor's font for this button. French gets 10 points and Russian 9; a
        // language not named here keeps 12. The density step is applied again because calibri()
        // starts from a fresh font.
        int points = 12;
        if (language == QLatin1String("Spanish"))
            points = 11;
        else if (language == QLatin1String("French") || language == QLatin1String("Italian")
                 || language == QLatin1String("Thai"))
            points = 10;
        else if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian"))
            points = 9;
        ui->btn_AutoScale->setFont(voz::reducedFont(calibri(points), voz::densityStep(1, 3)));
        setGeometry(0, 0, 500, 280);
        ui->stackedWidget->resize(500, 280);
        ui->stackedWidget->setCurrentIndex(1);
    } else if (type == 6 && option == 2) {
        ui->lbl_content->setText(tr("Object is too large. Do you want to auto resize object?"));
        ui->btn_No->show();
    } else if (type == 7 && option == 2) {
        ui->lbl_content->setText(tr("Profile already existing, Overwrite or Rename?"));
        // The codes stay tied to the buttons: Overwrite is btn_No and stores 1, Rename is btn_Yes
        // and stores 0.
        ui->btn_No->setText(QStringLiteral("Overwrite"));
        ui->btn_Yes->setText(tr("Rename"));
        ui->btn_No->show();
    } else if (type == 10) {
        // Why a model file could not be opened, when it is not damaged content.
        ui->btn_Yes->setText(tr("OK"));
        // Option 3, and any number without a test of its own, ends in the last message, about
        // unsupported parts. Options 6, 10, 12 and 13 put text into the message, so the caller has
        // to supply it.
        if (option == 1)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThis file format is not supported."));
        else if (option == 2)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThe file cannot be read. Check that it "
                                        "exists and that you are allowed to read it."));
        else if (option == 4)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThe 3MF package has no model part: the "
                                        "part that holds the 3D model is missing."));
        else if (option == 5)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThis file is not a G-code file."));
        else if (option == 6)
            ui->lbl_content->setText(tr("Cannot open %1/nThere is no file of this name.").arg(text));
        else if (option == 7)
            ui->lbl_content->setText(tr("Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be "
                                        "opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not "
                                        "have."));
        else if (option == 8)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThe scene is too large: it makes more than "
                                        "5,000,000 triangles, or its files hold more than 512 MB."));
        else if (option == 9)
            ui->lbl_content->setText(tr("Cannot open the selected file/nReading the scene took longer than 3 "
                                        "minutes and was stopped."));
        else if (option == 10)
            ui->lbl_content->setText(tr("Cannot open %1/nThis is a folder, not a file.").arg(text));
        else if (option == 11)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThe scene's files inline one another more "
                                        "than 8 levels deep, or a file inlines itself."));
        else if (option == 12)
            ui->lbl_content->setText(tr("Cannot open %1/nThis is a device, a pipe or a socket, not a file.").arg(text));
        else if (option == 13)
            ui->lbl_content->setText(tr("Cannot open the selected file/nThe scene inlines %1, which is a device, a "
                                        "pipe or a socket, not a file.")
                                         .arg(text));
        else if (option == 14)
            ui->lbl_content->setText(tr("Cannot open the selected file/nA file the scene inlines is a device, a pipe "
                                        "or a socket, not a file."));
        else
            ui->lbl_content->setText(
                tr("Cannot open the selected file/nThe file uses parts of its format that are not supported."));
    } else if (type == 0 && option == 5) {
        showErrorPage();
        ui->lbl_contentOBJ->setText(tr("Unable to find the material file (.mtl) when loading this model./n/nThe "
                                       "model is loaded without its colours. Please check that the material file "
                                       "named in the model file (.obj) is in the same folder as the model file."));
    } else if (type == 0 && option == 6) {
        showErrorPage();
        ui->lbl_contentOBJ->setText(tr("Unable to find an image file of this scene when loading it./n/nThe scene is "
                                       "loaded without that image. Please check that every image file named in the "
                                       "VRML scene (.wrl) is where the scene says, relative to the scene's own "
                                       "folder."));
    } else if (option == 4) {
        // Reached with option 4 of every type except 10, whose branch stands earlier and has its
        // own option 4. Moving this test above it would show the missing-image text for a 3MF file
        // without a model part.
        showErrorPage();
        // The page's text may still be another error page's.
        ui->lbl_contentOBJ->setText(Ui::FeedBack::missingImageText());
    } else if (type == 8 && option == 2) {
        showErrorPage();
        // Shown as the caller wrote it. The label detects the format, so text that looks like HTML
        // is drawn as rich text.
        ui->lbl_contentOBJ->setText(text);
    } else if (type == 9 && option == 1) {
        ui->btn_Yes->setText(tr("OK"));
        ui->lbl_content->setText(tr("VOZazaro can't find or validate the file you are trying to open"));
    }
}

void FeedBack::closeWith(int code)
{
    // Stored before closing, so that code called by the close already finds it.
    resultCode = code;
    close();
}

void FeedBack::on_chk_FeedBack_clicked() {}
// 0 is the positive answer, 1 the refusal, 2 cancel and 3 the import in inches. btn_AutoScale
// shares 0 with btn_Yes, and btn_No_2 shares 1 with btn_No, so a caller reads the code the same
// way on both pages.
void FeedBack::on_btn_Yes_clicked() { closeWith(0); }
void FeedBack::on_btn_No_clicked() { closeWith(1); }
void FeedBack::on_btn_Cancel_clicked() { closeWith(2); }
void FeedBack::on_btn_AutoScale_clicked() { closeWith(0); }
void FeedBack::on_btn_No_2_clicked() { closeWith(1); }
void FeedBack::on_btn_Inch_clicked() { closeWith(3); }

void FeedBack::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // After this the labels hold the default texts again, so preparePage() has to be called for
    // the message.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
