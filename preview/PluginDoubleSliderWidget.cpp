/*
 * Keeps an integer slider and a decimal number box showing one value, with the slider counting in
 * steps of value × scaleFactor. Changes made through the slider are divided back into a value,
 * written to the box and announced. Typed numbers and handled keys go the other way: they are read
 * from the box, rounded to a slider step and announced by the editing-finished slot. After a
 * change the box is moved to stay under the slider's handle. The scale factor has to be set before
 * ranges, steps and values.
 */
#include "preview/PluginDoubleSliderWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include <cmath>

namespace {

const char *const kHorizontalSliderStyle =
    "QSlider{}"
    "QSlider::groove:horizontal{height: 4px; background: rgb(153, 153, 153); border-radius: 2px;}"
    "QSlider::handle:horizontal{image: url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn_indicator.png);"
    " width: 16px; margin-top: -6px; margin-bottom: -6px; border-radius: 8px;}"
    "QSlider::sub-page:horizontal{height: 4px; background: rgb(92, 188, 202); border-radius: 2px;}";

// The arrow buttons shrink to one borderless pixel, which leaves the field to the number.
const char *const kDoubleSpinBoxStyle =
    "QDoubleSpinBox{border-image: url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/number_field.png);"
    " padding-top: 5px;}"
    "QDoubleSpinBox::up-button{width: 1px; height: 1px; border: none;}"
    "QDoubleSpinBox::down-button{width: 1px; height: 1px; border: none;}";

} // namespace

void PluginDoubleSliderWidget::Form::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("PluginDoubleSliderWidget"));
    form->resize(340, 66);
    form->setAutoFillBackground(false);
    form->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);"));
    form->setWindowTitle(QCoreApplication::translate("PluginDoubleSliderWidget", "Form"));

    horizontalSlider_mainSlider = new QSlider(form);
    horizontalSlider_mainSlider->setObjectName(QStringLiteral("horizontalSlider_mainSlider"));
    horizontalSlider_mainSlider->setGeometry(21, 4, 291, 16);
    horizontalSlider_mainSlider->setMouseTracking(true);
    horizontalSlider_mainSlider->setTabletTracking(true);
    horizontalSlider_mainSlider->setFocusPolicy(Qt::ClickFocus);
    horizontalSlider_mainSlider->setAutoFillBackground(false);
    horizontalSlider_mainSlider->setStyleSheet(QLatin1String(kHorizontalSliderStyle));
    // A starting range only. The slider counts steps while the box counts values, so the same
    // figures mean different ranges until setRange brings the two together.
    horizontalSlider_mainSlider->setMinimum(-100);
    horizontalSlider_mainSlider->setMaximum(100);
    horizontalSlider_mainSlider->setSingleStep(1);
    horizontalSlider_mainSlider->setOrientation(Qt::Horizontal);
    horizontalSlider_mainSlider->setTickPosition(QSlider::TicksBelow);
    horizontalSlider_mainSlider->setTickInterval(0);

    doubleSpinBox_mainDoubleSpinBox = new QDoubleSpinBox(form);
    doubleSpinBox_mainDoubleSpinBox->setObjectName(QStringLiteral("doubleSpinBox_mainDoubleSpinBox"));
    doubleSpinBox_mainDoubleSpinBox->setGeometry(0, 24, 58, 36);
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(11);
    doubleSpinBox_mainDoubleSpinBox->setFont(font);
    doubleSpinBox_mainDoubleSpinBox->setAutoFillBackground(true);
    doubleSpinBox_mainDoubleSpinBox->setStyleSheet(QLatin1String(kDoubleSpinBoxStyle));
    doubleSpinBox_mainDoubleSpinBox->setAlignment(Qt::AlignCenter);
    doubleSpinBox_mainDoubleSpinBox->setMinimum(-100);
    doubleSpinBox_mainDoubleSpinBox->setMaximum(100);
    doubleSpinBox_mainDoubleSpinBox->setSingleStep(1);

    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(320, 4, 16, 16);
    label->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn-plus.png")));

    label_2 = new QLabel(form);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(1, 4, 16, 16);
    label_2->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn-minus.png")));

    // Connects the on_object_signal slots by object name, so it must come after the children exist
    // and are named. Renaming a child or a slot alone compiles but loses the connection.
    QMetaObject::connectSlotsByName(form);
}

