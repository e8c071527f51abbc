/*
 * Reads an OBJ text line by line into shared arrays of positions, colours, texture coordinates and
 * normals, and into triangles that the groups name by number, in one face list per material. g and
 * usemtl lines choose the current list and f lines add to it, so the order of lines matters. After
 * the last line loadOBJFile drops empty lists, merges the groups if asked and joins lists that
 * share a texture. outputModelData then makes one record per group, so it has to run after the
 * load. A rejected v or f line ends the reading and clears what was gathered.
 */
#include "OBJFileReader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Succeeds only when the whole span is one number: "1.5x" and an empty span both fail.
// std::from_chars takes no leading plus, so one is skipped here, but not before a minus, which
// keeps "+-5" an error. After a failure out must not be used, since a number with text behind it
// may already have been stored.
template <typename T>
bool parseNumber(const char *b, const char *e, T &out)
{
    if (b != e && *b == '+' && b + 1 != e && *(b + 1) != '-')
        ++b;
    if (b == e)
        return false;
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

}  // namespace

// Finds the list by material name or adds one at the end, so lists stay in the order of first use.
// Each list sits behind its own pointer, which keeps m_list valid while the vector grows.
MaterialFaceList *ObjGroup::list(const std::shared_ptr<MtlMaterial> &material)
{
    for (auto &entry : lists) {
        if (entry.first == material->name)
            return entry.second.get();
    }
    auto made = std::make_unique<MaterialFaceList>();
    made->material = material;
    lists.emplace_back(material->name, std::move(made));
    return lists.back().second.get();
}

OBJFileReader::OBJFileReader() = default;

OBJFileReader::~OBJFileReader()
{
    resetReader();
}

void OBJFileReader::setStatus(const char *text) const
{
    if (statusText)
        *statusText = QString::fromLatin1(text);
}

void OBJFileReader::resetReader()
{
    m_positions.clear();
    m_colors.clear();
    m_texCoords.clear();
    m_normals.clear();
    m_triangles.clear();
    m_groups.clear();
    m_groupByName.clear();
    // Both raw pointers aim into m_groups, so they have to go together with it.
    m_group = nullptr;
    m_material.reset();
    m_list = nullptr;
    m_defaultMaterial.reset();
    m_library.clear();
}

// m_groups owns the groups and keeps their order; the hash only finds them. A name that comes back
// later in the file gives the same group, so its faces gather in one place.
ObjGroup *OBJFileReader::groupNamed(const QString &name)
{
    ObjGroup *g = m_groupByName.value(name);
    if (!g) {
        m_groups.push_back(std::make_unique<ObjGroup>());
        g = m_groups.back().get();
        g->name = name;
        m_groupByName.insert(name, g);
    }
    return g;
}

// Takes x y z, or x y z r g b; other counts are refused. A bad coordinate refuses the line, while
// a bad colour is noted and leaves the vertex white. Positions and colours grow together, so one
// vertex number serves both arrays.
int OBJFileReader::vHandler(const std::vector<Span> &p)
{
    if (p.size() != 3 && p.size() != 6) {
        errors << QStringLiteral("v: %1 values").arg(p.size());
        return -1;
    }
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        if (!parseNumber(p[i].b, p[i].e, xyz[i])) {
            // The vertex is not stored yet, so its number in the file is the present size plus
            // one.
            errors << QStringLiteral("v: coordinate %1 of vertex %2").arg(i).arg(m_positions.size() + 1);
            return -1;
        }
    }
    QVector3D color(1, 1, 1);
    if (p.size() == 6) {
        float rgb[3];
        bool all = true;
        for (int i = 0; i < 3; ++i) {
            if (!parseNumber(p[3 + i].b, p[3 + i].e, rgb[i])) {
                errors << QStringLiteral("v: colour %1 of vertex %2").arg(i).arg(m_positions.size() + 1);
                all = false;
            }
        }
        if (all)
            color = QVector3D(rgb[0], rgb[1], rgb[2]);
        m_hasColors = true;
    }
    m_positions.emplace_back(xyz[0], xyz[1], xyz[2]);
    m_colors.push_back(color);
    return 0;
}

