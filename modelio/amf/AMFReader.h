#pragma once
// Reads a plain-XML AMF document with a stream reader into one mesh per
// object, for the loader front: vertex, triangle, object and material
// colours, textured triangle runs with their merged channel images, and the
// object groups this system stores in its own files.
#include "AmfRecords.h"
#include "FileReader.h"
#include "modelio/GroupLayer.h"
#include "modelio/STLfile.h"
#include "scene/ModelVUR3D.h"

#include <QColor>
#include <QVector4D>
#include <map>
#include <vector>

class QXmlStreamReader;

class AMFReader : public FileReader
{
public:
    AMFReader();

    bool read(const QString &path) override;
    bool check(const QString &path) override;

    std::vector<ModelVUR3D> models() const { return modelList; }
    std::vector<GroupLayer> groupLayers() const { return groupLayerList; }
    bool isOwnFile() const { return cadText == QLatin1String("VOZuveza"); }

private:
    enum ColorFlag { VertexColors = 1, TriangleColors = 2, ObjectColor = 4 };

    bool parse(QXmlStreamReader &xml);
    void startObject(QXmlStreamReader &xml);
    void endObject();
    QVector4D readColor(QXmlStreamReader &xml, bool stopAtMaterialEnd = false);
    void readMetadata(QXmlStreamReader &xml);
    void readGroupMetadata(QXmlStreamReader &xml);
    void readVertex(QXmlStreamReader &xml);
    bool readTriangle(QXmlStreamReader &xml);
    void readTexmap(QXmlStreamReader &xml);
    void readTexture(QXmlStreamReader &xml);
    void updateFaceRanges(int face);
    void applyMaterialColors();
    void finishObjects();

    std::map<unsigned, ModelVUR3D> objectMeshes;
    std::multimap<unsigned, unsigned> volumeMaterials;
    std::vector<ModelVUR3D> modelList;
    QString filePath;
    std::map<unsigned, QColor> materialColors;
    std::map<unsigned, int> objectColorFlags;
    int colorFlags = 0;
    bool pendingColor = false;
    bool objectColorAllowed = false;
    QColor lastColor;
    QVector4D colorVector;
    std::vector<GroupLayer> groupLayerList;
    bool triangleHasTexmap = false;
    std::vector<QVector2D> triangleTexCoords;
    std::vector<TexmapRecord> texmaps;
    std::map<int, AmfTexture> textures;
    bool previousHasTexmap = false;
    TexmapRecord currentTexmap, previousTexmap;
    int currentTexmapIndex = -1;
    std::vector<FaceRange> objectFaceRanges;

    ModelVUR3D mesh;
    std::vector<QVector3D> objectPositions;
    unsigned objectId = 0;
    bool volumeHasMaterial = false;
    unsigned volumeMaterial = 0;
};

// The loader front's AMF step: one reader per file.
bool readAmfForLoader(const QString &path, LoaderReaders::AmfResult &result);
