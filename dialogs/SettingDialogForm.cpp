/*
 * Builds the widget tree of the preferences dialog in code, with fixed pixel positions for the
 * frame and the first two tabs and layouts for the cost tab. setupUi creates the widgets, has
 * setupCostPage prepare the third page, lets retranslateUi fill in the translatable texts and
 * finally wires the signals. That order matters: texts go to widgets and tabs that must already
 * exist, and the wiring by name searches the finished tree. Small helpers give the repeated cost
 * rows one look, and nozzleRows hands back a bundle of pointers that setupCostPage copies into the
 * form's members.
 */
#include "dialogs/SettingDialogForm.h"

#include "app/CalibriFont.h"
#include "dialogs/DialogLook.h"
#include "preview/FormChild.h"

#include <QCoreApplication>

namespace {

// Set on the tab widget and passed down to its contents, so the group boxes and check boxes on the
// pages take their black text from here. Rules with # match object names and stop applying if a
// page is renamed in setupUi or setupCostPage.
const char *const kSettingTabStyle =
    "QTabWidget::pane{background-color: #00BECC; border-color: #ffffff;}"
    "QTabWidget::tab-bar{left: 15px;}"
    "QTabBar::tab{min-width: 105px; max-width: 135px; height: 40px; padding: 0px;"
    " background-color: #ffffff; color: rgb(100, 100, 100);}"
    "QTabBar::tab:selected{background-image: url(:/REDEzuzaru/Resource/tab_selected2x.png); color: #ffffff;}"
    "QTabBar:tab:hover{border-image: url(:/REDEzuzaru/Resource/tab_display_hover2x.png); color: #00BECC;}"
    "QWidget#tab_General, QWidget#tab_Editor, QWidget#tab_Cost{color: #ffffff; border-color: #ffffff;}"
    "QGroupBox{color: #000000;}"
    "QCheckBox{color: #000000; background-color: transparent;}"
    "QLabel#lbl_FeedBack_content{color: #000000; background-color: transparent;}";

// Shared by the language and slicing combos. The item view and scroll bar rules reach the
// drop-down list because it is a child of the combo. With the border styled, the arrow has to be
// supplied as pictures for its normal, hover and pressed states.
const char *const kComboStyle =
    "QComboBox{background-color: #f5f7fa; padding-left: 10px; border: 1px solid #909090; color: #000000;}"
    "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 22px;"
    " border-left: 1px solid #909090;}"
    "QComboBox::down-arrow{image: url(:/REDEzuzaru/Resource/btn_arrowdown_normal2.png);}"
    "QComboBox::down-arrow:hover{image: url(:/REDEzuzaru/Resource/btn_arrowdown_hover.png);}"
    "QComboBox::down-arrow:pressed{image: url(:/REDEzuzaru/Resource/btn_arrowdown_click.png);}"
    "QComboBox QAbstractItemView::item{min-height: 30px; padding-left: 14px;}"
    "QComboBox QAbstractItemView::item:hover{background-color: #999999;}"
    "QComboBox QAbstractItemView::item:selected{background-color: #999999; color: #ffffff;}"
    "QScrollBar:vertical{width: 7px; background: #000000;}"
    "QScrollBar::handle:vertical{background: rgb(92, 188, 202); min-height: 20px; border-radius: 2px;}";

// Styling the border takes the spin box away from native drawing, so both step buttons get their
// own width and picture here.
const char *const kFacetsStyle =
    "QSpinBox{background-color: #ffffff; border: 1px solid #909090; font: 14px \"Calibri\"; padding-left: 16px;}"
    "QSpinBox:hover{border: 1px solid rgb(37, 139, 229);}"
    "QSpinBox::up-button{width: 24px; image: url(:/REDEzuzaru/Resource/btn_small_arrowup_normal.png);}"
    "QSpinBox::down-button{width: 24px; image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_normal.png);}";

// There is no selector, so the declarations apply to the box itself and to the line edit inside
// it.
const char *const kSpinStyle = "background-color: #ffffff; font: 13px \"Calibri\";";

// Returns the label without text; retranslateUi supplies it, so a caption added through this
// helper also needs a line there.
QLabel *costTitle(QWidget *parent, const QString &name)
{
    auto *label = namedChild<QLabel>(parent, name);
    label->setFont(calibri(11));
    label->setMaximumWidth(180);
    return label;
}

// Serves both the price and the ink rows. The box keeps Qt's defaults for what is not set here:
// two decimals and a starting value of 0.
QDoubleSpinBox *priceBox(QWidget *parent, const QString &name, const QString &suffix)
{
    auto *box = namedChild<QDoubleSpinBox>(parent, name);
    // The default maximum of a QDoubleSpinBox is 99.99; without a wider range, a price of 250
    // would be cut down to 99.99.
    box->setRange(0, 100000000);
    box->setPrefix(QStringLiteral(" $ "));
    box->setSuffix(suffix);
    box->setGroupSeparatorShown(false);
    box->setMinimumHeight(25);
    box->setMaximumWidth(150);
    box->setStyleSheet(QString::fromLatin1(kSpinStyle));
    return box;
}

QSpinBox *spoolBox(QWidget *parent, const QString &name, int value, const QString &suffix)
{
    auto *box = namedChild<QSpinBox>(parent, name);
    // The range has to come before the value: a new QSpinBox stops at 99, so setting 600 first
    // would store 99. Zero is a legal entry, so a divisor read from such a box can be 0.
    box->setRange(0, 10000);
    // One click on an arrow moves by 100, for example from 600 to 700; values in between can still
    // be typed.
    box->setSingleStep(100);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setMinimumHeight(25);
    box->setMaximumWidth(150);
    box->setStyleSheet(QString::fromLatin1(kSpinStyle));
    return box;
}

QLabel *meterValue(QWidget *parent, const QString &name)
{
    auto *label = namedChild<QLabel>(parent, name);
    label->setMaximumWidth(150);
    label->setTextFormat(Qt::AutoText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    // Sample text shown until a computed cost replaces it. retranslateUi leaves this label alone,
    // so a language change does not wipe out a computed value.
    label->setText(QStringLiteral("~ 10 $/m"));
    return label;
}

// One nozzle's group: price, weight, length, cost per metre and ink rows.
struct NozzleRows
{
    // The struct owns nothing: the widgets belong to their group box through Qt's parent chain,
    // and these pointers merely carry them back to setupCostPage. They have no initial values, so
    // a field added here must also be assigned in nozzleRows.
    QGroupBox *group;
    QGridLayout *grid;
    QLabel *priceTitle, *weightTitle, *lengthTitle, *meterTitle, *meterValue, *inkTitle;
    QDoubleSpinBox *price, *ink;
    QSpinBox *weight, *length;
};

// Builds the same rows for either nozzle and differs in object names alone. The names matter
// beyond this function, since connectSlotsByName pairs them with slots such as
// on_spb_lenght_2_valueChanged; the spelling must therefore stay in step with the slot names.
NozzleRows nozzleRows(QWidget *parent, bool second)
{
    // Adds the suffix for the second nozzle: "spb_weight" stays as it is for the first and becomes
    // "spb_weight_2" for the second.
    auto name = [second](const char *base) {
        return QString::fromLatin1(base) + (second ? QStringLiteral("_2") : QString());
    };
    NozzleRows r;
    // The group box and its grid do not follow the suffix scheme, so both of their names are
    // chosen explicitly.
    r.group = namedChild<QGroupBox>(parent, second ? "groupBox_Nozzle2" : "groupBox_Nozzle1");
    QFont groupFont = calibri(11);
    groupFont.setBold(false);
    r.group->setFont(groupFont);
    // Passing the group as parent installs the grid as its layout, so no setLayout call is needed.
    r.grid = new QGridLayout(r.group);
    r.grid->setObjectName(QString::fromLatin1(second ? "gridLayout_4" : "gridLayout"));
    r.grid->setVerticalSpacing(10);
    r.grid->setContentsMargins(9, 9, 9, 9);
    r.priceTitle = costTitle(r.group, name("lbl_Set_PriceTitel"));
    r.priceTitle->setMinimumSize(120, 25);
    r.price = priceBox(r.group, name("spb_filament"), QString());
    r.weightTitle = costTitle(r.group, name("lbl_Set_WeightTitel"));
    r.weightTitle->setMinimumSize(120, 25);
    r.weight = spoolBox(r.group, name("spb_weight"), 600, QStringLiteral(" g"));
    r.lengthTitle = costTitle(r.group, name("lbl_Set_LenghtTitel"));
    r.lengthTitle->setMinimumHeight(25);
    r.length = spoolBox(r.group, name("spb_lenght"), 200, QStringLiteral(" m"));
    r.meterTitle = costTitle(r.group, name("lbl_Set_MeterTitel"));
    r.meterValue = meterValue(r.group, name("lbl_Set_MeterVaue"));
    r.inkTitle = costTitle(r.group, name("lbl_Set_InkTitel"));
    r.inkTitle->setFixedWidth(140);
    r.inkTitle->setMinimumHeight(25);
    r.inkTitle->setWordWrap(true);
    r.ink = priceBox(r.group, name("spb_ink"), QStringLiteral(" / Ink"));
    // The widgets are already children of the group; addWidget just assigns them cells, captions
    // in column 0 and inputs in column 1. Row 1 holds no item, so the numbering goes from 0 to 2.
    r.grid->addWidget(r.priceTitle, 0, 0);
    r.grid->addWidget(r.price, 0, 1);
    r.grid->addWidget(r.weightTitle, 2, 0);
    r.grid->addWidget(r.weight, 2, 1);
    r.grid->addWidget(r.lengthTitle, 3, 0);
    r.grid->addWidget(r.length, 3, 1);
    r.grid->addWidget(r.meterTitle, 4, 0);
    r.grid->addWidget(r.meterValue, 4, 1);
    r.grid->addWidget(r.inkTitle, 5, 0);
    r.grid->addWidget(r.ink, 5, 1);
    return r;
}

} // namespace

// Meant to run once per form object: a second call would build another tree and overwrite the
// pointers to the first. Siblings created later lie above earlier ones, which is why the backdrop
// comes first and the frame lines come last.
void Ui::SettingDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already given to the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SettingDialog"));
    dialog->resize(350, 550);

