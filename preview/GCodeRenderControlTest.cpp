/*
 * Builds a fixed-geometry panel and writes what the user picks into one borrowed GcodeRenderData.
 * setRenderData attaches a record and sizes the sliders from its layer count; after that the
 * slider, radio button and check box slots end by repainting the preview, and they do nothing
 * while no record is attached. Sliders and labels count layers from 1 while the record counts from
 * 0, and applyRange converts between the two. Hide drops the record again.
 */
#include "preview/GCodeRenderControlTest.h"

#include "preview/FormChild.h"
#include "preview/gcode/GcodeRenderData.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

// Each child gets its parent and object name at creation: the parent owns it, and the name is what
// the slot lookup at the end relies on. Geometry is relative to the direct parent, so moving a
// group box moves its contents too.
void GCodeRenderControlTest::Form::setupUi(QWidget *form)
{
    // A name the caller has already set is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("GCodeRenderControlTest"));
    form->resize(424, 563);
    frame_GcodeRenderControl = formChild<QFrame>(form, "frame_GcodeRenderControl", 10, 20, 381, 521);
    frame_GcodeRenderControl->setStyleSheet(QStringLiteral("background-color: rgb(170, 255, 255);"));
    frame_GcodeRenderControl->setFrameShape(QFrame::StyledPanel);
    frame_GcodeRenderControl->setFrameShadow(QFrame::Raised);
    groupBox = formChild<QGroupBox>(frame_GcodeRenderControl, "groupBox", 20, 60, 341, 441);
    verticalSlider_Bottom = formChild<QSlider>(groupBox, "verticalSlider_Bottom", 10, 70, 22, 361);
    verticalSlider_Bottom->setOrientation(Qt::Vertical);
    verticalSlider_Top = formChild<QSlider>(groupBox, "verticalSlider_Top", 80, 70, 22, 361);
    verticalSlider_Top->setOrientation(Qt::Vertical);
    label = formChild<QLabel>(groupBox, "label", 10, 20, 58, 15);
    label_2 = formChild<QLabel>(groupBox, "label_2", 80, 20, 58, 15);
    label_Layer_Bottom = formChild<QLabel>(groupBox, "label_Layer_Bottom", 20, 50, 58, 15);
    label_Layer_Top = formChild<QLabel>(groupBox, "label_Layer_Top", 90, 50, 58, 15);
    groupBox_LayerDisplay = formChild<QGroupBox>(groupBox, "groupBox_LayerDisplay", 150, 70, 171, 51);
    groupBox_LayerDisplay->setCheckable(false);
    radioButton_Whole = formChild<QRadioButton>(groupBox_LayerDisplay, "radioButton_Whole", 10, 20, 61, 19);
    // Radio buttons with the same parent exclude each other, so checking this one is enough to
    // start outside single-layer mode.
    radioButton_Whole->setChecked(true);
    radioButton_Single = formChild<QRadioButton>(groupBox_LayerDisplay, "radioButton_Single", 80, 20, 61, 19);
    groupBox_NozzleDisplay = formChild<QGroupBox>(groupBox, "groupBox_NozzleDisplay", 150, 140, 171, 51);
    checkBox_N1 = formChild<QCheckBox>(groupBox_NozzleDisplay, "checkBox_N1", 20, 20, 41, 19);
    checkBox_N1->setChecked(true);
    checkBox_N2 = formChild<QCheckBox>(groupBox_NozzleDisplay, "checkBox_N2", 90, 20, 41, 19);
    checkBox_N2->setChecked(true);
    groupBox_GCodeTypeDisplay = formChild<QGroupBox>(groupBox, "groupBox_GCodeTypeDisplay", 150, 210, 171, 51);
    checkBox_Shell = formChild<QCheckBox>(groupBox_GCodeTypeDisplay, "checkBox_Shell", 20, 20, 51, 19);
    checkBox_Shell->setChecked(true);
    checkBox_Infill = formChild<QCheckBox>(groupBox_GCodeTypeDisplay, "checkBox_Infill", 90, 20, 51, 19);
    checkBox_Infill->setChecked(true);
    checkBox_HighLightTopLayer = formChild<QCheckBox>(groupBox, "checkBox_HighLightTopLayer", 160, 40, 171, 19);
    groupBox_HollowDisplayControl =
        formChild<QGroupBox>(groupBox, "groupBox_HollowDisplayControl", 150, 290, 171, 71);
    groupBox_HollowDisplayControl->setCheckable(true);
    groupBox_HollowDisplayControl->setChecked(false);
    spinBox_RemainLayer = formChild<QSpinBox>(groupBox_HollowDisplayControl, "spinBox_RemainLayer", 90, 20, 61, 31);
    label_3 = formChild<QLabel>(groupBox_HollowDisplayControl, "label_3", 10, 25, 71, 21);
    pushButton_Hide = formChild<QPushButton>(frame_GcodeRenderControl, "pushButton_Hide", 310, 20, 51, 28);
    retranslateUi(form);
    // Has to come after the children exist and are named. It pairs a child's signal with a slot by
    // name, for example verticalSlider_Top and sliderMoved with on_verticalSlider_Top_sliderMoved;
    // a child whose name matches no slot stays unconnected.
    QMetaObject::connectSlotsByName(form);
}

