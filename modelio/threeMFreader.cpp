/*
 * Streams a 3MF model document once through a pull parser and builds one mesh for each object
 * element. Resources met on the way (colours, texture groups, pictures) are kept in members, and
 * each triangle looks up its colour or texture coordinates there, so a resource must stand before
 * the triangles that use it. Consecutive triangles with the same material are gathered into face
 * ranges, which are handed to the mesh when its object closes. Build items and components are only
 * recorded during the read; read3mfForLoader applies the resulting placements afterwards.
 */
#include "threeMFreader.h"

#include "AmfFileCheck.h"
#include "amf/AmfXmlPull.h"
#include "amf/AmfXmlText.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <optional>

namespace {

// The extensions this reader carries out: colour groups and textures. A
// document that requires any other must not be read (a consumer that skips
// a required extension builds a different model than its maker meant).
const QStringList kKnownExtensions = {QStringLiteral("http://schemas.microsoft.com/3dmanufacturing/material/2015/02")};

QString qText(std::string_view text)
{
    // The view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), int(text.size()));
}

// A number attribute; absent or not a number gives 0.
unsigned unsignedOr0(std::string_view text)
{
    unsigned value = 0;
    return amfxml::toUnsigned(text, value) ? value : 0;
}

int intOr0(std::string_view text)
{
    int value = 0;
    return amfxml::toInt(text, value) ? value : 0;
}

// The required extensions of a model element the reader does not know.
QStringList unknownRequiredExtensions(const AmfXmlPull &xml)
{
    QStringList unknown;
    const QString required = qText(xml.attribute("requiredextensions"));
    for (const QString &prefix : required.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The attribute lists namespace prefixes, not addresses: for "m p" the declarations
        // xmlns:m and xmlns:p are looked up. A prefix without a declaration stands for itself and
        // so is reported as unknown.
        const std::string_view declared = xml.attribute(("xmlns:" + prefix).toStdString());
        const QString uri = declared.data() ? qText(declared) : prefix;
        if (!kKnownExtensions.contains(uri))
            unknown << uri;
    }
    return unknown;
}

// Progress is reported once per this many elements.
constexpr std::size_t ElementsPerReport = 1 << 16;

}  // namespace

threeMFreader::threeMFreader()
{
    name = QStringLiteral("3MF Reader");
    suffixes = QStringList{QStringLiteral("3mf")};
}

bool threeMFreader::check(const QString &path)
{
    return isXmlModelFile(path, QStringLiteral("3mf"), &errorText);
}

// The document's form is tested by the one pass that reads it.
bool threeMFreader::read(const QString &path)
{
    QFile file;
    if (!openXmlModelFile(path, QStringLiteral("3mf"), file, &errorText))
        return false;
    return read(file, QFileInfo(path).absolutePath(), file.size());
}

bool threeMFreader::read(QIODevice &document, const QString &folder, qint64 size, qint64 maxBytes)
{
    pictureFolder = folder;
    AmfXmlPull xml(document, maxBytes);
    if (readDocument(xml, size))
        return true;
    // Objects finished before the failure are dropped, so a failed read leaves no partial model
    // behind.
    modelList.clear();
    return false;
}

