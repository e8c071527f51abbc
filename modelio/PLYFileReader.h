#pragma once
// Reads one PLY file into dense tables (vertex k at index k, triangles in the
// order polygons were split into fans) plus the texture names of the
// "TextureFile" header comments. Used by the model-file worker.
#include "ProgressCounter.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <string>
#include <vector>

struct FaceInfo
{
    std::array<int, 3> vertexIndices{{-1, -1, -1}};
    std::array<int, 3> texCoordIndices{{-1, -1, -1}};
    int texNumber = -1;
};

class PLYFileReader
{
public:
    // 0 with the message "Normal!", or -1 with the failure text.
    int loadPLYFile(const std::wstring &path, std::string &message);

    std::vector<std::array<float, 3>> vertexData;
    std::vector<std::array<float, 3>> normalData;
    std::vector<std::array<float, 3>> colorData;  // as read, 0..255 for byte colours
    std::vector<FaceInfo> faceInfoData;
    std::vector<std::array<float, 2>> texCoordData;
    std::vector<int> texNumberData;  // per triangle
    QList<QByteArray> textureNames;
    QList<QByteArray> texturePaths;  // PLY folder + "/" + name
    bool hasNormals = false;
    bool hasTexture = false;
    bool hasColors = false;

    ProgressCounter *processRate = nullptr;
    unsigned processRateStart = 0;
    unsigned processRateEnd = 100;

private:
    void progressStep();
    void endCornerList();
    void endTexCoordList();

    std::array<float, 3> m_vertexScratch{};
    std::vector<int> m_cornerScratch;
    std::vector<float> m_texScratch;
    double m_progressCount = 0;
    double m_progressTotal = 0;
};
