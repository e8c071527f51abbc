/*
 * Builds the range control from a span slider and three spin boxes placed by hand, and keeps
 * slider, box text and box position in step. During a drag, the slider's position signals move a
 * box beside its handle, while its value signals rewrite the box text and go out again as
 * valueChanged. Typed numbers take the opposite way, into the slider once editing finishes. Values
 * set from code raise no handle position signals, so those paths move the boxes themselves. Set
 * the range before the value, because values are clamped to the range in force.
 */
#include "preview/PluginSliderWidget.h"

#include "preview/QxtSpanSlider.h"

#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QSpinBox>

namespace {

// The groove is 4px wide and the negative margins add 6px on each side, so the handle is 16px
// wide; with a height of 16px and a radius of 8px it comes out round.
const char *const kVerticalSliderStyle =
    "QSlider::groove:vertical{width:4px;background:rgb(155, 155, 155);border-radius:2px;"
    "border:0px solid rgb(92, 188, 202);}"
    "QSlider::handle:vertical{image:url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn_indicator.png);"
    "height:16px;margin-left:-6px;margin-right:-6px;border-radius:8px;}";

const char *const kSpinBoxStyle =
    "QSpinBox{background:rgba(178, 178, 178,0);font:14px \"Calibri\";"
    "border-image:url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/number_field_2x.png);}"
    "QSpinBox::up-button{width:1px;height:1px;border:none;}"
    "QSpinBox::down-button{width:1px;height:1px;border:none;}";

QPalette clearSliderPalette()
{
    QPalette palette;
    const QColor blue(92, 188, 202);
    const QColor clear(178, 178, 178, 0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Dark, QPalette::Mid, QPalette::Text,
                                         QPalette::ButtonText, QPalette::Shadow, QPalette::Highlight})
            palette.setBrush(group, role, blue);
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setBrush(group, role, clear);
        palette.setBrush(group, QPalette::Link, QColor(229, 244, 58));
        palette.setBrush(group, QPalette::PlaceholderText, QBrush(QColor(92, 188, 202, 128), Qt::NoBrush));
    }
    // Must follow the loop, which has just set this entry to blue. QxtSpanSlider colours the band
    // between its handles from Highlight, so the band turns grey when disabled.
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(153, 153, 153));
    return palette;
}

// The name must match the editingFinished slots, which connectSlotsByName finds by object name.
// All boxes start at one spot and are later moved beside their handles.
QSpinBox *makeSpinBox(QWidget *form, const char *name, bool autoFill)
{
    auto *box = new QSpinBox(form);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(40, 205, 51, 24);
    QFont font(QStringLiteral("Calibri"));
    font.setBold(false);
    font.setItalic(false);
    font.setWeight(50);
    box->setFont(font);
    box->setAutoFillBackground(autoFill);
    box->setStyleSheet(QLatin1String(kSpinBoxStyle));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The maximum goes first: a new QSpinBox stops at 99 and would cut the value to that.
    box->setMaximum(99999);
    box->setValue(99999);
    return box;
}

} // namespace

void PluginSliderWidget::Form::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("PluginSliderWidget"));
    form->resize(100, 240);
    form->setAutoFillBackground(false);
    form->setStyleSheet(QStringLiteral("background-color: rgba(178, 178, 178,0);"));

    verticalSlider_mainSlider = new QxtSpanSlider(form);
    verticalSlider_mainSlider->setObjectName(QStringLiteral("verticalSlider_mainSlider"));
    verticalSlider_mainSlider->setGeometry(20, 14, 20, 211);
    verticalSlider_mainSlider->setPalette(clearSliderPalette());
    verticalSlider_mainSlider->setStyleSheet(QLatin1String(kVerticalSliderStyle));
    verticalSlider_mainSlider->setValue(55);
    verticalSlider_mainSlider->setSliderPosition(55);
    verticalSlider_mainSlider->setOrientation(Qt::Vertical);
    verticalSlider_mainSlider->setTickPosition(QSlider::NoTicks);

    spinBox_mainSpinBox = makeSpinBox(form, "spinBox_mainSpinBox", true);
    spinBox_mainSpinBox_End = makeSpinBox(form, "spinBox_mainSpinBox_End", false);
    spinBox_mainSpinBox_Start = makeSpinBox(form, "spinBox_mainSpinBox_Start", false);

    retranslateUi(form);
    // Runs last, once the children have their names, and binds slots named on_object_signal.
    // Renaming an object or slot drops its connection without a compile error. No slot can run
    // earlier, while the spin box pointers are still null.
    QMetaObject::connectSlotsByName(form);
}