// Values past the second are ignored. A value that is no number becomes 1 and the entry is still
// stored, so the numbers of later texture coordinates do not shift.
int OBJFileReader::vtHandler(const std::vector<Span> &p)
{
    if (p.size() < 2) {
        errors << QStringLiteral("vt: too few values");
        return -1;
    }
    float st[2];
    for (int i = 0; i < 2; ++i) {
        if (!parseNumber(p[i].b, p[i].e, st[i])) {
            errors << QStringLiteral("vt: value %1 is no number").arg(i);
            st[i] = 1.0f;
        }
    }
    m_texCoords.emplace_back(st[0], st[1]);
    return 0;
}

// Stored normals serve to check the numbers in f lines; outputModelData works its normals out from
// the positions.
int OBJFileReader::vnHandler(const std::vector<Span> &p)
{
    float n[3];
    if (p.size() != 3) {
        errors << QStringLiteral("vn: %1 values").arg(p.size());
        return -1;
    }
    for (int i = 0; i < 3; ++i) {
        if (!parseNumber(p[i].b, p[i].e, n[i])) {
            errors << QStringLiteral("vn: value %1 is no number").arg(i);
            return -1;
        }
    }
    m_normals.emplace_back(n[0], n[1], n[2]);
    return 0;
}

// Without a material there is no list to choose yet; the first face then sets one up in fHandler.
void OBJFileReader::gHandler(const QString &name)
{
    m_group = groupNamed(name);
    if (m_material)
        m_list = m_group->list(m_material);
}

void OBJFileReader::usemtlHandler(const QString &name)
{
    std::shared_ptr<MtlMaterial> found = m_library.material(name);
    // The default material exists only once a first face has come without a material. Until then
    // an unknown name leaves m_material null and the current list as it is.
    m_material = found ? found : m_defaultMaterial;
    if (!found)
        qDebug() << "OBJFileReader::usemtl : unknown material" << name;
    if (m_group && m_material)
        m_list = m_group->list(m_material);
}

// Returns 0 when the library was read, 1 when it could not be opened, and 2 when the line was
// skipped, either for repeating the last name or because a library is already loaded. After a
// failure a line with another name still gets its try.
int OBJFileReader::mtllibHandler(const QString &argument)
{
    if (argument == m_lastMtllibName)
        return 2;
    m_lastMtllibName = argument;
    if (libraryLoaded)
        return 2;
    const QString path = m_folder + QLatin1Char('/') + convertBackslashes(argument);
    if (m_library.loadMTLFile(path) < 0) {
        errors << QStringLiteral("mtllib: can't load %1").arg(path);
        qDebug() << "OBJFileReader::mtllib : can't load" << path;
        return 1;
    }
    return 0;
}

// Turns a number as written into an index from 0. With 10 entries read so far, "3" gives 2 and
// "-1" gives 9. The range is left to the caller: "-11" gives -1, which the callers' checks refuse.
bool OBJFileReader::index(const Span &text, int count, int &out) const
{
    int k;
    if (!parseNumber(text.b, text.e, k))
        return false;
    if (k < 0)
        k += count;
    else if (k > 0)
        k -= 1;
    out = k;
    return true;
}

