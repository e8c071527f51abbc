// Mesh container and texture material record.
#include "scene/ModelVUR3D.h"
#include "scene/Shape.h"

#include <QtTest>

// Checks the mesh container in its two forms, a flat list of triangle corners and indexed faces
// that are expanded to corners when read, together with the material record it can hold. Tests
// build a small mesh through the setters or the indexedWithFaces helper and then compare the
// expanded lists, which have one entry per corner, with the stored ones, whose names start with
// flat. The difference matters throughout: colours and normals can be readable while nothing is
// stored for them. Each slot makes its own meshes, so no state passes between tests.
class MeshTest : public QObject
{
    Q_OBJECT

    static ModelVUR3D indexedWithFaces(int faces)
    {
        // Faces share no vertices: face f uses positions 3f, 3f + 1 and 3f + 2, so two faces give
        // six positions and counts are easy to follow. No normal, colour or texture index is
        // given, which leaves those to the defaults.
        ModelVUR3D m;
        m.setIndexedMode(1);
        m.setFaceMode(true);
        for (int f = 0; f < faces; ++f) {
            const int a = m.addVertex(QVector3D(float(f), 0, 0));
            const int b = m.addVertex(QVector3D(float(f) + 1, 0, 0));
            const int c = m.addVertex(QVector3D(float(f), 1, 0));
            m.addFace({a, b, c});
        }
        return m;
    }

private slots:
    void materialRecord()
    {
        TextureMaterial m;
        QCOMPARE(m.texture.id, -1);
        QVERIFY(m.texture.name().isEmpty() && m.texture.path().isEmpty() && m.texture.image().isNull());
        QCOMPARE(m.color, QVector4D(0, 0, 0, 0));
        QVERIFY(!m.hasColorOrTexture());
        // The flag alone decides: the colour is still four zeros, and the material counts as
        // coloured all the same.
        m.hasColor = true;
        QVERIFY(m.hasColorOrTexture());

        TextureMaterial textured;
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::red);
        textured.texture.setImage(img);
        textured.texture.setName("a.png");
        textured.hasTexture = true;
        TextureMaterial copy(textured);
        QCOMPARE(copy.texture.image(), img);
        // Renaming the copy must not reach the material it was made from.
        copy.texture.setName("b.png");
        QCOMPARE(textured.texture.name(), QString("a.png"));
    }

    // reset clears geometry, colours and content flags back to those of a new mesh but keeps the
    // name and the indexed mode. All of them are changed first, so each check has something to
    // tell apart.
    void defaultsAndReset()
    {
        ModelVUR3D m;
        QCOMPARE(m.contentFlags(), 3);
        QCOMPARE(m.color(), QColor(Qt::white));
        QCOMPARE(m.defaultNormal, QVector3D(1, 1, 1));
        m.setName("keep");
        m.setIndexedMode(1);
        m.addContentFlags(12);
        m.setColor(Qt::red);
        m.addVertex(QVector3D(1, 2, 3), QVector4D(1, 0, 0, 1));
        m.reset();
        QCOMPARE(m.contentFlags(), 3);
        QCOMPARE(m.color(), QColor(Qt::white));
        QVERIFY(m.flatVertices().empty() && m.flatColors().empty() && m.vertexRecordList().empty());
        QCOMPARE(m.name(), QString("keep"));
        QCOMPARE(m.indexedMode(), 1);
    }

    void faceRanges()
    {
        ModelVUR3D m = indexedWithFaces(3);
        // The new range starts at the last face already present, index 2, and not at the next one
        // to be added. Faces 0 and 1 before it get a range of their own with the value -1, so the
        // new range is entry 1 of the list, which is the number returned.
        QCOMPARE(m.beginFaceRange(7), 1);
        QCOMPARE(m.faceRanges(), (std::vector<FaceRange>{{0, 1, -1}, {2, 2, 7}}));
        const int a = m.addVertex(QVector3D());
        m.addFace({a, a, a});
        m.addFace({a, a, a});
        // Two faces were added after the range began, so closing it moves its end from 2 to 4.
        m.endFaceRange();
        QCOMPARE(m.faceRanges().back(), (FaceRange{2, 4, 7}));
        QVERIFY(m.hasFaceRangeValues());

        ModelVUR3D single = indexedWithFaces(1);
        // With a single face there is nothing in front to cover, so no -1 range is made and the
        // new one is entry 0.
        QCOMPARE(single.beginFaceRange(3), 0);
        QCOMPARE(single.faceRanges(), (std::vector<FaceRange>{{0, 0, 3}}));
        ModelVUR3D none;
        // Without a face there is nothing to start a range at, and -1 reports that.
        QCOMPARE(none.beginFaceRange(1), -1);
    }

    void expansionOfIndexedMesh()
    {
        ModelVUR3D m = indexedWithFaces(2);
        QCOMPARE(m.vertices().size(), std::size_t(6));
        // Entry 4 is the second corner of face 1, built as (f + 1, 0, 0) with f = 1.
        QCOMPARE(m.vertices()[4], QVector3D(2, 0, 0));
        QVERIFY(m.normals().empty());  // binding 0: no normals
        m.setNormalBinding(BindingPerFace);
        // The faces carry no normal index, so even with a binding set the default normal is what
        // comes out.
        QCOMPARE(m.normals()[0], m.defaultNormal);

        // Texture coordinates by position index when the face has no triple.
        m.addTexCoord(QVector2D(0.5f, 0.5f));
        // The one stored coordinate belongs to position 0. Position 1 finds no entry and reads as
        // (0, 0).
        const auto tc = m.texCoords();
        QCOMPARE(tc[0], QVector2D(0.5f, 0.5f));
        QCOMPARE(tc[1], QVector2D(0, 0));  // position index past the list's end

        // Colours: model colour for a negative index, face colour three times.
        m.setColor(Qt::red);
        QCOMPARE(m.colors()[0], QVector4D(1, 0, 0, 1));
        m.setSingleColor(QVector4D(0, 1, 0, 1));
        // The binding follows the mesh form: 1 for an indexed mesh, 0 for the flat one below.
        QCOMPARE(m.binding(ContentColors), 1);
        QCOMPARE(m.colors()[5], QVector4D(0, 1, 0, 1));
        ModelVUR3D flat;
        flat.setSingleColor(QVector4D(0, 0, 1, 1));
        QCOMPARE(flat.binding(ContentColors), 0);
    }

    void badIndicesExpandToDefaults()
    {
        ModelVUR3D m;
        m.setIndexedMode(1);
        m.setFaceMode(true);
        m.setNormalBinding(BindingPerVertex);
        // No vertex exists, so 5, -1 and 1000 are all out of range, as are the three texture
        // indices. The face is still accepted, and the expansion must put in a default for each
        // corner instead of reading outside a list.
        m.addFace({5, -1, 1000}, std::nullopt, QVector4D(1, 1, 1, 1), TexCoordTriple{{9, 9, 9}});
        QCOMPARE(m.vertices(), (std::vector<QVector3D>(3, QVector3D())));
        QCOMPARE(m.normals(), (std::vector<QVector3D>(3, m.defaultNormal)));
        QCOMPARE(m.texCoords(), (std::vector<QVector2D>(3, QVector2D())));
        QVERIFY(!m.material(-1) && !m.material(0));
        m.addMaterial(TextureMaterial());
        QVERIFY(m.material(0) && !m.material(1));
    }

    void normalsAndWinding()
    {
        ModelVUR3D flat;
        // Seven corners are not a whole number of triangles. recomputeNormals then leaves the
        // normals as they were, here the single one set above.
        std::vector<QVector3D> seven(7, QVector3D(1, 0, 0));
        flat.setVertices(seven);
        flat.setNormals({QVector3D(9, 9, 9)});
        flat.recomputeNormals();
        QCOMPARE(flat.flatNormals().size(), std::size_t(1));

        ModelVUR3D tri;
        tri.setVertices({QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0)});
        tri.setColors({QVector4D(1, 0, 0, 1), QVector4D(0, 1, 0, 1), QVector4D(0, 0, 1, 1)});
        tri.recomputeNormals();
        // Untransformed normals are the triangles' own, not stored.
        QVERIFY(tri.flatNormals().empty());
        QCOMPARE(tri.normals(), std::vector<QVector3D>(3, QVector3D(0, 0, 1)));
        // Swapping the first and third corner turns the normal from +z to -z, and the colours have
        // to move with their corners.
        tri.flipWinding();
        QCOMPARE(tri.flatVertices()[0], QVector3D(0, 1, 0));
        QCOMPARE(tri.flatColors()[0], QVector4D(0, 0, 1, 1));
        QCOMPARE(tri.normals()[2], QVector3D(0, 0, -1));
        QMatrix4x4 up;
        // A quarter turn about x takes the flipped normal (0, 0, -1) to (0, 1, 0). Given a matrix,
        // the normals are stored, since they no longer follow from the corners alone.
        up.rotate(90, 1, 0, 0);
        tri.recomputeNormals(up);
        QVERIFY((tri.flatNormals()[0] - QVector3D(0, 1, 0)).length() < 1e-6f);

        ModelVUR3D ind = indexedWithFaces(1);
        ind.flipWinding();
        QCOMPARE(ind.vertices()[0], QVector3D(0, 1, 0));
        ind.recomputeNormals();
        // An indexed mesh gets its normal stored and the face pointed at it, where the flat mesh
        // above stores none.
        QCOMPARE(ind.faces()[0].normalIndex, 0);
        QCOMPARE(ind.flatNormals()[0], QVector3D(0, 0, -1));
    }

    void copiesAreDeep()
    {
        ModelVUR3D a = indexedWithFaces(2);
        ModelVUR3D b;
        b.setIndexedMode(1);
        // Assigning over a mesh that already exists must copy the records too: the vertex added to
        // b makes seven there and leaves six in a.
        b = a;
        QCOMPARE(b.vertices(), a.vertices());
        b.addVertex(QVector3D(7, 7, 7));
        QVERIFY(a.vertexRecordList().size() != b.vertexRecordList().size());
    }

    // A flat mesh in one corner colour keeps no list, yet every reader gets
    // one colour per corner; a list given later, a single colour or a
    // cleared mesh replaces it, and a copy keeps it.
    void oneCornerColour()
    {
        const QVector4D red(1, 0, 0, 1), blue(0, 0, 1, 1);
        ModelVUR3D m;
        m.setVertices(std::vector<QVector3D>(6, QVector3D(1, 2, 3)));
        QVERIFY(!m.hasCornerColors());
        m.setCornerColor(red);
        QVERIFY(m.flatColors().empty());
        QVERIFY(m.hasCornerColors());
        QCOMPARE(m.colors(), std::vector<QVector4D>(6, red));
        const ModelVUR3D copy = m;
        QCOMPARE(copy.colors(), std::vector<QVector4D>(6, red));
        // Taking the colours hands out the full list and leaves the mesh without any, which is why
        // the colour is set again before the next step.
        QCOMPARE(m.takeColors(), std::vector<QVector4D>(6, red));
        QVERIFY(!m.hasCornerColors());

        m.setCornerColor(red);
        m.setColors(std::vector<QVector4D>(6, blue));
        QVERIFY(!m.hasCornerColor());
        QCOMPARE(m.colors(), std::vector<QVector4D>(6, blue));
        m.setCornerColor(red);
        m.setSingleColor(blue);
        // A single colour for the whole mesh reads back as one entry, unlike a corner colour,
        // which reads as six.
        QCOMPARE(m.colors(), std::vector<QVector4D>{blue});
        m.setCornerColor(red);
        m.clearGeometry();
        QVERIFY(!m.hasCornerColors());

        // A plate object recoloured holds the one colour, and keeps it for
        // corners it is given later.
        Shape shape;
        shape.setVertices(std::vector<QVector3D>(3, QVector3D(0, 0, 1)));
        shape.setColor(QColor(0, 0, 255));
        QVERIFY(shape.modelDataRef().flatColors().empty());
        QCOMPARE(shape.vertexColors(), std::vector<QVector4D>(3, blue));
        shape.setVertices(std::vector<QVector3D>(9, QVector3D(0, 0, 2)));
        QCOMPARE(shape.vertexColors(), std::vector<QVector4D>(9, blue));
    }

    void centerAndApplyMatrix()
    {
        ModelVUR3D m;
        m.setVertices({QVector3D(0, 0, 0), QVector3D(2, 4, 6)});
        QVector3D mn, mx;
        m.centerVertices(&mn, &mx);
        QCOMPARE(m.flatVertices()[0], QVector3D(-1, -2, -3));
        QCOMPARE(mn, QVector3D(0, 0, 0));
        QCOMPARE(mx, QVector3D(2, 4, 6));
        QMatrix4x4 t;
        t.translate(1, 2, 3);
        // applyMatrix changes the mesh it is called on and also returns the result. Corner 1 was
        // (1, 2, 3) after centring, and m itself now holds (2, 4, 6).
        const ModelVUR3D moved = m.applyMatrix(t);
        QCOMPARE(moved.flatVertices()[0], QVector3D(0, 0, 0));
        QCOMPARE(m.flatVertices()[1], QVector3D(2, 4, 6));
    }

    void texturedMaterialQuery()
    {
        ModelVUR3D m;
        QVERIFY(!m.hasTexturedMaterial());
        TextureMaterial plain;
        plain.hasColor = true;
        m.addMaterial(plain);
        QVERIFY(!m.hasTexturedMaterial());
        TextureMaterial tex;
        // No image is set: the flag is what the query looks at, and one such material among plain
        // ones is enough.
        tex.hasTexture = true;
        m.addMaterial(tex);
        QVERIFY(m.hasTexturedMaterial());
    }
};

QTEST_GUILESS_MAIN(MeshTest)
#include "test_scene_mesh.moc"
