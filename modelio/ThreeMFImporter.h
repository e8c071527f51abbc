#pragma once
// 3MF packages read through lib3mf: every mesh object's corners, per-triangle
// colours and texture coordinates are copied out, placed where the build puts
// them, then merged into one model record whose triangles are grouped by
// texture.
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QByteArray>
#include <QHash>
#include <QMatrix4x4>
#include <QSet>
#include <array>
#include <cstdint>
#include <vector>

struct ThreeMFMesh
{
    struct TriangleTexture
    {
        std::uint32_t textureId = 0;  // 0: no texture
        std::array<float, 3> u{{0, 0, 0}};
        std::array<float, 3> v{{0, 0, 0}};
    };
    struct CornerColors
    {
        std::array<std::array<std::uint8_t, 4>, 3> rgba{};  // red, green, blue, alpha per corner
    };

    std::uint32_t resourceId = 0;
    // Where the build puts the object (identity when no build item reaches it).
    QMatrix4x4 placement;
    std::vector<std::array<float, 3>> vertices;
    std::vector<TriangleTexture> triangleTextures;
    std::vector<CornerColors> triangleColors;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    QHash<std::uint32_t, TexturedModelMaterial::Texture> textures;
    QSet<std::uint32_t> usedTextureIds;
};

class ThreeMFImporter
{
public:
    ThreeMFImporter() = default;

    // 0 on success; otherwise the failing lib3mf call's code, or -1.
    int import3MF(const QByteArray &path, QByteArray &errorText);
    // Appends the merged record of every mesh with triangles (nothing when
    // there is none).
    void getModelDataList(ModelDataList &list);
    // Gives every mesh the placement the build gives its object.
    void applyPlacements(const QHash<std::uint32_t, QMatrix4x4> &placements);

    ProgressCounter *progress = nullptr;
    int progressStart = 0;
    int progressEnd = 100;
    std::vector<ThreeMFMesh> meshes;
};

// The model-file worker's 3MF step: import, then the merged record. A
// package lib3mf refuses is read from its model part when that part is
// whole: as any package when nothing of the model is lost, else with the
// result FileReadWithNotice and errorText telling the user what was lost.
int threeMfFileStep(const QString &path, ModelDataList &models, QString &errorText, ProgressCounter *progress);
