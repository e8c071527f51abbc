#pragma once

// Process-wide state of the slicing run. The G-code line lists are
// GcodeTemporary and GcodeTemporary2 (app/core/ProcessState.h); the cancel
// request is modelToolBuffers.cancelRequested; the smart-infill requests are
// smartInfillNozzle1 and smartInfillNozzle2.

// The pass of a two-pass colour slice: 0 for the first.
extern int slicePassIndex;
// Passes of this slice: 1, or 2 for a two-pass colour slice.
extern int slicePassCount;
// The slice being run uses colour inkjet.
extern bool colorInkjetPrint;
