/*
 * Builds the log-in dialog's child widgets in code, at fixed pixel positions for a 280 by 396
 * window and without a layout. setupUi creates, names and styles them, has retranslateUi fill in
 * the translated texts and finally connects the dialog's slots by name. The widgets are children
 * of the dialog or of a balloon in it, so Qt deletes them with the dialog. Creation order matters,
 * because a later sibling is drawn over an earlier one.
 */
#include "account/LogInForm.h"

#include "app/CalibriFont.h"
#include "preview/ElidedLabel.h"

#include <QCoreApplication>

namespace {

const char *const kFieldStyle = "QLineEdit{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(255, 255, 255);\n"
                                "border:1px solid #B3B3B3;\npadding-left:16px;\n}";
const char *const kElidedStyle = "QLabel{\n\tcolor: 3F3F3F;\n}\n\nElidedLabel{\n\t\tqproperty-elidedText:'Qt::ElideRight';\n}";
// Appended to a button's normal rule. Both rules match while the mouse button is down over the
// widget, and the later one wins, so pressed has to stay after hover.
const char *const kHoverPressed = "QPushButton:hover{\ncolor: #ffffff;\nborder:1px solid #449aa6;\nbackground-color:#69cbe3;\n}\n"
                                  "QPushButton:pressed{\ncolor: #ffffff;\nborder:1px solid #5cbcca;\nbackground-color:#5cbcca;\n}";

// NoFocus keeps these buttons out of the Tab order and leaves the keyboard focus in the text field
// when one is clicked. The object name is needed for connecting slots by name. Callers may
// override a setting afterwards, as the hide button does with its cursor.
QPushButton *pointerButton(QDialog *dialog, const char *name, const QRect &geometry)
{
    auto *b = new QPushButton(dialog);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Makes a box with a background picture and hands back two pointers: the box as the result, its
// label through text. The label is a child of the box and so is shown and hidden with it.
QWidget *balloon(QDialog *dialog, const char *name, const QRect &geometry, ElidedLabel **text, const char *textName)
{
    auto *w = new QWidget(dialog);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    w->setLayoutDirection(Qt::LeftToRight);
    w->setAutoFillBackground(false);
    // The selector with the object name confines the picture to the box; a rule without it would
    // also apply to the label inside.
    w->setStyleSheet(QStringLiteral("#%1\n{\nimage:url(:/login/Resource/ballon_notif.png)\n\n}").arg(QLatin1String(name)));
    *text = new ElidedLabel(w);
    (*text)->setObjectName(QLatin1String(textName));
    (*text)->setGeometry(10, 10, 191, 18);
    (*text)->setFont(calibri());
    (*text)->setStyleSheet(QLatin1String(kElidedStyle));
    return w;
}

} // namespace

// Meant to run once for a dialog: a second call would add a second set of children and leave the
// first set in place.
void Ui::LogIn::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LogIn"));
    dialog->resize(280, 396);
    dialog->setAutoFillBackground(false);
    dialog->setStyleSheet(QStringLiteral("QDialog{\nbackground:#f5f7fa;\n}"));

    // Created first and therefore lowest, as the backdrop for what follows. It starts at y 30 and
    // is larger than the space left in the dialog, which clips the rest.
    testing = new QLabel(dialog);
    testing->setObjectName(QStringLiteral("testing"));
    testing->setGeometry(0, 30, 300, 450);
    testing->setStyleSheet(QStringLiteral("background-color: rgb(246, 247, 250);"));
    testing->setOpenExternalLinks(true);

    // Covers y 0 to 35, including the first six rows of the label above. The title text and the
    // hide button are made later and so stay visible on top of it.
    label_3 = new QLabel(dialog);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(0, 0, 381, 36);
    label_3->setStyleSheet(QStringLiteral("background: rgb(100,100,100);"));

    btnLogin = pointerButton(dialog, "btnLogin", QRect(24, 292, 232, 30));
    btnLogin->setFont(calibri(11));
    btnLogin->setStyleSheet(QStringLiteral("QPushButton{\ncolor: #ffffff;\nbackground-color:#646464;\nborder:1px solid #646464;\n}\n")
                            + QLatin1String(kHoverPressed));
    btnRegister = pointerButton(dialog, "btnRegister", QRect(24, 338, 232, 30));
    btnRegister->setFont(calibri(11));
    btnRegister->setStyleSheet(QStringLiteral("QPushButton{\ncolor: #646464;\nbackground-color:#ffffff;\nborder:1px solid #646464;\n}\n")
                               + QLatin1String(kHoverPressed));

