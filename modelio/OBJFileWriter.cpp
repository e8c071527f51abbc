/*
 * Writes model records as an OBJ file and, when a group has a colour or texture material, an MTL
 * library with PNG textures beside it. Records are checked first, then buildGroup turns the loose
 * triangle corners of each into shared positions, texture coordinates and triangle lists per
 * material. The groups are written one after another with running offsets, because OBJ indices
 * count through the whole file. Text goes through TextOut, which buffers it and commits the file
 * only in finish(). The OBJ file is committed before the library is begun.
 */
#include "OBJFileWriter.h"

#include "PLYFileWriter.h"
#include "TextureFileName.h"
#include "platform/WholeFileCommit.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <array>
#include <charconv>
#include <map>
#include <unordered_map>

namespace {

// Components scaled by the key scale in single precision and truncated;
// elements with equal truncated components are one element. Comparing the
// components themselves (not a weighted sum of them) keeps distinct
// positions and colours from ever being merged by a collision.
template <int N>
using QuantKey = std::array<qint64, N>;

template <int N>
struct QuantHash
{
    // A weighted sum is enough here: keys that collide only share a bucket, since the map still
    // compares whole arrays. The unsigned arithmetic wraps, so negative components are fine. N may
    // be at most 4, the number of multipliers.
    std::size_t operator()(const QuantKey<N> &k) const
    {
        static const quint64 multipliers[4] = {108881, 150151, 181081, 151121};
        quint64 h = 0;
        for (int i = 0; i < N; ++i)
            h += multipliers[i] * quint64(k[std::size_t(i)]);
        return std::size_t(h);
    }
};

qint64 quantise(float v)
{
    // The cast cuts toward zero, so products of 0.9 and -0.9 both give 0 and the cell around zero
    // is twice as wide as the others.
    return qint64(float(OBJFileWriter::keyScale) * v);
}

QuantKey<3> keyOf(const QVector3D &v) { return {{quantise(v.x()), quantise(v.y()), quantise(v.z())}}; }
QuantKey<2> keyOf(const QVector2D &v) { return {{quantise(v.x()), quantise(v.y())}}; }
QuantKey<4> keyOf(const QVector4D &v)
{
    return {{quantise(v.x()), quantise(v.y()), quantise(v.z()), quantise(v.w())}};
}

// Returns, for each of the first count elements, its index in unique, which keeps the first
// element seen of each key in order of appearance. Inputs A, B, A give unique {A, B} and indices
// {0, 1, 0}.
template <int N, typename T>
std::vector<int> deduplicate(const QVector<T> &in, int count, std::vector<T> &unique)
{
    std::unordered_map<QuantKey<N>, int, QuantHash<N>> seen;
    seen.reserve(std::size_t(count));
    std::vector<int> indices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The size is taken before the push, so it is the index the new element is about to get.
        // For a known key emplace changes nothing and returns the earlier entry.
        const auto inserted = seen.emplace(keyOf(in.at(i)), int(unique.size()));
        if (inserted.second)
            unique.push_back(in.at(i));
        indices[std::size_t(i)] = inserted.first->second;
    }
    return indices;
}

struct ObjMaterialFaces
{
    // Decides what the library entry holds: 0 writes the name alone, 1 adds Kd, 2 adds Kd and
    // map_Kd.
    int kind = 1;  // 0 per-vertex colours, 1 colour, 2 texture
    QString name;
    QString textureName;
    QVector4D color{1, 1, 1, 1};
    QImage image;
    std::vector<int> triangles;
};

// Indices here are zero-based within the group; the file offsets are added on writing. The colors
// list runs parallel to positions.
struct ObjGroupModel
{
    std::vector<QVector3D> positions;
    std::vector<QVector4D> colors;
    std::vector<QVector2D> texCoords;
    std::vector<std::array<int, 6>> triangles;  // three positions, three texture coordinates
    std::vector<ObjMaterialFaces> materials;
};

