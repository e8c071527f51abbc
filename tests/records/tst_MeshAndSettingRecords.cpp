// The mesh, printer-list and setting-value records.

#include "RecordFields.h"

#include "records/PrinterListEntry.h"
#include "records/SliceParameterValues.h"
#include "records/TexturedModelMaterial.h"
#include "records/TexturedShapeData.h"

#include <QJsonObject>
#include <QtTest>

#include <utility>

namespace {

// Positions of the texts that are not empty, with their texts.
template <std::size_t N>
QMap<int, QString> filledTexts(const std::array<QString, N> &texts)
{
    // Because the map holds only filled positions, one comparison against it checks both the
    // expected texts and that every other position is empty.
    QMap<int, QString> filled;
    for (int i = 0; i < int(N); ++i) {
        if (!texts[i].isEmpty())
            filled.insert(i, texts[i]);
    }
    return filled;
}

// Shared by the two setting-value tests: the 50-text and the 60-text record must have the same
// four presets at the same positions.
const QMap<int, QString> presetsFrom25 = {
    {25, "1"}, {26, "30"}, {27, "8"}, {28, "60"},
};

} // namespace

// Pins the start values of the mesh, material, printer-list and setting-value records, and the
// behaviour that goes with them: moving a shape, indexing its triangles and reading a printer from
// JSON. Each test builds its own records, so the tests share no state and can run in any order.
// The profile settings are checked through the field visitor of RecordFields.h, which catches a
// changed field type or position without naming each field.
class MeshAndSettingRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void texturedShapeStart();
    void texturedShapeMoveEmptiesSource();
    void trianglesIndexedInOrder();
    void printerListEntry();
    void profileSettingValuesStart();
    void sliceParameterValuesStart();
};

// The default colour of a shape is an invalid QColor, which differs from black, while a material
// starts with opaque white and the text "None" for its name and path, not an empty text.
void MeshAndSettingRecordsTest::texturedShapeStart()
{
    const TexturedShapeData shape;
    QVERIFY(shape.positions.empty() && shape.triangleIndices.empty() && shape.materials.empty());
    QCOMPARE(shape.offset, QVector3D(0, 0, 0));
    QVERIFY(!shape.color.isValid());
    QCOMPARE(shape.objectIndex, 0);

    const TexturedModelMaterial material;
    QCOMPARE(material.name, QStringLiteral("None"));
    QCOMPARE(material.path, QStringLiteral("None"));
    QVERIFY(material.image.isNull());
    QVERIFY(!material.hasTexture && !material.hasColor);
    QCOMPARE(material.color, QVector4D(1, 1, 1, 1));
}

// Fills the containers of a one-triangle shape, then checks that both move construction and move
// assignment carry the data over and leave the source's containers empty.
void MeshAndSettingRecordsTest::texturedShapeMoveEmptiesSource()
{
    TexturedShapeData source;
    source.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    source.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    source.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    source.texCoords = {{0, 0}, {1, 0}, {0, 1}};
    source.materials = {TextureMaterial()};
    source.faceRanges = {{0, 0, -1}};
    // Has to come after the positions are set, since the triangles are derived from their count:
    // three positions give one triangle.
    source.indexTrianglesInOrder();
    source.text = QStringLiteral("cube");

    TexturedShapeData moved(std::move(source));
    QCOMPARE(int(moved.positions.size()), 3);
    QCOMPARE(int(moved.triangleIndices.size()), 1);
    QCOMPARE(int(moved.faceRanges.size()), 1);
    QCOMPARE(moved.text, QStringLiteral("cube"));
    QVERIFY(source.positions.empty());
    QVERIFY(source.normals.empty());
    QVERIFY(source.colors.empty());
    QVERIFY(source.triangleIndices.empty());
    QVERIFY(source.texCoords.empty());
    QVERIFY(source.materials.empty());
    QVERIFY(source.faceRanges.empty());

    // Move assignment is an operator of its own, so it is checked separately, with the shape that
    // was just moved into now serving as the source.
    TexturedShapeData assigned;
    assigned = std::move(moved);
    QCOMPARE(int(assigned.positions.size()), 3);
    QVERIFY(moved.positions.empty() && moved.triangleIndices.empty());
}

