/*
 * Drives one facade and its main window the way a user would and checks that plate, property
 * pages, menus, camera and preview pictures agree. Boxes reach the plate straight through the
 * container, through an STL loader or through the open button; mouse, key and field input then
 * changes them, and object geometry is compared with what the widgets show. Qt Test runs the slots
 * in the order they are declared, with initTestCase first and cleanup after each function or data
 * row. Window, view and the global currentPrinter are shared by all of them, so a function that
 * changes something cleanup does not reset, such as the camera or the display unit, has to put it
 * back itself.
 */
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "dialogs/FeedBack.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/GroupObject.h"
#include "scene/ObjectContainer.h"
#include "modelio/STLfile.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/support/TestWindowSize.h"
#include "tests/view/BoxStl.h"
#include "tests/view/ViewBoxLoader.h"
#include "tools/frame_object_list.h"
#include "tools/object_list_item.h"
#include "view/BitmapConverter.h"
#include "view/ScreenshotPreview_controller.h"
#include "view/openGLWidget.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QPushButton>
#include <QRubberBand>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

// Arranging objects on the plate through the main window: property pages,
// build-volume check, placement, keys and menus, object list, display unit
// and preview pictures.
class ObjectEditingTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Both pointers are borrowed from the facade and stay null until initTestCase has run, so no
    // member initialiser may go through them; view is the window's own objectPreview.
    RedEzuzaru *w = nullptr;
    openGLWidget *view = nullptr;
    QStringList menuShown;  // texts of the actions of each menu run

    ObjectContainer &plate() { return view->container(); }

    // `at` is the box centre, so a box of height 30 rests on the plate when at.z is 15. No file
    // stands behind the box. The same place is stored as its initial position, the one
    // altRRestoresPositionScaleAndRotation expects Alt+R to bring back.
    Shape *addBox(const QVector3D &size, const QVector3D &at, int nozzle = 0)
    {
        // The pointer stays usable until cleanup empties the plate, so a Shape must not be kept
        // from one function or data row to the next.
        Shape *s = makeBox(size, at);
        s->setImportFormat(QStringLiteral("STL"));
        s->nozzleIndex = nozzle;
        s->setInitialPosition(at);
        plate().addObject(s);
        return s;
    }

    // A drawable box read from an STL file, as a loaded model is.
    Shape *loadBox(const QVector3D &mn, const QVector3D &mx, const QString &name)
    {
        // mn and mx are the lowest and highest corners in the file's own coordinates. The result
        // is null when the loader fails, and callers check it before they use the box.
        Shape *box = loadBoxIntoView(*view, mn, mx, name);
        if (box)
            box->setName(name);
        return box;
    }

    // Makes s the single selected object and then hands it to the window, the step that brings its
    // values to the property pages. Setting the flag alone would leave the pages to the object
    // shown before. Functions call it again after a resize so that the next field change starts
    // from fresh values.
    void select(Shape *s)
    {
        plate().deselectAll();
        s->setSelected(true);
        w->transferObject(s);
    }

    // The printer model every case starts from: a remembered model that the
    // printer combo lists under "My Printers".
    const QString startPrinter = QStringLiteral("ts1MW0C000");

    // A failed QVERIFY2 returns from this helper, not from its caller: the failure is recorded,
    // but the calling function goes on to its next line.
    void choosePrinter(const QString &code) { QVERIFY2(choosePrinterInPicker(*w, code), qPrintable(code)); }

    // A model that no printer of the printer combo has: its catalogue entry
    // stands in for the chosen printer's.
    void usePrinter(const QString &code, int width = 150, int depth = 150, int height = 150)
    {
        // Writes the global catalogue entry directly, past the picker. Cleanup compares the model
        // code with startPrinter and picks that printer again when they differ, so sizes changed
        // under the startPrinter code itself would stay for later functions. The areas are full
        // widths kept as text: 150 means a plate from -75 to 75.
        currentPrinter.File3wModelName = code;
        currentPrinter.PrintAreaWidth = QString::number(width);
        currentPrinter.PrintAreaDepth = QString::number(depth);
        currentPrinter.PrintAreaHeight = QString::number(height);
    }

    // Notes the texts of each menu the view runs, choosing nothing.
    void recordMenus()
    {
        // The runner stands in for showing the menu, so no popup waits for a user. Each run adds
        // one string with the separators left out: a menu of two entries becomes "&New
        // Workspace|&Auto Placement", which is what rightClickMenus compares.
        view->setMenuRunner([this](QMenu &menu, const QPoint &) {
            QStringList texts;
            for (QAction *a : menu.actions())
                if (!a->isSeparator())
                    texts << a->text();
            menuShown << texts.join(QLatin1Char('|'));
        });
    }

    // A right click on the plate at `at`, and `entry` chosen in the menu it
    // opens.
    void chooseFromPlateMenu(const QPoint &at, const QString &entry)
    {
        // Installs a runner for this one click. It captures `entry` by value, and the recording
        // runner is put back at the end, so later right clicks choose nothing.
        view->setMenuRunner([this, entry](QMenu &menu, const QPoint &) {
            QStringList texts;
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                if (a->isSeparator())
                    continue;
                texts << a->text();
                if (a->text() == entry)
                    chosen = a;
            }
            menuShown << texts.join(QLatin1Char('|'));
            // An entry that is missing or disabled is passed over without a failure; the caller
            // has to check the effect it wanted.
            if (chosen && chosen->isEnabled())
                chosen->trigger();
        });
        // The view needs the keyboard focus before the click, and focus can arrive some event-loop
        // turns after it is asked for, so it is waited for rather than read once.
        QApplication::setActiveWindow(w);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        recordMenus();
    }

    // A box model file opened through the open button, as the user picks it;
    // the newest object on the plate, or null.
    Shape *openBox(const QVector3D &mn, const QVector3D &mx, const QString &name)
    {
        // The file goes to the temporary folder, and the dialog answer returns its path, so the
        // button's handler runs without a file dialog. The answer is cleared after the click so
        // that it cannot serve a later open.
        const QString path = QDir::temp().filePath(name);
        if (!writeBinaryStl(path, boxTriangles(mn, mx)))
            return nullptr;
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        w->btn_OpenRecently->click();
        w->addFileDialogAnswer = nullptr;
        // The last of the expanded objects is taken as the one just opened. Null comes back for an
        // unwritten file or an empty plate; with other objects already there, a result that is not
        // null does not by itself show that this open added one.
        const std::vector<Shape *> objects = plate().expandedObjects();
        return objects.empty() ? nullptr : objects.back();
    }

    // Automatic placement and landing switched in the preferences, as the
    // user does.
    void setPlacementPreferences(bool place, bool land)
    {
        // The runner replaces the dialog's own event loop: it shows the dialog, sets the boxes,
        // clicks OK and returns the result as if the user had closed it. A click toggles a check
        // box, so a box is clicked just when its state differs from the wanted one.
        w->settingDialogRunner = [place, land](SettingDialog &dialog) {
            dialog.show();
            for (const std::pair<QCheckBox *, bool> &choice :
                 {std::make_pair(dialog.form()->chk_AutoCenter, place), std::make_pair(dialog.form()->chk_AutoLand, land)})
                if (choice.first->isChecked() != choice.second)
                    choice.first->click();
            QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
        // Comparing the window's own flags shows that the OK button carried the choice out of the
        // dialog. Cleanup reads the same two flags to decide whether the preferences must be
        // switched back on.
        QCOMPARE(w->autoPosition, place);
        QCOMPARE(w->autoLand, land);
    }

    // Widget position of a plate point.
    QPoint screenOf(const QVector3D &p)
    {
        // Projects to clip space, divides by w to get coordinates from -1 to 1, and scales those
        // to the widget. Y is turned over because widget rows count downwards. In an 800 x 600
        // view, (0.5, 0.5) becomes x = 0.75 * 800 = 600 and y = 600 - 0.75 * 600 = 150. The point
        // must lie in front of the camera, where w is positive.
        const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(p, 1);
        const QVector3D ndc = clip.toVector3D() / clip.w();
        return QPoint(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                      int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
    }

    // The plate point under a widget position (the inverse of screenOf);
    // none above the horizon.
    std::optional<QVector3D> plateUnder(const QPoint &at)
    {
        // Sends the widget position back through the inverse camera matrix at the near and the far
        // plane, which gives two points on the line of sight, and then cuts that line with z = 0.
        const QMatrix4x4 unproject = (view->projectionMatrix() * view->viewMatrix()).inverted();
        const float x = 2.0f * float(at.x()) / float(view->width()) - 1;
        const float y = 1 - 2.0f * float(at.y()) / float(view->height());
        const QVector3D nearPoint = unproject.map(QVector3D(x, y, -1));
        const QVector3D farPoint = unproject.map(QVector3D(x, y, 1));
        // The line must fall from near to far to come down onto the plate. A level one would
        // divide by zero below, and a rising one would give a point behind the viewer.
        if (!(nearPoint.z() > farPoint.z()))
            return std::nullopt;
        // The fraction of the way at which z reaches 0. With the near point at height 10 and the
        // far one at -90 it is 10 / 100 = 0.1, a tenth of the way from near to far.
        return nearPoint + (farPoint - nearPoint) * (nearPoint.z() / (nearPoint.z() - farPoint.z()));
    }

private slots:
    // The facade has to build the window before w and view can be set. The prompt answers are
    // installed before the window is shown, so that no notice can stop the run waiting for a user.
    // The mouse and focus steps need an exposed window, hence the wait, and the starting printer
    // is picked last.
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        view = w->objectPreview;
        w->noticeAnswer = [](int, int) { return 0; };
        view->setScalePromptRunner([](FeedBack &) { return 1; });
        recordMenus();
        w->meshNoticeAnswer = [](int) { return 0; };
        w->resize(testWindowSize());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choosePrinter(startPrinter);
    }

    // Runs after each function and each data row, also after a failed one. Emptying the plate
    // comes before the bounds check, so that the export button, the out-of-boundary label and the
    // exceed flags are worked out for an empty plate. The camera and the display unit are left as
    // they are.
    void cleanup()
    {
        plate().deleteAllObjects();
        if (currentPrinter.File3wModelName != startPrinter)
            choosePrinter(startPrinter);
        if (!w->autoPosition || !w->autoLand)
            setPlacementPreferences(true, true);
        w->checkIfObjectIsOutofBounds();
        menuShown.clear();
        // Uniform scaling is off for every function after the first one; those that want it switch
        // it on themselves.
        for (bool &u : w->uniformScale)
            u = false;
    }

    // ------------------------------------------------ property pages

    // Runs first: the window's own start-up state, before any cleanup. The
    // scale page opens with "Uniform" on, so a side typed in scales all three.
    void uniformScalingIsOnFromTheStart()
    {
        w->connectSettingSignals();  // the start-up step the program runs as it shows the window
        w->checkIfObjectIsOutofBounds();
        // A 20 mm cube: 40 typed for X is a factor of 2, so with uniform scaling Y and Z must come
        // out at 40 as well.
        Shape *s = loadBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("cube.stl"));
        QVERIFY(s);
        select(s);
        w->btn_scale->click();
        QDoubleSpinBox *x = w->widget_ScaleX_Slider->form()->doubleSpinBox_mainDoubleSpinBox;
        x->setFocus();
        // With the old text selected the typed digits replace it instead of joining it, and Return
        // commits the value as a user would.
        x->selectAll();
        QTest::keyClicks(x, QStringLiteral("40"));
        QTest::keyClick(x, Qt::Key_Return);
        s->updateBoundingBox();
        QVERIFY2(qAbs(s->sizeX() - 40) < 1e-3 && qAbs(s->sizeY() - 40) < 1e-3 && qAbs(s->sizeZ() - 40) < 1e-3,
                 qPrintable(QStringLiteral("%1 x %2 x %3").arg(s->sizeX()).arg(s->sizeY()).arg(s->sizeZ())));
        QCOMPARE(w->widget_ScaleY_Slider->value(), 40.0);
    }

    // Every axis to the hundredth, negative values as positive ones.
    void pagesShowThePositionRounded()
    {
        w->checkIfObjectIsOutofBounds();
        // The three coordinates cover the rounding: 3.456 is shown as 3.46, 7.891 as 7.89, and
        // 12.7f, which as a double is slightly less than 12.7, must still show as exactly 12.7.
        Shape *s = addBox({10, 20, 30}, {12.7f, 3.456f, 7.891f});
        select(s);
        QVERIFY(w->widget_Properties->isVisible());
        QCOMPARE(w->widget_MoveX_Slider->value(), 12.7);
        QCOMPARE(w->widget_MoveY_Slider->value(), 3.46);
        QCOMPARE(w->widget_MoveZ_Slider->value(), 7.89);
        // The inch fields have two decimals of their own: 12.7 mm is 0.5 inch and 3.46 mm is about
        // 0.136, so a hundredth of tolerance covers their rounding.
        QVERIFY(qAbs(w->widget_MoveX_Slider_inch->value() - 12.7 / 25.4) < 0.01);
        QVERIFY(qAbs(w->widget_MoveY_Slider_inch->value() - 3.46 / 25.4) < 0.01);
        // Rounding must work the same way below zero: -3.456 becomes -3.46, where cutting off
        // digits would give -3.45. The -24.25 is exact in a float and must come through unchanged.
        Shape *left = addBox({10, 20, 30}, {-24.25f, -3.456f, 7.891f});
        select(left);
        QCOMPARE(w->widget_MoveX_Slider->value(), -24.25);
        QCOMPARE(w->widget_MoveY_Slider->value(), -3.46);
        QCOMPARE(w->widget_ScaleX_Slider->value(), 10.0);
        QCOMPARE(w->widget_ScaleZ_Slider->value(), 30.0);
        QVERIFY(w->btn_DeleteFile->isEnabled());
    }

    // A cube dragged with the mouse, then Ctrl+A and the move tool: the page
    // shows where the drag left it, the same place the fields follow during
    // the drag.
    void movePageShowsWhereADragLeftTheObject()
    {
        // Opened through the button so that the cube can be picked by its drawn triangles. The
        // press aims at the centre of the top face, at height 20, which is on the cube from any
        // camera above the plate.
        Shape *s = openBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("dragged.stl"));
        QVERIFY(s);
        view->refreshView();
        QApplication::setActiveWindow(w);
        const QPoint from = screenOf(QVector3D(s->position().x(), s->position().y(), 20));
        const QPoint to = from + QPoint(-84, -12);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        // The way of -84, -12 pixels divides evenly by 6, so each step moves by -14, -2. The moves
        // carry the held left button, which makes them a drag and not a hover.
        for (int step = 1; step <= 6; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 6, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        }
        const QVector3D dropped = s->position();
        // Used twice, with the button still down and again after the move tool is opened. Both
        // times it reads the object's position afresh. The tolerance is half of the field's last
        // digit, 0.005, plus a little for float arithmetic.
        auto shows = [&](const char *when) {
            const QVector3D p = s->position();
            const double fields[3] = {w->widget_MoveX_Slider->value(), w->widget_MoveY_Slider->value(),
                                      w->widget_MoveZ_Slider->value()};
            const QString seen = QStringLiteral("%1: object at %2, %3, %4; page shows %5, %6, %7")
                                     .arg(QLatin1String(when))
                                     .arg(p.x()).arg(p.y()).arg(p.z())
                                     .arg(fields[0]).arg(fields[1]).arg(fields[2]);
            for (int i = 0; i < 3; ++i)
                QVERIFY2(qAbs(fields[i] - p[i]) <= 0.0051, qPrintable(seen));
            // The inch field shows hundredths of an inch.
            QVERIFY2(qAbs(w->widget_MoveX_Slider_inch->value() - p.x() / 25.4) <= 0.0051, qPrintable(seen));
        };
        shows("dragging");
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        // Makes sure that the drag can prove something: the cube went more than 5 mm to the left
        // and did not stop on a whole millimetre. At -17.3 the distance to the nearest whole
        // number is 0.3, well above 0.01; at -17 a page rounding too coarsely would still look
        // right.
        QVERIFY2(dropped.x() < -5 && qAbs(dropped.x() - std::round(dropped.x())) > 0.01,
                 qPrintable(QStringLiteral("the drag left X at %1").arg(dropped.x())));
        view->setFocus();
        // Selecting again by key brings the object to the pages a second time, by another way than
        // the drag did, and the shown place must be the same.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(s->isSelected());
        w->btn_move->click();
        QCOMPARE(w->stackedWidget_Properties->currentIndex(), 0);
        QVERIFY(w->widget_Properties->isVisible());
        shows("move tool");
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/move_page_after_drag.png"));
    }

    void uniformScalingAndItsRefusal()
    {
        w->checkIfObjectIsOutofBounds();
        Shape *s = addBox({10, 20, 30}, {0, 0, 15});
        select(s);
        for (bool &u : w->uniformScale)
            u = true;
        // X goes from 10 to 20, a factor of 2, so 10 x 20 x 30 becomes 20 x 40 x 60. Setting X
        // back to 10 halves all three again.
        w->widget_ScaleX_Slider->setValue(20);
        QVERIFY(qAbs(s->sizeX() - 20) < 1e-3 && qAbs(s->sizeY() - 40) < 1e-3 && qAbs(s->sizeZ() - 60) < 1e-3);

        select(s);
        w->widget_ScaleX_Slider->setValue(10);
        QVERIFY(qAbs(s->sizeY() - 20) < 1e-3);
        select(s);
        // With Y limited to 30, doubling X would need Y at 40. The whole change must then be
        // refused: the X field returns to 10 and no side of the object has changed.
        w->widget_ScaleY_Slider->setRange(0.1, 30);
        w->widget_ScaleX_Slider->setValue(20);
        // The wait runs the event loop, so the field may go back to its old value in a later turn
        // and need not do so inside setValue.
        QTRY_COMPARE(w->widget_ScaleX_Slider->value(), 10.0);
        QVERIFY(qAbs(s->sizeX() - 10) < 1e-3 && qAbs(s->sizeY() - 20) < 1e-3 && qAbs(s->sizeZ() - 30) < 1e-3);

        // A uniform Z below 1 mm is ignored.
        w->widget_ScaleZ_Slider->setValue(0.5);
        // If it were taken, 0.5 would be a factor of 1/60 and shrink the box to about 0.17 x 0.33
        // x 0.5 mm.
        QVERIFY(qAbs(s->sizeZ() - 30) < 1e-3);
    }

    void altRRestoresPositionScaleAndRotation()
    {
        // Cleanup has left uniform scaling off, so the X change to 15 touches one side. The
        // function moves, scales and turns the box first, so that one Alt+R has all three kinds of
        // change to undo.
        w->checkIfObjectIsOutofBounds();
        Shape *s = addBox({10, 20, 30}, {0, 0, 15});
        select(s);
        w->widget_MoveX_Slider->setValue(20);
        w->widget_ScaleX_Slider->setValue(15);
        w->rotateObjectAxisZ(45.9);
        // 45.9 degrees must show as 45, so the fraction is dropped; rounding to the nearest degree
        // would give 46.
        QCOMPARE(s->displayAngleZ(), 45.0f);
        QVERIFY(qAbs(s->position().x() - 20) < 1e-3);
        // The key event goes straight to the handler the view uses, so this step does not depend
        // on which widget has the focus.
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier);
        w->execHotKeysfromOpenGl(&alt);
        QVERIFY(qAbs(s->position().x()) < 1e-3);
        QVERIFY(qAbs(s->sizeX() - 10) < 1e-3);
        QCOMPARE(s->displayAngleZ(), 0.0f);
        // Cleanup had turned the flag off, so it is the restore that switches uniform scaling back
        // on.
        QVERIFY(w->uniformScale[0]);
    }

    void percentageFieldRejectsZero()
    {
        // A zero percentage would scale the object to nothing. The field is emptied at once, and
        // the OK button is disabled with it, so the value cannot be applied.
        w->lne_ScalePercentage->setText(QStringLiteral("0"));
        QCOMPARE(w->lne_ScalePercentage->text(), QString());
        QVERIFY(!w->btn_scaleOK->isEnabled());
    }

    // ------------------------------------------------ build-volume check

    void buildVolumeCheck_data()
    {
        // Each row puts one 20 mm box at a chosen far X side and height and lists what the check
        // must then report. The zoneType and guide columns hold the values that the view hands
        // back.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("copper");
        QTest::addColumn<float>("maxX");    // far X side of a 20 mm box
        QTest::addColumn<float>("bottom");  // its lowest point
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("farX");
        QTest::addColumn<int>("zoneType");
        QTest::addColumn<int>("guide");
        // On the 300 mm plate the sides lie at -150 and 150, but with the copper nozzle chosen the
        // far X limit is tighter: 95 passes and 96 does not. The third row, from -145 to -125,
        // shows that the near side still reaches almost to the plate's edge.
        QTest::newRow("two-nozzle copper, inside") << "zu1DA3V000" << true << 95.0f << 0.0f << true << false << 0 << 2;
        QTest::newRow("two-nozzle copper, 96") << "zu1DA3V000" << true << 96.0f << 0.0f << false << true << 3 << 2;
        QTest::newRow("two-nozzle left at -145") << "zu1DA3V000" << true << -125.0f << 0.0f << true << false << 0 << 2;
        // The plain plate ends at 75. These two rows hold the tolerance between them: 0.0003 mm
        // over still counts as inside and 0.0005 mm over does not.
        QTest::newRow("plain, 0.0003 over") << "ts1MW0A000" << false << 75.0003f << 0.0f << true << false << 0 << 2;
        QTest::newRow("plain, 0.0005 over") << "ts1MW0A000" << false << 75.0005f << 0.0f << false << true << 7 << 2;
        // Sinking 0.02 mm below the plate keeps the object inside, but it changes the guide value
        // from 2 to 0 and raises flag 5.
        QTest::newRow("plain, sunk 0.02") << "ts1MW0A000" << false << 10.0f << -0.02f << true << false << 0 << 0;
    }

    void buildVolumeCheck()
    {
        QFETCH(QString, model);
        QFETCH(bool, copper);
        QFETCH(float, maxX);
        QFETCH(float, bottom);
        QFETCH(bool, inside);
        QFETCH(bool, farX);
        QFETCH(int, zoneType);
        QFETCH(int, guide);
        // The two-nozzle model gets a 300 mm volume in place of the default of 150, which its X
        // values of 95 and 96 need.
        if (model.startsWith(QLatin1String("zu1DA3V0")))
            usePrinter(model, 300, 300, 300);
        else
            usePrinter(model);
        if (copper) {
            // Only the check reads the nozzle type here; the type's own
            // handler would fill the panel for it.
            const QSignalBlocker quiet(w->cbb_nozzleType);
            // The entry goes in at the end and is chosen there, so the indexes of the existing
            // entries do not shift and the same last position can be removed afterwards.
            w->cbb_nozzleType->addItem(QStringLiteral("Copper 0.4"));
            w->cbb_nozzleType->setCurrentIndex(w->cbb_nozzleType->count() - 1);
        }
        // The columns give the outer faces and addBox wants the centre, hence the half side of 10:
        // a far side of 96 puts the centre at 86 and the box from 76 to 96.
        addBox({20, 20, 20}, {maxX - 10, 0, bottom + 10});
        w->checkIfObjectIsOutofBounds();
        // The added entry is removed before the first comparison, because a failing QCOMPARE
        // leaves the function and would leave the entry in the combo for the rows that follow.
        if (copper) {
            const QSignalBlocker quiet(w->cbb_nozzleType);
            w->cbb_nozzleType->removeItem(w->cbb_nozzleType->count() - 1);
        }
        QCOMPARE(w->allObjectsInside, inside);
        QCOMPARE(view->exceedFlags()[0], farX);
        QCOMPARE(view->outPrintingZone(), zoneType);
        QCOMPARE(view->guideLine(), guide);
        // Flag 5 marks anything below the plate, however little, so it can be set while the object
        // still counts as inside; the sunk row has exactly that.
        QCOMPARE(view->exceedFlags()[5], bottom < 0);
        // The result must reach the user in two places together: an object outside both blocks the
        // export button and shows the label.
        QCOMPARE(w->btn_Export->isEnabled(), inside);
        QCOMPARE(w->lbl_outOfBoundary->isVisible(), !inside);
        if (!inside)
            QCOMPARE(w->lbl_outOfBoundary->text(),
                     QStringLiteral("Out of Boundary - Please resize or move the object(s) on the print bed"));
    }

    void redFaceShowsInTheFrame()
    {
        // The box spans 70 to 90 in X, 15 mm past the plate's side at 75, so flag 0 is raised and
        // that side must be drawn in red.
        addBox({20, 20, 20}, {80, 0, 10});
        w->checkIfObjectIsOutofBounds();
        QVERIFY(view->exceedFlags()[0]);
        const QImage frame = view->grabFramebuffer();
        int red = 0;
        // Every second pixel of every second row is looked at, a quarter of the frame, so more
        // than 50 hits stand for roughly 200 red pixels. The limits on green and blue keep white
        // and grey out of the count.
        for (int y = 0; y < frame.height(); y += 2)
            for (int x = 0; x < frame.width(); x += 2) {
                const QColor c = frame.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                    ++red;
            }
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/plate_out_of_bounds.png"));
    }

    void emptyPlateBlocksPrepare()
    {
        // An empty plate breaks no limit, yet there is nothing to print: the export button is off
        // while all the exceed flags stay down.
        w->checkIfObjectIsOutofBounds();
        QVERIFY(!w->btn_Export->isEnabled());
        QCOMPARE(view->guideLine(), 2);
        for (bool f : view->exceedFlags())
            QVERIFY(!f);
    }

    // ------------------------------------------------ placement

    void placementPacksEachExtruder()
    {
        view->setPlateSize(75, 75, 150);
        view->setDualDisableZone(0, 0, 0, 150, 150, 150, false, 0);
        // Both boxes start in opposite corners, away from where the placement must put them, so a
        // placement that did nothing would fail.
        Shape *a = addBox({40, 20, 10}, {60, 60, 5});
        Shape *b = addBox({30, 30, 10}, {-60, -60, 5});
        QSignalSpy checks(view, &openGLWidget::checkOutofBounds);
        view->autoPlaceObjects();
        // The view asks for the bounds check once for the whole placement, not once for each
        // object it moves.
        QCOMPARE(checks.count(), 1);
        // Worked out, the 40 x 20 box covers Y from 7.5 to 27.5 and the 30 x 30 box from -27.5 to
        // 2.5. That leaves a 5 mm gap, the pair is centred on Y = 0, and both have their left side
        // at X = -45.
        QVERIFY(qAbs(a->position().x() + 25) < 1e-3 && qAbs(a->position().y() - 17.5) < 1e-3);
        QVERIFY(qAbs(b->position().x() + 30) < 1e-3 && qAbs(b->position().y() + 12.5) < 1e-3);
        QCOMPARE(a->position().z(), 5.0f);

        plate().deleteAllObjects();
        view->setPlateSize(75, 75, 150);
        view->setDualDisableZone(1, 0, 0, 150, 150, 150, false, 4);
        // Two equal boxes at the same spot that differ in nozzleIndex alone. With these zone
        // settings each nozzle's objects are placed as a set of their own, so the boxes end at X
        // -225 and 225 and not side by side.
        Shape *first = addBox({20, 20, 10}, {0, 0, 5}, 0);
        Shape *second = addBox({20, 20, 10}, {0, 0, 5}, 1);
        view->autoPlaceObjects();
        QVERIFY(qAbs(first->position().x() + 225) < 1e-3);
        QVERIFY(qAbs(second->position().x() - 225) < 1e-3);
    }

    void turnedFootprintTurnsTheObject()
    {
        view->setPlateSize(75, 75, 150);
        view->setDualDisableZone(1, 0, 0, 150, 150, 150, false, 0);
        Shape *s = addBox({160, 30, 10}, {0, 0, 5});
        view->autoPlaceObjects();
        s->updateBoundingBox();
        // The box was 160 long in X and 30 in Y. An X extent under 31 shows that the object itself
        // was turned a quarter, and not just the footprint that the packing works with.
        QVERIFY2(s->bounds().maxCorner().x() - s->bounds().minCorner().x() < 31,
                 "the object turned with its footprint");
    }

    // With automatic placement off in the preferences, a model whose file
    // puts it wholly off the plate is placed on it as it opens; one that
    // only crosses an edge stays where its file puts it, marked out of
    // bounds.
    void modelOpenedOffThePlate_data()
    {
        QTest::addColumn<QVector3D>("mn");
        QTest::addColumn<QVector3D>("mx");
        QTest::addColumn<bool>("placed");
        // The plate reaches from -75 to 75. The first two models lie wholly outside it, one in X
        // and one in Y; the third, from 70 to 90, still has 5 mm on it.
        QTest::newRow("past the far X side") << QVector3D(300, -10, 0) << QVector3D(320, 10, 20) << true;
        QTest::newRow("past the near Y side") << QVector3D(-10, -320, 0) << QVector3D(10, -300, 20) << true;
        QTest::newRow("across the far X side") << QVector3D(70, -10, 0) << QVector3D(90, 10, 20) << false;
    }

    void modelOpenedOffThePlate()
    {
        QFETCH(QVector3D, mn);
        QFETCH(QVector3D, mx);
        QFETCH(bool, placed);
        // Placement off, landing on: any move of the model onto the plate then comes from the
        // rescue and not from ordinary automatic placement. Cleanup sees the changed flag and
        // switches the preference back.
        setPlacementPreferences(false, true);
        Shape *s = openBox(mn, mx, QStringLiteral("off_plate.stl"));
        QVERIFY(s);
        s->updateBoundingBox();
        const QVector3D low = s->bounds().minCorner(), high = s->bounds().maxCorner();
        const QString at = QStringLiteral("%1..%2, %3..%4").arg(low.x()).arg(high.x()).arg(low.y()).arg(high.y());
        if (placed) {
            QVERIFY2(low.x() >= -75.01f && high.x() <= 75.01f && low.y() >= -75.01f && high.y() <= 75.01f,
                     qPrintable(at));
        } else {
            // Only X is compared, the axis in which this model leaves the plate, and it must be
            // exactly where the file put it.
            QVERIFY2(qAbs(low.x() - mn.x()) < 1e-3f && qAbs(high.x() - mx.x()) < 1e-3f, qPrintable(at));
        }
        // In this table a model that was placed is also inside, and the one left across the edge
        // is flagged, so one column serves for both checks.
        QCOMPARE(w->allObjectsInside, placed);
        QCOMPARE(w->lbl_outOfBoundary->isVisible(), !placed);
        QVERIFY(!plate().hasSelection());
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/opened_off_plate_%1.png").arg(placed ? "placed" : "across"));
    }

    // An object wholly under the plate, deeper than half the build height,
    // is landed; one that only dips below it is left alone. The move page
    // keeps objects out of that depth, so the rescue is called here as the
    // open does.
    void objectDeepUnderThePlateIsLanded()
    {
        w->checkIfObjectIsOutofBounds();
        // The deep box reaches from -130 to -110, wholly under -75, which is half the build height
        // of 150. The other reaches from -5 to 15 and so still stands partly above the plate.
        Shape *deep = addBox({20, 20, 20}, {-40, 40, -120});
        Shape *dipping = addBox({20, 20, 20}, {40, 40, 5});
        w->checkNothingInWorkPlane();
        deep->updateBoundingBox();
        // The bounds are recomputed before they are read, because they have to follow the landing.
        // The second box must keep its height to the digit, and the rescue must leave nothing
        // selected.
        QVERIFY(qAbs(deep->bounds().minCorner().z()) < 1e-3);
        QCOMPARE(dipping->position().z(), 5.0f);
        QVERIFY(!plate().hasSelection());
    }

    void fitStretchesToThePlate()
    {
        w->checkIfObjectIsOutofBounds();
        Shape *small = addBox({20, 10, 5}, {10, 10, 2.5f});
        Shape *other = addBox({20, 10, 5}, {-30, -30, 2.5f});
        plate().deselectAll();
        small->setSelected(true);
        other->setSelected(true);
        // Grouping and dissolving at once leaves two single objects again, but with the placement
        // they took from the group. The fit has to work from that state as well.
        plate().groupTemporarySelectedObjects();
        plate().dissolveTemporaryGroup();
        select(small);
        // Each side gets a factor of its own, since all three must reach 150: 7.5 for the 20 mm
        // side, 15 for the 10 mm side and 30 for the 5 mm side. The box must also stand on the
        // plate afterwards.
        w->on_btn_FitObjectToMax_clicked();
        QVERIFY(qAbs(small->sizeX() - 150) < 1e-2 && qAbs(small->sizeY() - 150) < 1e-2 && qAbs(small->sizeZ() - 150) < 1e-2);
        small->updateBoundingBox();
        QVERIFY(qAbs(small->bounds().minCorner().z()) < 1e-2);
    }

    // Resizing and "Fit" leave the box centre in place, also for a member of
    // a dissolved selection group, whose kept placement puts the scaling
    // origin away from its box centre; the pages then keep a plate-wide
    // object centred.
    void fitAndResizeKeepTheBoxCentre_data()
    {
        QTest::addColumn<bool>("dissolvedMember");
        QTest::newRow("origin at the box centre") << false;
        QTest::newRow("member of a dissolved group") << true;
    }

    void fitAndResizeKeepTheBoxCentre()
    {
        QFETCH(bool, dissolvedMember);
        w->checkIfObjectIsOutofBounds();
        Shape *s = addBox({20, 10, 5}, {30, -20, 2.5f});
        if (dissolvedMember) {
            Shape *other = addBox({20, 10, 5}, {-40, 30, 2.5f});
            plate().deselectAll();
            s->setSelected(true);
            other->setSelected(true);
            plate().groupTemporarySelectedObjects();
            plate().dissolveTemporaryGroup();
            s->updateBoundingBox();
        }
        select(s);
        // Taken after the selection, so that anything showing the object does to its place is not
        // counted as an effect of the resize.
        const QVector3D before = s->bounds().center();
        // Uniform scaling is off here, so X alone doubles from 20 to 40. The box has to grow by 10
        // mm on either side of its centre and not away from one edge.
        w->widget_ScaleX_Slider->setValue(40);
        s->updateBoundingBox();
        QVERIFY(qAbs(s->sizeX() - 40) < 1e-2);
        QVERIFY2((s->bounds().center() - before).length() < 1e-2, "a resize moved the box centre");

        select(s);
        w->on_btn_FitObjectToMax_clicked();
        s->updateBoundingBox();
        QVERIFY(qAbs(s->sizeX() - 150) < 1e-2 && qAbs(s->sizeY() - 150) < 1e-2 && qAbs(s->sizeZ() - 150) < 1e-2);
        // The box started around (30, -20). Once it is as wide as the plate, (0, 0) is the one
        // centre that keeps it inside.
        const QVector3D c = s->bounds().center();
        QVERIFY2(qAbs(c.x()) < 0.02f && qAbs(c.y()) < 0.02f,
                 qPrintable(QStringLiteral("box centre after Fit at %1, %2").arg(c.x()).arg(c.y())));
        QVERIFY(qAbs(s->bounds().minCorner().z()) < 1e-2);
        // A box that fills the plate exactly, from -75 to 75, must still count as inside; the
        // check's small tolerance takes up the float error of the scaling.
        QVERIFY(w->btn_Export->isEnabled());

        // Shown again, as a click on it would: still centred.
        select(s);
        s->updateBoundingBox();
        QVERIFY(qAbs(s->bounds().center().x()) < 0.02f && qAbs(s->bounds().center().y()) < 0.02f);
        // The two buttons show for an object that takes up the plate's whole width or depth, here
        // both at once.
        QVERIFY(!w->btn_x->isHidden() && !w->btn_y->isHidden());
        // The millimetre fields show where the object now is.
        QVERIFY(qAbs(w->widget_MoveX_Slider->value() - s->position().x()) < 0.01);
        QVERIFY(qAbs(w->widget_MoveY_Slider->value() - s->position().y()) < 0.01);
    }

    // A model wider or deeper than the plate, opened and clicked: it is
    // centred on that axis and flagged, and the move page shows where it
    // now stands, in both units.
    void pagesShowAnObjectWiderThanThePlateWhereItIs_data()
    {
        QTest::addColumn<QVector3D>("size");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("deep");
        // Against a plate of 150 x 150 the rows go over it in X, in Y, and in both.
        QTest::newRow("wider") << QVector3D(190, 40, 20) << true << false;
        QTest::newRow("deeper") << QVector3D(40, 190, 20) << false << true;
        QTest::newRow("wider and deeper") << QVector3D(170, 190, 20) << true << true;
    }

    void pagesShowAnObjectWiderThanThePlateWhereItIs()
    {
        QFETCH(QVector3D, size);
        QFETCH(bool, wide);
        QFETCH(bool, deep);
        setPlacementPreferences(false, true);
        // Off centre, so that the centring shows in the fields.
        const QVector3D low(-size.x() / 2 + 10, -size.y() / 2 - 10, 0);
        // For the 190 x 40 row the file's box runs from (-85, -30) to (105, 10), with its centre
        // at (10, -10). The shift of 10 mm has to vanish on the axis that is too long.
        Shape *s = openBox(low, low + size, QStringLiteral("wider_than_plate.stl"));
        QVERIFY(s);
        s->updateBoundingBox();
        view->refreshView();
        const QVector3D c = s->bounds().center();
        // The click goes to the centre of the top face. Selecting this way, as a user does, is
        // what centres the object, so the bounds are worked out again before the next checks.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenOf(QVector3D(c.x(), c.y(), size.z())));
        QVERIFY(s->isSelected());
        QVERIFY(w->widget_Properties->isVisible());
        s->updateBoundingBox();
        const QVector3D centre = s->bounds().center();
        if (wide)
            QVERIFY2(qAbs(centre.x()) < 0.01f, qPrintable(QStringLiteral("box centre X %1").arg(centre.x())));
        if (deep)
            QVERIFY2(qAbs(centre.y()) < 0.01f, qPrintable(QStringLiteral("box centre Y %1").arg(centre.y())));
        // Each button belongs to one axis and must show just for the axis on which the model is
        // too long.
        QCOMPARE(w->btn_x->isHidden(), !wide);
        QCOMPARE(w->btn_y->isHidden(), !deep);
        // The move tool, as the user opens it to read the place.
        w->btn_move->click();
        QCOMPARE(w->stackedWidget_Properties->currentIndex(), 0);
        const QVector3D p = s->position();
        const QString seen = QStringLiteral("object at %1, %2; page shows %3, %4 (inch %5, %6)")
                                 .arg(p.x()).arg(p.y())
                                 .arg(w->widget_MoveX_Slider->value()).arg(w->widget_MoveY_Slider->value())
                                 .arg(w->widget_MoveX_Slider_inch->value()).arg(w->widget_MoveY_Slider_inch->value());
        // The fields must follow the object to where the centring put it; showing the place from
        // the file would be 10 mm off. Half of the last digit is allowed in either unit, which in
        // inches is about 0.13 mm.
        QVERIFY2(qAbs(w->widget_MoveX_Slider->value() - p.x()) <= 0.0051, qPrintable(seen));
        QVERIFY2(qAbs(w->widget_MoveY_Slider->value() - p.y()) <= 0.0051, qPrintable(seen));
        QVERIFY2(qAbs(w->widget_MoveX_Slider_inch->value() - p.x() / 25.4) <= 0.0051, qPrintable(seen));
        QVERIFY2(qAbs(w->widget_MoveY_Slider_inch->value() - p.y() / 25.4) <= 0.0051, qPrintable(seen));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/wider_than_plate_%1%2.png")
                           .arg(wide ? "x" : "").arg(deep ? "y" : ""));
    }

    // ------------------------------------------------ keys and menus

    void cloneKeysAddOneCopyEach()
    {
        w->checkIfObjectIsOutofBounds();
        Shape *s = addBox({20, 30, 10}, {0, 0, 5});
        select(s);
        QVERIFY(w->btn_CloneFile->isEnabled());
        QKeyEvent ctrlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        w->execHotKeysfromOpenGl(&ctrlD);
        QCOMPARE(int(plate().objects().size()), 2);
        const Shape *copy = plate().objects().back();
        // A copy goes one box width to +X and one depth to -Y: with a 20 x 30 box at the origin
        // that is (20, -30).
        QVERIFY(qAbs(copy->position().x() - 20) < 1e-3 && qAbs(copy->position().y() + 30) < 1e-3);
        // The copy does not take over the selection and nothing stays selected, so the clone
        // button goes off; the box is selected again before the next key.
        QVERIFY(!w->btn_CloneFile->isEnabled());

        select(s);
        QKeyEvent ctrlShiftD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        w->execHotKeysfromOpenGl(&ctrlShiftD);
        QCOMPARE(int(plate().objects().size()), 3);
        view->objPaste();  // the second paste of that copy
        QCOMPARE(int(plate().objects().size()), 4);
        const Shape *second = plate().objects().back();
        // A second paste of the same copy goes twice the offset, to (40, -60). Its near side is
        // then at -75, exactly on the plate's edge, so it still fits and is not moved elsewhere.
        QVERIFY(qAbs(second->position().x() - 40) < 1e-3 && qAbs(second->position().y() + 60) < 1e-3);
    }

    // Ctrl+C, Ctrl+V in the view with a cube of `side` at `x`, `y`: the copy
    // goes one width to +X and one depth to -Y; when that is off a plate
    // that has room for it, it goes to the plate, clear of the cube. A plate
    // without room keeps the offset, and says the copy is out of bounds.
    void pasteByKeysOnThePlate_data()
    {
        QTest::addColumn<float>("side");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("offsetFits");
        QTest::addColumn<bool>("room");
        // At -40 a 42 mm cube has its copy at (2, -42), which fits. From x = 30 the copy would
        // reach from 51 to 93, and from y = -40 it would go down to -103, so these two must be
        // placed elsewhere. Two 100 mm cubes cannot share a 150 mm plate.
        QTest::newRow("offset on the plate") << 42.0f << -40.0f << 0.0f << true << true;
        QTest::newRow("offset past the far X side") << 42.0f << 30.0f << 0.0f << false << true;
        QTest::newRow("offset past the near Y side") << 42.0f << -40.0f << -40.0f << false << true;
        QTest::newRow("no room on the plate") << 100.0f << 0.0f << 0.0f << false << false;
    }

    void pasteByKeysOnThePlate()
    {
        QFETCH(float, side);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(bool, offsetFits);
        QFETCH(bool, room);
        const float h = side / 2;
        Shape *s = openBox({-h, -h, 0}, {h, h, side}, QStringLiteral("pasted.stl"));
        QVERIFY(s);
        view->refreshView();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenOf(QVector3D(s->position().x(), s->position().y(), side)));
        QVERIFY(s->isSelected());
        // The cube is moved through the page's fields, which act on the selected object; this is
        // why the click on it has to come first.
        w->widget_MoveX_Slider->setValue(x);
        w->widget_MoveY_Slider->setValue(y);
        QCOMPARE(s->position().x(), x);
        QCOMPARE(s->position().y(), y);
        QVERIFY(w->btn_CloneFile->isEnabled());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(int(plate().objects().size()), 2);
        Shape *copy = plate().objects().back();
        QVERIFY(copy != s);
        copy->updateBoundingBox();
        s->updateBoundingBox();
        // Footprints seen from above. QRectF calls the smaller Y its top, so in the message top is
        // the near side of the plate and bottom the far one.
        const QRectF a(s->bounds().minCorner().toPointF(), s->bounds().maxCorner().toPointF());
        const QRectF b(copy->bounds().minCorner().toPointF(), copy->bounds().maxCorner().toPointF());
        const QString at = QStringLiteral("copy at %1..%2, %3..%4")
                               .arg(b.left()).arg(b.right()).arg(b.top()).arg(b.bottom());
        // The plain offset is also expected when there is no room at all: then no place is better,
        // and the copy stays at the offset and is reported as out of bounds.
        if (offsetFits || !room) {
            QVERIFY2(qAbs(copy->position().x() - (x + side)) < 1e-3 && qAbs(copy->position().y() - (y - side)) < 1e-3,
                     qPrintable(at));
        } else {
            // The plate from -75 to 75, widened by a thousandth on each side for float error.
            // Footprints that merely share an edge do not intersect in QRectF's sense, so a copy
            // right beside the cube is accepted.
            const QRectF plateArea(-75.001, -75.001, 150.002, 150.002);
            QVERIFY2(plateArea.contains(b), qPrintable(at));
            QVERIFY2(!a.intersects(b), qPrintable(at));
        }
        QCOMPARE(w->allObjectsInside, room);
        QCOMPARE(w->lbl_outOfBoundary->isVisible(), !room);
        QCOMPARE(w->btn_Export->isEnabled(), room);
        view->refreshView();
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/pasted_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    }

    void deleteNeedsTheEnabledButton()
    {
        Shape *s = addBox({20, 20, 10}, {0, 0, 5});
        plate().deselectAll();
        s->setSelected(true);
        // The Delete key obeys the button's state: while the button is off the same key event must
        // change nothing, and once it is on the object goes.
        w->btn_DeleteFile->setEnabled(false);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        w->execHotKeysfromOpenGl(&del);
        QCOMPARE(int(plate().objects().size()), 1);
        w->btn_DeleteFile->setEnabled(true);
        w->execHotKeysfromOpenGl(&del);
        QCOMPARE(int(plate().objects().size()), 0);
        // With the last object gone there is nothing left to act on, so the window disables the
        // button again and hides the property pages. The pointer s must not be used from here on.
        QVERIFY(!w->btn_DeleteFile->isEnabled());
        QVERIFY(w->widget_Properties->isHidden());
    }

    void rightClickMenus()
    {
        const QPoint empty(15, 15);
        QApplication::setActiveWindow(w);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, empty);
        // Released one pixel away from the press, the right button counts as a drag and opens no
        // menu. A menu needs both at the same point.
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, empty + QPoint(1, 0));
        QVERIFY(menuShown.isEmpty());
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, empty);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, empty);
        QCOMPARE(menuShown, QStringList{QStringLiteral("&New Workspace")});

        menuShown.clear();
        addBox({20, 20, 10}, {0, 0, 5});
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, empty);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, empty);
        // "Auto Placement" joins the menu once there is something to place. The click itself is
        // still on empty space, so no entries for a single object appear.
        QCOMPARE(menuShown, QStringList{QStringLiteral("&New Workspace|&Auto Placement")});
    }

    // Right click on the empty plate, "Auto Placement": the objects move and
    // the view draws them where they went.
    void autoPlacementFromTheMenuRedrawsThePlate()
    {
        view->setPlateSize(75, 75, 150);
        view->setDualDisableZone(1, 0, 0, 150, 150, 150, false, 0);
        // Both files describe the same cube, so the two objects start on top of each other and
        // placement has to move at least one of them.
        Shape *a = loadBox({40, 40, 0}, {60, 60, 20}, QStringLiteral("a.stl"));
        Shape *b = loadBox({40, 40, 0}, {60, 60, 20}, QStringLiteral("b.stl"));
        QVERIFY(a && b);
        view->refreshView();
        QCoreApplication::processEvents();
        struct PaintCount : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // Adds one for each paint event. Returning false lets the event go on to the view,
                // so counting does not stop the drawing.
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        // Paints are counted from the moment the entry is chosen.
        view->setMenuRunner([this, &counter](QMenu &menu, const QPoint &) {
            QCoreApplication::processEvents();  // whatever the click itself asked to draw
            view->installEventFilter(&counter);
            for (QAction *action : menu.actions())
                if (action->text() == QLatin1String("&Auto Placement"))
                    action->trigger();
        });
        const QPoint empty(15, 15);
        QApplication::setActiveWindow(w);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, empty);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, empty);
        // A requested redraw waits in the event queue, so it has to be delivered while the filter
        // is still in place; otherwise the count could stay 0 although the view had asked for one.
        QCoreApplication::processEvents();
        view->removeEventFilter(&counter);
        // The runner above holds a reference to the local counter, so it must be replaced before
        // this function ends and another right click can call it.
        recordMenus();
        a->updateBoundingBox();
        b->updateBoundingBox();
        const QRectF boxA(a->bounds().minCorner().toPointF(), a->bounds().maxCorner().toPointF());
        const QRectF boxB(b->bounds().minCorner().toPointF(), b->bounds().maxCorner().toPointF());
        QVERIFY2(!boxA.intersects(boxB), "the two objects still overlap");
        QVERIFY2(counter.paints > 0, "the plate was not drawn again");
    }

    // Right click on a floating box, "Land": the box rests on the plate and
    // the move page shows the height it landed at.
    void landFromThePlateMenuShowsTheNewHeight()
    {
        Shape *box = loadBox({-5, -5, 0}, {5, 5, 10}, QStringLiteral("floating.stl"));
        QVERIFY(box);
        // The position is the cube's centre, so the 10 mm cube now floats from 15 to 25, and the
        // click aims at its top at 25. Landed, its centre has to be at exactly 5.
        box->setPositionZ(20);
        box->updateBoundingBox();
        view->refreshView();
        const QPoint at = screenOf(QVector3D(0, 0, 25));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(box->isSelected());
        QCOMPARE(w->widget_MoveZ_Slider->value(), 20.0);
        chooseFromPlateMenu(at, QStringLiteral("&Land"));
        QVERIFY(!menuShown.isEmpty());
        QVERIFY2(menuShown.first().contains(QLatin1String("&Land")), qPrintable(menuShown.first()));
        QCOMPARE(box->position().z(), 5.0f);
        QCOMPARE(w->widget_MoveZ_Slider->value(), 5.0);
    }

    // Ctrl+A in the view selects every object and, as any selection does,
    // lets moves without a button held reach the view.
    void selectAllByKeyTracksTheMouse()
    {
        addBox({20, 20, 10}, {-30, 0, 5});
        addBox({20, 20, 10}, {30, 0, 5});
        view->refreshView();
        // A click in the empty corner first clears the selection, so that mouse tracking is known
        // to be off before Ctrl+A turns it on.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!plate().hasSelection());
        QVERIFY(!view->hasMouseTracking());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(plate().hasSelection());
        QVERIFY(view->hasMouseTracking());
    }

    // The last object deleted with the Delete key: the preview-mode
    // switcher that came with the model goes with it.
    void deletingTheLastObjectHidesThePreviewSwitcher()
    {
        // Opened through the button, since it is opening a model that brings up the preview-mode
        // switcher which must disappear again later.
        Shape *s = openBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("last.stl"));
        QVERIFY(s);
        QVERIFY(w->widget_PreviewAllMode_STL->isVisible());
        view->refreshView();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenOf(s->bounds().center()));
        QVERIFY(s->isSelected());
        QVERIFY(w->btn_DeleteFile->isEnabled());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(plate().objects().empty());
        QVERIFY(!w->widget_PreviewAllMode_STL->isVisible());
    }

    void clickPicksAndSpaceReleaseGivesTheDragBack()
    {
        Shape *s = addBox({30, 30, 10}, {0, 0, 5});
        view->refreshView();
        const QPoint at = screenOf(QVector3D(0, 0, 10));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(s->isSelected());
        QVERIFY(w->widget_Properties->isVisible());

        // The press goes to the window and the release to the view, as when the focus changes in
        // between. The window notes the key in the view and the view clears it on release; a key
        // left noted would turn the next left drag into a pan.
        QTest::keyPress(w, Qt::Key_Space);
        QCOMPARE(view->m_heldKey, int(Qt::Key_Space));
        QTest::keyRelease(view, Qt::Key_Space);
        QCOMPARE(view->m_heldKey, int(Qt::Key_unknown));

        const QVector3D before = s->position();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 0));
        QVERIFY2(!view->spacePanActive(), "no pan");
        // The drag that started on the box must move the box, by more than 1 mm for 40 pixels, now
        // that the space key no longer claims it.
        QVERIFY2((s->position() - before).length() > 1, "the object follows the drag");
    }

    // Objects read from STL files are picked by their drawn triangles: a click
    // picks one, Shift+click adds the other.
    void clickPicksObjectsLoadedFromStl()
    {
        Shape *a = loadBox({0, 0, 0}, {30, 30, 10}, QStringLiteral("left.stl"));
        Shape *b = loadBox({0, 0, 0}, {20, 20, 20}, QStringLiteral("right.stl"));
        QVERIFY(a && b);
        a->setPositionX(-30);
        a->setPositionY(0);
        b->setPositionX(30);
        b->setPositionY(0);
        for (Shape *s : {a, b})
            s->updateBoundingBox();
        plate().deselectAll();
        view->refreshView();
        // The centre of the top face, which is in sight from a camera above the plate. A point on
        // the bottom face could be hidden by the box itself or by its neighbour.
        const auto topOf = [](Shape *s) {
            const QVector3D c = s->bounds().center();
            return QVector3D(c.x(), c.y(), s->bounds().maxCorner().z());
        };
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenOf(topOf(a)));
        QVERIFY(a->isSelected());
        QVERIFY(!b->isSelected());
        QVERIFY(w->widget_Properties->isVisible());
        // Shift adds to the selection: both stay selected, where a plain click on the second would
        // have dropped the first.
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, screenOf(topOf(b)));
        QVERIFY(a->isSelected() && b->isSelected());
    }

    void clickOnEmptySpaceClearsTheSelection()
    {
        Shape *s = addBox({20, 20, 10}, {0, 0, 5});
        select(s);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!plate().hasSelection());
        QVERIFY(w->widget_Properties->isHidden());
    }

    // A left drag that starts on empty space draws a rectangle; its release
    // selects the objects it reaches, whichever corner the drag starts from.
    void dragOnEmptySpaceSelectsByRectangle_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("reached");  // boxes the rectangle covers, from the left
        // The first two rows cover the same two boxes from opposite corners and must select the
        // same. The last covers one box, whose property page must then open.
        QTest::newRow("top left to bottom right, two boxes") << "top left" << 2;
        QTest::newRow("bottom right to top left, two boxes") << "bottom right" << 2;
        QTest::newRow("one box: the object's page opens") << "top left" << 1;
    }

    void dragOnEmptySpaceSelectsByRectangle()
    {
        QFETCH(QString, from);
        QFETCH(int, reached);
        // Three 20 mm cubes opened from STL files, in a row across the plate.
        std::vector<Shape *> boxes;
        for (int i = 0; i < 3; ++i) {
            Shape *box = loadBox({0, 0, 0}, {20, 20, 20}, QStringLiteral("band%1.stl").arg(i));
            QVERIFY(box);
            box->setPositionX(float(50 * (i - 1)));
            box->setPositionY(0);
            boxes.push_back(box);
        }
        plate().deselectAll();
        view->refreshView();
        // The smallest widget rectangle around the eight projected corners. It starts from a null
        // QRect, which a union ignores, so the widget's origin is not drawn into the result.
        const auto screenBox = [this](Shape *s) {
            s->updateBoundingBox();
            QRect r;
            for (const QVector3D &c : s->bounds().corners())
                r |= QRect(screenOf(c), QSize(1, 1));
            return r;
        };
        QRect band;
        for (int i = 0; i < reached; ++i)
            band |= screenBox(boxes[std::size_t(i)]);
        // Six pixels of margin put the starting corner on empty space beside the boxes; a press on
        // a box would drag it instead of opening a rectangle.
        band.adjust(-6, -6, 6, 6);
        // Two conditions the rows rest on: the rectangle must not touch the third box, or the
        // expected set would be wrong, and it must lie inside the view for the mouse events to
        // count.
        QVERIFY(!band.intersects(screenBox(boxes[2])));
        QVERIFY(view->rect().contains(band));

        const QPoint start = from == QLatin1String("top left") ? band.topLeft() : band.bottomRight();
        const QPoint end = from == QLatin1String("top left") ? band.bottomRight() : band.topLeft();
        const std::set<Shape *> expected(boxes.begin(), boxes.begin() + reached);
        const Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // What was selected before the press goes: a plain press on empty
        // space selects nothing.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenBox(boxes[2]).center());
        QCOMPARE(plate().selectedObjects(), std::vector<Shape *>{boxes[2]});
        // Kept to show at the end that dragging the rectangle has moved none of the boxes.
        std::vector<QVector3D> positions;
        for (Shape *s : boxes)
            positions.push_back(s->position());
        QTest::mousePress(view, Qt::LeftButton, modifiers, start);
        QVERIFY2(!plate().hasSelection(), "the press on empty space selects nothing");
        QMouseEvent move(QEvent::MouseMove, end, view->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(view, &move);
        QVERIFY(view->selectionBand() && view->selectionBand()->isVisible());
        // normalized() gives the same kind of rectangle for both drag directions, also when the
        // end lies above and to the left of the start.
        QCOMPARE(view->selectionBand()->geometry(), QRect(start, end).normalized());
        if (reached == 2)
            w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/selection_rectangle_%1.png").arg(from));
        QTest::mouseRelease(view, Qt::LeftButton, modifiers, end);
        QVERIFY(!view->selectionBand()->isVisible());
        if (reached == 2)
            w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/selection_rectangle_released_%1.png").arg(from));

        // A multiple selection stands on the plate as the temporary group.
        std::set<Shape *> selected;
        // Two selected boxes come back as one group object, so its members are unpacked first.
        // Sets are compared because the order of the selection is not part of what is checked.
        for (Shape *s : plate().selectedObjects()) {
            if (auto *group = dynamic_cast<GroupObject *>(s); group && group->isTemporaryGroup()) {
                const std::vector<Shape *> members = group->members();
                selected.insert(members.begin(), members.end());
            } else
                selected.insert(s);
        }
        QCOMPARE(selected, expected);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes[i]->position(), positions[i]);
        if (expected.size() == 1)
            QVERIFY(w->widget_Properties->isVisible());
    }

    // Shift and Control keep the selection on a press that hits nothing, and
    // their left drag moves it by the drag, wherever the drag starts: three
    // cubes (one opened, Ctrl+C, Ctrl+V twice), the right one clicked, the
    // button pressed on empty plate in front of and left of it and the mouse
    // moved 30 px right. The cube moves by the cursor's way over the plate,
    // as when the drag starts on it, and stays on the plate; no rectangle is
    // drawn. (Control is here held where the view did not see its key, so
    // the drag does not pan the camera too.) A drag that starts above the
    // horizon, where there is no plate, moves nothing, also where the
    // cursor comes down onto the plate.
    void multiplePickDragFromEmptySpaceMovesTheSelection_data()
    {
        QTest::addColumn<int>("modifierBit");
        QTest::addColumn<bool>("aboveHorizon");
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
        QTest::newRow("Control") << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift, above the horizon") << int(Qt::ShiftModifier) << true;
    }

    void multiplePickDragFromEmptySpaceMovesTheSelection()
    {
        QFETCH(int, modifierBit);
        QFETCH(bool, aboveHorizon);
        const Qt::KeyboardModifiers modifier(modifierBit);
        Shape *first = openBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("cube20.stl"));
        QVERIFY(first);
        QApplication::setActiveWindow(w);
        view->refreshView();
        // The centre of the cube's top face, computed once: the first cube does not move while it
        // is copied, so the same point is used again to select it before the second paste.
        const QPoint onFirst = screenOf(QVector3D(first->position().x(), first->position().y(), 20));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onFirst);
        QVERIFY(first->isSelected());
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        // A paste leaves nothing selected, and Ctrl+V wants a selection.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onFirst);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        const std::vector<Shape *> cubes = plate().expandedObjects();
        QCOMPARE(int(cubes.size()), 3);
        // The copies go one and two widths to +X, so the rightmost cube is the second copy. It is
        // found by position, not by its place in the container.
        Shape *right = *std::max_element(cubes.begin(), cubes.end(), [](Shape *a, Shape *b) {
            return a->position().x() < b->position().x();
        });
        view->refreshView();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, screenOf(QVector3D(right->position().x(), right->position().y(), 20)));
        QCOMPARE(plate().selectedObjects(), std::vector<Shape *>{right});

        const QPoint onPlate = screenOf(right->position() + QVector3D(-25, -25, 0));
        // Two pixels below the view's upper edge, where the sky is expected to show; the check
        // that follows makes sure that no plate point lies under it.
        const QPoint start = aboveHorizon ? QPoint(onPlate.x(), 2) : onPlate;
        const QPoint end = onPlate + QPoint(30, 0);
        QVERIFY2(!aboveHorizon || !plateUnder(start), "the view's top edge shows the sky");
        const QVector3D before = right->position();
        QTest::mousePress(view, Qt::LeftButton, modifier, start);
        QVERIFY2(plate().selectedObjects() == std::vector<Shape *>{right},
                 "the press on empty plate keeps the selection as it was");
        for (int step = 1; step <= 6; ++step) {
            const QPoint to = start + (end - start) * step / 6;
            QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifier);
            QApplication::sendEvent(view, &move);
            QVERIFY2(!view->selectionBand() || !view->selectionBand()->isVisible(), "no rectangle");
        }
        QTest::mouseRelease(view, Qt::LeftButton, modifier, end);
        QVERIFY(right->isSelected());
        // The expected move is the distance on the plate between the points under the cursor at
        // the start and at the end. A start above the horizon has no such point, so it is not
        // dereferenced, and the cube must stay where it was.
        const QVector3D drag = aboveHorizon ? QVector3D() : *plateUnder(end) - *plateUnder(start);
        const QVector3D moved = right->position() - before;
        const QString seen = QStringLiteral("the cube moved by %1, %2, %3 for a drag of %4, %5 over the plate")
                                 .arg(moved.x()).arg(moved.y()).arg(moved.z()).arg(drag.x()).arg(drag.y());
        // Guards the case itself: 30 pixels must mean more than 5 mm here, or a cube that stayed
        // still could come close to passing.
        QVERIFY2(aboveHorizon || drag.length() > 5, qPrintable(seen));
        QVERIFY2((moved - drag).length() < 0.05f, qPrintable(seen));
        right->updateBoundingBox();
        // Half sizes are read from the chosen printer, so the plate's rectangle follows
        // startPrinter. contains() accepts a footprint that touches the edge.
        const float halfWidth = currentPrinter.PrintAreaWidth.toFloat() / 2;
        const float halfDepth = currentPrinter.PrintAreaDepth.toFloat() / 2;
        const QRectF plateArea(-halfWidth, -halfDepth, 2 * halfWidth, 2 * halfDepth);
        const QRectF footprint(right->bounds().minCorner().toPointF(), right->bounds().maxCorner().toPointF());
        QVERIFY2(plateArea.contains(footprint), qPrintable(seen));
        view->refreshView();
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/drag_from_empty_plate_%1.png")
                           .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("_"))
                                    .replace(QLatin1Char(' '), QLatin1Char('_'))));
    }

    // ------------------------------------------------ camera

    // The camera under the mouse, the wheel and the zoom keys, each row from
    // the same camera: a drag across a third of the view's smaller side (and
    // down by a sixth) turns by 0.9 rad (and tilts by 0.45 rad); a pan moves
    // the target with the cursor at the same distance; a zoom step divides
    // or multiplies the distance by 1.1.
    void cameraFollowsMouseWheelAndKeys_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<double>("turn");  // azimuth change, rad
        QTest::addColumn<double>("tilt");  // polar-angle change, rad
        QTest::addColumn<double>("zoom");  // distance factor
        QTest::addColumn<bool>("pans");
        QTest::addColumn<int>("wheelSignals");
        // A drag to the right lowers the azimuth and a drag down lowers the polar angle, hence
        // both minus signs. Both come from one rate: 0.9 rad for a third of the smaller side and
        // 0.45 rad for a sixth.
        QTest::newRow("right drag orbits") << "right drag" << true << -0.9 << -0.45 << 1.0 << false << 0;
        QTest::newRow("right drag, navigation off") << "right drag" << false << 0.0 << 0.0 << 1.0 << false << 0;
        QTest::newRow("middle drag pans") << "middle drag" << true << 0.0 << 0.0 << 1.0 << true << 0;
        QTest::newRow("middle drag, navigation off") << "middle drag" << false << 0.0 << 0.0 << 1.0 << false << 0;
        QTest::newRow("control and left drag pan") << "ctrl left drag" << true << 0.0 << 0.0 << 1.0 << true << 0;
        QTest::newRow("space and left drag pan") << "space left drag" << true << 0.0 << 0.0 << 1.0 << true << 0;
        QTest::newRow("wheel forward zooms in") << "wheel 120" << true << 0.0 << 0.0 << 1 / 1.1 << false << 1;
        // 480 is four wheel notches of 120 in one event, yet the distance changes by one factor of
        // 1.1: the sign of the turn counts, not its length.
        QTest::newRow("a long wheel turn is one step") << "wheel 480" << true << 0.0 << 0.0 << 1 / 1.1 << false << 1;
        QTest::newRow("wheel back zooms out") << "wheel -120" << true << 0.0 << 0.0 << 1.1 << false << 1;
        // An event without a vertical turn leaves the distance alone but is still announced by the
        // signal. With navigation off, the next row expects no signal either.
        QTest::newRow("wheel without a turn") << "wheel 0" << true << 0.0 << 0.0 << 1.0 << false << 1;
        QTest::newRow("wheel, navigation off") << "wheel 120" << false << 0.0 << 0.0 << 1.0 << false << 0;
        QTest::newRow("control plus at the window") << "window ctrl +" << true << 0.0 << 0.0 << 1 / 1.1 << false << 0;
        QTest::newRow("control equals at the window") << "window ctrl =" << true << 0.0 << 0.0 << 1 / 1.1 << false << 0;
        QTest::newRow("control minus at the window") << "window ctrl -" << true << 0.0 << 0.0 << 1.1 << false << 0;
        QTest::newRow("control minus in the view") << "view ctrl -" << true << 0.0 << 0.0 << 1.1 << false << 0;
    }

    void cameraFollowsMouseWheelAndKeys()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, navigation);
        QFETCH(double, turn);
        QFETCH(double, tilt);
        QFETCH(double, zoom);
        QFETCH(bool, pans);
        QFETCH(int, wheelSignals);
        view->refreshView();
        // A copy, since the view's own camera changes underneath; the reference taken after the
        // gesture sees the new values.
        const OrbitCamera before = view->camera();
        // Runs on every way out, including a failed check, so that each row and the functions
        // after this one start from the same camera with navigation on.
        const auto restore = qScopeGuard([&] {
            view->setNavigationEnabled(true);
            view->setCameraTargets(before.target, before.homeTarget);
            view->setCameraState(before.minDistance, before.homeDistance, before.azimuth, before.polarAngle,
                                 before.fieldOfView, before.distance);
            view->refreshView();
        });
        view->setNavigationEnabled(navigation);
        QSignalSpy wheelZooms(view, &openGLWidget::DetectZoomUsingWheel);

        const QPoint from = view->rect().center();
        // Measured on the smaller side, so the angles do not depend on the window's shape. In a
        // 900 x 600 view the cursor goes 200 to the right and 100 down.
        const double third = std::min(view->width(), view->height()) / 3.0;
        const QPoint to = from + QPoint(qRound(third), qRound(third / 2));
        const auto drag = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            QTest::mousePress(view, button, modifiers, from);
            QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, button, modifiers);
            QApplication::sendEvent(view, &move);
            QTest::mouseRelease(view, button, modifiers, to);
        };
        if (gesture == "right drag") {
            drag(Qt::RightButton, Qt::NoModifier);
        } else if (gesture == "middle drag") {
            drag(Qt::MiddleButton, Qt::NoModifier);
        } else if (gesture == "ctrl left drag") {
            // The key press is sent to the view as well as the modifier on the mouse events, since
            // panning depends on the view having seen the key held down.
            QTest::keyPress(view, Qt::Key_Control);
            drag(Qt::LeftButton, Qt::ControlModifier);
            QTest::keyRelease(view, Qt::Key_Control);
        } else if (gesture == "space left drag") {
            QTest::keyPress(w, Qt::Key_Space);  // the window arms the pan key
            drag(Qt::LeftButton, Qt::NoModifier);
            QTest::keyRelease(view, Qt::Key_Space);
        } else if (gesture.startsWith("wheel ")) {
            // What follows the six characters of "wheel " is the turn in Qt's units, so "wheel
            // -120" gives -120. It is passed as the vertical angle delta, with no pixel delta.
            const QPoint turned(0, gesture.mid(6).toInt());
            QWheelEvent wheel(from, view->mapToGlobal(from), QPoint(), turned, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        } else {
            const QMap<QChar, Qt::Key> keys{{'+', Qt::Key_Plus}, {'=', Qt::Key_Equal}, {'-', Qt::Key_Minus}};
            QWidget *target = gesture.startsWith("window") ? static_cast<QWidget *>(w) : view;
            // The last character of the name picks the key. Sent to the window or to the view, it
            // must zoom equally in both cases.
            QTest::keyClick(target, keys.value(gesture.back()), Qt::ControlModifier);
        }

        const OrbitCamera &after = view->camera();
        // Takes the shorter way round the circle: from 3.1 to -3.08 rad the plain difference is
        // -6.18, while the real turn is about 0.10.
        const auto turnedBy = [](double a, double b) { return std::remainder(b - a, 2 * M_PI); };
        QVERIFY2(std::fabs(turnedBy(before.azimuth, after.azimuth) - turn) < 0.01,
                 qPrintable(QString::number(turnedBy(before.azimuth, after.azimuth))));
        QVERIFY2(std::fabs(after.polarAngle - before.polarAngle - tilt) < 0.01,
                 qPrintable(QString::number(after.polarAngle - before.polarAngle)));
        QVERIFY2(std::fabs(after.distance / before.distance - zoom) < 1e-9,
                 qPrintable(QString::number(after.distance / before.distance)));
        const QVector3D moved = after.target - before.target;
        if (pans) {
            // The plate follows the cursor: right and down on the screen.
            const QVector3D forward = before.target - before.eyePosition();
            const QVector3D right = QVector3D::crossProduct(forward, QVector3D(0, 0, 1)).normalized();
            const QVector3D up = QVector3D::crossProduct(right, forward).normalized();
            // The cursor went right and down and the plate goes with it, so the camera's target
            // must move the other way as the camera sees it: left, which is negative along
            // `right`, and up.
            QVERIFY2(QVector3D::dotProduct(moved, right) < -1 && QVector3D::dotProduct(moved, up) > 1,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(moved.x()).arg(moved.y()).arg(moved.z())));
        } else {
            QCOMPARE(moved, QVector3D());
        }
        QCOMPARE(wheelZooms.count(), wheelSignals);
    }

    // ------------------------------------------------ object list

    void objectListRows()
    {
        Shape *a = addBox({20, 20, 10}, {-30, 0, 5});
        Shape *b = addBox({20, 20, 10}, {30, 0, 5});
        const QString longName = QStringLiteral("a very long model name that cannot fit its cell.stl");
        b->setName(longName);
        a->setName(QStringLiteral("<b>bold</b>"));
        // Plate order opposite to id order.
        plate().setObjects({b, a});
        w->objectList->rebuildList(false);
        QListWidget *list = w->objectList->listWidget_objectList;
        QCOMPARE(list->count(), 2);
        QCOMPARE(w->objectList->lbl_totalObjects->text(), QStringLiteral("Total Objects : 2"));
        // Each row's widget is an object_list_item, which the cast relies on; it is fetched anew
        // on each call, because the list may be rebuilt.
        auto row = [list](int i) { return static_cast<object_list_item *>(list->itemWidget(list->item(i))); };
        // Row 0 must hold the smaller id although the container has b first: the list follows ids,
        // not plate order. Which box has the smaller id is not assumed, so the rows are looked up
        // by key.
        QCOMPARE(row(0)->key(), QString::number(std::min(a->id(), b->id())));
        object_list_item *longRow = row(0)->key() == QString::number(b->id()) ? row(0) : row(1);
        object_list_item *markupRow = longRow == row(0) ? row(1) : row(0);
        QVERIFY(longRow->lbl_objName->text().endsWith(QLatin1String("...")));
        QCOMPARE(longRow->lbl_objName->toolTip(), longName);
        // As plain text, a name such as "<b>bold</b>" is shown letter for letter and not drawn as
        // bold text. The shortened name of the other row stays readable in full in its tooltip.
        QCOMPARE(markupRow->lbl_objName->textFormat(), Qt::PlainText);

        w->objectList->setMinimumSize(219, 600);
        w->objectList->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/object_list.png"));

        a->setSelected(true);
        // Hiding b must also clear the selection, although the object selected was a.
        longRow->on_btn_visible_clicked();
        QVERIFY(!b->isVisible());
        QVERIFY(!plate().hasSelection());
    }

    // ------------------------------------------------ unit

    void unitStartsFromTheSetting()
    {
        QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
        // Setting and mode count in opposite directions: a stored 1 means millimetres and gives
        // inchMode 0, a stored 0 means inches and gives inchMode 1.
        settings.setValue(QStringLiteral("Unit"), 1);
        w->loadUnitSetting();
        QCOMPARE(w->inchMode, 0);
        QCOMPARE(w->btn_SwitchUnit->text(), QStringLiteral("mm"));
        settings.setValue(QStringLiteral("Unit"), 0);
        w->loadUnitSetting();
        QCOMPARE(w->inchMode, 1);
        QCOMPARE(w->btn_SwitchUnit->text(), QStringLiteral("inch"));
        settings.remove(QStringLiteral("Unit"));
        w->loadUnitSetting();
        QCOMPARE(w->inchMode, 1);
        // The window uses the same store through its own QSettings object, so sync() is called
        // before reading, to pick up what was written there.
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Unit")).toInt(), 0);
        // One click goes from inches to millimetres and stores 1. It also leaves the window in
        // millimetres, which the next functions expect and cleanup does not see to.
        w->on_btn_SwitchUnit_clicked();
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Unit")).toInt(), 1);
        QCOMPARE(w->inchMode, 0);
    }

    void unitRoundTripShowsTheSizesLastShown()
    {
        w->checkIfObjectIsOutofBounds();
        Shape *s = addBox({10, 20, 30}, {0, 0, 15});
        select(s);
        w->on_btn_SwitchUnit_clicked();
        QCOMPARE(w->inchMode, 1);
        // 20 mm is about 0.787 inch, which the field shows as 0.79.
        QVERIFY(qAbs(w->widget_ScaleY_Slider_inch->value() - 20 / 25.4) < 0.01);
        QVERIFY(!w->widget_ScaleY_Slider_inch->isHidden() && w->widget_ScaleY_Slider->isHidden());
        w->on_btn_SwitchUnit_clicked();
        QCOMPARE(w->inchMode, 0);
        // Converting the shown 0.79 inch back would give 20.07 mm. The field must show 20 again,
        // so the size is not taken from the rounded inch value.
        QCOMPARE(w->widget_ScaleY_Slider->value(), 20.0);
        QCOMPARE(plate().unitText, QStringLiteral("mm"));
    }

    void pagesFilledScreenshot()
    {
        w->checkIfObjectIsOutofBounds();
        view->setNozzle1Color(QColor(40, 120, 220));
        view->setNozzle2Color(QColor(230, 190, 40));
        Shape *a = loadBox({0, 0, 0}, {40, 20, 10}, QStringLiteral("bracket.stl"));
        Shape *b = loadBox({0, 0, 0}, {30, 30, 30}, QStringLiteral("a rather long name of a cube.stl"));
        QVERIFY(a && b);
        b->nozzleIndex = 1;
        b->setColor(QColor(230, 190, 40));
        view->autoPlaceObjects();
        view->refreshObjectBounds();
        view->refreshView();
        select(a);
        w->on_btn_move_clicked();
        // Gives the event loop 50 ms to lay out and paint the page, so that the saved picture
        // shows it filled.
        QTest::qWait(50);
        QVERIFY(w->widget_Properties->isVisible());
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/object_editing_move.png"));
        w->on_btn_scale_clicked();
        QTest::qWait(50);
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/object_editing_window.png"));
        w->on_btn_move_clicked();
    }

    // ------------------------------------------------ preview pictures

    void rgb565Pixels()
    {
        // A small picture with one pixel of each pure colour in the first row and red in the whole
        // second row, so that channel order, byte order and row order can all be read from the
        // bytes.
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setPixelColor(1, 0, Qt::green);
        image.setPixelColor(2, 0, Qt::blue);
        image.setPixelColor(3, 0, Qt::white);
        const QString path = QDir::temp().filePath(QStringLiteral("voz_rgb565.bmp"));
        BitmapConverter converter;
        QCOMPARE(converter.saveRgb565(image, path), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 4 x 2 pixels of 2 bytes make 16, so the file holds bare pixels with no header, despite
        // its .bmp name.
        QCOMPARE(bytes.size(), 16);
        // Five bits of red, six of green and five of blue, low byte first: red is F800 and is
        // stored as 00 f8, green 07E0 as e0 07, blue 001F as 1f 00.
        QCOMPARE(bytes.mid(0, 8).toHex(), QByteArray("00f8e0071f00ffff"));
        // The second row starts straight after the 8 bytes of the first, with no padding, and the
        // picture's top row comes first.
        QCOMPARE(bytes.mid(8, 2).toHex(), QByteArray("00f8"));
        QCOMPARE(converter.saveRgb565(QImage(), path), -1);
    }

    void captureWritesThePreviewFiles()
    {
        QDir(dataFolder).mkpath(QStringLiteral("."));
        // Files left from an earlier run would satisfy the checks below, so they are removed
        // before the capture.
        QFile::remove(dataFolder + QStringLiteral("/preview9.jpg"));
        QFile::remove(dataFolder + QStringLiteral("/preview9.bmp"));
        QVERIFY(loadBox({0, 0, 0}, {20, 20, 20}, QStringLiteral("cube.stl")));
        currentPrinter.SnapShotFormat = QStringLiteral(".bmp");
        w->printPicturePath = QDir::temp().filePath(QStringLiteral("voz_print_picture.jpg"));
        QFile::remove(w->printPicturePath);
        // The index becomes part of the file names, here preview9.jpg and preview9.bmp.
        view->screenshotIndex = 9;
        w->screenshotFraming[0] = w->screenshotFraming[1] = 220;
        w->screenshotOwnCamera = true;
        QSignalSpy done(view, &openGLWidget::screenShot_preview_done);
        w->on_btn_PreviewTest_clicked();
        // The picture is taken while the view paints, so a paint is forced at once; the wait then
        // covers a signal that comes later.
        view->repaint();
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(QFile::exists(dataFolder + QStringLiteral("/preview9.jpg")));
        // 220 x 220 pixels at 2 bytes each are 96800 bytes, the same headerless form that
        // rgb565Pixels reads.
        QCOMPARE(QFileInfo(dataFolder + QStringLiteral("/preview9.bmp")).size(), qint64(96800));
        const QImage picture = done.first().first().value<QImage>();
        QCOMPARE(picture.size(), QSize(220, 220));
        QVERIFY(QFile::exists(w->printPicturePath));
        // The request for its own camera holds for one capture and is cleared by it, so it has to
        // be set again before the next.
        QVERIFY(!w->screenshotOwnCamera);
        picture.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_capture.png"));
        // Cleanup leaves the picture format and the framing alone, so they are put back here for
        // the functions that follow.
        currentPrinter.SnapShotFormat.clear();
        w->screenshotFraming[0] = w->screenshotFraming[1] = 86;
    }

    // The developer capture dialog mirrors each request's camera; its take
    // button asks the view for one more picture from that camera.
    void developerDialogTakesAPicture()
    {
        QVERIFY(loadBox({0, 0, 0}, {20, 20, 20}, QStringLiteral("cube.stl")));
        w->screenshotFraming[0] = w->screenshotFraming[1] = 220;
        w->screenshotOwnCamera = true;
        QSignalSpy done(view, &openGLWidget::screenShot_preview_done);
        w->on_btn_PreviewTest_clicked();
        QTRY_COMPARE(done.count(), 1);
        ScreenshotPreview_controller *dialog = w->screenshotController;
        QCOMPARE(dialog->cameraPosition(), w->screenshotCameraBase);
        currentPrinter.SnapShotFormat = QStringLiteral(".jpg");
        // The view draws from a list of shapes kept for the capture, so the objects on the plate
        // are handed to it again before the second picture.
        view->setScreenshotShapes(view->container().expandedObjects());
        dialog->takeButton()->click();
        // Copied right after the click and before the event loop runs, while the request is still
        // pending; the paint that serves it would change it.
        const openGLWidget::ScreenshotRequest r = view->screenshotRequest;
        QVERIFY(r.pending);
        QCOMPARE(r.eye, dialog->cameraPosition());
        QCOMPARE(r.target, dialog->cameraCenter());
        QCOMPARE(r.fieldOfView, 30.0f);
        QCOMPARE(QSize(r.width, r.height), QSize(220, 220));
        QCOMPARE(r.extension, QStringLiteral(".jpg"));
        QTRY_COMPARE(done.count(), 2);
        // Same objects, same camera and same size must give the same picture, pixel for pixel.
        QCOMPARE(done.last().first().value<QImage>(), done.first().first().value<QImage>());
        currentPrinter.SnapShotFormat.clear();
        w->screenshotFraming[0] = w->screenshotFraming[1] = 86;
    }

    void tinyObjectsKeepTheCameraAway()
    {
        addBox({0.1f, 0.1f, 0.1f}, {0, 0, 0.05f});
        w->screenshotOwnCamera = true;
        w->on_btn_PreviewTest_clicked();
        const openGLWidget::ScreenshotRequest r = view->screenshotRequest;
        // A 0.1 mm box would draw the camera almost onto the object if the distance followed its
        // size alone, so a lower limit of 1.3 applies; the 1e-4 allows for float error.
        QVERIFY((r.eye - r.target).length() >= 1.3f - 1e-4f);
        // This picture is not wanted, so the request is withdrawn and the shapes are dropped. Left
        // pending, the next paint could take it after cleanup has emptied the plate.
        view->screenshotRequest.pending = false;
        view->clearScreenshotShapes();
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT stands in
// this source file and not in a header, so moc's output for it is included after it.
QTEST_MAIN(ObjectEditingTest)
#include "test_object_editing.moc"
