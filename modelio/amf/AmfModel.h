#pragma once
// One object of an AMF document: the indexed mesh of the scene, plus the
// element access and maintenance steps (colour folding, compaction, binding
// detection) the AMF reader, writer and bridge need.
#include "scene/ModelVUR3D.h"

class AmfModel : public ModelVUR3D
{
public:
    AmfModel() = default;

    int objectId() const { return objectIndex(); }
    void setObjectId(int id) { setObjectIndex(id); }
    int indexMode() const { return indexedMode(); }
    // Index mode 1 also marks the face and vertex records valid.
    void setIndexMode(int mode);
    int colorBinding() const { return binding(ContentColors); }

    int addColor(const QVector4D &color);
    void setFaceColorIndex(int face, int colorIndex);

    // Stored elements, or null outside the list.
    const QVector3D *position(int index) const;
    const QVector4D *colorAt(int index) const;
    const QVector2D *texCoord(int index) const;
    const TexCoordTriple *texCoordTriple(int index) const;
    const VertexRecord *vertexRecord(int index) const;
    const MeshFace *face(int index) const;
    const FaceRange *faceRange(int index) const;
    void setMaterial(int index, const TextureMaterial &material);
    std::size_t materialCount() const { return materialList.size(); }
    std::size_t vertexRecordCount() const { return vertexRecords.size(); }
    std::size_t colorCount() const { return colorList.size(); }

    bool isOverallBinding(int kind) const { return binding(kind) == BindingOverall; }
    bool isPerVertexBinding(int kind) const { return binding(kind) == BindingPerVertex; }
    bool isPerFaceBinding(int kind) const { return binding(kind) == BindingPerFace; }

    // A face whose three corners carry one and the same colour takes it.
    void foldVertexColorsIntoFaces();
    // Stores each referenced value once, in order of first reference.
    void compactAttributes(bool positions, bool normals, bool colors);

    friend int detectColorBinding(const AmfModel *model);
    friend bool convertToIndexedMesh(AmfModel *model);
};

// Colour binding the model's colours call for: 0 none, 1 one colour, 2 per
// vertex, 3 per face.
int detectColorBinding(const AmfModel *model);
// Turns a flat, per-corner coloured, untextured model into an indexed one,
// sharing equal (position, colour) corners.
bool convertToIndexedMesh(AmfModel *model);
