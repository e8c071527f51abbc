/*
 * Builds and runs a fixed-size, frameless box that shows the program's version and links to its
 * web pages. setupUi() creates the widgets and ends with retranslateUi(), which fills their texts;
 * the constructor then replaces fonts and hides one panel, and showEvent() adds the version line
 * at each show. A language change runs retranslateUi() again. Page addresses come from the
 * settings by locale name: the link labels use the English ones, the buttons those of the system
 * locale. With no system frame, the box is dragged through the mouse handlers, which share
 * dragOffset.
 */
#include "dialogs/About.h"

#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "dialogs/AboutForm.h"
#include "preview/ElidedLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

const char *const kLightGrey = "background-color: rgb(190, 190, 190);";
const char *const kWhite = "background-color: rgb(255, 255, 255);";
const char *const kElide = "qproperty-elidedText:'Qt::ElideRight';";
const char *const kLinkButtonStyle =
    "QPushButton{background-color: rgb(73, 175, 192); color: #000000; border: 1px solid #339; border-radius: 7px;"
    " padding: 3px 5px 3px 5px; font-size: 10px; min-height: 13px; max-height: 13px;}"
    "QPushButton:pressed, QPushButton:!pressed:focus{color: #ffffff; background-color: grey;}";
const char *const kCrossCloseStyle =
    "QPushButton{border: none; image: url(:/login/Resource/btn_cross_normal.png); background-color: rgb(92, 188, 202);}"
    "QPushButton:hover{image: url(:/login/Resource/btn_cross_hover.png); background-color: transparent;"
    " border-radius: 20px;}"
    "QPushButton:pressed{image: url(:/login/Resource/btn_cross_click.png);}";

// Creates a child that the parent owns and deletes. The object name matters beyond look-ups: style
// selectors and connectSlotsByName() find widgets by it. Without a style the child keeps what it
// inherits from its parents' sheets.
template <typename T>
T *styledChild(QWidget *parent, const char *name, const QRect &geometry, const char *style = nullptr)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    if (style)
        w->setStyleSheet(QString::fromLatin1(style));
    return w;
}

ElidedLabel *elided(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = styledChild<ElidedLabel>(parent, name, geometry);
    // Both parts go into one call, as a second setStyleSheet() would replace the first.
    label->setStyleSheet(QString::fromLatin1(kLightGrey) + QString::fromLatin1(kElide));
    return label;
}

// A key that is not in the settings gives an empty string, which the callers take as "no page".
QString settingText(const QString &key)
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication()).value(key).toString();
}

