/*
 * Converts between a ModelVUR3D and the flat per-facet arrays that the mesh-tool calls read and
 * write. set_InputData unrolls a model into the input vectors, a tool's run sets the output
 * pointers, and the two export methods rebuild models from those through rebuildFromFacets. The
 * output and preview pointers are borrowed, so a result has to be exported before clear() drops
 * them.
 */
#include "tools/AdvanceModePlugIn.h"

#include <QDebug>

#include <algorithm>
#include <map>

// Three consecutive vertices make a facet, so 7 vertices give 2 facets and the seventh is left
// out. Colours and texture coordinates are taken over when there is one for each vertex; otherwise
// their arrays stay zero but keep their full size, so a facet index is valid in all four arrays.
int AdvanceModePlugIn::set_InputData(ModelVUR3D model)
{
    const std::vector<QVector3D> positions = model.vertices();
    if (positions.empty())
        return -1;
    const std::vector<QVector4D> colours = model.colors();
    const std::vector<QVector2D> uvs = model.texCoords();
    facets_num = unsigned(positions.size() / 3);
    const std::size_t n = facets_num;
    inputVertices.assign(n * 9, 0.0f);
    inputColors.assign(n * 9, 0.0f);
    inputTexCoords.assign(n * 6, 0.0f);
    inputMaterialIds.assign(n, -1);
    for (std::size_t i = 0; i < n * 3; ++i) {
        inputVertices[i * 3] = positions[i].x();
        inputVertices[i * 3 + 1] = positions[i].y();
        inputVertices[i * 3 + 2] = positions[i].z();
    }
    if (colours.size() == positions.size())
        for (std::size_t i = 0; i < n * 3; ++i) {
            inputColors[i * 3] = colours[i].x();
            inputColors[i * 3 + 1] = colours[i].y();
            inputColors[i * 3 + 2] = colours[i].z();
        }
    if (uvs.size() == positions.size())
        for (std::size_t i = 0; i < n * 3; ++i) {
            inputTexCoords[i * 2] = uvs[i].x();
            inputTexCoords[i * 2 + 1] = uvs[i].y();
        }
    const int materialCount = int(model.materials().size());
    for (const FaceRange &range : model.faceRanges()) {
        // An index outside the material list is stored as -1: with 2 materials, 0 and 1 are kept
        // and 2 becomes -1.
        const int value = range.value >= 0 && range.value < materialCount ? range.value : -1;
        // lastFace is inclusive. Starting at 0 or above and stopping at n keeps a range that
        // reaches past the mesh from writing outside inputMaterialIds. Where ranges overlap, the
        // later one wins.
        for (int f = std::max(0, range.firstFace); f <= range.lastFace && std::size_t(f) < n; ++f)
            inputMaterialIds[std::size_t(f)] = value;
    }
    qDebug() << Q_FUNC_INFO << __LINE__ << "input facets_num = " << facets_num;
    return 0;
}

void AdvanceModePlugIn::setOriginalModel(ModelVUR3D model)
{
    // The parameter is already this method's own copy, so its contents can be moved on.
    savedModel = std::move(model);
    hasSavedModel = true;
}

void rebuildFromFacets(ModelVUR3D &target, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int first, int count)
{
    // Copied before the clear and set again after it, so the target keeps its materials and the
    // group indexes written below still refer to the same list.
    const std::vector<TextureMaterial> kept = target.materials();
    target.clearGeometry();
    target.removeContentFlags(ContentTexture | ContentColors | ContentPositions);
    target.setMaterials(kept);
    target.setIndexedMode(1);
    target.setFaceMode(true);
    target.setNormalBinding(BindingPerFace);
    // Leaves the target cleared but with its modes set, so a run without output gives a model with
    // no facets.
    if (!vertices || count <= 0)
        return;
    // Facets grouped by material index, ascending; order kept within a group.
    std::map<int, std::vector<int>> groups;
    // Materials 1, -1, 1 for facets 0 to 2 give the groups -1: {1} and 1: {0, 2}, so the rebuilt
    // order is 1, 0, 2. Without a material array all facets share group -1.
    for (int f = first; f < first + count; ++f)
        groups[materials ? materials[f] : -1].push_back(f);
    for (const auto &group : groups) {
        target.addContentFlags(ContentPositions);
        bool firstFace = true;
        for (int f : group.second) {
            std::vector<int> corners;
            TexCoordTriple triple{{-1, -1, -1}};
            for (int k = 0; k < 3; ++k) {
                // Corner 1 of facet 2 is corner 7 overall: its position and colour start at
                // element 21, its texture pair at element 14.
                const std::size_t c = std::size_t(f) * 3 + std::size_t(k);
                const QVector3D p(vertices[c * 3], vertices[c * 3 + 1], vertices[c * 3 + 2]);
                std::optional<QVector4D> colour;
                if (colours)
                    colour = QVector4D(colours[c * 3], colours[c * 3 + 1], colours[c * 3 + 2], 1.0f);
                std::optional<QVector2D> uv;
                if (uvs)
                    uv = QVector2D(uvs[c * 2], uvs[c * 2 + 1]);
                corners.push_back(target.addVertex(p, colour, uv));
                // Must be read straight after addVertex: the last stored pair is then the one
                // belonging to this corner.
                if (uvs)
                    triple[std::size_t(k)] = int(target.flatTexCoords().size()) - 1;
            }
            if (uvs)
                target.addFace(corners, std::nullopt, std::nullopt, triple);
            else
                target.addFace(corners);
            // The range calls come after addFace, so the face they concern is already in the
            // target. A group of one facet gets no endFaceRange call.
            if (firstFace)
                target.beginFaceRange(group.first);
            else
                target.endFaceRange();
            firstFace = false;
        }
    }
}

