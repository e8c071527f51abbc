#pragma once
// The model-file worker's AMF reader: streams an AMF document into one
// AmfModel per object (no tree of the whole document is held), merges the
// channel textures of its texture maps into materials and applies volume
// material colours.
#include "AmfModel.h"
#include "AmfRecords.h"
#include "modelio/ProgressCounter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

class QIODevice;
class AmfXmlPull;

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
    AMFReader();

    bool read(const QString &path) override;
    // Reads the document from an open device as it arrives (an entry of a
    // zip archive as it inflates); fileName gives the suffix tested, size
    // the expected length for progress. More than maxBytes (when not
    // negative) fails the document.
    bool read(QIODevice &device, const QString &fileName, qint64 size, qint64 maxBytes = -1);
    QString readerName() const override { return name; }
    bool check(const QString &path) override;
    QString errorString() const override { return error; }
    QStringList supportedSuffixes() const override { return suffixes; }

    QList<AmfModel> models() const { return modelList; }
    // The models, leaving the reader without them.
    QList<AmfModel> takeModels() { return std::move(modelList); }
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

    // The basic content a document must have: its first object's first mesh
    // has a vertex with coordinates or a volume with a triangle.
    struct FirstObjectCheck
    {
        bool hasCoordinates = false;
        bool hasTriangle = false;
    };

    void report(int percent, const char *text = nullptr);
    void reportPosition(const AmfXmlPull &xml);
    bool openDocument(const QString &path, QIODevice &file);
    bool hasSuffix(const QString &fileName);
    template <typename Open>
    bool readDocument(const QString &filePath, Open open, QIODevice &device, qint64 maxBytes);
    bool stream(QIODevice &device, bool wholeDocument, qint64 maxBytes);
    bool readRoot(AmfXmlPull &xml, bool wholeDocument, FirstObjectCheck &check);
    bool readObject(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check);
    bool readMesh(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check, bool &triangleColorsSeen);
    bool readVertices(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check);
    bool readVertex(AmfXmlPull &xml, ObjectContext &ctx, bool &hasCoordinates);
    bool readVolume(AmfXmlPull &xml, ObjectContext &ctx, VolumeContext &volume, bool &hasTriangle);
    bool readTriangle(AmfXmlPull &xml, ObjectContext &ctx, VolumeContext &volume);
    void readTexMap(AmfXmlPull &xml, AmfTexMapEntry &entry);
    void readColor(AmfXmlPull &xml, AmfColor &color);
    void readTexture(AmfXmlPull &xml);
    void readMaterial(AmfXmlPull &xml);
    void readMetadata(AmfXmlPull &xml);
    void readGroupLayer(AmfXmlPull &xml, std::vector<AmfGroupLayer> &layers);
    void keepObject(AmfModel &&model, const ObjectContext &ctx);
    // The current element's text up to its end (child elements skipped),
    // into a buffer reused from element to element.
    const std::string &elementText(AmfXmlPull &xml);
    float floatText(AmfXmlPull &xml);

    std::string textBuffer;
    qint64 documentSize = 0;
    std::size_t elementsRead = 0;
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
