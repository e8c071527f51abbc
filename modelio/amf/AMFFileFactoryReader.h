#pragma once
// The model-file worker's AMF reader: parses a whole AMF document with
// RapidXML into one AmfModel per object, merges the channel textures of its
// texture maps into materials and applies volume material colours.
#include "AmfModel.h"
#include "AmfRecords.h"
#include "modelio/ProgressCounter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace rapidxml {
template <class Ch> class xml_node;
}

namespace AMFFileFactory {

class FileReader
{
public:
    virtual bool read(const QString &path) = 0;
    virtual QString readerName() const = 0;
    virtual bool check(const QString &path) = 0;
    virtual QString errorString() const = 0;
    virtual QStringList supportedSuffixes() const = 0;

protected:
    FileReader() = default;
    ~FileReader() = default;
};

class AMFReader : public FileReader
{
public:
    using Node = rapidxml::xml_node<char>;

    AMFReader();

    bool read(const QString &path) override;
    QString readerName() const override { return name; }
    bool check(const QString &path) override;
    QString errorString() const override { return error; }
    QStringList supportedSuffixes() const override { return suffixes; }

    QList<AmfModel> models() const { return modelList; }
    QString generatorText() const { return generator; }
    std::vector<AmfGroupLayer> groupLayers() const { return groups; }
    std::map<int, std::vector<int>> rangesOfMaterialIds() const { return rangesPerMaterialId; }

    ProgressCounter *progress = nullptr;
    QString *stateText = nullptr;

    void generateTextures();
    void assembleModels();

private:
    struct ObjectContext
    {
        AmfModel *model = nullptr;
        std::vector<AmfTexMap> texMaps;
        std::vector<int> materialIds;
        std::map<int, std::vector<int>> rangesPerMaterialId;
        bool vertexColorsSeen = false;
    };
    struct VolumeContext
    {
        int materialId = -1;
        std::vector<int> untexturedRanges;
        int triangles = 0;
        bool triangleColorsSeen = false;
        bool previousHasTexMap = false;
        AmfTexMap previousTexMap;
    };

    void report(int percent, const char *text = nullptr);
    bool loadDocument(const QString &path, std::vector<char> &buffer);
    bool checkTree(Node *doc);
    bool readObject(Node *element, ObjectContext &ctx);
    bool readVertices(Node *element, ObjectContext &ctx);
    bool readVertex(Node *element, ObjectContext &ctx);
    bool readVolume(Node *element, ObjectContext &ctx, VolumeContext &volume);
    bool readTriangle(Node *element, ObjectContext &ctx, VolumeContext &volume);
    bool readTexMap(Node *element, AmfTexMapEntry &entry);
    bool readColor(Node *element, AmfColor &color);
    bool readGroupMetadata(Node *element, std::vector<AmfGroupLayer> &layers);
    void readTextures(Node *root);
    void readMaterials(Node *root);

    QString generator;
    QString name = QStringLiteral("AMF Reader");
    QString error;
    QStringList suffixes{QStringLiteral("amf")};
    std::map<int, AmfModel> objects;
    QList<AmfModel> modelList;
    QString path;
    std::vector<AmfGroupLayer> groups;
    std::map<int, std::vector<int>> texMapsPerObject;
    std::map<int, std::vector<int>> materialIdsPerObject;
    std::map<int, std::vector<int>> rangesPerMaterialId;
    std::map<int, QVector4D> materialColours;
    std::vector<AmfTexMap> texMaps;
    std::map<int, AmfTexture> textures;
};

}  // namespace AMFFileFactory
