#include "platform/KeyboardIndicator.h"

#include <X11/XKBlib.h>

namespace voz::platform {

namespace {
std::function<bool()> &probeOverride()
{
    static std::function<bool()> probe;
    return probe;
}

bool readIndicator()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    unsigned int state = 0;
    const bool read = XkbGetIndicatorState(display, XkbUseCoreKbd, &state) == Success;
    XCloseDisplay(display);
    // Caps Lock is the first indicator of the core keyboard.
    return read && (state & 1u);
}
} // namespace

bool capsLockOn()
{
    if (probeOverride())
        return probeOverride()();
    return readIndicator();
}

void setCapsLockProbe(std::function<bool()> probe)
{
    probeOverride() = std::move(probe);
}

} // namespace voz::platform
