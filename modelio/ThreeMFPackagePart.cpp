/*
 * Carries one model part from the zip to the caller's model list in a single pass.
 * readThreeMfModelPart picks the part, unpacks the package's pictures into a temporary folder and
 * lets threeMFreader parse the part straight from the zip. meshOf then turns each object read into
 * a ThreeMFMesh, and ThreeMFImporter places and merges them as it does for meshes from lib3mf.
 * Whatever the reader counted but could not deliver ends up in lost, which threeMfModelPartNote
 * words for the user. The temporary folder must outlive the reading, because the pictures are
 * looked up there.
 */
#include "ThreeMFPackagePart.h"

#include "ThreeMFImporter.h"
#include "amf/AMFFileFactoryZipper.h"
#include "threeMFreader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The context "ThreeMFPackage" is the key under which translations are looked up, so renaming it
// would lose them.
QString tr(const char *text)
{
    return QCoreApplication::translate("ThreeMFPackage", text);
}

// The model part the package's root relationships name as its start part;
// without one, the first model part under "3D/".
QString startPart(AMFFileFactory::Zipper &zip, const QString &package, const QList<AMFFileFactory::Zipper::Entry> &entries,
                  const QString &folder)
{
    QString target;
    const QString rels = folder + QStringLiteral("/rels.xml");
    if (zip.extract(package, QStringLiteral("_rels/.rels"), rels, 1 << 20)) {
        QFile file(rels);
        if (file.open(QIODevice::ReadOnly)) {
            QXmlStreamReader xml(&file);
            // Stops at the first relationship with a matching type and a non-empty target.
            while (!xml.atEnd() && target.isEmpty()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
                    && xml.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/3dmodel")))
                    target = xml.attributes().value(QLatin1String("Target")).toString();
            }
        }
        QFile::remove(rels);
    }
    // Targets are usually written from the package root, while zip entry names have no leading
    // slash: "/3D/a.model" must become "3D/a.model" to match.
    while (target.startsWith(QLatin1Char('/')))
        target.remove(0, 1);
    // Returns the entry's own spelling, not the target's, since the caller later compares names
    // with case. A target that no entry matches falls through to the search by folder and suffix
    // below.
    for (const AMFFileFactory::Zipper::Entry &e : entries)
        if (!target.isEmpty() && e.name.compare(target, Qt::CaseInsensitive) == 0)
            return e.name;
    for (const AMFFileFactory::Zipper::Entry &e : entries)
        if (e.name.startsWith(QLatin1String("3D/"), Qt::CaseInsensitive)
            && e.name.endsWith(QLatin1String(".model"), Qt::CaseInsensitive))
            return e.name;
    return QString();
}

