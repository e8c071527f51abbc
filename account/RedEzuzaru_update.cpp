// The main window's software update check.

#include "app/RedEzuzaru.h"

#include "account/AccountServices.h"
#include "account/DetectSWNewVersion.h"
#include "app/core/ProgramExit.h"

#include <QTimer>

void RedEzuzaru::detectSWNewVersion()
{
    if (updateCheckStarted)
        return;
    updateCheckStarted = true;
    // The check and its dialog live until the program ends.
    auto *check = new DetectSWNewVersion();
    check->detectNewVersion(width(), height(), static_cast<float>(geometry().x()), static_cast<float>(geometry().y()));
}

// The check runs in nested event loops and may show its offer: it starts
// once renderPreview has returned, with the window up and start-up done.
// Without an update service address nothing is asked.
void RedEzuzaru::checkForUpdateAfterStartup()
{
    if (voz::AccountServices::webUrl(QStringLiteral("/")).isEmpty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!closing && !voz::requestedProgramExit())
            detectSWNewVersion();
    });
}
