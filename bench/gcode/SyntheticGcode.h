#pragma once

#include <QString>

// Writes a realistic layered G-code file of about `targetBytes`: a slicer-like
// header, then per layer four objects with perimeter loops and zig-zag infill,
// travel with retraction and Z-hop, fan and temperature commands, type
// comments and the preview's section markers, and the odd arc. Deterministic.
// Returns the number of layers written, or -1 when the file cannot be written.
int writeSyntheticGcode(const QString &path, qint64 targetBytes);

// The G-code file a benchmark runs on: the file named by `argument`, or one
// generated in `folder` of `argument` MB (default 50). Empty when it cannot
// be written.
QString benchmarkGcodeFile(const QString &argument, const QString &folder);
