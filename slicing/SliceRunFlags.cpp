/*
 * Defines the run's shared flags, starting as one pass without ink.
 */
#include "slicing/SliceRunFlags.h"

int slicePassIndex = 0;
int slicePassCount = 1;
bool colorInkjetPrint = false;
