// Printers chosen one after another in the printer picker, as the user
// switches between them: each leaves the panel with its own lists and
// limits, never with those of the printer chosen before.

#include "app/RedEzuzaru.h"
#include "app/core/PrinterCatalogue.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/support/TestWindowSize.h"
#include "tests/panel_support/PanelPrinter.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

QtMessageHandler defaultHandler = nullptr;
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Whether the program leaves the widget on show: neither it nor a parent
// is hidden, a page that a stack keeps behind its current one aside.
bool offered(const QWidget *x, const QWidget *window)
{
    for (const QWidget *w = x; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

// The item lists of the combos the panel offers and the limits of its
// number fields, by object name; the printer pickers are left out, their
// lists are the printers, not the printer's.
QMap<QString, QString> listsAndLimits(const RedEzuzaru &w)
{
    QMap<QString, QString> state;
    for (const QWidget *x : w.findChildren<QWidget *>()) {
        if (!offered(x, &w))
            continue;
        const QString name = x->objectName();
        if (auto *combo = qobject_cast<const QComboBox *>(x)) {
            if (name.startsWith(QLatin1String("cbb_")) && !name.startsWith(QLatin1String("cbb_SelectPrinter")))
                state[name] = items(combo).join(QLatin1Char('|'));
        } else if (auto *real = qobject_cast<const QDoubleSpinBox *>(x)) {
            state[name] = QStringLiteral("%1..%2").arg(real->minimum()).arg(real->maximum());
        } else if (auto *whole = qobject_cast<const QSpinBox *>(x)) {
            state[name] = QStringLiteral("%1..%2").arg(whole->minimum()).arg(whole->maximum());
        }
    }
    return state;
}

// The model codes the picker can offer, in catalogue order, of printers
// with a plate: the Wi-Fi box's row picks the printer behind the box, not a
// model of its own (the print flow test follows that road).
QStringList catalogueCodes()
{
    QFile file(voz::printerCatalogueResource());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList codes;
    for (const PrinterModelRecord &model : voz::readPrinterCatalogue(file.readAll()))
        if (!model.File3wModelName.isEmpty() && model.PrintAreaWidth.toDouble() > 0 && !codes.contains(model.File3wModelName))
            codes << model.File3wModelName;
    return codes;
}

const QStringList zuCopperMaterials{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble"};
const QStringList largeCopperMaterials{"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG",
                                       "PLA",       "Tough PLA",        "Water_Soluble"};

} // namespace

class TestPrinterSequence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoNozzleListsAfterAnyPrinter_data();
    void twoNozzleListsAfterAnyPrinter();
    void layerLimitsAfterANozzleChoice();
    void everyPrinterWhateverCameBefore();
    void layerLimitsOfTheDiameter_data();
    void layerLimitsOfTheDiameter();
};

void TestPrinterSequence::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    RedEzuzaru &w = sharedMainWindow();
    drawPlateViewPlain(w);
    w.resize(testWindowSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A desktop activates the shown window, which finishes its layout.
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    w.connectSettingSignals();
}

// The two-nozzle printers start on their first nozzle type (copper): both
// nozzles list that type's materials and either nozzle can print supports.
void TestPrinterSequence::twoNozzleListsAfterAnyPrinter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("materials");
    const QStringList befores{"ts1FPEA0", "ts1SW0A0", "zu1DA3V0", "de1ZE1Z0", "ts1CP0A0", "vo1VE7D0"};
    for (const QString &chosen : {QStringLiteral("zu1DA3V0"), QStringLiteral("de1ZE1Z0")}) {
        for (const QString &before : befores) {
            if (before != chosen)
                QTest::addRow("%s after %s", qPrintable(chosen), qPrintable(before))
                    << before << chosen << (chosen == QLatin1String("zu1DA3V0") ? zuCopperMaterials : largeCopperMaterials);
        }
    }
}

void TestPrinterSequence::twoNozzleListsAfterAnyPrinter()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QStringList, materials);
    RedEzuzaru &w = sharedMainWindow();
    QVERIFY(choosePrinterInPicker(w, before));
    QVERIFY(choosePrinterInPicker(w, chosen));

    QCOMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Copper"));
    QCOMPARE(items(w.cbb_materialProfile2).join(QLatin1Char('|')), materials.join(QLatin1Char('|')));
    QCOMPARE(items(w.cbb_SupportExtruder).join(QLatin1Char('|')), QStringLiteral("Extruder 1(Left)|Extruder 2(Right)"));
}