// Reads one corner written as v, v/vt, v//vn or v/vt/vn. Returns 1 for a corner, 0 for one to
// leave out and -1 for one that spoils the face. Numbers are checked against what has been read up
// to this line, so a face cannot name a vertex that comes later.
int OBJFileReader::corner(const Span &piece, ObjCorner &out)
{
    const int vCount = int(m_positions.size()), tCount = int(m_texCoords.size()), nCount = int(m_normals.size());
    auto validIn = [](int i, int count) { return i >= 0 && i < count; };
    out = ObjCorner();
    const int slashes = int(std::count(piece.b, piece.e, '/'));
    if (slashes == 0) {
        int v;
        if (!index(piece, vCount, v) || !validIn(v, vCount))
            return -1;
        out.v = v;
        return 1;
    }
    if (slashes > 2 || *piece.b == '/')
        return -1;
    const char *firstSlash = std::find(piece.b, piece.e, '/');
    // Tells "5//7" from "5/7/". Both split into two parts, but the 7 is a normal in the first and
    // a texture coordinate in the second.
    const bool middleEmpty = slashes == 2 && firstSlash + 1 < piece.e && firstSlash[1] == '/';
    std::vector<Span> parts;
    const char *s = piece.b;
    // Runs one step past the last character so that the final part is closed too; the end is
    // tested before the character is read.
    for (const char *c = piece.b; c <= piece.e; ++c) {
        if (c == piece.e || *c == '/') {
            if (c != s)
                parts.push_back({s, c});
            s = c + 1;
        }
    }
    if (parts.size() == 1) {
        // "v/" or "v//": a vertex corner whose failure only leaves it out.
        int v;
        if (!index(parts[0], vCount, v) || !validIn(v, vCount))
            return 0;
        out.v = v;
        return 1;
    }
    // Parsed here only to refuse a part that is no number. The index() calls below read the same
    // text again, so they cannot fail and their results go untested.
    int numbers[3];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parseNumber(parts[i].b, parts[i].e, numbers[i]))
            return -1;
    }
    int v;
    index(parts[0], vCount, v);
    if (!validIn(v, vCount))
        return -1;
    out.v = v;
    auto other = [&](std::size_t i, int count) {
        int k;
        index(parts[i], count, k);
        // A texture coordinate or normal out of range becomes -1, meaning none, and the corner is
        // kept; only the vertex number is binding.
        return validIn(k, count) ? k : -1;
    };
    if (parts.size() == 2) {
        if (slashes == 2 && middleEmpty)
            out.vn = other(1, nCount);
        else
            out.vt = other(1, tCount);
    } else {
        out.vt = other(1, tCount);
        out.vn = other(2, nCount);
    }
    return 1;
}

// Adds one polygon to the current list as a fan of triangles. All corners are read before the
// first triangle is stored, so a refused face leaves no part of itself behind.
int OBJFileReader::fHandler(const QByteArray &argument, const std::vector<Span> &pieces)
{
    if (m_firstFacePending) {
        // With no g line before the first face, the group is named by that face's own arguments,
        // such as "1 2 3".
        if (!m_group)
            m_group = groupNamed(QString::fromUtf8(argument));
        if (!m_material) {
            if (!m_defaultMaterial) {
                m_defaultMaterial = std::make_shared<MtlMaterial>();
                m_defaultMaterial->name = QStringLiteral("_DefaultMaterial_");
            }
            m_material = m_defaultMaterial;
        }
        m_list = m_group->list(m_material);
        m_firstFacePending = false;
    }
    std::vector<ObjCorner> corners;
    corners.reserve(pieces.size());
    for (const Span &piece : pieces) {
        ObjCorner c;
        const int made = corner(piece, c);
        if (made < 0) {
            errors << QStringLiteral("f: bad corner %1").arg(QString::fromUtf8(piece.b, int(piece.e - piece.b)));
            return -2;
        }
        if (made > 0)
            corners.push_back(c);
    }
    // Corners left out count against the three needed: a quad that loses one still gives a
    // triangle, while a triangle that loses one is refused.
    if (corners.size() < 3 || !m_list)
        return -2;
    // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3, so n corners make n - 2 triangles.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        ObjTriangle t;
        const ObjCorner *fan[3] = {&corners[0], &corners[i], &corners[i + 1]};
        for (int k = 0; k < 3; ++k) {
            t.v[k] = fan[k]->v;
            t.vt[k] = fan[k]->vt;
            t.vn[k] = fan[k]->vn;
        }
        // The number is taken before the triangle is added, when the size is still the index it
        // will get.
        m_list->triangles.push_back(int(m_triangles.size()));
        m_triangles.push_back(t);
    }
    return 0;
}

