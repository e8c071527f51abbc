/*
 * Checks the built-in printer catalogue, the reader that turns its XML into PrinterModelRecord
 * lists, and the fixed tables of model codes, model names and discovery tags. The resource bytes
 * go through voz::readPrinterCatalogue and, for the consumer list, on through
 * voz::visibleConsumerModels; tests that need unusual input build a one-printer document with
 * printerXml instead. Expected values are literals, so adding, removing or moving a catalogue
 * entry or a table row means changing the matching literals here. The class holds no data, so the
 * tests do not depend on each other's order.
 */
#include "app/core/PrinterCatalogue.h"
#include "app/core/PrinterNameMigration.h"
#include "controller/transport/DiscoveryTagTable.h"
#include "records/ModelTables.h"

#include <QFile>
#include <QtTest>

// The built-in catalogue and the model tables are external data other code
// indexes by position, so they are checked entry by entry.
class PrinterCatalogueTest : public QObject
{
    Q_OBJECT

private:
    // A resource that cannot be opened gives an empty array, which the reader turns into an empty
    // list, so the entry count test then fails with 0 against 34.
    static QByteArray builtInCatalogue()
    {
        QFile file(voz::printerCatalogueResource());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Field i becomes the element <Fi>, so position 4 with "true" gives <F4>true</F4>. The text
    // goes in unescaped, so the fields must not contain characters such as < or &.
    static QByteArray printerXml(const QStringList &fields)
    {
        QByteArray xml = "<PrinterCollection><Printers><Printer>";
        for (int i = 0; i < fields.size(); ++i)
            xml += QStringLiteral("<F%1>%2</F%1>").arg(i).arg(fields[i]).toUtf8();
        return xml + "</Printer></Printers></PrinterCollection>";
    }

    // A minimal entry that passes the consumer filter: position 4 holds the visible flag and
    // position 25 the type. The rest of the 29 positions stay empty unless a test fills them, as
    // fieldsAreTakenByPosition does with 8 and 9.
    static QStringList visibleConsumerFields()
    {
        QStringList f;
        for (int i = 0; i < 29; ++i)
            f << QString();
        f[0] = "Test"; f[3] = "ts1MW0C000"; f[4] = "true"; f[25] = "Consumer";
        return f;
    }

private slots:
    void builtInCatalogueHoldsAllEntriesInOrder()
    {
        const PrinterModelList all = voz::readPrinterCatalogue(builtInCatalogue());
        QCOMPARE(all.size(), 34);
        QStringList ids;
        for (const PrinterModelRecord &r : all)
            ids << r.PrinterId;
        QStringList expected;
        // The ids are two-digit text running downwards: 34 gives "34", 8 gives "08", and the last
        // is "01".
        for (int id = 34; id >= 1; --id)
            expected << QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0'));
        QCOMPARE(ids, expected);
        // Equal name and logo pairs would collapse in the set and bring its size below 34. The
        // separator keeps "a" with "bc" apart from "ab" with "c".
        QSet<QString> names;
        for (const PrinterModelRecord &r : all)
            names.insert(r.PrinterName + "|" + r.LogoImage);
        QCOMPARE(names.size(), 34);
    }

    void visibleConsumerModels_data()
    {
        // The index column is the position in the filtered list, not in the catalogue. Id 08 is at
        // 26 in the whole catalogue but at 7 among the eight that remain.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("models");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("ink");
        QTest::addColumn<bool>("laser");
        QTest::addColumn<bool>("rate");
        QTest::newRow("24") << 0 << "24" << "ts1MWCA000" << "ts1MWCA000;" << "130x130x130" << ".3cp" << "Sicpa" << true << true;
        QTest::newRow("23") << 1 << "23" << "ts1JPWA000" << "ts1JPWA000;" << "150x150x150" << ".3w" << "NA" << false << true;
        QTest::newRow("22") << 2 << "22" << "ts1CPSA000" << "ts1CPSA000;" << "200x200x150" << ".3cp" << "JB;VUR;" << true << true;
        QTest::newRow("21") << 3 << "21" << "ts1WB0A000" << "ts1WB0A000;8RWB1" << "0x0x0" << "NA" << "NA" << false << false;
        QTest::newRow("20") << 4 << "20" << "ts1CP0A000" << "ts1CP0A000;" << "200x200x150" << ".3cp" << "JB;VUR;" << false << true;
        QTest::newRow("17") << 5 << "17" << "do1VE0D000" << "do1VE0D000;" << "120x120x120" << ".3w" << "NA" << false << true;
        QTest::newRow("12") << 6 << "12" << "ZezovorUZ10" << "ZezovorUZ10;tsF1W0A000;" << "200x200x200" << ".3w" << "NA" << true << true;
        QTest::newRow("08") << 7 << "08" << "ts1MW0C000" << "ts1MW0C000;" << "150x150x150" << ".3w" << "NA" << false << true;
    }

    void visibleConsumerModels()
    {
        QFETCH(int, index);
        // The filter keeps the catalogue's order, so the same descending run of ids appears with
        // the entries in between left out.
        const PrinterModelList shown = voz::visibleConsumerModels(voz::readPrinterCatalogue(builtInCatalogue()));
        QCOMPARE(shown.size(), 8);
        const PrinterModelRecord &r = shown.at(index);
        QTEST(r.PrinterId, "id");
        QTEST(r.File3wModelName, "code");
        QTEST(r.PrinterModels, "models");
        // The three sizes are stored as text, so joining them as "130x130x130" checks all three in
        // one comparison with no rounding involved.
        QTEST(r.PrintAreaWidth + "x" + r.PrintAreaDepth + "x" + r.PrintAreaHeight, "area");
        QTEST(r.SlicingOutput, "output");
        QTEST(r.ColorInkType, "ink");
        QTEST(r.SupportLaserEngraving, "laser");
        QTEST(r.RateHistory, "rate");
        QVERIFY(r.IsVisible);
        QCOMPARE(r.PrinterType, QStringLiteral("Consumer"));
        QCOMPARE(r.connectionKind, 0);
    }

    void entryTextsAreKeptAsStored()
    {
        const PrinterModelList all = voz::readPrinterCatalogue(builtInCatalogue());
        // Since the ids run down from 34, an entry's position is 34 minus its id: 06 is at 28 and
        // 08 is at 26. The leading and trailing spaces in the texts below are part of the data, so
        // a reader that trims would fail here.
        const PrinterModelRecord &entry06 = all.at(28);
        QCOMPARE(entry06.PrinterId, QStringLiteral("06"));
        QCOMPARE(entry06.File3wModelName, QStringLiteral("VorevozJR10S "));
        QCOMPARE(entry06.PrinterModels, QStringLiteral(" VorevozJR10S;ts1JS0A000;"));
        const PrinterModelRecord &entry08 = all.at(26);
        QCOMPARE(entry08.PrintNameDrawSize, QStringLiteral("-68;40;72;40;72;5;-86;5"));
        QVERIFY(entry08.SupportWiFi);
        QVERIFY(!entry08.IsDoubleHead);
        QCOMPARE(entry08.FWAcceleration, QStringLiteral("3000"));
    }

    void fieldsAreTakenByPosition()
    {
        QStringList fields = visibleConsumerFields();
        fields[8] = "111";
        fields[9] = "222";
        PrinterModelList models = voz::readPrinterCatalogue(printerXml(fields));
        QCOMPARE(models.size(), 1);
        QCOMPARE(models[0].PrintAreaWidth, QStringLiteral("111"));
        QCOMPARE(models[0].PrintAreaDepth, QStringLiteral("222"));
        // Only the values change places. Width must still come from position 8 and depth from
        // position 9, so 111 by 222 is read back as 222 by 111.
        fields.swapItemsAt(8, 9);
        models = voz::readPrinterCatalogue(printerXml(fields));
        QCOMPARE(models[0].PrintAreaWidth, QStringLiteral("222"));
        QCOMPARE(models[0].PrintAreaDepth, QStringLiteral("111"));
    }

    // Both conditions are compared with exact case: "True" does not count as visible and
    // "consumer" does not count as the type.
    void onlyVisibleConsumerEntriesAreKept_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("kept");
        QTest::newRow("visible consumer") << "true" << "Consumer" << true;
        QTest::newRow("capital True") << "True" << "Consumer" << false;
        QTest::newRow("commercial") << "true" << "Commercial" << false;
        QTest::newRow("others") << "true" << "Others" << false;
        QTest::newRow("lower-case type") << "true" << "consumer" << false;
        QTest::newRow("hidden") << "false" << "Consumer" << false;
    }

