// The preview side panel's widgets: geometry, texts and style sheets.
#include "preview/GcodeAdvancedView.h"

#include "app/CalibriFont.h"
#include "preview/FormChild.h"
#include "preview/QxtSpanSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Builds the side panel from child widgets at fixed pixel positions and gives them their style
// sheets, texts and signal connections. setupUi creates the tree from top to bottom, then settles
// which overlapping widgets lie on top, calls retranslateUi for the texts and connects the slots
// last. Because the positions are absolute and some widgets overlap on purpose, moving one usually
// means checking its neighbours and the raise() calls.
const char *const kPanelStyle = "background-color: rgba(255, 255, 255, 204);";
// Containers inside the panel need this. A sheet without a selector also reaches child widgets, so
// they would paint the panel's 80% white a second time and look 96% opaque there.
const char *const kClearWhite = "background-color: rgba(255, 255, 255, 0);";
const char *const kTextStyle = "color: rgb(100, 100, 100);background-color: rgba(255, 255, 255, 0);"
                               "QToolTip{color: black; background-color: white; border: none;}";
// All three states are fully transparent: the button catches clicks while the radio button under
// it stays visible.
const char *const kExtensionStyle =
    "QPushButton{background-color: rgba(255, 255, 255, 0); border: none;}"
    "QPushButton:hover{background-color: rgba(255, 255, 255, 0); border: none;}"
    "QPushButton:pressed{background-color: rgba(255, 255, 255, 0); border: none;}"
    "QToolTip{color: black; background-color: white; border: none;}";
// Shrinks the arrows to one pixel, leaving the narrow box to the number.
const char *const kSpinBoxArrows =
    "QSpinBox::up-button{width: 1px; height: 1px; border: none;}"
    "QSpinBox::down-button{width: 1px; height: 1px; border: none;}";
// The negative side margins let the handle stick out 6 pixels on either side of the 5 pixel
// groove, making it 17 wide.
const char *const kLayerSliderStyle =
    "QSlider::groove:vertical{width: 5px; background: rgb(155, 155, 155); border-radius: 2px;}"
    "QSlider::add-page:vertical{border: 1px solid rgb(92, 188, 202);}"
    "QSlider::handle:vertical{image: url(:/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/btn_indicator.png);"
    " height: 16px; margin: 0 -6px;}";

// Shared by the three layer boxes, which differ only in name, x position, picture and alignment;
// the row and the size are fixed here.
QSpinBox *layerSpinBox(QWidget *parent, const char *name, int x, const char *image, Qt::Alignment alignment)
{
    QSpinBox *box = formChild<QSpinBox>(parent, name, x, 200, 51, 24);
    // The maximum must be raised first: a spin box clamps its value, and with the default maximum
    // of 99 the next line would store 99.
    box->setMaximum(99999);
    box->setValue(99999);
    box->setAlignment(alignment);
    box->setFont([] {
        QFont font(QStringLiteral("Calibri"));
        // A pixel size keeps the digits fitting the fixed 24 pixel height whatever the screen's
        // DPI.
        font.setPixelSize(14);
        return font;
    }());
    // A border image, not a background image: the end box's picture is drawn
    // at twice the box's size and must be scaled down to it.
    box->setStyleSheet(QStringLiteral("QSpinBox{border: none; border-image: url(%1);}").arg(QLatin1String(image))
                       + QLatin1String(kSpinBoxArrows));
    return box;
}

// Gives all three colour groups the same colours, so the slider looks alike when its window is
// inactive or it is disabled, apart from the highlight.
QPalette whiteSliderPalette()
{
    QPalette palette;
    const QColor accent(92, 188, 202);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Dark, QPalette::Mid, QPalette::Text,
                                         QPalette::ButtonText, QPalette::Shadow, QPalette::Highlight})
            palette.setColor(group, role, accent);
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setColor(group, role, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(229, 244, 58));
    }
    // Has to follow the loop, which sets Highlight for the disabled group too and would overwrite
    // this grey.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(153, 153, 153));
    return palette;
}

} // namespace