// Every three consecutive positions form one triangle. With n = 4 the 12 positions give (0, 1, 2),
// (3, 4, 5), (6, 7, 8) and (9, 10, 11), so the last index is 3 * 4 - 1 = 11.
void MeshAndSettingRecordsTest::trianglesIndexedInOrder()
{
    const int n = 4;
    TexturedShapeData shape;
    shape.positions.resize(3 * n);
    shape.indexTrianglesInOrder();
    QCOMPARE(int(shape.triangleIndices.size()), n);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(shape.triangleIndices[i][0], 3 * i);
        QCOMPARE(shape.triangleIndices[i][1], 3 * i + 1);
        QCOMPARE(shape.triangleIndices[i][2], 3 * i + 2);
    }
    QCOMPARE(shape.triangleIndices.back()[2], 3 * n - 1);
}

// Checks a default entry first, then one read from a JSON object that has only some of the keys.
void MeshAndSettingRecordsTest::printerListEntry()
{
    const PrinterListEntry fresh;
    QCOMPARE(fresh.connectionType, 0);
    for (const QString *text : {&fresh.CusName, &fresh.PrinterName, &fresh.VID_PID, &fresh.portName,
                                &fresh.ipv4, &fresh.SN, &fresh.WiFiBoxFWversion,
                                &fresh.WiFiBoxPrinterName})
        QVERIFY(text->isEmpty());

    // An entry without "CusName" keeps it empty and still reads the rest.
    const QJsonObject printer{{"connectionType", 2}, {"PrinterName", "Test printer"},
                              {"ipv4", "127.0.0.1"}, {"SN", "3F10XP0001"}};
    const PrinterListEntry entry = PrinterListEntry::fromJson(printer);
    QVERIFY(entry.CusName.isEmpty());
    QCOMPARE(entry.connectionType, 2);
    QCOMPARE(entry.PrinterName, QStringLiteral("Test printer"));
    QCOMPARE(entry.ipv4, QStringLiteral("127.0.0.1"));
    QCOMPARE(entry.SN, QStringLiteral("3F10XP0001"));
}

void MeshAndSettingRecordsTest::profileSettingValuesStart()
{
    // Fifty texts, then the typed values in the order of their keys.
    const QString typed = QStringLiteral("iiibiidibb" "diibibidib" "biiiiibiid" "bibbiibdid" "bddidib");
    const ProfileSettingValues values;
    // The texts count as one field of kind A, followed by 47 letters for the typed values, which
    // makes the 48 fields the record's binding expects.
    QCOMPARE(fieldKinds(values), QLatin1Char('A') + typed);
    QCOMPARE(int(values.texts.size()), 50);
    // This check is needed besides nonBlankFields, because isBlank accepts any row of texts as
    // blank.
    QCOMPARE(filledTexts(values.texts), presetsFrom25);

    // Every typed value starts at zero or false but the seam corner preference.
    QCOMPARE(values.seamCornerPreference, 1);
    // Setting the one non-zero value to 0 in a copy lets the expected list be empty. Any position
    // left in it is a field with an unexpected start value.
    ProfileSettingValues blanked = values;
    blanked.seamCornerPreference = 0;
    QCOMPARE(nonBlankFields(blanked), QList<int>());
}

void MeshAndSettingRecordsTest::sliceParameterValuesStart()
{
    const SliceParameterValues values;
    QCOMPARE(int(values.texts.size()), 60);
    // The ten additional texts must be empty, as filledTexts would otherwise report positions
    // beyond 28.
    QCOMPARE(filledTexts(values.texts), presetsFrom25);
}

// Nothing here needs an event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(MeshAndSettingRecordsTest)
#include "tst_MeshAndSettingRecords.moc"
