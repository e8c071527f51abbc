/*
 * Pulls an AMF document through once and builds the models as the elements pass. readDocument
 * clears the old state, then stream descends from the root through objects, meshes, volumes and
 * triangles; each element reader starts on its start tag and consumes through its end tag, faulty
 * or not, so its caller can carry on with the next sibling. Objects, texture maps, materials and
 * textures are first filed by id, since they may refer to one another in any order. Only after the
 * whole document is read does generateTextures fill the objects' placeholder materials, and
 * assembleModels then colours the objects and moves them into modelList.
 */
#include "AMFFileFactoryReader.h"

#include "AmfTextureChannels.h"
#include "AmfXmlPull.h"
#include "AmfXmlText.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

using namespace amfxml;

namespace AMFFileFactory {

namespace {

bool is(std::string_view name, const char *literal)
{
    return name == literal;
}

std::string_view attribute(const AmfXmlPull &xml, const char *name)
{
    return xml.attribute(name);
}

// Progress is reported once per this many vertices and triangles.
constexpr std::size_t ElementsPerReport = 1 << 16;

}  // namespace

AMFReader::AMFReader() = default;

void AMFReader::report(int percent, const char *text)
{
    // Progress counter and state text are both optional, and a null text leaves the last message
    // standing.
    if (progress)
        progress->store(percent, std::memory_order_relaxed);
    if (stateText && text)
        *stateText = QString::fromLatin1(text);
}

// The reading runs from 5 to 50 percent, by the share of the file read.
void AMFReader::reportPosition(const AmfXmlPull &xml)
{
    // The count goes up on each call, but a report is made only at every 65536th element and only
    // if the size is known. The position is capped at the size, so the result stays within 5 to
    // 50: halfway through, 45 * 1/2 is cut to 22 and 27 is reported.
    if (++elementsRead % ElementsPerReport != 0 || documentSize <= 0)
        return;
    report(5 + int(45 * qMin<qint64>(xml.position(), documentSize) / documentSize));
}

// Opens the file after the path and suffix tests.
bool AMFReader::openDocument(const QString &filePath, QIODevice &file)
{
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile())
        return false;
    if (!hasSuffix(filePath))
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot Open the File");
        return false;
    }
    documentSize = file.size();
    // The count starts anew with each document, so reports fall at the same intervals in each
    // reading.
    elementsRead = 0;
    return true;
}

bool AMFReader::hasSuffix(const QString &fileName)
{
    // Only the text after the last dot counts, in lower case, so the entries of suffixes must be
    // lower case too.
    if (suffixes.contains(QFileInfo(fileName).suffix().toLower()))
        return true;
    error = QStringLiteral("Invalid File Extension Name");
    return false;
}

// Returns the text of the current element and leaves the parser on its end tag. Child elements are
// skipped and the text around them is joined: "1", a child, then "2" gives "12". The result refers
// to the shared textBuffer, so it holds only until the next call of elementText or floatText; copy
// it if it is needed longer.
const std::string &AMFReader::elementText(AmfXmlPull &xml)
{
    // Emptied without giving up its capacity.
    textBuffer.clear();
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case AmfXmlPull::Characters:
            textBuffer.append(xml.text());
            break;
        case AmfXmlPull::StartElement:
            xml.skipCurrentElement();
            break;
        case AmfXmlPull::EndElement:
            return textBuffer;
        default:
            break;
        }
    }
    return textBuffer;
}

float AMFReader::floatText(AmfXmlPull &xml)
{
    return toFloat(elementText(xml));
}

