/*
 * Stores a triangle mesh and turns it into parallel per-corner lists, with m_indexedMode choosing
 * the path through nearly every method. In mode 0 the readers hand back the stored lists, and
 * normals that are not stored are worked out from the triangles at read time. In the other modes
 * addVertex and addFace append to pools and return indices, and the readers follow those indices
 * back, three corners per face, only while faceMode is on. Code that alters positionList must also
 * call positionsChanged, because the stamp tells holders of derived data that it is out of date.
 */
#include "ModelVUR3D.h"

#include "GeometryFunctions.h"
#include "PackedNormal.h"
#include "ParallelChunks.h"
#include "platform/LargeBuffers.h"

#include <QDebug>
#include <atomic>

namespace {

// The sign is tested before the cast: -1, the mark for "no entry", would otherwise become a huge
// unsigned number. Pool lookups below go through this test, so unset and stale indices lead to a
// fallback value.
template <typename T>
bool inRange(int index, const std::vector<T> &list)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// A null matrix means no transformation. Otherwise the point gets w = 1, so translation applies,
// and the result is divided by its own w: (2, 4, 6, 2) becomes (1, 2, 3).
QVector3D transformed(const QMatrix4x4 *m, const QVector3D &p)
{
    if (!m)
        return p;
    const QVector4D v = *m * QVector4D(p, 1.0f);
    return QVector3D(v.x() / v.w(), v.y() / v.w(), v.z() / v.w());
}

// The order of the corners decides which way the normal points. A triangle with no area has no
// direction and gives the zero vector.
QVector3D unitNormal(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    return QVector3D::normal(a, b, c).normalized();
}

}  // namespace

QVector4D colorToVector4D(const QColor &color)
{
    return QVector4D(float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF()));
}

QColor colorFromVector4D(const QVector4D &v)
{
    QColor c;
    // Each channel is clamped to 0..1 first, so 1.2 is stored as 1.0 and -0.1 as 0.
    c.setRgbF(qBound(0.0, double(v.x()), 1.0), qBound(0.0, double(v.y()), 1.0),
              qBound(0.0, double(v.z()), 1.0), qBound(0.0, double(v.w()), 1.0));
    return c;
}

MeshFace::MeshFace(int colorIndex_, int normalIndex_, int tripleIndex_, const std::vector<int> &vertices)
    : colorIndex(colorIndex_), normalIndex(normalIndex_), tripleIndex(tripleIndex_)
{
    // Entries past the third are ignored.
    for (std::size_t i = 0; i < 3 && i < vertices.size(); ++i)
        vertexIndices[i] = vertices[i];
}

ModelVUR3D::ModelVUR3D() = default;

ModelVUR3D::ModelVUR3D(const ModelVUR3D &other)
{
    copyFrom(other);
}

