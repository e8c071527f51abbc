#include "AMFFileFactoryReader.h"

#include "AmfTextureChannels.h"
#include "AmfXmlText.h"

#include <rapidxml/rapidxml.hpp>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cstring>

using namespace amfxml;

namespace AMFFileFactory {

namespace {

bool named(const rapidxml::xml_node<char> *node, const char *name)
{
    return node && node->type() == rapidxml::node_element && node->name_size() == std::strlen(name)
        && std::memcmp(node->name(), name, node->name_size()) == 0;
}

QString textOf(const Text &t)
{
    return t.present ? QString::fromUtf8(t.data, int(t.size)) : QString();
}

// Every element child of the given name, in document order.
template <typename F>
void forEachChild(rapidxml::xml_node<char> *node, const char *name, F f)
{
    if (!node)
        return;
    const std::size_t size = std::strlen(name);
    for (rapidxml::xml_node<char> *n = node->first_node(name, size); n; n = n->next_sibling(name, size))
        if (n->type() == rapidxml::node_element)
            f(n);
}

}  // namespace

AMFReader::AMFReader() = default;

void AMFReader::report(int percent, const char *text)
{
    if (progress)
        progress->store(percent, std::memory_order_relaxed);
    if (stateText && text)
        *stateText = QString::fromLatin1(text);
}

// Reads the file whole, NUL-terminated, after the path and suffix tests.
bool AMFReader::loadDocument(const QString &filePath, std::vector<char> &buffer)
{
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile())
        return false;
    if (!suffixes.contains(info.suffix().toLower())) {
        error = QStringLiteral("Invalid File Extension Name");
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot Open the File");
        return false;
    }
    const qint64 size = file.size();
    buffer.resize(std::size_t(size) + 1);
    const bool complete = file.read(buffer.data(), size) == size;
    buffer[std::size_t(size)] = '\0';
    if (!complete) {
        error = QStringLiteral("Cannot Open the File");
        return false;
    }
    return true;
}

// Parses the loaded document (refusing nesting the recursive parser could
// not take); the exception's text goes to the debug stream.
template <int Flags>
bool parseBuffer(rapidxml::xml_document<char> &doc, std::vector<char> &buffer)
{
    if (nestingDepth(buffer.data(), buffer.size() - 1) > MaxNestingDepth) {
        qDebug() << "AMF: elements nested too deeply";
        return false;
    }
    try {
        doc.parse<Flags>(buffer.data());
    } catch (const std::exception &e) {
        qDebug() << "AMF:" << e.what();
        return false;
    }
    return true;
}

// The basic content of a parsed document: a first object whose first mesh
// has a vertex with coordinates or a volume with a triangle.
bool AMFReader::checkTree(Node *doc)
{
    Node *amf = child(doc, "amf");
    Node *object = child(amf, "object");
    Node *mesh = child(object, "mesh");
    Node *vertex = child(child(mesh, "vertices"), "vertex");
    const bool hasCoordinates = child(vertex, "coordinates") != nullptr;
    const bool hasTriangle = child(child(mesh, "volume"), "triangle") != nullptr;
    forEachChild(doc->first_node(), "metadata", [this](Node *m) {
        const Text type = attributeValue(m, "type");
        if (type.present && textOf(type) == QLatin1String("cad"))
            generator = textOf(valueOf(m));
    });
    if (!hasCoordinates && !hasTriangle) {
        error = QStringLiteral("Basic Content Cannot be found");
        return false;
    }
    return true;
}

bool AMFReader::check(const QString &filePath)
{
    report(1, "Checking AMF File");
    std::vector<char> buffer;
    rapidxml::xml_document<char> doc;
    constexpr int flags = rapidxml::parse_non_destructive | rapidxml::parse_declaration_node
        | rapidxml::parse_comment_nodes | rapidxml::parse_doctype_node | rapidxml::parse_pi_nodes;
    return loadDocument(filePath, buffer) && parseBuffer<flags>(doc, buffer) && checkTree(&doc);
}

