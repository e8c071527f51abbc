// The VRML reader of the mesh tools: a VRML97 scene is read with Coin and
// every triangle its shapes make is collected, in world space, with the
// colours of its material or Color node, its texture coordinates and the
// image file of its ImageTexture. The images themselves are not read here:
// the caller loads them. All Coin headers stay in this translation unit.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <Inventor/SbMatrix.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLAppearance.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLElevationGrid.h>
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>

using vezadav::VrmlTriangles;

namespace {

namespace fs = std::filesystem;

// Holds the scene read from a file for the length of one import.
class SceneRoot
{
public:
    explicit SceneRoot(SoSeparator *root) : m_root(root)
    {
        if (m_root)
            m_root->ref();
    }
    ~SceneRoot()
    {
        if (m_root)
            m_root->unref();
    }
    SceneRoot(const SceneRoot &) = delete;
    SceneRoot &operator=(const SceneRoot &) = delete;
    SoSeparator *get() const { return m_root; }

private:
    SoSeparator *m_root;
};

std::string percentDecoded(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The image an ImageTexture shows, named relative to the scene's folder:
// the first of its urls (a list of alternatives) that names a file there,
// else its first url. Absolute paths and file: urls are made relative.
std::string textureName(const SoMFString &url, const fs::path &folder)
{
    std::string first;
    for (int i = 0; i < url.getNum(); ++i) {
        std::string name = url[i].getString();
        if (name.rfind("file://", 0) == 0)
            name.erase(0, 7);
        else if (name.rfind("file:", 0) == 0)
            name.erase(0, 5);
        if (name.empty())
            continue;
        for (const std::string &candidate : {name, percentDecoded(name)}) {
            fs::path path(candidate);
            if (path.is_absolute())
                path = path.lexically_proximate(folder);
            std::error_code error;
            if (fs::is_regular_file(folder / path, error))
                return path.generic_string();
            if (first.empty())
                first = path.generic_string();
        }
    }
    return first;
}

// What one Shape node brings to its triangles.
struct ShapeLook
{
    std::string texture;       // empty: none
    bool unlit = false;        // no Material and no Color node: white
    bool clockwise = false;    // its faces are listed clockwise (ccw FALSE)
};

template <typename Node>
int countOf(const SoSFNode &field, int (*count)(const Node *))
{
    const SoNode *node = field.getValue();
    return node && node->isOfType(Node::getClassTypeId()) ? count(static_cast<const Node *>(node)) : -1;
}

int pointCount(const SoVRMLCoordinate *n) { return n->point.getNum(); }
int colourCount(const SoVRMLColor *n) { return n->color.getNum(); }
int normalCount(const SoVRMLNormal *n) { return n->vector.getNum(); }
int texCoordCount(const SoVRMLTextureCoordinate *n) { return n->point.getNum(); }

// Coin reads the arrays of a face set through its indices unchecked: every
// index must name an entry, and an index list must run as long as the one
// it stands beside.
bool indicesFit(const SoMFInt32 &indices, int entries)
{
    for (int i = 0; i < indices.getNum(); ++i)
        if (indices[i] < -1 || indices[i] >= entries)
            return false;
    return true;
}

int faceCount(const SoMFInt32 &coordIndex)
{
    int faces = 0;
    for (int i = 0; i < coordIndex.getNum(); ++i)
        if (coordIndex[i] == -1 || i + 1 == coordIndex.getNum())
            ++faces;
    return faces;
}

// A per-corner or per-face attribute with `entries` values (-1: none given).
bool attributeFits(int entries, const SoMFInt32 &index, bool perVertex, const SoMFInt32 &coordIndex)
{
    if (entries < 0)
        return true;
    const bool indexed = index.getNum() > 0 && index[0] >= 0;
    if (perVertex) {
        if (indexed)
            return index.getNum() >= coordIndex.getNum() && indicesFit(index, entries);
        return indicesFit(coordIndex, entries);
    }
    if (indexed)
        return index.getNum() >= faceCount(coordIndex) && indicesFit(index, entries);
    return entries >= faceCount(coordIndex);
}

bool faceSetFits(const SoVRMLIndexedFaceSet *set)
{
    const int points = countOf<SoVRMLCoordinate>(set->coord, pointCount);
    const SoMFInt32 &coords = set->coordIndex;
    return indicesFit(coords, std::max(points, 0))
           && attributeFits(countOf<SoVRMLColor>(set->color, colourCount), set->colorIndex,
                            set->colorPerVertex.getValue(), coords)
           && attributeFits(countOf<SoVRMLNormal>(set->normal, normalCount), set->normalIndex,
                            set->normalPerVertex.getValue(), coords)
           && attributeFits(countOf<SoVRMLTextureCoordinate>(set->texCoord, texCoordCount), set->texCoordIndex, true,
                            coords);
}

bool gridFits(const SoVRMLElevationGrid *grid)
{
    const long x = grid->xDimension.getValue(), z = grid->zDimension.getValue();
    if (x < 0 || z < 0)
        return false;
    const long corners = x * z, cells = std::max(0L, x - 1) * std::max(0L, z - 1);
    auto fits = [&](int entries, bool perVertex) { return entries < 0 || entries >= (perVertex ? corners : cells); };
    return grid->height.getNum() >= corners
           && fits(countOf<SoVRMLColor>(grid->color, colourCount), grid->colorPerVertex.getValue())
           && fits(countOf<SoVRMLNormal>(grid->normal, normalCount), grid->normalPerVertex.getValue())
           && fits(countOf<SoVRMLTextureCoordinate>(grid->texCoord, texCoordCount), true);
}

class TriangleCollector
{
public:
    TriangleCollector(VrmlTriangles &out, fs::path folder) : m_out(out), m_folder(std::move(folder)) {}

    void collect(SoNode *root)
    {
        SoCallbackAction action;
        action.addPreCallback(SoVRMLShape::getClassTypeId(), &TriangleCollector::shapeStarts, this);
        action.addPostCallback(SoVRMLShape::getClassTypeId(), &TriangleCollector::shapeEnds, this);
        action.addPreCallback(SoVRMLIndexedFaceSet::getClassTypeId(), &TriangleCollector::faceSetStarts, this);
        action.addPreCallback(SoVRMLElevationGrid::getClassTypeId(), &TriangleCollector::gridStarts, this);
        action.addPreCallback(SoVRMLExtrusion::getClassTypeId(), &TriangleCollector::extrusionStarts, this);
        action.addTriangleCallback(SoShape::getClassTypeId(), &TriangleCollector::triangle, this);
        action.apply(root);
    }

    // A face set or grid whose indices or counts do not fit its arrays.
    bool damaged() const { return m_damaged; }

private:
    static SoCallbackAction::Response shapeStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        auto *me = static_cast<TriangleCollector *>(self);
        const auto *shape = static_cast<const SoVRMLShape *>(node);
        me->m_look = ShapeLook();
        const SoNode *appearance = shape->appearance.getValue();
        const SoNode *material = nullptr;
        if (appearance && appearance->isOfType(SoVRMLAppearance::getClassTypeId())) {
            const auto *a = static_cast<const SoVRMLAppearance *>(appearance);
            material = a->material.getValue();
            const SoNode *texture = a->texture.getValue();
            if (texture && texture->isOfType(SoVRMLImageTexture::getClassTypeId()))
                me->m_look.texture = textureName(static_cast<const SoVRMLImageTexture *>(texture)->url, me->m_folder);
        }
        const SoNode *geometry = shape->geometry.getValue();
        const SoNode *colours = nullptr;
        if (geometry && geometry->isOfType(SoVRMLVertexShape::getClassTypeId()))
            colours = static_cast<const SoVRMLVertexShape *>(geometry)->color.getValue();
        else if (geometry && geometry->isOfType(SoVRMLElevationGrid::getClassTypeId()))
            colours = static_cast<const SoVRMLElevationGrid *>(geometry)->color.getValue();
        // A shape without a material is unlit, its colour white.
        me->m_look.unlit = !material && !colours;
        return SoCallbackAction::CONTINUE;
    }

    static SoCallbackAction::Response shapeEnds(void *self, SoCallbackAction *, const SoNode *)
    {
        static_cast<TriangleCollector *>(self)->m_look = ShapeLook();
        return SoCallbackAction::CONTINUE;
    }

    SoCallbackAction::Response geometryStarts(bool fits, bool ccw)
    {
        m_look.clockwise = !ccw;
        if (fits)
            return SoCallbackAction::CONTINUE;
        m_damaged = true;
        return SoCallbackAction::PRUNE;
    }

    static SoCallbackAction::Response faceSetStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        const auto *set = static_cast<const SoVRMLIndexedFaceSet *>(node);
        return static_cast<TriangleCollector *>(self)->geometryStarts(faceSetFits(set), set->ccw.getValue());
    }

