// The preview side panel: shared registry of render records and the layer range.
#include "preview/GcodeAdvancedView.h"

#include "preview/QxtSpanSlider.h"
#include "preview/gcode/GcodeRenderData.h"
#include "preview/openGLGCodeWidget.h"

#include <QCheckBox>
#include <QDebug>
#include <QSpinBox>

#include <algorithm>

// Raw pointers to records owned elsewhere. Entries can be null, since addRenderData appends
// without checking, so loops over the list test each one.
QList<GcodeRenderData *> GcodeAdvancedView::renderDataRegistry;
openGLGCodeWidget *GcodeAdvancedView::previewWidget = nullptr;
GcodeAdvancedView::ColorDialogHook GcodeAdvancedView::colorDialogHook = nullptr;

// Drops the shared pointers without deleting the records or the preview widget, which the panel
// doesn't own.
GcodeAdvancedView::~GcodeAdvancedView()
{
    renderDataRegistry.clear();
    previewWidget = nullptr;
    delete ui;
}

// Appends a record and opens the controls to its full height. With n equal to 1 the first record
// sets the layer count, otherwise record n - 1 does, so with two nozzles the second one decides. A
// maxLayer of 99 gives a slider from 1 to 100.
void GcodeAdvancedView::addRenderData(GcodeRenderData *record, int n)
{
    renderDataRegistry.append(record);
    renderDataCount = n;
    resetControls();
    // Stays 0, which makes a one-layer range, when the deciding record is missing; QList::value
    // returns null for an index outside the list.
    int layers = 0;
    if (n == 1)
        layers = renderDataRegistry.value(0) ? renderDataRegistry.value(0)->maxLayer : 0;
    else if (GcodeRenderData *last = renderDataRegistry.value(n - 1); last && last->maxLayer >= 1)
        layers = last->maxLayer;
    const int top = layers + 1;
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    span->setMaximum(top);
    span->setMinimum(1);
    span->setRange(1, top);
    span->setUpperValue(top);
    // The range goes first because the box clamps a value to the range it has.
    ui->spinBox_mainSpinBox_End->setRange(1, top);
    ui->spinBox_mainSpinBox_End->setValue(top);
    restoreDefaultColors();
    refreshPreview();
}

// The records are cleared while the list still reaches them, and only then forgotten.
void GcodeAdvancedView::clearRegisteredRenderData()
{
    for (GcodeRenderData *record : renderDataRegistry)
        if (record)
            record->clear();
    renderDataRegistry.clear();
}

void GcodeAdvancedView::setGLWidget(openGLGCodeWidget *widget)
{
    previewWidget = widget;
}

// With a count of 2 both of the first two records must be present; for other counts the first is
// enough. An empty registry gives false, as value() returns null there.
bool GcodeAdvancedView::hasRenderData() const
{
    if (!renderDataRegistry.value(0))
        return false;
    return renderDataCount != 2 || renderDataRegistry.value(1);
}

// Without a preview widget this does nothing, so the controls can be set up before setGLWidget is
// called.
void GcodeAdvancedView::refreshPreview()
{
    if (!previewWidget)
        return;
    previewWidget->updateView();
    previewWidget->update();
}

// Slider and boxes share one range, so a layer that one accepts isn't clamped by another.
void GcodeAdvancedView::setRange(int min, int max)
{
    ui->verticalSlider_mainSlider->setRange(min, max);
    for (QSpinBox *box : {ui->spinBox_mainSpinBox, ui->spinBox_mainSpinBox_Start, ui->spinBox_mainSpinBox_End})
        box->setRange(min, max);
    refreshPreview();
}

void GcodeAdvancedView::setSingleStep(int step)
{
    ui->verticalSlider_mainSlider->setSingleStep(step);
    for (QSpinBox *box : {ui->spinBox_mainSpinBox, ui->spinBox_mainSpinBox_Start, ui->spinBox_mainSpinBox_End})
        box->setSingleStep(step);
    refreshPreview();
}

int GcodeAdvancedView::maximum() const
{
    return ui->verticalSlider_mainSlider->maximum();
}

