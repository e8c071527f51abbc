#pragma once
// One model's mesh, carried by value between the readers, the scene objects
// and the writers. Held either flat (three positions per triangle, parallel
// per-corner lists) or indexed (pools, vertex records and face records, with
// the per-corner lists expanded on demand).
#include "TextureMaterial.h"

#include <QColor>
#include <QMatrix4x4>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct VertexRecord
{
    int colorIndex = -1;
    int normalIndex = -1;
    int texCoordIndex = -1;
    int positionIndex = -1;
};

struct MeshFace
{
    MeshFace() = default;
    // The vertex list must hold exactly three entries; a shorter list leaves
    // the missing corners at -1 rather than reading past it.
    MeshFace(int colorIndex, int normalIndex, int tripleIndex, const std::vector<int> &vertices);

    int colorIndex = -1;
    int normalIndex = -1;
    int tripleIndex = -1;
    std::array<int, 3> vertexIndices{{-1, -1, -1}};
};

struct FaceRange
{
    int firstFace = 0;
    int lastFace = 0;
    int value = -1;  // material index, or -1 for faces without a texture
    bool operator==(const FaceRange &o) const
    {
        return firstFace == o.firstFace && lastFace == o.lastFace && value == o.value;
    }
};

using TexCoordTriple = std::array<int, 3>;

// Bits of contentFlags, also used as attribute kinds.
enum MeshContent { ContentPositions = 1, ContentNormals = 2, ContentColors = 4, ContentTexture = 8 };

// Binding codes of normals and colours.
enum MeshBinding { BindingNone = 0, BindingOverall = 1, BindingPerVertex = 2, BindingPerFace = 3 };

QVector4D colorToVector4D(const QColor &color);
QColor colorFromVector4D(const QVector4D &v);

class ModelVUR3D
{
public:
    ModelVUR3D();
    ModelVUR3D(const ModelVUR3D &other);
    ModelVUR3D &operator=(const ModelVUR3D &other);
    ModelVUR3D(ModelVUR3D &&) noexcept = default;
    ModelVUR3D &operator=(ModelVUR3D &&) noexcept = default;

    void reset();
    void clearGeometry();

    // Filling
    int addVertex(const QVector3D &position, std::optional<QVector4D> color = std::nullopt,
                  std::optional<QVector2D> texCoord = std::nullopt);
    int addFace(const std::vector<int> &vertexIndices, std::optional<QVector3D> normal = std::nullopt,
                std::optional<QVector4D> color = std::nullopt,
                std::optional<TexCoordTriple> triple = std::nullopt);
    int addTexCoord(const QVector2D &t);
    int addMaterial(const TextureMaterial &material);
    int beginFaceRange(int value);
    void endFaceRange();

    void setVertices(std::vector<QVector3D> positions)
    {
        positionList = std::move(positions);
        positionsChanged();
    }
    void setNormals(std::vector<QVector3D> normals) { normalList = std::move(normals); }
    void setColors(std::vector<QVector4D> colors)
    {
        colorList = std::move(colors);
        m_cornerColor.reset();
    }
    // Every corner of a flat mesh in one colour, kept once: a one-colour
    // model of millions of corners holds no list of equal entries. colors()
    // and takeColors() still hand out one entry per corner.
    void setCornerColor(const QVector4D &color);
    bool hasCornerColor() const { return m_cornerColor.has_value(); }
    QVector4D cornerColor() const { return m_cornerColor.value_or(QVector4D()); }
    // Per-corner colours in either form.
    bool hasCornerColors() const { return !colorList.empty() || m_cornerColor.has_value(); }
    void setTexCoords(std::vector<QVector2D> texCoords) { texCoordList = std::move(texCoords); }
    void setFaceRanges(const std::vector<FaceRange> &ranges) { faceRangeList = ranges; }
    void setMaterials(const std::vector<TextureMaterial> &materials) { materialList = materials; }
    void setObjectIndex(int index) { m_objectIndex = index; }
    void setName(const QString &name) { m_name = name; }
    void setIndexedMode(int mode) { m_indexedMode = mode; }
    void setNormalBinding(int binding) { m_normalBinding = binding; }
    void setColorBinding(int binding) { m_colorBinding = binding; }
    void addContentFlags(int bits) { m_contentFlags |= bits; }
    void removeContentFlags(int bits) { m_contentFlags &= ~bits; }
    void setSingleColor(const QVector4D &color);
    void setColor(const QColor &color) { m_color = color; }

