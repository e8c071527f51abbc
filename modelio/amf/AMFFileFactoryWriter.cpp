/*
 * Writes a list of models as one AMF document, either to a file replaced on commit or to an open
 * device. Each model is first brought into indexed form with its colour binding worked out, then
 * the distinct materials of all models are turned into channel textures whose ids are fixed before
 * output starts. Objects, textures and group metadata are then streamed in that order, through
 * small rapidxml documents that serve as memory pools for the nodes being printed. The models are
 * changed in place on the way, so callers get them back converted.
 */
#include "AMFFileFactoryWriter.h"

#include "AmfDocumentStream.h"
#include "AmfTextureChannels.h"
#include "platform/WholeFileCommit.h"

#include <rapidxml/rapidxml.hpp>

#include <QSaveFile>
#include <charconv>
#include <cstring>

namespace AMFFileFactory {

namespace {

using Node = rapidxml::xml_node<char>;
using Document = rapidxml::xml_document<char>;

// "%f" of the value, independent of the process locale.
const char *formatReal(Document &doc, float value)
{
    // The longest float needs 47 characters here: a sign, 39 digits, the point and 6 decimals. One
    // byte is held back from to_chars for the NUL, which it does not write itself.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer - 1, double(value), std::chars_format::fixed, 6);
    *r.ptr = '\0';
    // The copy lives in the document's pool. Nodes only keep the pointer, so handing them the
    // stack buffer would leave them dangling; the extra 1 takes the NUL along.
    return doc.allocate_string(buffer, std::size_t(r.ptr - buffer) + 1);
}

template <typename Int>
const char *formatInt(Document &doc, Int value)
{
    // A 64-bit value takes at most 20 characters with its sign, so the NUL still fits.
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *r.ptr = '\0';
    return doc.allocate_string(buffer, std::size_t(r.ptr - buffer) + 1);
}

// Name and value are stored as pointers, not copied. Both must be NUL-terminated and outlive the
// document, so pass literals or strings allocated from doc.
Node *appendElement(Document &doc, Node *parent, const char *name, const char *value = nullptr)
{
    Node *n = doc.allocate_node(rapidxml::node_element, name, value);
    parent->append_node(n);
    return n;
}

// Unlike appendElement, this copies name and value into the pool, so short-lived buffers may be
// passed.
void appendAttribute(Document &doc, Node *element, const char *name, const char *value)
{
    element->append_attribute(doc.allocate_attribute(doc.allocate_string(name), doc.allocate_string(value)));
}

// The id takes part in the comparison, so textures with equal pixels but different ids do not
// count as equal.
int countEqualTextures(const QList<AmfTexture> &list, const AmfTexture &texture)
{
    int n = 0;
    for (const AmfTexture &t : list)
        n += t.id == texture.id && t.width == texture.width && t.height == texture.height && t.type == texture.type
            && t.data == texture.data;
    return n;
}

// Linear search by operator==. The index found is also the key into the texture maps, so
// writeDocument and writeFaceRange must search the same list; -1 means not listed.
int indexOfMaterial(const TextureMaterial &material, const std::vector<TextureMaterial> &list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == material)
            return int(i);
    return -1;
}

// Position of an equal written texture, or the id of the newly listed one.
int textureId(const AmfTexture &texture, QList<AmfTexture> &written)
{
    const int found = findEqualTexture(texture, written);
    if (found >= 0)
        return found;
    // The id is set to the position in the list, so returning a found position or a new id means
    // the same thing. The first texture gets 0, the next different one 1.
    written.append(texture);
    written.last().id = written.size() - 1;
    return written.size() - 1;
}

}  // namespace

// The leading :: reaches the free function; without it the call would resolve to this member and
// recurse without end.
void AMFWriter::splitChannelTextures(const QImage &image, QList<AmfTexture> &out)
{
    ::splitChannelTextures(image, out);
}

