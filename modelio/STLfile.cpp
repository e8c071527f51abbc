/*
 * Recognises a model file by suffix and content, loads it through the matching reader and keeps
 * the result for the view. loadFile goes through checkSTLType and loadByType to one dataFrom
 * method, after which finishLoad centres the facets and flattens them into vertex and normal
 * lists. STL and PLY files yield facets, while AMF, 3MF and OBJ files and in-memory records yield
 * models. m_facets holds plain pointers to facets whose memory sits in m_facetBlocks or
 * m_adoptedFacets, so the pointers and that memory must be released together.
 */
#include "STLfile.h"
#include "StlBinaryLayout.h"

#include "AmfFileCheck.h"
#include "platform/LargeBuffers.h"
#include "PLYfile.h"
#include "RODIzezIzavozirIzivo.h"
#include "amf/AMFReader.h"
#include "scene/GeometryFunctions.h"
#include "scene/PlainModelColour.h"
#include "threeMFreader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace {

// Overlapping occurrences: the search restarts one byte after each hit.
int countOccurrences(const QByteArray &haystack, const QByteArray &needle)
{
    int n = 0;
    for (int at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++n;
    return n;
}

}  // namespace

STLfile::STLfile() = default;

// Object records are held as raw pointers, so the vectors alone would not free them.
STLfile::~STLfile()
{
    deleteFacets();
    deleteObjectRecords();
}

// The table is built once and returned by reference, so a replaced entry affects every later load
// in the process. An entry may be empty, which is why each use tests it before calling.
LoaderReaders &STLfile::readers()
{
    static LoaderReaders r = [] {
        LoaderReaders d;
        d.amfCheck = [](const QString &path) { return isAmfFile(path); };
        d.readAmf = readAmfForLoader;
        d.readPly = readPlyForLoader;
        d.readObj = readObjForLoader;
        d.read3mf = read3mfForLoader;
        return d;
    }();
    return r;
}

// ---------------------------------------------------------------- detection

STL_Type STLfile::checkSTLType(const QString &path, QString &text)
{
    const QFileInfo info(path);
    const qint64 size = info.size();
    // Asked before the size and suffix tests, so a yes from this check wins whatever the file is
    // called.
    if (readers().amfCheck && readers().amfCheck(path))
        return STL_AMF;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        text = QStringLiteral("Unable to open the file");
        return STL_NONE;
    }
    if (size <= 14) {
        text = QStringLiteral("The STL file is not long enough");
        return STL_NONE;
    }
    // Only the part after the last dot counts, in lower case: "part.v2.STL" gives "stl". A name
    // without a dot gives an empty suffix, which is not in the list.
    const QString suffix = info.fileName().contains(QLatin1Char('.')) ? info.suffix().toLower() : QString();
    static const QStringList known = {"amf", "stl", "3mf", "ply", "obj", "3w", "3cp"};
    if (!known.contains(suffix))
        return STL_UNSUPPORTED;
    // Six bytes are enough for the longest prefix compared below, "<?xml ".
    QByteArray head = file.read(6);

    if (suffix == QLatin1String("stl")) {
        char raw[4];
        if (file.seek(80) && file.read(raw, 4) == 4) {
            // Read as unsigned and widened, so even the largest 32-bit count times 50 fits and the
            // comparison is exact.
            const qint64 count = qint64(qFromLittleEndian<quint32>(raw));
            if (size == BinaryHeaderSize + BinaryFacetSize * count) {
                text = QStringLiteral("The file was a Binary STL file");
                return STL_BINARY;
            }
        }
        // The binary probe moved the position to byte 80 or beyond, so the text test has to start
        // over. It comes second because a binary title may also begin with "solid".
        file.seek(0);
        head = file.read(6);
        if (!head.startsWith("solid"))
            return STL_NONE;
        file.readLine();  // rest of the first line
        while (!file.atEnd()) {
            // The line is not trimmed, so "endsolid" has to stand at its very beginning. Reading
            // stops at the first such line.
            if (file.readLine().startsWith("endsolid")) {
                text = QStringLiteral("The file was an ASCII STL file");
                return STL_ASCII;
            }
        }
        return STL_NONE;
    }
    if (suffix == QLatin1String("3mf") && head.startsWith("<?xml ")) {
        file.close();
        const bool ok = checkXmlTagPair(path, "<model", "</model>") && checkXmlTagPair(path, "<build", "</build>")
            && checkXmlTagPair(path, "<resources", "</resources>");
        return ok ? STL_3MF : STL_NONE;
    }
    if (suffix == QLatin1String("ply") && head.startsWith("ply"))
        return STL_PLY;
    if (suffix == QLatin1String("obj"))
        return STL_OBJ;
    if (suffix == QLatin1String("3cp"))
        return STL_3CP;
    if (suffix == QLatin1String("3w"))
        return STL_NONE;  // print files are no model files
    text = QStringLiteral("The file was not a STL file");
    return STL_NONE;
}