// Call once for a form. The parts stack down to the form's height of 520: the colour mode strip
// ends at 37, the layer header runs from 40 to 80, and the body from 79 to 520.
void GcodeAdvancedView::Form::setupUi(QWidget *form)
{
    // A name given by the caller is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("GcodeAdvancedView"));
    form->resize(196, 520);

    widget_ColorModeSwitch = formChild<QWidget>(form, "widget_ColorModeSwitch", 0, 0, 196, 37);
    widget_ColorModeSwitch->setStyleSheet(QLatin1String(kPanelStyle));
    lb_ColorMode = formChild<QLabel>(widget_ColorModeSwitch, "lb_ColorMode", 8, 10, 131, 16);
    lb_ColorMode->setFont(calibri(12));
    lb_ColorMode->setStyleSheet(QLatin1String(kTextStyle));
    pb_ColorModeSwitch = formChild<QPushButton>(widget_ColorModeSwitch, "pb_ColorModeSwitch", 140, 8, 44, 21);
    // Only the starting look: resetControls later replaces this whole sheet with its own picture.
    pb_ColorModeSwitch->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);} "
                       "QToolTip { background-color: #FFFFDD; }"));

    widget_LayerControl = formChild<QWidget>(form, "widget_LayerControl", 0, 40, 196, 40);
    widget_LayerControl->setStyleSheet(QLatin1String(kPanelStyle));
    // The label fills the entire header, so its tooltip shows across the row; the indent replaces
    // a left offset. The collapse button is created after it and so lies above it.
    lb_LayerControl = formChild<QLabel>(widget_LayerControl, "lb_LayerControl", 0, 0, 196, 40);
    lb_LayerControl->setFont(calibri(12));
    lb_LayerControl->setIndent(9);
    lb_LayerControl->setStyleSheet(QLatin1String(kTextStyle));
    pb_CollapseLayerControl = formChild<QPushButton>(widget_LayerControl, "pb_CollapseLayerControl", 160, 12, 18, 18);
    pb_CollapseLayerControl->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/btn-collapse-layer-control2x.png); background-color: rgba(255, 255, "
        "255, 0);}QPushButton::hover{border-image: url(:/images/btn-collapse-layer-control2x.png); background-color: "
        "rgba(255, 255, 255, 0);}QPushButton:pressed{border-image: url(:/images/btn-expand-layer-control2x.png); "
        "background-color: rgba(255, 255, 255, 0);}QToolTip { background-color: #FFFFDD; }"));

    widget_AdanceGcodeView = formChild<QWidget>(form, "widget_AdanceGcodeView", 0, 79, 196, 441);
    widget_AdanceGcodeView->setStyleSheet(QLatin1String(kPanelStyle));
    spinBox_mainSpinBox_Start =
        layerSpinBox(widget_AdanceGcodeView, "spinBox_mainSpinBox_Start", 30, ":/images/slider-text-box-left.png",
                     Qt::AlignCenter);
    // Occupies exactly the same rectangle as spinBox_mainSpinBox_End below. When both are visible,
    // the one higher in the stacking order covers the other.
    spinBox_mainSpinBox = layerSpinBox(widget_AdanceGcodeView, "spinBox_mainSpinBox", 102,
                                       ":/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/number_field_2x.png",
                                       Qt::AlignRight | Qt::AlignVCenter);
    spinBox_mainSpinBox_End = layerSpinBox(widget_AdanceGcodeView, "spinBox_mainSpinBox_End", 102,
                                           ":/REDEzuzaru/SliderWidget/PluginSliderWidgetReource/number_field_2x.png",
                                           Qt::AlignRight | Qt::AlignVCenter);
    widget = formChild<QWidget>(widget_AdanceGcodeView, "widget", 80, 10, 20, 210);
    widget->setStyleSheet(QLatin1String(kClearWhite));
    verticalSlider_mainSlider = formChild<QxtSpanSlider>(widget, "verticalSlider_mainSlider", 0, 4, 21, 200);
    verticalSlider_mainSlider->setOrientation(Qt::Vertical);
    verticalSlider_mainSlider->setValue(55);
    verticalSlider_mainSlider->setSliderPosition(55);
    // Reverses the wheel and the keys only. With the appearance not inverted, the minimum stays at
    // the bottom, so low layers are at the low end.
    verticalSlider_mainSlider->setInvertedControls(true);
    verticalSlider_mainSlider->setInvertedAppearance(false);
    verticalSlider_mainSlider->setTickPosition(QSlider::NoTicks);
    verticalSlider_mainSlider->setPalette(whiteSliderPalette());
    verticalSlider_mainSlider->setStyleSheet(QLatin1String(kLayerSliderStyle));

    checkBox_SingleLayer = formChild<QCheckBox>(widget_AdanceGcodeView, "checkBox_SingleLayer", 24, 239, 161, 19);
    checkBox_SingleLayer->setFont(calibri(12));

    // Spans 255 to 376 in the body and so lies across rb_Structure, which sits at 267 as a child
    // of the body, not of this container.
    widget_Structure = formChild<QWidget>(widget_AdanceGcodeView, "widget_Structure", 14, 255, 181, 121);
    widget_Structure->setStyleSheet(QLatin1String(kClearWhite));
    pb_StructrueExtension = formChild<QPushButton>(widget_Structure, "pb_StructrueExtension", 4, 8, 81, 31);
    pb_StructrueExtension->setStyleSheet(QLatin1String(kExtensionStyle));
    checkBox_Shell = formChild<QCheckBox>(widget_Structure, "checkBox_Shell", 10, 37, 131, 19);
    checkBox_Shell->setFont(calibri(11));
    checkBox_Shell->setChecked(true);
    pb_Shell = formChild<QPushButton>(widget_Structure, "pb_Shell", 160, 39, 15, 19);
    checkBox_Infill = formChild<QCheckBox>(widget_Structure, "checkBox_Infill", 10, 58, 148, 19);
    checkBox_Infill->setFont(calibri(11));
    checkBox_Infill->setChecked(true);
    pb_Infill = formChild<QPushButton>(widget_Structure, "pb_Infill", 160, 60, 15, 19);
    checkBox_Supports = formChild<QCheckBox>(widget_Structure, "checkBox_Supports", 10, 80, 141, 19);
    checkBox_Supports->setFont(calibri(11));
    checkBox_Supports->setChecked(true);
    pb_Supports = formChild<QPushButton>(widget_Structure, "pb_Supports", 160, 82, 15, 19);

    // Both radio buttons must have the same parent, since that alone makes them exclude each
    // other. Putting one into its row's container would let both be checked.
    rb_Structure = formChild<QRadioButton>(widget_AdanceGcodeView, "rb_Structure", 5, 267, 100, 31);
    rb_Structure->setFont(calibri(12));
    rb_Structure->setChecked(true);
    pb_NozzleExtension = formChild<QPushButton>(widget_AdanceGcodeView, "pb_NozzleExtension", 16, 361, 161, 31);
    pb_NozzleExtension->setStyleSheet(QLatin1String(kExtensionStyle));
    rb_Nozzle = formChild<QRadioButton>(widget_AdanceGcodeView, "rb_Nozzle", 4, 366, 100, 31);
    rb_Nozzle->setFont(calibri(12));

    widget_NozzleDisplay = formChild<QWidget>(widget_AdanceGcodeView, "widget_NozzleDisplay", 14, 389, 181, 61);
    widget_NozzleDisplay->setStyleSheet(QLatin1String(kClearWhite));
    checkBox_N1 = formChild<QCheckBox>(widget_NozzleDisplay, "checkBox_N1", 10, 0, 141, 19);
    checkBox_N1->setFont(calibri(11));
    checkBox_N1->setChecked(true);
    checkBox_N2 = formChild<QCheckBox>(widget_NozzleDisplay, "checkBox_N2", 10, 20, 141, 19);
    checkBox_N2->setFont(calibri(11));
    checkBox_N2->setChecked(true);
    pb_Nozzle1 = formChild<QPushButton>(widget_NozzleDisplay, "pb_Nozzle1", 160, 0, 15, 19);
    pb_Nozzle2 = formChild<QPushButton>(widget_NozzleDisplay, "pb_Nozzle2", 160, 20, 15, 19);
    // The swatches get no colour here; styleSwatch sets their backgrounds later.
    for (QPushButton *swatch : {pb_Shell, pb_Infill, pb_Supports, pb_Nozzle1, pb_Nozzle2}) {
        swatch->setFlat(false);
        swatch->setDefault(false);
    }

    // The extension buttons lie over their radio buttons and take the clicks.
    pb_StructrueExtension->raise();
    // raise() only reorders children of the same parent. The Structure button lives inside this
    // container, so the container itself has to be lifted to bring the button above rb_Structure.
    widget_Structure->raise();
    // Comes last because the button starts at 361 while widget_Structure reaches down to 376; in
    // that band the one raised later gets the clicks.
    pb_NozzleExtension->raise();

    retranslateUi(form);
    // Connects slots named on_, object name, _ and signal, such as on_pb_Shell_clicked. It needs
    // the children to exist, and renaming a widget or slot breaks the link. Being last, it also
    // keeps the setChecked() calls above from reaching those slots.
    QMetaObject::connectSlotsByName(form);
}

