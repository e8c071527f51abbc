// The triangles of a checked scene: every triangle its shapes make is
// collected, in world space, with the colours of its material or Color
// node, its texture coordinates and the image file of its ImageTexture. The
// images themselves are not read here: the caller loads them. The triangles
// leave in parts as they are made, and the count stops at the budget.
#include "engines/VEZAdav_64/import/VrmlCoinScene.h"
#include "engines/VEZAdav_64/import/VrmlSceneFiles.h"

#include <Inventor/SbMatrix.h>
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
#include <Inventor/nodes/SoShape.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>

using vezadav::VrmlStatus;
using vezadav::VrmlTriangles;

namespace {

namespace fs = std::filesystem;

// Triangles leave the collector in parts of this many.
constexpr std::size_t PartTriangles = 1 << 14;

// The image an ImageTexture shows, named relative to the scene's folder:
// the first of its urls (a list of alternatives) that names a file there,
// else its first url. Absolute paths and file: urls are made relative.
std::string textureName(const SoMFString &url, const fs::path &folder)
{
    // Stays empty until a non-empty url is met, then keeps that url's undecoded spelling however
    // many later ones fail.
    std::string first;
    for (int i = 0; i < url.getNum(); ++i) {
        std::string name = url[i].getString();
        if (name.rfind("file://", 0) == 0)
            name.erase(0, 7);
        else if (name.rfind("file:", 0) == 0)
            name.erase(0, 5);
        if (name.empty())
            continue;
        // The spelling as written goes before the decoded one, so a file whose real name holds a
        // percent sequence is found under that name.
        for (const std::string &candidate : {name, vezadav::percentDecoded(name)}) {
            fs::path path(candidate);
            if (path.is_absolute())
                path = path.lexically_proximate(folder);
            // With an error_code the test answers false instead of throwing, so a path that cannot
            // be examined just passes the turn to the next candidate.
            std::error_code error;
            if (fs::is_regular_file(folder / path, error))
                return path.generic_string();
            if (first.empty())
                first = path.generic_string();
        }
    }
    // Empty when no url holds a name, which the collector takes as no texture.
    return first;
}

// What one Shape node brings to its triangles.
struct ShapeLook
{
    std::string texture;       // empty: none
    bool unlit = false;        // no Material and no Color node: white
    bool clockwise = false;    // its faces are listed clockwise (ccw FALSE)
};

// Answers -1 when the field is empty or holds another type of node. That keeps a missing
// attribute, which needs no check, apart from a node with 0 entries, which must still satisfy the
// indices.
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
    // -1 passes as the mark that ends a face; with 0 entries it is the one value that does.
    for (int i = 0; i < indices.getNum(); ++i)
        if (indices[i] < -1 || indices[i] >= entries)
            return false;
    return true;
}

// Each -1 closes a face, and so does the end of the list when no -1 stands there: 0 1 2 -1 3 4 5
// gives 2, with or without a closing -1.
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
    // A list that starts with a negative entry counts as not given, and the values are then
    // matched through coordIndex or by face order.
    const bool indexed = index.getNum() > 0 && index[0] >= 0;
    if (perVertex) {
        // The list runs beside coordIndex, separators included, so it is measured against the full
        // length and not the number of corners.
        if (indexed)
            return index.getNum() >= coordIndex.getNum() && indicesFit(index, entries);
        // Here coordIndex itself picks the values: an index of 7 needs 8 colours, even if the
        // points alone would allow it.
        return indicesFit(coordIndex, entries);
    }
    if (indexed)
        return index.getNum() >= faceCount(coordIndex) && indicesFit(index, entries);
    // Without indices the faces take the values in order, one each.
    return entries >= faceCount(coordIndex);
}

bool faceSetFits(const SoVRMLIndexedFaceSet *set)
{
    const int points = countOf<SoVRMLCoordinate>(set->coord, pointCount);
    const SoMFInt32 &coords = set->coordIndex;
    // A set without a Coordinate node counts as having 0 points, so it passes only if coordIndex
    // names none.
    return indicesFit(coords, std::max(points, 0))
           && attributeFits(countOf<SoVRMLColor>(set->color, colourCount), set->colorIndex,
                            set->colorPerVertex.getValue(), coords)
           && attributeFits(countOf<SoVRMLNormal>(set->normal, normalCount), set->normalIndex,
                            set->normalPerVertex.getValue(), coords)
           && attributeFits(countOf<SoVRMLTextureCoordinate>(set->texCoord, texCoordCount), set->texCoordIndex, true,
                            coords);
}

