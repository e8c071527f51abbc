// The panel defaults as data: every material on every model group in both
// forms writes only widgets of the form, and the cases where materials,
// models, nozzles and presets part ways give their own values.
#include "slicing/core/PanelDefaults.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace paneldefaults;

namespace {

const QStringList Materials{"ABS", "PLA", "Tough PLA", "PETG", "Flexible", "TPU", "Nylon", "PC", "PP GF30",
                            "PAHT CF15", "PET CF15", "Metal 316L", "Water_Soluble", "Anti-Bact",
                            "Premium Metallic PLA", "VUR Carbon Fiber", "Color Inkjet PLA", "Other Material"};

// One code per model group of the catalogue, as the catalogue spells them.
const QStringList Models{"ts1CP0A000", "ts1CPSA000", "ts1FPEA000", "ts1JA0A000", "ts1JCXA000", "ts1JP0A000",
                         "ts1JPWA000", "ts1JPXA000", "ts1JPXB000", "ts1JPXC000", "ts1JPXD000", "ts1JSOA000",
                         "de1ZE1Z000", "ts1MW0A000", "ts1MW0C000", "ts1MWCA000", "ts1MX0A000", "ts1MX0B000",
                         "do1VE0D000", "ro1RE0R000", "vo1VE7D000", "zu1DA3V000", "ts1SW0A000", "ts1WB0A000",
                         "DudidarER10", "ZezovorUZ10", "VozovezA10", "VorevozF11", "VorevozF20", "VorevozJR10W",
                         "VorevozJR20W", "BW-300"};

QSet<QString> formWidgetNames()
{
    QSet<QString> names;
    const QRegularExpression widget(QStringLiteral("<widget class=\"[^\"]+\" name=\"([^\"]+)\""));
    QDirIterator it(QStringLiteral(VOZ_FORMS_DIR), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto m = widget.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext())
            names.insert(m.next().captured(1));
    }
    return names;
}

MaterialContext context(const QString &material, const QString &model, bool basic = true,
                        const QString &nozzleType = QStringLiteral("Copper"))
{
    MaterialContext c;
    c.material = material;
    c.modelCode = model;
    c.basicMode = basic;
    c.nozzleType = nozzleType;
    c.diameter = QStringLiteral("0.4");
    return c;
}

// What the writes leave in a widget: the last write of that kind.
QVariant finalValue(const PanelWrites &writes, const QString &widget, WriteKind kind = WriteKind::Value)
{
    QVariant v;
    for (const PanelWrite &w : writes)
        if (w.widget == widget && w.kind == kind)
            v = w.value;
    return v;
}

// The writes as their end state per widget and kind (order of first appearance).
QMap<QString, QVariant> endState(const PanelWrites &writes)
{
    QMap<QString, QVariant> state;
    for (const PanelWrite &w : writes)
        state[w.widget + QLatin1Char('/') + QString::number(int(w.kind))] = w.value;
    return state;
}

} // namespace

class DefaultTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyMaterialWritesOnlyFormWidgets()
    {
        const QSet<QString> names = formWidgetNames();
        QVERIFY(names.size() > 1000);
        QCOMPARE(tableNames().size(), 20);
        const QSet<QString> switches{"chamber", "brim", "raft", "avoidCrossing"};
        for (const QString &model : Models) {
            for (const QString &material : Materials) {
                for (bool basic : {true, false}) {
                    const PanelWrites writes = nozzle1MaterialWrites(context(material, model, basic));
                    for (const PanelWrite &w : writes)
                        QVERIFY2(names.contains(w.widget) || switches.contains(w.widget),
                                 qPrintable(model + " " + material + " " + w.widget));
                    for (const PanelWrite &w : nozzle2MaterialWrites(material, model, 0.2, 60, 0))
                        QVERIFY2(names.contains(w.widget), qPrintable(w.widget));
                    // Every material has a nozzle temperature of its own, except
                    // where its table has none for the model.
                    if (nozzle1Branch(material).isEmpty())
                        QVERIFY(writes.size() <= 1);
                }
            }
        }
    }

    void branches_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("branch");
        QTest::newRow("Tough PLA") << "Tough PLA" << "PLA family";
        QTest::newRow("Color Inkjet PLA") << "Color Inkjet PLA" << "PLA family";
        QTest::newRow("VUR Carbon Fiber") << "VUR Carbon Fiber" << "PLA family";
        QTest::newRow("PET CF15 is not PETG") << "PET CF15" << "PET CF15";
        QTest::newRow("PAHT CF15 is not PC") << "PAHT CF15" << "PAHT CF15";
        QTest::newRow("PP GF30") << "PP GF30" << "PP GF30";
        QTest::newRow("unknown") << "Wood" << "";
    }

    void branches()
    {
        QFETCH(QString, material);
        QFETCH(QString, branch);
        QCOMPARE(nozzle1Branch(material), branch);
    }

    // "Tough PLA" is "PLA" with 210 °C on ts1JP0A0 and ts1JSOA0, in both
    // forms and on every model (ZezovorUZ10 included).
    void toughPlaIsPla()
    {
        for (const QString &model : Models) {
            for (bool basic : {true, false}) {
                QMap<QString, QVariant> pla = endState(nozzle1MaterialWrites(context("PLA", model, basic)));
                QMap<QString, QVariant> tough = endState(nozzle1MaterialWrites(context("Tough PLA", model, basic)));
                const bool jp = model.startsWith("ts1JP0A0") || model.startsWith("ts1JSOA0");
                const QString nozzle = QStringLiteral("lne_Nozzle1/") + QString::number(int(WriteKind::Value));
                if (jp) {
                    QCOMPARE(pla.value(nozzle).toInt(), 200);
                    QCOMPARE(tough.value(nozzle).toInt(), 210);
                }
                for (auto *state : {&pla, &tough}) {
                    state->remove(nozzle);
                    for (const char *combo : {"cbb_materialProfile1/", "cbb_materialGeneral/"})
                        state->remove(QString::fromLatin1(combo) + QString::number(int(WriteKind::Text)));
                }
                QVERIFY2(pla == tough, qPrintable(model));
            }
        }
    }

    // On ro1RE0R0 and do1VE0D0 the PLA family only refills the layer list
    // and sets the basic retraction.
    void plaFamilyOnTheRoGroup()
    {
        for (const QString model : {"ro1RE0R000", "do1VE0D000"}) {
            for (const QString material : {"PLA", "Anti-Bact", "Premium Metallic PLA", "VUR Carbon Fiber"}) {
                PanelWrites writes = nozzle1MaterialWrites(context(material, model));
                QStringList touched;
                for (const PanelWrite &w : writes)
                    touched << w.widget;
                touched.removeDuplicates();
                QStringList expected{"cbb_materialProfile1", "cbb_materialGeneral", "lne_RetractSpeed_general",
                                     "cbb_LayerHeight", "lne_RetractLength_general"};
                if (material == QLatin1String("Premium Metallic PLA"))
                    expected << "cbb_SupportType";
                touched.sort();
                expected.sort();
                QCOMPARE(touched, expected);
                QCOMPARE(finalValue(writes, "cbb_LayerHeight", WriteKind::Items).toStringList(),
                         (QStringList{"0.1", "0.2", "0.3"}));
                QCOMPARE(finalValue(writes, "cbb_LayerHeight", WriteKind::Index).toInt(), 1);
                QCOMPARE(finalValue(writes, "lne_RetractLength_general").toDouble(), 4.5);
                QCOMPARE(finalValue(writes, "lne_RetractSpeed_general").toInt(), 30);
            }
        }
    }

    void ownColumnsAndModelIndependentMaterials_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("nozzle");
        QTest::addColumn<int>("bed");
        QTest::addColumn<double>("retract");
        QTest::newRow("PET CF15") << "PET CF15" << 260 << 70 << 7.0;
        QTest::newRow("PAHT CF15") << "PAHT CF15" << 275 << 90 << 6.0;
        QTest::newRow("PP GF30") << "PP GF30" << 235 << 90 << 6.0;
        QTest::newRow("Metal 316L") << "Metal 316L" << 230 << 100 << 4.0;
    }

    void ownColumnsAndModelIndependentMaterials()
    {
        QFETCH(QString, material);
        QFETCH(int, nozzle);
        QFETCH(int, bed);
        QFETCH(double, retract);
        for (const QString &model : Models) {
            const PanelWrites w = nozzle1MaterialWrites(context(material, model));
            QCOMPARE(finalValue(w, "lne_Nozzle1").toInt(), nozzle);
            QCOMPARE(finalValue(w, "lne_PrintBed").toInt(), bed);
            QCOMPARE(finalValue(w, "lne_RetractLength").toDouble(), retract);
        }
        // PP GF30 sets its nozzle range before the value, so 235 °C fits.
        const PanelWrites pp = nozzle1MaterialWrites(context("PP GF30", "ts1JP0A000"));
        int range = -1, value = -1;
        for (int i = 0; i < pp.size(); ++i) {
            if (pp[i].widget == "lne_Nozzle1" && pp[i].kind == WriteKind::Minimum)
                range = i;
            if (pp[i].widget == "lne_Nozzle1" && pp[i].kind == WriteKind::Value)
                value = i;
        }
        QVERIFY(range >= 0 && range < value);
    }

    void premiumMetallicEndsOnSupportTypeTwo()
    {
        for (const QString &model : Models) {
            for (bool basic : {true, false}) {
                for (const QString type : {"Copper", "Stainless Steel", "Hardened Steel"}) {
                    const PanelWrites w = nozzle1MaterialWrites(context("Premium Metallic PLA", model, basic, type));
                    QCOMPARE(finalValue(w, "cbb_SupportType", WriteKind::Index).toInt(), 2);
                }
            }
        }
    }

    void materialRulesAroundTheTables()
    {
        // Unknown material on ts1FPEA0: retraction speed 20 only.
        PanelWrites w = nozzle1MaterialWrites(context("Wood", "ts1FPEA000"));
        QCOMPARE(w.size(), 1);
        QCOMPARE(finalValue(w, "lne_RetractSpeed").toInt(), 20);
        QVERIFY(nozzle1MaterialWrites(context("Wood", "ts1JP0A000")).isEmpty());

        // ABS on ts1SW0A0: the small perimeters follow the layer height.
        for (auto [layer, speed] : {std::pair{0.1, 2}, {0.15, 5}, {0.2, 5}, {0.25, 30}}) {
            MaterialContext c = context("ABS", "ts1SW0A000");
            c.layerHeight = layer;
            QCOMPARE(finalValue(nozzle1MaterialWrites(c), "lne_ShellSmallRadius").toInt(), speed);
        }
        // Stainless nozzle on ts1CPSA0: PLA retraction 5 mm; another text leaves the basic length.
        w = nozzle1MaterialWrites(context("PLA", "ts1CPSA000", true, "Stainless Steel"));
        QCOMPARE(finalValue(w, "lne_RetractLength").toDouble(), 5.0);
        QCOMPARE(finalValue(w, "lne_RetractLength_general").toDouble(), 5.0);
        w = nozzle1MaterialWrites(context("PLA", "ts1CP0A000", true, "Hardened Steel High Temp."));
        QVERIFY(!finalValue(w, "lne_RetractLength_general").isValid());
        // PETG on ro1RE0R0 with a 0.3 mm nozzle.
        MaterialContext petg = context("PETG", "ro1RE0R000");
        petg.diameter = "0.3";
        w = nozzle1MaterialWrites(petg);
        QCOMPARE(finalValue(w, "lne_Nozzle1").toInt(), 235);
        QCOMPARE(finalValue(w, "lne_FirstLayerHeight").toDouble(), 0.3);
        // Advanced PLA on ts1MW0C0 and Premium Metallic PLA there.
        QCOMPARE(finalValue(nozzle1MaterialWrites(context("PLA", "ts1MW0C000", false)), "lne_LayerHeight").toDouble(),
                 0.3);
        w = nozzle1MaterialWrites(context("Premium Metallic PLA", "ts1MW0C000", false));
        QCOMPARE(finalValue(w, "lne_Nozzle1").toInt(), 200);
        QCOMPARE(finalValue(w, "lne_RetractLength").toDouble(), 5.0);
        // Full-colour Color Inkjet PLA on ts1MWCA0.
        MaterialContext colour = context("Color Inkjet PLA", "ts1MWCA000");
        colour.fullColor = true;
        QCOMPARE(finalValue(nozzle1MaterialWrites(colour), "lne_BottomLayerSpeed").toInt(), 20);
        // Nylon switches the brim on everywhere, the chamber only on zu1DA3V0.
        w = nozzle1MaterialWrites(context("Nylon", "zu1DA3V000"));
        QVERIFY(w.contains(PanelWrite{"brim", WriteKind::SwitchOn, true}));
        QVERIFY(w.contains(PanelWrite{"chamber", WriteKind::SwitchOn, true}));
        QCOMPARE(finalValue(w, "lne_Nozzle1").toInt(), 255);
        QVERIFY(!nozzle1MaterialWrites(context("Nylon", "ts1JP0A000")).contains(PanelWrite{"chamber", WriteKind::SwitchOn, true}));
    }

    void nozzle2Materials()
    {
        // Premium Metallic PLA is no PLA on nozzle 2.
        PanelWrites w = nozzle2MaterialWrites("Premium Metallic PLA", "zu1DA3V000", 0.2, 60, 0);
        QCOMPARE(w.size(), 1);
        QCOMPARE(finalValue(w, "lne_Nozzle2").toInt(), 210);
        // Flexible raises a cool bed to 70 and leaves a hot one.
        QCOMPARE(finalValue(nozzle2MaterialWrites("Flexible", "zu1DA3V000", 0.2, 45, 0), "lne_PrintBed").toInt(), 70);
        QVERIFY(!finalValue(nozzle2MaterialWrites("Flexible", "zu1DA3V000", 0.2, 90, 0), "lne_PrintBed").isValid());
        QVERIFY(nozzle2MaterialWrites("Flexible", "ts1JP0A000", 0.2, 45, 0).isEmpty());
        // Nylon and Color Inkjet PLA also on single-nozzle printers.
        QCOMPARE(finalValue(nozzle2MaterialWrites("Nylon", "ts1JP0A000", 0.2, 60, 0), "lne_Nozzle2").toInt(), 255);
        QCOMPARE(finalValue(nozzle2MaterialWrites("Color Inkjet PLA", "ts1JP0A000", 0.2, 60, 0), "lne_Nozzle2").toInt(),
                 210);
        // Water_Soluble: zu1DA3V0 only.
        QVERIFY(nozzle2MaterialWrites("Water_Soluble", "vo1VE7D000", 0.2, 60, 0).isEmpty());
        QCOMPARE(finalValue(nozzle2MaterialWrites("Water_Soluble", "zu1DA3V000", 0.2, 60, 0), "lne_ShellNormal2").toInt(),
                 30);
        // ABS on vo1VE7D0 follows the layer height; supports on nozzle 2 of zu1DA3V0.
        QCOMPARE(finalValue(nozzle2MaterialWrites("ABS", "vo1VE7D000", 0.1, 60, 0), "lne_ShellSmallRadius2").toInt(), 2);
        QCOMPARE(finalValue(nozzle2MaterialWrites("ABS", "vo1VE7D000", 0.3, 60, 0), "lne_ShellSmallRadius2").toInt(), 15);
        QCOMPARE(finalValue(nozzle2MaterialWrites("PLA", "zu1DA3V000", 0.2, 60, 1), "lne_supportExtrusionRatio").toInt(),
                 100);
        QCOMPARE(finalValue(nozzle2MaterialWrites("Tough PLA", "de1ZE1Z000", 0.2, 60, 0), "lne_NonPrintingmovementSpeed_2")
                     .toInt(),
                 120);
    }

    void speedPresets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("nozzleType");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("nozzle");
        QTest::addColumn<QVector<int>>("speeds");
        QTest::newRow("vo1VE7D0 PETG normal") << "vo1VE7D000" << "PETG" << 0 << 1 << 1 << QVector<int>{40, 40, 15, 60, 40, 40};
        QTest::newRow("zu1DA3V0 ABS slow copper") << "zu1DA3V000" << "ABS" << 0 << 0 << 1 << QVector<int>{};
        QTest::newRow("zu1DA3V0 ABS slow hardened") << "zu1DA3V000" << "ABS" << 1 << 0 << 1 << QVector<int>{60, 60, 15, 80, 80, 60};
        QTest::newRow("zu1DA3V0 Flexible fast hardened") << "zu1DA3V000" << "Flexible" << 1 << 2 << 1 << QVector<int>{20, 20, 20, 20, 20, 20};
        QTest::newRow("zu1DA3V0 PC slow keeps table") << "zu1DA3V000" << "PC" << 1 << 0 << 1 << QVector<int>{20, 20, 15, 20, 20, 20};
        QTest::newRow("ts1JPXB0 PLA slow") << "ts1JPXB000" << "PLA" << 0 << 0 << 1 << QVector<int>{20, 30, 15, 50, 30, 30};
        QTest::newRow("ts1FPEA0 PC fast") << "ts1FPEA000" << "PC" << 0 << 2 << 1 << QVector<int>{50, 50, 10, 50, 50, 50, 50};
        QTest::newRow("ts1FPEA0 ABS normal") << "ts1FPEA000" << "ABS" << 0 << 1 << 1 << QVector<int>{30, 30, 15, 60, 30, 60, 30};
        QTest::newRow("ts1JA0A0 nothing") << "ts1JA0A000" << "PLA" << 0 << 1 << 1 << QVector<int>{};
        QTest::newRow("nozzle 2 carbon normal") << "vo1VE7D000" << "VUR Carbon Fiber" << 0 << 1 << 2 << QVector<int>{30, 30, 30, 40, 40, 40};
        QTest::newRow("nozzle 2 PC") << "vo1VE7D000" << "PC" << 0 << 1 << 2 << QVector<int>{};
        QTest::newRow("index -1") << "vo1VE7D000" << "PLA" << 0 << -1 << 1 << QVector<int>{};
    }

    void speedPresets()
    {
        QFETCH(QString, model);
        QFETCH(QString, material);
        QFETCH(int, nozzleType);
        QFETCH(int, preset);
        QFETCH(int, nozzle);
        QFETCH(QVector<int>, speeds);
        const std::optional<QVector<int>> s = nozzle == 1 ? nozzle1Speeds(model, material, nozzleType, preset)
                                                          : nozzle2Speeds(model, material, nozzleType, preset);
        QCOMPARE(s.value_or(QVector<int>{}), speeds);
    }

    void qualityLevels()
    {
        QualityContext c;
        c.modelCode = "ZezovorUZ10";
        c.generalMaterial = "PLA";
        for (int level : {0, 1, 2, 3}) {
            c.level = level;
            const GeneralRetraction g = qualityGeneralRetraction(c);
            QCOMPARE(g.layerIndex, 2);
            QCOMPARE(g.raftGap, 0.3);
            QCOMPARE(g.length, 4.0);
            QCOMPARE(g.speed, 30);
        }
        c.diameter = "0.3";
        QCOMPARE(qualityGeneralRetraction(c).length, 8.0);
        c.generalMaterial = "Water_Soluble";
        QCOMPARE(qualityGeneralRetraction(c).length, 5.0);
        QCOMPARE(qualityGeneralRetraction(c).speed, 30);

        c = QualityContext();
        c.modelCode = "zu1DA3V000";
        c.level = 0;
        c.material1 = "ABS";
        c.material2 = "PETG";
        const TwoNozzleRetraction r = qualityTwoNozzleRetraction(c);
        QCOMPARE(r.length1, 1.0);
        QCOMPARE(r.length2, 1.5);
        QCOMPARE(r.speed1, 40);
        QCOMPARE(r.speed2, 40);
        c.modelCode = "ts1MX0B000";
        c.level = 2;
        QCOMPARE(qualityLayerIndex(c), 1);
        QCOMPARE(qualitySpeedIndex(c), 0);
        QVERIFY(!inBasicQualityGroup("ts1CP0A000"));
    }

    void colourInkjetThickness()
    {
        QCOMPARE(colourInkjetTriple("ts1MWCA000", 0.1, 0), QString("4,16,0"));
        QCOMPARE(colourInkjetTriple("ts1MWCA000", 0.2, 0), QString("4,20,0"));
        QCOMPARE(colourInkjetTriple("ts1MWCA000", 0.3, 0), QString("4,28,0"));
        QCOMPARE(colourInkjetTriple("ts1MWCA000", 0.4, 0), QString("4,16,0"));
        QCOMPARE(colourInkjetTriple("ts1JCXA000", 0.4, 1), QString("4,24,0"));
        QCOMPARE(colourInkjetTriple("ts1JP0A000", 0.2, 1), QString("8,18,0"));
    }
};

QTEST_GUILESS_MAIN(DefaultTablesTest)
#include "test_default_tables.moc"
