// Start state of the information, slicing-parameter and nozzle-setting pages:
// every input's class, range, step, decimals, value and enabled state, the
// number locale of the parameter page, the naming of the information labels,
// and screenshots for a look by eye.

#include "ExpectedInputs.h"
#include "InformationValueLabels.h"
#include "MainWindowForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QtTest>

// One form is built for the whole run and only read by the tests. Those that type values, change
// the locale or move the panel build a form of their own, so the start values stay intact whatever
// the order of the tests.
class TestParameterPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { form = new MainWindowForm(); }
    void cleanupTestCase() { delete form; }

    void inputStartsAsDesigned_data();
    void inputStartsAsDesigned();
    void decimalPointUnderAnySystemLocale();
    void infillOverlapShowsThreeDecimals();
    void typedValuesAreNotSnappedToTheStep();
    void valueLabelsAndOnlyThemContainValue();
    void angleTextsShowDegrees();
    void screenshots();

private:
    MainWindowForm *form = nullptr;
};

void TestParameterPages::inputStartsAsDesigned_data()
{
    QTest::addColumn<int>("row");
    // The counter follows the table's order, so the first input gets 0 and the test function finds
    // the same entry again by index.
    int row = 0;
    for (const ExpectedInput &input : expectedInputs)
        QTest::newRow(input.name) << row++;
}

void TestParameterPages::inputStartsAsDesigned()
{
    QFETCH(int, row);
    const ExpectedInput &expected = expectedInputs[row];
    QWidget *widget = form->find(expected.name);
    QVERIFY2(widget, expected.name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(expected.className));
    QCOMPARE(widget->isEnabled(), expected.enabled);
    if (expected.toolTip)
        QCOMPARE(widget->toolTip(), QString::fromUtf8(expected.toolTip));
    // The unit is drawn by the style as a picture, never as a suffix.
    const QString sheet = widget->styleSheet();
    // An empty picture name marks an input without a unit. The first character is read directly,
    // so the table must hold an empty string there and not a null pointer.
    if (*expected.unitPicture) {
        const QString picture = QStringLiteral("url(:/REDEzuzaru/Resource/%1.png)").arg(QLatin1String(expected.unitPicture));
        QVERIFY2(sheet.contains(picture), qPrintable(sheet));
        // The style sheet can name a picture that is not among the resources and still be
        // accepted, so the file itself is checked as well.
        QVERIFY(QFile::exists(QStringLiteral(":/REDEzuzaru/Resource/%1.png").arg(QLatin1String(expected.unitPicture))));
    } else {
        QVERIFY(!sheet.contains(QLatin1String("SpinBox_")));
    }

    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // The table holds its numbers as floating point for both kinds of spin box, hence the
        // casts for the integer box.
        QCOMPARE(spin->minimum(), int(expected.minimum));
        QCOMPARE(spin->maximum(), int(expected.maximum));
        QCOMPARE(spin->singleStep(), int(expected.step));
        QCOMPARE(spin->value(), int(expected.value));
        QVERIFY(spin->prefix().isEmpty() && spin->suffix().isEmpty());
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(widget)) {
        // The decimals matter beyond display, as a double spin box rounds its range and value to
        // them. QCOMPARE compares doubles with a small tolerance, so a step such as 0.1 need not
        // match to the last bit.
        QCOMPARE(dspin->decimals(), expected.decimals);
        QCOMPARE(dspin->minimum(), expected.minimum);
        QCOMPARE(dspin->maximum(), expected.maximum);
        QCOMPARE(dspin->singleStep(), expected.step);
        QCOMPARE(dspin->value(), expected.value);
        QVERIFY(dspin->prefix().isEmpty() && dspin->suffix().isEmpty());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // For a combo box the table's value is the index of the selected entry; for a button,
        // below, any value other than 0 means checked.
        QCOMPARE(combo->currentIndex(), int(expected.value));
        QVERIFY(!combo->isEditable());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->isChecked(), expected.value != 0);
    }
}

