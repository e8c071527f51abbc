/*
 * Streams through the XML once and builds one mesh at a time, storing it by object id when the
 * object ends. The element readers consume their own element up to its end tag, so parse sees
 * mainly the outer structure. Links to materials and textures are kept as ids while parsing,
 * because their definitions may come later in the document. After a successful parse, read
 * resolves them: applyMaterialColors first, then finishObjects, which moves the results to the
 * model list and empties the object map.
 */
#include "AMFReader.h"

#include "AmfTextureChannels.h"
#include "modelio/AmfFileCheck.h"
#include "modelio/ModelDataRecord.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <climits>

namespace {

// Compares the local name, so a namespace prefix on the element makes no difference.
bool isStart(const QXmlStreamReader &xml, const char *name)
{
    return xml.isStartElement() && xml.name() == QLatin1String(name);
}

bool isEnd(const QXmlStreamReader &xml, const char *name)
{
    return xml.isEndElement() && xml.name() == QLatin1String(name);
}

// Text that is not a decimal number gives 0, which callers cannot tell from a real 0: "12" gives
// 12, "abc" gives 0.
unsigned unsignedText(const QString &text)
{
    bool ok = false;
    const unsigned value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

}  // namespace

AMFReader::AMFReader()
{
    name = QStringLiteral("AMF Reader");
    suffixes = QStringList{QStringLiteral("amf")};
}

bool AMFReader::check(const QString &path)
{
    return isAmfFile(path, &errorText);
}

// Returns true only when the whole document was parsed. On failure the model list stays empty and
// errorText holds the reason.
bool AMFReader::read(const QString &path)
{
    cadText.clear();
    modelList.clear();
    if (!check(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorText = QStringLiteral("Cannot Open the File");
        return false;
    }
    objectMeshes.clear();
    materialColors.clear();
    groupLayerList.clear();
    mesh = ModelVUR3D();
    objectId = 0;
    QXmlStreamReader xml(&file);
    const bool parsed = parse(xml);
    // parse can fail without an XML error when a triangle is rejected. readTriangle has then set
    // errorText already, so the XML message replaces it only if there is one.
    if (xml.hasError() || !parsed) {
        if (xml.hasError())
            errorText = xml.errorString();
        objectMeshes.clear();
        groupLayerList.clear();
        return false;
    }
    filePath = path;
    // Must come before finishObjects, which clears both the meshes and the material colours.
    applyMaterialColors();
    finishObjects();
    return true;
}

// Dispatches on start and end tags without tracking depth. Elements it does not know are not
// skipped, so their children pass through the same tests.
bool AMFReader::parse(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef element = xml.name();
            if (element == QLatin1String("metadata")) {
                readMetadata(xml);
            } else if (element == QLatin1String("object")) {
                startObject(xml);
            } else if (element == QLatin1String("vertex")) {
                readVertex(xml);
            } else if (element == QLatin1String("triangle")) {
                if (!readTriangle(xml))
                    return false;
            } else if (element == QLatin1String("volume")) {
                const QStringRef id = xml.attributes().value(QLatin1String("materialid"));
                // 0 is a possible material id, so a separate flag records whether the attribute
                // was present.
                volumeHasMaterial = !id.isNull();
                volumeMaterial = volumeHasMaterial ? unsignedText(id.toString()) : 0;
            } else if (element == QLatin1String("material")) {
                if (xml.attributes().hasAttribute(QLatin1String("id"))) {
                    const unsigned id = unsignedText(xml.attributes().value(QLatin1String("id")).toString());
                    const QVector4D c = readColor(xml, true);
                    // The first definition of a material id wins, since emplace does not
                    // overwrite. A material without a colour element is stored as opaque black,
                    // the starting value of readColor.
                    materialColors.emplace(id, colorFromVector4D(c));
                }
            } else if (element == QLatin1String("texture")) {
                readTexture(xml);
            } else if (element == QLatin1String("color")) {
                // Vertex, triangle and material colours are consumed by their own readers. The
                // flag keeps out colours inside a mesh, such as those of a volume, and colours
                // outside an object.
                if (objectColorAllowed) {
                    mesh.setColor(colorFromVector4D(readColor(xml)));
                    colorFlags |= ObjectColor;
                }
            } else if (element == QLatin1String("mesh")) {
                objectColorAllowed = false;
            }
        } else if (xml.isEndElement()) {
            if (isEnd(xml, "object")) {
                endObject();
            } else if (isEnd(xml, "volume")) {
                if (volumeHasMaterial)
                    volumeMaterials.emplace(volumeMaterial, objectId);
                volumeHasMaterial = false;
            } else if (isEnd(xml, "mesh")) {
                objectColorAllowed = true;
            }
        }
    }
    return true;
}