// Each handled keyword sets result anew, so it tells of the latest statement and not of the whole
// file. A rejected v or f line stops the loop at once, with its line number in lineCount.
int OBJFileReader::loadOBJFile(const QString &path, int &lineCount, bool mergeGroups)
{
    if (processRate)
        processRate->store(0, std::memory_order_relaxed);
    setStatus("Initialize...");
    lineCount = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "OBJFileReader::loadOBJFile : can't open" << path;
        return CannotOpen;
    }
    m_folder = QFileInfo(path).absolutePath();
    const QByteArray text = file.readAll();
    file.close();
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    // The added one counts a last line without newline and keeps the total above zero for an empty
    // file.
    const double total = double(text.count('\n') + 1);
    setStatus("Loading Obj File...");

    int result = 0;
    int consumed = 0;
    const char *cursor = begin;
    // A line starts as a view into text, not a copy, so text has to stay alive through the loop.
    // The cursor ends behind the newline, or at the end of the file.
    auto nextLine = [&](QByteArray &line) {
        const char *nl = static_cast<const char *>(std::memchr(cursor, '\n', std::size_t(end - cursor)));
        const char *stop = nl ? nl : end;
        line = QByteArray::fromRawData(cursor, int(stop - cursor));
        if (line.endsWith('\r'))
            line.chop(1);
        cursor = nl ? nl + 1 : end;
    };
    std::vector<Span> pieces;
    QByteArray line;
    bool stopped = false;
    while (cursor < end && !stopped) {
        if (processRate)
            processRate->store(progressValue(processRateStart, processRateEnd, consumed, total),
                               std::memory_order_relaxed);
        nextLine(line);
        // Comments end at their own line: a trailing backslash in a comment joins nothing.
        const char *first = line.constData(), *lineEnd = first + line.size();
        while (first < lineEnd && isFieldBlank(*first))
            ++first;
        // Only a # that stands alone or before a blank is skipped here. Something like "#abc" goes
        // on as a keyword that no branch below knows.
        if (first < lineEnd && *first == '#' && (first + 1 == lineEnd || isFieldBlank(first[1]))) {
            ++consumed;
            continue;
        }
        int joined = 0;
        int backslashes = line.count('\\');
        // A single backslash joins the next line wherever it stands, with a space in its place. "f
        // 1 2 \" followed by "3 4" becomes "f 1 2  3 4". The loop goes on while the joined text
        // again holds exactly one.
        if (backslashes == 1) {
            QByteArray whole = line;
            while (backslashes == 1) {
                whole.replace('\\', ' ');
                // The file's last line continues into nothing: its backslash
                // is only a space.
                if (cursor >= end) {
                    backslashes = 0;
                    break;
                }
                QByteArray next;
                nextLine(next);
                whole += next;
                ++joined;
                backslashes = whole.count('\\');
            }
            line = whole;
        }
        // This verdict stands only when no branch below handles the keyword; those that do set
        // result anew.
        if (backslashes >= 2) {
            qDebug() << "OBJFileReader::loadOBJFile : line" << consumed + 1 << "holds several backslashes";
            result = BadContinuation;
        }
        // Keyword and arguments.
        const char *b = line.constData(), *e = b + line.size();
        while (b < e && isFieldBlank(*b))
            ++b;
        const char *kwEnd = b;
        while (kwEnd < e && !isFieldBlank(*kwEnd))
            ++kwEnd;
        const QByteArray keyword = QByteArray::fromRawData(b, int(kwEnd - b));
        const char *args = kwEnd;
        while (args < e && isFieldBlank(*args))
            ++args;
        // Joined lines count as well, so that lineCount is the number of the statement's last line
        // in the file.
        consumed += joined;
        ++consumed;
        lineCount = consumed;
        // The pieces point into the current line, so they hold only until the next one is read.
        // Runs of blanks give no empty pieces.
        auto split = [&] {
            pieces.clear();
            const char *s = args;
            for (const char *c = args; c <= e; ++c) {
                if (c == e || isFieldBlank(*c)) {
                    if (c != s)
                        pieces.push_back({s, c});
                    s = c + 1;
                }
            }
        };
        const QByteArray argument = QByteArray::fromRawData(args, int(e - args));
        if (keyword == "v") {
            split();
            // Faces name vertices by number, so leaving one out would shift all later ones; the
            // reading ends instead.
            result = vHandler(pieces) < 0 ? int(BadVertexLine) : 0;
            if (result < 0) {
                qDebug() << "OBJFileReader::v : rejected line" << lineCount;
                stopped = true;
            }
        } else if (keyword == "vt") {
            split();
            if (vtHandler(pieces) < 0)
                qDebug() << "OBJFileReader::vt : skipped line" << lineCount;
            // A bad vt or vn line is logged and skipped, and does not end the reading.
            result = 0;
        } else if (keyword == "vn") {
            split();
            if (vnHandler(pieces) < 0)
                qDebug() << "OBJFileReader::vn : skipped line" << lineCount;
            result = 0;
        } else if (keyword == "f") {
            split();
            result = fHandler(argument, pieces) < 0 ? int(BadFaceLine) : 0;
            if (result < 0) {
                qDebug() << "OBJFileReader::f : rejected line" << lineCount;
                stopped = true;
            }
        } else if (keyword == "g") {
            gHandler(QString::fromUtf8(argument));
            result = 0;
        } else if (keyword == "usemtl") {
            if (libraryLoaded) {
                usemtlHandler(QString::fromUtf8(argument));
            } else {
                qDebug() << "OBJFileReader::usemtl : no material library";
                // With no library there is nothing to look the name up in. With m_material empty,
                // the first face takes the default material.
                m_material.reset();
            }
            result = 0;
        } else if (keyword == "mtllib") {
            const int loaded = mtllibHandler(QString::fromUtf8(argument));
            mtllibSeen = true;
            if (loaded == 0) {
                libraryLoaded = true;
                libraryTextureFailed = m_library.hasTextureFailure();
            }
            // A library that failed or was skipped gives 1, which is not negative and so does not
            // stop the loop.
            result = loaded == 0 ? 0 : 1;
        } else if (result < 0) {
            stopped = true;
        }
    }
    if (stopped)
        resetReader();
    setStatus("Transfer model data...");
    if (result >= 0) {
        // The order counts. Empty groups go first, so that only groups with faces are counted and
        // merged. Folding comes last, because merging can bring two lists with the same texture
        // into one group.
        dropEmptyEntries();
        const int before = groupCount();
        if (mergeGroups && m_groups.size() > 1)
            mergeAllGroups();
        foldSharedTextures();
        qDebug() << "OBJFileReader::loadOBJFile : groups" << before << "->" << groupCount() << "lines" << consumed
                 << "vertices" << m_positions.size() << "texture coordinates" << m_texCoords.size() << "normals"
                 << m_normals.size() << "triangles" << m_triangles.size();
    }
    setStatus("Done.");
    return result;
}

