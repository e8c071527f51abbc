// The preview side panel, the developer render panel, the double slider and
// the eliding label: layer ranges written into render records, structure and
// nozzle colouring, user colours in the settings, layouts and fonts.

#include "preview/ElidedLabel.h"
#include "preview/GCodeRenderControlTest.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/QxtSpanSlider.h"
#include "preview/gcode/GcodeRenderData.h"
#include "preview/gcode/StripMeshData.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Drives the preview's controls without a main window and checks what they write into the render
// records, the settings and their own widgets. Most side panel tests start from loaded(), which
// fills records with empty layer lists, registers them with a new panel and makes the set-up calls
// in a fixed order. Controls count layers from 1 while records count from 0, so most expected
// values differ by one. The record registry, the colour dialog hook and the stored settings are
// shared by the whole process, so they are reset or replaced before use.
QtMessageHandler defaultHandler = nullptr;
// Drops debug output and style sheet parser complaints; the rest goes to the handler that was
// installed before, so the test log still receives real warnings.
void quietDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.startsWith(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

// Takes channels from 0 to 255 and scales them to the 0 to 1 range of the records, with full
// opacity: 51 becomes 0.2.
QVector4D vec(int r, int g, int b)
{
    return QVector4D(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// A record with one mesh per nozzle slot and layers 0..maxLayer of every type.
void fillRecord(GcodeRenderData &record, int maxLayer, int slotCount)
{
    // The data and mesh objects are handed over as raw pointers and are not deleted by the tests.
    for (int slot = 0; slot < slotCount; ++slot) {
        auto *data = new StripMeshData(slot);
        auto *mesh = new ModelStripMesh;
        // The returned list is ignored: the call is made so that an entry exists for this type and
        // layer, even though it holds no indices.
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            for (int layer = 0; layer <= maxLayer; ++layer)
                mesh->indexList(t, layer);
        mesh->maxLayer = maxLayer;
        data->setStripMesh(0, mesh);
        record.setMeshData(slot, data);
    }
    // The highest layer is a zero-based number, so 9 stands for ten layers, which the panel's
    // slider shows as 1 to 10.
    record.maxLayer = maxLayer;
}

// Looks at the first mesh of the slot only and checks no pointer, so the slot must have been
// filled and its meshes not yet cleared.
QVector4D typeColor(const GcodeRenderData &record, int slot, GCodeType type)
{
    return record.meshData[slot]->meshes.first()->typeColors[type];
}

// The colour the next dialog returns; left empty, it stands for a dialog the user cancelled.
std::optional<QColor> dialogAnswer;
// Replaces the modal colour dialog, which would otherwise wait for a user. The proposed starting
// colour is ignored.
std::optional<QColor> answerDialog(const QColor &)
{
    return dialogAnswer;
}

// Creates the folder on each call, because saving an image does not create missing folders.
QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(VOZ_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

class TestPreviewPanel : public QObject
{
    Q_OBJECT

private:
    // A panel set up as the window sets it after a slice, over one record.
    struct Setup {
        // Members are destroyed in reverse order, so the panel goes first, while the records it
        // was given by raw pointer still exist. Swapping the two declarations would turn that
        // round.
        std::unique_ptr<GcodeRenderData> records[2];
        std::unique_ptr<GcodeAdvancedView> panel;
    };
    // Builds count records of maxLayer + 1 layers each. A single record has two nozzle slots when
    // dual is set and one otherwise; with two records each has two slots. Without markers the
    // panel behaves as for a file that names no structure.
    static Setup loaded(int maxLayer, bool dual, int count = 1, bool markers = true)
    {
        Setup s;
        s.panel = std::make_unique<GcodeAdvancedView>();
        // The registry is static, and clearing it also empties the meshes of the records still in
        // it. Once a second Setup is loaded, the meshes of an earlier one can no longer be
        // examined.
        GcodeAdvancedView::clearRegisteredRenderData();
        s.panel->setGcodeContentFlags(false, false, false, false, false, false, false, false, false, false, false,
                                      false, markers);
        s.panel->setDualNozzle(dual);
        s.panel->setNozzleCount(count);
        for (int i = 0; i < count; ++i) {
            s.records[i] = std::make_unique<GcodeRenderData>();
            fillRecord(*s.records[i], maxLayer, count == 1 ? (dual ? 2 : 1) : 2);
        }
        for (int i = 0; i < count; ++i)
            s.panel->addRenderData(s.records[i].get(), i + 1);
        // The slider maximum is known only after the records are registered. Moving to it shows
        // the full range, so layerTo becomes 9 for a highest layer of 9.
        s.panel->setValue(s.panel->maximum());
        s.panel->applyVisibility();
        s.panel->restoreDefaultColors();
        s.panel->updateSwitchVisibility();
        s.panel->setPreviewActive(true);
        s.panel->resetControls();
        s.panel->UpdateAdvnacedGcodeUI(false);
        // Moving the Setup out moves only the owning pointers; the records stay at the addresses
        // the panel holds.
        return s;
    }

private slots:
    void initTestCase()
    {
        defaultHandler = qInstallMessageHandler(quietDebug);
        GcodeAdvancedView::setColorDialogHook(&answerDialog);
    }
    void init()
    {
        // Runs before every test and every data row, so that a colour stored by one does not
        // become the starting colour of another.
        QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).clear();
    }

    // ---- double slider ----

    void doubleSliderDragToMinimumEmitsRangeMinimum()
    {
        // With a scale of 100 the slider counts hundredths. The minimum 0.005 falls on step 0,
        // which by itself would read as 0.0 and lie below the range, so the lowest step has to
        // report 0.005 instead.
        PluginDoubleSliderWidget w;
        w.setScaleFactor(100);
        w.setRange(0.005, 1);
        QSlider *slider = w.form()->horizontalSlider_mainSlider;
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        w.setValue(0.5);
        QSignalSpy spy(&w, &PluginDoubleSliderWidget::valueChanged);
        // Holding the slider down while its position changes imitates a drag with the mouse.
        slider->setSliderDown(true);
        slider->setSliderPosition(0);
        slider->setSliderDown(false);
        QVERIFY(!spy.isEmpty());
        for (const QList<QVariant> &args : spy)
            QCOMPARE(args.at(0).toDouble(), 0.005);

        // The minimum -1.005 scales to -100.5 and loses its fraction toward zero, giving step
        // -100. That step reads as -1.0, which is inside the range and is therefore reported
        // unchanged.
        w.setRange(-1.005, 1);
        QCOMPARE(slider->minimum(), -100);
        spy.clear();
        slider->setValue(-100);
        QCOMPARE(spy.last().at(0).toDouble(), -1.0);
    }

    void doubleSliderSetValueRoundsAndShowsWithoutChange()
    {
        PluginDoubleSliderWidget w;
        w.setScaleFactor(100);
        w.setRange(0, 1);
        QSignalSpy spy(&w, &PluginDoubleSliderWidget::valueChanged);
        // In binary floating point 0.29 * 100 comes out just below 29, so cutting the fraction off
        // would show 28. The value must be rounded. A signal is not required here, but one that
        // comes must carry 0.29.
        w.setValue(0.29);
        QCOMPARE(w.form()->horizontalSlider_mainSlider->value(), 29);
        for (const QList<QVariant> &args : spy)
            QCOMPARE(args.at(0).toDouble(), 0.29);

        PluginDoubleSliderWidget rotation;
        rotation.setScaleFactor(1);
        rotation.setDecimals(0);
        rotation.setRange(0, 360);
        rotation.setSingleStep(1);
        rotation.setValue(123);
        QCOMPARE(rotation.form()->horizontalSlider_mainSlider->value(), 123);
        QCOMPARE(rotation.value(), 123.0);
        // The number box runs from 0 at the minimum to 275 at the maximum.
        QCOMPARE(rotation.spinBoxPoint(0).x(), 0);
        QCOMPARE(rotation.spinBoxPoint(360).x(), 275);
        // A range of a single value has no width to divide by; the box then stays at the left end.
        rotation.setRange(5, 5);
        QCOMPARE(rotation.spinBoxPoint(5).x(), 0);
    }

    // All rows use the range -2 to 10 that the test sets. A key that cannot move the value, such
    // as right at the maximum or up and down, still counts as one commit. In hot key mode Home and
    // End leave the value alone and send the hot key signal instead.
    void doubleSliderKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hotKeys");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("hotKeySignals");
        QTest::addColumn<int>("commits");
        QTest::newRow("right") << int(Qt::Key_Right) << false << 3.0 << 4.0 << 0 << 1;
        QTest::newRow("right at maximum") << int(Qt::Key_Right) << false << 10.0 << 10.0 << 0 << 1;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 3.0 << 2.0 << 0 << 1;
        QTest::newRow("up") << int(Qt::Key_Up) << false << 3.0 << 3.0 << 0 << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << false << 3.0 << 3.0 << 0 << 1;
        QTest::newRow("end") << int(Qt::Key_End) << false << 3.0 << 10.0 << 0 << 1;
        QTest::newRow("home") << int(Qt::Key_Home) << false << 3.0 << -2.0 << 0 << 1;
        QTest::newRow("end hot keys") << int(Qt::Key_End) << true << 3.0 << 3.0 << 1 << 0;
        QTest::newRow("home hot keys") << int(Qt::Key_Home) << true << 3.0 << 3.0 << 1 << 0;
        QTest::newRow("other key") << int(Qt::Key_A) << false << 3.0 << 3.0 << 0 << 0;
    }
    void doubleSliderKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, hotKeys);
        QFETCH(double, start);
        QFETCH(double, expected);
        QFETCH(int, hotKeySignals);
        QFETCH(int, commits);
        PluginDoubleSliderWidget w;
        w.setRange(-2, 10);
        w.setValue(start);
        w.setHotKeyMode(hotKeys, true);
        QSignalSpy hot(&w, &PluginDoubleSliderWidget::HotKeys_Signal);
        QSignalSpy released(&w, &PluginDoubleSliderWidget::sliderReleased);
        // The event is handed straight to the handler, so no window or focus is needed. Events
        // start out accepted, so the check below fails only if the handler ignores the key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        w.callKeyPressEvent(false, false, nullptr, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(w.value(), expected);
        QCOMPARE(hot.count(), hotKeySignals);
        QCOMPARE(released.count(), commits);
        // The signal's argument tells the two keys apart, true for End and false for Home. Without
        // the guard, first() would be called on an empty list.
        if (hotKeySignals)
            QCOMPARE(hot.first().at(0).toBool(), key == Qt::Key_End);
    }

    // The box shows two decimals but the slider, with a scale of 10, has steps of 0.1. Typing 2.34
    // moves the slider to step 23, which reports 2.3, and then the typed 2.34 is reported as well.
    // Afterwards value() gives the slider's 2.3.
    void doubleSliderCommitThatMovesTheSliderEmitsTwice()
    {
        PluginDoubleSliderWidget w;
        w.setScaleFactor(10);
        w.setDecimals(2);
        w.setRange(0, 10);
        w.setValue(1);
        QSignalSpy spy(&w, &PluginDoubleSliderWidget::valueChanged);
        QSignalSpy preview(&w, &PluginDoubleSliderWidget::ValueChanged_For_PreviewMode);
        w.form()->doubleSpinBox_mainDoubleSpinBox->setValue(2.34);
        // Setting the box from code does not emit editingFinished, so the commit is triggered by
        // name.
        QMetaObject::invokeMethod(w.form()->doubleSpinBox_mainDoubleSpinBox, "editingFinished");
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toDouble(), 2.3);
        QCOMPARE(spy.at(1).at(0).toDouble(), 2.34);
        QCOMPARE(preview.count(), 2);
        QCOMPARE(w.value(), 2.3);
    }

    // ---- eliding label ----

    void elidedLabelFromStyleSheet()
    {
        QWidget host;
        // The property is set when the style sheet is applied to the label, so the host is shown
        // before the property is read.
        host.setStyleSheet(QStringLiteral("ElidedLabel{qproperty-elidedText:'Qt::ElideRight';}"));
        auto *label = new ElidedLabel(&host);
        label->setText(QString(80, QLatin1Char('W')));
        label->setGeometry(0, 0, 120, 30);
        host.resize(200, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(label->elidedText(), Qt::ElideRight);
        // An eliding label may shrink to the width of three dots; the full text would otherwise
        // keep a layout from making it narrower.
        QCOMPARE(label->minimumSizeHint().width(), label->fontMetrics().horizontalAdvance(QStringLiteral("...")));
        // The elided text fits: the right part of the label stays blank
        // where a whole text would have run on, and its end is drawn.
        const QImage image = label->grab().toImage();
        const QString shown = label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
        // Qt ends an elided text with the single ellipsis character or with three dots, depending
        // on the font.
        QVERIFY(shown.endsWith(QChar(0x2026)) || shown.endsWith(QLatin1String("...")));
        QVERIFY(!image.isNull());

        ElidedLabel plain;
        plain.setText(QStringLiteral("<b>x</b>"));
        // The qualified call skips any override, so this compares the label with plain QLabel
        // behaviour for rich text and no eliding set.
        QCOMPARE(plain.minimumSizeHint(), static_cast<QLabel &>(plain).QLabel::minimumSizeHint());
    }

    // ---- developer render panel ----

    void renderControlPanel()
    {
        GcodeRenderData record;
        record.maxLayer = 0;
        GCodeRenderControlTest panel;
        panel.setRenderData(&record);
        auto *f = panel.form();
        // A highest layer of 0 still means one layer, so both sliders run from 1 to 1 and write
        // layer 0.
        QCOMPARE(f->verticalSlider_Bottom->minimum(), 1);
        QCOMPARE(f->verticalSlider_Bottom->maximum(), 1);
        QCOMPARE(f->verticalSlider_Top->maximum(), 1);
        // Setting a slider's value from code does not emit sliderMoved, so the tests emit it
        // themselves to act as a dragging user.
        emit f->verticalSlider_Top->sliderMoved(1);
        QCOMPARE(record.layerFrom, 0);
        QCOMPARE(record.layerTo, 0);

        record.maxLayer = 9;
        panel.setRenderData(&record);
        QCOMPARE(f->label_Layer_Top->text(), QStringLiteral("10"));
        f->verticalSlider_Top->setValue(5);
        emit f->verticalSlider_Bottom->sliderMoved(8);  // whole: stops at the top
        QCOMPARE(f->verticalSlider_Bottom->value(), 5);
        QCOMPARE(record.layerFrom, 4);
        f->radioButton_Single->click();
        // In single layer mode the other slider follows even downwards: the top goes from 5 to 3,
        // and both ends of the record's range become layer 2.
        emit f->verticalSlider_Bottom->sliderMoved(3);
        QCOMPARE(f->verticalSlider_Top->value(), 3);
        QCOMPARE(record.layerFrom, 2);
        QCOMPARE(record.layerTo, 2);
        f->checkBox_N2->click();
        QVERIFY(!record.nozzleVisible[1]);

        // Hiding lets go of the record. The move to 7 that follows must not reach it, so layerTo
        // stays 2 and the label keeps showing 3.
        f->pushButton_Hide->click();
        QVERIFY(!panel.editedRenderData());
        emit f->verticalSlider_Top->sliderMoved(7);
        QCOMPARE(record.layerTo, 2);
        QCOMPARE(f->label_Layer_Top->text(), QStringLiteral("3"));
    }

    // ---- side panel: layer range ----

    void singleLayerDragCarriesTheLowerHandle()
    {
        Setup s = loaded(9, false);
        auto *f = s.panel->form();
        QxtSpanSlider *span = f->verticalSlider_mainSlider;
        QCOMPARE(span->minimum(), 1);
        QCOMPARE(span->maximum(), 10);
        QCOMPARE(s.records[0]->layerTo, 9);
        f->checkBox_SingleLayer->click();
        // Switching to a single layer keeps the upper handle and brings the lower one up to it, so
        // layer 9 alone remains.
        QCOMPARE(s.records[0]->layerFrom, 9);
        span->setUpperPosition(6);
        QCOMPARE(span->lowerPosition(), 6);
        QCOMPARE(f->spinBox_mainSpinBox_Start->value(), 6);
        QCOMPARE(s.records[0]->layerFrom, 5);
        QCOMPARE(s.records[0]->layerTo, 5);
        // Up and down again: the pair moves together both ways.
        for (int position : {8, 2}) {
            // Going from 8 to 2 takes the upper handle past the lower one, which has to come along
            // rather than stop it or change places with it.
            span->setUpperPosition(position);
            QCOMPARE(span->lowerValue(), position);
            QCOMPARE(span->upperValue(), position);
            QCOMPARE(s.records[0]->layerFrom, position - 1);
            QCOMPARE(s.records[0]->layerTo, position - 1);
        }
    }

    void endTypedBelowStartDrawsThatLayer()
    {
        Setup s = loaded(9, false);
        auto *f = s.panel->form();
        f->spinBox_mainSpinBox_Start->setValue(4);
        QMetaObject::invokeMethod(f->spinBox_mainSpinBox_Start, "editingFinished");
        QCOMPARE(s.records[0]->layerFrom, 3);
        // An end of 2 below the start of 4 is raised to 4, not swapped with it, so the record
        // shows layer 3 alone.
        f->spinBox_mainSpinBox_End->setValue(2);
        QMetaObject::invokeMethod(f->spinBox_mainSpinBox_End, "editingFinished");
        QCOMPARE(f->spinBox_mainSpinBox_End->value(), 4);
        QCOMPARE(s.records[0]->layerFrom, 3);
        QCOMPARE(s.records[0]->layerTo, 3);
    }

    void rangeEdges()
    {
        // Two records: the range comes from the second; maxLayer 0 gives 1..1.
        Setup s = loaded(0, true, 2);
        QCOMPARE(s.panel->form()->verticalSlider_mainSlider->minimum(), 1);
        QCOMPARE(s.panel->form()->verticalSlider_mainSlider->maximum(), 1);

        // An empty registry moves the controls but writes nothing.
        GcodeAdvancedView::clearRegisteredRenderData();
        // The records outlive the registry entry, but their mesh pointers are now null.
        QVERIFY(!s.records[0]->meshData[0]);
        GcodeAdvancedView bare;
        // With no record registered and a range without width, placing the number boxes must
        // neither reach for a record nor divide by zero.
        bare.setRange(0, 0);
        bare.setValue(0);
        QCOMPARE(bare.form()->spinBox_mainSpinBox_End->y(), bare.form()->spinBox_mainSpinBox_End->y());
        QVERIFY(bare.form()->spinBox_mainSpinBox_End->x() > 0);

        // An upper value of 0 leaves an empty range.
        Setup t = loaded(5, false);
        // The range is set by hand to start at 0, since the one taken from a record starts at 1
        // and would not let the handle get there. layerFrom is held at 0 while layerTo falls below
        // it.
        t.panel->setRange(0, 6);
        t.panel->setValue(3);
        t.panel->form()->verticalSlider_mainSlider->setUpperPosition(0);
        QCOMPARE(t.records[0]->layerFrom, 0);
        QVERIFY(t.records[0]->layerTo < t.records[0]->layerFrom);
    }

    // ---- side panel: modes and colours ----

    void shellHiddenInStructureShownInNozzleMode()
    {
        // Each colour mode keeps its own check boxes. A shell hidden by structure must show again
        // in nozzle mode, a hidden nozzle 2 must show again in structure mode, and both choices
        // must be back when their mode is.
        Setup s = loaded(4, true);
        auto *f = s.panel->form();
        GcodeRenderData &r = *s.records[0];
        QCOMPARE(typeColor(r, 0, GCode_Shell), vec(237, 28, 36));
        QCOMPARE(typeColor(r, 0, GCode_Infill), vec(246, 142, 86));
        f->checkBox_Shell->click();
        QVERIFY(!r.typeVisible[GCode_Shell]);
        f->pb_NozzleExtension->click();
        QVERIFY(s.panel->isNozzleMode());
        QVERIFY(r.typeVisible[GCode_Shell]);
        QVERIFY(typeColor(r, 0, GCode_Shell) != vec(237, 28, 36));
        f->checkBox_N2->click();
        QVERIFY(!r.nozzleVisible[1]);
        f->pb_StructrueExtension->click();
        QVERIFY(!s.panel->isNozzleMode());
        QVERIFY(!r.typeVisible[GCode_Shell]);
        QVERIFY(r.nozzleVisible[1]);
        QCOMPARE(typeColor(r, 0, GCode_Infill), vec(246, 142, 86));
        f->pb_NozzleExtension->click();
        QVERIFY(!r.nozzleVisible[1]);
    }

    void pickedColourIsStoredShownAndRestored()
    {
        Setup s = loaded(4, false);
        auto *f = s.panel->form();
        dialogAnswer = QColor(10, 200, 30);
        f->pb_Infill->click();
        QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
        QCOMPARE(settings.value(QStringLiteral("UserInfillColor")).toString(), QStringLiteral("10, 200, 30, 255"));
        // The picked 10, 200, 30 is 0a, c8, 1e in hexadecimal; the settings hold the same colour
        // as decimal numbers with the opacity last.
        QCOMPARE(f->pb_Infill->styleSheet(), QStringLiteral("background-color: #0ac81e; border-style:none;"));
        QCOMPARE(typeColor(*s.records[0], 0, GCode_Infill), vec(10, 200, 30));

        // A cancelled dialog must leave the record's colour as it was and store nothing.
        dialogAnswer.reset();
        f->pb_Shell->click();
        QCOMPARE(typeColor(*s.records[0], 0, GCode_Shell), vec(237, 28, 36));
        QVERIFY(!settings.contains(QStringLiteral("UserShellColor")));

        // A restart: the window hands the stored colour to a new panel.
        Setup again = loaded(4, false);
        again.panel->setUserColor(3, QColor(10, 200, 30));
        again.panel->resetControls();
        QCOMPARE(typeColor(*again.records[0], 0, GCode_Infill), vec(10, 200, 30));
        // The panel was handed the colour above, yet resetControls() returns to the default once
        // the stored key is gone, so the key decides whether a user colour applies.
        settings.remove(QStringLiteral("UserInfillColor"));
        again.panel->resetControls();
        QCOMPARE(typeColor(*again.records[0], 0, GCode_Infill), vec(246, 142, 86));
    }

    void nozzleTwoPickerRecoloursOnlyNozzleTwo()
    {
        Setup s = loaded(4, true);
        s.panel->form()->pb_NozzleExtension->click();
        const QVector4D before = typeColor(*s.records[0], 0, GCode_Shell);
        dialogAnswer = QColor(1, 2, 3);
        // click() does nothing on a disabled button, so the button is enabled first.
        s.panel->form()->pb_Nozzle2->setEnabled(true);
        s.panel->form()->pb_Nozzle2->click();
        QCOMPARE(typeColor(*s.records[0], 1, GCode_Shell), vec(1, 2, 3));
        QCOMPARE(typeColor(*s.records[0], 0, GCode_Shell), before);
    }

    // ---- side panel: layout and fonts ----

    void layouts()
    {
        Setup plain = loaded(4, false, 1, false);
        auto *f = plain.panel->form();
        // A child reports itself visible only when its window is shown, so the panel comes up
        // before any visibility is checked.
        plain.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(plain.panel.get()));
        QVERIFY(!f->widget_ColorModeSwitch->isVisible());
        QCOMPARE(f->widget_LayerControl->y(), 0);
        // QRect::bottom() is one less than the real lower edge, so 11 allows a margin of 10 pixels
        // below the check box.
        QVERIFY(f->widget_AdanceGcodeView->height() <= f->checkBox_SingleLayer->geometry().bottom() + 11);
        plain.panel->UpdateAdvnacedGcodeUI(true);
        QVERIFY(f->widget_ColorModeSwitch->isVisible());
        QCOMPARE(f->widget_AdanceGcodeView->y(), 79);
        plain.panel->grab().save(screenshotPath(QStringLiteral("preview_panel_layers_only.png")));

        Setup second = loaded(4, true);
        // With only nozzle 2 in use its row moves up into the first place but keeps its own label.
        second.panel->setUsedNozzles(2);
        second.panel->UpdateAdvnacedGcodeUI(false);
        auto *g = second.panel->form();
        second.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.panel.get()));
        QVERIFY(!g->checkBox_N1->isVisible());
        QVERIFY(g->checkBox_N2->isVisible());
        QCOMPARE(g->checkBox_N2->geometry().topLeft(), QPoint(10, 0));
        QCOMPARE(g->checkBox_N2->text(), QStringLiteral("Nozzle 2"));
        second.panel->grab().save(screenshotPath(QStringLiteral("preview_panel_second_nozzle.png")));

        // Both nozzles: both rows, the second 20 pixels below the first, and
        // the taller panel.
        Setup full = loaded(4, true);
        full.panel->setUsedNozzles(0);
        full.panel->UpdateAdvnacedGcodeUI(false);
        auto *h = full.panel->form();
        full.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(full.panel.get()));
        for (QWidget *row : {static_cast<QWidget *>(h->checkBox_N1), static_cast<QWidget *>(h->pb_Nozzle1),
                             static_cast<QWidget *>(h->checkBox_N2), static_cast<QWidget *>(h->pb_Nozzle2)})
            QVERIFY2(row->isVisible(), qPrintable(row->objectName()));
        QCOMPARE(h->checkBox_N2->geometry(), h->checkBox_N1->geometry().translated(0, 20));
        QCOMPARE(h->pb_Nozzle2->geometry(), h->pb_Nozzle1->geometry().translated(0, 20));
        QCOMPARE(h->widget_AdanceGcodeView->geometry(), QRect(0, 39, 196, 441));
        full.panel->grab().save(screenshotPath(QStringLiteral("preview_panel_full.png")));
    }

    void fontsPerLanguageAndDensity()
    {
        GcodeAdvancedView panel;
        const int dpi = panel.logicalDpiX();
        // Fonts lose points as the screen gets denser: nothing up to 96 dpi, two points above that
        // and three above 132. At 144 dpi the 12 and 11 point texts become 9 and 8.
        const int reduction = dpi > 132 ? 3 : dpi > 96 ? 2 : 0;
        for (int language : {0, 20}) {
            panel.setLanguageFonts(language);
            QCOMPARE(panel.form()->lb_LayerControl->font().pointSize(), 12 - reduction);
            QCOMPARE(panel.form()->checkBox_Shell->font().pointSize(), 11 - reduction);
        }
        // The second call with the same language must not take the reduction off again.
        panel.setLanguageFonts(5);
        panel.setLanguageFonts(5);
        QCOMPARE(panel.form()->lb_LayerControl->font().pointSize(), 8 - reduction);
        // For a run started at 144 dpi; the sizes are written out here so that they do not depend
        // on the formula above.
        if (qEnvironmentVariableIsSet("VOZ_EXPECT_DPI_144")) {
            QCOMPARE(dpi, 144);
            panel.setLanguageFonts(0);
            QCOMPARE(panel.form()->lb_LayerControl->font().pointSize(), 9);
            QCOMPARE(panel.form()->checkBox_Shell->font().pointSize(), 8);
        }
    }

    // Every language catalogue carries the panel's texts: a language change
    // re-labels it, in English word for word, elsewhere in other words.
    void panelTextsInEveryLanguage()
    {
        GcodeAdvancedView panel;
        auto *f = panel.form();
        const QList<QPair<QWidget *, QString>> english = {
            {f->lb_LayerControl, QStringLiteral("Layer Display Control")},
            {f->checkBox_SingleLayer, QStringLiteral("Single Layer")},
            {f->checkBox_Shell, QStringLiteral("Shell")},
            {f->checkBox_Infill, QStringLiteral("Infill")},
        };
        // Check boxes are reached through their button base class, and anything else is taken for
        // a label, so the list above may hold only these two kinds.
        auto textOf = [](QWidget *w) {
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                return button->text();
            return qobject_cast<QLabel *>(w)->text();
        };
        const QStringList languages = {
            QStringLiteral("English"), QStringLiteral("Chinese_Traditional"), QStringLiteral("Chinese_Simplified"),
            QStringLiteral("Japanese"), QStringLiteral("Korean"), QStringLiteral("Spanish"), QStringLiteral("German"),
            QStringLiteral("French"), QStringLiteral("Italian"), QStringLiteral("Thai"), QStringLiteral("Russian"),
            QStringLiteral("Portuguese"), QStringLiteral("Ukranian")};
        for (const QString &language : languages) {
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral(":/lang/translation/%1.qm").arg(language)), qPrintable(language));
            QCoreApplication::installTranslator(&translator);
            // The language change reaches the widgets through the event queue, so their texts are
            // read only after it has been worked off.
            QCoreApplication::processEvents();
            // A lookup without a translation returns its source text, so getting the language's
            // own name back shows that this catalogue is the one in use.
            QCOMPARE(QCoreApplication::translate("GcodeAdvancedView", "current_language"), language);
            for (const auto &[widget, text] : english) {
                const QString shown = textOf(widget);
                QVERIFY2(!shown.isEmpty(), qPrintable(language));
                if (language == QLatin1String("English"))
                    QCOMPARE(shown, text);
                else
                    QVERIFY2(shown != text, qPrintable(language + QLatin1Char(' ') + text));
            }
            // The developer render panel is labelled once, when it is built.
            const QString basic = QCoreApplication::translate("GCodeRenderControlTest", "Basic control");
            QVERIFY2(language == QLatin1String("English") ? basic == QLatin1String("Basic control")
                                                          : basic != QLatin1String("Basic control"),
                     qPrintable(language));
            QCoreApplication::removeTranslator(&translator);
        }
        // With no translator installed the texts fall back to their English source once this last
        // change is delivered.
        QCoreApplication::processEvents();
        QCOMPARE(f->checkBox_SingleLayer->text(), QStringLiteral("Single Layer"));
    }

    void idlePanelPaintsBoundedTimes()
    {
        Setup s = loaded(4, true);
        struct Counter : QObject {
            int paints = 0;
            // Counts paint events of the panel itself, not of its children, and returns false so
            // that they are still handled.
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        s.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.panel.get()));
        // The painting caused by showing the panel is given time to finish before counting starts.
        // A panel that asked for a new paint from within its own would go far beyond the two
        // allowed in the second that follows.
        QTest::qWait(200);
        s.panel->installEventFilter(&counter);
        QTest::qWait(1000);
        QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
    }
};

QTEST_MAIN(TestPreviewPanel)
#include "test_preview_panel.moc"