int AMFWriter::findEqualTexture(const AmfTexture &texture, const QList<AmfTexture> &list)
{
    return ::findEqualTexture(texture, list);
}

void AMFWriter::report(int percent, const char *text)
{
    // Relaxed order is enough because the number stands alone and publishes no other data.
    if (progress)
        progress->store(percent, std::memory_order_relaxed);
    // A null text leaves the previous state text standing, as in the calls that only move the
    // percentage.
    if (stateText && text)
        *stateText = QString::fromLatin1(text);
}

bool AMFWriter::write(const QString &path, QList<AmfModel> &models)
{
    // QSaveFile writes to a temporary file, so each early return below leaves a file already at
    // path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot Write on the File");
        return false;
    }
    if (!writeTo(file, models))
        return false;
    if (!commitWholeFile(file)) {
        error = QStringLiteral("Cannot Write on the File");
        return false;
    }
    report(90);
    return true;
}

bool AMFWriter::writeTo(QIODevice &device, QList<AmfModel> &models)
{
    for (AmfModel &model : models) {
        // Vertex colours are folded into faces only after a successful conversion. A model that is
        // still not in index mode 1 is refused by writeDocument.
        if (model.indexMode() == 0 && convertToIndexedMesh(&model))
            model.foldVertexColorsIntoFaces();
        if (singleColour)
            model.setSingleColor(colorToVector4D(model.color()));
        model.compactAttributes(true, false, true);
        // Must come last: writeVertex and writeTriangle choose where colours go by this binding,
        // so it has to reflect the single colour and the compacted attributes.
        model.setColorBinding(detectColorBinding(&model));
    }
    return writeDocument(device, models);
}

bool AMFWriter::writeDocument(QIODevice &device, QList<AmfModel> &models)
{
    report(5, "Start to Save AMF File");
    // Everything is checked and built before the file is touched.
    for (const AmfModel &model : models) {
        if (model.indexMode() != 1) {
            error = QStringLiteral("Failed to recognize the data");
            return false;
        }
    }
    std::vector<TextureMaterial> unique;
    for (const AmfModel &model : models) {
        // The same test as in writeVolume. Models that fail it are written without texture maps,
        // so their materials need no textures.
        if (!model.hasContentFlags(ContentTexture) || !model.hasFaceRangeValues())
            continue;
        for (const TextureMaterial &m : model.materials())
            if (indexOfMaterial(m, unique) < 0)
                unique.push_back(m);
    }
    report(5, "Interpret Texture Data");
    QList<AmfTexture> written;
    std::map<int, AmfTexMap> texMaps;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        QList<AmfTexture> channels;
        splitChannelTextures(unique[i].texture.image(), channels);
        // A material without channels gets no entry in texMaps, and writeFaceRange then writes its
        // faces without a texmap.
        if (channels.isEmpty())
            continue;
        AmfTexMap map;
        // When all channels are equal, as in a grey image, one texture serves red, green and blue,
        // and alpha keeps its default. If a grey image comes first it uses id 0 three times; a
        // following image with three new, differing channels gets 1, 2 and 3.
        if (countEqualTextures(channels, channels.last()) == channels.size()) {
            map.red = map.green = map.blue = textureId(channels.last(), written);
        } else {
            // Channels come in the order red, green, blue, with alpha as an optional fourth.
            map.red = textureId(channels[0], written);
            map.green = textureId(channels[1], written);
            map.blue = textureId(channels[2], written);
            if (channels.size() == 4)
                map.alpha = textureId(channels[3], written);
        }
        // Keyed by the index in unique, so skipped materials leave gaps instead of shifting later
        // ones.
        texMaps.emplace(int(i), map);
    }

    AmfDocumentStream out(device);
    {
        Document doc;
        Node *declaration = doc.allocate_node(rapidxml::node_declaration);
        appendAttribute(doc, declaration, "version", "1.0");
        appendAttribute(doc, declaration, "encoding", "utf-8");
        out.printNode(declaration, 0);
        // The root is opened as plain text and closed the same way at the end, since no tree of
        // the whole document exists. Indent depths are therefore passed by hand to each print.
        out.text("<amf unit=\"millimeter\">\n");
        Node *cad = doc.allocate_node(rapidxml::node_element, "metadata", "VOZuveza");
        appendAttribute(doc, cad, "type", "cad");
        out.printNode(cad, 1);
    }

    report(15, "Writing model Data");
    for (AmfModel &model : models) {
        ObjectContext ctx{&model, &unique, &texMaps, &out};
        writeObject(ctx);
    }
    report(60);
    // Textures can follow the objects that refer to them because their ids were settled before the
    // first object was written.
    for (const AmfTexture &t : written) {
        Document doc;
        const QByteArray type = t.type.toUtf8();
        // QByteArray data carries its terminating NUL, copied along.
        Node *n = doc.allocate_node(rapidxml::node_element, "texture",
                                    doc.allocate_string(t.data.constData(), std::size_t(t.data.size()) + 1));
        appendAttribute(doc, n, "id", formatInt(doc, t.id));
        appendAttribute(doc, n, "width", formatInt(doc, t.width));
        appendAttribute(doc, n, "height", formatInt(doc, t.height));
        appendAttribute(doc, n, "depth", "1");
        appendAttribute(doc, n, "tiled", "1");
        appendAttribute(doc, n, "type", type.constData());
        out.printNode(n, 1);
    }
    {
        // The holder only gathers the metadata nodes and is never printed itself. Without groups
        // it has no children and the loop writes nothing.
        Document doc;
        Node *holder = doc.allocate_node(rapidxml::node_element, "amf");
        writeGroupMetadata(doc, groups, holder);
        for (const Node *n = holder->first_node(); n; n = n->next_sibling())
            out.printNode(n, 1);
    }
    // The closing line break is the document's own, as a whole-tree print ends.
    out.text("</amf>\n\n");
    report(70, "Writing in the file");
    // This is the only output result tested here; the results of the calls above are not looked
    // at, so a failed write has to surface at this point.
    if (!out.finish()) {
        error = QStringLiteral("Cannot Write on the File");
        return false;
    }
    return true;
}

