#include "history/HistoryFilterForm.h"

#include "app/CalibriFont.h"
#include "preview/FormChild.h"
#include "preview/QxtSpanSlider.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace {

const QString kFilterCancelStyle = QStringLiteral(
    "QPushButton{color:#646464;background-color:#ffffff;border:1px solid #646464;}"
    "QPushButton:hover{color:#ffffff;background-color:#69cbe3;border:1px solid #449aa6;}"
    "QPushButton:pressed{color:#ffffff;background-color:#5cbcca;border:1px solid #5cbcca;}");
const QString kFilterOkStyle = QStringLiteral(
    "QPushButton{color:#ffffff;background-color:#646464;border:1px solid #646464;}"
    "QPushButton:hover{color:#ffffff;background-color:#69cbe3;border:1px solid #449aa6;}"
    "QPushButton:pressed{color:#ffffff;background-color:#5cbcca;border:1px solid #5cbcca;}");

QPushButton *sectionButton(QWidget *parent, const char *name, const QRect &geometry, int points)
{
    auto *b = namedChild<QPushButton>(parent, name);
    b->setGeometry(geometry);
    b->setFont(calibri(points, false));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setLayoutDirection(Qt::RightToLeft);
    b->setStyleSheet(QStringLiteral("text-align:left;border:none;"));
    b->setIcon(QIcon(QStringLiteral(":/History/Resource/ic-arrow-right.png")));
    return b;
}

QCheckBox *box(QWidget *parent, const char *name, const char *text = nullptr)
{
    auto *c = namedChild<QCheckBox>(parent, name);
    c->setFont(calibri(11, false));
    if (text)
        c->setText(QString::fromUtf8(text));
    return c;
}

} // namespace