// Only sets texts, so it can be called again after a language change. resetControls relabels
// checkBox_N1 as "Nozzle" for a single nozzle; a later call here brings back "Nozzle 1" until the
// next reset.
void GcodeAdvancedView::Form::retranslateUi(QWidget *form)
{
    // The context string must match the one in the translation files, or the lookup falls back to
    // the source text.
    auto tr = [](const char *text) { return QCoreApplication::translate("GcodeAdvancedView", text); };
    form->setWindowTitle(tr("Form"));
    lb_ColorMode->setText(tr("Color Display Mode"));
    const QString colorTip = tr("Preview how objects in printer ICC color profile would look like after print.");
    lb_ColorMode->setToolTip(colorTip);
    pb_ColorModeSwitch->setToolTip(colorTip);
    lb_LayerControl->setText(tr("Layer Display Control"));
    lb_LayerControl->setToolTip(tr("Set the range of layers to display."));
    pb_CollapseLayerControl->setToolTip(tr("Show/Hide details"));
    checkBox_SingleLayer->setText(tr("Single Layer"));
    pb_StructrueExtension->setToolTip(tr("Display layers by object structure."));
    checkBox_Shell->setText(tr("Shell"));
    checkBox_Infill->setText(tr("Infill"));
    checkBox_Supports->setText(tr("Supports"));
    rb_Structure->setText(tr("Structure"));
    rb_Nozzle->setText(tr("Nozzle"));
    checkBox_N1->setText(tr("Nozzle 1"));
    checkBox_N2->setText(tr("Nozzle 2"));
}