bool AMFWriter::writeObject(ObjectContext &ctx)
{
    AmfDocumentStream &out = *ctx.out;
    out.text("\t<object id=\"");
    // The id prints as unsigned, so a stored -1 would appear as 4294967295.
    out.text(QByteArray::number(unsigned(ctx.model->objectId())).constData());
    out.text("\">\n");
    {
        Document doc;
        Node *holder = doc.allocate_node(rapidxml::node_element, "object");
        // The object tag is already out as text, so only the colour child of this holder is
        // printed.
        writeColor(doc, colorToVector4D(ctx.model->color()), holder);
        out.printNode(holder->first_node(), 2);
    }
    out.text("\t\t<mesh>\n");
    writeVertices(ctx);
    writeVolume(ctx);
    out.text("\t\t</mesh>\n\t</object>\n");
    return true;
}

bool AMFWriter::writeColor(Document &doc, const QVector4D &color, Node *parent)
{
    Node *c = appendElement(doc, parent, "color");
    appendElement(doc, c, "r", formatReal(doc, color.x()));
    appendElement(doc, c, "g", formatReal(doc, color.y()));
    appendElement(doc, c, "b", formatReal(doc, color.z()));
    // Alpha is left out when it is exactly 1: the colour (1, 0.5, 0, 1) gives r 1.000000, g
    // 0.500000, b 0.000000 and no a element.
    if (color.w() != 1.0f)
        appendElement(doc, c, "a", formatReal(doc, color.w()));
    return true;
}

