#pragma once

// The colour engine's input built from the plate's records: per-vertex
// positions, colours and texture coordinates, the textured material of every
// face, and the material file "output.mtl" with its texture pictures in the
// work folder "tempOBJpath".

#include "records/TexturedShapeData.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <vector>

struct ColourSliceInput
{
    std::vector<double> positions;     // 3 a vertex
    std::vector<float> colours;        // 3 a vertex, 0..1
    std::vector<float> textureCoords;  // 2 a vertex; (-1, -1) without a texture mapping
    std::vector<int> faceTextures;     // a face's global textured material, or -1
    std::vector<int> faceCounts;       // a count per object (per part with smart infill)
    int materialCount = 0;
    int objectCount = 0;
    int meshLayout = 1;
    bool textureIndexOutOfRange = false;
    // Object-only copies for the OBJ input (smart-infill parts left out).
    std::vector<double> objectPositions;
    int objectTriangleCount = 0;

    // Fills the arrays. With smartInfill, the infill parts of infillBuffers
    // (entry 2k + 1 of object k, counts in infillCounts) follow each object.
    void build(const QVector<TexturedShapeData *> &models, bool smartInfill,
               const QVector<const float *> &infillBuffers, const QVector<int> &infillCounts);
};

// Writes folder/output.mtl for the records' materials, numbered across all
// objects, with each textured material's picture saved as a PNG of a safe
// base name beside it, and "default.png" for the plain ones (copied from
// defaultPicture). Returns one texture path per material (empty where the
// picture could not be written). Every file is written whole or not at all;
// without the material file, no paths are returned.
QStringList writeColourMaterialFile(const QString &folder, const QVector<TexturedShapeData *> &models,
                                    const QString &defaultPicture);

// The base name a texture path gets in the work folder: its file name made
// safe, without a final ".jpg" or ".png" in any case.
QString colourTextureBaseName(const QString &texturePath);
