#pragma once

#include "PrinterSnapshot.h"

#include <QByteArray>
#include <optional>

// How the simulated printer's reported state reacts to control commands:
// pause, resume, cancel, complete, filament load and unload, homing, jog,
// calibration and nozzle cleaning. The reaction holds until a command ends
// it; the scripted state shows through again afterwards.
class CommandReaction
{
public:
    // Takes one command line; returns true when it changed the reaction.
    bool apply(const QByteArray &command, const PrinterSnapshot &current);
    // The scripted snapshot, bent by the reaction in force.
    PrinterSnapshot shape(const PrinterSnapshot &scripted) const;
    bool isActive() const { return m_override.has_value(); }

private:
    std::optional<PrinterSnapshot> m_override;
};
