/*
 * Builds the widgets of the loading wizard at fixed pixel positions and fills in their texts and
 * images. setupUi creates four content pages and, below them, a second stack whose two pages show
 * or blank the button row, then calls retranslateUi and connects the slots by name. The wizard
 * moves between pages by number, so the order in which pages are added is part of the contract
 * with it. retranslateUi can run again by itself after a language change, as it creates no
 * widgets.
 */
#include "printer/FilamentLoadForm.h"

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

void FilamentLoad::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("FilamentLoad"));
    form->resize(370, 820);
    // The helper calls are qualified because this class has members named label and line; an
    // unqualified call would find those pointers instead. This label is created first, so widgets
    // made later on the same form lie above it.
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));

    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 370, 350);

    // Pages are created without a parent; addWidget hands them to the stack, which then owns them.
    wig_FilamentLoad_First = new QWidget();
    wig_FilamentLoad_First->setObjectName(QStringLiteral("wig_FilamentLoad_First"));
    line_3 = FilamentWizardLook::line(wig_FilamentLoad_First, "line_3");
    lbl_FilamentLoad_First = FilamentWizardLook::label(wig_FilamentLoad_First, "lbl_FilamentLoad_First", 26, 20, 321, 161);
    lbl_FilamentLoad_First->setFont(calibri(12, true));
    lbl_FilamentLoad_First->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    lbl_FilamentLoad_First->setTextFormat(Qt::RichText);
    lbl_FilamentLoad_First->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_FilamentLoad_First->setWordWrap(true);
    lbl_FilamentLoad_GuideImage = FilamentWizardLook::label(wig_FilamentLoad_First, "lbl_FilamentLoad_GuideImage", 19, 185, 332, 150);
    lbl_FilamentLoad_GuideImage->setScaledContents(true);
    // Pages are numbered in the order they are added: 0 feeding guide, 1 heating, 2 finish, 3 low
    // filament warning. A page inserted in between would shift the numbers that the wizard passes
    // to setCurrentIndex.
    stackedWidget->addWidget(wig_FilamentLoad_First);

    wig_FilamentLoad_Heating = new QWidget();
    wig_FilamentLoad_Heating->setObjectName(QStringLiteral("wig_FilamentLoad_Heating"));
    line = FilamentWizardLook::line(wig_FilamentLoad_Heating, "line");
    // Created before the ring and the alert so that it lies behind them. The white alert text, at
    // 90,285 and 251 by 53, falls inside this picture's 20,30 to 351,341 area.
    lbl_FilamentLoad_Progress = FilamentWizardLook::label(wig_FilamentLoad_Heating, "lbl_FilamentLoad_Progress", 20, 30, 331, 311);
    lbl_FilamentLoad_Progress->setScaledContents(true);
    RoundBar = Look::ring(wig_FilamentLoad_Heating, 93, 55, 211, 189, false);
    // A child of the ring, so its position counts from the ring's corner, and the transparent
    // background leaves the ring visible behind it.
    lbl_FilamentLoad_Unit = FilamentWizardLook::label(RoundBar, "lbl_FilamentLoad_Unit", 130, 110, 41, 31);
    lbl_FilamentLoad_Unit->setFont(calibri(16, true));
    lbl_FilamentLoad_Unit->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_FilamentLoad_Alert = FilamentWizardLook::label(wig_FilamentLoad_Heating, "lbl_FilamentLoad_Alert", 90, 285, 251, 53);
    lbl_FilamentLoad_Alert->setFont(calibri(12, true));
    lbl_FilamentLoad_Alert->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:transparent;"));
    lbl_FilamentLoad_Alert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_FilamentLoad_Alert->setWordWrap(true);
    lbl_FilamentLoad_Guide_2 = FilamentWizardLook::label(wig_FilamentLoad_Heating, "lbl_FilamentLoad_Guide_2", 30, 341, 311, 30);
    lbl_FilamentLoad_Guide_2->setFont(calibri(12, false));
    lbl_FilamentLoad_Guide_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_FilamentLoad_Guide_2->setWordWrap(true);
    // Holds the temperature more than it takes input: the wizard hides it and passes its value on
    // to the ring.
    Slider = new QSlider(Qt::Horizontal, wig_FilamentLoad_Heating);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setGeometry(80, 340, 222, 29);
    // The wizard copies this range to the ring. A reading of 250 is clamped to 240, and one below
    // zero becomes 0.
    Slider->setRange(0, 240);
    Slider->setValue(0);
    stackedWidget->addWidget(wig_FilamentLoad_Heating);

    wig_FilamentLoad_Finish = new QWidget();
    wig_FilamentLoad_Finish->setObjectName(QStringLiteral("wig_FilamentLoad_Finish"));
    wig_FilamentLoad_Finish->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    line_2 = FilamentWizardLook::line(wig_FilamentLoad_Finish, "line_2");
    // The white framed box must come before the guide image, which is placed on top: the image
    // spans 40,100 to 331,281 inside the box's 20,30 to 351,341.
    label = FilamentWizardLook::label(wig_FilamentLoad_Finish, "label", 20, 30, 331, 311);
    label->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);border:1px solid grey;"));
    lbl_FilamentLoad__FinishGuideImage =
        FilamentWizardLook::label(wig_FilamentLoad_Finish, "lbl_FilamentLoad__FinishGuideImage", 40, 100, 291, 181);
    lbl_FilamentLoad__FinishGuideImage->setScaledContents(true);
    lbl_FilamentLoad__FinishGuideImage->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_FilamentLoad_Guide_1 = FilamentWizardLook::label(wig_FilamentLoad_Finish, "lbl_FilamentLoad_Guide_1", 40, 340, 311, 30);
    lbl_FilamentLoad_Guide_1->setFont(calibri(12, false));
    lbl_FilamentLoad_Guide_1->setTextFormat(Qt::RichText);
    lbl_FilamentLoad_Guide_1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_FilamentLoad_Guide_1->setWordWrap(true);
    stackedWidget->addWidget(wig_FilamentLoad_Finish);

    wig_FilamentLoad_Trouble = new QWidget();
    wig_FilamentLoad_Trouble->setObjectName(QStringLiteral("wig_FilamentLoad_Trouble"));
    line_4 = FilamentWizardLook::line(wig_FilamentLoad_Trouble, "line_4");
    label_2 = FilamentWizardLook::label(wig_FilamentLoad_Trouble, "label_2", 10, 40, 341, 71);
    label_2->setFont(calibri(12, false));
    label_2->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgb(233, 87, 62);"
                                          "image:url(:/DashBoard/Resource/ic_cali-notice.png);image-position:left center;"
                                          "border-width:20px;"));
    // Keeps the text clear of the notice icon that the style sheet draws at the left edge; the
    // indent applies there because the text is left-aligned.
    label_2->setIndent(65);
    label_2->setTextFormat(Qt::RichText);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_2->setWordWrap(true);
    stackedWidget->addWidget(wig_FilamentLoad_Trouble);

    stackedWidget_Button = new QStackedWidget(form);
    stackedWidget_Button->setObjectName(QStringLiteral("stackedWidget_Button"));
    // The row starts at 369, 19 pixels below the content stack, which ends at 350; the grey back
    // shows in between.
    stackedWidget_Button->setGeometry(0, 369, 360, 271);
    stackedWidget_Button->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    wig_ButtonShow = new QWidget();
    wig_ButtonShow->setObjectName(QStringLiteral("wig_ButtonShow"));
    lbl_FilamentLoad_Guide = FilamentWizardLook::label(wig_ButtonShow, "lbl_FilamentLoad_Guide", 30, 10, 321, 73);
    lbl_FilamentLoad_Guide->setFont(calibri(12, false));
    lbl_FilamentLoad_Guide->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    lbl_FilamentLoad_Guide->setTextFormat(Qt::RichText);
    lbl_FilamentLoad_Guide->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_FilamentLoad_Guide->setWordWrap(true);
    // The x positions step by 115 (30, 145, 260), so hiding RETRY leaves a gap and the other two
    // stay in place.
    btn_FilamentLoad_Cancel = Look::button(wig_ButtonShow, "btn_FilamentLoad_Cancel", 30, 90, false);
    btn_FilamentLoad_Retry = Look::button(wig_ButtonShow, "btn_FilamentLoad_Retry", 145, 90, true);
    btn_FilamentLoad_Start = Look::button(wig_ButtonShow, "btn_FilamentLoad_Start", 260, 90, true);
    stackedWidget_Button->addWidget(wig_ButtonShow);
    // An empty page. Switching to index 1 takes the prompt and the buttons away together without
    // touching their own visible or enabled states.
    wig_ButtonHide = new QWidget();
    wig_ButtonHide->setObjectName(QStringLiteral("wig_ButtonHide"));
    stackedWidget_Button->addWidget(wig_ButtonHide);

    // Must follow the creation of the widgets, since it goes through their pointers, which hold
    // nothing valid before that.
    retranslateUi(form);
    stackedWidget->setCurrentIndex(2);
    stackedWidget_Button->setCurrentIndex(0);
    // Comes last because it searches the form's existing children by object name; a button created
    // after this call would get no slot.
    QMetaObject::connectSlotsByName(form);
}

