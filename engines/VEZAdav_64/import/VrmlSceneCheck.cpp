// The scene graph looked at before any triangle is made. A few bytes of
// scene can ask for unbounded work: a node used inside itself loops Coin's
// traversal for ever, a node used twice in a group used twice ... doubles
// per level, an Extrusion of a few thousand points each way or a Text of
// many letters makes millions of triangles. The triangles every geometry
// node will make, and the nodes a traversal will visit, are known from the
// graph: a scene over the limits is refused before Coin builds any of it.
#include "engines/VEZAdav_64/import/VrmlCoinScene.h"

#include <Inventor/VRMLnodes/SoVRMLBox.h>
#include <Inventor/VRMLnodes/SoVRMLCone.h>
#include <Inventor/VRMLnodes/SoVRMLCylinder.h>
#include <Inventor/VRMLnodes/SoVRMLElevationGrid.h>
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLSphere.h>
#include <Inventor/VRMLnodes/SoVRMLText.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/lists/SoFieldList.h>
#include <Inventor/misc/SoChildList.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace vezadav {
namespace {

// Coin's sphere, cone and cylinder make a few hundred triangles at most
// (a Complexity node could raise that, but it is no VRML97 node).
constexpr std::uint64_t PrimitiveTriangles = 4096;
// A letter of Coin's font makes about a hundred triangles; each byte of a
// string counts as a letter.
constexpr std::uint64_t LetterTriangles = 256;

std::uint64_t add(std::uint64_t a, std::uint64_t b, std::uint64_t cap)
{
    return a >= cap || b >= cap - a ? cap : a + b;
}

std::uint64_t times(std::uint64_t a, std::uint64_t b, std::uint64_t cap)
{
    return a != 0 && b > cap / a ? cap : std::min(a * b, cap);
}

std::uint64_t positive(long value)
{
    return value > 0 ? std::uint64_t(value) : 0;
}

// The triangles the node itself makes when traversed.
std::uint64_t ownTriangles(const SoNode *node, std::uint64_t cap)
{
    if (node->isOfType(SoVRMLBox::getClassTypeId()))
        return 12;
    if (node->isOfType(SoVRMLSphere::getClassTypeId()) || node->isOfType(SoVRMLCone::getClassTypeId())
        || node->isOfType(SoVRMLCylinder::getClassTypeId()))
        return PrimitiveTriangles;
    if (node->isOfType(SoVRMLIndexedFaceSet::getClassTypeId())) {
        // A face of k corners makes k - 2 triangles, convex or not.
        const SoMFInt32 &index = static_cast<const SoVRMLIndexedFaceSet *>(node)->coordIndex;
        std::uint64_t total = 0, corners = 0;
        for (int i = 0; i <= index.getNum(); ++i) {
            if (i == index.getNum() || index[i] < 0) {
                total = add(total, corners > 2 ? corners - 2 : 0, cap);
                corners = 0;
            } else {
                ++corners;
            }
        }
        return total;
    }
    if (node->isOfType(SoVRMLElevationGrid::getClassTypeId())) {
        const auto *grid = static_cast<const SoVRMLElevationGrid *>(node);
        return times(2 * positive(grid->xDimension.getValue() - 1), positive(grid->zDimension.getValue() - 1), cap);
    }
    if (node->isOfType(SoVRMLExtrusion::getClassTypeId())) {
        const auto *extrusion = static_cast<const SoVRMLExtrusion *>(node);
        const std::uint64_t spine = positive(extrusion->spine.getNum());
        const std::uint64_t section = positive(extrusion->crossSection.getNum());
        // Two triangles per quad between neighbouring sections, and the caps.
        return add(times(2 * positive(long(spine) - 1), positive(long(section) - 1), cap), 2 * section, cap);
    }
    if (node->isOfType(SoVRMLText::getClassTypeId())) {
        const SoMFString &strings = static_cast<const SoVRMLText *>(node)->string;
        std::uint64_t letters = 0;
        for (int i = 0; i < strings.getNum(); ++i)
            letters = add(letters, std::uint64_t(strings[i].getLength()), cap);
        return times(letters, LetterTriangles, cap);
    }
    return 0;
}

bool vrml97Node(const SoNode *node)
{
    // Coin names its VRML97 nodes "VRML...", and keeps a PROTO's definition
    // in the graph as a node of its own (never traversed).
    const char *name = node->getTypeId().getName().getString();
    return std::strncmp(name, "VRML", 4) == 0 || std::strcmp(name, "SoProto") == 0;
}

class GraphCheck
{
public:
    explicit GraphCheck(const VrmlLimits &limits)
        : m_triangleCap(limits.triangles + 1), m_visitCap(limits.visits + 1)
    {
    }

    VrmlStatus run(SoNode *root)
    {
        const Estimate whole = visit(root, true);
        if (m_status == VrmlStatus::Read && (whole.triangles >= m_triangleCap || whole.visits >= m_visitCap))
            m_status = VrmlStatus::TooLarge;
        return m_status;
    }

private:
    struct Estimate
    {
        std::uint64_t triangles = 0;
        std::uint64_t visits = 0;
    };

    struct Seen
    {
        bool done = false;  // false while its own subgraph is being looked at
        Estimate estimate;
    };

    // What a traversal of the node makes, every instance of a node below it
    // counted. Node-valued fields that a traversal does not enter (a
    // Script's, say) are looked at for cycles and kinds only.
    Estimate visit(SoNode *node, bool root = false)
    {
        if (m_status != VrmlStatus::Read)
            return {};
        const auto found = m_seen.find(node);
        if (found != m_seen.end()) {
            if (!found->second.done)
                m_status = VrmlStatus::Unreadable;  // the node lies inside itself
            return found->second.estimate;
        }
        if (!root && !vrml97Node(node)) {
            m_status = VrmlStatus::NotVrml97;
            return {};
        }
        m_seen.emplace(node, Seen());
        Estimate estimate{ownTriangles(node, m_triangleCap), 1};
        if (const SoChildList *children = node->getChildren())
            for (int i = 0; i < children->getLength() && m_status == VrmlStatus::Read; ++i) {
                const Estimate child = visit((*children)[i]);
                estimate.triangles = add(estimate.triangles, child.triangles, m_triangleCap);
                estimate.visits = add(estimate.visits, child.visits, m_visitCap);
            }
        SoFieldList fields;
        node->getFields(fields);
        for (int i = 0; i < fields.getLength() && m_status == VrmlStatus::Read; ++i) {
            SoField *field = fields[i];
            if (field->isOfType(SoSFNode::getClassTypeId())) {
                if (SoNode *value = static_cast<SoSFNode *>(field)->getValue())
                    visit(value);
            } else if (field->isOfType(SoMFNode::getClassTypeId())) {
                const SoMFNode &values = *static_cast<SoMFNode *>(field);
                for (int k = 0; k < values.getNum() && m_status == VrmlStatus::Read; ++k)
                    if (values[k])
                        visit(values[k]);
            }
        }
        Seen &seen = m_seen[node];
        seen.done = true;
        seen.estimate = estimate;
        return estimate;
    }

    const std::uint64_t m_triangleCap;
    const std::uint64_t m_visitCap;
    std::unordered_map<const SoNode *, Seen> m_seen;
    VrmlStatus m_status = VrmlStatus::Read;
};

} // namespace

VrmlStatus checkVrmlGraph(SoNode *root, const VrmlLimits &limits)
{
    return GraphCheck(limits).run(root);
}

} // namespace vezadav