// Resets what belongs to a single object. Vertex positions are cleared too, so triangle indices
// count from 0 within each object. An object without an id keeps id 0.
void AMFReader::startObject(QXmlStreamReader &xml)
{
    mesh.reset();
    mesh.setFaceMode(true);
    colorFlags = 0;
    objectId = 0;
    objectColorAllowed = true;
    objectFaceRanges.clear();
    objectPositions.clear();
    previousHasTexmap = false;
    currentTexmap = previousTexmap = TexmapRecord();
    const QStringRef id = xml.attributes().value(QLatin1String("id"));
    if (!id.isNull()) {
        objectId = unsignedText(id.toString());
        mesh.setObjectIndex(int(objectId));
    }
}

// Stores a copy of the working mesh under its id. The map is ordered, so models come out by
// ascending id and not in document order, and a repeated id keeps the mesh stored first.
void AMFReader::endObject()
{
    if (!objectFaceRanges.empty()) {
        mesh.setFaceRanges(objectFaceRanges);
        objectFaceRanges.clear();
    }
    mesh.setIndexedMode(1);
    mesh.setNormalBinding(BindingPerFace);
    objectMeshes.emplace(objectId, mesh);
    // Only objects with colours get an entry. applyMaterialColors takes a missing entry to mean
    // that a material colour may be used.
    if (colorFlags != 0)
        objectColorFlags.emplace(objectId, colorFlags);
    objectColorAllowed = false;
}

// Reads channels until the colour ends. Missing channels keep their start value and unreadable
// ones become 0: r = 1 and g = 0.5 alone give (1, 0.5, 0, 1). With stopAtMaterialEnd the stream
// stands on the material's start tag, so the end of the material must also stop the loop, or a
// material without a colour would swallow what follows it.
QVector4D AMFReader::readColor(QXmlStreamReader &xml, bool stopAtMaterialEnd)
{
    QVector4D c(0, 0, 0, 1);
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, "color") || (stopAtMaterialEnd && isEnd(xml, "material")))
            break;
        if (!xml.isStartElement())
            continue;
        const QStringRef n = xml.name();
        const int channel = n == QLatin1String("r") ? 0 : n == QLatin1String("g") ? 1 : n == QLatin1String("b") ? 2
                            : n == QLatin1String("a")                             ? 3
                                                                                  : -1;
        if (channel < 0) {
            // Other children are skipped whole, so a nested element named r or g is not taken for
            // a channel.
            if (n != QLatin1String("color"))  // a material's colour is read from inside
                xml.skipCurrentElement();
            continue;
        }
        c[channel] = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toFloat();
    }
    return c;
}

// Only two types are consumed here. For others the stream stays on the start tag and parse moves
// on through the content.
void AMFReader::readMetadata(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        qDebug() << "AMF metadata attribute" << a.name() << a.value();
        if (a.name() != QLatin1String("type"))
            continue;
        if (a.value() == QLatin1String("cad")) {
            cadText = xml.readElementText(QXmlStreamReader::SkipChildElements);
            return;
        }
        if (a.value() == QLatin1String("VOZuveza.Group")) {
            readGroupMetadata(xml);
            return;
        }
    }
}

// Collects the nested lists from the inside out: a child element adds ids, the end of a parent
// stores them with its id, and the end of a layer stores its parents. A child text of "3,4" under
// parent 2 gives parent 2 the children 3 and 4. A part that is not a number becomes 0.
void AMFReader::readGroupMetadata(QXmlStreamReader &xml)
{
    unsigned layerId = 0, parentId = 0;
    std::vector<unsigned> children;
    std::vector<GroupParent> parents;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, "metadata"))
            break;
        if (isStart(xml, "layer")) {
            layerId = unsignedText(xml.attributes().value(QLatin1String("id")).toString());
        } else if (isStart(xml, "parent")) {
            parentId = unsignedText(xml.attributes().value(QLatin1String("id")).toString());
        } else if (isStart(xml, "child")) {
            const QStringList parts = xml.readElementText(QXmlStreamReader::SkipChildElements).split(QLatin1Char(','));
            for (const QString &part : parts)
                children.push_back(unsignedText(part));
        } else if (isEnd(xml, "parent")) {
            parents.push_back(GroupParent{parentId, children});
            // Cleared after each parent, as otherwise the next one would inherit these children.
            parentId = 0;
            children.clear();
        } else if (isEnd(xml, "layer")) {
            groupLayerList.push_back(GroupLayer{layerId, parents});
            parents.clear();
            layerId = 0;
        }
    }
}