bool AMFReader::read(const QString &filePath)
{
    generator.clear();
    report(1, "Checking AMF File");
    // One parse serves the check and the read: a document that parses with
    // the check's flags parses with the default ones, and the generator text
    // the check may take is set again from the root below.
    std::vector<char> buffer;
    rapidxml::xml_document<char> doc;
    if (!loadDocument(filePath, buffer) || !parseBuffer<rapidxml::parse_default>(doc, buffer) || !checkTree(&doc))
        return false;
    report(5, "Start to Parse Data from AMF File");
    path = filePath;
    objects.clear();
    modelList.clear();
    groups.clear();
    texMaps.clear();
    texMapsPerObject.clear();
    materialIdsPerObject.clear();
    rangesPerMaterialId.clear();
    report(50);
    Node *root = child(&doc, "amf");
    bool ok = true;
    forEachChild(root, "object", [&](Node *element) {
        if (!ok)
            return;
        AmfModel model;
        model.setIndexMode(1);
        ObjectContext ctx;
        ctx.model = &model;
        if (!readObject(element, ctx)) {
            ok = false;
            return;
        }
        const int id = model.objectId();
        objects.emplace(id, std::move(model));
        if (!ctx.texMaps.empty()) {
            std::vector<int> indices;
            for (const AmfTexMap &m : ctx.texMaps) {
                std::size_t i = 0;
                while (i < texMaps.size() && texMaps[i] != m)
                    ++i;
                if (i == texMaps.size())
                    texMaps.push_back(m);
                indices.push_back(int(i));
            }
            texMapsPerObject.emplace(id, indices);
        }
        if (!ctx.materialIds.empty()) {
            materialIdsPerObject.emplace(id, ctx.materialIds);
            for (const auto &entry : ctx.rangesPerMaterialId)
                rangesPerMaterialId.emplace(entry.first, entry.second);
        }
    });
    if (!ok)
        return false;
    report(50);
    readTextures(root);
    report(60);
    readMaterials(root);
    report(70);
    forEachChild(root, "metadata", [this](Node *m) {
        const Text type = attributeValue(m, "type");
        if (type.present && textOf(type) == QLatin1String("cad"))
            generator = textOf(valueOf(m));
        std::vector<AmfGroupLayer> layers;
        if (readGroupMetadata(m, layers))
            groups = layers;
    });
    report(80, "Interpret Texture Data");
    generateTextures();
    report(90, "Creating Model Data");
    assembleModels();
    return true;
}

void AMFReader::readTextures(Node *root)
{
    forEachChild(root, "texture", [this](Node *element) {
        AmfTexture t;
        int value = 0;
        if (toInt(attributeValue(element, "id"), value))
            t.id = value;
        if (toInt(attributeValue(element, "width"), value))
            t.width = value;
        if (toInt(attributeValue(element, "height"), value))
            t.height = value;
        t.type = textOf(attributeValue(element, "type"));
        const Text data = valueOf(element);
        t.data = QByteArray(data.data, int(data.size));
        if (t.id != -1)
            textures.emplace(t.id, t);
    });
}

void AMFReader::readMaterials(Node *root)
{
    forEachChild(root, "material", [this](Node *element) {
        const Text idText = attributeValue(element, "id");
        if (!idText.present)
            return;
        int id = -1;
        if (!toInt(idText, id))
            id = -1;
        AmfColor color;
        if (readColor(child(element, "color"), color) && id >= 0)
            materialColours.emplace(id, color.toVector());
    });
}

bool AMFReader::readObject(Node *element, ObjectContext &ctx)
{
    if (!named(element, "object"))
        return false;
    ctx.texMaps.clear();
    ctx.materialIds.clear();
    ctx.rangesPerMaterialId.clear();
    AmfModel &model = *ctx.model;
    int id = 0;
    if (toInt(attributeValue(element, "id"), id) && id >= 0)
        model.setObjectId(id);
    AmfColor objectColor;
    const bool hasObjectColor = readColor(child(element, "color"), objectColor);
    if (hasObjectColor)
        model.setColor(colorFromVector4D(objectColor.toVector()));
    Node *mesh = child(element, "mesh");
    if (Node *vertices = child(mesh, "vertices"))
        if (!readVertices(vertices, ctx))
            return false;
    bool triangleColorsSeen = false;
    bool ok = true;
    forEachChild(mesh, "volume", [&](Node *v) {
        if (!ok)
            return;
        VolumeContext volume;
        if (!readVolume(v, ctx, volume)) {
            ok = false;
            return;
        }
        if (volume.materialId != -1) {
            ctx.materialIds.push_back(volume.materialId);
            if (!volume.untexturedRanges.empty())
                ctx.rangesPerMaterialId.emplace(volume.materialId, volume.untexturedRanges);
        }
        triangleColorsSeen = triangleColorsSeen || volume.triangleColorsSeen;
    });
    if (!ok)
        return false;
    model.addContentFlags(ContentColors);
    if (ctx.vertexColorsSeen && !triangleColorsSeen)
        model.setColorBinding(BindingPerVertex);
    else if (triangleColorsSeen && !ctx.vertexColorsSeen)
        model.setColorBinding(BindingPerFace);
    else if (!triangleColorsSeen && !ctx.vertexColorsSeen && hasObjectColor)
        model.setSingleColor(colorToVector4D(model.color()));
    model.setNormalBinding(BindingPerFace);
    return true;
}