// Reads the whole file on each call and opens it by itself. The opening tag is passed without its
// ">", so that a tag with attributes is found too. A file lacking either tag fails at once.
bool STLfile::checkXmlTagPair(const QString &path, const QByteArray &open, const QByteArray &close)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    if (!all.contains(open) || !all.contains(close))
        return false;
    return countOccurrences(all, open) % 2 == countOccurrences(all, close) % 2;
}

// ---------------------------------------------------------------- loading

void STLfile::loadFile(const QString &path)
{
    QString text;
    m_kind = checkSTLType(path, text);
    if (m_kind != STL_NONE)
        loadByType(path, m_kind);
}

// The reader must run before finishLoad, because it sets m_suiteFile, which decides about
// centring. The test uses the kind argument, since a failed reader may have reset m_kind.
void STLfile::loadByType(const QString &path, STL_Type kind)
{
    switch (kind) {
    case STL_ASCII: dataFromFileASCIISTL(path); break;
    case STL_BINARY: dataFromFileBinarySTL(path); break;
    case STL_AMF: dataFromFileAMF(path); break;
    case STL_3MF: dataFromFile3MF(path); break;
    case STL_PLY: dataFromFilePLY(path); break;
    case STL_OBJ: dataFromFileOBJ(path); break;
    default: break;
    }
    // Suite binary STL files keep their coordinates; every other file is centred.
    finishLoad(!(kind == STL_BINARY && m_suiteFile));
}

void STLfile::loadTexturedModels(std::vector<RODIzezIzavozirIzivo *> records)
{
    m_kind = STL_AMF;
    dataFromRODIzezIzavozirIzivo(records);
    finishLoad(true);
    // Frees only this call's own list of pointers; the records they point to are not deleted.
    std::vector<RODIzezIzavozirIzivo *>().swap(records);
}

// Centring has to come before fillVertexLists, which copies corner values: facets moved afterwards
// would no longer agree with the lists.
void STLfile::finishLoad(bool centre)
{
    if (centre)
        m_facets.centre();
    fillVertexLists();
    m_maxCorner = m_facets.maxCorner;
    m_minCorner = m_facets.minCorner;
}

// Appends three entries per facet to both lists, so index i names the same corner in each; 1,000
// facets add 3,000 vertices and 3,000 normals. The facet normal is repeated for its three corners.
void STLfile::fillVertexLists()
{
    reserveLarge(m_vertices, m_vertices.size() + m_facets.facets.size() * 3);
    reserveLarge(m_normals, m_normals.size() + m_facets.facets.size() * 3);
    for (const Facet *f : m_facets.facets) {
        m_normals.push_back(f->normal);
        m_normals.push_back(f->normal);
        m_normals.push_back(f->normal);
        m_vertices.push_back(f->corner1);
        m_vertices.push_back(f->corner2);
        m_vertices.push_back(f->corner3);
    }
}

static_assert(std::is_trivially_destructible<Facet>::value, "facet blocks are freed without destructors");

// Matches the malloc in startFacetBlock. Facets inside a block have no allocation of their own and
// must not be deleted one by one.
void STLfile::FreeBlock::operator()(Facet *p) const
{
    std::free(p);
}

// Blocks are raw storage: each facet is constructed when it is added, so a
// block's pages are written once.
void STLfile::startFacetBlock(std::size_t capacity)
{
    // malloc(0) may return null, which the check below would take for a lack of memory. An empty
    // binary file asks for 0 facets.
    capacity = capacity ? capacity : 1;
    auto *raw = static_cast<Facet *>(std::malloc(capacity * sizeof(Facet)));
    if (!raw)
        throw std::bad_alloc();
    adviseHugePages(raw, capacity * sizeof(Facet));
    m_facetBlocks.emplace_back(raw);
    // newFacet only fills the newest block, so room left in an earlier one stays unused from here
    // on.
    m_blockSize = capacity;
    m_blockUsed = 0;
}

