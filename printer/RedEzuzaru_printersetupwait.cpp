// PREPARE and the chosen printer's set-up: a press while the set-up is under
// way waits for its end, so that the slice always has the chosen printer's
// settings.

#include "app/RedEzuzaru.h"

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

// Called where a step of the set-up ends: the held press runs once no step
// is left, from the event loop, as the user's press would.
void RedEzuzaru::releaseHeldPrepare()
{
    if (!preparePressHeld || printerSetUpUnderWay() || (printerFollowUpTimer && printerFollowUpTimer->isActive()))
        return;
    preparePressHeld = false;
    QTimer::singleShot(0, this, [this] {
        // The new printer's plate may have left the model outside, or the
        // window moved on to another page meanwhile.
        if (closing || isSliced || exportBusy || prepareRunning || !btn_Export->isEnabled() || !btn_Export->isVisible())
            return;
        on_btn_Export_clicked();
    });
}
