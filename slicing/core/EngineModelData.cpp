/*
 * Turns plate objects into placed triangle records for a converter. plateMeshes() flattens groups
 * into leaf meshes, remembering for each its owner and the frame it sits in. recordSource()
 * gathers what a record needs from a shape, and buildRecord() does the heavy copying and placing,
 * which a stop flag can interrupt. runToolConverter() ties these together, one mesh at a time,
 * while the remaining functions supply flat corner lists and infill settings.
 */
#include "slicing/core/EngineModelData.h"

#include "scene/GeometryFunctions.h"
#include "scene/GroupObject.h"
#include "scene/Shape.h"

#include <algorithm>
#include <memory>

namespace EngineModelData {

TexturedShapeData *buildRecord(Shape *shape, bool withName, const QMatrix4x4 &frame)
{
    return buildRecord(recordSource(shape, withName, frame));
}

RecordSource recordSource(const Shape *shape, bool withName, const QMatrix4x4 &frame, bool oneColourKept)
{
    RecordSource source;
    // Only the mesh's address is kept, so the shape's mesh must stay alive and unchanged until
    // buildRecord() has finished with it.
    source.mesh = &shape->modelDataRef();
    // The shape's own matrix acts first and the frame of its enclosing groups second; swapping
    // them would misplace grouped parts.
    source.placement = frame * shape->modelMatrix();
    source.color = shape->color();
    if (source.mesh->hasCornerColor()) {
        source.singleColor = true;
        source.singleColorKept = oneColourKept;
        source.cornerColor = source.mesh->cornerColor();
    } else {
        source.colors = source.mesh->colors();
    }
    source.objectIndex = shape->id();
    source.offset = shape->position();
    if (withName)
        source.name = shape->name();
    return source;
}

// The caller owns the returned record. Null means that the stop flag was seen; without a flag the
// build runs through.
TexturedShapeData *buildRecord(RecordSource source, const std::atomic<bool> *stop)
{
    auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    // Placed a part at a time, so that a stop is seen within a moment even
    // in a mesh of millions of corners.
    constexpr std::size_t kPart = 1 << 16;
    auto place = [&](std::vector<QVector3D> &list, QVector3D (*turn)(const QVector3D &, const QMatrix4x4 &)) {
        // Works on 65536 entries between stop checks, so a list of 200000 is placed in four parts.
        for (std::size_t from = 0; from < list.size(); from += kPart) {
            if (stopped())
                return false;
            const std::size_t to = std::min(list.size(), from + kPart);
            for (std::size_t i = from; i < to; ++i)
                list[i] = turn(list[i], source.placement);
        }
        return !stopped();
    };
    auto record = std::make_unique<TexturedShapeData>();
    const ModelVUR3D &mesh = *source.mesh;
    record->positions = mesh.vertices();
    if (!place(record->positions, &transformPoint))
        return nullptr;
    record->normals = mesh.normals();
    if (!place(record->normals, &transformNormal))
        return nullptr;
    record->color = source.color;
    record->objectIndex = source.objectIndex;
    record->offset = source.offset;
    // One colour for the whole mesh is spread over all corners unless the caller asked to keep it
    // single, in which case the record carries the colour and its flag instead.
    if (source.singleColor && !source.singleColorKept) {
        record->colors.assign(record->positions.size(), source.cornerColor);
    } else {
        record->colors = std::move(source.colors);
        record->singleColor = source.singleColor;
        record->cornerColor = source.cornerColor;
    }
    if (stopped())
        return nullptr;
    // Read in place: copying the whole mesh would double the memory of a
    // large plate for no gain.
    record->texCoords = mesh.texCoords();
    record->materials = mesh.materials();
    record->faceRanges = mesh.faceRanges();
    record->text = source.name;
    record->indexTrianglesInOrder();
    // Ownership passes to the caller here; the earlier exits let the unique_ptr free the partial
    // record.
    return record.release();
}

int fillTriangleBuffer(const QVector<TexturedShapeData *> &records, std::vector<float> &buffer)
{
    // Sized once: grown corner by corner, a large plate's buffer was moved
    // over and over on its way to tens of megabytes.
    std::size_t corners = 0;
    for (const TexturedShapeData *record : records)
        corners += record->positions.size() / 3 * 3;
    buffer.clear();
    buffer.reserve(corners * 3);
    for (const TexturedShapeData *record : records) {
        // Corners beyond the last whole triangle are dropped: 7 corners keep 6, giving 18 floats
        // and a count of 2.
        const std::size_t whole = record->positions.size() / 3 * 3;
        for (std::size_t i = 0; i < whole; ++i) {
            const QVector3D &p = record->positions[i];
            buffer.push_back(p.x());
            buffer.push_back(p.y());
            buffer.push_back(p.z());
        }
    }
    return int(buffer.size() / 9);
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
        // The owner stays the same on the way down, so nested meshes still report the plate object
        // that holds them.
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
    // A direct member of a user group has the group's matrix as its frame, so the product cancels
    // it and leaves corners relative to the group. For a multiple selection the frame is the
    // identity, and the inverse alone brings the members over.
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
    // Levels count from 1, so level 3 reads entry 2 and gives 15. Level 0 and levels above 8 give
    // 0.
    return levelIndex >= 1 && levelIndex <= 8 ? percents[levelIndex - 1] : 0;
}

double smartInfillDensity(bool basicMode, int levelIndex, const QString &spinText)
{
    // Text that does not parse as a number gives 0.
    return basicMode ? smartInfillPercent(levelIndex) : spinText.toDouble();
}

// Stops at the first converter result of -1 and ignores other results. textured is never reset
// here, so the caller must initialise it.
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
        // The converter must not keep the pointer, as the record is freed at the end of this
        // round. Numbering starts at 1.
        if (converter({record.get()}, count, number, mesh.owner) == -1)
            return -1;
    }
    return 0;
}

} // namespace EngineModelData
