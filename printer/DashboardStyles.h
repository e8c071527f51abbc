#pragma once

// Style sheets shared by the dashboard's form and the code that restyles its
// widgets.
namespace DashboardStyles {

// The three menu buttons: usable and dimmed.
inline const char *const kMenuWhite =
    "color:rgb(255, 255, 255);background-color: Transparent;border: 0px;border-radius: 0px;text-align: bottom;";
inline const char *const kMenuGrey =
    "color:Lightgrey;background-color:rgba(205, 205,205,110);border: 0px;border-radius: 0px;text-align: bottom;";

// The warning strip, with the narrow and the wide notice border.
inline const char *const kWarning14 =
    "color: rgb(255, 255, 255);background-color: rgb(246, 111, 82);image: url(:/DashBoard/Resource/ic_cali-notice.png);"
    "border-width: 14px;image-position: left center;";
inline const char *const kWarning20 =
    "color: rgb(255, 255, 255);background-color: rgb(246, 111, 82);image: url(:/DashBoard/Resource/ic_cali-notice.png);"
    "border-width: 20px;image-position: left center;";

inline const char *const kStatusErrorBack = "background-color: rgb(233, 87, 62);";
inline const char *const kStatusWhiteText = "color: rgb(255, 255, 255);";
inline const char *const kStatusReadyBack = "background-color: rgb(255, 255, 255);";
inline const char *const kStatusOfflineBack = "background-color: rgb(125, 125, 125);";

// Lights of the status line.
inline const char *const kLightReady = ":/DashBoard/Resource/ic_ready_l@2x.png";
inline const char *const kLightWorking = ":/DashBoard/Resource/ic_working_l@2x.png";
inline const char *const kLightError = ":/DashBoard/Resource/ic_error_l@2x.png";
inline const char *const kLightOffline = ":/DashBoard/Resource/ic_offline_l@2x.png";

} // namespace DashboardStyles