// Blocks are not resized, so the returned pointer stays valid until deleteFacets. After
// deleteFacets both counters are 0 and the next call opens a new block. When the number of facets
// is not known in advance, 10,000 of them take three blocks: 4096, 4096 and 1808.
Facet *STLfile::newFacet(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &n)
{
    if (m_blockUsed == m_blockSize)
        startFacetBlock(4096);
    return new (m_facetBlocks.back().get() + m_blockUsed++) Facet(a, b, c, n);
}

// Splits at blanks, taking up to three words. A word that is no number counts as 0 but still uses
// up its axis: "vertex 1  x 3" gives (1, 0, 3). Axes for which no word is left keep the value out
// had before.
void STLfile::parseThreeFloats(const QByteArray &line, int keywordLength, QVector3D &out)
{
    // The added blank closes the last number, which would otherwise never be converted.
    const QByteArray rest = line.mid(keywordLength) + ' ';
    int axis = 0;
    int start = 0;
    for (int i = 0; i < rest.size() && axis < 3; ++i) {
        if (rest[i] != ' ')
            continue;
        // False for the second of two blanks in a row, so runs of blanks do not produce empty
        // words.
        if (i > start) {
            bool ok = false;
            const float v = rest.mid(start, i - start).toFloat(&ok);
            out[axis++] = ok ? v : 0.0f;
        }
        start = i + 1;
    }
}

// Works line by line and takes the count of facets as it comes, so newFacet grows the storage in
// blocks. Trimming each line makes indentation irrelevant.
void STLfile::dataFromFileASCIISTL(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (!file.read(6).startsWith("solid"))
        return;
    file.readLine();
    QVector3D normal, c1, c2, c3;  // a facet missing numbers keeps zeros
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("facet normal ")) {
            // 13 is the length of "facet normal " and 7 that of "vertex ", each with its blank.
            parseThreeFloats(line, 13, normal);
        } else if (line.startsWith("vertex ")) {
            // The first vertex line pulls in the next two lines as corners 2 and 3, so one facet
            // passes this branch once.
            parseThreeFloats(line, 7, c1);
            parseThreeFloats(file.readLine().trimmed(), 7, c2);
            parseThreeFloats(file.readLine().trimmed(), 7, c3);
        } else if (line.startsWith("endfacet")) {
            m_facets.addFacet(newFacet(c1, c2, c3, normal));
        }
    }
}

void STLfile::dataFromFileBinarySTL(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    char header[BinaryHeaderSize];
    // The size test also protects the unsigned subtraction below, which would wrap for a file
    // shorter than its header.
    if (size < BinaryHeaderSize || file.read(header, BinaryHeaderSize) != BinaryHeaderSize)
        return;
    // fromRawData only wraps the first 80 bytes without copying them; the count behind them is not
    // searched.
    m_suiteFile = QByteArray::fromRawData(header, 80).contains("VOZUveza");
    // Only the facets the file really holds are read: a count beyond the
    // file's size never leads past the end of the data.
    const quint64 declared = qFromLittleEndian<quint32>(header + 80);
    const quint64 present = quint64(size - BinaryHeaderSize) / BinaryFacetSize;
    // A file of 1,084 bytes that declares 100 facets holds (1084 - 84) / 50 = 20, so 20 are read.
    const quint64 n = qMin(declared, present);

    // One block of exactly the needed size, so newFacet does not have to open another during this
    // load.
    startFacetBlock(std::size_t(n));
    reserveLarge(m_facets.facets, m_facets.facets.size() + n);
    // The file is read in chunks through one small buffer: the facets are the
    // only large allocation of this step.
    constexpr quint64 ChunkFacets = 32768;
    // 32,768 records of 50 bytes make a buffer of 1,638,400 bytes, used again for every chunk. The
    // header read left the position at the first record, so no seek is needed.
    QByteArray chunk(int(ChunkFacets * BinaryFacetSize), Qt::Uninitialized);
    for (quint64 done = 0; done < n;) {
        const quint64 count = qMin(ChunkFacets, n - done);
        const qint64 bytes = qint64(count * BinaryFacetSize);
        if (file.read(chunk.data(), bytes) != bytes)
            return;  // the file shrank while being read: keep what was read
        const uchar *data = reinterpret_cast<const uchar *>(chunk.constData());
        for (quint64 i = 0; i < count; ++i) {
            const uchar *f = data + BinaryFacetSize * i;
            float v[12];
            for (int k = 0; k < 12; ++k)
                v[k] = qFromLittleEndian<float>(f + 4 * k);
            // The file stores the normal first, in v[0] to v[2], while newFacet takes it last.
            m_facets.addFacet(newFacet(QVector3D(v[3], v[4], v[5]), QVector3D(v[6], v[7], v[8]),
                                       QVector3D(v[9], v[10], v[11]), QVector3D(v[0], v[1], v[2])));
        }
        done += count;
    }
}