void PluginSliderWidget::Form::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("PluginSliderWidget", "Form"));
}

PluginSliderWidget::PluginSliderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    ui->verticalSlider_mainSlider->setPageStep(0);
    // Hidden but still in use: it mirrors the base slider value, and its x is the column where
    // spinBoxPoint puts the other boxes.
    ui->spinBox_mainSpinBox->hide();
    QxtSpanSlider *slider = ui->verticalSlider_mainSlider;
    // These slot names contain no object name, so connectSlotsByName cannot bind them.
    connect(slider, &QxtSpanSlider::upperValueChanged, this, &PluginSliderWidget::on_uppervalueChanged);
    connect(slider, &QxtSpanSlider::lowerValueChanged, this, &PluginSliderWidget::on_lowervalueChanged);
    connect(slider, &QxtSpanSlider::upperPositionChanged, this, &PluginSliderWidget::on_uppersliderMoved);
    connect(slider, &QxtSpanSlider::lowerPositionChanged, this, &PluginSliderWidget::on_lowersliderMoved);
}

PluginSliderWidget::~PluginSliderWidget() = default;

int PluginSliderWidget::lowerValue() const
{
    return ui->verticalSlider_mainSlider->lowerValue();
}

int PluginSliderWidget::upperValue() const
{
    return ui->verticalSlider_mainSlider->upperValue();
}

int PluginSliderWidget::maximum() const
{
    return ui->verticalSlider_mainSlider->maximum();
}

// The slider re-clamps its span when the range changes, so this can emit valueChanged. The boxes
// get new limits but are not moved; a following setValue places them.
void PluginSliderWidget::setRange(int min, int max)
{
    ui->verticalSlider_mainSlider->setRange(min, max);
    for (QSpinBox *box : {ui->spinBox_mainSpinBox, ui->spinBox_mainSpinBox_End, ui->spinBox_mainSpinBox_Start})
        box->setRange(min, max);
    ui->verticalSlider_mainSlider->setTickPosition(QSlider::NoTicks);
    ui->verticalSlider_mainSlider->setHandleMovementMode(QxtSpanSlider::NoCrossing);
}

void PluginSliderWidget::setSingleStep(int step)
{
    ui->verticalSlider_mainSlider->setSingleStep(step);
    for (QSpinBox *box : {ui->spinBox_mainSpinBox, ui->spinBox_mainSpinBox_End, ui->spinBox_mainSpinBox_Start})
        box->setSingleStep(step);
}

// One call can emit valueChanged several times, as the base value and the two ends change in turn.
void PluginSliderWidget::setValue(int value)
{
    QxtSpanSlider *slider = ui->verticalSlider_mainSlider;
    slider->setValue(value);
    slider->setUpperValue(value);
    // Slider and box both clamp the 0 to their minimum, so a range of 1 to 200 gives 1.
    slider->setLowerValue(0);
    ui->spinBox_mainSpinBox->setValue(value);
    ui->spinBox_mainSpinBox_Start->setValue(0);
    ui->spinBox_mainSpinBox_End->setValue(value);
    // sliderPosition() is used instead of value because the slider has already clamped it to the
    // range.
    on_verticalSlider_mainSlider_sliderMoved(slider->sliderPosition());
    on_lowersliderMoved(0);
    on_uppersliderMoved(slider->sliderPosition());
}

