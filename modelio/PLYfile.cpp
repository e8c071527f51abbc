/*
 * Parses text and binary PLY files into a ModelVUR3D, and adapts this reader and OBJFileReader to
 * the loader. read() takes the header first, which sets the format and describes the vertex
 * layout, then hands over to readBinary or readText. Both fill positions before faces, since faces
 * are checked against the positions already held. finish() then builds the model from the gathered
 * tables and releases the large ones, whether or not anything was read.
 */
#include "PLYfile.h"

#include "OBJFileReader.h"
#include "scene/Polygon3D.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <memory>

Parser::~Parser() = default;

namespace {

// Type words in code order; any other word (also "list") has code 16.
const char *const TypeWords[] = {"char",  "uchar", "int8",  "uint8", "short",   "ushort",
                                 "int16", "uint16", "int",  "uint",  "int32",   "uint32",
                                 "float", "float32", "double", "float64"};
constexpr std::uint8_t OtherType = 16;

// Binary data after the header, read in the byte order the header names.
// Reading past the end yields false and leaves the values untouched.
class DataCursor
{
public:
    // Keeps a reference to the data, so the array must outlive the cursor.
    DataCursor(const QByteArray &data, bool bigEndian) : m_data(data), m_bigEndian(bigEndian) {}

    bool has(qint64 bytes) const { return m_at + bytes <= m_data.size(); }
    qint64 remaining() const { return m_data.size() - m_at; }
    void skip(int bytes) { m_at += bytes; }

    // Neither byte() nor value() checks for the end of the data; readBinary limits its counts with
    // remaining() before it loops.
    quint8 byte() { return quint8(m_data.at(int(m_at++))); }
    template <typename T>
    T value()
    {
        // The pointer may be unaligned, for instance after a face's one-byte count; the Qt endian
        // functions accept that.
        const uchar *p = reinterpret_cast<const uchar *>(m_data.constData()) + m_at;
        m_at += qint64(sizeof(T));
        return m_bigEndian ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p);
    }

private:
    const QByteArray &m_data;
    qint64 m_at = 0;
    bool m_bigEndian;
};

bool isDoubleType(std::uint8_t code)
{
    // Codes 14 and 15 are the double words. An unknown type word is treated as eight bytes wide as
    // well.
    return code == 14 || code == 15 || code == OtherType;
}

}  // namespace

PLYfile::PLYfile() = default;

PLYfile::~PLYfile()
{
    // Deletes the facets still listed; readPlyForLoader empties the list first so that those it
    // hands out survive.
    for (Facet *f : triangles.facets)
        delete f;
}

void PLYfile::setPropertyType(const QString &word)
{
    currentType = OtherType;
    // The code is the word's index in TypeWords, and typeSize and the code ranges in readBinary
    // depend on that order.
    for (std::uint8_t code = 0; code < OtherType; ++code) {
        if (word == QLatin1String(TypeWords[code])) {
            currentType = code;
            return;
        }
    }
}

int PLYfile::typeSize(std::uint8_t code)
{
    static const int sizes[] = {1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 8, 8};
    // An unknown type counts as 0 bytes, so it adds nothing to a vertex's extra size.
    return code < OtherType ? sizes[code] : 0;
}

// Leaves the file just after the end_header line, where the data starts. Header.ended stays unset
// if that line is never met. The format and the suiteFile flag go to the object, the rest to the
// returned header.
PLYfile::Header PLYfile::readHeader(QIODevice &file, bool binaryReader)
{
    enum Element { None, Vertex, Face };
    Header header;
    Element element = None;
    while (!file.atEnd()) {
        // simplified() also strips the line ending, and splitting an empty line still gives one
        // empty word, so takeFirst() has something to take.
        QStringList words = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
        const QString first = words.takeFirst();
        if (first == QLatin1String("end_header")) {
            header.ended = true;
            break;
        }
        if (first == QLatin1String("format")) {
            const QString kind = words.value(0);
            format = kind == QLatin1String("ascii")                  ? 0
                     : kind == QLatin1String("binary_big_endian")    ? 1
                     : kind == QLatin1String("binary_little_endian") ? 2
                                                                     : 3;
            // A text file is read again from its start by readText, so the rest of the header is
            // not needed here.
            if (binaryReader && format == 0)
                return header;
        } else if (first == QLatin1String("comment")) {
            if (!binaryReader)
                qDebug() << "comment";
            // The keyword is already removed, so this tests the fourth word of the line. The last
            // comment that is long enough decides.
            if (words.size() >= 3)
                suiteFile = words.at(2) == QLatin1String("VOZuveza");
        } else if (first == QLatin1String("element")) {
            const QString name = words.value(0);
            if (name == QLatin1String("vertex")) {
                element = Vertex;
                // A negative count becomes 0, as does a word that is not a number.
                header.vertexCount = std::max<qint64>(0, words.value(1).toLongLong());
            } else if (name == QLatin1String("face")) {
                element = Face;
                header.faceCount = std::max<qint64>(0, words.value(1).toLongLong());
            }
            // "edge" and other elements change nothing: their property lines
            // count as lines of the element before them.
        } else if (first == QLatin1String("property")) {
            if (element == Vertex) {
                setPropertyType(words.value(0));
                header.vertexProperties.append(words.value(1));
                // The first three properties are taken as the coordinates, and the third one's
                // type stands for all of them. Later ones only add bytes: four uchar properties
                // after x y z give an extra size of 4.
                if (++header.vertexPropertyCount <= 3)
                    header.coordinateType = currentType;
                else
                    header.extraSize += typeSize(currentType);
            } else if (element == Face) {
                // For "list <count type> <index type> <name>" the third word
                // is the index type; the last property line decides.
                setPropertyType(binaryReader ? words.value(2) : words.value(0));
                if (binaryReader)
                    header.faceIndexType = currentType;
            }
        }
    }
    return header;
}

