/*
 * Writes the records in passes, because a PLY header must state its counts before any data. The
 * first pass counts vertices and faces and gives each distinct texture a number and a file name;
 * then the records are checked, the header written and the images saved. The last two passes write
 * vertices and faces and must visit exactly what was counted. The flag ok carries the first
 * failure through all later steps, which then write nothing more.
 */
#include "PLYFileWriter.h"

#include "PlyWriter.h"
#include "TextureFileName.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Material -1 means none and gives false, so callers may pass a range's material directly.
bool materialIsTextured(const ModelDataRecord &r, int material)
{
    return material >= 0 && material < r.materials.size() && r.materials.at(material).texture.hasTexture;
}

bool hasTexturedMaterial(const ModelDataRecord &r)
{
    for (const TexturedModelMaterial &m : r.materials) {
        if (m.texture.hasTexture)
            return true;
    }
    return false;
}

}  // namespace

bool recordIsConsistent(const ModelDataRecord &r, bool needsTexCoords)
{
    // Widened before multiplying, so a large triangle count cannot overflow int.
    const qint64 corners = 3 * qint64(r.triangleCount);
    if (r.triangleCount < 0 || r.vertices.size() < corners || r.colors.size() < corners)
        return false;
    if (needsTexCoords && r.texCoords.size() < corners)
        return false;
    for (const MaterialFaceRange &range : r.faceRanges) {
        if (range.material < -1 || range.material >= r.materials.size())
            return false;
        // An empty range (first > last) passes whatever its bounds, since loops over it never run.
        // With 2 triangles, 0..1 passes and 0..2 is refused.
        if (range.first <= range.last && (range.first < 0 || range.last >= r.triangleCount))
            return false;
    }
    return true;
}