bool AMFWriter::writeVertices(ObjectContext &ctx)
{
    AmfDocumentStream &out = *ctx.out;
    const AmfModel &model = *ctx.model;
    out.beginList("vertices", 3);
    const std::size_t count = model.vertexRecordCount();
    // Record order must be kept, because v1, v2 and v3 of a triangle refer to vertices by their
    // position in this list.
    for (std::size_t i = 0; i < count; ++i) {
        // Each item is built in the stream's own document under its holder, and childAdded must
        // follow so that the stream learns of it.
        writeVertex(out.doc(), model, *model.vertexRecord(int(i)), out.holder());
        out.childAdded();
    }
    out.endList();
    return true;
}

bool AMFWriter::writeVertex(Document &doc, const AmfModel &model, const VertexRecord &record, Node *vertices)
{
    const QVector3D *p = model.position(record.positionIndex);
    if (!p)
        return false;
    Node *vertex = appendElement(doc, vertices, "vertex");
    Node *coordinates = appendElement(doc, vertex, "coordinates");
    appendElement(doc, coordinates, "x", formatReal(doc, p->x()));
    appendElement(doc, coordinates, "y", formatReal(doc, p->y()));
    appendElement(doc, coordinates, "z", formatReal(doc, p->z()));
    if (model.isPerVertexBinding(ContentColors))
        if (const QVector4D *c = model.colorAt(record.colorIndex))
            writeColor(doc, *c, vertex);
    return true;
}

bool AMFWriter::writeVolume(ObjectContext &ctx)
{
    AmfDocumentStream &out = *ctx.out;
    out.beginList("volume", 3);
    const AmfModel &model = *ctx.model;
    // Without textures or face ranges the faces go out in plain index order; otherwise the ranges
    // decide the order and the material of each face. Keep this test in step with the one that
    // collects materials in writeDocument.
    if (!model.hasContentFlags(ContentTexture) || !model.hasFaceRangeValues())
        writeAllFaces(ctx);
    else
        for (const FaceRange &range : model.faceRanges())
            writeFaceRange(ctx, range);
    out.endList();
    return true;
}

bool AMFWriter::writeAllFaces(ObjectContext &ctx)
{
    AmfDocumentStream &out = *ctx.out;
    const int count = int(ctx.model->faceCount());
    for (int f = 0; f < count; ++f) {
        writeTriangle(out.doc(), *ctx.model, f, nullptr, out.holder());
        out.childAdded();
    }
    return true;
}

// Faces of a range whose material cannot be written (no image and no colour,
// or not among the written materials) are still written, plainly.
bool AMFWriter::writeFaceRange(ObjectContext &ctx, const FaceRange &range)
{
    AmfDocumentStream &out = *ctx.out;
    AmfModel &model = *ctx.model;
    const TextureMaterial *material = model.material(range.value);
    int rangeColor = -1;
    // The colour is added to the model once per range, and its faces then share that index.
    if (material && material->hasColor)
        rangeColor = model.addColor(material->color);
    const AmfTexMap *map = nullptr;
    if (material) {
        // Materials are matched by value, since equal ones from different models share one entry.
        // The map stays null when the material is unlisted or produced no channels.
        const int unique = indexOfMaterial(*material, *ctx.uniqueMaterials);
        if (unique >= 0) {
            const auto found = ctx.texMaps->find(unique);
            if (found != ctx.texMaps->end())
                map = &found->second;
        }
    }
    const int faceCount = int(model.faceCount());
    // lastFace is inclusive and both ends are clamped to the faces that exist: a range from -2 to
    // 5 in a model of 4 faces writes faces 0 to 3.
    for (int f = qMax(0, range.firstFace); f <= range.lastFace && f < faceCount; ++f) {
        // Must precede writeTriangle, which reads the colour index back from the face.
        if (rangeColor != -1)
            model.setFaceColorIndex(f, rangeColor);
        writeTriangle(out.doc(), model, f, map, out.holder());
        out.childAdded();
    }
    return true;
}