void Ui::HistoryFilter::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("HistoryFilter"));
    dialog->resize(610, 530);
    dialog->setMinimumSize(610, 530);
    dialog->setStyleSheet(QString());

    lbl_TextContainsTitle = namedChild<QLabel>(dialog, "lbl_TextContainsTitle");
    lbl_TextContainsTitle->setGeometry(25, 40, 141, 31);
    lbl_TextContainsTitle->setFont(calibri(11, false));
    lbl_TextContainsTitle->setTextFormat(Qt::PlainText);
    lne_TextContainsValue = namedChild<QLineEdit>(dialog, "lne_TextContainsValue");
    lne_TextContainsValue->setGeometry(25, 70, 400, 31);
    lne_TextContainsValue->setFocusPolicy(Qt::StrongFocus);
    lne_TextContainsValue->setStyleSheet(QStringLiteral("border:1px solid gray;"));
    btn_cancel = namedChild<QPushButton>(dialog, "btn_cancel");
    btn_cancel->setGeometry(390, 480, 90, 36);
    btn_cancel->setStyleSheet(kFilterCancelStyle);
    btn_ok = namedChild<QPushButton>(dialog, "btn_ok");
    btn_ok->setGeometry(494, 480, 90, 36);
    btn_ok->setStyleSheet(kFilterOkStyle);
    for (QPushButton *b : {btn_cancel, btn_ok}) {
        b->setFont(calibri(12, false));
        b->setFocusPolicy(Qt::NoFocus);
    }
    lbl_Title = namedChild<QLabel>(dialog, "lbl_Title");
    lbl_Title->setGeometry(2, 2, 607, 31);
    lbl_Title->setFont(calibri(12, false));
    lbl_Title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgb(100,100,100);border:1px;"));
    lbl_Title->setWordWrap(true);
    lbl_Title->setIndent(24);
    lbl_back = namedChild<QLabel>(dialog, "lbl_back");
    lbl_back->setGeometry(0, 30, 841, 781);
    lbl_back->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));

    stackedWidget = namedChild<QStackedWidget>(dialog, "stackedWidget");
    stackedWidget->setGeometry(5, 110, 600, 361);
    page = namedChild<QWidget>(nullptr, "page");
    scrollArea = namedChild<QScrollArea>(page, "scrollArea");
    scrollArea->setGeometry(0, 0, 600, 361);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{border:0px;}"
        "QScrollBar:vertical{width:4px;background:rgb(153,153,153);border-radius:2px;}"
        "QScrollBar::handle:vertical{background:rgb(92,188,202);min-height:20px;border-radius:2px;}"
        "QScrollBar:horizontal{height:4px;background:rgb(153,153,153);border-radius:2px;}"
        "QScrollBar::handle:horizontal{background:rgb(92,188,202);min-width:4px;border-radius:2px;}"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}"));
    scrollAreaWidgetContents = namedChild<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    widget_4 = namedChild<QWidget>(scrollAreaWidgetContents, "widget_4");
    verticalLayout_2->addWidget(widget_4);
    verticalLayout = new QVBoxLayout(widget_4);
    verticalLayout->setContentsMargins(9, 0, 9, 9);

    const QString separator = QStringLiteral("border-top:1px solid gray;Margin-left:9px;");
    widget = namedChild<QWidget>(widget_4, "widget");
    widget->setFixedHeight(30);
    widget->setMaximumWidth(200);
    btn_Rating = sectionButton(widget, "btn_Rating", {10, 0, 121, 30}, 12);
    verticalLayout->addWidget(widget);
    widget_rating = namedChild<QWidget>(widget_4, "widget_rating");
    widget_rating->setMinimumHeight(240);
    widget_rating->setMaximumHeight(400);
    const int starY[] = {14, 43, 72, 100, 130};
    QCheckBox **stars[] = {&checkBox, &checkBox_2, &checkBox_3, &checkBox_4, &checkBox_5};
    const char *starNames[] = {"checkBox", "checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5"};
    const char *starTexts[] = {"5", "4", "3", "2", "1"};
    for (int i = 0; i < 5; ++i) {
        *stars[i] = box(widget_rating, starNames[i], starTexts[i]);
        (*stars[i])->setGeometry(10, starY[i], 16, 20);
        (*stars[i])->setMaximumWidth(16);
    }
    checkBox_6 = box(widget_rating, "checkBox_6");
    checkBox_6->setGeometry(10, 160, 300, 22);
    checkBox_7 = box(widget_rating, "checkBox_7");
    checkBox_7->setGeometry(10, 190, 300, 22);
    label_3 = namedChild<QLabel>(widget_rating, "label_3");
    label_3->setGeometry(32, 0, 131, 161);
    label_3->setPixmap(QPixmap(QStringLiteral(":/History/Resource/btn-star-rating.png")));
    r_checkBox_all = box(widget_rating, "r_checkBox_all");
    r_checkBox_all->setGeometry(10, 220, 300, 22);
    verticalLayout->addWidget(widget_rating);

    widget_2 = namedChild<QWidget>(widget_4, "widget_2");
    widget_2->setFixedHeight(50);
    widget_2->setStyleSheet(separator);
    btn_Printer = sectionButton(widget_2, "btn_Printer", {10, 20, 131, 30}, 12);
    verticalLayout->addWidget(widget_2);
    widget_printerAM = namedChild<QWidget>(widget_4, "widget_printerAM");
    widget_printerAM->setMinimumHeight(35);
    gridLayout_3 = new QGridLayout(widget_printerAM);
    p_checkBox_all_2 = box(widget_printerAM, "p_checkBox_all_2");
    gridLayout_3->addWidget(p_checkBox_all_2, 0, 0);
    checkBox_18 = box(widget_printerAM, "checkBox_18", "HexaRig300 xT");
    gridLayout_3->addWidget(checkBox_18, 0, 1);
    verticalLayout->addWidget(widget_printerAM);
    widget_printer = namedChild<QWidget>(widget_4, "widget_printer");
    widget_printer->setMinimumHeight(220);
    widget_printer->setMaximumHeight(240);
    gridLayout = new QGridLayout(widget_printer);
    p_checkBox_all = box(widget_printer, "p_checkBox_all");
    gridLayout->addWidget(p_checkBox_all, 0, 0);
    struct Cell { const char *name; const char *text; int row, column; };
    const Cell printers[] = {
        {"checkBox_17", "ZaviDev200 xTCS (Color AiO)", 2, 0}, {"checkBox_23", "Vorevoz Color", 2, 1},
        {"checkBox_25", "Vorevoz nano w", 3, 0},              {"checkBox_26", "Vorevoz nano", 3, 1},
        {"checkBox_28", "Vorevoz Jr. 1.0 Pro", 4, 0},         {"checkBox_29", "Vorevoz 1.0 Pro 3in1", 4, 1},
        {"checkBox_41", "Vorevoz wispTrail", 5, 0},           {"checkBox_42", "Vorevoz mini w+", 5, 1},
        {"checkBox_46", "Vorevoz Jr. 1.0 3in1", 6, 0},        {"checkBox_45", "Vorevoz Jr. 1.0w", 6, 1},
        {"checkBox_15", "Vorevoz Color mini", 1, 0},          {"checkBox_16", "Vorevoz Jr. WiFi Pro", 1, 1},
        {"checkBox_24", "Vorevoz Super", 1, 2},               {"checkBox_27", "Vorevoz Jr. 1.0A Pro", 2, 2},
        {"checkBox_30", "Vorevoz 1.0 Pro", 3, 2},             {"checkBox_43", "Vorevoz mini w", 4, 2},
        {"checkBox_44", "Vorevoz Jr. 1.0", 5, 2},             {"checkBox_19", "Vorevoz Jr. Pro X", 0, 1},
        {"checkBox_20", "Vorevoz Jr. Pro X+", 0, 2},
    };
    for (const Cell &c : printers)
        gridLayout->addWidget(box(widget_printer, c.name, c.text), c.row, c.column);
    verticalLayout->addWidget(widget_printer);

    widget_3 = namedChild<QWidget>(widget_4, "widget_3");
    widget_3->setFixedSize(530, 50);
    widget_3->setStyleSheet(separator);
    btn_Material = sectionButton(widget_3, "btn_Material", {10, 20, 131, 30}, 13);
    verticalLayout->addWidget(widget_3);
    widget_material = namedChild<QWidget>(widget_4, "widget_material");
    widget_material->setMinimumHeight(118);
    gridLayout_2 = new QGridLayout(widget_material);
    const Cell materials[] = {
        {"checkBox_AntiBact", "Anti-Bact", 0, 1},          {"checkBox_ColorPLA", "Color Inkjet PLA", 1, 1},
        {"checkBox_Water_Soluble", "Water_Soluble", 2, 0}, {"checkBox_MetallicPLA", "Premium Metallic PLA", 2, 2},
        {"checkBox_ABS", "ABS", 0, 2},                     {"checkBox_Flexible", "Flexible", 1, 2},
        {"checkBox_PLA", "PLA", 0, 3},                     {"checkBox_PETG", "PETG", 1, 3},
        {"checkBox_ToughPLA", "Tough PLA", 1, 0},          {"checkBox_Carbon", "VUR Carbon Fiber", 2, 1},
        {"m_checkBox_all", nullptr, 0, 0},                 {"checkBox_OtherMaterial", "Other Material", 3, 0},
        {"checkBox_TPU", "TPU", 2, 3},
    };
    for (const Cell &c : materials) {
        QCheckBox *b = box(widget_material, c.name, c.text);
        if (!c.text)
            m_checkBox_all = b;
        gridLayout_2->addWidget(b, c.row, c.column);
    }
    verticalLayout->addWidget(widget_material);

    widget_FinishTime = namedChild<QWidget>(widget_4, "widget_FinishTime");
    widget_FinishTime->setMinimumHeight(180);
    widget_FinishTime->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_FinishTitle = namedChild<QLabel>(widget_FinishTime, "lbl_FinishTitle");
    lbl_FinishTitle->setGeometry(10, 0, 521, 31);
    lbl_FinishTitle->setFont(calibri(13, false));
    lbl_FinishTitle->setFrameShape(QFrame::NoFrame);
    lbl_FinishTitle->setWordWrap(true);
    const QString dateStyle = QStringLiteral("background-color:rgb(238,238,238);border:1px solid gray;");
    btn_Finish_First = namedChild<QPushButton>(widget_FinishTime, "btn_Finish_First");
    btn_Finish_First->setGeometry(170, 40, 120, 35);
    btn_Finish_First->setText(QStringLiteral("14 Sep 2018"));
    btn_Finish_Second = namedChild<QPushButton>(widget_FinishTime, "btn_Finish_Second");
    btn_Finish_Second->setGeometry(290, 40, 120, 35);
    btn_Finish_Second->setText(QStringLiteral("19 Sep 2018"));
    for (QPushButton *b : {btn_Finish_First, btn_Finish_Second}) {
        b->setFont(calibri(12, false));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(dateStyle);
    }
    lbl_PrintTimeTitle = namedChild<QLabel>(widget_FinishTime, "lbl_PrintTimeTitle");
    lbl_PrintTimeTitle->setGeometry(10, 80, 511, 31);
    lbl_PrintTimeTitle->setFont(calibri(13, false));
    lbl_PrintTimeTitle->setWordWrap(true);
    lbl_RangeValue = namedChild<QLabel>(widget_FinishTime, "lbl_RangeValue");
    lbl_RangeValue->setGeometry(220, 120, 141, 20);
    lbl_RangeValue->setFont(calibri(12, false));
    lbl_RangeValue->setAlignment(Qt::AlignCenter);
    horizontalSlider_fiter = new QxtSpanSlider(widget_FinishTime);
    horizontalSlider_fiter->setObjectName(QStringLiteral("horizontalSlider_fiter"));
    horizontalSlider_fiter->setGeometry(170, 140, 240, 41);
    horizontalSlider_fiter->setMaximum(24);
    horizontalSlider_fiter->setSingleStep(1);
    horizontalSlider_fiter->setPageStep(1);
    horizontalSlider_fiter->setValue(10);
    horizontalSlider_fiter->setOrientation(Qt::Horizontal);
    horizontalSlider_fiter->setInvertedAppearance(false);
    horizontalSlider_fiter->setTickPosition(QSlider::NoTicks);
    horizontalSlider_fiter->setTickInterval(0);
    horizontalSlider_fiter->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{height:4px;background:rgb(155,155,155);border-radius:2px;}"
        "QSlider::handle:horizontal{image:url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn_indicator.png);"
        "width:16px;margin-top:-6px;margin-bottom:-6px;border-radius:8px;}"));
    verticalLayout->addWidget(widget_FinishTime);
    label = namedChild<QLabel>(widget_4, "label");
    label->setMaximumSize(530, 15);
    label->setStyleSheet(separator);
    verticalLayout->addWidget(label);
    scrollArea->setWidget(scrollAreaWidgetContents);
    stackedWidget->addWidget(page);
    page_2 = namedChild<QWidget>(nullptr, "page_2");
    stackedWidget->addWidget(page_2);

    lbl_back->raise();
    lbl_TextContainsTitle->raise();
    lne_TextContainsValue->raise();
    btn_cancel->raise();
    btn_ok->raise();
    lbl_Title->raise();
    stackedWidget->raise();

    retranslateUi(dialog);
    QObject::connect(btn_ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(btn_cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::HistoryFilter::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("HistoryFilter", text); };
    dialog->setWindowTitle(tr("Filter Condition"));
    lbl_TextContainsTitle->setText(tr("Text Contains"));
    lne_TextContainsValue->setPlaceholderText(tr("Object Name / Note"));
    btn_cancel->setText(tr("CANCEL"));
    btn_ok->setText(tr("OK"));
    lbl_Title->setText(tr("Filter Condition"));
    btn_Rating->setText(tr("Rating"));
    checkBox_6->setText(tr("Fail"));
    checkBox_7->setText(tr("Unrated"));
    for (QCheckBox *all : {r_checkBox_all, p_checkBox_all_2, p_checkBox_all, m_checkBox_all})
        all->setText(tr("Select All"));
    btn_Printer->setText(tr("Printer"));
    btn_Material->setText(tr("Material"));
    lbl_RangeValue->setText(tr("All"));
    lbl_PrintTimeTitle->setText(tr("Elapsed Time"));
    lbl_FinishTitle->setText(tr("Finish Time"));
}