    lb_back = namedChild<QLabel>(dialog, "lb_back", QRect(0, 0, 350, 550));
    lb_back->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    // Leaves the top 30 pixels to the title strip and ends at y = 500, above the buttons, which
    // start at 510.
    Set_widget = namedChild<QWidget>(dialog, "Set_widget", QRect(2, 30, 350, 470));
    Set_widget->setStyleSheet(QStringLiteral("QWidget#Set_widget{background-color: rgb(237, 237, 237);}"));
    lb_Set_Back = namedChild<QLabel>(Set_widget, "lb_Set_Back", QRect(0, 0, 350, 40));
    lb_Set_Back->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    tabWidget = namedChild<QTabWidget>(Set_widget, "tabWidget", QRect(0, 0, 355, 461));
    tabWidget->setFont(calibri(11));
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setElideMode(Qt::ElideMiddle);
    tabWidget->setMovable(false);
    tabWidget->setStyleSheet(QString::fromLatin1(kSettingTabStyle));

    // GENERAL: language and consent.
    tab_General = namedChild<QWidget>(nullptr, "tab_General");
    // The page was created without a parent; positions inside it are relative to the page, and
    // those inside a group box are relative to that box.
    gB_Language = namedChild<QGroupBox>(tab_General, "gB_Language", QRect(9, 10, 231, 61));
    gB_Language->setFont(calibri(11));
    cbB_Language = namedChild<QComboBox>(gB_Language, "cbB_Language", QRect(10, 30, 211, 22));
    cbB_Language->setCursor(Qt::PointingHandCursor);
    cbB_Language->setFont(calibri());
    cbB_Language->setStyleSheet(QString::fromLatin1(kComboStyle));
    // The position in the list is the language index, in the same order as the picture codes in
    // ShortcutKeys.cpp, so entries must not be sorted or inserted in one place alone. These twelve
    // names fill indices 0 to 11 and are not translated. fromUtf8 requires this source to be
    // stored as UTF-8.
    for (const char *item : {"English -- English", "繁體中文 -- Chinese, Traditional", "简体中文 -- Chinese, Simplified",
                             "日本語 -- Japanese ", "한국어 -- Korean", "Español -- Spanish", "Deutsch -- German",
                             "Français -- French", "Italiano -- Italian", "Thai -- Thai", "Русский -- Russian",
                             "Português -- Portuguese"})
        cbB_Language->addItem(QString::fromUtf8(item));
    // Reserves index 12. retranslateUi writes its text with setItemText, which does nothing for an
    // index that does not exist.
    cbB_Language->addItem(QString());
    gb_FeedBack = namedChild<QGroupBox>(tab_General, "gb_FeedBack", QRect(10, 90, 321, 111));
    gb_FeedBack->setFont(calibri(11));
    // Just wide enough for the tick mark. A QCheckBox cannot wrap its text, so the long consent
    // sentence stands in a separate label, and clicking that label does not toggle the box.
    chk_FeedBack = namedChild<QCheckBox>(gb_FeedBack, "chk_FeedBack", QRect(10, 30, 16, 21));
    chk_FeedBack->setFont(calibri(9));
    lbl_FeedBack_content = namedChild<QLabel>(gb_FeedBack, "lbl_FeedBack_content", QRect(40, 30, 271, 71));
    lbl_FeedBack_content->setFont(calibri());
    lbl_FeedBack_content->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_FeedBack_content->setWordWrap(true);
    // addTab makes the tab widget the owner of the page. The title stays empty until retranslateUi
    // looks the page up by pointer.
    tabWidget->addTab(tab_General, QString());

