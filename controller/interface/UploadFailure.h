#pragma once

// Why the last print-file or print-server upload of a thread failed, so that
// the host can tell its user what happened. The values cross the exported
// interface (lastUploadFailure) and keep their numbers.
enum class UploadFailure : int
{
    None = 0,
    // The printer answered and refused the file or a block, or said it was
    // in error ("E35" every time, "E0", text that is no acknowledgement).
    Refused = 1,
    // No way to the printer: the port did not open, the connection was not made.
    Unreachable = 2,
    // The printer fell silent before the last block went out.
    StoppedAnswering = 3,
    // The connection closed, or the USB port went, before the last block went out.
    LinkLost = 4,
    // The link went silent or was lost once the last block had gone out: the
    // printer may hold the whole file, and may print it.
    MayHoldFile = 5,
    // The host asked for the cancel (ClosePortAndWifi).
    Cancelled = 6,
    // Nothing went: the file is missing or could not be prepared.
    NotSent = 7,
};