// Rebuilds target in place and also returns it by value. Normals are recomputed last because the
// facets they depend on have just been replaced.
ModelVUR3D AdvanceModePlugIn::export_OutputData(ModelVUR3D &target)
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "export facets_num = " << outputFacetsNum;
    for (const TextureMaterial &m : target.materials())
        qDebug() << Q_FUNC_INFO << __LINE__ << "material" << m.texture.name() << m.hasTexture << m.color;
    rebuildFromFacets(target, outputVertices, outputColors, outputTexCoords, outputMaterialIds, 0, outputFacetsNum);
    target.recomputeNormals();
    return target;
}

// The parts lie back to back in the output arrays, so a running offset finds them: counts of 10, 4
// and 6 start at facets 0, 10 and 14. Without a count array the list comes back empty.
QList<ModelVUR3D> AdvanceModePlugIn::export_OutputDataList(QList<ModelVUR3D> &list)
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "export model_num_ = " << model_num_;
    list.clear();
    int offset = 0;
    for (int i = 0; i < model_num_ && partFacetCounts; ++i) {
        const int count = partFacetCounts[i];
        qDebug() << Q_FUNC_INFO << __LINE__ << "facets_num_Temp = " << count;
        qDebug() << "02-1 AdvanceModePlugIn::export_OutputDataList";
        ModelVUR3D part;
        qDebug() << "02-2 AdvanceModePlugIn::export_OutputDataList";
        rebuildFromFacets(part, outputVertices, outputColors, outputTexCoords, outputMaterialIds, offset, count);
        qDebug() << "02-3 AdvanceModePlugIn::export_OutputDataList";
        part.recomputeNormals();
        list.append(part);
        qDebug() << "02-4 AdvanceModePlugIn::export_OutputDataList";
        offset += count;
    }
    return list;
}

// On false the arguments are left untouched. On true the caller gets the borrowed pointers
// themselves, not copies of the arrays.
bool AdvanceModePlugIn::getPreviewData(float *&points, int *&counts, int &partCount, int *&flags) const
{
    if (previewPartCount == 0)
        return false;
    points = previewPoints;
    counts = previewCounts;
    partCount = previewPartCount;
    flags = previewFlags;
    return true;
}

// Drops the borrowed pointers without freeing them. A running worker writes through these members,
// so the tools end their worker before calling this.
void AdvanceModePlugIn::clear()
{
    inputVertices.clear();
    inputColors.clear();
    inputTexCoords.clear();
    inputMaterialIds.clear();
    savedModel = ModelVUR3D();
    hasSavedModel = false;
    outputVertices = outputColors = outputTexCoords = nullptr;
    outputMaterialIds = partFacetCounts = nullptr;
    previewPoints = nullptr;
    previewCounts = previewFlags = nullptr;
    facets_num = 0;
    outputFacetsNum = model_num_ = previewPartCount = 0;
    progress = 0;
}

// Lets the library count progress through a plain int pointer while the member stays atomic for
// readers. The assertion stops the build where the atomic is larger than an int or needs a lock.
int *AdvanceModePlugIn::progressSlot()
{
    static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                  "the library writes the counter as a plain int");
    return reinterpret_cast<int *>(&progress);
}