// Streams the document once. Every element is read to its end even after a
// fault, so that a document that is not well-formed, and one that lacks the
// basic content, are told apart from a faulty mesh as a whole-document parse
// would. Without wholeDocument only the first object is read into records.
bool AMFReader::stream(QIODevice &device, bool wholeDocument, qint64 maxBytes)
{
    AmfXmlPull xml(device, maxBytes);
    FirstObjectCheck check;
    // Stays true when the root is not "amf"; such a document is turned away below because check
    // was never filled.
    bool ok = true;
    if (xml.readNextStartElement()) {
        if (is(xml.name(), "amf"))
            ok = readRoot(xml, wholeDocument, check);
        else
            xml.skipCurrentElement();
    }
    // Runs through whatever follows the root, so that a syntax error there is noticed as well.
    while (!xml.atEnd())
        xml.readNext();
    // Tested before anything else, so a document that is not well-formed is reported as such even
    // if its mesh was also faulty.
    if (xml.hasError()) {
        qDebug() << "AMF:" << xml.errorString();
        return false;
    }
    if (!check.hasCoordinates && !check.hasTriangle) {
        error = QStringLiteral("Basic Content Cannot be found");
        return false;
    }
    return ok;
}

bool AMFReader::readRoot(AmfXmlPull &xml, bool wholeDocument, FirstObjectCheck &check)
{
    bool ok = true;
    bool firstObject = true;
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        // The first object is read in both modes. Later ones are read only for a whole document
        // and only while none has failed; otherwise they fall through to the last branch and are
        // skipped.
        if (is(name, "object") && (firstObject || (wholeDocument && ok))) {
            AmfModel model;
            model.setIndexMode(1);
            // Holds what is gathered across the object's mesh and volumes and is not part of the
            // model itself: texture maps, material ids and face ranges.
            ObjectContext ctx;
            ctx.model = &model;
            // Only the first object fills check, on which the test for basic content in stream
            // rests.
            if (readObject(xml, ctx, firstObject ? &check : nullptr))
                keepObject(std::move(model), ctx);
            else
                ok = false;
            firstObject = false;
        } else if (is(name, "metadata")) {
            // Read in both modes, so a mere check also learns the generator.
            readMetadata(xml);
        } else if (wholeDocument && is(name, "texture")) {
            readTexture(xml);
        } else if (wholeDocument && is(name, "material")) {
            readMaterial(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return ok;
}

// Files the object under its id (the first object of an id is kept) with its
// texture maps and volume material ids.
void AMFReader::keepObject(AmfModel &&model, const ObjectContext &ctx)
{
    // Fetched before the move below empties the model.
    const int id = model.objectId();
    objects.emplace(id, std::move(model));
    if (!ctx.texMaps.empty()) {
        std::vector<int> indices;
        // Maps shared between objects are listed once for the document, and the object keeps its
        // own order as indices. If the document has A and B and the object uses B and C, the list
        // becomes A, B, C and the object's indices 1, 2. The j-th index belongs to the object's
        // j-th material.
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
}

// Reads just the first object and drops all it collected; of the contents only the generator stays
// set. The rest of the document is still parsed, so syntax errors anywhere make the check fail.
bool AMFReader::check(const QString &filePath)
{
    report(1, "Checking AMF File");
    generator.clear();
    objects.clear();
    QFile file(filePath);
    const bool passed = openDocument(filePath, file) && stream(file, false, -1);
    objects.clear();
    texMaps.clear();
    texMapsPerObject.clear();
    materialIdsPerObject.clear();
    rangesPerMaterialId.clear();
    return passed;
}

bool AMFReader::read(const QString &filePath)
{
    QFile file(filePath);
    // The opening is passed as a function because readDocument must clear the old state first and
    // open afterwards.
    return readDocument(filePath, [&] { return openDocument(filePath, file); }, file, -1);
}

// For a device that is already open, such as an entry being unpacked. The name serves the suffix
// test and the path; size only scales the progress, and with 0 or less the reading makes no
// position reports.
bool AMFReader::read(QIODevice &device, const QString &fileName, qint64 size, qint64 maxBytes)
{
    auto check = [&] {
        if (!hasSuffix(fileName))
            return false;
        documentSize = size;
        elementsRead = 0;
        return true;
    };
    return readDocument(fileName, check, device, maxBytes);
}

// open prepares the source and returns false to refuse it; in that case the device is not touched.
template <typename Open>
bool AMFReader::readDocument(const QString &filePath, Open open, QIODevice &device, qint64 maxBytes)
{
    generator.clear();
    report(1, "Checking AMF File");
    path = filePath;
    objects.clear();
    modelList.clear();
    groups.clear();
    texMaps.clear();
    texMapsPerObject.clear();
    materialIdsPerObject.clear();
    rangesPerMaterialId.clear();
    textures.clear();
    materialColours.clear();
    report(5, "Start to Parse Data from AMF File");
    // modelList was emptied above and is filled only at the very end, so a failed read leaves no
    // models behind.
    if (!open() || !stream(device, true, maxBytes)) {
        objects.clear();
        return false;
    }
    report(80, "Interpret Texture Data");
    // Has to run before assembleModels, which moves the models out of objects and leaves nothing
    // to fill.
    generateTextures();
    report(90, "Creating Model Data");
    assembleModels();
    return true;
}

void AMFReader::readTexture(AmfXmlPull &xml)
{
    AmfTexture t;
    // One variable serves all three numbers: it is copied only after a successful conversion, so a
    // missing or unreadable attribute leaves the field's default.
    int value = 0;
    if (toInt(attribute(xml, "id"), value))
        t.id = value;
    if (toInt(attribute(xml, "width"), value))
        t.width = value;
    if (toInt(attribute(xml, "height"), value))
        t.height = value;
    const std::string_view type = attribute(xml, "type");
    t.type = QString::fromUtf8(type.data(), int(type.size()));
    // The attributes must be taken before this call, which moves the parser past the start tag.
    const std::string &data = elementText(xml);
    t.data = QByteArray(data.data(), int(data.size()));
    // -1 marks a texture without a usable id, which no texture map could name. Of several with the
    // same id, the first is kept.
    if (t.id != -1)
        textures.emplace(t.id, t);
}

void AMFReader::readMaterial(AmfXmlPull &xml)
{
    const std::string_view idText = attribute(xml, "id");
    // A null view means there is no id attribute at all, and such a material is skipped as a
    // whole. One with an unreadable id is still walked through, but its colour is not filed.
    if (!idText.data()) {
        xml.skipCurrentElement();
        return;
    }
    int id = -1;
    if (!toInt(idText, id))
        id = -1;
    bool colorSeen = false;
    AmfColor color;
    while (xml.readNextStartElement()) {
        if (!colorSeen && is(xml.name(), "color")) {
            colorSeen = true;
            readColor(xml, color);
        } else {
            xml.skipCurrentElement();
        }
    }
    // A second material with the same id doesn't replace the first one's colour.
    if (colorSeen && id >= 0)
        materialColours.emplace(id, color.toVector());
}

bool AMFReader::readObject(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check)
{
    AmfModel &model = *ctx.model;
    int id = 0;
    // A negative or unreadable id is ignored and the model keeps its default id.
    if (toInt(attribute(xml, "id"), id) && id >= 0)
        model.setObjectId(id);
    bool hasObjectColor = false, meshSeen = false, triangleColorsSeen = false, ok = true;
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        // The first colour and the first mesh of an object count; further ones are skipped.
        if (!hasObjectColor && is(name, "color")) {
            hasObjectColor = true;
            AmfColor objectColor;
            readColor(xml, objectColor);
            model.setColor(colorFromVector4D(objectColor.toVector()));
        } else if (!meshSeen && is(name, "mesh")) {
            meshSeen = true;
            ok = readMesh(xml, ctx, check, triangleColorsSeen);
        } else {
            xml.skipCurrentElement();
        }
    }
    // Left only after the loop, once the object's end tag is consumed, so readRoot can go on with
    // the next sibling.
    if (!ok)
        return false;
    model.addContentFlags(ContentColors);
    // Chooses where the colours come from. Colours only on vertices bind per vertex, and colours
    // only on triangles bind per face. The object's own colour is used for the whole model only
    // when neither has any. With both kinds present, none of the branches applies and the binding
    // stays as it is.
    if (ctx.vertexColorsSeen && !triangleColorsSeen)
        model.setColorBinding(BindingPerVertex);
    else if (triangleColorsSeen && !ctx.vertexColorsSeen)
        model.setColorBinding(BindingPerFace);
    else if (!triangleColorsSeen && !ctx.vertexColorsSeen && hasObjectColor)
        model.setSingleColor(colorToVector4D(model.color()));
    model.setNormalBinding(BindingPerFace);
    return true;
}

// The mesh's first vertex list and every volume; the triangles of a volume
// refer to the vertices listed before it.
bool AMFReader::readMesh(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check,
                         bool &triangleColorsSeen)
{
    bool verticesSeen = false, firstVolume = true, ok = true;
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        if (!verticesSeen && is(name, "vertices")) {
            verticesSeen = true;
            // The call stands before "&& ok" on purpose: the other way round, an earlier fault
            // would stop it from running and the element would be left unread.
            ok = readVertices(xml, ctx, check) && ok;
        } else if (is(name, "volume")) {
            VolumeContext volume;
            bool hasTriangle = false;
            const bool volumeRead = readVolume(xml, ctx, volume, hasTriangle);
            // Only the first volume of the first object decides whether the document counts as
            // having a triangle.
            if (check && firstVolume)
                check->hasTriangle = hasTriangle;
            firstVolume = false;
            // After a fault the remaining volumes are still read to their ends, but nothing more
            // is recorded from them.
            if (!volumeRead || !ok) {
                ok = false;
                continue;
            }
            // -1 stands for a volume without a material id; its faces get no material colour
            // later.
            if (volume.materialId != -1) {
                ctx.materialIds.push_back(volume.materialId);
                if (!volume.untexturedRanges.empty())
                    ctx.rangesPerMaterialId.emplace(volume.materialId, volume.untexturedRanges);
            }
            triangleColorsSeen = triangleColorsSeen || volume.triangleColorsSeen;
        } else {
            xml.skipCurrentElement();
        }
    }
    return ok;
}

bool AMFReader::readVertices(AmfXmlPull &xml, ObjectContext &ctx, FirstObjectCheck *check)
{
    ctx.vertexColorsSeen = false;
    bool ok = true, first = true;
    while (xml.readNextStartElement()) {
        if (!is(xml.name(), "vertex")) {
            xml.skipCurrentElement();
            continue;
        }
        bool hasCoordinates = false;
        // Each vertex is read even after a faulty one, to keep the parser in step with the
        // document.
        ok = readVertex(xml, ctx, hasCoordinates) && ok;
        // Only the first vertex is looked at for the basic content test.
        if (check && first)
            check->hasCoordinates = hasCoordinates;
        first = false;
    }
    return ok;
}

// Adds one vertex to the model. The caller must pass hasCoordinates as false, since it also serves
// to take only the first coordinates element. False is returned when there is none, which makes
// the object fail.
bool AMFReader::readVertex(AmfXmlPull &xml, ObjectContext &ctx, bool &hasCoordinates)
{
    reportPosition(xml);
    // A missing coordinate reads as 0, so later vertices keep their numbers.
    float xyz[3] = {0, 0, 0};
    bool colorSeen = false;
    AmfColor color;
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        if (!hasCoordinates && is(name, "coordinates")) {
            hasCoordinates = true;
            bool seen[3] = {false, false, false};
            while (xml.readNextStartElement()) {
                const std::string_view axis = xml.name();
                const int k = is(axis, "x") ? 0 : is(axis, "y") ? 1 : is(axis, "z") ? 2 : -1;
                // The first x, y or z counts and a repeated one is skipped.
                if (k >= 0 && !seen[k]) {
                    seen[k] = true;
                    xyz[k] = floatText(xml);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (!colorSeen && is(name, "color")) {
            colorSeen = true;
            readColor(xml, color);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!hasCoordinates)
        return false;
    const QVector3D position(xyz[0], xyz[1], xyz[2]);
    if (colorSeen) {
        // A single coloured vertex is enough to mark the object as having vertex colours, which
        // readObject uses to pick the binding.
        ctx.vertexColorsSeen = true;
        ctx.model->addVertex(position, color.toVector());
    } else {
        ctx.model->addVertex(position);
    }
    return true;
}

bool AMFReader::readVolume(AmfXmlPull &xml, ObjectContext &ctx, VolumeContext &volume, bool &hasTriangle)
{
    volume = VolumeContext();
    int id = -1;
    // Without a readable materialid the volume keeps its default and counts as having no material.
    if (toInt(attribute(xml, "materialid"), id))
        volume.materialId = id;
    bool ok = true;
    while (xml.readNextStartElement()) {
        if (!is(xml.name(), "triangle")) {
            xml.skipCurrentElement();
            continue;
        }
        hasTriangle = true;
        // The first bad triangle fails the volume; the others are skipped unread, because the
        // object will be dropped anyway.
        if (ok)
            ok = readTriangle(xml, ctx, volume);
        else
            xml.skipCurrentElement();
    }
    if (!ok)
        return false;
    // The maps are gathered per object, so a volume without textures that follows a textured one
    // sets the flag too.
    if (!ctx.texMaps.empty())
        ctx.model->addContentFlags(ContentTexture);
    return true;
}

bool AMFReader::readTriangle(AmfXmlPull &xml, ObjectContext &ctx, VolumeContext &volume)
{
    reportPosition(xml);
    bool cornerSeen[3] = {false, false, false};
    int corners[3] = {0, 0, 0};
    bool hasColor = false, hasTexMap = false;
    AmfColor color;
    AmfTexMapEntry entry;
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        const int k = is(name, "v1") ? 0 : is(name, "v2") ? 1 : is(name, "v3") ? 2 : -1;
        if (k >= 0 && !cornerSeen[k]) {
            cornerSeen[k] = true;
            // An unreadable corner number becomes 0, the first vertex, whereas a corner that is
            // missing altogether makes the triangle fail below.
            if (!toInt(elementText(xml), corners[k]))
                corners[k] = 0;
        } else if (!hasColor && is(name, "color")) {
            hasColor = true;
            readColor(xml, color);
        } else if (!hasTexMap && is(name, "texmap")) {
            hasTexMap = true;
            readTexMap(xml, entry);
        } else {
            xml.skipCurrentElement();
        }
    }
    AmfModel &model = *ctx.model;
    std::vector<int> indices(3);
    // Checked only now that the element is fully consumed. With 4 vertices, corners 0 to 3 pass
    // and 4 fails; a volume placed before the vertex list fails here too, since no vertices exist
    // yet.
    for (int k = 0; k < 3; ++k) {
        if (!cornerSeen[k] || corners[k] < 0 || std::size_t(corners[k]) >= model.vertexRecordCount())
            return false;
        indices[std::size_t(k)] = corners[k];
    }
    if (hasColor)
        volume.triangleColorsSeen = true;
    std::optional<TexCoordTriple> triple;
    int material = -1;
    if (hasTexMap) {
        TexCoordTriple t;
        for (int k = 0; k < 3; ++k)
            t[std::size_t(k)] = model.addTexCoord(entry.coords[std::size_t(k)]);
        triple = t;
        // Looks the map up among those the object already uses. A new map adds an empty material
        // in the same step, so a map's place in ctx.texMaps is also its material number, and
        // generateTextures relies on that to put the merged picture into the right slot.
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
    // Consecutive faces with the same texture map share one range. A new range starts at the
    // object's first face, at the first triangle of each volume and wherever the map changes: maps
    // A, A, B, none, none in one volume open three ranges, starting at its 1st, 3rd and 4th
    // triangles. Volumes don't share a range because each may have its own material colour.
    if (face != 0 && volume.triangles != 0) {
        const bool match = (!hasTexMap && !volume.previousHasTexMap)
            || (hasTexMap && volume.previousHasTexMap && entry.map == volume.previousTexMap);
        // Same map as the triangle before: no range is opened, the current one just takes its new
        // end.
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
    // Only newly opened ranges without a texture are noted. assembleModels paints exactly these
    // with the volume's material colour, so textured faces keep their picture.
    if (opened >= 0 && !hasTexMap)
        volume.untexturedRanges.push_back(opened);
    return true;
}

void AMFReader::readTexMap(AmfXmlPull &xml, AmfTexMapEntry &entry)
{
    entry = AmfTexMapEntry();
    int *ids[4] = {&entry.map.red, &entry.map.green, &entry.map.blue, &entry.map.alpha};
    static const char *const idNames[4] = {"rtexid", "gtexid", "btexid", "atexid"};
    for (int k = 0; k < 4; ++k) {
        const std::string_view t = attribute(xml, idNames[k]);
        // A missing attribute leaves the channel's default id, while one that is present but
        // unreadable becomes 0.
        if (!t.data())
            continue;
        int value = 0;
        *ids[k] = toInt(t, value) ? value : 0;
    }
    static const char *const uNames[3] = {"utex1", "utex2", "utex3"};
    static const char *const vNames[3] = {"vtex1", "vtex2", "vtex3"};
    bool uSeen[3] = {false, false, false}, vSeen[3] = {false, false, false};
    float u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        bool taken = false;
        // The search ends as soon as one name is taken: floatText has by then moved the parser on,
        // so name may no longer be compared.
        for (int k = 0; k < 3 && !taken; ++k) {
            if (!uSeen[k] && is(name, uNames[k])) {
                uSeen[k] = taken = true;
                u[k] = floatText(xml);
            } else if (!vSeen[k] && is(name, vNames[k])) {
                vSeen[k] = taken = true;
                v[k] = floatText(xml);
            }
        }
        if (!taken)
            xml.skipCurrentElement();
    }
    // A corner needs both its u and its v; with only one of them it keeps the entry's default
    // coordinate.
    for (int k = 0; k < 3; ++k)
        if (uSeen[k] && vSeen[k])
            entry.coords[std::size_t(k)] = QVector2D(u[k], v[k]);
}

void AMFReader::readColor(AmfXmlPull &xml, AmfColor &color)
{
    // Starts from the default colour, so channels the element lacks keep their defaults.
    color = AmfColor();
    bool seen[4] = {false, false, false, false};
    while (xml.readNextStartElement()) {
        const std::string_view name = xml.name();
        const int k = is(name, "r") ? 0 : is(name, "g") ? 1 : is(name, "b") ? 2 : is(name, "a") ? 3 : -1;
        // The first of each channel counts, and unknown names are skipped.
        if (k < 0 || seen[k]) {
            xml.skipCurrentElement();
            continue;
        }
        seen[k] = true;
        const float value = floatText(xml);
        switch (k) {
        case 0: color.red = value; break;
        case 1: color.green = value; break;
        case 2: color.blue = value; break;
        default:
            color.alpha = value;
            // Records that the file itself gave an alpha, which the value alone can't show when it
            // equals the default.
            color.alphaGiven = true;
        }
    }
}

// A top-level metadata element: the generator's name ("cad"), or this
// system's object groups. The last of each kind counts.
void AMFReader::readMetadata(AmfXmlPull &xml)
{
    const std::string_view typeRef = attribute(xml, "type");
    // Compared before the parser moves on, as typeRef is only a view of the attribute's text.
    const bool cad = typeRef == "cad";
    const bool group = typeRef == "VOZuveza.Group";
    QString value;
    bool valueSeen = false;
    std::vector<AmfGroupLayer> layers;
    // Steps token by token because both text and child elements matter here. Children are consumed
    // whole within the loop, so the first end tag met is that of the metadata element itself.
    while (!xml.atEnd()) {
        const AmfXmlPull::Token token = xml.readNext();
        if (token == AmfXmlPull::EndElement)
            break;
        // Takes the first piece of text that isn't blank; line breaks before it don't count as the
        // value.
        if (token == AmfXmlPull::Characters && !valueSeen && !xml.isWhitespace()) {
            const std::string_view text = xml.text();
            value = QString::fromUtf8(text.data(), int(text.size()));
            valueSeen = true;
        } else if (token == AmfXmlPull::StartElement) {
            if (group && is(xml.name(), "layer"))
                readGroupLayer(xml, layers);
            else
                xml.skipCurrentElement();
        }
    }
    if (cad)
        generator = value;
    // Metadata without a usable layer leaves the groups found earlier in place.
    if (!layers.empty())
        groups = layers;
}

void AMFReader::readGroupLayer(AmfXmlPull &xml, std::vector<AmfGroupLayer> &layers)
{
    AmfGroupLayer layer;
    // -1 is kept as the mark for no id, so a layer that gives it is skipped like one without a
    // readable id.
    if (!toInt(attribute(xml, "id"), layer.id) || layer.id == -1) {
        xml.skipCurrentElement();
        return;
    }
    while (xml.readNextStartElement()) {
        AmfGroupParent parent;
        if (!is(xml.name(), "parent") || !toInt(attribute(xml, "id"), parent.id) || parent.id == -1) {
            xml.skipCurrentElement();
            continue;
        }
        bool childSeen = false;
        while (xml.readNextStartElement()) {
            if (childSeen || !is(xml.name(), "child")) {
                xml.skipCurrentElement();
                continue;
            }
            childSeen = true;
            // The view points into textBuffer, which stays unchanged because the loop below reads
            // no further element.
            std::string_view list = elementText(xml);
            // Cuts the list at its commas: "3,7" gives 3, then drops "3," and reads "7", where no
            // comma is left and the loop ends. Pieces that aren't valid numbers are left out and
            // the rest still count.
            for (;;) {
                const std::size_t comma = list.find(',');
                unsigned member = 0;
                if (toUnsigned(list.substr(0, comma), member))
                    parent.members.push_back(member);
                if (comma == std::string_view::npos)
                    break;
                list.remove_prefix(comma + 1);
            }
        }
        // Parents without members, and below them layers without parents, are dropped, so each
        // stored group has at least one member.
        if (!parent.members.empty())
            layer.parents.push_back(parent);
    }
    if (!layer.parents.empty())
        layers.push_back(layer);
}

void AMFReader::generateTextures()
{
    qDebug() << " GENERATE START " << texMaps.size();
    if (texMaps.empty())
        return;
    std::vector<TextureMaterial> made;
    made.reserve(texMaps.size());
    // Each distinct map is merged once for all objects; made runs parallel to texMaps, so the
    // indices stored by keepObject fit both lists.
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
                // j is the object's own material number and k the document's map number: with
                // indices 1 and 2, material 0 receives made[1].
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
    // Each object moves into the list: a large mesh is never held twice.
    for (auto &entry : objects) {
        AmfModel model = std::move(entry.second);
        const auto ids = materialIdsPerObject.find(entry.first);
        // Colours given per vertex take precedence, and the materials' colours are then not used.
        if (ids != materialIdsPerObject.end() && model.colorBinding() != BindingPerVertex) {
            const std::vector<int> &list = ids->second;
            // With one material the whole object takes its colour, provided the document defines
            // that material; no ranges are needed.
            if (list.size() == 1) {
                const auto c = materialColours.find(list.front());
                if (c != materialColours.end())
                    model.setSingleColor(c->second);
            } else {
                // With several materials each colour is added to the model's list, and the faces
                // in the untextured ranges of that material are pointed at it. Ids without a
                // colour or without such ranges are passed over.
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
                            // Only faces without a colour are painted, so a triangle's own colour
                            // wins over its volume's material.
                            if (face && face->colorIndex == -1)
                                model.setFaceColorIndex(f, colorIndex);
                        }
                    }
                }
            }
        }
        // QList copies what it appends: the model moves into its slot.
        modelList.append(AmfModel());
        modelList.last() = std::move(model);
    }
    // The entries now hold only moved-from models, so they are dropped.
    objects.clear();
}

}  // namespace AMFFileFactory
