#pragma once

// Entry points of the slicing engine, in its normal build (VURSliC_64N) and
// its colour build (VURSliC_64). The argument line is NUL-terminated UTF-16.
// Results: 0 success, anything else failure.

#ifdef VURSLIC_BUILD
#define VURSLIC_API extern "C" __attribute__((visibility("default")))
#else
#define VURSLIC_API extern "C"
#endif

using VURSliCNormalRun = int (*)(const char16_t *line, const double *vertices, const int *triangleCounts,
                                 int objectCount, int *progress);
using VURSliCColourRun = int (*)(const char16_t *line, const double *vertices, const float *colours,
                                 const float *textureCoords, const int *textureIndices,
                                 const int *triangleCounts, int objectCount,
                                 const char *const *texturePaths, int textureCount, int *progress);
// Writes the G-code of the last run to the output file named on its line.
using VURSliCWriteGcode = int (*)(int *progress);
// Size of the last run's G-code in bytes; 0 when there is none.
using VURSliCGcodeSize = unsigned (*)();
// Copies the G-code into *buffer, which holds at least size + 1 bytes.
using VURSliCGetGcode = void (*)(char **buffer);
// Ends a running slice promptly; callable from any thread.
using VURSliCStopSlice = void (*)();
