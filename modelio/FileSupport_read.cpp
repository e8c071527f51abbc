// The STL, OBJ and PLY read steps of the model-file worker.
#include "FileSupport.h"

#include "platform/LargeBuffers.h"
#include "OBJFileReader.h"
#include "PLYFileReader.h"
#include "STLReader.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <atomic>
#include <cmath>

// Turns STL, OBJ and PLY files into model records. Each step gives its reader the worker's
// progress counter, parses, and adds to the list only after the parse succeeded, so a failed parse
// leaves the list as it was. STL takes one of two routes, binary facets written straight into the
// record or a double-precision mesh converted corner by corner; both work out normals afresh and
// refuse coordinates that are not finite. PLY checks all face indices first and then orders the
// faces by texture, so that each loaded texture covers one unbroken range.
int FileSupport::openFile_STL(const QString &path, ModelDataList &models)
{
    STLReader reader;
    reader.processRate = &progress;
    reader.stop = &m_cancelled;
    std::string error;
    stateText = QStringLiteral("Parse stl file...");
    int value = reader.parseSTLFile(path.toStdWString(), error);
    if (value < 0) {
        qDebug() << "readState " << value << "_errorMessage " << QString::fromStdString(error);
        errorText = QString::fromStdString(error);
        return value;
    }
    stateText = QStringLiteral("Load model data from file...");
    const QVector4D grey(0.713725f, 0.713725f, 0.713725f, 1);
    auto nonFinite = [this] {
        errorText = QStringLiteral("STL file holds coordinates that are not finite numbers");
        qDebug() << "FileSupport::openFile_STL :" << errorText;
        stateText = QStringLiteral("Done!!");
        return -1;
    };
    if (reader.fileKind() == 2) {
        // Binary facets go straight into the record: no double-precision
        // mesh between the file and the corners. Ranges of facets are
        // converted on several threads, each into its own slots.
        const qint32 n = reader.binaryFacetCount(error);
        if (n < 0) {
            errorText = QString::fromStdString(error);
            return -1;
        }
        ModelDataRecord record;
        // Sized in full, not just reserved: the ranges write by index, in whatever order they run,
        // and the buffers must not move under the pointers taken below.
        resizeLarge(record.vertices, std::size_t(3) * std::size_t(n));
        resizeLarge(record.normals, std::size_t(3) * std::size_t(n));
        QVector3D *corners = record.vertices.data();
        QVector3D *normals = record.normals.data();
        // Atomic because several ranges may clear it at once. Relaxed order is enough, as it
        // carries no other data and is read after the loop has returned.
        std::atomic<bool> finite{true};
        value = reader.forEachBinaryFacetRange(
            [&](qint32 first, qint32 count, const char *facets) {
                for (qint32 i = 0; i < count; ++i) {
                    // A binary STL facet takes 50 bytes: 12 of normal, 36 of corners and 2 of
                    // attributes. Facet 2 of a range starts at byte 100 and its corners at 112.
                    const char *f = facets + 50 * qint64(i) + 12;  // past the stored normal
                    float c[9];
                    for (int k = 0; k < 9; ++k) {
                        // Converts from the file's byte order and also copes with unaligned
                        // addresses, which the 50-byte stride produces.
                        c[k] = qFromLittleEndian<float>(f + 4 * k);
                        if (!std::isfinite(c[k])) {
                            finite.store(false, std::memory_order_relaxed);
                            return false;
                        }
                    }
                    // first is the range's place in the whole file, so ranges fill separate slots
                    // and need no lock: first 1000 and i 2 give corner 3006.
                    const std::size_t at = 3 * (std::size_t(first) + std::size_t(i));
                    const QVector3D a(c[0], c[1], c[2]), b(c[3], c[4], c[5]), d(c[6], c[7], c[8]);
                    corners[at] = a;
                    corners[at + 1] = b;
                    corners[at + 2] = d;
                    const QVector3D normal = triangleNormal(a, b, d);
                    normals[at] = normals[at + 1] = normals[at + 2] = normal;
                }
                return true;
            },
            error);
        // Tested before value, so that the user gets this reason and not what the stopped loop
        // reported.
        if (!finite.load())
            return nonFinite();
        if (value < 0) {
            errorText = QString::fromStdString(error);
            return value;
        }
        stateText = QStringLiteral("Transfer model data...");
        const int triangles = int(n);
        record.triangleCount = triangles;
        // One colour for the record saves a four-float colour per corner, 48 bytes a triangle.
        if (singleColorRecords) {
            record.singleColor = true;
            record.cornerColor = grey;
        } else {
            reserveLarge(record.colors, std::size_t(record.vertices.size()));
            record.colors.fill(grey, record.vertices.size());
        }
        // The last index is inclusive and -1 stands for no material: 12 triangles give {-1, 0,
        // 11}.
        record.faceRanges.append({-1, 0, triangles - 1});
        models.append(std::move(record));
        stateText = QStringLiteral("Done!!");
        return 0;
    }
    TriangleMesh mesh;
    value = reader.to_triangle_mesh(mesh, error);
    if (value < 0) {
        qDebug() << "meshReadState " << value << "_errorMessage " << QString::fromStdString(error);
        errorText = QString::fromStdString(error);
        return value;
    }
    stateText = QStringLiteral("Transfer model data...");
    ModelDataRecord record;
    const int n = mesh.triangleCount();
    record.triangleCount = n;
    record.vertices.reserve(3 * n);
    record.normals.reserve(3 * n);
    if (singleColorRecords) {
        record.singleColor = true;
        record.cornerColor = grey;
    } else {
        record.colors.reserve(3 * n);
    }
    for (const Triangle &t : mesh.triangles()) {
        QVector3D p[3];
        for (int k = 0; k < 3; ++k) {
            const Point3d &v = t.vertex(k);
            // The finite test has to follow the narrowing: 1e39 is finite as a double but not as a
            // float. An early return drops the local record, so the corners already appended never
            // reach the list.
            p[k] = QVector3D(float(v[0]), float(v[1]), float(v[2]));
            // A coordinate that is not a finite number (also one beyond the
            // float range) makes the file damaged, not an empty model.
            if (!std::isfinite(p[k].x()) || !std::isfinite(p[k].y()) || !std::isfinite(p[k].z()))
                return nonFinite();
            record.vertices.append(p[k]);
        }
        const QVector3D normal = triangleNormal(p[0], p[1], p[2]);
        record.normals << normal << normal << normal;
        if (!singleColorRecords)
            record.colors << grey << grey << grey;
    }
    record.faceRanges.append({-1, 0, n - 1});
    models.append(record);
    stateText = QStringLiteral("Done!!");
    return 0;
}

