#include "threeMFreader.h"

#include "AmfFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QXmlStreamReader>
#include <optional>

namespace {

// The extensions this reader carries out: colour groups and textures. A
// document that requires any other must not be read (a consumer that skips
// a required extension builds a different model than its maker meant).
const QStringList kKnownExtensions = {QStringLiteral("http://schemas.microsoft.com/3dmanufacturing/material/2015/02")};

// The required extensions of a model element the reader does not know.
QStringList unknownRequiredExtensions(const QXmlStreamReader &xml)
{
    QStringList unknown;
    const QString required = xml.attributes().value(QLatin1String("requiredextensions")).toString();
    for (const QString &prefix : required.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString uri = prefix;
        for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations())
            if (d.prefix() == prefix)
                uri = d.namespaceUri().toString();
        if (!kKnownExtensions.contains(uri))
            unknown << uri;
    }
    return unknown;
}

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

bool threeMFreader::read(const QString &path)
{
    if (!check(path))
        return false;
    qDebug() << path << "path";
    filePath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorText = QStringLiteral("Cannot Open the File");
        return false;
    }
    modelList.clear();
    m_build = ThreeMFBuild();
    m_objectId = 0;
    m_triangleElements = m_baseMaterialGroups = m_textureElements = 0;
    ModelVUR3D mesh;
    previousPid = 0;
    previousHasTexCoords = false;

    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef element = xml.name();
            if (element == QLatin1String("model")) {
                const QStringList unknown = unknownRequiredExtensions(xml);
                if (!unknown.isEmpty()) {
                    errorText = QStringLiteral("the model requires extensions this reader lacks: ")
                                + unknown.join(QStringLiteral(", "));
                    return false;
                }
            } else if (element == QLatin1String("object")) {
                mesh.reset();
                mesh.setFaceMode(true);
                objectFaceRanges.clear();
                const QStringRef id = xml.attributes().value(QLatin1String("id"));
                m_objectId = id.toUInt();
                if (!id.isEmpty())
                    mesh.setObjectIndex(int(id.toUInt()));
            } else if (element == QLatin1String("component")) {
                readPlacement(xml, false);
            } else if (element == QLatin1String("item")) {
                readPlacement(xml, true);
            } else if (element == QLatin1String("basematerials")) {
                ++m_baseMaterialGroups;
            } else if (element == QLatin1String("texture2d")) {
                ++m_textureElements;
                readTexture(xml);
            } else if (element == QLatin1String("colorgroup")) {
                colorGroupId = xml.attributes().value(QLatin1String("id")).toString();
            } else if (element == QLatin1String("color")) {
                colorStrings.append(xml.attributes().value(QLatin1String("color")).toString());
            } else if (element == QLatin1String("texture2dgroup")) {
                readTextureGroup(xml);
            } else if (element == QLatin1String("tex2coord")) {
                readTexCoord(xml);
            } else if (element == QLatin1String("vertex")) {
                const QXmlStreamAttributes a = xml.attributes();
                mesh.addVertex(QVector3D(a.value(QLatin1String("x")).toFloat(), a.value(QLatin1String("y")).toFloat(),
                                         a.value(QLatin1String("z")).toFloat()));
            } else if (element == QLatin1String("triangle")) {
                ++m_triangleElements;
                readTriangle(xml, mesh);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("object")) {
            mesh.setFaceRanges(objectFaceRanges);
            mesh.setMaterials(sharedMaterials);
            mesh.setIndexedMode(1);
            mesh.setNormalBinding(BindingPerFace);
            modelList.push_back(mesh);
        }
    }
    file.close();
    if (xml.hasError()) {
        errorText = xml.errorString();
        return false;
    }
    filePath = path;
    return true;
}

void threeMFreader::readPlacement(const QXmlStreamReader &xml, bool buildItem)
{
    const QXmlStreamAttributes a = xml.attributes();
    bool ok = false;
    const std::uint32_t object = a.value(QLatin1String("objectid")).toUInt(&ok);
    if (!ok)
        return;
    QMatrix4x4 transform;
    const QString text = a.value(QLatin1String("transform")).toString();
    if (!text.isEmpty() && !ThreeMFBuild::parseTransform(text, transform))
        qDebug() << "3MF transform is not twelve numbers:" << text;
    if (buildItem)
        m_build.addItem(object, transform);
    else
        m_build.addComponent(m_objectId, object, transform);
}

