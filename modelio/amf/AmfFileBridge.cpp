/*
 * Carries models between AMF files and the worker's records. Reading checks the file name, lets
 * the reader parse either the plain file or the first zip entry, then expands each AmfModel into
 * per-corner lists. Writing runs the other way: corners are merged into an indexed mesh, all
 * models are converted, and only then is the archive opened, filled and committed. Progress and
 * state text are optional pointers, handed on to the reader and writer so that both report to the
 * same place. amfTextureCounter is the one state that outlives a bridge.
 */
#include "AmfFileBridge.h"

#include "AMFFileFactoryReader.h"
#include "AMFFileFactoryWriter.h"
#include "AMFFileFactoryZipper.h"
#include "AmfVectorHash.h"
#include "platform/WholeFileCommit.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

// Starts at zero and is not reset between imports here, so later imports go on from the number the
// earlier ones reached.
quint32 amfTextureCounter = 0;


void AmfFileBridge::report(int percent, const char *text)
{
    // Both sinks are optional. A null text moves only the percentage and leaves the last state
    // text standing.
    if (progress)
        progress->store(percent, std::memory_order_relaxed);
    if (stateText && text)
        *stateText = QString::fromLatin1(text);
}

// Returns -1 when the name, the archive or the document is refused, 0 when a document was read but
// there are no models, and 1 otherwise. New records are appended to models, so records already
// there count towards the result.
int AmfFileBridge::readFile(const QString &path, QString &errorText)
{
    errorText = QStringLiteral("No Error");
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts, and it need only contain "amf" in either case:
    // "part.AMF" and "part.amfz" pass, "part.amf.zip" does not.
    if (dot < 0 || !name.mid(dot + 1).contains(QLatin1String("amf"), Qt::CaseInsensitive))
        return -1;
    AMFFileFactory::Zipper zipper;
    const bool compressed = zipper.isCompressed(path);
    report(0, nullptr);
    AMFFileFactory::AMFReader reader;
    reader.progress = progress;
    reader.stateText = stateText;
    if (compressed) {
        if (!readArchive(path, reader))
            return -1;
    } else {
        report(0, "START READING FILE");
        if (!reader.read(path))
            return -1;
    }
    qDebug() << "IS SUCCESS";
    // Each model is released once it is a record.
    QList<AmfModel> read = reader.takeModels();
    while (!read.isEmpty()) {
        const AmfModel model = read.takeFirst();
        models.append(ModelDataRecord());
        amfModelToRecord(model, models.last());
    }
    report(100, "END READING FILE");
    return models.isEmpty() ? 0 : 1;
}

// Reads the archive's first entry as it inflates, with no copy on disk.
// Refuses the archive when any entry could land outside a folder it were
// extracted to (absolute, "..", link), as other tools would extract it, and
// when the first entry is larger than the extraction limit, stated or read.
bool AmfFileBridge::readArchive(const QString &archivePath, AMFFileFactory::AMFReader &reader)
{
    AMFFileFactory::Zipper zipper;
    const QList<AMFFileFactory::Zipper::Entry> entries = zipper.entries(archivePath);
    // Besides refusing an archive that lists nothing, this guarantees the element that
    // entries.first() needs below.
    if (entries.isEmpty())
        return false;
    for (const AMFFileFactory::Zipper::Entry &e : entries) {
        if (!AMFFileFactory::Zipper::isSafeEntryName(e.name) || e.symlink) {
            qDebug() << "AMF archive: refused entry" << e.name;
            return false;
        }
    }
    const AMFFileFactory::Zipper::Entry &first = entries.first();
    if (first.size > AMFFileFactory::Zipper::MaxEntrySize)
        return false;
    report(0, "START READING FILE");
    // A document that parses is still refused when its bytes are not the
    // archived ones.
    return zipper.readEntry(archivePath, first.name, [&](QIODevice &entry) {
        // The limit is handed on again because the size compared above is only what the archive
        // states; the bytes that really come out must be counted while reading.
        return reader.read(entry, QFileInfo(first.name).fileName(), qint64(first.size),
                           qint64(AMFFileFactory::Zipper::MaxEntrySize));
    });
}