// Goes through wrapper elements without skipping them, so the coordinates are found at any depth
// inside the vertex. A missing coordinate stays 0.
void AMFReader::readVertex(QXmlStreamReader &xml)
{
    QVector3D position;
    pendingColor = false;  // a colour read before this vertex is not its own
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, "vertex"))
            break;
        if (!xml.isStartElement())
            continue;
        const QStringRef n = xml.name();
        const int axis = n == QLatin1String("x") ? 0 : n == QLatin1String("y") ? 1 : n == QLatin1String("z") ? 2 : -1;
        if (axis >= 0) {
            position[axis] = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toFloat();
        } else if (n == QLatin1String("color")) {
            colorVector = readColor(xml);
            lastColor = colorFromVector4D(colorVector);
            pendingColor = true;
        }
    }
    if (pendingColor) {
        pendingColor = false;
        colorFlags |= VertexColors;
        mesh.addVertex(position, colorVector);
    } else {
        mesh.addVertex(position);
    }
    // Filled in step with mesh.addVertex. readTriangle checks indices against this list and takes
    // corner positions from it, so a vertex added to one must be added to the other.
    objectPositions.push_back(position);
}

// Turns a triangle's four texture ids into an index into texmaps, shared by triangles that use the
// same four, and reads the three coordinate pairs. Coordinates not given stay 0.
void AMFReader::readTexmap(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    auto id = [&attributes](const char *key) {
        const QStringRef value = attributes.value(QLatin1String(key));
        bool ok = false;
        const int n = value.toString().toInt(&ok, 10);
        // -1 marks a channel whose id is missing or not a number.
        return value.isNull() || !ok ? -1 : n;
    };
    TexmapRecord record;
    record.red = id("rtexid");
    record.green = id("gtexid");
    record.blue = id("btexid");
    record.alpha = id("atexid");
    std::size_t i = 0;
    // Records are compared as a whole. If ids (1, 2, 3, -1) are at index 0, the next triangle with
    // the same ids reuses 0, while (1, 2, 4, -1) is appended. Entries are not removed or
    // reordered, so finishObjects can use the index as a key.
    while (i < texmaps.size() && texmaps[i] != record)
        ++i;
    if (i == texmaps.size())
        texmaps.push_back(record);
    currentTexmapIndex = int(i);
    currentTexmap = record;
    triangleTexCoords.clear();
    QVector2D coords[3];
    // Two spellings of each coordinate are accepted.
    static const char *const uNames[3][2] = {{"u1", "utex1"}, {"u2", "utex2"}, {"u3", "utex3"}};
    static const char *const vNames[3][2] = {{"v1", "vtex1"}, {"v2", "vtex2"}, {"v3", "vtex3"}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, "map") || isEnd(xml, "texmap"))
            break;
        if (!xml.isStartElement())
            continue;
        for (int k = 0; k < 3; ++k) {
            const QStringRef n = xml.name();
            const bool isU = n == QLatin1String(uNames[k][0]) || n == QLatin1String(uNames[k][1]);
            const bool isV = n == QLatin1String(vNames[k][0]) || n == QLatin1String(vNames[k][1]);
            if (!isU && !isV)
                continue;
            const float value = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toFloat();
            if (isU)
                coords[k].setX(value);
            else
                coords[k].setY(value);
            // readElementText leaves the stream on the end tag of this coordinate, so the loop
            // goes on to the next element.
            break;
        }
    }
    triangleTexCoords.assign(coords, coords + 3);
    triangleHasTexmap = true;
}

