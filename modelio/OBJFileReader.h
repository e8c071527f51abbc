#pragma once
// Reads one Wavefront OBJ file (with at most one MTL library) into groups,
// each holding one triangle list per material, and hands them out as flat
// model records. Faces of more than three corners become triangle fans.
#include "MTLFileReader.h"
#include "ModelDataRecord.h"
#include "ProgressCounter.h"
#include "scene/ModelVUR3D.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <memory>
#include <vector>

// One corner of a face line: zero-based indices, -1 for none.
struct ObjCorner
{
    int v = -1;
    int vt = -1;
    int vn = -1;
};

struct ObjTriangle
{
    int v[3] = {-1, -1, -1};
    int vt[3] = {-1, -1, -1};
    int vn[3] = {-1, -1, -1};
};

struct MaterialFaceList
{
    std::vector<int> triangles;  // positions in the reader's triangle list
    std::shared_ptr<MtlMaterial> material;
};

struct ObjGroup
{
    QString name;
    // Lists by material name, in the order they were made.
    std::vector<std::pair<QString, std::unique_ptr<MaterialFaceList>>> lists;
    MaterialFaceList *list(const std::shared_ptr<MtlMaterial> &material);
};

class OBJFileReader
{
public:
    // Codes of a rejected load.
    enum { BadVertexLine = -53011, BadFaceLine = -53012, BadContinuation = -555555, CannotOpen = -1 };

    OBJFileReader();
    ~OBJFileReader();
    OBJFileReader(const OBJFileReader &) = delete;
    OBJFileReader &operator=(const OBJFileReader &) = delete;

    // 0 or 1 when read (1: the last handled line was an mtllib that loaded
    // nothing); negative when rejected. A file that cannot be opened is
    // CannotOpen: nothing was read, so it is no success.
    int loadOBJFile(const QString &path, int &lineCount, bool mergeGroups);
    // Appends one record per group.
    void outputModelData(ModelDataList &models) const;
    // Appends one indexed mesh per group (each vertex and texture coordinate
    // once per group), for the loader front.
    void outputIndexedModels(std::vector<ModelVUR3D> &models) const;

    int groupCount() const { return int(m_groups.size()); }

    bool mtllibSeen = false;
    bool libraryLoaded = false;
    bool libraryTextureFailed = false;
    QStringList errors;

    ProgressCounter *processRate = nullptr;
    unsigned processRateStart = 0;
    unsigned processRateEnd = 100;
    QString *statusText = nullptr;

private:
    struct Span
    {
        const char *b;
        const char *e;
        bool empty() const { return b == e; }
    };

    void setStatus(const char *text) const;
    void resetReader();
    int vHandler(const std::vector<Span> &pieces);
    int vtHandler(const std::vector<Span> &pieces);
    int vnHandler(const std::vector<Span> &pieces);
    void gHandler(const QString &name);
    void usemtlHandler(const QString &name);
    int mtllibHandler(const QString &argument);
    int fHandler(const QByteArray &argument, const std::vector<Span> &pieces);
    // 1 corner made, 0 corner left out, -1 the face fails.
    int corner(const Span &piece, ObjCorner &out);
    bool index(const Span &text, int count, int &out) const;
    ObjGroup *groupNamed(const QString &name);
    void dropEmptyEntries();
    void mergeAllGroups();
    void foldSharedTextures();

    std::vector<QVector3D> m_positions;
    std::vector<QVector3D> m_colors;
    std::vector<QVector2D> m_texCoords;
    std::vector<QVector3D> m_normals;
    std::vector<ObjTriangle> m_triangles;
    std::vector<std::unique_ptr<ObjGroup>> m_groups;
    QHash<QString, ObjGroup *> m_groupByName;
    ObjGroup *m_group = nullptr;
    std::shared_ptr<MtlMaterial> m_material;
    MaterialFaceList *m_list = nullptr;
    std::shared_ptr<MtlMaterial> m_defaultMaterial;
    MTLFileReader m_library;
    bool m_hasColors = false;
    bool m_firstFacePending = true;
    QString m_lastMtllibName = QStringLiteral("NoMaterialFileUse");
    QString m_folder;
};
