#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The meshes of a two-nozzle slice as one AMF model file for the
// command-line slicer: one object per mesh, in machine coordinates as
// MeshFile writes them, each with the nozzle that prints it and settings of
// its own ("slic3r." metadata, which the slicer takes into that object's
// configuration).
struct AmfObject
{
    const double *vertices = nullptr;   // 9 doubles per triangle, plate coordinates
    qint64 triangleCount = 0;
    int extruder = 1;                   // 1 or 2
    QVector<QPair<QString, QString>> settings;   // slicer setting name and value
};

class AmfFile
{
public:
    // False when the file cannot be written. Objects without triangles are left out.
    static bool write(const QString &path, const QVector<AmfObject> &objects, double centreX, double centreY);
};