// A grid has no indices, so its counts alone decide. With 3 by 4 points there are 12 corners and 2
// * 3 = 6 cells: 12 heights are needed, and 6 colours if they go by cell.
bool gridFits(const SoVRMLElevationGrid *grid)
{
    const long x = grid->xDimension.getValue(), z = grid->zDimension.getValue();
    // Refused before multiplying, as two negative dimensions would give a positive number of
    // corners.
    if (x < 0 || z < 0)
        return false;
    // Each factor stops at 0; otherwise a 0 by 0 grid would count (-1) * (-1) = 1 cell.
    const long corners = x * z, cells = std::max(0L, x - 1) * std::max(0L, z - 1);
    auto fits = [&](int entries, bool perVertex) { return entries < 0 || entries >= (perVertex ? corners : cells); };
    return grid->height.getNum() >= corners
           && fits(countOf<SoVRMLColor>(grid->color, colourCount), grid->colorPerVertex.getValue())
           && fits(countOf<SoVRMLNormal>(grid->normal, normalCount), grid->normalPerVertex.getValue())
           && fits(countOf<SoVRMLTextureCoordinate>(grid->texCoord, texCoordCount), true);
}

// Coin walks the scene and calls back: the Shape node sets m_look, its geometry node is checked
// and adds the winding, and each triangle then goes through add into m_part. The first failure
// stays in m_status and ends the work. An object serves one scene, since its count and status are
// not reset, and the limits, sink and name list it refers to must outlive it.
class TriangleCollector
{
public:
    TriangleCollector(fs::path folder, const vezadav::VrmlLimits &limits, const vezadav::VrmlTriangleSink &sink,
                      std::vector<std::string> &textureNames)
        : m_folder(std::move(folder)), m_limits(limits), m_sink(sink), m_textureNames(textureNames)
    {
    }

    // Parts sent before a failure stay with the sink, so the caller must go by the returned status
    // before using them.
    VrmlStatus collect(SoNode *root)
    {
        SoCallbackAction action;
        // Every node is a point to stop at once the read has gone wrong.
        action.addPreCallback(SoNode::getClassTypeId(), &TriangleCollector::nodeStarts, this);
        action.addPreCallback(SoVRMLShape::getClassTypeId(), &TriangleCollector::shapeStarts, this);
        action.addPostCallback(SoVRMLShape::getClassTypeId(), &TriangleCollector::shapeEnds, this);
        action.addPreCallback(SoVRMLIndexedFaceSet::getClassTypeId(), &TriangleCollector::faceSetStarts, this);
        action.addPreCallback(SoVRMLElevationGrid::getClassTypeId(), &TriangleCollector::gridStarts, this);
        action.addPreCallback(SoVRMLExtrusion::getClassTypeId(), &TriangleCollector::extrusionStarts, this);
        // Registered for the base class, so geometry without a callback of its own, such as a Box,
        // delivers its triangles too.
        action.addTriangleCallback(SoShape::getClassTypeId(), &TriangleCollector::triangle, this);
        action.apply(root);
        // The last part is seldom full and would be lost without this call; after a failure it is
        // held back.
        if (m_status == VrmlStatus::Read && !sendPart())
            m_status = VrmlStatus::OutputFailed;
        return m_status;
    }

private:
    // A triangle callback returns nothing and can only set m_status; this turns that into an abort
    // at the next node.
    static SoCallbackAction::Response nodeStarts(void *self, SoCallbackAction *, const SoNode *)
    {
        return static_cast<TriangleCollector *>(self)->m_status == VrmlStatus::Read ? SoCallbackAction::CONTINUE
                                                                                      : SoCallbackAction::ABORT;
    }

    // Gives the sink what has gathered and starts an empty part, whatever the sink answers. False
    // means the sink refused it; an empty part counts as sent without a call.
    bool sendPart()
    {
        if (m_part.triangleCount() == 0)
            return true;
        const bool taken = m_sink(m_part);
        m_part = VrmlTriangles();
        return taken;
    }

    static SoCallbackAction::Response shapeStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        auto *me = static_cast<TriangleCollector *>(self);
        const auto *shape = static_cast<const SoVRMLShape *>(node);
        // Clears the look first, so that a shape without a texture does not inherit the one
        // before.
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
        // The grid keeps its color field in its own class, so it needs a cast apart from the
        // vertex shapes.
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

    // Runs after shapeStarts, because the geometry is a child of the Shape; the winding set here
    // is therefore not wiped by that reset.
    SoCallbackAction::Response geometryStarts(bool fits, bool ccw)
    {
        m_look.clockwise = !ccw;
        if (fits)
            return SoCallbackAction::CONTINUE;
        // A face set or grid whose indices or counts do not fit its arrays.
        m_status = VrmlStatus::Unreadable;
        return SoCallbackAction::ABORT;
    }