// A centred link to the address; plain text while the address is unset.
QString linkHtml(const QString &text, const QString &address)
{
    if (address.isEmpty())
        return QStringLiteral("<html><head/><body><p align=\"center\">%1</p></body></html>").arg(text.toHtmlEscaped());
    // Filling both places in one arg() call keeps a "%20" inside the address from being read as a
    // place marker. Escaping keeps a quote in it from ending the href attribute.
    return QStringLiteral("<html><head/><body><p align=\"center\"><a href=\"%1\"><span style=\" text-decoration: "
                          "underline; color:#0000ff;\">%2</span></a></p></body></html>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

// The locale names with pages of their own, and the setting suffix of each.
QString localeOrEnglish(const QString &localeName)
{
    // The whole name must match, not just the language: "fr_FR" stays, while "fr_CA" and "en_GB"
    // both become "en_US".
    static const QStringList known = {"zh_CN", "zh_TW", "fr_FR", "de_DE", "it_IT", "ja_JP",
                                      "ko_KR", "pt_BR", "ru_RU", "es_ES"};
    return known.contains(localeName) ? localeName : QStringLiteral("en_US");
}

} // namespace

// Siblings overlap here, and one created later lies above one created earlier. So the order of the
// calls is part of the layout: label_4 and testing_4 show only because they come after testing_2,
// whose white area covers both places.
void Ui::About::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("About"));
    dialog->resize(456, 429);
    dialog->setMinimumSize(456, 429);
    dialog->setMaximumSize(456, 429);
    dialog->setStyleSheet(QStringLiteral("background-color: transparent;"));

    widgetabout = styledChild<QWidget>(dialog, "widgetabout", QRect(3, 250, 450, 151), kWhite);
    btn_aboutvek = styledChild<QPushButton>(widgetabout, "btn_aboutvek", QRect(134, 21, 190, 21), kLinkButtonStyle);
    btn_support = styledChild<QPushButton>(widgetabout, "btn_support", QRect(110, 93, 240, 21), kLinkButtonStyle);
    btn_info = styledChild<QPushButton>(widgetabout, "btn_info", QRect(165, 120, 130, 21), kLinkButtonStyle);
    // A dialog keeps one default button at a time, so after the loop it is btn_info, the last in
    // the list.
    for (QPushButton *b : {btn_aboutvek, btn_support, btn_info}) {
        b->setIcon(QIcon(QStringLiteral(":/DashBoard/libmac/images/arrows-right-circular.png")));
        b->setCursor(Qt::PointingHandCursor);
        b->setDefault(true);
    }
    btn_aboutvek->setFocusPolicy(Qt::NoFocus);
    btn_support->setFocusPolicy(Qt::NoFocus);
    label_10 = styledChild<QLabel>(widgetabout, "label_10", QRect(3, 0, 450, 21), kWhite);
    label_11 = styledChild<QLabel>(widgetabout, "label_11", QRect(3, 70, 450, 21), kWhite);

    testing_2 = styledChild<QLabel>(dialog, "testing_2", QRect(3, 33, 450, 227), kWhite);
    testing_2->setOpenExternalLinks(true);
    label_3 = elided(dialog, "label_3", QRect(3, 260, 450, 41));
    label_3->setAlignment(Qt::AlignCenter);
    label_4 = styledChild<QLabel>(dialog, "label_4", QRect(3, 210, 450, 31), kWhite);
    label_5 = styledChild<QLabel>(dialog, "label_5", QRect(130, 330, 111, 71), kLightGrey);
    label_7 = elided(dialog, "label_7", QRect(3, 360, 131, 41));
    label = elided(dialog, "label", QRect(3, 315, 450, 31));
    label->setAlignment(Qt::AlignCenter);
    label_6 = elided(dialog, "label_6", QRect(3, 343, 131, 26));
    for (ElidedLabel *l : {label_6, label_7}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        l->setMouseTracking(true);
    }
    lblBitInfo = styledChild<QLabel>(dialog, "lblBitInfo", QRect(400, 240, 52, 20), kWhite);
    lblBitInfo->setFont(QFont(QStringLiteral("Arial"), 8));
    lblBitInfo->setTextFormat(Qt::PlainText);
    lblBitInfo->setAlignment(Qt::AlignCenter);
    label_12 = styledChild<QLabel>(dialog, "label_12", QRect(3, 400, 450, 30), "background-color: rgb(100, 100, 100);");
    lbl_border = styledChild<QLabel>(dialog, "lbl_border", QRect(0, 0, 456, 429),
                              "background-color: transparent; border: 3px solid rgb(100, 100, 100);");
    widget = styledChild<QWidget>(dialog, "widget", QRect(0, 0, 456, 33),
                           "QWidget#widget{background-color: rgb(100, 100, 100);}");
    widget->setAttribute(Qt::WA_StyledBackground);
    lbl_VUR = styledChild<QLabel>(widget, "lbl_VUR", QRect(15, 5, 25, 25), "background-color: rgb(100, 100, 100);");
    lbl_VUR->setFixedSize(25, 25);
    lbl_VUR->setScaledContents(true);
    lblMaker = styledChild<ElidedLabel>(widget, "lblMaker", QRect(50, 7, 291, 21));
    lblMaker->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background-color: rgb(100, 100, 100);")
                            + QString::fromLatin1(kElide));
    label_2 = styledChild<QLabel>(widget, "label_2", QRect(0, 40, 456, 38),
                           "background-color: rgb(255, 255, 255); border: 3px solid black;");
    Close = styledChild<QPushButton>(widget, "Close", QRect(430, 7, 19, 19), kCrossCloseStyle);
    Close->setFocusPolicy(Qt::NoFocus);
    lblVUR = styledChild<QLabel>(dialog, "lblVUR", QRect(3, 290, 450, 31), kLightGrey);
    lblVUR->setOpenExternalLinks(true);
    label_9 = styledChild<QLabel>(dialog, "label_9", QRect(142, 360, 311, 41), kLightGrey);
    label_8 = styledChild<QLabel>(dialog, "label_8", QRect(142, 340, 311, 31), kLightGrey);
    for (QLabel *l : {label_8, label_9}) {
        l->setCursor(Qt::ArrowCursor);
        l->setOpenExternalLinks(true);
        l->setFont(QFont(QStringLiteral("Calibri"), 8));
    }
    // The casts give the list one element type; with ElidedLabel and QLabel pointers mixed, the
    // loop could not deduce it.
    for (QLabel *l : {static_cast<QLabel *>(lblVUR), static_cast<QLabel *>(label_3), static_cast<QLabel *>(label),
                      static_cast<QLabel *>(label_6), static_cast<QLabel *>(label_7)})
        l->setFont(QFont(QStringLiteral("Calibri")));
    testing_4 = styledChild<QLabel>(dialog, "testing_4", QRect(160, 70, 130, 130), kWhite);
    testing_4->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/vozazaro_icon.png")));
    testing_4->setScaledContents(true);

    retranslateUi(dialog);
    // Connects a slot such as on_Close_clicked to the child whose object name stands in the
    // middle, here Close. It comes last because only children that already exist and have names
    // can be found.
    QMetaObject::connectSlotsByName(dialog);
}

