#pragma once

// Process-wide state of the slicing run. The G-code line lists are
// GcodeTemporary and GcodeTemporary2 (app/core/ProcessState.h); the cancel
// request is modelToolBuffers.cancelRequested; the smart-infill requests are
// smartInfillNozzle1 and smartInfillNozzle2.

// The pass of a two-pass colour slice: 0 for the first.
extern int slicePassIndex;
// Passes of this slice: 1, or 2 for a two-pass colour slice.
extern int slicePassCount;
// The current job prints colour ink: set by each slice from the colour-inkjet
// switch on a colour printer, and by each print-file load from whether the
// file brought a colour model. The ink checks before a print read it.
extern bool colorInkjetPrint;