// Maps a slider position to the top-left corner of a box beside it, in the coordinates of the
// slider's parent. t runs from 0 at the minimum to 1 at the maximum, and y shrinks as t grows
// because the slider's maximum is at the top. With slider y 0, height 204, box height 20 and range
// 1 to 101, position 1 gives y 186, position 51 gives 93 and position 101 gives -4.
QPoint GcodeAdvancedView::getSpinBoxPosition(int sliderPosition)
{
    const QxtSpanSlider *slider = ui->verticalSlider_mainSlider;
    const int h = slider->height();
    const int m = slider->minimum();
    const int top = slider->maximum();
    const int s = ui->spinBox_mainSpinBox->height();
    // An empty range has one place: the bottom of the slider.
    const float t = top == m ? 0.0f : float(sliderPosition - m) / float(top - m);
    const int x = slider->x() + 20;
    // The box's own share of the offset falls from its full height at the bottom to half of it at
    // the top.
    const int y = slider->y() + 2 + h - int(float(s) / (1.0f + t) + float(h - 4) * t);
    return QPoint(x, y);
}

void GcodeAdvancedView::placeAt(QSpinBox *box, int sliderPosition, bool keepX)
{
    // A value below the slider's minimum (the start box's 0 on a range that
    // starts at 1) would put the box below the slider, over the check box.
    const QxtSpanSlider *slider = ui->verticalSlider_mainSlider;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int position = std::clamp(sliderPosition, slider->minimum(), std::max(slider->minimum(), slider->maximum()));
    // The slider's coordinates are relative to its parent, so the position of widget is added to
    // get the point the box is moved to.
    const QPoint point = getSpinBoxPosition(position) + ui->widget->pos();
    // keepX leaves the box in its own column and changes just its height; the start box is placed
    // this way throughout.
    box->move(keepX ? box->x() : point.x(), point.y());
}

// Asks for everything from the bottom up to v: the upper handle and end box take v, the lower
// handle and start box take 0.
void GcodeAdvancedView::setValue(int v)
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    span->setValue(v);
    span->setUpperValue(v);
    span->setLowerValue(0);
    ui->spinBox_mainSpinBox->setValue(v);
    ui->spinBox_mainSpinBox_Start->setValue(0);
    ui->spinBox_mainSpinBox_End->setValue(v);
    placeAt(ui->spinBox_mainSpinBox, span->sliderPosition(), false);
    // While printing, the start box goes to the height of the slider's position instead of that of
    // its own value.
    placeAt(ui->spinBox_mainSpinBox_Start, printing ? span->sliderPosition() : ui->spinBox_mainSpinBox_Start->value(),
            true);
    placeAt(ui->spinBox_mainSpinBox_End, span->sliderPosition(), false);
    refreshPreview();
}

// Switching on brings the lower handle and start box up to the end box's layer; switching off
// sends them back to the bottom. The upper end isn't moved in either case.
void GcodeAdvancedView::setSingleLayerMode(bool on)
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    if (on) {
        const int end = ui->spinBox_mainSpinBox_End->value();
        span->setLowerValue(end);
        ui->spinBox_mainSpinBox_Start->setValue(end);
        placeAt(ui->spinBox_mainSpinBox_Start, end, true);
    } else {
        span->setSingleHandle(false);
        span->setLowerValue(0);
        ui->spinBox_mainSpinBox_Start->setValue(0);
        placeAt(ui->spinBox_mainSpinBox_Start, 0, true);
        // Forgets the old lower end, so a later restoreLayerRange begins at the bottom.
        savedLowerLayer = 0;
    }
    refreshPreview();
}

void GcodeAdvancedView::restoreLayerRange()
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    // Setting a box from code emits no editingFinished, so the box handlers don't run; the slider
    // handlers are called directly further down to move the rest.
    ui->spinBox_mainSpinBox_End->setValue(savedUpperLayer);
    emit valueChanged(span->upperValue());
    refreshPreview();
    ui->spinBox_mainSpinBox_Start->setValue(savedLowerLayer);
    emit valueChanged(span->lowerValue());
    refreshPreview();
    // Copied first because the two handlers called next write these members themselves.
    const int upper = savedUpperLayer;
    const int lower = savedLowerLayer;
    on_uppersliderMoved(upper);
    on_lowersliderMoved(lower);
    span->setUpperPosition(upper);
    span->setLowerPosition(lower);
    refreshPreview();
}