void PLYfile::read(const QString &path)
{
    {
        QFile file(path);
        // If the file cannot be opened, nothing is parsed and finish() still produces an empty
        // model.
        if (file.open(QIODevice::ReadOnly)) {
            const Header header = readHeader(file, true);
            if (format == 1 || format == 2) {
                if (header.ended)
                    readBinary(file, header);
            } else if (format == 0) {
                // readText opens the path itself and parses the header anew, this time for the
                // text layout.
                file.close();
                readText(path);
            }
        }
    }
    finish();
}

void PLYfile::readBinary(QIODevice &file, const Header &header)
{
    const qint64 headerEnd = file.pos();
    qDebug() << "PLYfile::readBinary : header ends at" << headerEnd << "where" << file.pos();
    const QByteArray data = file.readAll();
    DataCursor in(data, format == 1);

    const bool doubles = isDoubleType(header.coordinateType);
    const int coordinateSize = doubles ? 8 : 4;
    const int extra = header.extraSize;
    // The extra bytes select the layout: 3 are skipped, 4 are red, green, blue and one ignored
    // byte, 7 are four ignored bytes and then the colour. Float coordinates with 4 extra bytes
    // make a vertex of 16 bytes.
    const bool knownLayout = extra == 0 || extra == 3 || extra == 4 || extra == 7;
    const int vertexSize = 3 * coordinateSize + (knownLayout ? extra : 0);
    if (extra == 4 || extra == 7)
        hasColors = true;
    // Limits the header's count to what the data can hold: with 800 bytes left and 16 per vertex,
    // at most 50 are read. This also bounds the reserve below.
    const qint64 vertexCount = std::min(header.vertexCount, in.remaining() / vertexSize);
    positions.reserve(std::size_t(vertexCount));
    if (hasColors)
        m_binaryColors.reserve(std::size_t(vertexCount));
    for (qint64 i = 0; i < vertexCount; ++i) {
        float p[3];
        // Double coordinates are narrowed to float, the precision of QVector3D.
        for (float &c : p)
            c = doubles ? float(in.value<double>()) : in.value<float>();
        positions.emplace_back(p[0], p[1], p[2]);
        if (extra == 3) {
            in.skip(3);
        } else if (extra == 4 || extra == 7) {
            if (extra == 7)
                in.skip(4);
            const int r = in.byte(), g = in.byte(), b = in.byte();
            if (extra == 4)
                in.skip(1);
            m_binaryColors.push_back(colorToVector4D(QColor(r, g, b, 255)));
        }
    }

    const std::uint8_t indexType = header.faceIndexType;
    // Codes from 12 up are floating-point or unknown types, which cannot be indices; the vertices
    // are kept without faces.
    if (indexType >= 12)
        return;
    // Codes 0 to 3 are one byte wide, 4 to 7 two and 8 to 11 four.
    const int indexSize = indexType < 4 ? 1 : indexType < 8 ? 2 : 4;
    // Each face takes a count byte and three indices, 13 bytes for four-byte indices, so the
    // layout has to be triangles.
    const qint64 faceCount = std::min(header.faceCount, in.remaining() / (1 + 3 * indexSize));
    if (indexSize == 4)
        m_stored.reserve(std::size_t(faceCount));
    for (qint64 i = 0; i < faceCount; ++i) {
        in.skip(1);  // the count is always one byte and not used
        std::uint32_t v[3];
        // Indices are read as unsigned, so a negative four-byte index turns into a huge one and
        // storeFacet rejects it.
        for (std::uint32_t &x : v)
            x = indexSize == 1 ? in.byte() : indexSize == 2 ? in.value<quint16>() : in.value<quint32>();
        // Four-byte indices go to m_stored and end up in the model; narrower ones become Facet
        // objects in the triangle list instead.
        if (indexSize == 4) {
            storeFacet(v[0], v[1], v[2]);
            continue;
        }
        if (v[0] >= positions.size() || v[1] >= positions.size() || v[2] >= positions.size())
            continue;  // a face naming a vertex the file does not hold
        triangles.addFacet(new Facet(positions[v[0]], positions[v[1]], positions[v[2]], QVector3D()));
    }
}