    static SoCallbackAction::Response gridStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        const auto *grid = static_cast<const SoVRMLElevationGrid *>(node);
        return static_cast<TriangleCollector *>(self)->geometryStarts(gridFits(grid), grid->ccw.getValue());
    }

    static SoCallbackAction::Response extrusionStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        const auto *extrusion = static_cast<const SoVRMLExtrusion *>(node);
        return static_cast<TriangleCollector *>(self)->geometryStarts(true, extrusion->ccw.getValue());
    }

    int textureIndex()
    {
        if (m_look.texture.empty())
            return -1;
        const auto found = m_textures.find(m_look.texture);
        if (found != m_textures.end())
            return found->second;
        const int index = int(m_out.textureNames.size());
        m_out.textureNames.push_back(m_look.texture);
        m_textures.emplace(m_look.texture, index);
        return index;
    }

    static void triangle(void *self, SoCallbackAction *action, const SoPrimitiveVertex *a, const SoPrimitiveVertex *b,
                         const SoPrimitiveVertex *c)
    {
        static_cast<TriangleCollector *>(self)->add(action, {a, b, c});
    }

    void add(SoCallbackAction *action, std::array<const SoPrimitiveVertex *, 3> corners)
    {
        const SbMatrix &model = action->getModelMatrix();
        // Facets face outwards: a mirroring transform or faces listed
        // clockwise turn the corner order round.
        if ((model.det3() < 0) != m_look.clockwise)
            std::swap(corners[1], corners[2]);
        const int texture = textureIndex();
        const SbMatrix &textureMatrix = action->getTextureMatrix();
        const SoLazyElement *lazy = SoLazyElement::getInstance(action->getState());
        const int colourCount = lazy ? int(lazy->getNumDiffuse()) : 0;
        for (const SoPrimitiveVertex *corner : corners) {
            SbVec3f point;
            model.multVecMatrix(corner->getPoint(), point);
            m_out.vertices.insert(m_out.vertices.end(), {point[0], point[1], point[2]});

            SbColor colour(1, 1, 1);
            if (!m_look.unlit && colourCount > 0) {
                const int index = std::clamp(corner->getMaterialIndex(), 0, colourCount - 1);
                colour = SoLazyElement::getDiffuse(action->getState(), index);
            }
            m_out.colours.insert(m_out.colours.end(), {colour[0], colour[1], colour[2]});

            SbVec4f uv = corner->getTextureCoords();
            if (texture >= 0) {
                textureMatrix.multVecMatrix(corner->getTextureCoords(), uv);
                if (uv[3] != 0 && uv[3] != 1)
                    uv /= uv[3];
            }
            m_out.texCoords.insert(m_out.texCoords.end(), {uv[0], uv[1]});
        }
        m_out.textureIndices.push_back(texture);
    }

    VrmlTriangles &m_out;
    const fs::path m_folder;
    ShapeLook m_look;
    std::map<std::string, int> m_textures;
    bool m_damaged = false;
};

}  // namespace

int vezadav::readVrmlScene(const char *path, VrmlTriangles &scene)
{
    scene = VrmlTriangles();
    if (!path)
        return -1;
    // SoDB::init needs no display: nothing here renders.
    SoDB::init();
    SoInput input;
    if (!input.openFile(path, TRUE))
        return -1;
    // VRML97 only: other Inventor dialects are not model files here.
    if (!input.isFileVRML2())
        return -1;
    const SceneRoot root(SoDB::readAll(&input));
    if (!root.get())
        return -1;
    std::error_code error;
    TriangleCollector collector(scene, fs::absolute(path, error).parent_path());
    collector.collect(root.get());
    if (!collector.damaged())
        return 0;
    scene = VrmlTriangles();
    return -1;
}
