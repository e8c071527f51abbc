/*
 * Waits for a pause in user input and then asks the window for a slice ahead of the press. Input
 * events and plateMayHaveChanged() restart the quiet timer, whose timeout runs look(). That either
 * drops the attempt, tries again shortly, or starts the slice together with the timer that limits
 * its run.
 */
#include "slicing/SliceAheadStarter.h"

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/ResultViewsReady.h"
#include "slicing/run/SliceAhead.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace voz {

SliceAheadStarter::SliceAheadStarter(RedEzuzaru &window)
    : QObject(&window)
    , m_window(window)
{
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &SliceAheadStarter::look);
    m_runLimit.setSingleShot(true);
    connect(&m_runLimit, &QTimer::timeout, this, [] {
        if (SliceAhead::instance().running())
            SliceAhead::instance().stop();
    });
    if (enabled())
        qApp->installEventFilter(this);
}

bool SliceAheadStarter::enabled()
{
    return qEnvironmentVariable("VOZ_SLICE_AHEAD") != QLatin1String("off");
}

void SliceAheadStarter::plateMayHaveChanged()
{
    if (!enabled())
        return;
    // A new change gets a full set of looks, and restarting the timer folds a burst of events into
    // one look.
    m_looks = 0;
    m_quiet.start(kQuietMs);
}

bool SliceAheadStarter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window)
            plateMayHaveChanged();
        break;
    default:
        break;
    }
    // The event is only observed; returning true would keep it from its target.
    return false;
}

void SliceAheadStarter::look()
{
    // Only the plate's page, with no result, print file or slice of its own,
    // and nothing once the window is closing.
    if (!enabled() || m_window.closing || m_window.isSliced || m_window.printFileShown || m_window.printFileLoaded || m_window.prepareRunning
        || m_window.exportBusy || m_window.showObject->currentIndex() != 0)
        return;
    if (windowTakenUp(m_window)) {
        // The counter rises before the test, so 39 retries follow the first look at most, nearly
        // ten seconds of waiting. After that a new change is needed.
        if (++m_looks < kMostLooks)
            m_quiet.start(kLookAgainMs);
        return;
    }
    if (m_window.sliceAheadOfPress())
        m_runLimit.start(kMostRunMs);
}

} // namespace voz
