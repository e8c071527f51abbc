// 3MF files: plain model documents through the loader front, and packages
// written here with lib3mf read back through the model-file worker.
#include "modelio/FileSupport.h"
#include "modelio/STLfile.h"
#include "modelio/ThreeMFImporter.h"
#include "modelio/threeMFreader.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace NMR;

namespace {

// Gives back an empty path when the file cannot be opened, which makes the load that follows fail.
// The file is closed on return, so the content is on disk before a reader opens the path.
QString writeFile(const QString &folder, const QString &name, const QByteArray &text)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text);
    return path;
}

// Resources go in before the objects that refer to them by pid. The m prefix is bound here, and
// the colour and texture groups passed in rely on it. The build item names object 1;
// plainDocumentBuildPlacement() replaces that exact text, so the two must be changed together.
QByteArray document(const QByteArray &resources, const QByteArray &objects)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<model unit=\"millimeter\" xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\" "
           "xmlns:m=\"http://schemas.microsoft.com/3dmanufacturing/material/2015/02\">\n<resources>\n"
        + resources + objects + "</resources>\n<build><item objectid=\"1\"/></build>\n</model>\n";
}

// One object of id `id` with the square's four corners and the given triangles.
QByteArray object(int id, const QByteArray &triangles)
{
    // The corners run counter-clockwise: 0 at (0, 0), 1 at (10, 0), 2 at (10, 10) and 3 at (0,
    // 10). Triangles 0 1 2 and 0 2 3 therefore face +Z, which the placement rows rely on.
    return "<object id=\"" + QByteArray::number(id)
        + "\" type=\"model\"><mesh><vertices>"
          "<vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"10\" y=\"0\" z=\"0\"/>"
          "<vertex x=\"10\" y=\"10\" z=\"0\"/><vertex x=\"0\" y=\"10\" z=\"0\"/></vertices><triangles>"
        + triangles + "</triangles></mesh></object>\n";
}

std::vector<ModelVUR3D> loadThroughFront(const QString &path, int *kind = nullptr)
{
    STLfile front;
    front.loadFile(path);
    if (kind)
        *kind = int(front.fileType());
    return front.models();
}

bool ok(LIB3MFRESULT r) { return r == LIB3MF_OK; }

// packageThroughWorker() compares this list before and after an import, so folders left by an
// earlier run do no harm, while another import running at the same time could upset the result.
QStringList leftoverTextureFolders()
{
    return QDir(QDir::tempPath()).entryList(QStringList{QStringLiteral("voz3mf-*")}, QDir::Dirs);
}

}  // namespace

