// PREPARE and the chosen printer's set-up: a press while the set-up is under
// way waits for its end, so that the slice always has the chosen printer's
// settings.

#include "app/RedEzuzaru.h"

#include "app/StatusLineText.h"
#include "files/core/ModelOpenFlow.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QTimer>

namespace {

// The follow-up's delay after a selection: the dashboard's neutral look and
// the printer's materials, nozzle and qualities come once the selection's
// own refresh has been drawn.
constexpr int kFollowUpDelayMs = 100;

} // namespace

void RedEzuzaru::schedulePrinterFollowUp()
{
    if (!printerFollowUpTimer) {
        printerFollowUpTimer = new QTimer(this);
        printerFollowUpTimer->setSingleShot(true);
        connect(printerFollowUpTimer, &QTimer::timeout, this, &RedEzuzaru::animateTimeout);
    }
    printerFollowUpTimer->start(kFollowUpDelayMs);
}

bool RedEzuzaru::printerSetUpUnderWay() const
{
    return printerSelectionBusy || modelSetupDepth > 0 || printerFollowUpRunning;
}

// A press inside one of the set-up's waits is held; a press while only the
// follow-up is due brings the follow-up forward, and the press goes on.
bool RedEzuzaru::holdPrepareForPrinterSetUp()
{
    if (printerSetUpUnderWay()) {
        preparePressHeld = true;
        return true;
    }
    if (printerFollowUpTimer && printerFollowUpTimer->isActive()) {
        printerFollowUpTimer->stop();
        animateTimeout();
        // The follow-up's own waits may have started another selection.
        if (printerSetUpUnderWay() || printerFollowUpTimer->isActive()) {
            preparePressHeld = true;
            return true;
        }
    }
    preparePressHeld = false;
    return false;
}

// Called where a step of the set-up ends, and where an open ends: the held
// press runs once no step is left and no model is being read, from the
// event loop, as the user's press would. One that cannot run says why.
void RedEzuzaru::releaseHeldPrepare()
{
    if (!preparePressHeld || printerSetUpUnderWay() || (printerFollowUpTimer && printerFollowUpTimer->isActive()))
        return;
    QTimer::singleShot(0, this, [this] {
        if (!preparePressHeld)
            return;
        // An open under way, its first steps included, is no plate to slice
        // yet: the open's end releases the press again, as a set-up step
        // begun meanwhile does at its end.
        const ModelOpenFlow &open = modelOpenFlow();
        if (open.busy || open.starting || printerSetUpUnderWay())
            return;
        preparePressHeld = false;
        // A slice shown or under way is what the press asked for.
        if (closing || isSliced || exportBusy || prepareRunning)
            return;
        if (btn_Export->isEnabled() && btn_Export->isVisible()) {
            on_btn_Export_clicked();
            return;
        }
        // The new printer's plate may have left a model outside, or the
        // plate was emptied or the window moved on meanwhile.
        if (objectPreview->container().expandedObjects().empty())
            showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Please load a model..."));
        else if (!allObjectsInside)
            showStatusLine(lbl_busyProgress,
                           QT_TRANSLATE_NOOP("RedEzuzaru", "Not sliced: a model lies outside the print area."));
        else
            showStatusLine(lbl_busyProgress,
                           QT_TRANSLATE_NOOP("RedEzuzaru", "Not sliced: press PREPARE again once it is lit."));
    });
}
