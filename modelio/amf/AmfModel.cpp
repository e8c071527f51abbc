/*
 * Keeps the index lists of a mesh consistent while its attributes are merged and classified.
 * Vertex records and faces refer to positions, normals and colours by index, and an index outside
 * its list means the attribute is absent, which the accessors turn into null. Colours are compared
 * by value throughout, so duplicates in the list do not disturb folding or binding detection.
 * Anything that renumbers a list has to update all indices into it before the list is swapped.
 */
#include "AmfModel.h"

#include "AmfVectorHash.h"


namespace {

using amfhash::VectorEqual;

// The pointer leads into the vector itself, so adding to or replacing that list invalidates it.
template <typename T>
const T *elementAt(const std::vector<T> &list, int index)
{
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

// Rebuilds one attribute list keeping each referenced value once.
template <typename T>
class Compactor
{
public:
    // Holds the old list by reference, so that list must stay unchanged until every index has gone
    // through remap().
    explicit Compactor(const std::vector<T> &old, bool on) : m_old(old), m_table(on ? old.size() : 0) {}
    void remap(int &index)
    {
        // Indices outside the list are left alone, so -1 goes on meaning "none".
        if (index >= 0 && std::size_t(index) < m_old.size())
            index = m_table.insert(m_old[std::size_t(index)]);
    }
    void replace(std::vector<T> &list)
    {
        // With nothing referenced the old list stays. Otherwise, for colours red, blue, red and
        // references 2, 1, 0, the indices become 0, 1, 0 and the list shrinks to red, blue.
        if (!m_table.values().empty())
            list = std::move(m_table.values());
    }

private:
    const std::vector<T> &m_old;
    amfhash::IndexTable<T> m_table;
};

bool sameColor(const QVector4D &a, const QVector4D &b)
{
    return VectorEqual()(a, b);
}

}  // namespace

void AmfModel::setIndexMode(int mode)
{
    setIndexedMode(mode);
    if (mode == 1)
        faceMode = true;
}

// Does not look for an equal colour; duplicates remain until compactAttributes merges them.
int AmfModel::addColor(const QVector4D &color)
{
    colorList.push_back(color);
    return int(colorList.size()) - 1;
}

void AmfModel::setFaceColorIndex(int face, int colorIndex)
{
    // An unknown face is ignored. The colour index is stored unchecked, since colorAt answers null
    // for one that leads nowhere.
    if (face >= 0 && std::size_t(face) < faceList.size())
        faceList[std::size_t(face)].colorIndex = colorIndex;
}

const QVector3D *AmfModel::position(int index) const { return elementAt(positionList, index); }
const QVector4D *AmfModel::colorAt(int index) const { return elementAt(colorList, index); }
const QVector2D *AmfModel::texCoord(int index) const { return elementAt(texCoordList, index); }
const TexCoordTriple *AmfModel::texCoordTriple(int index) const { return elementAt(texCoordTriples, index); }
const VertexRecord *AmfModel::vertexRecord(int index) const { return elementAt(vertexRecords, index); }
const MeshFace *AmfModel::face(int index) const { return elementAt(faceList, index); }
const FaceRange *AmfModel::faceRange(int index) const { return elementAt(faceRangeList, index); }

void AmfModel::setMaterial(int index, const TextureMaterial &material)
{
    if (index >= 0 && std::size_t(index) < materialList.size())
        materialList[std::size_t(index)] = material;
}

void AmfModel::foldVertexColorsIntoFaces()
{
    for (MeshFace &f : faceList) {
        // A face with a valid colour of its own keeps it, whatever its corners carry.
        if (colorAt(f.colorIndex))
            continue;
        const VertexRecord *v[3];
        const QVector4D *c[3];
        bool usable = true;
        // Stops at the first corner without a colour, leaving the later pointers unset, so usable
        // has to be tested before they are dereferenced.
        for (int k = 0; k < 3 && usable; ++k) {
            v[k] = vertexRecord(f.vertexIndices[std::size_t(k)]);
            c[k] = v[k] ? colorAt(v[k]->colorIndex) : nullptr;
            usable = c[k] != nullptr;
        }
        // Values are compared, not indices: corners with colour indices 4, 7, 4 give the face
        // index 4 when entries 4 and 7 are equal.
        if (usable && sameColor(*c[1], *c[0]) && sameColor(*c[2], *c[0]))
            f.colorIndex = v[0]->colorIndex;
    }
}

void AmfModel::compactAttributes(bool positions, bool normals, bool colors)
{
    Compactor<QVector3D> positionPool(positionList, positions), normalPool(normalList, normals);
    Compactor<QVector4D> colorPool(colorList, colors);
    // Vertices go before faces and both use the same colour pool, so colours are numbered by
    // vertex first and equal ones are shared between the two. Skipping either loop would leave its
    // indices pointing into the old numbering.
    for (VertexRecord &r : vertexRecords) {
        if (positions)
            positionPool.remap(r.positionIndex);
        if (colors)
            colorPool.remap(r.colorIndex);
        if (normals)
            normalPool.remap(r.normalIndex);
    }
    for (MeshFace &f : faceList) {
        if (colors)
            colorPool.remap(f.colorIndex);
        if (normals)
            normalPool.remap(f.normalIndex);
    }
    if (positions) {
        positionPool.replace(positionList);
        positionsChanged();
    }
    if (normals)
        normalPool.replace(normalList);
    if (colors)
        colorPool.replace(colorList);
}

int detectColorBinding(const AmfModel *model)
{
    if (!model)
        return 0;
    // Remembers the first colour met and compares the others with it, which is enough to tell
    // whether all are equal.
    struct Scan
    {
        const QVector4D *first = nullptr;
        bool differ = false;
        bool someWithout = false;
        void add(const QVector4D *c)
        {
            if (!c) {
                someWithout = true;
            } else if (!first) {
                first = c;
            } else if (!sameColor(*c, *first)) {
                differ = true;
            }
        }
    };
    Scan faces, vertices;
    for (const MeshFace &f : model->faceList)
        faces.add(model->colorAt(f.colorIndex));
    for (const VertexRecord &r : model->vertexRecords)
        vertices.add(model->colorAt(r.colorIndex));
    if (!faces.first && !vertices.first)
        return 1;
    if (faces.first) {
        // When every face has a colour, the faces decide alone and vertex colours are not
        // consulted.
        if (!faces.someWithout)
            return faces.differ ? 3 : 1;
        if (!vertices.first)
            return 3;
        // Some faces lack a colour, so per-face binding holds only if the vertices do not
        // contradict it. A coloured face needs three corners of its own colour; an uncoloured one
        // needs at least one corner without colour. A red face with red corners beside an
        // uncoloured face with corners red, blue, red fails on the second face, and as all
        // vertices are coloured and differ, the result is 2.
        bool allPass = true;
        for (const MeshFace &f : model->faceList) {
            const VertexRecord *v[3] = {model->vertexRecord(f.vertexIndices[0]), model->vertexRecord(f.vertexIndices[1]),
                                        model->vertexRecord(f.vertexIndices[2])};
            // Faces with a missing vertex record have no say in the vote.
            if (!v[0] || !v[1] || !v[2])
                continue;
            const QVector4D *fc = model->colorAt(f.colorIndex);
            bool pass = fc != nullptr;
            bool anyWithout = false;
            for (const VertexRecord *r : v) {
                const QVector4D *vc = model->colorAt(r->colorIndex);
                anyWithout = anyWithout || !vc;
                if (fc)
                    pass = pass && vc && sameColor(*vc, *fc);
            }
            if (!fc)
                pass = anyWithout;
            if (!pass) {
                allPass = false;
                break;
            }
        }
        if (allPass)
            return 3;
    }
    if (vertices.someWithout)
        return faces.first ? 0 : 2;
    return vertices.differ ? 2 : 0;
}

bool convertToIndexedMesh(AmfModel *model)
{
    if (!model || model->indexMode() != 0 || model->hasContentFlags(ContentTexture))
        return false;
    // Every check comes before the first change, so a refused model is left as it was. It takes
    // whole triangles and exactly one colour per position.
    const std::size_t n = model->positionList.size();
    if (n == 0 || n % 3 != 0 || model->colorList.size() != n)
        return false;
    // Moved out before the geometry is cleared, because the rebuild reads the old corners while it
    // fills the same lists anew.
    const std::vector<QVector3D> positions = std::move(model->positionList);
    const std::vector<QVector4D> colors = std::move(model->colorList);
    model->clearGeometry();
    model->positionList.reserve(n);
    model->colorList.reserve(n);
    model->vertexRecords.reserve(n);
    model->faceList.reserve(n / 3);
    using Key = std::pair<QVector3D, QVector4D>;
    amfhash::IndexTable<Key> seen(n);
    std::vector<int> corners(3);
    for (std::size_t t = 0; t < n; t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Key key(positions[t + k], colors[t + k]);
            bool added = false;
            // As the lists start empty and addVertex runs only for new keys, the table index is
            // the vertex number. A cube in one colour goes from 36 corners to 8 vertices and 12
            // faces.
            corners[k] = seen.insert(key, &added);
            if (added)
                model->addVertex(key.first, key.second);
        }
        model->addFace(corners);
    }
    model->setIndexMode(1);
    return true;
}
