#pragma once

#include <QByteArray>

// The printer's control commands: "DAZe3/action=<verb>" and
// "DAZe3/config=<verb>", which the simulator's features read alike.
namespace ControlCommand {

inline const QByteArray actionPrefix = "DAZe3/action=";
inline const QByteArray configPrefix = "DAZe3/config=";

// The verb of an action or config command; empty for any other line.
inline QByteArray verbOf(const QByteArray &command)
{
    if (command.startsWith(actionPrefix))
        return command.mid(actionPrefix.size());
    if (command.startsWith(configPrefix))
        return command.mid(configPrefix.size());
    return QByteArray();
}

} // namespace ControlCommand
