#include "slicing/ResultViewsReady.h"

#include "app/CloseButtonWatch.h"
#include "app/HiddenPageLayout.h"
#include "app/RedEzuzaru.h"
#include "app/core/DrawingOnlyWork.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/PrintInformationPanels.h"
#include "preview/openGLGCodeWidget.h"
#include "view/FrameMultisampler.h"
#include "view/openGLWidget.h"

#include <QApplication>

namespace voz {

bool readyNextResultView(RedEzuzaru &window)
{
    // Both files' panels for a print of two files, else the first file's.
    if (makeNextPrintInformationPanel(window, isSyncPrinting ? 0 : 1))
        return true;
    openGLGCodeWidget *view = window.glwVisualizer;
    // A context made before the window has one of its own to share with
    // could draw off the screen only.
    if (view->isVisible() || !view->window()->isVisible() || !view->window()->windowHandle())
        return false;
    const QWidget *shown = window.showObject->currentWidget();
    if (!view->isValid() || (shown && shown != window.GLView && window.GLView->size() != shown->size())) {
        // Laid out, the view makes its context and framebuffer.
        const bool made = view->makeFramebuffer([&window] { layOutHiddenPage(*window.showObject, *window.GLView); });
        view->doneCurrent();
        return made;
    }
    const bool drew = view->drawNextProgram();
    view->doneCurrent();
    return drew;
}

bool readyNextResultViewAlone(RedEzuzaru &window)
{
    // Panels, a context, a framebuffer, a drawing program: nothing of the
    // user's, which a close may cut short.
    const DrawingOnlyScope drawing;
    return readyNextResultView(window);
}

void readyResultViews(RedEzuzaru &window)
{
    while (readyNextResultView(window)) {
        // The target the preview's drawings are made for is made beside
        // the window.
        if (FrameMultisampler *sampler = FrameMultisampler::of(window.glwVisualizer))
            sampler->waitForTarget();
    }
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
    m_idleLooks = 0;
    m_timer.start(kQuietMs);
}

bool windowTakenUp(RedEzuzaru &window)
{
    // The window itself turns application-modal once its printer picker is
    // shown: only a dialog above it counts.
    const QWidget *modal = QApplication::activeModalWidget();
    return !window.isVisible() || window.sliceRunActive || window.modelOpenFlow().busy
        || window.cellularThread || window.hollowThread || window.printThread || window.slicerThread
        || window.objectPreview->frameUnderWay() || (modal && modal != &window) || QApplication::activePopupWidget()
        || QGuiApplication::mouseButtons() != Qt::NoButton || userInputWaiting();
}

void ResultViewsWarmUp::look()
{
    if (m_window.glwVisualizer->isVisible() || resultViewsReady(m_window))
        return;
    if (windowTakenUp(m_window)) {
        m_idleLooks = 0;
        if (++m_looks < kMostLooks)
            m_timer.start(kLookAgainMs);
        return;
    }
    // Once the window has been found idle at looks in a row, one part per
    // turn of the event loop: a part holds the window's thread for a while,
    // never beside other long work of its own, and the window answers
    // between two parts.
    if (++m_idleLooks < kIdleLooks) {
        m_timer.start(kLookAgainMs);
        return;
    }
    if (readyNextResultViewAlone(m_window) && !resultViewsReady(m_window))
        m_timer.start(kNextPartMs);
}

} // namespace voz
