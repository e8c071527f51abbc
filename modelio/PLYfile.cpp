#include "PLYfile.h"

#include "OBJFileReader.h"
#include "PlyReader.h"

#include <array>

PLYfile::~PLYfile()
{
    for (Facet *f : m_facets)
        delete f;
}

std::vector<Facet *> PLYfile::takeFacets()
{
    std::vector<Facet *> out;
    out.swap(m_facets);
    return out;
}

void PLYfile::read(const QString &path)
{
    PlyReader ply;
    if (!ply.open(path) || !ply.readHeader())
        return;
    for (const QByteArray &comment : ply.comments()) {
        const QList<QByteArray> words = comment.simplified().split(' ');
        if (words.size() >= 3)
            m_suiteFile = words.at(2) == "VOZuveza";
    }
    std::vector<QVector3D> positions;
    std::vector<QVector4D> colors;
    std::array<float, 6> scratch{};
    std::vector<int> corners;
    std::vector<std::array<int, 3>> faces;
    const char *const names[] = {"x", "y", "z", "red", "green", "blue"};
    for (int i = 0; i < 6; ++i) {
        ply.setReadCallback("vertex", names[i],
                            [&](const PlyArgument &a) {
                                scratch[std::size_t(a.item)] = float(a.value);
                                if (a.item == 2)
                                    positions.emplace_back(scratch[0], scratch[1], scratch[2]);
                                else if (a.item == 5)
                                    colors.emplace_back(scratch[3] / 255, scratch[4] / 255, scratch[5] / 255, 1);
                                return true;
                            },
                            i);
    }
    auto face = [&](const PlyArgument &a) {
        if (a.valueIndex >= 0)
            corners.push_back(int(a.value));
        if (a.valueIndex == a.length - 1) {
            for (std::size_t i = 1; i + 1 < corners.size(); ++i)
                faces.push_back({{corners[0], corners[i], corners[i + 1]}});
            corners.clear();
        }
        return true;
    };
    ply.setReadCallback("face", "vertex_indices", face, 9);
    ply.setReadCallback("face", "vertex_index", face, 9);
    ply.read();  // a damaged file keeps what came before the damage

    m_hasColors = !colors.empty() && colors.size() == positions.size();
    ModelVUR3D working;
    for (const auto &f : faces) {
        if (f[0] < 0 || f[1] < 0 || f[2] < 0 || std::size_t(f[0]) >= positions.size()
            || std::size_t(f[1]) >= positions.size() || std::size_t(f[2]) >= positions.size())
            continue;  // a face naming a vertex the file does not hold
        const QVector3D &a = positions[std::size_t(f[0])], &b = positions[std::size_t(f[1])],
                        &c = positions[std::size_t(f[2])];
        const QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
        working.addFace({f[0], f[1], f[2]}, normal);
        // The facet list gives the loader front its flat vertex lists.
        m_facets.push_back(new Facet(a, b, c, normal));
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (m_hasColors)
            working.addVertex(positions[i], colors[i]);
        else
            working.addVertex(positions[i]);
    }
    if (m_hasColors)
        working.setColorBinding(2);
    working.setIndexedMode(1);
    working.setNormalBinding(3);
    working.setFaceMode(true);
    model = working;
}

bool readPlyForLoader(const QString &path, LoaderReaders::PlyResult &result)
{
    PLYfile reader;
    reader.read(path);
    result.model = reader.model;
    result.facets = reader.takeFacets();
    result.hasVertexColors = reader.hasVertexColors();
    result.suiteFile = reader.isSuiteFile();
    return true;
}

bool readObjForLoader(const QString &path, std::vector<ModelVUR3D> &models)
{
    OBJFileReader reader;
    int line = 0;
    if (reader.loadOBJFile(path, line, true) < 0)
        return false;
    reader.outputIndexedModels(models);
    return true;
}