    void onlyVisibleConsumerEntriesAreKept()
    {
        QFETCH(QString, visible);
        QFETCH(QString, type);
        QFETCH(bool, kept);
        QStringList fields = visibleConsumerFields();
        fields[4] = visible;
        fields[25] = type;
        QCOMPARE(voz::visibleConsumerModels(voz::readPrinterCatalogue(printerXml(fields))).size(), kept ? 1 : 0);
    }

    void shortAndBrokenDocuments()
    {
        // Five fields reach positions 0 to 4, so the visible flag is the last one present. The
        // later members must stay empty instead of making the reader drop the entry.
        QStringList fields = visibleConsumerFields().mid(0, 5);
        const PrinterModelList models = voz::readPrinterCatalogue(printerXml(fields));
        QCOMPARE(models.size(), 1);
        QVERIFY(models[0].IsVisible);
        QCOMPARE(models[0].PrinterType, QString());
        QCOMPARE(models[0].PrintAreaWidth, QString());
        // A document cut off before its closing tags yields no entries at all, and so does empty
        // input.
        QVERIFY(voz::readPrinterCatalogue("<PrinterCollection><Printers>").isEmpty());
        QVERIFY(voz::readPrinterCatalogue(QByteArray()).isEmpty());
    }

    void modelCodeTable()
    {
        const ModelCodeTable codes;
        const QStringList expected = {
            "tsF100B0", "tsF200B0", "tsF200A0", "tsF100A0", "tsF10SA0", "tsF110B0", "tsF110A0", "tsF110P0",
            "tsF11SA0", "tsF210B0", "tsF210A0", "tsF210P0", "ts1J00A0", "ts1JW0A0", "ts1J00A0", "ts1J00A0",
            "ts1JS0A0", "ts2JW0A0", "ts1JA0A0", "tsF1W0A0", "tsF1WSA0", "ts1MW0A0", "ts1MX0A0", "ts1MX0B0",
            "ro1RE0R0", "do1VE0D0", "ts1MW0C0", "ts1SW0A0", "ts1JP0A0", "ts1JSOA0", "ts1CP0A0", "ts1CPSA0",
            "zu1DA3V0", "ts1JPWA0", "ts1MWCA0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1JCXA0",
            "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"};
        // The count is compared before the loop because a failed QCOMPARE leaves the function,
        // which keeps the loop from indexing past the end of the table. A code does not identify
        // one row: ts1J00A0 stands at 12, 14 and 15.
        QCOMPARE(int(ModelCodeTable::Count), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(codes[i], expected[i]);
        // The selected model 08 is found by its table code.
        QVERIFY(QStringLiteral("ts1MW0C000").contains(codes[26]));
    }

    void modelNameTable()
    {
        // These rows are numbered independently of the code table. Index 11 is ZezovorUZ10 here
        // but tsF210P0 there, while the catalogue pairs ZezovorUZ10 with tsF1W0A000, whose table
        // code is at 19.
        const ModelNameTable names;
        const QStringList expected = {"VozovezA10", "VorevozF20", "VorevozF11", "VorevozF21", "VozovezA10a",
                                      "VorevozF20a", "VozovezA10sa", "VorevozJR10", "VorevozJR10W", "VorevozJR11",
                                      "VorevozJR20", "ZezovorUZ10", "VorevozJR10S", "DudidarER10", "VorevozJR20W"};
        QCOMPARE(int(ModelNameTable::Count), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(names[i], expected[i]);
    }

    // The names the library gives printers found on the network, when the
    // program has not handed it the catalogue, are the catalogue's names of
    // the models the tags stand for (the first entry of a project, as the
    // table made from the catalogue has it).
    void discoveryNamesAreTheCataloguesNames()
    {
        const PrinterModelList all = voz::builtInCatalogue();
        // Tags with no catalogue entry pass through the loops silently, so the number of
        // comparisons is counted and checked at the end. Without it a change in how tags are
        // formed could match nothing and still pass.
        int compared = 0;
        for (const auto &pair : reruz::DiscoveryTagTable::builtIn()) {
            for (const PrinterModelRecord &r : all) {
                // A tag is the project name with a P added, except for 8RWB1, whose project name
                // is the tag itself.
                const QString tag = r.ProjectName == QLatin1String("8RWB1") ? r.ProjectName : r.ProjectName + 'P';
                if (tag != pair.first)
                    continue;
                QCOMPARE(pair.second, "DEZadiderar " + r.PrinterName);
                ++compared;
                // Several entries may share a project name, and the one nearest the top of the
                // catalogue gives the name.
                break;
            }
        }
        QCOMPARE(compared, 22);   // 8RM1JP and 8RP25P have no entry
        QCOMPARE(reruz::DiscoveryTagTable::builtInName("8RWB1"), reruz::DiscoveryTagTable::wifiBoxName());
    }

    // Settings an earlier version wrote are given the current names; a
    // current name is never taken for an earlier one.
    void currentNamesStay()
    {
        // Each current name must map to itself, so running the migration again over settings
        // already converted changes nothing.
        for (const PrinterModelRecord &r : voz::builtInCatalogue())
            QCOMPARE(voz::currentPrinterName(r.PrinterName), r.PrinterName);
        QCOMPARE(voz::currentPrinterName("Wi-Fi Box"), QStringLiteral("WiFi Box"));
    }
};

// The guiless main creates a QCoreApplication, which is enough for the resource and the tables, so
// no display is needed.
QTEST_GUILESS_MAIN(PrinterCatalogueTest)
#include "test_printer_catalogue.moc"
