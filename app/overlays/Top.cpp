/*
 * Lays a picture over an area as a mask, with a tip on top that asks the user to select a printer
 * type. The constructor builds the widgets and leaves the tip hidden; the owner then sizes the
 * mask and switches the tip on or off. The tip's text is set apart from the layout, so a language
 * change can replace it at run time.
 */
#include "app/overlays/Top.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

Top::Top(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Top"));
    resize(400, 300);
    setWindowTitle(QString());
    // Made first, so it lies beneath the tip: later siblings are stacked above earlier ones.
    lbl_MaskBack = new QLabel(this);
    lbl_MaskBack->setObjectName(QStringLiteral("lbl_MaskBack"));
    lbl_MaskBack->setGeometry(0, 0, 400, 300);
    lbl_MaskBack->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/bg_mask_1150_750.png")));
    lbl_MaskBack->setScaledContents(true);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(10, 0, 370, 120);
    lbl_FirstSelectPrinterBackBody = new QLabel(widget);
    lbl_FirstSelectPrinterBackBody->setObjectName(QStringLiteral("lbl_FirstSelectPrinterBackBody"));
    lbl_FirstSelectPrinterBackBody->setGeometry(0, 10, 354, 110);
    lbl_FirstSelectPrinterBackBody->setStyleSheet(QStringLiteral(
        "background-color:rgb(255,255,255);\nborder: 2px solid rgb(92,188,202);\nborder-style: solid;;padding: 3px;"));
    lbl_FirstSelectPrinterBackBody->setFrameShape(QFrame::StyledPanel);
    lbl_FirstSelectPrinterBackBody->setText(QString());
    lbl_FirstSelectPrinterText = new QLabel(widget);
    lbl_FirstSelectPrinterText->setObjectName(QStringLiteral("lbl_FirstSelectPrinterText"));
    lbl_FirstSelectPrinterText->setGeometry(10, 20, 331, 91);
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(11);
    lbl_FirstSelectPrinterText->setFont(font);
    lbl_FirstSelectPrinterText->setWordWrap(true);
    // Made last, so this strip covers the top edge of the body, which starts at y 10.
    lbl_FirstSelectPrinterBackTop = new QLabel(widget);
    lbl_FirstSelectPrinterBackTop->setObjectName(QStringLiteral("lbl_FirstSelectPrinterBackTop"));
    lbl_FirstSelectPrinterBackTop->setGeometry(0, 0, 354, 21);
    lbl_FirstSelectPrinterBackTop->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/ic-tool-tip-l-top.png")));
    lbl_FirstSelectPrinterBackTop->setScaledContents(true);
    // Needs the text label to exist already.
    retranslateUi();
    QMetaObject::connectSlotsByName(this);

    // This drops the Qt::Dialog flag too, so with a parent the mask is a child widget inside it
    // rather than a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    widget->hide();
}

void Top::retranslateUi()
{
    lbl_FirstSelectPrinterText->setText(
        tr("<html><head/><body><p><span style=\" font-family:'Roboto,RobotoDraft,Helvetica,Arial,sans-serif'; "
           "font-size:13px; color:#5cbcca; background-color:#ffffff;\">Please select your printer type</span></p>"
           "<p><span style=\" font-family:'Roboto,RobotoDraft,Helvetica,Arial,sans-serif'; font-size:13px; "
           "color:#5cbcca; background-color:#ffffff;\">If you need to prepare files to print on another printer, "
           "you can change your printer here. </span></p></body></html>"));
}

void Top::resizeMask(int width, int height)
{
    // The picture stretches with its label; the tip keeps its place and size.
    resize(width, height);
    lbl_MaskBack->resize(width, height);
}

void Top::setTipVisible(bool show)
{
    widget->setVisible(show);
}

bool Top::isTipVisible() const
{
    // isHidden tells only whether the tip itself was hidden, so the answer holds even while the
    // mask is not on screen.
    return !widget->isHidden();
}

void Top::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