// The lower end drops to the minimum on leaving the mode as well as on entering it, so an earlier
// lower layer is not restored.
void PluginSliderWidget::setSingleLayerMode(bool on)
{
    ui->verticalSlider_mainSlider->setSingleHandle(on);
    ui->spinBox_mainSpinBox_Start->setVisible(!on);
    ui->verticalSlider_mainSlider->setLowerValue(0);
    ui->spinBox_mainSpinBox_Start->setValue(0);
    on_lowersliderMoved(0);
}

QPoint PluginSliderWidget::spinBoxPoint(int value) const
{
    const QxtSpanSlider *slider = ui->verticalSlider_mainSlider;
    const int y0 = slider->y();
    const int h = slider->height();
    const int mn = slider->minimum();
    const int mx = slider->maximum();
    // An empty range (no layers) puts the box at the bottom rather than
    // dividing by zero.
    const float fraction = mx == mn ? 0.0f : float(value - mn) / float(mx - mn);
    // The height is subtracted because screen y grows downwards. For a slider at y 14 and 211
    // high, the minimum gives t = 16 and y = 227 - 16 = 211, the maximum t = 223 and y = 4, and
    // the middle t = int(119.5) = 119 and y = 108.
    const int t = int(float(y0 + 2) + float(h - 4) * fraction);
    return QPoint(ui->spinBox_mainSpinBox->x(), y0 + h + 2 - t);
}

void PluginSliderWidget::on_lowersliderMoved(int position)
{
    ui->spinBox_mainSpinBox_Start->move(spinBoxPoint(position));
}

void PluginSliderWidget::on_uppersliderMoved(int position)
{
    ui->spinBox_mainSpinBox_End->move(spinBoxPoint(position));
}

void PluginSliderWidget::on_verticalSlider_mainSlider_sliderMoved(int position)
{
    ui->spinBox_mainSpinBox->move(spinBoxPoint(position));
}

// Rewriting the box text does not emit editingFinished, so the change cannot loop back into the
// slider. valueChanged does not tell which end moved.
void PluginSliderWidget::on_lowervalueChanged(int value)
{
    ui->spinBox_mainSpinBox_Start->setValue(value);
    emit valueChanged(lowerValue());
}

void PluginSliderWidget::on_uppervalueChanged(int value)
{
    ui->spinBox_mainSpinBox_End->setValue(value);
    emit valueChanged(upperValue());
}

void PluginSliderWidget::on_verticalSlider_mainSlider_valueChanged(int value)
{
    ui->spinBox_mainSpinBox->setValue(value);
    emit valueChanged(ui->verticalSlider_mainSlider->value());
}

void PluginSliderWidget::on_spinBox_mainSpinBox_Start_editingFinished()
{
    ui->verticalSlider_mainSlider->setLowerValue(ui->spinBox_mainSpinBox_Start->value());
    // Uses the position the slider settled on, which can differ from the typed number after
    // clamping.
    ui->spinBox_mainSpinBox_Start->move(spinBoxPoint(ui->verticalSlider_mainSlider->lowerPosition()));
}

void PluginSliderWidget::on_spinBox_mainSpinBox_End_editingFinished()
{
    ui->verticalSlider_mainSlider->setUpperValue(ui->spinBox_mainSpinBox_End->value());
    ui->spinBox_mainSpinBox_End->move(spinBoxPoint(ui->verticalSlider_mainSlider->upperPosition()));
}

void PluginSliderWidget::on_spinBox_mainSpinBox_editingFinished()
{
    ui->verticalSlider_mainSlider->setValue(ui->spinBox_mainSpinBox->value());
    ui->spinBox_mainSpinBox->move(spinBoxPoint(ui->verticalSlider_mainSlider->sliderPosition()));
}

void PluginSliderWidget::on_editingFinished()
{
    on_spinBox_mainSpinBox_editingFinished();
}
