#pragma once

#include <QString>

#include <functional>

// Joining the PC to a wireless network takes up to half a minute; the Wi-Fi
// pages run it on a worker thread so that the window keeps painting and
// answering meanwhile.
namespace voz {

// Joins the PC to ssid (waiting at most waitMs) on a worker thread while the
// event loop runs. `shown` is given the whole seconds the join has taken,
// once at the start and whenever the count moves; the join's client is ended
// as soon as `cancelled` holds. True when the PC joined.
bool joinInBackground(const QString &ssid, int waitMs, const std::function<void(int seconds)> &shown,
                      const std::function<bool()> &cancelled);

} // namespace voz