// Relies on recordIsConsistent having passed, as corners, ranges and material numbers are used
// without further checks. Triangles without a material are split between colour materials made
// here and a final list that uses vertex colours.
ObjGroupModel buildGroup(const ModelDataRecord &r, int &faceColorCounter)
{
    ObjGroupModel g;
    const int corners = 3 * r.triangleCount;
    const std::vector<int> pos = deduplicate<3>(r.vertices, corners, g.positions);
    // White stays on every position that no vertex-coloured triangle touches.
    g.colors.assign(g.positions.size(), QVector4D(1, 1, 1, 1));
    bool textured = false;
    for (const TexturedModelMaterial &m : r.materials)
        textured = textured || m.texture.hasTexture;
    std::vector<int> tex;
    if (textured && !r.texCoords.isEmpty())
        tex = deduplicate<2>(r.texCoords, corners, g.texCoords);
    g.triangles.resize(std::size_t(r.triangleCount));
    for (int t = 0; t < r.triangleCount; ++t) {
        auto &tri = g.triangles[std::size_t(t)];
        for (int k = 0; k < 3; ++k) {
            tri[std::size_t(k)] = pos[std::size_t(3 * t + k)];
            // Corner k of triangle t is element 3 * t + k of the record's flat arrays, so corner 1
            // of triangle 2 is element 7. The -1 is not written out, because the group then has no
            // texture coordinates.
            tri[std::size_t(3 + k)] = tex.empty() ? -1 : tex[std::size_t(3 * t + k)];
        }
    }
    // One entry per record material, in the same order, so that range.material can index
    // g.materials directly below. Generated materials must be added after these.
    for (const TexturedModelMaterial &m : r.materials) {
        ObjMaterialFaces w;
        w.name = m.name;
        if (m.texture.hasTexture) {
            w.kind = 2;
            w.textureName = m.texture.path;
            w.image = m.texture.image;
        } else if (m.hasColor) {
            w.color = m.color;
        }
        g.materials.push_back(w);
    }
    std::vector<char> isFree(std::size_t(r.triangleCount), 0);
    for (const MaterialFaceRange &range : faceRangesOrWhole(r)) {
        // The last triangle of a range is included.
        for (int t = range.first; t <= range.last; ++t) {
            if (range.material >= 0)
                g.materials[std::size_t(range.material)].triangles.push_back(t);
            else
                isFree[std::size_t(t)] = 1;
        }
    }
    // Colour classes of single-coloured free triangles, in ascending order.
    std::unordered_map<QuantKey<4>, int, QuantHash<4>> classOf;
    // Kept as a list in order of first appearance, so the generated names do not depend on the
    // hash map's iteration order.
    std::vector<std::pair<QVector4D, std::vector<int>>> classes;
    for (int t = 0; t < r.triangleCount; ++t) {
        if (!isFree[std::size_t(t)])
            continue;
        const QuantKey<4> k1 = keyOf(r.colors.at(3 * t));
        // Triangles with differing corner colours, alpha included, stay free and end in the vertex
        // colour list.
        if (k1 != keyOf(r.colors.at(3 * t + 1)) || k1 != keyOf(r.colors.at(3 * t + 2)))
            continue;
        const auto inserted = classOf.emplace(k1, int(classes.size()));
        if (inserted.second)
            classes.push_back({r.colors.at(3 * t), {}});
        classes[std::size_t(inserted.first->second)].second.push_back(t);
    }
    for (auto &c : classes) {
        // A class needs at least 21 triangles to become a material; with 20 or fewer they stay
        // free and are coloured through their vertices.
        if (c.second.size() <= 20)
            continue;
        ObjMaterialFaces w;
        // The counter is shared by all records of one export. The library writes each name once,
        // so a repeated name would take the colour of the first.
        w.name = QStringLiteral("FaceColor_%1").arg(faceColorCounter++);
        w.color = c.first;
        w.triangles = c.second;
        // Clearing the flag keeps the loop below from listing the triangle a second time.
        for (int t : c.second)
            isFree[std::size_t(t)] = 0;
        g.materials.push_back(w);
    }
    ObjMaterialFaces rest;
    rest.kind = 0;
    rest.name = QStringLiteral("Default_Vertex_Color");
    for (int t = 0; t < r.triangleCount; ++t) {
        if (!isFree[std::size_t(t)])
            continue;
        rest.triangles.push_back(t);
        // Colour is stored per shared position, so where free triangles of different colours meet,
        // the last one visited sets it.
        for (int k = 0; k < 3; ++k)
            g.colors[std::size_t(g.triangles[std::size_t(t)][std::size_t(k)])] = r.colors.at(3 * t + k);
    }
    g.materials.push_back(rest);
    return g;
}

