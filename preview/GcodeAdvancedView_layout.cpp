// The preview side panel: construction, layout variants, collapse and
// colour-mode switches, fonts per language.
#include "preview/GcodeAdvancedView.h"

#include "preview/QxtSpanSlider.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// Declared here by hand instead of through a header, so the signature must stay in step with the
// definition or the link fails. The constructor passes false for the first nozzle's box and true
// for the four boxes styled in its loop.
QString checkBoxStyle(bool enabled);

namespace {

const char *const kRadioStructure =
    "QRadioButton{color: rgb(100, 100, 100);background-color: rgba(255, 255, 255, 0);spacing: 5px;}"
    "QRadioButton::indicator {width: 13px; height: 13px;}"
    "QRadioButton::indicator::unchecked {border-image: url(:/images/btn-radio-off.png);}"
    "QRadioButton::indicator::checked {border-image: url(:/images/btn-radio-on.png);}";
const char *const kRadioNozzle =
    "QRadioButton{color: rgb(100, 100, 100);background-color: rgba(255, 255, 255, 0);spacing: 5px;}"
    "QRadioButton::indicator {color: rgb(100, 100, 100);background-color: rgba(255, 255, 255, 0);"
    "width: 13px; height: 13px;}"
    "QRadioButton::indicator::unchecked {border-image: url(:/images/btn-radio-off.png);}"
    "QRadioButton::indicator::checked {border-image: url(:/images/btn-radio-on.png);}";
const char *const kColourModeToggleOff = "border-image: url(:/images/toggle-off.png);";

// Worn while the panel below is open. The pressed state borrows the picture of the other style, so
// the button already shows where the click leads; kExpandStyle mirrors this for the collapsed
// state.
const char *const kCollapseStyle =
    "QPushButton{border-image: url(:/images/btn-collapse-layer-control2x.png); background-color: rgba(255, 255, 255, "
    "0);}QPushButton::hover{border-image: url(:/images/btn-collapse-layer-control2x.png); background-color: "
    "rgba(255, 255, 255, 0);}QPushButton:pressed{border-image: url(:/images/btn-expand-layer-control2x.png); "
    "background-color: rgba(255, 255, 255, 0);}";
const char *const kExpandStyle =
    "QPushButton{border-image: url(:/images/btn-expand-layer-control2x.png); background-color: rgba(255, 255, 255, "
    "0);}QPushButton::hover{border-image: url(:/images/btn-expand-layer-control2x.png); background-color: rgba(255, "
    "255, 255, 0);}QPushButton:pressed{border-image: url(:/images/btn-collapse-layer-control2x.png); "
    "background-color: rgba(255, 255, 255, 0);}";

// Points taken off every label, radio button and check box on dense screens.
int dpiReduction(int logicalDpi)
{
    // The higher limit has to be tested first, or the lower one would catch those screens too.
    // Both limits are exclusive: 144 dpi gives 3, 132 and 120 give 2, and 96 gives 0.
    if (logicalDpi > 132)
        return 3;
    if (logicalDpi > 96)
        return 2;
    return 0;
}

// Shrinks the font of each T below root, at any depth, by the given number of units. The new size
// is derived from the font the widget has now, so a second run without fresh sizes in between
// shrinks it again.
template <typename T>
void reduceFonts(QWidget *root, int reduction)
{
    for (T *widget : root->findChildren<T *>()) {
        QFont font = widget->font();
        // A QFont is sized either in points or in pixels, and the unused one reads -1. Points are
        // held at 1 or more, because Qt rejects a size of zero or less: 2 points less 3 becomes 1.
        // A pixel size that would fall to zero or below is left as it was.
        if (font.pointSize() > 0) {
            font.setPointSize(std::max(1, font.pointSize() - reduction));
        } else if (font.pixelSize() - reduction > 0) {
            font.setPixelSize(font.pixelSize() - reduction);
        }
        widget->setFont(font);
    }
}

} // namespace

