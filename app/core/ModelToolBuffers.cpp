/*
 * Defines the one exchange record, which starts with no cancel raised and empty buffers.
 */
#include "app/core/ModelToolBuffers.h"

ModelToolBuffers modelToolBuffers;