    // Reading: the stored lists themselves (copy them to keep them); a mesh
    // in one corner colour stores no colour list.
    const std::vector<QVector3D> &flatVertices() const { return positionList; }
    const std::vector<QVector3D> &flatNormals() const { return normalList; }
    const std::vector<QVector4D> &flatColors() const { return colorList; }
    const std::vector<QVector2D> &flatTexCoords() const { return texCoordList; }
    std::vector<MeshFace> faces() const { return faceList; }
    std::vector<FaceRange> faceRanges() const { return faceRangeList; }
    std::vector<TextureMaterial> materials() const { return materialList; }
    std::vector<VertexRecord> vertexRecordList() const { return vertexRecords; }
    std::vector<TexCoordTriple> texCoordTripleList() const { return texCoordTriples; }

    // Per-corner lists for drawing and export (expanded when indexed). A
    // flat mesh that stores no normals has its triangles' own.
    std::vector<QVector3D> vertices() const;
    // How many corners vertices() gives, without making the list.
    std::size_t cornerCount() const;
    std::vector<QVector3D> normals() const;
    // A flat mesh's per-corner normals, positionCount() of them, written
    // straight into out (a mapped GL buffer, say) without a list between.
    void writeCornerNormals(QVector3D *out) const;
    // The same normals packed for GL_INT_2_10_10_10_REV (voz::packNormal).
    void writePackedCornerNormals(quint32 *out) const;
    // The normals of triangles [firstTriangle, firstTriangle + triangles)
    // only, their first corner's at out[0]: a large buffer is filled a part
    // at a time.
    void writeCornerNormals(QVector3D *out, std::size_t firstTriangle, std::size_t triangles) const;
    void writePackedCornerNormals(quint32 *out, std::size_t firstTriangle, std::size_t triangles) const;
    std::vector<QVector4D> colors() const;
    std::vector<QVector2D> texCoords() const;
    // The same lists, moved out of a flat mesh (which is left without them)
    // or expanded from an indexed one; for meshes about to be dropped.
    std::vector<QVector3D> takeVertices();
    std::vector<QVector3D> takeNormals();
    std::vector<QVector4D> takeColors();

    const TextureMaterial *material(int index) const;
    QColor color() const { return m_color; }
    QString name() const { return m_name; }
    int objectIndex() const { return m_objectIndex; }
    int indexedMode() const { return m_indexedMode; }
    int contentFlags() const { return m_contentFlags; }
    int binding(int kind) const;
    bool hasContentFlags(int bits) const { return (m_contentFlags & bits) == bits; }
    bool hasColors() const { return hasContentFlags(ContentColors); }
    bool hasTexture() const { return hasContentFlags(ContentTexture); }
    bool hasFaceRangeValues() const;
    bool hasTexturedMaterial() const;
    bool isFaceMode() const { return faceMode; }
    void setFaceMode(bool on) { faceMode = on; }
    std::size_t positionCount() const { return positionList.size(); }
    // Changes whenever the corner positions may have changed, and is unique
    // to those positions across the process (a copy carries it along): what
    // is worked out from the positions can be kept under it.
    std::uint64_t positionsStamp() const { return m_positionsStamp; }
    std::size_t faceCount() const { return faceList.size(); }

    // Geometry. Without a matrix a flat mesh drops its stored normals: its
    // triangles' own stand in.
    void recomputeNormals(const QMatrix4x4 *matrix = nullptr);
    void recomputeNormals(const QMatrix4x4 &matrix) { recomputeNormals(&matrix); }
    void flipWinding();
    void flipFaceWinding();
    void centerVertices(QVector3D *minOut = nullptr, QVector3D *maxOut = nullptr);
    ModelVUR3D applyMatrix(const QMatrix4x4 &matrix);

    // Stands in for a missing normal index when normals are expanded.
    QVector3D defaultNormal{1, 1, 1};

private:
    void copyFrom(const ModelVUR3D &other);
    QVector4D colorAt(int index) const;
    QVector3D positionOfRecord(int recordIndex) const;

protected:
    // Every change of positionList is followed by this.
    void positionsChanged();

    // The AMF model record extends the mesh with its own maintenance steps.
    bool faceMode = false;
    std::vector<QVector3D> positionList;
    std::vector<QVector3D> normalList;
    std::vector<QVector4D> colorList;
    std::vector<QVector2D> texCoordList;
    std::vector<FaceRange> faceRangeList;
    std::vector<TexCoordTriple> texCoordTriples;
    std::vector<TextureMaterial> materialList;
    std::vector<VertexRecord> vertexRecords;
    std::vector<MeshFace> faceList;
    std::optional<QVector4D> m_cornerColor;  // flat meshes only; colorList is then empty
    int m_objectIndex = 0;
    QColor m_color = Qt::white;
    QString m_name;
    int m_contentFlags = ContentPositions | ContentNormals;
    int m_indexedMode = 0;
    int m_normalBinding = 0;
    int m_colorBinding = 0;
    std::uint64_t m_positionsStamp = 0;
};
