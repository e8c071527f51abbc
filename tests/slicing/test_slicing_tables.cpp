// The widget-free rules of the slicing panel: setting-record forms and file
// writing, material and nozzle lists by model, material defaults and the
// slicing lookups with their nozzle-temperature tables.
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/core/BasicSlicePresets.h"
#include "slicing/core/EngineModelData.h"
#include "tests/scene/SceneFixtures.h"
#include "slicing/core/MaterialDefaults.h"
#include "slicing/core/MaterialLists.h"
#include "slicing/core/ProfileComparison.h"
#include "slicing/core/ProfileStore.h"
#include "slicing/core/SettingRecord.h"
#include "slicing/core/SlicingLookups.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace SlicingLookups;


// Checks the slicing panel's rules by calling them with fixed inputs and comparing the results,
// with temporary folders standing in for the user's profile directories. Qt Test runs each private
// slot as a test of its own; a slot with a partner ending in _data runs once per row of that
// partner, and QFETCH picks the row's cells up by column name. The slots share no member state, so
// their order does not matter and each one builds its own shapes, files and records. Many rows
// come in pairs that differ in one input, which shows what a rule depends on, so read neighbouring
// rows together before changing one.
class SlicingTablesTest : public QObject
{
    Q_OBJECT

private slots:

    // The basic page's presets by model, materials and catalogue flags.
    void basicPresets_data()
    {
        // The cells of a row are streamed in the order of these calls and must have the declared
        // types, since QFETCH looks a column up by its name and exact type. A new column therefore
        // needs a cell in each row and a matching QFETCH in basicPresets.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("material2");
        QTest::addColumn<QString>("nozzle");
        QTest::addColumn<int>("flags");   // 1 PrintSpeedAdvanced, 2 PerimeterSpeedAdd, 4 shell mode
        QTest::addColumn<int>("infill");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("panelRetractSpeed");
        // layer, perimeter/infill/shell/small radius, travel, retract length/speed, multiplier, top
        QTest::addColumn<QString>("expected");
        // The panel's retract speed of 45 comes back as 22, half of it with the fraction dropped.
        // Nothing is expected for the small-radius speed, hence the slash with no number behind
        // it.
        QTest::newRow("JR10W PETG advanced speeds") << "VorevozJR10W" << "PETG" << "PLA" << "0.4" << 1 << 4 << 1 << 2
            << "45" << "0.2|20/35/20/|50|R/22|1|5";
        // Both materials are ABS here. The next row keeps the model, flags and speed index, but a
        // Flexible second material moves the speeds from 15/45/30 with no small-radius value to
        // 40/40/40/20.
        QTest::newRow("colour ABS both takes the catalogue") << "ts1CP0A000" << "ABS" << "ABS" << "0.4" << 0 << 4 << 1
            << 1 << "7" << "0.2|15/45/30/||R/7|1|5";
        QTest::newRow("colour second Flexible takes materials") << "ts1CP0A000" << "ABS" << "Flexible" << "0.4" << 0
            << 4 << 2 << 1 << "7" << "0.3|40/40/40/20||R/7|1|3";
        // Speed index 3 has no entry for this model and material, so the four speeds stay empty
        // instead of falling back to a neighbouring index. The layer height, retraction and top
        // thickness are still filled.
        QTest::newRow("speed 3 without cell") << "xx9ZZ0A0" << "ABS" << "ABS" << "0.4" << 0 << 4 << 0 << 3 << "7"
            << "0.1|///||1/30||6";
        // Layer index 3 yields no layer height on this model, and the top thickness is empty as
        // well, while the other values are filled as usual.
        QTest::newRow("JR20W index 3 no height") << "VorevozJR20W" << "ABS" << "ABS" << "0.4" << 0 << 4 << 3 << 0
            << "7" << "|15/30/30/||4/15|1|";
        // The same layer index 3 does give a height here, 0.4, yet the multiplier and the top
        // thickness stay empty. A filled height therefore does not imply a filled thickness.
        QTest::newRow("A10 index 3") << "VozovezA10W" << "ABS" << "ABS" << "0.4" << 0 << 4 << 3 << 0 << "7"
            << "0.4|15/30/30/||1/30||";
        // Infill index 0 together with flag 4 gives a top thickness of 0. The later row with
        // infill index 0 and no flag expects 15 instead, so the shell mode has to be looked at
        // along with the infill index.
        QTest::newRow("hollow shell preset on A10") << "VozovezA10W" << "ABS" << "ABS" << "0.4" << 4 << 0 << 1 << 0
            << "7" << "0.25|15/30/30/||1/30||0";
        // With layer index 2 the height is 0.3 and the top thickness 3; rows at 0.2 expect 5 and
        // rows at 0.1 with infill expect 6. The panel's retract speed 9 passes through unhalved.
        QTest::newRow("MWCA0 0.3 top 3") << "ts1MWCA000" << "PLA" << "PLA" << "0.4" << 0 << 4 << 2 << 0 << "9"
            << "0.3|30/30/20/10|100|R/9|1|3";
        // Halving an odd speed again drops the fraction: 7 becomes 3, not 4. This model also
        // expects its own multiplier of 0.96 for PLA.
        QTest::newRow("MW0A0 halves retraction") << "ts1MW0A000" << "PLA" << "PLA" << "0.4" << 1 << 4 << 0 << 0
            << "7" << "0.1|10/15/10/|100|R/3|0.96|6";
        // The panel speed 7 stays 7 here, in contrast to the row above, so the halving must not be
        // applied to each model that takes its retraction from the panel.
        QTest::newRow("do1VE0D0 keeps retraction") << "do1VE0D000" << "PETG" << "PLA" << "0.4" << 0 << 4 << 2 << 2
            << "7" << "0.3|15/25/15/||R/7|1|3";
        // Flag 2 with a 0.3 nozzle: the retract speed is 120 and the multiplier 1.1, where the
        // other row for this model expects 15 and 1. Layer index 1 means 0.3 here, not 0.2 as on
        // several other models.
        QTest::newRow("JR20W nozzle 0.3 perimeter add") << "VorevozJR20W" << "ABS" << "ABS" << "0.3" << 2 << 4 << 1
            << 0 << "7" << "0.3|15/30/30/||4/120|1.1|";
        QTest::newRow("hollow at 0.1 without shell mode") << "xx9ZZ0A0" << "ABS" << "ABS" << "0.4" << 0 << 0 << 0
            << 0 << "7" << "0.1|15/30/30/||1/30||15";
        // The value 3 sets the first two flag bits together, 1 + 2, to show which speeds result
        // when both catalogue flags are present.
        QTest::newRow("both flags") << "ts1MW0C000" << "PLA" << "PLA" << "0.4" << 3 << 4 << 1 << 3 << "7"
            << "0.2|100/100/60/||R/7|1|5";
        // The first material decides the multiplier here: carbon fiber gives 0.8 although the
        // second material is PLA.
        QTest::newRow("carbon colour multiplier") << "ts1JCXA000" << "VUR Carbon Fiber" << "PLA" << "0.4" << 0 << 4
            << 0 << 1 << "7" << "0.1|30/45/40/20||R/7|0.8|6";
    }

    void basicPresets()
    {
        // The C++ type in each QFETCH has to be the one given to addColumn under the same name,
        // otherwise Qt Test aborts the run instead of converting the value.
        QFETCH(QString, model);
        QFETCH(QString, material);
        QFETCH(QString, material2);
        QFETCH(QString, nozzle);
        QFETCH(int, flags);
        QFETCH(int, infill);
        QFETCH(int, layer);
        QFETCH(int, speed);
        QFETCH(QString, panelRetractSpeed);
        QFETCH(QString, expected);
        BasicSlicePresets::Choices c;
        c.modelCode = model;
        c.material = material;
        c.material2 = material2;
        c.nozzleDiameter = nozzle;
        // Takes the flags column apart bit by bit: 1 sets the first field, 2 the second, 4 the
        // third, and 3 sets the first two together.
        c.printSpeedAdvanced = flags & 1;
        c.perimeterSpeedAdd = flags & 2;
        c.shellMode = flags & 4;
        // The support index stays at 1 and the shell index at 2 for the whole table. That is why
        // the expected support density 0.17 and shell count 3 can be checked below without columns
        // of their own.
        c.supportDensityIndex = 1;
        c.infillDensityIndex = infill;
        c.shellsIndex = 2;
        c.layerHeightIndex = layer;
        c.speedIndex = speed;
        // R and T are markers rather than usable numbers. Finding them unchanged in the result
        // proves that the panel's text was passed on, while a number such as 4 or 1 shows that the
        // preset supplied its own retract length.
        c.panelRetractLength = QStringLiteral("R");
        c.panelRetractSpeed = panelRetractSpeed;
        c.panelTemperatureAdjust = QStringLiteral("T");
        SliceParameterValues v;
        BasicSlicePresets::fill(c, v);
        using V = SliceParameterValues;
        // Packs the results into one string with fixed positions, so a field that was left empty
        // still shows as a gap. For example, "|15/30/30/||4/15|1|" has no layer height in front,
        // no small-radius or travel speed, and no top thickness at the end.
        const QString got = QStringList{v[V::LayerHeight],
                                        QStringList{v[V::PerimeterSpeed], v[V::InfillSpeed], v[V::ShellSpeed],
                                                    v[V::SmallRadiusSpeed]}.join('/'),
                                        v[V::TravelSpeed], v[V::RetractLength] + '/' + v[V::RetractSpeed],
                                        v[V::ExtrusionMultiplier], v[V::TopThickness]}
                                .join('|');
        QCOMPARE(got, expected);
        QCOMPARE(v[V::SupportDensity], QStringLiteral("0.17"));
        QCOMPARE(v[V::ShellCount], QStringLiteral("3"));
        // Ties two outputs together: when the retract length comes from the panel, the temperature
        // adjustment must come from there too, and when the preset supplies the length, the
        // adjustment must stay empty. Changing one without the other fails here.
        QCOMPARE(v[V::TemperatureFineTune], v[V::RetractLength] == "R" ? QStringLiteral("T") : QString());
    }