// Runs at the end of setupUi() and again on a language change. It leaves label_4 alone, because
// the version line is written by showEvent().
void Ui::About::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *key) { return QCoreApplication::translate("About", key); };
    dialog->setWindowTitle(tr("Form"));
    testing_2->setText(QStringLiteral("<html><head/><body><p align=\"center\"><br/></p></body></html>"));
    // The leading :: is needed: inside Ui::About the plain name About means this form class, not
    // the dialog. The English page is chosen whatever the language.
    lblVUR->setText(linkHtml(tr("VOZazaro product page"), ::About::productPage(QStringLiteral("en_US"))));
    label_3->setText(tr("Copyright (C) DEZadiderar. All rights reserved."));
    label->setText(tr("To send comment and report bugs use support"));
    label_11->setText(QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:10pt;\">%1"
                                     "</span></p></body></html>")
                          .arg(tr("To send comment and report bugs use support")));
    label_6->setText(tr("Help Center"));
    label_7->setText(tr("Contact Us"));
    btn_info->setText(tr("Contact Us"));
    const QString help = ::About::helpPage(QStringLiteral("en_US"));
    label_8->setText(linkHtml(tr("Help page"), help));
    label_9->setText(linkHtml(tr("Help page"), help));
    btn_aboutvek->setText(tr("Tell me more about VOZuveza"));
    btn_support->setText(tr("Check VOZazaro services and support"));
    label_10->setText(QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:10pt;\">%1"
                                     "</span></p></body></html>")
                          .arg(tr("Copyright (C) DEZadiderar. All rights reserved.")));
    lblMaker->setText(tr("About VOZazaro"));
    for (QLabel *empty : {label_5, lblBitInfo, lbl_VUR, label_2})
        empty->setText(QString());
    Close->setText(QString());
}

About::About(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::About)
{
    ui->setupUi(this);
    // Replaces the window flags, which removes the system title bar; moving and closing the box
    // are then left to the mouse handlers and the Close button.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("About VOZazaro Beta"));
    // Hiding the panel hides its three buttons and two labels too.
    ui->widgetabout->hide();
    setModal(true);
    setAutoFillBackground(true);
    ui->testing_4->setGeometry(155, 70, 150, 120);
    screenDpiX = voz::screenLogicalDpiX();
    applyProgramFont();
    QFont heading(QStringLiteral("Roboto Medium"), 12);
    QFont body(QStringLiteral("Roboto"), 10);
    // Pixel sizes take over from the point sizes here. At 96 dpi, 12 pt would come to 16 px, and
    // the heading gets 14; the 10 pt body would be about 13 px, and gets 11.
    if (screenDpiX > 70) {
        heading.setPixelSize(14);
        body.setPixelSize(11);
    }
    ui->label_4->setFont(heading);
    ui->lblMaker->setFont(heading);
    for (QLabel *l : {static_cast<QLabel *>(ui->lblVUR), static_cast<QLabel *>(ui->label_3),
                      static_cast<QLabel *>(ui->label), static_cast<QLabel *>(ui->label_6),
                      static_cast<QLabel *>(ui->label_7), ui->label_8, ui->label_9})
        l->setFont(body);
}