// An upper value of 0 leaves layerTo at -1 below layerFrom 0: an empty range
// that the drawers draw as nothing.
void GcodeAdvancedView::applyRangeToRecords(int lower, int upper)
{
    for (GcodeRenderData *record : renderDataRegistry) {
        if (!record)
            continue;
        // Slider layers start at 1 and record layers at 0: 3 to 7 becomes 2 to 6. The max keeps a
        // lower value of 0 from turning into -1.
        record->layerFrom = std::max(lower - 1, 0);
        record->layerTo = upper - 1;
    }
}

// Moves the given ends of the span and writes the result to the records; an empty argument leaves
// that end alone. In single-layer mode a given layer sets both ends.
void GcodeAdvancedView::applyLayerRange(std::optional<int> lower, std::optional<int> upper)
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    if (ui->checkBox_SingleLayer->isChecked()) {
        // If both were given, upper would win, being handled last.
        for (std::optional<int> given : {lower, upper}) {
            if (!given)
                continue;
            // Both handles at once: one at a time, the span would keep the
            // other handle's end when the layer lies beyond it.
            span->setSpan(*given, *given);
            // A handle dragged past the other one moves the pair; both
            // boxes go with it.
            placeAt(ui->spinBox_mainSpinBox_Start, span->lowerValue(), true);
            placeAt(ui->spinBox_mainSpinBox_End, span->upperValue(), false);
        }
    } else {
        // An end stops at the other one: lower 8 with the upper handle at 5 becomes 5, and the
        // upper end is held above the lower in the same way.
        if (lower)
            span->setLowerValue(std::min(*lower, span->upperValue()));
        if (upper)
            span->setUpperValue(std::max(*upper, span->lowerValue()));
    }
    // Uses what the span holds now, not the arguments, so that records and handles agree.
    applyRangeToRecords(span->lowerValue(), span->upperValue());
    refreshPreview();
}

// Mirrors the span's upper value in the end box and passes it on; the records are written in
// applyRangeToRecords, not here.
void GcodeAdvancedView::on_uppervalueChanged(int value)
{
    ui->spinBox_mainSpinBox_End->setValue(value);
    emit valueChanged(ui->verticalSlider_mainSlider->upperValue());
    refreshPreview();
}

void GcodeAdvancedView::on_lowervalueChanged(int value)
{
    ui->spinBox_mainSpinBox_Start->setValue(value);
    emit valueChanged(ui->verticalSlider_mainSlider->lowerValue());
    refreshPreview();
}

// Follows the upper handle: moves the end box, saves the position, then applies it to the records.
void GcodeAdvancedView::on_uppersliderMoved(int position)
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    placeAt(ui->spinBox_mainSpinBox_End, position, false);
    // In single-layer mode a lower handle left below is pulled along, and its signals are emitted
    // by hand so that listeners follow.
    if (ui->checkBox_SingleLayer->isChecked() && span->lowerPosition() < span->upperPosition()) {
        span->setLowerPosition(position);
        emit span->lowerPositionChanged(position);
        emit span->lowerValueChanged(position);
    }
    // Saved before the check for records, so restoreLayerRange knows the position even if none
    // were registered yet.
    savedUpperLayer = position;
    if (!hasRenderData())
        return;
    applyLayerRange(std::nullopt, position);
    refreshPreview();
}

void GcodeAdvancedView::on_lowersliderMoved(int position)
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    placeAt(ui->spinBox_mainSpinBox_Start, position, true);
    // Here the upper handle follows without a comparison, so a drag in either direction keeps the
    // pair together.
    if (ui->checkBox_SingleLayer->isChecked()) {
        span->setUpperPosition(position);
        emit span->upperPositionChanged(position);
        emit span->upperValueChanged(position);
    }
    savedLowerLayer = position;
    if (!hasRenderData())
        return;
    applyLayerRange(position, std::nullopt);
    refreshPreview();
}