GcodeAdvancedView::GcodeAdvancedView(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
    , savedChoices{false, false, true, true, true, true, true, true, true}
{
    // Creates the child widgets, so it must come before any other use of the pointers in ui.
    ui->setupUi(this);
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    span->setPageStep(1);
    ui->spinBox_mainSpinBox->hide();

    // Connected explicitly: these slot names lack the on_object_signal form that Qt's connection
    // by name looks for.
    connect(span, &QxtSpanSlider::upperValueChanged, this, &GcodeAdvancedView::on_uppervalueChanged);
    connect(span, &QxtSpanSlider::lowerValueChanged, this, &GcodeAdvancedView::on_lowervalueChanged);
    connect(span, &QxtSpanSlider::upperPositionChanged, this, &GcodeAdvancedView::on_uppersliderMoved);
    connect(span, &QxtSpanSlider::lowerPositionChanged, this, &GcodeAdvancedView::on_lowersliderMoved);

    refreshColorBricks();
    ui->checkBox_N1->setStyleSheet(checkBoxStyle(false));
    for (QCheckBox *box : {ui->checkBox_SingleLayer, ui->checkBox_Shell, ui->checkBox_Infill, ui->checkBox_Supports})
        box->setStyleSheet(checkBoxStyle(true));
    ui->rb_Structure->setStyleSheet(QLatin1String(kRadioStructure));
    ui->rb_Nozzle->setStyleSheet(QLatin1String(kRadioNozzle));
    ui->pb_ColorModeSwitch->setStyleSheet(QLatin1String(kColourModeToggleOff));
    // The panel filters its own events, which lets eventFilter see a mouse press before the
    // widget's normal handling does.
    installEventFilter(this);
}

// Places the blocks of the panel from top to bottom for the current mode. The colour switch, when
// shown, pushes the layer control down by 40 and the lower view from 39 to 79; in both cases the
// lower view overlaps the last pixel row of the layer control. What the lower view offers then
// depends on hasStructureMarkers, dualNozzle and usedNozzles, which must be set before the call.
void GcodeAdvancedView::UpdateAdvnacedGcodeUI(bool isColortype)
{
    Form &f = *ui;
    if (isColortype) {
        f.widget_ColorModeSwitch->setGeometry(0, 0, 196, 37);
        f.widget_ColorModeSwitch->show();
        f.widget_LayerControl->setGeometry(0, 40, 196, 40);
    } else {
        f.widget_ColorModeSwitch->hide();
        f.widget_LayerControl->setGeometry(0, 0, 196, 40);
    }
    // The controls that get keyboard focus only when the G-code has structure markers. The focus
    // policy does not disable them; it just keeps Tab and clicks from giving them the focus.
    const QList<QWidget *> modeControls = {f.rb_Structure, f.rb_Nozzle, f.checkBox_N1, f.checkBox_N2,
                                           f.checkBox_Shell, f.checkBox_Infill, f.checkBox_Supports, f.pb_Shell,
                                           f.pb_Infill, f.pb_Supports, f.pb_Nozzle1, f.pb_Nozzle2,
                                           f.pb_NozzleExtension, f.pb_StructrueExtension};
    if (hasStructureMarkers) {
        if (isColortype) {
            f.widget_AdanceGcodeView->setGeometry(0, 79, 196, 421);
        } else if (dualNozzle) {
            // The first row is the fixed reference. It is never moved here, so placing the second
            // row relative to it gives the same result however often the layout is run.
            const QRect n1 = f.checkBox_N1->geometry();
            const QRect p1 = f.pb_Nozzle1->geometry();
            // 0 shows both nozzle rows, 1 just the first and 2 just the second. Any other value
            // leaves the rows and the height of the view as they were.
            switch (usedNozzles) {
            case 0:
                for (QWidget *w : {static_cast<QWidget *>(f.checkBox_N1), static_cast<QWidget *>(f.pb_Nozzle1),
                                   static_cast<QWidget *>(f.checkBox_N2), static_cast<QWidget *>(f.pb_Nozzle2)})
                    w->show();
                // Rows are 20 pixels apart: a first row at y 50 puts the second at y 70. The view
                // is 441 high instead of 421 to make room for it.
                f.checkBox_N2->setGeometry(n1.translated(0, 20));
                f.pb_Nozzle2->setGeometry(p1.translated(0, 20));
                f.widget_AdanceGcodeView->setGeometry(0, 39, 196, 441);
                break;
            case 1:
                f.checkBox_N1->show();
                f.pb_Nozzle1->show();
                f.checkBox_N2->hide();
                f.pb_Nozzle2->hide();
                f.widget_AdanceGcodeView->setGeometry(0, 39, 196, 421);
                break;
            case 2:
                // The second nozzle takes the first row's place.
                f.checkBox_N1->hide();
                f.pb_Nozzle1->hide();
                // Needed because an earlier pass through case 0 may have left the second row 20
                // pixels lower.
                f.checkBox_N2->setGeometry(n1);
                f.pb_Nozzle2->setGeometry(p1);
                f.checkBox_N2->show();
                f.pb_Nozzle2->show();
                f.widget_AdanceGcodeView->setGeometry(0, 39, 196, 421);
                break;
            default:
                break;
            }
        } else {
            f.widget_AdanceGcodeView->setGeometry(0, 39, 196, 421);
        }
        // setChecked does not emit clicked, so the slot is called directly to bring the rest of
        // the panel in line with the selected button.
        f.rb_Structure->setChecked(true);
        on_rb_Structure_clicked(true);
        for (QWidget *w : modeControls)
            w->setFocusPolicy(Qt::StrongFocus);
    } else {
        const int top = isColortype ? 79 : 39;
        const int cut = (dualNozzle && !isColortype) ? 20 : 10;
        // QRect::bottom() is top + height - 1, hence the + 1. The result serves as a height, not
        // as a coordinate: a check box at y 30 with height 20 gives 49 + 1 + 10 = 60, or 70 with
        // two nozzles outside colour mode. The view thus ends shortly below the single-layer box.
        const int bottom = f.checkBox_SingleLayer->geometry().bottom() + 1 + cut;
        f.widget_AdanceGcodeView->setGeometry(0, top, 196, bottom);
        for (QWidget *w : modeControls)
            w->setFocusPolicy(Qt::NoFocus);
    }
}

// Stores the mode and changes the picture but emits nothing, so the state can be set from code
// without announcing it through ColorModeEnable.
void GcodeAdvancedView::SetOpenColorModeEnable(bool openColorEnable)
{
    colorModeEnabled = openColorEnable;
    ui->pb_ColorModeSwitch->setStyleSheet(openColorEnable
                                              ? QStringLiteral("QPushButton{border-image: url(:/images/toggle-off.png);}")
                                              : QStringLiteral("QPushButton{border-image: url(:/images/toggle-on.png);}"));
}

void GcodeAdvancedView::on_pb_ColorModeSwitch_clicked()
{
    SetOpenColorModeEnable(colorModeEnabled);
    emit ColorModeEnable(colorModeEnabled);
}

// The flag, the visibility of the lower view and the button style must change together.
// UpdateAdvnacedGcodeUI sets the geometry of that view without showing it itself, so a layout
// change need not undo a collapse.
void GcodeAdvancedView::on_pb_CollapseLayerControl_clicked()
{
    if (layerControlCollapsed) {
        ui->widget_AdanceGcodeView->show();
        ui->pb_CollapseLayerControl->setStyleSheet(QLatin1String(kCollapseStyle));
        layerControlCollapsed = false;
    } else {
        ui->widget_AdanceGcodeView->hide();
        ui->pb_CollapseLayerControl->setStyleSheet(QLatin1String(kExpandStyle));
        layerControlCollapsed = true;
    }
}

// The language is an index into the table, 0 to 12; anything outside falls back to the first
// entry, 12 points for labels and 11 for check boxes. New languages must be appended in index
// order.
void GcodeAdvancedView::setLanguageFonts(int language)
{
    struct Sizes {
        int label;
        int checkBox;
    };
    static const Sizes table[] = {{12, 11}, {13, 12}, {13, 12}, {11, 10}, {10, 10}, {8, 11}, {9, 11},
                                  {8, 10},  {8, 10},  {8, 9},   {8, 10},  {8, 11},  {12, 11}};
    const int count = int(sizeof(table) / sizeof(table[0]));
    const Sizes sizes = (language >= 0 && language < count) ? table[language] : table[0];
    // Mind the order: the table lists the label size first, applyFonts takes the check box size
    // first.
    applyFonts(sizes.checkBox, sizes.label);
}

void GcodeAdvancedView::applyFonts(int checkBoxPoints, int labelPoints)
{
    QFont labelFont(QStringLiteral("Calibri"));
    labelFont.setPointSize(labelPoints);
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_ColorMode), static_cast<QWidget *>(ui->lb_LayerControl),
                       static_cast<QWidget *>(ui->rb_Nozzle), static_cast<QWidget *>(ui->rb_Structure)})
        w->setFont(labelFont);
    QFont checkFont(QStringLiteral("Calibri"));
    checkFont.setPointSize(checkBoxPoints);
    for (QCheckBox *box : {ui->checkBox_Infill, ui->checkBox_N1, ui->checkBox_N2, ui->checkBox_Shell,
                           ui->checkBox_SingleLayer, ui->checkBox_Supports})
        box->setFont(checkFont);
    // The full sizes are set above before the reduction is taken off, so for those widgets it does
    // not add up over repeated calls. Language 5 at 120 dpi: labels go from 8 to 6 points, check
    // boxes from 11 to 9.
    const int reduction = dpiReduction(logicalDpiX());
    if (reduction > 0) {
        reduceFonts<QLabel>(this, reduction);
        reduceFonts<QRadioButton>(this, reduction);
        reduceFonts<QCheckBox>(this, reduction);
    }
    for (QWidget *container : {ui->widget_ColorModeSwitch, ui->widget_LayerControl, ui->widget_AdanceGcodeView})
        container->update();
}

// Qt sends LanguageChange when a translator is installed or removed. Font sizes are not chosen
// here; they need a call of setLanguageFonts.
void GcodeAdvancedView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// Presses that a child control handles do not come through here, so the buttons keep working. A
// press that a child ignores travels up to this panel and stops here as well.
bool GcodeAdvancedView::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the panel's own background must not reach the preview below.
    if (watched == this && event->type() == QEvent::MouseButtonPress)
        return true;
    return QWidget::eventFilter(watched, event);
}

void GcodeAdvancedView::paintEvent(QPaintEvent *)
{
    // The flag brackets the call so that code run inside it can tell that a paint is under way. An
    // early exit between the two assignments would leave it set.
    restylingInPaint = true;
    refreshColorBricks();
    restylingInPaint = false;
}
