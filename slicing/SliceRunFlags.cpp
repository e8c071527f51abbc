#include "slicing/SliceRunFlags.h"

int slicePassIndex = 0;
