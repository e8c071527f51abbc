/*
 * Builds the widgets of the unload wizard at fixed pixel positions and fills in their texts and
 * pictures. setupUi puts two areas on a grey background: step pages in the upper 350 pixels and a
 * button strip below them, both a QStackedWidget whose page is chosen by index. It then calls
 * retranslateUi, which creates nothing and can therefore be run again by itself when the language
 * changes. The widgets belong to the form through Qt's parent chain, so this class deletes none of
 * them.
 */
#include "printer/FilamentUnloadForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/QRoundProgressBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

namespace Ui {

namespace Look = FilamentWizardLook;

// Call it once for a form: a second call would build a second set of widgets on top and lose the
// pointers to the first.
void FilamentUnload::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("FilamentUnload"));
    form->resize(370, 820);
    // Siblings created later are drawn above earlier ones, so the background has to come first or
    // it would cover both stacks.
    lbl_Back = Look::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));

    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 370, 350);

    // Pages start without a parent; addWidget hands them to the stack, which then owns them. The
    // order of the addWidget calls fixes the page indexes: First 0, Heating 1, Finish 2, Trouble
    // 3.
    wig_FilamentUnload_First = new QWidget();
    wig_FilamentUnload_First->setObjectName(QStringLiteral("wig_FilamentUnload_First"));
    lbl_FilamentUnload_First = Look::label(wig_FilamentUnload_First, "lbl_FilamentUnload_First", 30, 30, 321, 141);
    lbl_FilamentUnload_First->setFont(calibri(12, false));
    lbl_FilamentUnload_First->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    lbl_FilamentUnload_First->setTextFormat(Qt::RichText);
    lbl_FilamentUnload_First->setScaledContents(true);
    lbl_FilamentUnload_First->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_FilamentUnload_First->setWordWrap(true);
    lbl_FilamentUnload_GuideImage = Look::label(wig_FilamentUnload_First, "lbl_FilamentUnload_GuideImage", 19, 180, 332, 150);
    lbl_FilamentUnload_GuideImage->setScaledContents(true);
    lbl_FilamentUnload_GuideImage->setStyleSheet(QStringLiteral("background-color:transparent;"));
    line_1 = Look::line(wig_FilamentUnload_First, "line_1");
    stackedWidget->addWidget(wig_FilamentUnload_First);

    wig_FilamentUnload_Heating = new QWidget();
    wig_FilamentUnload_Heating->setObjectName(QStringLiteral("wig_FilamentUnload_Heating"));
    Slider = new QSlider(Qt::Horizontal, wig_FilamentUnload_Heating);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setGeometry(52, 320, 222, 29);
    Slider->setRange(0, 240);
    Slider->setValue(0);
    lbl_FilamentUnload_Progress = Look::label(wig_FilamentUnload_Heating, "lbl_FilamentUnload_Progress", 20, 40, 331, 301);
    lbl_FilamentUnload_Progress->setScaledContents(true);
    // Created after the picture label so that it is drawn over it.
    RoundBar = Look::ring(wig_FilamentUnload_Heating, 90, 60, 209, 189, true);
    // A child of the ring, so its position counts from the ring's corner: 130, 110 here is 220,
    // 170 on the page. It moves and hides with the ring.
    lbl_FilamentUnload_Unit_2 = Look::label(RoundBar, "lbl_FilamentUnload_Unit_2", 130, 110, 41, 31);
    lbl_FilamentUnload_Unit_2->setFont(calibri(16, true));
    lbl_FilamentUnload_Unit_2->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // Lies on top of the picture label, which covers y 40 to 340 while this one takes 285 to 337;
    // the transparent background lets the picture show through.
    lbl_FilamentUnload_Alert = Look::label(wig_FilamentUnload_Heating, "lbl_FilamentUnload_Alert", 92, 285, 251, 53);
    lbl_FilamentUnload_Alert->setFont(calibri(12, true));
    lbl_FilamentUnload_Alert->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:transparent;"));
    lbl_FilamentUnload_Alert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_FilamentUnload_Alert->setWordWrap(true);
    line_2 = Look::line(wig_FilamentUnload_Heating, "line_2");
    lbl_FilamentUnload_Detail = Look::label(wig_FilamentUnload_Heating, "lbl_FilamentUnload_Detail", 22, 340, 330, 21);
    lbl_FilamentUnload_Detail->setFont(calibri(12, false));
    lbl_FilamentUnload_Detail->setTextFormat(Qt::RichText);
    lbl_FilamentUnload_Detail->setScaledContents(true);
    lbl_FilamentUnload_Detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_FilamentUnload_Detail->setWordWrap(true);
    stackedWidget->addWidget(wig_FilamentUnload_Heating);

    wig_FilamentUnload_Finish = new QWidget();
    wig_FilamentUnload_Finish->setObjectName(QStringLiteral("wig_FilamentUnload_Finish"));
    line_3 = Look::line(wig_FilamentUnload_Finish, "line_3");
    label = Look::label(wig_FilamentUnload_Finish, "label", 20, 30, 331, 311);
    label->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);border:1px solid grey;"));
    lbl_FilamentUnload__FinishGuideImage =
        Look::label(wig_FilamentUnload_Finish, "lbl_FilamentUnload__FinishGuideImage", 40, 80, 291, 181);
    lbl_FilamentUnload__FinishGuideImage->setScaledContents(true);
    lbl_FilamentUnload__FinishGuideImage->setStyleSheet(QStringLiteral("background-color:transparent;"));
    stackedWidget->addWidget(wig_FilamentUnload_Finish);

    wig_FilamentUnload_Trouble = new QWidget();
    wig_FilamentUnload_Trouble->setObjectName(QStringLiteral("wig_FilamentUnload_Trouble"));
    line_4 = Look::line(wig_FilamentUnload_Trouble, "line_4");
    stackedWidget->addWidget(wig_FilamentUnload_Trouble);

    // Starts at y 350, exactly where the step pages end, so the two stacks do not overlap.
    stackedWidget_Button = new QStackedWidget(form);
    stackedWidget_Button->setObjectName(QStringLiteral("stackedWidget_Button"));
    stackedWidget_Button->setGeometry(0, 350, 360, 290);
    stackedWidget_Button->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    wig_ButtonShow = new QWidget();
    wig_ButtonShow->setObjectName(QStringLiteral("wig_ButtonShow"));
    lbl_FilamentUnload_Guide_2 = Look::label(wig_ButtonShow, "lbl_FilamentUnload_Guide_2", 30, 10, 321, 61);
    lbl_FilamentUnload_Guide_2->setFont(calibri(12, false));
    lbl_FilamentUnload_Guide_2->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    lbl_FilamentUnload_Guide_2->setTextFormat(Qt::RichText);
    lbl_FilamentUnload_Guide_2->setScaledContents(true);
    lbl_FilamentUnload_Guide_2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_FilamentUnload_Guide_2->setWordWrap(true);
    // Buttons are 91 pixels wide, so the x positions 30, 145 and 260 leave gaps of 24 pixels (30 +
    // 91 = 121, 145 - 121 = 24).
    btn_FilamentUnload_Cancel = Look::button(wig_ButtonShow, "btn_FilamentUnload_Cancel", 30, 80, false);
    btn_FilamentUnload_Retry = Look::button(wig_ButtonShow, "btn_FilamentUnload_Retry", 145, 80, true);
    btn_FilamentUnload_Start = Look::button(wig_ButtonShow, "btn_FilamentUnload_Start", 260, 80, true);
    stackedWidget_Button->addWidget(wig_ButtonShow);
    // An empty page: switching to index 1 takes the three buttons away together until index 0 is
    // shown again.
    wig_ButtonHide = new QWidget();
    wig_ButtonHide->setObjectName(QStringLiteral("wig_ButtonHide"));
    stackedWidget_Button->addWidget(wig_ButtonHide);

    retranslateUi(form);
    stackedWidget->setCurrentIndex(0);
    stackedWidget_Button->setCurrentIndex(0);
    // Connects slots by name: on_btn_FilamentUnload_Retry_clicked gets the clicked signal of
    // btn_FilamentUnload_Retry. The children must already be named and sit under the form, and
    // renaming a button breaks its connection without a build error. The wizard's UnloadStart does
    // not follow this pattern, so START needs a connect of its own.
    QMetaObject::connectSlotsByName(form);
}