PluginDoubleSliderWidget::PluginDoubleSliderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    // With a page step of zero, paging the slider moves it by nothing.
    ui->horizontalSlider_mainSlider->setPageStep(0);
    ui->doubleSpinBox_mainDoubleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
}

PluginDoubleSliderWidget::~PluginDoubleSliderWidget()
{
    // Frees just the struct of pointers; the child widgets belong to this widget and are deleted
    // by QWidget.
    delete ui;
}

void PluginDoubleSliderWidget::setScaleFactor(int factor)
{
    // Also the divisor when steps are turned back into values, so it must not be zero.
    scaleFactor = factor;
}

void PluginDoubleSliderWidget::setRange(double min, double max)
{
    // Stored first because the slider's setRange may push its position into the new range and at
    // once run the valueChanged slot, which compares with this minimum.
    rangeMinimum = min;
    ui->horizontalSlider_mainSlider->setRange(int(scaleFactor * min), int(scaleFactor * max));
    ui->doubleSpinBox_mainDoubleSpinBox->setRange(min, max);
}

void PluginDoubleSliderWidget::setSingleStep(double step)
{
    // The product is cut to an integer: 0.1 at scale 100 gives 10 steps, while a step below 1 /
    // scaleFactor gives 0.
    ui->horizontalSlider_mainSlider->setSingleStep(int(scaleFactor * step));
    ui->doubleSpinBox_mainDoubleSpinBox->setSingleStep(step);
}

void PluginDoubleSliderWidget::setDecimals(int decimals)
{
    ui->doubleSpinBox_mainDoubleSpinBox->setDecimals(decimals);
}

// Rounded, not truncated: 0.29 × 100 lies just below 29 in double precision,
// and showing a value must not move the slider to a neighbouring step.
int PluginDoubleSliderWidget::toSliderSteps(double x) const
{
    return int(std::lround(scaleFactor * x));
}

void PluginDoubleSliderWidget::setValue(double x)
{
    // The slider goes first: if it changes, its slot writes the rounded step into the box, and the
    // next line then restores x. At scale 100, 1.234 sets step 123, the slot writes 1.23, and a
    // box with three decimals ends at 1.234. The last line places the box even when the slider did
    // not change and no slot ran.
    ui->horizontalSlider_mainSlider->setValue(toSliderSteps(x));
    ui->doubleSpinBox_mainDoubleSpinBox->setValue(x);
    placeSpinBox(ui->horizontalSlider_mainSlider->sliderPosition());
}

void PluginDoubleSliderWidget::setHotKeyMode(bool a, bool b)
{
    hotKeyA = a;
    hotKeyB = b;
}

double PluginDoubleSliderWidget::value() const
{
    // Read from the box, which can hold a finer value than a slider step.
    return ui->doubleSpinBox_mainDoubleSpinBox->value();
}

double PluginDoubleSliderWidget::minimum() const
{
    return ui->doubleSpinBox_mainDoubleSpinBox->minimum();
}

double PluginDoubleSliderWidget::maximum() const
{
    return ui->doubleSpinBox_mainDoubleSpinBox->maximum();
}

// Hides QWidget::hasFocus, which is not virtual: a call through a QWidget pointer asks about this
// widget, not the box.
bool PluginDoubleSliderWidget::hasFocus() const
{
    return ui->doubleSpinBox_mainDoubleSpinBox->hasFocus();
}

QPoint PluginDoubleSliderWidget::spinBoxPoint(int position) const
{
    const QSlider *slider = ui->horizontalSlider_mainSlider;
    const int x0 = slider->x();
    const int w = slider->width();
    const int mn = slider->minimum();
    const int mx = slider->maximum();
    // An empty range has one place: the slider's start.
    const float fraction = mx == mn ? 0.0f : float(position - mn) / float(mx - mn);
    // The handle is 16 wide, so its centre runs from x0 + 8 over w - 16 pixels. With the slider at
    // 21, width 291 and range -100 to 100, position 0 gives 29 + 137.5, cut to 166, and the box
    // goes to x 137. Its centre is then 137 + 29 = 166, right under the handle, because half the
    // box's width equals x0 + 8. Changing either geometry breaks that match.
    const int t = int(float(x0 + 8) + float(w - 16) * fraction);
    return QPoint(t - (x0 + 8), ui->doubleSpinBox_mainDoubleSpinBox->y());
}

