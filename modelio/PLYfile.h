#pragma once
// PLY reader of the loader front. Reads a fixed subset of PLY: in text files
// the vertex properties by name (x, y, z, nx, ny, nz, red, green, blue), in
// binary files the coordinates followed by one of four byte layouts chosen by
// their size; faces are triangles (a count and three indices). Binary faces
// with 8- or 16-bit indices become facets of `triangles`; every other face
// becomes a face of `model`.
#include "FacetList.h"
#include "STLfile.h"
#include "scene/ModelVUR3D.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

class Parser
{
public:
    virtual ~Parser();
};

class PLYfile : public Parser
{
public:
    PLYfile();
    ~PLYfile() override;
    PLYfile(const PLYfile &) = delete;
    PLYfile &operator=(const PLYfile &) = delete;

    void read(const QString &path);
    bool hasVertexColors() const { return hasColors; }
    bool isSuiteFile() const { return suiteFile; }
    FacetList triangleList() const { return triangles; }
    // A PLY model has no single colour: its colours are per vertex in `model`.
    QColor modelColor() const { return QColor(); }
    void setPropertyType(const QString &word);

    // Size in bytes of a type code, as the binary vertex layout counts it.
    static int typeSize(std::uint8_t code);

    FacetList triangles;  // binary files with 8- or 16-bit face indices; owned
    ModelVUR3D model;
    std::vector<QVector3D> positions;  // while reading
    std::vector<QVector3D> normals;  // text files only
    std::vector<QColor> colors;  // text files only
    std::uint8_t currentType = 16;
    std::uint8_t format = 0;  // 0 ascii, 1 big endian, 2 little endian
    bool suiteFile = false;
    bool hasColors = false;

private:
    struct Header
    {
        QStringList vertexProperties;
        qint64 vertexCount = 0;
        qint64 faceCount = 0;
        int vertexPropertyCount = 0;
        std::uint8_t coordinateType = 16;
        int extraSize = 0;
        std::uint8_t faceIndexType = 16;
        bool ended = false;
    };
    struct StoredFacet
    {
        std::array<int, 3> indices;
        QVector3D normal;
    };

    Header readHeader(QIODevice &file, bool binaryReader);
    void readBinary(QIODevice &file, const Header &header);
    void readText(const QString &path);
    void storeFacet(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void finish();

    std::vector<StoredFacet> m_stored;
    std::vector<QVector4D> m_binaryColors;
};

// The loader front's PLY and OBJ roads (its default readers).
bool readPlyForLoader(const QString &path, LoaderReaders::PlyResult &result);
bool readObjForLoader(const QString &path, std::vector<ModelVUR3D> &models);
