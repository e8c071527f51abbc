// Indexed meshes of the OBJ reader's groups for the loader front.
#include "OBJFileReader.h"

#include <QHash>
#include <QImage>

// Walks the groups in order and appends one mesh for each. The two index maps live inside the
// loop, so a position used by two groups is added to both meshes, and positions that no triangle
// names stay out.
void OBJFileReader::outputIndexedModels(std::vector<ModelVUR3D> &models) const
{
    for (const auto &g : m_groups) {
        ModelVUR3D m;
        m.setFaceMode(true);
        m.setIndexedMode(1);
        m.addContentFlags(ContentTexture);
        m.setNormalBinding(3);
        QHash<int, int> vertexOf, texOf;
        // Gives the mesh index for a reader index and adds the vertex on first use. A quad fanned
        // into corners 0 1 2 and 0 2 3 asks six times but adds four vertices. Colours are looked
        // up with the position's index, so m_colors must run parallel to m_positions whenever
        // m_hasColors is set.
        auto vertex = [&](int index) {
            auto it = vertexOf.constFind(index);
            if (it != vertexOf.constEnd())
                return *it;
            const std::optional<QVector4D> color =
                m_hasColors ? std::optional<QVector4D>(QVector4D(m_colors[std::size_t(index)], 1)) : std::nullopt;
            const int made = m.addVertex(m_positions[std::size_t(index)], color);
            vertexOf.insert(index, made);
            return made;
        };
        auto tex = [&](int index) {
            auto it = texOf.constFind(index);
            if (it != texOf.constEnd())
                return *it;
            // Corners without a texture coordinate carry -1, which is a map key like any other, so
            // they share one (1, 1) entry in the mesh.
            const int made = m.addTexCoord(index >= 0 ? m_texCoords[std::size_t(index)] : QVector2D(1, 1));
            texOf.insert(index, made);
            return made;
        };
        for (const auto &entry : g->lists) {
            const MtlMaterial &mat = *entry.second->material;
            std::optional<QVector4D> faceColor;
            // A kind other than 1 or 2 leaves this at -1 and the face colour unset; its triangles
            // are still added.
            int material = -1;
            if (mat.materialKind == 2) {
                MaterialTexture texture;
                texture.setImage(QImage(mat.texture->path));
                texture.setName(mat.texture->path);
                texture.setPath(mat.texture->name);
                TextureMaterial t;
                t.texture = texture;
                t.hasTexture = true;
                material = m.addMaterial(t);
                faceColor = QVector4D(1, 1, 1, 1);
            } else if (mat.materialKind == 1) {
                faceColor = QVector4D(mat.diffuse, 1);
                MaterialTexture texture;
                texture.id = 0;
                texture.setPath(mat.name);
                TextureMaterial t;
                t.texture = texture;
                t.color = *faceColor;
                t.hasColor = true;
                material = m.addMaterial(t);
            }
            bool first = true;
            for (int index : entry.second->triangles) {
                const ObjTriangle &t = m_triangles[std::size_t(index)];
                const std::vector<int> corners = {vertex(t.v[0]), vertex(t.v[1]), vertex(t.v[2])};
                const TexCoordTriple triple = {{tex(t.vt[0]), tex(t.vt[1]), tex(t.vt[2])}};
                m.addFace(corners, std::nullopt, faceColor, triple);
                if (first)
                    m.beginFaceRange(material);
                else
                    m.endFaceRange();
                first = false;
            }
        }
        models.push_back(std::move(m));
    }
}