// Reads one triangle and adds it to the mesh. Returns false only for bad indices, which makes read
// reject the whole file. The vertices must come before the triangles that use them.
bool AMFReader::readTriangle(QXmlStreamReader &xml)
{
    // Cleared for each triangle, so a texture map or colour of the one before is not carried over.
    triangleHasTexmap = false;
    pendingColor = false;
    currentTexmapIndex = -1;
    std::vector<int> indices;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isEnd(xml, "triangle"))
            break;
        if (!xml.isStartElement())
            continue;
        const QStringRef n = xml.name();
        // Corners are taken in the order they appear, and the number in the name is not used to
        // sort them.
        if (n == QLatin1String("v1") || n == QLatin1String("v2") || n == QLatin1String("v3")) {
            bool ok = false;
            const unsigned v = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toUInt(&ok, 10);
            // Unreadable numbers and those above INT_MAX become -1, which the check below refuses.
            // Without the limit the cast to int could not hold the value.
            indices.push_back(ok && v <= unsigned(INT_MAX) ? int(v) : -1);
        } else if (n == QLatin1String("color")) {
            colorVector = readColor(xml);
            lastColor = colorFromVector4D(colorVector);
            pendingColor = true;
        } else if (n == QLatin1String("texmap")) {
            // A texture map can hold elements named v1 to v3 as well. readTexmap consumes them, so
            // they do not end up among the vertex indices.
            readTexmap(xml);
        }
    }
    if (xml.hasError())
        return true;  // the caller reports the XML error
    // A triangle that names anything but three of the object's own vertices
    // rejects the file: nothing outside the vertex list is ever read.
    const std::vector<QVector3D> &positions = objectPositions;
    // With four vertices read, 0 to 3 are accepted and 4 is refused. The sign is tested before the
    // cast, since -1 would turn into a huge unsigned number.
    bool valid = indices.size() == 3;
    for (int v : indices)
        valid = valid && v >= 0 && std::size_t(v) < positions.size();
    if (!valid) {
        errorText = QStringLiteral("Invalid Triangle Vertex Index");
        return false;
    }
    const QVector3D normal = triangleNormal(positions[std::size_t(indices[0])], positions[std::size_t(indices[1])],
                                            positions[std::size_t(indices[2])]);
    // Left empty when the triangle has no colour of its own, so addFace can tell that from black.
    std::optional<QVector4D> color;
    if (pendingColor) {
        color = colorVector;
        colorFlags |= TriangleColors;
    }
    std::optional<TexCoordTriple> triple;
    if (triangleHasTexmap) {
        TexCoordTriple t;
        for (int k = 0; k < 3; ++k)
            t[std::size_t(k)] = mesh.addTexCoord(triangleTexCoords[std::size_t(k)]);
        triple = t;
    }
    const int face = mesh.addFace(indices, normal, color, triple);
    // Compares this triangle with the previous one, so the previous values may be updated only
    // afterwards.
    updateFaceRanges(face);
    previousHasTexmap = triangleHasTexmap;
    previousTexmap = triangleHasTexmap ? currentTexmap : TexmapRecord();
    return true;
}

// Groups consecutive faces with the same texture map into ranges, with value -1 for untextured
// ones. Maps 0, 0, none, 1, 0 on faces 0 to 4 give {0,1,0}, {2,2,-1}, {3,3,1}, {4,4,0}. A map that
// returns later starts a new range and does not extend the old one.
void AMFReader::updateFaceRanges(int face)
{
    const int value = triangleHasTexmap ? currentTexmapIndex : -1;
    // The first face of an object has no range to extend.
    if (face == 0 || objectFaceRanges.empty()) {
        objectFaceRanges.push_back({face, face, value});
        return;
    }
    FaceRange &lastRange = objectFaceRanges.back();
    const int last = lastRange.lastFace;
    // Going from textured to untextured or back starts a range. Within textured faces the records
    // decide, and untextured neighbours are joined.
    if (triangleHasTexmap != previousHasTexmap)
        objectFaceRanges.push_back({last + 1, last + 1, value});
    else if (!triangleHasTexmap || currentTexmap == previousTexmap)
        lastRange.lastFace = last + 1;
    else
        objectFaceRanges.push_back({last + 1, last + 1, currentTexmapIndex});
}