int PLYFileWriter::outputPLYFile_Binary(const QString &path, const ModelDataList &records)
{
    PlyWriter ply;
    if (!ply.create(path, PlyStorage::BinaryLittleEndian)) {
        writeFailure = ply.writeFailure();
        qDebug() << "PLYFileWriter::outputPLYFile_Binary : File path read fail......";
        return -1;
    }
    qDebug() << "PLYFileWriter::outputPLYFile_Binary : File path read success!!! Prepare to write data...";
    if (processRate)
        processRate->store(int(processRateStart), std::memory_order_relaxed);
    if (statusText)
        *statusText = QStringLiteral("Check model data information...");

    std::int64_t faces = 0, vertices = 0;
    // Distinct texture names in order of first appearance, each with the safe
    // file name it is written under (names from a model file never steer
    // where we write).
    QStringList names;
    QHash<QString, int> numberOf;
    QHash<QString, QString> fileOf;
    QSet<QString> usedFiles;
    QHash<QString, QImage> imageOf;
    for (const ModelDataRecord &r : records) {
        // The header counts what is written: each record's corners of its
        // triangles, and the faces of its ranges.
        vertices += 3 * std::int64_t(r.triangleCount);
        // The face pass walks the same ranges, so the count matches what is written. The clamp
        // keeps an inverted range such as 7..4 from subtracting 2 faces.
        for (const MaterialFaceRange &range : faceRangesOrWhole(r))
            faces += qMax(0, range.last - range.first + 1);
        for (const TexturedModelMaterial &m : r.materials) {
            // Textures are told apart by path alone: materials sharing a path share one number,
            // and the first one's image is saved.
            if (!m.texture.hasTexture || numberOf.contains(m.texture.path))
                continue;
            // The size before appending is the name's index, so the first texture is 0, the same
            // as the position of its TextureFile comment.
            numberOf.insert(m.texture.path, names.size());
            names.append(m.texture.path);
            QString file = safeTextureFileName(m.texture.path);
            const QString stem = QFileInfo(file).completeBaseName(), suffix = QFileInfo(file).suffix();
            // Compares in lower case because some file systems ignore case: after skin.png,
            // Skin.png becomes Skin_1.png. The stem stays that of the first candidate, so suffixes
            // do not pile up.
            for (int k = 1; usedFiles.contains(file.toLower()); ++k)
                file = QStringLiteral("%1_%2%3").arg(stem).arg(k).arg(suffix.isEmpty() ? QString() : "." + suffix);
            usedFiles.insert(file.toLower());
            fileOf.insert(m.texture.path, file);
            imageOf.insert(m.texture.path, m.texture.image);
        }
    }
    for (const ModelDataRecord &r : records) {
        // Texture coordinates are demanded only of records with a textured material; the face pass
        // relies on this check when it indexes the arrays.
        if (!recordIsConsistent(r, hasTexturedMaterial(r)))
            return -1;
    }
    // One texture anywhere gives every face the texture properties, since all rows of a PLY
    // element share one layout.
    const bool textured = !names.isEmpty();

    if (statusText)
        *statusText = QStringLiteral("Write header file and texture material data...");
    bool ok = ply.addComment("Created from DEZAdiderar");
    // The order of these comments defines the texture numbers, so it must follow names.
    for (const QString &name : qAsConst(names))
        ok = ok && ply.addComment("TextureFile " + fileOf.value(name).toUtf8());
    ok = ok && ply.addElement("vertex", vertices);
    for (const char *p : {"x", "y", "z"})
        ok = ok && ply.addScalarProperty(p, PlyType::Float32);
    for (const char *p : {"red", "green", "blue", "alpha"})
        ok = ok && ply.addScalarProperty(p, PlyType::UInt8);
    ok = ok && ply.addElement("face", faces);
    ok = ok && ply.addListProperty("vertex_indices", PlyType::UInt8, PlyType::Int32);
    if (textured) {
        ok = ok && ply.addListProperty("texcoord", PlyType::UInt8, PlyType::Float32);
        ok = ok && ply.addScalarProperty("texnumber", PlyType::Int32);
    }
    ok = ok && ply.writeHeader();
    if (!ok) {
        writeFailure = ply.writeFailure();
        return -1;
    }

    const QString folder = QFileInfo(path).absolutePath();
    // PLYFileReader looks for the images in the PLY's own folder under the names in the comments.
    for (const QString &name : qAsConst(names))
        imageOf.value(name).save(folder + QLatin1Char('/') + fileOf.value(name));

    if (statusText)
        *statusText = QStringLiteral("Write mesh information - Vertex...");
    const double total = double(vertices + faces);
    double counter = 0;
    auto step = [&] {
        if (processRate)
            processRate->store(progressValue(processRateStart, processRateEnd, counter, total),
                               std::memory_order_relaxed);
        counter += 1;
    };
    for (const ModelDataRecord &r : records) {
        for (int i = 0; i < 3 * r.triangleCount && ok; ++i) {
            const QVector3D &p = r.vertices.at(i);
            const QVector4D c = i < r.colors.size() ? r.colors.at(i) : QVector4D(1, 1, 1, 1);
            // Colour components from 0 to 1 are scaled and truncated, so 0.5 becomes 127. Alpha is
            // written as 255 whatever the record holds.
            ok = ply.write(p.x()) && ply.write(p.y()) && ply.write(p.z()) && ply.write(int(c.x() * 255))
                 && ply.write(int(c.y() * 255)) && ply.write(int(c.z() * 255)) && ply.write(255);
            step();
        }
    }

    if (statusText)
        *statusText = QStringLiteral("Write mesh information - Face...");
    // Triangles written by earlier records. Corners are not shared between triangles, so after a
    // record of 10 triangles, triangle 2 of the next one uses vertices 36, 37 and 38.
    std::int64_t before = 0;
    for (const ModelDataRecord &r : records) {
        for (const MaterialFaceRange &range : faceRangesOrWhole(r)) {
            const bool texturedRange = materialIsTextured(r, range.material);
            const int number = texturedRange ? numberOf.value(r.materials.at(range.material).texture.path) : -1;
            for (int j = range.first; j <= range.last && ok; ++j) {
                const double base = 3.0 * double(before + j);
                ok = ply.write(3) && ply.write(base) && ply.write(base + 1) && ply.write(base + 2);
                if (textured && ok) {
                    // The list length: three corners with two coordinates each.
                    ok = ply.write(6);
                    for (int k = 0; k < 3 && ok; ++k) {
                        // An untextured range must not read texCoords, which may be too short
                        // there; it gets a filler point and texture number -1.
                        const QVector2D t = texturedRange ? r.texCoords.at(3 * j + k) : QVector2D(0.5f, 0.5f);
                        ok = ply.write(t.x()) && ply.write(t.y());
                    }
                    ok = ok && ply.write(number);
                }
                step();
            }
        }
        // Advances by all the record's triangles, even if its ranges cover fewer, because all
        // their vertices were written.
        before += r.triangleCount;
    }
    qDebug() << "PLYFileWriter::outputPLYFile_Binary : write ply binary data done!!!";
    // Closing comes before the failure is fetched, so an error while closing is reported too.
    const bool closed = ply.close();
    writeFailure = ply.writeFailure();
    return ok && closed ? 0 : -1;
}