void GcodeAdvancedView::on_verticalSlider_mainSlider_valueChanged(int value)
{
    ui->spinBox_mainSpinBox->setValue(value);
    emit valueChanged(ui->verticalSlider_mainSlider->value());
}

// Moves the box beside the handle; the records' layer range isn't changed here.
void GcodeAdvancedView::on_verticalSlider_mainSlider_sliderMoved(int position)
{
    placeAt(ui->spinBox_mainSpinBox, position, false);
    if (hasRenderData())
        refreshPreview();
}

// Applies a number typed into the end box. Outside single-layer mode it can't go below the start:
// with start 5, a typed 3 becomes 5. In single-layer mode both handles take it, and
// on_lowersliderMoved brings the start box and the saved lower layer along.
void GcodeAdvancedView::on_spinBox_mainSpinBox_End_editingFinished()
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    qDebug() << "ui->spinBox_mainSpinBox_End->value() = " << ui->spinBox_mainSpinBox_End->value();
    int a = ui->spinBox_mainSpinBox_End->value();
    const bool single = ui->checkBox_SingleLayer->isChecked();
    if (single) {
        span->setSpan(a, a);
        on_lowersliderMoved(a);
    } else {
        if (a < ui->spinBox_mainSpinBox_Start->value()) {
            a = ui->spinBox_mainSpinBox_Start->value();
            ui->spinBox_mainSpinBox_End->setValue(a);
        }
        span->setUpperValue(a);
    }
    // The span is read back because it may not have taken the number as its upper value; if it
    // ended higher, the number goes to the lower handle's handler.
    const int upper = span->upperValue();
    if (a < upper)
        on_lowersliderMoved(a);
    placeAt(ui->spinBox_mainSpinBox_End, span->upperPosition(), false);
    if (!hasRenderData())
        return;
    applyLayerRange(std::nullopt, upper);
    // Both boxes sit at the same height in single-layer mode, so the one just edited is brought to
    // the front.
    if (single)
        ui->spinBox_mainSpinBox_End->raise();
    savedUpperLayer = upper;
    refreshPreview();
}

// The counterpart for the start box, limited from above: with end 5, a typed 9 becomes 5.
void GcodeAdvancedView::on_spinBox_mainSpinBox_Start_editingFinished()
{
    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    int a = ui->spinBox_mainSpinBox_Start->value();
    if (ui->checkBox_SingleLayer->isChecked()) {
        span->setSpan(a, a);
        on_uppersliderMoved(a);
    } else {
        if (ui->spinBox_mainSpinBox_End->value() < a) {
            a = ui->spinBox_mainSpinBox_End->value();
            ui->spinBox_mainSpinBox_Start->setValue(a);
        }
        span->setLowerValue(a);
    }
    const int lower = span->lowerValue();
    if (lower < a)
        on_uppersliderMoved(a);
    placeAt(ui->spinBox_mainSpinBox_Start, span->lowerPosition(), true);
    if (!hasRenderData())
        return;
    applyLayerRange(lower, std::nullopt);
    ui->spinBox_mainSpinBox_Start->raise();
    savedLowerLayer = lower;
    refreshPreview();
}

// The handles are moved first, because the range written to the records is read from the span
// afterwards.
void GcodeAdvancedView::on_checkBox_SingleLayer_clicked(bool checked)
{
    setSingleLayerMode(checked);
    if (!hasRenderData())
        return;
    const QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    const int lower = span->lowerValue();
    const int upper = span->upperValue();
    // An upper value of 0 selects no layer, so the records keep the range they have.
    if (upper == 0) {
        refreshPreview();
        return;
    }
    if (checked) {
        // One layer as both ends: an upper value of 12 gives the records 11 to 11.
        applyRangeToRecords(upper, upper);
    } else {
        applyRangeToRecords(lower, upper);
        reapplyModeColors();
    }
    refreshPreview();
}
