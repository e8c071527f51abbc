#include "slicing/ResultViewsReady.h"

#include "app/HiddenPageLayout.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/PrintInformationPanels.h"
#include "preview/openGLGCodeWidget.h"
#include "view/openGLWidget.h"

#include <QApplication>

namespace voz {

void readyResultViews(RedEzuzaru &window)
{
    ensurePrintInformationPanels(window, isSyncPrinting ? 0 : 1);
    openGLGCodeWidget *view = window.glwVisualizer;
    // A context made before the window has one of its own to share with
    // could draw off the screen only.
    if (view->isVisible() || !view->window()->isVisible() || !view->window()->windowHandle())
        return;
    layOutHiddenPage(*window.showObject, *window.GLView);
    view->drawProgramsOnce();
    view->doneCurrent();
}

ResultViewsWarmUp::ResultViewsWarmUp(RedEzuzaru &window)
    : QObject(&window)
    , m_window(window)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ResultViewsWarmUp::look);
}

bool resultViewsReady(const RedEzuzaru &window)
{
    const QWidget *shown = window.showObject->currentWidget();
    return window.glwVisualizer->programsDrawn() && shown && shown != window.GLView
        && window.GLView->size() == shown->size();
}

void ResultViewsWarmUp::modelPlaced()
{
    if (resultViewsReady(m_window))
        return;
    m_looks = 0;
    m_timer.start(kQuietMs);
}

bool windowTakenUp(RedEzuzaru &window)
{
    // The window itself turns application-modal once its printer picker is
    // shown: only a dialog above it counts.
    const QWidget *modal = QApplication::activeModalWidget();
    return !window.isVisible() || window.sliceRunActive || window.modelOpenFlow().busy
        || window.objectPreview->frameUnderWay() || (modal && modal != &window) || QApplication::activePopupWidget()
        || QGuiApplication::mouseButtons() != Qt::NoButton;
}

void ResultViewsWarmUp::look()
{
    if (m_window.glwVisualizer->isVisible() || resultViewsReady(m_window))
        return;
    if (windowTakenUp(m_window)) {
        if (++m_looks < kMostLooks)
            m_timer.start(kLookAgainMs);
        return;
    }
    readyResultViews(m_window);
}

} // namespace voz
