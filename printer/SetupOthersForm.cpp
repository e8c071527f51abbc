/*
 * Builds the widgets of the switches page at fixed positions and fills in their texts. Each switch
 * is a picture with a transparent button of the same size on top: the picture shows the state, the
 * button takes the click. setupUi creates and names everything, then sets the texts, and finally
 * connects the page's slots by object name. retranslateUi can run again on its own after a
 * language change.
 */
#include "printer/SetupOthersForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

// The height is fixed at 25, so callers give only position and width.
QLabel *plainLabel(QWidget *parent, const char *name, int x, int y, int w)
{
    QLabel *l = FilamentWizardLook::label(parent, name, x, y, w, 25);
    l->setFont(calibri(14, false));
    return l;
}

QFrame *greyLine(QWidget *parent, const char *name, int x, int y)
{
    QFrame *f = FilamentWizardLook::line(parent, name);
    f->setGeometry(x, y, 336, 16);
    return f;
}

// Has no face of its own, so the picture beneath shows through. When disabled, a half-transparent
// grey covers the picture, which makes the whole switch look inactive. Its 85 x 35 must match the
// picture's size.
QPushButton *switchButton(QWidget *parent, const char *name, int x, int y)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 85, 35);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border:0px;}"
                                    "QPushButton:disabled{background-color:rgba(205,205,205,150);}"));
    return b;
}

} // namespace

void SetupOthers::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SetupOthers"));
    form->resize(370, 820);
    // Widgets made later lie above earlier siblings, so the background has to come first.
    lbl_Back_2 = FilamentWizardLook::label(form, "lbl_Back_2", 0, 0, 370, 820);
    lbl_Back_2->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 10, 370, 820);
    line_1 = greyLine(form, "line_1", 15, 0);
    line_2 = greyLine(form, "line_2", 20, 70);
    lbl_SetupOthers_Buzzer = plainLabel(form, "lbl_SetupOthers_Buzzer", 20, 32, 141);
    lbl_SetupOthers_Buzzer_Off = plainLabel(form, "lbl_SetupOthers_Buzzer_Off", 147, 32, 71);
    // Right alignment ends the text at x = 147 + 71 = 218, 4 pixels before the picture at 222,
    // however long the translation is within the label.
    lbl_SetupOthers_Buzzer_Off->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The starting pictures, on for the buzzer and off for auto level, match the page's initial
    // flags. Change one and the other must follow, or the first click would send the state already
    // shown.
    lbl_SetupOthers_Buzzer_image = SetupPageLook::picture(form, "lbl_SetupOthers_Buzzer_image", 222, 28, 85, 35,
                                                          ":/DashBoard/Resource/btn_switcher_on@2x.png");
    // Created after its picture so that it lies on top and receives the mouse.
    btn_SetupOthers_Buzzer = switchButton(form, "btn_SetupOthers_Buzzer", 222, 28);
    lbl_SetupOthers_Buzzer_On = plainLabel(form, "lbl_SetupOthers_Buzzer_On", 312, 32, 41);

    // The auto-level row has its own container, so it can be moved or hidden as one. Its children
    // count from the container's corner: the picture at y = 8 appears at 90 + 8 = 98 on the form.
    AutoLevelWidget = new QWidget(form);
    AutoLevelWidget->setObjectName(QStringLiteral("AutoLevelWidget"));
    AutoLevelWidget->setGeometry(0, 90, 370, 61);
    lbl_SetupOthers_AutoLevel = plainLabel(AutoLevelWidget, "lbl_SetupOthers_AutoLevel", 20, 12, 161);
    lbl_SetuptOthers_AutoLevel_Off = plainLabel(AutoLevelWidget, "lbl_SetuptOthers_AutoLevel_Off", 147, 12, 71);
    lbl_SetuptOthers_AutoLevel_Off->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_SetupOthers_AutoLevel_image = SetupPageLook::picture(AutoLevelWidget, "lbl_SetupOthers_AutoLevel_image", 222, 8, 85, 35,
                                                             ":/DashBoard/Resource/btn_switcher_off@2x.png");
    btn_SetupOthers_AutoLevel = switchButton(AutoLevelWidget, "btn_SetupOthers_AutoLevel", 222, 8);
    lbl_SetuptOthers_AutoLevel_On = plainLabel(AutoLevelWidget, "lbl_SetuptOthers_AutoLevel_On", 312, 12, 41);
    line_3 = greyLine(AutoLevelWidget, "line_3", 20, 50);

    // Three buttons 100 wide with gaps of 15: 20 to 120, 135 to 235 and 250 to 350.
    btn_SetupOthers_Cancel = SetupPageLook::commandButton(form, "btn_SetupOthers_Cancel", 20, 350, 100, 34, false);
    btn_SetupOthers_Restore = SetupPageLook::commandButton(form, "btn_SetupOthers_Restore", 135, 350, 100, 34, true);
    btn_SetupOthers_OK = SetupPageLook::commandButton(form, "btn_SetupOthers_OK", 250, 350, 100, 34, true);
    retranslateUi(form);
    // Matches slots such as on_btn_SetupOthers_OK_clicked to children by object name, so it must
    // come after every button is created and named. Renaming a button without its slot silently
    // loses the click.
    QMetaObject::connectSlotsByName(form);
}

void SetupOthers::retranslateUi(QWidget *form)
{
    // The context string must stay \"SetupOthers\", since translations are looked up by context
    // and key together; a key without a translation is shown as it stands.
    const auto tr = [](const char *key) { return QCoreApplication::translate("SetupOthers", key); };
    form->setWindowTitle(tr("Form"));
    lbl_SetupOthers_Buzzer->setText(tr("Buzzer"));
    lbl_SetupOthers_AutoLevel->setText(tr("Auto Level"));
    lbl_SetupOthers_Buzzer_Off->setText(tr("OFF"));
    lbl_SetuptOthers_AutoLevel_Off->setText(tr("OFF"));
    lbl_SetupOthers_Buzzer_On->setText(tr("ON"));
    lbl_SetuptOthers_AutoLevel_On->setText(tr("ON"));
    btn_SetupOthers_Restore->setText(tr("DEFAULT"));
    btn_SetupOthers_OK->setText(tr("OK"));
    btn_SetupOthers_Cancel->setText(tr("CANCEL"));
    for (QLabel *blank : {lbl_Back, lbl_SetupOthers_Buzzer_image, lbl_SetupOthers_AutoLevel_image})
        blank->setText(QString());
    btn_SetupOthers_Buzzer->setText(QString());
    btn_SetupOthers_AutoLevel->setText(QString());
}

} // namespace Ui