ModelVUR3D &ModelVUR3D::operator=(const ModelVUR3D &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

// Draws the next value of one process-wide counter. The counter is atomic, so meshes changed on
// different threads cannot receive the same stamp. Counting starts at 1, which leaves 0 to meshes
// whose positions were never set.
void ModelVUR3D::positionsChanged()
{
    static std::atomic<std::uint64_t> stamps{0};
    m_positionsStamp = ++stamps;
}

// Both the copy constructor and copy assignment rely on this list, while moves are defaulted. A
// newly added member must be entered here to survive a copy.
void ModelVUR3D::copyFrom(const ModelVUR3D &o)
{
    // The positions are equal after the copy, so data kept under the stamp fits both meshes. The
    // next change to either one gives that mesh a new stamp.
    m_positionsStamp = o.m_positionsStamp;
    faceMode = o.faceMode;
    positionList = o.positionList;
    normalList = o.normalList;
    colorList = o.colorList;
    m_cornerColor = o.m_cornerColor;
    texCoordList = o.texCoordList;
    faceRangeList = o.faceRangeList;
    texCoordTriples = o.texCoordTriples;
    materialList = o.materialList;
    vertexRecords = o.vertexRecords;
    faceList = o.faceList;
    m_objectIndex = o.m_objectIndex;
    m_color = o.m_color;
    m_name = o.m_name;
    m_contentFlags = o.m_contentFlags;
    m_indexedMode = o.m_indexedMode;
    m_normalBinding = o.m_normalBinding;
    m_colorBinding = o.m_colorBinding;
}

// Restores flags, colour, index and bindings along with emptying the lists. The name and
// m_indexedMode keep their values, so a caller that switches form sets the mode itself.
void ModelVUR3D::reset()
{
    m_contentFlags = ContentPositions | ContentNormals;
    m_color = Qt::white;
    clearGeometry();
    m_objectIndex = 0;
    m_normalBinding = 0;
    m_colorBinding = 0;
    faceMode = false;
}

void ModelVUR3D::clearGeometry()
{
    positionList.clear();
    positionsChanged();
    normalList.clear();
    colorList.clear();
    m_cornerColor.reset();
    texCoordList.clear();
    faceList.clear();
    vertexRecords.clear();
    materialList.clear();
    texCoordTriples.clear();
    faceRangeList.clear();
}

// Returns the index of the new record, which is what addFace expects, not the index of the
// position. Attributes that are not given stay at -1 in the record.
int ModelVUR3D::addVertex(const QVector3D &position, std::optional<QVector4D> color,
                          std::optional<QVector2D> texCoord)
{
    VertexRecord r;
    positionList.push_back(position);
    positionsChanged();
    r.positionIndex = int(positionList.size()) - 1;
    if (color) {
        colorList.push_back(*color);
        r.colorIndex = int(colorList.size()) - 1;
    }
    if (texCoord) {
        texCoordList.push_back(*texCoord);
        r.texCoordIndex = int(texCoordList.size()) - 1;
    }
    vertexRecords.push_back(r);
    return int(vertexRecords.size()) - 1;
}

// The vertex indices are stored unchecked, and bad ones are caught when the lists are expanded.
// Face colours go into the same pool as vertex colours: after four coloured vertices, the first
// face colour has index 4.
int ModelVUR3D::addFace(const std::vector<int> &vertexIndices, std::optional<QVector3D> normal,
                        std::optional<QVector4D> color, std::optional<TexCoordTriple> triple)
{
    int colorIndex = -1, normalIndex = -1, tripleIndex = -1;
    if (color) {
        colorList.push_back(*color);
        colorIndex = int(colorList.size()) - 1;
    }
    if (normal) {
        normalList.push_back(*normal);
        normalIndex = int(normalList.size()) - 1;
    }
    if (triple) {
        texCoordTriples.push_back(*triple);
        tripleIndex = int(texCoordTriples.size()) - 1;
    }
    faceList.emplace_back(colorIndex, normalIndex, tripleIndex, vertexIndices);
    return int(faceList.size()) - 1;
}

int ModelVUR3D::addTexCoord(const QVector2D &t)
{
    texCoordList.push_back(t);
    return int(texCoordList.size()) - 1;
}

int ModelVUR3D::addMaterial(const TextureMaterial &material)
{
    materialList.push_back(material);
    return int(materialList.size()) - 1;
}

// The range starts at the face added last, so add the first face of a range before calling this.
// Returns -1 if there is no face yet.
int ModelVUR3D::beginFaceRange(int value)
{
    if (faceList.empty())
        return -1;
    const int last = int(faceList.size()) - 1;
    // Faces added before the first range get a range of their own without a material. With five
    // faces present, last is 4, so {0, 3, -1} is stored ahead of {4, 4, value}.
    if (faceRangeList.empty() && last != 0)
        faceRangeList.push_back({0, last - 1, -1});
    faceRangeList.push_back({last, last, value});
    return int(faceRangeList.size()) - 1;
}

// Stretches the newest range to the face added last. Call it before adding faces that belong to
// another range.
void ModelVUR3D::endFaceRange()
{
    if (!faceRangeList.empty())
        faceRangeList.back().lastFace = int(faceList.size()) - 1;
}

void ModelVUR3D::setSingleColor(const QVector4D &color)
{
    colorList.assign(1, color);
    m_cornerColor.reset();
    // With this binding colors() repeats m_color for each corner and does not look into colorList.
    if (faceMode)
        m_colorBinding = BindingOverall;
    m_color = colorFromVector4D(color);
}

void ModelVUR3D::setCornerColor(const QVector4D &color)
{
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<QVector4D>().swap(colorList);
    m_cornerColor = color;
}

// Two lookups, record and then position. If either index is out of range the corner lands at the
// origin, so expanded lists keep three entries per face.
QVector3D ModelVUR3D::positionOfRecord(int recordIndex) const
{
    if (!inRange(recordIndex, vertexRecords))
        return QVector3D();
    const int p = vertexRecords[recordIndex].positionIndex;
    return inRange(p, positionList) ? positionList[p] : QVector3D();
}

// A missing or stale index falls back to the model colour.
QVector4D ModelVUR3D::colorAt(int index) const
{
    return inRange(index, colorList) ? colorList[index] : colorToVector4D(m_color);
}

std::vector<QVector3D> ModelVUR3D::takeVertices()
{
    if (m_indexedMode != 0)
        return vertices();
    std::vector<QVector3D> taken = std::move(positionList);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before the new
    // stamp is drawn.
    positionList.clear();
    positionsChanged();
    return taken;
}

// A flat mesh hands over its stored list as it stands, which is empty when no normals are stored.
// Working them out from the triangles is left to normals().
std::vector<QVector3D> ModelVUR3D::takeNormals()
{
    return m_indexedMode == 0 ? std::move(normalList) : normals();
}

std::vector<QVector4D> ModelVUR3D::takeColors()
{
    if (m_indexedMode != 0)
        return colors();
    // The single colour is expanded to one entry per position, so this has to run before
    // takeVertices empties positionList.
    if (m_cornerColor) {
        std::vector<QVector4D> out = colors();
        m_cornerColor.reset();
        return out;
    }
    return std::move(colorList);
}

std::vector<QVector3D> ModelVUR3D::vertices() const
{
    if (m_indexedMode == 0)
        return positionList;
    std::vector<QVector3D> out;
    if (!faceMode)
        return out;
    out.reserve(faceList.size() * 3);
    for (const MeshFace &f : faceList)
        for (int v : f.vertexIndices)
            out.push_back(positionOfRecord(v));
    return out;
}

// Mirrors the conditions in vertices() and must change with them: 12 indexed faces give 36
// corners, or 0 with faceMode off.
std::size_t ModelVUR3D::cornerCount() const
{
    if (m_indexedMode == 0)
        return positionList.size();
    return faceMode ? faceList.size() * 3 : 0;
}

namespace {

// The per-corner normals (stored, or their triangles' own) of a flat mesh's
// triangles [first, first + count), each converted by `convert` into out.
template <typename Out, typename Convert>
void writeFlatNormals(const std::vector<QVector3D> &normals, const std::vector<QVector3D> &positions, Out *out,
                      std::size_t first, std::size_t count, Convert convert)
{
    // Stored normals count only if there is one per position. Any other length, such as 0 normals
    // for 9 positions, leads to computed ones.
    if (normals.size() == positions.size()) {
        std::transform(normals.begin() + std::ptrdiff_t(3 * first),
                       normals.begin() + std::ptrdiff_t(3 * (first + count)), out, convert);
        return;
    }
    // Only the source is offset: with first = 10 reading starts at position 30, while writing
    // starts at out[0]. Triangle t writes slots 3t to 3t + 2 and no others, so chunks with
    // separate ranges can run at the same time.
    const QVector3D *corners = positions.data() + 3 * first;
    voz::forEachChunk(count, [=](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t t = begin; t < end; ++t)
            out[3 * t] = out[3 * t + 1] = out[3 * t + 2] =
                convert(unitNormal(corners[3 * t], corners[3 * t + 1], corners[3 * t + 2]));
    });
}

QVector3D asIs(const QVector3D &n)
{
    return n;
}

quint32 packed(const QVector3D &n)
{
    return voz::packNormal(n);
}

}  // namespace