// On failure the kind falls back to STL_NONE, which tells the caller that nothing was loaded.
// Unlike an STL file, the data goes to m_models and object records, not to m_facets.
void STLfile::dataFromFileAMF(const QString &path)
{
    m_models.clear();
    LoaderReaders::AmfResult result;
    const bool ok = readers().readAmf && readers().readAmf(path, result);
    if (ok) {
        m_models = result.models;
        buildObjectRecords(result.models, result.groupLayers);
    } else {
        m_kind = STL_NONE;
    }
    m_suiteFile = result.ownFile;
}

// Makes one record per model, with its points centred on its own box, and one table per group
// layer. The records are allocated here and freed by deleteObjectRecords.
void STLfile::buildObjectRecords(const std::vector<ModelVUR3D> &models, const std::vector<GroupLayer> &layers)
{
    for (const ModelVUR3D &m : models) {
        QVector3D min, max;
        std::vector<QVector3D> centred = centerPoints(m.vertices(), min, max);
        // The middle of the box. With x from 2 to 10 it is 6, and the record gets the corners 4
        // and -4 relative to it.
        const QVector3D centre = (min + max) * 0.5f;
        auto *rec = new ObjectRecord(max - centre, min - centre, centre, std::move(centred), m_normals);
        if (m.hasColors()) {
            rec->hasColor = true;
            const QVector4D c = colorToVector4D(m.color());
            rec->red = c.x();
            rec->green = c.y();
            rec->blue = c.z();
            rec->alpha = c.w();
        }
        rec->objectIndex = m.objectIndex();
        m_objectRecords.push_back(rec);
    }
    for (const GroupLayer &layer : layers) {
        std::vector<GroupRecord> table;
        for (const GroupParent &parent : layer.parents) {
            GroupRecord rec;
            rec.shapeType = 1;
            rec.id = std::int32_t(parent.id);
            rec.memberIndices.assign(parent.children.begin(), parent.children.end());
            table.push_back(rec);
        }
        // Pushed even when the layer has no parents, so positions in the history match those of
        // the layers.
        m_groupHistory.push_back(table);
    }
}

void STLfile::dataFromFile3MF(const QString &path)
{
    m_models.clear();
    // Read into a local list, so whatever a failed reader left in it does not reach m_models,
    // which stays empty.
    std::vector<ModelVUR3D> models;
    if (readers().read3mf && readers().read3mf(path, models))
        m_models = std::move(models);
    else
        m_kind = STL_NONE;
}

void STLfile::dataFromFilePLY(const QString &path)
{
    // Swapping with a temporary gives the memory back, whereas clear would keep the capacity.
    std::vector<ModelVUR3D>().swap(m_models);
    if (!readers().readPly)
        return;
    LoaderReaders::PlyResult result;
    readers().readPly(path, result);
    if (result.hasVertexColors)
        m_colorFlag = true;
    m_models.push_back(std::move(result.model));
    // The parser's facets and corners now belong to this loader.
    m_facets = std::move(result.triangles);
    // These facets were allocated one by one by the parser, so they are kept apart from the malloc
    // blocks and released in their own way.
    m_adoptedFacets.reserve(m_facets.facets.size());
    for (Facet *f : m_facets.facets)
        m_adoptedFacets.emplace_back(f);
    m_suiteFile = result.suiteFile;
}

void STLfile::dataFromFileOBJ(const QString &path)
{
    std::vector<ModelVUR3D> models;
    if (readers().readObj && readers().readObj(path, models)) {
        m_models = std::move(models);
        qDebug() << "pass data to maker done";
    } else {
        qDebug() << Q_FUNC_INFO << "STLfile::dataFromFileOBJ : obj read fail.....";
    }
}