// Loads through the OBJ reader and translates its result into the worker's codes. Failures are
// sorted into bad vertex line, bad face line and everything else; the line number goes only to the
// debug log.
int FileSupport::openFile_OBJ(const QString &path, ModelDataList &models)
{
    if (path.isEmpty())
        return -1;
    OBJFileReader reader;
    reader.processRate = &progress;
    reader.statusText = &stateText;
    int line = 0;
    const int value = reader.loadOBJFile(path, line, mergeObjGroups);
    if (value < 0) {
        qDebug() << "FileSupport::openFile_OBJ : failed at line" << line;
        if (value == OBJFileReader::BadVertexLine)
            return -53022;
        if (value == OBJFileReader::BadFaceLine)
            return -53023;
        return -53021;
    }
    reader.outputModelData(models);
    // The geometry has been handed over by now, so a missing material library or texture is only a
    // warning. Both codes are positive, which run() counts as success.
    if (reader.mtllibSeen && !reader.libraryLoaded) {
        warning = true;
        return 53021;
    }
    if (reader.libraryLoaded && reader.libraryTextureFailed) {
        warning = true;
        return 53022;
    }
    return value;
}

namespace {

// Whether every index a face names lies inside the reader's tables.
bool plyFacesAreValid(const PLYFileReader &r)
{
    const auto vertices = r.vertexData.size();
    const bool colors = !r.colorData.empty();
    const auto texCoords = r.texCoordData.size();
    for (const FaceInfo &f : r.faceInfoData) {
        for (int k = 0; k < 3; ++k) {
            const int v = f.vertexIndices[std::size_t(k)];
            // Colours are looked up by vertex index, so when there is a colour table it must reach
            // as far as the vertices used.
            if (v < 0 || std::size_t(v) >= vertices || (colors && std::size_t(v) >= r.colorData.size()))
                return false;
            const int t = f.texCoordIndices[std::size_t(k)];
            // Texture coordinates matter only for a face that names a texture; the others get a
            // fixed coordinate and their indices are never used.
            if (texCoords > 0 && f.texNumber >= 0 && (t < 0 || std::size_t(t) >= texCoords))
                return false;
        }
        // With no texture names, only negative numbers pass.
        if (f.texNumber >= r.textureNames.size())
            return false;
    }
    return true;
}

}  // namespace