// Two roads read 3MF here. STLfile and threeMFreader take a bare XML model document; FileSupport
// and ThreeMFImporter take a zip package, which writePackage() builds with lib3mf. Each road is
// also given input of the other's sort and has to fail on it without leaving models behind.
class ThreeMfFilesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void plainDocumentColoursAndFailures()
    {
        // A zip package is no XML document.
        const QString zip = writeFile(dir.path(), "package.3mf", QByteArray("PK\x03\x04\x14\x00\x00\x00", 8));
        threeMFreader reader;
        QVERIFY(!reader.read(zip));
        QCOMPARE(reader.errorString(), QString("Cannot read the Content."));
        int kind = -1;
        QVERIFY(loadThroughFront(zip, &kind).empty());
        QCOMPARE(kind, 0);

        const QByteArray colours = "<m:colorgroup id=\"2\"><m:color color=\"#FF0000FF\"/>"
                                   "<m:color color=\"#00FF0080\"/></m:colorgroup>\n";
        // Second triangle: no pid, keeps group 2; the third names corner 7 of
        // four and is left out; the fourth a colour past the list (black).
        const QString path = writeFile(
            dir.path(), "colours.3mf",
            document(colours, object(1, "<triangle v1=\"0\" v2=\"1\" v3=\"2\" pid=\"2\" p1=\"1\"/>"
                                        "<triangle v1=\"0\" v2=\"2\" v3=\"3\" p1=\"0\"/>"
                                        "<triangle v1=\"0\" v2=\"2\" v3=\"7\" pid=\"2\" p1=\"0\"/>"
                                        "<triangle v1=\"1\" v2=\"2\" v3=\"3\" pid=\"2\" p1=\"9\"/>")
                                  + object(1, "<triangle v1=\"0\" v2=\"1\" v3=\"2\"/>")));
        const std::vector<ModelVUR3D> models = loadThroughFront(path, &kind);
        QCOMPARE(kind, 4);
        QCOMPARE(models.size(), std::size_t(2));  // equal ids, both kept
        const ModelVUR3D &m = models[0];
        // Four triangles less the one that names corner 7. The one after it moves up, so colours
        // and ranges count faces 0 to 2.
        QCOMPARE(m.faceCount(), std::size_t(3));
        QCOMPARE(m.binding(ContentColors), 3);
        QVERIFY(!m.hasContentFlags(ContentColors));
        QCOMPARE(m.flatColors().size(), std::size_t(3));
        // p1 is 1, the second colour, green. Its alpha of 80 hex does not come through: the model
        // has full alpha.
        QCOMPARE(m.flatColors()[0], QVector4D(0, 1, 0, 1));
        QCOMPARE(m.flatColors()[1], QVector4D(1, 0, 0, 1));
        QCOMPARE(m.flatColors()[2], QVector4D(0, 0, 0, 1));
        QCOMPARE(m.faceRanges(), (std::vector<FaceRange>{{0, 2, -1}}));
        QCOMPARE(m.indexedMode(), 1);
        QCOMPARE(m.faces()[0].vertexIndices, (std::array<int, 3>{{0, 1, 2}}));
    }

    // The loader front stands each object where the build item puts it, as
    // the package import does, and a mirroring item keeps the triangles
    // facing out.
    void plainDocumentBuildPlacement_data()
    {
        QTest::addColumn<QByteArray>("transform");
        QTest::addColumn<QVector3D>("size");
        QTest::addColumn<QVector3D>("normal");
        // The twelve numbers are three rows for the axes and one for the shift, applied to row
        // vectors. Y goes to (0, 0, 1), Z to (0, -1, 0), and 5 is added to x, so corner (10, 10,
        // 0) lands on (15, 0, 10) and the +Z face looks along -Y.
        QTest::newRow("Y and Z swapped, shifted") << QByteArray("1 0 0 0 0 1 0 -1 0 5 0 0") << QVector3D(10, 0, 10)
                                                  << QVector3D(0, -1, 0);
        // The mirror alone would put corners 0 1 2 at (0, 0), (-10, 0) and (-10, 10), which run
        // clockwise and face -Z. Expecting +Z means that the corner order has to be reversed for
        // such a transform.
        QTest::newRow("mirrored in X") << QByteArray("-1 0 0 0 1 0 0 0 1 0 0 0") << QVector3D(10, 10, 0)
                                       << QVector3D(0, 0, 1);
        QTest::newRow("none") << QByteArray() << QVector3D(10, 10, 0) << QVector3D(0, 0, 1);
    }

    void plainDocumentBuildPlacement()
    {
        QFETCH(QByteArray, transform);
        QFETCH(QVector3D, size);
        QFETCH(QVector3D, normal);
        const QByteArray item = transform.isEmpty() ? QByteArray("<item objectid=\"3\"/>")
                                                    : "<item objectid=\"3\" transform=\"" + transform + "\"/>";
        QByteArray text = document(QByteArray(), object(3, "<triangle v1=\"0\" v2=\"1\" v3=\"2\"/>"
                                                           "<triangle v1=\"0\" v2=\"2\" v3=\"3\"/>"));
        // The object here has id 3, so the item must point at it. If the text in document()
        // changes, nothing is replaced and the transform is lost.
        text.replace("<item objectid=\"1\"/>", item);
        const QString path = writeFile(dir.path(), "placed.3mf", text);
        const std::vector<ModelVUR3D> models = loadThroughFront(path);
        QCOMPARE(models.size(), std::size_t(1));
        const ModelVUR3D &m = models.front();
        QVector3D mn(1e9f, 1e9f, 1e9f), mx(-1e9f, -1e9f, -1e9f);
        for (const QVector3D &p : m.flatVertices()) {
            mn = QVector3D(qMin(mn.x(), p.x()), qMin(mn.y(), p.y()), qMin(mn.z(), p.z()));
            mx = QVector3D(qMax(mx.x(), p.x()), qMax(mx.y(), p.y()), qMax(mx.z(), p.z()));
        }
        // Compares the extent and not the position, so the shift by 5 and any centring in the
        // loader do not matter.
        QCOMPARE(mx - mn, size);
        for (const MeshFace &f : m.faces()) {
            const QVector3D a = m.flatVertices().at(std::size_t(f.vertexIndices[0]));
            const QVector3D b = m.flatVertices().at(std::size_t(f.vertexIndices[1]));
            const QVector3D c = m.flatVertices().at(std::size_t(f.vertexIndices[2]));
            // Works the normal out from the corner order, which shows a wrong winding even when
            // the stored normals are right; the check after the loop covers a stored one.
            QCOMPARE(QVector3D::normal(a, b, c), normal);
        }
        QCOMPARE(m.normals().at(0), normal);
    }

    void plainDocumentTextures()
    {
        // The two pictures differ in size, 4 by 4 and 2 by 2, so the size alone tells later which
        // file a material loaded.
        QImage wood(4, 4, QImage::Format_RGB32);
        wood.fill(Qt::darkYellow);
        QVERIFY(wood.save(dir.filePath("wood.png")));
        QImage stone(2, 2, QImage::Format_RGB32);
        stone.fill(Qt::gray);
        QVERIFY(stone.save(dir.filePath("stone.png")));
        const QByteArray resources =
            "<m:texture2d id=\"5\" path=\"/3D/Texture/wood.png\" contenttype=\"image/png\"/>"
            "<m:texture2d id=\"6\" path=\"/3D/Texture/stone.png\" contenttype=\"image/png\"/>"
            "<m:texture2dgroup id=\"7\" texid=\"5\"><m:tex2coord u=\"0\" v=\"0\"/><m:tex2coord u=\"1\" v=\"0\"/>"
            "<m:tex2coord u=\"1\" v=\"1\"/><m:tex2coord v=\"0.5\" u=\"0.25\"/></m:texture2dgroup>"
            "<m:texture2dgroup id=\"8\" texid=\"6\"><m:tex2coord u=\"0\" v=\"1\"/><m:tex2coord u=\"1\" v=\"1\"/>"
            "<m:tex2coord u=\"0\" v=\"0\"/></m:texture2dgroup>\n";
        // Group 7 has coordinates 0 to 3. The first triangle uses 0, 1 and 3, the second asks for
        // 9 and is dropped, and the third becomes face 1, which leaves 2 faces and 6 coordinates.
        const QByteArray a = "<triangle v1=\"0\" v2=\"1\" v3=\"2\" pid=\"7\" p1=\"0\" p2=\"1\" p3=\"3\"/>"
                             "<triangle v1=\"0\" v2=\"2\" v3=\"3\" pid=\"7\" p1=\"0\" p2=\"1\" p3=\"9\"/>"
                             "<triangle v1=\"0\" v2=\"2\" v3=\"3\" pid=\"7\" p1=\"2\" p2=\"1\" p3=\"0\"/>";
        // The second triangle names pid 3, for which the document has no resource. It is kept
        // without a material, hence the range {1, 1, -1}.
        const QByteArray b = "<triangle v1=\"0\" v2=\"1\" v3=\"2\" pid=\"8\" p1=\"0\" p2=\"1\" p3=\"2\"/>"
                             "<triangle v1=\"0\" v2=\"2\" v3=\"3\" pid=\"3\"/>";
        const QString path = writeFile(dir.path(), "box.3mf", document(resources, object(1, a) + object(2, b)));
        const std::vector<ModelVUR3D> models = loadThroughFront(path);
        QCOMPARE(models.size(), std::size_t(2));
        const ModelVUR3D &first = models[0];
        // The coordinate index past the group spoils its triangle only.
        QCOMPARE(first.faceCount(), std::size_t(2));
        QVERIFY(first.hasTexture());
        const std::vector<QVector2D> uv = first.texCoords();
        QCOMPARE(uv.size(), std::size_t(6));
        QCOMPARE(uv[0], QVector2D(0, 0));
        QCOMPARE(uv[1], QVector2D(1, 0));
        QCOMPARE(uv[2], QVector2D(0, 0.5));  // "v" before "u": u is lost
        QCOMPARE(first.materials().size(), std::size_t(1));
        QCOMPARE(first.materials()[0].texture.image().size(), QSize(4, 4));  // wood.png beside the document
        QCOMPARE(first.faceRanges(), (std::vector<FaceRange>{{0, 1, 0}}));

        const ModelVUR3D &second = models[1];
        // The material list runs on from one object to the next: wood comes first from the object
        // before, then stone, so this object's textured face carries index 1 and not 0.
        QCOMPARE(second.materials().size(), std::size_t(2));
        QCOMPARE(second.materials()[1].texture.image().size(), QSize(2, 2));
        QCOMPARE(second.faceRanges(), (std::vector<FaceRange>{{0, 0, 1}, {1, 1, -1}}));
    }

    void packageThroughWorker()
    {
        const QString picture = dir.filePath("tex.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        const QString path = dir.filePath("two objects.3mf");
        QVERIFY(writePackage(path, picture));
        // Has to be taken before run(), or a folder made by the import would be in both lists.
        const QStringList before = leftoverTextureFolders();

        FileSupport worker;
        ModelDataList models;
        worker.filePath = path;
        worker.fileType = FILE_3MF;
        worker.outputModels = &models;
        worker.run();
        QVERIFY2(worker.success, qPrintable(worker.errorText));
        QCOMPARE(worker.result, 0);
        QCOMPARE(worker.progress.load(), 100);
        QCOMPARE(models.size(), 1);
        const ModelDataRecord &r = models[0];
        // Three objects of three triangles merge into one record. Corners are not shared, so
        // triangle t has its corners at 3t to 3t + 2, and the indices into vertices, colors and
        // texCoords below follow from that: colour 4, for example, belongs to triangle 1.
        QCOMPARE(r.triangleCount, 9);
        QCOMPARE(r.vertices.size(), 27);
        // The first object adds texture A, the second adds A again and then B. Equal textures are
        // joined within an object but not across objects.
        QCOMPARE(r.materialCount, 3);
        QCOMPARE(r.materials.size(), 3);
        QVERIFY(r.materials[0].texture.hasTexture);
        QCOMPARE(r.materials[2].texture.image.size(), QSize(8, 8));
        QCOMPARE(r.materials[0].color, QVector4D(1, 1, 1, 1));
        // The second object's ranges follow the first's triangles and its
        // material indices the first's materials.
        const QVector<MaterialFaceRange> expected{{-1, 0, 1}, {0, 2, 2}, {1, 3, 4}, {2, 5, 5}, {-1, 6, 8}};
        // The second object uses textures A, B, A in the package, but its ranges are A for 3 to 4
        // and B for 5. Its triangles are regrouped by texture, so their order in the record is not
        // that of the file. Material -1 marks triangles without a texture.
        QCOMPARE(r.faceRanges.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(r.faceRanges[i].material, expected[i].material);
            QCOMPARE(r.faceRanges[i].first, expected[i].first);
            QCOMPARE(r.faceRanges[i].last, expected[i].last);
        }
        QCOMPARE(r.materials[1].name, r.materials[0].name);  // both name texture A
        // First object: base material, then corner colours; moved by its
        // build item.
        // (the library gives the display colour's alpha as it stores it)
        QCOMPARE(r.colors[0].toVector3D(), QVector3D(200, 20, 10) / 255.0f);
        QCOMPARE(r.colors[2], r.colors[0]);
        QCOMPARE(r.colors[4], QVector4D(0, 255, 0, 255) / 255.0f);
        QCOMPARE(r.vertices[0], QVector3D(50, 0, 0));
        QCOMPARE(r.vertices[1], QVector3D(70, 0, 0));
        QCOMPARE(r.vertices[9], QVector3D(0, 0, 0));  // the second object stays
        // Textured: no colour, the file's coordinates.
        QCOMPARE(r.colors[6], QVector4D(0, 0, 0, 0));
        QCOMPARE(r.texCoords[7], QVector2D(1, 0));
        // The third object has no properties at all.
        for (int k = 18; k < 27; ++k)
            QCOMPARE(r.colors[k], QVector4D(182, 182, 182, 255) / 255.0f);
        QCOMPARE(r.normals[0], QVector3D(0, 0, 1));
        QCOMPARE(leftoverTextureFolders(), before);
    }

    void packageFailures()
    {
        ThreeMFImporter importer;
        QByteArray error;
        QVERIFY(importer.import3MF(dir.filePath("missing.3mf").toUtf8(), error) != 0);
        QVERIFY(error.startsWith("could not read file: "));

        FileSupport worker;
        ModelDataList models;
        // A bare XML model is no package, and its object has no triangles. The worker must report
        // failure and leave the output list empty.
        worker.filePath = writeFile(dir.path(), "plain.3mf", document("", object(1, "")));
        worker.fileType = FILE_3MF;
        worker.outputModels = &models;
        worker.run();
        QVERIFY(!worker.success);
        QVERIFY(models.isEmpty());
    }

    // A vertex index past the object's list is left out, not read.
    void packageTriangleOutsideVertices()
    {
        ThreeMFImporter importer;
        ThreeMFMesh mesh;
        mesh.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}};
        mesh.triangles = {{{0, 1, 2}}, {{0, 1, 3}}};
        // Textures and colours are kept per triangle, so both lists get the same length as
        // triangles, with an entry for the one that will be dropped too.
        mesh.triangleTextures.resize(2);
        mesh.triangleColors.resize(2);
        importer.meshes.push_back(mesh);
        ModelDataList list;
        importer.getModelDataList(list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].triangleCount, 1);
        QCOMPARE(list[0].vertices.size(), 3);
    }