// The division drops one or two leftover corners, so out needs room for three normals per whole
// triangle: 7 positions fill 6 slots.
void ModelVUR3D::writeCornerNormals(QVector3D *out) const
{
    writeCornerNormals(out, 0, positionList.size() / 3);
}

void ModelVUR3D::writePackedCornerNormals(quint32 *out) const
{
    writePackedCornerNormals(out, 0, positionList.size() / 3);
}

void ModelVUR3D::writeCornerNormals(QVector3D *out, std::size_t firstTriangle, std::size_t triangles) const
{
    writeFlatNormals(normalList, positionList, out, firstTriangle, triangles, asIs);
}

void ModelVUR3D::writePackedCornerNormals(quint32 *out, std::size_t firstTriangle, std::size_t triangles) const
{
    writeFlatNormals(normalList, positionList, out, firstTriangle, triangles, packed);
}

std::vector<QVector3D> ModelVUR3D::normals() const
{
    if (m_indexedMode == 0) {
        // Stored normals are returned whatever their number. Positions that do not form whole
        // triangles have no normals to compute, so the stored list, possibly empty, is returned
        // for them too.
        if (!normalList.empty() || positionList.size() % 3 != 0)
            return normalList;
        std::vector<QVector3D> out;
        resizeLarge(out, positionList.size());
        writeCornerNormals(out.data());
        return out;
    }
    std::vector<QVector3D> out;
    if (!faceMode)
        return out;
    // Faces or records without a valid normal index receive defaultNormal, which keeps the result
    // parallel to vertices(). Bindings other than per face and per vertex give an empty list.
    auto normalAt = [this](int i) { return inRange(i, normalList) ? normalList[i] : defaultNormal; };
    if (m_normalBinding == BindingPerFace) {
        out.reserve(faceList.size() * 3);
        for (const MeshFace &f : faceList) {
            const QVector3D n = normalAt(f.normalIndex);
            out.insert(out.end(), 3, n);
        }
    } else if (m_normalBinding == BindingPerVertex) {
        out.reserve(faceList.size() * 3);
        for (const MeshFace &f : faceList)
            for (int v : f.vertexIndices)
                out.push_back(normalAt(inRange(v, vertexRecords) ? vertexRecords[v].normalIndex : -1));
    }
    return out;
}