void OBJFileReader::dropEmptyEntries()
{
    for (auto &g : m_groups) {
        auto &lists = g->lists;
        lists.erase(std::remove_if(lists.begin(), lists.end(),
                                   [](const auto &entry) { return entry.second->triangles.empty(); }),
                    lists.end());
    }
    for (auto it = m_groups.begin(); it != m_groups.end();) {
        if ((*it)->lists.empty()) {
            // The name is read from the group itself, so the hash entry has to go before the group
            // is erased.
            m_groupByName.remove((*it)->name);
            it = m_groups.erase(it);
        } else {
            ++it;
        }
    }
    // The group and list in use may be among those just erased, so neither pointer may be kept.
    m_group = nullptr;
    m_list = nullptr;
}

// Moves all triangle numbers into the first group; the triangles themselves stay where they are.
// Lists with the same material name join: red and blue merged with red and green give red, blue,
// green. There must be at least one group, which the caller's size test ensures.
void OBJFileReader::mergeAllGroups()
{
    ObjGroup *receiver = m_groups.front().get();
    for (std::size_t i = 1; i < m_groups.size(); ++i) {
        for (auto &entry : m_groups[i]->lists) {
            MaterialFaceList *target = receiver->list(entry.second->material);
            target->triangles.insert(target->triangles.end(), entry.second->triangles.begin(),
                                     entry.second->triangles.end());
        }
        m_groupByName.remove(m_groups[i]->name);
    }
    m_groups.resize(1);
}