void PLYfile::readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const Header header = readHeader(file, false);
    if (!header.ended)
        return;
    const QByteArray rest = file.readAll();
    const char *at = rest.constData();
    const char *const end = at + rest.size();
    // Numbers are separated by any white space; the text ending stops the read.
    auto next = [&](QByteArray &word) {
        // The cast is needed because std::isspace is undefined for negative char values.
        while (at < end && std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        const char *start = at;
        while (at < end && !std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        // The word points into rest without copying, so it must not be used after rest is gone.
        word = QByteArray::fromRawData(start, int(at - start));
        return at > start;
    };
    // Position of a property name in a group of three names, or -1.
    auto component = [](const QString &name, std::initializer_list<const char *> group) {
        // Gives the index within the group: "y" among x, y, z is 1.
        int k = 0;
        for (const char *member : group) {
            if (name == QLatin1String(member))
                return k;
            ++k;
        }
        return -1;
    };

    QByteArray word;
    QVector3D position, normal;
    int rgb[3] = {0, 0, 0};
    for (qint64 i = 0; i < header.vertexCount; ++i) {
        for (const QString &name : header.vertexProperties) {
            // A value is consumed for every property, known or not, to keep later values in their
            // places. If the text ends early, complete groups read so far are kept.
            if (!next(word))
                return;
            // Each group is appended when its last component is read.
            int k = -1;
            if ((k = component(name, {"x", "y", "z"})) >= 0) {
                position[k] = word.toFloat();
                if (k == 2)
                    positions.push_back(position);
            } else if ((k = component(name, {"nx", "ny", "nz"})) >= 0) {
                normal[k] = word.toFloat();
                if (k == 2)
                    normals.push_back(normal);
            } else if ((k = component(name, {"red", "green", "blue"})) >= 0) {
                // Values above 255 are clamped, and a word that is not a whole number, such as
                // 0.5, becomes 0.
                rgb[k] = int(std::min(255u, word.toUInt()));
                if (k == 2) {
                    colors.emplace_back(rgb[0], rgb[1], rgb[2]);
                    hasColors = true;
                }
            }
        }
    }
    for (qint64 i = 0; i < header.faceCount; ++i) {
        // The first of the four numbers is the corner count, which is read but not used; faces
        // have to be triangles for the next one to start at the right word.
        std::uint32_t v[4];
        for (std::uint32_t &x : v) {
            if (!next(word))
                return;
            x = word.toUInt();
        }
        storeFacet(v[1], v[2], v[3]);
    }
}

void PLYfile::storeFacet(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The positions must all be read before the first call, as both readers do.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size())
        return;  // a face naming a vertex the file does not hold
    // The normal is computed from the corners, even if the file supplies vertex normals.
    const QVector3D n = Polygon3D(positions[a], positions[b], positions[c]).normal();
    m_stored.push_back({{{int(a), int(b), int(c)}}, n});
}

void PLYfile::finish()
{
    ModelVUR3D working;
    std::vector<int> corners(3);
    for (const StoredFacet &f : m_stored) {
        // One buffer is refilled for each face, which saves an allocation per triangle.
        corners.assign(f.indices.begin(), f.indices.end());
        working.addFace(corners, f.normal);
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!hasColors) {
            working.addVertex(positions[i]);
        } else if (!m_binaryColors.empty() || format != 0) {
            // Binary files have their colours in m_binaryColors, text files in colors. A vertex
            // without one becomes white, so per-vertex colour binding has a colour for each
            // vertex.
            working.addVertex(positions[i], i < m_binaryColors.size() ? m_binaryColors[i] : QVector4D(1, 1, 1, 1));
        } else {
            working.addVertex(positions[i], i < colors.size() ? colorToVector4D(colors[i]) : QVector4D(1, 1, 1, 1));
        }
    }
    if (hasColors)
        working.setColorBinding(BindingPerVertex);
    working.setIndexedMode(1);
    // Matches the single normal that storeFacet computes for each face.
    working.setNormalBinding(BindingPerFace);
    working.setFaceMode(true);
    model = std::move(working);
    // Swapping with an empty temporary gives the memory back, which clear() would not do.
    std::vector<QVector3D>().swap(positions);
    std::vector<StoredFacet>().swap(m_stored);
    std::vector<QVector4D>().swap(m_binaryColors);
}

// Returns true even when the file could not be read; the caller then gets an empty model.
bool readPlyForLoader(const QString &path, LoaderReaders::PlyResult &result)
{
    auto reader = std::make_unique<PLYfile>();
    reader->read(path);
    result.hasVertexColors = reader->hasVertexColors();
    result.model = std::move(reader->model);
    result.triangles = reader->triangleList();
    result.suiteFile = reader->isSuiteFile();
    reader->triangles.clear();  // the facets now belong to the caller
    return true;
}

bool readObjForLoader(const QString &path, std::vector<ModelVUR3D> &models)
{
    OBJFileReader reader;
    int line = 0;
    // A negative result means failure, and models is then left as it was.
    if (reader.loadOBJFile(path, line, true) < 0)
        return false;
    reader.outputIndexedModels(models);
    return true;
}