int FileSupport::openFile_PLY(const QString &path, ModelDataList &models)
{
    PLYFileReader reader;
    reader.processRate = &progress;
    reader.processRateStart = 0;
    // Parsing takes the first half of the progress and appendFace() the second.
    reader.processRateEnd = 50;
    stateText = QStringLiteral("Parser PLY file...");
    std::string message;
    const int value = reader.loadPLYFile(path.toStdWString(), message);
    if (value < 0) {
        errorText = QString::fromStdString(message);
        return -53021;
    }
    if (!plyFacesAreValid(reader)) {
        errorText = QStringLiteral("PLY mesh information has something wrong...");
        return -53021;
    }
    stateText = QStringLiteral("Construct model file...");
    const int n = int(reader.faceInfoData.size());
    const bool hasTexCoords = !reader.texCoordData.empty();
    // Without both names and coordinates, all faces go the untextured way.
    const bool byTexture = !reader.textureNames.isEmpty() && hasTexCoords;
    ModelDataRecord record;
    record.triangleCount = n;
    record.vertices.reserve(3 * n);
    record.normals.reserve(3 * n);
    record.colors.reserve(3 * n);
    if (hasTexCoords)
        record.texCoords.reserve(3 * n);

    // Grouping lets one range describe each texture. Faces with textures 0, 1, 0, -1 are written
    // in the order 0, 2, 1, 3, giving the ranges {0, 0, 1}, {1, 2, 2} and {-1, 3, 3} if both
    // images load.
    std::vector<std::vector<int>> textureGroups(std::size_t(reader.textureNames.size()));
    std::vector<int> untextured;
    for (int i = 0; i < n; ++i) {
        const int number = reader.faceInfoData[std::size_t(i)].texNumber;
        if (byTexture && number >= 0)
            textureGroups[std::size_t(number)].push_back(i);
        else
            untextured.push_back(i);
    }

    // Counts the faces written so far, which is also the record index of the next one; the ranges
    // below are cut from it.
    int c = 0;
    auto appendFace = [&](int face, bool textured) {
        const FaceInfo &f = reader.faceInfoData[std::size_t(face)];
        QVector3D p[3];
        for (int k = 0; k < 3; ++k) {
            const int v = f.vertexIndices[std::size_t(k)];
            const auto &xyz = reader.vertexData[std::size_t(v)];
            p[k] = QVector3D(xyz[0], xyz[1], xyz[2]);
            record.vertices.append(p[k]);
            if (!reader.colorData.empty()) {
                const auto &rgb = reader.colorData[std::size_t(v)];
                record.colors.append(QVector4D(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1));
            } else {
                // White fills in for a missing colour table, so that colours stay at one per
                // corner.
                record.colors.append(QVector4D(1, 1, 1, 1));
            }
            if (textured) {
                const auto &uv = reader.texCoordData[std::size_t(f.texCoordIndices[std::size_t(k)])];
                record.texCoords.append(QVector2D(uv[0], uv[1]));
            } else if (hasTexCoords) {
                // A filler keeps texCoords in step with the vertices: the list is either empty or
                // has one entry per corner.
                record.texCoords.append(QVector2D(0.5f, 0.5f));
            }
        }
        const QVector3D normal = triangleNormal(p[0], p[1], p[2]);
        record.normals << normal << normal << normal;
        ++c;
        // 30 of 120 faces give 62. n is not zero here, since a face is being added.
        progress.store(int(50.0 * c / n + 50), std::memory_order_relaxed);
    };

    if (byTexture) {
        for (int i = 0; i < reader.textureNames.size(); ++i) {
            const QString name = QString::fromUtf8(reader.textureNames.at(i));
            const QString imagePath = QString::fromUtf8(reader.texturePaths.at(i));
            const QImage image(imagePath);
            // Faces of an image that does not load join the untextured ones, which is why those
            // are written after this loop. No material is added for it.
            if (image.isNull()) {
                qDebug() << "FileSupport::openFile_PLY : can't load image by input path";
                qDebug() << "path " << imagePath;
                untextured.insert(untextured.end(), textureGroups[std::size_t(i)].begin(),
                                  textureGroups[std::size_t(i)].end());
                continue;
            }
            TexturedModelMaterial material;
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            // "wood.png" gives the material name "wood", while texture.path keeps the name in
            // full.
            material.name = dot >= 0 ? name.left(dot) : name;
            material.texture.hasTexture = true;
            material.texture.path = name;
            material.texture.image = image;
            record.materials.append(material);
            const int first = c;
            for (int face : textureGroups[std::size_t(i)])
                appendFace(face, true);
            // Uses the material's own position and not i, because skipped textures leave no
            // material: if texture 0 fails to load, texture 1 becomes material 0.
            record.faceRanges.append({record.materials.size() - 1, first, c - 1});
        }
    }
    record.materialCount = record.materials.size();
    const int first = c;
    for (int face : untextured)
        appendFace(face, false);
    // Added even when no face is left over: 8 faces, all textured, give {-1, 8, 7}, an empty
    // range.
    record.faceRanges.append({-1, first, c - 1});
    models.append(record);
    return value;
}
