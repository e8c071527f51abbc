// The main window's software update check.

#include "app/RedEzuzaru.h"

#include "account/DetectSWNewVersion.h"

void RedEzuzaru::detectSWNewVersion()
{
    if (updateCheckStarted)
        return;
    updateCheckStarted = true;
    // The check and its dialog live until the program ends.
    auto *check = new DetectSWNewVersion();
    check->detectNewVersion(width(), height(), static_cast<float>(geometry().x()), static_cast<float>(geometry().y()));
}
