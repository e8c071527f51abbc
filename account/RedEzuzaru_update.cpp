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
    DetectSWNewVersion *check = newUpdateCheck();
    check->detectNewVersion(width(), height(), static_cast<float>(geometry().x()), static_cast<float>(geometry().y()));
}

DetectSWNewVersion *RedEzuzaru::newUpdateCheck()
{
    auto *check = new DetectSWNewVersion();
    // The installer's start ends the program as the close button does, with
    // its exit code.
    check->leaveProgram = [this] { closeProgram(); };
    return check;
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