    void basicBridgeAndFirstLayerSpeeds()
    {
        using namespace BasicSlicePresets;
        // Joins the two texts so one comparison covers both: "2030" is a bridge speed of 20
        // followed by a bottom-layer speed of 30. In the same way "105" further down stands for 10
        // and 5.
        QCOMPARE(bridgeSpeed("ts1MW0C000") + bottomLayerSpeed("ts1MW0C000", false), QStringLiteral("2030"));
        // The second argument matters on this model: with true the bottom-layer speed is 20, and
        // the next line expects 10 with false.
        QCOMPARE(bridgeSpeed("ts1MWCA000") + bottomLayerSpeed("ts1MWCA000", true), QStringLiteral("2020"));
        QCOMPARE(bottomLayerSpeed("ts1MWCA000", false), QStringLiteral("10"));
        QCOMPARE(bridgeSpeed("ro1RE0R000") + bottomLayerSpeed("ro1RE0R000", false), QStringLiteral("1010"));
        QCOMPARE(bridgeSpeed("ts1JP0A000") + bottomLayerSpeed("ts1JP0A000", false), QStringLiteral("105"));
    }

    // A plate object as the engines take it: plate coordinates, turned unit
    // normals, one face entry per triangle, nothing shared with the shape.
    void engineRecordFromAnObject()
    {
        // The three sides have different lengths, so a swap of x and y during the turn shows up in
        // the measured extents. The smart pointer takes over the raw pointer that makeBox returns.
        std::unique_ptr<Shape> box(makeBox({20, 10, 4}, {30, 40, 2}));
        // Face normals three times too long, as some files carry them.
        const std::vector<QVector3D> corners = box->modelDataRef().vertices();
        std::vector<QVector3D> normals;
        // Walks the corners three at a time and stores the triangle's normal once per corner, so
        // the normals line up with the vertices. Writing the limit as i + 2 < size() skips an
        // incomplete last triple and avoids the unsigned wrap-around that size() - 2 would have on
        // an empty mesh.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            normals.insert(normals.end(), 3,
                           3 * QVector3D::normal(corners[i], corners[i + 1], corners[i + 2]));
        box->modelDataRef().setNormals(normals);
        // Turns the object, not its mesh: the stored normals stay as they were, which the
        // comparison further down relies on. The record has to apply the turn to both positions
        // and normals.
        box->rotateZ(90);
        const std::vector<QVector3D> world = box->worldVertices();
        // buildRecord hands back a new record that the caller has to delete, so it goes straight
        // into a smart pointer.
        std::unique_ptr<TexturedShapeData> record(EngineModelData::buildRecord(box.get(), true));
        // A box has 6 faces of 2 triangles with 3 corners each, which makes 36 positions and 12
        // triangles. Corners shared by several faces are repeated, not merged.
        QCOMPARE(record->positions.size(), std::size_t(36));
        QCOMPARE(record->positions, world);
        QCOMPARE(record->normals.size(), record->positions.size());
        QCOMPARE(record->triangleIndices.size(), std::size_t(12));
        // Triangle k uses the positions 3k, 3k + 1 and 3k + 2, so the last one, k = 11, starts at
        // 33.
        QCOMPARE(record->triangleIndices[11], (std::array<int, 3>{{33, 34, 35}}));
        // Turned 90 degrees about z: the box's 20 mm side now runs along y.
        float minY = 1e9f, maxY = -1e9f;
        // The start values lie far outside the plate and in reverse order, so the first point
        // replaces both and the loop ends with the true range along y.
        for (const QVector3D &p : record->positions) {
            minY = qMin(minY, p.y());
            maxY = qMax(maxY, p.y());
        }
        // A record that ignored the turn would measure 10 along y, the box's other side. The small
        // tolerance allows for rounding in the float rotation.
        QVERIFY(qAbs(maxY - minY - 20) < 1e-3f);
        const std::vector<QVector3D> meshNormals = box->modelDataRef().normals();
        // A quarter turn about z sends (x, y) to (-y, x) and leaves z alone. A mesh normal (1, 0,
        // 0) must therefore arrive as (0, 1, 0), so n.x + m.y and n.y - m.x both come to 0. The
        // mesh normal is normalized first because it was stored three times too long.
        for (std::size_t i = 0; i < record->normals.size(); ++i) {
            const QVector3D n = record->normals[i];
            QVERIFY(qAbs(n.length() - 1) < 1e-5f);
            const QVector3D m = meshNormals[i].normalized();
            QVERIFY(qAbs(n.z() - m.z()) < 1e-5f);
            QVERIFY(qAbs(n.x() + m.y()) < 1e-5f && qAbs(n.y() - m.x()) < 1e-5f);
        }
        // The box carries no colours and no texture coordinates, and the record must leave those
        // lists empty rather than pad them to the number of positions.
        QVERIFY(record->colors.empty());
        QVERIFY(record->texCoords.empty());
        QCOMPARE(record->text, box->name());
        QCOMPARE(record->objectIndex, box->id());
        QCOMPARE(record->offset, box->position());
        // With false as the second argument the record carries no text, whereas the first record
        // held the object's name. The converter run in the next test expects its records in this
        // form.
        std::unique_ptr<TexturedShapeData> forTools(EngineModelData::buildRecord(box.get(), false));
        QVERIFY(forTools->text.isEmpty());
        QVERIFY(!EngineModelData::hasTexturedMaterial(*forTools));
    }

    // Three boxes go through the converter one at a time. The callback reports -1 for the second,
    // so the run must hand back that -1 and leave the third box untouched.
    void toolConverterRunStopsAtACancel()
    {
        // The first list owns the boxes and the second holds plain pointers to them, as
        // plateMeshes expects. The owners must outlive the meshes built from these pointers;
        // growing the vector moves the smart pointers but not the boxes themselves.
        std::vector<std::unique_ptr<Shape>> owned;
        std::vector<Shape *> objects;
        for (int i = 0; i < 3; ++i) {
            owned.emplace_back(makeBox({10, 10, 10}, {float(20 * i), 0, 5}));
            objects.push_back(owned.back().get());
        }
        QList<int> calls, before;
        bool textured = false;
        const std::vector<EngineModelData::PlateMesh> meshes = EngineModelData::plateMeshes(objects);
        const int result = EngineModelData::runToolConverter(
            meshes,
            [&](QVector<TexturedShapeData *> records, int count, int number, Shape *) {
                // On failure QCOMPARE executes a plain return, which would not compile in a lambda
                // that returns int. The inner lambda returns void and takes that return. A failed
                // check still marks the test as failed, but the converter callback then carries on
                // to its own result.
                [&] {
                    QCOMPARE(records.size(), 1);
                    QCOMPARE(count, 3);
                    QVERIFY(records.first()->text.isEmpty());
                }();
                calls << number;
                // The number counts from 1, so this cancels at the second box after its call has
                // been noted.
                return number == 2 ? -1 : 0;
            },
            [&](Shape *shape) { before << shape->id(); }, textured);
        QCOMPARE(result, -1);
        QCOMPARE(calls, (QList<int>{1, 2}));
        // The second callback ran for the cancelled box as well, but not for the third one.
        QCOMPARE(before, (QList<int>{objects[0]->id(), objects[1]->id()}));
        QVERIFY(!textured);

        // Empties the list so the second run is judged by its own calls. This run passes an empty
        // callback in place of the one taking a shape, which must be tolerated, and a run in which
        // each conversion returns 0 ends with 0.
        calls.clear();
        QCOMPARE(EngineModelData::runToolConverter(
                     meshes, [&](QVector<TexturedShapeData *>, int, int n, Shape *) { calls << n; return 0; }, {},
                     textured),
                 0);
        QCOMPARE(calls, (QList<int>{1, 2, 3}));
        // The callback would return -1 if it were called even once, so the 0 proves that an empty
        // plate ends successfully without any conversion.
        QCOMPARE(EngineModelData::runToolConverter({}, [](QVector<TexturedShapeData *>, int, int, Shape *) { return -1; },
                                                   {}, textured),
                 0);
    }

    // The engines get a group's members one by one, each with the group as
    // the object it prints with; a multiple selection's members stay plate
    // objects of their own, and a shape without a triangle is left out.
    void plateMeshesTakeGroupMembersWithTheirGroup()
    {
        ObjectContainer plate;
        Shape *a = makeBox({10, 10, 10}, {0, 0, 5});
        Shape *b = makeBox({10, 10, 10}, {20, 0, 5});
        Shape *c = makeBox({10, 10, 10}, {40, 0, 5});
        Shape *d = makeBox({10, 10, 10}, {60, 0, 5});
        auto *empty = new CloneableShape;
        empty->setShapeType(Shape::Model);
        plate.addObjects({a, b, c, d, empty});
        // Grouping goes through two steps: the selected pair first becomes a temporary group, then
        // groupSelectedObjects turns that into a lasting one. The new group is then picked up as
        // the first selected object and checked with isUserGroup before it is used.
        a->setSelected(true);
        b->setSelected(true);
        plate.groupTemporarySelectedObjects();
        plate.groupSelectedObjects();
        Shape *group = plate.selectedObjects().front();
        QVERIFY(group->isUserGroup());
        group->nozzleIndex = 1;
        // The group and c picked together: a multiple selection.
        c->setSelected(true);
        plate.groupTemporarySelectedObjects();
        QVERIFY(plate.temporaryGroup());

        const std::vector<EngineModelData::PlateMesh> meshes = EngineModelData::plateMeshes(plate.expandedObjects());
        QList<QPair<Shape *, Shape *>> got;
        for (const EngineModelData::PlateMesh &mesh : meshes)
            got.append(qMakePair(mesh.leaf, mesh.owner));
        // Each pair is the mesh and the object it prints with. The ungrouped d and the merely
        // selected c name themselves, while a and b name their group. The order is part of the
        // expectation: d comes first and the members of the group last.
        QCOMPARE(got, (QList<QPair<Shape *, Shape *>>{{d, d}, {c, c}, {a, group}, {b, group}}));

        // A moved group carries its members along: their records lie where
        // the plate shows the group.
        plate.dissolveTemporaryGroup();
        // The move is larger than the group is wide, so points that missed it would fall outside
        // the group's new x range. The bounds have to be updated afterwards because the check
        // below reads them.
        group->setPositionX(group->position().x() + 100);
        group->updateBoundingBox();
        // The meshes are fetched again after the move, and the frame of each one is handed to
        // buildRecord so that a member is placed where its group now stands. Meshes with another
        // owner are skipped.
        for (const EngineModelData::PlateMesh &mesh : EngineModelData::plateMeshes(plate.expandedObjects())) {
            if (mesh.owner != group)
                continue;
            std::unique_ptr<TexturedShapeData> record(EngineModelData::buildRecord(mesh.leaf, true, mesh.frame));
            for (const QVector3D &p : record->positions)
                QVERIFY(p.x() >= group->bounds().minCorner().x() - 1e-3f && p.x() <= group->bounds().maxCorner().x() + 1e-3f);
        }
    }

    void smartInfillDensities()
    {
        // The expected percentages sit at their own index. The loop also tries -1, just below the
        // table, where 0 is expected and the array is not read; index 9 gives 0 again.
        const int percents[] = {0, 5, 10, 15, 20, 25, 30, 50, 90, 0};
        for (int i = -1; i < 10; ++i)
            QCOMPARE(EngineModelData::smartInfillPercent(i), i < 0 ? 0 : percents[i]);
        // With true the index decides, so 7 gives 50 and the text "15" is ignored. With false the
        // text decides and the index is ignored, and text that is not a number gives 0.
        QCOMPARE(EngineModelData::smartInfillDensity(true, 7, "15"), 50.0);
        QCOMPARE(EngineModelData::smartInfillDensity(false, 7, "15"), 15.0);
        QCOMPARE(EngineModelData::smartInfillDensity(false, 7, "x"), 0.0);
    }

    void profileNamesAndListing()
    {
        // One trailing .ini is removed, whatever its case, and other dots belong to the name. In
        // "a.ini.txt" the ending is .txt, so the name stays whole.
        QCOMPARE(ProfileStore::profileName("PETG fine.ini"), QString("PETG fine"));
        QCOMPARE(ProfileStore::profileName("PLA.initial.ini"), QString("PLA.initial"));
        QCOMPARE(ProfileStore::profileName("PLA.INI"), QString("PLA"));
        QCOMPARE(ProfileStore::profileName("a.ini.txt"), QString("a.ini.txt"));

        QTemporaryDir dir;
        // The files are empty, since listing goes by name and kind alone. Of these four, the
        // hidden file and the one with another ending must not be listed.
        for (const char *name : {"PLA.initial.ini", "PLA.INI", ".hidden.ini", "notes.txt"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A folder and a link whose names end in .ini must be left out too, so the name alone does
        // not make a profile.
        QDir(dir.path()).mkdir("folder.ini");
        QFile::link(dir.filePath("PLA.INI"), dir.filePath("link.ini"));
        QStringList files = ProfileStore::profileFiles(dir.path());
        // Sorting makes the check independent of the order in which the folder is read. Capital
        // letters sort before small ones, which puts "PLA.INI" ahead of "PLA.initial.ini".
        files.sort();
        QCOMPARE(files, QStringList({"PLA.INI", "PLA.initial.ini"}));
        // The lookup returns the real path on disk: the name "PLA" finds the file with the
        // upper-case ending, not one with .ini appended, and it is not confused with
        // "PLA.initial".
        QCOMPARE(ProfileStore::fileForProfileName(dir.path(), "PLA.initial"), dir.filePath("PLA.initial.ini"));
        QCOMPARE(ProfileStore::fileForProfileName(dir.path(), "PLA"), dir.filePath("PLA.INI"));
        // A folder that does not exist counts as one without profiles.
        QVERIFY(ProfileStore::profileFiles(dir.filePath("missing")).isEmpty());
    }

    void flatProfilesMoveIntoTheirModelFolder()
    {
        QTemporaryDir data;
        const QString root = data.path() + "/Profiles";
        // Creates the profile root along with the folder of one model. The folder of the second
        // model is left out on purpose of the Fresh.ini case, which needs the migration to create
        // it.
        QDir().mkpath(root + "/ts1JP0A000");
        // The file object closes when the lambda ends, so the bytes are on disk before the
        // migration reads them. A failed QVERIFY leaves just this lambda, not the whole test.
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(root + "/moves.ini", R"({"PrinterModel":"ts1JP0A000"})");
        // Joined to the profile root, this model code would lead out of it into a sibling folder
        // named x. The file must stay where it is, and the check further down makes sure that
        // nothing arrived there.
        write(root + "/escape.ini", R"({"PrinterModel":"../x"})");
        write(root + "/empty.ini", R"({"PrinterModel":""})");
        write(root + "/nomodel.ini", R"({"record_Brim":true})");
        write(root + "/broken.ini", "{");
        // Its target folder already holds a file of the same name with different content. Neither
        // may be lost, so this one stays in place and the one in the folder keeps its bytes, which
        // the last check reads back.
        write(root + "/taken.ini", R"({"PrinterModel":"ts1JP0A000","new":1})");
        write(root + "/ts1JP0A000/taken.ini", R"({"old":1})");
        write(root + "/Fresh.ini", R"({"PrinterModel":"zu1DA3V000"})");

        // The result counts the files that were moved: moves.ini and Fresh.ini. The five that stay
        // are not counted.
        QCOMPARE(ProfileStore::migrateFlatProfiles(data.path()), 2);
        QVERIFY(QFile::exists(root + "/ts1JP0A000/moves.ini"));
        QVERIFY(!QFile::exists(root + "/moves.ini"));
        QVERIFY(QFile::exists(root + "/zu1DA3V000/Fresh.ini"));
        // The file name is passed as the failure message, since the loop would otherwise not tell
        // which of the five had gone.
        for (const char *stays : {"escape.ini", "empty.ini", "nomodel.ini", "broken.ini", "taken.ini"})
            QVERIFY2(QFile::exists(root + "/" + stays), stays);
        QVERIFY(!QFile::exists(data.path() + "/x/escape.ini"));
        QFile kept(root + "/ts1JP0A000/taken.ini");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(R"({"old":1})"));
    }

    void nozzle2ListRules_data()
    {
        // Each row gives a profile as JSON, the mode the list is shown in, and whether the profile
        // is offered for the second nozzle.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<bool>("offered");
        QTest::newRow("type 0") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_NozzleType":0,"record_IsBasicMode":false})") << false << true;
        QTest::newRow("type 2 skipped") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_NozzleType":2,"record_IsBasicMode":false})") << false << false;
        // The full code vo1VE7D000 is exempt from the nozzle type rule, so type 2 is accepted. The
        // next row shares the first eight characters but not the whole code and is refused with
        // type 1.
        QTest::newRow("exact vo1VE7D000 any type") << QByteArray(R"({"PrinterModel":"vo1VE7D000","record_NozzleType":2,"record_IsBasicMode":true})") << true << true;
        QTest::newRow("other vo1VE7D0 form") << QByteArray(R"({"PrinterModel":"vo1VE7D0X1","record_NozzleType":1,"record_IsBasicMode":true})") << true << false;
        QTest::newRow("other mode") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_NozzleType":0,"record_IsBasicMode":true})") << false << false;
        QTest::newRow("other model") << QByteArray(R"({"PrinterModel":"ts1JP0A000","record_NozzleType":0,"record_IsBasicMode":false})") << false << false;
        // A missing nozzle type is not read as 0; the profile is dropped. Likewise a null mode in
        // the next row does not pass for false, so both keys have to hold a value.
        QTest::newRow("no nozzle type") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_IsBasicMode":false})") << false << false;
        QTest::newRow("null mode") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_NozzleType":0,"record_IsBasicMode":null})") << false << false;
        // QJsonValue::toInt falls back to 0 for a number with a fraction, so 1.5 is accepted as
        // type 0. This differs from a missing key, which rules the profile out.
        QTest::newRow("fractional type reads 0") << QByteArray(R"({"PrinterModel":"zu1DA3V000","record_NozzleType":1.5,"record_IsBasicMode":false})") << false << true;
    }

    void nozzle2ListRules()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, basic);
        QFETCH(bool, offered);
        QCOMPARE(ProfileStore::offeredOnNozzle2(QJsonDocument::fromJson(record).object(), basic), offered);
    }


    void nozzle1DefaultEntries()
    {
        // The checks sample the lists by length, first or last entry instead of spelling them out.
        // Changing the order of entries can therefore break a check even if the set stays the
        // same.
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("ts1FPEA000", "Copper").size(), 11);
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("ts1FPEA000", "Hardened Steel High Temp.").first(), QString("PAHT CF15 (Default)"));
        // Cutting off the first five entries and comparing the remainder also fixes the total at
        // eight.
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("zu1DA3V000", "Hardened Steel").mid(5),
                 QStringList({"PC (Default)", "Premium Metallic PLA (Default)", "VUR Carbon Fiber (Default)"}));
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("zu1DA3V000", "Copper").last(), QString("Water_Soluble (Default)"));
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("de1ZE1Z000", "Copper").first(), QString("Anti-Bact (Default)"));
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("ts1JPXA000", "Hardened Steel").size(), 3);
        // An unknown model with no nozzle type still gets a list, beginning with ABS.
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("XX", "").first(), QString("ABS (Default)"));
    }

    // The list refilled after a Create differs from the refresh on a few models.
    void nozzle1DefaultEntriesAfterSave()
    {
        // The third argument selects the list used after saving. Without it the same model and
        // nozzle start with Anti-Bact; here the list has four entries and starts with ABS.
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("de1ZE1Z000", "Copper", true),
                 QStringList({"ABS (Default)", "Flexible (Default)", "PLA (Default)", "Tough PLA (Default)"}));
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("vo1VE7D000", "Copper", true).size(), 5);
        // Copper on this model gives 11 entries without the third argument and none with it, while
        // Hardened Steel does give 11 here. The next model goes from 3 entries to 6.
        QVERIFY(ProfileStore::nozzle1DefaultEntries("ts1FPEA000", "Copper", true).isEmpty());
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("ts1FPEA000", "Hardened Steel", true).size(), 11);
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("ts1JPXA000", "Hardened Steel", true).size(), 6);
        QCOMPARE(ProfileStore::nozzle1DefaultEntries("BW-300", "Copper", true).size(), 4);
    }

    void defaultEntriesOfTheButtonsAndSpools()
    {
        // The second argument changes the set of recognised names: TPU counts with false but not
        // with true. The text has to match exactly, so both a missing suffix and a name in small
        // letters are refused.
        QVERIFY(ProfileStore::isDefaultEntry("TPU (Default)", false));
        QVERIFY(!ProfileStore::isDefaultEntry("TPU (Default)", true));
        QVERIFY(ProfileStore::isDefaultEntry("PC (Default)", true));
        QVERIFY(!ProfileStore::isDefaultEntry("PLA", false));
        QVERIFY(!ProfileStore::isDefaultEntry("pla (Default)", false));
        QCOMPARE(ProfileStore::entryForPrinterMaterial(51), QString("PLA (Default)"));
        QCOMPARE(ProfileStore::entryForPrinterMaterial(183), QString("Metal 316L (Default)"));
        // An unknown number gives an empty text, unlike materialNameById, which answers "--" for
        // numbers it does not know.
        QCOMPARE(ProfileStore::entryForPrinterMaterial(99), QString());
    }

    void sharedSettingsComparison_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<bool>("differ");
        // The base record for several rows below. A row that repeats it with one changed key shows
        // whether that key takes part in the comparison.
        const QByteArray advanced = R"({"record_IsBasicMode": false, "record_Insets": 0.05, "record_Support": true})";
        QTest::newRow("same") << advanced << advanced << false;
        QTest::newRow("insets") << advanced
                                << QByteArray(R"({"record_IsBasicMode": false, "record_Insets": 0.1, "record_Support": true})")
                                << true;
        // The chosen profile has a nozzle temperature and a material that the other one lacks.
        // These belong to a single nozzle and must not count as a difference between the shared
        // settings.
        QTest::newRow("per-nozzle values only") << advanced
            << QByteArray(R"({"record_IsBasicMode": false, "record_Insets": 0.05, "record_Support": true,
                              "record_Nozzle1Temperature": 250, "record_Material": "PETG"})") << false;
        QTest::newRow("bed change layer 2 against 3")
            << QByteArray(R"({"record_IsBasicMode": false, "record_Heated_bed_temperature_SpecificLayer": 2})")
            << QByteArray(R"({"record_IsBasicMode": false, "record_Heated_bed_temperature_SpecificLayer": 3})") << true;
        QTest::newRow("common field") << advanced
            << QByteArray(R"({"record_IsBasicMode": false, "record_Insets": 0.05, "record_Support": false})") << true;
        // The other profile's form picks the group: a basic one ignores the advanced fields.
        QTest::newRow("basic other, advanced difference") << QByteArray(R"({"record_IsBasicMode": true})")
            << QByteArray(R"({"record_IsBasicMode": false, "record_Insets": 0.3})") << false;
        // Quality counts when the other profile is basic, so 1 against 2 is a difference. The row
        // above shows the reverse: a changed insets value is ignored in that case.
        QTest::newRow("basic quality") << QByteArray(R"({"record_IsBasicMode": true, "record_Quality": 1})")
                                       << QByteArray(R"({"record_IsBasicMode": true, "record_Quality": 2})") << true;
        // Without the mode key a record fills nothing and compares as basic.
        QTest::newRow("no mode key") << QByteArray(R"({"record_Quality": 2, "record_Support": true})")
                                     << QByteArray(R"({"record_IsBasicMode": true})") << false;
    }

    void sharedSettingsComparison()
    {
        QFETCH(QByteArray, other);
        QFETCH(QByteArray, chosen);
        QFETCH(bool, differ);
        const QJsonObject a = QJsonDocument::fromJson(other).object();
        const QJsonObject b = QJsonDocument::fromJson(chosen).object();
        // Both sides start from freshly built values, so a key absent from a record leaves the
        // starting value in place and two records without it agree. The form to compare by is
        // taken from the first record alone, which is why swapping the two could change the
        // answer.
        ProfileSettingValues first, second;
        ProfileComparison::readValues(a, first);
        ProfileComparison::readValues(b, second);
        QCOMPARE(ProfileComparison::sharedSettingsDiffer(first, second, ProfileComparison::comparesAsBasic(a)), differ);
    }

    void nozzle2DefaultEntries()
    {
        QCOMPARE(ProfileStore::nozzle2DefaultEntries("zu1DA3V000").first(), QString("ABS (Default)"));
        QCOMPARE(ProfileStore::nozzle2DefaultEntries("vo1VE7D000").size(), 7);
        // Spelled out in full because both the order and the missing ABS matter: the first check
        // above expects ABS in front for another model.
        QCOMPARE(ProfileStore::nozzle2DefaultEntries("de1ZE1Z000"),
                 QStringList({"Anti-Bact (Default)", "Flexible (Default)", "PETG (Default)", "PLA (Default)",
                              "Tough PLA (Default)", "Water_Soluble (Default)"}));
        QVERIFY(!ProfileStore::hasNozzle2Profiles("ts1JP0A000"));
    }

    void materialDisplayNames()
    {
        // The conversion works both ways: a built-in name gains the suffix, and a name that has
        // the suffix loses it.
        QCOMPARE(ProfileStore::materialDisplayName("PLA"), QString("PLA (Default)"));
        QCOMPARE(ProfileStore::materialDisplayName("PLA (Default)"), QString("PLA"));
        QCOMPARE(ProfileStore::materialDisplayName("Metal 316L"), QString("Metal 316L (Default)"));
        // Applying the conversion twice must give back the starting text, for texts it changes and
        // for those it leaves alone. The last check confirms that an unknown name such as "pla" is
        // untouched after one pass already.
        for (const QString &text : {QString("pla"), QString("PLA (default)"), QString(), QString("PETG - fine"),
                                    QString("PLA"), QString("VUR Carbon Fiber (Default)")})
            QCOMPARE(ProfileStore::materialDisplayName(ProfileStore::materialDisplayName(text)), text);
        QCOMPARE(ProfileStore::materialDisplayName("pla"), QString("pla"));
    }

    void printRecordMaterialNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // Text behind the JSON is tolerated as long as it holds no closing brace. In the next row
        // the trailer has one, and cutting at the last brace leaves "}x}" at the end, which no
        // longer parses, so the name is empty.
        QTest::newRow("trailing bytes") << R"({"r":[{"p":{"c":"PETG"}}]}garbage)" << "PETG";
        QTest::newRow("brace in trailer") << R"({"r":[{"p":{"c":"PETG"}}]}x}y)" << "";
        QTest::newRow("no r") << R"({"x":1})" << "";
        // The search does not go on past an entry that has a p without a usable name, so the PLA
        // in the last entry is not reached. In the next row the first entry has no p at all and is
        // skipped.
        QTest::newRow("first with p wins") << R"({"r":[{},{"p":null},{"p":{}},{"p":{"c":"PLA"}}]})" << "";
        QTest::newRow("skips missing p") << R"({"r":[{"q":1},{"p":{"c":"ABS"}}]})" << "ABS";
        QTest::newRow("no brace") << "abc" << "";
        QTest::newRow("array") << "[1]" << "";
    }

    void printRecordMaterialNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(ProfileStore::printRecordMaterialName(text), name);
    }
    void recordFormsAndLayout()
    {
        SettingRecord r;
        r.setText("PrinterModel", "ts1MW0C000");
        // The setters turn panel text into JSON numbers, so "0.20" is written as 0.2. Empty text
        // becomes 0, and so does text that does not parse: "0,5" because of the comma, and "2.5"
        // where a whole number is wanted.
        r.setDecimalText("record_LayerHeight", "0.20");
        r.setDecimalText("record_Ironing_Speed", "40");
        r.setDecimalText("record_RaftGap", "");
        r.setDecimalText("record_Insets", "0,5");
        r.setIntText("record_SupportGap", "");
        r.setIntText("record_ShellsNormal", "3");
        r.setIntText("record_RetractSpeed", "2.5");
        // An index of -1, which Qt's combo boxes use for no selection, is written as it is and not
        // raised to 0.
        r.setIndex("record_RaftType", -1);
        r.setFlag("record_Brim", true);
        r.setDecimalText("record_overhangThreshold", "45");
        // Compares the whole text, including the indent of four spaces and the final line break.
        // The keys come out sorted, not in the order they were set; capitals sort before small
        // letters, which puts record_overhangThreshold last.
        QCOMPARE(QString::fromUtf8(r.toJson()),
                 QStringLiteral("{\n"
                                "    \"PrinterModel\": \"ts1MW0C000\",\n"
                                "    \"record_Brim\": true,\n"
                                "    \"record_Insets\": 0,\n"
                                "    \"record_Ironing_Speed\": 40,\n"
                                "    \"record_LayerHeight\": 0.2,\n"
                                "    \"record_RaftGap\": 0,\n"
                                "    \"record_RaftType\": -1,\n"
                                "    \"record_RetractSpeed\": 0,\n"
                                "    \"record_ShellsNormal\": 3,\n"
                                "    \"record_SupportGap\": 0,\n"
                                "    \"record_overhangThreshold\": 45\n"
                                "}\n"));
    }

    void recordMaterialRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        // This material is written as the number 99 on both models tried, in place of the list
        // index 4 that the test passes in.
        QTest::newRow("other material anywhere") << "Other Material" << "zu1DA3V000" << "99";
        QTest::newRow("other material elsewhere") << "Other Material" << "ts1SW0A000" << "99";
        // On this model family the material is stored as quoted text, because expected here
        // includes the quotation marks. With an X in front of the code the next row falls back to
        // the index, so the code must begin with the family name.
        QTest::newRow("text on zu1DA3V0") << "PC" << "zu1DA3V000" << "\"PC\"";
        QTest::newRow("starts-with only") << "PC" << "Xzu1DA3V0" << "4";
        QTest::newRow("index elsewhere") << "PLA" << "ts1MW0C000" << "4";
    }

    void recordMaterialRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        SettingRecord r;
        r.setMaterial(text, 4, model);
        // The whole record is passed as the failure message, to show what was written in place of
        // the expected value.
        QVERIFY2(r.toJson().contains("\"record_Material\": " + expected.toUtf8()), r.toJson().constData());
    }

    void recordModelConditions()
    {
        using namespace RecordModelRules;
        // The chamber rule finds its code anywhere in the text but minds the case. The material
        // rule above differs: it wants the code at the start.
        QVERIFY(hasChamber("xxzu1DA3V0yy") && !hasChamber("zu1da3v0"));
        // A system fan does not imply a side fan: this model has the first without the second,
        // while the five codes in the loop have both.
        QVERIFY(hasSystemFan("ts1SW0A000") && !hasSideFan("ts1SW0A000"));
        for (const char *code : {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})
            QVERIFY2(hasSystemFan(code) && hasSideFan(code), code);
        QVERIFY(!hasSystemFan("ts1MWCA0") && hasColorQuality("ts1MWCA000") && !hasColorQuality("ts1MW0C0"));
    }

    void recordFileIsReplacedWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("LastSetting.txt");
        // The first record is much longer than the second. If the second write did not replace the
        // content completely, leftover bytes of the first would follow the shorter text and the
        // comparison with toJson would fail.
        SettingRecord big;
        for (int i = 0; i < 50; ++i)
            big.setIntText(QStringLiteral("record_K%1").arg(i), "7");
        QVERIFY(big.writeTo(path));
        SettingRecord small;
        small.setFlag("record_Raft", false);
        QVERIFY(small.writeTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), small.toJson());
        // A missing folder: nothing written, no stray file.
        QVERIFY(!small.writeTo(dir.filePath("Profiles/ts1MW0C000/PLA - a.ini")));
        QVERIFY(!QFileInfo::exists(dir.filePath("Profiles")));
    }

    void materialLists_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("nozzle");
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<int>("combos");
        const QStringList plaFamily{"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"};
        const QStringList metal{"Premium Metallic PLA", "VUR Carbon Fiber"};
        // The enum values travel through the table as int, since a column of the enum type would
        // have to be known to Qt's meta-type system. The test casts the plan's value the same way
        // before comparing.
        const int both = int(MaterialListPlan::Combos::ProfileThenGeneral);
        const int generalFirst = int(MaterialListPlan::Combos::GeneralThenProfile);
        const int profileOnly = int(MaterialListPlan::Combos::ProfileOnly);
        // An unknown model falls back to four common materials.
        QTest::newRow("unknown") << "XX9" << "Copper" << QStringList{"ABS", "Flexible", "PLA", "Tough PLA"} << both;
        QTest::newRow("colour, stainless") << "ts1CPSA000" << "Stainless Steel" << plaFamily << both;
        // Hardened Steel replaces the colour model's list by the two abrasive materials. On the
        // dual models further down, the same nozzle adds those two behind the full list.
        QTest::newRow("colour, hardened") << "ts1MWCA000" << "Hardened Steel" << metal << both;
        QTest::newRow("dual, copper") << "vo1VE7D000" << "Copper"
            << QStringList{"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG", "PLA", "Tough PLA", "Water_Soluble"}
            << generalFirst;
        QTest::newRow("dual, hardened") << "de1ZE1Z000" << "Hardened Steel"
            << QStringList{"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG", "PLA", "Tough PLA", "Water_Soluble",
                           "Premium Metallic PLA", "VUR Carbon Fiber"} << generalFirst;
        QTest::newRow("ts1SW0A0 copper") << "ts1SW0A000" << "Copper"
            << QStringList{"ABS", "Anti-Bact", "Color Inkjet PLA", "Flexible", "Nylon", "PETG", "PLA", "Tough PLA",
                           "TPU", "Other Material"} << both;
        QTest::newRow("ts1SW0A0 hardened") << "ts1SW0A000" << "Hardened Steel" << metal + QStringList{"Other Material"} << both;
        QTest::newRow("zu1DA3V0 copper") << "zu1DA3V000" << "Copper"
            << QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble"} << profileOnly;
        // Compared with copper, this model loses Water_Soluble and gains three materials at the
        // end. Its profiles stand alone in the combos, without the general entries the other
        // models get.
        QTest::newRow("zu1DA3V0 hardened") << "zu1DA3V000" << "Hardened Steel"
            << QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "PC", "Premium Metallic PLA", "VUR Carbon Fiber"}
            << profileOnly;
        QTest::newRow("VorevozJR10S") << "VorevozJR10S" << "Copper" << plaFamily << both;
        QTest::newRow("ts1JP0A0 adds other") << "ts1JP0A000" << "Copper" << plaFamily + QStringList{"Other Material"} << both;
        QTest::newRow("ts1MW0C0 hardened") << "ts1MW0C000" << "Hardened Steel" << metal << both;
        // The nozzle type makes no difference on this model: Hardened Steel yields the usual PLA
        // family, not the two abrasive materials.
        QTest::newRow("ro1RE0R0 ignores nozzle") << "ro1RE0R000" << "Hardened Steel" << plaFamily << both;
        QTest::newRow("DudidarER10") << "DudidarER10" << "Hardened Steel"
            << QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Other Material"} << both;
        // The two codes differ in one letter, B against C, and so does the result: just the second
        // one offers ABS.
        QTest::newRow("ts1JPXB0 no ABS") << "ts1JPXB000" << "Copper"
            << QStringList{"Anti-Bact", "PETG", "PLA", "Tough PLA", "Other Material"} << both;
        QTest::newRow("ts1JPXC0 ABS") << "ts1JPXC000" << "Copper"
            << QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Other Material"} << both;
        QTest::newRow("ts1FPEA0 high temp") << "ts1FPEA000" << "Hardened Steel High Temp."
            << QStringList{"PAHT CF15", "PC", "PET CF15", "Other Material"} << both;
        QTest::newRow("ts1FPEA0 hardened") << "ts1FPEA000" << "Hardened Steel"
            << QStringList{"ABS", "Anti-Bact", "Nylon", "PETG", "PLA", "PP GF30", "Tough PLA", "TPU",
                           "Premium Metallic PLA", "VUR Carbon Fiber", "Other Material"} << both;
        QTest::newRow("BW-300") << "BW-300" << "Copper" << QStringList{"ABS", "PLA", "Other Material"} << both;
    }

    void materialLists()
    {
        QFETCH(QString, model);
        QFETCH(QString, nozzle);
        QFETCH(QStringList, materials);
        QFETCH(int, combos);
        const MaterialListPlan plan = materialListFor(model, nozzle);
        QCOMPARE(plan.materials, materials);
        QCOMPARE(int(plan.combos), combos);
        // Compares two truth values, so each row checks both directions: the ts1FPEA0 family must
        // have this signal mode and the other models must not. The next line does the same for
        // BW-300 and its preselected first item.
        QCOMPARE(plan.signalMode == MaterialListPlan::Signals::FirstItemOnly, model.contains("ts1FPEA0"));
        QCOMPARE(plan.firstItemCurrent, model == "BW-300");
    }

    void nozzleTypeLists_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("second");
        const QStringList ch{"Copper", "Hardened Steel"};
        const QStringList csh{"Copper", "Stainless Steel", "Hardened Steel"};
        QTest::newRow("ts1JPWA0") << "ts1JPWA000" << QStringList{"Stainless Steel", "Hardened Steel"} << 0 << true << false;
        // The list equals that of ts1MWCA0 below, but the preselected entry is index 1, Stainless
        // Steel, instead of Copper.
        QTest::newRow("ts1CPSA0 stainless default") << "ts1CPSA000" << csh << 1 << true << false;
        QTest::newRow("ts1JCXA0") << "ts1JCXA000" << ch << 0 << true << false;
        QTest::newRow("ts1FPEA0") << "ts1FPEA000" << QStringList{"Hardened Steel", "Hardened Steel High Temp."} << 0 << true << false;
        QTest::newRow("zu1DA3V0") << "zu1DA3V000" << ch << 0 << true << false;
        QTest::newRow("BW-300") << "BW-300" << ch << 0 << true << false;
        QTest::newRow("ts1MWCA0") << "ts1MWCA000" << csh << 0 << true << false;
        // The one row that expects the second nozzle's list to be filled from the same types.
        QTest::newRow("de1ZE1Z0 fills nozzle 2") << "de1ZE1Z000" << ch << 0 << true << true;
        // With a single type there is nothing to choose, so the box is expected to be disabled.
        QTest::newRow("VorevozJR10S") << "VorevozJR10S" << QStringList{"Copper"} << 0 << false << false;
    }

    void nozzleTypeLists()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, types);
        QFETCH(int, index);
        QFETCH(bool, enabled);
        QFETCH(bool, second);
        const NozzleTypePlan plan = nozzleTypeListFor(model);
        QCOMPARE(plan.types, types);
        QCOMPARE(plan.currentIndex, index);
        QCOMPARE(plan.enabled, enabled);
        QCOMPARE(plan.fillSecondNozzle, second);
    }

    void nozzleLabels()
    {
        // A known type ignores the second argument. The high-temperature steel needs its own label
        // although its name begins with the words of the plain hardened one.
        QCOMPARE(nozzleTypeLabel("Stainless Steel", "x"), QStringLiteral("SS"));
        QCOMPARE(nozzleTypeLabel("Hardened Steel High Temp.", "x"), QStringLiteral("HSN(HT)"));
        QCOMPARE(nozzleTypeLabel("Hardened Steel", "x"), QStringLiteral("HSN"));
        QCOMPARE(nozzleTypeLabel("Copper", "x"), QStringLiteral("COPPER"));
        // An unknown or empty type gives back the second argument. The match covers the whole
        // text, so "Stainless Steel 2" is not shortened to SS.
        QCOMPARE(nozzleTypeLabel("Stainless Steel 2", "keep"), QStringLiteral("keep"));
        QCOMPARE(nozzleTypeLabel("", "keep"), QStringLiteral("keep"));
    }

    void raftGapFromLayerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("gap");
        // Layer texts that lead to the smaller gap. Blanks around the number are ignored, as "
        // 0.02 " shows, and 0.29 still belongs here.
        for (const char *t : {"0.05", "0.10", "0.20", "0.25", " 0.02 ", "0.29"})
            QTest::newRow(t) << t << 0.25;
        // The larger gap applies from 0.30 upwards, but it is also the answer for text that does
        // not fit: a decimal comma, an empty field, or 0.01, which is too small despite being
        // below 0.30.
        for (const char *t : {"0.30", "0.40", "0,20", "0.01", "", "1.00"})
            QTest::newRow(t) << t << 0.3;
    }

    void raftGapFromLayerText()
    {
        QFETCH(QString, text);
        QFETCH(double, gap);
        // QCOMPARE compares doubles with a relative tolerance, so rounding in the last digits does
        // not matter here.
        QCOMPARE(raftGapForLayerText(text), gap);
    }

    void nozzle1Defaults_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("small");
        QTest::addColumn<bool>("honeyComb");
        QTest::newRow("Flexible") << "Flexible" << "ts1MW0C000" << false << 2 << 20 << 20 << false;
        QTest::newRow("Other Material") << "Other Material" << "ts1SW0A000" << false << 2 << 20 << 20 << false;
        // Water_Soluble turns honeyComb on for the two dual models but not for zu1DA3V0, although
        // the level and both densities are the same in the three rows.
        QTest::newRow("Water_Soluble de1ZE1Z0") << "Water_Soluble" << "de1ZE1Z000" << false << 0 << 15 << 15 << true;
        QTest::newRow("Water_Soluble vo1VE7D0") << "Water_Soluble" << "vo1VE7D000" << false << 0 << 15 << 15 << true;
        QTest::newRow("Water_Soluble zu1DA3V0") << "Water_Soluble" << "zu1DA3V000" << false << 0 << 15 << 15 << false;
        // The density rises to 20 when the dynamic flag, PLA and this model come together. The
        // next three rows each miss one part, the flag, the material or the model, and stay at 15.
        QTest::newRow("PLA fine") << "PLA" << "ts1MW0C000" << true << 0 << 20 << -1 << false;
        QTest::newRow("PLA plain") << "PLA" << "ts1MW0C000" << false << 0 << 15 << -1 << false;
        QTest::newRow("PETG fine") << "PETG" << "ts1MW0C000" << true << 0 << 15 << -1 << false;
        QTest::newRow("PLA other model") << "Color Inkjet PLA" << "ts1MW0A000" << true << 0 << 15 << -1 << false;
    }

    void nozzle1Defaults()
    {
        QFETCH(QString, material);
        QFETCH(QString, model);
        QFETCH(bool, dynamic);
        QFETCH(int, level);
        QFETCH(int, density);
        QFETCH(int, small);
        QFETCH(bool, honeyComb);
        const SupportDensityDefaults d = nozzle1SupportDefaults(material, model, dynamic);
        QCOMPARE(d.level, level);
        QCOMPARE(d.density, density);
        QCOMPARE(d.smallDensity, small);
        QCOMPARE(d.honeyCombSupport, honeyComb);
    }

    void raftGaps()
    {
        // Flexible and Water_Soluble are expected to have no gap, whatever the layer texts say.
        // The third argument is the basic mode, followed by the advanced and then the basic layer
        // text.
        QCOMPARE(nozzle1RaftGap("Flexible", "ts1SW0A000", false, "0.20", "0.1"), 0.0);
        QCOMPARE(nozzle1RaftGap("Water_Soluble", "XX", true, "0.20", "0.1"), 0.0);
        // Listed models follow the advanced text even in basic mode.
        QCOMPARE(nozzle1RaftGap("PLA", "ts1SW0A000", true, "0.30", "0.1"), 0.3);
        // The advanced 0.20 gives 0.25; had the basic 0.3 been used, the gap would be 0.3.
        QCOMPARE(nozzle1RaftGap("PLA", "ts1SW0A000", true, "0.20", "0.3"), 0.25);
        // This model is not on that list, so in basic mode the basic text 0.1 wins over the
        // advanced 0.30 and gives 0.25. An empty basic text gives 0.3, and outside basic mode the
        // advanced 0.40 decides again.
        QCOMPARE(nozzle1RaftGap("PLA", "ts1MW0C000", true, "0.30", "0.1"), 0.25);
        QCOMPARE(nozzle1RaftGap("PLA", "ts1MW0C000", true, "0.10", "0.2"), 0.25);
        QCOMPARE(nozzle1RaftGap("PLA", "ts1MW0C000", true, "0.10", "0.3"), 0.3);
        QCOMPARE(nozzle1RaftGap("PLA", "ts1MW0C000", true, "0.10", ""), 0.3);
        QCOMPARE(nozzle1RaftGap("PLA", "ts1MW0C000", false, "0.40", "0.1"), 0.3);
        // The second nozzle's rule needs neither model nor mode: Water_Soluble still gives 0, and
        // other materials follow the layer text as above, including 0.3 for the decimal comma.
        QCOMPARE(nozzle2RaftGap("Water_Soluble", "0.20"), 0.0);
        QCOMPARE(nozzle2RaftGap("PLA", "0.20"), 0.25);
        QCOMPARE(nozzle2RaftGap("PLA", "0,20"), 0.3);
    }

    void nozzle2DefaultsAndBridges()
    {
        // The second nozzle has its own numbers for Water_Soluble, level 1 and density 17, where
        // the first nozzle uses level 0 and density 15.
        const SupportDensityDefaults water = nozzle2SupportDefaults("Water_Soluble");
        QCOMPARE(water.level, 1);
        QCOMPARE(water.density, 17);
        QCOMPARE(nozzle2SupportDefaults("ABS").level, 2);
        QCOMPARE(nozzle2SupportDefaults("ABS").density, 20);
        QCOMPARE(nozzle2SupportDefaults("PLA").density, 15);
        // Commercial turns bridge detection on even for a model that has it off under Consumer.
        // Under Consumer the code must begin with ts1FPEA0, so the same code behind an X does not
        // count.
        QVERIFY(nozzle1BridgeDetect("Commercial", "ts1MW0C000"));
        QVERIFY(nozzle1BridgeDetect("Consumer", "ts1FPEA000"));
        QVERIFY(!nozzle1BridgeDetect("Consumer", "Xts1FPEA0"));
        QVERIFY(!nozzle1BridgeDetect("Consumer", "ts1MW0C000"));
    }

    void materialNames()
    {
        // Two numbers, 50 and 51, share the name PLA, so the name cannot be turned back into one
        // number. Gaps such as 53, zero and negative values give "--"; the sign is not dropped, or
        // -41 would read as ABS.
        const QList<QPair<int, QString>> cases{{20, "Other Material"}, {41, "ABS"}, {45, "VUR Carbon Fiber"},
                                               {50, "PLA"}, {51, "PLA"}, {53, "--"}, {56, "Water_Soluble"},
                                               {177, "PAHT CF15"}, {182, "PP GF30"}, {183, "Metal 316L"},
                                               {-41, "--"}, {0, "--"}};
        for (const auto &c : cases)
            QCOMPARE(materialNameById(c.first), c.second);
    }

    void nozzleTypeCodes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("professional");
        // On this model both the diameter and the type select the code. A diameter without an
        // entry, 0.6 below, gets 50, the same answer an unknown model gets in the last row.
        QTest::newRow("zu1 0.4 HS") << "zu1DA3V000" << "Hardened Steel" << "0.4" << "156" << "8671";
        QTest::newRow("zu1 0.8 HS") << "zu1DA3V000" << "Hardened Steel" << "0.8" << "155" << "8671";
        QTest::newRow("zu1 0.4 Cu") << "zu1DA3V000" << "Copper" << "0.4" << "140" << "8671";
        QTest::newRow("zu1 0.8 Cu") << "zu1DA3V000" << "Copper" << "0.8" << "142" << "8671";
        QTest::newRow("zu1 0.6 Cu") << "zu1DA3V000" << "Copper" << "0.6" << "50" << "8671";
        QTest::newRow("ts1JPWA0 SS") << "ts1JPWA000" << "Stainless Steel" << "0.4" << "86" << "8671";
        QTest::newRow("ts1JPWA0 HS") << "ts1JPWA000" << "Hardened Steel" << "0.4" << "79" << "8671";
        QTest::newRow("ts1CP0A0 SS") << "ts1CP0A000" << "Stainless Steel" << "0.4" << "52" << "8671";
        QTest::newRow("ts1CPSA0 HS") << "ts1CPSA000" << "Hardened Steel" << "0.4" << "53" << "8671";
        QTest::newRow("ts1CPSA0 Cu") << "ts1CPSA000" << "Copper" << "0.4" << "50" << "8671";
        QTest::newRow("ts1FPEA0 HT") << "ts1FPEA000" << "Hardened Steel High Temp." << "0.4" << "8876" << "8671";
        QTest::newRow("ts1FPEA0 HS") << "ts1FPEA000" << "Hardened Steel" << "0.4" << "8675" << "8671";
        // At 0.8 this model gets 8874 with a copper nozzle, and at 0.4 with hardened steel 8872.
        // These two rows are the exception in the last column, where the professional code equals
        // the ordinary one instead of being 8671.
        QTest::newRow("vo1 0.8 any") << "vo1VE7D000" << "Copper" << "0.8" << "8874" << "8874";
        QTest::newRow("vo1 HS") << "vo1VE7D000" << "Hardened Steel" << "0.4" << "8872" << "8872";
        QTest::newRow("de1 Cu") << "de1ZE1Z000" << "Copper" << "0.4" << "8671" << "8671";
        QTest::newRow("de1 SS") << "de1ZE1Z000" << "Stainless Steel" << "0.4" << "50" << "8671";
        QTest::newRow("ts1MWCA0 SS") << "ts1MWCA000" << "Stainless Steel" << "0.4" << "170" << "8671";
        QTest::newRow("ts1MWCA0 HS") << "ts1MWCA000" << "Hardened Steel" << "0.4" << "171" << "8671";
        QTest::newRow("ts1SW0A0 HS") << "ts1SW0A000" << "Hardened Steel" << "0.4" << "54" << "8671";
        QTest::newRow("ts1SW0A0 Cu") << "ts1SW0A000" << "Copper" << "0.4" << "81" << "8671";
        QTest::newRow("ts1MX0B0 HS") << "ts1MX0B000" << "Hardened Steel" << "0.4" << "157" << "8671";
        QTest::newRow("ts1MW0C0 Cu") << "ts1MW0C000" << "Copper" << "0.4" << "74" << "8671";
        QTest::newRow("ts1JA0A0 HS") << "ts1JA0A000" << "Hardened Steel" << "0.4" << "154" << "8671";
        QTest::newRow("ts1JA0A0 Cu") << "ts1JA0A000" << "Copper" << "0.4" << "69" << "8671";
        QTest::newRow("JR10 0.3") << "VorevozJR10W" << "Copper" << "0.3" << "51" << "8671";
        QTest::newRow("JR10 0.4") << "VorevozJR10" << "Copper" << "0.4" << "87" << "8671";
        // A diameter of 0.3 decides before the type does: hardened steel gives 51 here, but 79 at
        // 0.4 two rows further down.
        QTest::newRow("ts1JP0A0 0.3") << "ts1JP0A000" << "Hardened Steel" << "0.3" << "51" << "8671";
        QTest::newRow("ts1JP0A0 Cu") << "ts1JP0A000" << "Copper" << "0.4" << "82" << "8671";
        QTest::newRow("ts1JP0A0 HS") << "ts1JP0A000" << "Hardened Steel" << "0.4" << "79" << "8671";
        QTest::newRow("ts1JP0A0 SS") << "ts1JP0A000" << "Stainless Steel" << "0.4" << "50" << "8671";
        QTest::newRow("do1VE0D0 0.3") << "do1VE0D000" << "Copper" << "0.3" << "75" << "8671";
        QTest::newRow("ro1RE0R0 0.4") << "ro1RE0R000" << "Copper" << "0.4" << "57" << "8671";
        QTest::newRow("ZezovorUZ10") << "ZezovorUZ10" << "Hardened Steel" << "0.3" << "65" << "8671";
        QTest::newRow("tsF1W0A0") << "tsF1W0A000" << "Copper" << "0.4" << "65" << "8671";
        QTest::newRow("ts1JPXD0 HS") << "ts1JPXD000" << "Hardened Steel" << "0.4" << "8890" << "8671";
        QTest::newRow("ts1JPXA0 Cu") << "ts1JPXA000" << "Copper" << "0.4" << "8688" << "8671";
        // The codes 8876 and 8675 also appear for ts1FPEA0, but for other nozzle types, so a code
        // means something only together with its model.
        QTest::newRow("ts1JCXA0 HS") << "ts1JCXA000" << "Hardened Steel" << "0.4" << "8876" << "8671";
        QTest::newRow("ts1JCXA0 Cu") << "ts1JCXA000" << "Copper" << "0.4" << "8675" << "8671";
        QTest::newRow("unknown") << "QQ" << "Hardened Steel" << "0.4" << "50" << "8671";
    }

    void nozzleTypeCodes()
    {
        QFETCH(QString, model);
        QFETCH(QString, type);
        QFETCH(QString, diameter);
        QFETCH(QString, code);
        QFETCH(QString, professional);
        QCOMPARE(nozzleTypeCode(model, type, diameter), code);
        QCOMPARE(professionalNozzleTypeCode(model, type, diameter), professional);
    }

    void iccFilesInkAndPrinterNames()
    {
        // Both the model and the index choose the file. Index 1 gives the same file for ts1CPSA
        // and ts1JCXA but a separate one for ts1MWCA, and a model outside these families gets the
        // plain file with index 0.
        QCOMPARE(iccProfileFile("ts1CP0A000", 0), QStringLiteral("/VEKdat/VEKRGBAfterVEKFDM_flat.dat"));
        QCOMPARE(iccProfileFile("ts1CPSA000", 1), QStringLiteral("/VEKdat/VEKRGBAfter.dat"));
        QCOMPARE(iccProfileFile("vo1VE7D000", 0), QStringLiteral("/VEKdat/VEKRGBAfterVEKFDM.dat"));
        QCOMPARE(iccProfileFile("ts1JCXA000", 1), QStringLiteral("/VEKdat/VEKRGBAfter.dat"));
        QCOMPARE(iccProfileFile("ts1MWCA000", 1), QStringLiteral("/VEKdat/VEKRGBAfterMini.dat"));
        QCOMPARE(iccProfileFile("ts1MW0C000", 0), QStringLiteral("/VEKdat/VEKRGBAfter.dat"));

        // Without the flag the answer is 90. With it the answer is 75, unless a small z follows
        // the eight digits, which brings back 90; another character there, such as Y, changes
        // nothing.
        QCOMPARE(inkType(false, "12345678"), QStringLiteral("90"));
        QCOMPARE(inkType(true, "12345678"), QStringLiteral("75"));
        QCOMPARE(inkType(true, "12345678z"), QStringLiteral("90"));
        QCOMPARE(inkType(true, "12345678Y1"), QStringLiteral("75"));

        PrinterModelList models{PrinterModelRecord(), PrinterModelRecord(), PrinterModelRecord()};
        // The first two records agree in their first eight characters, so the lookup for
        // ts1MW0C0ZZ below could match either; the first in the list must win. Its name also shows
        // the shortening of "Junior" to "Jr.".
        models[0].File3wModelName = "ts1MW0C000";
        models[0].PrinterName = "Mini Junior";
        models[1].File3wModelName = "ts1MW0C0XX";
        models[1].PrinterName = "Second";
        models[2].File3wModelName = "ts1SW0A000";
        models[2].PrinterName = "Super";
        // A code such as FXX or a set flag gives the caller's text for all printers, even if the
        // code is in the list. An empty code gives "--".
        QCOMPARE(printerDisplayName("FXX", models, false, "Alle"), QStringLiteral("Alle"));
        QCOMPARE(printerDisplayName("ts1SW0A000", models, true, "Alle"), QStringLiteral("Alle"));
        QCOMPARE(printerDisplayName("", models, false, "Alle"), QStringLiteral("--"));
        QCOMPARE(printerDisplayName("ts1MW0C0ZZ", models, false, "Alle"), QStringLiteral("Mini Jr."));
        // A code shorter than eight characters still finds its printer by the part it has. A code
        // without a match is returned as it is, so the user sees something rather than an empty
        // name.
        QCOMPARE(printerDisplayName("ts1SW", models, false, "Alle"), QStringLiteral("Super"));
        QCOMPARE(printerDisplayName("ab1CD2E3FG", models, false, "Alle"), QStringLiteral("ab1CD2E3FG"));
    }

    void nozzleTablesHoldTheirRows_data()
    {
        // Each row names a table type, the highest temperature in it, and a few entries to
        // spot-check.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("top");
        QTest::addColumn<QList<QList<int>>>("rows"); // T, tUp, tDown
        QTest::newRow("standard") << 0 << 280
            << QList<QList<int>>{{100, 0, 217}, {160, 35, 114}, {200, 64, 68}, {250, 111, 24}, {260, 123, 14}, {280, 150, 0}};
        QTest::newRow("0.8 mm") << 1 << 260
            << QList<QList<int>>{{100, 0, 213}, {160, 24, 105}, {200, 40, 58}, {250, 73, 11}, {260, 81, 0}};
    }

    void nozzleTablesHoldTheirRows()
    {
        QFETCH(int, type);
        QFETCH(int, top);
        QFETCH(QList<QList<int>>, rows);
        QJsonDocument table;
        QVERIFY(loadNozzleTable(type, table));
        const QJsonObject times = table.object();
        // Two entries per degree from 100 up to and including the top: 2 * 181 = 362 for the
        // standard table and 2 * 161 = 322 for the other.
        QCOMPARE(times.size(), 2 * (top - 100 + 1));
        // The fallback of -1 tells a missing entry from a real 0, which does occur: tUp at 100 and
        // tDown at the top temperature are both 0.
        for (const QList<int> &row : rows) {
            QCOMPARE(times.value(QStringLiteral("tUp%1").arg(row[0])).toInt(-1), row[1]);
            QCOMPARE(times.value(QStringLiteral("tDown%1").arg(row[0])).toInt(-1), row[2]);
        }
        // Heating values must not fall and cooling values must not rise with the temperature. The
        // preheating times are differences between entries, so a step in the wrong direction could
        // make one negative. The loop starts at 101 because each entry is compared with the one
        // before it.
        for (int t = 101; t <= top; ++t) {
            QVERIFY(times.value(QStringLiteral("tUp%1").arg(t)).toInt() >= times.value(QStringLiteral("tUp%1").arg(t - 1)).toInt());
            QVERIFY(times.value(QStringLiteral("tDown%1").arg(t)).toInt() <= times.value(QStringLiteral("tDown%1").arg(t - 1)).toInt());
        }
        QVERIFY(!times.contains(QStringLiteral("tUp%1").arg(top + 1)));
    }

    void preheatingTimes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("decrease");
        QTest::addColumn<int>("increase");
        QTest::addColumn<int>("final");
        QTest::addColumn<QVector<int>>("times");
        QTest::newRow("standard example") << 0 << 180 << 220 << 160 << QVector<int>{41, 46, 74};
        // 285 lies beyond the last entry, 280, and the answer is an empty list instead of a guess
        // from the nearest one. Equal temperatures and a final temperature above the increase give
        // an empty list as well.
        QTest::newRow("above the table") << 0 << 180 << 285 << 160 << QVector<int>{};
        QTest::newRow("equal temperatures") << 0 << 200 << 200 << 160 << QVector<int>{};
        QTest::newRow("final above increase") << 0 << 180 << 220 << 230 << QVector<int>{};
        // The numbers follow from the table rows checked above. Cooling from 250 to 160 is 105 -
        // 11 = 94, heating from 200 to 250 is 73 - 40 = 33, and the third is the cooling plus
        // heating back from 160 to 250, 94 + (73 - 24) = 143.
        QTest::newRow("0.8 mm rows") << 1 << 160 << 250 << 200 << QVector<int>{94, 33, 143};
        // 270 would still be inside the standard table, but this one ends at 260, so the limit
        // depends on the table that was loaded.
        QTest::newRow("0.8 mm above 260") << 1 << 160 << 270 << 200 << QVector<int>{};
    }

    void preheatingTimes()
    {
        QFETCH(int, type);
        QFETCH(int, decrease);
        QFETCH(int, increase);
        QFETCH(int, final);
        QFETCH(QVector<int>, times);
        QJsonDocument table;
        QVERIFY(loadNozzleTable(type, table));
        // The namespace has to be written out: this slot has the same name as the function, and
        // inside the class an unqualified call would find the slot.
        QCOMPARE(SlicingLookups::preheatingTimes(table, decrease, increase, final), times);
    }

    void unusableTablesGiveNothing()
    {
        // A null document, an empty object and an array in place of an object must each give an
        // empty list, so callers need one check for a table that cannot be used.
        QCOMPARE(SlicingLookups::preheatingTimes(QJsonDocument(), 180, 220, 160), QVector<int>{});
        QCOMPARE(SlicingLookups::preheatingTimes(QJsonDocument(QJsonObject()), 180, 220, 160), QVector<int>{});
        QCOMPARE(SlicingLookups::preheatingTimes(QJsonDocument::fromJson("[1,2]"), 180, 220, 160), QVector<int>{});
        // An unknown table type falls back to the standard table's resource.
        QCOMPARE(nozzleTableResource(7), nozzleTableResource(0));
    }
};

// Starts the tests with a QCoreApplication, so they need no display. The include below is required
// because a class with Q_OBJECT is defined in this source file and its generated code must be
// compiled along with it.
QTEST_GUILESS_MAIN(SlicingTablesTest)
#include "test_slicing_tables.moc"
