/*
 * Maps the verb of a control command to a full snapshot that stands in for the scripted one.
 * apply() builds on what shape() reports at that moment, so one reaction can start from another;
 * until the override is replaced or cleared, changes in the scripted state stay hidden.
 */
#include "CommandReaction.h"

#include "ControlCommand.h"

namespace {

PrinterSnapshot withStatus(const PrinterSnapshot &base, const char *status, const char *subStatus = "0")
{
    PrinterSnapshot s = base;
    s.status = QLatin1String(status);
    s.subStatus = QLatin1String(subStatus);
    return s;
}

} // namespace

bool CommandReaction::apply(const QByteArray &command, const PrinterSnapshot &current)
{
    const QByteArray verb = ControlCommand::verbOf(command);
    if (verb.isEmpty())
        return false;
    const PrinterSnapshot now = shape(current);
    if (verb == "print:[pause]") {
        m_override = withStatus(now, "9601");
    } else if (verb == "print:[resume]") {
        // Clears whatever reaction is in force, not just a pause; no other verb does.
        m_override.reset();
    } else if (verb == "print:[cancel]") {
        PrinterSnapshot idle = withStatus(PrinterSnapshot {}, "9602");
        m_override = idle;
    } else if (verb == "print:[complete]" || verb == "home" || verb == "load:cancel" || verb == "unload:cancel"
               || verb == "calibratejr:release" || verb == "cleannozzle:cancel") {
        // Built on a default snapshot, so nothing of the current one carries over.
        // calibratejr:release has to match this branch first, or the calibratejr: prefix test
        // further down would report 9535.
        m_override = withStatus(PrinterSnapshot {}, "9511");
    } else if (verb == "load:new" || verb == "load:retry") {
        m_override = withStatus(now, "9530", "12");
    } else if (verb == "unload:new") {
        m_override = withStatus(now, "9531", "22");
    } else if (verb.startsWith("jog:")) {
        m_override = withStatus(now, "9532");
    } else if (verb.startsWith("calibratejr:")) {
        m_override = withStatus(now, "9535");
    } else if (verb == "cleannozzle:new") {
        m_override = withStatus(now, "9536");
    } else {
        return false;
    }
    return true;
}

PrinterSnapshot CommandReaction::shape(const PrinterSnapshot &scripted) const
{
    return m_override ? *m_override : scripted;
}
