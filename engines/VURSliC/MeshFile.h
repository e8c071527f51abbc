#pragma once

#include <QString>

// The host's meshes (9 doubles per triangle) as binary STL files for the
// command-line slicer, and their common bounding box.
struct MeshBounds
{
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
    bool valid = false;

    double size(int axis) const { return valid ? max[axis] - min[axis] : 0; }
};

class MeshFile
{
public:
    static MeshBounds bounds(const double *vertices, qint64 triangleCount);
    // Writes the triangles in machine coordinates; false when the file cannot
    // be written. The host hands over plate coordinates (origin at the plate
    // centre); the machine's origin is the plate's back-right corner with its
    // axes pointing the other way, so the plate turns half round about its
    // centre, which lands on (centreX, centreY).
    static bool writeStl(const QString &path, const double *vertices, qint64 triangleCount, double centreX,
                         double centreY);
    // One triangle's three corners (9 doubles) in machine coordinates, as
    // the files above hold them.
    static void machineCorners(const double *corners, double centreX, double centreY, float out[9]);
};