About::~About()
{
    // Frees the form object only. The widgets are children of the dialog, and the base class
    // deletes them after this.
    delete ui;
}

void About::applyProgramFont()
{
    // The initialiser of a local static runs once in the process, so the font files are registered
    // on the first call only. It must stand before the look-up below, which finds Roboto by its
    // family name.
    static const bool registered = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(":/roboto/Fonts/Roboto-Medium.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/roboto/Fonts/Roboto-Regular.ttf"));
        return true;
    }();
    Q_UNUSED(registered)
    // Setting the same font again would still visit every widget.
    const QFont roboto = QFontDatabase().font(QStringLiteral("Roboto"), QStringLiteral("normal"), 10);
    if (QApplication::font() != roboto)
        QApplication::setFont(roboto);
}

QString About::versionLine() const
{
    return QStringLiteral("VOZazaro Beta ") + tr("version") + QLatin1Char(' ') + voz::appVersion()
           + QStringLiteral(" (") + voz::appBuildId() + QLatin1Char(')');
}

// For "de_DE" the key is "Services/ProductPage/de_DE"; for "de_AT" it ends in "en_US".
QString About::productPage(const QString &localeName)
{
    return settingText(QStringLiteral("Services/ProductPage/") + localeOrEnglish(localeName));
}

QString About::helpPage(const QString &localeName)
{
    return settingText(QStringLiteral("Services/HelpPage/") + localeOrEnglish(localeName));
}

// Writing the version line at each show rather than once picks up the language installed by then.
void About::showEvent(QShowEvent *event)
{
    const QString version = versionLine();
    ui->testing_4->setStyleSheet(
        QStringLiteral("background-color:rgb(255,255,255);image:url(:/REDEzuzaru/Resource/vozazaro_icon.png)"));
    ui->lbl_VUR->setStyleSheet(
        QStringLiteral("background-color:rgb(100,100,100);image:url(:/REDEzuzaru/Resource/vozazaro_icon.png)"));
    ui->label_4->setText(QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:12pt; "
                                        "font-weight:600;\">%1</span></p></body></html>")
                             .arg(version));
    ui->label_4->setAlignment(Qt::AlignHCenter);
    ui->lblBitInfo->setText(QString::number(64) + QStringLiteral(" bit"));
    QDialog::showEvent(event);
}

void About::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->label_3->setAlignment(Qt::AlignCenter);
        ui->label_4->setFont(fontDatabase.font(QStringLiteral("Roboto"), QStringLiteral("normal"), 12));
        // Replaces the white background from setupUi(). The label still stands on white, because
        // testing_2 lies beneath it.
        ui->label_4->setStyleSheet(QStringLiteral("font-weight: bold;background-color: transparent;"));
    }
    QDialog::changeEvent(event);
}

void About::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The offset is the pointer's distance from the window corner. With the window at (100, 200)
    // and a press at (130, 210) it is (30, 10); moving the pointer to (150, 230) then puts the
    // window at (120, 220).
    dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

// The box moves only while it is held by its title bar.
void About::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() is the held state; button() names no button in a move event.
    if (!(event->buttons() & Qt::LeftButton) || !ui->widget->underMouse())
        return;
    move(event->globalPos() - dragOffset);
    event->accept();
}

void About::on_Close_clicked()
{
    close();
}

void About::on_btn_aboutvek_clicked()
{
    // The system's locale decides the page, not the language the program shows.
    const QLocale locale = QLocale::system();
    qDebug() << "loc :" << locale;
    const QString page = productPage(locale.name());
    // With no page set, the click opens nothing but still moves the focus to the dialog.
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl(page));
    setFocus();
}

void About::on_btn_support_clicked()
{
    const QLocale locale = QLocale::system();
    qDebug() << "dddd: " << locale.name();
    const QString page = helpPage(locale.name());
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl(page));
}

// Opens the help page, the same as btn_support.
void About::on_btn_info_clicked()
{
    on_btn_support_clicked();
}

void About::setEllipsisText(QPushButton *button, QString text)
{
    // Text wider than the button less 40 pixels is cut and ends in an ellipsis: a button 190 wide
    // leaves 150 for it. The cut is made for the width at the time of the call, so a later resize
    // needs a new call with the full text.
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 40));
}
