/*
 * Builds the wizard's two pages at fixed pixel positions and fills in their texts. Small helpers
 * give labels, banners, arrows and buttons a common look, and setupUi places them, ending with
 * retranslateUi and the automatic slot connections. Many widgets share the same spot on purpose of
 * switching: the wizard shows one and hides the rest as it moves from step to step. Later siblings
 * lie above earlier ones, so the order of creation matters as much as the coordinates.
 */
#include "printer/SetupCalibrateForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace Ui {

namespace {

// Base for the text labels here: fixed place, given font size and word wrap, so translated text
// can run over several lines. Text beyond the fixed height is cut off.
QLabel *wrappedLabel(QWidget *parent, const char *name, int x, int y, int w, int h, int points, bool bold)
{
    QLabel *l = FilamentWizardLook::label(parent, name, x, y, w, h);
    l->setFont(calibri(points, bold));
    l->setWordWrap(true);
    return l;
}

// Status banner at the top of a page, green to begin with; the wizard swaps the style sheet to
// show progress or failure. The indent of 65 keeps the text clear of the banner's left edge.
QLabel *noticeBanner(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    QLabel *l = wrappedLabel(parent, name, x, y, w, h, 12, true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setMargin(2);
    l->setIndent(65);
    l->setStyleSheet(QLatin1String(SetupPageLook::greenNotice()));
    return l;
}

// Label for the bed picture, either a knob's number in blue or, with caption set, the white word
// under it. The transparent background lets the picture show through.
QLabel *knob(QWidget *parent, const char *name, int x, int y, int w, bool caption)
{
    QLabel *l = wrappedLabel(parent, name, x, y, w, 20, caption ? 12 : 13, true);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(caption ? QStringLiteral("color:white;background-color:transparent;")
                             : QStringLiteral("color:rgb(0, 0, 255);background-color:transparent;"));
    return l;
}

QLabel *arrow(QWidget *parent, const char *name, int x, int y, const char *resource)
{
    return SetupPageLook::picture(parent, name, x, y, 21, 16, resource);
}

// All command buttons share one row at y 415 with height 30, so only x and width decide whether
// two of them overlap.
QPushButton *bottomButton(QWidget *parent, const char *name, int x, int w, bool dark)
{
    return SetupPageLook::commandButton(parent, name, x, 415, w, 30, dark);
}

} // namespace

// Creates every widget and must run once, before anything else uses the form. The object names
// matter, because connectSlotsByName at the end finds the buttons through them.
void SetupCalibrate::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SetupCalibrate"));
    form->resize(370, 820);
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 370, 820);

    // Created without a parent; addWidget below hands the page to the stacked widget, which then
    // owns it.
    Calibration = new QWidget();
    Calibration->setObjectName(QStringLiteral("Calibration"));
    // Created first, so this full-size label stays behind everything else on the page as its
    // background.
    lbl_Back = FilamentWizardLook::label(Calibration, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    lbl_SetupCalibrate_GIF = FilamentWizardLook::label(Calibration, "lbl_SetupCalibrate_GIF", 40, 23, 600, 461);
    lbl_SetupCalibrate_GIF->setScaledContents(true);
    lbl_SetupCalibrate_GIF->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // Cover for the animation: it spans y 140 to 380 of a label that reaches from 23 to 484. Being
    // created later it lies on top, and the wizard hides it when the animation should be seen.
    wig_SetupCalibrate_First = new QWidget(Calibration);
    wig_SetupCalibrate_First->setObjectName(QStringLiteral("wig_SetupCalibrate_First"));
    wig_SetupCalibrate_First->setGeometry(0, 140, 335, 240);
    lbl_Back_1 = FilamentWizardLook::label(wig_SetupCalibrate_First, "lbl_Back_1", 0, 0, 350, 240);
    lbl_Back_1->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    lbl_SetupCalibrate_Context = wrappedLabel(Calibration, "lbl_SetupCalibrate_Context", 10, 370, 311, 41, 12, false);
    lbl_SetupCalibrate_Context->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_SetupCalibrate_Context->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_SetupCalibrate_Note = wrappedLabel(Calibration, "lbl_SetupCalibrate_Note", 16, 30, 341, 71, 11, false);
    lbl_SetupCalibrate_Note->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    lbl_SetupCalibrate_Note->setIndent(65);
    // Same rectangle as the note above, so the wizard has to hide one when it shows the other.
    lbl_SetupCalibrate_SubTitle = noticeBanner(Calibration, "lbl_SetupCalibrate_SubTitle", 16, 30, 341, 71);
    btn_SetupCalibrate_Cancel = bottomButton(Calibration, "btn_SetupCalibrate_Cancel", 20, 100, false);
    // Covers x 20 to 200 and so overlaps Cancel, which ends at 120, but leaves room for the
    // right-hand button at 240.
    btn_SetupCalibrate_Trouble = bottomButton(Calibration, "btn_SetupCalibrate_Trouble", 20, 180, true);
    // Finish, Next and Start occupy the same rectangle. Only the one for the current step should
    // be visible.
    btn_SetupCalibrate_Finish = bottomButton(Calibration, "btn_SetupCalibrate_Finish", 240, 100, true);
    btn_SetupCalibrate_Next = bottomButton(Calibration, "btn_SetupCalibrate_Next", 240, 100, true);
    btn_SetupCalibrate_Start = bottomButton(Calibration, "btn_SetupCalibrate_Start", 240, 100, true);
    line_4 = FilamentWizardLook::line(Calibration, "line_4");
    stackedWidget->addWidget(Calibration);

    Calibration_new = new QWidget();
    Calibration_new->setObjectName(QStringLiteral("Calibration_new"));
    lbl_Back_5 = FilamentWizardLook::label(Calibration_new, "lbl_Back_5", 0, 0, 370, 820);
    lbl_Back_5->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    // The picture covers x 13 to 354 and y 31 to 302. The knob labels, arrows and alert lie inside
    // that area, so they must be created after it or they would disappear behind it.
    Img_CalibrateAdjust = SetupPageLook::picture(Calibration_new, "Img_CalibrateAdjust", 13, 31, 341, 271,
                                                 ":/DashBoard/Resource/img_cali_adjust_2x.png");
    lbl_BackKnob = knob(Calibration_new, "lbl_BackKnob", 228, 56, 51, false);
    lbl_RightKnob = knob(Calibration_new, "lbl_RightKnob", 292, 133, 51, false);
    lbl_LeftKnob = knob(Calibration_new, "lbl_LeftKnob", 23, 100, 51, false);
    // Each caption sits 29 pixels below its number, for example 56 and 85 for the back knob.
    // Moving one means moving the other.
    lbl_StepUp = knob(Calibration_new, "lbl_StepUp", 228, 85, 55, true);
    lbl_StepRight = knob(Calibration_new, "lbl_StepRight", 291, 162, 55, true);
    lbl_StepLeft = knob(Calibration_new, "lbl_StepLeft", 21, 129, 55, true);
    // Arrows come in pairs, one pair per knob. The wizard shows at most one of a pair, chosen by
    // the sign of the knob's value, and none for zero.
    Img_Upper_Left = arrow(Calibration_new, "Img_Upper_Left", 166, 95, ":/DashBoard/Resource/Upper_Left.png");
    Img_Upper_Right = arrow(Calibration_new, "Img_Upper_Right", 203, 95, ":/DashBoard/Resource/Upper_Right.png");
    img_Lower_Left_L = arrow(Calibration_new, "img_Lower_Left_L", 63, 200, ":/DashBoard/Resource/Lower_Left.png");
    img_Lower_Right_L = arrow(Calibration_new, "img_Lower_Right_L", 96, 200, ":/DashBoard/Resource/Lower_Right.png");
    img_Lower_Left_R = arrow(Calibration_new, "img_Lower_Left_R", 229, 200, ":/DashBoard/Resource/Lower_Left.png");
    img_Lower_Right_R = arrow(Calibration_new, "img_Lower_Right_R", 262, 200, ":/DashBoard/Resource/Lower_Right.png");
    lbl_SetupCalibrate_AlertImg_new = SetupPageLook::picture(Calibration_new, "lbl_SetupCalibrate_AlertImg_new", 10, 250, 61, 51,
                                                             ":/DashBoard/Resource/ic_cali-processing_1x.png");
    // The icon is drawn at its own size instead of being stretched. With a margin of 7 on each
    // side, 47 by 37 of the 61 by 51 pixels are left for it.
    lbl_SetupCalibrate_AlertImg_new->setScaledContents(false);
    lbl_SetupCalibrate_AlertImg_new->setAlignment(Qt::AlignCenter);
    lbl_SetupCalibrate_AlertImg_new->setMargin(7);
    lbl_SetupCalibrate_Alert_new = wrappedLabel(Calibration_new, "lbl_SetupCalibrate_Alert_new", 63, 252, 291, 49, 10, true);
    lbl_SetupCalibrate_Alert_new->setStyleSheet(QStringLiteral("color:white;background-color:transparent;"));
    lbl_SetupCalibrate_Alert_new->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_SetupCalibrate_Alert_new->setMargin(2);
    // Overlaps the top of the bed picture, from y 31 to 116, which is why the wizard never means
    // them to be read together: it hides the banner for the adjustment step and shows it again
    // afterwards.
    lbl_SetupCalibrate_SubTitle_new = noticeBanner(Calibration_new, "lbl_SetupCalibrate_SubTitle_new", 13, 25, 341, 91);
    lbl_SetupCalibrate_Context_new = wrappedLabel(Calibration_new, "lbl_SetupCalibrate_Context_new", 16, 365, 311, 41, 12, false);
    lbl_SetupCalibrate_Context_new->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_SetupCalibrate_Context_new->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // Continue and Cancel share one rectangle, and so do Finish and Start. AdjustNow begins at the
    // same x as those two but is 30 pixels wider.
    btn_SetupCalibrate_Continue = bottomButton(Calibration_new, "btn_SetupCalibrate_Continue", 20, 100, true);
    btn_SetupCalibrate_Cancel_new = bottomButton(Calibration_new, "btn_SetupCalibrate_Cancel_new", 20, 100, false);
    btn_SetupCalibrate_AdjustNow = bottomButton(Calibration_new, "btn_SetupCalibrate_AdjustNow", 220, 130, true);
    btn_SetupCalibrate_Finish_new = bottomButton(Calibration_new, "btn_SetupCalibrate_Finish_new", 220, 100, true);
    btn_SetupCalibrate_Start_new = bottomButton(Calibration_new, "btn_SetupCalibrate_Start_new", 220, 100, true);
    // Spans x 170 to 350, over the right-hand buttons but clear of Cancel, which ends at 120. So
    // Cancel and this one can be shown side by side.
    btn_SetupCalibrate_Trouble_new = bottomButton(Calibration_new, "btn_SetupCalibrate_Trouble_new", 170, 180, true);
    // Stays disabled until a level check reports a level bed.
    btn_SetupCalibrate_Finish_new->setEnabled(false);
    line_3 = FilamentWizardLook::line(Calibration_new, "line_3");
    stackedWidget->addWidget(Calibration_new);

    // Uses nearly every widget pointer, so it can only run once both pages are complete.
    retranslateUi(form);
    // Only a starting value; openFromDashboard chooses the page by printer model.
    stackedWidget->setCurrentIndex(1);
    // Connects slots of the form named on_<object name>_<signal> to child widgets with that name.
    // It sees only children that exist by now, so it has to stay last, and renaming a button
    // silently breaks its slot.
    QMetaObject::connectSlotsByName(form);
}

