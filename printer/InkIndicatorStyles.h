#pragma once

// The ink captions before a print and in the ink alerts: black, or red for a
// cartridge that is low or missing.
inline constexpr char kInkIndicatorNormal[] = "QToolButton{color:black;background-color:Transparent;border: none;}";
inline constexpr char kInkIndicatorAlarm[] = "QToolButton{color:red;background-color:Transparent;border: none;}";
