/*
 * Builds the main window once through the facade and drives that same window through every test,
 * checking widget state, colours, geometry and return values. The helpers put boxes on the plate
 * and reset it. Qt Test runs initTestCase first and cleanup after each test function and each data
 * row, so objects and the basic plate flags don't carry over. Other changes to the window or to
 * globals such as currentPrinter do carry over, and a test that makes them has to undo them
 * itself. Rows from the _data slots feed the slot of the same name without that suffix.
 */
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "app/overlays/Top.h"
#include "app/overlays/TransparentMask.h"
#include "dialogs/FeedBack.h"
#include "dialogs/PreviewModeFunction.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/ObjectContainer.h"
#include "tests/scene/SceneFixtures.h"
#include "view/openGLWidget.h"

#include <QAction>
#include <QColorDialog>
#include <QTimer>
#include <QtTest>

// The main window's states and prompts on one window, as the program builds
// it: status line and tool-bar rule, prepare/preview/tool modes with the
// preview-mode switchers, and the object and extruder glue.
class WindowStatesTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Taken from the facade in initTestCase and not deleted here. The helpers below read it, so
    // none of them may run before that slot.
    RedEzuzaru *w = nullptr;

    ObjectContainer &plate() { return w->objectPreview->container(); }

    // The defaults give a 10 mm cube centred at z = 5, so its underside rests on z = 0. Format and
    // nozzle index are set before the object joins the plate. Tests stop using the returned
    // pointer once clearPlate has run.
    Shape *addObject(const QString &format, int nozzle = 0, const QVector3D &size = {10, 10, 10},
                     const QVector3D &at = {0, 0, 5})
    {
        Shape *shape = makeBox(size, at);
        shape->setImportFormat(format);
        shape->nozzleIndex = nozzle;
        plate().addObject(shape);
        return shape;
    }

    // Brings back the flags that the tool-bar rule reads: not sliced, everything inside, no export
    // running, no print file loaded. These are plain fields, so buttons keep their old state until
    // toolbarChecker runs again.
    void clearPlate()
    {
        plate().deleteAllObjects();
        w->isSliced = false;
        w->allObjectsInside = true;
        w->exportBusy = false;
        w->printFileLoaded = false;
    }

    // Renders the widget into an image and reads one point of it. The coordinates count pixels of
    // that image, which equal widget units only at a device pixel ratio of 1.
    static QColor pixel(QWidget *widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

private slots:
    // If a check here fails, Qt Test skips the test functions, so they can rely on w being set and
    // the window being exposed.
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        // Notices and the scale prompt get fixed answers from these two callbacks, so the run
        // needs no one to click a button.
        w->noticeAnswer = [](int, int) { return 0; };
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // Runs even when a check failed, because a failed QVERIFY or QCOMPARE just returns from the
    // test function. Reset lines at the end of a test body are skipped in that case.
    void cleanup() { clearPlate(); }

    // ------------------------------------------------ status and tool bar

    void emptyPlateAsksForAModel()
    {
        w->toolbarChecker();
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Please load a model..."));
        QCOMPARE(w->progressStatus, 4);
        QCOMPARE(w->Slider_progressbar->value(), 0);
        QVERIFY(w->Slider_progressbar->styleSheet().contains(QLatin1String("sub-page:qlineargradient {background-color:rgb(240, 240, 240)")));
        for (QWidget *button : {w->btn_SaveFile, w->btn_SaveFile_2, w->btn_DeleteFile, w->btn_DeleteFile_2,
                                w->btn_CloneFile, w->btn_Export})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(w->btn_AddFile->isEnabled());
        // isHidden tells whether the widget itself was hidden, whatever its parents do. isVisible
        // would also be false for a widget on a stacked page that isn't current.
        QVERIFY(w->widget_Properties->isHidden());
    }

    void preferencesLeaveTheSliderAlone()
    {
        // Status 0 gives the style to compare with. While applyingPreferences is set, status 1
        // changes the text but must leave this style as it was; once the flag is off, status 2 may
        // restyle the slider.
        w->setProgressStatus(0);
        const QString idle = w->Slider_progressbar->styleSheet();
        w->applyingPreferences = true;
        w->setProgressStatus(1);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Loading model..."));
        QCOMPARE(w->Slider_progressbar->styleSheet(), idle);
        w->applyingPreferences = false;
        w->setProgressStatus(2);
        QVERIFY(w->Slider_progressbar->styleSheet().contains(QLatin1String("rgb(92, 188, 202)")));
        QCOMPARE(w->progressStatus, 2);
        w->setProgressStatus(9);  // unknown: text kept
        // This is the text that status 2 set; status 9 has none of its own and leaves it standing.
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Saving model..."));
    }

    // Saving needs a plate without 3W or GCODE objects and no loaded print file. One such object
    // is enough to block it, as the STL and GCODE row shows, while export stays enabled in each
    // row.
    void savingFollowsThePlate_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<bool>("printFileLoaded");
        QTest::addColumn<bool>("saveEnabled");
        QTest::newRow("models") << QStringList{"STL", "OBJ"} << false << true;
        QTest::newRow("imported print file") << QStringList{"3W"} << false << false;
        QTest::newRow("one print file among models") << QStringList{"STL", "GCODE"} << false << false;
        QTest::newRow("print file loaded") << QStringList{"STL"} << true << false;
    }

    void savingFollowsThePlate()
    {
        QFETCH(QStringList, formats);
        QFETCH(bool, printFileLoaded);
        QFETCH(bool, saveEnabled);
        for (const QString &format : formats)
            addObject(format);
        w->printFileLoaded = printFileLoaded;
        w->toolbarChecker();
        QCOMPARE(w->btn_SaveFile->isEnabled(), saveEnabled);
        QCOMPARE(w->btn_SaveFile_2->isEnabled(), saveEnabled);
        QVERIFY(w->btn_Export->isEnabled());
    }

    // Changes one condition at a time and calls toolbarChecker after each, so every result has a
    // single cause. The last step keeps the objects inside, which shows that a running export
    // alone disables both export and adding files.
    void exportNeedsEveryObjectInside()
    {
        addObject("STL");
        w->allObjectsInside = false;
        w->toolbarChecker();
        QVERIFY(!w->btn_Export->isEnabled());
        w->allObjectsInside = true;
        w->toolbarChecker();
        QVERIFY(w->btn_Export->isEnabled());
        w->exportBusy = true;
        w->toolbarChecker();
        QVERIFY(!w->btn_Export->isEnabled());
        QVERIFY(!w->btn_AddFile->isEnabled());
    }

    void nozzleSwitchOfInformationPanels()
    {
        // Value 3 selects page 2. Value 7 has no page and must keep the current one, which is why
        // it comes second: page 2 is then a known starting point.
        w->switchInfo(3);
        QCOMPARE(w->stackedWidget_objectInfoPro->currentIndex(), 2);
        w->switchInfo(7);
        QCOMPARE(w->stackedWidget_objectInfoPro->currentIndex(), 2);
    }

    void fullWindowMask()
    {
        QCOMPARE(w->slot_ShowFullScreenMask(), voz::WaitEnd::Done);
        QVERIFY(w->transparentMask->isVisible());
        QCOMPARE(w->transparentMask->parentWidget(), w);
        // The mask leaves the top 30 pixels free and one pixel on each other side: 1 + (width - 2)
        // ends at width - 1, and 30 + (height - 31) ends at height - 1.
        QCOMPARE(w->transparentMask->geometry(), QRect(1, 30, w->width() - 2, w->height() - 31));
        QCOMPARE(w->slot_HideFullScreenMask(), voz::WaitEnd::Done);
        QVERIFY(!w->transparentMask->isVisible());
    }

    // -------------------------------------------------------------- modes

    void previewBeforePrepareAsksForPrepare()
    {
        // The plate isn't sliced, so asking for the preview must not leave page 0. The prepare
        // button is made to blink instead and ends in its prompt style.
        Shape *a = addObject("STL");
        Shape *b = addObject("OBJ", 1);
        w->checkAllObjectsStl();
        QVERIFY(!w->widget_PreviewAllMode_STL->isHidden());
        // The spy has to exist before the click, since the signals are sent while the click is
        // still being handled.
        QSignalSpy effect(w->widget_PreviewAllMode_STL, &PreviewModeFunction::Signal_PrepareEffect);
        QElapsedTimer clock;
        clock.start();
        // This call returns only after the blinking is over, so the ten signals can be counted at
        // once. They alternate from false to true and end on true; taking over 2500 ms means more
        // than 250 ms per signal on average.
        w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_PreviewModeSwitch")->click();
        const qint64 took = clock.elapsed();
        QCOMPARE(effect.count(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(effect.at(i).at(0).toBool(), i % 2 == 1);
        QVERIFY2(took > 2500 && took < 6000, qPrintable(QString::number(took)));
        QCOMPARE(w->showObject->currentIndex(), 0);
        QCOMPARE(w->btn_Export->styleSheet(), RedEzuzaru::prepareButtonPromptStyle());
        QCoreApplication::processEvents();
        // One pixel in from the left edge at half height lies on the button's frame. Each channel
        // may differ by up to 19, so red passes from 86 to 124.
        const QColor frame = pixel(w->btn_Export, 1, w->btn_Export->height() / 2);
        QVERIFY2(qAbs(frame.red() - 105) < 20 && qAbs(frame.green() - 204) < 20 && qAbs(frame.blue() - 227) < 20,
                 qPrintable(frame.name()));
        w->panel->setCurrentIndex(0);
        w->widget_OpenRecently->hide();
        // save returns false when the file can't be written, so the screenshots folder must
        // already exist or the test fails here.
        QVERIFY(w->grab().save(QStringLiteral(VOZ_APP_DIR "/../screenshots/window_prepare_prompt.png")));

        // X-ray brings the plain PREPARE back and turns every object see-through and white.
        w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_XRayModeSwitch")->click();
        QCOMPARE(w->btn_Export->styleSheet(), RedEzuzaru::prepareButtonPlainStyle());
        for (Shape *shape : {a, b}) {
            QVERIFY(shape->isXrayMode());
            QCOMPARE(shape->color(), QColor(Qt::white));
        }
        QCoreApplication::processEvents();
        const QColor plain = pixel(w->btn_Export, 1, w->btn_Export->height() / 2);
        // One channel more than 40 away is enough. As the prompt check allows less than 20, no
        // colour can pass both.
        QVERIFY2(qAbs(plain.red() - 105) > 40 || qAbs(plain.green() - 204) > 40 || qAbs(plain.blue() - 227) > 40,
                 qPrintable(plain.name()));
    }

    void geometryGivesNozzleColoursAndThePaletteRecolours()
    {
        w->objectPreview->setNozzle1Color(QColor(200, 0, 0));
        w->objectPreview->setNozzle2Color(QColor(0, 0, 200));
        Shape *stl = addObject("STL", 0);
        Shape *obj = addObject("OBJ", 1);
        // Puts the five mode flags into a known state, so the result doesn't hang on the mode an
        // earlier test left behind.
        w->widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
        w->TurnToPreviewModeByType(GeometryMode);
        // Nozzle index 0 takes the first nozzle colour and index 1 the second, independent of the
        // import format.
        QCOMPARE(stl->nozzleColor(), QColor(200, 0, 0));
        QCOMPARE(obj->nozzleColor(), QColor(0, 0, 200));
        QVERIFY(stl->isNozzleColorMode());
        QVERIFY(!w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_GeometryPallete")->isHidden());

        // The palette runs no loop of its own: it is answered once it shows.
        w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_GeometryPallete")->click();
        QColorDialog *palette = nullptr;
        // The click returns before the dialog is up, so this keeps running the event loop until
        // the active modal widget is a colour dialog. The inner parentheses hold an assignment,
        // which leaves the pointer in palette for the next lines.
        QTRY_VERIFY((palette = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())));
        palette->setCurrentColor(QColor(10, 200, 30));
        palette->accept();
        QCOMPARE(stl->color(), QColor(10, 200, 30));
        // The palette colour reaches objects on both nozzles and also replaces the stored nozzle
        // colour, not just the colour shown.
        QCOMPARE(stl->nozzleColor(), QColor(10, 200, 30));
        QCOMPARE(obj->color(), QColor(10, 200, 30));
        // Accepting the dialog doesn't end this state; it lasts until the plate is emptied below.
        QVERIFY(w->widget_PreviewAllMode_STL->isPaletteOpen());
        QVERIFY(!w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_GeometryReset")->isHidden());

        // Emptying the plate hides the switcher and closes its palette.
        clearPlate();
        w->checkAllObjectsStl();
        QVERIFY(w->widget_PreviewAllMode_STL->isHidden());
        QVERIFY(!w->widget_PreviewAllMode_STL->isPaletteOpen());
    }

    void onlyStlHidesTheTextureButton()
    {
        addObject("STL");
        w->checkAllObjectsStl();
        QVERIFY(w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_TextureModeSwitch")->isHidden());
        // A single object of another format brings the button back, although the STL is still
        // there.
        addObject("3MF");
        w->checkAllObjectsStl();
        QVERIFY(!w->allObjectsStl);
        QVERIFY(!w->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_TextureModeSwitch")->isHidden());
    }

    void slicedEditDropsTheSliceOnce()
    {
        addObject("STL");
        w->isSliced = true;
        w->showObject->setCurrentIndex(1);
        // The counter runs on through the life of the window, so only the difference counts.
        const int before = w->backSlotRuns;
        const PreviewModeType mode = w->widget_PreviewAllMode_STL->previousMode();
        // The first move drops the slice and goes back to page 0. The second then finds nothing
        // sliced and must not run the slot again, hence a difference of 1 after two edits.
        w->widget_MoveX_Slider->setValue(w->widget_MoveX_Slider->value() + 5);
        w->widget_ScaleY_Slider->setValue(w->widget_ScaleY_Slider->value() + 5);
        QCOMPARE(w->backSlotRuns - before, 1);
        QVERIFY(!w->isSliced);
        QCOMPARE(w->showObject->currentIndex(), 0);
        QCOMPARE(w->widget_PreviewAllMode_STL->previousMode(), mode);
    }

    // Unlike an edit, X-ray keeps the slice while it goes back to page 0. That is why the preview
    // can return to page 1 directly, without the prepare prompt.
    void xrayAfterPrepareReturnsToTheView()
    {
        w->isSliced = true;
        w->showObject->setCurrentIndex(1);
        w->stackedWidget_toolbar->setCurrentIndex(1);
        w->TurnToPreviewModeByType(XRayMode);
        QCOMPARE(w->showObject->currentIndex(), 0);
        QCOMPARE(w->stackedWidget_toolbar->currentIndex(), 0);
        QVERIFY(!w->btn_SwitchUnit->isHidden());
        QVERIFY(w->isSliced);
        w->TurnToPreviewModeByType(PreviewMode);
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(!w->widget_PreviewAllMode_GL->isHidden());
        QVERIFY(w->widget_PreviewAllMode_STL->isHidden());
    }

    void toolsTakeTheToolBar_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("modeSwitch");
        QTest::newRow("printing modes") << "vo1VE7D000" << true;
        QTest::newRow("large printing modes") << "de1ZE1Z000" << true;
        QTest::newRow("other model") << "ts1MW0C000" << false;
    }

    void toolsTakeTheToolBar()
    {
        QFETCH(QString, model);
        QFETCH(bool, modeSwitch);
        const QString saved = currentPrinter.File3wModelName;
        currentPrinter.File3wModelName = model;
        w->bannerShown = true;
        w->btn_SmartBanner->show();
        w->smartLandingActive = true;
        w->lampShadeActive = true;
        w->AMPrepare();
        QVERIFY(w->panel->isHidden());
        QVERIFY(w->btn_SmartBanner->isHidden());
        QVERIFY(w->widget_switchMode->isHidden());
        // Not the widget of the X-ray test: stackedWidget_ToolBar and stackedWidget_toolbar are
        // two members whose names differ only in case.
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 3);
        // Called while the tool flags and bannerShown are still set. The clean-up lines after it
        // come before the last checks, so a failure there can't leave the wrong printer model or a
        // running timer to later tests.
        w->AMReturn();
        w->smartLandingActive = w->lampShadeActive = false;
        w->bannerShown = false;
        w->bannerTimer->stop();
        currentPrinter.File3wModelName = saved;
        QVERIFY(!w->panel->isHidden());
        QVERIFY(!w->btn_SmartBanner->isHidden());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 0);
        QCOMPARE(!w->widget_switchMode->isHidden(), modeSwitch);
        w->widget_switchMode->hide();
    }

    void lampShadeSelectionMarksTheSelected()
    {
        Shape *a = addObject("STL");
        // Placed 30 mm along x, so the boxes span -5 to 5 and 25 to 35 and don't touch.
        Shape *b = addObject("STL", 0, {10, 10, 10}, {30, 0, 5});
        w->lampShadeActive = true;
        w->slot_ChangeAMStatus(true, a);
        QCOMPARE(w->amSelectedShape, a);
        QVERIFY(a->isXrayMode());
        QVERIFY(!b->isXrayMode());
        QVERIFY(w->btn_LampShadeSingleApply->isEnabled());
        // A null shape with false clears the selection, the see-through display and the apply
        // button together.
        Shape *none = nullptr;
        w->slot_ChangeAMStatus(false, none);
        w->lampShadeActive = false;
        QVERIFY(!a->isXrayMode());
        QVERIFY(!w->btn_LampShadeSingleApply->isEnabled());
        QVERIFY(!w->amSelectedShape);
    }

    // --------------------------------------------------------------- glue

    void versionIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Each further part multiplies the sum so far by 100: 2, then 2 * 100 + 1 = 201, then 201
        // * 100 + 2 = 20102.
        QTest::newRow("release") << "2.1.2" << 20102;
        QTest::newRow("padded part") << "2.1.02" << 20102;
        QTest::newRow("letter part") << "1.0.a" << 10010;
        // A single letter counts on from 9 in either case, so a is 10 and Z is 35.
        QTest::newRow("upper-case letter") << "1.0.Z" << 10035;
        // Weights count from the last part, so 3 stays 3 and not 30000. Numbers compare sensibly
        // only between versions with equally many parts.
        QTest::newRow("one part") << "3" << 3;
        QTest::newRow("empty") << "" << 0;
        // A part above 99 spills into the one before: 10000 + 1000 + 100 = 11100, the same number
        // as 1.11.0.
        QTest::newRow("wide parts overlap") << "1.10.100" << 11100;
        // A part that mixes digit and letter counts as 0, which leaves 1 * 100 + 0.
        QTest::newRow("letter and digit") << "1.2a" << 100;
    }

    void versionIntegers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(w->GetVersionInt(text, 3), value);
    }

    void liftBelowThePlate_data()
    {
        QTest::addColumn<float>("centreZ");
        QTest::addColumn<QString>("text");
        // The box is 10 mm tall, so its underside is at centre minus 5: 3.5 gives -1.5, and -20
        // gives -25, deeper than the box is tall.
        QTest::newRow("1.5 mm below") << 3.5f << "1.50";
        QTest::newRow("resting") << 5.0f << "0.00";
        QTest::newRow("sunk deeper than tall") << -20.0f << "25.00";
    }

    void liftBelowThePlate()
    {
        QFETCH(float, centreZ);
        QFETCH(QString, text);
        addObject("STL", 0, {10, 10, 10}, {0, 0, centreZ});
        QString lift = w->modelZOffsetText();
        // Only the distance is compared; the sign is dropped, which also makes a negative zero
        // match.
        lift.remove(QLatin1Char('-'));
        QCOMPARE(lift, text);
    }

    void homeAndEndScaleUniformly()
    {
        PluginDoubleSliderWidget *mm[3] = {w->widget_ScaleX_Slider, w->widget_ScaleY_Slider, w->widget_ScaleZ_Slider};
        const double maxima[3] = {100, 300, 200};
        const double values[3] = {10, 20, 40};
        for (int i = 0; i < 3; ++i) {
            mm[i]->setRange(1, maxima[i]);
            mm[i]->setValue(values[i]);
        }
        w->inchMode = 0;
        const double inchBefore = w->widget_ScaleX_Slider_inch->value();
        // True scales up until the first axis reaches its maximum. The factors would be 100/10 =
        // 10, 300/20 = 15 and 200/40 = 5; the smallest wins and gives 50, 100 and 200.
        emit w->widget_ScaleZ_Slider->HotKeys_Signal(true);
        QCOMPARE(mm[0]->value(), 50.0);
        QCOMPARE(mm[1]->value(), 100.0);
        QCOMPARE(mm[2]->value(), 200.0);
        QCOMPARE(w->scaleFactor[0], 50.0);
        // False scales down until the smallest axis reaches 1: dividing by 50 gives 1, 2 and 4.
        // The signal now comes from X and not Z, so the result doesn't depend on which slider sent
        // it.
        emit w->widget_ScaleX_Slider->HotKeys_Signal(false);
        QCOMPARE(mm[0]->value(), 1.0);
        QCOMPARE(mm[1]->value(), 2.0);
        QCOMPARE(mm[2]->value(), 4.0);
        // With inchMode at 0 the inch slider must not follow the millimetre ones.
        QCOMPARE(w->widget_ScaleX_Slider_inch->value(), inchBefore);
    }

    void extruderColours_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("extruder");
        QTest::addColumn<QList<bool>>("coloured");  // STL on nozzle 1, STL on nozzle 2, OBJ on nozzle 1
        // With two extruders, a colour goes only to STL objects on the matching nozzle. With one,
        // the first extruder colours STL objects on either nozzle and the second colours nothing.
        // The OBJ stays grey in each row.
        QTest::newRow("two extruders, first") << "zu1DA3V000" << 0 << QList<bool>{true, false, false};
        QTest::newRow("two extruders, second") << "zu1DA3V000" << 1 << QList<bool>{false, true, false};
        QTest::newRow("one extruder, first") << "ts1MW0C000" << 0 << QList<bool>{true, true, false};
        QTest::newRow("one extruder, second") << "ts1MW0C000" << 1 << QList<bool>{false, false, false};
    }

    void extruderColours()
    {
        QFETCH(QString, model);
        QFETCH(int, extruder);
        QFETCH(QList<bool>, coloured);
        const QColor grey(128, 128, 128);
        Shape *objects[3] = {addObject("STL", 0), addObject("STL", 1), addObject("OBJ", 0)};
        for (Shape *shape : objects)
            shape->setDisplayColor(grey);
        const QColor filament(250, 120, 10);
        w->applyExtruderColorToModels(model, filament, extruder);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(objects[i]->color(), coloured[i] ? filament : grey);
        // Only the two-extruder rows check the icon. The centre pixel of the 20 x 20 icon is read,
        // away from its edges.
        if (model.startsWith(QLatin1String("zu1")))
            QCOMPARE(w->objectPreview->extruderAction(extruder)->icon().pixmap(20, 20).toImage().pixelColor(10, 10),
                     filament);
    }

    void colourSettings()
    {
        QCOMPARE(w->parseColorString(QStringLiteral("10,20,30,40")), QColor(10, 20, 30, 40));
        // Unreadable and empty parts become 0 and keep their place, so 7 is still the alpha value.
        QCOMPARE(w->parseColorString(QStringLiteral("x,5,,7")), QColor(0, 5, 0, 7));
    }

    void smartInfillFlagsStartClearForEachExport()
    {
        addObject("STL", 0);
        // Both globals start as true to show that the call clears them itself before it looks at
        // the settings.
        smartInfillNozzle1 = smartInfillNozzle2 = true;
        w->chk_lightweight1->setChecked(false);
        w->chk_lightweight2->setChecked(false);
        // Index -1 means no entry is chosen, so the check box is the one setting that changes
        // between the two calls.
        w->cbb_InfillType->setCurrentIndex(-1);
        w->cbb_InfillType2->setCurrentIndex(-1);
        QCOMPARE(w->prepareSmartInfillIfNeeded(), 0);
        QVERIFY(!smartInfillNozzle1);
        QVERIFY(!smartInfillNozzle2);
        w->chk_lightweight1->setChecked(true);
        QCOMPARE(w->prepareSmartInfillIfNeeded(), 0);
        QVERIFY(smartInfillNozzle1);
        w->chk_lightweight1->setChecked(false);
    }

    void nothingToShowReturnsToTheButtons()
    {
        // Shown first, so that the final check sees it being hidden and not merely still hidden.
        w->btn_move_2->show();
        w->transferObject(nullptr);
        QCOMPARE(w->stackedWidget_Properties->currentIndex(), 0);
        QVERIFY(w->stackedWidget_Properties->isHidden());
        QVERIFY(w->widget_Properties->isHidden());
        QVERIFY(!w->btn_move->isHidden());
        QVERIFY(w->btn_move_2->isHidden());
    }

    void printerChoiceMask_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<QRect>>("parts");
        QTest::addColumn<int>("tipPart");
        // Around the printer selector, where the form lays it out (the rectangle
        // x 7 to 368, y 94 to 155 of a 1150 x 725 window in the first rows).
        const QRect free(w->widgetSelectPrinter->mapTo(w, QPoint(0, 0)), w->widgetSelectPrinter->size());
        // Calculated from the width and height because QRect::right() and bottom() give the last
        // pixel inside, one less than the edge needed here.
        const int right = free.x() + free.width(), bottom = free.y() + free.height();
        // The parts run top, right, bottom, left around the selector, within x 2 to 1148 and y 29
        // to 723. With the selector at 7, 94 the top part is 94 - 29 = 65 high and the left one 7
        // - 2 = 5 wide. The tip sits on the bottom part.
        QTest::newRow("first choice") << 0
            << QList<QRect>{{2, 29, 1146, free.y() - 29},
                            {right, free.y(), 1148 - right, free.height()},
                            {2, bottom, 1146, 723 - bottom},
                            {2, free.y(), free.x() - 2, free.height()}} << 2;
        // Two parts do the covering: the top one ends at 29 + 55 = 84, and the right one reaches
        // 375 + 773 = 1148 and 84 + 639 = 723. The other two have no size, and -1 matches no
        // index, so no tip is expected.
        QTest::newRow("open list") << 1
            << QList<QRect>{{2, 29, 1146, 55}, {375, 84, 773, 639}, {2, 155, 0, 0}, {2, 94, 0, 0}} << -1;
    }

    void printerChoiceMask()
    {
        QFETCH(int, state);
        QFETCH(QList<QRect>, parts);
        QFETCH(int, tipPart);
        // The state picks the layout and must be set before the call. The size is passed in, so
        // the rectangles don't depend on how large the window really is.
        w->printerChoiceMaskState = state;
        w->showPrinterChoiceMask(true, 1150, 725);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w->tipOverlays[i]->parentWidget(), w);
            QCOMPARE(w->tipOverlays[i]->geometry(), parts[i]);
            QCOMPARE(w->tipOverlays[i]->isTipVisible(), i == tipPart);
            // Holds for the parts without size too: they cover nothing but still aren't hidden.
            QVERIFY(!w->tipOverlays[i]->isHidden());
        }
        if (state == 0) {
            // The printer picker takes the clicks at its centre.
            QComboBox *picker = w->cbb_SelectPrinter;
            const QPoint centre = picker->mapTo(w, picker->rect().center());
            // A click goes to the topmost widget under it, so an overlay across this point would
            // keep it from the picker.
            for (Top *overlay : w->tipOverlays)
                QVERIFY(!overlay->geometry().contains(centre));
            QVERIFY(w->grab().save(QStringLiteral(VOZ_APP_DIR "/../screenshots/window_printer_choice.png")));
            QVERIFY(w->tipOverlays[2]->grab().save(QStringLiteral(VOZ_APP_DIR "/../screenshots/overlay_part3.png")));
        }
        w->showPrinterChoiceMask(false, 1150, 725);
        for (Top *overlay : w->tipOverlays)
            QVERIFY(overlay->isHidden());
        w->printerChoiceMaskState = 0;
    }
};

// Creates the application object that widgets need and runs the private slots in the order they
// are declared. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(WindowStatesTest)
#include "test_window_states.moc"