private:
    // Object 1: a base-material triangle and a corner-coloured one, then a
    // textured one; placed by a moving build item. Object 2: textures A, B,
    // A. Object 3: no properties.
    bool writePackage(const QString &path, const QString &picture)
    {
        PLib3MFModel *model = nullptr;
        if (!ok(lib3mf_createmodel(&model)))
            return false;
        bool good = true;
        // Keeps the first failure: once good is false it stays so, though the calls handed to
        // check() still run. The object loop stops on it and no file is written, but the releases
        // at the end are still carried out.
        auto check = [&good](LIB3MFRESULT r) { good = good && ok(r); };

        PLib3MFModelBaseMaterial *materials = nullptr;
        check(lib3mf_model_addbasematerialgroup(model, &materials));
        DWORD materialIndex = 0, groupId = 0;
        check(lib3mf_basematerial_addmaterialutf8(materials, "rust", 200, 20, 10, &materialIndex));
        check(lib3mf_resource_getresourceid(materials, &groupId));

        DWORD textureIds[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            PLib3MFModelTexture2D *texture = nullptr;
            // Both textures are read from the same picture and differ by their path in the
            // package, so the importer has to tell them apart by identity and not by content.
            const QByteArray inPackage = i == 0 ? "/3D/Textures/a.png" : "/3D/Textures/b.png";
            check(lib3mf_model_addtexture2dutf8(model, inPackage.constData(), &texture));
            check(lib3mf_texture2d_setcontenttype(texture, MODELTEXTURETYPE_PNG));
            check(lib3mf_texture2d_readfromfileutf8(texture, picture.toUtf8().constData()));
            check(lib3mf_resource_getresourceid(texture, &textureIds[i]));
            lib3mf_release(texture);
        }

        MODELMESHVERTEX vertices[4] = {{{0, 0, 0}}, {{20, 0, 0}}, {{20, 20, 0}}, {{0, 20, 0}}};
        MODELMESHTRIANGLE triangles[3] = {{{0, 1, 2}}, {{0, 2, 3}}, {{1, 2, 3}}};
        for (int o = 0; o < 3 && good; ++o) {
            PLib3MFModelMeshObject *mesh = nullptr;
            check(lib3mf_model_addmeshobject(model, &mesh));
            check(lib3mf_meshobject_setgeometry(mesh, vertices, 4, triangles, 3));
            MODELMESHTEXTURE2D uv{};
            uv.m_fU[0] = 0; uv.m_fU[1] = 1; uv.m_fU[2] = 1;
            uv.m_fV[0] = 0; uv.m_fV[1] = 0; uv.m_fV[2] = 1;
            if (o < 2) {
                // Objects with triangle properties need a default one.
                PLib3MFDefaultPropertyHandler *fallback = nullptr;
                check(lib3mf_object_createdefaultpropertyhandler(mesh, &fallback));
                check(lib3mf_defaultpropertyhandler_setbasematerial(fallback, groupId, materialIndex));
                lib3mf_release(fallback);
                PLib3MFPropertyHandler *handler = nullptr;
                check(lib3mf_meshobject_createpropertyhandler(mesh, &handler));
                if (o == 0) {
                    check(lib3mf_propertyhandler_setbasematerial(handler, 0, groupId, materialIndex));
                    MODELMESH_TRIANGLECOLOR_SRGB colours{};
                    for (auto &c : colours.m_Colors)
                        c = {0, 255, 0, 255};
                    check(lib3mf_propertyhandler_setgradientcolor(handler, 1, &colours));
                    uv.m_nTextureID = textureIds[0];
                    check(lib3mf_propertyhandler_settexture(handler, 2, &uv));
                } else {
                    // B goes between the two uses of A, and this order A, B, A is what makes the
                    // importer regroup the triangles.
                    for (DWORD t : {0u, 2u}) {
                        uv.m_nTextureID = textureIds[0];
                        check(lib3mf_propertyhandler_settexture(handler, t, &uv));
                    }
                    uv.m_nTextureID = textureIds[1];
                    check(lib3mf_propertyhandler_settexture(handler, 1, &uv));
                }
                lib3mf_release(handler);
            }
            // Starts as all zeros, so the diagonal has to be set to get an identity. The fourth
            // column holds the shift, here 50 in x. The first object alone gets this transform; a
            // null one leaves the others in place, as the vertex checks expect.
            MODELTRANSFORM move{};
            for (int k = 0; k < 3; ++k)
                move.m_fFields[k][k] = 1;
            move.m_fFields[0][3] = 50;
            PLib3MFModelBuildItem *item = nullptr;
            check(lib3mf_model_addbuilditem(model, mesh, o == 0 ? &move : nullptr, &item));
            lib3mf_release(item);
            lib3mf_release(mesh);
        }
        lib3mf_release(materials);
        PLib3MFModelWriter *writer = nullptr;
        check(lib3mf_model_querywriter(model, "3mf", &writer));
        if (good)
            check(lib3mf_writer_writetofileutf8(writer, path.toUtf8().constData()));
        lib3mf_release(writer);
        lib3mf_release(model);
        return good;
    }
};

// Starts a QCoreApplication, which is enough for QImage, so no display is needed. The .moc include
// has to follow the class, because the code moc generates needs its full definition.
QTEST_GUILESS_MAIN(ThreeMfFilesTest)
#include "test_threemf_files.moc"