void threeMFreader::readTexture(const QXmlStreamReader &xml)
{
    const QXmlStreamAttributes a = xml.attributes();
    const unsigned id = a.value(QLatin1String("id")).toUInt();
    // Only the file name of the package path counts: the picture lies beside
    // the document.
    const QString packagePath = a.value(QLatin1String("path")).toString();
    const QString fileName = packagePath.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (fileName.isEmpty())
        return;
    const QImage image(QFileInfo(filePath).absolutePath() + QLatin1Char('/') + fileName);
    if (image.isNull())
        return;
    TextureMaterial material;
    material.texture.id = -1;
    material.texture.setImage(image);
    material.hasTexture = true;
    if (!textureMaterials.contains(id))
        textureMaterials.insert(id, material);
}

void threeMFreader::readTextureGroup(const QXmlStreamReader &xml)
{
    int groupId = 0;
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == QLatin1String("id")) {
            textureGroupIdText = a.value().toString();
            groupId = a.value().toInt();
        } else if (a.name() == QLatin1String("texid")) {
            const int texid = a.value().toInt();
            qDebug() << texid << "textureGroupDetails";
            qDebug() << groupId << "textureGroupDetails";
            if (!textureGroups.contains(groupId))
                textureGroups.insert(groupId, TextureGroup{groupId, texid, {}});
        }
    }
}

void threeMFreader::readTexCoord(const QXmlStreamReader &xml)
{
    QVector2D coord(0, 0);
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == QLatin1String("u")) {
            coord.setX(a.value().toFloat());
        } else if (a.name() == QLatin1String("v")) {
            coord.setY(a.value().toFloat());
            const auto group = textureGroups.find(int(textureGroupIdText.toUInt()));
            if (group != textureGroups.end())
                group->coords.push_back(coord);
        }
    }
}

void threeMFreader::readTriangle(const QXmlStreamReader &xml, ModelVUR3D &mesh)
{
    std::vector<int> indices;
    QVector2D uv[3];
    triangleTexCoords.clear();
    bool rejected = false;
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        const QStringRef key = a.name();
        if (key == QLatin1String("v1") || key == QLatin1String("v2") || key == QLatin1String("v3")) {
            bool ok = false;
            const unsigned v = a.value().toUInt(&ok);
            if (!ok || v >= mesh.positionCount())
                rejected = true;
            indices.push_back(int(v));
            continue;
        }
        if (key == QLatin1String("pid")) {
            currentPid = a.value().toString();
            continue;
        }
        const int corner = key == QLatin1String("p1") ? 0 : key == QLatin1String("p2") ? 1 : key == QLatin1String("p3") ? 2 : -1;
        if (corner < 0)
            continue;
        const unsigned index = a.value().toUInt();
        if (corner == 0 && currentPid == colorGroupId) {
            pendingColor = true;
            QString text = int(index) >= 0 && int(index) < colorStrings.size() ? colorStrings.at(int(index)) : QString();
            text.remove(7, 8);
            lastColor = QColor(text);
            continue;
        }
        const auto group = textureGroups.constFind(currentPid.toInt());
        if (group == textureGroups.constEnd())
            continue;
        qDebug() << "textureID" << group->id;
        // A coordinate index outside its group spoils the triangle.
        if (index >= group->coords.size()) {
            rejected = true;
            continue;
        }
        uv[corner] = group->coords[index];
        if (corner == 2) {
            triangleTexCoords = {uv[0], uv[1], uv[2]};
            triangleHasTexCoords = true;
        }
    }
    if (indices.size() != 3)
        rejected = true;
    const int p = currentPid.toInt();
    if (rejected) {
        pendingColor = false;
        triangleHasTexCoords = false;
        return;
    }

    const std::vector<QVector3D> &positions = mesh.flatVertices();
    const QVector3D a = positions[std::size_t(indices[0])], b = positions[std::size_t(indices[1])],
                    c = positions[std::size_t(indices[2])];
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
    models = reader.models();
    const QHash<std::uint32_t, QMatrix4x4> placements = reader.build().placements();
    for (ModelVUR3D &model : models) {
        const QMatrix4x4 placement = placements.value(std::uint32_t(model.objectIndex()));
        if (placement.isIdentity())
            continue;
        model.applyMatrix(placement);
        // A mirroring placement would turn the triangles inside out.
        if (placement.determinant() < 0)
            model.flipFaceWinding();
        model.recomputeNormals();
    }
    return true;
}
