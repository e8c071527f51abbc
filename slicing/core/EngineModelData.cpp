#include "slicing/core/EngineModelData.h"

#include "scene/Shape.h"

#include <memory>

namespace EngineModelData {

TexturedShapeData *buildRecord(Shape *shape, bool withName)
{
    auto *record = new TexturedShapeData;
    record->positions = shape->worldVertices();
    record->normals = shape->worldNormals();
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

int runToolConverter(const std::vector<Shape *> &objects, const Converter &converter,
                     const std::function<void(Shape *)> &beforeEach, bool &textured)
{
    const int count = int(objects.size());
    int number = 0;
    for (Shape *shape : objects) {
        ++number;
        if (beforeEach)
            beforeEach(shape);
        std::unique_ptr<TexturedShapeData> record(buildRecord(shape, false));
        if (hasTexturedMaterial(*record))
            textured = true;
        if (converter({record.get()}, count, number, shape) == -1)
            return -1;
    }
    return 0;
}

} // namespace EngineModelData