void PluginDoubleSliderWidget::placeSpinBox(int position)
{
    ui->doubleSpinBox_mainDoubleSpinBox->move(spinBoxPoint(position));
}

// Runs while the handle is dragged. With Qt's default tracking the valueChanged slot follows for
// the same move, so listeners may hear the value twice; that second slot also moves the box.
void PluginDoubleSliderWidget::on_horizontalSlider_mainSlider_sliderMoved(int position)
{
    const double x = double(position) / scaleFactor;
    ui->doubleSpinBox_mainDoubleSpinBox->setValue(x);
    emit valueChanged(x < rangeMinimum ? rangeMinimum : ui->doubleSpinBox_mainDoubleSpinBox->value());
}

void PluginDoubleSliderWidget::on_horizontalSlider_mainSlider_valueChanged(int value)
{
    const double x = double(value) / scaleFactor;
    // Both signals leave before the box is updated, so a listener should use the argument: value()
    // may still return the former number.
    emit ValueChanged_For_PreviewMode();
    // The slider's lower end can lie just below the real minimum. At scale 100 a minimum of 0.29
    // is cut to step 28, which reads as 0.28; 0.29 is reported instead.
    emit valueChanged(x < rangeMinimum ? rangeMinimum : x);
    const int position = ui->horizontalSlider_mainSlider->sliderPosition();
    ui->doubleSpinBox_mainDoubleSpinBox->setValue(double(position) / scaleFactor);
    placeSpinBox(position);
}

void PluginDoubleSliderWidget::on_doubleSpinBox_mainDoubleSpinBox_editingFinished()
{
    // Read before the slider moves, since the slider's slot may overwrite the box with a rounded
    // step. The typed value is therefore the last one announced. Ending with sliderReleased lets
    // listeners treat a typed number like a finished drag.
    const double v = ui->doubleSpinBox_mainDoubleSpinBox->value();
    ui->horizontalSlider_mainSlider->setValue(toSliderSteps(v));
    placeSpinBox(ui->horizontalSlider_mainSlider->sliderPosition());
    emit valueChanged(v);
    emit ValueChanged_For_PreviewMode();
    emit sliderReleased();
}

void PluginDoubleSliderWidget::on_horizontalSlider_mainSlider_sliderReleased()
{
    emit sliderReleased();
}

void PluginDoubleSliderWidget::callKeyPressEvent(bool, bool, QObject *, QKeyEvent *event)
{
    qDebug() << "callKeyPressEvent";
    keyPressEvent(event);
}

void PluginDoubleSliderWidget::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "PluginDoubleSliderWidget:: event->key() = " << event->key();
    QDoubleSpinBox *box = ui->doubleSpinBox_mainDoubleSpinBox;
    // Both flags are needed; then Home and End leave the value alone and just signal which end was
    // asked for.
    const bool hotKeys = hotKeyA && hotKeyB;
    switch (event->key()) {
    case Qt::Key_Right:
        // Moves by a whole unit whatever setSingleStep was given; the box stops it at the ends of
        // its range.
        box->setValue(box->value() + 1);
        on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
        break;
    case Qt::Key_Left:
        box->setValue(box->value() - 1);
        on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Changes nothing itself, but commits the number the box holds at this moment.
        on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
        break;
    case Qt::Key_End:
        if (hotKeys) {
            emit HotKeys_Signal(true);
        } else {
            box->setValue(box->maximum());
            on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
        }
        break;
    case Qt::Key_Home:
        if (hotKeys) {
            emit HotKeys_Signal(false);
        } else {
            box->setValue(box->minimum());
            on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
        }
        break;
    default:
        break;
    }
    // Accepts unhandled keys too, so none of them travels on to the parent widget.
    event->accept();
}