bool threeMFreader::readDocument(AmfXmlPull &xml, qint64 size)
{
    modelList.clear();
    m_build = ThreeMFBuild();
    m_objectId = 0;
    m_triangleElements = m_baseMaterialGroups = m_textureElements = 0;
    ModelVUR3D mesh;
    previousPid = 0;
    previousHasTexCoords = false;

    // depth counts the open elements, and objectDepth remembers the level of the open object, -1
    // when there is none. With model at 1, resources at 2 and object at 3, the end tag that
    // arrives while depth is 3 closes the object; those of its vertices and triangles arrive at
    // deeper levels.
    int depth = 0, objectDepth = -1;
    std::size_t elements = 0;
    while (!xml.atEnd()) {
        const AmfXmlPull::Token token = xml.readNext();
        if (token == AmfXmlPull::EndElement) {
            // An object without triangles, such as one made of components, is stored as well.
            if (depth == objectDepth) {
                mesh.setFaceRanges(objectFaceRanges);
                // Material numbers in the face ranges count from the start of sharedMaterials,
                // which is not emptied between objects, so each mesh is given the list as it
                // stands here.
                mesh.setMaterials(sharedMaterials);
                mesh.setIndexedMode(1);
                mesh.setNormalBinding(BindingPerFace);
                modelList.push_back(std::move(mesh));
                // The moved-from mesh is replaced so that the next object starts from a defined
                // state.
                mesh = ModelVUR3D();
                objectDepth = -1;
            }
            --depth;
            continue;
        }
        if (token != AmfXmlPull::StartElement)
            continue;
        ++depth;
        // Elements are counted only when there is a counter and a known size. qMin keeps the
        // fraction at or below one should the document run past the stated size.
        if (progress && size > 0 && ++elements % ElementsPerReport == 0)
            progress->store(progressValue(unsigned(progressStart), unsigned(progressEnd),
                                          double(qMin(xml.position(), size)), double(size)),
                            std::memory_order_relaxed);
        const std::string_view element = xml.name();
        if (element == "vertex") {
            mesh.addVertex(QVector3D(amfxml::toFloat(xml.attribute("x")), amfxml::toFloat(xml.attribute("y")),
                                     amfxml::toFloat(xml.attribute("z"))));
        } else if (element == "triangle") {
            // Counted before the triangle is examined, so rejected ones are included and a caller
            // can compare this with the faces it got.
            ++m_triangleElements;
            readTriangle(xml, mesh);
        } else if (element == "model") {
            // Tested at the model's start tag, before any of its objects is read.
            const QStringList unknown = unknownRequiredExtensions(xml);
            if (!unknown.isEmpty()) {
                errorText = QStringLiteral("the model requires extensions this reader lacks: ")
                            + unknown.join(QStringLiteral(", "));
                return false;
            }
        } else if (element == "object") {
            mesh.reset();
            mesh.setFaceMode(true);
            objectFaceRanges.clear();
            const std::string_view id = xml.attribute("id");
            m_objectId = unsignedOr0(id);
            if (!id.empty())
                mesh.setObjectIndex(int(m_objectId));
            objectDepth = depth;
        } else if (element == "component") {
            readPlacement(xml, false);
        } else if (element == "item") {
            readPlacement(xml, true);
        } else if (element == "basematerials") {
            ++m_baseMaterialGroups;
        } else if (element == "texture2d") {
            ++m_textureElements;
            readTexture(xml);
        } else if (element == "colorgroup") {
            colorGroupId = xml.attribute("id");
        } else if (element == "color") {
            colorStrings.append(qText(xml.attribute("color")));
        } else if (element == "texture2dgroup") {
            readTextureGroup(xml);
        } else if (element == "tex2coord") {
            readTexCoord(xml);
        }
    }
    // Leaving the loop does not by itself tell a whole document from one that broke off, so the
    // parser is asked.
    if (xml.hasError()) {
        qDebug() << "3MF document:" << xml.errorString();
        errorText = QStringLiteral("Cannot read the Content.");
        return false;
    }
    return true;
}

// Records where an object stands: an item places it in the build, a component places it inside the
// object element read last, m_objectId. Without a readable objectid nothing is recorded; without a
// transform the matrix stays the identity.
void threeMFreader::readPlacement(const AmfXmlPull &xml, bool buildItem)
{
    std::uint32_t object = 0;
    if (!amfxml::toUnsigned(xml.attribute("objectid"), object))
        return;
    QMatrix4x4 transform;
    const QString text = qText(xml.attribute("transform"));
    if (!text.isEmpty() && !ThreeMFBuild::parseTransform(text, transform))
        qDebug() << "3MF transform is not twelve numbers:" << text;
    if (buildItem)
        m_build.addItem(object, transform);
    else
        m_build.addComponent(m_objectId, object, transform);
}

void threeMFreader::readTexture(const AmfXmlPull &xml)
{
    const unsigned id = unsignedOr0(xml.attribute("id"));
    // Only the file name of the package path counts: the picture lies beside
    // the document.
    const QString packagePath = qText(xml.attribute("path"));
    // Both separators are handled: "/3D/Textures/wood.png" and "3D\Textures\wood.png" each give
    // "wood.png". A path ending in a separator gives an empty name, and the texture is skipped.
    const QString fileName = packagePath.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (fileName.isEmpty())
        return;
    const QImage image(pictureFolder + QLatin1Char('/') + fileName);
    // A picture that cannot be loaded is left out of textureMaterials; triangles that use it keep
    // their coordinates but get no material.
    if (image.isNull())
        return;
    TextureMaterial material;
    material.texture.id = -1;
    material.texture.setImage(image);
    material.hasTexture = true;
    // The first texture with a given id wins.
    if (!textureMaterials.contains(id))
        textureMaterials.insert(id, material);
}