void STLfile::dataFromRODIzezIzavozirIzivo(const std::vector<RODIzezIzavozirIzivo *> &records)
{
    std::vector<ModelVUR3D>().swap(m_models);
    for (const RODIzezIzavozirIzivo *r : records) {
        // Skipped records leave no gap, so m_models can be shorter than records and positions need
        // not correspond.
        if (!r)
            continue;
        // The view gets its own copy: the records stay with the window. Not
        // of the normals: the view computes a loaded model's normals from
        // its corners anyway.
        ModelVUR3D m;
        m.setVertices(copyLarge<std::vector<QVector3D>>(r->positions));
        if (r->singleColor) {
            m.setCornerColor(r->cornerColor);
        } else {
            m.setColors(copyLarge<std::vector<QVector4D>>(r->colors));
        }
        m.setObjectIndex(r->objectIndex);
        m.setColor(r->color);
        m.setMaterials(r->materials);
        m.setFaceRanges(r->faceRanges);
        m.setTexCoords(r->texCoords);
        m.setName(r->text);
        m.addContentFlags(ContentColors);
        for (const TextureMaterial &mat : r->materials) {
            if (mat.hasTexture)
                m.addContentFlags(ContentTexture);
            else if (mat.hasColor)
                m_colorFlag = true;
            else
                qDebug() << "This object no color";
        }
        m.setColorBinding(BindingPerVertex);
        // A single corner colour is preferred, then the last of the listed colours, then a light
        // grey. The empty test must come before back(), which needs at least one element.
        if (m_colorFlag)
            m.setColor(r->singleColor     ? colorFromVector4D(r->cornerColor)
                       : r->colors.empty() ? QColor(200, 200, 200, 255)
                                           : colorFromVector4D(r->colors.back()));
        else
            m.setColor(plainModelColour());
        m.setIndexedMode(0);
        m.setNormalBinding(BindingPerVertex);
        m.setFaceMode(true);
        m_models.push_back(std::move(m));
    }
    m_suiteFile = true;
}

// ---------------------------------------------------------------- results, release

MeshDataRecord STLfile::meshData() const
{
    std::vector<QVector3D> vertices = m_vertices;
    return MeshDataRecord(m_maxCorner, m_minCorner, std::move(vertices), m_normals);
}

// Hands the lists over without copying, so a large model is not held twice. The loader's lists are
// empty afterwards, while its corner values remain.
MeshDataRecord STLfile::takeMeshData()
{
    MeshDataRecord data(m_maxCorner, m_minCorner, std::move(m_vertices), {});
    // Assigned after construction so that the normals are moved as well.
    data.normals = std::move(m_normals);
    // A moved-from vector has no guaranteed content; clearing makes it reliably empty.
    m_vertices.clear();
    m_normals.clear();
    return data;
}

// Leaves the pointers in m_facets dangling, so a caller that goes on using the loader has to clear
// m_facets next. Setting both counters to 0 makes newFacet start a fresh block.
void STLfile::deleteFacets()
{
    m_facetBlocks.clear();
    m_adoptedFacets.clear();
    m_blockUsed = m_blockSize = 0;
}

void STLfile::deleteObjectRecords()
{
    for (ObjectRecord *r : m_objectRecords)
        delete r;
    for (ObjectRecord *r : m_threeMfObjectRecords)
        delete r;
    m_objectRecords.clear();
    m_threeMfObjectRecords.clear();
}

// Drops the facets only; the vertex and normal lists made from them stay available.
void STLfile::clearTriangles()
{
    deleteFacets();
    // Runs after the facets are gone, so it must not follow the pointers it drops.
    m_facets.clear();
}

// Releases the models, facets, records and lists, capacity included, by swapping the vectors with
// empty temporaries.
void STLfile::releaseMeshData()
{
    std::vector<ModelVUR3D>().swap(m_models);
    deleteFacets();
    // Must precede the swaps of the two record lists, since it needs their pointers to delete the
    // records.
    deleteObjectRecords();
    std::vector<QVector3D>().swap(m_vertices);
    std::vector<QVector3D>().swap(m_normals);
    std::vector<ObjectRecord *>().swap(m_objectRecords);
    std::vector<ObjectRecord *>().swap(m_threeMfObjectRecords);
    GroupHistory().swap(m_groupHistory);
    m_facets.clear();
}