bool AMFWriter::writeTriangle(Document &doc, const AmfModel &model, int faceIndex, const AmfTexMap *map, Node *volume)
{
    const MeshFace *face = model.face(faceIndex);
    if (!face)
        return false;
    Node *triangle = appendElement(doc, volume, "triangle");
    appendElement(doc, triangle, "v1", formatInt(doc, face->vertexIndices[0]));
    appendElement(doc, triangle, "v2", formatInt(doc, face->vertexIndices[1]));
    appendElement(doc, triangle, "v3", formatInt(doc, face->vertexIndices[2]));
    const TexCoordTriple *triple = model.texCoordTriple(face->tripleIndex);
    // A texmap needs the texture content, a written map and a coordinate triple. If one is
    // missing, the triangle falls through to its face colour; a textured triangle returns early
    // and carries no colour.
    if (model.hasContentFlags(ContentTexture) && map && triple) {
        AmfTexMapEntry entry;
        entry.map = *map;
        // A corner whose coordinate cannot be found keeps the value the entry was created with.
        for (std::size_t k = 0; k < 3; ++k)
            if (const QVector2D *t = model.texCoord((*triple)[k]))
                entry.coords[k] = *t;
        return writeTexMap(doc, entry, triangle);
    }
    if (model.isPerFaceBinding(ContentColors))
        if (const QVector4D *c = model.colorAt(face->colorIndex))
            writeColor(doc, *c, triangle);
    return true;
}

bool AMFWriter::writeTexMap(Document &doc, const AmfTexMapEntry &entry, Node *triangle)
{
    Node *texmap = appendElement(doc, triangle, "texmap");
    appendAttribute(doc, texmap, "rtexid", formatInt(doc, entry.map.red));
    appendAttribute(doc, texmap, "gtexid", formatInt(doc, entry.map.green));
    appendAttribute(doc, texmap, "btexid", formatInt(doc, entry.map.blue));
    // -1 marks a texture map without alpha, and the attribute is then left out.
    if (entry.map.alpha != -1)
        appendAttribute(doc, texmap, "atexid", formatInt(doc, entry.map.alpha));
    static const char *const uNames[3] = {"utex1", "utex2", "utex3"};
    static const char *const vNames[3] = {"vtex1", "vtex2", "vtex3"};
    // All three u values come before the three v values, with k picking the same corner in both
    // loops.
    for (std::size_t k = 0; k < 3; ++k)
        appendElement(doc, texmap, uNames[k], formatReal(doc, entry.coords[k].x()));
    for (std::size_t k = 0; k < 3; ++k)
        appendElement(doc, texmap, vNames[k], formatReal(doc, entry.coords[k].y()));
    return true;
}

bool AMFWriter::writeGroupMetadata(Document &doc, const std::vector<AmfGroupLayer> &layers, Node *root)
{
    // With no layers nothing is appended, so no empty metadata element reaches the document.
    if (layers.empty())
        return false;
    Node *metadata = appendElement(doc, root, "metadata");
    appendAttribute(doc, metadata, "type", "VOZuveza.Group");
    for (const AmfGroupLayer &layer : layers) {
        Node *l = appendElement(doc, metadata, "layer");
        appendAttribute(doc, l, "id", formatInt(doc, unsigned(layer.id)));
        for (const AmfGroupParent &parent : layer.parents) {
            Node *p = appendElement(doc, l, "parent");
            appendAttribute(doc, p, "id", formatInt(doc, unsigned(parent.id)));
            QByteArray members;
            // Members are joined by commas with none at the ends: 3, 7 and 9 give "3,7,9", and an
            // empty list gives an empty child element.
            for (std::size_t i = 0; i < parent.members.size(); ++i) {
                if (i)
                    members += ',';
                members += QByteArray::number(parent.members[i]);
            }
            // Copied into the pool because members is destroyed at the end of this iteration,
            // while the node is printed only after the function has returned.
            appendElement(doc, p, "child", doc.allocate_string(members.constData(), std::size_t(members.size()) + 1));
        }
    }
    return true;
}

}  // namespace AMFFileFactory