// The parameter page carries the en_US locale, so a German system locale
// (comma as decimal separator) changes nothing in the boxes.
void TestParameterPages::decimalPointUnderAnySystemLocale()
{
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // default is changed.
    const QLocale systemDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Widgets take up the default locale when they are created, so the form is built while German
    // is in force. The old default is restored straight afterwards, before any check can fail and
    // leave the function.
    MainWindowForm german;
    QLocale::setDefault(systemDefault);

    auto *layerHeight = german.find<QDoubleSpinBox>("lne_LayerHeight");
    QCOMPARE(layerHeight->text(), QStringLiteral("0.30"));
    // The keys go to the line edit inside the spin box, where a user's typing also lands, so the
    // text passes through the box's own validation.
    QLineEdit *edit = layerHeight->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0.15"));
    // Typed text is normally evaluated when the user presses Enter or leaves the box; this call
    // evaluates it at once.
    layerHeight->interpretText();
    QCOMPARE(layerHeight->value(), 0.15);
    QCOMPARE(german.find<QDoubleSpinBox>("lne_RestartComp")->textFromValue(-20.0), QStringLiteral("-20.0"));
}

void TestParameterPages::infillOverlapShowsThreeDecimals()
{
    // The number of decimals shows in the trailing zeros: 0.1 with three decimals reads "0.100",
    // and 1 with two reads "1.00".
    QCOMPARE(form->find<QDoubleSpinBox>("lne_InfillOverlap")->text(), QStringLiteral("0.100"));
    QCOMPARE(form->find<QDoubleSpinBox>("lne_DetailThreshold")->text(), QStringLiteral("0.010"));
    QCOMPARE(form->find<QDoubleSpinBox>("lne_SideFanHeight_value")->text(), QStringLiteral("1.00"));
}

// Single steps guide the arrows only; typed values within range stay.
void TestParameterPages::typedValuesAreNotSnappedToTheStep()
{
    MainWindowForm fresh;
    auto *overhang = fresh.find<QSpinBox>("lne_SupportsOverhangthreshold");
    overhang->setValue(47);
    QCOMPARE(overhang->value(), 47);
    auto *layer = fresh.find<QDoubleSpinBox>("lne_LayerHeight");
    layer->setValue(0.33);
    QCOMPARE(layer->value(), 0.33);
    auto *detail = fresh.find<QDoubleSpinBox>("lne_DetailThreshold");
    // Rounding to three decimals turns 0.0004 into 0.000, and the lower end of the range then
    // lifts it to 0.001. Values are still limited to the range, then, though not to the steps.
    detail->setValue(0.0004);
    QCOMPARE(detail->value(), 0.001);
}

// The information routine fills every label whose name contains "Value";
// captions and headings must never match, and every value label must.
void TestParameterPages::valueLabelsAndOnlyThemContainValue()
{
    struct Page
    {
        const char *scrollArea;
        QSet<QString> values;
    };
    // Sets make the comparison independent of the order of the labels on the page and in the
    // lists.
    QSet<QString> basic, advanced;
    for (const char *name : basicPageValueLabels)
        basic.insert(QString::fromLatin1(name));
    for (const char *name : advancedPageValueLabels)
        advanced.insert(QString::fromLatin1(name));
    // The one value label of the advanced page named without "Value".
    const QString exception = QStringLiteral("lbl_NozzleFirstLayerTemp");
    // The special case is confirmed first: if this label left the list, the exemption below would
    // no longer stand for anything.
    QVERIFY(advanced.contains(exception));

    for (const Page &page : {Page{"scrollArea_ObjectInfo", basic}, Page{"scrollArea_ObjectInfo_Pro", advanced}}) {
        QSet<QString> named;
        const auto labels = form->find(page.scrollArea)->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            const QString name = label->objectName();
            // Both directions are covered: names with "Value" are collected and compared with the
            // list afterwards, while a label without it must not be in the list, except for the
            // one exemption.
            if (name.contains(QLatin1String("Value")))
                named.insert(name);
            else if (name != exception)
                QVERIFY2(!page.values.contains(name), qPrintable(name));
        }
        QSet<QString> expected = page.values;
        expected.remove(exception);
        QCOMPARE(named, expected);
        // This also covers the exempted label, which was taken out of the comparison above and
        // would otherwise not be looked for.
        for (const QString &name : page.values)
            QVERIFY2(form->find<QLabel>(name.toLatin1().constData()), qPrintable(name));
    }
    // A name entered twice in a list collapses in the set and lowers the count, so the fixed sizes
    // reveal duplicates as well as lost entries.
    QCOMPARE(basic.size(), 47);
    QCOMPARE(advanced.size(), 110);
}