// Attributes are taken in document order, as the texture group, texture
// coordinate and triangle readings are defined.
void threeMFreader::readTextureGroup(const AmfXmlPull &xml)
{
    int groupId = 0;
    for (int i = 0; i < xml.attributeCount(); ++i) {
        const std::string_view key = xml.attributeName(i), value = xml.attributeValue(i);
        if (key == "id") {
            textureGroupIdText = value;
            groupId = intOr0(value);
        } else if (key == "texid") {
            const int texid = intOr0(value);
            qDebug() << texid << "textureGroupDetails";
            qDebug() << groupId << "textureGroupDetails";
            // The group is entered when texid is met, under the id read so far, so id has to come
            // first in the element. The coordinates follow later, in readTexCoord.
            if (!textureGroups.contains(groupId))
                textureGroups.insert(groupId, TextureGroup{groupId, texid, {}});
        }
    }
}

void threeMFreader::readTexCoord(const AmfXmlPull &xml)
{
    QVector2D coord(0, 0);
    for (int i = 0; i < xml.attributeCount(); ++i) {
        const std::string_view key = xml.attributeName(i), value = xml.attributeValue(i);
        if (key == "u") {
            coord.setX(amfxml::toFloat(value));
        } else if (key == "v") {
            coord.setY(amfxml::toFloat(value));
            // The pair is stored when v is met, so u has to come before it. It goes to the group
            // opened last; its position in coords is the index that p1 to p3 refer to.
            const auto group = textureGroups.find(int(unsignedOr0(textureGroupIdText)));
            if (group != textureGroups.end())
                group->coords.push_back(coord);
        }
    }
}

