/*
 * Lays out the Z-offset page: a Before box, and below it an After box between the Down and Up
 * buttons. A box is a stack of picture, transparent caption button, value field and unit, created
 * in that order so that later ones lie on top. setupUi ends by setting the texts and connecting
 * the page's slots by object name. The values themselves are written by the page, not here.
 */
#include "printer/SetupZOffsetForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Ui {

namespace {

// Only displays a value: it is read-only and disabled, so it takes neither typing nor focus. The
// style's black has no separate :disabled rule and therefore holds in this state too. The \"10\"
// stands until the page writes a reading.
QLineEdit *valueField(QWidget *form, const char *name, int y)
{
    auto *field = new QLineEdit(form);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(132, y, 96, 30);
    field->setText(QStringLiteral("10"));
    field->setAlignment(Qt::AlignCenter);
    field->setFont(calibri(20, true));
    field->setStyleSheet(QStringLiteral("color:black;background-color:transparent;border:0px;"));
    field->setReadOnly(true);
    field->setEnabled(false);
    return field;
}

// Right-aligned in nearly the same columns as the value field, so the unit sits in the box's lower
// right, under the number.
QLabel *unit(QWidget *form, const char *name, int y, int h)
{
    QLabel *l = FilamentWizardLook::label(form, name, 132, y, 95, h);
    l->setFont(calibri(11, false));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("background-color:transparent;"));
    return l;
}

} // namespace

void SetupZOffset::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SetupZOffset"));
    form->resize(370, 820);
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    line_3 = FilamentWizardLook::line(form, "line_3");
    lbl_SetupZOffset = SetupPageLook::picture(form, "lbl_SetupZOffset", 20, 40, 100, 100, ":/DashBoard/Resource/Pic_ZOffset.PNG");
    lbl_SetupZOffset_BeforeValue_Image = SetupPageLook::picture(form, "lbl_SetupZOffset_BeforeValue_Image", 130, 40, 100, 100,
                                                                ":/DashBoard/Resource/bg_square_with_botbar_2x.png");
    // The caption is drawn at the button's bottom edge, which puts \"Before\" at the foot of the
    // box. Before and After are push buttons only for this look, and the page leaves them out of
    // its hover list.
    btn_SetupZOffset_Before = SetupPageLook::overlayButton(form, "btn_SetupZOffset_Before", 130, 40, 100, 98);
    // In the box from y = 40 to 140 the value takes 70 to 100 and the unit 100 to 118. The After
    // box repeats this 130 lower: 170, 200 and 230. Move a box's parts together.
    lne_SetupZOffset_BeforeValue = valueField(form, "lne_SetupZOffset_BeforeValue", 70);
    lbl_SetupZOffset_BeforeUnit = unit(form, "lbl_SetupZOffset_BeforeUnit", 100, 18);
    lbl_SetupZOffset_AfterValue_Image = SetupPageLook::picture(form, "lbl_SetupZOffset_AfterValue_Image", 130, 170, 100, 100,
                                                               ":/DashBoard/Resource/bg_square_with_botbar_2x.png");
    btn_SetupZOffset_After = SetupPageLook::overlayButton(form, "btn_SetupZOffset_After", 130, 170, 100, 98);
    lne_SetupZOffset_AfterValue = valueField(form, "lne_SetupZOffset_AfterValue", 200);
    lbl_SetupZOffset_AfterUnit = unit(form, "lbl_SetupZOffset_AfterUnit", 230, 20);
    lbl_SetupZOffset_Down = SetupPageLook::picture(form, "lbl_SetupZOffset_Down", 20, 170, 100, 100, ":/DashBoard/Resource/btn_axis_z_down_2x.png");
    // Covers its picture exactly, so the hover and pressed colours tint the whole arrow picture.
    btn_SetupZOffset_Down = SetupPageLook::overlayButton(form, "btn_SetupZOffset_Down", 20, 170, 100, 100);
    lbl_SetupZOffset_Up = SetupPageLook::picture(form, "lbl_SetupZOffset_Up", 240, 170, 100, 100, ":/DashBoard/Resource/btn_axis_z_up_2x.png");
    btn_SetupZOffset_Up = SetupPageLook::overlayButton(form, "btn_SetupZOffset_Up", 240, 170, 100, 100);
    // Replaces the size 11 font that overlayButton sets, for the axis letter alone.
    for (QPushButton *b : {btn_SetupZOffset_Down, btn_SetupZOffset_Up})
        b->setFont(calibri(14, true));
    btn_SetupZOffset_Cancel = SetupPageLook::commandButton(form, "btn_SetupZOffset_Cancel", 20, 380, 100, 30, false);
    btn_SetupZOffset_Default = SetupPageLook::commandButton(form, "btn_SetupZOffset_Default", 135, 380, 100, 30, true);
    btn_SetupZOffset_Accept = SetupPageLook::commandButton(form, "btn_SetupZOffset_Accept", 250, 380, 100, 30, true);
    retranslateUi(form);
    // Runs last because it finds the buttons by object name; a button created after it would stay
    // unconnected.
    QMetaObject::connectSlotsByName(form);
}

// Leaves the two value fields alone, so a language change keeps the readings on show.
void SetupZOffset::retranslateUi(QWidget *form)
{
    const auto tr = [](const char *key) { return QCoreApplication::translate("SetupZOffset", key); };
    form->setWindowTitle(tr("Form"));
    btn_SetupZOffset_Accept->setText(tr("ACCEPT"));
    btn_SetupZOffset_Cancel->setText(tr("CANCEL"));
    btn_SetupZOffset_Default->setText(tr("DEFAULT"));
    btn_SetupZOffset_After->setText(tr("After"));
    btn_SetupZOffset_Before->setText(tr("Before"));
    lbl_SetupZOffset_BeforeUnit->setText(tr("mm"));
    lbl_SetupZOffset_AfterUnit->setText(tr("mm"));
    // The axis letter is the same in every language and so skips the translation lookup.
    btn_SetupZOffset_Down->setText(QStringLiteral("Z"));
    btn_SetupZOffset_Up->setText(QStringLiteral("Z"));
}

} // namespace Ui