bool isPicture(const QString &name)
{
    for (const char *suffix : {".png", ".jpg", ".jpeg"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// The reader's objects as importer meshes: corners by index, one colour per
// triangle (the importer's grey where the file gives none), and each
// textured run's picture as a texture of its own.
ThreeMFMesh meshOf(const ModelVUR3D &object)
{
    ThreeMFMesh mesh;
    mesh.resourceId = std::uint32_t(object.objectIndex());
    mesh.vertices.reserve(object.flatVertices().size());
    for (const QVector3D &p : object.flatVertices())
        mesh.vertices.push_back({p.x(), p.y(), p.z()});
    const std::vector<MeshFace> faces = object.faces();
    mesh.triangles.reserve(faces.size());
    mesh.triangleColors.reserve(faces.size());
    mesh.triangleTextures.reserve(faces.size());
    const std::vector<QVector4D> &colours = object.flatColors();
    const std::vector<QVector2D> &coords = object.flatTexCoords();
    const std::vector<TexCoordTriple> triples = object.texCoordTripleList();
    const std::vector<TextureMaterial> materials = object.materials();
    // Spreads the ranges out to one material number per face, so the loop below needs no range
    // search; -1 means untextured. Ranges are clipped to the faces present: 5 to 20 in a mesh of
    // 10 faces fills 5 to 9.
    std::vector<int> materialOfFace(faces.size(), -1);
    for (const FaceRange &range : object.faceRanges())
        for (int f = qMax(0, range.firstFace); f <= range.lastFace && f < int(faces.size()); ++f)
            materialOfFace[std::size_t(f)] = range.value;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const MeshFace &face = faces[f];
        mesh.triangles.push_back({std::uint32_t(face.vertexIndices[0]), std::uint32_t(face.vertexIndices[1]),
                                  std::uint32_t(face.vertexIndices[2])});
        ThreeMFMesh::CornerColors colour;
        // The reader's colours run from 0 to 1 and are scaled here, so 0.5 becomes 127.5 and is
        // rounded to 128 below. The grey is already on the 0 to 255 scale and must not be
        // multiplied.
        const QVector4D c = face.colorIndex >= 0 && std::size_t(face.colorIndex) < colours.size()
                                ? colours[std::size_t(face.colorIndex)] * 255.0f
                                : QVector4D(182, 182, 182, 255);
        for (auto &corner : colour.rgba)
            corner = {std::uint8_t(qRound(c.x())), std::uint8_t(qRound(c.y())), std::uint8_t(qRound(c.z())),
                      std::uint8_t(qRound(c.w()))};
        ThreeMFMesh::TriangleTexture texture;
        const int material = materialOfFace[f];
        // Both the material and the coordinate triple must exist; otherwise the triangle stays
        // untextured with id 0 and keeps its colour.
        if (material >= 0 && std::size_t(material) < materials.size() && face.tripleIndex >= 0
            && std::size_t(face.tripleIndex) < triples.size()) {
            // Shifted by one because id 0 means no texture: material 0 becomes texture 1.
            texture.textureId = std::uint32_t(material) + 1;
            for (int k = 0; k < 3; ++k) {
                const int t = triples[std::size_t(face.tripleIndex)][std::size_t(k)];
                // A coordinate index out of range reads as (0, 0), so the triangle itself is kept.
                const QVector2D uv = t >= 0 && std::size_t(t) < coords.size() ? coords[std::size_t(t)] : QVector2D();
                texture.u[std::size_t(k)] = uv.x();
                texture.v[std::size_t(k)] = uv.y();
            }
            // The first triangle to use a texture enters it in both containers, which keeps them
            // in step. Materials that no triangle uses are left out of the mesh.
            if (!mesh.usedTextureIds.contains(texture.textureId)) {
                mesh.usedTextureIds.insert(texture.textureId);
                TexturedModelMaterial::Texture entry;
                entry.hasTexture = true;
                entry.path = QString::number(texture.textureId);
                entry.image = materials[std::size_t(material)].texture.image();
                mesh.textures.insert(texture.textureId, entry);
            }
            colour = {};  // textured triangles carry no colour, as through lib3mf
        }
        mesh.triangleColors.push_back(colour);
        mesh.triangleTextures.push_back(texture);
    }
    return mesh;
}

}  // namespace

int readThreeMfModelPart(const QString &package, ModelDataList &models, QStringList &lost, ProgressCounter *progress)
{
    // Cleared before any return, so a failed call doesn't leave the notes of an earlier one
    // behind.
    lost.clear();
    AMFFileFactory::Zipper zip;
    const QList<AMFFileFactory::Zipper::Entry> entries = zip.entries(package);
    QTemporaryDir folder;
    if (entries.isEmpty() || !folder.isValid())
        return -1;
    const QString part = startPart(zip, package, entries, folder.path());
    if (part.isEmpty())
        return -1;
    // The reader finds pictures by file name in the folder they are put in.
    qint64 partSize = -1;
    int otherParts = 0;
    for (const AMFFileFactory::Zipper::Entry &e : entries) {
        // The size is taken before the tests below can skip the entry. The reader gets it as the
        // length of the stream it is about to parse.
        if (e.name == part)
            partSize = qint64(e.size);
        // Entries that are links, or whose names fail the check, are neither unpacked nor counted
        // as further model parts.
        if (e.symlink || !AMFFileFactory::Zipper::isSafeEntryName(e.name))
            continue;
        if (e.name != part && e.name.endsWith(QLatin1String(".model"), Qt::CaseInsensitive))
            ++otherParts;
        // Only the last piece of the entry name is used, so "3D/Textures/a.png" lands as "a.png"
        // directly in the folder.
        const QString name = e.name.section(QLatin1Char('/'), -1);
        if (isPicture(name) && !QFile::exists(folder.filePath(name)))
            zip.extract(package, e.name, folder.filePath(name));
    }

    // The model part is read as it inflates: no copy of it goes to disk.
    threeMFreader reader;
    // Reading takes the first 80 percent of the progress and merging the rest; the importer's
    // range below has to start where this one ends.
    reader.progress = progress;
    reader.progressStart = 0;
    reader.progressEnd = 80;
    const bool read = zip.readEntry(package, part, [&](QIODevice &entry) {
        return reader.read(entry, folder.path(), partSize, qint64(AMFFileFactory::Zipper::MaxEntrySize));
    });
    if (!read) {
        qDebug() << "3MF model part" << part << "unreadable:" << reader.errorString();
        return -1;
    }
    ThreeMFImporter importer;
    importer.progress = progress;
    importer.progressStart = 80;
    importer.progressEnd = 100;
    // Counts the triangles the reader kept, for comparison with the number of triangle elements it
    // met in the file.
    int triangles = 0;
    for (ModelVUR3D &object : reader.takeModels()) {
        importer.meshes.push_back(meshOf(object));
        triangles += int(object.faceCount());
        object = ModelVUR3D();  // its copy is made: the memory goes back now
    }
    // Placements are matched by object number, so this has to follow the loop that fills meshes
    // and precede the merge, which works on placed meshes.
    importer.applyPlacements(reader.build().placements());
    // The caller's list may already hold records, so success is judged by growth: getModelDataList
    // appends nothing when no mesh has triangles.
    const int before = models.size();
    importer.getModelDataList(models);
    if (models.size() == before)
        return -1;

    // From here on the call succeeds and only the notes are gathered. With 10 triangle elements
    // and 7 faces kept, the note reads "3 of 10".
    if (triangles < reader.triangleElements())
        lost << tr("%1 of %2 triangles, which name corners or texture points the model lacks")
                    .arg(reader.triangleElements() - triangles)
                    .arg(reader.triangleElements());
    if (reader.baseMaterialGroups() > 0)
        lost << tr("the colours of the base materials (those triangles are shown grey)");
    // Elements met minus pictures loaded gives the number missing: 4 and 3 give a note of 1.
    if (reader.texturesLoaded() < reader.textureElements())
        lost << tr("texture pictures (%1)").arg(reader.textureElements() - reader.texturesLoaded());
    if (otherParts > 0)
        lost << tr("the objects of further model parts (%1)").arg(otherParts);
    return 0;
}

QString threeMfModelPartNote(const QString &libraryError, const QStringList &lost)
{
    // The library's own words follow its error number.
    const int at = libraryError.lastIndexOf(QLatin1String(": "));
    // Skips the two characters of ": ", so "12: no such part" gives "no such part". Text without
    // that separator is used whole.
    const QString reason = at >= 0 ? libraryError.mid(at + 2).trimmed() : libraryError;
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the library's text is left as it is.
    return tr("The 3MF library could not read this package (%1). Its model part was read directly, "
              "but these could not be read: %2.")
        .arg(reason, lost.join(QStringLiteral("; ")));
}