std::vector<QVector4D> ModelVUR3D::colors() const
{
    if (m_indexedMode == 0)
        return m_cornerColor ? std::vector<QVector4D>(positionList.size(), *m_cornerColor) : colorList;
    std::vector<QVector4D> out;
    if (!faceMode)
        return out;
    out.reserve(faceList.size() * 3);
    const QVector4D model = colorToVector4D(m_color);
    // The overall binding wins, then a colour on the face itself, even when the binding is not per
    // face, and last the colours of the vertex records.
    for (const MeshFace &f : faceList) {
        if (m_colorBinding == BindingOverall) {
            out.insert(out.end(), 3, model);
        } else if (m_colorBinding == BindingPerFace || f.colorIndex != -1) {
            out.insert(out.end(), 3, colorAt(f.colorIndex));
        } else {
            for (int v : f.vertexIndices)
                out.push_back(colorAt(inRange(v, vertexRecords) ? vertexRecords[v].colorIndex : -1));
        }
    }
    return out;
}

std::vector<QVector2D> ModelVUR3D::texCoords() const
{
    if (m_indexedMode == 0)
        return texCoordList;
    std::vector<QVector2D> out;
    if (!faceMode)
        return out;
    out.reserve(faceList.size() * 3);
    auto texAt = [this](int i) { return inRange(i, texCoordList) ? texCoordList[i] : QVector2D(); };
    for (const MeshFace &f : faceList) {
        // A triple is used only if all three entries are set. {4, -1, 6} sends the whole face to
        // the other branch instead of mixing the two sources.
        const bool useTriple = inRange(f.tripleIndex, texCoordTriples)
            && texCoordTriples[f.tripleIndex][0] != -1 && texCoordTriples[f.tripleIndex][1] != -1
            && texCoordTriples[f.tripleIndex][2] != -1;
        if (useTriple) {
            for (int t : texCoordTriples[f.tripleIndex])
                out.push_back(texAt(t));
        } else {
            for (int v : f.vertexIndices)
                out.push_back(texAt(inRange(v, vertexRecords) ? vertexRecords[v].positionIndex : -1));
        }
    }
    return out;
}

// The pointer leads into materialList, so adding or replacing materials can invalidate it.
const TextureMaterial *ModelVUR3D::material(int index) const
{
    return inRange(index, materialList) ? &materialList[index] : nullptr;
}

// Kinds other than normals and colours have no binding and answer 0, the same value as
// BindingNone.
int ModelVUR3D::binding(int kind) const
{
    if (kind == ContentNormals)
        return m_normalBinding;
    if (kind == ContentColors)
        return m_colorBinding;
    return 0;
}

bool ModelVUR3D::hasFaceRangeValues() const
{
    for (const FaceRange &r : faceRangeList)
        if (r.value != -1)
            return true;
    return false;
}

bool ModelVUR3D::hasTexturedMaterial() const
{
    for (const TextureMaterial &m : materialList)
        if (m.hasTexture)
            return true;
    return false;
}