bool AMFReader::readVertices(Node *element, ObjectContext &ctx)
{
    if (!named(element, "vertices"))
        return false;
    ctx.vertexColorsSeen = false;
    bool ok = true;
    forEachChild(element, "vertex", [&](Node *v) { ok = ok && readVertex(v, ctx); });
    return ok;
}

bool AMFReader::readVertex(Node *element, ObjectContext &ctx)
{
    Node *coordinates = child(element, "coordinates");
    if (!named(element, "vertex") || !coordinates)
        return false;
    // A missing coordinate reads as 0, so later vertices keep their numbers.
    const QVector3D position(toFloat(valueOf(child(coordinates, "x"))), toFloat(valueOf(child(coordinates, "y"))),
                             toFloat(valueOf(child(coordinates, "z"))));
    AmfColor color;
    if (readColor(child(element, "color"), color)) {
        ctx.vertexColorsSeen = true;
        ctx.model->addVertex(position, color.toVector());
    } else {
        ctx.model->addVertex(position);
    }
    return true;
}

bool AMFReader::readVolume(Node *element, ObjectContext &ctx, VolumeContext &volume)
{
    if (!named(element, "volume"))
        return false;
    volume = VolumeContext();
    int id = -1;
    if (toInt(attributeValue(element, "materialid"), id))
        volume.materialId = id;
    bool ok = true;
    forEachChild(element, "triangle", [&](Node *t) { ok = ok && readTriangle(t, ctx, volume); });
    if (!ok)
        return false;
    if (!ctx.texMaps.empty())
        ctx.model->addContentFlags(ContentTexture);
    return true;
}

bool AMFReader::readTriangle(Node *element, ObjectContext &ctx, VolumeContext &volume)
{
    if (!named(element, "triangle"))
        return false;
    Node *corners[3] = {child(element, "v1"), child(element, "v2"), child(element, "v3")};
    AmfModel &model = *ctx.model;
    std::vector<int> indices(3);
    for (int k = 0; k < 3; ++k) {
        if (!corners[k])
            return false;
        int v = 0;
        if (!toInt(valueOf(corners[k]), v))
            v = 0;
        if (v < 0 || std::size_t(v) >= model.vertexRecordCount())
            return false;
        indices[std::size_t(k)] = v;
    }
    AmfColor color;
    const bool hasColor = readColor(child(element, "color"), color);
    if (hasColor)
        volume.triangleColorsSeen = true;
    AmfTexMapEntry entry;
    const bool hasTexMap = readTexMap(child(element, "texmap"), entry);
    std::optional<TexCoordTriple> triple;
    int material = -1;
    if (hasTexMap) {
        TexCoordTriple t;
        for (int k = 0; k < 3; ++k)
            t[std::size_t(k)] = model.addTexCoord(entry.coords[std::size_t(k)]);
        triple = t;
        std::size_t i = 0;
        while (i < ctx.texMaps.size() && ctx.texMaps[i] != entry.map)
            ++i;
        if (i == ctx.texMaps.size()) {
            ctx.texMaps.push_back(entry.map);
            model.addMaterial(TextureMaterial());
        }
        material = int(i);
    }
    const int face = model.addFace(indices, std::nullopt,
                                   hasColor ? std::optional<QVector4D>(color.toVector()) : std::nullopt, triple);
    int opened = -1;
    if (face != 0 && volume.triangles != 0) {
        const bool match = (!hasTexMap && !volume.previousHasTexMap)
            || (hasTexMap && volume.previousHasTexMap && entry.map == volume.previousTexMap);
        if (match) {
            model.endFaceRange();
        } else {
            opened = model.beginFaceRange(material);
            model.endFaceRange();
        }
    } else {
        opened = model.beginFaceRange(material);
    }
    ++volume.triangles;
    volume.previousHasTexMap = hasTexMap;
    volume.previousTexMap = hasTexMap ? entry.map : AmfTexMap();
    if (opened >= 0 && !hasTexMap)
        volume.untexturedRanges.push_back(opened);
    return true;
}

bool AMFReader::readTexMap(Node *element, AmfTexMapEntry &entry)
{
    if (!named(element, "texmap"))
        return false;
    entry = AmfTexMapEntry();
    int *ids[4] = {&entry.map.red, &entry.map.green, &entry.map.blue, &entry.map.alpha};
    static const char *const idNames[4] = {"rtexid", "gtexid", "btexid", "atexid"};
    for (int k = 0; k < 4; ++k) {
        const Text t = attributeValue(element, idNames[k]);
        if (!t.present)
            continue;
        int value = 0;
        *ids[k] = toInt(t, value) ? value : 0;
    }
    static const char *const uNames[3] = {"utex1", "utex2", "utex3"};
    static const char *const vNames[3] = {"vtex1", "vtex2", "vtex3"};
    for (int k = 0; k < 3; ++k) {
        Node *u = child(element, uNames[k]);
        Node *v = child(element, vNames[k]);
        if (u && v)
            entry.coords[std::size_t(k)] = QVector2D(toFloat(valueOf(u)), toFloat(valueOf(v)));
    }
    return true;
}

