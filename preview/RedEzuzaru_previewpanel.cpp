// The main window's side of the preview side panels: the drawers' render
// records handed to the panels' shared registry, the G-code panel set up for
// the print shown, the panels' places over the two views, and the colour-mode
// toggle between them.
#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PreviewModelCodes.h"
#include "preview/openGLGCodeWidget.h"
#include "view/openGLWidget.h"

void RedEzuzaru::connectAdvancedPreviewPanels()
{
    // The G-code panel's toggle asks for the colour view, the build-plate
    // strip's toggle asks for the toolpaths again.
    widget_AdvancedGcodeView_GL->SetOpenColorModeEnable(true);
    widget_AdvancedGcodeView_STL->SetOpenColorModeEnable(false);
    for (GcodeAdvancedView *panel : {widget_AdvancedGcodeView_GL, widget_AdvancedGcodeView_STL})
        connect(panel, &GcodeAdvancedView::ColorModeEnable, this, &RedEzuzaru::NewColorMode_Switch);
}

void RedEzuzaru::registerPreviewRenderData()
{
    GcodeAdvancedView::clearRegisteredRenderData();
    // The panel takes its layer range from the records' layer counts, which
    // a drawer knows once its meshes are built: build those still waiting
    // for a paint now (data only; nothing of GL is touched).
    for (GcodeDrawer *drawer : gcodeDrawers)
        if (drawer->isDirty())
            drawer->refreshRenderData();
    const bool perNozzle = isDualHeadModel(currentModelCode()) && printingMode == 4;
    const int count = perNozzle ? gcodeDrawers.size() : std::min<int>(gcodeDrawers.size(), 1);
    for (int k = 0; k < count; ++k)
        gcodeAdvancedView->addRenderData(&gcodeDrawers.at(k)->renderData, k + 1);
    GcodeAdvancedView::setGLWidget(glwVisualizer);
    gcodeAdvancedView->hide();
}

void RedEzuzaru::showAdvancedPreviewOfSlice(int usedNozzles)
{
    if (!advancedGcodeView) {
        gcodeAdvancedView->hide();
        widget_AdvancedGcodeView_GL->hide();
        widget_AdvancedGcodeView_STL->hide();
        return;
    }
    registerPreviewRenderData();
    GcodeAdvancedView *panel = widget_AdvancedGcodeView_GL;
    panel->setUsedNozzles(usedNozzles);
    panel->setNozzleCount(gcodeDrawers.size());
    setUpAdvancedPreviewPanel();
}

void RedEzuzaru::showAdvancedPreviewOfPrintFile()
{
    if (!advancedGcodeView)
        return;
    registerPreviewRenderData();
    widget_AdvancedGcodeView_GL->setValue(widget_AdvancedGcodeView_GL->maximum());
    // The panel holds the layer control: the plain one would lie under it,
    // as a slice hides it too.
    widgetSwitchMode_3->hide();
    setUpAdvancedPreviewPanel();
}

void RedEzuzaru::setUpAdvancedPreviewPanel()
{
    GcodeAdvancedView *panel = widget_AdvancedGcodeView_GL;
    panel->setDualNozzle(currentPrinter.IsDoubleHead);
    panel->applyVisibility();
    panel->restoreDefaultColors();
    panel->updateSwitchVisibility();
    panel->setPreviewActive(true);
    panel->resetControls();
    panel->setLanguageFonts(uiLanguage);
    panel->update();
    panel->UpdateAdvnacedGcodeUI(fullColorPrint);
    placeAdvancedPreviewPanels();
    panel->show();
    panel->raise();
    glwVisualizer->updateView();
}

void RedEzuzaru::placeAdvancedPreviewPanels()
{
    widget_AdvancedGcodeView_GL->setGeometry(10, btn_show_2->isVisibleTo(this) ? 46 : 0, 196, 520);
    widget_AdvancedGcodeView_STL->setGeometry(10, btn_show->isVisibleTo(this) ? 52 : 6, 196, 37);
}

void RedEzuzaru::NewColorMode_Switch(bool openORclose)
{
    widget_AdvancedGcodeView_STL->SetOpenColorModeEnable(false);
    widget_AdvancedGcodeView_GL->SetOpenColorModeEnable(true);
    if (openORclose) {
        loadPackageColourModel(true);
        objectPreview->setSelectionEnabled(false);
        showObject->setCurrentIndex(0);
        stackedWidget_toolbar->setCurrentIndex(0);
        if (fullColorPrint) {
            widget_AdvancedGcodeView_STL->show();
            widget_AdvancedGcodeView_STL->setLanguageFonts(uiLanguage);
            widget_AdvancedGcodeView_STL->setGeometry(10, 6, 196, 37);
            widget_AdvancedGcodeView_STL->raise();
        } else {
            widget_AdvancedGcodeView_STL->hide();
        }
        widget_AdvancedGcodeView_GL->hide();
        widget_switchMode->hide();
        toolbarChecker();
        btn_Cancel->setEnabled(true);
        return;
    }
    showObject->setCurrentIndex(1);
    stackedWidget_toolbar->setCurrentIndex(1);
    widget_AdvancedGcodeView_STL->hide();
    widget_AdvancedGcodeView_GL->show();
    if (!fullColorPrint)
        widget_AdvancedGcodeView_GL->UpdateAdvnacedGcodeUI(false);
    widget_AdvancedGcodeView_GL->setEnabled(advancedGcodeView);
    widget_AdvancedGcodeView_GL->restoreLayerRange();
}
