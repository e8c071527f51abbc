#pragma once

// Looks of the status line's progress slider: running (filled part in cyan),
// idle (filled part like the groove) and complete (remaining part like the
// groove too).

#include <QString>

inline QString busyProgressSliderStyle()
{
    return QStringLiteral(
        "QSlider::groove:horizontal {background-color: rgb(240, 240, 240);}QSlider::handle:horizontal {image: "
        "url(:/REDEzuzaru/Resource/process_indicator_2x.png);border-top-left-radius: 3px;border-bottom-left-radius: "
        "3px;}QSlider::add-page:qlineargradient {background-color:rgb(198, 198, 198);border-top-right-radius: "
        "3px;border-bottom-right-radius: 3px;border-top-left-radius:3px;border-bottom-left-radius: "
        "3px;}QSlider::sub-page:qlineargradient {background-color:rgb(92, 188, 202);border-top-right-radius: "
        "3px;border-bottom-right-radius: 3px;border-top-left-radius: 3px;border-bottom-left-radius: 3px;}");
}

inline QString idleProgressSliderStyle()
{
    return busyProgressSliderStyle().replace(QStringLiteral("rgb(92, 188, 202)"), QStringLiteral("rgb(240, 240, 240)"));
}

inline QString completeProgressSliderStyle()
{
    return busyProgressSliderStyle().replace(QStringLiteral("rgb(198, 198, 198)"), QStringLiteral("rgb(240, 240, 240)"));
}
