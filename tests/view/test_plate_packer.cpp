#include "view/PlatePacker.h"

#include <QtTest>

// The rectangle packer behind automatic placement: footprints packed into
// one cluster, centred on the packing rectangle.
class PlatePackerTest : public QObject
{
    Q_OBJECT

    static bool overlap(const PackItem &a, const PackItem &b)
    {
        return a.min.x < b.max.x - 1e-9 && b.min.x < a.max.x - 1e-9 && a.min.y < b.max.y - 1e-9
               && b.min.y < a.max.y - 1e-9;
    }

private slots:
    void secondFootprintGoesBelowTheFirstAtItsStartPoint()
    {
        // 40 x 20 and 30 x 30 with 5 mm spacing in a 100 x 150 rectangle.
        const std::vector<PackResult> r = packFootprints(0, 0, 100, 150, 5, {40, 30}, {20, 30});
        QCOMPARE(int(r.size()), 2);
        QCOMPARE(r[0].x - 75, -25.0);
        QCOMPARE(r[0].y - 75, 17.5);
        QCOMPARE(r[1].x - 75, -30.0);
        QCOMPARE(r[1].y - 75, -12.5);
        QVERIFY(!r[0].turned && !r[1].turned);
    }

    void singleFootprintIsCentredWithoutSpacing()
    {
        const std::vector<PackResult> r = packFootprints(0, 0, 100, 150, 5, {40}, {20});
        QCOMPARE(int(r.size()), 1);
        QCOMPARE(r[0].x, 50.0);
        QCOMPARE(r[0].y, 75.0);
        QVERIFY(packFootprints(0, 0, 100, 150, 5, {}, {}).empty());
        // The shorter list decides the count.
        QCOMPARE(int(packFootprints(0, 0, 100, 150, 5, {10, 20, 30}, {10}).size()), 1);
    }

    void wideFirstItemIsTurned()
    {
        // Wider than the rectangle, shallower than its depth.
        const std::vector<PackResult> r = packFootprints(0, 0, 100, 150, 5, {120}, {30});
        QVERIFY(r[0].turned);
        QVERIFY(!packFootprints(0, 0, 100, 150, 5, {80}, {30})[0].turned);
    }

    void manyFootprintsNeverOverlap_data()
    {
        QTest::addColumn<std::vector<double>>("widths");
        QTest::addColumn<std::vector<double>>("depths");
        QTest::newRow("equal squares") << std::vector<double>(9, 20.0) << std::vector<double>(9, 20.0);
        QTest::newRow("mixed") << std::vector<double>{50, 10, 30, 25, 5, 60, 12}
                               << std::vector<double>{10, 40, 30, 25, 5, 15, 70};
        QTest::newRow("larger than the plate") << std::vector<double>{90, 90, 90} << std::vector<double>{140, 140, 140};
    }

    void manyFootprintsNeverOverlap()
    {
        QFETCH(std::vector<double>, widths);
        QFETCH(std::vector<double>, depths);
        PlatePacker packer(0, 0, 100, 150);
        for (std::size_t i = 0; i < widths.size(); ++i)
            packer.addItem(widths[i], depths[i]);
        packer.pack();
        const std::vector<PackItem> &items = packer.items();
        QCOMPARE(items.size(), widths.size());
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].index, int(i));
            const double w = items[i].width(), d = items[i].depth();
            QVERIFY(items[i].turned ? (qFuzzyCompare(w, depths[i]) && qFuzzyCompare(d, widths[i]))
                                    : (qFuzzyCompare(w, widths[i]) && qFuzzyCompare(d, depths[i])));
            for (std::size_t j = i + 1; j < items.size(); ++j)
                QVERIFY2(!overlap(items[i], items[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            minX = std::min(minX, items[i].min.x), maxX = std::max(maxX, items[i].max.x);
            minY = std::min(minY, items[i].min.y), maxY = std::max(maxY, items[i].max.y);
        }
        QVERIFY(qAbs((minX + maxX) / 2 - 50) < 1e-9);
        QVERIFY(qAbs((minY + maxY) / 2 - 75) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(PlatePackerTest)
#include "test_plate_packer.moc"