// Keeps the element's text as bytes without decoding it here. A missing or unreadable size becomes
// 0 and such an id becomes -1. If an id is repeated, the first texture stays.
void AMFReader::readTexture(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    auto number = [&attributes](const char *key, int fallback) {
        bool ok = false;
        const int n = attributes.value(QLatin1String(key)).toString().toInt(&ok, 10);
        return ok ? n : fallback;
    };
    AmfTexture texture;
    texture.id = number("id", -1);
    texture.width = number("width", 0);
    texture.height = number("height", 0);
    texture.type = attributes.value(QLatin1String("type")).toString();
    texture.data = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
    qDebug() << "AMF texture" << texture.id << texture.width << texture.height << texture.type << texture.data.size();
    textures.emplace(texture.id, texture);
}

// Gives objects without colours of their own the colour of their volumes' material. Links to an
// unknown object or material are passed over.
void AMFReader::applyMaterialColors()
{
    if (objectMeshes.empty() || materialColors.empty() || volumeMaterials.empty())
        return;
    // Runs by ascending material id. If an object's volumes use materials 5 and 2, the colour of 2
    // is set first and that of 5 last.
    for (const auto &entry : volumeMaterials) {
        const auto meshIt = objectMeshes.find(entry.second);
        const auto colorIt = materialColors.find(entry.first);
        if (meshIt == objectMeshes.end() || colorIt == materialColors.end())
            continue;
        if (objectColorFlags.count(entry.second))
            continue;  // the object's own colours win over a material colour
        meshIt->second.addContentFlags(ContentColors);
        meshIt->second.setSingleColor(colorToVector4D(colorIt->second));
    }
}

// Turns the stored meshes into the final model list, after the whole document is read, so textures
// defined behind the objects are found too.
void AMFReader::finishObjects()
{
    modelList.clear();
    // One merge per distinct texmap; each range still gets its own material.
    std::map<int, TextureMaterial> merged;
    for (auto &entry : objectMeshes) {
        ModelVUR3D &m = entry.second;
        if (m.hasFaceRangeValues()) {
            std::vector<TextureMaterial> materials;
            std::vector<FaceRange> ranges = m.faceRanges();
            for (FaceRange &r : ranges) {
                // Untextured ranges have no entry in texmaps and must not be used as an index.
                if (r.value == -1)
                    continue;
                qDebug() << "BEFFORE ENTER";
                // Merging channel images is costly, so the result is looked up by texmap index
                // first, across all objects.
                auto it = merged.find(r.value);
                if (it == merged.end())
                    it = merged.emplace(r.value, mergeChannelTextures(textures, texmaps[std::size_t(r.value)])).first;
                if (it->second.hasColorOrTexture()) {
                    qDebug() << "AFTER ENTER";
                    materials.push_back(it->second);
                    // From here the value is an index into this mesh's materials and no longer
                    // into texmaps. Two usable ranges with value 0 and an untextured one between
                    // them go from 0, -1, 0 to 0, -1, 1.
                    r.value = int(materials.size()) - 1;
                } else {
                    // Without a usable colour or image the range is treated as untextured.
                    r.value = -1;
                }
            }
            m.setFaceRanges(ranges);
            m.setMaterials(materials);
            m.addContentFlags(ContentTexture);
            qDebug() << "PUSHBACK";
        }
        const auto flags = objectColorFlags.find(entry.first);
        if (flags != objectColorFlags.end()) {
            const int f = flags->second;
            // Flags 3 (vertex and triangle) leave the binding alone. 1, 5 and 7 bind per vertex, 2
            // and 6 per face, and 4 alone sets the object colour, so an object colour counts only
            // when nothing finer was read.
            if (f == (VertexColors | TriangleColors)) {
                // both kinds without an object colour: the binding stays
            } else if (f & VertexColors)
                m.setColorBinding(BindingPerVertex);
            else if (f & TriangleColors)
                m.setColorBinding(BindingPerFace);
            else if (f == ObjectColor)
                m.setSingleColor(colorToVector4D(m.color()));
        }
        modelList.push_back(m);
    }
    objectMeshes.clear();
    materialColors.clear();
}

bool readAmfForLoader(const QString &path, LoaderReaders::AmfResult &result)
{
    AMFReader reader;
    const bool ok = reader.read(path);
    if (ok) {
        result.models = reader.models();
        result.groupLayers = reader.groupLayers();
    }
    // Copied on failure as well: the mark is known if its metadata came before the point where
    // reading stopped. Models and groups are handed over only on success.
    result.ownFile = reader.isOwnFile();
    return ok;
}