// Errors are remembered instead of reported at each write, so callers can chain output and test
// finish() alone. Without finish() nothing is committed.
class TextOut
{
public:
    explicit TextOut(QSaveFile &file) : m_file(file) { m_buffer.reserve(1 << 20); }
    TextOut &operator<<(const char *text)
    {
        m_buffer += text;
        return flushIfFull();
    }
    TextOut &operator<<(const QByteArray &text)
    {
        m_buffer += text;
        return flushIfFull();
    }
    TextOut &operator<<(float v)
    {
        // The longest float in this format has a sign, 39 digits, a point and six decimals, 47
        // characters in all. Unlike printf, to_chars ignores the locale, so the decimal mark is
        // always a point. Numbers skip the size check; the next piece of text makes it.
        char text[64];
        const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 6);
        m_buffer.append(text, int(r.ptr - text));
        return *this;
    }
    TextOut &operator<<(long long v)
    {
        char text[32];
        const auto r = std::to_chars(text, text + sizeof text, v);
        m_buffer.append(text, int(r.ptr - text));
        return *this;
    }
    bool finish()
    {
        // The remainder must go out before the commit, and m_ok is read only after that write.
        flush();
        return m_ok && commitWholeFile(m_file);
    }

private:
    TextOut &flushIfFull()
    {
        if (m_buffer.size() >= (1 << 20))
            flush();
        return *this;
    }
    void flush()
    {
        // A short write counts as a failure. Once m_ok is false, later blocks are dropped without
        // touching the file.
        m_ok = m_ok && m_file.write(m_buffer) == m_buffer.size();
        m_buffer.clear();
    }
    QSaveFile &m_file;
    QByteArray m_buffer;
    bool m_ok = true;
};

// OBJ and MTL are read line by line, so a line break inside a name would start a new statement.
// Both usemtl and newmtl names pass through here and so still match.
QByteArray oneLine(const QString &text)
{
    QByteArray out = text.toUtf8();
    out.replace('\n', '_').replace('\r', '_');
    return out;
}

}  // namespace