bool AMFReader::readColor(Node *element, AmfColor &color)
{
    if (!named(element, "color"))
        return false;
    color = AmfColor();
    if (Node *n = child(element, "r"))
        color.red = toFloat(valueOf(n));
    if (Node *n = child(element, "g"))
        color.green = toFloat(valueOf(n));
    if (Node *n = child(element, "b"))
        color.blue = toFloat(valueOf(n));
    if (Node *n = child(element, "a")) {
        color.alpha = toFloat(valueOf(n));
        color.alphaGiven = true;
    }
    return true;
}

bool AMFReader::readGroupMetadata(Node *element, std::vector<AmfGroupLayer> &layers)
{
    const Text type = attributeValue(element, "type");
    if (!named(element, "metadata") || !type.present || textOf(type) != QLatin1String("VOZuveza.Group"))
        return false;
    layers.clear();
    forEachChild(element, "layer", [&](Node *layerNode) {
        AmfGroupLayer layer;
        if (!toInt(attributeValue(layerNode, "id"), layer.id) || layer.id == -1)
            return;
        forEachChild(layerNode, "parent", [&](Node *parentNode) {
            AmfGroupParent parent;
            if (!toInt(attributeValue(parentNode, "id"), parent.id) || parent.id == -1)
                return;
            const Text list = valueOf(child(parentNode, "child"));
            const char *p = list.data, *end = list.data + list.size;
            while (list.present && p <= end) {
                const char *comma = p;
                while (comma < end && *comma != ',')
                    ++comma;
                unsigned member = 0;
                if (toUnsigned(Text{p, std::size_t(comma - p), true}, member))
                    parent.members.push_back(member);
                p = comma + 1;
            }
            if (!parent.members.empty())
                layer.parents.push_back(parent);
        });
        if (!layer.parents.empty())
            layers.push_back(layer);
    });
    return !layers.empty();
}

void AMFReader::generateTextures()
{
    qDebug() << " GENERATE START " << texMaps.size();
    if (texMaps.empty())
        return;
    std::vector<TextureMaterial> made;
    made.reserve(texMaps.size());
    for (const AmfTexMap &m : texMaps)
        made.push_back(mergeChannelTextures(textures, m));
    qDebug() << " TEXT MAT SIZE " << made.size();
    for (auto &entry : objects) {
        AmfModel &model = entry.second;
        if (!model.hasFaceRangeValues())
            continue;
        const auto found = texMapsPerObject.find(entry.first);
        if (found != texMapsPerObject.end()) {
            const std::vector<int> &indices = found->second;
            if (indices.size() != model.materialCount())
                return;
            for (std::size_t j = 0; j < indices.size(); ++j) {
                const int k = indices[j];
                if (k >= 0 && std::size_t(k) < made.size())
                    model.setMaterial(int(j), made[std::size_t(k)]);
            }
        }
        model.addContentFlags(ContentTexture);
    }
}

void AMFReader::assembleModels()
{
    for (auto &entry : objects) {
        AmfModel model = entry.second;
        const auto ids = materialIdsPerObject.find(entry.first);
        if (ids != materialIdsPerObject.end() && model.colorBinding() != BindingPerVertex) {
            const std::vector<int> &list = ids->second;
            if (list.size() == 1) {
                const auto c = materialColours.find(list.front());
                if (c != materialColours.end())
                    model.setSingleColor(c->second);
            } else {
                for (int m : list) {
                    const auto c = materialColours.find(m);
                    if (c == materialColours.end())
                        continue;
                    const int colorIndex = model.addColor(c->second);
                    const auto ranges = rangesPerMaterialId.find(m);
                    if (ranges == rangesPerMaterialId.end())
                        continue;
                    for (int r : ranges->second) {
                        const FaceRange *range = model.faceRange(r);
                        if (!range)
                            continue;
                        for (int f = range->firstFace; f <= range->lastFace; ++f) {
                            const MeshFace *face = model.face(f);
                            if (face && face->colorIndex == -1)
                                model.setFaceColorIndex(f, colorIndex);
                        }
                    }
                }
            }
        }
        modelList.append(model);
    }
}

}  // namespace AMFFileFactory