    // The check has to happen in the pre-callback, before Coin goes through the arrays to make
    // triangles.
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

    // No index lists to check here; the callback is needed for the winding alone.
    static SoCallbackAction::Response extrusionStarts(void *self, SoCallbackAction *, const SoNode *node)
    {
        const auto *extrusion = static_cast<const SoVRMLExtrusion *>(node);
        return static_cast<TriangleCollector *>(self)->geometryStarts(true, extrusion->ccw.getValue());
    }

    // Numbers the images by first use: shapes with a.png, b.png and a.png again get 0, 1 and 0. It
    // is called per triangle, so a shape that makes none adds no name; a list that starts empty
    // thus never outgrows the triangle count, which decodeTriangleStream insists on.
    int textureIndex()
    {
        if (m_look.texture.empty())
            return -1;
        const auto found = m_textures.find(m_look.texture);
        if (found != m_textures.end())
            return found->second;
        const int index = int(m_textureNames.size());
        m_textureNames.push_back(m_look.texture);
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
        // The shape under way may go on making triangles; none is kept.
        if (m_status != VrmlStatus::Read)
            return;
        // m_count runs over the whole scene, not the current part. With a limit of 1000 the 1000th
        // triangle is kept and the next one ends the read.
        if (++m_count > m_limits.triangles) {
            m_status = VrmlStatus::TooLarge;
            return;
        }
        VrmlTriangles &out = m_part;
        // Corner points arrive in the shape's own space. Where a shape is both mirrored and
        // clockwise, the two turns cancel and the order stays.
        const SbMatrix &model = action->getModelMatrix();
        // Facets face outwards: a mirroring transform or faces listed
        // clockwise turn the corner order round.
        if ((model.det3() < 0) != m_look.clockwise)
            std::swap(corners[1], corners[2]);
        const int texture = textureIndex();
        const SbMatrix &textureMatrix = action->getTextureMatrix();
        const SoLazyElement *lazy = SoLazyElement::getInstance(action->getState());
        // Without a lazy element the count is 0 and the corners stay white.
        const int colourCount = lazy ? int(lazy->getNumDiffuse()) : 0;
        for (const SoPrimitiveVertex *corner : corners) {
            SbVec3f point;
            model.multVecMatrix(corner->getPoint(), point);
            out.vertices.insert(out.vertices.end(), {point[0], point[1], point[2]});

            SbColor colour(1, 1, 1);
            if (!m_look.unlit && colourCount > 0) {
                // Clamped so that a stray index still reads an existing colour: with 4 colours, 6
                // reads entry 3 and -1 reads entry 0.
                const int index = std::clamp(corner->getMaterialIndex(), 0, colourCount - 1);
                colour = SoLazyElement::getDiffuse(action->getState(), index);
            }
            out.colours.insert(out.colours.end(), {colour[0], colour[1], colour[2]});

            // Untextured corners store their coordinates untransformed, as the array needs two
            // values per corner either way.
            SbVec4f uv = corner->getTextureCoords();
            if (texture >= 0) {
                textureMatrix.multVecMatrix(corner->getTextureCoords(), uv);
                // Homogeneous divide: (2, 4, 0, 2) becomes (1, 2). A 0 cannot be divided by.
                if (uv[3] != 0 && uv[3] != 1)
                    uv /= uv[3];
            }
            out.texCoords.insert(out.texCoords.end(), {uv[0], uv[1]});
        }
        // One index for every 9 vertex, 9 colour and 6 texture values; encodeTrianglePart relies
        // on these lengths.
        out.textureIndices.push_back(texture);
        if (m_part.triangleCount() >= PartTriangles && !sendPart())
            m_status = VrmlStatus::OutputFailed;
    }

    const fs::path m_folder;
    const vezadav::VrmlLimits &m_limits;
    const vezadav::VrmlTriangleSink &m_sink;
    std::vector<std::string> &m_textureNames;
    VrmlTriangles m_part;
    std::uint64_t m_count = 0;
    VrmlStatus m_status = VrmlStatus::Read;
    ShapeLook m_look;
    // Finds a name's place in m_textureNames; both must grow together.
    std::map<std::string, int> m_textures;
};

}  // namespace

// The names are complete only on return, while the parts already sent refer to them by index.
VrmlStatus vezadav::collectVrmlTriangles(SoNode *root, const std::string &folder, const VrmlLimits &limits,
                                         const VrmlTriangleSink &sink, std::vector<std::string> &textureNames)
{
    TriangleCollector collector(folder, limits, sink, textureNames);
    return collector.collect(root);
}