// Within each group, materials that use the same texture name become one list, so that the texture
// appears once among the record's materials. The first such list keeps its material; the later
// ones give up their triangles and are erased along with their material's name and colour.
void OBJFileReader::foldSharedTextures()
{
    for (auto &g : m_groups) {
        QHash<QString, MaterialFaceList *> holders;
        auto &lists = g->lists;
        for (auto it = lists.begin(); it != lists.end();) {
            const MtlMaterial &m = *it->second->material;
            if (m.materialKind != 2 || !m.texture) {
                ++it;
                continue;
            }
            MaterialFaceList *holder = holders.value(m.texture->name);
            if (!holder) {
                // The list is held by its own address, not its place in the vector, so erasing a
                // later entry does not disturb it.
                holders.insert(m.texture->name, it->second.get());
                ++it;
                continue;
            }
            holder->triangles.insert(holder->triangles.end(), it->second->triangles.begin(),
                                     it->second->triangles.end());
            it = lists.erase(it);
        }
    }
}

// Writes each group as a record in which corners are not shared: every triangle gets three
// positions, its face normal three times, three texture coordinates and three colours. The reader
// is not changed, so it can be called again.
void OBJFileReader::outputModelData(ModelDataList &models) const
{
    for (const auto &g : m_groups) {
        ModelDataRecord record;
        int n = 0;
        for (const auto &entry : g->lists)
            n += int(entry.second->triangles.size());
        record.triangleCount = n;
        record.vertices.reserve(3 * n);
        record.normals.reserve(3 * n);
        record.colors.reserve(3 * n);
        record.texCoords.reserve(3 * n);
        int f = 0;
        for (const auto &entry : g->lists) {
            const MtlMaterial &m = *entry.second->material;
            const QVector4D entryColor(m.diffuse, 1);
            for (int index : entry.second->triangles) {
                const ObjTriangle &t = m_triangles[std::size_t(index)];
                // Used without a range check, because corner() tested the numbers when the face
                // was read and the arrays have only grown since.
                const QVector3D p[3] = {m_positions[std::size_t(t.v[0])], m_positions[std::size_t(t.v[1])],
                                        m_positions[std::size_t(t.v[2])]};
                const QVector3D normal = triangleNormal(p[0], p[1], p[2]);
                for (int k = 0; k < 3; ++k) {
                    record.vertices.append(p[k]);
                    record.normals.append(normal);
                    // A corner without a texture coordinate gets (1, 1), which keeps the array at
                    // one entry per corner.
                    record.texCoords.append(t.vt[k] >= 0 ? m_texCoords[std::size_t(t.vt[k])] : QVector2D(1, 1));
                    // A material that was given neither colour nor texture lets the vertex colours
                    // of the file show; these are white where a v line had none.
                    record.colors.append(m.materialKind == 0 ? QVector4D(m_colors[std::size_t(t.v[k])], 1)
                                                             : entryColor);
                }
            }
            const int count = int(entry.second->triangles.size());
            int material = -1;
            if (m.materialKind == 1 || m.materialKind == 2) {
                TexturedModelMaterial out;
                out.name = m.name;
                if (m.materialKind == 1) {
                    out.hasColor = true;
                    out.color = entryColor;
                } else {
                    out.texture.hasTexture = true;
                    out.texture.path = m.texture->name;
                    // Loaded again from the path noted when the library was read. Kind 2 is set
                    // only for a texture that loaded, so the texture and its path are there.
                    out.texture.image = QImage(m.texture->path);
                }
                material = record.materials.size();
                record.materials.append(out);
            }
            // f counts the triangles already written, in the same order as the lists: two lists of
            // 2 and 3 triangles give 0 to 1 and 2 to 4.
            record.faceRanges.append({material, f, f + count - 1});
            f += count;
        }
        record.materialCount = record.materials.size();
        qDebug() << "OBJFileReader::outputModelData : triangles" << n;
        models.append(record);
    }
}