int AmfFileBridge::writeFile(const QString &path, QString &errorText)
{
    errorText = QStringLiteral("No Error");
    // Fails before the target is touched, so an existing file at the path stays as it is.
    if (models.isEmpty()) {
        errorText = QStringLiteral("No Model Found");
        return -1;
    }
    report(0, "Start Extracting Data");
    QList<AmfModel> list;
    list.reserve(models.size());
    for (int i = 0; i < models.size(); ++i) {
        list.append(AmfModel());  // filled in place: a model may hold millions of vertices
        AmfModel &model = list.last();
        // One record that does not convert ends the whole write. Every record is converted before
        // writeArchive opens the target, so such a failure costs no file.
        if (!recordToAmfModel(models.at(i), model)) {
            errorText = QStringLiteral("Failed to Save File");
            return -1;
        }
        // Object ids are list positions from 0, which keeps them distinct within the document.
        model.setObjectId(i);
    }
    AMFFileFactory::AMFWriter writer;
    writer.progress = progress;
    writer.stateText = stateText;
    report(0, "Start Extracting Data");
    if (!writeArchive(path, writer, list)) {
        report(100, "Failed to Write");
        errorText = QStringLiteral("Failed to Save File");
        return -1;
    }
    report(100, nullptr);
    return 1;
}

// The document is deflated into the archive's one entry as it is printed,
// so neither it nor the archive passes through a temporary file; the target
// is replaced only once the archive is complete.
bool AmfFileBridge::writeArchive(const QString &path, AMFFileFactory::AMFWriter &writer, QList<AmfModel> &models)
{
    QSaveFile out(path);
    // Each failing exit goes through here, so the cause is taken from the save file while it still
    // exists. Leaving without a commit lets QSaveFile drop what was written and keep the old
    // target.
    auto failed = [this, &out] {
        writeFailure = FileWriteFailure::of(out);
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return failed();
    QuaZip zip(&out);
    // A save file must be committed, never closed.
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdCreate))
        return failed();
    const QFileInfo info(path);
    // The entry is named after the target: "a.b.amf" holds "a.b_Compressed.amf", as
    // completeBaseName() cuts only the last suffix.
    QuaZipNewInfo entryInfo(info.completeBaseName() + QLatin1String("_Compressed.") + info.suffix());
    entryInfo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, entryInfo, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
        return failed();
    bool ok = writer.writeTo(entry, models);
    report(95, "Compressing File");
    // The order matters: closing the entry ends its deflate stream, closing the zip writes the
    // central directory into the save file, and only then may that file be committed. Both
    // closings run even after a failed print, and an error of either one prevents the commit.
    entry.close();
    ok = ok && entry.getZipError() == ZIP_OK;
    zip.close();
    if (!ok || zip.getZipError() != ZIP_OK || !commitWholeFile(out))
        return failed();
    return true;
}