void GCodeRenderControlTest::Form::retranslateUi(QWidget *form)
{
    // The first argument is the translation context, so translated strings are looked up under
    // this class name.
    auto tr = [](const char *text) { return QCoreApplication::translate("GCodeRenderControlTest", text); };
    form->setWindowTitle(tr("Form"));
    groupBox->setTitle(tr("Basic control"));
    label->setText(tr("Bottom"));
    label_2->setText(tr("Top"));
    label_Layer_Bottom->setText(QStringLiteral("0"));
    label_Layer_Top->setText(QStringLiteral("0"));
    groupBox_LayerDisplay->setTitle(tr("Layer display"));
    radioButton_Whole->setText(tr("Whole"));
    radioButton_Single->setText(tr("Single"));
    groupBox_NozzleDisplay->setTitle(tr("Nozzle display"));
    checkBox_N1->setText(tr("N1"));
    checkBox_N2->setText(tr("N2"));
    groupBox_GCodeTypeDisplay->setTitle(tr("GCode type display"));
    checkBox_Shell->setText(tr("Shell"));
    checkBox_Infill->setText(tr("Infill"));
    checkBox_HighLightTopLayer->setText(tr("High light top layer"));
    groupBox_HollowDisplayControl->setTitle(tr("Hollow display control"));
    label_3->setText(tr("Remian layer"));
    pushButton_Hide->setText(tr("Hide"));
}

GCodeRenderControlTest::GCodeRenderControlTest(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
}

GCodeRenderControlTest::~GCodeRenderControlTest()
{
    // Frees just the struct of pointers; the widgets are children of the panel and go with the
    // QWidget base afterwards.
    delete ui;
}

// Puts the controls back to their defaults without touching the record: setChecked emits no
// clicked, and setValue emits no sliderMoved for a slider that isn't being held, so none of the
// editing slots run.
void GCodeRenderControlTest::resetPanel()
{
    ui->checkBox_HighLightTopLayer->setChecked(false);
    ui->radioButton_Whole->setChecked(true);
    ui->checkBox_N1->setChecked(true);
    ui->checkBox_N2->setChecked(true);
    ui->checkBox_Shell->setChecked(true);
    ui->checkBox_Infill->setChecked(true);
    ui->groupBox_HollowDisplayControl->setChecked(false);
    ui->spinBox_RemainLayer->setValue(1);
    ui->label_Layer_Bottom->setText(QStringLiteral("0"));
    ui->label_Layer_Top->setText(QStringLiteral("0"));
    ui->verticalSlider_Bottom->setValue(0);
    ui->verticalSlider_Top->setValue(0);
}

// Accepts null, which leaves the panel reset and the editing slots inactive. The reset runs before
// that check so that the previous record's settings don't stay on show.
void GCodeRenderControlTest::setRenderData(GcodeRenderData *data)
{
    renderData = data;
    resetPanel();
    if (!data)
        return;
    // maxLayer is a zero-based index: with maxLayer 9 the sliders run from 1 to 10.
    const int top = data->maxLayer + 1;
    // Range before value, because setValue clamps to the range in force at that moment.
    ui->verticalSlider_Bottom->setRange(1, top);
    ui->verticalSlider_Bottom->setValue(1);
    ui->verticalSlider_Top->setRange(1, top);
    ui->verticalSlider_Top->setValue(top);
    // The labels are written by hand since setting the sliders here runs no slot that would do it.
    ui->label_Layer_Bottom->setText(QString::number(1));
    ui->label_Layer_Top->setText(QString::number(top));
}

