/*
 * Flattens the plate's records into the parallel arrays of one slicing call and writes the
 * matching material file. build numbers materials across all records in plate order, and
 * writeColourMaterialFile counts its newmtl entries the same way, so both need the same records in
 * the same order for a face's number to find its material and path. colourTextureBaseName supplies
 * the picture names.
 */
#include "slicing/run/ColourSliceInput.h"

#include "modelio/TextureFileName.h"
#include "platform/FileCopy.h"
#include "platform/WholeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

// Apart from faceCounts, the vectors are appended to and not cleared, and objectTriangleCount and
// textureIndexOutOfRange are not reset either, so build expects a fresh struct. Each vertex adds
// one entry to positions, colours and textureCoords alike, which keeps the three aligned.
void ColourSliceInput::build(const QVector<TexturedShapeData *> &models, bool smartInfill,
                             const QVector<const float *> &infillBuffers, const QVector<int> &infillCounts)
{
    materialCount = 0;
    for (const TexturedShapeData *record : models)
        materialCount += int(record->materials.size());
    objectCount = models.size();
    meshLayout = 1;
    faceCounts.clear();
    if (smartInfill) {
        // The given counts are taken over unchanged, and an object and its infill count as two
        // objects.
        faceCounts.assign(infillCounts.begin(), infillCounts.end());
        objectCount *= 2;
        meshLayout = 3;
    } else {
        for (const TexturedShapeData *record : models)
            faceCounts.push_back(int(record->positions.size() / 3));
    }

    // Added to a record's own material index to give the global one: with 2 materials in the first
    // record, material 1 of the second becomes 2 + 1 = 3.
    int materialBase = 0;
    for (int k = 0; k < models.size(); ++k) {
        const TexturedShapeData &record = *models.at(k);
        const std::size_t vertexCount = record.positions.size();
        const bool mapped = !record.texCoords.empty() && !record.materials.empty() && !record.faceRanges.empty();
        for (std::size_t v = 0; v < vertexCount; ++v) {
            const QVector3D &p = record.positions[v];
            positions.insert(positions.end(), {double(p.x()), double(p.y()), double(p.z())});
            // A record with fewer colours than vertices turns white throughout, not just where
            // colours are missing.
            const QVector4D c = v < record.colors.size() && record.colors.size() >= vertexCount
                                    ? record.colors[v]
                                    : QVector4D(1, 1, 1, 1);
            colours.insert(colours.end(), {c.x(), c.y(), c.z()});
            if (mapped && v < record.texCoords.size())
                textureCoords.insert(textureCoords.end(), {record.texCoords[v].x(), record.texCoords[v].y()});
            else
                textureCoords.insert(textureCoords.end(), {-1.0f, -1.0f});
        }
        // Copied before the infill is appended, while this object's vertices are still the tail of
        // positions.
        objectPositions.insert(objectPositions.end(), positions.end() - std::ptrdiff_t(3 * vertexCount),
                               positions.end());
        objectTriangleCount += int(vertexCount / 3);

        // Face ranges count from the record's own first face. The base includes earlier infill:
        // after an object of 100 faces with 40 infill faces, the next one starts at 140.
        const std::size_t faceBase = faceTextures.size();
        faceTextures.resize(faceBase + vertexCount / 3, -1);
        for (const FaceRange &range : record.faceRanges) {
            const int m = range.value;
            // The index is checked against this record's materials before it is used; a material
            // without a texture gives -1, like no material.
            const bool textured = m >= 0 && std::size_t(m) < record.materials.size()
                                  && record.materials[std::size_t(m)].hasTexture;
            const int global = textured ? materialBase + m : -1;
            // A range naming a material past the plate's own cannot be sliced.
            if (m != -1 && (materialBase + m < -1 || materialBase + m > materialCount - 1))
                textureIndexOutOfRange = true;
            // lastFace is inclusive. The array ends with this object's faces at this point, so a
            // range that runs too far is cut off and cannot mark infill faces.
            for (int f = std::max(range.firstFace, 0); f <= range.lastFace; ++f)
                if (faceBase + std::size_t(f) < faceTextures.size())
                    faceTextures[faceBase + std::size_t(f)] = global;
        }

        if (smartInfill) {
            const int entry = 2 * k + 1;
            // value() yields null or 0 for a missing entry, and then no infill is added. A facet
            // has 3 vertices of 3 floats, so a count of 2 reads 6 vertices, or 18 floats.
            const float *part = infillBuffers.value(entry, nullptr);
            const int count = infillCounts.value(entry, 0);
            for (int i = 0; part && i < 3 * count; ++i) {
                positions.insert(positions.end(),
                                 {double(part[3 * i]), double(part[3 * i + 1]), double(part[3 * i + 2])});
                colours.insert(colours.end(), {1.0f, 1.0f, 1.0f});
                textureCoords.insert(textureCoords.end(), {-1.0f, -1.0f});
            }
            if (part)
                faceTextures.resize(faceTextures.size() + std::size_t(count), -1);
        }
        materialBase += int(record.materials.size());
    }
}

QString colourTextureBaseName(const QString &texturePath)
{
    QString name = safeTextureFileName(QFileInfo(texturePath).fileName());
    // Only the last ending goes: a.png.jpg becomes a.png here, while a name that is nothing but
    // .JPG ends up empty and gets the fallback below.
    name.remove(QRegularExpression(QStringLiteral("\\.(jpg|png)$"), QRegularExpression::CaseInsensitiveOption));
    if (name.isEmpty())
        name = QStringLiteral("texture");
    return name;
}

QStringList writeColourMaterialFile(const QString &folder, const QVector<TexturedShapeData *> &models,
                                    const QString &defaultPicture)
{
    // The engine reads the folder's files as whole: each is written whole
    // or not at all, and an earlier run's file of that name never stands in.
    QStringList paths;
    const QString materialFile = folder + QStringLiteral("/output.mtl");
    QFile::remove(materialFile);
    QByteArray text = "# File created by VOZuveza ver 1.0";
    int number = 0;
    for (const TexturedShapeData *record : models) {
        for (const TextureMaterial &material : record->materials) {
            text += "\n\nnewmtl " + QByteArray::number(number++) + "\n";
            if (material.hasTexture) {
                const QString base = colourTextureBaseName(material.texture.path());
                const QString picture = folder + QLatin1Char('/') + base + QStringLiteral(".png");
                const QImage image = material.texture.image();
                if (!voz::platform::writeWholeFile(picture, [&image](QIODevice &file) { return image.save(&file, "PNG"); }))
                    QFile::remove(picture);
                if (QFile::exists(picture)) {
                    text += "map_Kd " + (base + QStringLiteral(".png")).toUtf8() + "\n";
                    paths << picture;
                } else {
                    // The empty entry keeps the list aligned, so paths[i] still belongs to
                    // material i.
                    paths << QString();
                }
            } else {
                text += "map_Kd default.png\n";
                voz::platform::copyFileNoReplace(defaultPicture, folder + QStringLiteral("/default.png"));
                paths << folder + QStringLiteral("/default.png");
            }
        }
    }
    // This entry bears the same -1 that build gives to faces without a texture.
    text += "newmtl -1";
    if (!voz::platform::writeWholeFile(materialFile, text))
        return QStringList();
    return paths;
}
