#pragma once
// Reader of a plain 3MF model document (the XML itself, not a zip package):
// one mesh per object, with per-triangle colours from colour groups and
// per-triangle texture coordinates and pictures from 2D texture groups.
// Texture pictures are looked up by file name beside the document.
#include "ThreeMFBuild.h"
#include "amf/FileReader.h"
#include "scene/ModelVUR3D.h"

#include <QColor>
#include <QMap>
#include <QVector2D>
#include <QVector4D>
#include <vector>

class QXmlStreamReader;

class threeMFreader : public FileReader
{
public:
    threeMFreader();

    bool check(const QString &path) override;
    bool read(const QString &path) override;
    std::vector<ModelVUR3D> models() const { return modelList; }
    // The build items and component objects of the document.
    const ThreeMFBuild &build() const { return m_build; }
    // What the document holds, to tell what a read could not carry over.
    int triangleElements() const { return m_triangleElements; }
    int baseMaterialGroups() const { return m_baseMaterialGroups; }
    int textureElements() const { return m_textureElements; }
    int texturesLoaded() const { return textureMaterials.size(); }

private:
    struct TextureGroup
    {
        int id = 0;
        int texid = 0;
        std::vector<QVector2D> coords;
    };

    void readTexture(const QXmlStreamReader &xml);
    void readTextureGroup(const QXmlStreamReader &xml);
    void readTexCoord(const QXmlStreamReader &xml);
    void readTriangle(const QXmlStreamReader &xml, ModelVUR3D &mesh);

    void readPlacement(const QXmlStreamReader &xml, bool buildItem);

    QString filePath;
    std::vector<ModelVUR3D> modelList;
    ThreeMFBuild m_build;
    std::uint32_t m_objectId = 0;
    int m_triangleElements = 0;
    int m_baseMaterialGroups = 0;
    int m_textureElements = 0;
    QString colorGroupId;
    QStringList colorStrings;
    QString textureGroupIdText;
    QMap<int, TextureGroup> textureGroups;
    QMap<unsigned, TextureMaterial> textureMaterials;
    QString currentPid;
    bool pendingColor = false;
    QColor lastColor;
    QVector4D colorVector;
    bool triangleHasTexCoords = false;
    std::vector<QVector2D> triangleTexCoords;
    std::vector<FaceRange> objectFaceRanges;
    std::vector<TextureMaterial> sharedMaterials;

    int previousPid = 0;
    bool previousHasTexCoords = false;
};

// The loader front's 3MF step.
bool read3mfForLoader(const QString &path, std::vector<ModelVUR3D> &models);
