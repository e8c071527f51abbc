#pragma once
// Reader of a plain 3MF model document (the XML itself, not a zip package):
// one mesh per object, with per-triangle colours from colour groups and
// per-triangle texture coordinates and pictures from 2D texture groups.
// Texture pictures are looked up by file name beside the document. The
// document is streamed once through expat, so a model part of millions of
// triangles reads at the pace of the AMF reader.
#include "ProgressCounter.h"
#include "ThreeMFBuild.h"
#include "amf/FileReader.h"
#include "scene/ModelVUR3D.h"

#include <QColor>
#include <QMap>
#include <QVector2D>
#include <QVector4D>
#include <string>
#include <string_view>
#include <vector>

class AmfXmlPull;
class QIODevice;

class threeMFreader : public FileReader
{
public:
    threeMFreader();

    bool check(const QString &path) override;
    bool read(const QString &path) override;
    // The document from a device (a package's model part as it inflates),
    // its pictures looked up in pictureFolder; `size` is its length when
    // known, for the progress. More than maxBytes (when not negative) fails.
    bool read(QIODevice &document, const QString &pictureFolder, qint64 size = -1, qint64 maxBytes = -1);
    const std::vector<ModelVUR3D> &models() const { return modelList; }
    std::vector<ModelVUR3D> takeModels() { return std::move(modelList); }
    // Filled from start to end while a document is read.
    ProgressCounter *progress = nullptr;
    int progressStart = 0;
    int progressEnd = 100;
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

    bool readDocument(AmfXmlPull &xml, qint64 size);
    void readTexture(const AmfXmlPull &xml);
    void readTextureGroup(const AmfXmlPull &xml);
    void readTexCoord(const AmfXmlPull &xml);
    void readTriangle(const AmfXmlPull &xml, ModelVUR3D &mesh);

    void readPlacement(const AmfXmlPull &xml, bool buildItem);

    QString pictureFolder;
    std::vector<ModelVUR3D> modelList;
    ThreeMFBuild m_build;
    std::uint32_t m_objectId = 0;
    int m_triangleElements = 0;
    int m_baseMaterialGroups = 0;
    int m_textureElements = 0;
    std::string colorGroupId;
    QStringList colorStrings;
    std::string textureGroupIdText;
    QMap<int, TextureGroup> textureGroups;
    QMap<unsigned, TextureMaterial> textureMaterials;
    std::string currentPid;
    bool pendingColor = false;
    QColor lastColor;
    QVector4D colorVector;
    bool triangleHasTexCoords = false;
    std::vector<int> triangleCorners;
    std::vector<QVector2D> triangleTexCoords;
    std::vector<FaceRange> objectFaceRanges;
    std::vector<TextureMaterial> sharedMaterials;

    int previousPid = 0;
    bool previousHasTexCoords = false;
};

// The loader front's 3MF step.
bool read3mfForLoader(const QString &path, std::vector<ModelVUR3D> &models);