// A nozzle type chosen on a two-nozzle printer narrows its layer heights;
// the printer chosen next has its own limits.
void TestPrinterSequence::layerLimitsAfterANozzleChoice()
{
    RedEzuzaru &w = sharedMainWindow();
    QVERIFY(choosePrinterInPicker(w, "ts1SW0A0"));
    QVERIFY(choosePrinterInPicker(w, "ts1CP0A0"));
    const QMap<QString, QString> own = listsAndLimits(w);

    QVERIFY(choosePrinterInPicker(w, "de1ZE1Z0"));
    QTest::mouseClick(w.btn_NozzleSetting, Qt::LeftButton);
    QVERIFY(chooseComboItem(w.cbb_nozzleType, "Hardened Steel"));
    QVERIFY(chooseComboItem(w.cbb_nozzleType, "Copper"));
    QCOMPARE(w.lne_LayerHeight->minimum(), 0.2);

    QVERIFY(choosePrinterInPicker(w, "ts1CP0A0"));
    const QMap<QString, QString> after = listsAndLimits(w);
    for (const char *field : {"lne_LayerHeight", "lne_FirstLayerHeight"})
        QCOMPARE(after.value(field), own.value(field));
}

// The layer-height limits a printer's start diameter brings, after a
// printer that narrowed or widened them.
void TestPrinterSequence::layerLimitsOfTheDiameter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("firstLayer");
    QTest::newRow("ts1JA0A0 after zu1DA3V0") << "zu1DA3V0" << "ts1JA0A0" << "0.02..0.4" << "0.02..0.4";
    QTest::newRow("ts1JPXA0 after ts1FPEA0") << "ts1FPEA0" << "ts1JPXA0" << "0.02..0.4" << "0.2..0.35";
    QTest::newRow("ts1FPEA0 after ts1JA0A0") << "ts1JA0A0" << "ts1FPEA0" << "0.05..0.4" << "0.2..0.35";
    QTest::newRow("zu1DA3V0 after ts1JPXA0") << "ts1JPXA0" << "zu1DA3V0" << "0.2..0.4" << "0.02..0.4";
}

void TestPrinterSequence::layerLimitsOfTheDiameter()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QString, layer);
    QFETCH(QString, firstLayer);
    RedEzuzaru &w = sharedMainWindow();
    QVERIFY(choosePrinterInPicker(w, before));
    QVERIFY(choosePrinterInPicker(w, chosen));
    auto limits = [](const QDoubleSpinBox *box) {
        return QStringLiteral("%1..%2").arg(box->minimum()).arg(box->maximum());
    };
    QCOMPARE(limits(w.lne_LayerHeight), layer);
    QCOMPARE(limits(w.lne_FirstLayerHeight), firstLayer);
}

// Every printer the picker offers, chosen in three orders: its lists and
// limits are those of the first time it was chosen.
void TestPrinterSequence::everyPrinterWhateverCameBefore()
{
    RedEzuzaru &w = sharedMainWindow();
    const QStringList codes = catalogueCodes();
    QVERIFY(codes.size() > 5);
    const int n = codes.size();
    QVector<QList<int>> orders(3);
    for (int i = 0; i < n; ++i) {
        orders[0] << i;
        orders[1] << n - 1 - i;
        orders[2] << (i * 7) % n;
    }

    QMap<QString, QMap<QString, QString>> first;
    QMap<QString, QString> firstAfter;
    QStringList differences;
    QString previous = QStringLiteral("start");
    for (const QList<int> &order : orders) {
        for (int i : order) {
            const QString &code = codes.at(i);
            QVERIFY2(choosePrinterInPicker(w, code), qPrintable(code));
            const QMap<QString, QString> state = listsAndLimits(w);
            if (!first.contains(code)) {
                first[code] = state;
                firstAfter[code] = previous;
            } else {
                for (auto it = state.cbegin(); it != state.cend(); ++it) {
                    const QString was = first[code].value(it.key());
                    if (was != it.value())
                        differences << QStringLiteral("%1 after %2: %3 is %4, after %5 it was %6")
                                           .arg(code, previous, it.key(), it.value(), firstAfter[code], was);
                }
            }
            previous = code;
        }
    }
    for (const QString &difference : differences)
        qWarning("%s", qPrintable(difference));
    QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("%1 lists or limits follow the printer chosen before")
                                                   .arg(differences.size())));
}

QTEST_MAIN(TestPrinterSequence)
#include "test_printer_sequence.moc"