// Returns 0 once the OBJ file is committed and -1 when a record is inconsistent or that file
// cannot be opened or written. Trouble with the library does not change the result. Only the last
// suffix of path is replaced: part.v2.stl gives part.v2.obj.
int OBJFileWriter::outputOBJFile(QString path, const ModelDataList &records)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    for (const ModelDataRecord &r : records) {
        bool textured = false;
        for (const TexturedModelMaterial &m : r.materials)
            textured = textured || m.texture.hasTexture;
        // All records are tested before the file is opened. The texture condition must match the
        // one in buildGroup, which decides whether texture coordinates are read.
        if (!recordIsConsistent(r, textured && !r.texCoords.isEmpty())) {
            qDebug() << "OBJFileWriter::outputOBJFile : a record does not hold what its ranges name";
            return -1;
        }
    }
    QSaveFile objFile(folder + QLatin1Char('/') + base + QStringLiteral(".obj"));
    if (!objFile.open(QIODevice::WriteOnly)) {
        writeFailure = FileWriteFailure::of(objFile);
        qDebug() << "OBJFileWriter::outputOBJFile : File path read fail......";
        return -1;
    }
    qDebug() << "OBJFileWriter::outputOBJFile : File path read success!!! Prepare to write data...";
    if (processRate)
        processRate->store(int(processRateStart), std::memory_order_relaxed);
    if (statusText)
        *statusText = QStringLiteral("Convert to OBJ model data structure...");

    int faceColorCounter = 0;
    std::vector<ObjGroupModel> groups;
    groups.reserve(std::size_t(records.size()));
    for (const ModelDataRecord &r : records)
        groups.push_back(buildGroup(r, faceColorCounter));

    double total = 0;
    bool anyMaterial = false;
    for (const ObjGroupModel &g : groups) {
        // The total counts one step per v, vt and f line, matching the calls of lineDone.
        total += double(g.positions.size() + g.texCoords.size());
        for (const ObjMaterialFaces &m : g.materials) {
            total += double(m.triangles.size());
            anyMaterial = anyMaterial || m.kind == 1 || m.kind == 2;
        }
    }
    if (statusText)
        *statusText = QStringLiteral("Start Write Obj file...");

    double counter = 0;
    auto lineDone = [&] {
        counter += 1;
        if (processRate && qint64(counter) % 20 == 0)
            processRate->store(progressValue(processRateStart, processRateEnd, counter, total),
                               std::memory_order_relaxed);
    };
    TextOut out(objFile);
    out << "# Obj model output from DEZAdiderar\n\n";
    if (anyMaterial)
        out << "mtllib " << oneLine(base) << ".mtl\n\n";
    // OBJ indices start at 1. After a first group of 8 positions the offset is 9, so local index 0
    // of the second group is written as 9.
    long long positionOffset = 1, texOffset = 1;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const ObjGroupModel &g = groups[k];
        for (std::size_t i = 0; i < g.positions.size(); ++i) {
            const QVector3D &p = g.positions[i];
            const QVector4D &c = g.colors[i];
            out << "v " << p.x() << " " << p.y() << " " << p.z() << " " << c.x() << " " << c.y() << " " << c.z()
                << "\n";
            lineDone();
        }
        out << "\n";
        for (const QVector2D &t : g.texCoords) {
            out << "vt " << t.x() << " " << t.y() << "\n";
            lineDone();
        }
        out << "\n\n";
        out << "g Model_" << (long long)k << "\n";
        const bool withTex = !g.texCoords.empty();
        for (const ObjMaterialFaces &m : g.materials) {
            out << "usemtl " << oneLine(m.name) << "\n\n";
            for (int t : m.triangles) {
                const auto &tri = g.triangles[std::size_t(t)];
                out << "f";
                for (int c = 0; c < 3; ++c) {
                    // With both offsets at 1, position 2 and texture coordinate 5 come out as 3/6.
                    out << " " << tri[std::size_t(c)] + positionOffset;
                    if (withTex)
                        out << "/" << tri[std::size_t(3 + c)] + texOffset;
                }
                out << (withTex ? " \n" : "\n");
                lineDone();
            }
            out << "\n";
        }
        positionOffset += (long long)g.positions.size();
        texOffset += (long long)g.texCoords.size();
    }
    if (!out.finish()) {
        writeFailure = FileWriteFailure::of(objFile);
        qDebug() << "OBJFileWriter::outputOBJFile : write failed";
        return -1;
    }

    if (anyMaterial) {
        QSaveFile mtlFile(folder + QLatin1Char('/') + base + QStringLiteral(".mtl"));
        if (mtlFile.open(QIODevice::WriteOnly)) {
            TextOut mtl(mtlFile);
            QSet<QString> written;
            // Texture names come from model files: each is written as a plain
            // file name inside the output folder, never as a path.
            QHash<QString, QString> fileOfTexture;
            QSet<QString> usedFiles;
            for (const ObjGroupModel &g : groups) {
                for (const ObjMaterialFaces &m : g.materials) {
                    // The first material of a name defines it, so Default_Vertex_Color, which each
                    // group has, gets one entry.
                    if (written.contains(m.name))
                        continue;
                    written.insert(m.name);
                    mtl << "newmtl " << oneLine(m.name) << "\n";
                    if (m.kind != 0)
                        mtl << "Kd " << m.color.x() << " " << m.color.y() << " " << m.color.z() << "\n";
                    if (m.kind == 2) {
                        // Materials that share a texture name reuse the file already chosen, and
                        // the image is saved once.
                        QString file = fileOfTexture.value(m.textureName);
                        if (file.isEmpty()) {
                            const int dot = m.textureName.lastIndexOf(QLatin1Char('.'));
                            const QString stem = safeTextureFileName(dot >= 0 ? m.textureName.left(dot) : m.textureName);
                            file = stem + QStringLiteral(".png");
                            // Dropping the suffix can make two textures meet: if the stem stays a,
                            // then a.jpg and a.bmp become a.png and a_1.png. Names are compared in
                            // lower case, so files differing only in case do not overwrite each
                            // other on file systems that ignore it.
                            for (int n = 1; usedFiles.contains(file.toLower()); ++n)
                                file = QStringLiteral("%1_%2.png").arg(stem).arg(n);
                            usedFiles.insert(file.toLower());
                            fileOfTexture.insert(m.textureName, file);
                            m.image.save(folder + QLatin1Char('/') + file, "PNG");
                        }
                        mtl << "map_Kd " << file.toUtf8() << "\n";
                    }
                    mtl << "\n";
                }
            }
            if (!mtl.finish())
                qDebug() << "OBJFileWriter::outputOBJFile : material library not written";
        }
    }
    if (processRate)
        processRate->store(100, std::memory_order_relaxed);
    if (statusText)
        *statusText = QStringLiteral("Done!!!");
    return 0;
}