// Moves one end of the range, or both in single-layer mode, then copies the result to record and
// labels. It needs an attached record and at least one argument: with bottom empty, single-layer
// mode reads top unchecked. The callers here pass exactly one.
void GCodeRenderControlTest::applyRange(std::optional<int> bottom, std::optional<int> top)
{
    QSlider *low = ui->verticalSlider_Bottom;
    QSlider *high = ui->verticalSlider_Top;
    // One layer is shown, so both sliders go to it: a bottom of 7 puts both at 7 and gives the
    // record 6 to 6.
    if (ui->radioButton_Single->isChecked()) {
        const int layer = bottom ? *bottom : *top;
        high->setValue(layer);
        low->setValue(layer);
    } else if (bottom) {
        // The moved end stops at the other one instead of crossing it: bottom dragged to 8 with
        // top at 5 becomes 5.
        low->setValue(qMin(*bottom, high->value()));
    } else if (top) {
        // Likewise upwards: top dragged to 2 with bottom at 4 becomes 4.
        high->setValue(qMax(*top, low->value()));
    }
    // Read back rather than taken from the arguments, since the sliders may have clamped them.
    const int b = low->value();
    const int t = high->value();
    // From slider numbers to zero-based layers: 3 to 7 is stored as 2 to 6.
    renderData->layerFrom = b - 1;
    renderData->layerTo = t - 1;
    ui->label_Layer_Bottom->setText(QString::number(b));
    ui->label_Layer_Top->setText(QString::number(t));
}

// The widget is optional. update() only schedules a paint, so several changes in a row can end in
// one repaint.
void GCodeRenderControlTest::repaintPreview()
{
    if (glWidget)
        glWidget->update();
}

// Runs while the handle is dragged. The empty second argument tells applyRange that the top end
// wasn't the one moved.
void GCodeRenderControlTest::on_verticalSlider_Bottom_sliderMoved(int position)
{
    if (!renderData)
        return;
    applyRange(position, std::nullopt);
    repaintPreview();
}

void GCodeRenderControlTest::on_verticalSlider_Top_sliderMoved(int position)
{
    if (!renderData)
        return;
    applyRange(std::nullopt, position);
    repaintPreview();
}

// The top slider decides which layer stays: with bottom 2 and top 9, both end up at 9.
void GCodeRenderControlTest::on_radioButton_Single_clicked()
{
    if (!renderData)
        return;
    ui->radioButton_Whole->setChecked(false);
    applyRange(std::nullopt, ui->verticalSlider_Top->value());
    repaintPreview();
}

// applyRange looks at the Single button on each call, so from here on a drag moves one end again.
void GCodeRenderControlTest::on_radioButton_Whole_clicked()
{
    if (!renderData)
        return;
    ui->radioButton_Single->setChecked(false);
    repaintPreview();
}

// Index 0 of nozzleVisible belongs to N1 and index 1 to N2; the record's drawer sees the change at
// the next paint.
void GCodeRenderControlTest::on_checkBox_N1_clicked(bool checked)
{
    if (!renderData)
        return;
    renderData->nozzleVisible[0] = checked;
    repaintPreview();
}

void GCodeRenderControlTest::on_checkBox_N2_clicked(bool checked)
{
    if (!renderData)
        return;
    renderData->nozzleVisible[1] = checked;
    repaintPreview();
}

// typeVisible is indexed the same way, with 0 for shell and 1 for infill.
void GCodeRenderControlTest::on_checkBox_Shell_clicked(bool checked)
{
    if (!renderData)
        return;
    renderData->typeVisible[0] = checked;
    repaintPreview();
}

void GCodeRenderControlTest::on_checkBox_Infill_clicked(bool checked)
{
    if (!renderData)
        return;
    renderData->typeVisible[1] = checked;
    repaintPreview();
}

void GCodeRenderControlTest::on_checkBox_HighLightTopLayer_clicked(bool checked)
{
    if (!renderData)
        return;
    renderData->highlightTopLayer = checked;
    repaintPreview();
}

// Once the pointer is dropped the record may be freed, since the editing slots now return early.
// The preview widget stays set for the next setRenderData.
void GCodeRenderControlTest::on_pushButton_Hide_clicked()
{
    hide();
    renderData = nullptr;
}
