#include "AmfFile.h"

#include "MeshFile.h"

#include <QFile>
#include <QHash>

#include <array>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

using Corner = std::array<float, 3>;

struct CornerHash
{
    std::size_t operator()(const Corner &c) const
    {
        quint32 bits[3];
        std::memcpy(bits, c.data(), sizeof bits);
        return qHashBits(bits, sizeof bits);
    }
};

constexpr int kFlushAt = 1 << 20;

bool flush(QFile &file, QByteArray &text, bool force = false)
{
    if (!force && text.size() < kFlushAt)
        return true;
    const bool written = file.write(text) == text.size();
    text.clear();
    return written;
}

// One object's mesh. The slicer finds a mesh's edges through the corners
// its triangles share, so equal corners become one vertex, as they do when
// it reads a mesh file of loose triangles.
bool writeMesh(QFile &file, QByteArray &text, const AmfObject &object, double centreX, double centreY)
{
    std::unordered_map<Corner, int, CornerHash> index;
    std::vector<int> triangles;
    triangles.reserve(size_t(object.triangleCount) * 3);
    char row[160];
    text += "<mesh>\n<vertices>\n";
    for (qint64 t = 0; t < object.triangleCount; ++t) {
        float corners[9];
        MeshFile::machineCorners(object.vertices + t * 9, centreX, centreY, corners);
        for (int c = 0; c < 3; ++c) {
            // Adding zero turns -0 into 0, which must find the same vertex.
            const Corner corner {corners[c * 3] + 0.0f, corners[c * 3 + 1] + 0.0f, corners[c * 3 + 2] + 0.0f};
            const auto found = index.emplace(corner, int(index.size()));
            if (found.second) {
                std::snprintf(row, sizeof row,
                              "<vertex><coordinates><x>%.9g</x><y>%.9g</y><z>%.9g</z></coordinates></vertex>\n",
                              double(corner[0]), double(corner[1]), double(corner[2]));
                text += row;
                if (!flush(file, text))
                    return false;
            }
            triangles.push_back(found.first->second);
        }
    }
    text += "</vertices>\n<volume>\n";
    for (size_t t = 0; t < triangles.size(); t += 3) {
        std::snprintf(row, sizeof row, "<triangle><v1>%d</v1><v2>%d</v2><v3>%d</v3></triangle>\n", triangles[t],
                      triangles[t + 1], triangles[t + 2]);
        text += row;
        if (!flush(file, text))
            return false;
    }
    text += "</volume>\n</mesh>\n";
    return true;
}

} // namespace

bool AmfFile::write(const QString &path, const QVector<AmfObject> &objects, double centreX, double centreY)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n";
    int id = 0;
    for (const AmfObject &object : objects) {
        if (!object.vertices || object.triangleCount <= 0)
            continue;
        text += QStringLiteral("<object id=\"%1\">\n<metadata type=\"slic3r.extruder\">%2</metadata>\n")
                    .arg(id++)
                    .arg(object.extruder)
                    .toUtf8();
        for (const auto &setting : object.settings)
            text += QStringLiteral("<metadata type=\"slic3r.%1\">%2</metadata>\n")
                        .arg(setting.first.toHtmlEscaped(), setting.second.toHtmlEscaped())
                        .toUtf8();
        if (!writeMesh(file, text, object, centreX, centreY))
            return false;
        text += "</object>\n";
    }
    text += "</amf>\n";
    return flush(file, text, true);
}