// Angles are degrees, not degrees Celsius.
void TestParameterPages::angleTextsShowDegrees()
{
    auto *angle = form->find<QComboBox>("cbb_wallDirections");
    // Without the count, an empty box would pass, since the loop would then check nothing.
    QCOMPARE(angle->count(), 4);
    for (int i = 0; i < angle->count(); ++i)
        QVERIFY2(angle->itemText(i).endsWith(QChar(0x00B0)), qPrintable(angle->itemText(i)));
    QCOMPARE(form->find<QLabel>("lbl_SupportsOverhangThresholdValue")->text(), QStringLiteral("45°"));
    QCOMPARE(form->find<QLabel>("lbl_SupportsOverhangThresholdValue_Pro")->text(), QStringLiteral("45°"));
}

void TestParameterPages::screenshots()
{
    MainWindowForm shown;
    QStackedWidget *panel = shown.ui.panel;
    // The side panel alone, at its widest, so that no 3D view is created.
    panel->setParent(nullptr);
    // Once it has no parent, the panel is a window of its own and no layout sets its size, so it
    // is given one here.
    panel->resize(370, 725);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    const QString folder = QStringLiteral(VOZ_APP_DIR "/../screenshots");
    QVERIFY(QDir().mkpath(folder));
    // Events are processed first so that a page switch or scroll has taken effect in the picture.
    // A failed check inside returns only from this lambda: the test is marked as failed, but the
    // remaining pictures are still taken.
    auto save = [&](const QString &name) {
        QCoreApplication::processEvents();
        const QImage picture = panel->grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(folder + QLatin1Char('/') + name));
    };

    QScrollBar *bar = shown.ui.scrollArea_slicerSetting->verticalScrollBar();
    panel->setCurrentWidget(shown.ui.page_5);
    bar->setValue(bar->minimum());
    save(QStringLiteral("parameters_top.png"));
    // The range is known only once the page has been laid out, which the first save has brought
    // about. A maximum of 0 would mean that nothing scrolls and the three parameter pictures would
    // be alike.
    QVERIFY(bar->maximum() > 0);
    // The cleaning walls, with their grey unit pictures and nozzle markers nearby.
    shown.ui.scrollArea_slicerSetting->ensureWidgetVisible(shown.ui.lne_wallPositionX_1, 0, 300);
    save(QStringLiteral("parameters_middle.png"));
    bar->setValue(bar->maximum());
    save(QStringLiteral("parameters_bottom.png"));

    panel->setCurrentWidget(shown.ui.page_ObjectInfo);
    save(QStringLiteral("information_basic.png"));
    panel->setCurrentWidget(shown.ui.page_ObjectInfoPro);
    save(QStringLiteral("information_advanced.png"));
    panel->setCurrentWidget(shown.ui.page_NozzleSetting);
    save(QStringLiteral("nozzle_settings.png"));
    // Giving the panel back to the form's window restores its owner, which then deletes it at the
    // end of the test.
    panel->setParent(&shown.window);
}

QTEST_MAIN(TestParameterPages)
#include "test_parameter_pages.moc"