void FilamentLoad::retranslateUi(QWidget *)
{
    // This class is no QObject and has no tr() of its own. The context must stay "FilamentLoad",
    // the one the wizard's tr() uses, so that START here and in its button test translate alike.
    auto tr = [](const char *key) { return QCoreApplication::translate("FilamentLoad", key); };
    btn_FilamentLoad_Start->setText(tr("START"));
    btn_FilamentLoad_Cancel->setText(tr("CANCEL"));
    btn_FilamentLoad_Retry->setText(tr("RETRY"));
    lbl_FilamentLoad_Guide->setText(
        tr("<html><head/><body><p>Press <span style= font-weight:600;>START</span> to begin heat up.</p></body></html>"));
    lbl_FilamentLoad_First->setText(tr(
        "<html><head/><body><p><span style=\" color:#4a4a4a;\">1. Wait for the extruder to heat up.</span></p>"
        "<p><span style=\" color:#4a4a4a;\">2. Locate the feed module on the back of the printer.</span></p>"
        "<p><span style=\" color:#4a4a4a;\">3. Insert the filament into the feed module. It will automatically load the "
        "filament.</span></p></body></html>"));
    // translate() decodes its key as UTF-8, so the degree sign has to reach it as UTF-8 bytes.
    lbl_FilamentLoad_Unit->setText(tr("°C"));
    lbl_FilamentLoad_Alert->setText(tr("The extruder is heating now, please do not touch the extruder nozzle. "));
    label_2->setText(tr("Your filament is running low and may run out during loading."));
    // A QLabel shows either text or a pixmap. Three of these labels get their picture below, after
    // the text is emptied; the others stay blank until something sets them.
    for (QLabel *l : {lbl_FilamentLoad_GuideImage, lbl_FilamentLoad_Progress, lbl_FilamentLoad_Guide_1,
                      lbl_FilamentLoad_Guide_2, lbl_FilamentLoad__FinishGuideImage, label})
        l->setText(QString());
    lbl_FilamentLoad_GuideImage->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/LoadGuide01.png")));
    lbl_FilamentLoad_Progress->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/img_warning_heating_2x.png")));
    lbl_FilamentLoad__FinishGuideImage->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/LoadGuide02.png")));
}

} // namespace Ui