// Works in two stages: the attributes are first collected into members, then, if nothing was
// rejected, the face is added and the object's ranges are extended. A rejected triangle adds no
// face, and the rest of the document is still read.
void threeMFreader::readTriangle(const AmfXmlPull &xml, ModelVUR3D &mesh)
{
    QVector2D uv[3];
    triangleTexCoords.clear();
    triangleCorners.clear();
    bool rejected = false;
    for (int i = 0; i < xml.attributeCount(); ++i) {
        const std::string_view key = xml.attributeName(i), value = xml.attributeValue(i);
        if (key == "v1" || key == "v2" || key == "v3") {
            unsigned v = 0;
            // Checked against the vertices read so far, so an object's vertices must come before
            // its triangles. With 4 vertices, 0 to 3 are accepted.
            if (!amfxml::toUnsigned(value, v) || v >= mesh.positionCount())
                rejected = true;
            triangleCorners.push_back(int(v));
            continue;
        }
        if (key == "pid") {
            currentPid = value;
            continue;
        }
        const int corner = key == "p1" ? 0 : key == "p2" ? 1 : key == "p3" ? 2 : -1;
        if (corner < 0)
            continue;
        const unsigned index = unsignedOr0(value);
        // Only p1 chooses a colour, as a face has one colour here. The comparison uses the pid
        // seen so far, so pid must precede p1.
        if (corner == 0 && currentPid == colorGroupId) {
            pendingColor = true;
            QString text = int(index) >= 0 && int(index) < colorStrings.size() ? colorStrings.at(int(index)) : QString();
            // 3MF writes #RRGGBBAA, while QColor reads nine characters as #AARRGGBB. Cutting from
            // position 7 turns "#FF8000CC" into "#FF8000", which drops the alpha.
            text.remove(7, 8);
            lastColor = QColor(text);
            continue;
        }
        const auto group = textureGroups.constFind(intOr0(currentPid));
        if (group == textureGroups.constEnd())
            continue;
        qDebug() << "textureID" << group->id;
        // A coordinate index outside its group spoils the triangle.
        if (index >= group->coords.size()) {
            rejected = true;
            continue;
        }
        uv[corner] = group->coords[index];
        // The set is complete once p3 is read, so p1 and p2 must come before it; without p3 the
        // triangle stays untextured.
        if (corner == 2) {
            triangleTexCoords = {uv[0], uv[1], uv[2]};
            triangleHasTexCoords = true;
        }
    }
    if (triangleCorners.size() != 3)
        rejected = true;
    const int p = intOr0(currentPid);
    // The pending marks are cleared so that the next triangle does not inherit them. previousPid
    // stays, so runs are compared with the last triangle that was kept.
    if (rejected) {
        pendingColor = false;
        triangleHasTexCoords = false;
        return;
    }
    const std::vector<int> &indices = triangleCorners;

    const std::vector<QVector3D> &positions = mesh.flatVertices();
    const QVector3D a = positions[std::size_t(indices[0])], b = positions[std::size_t(indices[1])],
                    c = positions[std::size_t(indices[2])];
    // The corner order sets the direction: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). For corners on
    // one line, normalized() returns the null vector.
    const QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
    std::optional<QVector4D> color;
    if (pendingColor) {
        mesh.setColorBinding(BindingPerFace);
        pendingColor = false;
        colorVector = colorToVector4D(lastColor);
        color = colorVector;
    }
    std::optional<TexCoordTriple> triple;
    if (triangleHasTexCoords) {
        TexCoordTriple t;
        for (int k = 0; k < 3; ++k)
            t[std::size_t(k)] = mesh.addTexCoord(triangleTexCoords[std::size_t(k)]);
        triple = t;
        mesh.addContentFlags(ContentTexture);
    }
    const int f = mesh.addFace(indices, normal, color, triple);

    // A textured run starts with its own copy of the group's material.
    auto runValue = [&]() {
        // A range value of -1 means no material: the face is untextured, its group is unknown, or
        // its picture was not loaded.
        if (!triangleHasTexCoords)
            return -1;
        const auto group = textureGroups.constFind(p);
        if (group == textureGroups.constEnd())
            return -1;
        const auto material = textureMaterials.constFind(unsigned(group->texid));
        if (material == textureMaterials.constEnd())
            return -1;
        sharedMaterials.push_back(*material);
        return int(sharedMaterials.size()) - 1;
    };
    if (f == 0 || objectFaceRanges.empty()) {
        objectFaceRanges.push_back({0, 0, runValue()});
    } else {
        // Faces 0 and 1 textured from group 5, faces 2 and 3 plain with pid 7, and face 4 from
        // group 5 again give the ranges 0-1, 2-3 and 4-4. A change of pid between two plain faces
        // starts no new range, since neither has a material.
        const int last = objectFaceRanges.back().lastFace;
        if (p == previousPid)
            objectFaceRanges.back().lastFace += 1;
        else if (triangleHasTexCoords)
            objectFaceRanges.push_back({last + 1, last + 1, runValue()});
        else if (previousHasTexCoords)
            objectFaceRanges.push_back({last + 1, last + 1, -1});
        else
            objectFaceRanges.back().lastFace += 1;
    }
    previousHasTexCoords = triangleHasTexCoords;
    previousPid = p;
    pendingColor = false;
    triangleHasTexCoords = false;
}

// The objects stand where the build puts them, as a package read through
// the 3MF library places them.
bool read3mfForLoader(const QString &path, std::vector<ModelVUR3D> &models)
{
    threeMFreader reader;
    if (!reader.read(path))
        return false;
    models = reader.takeModels();
    // Must be taken while the reader still exists; moving the models out leaves its build data in
    // place.
    const QHash<std::uint32_t, QMatrix4x4> placements = reader.build().placements();
    for (ModelVUR3D &model : models) {
        // An object the placements do not name gets a default matrix, the identity, and stays
        // where it is.
        const QMatrix4x4 placement = placements.value(std::uint32_t(model.objectIndex()));
        if (placement.isIdentity())
            continue;
        model.applyMatrix(placement);
        // A mirroring placement would turn the triangles inside out.
        if (placement.determinant() < 0)
            model.flipFaceWinding();
        // Done after the flip, because the direction of a normal follows from the order of the
        // corners.
        model.recomputeNormals();
    }
    return true;
}