    // EDITOR: slicing mode, automatic placement and landing.
    tab_Editor = namedChild<QWidget>(nullptr, "tab_Editor");
    tab_Editor->setFont(calibri(8));
    gB_SlicingOption = namedChild<QGroupBox>(tab_Editor, "gB_SlicingOption", QRect(10, 10, 231, 61));
    gB_SlicingOption->setFont(calibri(11));
    // No entries are added here, so the current index is -1 until the list is filled.
    cbB_SlicingOption = namedChild<QComboBox>(gB_SlicingOption, "cbB_SlicingOption", QRect(10, 30, 211, 22));
    cbB_SlicingOption->setCursor(Qt::PointingHandCursor);
    cbB_SlicingOption->setFont(calibri());
    cbB_SlicingOption->setStyleSheet(QString::fromLatin1(kComboStyle));
    gb_AutoPosition = namedChild<QGroupBox>(tab_Editor, "gb_AutoPosition", QRect(10, 90, 321, 111));
    gb_AutoPosition->setFont(calibri(11));
    chk_AutoCenter = namedChild<QCheckBox>(gb_AutoPosition, "chk_AutoCenter", QRect(10, 30, 301, 21));
    chk_AutoCenter->setFont(calibri(9));
    label = namedChild<QLabel>(gb_AutoPosition, "label", QRect(26, 50, 281, 31));
    QFont noteFont = calibri(9);
    noteFont.setItalic(true);
    label->setFont(noteFont);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background-color: transparent;"));
    label->setWordWrap(true);
    chk_AutoLand = namedChild<QCheckBox>(gb_AutoPosition, "chk_AutoLand", QRect(10, 80, 301, 21));
    chk_AutoLand->setFont(calibri(9));
    gb_AutoFacetReduction = namedChild<QGroupBox>(tab_Editor, "gb_AutoFacetReduction", QRect(10, 300, 321, 111));
    gb_AutoFacetReduction->setFont(calibri(11));
    chk_AutoFacetReduction = namedChild<QCheckBox>(gb_AutoFacetReduction, "chk_AutoFacetReduction", QRect(10, 30, 281, 21));
    chk_AutoFacetReduction->setFont(calibri(9));
    lbl_AutoFacetReduction = namedChild<QLabel>(gb_AutoFacetReduction, "lbl_AutoFacetReduction", QRect(32, 32, 281, 31));
    sb_Facets = namedChild<QSpinBox>(gb_AutoFacetReduction, "sb_Facets", QRect(115, 72, 131, 25));
    // Raising the minimum also moves the value: a new spin box holds 0, which becomes 100000 here.
    sb_Facets->setRange(100000, 999999999);
    sb_Facets->setAlignment(Qt::AlignCenter);
    sb_Facets->setStyleSheet(QString::fromLatin1(kFacetsStyle));
    lb_facets = namedChild<QLabel>(gb_AutoFacetReduction, "lb_facets", QRect(252, 76, 64, 16));
    lb_facets->setFont(calibri(10));
    gb_AutoRepair = namedChild<QGroupBox>(tab_Editor, "gb_AutoRepair", QRect(10, 330, 321, 71));
    gb_AutoRepair->setFont(calibri(11));
    chk_AutoRepair = namedChild<QCheckBox>(gb_AutoRepair, "chk_AutoRepair", QRect(10, 30, 301, 21));
    chk_AutoRepair->setFont(calibri(9));
    tabWidget->addTab(tab_Editor, QString());

