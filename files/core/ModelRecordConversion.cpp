/*
 * Maps file suffixes to reader codes and turns what a reader produced into plate records.
 * recordFromModelData uses up its input, so exportMaterialTextures and
 * fillFaceColorsFromMaterials, which need a filled record, have to run before it. The conversion
 * and the export both name textures through plateMaterial, so for the same folder and index the
 * texture's key and the saved file's path agree.
 */
#include "ModelRecordConversion.h"

#include "platform/LargeBuffers.h"

#include <QImage>
#include <algorithm>

// The comparisons are exact: "STL" or ".stl" gives FILE_NONE.
int modelFileTypeForSuffix(const QString &suffix)
{
    if (suffix == QLatin1String("obj"))
        return FILE_OBJ;
    if (suffix == QLatin1String("stl"))
        return FILE_STL;
    if (suffix == QLatin1String("ply"))
        return FILE_PLY;
    if (suffix == QLatin1String("amf"))
        return FILE_AMF;
    if (suffix == QLatin1String("3mf"))
        return FILE_3MF;
    if (suffix == QLatin1String("stp") || suffix == QLatin1String("step"))
        return FILE_STEP;
    if (suffix == QLatin1String("igs") || suffix == QLatin1String("iges"))
        return FILE_IGES;
    if (suffix == QLatin1String("fav"))
        return FILE_FAV;
    if (suffix == QLatin1String("wrl"))
        return FILE_VRML;
    return FILE_NONE;
}

bool isPrintFileSuffix(const QString &suffix)
{
    return suffix == QLatin1String("3w") || suffix == QLatin1String("3cp") || suffix == QLatin1String("gcode");
}

TextureMaterial plateMaterial(const TexturedModelMaterial &source, int index, const QString &dataFolder)
{
    MaterialTexture texture;
    texture.setImage(source.texture.image);
    texture.setPath(source.texture.path);
    texture.setName(dataFolder + QLatin1Char('/') + QString::number(index) + QStringLiteral(".png"));
    TextureMaterial material;
    material.texture = texture;
    material.color = source.color;
    // A texture wins over a colour, so at most one flag is set here, though the colour is copied
    // either way.
    if (source.texture.hasTexture)
        material.hasTexture = true;
    else if (source.hasColor)
        material.hasColor = true;
    return material;
}

namespace {

// Copies a worker array into a record array and frees the worker's.
template <typename T>
void moveArray(QVector<T> &from, std::vector<T> &to)
{
    to = copyLarge<std::vector<T>>(from);
    // Swapping with an empty temporary gives up the block at once, where clear() may keep the
    // capacity.
    QVector<T>().swap(from);
}

}  // namespace

RODIzezIzavozirIzivo *recordFromModelData(ModelDataRecord &&record, int objectId, const QString &name,
                                          const QString &dataFolder, bool &textured)
{
    auto *out = new RODIzezIzavozirIzivo;
    moveArray(record.vertices, out->positions);
    // No normals: the view computes a model's normals from its corners,
    // and nothing else reads a record's.
    QVector<QVector3D>().swap(record.normals);
    // The corner colours of a one-colour mesh (a plain STL file's grey) are
    // kept as that one colour.
    const QVector4D *colors = record.colors.constData();
    const int colorCount = record.colors.size();
    // Three corners of (0.5, 0.5, 0.5, 1) become one cornerColor and out->colors stays empty; a
    // single differing corner keeps the whole array. An empty array takes the last branch.
    if (record.singleColor) {
        out->singleColor = true;
        out->cornerColor = record.cornerColor;
    } else if (colorCount > 0
               && std::all_of(colors, colors + colorCount, [&](const QVector4D &c) { return c == colors[0]; })) {
        out->singleColor = true;
        // Has to be read before the swap, which releases the block that colors points into.
        out->cornerColor = colors[0];
        QVector<QVector4D>().swap(record.colors);
    } else {
        moveArray(record.colors, out->colors);
    }
    moveArray(record.texCoords, out->texCoords);
    textured = false;
    for (int i = 0; i < record.materials.size(); ++i) {
        // The order is kept, because the face ranges below refer to materials by index.
        out->materials.push_back(plateMaterial(record.materials.at(i), i, dataFolder));
        textured = textured || record.materials.at(i).texture.hasTexture;
    }
    // No triangle list either: the triangles are the corners in threes, as
    // an empty list says to every reader, and a list of millions of
    // (3i, 3i + 1, 3i + 2) would cost a third of the corners again.
    for (const MaterialFaceRange &range : record.faceRanges) {
        FaceRange r;
        r.firstFace = range.first;
        r.lastFace = range.last;
        r.value = range.material;
        out->faceRanges.push_back(r);
    }
    out->objectIndex = objectId;
    out->offset = QVector3D(0, 0, 0);
    out->text = name;
    return out;
}

bool exportMaterialTextures(const ModelDataRecord &record, const QString &dataFolder)
{
    // Each image is saved before the flags are looked at, so a material with neither flag is
    // passed and the loop goes on. The result tells the kind of the first flagged material, not
    // whether a save succeeded.
    for (int i = 0; i < record.materials.size(); ++i) {
        const TextureMaterial material = plateMaterial(record.materials.at(i), i, dataFolder);
        material.texture.image().save(material.texture.name(), "PNG");
        if (material.hasTexture)
            return true;
        if (material.hasColor)
            return false;
    }
    return false;
}

void fillFaceColorsFromMaterials(ModelDataRecord &record)
{
    record.texCoords.clear();
    for (const MaterialFaceRange &range : record.faceRanges) {
        // Corners of untextured ranges, or of ranges whose material number is outside the list,
        // keep the colours they have.
        if (range.material < 0 || range.material >= record.materials.size()
            || !record.materials.at(range.material).texture.hasTexture)
            continue;
        const QVector4D color = record.materials.at(range.material).color;
        // Triangle t owns corners 3t to 3t + 2, and range.last is included. With 12 colours a
        // range of 2 to 9 stops after t = 3, whose last corner is 11.
        for (int t = qMax(0, range.first); t <= range.last && 3 * t + 2 < record.colors.size(); ++t)
            record.colors[3 * t] = record.colors[3 * t + 1] = record.colors[3 * t + 2] = color;
    }
    record.materialCount = 0;
    // Only now, since the loop above reads the materials.
    record.materials.clear();
    // One range over the whole mesh replaces those that pointed into the emptied list; 12
    // triangles give 0 to 11.
    record.faceRanges = {{-1, 0, record.triangleCount - 1}};
}