void AmfFileBridge::amfModelToRecord(const AmfModel &model, ModelDataRecord &record)
{
    // Indexed models count their faces; flat ones hold three positions per triangle, so 12
    // positions give 4 triangles and a remainder is not counted.
    record.triangleCount = model.indexMode() == 1 ? int(model.faceCount()) : int(model.positionCount() / 3);
    // One expanded list at a time: each goes once it is copied.
    {
        const std::vector<QVector3D> vertices = model.vertices();
        record.vertices = QVector<QVector3D>(vertices.begin(), vertices.end());
    }
    {
        const std::vector<QVector4D> colors = model.colors();
        record.colors = QVector<QVector4D>(colors.begin(), colors.end());
    }
    // Without texture content every corner gets the middle of the texture square, so texCoords
    // still matches vertices in length, and neither materials nor face ranges are filled.
    if (!model.hasContentFlags(ContentTexture)) {
        record.texCoords = QVector<QVector2D>(record.vertices.size(), QVector2D(0.5f, 0.5f));
        return;
    }
    const std::vector<QVector2D> texCoords = model.texCoords();
    record.texCoords = QVector<QVector2D>(texCoords.begin(), texCoords.end());
    if (!model.hasFaceRangeValues())
        return;
    // AMF material -> table entry of its image, so materials sharing one
    // image keep their texture.
    QList<QImage> images;
    const std::vector<TextureMaterial> materials = model.materials();
    // Stays -1 for a material without a usable image, which the ranges below take over as "no
    // material".
    std::vector<int> tableIndex(materials.size(), -1);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const TextureMaterial &m = materials[i];
        const QImage image = m.texture.image();
        if (!m.hasTexture || image.isNull())
            continue;
        // QImage compares by content, so equal pictures loaded separately share one entry. images
        // and record.materials grow together, so k indexes both, provided the record came in with
        // no materials.
        int k = images.indexOf(image);
        if (k < 0) {
            images.append(image);
            k = images.size() - 1;
            TexturedModelMaterial entry;
            // The suffix is the counter followed by the table index. With the counter at 0 and
            // images A, A, B, the first entry ends in "00"; the second material reuses it but
            // still advances the counter, so B ends in "21".
            const QString suffix = QString::number(amfTextureCounter) + QString::number(k);
            entry.name = QStringLiteral("MaterialName_") + suffix;
            entry.texture.hasTexture = true;
            entry.texture.path = QStringLiteral("ImageName_") + suffix + QStringLiteral(".png");
            entry.texture.image = image;
            record.materials.append(entry);
        }
        tableIndex[i] = k;
        ++amfTextureCounter;
    }
    for (const FaceRange &r : model.faceRanges()) {
        // A value outside the material list, or one naming a material without an image, becomes
        // -1; the range itself is kept.
        const int material = r.value >= 0 && std::size_t(r.value) < tableIndex.size() ? tableIndex[std::size_t(r.value)] : -1;
        record.faceRanges.append(MaterialFaceRange{material, r.firstFace, r.lastFace});
    }
    record.materialCount = record.materials.size();
}