// Sets all fixed texts, first from setupUi and again on each language change. Texts the wizard
// wrote during a run are replaced as well.
void SetupCalibrate::retranslateUi(QWidget *form)
{
    // Uses the context "SetupCalibrate", the same one tr() uses inside the wizard class, so both
    // sets of texts share a translation section.
    const auto tr = [](const char *key) { return QCoreApplication::translate("SetupCalibrate", key); };
    form->setWindowTitle(QString());
    btn_SetupCalibrate_Start->setText(tr("START"));
    btn_SetupCalibrate_Start_new->setText(tr("START"));
    btn_SetupCalibrate_Cancel->setText(tr("CANCEL"));
    btn_SetupCalibrate_Cancel_new->setText(tr("CANCEL"));
    btn_SetupCalibrate_Next->setText(tr("NEXT"));
    btn_SetupCalibrate_Finish->setText(tr("FINISH"));
    btn_SetupCalibrate_Finish_new->setText(tr("FINISH"));
    btn_SetupCalibrate_Trouble->setText(tr("TROUBLE SHOOTING"));
    btn_SetupCalibrate_Trouble_new->setText(tr("TROUBLE SHOOTING"));
    btn_SetupCalibrate_AdjustNow->setText(tr("ADJUST NOW"));
    btn_SetupCalibrate_Continue->setText(tr("CONTINUE"));
    // Differs by one word from the text openFromDashboard sets, so the two are separate keys and
    // each needs its own translation.
    lbl_SetupCalibrate_SubTitle->setText(tr("Press START to begin the calibration."));
    lbl_SetupCalibrate_SubTitle_new->setText(tr("Press START to begin the calibration."));
    lbl_SetupCalibrate_Note->setText(tr("<html><head/><body><p><span style=\"font-weight:600;\">Enable Detect Module</span></p>"
                                        "<p><span>Press button A on the Nozzle Module</span></p></body></html>"));
    for (QLabel *step : {lbl_StepUp, lbl_StepRight, lbl_StepLeft})
        step->setText(tr("STEP"));
    // Four steps to a turn makes one step 90°, so a knob number of 2 means half a turn.
    lbl_SetupCalibrate_Alert_new->setText(tr("Adjust each knob with the corresponding number of steps.\n"
                                             "Note: 1 whole turn (360°) = 4 steps"));
    // setText() on a QLabel throws away its picture or movie. The test keeps the bed picture, the
    // arrows and a running animation alive when the language changes in mid-run.
    for (QLabel *blank : {lbl_SetupCalibrate_Context, lbl_SetupCalibrate_Context_new, lbl_SetupCalibrate_GIF, lbl_Back,
                          lbl_Back_1, lbl_Back_5, Img_CalibrateAdjust, Img_Upper_Left, Img_Upper_Right, img_Lower_Left_L,
                          img_Lower_Right_L, img_Lower_Left_R, img_Lower_Right_R})
        if (!blank->pixmap() && !blank->movie())
            blank->setText(QString());
    lbl_SetupCalibrate_Context->clear();
    lbl_SetupCalibrate_Context_new->clear();
}

} // namespace Ui
