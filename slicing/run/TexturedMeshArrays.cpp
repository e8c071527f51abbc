/*
 * Flattens one prepared object into the arrays of a ModelDataRecord. The number of faces is
 * settled first and sizes the arrays; then the corners are copied face by face, so that vertices,
 * normals, colours and texture coordinates run in the same order. Materials and face ranges follow
 * in the order of the record, since a range names its material by position in that list.
 */
#include "slicing/run/TexturedMeshArrays.h"

void buildTexturedMeshArrays(const TexturedShapeData &model, ModelDataRecord &out, int modelIndex)
{
    // Faces are the corner triples (0, 1, 2), (3, 4, 5), ... unless the record lists its own.
    const std::size_t faceCount =
        model.triangleIndices.empty() ? model.positions.size() / 3 : model.triangleIndices.size();
    out.triangleCount = int(faceCount);
    out.vertices.reserve(int(faceCount * 3));
    out.normals.reserve(int(faceCount * 3));
    out.colors.reserve(int(faceCount * 3));
    out.texCoords.reserve(int(faceCount * 3));

    bool textured = false;
    for (const TextureMaterial &material : model.materials)
        textured = textured || material.hasTexture;

    // With singleColor set, the number of positions is the bound, so the length of model.colors
    // does not decide which corners get a colour.
    const std::size_t colourCount = model.singleColor ? model.positions.size() : model.colors.size();
    // A corner outside the record is left out whole, so the arrays stay
    // aligned corner for corner; a textured record's missing coordinates
    // read (0, 0).
    for (std::size_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k) {
            // Without listed triangles face 2, corner 1 reads position 2 * 3 + 1 = 7.
            const std::size_t i = model.triangleIndices.empty() ? f * 3 + std::size_t(k)
                                                                : std::size_t(model.triangleIndices[f][k]);
            if (i >= model.positions.size())
                continue;
            out.vertices.append(model.positions[i]);
            if (i < model.normals.size())
                out.normals.append(model.normals[i]);
            if (i < colourCount)
                out.colors.append(model.colorOfCorner(i));
            if (textured)
                out.texCoords.append(i < model.texCoords.size() ? model.texCoords[i] : QVector2D());
        }
    }

    for (std::size_t k = 0; k < model.materials.size(); ++k) {
        const TextureMaterial &source = model.materials[k];
        TexturedModelMaterial material;
        material.name = QStringLiteral("VUR_Material_%1_%2").arg(modelIndex).arg(k);
        // A texture wins over a colour when the source has both. A material with neither is still
        // appended, which keeps the later ones at their index.
        if (source.hasTexture) {
            material.texture.hasTexture = true;
            material.texture.path = source.texture.path();
            material.texture.image = source.texture.image();
            if (material.texture.image.isNull())
                material.texture.image = QImage(source.texture.name());
        } else if (source.hasColor) {
            material.hasColor = true;
            material.color = source.color;
        }
        out.materials.append(material);
    }
    out.materialCount = out.materials.size();

    for (const FaceRange &range : model.faceRanges)
        out.faceRanges.append(MaterialFaceRange {range.value, range.firstFace, range.lastFace});
}
