#pragma once

// Process-wide state of the slicing run.

// The pass of a two-pass colour slice: 0 for the first.
extern int slicePassIndex;