void Ui::Canlendar::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Canlendar"));
    dialog->resize(610, 530);
    lbl_title = namedChild<QLabel>(dialog, "lbl_title");
    lbl_title->setGeometry(2, 2, 607, 31);
    lbl_title->setFont(calibri(12, false));
    lbl_title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgb(100,100,100);border:1px;"));
    lbl_title->setIndent(23);
    calendarWidget = namedChild<QCalendarWidget>(dialog, "calendarWidget");
    calendarWidget->setGeometry(20, 60, 571, 391);
    calendarWidget->setStyleSheet(QStringLiteral("font: 12pt \"Calibri\"; font-weight: normal;"));
    calendarWidget->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendarWidget->setMinimumDate(QDate(2018, 1, 1));
    calendarWidget->setGridVisible(true);
    calendarWidget->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWidget->setNavigationBarVisible(true);
    pushButton = namedChild<QPushButton>(dialog, "pushButton");
    pushButton->setGeometry(510, 480, 81, 31);
    pushButton->setFont(calibri(12, false));
    pushButton->setFocusPolicy(Qt::NoFocus);
    pushButton->setStyleSheet(kFilterCancelStyle);
    lbl_back = namedChild<QLabel>(dialog, "lbl_back");
    lbl_back->setGeometry(-4, 32, 621, 501);
    lbl_back->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    lbl_back->raise();
    lbl_title->raise();
    calendarWidget->raise();
    pushButton->raise();
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::Canlendar::retranslateUi(QDialog *)
{
    lbl_title->setText(QCoreApplication::translate("Canlendar", "Filter Condition"));
    pushButton->setText(QCoreApplication::translate("Canlendar", "CANCEL"));
}