    // Has to run before the next line, which needs tab_Cost, and before retranslateUi, which
    // writes to the widgets of the cost page. The page becomes tab index 2.
    setupCostPage();
    tabWidget->addTab(tab_Cost, QString());

    btn_Cancel = namedChild<QPushButton>(dialog, "btn_Cancel", QRect(240, 510, 91, 30));
    btn_Ok = namedChild<QPushButton>(dialog, "btn_Ok", QRect(140, 510, 91, 30));
    for (QPushButton *button : {btn_Ok, btn_Cancel}) {
        button->setFont(calibri(11));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
    }
    btn_Ok->setStyleSheet(voz::dialoglook::buttonStyle(true));
    btn_Cancel->setStyleSheet(voz::dialoglook::buttonStyle(false));
    lb_Set_Title = namedChild<QLabel>(dialog, "lb_Set_Title", QRect(0, 0, 350, 30));
    lb_Set_Title->setFont(calibri(13));
    lb_Set_Title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background-color: rgb(100, 100, 100);"));
    lb_Set_Title->setIndent(15);
    lb_bottom = namedChild<QLabel>(dialog, "lb_bottom", QRect(0, 548, 350, 2));
    // Both side lines are 600 pixels high starting at y = 30 and so reach 630; the dialog, 550
    // high, clips the rest.
    lb_left = namedChild<QLabel>(dialog, "lb_left", QRect(0, 30, 2, 600));
    lb_right = namedChild<QLabel>(dialog, "lb_right", QRect(348, 30, 2, 600));
    for (QLabel *edge : {lb_bottom, lb_left, lb_right})
        edge->setStyleSheet(QString::fromLatin1(voz::dialoglook::kEdgeStyle));

