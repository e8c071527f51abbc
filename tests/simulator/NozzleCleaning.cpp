/*
 * Measures a cleaning in status queries instead of time: the count noted at the start decides
 * which phase a later snapshot shows.
 */
#include "NozzleCleaning.h"

void NozzleCleaning::apply(const QByteArray &command, int query)
{
    if (command.endsWith("=cleannozzle:new")) {
        m_active = true;
        m_startQuery = query;
    } else if (command.endsWith("=cleannozzle:cancel")) {
        m_active = false;
    }
}

PrinterSnapshot NozzleCleaning::shape(const PrinterSnapshot &snapshot, int query) const
{
    if (!m_active || snapshot.status != QLatin1String("9536"))
        return snapshot;
    PrinterSnapshot s = snapshot;
    const int step = query - m_startQuery;
    if (step < heatingPolls) {
        s.subStatus = QStringLiteral("0");
        // With the default 3 polls and 250 degrees, steps 0, 1 and 2 give 77, 135 and 192.
        s.nozzle1Temperature = 20 + (windowTemperature - 20) * (step + 1) / (heatingPolls + 1);
    } else {
        s.subStatus = QStringLiteral("52");
        s.nozzle1Temperature = windowTemperature;
    }
    return s;
}
