/*
 * Loads a PLY file by registering one callback per property with PlyReader and letting its read()
 * push the values in. Values gather in scratch arrays, and when a vertex triple or a face list is
 * complete it is flushed to the result tables. Polygons are cut into triangle fans, and their
 * texture coordinates are cut the same way, so both tables stay in step. Only after the read are
 * triangles tied to their texture coordinates and texture numbers.
 */
#include "PLYFileReader.h"

#include "PlyReader.h"

#include <QString>
#include <cstdio>
#include <iostream>

namespace {

// Vertex items: x y z, nx ny nz, red green blue; face items follow.
enum Item { ItemX = 0, ItemCorners = 9, ItemTexCoord = 10, ItemTexNumber = 11 };
// The position in this array is passed on as the callback's item, so its order must match Item:
// item / 3 is the group, item % 3 the component.
const char *const vertexProperties[] = {"x", "y", "z", "nx", "ny", "nz", "red", "green", "blue"};

}  // namespace

void PLYFileReader::progressStep()
{
    m_progressCount += 1;
    if (processRate)
        processRate->store(progressValue(processRateStart, processRateEnd, m_progressCount, m_progressTotal),
                           std::memory_order_relaxed);
}

void PLYFileReader::endCornerList()
{
    // Cuts the polygon into a fan around its first corner: corners 4 5 6 7 give (4,5,6) and
    // (4,6,7). A list of fewer than three corners gives no triangle.
    for (std::size_t i = 1; i + 1 < m_cornerScratch.size(); ++i) {
        FaceInfo f;
        f.vertexIndices = {{m_cornerScratch[0], m_cornerScratch[i], m_cornerScratch[i + 1]}};
        faceInfoData.push_back(f);
    }
    m_cornerScratch.clear();
    // Counts one step per polygon, not per triangle, because the total comes from the header's
    // face count.
    progressStep();
}

void PLYFileReader::endTexCoordList()
{
    // Values are u, v pairs; an odd last value is dropped by the division.
    const std::size_t pairs = m_texScratch.size() / 2;
    // Repeats the fan of endCornerList with three entries per triangle, so a quad's 8 values
    // become 6 entries.
    for (std::size_t i = 1; i + 1 < pairs; ++i) {
        for (std::size_t k : {std::size_t(0), i, i + 1})
            texCoordData.push_back({{m_texScratch[2 * k], m_texScratch[2 * k + 1]}});
    }
    m_texScratch.clear();
}

// The tables are appended to and not cleared here, so use a fresh object for each file.
int PLYFileReader::loadPLYFile(const std::wstring &widePath, std::string &message)
{
    std::cout << "------------- into -------------------- " << std::endl;
    message = "Normal!";
    const QString path = QString::fromStdWString(widePath);
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = cut >= 0 ? path.left(cut) : path;

    PlyReader ply;
    auto failWith = [&](const char *text) {
        std::fflush(stdout);
        if (!ply.error().isEmpty())
            std::cerr << "RPly: " << ply.error().toStdString() << std::endl;
        message = text;
        return -1;
    };
    if (!ply.open(path))
        return failWith("Can't open PLY file...");
    if (!ply.readHeader())
        return failWith("Can't read header of PLY file");

    m_progressTotal = 0;
    // Just these two elements advance progressStep, so other elements must stay out of the total.
    for (const PlyElement &e : ply.elements()) {
        if (e.name == "vertex" || e.name == "face")
            m_progressTotal += double(e.count);
    }
    m_progressCount = 0;
    if (processRate)
        processRate->store(int(processRateStart), std::memory_order_relaxed);

    // Names and paths are appended together, so a texture number indexes both lists.
    for (const QByteArray &comment : ply.comments()) {
        const QList<QByteArray> words = comment.simplified().split(' ');
        if (words.size() >= 2 && words.at(0) == "TextureFile") {
            textureNames.append(words.at(1));
            texturePaths.append(folder.toUtf8() + '/' + words.at(1));
        }
    }

    for (int i = 0; i < 9; ++i) {
        ply.setReadCallback("vertex", vertexProperties[i],
                            [this](const PlyArgument &a) {
                                // One scratch triple serves positions, normals and colours. It is
                                // flushed at the third component, so a group has to arrive
                                // complete and in order; item 5 (nz) flushes a normal, for
                                // example.
                                const int slot = int(a.item % 3);
                                m_vertexScratch[std::size_t(slot)] = float(a.value);
                                if (slot == 2) {
                                    if (a.item == 2) {
                                        vertexData.push_back(m_vertexScratch);
                                        progressStep();
                                    } else if (a.item == 5) {
                                        normalData.push_back(m_vertexScratch);
                                    } else {
                                        colorData.push_back(m_vertexScratch);
                                    }
                                }
                                return true;
                            },
                            i);
    }
    auto corners = [this](const PlyArgument &a) {
        // A negative index carries no corner. For an empty list it equals length - 1, so the list
        // still ends and is counted.
        if (a.valueIndex >= 0)
            m_cornerScratch.push_back(int(a.value));
        if (a.valueIndex == a.length - 1)
            endCornerList();
        return true;
    };
    // Both spellings occur in PLY files, so the same handler serves either.
    ply.setReadCallback("face", "vertex_index", corners, ItemCorners);
    ply.setReadCallback("face", "vertex_indices", corners, ItemCorners);
    ply.setReadCallback("face", "texcoord",
                        [this](const PlyArgument &a) {
                            if (a.valueIndex >= 0)
                                m_texScratch.push_back(float(a.value));
                            if (a.valueIndex == a.length - 1)
                                endTexCoordList();
                            return true;
                        },
                        ItemTexCoord);
    ply.setReadCallback("face", "texnumber",
                        [this](const PlyArgument &a) {
                            const int number = int(a.value);
                            // Fills up to the current triangle count, so a quad's number is stored
                            // twice. This needs the face's corners to arrive before its texnumber.
                            if (texNumberData.size() < faceInfoData.size())
                                texNumberData.resize(faceInfoData.size(), number);
                            return true;
                        },
                        ItemTexNumber);

    if (!ply.read())
        return failWith("PLY mesh information has something wrong...");

    const int triangles = int(faceInfoData.size());
    if (textureNames.size() == 1) {
        // With a single texture, numbers read from the file are replaced by 0.
        texNumberData.assign(std::size_t(triangles), 0);
        for (int k = 0; k < triangles; ++k) {
            faceInfoData[std::size_t(k)].texCoordIndices = {{3 * k, 3 * k + 1, 3 * k + 2}};
            faceInfoData[std::size_t(k)].texNumber = 0;
        }
    } else if (textureNames.size() > 1) {
        // Triangles after the last texnumber read get texture 0.
        if (texNumberData.size() < std::size_t(triangles))
            texNumberData.resize(std::size_t(triangles), 0);
        for (int k = 0; k < triangles; ++k) {
            // Triangle k owns entries 3k to 3k + 2, which holds when each face lists as many
            // coordinate pairs as corners.
            faceInfoData[std::size_t(k)].texCoordIndices = {{3 * k, 3 * k + 1, 3 * k + 2}};
            faceInfoData[std::size_t(k)].texNumber = texNumberData[std::size_t(k)];
        }
    }
    ply.close();
    hasNormals = !normalData.empty();
    hasColors = !colorData.empty();
    hasTexture = !textureNames.isEmpty() && !texNumberData.empty();
    std::cerr << "vertexDataPtr->size() " << vertexData.size() << std::endl;
    std::cerr << "faceInfoData->size() " << faceInfoData.size() << std::endl;
    return 0;
}
