/*
 * Lays out the camera page at fixed pixel positions. Pictures and labels are created first and the
 * buttons that take the clicks are placed over them, so the order of creation is also the stacking
 * order. The object names matter as much as the positions, since the page's slots are found
 * through them.
 */
#include "printer/PrinterMonitorForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

// Only the picture of a tile: the page has no slot for these buttons, and the overlay button
// created later on the same rectangle takes the click. The top edge and the size are fixed, so
// tiles differ in x alone.
QPushButton *imageTile(QWidget *form, const char *name, int x, const char *image)
{
    auto *b = new QPushButton(form);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, 300, 100, 100);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(QLatin1String(image)));
    return b;
}

QPushButton *flatButton(QWidget *form, const char *name, int x, int y, int w, int h)
{
    auto *b = new QPushButton(form);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    b->setCursor(Qt::PointingHandCursor);
    // Without background and border the label underneath stays visible, while the button on top
    // receives the click and shows the hand cursor.
    b->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;"));
    return b;
}

QLabel *linkLabel(QWidget *form, const char *name, int x, int y, int w, int h)
{
    QLabel *l = FilamentWizardLook::label(form, name, x, y, w, h);
    QFont font = calibri(11, false);
    font.setUnderline(true);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color:rgb(0, 195, 255);"));
    return l;
}

} // namespace

void PrinterMonitor::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("PrinterMonitor"));
    form->resize(370, 820);
    lbl_Back_3 = FilamentWizardLook::label(form, "lbl_Back_3", 0, 0, 381, 820);
    lbl_Back_3->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    // One pixel larger than the preview on each side (19 to 353 against 20 to 352 across), which
    // leaves a thin grey frame around it.
    lbl_modelPreview_back = FilamentWizardLook::label(form, "lbl_modelPreview_back", 19, 19, 334, 251);
    lbl_modelPreview_back->setStyleSheet(QStringLiteral("background-color:rgb(102, 102, 102);"));
    lbl_modelPreview = FilamentWizardLook::label(form, "lbl_modelPreview", 20, 20, 332, 249);
    lbl_modelPreview->setStyleSheet(QStringLiteral("background-color:white;"));
    // The picture is stretched to the label whatever its shape. At 332 by 249 the label is exactly
    // 4:3, so only pictures of another ratio are distorted.
    lbl_modelPreview->setScaledContents(true);
    btn_capture_back = imageTile(form, "btn_capture_back", 20, ":/DashBoard/Resource/btn_snap_shot_2x.png");
    btn_openImage_back = imageTile(form, "btn_openImage_back", 140, ":/DashBoard/Resource/btn_open_image_2x.png");
    btn_capture = SetupPageLook::overlayButton(form, "btn_capture", 20, 300, 100, 100);
    btn_openImage = SetupPageLook::overlayButton(form, "btn_openImage", 140, 300, 100, 100);
    lbl_path = linkLabel(form, "lbl_path", 18, 431, 271, 16);
    // Covers the path label, 430 to 451 against 431 to 447 down, so that a click on the text opens
    // the folder.
    btn_openFolder = flatButton(form, "btn_openFolder", 18, 430, 271, 21);
    lbl_change = linkLabel(form, "lbl_change", 297, 422, 70, 37);
    lbl_change->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_change->setWordWrap(true);
    btn_modiPath = flatButton(form, "btn_modiPath", 297, 426, 70, 31);
    line_2 = FilamentWizardLook::line(form, "line_2");
    line_2->setGeometry(10, 454, 349, 16);
    btn_back = SetupPageLook::commandButton(form, "btn_back", 264, 474, 91, 30, true);
    // Must follow the creation of the widgets, because it writes through their pointers.
    retranslateUi(form);
    // Connects slots such as on_btn_capture_clicked to the child whose object name is btn_capture.
    // It has to come last, when the children exist; renaming a button or its slot breaks the link
    // without a compile error.
    QMetaObject::connectSlotsByName(form);
}

void PrinterMonitor::retranslateUi(QWidget *form)
{
    // This class is not a QObject and has no tr of its own, so the context is named here; it is
    // the one that PrinterMonitor's own tr uses.
    const auto tr = [](const char *key) { return QCoreApplication::translate("PrinterMonitor", key); };
    form->setWindowTitle(QString());
    btn_back->setText(tr("BACK"));
    btn_capture->setText(tr("Snap Shot"));
    btn_openImage->setText(tr("Open Image"));
    lbl_change->setText(tr("Change"));
    lbl_path->setText(QStringLiteral("D:\\"));
    lbl_Back_3->setText(QString());
    btn_modiPath->setText(QString());
    for (QPushButton *icon : {btn_capture_back, btn_openImage_back}) {
        icon->setText(QString());
        icon->setToolTip(QString());
    }
}

} // namespace Ui
