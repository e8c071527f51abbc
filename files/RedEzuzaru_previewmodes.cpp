// Switching a shown full-colour print between its toolpaths and its colour
// model on the plate.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/PluginSliderWidget.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"

#include <QFile>

// The package's colour model onto an empty plate. A print opened from a
// file has put it there already, and a second switch finds it there.
void RedEzuzaru::loadPackageColourModel(bool fromToggle)
{
    btn_Cancel->setEnabled(false);
    widget_Properties->hide();
    frame_list_object->setMinimumWidth(0);
    ModelOpenFlow &flow = modelOpenFlow();
    flow.plateReplacedByPreview = true;
    ObjectContainer &container = objectPreview->container();
    if (container.expandedObjects().empty() && !printFileLoaded) {
        objectPreview->makeCurrent();
        container.deleteAllObjects();
        objectPreview->doneCurrent();
        QString model = dataFolder + QStringLiteral("/ColorTemp/0.ply");
        if (!QFile::exists(model))
            model = dataFolder + QStringLiteral("/ColorTemp/tempOBJpath.VOZuveza.obj");
        if (QFile::exists(model)) {
            previewModelPath = model;
            OpenRODIzezIzavozirIzivoTFile(model, 1, -1);
        }
        lbl_outOfBoundary_right->move(fromToggle ? 10 : 0, fromToggle ? 10 : 0);
    }
    previewModelPath.clear();
}

void RedEzuzaru::ColorMode_Switch()
{
    loadPackageColourModel(false);
    rd_ColorMode->setChecked(true);
    rd_ColorMode_2->setChecked(true);
    widget_Slider->setEnabled(false);
    chk_SingleLayer->setEnabled(false);
    objectPreview->setSelectionEnabled(false);
    widgetSwitchMode->show();
    showObject->setCurrentIndex(0);
    stackedWidget_toolbar->setCurrentIndex(0);
    widget_switchMode->hide();
    toolbarChecker();
    btn_Cancel->setEnabled(true);
}

void RedEzuzaru::GcodeMode_Switch()
{
    rd_GcodeMode->setChecked(true);
    rd_GcodeMode_2->setChecked(true);
    widget_Slider_2->setEnabled(true);
    chk_SingleLayer_2->setEnabled(true);
    widget_Slider_2->setSingleLayerMode(false);
    widget_Slider_2->setSingleLayerMode(chk_SingleLayer_2->isChecked());
    showObject->setCurrentIndex(1);
    stackedWidget_toolbar->setCurrentIndex(1);
}
