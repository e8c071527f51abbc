#include "slicing/core/EngineModelData.h"

#include "scene/GroupObject.h"
#include "scene/Shape.h"

#include <memory>

namespace EngineModelData {

TexturedShapeData *buildRecord(Shape *shape, bool withName, const QMatrix4x4 &frame)
{
    auto *record = new TexturedShapeData;
    record->positions = shape->worldVertices(frame);
    record->normals = shape->worldNormals(frame);
    record->color = shape->color();
    record->objectIndex = shape->id();
    record->offset = shape->position();
    record->colors = shape->vertexColors();
    // Read in place: copying the whole mesh would double the memory of a
    // large plate for no gain.
    const ModelVUR3D &mesh = shape->modelDataRef();
    record->texCoords = mesh.texCoords();
    record->materials = mesh.materials();
    record->faceRanges = mesh.faceRanges();
    if (withName)
        record->text = shape->name();
    record->indexTrianglesInOrder();
    return record;
}

namespace {

// A multiple selection leaves its members where they are, each a plate
// object of its own; a user group carries its members, nested groups
// included, in its frame.
void addMeshesOf(Shape *shape, Shape *owner, const QMatrix4x4 &frame, std::vector<PlateMesh> &out)
{
    auto *group = dynamic_cast<GroupObject *>(shape);
    if (group && shape->isTemporaryGroup()) {
        for (Shape *member : group->members())
            addMeshesOf(member, member, frame, out);
    } else if (group) {
        const QMatrix4x4 inner = frame * group->modelMatrix();
        for (Shape *member : group->members())
            addMeshesOf(member, owner, inner, out);
    } else if (shape->modelDataRef().cornerCount() >= 3) {
        out.push_back({shape, owner, frame});
    }
}

} // namespace

std::vector<PlateMesh> plateMeshes(const std::vector<Shape *> &expandedObjects)
{
    std::vector<PlateMesh> meshes;
    for (Shape *object : expandedObjects)
        addMeshesOf(object, object, QMatrix4x4(), meshes);
    return meshes;
}

std::vector<QVector3D> cornersInOwnFrame(Shape *object)
{
    // A plain object is sent as it is, a mesh of fewer than three corners
    // included.
    if (!object->isGroup())
        return object->vertices();
    const QMatrix4x4 toOwn = object->modelMatrix().inverted();
    std::vector<QVector3D> corners;
    for (const PlateMesh &mesh : plateMeshes({object})) {
        const std::vector<QVector3D> part = mesh.leaf->worldVertices(toOwn * mesh.frame);
        corners.insert(corners.end(), part.begin(), part.end());
    }
    return corners;
}

bool hasTexturedMaterial(const TexturedShapeData &record)
{
    for (const TextureMaterial &material : record.materials)
        if (material.hasTexture)
            return true;
    return false;
}

int smartInfillPercent(int levelIndex)
{
    static const int percents[] = {5, 10, 15, 20, 25, 30, 50, 90};
    return levelIndex >= 1 && levelIndex <= 8 ? percents[levelIndex - 1] : 0;
}

double smartInfillDensity(bool basicMode, int levelIndex, const QString &spinText)
{
    return basicMode ? smartInfillPercent(levelIndex) : spinText.toDouble();
}

int runToolConverter(const std::vector<PlateMesh> &meshes, const Converter &converter,
                     const std::function<void(Shape *owner)> &beforeEach, bool &textured)
{
    const int count = int(meshes.size());
    int number = 0;
    for (const PlateMesh &mesh : meshes) {
        ++number;
        if (beforeEach)
            beforeEach(mesh.owner);
        std::unique_ptr<TexturedShapeData> record(buildRecord(mesh.leaf, false, mesh.frame));
        if (hasTexturedMaterial(*record))
            textured = true;
        if (converter({record.get()}, count, number, mesh.owner) == -1)
            return -1;
    }
    return 0;
}

} // namespace EngineModelData