// Expects an empty model, since the indices computed here are used as vertex numbers without any
// offset.
bool AmfFileBridge::recordToAmfModel(const ModelDataRecord &record, AmfModel &model)
{
    const int n = record.triangleCount;
    const int corners = 3 * n;
    // Surplus vertices are allowed and not read; too few would make the loop below run past the
    // list.
    if (n < 0 || record.vertices.size() < corners)
        return false;
    model.setIndexMode(1);
    using CornerKey = std::pair<QVector3D, QVector4D>;
    amfhash::IndexTable<CornerKey> seen(std::size_t(corners) / 2);
    std::vector<int> cornerIndex(static_cast<std::size_t>(corners));
    std::vector<int> texIndex;
    for (int i = 0; i < corners; ++i) {
        // A record without colours is white.
        const CornerKey key{record.vertices.at(i), i < record.colors.size() ? record.colors.at(i) : QVector4D(1, 1, 1, 1)};
        bool added = false;
        // The table numbers new keys from 0 and addVertex runs exactly when a key is new, so the
        // table index is also the vertex number. Corners A B C, C B D of one colour become 0 1 2,
        // 2 1 3 with four vertices stored.
        cornerIndex[std::size_t(i)] = seen.insert(key, &added);
        if (added)
            model.addVertex(key.first, key.second);
        // Coordinates are not merged, so texIndex[i] belongs to corner i. The list may be shorter
        // than the corners.
        if (i < record.texCoords.size())
            texIndex.push_back(model.addTexCoord(record.texCoords.at(i)));
    }
    auto cornersOf = [&cornerIndex](int t) {
        return std::vector<int>{cornerIndex[std::size_t(3 * t)], cornerIndex[std::size_t(3 * t + 1)],
                                cornerIndex[std::size_t(3 * t + 2)]};
    };
    if (record.materialCount > 0 && !record.faceRanges.isEmpty()) {
        for (int t = 0; t < n; ++t) {
            std::optional<TexCoordTriple> triple;
            // A triangle gets coordinates only when all three corners have them: with 4
            // coordinates triangle 0 has a triple, while triangle 1 would need index 5 and goes
            // without.
            if (std::size_t(3 * t + 2) < texIndex.size())
                triple = TexCoordTriple{texIndex[std::size_t(3 * t)], texIndex[std::size_t(3 * t + 1)],
                                        texIndex[std::size_t(3 * t + 2)]};
            model.addFace(cornersOf(t), std::nullopt, std::nullopt, triple);
        }
        // Table entry -> AMF material; entries with neither image nor colour
        // have none.
        std::vector<int> amfMaterial(std::size_t(record.materials.size()), -1);
        bool textured = false;
        for (int i = 0; i < record.materials.size(); ++i) {
            const TexturedModelMaterial &m = record.materials.at(i);
            TextureMaterial material;
            // An image wins over a colour when an entry has both.
            if (m.texture.hasTexture) {
                textured = true;
                material.texture.setName(m.texture.path);
                material.texture.setImage(m.texture.image);
                material.hasTexture = true;
            } else if (m.hasColor) {
                material.color = m.color;
                material.hasColor = true;
            } else {
                continue;
            }
            amfMaterial[std::size_t(i)] = model.addMaterial(material);
        }
        // amfModelToRecord looks at coordinates and materials only when this flag is set, so it is
        // raised just for models with an image.
        if (textured)
            model.addContentFlags(ContentTexture);
        std::vector<FaceRange> ranges;
        for (const MaterialFaceRange &r : record.faceRanges) {
            // A range reaching outside the triangles is dropped whole, not clipped: with n = 10 a
            // last face of 9 is kept, one of 10 is not.
            if (r.first < 0 || r.last >= n)
                continue;
            const int value = r.material >= 0 && r.material < record.materials.size()
                ? amfMaterial[std::size_t(r.material)]
                : -1;
            ranges.push_back({r.first, r.last, value});
        }
        if (!ranges.empty())
            model.setFaceRanges(ranges);
    } else {
        for (int t = 0; t < n; ++t)
            model.addFace(cornersOf(t));
    }
    // Folding comes first so that compaction renumbers the face colours along with the vertex
    // colours. Compaction must precede the colour lookup, because it puts the first referenced
    // colour at index 0, which for one overall colour is that colour. The null check covers a
    // record without triangles, which has no colours.
    model.foldVertexColorsIntoFaces();
    model.compactAttributes(true, false, true);
    const int binding = detectColorBinding(&model);
    if (binding == BindingOverall)
        if (const QVector4D *c = model.colorAt(0))
            model.setColor(colorFromVector4D(*c));
    model.setColorBinding(binding);
    return true;
}

// Any mode other than 0 writes. Reading appends to models rather than replacing what is there.
int amfFileStep(int mode, QString &path, ModelDataList &models, QString &errorText, ProgressCounter *progress,
                QString *stateText, FileWriteFailure *writeFailure)
{
    AmfFileBridge bridge;
    bridge.progress = progress;
    bridge.stateText = stateText;
    QString bridgeError;
    if (mode == 0) {
        const int result = bridge.readFile(path, bridgeError);
        if (result >= 0)
            models.append(bridge.takeModels());
        return result;
    }
    if (models.isEmpty()) {
        errorText = QStringLiteral("Input Model Data list is empty...");
        // A value of its own tells an empty input list from the -1 of a failed write.
        return -53041;
    }
    bridge.setModels(models);
    const int result = bridge.writeFile(path, bridgeError);
    // Copied after a successful write too, so the caller's variable does not keep the failure of
    // an earlier one.
    if (writeFailure)
        *writeFailure = bridge.writeFailure;
    return result;
}