    // Called after all three addTab calls, because tab titles are set through indexOf, which
    // returns -1 for a page not yet added.
    retranslateUi(dialog);
    // The buttons just end the dialog with a result code; reading the chosen values is left to
    // whoever opened it.
    QObject::connect(btn_Ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(btn_Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Opens on the EDITOR page. As the slots are not yet connected by name, this change of tab
    // does not reach on_tabWidget_currentChanged, nor did the starting values set above trigger
    // their slots.
    tabWidget->setCurrentIndex(1);
    // Looks for slots of the form on_name_signal in the dialog's run-time class and connects them
    // to descendants with that object name. It has to come last, since widgets added afterwards
    // would stay unconnected.
    QMetaObject::connectSlotsByName(dialog);
}

// Builds from the outside in: page, scroll area, contents, then an inner widget whose column holds
// the currency row and the two nozzle groups. Layouts set the positions here, so the page can grow
// with longer translations and scroll.
void Ui::SettingDialog::setupCostPage()
{
    tab_Cost = namedChild<QWidget>(nullptr, "tab_Cost");
    scrollArea = namedChild<QScrollArea>(tab_Cost, "scrollArea", QRect(0, 0, 342, 431));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the size of the viewport but are not squeezed below what their layout
    // needs; beyond that point the scroll bar takes over. The size given to the contents below is
    // therefore just a starting value.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 4px; background: rgb(198, 198, 198);}"
        "QScrollBar::handle:vertical{background: rgb(92, 188, 202); min-height: 20px; border-radius: 2px;}"
        "QScrollBar:horizontal{height: 5px; background: rgb(238, 238, 238);}"
        "QScrollBar::handle:horizontal{background: rgb(92, 188, 202); min-width: 7px; border-radius: 2px;}"));
    scrollAreaWidgetContents = namedChild<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 340, 497);
    scrollAreaWidgetContents->setMaximumWidth(340);
    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(9, 9, 9, 9);
    widget = namedChild<QWidget>(scrollAreaWidgetContents, "widget");
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(9, 0, 9, 0);

    widget_unit = namedChild<QWidget>(widget, "widget_unit");
    widget_unit->setFixedHeight(35);
    formLayout = new QFormLayout(widget_unit);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setContentsMargins(9, 0, 9, 6);
    lbl_unit = namedChild<QLabel>(widget_unit, "lbl_unit");
    lbl_unit->setMinimumWidth(180);
    lbl_unit->setWordWrap(true);
    lbl_unit->setFont(calibri(11));
    line_unit = namedChild<QLineEdit>(widget_unit, "line_unit");
    line_unit->setFont(calibri(11));
    line_unit->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    // Longer text is cut to ten characters, whether typed or set from code.
    line_unit->setMaxLength(10);
    line_unit->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    line_unit->setFrame(true);
    line_unit->setText(QStringLiteral("$"));
    // If the user empties the field, a grey "$" still appears, but text() then returns an empty
    // string, so readers must expect that.
    line_unit->setPlaceholderText(QStringLiteral("$"));
    formLayout->addRow(lbl_unit, line_unit);
    verticalLayout_2->addWidget(widget_unit);

    // The bundle is unpacked into named members because the rest of the dialog reaches the widgets
    // through those. A pointer left out here would stay uninitialised and be used by
    // retranslateUi.
    const NozzleRows first = nozzleRows(widget, false);
    groupBox_Nozzle1 = first.group;
    gridLayout = first.grid;
    lbl_Set_PriceTitel = first.priceTitle;
    spb_filament = first.price;
    lbl_Set_WeightTitel = first.weightTitle;
    spb_weight = first.weight;
    lbl_Set_LenghtTitel = first.lengthTitle;
    spb_lenght = first.length;
    lbl_Set_MeterTitel = first.meterTitle;
    lbl_Set_MeterVaue = first.meterValue;
    lbl_Set_InkTitel = first.inkTitle;
    spb_ink = first.ink;
    verticalLayout_2->addWidget(groupBox_Nozzle1);

    // Receives no text here or in retranslateUi, so it does no more than take up a place between
    // the groups; label_2 does the same below the second one.
    label_3 = namedChild<QLabel>(widget, "label_3");
    verticalLayout_2->addWidget(label_3);

    // Same unpacking for the second nozzle, where the members carry the suffix _2, except for the
    // group and its grid.
    const NozzleRows second = nozzleRows(widget, true);
    groupBox_Nozzle2 = second.group;
    gridLayout_4 = second.grid;
    lbl_Set_PriceTitel_2 = second.priceTitle;
    spb_filament_2 = second.price;
    lbl_Set_WeightTitel_2 = second.weightTitle;
    spb_weight_2 = second.weight;
    lbl_Set_LenghtTitel_2 = second.lengthTitle;
    spb_lenght_2 = second.length;
    lbl_Set_MeterTitel_2 = second.meterTitle;
    lbl_Set_MeterVaue_2 = second.meterValue;
    lbl_Set_InkTitel_2 = second.inkTitle;
    spb_ink_2 = second.ink;
    verticalLayout_2->addWidget(groupBox_Nozzle2);

    label_2 = namedChild<QLabel>(widget, "label_2");
    verticalLayout_2->addWidget(label_2);
    verticalLayout->addWidget(widget);
    // Done after the layouts are in place, as QScrollArea requires. It also makes the scroll area
    // the owner of the contents, which links them to the page and lets the wiring by name find the
    // inputs.
    scrollArea->setWidget(scrollAreaWidgetContents);
}

