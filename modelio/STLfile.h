#pragma once
// Loader front of the model readers: detects a file's kind by suffix and
// content, runs the matching reader and leaves the result in lists the view
// turns into scene objects. Also turns already-read textured records into
// meshes. One object serves one load, on the caller's thread.
#include "FacetList.h"
#include "GroupLayer.h"
#include "scene/GroupRecord.h"
#include "scene/ModelVUR3D.h"

#include <QColor>
#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>
#include <vector>

struct TexturedShapeData;
using RODIzezIzavozirIzivo = TexturedShapeData;

enum STL_Type {
    STL_NONE = 0,
    STL_ASCII = 1,
    STL_BINARY = 2,
    STL_AMF = 3,
    STL_3MF = 4,
    STL_PLY = 5,
    STL_OBJ = 6,
    STL_3CP = 12,
    STL_UNSUPPORTED = 13,
};

struct ObjectRecord
{
    ObjectRecord(const QVector3D &max, const QVector3D &min, const QVector3D &centre,
                 std::vector<QVector3D> &&vertices, const std::vector<QVector3D> &normals)
        : maxCorner(max), minCorner(min), centre(centre), vertices(std::move(vertices)), normals(normals)
    {
    }
    QVector3D maxCorner, minCorner, centre;
    std::vector<QVector3D> vertices;  // centred on the object's box
    std::vector<QVector3D> normals;
    int objectIndex = 0;
    float red = 0, green = 0, blue = 0, alpha = 0;
    bool hasColor = false;
};

struct MeshDataRecord
{
    MeshDataRecord(const QVector3D &max, const QVector3D &min, std::vector<QVector3D> &&vertices,
                   const std::vector<QVector3D> &normals)
        : maxCorner(max), minCorner(min), vertices(std::move(vertices)), normals(normals)
    {
    }
    QVector3D maxCorner, minCorner;
    std::vector<QVector3D> vertices;
    std::vector<QVector3D> normals;
};

// The readers other than STL plug in here; a kind without a reader loads
// nothing (AMF and 3MF then end as kind 0, as a failed read does).
struct LoaderReaders
{
    struct AmfResult
    {
        std::vector<ModelVUR3D> models;
        std::vector<GroupLayer> groupLayers;
        bool ownFile = false;
    };
    struct PlyResult
    {
        ModelVUR3D model;
        FacetList triangles;  // heap facets handed over to the loader, with their corners
        bool hasVertexColors = false;
        bool suiteFile = false;
    };
    std::function<bool(const QString &)> amfCheck;  // defaults to isAmfFile
    std::function<bool(const QString &, AmfResult &)> readAmf;
    std::function<bool(const QString &, std::vector<ModelVUR3D> &)> read3mf;
    std::function<bool(const QString &, PlyResult &)> readPly;
    std::function<bool(const QString &, std::vector<ModelVUR3D> &)> readObj;
};

class STLfile
{
public:
    STLfile();
    ~STLfile();
    STLfile(const STLfile &) = delete;
    STLfile &operator=(const STLfile &) = delete;

    // Process-wide; readers are registered once at start-up, before any load
    // runs on a worker thread.
    static LoaderReaders &readers();

    void loadFile(const QString &path);
    STL_Type checkSTLType(const QString &path, QString &text);
    void loadByType(const QString &path, STL_Type kind);
    // The records' meshes as models for the view, without their normals
    // (the view computes those from the corners).
    void loadTexturedModels(std::vector<RODIzezIzavozirIzivo *> records);

    STL_Type fileType() const { return m_kind; }
    bool isSuiteFile() const { return m_suiteFile; }
    bool colorFlag() const { return m_colorFlag; }
    MeshDataRecord meshData() const;
    // The same meshes handed over to the caller: the loader is left without
    // them (the view takes them so a large mesh is not copied on its way).
    MeshDataRecord takeMeshData();
    std::vector<ModelVUR3D> takeModels() { return std::move(m_models); }
    // Distinct corners of model i as its plate object holds them (centred on
    // their box), when the caller counted them; -1 otherwise.
    void setVertexCounts(std::vector<int> counts) { m_vertexCounts = std::move(counts); }
    int vertexCount(std::size_t model) const { return model < m_vertexCounts.size() ? m_vertexCounts[model] : -1; }
    const std::vector<ModelVUR3D> &models() const { return m_models; }
    std::vector<ObjectRecord *> objectRecords() const { return m_objectRecords; }
    std::vector<ObjectRecord *> threeMfObjectRecords() const { return m_threeMfObjectRecords; }
    GroupHistory groupHistory() const { return m_groupHistory; }
    GroupHistory faceRanges() const { return m_groupHistory; }
    const FacetList &facetList() const { return m_facets; }

    void clearTriangles();
    void releaseMeshData();

    static bool checkXmlTagPair(const QString &path, const QByteArray &open, const QByteArray &close);
    static void parseThreeFloats(const QByteArray &line, int keywordLength, QVector3D &out);

private:
    void dataFromFileASCIISTL(const QString &path);
    void dataFromFileBinarySTL(const QString &path);
    void dataFromFileAMF(const QString &path);
    void dataFromFile3MF(const QString &path);
    void dataFromFilePLY(const QString &path);
    void dataFromFileOBJ(const QString &path);
    void dataFromRODIzezIzavozirIzivo(const std::vector<RODIzezIzavozirIzivo *> &records);
    void buildObjectRecords(const std::vector<ModelVUR3D> &models, const std::vector<GroupLayer> &layers);
    void finishLoad(bool centre);
    void fillVertexLists();
    Facet *newFacet(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &n);
    void startFacetBlock(std::size_t capacity);
    void deleteFacets();
    void deleteObjectRecords();

    FacetList m_facets;
    QVector3D m_minCorner, m_maxCorner;
    std::vector<QVector3D> m_vertices;
    std::vector<QVector3D> m_normals;
    std::vector<ObjectRecord *> m_objectRecords;
    std::vector<ObjectRecord *> m_threeMfObjectRecords;
    std::vector<ModelVUR3D> m_models;
    std::vector<int> m_vertexCounts;
    GroupHistory m_groupHistory;
    STL_Type m_kind = STL_NONE;
    bool m_suiteFile = false;
    bool m_colorFlag = false;
    QColor m_defaultColor;

    // Facet storage: the STL loaders allocate in blocks (one allocation per
    // block instead of per facet); facets handed over one by one (PLY) are
    // kept singly. Both are released with the list.
    struct FreeBlock
    {
        void operator()(Facet *p) const;
    };
    std::vector<std::unique_ptr<Facet, FreeBlock>> m_facetBlocks;
    std::size_t m_blockUsed = 0;
    std::size_t m_blockSize = 0;
    std::vector<std::unique_ptr<Facet>> m_adoptedFacets;
};