    btn_hideLogIn = pointerButton(dialog, "btn_hideLogIn", QRect(250, 9, 19, 19));
    btn_hideLogIn->setCursor(Qt::ArrowCursor);
    // Push buttons in a QDialog are auto-default unless told otherwise. This one and btnForgot are
    // taken out of the candidates for the default button, the one that Enter presses.
    btn_hideLogIn->setAutoDefault(false);
    btn_hideLogIn->setFlat(false);
    btn_hideLogIn->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;background-color:transparent;image:url(:/login/Resource/btn_cross_normal.png);}\n"
        "QPushButton:hover{background-color:transparent;border-radius:20px;image:url(:/login/Resource/btn_cross_hover.png);}\n"
        "QPushButton:pressed{image:url(:/login/Resource/btn_cross_click.png);}"));

    checkBox = new QCheckBox(dialog);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(24, 264, 200, 15);
    checkBox->setFont(calibri());
    checkBox->setStyleSheet(QStringLiteral(
        "QCheckBox{spacing:6px;}\nQCheckBox::indicator{width:10px;height:10px;}\n"
        "QCheckBox::indicator:unchecked{image:url(:/login/Resource/checheckbox_normal.png);}\n"
        "QCheckBox::indicator:checked{image:url(:/login/Resource/checkbox_checked.png);}"));

    label = new ElidedLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(24, 156, 231, 18);
    label->setFont(calibri());
    label->setWordWrap(true);
    label->setStyleSheet(QLatin1String(kElidedStyle));

    label2 = new QLabel(dialog);
    label2->setObjectName(QStringLiteral("label2"));
    label2->setGeometry(115, 320, 51, 20);
    label2->setFont(calibri(9));
    label2->setStyleSheet(QStringLiteral("color: 3F3F3F;"));
    label2->setAlignment(Qt::AlignCenter);

    lblLogin = new QLabel(dialog);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    lblLogin->setGeometry(16, 7, 230, 20);
    QFont title = calibri(12);
    title.setWeight(50);
    lblLogin->setFont(title);
    lblLogin->setStyleSheet(QStringLiteral("color: #ffffff;\n"));

    btnForgot = pointerButton(dialog, "btnForgot", QRect(24, 369, 250, 25));
    btnForgot->setFont(calibri());
    btnForgot->setFlat(true);
    btnForgot->setAutoDefault(false);
    btnForgot->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#EA6C5B;text-align:left;}"));

    // Loops over the addresses of the members because the pointers get their values here. The
    // default Tab order follows creation, so the address comes before the password.
    for (QLineEdit **field : {&textAddress, &textPassword}) {
        *field = new QLineEdit(dialog);
        (*field)->setFont(calibri(10));
        (*field)->setStyleSheet(QLatin1String(kFieldStyle));
    }
    textAddress->setObjectName(QStringLiteral("textAddress"));
    textAddress->setGeometry(24, 178, 232, 30);
    textPassword->setObjectName(QStringLiteral("textPassword"));
    textPassword->setGeometry(24, 216, 232, 30);
    textPassword->setEchoMode(QLineEdit::Password);

    // Made after the fields so that the balloons lie over them: the e-mail one spans y 200 to 230
    // and overlaps textAddress (178 to 207) and textPassword (216 to 245). Neither is hidden here,
    // so both appear with the dialog until they are hidden.
    widgetPasswordMsg = balloon(dialog, "widgetPasswordMsg", QRect(30, 240, 221, 31), &label_passwordNotif,
                                "label_passwordNotif");
    widgetEmailMs = balloon(dialog, "widgetEmailMs", QRect(30, 200, 221, 31), &label_emailNotif, "label_emailNotif");

    lbl_SoftwareName = new QLabel(dialog);
    lbl_SoftwareName->setObjectName(QStringLiteral("lbl_SoftwareName"));
    lbl_SoftwareName->setGeometry(30, 130, 221, 20);
    lbl_SoftwareName->setStyleSheet(QStringLiteral("color:rgb(0, 0, 0);\nfont: 18px \"Calibri\";"));
    lbl_SoftwareName->setAlignment(Qt::AlignCenter);
    // Not set by retranslateUi, so a language change leaves it as it is.
    lbl_SoftwareName->setText(QStringLiteral("VOZazaro"));

    lblLogo = new QLabel(dialog);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    lblLogo->setGeometry(93, 52, 94, 81);
    lblLogo->setStyleSheet(QStringLiteral("image:url(:/login/Resource/logo.png)"));

    retranslateUi(dialog);
    // Has to come after the children are created and named, because only objects that exist now
    // are matched with the dialog's slots.
    QMetaObject::connectSlotsByName(dialog);
}

// Touches texts only, so it can run again after a language change without moving or restyling
// anything. What the user typed stays, as the fields get placeholders, but label goes back to its
// prompt whatever message it held. Without a translation the English source text is used.
void Ui::LogIn::retranslateUi(QDialog *dialog)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("LogIn", text); };
    dialog->setWindowTitle(tr("LogIn"));
    testing->setText(tr("<html><head/><body><p align=\"center\"><br/></p></body></html>"));
    btnLogin->setText(tr("LOGIN"));
    btnRegister->setText(tr("REGISTER"));
    checkBox->setText(tr("Remember me"));
    label->setText(tr("Please login with DEZadiderar account"));
    label2->setText(tr("or"));
    lblLogin->setText(tr("Login"));
    btnForgot->setText(tr("Forgot your password?"));
    textAddress->setPlaceholderText(tr("Email Address"));
    textPassword->setPlaceholderText(tr("Password"));
    label_passwordNotif->setText(tr("Password"));
    label_emailNotif->setText(tr("Email"));
}