// The matrix affects only the normals, and the positions stay as they are. The normal binding is
// not touched either: in indexed form the new normals show up in normals() only under
// BindingPerFace.
void ModelVUR3D::recomputeNormals(const QMatrix4x4 *matrix)
{
    if (m_indexedMode == 1) {
        // The pool is rebuilt with one normal per face, in face order, so face 7 ends up with
        // normalIndex 7.
        normalList.clear();
        for (MeshFace &f : faceList) {
            const QVector3D a = transformed(matrix, positionOfRecord(f.vertexIndices[0]));
            const QVector3D b = transformed(matrix, positionOfRecord(f.vertexIndices[1]));
            const QVector3D c = transformed(matrix, positionOfRecord(f.vertexIndices[2]));
            normalList.push_back(unitNormal(a, b, c));
            f.normalIndex = int(normalList.size()) - 1;
        }
    } else if (m_indexedMode == 0) {
        if (positionList.empty() || positionList.size() % 3 != 0)
            return;
        // Untransformed, the normals are the triangles' own: none are
        // stored, which saves a list as large as the corners.
        if (!matrix) {
            // An empty list no longer matches the positions in length, which is what makes
            // writeFlatNormals compute the normals on reading.
            std::vector<QVector3D>().swap(normalList);
            return;
        }
        // Every slot is written below: a list already this long is reused
        // rather than cleared, and the triangles are shared among threads.
        resizeLarge(normalList, positionList.size());
        const QVector3D *corners = positionList.data();
        QVector3D *normals = normalList.data();
        voz::forEachChunk(positionList.size() / 3, [=](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t t = begin; t < end; ++t) {
                // The corners are transformed before the normal is taken. Transforming a finished
                // normal by the same matrix would tilt it wrongly under uneven scaling.
                const QVector3D n = unitNormal(transformed(matrix, corners[3 * t]),
                                               transformed(matrix, corners[3 * t + 1]),
                                               transformed(matrix, corners[3 * t + 2]));
                normals[3 * t] = normals[3 * t + 1] = normals[3 * t + 2] = n;
            }
        });
    }
}

void ModelVUR3D::flipWinding()
{
    if (m_indexedMode == 1) {
        flipFaceWinding();
        return;
    }
    // The loop below touches i + 2, so a list without whole triangles is left alone.
    if (m_indexedMode != 0 || positionList.size() % 3 != 0)
        return;
    // Colours and texture coordinates are turned only if they run parallel to the positions. A
    // single corner colour is the same everywhere and needs no turning.
    const bool flipColors = colorList.size() == positionList.size();
    const bool flipTex = texCoordList.size() == positionList.size();
    positionsChanged();
    std::vector<QVector3D>().swap(normalList);  // the turned triangles' own
    for (std::size_t i = 0; i < positionList.size(); i += 3) {
        // Exchanging the outer corners is enough to reverse a triangle: a, b, c becomes c, b, a.
        // The per-corner attributes make the same exchange so that they stay with their corner.
        std::swap(positionList[i], positionList[i + 2]);
        if (flipColors)
            std::swap(colorList[i], colorList[i + 2]);
        if (flipTex)
            std::swap(texCoordList[i], texCoordList[i + 2]);
    }
}

// Face normals keep their old direction: recomputeNormals is the caller's way
// to make them follow the new winding.
void ModelVUR3D::flipFaceWinding()
{
    for (MeshFace &f : faceList) {
        std::swap(f.vertexIndices[0], f.vertexIndices[2]);
        // The triple is turned in the pool itself. addFace stores a separate triple for each face,
        // so this affects no other face; a triple shared by two faces would be turned twice.
        if (inRange(f.tripleIndex, texCoordTriples))
            std::swap(texCoordTriples[f.tripleIndex][0], texCoordTriples[f.tripleIndex][2]);
    }
}

void ModelVUR3D::centerVertices(QVector3D *minOut, QVector3D *maxOut)
{
    QVector3D mn, mx;
    // The box is measured before the shift, so minOut and maxOut describe the mesh at its old
    // place. Callers that need the former position can take it from there.
    const QVector3D centre = boxCentre(positionList, mn, mx);
    subtractFromPoints(positionList, centre);
    positionsChanged();
    if (minOut)
        *minOut = mn;
    if (maxOut)
        *maxOut = mx;
}

// Changes this mesh in place and also returns a full copy of it. Stored normals are not
// transformed, so call recomputeNormals afterwards if they have to follow. In indexed form each
// pooled position is transformed once, however many faces share it.
ModelVUR3D ModelVUR3D::applyMatrix(const QMatrix4x4 &matrix)
{
    for (QVector3D &p : positionList)
        p = transformed(&matrix, p);
    positionsChanged();
    return *this;
}