// Puts back the starting wording, so text written since to the guide, alert or detail label is
// lost and has to be set again after a call.
void FilamentUnload::retranslateUi(QWidget *)
{
    // This class is no QObject and has no tr() of its own. If the translation files have no entry
    // under this context, the English keys are shown.
    auto tr = [](const char *key) { return QCoreApplication::translate("FilamentUnload", key); };
    btn_FilamentUnload_Start->setText(tr("START"));
    btn_FilamentUnload_Cancel->setText(tr("CANCEL"));
    btn_FilamentUnload_Retry->setText(tr("RETRY"));
    lbl_FilamentUnload_Guide_2->setText(
        tr("<html><head/><body><p>Press <span style= font-weight:600;>START</span> to begin heat up.</p></body></html>"));
    lbl_FilamentUnload_First->setText(tr(
        "<html><head/><body><p><span style=\" font-weight:600; color:#4a4a4a;\">1. Wait for the extruder to heat "
        "up.</span></p><p><span style=\" font-weight:600; color:#4a4a4a;\">2. Please wait while your printer unloads the "
        "filament.</span></p><p><span style=\" font-weight:600; color:#4a4a4a;\">3. After the printer finishes "
        "unloading, pull the remaining filament from the feeder inlet.</span></p></body></html>"));
    lbl_FilamentUnload_Unit_2->setText(tr("°C"));
    lbl_FilamentUnload_Alert->setText(tr("The extruder is heating now, please do not touch the extruder nozzle. "));
    // Empties the labels that carry no translated text. QLabel::setText also drops a label's
    // pixmap, so the setPixmap calls must stay after this loop or the pictures would vanish.
    for (QLabel *l : {lbl_Back, lbl_FilamentUnload_GuideImage, lbl_FilamentUnload_Progress, lbl_FilamentUnload_Detail,
                      label, lbl_FilamentUnload__FinishGuideImage})
        l->setText(QString());
    lbl_FilamentUnload_GuideImage->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/UnloadGuide01.PNG.png")));
    lbl_FilamentUnload_Progress->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/img_warning_heating_2x.png")));
    lbl_FilamentUnload__FinishGuideImage->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/UnloadGuide02.png")));
}

} // namespace Ui
