#pragma once

#include "PrinterSnapshot.h"

#include <QByteArray>

// A simulated nozzle cleaning: after "cleannozzle:new" the printer heats the
// nozzle for a few status queries (status 9536), then holds it hot in the
// cleaning window (sub-status "52") until "cleannozzle:cancel" makes it ready.
class NozzleCleaning
{
public:
    // Takes one command line at the given status-query count.
    void apply(const QByteArray &command, int query);
    // The snapshot during a cleaning; unchanged otherwise.
    PrinterSnapshot shape(const PrinterSnapshot &snapshot, int query) const;
    void reset() { m_active = false; }
    bool isActive() const { return m_active; }

    int heatingPolls = 3;          // status queries spent heating
    int windowTemperature = 250;   // nozzle temperature in the cleaning window

private:
    bool m_active = false;
    int m_startQuery = 0;
};