// Touches texts alone, not values, selections or check marks, so it can be repeated after a
// language change without losing what the user entered.
void Ui::SettingDialog::retranslateUi(QDialog *dialog)
{
    // The context and the key together select the translation, and the key itself is shown when
    // none is found. Keys must stay exact, including spellings such as "Lenght" and the trailing
    // space in "Ink Volume "; correcting one here alone would lose its translations.
    auto tr = [](const char *key) { return QCoreApplication::translate("SettingDialog", key); };
    dialog->setWindowTitle(QString());
    lb_back->setText(tr("TextLabel"));
    gB_Language->setTitle(tr("Language"));
    // Index 12 is the empty entry appended in setupUi, the one language name that goes through
    // translation.
    cbB_Language->setItemText(12, tr("український -- Ukranian"));
    gb_FeedBack->setTitle(tr("FeedBack"));
    chk_FeedBack->setText(QString());
    lbl_FeedBack_content->setText(tr("I would like to participate in the user experience\nimprovement program, system "
                                     "parameters \nwill be sent to VUR printing automatically."));
    tabWidget->setTabText(tabWidget->indexOf(tab_General), tr("GENERAL"));
    gB_SlicingOption->setTitle(tr("Slicing"));
    gb_AutoPosition->setTitle(tr("Auto Position"));
    chk_AutoCenter->setText(tr("Import object (s) with auto position"));
    label->setText(tr("The setting can only be changed when the workspace is empty."));
    chk_AutoLand->setText(tr("Auto Land"));
    gb_AutoFacetReduction->setTitle(tr("Auto Facet Reduction"));
    chk_AutoFacetReduction->setText(QString());
    lbl_AutoFacetReduction->setText(tr("Enable Auto Facet Reduction when the model's facet is larger than"));
    lb_facets->setText(tr("facets"));
    gb_AutoRepair->setTitle(tr("Auto Repair"));
    chk_AutoRepair->setText(tr("Enable Auto Repair when importing objects.."));
    tabWidget->setTabText(tabWidget->indexOf(tab_Editor), tr("EDITOR"));
    lbl_unit->setText(tr("Currency"));
    // Both groups share one loop, and comparing the pointer picks the title that belongs to each.
    for (QGroupBox *group : {groupBox_Nozzle1, groupBox_Nozzle2})
        group->setTitle(group == groupBox_Nozzle1 ? tr("Nozzle 1 Filament Properties")
                                                  : tr("Nozzle 2 Filament Properties"));
    for (QLabel *l : {lbl_Set_PriceTitel, lbl_Set_PriceTitel_2})
        l->setText(tr("Price"));
    for (QLabel *l : {lbl_Set_WeightTitel, lbl_Set_WeightTitel_2})
        l->setText(tr("Weight"));
    for (QLabel *l : {lbl_Set_LenghtTitel, lbl_Set_LenghtTitel_2})
        l->setText(tr("Lenght"));
    for (QLabel *l : {lbl_Set_MeterTitel, lbl_Set_MeterTitel_2})
        l->setText(tr("Cost per Meter"));
    for (QLabel *l : {lbl_Set_InkTitel, lbl_Set_InkTitel_2})
        l->setText(tr("Ink Volume "));
    // Covers the whole-number boxes for weight and length, whose units are suffixes. The price and
    // ink boxes are left out because their prefix carries the currency sign.
    for (QSpinBox *box : {spb_weight, spb_lenght, spb_weight_2, spb_lenght_2})
        box->setPrefix(QString());
    tabWidget->setTabText(tabWidget->indexOf(tab_Cost), tr("Cost"));
    btn_Ok->setText(tr("OK"));
    btn_Cancel->setText(tr("CANCEL"));
    lb_Set_Title->setText(tr("Setting"));
}
